// The trash-and-leftovers and extensions trees: built from lists made by
// hand they follow their column and group rules, and a real scan of a tree
// with hostile names fills both pages through the results window.
#include "scan/ScanItemRecord.h"
#include "scan/trees/CategoryTrees.h"
#include "scan/trees/ResultRow.h"
#include "tests/scan/ScanFixture.h"
#include "tests/scan/ScanTestSupport.h"
#include "common/HomeGlobals.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

using namespace scantest;
using namespace ResultRow;

namespace {

// Reads the group titles from top to bottom, so comparing the result with a list checks the order
// of the groups and the absence of others, not just that the expected ones exist.
QStringList titles(QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(ColName);
    return out;
}

// Works like titles() but keeps only the open groups; the tests use it to show that the last group
// built is the one left expanded.
QStringList expandedTitles(QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->isExpanded())
            out << tree->topLevelItem(i)->text(ColName);
    }
    return out;
}

// The two pointers are taken by reference so that AppendRecord works on the caller's own list
// globals and not on copies.
void add(ScanItemRecord *&head, ScanItemRecord *&tail, const QString &path, const QString &name, qint64 size)
{
    FillRecord(AppendRecord(head, tail), size, 0, path, name);
}

/// Every row of a tree: group rows carry their id and the root code, item
/// rows their group's id, the category, the check mirror and sums that add up.
void checkTree(QTreeWidget *tree, ulong root, int category, long long selected)
{
    // Grows by each group's bytes and must end up equal to the page's selected size, because every
    // row starts out checked.
    qint64 all = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *g = tree->topLevelItem(i);
        // A failing QCOMPARE returns from this helper only: the test is marked as failed, but the
        // slot that called checkTree runs on.
        QCOMPARE(RowNumber(g, ColParentId), qulonglong(root));
        QCOMPARE(g->checkState(ColName), Qt::Checked);
        // The mirror column has its own numbering: a checked row holds "1" there, although
        // Qt::Checked itself has the value 2.
        QCOMPARE(g->text(ColCheckMirror), QString("1"));
        qint64 bytes = 0;
        quint64 count = 0;
        for (int j = 0; j < g->childCount(); ++j) {
            QTreeWidgetItem *row = g->child(j);
            // An item row is tied to its group by text: its parent id has to repeat the group's
            // row id, in addition to being its child in the widget.
            QCOMPARE(row->text(ColParentId), g->text(ColRowId));
            QCOMPARE(row->text(ColCategory), QString::number(category));
            QCOMPARE(row->text(ColCheckMirror), QString("1"));
            QCOMPARE(row->text(ColPathCopy), row->text(ColEntryPath));
            // Only group rows have an id of their own; an item row leaves the cell empty.
            QCOMPARE(row->text(ColRowId), QString());
            QCOMPARE(row->text(ColSizeText), SizeText(qint64(RowNumber(row, ColSizeBytes))));
            // On an item row the remaining size starts as the row's own bytes; on a group row the
            // same column holds the sum over its children.
            QCOMPARE(row->text(ColRemainingSize), row->text(ColSizeBytes));
            // Count cells are padded with three trailing spaces, which RowNumber has to cope with
            // when the counts are added up below.
            QVERIFY(row->text(ColCountText).endsWith("   "));
            bytes += qint64(RowNumber(row, ColSizeBytes));
            count += RowNumber(row, ColCountText);
        }
        QCOMPARE(qint64(RowNumber(g, ColRemainingSize)), bytes);
        QCOMPARE(g->text(ColSizeText), SizeText(bytes));
        // The group count is the sum of the row counts, not the number of rows: trash rows
        // counting 1, 2 and 1 files give a group count of 4.
        QCOMPARE(g->text(ColCountText), CountText(count));
        all += bytes;
    }
    QCOMPARE(selected, all);
}

} // namespace

// The first four tests fill the global lists themselves, call the builders and read the trees
// back; the last one lets a scan fill the lists.
class TestLeftOversTrees : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test, also after a failed one. The lists, the ignore map and
    // the stop flag are globals, so whatever one test leaves in them would show up in the trees of
    // the next.
    void cleanup()
    {
        FreeAllScanItemLists();
        strTrashItemList.clear();
        strWidget_ManageExtList.clear();
        m_FileIgnoreMapList.clear();
        bStopTree = false;
    }

    void trashTreeGroupsFollowTheirRules()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        vextest::ScopedRoot root;
        const QString file = root.writeFile("/Users/t/.Trash/report.txt", QByteArray(1536, 'r'));
        root.writeFile("/Users/t/.Trash/Folder/a", QByteArray(100, 'a'));
        root.writeFile("/Users/t/.Trash/Folder/sub/b", QByteArray(50, 'b'));
        root.writeFile("/Users/t/.Trash/Folder/.DS_Store", QByteArray(6, 'd'));
        const QString dangling = root.path() + "/Users/t/.Trash/dangling";
        // The link's target is never created, which makes the link dangle from the start.
        QVERIFY(makeLink(root.path() + "/gone", dangling));
        // The fourth path is never created either; it plays an entry that was listed but is gone
        // by the time the tree is built.
        strTrashItemList << file << root.path() + "/Users/t/.Trash/Folder" << dangling
                         << root.path() + "/Users/t/.Trash/vanished";
        // The key is in capitals while the records below spell it "hide" or "Hide", so the rows
        // left out also show that case does not matter.
        m_FileIgnoreMapList.insert("HIDE", "Ignore");
        add(pWidgetLeftOversStart, pWidgetLeftOversEnd, "/p/widget-a.plist", "a", 2048);
        add(pWidgetLeftOversStart, pWidgetLeftOversEnd, "/hide/widget-b.plist", "b", 7);
        add(pBrokenPreferenceStart, pBrokenPreferenceEnd, "/p/hide.broken.plist", "hide.broken.plist", 9);
        // The key occurs only in this record's folder, so the row stays; the next record has it in
        // the name and is dropped.
        add(pStartupLeftOversStart, pStartupLeftOversEnd, "/hide/com.x.plist", "com.x.plist", 11);
        add(pStartupLeftOversStart, pStartupLeftOversEnd, "/a/com.Hide.plist", "com.Hide.plist", 13);
        add(pApplicationsLeftOversStart, pApplicationsLeftOversEnd, "/hide/old.plist", "Old", 17);

        // The builder takes its input from the globals, so they must be filled before this call.
        categorytrees::BuildTrashLeftOversTree(*scan);
        QTreeWidget *tree = scan->treeWidgetTrashLeftOver;
        QCOMPARE(titles(tree), QStringList({"Trashes", "Widget Leftovers", "Broken Preferences", "Broken Startup Items",
                                            "Application Leftovers"}));
        // The ids run from 10 to 14 in the order of the titles above.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(RowNumber(tree->topLevelItem(i), ColRowId), qulonglong(10 + i));
        checkTree(tree, RootTrashLeftOvers, CategoryTrashLeftOvers, llCSSizeTrashLeftOver);
        QCOMPARE(expandedTitles(tree), QStringList({"Application Leftovers"}));

        // Trash rows: measured here; a dangling link stays, a vanished entry does not.
        QTreeWidgetItem *trash = tree->topLevelItem(0);
        // Four entries went in and three rows come out.
        QCOMPARE(trash->childCount(), 3);
        QCOMPARE(trash->child(0)->text(ColSizeBytes), QString("1536"));
        QCOMPARE(trash->child(0)->text(ColCountText), QString("1   "));
        QCOMPARE(shownToolTip(trash->child(0)->toolTip(ColName)), "File Name: report.txt\nFile Path: " + file);
        QCOMPARE(trash->child(1)->text(ColSizeBytes), QString("156")); // .DS_Store bytes count, not as a file
        // The two files are a and sub/b: files in subfolders are counted, the folders themselves
        // are not.
        QCOMPARE(trash->child(1)->text(ColCountText), QString("2   "));
        QCOMPARE(trash->child(2)->text(ColName), QString("dangling"));
        QCOMPARE(trash->child(2)->text(ColCountText), QString("1   "));
        QVERIFY(trash->child(0)->icon(ColPreview).isNull());

        // Widget leftovers are left out by path, startup items by name only,
        // broken preferences and application leftovers never.
        QTreeWidgetItem *widgets = tree->topLevelItem(1);
        QCOMPARE(widgets->childCount(), 1);
        QCOMPARE(widgets->child(0)->text(ColSizeText), SizeText(2048));
        QVERIFY(!widgets->child(0)->icon(ColPreview).isNull());
        QTreeWidgetItem *broken = tree->topLevelItem(2)->child(0);
        // A broken preference shows its path as a second line of the name cell and therefore needs
        // no tool tip.
        QCOMPARE(broken->text(ColName), QString("hide.broken.plist\n/p/hide.broken.plist"));
        QCOMPARE(broken->toolTip(ColName), QString());
        QTreeWidgetItem *startup = tree->topLevelItem(3);
        QCOMPARE(startup->childCount(), 1);
        QCOMPARE(startup->child(0)->text(ColEntryPath), QString("/hide/com.x.plist"));
        QCOMPARE(startup->child(0)->text(ColCountText), QString("0   ")); // its path is gone
        QCOMPARE(tree->topLevelItem(4)->childCount(), 1);
        // The records left out, of 7 and 13 bytes, are missing from the sum. The startup item's 11
        // bytes are in it although its path does not exist: sizes of hand-made records come from
        // the record, not from the disk. The dangling link adds its own size.
        QCOMPARE(llCSSizeTrashLeftOver, 1536 + 156 + linkSize(root.path() + "/gone") + 2048 + 9 + 11 + 17);

        // The group titles follow a change of the interface language.
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEX_TR_DIR) + "/DE/LANG_DE.qm"));
        QCoreApplication::installTranslator(&german);
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event before it returns, so the titles and tool tips can be read
        // on the next lines.
        QCoreApplication::sendEvent(scan, &change);
        const QStringList german3 = titles(tree).mid(0, 3);
        const QString germanTip = shownToolTip(trash->child(0)->toolTip(ColName));
        // These words must be fetched while the German translator is still installed. They are
        // also checked to differ from the English, since otherwise the tool tip comparison would
        // pass without any translation.
        const QString nameWord = QCoreApplication::translate("QWidget", "File Name: ");
        const QString pathWord = QCoreApplication::translate("QWidget", "File Path: ");
        // The translator is removed before the results are compared, because a failing check
        // leaves the slot at once and would skip this line.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(german3, QStringList({"Papierkörbe", "Widget-Reste", "Defekte Einstellungen"}));
        // So do the rows' tool tips.
        QVERIFY(nameWord != QLatin1String("File Name: "));
        QCOMPARE(germanTip, nameWord + "report.txt\n" + pathWord + file);
    }

    // Two files of zero bytes: the group's size is 0, yet it keeps its id, its root code and a
    // count of 2.
    void trashOfEmptyFilesKeepsItsIds()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        vextest::ScopedRoot root;
        strTrashItemList << root.writeFile("/t/a", "") << root.writeFile("/t/b", "");
        categorytrees::BuildTrashLeftOversTree(*scan);
        QTreeWidgetItem *g = scan->treeWidgetTrashLeftOver->topLevelItem(0);
        QCOMPARE(RowNumber(g, ColRowId), 10ull);
        QCOMPARE(RowNumber(g, ColParentId), 9ull);
        QCOMPARE(g->text(ColCountText), QString("2   "));
        QVERIFY(g->isExpanded()); // the only group is the last one
    }

    void extensionsTreeGroupsFollowTheirRules()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        vextest::ScopedRoot root;
        root.writeFile("/W/World Clock.wdgt/a", QByteArray(10, 'a'));
        root.writeFile("/W/World Clock.wdgt/b/c", QByteArray(20, 'c'));
        root.writeFile("/W/.x.wdgt", QByteArray(5, 'x'));
        // Five entries give two rows: the bare root, the empty path and Hidden.wdgt get none.
        strWidget_ManageExtList << root.path() + "/W/World Clock.wdgt" << root.path() + "/W/.x.wdgt" << "/" << ""
                                << root.path() + "/W/Hidden.wdgt";
        // The key also matches the paths of the plug-in records added below, such as /l0/hidden;
        // their rows must appear all the same.
        m_FileIgnoreMapList.insert("hidden", "Ignore");
        // Addresses of the list globals, in the order in which their groups are expected in the
        // tree. The index links a head to its tail and also goes into the names and sizes, so both
        // arrays must keep the same order.
        ScanItemRecord **heads[] = {&pPreferencesStart,     &pSpotLightPluginsStart,  &pDictionaryPluginsStart,
                                    &pStartUpItemsPluginsStart, &pQuickLookPluginsStart, &pFinderPluginsStart,
                                    &pQuickTimePluginsStart, &pServicePluginsStart,   &pAddressBookPluginsStart,
                                    &piTunesPluginsStart,    &pInternetPluginsStart,  &pScreenSaverPluginsStart,
                                    &pInputManagerPluginsStart};
        ScanItemRecord **tails[] = {&pPreferencesEnd,     &pSpotLightPluginsEnd,  &pDictionaryPluginsEnd,
                                    &pStartUpItemsPluginsEnd, &pQuickLookPluginsEnd, &pFinderPluginsEnd,
                                    &pQuickTimePluginsEnd, &pServicePluginsEnd,   &pAddressBookPluginsEnd,
                                    &piTunesPluginsEnd,    &pInternetPluginsEnd,  &pScreenSaverPluginsEnd,
                                    &pInputManagerPluginsEnd};
        // Every list but the last gets records (the ignore map plays no part here).
        for (int i = 0; i < 12; ++i) {
            // List 3, for example, gets n3 with 103 bytes and, being odd, also m3 with 1 byte, so
            // its group adds up to 104. The odd lists test sums over more than one row.
            add(*heads[i], *tails[i], QString("/l%1/hidden").arg(i), QString("n%1").arg(i), 100 + i);
            if (i % 2)
                add(*heads[i], *tails[i], QString("/l%1/b").arg(i), QString("m%1").arg(i), 1);
        }
        // The spy records only what is emitted after its creation, so it has to exist before the
        // tree is built.
        QSignalSpy progress(scan, SIGNAL(SetExtensionsProgressValue(unsigned int)));
        categorytrees::BuildExtensionsTree(*scan);
        QTreeWidget *tree = scan->treeWidgetManageExtension;
        // The widgets and the twelve filled lists make thirteen groups; the empty Input Manager
        // list gets no group row.
        QCOMPARE(titles(tree),
                 QStringList({"All Widgets", "Preferences", "SpotLight Plug-Ins", "Dictionaries", "StartUp Items",
                              "QuickLook Plug-Ins", "Finder Plug-Ins", "QuickTime Player Plug-Ins", "Services",
                              "Address Book Plug-Ins", "iTunes Plug-Ins", "Internet Plug-Ins",
                              "Screen Savers Plug-Ins"}));
        // The ids are not consecutive: 18 is skipped between Preferences and SpotLight Plug-Ins.
        const QList<qulonglong> ids{16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(RowNumber(tree->topLevelItem(i), ColRowId), ids[i]);
        checkTree(tree, RootExtensions, CategoryExtensions, llCSSizeManageExtension);
        // One more than the number of groups shown; it equals the widgets plus all thirteen
        // plug-in lists, the empty one included.
        QCOMPARE(progress.count(), 14);
        QCOMPARE(expandedTitles(tree), QStringList({"Screen Savers Plug-Ins"}));

        QTreeWidgetItem *widgets = tree->topLevelItem(0);
        QCOMPARE(widgets->childCount(), 2);
        QCOMPARE(widgets->child(0)->text(ColName), QString("World Clock"));
        // The bundle is measured as a folder: 10 bytes in a and 20 in b/c give 30 bytes in two
        // files.
        QCOMPARE(widgets->child(0)->text(ColSizeBytes), QString("30"));
        QCOMPARE(widgets->child(0)->text(ColCountText), QString("2   "));
        // Both the leading dot and the .wdgt ending of ".x.wdgt" are dropped from the title.
        QCOMPARE(widgets->child(1)->text(ColName), QString("x"));
        // The labels on this page are written without a space, "FileName" and "FilePath", unlike
        // those of the trash page.
        QCOMPARE(shownToolTip(widgets->child(0)->toolTip(ColName)),
                 "FileName: World Clock\nFilePath: " + root.path() + "/W/World Clock.wdgt");
        // Row 3 belongs to list 2, because All Widgets comes before the lists.
        QCOMPARE(shownToolTip(tree->topLevelItem(3)->child(0)->toolTip(ColName)), QString("FileName: n2\nFilePath: /l2/hidden"));
        QCOMPARE(tree->topLevelItem(3)->child(0)->text(ColCountText), QString("0   "));
    }

    // With the stop flag already set, a list that has entries still gets its group row, but no
    // item rows, a count of 0 and a size of 0. Empty lists get no group, as without a stop.
    void stopLeavesLaterGroupsWithoutRows()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        strTrashItemList << "/t/a";
        add(pWidgetLeftOversStart, pWidgetLeftOversEnd, "/w", "w", 5);
        add(pApplicationsLeftOversStart, pApplicationsLeftOversEnd, "/a", "a", 5);
        add(pServicePluginsStart, pServicePluginsEnd, "/s", "s", 5);
        bStopTree = true;
        categorytrees::BuildTrashLeftOversTree(*scan);
        categorytrees::BuildExtensionsTree(*scan);
        QCOMPARE(titles(scan->treeWidgetTrashLeftOver),
                 QStringList({"Trashes", "Widget Leftovers", "Application Leftovers"}));
        QCOMPARE(titles(scan->treeWidgetManageExtension), QStringList({"Services"}));
        for (QTreeWidget *tree : {scan->treeWidgetTrashLeftOver, scan->treeWidgetManageExtension}) {
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                QCOMPARE(tree->topLevelItem(i)->childCount(), 0);
                QCOMPARE(tree->topLevelItem(i)->text(ColCountText), QString("0   "));
                QCOMPARE(tree->topLevelItem(i)->text(ColRemainingSize), QString("0"));
            }
        }
    }

    void realScanFillsBothPages()
    {
        Env env;
        // A large file behind the links made below: had the scan followed a link, the group sums
        // would be far above the expected few bytes.
        makeFile(env.outside() + "/big", 100000);
        const QString t = env.home("/.Trash/");
        // The names in this test hold quotes, command substitutions, a line break and a leading
        // dash; a shell given one of them unquoted would act on it, which verifyNothingRan looks
        // for at the end.
        makeFile(t + "it's $(touch PWNED)", 10);
        // The slash makes this a folder with a line break in its name and one file in it, so the
        // trash gets a single row for it.
        makeFile(t + "new\nline/`id`", 20);
        QVERIFY(makeLink(env.outside(), t + "-outside"));
        makeFile(env.home("/Library/Preferences/org.example.Gone.plist"), 3);
        makeFile(env.host("/Library/Services/$(touch PWNED).workflow/x"), 40);
        QVERIFY(makeLink(env.outside(), env.host("/Library/Services/Out.workflow")));
        makeFile(env.home("/Library/Widgets/`id`.wdgt/x"), 50);
        // The keys for the trash and extensions pages are not in this list, so those two are not
        // switched off as the others are.
        env.setPrefs({{"PlaySound", false}, {"UserCachesClean", false}, {"UserLogsClean", false},
                      {"SystemJunkClean", false}, {"DownloadFolderClean", false}, {"MailAttachmentClean", false},
                      {"iTuneDownloadClean", false}, {"PhotoJunkClean", false}, {"LargeFileClean", false},
                      {"DuplicateFileClean", false}, {"LanguagesClean", false}});
        resetScanLinks();
        FakeHome home;
        scanLinks().home = &home;
        // Answers yes to every question of the scan, so that no one has to be there to reply.
        scanLinks().ask = [](ScanQuestion) { return true; };
        QScan *scan = QScan::StartNewScan(true, nullptr);
        // Runs the event loop until the scan is idle and has also handed over to the home window,
        // for at most a minute.
        QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && home.handOvers > 0, 60000);

        QTreeWidget *trash = scan->treeWidgetTrashLeftOver;
        QCOMPARE(titles(trash), QStringList({"Trashes", "Broken Preferences", "Application Leftovers"}));
        checkTree(trash, RootTrashLeftOvers, CategoryTrashLeftOvers, llCSSizeTrashLeftOver);
        QCOMPARE(trash->topLevelItem(0)->childCount(), 3);
        // The link counts with its own size, not with that of the folder it points to.
        QCOMPARE(RowNumber(trash->topLevelItem(0), ColRemainingSize),
                 qulonglong(10 + 20 + linkSize(env.outside())));
        QTreeWidget *ext = scan->treeWidgetManageExtension;
        QCOMPARE(titles(ext), QStringList({"All Widgets", "Services"}));
        checkTree(ext, RootExtensions, CategoryExtensions, llCSSizeManageExtension);
        QCOMPARE(RowNumber(ext->topLevelItem(1), ColRemainingSize), qulonglong(40 + linkSize(env.outside())));
        QVERIFY(home.done.contains(ScanCategory::TrashLeftOvers) && home.done.contains(ScanCategory::Extensions));

        // A repeated tree signal does not add the rows again.
        QMetaObject::invokeMethod(scan, "OnShowTrashesLeftOversEntry", Q_ARG(unsigned int, 0));
        // Still the two entries and the link, not six rows.
        QCOMPARE(trash->topLevelItem(0)->childCount(), 3);
        env.verifyNothingRan();
        // The window is deleted while the links are still set, and the links are reset before home
        // goes out of scope, since they hold its address.
        delete scan;
        resetScanLinks();
    }
};

// The class is declared in a source file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestLeftOversTrees)
#include "test_leftoverstrees.moc"
