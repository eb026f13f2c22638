/*
 * Picks the mode to run from the task name and carries out the scheduled launch. Modes are reached
 * through a table of functions, so the choice is separate from the work. The scheduled mode leaves
 * a marker and starts the application again; that second process takes the interactive path,
 * consumes the marker and learns that its run is a scheduled one.
 */
#include "app/TaskDispatch.h"

#include "common/Globals.h"
#include "app/InteractiveStart.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/UserRecords.h"

#include <QCoreApplication>
#include <QTimer>

TaskModeRunners defaultTaskModeRunners()
{
    TaskModeRunners runners;
    runners.interactive = runInteractiveStart;
    runners.scheduledLauncher = [] { return runScheduledLauncherMode(openMainApplication); };
    runners.volumeWatch = runVolumeWatchMode;
    runners.trashMonitor = runTrashMonitorMode;
    runners.autoUninstaller = runAutoUninstallerMode;
    runners.schedulerNotification = runSchedulerNotificationMode;
    return runners;
}

int dispatchTask(const QString &taskName, const DispatchPrefs &prefs, const TaskModeRunners &runners)
{
    const auto names = [&taskName](const char *name) {
        return taskName.indexOf(QLatin1String(name), 0, Qt::CaseSensitive) != -1;
    };
    if (taskName.isEmpty())
        return runners.interactive();
    if (names("VexilonMacLauncher"))
        return runners.scheduledLauncher();
    if (names("VolumeWatch")) {
        const ModeOutcome outcome = runners.volumeWatch();
        if (outcome.ranEventLoop)
            return outcome.code;
    }
    // Both Trash modes answer to the same task name. If the monitor ends without its event loop,
    // for example because the Trash is under its limit, the auto-uninstaller still gets its turn
    // below.
    if (names("UninstallDelete") && prefs.trashStatusMonitor) {
        const ModeOutcome outcome = runners.trashMonitor();
        if (outcome.ranEventLoop)
            return outcome.code;
    }
    if (names("UninstallDelete") && prefs.autoUninstaller)
        return runners.autoUninstaller();
    if (names("VexilonMacNotification")) {
        runners.schedulerNotification();
        return 0;
    }
    return 0;
}

QString launcherMarkerPath()
{
    return vex::userRecordPath(QLatin1String(kLauncherMarker));
}

QByteArray launcherMarkerRecord(bool pending)
{
    QByteArray record(pending ? "LaunchVexilonMac-1" : "LaunchVexilonMac-0");
    record.append('\0');
    return record;
}

int runScheduledLauncherMode(const std::function<bool()> &openApplication)
{
    // Clears the earlier record first, so the application cannot find an old marker if the write
    // below fails.
    vex::removeUserRecord(QLatin1String(kLauncherMarker));
    createLauncherFolder();
    // Written without following a planted link and never world-writable;
    // a marker that cannot be written still lets the application open.
    vex::writeUserRecord(QLatin1String(kLauncherMarker), launcherMarkerRecord(true), 0644);
    CheckApp();
    if (openApplication)
        openApplication();
    // A quit before exec would have no effect, so it is queued for the loop; it comes even when
    // the application could not be opened.
    QTimer::singleShot(100, qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

// Passing no arguments leaves the new process without a task name, which dispatchTask sends to the
// interactive start.
bool openMainApplication()
{
    return vex::startDetachedTool(QCoreApplication::applicationFilePath(), QStringList());
}
