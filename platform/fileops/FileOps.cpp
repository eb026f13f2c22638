#include "platform/fileops/FileOps.h"

#include "platform/RunStop.h"
#include "platform/fdio/Reach.h"
#include "platform/fdio/ReachParts.h"
#include "platform/fileops/GiveBack.h"
#include "platform/FileOpsText.h"
#include "platform/FolderStack.h"
#include "platform/WholeLook.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

} // namespace

/// What a removal keeps from one item to the next: where it reaches items
/// (PathReach), and how it takes them.
struct Remover::State : PathReach {
    RemoveMode mode = RemoveMode::Recursive;
    EntryFilter mayGo; ///< what a recursive removal may take; null: everything
    MountsBelow mounts;
    std::function<bool()> stop;
    /// Whether a file a made link leads to goes back to the link's place
    /// first; the record is read at the first item.
    bool guardLinks = true;
    std::unique_ptr<MadeLinkGuard> guard;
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
    // Its stop ends the slow looks below it too (a settling of the record).
    const RunStopScope stopped(d->stop);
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
    // Both folders reached from the root without a link: one swapped for a
    // link since the caller chose it refuses the copy, never leads it into
    // another folder.
    Fd fromParent(openFolderNoLinks(QFile::encodeName(src.path())));
    if (!fromParent.valid())
        return failed(src.path() + QStringLiteral(": ") + errorText(errno));
    Fd toParent(openFolderNoLinks(QFile::encodeName(dst.path())));
    if (!toParent.valid())
        return failed(dst.path() + QStringLiteral(": ") + errorText(errno));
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

} // namespace vex
