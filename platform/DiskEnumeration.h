#pragma once
// Whole and removable block devices of this machine, from udev and sysfs: the
// stand-in for the I/O registry's "IOMedia" queries.
#include <QList>
#include <QString>

namespace vex {

/// One Linux block device (a whole disk or one of its partitions).
struct BlockDeviceInfo {
    QString sysName;        ///< "sda", "sda1", "nvme0n1p2", "vda"
    QString node;           ///< "/dev/sda1"
    QString parentSysName;  ///< partitions: the whole disk's sysName
    bool whole = true;
    int partitionNumber = 0;   ///< partitions: sysfs "partition"
    qint64 sizeBytes = 0;
    qint64 startSector = 0;    ///< partitions: start in 512-byte units
    int logicalBlockSize = 0;  ///< sysfs queue/logical_block_size (partitions: their disk's)
    bool removable = false;
    bool optical = false;      ///< sr*: a CD/DVD drive
    bool dvd = false;          ///< optical medium that is a DVD
    bool virtualDevice = false;///< loop and other devices without hardware
    bool usb = false;
    QString model;
    QString serial;
    QString vendor;
    QString partTableType;  ///< whole disks: "gpt", "dos", "mac" or empty
    QString partEntryType;  ///< partitions: type GUID or "0x83"
    QString partEntryName;
    QString partEntryFlags;
    QString fsType;         ///< "vfat", "ext4", ...
    QString fsLabel;
    QString usbDevicePath;  ///< whole disks on USB: syspath of the USB device
    int major = 0, minor = 0;
};

/// Every block device worth a disk record: whole disks with media (size > 0),
/// RAM-backed devices (zram, ram) left out, and their partitions. Order: by
/// kind (fixed, removable, virtual), then by name with numbers compared as
/// numbers, partitions after their disk by number. Deterministic, so the
/// stand-in tools and the program agree on disk numbers.
QList<BlockDeviceInfo> enumerateBlockDevices();

/// Tests: replace what enumerateBlockDevices returns (an empty list switches
/// the replacement off). Not for production use.
void setFakeBlockDevices(const QList<BlockDeviceInfo> &devices, bool active = true);

} // namespace vex
