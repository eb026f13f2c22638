#pragma once
// Start-up globals of the main program: set once by main's prologue and read
// by the windows, workers and task modes.
#include <QString>
#include <QStringList>

class QSettings;

extern QString TaskName;
extern bool bScheduleLauncher;
extern QString userName;
extern QString userPath;
extern QString MainApplicationPath;
extern QString strPlistPath;
extern QString BlackListPath;
extern QString strUserBlackListPath;
extern QString strPrefFileSettingPath;
extern QString strIgnoreFileList;
extern QString SoundFilesPath;
extern QString HelpFilePath;
extern QString strTmpMemoryInfoPath;
extern QString TranslatorPath;
extern QStringList strListApp;

/// A drag of a frameless window is under way (left press in its drag area).
extern bool dragged;
/// Set by the tool windows' update-check slots; cleared by the message box.
extern bool updateWindowTitle;

/// Sets userName (last component of the home folder) and userPath
/// ("/private/var/" for exactly "root", else "/Users/").
void GetUserName();

/// The data folder D from the executable's folder E: four levels up, then
/// "Resources"; a step that fails leaves the folder last reached.
QString dataFolderFrom(const QString &exeDir);
/// The tray agent's bundle beside the main executable: E, up one, "/MacOS/QuarnelSMART.app".
QString trayAgentPathFrom(const QString &exeDir);
/// Sets the path globals and the paths of pApp from the executable's folder.
void setStartUpPaths(const QString &exeDir);
/// Creates "/Library/Application Support/.VexilonMac/.Launcher" where it can.
void createLauncherFolder();
/// The task name: the first argument without any "-NSDocumentRevisionsDebugMode".
QString cleanTaskName(const QString &firstArgument);
/// Fills "SoundFilePath" with SoundFilesPath when it is missing or empty; a
/// value already there stays, whether or not its file exists.
void fillSoundFilePath(QSettings &prefs);
