#pragma once
// The choice of mode from the task name, and the scheduled-launcher mode.
#include "app/TaskModes.h"
#include "platform/UserRecords.h"

#include <QByteArray>
#include <QString>
#include <functional>

/// The modes main can run; tests put recorders in their place.
struct TaskModeRunners {
    std::function<int()> interactive;
    std::function<int()> scheduledLauncher;
    std::function<ModeOutcome()> volumeWatch;
    std::function<ModeOutcome()> trashMonitor;
    std::function<int()> autoUninstaller;
    std::function<int()> schedulerNotification;
};
/// The real modes.
TaskModeRunners defaultTaskModeRunners();

/// The two preferences the dispatch reads itself (missing counts as false).
struct DispatchPrefs {
    bool trashStatusMonitor = false;
    bool autoUninstaller = false;
};

/// Runs the mode that `taskName` names and returns main's exit code. Every
/// name test is "contains", case-sensitive, in a fixed order; the volume watch
/// and the Trash monitor fall through when they end without their event loop.
int dispatchTask(const QString &taskName, const DispatchPrefs &prefs, const TaskModeRunners &runners);

/// The scheduled-run marker: this user's record for "/var/tmp/.LauncherSettings"
/// (see platform/UserRecords.h), written and removed through its folder.
inline constexpr const char *kLauncherMarker = vex::records::kLauncherMarker;
QString launcherMarkerPath();
/// The 19-byte record: "LaunchVexilonMac-1" or "-0" and one zero byte.
QByteArray launcherMarkerRecord(bool pending);

/// Leaves the "-1" marker, starts the interactive application as a separate
/// process (`openApplication`), quits after 100 ms and returns the event
/// loop's result.
int runScheduledLauncherMode(const std::function<bool()> &openApplication);
/// Starts our own executable, detached, with no arguments.
bool openMainApplication();
