#include "platform/StepLock.h"

#include "platform/FdGuard.h"
#include "platform/FileOpsText.h"
#include "platform/fdio/FileIo.h"

#include <QFile>
#include <QRandomGenerator>

#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {

const char kLockName[] = "MadeLinks.steplock";

/// Only she can open it: her own regular file, one name, no right for others.
bool onlyHers(const struct stat &st, uid_t uid)
{
    return S_ISREG(st.st_mode) && st.st_uid == uid && st.st_nlink == 1 && (st.st_mode & 0077) == 0;
}

int openLockAt(int dirFd, int flags)
{
    return ::openat(dirFd, kLockName, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
}

/// The lock file, made anew in one rename when what stands at its name is
/// not only hers: whoever could open the old one may hold its bytes for good.
int ownLockFile(int dirFd, uid_t uid, QString *why)
{
    FdGuard fd(openLockAt(dirFd, O_RDONLY));
    struct stat st;
    if (fd.fd >= 0 && ::fstat(fd.fd, &st) == 0 && onlyHers(st, uid))
        return std::exchange(fd.fd, -1);
    const QByteArray fresh = QByteArray(kLockName) + '.' + QByteArray::number(QRandomGenerator::system()->generate(), 36);
    FdGuard made(::openat(dirFd, fresh.constData(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (made.fd < 0 || ::fchmod(made.fd, 0600) != 0 || ::renameat(dirFd, fresh.constData(), dirFd, kLockName) != 0) {
        *why = errorReason(errno);
        if (made.fd >= 0)
            ::unlinkat(dirFd, fresh.constData(), 0);
        return -1;
    }
    return std::exchange(made.fd, -1);
}

/// Whether no description holds `byte` of the file open at `fd`.
bool byteFree(int fd, quint64 byte)
{
    struct flock q = {};
    q.l_type = F_WRLCK;
    q.l_whence = SEEK_SET;
    q.l_start = off_t(byte);
    q.l_len = 1;
    return ::fcntl(fd, F_OFD_GETLK, &q) == 0 && q.l_type == F_UNLCK;
}

} // namespace

QByteArray thisBoot()
{
    static const QByteArray boot = [] {
        QByteArray out;
        FdGuard fd(::open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC));
        char buf[64];
        size_t got = 0;
        if (fd.fd >= 0 && readFull(fd.fd, buf, sizeof buf, got))
            out = QByteArray::fromHex(QByteArray(buf, int(got)).trimmed().replace('-', ""));
        return out.size() == 16 ? out : QByteArray();
    }();
    return boot;
}

bool takeStepLock(int dirFd, uid_t uid, int *fd, StepLockPlace *place, QString *why)
{
    FdGuard own(ownLockFile(dirFd, uid, why));
    struct stat st;
    if (own.fd < 0)
        return false;
    // A byte no other step is drawn to: the lock is shared, so two steps
    // that met at one would each hold the other's entry, never free it.
    struct flock l = {};
    l.l_type = F_RDLCK;
    l.l_whence = SEEK_SET;
    l.l_start = off_t((QRandomGenerator::system()->generate64() >> 2) | 1);
    l.l_len = 1;
    if (thisBoot().isEmpty() || ::fstat(own.fd, &st) != 0 || ::fcntl(own.fd, F_OFD_SETLK, &l) != 0) {
        *why = errorReason(thisBoot().isEmpty() ? ENOSYS : errno);
        return false;
    }
    *place = {st.st_dev, st.st_ino, quint64(l.l_start), thisBoot()};
    *fd = std::exchange(own.fd, -1);
    return true;
}

bool stepLockOver(int dirFd, uid_t uid, const StepLockPlace &place)
{
    if (thisBoot().isEmpty())
        return false;
    if (place.boot != thisBoot())
        return true;
    FdGuard fd(openLockAt(dirFd, O_RDONLY));
    struct stat st;
    return fd.fd >= 0 && ::fstat(fd.fd, &st) == 0 && onlyHers(st, uid) && st.st_dev == place.dev
        && st.st_ino == place.ino && byteFree(fd.fd, place.byte);
}

bool folderStepLockFree(int dirFd, quint64 byte)
{
    FdGuard fd(::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.fd >= 0 && byteFree(fd.fd, byte);
}

} // namespace vex
