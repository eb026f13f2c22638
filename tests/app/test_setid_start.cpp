// A set-user-ID root copy of either program, or one given file capabilities,
// keeps those rights only when an administrator starts it; anyone else's run
// gives them up for good at once and acts as that user, on files of that user.
// An administrator is a member of the system's group sudo or admin, not of any
// group that happens to bear the name.
#include "platform/SetIdStart.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QtTest>

#include <grp.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using vextest::AsUser;

namespace {

const uid_t kNobody = 65534;
const uid_t kCaller = 4242;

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

// Gives `path` the file capability cap_dac_read_search, effective at once
// (what "setcap cap_dac_read_search+ep" stores). errno tells why not.
bool giveReadAnyFileCapability(const QString &path)
{
    vfs_cap_data cap{};
    cap.magic_etc = VFS_CAP_REVISION_2 | VFS_CAP_FLAGS_EFFECTIVE;
    cap.data[0].permitted = 1u << CAP_DAC_READ_SEARCH;
    return ::setxattr(QFile::encodeName(path).constData(), "security.capability", &cap,
                      XATTR_CAPS_SZ_2, 0) == 0;
}

bool writeOpenFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size()
           && f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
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

    // The probe starts as the programs do, under prepared account files
    // mounted over the system's own in a namespace of its own.
    void whoIsAnAdministrator_data()
    {
        QTest::addColumn<QByteArray>("groups");     // /etc/group beyond root's line
        QTest::addColumn<QByteArray>("accounts");   // /etc/passwd beyond root's line
        QTest::addColumn<QByteArray>("loginDefs");
        QTest::addColumn<QList<gid_t>>("member");   // the caller's supplementary groups
        QTest::addColumn<bool>("capabilities");     // file capabilities instead of set-user-ID root
        QTest::addColumn<bool>("keeps");
        const QByteArray defs = "# first ids\nUID_MIN\t\t\t 1000\nUID_MAX 60000\n";
        QTest::newRow("sudo, a system group") << QByteArray("sudo:x:27:\n") << QByteArray() << defs
                                              << QList<gid_t>{27} << false << true;
        // useradd -U admin, a system account or not: the group is that account's.
        QTest::newRow("admin, an account's own group")
            << QByteArray("admin:x:980:\n") << QByteArray("admin:x:980:980::/nonexistent:/usr/sbin/nologin\n")
            << defs << QList<gid_t>{980} << false << false;
        QTest::newRow("admin, made with a user account")
            << QByteArray("admin:x:1001:\n") << QByteArray("admin:x:1001:1001::/home/admin:/bin/sh\n") << defs
            << QList<gid_t>{1001} << false << false;
        QTest::newRow("sudo, numbered as a user's group") << QByteArray("sudo:x:1500:\n") << QByteArray() << defs
                                                          << QList<gid_t>{1500} << false << false;
        QTest::newRow("sudo, below a later first user id")
            << QByteArray("sudo:x:1500:\n") << QByteArray() << QByteArray("UID_MIN 2000 # site rule\n")
            << QList<gid_t>{1500} << false << true;
        QByteArray members;
        for (int i = 0; members.size() < 20000; ++i)
            members += (i ? "," : "") + QByteArray("member-") + QByteArray::number(i);
        QTest::newRow("sudo, a line of over 16 KiB") << "sudo:x:27:" + members + "\n" << QByteArray() << defs
                                                     << QList<gid_t>{27} << false << true;
        QTest::newRow("file capabilities, another user") << QByteArray("sudo:x:27:\n") << QByteArray() << defs
                                                         << QList<gid_t>() << true << false;
        QTest::newRow("file capabilities, an administrator") << QByteArray("sudo:x:27:\n") << QByteArray() << defs
                                                             << QList<gid_t>{27} << true << true;
    }
    void whoIsAnAdministrator()
    {
        QFETCH(QByteArray, groups);
        QFETCH(QByteArray, accounts);
        QFETCH(QByteArray, loginDefs);
        QFETCH(QList<gid_t>, member);
        QFETCH(bool, capabilities);
        QFETCH(bool, keeps);
        if (::geteuid() != 0)
            QSKIP("mounting account files in a namespace and starting a set-id copy as another user needs root");
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString b = base.path();
        QVERIFY(makeOpenFolders({b}, 0755));
        QVERIFY(writeOpenFile(b + "/group", "root:x:0:\n" + groups));
        QVERIFY(writeOpenFile(b + "/passwd", "root:x:0:0:root:/root:/bin/sh\n" + accounts));
        QVERIFY(writeOpenFile(b + "/login.defs", loginDefs));
        const QString probe = b + "/probe";
        if (capabilities) {
            QVERIFY(QFile::copy(QStringLiteral(SETID_PROBE), probe));
            QVERIFY(::chmod(QFile::encodeName(probe).constData(), 0755) == 0);
            if (!giveReadAnyFileCapability(probe))
                QSKIP(qPrintable("this file system keeps no file capabilities: " + QString(strerror(errno))));
        } else {
            QVERIFY(stageSetUidCopy(QStringLiteral(SETID_PROBE), probe));
        }

        QProcessEnvironment env;
        env.insert("PATH", "/usr/bin:/bin");
        env.insert("HOME", b);
        // A set-id process cannot be traced for the leak check.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        std::vector<vextest::BindMount> binds;
        for (const char *file : {"group", "passwd", "login.defs"})
            binds.push_back({QFile::encodeName(b + "/" + file), QByteArray("/etc/") + file});
        AsUser run(kCaller, std::vector<gid_t>(member.begin(), member.end()), binds);
        run.setProcessEnvironment(env);
        run.start(probe, QStringList());
        QVERIFY(run.waitForFinished(120000));
        const QByteArray err = run.readAllStandardError();
        if (run.exitCode() == AsUser::kNoPrivateMounts)
            QSKIP("no private mount namespace can be made here");
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, err.constData());
        const QMap<QString, QString> said = vextest::nameValueLines(run.readAllStandardOutput());

        const QString caller = QString::number(kCaller);
        const QString how = keeps ? ", an administrator: keeps" : ", not an administrator: gives up";
        QVERIFY2(err.contains(("setid_probe: set-id start by user " + caller + how).toLocal8Bit()), err.constData());
        QCOMPARE(said.value("confined"), QString::number(keeps));
        QCOMPARE(said.value("uids"), QString(keeps && !capabilities ? "%1,0,0" : "%1,%1,%1").arg(caller));
        QCOMPARE(said.value("gids"), QString("%1,%1,%1").arg(caller));
        const QString none = "CapPrm:0000000000000000 CapEff:0000000000000000";
        QVERIFY2((said.value("caps") != none) == keeps, qPrintable(said.value("caps")));
        // Given up, the run is an ordinary one that reaches its own descriptors.
        if (!keeps)
            QCOMPARE(said.value("ownFds"), "1");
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
        // at every name an earlier version tried for the caller, and watches
        // it to plant them all again, and the caller's own folder's name, as
        // soon as anything appears there: nothing is read or stands in the way.
        const QString tmp = root + "/private/var/tmp/";
        const QString nobody = QString::number(kNobody);
        QStringList names{".OldVolumeList", ".VexilonMac-" + nobody};
        for (int n = 0; n < 8; ++n)
            names << ".OldVolumeList-" + nobody + (n ? "-" + QString::number(n) : QString());
        QStringList planted;
        for (const QString &n : names)
            if (n != names[1])
                planted << tmp + n;
        for (const QString &p : planted) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("/Volumes/Planted\n") > 0);
            f.close();
            QVERIFY(::chown(QFile::encodeName(p).constData(), 12345, 12345) == 0);
        }

        QProcessEnvironment env;
        env.insert("VEXILON_ROOT", root);
        env.insert("HOME", home);
        // The caller's own runtime folder: "nobody" has no home of its own,
        // and a set-id start seats the agent nowhere that others could.
        const QString runtime = b + "/runtime";
        QVERIFY(QDir().mkpath(runtime) && ::chmod(QFile::encodeName(runtime).constData(), 0700) == 0
                && ::chown(QFile::encodeName(runtime).constData(), kNobody, kNobody) == 0);
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("PATH", "/usr/bin:/bin");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // A set-id process cannot be traced for the leak check.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        const vextest::ProgramForAnyUser watcherProgram(QStringLiteral(PLANT_WATCHER));
        QVERIFY(!watcherProgram.path.isEmpty());
        AsUser watcher(12345, {});
        watcher.start(watcherProgram.path, QStringList{tmp} + names);
        QVERIFY2(watcher.waitForStarted(60000), qPrintable(watcher.errorString()));
        QByteArray ready;
        QTRY_VERIFY_WITH_TIMEOUT((ready += watcher.readAllStandardOutput()).contains("ready"), 60000);
        AsUser run(kNobody, administrator ? std::vector<gid_t>{sudoGroup()} : std::vector<gid_t>{});
        run.setProcessEnvironment(env);
        run.start(exe, program == "VexilonMac" ? QStringList{"VolumeWatch"} : QStringList());
        QVERIFY(run.waitForStarted(60000));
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
        watcher.kill();
        QVERIFY(watcher.waitForFinished(60000));
        // What it wrote lies under the root it was given and is the caller's,
        // in the caller's own folder there (by its usual name or, where the
        // watcher took that, by one of its own).
        QStringList own;
        for (const QString &n : QDir(tmp).entryList({".VexilonMac-" + nobody + "*"}, QDir::AllEntries | QDir::Hidden))
            if (ownerOf(tmp + n) == kNobody)
                own << tmp + n;
        QCOMPARE(own.size(), 1);
        struct stat folder;
        QCOMPARE(::lstat(QFile::encodeName(own[0]).constData(), &folder), 0);
        QVERIFY(S_ISDIR(folder.st_mode));
        QCOMPARE(int(folder.st_mode & 07777), 0700);
        const QString volumeList = own[0] + "/.OldVolumeList";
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
