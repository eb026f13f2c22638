#pragma once
// The byte count of a folder tree that the Trash check and the tray agent
// measure the Trash with.
#include <QString>

/// Running total of GetSchSize; a caller that wants one folder's size sets it
/// to 0 first. Main thread only.
extern qint64 dwSchSize;

/// Adds the sizes of all regular files below the folder `path` (hidden ones
/// included; links neither followed nor counted) to dwSchSize and returns it.
/// A path that is no folder adds nothing. One walk with a few folders open at
/// a time, whatever the depth.
qint64 GetSchSize(const QString &path);
