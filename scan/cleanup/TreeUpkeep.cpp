#include "scan/cleanup/TreeUpkeep.h"

#include "scan/JunkItemRecord.h"
#include "scan/cleanup/RemovalPaths.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"

#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <sys/stat.h>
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
    struct stat st;
    return ::lstat(QFile::encodeName(HostPath(path)).constData(), &st) != 0;
}

void RefreshRemovedRows(QTreeWidget *tree, RefreshKind kind, const std::function<void(qint64)> &lowered)
{
    selection::QuietWrites quiet(tree);
    QTreeWidgetItem *first = tree->topLevelItemCount() ? tree->topLevelItem(0) : nullptr;

    auto remove = [&](QTreeWidgetItem *x, bool childless) {
        const qint64 rem = num(x, ColRemainingSize);
        if (lowered)
            lowered(rem);
        QTreeWidgetItem *p = x->parent();
        if (!p) {
            if (x == first)
                first = nullptr;
            takeOut(tree, x);
            return;
        }
        const quint64 xp = pid(x);
        if (kind == RefreshKind::Duplicates) {
            const qint64 layout = qint64(selection::readId(x, ColLayoutCode));
            const bool fileRow = childless || xp > RowLanguages;
            lower(p, ColRemainingSize, rem, false);
            lower(p, ColCountText, fileRow ? layout : num(x, ColCountText), true);
            if (first)
                lower(first, ColCountText, layout, true);
            if (first && fileRow && !childless)
                lower(first, ColRemainingSize, rem, true);
        } else {
            lower(p, ColRemainingSize, rem, false);
            const qint64 count = num(x, ColCountText);
            lower(p, ColCountText, count, true);
            if (kind == RefreshKind::Languages && first)
                lower(first, ColCountText, count, true);
        }
        takeOut(tree, x);
    };

    for (QTreeWidgetItem *x : collect(tree, isRemovedRow))
        remove(x, false);
    // Checked rows right under the languages root with nothing left below.
    for (QTreeWidgetItem *x : collect(tree, [](QTreeWidgetItem *r) {
             return checked(r) && pid(r) == RowLanguages && r->childCount() == 0;
         }))
        remove(x, true);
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

void UncheckRowsStillPresent(QTreeWidget *tree, const QSet<QString> &present)
{
    if (present.isEmpty())
        return;
    selection::QuietWrites quiet(tree);
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *row = *it;
        if (row->checkState(ColName) == Qt::Unchecked)
            continue;
        const QString entry = row->text(ColEntryPath);
        bool stays = (!entry.isEmpty() && present.contains(entry))
            || (!row->text(ColLprojPath).isEmpty() && present.contains(row->text(ColLprojPath)));
        if (!stays && pid(row) == GroupSystemJunk) {
            for (const QString &f : hashJunkList.values(entry))
                stays = stays || present.contains(f);
        }
        if (!stays)
            continue;
        row->setCheckState(ColName, Qt::Unchecked);
        row->setText(ColCheckMirror, QStringLiteral("0"));
        for (QTreeWidgetItem *up = row->parent(); up; up = up->parent()) {
            if (up->checkState(ColName) == Qt::Checked) {
                up->setCheckState(ColName, Qt::PartiallyChecked);
                up->setText(ColCheckMirror, QStringLiteral("2"));
            }
        }
    }
}

void PruneRows(QTreeWidget *tree, const std::function<bool(QTreeWidgetItem *)> &gone)
{
    selection::QuietWrites quiet(tree);
    for (QTreeWidgetItem *x : collect(tree, [&](QTreeWidgetItem *r) { return checked(r) && gone(r); }))
        takeOut(tree, x);
}

} // namespace cleanup
