#include "platform/fdio/OwnFolder.h"

#include "platform/Environment.h"
#include "platform/FdGuard.h"
#include "platform/FileOpsText.h"
#include "platform/UserRights.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <utility>

namespace vex {

FolderFit folderFitFor(const struct stat &st, uid_t owner)
{
    if (!S_ISDIR(st.st_mode))
        return FolderFit::NotAFolder;
    if (st.st_uid != owner && st.st_uid != 0)
        return FolderFit::AnotherUsers;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX))
        return FolderFit::OthersMayWrite;
    return FolderFit::Fit;
}

namespace {

/// Makes the folder `name` in the open folder `parentFd` for `owner` alone
/// and opens it with `flags`. Made with her own rights, so it is hers from
/// the start; only where root alone may write above it (nothing of hers can
/// be put at its name there) is it made by root and given to her through
/// the descriptor opened. Never given by name: a name she can exchange
/// would hand her whatever she put there.
int makeFolderFor(int parentFd, const QByteArray &name, int flags, uid_t owner, QString *why)
{
    struct stat up;
    const bool rootsAlone = ::geteuid() == 0 && owner != 0 && ::fstat(parentFd, &up) == 0 && up.st_uid == 0
        && !(up.st_mode & 022);
    int made = -1, err = 0;
    {
        const UserRights as(rootsAlone ? 0 : owner);
        if (!as.ok()) {
            *why = as.why();
            return -1;
        }
        made = ::mkdirat(parentFd, name.constData(), 0700);
        err = errno;
    }
    if (made != 0 && err != EEXIST) {
        *why = errorReason(err);
        return -1;
    }
    FdGuard fd(::openat(parentFd, name.constData(), flags));
    if (fd.fd < 0) {
        *why = errorReason(errno);
        return -1;
    }
    if (made == 0 && rootsAlone) {
        struct stat st;
        errno = EPERM;
        if (::fstat(fd.fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != 0
            || ::fchownat(fd.fd, "", owner, gid_t(-1), AT_EMPTY_PATH) != 0) {
            *why = errorReason(errno);
            return -1;
        }
    }
    return std::exchange(fd.fd, -1);
}

} // namespace

int openJudgedFolder(const QString &folderPath, const QString &home, uid_t owner, bool create,
                     const FolderJudge &judge, QString *why, bool *absent)
{
    if (absent)
        *absent = false;
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folderPath));
    if (!path.startsWith('/') || path.contains('\0')) {
        *why = errorReason(EINVAL);
        return -1;
    }
    QList<QByteArray> names = path.split('/');
    names.removeAll(QByteArray());
    if (names.contains("..") || names.contains(".")) {
        *why = errorReason(EINVAL);
        return -1;
    }
    // Inside the home only the folders from the home down are judged: those
    // above it are the system's. Elsewhere every one from the root is.
    int from = 0;
    const QByteArray h = home.isEmpty() ? QByteArray() : QFile::encodeName(QDir::cleanPath(home));
    if (h.startsWith('/') && h != "/" && (path == h || path.startsWith(h + '/')))
        from = h.count('/');
    // Each folder is opened through the one above it, never through a link,
    // and judged by what that very descriptor is; the last one is handed
    // back open for reading and the *at calls. The way to the home is the
    // system's, links and all (a /home that is a link to elsewhere).
    int level = 0;
    QByteArray folder = "/";
    FdGuard at;
    if (from > 0) {
        at.fd = ::open(h.constData(), (from == names.size() ? O_RDONLY : O_PATH) | O_DIRECTORY | O_CLOEXEC);
        if (at.fd >= 0) {
            level = from;
            folder = h;
        } else if (errno == ENOENT && !(create && owner == ::geteuid())) {
            // No home on the system's way to it: nothing below it is there,
            // whatever links that way passes.
            if (absent)
                *absent = true;
            *why = errorReason(ENOENT);
            return -1;
        }
    }
    if (at.fd < 0)
        at.fd = ::open("/", (names.isEmpty() ? O_RDONLY : O_PATH) | O_DIRECTORY | O_CLOEXEC);
    for (;; ++level) {
        struct stat st;
        if (at.fd < 0 || ::fstat(at.fd, &st) != 0) {
            *why = errorReason(errno);
            return -1;
        }
        const bool last = level == names.size();
        if (level >= from) {
            *why = judge(st, folder, last);
            if (!why->isEmpty())
                return -1;
        }
        if (last)
            return std::exchange(at.fd, -1);
        const QByteArray &name = names.at(level);
        const int flags = (level + 1 == names.size() ? O_RDONLY : O_PATH) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        FdGuard next(::openat(at.fd, name.constData(), flags));
        // Below the home only, unless for ourselves: another user's home
        // that is not there is no folder of ours to make.
        if (next.fd < 0 && errno == ENOENT && create && (level >= from || owner == ::geteuid())) {
            next.fd = makeFolderFor(at.fd, name, flags, owner, why);
            if (next.fd < 0)
                return -1;
        }
        if (next.fd < 0) {
            if (absent)
                *absent = errno == ENOENT;
            *why = errorReason(errno);
            return -1;
        }
        std::swap(at.fd, next.fd);
        folder = (level ? folder + '/' : folder) + name;
    }
}

int openOwnFolder(const QString &folder, bool create, QString *why, uid_t owner, bool *absent)
{
    const QString home = homeOf(owner);
    return openJudgedFolder(
        folder, home, owner, create,
        [&](const struct stat &st, const QByteArray &at, bool last) {
            // The folder itself: its user's (or root's) alone. Those above it
            // from the home down: no one else may move it away or put theirs.
            if (last) {
                return S_ISDIR(st.st_mode) && (st.st_uid == owner || st.st_uid == 0) && !(st.st_mode & 022)
                    ? QString()
                    : FileOpsText::tr("%1 is not this user's own folder").arg(folder);
            }
            return folderFitFor(st, owner) == FolderFit::Fit
                ? QString()
                : FileOpsText::tr("the folder %1 is not the user's own, or others may write in it")
                      .arg(QFile::decodeName(at));
        },
        why, absent);
}

} // namespace vex
