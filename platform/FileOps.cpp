#include "platform/FileOps.h"

#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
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

namespace {

bool copyTreeAt(int fromParent, const QByteArray &name, int toParent, const QString &shown, QString *error)
{
    auto failed = [&](const QString &why) {
        if (error)
            *error = shown + QStringLiteral(": ") + why;
        return false;
    };
    struct stat st;
    if (::fstatat(fromParent, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return failed(errorText(errno));
    const mode_t mode = (st.st_mode & 0755) | 0600;
    if (S_ISREG(st.st_mode)) {
        Fd in(::openat(fromParent, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        if (!in.valid())
            return failed(errorText(errno));
        Fd out(::openat(toParent, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!out.valid())
            return failed(errorText(errno));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return failed(errorText(errno));
            if (n == 0)
                break;
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::write(out.get(), buffer + done, size_t(n - done));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0)
                    return failed(errorText(errno));
                done += w;
            }
        }
        if (::fchmod(out.get(), mode) != 0 || ::fsync(out.get()) != 0)
            return failed(errorText(errno));
        return true;
    }
    if (!S_ISDIR(st.st_mode))
        return failed(QStringLiteral("not a regular file or folder"));
    if (::mkdirat(toParent, name.constData(), 0700) != 0)
        return failed(errorText(errno));
    Fd from(::openat(fromParent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    Fd to(::openat(toParent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!from.valid() || !to.valid())
        return failed(errorText(errno));
    std::vector<QByteArray> names;
    int err = 0;
    if (!readNames(from.get(), names, err))
        return failed(errorText(err));
    for (const QByteArray &child : names)
        if (!copyTreeAt(from.get(), child, to.get(), shown + QLatin1Char('/') + QFile::decodeName(child), error))
            return false;
    if (::fchmod(to.get(), (st.st_mode & 0755) | 0700) != 0)
        return failed(errorText(errno));
    return true;
}

} // namespace

bool copyTreeNoLinks(const QString &from, const QString &to, QString *error)
{
    const QFileInfo src(from), dst(to);
    if (!src.isAbsolute() || !dst.isAbsolute() || src.fileName().isEmpty() || dst.fileName().isEmpty()) {
        if (error)
            *error = QStringLiteral("copy needs two absolute paths");
        return false;
    }
    Fd fromParent(::open(QFile::encodeName(src.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Fd toParent(::open(QFile::encodeName(dst.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fromParent.valid() || !toParent.valid()) {
        if (error)
            *error = errorText(errno);
        return false;
    }
    const QByteArray fromName = QFile::encodeName(src.fileName());
    const QByteArray toName = QFile::encodeName(dst.fileName());
    struct stat st;
    if (::fstatat(fromParent.get(), fromName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) {
        if (error)
            *error = from + QStringLiteral(": not a folder");
        return false;
    }
    // Copy under the source's name into a fresh folder of the target's name.
    if (::mkdirat(toParent.get(), toName.constData(), 0700) != 0) {
        if (error)
            *error = to + QStringLiteral(": ") + errorText(errno);
        return false;
    }
    Fd toDir(::openat(toParent.get(), toName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    Fd fromDir(::openat(fromParent.get(), fromName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!toDir.valid() || !fromDir.valid()) {
        if (error)
            *error = errorText(errno);
        return false;
    }
    std::vector<QByteArray> names;
    int err = 0;
    if (!readNames(fromDir.get(), names, err)) {
        if (error)
            *error = errorText(err);
        return false;
    }
    for (const QByteArray &child : names)
        if (!copyTreeAt(fromDir.get(), child, toDir.get(), from + QLatin1Char('/') + QFile::decodeName(child), error))
            return false;
    return ::fchmod(toDir.get(), (st.st_mode & 0755) | 0700) == 0;
}

} // namespace vex
