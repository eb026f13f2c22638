/*
 * Decides from the text of a macOS path alone whether it lies in an application, without touching
 * the disk. A bundle name on a folder above the item settles it at once; otherwise the path must
 * lead through a Library into one of the application folders. Letter case is ignored throughout.
 */
#include "common/ApplicationPlaces.h"

#include <QStringList>
#include <QVector>

namespace vex {

namespace {

const char *const kBundleSuffixes[] = {".app", ".wdgt", ".plugin", ".prefPane", ".component", ".bundle"};
const char *const kApplicationFolders[] = {"Application Support", "Containers", "Caches", "Preferences"};

bool same(QStringView a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

} // namespace

bool hasBundleSuffix(const QString &name)
{
    for (const char *s : kBundleSuffixes)
        if (name.size() > int(qstrlen(s)) && name.endsWith(QLatin1String(s), Qt::CaseInsensitive))
            return true;
    return false;
}

bool liesInApplication(const QString &macPath)
{
    const QVector<QStringRef> parts = macPath.splitRef(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The last part is the item itself: only folders above it count.
    for (int i = 0; i + 1 < parts.size(); ++i)
        if (hasBundleSuffix(parts.at(i).toString()))
            return true;
    // The Library of the system, of a user, or of the root account.
    int library = -1;
    if (!parts.isEmpty() && same(parts.at(0), "Library"))
        library = 0;
    else if (parts.size() > 2 && same(parts.at(0), "Users") && same(parts.at(2), "Library"))
        library = 2;
    else if (parts.size() > 3 && same(parts.at(0), "private") && same(parts.at(1), "var")
             && same(parts.at(3), "Library"))
        library = 3;
    // Something must lie below the application folder: /Users/me/Library/Caches has 4 parts and
    // library = 2, so 2 + 2 >= 4 and the folder itself does not count, while
    // /Users/me/Library/Caches/x has 5 and goes on.
    if (library < 0 || library + 2 >= parts.size())
        return false;
    for (const char *f : kApplicationFolders)
        if (same(parts.at(library + 1), f))
            return true;
    return false;
}

} // namespace vex
