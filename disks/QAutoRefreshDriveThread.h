#pragma once
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>

namespace vex { class DiskEventMonitor; }

/// Watches for whole disks appearing and leaving for the life of the process
/// and reports them through m_driveInsertEjectInfo. Unlike the original run
/// loop it can be stopped: the destructor stops and joins it.
class QAutoRefreshDriveThread : public QThread
{
    Q_OBJECT
public:
    explicit QAutoRefreshDriveThread(QObject *parent = nullptr);
    ~QAutoRefreshDriveThread() override;
    /// Asks the watcher to end; returns at once. wait() joins it.
    void requestStop();
    /// True once run() listens for events (tests wait for it).
    bool isListening() const { return m_listening; }
protected:
    void run() override;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_listening{false};
    QMutex m_mutex;
    QWaitCondition m_condition;
    QMutex m_monitorMutex;
    vex::DiskEventMonitor *m_monitor = nullptr;
};
