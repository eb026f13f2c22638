#pragma once
// Whether a few descriptors became ready, as the kernel posts it into memory
// shared with this process (an io_uring of standing polls): asking whether
// anything was posted since costs no call into the kernel. A post for a wake
// is made before the thread that started the ring returns from the kernel
// next, so once that thread has made any call after a change, the ring tells
// of it. Where that cannot be had (no io_uring, a kernel whose posts come
// later, another thread asking) the ring does not answer and the caller asks
// the kernel itself.
#include <sys/types.h>

#include <vector>

namespace vex {

class ReadyRing
{
public:
    struct Watch {
        int fd;
        unsigned events; ///< POLLIN, POLLPRI...
    };

    ReadyRing() = default;
    ~ReadyRing();
    ReadyRing(const ReadyRing &) = delete;
    ReadyRing &operator=(const ReadyRing &) = delete;

    /// Starts standing polls of `watches` for the calling thread; false (and
    /// nothing started) where the ring cannot answer as said above.
    bool start(const std::vector<Watch> &watches);
    /// Whether the ring answers for the calling thread: started on it, and
    /// nothing it could not tell of came since.
    bool answers() const;
    /// Nothing was posted since the last take(): one read of shared memory.
    bool quiet() const;
    /// Takes what was posted: the index in the watches of each descriptor
    /// that became ready (once each). A poll the kernel ended (its posts
    /// outran the ring) stands again. False when the ring can no longer
    /// tell (a poll failed): it answers no more.
    bool take(std::vector<int> *ready);
    void stop();

    /// No ring is started from now on, as on a kernel without one (tests
    /// try the other way with it).
    static void setRefused(bool refused);

private:
    bool startUnproven(const std::vector<Watch> &watches);
    /// Puts the polls of `which` (indexes in m_watches) in place.
    bool arm(const std::vector<size_t> &which);
    static bool postsReachTheStarter();

    int m_fd = -1;
    pid_t m_thread = 0;
    bool m_broken = false;
    void *m_rings = nullptr;
    size_t m_ringsSize = 0;
    void *m_entries = nullptr;
    size_t m_entriesSize = 0;
    const unsigned *m_sqFlags = nullptr;
    unsigned *m_cqHead = nullptr;
    const unsigned *m_cqTail = nullptr;
    unsigned m_cqMask = 0;
    const void *m_cqes = nullptr;
    std::vector<Watch> m_watches;
    unsigned *m_sqTail = nullptr;
    unsigned *m_sqArray = nullptr;
    unsigned m_sqMask = 0;
};

} // namespace vex
