#pragma once

#include <QStringList>

/// The auto-uninstaller: offers to remove the files of applications that are
/// new in the Trash since the last run; main returns its result.
int autoUninstallerMode();
/// The lines of the Trash snapshot the last run left; false when there is
/// none we can trust (missing, a link, not a regular file, another user's).
bool readTrashSnapshot(QStringList *lines);
