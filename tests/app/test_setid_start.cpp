// A set-user-ID root copy of either program keeps root's rights only when an
// administrator starts it; anyone else's run gives them up for good at once
// and acts as that user, on files of that user.
#include "platform/SetIdStart.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QtTest>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using vextest::AsUser;

namespace {

const uid_t kNobody = 65534;

uid_t ownerOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

// The "Uid:" and "Gid:" lines of a running process: real, effective, saved, file-system.
QString idsOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return QString();
    QStringList ids;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("Uid:") || line.startsWith("Gid:"))
            ids << QString::fromLatin1(line.simplified());
    return ids.join(' ');
}

gid_t sudoGroup()
{
    const group *gr = ::getgrnam("sudo");
    return gr ? gr->gr_gid : gid_t(-1);
}

// A copy of `built` owned by root, set-user-ID or plain, that every user can run.
bool stageSetUidCopy(const QString &built, const QString &copy)
{
    const QByteArray c = QFile::encodeName(copy);
    return QFile::copy(built, copy) && ::chown(c.constData(), 0, 0) == 0 && ::chmod(c.constData(), 04755) == 0;
}

bool makeOpenFolders(const QStringList &folders, mode_t mode)
{
    for (const QString &d : folders)
        if (!QDir().mkpath(d) || ::chmod(QFile::encodeName(d).constData(), mode) != 0)
            return false;
    return true;
}

} // namespace

class TestSetIdStart : public QObject
{
    Q_OBJECT
private slots:
    void whoKeepsTheRights_data()
    {
        QTest::addColumn<uid_t>("uid");
        QTest::addColumn<gid_t>("gid");
        QTest::addColumn<QList<gid_t>>("groups");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("root") << uid_t(0) << gid_t(0) << QList<gid_t>() << true;
        QTest::newRow("in group sudo") << uid_t(1000) << gid_t(1000) << QList<gid_t>{24, 27} << true;
        QTest::newRow("in group admin") << uid_t(1000) << gid_t(1000) << QList<gid_t>{80} << true;
        QTest::newRow("sudo as the main group") << uid_t(1000) << gid_t(27) << QList<gid_t>() << true;
        QTest::newRow("other groups") << uid_t(1000) << gid_t(1000) << QList<gid_t>{0, 4, 100} << false;
        QTest::newRow("no groups") << uid_t(65534) << gid_t(65534) << QList<gid_t>() << false;
    }
    void whoKeepsTheRights()
    {
        QFETCH(uid_t, uid);
        QFETCH(gid_t, gid);
        QFETCH(QList<gid_t>, groups);
        QFETCH(bool, keeps);
        const vex::SetIdCaller caller{uid, gid, std::vector<gid_t>(groups.begin(), groups.end())};
        QCOMPARE(vex::isAdministrator(caller, {27, 80}), keeps);
        // Where neither group exists, only root is one.
        QCOMPARE(vex::isAdministrator(caller, {}), uid == 0);
    }

    void builtProgramStartedSetUidRoot_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("administrator");
        QTest::newRow("main program, another user") << "VexilonMac" << false;
        QTest::newRow("tray agent, another user") << "QuarnelSMART" << false;
        // The administrator's run goes on as root with the environment
        // confined, so only the agent (which stops at once without a display)
        // is started that way: the main program would write to this machine.
        QTest::newRow("tray agent, an administrator") << "QuarnelSMART" << true;
    }
    void builtProgramStartedSetUidRoot()
    {
        QFETCH(QString, program);
        QFETCH(bool, administrator);
        if (::geteuid() != 0)
            QSKIP("making a set-user-ID root copy and starting it as another user needs root");
        if (administrator && sudoGroup() == gid_t(-1))
            QSKIP("this machine has no group sudo to make an administrator of");
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString b = base.path() + "/-it's $(x) `y`";
        const QString root = b + "/root";
        const QString home = b + "/home";
        QVERIFY(makeOpenFolders({b}, 0755));
        QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
        QVERIFY(makeOpenFolders({root + "/private/var/tmp", root + "/Users/Shared"}, 01777));
        QVERIFY(makeOpenFolders({root + "/Users", root + "/Library/Application Support", home}, 0777));
        QVERIFY(QFile::link("private/var", root + "/var"));

        QString exe;
        if (program == "VexilonMac") {
            QVERIFY(makeOpenFolders({b + "/bundle"}, 0755));
            exe = apptest::makeBundleTree(b + "/bundle") + "/VexilonMac";
            QVERIFY(stageSetUidCopy(QStringLiteral(VEX_EXE), exe));
        } else {
            exe = b + "/QuarnelSMART";
            QVERIFY(stageSetUidCopy(QStringLiteral(VEX_TRAY_EXE), exe));
        }

        // Another user got to the shared folder first, at the old name and
        // at the caller's own: neither is read nor stands in the way.
        const QString tmp = root + "/private/var/tmp/";
        const QStringList planted{tmp + ".OldVolumeList", tmp + ".OldVolumeList-" + QString::number(kNobody)};
        for (const QString &p : planted) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("/Volumes/Planted\n") > 0);
            f.close();
            QVERIFY(::chown(QFile::encodeName(p).constData(), 12345, 12345) == 0);
        }

        QProcessEnvironment env;
        env.insert("VEXILON_ROOT", root);
        env.insert("HOME", home);
        env.insert("PATH", "/usr/bin:/bin");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // A set-id process cannot be traced for the leak check.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        AsUser run(kNobody, administrator ? std::vector<gid_t>{sudoGroup()} : std::vector<gid_t>{});
        run.setProcessEnvironment(env);
        run.start(exe, program == "VexilonMac" ? QStringList{"VolumeWatch"} : QStringList());
        QVERIFY(run.waitForStarted(60000));
        const QString nobody = QString::number(kNobody);
        const QString sayDrop = program + ": set-id start by user " + nobody
                                + ", not an administrator: gives up the rights of user 0 and runs as user " + nobody;
        const QString sayKeep = program + ": set-id start by user " + nobody
                                 + ", an administrator: keeps the rights of user 0";
        QByteArray err;

        if (administrator) {
            // The environment's offscreen platform is not trusted, so the
            // agent finds no display and stops.
            QVERIFY(run.waitForFinished(120000));
            err = run.readAllStandardError();
            QVERIFY2(err.contains(sayKeep.toLocal8Bit()), err.constData());
            QVERIFY2(err.contains("no display"), err.constData());
            return;
        }
        if (program == "QuarnelSMART") {
            // The agent keeps running: its ids are all the caller's.
            const QString want = QString("Uid: %1 %1 %1 %1 Gid: %1 %1 %1 %1").arg(nobody);
            QTRY_COMPARE_WITH_TIMEOUT(idsOf(run.processId()), want, 60000);
            QTRY_VERIFY_WITH_TIMEOUT((err += run.readAllStandardError()).contains(sayDrop.toLocal8Bit()), 60000);
            ::kill(pid_t(run.processId()), SIGTERM);
            QVERIFY(run.waitForFinished(60000));
            return;
        }
        QVERIFY(run.waitForFinished(120000));
        err = run.readAllStandardError();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, err.constData());
        QVERIFY2(err.contains(sayDrop.toLocal8Bit()), err.constData());
        // What it wrote lies under the root it was given and is the caller's.
        const QString volumeList = tmp + ".OldVolumeList-" + nobody + "-1";
        const QString launcherFolder = root + "/Library/Application Support/.VexilonMac/.Launcher";
        QVERIFY(QFileInfo::exists(volumeList));
        QCOMPARE(ownerOf(volumeList), kNobody);
        QCOMPARE(ownerOf(launcherFolder), kNobody);
        QCOMPARE(ownerOf(launcherFolder + "/.."), kNobody);
        for (const QString &p : planted) {
            QCOMPARE(ownerOf(p), uid_t(12345));
            QCOMPARE(apptest::readAll(p), QByteArray("/Volumes/Planted\n"));
        }
    }
};

QTEST_GUILESS_MAIN(TestSetIdStart)
#include "test_setid_start.moc"
