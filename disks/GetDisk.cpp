/*
 * Builds the whole-disk records that the volume search later starts from. It enumerates the
 * devices, runs the listing tools together, fills the side lists from their answers and only then
 * replaces the old drive list. For a disk that gets a record, serial number, removable flag and
 * CoreStorage mark are looked up in those side lists. The volumes' dwParentId refers to the ids
 * given out here, so this must run before the volumes are added.
 */
#include "disks/GetDisk.h"
#include "disks/DiskLists.h"
#include "disks/Drive.h"
#include "platform/DeviceMap.h"

#include <QDebug>
#include <cstdio>
#include <cstring>

int GetDiskType(const vex::BlockDeviceInfo &media)
{
    if (media.optical)
        return media.dvd ? 4 : 2;
    // The condition groups as (size > 0 or whole) ? 1 : 0, so a whole disk that reports no size
    // still counts as block storage.
    return media.sizeBytes > 0 || media.whole ? 1 : 0;
}

void GetDisk()
{
    const QList<vex::BlockDeviceInfo> devices = vex::enumerateBlockDevices();
    const QList<vex::MappedDevice> map = vex::mapDevices(devices);

    // The side lists and the partition listing of every disk do not depend
    // on one another: the tools run side by side, their answers are read in
    // the order below.
    QList<QStringList> calls{{QStringLiteral("ioreg"), QStringLiteral("-l")},
                             {QStringLiteral("diskutil"), QStringLiteral("cs"), QStringLiteral("list")},
                             {QStringLiteral("system_profiler"), QStringLiteral("SPUSBDataType")},
                             {QStringLiteral("diskutil"), QStringLiteral("apfs"), QStringLiteral("list")}};
    for (const vex::MappedDevice &m : map) {
        const vex::BlockDeviceInfo &d = devices.at(m.index);
        const QString path = QStringLiteral("/dev/r") + m.bsdName;
        if (d.whole && GetDiskType(d) != 4 && isDevicePath(path))
            calls << QStringList{QStringLiteral("diskutil"), QStringLiteral("list"), path};
    }
    prefetchDiskTools(calls);

    GetSerialNumberInfo();
    GetEFSDriveList();
    GetUSBSerialNumber();
    GetAPFSDriveList();

    // Pointers to records of the previous list are invalid from here on.
    freeDriveList();

    QStringList removablePaths;
    for (const vex::MappedDevice &m : map) {
        const vex::BlockDeviceInfo &d = devices.at(m.index);
        if (d.removable && GetDiskType(d) == 1)
            removablePaths << QStringLiteral("/dev/r") + m.bsdName;
    }

    for (const vex::MappedDevice &m : map) {
        const vex::BlockDeviceInfo &d = devices.at(m.index);
        if (!d.whole)
            continue;
        const int kind = GetDiskType(d);
        if (kind == 4)
            continue;
        const QString registryName = d.model + QStringLiteral(" Media");
        const QString bsd = m.bsdName;
        const QString path = QStringLiteral("/dev/r") + bsd;

        int sectorSize = vex::logicalSectorSize(path);
        if (sectorSize <= 0) {
            fprintf(stderr, "ioctl: %s\n", "cannot read the sector size");
            // Without an answer from the device the disk is still listed, with 2048-byte sectors
            // assumed.
            sectorSize = 2048;
        }

        // A disk that a CoreStorage logical volume presents gets no record of
        // its own; the names must match exactly (disk1 is not disk10).
        bool logicalDisk = false;
        for (disktools::EfsNode &node : EFSDriveList) {
            if (!node.LogicalDisk.isEmpty() && node.LogicalDisk == bsd.toLatin1()) {
                // GetVol::GetExactVolumeName() later derives the logical volume's sector count
                // from this size.
                node.TotalSize = d.sizeBytes;
                logicalDisk = true;
                break;
            }
        }
        if (logicalDisk)
            continue;

        Drive *r = newDrive();
        if (!r)
            break;
        // Linking behind pDriveListEnd works here because the list was just emptied and volumes
        // are not appended until later.
        if (!pDriveListStart) {
            pDriveListStart = r;
        } else {
            pDriveListEnd->pNext = r;
        }
        pDriveListEnd = r;

        setField(r->szDevicePath, path.toUtf8());
        r->llSize = d.sizeBytes;
        r->dwParentId = 0;
        r->dwId = dwGlobalId;
        r->dwMediaType = static_cast<uint32_t>(kind);
        r->dwSectorSize = kind == 2 ? 2048 : static_cast<uint32_t>(sectorSize);
        setField(r->szMediaName, registryName.toUtf8());

        r->bCoreStorage = InAnyVolumeEncrypted(path) ? 1 : 0;
        r->bRemovable = 0;

        memset(r->szSerialNumber, 0, sizeof r->szSerialNumber);
        // Undoes the " Media" suffix added above, so the text can equal the bare model in
        // ModelSerialList.
        const QByteArray model = QString(registryName).remove(QStringLiteral("Media")).trimmed().toLatin1();
        for (disktools::ModelSerial &node : ModelSerialList) {
            // Used keeps two disks of the same model apart: the first takes the first serial, the
            // second the next one.
            if (!node.Used && node.Model == model) {
                setField(r->szSerialNumber, node.SerialNumber);
                node.Used = true;
                break;
            }
        }

        if (removablePaths.contains(path))
            r->bRemovable = 1;

        const QByteArray bsdBytes = bsd.toLatin1();
        for (const disktools::UsbSerial &node : USBSerialNumberList) {
            bool match = node.BSDName == bsdBytes;
            if (!match && QByteArray(r->szMediaName).contains("USB SmartUkey Media")
                && node.Manufacturer.contains("SecurityChip")) {
                // For this key the disk wanted is numbered one above the listed one: a node with
                // disk2 matches disk3.
                const int n = QString::fromLatin1(node.BSDName).remove(QStringLiteral("disk")).toInt();
                match = bsdBytes == QByteArray("disk") + QByteArray::number(n + 1);
            }
            if (match) {
                // The USB serial replaces one found by model above, and the match marks the disk
                // removable even if the enumeration did not.
                setField(r->szSerialNumber, node.SerialNumber);
                setField(r->szUSBDeviceInfo, node.Manufacturer);
                r->bRemovable = 1;
                break;
            }
        }

        // Counted in 512-byte units whatever the disk's sector size, as the same 512 is multiplied
        // back in.
        GetSizeString(d.sizeBytes / 512, reinterpret_cast<unsigned char *>(r->szSizeText), 512);
        r->dwNameLength = setWideName(r->wszVolumeName, QString::fromUtf8(fieldText(r->szMediaName)));
        r->pNext = nullptr;
        ++dwGlobalId;
    }
}
