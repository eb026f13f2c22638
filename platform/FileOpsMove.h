#pragma once
// The moves, links and archives of the clean-up; part of the file-operations
// module (FileOps.h). Nothing here follows a link to an item, and an original
// is given up only once what replaces it has been made and checked.
#include <QString>

namespace vex {

struct LinkReport {
    bool replaced = false; ///< the copy is now a link to the kept file
    QString error;         ///< why not
};

/// Replaces the duplicate `copy` by a symbolic link to `kept` (stored as
/// given). Only when `kept` exists as a regular file, `copy` is a regular file
/// that is not the same file, and both hold the same bytes. The link is made
/// under a temporary name beside `copy` and renamed over it. A `copy` that
/// already is a link to `kept` counts as replaced.
LinkReport replaceDuplicateByLink(const QString &copy, const QString &kept);

/// True when the two regular files hold the same bytes (neither is followed
/// when it is a link; a link, a folder or a missing file compares unequal).
bool sameContent(const QString &a, const QString &b);

struct ArchiveReport {
    bool originalGone = false; ///< the item is archived and removed
    QString archive;           ///< the zip made in the target folder
    QString link;              ///< the link left at the item's place; empty when none
    QString error;             ///< why the item stays, or why no link was made
};

/// Moves the file or folder `path` into `targetDir` as a zip archive named
/// after it (name, or name + "1", "2", ... when that name or its archive is
/// taken there; nothing in the target folder is written over), verifies the
/// archive, then removes `path`; with `leaveLink`, a symbolic link
/// `path` + ".zip" to the archive takes its place, unless something other than
/// a link stands there already.
ArchiveReport moveIntoArchive(const QString &path, const QString &targetDir, bool leaveLink);

/// Writes `source` (a file, or a folder whose contents go to the archive's
/// top) into a new zip `zipPath` (never an existing one); a file is stored as
/// `entryName`. Links inside are stored as links. Checks the archive after
/// writing it; on failure nothing is left at `zipPath`.
bool makeZip(const QString &source, const QString &zipPath, const QString &entryName, QString *error = nullptr);

/// Puts a symbolic link to `target` at `linkPath` through a temporary name and
/// a rename; an earlier link there is replaced, anything else is kept (false).
bool placeLink(const QString &target, const QString &linkPath, QString *error = nullptr);

} // namespace vex
