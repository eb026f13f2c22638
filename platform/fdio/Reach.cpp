#include "platform/fdio/Reach.h"
#include "platform/fdio/ReachParts.h"

#include "platform/FileOpsText.h"
#include "platform/Scratch.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vex {

namespace {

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
        s.reason = FileOpsText::tr("the path is empty");
        return s;
    }
    if (!path.startsWith(QLatin1Char('/'))) {
        s.reason = FileOpsText::tr("the path is not absolute");
        return s;
    }
    // A NUL ends the name the system sees, so the checks below would look at
    // another path than the one removed.
    if (path.contains(QChar(0))) {
        s.reason = FileOpsText::tr("the path holds a NUL character");
        return s;
    }
    if (QFile::decodeName(QFile::encodeName(path)) != path) {
        s.reason = FileOpsText::tr("the path cannot be spelled in the file-system encoding");
        return s;
    }
    for (const QString &c : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (c == QLatin1String("..") || c == QLatin1String(".")) {
            s.reason = FileOpsText::tr("the path has a \"%1\" component").arg(c);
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

FolderIds protectedFolders(const QString &root)
{
    FolderIds ids;
    QString p = root;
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

QString refusalBySpelling(const SplitPath &s, const QString &root)
{
    if (!s.reason.isEmpty())
        return s.reason;
    if (s.parts.isEmpty())
        return FileOpsText::tr("it is the folder \"/\"");
    if (root != QLatin1String("/")) {
        const QString clean = joinAbsolute(s.parts);
        if (clean == root || root.startsWith(clean + QLatin1Char('/')))
            return protectedReason();
    }
    return QString();
}


/// Where a removal may act: below the root, or inside the program's private
/// folder. `rest` is the path below that folder.
struct Area {
    QString folder;
    QStringList rest;
};

QMutex g_extraAreasLock;
QStringList g_extraAreas;

/// `scratch` is filled on first need: the private folder is made only when
/// a path may lie in it.
bool areaFor(const SplitPath &s, const QString &root, QString &scratch, Area &area)
{
    const QString clean = joinAbsolute(s.parts);
    auto under = [&](const QString &folder) {
        if (folder.isEmpty())
            return false;
        if (folder == QLatin1String("/")) {
            area = {folder, s.parts};
            return true;
        }
        if (!clean.startsWith(folder + QLatin1Char('/')))
            return false;
        area = {folder, clean.mid(folder.size() + 1).split(QLatin1Char('/'))};
        return true;
    };
    if (under(root))
        return true;
    if (scratch.isEmpty())
        scratch = scratchDir();
    if (under(scratch))
        return true;
    QMutexLocker lock(&g_extraAreasLock);
    for (const QString &folder : qAsConst(g_extraAreas))
        if (under(folder))
            return true;
    return false;
}

QString outsideReason()
{
    return FileOpsText::tr("the path is outside the root folder");
}

Beneath beneath(const QStringList &parts)
{
    Beneath b;
    b.parts = parts;
    b.rel = QFile::encodeName(parts.join(QLatin1Char('/')));
    for (const QString &p : parts)
        b.suspectName = b.suspectName || p.contains(QChar(QChar::ReplacementCharacter));
    return b;
}

/// Opens the folder `below.parts` under the open folder `baseFd` without
/// following a link at any step. The result may be a path-only descriptor:
/// good for the *at calls, not for reading. On failure returns -1 with `err`:
/// ELOOP for a link among the folders, EILSEQ for a missing folder whose name
/// only matches a name on disk that is not valid in the file-system encoding.
int openBeneath(int baseFd, const Beneath &below, int &err)
{
    const QStringList &parts = below.parts;
#ifdef SYS_openat2
    if (!parts.isEmpty()) {
        struct open_how how = {};
        // Path-only: nothing is read through it, so it needs no read
        // permission and costs less to open and close.
        how.flags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const long fd = ::syscall(SYS_openat2, baseFd, below.rel.constData(), &how, sizeof how);
        if (fd >= 0)
            return int(fd);
        err = errno;
        if (err == ELOOP || err == EACCES || (err == ENOENT && !below.suspectName))
            return -1;
        // Otherwise (a last folder that is a link or a file, no openat2, a
        // race, a name too long to spell) one step at a time, which tells.
    }
#endif
    Fd cur(::fcntl(baseFd, F_DUPFD_CLOEXEC, 0));
    if (!cur.valid()) {
        err = errno;
        return -1;
    }
    for (const QString &part : parts) {
        const QByteArray name = QFile::encodeName(part);
        const int next = ::openat(cur.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            err = errno;
            struct stat st;
            if ((err == ELOOP || err == ENOTDIR)
                && ::fstatat(cur.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                err = S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR;
            else if (err == ENOENT && hasUndecodableTwin(cur.get(), part))
                err = EILSEQ;
            return -1;
        }
        cur = Fd(next);
    }
    return cur.release();
}

QString linkAboveReason()
{
    return FileOpsText::tr("a folder above the item is a symbolic link");
}

} // namespace

bool isProtectedFolder(const struct stat &st, const FolderIds &ids)
{
    if (!S_ISDIR(st.st_mode))
        return false;
    for (const auto &id : ids)
        if (id.first == st.st_dev && id.second == st.st_ino)
            return true;
    return false;
}

QString protectedReason()
{
    return FileOpsText::tr("it is the root folder or a folder above it");
}

bool hasUndecodableTwin(int dirFd, const QString &name)
{
    if (!name.contains(QChar(QChar::ReplacementCharacter)))
        return false;
    // Opened anew: `dirFd` may be a path-only descriptor that cannot be read.
    const int copy = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *d = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!d) {
        if (copy >= 0)
            ::close(copy);
        return true; // cannot tell: don't claim it is gone
    }
    const QByteArray spelled = QFile::encodeName(name);
    bool found = false;
    while (struct dirent *e = ::readdir(d)) {
        const QByteArray raw(e->d_name);
        if (raw != spelled && QFile::decodeName(raw) == name) {
            found = true;
            break;
        }
    }
    ::closedir(d);
    return found;
}

QString undecodableReason()
{
    return FileOpsText::tr("a name on disk is not valid in the file-system encoding");
}

const FolderIds &PathReach::protectedFolderIds()
{
    if (!haveProtectedIds) {
        protectedIds = protectedFolders(root);
        haveProtectedIds = true;
    }
    return protectedIds;
}

int PathReach::areaFd(const QString &folder, int &err)
{
    for (const auto &a : areaFds)
        if (a.first == folder)
            return a.second.get();
    Fd fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        err = errno;
        return -1;
    }
    areaFds.emplace_back(folder, std::move(fd));
    return areaFds.back().second.get();
}

bool PathReach::plainName(const QStringRef &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QChar(0)))
        return false;
    const QString n = name.toString();
    return QFile::decodeName(QFile::encodeName(n)) == n;
}

Located PathReach::locate(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (!lastFolder.isEmpty() && slash == lastFolder.size() && path.startsWith(lastFolder)
        && !root.startsWith(path)) {
        const QStringRef name = path.midRef(slash + 1);
        if (plainName(name)) {
            Located l;
            l.itemName = name.toString();
            l.name = QFile::encodeName(l.itemName);
            openParent(l, lastArea, lastBelow);
            return l;
        }
    }

    Located l;
    const SplitPath s = splitAbsolute(path);
    l.error = refusalBySpelling(s, root);
    if (!l.error.isEmpty())
        return l;
    Area area;
    if (!areaFor(s, root, scratch, area)) {
        l.error = outsideReason();
        return l;
    }
    l.itemName = area.rest.last();
    l.name = QFile::encodeName(l.itemName);
    const Beneath below = beneath(area.rest.mid(0, area.rest.size() - 1));
    if (joinAbsolute(s.parts) == path && slash > 0) {
        lastFolder = path.left(slash);
        lastArea = area.folder;
        lastBelow = below;
    } else {
        lastFolder.clear();
    }
    openParent(l, area.folder, below);
    return l;
}

void PathReach::openParent(Located &l, const QString &areaFolder, const Beneath &below)
{
    int openErr = 0;
    const int baseFd = areaFd(areaFolder, openErr);
    if (baseFd < 0) {
        l.error = errorReason(openErr);
        return;
    }
    l.parent = Fd(openBeneath(baseFd, below, openErr));
    if (!l.parent.valid()) {
        if (openErr == ENOENT || openErr == ENOTDIR)
            l.absent = true;
        else
            l.error = openErr == ELOOP    ? linkAboveReason()
                      : openErr == EILSEQ ? undecodableReason()
                                          : errorReason(openErr);
    }
}

OpenParent::OpenParent(OpenParent &&o) noexcept
    : fd(std::exchange(o.fd, -1)), name(std::move(o.name)), error(std::move(o.error)), absent(o.absent)
{
}

OpenParent &OpenParent::operator=(OpenParent &&o) noexcept
{
    if (this != &o) {
        if (fd >= 0)
            ::close(fd);
        fd = std::exchange(o.fd, -1);
        name = std::move(o.name);
        error = std::move(o.error);
        absent = o.absent;
    }
    return *this;
}

OpenParent::~OpenParent()
{
    if (fd >= 0)
        ::close(fd);
}

OpenParent openParentOf(const QString &path)
{
    PathReach state;
    Located l = state.locate(path);
    OpenParent p;
    p.error = l.error;
    p.absent = l.error.isEmpty() && l.absent;
    p.name = l.name;
    p.fd = l.parent.release();
    return p;
}

int openFolderNoLinks(const QByteArray &path)
{
    if (!path.startsWith('/')) {
        errno = EINVAL;
        return -1;
    }
    const QList<QByteArray> parts = path.split('/');
    for (const QByteArray &part : parts) {
        if (part == "..") {
            errno = EINVAL;
            return -1;
        }
    }
    Fd cur(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!cur.valid())
        return -1;
#ifdef SYS_openat2
    QByteArray rel = path;
    while (rel.startsWith('/'))
        rel.remove(0, 1);
    if (rel.isEmpty())
        return cur.release();
    struct open_how how = {};
    how.flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const long fd = ::syscall(SYS_openat2, cur.get(), rel.constData(), &how, sizeof how);
    if (fd >= 0 || (errno != ENOSYS && errno != EPERM && errno != EAGAIN))
        return int(fd);
#endif
    // Without openat2 (an old kernel, a filter): one folder at a time.
    for (const QByteArray &part : parts) {
        if (part.isEmpty() || part == ".")
            continue;
        const int next = ::openat(cur.get(), part.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0)
            return -1;
        cur = Fd(next);
    }
    return cur.release();
}

void allowRemovalBelow(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    if (!QDir::isAbsolutePath(clean) || clean == QLatin1String("/"))
        return;
    QMutexLocker lock(&g_extraAreasLock);
    if (!g_extraAreas.contains(clean))
        g_extraAreas << clean;
}

} // namespace vex
