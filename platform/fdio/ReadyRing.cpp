#include "platform/fdio/ReadyRing.h"

#include <linux/io_uring.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>

namespace vex {

namespace {

std::atomic<bool> g_refused{false};

pid_t thisThread()
{
    static thread_local const pid_t t = pid_t(::syscall(SYS_gettid));
    return t;
}

unsigned loadAcquire(const unsigned *p) { return __atomic_load_n(p, __ATOMIC_ACQUIRE); }

} // namespace

/// Posts about wakes that other threads make reach the ring by the time
/// this thread is back from its next call: a wake made by another thread,
/// then this thread's wait for that one to end, and the post is there.
/// Learned once a process; a thread that cannot start proves nothing.
bool ReadyRing::postsReachTheStarter()
{
    static const bool proven = [] {
        const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (fd < 0)
            return false;
        bool reached = false;
        {
            ReadyRing ring;
            if (ring.startUnproven({{fd, POLLIN}})) {
                try {
                    std::thread([fd] {
                        const uint64_t one = 1;
                        (void)!::write(fd, &one, sizeof one);
                    }).join();
                    reached = !ring.quiet();
                } catch (const std::system_error &) {
                    reached = false;
                }
            }
        }
        ::close(fd);
        return reached;
    }();
    return proven;
}

ReadyRing::~ReadyRing() { stop(); }

bool ReadyRing::start(const std::vector<Watch> &watches)
{
    return !g_refused && postsReachTheStarter() && startUnproven(watches);
}

void ReadyRing::setRefused(bool refused) { g_refused = refused; }

bool ReadyRing::startUnproven(const std::vector<Watch> &watches)
{
    stop();
    io_uring_params p;
    std::memset(&p, 0, sizeof p);
    // Room for a burst of wakes between two takes; more wait in the kernel.
    p.flags = IORING_SETUP_CQSIZE;
    p.cq_entries = 256;
    m_fd = int(::syscall(__NR_io_uring_setup, 4, &p));
    if (m_fd < 0)
        return false;
    // Posts the kernel holds back when the ring is full must not be lost,
    // and both rings come in one mapping.
    if (!(p.features & IORING_FEAT_NODROP) || !(p.features & IORING_FEAT_SINGLE_MMAP)
        || watches.size() > p.sq_entries || watches.empty()) {
        stop();
        return false;
    }
    m_ringsSize = std::max<size_t>(p.sq_off.array + p.sq_entries * sizeof(unsigned),
                                   p.cq_off.cqes + p.cq_entries * sizeof(io_uring_cqe));
    m_rings = ::mmap(nullptr, m_ringsSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, m_fd, IORING_OFF_SQ_RING);
    m_entriesSize = p.sq_entries * sizeof(io_uring_sqe);
    m_entries = m_rings == MAP_FAILED
        ? MAP_FAILED
        : ::mmap(nullptr, m_entriesSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, m_fd, IORING_OFF_SQES);
    if (m_rings == MAP_FAILED || m_entries == MAP_FAILED) {
        if (m_rings == MAP_FAILED)
            m_rings = nullptr;
        if (m_entries == MAP_FAILED)
            m_entries = nullptr;
        stop();
        return false;
    }
    char *rings = static_cast<char *>(m_rings);
    m_sqFlags = reinterpret_cast<const unsigned *>(rings + p.sq_off.flags);
    m_cqHead = reinterpret_cast<unsigned *>(rings + p.cq_off.head);
    m_cqTail = reinterpret_cast<const unsigned *>(rings + p.cq_off.tail);
    m_cqMask = *reinterpret_cast<const unsigned *>(rings + p.cq_off.ring_mask);
    m_cqes = rings + p.cq_off.cqes;
    m_sqTail = reinterpret_cast<unsigned *>(rings + p.sq_off.tail);
    m_sqArray = reinterpret_cast<unsigned *>(rings + p.sq_off.array);
    m_sqMask = *reinterpret_cast<const unsigned *>(rings + p.sq_off.ring_mask);
    m_watches = watches;
    std::vector<size_t> all(watches.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    if (!arm(all)) {
        stop();
        return false;
    }
    m_thread = thisThread();
    m_broken = false;
    return true;
}

bool ReadyRing::arm(const std::vector<size_t> &which)
{
    // One standing poll a descriptor, each wake posted while it stands.
    unsigned tail = *m_sqTail;
    for (const size_t i : which) {
        io_uring_sqe &e = static_cast<io_uring_sqe *>(m_entries)[tail & m_sqMask];
        std::memset(&e, 0, sizeof e);
        e.opcode = IORING_OP_POLL_ADD;
        e.fd = m_watches[i].fd;
        e.poll32_events = m_watches[i].events;
        e.len = IORING_POLL_ADD_MULTI;
        e.user_data = i;
        m_sqArray[tail & m_sqMask] = tail & m_sqMask;
        ++tail;
    }
    __atomic_store_n(m_sqTail, tail, __ATOMIC_RELEASE);
    return ::syscall(__NR_io_uring_enter, m_fd, unsigned(which.size()), 0, 0, nullptr, 0) == long(which.size());
}

bool ReadyRing::answers() const { return m_fd >= 0 && !m_broken && m_thread == thisThread(); }

bool ReadyRing::quiet() const
{
    return loadAcquire(m_cqTail) == *m_cqHead && !(loadAcquire(m_sqFlags) & IORING_SQ_CQ_OVERFLOW);
}

bool ReadyRing::take(std::vector<int> *ready)
{
    ready->clear();
    std::vector<size_t> ended;
    for (;;) {
        unsigned head = *m_cqHead;
        const unsigned tail = loadAcquire(m_cqTail);
        for (; head != tail; ++head) {
            const io_uring_cqe &c = static_cast<const io_uring_cqe *>(m_cqes)[head & m_cqMask];
            if (c.res < 0 || c.user_data >= m_watches.size()) {
                m_broken = true; // a poll that failed watches no more
                continue;
            }
            const size_t i = size_t(c.user_data);
            if (!(c.flags & IORING_CQE_F_MORE) && std::find(ended.begin(), ended.end(), i) == ended.end())
                ended.push_back(i);
            if (std::find(ready->begin(), ready->end(), int(i)) == ready->end())
                ready->push_back(int(i));
        }
        __atomic_store_n(m_cqHead, head, __ATOMIC_RELEASE);
        if (!(loadAcquire(m_sqFlags) & IORING_SQ_CQ_OVERFLOW))
            break;
        // Posts held back for want of room come in once there is some.
        if (::syscall(__NR_io_uring_enter, m_fd, 0, 0, IORING_ENTER_GETEVENTS, nullptr, 0) < 0) {
            m_broken = true;
            break;
        }
    }
    // Stood again before the caller reads what woke it: a wake meanwhile
    // is posted anew.
    if (!m_broken && !ended.empty() && !arm(ended))
        m_broken = true;
    return !m_broken;
}

void ReadyRing::stop()
{
    if (m_entries)
        ::munmap(m_entries, m_entriesSize);
    if (m_rings)
        ::munmap(m_rings, m_ringsSize);
    if (m_fd >= 0)
        ::close(m_fd);
    m_entries = m_rings = nullptr;
    m_fd = -1;
    m_thread = 0;
    m_broken = false;
    m_watches.clear();
}

} // namespace vex
