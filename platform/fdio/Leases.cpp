#include "platform/fdio/Leases.h"

#include "platform/FileOpsText.h"
#include "platform/UserRights.h"
#include "platform/fdio/Digest.h"
#include "platform/fdio/FileIo.h"

#include <vector>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {

/// The signal a lease's holder is sent when a program opens the file for
/// writing: ignored by the whole process, set once, so that a break never
/// stops the program nor cuts a call of any thread short. It is ignored by
/// default as well, so no program started from here minds it being so.
int leaseBreakSignal()
{
    static const int sig = [] {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGURG, &ignore, nullptr);
        return SIGURG;
    }();
    return sig;
}

} // namespace

bool heldByAnother(int err) { return err == EWOULDBLOCK || err == EAGAIN; }

bool sameContentFd(int fa, int fb, const std::function<bool()> &goOn, Digester *digest)
{
    struct stat sa, sb;
    if (::fstat(fa, &sa) != 0 || ::fstat(fb, &sb) != 0 || sa.st_size != sb.st_size)
        return false;
    if (::lseek(fa, 0, SEEK_SET) != 0 || ::lseek(fb, 0, SEEK_SET) != 0)
        return false;
    static constexpr size_t kChunk = 1 << 16;
    std::vector<char> ba(kChunk), bb(kChunk);
    for (;;) {
        size_t ga = 0, gb = 0;
        if (!readFull(fa, ba.data(), kChunk, ga) || !readFull(fb, bb.data(), kChunk, gb) || ga != gb)
            return false;
        if (ga == 0)
            return true;
        if (std::memcmp(ba.data(), bb.data(), ga) != 0 || !goOn())
            return false;
        if (digest)
            digest->add(ba.data(), ga);
    }
}


QString ReadLease::take(int fd, bool kept)
{
    if (::fcntl(fd, F_SETSIG, leaseBreakSignal()) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
        m_fd = fd;
        return QString();
    }
    if (errno == EAGAIN || errno == EBUSY)
        return inUse(kept);
    if (errno == EACCES || errno == EPERM)
        return kept ? FileOpsText::tr("the rights here cannot tell whether a program is writing the kept copy")
                    : FileOpsText::tr("the rights here cannot tell whether a program is writing it");
    return kept ? FileOpsText::tr("the kept copy's volume or this system cannot tell whether a program is writing it")
                : FileOpsText::tr("its volume or this system cannot tell whether a program is writing it");
}

bool ReadLease::held() const { return m_fd >= 0 && ::fcntl(m_fd, F_GETLEASE) == F_RDLCK; }

bool ReadLease::reasked(uid_t owner) const
{
    if (!held())
        return false;
    const UserRights as(owner);
    return as.ok() && ::fcntl(m_fd, F_SETLEASE, F_RDLCK) == 0;
}

void ReadLease::letGo(uid_t owner)
{
    if (m_fd < 0)
        return;
    const UserRights as(owner);
    ::fcntl(m_fd, F_SETLEASE, F_UNLCK);
    m_fd = -1;
}

QString ReadLease::inUse(bool kept)
{
    return kept ? FileOpsText::tr("the kept copy is in use by another program")
                : FileOpsText::tr("it is in use by another program");
}

} // namespace vex
