#include "platform/ProcessRunner.h"

#include "platform/Environment.h"
#include "platform/VisibleText.h"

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

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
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

// The child's end of each channel; a pipe's ends are close-on-exec, so
// children started at the same time by other threads never hold them open.
struct Pipe {
    int read = -1;
    int write = -1;
    bool open() { int fds[2]; if (::pipe2(fds, O_CLOEXEC) != 0) return false; read = fds[0]; write = fds[1]; return true; }
};

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Reads what the pipe has now; false at its end or on an error.
bool drain(int fd, QByteArray *into)
{
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            into->append(buf, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && errno == EAGAIN;
    }
}

// A write to a child that has already ended must fail, not raise SIGPIPE in
// the whole program: the signal is held for this thread and a pending one
// taken back.
ssize_t writeWithoutSigpipe(int fd, const char *data, size_t size)
{
    sigset_t pipeSet, old;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    ::sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSet, &old);
    ssize_t n;
    do
        n = ::write(fd, data, size);
    while (n < 0 && errno == EINTR);
    const int saved = errno;
    if (n < 0 && saved == EPIPE && !alreadyPending) {
        const timespec now{0, 0};
        while (::sigtimedwait(&pipeSet, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = saved;
    return n;
}

int openProcessFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    Q_UNUSED(pid);
    return -1;
#endif
}

// Of the error output a run to a file keeps for the log, the first bytes:
// a tool that warns about every entry of a large volume must not fill memory.
constexpr int kErrorKeptToFile = 1 << 20;

RunResult runChild(const QString &program, const QStringList &args, Channels channels, int timeoutMs,
                   const QByteArray &standardInput, const QString &outputFile)
{
    RunResult r;
    const QString path = resolveTool(program);
    if (path.isEmpty()) {
        qWarning("runTool: no program for %s", qUtf8Printable(visibleText(program)));
        return r;
    }

    quint64 generation;
    {
        QMutexLocker lock(&childMutex);
        generation = stopGeneration;
    }

    // Started by posix_spawn, which does not copy the address space: a fork
    // of a large, many-threaded program costs more than most tools run.
    Pipe in, out, err;
    int fileFd = -1;
    bool ready = in.open();
    if (outputFile.isEmpty())
        ready = ready && out.open();
    else
        ready = ready && (fileFd = ::open(QFile::encodeName(outputFile).constData(),
                                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) >= 0;
    if (channels == Channels::Separate)
        ready = ready && err.open();
    auto closeAll = [&] {
        for (int *fd : {&in.read, &in.write, &out.read, &out.write, &err.read, &err.write, &fileFd})
            closeFd(*fd);
    };
    if (!ready) {
        qWarning("runTool: no channels for %s", qUtf8Printable(visibleText(path)));
        closeAll();
        return r;
    }
    const int outFd = fileFd >= 0 ? fileFd : out.write;
    const int errFd = channels == Channels::Merged ? outFd : err.write;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    ::posix_spawnattr_init(&attr);
    // Each child leads its own process group, so a stop also reaches what a
    // script started in turn; it starts with default signals and none blocked.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setpgroup(&attr, 0);
    ::posix_spawnattr_setsigmask(&attr, &none);
    ::posix_spawnattr_setsigdefault(&attr, &defaults);
    ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const QByteArray file = QFile::encodeName(path);
    QList<QByteArray> argBytes{file};
    for (const QString &a : args)
        argBytes << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, file.constData(), &actions, &attr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attr);
    closeFd(in.read);
    closeFd(out.write);
    closeFd(err.write);
    closeFd(fileFd);
    if (spawned != 0) {
        qWarning("runTool: %s did not start: %s", qUtf8Printable(visibleText(path)), std::strerror(spawned));
        closeAll();
        return r;
    }
    r.started = true;
    {
        QMutexLocker lock(&childMutex);
        children().insert(pid);
        if (generation != stopGeneration)
            signalChild(pid, SIGKILL); // started while a stop was under way
    }

    // Fed, read and waited for in one loop: a child that fills a pipe while
    // its input is still being written never stalls either side.
    int procFd = openProcessFd(pid);
    for (int fd : {in.write, out.read, err.read})
        if (fd >= 0)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    if (standardInput.isEmpty())
        closeFd(in.write);
    QElapsedTimer timer;
    timer.start();
    qint64 written = 0;
    QByteArray errBytes;
    const int errMost = outputFile.isEmpty() ? -1 : kErrorKeptToFile;
    qint64 errLeftOut = 0;
    const auto keepError = [&] {
        if (errMost >= 0 && errBytes.size() > errMost) {
            errLeftOut += errBytes.size() - errMost;
            errBytes.truncate(errMost);
        }
    };
    int status = 0;
    bool exited = false;
    while (!exited) {
        pollfd fds[4];
        int n = 0;
        auto add = [&](int fd, short events) { if (fd >= 0) fds[n++] = pollfd{fd, events, 0}; };
        add(in.write, POLLOUT);
        add(out.read, POLLIN);
        add(err.read, POLLIN);
        add(procFd, POLLIN);
        int wait = procFd >= 0 ? -1 : 5; // without a process descriptor, look now and then
        if (timeoutMs >= 0) {
            const qint64 left = timeoutMs - timer.elapsed();
            if (left <= 0) {
                r.timedOut = true;
                signalChild(pid, SIGKILL);
                break;
            }
            wait = wait < 0 ? int(left) : int(qMin<qint64>(wait, left));
        }
        const int ready = ::poll(fds, nfds_t(n), wait);
        if (ready < 0 && errno != EINTR)
            break;
        if (in.write >= 0) {
            const ssize_t w = writeWithoutSigpipe(in.write, standardInput.constData() + written,
                                                  size_t(standardInput.size() - written));
            if (w > 0)
                written += w;
            if ((w < 0 && errno != EAGAIN && errno != EINTR) || written >= standardInput.size())
                closeFd(in.write);
        }
        if (out.read >= 0 && !drain(out.read, &r.rawOut))
            closeFd(out.read);
        if (err.read >= 0 && !drain(err.read, &errBytes))
            closeFd(err.read);
        keepError();
        // The child's end, not its channels', ends the run: something it
        // started may keep them open.
        pid_t got;
        do
            got = ::waitpid(pid, &status, WNOHANG);
        while (got < 0 && errno == EINTR);
        exited = got == pid || (got < 0 && errno == ECHILD);
    }
    if (!exited) {
        pid_t got;
        do
            got = ::waitpid(pid, &status, 0);
        while (got < 0 && errno == EINTR);
    }
    // What was written before the end is still read.
    if (out.read >= 0)
        drain(out.read, &r.rawOut);
    if (err.read >= 0)
        drain(err.read, &errBytes);
    keepError();
    closeFd(procFd);
    closeAll();
    {
        QMutexLocker lock(&childMutex);
        children().remove(pid);
    }

    r.crashed = !r.timedOut && WIFSIGNALED(status);
    r.exitCode = (r.crashed || r.timedOut || !WIFEXITED(status)) ? -1 : WEXITSTATUS(status);
    if (outputFile.isEmpty())
        r.out = splitLines(r.rawOut);
    else
        r.rawOut.clear();
    if (errLeftOut > 0) {
        if (!errBytes.isEmpty() && !errBytes.endsWith('\n'))
            errBytes += '\n';
        errBytes += "(" + QByteArray::number(errLeftOut) + " more bytes of error output left out)\n";
    }
    if (channels == Channels::Separate) {
        r.err = splitLines(errBytes);
        r.rawErr = errBytes;
    }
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
        qWarning("startDetachedTool: no program for %s", qUtf8Printable(visibleText(program)));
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
