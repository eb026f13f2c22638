/*
 * Lists the machine's disks and partitions through udev in an order that does not depend on how
 * the scan returns them. The scan sorts devices into two lists, disks and partitions; the disks
 * are then ordered by kind and name, and each is followed by its own partitions, which take over
 * some of its properties. Each call uses its own udev context, so the only shared state is the
 * replacement list for tests, guarded by a mutex.
 */
#include "platform/DiskEnumeration.h"

#include <QFile>
#include <QMutex>
#include <algorithm>
#include <libudev.h>

namespace vex {

namespace {
QMutex fakeMutex;
QList<BlockDeviceInfo> fakeDevices;
bool fakeActive = false;

QString prop(udev_device *dev, const char *name)
{
    const char *v = udev_device_get_property_value(dev, name);
    return v ? QString::fromUtf8(v) : QString();
}

QString attr(udev_device *dev, const char *name)
{
    const char *v = udev_device_get_sysattr_value(dev, name);
    return v ? QString::fromUtf8(v).trimmed() : QString();
}

// The virtual check comes first, so a loop device that also reports itself removable still ranks
// 2, behind the real disks.
int kindRank(const BlockDeviceInfo &d)
{
    if (d.virtualDevice)
        return 2;
    return d.removable || d.usb || d.optical ? 1 : 0;
}

// Kernel order: "sdz" < "sdaa", "nvme2n1" < "nvme10n1". Names are compared
// run by run: digits as numbers, letters shorter first. No shared state, so
// the watcher and a rebuild may sort at the same time.
bool naturalLess(const QString &a, const QString &b)
{
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digits = a.at(i).isDigit();
        // Where one name has a digit and the other a letter, the digit sorts first.
        if (digits != b.at(j).isDigit())
            return digits;
        int ei = i, ej = j;
        while (ei < a.size() && a.at(ei).isDigit() == digits)
            ++ei;
        while (ej < b.size() && b.at(ej).isDigit() == digits)
            ++ej;
        const QString x = a.mid(i, ei - i), y = b.mid(j, ej - j);
        if (digits) {
            if (x.toULongLong() != y.toULongLong())
                return x.toULongLong() < y.toULongLong();
        } else if (x.size() != y.size()) {
            return x.size() < y.size();
        } else if (x != y) {
            return x < y;
        }
        i = ei;
        j = ej;
    }
    // At least one name is used up here, so the one with nothing left comes first: "sda" before
    // "sda1". Equal names give 0 < 0, false, as a strict order for sorting requires.
    return a.size() - i < b.size() - j;
}

} // namespace

void setFakeBlockDevices(const QList<BlockDeviceInfo> &devices, bool active)
{
    QMutexLocker lock(&fakeMutex);
    fakeDevices = devices;
    fakeActive = active && !devices.isEmpty();
}

QList<BlockDeviceInfo> enumerateBlockDevices()
{
    {
        QMutexLocker lock(&fakeMutex);
        if (fakeActive)
            return fakeDevices;
    }
    QList<BlockDeviceInfo> disks, parts;
    udev *u = udev_new();
    if (!u)
        return {};
    udev_enumerate *en = udev_enumerate_new(u);
    udev_enumerate_add_match_subsystem(en, "block");
    udev_enumerate_scan_devices(en);
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(en)) {
        udev_device *dev = udev_device_new_from_syspath(u, udev_list_entry_get_name(entry));
        // A device can vanish between the scan and this call; it is then left out.
        if (!dev)
            continue;
        BlockDeviceInfo info;
        info.sysName = QString::fromUtf8(udev_device_get_sysname(dev));
        const char *node = udev_device_get_devnode(dev);
        info.node = node ? QString::fromUtf8(node) : QStringLiteral("/dev/") + info.sysName;
        const char *type = udev_device_get_devtype(dev);
        info.whole = type && qstrcmp(type, "disk") == 0;
        // sysfs counts the size in 512-byte units whatever the device's own sector size: 2097152
        // becomes 1073741824 bytes. A missing attribute reads as 0, which drops a whole disk
        // below.
        info.sizeBytes = attr(dev, "size").toLongLong() * 512;
        info.major = static_cast<int>(major(udev_device_get_devnum(dev)));
        info.minor = static_cast<int>(minor(udev_device_get_devnum(dev)));
        info.fsType = prop(dev, "ID_FS_TYPE");
        info.fsLabel = prop(dev, "ID_FS_LABEL");
        info.partEntryType = prop(dev, "ID_PART_ENTRY_TYPE");
        info.partEntryName = prop(dev, "ID_PART_ENTRY_NAME");
        info.partEntryFlags = prop(dev, "ID_PART_ENTRY_FLAGS");
        info.usb = prop(dev, "ID_BUS") == QLatin1String("usb");
        // udev writes blanks in the model as underscores; this turns them back, along with any
        // underscore that was really there.
        info.model = prop(dev, "ID_MODEL").replace(QLatin1Char('_'), QLatin1Char(' '));
        info.serial = prop(dev, "ID_SERIAL_SHORT");
        info.vendor = prop(dev, "ID_VENDOR");
        if (info.whole) {
            if (info.sysName.startsWith(QLatin1String("zram")) || info.sysName.startsWith(QLatin1String("ram"))
                || info.sizeBytes <= 0) {
                // The continue skips the release at the end of the loop, so the device is released
                // here.
                udev_device_unref(dev);
                continue;
            }
            info.removable = attr(dev, "removable") == QLatin1String("1");
            info.optical = info.sysName.startsWith(QLatin1String("sr")) || prop(dev, "ID_CDROM") == QLatin1String("1");
            info.dvd = info.optical && prop(dev, "ID_CDROM_MEDIA_DVD") == QLatin1String("1");
            // The parent belongs to dev and goes with it: it must not be released on its own, nor
            // used after dev is.
            udev_device *hw = udev_device_get_parent(dev);
            info.virtualDevice = !hw || info.sysName.startsWith(QLatin1String("loop"));
            if (info.model.isEmpty() && hw)
                info.model = attr(hw, "model");
            // The last resort after the udev property and the parent's attribute, so that a listed
            // disk has a model to show.
            if (info.model.isEmpty())
                info.model = info.sysName;
            if (info.serial.isEmpty() && hw)
                info.serial = attr(hw, "serial");
            info.partTableType = prop(dev, "ID_PART_TABLE_TYPE");
            info.logicalBlockSize = attr(dev, "queue/logical_block_size").toInt();
            if (udev_device *usbDev = udev_device_get_parent_with_subsystem_devtype(dev, "usb", "usb_device"))
                info.usbDevicePath = QString::fromUtf8(udev_device_get_syspath(usbDev));
            disks << info;
        } else if (type && qstrcmp(type, "partition") == 0) {
            udev_device *parent = udev_device_get_parent_with_subsystem_devtype(dev, "block", "disk");
            // Without a parent the name stays empty and matches no disk, so the partition is left
            // out of the result.
            if (parent)
                info.parentSysName = QString::fromUtf8(udev_device_get_sysname(parent));
            info.partitionNumber = attr(dev, "partition").toInt();
            info.startSector = attr(dev, "start").toLongLong();
            parts << info;
        }
        udev_device_unref(dev);
    }
    udev_enumerate_unref(en);
    udev_unref(u);

    // Kind decides before name: a fixed sdb comes before a USB sda. Within a kind, sda comes
    // before nvme0n1, because its first run of letters is shorter.
    std::stable_sort(disks.begin(), disks.end(), [](const BlockDeviceInfo &a, const BlockDeviceInfo &b) {
        if (kindRank(a) != kindRank(b))
            return kindRank(a) < kindRank(b);
        return naturalLess(a.sysName, b.sysName);
    });
    QList<BlockDeviceInfo> all;
    for (const BlockDeviceInfo &d : disks) {
        all << d;
        QList<BlockDeviceInfo> mine;
        // Only partitions of a listed disk are picked up, so those of a skipped disk disappear
        // with it.
        for (const BlockDeviceInfo &p : parts)
            if (p.parentSysName == d.sysName)
                mine << p;
        std::sort(mine.begin(), mine.end(), [](const BlockDeviceInfo &a, const BlockDeviceInfo &b) {
            return a.partitionNumber < b.partitionNumber;
        });
        // Taken by value, as the copy is changed: the sector size, for one, is read above only for
        // whole disks.
        for (BlockDeviceInfo p : mine) {
            p.removable = d.removable;
            p.usb = d.usb;
            p.virtualDevice = d.virtualDevice;
            p.logicalBlockSize = d.logicalBlockSize;
            all << p;
        }
    }
    return all;
}

} // namespace vex
