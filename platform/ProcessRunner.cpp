// Placeholder until the runner lands.
#include "platform/ProcessRunner.h"
#include <QProcess>
#include <QStandardPaths>

namespace vex {
bool isMacToolName(const QString &) { return false; }
QString resolveTool(const QString &name) { return QStandardPaths::findExecutable(name); }
RunResult runTool(const QString &program, const QStringList &args, Channels channels, int timeoutMs, const QByteArray &in)
{
    RunResult r;
    QProcess p;
    if (channels == Channels::Merged)
        p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(resolveTool(program), args);
    r.started = p.waitForStarted();
    if (!r.started)
        return r;
    if (!in.isEmpty())
        p.write(in);
    p.closeWriteChannel();
    p.waitForFinished(timeoutMs);
    r.exitCode = p.exitCode();
    r.rawOut = p.readAllStandardOutput();
    r.out = QString::fromUtf8(r.rawOut).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return r;
}
bool startDetachedTool(const QString &program, const QStringList &args, qint64 *pid)
{
    return QProcess::startDetached(resolveTool(program), args, QString(), pid);
}
int stopOwnChildren(int) { return 0; }
int runningChildCount() { return 0; }
} // namespace vex
