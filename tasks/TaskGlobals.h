#pragma once
// Globals shared by the task modes' dialogs and workers.
#include <QString>

/// "/Users/" (or "/private/var/" for root) and the name of the user's home
/// folder; the user's Trash is StrUserPath + StrUserName + "/.Trash".
extern QString StrUserPath;
extern QString StrUserName;
