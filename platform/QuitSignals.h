#pragma once
// A logout, a shutdown or a `kill` asks the program to quit with SIGTERM or
// SIGHUP (and a terminal with SIGINT). The handler only writes the signal's
// number into a pipe; the reading end is watched on the GUI thread, where the
// program can end its runs and quit through its normal exit.
#include <functional>

namespace vex {

/// Catches SIGTERM, SIGHUP and SIGINT from now on and calls `asked` on the
/// calling thread (the GUI thread; an event loop must run) with the number of
/// the first signal that came. Later signals change nothing. Called once per
/// process; a later call only replaces `asked`. False when the pipe or a
/// handler could not be set up (the default action stays). A signal ignored
/// when the process started (nohup) stays ignored.
bool onQuitSignals(std::function<void(int signo)> asked);

} // namespace vex
