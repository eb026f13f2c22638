#include "scan/selection/OverlapTracker.h"

#include "scan/selection/SelectionEngine.h"

#include <QTreeWidget>

namespace selection {

OverlapTracker::OverlapTracker(const QList<QTreeWidget *> &trees) : m_trees(trees)
{
    for (QTreeWidget *tree : m_trees)
        ResultRow::SetRowWatcher(tree, this);
}

OverlapTracker::~OverlapTracker()
{
    for (QTreeWidget *tree : qAsConst(m_trees))
        ResultRow::SetRowWatcher(tree, nullptr);
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        ResultRow::ForgetRowWatcher(const_cast<QTreeWidgetItem *>(it.key()));
}

Overlap OverlapTracker::selected(const QTreeWidget *tree) const
{
    Overlap o;
    o.bytes = m_checked.overlapBytes();
    if (!tree)
        o.items = m_checked.repeatedItems();
    else if (const int slot = m_trees.indexOf(const_cast<QTreeWidget *>(tree)); slot >= 0)
        o.items = m_checked.repeatedItems(slot);
    return o;
}

void OverlapTracker::take(const QTreeWidgetItem *row, const Held &held)
{
    if (!held.in)
        return;
    for (const auto &p : held.paths)
        m_checked.remove(p.first, row);
}

void OverlapTracker::put(const QTreeWidgetItem *row, const Held &held)
{
    if (!held.in)
        return;
    for (const auto &p : held.paths)
        m_checked.add(p.first, p.second, held.slot, row, held.item);
}

void OverlapTracker::rowChanged(QTreeWidgetItem *row, int column)
{
    auto it = m_rows.find(row);
    const bool joined = it == m_rows.end();
    if (joined) {
        Held held;
        held.slot = m_trees.indexOf(row->treeWidget());
        it = m_rows.insert(row, held);
    }
    const bool checked = row->data(ResultRow::ColName, Qt::CheckStateRole).toInt() == Qt::Checked;
    if (!joined && column == ResultRow::ColName) {
        // Only the mark moved: what the row stands for is known.
        const bool in = checked && !it->paths.isEmpty();
        if (in != it->in) {
            take(row, *it);
            it->in = in;
            put(row, *it);
        }
        return;
    }
    Held now;
    now.slot = it->slot;
    if (countsWhenChecked(row)) {
        const RowPaths r = pathsOf(row, m_keys);
        for (const auto &p : r.paths)
            now.paths.append({m_checked.place(p.first), p.second});
        now.item = r.item;
    }
    now.in = checked && !now.paths.isEmpty();
    if (now.paths == it->paths && now.item == it->item && now.in == it->in)
        return;
    take(row, *it);
    *it = now;
    put(row, *it);
}

void OverlapTracker::rowGone(QTreeWidgetItem *row)
{
    const auto it = m_rows.find(row);
    if (it == m_rows.end())
        return;
    take(row, *it);
    m_rows.erase(it);
}

} // namespace selection
