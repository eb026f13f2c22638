#include "platform/UserRecords.h"

#include "platform/Paths.h"

#include <QFile>
#include <QStringList>

#include <cstring>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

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

enum class Holder { Nobody, Us, Other };

Holder holderOf(const QString &hostPath)
{
    struct stat st;
    if (::lstat(QFile::encodeName(hostPath).constData(), &st) != 0)
        return errno == ENOENT ? Holder::Nobody : Holder::Other;
    return st.st_uid == ::geteuid() ? Holder::Us : Holder::Other;
}

constexpr int kNames = 8;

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
    const QString folder = shared.left(slash + 1);
    const QString name = shared.mid(slash + 1);
    // ".LauncherSettings" has no extension; "quarnelVexilonMac.plist" has.
    int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        dot = name.size();
    const QString stem = folder + name.left(dot) + QLatin1Char('-') + QString::number(::geteuid());
    const QString extension = name.mid(dot);

    QString free;
    for (int n = 0; n < kNames; ++n) {
        const QString candidate = stem + (n ? QLatin1Char('-') + QString::number(n) : QString()) + extension;
        const Holder holder = holderOf(candidate);
        if (holder == Holder::Us)
            return candidate;
        if (holder == Holder::Nobody && free.isEmpty())
            free = candidate;
    }
    if (free.isEmpty()) {
        qWarning("every name for the record %s is held by another user", qPrintable(shared));
        return stem + extension;
    }
    // An old record of ours under the shared name carries over; in a sticky
    // folder nobody else can rename or replace it meanwhile, and the new name
    // is never written over.
    // Both names lie in one folder: it is opened once, and the look and the
    // rename act on that same folder.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return free;
    struct stat st;
    const QByteArray oldName = QFile::encodeName(name);
    const QByteArray newName = QFile::encodeName(free.mid(slash + 1));
    if (::fstatat(dir, oldName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
        && st.st_uid == ::geteuid()
        && ::renameat2(dir, oldName.constData(), dir, newName.constData(), RENAME_NOREPLACE) != 0)
        qWarning("could not move %s to %s: %s", qPrintable(shared), qPrintable(free), strerror(errno));
    ::close(dir);
    return free;
}

} // namespace vex
