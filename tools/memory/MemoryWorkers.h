#pragma once
// The memory window's two workers. The status worker measures memory with top
// and system_profiler and leaves the lines in the two measurement files; the
// clean-up worker runs purge and then asks for a new measurement. A run holds
// the worker's mutex from its first step to its last.
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

namespace memory {
/// The measurement files in the private scratch folder.
QString physMemFile();
QString totalMemFile();
}

class QThreadMemoryStatus : public QThread
{
    Q_OBJECT
public:
    QThreadMemoryStatus();
    ~QThreadMemoryStatus() override;
    /// Starts a run, or wakes the thread when it still counts as running.
    void startOrWake();

signals:
    void StartShowingMemoryResult();
    void OnProcessStart();

protected:
    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_wait;
};

class QThreadMemoryCleanUp : public QThread
{
    Q_OBJECT
public:
    QThreadMemoryCleanUp();
    ~QThreadMemoryCleanUp() override;
    void startOrWake();
    void runCmd();

signals:
    void StartAnalysingMemoryUsage();
    void OnProcessStart();

protected:
    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_wait;
};
