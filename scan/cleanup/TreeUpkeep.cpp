#include "scan/cleanup/TreeUpkeep.h"

#include "common/PathOverlap.h"
#include "platform/fileops/FileOps.h"
#include "platform/Paths.h"
#include "scan/JunkItemRecord.h"
#include "scan/EntryTotals.h"
#include "scan/ScanGlobals.h"
#include "scan/cleanup/RemovalPaths.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"
#include "scan/trees/TreeFigures.h"

#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace cleanup {

namespace {

using namespace ResultRow;

qint64 num(const QTreeWidgetItem *item, int column) { return selection::readSigned(item, column); }
quint64 pid(const QTreeWidgetItem *item) { return selection::readId(item, ColParentId); }
bool checked(const QTreeWidgetItem *item) { return item->checkState(ColName) == Qt::Checked; }

void lower(QTreeWidgetItem *row, int column, qint64 by, bool blanks)
{
    const qint64 v = num(row, column) - by;
    row->setText(column, blanks ? QString::number(v) + QStringLiteral("   ") : QString::number(v));
}

/// Collects the rows `take` chooses in tree order; rows under a chosen row are
/// not visited (they go with it).
std::vector<QTreeWidgetItem *> collect(QTreeWidget *tree, const std::function<bool(QTreeWidgetItem *)> &take)
{
    std::vector<QTreeWidgetItem *> rows;
    std::vector<QTreeWidgetItem *> stack;
    for (int i = tree->topLevelItemCount() - 1; i >= 0; --i)
        stack.push_back(tree->topLevelItem(i));
    while (!stack.empty()) {
        QTreeWidgetItem *row = stack.back();
        stack.pop_back();
        if (take(row)) {
            rows.push_back(row);
            continue;
        }
        for (int i = row->childCount() - 1; i >= 0; --i)
            stack.push_back(row->child(i));
    }
    return rows;
}

bool isRemovedRow(const QTreeWidgetItem *row)
{
    if (!checked(row))
        return false;
    const quint64 p = pid(row);
    const quint64 layout = selection::readId(row, ColLayoutCode);
    return p < RowLanguages || (p > RowLanguages && (layout == 1 || layout == 2));
}

} // namespace

bool EntryGone(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Missing from its own folder while that folder is there: a folder above
    // that is away for a moment (or refused) says nothing about the item.
    const vex::OpenParent parent = vex::openParentOf(HostPath(path));
    if (parent.fd < 0 || parent.absent || !parent.error.isEmpty())
        return false;
    struct stat st;
    return ::fstatat(parent.fd, parent.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
}

namespace {

void takeFigures(RefreshKind kind, QTreeWidgetItem *&first, QTreeWidgetItem *x,
                 const std::function<void(qint64)> &lowered)
{
    const qint64 rem = num(x, ColRemainingSize);
    if (lowered)
        lowered(rem);
    QTreeWidgetItem *p = x->parent();
    if (!p) {
        if (x == first)
            first = nullptr;
        return;
    }
    const quint64 xp = pid(x);
    if (kind == RefreshKind::Duplicates) {
        const qint64 layout = qint64(selection::readId(x, ColLayoutCode));
        const bool fileRow = xp > RowLanguages;
        lower(p, ColRemainingSize, rem, false);
        lower(p, ColCountText, fileRow ? layout : num(x, ColCountText), true);
        if (first)
            lower(first, ColCountText, layout, true);
        if (first && fileRow)
            lower(first, ColRemainingSize, rem, true);
    } else {
        lower(p, ColRemainingSize, rem, false);
        const qint64 count = num(x, ColCountText);
        lower(p, ColCountText, count, true);
        // An entry's count also leaves the root above its group.
        if (kind == RefreshKind::Languages && first && first != p)
            lower(first, ColCountText, count, true);
    }
}

/// A row whose rows below all go: none is left, or a checked duplicate
/// group keeps its kept copy alone (a finished run takes such a group out
/// whole; one the user left partly checked keeps its kept copy).
bool rowsAllGo(const QTreeWidgetItem *row, const QSet<QTreeWidgetItem *> &going)
{
    bool left = false;
    for (int i = 0; i < row->childCount(); ++i) {
        QTreeWidgetItem *c = row->child(i);
        if (going.contains(c))
            continue;
        if (!selection::isKept(c))
            return false;
        left = true;
    }
    return !left || checked(row);
}

int depthOf(const QTreeWidgetItem *row)
{
    int depth = 0;
    for (const QTreeWidgetItem *up = row->parent(); up; up = up->parent())
        ++depth;
    return depth;
}

/// Takes the rows out and deletes them, with the rows below them; then each
/// row they were below whose rows all went goes as well, and so on upward:
/// a group or root whose rows all went does not stay behind with its
/// figures. Each row that holds rows that go gives up its rows and takes
/// back the ones that stay in one step, so the model changes once per such
/// row and the view lays the tree out once at the end, however many rows
/// go and whichever row the user made current; the current row, the
/// selected rows and the expanded rows among those that stay are kept.
void takeOutAll(QTreeWidget *tree, const std::vector<QTreeWidgetItem *> &rows)
{
    if (rows.empty())
        return;
    QSet<QTreeWidgetItem *> going(rows.begin(), rows.end());
    // Rows above those that go, looked at deepest first, each once.
    std::map<int, QSet<QTreeWidgetItem *>, std::greater<int>> above;
    for (QTreeWidgetItem *x : rows)
        if (QTreeWidgetItem *p = x->parent())
            above[depthOf(p)].insert(p);
    while (!above.empty()) {
        const auto level = above.begin();
        const int depth = level->first;
        const QSet<QTreeWidgetItem *> rowsAbove = std::move(level->second);
        above.erase(level);
        for (QTreeWidgetItem *p : rowsAbove) {
            if (going.contains(p) || !rowsAllGo(p, going))
                continue;
            going.insert(p);
            if (QTreeWidgetItem *up = p->parent())
                above[depth - 1].insert(up);
        }
    }
    // Each row that goes first, by the row it is below; one below another
    // that goes is deleted with it.
    QHash<QTreeWidgetItem *, QSet<QTreeWidgetItem *>> byHolder;
    for (QTreeWidgetItem *x : qAsConst(going)) {
        bool under = false;
        for (QTreeWidgetItem *p = x->parent(); p && !under; p = p->parent())
            under = going.contains(p);
        if (!under)
            byHolder[x->parent() ? x->parent() : tree->invisibleRootItem()].insert(x);
    }
    auto stays = [&going](QTreeWidgetItem *r) {
        for (; r; r = r->parent())
            if (going.contains(r))
                return false;
        return true;
    };
    // A current row that goes would hand its mark to each next row in turn,
    // and the view would lay the tree out for each: no row is current
    // while rows go.
    QTreeWidgetItem *current = tree->currentItem();
    const int column = qMax(0, tree->currentColumn());
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    if (tree->selectionModel())
        tree->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    std::vector<QTreeWidgetItem *> doomed;
    for (auto it = byHolder.cbegin(); it != byHolder.cend(); ++it) {
        QTreeWidgetItem *holder = it.key();
        // What is expanded among the rows that stay below it, and itself:
        // rows taken out and put back come back folded.
        std::vector<QTreeWidgetItem *> expanded;
        std::vector<QTreeWidgetItem *> walk{holder};
        while (!walk.empty()) {
            QTreeWidgetItem *r = walk.back();
            walk.pop_back();
            if (r->childCount() == 0 || (r != holder && it->contains(r)))
                continue;
            if (r != tree->invisibleRootItem() && r->isExpanded())
                expanded.push_back(r);
            for (int i = 0; i < r->childCount(); ++i)
                walk.push_back(r->child(i));
        }
        const QList<QTreeWidgetItem *> children = holder->takeChildren();
        QList<QTreeWidgetItem *> kept;
        kept.reserve(children.size() - it->size());
        for (QTreeWidgetItem *c : children) {
            if (it->contains(c))
                doomed.push_back(c);
            else
                kept.append(c);
        }
        holder->addChildren(kept);
        for (QTreeWidgetItem *r : expanded)
            r->setExpanded(true);
    }
    for (QTreeWidgetItem *r : selected)
        if (stays(r))
            r->setSelected(true);
    const bool keepCurrent = current && stays(current);
    // Taken out of the tree already, they go without a word to the view.
    for (QTreeWidgetItem *r : doomed)
        delete r;
    if (keepCurrent)
        tree->setCurrentItem(current, column, QItemSelectionModel::NoUpdate);
}

} // namespace

void RemoveRemovedRows(QTreeWidget *tree, RefreshKind kind, const std::function<void(qint64)> &lowered)
{
    const std::vector<QTreeWidgetItem *> rows = collect(tree, isRemovedRow);
    {
        selection::QuietWrites quiet(tree);
        QTreeWidgetItem *first = tree->topLevelItemCount() ? tree->topLevelItem(0) : nullptr;
        for (QTreeWidgetItem *x : rows)
            takeFigures(kind, first, x, lowered);
    }
    takeOutAll(tree, rows);
}

void DropEmptiedLanguageGroups(QTreeWidget *tree, const std::function<void(qint64)> &lowered)
{
    // Removing a group never empties another, so one collection suffices.
    const std::vector<QTreeWidgetItem *> rows = collect(tree, [](QTreeWidgetItem *r) {
        return checked(r) && pid(r) == RowLanguages && r->childCount() == 0;
    });
    {
        selection::QuietWrites quiet(tree);
        for (QTreeWidgetItem *x : rows) {
            const qint64 rem = num(x, ColRemainingSize);
            if (lowered)
                lowered(rem);
            if (QTreeWidgetItem *root = x->parent()) {
                lower(root, ColRemainingSize, rem, false);
                lower(root, ColCountText, num(x, ColCountText), true);
            }
        }
    }
    takeOutAll(tree, rows);
}

void RefreshRemovedRows(QTreeWidget *tree, RefreshKind kind, const std::function<void(qint64)> &lowered)
{
    RemoveRemovedRows(tree, kind, lowered);
    if (kind == RefreshKind::Languages)
        DropEmptiedLanguageGroups(tree, lowered);
    UncheckAll(tree);
}

void UncheckAll(QTreeWidget *tree)
{
    selection::QuietWrites quiet(tree);
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        (*it)->setCheckState(ColName, Qt::Unchecked);
        (*it)->setText(ColCheckMirror, QStringLiteral("0"));
    }
}

namespace {
/// The row stands for an item of `present`: by entry path, language-folder
/// path, or, for an application row, by any of its junk files.
bool standsFor(const QTreeWidgetItem *row, const QSet<QString> &present)
{
    const QString entry = row->text(ColEntryPath);
    if ((!entry.isEmpty() && present.contains(entry))
        || (!row->text(ColLprojPath).isEmpty() && present.contains(row->text(ColLprojPath))))
        return true;
    if (pid(row) == GroupSystemJunk) {
        for (const QString &f : hashJunkList.values(entry))
            if (present.contains(f))
                return true;
    }
    return false;
}
} // namespace

bool HoldsParentId(QTreeWidget *tree, quint64 code)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (selection::readId(*it, ColParentId) == code)
            return true;
    return false;
}

namespace {
void uncheckKeepingAbove(QTreeWidgetItem *row)
{
    row->setCheckState(ColName, Qt::Unchecked);
    row->setText(ColCheckMirror, QStringLiteral("0"));
    for (QTreeWidgetItem *up = row->parent(); up; up = up->parent()) {
        if (up->checkState(ColName) == Qt::Checked) {
            up->setCheckState(ColName, Qt::PartiallyChecked);
            up->setText(ColCheckMirror, QStringLiteral("2"));
        }
    }
}
} // namespace

bool InsideAny(const QStringList &sorted, const QString &path)
{
    return AnyFolderAbove(path, [&sorted](const QString &folder) {
        return std::binary_search(sorted.cbegin(), sorted.cend(), folder);
    });
}

void SettleRows(QTreeWidget *tree, const QSet<QString> &request, const QSet<QString> &removed,
                const QSet<QString> &present)
{
    QStringList sortedRemoved(removed.begin(), removed.end());
    std::sort(sortedRemoved.begin(), sortedRemoved.end());
    selection::QuietWrites quiet(tree);
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *row = *it;
        const QString path = ItemPath(row);
        if (path.isEmpty() || present.contains(path))
            continue;
        // What lay inside a folder this run removed went with it.
        const bool gone = removed.contains(path) || (request.contains(path) && InsideAny(sortedRemoved, path));
        if (gone) {
            if (!checked(row)) {
                row->setCheckState(ColName, Qt::Checked);
                row->setText(ColCheckMirror, QStringLiteral("1"));
            }
        } else if (checked(row)) {
            uncheckKeepingAbove(row);
        }
    }
}

QSet<QString> UncheckRowsStillPresent(QTreeWidget *tree, const QSet<QString> &present)
{
    QSet<QString> items;
    if (present.isEmpty())
        return items;
    selection::QuietWrites quiet(tree);
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *row = *it;
        if (row->checkState(ColName) == Qt::Unchecked)
            continue;
        if (!standsFor(row, present))
            continue;
        if (row->childCount() == 0) {
            row->setData(ColName, MarkTakenRole, true);
            const QString entry = row->text(ColEntryPath);
            items.insert(pid(row) > RowLanguages && pid(row) < FirstDuplicateSet
                             ? entry + QLatin1Char('\n') + row->text(ColLprojPath)
                             : entry);
        }
        uncheckKeepingAbove(row);
    }
    return items;
}

void RecountItemsLeft(const QList<QTreeWidget *> &trees, const QSet<QString> &partly, const RunPaths &went)
{
    auto holdsWhatWent = [&went](const QString &path) {
        const QString inside = path + QLatin1Char('/');
        const auto at = std::lower_bound(went.removed.cbegin(), went.removed.cend(), inside);
        return at != went.removed.cend() && at->startsWith(inside);
    };
    auto wentWithRun = [&went](const QString &path) {
        return std::binary_search(went.removed.cbegin(), went.removed.cend(), path) || InsideAny(went.removed, path);
    };
    QHash<QString, vexscan::EntryTotals> measured;
    auto measure = [&measured](const QString &path) {
        auto at = measured.find(path);
        if (at == measured.end())
            at = measured.insert(path, vexscan::entryTotals(HostPath(path)));
        return *at;
    };
    for (QTreeWidget *tree : trees) {
        if (!tree)
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QTreeWidgetItem *row = *it;
            if (row->childCount() != 0)
                continue;
            const QString path = ItemPath(row);
            if (!path.isEmpty()) {
                if (!partly.contains(path) && !holdsWhatWent(path))
                    continue;
                const vexscan::EntryTotals t = measure(path);
                treefigures::WriteOwnFigures(row, t.bytes, quint64(qMax(0, t.files)));
                continue;
            }
            // An application's row of developer files: the files that went
            // leave it, those left in part are counted again.
            QVector<QPair<QString, qint64>> parts = PartsOf(row);
            bool touched = false;
            for (int i = parts.size() - 1; i >= 0; --i) {
                const QString &file = parts.at(i).first;
                if (wentWithRun(file)) {
                    parts.remove(i);
                    touched = true;
                } else if (partly.contains(file) || holdsWhatWent(file)) {
                    parts[i].second = measure(file).bytes;
                    touched = true;
                }
            }
            if (!touched)
                continue;
            qint64 bytes = 0;
            for (const auto &part : qAsConst(parts))
                bytes += part.second;
            SetParts(row, parts);
            treefigures::WriteOwnFigures(row, bytes, quint64(parts.size()));
        }
    }
}

void RecountFound(const QList<QTreeWidget *> &trees)
{
    ResetFoundReports();
    const vex::PathKeys keys;
    for (QTreeWidget *tree : trees) {
        if (!tree)
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QTreeWidgetItem *row = *it;
            if (row->childCount() != 0 || pid(row) == 0)
                continue;
            // Reported as the search reported it: each path with its bytes,
            // a language entry by its folder.
            const selection::RowPaths r = selection::pathsOf(row, keys);
            for (const auto &p : r.paths)
                AddFoundReport(p.second, p.first);
            if (r.loose != 0)
                AddFoundReport(r.loose, r.paths.isEmpty() ? row->text(ColLprojPath) : QString());
        }
    }
}

int RecheckRowsStillPresent(QTreeWidget *tree, const QSet<QString> &present)
{
    if (present.isEmpty())
        return 0;
    selection::QuietWrites quiet(tree);
    int rechecked = 0;
    QSet<QTreeWidgetItem *> above;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *row = *it;
        if (row->childCount() != 0 || !row->data(ColName, MarkTakenRole).toBool())
            continue;
        row->setData(ColName, MarkTakenRole, QVariant());
        if (!standsFor(row, present))
            continue;
        row->setCheckState(ColName, Qt::Checked);
        row->setText(ColCheckMirror, QStringLiteral("1"));
        ++rechecked;
        for (QTreeWidgetItem *up = row->parent(); up; up = up->parent())
            above.insert(up);
    }
    // Rows above follow their children, the deepest first: each once.
    std::vector<std::pair<int, QTreeWidgetItem *>> byDepth;
    for (QTreeWidgetItem *r : qAsConst(above)) {
        int depth = 0;
        for (QTreeWidgetItem *up = r->parent(); up; up = up->parent())
            ++depth;
        byDepth.emplace_back(depth, r);
    }
    std::sort(byDepth.begin(), byDepth.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &d : byDepth) {
        QTreeWidgetItem *r = d.second;
        selection::MarkBelow below;
        for (int i = 0; i < r->childCount(); ++i)
            below.add(r->child(i));
        selection::writeState(r, below.state());
    }
    return rechecked;
}

void PruneRows(QTreeWidget *tree, const std::function<bool(QTreeWidgetItem *)> &gone)
{
    takeOutAll(tree, collect(tree, gone));
}

RunPaths SortedRunPaths(const QSet<QString> &removed, const QSet<QString> &acted)
{
    RunPaths run;
    run.removed = QStringList(removed.begin(), removed.end());
    run.acted = QStringList(acted.begin(), acted.end()) + run.removed;
    std::sort(run.removed.begin(), run.removed.end());
    std::sort(run.acted.begin(), run.acted.end());
    run.acted.erase(std::unique(run.acted.begin(), run.acted.end()), run.acted.end());
    return run;
}

bool WentWithRun(const RunPaths &run, const QString &path, bool chosen)
{
    if (path.isEmpty())
        return false;
    auto atOrIn = [&path](const QStringList &sorted) {
        return std::binary_search(sorted.cbegin(), sorted.cend(), path) || InsideAny(sorted, path);
    };
    return atOrIn(run.removed) || ((chosen || atOrIn(run.acted)) && EntryGone(path));
}

qint64 FreedByMove(qint64 itemBytes, const ArchiveLeft &archive)
{
    return itemBytes - (archive.sameFileSystem ? archive.bytes : 0) - archive.linkBytes;
}

} // namespace cleanup
