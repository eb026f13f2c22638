#pragma once
// What the caches, logs and system-junk tree builders share: the building
// state of the window, the Stop test, the event pumping, the running totals
// after each row and the totals a group row gets when its rows are done.
#include "scan/ScanCategories.h"

#include <QMetaObject>
#include <QString>
#include <QtGlobal>

class QScan;
class ResultTree;
class QTreeWidget;
class QTreeWidgetItem;
namespace treefigures {
struct Figures;
}

/// Rows counted by the tree builders since the program started; never reset.
extern qint64 m_llItemFound;

namespace treeframe {

/// Milliseconds of a steady clock, which paces the event passes of builds.
using Clock = qint64 (*)();
/// Puts `clock` in the steady clock's place (null: the steady clock again);
/// for tests that count time in rows instead of waiting for it.
void setClock(Clock clock);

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
    /// Lets pending events run: at most every few milliseconds, not sooner
    /// than ten times the last pass's work (so a long build never lays the
    /// whole tree out again after each of its rows), and never later than a
    /// tenth of a second. A nested loop's wait for the user is no work.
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
    /// ids and fonts. `summed`: its figures added up as its rows came, so a
    /// build never goes without events while a large group is summed.
    static void writeGroupTotals(QTreeWidgetItem *group, ulong rowId, ulong rootCode, bool countFont,
                                 unsigned extra = 0, const treefigures::Figures *summed = nullptr);

private:
    /// When the last event pass ended, by the clock.
    qint64 m_passEnd = 0;
    /// Milliseconds of building before the next event pass.
    qint64 m_interval = 15;
    /// Inside a pass: loops nested in it that wait for events, and how long
    /// they waited.
    bool m_inPass = false;
    qint64 m_blockedAt = -1;
    qint64 m_nestedWait = 0;
    QMetaObject::Connection m_waitStart;
    QMetaObject::Connection m_waitEnd;
    /// The tree whose new rows wait for their layout while the build runs;
    /// when they were last laid out, and how long that took.
    ResultTree *m_held = nullptr;
    qint64 m_laidOut = 0;
    qint64 m_layoutMs = 0;
    void layOutWaitingRows();
    bool m_labelDirty = false;
    bool m_lookSet = false;
};

} // namespace treeframe
