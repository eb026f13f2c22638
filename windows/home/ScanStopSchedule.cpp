#include "windows/home/ScanStopSchedule.h"

#include <QPointer>
#include <QTimer>

ScanStopSchedule::ScanStopSchedule(QObject *parent) : QObject(parent)
{
    m_timer = [this](int ms, std::function<void()> fn) { QTimer::singleShot(ms, this, std::move(fn)); };
}

QVector<int> ScanStopSchedule::passTimes()
{
    return {0, 15, 30, 45, 60, 75, 225};
}

void ScanStopSchedule::start(std::function<bool()> workersRunning, std::function<void()> killPass)
{
    m_workersRunning = std::move(workersRunning);
    m_killPass = std::move(killPass);
    m_active = true;
    runPass(0, ++m_generation);
}

void ScanStopSchedule::cancel()
{
    m_active = false;
    ++m_generation;
}

void ScanStopSchedule::runPass(int index, quint64 generation)
{
    if (!m_active || generation != m_generation)
        return;
    // Once the stopped scan's workers have ended there is nothing of it left
    // to end; a later pass could only hit a new scan's children.
    if (!m_workersRunning || !m_workersRunning()) {
        m_active = false;
        return;
    }
    if (m_killPass)
        m_killPass();
    const QVector<int> times = passTimes();
    if (index + 1 >= times.size()) {
        m_active = false;
        return;
    }
    const int waitMs = (times.at(index + 1) - times.at(index)) * 1000;
    m_timer(waitMs, [this, index, generation] { runPass(index + 1, generation); });
}
