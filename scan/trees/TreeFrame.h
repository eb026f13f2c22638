#pragma once
// What the caches, logs and system-junk tree builders share: the building
// state of the window, the Stop test, the event pumping, the running totals
// after each row and the totals a group row gets when its rows are done.
#include "scan/ScanCategories.h"

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

class QScan;
class QTreeWidget;
class QTreeWidgetItem;

/// Rows counted by the tree builders since the program started; never reset.
extern qint64 m_llItemFound;

namespace treeframe {

class TreeFrame
{
public:
    TreeFrame(QScan &window, ScanCategory category);
    ~TreeFrame();
    TreeFrame(const TreeFrame &) = delete;
    TreeFrame &operator=(const TreeFrame &) = delete;

    QScan &window;
    ScanCategory category;
    QTreeWidget *tree;

    /// True the first time a build of this tree runs in its window; a repeated
    /// tree signal must not add the rows a second time.
    bool firstBuild();

    /// Progress start, then a top-level group row named by its untranslated
    /// title in `context` (ResultRow::SetGroupTitle).
    QTreeWidgetItem *startGroup(const char *title, ulong rowId, ulong rootCode, const char *context = "QScan");
    /// Before each record: building state, Stop test, events. False on Stop.
    bool recordFrame();
    /// Lets pending events run; at most every few milliseconds, and never
    /// sooner than ten times the last pass's length, so a long build never
    /// lays the whole tree out again after each of its rows.
    void pumpEvents(bool force = false);
    /// The selected-size label follows the eight per-tree totals: marked
    /// after each row, laid out before events run and when the build ends.
    void refreshSelectedLabel();
    void flushSelectedLabel();
    /// The every-fifth-row refresh of the selected size, then the count.
    void countRow();

    /// Collapsed at a group's first row, expanded at its second.
    static void expandOnRow(QTreeWidgetItem *group, int rowsNow);
    /// A finished group: its figures by the trees' one rule (padded size
    /// and count, remaining size, and `extra` of treefigures::Show), its row
    /// ids and fonts.
    static void writeGroupTotals(QTreeWidgetItem *group, ulong rowId, ulong rootCode, bool countFont,
                                 unsigned extra = 0);

private:
    QElapsedTimer m_pump;
    /// Milliseconds of building before the next event pass.
    qint64 m_interval = 15;
    bool m_labelDirty = false;
    bool m_lookSet = false;
};

} // namespace treeframe
