#pragma once
// A quit asked from outside (a logout, a shutdown, `kill`) ends the runs
// under way as Stop ends them before the program quits: the step under way
// ends whole or is undone, the record of links made is written, and the
// program leaves through its normal exit, so its scratch folder goes. This is
// the one place that knows which workers are under way.
#include <functional>

class QThread;

namespace runs {

/// `worker` has begun a run (GUI thread); `stop` does what a Yes to the run's
/// Stop question does, or nothing for a run that has no Stop and ends by
/// itself. The run is under way until the thread has finished; a thread
/// that has ended by the time it is told of is no run. A run begun while the
/// program quits is asked to stop at once.
void began(QThread *worker, std::function<void()> stop);

/// A run of the GUI thread that takes its items one by one and lets events
/// through between them: under way from `begin` to `end`, `run` naming it.
/// `stop` as for `began`; the run looks at the stop flag between items.
void begin(const void *run, std::function<void()> stop);
void end(const void *run);

/// `begin` and `end` around a scope of the GUI thread.
class UnderWay
{
public:
    explicit UnderWay(std::function<void()> stop) { begin(this, std::move(stop)); }
    ~UnderWay() { end(this); }
    UnderWay(const UnderWay &) = delete;
    UnderWay &operator=(const UnderWay &) = delete;
};

/// What a Yes to Stop does for the runs that look at the stop flag
/// (`bRiroZuzedovStop`) between their items.
void raiseStopFlag();

/// For a run of the GUI thread between two items: lets through the events
/// that may carry a quit (none of the user's input), then tells whether the
/// run is to stop.
bool stopAskedBetweenItems();

/// Asks every run under way to stop as Stop does: the shared stop flag, the
/// open Stop questions withdrawn as a No, this process's own children ended.
/// The application quits once the last run has ended, at once without one.
/// A second call changes nothing.
void stopAllThenQuit();

/// True once stopAllThenQuit was called; read on any thread. A run that
/// Stop lets go on to its end looks at it between its items, as a desktop
/// that logs out waits seconds, not minutes.
bool quitAsked();

/// For the programs' entry points, once the application object exists: a
/// SIGTERM, SIGHUP or SIGINT calls stopAllThenQuit. `program` names the
/// program in the line it writes to stderr.
void quitOnSignals(const char *program);

} // namespace runs
