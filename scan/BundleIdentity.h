#pragma once
// Which application bundle a found path belongs to, and whether that
// application is on the exclusion list. Paths are host paths (under the
// root of VEXILON_ROOT); the bundle rules read them as macOS paths.
#include "scan/ScanGlobals.h"

#include <QString>

namespace vexscan {

/// File name of the outermost enclosing ".app" bundle ("Foo.app"); for a
/// path outside any bundle its last component followed by ".app"; empty
/// when no segment qualifies. Works on the text given.
QString GetAppName(const QString &path);

/// The enclosing bundle's "Contents/Info.plist" (a file that does not exist
/// for a path outside any bundle). Works on the text given.
QString GetBundleIdentPath(const QString &path);

/// How the entry's name is tested against the whole path.
enum class NameTest {
    EndsWith, ///< the workers' form
    Contains  ///< the results window's form
};

/// True when the path belongs to an application of the exclusion list: each
/// entry is compared with its own name and identifier only; an entry without
/// a name is matched by identifier alone, never by name tests.
bool CheckIfIgnoreFromResults(const QString &hostPath, const BlackListSnapshot &list,
                              NameTest form = NameTest::EndsWith);

/// True when the path starts with the application path of an entry (entries
/// without a path are passed over).
bool CheckIfIgnoreFromResults1(const QString &hostPath, const BlackListSnapshot &list);

} // namespace vexscan
