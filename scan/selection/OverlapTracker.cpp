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
    for (const auto &p : held.paths)
        m_checked.remove(p.first, row);
}

void OverlapTracker::rowChanged(QTreeWidgetItem *row)
{
    auto it = m_rows.find(row);
    if (it == m_rows.end()) {
        Held held;
        held.slot = m_trees.indexOf(row->treeWidget());
        it = m_rows.insert(row, held);
    }
    RowPaths now;
    if (isCountedRow(row))
        now = pathsOf(row, m_keys);
    if (now.paths == it->paths && now.item == it->item)
        return;
    take(row, *it);
    it->paths = now.paths;
    it->item = now.item;
    for (const auto &p : qAsConst(now.paths))
        m_checked.add(p.first, p.second, it->slot, row, now.item);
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
