/*
 * Starts the agent program out of its bundle and notes its process id, but stops it through its
 * seat, so the noted id plays no part in stopping.
 */
#include "preferences/TrayAgentControl.h"

#include "platform/AgentSeat.h"
#include "platform/ProcessRunner.h"
#include "platform/UserRecords.h"

namespace trayagent {

QString pidFilePath()
{
    return vex::userRecordPath(QLatin1String(kPidFile));
}

bool recordPid(qint64 pid)
{
    return vex::writeUserRecord(QLatin1String(kPidFile), QByteArray::number(pid) + '\n', 0644);
}

bool stop()
{
    QString why;
    const bool stopped = vex::stopAgent(QLatin1String(kSeat), kSeatWaitMs, &why);
    if (!why.isEmpty())
        qWarning("tray agent not stopped: %s", qPrintable(why));
    return stopped;
}

bool start(const QString &trayBundle)
{
    qint64 pid = 0;
    // The bundle lies beside our own executable; its path is not mapped.
    const QString exe = trayBundle + QStringLiteral("/Contents/MacOS/QuarnelSMART");
    if (!vex::startDetachedTool(exe, {}, &pid))
        return false;
    // A failed record does not change the result, as the agent has started by then.
    recordPid(pid);
    return true;
}

} // namespace trayagent
