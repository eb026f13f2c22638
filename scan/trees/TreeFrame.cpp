#include "scan/trees/TreeFrame.h"

#include "scan/QScan.h"
#include "scan/ScanGlobals.h"
#include "scan/ScanLinks.h"
#include "scan/trees/ResultRow.h"
#include "scan/trees/ResultTree.h"
#include "scan/trees/TreeFigures.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

qint64 m_llItemFound = 0;

namespace treeframe {

namespace {
const char *const kBuiltProperty = "vexTreeBuilt";
const qint64 kPumpIntervalMs = 15;
/// Building between two event passes, in lengths of the last pass's work.
const qint64 kPassShare = 10;
/// The longest a build goes without an event pass, however long the last
/// pass was: Stop and clicks are never kept waiting much longer.
const qint64 kPumpCapMs = 100;

qint64 steadyMs()
{
    static QElapsedTimer since;
    if (!since.isValid())
        since.start();
    return since.elapsed();
}

Clock g_clock = steadyMs;
} // namespace

void setClock(Clock clock)
{
    g_clock = clock ? clock : steadyMs;
}

TreeFrame::TreeFrame(QScan &w, ScanCategory c) : window(w), category(c), tree(w.treeOf(c))
{
    if (scanLinks().setVolumeScanWin)
        scanLinks().setVolumeScanWin(true);
    m_passEnd = g_clock();
    // Rows shown as they come would be laid out with all the others in
    // every event pass (see layOutWaitingRows).
    m_held = qobject_cast<ResultTree *>(tree);
    if (m_held)
        m_held->holdLayout(true);
    // A loop that waits for events while a pass of ours runs is nested in
    // it: a notice, a menu, a question. Its waits are told here.
    if (QAbstractEventDispatcher *events = QAbstractEventDispatcher::instance()) {
        m_waitStart = QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, [this] {
            if (m_inPass && m_blockedAt < 0)
                m_blockedAt = g_clock();
        });
        m_waitEnd = QObject::connect(events, &QAbstractEventDispatcher::awake, [this] {
            if (m_blockedAt >= 0) {
                m_nestedWait += g_clock() - m_blockedAt;
                m_blockedAt = -1;
            }
        });
    }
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
    QObject::disconnect(m_waitStart);
    QObject::disconnect(m_waitEnd);
    if (m_held)
        m_held->holdLayout(false);
    flushSelectedLabel();
}

void TreeFrame::pumpEvents(bool force)
{
    if (!force && g_clock() - m_passEnd < m_interval)
        return;
    flushSelectedLabel();
    layOutWaitingRows();
    const qint64 start = g_clock();
    m_nestedWait = 0;
    m_blockedAt = -1;
    m_inPass = true;
    QCoreApplication::processEvents();
    m_inPass = false;
    m_passEnd = g_clock();
    // The next pass waits for some times this pass's work (other builds and
    // the user's clicks run in it), so passes take a small share of a build;
    // but never longer than the cap, and the time a nested loop waited for
    // the user (a notice read) is no work of the pass.
    const qint64 work = qMax<qint64>(0, m_passEnd - start - m_nestedWait);
    m_interval = qBound(kPumpIntervalMs, kPassShare * work, kPumpCapMs);
    m_lookSet = false;
}

void TreeFrame::layOutWaitingRows()
{
    // A shown tree lays out all its rows at once: the rows that wait for it
    // are laid out once the build has gone on for ten times the last
    // layout's length, so a build stays linear however many rows it shows.
    if (!m_held || !m_held->layoutWaiting() || !m_held->isVisible())
        return;
    const qint64 start = g_clock();
    if (start - m_laidOut < kPassShare * m_layoutMs)
        return;
    m_held->doItemsLayout();
    m_laidOut = g_clock();
    m_layoutMs = m_laidOut - start;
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
                                 unsigned extra, const treefigures::Figures *summed)
{
    static const QFont groupFont(QStringLiteral("Helvetica Neue"), 12);
    const unsigned show = treefigures::Padded | treefigures::Count | treefigures::Remaining | extra;
    if (summed)
        treefigures::WriteFigures(group, *summed, show);
    else
        treefigures::WriteFigures(group, show);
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
