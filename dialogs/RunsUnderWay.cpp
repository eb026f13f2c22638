#include "dialogs/RunsUnderWay.h"

#include "dialogs/DialogGlobals.h"
#include "dialogs/StopQuestion.h"
#include "platform/ProcessRunner.h"
#include "platform/QuitSignals.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace runs {

namespace {

struct Run {
    std::function<void()> stop;
    QMetaObject::Connection ended;
    QMetaObject::Connection gone;
};

// GUI thread only.
QHash<QThread *, Run> &underWay()
{
    static QHash<QThread *, Run> r;
    return r;
}
bool g_quitting = false;

void quitIfNoneLeft()
{
    if (!g_quitting || !underWay().isEmpty() || !QCoreApplication::instance())
        return;
    // Every event loop under way ends, modal ones included; the posted quit
    // also ends a loop entered after them (a task mode's after its dialog).
    QCoreApplication::quit();
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

void forget(QThread *worker)
{
    const auto it = underWay().find(worker);
    if (it == underWay().end())
        return;
    QObject::disconnect(it->ended);
    QObject::disconnect(it->gone);
    underWay().erase(it);
    quitIfNoneLeft();
}

} // namespace

void began(QThread *worker, std::function<void()> stop)
{
    if (!worker)
        return;
    auto it = underWay().find(worker);
    if (it == underWay().end()) {
        Run run;
        // Queued from the worker's thread: whatever the run's own end does
        // with what it reported comes first.
        // The end comes as an event, which may outlive the worker.
        const QPointer<QThread> guard(worker);
        run.ended = QObject::connect(worker, &QThread::finished, QCoreApplication::instance(), [guard] {
            // A new run may have begun on the same thread since.
            if (guard && !guard->isRunning())
                forget(guard);
        });
        run.gone = QObject::connect(worker, &QObject::destroyed, QCoreApplication::instance(),
                                    [worker] { forget(worker); }, Qt::DirectConnection);
        it = underWay().insert(worker, run);
    }
    it->stop = std::move(stop);
    if (g_quitting && it->stop)
        it->stop();
}

void stopAllThenQuit()
{
    if (g_quitting)
        return;
    g_quitting = true;
    for (const Run &run : qAsConst(underWay()))
        if (run.stop)
            run.stop();
    // What a Yes to each Stop question does for the runs that have one.
    bRiroZuzedovStop = true;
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
