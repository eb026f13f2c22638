#include "platform/UserRecords.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vex {

namespace {

bool isUnder(const QString &p, const QString &folder)
{
    return p == folder || p.startsWith(folder + QLatin1Char('/'));
}

bool isRealFolder(const QString &hostPath)
{
    struct stat st;
    return ::lstat(QFile::encodeName(hostPath).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// How many names an earlier version tried for one record beside the shared name.
constexpr int kEarlierNames = 8;

/// Opens the entry `name` of the open folder `parentFd` when it is a folder
/// of ours, never through a link; a looser mode than 0700 is taken back.
/// -1 when it is anything else or missing.
int openOwnPrivateFolder(int parentFd, const QByteArray &name)
{
    const int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && ((st.st_mode & 07777) == 0700 || ::fchmod(fd, 0700) == 0))
        return fd;
    ::close(fd);
    return -1;
}

/// The names in the open folder that start with `prefix`, in order.
std::vector<QByteArray> namesStartingWith(int folderFd, const QByteArray &prefix)
{
    std::vector<QByteArray> names;
    const int dup = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = dup >= 0 ? ::fdopendir(dup) : nullptr;
    if (!dir) {
        if (dup >= 0)
            ::close(dup);
        return names;
    }
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray n(e->d_name);
        if (n.startsWith(prefix) && n.size() > prefix.size())
            names.push_back(n);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

/// Our folder among the names `<usual>-<random>` of the open shared folder,
/// as both programs find it: the first in order. Its name goes to `name`.
int firstOwnFallbackFolder(int sharedFd, const QByteArray &usual, QByteArray *name)
{
    for (const QByteArray &n : namesStartingWith(sharedFd, usual + '-')) {
        const int fd = openOwnPrivateFolder(sharedFd, n);
        if (fd >= 0) {
            *name = n;
            return fd;
        }
    }
    return -1;
}

QByteArray randomSuffix()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray s;
    for (int i = 0; i < 10; ++i)
        s += alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))];
    return s;
}

/// This user's folder in the open shared folder; its name goes to `name`.
int openUserFolder(int sharedFd, QByteArray *name)
{
    const QByteArray usual = ".VexilonMac-" + QByteArray::number(::geteuid());
    // mkdir never follows a link; the folder it made, or one that was
    // there, is taken only once it shows to be ours.
    ::mkdirat(sharedFd, usual.constData(), 0700);
    int fd = openOwnPrivateFolder(sharedFd, usual);
    if (fd >= 0) {
        *name = usual;
        return fd;
    }
    // Someone else holds the usual name: a folder no one can foresee.
    fd = firstOwnFallbackFolder(sharedFd, usual, name);
    if (fd >= 0)
        return fd;
    QByteArray made;
    for (int i = 0; i < 100 && made.isEmpty(); ++i) {
        const QByteArray cand = usual + '-' + randomSuffix();
        if (::mkdirat(sharedFd, cand.constData(), 0700) == 0)
            made = cand;
        else if (errno != EEXIST)
            return -1;
    }
    if (made.isEmpty())
        return -1;
    // Two of our processes may have made one each at once: both take the
    // first, and the other one goes while it is still empty.
    fd = firstOwnFallbackFolder(sharedFd, usual, name);
    if (*name != made)
        ::unlinkat(sharedFd, made.constData(), AT_REMOVEDIR);
    return fd;
}

/// Moves the first old record of ours for `name` from the shared folder into
/// our folder, unless our folder holds the record already.
void moveOldRecordIn(int sharedFd, int userFd, const QByteArray &name)
{
    struct stat st;
    if (::fstatat(userFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return;
    // ".LauncherSettings" has no extension; "quarnelVexilonMac.plist" has.
    int dot = name.lastIndexOf('.');
    if (dot <= 0)
        dot = name.size();
    const QByteArray stem = name.left(dot) + '-' + QByteArray::number(::geteuid());
    const QByteArray extension = name.mid(dot);
    std::vector<QByteArray> olds;
    for (int n = 0; n < kEarlierNames; ++n)
        olds.push_back(stem + (n ? '-' + QByteArray::number(n) : QByteArray()) + extension);
    olds.push_back(name);
    for (const QByteArray &old : olds) {
        // Another user can neither rename nor replace our file in the sticky
        // shared folder, and the rename never writes over a record.
        if (::fstatat(sharedFd, old.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ::geteuid())
            continue;
        if (::renameat2(sharedFd, old.constData(), userFd, name.constData(), RENAME_NOREPLACE) != 0)
            qWarning("could not move the old record %s in: %s", old.constData(), strerror(errno));
        return;
    }
}

} // namespace

QString ownFixedFilePath(const QString &macAbsolute)
{
    for (const char *name : {"/var", "/tmp", "/etc"}) {
        const QString folder = QLatin1String(name);
        if (!isUnder(macAbsolute, folder))
            continue;
        // Only where the folder is the link a Mac has, and its /private form
        // none; a root that has both as folders keeps the plain form.
        struct stat st;
        const bool linked = ::lstat(QFile::encodeName(macPath(folder)).constData(), &st) == 0 && S_ISLNK(st.st_mode);
        if (linked && isRealFolder(macPath(QStringLiteral("/private")))
            && isRealFolder(macPath(QStringLiteral("/private") + folder)))
            return macPath(QStringLiteral("/private") + macAbsolute);
        break;
    }
    return macPath(macAbsolute);
}

QString userRecordPath(const QString &sharedMacAbsolute)
{
    const QString shared = ownFixedFilePath(sharedMacAbsolute);
    const int slash = shared.lastIndexOf(QLatin1Char('/'));
    const QString folder = shared.left(slash);
    const QByteArray name = QFile::encodeName(shared.mid(slash + 1));
    const QByteArray folderBytes = QFile::encodeName(folder);
    const int openFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int sharedFd = ::open(folderBytes.constData(), openFlags);
    if (sharedFd < 0 && errno == ENOENT && QDir().mkpath(folder))
        sharedFd = ::open(folderBytes.constData(), openFlags);
    if (sharedFd < 0) {
        qWarning("no folder of our own for the record %s: %s", qPrintable(shared), strerror(errno));
        return QString();
    }
    QByteArray userFolder;
    const int userFd = openUserFolder(sharedFd, &userFolder);
    if (userFd < 0) {
        qWarning("no folder of our own for the record %s", qPrintable(shared));
        ::close(sharedFd);
        return QString();
    }
    moveOldRecordIn(sharedFd, userFd, name);
    ::close(userFd);
    ::close(sharedFd);
    return folder + QLatin1Char('/') + QFile::decodeName(userFolder) + QLatin1Char('/') + QFile::decodeName(name);
}

} // namespace vex
