#pragma once
// Shared by the disk-tool stand-ins: this machine's block devices under their
// macOS-style names, with mount points and free space.
#include "platform/DeviceMap.h"
#include "platform/DiskEnumeration.h"

#include <QList>
#include <QString>
#include <cstdio>

namespace standin {

struct Volume {
    QString bsdName;              ///< empty for a mount without a mapped device
    vex::BlockDeviceInfo info;
    QString mountPoint;           ///< empty when not mounted
    QString fsType;               ///< from the mount table when mounted
    qint64 freeBytes = -1;
};

/// Every mapped device with its mount state, in map order.
QList<Volume> volumes();
/// The device named by "disk0s1", "/dev/disk0s1", "/dev/rdisk0s1" or by a
/// mount point ("/"); false when none.
bool findVolume(const QString &target, Volume &out);
/// The partitions of a whole disk, by partition number.
QList<Volume> partitionsOf(const QString &wholeBsdName);

/// "500.1 GB" (decimal units, one decimal) as the disk tool prints sizes.
QString decimalSize(qint64 bytes);
/// macOS names of partition types and file systems.
QString schemeName(const QString &partTableType);
QString partitionTypeName(const Volume &v);
QString personality(const QString &fsType);
/// Writes a line to standard output.
void out(const QString &line);

} // namespace standin
