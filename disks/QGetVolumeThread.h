#pragma once
#include <QMutex>
#include <QStringList>
#include <QThread>


/// One pass over the disks: rebuilds the global drive and volume lists, then
/// emits OnDiskInitialized() once and ends. Two passes never overlap: a
/// second one waits for the first to end.
class QGetVolumeThread : public QThread
{
    Q_OBJECT
public:
    explicit QGetVolumeThread(QObject *parent = nullptr);

    void CheckForRemovalMedia();
    void GetVolumeNameList();
    bool IfRemovableMedia(void *drive);

    /// Held by every rebuild while it runs.
    static QMutex &rebuildMutex();
signals:
    void OnDiskInitialized();
protected:
    void run() override;
};

/// Names of the mounted volumes found by the last rebuild.
extern QStringList pVolumeNaleList;
