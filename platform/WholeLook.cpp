#include "platform/WholeLook.h"

#include "platform/FdGuard.h"
#include "platform/FolderStack.h"
#include "platform/MountTable.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vex {

EntryLook lookAtEntry(int dirFd, const char *name)
{
    EntryLook n;
    struct statx sx;
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name[0] ? 0 : AT_EMPTY_PATH);
    if (::statx(dirFd, name, flags,
                STATX_TYPE | STATX_INO | STATX_UID | STATX_MNT_ID | STATX_BLOCKS | STATX_NLINK | STATX_SIZE
                    | STATX_MTIME | STATX_CTIME | STATX_BTIME,
                &sx) != 0) {
        n.err = errno;
        return n;
    }
    n.mode = sx.stx_mode;
    n.atFd = dirFd;
    n.atName = name;
    n.dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    n.ino = sx.stx_ino;
    n.uid = sx.stx_uid;
    if (sx.stx_mask & STATX_BLOCKS)
        n.blockBytes = qint64(sx.stx_blocks) * 512;
    if (sx.stx_mask & STATX_NLINK)
        n.links = sx.stx_nlink;
    n.size = qint64(sx.stx_size);
    n.mtime = {time_t(sx.stx_mtime.tv_sec), long(sx.stx_mtime.tv_nsec)};
    n.ctime = {time_t(sx.stx_ctime.tv_sec), long(sx.stx_ctime.tv_nsec)};
    if (sx.stx_mask & STATX_BTIME)
        n.born = qint64(sx.stx_btime.tv_sec) * 1000000000 + sx.stx_btime.tv_nsec;
    if (sx.stx_mask & STATX_MNT_ID) {
        n.mount = sx.stx_mnt_id;
        n.haveMount = true;
    } else {
        // Older kernels: the mount id comes with a file handle.
        struct {
            struct file_handle h;
            unsigned char bytes[MAX_HANDLE_SZ];
        } fh;
        fh.h.handle_bytes = MAX_HANDLE_SZ;
        int mountId = 0;
        if (::name_to_handle_at(dirFd, name, &fh.h, &mountId, name[0] ? 0 : AT_EMPTY_PATH) == 0) {
            n.mount = quint64(mountId);
            n.haveMount = true;
        }
    }
    if (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
        n.mountRoot = (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return n;
}

bool onOtherMount(const EntryLook &entry, const EntryLook &home)
{
    if (entry.mountRoot)
        return true;
    // The mount id tells. The device does not: a file of an overlay reports
    // the device of the layer it comes from, not the overlay's.
    if (entry.haveMount && home.haveMount)
        return entry.mount != home.mount;
    return entry.dev != home.dev;
}

MountsBelow::~MountsBelow()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool MountsBelow::refresh()
{
    if (m_read) {
        // The kernel marks the open table when a mount comes or goes.
        struct pollfd p = {m_fd, POLLPRI, 0};
        if (::poll(&p, 1, 0) >= 0 && !(p.revents & (POLLPRI | POLLERR)))
            return true;
    }
    m_read = false;
    m_points.clear();
    if (m_fd < 0) {
        // This thread's own table: a thread may have a mount namespace of its own.
        m_fd = ::open("/proc/thread-self/mountinfo", O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            return false;
    } else if (::lseek(m_fd, 0, SEEK_SET) != 0) {
        return false;
    }
    QByteArray text;
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        text.append(buf, int(n));
    }
    for (const MountEntry &e : parseMountTable(text))
        m_points.push_back(e.mountPoint);
    m_read = true;
    return true;
}

bool MountsBelow::atOrBelow(int dirFd, const QByteArray &name)
{
    if (!refresh())
        return false;
    // Most tables name no place with this name in it: then nothing is
    // mounted there, and the folder's place need not be asked for.
    const QByteArray component = '/' + name;
    bool named = false;
    for (const QByteArray &p : m_points) {
        for (int at = p.indexOf(component); at >= 0 && !named; at = p.indexOf(component, at + 1)) {
            const int after = at + component.size();
            named = after == p.size() || p.at(after) == '/';
        }
    }
    if (!named)
        return false;
    // Where the folder is, as this thread's table spells places.
    char buf[PATH_MAX + 1];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(dirFd);
    const ssize_t n = ::readlink(link.constData(), buf, PATH_MAX);
    if (n <= 0 || n >= PATH_MAX || buf[0] != '/')
        return false;
    QByteArray path(buf, int(n));
    if (!path.endsWith('/'))
        path += '/';
    path += name;
    const QByteArray inside = path + '/';
    for (const QByteArray &p : m_points)
        if (p == path || p.startsWith(inside))
            return true;
    return false;
}

namespace {


/// The immutable or append-only flag of the open file or folder.
bool flaggedFd(int fd)
{
    int attr = 0;
    return ::ioctl(fd, FS_IOC_GETFLAGS, &attr) == 0 && (attr & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

/// The same flags as statx tells them, for a file that cannot be opened.
bool flaggedAt(int dirFd, const char *name)
{
    struct statx sx;
    if (::statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, 0, &sx) != 0)
        return false;
    const quint64 bits = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    return (sx.stx_attributes_mask & bits) && (sx.stx_attributes & bits);
}

/// The names in the open folder `fd`, "." and ".." left out.
bool readNames(int fd, std::vector<QByteArray> &names)
{
    // fdopendir owns the descriptor it gets, so give it a copy.
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    DIR *d = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!d) {
        if (copy >= 0)
            ::close(copy);
        return false;
    }
    errno = 0;
    while (struct dirent *e = ::readdir(d)) {
        const char *n = e->d_name;
        if (!(n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))))
            names.emplace_back(n);
        errno = 0;
    }
    const int err = errno;
    ::closedir(d);
    return err == 0;
}

/// A sticky folder lets only its owner, the entry's owner and root take an entry out.
bool keptBySticky(const struct stat &folder, uid_t entryOwner)
{
    const uid_t me = ::geteuid();
    return (folder.st_mode & S_ISVTX) && me != 0 && me != folder.st_uid && me != entryOwner;
}

/// A file or folder that cannot go, looked at as what it is.
Hindrance flaggedOrUnread(int dirFd, const QByteArray &name, bool mustRead, int *err, const struct stat *expect,
                          const SeenEntry &seen)
{
    const FdGuard f(::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (f.fd < 0) {
        *err = errno;
        if (mustRead)
            return Hindrance::Unreadable;
        return flaggedAt(dirFd, name.constData()) ? Hindrance::Flagged : Hindrance::None;
    }
    struct stat fs;
    const bool known = ::fstat(f.fd, &fs) == 0;
    if (expect && (!known || !S_ISREG(fs.st_mode) || fs.st_dev != expect->st_dev || fs.st_ino != expect->st_ino)) {
        *err = ESTALE; // replaced since it was looked at
        return Hindrance::Unreadable;
    }
    if (flaggedFd(f.fd))
        return Hindrance::Flagged;
    if (seen) {
        if (!known) {
            *err = errno;
            return Hindrance::Unreadable;
        }
        seen(f.fd, fs);
    }
    return Hindrance::None;
}

} // namespace

WholeLook lookWhole(int parentFd, const QByteArray &name, const struct stat &st, bool mustRead,
                    const SeenEntry &seen, const std::function<bool()> &halt)
{
    WholeLook w;
    auto stop = [&w](Hindrance h, const QByteArray &where, int err = 0) {
        w.hindrance = h;
        w.where = where;
        w.error = err;
        return w;
    };
    w.entries = 1;

    // The item's folder must let it go.
    const FdGuard holder(::openat(parentFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat hs;
    w.atHolder = true;
    if (holder.fd < 0 || ::fstat(holder.fd, &hs) != 0)
        return stop(Hindrance::Unreadable, QByteArray(), errno);
    if (flaggedFd(holder.fd))
        return stop(Hindrance::Flagged, QByteArray());
    if (::faccessat(holder.fd, ".", W_OK | X_OK, AT_EACCESS) != 0)
        return stop(Hindrance::Unwritable, QByteArray(), errno);
    if (keptBySticky(hs, st.st_uid))
        return stop(Hindrance::OthersOwn, QByteArray());
    w.atHolder = false;

    // Nothing of the item, of whatever kind, may be another mount.
    const EntryLook home = lookAtEntry(holder.fd, "");
    const EntryLook self = lookAtEntry(parentFd, name.constData());
    if (self.err != 0 && self.err != ENOENT)
        return stop(Hindrance::Unreadable, name, self.err);
    if (self.err == 0 && onOtherMount(self, home))
        return stop(Hindrance::Mount, name);

    int err = 0;
    if (S_ISLNK(st.st_mode))
        return w; // a link goes as the link it is
    if (S_ISREG(st.st_mode)) {
        const Hindrance h = flaggedOrUnread(parentFd, name, mustRead, &err, &st, seen);
        return h == Hindrance::None ? w : stop(h, name, err);
    }
    if (!S_ISDIR(st.st_mode))
        return mustRead ? stop(Hindrance::NotFileOrFolder, name) : w;

    struct Level {
        QByteArray rel;
        struct stat st;
        std::vector<QByteArray> names;
        size_t next = 0;
    };
    std::vector<Level> levels;
    FolderStack open;

    // Takes the folder `entry` of the open folder `dirFd`, looked at as
    // `here` and not another mount, into the walk; false when it stands in
    // the way.
    auto enter = [&](int dirFd, const QByteArray &entry, const QByteArray &rel, const EntryLook &here) {
        if (levels.size() > size_t(kWholeLookDepthLimit)) {
            stop(Hindrance::TooDeep, rel);
            return false;
        }
        if (here.err != 0) {
            stop(Hindrance::Unreadable, rel, here.err);
            return false;
        }
        const int fd = ::openat(dirFd, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        Level level;
        level.rel = rel;
        if (fd < 0 || ::fstat(fd, &level.st) != 0 || level.st.st_dev != here.dev || level.st.st_ino != here.ino
            || (levels.empty() && (level.st.st_dev != st.st_dev || level.st.st_ino != st.st_ino))) {
            stop(Hindrance::Unreadable, rel, fd < 0 ? errno : ESTALE);
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        if (!open.push(fd) || !readNames(open.top(), level.names)) {
            stop(Hindrance::Unreadable, rel, errno);
            return false;
        }
        // A flagged folder cannot go even when empty; one that holds
        // anything must let it out.
        if (flaggedFd(open.top())) {
            stop(Hindrance::Flagged, rel);
            return false;
        }
        if (!level.names.empty() && ::faccessat(open.top(), ".", W_OK | X_OK, AT_EACCESS) != 0) {
            stop(Hindrance::Unwritable, rel, errno);
            return false;
        }
        if (seen)
            seen(open.top(), level.st);
        levels.push_back(std::move(level));
        return true;
    };

    if (!enter(holder.fd, name, name, self))
        return w;
    while (!levels.empty()) {
        if (halt && halt())
            return stop(Hindrance::Stopped, name);
        Level &level = levels.back();
        if (level.next == level.names.size()) {
            levels.pop_back();
            if (!open.pop() && !levels.empty())
                return stop(Hindrance::Unreadable, levels.back().rel, ESTALE);
            continue;
        }
        const QByteArray n = level.names[level.next++];
        const QByteArray entry = level.rel + '/' + n;
        const int dirFd = open.top();
        const EntryLook e = lookAtEntry(dirFd, n.constData());
        if (e.err != 0) {
            if (e.err == ENOENT)
                continue; // gone meanwhile: nothing in the way
            return stop(Hindrance::Unreadable, entry, e.err);
        }
        ++w.entries;
        if (keptBySticky(level.st, e.uid))
            return stop(Hindrance::OthersOwn, level.rel);
        if (onOtherMount(e, home))
            return stop(Hindrance::Mount, entry);
        if (S_ISLNK(e.mode)) {
            if (seen) {
                struct stat ls {};
                ls.st_mode = e.mode;
                ls.st_dev = e.dev;
                ls.st_ino = e.ino;
                ls.st_uid = e.uid;
                seen(-1, ls);
            }
            continue;
        }
        if (S_ISDIR(e.mode)) {
            if (!enter(dirFd, n, entry, e))
                return w;
            continue;
        }
        if (!S_ISREG(e.mode)) {
            if (mustRead)
                return stop(Hindrance::NotFileOrFolder, entry);
            continue;
        }
        const Hindrance h = flaggedOrUnread(dirFd, n, mustRead, &err, nullptr, seen);
        if (h != Hindrance::None)
            return stop(h, entry, err);
    }
    return w;
}

} // namespace vex
