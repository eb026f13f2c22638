#include "preferences/TrayAgentControl.h"

#include "platform/fileops/FileOps.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/UserRecords.h"

#include <QFile>
#include <QFileInfo>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trayagent {

QString pidFilePath()
{
    return vex::userRecordPath(QLatin1String(kPidFile));
}

bool recordPid(qint64 pid)
{
    return vex::writeUserRecord(QLatin1String(kPidFile), QByteArray::number(pid) + '\n', 0644);
}

static qint64 readPid()
{
    // A shared folder: the file may be a planted link or FIFO.
    QByteArray text;
    if (!vex::readOwnFileNoFollow(pidFilePath(), 32, &text))
        return 0;
    bool ok = false;
    const qint64 pid = text.trimmed().toLongLong(&ok);
    return ok ? pid : 0;
}

bool isTrayAgentProcess(qint64 pid)
{
    if (pid <= 1 || pid == qint64(getpid()))
        return false;
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    struct stat st {};
    if (stat(proc.constData(), &st) != 0 || st.st_uid != getuid())
        return false;
    // The program's own name: the link target of exe, else argv[0].
    QString program = QFileInfo(QFile::symLinkTarget(QString::fromLatin1(proc + "/exe"))).fileName();
    if (program.isEmpty()) {
        QFile cmd(QString::fromLatin1(proc + "/cmdline"));
        if (cmd.open(QIODevice::ReadOnly))
            program = QFileInfo(QString::fromLocal8Bit(cmd.readAll().split('\0').value(0))).fileName();
    }
    return program == QLatin1String("QuarnelSMART");
}

bool stop()
{
    const qint64 pid = readPid();
    if (!isTrayAgentProcess(pid))
        return false;
    return ::kill(pid_t(pid), SIGTERM) == 0;
}

bool start(const QString &trayBundle)
{
    qint64 pid = 0;
    // The bundle lies beside our own executable; its path is not mapped.
    const QString exe = trayBundle + QStringLiteral("/Contents/MacOS/QuarnelSMART");
    if (!vex::startDetachedTool(exe, {}, &pid))
        return false;
    recordPid(pid);
    return true;
}

} // namespace trayagent
