#include "disks/QGetVolumeThread.h"
#include "disks/DiskLists.h"
#include "disks/Drive.h"
#include "disks/GetDisk.h"
#include "disks/GetVol.h"
#include "platform/OsVersion.h"

#include <QHash>

QStringList pVolumeNaleList;

QGetVolumeThread::QGetVolumeThread(QObject *parent) : QThread(parent) {}

QMutex &QGetVolumeThread::rebuildMutex()
{
    static QMutex mutex;
    return mutex;
}

namespace {

// What the rest of a rebuild asks the tools once the disks are known: the
// report of each disk by its two names and as the removable check names it,
// the system-protection status where the version has it, the mount table and
// the boot volume's name. None of these takes another's output.
QList<QStringList> volumeStageCalls()
{
    const QString info = QStringLiteral("info");
    QList<QStringList> calls;
    for (const Drive *d = pDriveListStart; d; d = d->pNext) {
        if (d->dwParentId != 0 || d->dwMediaType != 1)
            continue;
        const QString path = QString::fromUtf8(fieldText(d->szDevicePath));
        if (!isDevicePath(path) || !path.startsWith(QLatin1String("/dev/r")))
            continue;
        calls << QStringList{QStringLiteral("diskutil"), info, path};
        if (isBsdName(path.mid(6)))
            calls << QStringList{QStringLiteral("diskutil"), info, path.mid(6)};
        calls << QStringList{QStringLiteral("diskutil"), info, QStringLiteral("/dev/") + path.mid(6)};
    }
    if (GetVol::versionHasProtectionTest(vex::productVersion()))
        calls << QStringList{QStringLiteral("csrutil"), QStringLiteral("status")};
    calls << QStringList{QStringLiteral("mount")} << QStringList{QStringLiteral("diskutil"), info, QStringLiteral("/")};
    return calls;
}

} // namespace

void QGetVolumeThread::run()
{
    {
        QMutexLocker lock(&rebuildMutex());
        GetDisk();
        prefetchDiskTools(volumeStageCalls());
        {
            GetVol vol;
            vol.GetLogicalVolumes();
        }
        CheckForRemovalMedia();
        GetVolumeNameList();
        clearDiskToolPrefetch();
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
