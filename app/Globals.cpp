/*
 * Defines the process-wide start-up variables and derives two of them, userName and userPath, from
 * the home folder.
 */
#include "app/Globals.h"

#include <QDir>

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
    userName = QDir(QDir::homePath()).dirName();
    // The closing slash lets callers append userName directly: "/Users/" and "anna" give
    // "/Users/anna".
    userPath = userName == QLatin1String("root") ? QStringLiteral("/private/var/") : QStringLiteral("/Users/");
}
