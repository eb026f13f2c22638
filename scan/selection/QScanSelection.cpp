// Row clicks, check marks and selected sizes of the results window's eight
// result trees, and the reveal of a row's item in the file manager. Every
// per-tree member is the one engine applied to its own tree.
#include "scan/QScan.h"

#include "platform/fileops/Move.h"
#include "platform/LinkRecords.h"
#include "platform/Paths.h"
#include "platform/UrlOpener.h"
#include "scan/JunkItemRecord.h"
#include "scan/ScanGlobals.h"
#include "scan/cleanup/RemovalPaths.h"
#include "scan/selection/OverlapTracker.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/CategoryTrees.h"
#include "scan/trees/ResultRow.h"
#include "common/HomeGlobals.h"
#include "common/PathOverlap.h"

#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QPixmap>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <sys/stat.h>

namespace {

/// Runs one engine step on a tree with its own index, writing quietly.
template <typename Step>
void onTree(QTreeWidget *tree, Step step)
{
    const selection::RowIndex index(tree);
    selection::QuietWrites quiet(tree);
    step(index);
}

/// The bundle that holds an application's developer files, from the file
/// recorded last under its key; empty when the key has none.
QString junkApplicationPath(const QString &key)
{
    const QList<QString> files = hashJunkList.values(key);
    if (files.isEmpty())
        return QString();
    const QString mac = vex::unmapPath(files.first());
    const QString bundle = categorytrees::BundlePathOf(mac);
    return vex::macPath(bundle.isEmpty() ? mac : bundle);
}

} // namespace

#define VEX_SELECTION_DEFINE(S, TREE)                                                              \
    void QScan::MarkChildAccordingToParent##S(unsigned int id, unsigned char on)                   \
    {                                                                                              \
        onTree(TREE, [&](const selection::RowIndex &ix) { selection::pushDownChildren(ix, id, on != 0); }); \
    }                                                                                              \
    void QScan::MarkChildAccordingToRoot##S(unsigned int id, unsigned int on)                      \
    {                                                                                              \
        onTree(TREE, [&](const selection::RowIndex &ix) { selection::pushDownRoot(ix, id, on, nFileIDList); }); \
    }                                                                                              \
    void QScan::MarkRootAccordingToChild##S(unsigned int id)                                       \
    {                                                                                              \
        onTree(TREE, [&](const selection::RowIndex &ix) { selection::rollUpRoot(ix, id); });       \
    }                                                                                              \
    void QScan::CheckDuplicateRootItem##S(unsigned int id)                                         \
    {                                                                                              \
        onTree(TREE, [&](const selection::RowIndex &ix) { selection::rollUpGroup(ix, id); });      \
    }                                                                                              \
    void QScan::MarkParentAccordingToChild##S(unsigned int id)                                     \
    {                                                                                              \
        onTree(TREE, [&](const selection::RowIndex &ix) { selection::rollUpParent(ix, id); });     \
    }                                                                                              \
    void QScan::MarkEnableDupItem##S(unsigned int id)                                              \
    {                                                                                              \
        onTree(TREE, [&](const selection::RowIndex &ix) { selection::keepOneCopy(ix, id); });      \
    }                                                                                              \
    void QScan::CheckToRoot##S(unsigned int id, int state)                                         \
    {                                                                                              \
        onTree(TREE, [&](const selection::RowIndex &ix) { selection::walkToRoot(ix, id, state); }); \
    }                                                                                              \
    QString QScan::GetSizeSlimsInfo##S() { return tallyTree(TREE); }                               \
    void QScan::ShowSizeInfo##S() { showSizeInfoOf(TREE); }

VEX_SELECTION_DEFINE(, treeWidget)
VEX_SELECTION_DEFINE(Large, treeWidget11)
VEX_SELECTION_DEFINE(Duplicate, treeWidgetDuplicate)
VEX_SELECTION_DEFINE(ManageExtension, treeWidgetManageExtension)
VEX_SELECTION_DEFINE(SystemJunk, treeWidgetSystemJunk)
VEX_SELECTION_DEFINE(Cache, treeWidgetCache)
VEX_SELECTION_DEFINE(Log, treeWidgetLog)
VEX_SELECTION_DEFINE(TrashLeftOver, treeWidgetTrashLeftOver)

#undef VEX_SELECTION_DEFINE

void QScan::OnStateUpdated(QTreeWidgetItem *item, int column) { rowClicked(treeWidget, item, column); }
void QScan::OnStateUpdatedLarge(QTreeWidgetItem *item, int column) { rowClicked(treeWidget11, item, column); }
void QScan::OnStateUpdatedDuplicate(QTreeWidgetItem *item, int column)
{
    rowClicked(treeWidgetDuplicate, item, column);
}
void QScan::OnStateUpdatedManageExtension(QTreeWidgetItem *item, int column)
{
    rowClicked(treeWidgetManageExtension, item, column);
}
void QScan::OnStateUpdatedSystemJunk(QTreeWidgetItem *item, int column)
{
    rowClicked(treeWidgetSystemJunk, item, column);
}
void QScan::OnStateUpdatedCache(QTreeWidgetItem *item, int column) { rowClicked(treeWidgetCache, item, column); }
void QScan::OnStateUpdatedLog(QTreeWidgetItem *item, int column) { rowClicked(treeWidgetLog, item, column); }
void QScan::OnStateUpdatedTrashLeftOver(QTreeWidgetItem *item, int column)
{
    rowClicked(treeWidgetTrashLeftOver, item, column);
}

void QScan::rowClicked(QTreeWidget *tree, QTreeWidgetItem *item, int column)
{
    bStopImediatly = false;
    if (column != 0 || !item)
        return;
    if (bRemoveProcessStarted) {
        // What is being removed was fixed when the removal started.
        selection::restoreFromMirror(item);
        return;
    }
    if (bCSTreeStart) {
        // Rows are still being added; every row counts as chosen until then.
        ResultRow::SetCheck(item, Qt::Checked);
        return;
    }
    propagateClickOf(tree, item);
}

selection::IndexCache &QScan::selectionIndexes()
{
    if (!m_selectionIndexes) {
        QList<QTreeWidget *> all = pathTrees();
        m_selectionIndexes = new selection::IndexCache(all << treeWidget, pathTrees(), this);
    }
    return *m_selectionIndexes;
}

namespace {
/// A copy may be the one its group keeps when no one but its owner can
/// change, rename or remove it: the rule the link step holds to.
bool mayKeepCopy(const QString &path, vex::KeptFolders &known)
{
    const QString host = cleanup::HostPath(path);
    struct stat st;
    return ::lstat(QFile::encodeName(host).constData(), &st) == 0
        && vex::keptFileRefusal(host, st.st_uid, known).isEmpty();
}
/// The trees whose rows list places a copy may lie in.
QList<QTreeWidget *> placeTrees(const QScan &scan)
{
    return {scan.treeWidgetCache,          scan.treeWidgetLog,           scan.treeWidgetSystemJunk,
            scan.treeWidgetTrashLeftOver, scan.treeWidgetManageExtension, scan.treeWidget};
}
} // namespace

void QScan::propagateClickOf(QTreeWidget *tree, QTreeWidgetItem *item)
{
    // The view ticks a partly ticked row. Where ticking changes no other row
    // (a kept copy's rows stay unticked), the row would stay partly ticked at
    // every click: then the click unticks it.
    if (!selection::tickedFromPart(item)) {
        applyClickOf(tree, item);
        return;
    }
    const std::vector<int> before = selection::marksBeside(tree, item);
    applyClickOf(tree, item);
    if (item->checkState(ResultRow::ColName) != Qt::PartiallyChecked || selection::marksBeside(tree, item) != before)
        return;
    item->setCheckState(ResultRow::ColName, Qt::Unchecked);
    applyClickOf(tree, item);
}

void QScan::applyClickOf(QTreeWidget *tree, QTreeWidgetItem *item)
{
    selection::IndexCache &indexes = selectionIndexes();
    selection::MarkedRows marked;
    // The kept mark changes hands only to a copy the link step takes, the
    // fittest of them, as the trees were built.
    vex::KeptFolders known;
    const selection::KeepRule rule = keepRule(known, linkTargets());
    selection::propagateClick(indexes.rows(tree), item, nFileIDList, &marked, rule);
    // A path has one mark, but a kept copy's rows stay unchecked: its rows
    // in the other trees follow, and so do those trees' selected totals.
    QSet<QTreeWidget *> others;
    for (QTreeWidget *other : selection::carryToSamePath(indexes, tree, item, marked, rule))
        others.insert(other);
    for (QTreeWidget *other : selection::holdKeptCopies(indexes, treeWidgetDuplicate))
        others.insert(other);
    others.remove(tree);
    for (QTreeWidget *other : qAsConst(others))
        selectedTotalOf(other) = selection::tallyTree(other).bytes;
    InfoLabel->clear();
    ScanningLabel->hide();
    showSizeInfoOf(tree);
}

selection::KeepRule QScan::keepRule(vex::KeptFolders &known, const selection::LinkTargets &targets)
{
    if (treeWidgetDuplicate->topLevelItemCount() > 0) {
        // Each tree is read once after it changed, and only once there are copies.
        for (QTreeWidget *t : placeTrees(*this))
            if (m_listedStale.contains(t) || !m_listedKeys.contains(t))
                m_listedKeys.insert(t, selection::listedKeys(t));
        m_listedStale.clear();
    }
    selection::KeepRule rule;
    rule.mayKeep = [&known](const QString &path) { return mayKeepCopy(path, known); };
    rule.targets = &targets;
    rule.listed = [this](const QString &key) {
        selection::Place place = selection::Unlisted;
        for (auto it = m_listedKeys.cbegin(); it != m_listedKeys.cend(); ++it)
            place = std::max(place, it.value().value(key, selection::Unlisted));
        return place;
    };
    return rule;
}

void QScan::keepCopiesInEveryTree(QTreeWidget *built)
{
    // A tree built while the record is read waits for its targets.
    if (built && m_linkReading) {
        if (!m_keepAfterReading.contains(built))
            m_keepAfterReading << built;
        return;
    }
    // Rows came or went: after a run its new links count too.
    const selection::LinkTargets &targets = linkTargets(!built);
    QList<QTreeWidget *> trees = pathTrees() << treeWidget;
    // As the trees are built, each group keeps the copy no other tree offers
    // for removal (and a made link leads to) where it has one.
    if (built && placeTrees(*this).contains(built))
        m_listedStale.insert(built);
    bool moved = false;
    vex::KeptFolders known;
    const selection::KeepRule rule = keepRule(known, targets);
    if (built && treeWidgetDuplicate->topLevelItemCount() > 0)
        moved = selection::placeKeptCopies(treeWidgetDuplicate, rule);
    // Rows that came to another tree than the duplicates can only be rows
    // of copies listed already: that tree is the one to look at.
    if (built && built != treeWidgetDuplicate && !moved) {
        if (!trees.contains(built))
            return;
        trees = {built};
    }
    QList<QTreeWidget *> changed = selection::holdKeptCopies(trees, treeWidgetDuplicate, targets, rule);
    if (moved)
        changed << treeWidgetDuplicate;
    for (QTreeWidget *t : qAsConst(changed))
        selectedTotalOf(t) = selection::tallyTree(t).bytes;
}

void QScan::untickItems(const QStringList &items, const QStringList &apps)
{
    const vex::PathKeys keys;
    QSet<QString> itemKeys;
    for (const QString &p : items)
        itemKeys.insert(keys.key(p));
    const QSet<QString> appKeys(apps.begin(), apps.end());
    for (QTreeWidget *tree : pathTrees()) {
        // The rows are found first: a click's roll-ups change marks, not rows.
        QList<QTreeWidgetItem *> found;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QString key = selection::pathKeyOf(*it, keys);
            if ((!key.isEmpty() && itemKeys.contains(key))
                || (selection::readId(*it, ResultRow::ColParentId) == ResultRow::GroupSystemJunk
                    && appKeys.contains((*it)->text(ResultRow::ColEntryPath))))
                found << *it;
        }
        for (QTreeWidgetItem *row : qAsConst(found)) {
            // The rows of one path follow the first one's click.
            if (row->checkState(ResultRow::ColName) == Qt::Unchecked)
                continue;
            row->setCheckState(ResultRow::ColName, Qt::Unchecked);
            propagateClickOf(tree, row);
        }
    }
}

long long &QScan::selectedTotalOf(QTreeWidget *tree)
{
    if (tree == treeWidget11)
        return llCSSizeLarge;
    if (tree == treeWidgetDuplicate)
        return llCSSizeDuplicate;
    if (tree == treeWidgetManageExtension)
        return llCSSizeManageExtension;
    if (tree == treeWidgetSystemJunk)
        return llCSSizeSystemJunk;
    if (tree == treeWidgetCache)
        return llCSSizeCache;
    if (tree == treeWidgetLog)
        return llCSSizeLog;
    if (tree == treeWidgetTrashLeftOver)
        return llCSSizeTrashLeftOver;
    return llCSSize;
}

QString QScan::tallyTree(QTreeWidget *tree)
{
    const selection::Tally tally = selection::tallyTree(tree);
    selectedTotalOf(tree) = tally.bytes;
    // Each byte once: a path checked in several trees, or inside a checked
    // folder, adds nothing more; a path checked in several trees is one item.
    llItemCount += tally.items - m_overlap->selected(tree).items;
    const long long total = SelectedBytes();
    lltoUdateUnckeLabelOnDeletion = total;
    // A size text read as a negative number would show as gigabytes.
    strSizeForCompleteSize = GetSize(qMax(total, 0LL));
    updateCleanupButton();
    return strSizeForCompleteSize;
}

QList<QTreeWidget *> QScan::pathTrees() const
{
    return {treeWidget11, treeWidgetCache, treeWidgetTrashLeftOver, treeWidgetDuplicate, treeWidgetManageExtension,
            treeWidgetLog, treeWidgetSystemJunk};
}

qint64 QScan::SelectedOverlapBytes() const { return m_overlap->selected().bytes; }

qint64 QScan::SelectedBytes() const
{
    return llCSSize + llCSSizeLarge + llCSSizeDuplicate + llCSSizeManageExtension + llCSSizeSystemJunk + llCSSizeCache
        + llCSSizeLog + llCSSizeTrashLeftOver - SelectedOverlapBytes();
}

void QScan::showSizeInfoOf(QTreeWidget *tree)
{
    SetLabelUnCheckLength(tallyTree(tree));
    ScanningLabel->setPixmap(QPixmap(QStringLiteral(":/images/img_ScanWarning.png")));
    ScanningLabel->show();
    for (QLabel *l : {TotalJunkLbl, TotalJunkSizelbl, ScanStopLabel, DotLabel})
        l->hide();
    // The scan left the trees see-through; a tree the user works in is opaque.
    QPalette pal = tree->palette();
    QColor base = pal.color(QPalette::Current, QPalette::Base);
    base.setAlpha(255);
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(base, Qt::SolidPattern));
    tree->setAlternatingRowColors(true);
    tree->setPalette(pal);
}

void QScan::OnDoubleClick(QTreeWidgetItem *item, int column)
{
    if (anyStartedFlag() || bUniversal || column != ResultRow::ColPreview)
        return;
    OnButtonClicked(item);
}

void QScan::OnButtonClicked(QTreeWidgetItem *item)
{
    if (!item)
        return;
    QString path;
    switch (selection::readId(item, ResultRow::ColCategory)) {
    case ResultRow::CategorySystemJunk:
        // An application row names its files' key; the other rows hold a path.
        path = junkApplicationPath(item->text(ResultRow::ColEntryPath));
        if (path.isEmpty())
            path = item->text(ResultRow::ColEntryPath);
        break;
    case ResultRow::CategoryDuplicate:
        path = item->text(ResultRow::ColEntryPath);
        if (path.isEmpty())
            path = item->text(ResultRow::ColPathCopy);
        break;
    case ResultRow::CategoryCaches:
    case ResultRow::CategoryLogs:
    case ResultRow::CategoryTrashLeftOvers:
    case ResultRow::CategoryExtensions:
    case ResultRow::CategoryLarge:
    case ResultRow::CategoryUniversal:
        path = item->text(ResultRow::ColEntryPath);
        break;
    default:
        return;
    }
    // Only an absolute path names a place; nothing is shown for the rest.
    if (!path.startsWith(QLatin1Char('/')))
        return;
    const QString folder = QFileInfo(cleanup::HostPath(path)).absolutePath();
    vex::openUrl(QUrl::fromLocalFile(folder));
}
