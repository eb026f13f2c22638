#pragma once
// Starting and stopping the tray agent QuarnelSMART. It is stopped by the
// process id it recorded, never by its name, and only when that process
// still is a QuarnelSMART of this user.
#include "platform/UserRecords.h"

#include <QString>

namespace trayagent {

inline constexpr const char *kPidFile = vex::records::kTrayPid;

/// Host path of this user's pid file (see platform/UserRecords.h).
QString pidFilePath();
/// Records a process id in the pid file (mode 0644, no link followed).
bool recordPid(qint64 pid);
/// True when `pid` runs, belongs to this user and its program is QuarnelSMART.
bool isTrayAgentProcess(qint64 pid);
/// Stops the recorded tray agent (SIGTERM) when it is one; returns true
/// when a process was signalled. A stale or foreign id is left alone.
bool stop();
/// Starts the tray agent of the bundle `trayBundle` (MainApplicationPath)
/// and records its process id.
bool start(const QString &trayBundle);

} // namespace trayagent
