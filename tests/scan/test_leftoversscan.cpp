// The trash-and-leftovers and extensions workers on a Mac-like tree with
// hostile names and links to outside folders: what each step records, that
// nothing is run or followed, and that each item is listed once.
#include "platform/PlistCheck.h"
#include "scan/categories/QThreadManageExtensions.h"
#include "scan/categories/QThreadTrashesLeftOvers.h"
#include "tests/scan/ScanFixture.h"
#include "common/HomeGlobals.h"

#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace scantest;

namespace {

// Names that a shell, an option parser or a line-based reader would misread. "-rf" has to stay
// last: the trash test leaves out the last entry in its loops and makes that one a folder.
const QStringList kHostile = {"it's \"quoted\"", "$(touch PWNED)", "`touch PWNED`", "new\nline", "-rf"};

/// name -> size of every record of a list; a name recorded twice fails.
QMap<QString, qint64> byName(const ScanItemRecord *r)
{
    // A map alone would hide a double record, so the second one gets a key of its own: stocks
    // found in two folders gives "stocks" and "stocks (again)".
    QMap<QString, qint64> m;
    for (; r; r = r->pNext) {
        const QString n = RecordName(r);
        if (m.contains(n))
            m.insert(n + QStringLiteral(" (again)"), r->llSize);
        else
            m.insert(n, r->llSize);
    }
    return m;
}

// The dwIndex values in list order, so a test can tell whether the numbering runs through a whole
// list or starts again within it.
QList<quint32> indexes(const ScanItemRecord *r)
{
    QList<quint32> out;
    for (; r; r = r->pNext)
        out << r->dwIndex;
    return out;
}

// A small property list that passes the check. Tests also use its length in UTF-8 bytes as the
// expected size of a record, so they follow when the text is changed.
QString validPlist()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                          "<key>a</key><string>b</string></dict></plist>\n");
}

// Like makeFile, but for files whose content matters. The parent folders are made first, because
// QFile creates none and the open would fail without them.
QString writeText(const QString &host, const QString &text)
{
    QDir().mkpath(QFileInfo(host).absolutePath());
    QFile f(host);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text.toUtf8());
    return host;
}

struct TrashRun
{
    Outcome out;
    // Size and path of each report in order of arrival; a list, so that a path reported twice can
    // still be counted.
    QList<QPair<qint64, QString>> reports;
};

// Runs the trash worker once and gathers its size reports beside its events. As ctx lives in the
// test's thread, a report sent from another thread is queued to this one, and run.reports is
// changed in one thread only.
TrashRun runTrash()
{
    TrashRun run;
    QThreadTrashesLeftOvers w;
    QObject ctx;
    QObject::connect(&w, &QThreadTrashesLeftOvers::CSTrasheLeftoverSize, &ctx,
                     [&run](qint64 s, const QString &p) { run.reports.append({s, p}); });
    run.out = runWorker(w, &QThreadTrashesLeftOvers::OnTrashesLeftOversSelected,
                        &QThreadTrashesLeftOvers::ShowTrashesLeftOversEntry);
    return run;
}

// Runs the extensions worker once. With a countAtTree, the global count is copied at the moment
// the tree signal is handled, which shows what a receiver of that signal would read there; null
// means the caller does not need it.
Outcome runExtensions(uint *countAtTree = nullptr)
{
    QThreadManageExtensions w;
    QObject ctx;
    QObject::connect(&w, &QThreadManageExtensions::CreateManageExtensionsTree, &ctx, [countAtTree](uint) {
        if (countAtTree)
            *countAtTree = ManageExtensionsCount;
    });
    return runWorker(w, &QThreadManageExtensions::OnManageExtensionSelected,
                     &QThreadManageExtensions::CreateManageExtensionsTree);
}

} // namespace

class TestLeftOversScan : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test, failed ones too. The workers write their results to global lists and
    // counters, and the tests themselves fill the ignore list and set the scheduled flag, so all
    // of it would leak into the next test.
    void cleanup()
    {
        FreeAllScanItemLists();
        strTrashItemList.clear();
        strWidget_ManageExtList.clear();
        m_FileIgnoreMapList.clear();
        bScheduleLauncher = false;
        TrashesLeftOversCount = 0;
        ManageExtensionsCount = 0;
    }

    void trashItemsEachOnceNoLinkFollowed()
    {
        Env env;
        // The ignore list matches a part of the name whatever its case: SKIPME keeps "a SkipMe
        // file" below out of the results.
        m_FileIgnoreMapList.insert(QStringLiteral("SKIPME"), QStringLiteral("Ignore"));
        const QString vol = env.host("/Volumes/Disk $(touch PWNED) 'x'/.Trashes");
        makeFile(vol + "/x.txt", 10);
        makeFile(vol + "/Trash/c", 50);
        makeFile(vol + "/501/a.txt", 100);
        makeFile(vol + "/501/sub/b", 7); // a folder in a volume's Trash is not listed
        makeFile(vol + "/0/`touch PWNED`", 3);
        makeFile(env.outside() + "/big", 100000);
        makeFile(env.outside() + "/.Trashes/501/evil", 1000);
        QVERIFY(makeLink(env.outside(), env.host("/Volumes/LinkVol")));
        // Here the user's folder itself is the link. It is expected as one item with the link's
        // own size, and evil behind it must not appear.
        QVERIFY(makeLink(env.outside() + "/.Trashes/501", env.host("/Volumes/Other/.Trashes/501")));
        QVERIFY(makeLink(env.outside() + "/big", env.host("/Volumes/Other/.Trashes/0/toFile")));

        const QString t = env.home("/.Trash/");
        // The files get 11, 12, 13 and 14 bytes, so a size given to the wrong name is noticed. The
        // last name is left for the folder made next.
        for (int i = 0; i < kHostile.size() - 1; ++i)
            makeFile(t + kHostile[i], 11 + i);
        // A folder in the home Trash is one item with the size of all it holds, hidden files
        // included: 15 + 5 = 20.
        makeFile(t + "-rf/x", 15);
        makeFile(t + "-rf/sub/.hidden", 5);
        makeFile(t + ".DS_Store", 6);
        makeFile(t + "a SkipMe file", 9);
        QVERIFY(makeLink(env.outside(), t + "outsideLink"));
        QVERIFY(makeLink(env.outside() + "/gone", t + "dangling"));

        // A user's Trash folder is read only where it is that user's own.
        const bool root = ::geteuid() == 0;
        // Only root can give the folder to user 501. Without root it keeps the owner of the test
        // process, and the expectation is cut down further below.
        if (root)
            QCOMPARE(::chown(QFile::encodeName(vol + "/501").constData(), 501, 501), 0);

        const TrashRun run = runTrash();
        QCOMPARE(run.out.events, QStringList({"start", "tree:0", "finish"}));
        // The links are expected with their own size, not that of their target, so the 100000
        // bytes of big appear nowhere. The dangling link is an item as well, since it takes up a
        // place in the Trash.
        QMap<QString, qint64> expected{{vol + "/x.txt", 10},
                                       {vol + "/Trash/c", 50},
                                       {vol + "/0/`touch PWNED`", 3},
                                       {vol + "/501/a.txt", 100},
                                       {env.host("/Volumes/Other/.Trashes/0/toFile"), linkSize(env.outside() + "/big")},
                                       // A link in a Trash is an item itself, whatever it leads to.
                                       {env.host("/Volumes/Other/.Trashes/501"),
                                        linkSize(env.outside() + "/.Trashes/501")},
                                       {t + "-rf", 20},
                                       {t + ".DS_Store", 6},
                                       {t + "outsideLink", linkSize(env.outside())},
                                       {t + "dangling", linkSize(env.outside() + "/gone")}};
        for (int i = 0; i < kHostile.size() - 1; ++i)
            expected.insert(t + kHostile[i], 11 + i);
        // Without root the folders 0 and 501 belong to whoever runs the test, so what lies in them
        // is not expected. Items directly in .Trashes stay, and so does the 501 that is itself a
        // link.
        if (!root) {
            for (const QString &p : {vol + "/0/`touch PWNED`", vol + "/501/a.txt",
                                     env.host("/Volumes/Other/.Trashes/0/toFile")})
                expected.remove(p);
        }
        QMap<QString, qint64> reported;
        for (const auto &r : run.reports)
            reported.insert(r.second, r.first);
        QCOMPARE(reported, expected);
        // The map above merges reports with the same path; comparing the plain number of reports
        // shows an item that was reported twice. The set two lines down does the same for the item
        // list.
        QCOMPARE(run.reports.size(), expected.size());
        QCOMPARE(strTrashItemList.size(), expected.size());
        QCOMPARE(QSet<QString>(strTrashItemList.begin(), strTrashItemList.end()).size(), expected.size());
        QCOMPARE(TrashesLeftOversCount.load(), quint32(expected.size()));
        env.verifyNothingRan();
    }

    // Root's look into a volume's Trash tells no user of another's files: a
    // user's folder is read only where it is that user's, never through a
    // link, and a link in it is taken as itself wherever it leads.
    void volumeTrashOfAUserIsReadOnlyWhereItIsTheirs_data()
    {
        // The folder name stands for a user id, and `owner` is who really owns the folder. Its
        // contents are expected only where the two agree and the folder is no link.
        QTest::addColumn<QString>("user");
        QTest::addColumn<uint>("owner");
        QTest::addColumn<bool>("linked"); // the folder a link to a folder of that owner
        QTest::addColumn<bool>("read");
        QTest::newRow("root's own 0") << "0" << 0u << false << true;
        QTest::newRow("0 made by another user") << "0" << 1234u << false << false;
        QTest::newRow("501's own 501") << "501" << 501u << false << true;
        QTest::newRow("501 of someone else") << "501" << 1234u << false << false;
        // The owner is right in this row, so the link alone has to keep the folder from being
        // read.
        QTest::newRow("0 a link to root's folder") << "0" << 0u << true << false;
    }
    void volumeTrashOfAUserIsReadOnlyWhereItIsTheirs()
    {
        QFETCH(QString, user);
        QFETCH(uint, owner);
        QFETCH(bool, linked);
        QFETCH(bool, read);
        if (::geteuid() != 0)
            QSKIP("folders of other users are made with chown, which needs root");
        Env env;
        const QString trashes = env.host("/Volumes/Stick 'x' $(id)/.Trashes");
        const QString folder = trashes + "/" + user;
        // The files are made in `real`. In the linked row that is a folder beside .Trashes, and
        // `folder` becomes a link to it; otherwise both are the same path.
        const QString real = linked ? env.host("/Volumes/Stick 'x' $(id)/elsewhere") : folder;
        // Another user's closed folder, holding one file.
        const QString closed = env.host("/Users/other/closed");
        makeFile(closed + "/secret", 900);
        QCOMPARE(::chown(QFile::encodeName(closed).constData(), 1234, 1234), 0);
        // Mode 0700 shuts out other users but not root, under which this test runs. So the
        // permissions would not stop a worker that looked behind the links; it has to refrain by
        // itself.
        QCOMPARE(::chmod(QFile::encodeName(closed).constData(), 0700), 0);
        makeFile(env.outside() + "/big", 100000);
        makeFile(real + "/plain -rf", 40);
        QVERIFY(makeLink(env.outside() + "/big", real + "/to a file"));
        QVERIFY(makeLink(closed + "/secret", real + "/to a closed file"));
        // One link leads to a file in the closed folder, this one to a name that is not there.
        // Both must be listed alike, or the result would tell whether a file exists in a folder
        // its reader cannot open.
        QVERIFY(makeLink(closed + "/absent", real + "/to a closed absent"));
        QVERIFY(makeLink(env.outside() + "/gone", real + "/to nothing"));
        // In the linked row nothing has been made below .Trashes yet, and the link needs its
        // parent folder.
        QVERIFY(QDir().mkpath(trashes));
        if (linked)
            QVERIFY(makeLink(real, folder));
        // Only the folder changes its owner, not the entries in it, because the folder's owner
        // decides whether it is read.
        QCOMPARE(::lchown(QFile::encodeName(real).constData(), owner, owner), 0);

        // A folder that is a link is no folder of the Trash but an item in it.
        QMap<QString, qint64> expected;
        if (linked)
            expected.insert(folder, linkSize(real));
        if (read) {
            for (const QString name : {"plain -rf", "to a file", "to a closed file", "to a closed absent", "to nothing"}) {
                struct stat st;
                // lstat describes the link itself, so the expected size holds for a link to
                // nothing too, where stat would fail.
                QCOMPARE(::lstat(QFile::encodeName(folder + "/" + name).constData(), &st), 0);
                expected.insert(folder + "/" + name, qint64(st.st_size));
            }
        }
        const TrashRun run = runTrash();
        QMap<QString, qint64> reported;
        for (const auto &r : run.reports)
            reported.insert(r.second, r.first);
        QCOMPARE(reported, expected);
        QCOMPARE(run.reports.size(), expected.size());
        const QStringList keys = expected.keys();
        // Compared as sets, since the order of the items is not part of what is tested; the number
        // of reports above already rules out a path reported twice.
        QCOMPARE(QSet<QString>(strTrashItemList.begin(), strTrashItemList.end()),
                 QSet<QString>(keys.begin(), keys.end()));
        QCOMPARE(TrashesLeftOversCount.load(), quint32(expected.size()));
        env.verifyNothingRan();
    }

    void leftoverStepsOnHostileTree()
    {
        Env env;
        // The preferences of the test user; `sp` below is the folder shared by all users. Some
        // files are put in both to see that each copy gets its own record.
        const QString up = env.home("/Library/Preferences/");
        const QString sp = env.host("/Library/Preferences/");
        makeFile(env.outside() + "/x.plist", 5000);
        // Widgets: World Clock and iCal are installed; stocks is not (in both folders).
        makeFile(env.home("/Library/Widgets/World Clock.wdgt/Contents/Info.plist"), 10);
        makeFile(env.host("/Library/Widgets/iCal.wdgt/Contents/Info.plist"), 10);
        // Matches the installed "World Clock.wdgt" although case and space differ, so it is no
        // leftover. The calendar file below belongs to iCal, a widget with quite another name.
        writeText(up + "widget-com.apple.widget.worldclock.plist", validPlist());
        writeText(up + "widget-com.apple.widget.calendar.plist", validPlist());
        writeText(up + "widget-com.apple.widget.stocks.plist", validPlist());
        writeText(sp + "widget-com.apple.widget.stocks.plist", validPlist());
        // The capital W keeps this file out of the widget leftovers; the prefix counts with its
        // case.
        writeText(up + "Widget-Capital.plist", validPlist());
        // Expected as a leftover although its own name lacks the widget prefix; here it is the
        // folder's name that begins with it.
        writeText(up + "widgets/$(touch PWNED).plist", validPlist());
        QVERIFY(makeLink(env.outside() + "/x.plist", up + "widget-linked.plist"));
        // Broken preferences: text, an empty file, a colon in the name; a
        // link to a broken file outside is neither entered nor read.
        writeText(up + "com.example.broken.plist", QStringLiteral("not a plist <dict>"));
        makeFile(up + "ByHost/com.example.empty.plist", 0);
        writeText(up + "odd:name.plist", QStringLiteral("garbage"));
        // The old text format is neither confirmed nor called broken by the check, so this file
        // must not be among the broken preferences.
        writeText(up + "old.style.plist", QStringLiteral("{ a = b; }"));
        writeText(env.outside() + "/bad.plist", QStringLiteral("garbage"));
        QVERIFY(makeLink(env.outside() + "/bad.plist", up + "linked-bad.plist"));
        // Startup items: Foo's agent has its folder (case counts), the others not.
        QDir().mkpath(env.host("/Library/Application Support/Foo"));
        QDir().mkpath(env.home("/Library/Application Support/Foo"));
        writeText(env.home("/Library/LaunchAgents/com.Foo.agent.plist"), validPlist());
        // Differs from the file above only in the case of one letter, so the test needs a file
        // system that keeps such names apart. Only this one is a leftover, because the support
        // folder is called Foo.
        writeText(env.home("/Library/LaunchAgents/com.foo.agent.plist"), validPlist());
        writeText(env.host("/Library/LaunchAgents/com.gone.`id`.plist"), validPlist());
        writeText(env.home("/Library/LaunchAgents/com.gone.`id`.plist"), validPlist());
        // Application leftovers: Pad is in NotePad; Tool only in /System/Library.
        makeFile(env.host("/Applications/NotePad.app/Contents/MacOS/NotePad"), 1);
        makeFile(env.host("/System/Library/CoreServices/Tool.app/Contents/MacOS/Tool"), 1);
        writeText(up + "com.example.Pad.plist", validPlist());
        writeText(up + "com.example.Tool.plist", validPlist());
        writeText(up + "com.example.BigDatabaseTool.plist", validPlist());
        // The space is dropped from the name, so the record is looked up as GoneApp further down.
        writeText(up + "org.example.Gone App.plist", validPlist());
        // After com.apple the third part is the application, so this file stands for Retired and
        // not for Bar.
        writeText(sp + "com.apple.Retired.Bar.plist", validPlist());

        bScheduleLauncher = true; // installed software is known in scheduled runs too
        const TrashRun run = runTrash();
        QCOMPARE(run.out.events.size(), 3);
        QCOMPARE(run.out.events.value(2), QString("finish"));

        const qint64 plistBytes = validPlist().toUtf8().size();
        // The same stocks file lies in the user's and the shared folder, hence two records under
        // one name. The linked file counts with the size of the link, not with the 5000 bytes
        // behind it.
        QCOMPARE(byName(pWidgetLeftOversStart),
                 (QMap<QString, qint64>{{"stocks", plistBytes}, {"stocks (again)", plistBytes},
                                        {"$(touch PWNED)", plistBytes},
                                        {"widget-linked", linkSize(env.outside() + "/x.plist")}}));
        // Each path once: the name's paths the latest found first.
        QCOMPARE(listPaths(pWidgetLeftOversStart, env.root()),
                 QStringList({"/Library/Preferences/widget-com.apple.widget.stocks.plist",
                              "/Users/tester/Library/Preferences/widget-com.apple.widget.stocks.plist",
                              "/Users/tester/Library/Preferences/widget-linked.plist",
                              "/Users/tester/Library/Preferences/widgets/$(touch PWNED).plist"}));
        // One numbering runs through the whole list, across both preference folders.
        QCOMPARE(indexes(pWidgetLeftOversStart), QList<quint32>({0, 1, 2, 3}));

        // The paths are given relative to `up`. Neither linked-bad.plist nor old.style.plist may
        // appear: the one is a link, the other cannot be judged.
        QCOMPARE(listPaths(pBrokenPreferenceStart, up),
                 QStringList({"ByHost/com.example.empty.plist", "com.example.broken.plist", "odd:name.plist"}));
        QCOMPARE(RecordName(pBrokenPreferenceStart),
                 QString("com.example.empty.plist"));

        // com.Foo.agent.plist is missing here because its support folder exists. The file named
        // after gone is listed once for each folder it lies in.
        QCOMPARE(listPaths(pStartupLeftOversStart, env.root()),
                 QStringList({"/Library/LaunchAgents/com.gone.`id`.plist",
                              "/Users/tester/Library/LaunchAgents/com.foo.agent.plist",
                              "/Users/tester/Library/LaunchAgents/com.gone.`id`.plist"}));

        QMap<QString, qint64> apps = byName(pApplicationsLeftOversStart);
        QVERIFY(apps.contains("GoneApp"));
        QVERIFY(apps.contains("Retired"));
        // com.example.broken.plist is in two lists: as a broken file, and as the preference of an
        // application called broken that is not installed.
        QVERIFY(apps.contains("broken"));
        for (const char *never : {"Pad", "Tool", "BigDatabaseTool"})
            QVERIFY2(!apps.contains(never), never);
        // The empty file in ByHost is a broken preference only; it must not be taken for an
        // application's leftover as well.
        QVERIFY(!listPaths(pApplicationsLeftOversStart, up).contains("ByHost/com.example.empty.plist"));

        // Every record was reported once, with its size; the count covers them all.
        qint64 recorded = 0;
        int records = 0;
        // No Trash was made in this tree, so the reports can come only from these four lists, and
        // their sums must agree.
        for (const ScanItemRecord *head : {pWidgetLeftOversStart, pBrokenPreferenceStart, pStartupLeftOversStart,
                                           pApplicationsLeftOversStart}) {
            for (const ScanItemRecord *r = head; r; r = r->pNext, ++records)
                recorded += r->llSize;
        }
        qint64 reported = 0;
        for (const auto &r : run.reports)
            reported += r.first;
        QCOMPARE(run.reports.size(), records);
        // Equal numbers alone would not show a wrong size, and equal sums would not show a missing
        // record of no bytes, such as the empty plist; so both are compared.
        QCOMPARE(reported, recorded);
        QCOMPARE(TrashesLeftOversCount.load(), quint32(records));
        env.verifyNothingRan();
    }

    // Without any Application Support folder there is nothing to compare the agents with. Taking
    // each of them for a leftover would be wrong, so the list has to stay empty.
    void noSupportFolderMeansNoBrokenStartupItem()
    {
        Env env;
        writeText(env.home("/Library/LaunchAgents/com.any.agent.plist"), validPlist());
        runTrash();
        QVERIFY(!pStartupLeftOversStart);
    }

    void stopStillEndsBothCategories()
    {
        Env env;
        makeFile(env.home("/.Trash/a"), 1);
        writeText(env.home("/Library/Preferences/org.example.Gone.plist"), validPlist());
        makeFile(env.host("/Library/Spotlight/Foo.mdimporter/x"), 5);
        // Set before the workers start, so they meet the stop at once. They must still send their
        // start, tree and finish signals, as a receiver that waits for the finish would otherwise
        // wait on.
        bScanStop = true;
        const TrashRun run = runTrash();
        QCOMPARE(run.out.events, QStringList({"start", "tree:0", "finish"}));
        QVERIFY(strTrashItemList.isEmpty() && !pApplicationsLeftOversStart);
        uint count = 0;
        const Outcome ext = runExtensions(&count);
        QCOMPARE(ext.events, QStringList({"start", "tree:14", "finish"}));
        // The count is 14 although nothing was scanned, and the full scan further down ends with
        // 14 too: it does not depend on the number of extensions found.
        QCOMPARE(count, 14u);
        QVERIFY(!pSpotLightPluginsStart);
    }

    // The name is the part before the ending, except after com.apple, where it is the third part.
    // So org.example.Foo.Bar.plist gives Bar, and com.apple.Foo.Bar.plist gives Foo.
    void applicationNameOfPreferenceFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("apple third") << "com.apple.Foo.Bar.plist" << "Foo";
        QTest::newRow("second last") << "org.example.Foo.Bar.plist" << "Bar";
        // The prefix is compared with its case, so com.Apple falls under the general rule and the
        // second last part is taken.
        QTest::newRow("Apple is not apple") << "com.Apple.Foo.Bar.plist" << "Bar";
        QTest::newRow("spaces go") << "org.example.My Tool.plist" << "MyTool";
        QTest::newRow("no dot") << "plist" << "plist";
        // Splitting at the dots leaves only empty parts; the file name then comes back unchanged
        // instead of an empty name.
        QTest::newRow("only dots") << "...." << "....";
    }
    void applicationNameOfPreferenceFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QCOMPARE(QThreadTrashesLeftOvers::ApplicationNameOf(file), name);
    }

    void nameTests()
    {
        QCOMPARE(QThreadTrashesLeftOvers::GetCorrectName("Calendar"), QString("iCal"));
        // Only the whole word is replaced: with the s at the end the name comes back as it was.
        QCOMPARE(QThreadTrashesLeftOvers::GetCorrectName("calendars"), QString("calendars"));
        QVERIFY(!QThreadTrashesLeftOvers::IsSystemLeftOvers("BigDatabaseTool"));
        QVERIFY(QThreadTrashesLeftOvers::IsSystemLeftOvers("NotePad"));
        QVERIFY(!QThreadTrashesLeftOvers::CheckValidPath("applications"));
        QVERIFY(QThreadTrashesLeftOvers::CheckValidPath("Games"));
    }

    void plistCheck_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        QTest::newRow("xml") << validPlist().toUtf8() << int(vex::PlistCheck::Valid);
        QTest::newRow("xml array") << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>")
                                   << int(vex::PlistCheck::Valid);
        // The length is passed along because the bytes contain zeros: without it QByteArray would
        // take the text only up to the first one. Whoever changes the bytes has to adjust the 42
        // too.
        QTest::newRow("binary") << QByteArray("bplist00\xd0\x08\0\0\0\0\0\0\x01\x01\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0\0"
                                              "\0\0\0\0\0\0\0\x09", 42)
                                << int(vex::PlistCheck::Valid);
        QTest::newRow("cut binary") << QByteArray("bplist00\xd0\x08") << int(vex::PlistCheck::Broken);
        QTest::newRow("cut xml") << QByteArray("<?xml version=\"1.0\"?><plist><dict><key>a") << int(vex::PlistCheck::Broken);
        QTest::newRow("text") << QByteArray("hello") << int(vex::PlistCheck::Broken);
        QTest::newRow("empty") << QByteArray() << int(vex::PlistCheck::Broken);
        // The leading spaces must not hide the opening brace; such a file gets the third result,
        // since calling it broken would offer a good file for removal.
        QTest::newRow("old style") << QByteArray("  { a = b; }") << int(vex::PlistCheck::Unchecked);
    }
    void plistCheck()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        QTemporaryDir dir;
        const QString p = dir.path() + "/x.plist";
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closing writes out what QFile still holds in its buffer; the check opens the path anew
        // and could otherwise find an empty file.
        f.close();
        QCOMPARE(int(vex::checkPlistFile(p)), result);
        // The link leads to the file just checked, and yet the result is Unchecked in each row,
        // even where the file itself is Valid or Broken.
        QVERIFY(makeLink(p, dir.path() + "/link.plist"));
        QCOMPARE(vex::checkPlistFile(dir.path() + "/link.plist"), vex::PlistCheck::Unchecked);
        // Opening a fifo in the usual blocking way waits for a writer, and none ever comes here,
        // so a check that did so would hang the test.
        QVERIFY(::mkfifo(QFile::encodeName(dir.path() + "/fifo.plist").constData(), 0600) == 0);
        QCOMPARE(vex::checkPlistFile(dir.path() + "/fifo.plist"), vex::PlistCheck::Unchecked);
    }

    void extensionsOnHostileTree()
    {
        Env env;
        scantest::addBlackList("Blocked", "com.example.blocked");
        // Given in lower case and expected to match ignoreMe.workflow below, so the case does not
        // count here either.
        m_FileIgnoreMapList.insert(QStringLiteral("ignoreme"), QStringLiteral("Ignore"));
        makeFile(env.outside() + "/big", 100000);
        const QString h = env.home();
        // Widgets, at any depth; the link is listed, not entered.
        makeFile(h + "/Library/Widgets/World Clock.wdgt/Contents/a", 10);
        makeFile(h + "/Library/Widgets/Group/`id`.wdgt/b", 20);
        QVERIFY(makeLink(env.outside(), h + "/Library/Widgets/out.wdgt"));
        // Folder listings with hostile names, .DS_Store and links.
        for (const QString &n : kHostile)
            makeFile(env.host("/Library/QuickLook/") + n + ".qlgenerator/x", 7);
        makeFile(env.host("/Library/QuickLook/.DS_Store"), 6);
        // The link is listed as Out with its own size; the folder behind it adds nothing.
        QVERIFY(makeLink(env.outside(), env.host("/Library/QuickLook/Out.qlgenerator")));
        makeFile(env.host("/Library/Spotlight/Foo.mdimporter/x"), 5);
        makeFile(env.host("/Library/Spotlight/..DS_Store"), 1);
        makeFile(env.host("/Library/Spotlight/Blocked"), 1); // ends with a black-listed name
        // The service's name ends at the first dot, so this entry is expected as My, without
        // Service.
        makeFile(env.host("/Library/Services/My.Service.workflow/x"), 3);
        makeFile(env.host("/Library/Services/.DS_Store"), 1);
        makeFile(env.host("/Library/Services/ignoreMe.workflow"), 1);
        // Hidden entries are not what a plain `ls` lists.
        makeFile(env.host("/Library/Services/.localized/x"), 1);
        makeFile(env.host("/Library/QuickLook/._Foo.qlgenerator"), 1);
        makeFile(h + "/Library/Screen Savers/.hidden.saver", 1);
        makeFile(env.host("/Library/Contextual Menu Items/Blocked"), 2);
        // The name is on the exclusion list, yet this copy in the user's folder is expected in the
        // result, while the copy in the shared folder above is not.
        makeFile(h + "/Library/Contextual Menu Items/Blocked", 2);
        makeFile(h + "/Library/Screen Savers/User.saver", 4);
        makeFile(env.host("/Library/Screen Savers/Sys.saver"), 4);
        // Searches.
        makeFile(env.host("/Library/LaunchDaemons/com.example.d.plist"), 8);
        makeFile(h + "/Library/LaunchAgents/com.example.a.plist", 9);
        makeFile(env.host("/Library/QuickTime/Sound Player.component/x"), 11);
        makeFile(env.host("/Library/Internet Plug-Ins/Flash.plugin/Contents/Inner.bundle/y"), 12);
        makeFile(env.host("/Library/Internet Plug-Ins/Web.webplugin"), 13);
        makeFile(env.host("/Library/InputManagers/IM/$(touch PWNED).bundle/z"), 14);
        makeFile(h + "/Library/InputManagers/Blocked.bundle/z", 15);
        const QString dict = env.host("/Library/Dictionaries");
        makeFile(env.outside() + "/d/Dict.dictionary", 1);
        // Here the listed folder itself is the link, not an entry in it. Nothing behind it may be
        // taken, so the dictionary list has to stay empty.
        QVERIFY(makeLink(env.outside() + "/d", dict)); // a listed folder reached only through a link

        const Outcome out = runExtensions();
        QCOMPARE(out.events, QStringList({"start", "tree:14", "finish"}));

        // The widgets are kept as plain paths without records; cutting off the home folder makes
        // them independent of where the test tree lies.
        QStringList widgets = strWidget_ManageExtList;
        for (QString &w : widgets)
            w = w.mid(h.size());
        // Sorted with upper case before lower case, which puts out.wdgt behind World Clock.wdgt.
        QCOMPARE(widgets, QStringList({"/Library/Widgets/Group/`id`.wdgt", "/Library/Widgets/World Clock.wdgt",
                                       "/Library/Widgets/out.wdgt"}));

        // Each hostile name comes back unchanged but for its ending, with the 7 bytes of the one
        // file in it. The hidden entries and .DS_Store are absent.
        QMap<QString, qint64> ql = byName(pQuickLookPluginsStart);
        QMap<QString, qint64> qlExpected{{"Out", linkSize(env.outside())}};
        for (const QString &n : kHostile)
            qlExpected.insert(n, 7);
        QCOMPARE(ql, qlExpected);
        QCOMPARE(byName(pSpotLightPluginsStart), (QMap<QString, qint64>{{"Foo", 5}}));
        QCOMPARE(byName(pServicePluginsStart), (QMap<QString, qint64>{{"My", 3}}));
        QCOMPARE(listPaths(pFinderPluginsStart, env.root()),
                 QStringList({"/Users/tester/Library/Contextual Menu Items/Blocked"}));
        // The user's folder comes before the shared one in this list.
        QCOMPARE(listPaths(pScreenSaverPluginsStart, env.root()),
                 QStringList({"/Users/tester/Library/Screen Savers/User.saver", "/Library/Screen Savers/Sys.saver"}));
        // Unlike the widget leftovers, these records are numbered afresh for each folder, so both
        // are number 0.
        QCOMPARE(indexes(pScreenSaverPluginsStart), QList<quint32>({0, 0}));
        // Startup items keep their full file name, ending included, whereas a plug-in's record
        // loses its ending.
        QCOMPARE(byName(pStartUpItemsPluginsStart),
                 (QMap<QString, qint64>{{"com.example.d.plist", 8}, {"com.example.a.plist", 9}}));
        QCOMPARE(byName(pQuickTimePluginsStart), (QMap<QString, qint64>{{"Sound Player", 11}}));
        // The bundle inside the plug-in is counted in the plug-in's size only.
        QCOMPARE(byName(pInternetPluginsStart), (QMap<QString, qint64>{{"Flash", 12}, {"Web", 13}}));
        // Input managers know no exclusion list.
        QCOMPARE(byName(pInputManagerPluginsStart), (QMap<QString, qint64>{{"$(touch PWNED)", 14}, {"Blocked", 15}}));
        QVERIFY(!pDictionaryPluginsStart);
        QCOMPARE(ManageExtensionsCount.load(), 14u);

        // Every record, and every widget that gets a row, reported once to
        // the running total.
        qint64 recorded = 10 + 20 + linkSize(env.outside());
        int records = 3;
        for (const ScanItemRecord *head :
             {pPreferencesStart, pSpotLightPluginsStart, pDictionaryPluginsStart, pStartUpItemsPluginsStart,
              pQuickLookPluginsStart, pFinderPluginsStart, pQuickTimePluginsStart, pServicePluginsStart,
              pAddressBookPluginsStart, piTunesPluginsStart, pInternetPluginsStart, pScreenSaverPluginsStart,
              pInputManagerPluginsStart}) {
            for (const ScanItemRecord *r = head; r; r = r->pNext, ++records)
                recorded += r->llSize;
        }
        // Number and sum are compared together: a record reported twice changes the first, a wrong
        // size the second.
        QCOMPARE(out.reports.size(), records);
        QCOMPARE(out.reportedBytes(), recorded);
        env.verifyNothingRan();
    }

    void preferencePanesAndTheirFiles()
    {
        Env env;
        m_FileIgnoreMapList.insert(QStringLiteral("skipped"), QStringLiteral("Ignore"));
        const QString h = env.home();
        makeFile(h + "/Library/PreferencePanes/Foo.prefPane/Contents/x", 100);
        makeFile(env.host("/Library/PreferencePanes/Foo.prefPane/Contents/x"), 200);
        makeFile(env.host("/Library/PreferencePanes/com.bar.baz.prefPane/x"), 1);
        // Only dots are left when the ending is taken off, and no pane of this name is expected in
        // the list.
        makeFile(env.host("/Library/PreferencePanes/...prefPane/x"), 1);
        makeFile(env.host("/Library/PreferencePanes/[a].prefPane/x"), 1);
        // Hidden panes are not listed, so they start no related-file search.
        makeFile(env.host("/Library/PreferencePanes/.hidden.prefPane/x"), 1);
        makeFile(h + "/Library/PreferencePanes/._Foo.prefPane", 1);
        // Would turn up as a related file if the hidden pane above started a search for its name.
        makeFile(env.host("/Library/Logs/my.hidden.log"), 9);
        // Related files: by the whole name, literally; a folder once with its contents.
        makeFile(env.host("/Library/Application Support/Foo/Foo.db"), 30);
        makeFile(env.host("/Library/Application Support/Foo/other"), 3);
        makeFile(h + "/Library/Preferences/com.example.Foo.plist", 4);
        // Matches Foo, but the ignore list has "skipped", so it is left out.
        makeFile(h + "/Library/Logs/Foo skipped.log", 5);
        makeFile(env.host("/Library/Logs/com.other.plist"), 6); // shares "com" only
        makeFile(env.host("/Library/Logs/a.log"), 7);           // matches "[a]" only as a pattern
        makeFile(env.host("/Library/Logs/com.bar.baz.log"), 8);

        runExtensions();
        // The panes come first, then the files related to them. Among the panes the shared Foo
        // precedes the user's; among the related files the user's folder is first.
        QCOMPARE(listPaths(pPreferencesStart, env.root()),
                 QStringList({"/Library/PreferencePanes/Foo.prefPane",
                              "/Users/tester/Library/PreferencePanes/Foo.prefPane",
                              "/Library/PreferencePanes/[a].prefPane",
                              "/Library/PreferencePanes/com.bar.baz.prefPane",
                              "/Users/tester/Library/Preferences/com.example.Foo.plist",
                              "/Library/Application Support/Foo", "/Library/Logs/com.bar.baz.log"}));
        QCOMPARE(byName(pPreferencesStart).value("Foo"), 33);
        // Both Foo panes have the same name, and byName keeps the first under the plain one: the
        // shared pane with 200 bytes, not the user's with 100.
        QCOMPARE(byName(pPreferencesStart).value("Foo.prefPane"), 200);
        QCOMPARE(QThreadManageExtensions::RelatedFilesName("Foo.prefPane"), QString("Foo"));
        // Two letters are too few to search for, since they would match many unrelated files; an
        // empty result means that there is no name to search for. Foo with its three letters is
        // long enough.
        QCOMPARE(QThreadManageExtensions::RelatedFilesName("ab.prefPane"), QString());
        // Three characters long, but with nothing besides dots, so it gives no name either.
        QCOMPARE(QThreadManageExtensions::RelatedFilesName("...prefPane"), QString());
        env.verifyNothingRan();
    }
};

QTEST_MAIN(TestLeftOversScan)
#include "test_leftoversscan.moc"
