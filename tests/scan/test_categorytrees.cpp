// The caches, logs and system-junk trees: a real scan of a Mac-like tree with
// hostile names fills them through the results window, and the system-junk
// groups follow their rules when built from lists made by hand.
#include "platform/Paths.h"
#include "scan/FolderSize.h"
#include "scan/JunkItemRecord.h"
#include "scan/trees/CategoryTrees.h"
#include "scan/trees/ResultRow.h"
#include "scan/trees/TreeFrame.h"
#include "tests/scan/ScanFixture.h"
#include "tests/scan/ScanTestSupport.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace scantest;
using namespace ResultRow;

namespace {

void buildTree(const Env &env)
{
    QVERIFY(writePlist(env.host("/System/Library/CoreServices/SystemVersion.plist"),
                       {{"ProductVersion", "10.15.7"}}));
    makeFile(env.outside() + "/big", 100000);

    const QString c = env.home("/Library/Caches/");
    makeFile(c + "com.example.Safari/a", 100);
    makeFile(c + "com.example.Safari/b", 250);
    makeFile(c + "com.example.Safari/sub/c", 50);
    makeFile(c + "it's \"quoted\"", 11);
    makeFile(c + "$(touch PWNED)", 12);
    makeFile(c + "`touch PWNED`", 13);
    makeFile(c + "new\nline", 14);
    makeFile(c + "-rf/x", 15);
    makeFile(c + QString(230, QLatin1Char('L')), 16); // its path is longer than a record's field
    QVERIFY(makeLink(env.outside(), c + "outsideLink"));
    makeFile(env.host("/Applications/Safari.app/Contents/MacOS/Safari"), 1);
    makeFile(env.host("/Library/Caches/com.apple.sys/data"), 1000);
    makeFile(env.host("/Library/Caches/sys.log"), 20);
    makeFile(env.home("/Pictures/iPod Photo Cache/F00/a.ithmb"), 500);

    makeFile(env.home("/Library/Logs/app.log"), 10);
    makeFile(env.home("/Library/Logs/DiagnosticReports/r1"), 20);
    makeFile(env.home("/Library/Logs/DiagnosticReports/r2"), 30);
    makeFile(env.host("/Library/Logs/install.log"), 70);
    makeFile(env.host("/Library/Logs/x $(touch PWNED)"), 1);

    makeFile(env.home("/Pictures/Photos Library.photoslibrary/resources/derivatives/masters/A/1.jpg"), 100);
    makeFile(env.home("/Library/iTunes/iPhone Software Updates/iPhone1.ipsw"), 1000);
    const QString mbox = env.home("/Library/Mail/V2/acct/INBOX.mbox/Attachments/");
    makeFile(mbox + "1/doc.pdf", 300);
    makeFile(mbox + "it's $(touch PWNED).pdf", 3);
    makeFile(mbox + "-rf", 6);
    const QString dl = env.home("/Downloads/");
    makeFile(dl + "setup.dmg", 500);
    makeFile(dl + "Project/a", 10);
    makeFile(dl + "Project/b", 20);
    makeFile(dl + "`id`", 5);
    QVERIFY(makeLink(env.outside(), dl + "outsideLink"));

    makeFile(env.host("/Applications/Foo.app/Contents/Resources/info.nib"), 11);
    makeFile(env.host("/Applications/Foo.app/Contents/Resources/classes.nib"), 12);
    makeFile(env.host("/Applications/Single.app/Contents/info.nib"), 1);
    makeFile(env.host("/Applications/Drive Genius 3 Pro.app/Contents/info.nib"), 1);
    makeFile(env.host("/Applications/Drive Genius 3 Pro.app/Contents/classes.nib"), 1);
}

/// Files below a path as a row counts them, found independently: a file or a
/// link is one, a folder its files and links at any depth, ".DS_Store" left out.
quint64 filesBelow(const QString &path)
{
    const QFileInfo fi(path);
    if (fi.isSymLink() || fi.isFile())
        return 1;
    quint64 n = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink() || (it.fileInfo().isFile() && it.fileName() != ".DS_Store"))
            ++n;
    }
    return n;
}

QTreeWidgetItem *group(QTreeWidget *tree, ulong id)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (RowNumber(tree->topLevelItem(i), ColRowId) == id)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

QStringList titles(QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(ColName);
    return out;
}

/// A group's rows stand for `records` one for one, in order, with the whole
/// path, the record's size and the files below it; the totals add up.
template <typename Record>
void checkGroup(QTreeWidgetItem *g, const Record *records, ulong root, bool kindCount = false)
{
    QVERIFY(g);
    qint64 bytes = 0;
    quint64 count = 0;
    int i = 0;
    for (const Record *r = records; r; r = r->pNext, ++i) {
        QVERIFY2(i < g->childCount(), qPrintable(RecordFullPath(r)));
        QTreeWidgetItem *row = g->child(i);
        const QString path = RecordFullPath(r);
        QCOMPARE(row->text(ColEntryPath), path);
        QCOMPARE(row->text(ColPathCopy), path);
        QCOMPARE(qint64(RowNumber(row, ColSizeBytes)), r->llSize);
        QCOMPARE(row->text(ColSizeText), SizeText(r->llSize));
        QCOMPARE(RowNumber(row, ColParentId), RowNumber(g, ColRowId));
        QCOMPARE(row->checkState(ColName), Qt::Checked);
        // Tool tips show the Mac path, not the host's root.
        QVERIFY(shownToolTip(row->toolTip(ColName)).endsWith("FilePath: " + VisibleText(vex::displayPath(path))));
        const quint64 n = RowNumber(row, ColCountText);
        if (!kindCount)
            QCOMPARE(n, filesBelow(path));
        bytes += r->llSize;
        count += n;
    }
    QCOMPARE(g->childCount(), i);
    QCOMPARE(qint64(RowNumber(g, ColRemainingSize)), bytes);
    QCOMPARE(g->text(ColSizeText), SizeText(bytes));
    QCOMPARE(RowNumber(g, ColCountText), count);
    QCOMPARE(RowNumber(g, ColParentId), qulonglong(root));
}

/// The junk records of one kind, as a list of their own (copies).
JunkItemRecord *ofKind(JunkKind kind, QList<JunkItemRecord> &store)
{
    store.clear();
    for (const JunkItemRecord *r = pDownloadsStart; r; r = r->pNext) {
        if (r->wKind == kind)
            store.append(*r);
    }
    for (int i = 0; i < store.size(); ++i)
        store[i].pNext = i + 1 < store.size() ? &store[i + 1] : nullptr;
    return store.isEmpty() ? nullptr : &store[0];
}

/// While it lives, the builds' event passes go by a clock that moves only
/// when the test moves it (g_now, in ms from 0).
qint64 g_now = 0;
struct TestClock
{
    TestClock()
    {
        g_now = 0;
        treeframe::setClock([] { return g_now; });
    }
    ~TestClock() { treeframe::setClock(nullptr); }
};

void clearJunk()
{
    FreeJunkRecords();
    strJunkAppList.clear();
    hashJunkList.clear();
    bPhotoFolderTree = biTuneJunkTree = bMailAttachmentTree = bDownloadFolderTree = false;
}

} // namespace

class TestCategoryTrees : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        clearJunk();
        FreeAllScanItemLists();
        m_FileIgnoreMapList.clear();
        bStopTree = false;
    }

    void realScanFillsTheThreeTrees()
    {
        Env env;
        buildTree(env);
        env.setPrefs({{"PlaySound", false}, {"TrashesLeftOversClean", false}, {"ManageExtensionsClean", false},
                      {"LargeFileClean", false}, {"DuplicateFileClean", false}, {"LanguagesClean", false}});
        resetScanLinks();
        FakeHome home;
        scanLinks().home = &home;
        scanLinks().ask = [](ScanQuestion) { return true; };
        QScan *scan = QScan::StartNewScan(true, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && home.handOvers > 0, 60000);

        // Caches: every group, the folder counted file by file, the link as itself.
        QTreeWidget *caches = scan->treeWidgetCache;
        QCOMPARE(titles(caches), QStringList({"User Caches", "System Caches", "iOS Cache"}));
        checkGroup(group(caches, GroupUserCaches), pUserCachesStart, RootCaches);
        checkGroup(group(caches, GroupSystemCaches), pSystemCacheStart, RootCaches);
        checkGroup(group(caches, GroupiOSCache), piOSCachesStart, RootCaches);
        QTreeWidgetItem *user = group(caches, GroupUserCaches);
        const qint64 userBytes = 400 + 11 + 12 + 13 + 14 + 15 + 16 + linkSize(env.outside());
        QCOMPARE(qint64(RowNumber(user, ColRemainingSize)), userBytes);
        QCOMPARE(RowNumber(user, ColCountText), 10ull);
        QStringList shown;
        for (int i = 0; i < user->childCount(); ++i)
            shown << user->child(i)->text(ColName);
        QVERIFY(shown.contains("Safari")); // its application is installed
        // A newline in a name is shown spelled out, so the name keeps to its row.
        QVERIFY(shown.contains("new\\nline") && shown.contains("$(touch PWNED)") && shown.contains("-rf"));
        const QString longPath = env.home("/Library/Caches/") + QString(230, QLatin1Char('L'));
        QVERIFY(longPath.size() > 255);
        QVERIFY(FindRow(caches, ColSizeBytes, 16));
        QCOMPARE(FindRow(caches, ColSizeBytes, 16)->text(ColEntryPath), longPath);
        QCOMPARE(RowNumber(group(caches, GroupSystemCaches), ColRemainingSize), 1020ull);
        QTreeWidgetItem *ios = group(caches, GroupiOSCache)->child(0);
        QCOMPARE(ios->text(ColName), RecordName(piOSCachesStart) + "\n"
                                         + RecordFullPath(piOSCachesStart));
        QVERIFY(!ios->toolTip(ColName).contains(env.root()));
        QCOMPARE(llCSSizeCache, userBytes + 1020 + qint64(RowNumber(group(caches, GroupiOSCache), ColRemainingSize)));

        // Logs.
        QTreeWidget *logs = scan->treeWidgetLog;
        QCOMPARE(titles(logs), QStringList({"User Logs", "System Logs"}));
        checkGroup(group(logs, GroupUserLogs), pUserLogsStart, RootLogs);
        checkGroup(group(logs, GroupSystemLogs), pSystemLogsStart, RootLogs);
        QCOMPARE(RowNumber(group(logs, GroupUserLogs), ColRemainingSize), 60ull);
        QCOMPARE(RowNumber(group(logs, GroupUserLogs), ColCountText), 3ull);
        QCOMPARE(RowNumber(group(logs, GroupSystemLogs), ColRemainingSize), 71ull);
        QVERIFY(!group(logs, GroupUserLogs)->isExpanded() && group(logs, GroupSystemLogs)->isExpanded());

        // System junk: one application with two developer files; the single
        // file and the excluded product get no row.
        QTreeWidget *junk = scan->treeWidgetSystemJunk;
        QCOMPARE(titles(junk),
                 QStringList({"System Junk", "Attachments", "Downloads", "iTunes Junk", "Photo Junk"}));
        QTreeWidgetItem *apps = group(junk, GroupSystemJunk);
        QCOMPARE(apps->childCount(), 1);
        QTreeWidgetItem *foo = apps->child(0);
        QCOMPARE(foo->text(ColName), QString("Foo"));
        // The row names its files by the bundle, so no other bundle named Foo is reached.
        QCOMPARE(foo->text(ColEntryPath), QString("/Applications/Foo.app"));
        QCOMPARE(foo->text(ColPathCopy), env.host("/Applications/Foo.app"));
        QCOMPARE(RowNumber(foo, ColSizeBytes), 23ull);
        QCOMPARE(RowNumber(foo, ColCountText), 2ull);
        QCOMPARE(RowNumber(apps, ColSizeBytes), 23ull);
        QList<JunkItemRecord> store;
        checkGroup(group(junk, GroupAttachments), ofKind(JunkKindAttachments, store), RootSystemJunk, true);
        QCOMPARE(RowNumber(group(junk, GroupAttachments), ColRemainingSize), 309ull);
        checkGroup(group(junk, GroupDownloads), ofKind(JunkKindDownloads, store), RootSystemJunk, true);
        // setup.dmg, Project (two entries), `id`, the link as itself.
        QCOMPARE(RowNumber(group(junk, GroupDownloads), ColCountText), 1ull + 2 + 1 + 1);
        checkGroup(group(junk, GroupiTunesJunk), ofKind(JunkKindITunes, store), RootSystemJunk, true);
        checkGroup(group(junk, GroupPhotoJunk), ofKind(JunkKindPhoto, store), RootSystemJunk, true);
        QCOMPARE(RowNumber(group(junk, GroupPhotoJunk), ColRemainingSize), 100ull);

        // The counts are the scan's own: files added after it do not change
        // a rebuilt tree, and the folder is not walked again.
        const quint64 safariCount = RowNumber(FindRow(caches, ColSizeBytes, 400), ColCountText);
        QCOMPARE(safariCount, 3ull);
        for (int k = 0; k < 5; ++k)
            makeFile(env.home("/Library/Caches/com.example.Safari/later") + QString::number(k), 1);
        caches->clear();
        caches->setProperty("vexTreeBuilt", false);
        categorytrees::BuildCachesTree(*scan);
        user = group(caches, GroupUserCaches);
        QCOMPARE(RowNumber(FindRow(caches, ColSizeBytes, 400), ColCountText), safariCount);
        QCOMPARE(RowNumber(user, ColCountText), 10ull);

        // A repeated tree signal does not add the rows again.
        const int cacheRows = user->childCount();
        QMetaObject::invokeMethod(scan, "OnCreateCachesTree", Q_ARG(unsigned int, 0));
        QMetaObject::invokeMethod(scan, "OnCreateSystemJunkTree", Q_ARG(unsigned int, 0));
        QCOMPARE(caches->topLevelItemCount(), 3);
        QCOMPARE(user->childCount(), cacheRows);
        QCOMPARE(junk->topLevelItemCount(), 5);
        env.verifyNothingRan();
        delete scan;
        resetScanLinks();
    }

    void systemJunkGroupsFollowTheirRules()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        vextest::ScopedRoot root;
        const QString foo1 = root.writeFile("/Applications/Foo.app/Contents/a/info.nib", "12345");
        const QString foo2 = root.writeFile("/Applications/Foo.app/Contents/b/classes.nib", "123");
        for (const char *name : {"Genius", "Drive Genius 2 X", "drive genius 3", "Ignored App", "Lone"}) {
            strJunkAppList << name;
            hashJunkList.insert(name, foo1);
            if (QByteArray(name) != "Lone")
                hashJunkList.insert(name, foo2);
        }
        m_FileIgnoreMapList.insert("ignored", "Ignore");
        // Only the Downloads group is flagged: the attachment record has no
        // group row and is left out, as is a record of an unknown kind.
        AppendJunkRecord(JunkKindDownloads, "/d/folder", 4096, 12, 1);
        AppendJunkRecord(JunkKindAttachments, "/m/ignored.pdf", 7, 1, 1);
        JunkItemRecord *odd = AppendJunkRecord(JunkKindDownloads, "/d/odd", 9, 1, 2);
        odd->wKind = 4;
        AppendJunkRecord(JunkKindDownloads, "/d/file", 1048576, 1, 3);
        bDownloadFolderTree = true;

        categorytrees::BuildSystemJunkTree(*scan);
        QTreeWidget *junk = scan->treeWidgetSystemJunk;
        QCOMPARE(titles(junk), QStringList({"System Junk", "Downloads"}));
        QTreeWidgetItem *apps = junk->topLevelItem(0);
        QStringList names;
        for (int i = 0; i < apps->childCount(); ++i)
            names << apps->child(i)->text(ColName);
        // Letter case counts for the excluded products; the ignore test does not.
        QCOMPARE(names, QStringList({"Genius", "drive genius 3"}));
        QVERIFY(apps->isExpanded());
        QCOMPARE(RowNumber(apps, ColSizeBytes), 16ull);
        QCOMPARE(RowNumber(apps, ColCountText), 4ull);
        QCOMPARE(shownToolTip(apps->child(0)->toolTip(ColName)), QStringLiteral("Genius\n/Applications/Foo.app"));

        QTreeWidgetItem *dl = junk->topLevelItem(1);
        QCOMPARE(dl->childCount(), 2);
        QCOMPARE(dl->child(0)->text(ColCountText), QString("12   "));
        QCOMPARE(dl->child(1)->text(ColSizeBytes), QString("1048576"));
        QCOMPARE(RowNumber(dl, ColCountText), 13ull);
        QCOMPARE(RowNumber(dl, ColRemainingSize), 4096ull + 1048576);
        QCOMPARE(RowNumber(dl, ColRowId), qulonglong(GroupDownloads));
        QCOMPARE(llCSSizeSystemJunk, 16 + 4096 + 1048576);
        QVERIFY(pDownloadsStart); // the list is left for the clean-up
    }

    void emptySystemJunkGroupIsRemoved()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        strJunkAppList << "Lone";
        hashJunkList.insert("Lone", "/nowhere/Lone.app/Contents/info.nib");
        AppendJunkRecord(JunkKindITunes, "/i/x.ipsw", 10, 1, 1);
        biTuneJunkTree = true;
        categorytrees::BuildSystemJunkTree(*scan);
        QCOMPARE(titles(scan->treeWidgetSystemJunk), QStringList({"iTunes Junk"}));
        QVERIFY(!scan->treeWidgetSystemJunk->topLevelItem(0)->isExpanded());
    }

    void stopEndsTheWalkButGroupsStillGetTotals()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        FillRecord(AppendRecord(pUserCachesStart, pUserCachesEnd), 5, 1, "/c/a", "a");
        FillRecord(AppendRecord(pSystemCacheStart, pSystemCachesEnd), 7, 1, "/s/b", "b");
        bStopTree = true;
        categorytrees::BuildCachesTree(*scan);
        QTreeWidget *caches = scan->treeWidgetCache;
        QCOMPARE(titles(caches), QStringList({"User Caches", "System Caches"}));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(caches->topLevelItem(i)->childCount(), 0);
            QCOMPARE(caches->topLevelItem(i)->text(ColCountText), QString("0   "));
            QCOMPARE(caches->topLevelItem(i)->text(ColRemainingSize), QString("0"));
        }
    }

    // A click queued after a long event pass (a notice read inside it, or
    // a pass that had much to do) is served within a pass or two, not after
    // ten times the pass. Time is counted in rows: each row takes a
    // millisecond of the builds' clock, and the long pass takes 5 s or 400 ms.
    void aLongPassNeverStarvesTheNextClick_data()
    {
        QTest::addColumn<bool>("nested");  // the pass waits in a nested loop (a notice), or works
        QTest::addColumn<int>("passMs");
        QTest::addColumn<int>("maxRows"); // rows built after the click at most
        QTest::newRow("a notice read for 5 s") << true << 5000 << 2 * 15;
        QTest::newRow("a notice read for 400 ms") << true << 400 << 2 * 15;
        QTest::newRow("a pass of 5 s of work") << false << 5000 << 100 + 15;
    }
    void aLongPassNeverStarvesTheNextClick()
    {
        QFETCH(bool, nested);
        QFETCH(int, passMs);
        QFETCH(int, maxRows);
        ScanFixture f;
        QScan *scan = f.startScan(true);
        const int records = 2000;
        for (int i = 0; i < records; ++i)
            FillRecord(AppendRecord(pUserCachesStart, pUserCachesEnd), 1, 1, "/c/e" + QString::number(i), "e");
        TestClock clock;
        int rows = 0, clickedAt = -1;
        QObject::connect(scan, &QScan::CachesProgress, scan, [&](unsigned int n) {
            rows = int(n);
            ++g_now;
            if (n != 20)
                return;
            // Runs in the next event pass of the build.
            QMetaObject::invokeMethod(scan, [&] {
                if (nested) {
                    QEventLoop notice;
                    QMetaObject::invokeMethod(&notice, [&] {
                        g_now += passMs;
                        notice.quit();
                    }, Qt::QueuedConnection);
                    notice.exec();
                } else {
                    g_now += passMs;
                }
                clickedAt = rows;
                QMetaObject::invokeMethod(scan->StopScanTreeButton, "click", Qt::QueuedConnection);
            }, Qt::QueuedConnection);
        }, Qt::DirectConnection);
        categorytrees::BuildCachesTree(*scan);
        QVERIFY(clickedAt > 0);
        const int built = scan->treeWidgetCache->topLevelItem(0)->childCount();
        QVERIFY2(built - clickedAt <= maxRows,
                 qPrintable(QStringLiteral("%1 rows built after the click").arg(built - clickedAt)));
    }

    // Rows that join a shown tree while it is built are laid out as the
    // build goes on (each pass here, as a layout costs no time on the test
    // clock), and every row once it ends.
    void aShownTreeShowsItsRowsAsTheyCome()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        scan->show();
        QMetaObject::invokeMethod(scan, "OnShowPressImageCatch");
        QTRY_VERIFY(scan->treeWidgetCache->isVisible());
        const int records = 600;
        for (int i = 0; i < records; ++i)
            FillRecord(AppendRecord(pUserCachesStart, pUserCachesEnd), 1, 1, "/c/e" + QString::number(i), "e");
        TestClock clock;
        QTreeWidget *tree = scan->treeWidgetCache;
        auto shownRows = [tree] {
            int n = 0;
            for (QModelIndex i = tree->model()->index(0, 0); i.isValid(); i = tree->indexBelow(i))
                ++n;
            return n - 1; // the group row
        };
        int shownMidway = -1;
        QObject::connect(scan, &QScan::CachesProgress, scan, [&](unsigned int n) {
            ++g_now;
            if (n == 300)
                shownMidway = shownRows();
        }, Qt::DirectConnection);
        categorytrees::BuildCachesTree(*scan);
        QVERIFY2(shownMidway >= 300 - 16, qPrintable(QString::number(shownMidway)));
        QTRY_COMPARE(shownRows(), records);
    }

    void finalExpansion_data()
    {
        QTest::addColumn<QString>("lists");    // which of user/system/iOS have records
        QTest::addColumn<QString>("expanded"); // expanded group titles
        QTest::newRow("all three") << "usi" << "iOS Cache";
        QTest::newRow("user and system") << "us" << "System Caches";
        QTest::newRow("user only") << "u" << "User Caches";
        QTest::newRow("user and iOS") << "ui" << "";
        QTest::newRow("system only") << "s" << "";
    }

    void finalExpansion()
    {
        QFETCH(QString, lists);
        QFETCH(QString, expanded);
        ScanFixture f;
        QScan *scan = f.startScan(true);
        // Two records each, so no group stays collapsed for having one row.
        for (int i = 0; i < 2; ++i) {
            if (lists.contains('u'))
                FillRecord(AppendRecord(pUserCachesStart, pUserCachesEnd), 1, 1, "/u", "u");
            if (lists.contains('s'))
                FillRecord(AppendRecord(pSystemCacheStart, pSystemCachesEnd), 1, 1, "/s", "s");
            if (lists.contains('i'))
                FillRecord(AppendRecord(piOSCachesStart, piOSCachesEnd), 1, 1, "/i", "i");
        }
        categorytrees::BuildCachesTree(*scan);
        QStringList open;
        for (int i = 0; i < scan->treeWidgetCache->topLevelItemCount(); ++i) {
            if (scan->treeWidgetCache->topLevelItem(i)->isExpanded())
                open << scan->treeWidgetCache->topLevelItem(i)->text(ColName);
        }
        QCOMPARE(open.join(','), expanded);
    }
};

QTEST_MAIN(TestCategoryTrees)
#include "test_categorytrees.moc"
