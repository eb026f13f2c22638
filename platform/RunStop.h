#pragma once
// Whether the work under way on a thread is to end: a Stop its run was
// given, or a quit signal to the process. For the slow steps deep below a
// run (the settling of a link step cut short compares whole files) that no
// run's flag reaches by itself.
#include <functional>

namespace vex {

/// True once the run on this thread was stopped (RunStopScope) or the
/// process was sent a quit signal (onQuitSignals).
bool runStopAsked();

/// Tells runStopAsked on this thread to ask `stopped` too, for this
/// object's life.
class RunStopScope
{
public:
    explicit RunStopScope(std::function<bool()> stopped);
    ~RunStopScope();
    RunStopScope(const RunStopScope &) = delete;
    RunStopScope &operator=(const RunStopScope &) = delete;

private:
    friend bool runStopAsked();
    std::function<bool()> m_stopped;
    RunStopScope *m_outer;
};

/// The process was asked to quit (a quit signal, or the program's own quit
/// of every run): async-signal-safe, once for good.
void noteQuitAsked();

/// True once noteQuitAsked was called; read on any thread.
bool quitAsked();

} // namespace vex
