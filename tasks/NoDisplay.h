#pragma once
// Launch agents start the task modes without a display; start-up then runs
// them on the offscreen platform (and clears the variable it set for that).
// A question shown there could never be answered.
#include <QGuiApplication>

inline bool nobodyCanAnswer()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
