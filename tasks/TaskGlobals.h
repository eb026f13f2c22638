#pragma once
// Globals shared by the task modes' dialogs and workers.
#include <QString>

/// "/Users/" (or "/private/var/" for root) and the user's home-folder name;
/// the user's Trash is StrUserPath + StrUserName + "/.Trash". Set on the GUI
/// thread before any worker that reads them exists.
extern QString StrUserPath;
extern QString StrUserName;

/// Host path of the user's Trash, from StrUserPath and StrUserName.
QString userTrashFolder();
