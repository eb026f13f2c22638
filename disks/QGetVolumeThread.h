#pragma once
#include <QThread>

/// One pass over the disks: rebuilds the global drive and volume lists, then
/// emits OnDiskInitialized() once and ends.
class QGetVolumeThread : public QThread
{
    Q_OBJECT
public:
    explicit QGetVolumeThread(QObject *parent = nullptr);
signals:
    void OnDiskInitialized();
protected:
    void run() override;
};
