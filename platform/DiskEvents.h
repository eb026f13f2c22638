#pragma once
// Whole disks appearing and leaving, from a udev monitor: the stand-in for
// DiskArbitration's disk-appeared and disk-disappeared callbacks.
#include <QString>

namespace vex {

struct DiskEvent {
    enum Kind { Appeared, Disappeared } kind = Appeared;
    QString sysName;  ///< "sdb"
    QString node;     ///< "/dev/sdb"
};

/// One monitor; wait() blocks until an event, a timeout or interrupt().
class DiskEventMonitor
{
public:
    DiskEventMonitor();
    ~DiskEventMonitor();
    DiskEventMonitor(const DiskEventMonitor &) = delete;
    DiskEventMonitor &operator=(const DiskEventMonitor &) = delete;

    /// False when no udev monitor could be made (the monitor then only
    /// reports injected events and interrupts).
    bool isOpen() const;
    /// Waits up to timeoutMs (-1: without limit). True with an event in `event`.
    bool wait(DiskEvent &event, int timeoutMs);
    /// Makes a waiting wait() return false at once (any thread).
    void interrupt();

    /// Tests: delivers an event to every monitor as if udev had sent it.
    static void injectForTest(const DiskEvent &event);

    struct Private;
private:
    Private *d;
};

} // namespace vex
