// Check marks of the result trees: push-down, roll-ups, the keep-one-copy
// rule of duplicate groups, the three click modes, the selected-size tallies
// and the reveal of a row's folder.
#include "platform/LinkRecords.h"
#include "platform/fileops/FileOps.h"
#include "platform/Paths.h"
#include "platform/UrlOpener.h"
#include "scan/JunkItemRecord.h"
#include "scan/cleanup/CleanupJob.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "scan/cleanup/RemovalRun.h"
#include "scan/selection/OverlapTracker.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"
#include "scan/trees/TreeFrame.h"
#include "tests/scan/ScanTestSupport.h"
#include "common/HomeGlobals.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace scantest;
using namespace ResultRow;

namespace {

/// One result row with the columns the selection reads.
struct Row
{
    QString rowId;
    QString parentId;
    Qt::CheckState state = Qt::Checked;
    QString keep;
    qint64 bytes = 0;
    QString layout;
    int category = 0;
    QString path;
};

QTreeWidgetItem *add(QTreeWidget *tree, QTreeWidgetItem *parent, const Row &r)
{
    QTreeWidgetItem *item = nullptr;
    if (r.rowId.isEmpty()) {
        // A file row is a result row, as the builders make it: the window's
        // figures follow it. A top-level one is made under a stand-in first.
        QTreeWidgetItem holder;
        item = MakeFileRow(parent ? parent : &holder, FileRow());
        if (!parent)
            tree->addTopLevelItem(holder.takeChild(0));
    } else {
        item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    }
    item->setText(ColName, r.path.isEmpty() ? QStringLiteral("row") : r.path);
    item->setText(ColRowId, r.rowId);
    item->setText(ColParentId, r.parentId);
    item->setText(ColKeepFlag, r.keep);
    item->setText(ColLayoutCode, r.layout);
    item->setText(ColEntryPath, r.path);
    if (r.category)
        item->setText(ColCategory, QString::number(r.category));
    if (r.bytes)
        item->setText(ColSizeBytes, QString::number(r.bytes));
    SetCheck(item, r.state);
    return item;
}

int stateOf(const QTreeWidgetItem *item) { return item->checkState(ColName); }

QString mirrorFor(int state) { return state == 2 ? "1" : state == 1 ? "2" : "0"; }

/// The view's own part of a click on the box: checked turns unchecked,
/// anything else turns checked.
void toggle(QTreeWidgetItem *item)
{
    item->setCheckState(ColName, item->checkState(ColName) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void clickBox(QTreeWidget *tree, QTreeWidgetItem *item)
{
    toggle(item);
    emit tree->itemClicked(item, 0);
}

/// The duplicates tree as its builder lays it out: root (row id 33 once the
/// category ends), one group per set, the first file of each set kept. With
/// `disk`, every copy is a file there.
QTreeWidgetItem *duplicateTree(QTreeWidget *tree, const QList<int> &setSizes, bool rootId = true,
                               vextest::ScopedRoot *disk = nullptr)
{
    Row root;
    root.rowId = rootId ? "33" : "";
    QTreeWidgetItem *rootRow = add(tree, nullptr, root);
    quint64 groupId = selection::kFirstDuplicateGroup;
    for (int n : setSizes) {
        Row g;
        g.rowId = QString::number(groupId);
        g.parentId = "33";
        g.category = CategoryDuplicate;
        QTreeWidgetItem *group = add(tree, rootRow, g);
        for (int i = 0; i < n; ++i) {
            Row f;
            f.parentId = g.rowId;
            f.layout = "1";
            f.category = CategoryDuplicate;
            f.bytes = 1000;
            f.path = QStringLiteral("/Users/u/Documents/copy %1-%2").arg(groupId).arg(i);
            if (disk)
                disk->writeFile(f.path, "the same bytes");
            f.keep = i == 0 ? "1" : "0";
            f.state = i == 0 ? Qt::Unchecked : Qt::Checked;
            QTreeWidgetItem *item = add(tree, group, f);
            if (i == 0)
                HoldRow(item, KeptCopyReason); // as the tree builder holds it
        }
        ++groupId;
    }
    return rootRow;
}

/// A tree whose top-level groups carry a root code as parent row id.
QTreeWidgetItem *groupTree(QTreeWidget *tree, ulong rowId, ulong rootCode, const QList<qint64> &sizes,
                           int category)
{
    QTreeWidgetItem *group = MakeGroupRow(tree, QStringLiteral("group"), rowId, rootCode);
    for (qint64 b : sizes) {
        FileRow r;
        r.name = QStringLiteral("f");
        // One path is one file, selected once: every row has its own.
        static int made = 0;
        r.path = QStringLiteral("/Users/u/Library/x%1").arg(++made);
        r.bytes = b;
        r.category = category;
        MakeFileRow(group, r);
    }
    return group;
}

/// Files of a duplicate group that the clean-up would remove: checked and
/// not the kept copy.
int removable(QTreeWidgetItem *group)
{
    int n = 0;
    for (int i = 0; i < group->childCount(); ++i)
        n += group->child(i)->checkState(0) == Qt::Checked && group->child(i)->text(ColKeepFlag) != "1";
    return n;
}

/// The file manager is never started: what would be opened is recorded.
void recordOpened(QList<QUrl> &opened)
{
    vex::setUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
}

/// One copy of a duplicate set on disk: its macOS path, whether it lies
/// inside an application (as the fixture knows it), and whether everyone
/// may write it (mode 0666), which the link step refuses to keep.
struct Copy
{
    QString path;
    bool inApplication = false;
    bool open = false;
};
using Set = QList<Copy>;
const QByteArray kSameBytes = "the same bytes, 'quoted' \"$(id)\"";

/// The sets as the tree builder lists them (the first copy kept), each
/// copy a file of the same bytes under `disk`; then the trees are built,
/// as at the end of a scan.
QTreeWidgetItem *listSets(QScan &scan, vextest::ScopedRoot &disk, const QList<Set> &sets)
{
    QList<int> sizes;
    for (const Set &set : sets)
        sizes << int(set.size());
    QTreeWidgetItem *root = duplicateTree(scan.treeWidgetDuplicate, sizes);
    for (int g = 0; g < sets.size(); ++g) {
        for (int i = 0; i < sets[g].size(); ++i) {
            const Copy &c = sets[g][i];
            const QString host = disk.writeFile(c.path, kSameBytes);
            if (c.open)
                ::chmod(QFile::encodeName(host).constData(), 0666);
            root->child(g)->child(i)->setText(ColEntryPath, c.path);
        }
    }
    scan.keepCopiesInEveryTree(scan.treeWidgetDuplicate);
    return root;
}

/// What is wrong with the kept copy of `group` (copies as in `set`); empty
/// when nothing: one copy is kept, unchecked; it lies inside an application
/// only while no copy outside one may be kept, and then each copy outside
/// is unchecked, cannot be clicked and says why.
QString keptCopyFault(QTreeWidgetItem *group, const Set &set)
{
    int kept = -1;
    for (int i = 0; i < group->childCount(); ++i) {
        if (group->child(i)->text(ColKeepFlag) != "1")
            continue;
        if (kept >= 0)
            return QStringLiteral("two kept copies");
        kept = i;
    }
    if (kept < 0)
        return QStringLiteral("no kept copy");
    if (stateOf(group->child(kept)) != Qt::Unchecked)
        return "the kept copy is checked: " + set[kept].path;
    if (!set[kept].inApplication)
        return QString();
    for (int i = 0; i < set.size(); ++i) {
        const QTreeWidgetItem *row = group->child(i);
        if (set[i].inApplication)
            continue;
        if (!set[i].open)
            return "kept in an application while this copy may be kept: " + set[i].path;
        if (stateOf(row) != Qt::Unchecked || (row->flags() & Qt::ItemIsEnabled)
            || HeldReasonSource(row) != QByteArray(KeptInApplicationReason))
            return "offered for a link into an application: " + set[i].path;
    }
    return QString();
}

/// The clean-up of the duplicates as their marks stand: every checked copy
/// handed to the removal worker with its set's kept copy. Returns what the
/// worker could not do.
QList<cleanup::Failure> runDuplicates(QTreeWidget *tree)
{
    cleanup::CleanupJob job;
    cleanup::BuildDuplicatePairs(tree, job);
    QThreadRemoveFile worker;
    QSignalSpy finish(&worker, &QThreadRemoveFile::OnSlimFinish);
    worker.OnSlimmingProcessStart({}, vex::TargetFolder(), false, false, false, {}, {}, {});
    if (!QTest::qWaitFor([&finish] { return finish.count() == 1; }, 60000))
        return {{QStringLiteral("the run"), QStringLiteral("did not end"), cleanup::Failure::Link}};
    return worker.TakeFailures();
}

/// What is wrong on disk with the copies of `sets`: each reads its bytes,
/// and none outside an application is a link into one.
QString diskFault(const vextest::ScopedRoot &disk, const QList<Set> &sets)
{
    for (const Set &set : sets) {
        for (const Copy &c : set) {
            const QString host = disk.path() + c.path;
            QFile f(host);
            if (!f.open(QIODevice::ReadOnly) || f.readAll() != kSameBytes)
                return "does not read its bytes: " + c.path;
            const QFileInfo info(host);
            if (c.inApplication || !info.isSymLink())
                continue;
            for (const Copy &other : set)
                if (other.inApplication && info.symLinkTarget() == disk.path() + other.path)
                    return "leads into an application: " + c.path;
        }
    }
    return QString();
}

void resetFlags()
{
    bRemoveProcessStarted = false;
    bCSTreeStart = false;
    bStopImediatly = false;
    bCacheStarted = bLogStarted = bSystemJunkStarted = bTrashesLeftOversStarted = false;
    bManageExtensions = bLargeFile = bDuplicateFile = bLanguages = false;
    llCSSize = llCSSizeLarge = llCSSizeDuplicate = llCSSizeManageExtension = 0;
    llCSSizeSystemJunk = llCSSizeCache = llCSSizeLog = llCSSizeTrashLeftOver = 0;
}

} // namespace

class TestSelection : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetFlags(); }
    void cleanup()
    {
        resetFlags();
        vex::setUrlOpener({});
    }

    // ------------------------------------------------------------ push-down

    void pushDown_data()
    {
        QTest::addColumn<bool>("root");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("keep");
        QTest::addColumn<bool>("enabledBefore");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("enabledAfter");

        QTest::newRow("child on, no flag") << false << true << "" << false << 2 << true;
        QTest::newRow("child on, flag 0") << false << true << "0" << true << 2 << true;
        QTest::newRow("child on, kept copy") << false << true << "1" << true << 0 << false;
        QTest::newRow("child off enables the kept copy") << false << false << "1" << false << 0 << true;
        QTest::newRow("root on, kept copy") << true << true << "1" << true << 0 << false;
        QTest::newRow("root on, odd flag") << true << true << " 7" << false << 2 << true;
        QTest::newRow("root off keeps disabled") << true << false << "1" << false << 0 << false;
        QTest::newRow("root off keeps enabled") << true << false << "" << true << 0 << true;
    }
    void pushDown()
    {
        QFETCH(bool, root);
        QFETCH(bool, on);
        QFETCH(QString, keep);
        QFETCH(bool, enabledBefore);
        QFETCH(int, state);
        QFETCH(bool, enabledAfter);

        // Root 33 -> group 16777216 -> file -> a row below the file.
        QTreeWidget tree;
        tree.setColumnCount(kColumns);
        QTreeWidgetItem *rootRow = duplicateTree(&tree, {1});
        QTreeWidgetItem *group = rootRow->child(0);
        QTreeWidgetItem *target = group->child(0);
        target->setText(ColKeepFlag, keep);
        SetCheck(target, on ? Qt::Unchecked : Qt::Checked);
        target->setFlags(enabledBefore ? (target->flags() | Qt::ItemIsEnabled) : (target->flags() & ~Qt::ItemIsEnabled));
        Row below;
        below.parentId = "0";
        below.state = Qt::PartiallyChecked;
        QTreeWidgetItem *deeper = add(&tree, target, below);
        SetCheck(rootRow, Qt::PartiallyChecked);

        const selection::RowIndex index(&tree);
        QList<unsigned int> collected{99};
        if (root)
            selection::pushDownRoot(index, 33, on ? 1 : 0, collected);
        else
            selection::pushDownChildren(index, quint32(selection::kFirstDuplicateGroup), on);

        QCOMPARE(stateOf(target), state);
        QCOMPARE(target->text(ColCheckMirror), mirrorFor(state));
        QCOMPARE(bool(target->flags() & Qt::ItemIsEnabled), enabledAfter);
        QCOMPARE(target->text(ColKeepFlag), keep);
        // Only the levels the routine reaches change.
        QCOMPARE(stateOf(rootRow), int(Qt::PartiallyChecked));
        QCOMPARE(stateOf(deeper), int(Qt::PartiallyChecked));
        if (root) {
            QCOMPARE(stateOf(group), on ? 2 : 0);
            QCOMPARE(collected, QList<unsigned int>{quint32(selection::kFirstDuplicateGroup)});
        } else {
            QCOMPARE(collected, QList<unsigned int>{99});
        }
    }

    void rootPushDownCollectsAndStops()
    {
        QTreeWidget tree;
        tree.setColumnCount(kColumns);
        // Large-files layout: files straight under the root collect zeros.
        Row root;
        root.rowId = "32";
        QTreeWidgetItem *r = add(&tree, nullptr, root);
        for (const char *pid : {"32", "32", "4294967328"}) {
            Row f;
            f.parentId = pid;
            f.state = Qt::Unchecked;
            add(&tree, r, f);
        }
        const selection::RowIndex index(&tree);
        QList<unsigned int> collected;
        selection::pushDownRoot(index, 32, 2, collected);
        QVERIFY(collected.isEmpty());
        QCOMPARE(stateOf(r->child(0)), 0);

        selection::pushDownRoot(index, 32, 1, collected);
        QCOMPARE(collected, (QList<unsigned int>{0, 0}));
        QCOMPARE(stateOf(r->child(0)), 2);
        QCOMPARE(stateOf(r->child(1)), 2);
        // A parent row id beyond 32 bits never matches a 32-bit id.
        QCOMPARE(stateOf(r->child(2)), 0);
    }

    // ------------------------------------------------------------ roll-ups

    void rollUps_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("children"); // child states, one digit each
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");

        QTest::newRow("root, no children") << "root" << "" << 2 << 0;
        QTest::newRow("root, all checked") << "root" << "22" << 0 << 2;
        QTest::newRow("root, none checked") << "root" << "00" << 2 << 0;
        QTest::newRow("root, one partial") << "root" << "212" << 2 << 1;
        QTest::newRow("root, a mix stays") << "root" << "20" << 1 << 1;
        QTest::newRow("group, no children") << "group" << "" << 0 << 2;
        QTest::newRow("group, all checked") << "group" << "222" << 0 << 2;
        QTest::newRow("group, none") << "group" << "00" << 2 << 0;
        QTest::newRow("group, partial") << "group" << "21" << 2 << 1;
        QTest::newRow("group, some") << "group" << "002" << 2 << 1;
        QTest::newRow("parent, all checked") << "parent" << "22" << 0 << 2;
        QTest::newRow("parent, some") << "parent" << "20" << 2 << 1;
        QTest::newRow("parent, partial and none") << "parent" << "10" << 0 << 1;
        QTest::newRow("parent, none") << "parent" << "000" << 2 << 0;
        QTest::newRow("parent, no children") << "parent" << "" << 0 << 2;
    }
    void rollUps()
    {
        QFETCH(QString, routine);
        QFETCH(QString, children);
        QFETCH(int, before);
        QFETCH(int, after);

        QTreeWidget tree;
        tree.setColumnCount(kColumns);
        Row g;
        g.rowId = "40";
        g.state = Qt::CheckState(before);
        QTreeWidgetItem *row = add(&tree, nullptr, g);
        row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
        for (QChar c : children) {
            Row f;
            f.parentId = "40";
            f.state = Qt::CheckState(c.digitValue());
            // Membership follows the parent row id, not the nesting.
            add(&tree, nullptr, f);
        }
        const selection::RowIndex index(&tree);
        if (routine == "root")
            selection::rollUpRoot(index, 40);
        else if (routine == "group")
            selection::rollUpGroup(index, 40);
        else
            selection::rollUpParent(index, 40);
        QCOMPARE(stateOf(row), after);
        QCOMPARE(row->text(ColCheckMirror), mirrorFor(after));
        // Only the root roll-up enables, and only when it writes checked.
        const bool enabledNow = row->flags() & Qt::ItemIsEnabled;
        QCOMPARE(enabledNow, (routine == "root" && children.count('2') == children.size())
                                 || (routine == "parent" && after == 1));
    }

    void walkToRoot_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("expected"); // state and enabled flag of the rows 50, 60, 70
        QTest::newRow("off keeps the flags") << 0 << "0e 0d 0e";
        QTest::newRow("on, the kept row stays off") << 1 << "2e 0d 2e";
        QTest::newRow("partial") << 2 << "1e 0d 1e";
        QTest::newRow("no state") << 3 << "2e 2d 1e";
    }
    void walkToRoot()
    {
        QFETCH(int, state);
        QFETCH(QString, expected);
        // 50 -> 60 (a kept row, disabled) -> 70 -> 50 again: ids that lead in
        // a circle must not loop.
        QTreeWidget tree;
        tree.setColumnCount(kColumns);
        QList<QTreeWidgetItem *> rows;
        const QList<QStringList> layout{{"50", "60", ""}, {"60", "70", "1"}, {"70", "50", ""}};
        const Qt::CheckState before[] = {Qt::Checked, Qt::Checked, Qt::PartiallyChecked};
        for (int i = 0; i < layout.size(); ++i) {
            Row r;
            r.rowId = layout[i][0];
            r.parentId = layout[i][1];
            r.keep = layout[i][2];
            r.state = before[i];
            rows << add(&tree, nullptr, r);
        }
        rows[1]->setFlags(rows[1]->flags() & ~Qt::ItemIsEnabled);
        selection::walkToRoot(selection::RowIndex(&tree), 50, state);
        QStringList got;
        for (QTreeWidgetItem *r : rows) {
            got << QString::number(stateOf(r)) + ((r->flags() & Qt::ItemIsEnabled) ? "e" : "d");
            QCOMPARE(r->text(ColCheckMirror), mirrorFor(stateOf(r)));
        }
        QCOMPARE(got.join(' '), expected);
    }

    // ------------------------------------------------------------ duplicates

    // The user unchecks other copies, then checks the kept one: the mark
    // goes to the first unchecked copy no one else may change, past copies
    // open to all or in another user's folder; with none, the click does
    // not take and the kept copy stays unchecked and held, as a last copy.
    void keepOneCopyAsTheUserClicks_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<QList<int>>("open");     // mode 0666
        QTest::addColumn<QList<int>>("foreign");  // in a folder of another user's
        QTest::addColumn<QList<int>>("unchecks"); // before the kept copy is checked
        QTest::addColumn<int>("kept");            // after
        const QList<int> none;
        QTest::newRow("every copy fit") << 3 << none << none << QList<int>{1} << 1;
        QTest::newRow("the next copy open to all") << 3 << QList<int>{1} << none << QList<int>{1, 2} << 2;
        QTest::newRow("the next copy in another user's folder") << 3 << none << QList<int>{1} << QList<int>{1, 2}
                                                                << 2;
        QTest::newRow("the only other copy open to all") << 2 << QList<int>{1} << none << QList<int>{1} << 0;
    }

    void keepOneCopyAsTheUserClicks()
    {
        QFETCH(int, copies);
        QFETCH(QList<int>, open);
        QFETCH(QList<int>, foreign);
        QFETCH(QList<int>, unchecks);
        QFETCH(int, kept);
        if (!foreign.isEmpty() && ::geteuid() != 0)
            QSKIP("giving a folder to a second user needs root");
        ScanFixture f;
        vextest::ScopedRoot root;
        QScan scan(nullptr, true, nullptr);
        QTreeWidget *tree = scan.treeWidgetDuplicate;
        QTreeWidgetItem *group = duplicateTree(tree, {copies}, true, &root)->child(0);
        for (int i : open)
            QVERIFY(::chmod(QFile::encodeName(root.path() + group->child(i)->text(ColEntryPath)).constData(), 0666)
                    == 0);
        for (int i : foreign) {
            const QString theirs = QStringLiteral("/Users/Shared/-theirs $(id)/copy");
            const QString host = root.writeFile(theirs, "the same bytes");
            QVERIFY(::chown(QFile::encodeName(QFileInfo(host).path()).constData(), 2047, 2047) == 0);
            group->child(i)->setText(ColEntryPath, theirs);
        }
        QTreeWidgetItem *first = group->child(0);
        bool heir = false;
        for (int i : unchecks) {
            clickBox(tree, group->child(i));
            heir = heir || (!open.contains(i) && !foreign.contains(i));
        }
        const int partly = unchecks.size() == copies - 1 ? 0 : 1;
        QCOMPARE(stateOf(group), partly);
        QCOMPARE(stateOf(tree->topLevelItem(0)), partly);
        QCOMPARE(first->text(ColKeepFlag), QStringLiteral("1"));
        // It can be checked only while another may take its place.
        QCOMPARE(bool(first->flags() & Qt::ItemIsEnabled), heir);

        clickBox(tree, first);
        int checked = 0;
        for (int i = 0; i < copies; ++i) {
            QCOMPARE(group->child(i)->text(ColKeepFlag) == "1", i == kept);
            checked += stateOf(group->child(i)) == 2;
        }
        QTreeWidgetItem *keptRow = group->child(kept);
        QCOMPARE(stateOf(keptRow), 0);
        QCOMPARE(keptRow->text(ColCheckMirror), QStringLiteral("0"));
        QCOMPARE(HeldReasonSource(keptRow), QByteArray(KeptCopyReason));
        QCOMPARE(first->text(ColCheckMirror), QString(kept == 0 ? "0" : "1"));
        QCOMPARE(stateOf(group), checked == 0 ? 0 : checked == copies - 1 ? 2 : 1);
    }

    void everyGroupKeepsOneCopy()
    {
        // Whatever the user clicks, no group can have all its copies removed.
        ScanFixture f;
        vextest::ScopedRoot disk;
        QScan scan(nullptr, true, nullptr);
        QTreeWidget *tree = scan.treeWidgetDuplicate;
        QTreeWidgetItem *root = duplicateTree(tree, {2, 3, 4, 2, 5}, true, &disk);
        // Nor is a copy others may change ever the one kept.
        QSet<QTreeWidgetItem *> open;
        for (QTreeWidgetItem *copy : {root->child(0)->child(1), root->child(1)->child(1), root->child(4)->child(1),
                                      root->child(4)->child(3)}) {
            QVERIFY(::chmod(QFile::encodeName(disk.path() + copy->text(ColEntryPath)).constData(), 0666) == 0);
            open.insert(copy);
        }
        QList<QTreeWidgetItem *> clickable;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            clickable << *it;
        QRandomGenerator random(17);
        for (int step = 0; step < 3000; ++step) {
            QTreeWidgetItem *item = clickable.at(int(random.bounded(clickable.size())));
            if (!(item->flags() & Qt::ItemIsEnabled))
                continue;
            clickBox(tree, item);
            for (int g = 0; g < root->childCount(); ++g) {
                QTreeWidgetItem *group = root->child(g);
                QVERIFY2(removable(group) < group->childCount(), qPrintable(QString("step %1").arg(step)));
                int unchecked = 0, kept = 0;
                QTreeWidgetItem *keptRow = nullptr;
                for (int i = 0; i < group->childCount(); ++i) {
                    unchecked += stateOf(group->child(i)) == 0;
                    if (group->child(i)->text(ColKeepFlag) == "1") {
                        ++kept;
                        keptRow = group->child(i);
                    }
                }
                QCOMPARE(kept, 1);
                QVERIFY2(!open.contains(keptRow), qPrintable(QString("step %1").arg(step)));
                if (unchecked == 1) {
                    QCOMPARE(stateOf(keptRow), 0);
                    QVERIFY(!(keptRow->flags() & Qt::ItemIsEnabled));
                }
            }
        }
    }

    // A set whose first copy lies inside an application: however the user
    // hands the kept mark on, it goes to a copy of the user's outside every
    // application that the link step may keep, never to the bundle's. A
    // copy the user cannot click is passed over, as in the window. With no
    // such copy, the set keeps one inside an application and the copies of
    // the user's stay as they are. Then the run takes what is checked.
    void theKeptMarkStaysOutsideApplications_data()
    {
        QTest::addColumn<QList<int>>("open");   // mode 0666
        QTest::addColumn<QList<int>>("clicks"); // each toggles the row's box
        QTest::addColumn<int>("kept");
        const QList<int> none;
        QTest::newRow("untick a copy of the user's and the bundle's, tick the kept one") << none
                                                                                        << QList<int>{3, 0, 2} << 3;
        QTest::newRow("untick every other copy, tick the kept one") << none << QList<int>{0, 1, 3, 2} << 3;
        QTest::newRow("then tick the copies inside applications") << none << QList<int>{0, 1, 3, 2, 0, 1} << 3;
        QTest::newRow("the user's other copy open to all") << QList<int>{3} << QList<int>{0, 3, 2} << 2;
        QTest::newRow("every copy of the user's open to all") << QList<int>{2, 3} << QList<int>{1, 2, 3, 0} << 1;
    }

    void theKeptMarkStaysOutsideApplications()
    {
        QFETCH(QList<int>, open);
        QFETCH(QList<int>, clicks);
        QFETCH(int, kept);
        ScanFixture f;
        vextest::ScopedRoot disk;
        QScan scan(nullptr, true, nullptr);
        QTreeWidget *tree = scan.treeWidgetDuplicate;
        Set set{{"/Applications/Foo \"$(id)\".app/Contents/Resources/clip.mov", true},
                {"/Users/u/Library/Application Support/Foo/clip.mov", true},
                {"/Users/u/Movies/clip.mov"},
                {"/Users/u/Documents/-clip `id`\n.mov"}};
        for (int i : open)
            set[i].open = true;
        QTreeWidgetItem *group = listSets(scan, disk, {set})->child(0);
        QString fault = keptCopyFault(group, set);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (int i : clicks) {
            if (!(group->child(i)->flags() & Qt::ItemIsEnabled))
                continue;
            clickBox(tree, group->child(i));
            fault = keptCopyFault(group, set);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("after a click on %1: %2").arg(i).arg(fault)));
        }
        for (int i = 0; i < set.size(); ++i)
            QCOMPARE(group->child(i)->text(ColKeepFlag) == "1", i == kept);
        QVERIFY(!HeldReason(group->child(kept)).isEmpty());

        const QList<cleanup::Failure> failures = runDuplicates(tree);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0).path + ": " + failures.value(0).reason));
        fault = diskFault(disk, {set});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The user's file that was kept is the file it was.
        QVERIFY(!QFileInfo(disk.path() + set[kept].path).isSymLink());
    }

    // Random clicks on every row the user can reach, in sets that list a
    // copy inside an application first: after each, no set keeps a copy
    // inside an application while one of the user's outside may be kept,
    // and none offers a copy of the user's for a link into one. The run of
    // what is checked at the end refuses nothing and leaves every file
    // readable, none of the user's a link into an application.
    void noClickOffersAFileOfTheUsersToAnApplication()
    {
        ScanFixture f;
        vextest::ScopedRoot disk;
        QScan scan(nullptr, true, nullptr);
        QTreeWidget *tree = scan.treeWidgetDuplicate;
        const QList<Set> sets{
            {{"/Applications/Foo.app/Contents/Resources/clip.mov", true},
             {"/Users/u/Movies/clip.mov"},
             {"/Users/u/Documents/-clip $(id).mov"}},
            {{"/Applications/Bar \"x\".app/Contents/a.pdf", true},
             {"/Users/u/Library/Application Support/Bar/a.pdf", true},
             {"/Users/u/Music/a.pdf", false, true},
             {"/Users/u/Pictures/a `id`.pdf"}},
            {{"/Applications/Baz.app/Contents/PlugIns/x.plugin/Contents/b.dat", true},
             {"/Users/u/Desktop/b.dat", false, true},
             {"/Users/u/Public/b.dat", false, true}},
            {{"/Users/u/Library/Containers/com.x/Data/r.txt", true},
             {"/Applications/X.app/Contents/r.txt", true},
             {"/Users/u/Desktop/r.txt", false, true},
             {"/Users/u/Public/-r.txt"}}};
        QTreeWidgetItem *root = listSets(scan, disk, sets);
        QList<QTreeWidgetItem *> rows;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            rows << *it;
        QRandomGenerator random(29);
        for (int step = 0; step < 1500; ++step) {
            QTreeWidgetItem *item = rows.at(int(random.bounded(rows.size())));
            if (step > 0 && !(item->flags() & Qt::ItemIsEnabled))
                continue;
            if (step > 0)
                clickBox(tree, item);
            for (int g = 0; g < sets.size(); ++g) {
                const QString fault = keptCopyFault(root->child(g), sets[g]);
                QVERIFY2(fault.isEmpty(), qPrintable(QString("step %1: %2").arg(step).arg(fault)));
            }
        }
        const QList<cleanup::Failure> failures = runDuplicates(tree);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0).path + ": " + failures.value(0).reason));
        const QString fault = diskFault(disk, sets);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // ------------------------------------------------------------ click modes

    void clickModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("mirror");
        QTest::addColumn<int>("state");       // clicked row afterwards
        QTest::addColumn<bool>("propagates");

        QTest::newRow("other column") << "normal" << 2 << "1" << 0 << false;
        QTest::newRow("removal, mirror 1") << "removal" << 0 << "1" << 2 << false;
        QTest::newRow("removal, mirror 2") << "removal" << 0 << "2" << 1 << false;
        QTest::newRow("removal, mirror empty") << "removal" << 0 << "" << 0 << false;
        QTest::newRow("removal, mirror 5") << "removal" << 0 << "5" << 0 << false;
        QTest::newRow("building") << "building" << 0 << "1" << 2 << false;
        QTest::newRow("normal") << "normal" << 0 << "1" << 0 << true;
    }
    void clickModes()
    {
        QFETCH(QString, mode);
        QFETCH(int, column);
        QFETCH(QString, mirror);
        QFETCH(int, state);
        QFETCH(bool, propagates);

        ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        QTreeWidget *tree = scan.treeWidgetSystemJunk;
        QTreeWidgetItem *downloads = groupTree(tree, GroupDownloads, RootSystemJunk, {100, 200, 300, 400},
                                               CategorySystemJunk);
        scan.GetSizeSlimsInfoSystemJunk();
        scan.LabelUnCheck2->setText(QStringLiteral("before"));
        downloads->setText(ColCheckMirror, mirror);
        bRemoveProcessStarted = mode == "removal";
        bCSTreeStart = mode == "building";
        bStopImediatly = true;

        toggle(downloads); // the box goes from checked to unchecked
        emit tree->itemClicked(downloads, column);

        QVERIFY(!bStopImediatly);
        QCOMPARE(stateOf(downloads), state);
        int checkedFiles = 0;
        for (int i = 0; i < downloads->childCount(); ++i)
            checkedFiles += stateOf(downloads->child(i)) == 2;
        QCOMPARE(checkedFiles, propagates ? 0 : 4);
        if (mode == "building")
            QCOMPARE(downloads->text(ColCheckMirror), QStringLiteral("1"));
        if (mode == "normal" && column == 0)
            QCOMPARE(downloads->text(ColCheckMirror), QStringLiteral("0"));
        else if (mode != "building")
            QCOMPARE(downloads->text(ColCheckMirror), mirror);
        QCOMPARE(scan.LabelUnCheck2->text() != QLatin1String("before"), propagates);
        QCOMPARE(llCSSizeSystemJunk, propagates ? 0 : 1000);
    }

    void mirrorFollowsTheUsersChoice()
    {
        // Unchecked by the user, a file must stay unchecked when a click during
        // the removal puts boxes back.
        ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        QTreeWidget *tree = scan.treeWidgetCache;
        QTreeWidgetItem *group = groupTree(tree, GroupUserCaches, RootCaches, {10, 20}, CategoryCaches);
        QTreeWidgetItem *first = group->child(0);
        clickBox(tree, first);
        QCOMPARE(first->text(ColCheckMirror), QStringLiteral("0"));
        QCOMPARE(stateOf(group), 1);
        bRemoveProcessStarted = true;
        clickBox(tree, first);
        QCOMPARE(stateOf(first), 0);
    }

    // ------------------------------------------------------------ every tree

    void clicksAndTallies_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::newRow("caches") << "caches";
        QTest::newRow("logs") << "logs";
        QTest::newRow("system junk") << "junk";
        QTest::newRow("trash and leftovers") << "trash";
        QTest::newRow("extensions") << "extensions";
        QTest::newRow("large files") << "large";
        QTest::newRow("duplicates") << "duplicates";
        QTest::newRow("languages") << "languages";
    }
    void clicksAndTallies()
    {
        QFETCH(QString, tree);
        ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        QTreeWidget *t = nullptr;
        long long *total = nullptr;
        std::function<QString()> tally;
        QTreeWidgetItem *group = nullptr; // the row whose box is clicked; it owns the files
        QTreeWidgetItem *other = nullptr; // a second group that must not change
        qint64 expectAll = 0;             // selected bytes with every box checked
        int filesAll = 0;
        if (tree == "caches" || tree == "logs" || tree == "junk" || tree == "trash" || tree == "extensions") {
            struct Layout { QTreeWidget *t; long long *total; ulong g1, g2, root; int category; };
            const Layout l = tree == "caches" ? Layout{scan.treeWidgetCache, &llCSSizeCache, 2, 3, 1, 1}
                : tree == "logs"              ? Layout{scan.treeWidgetLog, &llCSSizeLog, 6, 7, 5, 2}
                : tree == "junk"              ? Layout{scan.treeWidgetSystemJunk, &llCSSizeSystemJunk, 36, 35, 8, 3}
                : tree == "trash"             ? Layout{scan.treeWidgetTrashLeftOver, &llCSSizeTrashLeftOver, 12, 10, 9, 4}
                                              : Layout{scan.treeWidgetManageExtension, &llCSSizeManageExtension, 16, 30, 15, 5};
            t = l.t;
            total = l.total;
            group = groupTree(t, l.g1, l.root, {100, 200, 300}, l.category);
            other = groupTree(t, l.g2, l.root, {5000}, l.category);
            expectAll = 5600;
            filesAll = 4;
        } else if (tree == "large") {
            t = scan.treeWidget11;
            total = &llCSSizeLarge;
            Row root;
            root.rowId = "32";
            root.bytes = 999999; // the category total, never counted itself
            group = add(t, nullptr, root);
            for (qint64 b : {100, 200, 300}) {
                Row r;
                r.parentId = "32";
                r.layout = "1";
                r.category = CategoryLarge;
                r.bytes = b;
                add(t, group, r);
            }
            expectAll = 600;
            filesAll = 3;
        } else if (tree == "duplicates") {
            t = scan.treeWidgetDuplicate;
            total = &llCSSizeDuplicate;
            QTreeWidgetItem *root = duplicateTree(t, {4, 2});
            group = root->child(0);
            other = root->child(1);
            expectAll = 4000;
            filesAll = 4; // the kept copies stay unchecked
        } else {
            t = scan.treeWidget;
            total = &llCSSize;
            Row root;
            root.rowId = "40";
            QTreeWidgetItem *r = add(t, nullptr, root);
            for (int g = 0; g < 2; ++g) {
                Row lang;
                lang.rowId = QString::number(41 + g);
                lang.parentId = "40";
                lang.layout = "1";
                QTreeWidgetItem *langRow = add(t, r, lang);
                for (qint64 b : g == 0 ? QList<qint64>{100, 200, 300} : QList<qint64>{5000}) {
                    Row e;
                    e.parentId = lang.rowId;
                    e.layout = "1";
                    e.category = CategoryLanguageEntry;
                    e.bytes = b;
                    add(t, langRow, e);
                }
                (g == 0 ? group : other) = langRow;
            }
            expectAll = 5600;
            filesAll = 4;
        }
        // Another tree's total, as its builder left it.
        (t == scan.treeWidgetLog ? llCSSizeCache : llCSSizeLog) = 7;
        QCOMPARE(scan.GetSizeSlimsInfo(), scan.GetSize(7 + (t == scan.treeWidget ? expectAll : 0)));

        scan.ShowSizeInfo(); // the languages display, as at the end of a scan
        emit t->itemClicked(group, 2);
        QCOMPARE(*total, t == scan.treeWidget ? expectAll : 0LL);

        // Unchecking the group unchecks its files and moves the selected size.
        clickBox(t, group);
        for (int i = 0; i < group->childCount(); ++i)
            QCOMPARE(stateOf(group->child(i)), 0);
        const qint64 groupBytes = tree == "duplicates" ? 3000 : 600;
        QCOMPARE(*total, expectAll - groupBytes);
        QCOMPARE(scan.LabelUnCheck2->text(), scan.GetSize(7 + expectAll - groupBytes));
        QCOMPARE(strSizeForCompleteSize, scan.LabelUnCheck2->text());
        QCOMPARE(lltoUdateUnckeLabelOnDeletion, 7 + expectAll - groupBytes);
        // "CleanUp Now" acts while a row stays checked (in the second group).
        QCOMPARE(scan.RemoveFileButton->isEnabled(), other != nullptr);
        if (other)
            QCOMPARE(stateOf(other), 2);

        // Checking one file again leaves its group partly checked.
        QTreeWidgetItem *one = group->child(1);
        clickBox(t, one);
        QCOMPARE(stateOf(group), 1);
        QCOMPARE(group->text(ColCheckMirror), QStringLiteral("2"));
        QCOMPARE(*total, expectAll - groupBytes + one->text(ColSizeBytes).toLongLong());

        // Group rows and roots are never items; each checked file is one.
        scan.llItemCount = 0;
        clickBox(t, group); // partial -> checked
        QCOMPARE(*total, expectAll);
        QCOMPARE(scan.llItemCount, filesAll);
    }

    // The indexes a window keeps for its clicks never hold a row that left
    // its tree, nor a path a row no longer has, whatever quiet writes were
    // going on; a change of check marks keeps them.
    void keptIndexesFollowTheRows()
    {
        QTreeWidget tree;
        tree.setColumnCount(kColumns);
        Row group;
        group.rowId = "2";
        group.parentId = "1";
        QTreeWidgetItem *g = add(&tree, nullptr, group);
        group.rowId = "3";
        QTreeWidgetItem *h = add(&tree, nullptr, group);
        Row file;
        file.parentId = "2";
        file.path = QStringLiteral("/Users/u/Library/Caches/it's $(x)");
        QTreeWidgetItem *first = add(&tree, g, file);
        file.parentId = "3";
        QTreeWidgetItem *second = add(&tree, h, file);
        file.path = QStringLiteral("/Users/u/Library/Caches/-rf");
        add(&tree, h, file);
        add(&tree, h, file);
        selection::IndexCache cache({&tree}, {&tree});
        QCOMPARE(cache.rows(&tree).childrenOf(3).size(), 3);
        QCOMPARE(cache.paths().rowsOf(first).size(), 2);
        const selection::RowIndex *made = &cache.rows(&tree);
        {
            selection::QuietWrites quiet(&tree);
            SetCheck(second, Qt::Unchecked);
        }
        QCOMPARE(&cache.rows(&tree), made);
        {
            selection::QuietWrites quiet(&tree);
            delete h->takeChild(2);
            second->setText(ColEntryPath, QStringLiteral("/Users/u/Library/Caches/other"));
        }
        QCOMPARE(cache.rows(&tree).childrenOf(3).size(), 2);
        QVERIFY(cache.paths().rowsOf(first).isEmpty());
        QVERIFY(cache.paths().rowsOf(h->child(1)).isEmpty()); // "-rf" is one row now
    }

    // The window's index of the rows' paths holds a place for each path and
    // each folder above it while a row holds the path, and nothing once the
    // rows have gone, however they went; rows made again afterwards (as
    // after a rescan) fill it with their own paths only.
    void thePathIndexHoldsOnlyTheRowsThere()
    {
        QTreeWidget caches, large;
        caches.setColumnCount(kColumns);
        large.setColumnCount(kColumns);
        // Outlives the tracker: a row out of every tree when the tracker goes.
        std::unique_ptr<QTreeWidgetItem> takenOut;
        selection::OverlapTracker tracker({&caches, &large});
        const vex::PathKeys keys;
        // Every path and every folder above it, as the test sees them.
        auto placesOf = [&keys](const QStringList &paths) {
            QSet<QString> out;
            for (const QString &p : paths) {
                QString k = keys.key(p);
                for (out.insert(k); k.size() > 1 && k.contains('/'); out.insert(k))
                    k = k.left(qMax(1, int(k.lastIndexOf('/'))));
            }
            return int(out.size());
        };
        auto fill = [](QTreeWidget &tree, const QStringList &paths) {
            QTreeWidgetItem *group = MakeGroupRow(&tree, QStringLiteral("g"), GroupUserCaches, RootCaches);
            for (const QString &p : paths) {
                FileRow r;
                r.name = QStringLiteral("f");
                r.path = p;
                r.bytes = 100;
                r.category = CategoryCaches;
                MakeFileRow(group, r);
            }
            return group;
        };
        const QString folder = QStringLiteral("/Library/Caches/it's $(touch x)");
        const QStringList first = {folder, "/Library/Caches/-rf", "/Library/Logs/new\nline `id`"};
        const QStringList inside = {folder + "/big \"one\"", "/Library/Logs/new\nline `id`", "/Volumes/Other/a/b/c"};
        QTreeWidgetItem *cacheGroup = fill(caches, first);
        QTreeWidgetItem *largeGroup = fill(large, inside);
        QCOMPARE(tracker.indexSize(), placesOf(first + inside));
        QCOMPARE(tracker.selected().bytes, 200LL); // the file in the folder, the log twice

        // An unchecked row still holds its path; rows that go give theirs back.
        SetCheck(cacheGroup->child(0), Qt::Unchecked);
        QCOMPARE(tracker.indexSize(), placesOf(first + inside));
        delete largeGroup->takeChild(2);
        QCOMPARE(tracker.indexSize(), placesOf(first + inside.mid(0, 2)));
        largeGroup->child(1)->setText(ColEntryPath, QStringLiteral("/Library/Logs/other"));
        QCOMPARE(tracker.indexSize(), placesOf(first + QStringList{inside.at(0), "/Library/Logs/other"}));
        delete largeGroup;
        delete cacheGroup->child(1);
        QCOMPARE(tracker.indexSize(), placesOf({folder, first.at(2)}));
        caches.clear();
        QCOMPARE(tracker.indexSize(), 0);
        QCOMPARE(tracker.selected().bytes, 0LL);

        const QStringList again = {"/Library/Caches/again/x", "/Library/Caches/again/y"};
        QTreeWidgetItem *againGroup = fill(caches, again);
        QCOMPARE(tracker.indexSize(), placesOf(again));
        // A row taken out of its tree still holds its path until it goes.
        takenOut.reset(againGroup->takeChild(0));
        QCOMPARE(tracker.indexSize(), placesOf(again));
    }

    // A preference listed by two leftover groups, and a download that is a
    // large file too (one row in the host form of its path, one in the
    // macOS form), is one file: its bytes and its item count once.
    void aPathIsSelectedOnce()
    {
        ScanFixture f;
        vextest::ScopedRoot root;
        QScan scan(nullptr, true, nullptr);
        const QString plist = QStringLiteral("/Users/u/Library/Preferences/widget-x.plist");
        QTreeWidgetItem *widgets = MakeGroupRow(scan.treeWidgetTrashLeftOver, QStringLiteral("w"), 11, 9);
        QTreeWidgetItem *apps = MakeGroupRow(scan.treeWidgetTrashLeftOver, QStringLiteral("a"), 14, 9);
        for (QTreeWidgetItem *group : {widgets, apps}) {
            FileRow r;
            r.name = QStringLiteral("widget-x");
            r.path = plist;
            r.bytes = 300;
            r.category = CategoryTrashLeftOvers;
            MakeFileRow(group, r);
        }
        const QString dmg = QStringLiteral("/Users/u/Downloads/it's $(x).dmg");
        QTreeWidgetItem *downloads = MakeGroupRow(scan.treeWidgetSystemJunk, QStringLiteral("d"), GroupDownloads,
                                                  RootSystemJunk);
        FileRow junk;
        junk.name = QStringLiteral("dmg");
        junk.path = vex::macPath(dmg);
        junk.bytes = 9000;
        junk.category = CategorySystemJunk;
        MakeFileRow(downloads, junk);
        Row large;
        large.parentId = "32";
        large.layout = "1";
        large.category = CategoryLarge;
        large.bytes = 9000;
        large.path = dmg;
        add(scan.treeWidget11, nullptr, large);

        scan.llItemCount = 0;
        scan.GetSizeSlimsInfoLarge();
        scan.GetSizeSlimsInfoSystemJunk();
        QCOMPARE(scan.GetSizeSlimsInfoTrashLeftOver(), scan.GetSize(9300));
        QCOMPARE(lltoUdateUnckeLabelOnDeletion, 9300LL);
        QCOMPARE(scan.llItemCount, 2LL);
    }

    // A preference that two leftover groups list (once in the host form of
    // its path), a download that is a large file too, and a download that is
    // the kept copy of a duplicate group: a click on any row of a path, or
    // on a group above it, sets every row of the path, and the groups and
    // totals of every tree follow. The kept copy stays unchecked and out of
    // reach in every tree, from the moment its rows exist. Language entries,
    // which hold their application's path, are not one path.
    // A link an earlier clean-up made leads to a download: while it is there,
    // every row that would take the download (its own, a large file's, a
    // cache folder that holds it) stays unchecked and out of reach, says why,
    // and no click above it ticks it; once the link is gone they are free.
    void rowsALinkLeadsToStayUnticked()
    {
        ScanFixture f;
        vextest::ScopedRoot root;
        QScan scan(nullptr, true, nullptr);
        const QString target = root.writeFile("/Users/u/Library/Caches/com.x \"$(id)\"/report.pdf", "bytes");
        const QString folder = QFileInfo(target).absolutePath();
        const QString link = root.path() + "/Users/u/Music/report.pdf";
        QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
        QVERIFY(QFile::link(target, link));
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
        QVERIFY(vex::recordMadeLinks({{link, target, st.st_dev, st.st_ino}}));

        QTreeWidgetItem *caches = MakeGroupRow(scan.treeWidgetCache, QStringLiteral("c"), GroupUserCaches, RootCaches);
        QHash<QString, QTreeWidgetItem *> rows;
        for (const QString &p : {folder, root.path() + "/Users/u/Library/Caches/other"}) {
            FileRow r;
            r.name = QStringLiteral("c");
            r.path = p;
            r.bytes = 100;
            r.category = CategoryCaches;
            rows[p] = MakeFileRow(caches, r);
        }
        Row largeRoot;
        largeRoot.rowId = "32";
        Row large;
        large.parentId = "32";
        large.layout = "1";
        large.category = CategoryLarge;
        large.bytes = 100;
        large.path = vex::unmapPath(target);
        QTreeWidgetItem *largeRow = add(scan.treeWidget11, add(scan.treeWidget11, nullptr, largeRoot), large);

        scan.keepCopiesInEveryTree();
        for (QTreeWidgetItem *held : {rows[folder], largeRow}) {
            QCOMPARE(stateOf(held), 0);
            QVERIFY(!(held->flags() & Qt::ItemIsEnabled));
            QVERIFY(HeldForLink(held));
            QVERIFY(!HeldReason(held).isEmpty());
        }
        QCOMPARE(stateOf(caches), 1);
        // The group's box from partly checked to checked pushes its mark down.
        clickBox(scan.treeWidgetCache, caches);
        QCOMPARE(stateOf(rows[folder]), 0);
        QVERIFY(!(rows[folder]->flags() & Qt::ItemIsEnabled));
        QCOMPARE(stateOf(rows[root.path() + "/Users/u/Library/Caches/other"]), 2);
        QCOMPARE(selection::tallyTree(scan.treeWidgetCache).bytes, 100);

        // The link moved away by the user may still lead there: the rows stay held.
        const QString moved = root.path() + "/Users/u/Music/holiday.pdf";
        QVERIFY(QFile::rename(link, moved));
        scan.keepCopiesInEveryTree();
        QVERIFY(HeldForLink(largeRow) && !(largeRow->flags() & Qt::ItemIsEnabled));
        // A removal of the program took the link: the rows are the user's to tick again.
        QVERIFY(QFile::rename(moved, link));
        QVERIFY(vex::removePath(link).gone);
        scan.keepCopiesInEveryTree();
        for (QTreeWidgetItem *freed : {rows[folder], largeRow}) {
            QVERIFY(freed->flags() & Qt::ItemIsEnabled);
            QVERIFY(HeldReason(freed).isEmpty());
        }
    }

    // A set whose copies all lie in places whose rows come ticked, listed
    // from the place that goes first without the program: the set keeps
    // the copy whose place lasts longest (caches and logs below the user's
    // places, a Trash below them, an application's own folders last; a copy
    // outside them all first), however late the tree of a place is built. The finder leaves a Trash out, so
    // only rows made here can show a copy there.
    void theKeptCopyLiesWhereItLasts_data()
    {
        QTest::addColumn<QStringList>("places"); // in listing order
        QTest::addColumn<int>("kept");
        QTest::newRow("the Trash, Downloads") << QStringList{"trash", "downloads"} << 1;
        // An application's cache folder goes with it too.
        QTest::newRow("a volume's Trash, a cache folder, a log")
            << QStringList{"volume trash", "cache folder", "log"} << 2;
        QTest::newRow("a volume's Trash, a cache folder") << QStringList{"volume trash", "cache folder"} << 0;
        QTest::newRow("a log, the Trash, Downloads") << QStringList{"log", "trash", "downloads"} << 2;
        QTest::newRow("the Trash, Downloads, Documents") << QStringList{"trash", "downloads", "documents"} << 2;
        // Only a copy no one else may change is kept, wherever it lies.
        QTest::newRow("the Trash, a download in a folder all may write")
            << QStringList{"trash", "open downloads"} << 0;
    }

    void theKeptCopyLiesWhereItLasts()
    {
        QFETCH(QStringList, places);
        QFETCH(int, kept);
        ScanFixture f;
        vextest::ScopedRoot root;
        QScan scan(nullptr, true, nullptr);
        struct Where
        {
            QString folder; // the folder of the copy; a tree lists the copy, or this folder when `listsFolder`
            QTreeWidget *tree;
            ulong group, rootCode;
            int category;
            bool listsFolder = false;
            bool openToAll = false;
        };
        const QHash<QString, Where> where{
            {"trash", {"/Users/u/.Trash", scan.treeWidgetTrashLeftOver, GroupTrashes, RootTrashLeftOvers,
                       CategoryTrashLeftOvers}},
            {"volume trash", {"/Volumes/-Disk \"2\"/.Trashes/501", scan.treeWidgetTrashLeftOver, GroupTrashes,
                              RootTrashLeftOvers, CategoryTrashLeftOvers}},
            {"cache folder", {"/Users/u/Library/Caches/com.x $(id)", scan.treeWidgetCache, GroupUserCaches,
                              RootCaches, CategoryCaches, true}},
            {"log", {"/Users/u/Library/Logs", scan.treeWidgetLog, GroupUserLogs, RootLogs, CategoryLogs}},
            {"downloads", {"/Users/u/Downloads", scan.treeWidgetSystemJunk, GroupDownloads, RootSystemJunk,
                           CategorySystemJunk}},
            {"open downloads", {"/Users/u/Downloads/shared", scan.treeWidgetSystemJunk, GroupDownloads,
                                RootSystemJunk, CategorySystemJunk, false, true}},
            {"documents", {"/Users/u/Documents", nullptr, 0, 0, 0}}};
        QTreeWidgetItem *set = duplicateTree(scan.treeWidgetDuplicate, {int(places.size())})->child(0);
        QList<QTreeWidget *> built{scan.treeWidgetDuplicate};
        for (int i = 0; i < places.size(); ++i) {
            const Where &w = where[places[i]];
            const QString path = w.folder + "/it's `id`\n.pdf";
            const QString host = root.writeFile(path, "the same bytes");
            if (w.openToAll)
                QVERIFY(::chmod(QFile::encodeName(QFileInfo(host).path()).constData(), 0777) == 0);
            set->child(i)->setText(ColEntryPath, path);
            if (!w.tree)
                continue;
            FileRow r;
            r.name = QStringLiteral("f");
            r.path = w.listsFolder ? w.folder : path;
            r.bytes = 14;
            r.category = w.category;
            MakeFileRow(MakeGroupRow(w.tree, QStringLiteral("g"), w.group, w.rootCode), r);
            built << w.tree;
        }
        // The duplicates first: the copy kept moves as the places' trees come.
        for (QTreeWidget *t : built)
            scan.keepCopiesInEveryTree(t);
        for (int i = 0; i < places.size(); ++i)
            QCOMPARE(set->child(i)->text(ColKeepFlag) == "1", i == kept);
        QCOMPARE(stateOf(set->child(kept)), 0);
        QVERIFY(!(set->child(kept)->flags() & Qt::ItemIsEnabled));
    }

    void aPathHasOneMark()
    {
        ScanFixture f;
        vextest::ScopedRoot root;
        QScan scan(nullptr, true, nullptr);
        const QString plist = QStringLiteral("/Users/u/Library/Preferences/it's $(x)\n.plist");
        QTreeWidgetItem *widgets = MakeGroupRow(scan.treeWidgetTrashLeftOver, QStringLiteral("w"), 11, 9);
        QTreeWidgetItem *apps = MakeGroupRow(scan.treeWidgetTrashLeftOver, QStringLiteral("a"), 14, 9);
        QList<QTreeWidgetItem *> plistRows;
        for (QTreeWidgetItem *group : {widgets, apps}) {
            FileRow r;
            r.name = QStringLiteral("p");
            r.path = group == widgets ? plist : vex::macPath(plist);
            r.bytes = 300;
            r.category = CategoryTrashLeftOvers;
            plistRows << MakeFileRow(group, r);
        }
        FileRow lone;
        lone.name = QStringLiteral("lone");
        lone.path = QStringLiteral("/Users/u/Library/Preferences/lone");
        lone.bytes = 5;
        lone.category = CategoryTrashLeftOvers;
        MakeFileRow(apps, lone);

        const QString dmg = QStringLiteral("/Users/u/Downloads/-rf `id`.dmg");
        const QString kept = QStringLiteral("/Users/u/Downloads/\"kept\"\tcopy");
        QTreeWidgetItem *downloads = MakeGroupRow(scan.treeWidgetSystemJunk, QStringLiteral("d"), GroupDownloads,
                                                  RootSystemJunk);
        QHash<QString, QTreeWidgetItem *> junk;
        for (const QString &p : {dmg, kept}) {
            FileRow r;
            r.name = QStringLiteral("f");
            r.path = p;
            r.bytes = 9000;
            r.category = CategorySystemJunk;
            junk[p] = MakeFileRow(downloads, r);
        }
        Row largeRoot;
        largeRoot.rowId = "32";
        QTreeWidgetItem *largeTop = add(scan.treeWidget11, nullptr, largeRoot);
        Row large;
        large.parentId = "32";
        large.layout = "1";
        large.category = CategoryLarge;
        large.bytes = 9000;
        large.path = dmg;
        QTreeWidgetItem *largeRow = add(scan.treeWidget11, largeTop, large);
        large.path = QStringLiteral("/Users/u/other");
        add(scan.treeWidget11, largeTop, large);
        QTreeWidgetItem *dupRoot = duplicateTree(scan.treeWidgetDuplicate, {2}, true, &root);
        QTreeWidgetItem *keptRow = dupRoot->child(0)->child(0), *copyRow = dupRoot->child(0)->child(1);
        keptRow->setText(ColEntryPath, kept);
        root.writeFile(kept, "the same bytes");

        auto totals = [&] {
            return QList<long long>{llCSSizeTrashLeftOver, llCSSizeSystemJunk, llCSSizeLarge, llCSSizeDuplicate};
        };
        // The totals as a finished scan leaves them: the kept copy's download
        // is unchecked and out of reach too.
        scan.keepCopiesInEveryTree();
        scan.GetSizeSlimsInfoTrashLeftOver();
        scan.GetSizeSlimsInfoSystemJunk();
        scan.GetSizeSlimsInfoLarge();
        scan.GetSizeSlimsInfoDuplicate();
        QCOMPARE(totals(), QList<long long>({605, 9000, 18000, 1000}));
        QCOMPARE(stateOf(junk[kept]), 0);
        QVERIFY(!(junk[kept]->flags() & Qt::ItemIsEnabled));
        // Held in both trees, it tells why in both.
        QVERIFY(!HeldReason(keptRow).isEmpty());
        QCOMPARE(HeldReason(junk[kept]), HeldReason(keptRow));
        QCOMPARE(stateOf(downloads), 1);

        // The preference, from either group, and its group from above.
        clickBox(scan.treeWidgetTrashLeftOver, plistRows[1]);
        QCOMPARE(stateOf(plistRows[0]), 0);
        QCOMPARE(plistRows[0]->text(ColCheckMirror), QStringLiteral("0"));
        QCOMPARE(stateOf(widgets), 0);
        QCOMPARE(stateOf(apps), 1);
        QCOMPARE(llCSSizeTrashLeftOver, 5LL);
        clickBox(scan.treeWidgetTrashLeftOver, widgets);
        QCOMPARE(stateOf(plistRows[1]), 2);
        QCOMPARE(stateOf(apps), 2);
        QCOMPARE(llCSSizeTrashLeftOver, 605LL);

        // The download from the large files, and back from its group.
        clickBox(scan.treeWidget11, largeRow);
        QCOMPARE(stateOf(junk[dmg]), 0);
        QCOMPARE(stateOf(downloads), 0);
        QCOMPARE(totals(), QList<long long>({605, 0, 9000, 1000}));
        QCOMPARE(scan.LabelUnCheck2->text(), scan.GetSize(300 + 5 + 9000 + 1000));
        clickBox(scan.treeWidgetSystemJunk, downloads);
        QCOMPARE(stateOf(largeRow), 2);
        QCOMPARE(stateOf(largeTop), 2);
        QCOMPARE(llCSSizeLarge, 18000LL);
        // The kept copy is not ticked by its group's push-down, in either tree.
        QCOMPARE(stateOf(keptRow), 0);
        QVERIFY(!(keptRow->flags() & Qt::ItemIsEnabled));
        QCOMPARE(keptRow->text(ColKeepFlag), QStringLiteral("1"));
        QCOMPARE(stateOf(copyRow), 2);
        QCOMPARE(stateOf(junk[kept]), 0);
        QVERIFY(!(junk[kept]->flags() & Qt::ItemIsEnabled));
        QCOMPARE(stateOf(downloads), 1);
        QCOMPARE(scan.LabelUnCheck2->text(), scan.GetSize(300 + 5 + 9000 + 9000 + 1000));

        // The whole large-files root, off: the download goes off with it.
        clickBox(scan.treeWidget11, largeTop);
        QCOMPARE(stateOf(junk[dmg]), 0);
        QCOMPARE(stateOf(junk[kept]), 0);
        QCOMPARE(stateOf(downloads), 0);
        QCOMPARE(llCSSizeSystemJunk, 0LL);

        // Another copy unchecked: the keep may move, and the kept copy's
        // download can be clicked again; ticked there, the keep moves back.
        clickBox(scan.treeWidgetDuplicate, copyRow);
        QVERIFY(junk[kept]->flags() & Qt::ItemIsEnabled);
        QVERIFY(HeldReason(junk[kept]).isEmpty());
        clickBox(scan.treeWidgetSystemJunk, junk[kept]);
        QCOMPARE(stateOf(keptRow), 2);
        QCOMPARE(stateOf(copyRow), 0);
        QCOMPARE(copyRow->text(ColKeepFlag), QStringLiteral("1"));
        QVERIFY(!(copyRow->flags() & Qt::ItemIsEnabled));

        // A language entry holds its application's path, as the entries of
        // the application's other languages do: each keeps its own mark.
        Row rootRow;
        rootRow.rowId = "40";
        QTreeWidgetItem *top = add(scan.treeWidget, nullptr, rootRow);
        QList<QTreeWidgetItem *> entries;
        for (int g = 0; g < 2; ++g) {
            Row lang;
            lang.rowId = QString::number(41 + g);
            lang.parentId = "40";
            lang.layout = "1";
            QTreeWidgetItem *langRow = add(scan.treeWidget, top, lang);
            Row e;
            e.parentId = lang.rowId;
            e.layout = "1";
            e.category = CategoryLanguageEntry;
            e.bytes = 100;
            e.path = QStringLiteral("/Applications/A.app");
            entries << add(scan.treeWidget, langRow, e);
        }
        clickBox(scan.treeWidget, entries[0]);
        QCOMPARE(stateOf(entries[0]), 0);
        QCOMPARE(stateOf(entries[1]), 2);
        QCOMPARE(llCSSize, 100LL);
    }

    // Junk > Downloads holds a duplicate set's kept copy, whose row stays
    // unticked: ticking the group leaves it partly ticked. A click that
    // ticking changes nothing by unticks it; one that ticks a row ticks.
    void aPartlyTickedGroupUnticksAtOneClick_data()
    {
        QTest::addColumn<bool>("otherUnticked");
        QTest::addColumn<QList<int>>("afterClicks"); // the group's mark after each click
        QTest::newRow("only the kept copy unticked") << false << QList<int>{0, 1, 0};
        QTest::newRow("another download unticked too") << true << QList<int>{1, 0, 1};
    }
    void aPartlyTickedGroupUnticksAtOneClick()
    {
        QFETCH(bool, otherUnticked);
        QFETCH(QList<int>, afterClicks);
        ScanFixture f;
        vextest::ScopedRoot root;
        QScan scan(nullptr, true, nullptr);
        const QString kept = QStringLiteral("/Users/u/Downloads/\"kept\" $(id)\ncopy");
        const QStringList others{QStringLiteral("/Users/u/Downloads/-rf `id`.dmg"),
                                 QStringLiteral("/Users/u/Downloads/other")};
        QTreeWidgetItem *downloads = MakeGroupRow(scan.treeWidgetSystemJunk, QStringLiteral("d"), GroupDownloads,
                                                  RootSystemJunk);
        QList<QTreeWidgetItem *> rows;
        for (const QString &p : QStringList{kept} + others) {
            FileRow r;
            r.name = QStringLiteral("f");
            r.path = p;
            r.bytes = 9000;
            r.category = CategorySystemJunk;
            rows << MakeFileRow(downloads, r);
        }
        QTreeWidgetItem *dupRoot = duplicateTree(scan.treeWidgetDuplicate, {2}, true, &root);
        dupRoot->child(0)->child(0)->setText(ColEntryPath, kept);
        root.writeFile(kept, "the same bytes");
        scan.keepCopiesInEveryTree();
        if (otherUnticked)
            clickBox(scan.treeWidgetSystemJunk, rows.last());
        QCOMPARE(stateOf(rows.first()), 0);
        QCOMPARE(stateOf(downloads), 1);

        for (int i = 0; i < afterClicks.size(); ++i) {
            clickBox(scan.treeWidgetSystemJunk, downloads);
            const int group = afterClicks.at(i);
            QVERIFY2(stateOf(downloads) == group, qPrintable(QString("click %1: %2").arg(i + 1).arg(stateOf(downloads))));
            // The kept copy's row stays unticked and held; the others follow
            // the group, and so does the selected figure.
            QCOMPARE(stateOf(rows.first()), 0);
            QVERIFY(!(rows.first()->flags() & Qt::ItemIsEnabled));
            qint64 ticked = 0;
            for (int r = 1; r < rows.size(); ++r) {
                QCOMPARE(stateOf(rows.at(r)), group == 0 ? 0 : 2);
                ticked += stateOf(rows.at(r)) == 2 ? 9000 : 0;
            }
            QCOMPARE(llCSSizeSystemJunk, ticked);
        }
    }

    // A finish slot can hand the results over while another tree's build
    // still adds rows; the figure that build leaves, in its event passes and
    // at its end, counts a path of two trees once, as the hand-over did.
    void aBuildAfterTheHandOverCountsEachPathOnce()
    {
        ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString dmg = QStringLiteral("/Users/u/Downloads/-rf `id`.dmg");
        Row large;
        large.parentId = "32";
        large.layout = "1";
        large.category = CategoryLarge;
        large.bytes = 900000;
        large.path = dmg;
        add(scan.treeWidget11, nullptr, large);
        llCSSizeLarge = 900000;
        QTreeWidgetItem *downloads = MakeGroupRow(scan.treeWidgetSystemJunk, QStringLiteral("d"), GroupDownloads,
                                                  RootSystemJunk);
        {
            treeframe::TreeFrame build(scan, ScanCategory::SystemJunk);
            for (const QString &p : {dmg, QStringLiteral("/Users/u/Downloads/other")}) {
                FileRow junk;
                junk.name = QStringLiteral("f");
                junk.path = p;
                junk.bytes = 900000;
                junk.category = CategorySystemJunk;
                MakeFileRow(downloads, junk);
                llCSSizeSystemJunk += 900000;
                build.refreshSelectedLabel();
                build.pumpEvents(true);
                QCOMPARE(scan.LabelUnCheck2->text(), scan.GetSize(llCSSizeLarge + llCSSizeSystemJunk - 900000));
            }
            llCSSizeSystemJunk += 1000; // a last row, laid out only when the build ends
            build.refreshSelectedLabel();
        }
        QCOMPARE(scan.LabelUnCheck2->text(), scan.GetSize(1801000));
    }

    void negativeSizesShowAsZero()
    {
        ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        groupTree(scan.treeWidgetCache, GroupUserCaches, RootCaches, {-5000, 100}, CategoryCaches);
        QCOMPARE(scan.GetSizeSlimsInfoCache(), scan.GetSize(0));
        QCOMPARE(llCSSizeCache, -4900LL);
        QCOMPARE(lltoUdateUnckeLabelOnDeletion, -4900LL);
    }

    // ------------------------------------------------------------ reveal

    void reveal_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("folder"); // macOS path of the folder shown; empty: nothing shown

        const QString hostile = QStringLiteral("/Users/u/Movies/-$(touch pwned)`id`\"q\"\n\\x.mov");
        QTest::newRow("large file") << 6 << "/Users/u/Movies/big.mov" << 9 << "/Users/u/Movies";
        QTest::newRow("hostile name") << 6 << hostile << 9 << "/Users/u/Movies";
        QTest::newRow("duplicate shows its own folder") << 7 << "/Users/u/Documents/a copy" << 9
                                                        << "/Users/u/Documents";
        QTest::newRow("other column") << 6 << "/Users/u/Movies/big.mov" << 2 << "";
        QTest::newRow("empty path") << 6 << "" << 9 << "";
        QTest::newRow("language row") << 10 << "/Applications/A.app/Contents/Resources/fr.lproj" << 9 << "";
        QTest::newRow("no category") << 0 << "/Users/u/Movies/big.mov" << 9 << "";
    }
    void reveal()
    {
        QFETCH(int, category);
        QFETCH(QString, path);
        QFETCH(int, column);
        QFETCH(QString, folder);

        vextest::ScopedRoot root;
        ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        QList<QUrl> opened;
        recordOpened(opened);
        Row r;
        r.parentId = "32";
        r.category = category;
        r.path = path.isEmpty() ? QString() : vex::macPath(path);
        QTreeWidgetItem *item = add(scan.treeWidget11, nullptr, r);
        emit scan.treeWidget11->itemDoubleClicked(item, column);
        if (folder.isEmpty()) {
            QVERIFY(opened.isEmpty());
        } else {
            QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(vex::macPath(folder))});
        }

        // Nothing is shown while a category still runs.
        opened.clear();
        bLargeFile = true;
        emit scan.treeWidget11->itemDoubleClicked(item, 9);
        QVERIFY(opened.isEmpty());
    }

    void revealJunkApplication()
    {
        vextest::ScopedRoot root;
        ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        QList<QUrl> opened;
        recordOpened(opened);
        hashJunkList.clear();
        hashJunkList.insert("Kit", vex::macPath("/Applications/Old.app/Contents/a.nib"));
        hashJunkList.insert("Kit", vex::macPath("/Applications/Kit.app/Contents/Resources/b.nib"));
        Row r;
        r.category = CategorySystemJunk;
        r.path = "Kit";
        QTreeWidgetItem *app = add(scan.treeWidgetSystemJunk, nullptr, r);
        scan.OnButtonClicked(app);
        r.path = vex::macPath("/Users/u/Downloads/setup.dmg");
        QTreeWidgetItem *download = add(scan.treeWidgetSystemJunk, nullptr, r);
        scan.OnButtonClicked(download);
        hashJunkList.clear();
        QCOMPARE(opened, (QList<QUrl>{QUrl::fromLocalFile(vex::macPath("/Applications")),
                                      QUrl::fromLocalFile(vex::macPath("/Users/u/Downloads"))}));
    }
};

QTEST_MAIN(TestSelection)
#include "test_selection.moc"
