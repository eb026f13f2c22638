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
/// or below an application's own folders of the system's or a user's
/// Library (Application Support, Containers, Caches, Preferences). Works on
/// the text given, a macOS path (not under the root of VEXILON_ROOT).
bool liesInApplication(const QString &macPath);

} // namespace vex
