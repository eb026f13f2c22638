/*
 * Gives Linux block devices macOS-style disk names and turns such names back into nodes for raw
 * reads. Both directions rebuild the map from a fresh enumeration, so a name holds only while the
 * set of disks stays the same. A registered image wins over the map, and these images, guarded by
 * a mutex, are the one state kept between calls.
 */
#include "platform/DeviceMap.h"
#include "platform/DiskEnumeration.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vex {

namespace {
QMutex imageMutex;
QHash<QString, QString> images;
} // namespace

// The key must be the bare name, "disk2" and not "/dev/disk2", as lookups strip the prefix first.
void setDeviceImage(const QString &bsdName, const QString &imageFile)
{
    QMutexLocker lock(&imageMutex);
    if (imageFile.isEmpty())
        images.remove(bsdName);
    else
        images.insert(bsdName, imageFile);
}

void clearDeviceImages()
{
    QMutexLocker lock(&imageMutex);
    images.clear();
}

QList<MappedDevice> deviceMap()
{
    return mapDevices(enumerateBlockDevices());
}

// A partition takes its disk's name from the disks already met, so a disk must come before its
// partitions in the list. With vda, vda1, vda2 and sda the names are disk0, disk0s1, disk0s2 and
// disk1.
QList<MappedDevice> mapDevices(const QList<BlockDeviceInfo> &devices)
{
    QList<MappedDevice> map;
    QHash<QString, QString> wholeNames;
    int diskNo = 0;
    for (int i = 0; i < devices.size(); ++i) {
        const BlockDeviceInfo &d = devices[i];
        MappedDevice m;
        m.node = d.node;
        // Counted in the input list: after a skipped partition it differs from the position in the
        // result.
        m.index = i;
        if (d.whole) {
            m.bsdName = QStringLiteral("disk%1").arg(diskNo++);
            wholeNames.insert(d.sysName, m.bsdName);
        } else {
            const QString disk = wholeNames.value(d.parentSysName);
            if (disk.isEmpty() || d.partitionNumber <= 0)
                continue;
            m.bsdName = disk + QStringLiteral("s%1").arg(d.partitionNumber);
        }
        map << m;
    }
    return map;
}

QString bsdNameFromPath(const QString &macDevicePath)
{
    static const QRegularExpression re(QStringLiteral("^(?:/dev/r?)?(disk\\d+(?:s\\d+)*)$"));
    const auto m = re.match(macDevicePath);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString resolveDevicePath(const QString &macDevicePath)
{
    const QString bsd = bsdNameFromPath(macDevicePath);
    if (bsd.isEmpty())
        return QString();
    {
        // The lock ends with this block, so it is not held while the devices are enumerated.
        QMutexLocker lock(&imageMutex);
        const auto it = images.constFind(bsd);
        if (it != images.constEnd())
            return it.value();
    }
    for (const MappedDevice &m : deviceMap())
        if (m.bsdName == bsd)
            return m.node;
    return QString();
}

QString bsdNameForNode(const QString &node)
{
    for (const MappedDevice &m : deviceMap())
        if (m.node == node)
            return m.bsdName;
    return QString();
}

long long readRawDevice(const QString &macDevicePath, long long byteOffset, unsigned char *buffer, long long length)
{
    const QString node = resolveDevicePath(macDevicePath);
    if (node.isEmpty() || byteOffset < 0 || length < 0)
        return -1;
    const int fd = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    long long done = 0;
    // One pread may return less than asked. For 4096 bytes at offset 512 of a 1024-byte image the
    // first call gives 512 and the next 0, so the result is 512.
    while (done < length) {
        const ssize_t n = ::pread(fd, buffer + done, static_cast<size_t>(length - done), byteOffset + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // An error after some bytes were read ends the loop but still returns the count so
            // far.
            if (done == 0)
                done = -1;
            break;
        }
        if (n == 0)
            break;
        done += n;
    }
    ::close(fd);
    return done;
}

int logicalSectorSize(const QString &macDevicePath)
{
    const QString node = resolveDevicePath(macDevicePath);
    if (node.isEmpty())
        return -1;
    const int fd = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        int size = 0;
        const int rc = ::ioctl(fd, BLKSSZGET, &size);
        ::close(fd);
        if (rc == 0 && size > 0)
            return size;
    }
    // The block size the kernel reports for the device (also what a test
    // gives its image); an image file alone has none.
    for (const BlockDeviceInfo &d : enumerateBlockDevices())
        if (d.node == node && d.logicalBlockSize > 0)
            return d.logicalBlockSize;
    return -1;
}

} // namespace vex
