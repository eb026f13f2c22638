#pragma once
// macOS-style BSD names for Linux block devices: the whole disks are disk0,
// disk1, ... in the order of enumerateBlockDevices, a partition is
// disk<N>s<partition number>. "/dev/r"+name and "/dev/"+name resolve to the
// Linux device node; raw reads go through here.
#include <QList>
#include <QString>
#include "platform/DiskEnumeration.h"

namespace vex {

struct MappedDevice {
    QString bsdName;   ///< "disk0", "disk0s1"
    QString node;      ///< "/dev/vda", "/dev/vda1"
    int index = -1;    ///< position in enumerateBlockDevices()
};

/// The current map, whole disks and partitions, in enumeration order.
QList<MappedDevice> deviceMap();
/// The map of a given enumeration (indices refer to `devices`).
QList<MappedDevice> mapDevices(const QList<BlockDeviceInfo> &devices);
/// "disk2s1", "/dev/disk2s1" or "/dev/rdisk2s1" -> the bare BSD name; empty
/// when the text has none of these forms.
QString bsdNameFromPath(const QString &macDevicePath);
/// The Linux node (or test image) of a mac device path; empty when unknown.
QString resolveDevicePath(const QString &macDevicePath);
/// The BSD name of a Linux node ("/dev/vda1" -> "disk0s1"); empty if unknown.
QString bsdNameForNode(const QString &node);

/// Reads length bytes at byteOffset of the device (read-only open, one call).
/// Bytes read, 0 at the end, -1 when it cannot be opened or read.
long long readRawDevice(const QString &macDevicePath, long long byteOffset, unsigned char *buffer, long long length);
/// The logical sector size (BLKSSZGET, else sysfs queue/logical_block_size);
/// -1 when neither answers (an image file, a device that cannot be opened).
int logicalSectorSize(const QString &macDevicePath);

/// Test seam: a BSD name whose raw reads go to an image file. An empty image
/// removes the entry.
void setDeviceImage(const QString &bsdName, const QString &imageFile);
void clearDeviceImages();

} // namespace vex
