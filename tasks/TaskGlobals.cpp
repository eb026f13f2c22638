#include "tasks/TaskGlobals.h"

QString StrUserPath;
QString StrUserName;
