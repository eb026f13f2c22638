// The large-files and duplicates trees built from batches made by hand: the
// rows, the kept copy of each set, the filters and the totals of the roots.
#include "common/PrefGlobals.h"
#include "preferences/FilterList.h"
#include "scan/FileNodes.h"
#include "scan/categories/QThreadDuplicate.h"
#include "scan/trees/ResultRow.h"
#include "tests/support/TestSupport.h"
#include "tests/scan/ScanFixture.h"
#include "tests/scan/ScanTestSupport.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

using namespace scantest;
using namespace ResultRow;

namespace {

// The name may hold folders, which are made first. The file goes away with the temporary
// directory, so that directory must outlive the building of the tree.
QString file(const QTemporaryDir &dir, const QString &name, int bytes)
{
    const QString p = dir.path() + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(bytes, 'x'));
    return p;
}

// Appends to the global list the tree is built from. The size is taken as given and not read from
// the disk, and no file needs to exist, so a test can list a path that is gone. An empty name
// falls back to the one taken from the path.
void addLarge(const QString &path, qint64 size, bool backup = false, const QString &name = QString())
{
    LargeFileNode *n = AppendNode(pLargeFileStart, pLargeFileEnd);
    n->strPath = path;
    n->strName = name.isEmpty() ? NodeNameOf(path) : name;
    n->llSize = size;
    n->bBackup = backup;
}

/// Sets the environment of the programs started while it lives.
using vextest::ScopedEnv;

// The list is flat: a node marked as first opens a set, and the unmarked nodes after it belong to
// that set until the next mark. The copies of one set must therefore be added one after another,
// with the first marked.
void addDup(const QString &path, qint64 size, bool first)
{
    DuplicateFileNode *n = AppendNode(pDupEntryStart, pDupEntryEnd);
    n->strPath = path;
    n->strName = NodeNameOf(path);
    n->llSize = size;
    n->dwFirstOfGroup = first ? 1 : 0;
}

} // namespace

// Each test fills the global node lists, then calls the window's slots by name in the order a scan
// needs: the root, the rows, the finish. The calls run in the test's own thread and so are
// complete when they return.
class TestLargeDupTrees : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Nodes, filters and the stop flag are global, so what one test leaves would show up in
        // the next tree. The final duplicates list is freed too, because building the duplicates
        // tree fills it.
        FreeNodes(pLargeFileStart, pLargeFileEnd);
        FreeNodes(pDupEntryStart, pDupEntryEnd);
        FreeNodes(pFinalDupEntryStart, pFinalDupEntryEnd);
        prefs::freeFilterLinks(pFirstFilterLinkLarge);
        prefs::freeFilterLinks(pFirstFilterLinkDuplicate);
        bStopTree = false;
    }

    // Six nodes go in and three rows come out: the movie, the file with the long path and the
    // backup.
    void largeFilesTree()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        QTemporaryDir dir;
        const QString a = file(dir, "movie.mp4", 1000);
        const QString b = file(dir, "Chrome/Google Chrome Framework.framework/lib", 3000);
        const QString c = file(dir, "notes.txt", 500);
        // The folder name has 200 characters and the file name 124, each within the usual limit of
        // 255 for one name, while the whole path is longer than 320. The row must carry it uncut.
        const QString longPath = file(dir, QString(200, 'd') + "/" + QString(120, 'n') + ".mp4", 700);
        // The pattern is in capitals and the files end in ".mp4", so the match has to ignore case.
        prefs::setFilterLinks(pFirstFilterLinkLarge, {"*.MP4"});
        m_bExcludeFile_Large = false; // only the listed types
        addLarge(a, 1000);
        // Matches the filter but has no file on disk, so it gets no row and its 2000 bytes stay
        // out of the total.
        addLarge(dir.path() + "/gone.mp4", 2000);
        addLarge(b, 3000);
        addLarge(c, 500);
        addLarge(longPath, 700);
        // A backup is listed although its path was never made and does not match the filter. It
        // shows the name given to it in place of the last part of its path.
        addLarge(dir.path() + "/Backup/abc", 4000, true, "Tester's Phone");
        // The root must exist before rows are hung under it, and the finish slot comes last
        // because it settles the totals and the end of the category.
        QMetaObject::invokeMethod(scan, "OnCreateRootTree");
        QMetaObject::invokeMethod(scan, "CreateLargeFileTree");
        QMetaObject::invokeMethod(scan, "LargeFileProcessFinish", Q_ARG(unsigned int, 4444444));

        QTreeWidget *tree = scan->treeWidget11;
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *root = tree->topLevelItem(0);
        QCOMPARE(root->text(ColName), QString("Large Files"));
        QCOMPARE(root->text(ColRowId), QString("32"));
        // 1000 + 700 + 4000 = 5700. The global llCSSizeLarge below must agree with this column.
        QCOMPARE(RowNumber(root, ColSizeBytes), 5700ull);
        QCOMPARE(root->text(ColCountText), QString("3   "));
        QVERIFY(root->isExpanded());
        QCOMPARE(root->childCount(), 3);
        QStringList names;
        for (int i = 0; i < root->childCount(); ++i) {
            QTreeWidgetItem *r = root->child(i);
            names << r->text(ColName);
            QCOMPARE(r->checkState(ColName), Qt::Checked);
            QCOMPARE(r->text(ColParentId), QString("32"));
            QCOMPARE(r->text(ColCategory), QString("6"));
            // The mirror column repeats the state of the check box as text, so the two have to
            // change together.
            QCOMPARE(r->text(ColCheckMirror), QString("1"));
        }
        QCOMPARE(names, QStringList({"movie.mp4", QString(120, 'n') + ".mp4", "Tester's Phone"}));
        QCOMPARE(root->child(1)->text(ColEntryPath), longPath);
        QCOMPARE(llCSSizeLarge, 5700ll);
        QVERIFY(!bIsLargeProcessing);
        QVERIFY(f.home.done.contains(ScanCategory::LargeFiles));
    }

    void rootTitlesFollowALanguageChange()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        QTemporaryDir dir;
        addLarge(file(dir, "movie.mp4", 1000), 1000);
        // Two copies are the fewest that make a set, and without a set there would be no
        // duplicates root to translate.
        addDup(file(dir, "a/one", 1000), 1000, true);
        addDup(file(dir, "b/one", 1000), 1000, false);
        QMetaObject::invokeMethod(scan, "OnCreateRootTree");
        QMetaObject::invokeMethod(scan, "CreateLargeFileTree");
        QMetaObject::invokeMethod(scan, "LargeFileProcessFinish", Q_ARG(unsigned int, 4444444));
        QMetaObject::invokeMethod(scan, "DuplicateRoot");
        QMetaObject::invokeMethod(scan, "DuplicateTree");
        QMetaObject::invokeMethod(scan, "DuplicateFileProcessFinish");
        QTreeWidgetItem *large = scan->treeWidget11->topLevelItem(0);
        QTreeWidgetItem *dup = scan->treeWidgetDuplicate->topLevelItem(0);
        QVERIFY(large && dup);
        QCOMPARE(large->text(ColName), QStringLiteral("Large Files"));

        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEX_TR_DIR) + "/DE/LANG_DE.qm"));
        QCoreApplication::installTranslator(&german);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(scan, &change);
        // All three titles are read while the translator is still installed. The comparisons come
        // after its removal, so a failure among them cannot carry German texts into later tests.
        const QString largeTitle = large->text(ColName), dupTitle = dup->text(ColName);
        const QString setTitle = dup->child(0)->text(ColName);
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(largeTitle, QStringLiteral("Große Dateien"));
        QCOMPARE(dupTitle, QStringLiteral("Doppelte Dateien"));
        QCOMPARE(setTitle, QStringLiteral("one")); // a set is named by its file, in no language
    }

    void largeRootWithoutRowsIsRemoved()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        // The only node has no file, so the root is created and then ends up with no rows.
        addLarge("/nonexistent/file.bin", 1000);
        QMetaObject::invokeMethod(scan, "OnCreateRootTree");
        QMetaObject::invokeMethod(scan, "CreateLargeFileTree");
        QMetaObject::invokeMethod(scan, "LargeFileProcessFinish", Q_ARG(unsigned int, 4444444));
        QCOMPARE(scan->treeWidget11->topLevelItemCount(), 0);
        // The pointer has to be cleared along with the row, or later code testing it would take a
        // removed item for a live one.
        QVERIFY(!scan->m_pLargeFileRoot);
    }

    void duplicatesTreeKeepsOneCopyOfEachSet()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        QTemporaryDir dir;
        const QString a1 = file(dir, "a/one", 1000), a2 = file(dir, "b/one", 1000), a3 = file(dir, "c/one", 1000);
        // A set whose first copy is gone and whose second is filtered out:
        // its third copy opens the group and stays.
        const QString b2 = file(dir, "b/two.tmp", 500), b3 = file(dir, "c/two", 500), b4 = file(dir, "d/two", 500);
        // Here the filter is a bare ending and the mode is to exclude, the reverse of the large
        // files test: "two.tmp" is dropped and the files without that ending stay.
        prefs::setFilterLinks(pFirstFilterLinkDuplicate, {"tmp"});
        m_bExcludeFile_Duplicate = true;
        addDup(a1, 1000, true);
        addDup(a2, 1000, false);
        addDup(a3, 1000, false);
        // This path was never made, so the node that carries the mark gets no row. The set must
        // still open, with b3, although b3 itself is unmarked.
        addDup(dir.path() + "/a/two", 500, true);
        addDup(b2, 500, false);
        addDup(b3, 500, false);
        addDup(b4, 500, false);
        QMetaObject::invokeMethod(scan, "DuplicateRoot");
        QMetaObject::invokeMethod(scan, "DuplicateTree");
        QMetaObject::invokeMethod(scan, "DuplicateFileProcessFinish");

        QTreeWidget *tree = scan->treeWidgetDuplicate;
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *root = tree->topLevelItem(0);
        QCOMPARE(root->text(ColName), QString("Duplicate Files"));
        QCOMPARE(root->text(ColRowId), QString("33"));
        // Each set counts without its kept copy: 2 x 1000 + 1 x 500 = 2500.
        QCOMPARE(RowNumber(root, ColSizeBytes), 2500ull); // the copies that may go
        // The count takes in the kept copies, 3 + 2 = 5, so it does not match the number of files
        // behind the size beside it.
        QCOMPARE(root->text(ColCountText), QString("5   "));
        QCOMPARE(root->childCount(), 2);

        struct Expect { QString path; bool kept; };
        // The rows expected in each group, in order. The first one listed is the copy that is
        // kept.
        const QList<QList<Expect>> sets{{{a1, true}, {a2, false}, {a3, false}}, {{b3, true}, {b4, false}}};
        for (int g = 0; g < 2; ++g) {
            QTreeWidgetItem *group = root->child(g);
            // Sets are numbered without gaps from FirstDuplicateSet, and their rows point back
            // through the parent id.
            QCOMPARE(RowNumber(group, ColRowId), quint64(FirstDuplicateSet + g));
            QCOMPARE(group->text(ColParentId), QString("33"));
            QCOMPARE(group->text(ColPathCopy), sets[g][0].path);
            QCOMPARE(group->childCount(), sets[g].size());
            for (int i = 0; i < group->childCount(); ++i) {
                QTreeWidgetItem *r = group->child(i);
                const bool kept = sets[g][i].kept;
                QCOMPARE(r->text(ColEntryPath), sets[g][i].path);
                QCOMPARE(r->text(ColParentId), group->text(ColRowId));
                // Four marks of a kept copy have to agree: the box is unchecked, the keep flag is
                // "1", the mirror is "0" and the row is disabled, so that the user cannot check
                // it.
                QCOMPARE(r->checkState(ColName), kept ? Qt::Unchecked : Qt::Checked);
                QCOMPARE(r->text(ColKeepFlag), kept ? QString("1") : QString("0"));
                QCOMPARE(r->text(ColCheckMirror), kept ? QString("0") : QString("1"));
                QCOMPARE(bool(r->flags() & Qt::ItemIsEnabled), !kept);
            }
        }
        QTreeWidgetItem *first = root->child(0);
        // The size text is for the whole set, 3 x 1000, while the remaining size beside it covers
        // just the two copies that may go.
        QCOMPARE(first->text(ColSizeText), SizeText(3000));
        QCOMPARE(first->text(ColCountText), QString("3   "));
        QCOMPARE(RowNumber(first, ColRemainingSize), 2000ull);
        QCOMPARE(RowNumber(root->child(1), ColRemainingSize), 500ull);
        QCOMPARE(llCSSizeDuplicate, 2500ll);
        QVERIFY(!bIsDuplicateTree);
        QVERIFY(pFinalDupEntryStart);
    }
    // A copy that grows after the finder compared it and before its set is
    // listed (a download, a log): it leaves, and its equal copies stay a
    // set, opened by the copy the set keeps; a set left with one copy is
    // not shown.
    void aCopyGrownSinceTheSearchLeavesItsSet_data()
    {
        // The number of copies in the set, and the indexes of those that grow, counted in the
        // order of their paths.
        QTest::addColumn<int>("copies");
        QTest::addColumn<QList<int>>("grown");
        QTest::newRow("the first grows") << 3 << QList<int>{0};
        // With index 0 grown, the second and third copies remain and the second takes over as the
        // kept one.
        QTest::newRow("the middle one grows") << 3 << QList<int>{1};
        QTest::newRow("the last grows") << 3 << QList<int>{2};
        // Those grown alike are more than those left: still no copies.
        QTest::newRow("two of three grow alike") << 3 << QList<int>{1, 2};
        // Two copies of 5000 bytes stand against two of 5005. Numbers alone cannot decide, so the
        // size the search compared has to.
        QTest::newRow("two of four grow alike") << 4 << QList<int>{0, 2};
    }
    void aCopyGrownSinceTheSearchLeavesItsSet()
    {
        QFETCH(int, copies);
        QFETCH(QList<int>, grown);
        // Unlike the tests above, this one runs the real finder over files in a home folder of its
        // own.
        Env env;
        const QString docs = env.home("/Documents/");
        // The strict search lists a set's copies sorted by path.
        const QStringList names{"set/a $(touch PWNED)", "set/b 'copy'", "set/c `id`", "set/d -rf"};
        QStringList set;
        for (int i = 0; i < copies; ++i) {
            set << docs + names.at(i);
            makeFile(set.last(), 5000);
        }
        // A second set, of another size so that it cannot mix with the first. One of its two
        // copies grows in each data row, so it must never be shown.
        const QStringList pair{docs + "pair/a", docs + "pair/b"};
        for (const QString &p : pair)
            makeFile(p, 6000);
        QStringList growing{pair.at(1)};
        for (int i : grown)
            growing << set.at(i);
        // Run by the finder's interpreter as it ends, after its last group:
        // the grown copies get more bytes, all of them alike.
        QTemporaryDir libDir;
        const QString lib = libDir.path();
        QFile module(lib + "/GrowAtEnd.pm");
        QVERIFY(module.open(QIODevice::WriteOnly));
        // The END block also runs in forked children, so the module notes its process id on
        // loading and acts only in that process. Otherwise a file could grow more than once. Each
        // listed file gets the five bytes of "grown", from 5000 to 5005, and one that cannot be
        // opened is skipped.
        module.write("package GrowAtEnd; my $main = $$;\n"
                     "END { return unless $$ == $main; for my $p (split /\\n/, $ENV{VEX_GROW}) {"
                     " open my $f, '>>', $p or next; print $f 'grown'; close $f } }\n1;\n");
        module.close();
        // PERL5OPT makes the interpreter load the module and PERL5LIB tells it where to look. The
        // list of files is split at line breaks because the paths contain spaces and quotes. All
        // three variables last until the function ends, so they cover the whole scan.
        const ScopedEnv opt("PERL5OPT", "-MGrowAtEnd"), inc("PERL5LIB", QFile::encodeName(lib)),
            grow("VEX_GROW", QFile::encodeName(growing.join('\n')));
        // Only the search for duplicates is left on, so the trees and totals depend on nothing
        // else.
        env.setPrefs({{"PlaySound", false}, {"UserCachesClean", false}, {"UserLogsClean", false},
                      {"SystemJunkClean", false}, {"TrashesLeftOversClean", false}, {"ManageExtensionsClean", false},
                      {"LargeFileClean", false}, {"DuplicateFileClean", true}, {"LanguagesClean", false}});
        // The log names a changed copy of each set.
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("leaving out %1 of a set of %2 duplicates: sizes "
                                                                  "changed since the search, such as %3")
                                                       .arg(grown.size())
                                                       .arg(copies)
                                                       .arg(set.at(grown.first()))));
        // Both messages must be announced before the scan starts. QtTest fails the test if an
        // announced message never comes, so these lines also check that the log reports each
        // shrunken set.
        QTest::ignoreMessage(QtInfoMsg, qPrintable("leaving out 1 of a set of 2 duplicates: sizes changed since the "
                                                   "search, such as " + pair.at(1)));
        const QString scanType = strScanType;
        strScanType = QStringLiteral("2");
        // Only the pass after the finder has ended lists the sets.
        const int interval = QThreadDuplicate::pollIntervalMs;
        // An hour is far longer than the two minutes the test waits, so no timed pass can list the
        // sets before the files have grown.
        QThreadDuplicate::pollIntervalMs = 3600000;
        FakeHome homeWindow;
        linkRealScanTo(homeWindow);
        // The real window is started without a ScanFixture, so the test deletes it itself at the
        // end.
        QScan *scan = QScan::StartNewScan(true, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
        // Both globals are put back before the checks below, since any of those may leave the
        // function early.
        strScanType = scanType;
        QThreadDuplicate::pollIntervalMs = interval;

        // The copies still of the size the search compared, as the disk has them.
        QStringList equal;
        for (const QString &p : qAsConst(set)) {
            // A size other than these two would mean that a file grew twice or in part.
            QVERIFY(QFileInfo(p).size() == 5000 || QFileInfo(p).size() == 5005);
            if (QFileInfo(p).size() == 5000)
                equal << p;
        }
        // Makes sure the files really grew as planned. If the module had not run, the checks on
        // the tree would be testing an unchanged set.
        QCOMPARE(equal.size(), copies - grown.size());
        QTreeWidget *tree = scan->treeWidgetDuplicate;
        // Reached when two of three copies grow. The two grown ones are equal in size, yet they
        // must not be offered as a set.
        if (equal.size() < 2) {
            // No set is left to offer.
            int groups = 0;
            // Adds up the groups under whatever roots there are, so it holds whether or not an
            // empty root is left standing.
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                groups += tree->topLevelItem(i)->childCount();
            QCOMPARE(groups, 0);
            QCOMPARE(llCSSizeDuplicate, qint64(0));
        } else {
            QCOMPARE(tree->topLevelItemCount(), 1);
            QTreeWidgetItem *root = tree->topLevelItem(0);
            // Just the one set: the pair has a single unchanged copy and is left out.
            QCOMPARE(root->childCount(), 1);
            QTreeWidgetItem *group = root->child(0);
            QCOMPARE(group->childCount(), 2);
            // The first equal copy is kept, as for any set of copies in one folder.
            qint64 bytes = 0;
            for (int i = 0; i < 2; ++i) {
                QTreeWidgetItem *r = group->child(i);
                // The kept copy is the first of those that remain, even where the copy that opened
                // the set has grown. For indexes 0 and 2 of four, the second is kept and the
                // fourth may go.
                const bool kept = i == 0;
                QCOMPARE(r->text(ColEntryPath), equal.at(i));
                QCOMPARE(r->text(ColKeepFlag), kept ? QString("1") : QString("0"));
                QCOMPARE(r->checkState(ColName), kept ? Qt::Unchecked : Qt::Checked);
                QCOMPARE(RowNumber(r, ColSizeBytes), quint64(QFileInfo(equal.at(i)).size()));
                bytes += QFileInfo(equal.at(i)).size();
            }
            QCOMPARE(group->text(ColPathCopy), equal.first());
            QCOMPARE(group->text(ColSizeText), SizeText(bytes));
            QCOMPARE(group->text(ColCountText), QString("2   "));
            // Two copies remain and one is kept, so 5000 bytes can be freed while the size text of
            // the set stands for 10000.
            const qint64 freeable = QFileInfo(equal.last()).size();
            QCOMPARE(RowNumber(group, ColRemainingSize), quint64(freeable));
            QCOMPARE(RowNumber(root, ColSizeBytes), quint64(freeable));
            QCOMPARE(root->text(ColCountText), QString("2   "));
            QCOMPARE(llCSSizeDuplicate, freeable);
        }
        env.verifyNothingRan();
        // The window goes first, while the objects it is linked to are still there, and then the
        // links are reset for the next test.
        delete scan;
        resetScanLinks();
    }

    void keptCopyLooksHeldAndSaysWhy()
    {
        // Three copies of one name: the kept copy and the third row, both
        // unchecked, stand on rows of the same colour and differ only in
        // whether they are held.
        ScanFixture f;
        QScan *scan = f.startScan(true);
        QTemporaryDir dir;
        // The names end in a space, which is hard to see in a list. The title checked below writes
        // it as an escape.
        const QString a = file(dir, "a/Report.pdf ", 1000), b = file(dir, "b/Report.pdf ", 1000),
                      c = file(dir, "c/Report.pdf ", 1000);
        addDup(a, 1000, true);
        addDup(b, 1000, false);
        addDup(c, 1000, false);
        QMetaObject::invokeMethod(scan, "DuplicateRoot");
        QMetaObject::invokeMethod(scan, "DuplicateTree");
        QMetaObject::invokeMethod(scan, "DuplicateFileProcessFinish");
        QTreeWidget *tree = scan->treeWidgetDuplicate;
        QTreeWidgetItem *group = tree->topLevelItem(0)->child(0);
        // Rows 0 and 2 share a background where rows alternate, so colour cannot account for a
        // difference between them.
        QTreeWidgetItem *kept = group->child(0), *other = group->child(2);
        // The set is named as its kept copy shows, the space at its end too.
        QCOMPARE(group->text(ColName), QString("Report.pdf\\u0020"));
        // The third row starts out checked like any copy that may go. Unchecked, its box differs
        // from the kept one only by the held look.
        SetCheck(other, Qt::Unchecked);
        scan->show();
        tree->show();
        // A row inside a collapsed group has no rectangle, so the groups are opened before any
        // position is asked for.
        tree->expandAll();
        QVERIFY(QTest::qWaitForWindowExposed(scan));
        QTRY_VERIFY(tree->visualItemRect(other).height() > 0);

        // The name cell, its check box and its text apart, as the window draws it.
        auto cells = [&](QTreeWidgetItem *row) {
            // A fresh picture is taken on each call, so the retried comparisons below see the
            // current state of the row.
            const QImage shot = tree->viewport()->grab().toImage();
            const QRect r = tree->visualItemRect(row);
            const int box = r.height();
            // The row's height serves as the width of the check box part. For a row 20 high and
            // 200 wide, the first picture is the left 20 pixels and the second the other 180.
            return QPair<QImage, QImage>(shot.copy(r.adjusted(0, 0, box - r.width(), 0)),
                                         shot.copy(r.adjusted(box, 0, 0, 0)));
        };
        const auto keptLook = cells(kept), otherLook = cells(other);
        // Both parts must differ, so that the box and the name each show on their own that the row
        // is held.
        QVERIFY(keptLook.first != otherLook.first);
        QVERIFY(keptLook.second != otherLook.second);
        // Released, it draws as the other unchecked row: the difference was
        // the held look alone.
        const QByteArray reason = HeldReasonSource(kept);
        // The reason was read beforehand so that the row can be held again with the same one. The
        // look must then come back exactly, which shows that holding leaves nothing else changed.
        ReleaseRow(kept);
        QTRY_COMPARE(cells(kept), otherLook);
        HoldRow(kept, reason);
        QTRY_COMPARE(cells(kept), keptLook);

        // Clicked or pointed at, it says why it stays unchecked.
        const QString why = HeldReason(kept);
        // Any text contains an empty one, so without this check the tests of the tip below could
        // pass with no reason at all.
        QVERIFY(!why.isEmpty());
        auto shownTip = [] {
            QTextDocument doc;
            // The tip may be written as markup, so it is turned into plain text before the reason
            // is looked for.
            doc.setHtml(QToolTip::text());
            return doc.toPlainText();
        };
        const QPoint at = tree->visualItemRect(kept).center();
        // Mouse events go to the viewport, which is the part of an item view that receives them
        // and in whose coordinates the row rectangles are given.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(shownTip().contains(why));
        // The click explains the state and must not change it.
        QCOMPARE(kept->checkState(ColName), Qt::Unchecked);
        // The tip is hidden and seen to be gone first, so that the next one can only come from the
        // pointer resting on the row.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QHelpEvent hover(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(shownTip().contains(why));

        // A click that the rules hold its own row for, as it is handled,
        // says why too.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(other).center());
        // The row is still free when clicked and is held straight afterwards, with no return to
        // the event loop in between. The tip must appear all the same, with the same reason as on
        // the first row.
        HoldRow(other, KeptCopyReason);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(shownTip().contains(why));
    }
};

// The tests show windows, grab pictures and read tool tips, so they need the full widget
// application that this macro creates when the widgets module is in use.
QTEST_MAIN(TestLargeDupTrees)
#include "test_largeduptrees.moc"
