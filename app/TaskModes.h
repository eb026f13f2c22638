#pragma once
// The unattended task modes that main's dispatch runs.

/// How a mode that may fall through ended.
struct ModeOutcome {
    bool ranEventLoop = false; ///< the mode ran the event loop; main returns `code`
    int code = 0;
};

/// A volume was mounted or unmounted.
ModeOutcome runVolumeWatchMode();
/// The Trash changed and the Trash-size check is on.
ModeOutcome runTrashMonitorMode();
/// The Trash changed and the auto-uninstaller is on; main returns its result.
int runAutoUninstallerMode();
/// The weekly reminder; main returns 0 whatever the answer.
int runSchedulerNotificationMode();
