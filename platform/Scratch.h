#pragma once
// Scratch files that one process writes and reads back live in one private
// folder per process (mode 0700), removed when the process ends. A record
// that passes between runs (the Trash snapshot, the scheduled-run marker)
// lives in the user's own folder of the shared place instead (see
// platform/UserRecords.h).
#include <QString>

namespace vex {

/// The private folder; created on first use.
QString scratchDir();
/// A path in the private folder for a name such as "volList" or ".DupScpt".
/// Slashes in the name are replaced, so the path never leaves the folder.
QString scratchFile(const QString &name);

} // namespace vex
