#include "platform/StepLeftovers.h"

#include "platform/Environment.h"
#include "platform/FdGuard.h"
#include "platform/FileOpsText.h"
#include "platform/RunStop.h"
#include "platform/fdio/Beside.h"
#include "platform/fdio/Digest.h"
#include "platform/fdio/FileIo.h"
#include "platform/fdio/Leases.h"
#include "platform/fdio/Reach.h"

#include <QFile>
#include <QMutex>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {

QMutex g_notesMutex;
QVector<LeftCopyNote> g_notes;

void note(const QString &link, const QByteArray &name, const QString &why)
{
    const QString path = link.left(link.lastIndexOf(QLatin1Char('/')) + 1) + QFile::decodeName(name);
    QMutexLocker lock(&g_notesMutex);
    g_notes.append({path, why});
}

/// A link of the user's at `name` that reads `target`, and, when the entry
/// knows its link, is that very link.
bool stepLinkAt(int dirFd, const QByteArray &name, const QByteArray &target, const MadeLink &s, uid_t uid,
                struct stat *st)
{
    return ::fstatat(dirFd, name.constData(), st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st->st_mode)
        && st->st_uid == uid && (s.linkIno == 0 || (st->st_dev == s.linkDev && st->st_ino == s.linkIno))
        && linkHolds(dirFd, name, target);
}

/// Whether the file open at `fd` holds the step's bytes, read under `lease`
/// (so no program writes it meanwhile) and only as long as no stop came.
Holds holdsStepBytes(int fd, const MadeLink &s, const ReadLease &lease)
{
    return holdsDigest(fd, s.size, s.digest, s.stepLock, [&] { return lease.held() && !runStopAsked(); });
}

/// What the step's link reads now, against the step's bytes.
enum class Kept { Same, Written, Gone, Unknown };

/// Whether the kept file still holds the step's bytes: a regular file of
/// the user's at its path, read under a lease of its own. Gone when nothing
/// is at its path: the link reads nothing.
Kept keptHolds(const MadeLink &s, uid_t uid)
{
    const OpenParent in = openParentOf(s.target);
    if (in.absent)
        return Kept::Gone;
    if (!in.error.isEmpty() || in.fd < 0)
        return Kept::Unknown;
    struct stat st;
    errno = 0;
    FdGuard fd(openRegularAt(in.fd, in.name, &st));
    if (fd.fd < 0)
        return errno == ENOENT ? Kept::Gone : errno == EINVAL ? Kept::Written : Kept::Unknown;
    if (st.st_uid != uid)
        return Kept::Written;
    ReadLease lease;
    if (!lease.take(fd.fd, true).isEmpty())
        return Kept::Unknown;
    const Holds h = holdsStepBytes(fd.fd, s, lease);
    const bool sure = lease.reasked(uid);
    lease.letGo(uid);
    return !sure || h == Holds::Unknown ? Kept::Unknown : h == Holds::Same ? Kept::Same : Kept::Written;
}

} // namespace

StepEnd settleStepLeft(const MadeLink &s, uid_t uid)
{
    StepEnd end;
    const OpenParent at = openParentOf(s.link);
    if (!at.absent && (!at.error.isEmpty() || at.fd < 0))
        return end;
    const QByteArray target = encodedPath(s.target);
    struct stat st;
    // Where its link is now: known by itself from before the swap, wherever
    // the user took it; else (a step of the previous version) a link of the
    // step's at its place.
    const auto linkNow = [&] {
        if (s.linkIno != 0) {
            end = {StepEnd::Linked, s.linkDev, s.linkIno};
        } else if (!at.absent && stepLinkAt(at.fd, at.name, target, s, uid, &st)) {
            end = {StepEnd::Linked, st.st_dev, st.st_ino};
        } else {
            end.kind = StepEnd::NotLinked;
        }
        return end;
    };
    // Nothing of the step's beside its place: the swap brought the link in
    // unless the very copy compared still stands at its name.
    const auto nothingLeft = [&] {
        if (s.linkIno != 0 && s.copyIno != 0 && !at.absent
            && ::fstatat(at.fd, at.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_dev == s.copyDev && st.st_ino == s.copyIno) {
            end.kind = StepEnd::NotLinked;
            return end;
        }
        return linkNow();
    };
    if (at.absent || s.left.isEmpty())
        return linkNow();
    const QByteArray &left = s.left;
    struct stat ls;
    if (::fstatat(at.fd, left.constData(), &ls, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? nothingLeft() : end;
    if (S_ISLNK(ls.st_mode)) {
        // Its link, made and never swapped in (or swapped back): nothing of
        // the user's, and the copy is at its name.
        if (!stepLinkAt(at.fd, left, target, s, uid, &ls))
            return nothingLeft();
        if (::unlinkat(at.fd, left.constData(), 0) != 0 && errno != ENOENT)
            return end;
        end.kind = StepEnd::NotLinked;
        return end;
    }
    // Anything but the copy the step swapped out was not left by it: it stays.
    if (!S_ISREG(ls.st_mode) || ls.st_uid != uid
        || (s.copyIno != 0 && (ls.st_dev != s.copyDev || ls.st_ino != s.copyIno)))
        return nothingLeft();
    const auto inSight = [&](bool written, const QString &besideWhy) {
        const QByteArray put = putBack(at.fd, left, at.name);
        if (put.isEmpty())
            return false;
        if (put == at.name)
            note(s.link, put,
                 written ? FileOpsText::tr("a program wrote into it while a clean-up that was cut short replaced it "
                                           "by a link: it is back at its name")
                         : FileOpsText::tr("a clean-up that was cut short took it from its name to replace it by a "
                                           "link: it is back at its name"));
        else
            note(s.link, put, besideWhy);
        return true;
    };
    const QString elsewhere = FileOpsText::tr("a clean-up that was cut short took it from its name to replace it by "
                                              "a link, and something else stands there now: it stays beside it");
    // Which bytes the step compared is not known (its record of them was
    // lost with the machine): in sight, whatever they are.
    if (s.digest.isEmpty())
        return inSight(false, elsewhere) ? linkNow() : end;
    FdGuard leftFd(openRegularAt(at.fd, left, &ls));
    ReadLease leftLease;
    if (leftFd.fd < 0 || !leftLease.take(leftFd.fd, false).isEmpty())
        return end;
    const Holds copy = holdsStepBytes(leftFd.fd, s, leftLease);
    if (copy == Holds::Unknown)
        return end;
    const bool linkAtName = stepLinkAt(at.fd, at.name, target, s, uid, &st);
    // Asked only when the answer decides: it reads the kept file whole.
    const Kept kept = (copy == Holds::Same) != linkAtName ? keptHolds(s, uid) : Kept::Written;
    if (kept == Kept::Unknown || !leftLease.reasked(uid))
        return end;
    if (copy == Holds::Same && (linkAtName || kept == Kept::Same)) {
        // Its bytes are where the step put them: every save since stays where
        // it was made.
        if (::unlinkat(at.fd, left.constData(), 0) != 0 && errno != ENOENT)
            return end;
        leftLease.letGo(uid);
        return linkNow();
    }
    if (copy == Holds::Other && linkAtName && (kept == Kept::Same || kept == Kept::Gone)
        && ::renameat2(at.fd, left.constData(), at.fd, at.name.constData(), RENAME_EXCHANGE) == 0) {
        // Written since, and the link reads the step's bytes or nothing: the
        // newest take the name back from the link in one step.
        leftLease.letGo(uid);
        if (stepLinkAt(at.fd, left, target, s, uid, &ls)) {
            ::unlinkat(at.fd, left.constData(), 0);
        } else {
            // Put at the name in the instant before: in sight beside it.
            const QByteArray beside = putBack(at.fd, left, at.name);
            if (!beside.isEmpty() && beside != at.name)
                note(s.link, beside,
                     FileOpsText::tr("it took the place of a link a clean-up made, which was cut short"));
        }
        note(s.link, at.name,
             FileOpsText::tr("a program wrote into it while a clean-up that was cut short replaced it by a link: it "
                             "is back at its name, in place of the link"));
        end.kind = StepEnd::NotLinked;
        return end;
    }
    leftLease.letGo(uid);
    // In sight, never removed: the only place of the step's bytes, or of a
    // write that another at its name would lose.
    const QString why = copy == Holds::Same ? elsewhere
        : linkAtName ? FileOpsText::tr("a program wrote into it, and into the file its link leads to, while a "
                                       "clean-up that was cut short replaced it by a link: it stays beside it")
                     : FileOpsText::tr("a program wrote into it while a clean-up that was cut short replaced it by a "
                                       "link, and something else stands at its name now: it stays beside it");
    return inSight(copy == Holds::Other, why) ? linkNow() : end;
}

QVector<LeftCopyNote> takeLeftCopyNotes()
{
    QMutexLocker lock(&g_notesMutex);
    return std::exchange(g_notes, {});
}

} // namespace vex
