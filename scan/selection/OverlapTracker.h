#pragma once
// The checked rows of a results window whose bytes another checked row
// already counts: the same path checked in two trees (a download that is a
// large file too), or a path checked inside a checked folder (a large file
// in a checked cache folder). The selected figure, the tallies and the
// builders' running label leave these bytes out.
//
// The tracker follows the rows themselves: every file row of its trees
// reports each change of its mark, ids, path or bytes, and its end, as it
// happens (ResultRow::RowWatcher), whoever makes the change. So the figure
// is always at hand, a change costs the depth of the paths it touches, and
// a row that leaves a tree, or is deleted with it, leaves the figure.
#include "common/PathOverlap.h"
#include "scan/trees/ResultRow.h"

#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace selection {

struct Overlap
{
    qint64 bytes = 0;
    qint64 items = 0;
};

class OverlapTracker : public ResultRow::RowWatcher
{
public:
    /// `trees` are the trees whose rows carry paths, in the order that says
    /// which of two checked rows of one path gives its bytes and which is
    /// its item.
    explicit OverlapTracker(const QList<QTreeWidget *> &trees);
    ~OverlapTracker() override;
    OverlapTracker(const OverlapTracker &) = delete;
    OverlapTracker &operator=(const OverlapTracker &) = delete;

    /// Bytes of checked rows, over all the trees, that other checked rows
    /// already count, and how many rows of `tree` (null: of all trees) are
    /// checked for a path another checked row already is the item of.
    Overlap selected(const QTreeWidget *tree = nullptr) const;

    void rowChanged(QTreeWidgetItem *row, ResultRow::WatchNote &note, int column) override;
    void rowGone(QTreeWidgetItem *row, ResultRow::WatchNote &note) override;

    /// Paths and folders the index of the rows holds: none once the rows
    /// have gone.
    int indexSize() const { return m_checked.size(); }

private:
    // A row's note holds what it puts into the figure while it is checked,
    // read again whenever anything but its mark changes, and whether it is
    // in now.
    void put(const QTreeWidgetItem *row, const ResultRow::WatchNote &note);
    void take(const QTreeWidgetItem *row, const ResultRow::WatchNote &note);

    QList<QTreeWidget *> m_trees;
    vex::PathKeys m_keys;
    /// The places the rows' notes hold go before their index.
    vex::PathOverlap m_checked;
};

} // namespace selection
