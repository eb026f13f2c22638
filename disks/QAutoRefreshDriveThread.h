#pragma once
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>

/// Watches for whole disks appearing and leaving for the life of the process.
/// Unlike the original run loop it can be stopped: the destructor stops and
/// joins it.
class QAutoRefreshDriveThread : public QThread
{
    Q_OBJECT
public:
    explicit QAutoRefreshDriveThread(QObject *parent = nullptr);
    ~QAutoRefreshDriveThread() override;
    /// Asks the watcher to end; returns at once. wait() joins it.
    void requestStop();
protected:
    void run() override;
    std::atomic<bool> m_stop{false};
    QMutex m_mutex;
    QWaitCondition m_condition;
};
