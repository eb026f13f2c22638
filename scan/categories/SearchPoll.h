#pragma once
// The poll of a search that another process runs: a repeating timer in the
// GUI thread whose passes read the process's output. Events run inside a
// pass, so a tick they deliver must not start a second pass; the final pass
// ends the poll once, and the timer goes after the tick that may be running it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class SearchPoll
{
public:
    /// Starts (or restarts) the timer; its timeout runs `slot` of `owner`.
    void start(QObject *owner, const char *slot, int intervalMs)
    {
        m_ended = false;
        m_running = false;
        if (!m_timer) {
            m_timer = new QTimer(owner);
            QObject::connect(m_timer, SIGNAL(timeout()), owner, slot);
        }
        m_timer->start(intervalMs);
    }
    /// True when a pass may begin now; it then counts as running.
    bool enter()
    {
        if (m_running || m_ended)
            return false;
        m_running = true;
        return true;
    }
    void leave() { m_running = false; }
    /// The final pass begins: no tick comes any more.
    void stopTicks()
    {
        if (m_timer)
            m_timer->stop();
    }
    /// The search is over: the timer is deleted once control returns.
    void end()
    {
        if (m_timer) {
            m_timer->stop();
            m_timer->deleteLater();
            m_timer = nullptr;
        }
        m_ended = true;
        m_running = false;
    }
    bool ended() const { return m_ended; }

    /// Lets pending events run during a pass, at most every few milliseconds:
    /// the window stays responsive and a long batch is not slowed down.
    void pumpEvents()
    {
        if (m_pump.isValid() && m_pump.elapsed() < 15)
            return;
        m_pump.start();
        QCoreApplication::processEvents();
    }

private:
    QElapsedTimer m_pump;
    QPointer<QTimer> m_timer;
    bool m_running = false;
    bool m_ended = false;
};
