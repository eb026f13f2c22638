#include "platform/FileOps.h"

#include "platform/Paths.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vex {

namespace {

QString errorText(int e)
{
    return qt_error_string(e);
}

/// Closes a descriptor when it goes out of scope.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd &&o) noexcept : m_fd(std::exchange(o.m_fd, -1)) {}
    Fd &operator=(Fd &&o) noexcept
    {
        if (this != &o) {
            reset();
            m_fd = std::exchange(o.m_fd, -1);
        }
        return *this;
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
private:
    int m_fd;
};

/// An absolute path split into its components; duplicate and trailing slashes
/// dropped. Fails on "." and ".." so a path always names what it spells.
struct SplitPath {
    QStringList parts;
    QString reason;
};

SplitPath splitAbsolute(const QString &path)
{
    SplitPath s;
    if (path.isEmpty()) {
        s.reason = QStringLiteral("empty path");
        return s;
    }
    if (!path.startsWith(QLatin1Char('/'))) {
        s.reason = QStringLiteral("relative path");
        return s;
    }
    for (const QString &c : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (c == QLatin1String("..") || c == QLatin1String(".")) {
            s.reason = QStringLiteral("path has a \"%1\" component").arg(c);
            return s;
        }
        s.parts.append(c);
    }
    return s;
}

QString joinAbsolute(const QStringList &parts)
{
    return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

/// The root folder and every folder above it, as (device, inode), so an alias
/// of one of them (through a linked parent folder or a second mount) is caught
/// too. Folders that cannot be looked at are skipped; the spelled-out check
/// still covers them.
std::vector<std::pair<dev_t, ino_t>> protectedFolders()
{
    std::vector<std::pair<dev_t, ino_t>> ids;
    QString p = rootFolder();
    for (;;) {
        struct stat st;
        if (::stat(QFile::encodeName(p).constData(), &st) == 0)
            ids.emplace_back(st.st_dev, st.st_ino);
        if (p == QLatin1String("/"))
            break;
        const int slash = p.lastIndexOf(QLatin1Char('/'));
        p = slash <= 0 ? QStringLiteral("/") : p.left(slash);
    }
    return ids;
}

bool isProtectedFolder(const struct stat &st)
{
    if (!S_ISDIR(st.st_mode))
        return false;
    for (const auto &id : protectedFolders())
        if (id.first == st.st_dev && id.second == st.st_ino)
            return true;
    return false;
}

QString protectedReason()
{
    return QStringLiteral("refusing to remove the root folder or a folder above it");
}

QString refusalBySpelling(const SplitPath &s)
{
    if (!s.reason.isEmpty())
        return s.reason;
    if (s.parts.isEmpty())
        return QStringLiteral("refusing to remove \"/\"");
    const QString root = rootFolder();
    if (root != QLatin1String("/")) {
        const QString clean = joinAbsolute(s.parts);
        if (clean == root || root.startsWith(clean + QLatin1Char('/')))
            return protectedReason();
    }
    return QString();
}


/// One open folder of the walk and the names still to remove in it.
struct Frame {
    Fd fd;
    QByteArray nameInParent;
    std::vector<QByteArray> names;
    size_t next = 0;
};

bool readNames(int dirFd, std::vector<QByteArray> &names, int &err)
{
    // fdopendir owns the descriptor it gets, so give it a copy.
    const int copy = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        err = errno;
        return false;
    }
    DIR *d = ::fdopendir(copy);
    if (!d) {
        err = errno;
        ::close(copy);
        return false;
    }
    // Names are read in full before anything is removed, so removing does
    // not disturb the reading.
    errno = 0;
    while (struct dirent *e = ::readdir(d)) {
        const char *n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        names.emplace_back(n);
        errno = 0;
    }
    const int readErr = errno;
    ::closedir(d);
    if (readErr != 0) {
        err = readErr;
        return false;
    }
    return true;
}

/// Removes what `name` in the folder `parentFd` is, without following a link at
/// any level. Every step is relative to an open folder, so a folder swapped
/// for a link during the walk cannot lead it elsewhere. Folders on another
/// device (mount points) are not entered. Returns 0 or the first errno.
int removeTree(int parentFd, const QByteArray &topName, dev_t device)
{
    int firstErr = 0;
    auto note = [&firstErr](int e) {
        if (firstErr == 0)
            firstErr = e;
    };

    // Removes a non-folder, or opens a folder for the walk. Returns true and
    // fills `frame` when there is a folder to walk.
    auto enter = [&](int dirFd, const QByteArray &name, Frame &frame) -> bool {
        struct stat st;
        if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                note(errno);
            return false;
        }
        if (!S_ISDIR(st.st_mode)) {
            if (::unlinkat(dirFd, name.constData(), 0) != 0 && errno != ENOENT)
                note(errno);
            return false;
        }
        if (st.st_dev != device) {
            note(EBUSY);
            return false;
        }
        const int fd = ::openat(dirFd, name.constData(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            const int e = errno;
            if (e == ELOOP || e == ENOTDIR) {
                // Swapped for a link or file since fstatat: remove it as such.
                if (::unlinkat(dirFd, name.constData(), 0) != 0 && errno != ENOENT)
                    note(errno);
            } else if (e == EACCES) {
                // Unreadable, but it may be empty.
                if (::unlinkat(dirFd, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
                    note(e);
            } else if (e != ENOENT) {
                note(e);
            }
            return false;
        }
        frame.fd = Fd(fd);
        struct stat opened;
        if (::fstat(fd, &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) {
            // Replaced by another folder in between: leave it alone.
            note(EBUSY);
            return false;
        }
        frame.nameInParent = name;
        int err = 0;
        if (!readNames(fd, frame.names, err))
            note(err);
        return true;
    };

    std::vector<Frame> stack;
    {
        Frame top;
        if (!enter(parentFd, topName, top))
            return firstErr;
        stack.push_back(std::move(top));
    }
    // Depth-first with an explicit stack: deep trees don't grow the call stack.
    while (!stack.empty()) {
        Frame &f = stack.back();
        if (f.next < f.names.size()) {
            const QByteArray name = f.names[f.next++];
            Frame child;
            if (enter(f.fd.get(), name, child))
                stack.push_back(std::move(child));
            continue;
        }
        const QByteArray name = f.nameInParent;
        stack.pop_back();
        const int dirFd = stack.empty() ? parentFd : stack.back().fd.get();
        if (::unlinkat(dirFd, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            note(errno);
    }
    return firstErr;
}

} // namespace

QString refuseRemovalReason(const QString &path)
{
    const SplitPath s = splitAbsolute(path);
    const QString reason = refusalBySpelling(s);
    if (!reason.isEmpty())
        return reason;
    struct stat st;
    if (::lstat(QFile::encodeName(joinAbsolute(s.parts)).constData(), &st) == 0 && isProtectedFolder(st))
        return protectedReason();
    return QString();
}

RemoveReport removePath(const QString &path, RemoveMode mode)
{
    RemoveReport r;
    r.path = path;
    const SplitPath s = splitAbsolute(path);
    r.error = refusalBySpelling(s);
    if (!r.error.isEmpty())
        return r;

    const QByteArray parent = QFile::encodeName(joinAbsolute(s.parts.mid(0, s.parts.size() - 1)));
    const QByteArray name = QFile::encodeName(s.parts.last());
    // The folders above the item are followed as the caller spelled them; the
    // item itself never is.
    Fd parentFd(::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parentFd.valid()) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR) {
            r.gone = true;
            return r;
        }
        r.error = errorText(e);
        return r;
    }
    struct stat st;
    if (::fstatat(parentFd.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        const int e = errno;
        if (e == ENOENT) {
            r.gone = true;
            return r;
        }
        r.error = errorText(e);
        return r;
    }
    r.existed = true;
    if (isProtectedFolder(st)) {
        r.error = protectedReason();
        return r;
    }

    int err = 0;
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(parentFd.get(), name.constData(), 0) != 0 && errno != ENOENT)
            err = errno;
    } else if (mode == RemoveMode::Single) {
        if (::unlinkat(parentFd.get(), name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            err = errno;
    } else {
        // A folder on another device than its parent is a mount point: its
        // volume's contents are not part of the item.
        struct stat parentSt;
        if (::fstat(parentFd.get(), &parentSt) != 0)
            err = errno;
        else
            err = removeTree(parentFd.get(), name, parentSt.st_dev);
    }

    // Gone means gone: look again rather than trust the walk.
    struct stat after;
    if (::fstatat(parentFd.get(), name.constData(), &after, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
        r.gone = true;
        return r;
    }
    r.error = errorText(err != 0 ? err : EEXIST);
    return r;
}

QVector<RemoveReport> removePaths(const QStringList &paths, RemoveMode mode)
{
    QVector<RemoveReport> v;
    v.reserve(paths.size());
    for (const QString &p : paths)
        v.append(removePath(p, mode));
    return v;
}

namespace {
bool writeAtomically(const QString &path, const QByteArray &data, mode_t mode, QString *error, bool replaceLink)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
    const QString fileName = path.mid(slash + 1);
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return fail(QStringLiteral("no file name in \"%1\"").arg(path));

    const QByteArray dirBytes = QFile::encodeName(dir);
    const QByteArray name = QFile::encodeName(fileName);
    struct stat st;
    if (::lstat(dirBytes.constData(), &st) != 0)
        return fail(errorText(errno));
    if (S_ISLNK(st.st_mode))
        return fail(QStringLiteral("the folder is a symbolic link"));
    // O_NOFOLLOW: the folder cannot become a link between lstat and open.
    Fd dirFd(::open(dirBytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dirFd.valid())
        return fail(errno == ELOOP ? QStringLiteral("the folder is a symbolic link") : errorText(errno));
    if (::fstatat(dirFd.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode)) {
            if (!replaceLink)
                return fail(QStringLiteral("the file is a symbolic link"));
        } else if (!S_ISREG(st.st_mode))
            return fail(QStringLiteral("not a regular file"));
    } else if (errno != ENOENT) {
        return fail(errorText(errno));
    }

    // Shared between processes and users: never writable by everyone, no
    // set-id bits, and the exact mode whatever the umask.
    const mode_t finalMode = mode & 0775;
    QByteArray tmpName;
    Fd fd;
    for (int attempt = 0; attempt < 100 && !fd.valid(); ++attempt) {
        tmpName = '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd = Fd(::openat(dirFd.get(), tmpName.constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.valid() && errno != EEXIST)
            return fail(errorText(errno));
    }
    if (!fd.valid())
        return fail(errorText(EEXIST));

    auto failAndClean = [&](int e) {
        fd.reset();
        ::unlinkat(dirFd.get(), tmpName.constData(), 0);
        return fail(errorText(e));
    };
    const char *p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd.get(), p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failAndClean(errno);
        }
        p += n;
        left -= n;
    }
    if (::fchmod(fd.get(), finalMode) != 0)
        return failAndClean(errno);
    if (::fsync(fd.get()) != 0)
        return failAndClean(errno);
    if (::close(fd.release()) != 0) {
        const int e = errno;
        ::unlinkat(dirFd.get(), tmpName.constData(), 0);
        return fail(errorText(e));
    }
    // rename replaces a name, never what a link at that name points to.
    if (::renameat(dirFd.get(), tmpName.constData(), dirFd.get(), name.constData()) != 0) {
        const int e = errno;
        ::unlinkat(dirFd.get(), tmpName.constData(), 0);
        return fail(errorText(e));
    }
    ::fsync(dirFd.get());
    return true;
}

} // namespace

bool writeFileNoFollow(const QString &path, const QByteArray &data, mode_t mode, QString *error)
{
    return writeAtomically(path, data, mode, error, false);
}

bool replaceFileNoFollow(const QString &path, const QByteArray &data, mode_t mode, QString *error)
{
    return writeAtomically(path, data, mode, error, true);
}

bool readFileNoFollow(const QString &path, qint64 maxBytes, QByteArray *data, QString *error, int *errorCode)
{
    auto fail = [&](int e, const QString &why) {
        if (error)
            *error = why;
        if (errorCode)
            *errorCode = e;
        return false;
    };
    data->clear();
    const QByteArray bytes = QFile::encodeName(path);
    if (path.isEmpty() || bytes.contains('\0'))
        return fail(EINVAL, QStringLiteral("not a usable path"));
    // O_NONBLOCK: a FIFO or a device planted at the path never stalls the open.
    Fd fd(::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        return fail(errno, errno == ELOOP ? QStringLiteral("the file is a symbolic link") : errorText(errno));
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        return fail(errno, errorText(errno));
    if (!S_ISREG(st.st_mode))
        return fail(EINVAL, QStringLiteral("not a regular file"));
    if (st.st_size > maxBytes)
        return fail(EFBIG, QStringLiteral("the file is larger than %1 bytes").arg(maxBytes));
    // The file may grow while it is read; never more than maxBytes.
    data->resize(int(st.st_size));
    qint64 got = 0;
    for (;;) {
        if (got == data->size()) {
            if (got >= maxBytes + 1)
                break;
            data->resize(int(qMin<qint64>(maxBytes + 1, got + 4096)));
        }
        const ssize_t n = ::read(fd.get(), data->data() + got, size_t(data->size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            data->clear();
            return fail(e, errorText(e));
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes) {
        data->clear();
        return fail(EFBIG, QStringLiteral("the file is larger than %1 bytes").arg(maxBytes));
    }
    data->resize(int(got));
    if (errorCode)
        *errorCode = 0;
    return true;
}

} // namespace vex
