#include "dialogs/RunsUnderWay.h"

#include "dialogs/DialogGlobals.h"
#include "dialogs/StopQuestion.h"
#include "platform/ProcessRunner.h"
#include "platform/QuitSignals.h"
#include "platform/RunStop.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace runs {

namespace {

struct Run {
    std::function<void()> stop;
    QMetaObject::Connection ended;
    QMetaObject::Connection gone;
};

// GUI thread only. A worker thread, or the scope of a run of the GUI thread.
QHash<const void *, Run> &underWay()
{
    static QHash<const void *, Run> r;
    return r;
}
// Set on the GUI thread, read on the workers' too.
std::atomic<bool> g_quitting{false};

void quitIfNoneLeft()
{
    if (!g_quitting || !underWay().isEmpty() || !QCoreApplication::instance())
        return;
    // Looked at again once the GUI thread is back in an event loop: the code
    // that ended a run may begin the next one (the removal worker after the
    // language folders) before it gets there.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (!underWay().isEmpty())
            return;
        // Every event loop under way ends, modal ones included; the posted
        // quit also ends a loop entered after them (a task mode's after its
        // dialog).
        QCoreApplication::quit();
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    });
}

void forget(const void *run)
{
    const auto it = underWay().find(run);
    if (it == underWay().end())
        return;
    QObject::disconnect(it->ended);
    QObject::disconnect(it->gone);
    underWay().erase(it);
    quitIfNoneLeft();
}

/// Forgets `worker` when its thread is not running.
void forgetIfEnded(const QPointer<QThread> &worker)
{
    if (worker && !worker->isRunning())
        forget(worker.data());
}

} // namespace

void begin(const void *run, std::function<void()> stop)
{
    if (!run)
        return;
    Run &r = underWay()[run];
    r.stop = std::move(stop);
    if (g_quitting && r.stop)
        r.stop();
}

void end(const void *run)
{
    forget(run);
}

void began(QThread *worker, std::function<void()> stop)
{
    if (!worker)
        return;
    const bool known = underWay().contains(worker);
    begin(worker, std::move(stop));
    if (known)
        return;
    Run &run = underWay()[worker];
    // Queued from the worker's thread: whatever the run's own end does
    // with what it reported comes first.
    // The end comes as an event, which may outlive the worker.
    const QPointer<QThread> guard(worker);
    // A new run may have begun on the same thread since.
    run.ended = QObject::connect(worker, &QThread::finished, QCoreApplication::instance(),
                                 [guard] { forgetIfEnded(guard); });
    run.gone = QObject::connect(worker, &QObject::destroyed, QCoreApplication::instance(),
                                [worker] { forget(worker); }, Qt::DirectConnection);
    // A thread that ended before it was told of sends no end any more.
    if (!worker->isRunning())
        QTimer::singleShot(0, QCoreApplication::instance(), [guard] { forgetIfEnded(guard); });
}

void raiseStopFlag()
{
    bRiroZuzedovStop = true;
}

bool stopAskedBetweenItems()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return bRiroZuzedovStop.load();
}

bool quitAsked()
{
    return vex::quitAsked();
}

void stopAllThenQuit()
{
    if (g_quitting)
        return;
    g_quitting = true;
    vex::noteQuitAsked();
    // A copy: a stop may end its run at once.
    const QList<Run> all = underWay().values();
    for (const Run &run : all)
        if (run.stop)
            run.stop();
    // What a Yes to each Stop question does for the runs that have one.
    raiseStopFlag();
    for (StoppableRun r : {StoppableRun::Scan, StoppableRun::CleanUp, StoppableRun::Uninstaller})
        withdrawStopQuestion(r);
    vex::stopOwnChildren();
    quitIfNoneLeft();
}

void quitOnSignals(const char *program)
{
    vex::onQuitSignals([program](int signo) {
        std::fprintf(stderr, "%s: %s: ending the runs under way, then quitting\n", program, strsignal(signo));
        std::fflush(stderr);
        stopAllThenQuit();
    });
}

} // namespace runs
