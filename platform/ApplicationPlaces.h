#pragma once
// Where an application keeps what is its own: its bundle, and its folders
// of a Library. All of it goes when the application is updated,
// uninstalled or thrown away, whatever the user put there or linked to.
#include <QString>

namespace vex {

/// A name that ends in one of the bundle extensions (.app, .wdgt, .plugin,
/// .prefPane, .component, .bundle; any letter case) after at least one
/// other character.
bool hasBundleSuffix(const QString &name);

/// `macPath` lies inside an application: below a folder with a bundle name,
/// or below an application's own folders (Application Support, Containers,
/// Caches, Preferences) of the system's Library or of a home's: one under
/// /Users, root's, or any folder isHomeFolder takes (a home on the
/// machine's own tree or on another volume). A macOS path (not under the
/// root of VEXILON_ROOT); only a folder that may be a home is looked at.
bool liesInApplication(const QString &macPath);

/// How many places keepingRank tells apart beside the application rule.
inline constexpr int kKeepingPlaces = 4;
/// keepingRank of a file a made link leads to.
inline constexpr int kLinkTargetRank = 0;

/// How fit the place `macPath` is to hold a file of the user's that other
/// places lead to (the copy a duplicate set keeps, the made link a removed
/// file goes back to), the fittest lowest: a file a made link leads to
/// (`linkTarget`) first, as that link reads its bytes; then a place outside
/// every application before one inside, which the application replaces or
/// removes whenever it likes; then by `place`, how soon what lies there goes
/// without the program (0 never, up to kKeepingPlaces - 1).
int keepingRank(const QString &macPath, bool linkTarget, int place = 0);

} // namespace vex
