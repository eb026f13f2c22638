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
/// Building between two event passes, in lengths of the last pass.
const int kPassShare = 10;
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
    flushSelectedLabel();
}

void TreeFrame::pumpEvents(bool force)
{
    if (!force && m_pump.elapsed() < m_interval)
        return;
    flushSelectedLabel();
    m_pump.restart();
    QCoreApplication::processEvents();
    // A pass can take long: once the results are shown (a finish slot may
    // hand them over in the middle of a build), the tree lays out all its
    // rows in every pass. The next pass waits for some times its length of
    // building, so passes never take more than a small share of a build,
    // however many rows it adds.
    m_interval = qMax<qint64>(kPumpIntervalMs, kPassShare * m_pump.elapsed());
    m_pump.restart();
    m_lookSet = false;
}

void TreeFrame::refreshSelectedLabel()
{
    // Nothing is drawn between two event passes, so the label is laid out
    // once before each pass (and at the end) with the total of all rows so far.
    m_labelDirty = true;
}

void TreeFrame::flushSelectedLabel()
{
    if (!m_labelDirty)
        return;
    m_labelDirty = false;
    // Each byte once, before and after the hand-over alike: the bytes that
    // rows share are kept up to date as rows come, so asking costs nothing
    // however many rows the trees hold.
    const QString text = ResultRow::GetSize(qMax(window.SelectedBytes(), qint64(0)));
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
    TotalJunkLbl->setText(ResultRow::GetSize(SelectedBytes()));
}
