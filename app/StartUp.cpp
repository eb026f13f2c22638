#include "app/StartUp.h"

#include "app/GlobalApp.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "app/TaskDispatch.h"
#include "platform/Plist.h"

#include <QApplication>
#include <QSettings>

#include <cstdio>

int vexMain(int argc, char **argv)
{
    QCoreApplication::setSetuidAllowed(true);
    QApplication app(argc, argv);
    vex::plistFormat();
    createLauncherFolder();
    TaskName = cleanTaskName(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    bScheduleLauncher = false;
    GetUserName();
    pApp.bOnlineHelp = true;
    const QString exeDir = QCoreApplication::applicationDirPath();
    setStartUpPaths(exeDir);

    auto prefs = vex::openPlist(strPrefFileSettingPath);
    fillSoundFilePath(*prefs);
    std::fputs(strPrefFileSettingPath.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);

    SetInterfaceLanguage(pApp, exeDir);

    auto dispatchSettings = vex::openPlist(strPrefFileSettingPath);
    DispatchPrefs dispatchPrefs;
    dispatchPrefs.trashStatusMonitor = dispatchSettings->value(QStringLiteral("TrashStatusMonitor"), false).toBool();
    dispatchPrefs.autoUninstaller = dispatchSettings->value(QStringLiteral("AutoUninstaller"), false).toBool();
    return dispatchTask(TaskName, dispatchPrefs, defaultTaskModeRunners());
}
