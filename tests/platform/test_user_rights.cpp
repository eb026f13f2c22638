// A run with root's rights acts for a user with her rights on one thread
// alone: that thread reads and makes only what she could (her groups, not
// root's), what it makes is hers, and every other thread keeps root's
// rights and groups meanwhile; the thread has root's back afterwards.
#include "platform/UserRights.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr uid_t kThird = 2049; // a user with no part in it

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
    void herRightsAreOneThreadsAlone()
    {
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
            bool ok = false;
            int roots = -1, grouped = -1, made = -1, rootsAfter = -1;
            struct stat madeSt {};
        } seen;
        QSemaphore inside, looked;
        std::thread as([&] {
            {
                const vex::UserRights rights(her);
                seen.ok = rights.ok();
                seen.roots = readError(roots);
                seen.grouped = readError(grouped);
                const int fd = ::open(enc(hers + "/made").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                seen.made = fd < 0 ? errno : 0;
                if (fd >= 0) {
                    ::fstat(fd, &seen.madeSt);
                    ::close(fd);
                }
                inside.release();
                looked.acquire();
            }
            seen.rootsAfter = readError(roots);
        });
        inside.acquire();
        // Meanwhile this thread is root's as it was.
        const int rootsHere = readError(roots);
        const std::vector<gid_t> groupsHere = groupsOfThisThread();
        looked.release();
        as.join();

        QCOMPARE(rootsHere, 0);
        QVERIFY(groupsHere == groupsBefore);
        QVERIFY(seen.ok);
        QCOMPARE(seen.roots, EACCES);
        QCOMPARE(seen.grouped, EACCES);
        QCOMPARE(seen.made, 0);
        QCOMPARE(seen.madeSt.st_uid, her);
        QCOMPARE(seen.madeSt.st_gid, herGroup);
        QCOMPARE(seen.rootsAfter, 0);
        QVERIFY(groupsOfThisThread() == groupsBefore);
    }
};

QTEST_GUILESS_MAIN(TestUserRights)
#include "test_user_rights.moc"
