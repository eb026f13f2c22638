#include "app/StartUp.h"

#include "common/MacFont.h"

#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/Language.h"
#include "app/TaskDispatch.h"
#include "dialogs/OpenFailedNotice.h"
#include "dialogs/RunsUnderWay.h"
#include "platform/Environment.h"
#include "platform/fileops/Move.h"
#include "platform/Plist.h"
#include "platform/SetIdStart.h"
#include "platform/VisibleText.h"
#include "scan/cleanup/RemovalPaths.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QSettings>

#include <cstdio>

namespace {
// Launch agents and schedulers start the task modes without a display; the
// toolkit would abort before the task name is even looked at. Returns true
// when there is no display to show windows on.
bool runOffscreenWithoutDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}
// The forms give font sizes in points of a 72-dpi screen, where a point is a
// pixel; at other resolutions the texts outgrow their fixed-size widgets.
void useFormFontResolution()
{
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
}
// No window here draws with OpenGL, yet on X the toolkit loads the GL driver
// (a software one can be a large compiler library) before the first window
// shows. Returns true when it was turned off here, not by the user.
bool drawWithoutOpenGl()
{
    if (!qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        return false;
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    return true;
}
} // namespace

int vexMain(int argc, char **argv)
{
    // Installed set-user-ID or with file capabilities, only an
    // administrator's run keeps the rights;
    // anyone else's goes on as that user from here on.
    vex::settleSetIdStart("VexilonMac");
    // A run that kept them trusts nothing the caller's environment says,
    // down to what the toolkit itself reads.
    vex::confineSetIdEnvironment();
    QCoreApplication::setSetuidAllowed(true);
    const bool noDisplay = runOffscreenWithoutDisplay();
    useFormFontResolution();
    const bool withoutGl = drawWithoutOpenGl();
    QApplication app(argc, argv);
    // A logout or a shutdown ends the runs as Stop does and leaves through
    // the normal exit, which removes the scratch folder.
    runs::quitOnSignals("VexilonMac");
    // The platform is chosen now. A program this process starts (the
    // scheduled launcher's application) gets the environment of a normal
    // start: without a display it must say so, not run unseen.
    if (noDisplay)
        qunsetenv("QT_QPA_PLATFORM");
    if (withoutGl) {
        // The choice is made when first asked for, then kept: ask now, so
        // the programs started later get the user's environment back.
        QOpenGLContext::supportsThreadedOpenGL();
        qunsetenv("QT_XCB_GL_INTEGRATION");
    }
    // Every window, from the licence dialog on, finds the same face for the
    // forms' "Helvetica Neue".
    addMacFontSubstitutes();
    // A page or folder nothing can open says so instead of doing nothing.
    installOpenFailedNotice();
    vex::plistFormat();
    createLauncherFolder();
    TaskName = cleanTaskName(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    bScheduleLauncher = false;
    GetUserName();
    pApp.bOnlineHelp = true;
    const QString exeDir = QCoreApplication::applicationDirPath();
    setStartUpPaths(exeDir);
    // An archive move a killed run left is finished or cleared before anything else.
    vex::settleInterruptedMoves(cleanup::ArchiveJournalFolder());

    auto prefs = vex::openPlist(strPrefFileSettingPath);
    fillSoundFilePath(*prefs);
    std::fputs(visibleText(strPrefFileSettingPath).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);

    SetInterfaceLanguage(pApp, exeDir);

    auto dispatchSettings = vex::openPlist(strPrefFileSettingPath);
    DispatchPrefs dispatchPrefs;
    dispatchPrefs.trashStatusMonitor = dispatchSettings->value(QStringLiteral("TrashStatusMonitor"), false).toBool();
    dispatchPrefs.autoUninstaller = dispatchSettings->value(QStringLiteral("AutoUninstaller"), false).toBool();
    if (noDisplay && TaskName.isEmpty()) {
        // Nobody could answer the licence agreement or see the windows.
        std::fputs("\nVexilonMac: no display (DISPLAY or WAYLAND_DISPLAY) for the interactive application\n", stderr);
        return 1;
    }
    return dispatchTask(TaskName, dispatchPrefs, defaultTaskModeRunners());
}
