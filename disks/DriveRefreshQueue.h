#pragma once
// Starts rebuilds of the drive list one at a time: a request while one runs
// is remembered once and started when the running one has been reported.
#include <QObject>

class QGetVolumeThread;

class DriveRefreshQueue : public QObject
{
    Q_OBJECT
public:
    explicit DriveRefreshQueue(QObject *parent = nullptr);
    ~DriveRefreshQueue() override;
    /// Starts a rebuild, or queues one (at most one) while a rebuild runs.
    void request();
    bool isRunning() const { return m_thread != nullptr; }
    bool hasPending() const { return m_pending; }
signals:
    /// The list is ready; receivers read it before this returns (GUI thread).
    void volumesReady();
private:
    void start();
    void finished();
    QGetVolumeThread *m_thread = nullptr;
    bool m_pending = false;
};
