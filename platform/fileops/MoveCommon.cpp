// What the parts of the archive move and the link step share: the step hook,
// temporary names, and entries of open folders read never through a link.
#include "platform/fileops/MoveParts.h"

#include "platform/FdGuard.h"
#include "platform/fdio/FileIo.h"
#include "platform/fileops/FileOps.h"
#include "platform/FileOpsText.h"
#include "platform/WholeLook.h"

#include <QFile>
#include <QVector>

#include <atomic>
#include <utility>
#include <climits>
#include <dirent.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {
namespace moveparts {

namespace {

// Helpers for working on an open folder's descriptor plus a name in it, so that a path renamed or
// swapped meanwhile cannot lead them elsewhere. The walk over an item reopens each folder from the
// item's parent through openBelow, lists it with readFolderNames and looks at entries by name; the
// count and the simpler visitor are thin layers over it. Names for new archives are picked by what
// is free, while items put back earlier are found again by device and inode. The hook pointer is
// the only state kept between calls.
std::atomic<MoveStepHook> g_stepHook{nullptr};

} // namespace

void reached(const char *step)
{
    // Loaded once into a local, so a hook cleared by another thread between the test and the call
    // cannot become a null call.
    if (MoveStepHook hook = g_stepHook.load())
        hook(step);
}

QByteArray enc(const QString &p) { return encodedPath(p); }

bool halted(const Halt *halt) { return halt && *halt && (*halt)(); }

QString moveStoppedReason()
{
    return FileOpsText::tr("it was stopped before the move was finished");
}

bool readFolderNames(int dirFd, std::vector<QByteArray> &names)
{
    // `dirFd` may be a path-only descriptor: read through a fresh one.
    const int readable = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0)
        return false;
    // From here the stream owns the descriptor and closedir closes it; only when fdopendir fails
    // must it be closed by hand.
    DIR *d = ::fdopendir(readable);
    if (!d) {
        ::close(readable);
        return false;
    }
    while (struct dirent *e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    }
    ::closedir(d);
    return true;
}

void removeRecordedLink(int dirFd, const QByteArray &name, uid_t owner, const QVector<QByteArray> &targets)
{
    struct stat st;
    if (name.isEmpty() || ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode)
        || st.st_uid != owner)
        return;
    // Without targets, being a link of the owner's is enough; with targets, at least one must
    // match what the link holds.
    bool named = targets.isEmpty();
    for (const QByteArray &t : targets)
        named = named || linkHolds(dirFd, name, t);
    if (named)
        ::unlinkat(dirFd, name.constData(), 0);
}

QByteArray freeNameIn(int dirFd, const QByteArray &name, int from, const char *suffix, bool *tooLong)
{
    if (tooLong)
        *tooLong = false;
    const int extra = suffix ? int(std::strlen(suffix)) : 0;
    for (int k = from; k < kNumbersTried; ++k) {
        const QByteArray cand = k == 0 ? name : name + QByteArray::number(k);
        // With NAME_MAX 255 and the suffix ".zip", a name of 251 bytes just fits, but with "1"
        // added it needs 256. Later numbers are never shorter, so the search ends here.
        if (cand.size() + extra > NAME_MAX) {
            if (tooLong)
                *tooLong = true;
            return QByteArray();
        }
        if (!existsAt(dirFd, cand) && (!suffix || !existsAt(dirFd, cand + suffix)))
            return cand;
    }
    return QByteArray();
}


QByteArray nameBesideHolding(int dirFd, const QByteArray &name, dev_t dev, ino_t ino)
{
    std::vector<QByteArray> names;
    if (!readFolderNames(dirFd, names))
        return QByteArray();
    for (const QByteArray &n : names) {
        // The item's own name is passed over: only an item standing under another name is looked
        // for, and identity is checked before the numbered forms are tried.
        if (n == name || !isSame(dirFd, n, dev, ino))
            continue;
        // An earlier version put the number after the whole name; its
        // records still name items put back that way.
        for (int k = 1; k < kNumbersTried; ++k)
            if (nameBesideTaken(name, k) == n || n == name + QByteArray::number(k))
                return n;
    }
    return QByteArray();
}


bool isSame(int dirFd, const QByteArray &name, dev_t dev, ino_t ino)
{
    struct stat st;
    return ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == dev && st.st_ino == ino;
}

// O_NOFOLLOW guards only the last part of a path, so the parts are opened one by one: for "a/b/c",
// "a" from `baseFd`, "b" from "a", then "c" with the caller's flags.
int openBelow(int baseFd, const QByteArray &rel, int flags)
{
    const QList<QByteArray> parts = rel.split('/');
    int cur = baseFd;
    FdGuard held;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const int next = ::openat(cur, parts[i].constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0)
            return -1;
        if (held.fd >= 0)
            ::close(held.fd);
        // `held` only ever owns folders opened here, so `baseFd` stays open for the caller.
        held.fd = cur = next;
    }
    return ::openat(cur, parts.last().constData(), flags | O_NOFOLLOW | O_CLOEXEC);
}

QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b" gives "/a"; "/a" (slash at 0) and a name without a slash (-1) both give "/".
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

bool isLinkStat(const struct stat &st) { return S_ISLNK(st.st_mode); }

bool forEachEntryAt(int parentFd, const QByteArray &name,
                    const std::function<bool(const EntryLook &, const QByteArray &inside)> &visit)
{
    const EntryLook st = lookAtEntry(parentFd, name.constData());
    // An item that cannot be looked at counts as a finished walk: true, with no visit made.
    if (st.err != 0)
        return true;
    if (!visit(st, QByteArray()))
        return false;
    if (!S_ISDIR(st.mode))
        return true;
    // Paths still to be read are kept instead of open descriptors, so a deep or wide tree does not
    // use them up. A folder is shown before its contents.
    std::vector<QByteArray> folders{QByteArray()};
    while (!folders.empty()) {
        const QByteArray inside = folders.back();
        folders.pop_back();
        FdGuard dir(openBelow(parentFd, inside.isEmpty() ? name : name + '/' + inside,
                              O_RDONLY | O_DIRECTORY | O_NONBLOCK));
        std::vector<QByteArray> names;
        if (dir.fd < 0 || !readFolderNames(dir.fd, names))
            continue;
        for (const QByteArray &n : names) {
            const EntryLook es = lookAtEntry(dir.fd, n.constData());
            // An entry gone since the names were read is passed by and does not end the walk.
            if (es.err != 0)
                continue;
            const QByteArray at = inside.isEmpty() ? n : inside + '/' + n;
            if (!visit(es, at))
                return false;
            if (S_ISDIR(es.mode))
                folders.push_back(at);
        }
    }
    return true;
}

bool forEachEntry(int parentFd, const QByteArray &name, const std::function<bool(const EntryLook &)> &visit)
{
    return forEachEntryAt(parentFd, name, [&visit](const EntryLook &e, const QByteArray &) { return visit(e); });
}

qint64 countEntries(int parentFd, const QByteArray &name)
{
    // A folder holding two files gives 3, a missing item 0; a file with two names inside counts
    // twice.
    qint64 count = 0;
    forEachEntry(parentFd, name, [&count](const EntryLook &) {
        ++count;
        return true;
    });
    return count;
}

} // namespace moveparts

using namespace moveparts;



void setMoveStepHook(MoveStepHook hook)
{
    g_stepHook.store(hook);
}

} // namespace vex
