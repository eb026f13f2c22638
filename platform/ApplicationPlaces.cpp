#include "platform/ApplicationPlaces.h"

#include "platform/Environment.h"
#include "platform/Paths.h"

#include <QStringList>
#include <QVector>

namespace vex {

namespace {

const char *const kBundleSuffixes[] = {".app", ".wdgt", ".plugin", ".prefPane", ".component", ".bundle"};
const char *const kApplicationFolders[] = {"Application Support", "Containers", "Caches", "Preferences"};

bool same(QStringView a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

/// The folders `parts` before `library` are a home: /Users/<name>, one in
/// /private/var (root's), or one the machine knows as a user's.
bool isHomeAbove(const QVector<QStringRef> &parts, int library)
{
    if (library == 2 && same(parts.at(0), "Users"))
        return true;
    if (library == 3 && same(parts.at(0), "private") && same(parts.at(1), "var"))
        return true;
    QString home;
    for (int i = 0; i < library; ++i) {
        home += QLatin1Char('/');
        home += parts.at(i);
    }
    return isHomeFolder(macPath(home));
}

} // namespace

bool hasBundleSuffix(const QString &name)
{
    for (const char *s : kBundleSuffixes)
        if (name.size() > int(qstrlen(s)) && name.endsWith(QLatin1String(s), Qt::CaseInsensitive))
            return true;
    return false;
}

bool liesInApplication(const QString &path)
{
    const QVector<QStringRef> parts = path.splitRef(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The last part is the item itself: only folders above it count.
    for (int i = 0; i + 1 < parts.size(); ++i)
        if (hasBundleSuffix(parts.at(i).toString()))
            return true;
    // An application's folder of the system's Library, or of a home's.
    for (int library = 0; library + 2 < parts.size(); ++library) {
        if (!same(parts.at(library), "Library"))
            continue;
        bool applications = false;
        for (const char *f : kApplicationFolders)
            applications = applications || same(parts.at(library + 1), f);
        if (applications && (library == 0 || isHomeAbove(parts, library)))
            return true;
    }
    return false;
}

int keepingRank(const QString &path, bool linkTarget, int place)
{
    if (linkTarget)
        return kLinkTargetRank;
    return kLinkTargetRank + 1 + (liesInApplication(path) ? kKeepingPlaces : 0) + qBound(0, place, kKeepingPlaces - 1);
}

} // namespace vex
