#pragma once
// Start-up globals of the main program: set once by main's prologue and read
// by the windows, workers and task modes.
#include <QString>
#include <QStringList>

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
