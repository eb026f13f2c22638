#include "platform/fileops/FileOps.h"

#include "platform/fileops/GiveBack.h"
#include "platform/fileops/Text.h"
#include "platform/FolderStack.h"
#include "platform/Paths.h"
#include "platform/Scratch.h"
#include "platform/WholeLook.h"
#include "platform/VisibleText.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QFileInfo>
#include <QScopeGuard>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vex {

namespace {

QString errorText(int e)
{
    return errorReason(e);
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

/// The root folder and every folder above it, as (device, inode), so an alias
/// of one of them (through a linked parent folder or a second mount) is caught
/// too. Folders that cannot be looked at are skipped; the spelled-out check
/// still covers them.
using FolderIds = std::vector<std::pair<dev_t, ino_t>>;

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

/// True when the folder holds a name that is not valid in the file-system
/// encoding but reads as `name` once decoded: such a file is still there even
/// though `name` itself is not.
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

/// Folders below an area, spelled once for every item in them.
struct Beneath {
    QStringList parts;
    QByteArray rel;            ///< the parts joined, as the file system spells them
    bool suspectName = false;  ///< a part may stand for a name that is not valid on disk
};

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

QString undecodableReason()
{
    return FileOpsText::tr("a name on disk is not valid in the file-system encoding");
}

/// What one entry is and on which mount it lies (the look of WholeLook.h).
using Node = EntryLook;

qint64 freedBy(mode_t mode, quint64 links, qint64 blockBytes)
{
    // Another name keeps a file's blocks; a folder has no other names.
    return S_ISDIR(mode) || links <= 1 ? blockBytes : 0;
}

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

std::atomic<RemovalStepHook> g_stepHook{nullptr};

/// What a walk of removeTree came to.
struct TreeOutcome {
    int err = 0;          ///< the first errno
    bool mount = false;   ///< the first was an entry on another mount
    qint64 removed = 0;   ///< entries taken out
    qint64 freed = 0;     ///< what the disk gained by them
    bool stopped = false; ///< the stop ended it
};

/// Removes what `name` in the folder `parentFd` is, without following a link at
/// any level. Every step is relative to an open folder, so a folder swapped
/// for a link during the walk cannot lead it elsewhere. Nothing on another
/// mount than the item's parent (`home`) is taken out or entered, whatever
/// its kind. An entry `mayGo` refuses stays, and so does a file `guard` holds
/// (asked with its path inside the item). `stop`, when set, is asked before
/// each entry; once it says stop the walk ends there. Only a few folders are
/// open at a time, whatever the depth.
TreeOutcome removeTree(int parentFd, const QByteArray &topName, const Node &home, const EntryFilter &mayGo,
                       const std::function<bool()> &stop, MadeLinkGuard *guard = nullptr)
{
    TreeOutcome out;
    auto note = [&out](int e, bool mount = false) {
        if (out.err == 0) {
            out.err = e;
            out.mount = mount;
        }
    };
    // `gained`: what the disk gets back once the entry is out.
    auto takeOut = [&](int dirFd, const QByteArray &name, int flags, qint64 gained) {
        if (::unlinkat(dirFd, name.constData(), flags) == 0) {
            ++out.removed;
            out.freed += gained;
        } else if (errno != ENOENT) {
            return errno;
        }
        return 0;
    };

    struct Level {
        QByteArray nameInParent;
        qint64 blockBytes = 0;
        std::vector<QByteArray> names;
        size_t next = 0;
    };
    std::vector<Level> levels;
    FolderStack folders;
    // The path below the item of the folder the walk is in ("a/b/"), for
    // the guard; empty at the item itself.
    QByteArray inside;
    std::vector<int> insideAt;

    // Looks at `name` in `dirFd` and tells whether it may go: the filter
    // takes it and it lies on the item's mount.
    auto lookAndAdmit = [&](int dirFd, const QByteArray &name, Node &st) -> bool {
        st = lookAtEntry(dirFd, name.constData());
        if (st.err != 0) {
            if (st.err != ENOENT)
                note(st.err);
            return false;
        }
        if (guard && (S_ISREG(st.mode) || S_ISLNK(st.mode))
            && guard->holds(st, inside, levels.empty() ? QByteArray() : name))
            return false;
        if (mayGo && !mayGo(st)) {
            note(EEXIST);
            return false;
        }
        // A file, folder or link mounted here belongs to that mount.
        if (onOtherMount(st, home)) {
            note(EBUSY, true);
            return false;
        }
        return true;
    };
    auto takeOutNonFolder = [&](int dirFd, const QByteArray &name, const Node &st) {
        if (const int e = takeOut(dirFd, name, 0, freedBy(st.mode, st.links, st.blockBytes)))
            note(e);
    };

    // Removes a non-folder, or opens a folder and reads its names for the
    // walk. Returns true when a folder was added to the walk.
    auto enter = [&](int dirFd, const QByteArray &name) -> bool {
        Node st;
        if (!lookAndAdmit(dirFd, name, st))
            return false;
        if (!S_ISDIR(st.mode)) {
            takeOutNonFolder(dirFd, name, st);
            return false;
        }
        const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            const int e = errno;
            if (e == ELOOP || e == ENOTDIR) {
                // Swapped for a link or file since the look: that goes only
                // as any entry would; a folder back again is left alone.
                Node now;
                if (lookAndAdmit(dirFd, name, now)) {
                    if (S_ISDIR(now.mode))
                        note(EBUSY);
                    else
                        takeOutNonFolder(dirFd, name, now);
                }
            } else if (e == EACCES) {
                // Unreadable, but it may be empty.
                if (takeOut(dirFd, name, AT_REMOVEDIR, st.blockBytes) != 0)
                    note(e);
            } else if (e != ENOENT) {
                note(e);
            }
            return false;
        }
        struct stat opened;
        if (::fstat(fd, &opened) != 0 || opened.st_dev != st.dev || opened.st_ino != st.ino) {
            // Replaced by another folder in between: leave it alone.
            ::close(fd);
            note(EBUSY);
            return false;
        }
        if (!folders.push(fd)) {
            note(EIO);
            return false;
        }
        insideAt.push_back(inside.size());
        if (!levels.empty())
            inside += name + '/';
        Level level;
        level.nameInParent = name;
        level.blockBytes = st.blockBytes;
        int err = 0;
        if (!readNames(folders.top(), level.names, err))
            note(err);
        levels.push_back(std::move(level));
        return true;
    };

    if (!enter(parentFd, topName))
        return out;
    // Depth-first with an explicit stack: deep trees don't grow the call stack.
    while (!levels.empty()) {
        if (const RemovalStepHook hook = g_stepHook.load())
            hook();
        // Between entries, never inside one: what was not reached stays.
        if (stop && stop()) {
            out.stopped = true;
            return out;
        }
        Level &level = levels.back();
        if (level.next < level.names.size()) {
            const QByteArray name = level.names[level.next++];
            enter(folders.top(), name);
            continue;
        }
        const QByteArray name = level.nameInParent;
        const qint64 blockBytes = level.blockBytes;
        levels.pop_back();
        inside.truncate(insideAt.back());
        insideAt.pop_back();
        if (!folders.pop()) {
            // The folder above was moved away meanwhile: stop rather than guess.
            note(EBUSY);
            return out;
        }
        const int dirFd = levels.empty() ? parentFd : folders.top();
        if (const int e = takeOut(dirFd, name, AT_REMOVEDIR, blockBytes))
            note(e);
    }
    return out;
}

QString mountReason()
{
    return FileOpsText::tr("something is mounted there");
}

QString stoppedReason()
{
    return FileOpsText::tr("it was stopped before all of it was removed");
}

/// The folder that holds an item, opened from the root without passing a
/// link, and the item's name in it.
struct Located {
    Fd parent;
    QString itemName;
    QByteArray name;
    QString error; ///< why the item is refused
    bool absent = false;
};

} // namespace

/// What stays the same from one item to the next: the root as it was when
/// the removals began, the open area folders and the ids of the folders that
/// are never removed. The folders between an area and an item are resolved
/// again for every item: a descriptor kept from the item before cannot tell
/// that its folder has since been moved away and a link put in its place.
struct Remover::State {
    RemoveMode mode = RemoveMode::Recursive;
    EntryFilter mayGo; ///< what a recursive removal may take; null: everything
    QString root = rootFolder();
    QString scratch;
    std::vector<std::pair<QString, Fd>> areaFds;
    FolderIds protectedIds;
    bool haveProtectedIds = false;
    /// The folder of the last item that passed every spelling check, as
    /// spelled in its path (no doubled or trailing "/"), with what the checks
    /// made of it. The next item in the same folder only has its own name
    /// checked; the folders are still opened from the area for each item.
    QString lastFolder;
    QString lastArea;
    Beneath lastBelow;
    MountsBelow mounts;
    std::function<bool()> stop;
    /// Whether a file a made link leads to goes back to the link's place
    /// first; the record is read at the first item.
    bool guardLinks = true;
    std::unique_ptr<MadeLinkGuard> guard;

    const FolderIds &protectedFolderIds()
    {
        if (!haveProtectedIds) {
            protectedIds = protectedFolders(root);
            haveProtectedIds = true;
        }
        return protectedIds;
    }

    /// The area folder, taken as configured and opened once.
    int areaFd(const QString &folder, int &err)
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

    /// True when `name` is a plain name that a path may end in.
    static bool plainName(const QStringRef &name)
    {
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
            || name.contains(QChar(0)))
            return false;
        const QString n = name.toString();
        return QFile::decodeName(QFile::encodeName(n)) == n;
    }

    Located locate(const QString &path)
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

    /// Everything below the area is reached one folder at a time, never
    /// through a link.
    void openParent(Located &l, const QString &areaFolder, const Beneath &below)
    {
        int openErr = 0;
        const int baseFd = areaFd(areaFolder, openErr);
        if (baseFd < 0) {
            l.error = errorText(openErr);
            return;
        }
        l.parent = Fd(openBeneath(baseFd, below, openErr));
        if (!l.parent.valid()) {
            if (openErr == ENOENT || openErr == ENOTDIR)
                l.absent = true;
            else
                l.error = openErr == ELOOP    ? linkAboveReason()
                          : openErr == EILSEQ ? undecodableReason()
                                              : errorText(openErr);
        }
    }
};

Remover::Remover(RemoveMode mode) : d(new State)
{
    d->mode = mode;
}

Remover::~Remover() = default;

void Remover::setStop(std::function<bool()> stop)
{
    d->stop = std::move(stop);
}

void setRemovalStepHook(RemovalStepHook hook)
{
    g_stepHook.store(hook);
}

namespace {

/// Removes `name` in the open folder `parentFd`; `itemName` is its name as
/// the caller spelled it.
RemoveReport removeIn(Remover::State &d, int parentFd, const QByteArray &name, const QString &itemName,
                      RemoveReport r)
{
    auto absentOrTwin = [&] {
        if (hasUndecodableTwin(parentFd, itemName))
            r.error = undecodableReason();
        else
            r.gone = true;
        return r;
    };

    // Looked at first, so what goes is counted by the blocks it held.
    struct stat st;
    if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        const int e = errno;
        if (e == ENOENT)
            return absentOrTwin();
        r.error = errorText(e);
        return r;
    }
    r.existed = true;
    // A file a made link may lead to stays while the rest goes, then goes
    // back to the link's place, or stays with the folders that hold it.
    MadeLinkGuard *guard = nullptr;
    if (d.guardLinks && !(S_ISDIR(st.st_mode) && isProtectedFolder(st, d.protectedFolderIds()))) {
        if (!d.guard)
            d.guard.reset(new MadeLinkGuard);
        guard = d.guard.get();
        guard->beginItem(r.path, st);
    }
    const auto ended = qScopeGuard([guard] {
        if (guard)
            guard->endItem();
    });
    // An item of a user whose record of made links cannot be read stays
    // whole: any file in it may be one a link leads to.
    if (guard && (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode))) {
        const QString why = guard->unreadableFor(st.st_uid);
        if (!why.isEmpty()) {
            r.error = why;
            return r;
        }
    }
    auto heldReason = [&r] {
        for (const GivenBack &g : qAsConst(r.givenBack))
            if (!g.reason.isEmpty())
                return givenBackLine(g);
        return QString();
    };
    const EntryFilter &mayGo = d.mayGo;
    // Most items are files: gone with one more call. A mounted one refuses
    // (EBUSY) and is looked at closely below.
    int fileErr = 0;
    if (!S_ISDIR(st.st_mode)) {
        if (guard && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) {
            // The look already taken; the birth time only for a file held.
            EntryLook self;
            self.mode = st.st_mode;
            self.dev = st.st_dev;
            self.ino = st.st_ino;
            self.uid = st.st_uid;
            self.ctime = st.st_ctim;
            self.atFd = parentFd;
            self.atName = name.constData();
            if (guard->holds(self, QByteArray(), QByteArray())) {
                const EntryLook born = lookAtEntry(parentFd, name.constData());
                if (born.err == 0)
                    guard->learnBorn(born);
                guard->settleItem(parentFd, name, &r.givenBack);
                r.error = heldReason();
                if (!r.error.isEmpty())
                    return r;
            }
        }
        if (::unlinkat(parentFd, name.constData(), 0) == 0) {
            r.gone = true;
            r.freedBytes = freedByRemoving(st);
            return r;
        }
        if (errno == ENOENT)
            return absentOrTwin();
        fileErr = errno;
    } else if (isProtectedFolder(st, d.protectedFolderIds())) {
        r.error = protectedReason();
        return r;
    }

    // Whatever is mounted belongs to its mount, and an item that holds a
    // mount anywhere inside stays whole: nothing of it is taken out. (The
    // walk looks at the folder itself again as it enters it.)
    const Node home = lookAtEntry(parentFd, "");
    const bool tree = S_ISDIR(st.st_mode) && d.mode == RemoveMode::Recursive;
    auto mountedHere = [&] {
        const Node self = lookAtEntry(parentFd, name.constData());
        return home.err == 0 && self.err == 0 && onOtherMount(self, home);
    };
    if (tree ? d.mounts.atOrBelow(parentFd, name) : mountedHere()) {
        r.error = mountReason();
        return r;
    }

    TreeOutcome out;
    if (!S_ISDIR(st.st_mode)) {
        out.err = fileErr;
    } else if (!tree) {
        if (::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0)
            r.freedBytes = freedByRemoving(st);
        else if (errno != ENOENT)
            out.err = errno;
    } else {
        out = home.err != 0 ? TreeOutcome{home.err} : removeTree(parentFd, name, home, mayGo, d.stop, guard);
        // The files held go back or stay; what may go now goes in a second walk.
        if (guard && guard->undecided() && !out.stopped && guard->settleItem(parentFd, name, &r.givenBack)) {
            const TreeOutcome rest = removeTree(parentFd, name, home, mayGo, d.stop, guard);
            out.removed += rest.removed;
            out.freed += rest.freed;
            out.err = rest.err;
            out.mount = rest.mount;
            out.stopped = rest.stopped;
        }
        r.freedBytes = out.freed;
    }

    // Gone means gone: look again rather than trust the walk.
    struct stat after;
    if (::fstatat(parentFd, name.constData(), &after, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
        r.gone = true;
        return r;
    }
    r.partly = out.removed > 0;
    r.error = out.stopped ? stoppedReason()
        : out.mount       ? mountReason()
        : !heldReason().isEmpty() ? heldReason()
                          : errorText(out.err != 0 ? out.err : EEXIST);
    return r;
}

} // namespace

qint64 freedByRemoving(const struct stat &st)
{
    return freedBy(st.st_mode, st.st_nlink, qint64(st.st_blocks) * 512);
}

RemoveReport Remover::remove(const QString &path)
{
    RemoveReport r;
    r.path = path;
    Located l = d->locate(path);
    r.error = l.error;
    if (!r.error.isEmpty())
        return r;
    if (l.absent) {
        r.gone = true;
        return r;
    }
    const Fd parentFd = std::move(l.parent);
    return removeIn(*d, parentFd.get(), l.name, l.itemName, r);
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
    Remover::State state;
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

RemoveReport removeAt(int parentFd, const QByteArray &name, dev_t dev, ino_t ino, RemoveMode mode,
                      const EntryFilter &mayGo, const std::function<bool()> &stop)
{
    RemoveReport r;
    r.path = QFile::decodeName(name);
    struct stat st;
    if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            r.gone = true;
        else
            r.error = errorText(errno);
        return r;
    }
    if (st.st_dev != dev || st.st_ino != ino) {
        r.existed = true;
        r.error = FileOpsText::tr("the item was replaced by another");
        return r;
    }
    Remover::State state;
    state.mode = mode;
    state.mayGo = mayGo;
    // The caller acts on an item it looked at itself, for its own ends.
    state.guardLinks = false;
    state.stop = stop;
    return removeIn(state, parentFd, name, r.path, r);
}

QString refuseRemovalReason(const QString &path)
{
    Remover::State state;
    const Located l = state.locate(path);
    if (!l.error.isEmpty() || l.absent)
        return l.error;
    struct stat st;
    if (::fstatat(l.parent.get(), l.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
        && isProtectedFolder(st, state.protectedFolderIds()))
        return protectedReason();
    return QString();
}

RemoveReport removePath(const QString &path, RemoveMode mode)
{
    return Remover(mode).remove(path);
}

QVector<RemoveReport> removePaths(const QStringList &paths, RemoveMode mode)
{
    Remover remover(mode);
    QVector<RemoveReport> v;
    v.reserve(paths.size());
    for (const QString &p : paths)
        v.append(remover.remove(p));
    return v;
}

namespace {
bool failWith(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// Writes `name` in the open folder through a temporary file and a rename.
bool writeAtomicallyAt(int dirFd, const QByteArray &name, const QByteArray &data, mode_t mode, QString *error,
                       bool replaceLink, uid_t owner = uid_t(-1))
{
    struct stat st;
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode)) {
            if (!replaceLink)
                return failWith(error, QStringLiteral("the file is a symbolic link"));
        } else if (!S_ISREG(st.st_mode))
            return failWith(error, QStringLiteral("not a regular file"));
    } else if (errno != ENOENT) {
        return failWith(error, errorText(errno));
    }

    // Shared between processes and users: never writable by everyone, no
    // set-id bits, and the exact mode whatever the umask.
    const mode_t finalMode = mode & 0775;
    QByteArray tmpName;
    Fd fd;
    for (int attempt = 0; attempt < 100 && !fd.valid(); ++attempt) {
        tmpName = '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd = Fd(::openat(dirFd, tmpName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.valid() && errno != EEXIST)
            return failWith(error, errorText(errno));
    }
    if (!fd.valid())
        return failWith(error, errorText(EEXIST));

    auto failAndClean = [&](int e) {
        fd.reset();
        ::unlinkat(dirFd, tmpName.constData(), 0);
        return failWith(error, errorText(e));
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
    if (owner != uid_t(-1) && owner != ::geteuid() && ::fchown(fd.get(), owner, gid_t(-1)) != 0)
        return failAndClean(errno);
    if (::fsync(fd.get()) != 0)
        return failAndClean(errno);
    if (::close(fd.release()) != 0) {
        const int e = errno;
        ::unlinkat(dirFd, tmpName.constData(), 0);
        return failWith(error, errorText(e));
    }
    // rename replaces a name, never what a link at that name points to.
    if (::renameat(dirFd, tmpName.constData(), dirFd, name.constData()) != 0) {
        const int e = errno;
        ::unlinkat(dirFd, tmpName.constData(), 0);
        return failWith(error, errorText(e));
    }
    ::fsync(dirFd);
    return true;
}

bool writeAtomically(const QString &path, const QByteArray &data, mode_t mode, QString *error, bool replaceLink)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
    const QString fileName = path.mid(slash + 1);
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return failWith(error, QStringLiteral("no file name in \"%1\"").arg(path));

    const QByteArray dirBytes = QFile::encodeName(dir);
    const QByteArray name = QFile::encodeName(fileName);
    struct stat st;
    if (::lstat(dirBytes.constData(), &st) != 0)
        return failWith(error, errorText(errno));
    if (S_ISLNK(st.st_mode))
        return failWith(error, QStringLiteral("the folder is a symbolic link"));
    // O_NOFOLLOW: the folder cannot become a link between lstat and open.
    Fd dirFd(::open(dirBytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dirFd.valid())
        return failWith(error, errno == ELOOP ? QStringLiteral("the folder is a symbolic link") : errorText(errno));
    return writeAtomicallyAt(dirFd.get(), name, data, mode, error, replaceLink);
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

bool writeFileAt(int folderFd, const QByteArray &name, const QByteArray &data, mode_t mode, QString *error,
                 uid_t owner)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains('\0'))
        return failWith(error, QStringLiteral("not a usable file name"));
    return writeAtomicallyAt(folderFd, name, data, mode, error, false, owner);
}

namespace {
bool userOrRoot(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}
void logForeignOwner(const QString &path, uid_t owner)
{
    qWarning("%s belongs to user %u, not to us or root: taken as absent", qUtf8Printable(visibleText(path)),
             unsigned(owner));
}

bool readNoFollow(const QString &path, qint64 maxBytes, QByteArray *data, QString *error, int *errorCode,
                  bool ownOnly)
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
    if (ownOnly && !userOrRoot(st.st_uid)) {
        logForeignOwner(path, st.st_uid);
        return fail(EPERM, QStringLiteral("the file belongs to another user"));
    }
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
} // namespace

bool readFileNoFollow(const QString &path, qint64 maxBytes, QByteArray *data, QString *error, int *errorCode)
{
    return readNoFollow(path, maxBytes, data, error, errorCode, false);
}

bool readOwnFileNoFollow(const QString &path, qint64 maxBytes, QByteArray *data, QString *error, int *errorCode)
{
    return readNoFollow(path, maxBytes, data, error, errorCode, true);
}

bool plantedByOther(const QString &path)
{
    struct stat st;
    const QByteArray bytes = QFile::encodeName(path);
    if (path.isEmpty() || ::lstat(bytes.constData(), &st) != 0 || userOrRoot(st.st_uid))
        return false;
    logForeignOwner(path, st.st_uid);
    return true;
}

namespace {

// One regular file, through the caller's buffer.
QString copyFileAt(int fromParent, const QByteArray &name, int toParent, mode_t mode, std::vector<char> &buffer)
{
    Fd in(::openat(fromParent, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!in.valid())
        return errorText(errno);
    Fd out(::openat(toParent, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!out.valid())
        return errorText(errno);
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errorText(errno);
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out.get(), buffer.data() + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return errorText(errno);
            done += w;
        }
    }
    if (::fchmod(out.get(), mode) != 0 || ::fsync(out.get()) != 0)
        return errorText(errno);
    return QString();
}

} // namespace

bool copyTreeNoLinks(const QString &from, const QString &to, QString *error)
{
    auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo src(from), dst(to);
    if (!src.isAbsolute() || !dst.isAbsolute() || src.fileName().isEmpty() || dst.fileName().isEmpty())
        return failed(QStringLiteral("copy needs two absolute paths"));
    Fd fromParent(::open(QFile::encodeName(src.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Fd toParent(::open(QFile::encodeName(dst.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fromParent.valid() || !toParent.valid())
        return failed(errorText(errno));
    const QByteArray fromName = QFile::encodeName(src.fileName());
    const QByteArray toName = QFile::encodeName(dst.fileName());
    struct stat st;
    if (::fstatat(fromParent.get(), fromName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
        return failed(from + QStringLiteral(": not a folder"));
    // Copy under the source's name into a fresh folder of the target's name.
    if (::mkdirat(toParent.get(), toName.constData(), 0700) != 0)
        return failed(to + QStringLiteral(": ") + errorText(errno));

    // The folders being copied, deepest last: a deep tree grows this list,
    // never the call stack, and every file shares one buffer.
    struct Level {
        Fd from, to;
        std::vector<QByteArray> names;
        size_t next = 0;
        mode_t mode = 0;
        QString shown;
    };
    std::vector<Level> levels;
    std::vector<char> buffer(65536);
    auto enter = [&](int fromAt, const QByteArray &fromChild, int toAt, const QByteArray &toChild, mode_t mode,
                     const QString &shown) -> QString {
        if (levels.size() >= kCopyDepthLimit)
            return shown + QStringLiteral(": folders nested more than %1 deep").arg(kCopyDepthLimit);
        Level level;
        level.to = Fd(::openat(toAt, toChild.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        level.from = Fd(::openat(fromAt, fromChild.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!level.to.valid() || !level.from.valid())
            return shown + QStringLiteral(": ") + errorText(errno);
        int err = 0;
        if (!readNames(level.from.get(), level.names, err))
            return shown + QStringLiteral(": ") + errorText(err);
        level.mode = (mode & 0755) | 0700;
        level.shown = shown;
        levels.push_back(std::move(level));
        return QString();
    };
    QString why = enter(fromParent.get(), fromName, toParent.get(), toName, st.st_mode, from);
    while (why.isEmpty() && !levels.empty()) {
        Level &top = levels.back();
        if (top.next == top.names.size()) {
            // A folder gets its own mode once everything is in it.
            if (::fchmod(top.to.get(), top.mode) != 0)
                why = top.shown + QStringLiteral(": ") + errorText(errno);
            levels.pop_back();
            continue;
        }
        const QByteArray name = top.names[top.next++];
        const QString shown = top.shown + QLatin1Char('/') + QFile::decodeName(name);
        struct stat item;
        if (::fstatat(top.from.get(), name.constData(), &item, AT_SYMLINK_NOFOLLOW) != 0) {
            why = shown + QStringLiteral(": ") + errorText(errno);
        } else if (S_ISREG(item.st_mode)) {
            const QString e = copyFileAt(top.from.get(), name, top.to.get(), (item.st_mode & 0755) | 0600, buffer);
            if (!e.isEmpty())
                why = shown + QStringLiteral(": ") + e;
        } else if (!S_ISDIR(item.st_mode)) {
            why = shown + QStringLiteral(": not a regular file or folder");
        } else if (::mkdirat(top.to.get(), name.constData(), 0700) != 0) {
            why = shown + QStringLiteral(": ") + errorText(errno);
        } else {
            // `top` is not used after this: the list may move.
            why = enter(top.from.get(), name, top.to.get(), name, item.st_mode, shown);
        }
    }
    return why.isEmpty() || failed(why);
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
