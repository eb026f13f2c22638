// The link step: a duplicate replaced by a link to the kept file, and the
// link put beside an archived item.
//
// The step's safety rests on these premises, each kept by the kernel and
// enforced in one place:
// - No program writes the copy or the kept file from before the compare to
//   the swap: read leases on both (ReadLease), taken only on volumes whose
//   every write comes through this kernel's own open (writersUnseenReason).
// - Only the very file compared is replaced, whole or not at all: one
//   exchange of two names in its folder, opened from the root without
//   passing a link (placeLinkAt).
// - The record knows the step before it acts: its entry, naming the step's
//   temporary name, is flushed first (beginLinkStep); the bytes compared
//   (their digest) and the link made, by its identity, are on record before
//   the link takes the copy's place (linkStepMade, through LinkSwap::made).
// - A step is alive exactly while its lock is held, until its end is on
//   record: one the kernel keeps on a file only its user can open, asked of
//   that very file (StepLock, endLinkStep).
// - What a step cut short left is judged against the bytes it compared,
//   under leases, reading no more than it compared (settleStepLeft).
// - A store of layers is told by what it holds (isContainerStorage).
// - A user's record is written and tended with her rights alone (UserRights).
#include "platform/fileops/MoveParts.h"

#include "platform/ContainerStores.h"
#include "platform/Environment.h"
#include "platform/FdGuard.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/WriterVisibility.h"
#include "platform/fdio/Digest.h"
#include "platform/fdio/Leases.h"
#include "platform/FileOpsText.h"
#include "platform/UserRights.h"

#include <QFile>

#include <climits>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {
namespace moveparts {

namespace {

/// The same size, bytes written at the same time and (unless `renamed`, as
/// a rename changes it) status changed at the same time: nothing was
/// written in between that the stamps can show.
bool sameState(const struct stat &a, const struct stat &b, bool renamed = false)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
        && (renamed || (a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec));
}

QString keptGoneReason() { return FileOpsText::tr("the kept copy is gone"); }

/// The volume has no swap of two names in one step.
bool noSwapHere(int err) { return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP; }

} // namespace

bool placeLinkAt(int dirFd, const QByteArray &name, const QByteArray &target,
                 const std::function<bool(const struct stat &)> &acceptOld, QString *error,
                 const LinkSwap &swap)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (name.size() > NAME_MAX)
        return fail(errorReason(ENAMETOOLONG));
    QByteArray tmp;
    for (int i = 0; i < 100 && tmp.isEmpty(); ++i) {
        const QByteArray cand = swap.tmpName.isEmpty() ? temporaryName(kLinkPrefix) : swap.tmpName;
        if (::symlinkat(target.constData(), dirFd, cand.constData()) == 0)
            tmp = cand;
        else if (errno != EEXIST || !swap.tmpName.isEmpty())
            return fail(errorReason(errno));
    }
    if (tmp.isEmpty())
        return fail(errorReason(EEXIST));
    // Ours is known by itself: whatever else comes to stand at either name
    // is a program's, and stays in sight.
    struct stat made;
    if (::fstatat(dirFd, tmp.constData(), &made, AT_SYMLINK_NOFOLLOW) != 0) {
        const int err = errno;
        ::unlinkat(dirFd, tmp.constData(), 0);
        return fail(errorReason(err));
    }
    const auto settled = [&] {
        if (swap.settled)
            swap.settled();
    };
    auto failAndClean = [&](const QString &why) {
        settled();
        ::unlinkat(dirFd, tmp.constData(), 0);
        return fail(why);
    };
    const QString unknown = swap.made ? swap.made(made) : QString();
    if (!unknown.isEmpty())
        return failAndClean(unknown);
    reached("link-made");

    struct stat old;
    if (::fstatat(dirFd, name.constData(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return failAndClean(errorReason(errno));
        // The item left its name: it stays wherever it went, and a program
        // saving anew under that name writes a file of its own, never
        // through a link into another.
        if (swap.itemOnly)
            return failAndClean(FileOpsText::tr("it was moved or removed during the clean-up"));
        // Nothing there: take the name unless something took it meanwhile.
        if (::renameat2(dirFd, tmp.constData(), dirFd, name.constData(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EINVAL && errno != ENOSYS)
            return failAndClean(errorReason(errno));
        // No such rename here: a second name never replaces either.
        if (::linkat(dirFd, tmp.constData(), dirFd, name.constData(), 0) != 0)
            return failAndClean(errorReason(errno));
        ::unlinkat(dirFd, tmp.constData(), 0);
        return true;
    }
    if (!acceptOld(old))
        return failAndClean(FileOpsText::tr("something else stands where the link goes"));
    const QString stay = swap.beforeSwap ? swap.beforeSwap() : QString();
    if (!stay.isEmpty())
        return failAndClean(stay);
    reached("link-checked");
    // Swap, then make sure what came out is what was looked at.
    if (::renameat2(dirFd, tmp.constData(), dirFd, name.constData(), RENAME_EXCHANGE) != 0) {
        const int err = errno;
        if (!noSwapHere(err))
            return failAndClean(errorReason(err));
        // A rename over the item could not be taken back: only an old link
        // is replaced so, what would come out looked at just before.
        if (swap.itemOnly)
            return failAndClean(FileOpsText::tr("its volume cannot swap it for a link in one step"));
        const QString changed = swap.keepOut ? swap.keepOut() : QString();
        if (!changed.isEmpty())
            return failAndClean(changed);
        if (::renameat(dirFd, tmp.constData(), dirFd, name.constData()) != 0)
            return failAndClean(errorReason(errno));
        return true;
    }
    if (swap.swapped)
        swap.swapped();
    reached("link-swapped");
    // Ours: the very link made, holding what it was made to (its number
    // alone may be given again at once to what a program makes there).
    const auto ours = [&](const QByteArray &at) {
        char buf[PATH_MAX];
        const ssize_t n = isSame(dirFd, at, made.st_dev, made.st_ino)
            ? ::readlinkat(dirFd, at.constData(), buf, sizeof buf)
            : -1;
        return n >= 0 && QByteArray(buf, int(n)) == target;
    };
    // What came out goes back whole to its name, in one step, while our link
    // holds the name; a temporary name is no place for anything, as a later
    // run takes what it finds there. What a program put at the name
    // meanwhile keeps it, and what came out goes beside it, in sight.
    auto undo = [&](const QString &why) {
        if (ours(name) && ::renameat2(dirFd, tmp.constData(), dirFd, name.constData(), RENAME_EXCHANGE) == 0) {
            settled();
            if (ours(tmp)) {
                ::unlinkat(dirFd, tmp.constData(), 0);
                return fail(why);
            }
            // Put there in the instant between the look and the swap: back
            // in sight beside the name, which holds what came out.
            putBack(dirFd, tmp, name);
            return fail(why);
        }
        settled();
        const QByteArray at = putBack(dirFd, tmp, name);
        return fail(withPlace(why, at == name ? QByteArray() : at));
    };
    struct stat out;
    if (::fstatat(dirFd, tmp.constData(), &out, AT_SYMLINK_NOFOLLOW) != 0 || out.st_dev != old.st_dev
        || out.st_ino != old.st_ino)
        return undo(FileOpsText::tr("the item was replaced meanwhile"));
    const QString changed = swap.keepOut ? swap.keepOut() : QString();
    if (!changed.isEmpty())
        return undo(changed);
    settled();
    ::unlinkat(dirFd, tmp.constData(), 0);
    return true;
}

} // namespace moveparts

using namespace moveparts;

namespace {

/// Why a folder on the way to a kept file would let someone other than
/// `owner` rename or remove what is in it; empty when it would not.
QString folderRefusal(const struct stat &st, uid_t owner)
{
    switch (folderFitFor(st, owner)) {
    case FolderFit::NotAFolder:
        return FileOpsText::tr("a folder above the kept copy is not a folder");
    case FolderFit::AnotherUsers:
        return FileOpsText::tr("a folder above the kept copy belongs to another user");
    case FolderFit::OthersMayWrite:
        return FileOpsText::tr("others may rename or remove the kept copy");
    case FolderFit::Fit:
        break;
    }
    return QString();
}

/// keptFileRefusal; the kept file's status goes to `out`. With `known`,
/// the walk starts at the deepest folder it holds that is still the same.
/// `leadsTo`, when given, gets the status of whatever the path leads to,
/// fit or not; zero when it leads nowhere.
QString keptRefusal(const QString &kept, uid_t owner, struct stat *out, KeptFolders *known = nullptr,
                    struct stat *leadsTo = nullptr)
{
    if (leadsTo)
        *leadsTo = {};
    const QByteArray path = enc(kept);
    if (!path.startsWith('/') || path.contains('\0'))
        return FileOpsText::tr("the kept copy has no absolute path");
    const QList<QByteArray> parts = path.mid(1).split('/');
    // The folder at level i is the path up to the end of its i-th name.
    std::vector<int> ends{1};
    for (int i = 0; i + 1 < parts.size(); ++i)
        ends.push_back(ends.back() + (i ? 1 : 0) + parts.at(i).size());
    int level = 0;
    FdGuard at;
    if (known) {
        for (int i = int(ends.size()) - 1; i > 0 && at.fd < 0; --i) {
            const KeptFolders::Fit *fit = known->find(path.left(ends[size_t(i)]), owner);
            if (!fit)
                continue;
            FdGuard there(::open(path.left(ends[size_t(i)]).constData(),
                                 O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            struct stat st;
            if (there.fd >= 0 && ::fstat(there.fd, &st) == 0 && st.st_dev == fit->dev && st.st_ino == fit->ino) {
                std::swap(at.fd, there.fd);
                level = i;
            }
            break;
        }
    }
    if (at.fd < 0)
        at.fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (int i = level; at.fd >= 0; ++i) {
        struct stat st;
        if (::fstat(at.fd, &st) != 0)
            return errorReason(errno);
        const QString why = folderRefusal(st, owner);
        if (!why.isEmpty())
            return why;
        if (known && i > 0)
            known->add(path.left(ends[size_t(i)]), owner, st);
        const QByteArray &name = parts.at(i);
        if (name.isEmpty() || name == "." || name == "..")
            return FileOpsText::tr("the kept copy has no clean path");
        if (i + 1 == parts.size()) {
            // Its status is enough: the link step opens the file itself.
            if (::fstatat(at.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                return errno == ENOENT ? keptGoneReason() : errorReason(errno);
            if (leadsTo)
                *leadsTo = st;
            if (!S_ISREG(st.st_mode))
                return FileOpsText::tr("the kept copy is not a regular file");
            if (st.st_uid != owner)
                return FileOpsText::tr("the kept copy belongs to another user");
            if (st.st_mode & (S_IWGRP | S_IWOTH))
                return FileOpsText::tr("others may change the kept copy");
            if (out)
                *out = st;
            return QString();
        }
        FdGuard next(::openat(at.fd, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.fd < 0)
            return errno == ELOOP || errno == ENOTDIR ? FileOpsText::tr("a folder above the kept copy is a symbolic link")
                : errno == ENOENT                    ? keptGoneReason()
                                                     : errorReason(errno);
        std::swap(at.fd, next.fd);
    }
    return errorReason(errno);
}

} // namespace

QString keptFileRefusal(const QString &kept, uid_t copyOwner)
{
    return keptRefusal(kept, copyOwner, nullptr);
}

const KeptFolders::Fit *KeptFolders::find(const QByteArray &folder, uid_t owner) const
{
    const auto it = m_fit.constFind(qMakePair(folder, owner));
    return it == m_fit.constEnd() ? nullptr : &it.value();
}

void KeptFolders::add(const QByteArray &folder, uid_t owner, const struct stat &st)
{
    m_fit.insert(qMakePair(folder, owner), Fit{st.st_dev, st.st_ino});
}

QString keptFileRefusal(const QString &kept, uid_t copyOwner, KeptFolders &known)
{
    return keptRefusal(kept, copyOwner, nullptr, &known);
}

LinkReport replaceDuplicateByLink(const QString &copy, const QString &kept, const BeforeLink &beforeLink,
                                  const BeforeLink &linkMade)
{
    LinkReport r;
    // A container writes its layers where no lease of ours sees it, and
    // reads no link that leads out of them. Told by the folders above each
    // file as they are now, before anything of a store is opened.
    const bool copyInStore = isContainerStorage(copy);
    if (copyInStore || isContainerStorage(kept)) {
        r.error = copyInStore ? FileOpsText::tr("it lies in a container's storage")
                              : FileOpsText::tr("the kept copy lies in a container's storage");
        return r;
    }
    const QString why = refuseRemovalReason(copy);
    if (!why.isEmpty() || kept.isEmpty()) {
        r.error = why.isEmpty() ? FileOpsText::tr("there is no kept copy") : why;
        return r;
    }
    // Linked, the record would no longer take a link or a removal.
    if (isProgramState(copy) || isProgramState(kept)) {
        r.error = isProgramState(copy) ? FileOpsText::tr("it is the program's own record")
                                       : FileOpsText::tr("the kept copy is the program's own record");
        return r;
    }
    // Both are reached from the root without passing a link, and everything
    // after acts through the copy's folder as opened here.
    const OpenParent copyIn = openParentOf(copy);
    if (!copyIn.error.isEmpty() || copyIn.absent) {
        r.error = copyIn.absent ? errorReason(ENOENT) : copyIn.error;
        return r;
    }
    const OpenParent keptIn = openParentOf(kept);
    struct stat sk, sc;
    errno = 0;
    FdGuard keptFd(keptIn.error.isEmpty() && !keptIn.absent ? openRegularAt(keptIn.fd, keptIn.name, &sk) : -1);
    if (keptFd.fd < 0) {
        r.error = keptIn.absent || errno == ENOENT ? keptGoneReason()
            : heldByAnother(errno)                 ? ReadLease::inUse(true)
                                                   : FileOpsText::tr("the kept copy is not a regular file");
        return r;
    }
    if (::fstatat(copyIn.fd, copyIn.name.constData(), &sc, AT_SYMLINK_NOFOLLOW) != 0) {
        r.error = errorReason(errno);
        return r;
    }
    if (S_ISLNK(sc.st_mode)) {
        // Replaced by an earlier job of the same clean-up.
        char buf[4096];
        const ssize_t n = ::readlinkat(copyIn.fd, copyIn.name.constData(), buf, sizeof buf);
        r.replaced = n >= 0 && QFile::decodeName(QByteArray(buf, int(n))) == kept;
        r.keptDev = sk.st_dev;
        r.keptIno = sk.st_ino;
        if (!r.replaced) {
            r.error = FileOpsText::tr("it is a link to another file");
        } else if (beforeLink) {
            // Already in place, so it stays whatever the answer; it is
            // told of all the same, as the link may be missing from a record.
            QString ignored;
            LinkAbout known;
            known.keptDev = sk.st_dev;
            known.keptIno = sk.st_ino;
            known.linkDev = sc.st_dev;
            known.linkIno = sc.st_ino;
            beforeLink(known, &ignored);
        }
        return r;
    }
    errno = 0;
    FdGuard copyFd(S_ISREG(sc.st_mode) ? openRegularAt(copyIn.fd, copyIn.name, &sc) : -1);
    if (copyFd.fd < 0) {
        r.error = heldByAnother(errno) ? ReadLease::inUse(false) : FileOpsText::tr("it is not a regular file");
        return r;
    }
    if (sc.st_dev == sk.st_dev && sc.st_ino == sk.st_ino) {
        r.error = FileOpsText::tr("the copy is the kept file itself");
        return r;
    }
    // A link hands the copy's owner to whoever can change, rename or remove
    // the kept file: only a file as much the owner's own as the copy was.
    struct stat chained;
    const QString unsafe = keptRefusal(kept, sc.st_uid, &chained);
    if (!unsafe.isEmpty() || chained.st_dev != sk.st_dev || chained.st_ino != sk.st_ino) {
        r.error = unsafe.isEmpty() ? FileOpsText::tr("the kept copy was replaced meanwhile") : unsafe;
        return r;
    }
    // A lease tells of a writer only where each write comes through this
    // kernel's own open of the file.
    r.error = writersUnseenReason(copyFd.fd, copyIn.fd, keptFd.fd, keptIn.fd);
    if (!r.error.isEmpty())
        return r;
    // On record before the leases (a program that opens either file while
    // they are held waits for the step, and the record may wait for its lock
    // and the disk), and before anything stands at the temporary name: what
    // a step cut short leaves there is found by the record, never by the
    // name's form.
    LinkAbout about;
    about.keptDev = sk.st_dev;
    about.keptIno = sk.st_ino;
    about.copyDev = sc.st_dev;
    about.copyIno = sc.st_ino;
    if (beforeLink) {
        about.left = temporaryName(kLinkPrefix);
        if (!beforeLink(about, &r.error))
            return r;
    }
    // No program writes either file from here to the swap (the copy, to
    // the end of the step), nor holds one open to write later: a copy it
    // writes is never replaced, nor linked to bytes the kept file holds only
    // for a moment. Taken with the
    // owner's rights, which a lease asks for.
    ReadLease copyLease, keptLease;
    {
        const UserRights as(sc.st_uid);
        r.error = !as.ok() ? as.why() : copyLease.take(copyFd.fd, false);
        if (r.error.isEmpty())
            r.error = keptLease.take(keptFd.fd, true);
        if (!r.error.isEmpty())
            return r;
    }
    // A program that opens either file for writing meanwhile waits for the
    // step: the compare ends as soon as one does.
    const auto leaseLost = [&]() -> QString {
        if (!copyLease.held())
            return ReadLease::inUse(false);
        if (!keptLease.held())
            return ReadLease::inUse(true);
        return QString();
    };
    // What the settling of a step cut short judges the copy by, whichever
    // file is written after: the bytes compared.
    Digester digest(about.seed);
    if (!sameContentFd(copyFd.fd, keptFd.fd, [&] { return leaseLost().isEmpty(); }, &digest)) {
        r.error = leaseLost();
        if (r.error.isEmpty())
            r.error = FileOpsText::tr("the files differ");
        return r;
    }
    about.size = sc.st_size;
    about.digest = digest.value();
    reached("copies-compared");
    // A program writing into either file while it was read: what was
    // compared is not what stands. The copy keeps its write, and no copy is
    // linked to bytes the kept file held only for a moment. Each looked at
    // through its descriptor, as it was when opened; the stamps tell of a
    // write just before the leases were had, the leases of any since, even
    // one that puts the times back or goes through a mapping.
    const int copyState = copyFd.fd, keptState = keptFd.fd;
    const struct stat copyBefore = sc, keptBefore = sk;
    const auto changedSince = [=, &leaseLost](bool copyRenamed) -> QString {
        const QString lost = leaseLost();
        if (!lost.isEmpty())
            return lost;
        struct stat now;
        if (::fstat(copyState, &now) != 0 || !sameState(now, copyBefore, copyRenamed))
            return FileOpsText::tr("it changed during the clean-up");
        if (::fstat(keptState, &now) != 0 || !sameState(now, keptBefore))
            return FileOpsText::tr("the kept copy changed during the clean-up");
        return QString();
    };
    r.error = changedSince(false);
    if (!r.error.isEmpty())
        return r;
    // Only the very file that was compared is replaced, and only as it was
    // compared (the swap, a rename, changes its status time alone). The
    // link reads the very file compared: its path, walked anew once the
    // copy is swapped out, still leads there.
    const dev_t dev = sc.st_dev;
    const ino_t ino = sc.st_ino;
    const uid_t owner = sc.st_uid;
    LinkSwap swap;
    swap.itemOnly = true;
    swap.tmpName = about.left;
    // On record before the link can take the copy's place: the bytes
    // compared and the link itself, known wherever the user moves it.
    swap.made = [&](const struct stat &link) -> QString {
        about.linkDev = link.st_dev;
        about.linkIno = link.st_ino;
        QString why;
        return !linkMade || linkMade(about, &why) ? QString() : why;
    };
    // Last before the swap: neither file was opened to write since it was
    // compared, nor is being opened so now.
    swap.beforeSwap = [&]() -> QString {
        QString why = changedSince(false);
        if (why.isEmpty() && !copyLease.reasked(owner))
            why = ReadLease::inUse(false);
        if (why.isEmpty() && !keptLease.reasked(owner))
            why = ReadLease::inUse(true);
        return why;
    };
    // The copy's name leads to the kept file from now on: a program that
    // opens it to write writes what the link reads, as any later one does,
    // and goes on at once.
    swap.swapped = [&] { keptLease.letGo(owner); };
    // A program waiting to open the copy goes on as soon as its name holds
    // what it keeps, not once the disk has what came out cleaned away.
    swap.settled = [&] {
        copyLease.letGo(owner);
        keptLease.letGo(owner);
    };
    // Only the copy itself brings it back: opened to write, or changed.
    swap.keepOut = [&]() -> QString {
        struct stat now, there;
        if (!copyLease.held())
            return ReadLease::inUse(false);
        if (::fstat(copyState, &now) != 0 || !sameState(now, copyBefore, true))
            return FileOpsText::tr("it changed during the clean-up");
        const QString unsafe = keptRefusal(kept, owner, &now, nullptr, &there);
        if (there.st_ino == 0 || there.st_dev != keptBefore.st_dev || there.st_ino != keptBefore.st_ino
            || !S_ISREG(there.st_mode))
            return FileOpsText::tr("the kept copy moved during the clean-up");
        if (!unsafe.isEmpty())
            return unsafe;
        // Last before the copy goes: no program is opening it to write, as
        // a write into it once gone would be read under no name.
        return copyLease.reasked(owner) ? QString() : ReadLease::inUse(false);
    };
    QString error;
    if (!placeLinkAt(copyIn.fd, copyIn.name, enc(kept),
                     [dev, ino](const struct stat &old) {
                         return S_ISREG(old.st_mode) && old.st_dev == dev && old.st_ino == ino;
                     },
                     &error, swap)) {
        r.error = error;
        return r;
    }
    r.replaced = true;
    r.keptDev = sk.st_dev;
    r.keptIno = sk.st_ino;
    struct stat link;
    const qint64 linkBytes = ::fstatat(copyIn.fd, copyIn.name.constData(), &link, AT_SYMLINK_NOFOLLOW) == 0
        ? qint64(link.st_blocks) * 512
        : 0;
    r.freedBytes = freedByRemoving(sc) - linkBytes;
    return r;
}

bool placeLink(const QString &target, const QString &linkPath, QString *error)
{
    const OpenParent in = openParentOf(linkPath);
    if (!in.error.isEmpty() || in.absent) {
        if (error)
            *error = in.absent ? errorReason(ENOENT) : in.error;
        return false;
    }
    // No record names its temporary name: a process cut short before the
    // rename leaves it there, hidden and never offered, as nothing is
    // removed for its name's form.
    struct stat st;
    if (::fstatat(in.fd, in.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(st.st_mode)) {
        if (error)
            *error = FileOpsText::tr("%1 stands where its link goes").arg(linkPath);
        return false;
    }
    return placeLinkAt(in.fd, in.name, enc(target), isLinkStat, error);
}

} // namespace vex
