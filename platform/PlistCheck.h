#pragma once
// The validity test of a property-list file: what `plutil -lint` answers,
// made in process with the same reader every plist of the program goes through.
#include <QString>

namespace vex {

enum class PlistCheck {
    Valid,     ///< an XML or binary property list that parses
    Broken,    ///< a regular file that is no property list (empty files included)
    Unchecked  ///< not judged: no regular file, unreadable, too large, or old-style text
};

/// Judges the file at `path` without following a link and without blocking
/// on a FIFO. Old-style (text) property lists are left unchecked, so a valid
/// one is never called broken. A file beyond the reader's limits of nesting,
/// nodes or expanded bytes is broken without being parsed.
PlistCheck checkPlistFile(const QString &path);

} // namespace vex
