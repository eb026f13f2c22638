#pragma once
// Shared by the tests: a Mac-like root in a temporary folder and paths of the
// staged build.
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>
#include <functional>
#include <initializer_list>
#include <vector>

namespace vextest {

/// A temporary folder that VEXILON_ROOT points at while the object lives.
class ScopedRoot
{
public:
    ScopedRoot();
    ~ScopedRoot();
    QString path() const { return m_dir.path(); }
    /// The home the root gave the process; empty when the test had chosen one.
    QString home() const { return m_ownHome ? m_home.path() : QString(); }
    /// Creates a file (and its folders) under the root; returns its host path.
    QString writeFile(const QString &macPath, const QByteArray &data);
private:
    QTemporaryDir m_dir;
    QByteArray m_oldRoot;
    bool m_hadRoot;
    // Agents started or stopped while the root stands meet their own seat,
    // never the user's running ones: in a home of the root's own, unless the
    // test chose one, and an earlier version's in a runtime folder of its own.
    QTemporaryDir m_runtime;
    QByteArray m_oldRuntime;
    bool m_hadRuntime;
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    bool m_ownHome;
};

/// HOME while the object lives.
class ScopedHome
{
public:
    explicit ScopedHome(const QByteArray &home) : m_old(qgetenv("HOME")) { qputenv("HOME", home); }
    ~ScopedHome() { qputenv("HOME", m_old); }

private:
    QByteArray m_old;
};

QString fixturePath(const QString &relative);

/// The bytes of entry `name` in the zip archive at `zipPath` (checked whole),
/// or "<no archive>" / "<no entry>".
QByteArray zipEntry(const QString &zipPath, const QByteArray &name);

/// A folder for big throw-away trees: memory-backed when the machine has
/// one (/dev/shm), so building and removing them costs no disk time.
QString fastTempBase();

/// True when the test program lies in a folder only root and its owner can
/// change. Launch agents for all users that start it are refused otherwise
/// (a build tree under /tmp, for example), which the agent tests need.
bool agentsForAllUsersAllowed();

/// Makes `base`/`top` and `depth` folders below it, one in the other (each
/// named "d"), with `bytes` bytes in a file "f" at every `fileEvery`-th level
/// and at the bottom. Built by descriptors, so no path is ever spelled out.
/// Returns the number of files made, or -1.
int makeDeepTree(const QString &base, const char *top, int depth, int fileEvery, int bytes);

/// Removes `path` and all below it by the bytes of the names, without
/// following a link and opening closed folders on the way, which
/// QTemporaryDir cannot do for names that are not valid UTF-8; true when
/// nothing is left. Holds one descriptor for each level of the tree.
bool removeTreeBytes(const QByteArray &path);

/// A temporary folder removed with removeTreeBytes() when the object ends.
class TempTree
{
public:
    TempTree() = default;
    ~TempTree();
    QString path() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }
private:
    QTemporaryDir m_dir;
};

/// Lowers the soft limit of open descriptors while the object lives.
class ScopedFdLimit
{
public:
    explicit ScopedFdLimit(unsigned long limit);
    ~ScopedFdLimit();
private:
    unsigned long m_old = 0;
    bool m_set = false;
};

/// Sets the last access of `path` (not following a link) `days` and an hour
/// back, so an age threshold of `days` counts it as unused; true when set.
bool setLastRead(const QString &path, int days);

/// Where this user's record for the shared name `sharedPath` lies when its
/// usual folder is free: the same name in ".VexilonMac-<uid>" beside it.
QString ownRecordPath(const QString &sharedPath);

/// Keeps every log message of any thread while it lives, instead of
/// printing it.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;
    /// The messages so far, in order.
    QStringList messages() const;
private:
    QtMessageHandler m_previous;
};

/// The "NAME=VALUE" lines a probe printed, by name.
QMap<QString, QString> nameValueLines(const QByteArray &out);

/// A file mounted over another (`over`, an existing file) in a private
/// mount namespace, so a child sees prepared system files.
struct BindMount {
    QByteArray from;
    QByteArray over;
};

/// Empty when this machine shows its disks (in sysfs, where the disk-tool
/// stand-ins read them); otherwise why not, for QSKIP: a chroot without /sys.
QString noDisksShown();

/// Gives the calling thread (and the threads it starts afterwards) a
/// mount namespace of its own, so what a test mounts is seen by nobody else.
/// Empty when done; otherwise why not, for QSKIP (it needs root).
QString privateMountNamespace();

/// Something mounted over the folder or file `at` for a test, in the
/// private mount namespace the thread already has; unmounted when the
/// object goes. `Folder` and `File` bind a fresh folder or file of `scratch`
/// (same file system: only the mount id tells), `TmpfsFile` a file of a
/// tmpfs mounted in `scratch` (another file system). What is mounted holds
/// "canary". `Overlay` puts an overlay over the folder `at`, as a live system
/// has one: what `at` holds is the layer below, a tmpfs in `scratch` the layer
/// above, which takes what is written after; the layers lie on
/// two file systems, so a file reports the device of the layer it comes from.
/// `at` and `scratch` must not hold a comma, a colon or a backslash.
class TestMount
{
public:
    enum Kind { Folder, File, TmpfsFile, Overlay };
    TestMount(Kind kind, const QString &at, const QString &scratch);
    ~TestMount();
    TestMount(const TestMount &) = delete;
    TestMount &operator=(const TestMount &) = delete;
    /// Empty once mounted; otherwise why not.
    QString failure;
private:
    std::vector<QByteArray> m_unmount;
};

/// Runs a program as the user `uid` (group `uid`) with the supplementary
/// `groups`; the child ends with 99 when it cannot take them. With `binds`,
/// the child first gets a private mount namespace with those files mounted
/// over the others; it ends with kNoPrivateMounts when it cannot.
class AsUser : public QProcess
{
public:
    static constexpr int kNoPrivateMounts = 98;
    AsUser(uid_t uid, std::vector<gid_t> groups, std::vector<BindMount> binds = {})
        : m_uid(uid), m_groups(std::move(groups)), m_binds(std::move(binds))
    {
    }

protected:
    void setupChildProcess() override;

private:
    uid_t m_uid;
    std::vector<gid_t> m_groups;
    std::vector<BindMount> m_binds;
};

/// One entry of a POSIX ACL as the kernel stores it: tag (0x01 owner, 0x02 a
/// named user, 0x04 the group, 0x08 a named group, 0x10 the mask, 0x20
/// others), permission bits and, for named ones, the id.
struct AclEntry {
    quint16 tag;
    quint16 perm;
    quint32 id;
};

/// Sets the access ("system.posix_acl_access") or default
/// ("system.posix_acl_default") ACL `kind` of `path`; false with errno when
/// the file system keeps none.
bool setAcl(const QString &path, const char *kind, std::initializer_list<AclEntry> entries);

/// True when `path` carries the ACL `kind` (an access ACL beyond its mode, or
/// a default ACL).
bool hasAcl(const QString &path, const char *kind);

/// Sets or clears the file system's immutable flag of `path` (even root
/// cannot remove such a file), through the file itself, no tool needed;
/// false when the file system has no such flag.
bool setImmutable(const QString &path, bool on);

/// A copy of the built program `built` that any user may run, in a folder of
/// its own: the build tree may lie where others cannot reach (under /root,
/// say). Gone with the object.
class ProgramForAnyUser
{
public:
    explicit ProgramForAnyUser(const QString &built);
    /// Empty when the copy could not be made.
    QString path;
private:
    QTemporaryDir m_dir;
};

/// Runs `program` with `args` as the user `uid` with the supplementary
/// `groups` to its end; its exit code, or -1 when it did not run or end.
int exitCodeAs(uid_t uid, std::vector<gid_t> groups, const QString &program, const QStringList &args);

/// An environment variable set for a scope, then put back as it was.
struct ScopedEnv {
    ScopedEnv(const char *name, const QByteArray &value) : n(name), old(qgetenv(name)), had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv() { had ? qputenv(n, old) : qunsetenv(n); }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;
    const char *n;
    QByteArray old;
    bool had;
};

/// How a process ended that was sent a signal once it was ready.
struct SignalledEnd {
    bool ready = false;             ///< it was ready, so the signal went
    bool scratchWhileReady = false; ///< its scratch folder was there then
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QStringList scratchAfter; ///< its scratch folders still there after it
};

/// Sends `signo` (`times` over) to the started `process` once `ready` holds,
/// asked as its output comes (two minutes at most), then waits for it to end
/// by itself (killed after two more). Its scratch folders ("vexilon-*") are
/// looked for in `tempDir`, its TMPDIR.
SignalledEnd signalWhenReady(QProcess &process, const std::function<bool()> &ready, int signo, int times,
                             const QString &tempDir);

} // namespace vextest
