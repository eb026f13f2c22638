/*
 * Builds the user's Trash path afresh on each call from two globals.
 */
#include "tasks/TaskGlobals.h"

#include "platform/Paths.h"

QString StrUserPath;
QString StrUserName;

QString userTrashFolder()
{
    return vex::macPath(StrUserPath + StrUserName + QStringLiteral("/.Trash"));
}
