// The end of a removal run in the results window: only rows of items that
// are gone leave the trees and the completion message counts only them; a
// stopped run prunes every tree; counts and sizes follow the removed rows;
// checked language folders are removed only when they still are what the
// scan found.
#include "dialogs/DialogGlobals.h"
#include "dialogs/QLargeFile.h"
#include "dialogs/QPopupDialog.h"
#include "dialogs/QProgressInfo.h"
#include "dialogs/StopDialogs.h"
#include "platform/LinkRecords.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/Move.h"
#include "platform/UrlOpener.h"
#include "scan/JunkItemRecord.h"
#include "scan/categories/LanguageResults.h"
#include "scan/cleanup/CleanupRequest.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/LanguageRemoval.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "scan/cleanup/TreeUpkeep.h"
#include "platform/fileops/HeldNotice.h"
#include "scan/trees/ResultRow.h"
#include "dialogs/QSlimsWarning.h"
#include "tests/cleanup/CleanupFixture.h"
#include "tests/cleanup/DialogSpy.h"
#include "tests/cleanup/ResultClicks.h"
#include "tests/scan/ScanTestSupport.h"
#include "common/HomeGlobals.h"

#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTimer>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <memory>
#include <utility>

using namespace cleanuptest;
using namespace ResultRow;

namespace {

// Callers that want a tree's root pass 0 as the parent and then blank ColParentId. The blank is
// what marks a root: verifyTotals skips rows without a parent id, so a root that has lost all its
// children is not taken for an item with bytes of its own.
QTreeWidgetItem *group(QTreeWidget *tree, ulong id, ulong parent)
{
    return MakeGroupRow(tree, QStringLiteral("group"), id, parent);
}

// The name is what follows the last slash. A text without a slash, such as an application's name,
// is used whole, because lastIndexOf gives -1 and mid(0) keeps everything. The row is left as
// MakeFileRow made it when it is to be checked; SetCheck is called just for the unchecked case.
QTreeWidgetItem *fileRow(QTreeWidgetItem *parent, const QString &path, qint64 bytes, bool checked = true)
{
    FileRow r;
    r.name = path.mid(path.lastIndexOf('/') + 1);
    r.path = path;
    r.bytes = bytes;
    // One category serves all rows made here. Tests of large files overwrite ColCategory with
    // CategoryLarge afterwards, since the row's category decides which road the clean-up sends the
    // item down.
    r.category = CategoryCaches;
    QTreeWidgetItem *row = MakeFileRow(parent, r);
    if (!checked)
        SetCheck(row, Qt::Unchecked);
    return row;
}

// The languages tree: its root, a language's row under it and a folder's
// row under that, as the tree builder makes them.
QTreeWidgetItem *languagesRoot(QTreeWidget *tree)
{
    // Made through group() with parent 0 and then given an empty parent id, the same two steps the
    // other roots in these tests take.
    QTreeWidgetItem *root = group(tree, RowLanguages, 0);
    root->setText(ColParentId, QString());
    return root;
}

// The id must be set here, before any entry is added, because languageEntry copies it into its own
// parent column. Layout code 1 goes with rows grouped by language;
// windowRemovesCheckedLanguagesOfAnApplication builds rows grouped by application and gives them
// 2.
QTreeWidgetItem *languageRow(QTreeWidgetItem *root, const QString &name, int id, Qt::CheckState s)
{
    QTreeWidgetItem *g = new QTreeWidgetItem(root);
    SetRowName(g, name);
    g->setText(ColRowId, QString::number(id));
    g->setText(ColParentId, "40");
    g->setText(ColLayoutCode, "1");
    SetCheck(g, s);
    return g;
}

// The folder goes into ColLprojPath and not into the path column used by file rows, and no name is
// set. The parent id is read from the language row, so that row must already carry its id.
QTreeWidgetItem *languageEntry(QTreeWidgetItem *g, const QString &folder, Qt::CheckState s)
{
    QTreeWidgetItem *e = new QTreeWidgetItem(g);
    e->setText(ColParentId, g->text(ColRowId));
    e->setText(ColLayoutCode, "1");
    e->setText(ColLprojPath, folder);
    SetCheck(e, s);
    return e;
}

// Rows come in tree order, a parent before its children, as name, box and mirror column. Qt's box
// values are 0 for unchecked, 1 for partial and 2 for checked, whereas the mirror column holds 1
// for checked and 2 for partial. A checked row thus reads "x:2:1" and a partly checked group
// "group:1:2".
QStringList texts(QTreeWidget *tree)
{
    QStringList out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        out << (*it)->text(ColName) + ":" + QString::number((*it)->checkState(ColName)) + ":"
                + (*it)->text(ColCheckMirror);
    return out;
}


/// Every row with rows below it shows the sums of the rows left below it.
void verifyFigures(QTreeWidget *tree)
{
    QStringList wrong;
    // Sums are built from the bottom up: a row's children are totalled and checked before the row
    // itself, and the row then hands on the sum of its children, not the figure it shows. One
    // wrong group is therefore reported by itself and does not make the rows above it look wrong
    // too.
    std::function<QPair<qint64, quint64>(QTreeWidgetItem *)> sums = [&](QTreeWidgetItem *r) {
        // A row without children answers with its own size and count columns. An item row that has
        // a stale number spreads it upwards through the sums, so the figures are checked against
        // the leaves and not against the disk.
        if (r->childCount() == 0)
            return qMakePair(qint64(RowNumber(r, ColSizeBytes)), quint64(RowNumber(r, ColCountText)));
        QPair<qint64, quint64> s{0, 0};
        for (int i = 0; i < r->childCount(); ++i) {
            const auto c = sums(r->child(i));
            s.first += c.first;
            s.second += c.second;
        }
        // Three columns have to agree for a parent: the size as shown, the count as shown, and the
        // raw remaining size that later subtractions work from. The texts are compared through
        // SizeText and CountText, so rounding in the display is the same on both sides.
        if (r->text(ColSizeText) != SizeText(s.first) || r->text(ColCountText) != CountText(s.second)
            || RowNumber(r, ColRemainingSize) != qulonglong(s.first))
            wrong << r->text(ColName) + ": " + r->text(ColSizeText) + "/" + r->text(ColCountText) + " for "
                    + SizeText(s.first) + "/" + CountText(s.second);
        return s;
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        sums(tree->topLevelItem(i));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(" | ")));
}

/// "Found" and "Selected" are the bytes of the rows left, and of the checked
/// ones, each byte once: a path listed twice, or inside a listed folder,
/// adds nothing more.
void verifyTotals(QScan &scan)
{
    // Keyed by path, so an item listed in two trees takes one place. Checked items get a map of
    // their own: an unchecked folder must not swallow a checked file inside it, which would happen
    // if both were looked up in one map.
    QMap<QString, qint64> listed, checked;
    for (QTreeWidget *t : {scan.treeWidgetCache, scan.treeWidget11, scan.treeWidgetSystemJunk}) {
        verifyFigures(t);
        for (QTreeWidgetItemIterator it(t); *it; ++it) {
            // Group rows are sums of what is below them and would count the bytes a second time.
            // Roots, known by their empty parent id, are passed over even when no child is left.
            if ((*it)->childCount() || (*it)->text(ColParentId).isEmpty())
                continue;
            listed.insert((*it)->text(ColEntryPath), qint64(RowNumber(*it, ColSizeBytes)));
            if ((*it)->checkState(ColName) == Qt::Checked)
                checked.insert((*it)->text(ColEntryPath), qint64(RowNumber(*it, ColSizeBytes)));
        }
    }
    // Drops a path that lies below another path of the same map. With a folder of 9400 bytes, a
    // 9000 byte file inside it and another file of 8000, the sum is 17400 and not 26400. The slash
    // added to the folder keeps a neighbour whose name merely begins alike from being taken as
    // inside.
    auto once = [](const QMap<QString, qint64> &paths) {
        qint64 bytes = 0;
        for (auto it = paths.cbegin(); it != paths.cend(); ++it) {
            bool inside = false;
            for (const QString &folder : paths.keys())
                inside = inside || it.key().startsWith(folder + QLatin1Char('/'));
            if (!inside)
                bytes += it.value();
        }
        return bytes;
    };
    // The labels are compared as texts made by the window's own GetSize, so both sides round
    // alike. Both labels are read from the window as they stand; nothing is refreshed here first.
    QCOMPARE(scan.LabelTotal2->text(), scan.GetSize(once(listed)));
    QCOMPARE(scan.LabelUnCheck2->text(), scan.GetSize(once(checked)));
}

/// A file of its own bytes, no pattern, so its archive is not smaller.
QString noisyFile(Tree &t, const QString &macPath, int bytes)
{
    QByteArray data(bytes, '\0');
    // The generator is seeded from the path, so two files of the same length made by one test get
    // different contents and are not copies of each other by accident.
    quint32 x = quint32(qHash(macPath));
    for (char &c : data) {
        x = x * 1103515245u + 12345u;
        // The top byte of the state is taken. The low bits of a generator of this kind, multiplied
        // and added modulo a power of two, repeat after very few steps and would give the archiver
        // a pattern to squeeze.
        c = char(x >> 24);
    }
    return t.file(macPath, data);
}

/// The large-file re-check answered as the user does: every file ticked,
/// removed permanently.
void removeEveryLargeFile(QDialog *d)
{
    // Used as an onShow callback, so it runs when the re-check appears and before the queued
    // RemoveButton answer takes effect. The second radio button is the permanent removal; the
    // first is the archive and move.
    auto *dlg = static_cast<QLargeFile *>(d);
    dlg->radioButtonLarge2->setChecked(true);
    for (QTreeWidgetItemIterator it(dlg->treeWidget); *it; ++it)
        (*it)->setCheckState(0, Qt::Checked);
    // The ticks above are set from code and not by the user's click, so the button is enabled here
    // directly. A disabled button ignores a press, and the queued answer would then leave the
    // dialog open.
    dlg->RemoveButton->setEnabled(true);
}

// Works on the text alone and never asks the disk, so it gives the same answer after the item has
// gone, and line breaks or quotes in a name do not matter. A text without a slash comes back
// whole.
QString folderOf(const QString &p) { return p.left(p.lastIndexOf('/')); }

/// Everything in the folder `top`, hidden entries too: each entry's kind
/// and bytes, or a link's target.
QMap<QString, QByteArray> snapshot(const QString &top)
{
    QMap<QString, QByteArray> out;
    // Hidden and System widen the listing to dot files and to links whose target is missing; a
    // half-written file left under a hidden name would otherwise go unnoticed. Links are listed
    // but not entered, as the iterator does not follow them unless told to.
    for (QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString p = it.next();
        const QFileInfo fi(p);
        QByteArray what;
        // The link question comes first because isDir and reading a file both follow a link. Asked
        // later, a link to a folder would be noted as a folder, and a link to a file would be
        // noted with its target's bytes.
        if (fi.isSymLink()) {
            what = "link " + QFile::encodeName(fi.symLinkTarget());
        } else if (fi.isDir()) {
            what = "folder";
        } else {
            QFile f(p);
            what = f.open(QIODevice::ReadOnly) ? "file " + f.readAll() : "unreadable";
        }
        // Keys are relative to the top folder and begin with a slash, so two snapshots of it can
        // be compared entry by entry. The top folder itself has no key; a caller that counts
        // entries adds one for it.
        out.insert(p.mid(top.size()), what);
    }
    return out;
}

} // namespace

// Each slot makes its own file tree, fixture and window. The answers to dialogs are queued before
// the run starts, either by OnSlimsFiles with its warnings or by calling the worker directly. The
// test then waits until bRemoveProcessStarted is down and, where dialogs were queued, until no
// answer is left. Only after that are rows, labels and files looked at.
class TestRemovalEnd : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and before each data row. These are globals that
    // outlive the window, so a stop flag or a junk list left by one row would steer the next one.
    // bNeverAsk is not among them; tests that depend on the warning set it themselves.
    void init()
    {
        bRiroZuzedovStop = false;
        bRemoveProcessStarted = false;
        bLargeFilesSelected = false;
        hashJunkList.clear();
        FreeDuplicateSlimList();
    }

    // At the worker's step the folder that holds a checked item is renamed
    // away for a moment, or the item is gone already. Only what this run
    // removed counts; what is missing from its own folder while that folder
    // is there leaves the trees uncounted; anything else is reported and
    // stays checked. Whatever the end, the figures follow the rows left.
    void onlyWhatThisRunRemovedCounts_data()
    {
        // The text in "meanwhile" is read by its ends: a start of "folder away" renames the parent
        // folder and an end of "stop" raises the stop flag. "folder away, stop" therefore does
        // both, in that order.
        QTest::addColumn<QString>("target");    // "cache" or "large"
        QTest::addColumn<QString>("meanwhile"); // "folder away", "gone", "stop", "folder away, stop"
        QTest::addColumn<QString>("choice");    // the large files: "move" or "remove"
        QTest::newRow("cache folder, its folder away") << "cache" << "folder away" << "move";
        QTest::newRow("cache folder gone already") << "cache" << "gone" << "remove";
        QTest::newRow("large file to move, its folder away") << "large" << "folder away" << "move";
        QTest::newRow("large file to remove, its folder away") << "large" << "folder away" << "remove";
        QTest::newRow("large file to move, gone already") << "large" << "gone" << "move";
        QTest::newRow("stopped at the large file") << "large" << "stop" << "remove";
        QTest::newRow("stopped, the cache folder's folder away") << "cache" << "folder away, stop" << "remove";
    }
    void onlyWhatThisRunRemovedCounts()
    {
        QFETCH(QString, target);
        QFETCH(QString, meanwhile);
        QFETCH(QString, choice);
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString caches = "/Users/tester/Library/Caches/";
        // The item is the folder and not the file: folderOf strips "/one" from the path. Its two
        // files of 3000 and 1000 bytes make the 4000 given to its row, and with the rows of 500
        // and 700 the group comes to the 5200 and 3 set below.
        const QString cacheItem = folderOf(t.file(caches + "-sub `x`/com.x it's $(id)/one", QByteArray(3000, 'o')));
        t.file(caches + "-sub `x`/com.x it's $(id)/two\nlines", QByteArray(1000, 't'));
        const QString plain = t.file(caches + "plain\nfile", QByteArray(500, 'p'));
        const QString keep = t.file(caches + "keep \"me\"", QByteArray(700, 'k'));
        const QString large = noisyFile(t, "/Users/tester/Documents/two\nlines/photos 'x'.zip", 9000);
        const QString otherLarge = noisyFile(t, "/Users/tester/Documents/other big", 8000);
        const QString picked = t.host("/Users/tester/Chosen");
        QDir().mkpath(picked);

        QTreeWidgetItem *g = group(scan.treeWidgetCache, GroupUserCaches, RootCaches);
        fileRow(g, cacheItem, 4000);
        fileRow(g, plain, 500);
        fileRow(g, keep, 700, false);
        SetGroupTotals(g, 5200, 3);
        SetCheck(g, Qt::PartiallyChecked);
        QTreeWidgetItem *root = group(scan.treeWidget11, RowLarge, 0);
        root->setText(ColParentId, QString());
        for (const QString &p : {large, otherLarge}) {
            // Just the first of the two large files is checked; the other one has to survive each
            // case. The sizes are read from the files on disk, 9000 and 8000, which is where the
            // root's 17000 comes from.
            QTreeWidgetItem *r = fileRow(root, p, QFileInfo(p).size(), p == large);
            r->setText(ColParentId, QString::number(RowLarge));
            r->setText(ColCategory, QString::number(CategoryLarge));
        }
        SetGroupTotals(root, 17000, 2);
        SetCheck(root, Qt::PartiallyChecked);

        const QString item = target == "cache" ? cacheItem : large;
        const QString above = folderOf(item);
        bool away = false;
        bool removedMeanwhile = false;
        // The direct connection makes this run on the worker's thread, holding the worker at this
        // item until it returns. A queued call would arrive on the window's thread while the
        // worker went on, and the rename could then come after the item had already been handled.
        QObject::connect(scan.m_RemoveFileThread, &QThreadRemoveFile::IsCopy, scan.m_RemoveFileThread,
                         [&](const QString &p) {
                             if (p != item)
                                 return;
                             // Remembers whether the rename worked. The flag is needed twice: the
                             // folder is put back only if it was moved, and the check after the
                             // run proves it did come back.
                             if (meanwhile.startsWith("folder away"))
                                 away = QDir().rename(above, above + " away");
                             // The stop and the early removal exclude each other here, while the
                             // rename above may go with the stop. An item that is a folder needs
                             // the recursive removal; QFile::remove would fail on it.
                             if (meanwhile.endsWith("stop"))
                                 bRiroZuzedovStop = true;
                             else if (meanwhile == "gone")
                                 removedMeanwhile = QFileInfo(p).isDir() ? QDir(p).removeRecursively()
                                                                         : QFile::remove(p);
                         }, Qt::DirectConnection);
        // May be called more than once, and does nothing when no folder is away. A rename that
        // fails leaves the flag up, so the QVERIFY(!away) after the run reports it.
        auto back = [&] {
            if (away)
                away = !QDir().rename(above + " away", above);
        };
        // Back when the run ends; after a stop, only once its trees are pruned.
        if (!meanwhile.endsWith("stop"))
            QObject::connect(scan.m_RemoveFileThread, &QThreadRemoveFile::OnSlimFinish, scan.m_RemoveFileThread, back,
                             Qt::DirectConnection);
        cleanup::setFolderPicker([&](QWidget *, const QString &, const QString &) { return picked; });
        vex::setUrlOpener([](const QUrl &) { return true; });
        DialogSpy spy({"QSlimsWarning", "QLargeFile", "QSlimAborted"});
        // The folder returns as the stop notice appears, when the trees have already been pruned.
        // Pruning therefore saw the item as missing together with its folder, and the row must
        // still be there.
        spy.onShow("QSlimAborted", [&](QDialog *) { back(); });
        spy.onShow("QLargeFile", [&](QDialog *d) {
            (choice == "move" ? static_cast<QLargeFile *>(d)->radioButtonLarge1
                              : static_cast<QLargeFile *>(d)->radioButtonLarge2)->setChecked(true);
        });
        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        const bool stop = meanwhile.endsWith("stop");
        // A stop at the cache item ends the run before the large files are reached, so no re-check
        // will appear. An answer queued for it would never be used, the queue would not empty, and
        // the wait below would time out.
        if (!(stop && target == "cache"))
            QPopupDialog::queueAnswer("QLargeFile", "RemoveButton");
        // A run has one of two ends: the stop notice, closed by its StartButton, or the progress
        // window's own end message, closed by ButtonOKRemove.
        QPopupDialog::queueAnswer(stop ? "QSlimAborted" : "QProgressInfo", stop ? "StartButton" : "ButtonOKRemove");
        scan.OnSlimsFiles();
        // Both conditions are needed. The flag alone may be down while a dialog still waits for
        // its answer, and the empty queue shows that each expected dialog did appear and was
        // closed.
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        cleanup::setFolderPicker({});
        vex::setUrlOpener({});
        QVERIFY(!away);
        QCOMPARE(removedMeanwhile, meanwhile == "gone");

        // An item whose parent folder is missing cannot be told to be removed, so it stays with
        // its row. An item missing from a folder that is there has gone, whoever removed it, and
        // its row goes too.
        const bool stays = meanwhile.startsWith("folder away");
        const QString text = scan.ProgressInfoDialog->LabelRemovedFile->text();
        QTreeWidget *tree = target == "cache" ? scan.treeWidgetCache : scan.treeWidget11;
        // A row leaves only when its item went, on every road.
        QCOMPARE(rowOf(tree, item) != nullptr, stays);
        if (!stop) {
            // The message counts what went, and says what stayed.
            const int went = stays || meanwhile == "gone" ? 2 : 3;
            // Three items are checked: the cache folder, the plain file and the large file.
            // Whether the target stayed or was gone before its turn, it is not credited to this
            // run, which leaves two.
            QVERIFY2(text.startsWith(QString("Total %1 items removed creating ").arg(went)), qPrintable(text));
            QCOMPARE(text.contains("\n1 items could not be removed; they stay checked."), stays);
            // A large file that could not be moved is named, under why.
            const QString notMoved = " not moved: ";
            // Takes what follows " not moved: ". Its first line is then the reason, which must not
            // be empty, and its second line is the path of the file. If the notice has no such
            // part, the section is empty and toldWhy stays false.
            const QString told = text.section(notMoved, 1);
            const bool toldWhy = text.contains(notMoved) && !told.section('\n', 0, 0).isEmpty()
                && told.section('\n', 1, 1).endsWith("/photos 'x'.zip");
            QCOMPARE(toldWhy, stays && target == "large" && choice == "move");
            // The row of an item that stayed stays checked.
            if (QTreeWidgetItem *r = rowOf(tree, item))
                QCOMPARE(r->checkState(ColName), Qt::Checked);
            QVERIFY(!rowOf(scan.treeWidgetCache, plain));
        }
        // This includes the stop raised at the large file's own step: that file is expected to be
        // gone, because the flag came when its removal was already under way and the removal was a
        // single small file.
        QCOMPARE(existsNoFollow(item), stays);
        QVERIFY(existsNoFollow(keep) && existsNoFollow(otherLarge));
        verifyTotals(scan);
    }

    // A window after an earlier archive move: the archive is found as a
    // large file, its link and its folder as downloads. The archive alone,
    // removed for good, is one item.
    void oneLargeFileAfterAnEarlierMoveIsOneItem()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString downloads = "/Users/tester/Downloads/";
        const QString archive = noisyFile(t, downloads + "QuarnelDir/photos-2019 $(id).zip", 9000);
        const QString link = t.host(downloads + "photos-2019 $(id).zip");
        // The link in the downloads folder leads to the archive in the folder beside it, so one
        // set of 9000 bytes shows in three rows: the archive as a large file, and the link and the
        // folder as downloads. The two download rows are unchecked and give the group its 18000.
        t.link(archive, link);
        QTreeWidgetItem *root = group(scan.treeWidget11, RowLarge, 0);
        root->setText(ColParentId, QString());
        fileRow(root, archive, 9000)->setText(ColCategory, QString::number(CategoryLarge));
        SetGroupTotals(root, 9000, 1);
        QTreeWidgetItem *g = group(scan.treeWidgetSystemJunk, GroupDownloads, RootSystemJunk);
        fileRow(g, link, 9000, false);
        fileRow(g, folderOf(archive), 9000, false);
        SetGroupTotals(g, 18000, 2);
        SetCheck(g, Qt::Unchecked);

        DialogSpy spy({"QLargeFile"});
        spy.onShow("QLargeFile", removeEveryLargeFile);
        // No answer is queued for the general warning. When nothing but large files is chosen the
        // re-check is the only question before the run.
        QPopupDialog::queueAnswer("QLargeFile", "RemoveButton");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        // Measured before the run, as the blocks of a file cannot be asked for once it is gone.
        // The notice is compared with this figure and not with the 9000 bytes of the file's
        // length.
        const qint64 blocks = blocksFreedBy({archive});
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        QCOMPARE(spy.shown, QStringList{"QLargeFile"});
        // The link is not checked and so must stay, although it now leads nowhere. isLink looks at
        // the link itself, which is why a missing target does not matter.
        QVERIFY(!existsNoFollow(archive) && isLink(link));
        const QString text = scan.ProgressInfoDialog->LabelRemovedFile->text();
        QVERIFY2(text.startsWith("Total 1 items removed creating " + scan.GetSize(blocks) + " free space."),
                 qPrintable(text));
        verifyTotals(scan);
    }

    // A checked folder that holds a checked large file: the large file takes
    // its own road first, then the rest of the folder goes; when that road is
    // cancelled, fails, or the file is kept, the folder stays checked and is
    // reported as not removed.
    void aFolderHoldingALargeFileGoesAfterIt_data()
    {
        // "cancel" leaves the re-check by its CancelButton, "kept" unticks the inner file there,
        // and "fails" ticks it but makes it immutable. In all three the large file stays, and the
        // folder around it must then stay as well.
        QTest::addColumn<QString>("road"); // "move", "remove", "cancel", "fails", "kept"
        QTest::addColumn<bool>("goes");
        QTest::newRow("archived and moved") << "move" << true;
        QTest::newRow("removed") << "remove" << true;
        QTest::newRow("re-check cancelled") << "cancel" << false;
        QTest::newRow("large file cannot go") << "fails" << false;
        QTest::newRow("kept in the re-check") << "kept" << false;
    }
    void aFolderHoldingALargeFileGoesAfterIt()
    {
        QFETCH(QString, road);
        QFETCH(bool, goes);
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString folder = t.host("/Users/tester/Library/Caches/-rf $(id) it's");
        const QString inner = noisyFile(t, "/Users/tester/Library/Caches/-rf $(id) it's/disk\nimage.iso", 9000);
        const QString rest = t.file("/Users/tester/Library/Caches/-rf $(id) it's/rest `x`", QByteArray(400, 'r'));
        const QString outer = noisyFile(t, "/Users/tester/Documents/other.iso", 8000);
        const QString picked = t.host("/Users/tester/Chosen");
        QDir().mkpath(picked);
        // The immutable flag goes on before the rows are built and the run begins. The file is
        // still offered and ticked in the re-check, and fails only when the worker gets to it.
        if (road == "fails")
            QVERIFY(t.makeImmutable(inner));

        QTreeWidgetItem *g = group(scan.treeWidgetCache, GroupUserCaches, RootCaches);
        // The folder's 9400 are the 9000 of the large file inside it and 400 of the rest. The
        // large file also has its own row in the other tree, and verifyTotals counts those 9000
        // once.
        fileRow(g, folder, 9400);
        SetGroupTotals(g, 9400, 1);
        QTreeWidgetItem *root = group(scan.treeWidget11, RowLarge, 0);
        root->setText(ColParentId, QString());
        for (const QString &p : {inner, outer}) {
            QTreeWidgetItem *r = fileRow(root, p, QFileInfo(p).size());
            r->setText(ColCategory, QString::number(CategoryLarge));
        }
        SetGroupTotals(root, 17000, 2);

        cleanup::setFolderPicker([&](QWidget *, const QString &, const QString &) { return picked; });
        vex::setUrlOpener([](const QUrl &) { return true; });
        DialogSpy spy({"QSlimsWarning", "QLargeFile"});
        // Every road but "remove" chooses the archive and move, so "fails" is a move that cannot
        // finish. Only the inner file is left unticked for "kept"; the outer one goes on each road
        // except "cancel".
        spy.onShow("QLargeFile", [&](QDialog *d) {
            auto *dlg = static_cast<QLargeFile *>(d);
            (road == "remove" ? dlg->radioButtonLarge2 : dlg->radioButtonLarge1)->setChecked(true);
            for (QTreeWidgetItemIterator it(dlg->treeWidget); *it; ++it)
                (*it)->setCheckState(0, road == "kept" && (*it)->text(ColEntryPath) == inner ? Qt::Unchecked
                                                                                          : Qt::Checked);
            dlg->RemoveButton->setEnabled(true);
        });
        // Removing a folder is asked about, even when the rest is large files.
        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        // Cancelling the re-check gives up the large files and not the run: the end notice is
        // still queued and awaited for each road.
        QPopupDialog::queueAnswer("QLargeFile", road == "cancel" ? "CancelButton" : "RemoveButton");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        cleanup::setFolderPicker({});
        vex::setUrlOpener({});
        QCOMPARE(spy.shown, QStringList({"QSlimsWarning", "QLargeFile"}));

        QCOMPARE(existsNoFollow(folder), !goes);
        QCOMPARE(existsNoFollow(rest), !goes);
        QCOMPARE(existsNoFollow(inner), road == "cancel" || road == "fails" || road == "kept");
        // Worked through: "move" and "remove" give 3, the folder, the file inside and the other
        // file. "kept" and "fails" give 1, the other file alone. "cancel" gives 0, since no large
        // file went and the folder had to stay.
        const int went = (goes ? 2 : 0) + (road == "cancel" ? 0 : 1); // the other large file
        const QString text = scan.ProgressInfoDialog->LabelRemovedFile->text();
        QVERIFY2(text.startsWith(QString("Total %1 items removed creating ").arg(went)), qPrintable(text));
        // For "fails" two checked items stay, the large file and the folder that holds it. For
        // "cancel" and "kept" the large file was withdrawn by the user and is not a failure, so
        // the folder alone is reported.
        QCOMPARE(text.contains(QString("\n%1 items could not be removed; they stay checked.").arg(road == "fails" ? 2 : 1)),
                 !goes);
        QTreeWidgetItem *r = rowOf(scan.treeWidgetCache, folder);
        QCOMPARE(r != nullptr, !goes);
        if (r)
            QCOMPARE(r->checkState(ColName), Qt::Checked);
        verifyTotals(scan);
    }

    // Calls the worker directly with a list of paths, one of which it refuses, and looks at how
    // the rows, the counts, the totals and the message follow. No warning or re-check is involved
    // here.
    void onlyItemsThatAreGoneLeaveTheTrees()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString a = t.file("/Library/Caches/a it's", QByteArray(3000, 'a'));
        const QString b = t.file("/Library/Caches/b", QByteArray(5000, 'b'));
        const QString keep = t.file("/Library/Caches/keep", QByteArray(7000, 'k'));
        // This file makes the folder x real, so the path with ".." in it does lead to something on
        // disk. The refusal is then due to the form of the path and not to a missing item.
        const QString locked = t.file("/Library/Caches/x/locked");
        const QString refused = t.host("/Library/Caches/x/../x");
        QTreeWidgetItem *g = group(scan.treeWidgetCache, GroupSystemCaches, RootCaches);
        fileRow(g, a, 3000);
        fileRow(g, b, 5000);
        fileRow(g, refused, 11000);
        fileRow(g, keep, 7000, false);
        SetGroupTotals(g, 26000, 4);
        SetCheck(g, Qt::PartiallyChecked);

        // The program's own English words the counted texts for one and many.
        QTranslator english;
        // Without a translator the counted texts read "1 items", as other tests here expect. The
        // English file supplies the singular, so the message below says "1 item could not be
        // removed; it stays checked."
        QVERIFY(english.load(QStringLiteral(VEX_TR_DIR "/EN/LANG_EN.qm")));
        QCoreApplication::installTranslator(&english);
        // OnSlimsFiles is not used, so the flag is raised by hand. The wait below looks for it to
        // fall; left down, the wait would be over before the worker had done anything.
        bRemoveProcessStarted = true;
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.m_RemoveFileThread->OnSlimmingProcessStart({a, b, refused}, {}, false, false, false, {}, {}, {});
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted, 60000);

        t.verify({a, b});
        Q_UNUSED(locked)
        // The refused item's row stays, still checked; the message counts two
        // and says what is left.
        QCOMPARE(g->childCount(), 2);
        QCOMPARE(g->child(0)->text(ColEntryPath), refused);
        // The refused row is still checked and shows "x", the last part of its path. With one
        // checked and one unchecked row below it the group is partly checked.
        QCOMPARE(texts(scan.treeWidgetCache), QStringList({"group:1:2", "x:2:1", "keep:0:0"}));
        QCOMPARE(g->text(ColCountText), QStringLiteral("2   "));
        // Of the 26000 at the start, the 3000 and 5000 that went are taken off, which leaves the
        // refused 11000 and the unchecked 7000.
        QCOMPARE(g->text(ColRemainingSize), QStringLiteral("18000"));
        QCOMPARE(scan.llItemCount, 2);
        QVERIFY(scan.ProgressInfoDialog->LabelRemovedFile->text().startsWith("Total 2 items removed creating "));
        QVERIFY2(scan.ProgressInfoDialog->LabelRemovedFile->text().endsWith(
                     "\n1 item could not be removed; it stays checked."
                     "\n1 item was not removed: the path has a \"..\" component"
                     "\n\u2022 /Library/Caches/x/../x"),
                 qPrintable(scan.ProgressInfoDialog->LabelRemovedFile->text()));
        // The bytes still checked: the refused row is the one checked row left, so its 11000
        // remain and the unchecked 7000 do not count.
        QCOMPARE(lltoUdateUnckeLabelOnDeletion, 11000);
        QVERIFY(scan.RemoveFileButton->isEnabled());
        QVERIFY(scan.treeWidgetCache->isEnabled());
    }

    // A finished run that took only part of a folder (a file was written
    // into it while it was emptied): the notice says so, apart from the item
    // it could not remove at all, and the freed size counts what did go.
    void aFinishedRunTellsWhatWentOnlyInPart()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString caches = "/Users/tester/Library/Caches/";
        // The step hook is given as a lambda that captures nothing, so whatever it needs has to be
        // static. The value is assigned on a line of its own because a static initialiser would
        // run once for the whole process.
        static QString s_folder;
        s_folder = folderOf(t.file(caches + "-com.x it's $(id)/one", QByteArray(3000, 'o')));
        const QString inner = t.file(caches + "-com.x it's $(id)/sub `x`/two\nlines", QByteArray(9000, 't'));
        const QString plain = t.file(caches + "plain", QByteArray(500, 'p'));
        const QString refused = t.host(caches + "x/../x");
        QTreeWidgetItem *g = group(scan.treeWidgetCache, GroupUserCaches, RootCaches);
        fileRow(g, s_folder, 12000);
        fileRow(g, plain, 500);
        fileRow(g, refused, 10);
        SetGroupTotals(g, 12510, 3);
        // All of the folder goes but itself and what came late, and the plain file.
        qint64 freed = 0;
        // Lists what the run is able to remove: both files, the inner folder and the plain file.
        // The outer folder is left out, as the late file keeps it in place. Folders hold blocks
        // too and count; st_blocks is in units of 512 bytes.
        for (const QString &p : {s_folder + "/one", inner, folderOf(inner), plain}) {
            struct stat st;
            QVERIFY(::lstat(QFile::encodeName(p).constData(), &st) == 0);
            freed += qint64(st.st_blocks) * 512;
        }
        static bool s_wrote;
        s_wrote = false;
        vex::setRemovalStepHook([] {
            // Only the first step writes the file. Removal has begun by then, so the new entry
            // appears in the folder while it is being emptied, and the folder cannot be taken away
            // at the end.
            if (!std::exchange(s_wrote, true))
                QFile(s_folder + "/late").open(QIODevice::WriteOnly);
        });
        // A failing QVERIFY or QCOMPARE returns from the test at once. The guard makes sure the
        // hook is taken out on that way too, so that it does not fire inside later tests.
        const auto noHook = qScopeGuard([] { vex::setRemovalStepHook(nullptr); });

        bRemoveProcessStarted = true;
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.m_RemoveFileThread->OnSlimmingProcessStart({s_folder, plain, refused}, {}, false, false, false, {}, {},
                                                        {});
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted, 60000);

        QVERIFY(existsNoFollow(s_folder + "/late") && !existsNoFollow(inner) && !existsNoFollow(plain));
        // The three items fall into three counts: the plain file was removed, the path with ".."
        // could not be removed at all, and the folder went in part. The part-removed folder is not
        // counted in "could not be removed", yet its freed blocks are in the total.
        QCOMPARE(scan.ProgressInfoDialog->LabelRemovedFile->text(),
                 "Total 1 items removed creating " + scan.GetSize(freed)
                     + " free space.\n1 items could not be removed; they stay checked."
                       "\n1 items were removed only in part; they stay checked."
                       "\n1 items were not removed: the folder is not empty"
                       "\n\u2022 " + caches + "-com.x it's $(id)"
                       "\n1 items were not removed: the path has a \"..\" component"
                       "\n\u2022 " + caches + "x/../x");
        for (const QString &p : {s_folder, refused}) {
            const QTreeWidgetItem *r = rowOf(scan.treeWidgetCache, p);
            QVERIFY(r);
            QCOMPARE(r->checkState(ColName), Qt::Checked);
        }
    }

    // Stop pressed while the run goes on, the question left open. A run that
    // ends meanwhile withdraws the question as a No: its end notice shows
    // with its figures and answers its OK, and no stop is left for the next
    // run. A Yes while the run goes on still stops it.
    void stopQuestionMeetsTheEndOfTheRun_data()
    {
        // With a large file the clean-up is two runs, the ordinary items first and the large file
        // after its re-check. The question left over from the first run must not reach into the
        // second.
        QTest::addColumn<bool>("yes");   // Yes while the run goes on, else no answer
        QTest::addColumn<bool>("large"); // a large file too: its re-check and a second run follow
        QTest::newRow("the run ends under the question") << false << false;
        QTest::newRow("the first run ends under the question, the large file follows") << false << true;
        QTest::newRow("yes while the run goes on") << true << false;
    }
    void stopQuestionMeetsTheEndOfTheRun()
    {
        QFETCH(bool, yes);
        QFETCH(bool, large);
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString caches = "/Users/tester/Library/Caches/";
        const QString first = t.file(caches + "first \"$(id)\"", QByteArray(3000, 'a'));
        const QString second = t.file(caches + "-second\nline", QByteArray(1200, 'b'));
        const QString keep = t.file(caches + "keep", QByteArray(700, 'k'));
        QTreeWidgetItem *g = group(scan.treeWidgetCache, GroupUserCaches, RootCaches);
        fileRow(g, first, 3000);
        fileRow(g, second, 1200);
        fileRow(g, keep, 700, false);
        SetGroupTotals(g, 4900, 3);
        SetCheck(g, Qt::PartiallyChecked);
        QStringList chosen{first, second};
        if (large) {
            const QString big = noisyFile(t, "/Users/tester/Documents/big 'one'.iso", 9000);
            QTreeWidgetItem *root = group(scan.treeWidget11, RowLarge, 0);
            root->setText(ColParentId, QString());
            QTreeWidgetItem *r = fileRow(root, big, 9000);
            r->setText(ColParentId, QString::number(RowLarge));
            r->setText(ColCategory, QString::number(CategoryLarge));
            SetGroupTotals(root, 9000, 1);
            chosen << big;
        }
        // Taken while the files still exist, and over all chosen items, the large file included,
        // because the final notice sums both runs.
        const qint64 blocks = blocksFreedBy(chosen);

        // The worker waits at its first item until the question is answered
        // or shows.
        QSemaphore go;
        // Written by the worker and read by the test's thread, hence atomic. exchange lets just
        // the first item wait; later items, and those of the second run, pass straight through.
        std::atomic<bool> held{false};
        bool released = false;
        // Releases the semaphore once, however often the timer asks. The worker's wait has a limit
        // of a minute, so a test that fails before releasing does not leave the thread waiting
        // without end.
        auto release = [&] {
            if (!released)
                go.release();
            released = true;
        };
        QObject::connect(scan.m_RemoveFileThread, &QThreadRemoveFile::IsCopy, scan.m_RemoveFileThread,
                         [&](const QString &) {
                             if (!held.exchange(true))
                                 go.tryAcquire(1, 60000);
                         }, Qt::DirectConnection);
        // The pointer empties itself when the dialog is deleted. The timer can thus ask for the
        // question at any moment, and the wait near the end can see that it is really gone.
        QPointer<QRemoveAbortInfo> question;
        bool asked = false, questionUnderNotice = false, noticeOnTop = false, lateYes = false;
        QString noticeTitle, noticeText;
        QTimer watch;
        watch.setInterval(5);
        // The test's own code may be inside a dialog's event loop, started by the click on Stop. A
        // timer still fires there, so the whole exchange is played from this handler, in two
        // stages: first find the question, then deal with the notice.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!asked) {
                // The cast gives null for any other modal window, and the handler then simply
                // tries again five milliseconds later. Being on top is not enough; the question
                // must also be visible before it counts as asked.
                question = qobject_cast<QRemoveAbortInfo *>(QApplication::activeModalWidget());
                if (!question || !question->isVisible())
                    return;
                asked = true;
                // With Yes the worker stays held until the flag is seen, so the stop surely comes
                // while the run goes on. Without an answer the worker is let go at once and the
                // run ends with the question still open.
                if (yes)
                    question->ButtonRemoveOK->click();
                else
                    release();
                return;
            }
            if (bRiroZuzedovStop)
                release(); // once the Yes has set the flag
            QWidget *top = QApplication::activeModalWidget();
            QPopupDialog *notice = nullptr;
            QPushButton *ok = nullptr;
            // The progress window is on top during the whole run, so its visible OK button is what
            // tells the end notice from ordinary progress. The stop notice is a dialog of its own
            // and needs no such check.
            if (auto *done = qobject_cast<QProgressInfo *>(top); done && done->ButtonOKRemove->isVisible()) {
                notice = done;
                ok = done->ButtonOKRemove;
                noticeText = done->LabelRemovedFile->text();
                noticeTitle = done->LabelComplete->text();
            } else if (auto *stopped = qobject_cast<QSlimAborted *>(top)) {
                notice = stopped;
                ok = stopped->StartButton;
                noticeTitle = "stopped";
            }
            if (notice && notice->isVisible()) {
                // Noted at the moment the notice is seen, before its OK is pressed. The question
                // should already have been withdrawn; if it is visible now, the flag stays up for
                // the check after the run, even if a later notice is fine.
                noticeOnTop = true;
                questionUnderNotice = questionUnderNotice || (question && question->isVisible());
                // OK clicked as the user does, through the notice's window.
                QTest::mouseClick(notice->windowHandle(), Qt::LeftButton, {},
                                  ok->mapTo(notice, ok->rect().center()));
                return;
            }
            // The run is over: a question still open asks to stop nothing.
            if (question && question->isVisible() && !bRemoveProcessStarted) {
                // Records the failure and then answers the question, so the dialog's event loop
                // ends and the test can go on to report it.
                lateYes = true;
                question->ButtonRemoveOK->click();
            }
        });

        DialogSpy spy({"QSlimsWarning", "QRemoveAbortInfo", "QLargeFile", "QSlimAborted"});
        spy.onShow("QLargeFile", removeEveryLargeFile);
        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        if (large)
            QPopupDialog::queueAnswer("QLargeFile", "RemoveButton");
        scan.OnSlimsFiles();
        // Stop is pressed only after the worker has reached its first item. Pressed earlier, the
        // question could open before there was a run for it to outlast.
        QTRY_VERIFY(held);
        watch.start();
        scan.ProgressInfoDialog->StopButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        QTRY_VERIFY(!question);
        watch.stop();

        QVERIFY(asked);
        QVERIFY2(!lateYes, "the question stayed open after the run had ended");
        QVERIFY2(!questionUnderNotice, "the question stood over the end notice");
        QVERIFY(noticeOnTop);
        QVERIFY(!scan.ProgressInfoDialog->isVisible());
        // The flag must be down again on both roads: after a Yes that was carried out, and after a
        // question that was withdrawn. Left up, it would end the next run at its start.
        QVERIFY(!bRiroZuzedovStop);
        if (yes) {
            // Stopped after the item it held: the rest stays.
            QCOMPARE(noticeTitle, QString("stopped"));
            // The flag rose while the first item was held, and that item is still finished; the
            // stop takes effect before the second one.
            QVERIFY(!existsNoFollow(first) && existsNoFollow(second));
        } else {
            QCOMPARE(noticeTitle, QString("Process Completed"));
            const QString figures = QString("Total %1 items removed creating %2 free space.")
                                        .arg(chosen.size())
                                        .arg(scan.GetSize(blocks));
            QVERIFY2(noticeText.startsWith(figures), qPrintable(noticeText));
            for (const QString &p : chosen)
                QVERIFY2(!existsNoFollow(p), qPrintable(p));
        }
        QVERIFY(existsNoFollow(keep));
    }

    // No worker runs here. The test puts the disk in the state a stopped run would leave, raises
    // both flags and calls the window's end handler, which has to work out from the disk which
    // rows are to go.
    void stoppedRunPrunesEveryTree()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString gone1 = t.file("/Library/Logs/gone");
        const QString stays = t.file("/Library/Logs/stays");
        const QString large = t.file("/Users/tester/big.iso");
        const QString copy = t.file("/Users/tester/copy");
        const QString kept = t.file("/Users/tester/kept");
        const QString junk = t.file("/Applications/Tool.app/Contents/x.h");
        const QString lproj = t.file("/Applications/Tool.app/Contents/Resources/fr.lproj/a.strings");
        // The junk row below carries the name "Tool" in place of a path, so nothing on disk
        // answers to it. What belongs to the application is listed in hashJunkList under that
        // name.
        hashJunkList.insert("Tool", junk);

        QTreeWidgetItem *lg = group(scan.treeWidgetLog, GroupSystemLogs, RootLogs);
        fileRow(lg, gone1, 10);
        fileRow(lg, stays, 10);
        QTreeWidgetItem *lroot = group(scan.treeWidget11, RowLarge, 0);
        lroot->setText(ColParentId, QString());
        fileRow(lroot, large, 10);
        QTreeWidgetItem *droot = group(scan.treeWidgetDuplicate, RowDuplicate, 0);
        droot->setText(ColParentId, QString());
        // Copies sit one level deeper than large files: a row for the set stands between the root
        // and the files. Its id lies above FirstDuplicateSet and its parent id is 33, as in the
        // other duplicate trees here.
        QTreeWidgetItem *dgroup = new QTreeWidgetItem(droot);
        dgroup->setText(ColRowId, QString::number(FirstDuplicateSet + 1));
        dgroup->setText(ColParentId, "33");
        fileRow(dgroup, kept, 10, false);
        fileRow(dgroup, copy, 10);
        QTreeWidgetItem *jg = group(scan.treeWidgetSystemJunk, GroupSystemJunk, RootSystemJunk);
        QTreeWidgetItem *app = fileRow(jg, "Tool", 10);
        app->setText(ColName, "Tool");
        QTreeWidgetItem *langRoot = group(scan.treeWidget, RowLanguages, 0);
        langRoot->setText(ColParentId, QString());
        QTreeWidgetItem *fr = new QTreeWidgetItem(langRoot);
        fr->setText(ColRowId, "41");
        fr->setText(ColParentId, "40");
        SetCheck(fr, Qt::Checked);
        QTreeWidgetItem *entry = new QTreeWidgetItem(fr);
        entry->setText(ColParentId, "41");
        entry->setText(ColLayoutCode, "1");
        entry->setText(ColLprojPath, QFileInfo(lproj).absolutePath());
        SetCheck(entry, Qt::Checked);

        // What the worker managed before the stop.
        QFile::remove(gone1);
        QFile::remove(large);
        QFile::remove(junk);
        // The copy is removed and a link to the kept file is put in its place, which is what the
        // duplicate phase leaves behind. The copy's path therefore still exists.
        QFile::remove(copy);
        QFile::link(kept, copy);
        QDir(QFileInfo(lproj).absolutePath()).removeRecursively();

        // Both flags are up, as they are when the worker comes back from a stop. The handler reads
        // the stop flag to choose between pruning and the ordinary refresh, and has to lower both.
        bRiroZuzedovStop = true;
        bRemoveProcessStarted = true;
        QPopupDialog::queueAnswer("QSlimAborted", "StartButton");
        scan.OnFinishSlimProcess();
        QVERIFY(!bRiroZuzedovStop && !bRemoveProcessStarted);
        // The file that stayed was checked before the stop. It keeps its row but loses the check,
        // and so does its group.
        QCOMPARE(texts(scan.treeWidgetLog), QStringList({"group:0:0", "stays:0:0"}));
        // A root or group whose rows all went goes, as after a finished run.
        QCOMPARE(scan.treeWidget11->topLevelItemCount(), 0);
        QCOMPARE(scan.treeWidgetSystemJunk->topLevelItemCount(), 0);
        QCOMPARE(dgroup->childCount(), 2); // no run reported the link made here
        
        // The emptied language group went, and with it the checked root.
        QCOMPARE(scan.treeWidget->topLevelItemCount(), 0);
        for (QTreeWidget *tree : {scan.treeWidgetDuplicate, scan.treeWidget11})
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                QCOMPARE((*it)->checkState(ColName), Qt::Unchecked);
    }

    // Yes to Stop while one large folder is emptied: the removal ends right
    // there, between two of its entries; what it did not reach stays, its
    // row stays checked and the notice says it went only in part. An item
    // the stop left untried is unchecked, as after every stop.
    void stopInsideOneFolderEndsBetweenItsEntries()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString caches = "/Users/tester/Library/Caches/";
        const QString big = t.host(caches + "com.big it's $(id)");
        int entries = 0;
        // Both loops raise the count, the outer one for each folder and the inner one for each
        // file: 20 folders and 20 times 50 files make 1020 entries. The big folder itself is not
        // counted.
        for (int d = 0; d < 20; ++d, ++entries)
            for (int i = 0; i < 50; ++i, ++entries)
                t.file(caches + QString("com.big it's $(id)/-d%1 `x`/n%2\nline").arg(d).arg(i), "x");
        const QString later = t.file(caches + "later", "y");
        QTreeWidgetItem *g = group(scan.treeWidgetCache, GroupUserCaches, RootCaches);
        fileRow(g, big, 1000);
        fileRow(g, later, 1);
        SetGroupTotals(g, 1001, 2);

        // Yes comes as the walk reaches its 300th entry.
        static int s_steps, s_stopAt;
        // The statics keep their value between calls of the test, so they are set here and not
        // where they are declared. The hook runs in the removal and is the same thread that reads
        // the flag next.
        s_steps = 0;
        s_stopAt = 300;
        vex::setRemovalStepHook([] {
            if (++s_steps == s_stopAt)
                bRiroZuzedovStop = true;
        });
        const auto noHook = qScopeGuard([] { vex::setRemovalStepHook(nullptr); });
        QString notes;
        bool fits = false;
        DialogSpy spy({"QSlimsWarning", "QSlimAborted"});
        spy.onShow("QSlimAborted", [&](QDialog *d) {
            const QLabel *label = static_cast<QSlimAborted *>(d)->NotesLabel;
            // The notes have to be read while the dialog is showing. The size check asks that the
            // label lies inside the dialog and is at least as high as its wrapped text needs at
            // its present width, so no line is cut off.
            notes = label->text();
            fits = d->rect().contains(label->geometry()) && label->height() >= label->heightForWidth(label->width());
        });
        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        QPopupDialog::queueAnswer("QSlimAborted", "StartButton");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);

        // Not one entry after the stop; each step before it took one at most.
        QCOMPARE(s_steps, s_stopAt);
        int left = 0;
        for (QDirIterator it(big, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             it.hasNext(); it.next())
            ++left;
        // At most 299 steps came before the one that raised the stop, so at least 1020 - 299 = 721
        // entries must be left. Fewer than 1020 shows that the removal had in fact begun.
        QVERIFY2(left >= entries - (s_stopAt - 1) && left < entries, qPrintable(QString::number(left)));
        QVERIFY(existsNoFollow(later));
        QTreeWidgetItem *row = rowOf(scan.treeWidgetCache, big);
        QVERIFY(row);
        QCOMPARE(row->checkState(ColName), Qt::Checked);
        // The two rows differ after the same stop: the folder that was begun stays checked, so the
        // next run can finish it, while the file that was never tried loses its check.
        QCOMPARE(rowOf(scan.treeWidgetCache, later)->checkState(ColName), Qt::Unchecked);
        QCOMPARE(notes, "1 items were removed only in part; they stay checked.\n"
                        "1 items were not removed: it was stopped before all of it was removed\n"
                        "\u2022 " + caches + "com.big it's $(id)");
        QVERIFY(fits);
        verifyTotals(scan);
    }

    // A run that leaves an item in part: stopped between its entries, an
    // entry inside that cannot go, or a large file inside it that went on
    // its own road. The item's row shows what the disk holds now, counted
    // here from the disk; the group, "Found", "Selected" and the next
    // warning follow it.
    void rowsOfItemsLeftInPartShowTheDisk_data()
    {
        QTest::addColumn<QString>("how"); // "stop", "entry cannot go", "large file went"
        QTest::newRow("stopped inside the folder") << "stop";
        QTest::newRow("an entry inside cannot go") << "entry cannot go";
        QTest::newRow("a large file inside went") << "large file went";
    }
    void rowsOfItemsLeftInPartShowTheDisk()
    {
        QFETCH(QString, how);
        // The last part of the test reads the warning, which does not appear when the user has
        // chosen not to be asked. init does not reset this setting, so it is set here.
        bNeverAsk = false;
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString caches = "/Users/tester/Library/Caches/";
        const QString big = t.host(caches + "com.big it's $(id)");
        for (int d = 0; d < 20; ++d)
            for (int i = 0; i < 60; ++i)
                t.file(caches + QString("com.big it's $(id)/-d%1 `x`/n%2\nline").arg(d).arg(i),
                       QByteArray(10 + d * 60 + i, 'x'));
        const QString other = t.file(caches + "other", QByteArray(700, 'o'));
        const QString large = noisyFile(t, caches + "com.big it's $(id)/-d3 `x`/movie.mov", 9000);
        // One immutable file deep inside is enough to keep its own folder and the big folder above
        // it. The rest can go, which leaves the item in part without any stop.
        if (how == "entry cannot go")
            QVERIFY(t.makeImmutable(t.host(caches + "com.big it's $(id)/-d7 `x`/n5\nline")));
        // Bytes of the regular files below, and files and links counted,
        // ".DS_Store" left out: as a row counts a folder.
        auto onDisk = [](const QString &path) {
            QPair<qint64, quint64> d{0, 0};
            for (QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                 QDirIterator::Subdirectories);
                 it.hasNext();) {
                const QString p = it.next();
                struct stat st;
                if (::lstat(QFile::encodeName(p).constData(), &st) != 0 || S_ISDIR(st.st_mode)
                    || it.fileName() == QLatin1String(".DS_Store"))
                    continue;
                d.first += S_ISREG(st.st_mode) ? st.st_size : 0;
                ++d.second;
            }
            return d;
        };
        const auto before = onDisk(big);
        QTreeWidgetItem *g = group(scan.treeWidgetCache, GroupUserCaches, RootCaches);
        // When the large file goes by its own road, the folder's row is left unchecked. It was not
        // part of the run, yet its figures still have to shrink by the file that went from inside
        // it.
        QTreeWidgetItem *bigRow = fileRow(g, big, before.first, how != "large file went");
        bigRow->setText(ColCountText, CountText(before.second));
        fileRow(g, other, 700, false);
        SetGroupTotals(g, before.first + 700, before.second + 1);
        SetCheck(g, how == "large file went" ? Qt::Unchecked : Qt::PartiallyChecked);
        if (how == "large file went") {
            QTreeWidgetItem *root = group(scan.treeWidget11, RowLarge, 0);
            root->setText(ColParentId, QString());
            fileRow(root, large, 9000)->setText(ColCategory, QString::number(CategoryLarge));
            SetGroupTotals(root, 9000, 1);
        }

        static int s_steps;
        s_steps = 0;
        if (how == "stop")
            vex::setRemovalStepHook([] {
                // The 400th of more than 1200 steps, so the stop falls inside the folder whichever
                // order the entries are taken in.
                if (++s_steps == 400)
                    bRiroZuzedovStop = true;
            });
        const auto noHook = qScopeGuard([] { vex::setRemovalStepHook(nullptr); });
        DialogSpy spy({"QSlimsWarning", "QLargeFile", "QSlimAborted"});
        spy.onShow("QLargeFile", removeEveryLargeFile);
        // Just one question comes before each run: the re-check when the large file is the one
        // checked item, otherwise the general warning for the folder.
        if (how == "large file went")
            QPopupDialog::queueAnswer("QLargeFile", "RemoveButton");
        else
            QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        QPopupDialog::queueAnswer(how == "stop" ? "QSlimAborted" : "QProgressInfo",
                                  how == "stop" ? "StartButton" : "ButtonOKRemove");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);

        QVERIFY(existsNoFollow(big));
        const auto now = onDisk(big);
        // Makes sure the case really left the folder in part. With nothing removed, or nothing
        // left, the comparisons below would hold without proving anything.
        QVERIFY2(now.second < before.second && now.second > 0, qPrintable(QString::number(now.second)));
        QTreeWidgetItem *row = rowOf(scan.treeWidgetCache, big);
        QVERIFY(row);
        QCOMPARE(row->text(ColSizeText), SizeText(now.first));
        QCOMPARE(row->text(ColCountText), CountText(now.second));
        QCOMPARE(RowNumber(row, ColSizeBytes), qulonglong(now.first));
        // The group adds the untouched 700 byte file to what is left of the folder, and one to its
        // count. "Found" shows the same sum, as a large file that went has no row any more.
        QCOMPARE(g->text(ColSizeText), SizeText(now.first + 700));
        QCOMPARE(g->text(ColCountText), CountText(now.second + 1));
        QCOMPARE(scan.LabelTotal2->text(), scan.GetSize(now.first + 700));
        const bool stillChecked = how != "large file went";
        QCOMPARE(row->checkState(ColName) == Qt::Checked, stillChecked);
        QCOMPARE(scan.LabelUnCheck2->text(), scan.GetSize(stillChecked ? now.first : 0));
        if (stillChecked) {
            // The next clean-up warns of what is there now.
            QString warning;
            // A second spy, with no answer queued for the warning: its text is taken as it shows.
            // It must name the size left on disk and not the size the scan had found.
            DialogSpy next({});
            next.onShow("QSlimsWarning", [&](QDialog *d) { warning = static_cast<QSlimsWarning *>(d)->InfoLabel->text(); });
            scan.OnSlimsFiles();
            QTRY_VERIFY_WITH_TIMEOUT(!warning.isEmpty() && !bRemoveProcessStarted, 60000);
            QVERIFY2(warning.contains("This operation will free up " + scan.GetSize(now.first) + " of drive space"),
                     qPrintable(warning));
        }
    }

    // A run that leaves many items for one reason says it once, with the
    // first twenty under it and how many more; the log names every one with why.
    void manyItemsLeftAreNamedInTheLog()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        QTreeWidgetItem *g = group(scan.treeWidgetCache, GroupUserCaches, RootCaches);
        QStringList items;
        for (int i = 0; i < 23; ++i) {
            // The number is padded to two digits, "locked 00" to "locked 22", so the names have
            // one length and sort in the order they were made.
            items << t.file(QString("/Users/tester/Library/Caches/locked %1 `x`").arg(i, 2, 10, QChar('0')));
            // Setting the flag can fail, depending on the file system. The test then has nothing
            // to show and is skipped; without the flag the files would simply be removed.
            if (!t.makeImmutable(items.last()))
                QSKIP("the file system here has no immutable files");
            fileRow(g, items.last(), 20);
        }
        SetGroupTotals(g, 23 * 20, 23);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(VEX_TR_DIR "/EN/LANG_EN.qm")));
        QCoreApplication::installTranslator(&english);
        vextest::LogCapture log;
        bRemoveProcessStarted = true;
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.m_RemoveFileThread->OnSlimmingProcessStart(items, {}, false, false, false, {}, {}, {});
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted, 60000);

        const QStringList lines = scan.ProgressInfoDialog->LabelRemovedFile->text().split('\n');
        // The last 22 lines are one heading with the reason, twenty names and the line for the
        // remaining three. The notice shows paths as on the Mac, so the length of the test's own
        // root folder is cut from the front.
        QCOMPARE(lines.mid(lines.size() - 22), [&] {
            QStringList named{"23 items were not removed: the operation is not permitted"};
            for (const QString &item : items.mid(0, 20))
                named << "\u2022 " + item.mid(t.root.path().size());
            return named << "\u2022 and 3 more";
        }());
        // All 23 must be in the log, including the three the notice only counts. The log gives the
        // full path on the host, so nothing is cut off here.
        for (const QString &item : items)
            QVERIFY2(log.messages().contains("removal of " + item + ": the operation is not permitted"),
                     qPrintable(item));
    }

    // Stop while an application's developer files go, inside the larger
    // one: its row keeps only the files still there, each with what the
    // disk holds of it, and "Found" and "Selected" follow.
    void anApplicationRowKeepsWhatIsLeftOfItsFiles()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString app = "/Applications/Tool `x`.app/Contents/";
        const QString build = t.host(app + "build $(id)");
        // Ten folders of 80 files with 20 to 99 bytes come to 47600 bytes. With the 5000 and 700
        // of the two single files the application's row starts at 53300.
        for (int d = 0; d < 10; ++d)
            for (int i = 0; i < 80; ++i)
                t.file(app + QString("build $(id)/-d%1/o%2\nx").arg(d).arg(i), QByteArray(20 + i, 'b'));
        const QString symbols = t.file(app + "Tool.dSYM", QByteArray(5000, 's'));
        const QString headers = t.file(app + "it's.h", QByteArray(700, 'h'));
        const QStringList files{build, symbols, headers};
        // Bytes of the regular files below (a file as itself), as a row counts them.
        auto bytesOf = [](const QString &path) {
            // A single file answers with its own size, since iterating over it yields nothing. For
            // a folder the start is 0 and the files below are added. A path that is gone gives 0
            // by either way.
            qint64 bytes = QFileInfo(path).isFile() ? QFileInfo(path).size() : 0;
            for (QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
                 it.hasNext();)
                bytes += QFileInfo(it.next()).size();
            return bytes;
        };
        FileRow r;
        r.name = "Tool";
        r.path = t.host("/Applications/Tool `x`.app");
        r.category = CategorySystemJunk;
        for (const QString &file : files) {
            hashJunkList.insert("Tool", file);
            // Each file is kept with its size as a part of the row. These parts let the row be cut
            // down later to what is left, although it has no single path on disk to measure.
            r.parts.append({file, bytesOf(file)});
            r.bytes += r.parts.last().second;
        }
        // The row counts its parts and not the files below them, so a folder with 800 files is
        // one.
        r.count = 3;
        QTreeWidgetItem *g = group(scan.treeWidgetSystemJunk, GroupSystemJunk, RootSystemJunk);
        QTreeWidgetItem *row = MakeFileRow(g, r);
        // The row is made with the bundle's path and then given the application's name instead.
        // That name is the key under which hashJunkList holds its files, and rowOf finds the row
        // by it below.
        row->setText(ColEntryPath, "Tool");
        SetGroupTotals(g, r.bytes, 3);

        static int s_steps;
        s_steps = 0;
        vex::setRemovalStepHook([] {
            // The build folder alone needs over 800 steps, and the two single files add little.
            // The 300th step therefore falls inside it whether they come before or after.
            if (++s_steps == 300)
                bRiroZuzedovStop = true;
        });
        const auto noHook = qScopeGuard([] { vex::setRemovalStepHook(nullptr); });
        DialogSpy spy({"QSlimsWarning", "QSlimAborted"});
        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        QPopupDialog::queueAnswer("QSlimAborted", "StartButton");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);

        qint64 bytes = 0;
        int left = 0;
        for (const QString &file : files) {
            if (!existsNoFollow(file))
                continue;
            bytes += bytesOf(file);
            ++left;
        }
        QVERIFY(existsNoFollow(build) && bytes < r.bytes);
        // The same row object must still be there, not a new one in its place. Its count falls to
        // the number of parts still on disk, and the build folder remains one part however much of
        // it went.
        QCOMPARE(rowOf(scan.treeWidgetSystemJunk, "Tool"), row);
        QCOMPARE(row->text(ColSizeText), SizeText(bytes));
        QCOMPARE(row->text(ColCountText), CountText(left));
        QCOMPARE(PartsOf(row).size(), left);
        QCOMPARE(g->text(ColSizeText), SizeText(bytes));
        QCOMPARE(scan.LabelTotal2->text(), scan.GetSize(bytes));
        QCOMPARE(scan.LabelUnCheck2->text(), scan.GetSize(bytes));
    }

    // A large file that cannot be removed, removed permanently: the notice
    // names it, as the window shows names, with why, in the interface
    // language, and so does the log.
    void aRemovalThatFailsNamesTheItemAndWhy_data()
    {
        // The expected tail holds "%1" where the name goes. The name is put in by the test because
        // it contains a line break, which the notice spells out.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tail"); // the notice's last lines, "%1" for the name
        QTest::newRow("English") << "EN"
                                 << "\n1 item could not be removed; it stays checked."
                                    "\n1 item was not removed: the operation is not permitted"
                                    "\n\u2022 /Users/tester/Movies/%1";
        QTest::newRow("German") << "DE"
                                << "\n1 Objekt konnte nicht entfernt werden; es bleibt markiert."
                                   "\n1 Objekt wurde nicht entfernt: der Vorgang ist nicht erlaubt"
                                   "\n\u2022 /Users/tester/Movies/%1";
    }
    // After a run the copies it could not remove are ticked again, and the
    // set's box says what the copies' boxes say: the kept copy, never ticked,
    // counts not. A copy the user left unticked keeps the set ticked in part.
    void aSetFollowsItsCopiesAfterARun_data()
    {
        // Three cases: the box of the set depends on what the user ticked and on what the run
        // left. In the second the other copy is gone, so the single refused copy is enough to tick
        // the set in full.
        QTest::addColumn<bool>("secondTicked"); // the user ticked the second copy too
        QTest::addColumn<bool>("secondLeft");   // the run left the second copy as well
        QTest::addColumn<int>("expected");
        QTest::newRow("every copy refused") << true << true << int(Qt::Checked);
        QTest::newRow("one refused, one gone") << true << false << int(Qt::Checked);
        QTest::newRow("one refused, one never ticked") << false << false << int(Qt::PartiallyChecked);
    }
    void aSetFollowsItsCopiesAfterARun()
    {
        QFETCH(bool, secondTicked);
        QFETCH(bool, secondLeft);
        QFETCH(int, expected);
        QTreeWidget tree;
        QTreeWidgetItem *root = group(&tree, RowDuplicate, 0);
        root->setText(ColParentId, QString());
        QTreeWidgetItem *set = new QTreeWidgetItem(root);
        set->setText(ColRowId, QString::number(FirstDuplicateSet + 1));
        set->setText(ColParentId, "33");
        QTreeWidgetItem *kept = fileRow(set, "/Users/tester/kept.mov", 10, false);
        // The keep flag marks the one row that is never ticked. Without it the unticked kept copy
        // would make each set look ticked in part.
        kept->setText(ColKeepFlag, "1");
        QTreeWidgetItem *first = fileRow(set, "/Users/tester/-copy \"$(id)\".mov", 10);
        QTreeWidgetItem *second = fileRow(set, "/Users/tester/copy\n2.mov", 10, secondTicked);
        SetCheck(set, secondTicked ? Qt::Checked : Qt::PartiallyChecked);
        SetCheck(root, set->checkState(ColName));

        QSet<QString> left{first->text(ColEntryPath)};
        if (secondLeft)
            left.insert(second->text(ColEntryPath));
        // The two calls are the two halves of a run's end. First the rows of items still present
        // are unticked, then the rows of removed items leave, and then what the run left is ticked
        // again with sets and root worked out afresh. Both get the same set of paths.
        cleanup::UncheckRowsStillPresent(&tree, left);
        // Deleting the item also takes it out of its parent, so the second call meets a set with
        // the kept copy and the refused copy alone.
        if (secondTicked && !secondLeft)
            delete second; // gone: its row left the tree
        cleanup::RecheckRowsStillPresent(&tree, left);

        QCOMPARE(first->checkState(ColName), Qt::Checked);
        QCOMPARE(kept->checkState(ColName), Qt::Unchecked);
        QCOMPARE(int(set->checkState(ColName)), expected);
        // The box and its mirror use different numbers for the same state: partial is 1 in Qt and
        // 2 in the mirror column, and checked is 2 in Qt and 1 in the mirror.
        QCOMPARE(set->text(ColCheckMirror), QString::number(expected == Qt::Checked ? 1 : 2));
        QCOMPARE(int(root->checkState(ColName)), expected);
    }

    void aRemovalThatFailsNamesTheItemAndWhy()
    {
        QFETCH(QString, language);
        QFETCH(QString, tail);
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString name = "-big it's $(id)\nfilm.mov";
        const QString locked = noisyFile(t, "/Users/tester/Movies/" + name, 9000);
        const QString other = noisyFile(t, "/Users/tester/Movies/other.mov", 8000);
        if (!t.makeImmutable(locked))
            QSKIP("the file system here has no immutable files");
        QTreeWidgetItem *root = group(scan.treeWidget11, RowLarge, 0);
        root->setText(ColParentId, QString());
        for (const QString &p : {locked, other})
            fileRow(root, p, 9000)->setText(ColCategory, QString::number(CategoryLarge));
        SetGroupTotals(root, 18000, 2);

        QTranslator translator;
        // arg replaces both places marked "%1", giving for example "DE/LANG_DE.qm". The translator
        // is installed before the run, as the notice is put together when the run ends.
        QVERIFY(translator.load(QStringLiteral(VEX_TR_DIR "/%1/LANG_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        vextest::LogCapture log;
        DialogSpy spy({"QLargeFile"});
        spy.onShow("QLargeFile", removeEveryLargeFile);
        QPopupDialog::queueAnswer("QLargeFile", "RemoveButton");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);

        QVERIFY(existsNoFollow(locked) && !existsNoFollow(other));
        const QString shown = "-big it's $(id)\\nfilm.mov"; // the line break spelled out
        const QString text = scan.ProgressInfoDialog->LabelRemovedFile->text();
        // Only the end of the notice is compared; the opening line with the total depends on the
        // blocks the other file held.
        QVERIFY2(text.endsWith(tail.arg(shown)), qPrintable(text));
        QCOMPARE(rowOf(scan.treeWidget11, locked)->checkState(ColName), Qt::Checked);
        // The log line has the folder as it is on the host and the name with its line break
        // spelled out, so one entry stays on one line. The reason after the colon is only required
        // to be there, since its words depend on the language.
        const QString logged = "removal of " + locked.left(locked.lastIndexOf('/') + 1) + shown + ": ";
        QVERIFY2(std::any_of(log.messages().cbegin(), log.messages().cend(),
                             [&](const QString &m) { return m.startsWith(logged) && m.size() > logged.size(); }),
                 qPrintable(log.messages().join('|')));
    }

    // Yes to Stop during the archive move of one large folder. Until its
    // removal begins the move ends at once and leaves the folder as it was,
    // with no archive, partial archive or link; once its removal has begun,
    // what was not reached stays and so does the archive that holds the rest.
    // Either way the row stays checked and the notice says why it was not moved.
    void stopDuringAnArchiveMove_data()
    {
        // The steps are named by the code that moves and removes. The hooks below compare these
        // names, so a step renamed there would never match and the run would not be stopped.
        QTest::addColumn<QString>("at");    // the step the stop comes at
        QTest::addColumn<int>("count");     // ... the how-manieth time
        QTest::newRow("while the archive is written") << "zip-read" << 5;
        QTest::newRow("once the archive is whole") << "zip-placed" << 1;
        QTest::newRow("while the folder is removed") << "removal" << 6;
    }
    void stopDuringAnArchiveMove()
    {
        QFETCH(QString, at);
        QFETCH(int, count);
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString docs = "/Users/tester/Documents/";
        const QString item = t.host(docs + "-big it's $(id)");
        // Twelve files in three subfolders. Together with the link below the snapshot holds 16
        // entries, and the item itself makes 17.
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i < 4; ++i)
                noisyFile(t, docs + QString("-big it's $(id)/sub `%1`/n%2\nline").arg(d).arg(i), 40000);
        // The link leads to a file outside the item. The snapshots compare its target as a text,
        // so a link replaced by a copy of what it leads to would show as a difference.
        t.link("/etc/passwd", item + "/a link");
        const QString later = noisyFile(t, docs + "later", 9000);
        const QString picked = t.host("/Users/tester/Chosen");
        QDir().mkpath(picked);
        const QMap<QString, QByteArray> before = snapshot(item);
        const int entries = before.size() + 1;

        QTreeWidgetItem *root = group(scan.treeWidget11, RowLarge, 0);
        root->setText(ColParentId, QString());
        for (const QString &p : {item, later}) {
            QTreeWidgetItem *r = fileRow(root, p, 500000);
            r->setText(ColParentId, QString::number(RowLarge));
            r->setText(ColCategory, QString::number(CategoryLarge));
        }
        SetGroupTotals(root, 1000000, 2);

        // The stop comes at the chosen step; every step after it is counted.
        static QByteArray s_at;
        // The hooks capture nothing and so work on statics, which are set anew for each data row.
        // s_seen counts the chosen step up to the stop; s_after counts steps of any name that
        // still come after it.
        static int s_seen, s_count, s_after;
        s_at = at.toUtf8();
        s_seen = s_after = 0;
        s_count = count;
        auto step = [](const char *name) {
            // The flag is looked at first, so the step that raises it is counted as seen and not
            // as one that came after.
            if (bRiroZuzedovStop)
                ++s_after;
            else if (s_at == name && ++s_seen == s_count)
                bRiroZuzedovStop = true;
        };
        // The removal hook passes no name, unlike the move hook. Keeping the function in a static
        // pointer lets the second lambda call it and supply "removal" itself.
        static void (*s_step)(const char *) = step;
        vex::setMoveStepHook(s_step);
        vex::setRemovalStepHook([] { s_step("removal"); });
        const auto noHooks = qScopeGuard([] {
            vex::setMoveStepHook(nullptr);
            vex::setRemovalStepHook(nullptr);
        });
        cleanup::setFolderPicker([&](QWidget *, const QString &, const QString &) { return picked; });
        vex::setUrlOpener([](const QUrl &) { return true; });
        QString notes;
        DialogSpy spy({"QLargeFile", "QSlimAborted"});
        // With every large row checked the re-check starts with none ticked:
        // both are ticked there, the stopped one first.
        spy.onShow("QLargeFile", [&](QDialog *d) {
            auto *dlg = static_cast<QLargeFile *>(d);
            dlg->radioButtonLarge1->setChecked(true);
            for (QTreeWidgetItemIterator it(dlg->treeWidget); *it; ++it)
                (*it)->setCheckState(0, Qt::Checked);
            // As in removeEveryLargeFile the button is enabled by hand after ticks set from code.
            dlg->RemoveButton->setEnabled(true);
        });
        spy.onShow("QSlimAborted",
                   [&](QDialog *d) { notes = static_cast<QSlimAborted *>(d)->NotesLabel->text(); });
        QPopupDialog::queueAnswer("QLargeFile", "RemoveButton");
        QPopupDialog::queueAnswer("QSlimAborted", "StartButton");
        scan.OnSlimsFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);
        cleanup::setFolderPicker({});
        vex::setUrlOpener({});
        QCOMPARE(spy.shown, QStringList({"QLargeFile", "QSlimAborted"}));

        // The worker ended at the stop: not one step of the move after it.
        QCOMPARE(s_seen, count);
        QCOMPARE(s_after, 0);
        const QString target = picked + "/QuarnelDir";
        // Hidden entries are listed too, so an unfinished archive under a dot name in the target
        // folder would be found. The folder may be missing altogether, which gives an empty list
        // as well.
        const QStringList made = QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                        | QDir::NoDotAndDotDot);
        QVERIFY(!existsNoFollow(item + ".zip"));
        // Looks beside the item for working files left behind. The same holds for the link that a
        // finished move puts in the item's place: it must be missing in all three cases, as no
        // move was finished.
        QCOMPARE(QDir(folderOf(item)).entryList({".vex*"}, QDir::AllEntries | QDir::Hidden | QDir::System),
                 QStringList());
        const QString name = "-big it's $(id)";
        if (at == "removal") {
            // Part of it went; the archive holds that part and stays.
            const QMap<QString, QByteArray> after = snapshot(item);
            // The stop came at the 6th step, so at most five entries had gone: 16 - 5 = 11, which
            // is 17 - 6. The second half of the condition asks that at least one did go.
            QVERIFY2(after.size() >= entries - count && after.size() < before.size(),
                     qPrintable(QString::number(after.size())));
            // What is left must be byte for byte what it was. Keys that went are not looked at;
            // they are held by the archive that stays.
            for (auto it = after.cbegin(); it != after.cend(); ++it)
                QCOMPARE(it.value(), before.value(it.key()));
            QCOMPARE(made, QStringList{name + ".zip"});
            QCOMPARE(notes, "1 items were removed only in part; they stay checked.\n"
                            "1 items were not moved: it was stopped before all of it was removed; part of the item "
                            "went, its archive stays\n\u2022 " + docs + name);
        } else {
            QCOMPARE(snapshot(item), before);
            // In the case where the archive was already whole, it has to be taken away again. The
            // item is still complete, so nothing is lost by that, and no second copy stays behind.
            QCOMPARE(made, QStringList());
            QCOMPARE(notes, "1 items could not be removed; they stay checked.\n"
                            "1 items were not moved: it was stopped before the move was finished\n\u2022 " + docs + name);
        }
        QCOMPARE(rowOf(scan.treeWidget11, item)->checkState(ColName), Qt::Checked);
        // The large file after it was never tried.
        QVERIFY(existsNoFollow(later));
        // The file that came after the stop was never begun and loses its tick, while the stopped
        // item keeps its own so that it can be tried again.
        QCOMPARE(rowOf(scan.treeWidget11, later)->checkState(ColName), Qt::Unchecked);
    }

    // Rows going after a stop or after a run, with a row the user made
    // current by a click: the view lays the tree out at most once, whether
    // the current row goes or stays, and what stays keeps its place, its
    // folding and the user's current row.
    void aPruneLaysTheTreeOutOnce_data()
    {
        QTest::addColumn<QString>("end");  // "stopped" (PruneRows) or "finished" (RefreshRemovedRows)
        QTest::addColumn<bool>("currentGoes");
        QTest::newRow("stopped, the current row goes") << "stopped" << true;
        QTest::newRow("stopped, the current row stays") << "stopped" << false;
        QTest::newRow("finished, the current row goes") << "finished" << true;
        QTest::newRow("finished, the current row stays") << "finished" << false;
    }
    void aPruneLaysTheTreeOutOnce()
    {
        QFETCH(QString, end);
        QFETCH(bool, currentGoes);
        struct CountingTree : QTreeWidget
        {
            int layouts = 0;
            // Counts the layouts of the whole tree, which the view does through this virtual
            // function, and then lets the base class do its work. With many rows a layout for each
            // removed row would make the prune very slow.
            void doItemsLayout() override
            {
                ++layouts;
                QTreeWidget::doItemsLayout();
            }
        } tree;
        // The columns must exist before rows are filled and before the header is asked where a
        // column lies; the click below aims at the size column.
        tree.setColumnCount(ColRemainingSize + 1);
        // Three groups of 40: the first loses its first half, the second
        // all of them, the third none.
        QList<QTreeWidgetItem *> groups;
        QStringList goes;
        for (int g = 0; g < 3; ++g) {
            QTreeWidgetItem *grp = group(&tree, GroupUserCaches + g, RootCaches);
            for (int i = 0; i < 40; ++i) {
                const QString path = QString("/Users/u/Library/Caches/g%1/f%2").arg(g).arg(i);
                // 20 rows of the first group and all 40 of the second are to go, which is 60 of
                // 120. The paths are on no disk: PruneRows is told by a function which rows are
                // gone, and RefreshRemovedRows goes by the boxes.
                const bool gone = (g == 0 && i < 20) || g == 1;
                // After a finished run the checked rows are those that went, so only they are
                // checked. After a stop the boxes say nothing about what went, so here all are
                // checked and the function passed to PruneRows decides.
                fileRow(grp, path, 10, gone || end == "stopped");
                if (gone)
                    goes << path;
            }
            SetGroupTotals(grp, 400, 40);
            SetCheck(grp, g == 1 ? Qt::Checked : Qt::PartiallyChecked);
            grp->setExpanded(true);
            groups << grp;
        }
        tree.resize(400, 300);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // Row 2 is in the half that goes and row 25 in the half that stays, both in the first
        // group, which itself remains in either case.
        QTreeWidgetItem *clicked = groups[0]->child(currentGoes ? 2 : 25);
        tree.scrollToItem(clicked);
        const QRect rowRect = tree.visualItemRect(clicked);
        // The click goes into the size column, level with the row. In the name column it could hit
        // the check box or the arrow that folds the group, and would change more than the current
        // row.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                          QPoint(tree.header()->sectionViewportPosition(ColSizeText) + 5, rowRect.center().y()));
        QCOMPARE(tree.currentItem(), clicked);
        // Kept as a text, because the item itself may have been deleted by the time it is
        // compared.
        const QString clickedPath = clicked->text(ColEntryPath);

        // Showing, expanding and scrolling have already caused layouts. The count starts here so
        // that it covers the removal of rows alone.
        tree.layouts = 0;
        if (end == "stopped")
            cleanup::PruneRows(&tree, [&](QTreeWidgetItem *r) { return goes.contains(r->text(ColEntryPath)); });
        else
            cleanup::RefreshRemovedRows(&tree, cleanup::RefreshKind::Plain, {});
        QVERIFY2(tree.layouts <= 1, qPrintable(QString::number(tree.layouts)));

        QStringList left;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (!(*it)->text(ColEntryPath).isEmpty())
                left << (*it)->text(ColEntryPath);
        QCOMPARE(left.size(), 60);
        for (const QString &p : goes)
            QVERIFY2(!left.contains(p), qPrintable(p));
        QCOMPARE(tree.topLevelItemCount(), 2); // the emptied group went
        QVERIFY(groups[0]->isExpanded() && groups[2]->isExpanded());
        // The first 20 rows went, so f20 has moved up to the top and the order of the others is
        // kept.
        QCOMPARE(groups[0]->child(0)->text(ColEntryPath), QString("/Users/u/Library/Caches/g0/f20"));
        // When the clicked row goes, the view may choose another current row or have none. What it
        // must not do is point to a row that is no longer listed.
        if (currentGoes)
            QVERIFY(!tree.currentItem() || left.contains(tree.currentItem()->text(ColEntryPath)));
        else
            QCOMPARE(tree.currentItem() ? tree.currentItem()->text(ColEntryPath) : QString(), clickedPath);
    }

    // The freed size is what the disk gained: each item by the blocks it
    // held, a file of several names once, when its last name goes.
    void freedIsWhatTheDiskGained_data()
    {
        QTest::addColumn<QStringList>("items"); // what the run removes, as made below
        QTest::newRow("a sparse file") << QStringList{"installer.pkg"};
        QTest::newRow("a folder holding a sparse file and two names of one file") << QStringList{"-pack `x`"};
        QTest::newRow("two names of one file, each an item") << QStringList{"a $(id)", "b\nc"};
        QTest::newRow("a file that keeps a name elsewhere") << QStringList{"a $(id)"};
        QTest::newRow("a folder and a file inside it, both chosen")
            << QStringList{"-pack `x`", "-pack `x`/installer.pkg"};
    }
    void freedIsWhatTheDiskGained()
    {
        QFETCH(QStringList, items);
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString caches = "/Users/tester/Library/Caches/";
        // 150 MB long, a few blocks written.
        auto sparse = [&](const QString &path) {
            // The file is 150 MB long but only its head and a few bytes at 70 MB are written, so
            // it holds few blocks. The fixture's record of it is dropped, because the contents no
            // longer match what it was created with.
            const QString host = t.file(path, "head");
            t.forget(host);
            QFile file(host);
            return file.open(QIODevice::ReadWrite) && file.resize(150 * 1024 * 1024)
                && file.seek(70 * 1024 * 1024) && file.write("middle") == 6;
        };
        QVERIFY(sparse(caches + "installer.pkg"));
        QVERIFY(sparse(caches + "-pack `x`/installer.pkg"));
        const QString a = t.file(caches + "a $(id)", QByteArray(9000, 'a'));
        const QString b = t.host(caches + "b\nc");
        // A second name for the same file, made with the system call. The blocks are shared by
        // both names and become free only when the last one goes.
        QVERIFY(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()) == 0);
        const QString inPack = t.file(caches + "-pack `x`/one", QByteArray(5000, 'o'));
        QVERIFY(::link(QFile::encodeName(inPack).constData(),
                       QFile::encodeName(t.host(caches + "-pack `x`/other name")).constData()) == 0);
        t.files.clear();

        QStringList paths;
        QTreeWidgetItem *g = group(scan.treeWidgetCache, GroupUserCaches, RootCaches);
        for (const QString &i : items) {
            paths << t.host(caches + i);
            // The row is given the file's length, as a scan would show it. For the sparse file
            // that is 150 MB, far from what the disk gains, so the two figures cannot be mistaken
            // for each other.
            fileRow(g, paths.last(), QFileInfo(paths.last()).size());
        }
        const qint64 expected = blocksFreedBy(paths);
        // Zero is right in one case alone: when "a $(id)" is the one item, its other name keeps
        // all the blocks in use. In each other case something is freed.
        QVERIFY(expected > 0 || items == QStringList{"a $(id)"});
        // Guards the measure itself: a figure as large as the sparse file's length would mean that
        // the length was counted, or that the file system filled the hole.
        QVERIFY(expected < 150 * 1024 * 1024);

        bRemoveProcessStarted = true;
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.m_RemoveFileThread->OnSlimmingProcessStart(paths, {}, false, false, false, {}, {}, {});
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted, 60000);
        for (const QString &p : paths)
            QVERIFY(!existsNoFollow(p));
        const QString text = scan.ProgressInfoDialog->LabelRemovedFile->text();
        // Items are counted as chosen, so a folder and a file inside it are two although the
        // file's blocks are counted once. The figure in blocks is added to the failure text, as
        // the notice shows it rounded.
        QVERIFY2(text.startsWith(QString("Total %1 items removed creating %2 free space.")
                                     .arg(paths.size())
                                     .arg(scan.GetSize(expected))),
                 qPrintable(text + " / " + QString::number(expected)));
    }

    void duplicateCountsFollowRemovedCopies()
    {
        QTreeWidget tree;
        QTreeWidgetItem *root = group(&tree, RowDuplicate, 0);
        root->setText(ColParentId, QString());
        QTreeWidgetItem *g1 = new QTreeWidgetItem(root);
        g1->setText(ColRowId, QString::number(FirstDuplicateSet + 1));
        g1->setText(ColParentId, "33");
        QTreeWidgetItem *g2 = new QTreeWidgetItem(root);
        g2->setText(ColRowId, QString::number(FirstDuplicateSet + 2));
        g2->setText(ColParentId, "33");
        // Two sets of three rows with 100 bytes each, the first of each unchecked. The copies have
        // no count text of their own; each one counts as a single file in its set and at the root.
        for (QTreeWidgetItem *g : {g1, g2}) {
            for (int i = 0; i < 3; ++i) {
                QTreeWidgetItem *f = fileRow(g, QString("/f%1").arg(i), 100);
                f->setText(ColLayoutCode, "1");
                f->setText(ColCountText, QString());
                if (i == 0)
                    SetCheck(f, Qt::Unchecked);
            }
            g->setText(ColCountText, "3   ");
            g->setText(ColRemainingSize, "300");
        }
        // The first set is partly checked and loses just its two checked rows. The second is
        // checked as a whole and goes entirely, its unchecked first row included.
        SetCheck(g1, Qt::PartiallyChecked);
        SetCheck(g2, Qt::Checked);
        SetCheck(root, Qt::PartiallyChecked);
        root->setText(ColCountText, "6   ");
        root->setText(ColRemainingSize, "600");
        qint64 lowered = 0;
        // The callback gets the bytes taken off. Here that is 100 and 100 for the two copies and
        // then 300 for the whole set, which makes the 500 checked at the end.
        cleanup::RefreshRemovedRows(&tree, cleanup::RefreshKind::Duplicates, [&](qint64 b) { lowered += b; });
        QCOMPARE(root->childCount(), 1);
        QCOMPARE(g1->childCount(), 1);
        QCOMPARE(g1->text(ColCountText), QStringLiteral("1   "));
        QCOMPARE(g1->text(ColRemainingSize), QStringLiteral("100"));
        QCOMPARE(root->text(ColCountText), QStringLiteral("1   "));
        QCOMPARE(root->text(ColRemainingSize), QStringLiteral("100")); // 600 - 100 - 100, then the whole group
        QCOMPARE(lowered, 500);
    }

    void languageFoldersAreRemovedOnlyWhenStillLanguageFolders()
    {
        // The list for French holds four paths: a true language folder, a link to a folder
        // outside, a language folder outside the searched roots, and a folder that is no language
        // folder. The first two go and the last two stay.
        Tree t;
        const QString res = "/Applications/Some App.app/Contents/Resources/";
        const QString fr = t.file(res + "fr.lproj/Localizable.strings");
        const QString de = t.file(res + "de.lproj/x.strings");
        const QString it = t.file(res + "it.lproj/x.strings");
        const QString es = t.file(res + "es.lproj/x.strings");
        const QString ja = t.file(res + "notalang/x.strings");
        const QString frFolder = QFileInfo(fr).absolutePath();
        const QString linked = t.host(res + "French.lproj"); // a link to an outside folder
        t.link(t.outside.path() + "/keep", linked);
        const QString outsideRoot = t.file("/Library/Other/fr.lproj/y.strings");

        QTreeWidget tree;
        QTreeWidgetItem *root = languagesRoot(&tree);
        auto lang = [root](const QString &name, int id, Qt::CheckState s) { return languageRow(root, name, id, s); };
        const auto entry = languageEntry;
        QTreeWidgetItem *french = lang("French", 41, Qt::Checked);
        entry(french, frFolder, Qt::Checked);
        QTreeWidgetItem *german = lang("German", 42, Qt::PartiallyChecked);
        // The German row is only partly checked, so it does not stand for its language as a whole.
        // The checked entry below it is removed on its own, by the path it carries.
        entry(german, QFileInfo(de).absolutePath(), Qt::Checked);     // checked under a partial group
        entry(german, QFileInfo(it).absolutePath(), Qt::Unchecked);
        QTreeWidgetItem *spanish = lang("Spanish", 43, Qt::Unchecked);
        entry(spanish, QFileInfo(es).absolutePath(), Qt::Unchecked);

        const QMap<QString, QStringList> byLanguage{
            {"French", {frFolder, linked, QFileInfo(outsideRoot).absolutePath(), QFileInfo(ja).absolutePath()}}};
        cleanup::LanguageFolders folders;
        folders.ofLanguage = [&](const QString &l) { return byLanguage.value(l); };
        // Says which language a folder's name stands for, and gives an empty text for names that
        // belong to none. A folder goes only when this still agrees with the language it was
        // listed under.
        folders.lprojName = [](const QString &p) {
            const QString n = p.mid(p.lastIndexOf('/') + 1);
            return (n == "fr.lproj" || n == "French.lproj") ? QString("French")
                : (n == "de.lproj" ? QString("German") : QString());
        };
        folders.searchRoots = QStringList{t.host("/Applications")};
        QStringList statuses;
        int steps = 0;
        folders.status = [&](const QString &s) { statuses << s; };
        folders.step = [&] { ++steps; };

        const QSet<QString> still = cleanup::RemoveCheckedLanguageFolders(&tree, folders);
        // Both paths are reported as still present, each for its own reason: one has a good name
        // but lies outside the searched roots, the other lies inside but has no language name.
        QCOMPARE(still, (QSet<QString>{QFileInfo(outsideRoot).absolutePath(), QFileInfo(ja).absolutePath()}));
        // The link went as a link; the folder it pointed to is untouched.
        t.verify({fr, de});
        QVERIFY(!existsNoFollow(linked));
        // Three things went, the two folders and the link, yet there are two steps: one for French
        // as a whole and one for the checked German entry. Progress follows the checked rows and
        // not the folders.
        QCOMPARE(steps, 2);
        QCOMPARE(statuses.first(), QStringLiteral("Removing 'fr.lproj' files from 'Some App.app'"));

        // A stop already asked for removes nothing.
        const QString it2 = t.file(res + "fr.lproj/again.strings");
        // The folder is put back first, so that there is something to remove. With the flag
        // already up the function returns an empty set, which here means that nothing was tried.
        bRiroZuzedovStop = true;
        QVERIFY(cleanup::RemoveCheckedLanguageFolders(&tree, folders).isEmpty());
        t.verify({fr, de});
        QVERIFY(QFile::exists(it2));
    }

    // A language folder holds the file a made link leads to: the folder
    // goes, the file goes back to the link's place, and the notice says so.
    void languageFolderGivesBackWhatAMadeLinkLeadsTo()
    {
        Tree t;
        const QByteArray movie(30000, 'v');
        const QString kept = t.file("/Applications/Some App.app/Contents/Resources/fr.lproj/intro\n.mov", movie);
        const QString copy = t.file("/Users/tester/Movies/-rf intro.mov", movie);
        // The copy is replaced by a link to the file in the language folder, and the link is
        // recorded with the device and inode of that file. The record is what later tells the
        // removal that a link elsewhere depends on it.
        const vex::LinkReport linked = vex::replaceDuplicateByLink(copy, kept);
        QVERIFY(linked.replaced);
        QVERIFY(vex::recordMadeLinks({{copy, kept, linked.keptDev, linked.keptIno}}));
        const QString frFolder = QFileInfo(kept).absolutePath();

        QTreeWidget tree;
        QTreeWidgetItem *french = languageRow(languagesRoot(&tree), "French", 41, Qt::Checked);
        languageEntry(french, frFolder, Qt::Checked);
        cleanup::LanguageFolders folders;
        folders.ofLanguage = [&](const QString &) { return QStringList{frFolder}; };
        folders.lprojName = [](const QString &p) { return p.endsWith("/fr.lproj") ? QString("French") : QString(); };
        folders.searchRoots = QStringList{t.host("/Applications")};
        qint64 freed = 0;
        folders.freed = [&](qint64 bytes) { freed += bytes; };
        // Only the folder's own blocks are expected to be freed. The 30000 bytes of the film move
        // to the link's place and stay in use, so they must not appear in the total.
        const qint64 folderBlocks = blocksOf(frFolder);

        QStringList partly;
        QVector<vex::GivenBack> givenBack;
        QVERIFY(cleanup::RemoveCheckedLanguageFolders(&tree, folders, &partly, &givenBack).isEmpty());
        QVERIFY(!existsNoFollow(frFolder));
        // The copy is an ordinary file again, with the contents it had before the link was made.
        // If the folder had simply been removed, a link leading nowhere would be left here.
        QVERIFY(!isLink(copy));
        QFile back(copy);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), movie);
        QCOMPARE(freed, folderBlocks);
        QVERIFY(partly.isEmpty());
        const QStringList notes = vex::heldNotice(givenBack);
        // A heading and one name. The name is the file's, with its line break spelled out.
        QCOMPARE(notes.size(), 2);
        QVERIFY2(notes.last().contains("intro\\n.mov"), qPrintable(notes.last()));
    }

    // By language: an entry row stands for every folder of its language in
    // its application; they go all, or none when one of them may not, and
    // only what went is reported.
    void languageEntryRemovesAllItsFoldersOrNone()
    {
        Tree t;
        scantest::ScanFixture f;
        bNeverAsk = false;
        const QString apps = "/Applications/";
        const QString aFr = t.file(apps + "A.app/Contents/Resources/fr.lproj/a.strings", QByteArray(100, 'a'));
        const QString aFrench =
            t.file(apps + "A.app/Contents/Frameworks/K.framework/Resources/French.lproj/b.strings", QByteArray(50, 'b'));
        const QString bFr = t.file(apps + "B.app/Contents/Resources/fr.lproj/c.strings", QByteArray(30, 'c'));
        // A plain file under the name of a language folder. It may not be removed as one, so the
        // entry for B.app has to keep its true folder as well.
        const QString bFrench = t.file(apps + "B.app/Contents/Resources/French.lproj", QByteArray(20, 'd')); // a file
        const QString loose = t.file("/Library/Shared/fr.lproj/e.strings", QByteArray(13, 'e'));
        const QString de = t.file(apps + "A.app/Contents/Resources/de.lproj/f.strings", QByteArray(7, 'f'));
        auto folderOf = [](const QString &p) { return QFileInfo(p).absolutePath(); };
        // Fills the global lists in the way the language scan does: the folder under its language,
        // and under its application if it has one. A folder with no application is shown by its
        // own name.
        auto file = [](const QString &language, const QString &application, const QString &path) {
            lprojHashList.insert(language, path);
            lprojLangList.insert(language, language);
            if (!application.isEmpty()) {
                softwareHashList.insert(application, application);
                languageHashList.insert(application, path);
            }
        };
        // The lists are global and keep what an earlier test put in. They are emptied before being
        // filled and again at the end.
        languages::ClearLanguagesFiles();
        file("French", "A.app", folderOf(aFrench));
        file("French", "A.app", folderOf(aFr));
        file("French", "B.app", bFrench);
        file("French", "B.app", folderOf(bFr));
        file("French", QString(), folderOf(loose));
        file("German", "A.app", folderOf(de));
        listLangList = QStringList{"French", "German"};
        listSoftwareName = QStringList{"A.app", "B.app"};

        f.onlyCategories({"LanguagesClean"}, {{"PlaySound", false}, {"LangStyle", "GroupByLang"}});
        QScan *scan = f.startScan(true);
        scantest::FakeScanWorker *w = f.workers[ScanCategory::Languages];
        emit w->signals_.OnProcessStart();
        emit w->signals_.ShowLanguagesFiles(0, 2);
        w->running = false;
        emit w->signals_.OnProcessFinish();
        QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy(), 30000);

        QTreeWidget *tree = scan->treeWidget;
        // Looks through the tree anew each time and gives the first row with that name. After the
        // run old pointers may be to deleted rows, so the French row is looked up again.
        auto rowNamed = [tree](const QString &name) -> QTreeWidgetItem * {
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->text(ColName) == name)
                    return *it;
            return nullptr;
        };
        // The window acts on itemClicked, which setting a box from code does not cause. The signal
        // is sent by hand after the new state is set, in the order a user's click would give.
        auto click = [tree](QTreeWidgetItem *r) {
            r->setCheckState(ColName, Qt::Unchecked);
            emit tree->itemClicked(r, ColName);
        };
        QTreeWidgetItem *a = rowNamed("A.app");
        // One row for two folders of the same language in A.app: a count of 2 and 100 + 50 bytes.
        QVERIFY(a && a->text(ColCountText).startsWith("2") && a->text(ColSizeBytes) == "150");
        QVERIFY(rowNamed("German") && rowNamed("fr.lproj"));
        click(rowNamed("German"));
        click(rowNamed("fr.lproj")); // the loose folder's own entry
        // Of its three entries two are still checked, A.app and B.app, and the loose folder is
        // not.
        QCOMPARE(rowNamed("French")->checkState(ColName), Qt::PartiallyChecked);

        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        const qint64 blocks = blocksFreedBy({folderOf(aFr), folderOf(aFrench)});
        scan->RemoveFileButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);

        t.verify({aFr, aFrench});
        QVERIFY(!existsNoFollow(folderOf(aFr)) && !existsNoFollow(folderOf(aFrench)));
        QTreeWidgetItem *french = rowNamed("French");
        QVERIFY(french);
        QStringList entries;
        for (int i = 0; i < french->childCount(); ++i)
            entries << french->child(i)->text(ColName) + ":" + QString::number(french->child(i)->checkState(ColName));
        entries.sort();
        // The entry for A.app is gone. B.app is still checked, since its folders were held back
        // together, and the loose folder is still unchecked.
        QCOMPARE(entries, QStringList({"B.app:2", "fr.lproj:0"}));
        const QString text = scan->ProgressInfoDialog->LabelRemovedFile->text();
        // Two folders went, but they are one entry, so the message says one item. The size is that
        // of both.
        QVERIFY2(text.startsWith("Total 1 items removed creating " + scan->GetSize(blocks) + " free space."),
                 qPrintable(text));
        // One entry row stayed, whatever number of folders it stands for.
        QVERIFY2(text.endsWith("\n1 items could not be removed; they stay checked."), qPrintable(text));
        languages::ClearLanguagesFiles();
    }

    // Bundle names that draw alike show apart in both layouts, and the row
    // of one removes that bundle's language folders and no look-alike's.
    void hostileApplicationNamesShowApart_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("by language") << "GroupByLang";
        QTest::newRow("by application") << "GroupByProduct";
    }
    void hostileApplicationNamesShowApart()
    {
        QFETCH(QString, style);
        Tree t;
        scantest::ScanFixture f;
        bNeverAsk = false;
        // Each name as found, and as the tree must show it.
        const QList<QPair<QString, QString>> bundles{
            {QStringLiteral("Down\uFE0Floads.app"), "Down\\ufe0floads.app"},
            {"Downloads.app", "Downloads.app"},
            {QStringLiteral("Down\u200Bloads.app"), "Down\\u200bloads.app"},
            {"Downloads.app ", "Downloads.app\\u0020"},
            {"-\"Down\" `$(x)`\nloads.app", "-\"Down\" `$(x)`\\nloads.app"},
        };
        const QString target = bundles.first().first;
        languages::ClearLanguagesFiles();
        QStringList targetFiles;
        for (const auto &b : bundles) {
            const QString app = "/Applications/" + b.first;
            const QString fr = t.file(app + "/Contents/Resources/fr.lproj/a.strings");
            const QString french = t.file(app + "/Contents/Frameworks/K.framework/Resources/French.lproj/b.strings");
            for (const QString &p : {french, fr}) {
                // The lists are keyed by the name as found on disk, not as shown. That keeps the
                // look-alikes apart in the data, whatever the tree displays.
                lprojHashList.insert("French", folderOf(p));
                languageHashList.insert(b.first, folderOf(p));
                if (b.first == target)
                    targetFiles << p;
            }
            softwareHashList.insert(b.first, b.first);
            listSoftwareName << b.first;
        }
        lprojLangList.insert("French", "French");
        listLangList = QStringList{"French"};

        f.onlyCategories({"LanguagesClean"}, {{"PlaySound", false}, {"LangStyle", style}});
        QScan *scan = f.startScan(true);
        scantest::FakeScanWorker *w = f.workers[ScanCategory::Languages];
        emit w->signals_.OnProcessStart();
        emit w->signals_.ShowLanguagesFiles(0, uint(bundles.size()));
        w->running = false;
        emit w->signals_.OnProcessFinish();
        QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy(), 30000);

        QTreeWidget *tree = scan->treeWidget;
        QTreeWidgetItem *root = tree->topLevelItem(0);
        QVERIFY(root);
        // The application rows: entries under "French", or groups.
        QList<QTreeWidgetItem *> appRows;
        // The two layouts nest differently. By language the applications are entries under
        // "French"; by application they are the groups, and the French row to be checked is the
        // first one below.
        if (style == "GroupByLang") {
            QCOMPARE(root->childCount(), 1);
            for (int i = 0; i < root->child(0)->childCount(); ++i)
                appRows << root->child(0)->child(i);
        } else {
            for (int i = 0; i < root->childCount(); ++i)
                appRows << root->child(i);
        }
        QStringList shown, expected;
        QTreeWidgetItem *targetRow = nullptr;
        for (QTreeWidgetItem *r : qAsConst(appRows)) {
            shown << r->text(ColName);
            // RowName gives the name as it was found, while the text of the column has the special
            // characters spelled out. Comparing the text with the target would never match.
            if (RowName(r) == target)
                targetRow = style == "GroupByLang" ? r : r->child(0);
        }
        for (const auto &b : bundles)
            expected << b.second;
        shown.sort();
        expected.sort();
        QCOMPARE(shown, expected);
        QVERIFY(targetRow);
        if (style == "GroupByLang")
            QVERIFY2(targetRow->toolTip(ColName).contains("/Down\\ufe0floads.app/Contents"),
                     qPrintable(targetRow->toolTip(ColName)));

        // Unticking the root clears the whole tree, so the row ticked next is the only one chosen.
        // A slip from one look-alike to another would then remove files that nobody had chosen.
        root->setCheckState(ColName, Qt::Unchecked);
        emit tree->itemClicked(root, ColName);
        targetRow->setCheckState(ColName, Qt::Checked);
        emit tree->itemClicked(targetRow, ColName);
        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan->RemoveFileButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);

        t.verify(targetFiles);
        for (const QString &p : qAsConst(targetFiles))
            QVERIFY(!existsNoFollow(folderOf(p)));
        const QString text = scan->ProgressInfoDialog->LabelRemovedFile->text();
        QVERIFY2(text.startsWith("Total 1 items removed"), qPrintable(text));
        languages::ClearLanguagesFiles();
    }

    // An entry row stands for every folder of its language in its
    // application: everything they hold is looked at before any goes; when
    // one still fails midway, the report says what went and what stayed.
    void languageEntryIsLookedThroughFirst_data()
    {
        // A chattr flag to set, on "file" or "folder"; or what is mounted
        // over it: "bind" from the same file system (only the mount id
        // tells), "tmpfs" a file of another one.
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("on");
        // Without it the obstacle is there before the run and must be found in the look-through,
        // so that nothing goes. With it the obstacle comes after the first folder has been
        // removed, and the report has to name both.
        QTest::addColumn<bool>("midway");     // set as the second folder's turn comes
        QTest::newRow("immutable file") << "+i" << "file" << false;
        QTest::newRow("append-only folder") << "+a" << "folder" << false;
        QTest::newRow("immutable folder") << "+i" << "folder" << false;
        QTest::newRow("fails midway") << "+i" << "file" << true;
        QTest::newRow("folder mounted inside") << "bind" << "folder" << false;
        QTest::newRow("file mounted inside") << "bind" << "file" << false;
        QTest::newRow("tmpfs file mounted inside") << "tmpfs" << "file" << false;
    }
    void languageEntryIsLookedThroughFirst()
    {
        QFETCH(QString, flag);
        QFETCH(QString, on);
        QFETCH(bool, midway);
        Tree t;
        const QString res = "/Applications/A \"$(x)\".app/Contents/Resources/";
        const QString de = t.file(res + "de.lproj/Localizable.strings");
        const QString inner = t.file(res + "German.lproj/-sub `x`/it's\nhere.strings");
        const QString deFolder = folderOf(de);
        const QString german = t.host(res + "German.lproj");
        const QString flagged = on == "file" ? inner : folderOf(inner);
        const bool mounted = flag == "bind" || flag == "tmpfs";
        if (mounted) {
            // Mounting needs a private mount namespace, so that nothing is mounted for other
            // processes. If one cannot be had, the reason comes back as a text and the case is
            // skipped.
            const QString why = vextest::privateMountNamespace();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
        }
        std::unique_ptr<vextest::TestMount> mount;
        // Takes the append-only flag off again when the test ends, also after a failed check. The
        // folder could not be emptied otherwise when the temporary tree is cleared away.
        const auto clearFlag = qScopeGuard([&] {
            if (!mounted)
                QProcess::execute("chattr", {"-a", flagged});
        });
        // Empty when set; otherwise why not, for the test to fail on.
        QString notSet = "not set";
        // Puts the obstacle in place and leaves notSet empty if that worked. The text starts out
        // as "not set", so a midway case in which this was never called fails at the check after
        // the run.
        auto setFlag = [&] {
            if (mounted) {
                using M = vextest::TestMount;
                mount.reset(new M(flag == "tmpfs" ? M::TmpfsFile : on == "file" ? M::File : M::Folder, flagged,
                                  t.outside.path()));
                notSet = mount->failure;
                return;
            }
            if (QProcess::execute("chattr", {flag, flagged}) != 0) {
                notSet = "chattr " + flag + " failed";
                return;
            }
            // The fixture keeps a list of what was flagged. The path is added only after chattr
            // has succeeded.
            t.immutable << flagged;
            notSet.clear();
        };
        if (!midway) {
            setFlag();
            QVERIFY2(notSet.isEmpty(), qPrintable(notSet));
        }

        QTreeWidget tree;
        QTreeWidgetItem *g = languageRow(languagesRoot(&tree), "German", 41, Qt::Checked);
        languageEntry(g, deFolder, Qt::Checked);

        cleanup::LanguageFolders folders;
        // The order matters for the midway case: de.lproj comes first and is gone by the time the
        // status names German.lproj, which is the sign to set the flag.
        folders.ofLanguage = [&](const QString &) { return QStringList{deFolder, german}; };
        // Both folders are given the same entry name, which makes them one entry that goes as a
        // whole or not at all.
        folders.entryOf = [](const QString &) { return QString("A.app"); };
        folders.lprojName = [](const QString &) { return QString("German"); };
        folders.searchRoots = QStringList{t.host("/Applications")};
        folders.status = [&](const QString &status) {
            if (midway && status.startsWith("Removing 'German.lproj'"))
                setFlag();
        };
        QStringList partly;
        const QSet<QString> still = cleanup::RemoveCheckedLanguageFolders(&tree, folders, &partly);
        QVERIFY2(notSet.isEmpty(), qPrintable(notSet));
        QVERIFY(existsNoFollow(german));
        // A folder mounted over the inner one hides the file below it, so the file cannot be
        // looked for in that case. The canary read below is the check there.
        QVERIFY((mounted && on == "folder") || existsNoFollow(inner));
        if (mounted) {
            // The mounted file, or a file in the mounted folder, must still have its contents. Had
            // the removal gone through the mount, it would have deleted something that is not part
            // of the application.
            QFile what(on == "file" ? flagged : flagged + "/canary");
            QVERIFY(what.open(QIODevice::ReadOnly));
            QCOMPARE(what.readAll(), QByteArray("canary"));
        }
        QCOMPARE(existsNoFollow(de), !midway);
        // Both folders are reported as still present even when de.lproj went midway. The report
        // follows the entry, whose row has to stay; what did go is told in the partly list.
        QVERIFY(still.contains(german) && still.contains(deFolder));
        QCOMPARE(partly, midway ? QStringList{"A \"$(x)\".app: de.lproj removed; German.lproj still there."}
                                : QStringList());
    }

    void windowRemovesCheckedLanguagesOfAnApplication()
    {
        // By application: a checked language row under a partly checked
        // application row removes that language's folders of that application.
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        // The status line spells the bundle's name out as the tree does.
        const QString app = QStringLiteral("Tool \"x\"\uFE0F.app");
        const QString res = "/Applications/" + app + "/Contents/Resources/";
        const QString fr = t.file(res + "fr.lproj/a.strings");
        const QString french = t.file(res + "French.lproj/b.strings");
        const QString de = t.file(res + "de.lproj/c.strings");
        // All three folders are listed under the application's name as found. The language is not
        // given here, so the removal has to tell French from German by the folders themselves.
        for (const QString &p : {fr, french, de})
            languageHashList.insert(app, QFileInfo(p).absolutePath());
        QTreeWidgetItem *root = group(scan.treeWidget, RowLanguages, 0);
        root->setText(ColParentId, QString());
        QTreeWidgetItem *appRow = new QTreeWidgetItem(root);
        SetRowName(appRow, app);
        appRow->setText(ColRowId, "41");
        appRow->setText(ColParentId, "40");
        appRow->setText(ColLayoutCode, "2");
        SetCheck(appRow, Qt::PartiallyChecked);
        for (const char *language : {"French", "German"}) {
            QTreeWidgetItem *row = new QTreeWidgetItem(appRow);
            SetRowName(row, language);
            // In this layout the row's name is the language and the application is in the path
            // column, the reverse of the by-language tree. Layout code 2 tells the two apart.
            row->setText(ColEntryPath, app);
            row->setText(ColParentId, "41");
            row->setText(ColLayoutCode, "2");
            SetCheck(row, QByteArray(language) == "French" ? Qt::Checked : Qt::Unchecked);
        }
        // The window is put into a run of five steps by hand and its language step is called
        // directly, without a worker or dialogs.
        scan.ProgressInfoDialog->prepareRun(5);
        scan.OnRemoveLanguageFiles();
        t.verify({fr, french});
        // The language step is one part of a run and does not end it, so the flag is still up and
        // the tree stays locked.
        QVERIFY(bRemoveProcessStarted && !scan.treeWidget->isEnabled());
        // One step for the one checked language, though two folders of it went.
        QCOMPARE(scan.ProgressInfoDialog->ProgressBarRemove->value(), 1);
        QVERIFY(scan.ProgressInfoDialog->LabelRemovedFile->text().endsWith("' files from 'Tool \"x\"\\ufe0f.app'"));
        QVERIFY(scan.m_run.languageFoldersStillPresent.isEmpty());
        languages::ClearContainers();
    }
};

QTEST_MAIN(TestRemovalEnd)
#include "test_removal_end.moc"
