#pragma once
// The unattended task modes that main's dispatch runs.
#include "tasks/ModeOutcome.h"

/// A volume was mounted or unmounted.
ModeOutcome runVolumeWatchMode();
/// The Trash changed and the Trash-size check is on.
ModeOutcome runTrashMonitorMode();
/// The Trash changed and the auto-uninstaller is on; main returns its result.
int runAutoUninstallerMode();
/// The weekly reminder; main returns 0 whatever the answer.
int runSchedulerNotificationMode();
