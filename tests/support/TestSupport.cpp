/*
 * Helpers that give a test a controlled surrounding: redirected environment variables, odd file
 * trees, mounts, ACLs, children under another user and captured logs. The guard objects change
 * state of the process or the machine in their constructor and undo it in their destructor, so
 * guards over the same state have to end in reverse order. Failures are handed back as a value or
 * a text instead of ending the test, and the caller has to look at it. A TestMount relies on
 * privateMountNamespace() having succeeded earlier on the same thread, since without it the mounts
 * would land in the namespace the process shares with others.
 */
#include "tests/support/TestSupport.h"

#include "preferences/LaunchAgents.h"

#include <zip.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QMutex>

#include <algorithm>
#include <csignal>
#include <cerrno>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <grp.h>
#include <pwd.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace vextest {

// The initialisers read the old values before the body overwrites them. qgetenv() gives the same
// empty array for an unset and an empty variable, hence the separate flags that let the destructor
// tell the two apart.
ScopedRoot::ScopedRoot()
    : m_oldRoot(qgetenv("VEXILON_ROOT")), m_hadRoot(qEnvironmentVariableIsSet("VEXILON_ROOT")),
      m_oldRuntime(qgetenv("XDG_RUNTIME_DIR")), m_hadRuntime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")),
      m_oldHome(qgetenv("HOME")), m_ownHome(false)
{
    qputenv("VEXILON_ROOT", m_dir.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    // The user's real home, as the test run was given it.
    const struct passwd *pw = ::getpwuid(::geteuid());
    // HOME is replaced only when it is empty or names the account's own home from the password
    // database; another value was chosen by the test and stays. Both sides are cleaned first, so
    // "/home/u/" matches "/home/u".
    if (m_oldHome.isEmpty() || (pw && QDir::cleanPath(QFile::decodeName(m_oldHome)) == QDir::cleanPath(QFile::decodeName(pw->pw_dir)))) {
        m_ownHome = true;
        qputenv("HOME", QFile::encodeName(m_home.path()));
    }
}

ScopedRoot::~ScopedRoot()
{
    if (m_hadRoot)
        qputenv("VEXILON_ROOT", m_oldRoot);
    else
        qunsetenv("VEXILON_ROOT");
    if (m_hadRuntime)
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    // A HOME that the constructor left alone is not written here either, so a change made by the
    // test meanwhile survives.
    if (m_ownHome)
        qputenv("HOME", m_oldHome);
}

QString ScopedRoot::writeFile(const QString &macPath, const QByteArray &data)
{
    // Plain joining: `macPath` has to begin with a slash, or its first part would run into the
    // folder's name.
    const QString host = m_dir.path() + macPath;
    QDir().mkpath(QFileInfo(host).absolutePath());
    QFile f(host);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
    return host;
}

QString fixturePath(const QString &relative)
{
    return QStringLiteral(VEX_FIXTURES) + QLatin1Char('/') + relative;
}

namespace {

/// Removes what the folder open at `dirFd` holds, and closes it.
void emptyFolder(int dirFd)
{
    // On success the stream owns `dirFd`, and closedir() at the end closes it; on failure it is
    // still ours to close.
    DIR *d = ::fdopendir(dirFd);
    if (!d) {
        ::close(dirFd);
        return;
    }
    // All names are gathered before anything is removed, because deleting entries while readdir()
    // walks the folder may change what it returns.
    std::vector<QByteArray> names;
    while (const struct dirent *e = ::readdir(d)) {
        const QByteArray n(e->d_name);
        if (n != "." && n != "..")
            names.push_back(n);
    }
    const int fd = ::dirfd(d);
    for (const QByteArray &n : names) {
        struct stat st;
        // The link itself is examined, so a link to a folder counts as a non-folder below and is
        // unlinked, and its target is never entered.
        if (::fstatat(fd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISDIR(st.st_mode)) {
            ::unlinkat(fd, n.constData(), 0);
            continue;
        }
        ::fchmodat(fd, n.constData(), 0700, 0);
        // The mode was opened up just before, as a folder without read or search rights could not
        // be listed or emptied by an ordinary user. The recursive call takes over `sub` and closes
        // it.
        const int sub = ::openat(fd, n.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0)
            emptyFolder(sub);
        ::unlinkat(fd, n.constData(), AT_REMOVEDIR);
    }
    ::closedir(d);
}

} // namespace

bool removeTreeBytes(const QByteArray &path)
{
    struct stat st;
    // A path that does not exist counts as removed, any other lstat() error does not, and an empty
    // path is refused outright.
    if (path.isEmpty() || ::lstat(path.constData(), &st) != 0)
        return !path.isEmpty() && errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(path.constData()) == 0;
    ::chmod(path.constData(), 0700);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        emptyFolder(fd);
    // emptyFolder() reports nothing; rmdir() gives the verdict, as it fails on a folder that still
    // holds an entry.
    return ::rmdir(path.constData()) == 0;
}

TempTree::~TempTree()
{
    // This body runs before the member's own destructor, so QTemporaryDir finds the folder already
    // gone.
    if (m_dir.isValid())
        removeTreeBytes(QFile::encodeName(m_dir.path()));
}

QString fastTempBase()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable() && !shm.isSymLink())
        return shm.filePath();
    return QDir::tempPath();
}

int makeDeepTree(const QString &base, const char *top, int depth, int fileEvery, int bytes)
{
    const int baseFd = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // mkdirat() fails on an existing name, so the tree is always a new one and `top` must not be
    // there yet.
    if (baseFd < 0 || ::mkdirat(baseFd, top, 0755) != 0)
        return -1;
    int cur = ::openat(baseFd, top, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(baseFd);
    const QByteArray data(bytes, 'x');
    int files = 0;
    for (int level = 0; cur >= 0; ++level) {
        // Level 0 is `top` itself. With depth 5 and fileEvery 2, files go into levels 0, 2, 4 and
        // 5, so 4 is returned; with depth 4 the bottom is also a second level and gets one file,
        // making 3. A fileEvery of 0 leaves just the bottom one.
        if (level == depth || (fileEvery > 0 && level % fileEvery == 0)) {
            const int f = ::openat(cur, "f", O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (f < 0 || ::write(f, data.constData(), size_t(bytes)) != bytes) {
                ::close(cur);
                return -1;
            }
            ::close(f);
            ++files;
        }
        if (level == depth)
            break;
        if (::mkdirat(cur, "d", 0755) != 0) {
            ::close(cur);
            return -1;
        }
        // The child is opened before the parent is closed, so at most two folder descriptors are
        // held however deep the tree gets. A failed open makes `cur` negative, which ends the loop
        // and returns -1.
        const int next = ::openat(cur, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(cur);
        cur = next;
    }
    if (cur < 0)
        return -1;
    ::close(cur);
    return files;
}

ScopedFdLimit::ScopedFdLimit(unsigned long limit)
{
    struct rlimit r;
    if (::getrlimit(RLIMIT_NOFILE, &r) != 0)
        return;
    m_old = r.rlim_cur;
    // Only the soft limit changes. The hard one stays, which is what lets the destructor raise the
    // soft limit again without privileges.
    r.rlim_cur = limit;
    m_set = ::setrlimit(RLIMIT_NOFILE, &r) == 0;
}

ScopedFdLimit::~ScopedFdLimit()
{
    if (!m_set)
        return;
    struct rlimit r;
    // The limits are read afresh, so a hard limit changed meanwhile is not overwritten with an old
    // value.
    if (::getrlimit(RLIMIT_NOFILE, &r) == 0) {
        r.rlim_cur = m_old;
        ::setrlimit(RLIMIT_NOFILE, &r);
    }
}

QByteArray zipEntry(const QString &zipPath, const QByteArray &name)
{
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za)
        return "<no archive>";
    QByteArray data = "<no entry>";
    if (zip_file_t *f = zip_fopen(za, name.constData(), 0)) {
        // The placeholder goes as soon as the entry opens, so an empty entry yields empty bytes
        // and not "<no entry>".
        data.clear();
        char buf[65536];
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0)
            data.append(buf, int(n));
        zip_fclose(f);
    }
    zip_discard(za);
    return data;
}

bool agentsForAllUsersAllowed()
{
    return agents::changeableByOthers(agents::programPath()).isEmpty();
}

bool setLastRead(const QString &path, int days)
{
    // The extra hour keeps the stamp clear of the threshold: for 30 days it lies 2592000 + 3600 =
    // 2595600 seconds back. UTIME_OMIT below leaves the modification time as it is.
    const qint64 at = QDateTime::currentSecsSinceEpoch() - qint64(days) * 86400 - 3600;
    struct timespec times[2] = {{time_t(at), 0}, {0, UTIME_OMIT}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

QString ownRecordPath(const QString &sharedPath)
{
    // The slash stays with the name: for user 1000, "/a/b/x" becomes "/a/b/.VexilonMac-1000/x".
    const int slash = sharedPath.lastIndexOf('/');
    return sharedPath.left(slash) + "/.VexilonMac-" + QString::number(::geteuid()) + sharedPath.mid(slash);
}

namespace {
QMutex g_logMutex;
QStringList g_logged;
void keepLogged(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // Qt calls the handler on whichever thread logs, so each access to the shared list takes the
    // mutex.
    QMutexLocker lock(&g_logMutex);
    g_logged << message;
}
} // namespace

LogCapture::LogCapture()
{
    {
        // The list is shared by all captures and outlives them, so it is emptied before the
        // handler goes in; a second capture started inside another would wipe the first one's
        // messages.
        QMutexLocker lock(&g_logMutex);
        g_logged.clear();
    }
    m_previous = qInstallMessageHandler(keepLogged);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::messages() const
{
    QMutexLocker lock(&g_logMutex);
    return g_logged;
}

QMap<QString, QString> nameValueLines(const QByteArray &out)
{
    QMap<QString, QString> values;
    for (const QByteArray &line : out.split('\n')) {
        const int eq = line.indexOf('=');
        // The first "=" splits the line, so "A=b=c" gives "A" the value "b=c". Lines without "="
        // or with nothing before it are skipped, and a repeated name keeps its last value.
        if (eq > 0)
            values.insert(QString::fromLocal8Bit(line.left(eq)), QString::fromLocal8Bit(line.mid(eq + 1)));
    }
    return values;
}

void AsUser::setupChildProcess()
{
    // This runs in the child before the program starts. The mounts come first because they need
    // the root rights given up at the end.
    if (!m_binds.empty()) {
        // Nothing mounted here reaches the parent's view of the system.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(kNoPrivateMounts);
        for (const BindMount &b : m_binds)
            if (::mount(b.from.constData(), b.over.constData(), nullptr, MS_BIND, nullptr) != 0)
                ::_exit(kNoPrivateMounts);
    }
    // The order matters: setuid() gives up the right to change groups, so it has to come last.
    // _exit() leaves without running the exit handlers copied from the parent.
    if (::setgroups(m_groups.size(), m_groups.data()) != 0 || ::setgid(gid_t(m_uid)) != 0 || ::setuid(m_uid) != 0)
        ::_exit(99);
}

QString noDisksShown()
{
    if (QDir(QStringLiteral("/sys/class/block")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        return QStringLiteral("this machine shows no disks: /sys/class/block is empty or missing");
    return QString();
}

QString privateMountNamespace()
{
    if (::geteuid() != 0)
        return QStringLiteral("mounting needs root");
    // A new namespace starts as a copy whose shared mounts still pass events to the old one;
    // making the whole tree private cuts that link.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("this machine does not let the test make a private mount namespace");
    return QString();
}

TestMount::TestMount(Kind kind, const QString &at, const QString &scratch)
{
    QDir().mkpath(scratch);
    QString from = scratch + QStringLiteral("/mounted");
    if (kind == Overlay) {
        const QByteArray fs = QFile::encodeName(scratch + QStringLiteral("/above"));
        const QByteArray below = QFile::encodeName(at);
        // In overlay options a comma separates options, a colon separates lower layers and a
        // backslash escapes, so such a path would be read as something else.
        for (const QByteArray &p : {fs, below})
            if (p.contains(',') || p.contains(':') || p.contains('\\')) {
                failure = QStringLiteral("an overlay cannot take the path ") + QFile::decodeName(p);
                return;
            }
        if (!QDir().mkpath(QFile::decodeName(fs)) || ::mount("tmpfs", fs.constData(), "tmpfs", 0, "size=4m") != 0) {
            failure = QStringLiteral("no tmpfs: ") + qt_error_string(errno);
            return;
        }
        // Each mount is noted as soon as it stands, so the destructor also undoes a constructor
        // that gave up halfway.
        m_unmount.push_back(fs);
        // Overlayfs needs the upper and the work folder on one file system, so both are made in
        // the tmpfs.
        if (!QDir().mkpath(QFile::decodeName(fs + "/upper")) || !QDir().mkpath(QFile::decodeName(fs + "/work"))) {
            failure = QStringLiteral("cannot make the layer above");
            return;
        }
        // No shared inode numbers: each layer keeps its own device.
        const QByteArray options = "lowerdir=" + below + ",upperdir=" + fs + "/upper,workdir=" + fs + "/work,xino=off";
        if (::mount("overlay", below.constData(), "overlay", 0, options.constData()) != 0) {
            failure = QStringLiteral("overlay: ") + qt_error_string(errno);
            return;
        }
        m_unmount.push_back(below);
        return;
    }
    if (kind == TmpfsFile) {
        const QByteArray fs = QFile::encodeName(scratch + QStringLiteral("/tmpfs"));
        if (!QDir().mkpath(QFile::decodeName(fs)) || ::mount("tmpfs", fs.constData(), "tmpfs", 0, "size=1m") != 0) {
            failure = QStringLiteral("no tmpfs: ") + qt_error_string(errno);
            return;
        }
        m_unmount.push_back(fs);
        from = QFile::decodeName(fs) + QStringLiteral("/mounted");
    }
    if (kind == Folder)
        QDir().mkpath(from);
    // A bind mount needs a folder over a folder or a file over a file, so for `Folder` the canary
    // lies inside `from`, and otherwise `from` is the canary file.
    QFile f(kind == Folder ? from + QStringLiteral("/canary") : from);
    if (!f.open(QIODevice::WriteOnly) || f.write("canary") != 6) {
        failure = QStringLiteral("cannot write ") + f.fileName();
        return;
    }
    f.close();
    const QByteArray over = QFile::encodeName(at);
    if (::mount(QFile::encodeName(from).constData(), over.constData(), nullptr, MS_BIND, nullptr) != 0) {
        failure = QStringLiteral("bind mount: ") + qt_error_string(errno);
        return;
    }
    m_unmount.push_back(over);
}

TestMount::~TestMount()
{
    // Last mounted goes first: the overlay or bind lies on top of the tmpfs that feeds it.
    // MNT_DETACH takes a mount out of the tree even while something still uses it.
    for (auto it = m_unmount.rbegin(); it != m_unmount.rend(); ++it)
        ::umount2(it->constData(), MNT_DETACH);
}

ProgramForAnyUser::ProgramForAnyUser(const QString &built)
{
    const QString copy = m_dir.path() + QLatin1Char('/') + QFileInfo(built).fileName();
    // QTemporaryDir makes its folder for the owner alone, so it must be opened up before another
    // user can reach the copy. `path` is set only after every step worked.
    if (m_dir.isValid() && ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755) == 0 && QFile::copy(built, copy)
        && ::chmod(QFile::encodeName(copy).constData(), 0755) == 0)
        path = copy;
}

int exitCodeAs(uid_t uid, std::vector<gid_t> groups, const QString &program, const QStringList &args)
{
    AsUser run(uid, std::move(groups));
    run.start(program, args);
    // The limit is two minutes. A child that could not change its user has still ended normally,
    // so its 99 comes back like an exit code of the program.
    if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit)
        return -1;
    return run.exitCode();
}

bool setImmutable(const QString &path, bool on)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOFOLLOW makes a link fail instead
    // of changing its target.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // The flags are read first and written back whole, so the file's other flags survive.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

bool setAcl(const QString &path, const char *kind, std::initializer_list<AclEntry> entries)
{
    // The kernel takes entries only in tag order.
    std::vector<AclEntry> sorted(entries);
    std::sort(sorted.begin(), sorted.end(), [](const AclEntry &a, const AclEntry &b) { return a.tag < b.tag; });
    // The attribute is a 4-byte version followed by 8-byte entries (2 + 2 + 4, with no padding in
    // AclEntry), so three entries make 28 bytes.
    const quint32 version = 2;
    QByteArray acl(reinterpret_cast<const char *>(&version), 4);
    for (const AclEntry &e : sorted)
        acl.append(reinterpret_cast<const char *>(&e), sizeof e);
    return ::setxattr(QFile::encodeName(path).constData(), kind, acl.constData(), size_t(acl.size()), 0) == 0;
}

bool hasAcl(const QString &path, const char *kind)
{
    // Size 0 asks just for the length, so no buffer is needed; any error counts as no ACL.
    return ::getxattr(QFile::encodeName(path).constData(), kind, nullptr, 0) >= 0;
}

SignalledEnd signalWhenReady(QProcess &process, const std::function<bool()> &ready, int signo, int times,
                             const QString &tempDir)
{
    SignalledEnd end;
    const QDeadlineTimer deadline(120000);
    // `ready` is asked before the state, so output that arrived just as the process ended still
    // counts. The wait returns after a second at the latest, which lets the deadline be checked
    // even with a silent process.
    while (!(end.ready = ready()) && process.state() == QProcess::Running && !deadline.hasExpired())
        process.waitForReadyRead(1000);
    const auto scratch = [&tempDir] {
        return QDir(tempDir).entryList({"vexilon-*"}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    // Looked up before the signal goes out, as the process may clear its folders on receiving it.
    end.scratchWhileReady = !scratch().isEmpty();
    if (end.ready)
        for (int i = 0; i < times; ++i)
            ::kill(pid_t(process.processId()), signo);
    // After a forced kill the defaults stay: CrashExit, code -1 and an empty `scratchAfter`, which
    // here means that nobody looked, not that nothing was left.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return end;
    }
    end.status = process.exitStatus();
    end.code = process.exitCode();
    end.scratchAfter = scratch();
    return end;
}

} // namespace vextest
