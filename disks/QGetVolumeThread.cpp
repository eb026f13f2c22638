// Placeholder pass until disk discovery lands: finds nothing, still signals.
#include "disks/QGetVolumeThread.h"

QGetVolumeThread::QGetVolumeThread(QObject *parent) : QThread(parent) {}

void QGetVolumeThread::run()
{
    emit OnDiskInitialized();
}
