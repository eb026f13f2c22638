#include "platform/RunStop.h"

#include <atomic>

namespace vex {

namespace {

// Lock-free, so a signal handler may set it.
std::atomic<bool> g_quitAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free);
thread_local RunStopScope *t_scope = nullptr;

} // namespace

void noteQuitAsked() { g_quitAsked.store(true, std::memory_order_relaxed); }

RunStopScope::RunStopScope(std::function<bool()> stopped) : m_stopped(std::move(stopped)), m_outer(t_scope)
{
    t_scope = this;
}

RunStopScope::~RunStopScope() { t_scope = m_outer; }

bool quitAsked() { return g_quitAsked.load(std::memory_order_relaxed); }

bool runStopAsked()
{
    if (quitAsked())
        return true;
    // The stop of the run this thread is taken up by, and of any around it.
    for (const RunStopScope *s = t_scope; s; s = s->m_outer)
        if (s->m_stopped && s->m_stopped())
            return true;
    return false;
}

} // namespace vex
