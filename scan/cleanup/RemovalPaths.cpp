/*
 * Path helpers for the clean-up: pure string work on folders, with the root and state folder asked
 * from the platform layer.
 */
#include "scan/cleanup/RemovalPaths.h"

#include "platform/Environment.h"
#include "platform/Paths.h"

namespace cleanup {

QString HostPath(const QString &path)
{
    const QString root = vex::rootFolder();
    // The added slash keeps "/rootOther" from counting as under "/root".
    if (vex::hasMappedRoot() && (path == root || path.startsWith(root + QLatin1Char('/'))))
        return path;
    return vex::macPath(path);
}

bool AnyFolderAbove(const QString &path, const std::function<bool(const QString &folder)> &is)
{
    // "/a/b/c" tries "/a/b", then "/a"; stopping at 0 skips "/" and keeps `cut - 1` from becoming
    // -1, which Qt takes as the last character.
    for (int cut = path.lastIndexOf(QLatin1Char('/')); cut > 0; cut = path.lastIndexOf(QLatin1Char('/'), cut - 1))
        if (is(path.left(cut)))
            return true;
    return false;
}

QString ArchiveJournalFolder()
{
    // In the home itself, wherever it lies: the folder no one else may move.
    const QString state = vex::ownStateFolder();
    // An empty state folder stays empty, never "/ArchiveMoves" at the top of the disk.
    return state.isEmpty() ? QString() : state + QStringLiteral("/ArchiveMoves");
}

} // namespace cleanup
