// The archive move itself, and the take-back of one that cannot end.
#include "platform/fileops/MoveParts.h"

#include "platform/FdGuard.h"
#include "platform/fileops/FileOps.h"
#include "platform/FileOpsText.h"

#include <QFile>

#include <climits>
#include <cstdio>
#include <linux/fs.h>
#include <utility>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {
namespace moveparts {


bool takeBack(int itemFd, const QByteArray &itemName, int targetFd, const MoveRecord &m, bool *archiveKept,
              bool partWent, QByteArray *putAt)
{
    *archiveKept = false;
    QByteArray at = itemName;
    if (isSame(itemFd, m.aside, m.dev, m.ino)) {
        at = putBack(itemFd, m.aside, itemName);
        if (at.isEmpty())
            return false;
        if (at != itemName)
            reached("put-beside");
    }
    if (putAt)
        *putAt = at == itemName ? QByteArray() : at;
    if (!m.link.isEmpty() && linkHolds(itemFd, m.link, m.linkTarget))
        ::unlinkat(itemFd, m.link.constData(), 0);
    if (targetFd >= 0 && m.made) {
        const bool whole = !partWent && isSame(itemFd, at, m.dev, m.ino) && countEntries(itemFd, at) >= m.entries;
        if (whole) {
            for (const QByteArray &n : {m.archive, m.tmpZip})
                if (isSame(targetFd, n, m.madeDev, m.madeIno))
                    ::unlinkat(targetFd, n.constData(), 0);
        } else {
            *archiveKept = isSame(targetFd, m.archive, m.madeDev, m.madeIno);
        }
    }
    return true;
}

QString withPlace(const QString &why, const QByteArray &putAt)
{
    return putAt.isEmpty()
        ? why
        : FileOpsText::tr("%1; its name was taken meanwhile, so it is now named %2 in the same folder")
              .arg(why, QFile::decodeName(putAt));
}

} // namespace moveparts

using namespace moveparts;

ArchiveReport moveIntoArchive(const QString &path, const TargetFolder &targetFolder, bool leaveLink,
                              const QString &journalFolder, const Halt &stop)
{
    const QString &targetDir = targetFolder.path;
    ArchiveReport r;
    r.error = refuseRemovalReason(path);
    if (!r.error.isEmpty())
        return r;
    // The item's folder is opened once; the look, the archive's reading, the
    // link and the removal all act through it.
    const OpenParent item = openParentOf(path);
    if (!item.error.isEmpty()) {
        r.error = item.error;
        return r;
    }
    // A folder above that is missing may only be away for a moment (another
    // process renaming it): the item is not called gone then, only left alone.
    // An item missing from its own folder is gone (moved by a run that was cut
    // short, for one).
    if (item.absent) {
        r.error = FileOpsText::tr("a folder above the item is missing");
        return r;
    }
    const QByteArray linkName = item.name + ".zip";
    if (leaveLink && linkName.size() > NAME_MAX) {
        r.error = FileOpsText::tr("the name is too long for a link to its archive");
        return r;
    }
    struct stat st;
    if (::fstatat(item.fd, item.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        r.originalGone = r.goneBefore = errno == ENOENT;
        r.error = r.originalGone ? QString() : errorReason(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        r.error = FileOpsText::tr("it is not a file or folder");
        return r;
    }
    if (leaveLink) {
        struct stat there;
        if (::fstatat(item.fd, linkName.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(there.st_mode)) {
            r.error = FileOpsText::tr("%1 stands where its link goes").arg(QFile::decodeName(linkName));
            return r;
        }
    }
    // A file a made link may lead to holds the only bytes of the copy the
    // link replaced: it stays where the link reads it, as every removal
    // keeps it, and nothing is made for it.
    r.error = madeLinkHold(path, item.fd, item.name);
    if (!r.error.isEmpty())
        return r;
    FdGuard target(openTargetFolder(targetFolder, &r.error));
    if (target.fd < 0)
        return r;
    // Nothing is made for an item that could not go whole.
    const ItemLook whole = lookAtItem(item.fd, item.name, st, stop);
    if (!whole.refusal.isEmpty()) {
        r.error = whole.refusal;
        return r;
    }
    reached("item-looked");
    // The first name free both as an item and as an archive.
    bool tooLong = false;
    const QByteArray stored = freeNameIn(target.fd, item.name, 0, ".zip", &tooLong);
    if (stored.isEmpty()) {
        r.error = tooLong ? FileOpsText::tr("the name is too long for its archive")
                          : FileOpsText::tr("the target folder has no free name for it");
        return r;
    }
    const QByteArray archiveName = stored + ".zip";
    const QString archive = targetDir + QLatin1Char('/') + QFile::decodeName(archiveName);

    // Every name the move may leave is chosen and recorded before the first is made.
    MoveRecord rec;
    rec.item = enc(path);
    rec.dev = st.st_dev;
    rec.ino = st.st_ino;
    rec.entries = whole.entries;
    rec.target = enc(targetDir);
    rec.archive = archiveName;
    const auto freeTemporary = [](int fd, const char *prefix) {
        for (int i = 0; i < 100; ++i) {
            const QByteArray cand = temporaryName(prefix);
            if (!existsAt(fd, cand))
                return cand;
        }
        return QByteArray();
    };
    rec.tmpZip = freeTemporary(target.fd, kZipPrefix);
    rec.aside = freeTemporary(item.fd, kGonePrefix);
    if (leaveLink)
        rec.linkTmp = freeTemporary(item.fd, kLinkPrefix);
    if (rec.tmpZip.isEmpty() || rec.aside.isEmpty() || (leaveLink && rec.linkTmp.isEmpty())) {
        r.error = errorReason(EEXIST);
        return r;
    }
    if (leaveLink) {
        rec.link = linkName;
        rec.linkTarget = enc(archive);
    }
    Journal journal;
    if (!journalFolder.isEmpty()) {
        const QString why = journal.open(journalFolder);
        if (!why.isEmpty() || !journal.write(rec)) {
            r.error = FileOpsText::tr("the move cannot be recorded (%1)")
                          .arg(why.isEmpty() ? errorReason(errno) : why);
            return r;
        }
        reached("move-recorded");
    }

    EntryIds archived;
    ZipPlan plan;
    plan.reach = whole.reach;
    plan.seen = &whole.seen;
    plan.written = &archived;
    plan.tmp = rec.tmpZip;
    plan.halt = stop;
    plan.beforePlace = [&](const struct stat &made) {
        rec.made = true;
        rec.madeDev = made.st_dev;
        rec.madeIno = made.st_ino;
        return journal.write(rec);
    };
    struct stat made;
    if (!writeZipAt(item.fd, item.name, st, target.fd, targetDir, archiveName, QFile::decodeName(stored).toUtf8(),
                    &r.error, &made, plan)) {
        journal.drop();
        return r;
    }
    if (halted(&stop)) {
        // Whole, yet nothing of the item is touched: the archive goes.
        // (Less of the item than was archived is left when something else
        // took part of it meanwhile: then the archive holds that part.)
        bool kept = false;
        if (takeBack(item.fd, item.name, target.fd, rec, &kept))
            journal.drop();
        r.partly = kept;
        r.archive = kept ? archive : QString();
        r.error = kept ? FileOpsText::tr("%1; part of the item went, its archive stays").arg(moveStoppedReason())
                       : moveStoppedReason();
        return r;
    }
    if (leaveLink) {
        QString why;
        LinkSwap swap;
        swap.tmpName = rec.linkTmp;
        if (!placeLinkAt(item.fd, linkName, rec.linkTarget, isLinkStat, &why, swap)) {
            // No link, no move: the item stays, and the archive made for it goes.
            if (isSame(target.fd, archiveName, made.st_dev, made.st_ino))
                ::unlinkat(target.fd, archiveName.constData(), 0);
            journal.drop();
            r.error = why;
            return r;
        }
        r.link = path + QStringLiteral(".zip");
    }
    r.archive = archive;
    // What is not in the archive as it is now stays: an entry put into the
    // item since it was read, or one written to since (its inode kept, its
    // older bytes in the archive).
    bool intruded = false;
    bool changed = false;
    const EntryFilter asArchived = [&](const EntryLook &e) {
        if (archived.holdsAsAdded(e))
            return true;
        (archived.holds(e.dev, e.ino) ? changed : intruded) = true;
        return false;
    };
    // A file item is judged before it is set aside, which changes its
    // change time; another file in its place is found once it is set aside.
    if (!S_ISDIR(st.st_mode)) {
        const EntryLook now = lookAtEntry(item.fd, item.name.constData());
        if (now.err == 0 && now.dev == st.st_dev && now.ino == st.st_ino)
            asArchived(now);
    }
    // Set aside first, so that a removal cut short never leaves half an item
    // under its own name; a later run finds it by its record and ends it.
    const bool setAside = !changed
        && ::renameat2(item.fd, item.name.constData(), item.fd, rec.aside.constData(), RENAME_NOREPLACE) == 0;
    if (setAside && !isSame(item.fd, rec.aside, st.st_dev, st.st_ino)) {
        // Replaced in between by something else: back under its name (or
        // one beside it); the link and the archive made for the item go.
        const QByteArray putAt = putBack(item.fd, rec.aside, item.name);
        bool kept = false;
        takeBack(item.fd, item.name, target.fd, rec, &kept);
        // Nothing was removed, so the archive holds nothing that is not
        // still where it came from (or was taken by someone else): it goes.
        // Kept only when it cannot go, and then the reason says where.
        if (kept && ::unlinkat(target.fd, archiveName.constData(), 0) == 0)
            kept = false;
        journal.drop();
        r.link.clear();
        if (!kept)
            r.archive.clear();
        r.error = withPlace(kept ? FileOpsText::tr("the item was replaced meanwhile; its archive stays at %1")
                                       .arg(archive)
                                 : FileOpsText::tr("the item was replaced meanwhile"),
                            putAt == item.name ? QByteArray() : putAt);
        return r;
    }
    reached("original-aside");
    const QByteArray removing = setAside ? rec.aside : item.name;
    // Only what the archive holds goes: anything put into the item since it
    // was read stays where it was put. Looked for first, so that it keeps
    // the whole item; the removal itself leaves what comes in later.
    if (S_ISDIR(st.st_mode))
        forEachEntry(item.fd, removing, asArchived);
    reached("aside-checked");
    // Only now may a later run finish the move, should this process die.
    bool recorded = false;
    int recordError = 0;
    if (!intruded && !changed) {
        rec.removing = true;
        rec.partGone = true;
        recorded = journal.write(rec);
        recordError = errno;
        reached("removal-recorded");
    }
    RemoveReport removed;
    // Asked between entries: from the second on, part of the item may be gone.
    bool firstEntry = true;
    const Halt removalStop = [&] {
        if (halted(&stop))
            return true;
        if (!std::exchange(firstEntry, false))
            reached("removal-begun");
        return false;
    };
    if (recorded)
        removed = removeAt(item.fd, removing, st.st_dev, st.st_ino, RemoveMode::Recursive,
                           S_ISDIR(st.st_mode) ? asArchived : EntryFilter(), removalStop);
    r.freedBytes = removed.freedBytes;
    if (!removed.gone) {
        // Whatever failed after the look: the item goes back under its own
        // name (or one beside it), its link and (when nothing of it went)
        // its archive go. A later run takes it back too, never finishes it.
        if (rec.removing) {
            rec.removing = false;
            rec.partGone = removed.partly;
            journal.write(rec);
        }
        bool kept = false;
        QByteArray putAt;
        if (takeBack(item.fd, item.name, target.fd, rec, &kept, removed.partly, &putAt)) {
            r.takenBack = true;
            r.link.clear();
            if (!kept)
                r.archive.clear();
            journal.drop();
        }
        // Part of it went even when it could not be put back (a later run does).
        r.partly = kept || removed.partly;
        const QString why = intruded
            ? FileOpsText::tr("something was put into the item while it was archived and was left in it")
            : changed ? FileOpsText::tr("something of the item changed while it was archived and was left as it is")
            : !recorded ? FileOpsText::tr("the move cannot be recorded (%1)").arg(errorReason(recordError))
            : halted(&stop) && !r.partly ? moveStoppedReason()
                                         : removed.error;
        r.error = withPlace(kept ? FileOpsText::tr("%1; part of the item went, its archive stays").arg(why) : why,
                            putAt);
        return r;
    }
    journal.drop();
    r.originalGone = true;
    return r;
}

} // namespace vex
