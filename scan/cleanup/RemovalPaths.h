#pragma once
// Result rows keep host paths; a macOS path is put under the root first.
#include <QString>

#include <functional>

namespace cleanup {

/// The host path of a row's path: unchanged when it already lies under the
/// root of VEXILON_ROOT, else mapped under it.
QString HostPath(const QString &path);

/// True when `is` holds for a folder above `path` (its leading parts up to
/// a "/", nearest first).
bool AnyFolderAbove(const QString &path, const std::function<bool(const QString &folder)> &is);

/// The user's own folder where archive moves are recorded while under way,
/// and the QuarnelDir folders prepared are remembered:
/// "~/Library/Application Support/.VexilonMac/ArchiveMoves", beside the
/// program's other state in ".VexilonMac", under the root.
QString ArchiveJournalFolder();

} // namespace cleanup
