#include "scan/cleanup/RemovalPaths.h"

#include "common/GlobalApp.h"
#include "platform/Environment.h"
#include "platform/Paths.h"

#include <QDir>

namespace cleanup {

QString HostPath(const QString &path)
{
    const QString root = vex::rootFolder();
    if (vex::hasMappedRoot() && (path == root || path.startsWith(root + QLatin1Char('/'))))
        return path;
    return vex::macPath(path);
}

bool AnyFolderAbove(const QString &path, const std::function<bool(const QString &folder)> &is)
{
    for (int cut = path.lastIndexOf(QLatin1Char('/')); cut > 0; cut = path.lastIndexOf(QLatin1Char('/'), cut - 1))
        if (is(path.left(cut)))
            return true;
    return false;
}

QString ArchiveJournalFolder()
{
    QString user = pApp.strUserName;
    QString users = pApp.strUserPath;
    if (user.isEmpty()) {
        // Before the home window has named the user: the same account.
        user = QDir(vex::homeFolder()).dirName();
        users = user == QLatin1String("root") ? QStringLiteral("/private/var/") : QStringLiteral("/Users/");
    }
    if (user.isEmpty() || user.contains(QLatin1Char('/')) || user == QLatin1String("..")
        || user == QLatin1String("."))
        return QString();
    return vex::macPath(users + user + QStringLiteral("/Library/Application Support/.VexilonMac/ArchiveMoves"));
}

} // namespace cleanup
