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
/// itself. The run is under way until the thread has finished. A run begun
/// while the program quits is asked to stop at once.
void began(QThread *worker, std::function<void()> stop);

/// Asks every run under way to stop as Stop does: the shared stop flag, the
/// open Stop questions withdrawn as a No, this process's own children ended.
/// The application quits once the last run has ended, at once without one.
/// A second call changes nothing.
void stopAllThenQuit();

/// For the programs' entry points, once the application object exists: a
/// SIGTERM, SIGHUP or SIGINT calls stopAllThenQuit. `program` names the
/// program in the line it writes to stderr.
void quitOnSignals(const char *program);

} // namespace runs
