// Installed set-user-ID and started by an administrator (who keeps the
// rights), the programs take nothing from the caller's environment: not the
// tools they run, the root of what they remove, the mount table, the user,
// the scratch folder or the search path. Anyone else's start gives the rights
// up first and is then an ordinary run of that user.
#include "platform/Environment.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QtTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using vextest::AsUser;

namespace {

// The plain number is used as is, but the confined row also needs a password entry for it, as its
// home directory is compared.
const uid_t kNobody = 65534;

// True only if the whole content was written. The mode is set explicitly, so the umask has no part
// in it.
bool writeFile(const QString &path, const QByteArray &data, QFile::Permissions mode)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.setPermissions(mode);
}

// The marker text keeps a missing file apart from an empty one: a planted tool that did not run
// reads differently from one that wrote nothing.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Mode 0755. QTemporaryDir makes its folder for the owner only, and the other user has to get
// through it to reach the probe and the planted tools.
const QFile::Permissions kOpen = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                 | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

// Two levels of the same rule. The first test calls the functions directly with made-up ids and
// needs no rights; the second starts a real set-user-ID copy of the probe program and reads back,
// as name and value lines, what that process saw.
class TestSetIdEnvironment : public QObject
{
    Q_OBJECT
private slots:
    void environmentOfASetIdProcess_data()
    {
        QTest::addColumn<uid_t>("ruid");
        QTest::addColumn<uid_t>("euid");
        QTest::addColumn<gid_t>("rgid");
        QTest::addColumn<gid_t>("egid");
        // A real and effective id that differ, in the user or the group pair, mean confined. Being
        // root is not enough: 0 and 0 agree, so that row keeps its environment.
        QTest::addColumn<bool>("confined");
        QTest::newRow("ids agree") << uid_t(1000) << uid_t(1000) << gid_t(1000) << gid_t(1000) << false;
        QTest::newRow("root agrees") << uid_t(0) << uid_t(0) << gid_t(0) << gid_t(0) << false;
        QTest::newRow("set-user-ID root") << uid_t(1000) << uid_t(0) << gid_t(1000) << gid_t(1000) << true;
        QTest::newRow("set-group-ID") << uid_t(1000) << uid_t(1000) << gid_t(1000) << gid_t(0) << true;
    }
    void environmentOfASetIdProcess()
    {
        QFETCH(uid_t, ruid);
        QFETCH(uid_t, euid);
        QFETCH(gid_t, rgid);
        QFETCH(gid_t, egid);
        QFETCH(bool, confined);
        // Carries the program's own variables, account variables, loader and Qt settings, two
        // harmless ones and an entry without an equals sign, so each kind is seen to be kept,
        // replaced or dropped.
        const QList<QByteArray> caller{"VEXILON_ROOT=/tmp/x",
                                       "VEXILON_TOOLS=/tmp/tools",
                                       "VEXILON_MOUNTINFO=/tmp/mountinfo",
                                       "HOME=/tmp/home",
                                       "USER=mallory",
                                       "TMPDIR=/tmp/t",
                                       "PATH=/tmp/bin:/usr/bin",
                                       "QT_PLUGIN_PATH=/tmp/plugins",
                                       "QT_QPA_PLATFORM=xcb",
                                       "LD_PRELOAD=/tmp/x.so",
                                       "DISPLAY=:0",
                                       "LANG=de_DE.UTF-8",
                                       "NOEQUALSIGN"};
        const vex::Account account{"alice", "/home/alice"};
        const vex::ProcessIds ids{ruid, euid, rgid, egid};
        QCOMPARE(vex::privilegedBySetId(ids), confined);
        QList<QByteArray> got = vex::environmentFor(ids, caller, account);
        if (!confined) {
            // With agreeing ids the list comes back untouched, in the same order and with the
            // malformed entry still in it.
            QCOMPARE(got, caller);
            return;
        }
        // The order of a rebuilt environment is not part of the rule, so both lists are sorted
        // before they are compared.
        std::sort(got.begin(), got.end());
        // Thirteen entries go in and six come out. DISPLAY and LANG pass through, HOME and USER
        // are taken from the account instead of the caller, PATH becomes the fixed one, and
        // LOGNAME is added although the caller had none.
        QList<QByteArray> want{"DISPLAY=:0",        "HOME=/home/alice", "LANG=de_DE.UTF-8",
                               "LOGNAME=alice",     "PATH=" + QByteArray(vex::kTrustedPath),
                               "USER=alice"};
        std::sort(want.begin(), want.end());
        QCOMPARE(got, want);
    }

    void setUidCopyIgnoresPlantedEnvironment_data()
    {
        QTest::addColumn<bool>("setUid");
        QTest::addColumn<bool>("administrator");
        QTest::newRow("set-user-ID root copy, an administrator") << true << true;
        // The plain copy shows that the planted values do steer a run that
        // may trust its environment, so the fixture is a real one; another
        // user's set-user-ID start is such a run once it has given up root.
        QTest::newRow("plain copy") << false << false;
        QTest::newRow("set-user-ID root copy, another user") << true << false;
    }
    // Builds a folder with a probe copy and everything a caller could plant, starts the probe as
    // an unprivileged user and compares its report. The three rows differ only in the set-user-ID
    // bit and in membership of group sudo.
    void setUidCopyIgnoresPlantedEnvironment()
    {
        QFETCH(bool, setUid);
        QFETCH(bool, administrator);
        if (::geteuid() != 0)
            QSKIP("making a set-user-ID root copy and running it as another user needs root");
        const group *sudo = ::getgrnam("sudo");
        if (administrator && !sudo)
            QSKIP("this machine has no group sudo to make an administrator of");
        // Membership of sudo is what makes the caller an administrator here; the user id is the
        // same in each row.
        const std::vector<gid_t> groups = administrator ? std::vector<gid_t>{sudo->gr_gid} : std::vector<gid_t>();
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString b = base.path();
        QVERIFY(QFile::setPermissions(b, kOpen));
        const QString probe = b + "/probe";
        QVERIFY(QFile::copy(QStringLiteral(SETID_PROBE), probe));
        // The owner has to be set before the mode, because on Linux chown clears the set-user-ID
        // bit of an executable, even when root calls it.
        QVERIFY(::chown(QFile::encodeName(probe).constData(), 0, 0) == 0);
        QVERIFY(::chmod(QFile::encodeName(probe).constData(), setUid ? 04755 : 0755) == 0);

        // What another user plants: tools that leave a mark, a root, a home,
        // a scratch folder and a mount table of their own.
        const QString planted = b + "/planted";
        const QString marks = b + "/marks";
        for (const QString &d : {planted, marks, b + "/root", b + "/home", b + "/tmp"}) {
            QVERIFY(QDir().mkpath(d));
            // Set separately because mkpath is subject to the umask. The caller must be able to
            // write here, or a planted tool could run and leave no mark.
            QVERIFY(::chmod(QFile::encodeName(d).constData(), 0777) == 0);
        }
        // Each script writes its effective user id to a file named after the tool. A mark of 65534
        // means it ran as the caller, 0 would mean it ran as root.
        for (const char *tool : {"diskutil", "sqlite3"})
            QVERIFY(writeFile(planted + "/" + tool,
                              "#!/bin/sh\nid -u > '" + QFile::encodeName(marks) + "/" + tool + "'\n", kOpen));
        const QString mountinfo = b + "/mountinfo";
        QVERIFY(writeFile(mountinfo, "36 35 98:0 / /planted-mount rw - ext4 /dev/planted rw\n", kOpen));

        QProcessEnvironment env;
        env.insert("VEXILON_TOOLS", planted);
        env.insert("PATH", planted + ":/usr/bin:/bin");
        env.insert("VEXILON_ROOT", b + "/root");
        env.insert("HOME", b + "/home");
        env.insert("TMPDIR", b + "/tmp");
        env.insert("VEXILON_MOUNTINFO", mountinfo);
        // A set-id process cannot be traced for the leak check.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        AsUser run(kNobody, groups);
        run.setProcessEnvironment(env);
        // Error output goes straight to the test's own, which leaves only the name and value lines
        // on standard output for parsing.
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(probe, QStringList());
        QVERIFY(run.waitForFinished(120000));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 qPrintable(QString::number(run.exitCode())));
        const QMap<QString, QString> said = vextest::nameValueLines(run.readAllStandardOutput());
        // Set-user-ID with an administrator gives "1" in the report; the other two rows give "0",
        // as one lacks the bit and the other gives up root.
        const bool confined = setUid && administrator;
        QCOMPARE(said.value("confined"), QString::number(confined));
        const QString nobody = QString::number(kNobody);
        QCOMPARE(said.value("gids"), QString("%1,%1,%1").arg(nobody));

        if (!confined) {
            QCOMPARE(said.value("uids"), QString("%1,%1,%1").arg(nobody));
            // An ordinary run: the file operations reach their own descriptors.
            QCOMPARE(said.value("ownFds"), "1");
            QCOMPARE(said.value("root"), b + "/root");
            QCOMPARE(said.value("home"), b + "/home");
            // The loader itself drops TMPDIR from any set-id start.
            const QString scratchBase = setUid ? QString("/tmp/vexilon-") : b + "/tmp/";
            QVERIFY2(said.value("scratch").startsWith(scratchBase), qPrintable(said.value("scratch")));
            QCOMPARE(said.value("diskutil"), planted + "/diskutil");
            QCOMPARE(said.value("plantedMount"), "1");
            // The planted tools ran, as the caller.
            QCOMPARE(readAll(marks + "/diskutil"), nobody.toLatin1() + '\n');
            QCOMPARE(readAll(marks + "/sqlite3"), nobody.toLatin1() + '\n');
            return;
        }
        // The caller's number stays first while the other two are root's, so the rights were kept
        // and the checks below cover a process that really holds them.
        QCOMPARE(said.value("uids"), QString("%1,0,0").arg(nobody));
        const passwd *pw = ::getpwuid(kNobody);
        // The home directory must come from this password entry, not from the planted HOME.
        QVERIFY(pw);
        QCOMPARE(said.value("root"), "/");
        QCOMPARE(said.value("home"), QFile::decodeName(pw->pw_dir));
        QCOMPARE(said.value("HOME"), QFile::decodeName(pw->pw_dir));
        QCOMPARE(said.value("PATH"), QString::fromLatin1(vex::kTrustedPath));
        QVERIFY2(said.value("scratch").startsWith("/tmp/vexilon-"), qPrintable(said.value("scratch")));
        // Only the location is checked, because where the real tools are, if installed at all,
        // depends on the machine.
        QVERIFY2(!said.value("diskutil").startsWith(b), qPrintable(said.value("diskutil")));
        QVERIFY2(!said.value("sqlite3").startsWith(b), qPrintable(said.value("sqlite3")));
        QCOMPARE(said.value("plantedMount"), "0");
        // No mark at all means neither planted tool was run, under any user id. The empty folders
        // below show in the same way that nothing was left in the planted scratch folder or root.
        QCOMPARE(QDir(marks).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(b + "/tmp").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(QDir(b + "/root").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSetIdEnvironment)
#include "test_setid_environment.moc"
