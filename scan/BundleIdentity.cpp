/*
 * Works out an application's name and Info.plist path from the text of a path, and tests scan
 * results against exclusion entries. CheckIfIgnoreFromResults unmaps the host path, takes the name
 * from GetAppName, and opens the plist located by GetBundleIdentPath only when an entry's
 * identifier has to be compared. CheckIfIgnoreFromResults1 is a separate test by path prefix and
 * reads no plist.
 */
#include "scan/BundleIdentity.h"

#include "platform/Paths.h"
#include "platform/Plist.h"

namespace vexscan {

namespace {
const QString kApp = QStringLiteral(".app");
}

QString GetAppName(const QString &path)
{
    const QStringList segments = path.split(kApp, Qt::SkipEmptyParts, Qt::CaseSensitive);
    for (const QString &segment : segments) {
        // The split is case-sensitive, so a segment may still hold a variant such as ".APP"; it is
        // passed over.
        if (segment.contains(kApp, Qt::CaseInsensitive))
            continue;
        const QStringList parts = segment.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        return parts.isEmpty() ? segment : parts.last() + kApp;
    }
    return QString();
}

QString GetBundleIdentPath(const QString &path)
{
    const QString name = GetAppName(path);
    QString prefix;
    if (name.isEmpty()) {
        prefix = path.left(1);
    } else {
        // /Applications/Foo.app/Contents/x gives the prefix "/Applications/". In /tmp/x the name
        // x.app does not occur, so the whole path is kept and the result is
        // /tmp/xx.app/Contents/Info.plist.
        const QStringList segments = path.split(name, Qt::SkipEmptyParts, Qt::CaseSensitive);
        if (!segments.isEmpty())
            prefix = segments.first();
    }
    return prefix + name + QStringLiteral("/Contents/Info.plist");
}

bool CheckIfIgnoreFromResults(const QString &hostPath, const BlackListSnapshot &list, NameTest form)
{
    if (list.isEmpty())
        return false;
    const QString path = vex::unmapPath(hostPath);
    QString appName = GetAppName(path);
    appName.remove(kApp, Qt::CaseSensitive);

    bool identRead = false;
    QString ident;
    // Reads the plist at most once per call; the flag records this, not the string, so a missing
    // identifier is not looked up again.
    auto bundleIdent = [&]() -> const QString & {
        if (!identRead) {
            identRead = true;
            auto plist = vex::openPlist(vex::macPath(GetBundleIdentPath(path)));
            ident = plist->value(QStringLiteral("CFBundleIdentifier")).toString();
        }
        return ident;
    };
    auto nameTest = [&](const QString &m) {
        return form == NameTest::EndsWith ? path.endsWith(m) : path.contains(m);
    };

    for (const BlackListEntry &e : list) {
        const QString &id = e.bundleIdentifier;
        const QString &name = e.appName;
        if (name.isEmpty()) {
            // An identifier alone: an empty name would match every path.
            if (!id.isEmpty() && !bundleIdent().isEmpty() && id == bundleIdent())
                return true;
            continue;
        }
        if (id.isEmpty()) {
            if (name == appName || nameTest(name))
                return true;
        } else {
            if (name == appName && id == bundleIdent())
                return true;
            if (nameTest(name))
                return true;
        }
    }
    return false;
}

bool CheckIfIgnoreFromResults1(const QString &hostPath, const BlackListSnapshot &list)
{
    const QString path = vex::unmapPath(hostPath);
    for (const BlackListEntry &e : list) {
        // Any string starts with an empty one, so an entry without a path would match everything.
        if (!e.appPath.isEmpty() && path.startsWith(e.appPath))
            return true;
    }
    return false;
}

} // namespace vexscan
