/*
 * Adds the volumes to a drive list that already holds the whole disks. Partition maps are read
 * first and give records with start sectors; these are then matched with the disk tools' reports
 * to find BSD identifiers, names and mount points. The boot container's volumes and the APFS
 * volumes come last, because they look up their parents through paths and identifiers stored by
 * the earlier steps. Reports of "diskutil info" are kept per object, so several questions about
 * one volume share one answer. SECTSIZE and dwGlobalId are global state that these steps read and
 * change.
 */
#include "disks/GetVol.h"
#include "disks/DiskLists.h"
#include "disks/PartitionMap.h"
#include "platform/OsVersion.h"
#include "platform/VisibleText.h"

#include <QCoreApplication>
#include <cstring>

using namespace disktools;

namespace {

QString diskOf(const QString &devicePath)
{
    // "/dev/rdisk1" -> "disk1"; anything else is refused.
    const QString disk = devicePath.mid(6);
    // The prefix test is needed because mid(6) cuts blindly: "abcdefdisk1" would also leave
    // "disk1". Callers take the empty result as a reason not to ask a tool.
    return devicePath.startsWith(QLatin1String("/dev/r")) && isBsdName(disk) ? disk : QString();
}

} // namespace

GetVol::GetVol() : QObject(nullptr) {}

// The cache key is the exact target text, so "disk1" and "/dev/rdisk1" are held as separate
// reports. A tool that failed to start is remembered as well, and is not tried again by this
// object.
QStringList GetVol::info(const QString &target, bool *started)
{
    auto it = m_info.find(target);
    if (it == m_info.end()) {
        InfoReport report;
        report.lines = diskToolLines(QStringLiteral("diskutil"), {QStringLiteral("info"), target}, &report.started);
        it = m_info.insert(target, report);
    }
    if (started)
        *started = it->started;
    return it->lines;
}

// The 11 test must look at the start only: "10.11.6" contains "11." and would pass a contains()
// test.
bool GetVol::versionHasProtectionTest(const QString &v)
{
    return v.contains(QLatin1String("10.13")) || v.contains(QLatin1String("10.14")) || v.contains(QLatin1String("10.15"))
        || v.contains(QLatin1String("10.16")) || v.startsWith(QLatin1String("11."));
}

// Order matters: GetExactVolumeName() fills the identifiers that AddAPFSVolume() compares with a
// node's physical disk. The first loop also reaches records appended while it runs; those made by
// addWholeDiskVolume() have dwMediaType 0 and are passed over.
void GetVol::GetLogicalVolumes()
{
    for (Drive *d = pDriveListStart; d; d = d->pNext)
        if (d->dwMediaType == 1)
            SearchVolumeStandard(d);
    GetExactVolumeName();
    const QString version = vex::productVersion();
    qDebug("Boot Volume OS version %s", qUtf8Printable(visibleText(version)));
    if (versionHasProtectionTest(version)) {
        if (systemProtectionOn(diskToolLines(QStringLiteral("csrutil"), {QStringLiteral("status")})))
            GetMainDriveVolumes();
    }
    for (disktools::ApfsNode &node : APFSDriveList)
        AddAPFSVolume(&node);
    // The APFS records take the counter's value after increasing it, so the
    // last of them holds the counter's current value: move past it, or the
    // next rebuild's first disk would get the same identifier.
    if (!APFSDriveList.empty())
        ++dwGlobalId;
}

// Serves as the callback that SearchVolumeStandard() hands to readPartitionMap(). The pointer must
// be to a Drive; a path that is not of the form /dev/rdisk<N> gives an empty list.
std::vector<PartitionInfoNode> GetVol::GetGUIDVolumeList(void *disk)
{
    const QString name = diskOf(QString::fromUtf8(fieldText(static_cast<Drive *>(disk)->szDevicePath)));
    if (name.isEmpty())
        return {};
    return parseGptShow(diskToolLines(QStringLiteral("gpt"), {QStringLiteral("-r"), QStringLiteral("show"), name}));
}

// Turns one disk's partition map into volume records, falling back to a single whole-disk volume
// when the map yields none. The pointer must be to a Drive that is already in the list, since its
// id becomes the parent id.
void GetVol::SearchVolumeStandard(void *diskPtr)
{
    Drive *disk = static_cast<Drive *>(diskPtr);
    SECTSIZE = disk->dwSectorSize;
    const QByteArray path = fieldText(disk->szDevicePath);
    const DeviceSectorReader reader(QString::fromUtf8(path), SECTSIZE, disk->llSize > 0 ? disk->llSize : -1);
    // The global follows the size the reader reports, so addWholeDiskVolume() counts sectors in
    // the same unit.
    SECTSIZE = reader.sectorSize();
    DiskContext ctx;
    ctx.devicePath = path;
    ctx.parentId = disk->dwId;
    ctx.removable = disk->bRemovable;
    std::vector<Drive> records = readPartitionMap(reader, ctx, [this, disk] { return GetGUIDVolumeList(disk); });
    if (records.empty())
        addWholeDiskVolume(disk, records);
    for (const Drive &made : records) {
        Drive *r = newDrive();
        if (!r)
            return;
        // The copy takes over the whole record including its pNext, which appendAtTail() resets to
        // null. The id is replaced by the next free one.
        memcpy(r, &made, sizeof(Drive));
        r->dwId = dwGlobalId++;
        appendAtTail(r);
    }
}

void GetVol::addWholeDiskVolume(Drive *disk, std::vector<Drive> &records)
{
    // Linux puts file systems straight on whole disks (a VM's /dev/vda); such
    // a disk has no map, so its volume is the whole disk.
    const QString bsd = diskOf(QString::fromUtf8(fieldText(disk->szDevicePath)));
    if (bsd.isEmpty() || disk->dwSectorSize == 0)
        return;
    bool hasFileSystem = false;
    for (const QString &l : info(bsd))
        hasFileSystem = hasFileSystem || l.contains(QLatin1String("File System Personality:"));
    // A disk without this label in its report gets no volume record at all.
    if (!hasFileSystem)
        return;
    // A local record is enough here: the vector keeps a copy, and SearchVolumeStandard() copies
    // that into list memory.
    Drive r;
    memset(&r, 0, sizeof r);
    setField(r.szDevicePath, fieldText(disk->szDevicePath));
    r.dwParentId = disk->dwId;
    r.bRemovable = disk->bRemovable;
    r.dwSectorSize = SECTSIZE;
    // A start of 0 is also what lets GetExactVolumeName() take the disk's own name as the
    // identifier when no partition scheme is reported.
    r.llStartSector = 0;
    r.llSectorCount = disk->llSize / SECTSIZE;
    GetSizeString(r.llSectorCount, reinterpret_cast<unsigned char *>(r.szSizeText), SECTSIZE);
    records.push_back(r);
}

// A tool that did not start gives an empty scheme, which matches none of the scheme names in
// GetExactVolumeName().
QString GetVol::GetPartitionType(Drive *drive)
{
    const QString path = QString::fromUtf8(fieldText(drive->szDevicePath));
    if (!isDevicePath(path))
        return QString();
    bool started = false;
    const QStringList lines = info(path, &started);
    return started ? parsePartitionType(lines) : QString();
}

QString GetVol::GetAPMVolumeIdentifier(long long startSector, const QString &devicePath)
{
    const QString disk = diskOf(devicePath);
    if (disk.isEmpty())
        return QString();
    // pdisk is given the raw device path, whereas gpt and "diskutil list" below are given the bare
    // disk name.
    return apmIdentifier(diskToolLines(QStringLiteral("pdisk"), {devicePath, QStringLiteral("-dump")}), startSector, disk);
}

// Works in two steps, because the start sector and the identifier come from different reports. The
// partition's ordinal among the gpt rows is found by its start sector, and that ordinal then picks
// the identifier from "diskutil list".
QString GetVol::GetGPTIdentifier(long long startSector, const QString &devicePath)
{
    const QString disk = diskOf(devicePath);
    if (disk.isEmpty())
        return QString();
    const int ordinal = gptOrdinal(
        diskToolLines(QStringLiteral("gpt"), {QStringLiteral("-r"), QStringLiteral("show"), disk}), startSector);
    // Ordinals count from 1, so 0 means that no partition starts at this sector.
    if (ordinal == 0)
        return QString();
    return gptIdentifierAt(diskToolLines(QStringLiteral("diskutil"), {QStringLiteral("list"), disk}), ordinal);
}

QString GetVol::GetMBRVolumeIdentifier(long long startSector, const QString &devicePath)
{
    const QString disk = diskOf(devicePath);
    if (disk.isEmpty())
        return QString();
    const QStringList lines = diskToolLines(QStringLiteral("fdisk"), {devicePath});
    // The report goes to the log through visibleText(), not as raw tool output.
    for (const QString &l : lines)
        qDebug("%s", qUtf8Printable(visibleText(l)));
    return mbrIdentifier(lines, startSector, disk);
}

QString GetVol::GetPartitionName(const QString &identifier)
{
    return partitionName(info(identifier));
}

// A report that could not be obtained counts as not NTFS.
bool GetVol::IsWindowFormatedNTFS(const QString &identifier)
{
    bool started = false;
    const QStringList lines = info(identifier, &started);
    return started && isNtfs(lines);
}

// Names a CoreStorage volume that is still locked; for an unlocked one GetExactVolumeName() uses
// EncryptedVolumeName(), which reads a different label of the same kind of report.
QString GetVol::UnMountedEncryptedVolumeName(const QString &identifier)
{
    return labelValue(info(identifier), QStringLiteral("Device / Media Name:"));
}

QString GetVol::EncryptedVolumeName(const QString &identifier)
{
    return labelValue(info(identifier), QStringLiteral("Volume Name:"));
}

// Finds the BSD identifier of a volume record by its start sector, redirects CoreStorage volumes
// to their logical disk, then reads mount point and name under the resulting identifier. Records
// for which no identifier is found are left unchanged.
void GetVol::GetExactVolumeName()
{
    for (Drive *d = pDriveListStart; d; d = d->pNext) {
        // Whole disks have parent 0, and free space has no volume to name.
        if (d->dwParentId == 0 || d->bFreeSpace)
            continue;
        // Scheme and path must be read before the CoreStorage step below, which may replace
        // szDevicePath with the logical disk's path.
        const QString scheme = GetPartitionType(d);
        const QString devicePath = QString::fromUtf8(fieldText(d->szDevicePath));
        QString identifier;
        if (scheme == QLatin1String("Apple_partition_scheme"))
            identifier = GetAPMVolumeIdentifier(d->llStartSector, devicePath);
        else if (scheme == QLatin1String("GUID_partition_scheme"))
            identifier = GetGPTIdentifier(d->llStartSector, devicePath);
        else if (scheme == QLatin1String("FDisk_partition_scheme"))
            identifier = GetMBRVolumeIdentifier(d->llStartSector, devicePath).remove(QLatin1Char('*'));
        else if (d->llStartSector == 0)
            identifier = diskOf(devicePath);   // the whole-disk volume of a disk without a map
        // A "*" in the text would not fit the BSD name pattern, which is why the MBR branch
        // removes it first.
        identifier = checkedBsdName(identifier);
        if (identifier.isEmpty())
            continue;

        // The physical volume of a CoreStorage group becomes the record of
        // the logical volume it presents; the identifier must match exactly.
        for (const EfsNode &node : EFSDriveList) {
            if (node.PhysicalDisk != identifier.toLatin1())
                continue;
            d->bCoreStorageVolume = 1;
            d->bUnlocked = node.Locked ? 0 : 1;
            setField(d->szLogicalVolumeUUID, node.LogicalVolumeUDID);
            setField(d->szLogicalVolumeGroupUUID, node.LogicalVolumeGroupUDID);
            if (!node.LogicalDisk.isEmpty()) {
                // The partition's own path is saved before the next line overwrites it; both
                // fields are 128 bytes wide, so the whole field is copied.
                memcpy(d->szPhysicalDevicePath, d->szDevicePath, sizeof d->szDevicePath);
                setField(d->szDevicePath, QByteArray("/dev/r") + node.LogicalDisk);
                // From here on the reports are asked for the logical disk, so mount point, name
                // and stored identifier are those of the volume it presents.
                identifier = QString::fromLatin1(node.LogicalDisk);
                // TotalSize was set by GetDisk() when it met the logical disk: 1073741824 bytes
                // with 512-byte sectors give 2097152. The start becomes 0 because the path now
                // leads to the logical disk itself.
                d->llSectorCount = SECTSIZE ? node.TotalSize / SECTSIZE : 0;
                d->llStartSector = 0;
            }
            // A locked volume without a logical disk keeps the partition's
            // identifier and path: it is still marked so it can be refused.
            break;
        }

        // This lookup and the name and NTFS tests below all read the one report that info() keeps
        // for the identifier.
        const QString mount = mountPoint(info(identifier));
        d->bBootVolume = mount == QLatin1String("/") ? 1 : 0;
        const QString name = GetPartitionName(identifier);
        const bool ntfs = IsWindowFormatedNTFS(identifier);
        setField(d->szDeviceIdentifier, (QStringLiteral("/dev/") + identifier).toLatin1());
        // An NTFS volume gets this type even when it has a name; other named volumes keep the type
        // they had.
        if (name.isEmpty() || ntfs)
            d->nPartitionType = 10;
        if (!name.isEmpty()) {
            QString text = name;
            // For CoreStorage the first name only decides whether there is one; the text stored
            // comes from the label that suits the lock state.
            if (d->bCoreStorageVolume)
                text = d->bUnlocked ? EncryptedVolumeName(identifier) : UnMountedEncryptedVolumeName(identifier);
            d->dwNameLength = setWideName(d->wszPartitionName, text);
            setWideName(d->wszVolumeName, text);
            if (d->bCoreStorageVolume)
                d->bCoreStorage = 1;
        }
    }
}

// Adds the volumes of the container mounted at "/". The container leads to its physical store and
// that to the whole disk, for example disk0s2 to disk0, whose record supplies parent id, path and
// removable flag for the new volumes.
void GetVol::GetMainDriveVolumes()
{
    const QString container = bootContainer(info(QStringLiteral("/")));
    // Without a container the commands would report on every disk.
    if (container.isEmpty())
        return;
    const QString store = physicalStore(diskToolLines(QStringLiteral("diskutil"), {QStringLiteral("apfs"), QStringLiteral("list"), container}));
    const QString whole = wholeDiskName(store);

    uint8_t parentRemovable = 0;
    uint32_t parentId = 0;
    QByteArray parentPath;
    // Reduces "/dev/rdisk0" and "/dev/disk0" alike to "disk0". Dropping the letter r everywhere
    // does no harm to a BSD name, which has none.
    auto stripped = [](const char *field, size_t width) {
        return QString::fromLatin1(fieldText(field, width)).remove(QStringLiteral("/dev/")).remove(QLatin1Char('r'));
    };
    for (Drive *d = pDriveListStart; d; d = d->pNext) {
        if (!store.isEmpty() && stripped(d->szDeviceIdentifier, sizeof d->szDeviceIdentifier) == store)
            d->bBootVolume = 1;
        // Leaving at the first match matters: whole disks stand before the volumes in the list,
        // and a volume with the same path would otherwise replace the parent id with its own.
        if (!whole.isEmpty() && stripped(d->szDevicePath, sizeof d->szDevicePath) == whole) {
            parentRemovable = d->bRemovable;
            parentId = d->dwId;
            parentPath = fieldText(d->szDevicePath);
            break;
        }
    }
    if (parentId == 0)
        parentId = 1;

    const QStringList listing = diskToolLines(QStringLiteral("diskutil"), {QStringLiteral("list"), container});
    for (const QString &id : bootIdentifiers(listing)) {
        qDebug("Disk Id : %s", qUtf8Printable(visibleText(id)));
        bool started = false;
        const QStringList report = info(id, &started);
        // Ends the whole step, not just this identifier; volumes appended before stay in the list.
        if (!started)
            return;
        // The container's listing does not change during the call; it is
        // filtered per identifier instead of being asked for again.
        const BootVolumeReport rep = parseBootVolumeReport(report, [&](const QString &) {
            return linesForIdentifier(listing, id);
        });
        Drive *r = newDrive();
        if (!r)
            return;
        if (!rep.deviceIdentifier.isEmpty())
            setField(r->szDeviceIdentifier, (QStringLiteral("/dev/") + rep.deviceIdentifier).toLatin1());
        // Without a "Volume Name:" line the name fields and the boot flag stay zero, as newDrive()
        // left them.
        if (rep.sawVolumeName) {
            r->bBootVolume = rep.boot ? 1 : 0;
            setWideName(r->wszPartitionName, rep.name);
            r->dwNameLength = setWideName(r->wszVolumeName, rep.name);
        }
        if (rep.fileSystem >= 0)
            r->nFileSystem = static_cast<uint8_t>(rep.fileSystem);
        // An unset size of -1 becomes 0, so the divisions below cannot give a negative count.
        const qint64 bytes = rep.diskBytes > 0 ? rep.diskBytes : 0;
        r->llSectorCount = bytes / 512;
        // Integer division drops the fraction, unlike sizeString(): 500107862016 bytes are shown
        // as "465 GB".
        setField(r->szSizeText, (QString::number(bytes / 1073741824LL) + QCoreApplication::translate("GetVol", " GB")).toLatin1());
        r->dwMediaType = 2;
        r->bRemovable = parentRemovable;
        r->dwSectorSize = SECTSIZE;
        r->dwParentId = parentId;
        r->dwId = dwGlobalId++;
        setField(r->szDevicePath, parentPath);
        appendAtTail(r);
    }
}

// Makes one list record from an APFS node, which the pointer must refer to and which is only read.
// The parent is the record whose identifier equals the node's physical disk, usually a partition
// and not the whole disk; without a match the parent id and the removable flag stay 0.
void GetVol::AddAPFSVolume(void *nodePtr)
{
    const ApfsNode &node = *static_cast<const ApfsNode *>(nodePtr);
    Drive *r = newDrive();
    if (!r)
        return;
    r->dwMediaType = 2;
    r->bBootVolume = node.VolumeMountPoint == "/" ? 1 : 0;
    r->bAPFSEncrypted = node.Encrypted ? 1 : 0;
    uint32_t parentId = 0;
    uint8_t removable = 0;
    for (Drive *d = pDriveListStart; d; d = d->pNext) {
        // Brings "/dev/disk0s2" to "disk0s2", the bare form compared with the node's PhysicalDisk.
        const QByteArray id = fieldText(d->szDeviceIdentifier).replace("/dev/", "").replace("r", "");
        if (!node.PhysicalDisk.isEmpty() && id == node.PhysicalDisk) {
            d->bAPFSEncrypted = node.Encrypted ? 1 : 0;
            removable = d->bRemovable;
            parentId = d->dwId;
            break;
        }
    }
    // Increased before use, unlike in the other volume steps: with the counter at 5, two volumes
    // get 6 and 7 and leave it at 7, which GetLogicalVolumes() then raises to 8.
    ++dwGlobalId;
    r->dwId = dwGlobalId;
    r->dwParentId = parentId;
    r->bRemovable = removable;
    r->dwSectorSize = SECTSIZE;
    // A node without a physical disk gets an empty path, not a bare "/dev/r".
    setField(r->szDevicePath, node.PhysicalDisk.isEmpty() ? QByteArray() : QByteArray("/dev/r") + node.PhysicalDisk);
    r->nFileSystem = 7;
    r->nPartitionType = 0;
    setField(r->szAPFSContainer, node.Container);
    setField(r->szAPFSContainerUUID, node.ContainerUDID);
    r->llAPFSFreeSpace = node.AvailableSpace;
    setField(r->szAPFSPhysicalStore, node.PhysicalDisk);
    r->llAPFSContainerSize = node.TotalSize;
    setField(r->szAPFSVolumeUUID, node.LogicalVolumeUDID);
    setField(r->szAPFSMountPoint, node.VolumeMountPoint);
    r->bAPFSLocked = node.Locked ? 1 : 0;
    // Size text and sector count come from the same total that is stored as the container's size.
    setField(r->szSizeText, (QString::number(node.TotalSize / 1073741824LL) + QCoreApplication::translate("GetVol", " GB")).toLatin1());
    r->llSectorCount = node.TotalSize / 512;
    // Stored without the "/dev/" that the other volume steps put in front of an identifier.
    setField(r->szDeviceIdentifier, node.VolumeDevice);
    // A volume with no usable name is shown under its device name.
    const QByteArray display = node.VolumeName.isEmpty() || node.VolumeName.contains("Not applicable")
        ? node.VolumeDevice : node.VolumeName;
    setWideName(r->wszPartitionName, QString::fromLatin1(display));
    // The name's length is kept as the other volume writers keep it.
    r->dwNameLength = setWideName(r->wszVolumeName, QString::fromLatin1(display));
    appendAtTail(r);
}
