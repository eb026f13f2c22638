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
