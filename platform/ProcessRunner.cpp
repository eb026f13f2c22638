#include "platform/ProcessRunner.h"

#include "platform/Environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace vex {

namespace {

// Names the program runs that mean a macOS tool. Linux has several of them with
// another meaning (fdisk edits partitions, stat and mount print other formats),
// so these only ever run our stand-ins.
const char *const macToolNames[] = {
    "diskutil", "ioreg", "system_profiler", "sw_vers", "csrutil", "gpt", "pdisk",
    "mdfind", "mdutil", "plutil", "defaults", "lsregister", "purge", "osascript",
    "launchctl", "open", "ditto", "fdisk", "mount", "stat", "ps", "top", "file", "killall",
};

// Folders where a macOS tool lives on a Mac; an absolute path there means the
// macOS tool and is resolved by its name like a bare name.
const char *const macToolFolders[] = {
    "/bin/", "/sbin/", "/usr/bin/", "/usr/sbin/", "/usr/libexec/", "/usr/local/bin/", "/System/",
};

// Children that runTool started and that have not been reaped yet.
QMutex childMutex;
// Counts stops; a child that registers after a stop began that it missed is
// ended at once (guarded by childMutex).
quint64 stopGeneration = 0;
QSet<qint64> &children()
{
    static QSet<qint64> set;
    return set;
}

// Each child leads its own process group, so a stop also reaches what a script
// started in turn.
class GroupProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::setpgid(0, 0); }
};

// True while pid is still a child of this process (running or not yet reaped);
// guards against signalling a process that reused a reaped child's id.
bool isOwnChild(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // "pid (comm) state ppid ..." where comm may hold blanks and brackets.
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
    return fields.size() > 1 && fields.at(1).toLongLong() == qint64(::getpid());
}

void signalChild(qint64 pid, int sig)
{
    if (::kill(pid_t(-pid), sig) != 0)
        ::kill(pid_t(pid), sig);
}

QStringList splitLines(const QByteArray &raw)
{
    QStringList lines;
    if (raw.isEmpty())
        return lines;
    // With the size given, a NUL byte (find -print0) does not end the text.
    lines = QString::fromUtf8(raw.constData(), raw.size()).split(QLatin1Char('\n'));
    if (raw.endsWith('\n'))
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QString executableIn(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return QString();
    const QFileInfo fi(QDir(folder).filePath(name));
    return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
}

QStringList standInFolders()
{
    // Running set-id, only the installed bundle's own tools are run: the
    // override is empty then, and the build tree is not looked at.
    QStringList folders;
    const QString fixtures = QString::fromLocal8Bit(environmentOverride("VEXILON_TOOLS"));
    if (!fixtures.isEmpty())
        folders << fixtures;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/tools");
#ifdef VEX_STAGED_EXE_DIR
    // Test builds only: test programs run from outside the staged bundle.
    if (!runsSetId())
        folders << QStringLiteral(VEX_STAGED_EXE_DIR "/tools");
#endif
    return folders;
}

} // namespace

bool isMacToolName(const QString &name)
{
    for (const char *mac : macToolNames) {
        if (name == QLatin1String(mac))
            return true;
    }
    return false;
}

QString resolveTool(const QString &name)
{
    if (name.isEmpty())
        return QString();
    QString bare = name;
    if (name.startsWith(QLatin1Char('/'))) {
        const QString base = QFileInfo(name).fileName();
        bool macFolder = false;
        for (const char *folder : macToolFolders)
            macFolder = macFolder || name.startsWith(QLatin1String(folder));
        if (!(macFolder && isMacToolName(base))) {
            const QFileInfo fi(name);
            return fi.isFile() && fi.isExecutable() ? name : QString();
        }
        bare = base;
    } else if (name.contains(QLatin1Char('/'))) {
        return QString();
    }
    if (isMacToolName(bare)) {
        for (const QString &folder : standInFolders()) {
            const QString found = executableIn(folder, bare);
            if (!found.isEmpty())
                return found;
        }
        return QString();
    }
    if (runsSetId())
        return QStandardPaths::findExecutable(bare, QString::fromLatin1(kTrustedPath).split(QLatin1Char(':')));
    return QStandardPaths::findExecutable(bare);
}

namespace {

RunResult runChild(const QString &program, const QStringList &args, Channels channels, int timeoutMs,
                   const QByteArray &standardInput, const QString &outputFile)
{
    RunResult r;
    const QString path = resolveTool(program);
    if (path.isEmpty()) {
        qWarning("runTool: no program for %s", qPrintable(program));
        return r;
    }

    quint64 generation;
    {
        QMutexLocker lock(&childMutex);
        generation = stopGeneration;
    }
    GroupProcess p;
    p.setProcessChannelMode(channels == Channels::Merged ? QProcess::MergedChannels
                                                         : QProcess::SeparateChannels);
    if (!outputFile.isEmpty()) {
        p.setStandardOutputFile(outputFile, QIODevice::Truncate);
        if (channels == Channels::Separate)
            p.setStandardErrorFile(QProcess::nullDevice());
    }
    p.start(path, args);
    if (!p.waitForStarted(-1)) {
        qWarning("runTool: %s did not start: %s", qPrintable(path), qPrintable(p.errorString()));
        return r;
    }
    r.started = true;
    const qint64 pid = p.processId();
    {
        QMutexLocker lock(&childMutex);
        children().insert(pid);
        if (generation != stopGeneration)
            signalChild(pid, SIGKILL); // started while a stop was under way
    }

    if (!standardInput.isEmpty())
        p.write(standardInput);
    p.closeWriteChannel();

    if (!p.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs) && p.state() != QProcess::NotRunning) {
        r.timedOut = true;
        signalChild(pid, SIGKILL);
        p.waitForFinished(-1);
    }
    {
        QMutexLocker lock(&childMutex);
        children().remove(pid);
    }

    r.crashed = !r.timedOut && p.exitStatus() == QProcess::CrashExit;
    r.exitCode = (r.crashed || r.timedOut) ? -1 : p.exitCode();
    if (outputFile.isEmpty()) {
        r.rawOut = p.readAllStandardOutput();
        r.out = splitLines(r.rawOut);
    }
    if (channels == Channels::Separate && outputFile.isEmpty())
        r.err = splitLines(p.readAllStandardError());
    return r;
}

} // namespace

RunResult runTool(const QString &program, const QStringList &args, Channels channels, int timeoutMs,
                  const QByteArray &standardInput)
{
    return runChild(program, args, channels, timeoutMs, standardInput, QString());
}

RunResult runToolToFile(const QString &program, const QStringList &args, const QString &outputFile,
                        Channels channels, int timeoutMs)
{
    if (outputFile.isEmpty())
        return RunResult();
    return runChild(program, args, channels, timeoutMs, QByteArray(), outputFile);
}

bool startDetachedTool(const QString &program, const QStringList &args, qint64 *pid)
{
    const QString path = resolveTool(program);
    if (path.isEmpty()) {
        qWarning("startDetachedTool: no program for %s", qPrintable(program));
        return false;
    }
    return QProcess::startDetached(path, args, QString(), pid);
}

int stopOwnChildren(int graceMs)
{
    QSet<qint64> signalled;
    {
        QMutexLocker lock(&childMutex);
        ++stopGeneration;
        for (qint64 pid : children()) {
            if (isOwnChild(pid)) {
                signalChild(pid, SIGTERM);
                signalled.insert(pid);
            }
        }
    }
    const int count = signalled.size();
    QElapsedTimer timer;
    timer.start();
    while (!signalled.isEmpty()) {
        {
            QMutexLocker lock(&childMutex);
            signalled.intersect(children());
            if (timer.elapsed() >= graceMs) {
                for (qint64 pid : qAsConst(signalled)) {
                    if (isOwnChild(pid))
                        signalChild(pid, SIGKILL);
                }
                break;
            }
        }
        if (!signalled.isEmpty())
            QThread::msleep(10);
    }
    return count;
}

int runningChildCount()
{
    QMutexLocker lock(&childMutex);
    return children().size();
}

} // namespace vex
