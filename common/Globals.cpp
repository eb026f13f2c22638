/*
 * Holds the start-up state that the rest of the program reads, and the steps that fill it.
 * setStartUpPaths derives the folders from the executable's folder and copies two of them into
 * pApp, so it has to run before anything that opens the link plist through pApp, and before
 * fillSoundFilePath, which writes SoundFilesPath into the settings. The remaining steps do not
 * depend on one another.
 */
#include "common/Globals.h"

#include "common/GlobalApp.h"
#include "platform/Paths.h"
#include "platform/Environment.h"

#include <QDir>
#include <QSettings>

QString TaskName;
bool bScheduleLauncher = false;
QString userName;
QString userPath;
QString MainApplicationPath;
QString strPlistPath;
QString BlackListPath;
QString strUserBlackListPath;
QString strPrefFileSettingPath;
QString strIgnoreFileList;
QString SoundFilesPath;
QString HelpFilePath;
QString strTmpMemoryInfoPath;
QString TranslatorPath;
QStringList strListApp;
bool dragged = false;
bool updateWindowTitle = false;

void GetUserName()
{
    userName = QDir(vex::homeFolder()).dirName();
    userPath = userName == QLatin1String("root") ? QStringLiteral("/private/var/") : QStringLiteral("/Users/");
}

QString dataFolderFrom(const QString &exeDir)
{
    QDir dir(exeDir);
    // Each cdUp drops one component: from /a/b/c/d/e the loop reaches /a, and the result is
    // /a/Resources when that folder exists, else /a.
    for (int i = 0; i < 4; ++i)
        dir.cdUp();
    dir.cd(QStringLiteral("Resources"));
    return dir.absolutePath();
}

QString trayAgentPathFrom(const QString &exeDir)
{
    QDir dir(exeDir);
    dir.cdUp();
    return dir.absolutePath() + QStringLiteral("/MacOS/QuarnelSMART.app");
}

void setStartUpPaths(const QString &exeDir)
{
    const QString data = dataFolderFrom(exeDir);
    MainApplicationPath = trayAgentPathFrom(exeDir);
    BlackListPath = data + QStringLiteral("/black.plist");
    strUserBlackListPath = data + QStringLiteral("/UserBlackList.plist");
    strPlistPath = data + QStringLiteral("/VexilonMacLink.plist");
    pApp.strLinkPlistPath = strPlistPath;
    strPrefFileSettingPath = data + QStringLiteral("/VexilonMacSettings.plist");
    SoundFilesPath = data + QStringLiteral("/Glass.wav");
    strIgnoreFileList = data + QStringLiteral("/IgnoreFileList.plist");
    HelpFilePath = data;
    pApp.strResourcePath = HelpFilePath;
    strTmpMemoryInfoPath = data + QStringLiteral("/MemInfo.cht");
}

void createLauncherFolder()
{
    QDir dir(vex::macPath(QStringLiteral("/Library/Application Support")));
    // mkdir makes one level at a time and just returns false for a folder that exists; cd then
    // decides, so the inner folder is still made when the outer one was already there.
    dir.mkdir(QStringLiteral(".VexilonMac"));
    if (dir.cd(QStringLiteral(".VexilonMac")))
        dir.mkdir(QStringLiteral(".Launcher"));
}

QString cleanTaskName(const QString &firstArgument)
{
    QString name = firstArgument;
    name.remove(QStringLiteral("-NSDocumentRevisionsDebugMode"), Qt::CaseSensitive);
    return name;
}

void fillSoundFilePath(QSettings &prefs)
{
    if (prefs.value(QStringLiteral("SoundFilePath")).toString().isEmpty())
        prefs.setValue(QStringLiteral("SoundFilePath"), SoundFilesPath);
}
