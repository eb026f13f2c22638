// A run with root's rights, or with capabilities under another user's id,
// acts for a user with her rights on one thread alone: that thread reads and
// makes only what she could (her groups, not root's; no capability in
// effect), what it makes is hers, and every other thread keeps its rights
// and groups meanwhile; the thread has its own back afterwards. Where her
// ids cannot be taken, nothing is done for her.
#include "platform/UserRights.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr uid_t kThird = 2049; // a user with no part in it
constexpr uid_t kAdmin = 2050; // an administrator whose start kept capabilities

constexpr quint32 bit(int cap) { return quint32(1) << cap; }
constexpr quint32 kOverFiles = bit(CAP_CHOWN) | bit(CAP_DAC_OVERRIDE) | bit(CAP_DAC_READ_SEARCH) | bit(CAP_FOWNER);
constexpr quint32 kTakingIds = bit(CAP_SETUID) | bit(CAP_SETGID);

/// The calling thread's effective capabilities (the first 32).
quint32 effectiveCaps()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    return ::syscall(SYS_capget, &header, data) == 0 ? data[0].effective : ~0u;
}

/// This thread alone becomes `uid` (every id of its) keeping `caps` in
/// effect, as a start with file capabilities does; false when it could not.
bool becomeWithCaps(uid_t uid, quint32 caps)
{
    if (::prctl(PR_SET_KEEPCAPS, 1, 0, 0, 0) != 0 || ::syscall(SYS_setresuid, uid, uid, uid) != 0)
        return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    data[0].permitted = data[0].effective = caps;
    return ::syscall(SYS_capset, &header, data) == 0 && effectiveCaps() == caps;
}

QByteArray enc(const QString &p) { return QFile::encodeName(p); }

/// 0 when the file opens for reading, else why not.
int readError(const QString &path)
{
    const int fd = ::open(enc(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

bool makeFile(const QString &path, const QByteArray &data, uid_t uid, gid_t gid, mode_t mode)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && (f.close(), true)
        && ::chown(enc(path).constData(), uid, gid) == 0 && ::chmod(enc(path).constData(), mode) == 0;
}

std::vector<gid_t> groupsOfThisThread()
{
    std::vector<gid_t> out(size_t(::getgroups(0, nullptr)));
    out.resize(size_t(::getgroups(int(out.size()), out.data())));
    return out;
}

} // namespace

class TestUserRights : public QObject
{
    Q_OBJECT
private slots:
    void herRightsAreOneThreadsAlone_data()
    {
        QTest::addColumn<quint32>("caps"); // ~0: root's own; else an administrator's id with these
        QTest::addColumn<bool>("taken");
        QTest::newRow("root") << ~0u << true;
        QTest::newRow("capabilities under an administrator's id") << (kOverFiles | kTakingIds) << true;
        QTest::newRow("capabilities that cannot take another's ids") << kOverFiles << false;
    }
    void herRightsAreOneThreadsAlone()
    {
        QFETCH(quint32, caps);
        QFETCH(bool, taken);
        if (::geteuid() != 0)
            QSKIP("taking a user's rights needs root");
        const struct passwd *pw = ::getpwnam("nobody");
        if (!pw || pw->pw_uid == 0)
            QSKIP("this machine has no account \"nobody\"");
        const uid_t her = pw->pw_uid;
        const gid_t herGroup = pw->pw_gid;
        QTemporaryDir dir;
        QVERIFY(::chmod(enc(dir.path()).constData(), 0755) == 0);
        const QString roots = dir.path() + "/root's `id`", grouped = dir.path() + "/group 0's",
                      hers = dir.path() + "/hers";
        QVERIFY(makeFile(roots, "root's", 0, 0, 0600));
        // Readable through root's group alone, which is not hers.
        QVERIFY(makeFile(grouped, "group 0's", kThird, 0, 0040));
        QVERIFY(QDir().mkdir(hers) && ::chown(enc(hers).constData(), her, herGroup) == 0
                && ::chmod(enc(hers).constData(), 0700) == 0);
        const std::vector<gid_t> groupsBefore = groupsOfThisThread();

        struct {
            bool became = true, ok = false;
            int roots = -1, grouped = -1, made = -1, rootsAfter = -1;
            struct stat madeSt {};
            quint32 capsInside = ~0u, capsAfter = 0;
            uid_t fsAfter = 0;
        } seen;
        QSemaphore inside, looked;
        std::thread as([&] {
            if (caps != ~0u)
                seen.became = becomeWithCaps(kAdmin, caps);
            {
                const vex::UserRights rights(her);
                seen.ok = rights.ok();
                seen.capsInside = effectiveCaps();
                seen.roots = readError(roots);
                seen.grouped = readError(grouped);
                // As a caller does: nothing of hers without her rights.
                const int fd = rights.ok()
                    ? ::open(enc(hers + "/made").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)
                    : -1;
                seen.made = fd < 0 ? errno : 0;
                if (fd >= 0) {
                    ::fstat(fd, &seen.madeSt);
                    ::close(fd);
                }
                inside.release();
                looked.acquire();
            }
            seen.rootsAfter = readError(roots);
            seen.capsAfter = effectiveCaps();
            seen.fsAfter = uid_t(::syscall(SYS_setfsuid, uid_t(-1)));
        });
        inside.acquire();
        // Meanwhile this thread is root's as it was.
        const int rootsHere = readError(roots);
        const std::vector<gid_t> groupsHere = groupsOfThisThread();
        looked.release();
        as.join();

        QVERIFY(seen.became);
        QCOMPARE(rootsHere, 0);
        QVERIFY(groupsHere == groupsBefore);
        QVERIFY(groupsOfThisThread() == groupsBefore);
        // The thread's own rights back, whichever they were.
        QCOMPARE(seen.rootsAfter, 0);
        QCOMPARE(seen.capsAfter, caps == ~0u ? effectiveCaps() : caps);
        QCOMPARE(seen.fsAfter, caps == ~0u ? uid_t(0) : kAdmin);
        QCOMPARE(seen.ok, taken);
        if (!taken) {
            // Refused, and nothing made with another's ids.
            QVERIFY(!QFileInfo::exists(hers + "/made"));
            return;
        }
        QCOMPARE(seen.capsInside, 0u);
        QCOMPARE(seen.roots, EACCES);
        QCOMPARE(seen.grouped, EACCES);
        QCOMPARE(seen.made, 0);
        QCOMPARE(seen.madeSt.st_uid, her);
        QCOMPARE(seen.madeSt.st_gid, herGroup);
    }
};

QTEST_GUILESS_MAIN(TestUserRights)
#include "test_user_rights.moc"
