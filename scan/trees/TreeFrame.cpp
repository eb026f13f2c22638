#include "scan/trees/TreeFrame.h"

#include "scan/QScan.h"
#include "scan/ScanGlobals.h"
#include "scan/ScanLinks.h"
#include "scan/trees/ResultRow.h"
#include "scan/trees/TreeFigures.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

qint64 m_llItemFound = 0;

namespace treeframe {

namespace {
const char *const kBuiltProperty = "vexTreeBuilt";
const int kPumpIntervalMs = 15;
} // namespace

TreeFrame::TreeFrame(QScan &w, ScanCategory c) : window(w), category(c), tree(w.treeOf(c))
{
    if (scanLinks().setVolumeScanWin)
        scanLinks().setVolumeScanWin(true);
    m_pump.start();
}

bool TreeFrame::firstBuild()
{
    if (tree->property(kBuiltProperty).toBool())
        return false;
    tree->setProperty(kBuiltProperty, true);
    return true;
}

QTreeWidgetItem *TreeFrame::startGroup(const char *title, ulong rowId, ulong rootCode, const char *context)
{
    window.TreeProgressStart(category);
    QTreeWidgetItem *group = ResultRow::MakeGroupRow(tree, QString(), rowId, rootCode);
    ResultRow::SetGroupTitle(group, title, context);
    return group;
}

bool TreeFrame::recordFrame()
{
    // Only events can change the building state the window shows: it is set
    // at the first record and again after each event pass.
    if (!m_lookSet) {
        m_lookSet = true;
        window.RemoveFileButton->hide();
        window.StopScanTreeButton->show();
        window.setToolbarEnabled(false);
    }
    if (bStopTree.load())
        return false;
    pumpEvents();
    return true;
}

TreeFrame::~TreeFrame()
{
    flushSelectedLabel(true);
}

void TreeFrame::pumpEvents(bool force)
{
    if (!force && m_pump.elapsed() < kPumpIntervalMs)
        return;
    m_pump.restart();
    flushSelectedLabel();
    QCoreApplication::processEvents();
    m_lookSet = false;
}

void TreeFrame::refreshSelectedLabel()
{
    // Nothing is drawn between two event passes, so the label is laid out
    // once before each pass (and at the end) with the total of all rows so far.
    m_labelDirty = true;
}

void TreeFrame::flushSelectedLabel(bool buildEnds)
{
    if (!m_labelDirty)
        return;
    m_labelDirty = false;
    long long total = llCSSize + llCSSizeCache + llCSSizeLog + llCSSizeSystemJunk + llCSSizeTrashLeftOver
        + llCSSizeManageExtension + llCSSizeLarge + llCSSizeDuplicate;
    // Once the scan has handed over (a finish slot may run inside a build
    // that still adds rows) and when a build ends, the figure counts each
    // path once, as the tally after a click does; before, the running sum
    // spares the walk over every tree.
    if (buildEnds || !anyCategoryStarted())
        total -= window.SelectedOverlapBytes();
    const QString text = ResultRow::GetSize(qMax(total, 0LL));
    if (text != strLabelUnchekChange)
        window.SetLabelUnCheckLength(text);
}

void TreeFrame::countRow()
{
    if (m_llItemFound % 5 == 0)
        window.OnSizeInfoShow();
    ++m_llItemFound;
}

void TreeFrame::expandOnRow(QTreeWidgetItem *group, int rowsNow)
{
    if (rowsNow == 1)
        group->setExpanded(false);
    else if (rowsNow == 2)
        group->setExpanded(true);
}

void TreeFrame::writeGroupTotals(QTreeWidgetItem *group, ulong rowId, ulong rootCode, bool countFont,
                                 unsigned extra)
{
    static const QFont groupFont(QStringLiteral("Helvetica Neue"), 12);
    treefigures::WriteFigures(group, treefigures::Padded | treefigures::Count | treefigures::Remaining | extra);
    group->setFont(ResultRow::ColSizeText, groupFont);
    group->setText(ResultRow::ColRowId, QString::number(rowId));
    group->setText(ResultRow::ColParentId, QString::number(rootCode));
    if (countFont)
        group->setFont(ResultRow::ColCountText, groupFont);
    else
        group->setData(ResultRow::ColCountText, Qt::FontRole, QVariant());
}

} // namespace treeframe

// The grand total of the selected bytes; the languages tree keeps its own
// share in llCSSize, so no tree is walked here.
void QScan::OnSizeInfoShow()
{
    const long long total = llCSSize + llCSSizeCache + llCSSizeLog + llCSSizeSystemJunk + llCSSizeTrashLeftOver
        + llCSSizeManageExtension + llCSSizeLarge + llCSSizeDuplicate;
    TotalJunkLbl->setText(ResultRow::GetSize(total));
}
