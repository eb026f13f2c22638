#pragma once
// The kill passes after a confirmed Stop: at 0, 15, 30, 45, 60, 75 and 225
// seconds each pass ends this program's own child processes, and the passes
// end early once the scan's workers have ended, so a scan started after the
// stop is never cut short.
#include <QObject>
#include <QVector>
#include <functional>

class ScanStopSchedule : public QObject
{
    Q_OBJECT
public:
    /// Runs `fn` after `ms` on the GUI thread; tests pass a fake clock.
    using Timer = std::function<void(int ms, std::function<void()> fn)>;

    explicit ScanStopSchedule(QObject *parent = nullptr);

    /// Seconds after the stop at which the passes run.
    static QVector<int> passTimes();

    void setTimer(Timer timer) { m_timer = std::move(timer); }
    /// Starts the passes; `workersRunning` says whether the stopped scan still
    /// has a category running, `killPass` ends the own children. A schedule
    /// already under way is replaced.
    void start(std::function<bool()> workersRunning, std::function<void()> killPass);
    /// Ends the schedule: no further pass runs.
    void cancel();
    bool isActive() const { return m_active; }

private:
    void runPass(int index, quint64 generation);

    Timer m_timer;
    std::function<bool()> m_workersRunning;
    std::function<void()> m_killPass;
    quint64 m_generation = 0;
    bool m_active = false;
};
