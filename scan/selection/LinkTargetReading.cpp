/*
 * Reads the recorded links on a pool thread and hands their targets back through a future.
 */
#include "scan/selection/LinkTargetReading.h"

#include "platform/LinkRecords.h"

#include <QFutureInterface>
#include <QThreadPool>

#include <memory>

namespace selection {

QFuture<QStringList> readLinkTargets()
{
    // The task shares ownership of the promise, which so outlives this call.
    auto promise = std::make_shared<QFutureInterface<QStringList>>();
    promise->reportStarted();
    QThreadPool::globalInstance()->start([promise] {
        QStringList targets;
        for (const vex::MadeLink &l : vex::recordedMadeLinks())
            targets << l.target;
        promise->reportResult(targets);
        promise->reportFinished();
    });
    return promise->future();
}

} // namespace selection
