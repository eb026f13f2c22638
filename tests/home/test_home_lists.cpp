// Exclusion and ignore lists, and the weekly reminder agent.
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "preferences/BlackList.h"
#include "tests/support/TestSupport.h"
#include "common/HomeGlobals.h"
#include "scan/ScanGlobals.h"
#include "windows/home/HomeLists.h"
#include "windows/home/WeeklyAgent.h"

#include <QtTest>

namespace {
// Checks the exclusion list, the ignore list and the weekly agent by writing plist files into
// temporary folders, calling the code under test and reading back what it left. The two list
// loaders leave their results in the globals BlackListItems and m_FileIgnoreMapList, so init()
// empties both before each test function. The agent test works under a scoped root instead, and
// judges by the agent file written there and by the launchctl log.
QVariantMap app(const QString &name, const QString &bundle, const QString &path)
{
    return {{"AppName", name}, {"BundleIdentifier", bundle}, {"AppPath", path}};
}

// Keeps list order and duplicates, so one comparison checks order, count and text together.
QStringList names()
{
    QStringList out;
    for (const BlackList *r : BlackListItems)
        out << blacklist::recordName(r);
    return out;
}

// A log that can't be opened reads as an empty one, so "launchctl never ran" needs no case of its
// own.
QStringList readLog(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}
} // namespace

class TestHomeLists : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. The list holds pointers to
    // records, so it is emptied through its own function; a plain clear() would leak them.
    void init()
    {
        blacklist::freeBlackListItems();
        m_FileIgnoreMapList.clear();
    }

    void blackListsInFileOrder()
    {
        QTemporaryDir dir;
        const QString fixed = dir.filePath("black.plist");
        const QString user = dir.filePath("UserBlackList.plist");
        QVERIFY(vex::writePlistFile(fixed, QVariantMap{{"Applications", QVariantList{
                                                           app("Keep.app", "com.a.keep", "/Applications/Keep.app"),
                                                           app("Same", "com.a.same", "/Applications/Same.app")}}}));
        // "Same" stands in both files with equal values, and the expected list holds it twice:
        // loading doesn't merge duplicates.
        QVERIFY(vex::writePlistFile(user, QVariantMap{{"Applications", QVariantList{
                                                          app("Mine.app.app", "com.b.mine", "/Applications/Mine.app"),
                                                          app("Same", "com.a.same", "/Applications/Same.app")}}}));
        blacklist::loadBlackListItems(fixed, user);
        // The fixed list keeps ".app"; the user's list drops every ".app".
        QCOMPARE(names(), (QStringList{"Keep.app", "Same", "Mine", "Same"}));
        QCOMPARE(blacklist::recordIdentifier(BlackListItems.at(2)), QStringLiteral("com.b.mine"));
        QCOMPARE(blacklist::recordPath(BlackListItems.at(0)), QStringLiteral("/Applications/Keep.app"));

        // A second load frees and rebuilds: the same list, not twice as long.
        blacklist::loadBlackListItems(fixed, user);
        QCOMPARE(names().size(), 4);
    }

    void missingFilesAndLongNames()
    {
        QTemporaryDir dir;
        // Neither file exists; loading must end with an empty list.
        blacklist::loadBlackListItems(dir.filePath("none.plist"), dir.filePath("none2.plist"));
        QVERIFY(BlackListItems.isEmpty());

        // Each text is longer than its field: 200 characters of name come back as 127, 600 of
        // identifier and 300 of path as 256 each.
        BlackList *r = blacklist::makeRecord(QString(200, 'n'), QString(600, 'b'), QString(300, 'p'));
        QVERIFY(r);
        // This length is not the number of characters in the name: it is 255, while the name reads
        // back as 127.
        QCOMPARE(r->dwAppNameLength, 255u);
        QCOMPARE(blacklist::recordName(r).size(), 127);
        QCOMPARE(blacklist::recordPath(r).size(), 256);
        QCOMPARE(blacklist::recordIdentifier(r).size(), 256);
        // The record was never added to BlackListItems here, so init() won't release it. std::free
        // also binds makeRecord to malloc-style allocation.
        std::free(r);
    }

    void ignoreList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("IgnoreFileList.plist");
        // Total larger than the items: the missing one must not ignore everything.
        QVERIFY(vex::writePlistFile(path, QVariantMap{{"Total", 4}, {"Item1", "/Library/Keep"},
                                                      {"Item2", "secret"}, {"Item3", "secret"}}));
        homelists::readIgnoreFileList(path);
        // Item2 and Item3 hold the same text and end as one key; Item4, which Total promises, adds
        // none.
        QCOMPARE(m_FileIgnoreMapList.keys(), (QStringList{"/Library/Keep", "secret"}));
        QCOMPARE(m_FileIgnoreMapList.value("secret"), QStringLiteral("Ignore"));

        // Total bounds the reading: with 0, Item1 is not read although it is there.
        QVERIFY(vex::writePlistFile(path, QVariantMap{{"Total", 0}, {"Item1", "x"}}));
        // Without this the keys of the first read would still be there and hide what the second
        // one does.
        m_FileIgnoreMapList.clear();
        homelists::readIgnoreFileList(path);
        QVERIFY(m_FileIgnoreMapList.isEmpty());
    }

    // The empty row is the only one where an agent may be installed; each other row names one file
    // that must prevent it. The last two lie in anna's home, so the name must match the user given
    // to installIfNoAgent.
    void weeklyAgent_data()
    {
        QTest::addColumn<QString>("present");
        QTest::newRow("none") << QString();
        QTest::newRow("own agent") << weeklyagent::agentPath();
        QTest::newRow("scheduled scan") << "/Library/LaunchAgents/com.quarnel.VexilonMacLauncher.plist";
        QTest::newRow("tray agent") << "/Library/LaunchAgents/com.quarnel.QuarnelVexilonTrash.plist";
        QTest::newRow("trash watch") << "/Users/anna/Library/LaunchAgents/com.UninstallerTool.plist";
        QTest::newRow("volume watch") << "/Users/anna/Library/LaunchAgents/com.VolumeWatcherTool.plist";
    }
    void weeklyAgent()
    {
        if (!vextest::agentsForAllUsersAllowed())
            QSKIP("the test program lies in a folder other users can change: agents for all users are refused there");
        QFETCH(QString, present);
        vextest::ScopedRoot root;
        // The content is no plist, so the file's presence alone must stop the installation.
        if (!present.isEmpty())
            root.writeFile(present, "x");
        // Sunday 09:05.
        const QDateTime now(QDate(2026, 12, 13), QTime(9, 5));
        const bool written = weeklyagent::installIfNoAgent("/Users/", "anna", now);
        QCOMPARE(written, present.isEmpty());
        const QStringList log = readLog(root.path() + "/var/log/launchctl.log");
        // A refused installation must not touch launchctl at all.
        if (!written) {
            QVERIFY(log.isEmpty());
            return;
        }
        const QString agent = vex::macPath(weeklyagent::agentPath());
        // Unload comes first, so that a job already loaded from this path is replaced by the new
        // one.
        QCOMPARE(log, (QStringList{"unload " + agent, "load " + agent}));
        const QVariantMap dict = vex::readPlistFile(agent).toMap();
        QCOMPARE(dict.value("Label").toString(), QStringLiteral("com.quarnel.VexilonMacNotification"));
        QCOMPARE(dict.value("OnDemand").toBool(), true);
        const QVariantList args = dict.value("ProgramArguments").toList();
        QCOMPARE(args.size(), 2);
        QVERIFY(args.at(0).toString().endsWith("/VexilonMac"));
        QCOMPARE(args.at(1).toString(), QStringLiteral("VexilonMacNotification"));
        const QVariantMap cal = dict.value("StartCalendarInterval").toMap();
        // Qt counts Sunday as day 7, and launchd takes 7 as Sunday too, so the number passes
        // through unchanged.
        QCOMPARE(cal.value("Weekday").toInt(), 7);
        QCOMPARE(cal.value("Hour").toInt(), 9);
        QCOMPARE(cal.value("Minute").toInt(), 5);
        // Label, OnDemand, ProgramArguments and StartCalendarInterval are the whole file; a
        // further key fails here.
        QCOMPARE(dict.size(), 4);
        // Other users must not be able to change a file that decides what gets run.
        QCOMPARE(QFileInfo(agent).permissions() & QFileDevice::WriteOther, QFileDevice::Permissions());
    }

    void rootUserAgentsUnderPrivateVar()
    {
        // The user folder is a prefix joined to the name, so it needs its closing slash. Index 3
        // also fixes the trash watch's place in the returned list.
        const QStringList agents = weeklyagent::suppressingAgents("/private/var/", "root");
        QCOMPARE(agents.at(3), QStringLiteral("/private/var/root/Library/LaunchAgents/com.UninstallerTool.plist"));
    }
};

QTEST_MAIN(TestHomeLists)
#include "test_home_lists.moc"
