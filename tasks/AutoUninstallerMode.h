#pragma once

/// The auto-uninstaller: offers to remove the files of applications that are
/// new in the Trash since the last run; main returns its result.
int autoUninstallerMode();
