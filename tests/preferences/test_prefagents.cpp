// Launch-agent files and launchctl, the shared plist, the scheduler password
// file, the tray agent's stop and the exclusion-list files.
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "preferences/BlackList.h"
#include "preferences/LaunchAgents.h"
#include "preferences/PrefStore.h"
#include "preferences/SchedulerPassword.h"
#include "preferences/SharedPlist.h"
#include "preferences/TrayAgentControl.h"
#include "platform/AgentSeat.h"
#include "tests/support/IndependentPlist.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using vextest::readWithPlistlib;

// lstat is used instead of stat so that a link reports its own mode and not its target's, and a
// link put in place of a file cannot pass the check. The mask drops the file type bits and keeps
// the permission, set-id and sticky bits. If lstat fails, the zeroed struct gives mode 0, which
// matches neither the 0644 nor the 0600 the tests expect.
mode_t modeOf(const QString &file)
{
    struct stat st {};
    lstat(QFile::encodeName(file).constData(), &st);
    return st.st_mode & 07777;
}

// Gives the launchctl calls made under this root, one entry per line in the order they were
// written, such as "unload " and then the file. A log that cannot be opened reads as an empty
// list, so a test that expects calls then fails on the comparison.
QStringList launchctlLog(const vextest::ScopedRoot &root)
{
    QFile f(root.path() + "/var/log/launchctl.log");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

/// Names of the slots of a list file (emptied slots as empty names).
QStringList slotNames(const QString &file, bool nameRule = true)
{
    QStringList names;
    // The records belong to the caller and are released with std::free, not delete. The name has
    // to be taken before the record is freed.
    for (BlackList *r : blacklist::readListFile(file, nameRule)) {
        names << blacklist::recordName(r);
        std::free(r);
    }
    return names;
}

} // namespace

// Qt runs the private slots as tests. A slot ending in _data fills the table for the slot of the
// same name, which then runs once for each row. Tests that write files make their own ScopedRoot
// or temporary folder on the stack, so files do not carry over from one test to the next.
class TestPrefAgents : public QObject
{
    Q_OBJECT
private slots:
    void schedulerAgentKeys_data();
    void schedulerAgentKeys();
    void runTimeFromAnAgentIsAClockTime_data();
    void runTimeFromAnAgentIsAClockTime();
    void calendarFieldRanges_data();
    void calendarFieldRanges();
    void watchAgentKeys();
    void trayLoginAgentKeys();
    void agentFileWrittenSafely();
    void agentForAllUsersOnlyForAProgramOnlyRootCanChange_data();
    void agentForAllUsersOnlyForAProgramOnlyRootCanChange();
    void loadAndRemoveThroughLaunchctl();
    void startChecksReadTheListing();
    void sharedPlistKeepsOtherKeys();
    void sharedPlistRefusesLink();
    void passwordFileHoldsHash();
    void trayStopOnlyOwnAgent();
    void userListSlots();
    void nameRuleAndCuts();
};

void TestPrefAgents::schedulerAgentKeys_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QVariantMap>("when");
    // The clock time is the same in the three rows, so what differs is the day key: none for
    // daily, Weekday for weekly, Day for monthly.
    QTest::newRow("daily") << int(agents::Interval::Daily) << QVariantMap{{"Hour", 14}, {"Minute", 20}};
    QTest::newRow("weekly sunday") << int(agents::Interval::Weekly)
                                   << QVariantMap{{"Hour", 14}, {"Minute", 20}, {"Weekday", 7}};
    QTest::newRow("monthly 31st") << int(agents::Interval::Monthly)
                                  << QVariantMap{{"Hour", 14}, {"Minute", 20}, {"Day", 31}};
}

void TestPrefAgents::schedulerAgentKeys()
{
    QFETCH(int, interval);
    QFETCH(QVariantMap, when);
    vextest::ScopedRoot root;
    // The daily row passes 31 as well, although its expected dictionary has no day key. This shows
    // that a day given for a daily run is left out of the file and does not turn it into a monthly
    // one.
    const int day = interval == int(agents::Interval::Weekly) ? 7 : 31;
    const QVariantMap d = agents::schedulerAgent("/app/VexilonMac", agents::Interval(interval), 14, 20, day);
    QVERIFY(agents::writeAgentFile(agents::kSchedulerFile, d));
    // The file is read back by a separate plist reader and not by the program's own, so a mistake
    // made alike in its writing and reading would still show.
    const QVariantMap read = readWithPlistlib(vex::macPath(agents::kSchedulerFile));
    const QVariantMap expected = {{"Label", "com.quarnel.VexilonMacLauncher"}, {"OnDemand", true},
                                  {"ProgramArguments", QVariantList{"/app/VexilonMac", "VexilonMacLauncher"}},
                                  {"StartCalendarInterval", when}};
    // Compared as JSON because JSON has a single number type: the int values written above match
    // whatever integer type the reader returns. Map keys are sorted, so the order in the file
    // plays no part.
    QCOMPARE(QJsonDocument::fromVariant(read).toJson(), QJsonDocument::fromVariant(expected).toJson());
}

// An earlier version's agent file gives the run's time only where its hour
// and minute are integers a clock has: no value is cut, rounded or parsed
// into one.
void TestPrefAgents::runTimeFromAnAgentIsAClockTime_data()
{
    QTest::addColumn<QByteArray>("hour");
    QTest::addColumn<QByteArray>("minute");
    // An invalid QTime() marks the rows where the agent must give no time.
    QTest::addColumn<QTime>("time");
    const QByteArray seven = "<integer>7</integer>";
    QTest::newRow("07:05") << seven << QByteArray("<integer>5</integer>") << QTime(7, 5);
    QTest::newRow("00:00") << QByteArray("<integer>0</integer>") << QByteArray("<integer>0</integer>") << QTime(0, 0);
    QTest::newRow("23:59") << QByteArray("<integer>23</integer>") << QByteArray("<integer>59</integer>") << QTime(23, 59);
    // Cut to 32 bits, 4294967303 would become 7, a valid hour, so the range has to be checked on
    // the full value before it is narrowed.
    QTest::newRow("hour 2^32 + 7") << QByteArray("<integer>4294967303</integer>") << seven << QTime();
    QTest::newRow("minute 2^32 + 7") << seven << QByteArray("<integer>4294967303</integer>") << QTime();
    QTest::newRow("hour 2^63 - 1") << QByteArray("<integer>9223372036854775807</integer>") << seven << QTime();
    // The low 32 bits of -2^63 are all zero, so a cut would turn this into hour 0, which is
    // midnight and a valid time.
    QTest::newRow("hour -2^63") << QByteArray("<integer>-9223372036854775808</integer>") << seven << QTime();
    // This does not fit a signed 64-bit integer. Taken as signed it would wrap round to -1.
    QTest::newRow("hour 2^64 - 1") << QByteArray("<integer>18446744073709551615</integer>") << seven << QTime();
    QTest::newRow("hour 24") << QByteArray("<integer>24</integer>") << seven << QTime();
    QTest::newRow("hour -1") << QByteArray("<integer>-1</integer>") << seven << QTime();
    QTest::newRow("minute 60") << seven << QByteArray("<integer>60</integer>") << QTime();
    // The next rows hold values that QVariant would readily convert: the text "7" to 7, 7.4 to 7
    // and true to 1. The type has to be checked before the number is taken.
    QTest::newRow("hour as text") << QByteArray("<string>7</string>") << seven << QTime();
    QTest::newRow("hour a real") << QByteArray("<real>7.4</real>") << seven << QTime();
    QTest::newRow("minute true") << seven << QByteArray("<true/>") << QTime();
    QTest::newRow("minute a list") << seven << QByteArray("<array><integer>5</integer></array>") << QTime();
    QTest::newRow("no minute") << seven << QByteArray() << QTime();
}

void TestPrefAgents::runTimeFromAnAgentIsAClockTime()
{
    QFETCH(QByteArray, hour);
    QFETCH(QByteArray, minute);
    QFETCH(QTime, time);
    QTemporaryDir dir;
    // The plist is put together as raw XML so that the element types of the row, such as real,
    // string or true, reach the reader just as given.
    QByteArray when = "<key>Hour</key>" + hour;
    if (!minute.isEmpty())
        when += "<key>Minute</key>" + minute;
    QFile agent(dir.filePath("agent.plist"));
    QVERIFY(agent.open(QIODevice::WriteOnly));
    agent.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                "<key>Label</key><string>com.quarnel.VexilonMacLauncher</string>"
                "<key>StartCalendarInterval</key><dict>" + when + "</dict></dict></plist>\n");
    agent.close();
    const QVariant read = vex::readPlistFile(agent.fileName());
    // Makes sure the plist was parsed. Without this, a file that could not be read would also give
    // no time, and the rows that expect a refusal would pass for the wrong reason.
    QVERIFY(read.toMap().contains("StartCalendarInterval"));
    // No such settings file has been written in this new folder, so a time that comes back can
    // only have come from the agent's plist.
    auto settings = vex::openPlist(dir.filePath("VexilonMacSettings.plist"));
    QCOMPARE(prefs::savedRunTime(*settings, read), time);
}

// Each field's range as launchd reads it; every bound from both sides.
void TestPrefAgents::calendarFieldRanges_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // The field's value when it is accepted, or -1 when it is refused.
    QTest::addColumn<int>("read");
    const struct { const char *key; int low, high; } ranges[] = {
        {"Minute", 0, 59}, {"Hour", 0, 23}, {"Day", 1, 31}, {"Weekday", 0, 7}, {"Month", 1, 12}};
    // Makes four rows for each field: both bounds, and the values just outside them. For Day, 1
    // and 31 are read as they are, while 0 and 32 give -1.
    for (const auto &r : ranges) {
        QTest::addRow("%s %d", r.key, r.low) << r.key << QVariant(qint64(r.low)) << r.low;
        QTest::addRow("%s %d", r.key, r.high) << r.key << QVariant(qint64(r.high)) << r.high;
        QTest::addRow("%s %d", r.key, r.low - 1) << r.key << QVariant(qint64(r.low - 1)) << -1;
        QTest::addRow("%s %d", r.key, r.high + 1) << r.key << QVariant(qint64(r.high + 1)) << -1;
    }
    // Cut to 32 bits this would be 1, a valid day. The row after it shows that an unsigned type is
    // no reason for refusal in itself: 3u is read as 3.
    QTest::newRow("Day as unsigned 2^32 + 1") << "Day" << QVariant(Q_UINT64_C(4294967297)) << -1;
    QTest::newRow("Day as unsigned 3") << "Day" << QVariant(3u) << 3;
    QTest::newRow("Weekday as text") << "Weekday" << QVariant("3") << -1;
    // The value 3 would fit each of the five known fields, so the refusal here comes from the key.
    QTest::newRow("an unknown field") << "Second" << QVariant(qint64(3)) << -1;
}

void TestPrefAgents::calendarFieldRanges()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(int, read);
    QCOMPARE(agents::calendarField({{key, value}}, key), read);
}

void TestPrefAgents::watchAgentKeys()
{
    // With version 10.9.5 the agent carries KeepAlive set to false. The loop below shows that
    // 10.8.5 and 10.10.5 leave the key out altogether, so a version check must not take 10.10 for
    // 10.1 or for something below 10.9.
    const QVariantMap trash = agents::trashWatchAgent("/app/VexilonMac", "/Users/alice", "10.9.5");
    const QVariantMap expected = {{"Label", "com.quarnel.UninstallerTool"}, {"OnDemand", true}, {"KeepAlive", false},
                                  {"ProgramArguments", QVariantList{"/app/VexilonMac", "UninstallDelete"}},
                                  {"RunAtLoad", true}, {"WatchPaths", QVariantList{"/Users/alice/.Trash"}},
                                  {"EnableTrashWatcher", "Yes"}};
    QCOMPARE(trash, expected);
    for (const char *version : {"10.10.5", "10.8.5", ""}) {
        QVERIFY(!agents::trashWatchAgent("/p", "/Users/a", version).contains("KeepAlive"));
        QVERIFY(!agents::volumeWatchAgent("/p", version).contains("KeepAlive"));
    }
    const QVariantMap volume = agents::volumeWatchAgent("/app/VexilonMac", "10.9");
    QCOMPARE(volume, (QVariantMap{{"Label", "com.quarnel.VolumeWatcher"}, {"OnDemand", true}, {"KeepAlive", false},
                                  {"ProgramArguments", QVariantList{"/app/VexilonMac", "VolumeWatch"}},
                                  {"RunAtLoad", true}, {"WatchPaths", QVariantList{"/Volumes"}},
                                  {"EnableVolumeWatcher", "Yes"}}));
    // The file names differ from the labels inside the files: com.UninstallerTool.plist holds the
    // label com.quarnel.UninstallerTool, and com.VolumeWatcherTool.plist holds
    // com.quarnel.VolumeWatcher. One cannot be worked out from the other by adding or removing a
    // suffix. The first argument is the folder that holds the homes, which for root is
    // /private/var/.
    QCOMPARE(agents::trashWatchFile("/private/var/", "root"),
             QStringLiteral("/private/var/root/Library/LaunchAgents/com.UninstallerTool.plist"));
    QCOMPARE(agents::volumeWatchFile("/Users/", "alice"),
             QStringLiteral("/Users/alice/Library/LaunchAgents/com.VolumeWatcherTool.plist"));
}

void TestPrefAgents::trayLoginAgentKeys()
{
    // The function takes the bundle's path and adds the path of the program inside it, because
    // launchd starts a program file and not a bundle.
    QCOMPARE(agents::trayLoginAgent("/app/QuarnelSMART.app"),
             (QVariantMap{{"Label", "com.quarnel.QuarnelVexilonTrash"}, {"OnDemand", true},
                          {"ProgramArguments", QVariantList{"/app/QuarnelSMART.app/Contents/MacOS/QuarnelSMART", "VexilonLauncher"}},
                          {"RunAtLoad", true}}));
}

void TestPrefAgents::agentFileWrittenSafely()
{
    vextest::ScopedRoot root;
    const QString file = agents::trashWatchFile("/Users/", "alice");
    // The path and the keys are separate arguments, and writeAgentFile does not compare them. Here
    // the volume agent's keys go into the trash agent's file, and the label read back below is the
    // volume agent's.
    QVERIFY(agents::writeAgentFile(file, agents::volumeWatchAgent("/p", "")));
    // agents:: functions take paths as they are on the Mac. Direct file access in a test has to go
    // through macPath to reach the same file under the test root.
    const QString host = vex::macPath(file);
    QCOMPARE(modeOf(host), mode_t(0644));
    QCOMPARE(readWithPlistlib(host).value("Label").toString(), QStringLiteral("com.quarnel.VolumeWatcher"));

    // A LaunchAgents folder that is a link is not written through.
    const QString elsewhere = root.path() + "/elsewhere";
    QDir().mkpath(elsewhere);
    QDir().mkpath(root.path() + "/Users/bob/Library");
    QVERIFY(QFile::link(elsewhere, root.path() + "/Users/bob/Library/LaunchAgents"));
    QVERIFY(!agents::writeAgentFile(agents::trashWatchFile("/Users/", "bob"), agents::volumeWatchAgent("/p", "")));
    // The false result alone would not show that nothing was written before the refusal, so the
    // link's target is looked at too.
    QVERIFY(QDir(elsewhere).entryList(QDir::Files).isEmpty());
}

void TestPrefAgents::agentForAllUsersOnlyForAProgramOnlyRootCanChange_data()
{
    // The name of the change made to the folders or the program before the agent file is written.
    // The test body turns it into chmod, chown or link calls.
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("unsafe");   // relative to the bundle's folder; "-" when written
    QTest::addColumn<bool>("forAllUsers");
    QTest::newRow("folders only root can change") << "safe" << "-" << true;
    // A program that does not exist yet is judged by the folders above it. They decide who could
    // put a file there later, which is why the row "missingWorld" is refused and this one is not.
    QTest::newRow("program not there yet") << "missing" << "-" << true;
    QTest::newRow("folder above writable by everyone") << "world" << "apps" << true;
    // The sticky bit keeps users from removing each other's files, but they can still create
    // entries in the folder. It therefore counts as changeable, just like plain 0777.
    QTest::newRow("sticky folder above, like /tmp") << "sticky" << "apps" << true;
    QTest::newRow("folder above writable by a user group") << "group" << "apps" << true;
    QTest::newRow("folder above owned by a user") << "folderOwner" << "apps" << true;
    QTest::newRow("program owned by a user") << "programOwner" << "apps/Vex.app/Contents/MacOS/VexilonMac" << true;
    QTest::newRow("missing program in a writable folder") << "missingWorld" << "apps" << true;
    // The path as given runs only through folders that root alone can change. The folder reported
    // is that of the link's target, so links have to be resolved before the folders are checked.
    QTest::newRow("link to a program in a writable folder") << "link" << "open" << true;
    // The same writable folder as in the "world" row, but the agent file goes into the user's own
    // home. The check on the program applies to agents for all users and does not hold back this
    // one.
    QTest::newRow("the user's own agent") << "world" << "-" << false;
}

void TestPrefAgents::agentForAllUsersOnlyForAProgramOnlyRootCanChange()
{
    QFETCH(QString, setUp);
    QFETCH(QString, unsafe);
    QFETCH(bool, forAllUsers);
    // Beside the test program: folders only root can change when run as
    // root; /tmp itself is writable by everyone.
    QTemporaryDir base(QCoreApplication::applicationDirPath() + "/agents-XXXXXX");
    QVERIFY(base.isValid());
    // changeableByOthers gives the path that others can change, or an empty string if there is
    // none. If the base folder fails this check, a row that expects a written file could not
    // succeed, so the test is skipped.
    if (!agents::changeableByOthers(base.path()).isEmpty())
        QSKIP("needs a folder only root can change, as when run as root");
    vextest::ScopedRoot root;
    const QString b = base.path();
    const QString exeDir = b + "/apps/Vex.app/Contents/MacOS";
    QVERIFY(QDir().mkpath(exeDir));
    QString program = exeDir + "/VexilonMac";
    if (setUp != "missing" && setUp != "missingWorld") {
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Neither the group nor others get write access, so the program file itself is no reason
        // for refusal unless the row changes its owner.
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                 | QFile::ExeOther));
    }
    // The modes are set with chmod after the folder is made, because the mode given to a new
    // folder is cut by the umask. The chown calls need root, which the skip above has largely
    // settled.
    const QByteArray apps = QFile::encodeName(b + "/apps");
    if (setUp == "world" || setUp == "missingWorld")
        QVERIFY(::chmod(apps.constData(), 0777) == 0);
    else if (setUp == "sticky")
        QVERIFY(::chmod(apps.constData(), 01777) == 0);
    else if (setUp == "group")
        QVERIFY(::chown(apps.constData(), 0, 65534) == 0 && ::chmod(apps.constData(), 0775) == 0);
    else if (setUp == "folderOwner")
        QVERIFY(::chown(apps.constData(), 65534, 0) == 0);
    else if (setUp == "programOwner")
        QVERIFY(::chown(QFile::encodeName(program).constData(), 65534, 0) == 0);
    else if (setUp == "link") {
        QVERIFY(QDir().mkpath(b + "/open"));
        QVERIFY(::chmod(QFile::encodeName(b + "/open").constData(), 0777) == 0);
        // The program is moved first and the link is then made under its old name. The path handed
        // to the agent stays the same and now leads into the writable folder.
        QVERIFY(QFile::rename(program, b + "/open/VexilonMac"));
        QVERIFY(QFile::link(b + "/open/VexilonMac", program));
    }

    const QString file = forAllUsers ? QString(agents::kSchedulerFile) : agents::trashWatchFile("/Users/", "alice");
    QString said;
    const bool written = agents::writeAgentFile(
        file, agents::schedulerAgent(program, agents::Interval::Daily, 1, 2, 0), &said);
    // A refusal must do three things together: return false, leave no agent file behind, and name
    // in "said" the full path that others can change. For the "world" row that is the base folder
    // followed by /apps. On success "said" stays empty.
    QCOMPARE(written, unsafe == "-");
    QCOMPARE(QFileInfo::exists(vex::macPath(file)), written);
    QCOMPARE(said, unsafe == "-" ? QString() : b + "/" + unsafe);
}

void TestPrefAgents::loadAndRemoveThroughLaunchctl()
{
    vextest::ScopedRoot root;
    // The bundle path holds a blank and quotes, to show that such a path goes through writing,
    // loading and listing unharmed.
    QVERIFY(agents::writeAgentFile(agents::kTrayLoginFile, agents::trayLoginAgent("/a b/'x'")));
    const QString host = vex::macPath(agents::kTrayLoginFile);
    agents::loadAgent(agents::kTrayLoginFile);
    // Loading unloads the same file first, so an agent already loaded with older keys is replaced.
    // The paths in the log are host paths, which is why they are compared with the result of
    // macPath.
    QCOMPARE(launchctlLog(root), (QStringList{"unload " + host, "load " + host}));
    QVERIFY(agents::launchctlList().join('\n').contains("com.quarnel.QuarnelVexilonTrash"));
    agents::removeAgent(agents::kTrayLoginFile);
    QVERIFY(!QFileInfo::exists(host));
    // The log line names the file although it is gone by now. Removal therefore has two parts,
    // unloading the agent and deleting its file, and the listing below confirms the first.
    QCOMPARE(launchctlLog(root).last(), "unload " + host);
    QVERIFY(!agents::launchctlList().join('\n').contains("com.quarnel.QuarnelVexilonTrash"));
    agents::removeAgent(agents::kTrayLoginFile);   // never written: nothing fails
}

void TestPrefAgents::startChecksReadTheListing()
{
    // The listing has a heading line and then three columns divided by tabs, with the label last.
    const QStringList all = {"PID\tStatus\tLabel", "-\t0\tcom.quarnel.VexilonMacLauncher",
                             "-\t0\tcom.quarnel.VolumeWatcher", "-\t0\tcom.quarnel.UninstallerTool"};
    QVERIFY(!agents::allStartLabelsListed(all));   // the first label names no agent
    // The check passes once com.quarnel.UninstallTool is listed next to the other three labels.
    // This is a different label from com.quarnel.UninstallerTool, which the trash agent carries.
    QVERIFY(agents::allStartLabelsListed(all + QStringList{"-\t0\tcom.quarnel.UninstallTool"}));
    QVERIFY(!agents::allStartLabelsListed({}));
    // Labels are compared without regard to letter case, but the whole word has to fit:
    // UninstallTool does not count as UninstallerTool.
    QVERIFY(agents::trashWatchListed({"-\t0\tCOM.QUARNEL.UNINSTALLERTOOL"}));
    QVERIFY(!agents::trashWatchListed({"-\t0\tcom.quarnel.UninstallTool"}));
}

void TestPrefAgents::sharedPlistKeepsOtherKeys()
{
    vextest::ScopedRoot root;
    QVERIFY(!sharedplist::exists());
    QVERIFY(sharedplist::update({{"DonotAskEmptyTrash", true}}));
    // The second update does not mention DonotAskEmptyTrash, and the key must still be there
    // afterwards. An update merges its keys into the file and does not replace the file's content.
    QVERIFY(sharedplist::update({{"TrashLimit", "1073741824"}, {"LanguageType", 2}, {"VexilonMacIcone", true}}));
    const QVariantMap read = readWithPlistlib(sharedplist::path());
    QCOMPARE(read.value("DonotAskEmptyTrash").toBool(), true);
    QCOMPARE(read.value("TrashLimit").toString(), QStringLiteral("1073741824"));
    QCOMPARE(read.value("LanguageType").toInt(), 2);
    // The raw text is checked because toInt above would also accept the string "2". The pattern
    // insists on an integer element.
    QFile raw(sharedplist::path());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(raw.readAll()).contains(QRegularExpression("<key>LanguageType</key>\\s*<integer>2</integer>")));
    QCOMPARE(modeOf(sharedplist::path()), mode_t(0644));
}

void TestPrefAgents::sharedPlistRefusesLink()
{
    vextest::ScopedRoot root;
    const QString victim = root.writeFile("/etc/victim", "keep");
    // QFile::link does not create folders, so the one that holds the shared plist has to be there
    // first.
    QDir().mkpath(root.path() + "/Users/Shared");
    QVERIFY(QFile::link(victim, sharedplist::path()));
    // The link's target exists, yet the shared plist counts as missing: the path has to be a file
    // itself, and a link there is not followed.
    QVERIFY(!sharedplist::exists());
    QVERIFY(sharedplist::read().isEmpty());
    QVERIFY(!sharedplist::update({{"VexilonMacIcone", true}}));
    // The victim is read again to show that the refused update did not write through the link.
    QFile f(victim);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("keep"));
}

void TestPrefAgents::passwordFileHoldsHash()
{
    vextest::ScopedRoot root;
    // Before a password has been stored the size is 0, not an error value.
    QCOMPARE(schedpass::storedSize(), qint64(0));
    QVERIFY(schedpass::store("s3cret pass"));
    QVERIFY(schedpass::storedSize() > 0);
    // Only the owner may read or write this file, unlike the agent files and the shared plist,
    // which are 0644.
    QCOMPARE(modeOf(schedpass::path()), mode_t(0600));
    QFile f(schedpass::path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(!f.readAll().contains("s3cret"));
    // The whole password has to match. Its first part alone, "s3cret", is refused.
    QVERIFY(schedpass::matches("s3cret pass"));
    QVERIFY(!schedpass::matches("s3cret"));
    QVERIFY(schedpass::store(""));
    QCOMPARE(schedpass::storedSize(), qint64(0));
}

// A stop asks only the agent holding the user's seat: a process named like
// the agent is none, and a seat folder others could reach is not used.
void TestPrefAgents::trayStopOnlyOwnAgent()
{
    vextest::ScopedRoot root;
    QTemporaryDir runtime;
    const QByteArray runtimeWas = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // QVERIFY and QCOMPARE return from the test when they fail. The guard puts the variable back
    // on that path too, so later tests do not see a folder that has been deleted.
    const auto restore = qScopeGuard([&runtimeWas] { qputenv("XDG_RUNTIME_DIR", runtimeWas); });
    QTemporaryDir bin;
    // A copy of sleep under the agent's name gives a running process whose name fits but which
    // holds no seat.
    const QString fake = bin.filePath("QuarnelSMART");
    QVERIFY(QFile::copy("/bin/sleep", fake));
    QProcess named;
    named.start(fake, {"30"});
    QVERIFY(named.waitForStarted());
    // The process id is recorded as well, so both the name and the recorded id point to this
    // process. The stop must still refuse it, and the process must still be running afterwards.
    QVERIFY(trayagent::recordPid(named.processId()));
    QVERIFY(!trayagent::stop());
    QCOMPARE(named.state(), QProcess::Running);
    named.kill();
    named.waitForFinished();

    // A runtime folder others can reach is passed over for the seat in the
    // home, where only the user makes entries.
    QString why;
    // QTemporaryDir makes its folder for the owner alone. One extra bit, search permission for
    // others, is enough to have it passed over.
    QVERIFY(QFile::setPermissions(runtime.path(), QFile::permissions(runtime.path()) | QFile::ExeOther));
    // Lists names together with modification times, hidden and system entries such as sockets
    // included. An entry that is added, removed or rewritten therefore changes the result.
    const auto inRuntime = [&runtime] {
        QStringList names;
        const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
        for (const QFileInfo &i : QDir(runtime.path()).entryInfoList(all))
            names << i.fileName() + " " + QString::number(i.lastModified().toMSecsSinceEpoch());
        return names;
    };
    const QStringList runtimeBefore = inRuntime();
    // With no agent in the seat the stop returns false but gives no reason. The caller can thus
    // tell "nothing to stop" from a failure, which fills in "why".
    QVERIFY(!vex::stopAgent(trayagent::kSeat, 1000, &why));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    vex::AgentSeat seat(trayagent::kSeat);
    QVERIFY2(seat.take(1000, &why), qPrintable(why));
    // With an empty home the path below would start at the root of the file system, so this is
    // ruled out first.
    QVERIFY(!root.home().isEmpty());
    QVERIFY(QFileInfo(root.home() + "/.VexilonMac-agents/QuarnelSMART.socket").exists());
    // Covers both the stop and the taking of the seat: neither of them touched the runtime folder.
    QCOMPARE(inRuntime(), runtimeBefore);
}

void TestPrefAgents::userListSlots()
{
    QTemporaryDir dir;
    const QString user = dir.filePath("UserBlackList.plist");
    for (const char *n : {"A", "B", "C"})
        QVERIFY(blacklist::addToUserList(user, n, QStringLiteral("com.x.") + n, QStringLiteral("/Applications/") + n + ".app"));
    QString id;
    // Removal empties the slot and hands back the identifier of the removed entry. A second
    // removal of the same name finds nothing and returns false.
    QVERIFY(blacklist::removeFromUserList(user, "B", &id));
    QCOMPARE(id, QStringLiteral("com.x.B"));
    QVERIFY(!blacklist::removeFromUserList(user, "B", &id));
    QCOMPARE(slotNames(user), (QStringList{"A", "", "C"}));   // the count is never lowered
    QVERIFY(blacklist::addToUserList(user, "D", "com.x.D", "/d"));
    // D takes the slot B left empty, at index 1, and is not added at the end. The stored array
    // therefore still has three elements.
    QCOMPARE(slotNames(user), (QStringList{"A", "D", "C"}));
    QCOMPARE(readWithPlistlib(user).value("Applications").toList().size(), 3);

    const QString fixed = dir.filePath("black.plist");
    // addToUserList also serves here to make the fixed list, since the same reader handles both
    // files. Names in the fixed list are compared with letter case, so "finder" is not found, and
    // a missing file holds no names.
    QVERIFY(blacklist::addToUserList(fixed, "Finder", "com.apple.finder", "/System/Finder.app"));
    QVERIFY(blacklist::fixedListHasName(fixed, "Finder"));
    QVERIFY(!blacklist::fixedListHasName(fixed, "finder"));
    QVERIFY(!blacklist::fixedListHasName(dir.filePath("missing.plist"), "Finder"));

    // Entries of the fixed list come before those of the user's list. Finder is therefore first,
    // and once it is removed A takes its place.
    blacklist::loadBlackListItems(fixed, user);
    const BlackListSnapshot snap = TakeBlackListSnapshot();
    blacklist::removeFirst("Finder", "com.apple.finder");
    QCOMPARE(snap.first().appName, QStringLiteral("Finder"));   // a scan's copy is unchanged
    QCOMPARE(TakeBlackListSnapshot().first().appName, QStringLiteral("A"));
    // The loaded list is shared by the whole process, so it is loaded again from two files that do
    // not exist, to keep these entries out of later tests.
    blacklist::loadBlackListItems(dir.filePath("none"), dir.filePath("none"));
}

void TestPrefAgents::nameRuleAndCuts()
{
    // Each ".app" is taken out, not just the one at the end: "My.apple.app" loses it from
    // ".apple", which leaves "le", and again at the end, giving "Myle". Letter case counts, so
    // ".App" stays.
    QCOMPARE(blacklist::nameRule("My.apple.app"), QStringLiteral("Myle"));
    QCOMPARE(blacklist::nameRule("Foo.App"), QStringLiteral("Foo.App"));
    BlackList *r = blacklist::makeRecord(QString(200, 'n'), QString(300, 'i'), QString(300, 'p'));
    // Overlong texts are cut without an error: the name from 200 characters to 127, the identifier
    // and the path from 300 to 256.
    QCOMPARE(blacklist::recordName(r).size(), 127);
    QCOMPARE(blacklist::recordIdentifier(r).size(), 256);
    QCOMPARE(blacklist::recordPath(r).size(), 256);
    std::free(r);
}

// Gives the tests a QCoreApplication, which applicationDirPath needs, without requiring a display.
QTEST_GUILESS_MAIN(TestPrefAgents)
#include "test_prefagents.moc"
