#include "disks/QGetVolumeThread.h"
#include "disks/DiskLists.h"
#include "disks/Drive.h"
#include "disks/GetDisk.h"
#include "disks/GetVol.h"

#include <QHash>

QStringList pVolumeNaleList;

QGetVolumeThread::QGetVolumeThread(QObject *parent) : QThread(parent) {}

QMutex &QGetVolumeThread::rebuildMutex()
{
    static QMutex mutex;
    return mutex;
}

void QGetVolumeThread::run()
{
    {
        QMutexLocker lock(&rebuildMutex());
        GetDisk();
        {
            GetVol vol;
            vol.GetLogicalVolumes();
        }
        CheckForRemovalMedia();
        GetVolumeNameList();
    }
    emit OnDiskInitialized();
}

void QGetVolumeThread::CheckForRemovalMedia()
{
    // Every volume of a disk asks about the same device: ask once per device.
    QHash<QByteArray, bool> answers;
    for (Drive *d = pDriveListStart; d; d = d->pNext) {
        if (d->dwMediaType == 1 || (d->dwParentId != 0 && d->bFreeSpace == 0)) {
            const QByteArray path = fieldText(d->szDevicePath);
            auto it = answers.find(path);
            if (it == answers.end())
                it = answers.insert(path, IfRemovableMedia(d));
            d->bRemovable = it.value() ? 1 : 0;
        }
    }
}

bool QGetVolumeThread::IfRemovableMedia(void *drivePtr)
{
    const Drive *d = static_cast<const Drive *>(drivePtr);
    const QString device = QStringLiteral("/dev/") + QString::fromUtf8(fieldText(d->szDevicePath)).mid(6);
    if (!isDevicePath(device))
        return false;
    return disktools::isEjectable(diskToolLines(QStringLiteral("diskutil"), {QStringLiteral("info"), device}));
}

void QGetVolumeThread::GetVolumeNameList()
{
    pVolumeNaleList = disktools::mountedVolumeNames(diskToolLines(QStringLiteral("mount"), {}), [] {
        return disktools::partitionName(diskToolLines(QStringLiteral("diskutil"), {QStringLiteral("info"), QStringLiteral("/")}));
    });
}
