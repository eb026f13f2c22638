#pragma once
// Starting and stopping the tray agent QuarnelSMART. The running agent is
// known by the seat it holds for its user (platform/AgentSeat.h), never by
// its program's name or file, which an update replaces under it.
#include "platform/UserRecords.h"

#include <QString>

namespace trayagent {

/// The name of the agent's seat.
inline constexpr const char *kSeat = "QuarnelSMART";
/// How long a stop waits for the agent to go, and a start of the agent for
/// the one it replaces.
inline constexpr int kSeatWaitMs = 10000;
inline constexpr const char *kPidFile = vex::records::kTrayPid;

/// Host path of this user's pid file (see platform/UserRecords.h).
QString pidFilePath();
/// Records a process id in the pid file (mode 0644, no link followed).
bool recordPid(qint64 pid);
/// Asks this user's running tray agent to quit and waits until it has;
/// true when one ran and is gone.
bool stop();
/// Starts the tray agent of the bundle `trayBundle` (MainApplicationPath)
/// and records its process id. The agent takes the place of any still
/// running.
bool start(const QString &trayBundle);

} // namespace trayagent
