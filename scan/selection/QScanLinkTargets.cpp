// The record of links made as the results window reads it: off the
// window's thread, since a reading settles what a link step cut short left,
// comparing its files under the record's lock.
#include "scan/QScan.h"

#include "platform/fileops/HeldNotice.h"
#include "scan/selection/LinkTargetReading.h"
#include "scan/selection/SelectionEngine.h"

#include <QCoreApplication>
#include <QFutureWatcher>

namespace {
const selection::LinkTargets &emptyTargets()
{
    static const selection::LinkTargets none;
    return none;
}
} // namespace

const selection::LinkTargets &QScan::linkTargets(bool fresh)
{
    if (fresh || (!m_linkTargets && !m_linkReading)) {
        // Every file a made link may still lead to, the link moved or not.
        // The window paints and its timers run meanwhile; what the user
        // does waits for the targets it acts by.
        beginLinkReading(false);
        const QPointer<QScan> self(this);
        ++m_linkWaits;
        while (self && m_linkReading)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        if (!self)
            return emptyTargets();
        // What the scan's reading put back is told once back in the loop.
        if (--m_linkWaits == 0 && !m_settledByScan.isEmpty())
            QMetaObject::invokeMethod(this, &QScan::tellSettledByScan, Qt::QueuedConnection);
    }
    return m_linkTargets ? *m_linkTargets : emptyTargets();
}

void QScan::beginLinkReading(bool forScan)
{
    m_scanReading = m_scanReading || forScan;
    if (m_linkReading) {
        // Begun before what asks now: another reading follows.
        m_readLinksAgain = true;
        return;
    }
    // The watcher goes with the window; the reading then ends unheard.
    m_linkReading = new QFutureWatcher<QStringList>(this);
    connect(m_linkReading, &QFutureWatcher<QStringList>::finished, this, &QScan::linkReadingEnded);
    m_linkReading->setFuture(selection::readLinkTargets());
}

void QScan::linkReadingEnded()
{
    QFutureWatcher<QStringList> *reading = std::exchange(m_linkReading, nullptr);
    if (!reading)
        return;
    reading->deleteLater();
    m_linkTargets = std::make_shared<const selection::LinkTargets>(reading->result());
    // Taken at once: a clean-up's end tells what its own readings put back.
    if (m_scanReading)
        m_settledByScan << vex::settledLeftCopies();
    if (std::exchange(m_readLinksAgain, false)) {
        beginLinkReading(false);
        return;
    }
    m_scanReading = false;
    const QList<QPointer<QTreeWidget>> built = std::exchange(m_keepAfterReading, {});
    for (QTreeWidget *tree : built)
        if (tree)
            keepCopiesInEveryTree(tree);
    updateCleanupButton();
    // Told from the event loop, never inside a wait for the targets.
    QMetaObject::invokeMethod(this, &QScan::tellSettledByScan, Qt::QueuedConnection);
}
