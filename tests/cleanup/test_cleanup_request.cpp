// The clean-up request of the results window: which checked rows become
// which part of the job, the duplicate pairs, the question each road asks
// and what each answer does on disk, the large-file re-check with its
// target folder, the progress texts, and the tree upkeep after a run.
#include "dialogs/DialogGlobals.h"
#include "dialogs/QLargeFile.h"
#include "dialogs/QPopupDialog.h"
#include "dialogs/QProgressInfo.h"
#include "dialogs/QSlimsWarning.h"
#include "dialogs/RemovalConfirmations.h"
#include "scan/FileNodes.h"
#include "scan/JunkItemRecord.h"
#include "scan/ScanItemRecord.h"
#include "scan/cleanup/CleanupJob.h"
#include "scan/cleanup/CleanupRequest.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "scan/cleanup/TreeUpkeep.h"
#include "scan/trees/ResultRow.h"
#include "tests/cleanup/CleanupFixture.h"
#include "tests/cleanup/DialogSpy.h"
#include "tests/scan/ScanTestSupport.h"
#include "common/HomeGlobals.h"

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

using namespace cleanuptest;
using namespace ResultRow;

namespace {

/// A row under `parent` (or at the top of `tree`) with the given columns.
QTreeWidgetItem *row(QTreeWidget *tree, QTreeWidgetItem *parent, const QMap<int, QString> &cols,
                     Qt::CheckState state = Qt::Checked)
{
    // With a parent given, `tree` is not read, so a caller may pass null for it, as
    // aNoLeavesTheMarksAsTheyWere does for its duplicate group. Without a parent, `tree` must be a
    // real tree, which then owns the row.
    auto *r = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    // A column left out of `cols` keeps its empty text, and some tests rely on that: a row given a
    // row id but no entry path acts as a group, not as something on disk.
    for (auto it = cols.begin(); it != cols.end(); ++it)
        r->setText(it.key(), it.value());
    SetCheck(r, state);
    return r;
}

// The new row lands at the top level of `tree`, whatever `parent` says: that number is text in a
// column, not a place in the tree. A test that needs a group below a root has to build it there or
// move it. The name is always "group", so tests tell groups apart by id or by pointer.
QTreeWidgetItem *group(QTreeWidget *tree, ulong id, ulong parent, Qt::CheckState state = Qt::Checked)
{
    QTreeWidgetItem *g = MakeGroupRow(tree, QStringLiteral("group"), id, parent);
    SetCheck(g, state);
    return g;
}

// Puts a result row under `parent` through MakeFileRow. Tests for duplicates then set further
// columns on the returned row, such as the keep flag and the entry size.
QTreeWidgetItem *fileRow(QTreeWidgetItem *parent, const QString &path, qint64 bytes, int category,
                         Qt::CheckState state = Qt::Checked)
{
    FileRow r;
    // The name is what follows the last slash: "/Users/u/Library/Caches/other" gives "other". For
    // a path without a slash lastIndexOf returns -1, so mid(0) takes the whole text.
    r.name = path.mid(path.lastIndexOf('/') + 1);
    r.path = path;
    r.bytes = bytes;
    r.category = category;
    QTreeWidgetItem *item = MakeFileRow(parent, r);
    SetCheck(item, state);
    return item;
}

// The root of the large-file rows. The parent number 0 passed to group() is blanked afterwards,
// since a root has an empty parent column; the "root without parent" case of
// jobTakesRowsByParentId shows that such a row adds nothing to a job even when checked.
QTreeWidgetItem *largeRoot(QTreeWidget *tree, Qt::CheckState state)
{
    QTreeWidgetItem *root = group(tree, RowLarge, 0, state);
    root->setText(ColParentId, QString());
    return root;
}

/// Where a test puts a duplicate copy, and which rows list it.
enum Where { CacheFolder, TrashFolder, DeveloperFile, Download, Documents };

// Turns the global list of duplicate pairs into lines such as "/u/b 1 -> /u/b kept", in list
// order, so one comparison checks paths, partners and order. A pair without a kept copy ends after
// the arrow and its space; an empty list gives no lines.
QStringList pairs()
{
    QStringList out;
    for (const DuplicateSlimNode *n = pDuplicateSlimStart; n; n = n->pNext)
        out << n->path + " -> " + n->kept;
    return out;
}

} // namespace

// Some tests call the cleanup functions on bare trees and look at the job they fill. Others drive
// a whole QScan: they queue the dialog answers first, start the request, wait until
// bRemoveProcessStarted is false and no answer is left, and then compare disk, trees and texts.
// The order matters, as a dialog shown before its answer is queued would have nobody to close it.
// Global flags and lists are shared by all of them, so init() resets those.
class TestCleanupRequest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row. The state reset
    // here is global and outlives a test: bNeverAsk, for one, is left true by
    // dontAskAgainTakesTheRepeatRoad and would send the next request down the repeat road.
    void init()
    {
        bRiroZuzedovStop = false;
        bRemoveProcessStarted = false;
        bLargeFilesSelected = false;
        bNeverAsk = false;
        // Tests add developer files under an application's path; entries left behind would join
        // the job of a later test that uses the same application.
        hashJunkList.clear();
        FreeDuplicateSlimList();
        QPopupDialog::clearQueuedAnswers();
        // Tests install pickers whose lambdas capture local variables by reference. Dropping the
        // picker here keeps a later test from calling one whose variables no longer exist.
        cleanup::setFolderPicker({});
    }

    // Each data row describes a single tree row and the one list its path should land in; an empty
    // list name means that no list may take it. The state is the number of the Qt check state: 0
    // unchecked, 1 partly checked, 2 checked.
    void jobTakesRowsByParentId_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("rowId");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("list");   // files, universal, junk, large, or ""
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("languages");
        // The values must be streamed in the order of the addColumn calls and with the same types,
        // or Qt Test stops at the row. Taking `total` as a qint64 parameter turns plain literals
        // such as 100 into the type its column declares.
        auto r = [](const char *name, const char *parent, const char *rowId, int state, const char *category,
                    const char *layout, const char *size, const char *list, qint64 total, bool lang) {
            QTest::newRow(name) << QString(parent) << QString(rowId) << state << QString(category)
                                << QString(layout) << QString(size) << QString(list) << total << lang;
        };
        // These three differ in nothing but the state. Just the fully checked row is taken; a
        // partly checked one counts as not chosen, and neither its path nor its 100 bytes reach
        // the job.
        r("cache file", "2", "", 2, "1", "", "100", "files", 100, false);
        r("partly checked", "2", "", 1, "1", "", "100", "", 0, false);
        r("unchecked", "2", "", 0, "1", "", "100", "", 0, false);
        // A row with a row id of its own is a group. When checked it leaves an empty path in the
        // files list, and its 500 bytes are not added, as a group's size would count its entries a
        // second time.
        r("checked group adds an empty entry", "1", "2", 2, "", "", "500", "files", 0, false);
        // The parent id picks the list: 31 leads to universal, 34 to junk and 32 to large, and
        // each row adds its own size to the total. The next rows show that neighbouring ids can
        // differ, as 39 goes to files while 40 gives nothing.
        r("universal binary", "31", "", 2, "8", "", "7", "universal", 7, false);
        r("junk application", "34", "", 2, "3", "", "9", "junk", 9, false);
        r("large file", "32", "", 2, "6", "1", "11", "large", 11, false);
        r("parent 39", "39", "", 2, "", "", "3", "files", 3, false);
        r("parent 40", "40", "", 2, "9", "1", "3", "", 0, false);
        // An empty parent and an unreadable one are treated differently: the empty one marks a
        // root and is skipped, while "x" still ends in the files list with its 3 bytes.
        r("root without parent", "", "32", 2, "", "", "3", "", 0, false);
        r("parent not a number", "x", "", 2, "", "", "3", "files", 3, false);
        // A size that cannot be read counts as 0, but the path is still taken, so a bad size makes
        // the total too small and does not save the item from the run.
        r("size not a number", "2", "", 2, "1", "", "abc", "files", 0, false);
        // Language entries go into none of the four lists; they raise languagesSelected and add
        // their bytes. This holds for category 10 with layout 1 or 2. Layout 3, or category 9,
        // leaves both the flag and the total alone.
        r("language entry", "41", "", 2, "10", "1", "7", "", 7, true);
        r("language entry by application", "57", "", 2, "10", "2", "7", "", 7, true);
        r("language entry of another layout", "41", "", 2, "10", "3", "7", "", 0, false);
        r("language group category", "41", "", 2, "9", "1", "7", "", 0, false);
        // A checked duplicate copy adds neither path nor bytes here, because BuildDuplicatePairs
        // turns copies into pairs and counts them itself. Taking it in both places would remove a
        // file that should become a link.
        r("duplicate copy", "16777216", "", 2, "7", "", "7", "", 0, false);
    }
    // Builds one row from the data, collects a job from that single tree, and checks the four
    // lists, the total and the language flag against the expected values.
    void jobTakesRowsByParentId()
    {
        QFETCH(QString, parent);
        QFETCH(QString, rowId);
        QFETCH(int, state);
        QFETCH(QString, category);
        QFETCH(QString, layout);
        QFETCH(QString, size);
        QFETCH(QString, list);
        QFETCH(qint64, total);
        QFETCH(bool, languages);
        QTreeWidget tree;
        SetUpResultTree(&tree);
        // The quote, the shell substitution and the newline must come out of the job unchanged, as
        // the path is compared whole.
        const QString path = "/Users/u/it's $(x)\nname";
        // A data row with a row id stands for a group, so it gets an empty entry path. The
        // expected list below is built by the same rule.
        row(&tree, nullptr,
            {{ColParentId, parent}, {ColRowId, rowId}, {ColCategory, category}, {ColLayoutCode, layout},
             {ColSizeBytes, size}, {ColEntryPath, rowId.isEmpty() ? path : QString()}},
            Qt::CheckState(state));
        cleanup::CleanupJob job;
        cleanup::CollectJob({&tree}, job);
        // All four lists are compared, not just the expected one, so a row that lands in the right
        // list and in a second one as well still fails.
        const QMap<QString, QStringList> lists{
            {"files", job.files}, {"universal", job.universal}, {"junk", job.junkApps}, {"large", job.large}};
        for (auto it = lists.begin(); it != lists.end(); ++it) {
            const QStringList expected =
                it.key() == list ? QStringList{rowId.isEmpty() ? path : QString()} : QStringList();
            QCOMPARE(it.value(), expected);
        }
        QCOMPARE(job.totalSize, total);
        QCOMPARE(job.languagesSelected, languages);
    }

    void aFolderHoldingACheckedLargeFileStays()
    {
        // Removing the folder whole would take the large file with it, whatever
        // was chosen for large files; a sibling named like the folder goes.
        QTreeWidget caches, large;
        // The folder and the large file inside it sit in different trees, as they do in the
        // results window, so the link between them has to be found by path and not by tree
        // position.
        SetUpResultTree(&caches);
        SetUpResultTree(&large);
        QTreeWidgetItem *g = group(&caches, GroupUserCaches, RootCaches);
        const QString folder = "/Users/u/Library/Caches/-rf $(x)";
        fileRow(g, folder, 9000, CategoryCaches);
        // This sibling starts with the folder's whole path but is not inside it. A prefix test
        // that forgot the slash after the folder's name would hold it back too.
        fileRow(g, folder + " 2", 10, CategoryCaches);
        fileRow(g, "/Users/u/Library/Caches/other", 10, CategoryCaches);
        // The large file is one level below the checked folder. That puts the folder in job.held
        // and takes it out of job.files, which the checks below test separately.
        fileRow(largeRoot(&large, Qt::Checked), folder + "/disk image.iso", 8000, CategoryLarge);
        cleanup::CleanupJob job;
        cleanup::CollectJob({&caches, &large}, job);
        QCOMPARE(job.large, QStringList{folder + "/disk image.iso"});
        job.files.removeAll(QString()); // the checked group's own mark
        QCOMPARE(job.files, (QStringList{folder + " 2", "/Users/u/Library/Caches/other"}));
        // The folder's rest goes after the large file's own step.
        QCOMPARE(job.held, QStringList{folder});
    }

    void junkFilesHoldingACheckedLargeFileAreHeldBack()
    {
        // The junk step leaves a developer file checked as a large file and a
        // developer folder that holds one; a sibling named like the folder,
        // and the application's other files, go. Each path's bytes count once.
        QTreeWidget junk, large;
        // Here the application's row stands for a set of developer files kept in hashJunkList
        // under the application's path, so the paths to hold back are found among the hash's
        // values, not in the tree.
        SetUpResultTree(&junk);
        SetUpResultTree(&large);
        const QString res = "/Applications/A \"$(x)\".app/Contents/Resources/";
        const QString key = "/Applications/A \"$(x)\".app";
        for (const char *name : {"info.nib", "data.dependency", "-classes.nib", "-classes.nib 2"})
            hashJunkList.insert(key, res + name);
        // The hash keeps several values for one key, so this adds info.nib a second time instead
        // of replacing it. The set compared at the end must still hold that path once.
        hashJunkList.insert(key, res + "info.nib"); // found again by a second scan
        // The row names the application, not its files, and its 700 bytes stand for all of them.
        // The large files of 300 and 200 bytes lie inside it, so the expected total is 700, not
        // 1200.
        fileRow(group(&junk, GroupSystemJunk, RootSystemJunk), key, 700, CategorySystemJunk);
        QTreeWidgetItem *root = largeRoot(&large, Qt::Checked);
        fileRow(root, res + "data.dependency", 300, CategoryLarge);
        fileRow(root, res + "-classes.nib/big", 200, CategoryLarge);
        cleanup::CleanupJob job;
        // The large-file tree is passed first here and second in
        // aFolderHoldingACheckedLargeFileStays, so between them the two tests cover both orders of
        // the trees.
        cleanup::CollectJob({&large, &junk}, job);
        QCOMPARE(job.junkApps, QStringList{key});
        // The junk step must pass over both: data.dependency because it is itself a checked large
        // file, and -classes.nib because "big" lies inside it. The folder alone then appears in
        // job.held, since the single file is dealt with by the large-file step and leaves nothing
        // behind to remove.
        QCOMPARE(job.junkHeld, (QSet<QString>{res + "data.dependency", res + "-classes.nib"}));
        QCOMPARE(job.totalSize, 700);
        QCOMPARE(job.held, QStringList{res + "-classes.nib"});
        // paths() joins what the different steps will touch: two plain developer files, two large
        // files and the held folder make five paths. The application's own path is not among them,
        // as the bundle itself is not removed.
        QCOMPARE(job.paths(), (QSet<QString>{res + "info.nib", res + "-classes.nib 2", res + "data.dependency",
                                             res + "-classes.nib/big", res + "-classes.nib"}));
    }

    // Checks how BuildDuplicatePairs reads the duplicate tree: group state, copy state and keep
    // flag together decide which copies are paired, and with which kept one.
    void duplicatePairsComeFromOneWalk()
    {
        QTreeWidget tree;
        SetUpResultTree(&tree);
        QTreeWidgetItem *root = group(&tree, RowDuplicate, 0, Qt::PartiallyChecked);
        root->setText(ColParentId, QString());
        // The row is made with 0 bytes and gets its size in ColEntrySize, so the total checked
        // below can come from that column alone. A keep flag of "1" marks the copy that the others
        // are to be linked to.
        auto copy = [&](QTreeWidgetItem *g, const QString &path, const char *keep, Qt::CheckState s) {
            QTreeWidgetItem *c = fileRow(g, path, 0, CategoryDuplicate, s);
            c->setText(ColKeepFlag, keep);
            c->setText(ColEntrySize, "10");
        };
        // Built by hand under `root`, as group() would put the row at the top level. The set
        // number is the row id, and the parent column ties the set to the duplicate root.
        auto dupGroup = [&](ulong id, Qt::CheckState s) {
            QTreeWidgetItem *g = new QTreeWidgetItem(root);
            g->setText(ColRowId, QString::number(id));
            g->setText(ColParentId, "33");
            SetCheck(g, s);
            return g;
        };
        // Partly checked: one checked copy goes, the unchecked one stays.
        QTreeWidgetItem *a = dupGroup(FirstDuplicateSet, Qt::PartiallyChecked);
        // The kept copy is unchecked, as a user would leave it. Of the other two, the checked one
        // alone becomes a pair, even though the group is just partly checked.
        copy(a, "/u/a kept", "1", Qt::Unchecked);
        copy(a, "/u/a 'é' \"1\"\n", "0", Qt::Checked);
        copy(a, "/u/a 2", "0", Qt::Unchecked);
        // A kept copy never goes, even when checked; two kept copies: the first.
        QTreeWidgetItem *b = dupGroup(FirstDuplicateSet + 1, Qt::Checked);
        // This copy comes before the kept one, yet its pair must name "/u/b kept". The kept copy
        // therefore has to be found before the pairs of the group are made. "/u/b kept too" is
        // flagged as well but comes later, so it is not used as a partner.
        copy(b, "/u/b 1", "0", Qt::Checked);
        copy(b, "/u/b kept", "1", Qt::Checked);
        copy(b, "/u/b kept too", "1", Qt::Unchecked);
        copy(b, "/u/b 2", "0", Qt::Checked);
        // An unchecked group gives nothing.
        QTreeWidgetItem *c = dupGroup(FirstDuplicateSet + 2, Qt::Unchecked);
        // The copy is checked while its group is not; the group's state wins, so no pair appears
        // for it in the expected list.
        copy(c, "/u/c 1", "0", Qt::Checked);
        // No kept copy: the pairs name none.
        QTreeWidgetItem *d = dupGroup(FirstDuplicateSet + 3, Qt::Checked);
        copy(d, "/u/d 1", "0", Qt::Checked);

        // The pairs follow tree order: one from the first group, two from the second, none from
        // the third and one from the fourth.
        const QStringList expected{"/u/a 'é' \"1\"\n -> /u/a kept", "/u/b 1 -> /u/b kept", "/u/b 2 -> /u/b kept",
                                   "/u/d 1 -> "};
        // The pair list is global while the job is new in each pass. If the builder appended to
        // the old list, the second pass would find eight pairs instead of four.
        for (int pass = 0; pass < 2; ++pass) {
            cleanup::CleanupJob job;
            cleanup::BuildDuplicatePairs(&tree, job);
            // A second request frees the first list: nothing twice.
            QCOMPARE(pairs(), expected);
            QVERIFY(job.duplicatesSelected);
            // Four pairs of 10 bytes each make 40; the kept copies add nothing, since their bytes
            // stay on the disk.
            QCOMPARE(job.totalSize, 40);
            QCOMPARE(job.files, QStringList());
        }
        // With these three unchecked, and the third group unchecked from the start, no group is
        // left to give a pair. Both ends of the list must then be null and the job must not claim
        // that duplicates were selected.
        SetCheck(a, Qt::Unchecked);
        SetCheck(b, Qt::Unchecked);
        SetCheck(d, Qt::Unchecked);
        cleanup::CleanupJob none;
        cleanup::BuildDuplicatePairs(&tree, none);
        QVERIFY(!pDuplicateSlimStart && !pDuplicateSlimEnd && !none.duplicatesSelected);
    }

    // Which question a request asks, and what its answer does on disk.
    void requestAsksWhatFits_data()
    {
        QTest::addColumn<bool>("neverAsk");
        QTest::addColumn<bool>("boot");
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<bool>("largeFound");
        QTest::addColumn<bool>("checkCache");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("flags");
        // The two maps hold the same pair of switches under different names. Which names count
        // depends on whether the QScan was made for the boot volume, its second constructor
        // argument, which the `boot` column supplies.
        const QVariantMap bootOn{{"LargeFileClean", true}, {"DuplicateFileClean", true}};
        const QVariantMap otherOn{{"LargeFileCleanForPurloc", true}, {"DuplicateFileCleanForPurloc", true}};
        // With both switches on and no large file among the results, the short question is enough.
        // The boot volume uses QSlimMessage for it and another volume QSlimMsg, each with buttons
        // of its own.
        QTest::newRow("boot, keys on, nothing found") << false << true << bootOn << false << true << "QSlimMessage"
                                                     << "StartButton" << true << true;
        QTest::newRow("boot, short No") << false << true << bootOn << false << true << "QSlimMessage"
                                        << "pushButton" << false << true;
        QTest::newRow("other volume, its own keys") << false << false << otherOn << false << true << "QSlimMsg"
                                                    << "StartButton" << true << true;
        // The boot switches are on, but the volume is another one, so they do not count and the
        // full warning appears.
        QTest::newRow("other volume reads no boot key") << false << false << bootOn << false << true
                                                        << "QSlimsWarning" << "StartButton" << true << true;
        // A missing key counts as a switch that is off: one of the two is not enough for the short
        // question.
        QTest::newRow("key absent") << false << true << QVariantMap{{"DuplicateFileClean", true}} << false << true
                                    << "QSlimsWarning" << "StartButton" << true << true;
        // Both switches are on, but the results hold a large file. That it is unchecked makes no
        // difference; its presence brings back the full warning.
        QTest::newRow("unchecked large file found") << false << true << bootOn << true << true << "QSlimsWarning"
                                                    << "StartButton" << true << true;
        QTest::newRow("warning No") << false << true << QVariantMap() << false << true << "QSlimsWarning"
                                    << "CancelButton" << false << true;
        // On the repeat road the answer still decides about the disk, but bMoveFile, bShortCutFile
        // and bZipFile are expected to stay off, unlike on the other roads.
        QTest::newRow("repeat Yes") << true << true << bootOn << false << true << "QSlimMessg"
                                    << "StartButtonMessg" << true << false;
        QTest::newRow("repeat No") << true << true << bootOn << false << true << "QSlimMessg"
                                   << "CancelButtonSlimMessg" << false << false;
        // With nothing checked, neither the first road nor the repeat road shows a dialog, and
        // nothing is removed. The last row is the exception: with both switches on, the short
        // question comes up all the same and a Yes leads to a run without items.
        QTest::newRow("nothing checked") << false << true << QVariantMap() << false << false << "" << "" << false
                                         << true;
        QTest::newRow("nothing checked, repeat") << true << true << bootOn << false << false << "" << "" << false
                                                 << false;
        QTest::newRow("nothing checked, keys on: an empty run") << false << true << bootOn << false << false
                                                                << "QSlimMessage" << "StartButton" << false << true;
    }
    // Runs one request through the real button, from a single cache file whose check state comes
    // from the data, and compares the dialog shown, the disk, and the flags.
    void requestAsksWhatFits()
    {
        QFETCH(bool, neverAsk);
        QFETCH(bool, boot);
        QFETCH(QVariantMap, keys);
        QFETCH(bool, largeFound);
        QFETCH(bool, checkCache);
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QFETCH(bool, removed);
        QFETCH(bool, flags);

        // The order of these objects matters: they are destroyed in reverse, so the QScan goes
        // before the test root it works in. The preferences are written before the QScan is made,
        // so they are there whenever it reads them.
        Tree t;
        scantest::ScanFixture f;
        f.usePreferences(keys);
        QScan scan(nullptr, boot, nullptr);
        bNeverAsk = neverAsk;
        bRiroZuzedovStop = true; // left over from an earlier stop: a Yes clears it
        // If the path ever reached a shell unquoted, the substitution in this name would create a
        // file called PWNED; the last check of the test looks for that file both in the root and
        // in the working folder.
        const QString cache = t.file("/Users/tester/Library/Caches/it's $(touch PWNED)", QByteArray(2048, 'c'));
        QTreeWidgetItem *g = group(scan.treeWidgetCache, GroupUserCaches, RootCaches);
        fileRow(g, cache, 2048, CategoryCaches, checkCache ? Qt::Checked : Qt::Unchecked);
        // group() checks its row by default, so the group has to be unchecked too, or it would
        // still count as a choice.
        if (!checkCache)
            SetCheck(g, Qt::Unchecked);
        if (largeFound)
            fileRow(largeRoot(scan.treeWidget11, Qt::Unchecked), t.file("/Users/tester/big"), 9, CategoryLarge,
                    Qt::Unchecked);

        // When no dialog is expected, the set holds an empty name that matches no class. A dialog
        // that shows up anyway is then recorded in spy.shown and rejected, so the test fails on
        // the comparison instead of hanging.
        DialogSpy spy({dialog.toLatin1()});
        QString advice;
        // The label is copied while the dialog is on the screen, as the dialog may be gone once
        // the request returns. The cast holds because the spy calls this for dialogs of that class
        // name only.
        spy.onShow("QSlimMessage", [&](QDialog *d) { advice = static_cast<QSlimMessage *>(d)->label_4->text(); });
        spy.onShow("QSlimMsg", [&](QDialog *d) { advice = static_cast<QSlimMsg *>(d)->label_4->text(); });
        if (!dialog.isEmpty())
            QPopupDialog::queueAnswer(dialog.toLatin1(), button);
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        // The buttons that agree are named "StartButton" or "StartButtonMessg"; "pushButton", the
        // Cancel buttons and the empty name do not begin that way, so one test of the prefix
        // covers all rows.
        const bool yes = button.startsWith("Start");
        // A click on a disabled button does nothing in Qt, so the button is enabled first;
        // otherwise the rows with nothing checked could pass without a request.
        scan.RemoveFileButton->setEnabled(true);
        scan.RemoveFileButton->click();

        QCOMPARE(spy.shown, dialog.isEmpty() ? QStringList() : QStringList{dialog});
        // A Yes starts work that goes on after the click, so the test keeps the event loop turning
        // until the run has ended and the progress dialog has used its answer. A No has to be over
        // when click() returns, and is checked at once. The progress answer queued for it stays
        // unused, and the spy's destructor clears it.
        if (yes)
            QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        else
            QVERIFY(!bRemoveProcessStarted && !scan.ProgressInfoDialog->isVisible());
        QCOMPARE(!existsNoFollow(cache), removed);
        if (!removed)
            t.verify({});
        else
            t.verify({cache});
        // The three flags are expected to share one value in each row, so a single data column
        // covers them: on after the first road, even when the answer was No, and off after the
        // repeat road.
        QCOMPARE(bMoveFile, flags);
        QCOMPARE(bShortCutFile && bZipFile, flags);
        if (yes)
            QVERIFY(!bRiroZuzedovStop);
        if (dialog == "QSlimMessage")
            QVERIFY(advice.contains("remove. You"));
        if (dialog == "QSlimMsg")
            QVERIFY(advice.contains("remove.You"));
        QVERIFY(!QFileInfo::exists(t.root.path() + "/PWNED") && !QFileInfo::exists("PWNED"));
    }

    // Two requests on the same QScan: the first ticks the box in the warning and removes one log,
    // the second must ask the repeat question and remove the other.
    void dontAskAgainTakesTheRepeatRoad()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString a = t.file("/Users/tester/Library/Logs/a.log");
        const QString b = t.file("/Users/tester/Library/Logs/b.log");
        // One of the two logs is checked, so the group is partly checked, as the tree would show
        // it. A checked group would be collected as a choice of its own.
        QTreeWidgetItem *g = group(scan.treeWidgetLog, GroupUserLogs, RootLogs, Qt::PartiallyChecked);
        QTreeWidgetItem *ra = fileRow(g, a, 10, CategoryLogs);
        QTreeWidgetItem *rb = fileRow(g, b, 10, CategoryLogs, Qt::Unchecked);

        DialogSpy spy({"QSlimsWarning", "QSlimMessg"});
        QString info;
        bool infoShownAlone = false;
        // This runs inside the dialog's show event, before the queued Start answer, so the box is
        // already ticked when the warning is accepted.
        spy.onShow("QSlimsWarning", [&](QDialog *d) {
            auto *w = static_cast<QSlimsWarning *>(d);
            info = w->InfoLabel->text();
            infoShownAlone = w->InfoLabel->isVisible() && !w->LabelDupOne->isVisible();
            w->DonotaskCheckBox->setChecked(true);
        });
        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        // The tick has to outlast the dialog: the flag is global and decides which question the
        // next request asks.
        QVERIFY(bNeverAsk);
        QVERIFY(infoShownAlone);
        QVERIFY(info.contains("This operation will free up ") && info.contains("Are you sure you want to proceed?"));
        t.verify({a});
        Q_UNUSED(ra)

        // The next request: no warning, the repeat question instead.
        SetCheck(rb, Qt::Checked);
        // Answers are queued by class name. If the warning came up again, it would find no answer
        // here and spy.shown would hold it twice, which the comparison below would catch.
        QPopupDialog::queueAnswer("QSlimMessg", "StartButtonMessg");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        QCOMPARE(spy.shown, QStringList({"QSlimsWarning", "QSlimMessg"}));
        // `a` was removed in the first request and is still recorded, so it must be named as gone
        // again next to `b`.
        t.verify({a, b});
    }

    // Only large files checked: the re-check at once, then the choice.
    void largeFilesAreCheckedAgain_data()
    {
        // The `choice` text steers the whole test: which button is queued, whether a folder is
        // picked, and which end state is compared. The neverAsk rows make sure that the re-check
        // also comes up on the repeat road.
        QTest::addColumn<bool>("neverAsk");
        QTest::addColumn<QString>("choice");   // "remove", "move", "cancel", "no folder", "keep folder"
        QTest::newRow("remove permanently") << false << "remove";
        QTest::newRow("archive and move") << false << "move";
        QTest::newRow("archive and move, repeat road") << true << "move";
        QTest::newRow("cancel") << false << "cancel";
        QTest::newRow("picker cancelled") << false << "no folder";
        QTest::newRow("existing folder kept") << true << "keep folder";
    }
    // Checks two of three large files and nothing else, so the request goes straight to the
    // re-check dialog, and then follows each choice to its end on disk and in the tree.
    void largeFilesAreCheckedAgain()
    {
        QFETCH(bool, neverAsk);
        QFETCH(QString, choice);
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        bNeverAsk = neverAsk;
        // The names carry quotes, a substitution, a leading dash and a newline, and the sizes
        // differ, so a file that ended up with another one's bytes would show in verify().
        const QString a = t.file("/Users/tester/Documents/a 'big' $(id)", QByteArray(5000, 'a'));
        const QString b = t.file("/Users/tester/Documents/-b\nbig", QByteArray(6000, 'b'));
        const QString c = t.file("/Users/tester/Documents/c.iso", QByteArray(7000, 'c'));
        const QString picked = t.host("/Users/tester/Archive");
        QDir().mkpath(picked);
        // This stands for an archive of an earlier run. Just the "keep folder" row needs it; for
        // the others the folder is removed again and the record dropped, as verify() would
        // otherwise report the file as missing. It also lets the move rows show that the run makes
        // the folder itself.
        const QString old = t.file("/Users/tester/Archive/QuarnelDir/earlier.zip", "an earlier archive");
        if (choice != "keep folder")
            QVERIFY(QDir(picked + "/QuarnelDir").removeRecursively() && t.files.remove(old));
        // The root is partly checked because c.iso is not chosen. That makes the re-check list the
        // chosen rows ticked, whereas a fully chosen category is listed unticked, as
        // recheckListFollowsTheResultTree shows.
        QTreeWidgetItem *root = largeRoot(scan.treeWidget11, Qt::PartiallyChecked);
        fileRow(root, a, 5000, CategoryLarge);
        fileRow(root, b, 6000, CategoryLarge);
        QTreeWidgetItem *rc = fileRow(root, c, 7000, CategoryLarge, Qt::Unchecked);

        DialogSpy spy({"QLargeFile", "QSlimSubAskTwoMessg", "QSlimSubMsg"});
        int listed = -1;
        bool treeUnchecked = false;
        // What the list and the tree look like is noted at the moment the dialog appears: by then
        // the root in the results window is already unchecked, and the ticks in the dialog carry
        // the choice. Leaving the radio buttons alone means archive and move; the second one means
        // permanent removal.
        spy.onShow("QLargeFile", [&](QDialog *d) {
            auto *dlg = static_cast<QLargeFile *>(d);
            listed = dlg->treeWidget->topLevelItemCount();
            treeUnchecked = root->checkState(0) == Qt::Unchecked;
            if (choice == "remove")
                dlg->radioButtonLarge2->setChecked(true);
        });
        // An empty path is what a cancelled folder picker gives. The lambda reads `choice` and
        // `picked` by reference, so it must not be called after this test has returned.
        cleanup::setFolderPicker([&](QWidget *, const QString &, const QString &) {
            return choice == "no folder" ? QString() : picked;
        });
        QPopupDialog::queueAnswer("QLargeFile", choice == "cancel" ? "CancelButton" : "RemoveButton");
        if (choice == "keep folder")
            QPopupDialog::queueAnswer("QSlimSubMsg", "CancelButtonSlimSubMsg");
        // The progress answer is queued for a real run and not otherwise: the wait below asks for
        // an empty queue, and an answer that no dialog takes would keep it waiting until the time
        // runs out.
        const bool runs = choice == "remove" || choice == "move";
        if (runs)
            QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        // Two of the three rows were checked, and the unchecked c.iso must not be offered for
        // removal.
        QCOMPARE(listed, 2);
        QVERIFY(treeUnchecked);
        QVERIFY(!bLargeFilesSelected);

        // After a permanent removal both files are gone, their rows have left the tree and c.iso
        // alone remains below the root.
        if (choice == "remove") {
            t.verify({a, b});
            QCOMPARE(root->childCount(), 1);
            QVERIFY(scan.ProgressInfoDialog->LabelRemovedFile->text().startsWith("Total 2 items removed creating "));
        } else if (choice == "move") {
            // The two originals must be gone from their places. In the permissions compared below,
            // each hex digit stands for one class of user: 7 is read, write and execute for owner
            // and current user, 5 is read and execute for group and others.
            t.verify({a, b});
            // Each file became an archive in the new folder, with a link at its place.
            const QString target = picked + "/QuarnelDir";
            // Only the user may write in it: nothing needs the group to.
            QCOMPARE(QFileInfo(target).permissions() & 0x7777, QFile::Permissions(0x7755));
            // The link sits where the file was, with ".zip" added to its name, and leads to the
            // archive in the new folder.
            for (const QString &p : {a, b}) {
                QVERIFY(isLink(p + ".zip"));
                QCOMPARE(QFileInfo(QFileInfo(p + ".zip").symLinkTarget()).absolutePath(), target);
            }
            // The folder did not exist before the run, so the two files in it are the archives of
            // `a` and `b` and nothing else.
            QCOMPARE(QDir(target).entryList(QDir::Files).size(), 2);
        } else {
            // Nothing moved or removed; the earlier folder and its archive stay.
            t.verify({});
            // All three rows are still there, and the one that was never chosen has not been
            // ticked along the way.
            QCOMPARE(root->childCount(), 3);
            QCOMPARE(rc->checkState(0), Qt::Unchecked);
        }
        // Backing out in the dialog or in the picker drops the whole choice: every row is
        // unticked, the button goes off with nothing left to remove, and no empty target folder
        // stays behind.
        if (choice == "cancel" || choice == "no folder") {
            for (QTreeWidgetItemIterator it(scan.treeWidget11); *it; ++it)
                QCOMPARE((*it)->checkState(0), Qt::Unchecked);
            QVERIFY(!scan.RemoveFileButton->isEnabled());
            QVERIFY(!QFileInfo::exists(picked + "/QuarnelDir"));
        }
        // A No to the existing folder is milder than a cancel: the Remove button stays enabled, so
        // the user can try again. The order of the dialogs shows that the folder question comes
        // after the re-check.
        if (choice == "keep folder") {
            QCOMPARE(spy.shown, QStringList({"QLargeFile", "QSlimSubMsg"}));
            QVERIFY(scan.RemoveFileButton->isEnabled());
        }
    }

    // A second archive-and-move into the same folder, answered Yes: every
    // archive of the first run stays, a name already taken gets a free one,
    // and each moved file reads back through its own link.
    void secondMoveIntoTheSameFolderKeepsEarlierArchives()
    {
        // Both runs share one root and one target folder but get a QScan each, as if the user had
        // scanned again in between.
        Tree t;
        scantest::ScanFixture f;
        const QString picked = t.host("/Users/tester/Desktop");
        QDir().mkpath(picked);
        cleanup::setFolderPicker([&](QWidget *, const QString &, const QString &) { return picked; });
        // Trip.mov appears in both runs, from different folders, so both archives would want the
        // same name. The two other names test quoting, a leading dash and a newline.
        const QList<QStringList> runs{{"/Users/tester/Documents/one/Trip.mov", "/Users/tester/Documents/it's $(id)"},
                                      {"/Users/tester/Documents/two/Trip.mov", "/Users/tester/Documents/-new\nline"}};
        // The key is the link left in place of the file, so each link can later be followed and
        // compared with the bytes that belong to that very file.
        QMap<QString, QByteArray> moved; // link -> the bytes of the file it stands for
        for (int run = 0; run < runs.size(); ++run) {
            QScan scan(nullptr, true, nullptr);
            // One file left unchecked: the re-check lists the others ticked.
            QTreeWidgetItem *root = largeRoot(scan.treeWidget11, Qt::PartiallyChecked);
            fileRow(root, t.file(QString("/Users/tester/Documents/kept %1.mov").arg(run)), 10, CategoryLarge,
                    Qt::Unchecked);
            // The bytes name the path and the run, so no two files are alike. Each file is
            // forgotten at once because it is meant to leave its place; the kept files stay on
            // record for the last verify().
            for (const QString &mac : runs[run]) {
                const QByteArray bytes = "frames of " + mac.toUtf8() + " in run " + QByteArray::number(run);
                const QString p = t.file(mac, bytes);
                t.forget(p);
                moved.insert(p + ".zip", bytes);
                fileRow(root, p, bytes.size(), CategoryLarge);
            }
            // A new spy per run starts with an empty list of shown dialogs, and the old one's
            // destructor clears unused answers, so nothing of the first run reaches the second.
            DialogSpy spy({"QLargeFile", "QSlimSubAskTwoMessg"});
            QPopupDialog::queueAnswer("QLargeFile", "RemoveButton");
            // The first run creates the target folder, so the question about an existing one can
            // come up in the second run alone; its answer is queued just for that run.
            if (run > 0)
                QPopupDialog::queueAnswer("QSlimSubAskTwoMessg", "RemoveButton");
            QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
            scan.OnSlimsFiles();
            QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
            QCOMPARE(spy.shown, run == 0 ? QStringList{"QLargeFile"} : QStringList({"QLargeFile", "QSlimSubAskTwoMessg"}));
        }
        const QString target = picked + "/QuarnelDir";
        // Two files in each of two runs make four archives. Had the second Trip.mov replaced the
        // first, there would be three.
        QCOMPARE(QDir(target).entryList(QDir::Files).size(), moved.size());
        QSet<QString> archives;
        for (auto it = moved.begin(); it != moved.end(); ++it) {
            QVERIFY2(isLink(it.key()), qPrintable(it.key()));
            const QString archive = QFile::symLinkTarget(it.key());
            QCOMPARE(QFileInfo(archive).absolutePath(), target);
            archives.insert(archive);
            // Dropping the four characters of ".zip" gives the name of the entry inside the
            // archive, so "Trip.mov.zip" holds "Trip.mov". An archive that was given a free name
            // has to carry an entry of that same name.
            const QString entry = QFileInfo(archive).fileName().chopped(4);
            QCOMPARE(vextest::zipEntry(archive, QFile::encodeName(entry)), it.value());
        }
        // The set drops repeats, so equal sizes mean that no two links lead to the same archive.
        QCOMPARE(archives.size(), moved.size());
        t.verify({});
    }

    // One file in several trees gets one action, chosen so that nothing is
    // lost, is counted once, and all its rows follow what became of it.
    void onePathInSeveralTreesHasOneAction_data()
    {
        // The choice is made in the re-check dialog; the rest of the selection is the same for all
        // three rows, which shows what the large-file choice alone changes.
        QTest::addColumn<QString>("choice"); // "move", "remove", "cancel"
        QTest::newRow("archive and move") << "move";
        QTest::newRow("remove permanently") << "remove";
        QTest::newRow("large files cancelled") << "cancel";
    }
    // Spreads six files over four trees so that rows overlap: the installer is both a download and
    // a large file, one kept copy is also a large file, and one copy is also a download. Then it
    // checks counting, promise, disk, notice and rows against each other.
    void onePathInSeveralTreesHasOneAction()
    {
        QFETCH(QString, choice);
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        // The sizes are picked so that totals tell the files apart: 7000 for the installer, 5000
        // for each file of the first group, 2000 for each of the second and 1000 for the cache
        // file.
        const QString installer = t.file("/Users/tester/Downloads/Old Installer.dmg", QByteArray(7000, 'i'));
        const QString k1 = t.file("/Users/tester/Movies/kept 'one'.mov", QByteArray(5000, 'k'));
        const QString c1 = t.file("/Users/tester/Documents/copy one.mov", QByteArray(5000, 'k'));
        const QString k2 = t.file("/Users/tester/Pictures/kept two", QByteArray(2000, 't'));
        const QString c2 = t.file("/Users/tester/Downloads/copy two", QByteArray(2000, 't'));
        const QString cache = t.file("/Users/tester/Library/Caches/c", QByteArray(1000, 'c'));
        const QString picked = t.host("/Users/tester/Archive");
        QDir().mkpath(picked);

        // Downloads: the installer and the second group's copy.
        QTreeWidgetItem *downloads = group(scan.treeWidgetSystemJunk, GroupDownloads, RootSystemJunk);
        // The installer's path is given to the large-file tree as well. The large-file choice must
        // win, or the junk step would remove a file that the user asked to have archived.
        fileRow(downloads, installer, 7000, CategorySystemJunk);
        fileRow(downloads, c2, 2000, CategorySystemJunk);
        // Large files: the installer and the first group's kept copy.
        QTreeWidgetItem *large = largeRoot(scan.treeWidget11, Qt::PartiallyChecked);
        fileRow(large, installer, 7000, CategoryLarge);
        // k1 is the copy that c1 would be linked to. Once it is chosen here as a large file,
        // linking c1 would leave a link to something that goes, so c1 must be left as a real file.
        fileRow(large, k1, 5000, CategoryLarge);
        fileRow(large, t.file("/Users/tester/other.iso", QByteArray(9000, 'o')), 9000, CategoryLarge, Qt::Unchecked);
        // Duplicates: both groups checked, their kept copies unchecked.
        QTreeWidgetItem *droot = group(scan.treeWidgetDuplicate, RowDuplicate, 0);
        droot->setText(ColParentId, QString());
        // Makes a group of a kept and a second copy. The kept one is unchecked and flagged "1",
        // the other checked and flagged "0", so the group itself is partly checked.
        auto dupGroup = [&](ulong n, const QString &kept, const QString &copy, qint64 bytes) {
            QTreeWidgetItem *g = new QTreeWidgetItem(droot);
            g->setText(ColRowId, QString::number(FirstDuplicateSet + n));
            g->setText(ColParentId, "33");
            SetCheck(g, Qt::PartiallyChecked);
            for (const QString &p : {kept, copy}) {
                QTreeWidgetItem *r = fileRow(g, p, bytes, CategoryDuplicate, p == kept ? Qt::Unchecked : Qt::Checked);
                r->setText(ColKeepFlag, p == kept ? "1" : "0");
                r->setText(ColEntrySize, QString::number(bytes));
                r->setText(ColLayoutCode, "1");
            }
        };
        dupGroup(1, k1, c1, 5000);
        dupGroup(2, k2, c2, 2000);
        fileRow(group(scan.treeWidgetCache, GroupUserCaches, RootCaches), cache, 1000, CategoryCaches);

        // Selected: each path once (20000 bytes, 5 items), however many rows.
        scan.llItemCount = 0;
        // The distinct checked paths are the installer, k1, c1, c2 and the cache file: 7000 + 5000
        // + 5000 + 2000 + 1000 = 20000 bytes in 5 items. Counted by rows, the installer and c2
        // would go in twice and give 29000.
        QCOMPARE(scan.tallyAll(), scan.GetSize(20000));
        QCOMPARE(lltoUdateUnckeLabelOnDeletion, 20000LL);
        QCOMPARE(scan.llItemCount, 5);

        DialogSpy spy({"QSlimsWarning", "QLargeFile"});
        QString warning;
        spy.onShow("QSlimsWarning", [&](QDialog *d) { warning = static_cast<QSlimsWarning *>(d)->InfoLabel->text(); });
        spy.onShow("QLargeFile", [&](QDialog *d) {
            if (choice == "remove")
                static_cast<QLargeFile *>(d)->radioButtonLarge2->setChecked(true);
        });
        cleanup::setFolderPicker([&](QWidget *, const QString &, const QString &) { return picked; });
        // What the disk gains: the blocks the items held before the run.
        const qint64 allBlocks = blocksFreedBy({installer, k1, c2, cache});
        // With the large files cancelled, just c2 and the cache file give up their blocks. Both
        // sums have to be taken before the run, as they are read off the disk.
        const qint64 smallBlocks = blocksFreedBy({c2, cache});
        // Two questions come in one request: the warning about everything, then the re-check for
        // the large files. Cancelling the second does not stop the rest, so the progress answer is
        // queued for each choice.
        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        QPopupDialog::queueAnswer("QLargeFile", choice == "cancel" ? "CancelButton" : "RemoveButton");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        // The amount promised in the warning is checked next: 20000 bytes selected less the 5000
        // of c1, which stays, gives 15000. The warning comes before the re-check, so the amount is
        // the same for all three choices.
        QCOMPARE(spy.shown, QStringList({"QSlimsWarning", "QLargeFile"}));
        // The first group is not linked, so its copy is not promised.
        QVERIFY2(warning.contains(" free up " + scan.GetSize(15000) + " of drive"), qPrintable(warning));

        const bool largeWent = choice != "cancel";
        // The installer and the first kept copy are never removed by the junk
        // step or linked to; the first group's copy is left as it is. The
        // second group's copy, a download too, is linked as a copy.
        QVERIFY(isLink(c2));
        // c2 is checked both as a download to remove and as a copy to link. The link must win, and
        // it has to lead to k2, which was chosen nowhere.
        QCOMPARE(QFile::symLinkTarget(c2), k2);
        // c2 is now a link and no longer holds its recorded bytes itself, so verify() would report
        // it; it was checked by hand just above.
        t.forget(c2);
        t.verify(largeWent ? QStringList{installer, k1, cache} : QStringList{cache});
        if (choice == "move") {
            for (const QString &p : {installer, k1}) {
                QVERIFY(isLink(p + ".zip"));
                QVERIFY(QFileInfo(QFileInfo(p + ".zip").symLinkTarget()).isFile());
            }
        } else {
            QVERIFY(!existsNoFollow(installer + ".zip") && !existsNoFollow(k1 + ".zip"));
        }
        const QString text = scan.ProgressInfoDialog->LabelRemovedFile->text();
        // A moved file frees its blocks less the archive it left on the same
        // disk and the link in its place.
        qint64 freed = allBlocks - blocksOf(c2);
        // An archive on the same disk takes back part of what the move frees, and so does the
        // link. blocksOf does not follow links, so the second call counts the link itself and not
        // the archive again.
        if (choice == "move")
            for (const QString &p : {installer, k1})
                freed -= blocksOf(QFileInfo(p + ".zip").symLinkTarget()) + blocksOf(p + ".zip");
        // Four items are the installer, k1, c2 and the cache file; after a cancel c2 and the cache
        // file are left. Small files can take more room as archives than before, so the difference
        // is cut off at 0 instead of being shown as negative.
        const QString expected = largeWent
            ? "Total 4 items removed creating " + scan.GetSize(qMax<qint64>(0, freed)) + " free space."
            : "Total 2 items removed creating " + scan.GetSize(qMax<qint64>(0, smallBlocks - blocksOf(c2))) + " free space.";
        QCOMPARE(text, expected + "\n1 duplicate copies were not linked, as the copy they would link to was chosen "
                                  "for removal or a move; they stay as they are.");

        // Rows of a gone path leave every tree; rows of what stays are unchecked.
        QStringList left;
        // Collects the names of all rows that stand for a path, tree by tree in this fixed order,
        // so the list shows both which rows are left and in which tree.
        for (QTreeWidget *tree : {scan.treeWidget11, scan.treeWidgetDuplicate, scan.treeWidgetSystemJunk,
                                  scan.treeWidgetCache})
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                const QString p = (*it)->text(ColEntryPath);
                if (p.isEmpty())
                    continue;
                left << p.mid(p.lastIndexOf('/') + 1);
                QCOMPARE((*it)->checkState(0), Qt::Unchecked);
            }
        // After a cancel the installer and k1 appear twice, since each still has rows in two
        // trees. The rows of c2 are gone in each case, in Downloads and in its group, and so is
        // the row of the cache file.
        const QStringList expectedLeft = largeWent
            ? QStringList{"other.iso", "copy one.mov", "kept two"}
            : QStringList{"Old Installer.dmg", "kept 'one'.mov", "other.iso", "kept 'one'.mov", "copy one.mov",
                          "kept two", "Old Installer.dmg"};
        QCOMPARE(left, expectedLeft);
        cleanup::setFolderPicker({});
    }

    // Whatever is checked where, a run never takes every copy of a
    // duplicate group: when each copy is named, or lies in a named folder or
    // among a named application's files, the item that holds back least
    // stays (its rows unticked, the notice says so); a copy to be linked to
    // a kept copy that goes stays as it is.
    void lastCopyOfAGroupStays_data()
    {
        // `keptAt` and `otherAt` say where the two copies of one group lie, `keptStays` which of
        // them must survive, and `note` the line that closes the progress text.
        QTest::addColumn<int>("keptAt");
        QTest::addColumn<int>("otherAt");
        QTest::addColumn<bool>("keptStays");
        QTest::addColumn<QString>("note");
        const QString kept = "1 items were kept, as each holds the last copy of a duplicate group.";
        QTest::newRow("kept copy in a folder, the other a download") << int(CacheFolder) << int(Download) << false
                                                                     << kept;
        // Here both copies would go with a folder of equal size, so neither choice holds back less
        // than the other, and the tie is settled in favour of the kept copy.
        QTest::newRow("both in folders: the kept copy's stays") << int(CacheFolder) << int(TrashFolder) << true
                                                                << kept;
        QTest::newRow("kept copy a developer file") << int(DeveloperFile) << int(Download) << false << kept;
        // The second copy is in no other tree and is merely to be linked. It stays in any case, so
        // the folder can go; what cannot happen is the link, and the notice says that instead.
        QTest::newRow("kept copy in a folder, the other to be linked")
            << int(CacheFolder) << int(Documents) << false
            << "1 duplicate copies were not linked, as the copy they would link to was chosen for removal or a "
               "move; they stay as they are.";
    }
    // Places two equal files according to the data, lists them as one duplicate group, runs the
    // request and checks that one copy is left, whichever items were chosen.
    void lastCopyOfAGroupStays()
    {
        QFETCH(int, keptAt);
        QFETCH(int, otherAt);
        QFETCH(bool, keptStays);
        QFETCH(QString, note);
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QByteArray same(2000, 's');
        // Records what belongs to one copy, so the checks further down can work the same way for a
        // folder, an application's files or a single file.
        struct Placed
        {
            QString copy;
            QStringList files; ///< what goes with the item that holds the copy
            QStringList items; ///< the paths the run removes when that item goes
        };
        // One copy where `at` says, with the rows that list it; checked rows
        // unless it is only a copy to link.
        auto place = [&](Where at, const QString &name) {
            Placed p;
            // A folder is checked as a whole, so its row names the folder and not the copy in it.
            // It holds the copy of 2000 bytes and a neighbour of 500, which gives the row its
            // 2500; holding the folder back saves the neighbour as well.
            auto folderRow = [&](QTreeWidget *tree, ulong groupId, ulong root, const QString &folder, int category) {
                p.copy = t.file(folder + "/" + name, same);
                p.files = QStringList{p.copy, t.file(folder + "/-beside `id`", QByteArray(500, 'b'))};
                p.items = QStringList{t.host(folder)};
                fileRow(group(tree, groupId, root), t.host(folder), 2500, category);
            };
            switch (at) {
            case CacheFolder:
                folderRow(scan.treeWidgetCache, GroupUserCaches, RootCaches, "/Users/tester/Library/Caches/app \"x\"",
                          CategoryCaches);
                break;
            case TrashFolder:
                folderRow(scan.treeWidgetTrashLeftOver, 10, RootTrashLeftOvers, "/Users/tester/.Trash/old $(id)",
                          CategoryTrashLeftOvers);
                break;
            case DeveloperFile: {
                const QString key = "/Applications/Tool 'x'.app";
                p.copy = t.file(key + "/Contents/Resources/" + name, same);
                p.files = QStringList{p.copy, t.file(key + "/Contents/Resources/info.nib", QByteArray(500, 'n'))};
                // The application's row names the bundle, but what goes are the files listed for
                // it here. So `items` are the files themselves and not the bundle's folder, whose
                // own blocks are not freed.
                for (const QString &file : p.files)
                    hashJunkList.insert(key, file);
                p.items = p.files;
                fileRow(group(scan.treeWidgetSystemJunk, GroupSystemJunk, RootSystemJunk), key, 2500,
                        CategorySystemJunk);
                break;
            }
            case Download:
                p.copy = t.file("/Users/tester/Downloads/" + name, same);
                p.files = p.items = QStringList{p.copy};
                fileRow(group(scan.treeWidgetSystemJunk, GroupDownloads, RootSystemJunk), p.copy, 2000,
                        CategorySystemJunk);
                break;
            // No row in another tree and nothing in `files` or `items`: this copy is known from
            // its duplicate group alone, so it cannot be removed, just linked.
            case Documents:
                p.copy = t.file("/Users/tester/Documents/" + name, same);
                break;
            }
            return p;
        };
        const Placed kept = place(Where(keptAt), "kept\ncopy 'k'");
        const Placed other = place(Where(otherAt), "-other \"copy\"");
        QTreeWidgetItem *droot = group(scan.treeWidgetDuplicate, RowDuplicate, 0);
        droot->setText(ColParentId, QString());
        // group() made the row at the top level. A row has to be taken out of its old place before
        // it gets a new parent; taking it does not delete it, and addChild then passes it to the
        // root.
        QTreeWidgetItem *g = group(scan.treeWidgetDuplicate, FirstDuplicateSet, RowDuplicate);
        scan.treeWidgetDuplicate->takeTopLevelItem(scan.treeWidgetDuplicate->indexOfTopLevelItem(g));
        droot->addChild(g);
        for (const QString &p : {kept.copy, other.copy}) {
            QTreeWidgetItem *r =
                fileRow(g, p, 2000, CategoryDuplicate, p == kept.copy ? Qt::Unchecked : Qt::Checked);
            r->setText(ColKeepFlag, p == kept.copy ? "1" : "0");
            r->setText(ColEntrySize, "2000");
            r->setText(ColLayoutCode, "1");
        }

        // Of the two copies the one that does not stay takes its neighbours along. With
        // `keptStays` true that is the set of the other copy, else that of the kept one.
        const QStringList gone = keptStays ? other.files : kept.files;
        // Sizes are read here because the files will be gone after the run. For a folder or a
        // developer file this comes to 2000 + 500 = 2500 bytes.
        qint64 goneBytes = 0;
        for (const QString &p : gone)
            goneBytes += QFileInfo(p).size();
        // The warning speaks in file sizes and the final text in disk blocks, so a second figure
        // is needed, and it too has to be read before the run.
        const qint64 freed = blocksFreedBy(keptStays ? other.items : kept.items);
        DialogSpy spy({"QSlimsWarning"});
        QString warning;
        spy.onShow("QSlimsWarning", [&](QDialog *d) { warning = static_cast<QSlimsWarning *>(d)->InfoLabel->text(); });
        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        QCOMPARE(spy.shown, QStringList({"QSlimsWarning"}));
        // "Selected" and the warning name what goes; the content stays once.
        QVERIFY2(warning.contains(" free up " + scan.GetSize(goneBytes) + " of drive"), qPrintable(warning));
        t.verify(gone);
        // (How many items a developer file that is a duplicate copy too
        // counts for is the count's own rule.)
        const QString text = scan.ProgressInfoDialog->LabelRemovedFile->text();
        // The text is compared at both ends, leaving out the number in between, so the freed space
        // and the notice are exact while the count is left open.
        QVERIFY2(text.startsWith("Total ")
                     && text.endsWith(" items removed creating " + scan.GetSize(freed) + " free space.\n" + note),
                 qPrintable(text));
    }

    // The question names what goes without the item that holds a group's
    // last copy; a No gives back every mark as the user left it, with the
    // "Selected" size of those marks, and the next Yes keeps that copy all
    // the same.
    void aNoLeavesTheMarksAsTheyWere_data()
    {
        // Each of the two roads has its own dialog and its own button names, so both buttons come
        // from the data.
        QTest::addColumn<bool>("neverAsk");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("yes");
        QTest::newRow("warning") << false << "QSlimsWarning" << "CancelButton" << "StartButton";
        QTest::newRow("repeat question") << true << "QSlimMessg" << "CancelButtonSlimMessg" << "StartButtonMessg";
    }
    // Sends the same selection through twice, first with a No and then with a Yes. Holding back an
    // item changes marks for the question, and this shows that those changes do not outlive a No.
    void aNoLeavesTheMarksAsTheyWere()
    {
        QFETCH(bool, neverAsk);
        QFETCH(QString, dialog);
        QFETCH(QString, no);
        QFETCH(QString, yes);
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        bNeverAsk = neverAsk;
        const QByteArray same(2000, 's');
        const QString folder = t.host("/Users/tester/Library/Caches/app \"x\"");
        const QString kept = t.file("/Users/tester/Library/Caches/app \"x\"/kept\ncopy", same);
        const QString beside = t.file("/Users/tester/Library/Caches/app \"x\"/-beside `id`", QByteArray(500, 'b'));
        const QString copy = t.file("/Users/tester/Downloads/-copy $(id)", same);
        fileRow(group(scan.treeWidgetCache, GroupUserCaches, RootCaches), folder, 2500, CategoryCaches);
        fileRow(group(scan.treeWidgetSystemJunk, GroupDownloads, RootSystemJunk), copy, 2000, CategorySystemJunk);
        QTreeWidgetItem *droot = group(scan.treeWidgetDuplicate, RowDuplicate, 0, Qt::PartiallyChecked);
        droot->setText(ColParentId, QString());
        // Passing the root as parent puts the group straight below it, so it need not be moved
        // there as in lastCopyOfAGroupStays.
        QTreeWidgetItem *g = row(nullptr, droot, {{ColRowId, QString::number(FirstDuplicateSet)}, {ColParentId, "33"}},
                                 Qt::PartiallyChecked);
        for (const QString &p : {kept, copy}) {
            QTreeWidgetItem *r = fileRow(g, p, 2000, CategoryDuplicate, p == kept ? Qt::Unchecked : Qt::Checked);
            r->setText(ColKeepFlag, p == kept ? "1" : "0");
            r->setText(ColEntrySize, "2000");
            r->setText(ColLayoutCode, "1");
        }
        // Writes each row of the three trees as one line with its name, check state, check mirror,
        // keep flag and whether it is disabled. Comparing the lines before and after shows any
        // mark that was not put back, in whichever of these columns.
        auto marks = [&] {
            QStringList out;
            for (QTreeWidget *tree : {scan.treeWidgetCache, scan.treeWidgetSystemJunk, scan.treeWidgetDuplicate})
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    out << QStringList{(*it)->text(ColName), QString::number((*it)->checkState(ColName)),
                                       (*it)->text(ColCheckMirror), (*it)->text(ColKeepFlag),
                                       QString::number((*it)->isDisabled())}
                               .join(':');
            return out;
        };
        const QStringList before = marks();

        DialogSpy spy({dialog.toLatin1()});
        QString asked;
        // The two dialogs show their text in different labels, so the class asked for decides
        // which cast is valid.
        spy.onShow(dialog.toLatin1(), [&](QDialog *d) {
            asked = dialog == "QSlimsWarning" ? static_cast<QSlimsWarning *>(d)->InfoLabel->text()
                                              : static_cast<QSlimMessg *>(d)->label_2->text();
        });
        // No progress answer is queued for the No, as no run should start. The checks follow
        // directly, without a wait.
        QPopupDialog::queueAnswer(dialog.toLatin1(), no);
        scan.OnSlimsFiles();
        QCOMPARE(spy.shown, QStringList{dialog});
        // Asked about the folder alone: the download keeps the content.
        const qint64 goes = QFileInfo(kept).size() + QFileInfo(beside).size();
        QVERIFY2(asked.contains(" free up " + scan.GetSize(goes) + " of drive"), qPrintable(asked));
        QCOMPARE(marks(), before);
        // "Selected": the folder and the download, as checked.
        QCOMPARE(scan.LabelUnCheck2->text(), scan.GetSize(goes + QFileInfo(copy).size()));
        t.verify({});

        // Nothing is ticked again in between: the Yes works on the marks that the No gave back and
        // must reach the same decision about the last copy.
        QPopupDialog::queueAnswer(dialog.toLatin1(), yes);
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        // The folder with the kept copy and its neighbour is gone, and the download, not named
        // here, must still hold its bytes.
        t.verify({kept, beside});
        QVERIFY2(scan.ProgressInfoDialog->LabelRemovedFile->text().endsWith(
                     "\n1 items were kept, as each holds the last copy of a duplicate group."),
                 qPrintable(scan.ProgressInfoDialog->LabelRemovedFile->text()));
    }

    // A developer file of a checked junk application that is also a checked
    // large file is moved, not removed, by the junk step; a developer folder
    // that holds one goes after it. The rest of the application's files go,
    // and each path's bytes are counted once.
    void aJunkApplicationLeavesItsLargeFilesToTheirChoice()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        // The bundle's path has quotes and a substitution in it, and the files below add a leading
        // dash and a newline, so each step of the run meets hard names.
        const QString bundle = "/Applications/Tool 'x' $(id).app/Contents/Resources/";
        const QString info = t.file(bundle + "info.nib", QByteArray(1000, 'n'));
        const QString dependency = t.file(bundle + "data.dependency", QByteArray(5000, 'd'));
        const QString classes = t.host(bundle + "-classes.nib");
        const QString inside = t.file(bundle + "-classes.nib/big\nfile", QByteArray(4000, 'b'));
        const QString beside = t.file(bundle + "-classes.nib/keyedobjects", QByteArray(100, 'k'));
        const QString key = "/Applications/Tool 'x' $(id).app";
        // The developer folder is listed as one entry. The two files in it are not listed
        // themselves and are reached through the folder.
        for (const QString &p : {info, dependency, classes})
            hashJunkList.insert(key, p);
        const QString picked = t.host("/Users/tester/Archive");
        QDir().mkpath(picked);

        QTreeWidgetItem *junk = group(scan.treeWidgetSystemJunk, GroupSystemJunk, RootSystemJunk);
        // The name is set to "Tool" so that the row would show up under that name in the list of
        // leftovers if it stayed.
        fileRow(junk, key, 10100, CategorySystemJunk)->setText(ColName, "Tool");
        QTreeWidgetItem *large = largeRoot(scan.treeWidget11, Qt::PartiallyChecked);
        fileRow(large, dependency, 5000, CategoryLarge);
        fileRow(large, inside, 4000, CategoryLarge);
        fileRow(large, t.file("/Users/tester/other.iso", QByteArray(9000, 'o')), 9000, CategoryLarge, Qt::Unchecked);

        // Selected: the application's 10100 bytes hold the large files' bytes.
        scan.llItemCount = 0;
        // 1000 + 5000 + 4000 + 100 = 10100 bytes for the whole application. The two large files
        // lie inside it, so adding their rows again would give 19100.
        QCOMPARE(scan.tallyAll(), scan.GetSize(10100));
        QCOMPARE(scan.llItemCount, 3);

        DialogSpy spy({"QSlimsWarning", "QLargeFile"});
        QString warning;
        spy.onShow("QSlimsWarning", [&](QDialog *d) { warning = static_cast<QSlimsWarning *>(d)->InfoLabel->text(); });
        cleanup::setFolderPicker([&](QWidget *, const QString &, const QString &) { return picked; });
        // `classes` stands for the folder with both files in it, so these three paths cover
        // everything that will go.
        const qint64 blocks = blocksFreedBy({info, dependency, classes});
        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        QPopupDialog::queueAnswer("QLargeFile", "RemoveButton");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        QCOMPARE(spy.shown, QStringList({"QSlimsWarning", "QLargeFile"}));
        QVERIFY2(warning.contains(" free up " + scan.GetSize(10100) + " of drive"), qPrintable(warning));

        // Both large files became archives; then the folder that held one
        // went with the rest of what it holds (the link made in it too).
        t.verify({info, dependency, inside, beside});
        // The file beside the folder is replaced by a link that stays. The link for the large file
        // inside the folder went with the folder, so it is not looked for.
        QVERIFY(isLink(dependency + ".zip"));
        QCOMPARE(QFileInfo(QFileInfo(dependency + ".zip").symLinkTarget()).absolutePath(), picked + "/QuarnelDir");
        // Two files, one from each checked large row, show that the held folder was removed after
        // the move: had it gone first, the file in it could not have been archived.
        QCOMPARE(QDir(picked + "/QuarnelDir").entryList(QDir::Files),
                 QStringList({"big\nfile.zip", "data.dependency.zip"}));
        QVERIFY(!existsNoFollow(classes));
        // The blocks the application's files held, less the archives its
        // moved files left on the same disk and the link left beside the
        // one outside the folder that went.
        qint64 freed = blocks - blocksOf(dependency + ".zip");
        // Both archives stay on the disk and take back some of the freed blocks, the one from
        // inside the removed folder included.
        for (const QString &zip : {"big\nfile.zip", "data.dependency.zip"})
            freed -= blocksOf(picked + "/QuarnelDir/" + zip);
        QCOMPARE(scan.ProgressInfoDialog->LabelRemovedFile->text(),
                 "Total 3 items removed creating " + scan.GetSize(qMax<qint64>(0, freed)) + " free space.");
        // Only the unchecked large file is still listed.
        QStringList left;
        for (QTreeWidget *tree : {scan.treeWidget11, scan.treeWidgetSystemJunk})
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if (!(*it)->text(ColEntryPath).isEmpty())
                    left << (*it)->text(ColName);
        QCOMPARE(left, QStringList{"other.iso"});
        cleanup::setFolderPicker({});
    }

    // Works on the re-check dialog without showing it: its list is built from the tree, then a
    // tick is changed in the list and carried over to the result tree.
    void recheckListFollowsTheResultTree()
    {
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        QTreeWidgetItem *root = largeRoot(scan.treeWidget11, Qt::Checked);
        QTreeWidgetItem *a = fileRow(root, "/u/a", 1, CategoryLarge);
        QTreeWidgetItem *b = fileRow(root, "/u/b", 1, CategoryLarge);
        // A second row for the same path, with another state. It must not give a second line in
        // the dialog's list, which holds two entries for these three rows.
        QTreeWidgetItem *b2 = fileRow(root, "/u/b", 1, CategoryLarge, Qt::Unchecked);
        scan.m_pLargeFile = new QLargeFile(nullptr);
        // Declared after `scan`, so the dialog is deleted before the QScan that refers to it.
        QScopedPointer<QLargeFile> owner(scan.m_pLargeFile.data());
        bLargeFilesSelected = true;
        scan.CreateLargeFileTreeForRecheck();
        QTreeWidget *list = scan.m_pLargeFile->treeWidget;
        // The whole category chosen: listed unticked, OK off until a tick.
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
        QVERIFY(!scan.m_pLargeFile->RemoveButton->isEnabled());
        QVERIFY(scan.m_pLargeFile->CancelButton->isEnabled());

        // The handler is called by hand with a null item, so it has to read the ticks from the
        // whole list and not from the row that changed.
        list->topLevelItem(1)->setCheckState(0, Qt::Checked);
        scan.OnStateUpdateLargeFileEntry(nullptr, 0);
        QVERIFY(scan.m_pLargeFile->RemoveButton->isEnabled() && scan.RemoveFileButton->isEnabled());
        QCOMPARE(a->checkState(0), Qt::Unchecked);
        QCOMPARE(b->checkState(0), Qt::Checked);
        QCOMPARE(b2->checkState(0), Qt::Checked); // the same path follows too
        // /u/a is unticked and /u/b ticked, so the root that was fully checked at the start is now
        // partly checked.
        QCOMPARE(root->checkState(0), Qt::PartiallyChecked);

        list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        scan.OnStateUpdateLargeFileEntry(nullptr, 0);
        // Without a tick there is nothing to confirm: the dialog's own button, the one in the
        // results window and the choice between moving and removing all go off together.
        QVERIFY(!scan.m_pLargeFile->RemoveButton->isEnabled() && !scan.RemoveFileButton->isEnabled());
        QVERIFY(!scan.m_pLargeFile->radioButtonLarge1->isEnabled());
        QCOMPARE(root->checkState(0), Qt::Unchecked);
    }

    void progressNamesEachItem()
    {
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        // The number of items becomes the end of the bar, so it has to be set before
        // RemoveProcessStart.
        scan.m_nSlimItems = 2;
        scan.RemoveProcessStart();
        QProgressInfo *p = scan.ProgressInfoDialog.get();
        QCOMPARE(p->ProgressBarRemove->maximum(), 2);
        // isVisibleTo asks whether a button would be seen if the dialog were shown, which works
        // here although the dialog need not be on the screen.
        QVERIFY(!p->ButtonOKRemove->isVisibleTo(p) && p->StopButton->isVisibleTo(p));
        // The text names the part after the last slash. A path that ends in a slash leaves that
        // part empty, which explains the two spaces.
        scan.OnCopyProcess("/u/dir/");
        QCOMPARE(p->LabelRemovedFile->text(), QStringLiteral("Removing  file "));
        // The name looks like markup and holds a newline. It has to appear letter for letter, with
        // the newline written as \n so that the text stays on one line; the plain text format
        // keeps the label from reading the tags.
        scan.OnCopyProcess("<b>bold\nname");
        QCOMPARE(p->LabelRemovedFile->text(), QStringLiteral("Removing <b>bold\\nname file "));
        QCOMPARE(p->LabelRemovedFile->textFormat(), Qt::PlainText);
        scan.OnStripping("/Applications/T.app/Contents/MacOS/T", true);
        QCOMPARE(p->LabelRemovedFile->text(), QStringLiteral("Removing PowerPC binary from T file "));
        // More items than counted: the bar stays at its end.
        QCOMPARE(p->ProgressBarRemove->value(), 2);
        // Completion must not push the bar past its end either, after three items were reported
        // where two had been counted.
        scan.OnSlimComplete();
        QCOMPARE(p->ProgressBarRemove->value(), 2);
        // The dialog object is used again for the next run, so a start after a finished run has to
        // bring back the bar, the size and the empty text.
        p->prepareCompletion("done");
        scan.RemoveProcessStart();
        QCOMPARE(p->ProgressBarRemove->value(), 0);
        QCOMPARE(p->size(), QSize(510, 242));
        QCOMPARE(p->LabelRemovedFile->text(), QString());
    }

    // The global scan lists may be freed once no row refers to them any more. This fills them,
    // shows that a row keeps each list alive, and then that all go when the rows do.
    void listsAreReleasedWhenTheirRowsAreGone()
    {
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        // One entry in each list is enough, since the later checks ask just whether a list is
        // empty.
        auto fill = [] {
            AppendNode(pLargeFileStart, pLargeFileEnd)->strPath = "/l";
            FillRecord(AppendRecord(pUserCachesStart, pUserCachesEnd), 1, 1, "/c", "c");
            FillRecord(AppendRecord(piOSCachesStart, piOSCachesEnd), 1, 1, "/i", "i");
            FillRecord(AppendRecord(pUserLogsStart, pUserLogsEnd), 1, 1, "/g", "g");
            FillRecord(AppendRecord(pApplicationsLeftOversStart, pApplicationsLeftOversEnd), 1, 1, "/a", "a");
            FillRecord(AppendRecord(pScreenSaverPluginsStart, pScreenSaverPluginsEnd), 1, 1, "/s", "s");
            AppendNode(pDupEntryStart, pDupEntryEnd)->strPath = "/d";
            AppendNode(pFinalDupEntryStart, pFinalDupEntryEnd)->strPath = "/d";
            strTrashItemList << "t";
            strWidget_ManageExtList << "w";
        };
        auto releaseAll = [&] {
            scan.ClearLargeFiles();
            scan.ClearCachesFiles();
            scan.ClearLogsFiles();
            scan.ClearTrashesLeftOvers();
            scan.ClearManageExtensions();
            scan.ClearDuplicateFiles();
        };
        fill();
        // A marking row keeps each list: a large file, a group, a duplicate group.
        QTreeWidgetItem *root = largeRoot(scan.treeWidget11, Qt::Unchecked);
        fileRow(root, "/l", 1, CategoryLarge);
        group(scan.treeWidgetCache, GroupUserCaches, RootCaches);
        group(scan.treeWidgetLog, GroupUserLogs, RootLogs);
        group(scan.treeWidgetTrashLeftOver, 10, RootTrashLeftOvers);
        group(scan.treeWidgetManageExtension, 16, RootExtensions);
        QTreeWidgetItem *droot = group(scan.treeWidgetDuplicate, RowDuplicate, 0);
        droot->setText(ColParentId, QString());
        row(scan.treeWidgetDuplicate, droot, {{ColRowId, QString::number(FirstDuplicateSet)}, {ColParentId, "33"}});
        // With the marking rows in place the release calls must do nothing. The unchecked states
        // of some rows make no difference; it is the presence of a row that counts.
        releaseAll();
        QVERIFY(pLargeFileStart && pUserCachesStart && piOSCachesStart && pUserLogsStart
                && pApplicationsLeftOversStart && pScreenSaverPluginsStart && pDupEntryStart && pFinalDupEntryStart);
        QVERIFY(!strTrashItemList.isEmpty() && !strWidget_ManageExtList.isEmpty());

        // The large-file root alone, and empty trees, release them.
        qDeleteAll(root->takeChildren());
        // The large-file tree is left out because its root stays: unlike a group in the other
        // trees, that root alone does not keep the list.
        for (QTreeWidget *t : {scan.treeWidgetCache, scan.treeWidgetLog, scan.treeWidgetTrashLeftOver,
                               scan.treeWidgetManageExtension, scan.treeWidgetDuplicate})
            t->clear();
        // The second round calls the same functions on lists that are already null, which must
        // neither fail nor bring anything back. The end pointers are checked too, since appending
        // relies on start and end agreeing.
        for (int twice = 0; twice < 2; ++twice) {
            releaseAll();
            QVERIFY(!pLargeFileStart && !pLargeFileEnd && !pUserCachesStart && !pUserCachesEnd && !piOSCachesStart
                    && !pUserLogsStart && !pApplicationsLeftOversStart && !pScreenSaverPluginsStart
                    && !pScreenSaverPluginsEnd && !pDupEntryStart && !pFinalDupEntryStart);
            QVERIFY(strTrashItemList.isEmpty() && strWidget_ManageExtList.isEmpty());
        }
    }

    // A shown tree is drawn again after its rows went: the view must have
    // let go of them.
    void shownTreeDrawsAfterRowsLeave()
    {
        QTreeWidget tree;
        SetUpResultTree(&tree);
        QTreeWidgetItem *g = group(&tree, GroupUserCaches, RootCaches, Qt::PartiallyChecked);
        for (int i = 0; i < 60; ++i)
            fileRow(g, QStringLiteral("/u/f%1").arg(i), 1, CategoryCaches, i % 3 ? Qt::Checked : Qt::Unchecked);
        // The rows have to be open and the window small, so that 60 rows overflow it and the
        // scroll bar gets a range to compare.
        g->setExpanded(true);
        tree.resize(400, 200);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QVERIFY(!tree.grab().isNull());
        const int rowsShown = tree.verticalScrollBar()->maximum();
        QVERIFY(rowsShown > 0);
        // Of the rows 0 to 59 those divisible by 3 are unchecked, which makes 20. The refresh
        // takes out the 40 checked ones, and the group stays because it is partly checked.
        cleanup::RefreshRemovedRows(&tree, cleanup::RefreshKind::Plain, {});
        QCOMPARE(g->childCount(), 20);
        // The view lays the shorter tree out again.
        QTRY_VERIFY(tree.verticalScrollBar()->maximum() < rowsShown);
        QVERIFY(!tree.grab().isNull());
        // The rule matches each row without children, so this takes out the remaining file rows
        // while the tree is shown; the grab after it makes the view draw once more.
        cleanup::PruneRows(&tree, [](QTreeWidgetItem *r) { return r->childCount() == 0; });
        QVERIFY(!tree.grab().isNull());
    }

    void emptiedLanguageGroupsLeave()
    {
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        QTreeWidget *tree = scan.treeWidget;
        // The root counts 9 entries and 900 bytes. These texts are what the refresh must correct
        // when it takes a group away.
        QTreeWidgetItem *root = row(tree, nullptr, {{ColRowId, "40"}, {ColCountText, "9   "}, {ColRemainingSize, "900"}},
                                    Qt::PartiallyChecked);
        // Emptied and checked: goes, and what it still counted leaves the root once.
        row(tree, root, {{ColRowId, "41"}, {ColParentId, "40"}, {ColCountText, "2   "}, {ColRemainingSize, "200"}});
        // Partly checked without entries, and checked with an entry left: stay.
        row(tree, root, {{ColRowId, "42"}, {ColParentId, "40"}}, Qt::PartiallyChecked);
        // This group is checked but still has an entry, and that entry alone must keep it.
        QTreeWidgetItem *g43 = row(tree, root, {{ColRowId, "43"}, {ColParentId, "40"}});
        row(tree, g43, {{ColParentId, "43"}, {ColLayoutCode, "1"}}, Qt::Unchecked);
        lltoUdateUnckeLabelOnDeletion = 1000;
        scan.OnRefreshTreeWidget1();
        // Group 41 has left; 42 and 43 stay. The root loses what 41 still counted, 9 - 2 = 7
        // entries and 900 - 200 = 700 bytes, and the three spaces after the count are kept.
        QCOMPARE(root->childCount(), 2);
        QCOMPARE(root->text(ColCountText), QStringLiteral("7   "));
        QCOMPARE(root->text(ColRemainingSize), QStringLiteral("700"));
        // The total behind the "Selected" label drops by the same 200 bytes, from 1000 to 800.
        // Taking them off twice would give 600.
        QCOMPARE(lltoUdateUnckeLabelOnDeletion, 800);
    }

    // After a stopped run some folders are gone and others are not, so the language rows are
    // compared with the disk instead of with a list of finished work.
    void stoppedRunDropsVanishedLanguageRows()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        // Creating a file makes its folder too; the row then needs the folder, so absolutePath()
        // takes off the last part.
        const QString fr = QFileInfo(t.file("/Applications/A.app/Contents/Resources/fr.lproj/x")).absolutePath();
        const QString de = QFileInfo(t.file("/Applications/A.app/Contents/Resources/de.lproj/x")).absolutePath();
        QTreeWidget *tree = scan.treeWidget;
        QTreeWidgetItem *root = row(tree, nullptr, {{ColRowId, "40"}});
        QTreeWidgetItem *g41 = row(tree, root, {{ColRowId, "41"}, {ColParentId, "40"}});
        row(tree, g41, {{ColParentId, "41"}, {ColLprojPath, fr}});
        QTreeWidgetItem *g42 = row(tree, root, {{ColRowId, "42"}, {ColParentId, "40"}}, Qt::PartiallyChecked);
        row(tree, g42, {{ColParentId, "42"}, {ColLprojPath, de}});
        // This path never existed on disk, but its row is unchecked, so it was not part of the run
        // and must stay. It is the one child left in the group afterwards.
        row(tree, g42, {{ColParentId, "42"}, {ColLprojPath, de + "-unchecked"}}, Qt::Unchecked);
        QVERIFY(QDir(fr).removeRecursively());
        QVERIFY(QDir(de).removeRecursively());
        scan.OnRefreshLanguagesTree();
        // The French group lost its entry and went; the German group is partly checked and stays.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(root->childCount(), 1);
        QCOMPARE(g42->childCount(), 1);
        // A checked root left without groups goes as well.
        SetCheck(g42, Qt::Checked);
        // takeChildren detaches the rows before they are deleted, leaving a checked group without
        // entries, which is the state that OnRemoveBlankChild clears up. With that group gone the
        // checked root is empty as well and follows it.
        qDeleteAll(g42->takeChildren());
        scan.OnRemoveBlankChild();
        QCOMPARE(tree->topLevelItemCount(), 0);
    }
};

// Gives the test program its main function with an application object, which the widgets need. The
// moc output is included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TestCleanupRequest)
#include "test_cleanup_request.moc"
