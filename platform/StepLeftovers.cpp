#include "platform/StepLeftovers.h"

#include "platform/Environment.h"
#include "platform/FdGuard.h"
#include "platform/FileOpsText.h"
#include "platform/fdio/Beside.h"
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

/// A link of the step's: a link of the user's at `name` that reads `target`.
bool stepLinkAt(int dirFd, const QByteArray &name, const QByteArray &target, uid_t uid, struct stat *st)
{
    return ::fstatat(dirFd, name.constData(), st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st->st_mode)
        && st->st_uid == uid && linkHolds(dirFd, name, target);
}

enum class Bytes { Same, Differ, Unknown };

/// The file open at `leftFd` against what the link reads (`target`), both
/// under read leases, so that no program writes either meanwhile; Unknown
/// when a lease cannot be had or is broken (a program writes one).
/// `leftLease` stays held for the act that follows.
Bytes compareWithKept(int leftFd, const QByteArray &target, uid_t uid, ReadLease &leftLease, FdGuard &keptFd)
{
    // Its own lease first: whatever the kept file is, the act that follows
    // needs it.
    if (!leftLease.take(leftFd, false).isEmpty())
        return Bytes::Unknown;
    const OpenParent keptIn = openParentOf(QFile::decodeName(target));
    struct stat st;
    errno = 0;
    keptFd.fd = keptIn.error.isEmpty() && !keptIn.absent && keptIn.fd >= 0 ? openRegularAt(keptIn.fd, keptIn.name, &st)
                                                                          : -1;
    const int err = errno;
    if (keptFd.fd < 0)
        // Nothing the link reads holds these bytes.
        return keptIn.absent || err == ENOENT || err == EINVAL ? Bytes::Differ : Bytes::Unknown;
    ReadLease keptLease;
    if (!keptLease.take(keptFd.fd, true).isEmpty())
        return Bytes::Unknown;
    const auto held = [&] { return leftLease.held() && keptLease.held(); };
    const bool same = sameContentFd(leftFd, keptFd.fd, held);
    const bool sure = held() && keptLease.reasked(uid);
    keptLease.letGo(uid);
    if (!sure)
        return Bytes::Unknown;
    return same ? Bytes::Same : Bytes::Differ;
}

} // namespace

StepEnd settleStepLeft(const QString &link, const QString &target, const QByteArray &left, uid_t uid)
{
    StepEnd end;
    const OpenParent at = openParentOf(link);
    if (at.absent) {
        // Its folder is gone, and with it whatever stood at its place.
        end.kind = StepEnd::NotLinked;
        return end;
    }
    if (!at.error.isEmpty() || at.fd < 0)
        return end;
    const QByteArray targetBytes = encodedPath(target);
    struct stat st;
    if (::fstatat(at.fd, at.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno != ENOENT)
        return end;
    const bool linked = stepLinkAt(at.fd, at.name, targetBytes, uid, &st);
    const auto ended = [&](bool isLinked) {
        end.kind = isLinked ? StepEnd::Linked : StepEnd::NotLinked;
        if (isLinked && ::fstatat(at.fd, at.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
            end.linkDev = st.st_dev;
            end.linkIno = st.st_ino;
        } else if (isLinked) {
            end.kind = StepEnd::InDoubt;
        }
        return end;
    };
    if (left.isEmpty())
        return ended(linked);
    struct stat ls;
    if (::fstatat(at.fd, left.constData(), &ls, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? ended(linked) : end;
    if (S_ISLNK(ls.st_mode)) {
        // Its link, made and never swapped in: nothing of the user's.
        if (stepLinkAt(at.fd, left, targetBytes, uid, &ls) && ::unlinkat(at.fd, left.constData(), 0) != 0
            && errno != ENOENT)
            return end;
        return ended(linked);
    }
    // Anything but a file of the user's was not left by the step: it stays.
    if (!S_ISREG(ls.st_mode) || ls.st_uid != uid)
        return ended(linked);
    // The copy its swap took out: a program that was waiting to write it when
    // the step ended went on into it.
    FdGuard leftFd(openRegularAt(at.fd, left, &ls));
    if (leftFd.fd < 0)
        return end;
    ReadLease leftLease;
    if (linked) {
        FdGuard keptFd;
        const Bytes bytes = compareWithKept(leftFd.fd, targetBytes, uid, leftLease, keptFd);
        if (bytes == Bytes::Unknown)
            return end;
        if (bytes == Bytes::Same) {
            // The link reads the very bytes it holds.
            if (!leftLease.reasked(uid) || (::unlinkat(at.fd, left.constData(), 0) != 0 && errno != ENOENT))
                return end;
            leftLease.letGo(uid);
            return ended(true);
        }
        // Written since: its bytes are the newest, and take its name back
        // from the link in one step.
        if (leftLease.reasked(uid)
            && ::renameat2(at.fd, left.constData(), at.fd, at.name.constData(), RENAME_EXCHANGE) == 0) {
            leftLease.letGo(uid);
            if (stepLinkAt(at.fd, left, targetBytes, uid, &ls)) {
                ::unlinkat(at.fd, left.constData(), 0);
            } else {
                // Put at the name in the instant before: in sight beside it.
                const QByteArray beside = putBack(at.fd, left, at.name);
                if (!beside.isEmpty() && beside != at.name)
                    note(link, beside, FileOpsText::tr("it took the place of a link a clean-up made, which was "
                                                       "cut short"));
            }
            note(link, at.name,
                 FileOpsText::tr("a program wrote into it while a clean-up that was cut short replaced it by a "
                                 "link: it is back at its name, in place of the link"));
            return ended(false);
        }
        leftLease.letGo(uid);
    }
    // Its name holds something else: in sight, at its name when that is free,
    // else beside it. Never removed, whatever its bytes.
    const QByteArray put = putBack(at.fd, left, at.name);
    if (put.isEmpty())
        return end;
    note(link, put,
         put == at.name ? FileOpsText::tr("a clean-up that was cut short took it from its name to replace it by a "
                                          "link: it is back at its name")
                        : FileOpsText::tr("a clean-up that was cut short took it from its name to replace it by a "
                                          "link, and something else stands there now: it stays beside it"));
    return ended(linked);
}

QVector<LeftCopyNote> takeLeftCopyNotes()
{
    QMutexLocker lock(&g_notesMutex);
    return std::exchange(g_notes, {});
}

} // namespace vex
