#pragma once
// The search for language folders, done in the process: every entry whose
// name ends in ".lproj" at or below the search folders, as `find <folders>
// -name '*.lproj'` lists them, without a shell or a child process.
#include <QString>
#include <QStringList>

#include <atomic>

namespace languages {

struct LprojSearch
{
    QStringList folders;          ///< host paths, searched in this order
    QStringList excludedPaths;    ///< `! -path` globs; a matching path is not listed
    const std::atomic<bool> *stop = nullptr; ///< polled before each folder is read
};

/// The paths found, each folder's entries in byte order, every entry before
/// what lies below it. A link is listed when its name matches but never
/// walked, not even as a search folder; a folder that cannot be read lists
/// nothing and the walk goes on; a path whose bytes the file-system encoding
/// cannot carry is left out. Each folder is opened from its open parent
/// (past 200 levels by its whole path), never through a link. A stop ends
/// the walk with what was found so far.
QStringList FindLprojFolders(const LprojSearch &search);

} // namespace languages
