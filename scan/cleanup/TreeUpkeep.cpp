#include "scan/cleanup/TreeUpkeep.h"

#include "common/PathOverlap.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "scan/JunkItemRecord.h"
#include "scan/cleanup/RemovalPaths.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"

#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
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

void takeOut(QTreeWidget *tree, QTreeWidgetItem *row)
{
    if (QTreeWidgetItem *p = row->parent())
        p->removeChild(row);
    else
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(row));
    delete row;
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

/// Rows leave the tree with the model's signals on, so a shown view lets go
/// of them; only the writes before are quiet.
void takeOutAll(QTreeWidget *tree, const std::vector<QTreeWidgetItem *> &rows)
{
    for (QTreeWidgetItem *x : rows)
        takeOut(tree, x);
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
/// Marks a row whose check mark was taken for an item still present.
constexpr int kHeldRole = Qt::UserRole + 41;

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
    for (int cut = path.lastIndexOf(QLatin1Char('/')); cut > 0; cut = path.lastIndexOf(QLatin1Char('/'), cut - 1))
        if (std::binary_search(sorted.cbegin(), sorted.cend(), path.left(cut)))
            return true;
    return false;
}

void SettleRows(QTreeWidget *tree, const QSet<QString> &request, const QSet<QString> &removed,
                const QSet<QString> &present)
{
    QStringList sortedRemoved(removed.begin(), removed.end());
    std::sort(sortedRemoved.begin(), sortedRemoved.end());
    selection::QuietWrites quiet(tree);
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *row = *it;
        const QString path = row->text(ColEntryPath);
        const quint64 p = pid(row);
        if (row->childCount() != 0 || path.isEmpty() || p == 0 || p == GroupSystemJunk || p == RowUniversal
            || (p >= RowLanguages && p < FirstDuplicateSet) || present.contains(path))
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
            row->setData(ColName, kHeldRole, true);
            const QString entry = row->text(ColEntryPath);
            items.insert(pid(row) > RowLanguages && pid(row) < FirstDuplicateSet
                             ? entry + QLatin1Char('\n') + row->text(ColLprojPath)
                             : entry);
        }
        uncheckKeepingAbove(row);
    }
    return items;
}

namespace {
struct Sums
{
    qint64 bytes = 0;
    quint64 count = 0;
};

Sums recount(QTreeWidgetItem *row)
{
    Sums s;
    if (row->childCount() == 0) {
        s.bytes = num(row, ColSizeBytes);
        s.count = qMax<quint64>(1, RowNumber(row, ColCountText));
        return s;
    }
    for (int i = 0; i < row->childCount(); ++i) {
        const Sums c = recount(row->child(i));
        s.bytes += c.bytes;
        s.count += c.count;
    }
    row->setText(ColSizeText, SizeText(s.bytes));
    row->setText(ColCountText, CountText(s.count));
    row->setText(ColRemainingSize, QString::number(s.bytes));
    if (!row->text(ColSizeBytes).isEmpty())
        row->setText(ColSizeBytes, QString::number(s.bytes));
    return s;
}
} // namespace

void RecountFigures(QTreeWidget *tree)
{
    selection::QuietWrites quiet(tree);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        recount(tree->topLevelItem(i));
}

qint64 FoundBytes(const QList<QTreeWidget *> &trees)
{
    // Each byte once: a path listed in several trees, or inside a listed
    // folder, adds nothing more.
    qint64 loose = 0;
    vex::PathOverlap paths;
    const vex::PathKeys keys;
    for (QTreeWidget *tree : trees) {
        if (!tree)
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QTreeWidgetItem *row = *it;
            if (row->childCount() != 0 || num(row, ColKeepFlag) == 1 || pid(row) == 0)
                continue;
            const selection::RowPaths r = selection::pathsOf(row, keys);
            loose += r.loose;
            for (const auto &p : r.paths)
                paths.add(p.first, p.second, 0, row, r.item);
        }
    }
    return loose + paths.onceBytes();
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
        if (row->childCount() != 0 || !row->data(ColName, kHeldRole).toBool())
            continue;
        row->setData(ColName, kHeldRole, QVariant());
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
        int on = 0;
        bool partial = false;
        for (int i = 0; i < r->childCount(); ++i) {
            const Qt::CheckState s = r->child(i)->checkState(ColName);
            on += s == Qt::Checked;
            partial = partial || s == Qt::PartiallyChecked;
        }
        const bool all = on == r->childCount();
        r->setCheckState(ColName, all ? Qt::Checked : (on || partial) ? Qt::PartiallyChecked : Qt::Unchecked);
        r->setText(ColCheckMirror, all ? QStringLiteral("1") : (on || partial) ? QStringLiteral("2") : QStringLiteral("0"));
    }
    return rechecked;
}

void PruneRows(QTreeWidget *tree, const std::function<bool(QTreeWidgetItem *)> &gone)
{
    takeOutAll(tree, collect(tree, [&](QTreeWidgetItem *r) { return checked(r) && gone(r); }));
}

} // namespace cleanup
