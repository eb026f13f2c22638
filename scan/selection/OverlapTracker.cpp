/*
 * Keeps an index of the checked rows' paths in step with the trees, so that the figure is read off
 * it. Row reports reach rowChanged and rowGone, which take out what a row put in before adding
 * anything new. The row's note alone remembers that, so it must keep the old paths until then.
 */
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
    forgetRows();
}

Overlap OverlapTracker::selected(const QTreeWidget *tree) const
{
    Overlap o;
    // The bytes span all the trees, whichever is asked about; an untracked tree gives zero items.
    o.bytes = m_checked.overlapBytes();
    if (!tree)
        o.items = m_checked.repeatedItems();
    else if (const int slot = m_trees.indexOf(const_cast<QTreeWidget *>(tree)); slot >= 0)
        o.items = m_checked.repeatedItems(slot);
    return o;
}

void OverlapTracker::take(const QTreeWidgetItem *row, const ResultRow::WatchNote &note)
{
    if (!note.in)
        return;
    for (const auto &p : note.paths)
        m_checked.remove(p.first, row);
}

void OverlapTracker::put(const QTreeWidgetItem *row, const ResultRow::WatchNote &note)
{
    if (!note.in)
        return;
    for (const auto &p : note.paths)
        m_checked.add(p.first, p.second, note.slot, row, note.item);
}

void OverlapTracker::rowChanged(QTreeWidgetItem *row, ResultRow::WatchNote &note, int column)
{
    const bool joined = !note.heard;
    if (joined) {
        note.heard = true;
        note.slot = m_trees.indexOf(row->treeWidget());
    }
    const bool checked = row->data(ResultRow::ColName, Qt::CheckStateRole).toInt() == Qt::Checked;
    if (!joined && column == ResultRow::ColName) {
        // Only the mark moved: what the row stands for is known.
        const bool in = checked && !note.paths.isEmpty();
        if (in != note.in) {
            take(row, note);
            note.in = in;
            put(row, note);
        }
        return;
    }
    ResultRow::WatchNote now;
    now.heard = true;
    now.slot = note.slot;
    if (countsWhenChecked(row)) {
        // An unchecked row's paths are noted too, so a later tick adds them without reading the
        // row again.
        const RowPaths r = pathsOf(row, m_keys);
        for (const auto &p : r.paths)
            now.paths.append({m_checked.place(p.first), p.second});
        now.item = r.item;
    }
    now.in = checked && !now.paths.isEmpty();
    if (now.paths == note.paths && now.item == note.item && now.in == note.in)
        return;
    // The old note goes out first: when a checked row moves from /a to /b, taking by the new one
    // would leave /a counted.
    take(row, note);
    note = now;
    put(row, note);
}

void OverlapTracker::rowGone(QTreeWidgetItem *row, ResultRow::WatchNote &note)
{
    take(row, note);
    // With a blank note, a row that reports again is read as new, its slot included.
    note = ResultRow::WatchNote();
}

} // namespace selection
