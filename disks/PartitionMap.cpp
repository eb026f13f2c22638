/*
 * Turns the start of a disk into Drive records. readPartitionMap tries the Apple Partition Map
 * first; if that yields no record, it loads the first sectors and walks either the GUID entries or
 * the MBR chain. Those two walks fill LogicalDriveNode values, which one closing loop converts to
 * records, while the Apple walk builds records directly and lets CheckVolumeHeader refine them.
 * Disk access goes through a SectorReader into zeroed buffers, so a failed read simply matches no
 * signature.
 */
#include "disks/PartitionMap.h"
#include "platform/DeviceMap.h"

#include <QCoreApplication>
#include <climits>
#include <cstring>

// A size outside 512 to 65536 falls back to 512. The walkers rely on this: they divide by the
// sector size, and they copy headers of up to 512 bytes out of a one-sector buffer.
SectorReader::SectorReader(uint32_t sectorSize)
    : m_sectorSize(sectorSize >= 512 && sectorSize <= 65536 ? sectorSize : 512)
{
}

long long SectorReader::read(long long sector, unsigned char *buffer, long long length) const
{
    // A start that sectorPlus saturated to LLONG_MAX is turned away here, before the
    // multiplication below.
    if (sector < 0 || length < 0 || sector > (1LL << 47))
        return -1;
    return readBytes(sector * static_cast<long long>(m_sectorSize), buffer, length);
}

// When deviceBytes stays at -1, the walkers skip their checks against the end of the device and
// rely on their fixed caps alone.
DeviceSectorReader::DeviceSectorReader(const QString &devicePath, uint32_t sectorSize, long long deviceBytes)
    : SectorReader(sectorSize), m_path(devicePath), m_bytes(deviceBytes)
{
}

long long DeviceSectorReader::readBytes(long long offset, unsigned char *buffer, long long length) const
{
    return vex::readRawDevice(m_path, offset, buffer, length);
}

// Keeps only the pointer, so the bytes must outlive the reader.
MemorySectorReader::MemorySectorReader(const unsigned char *data, size_t size, uint32_t sectorSize)
    : SectorReader(sectorSize), m_data(data), m_size(size)
{
}

long long MemorySectorReader::readBytes(long long offset, unsigned char *buffer, long long length) const
{
    if (offset < 0 || static_cast<unsigned long long>(offset) > m_size)
        return -1;
    // A read across the end is shortened: with 1000 bytes of data, offset 512 and length 1024 give
    // 488. An offset equal to the size gives 0, not -1.
    const long long n = std::min<long long>(length, static_cast<long long>(m_size) - offset);
    if (n > 0)
        memcpy(buffer, m_data + offset, static_cast<size_t>(n));
    return n;
}

namespace {

// For Apple Partition Map fields, which are big-endian whatever the host. Each byte is widened
// before the shift, so a high top byte never reaches a sign bit.
uint32_t be32(const unsigned char *p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16)
        | (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
// For MBR and GUID fields, which are little-endian on disk.
uint32_t le32(const unsigned char *p)
{
    return (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[2]) << 16)
        | (static_cast<uint32_t>(p[1]) << 8) | p[0];
}
uint64_t le64(const unsigned char *p)
{
    return static_cast<uint64_t>(le32(p)) | (static_cast<uint64_t>(le32(p + 4)) << 32);
}
// memcpy avoids an unaligned access. The value is taken in host order, so ConvertMDB or ConvertVib
// must have run over the buffer first.
uint16_t host16(const unsigned char *p) { uint16_t v; memcpy(&v, p, 2); return v; }
uint32_t host32(const unsigned char *p) { uint32_t v; memcpy(&v, p, 4); return v; }

void swapAt(unsigned char *base, int offset, int width)
{
    unsigned char *p = base + offset;
    for (int i = 0; i < width / 2; ++i)
        std::swap(p[i], p[width - 1 - i]);
}

// The host is little-endian here; the on-disk HFS values are big-endian.
void toHost(unsigned char *base, int offset, int width)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Swapping twice restores the disk order, so a buffer must be converted exactly once.
    swapAt(base, offset, width);
#else
    Q_UNUSED(base); Q_UNUSED(offset); Q_UNUSED(width);
#endif
}

bool startsWith(const unsigned char *p, const char *text, size_t n) { return memcmp(p, text, n) == 0; }

// Sector numbers come from the disk: sums saturate instead of overflowing
// (a sector that large is past any device and reads as nothing).
long long sectorPlus(long long a, long long b)
{
    // The test subtracts instead of adding, so it cannot overflow itself. It needs a non-negative
    // b; the callers pass 2.
    return a > LLONG_MAX - b ? LLONG_MAX : a + b;
}

// These tables hold the bytes in disk order, so memcmp needs no conversion. This one is compared
// in full; the eight-byte type tables match only the first half of an entry's type.
const unsigned char kEfiGuid[16] = {0x28, 0x73, 0x2A, 0xC1, 0x1F, 0xF8, 0xD2, 0x11,
                                    0xBA, 0x4B, 0x00, 0xA0, 0xC9, 0x3E, 0xC9, 0x3B};
const unsigned char kHfsPlus[8] = {0x00, 0x53, 0x46, 0x48, 0x00, 0x00, 0xAA, 0x11};
const unsigned char kBasicData[8] = {0xA2, 0xA0, 0xD0, 0xEB, 0xE5, 0xB9, 0x33, 0x44};
const unsigned char kUfs[8] = {0x00, 0x53, 0x46, 0x55, 0x00, 0x00, 0xAA, 0x11};
const unsigned char kCoreStorage[8] = {0x72, 0x6F, 0x74, 0x53, 0x67, 0x61, 0xAA, 0x11};
const unsigned char kApfs[8] = {0xEF, 0x57, 0x34, 0x7C, 0x00, 0x00, 0xAA, 0x11};
const unsigned char kExfatSig[8] = {0xEB, 0x76, 0x90, 'E', 'X', 'F', 'A', 'T'};

QString freeSpaceName(int n)
{
    return QCoreApplication::translate("GetVol", "FreeSpace") + QString::number(n);
}

void fillCommon(Drive &r, const DiskContext &disk, uint32_t sectorSize)
{
    setField(r.szDevicePath, disk.devicePath);
    r.dwParentId = disk.parentId;
    r.bRemovable = disk.removable;
    r.dwSectorSize = sectorSize;
}

} // namespace

// The buffer must hold 162 bytes: the last extent value ends at 0x96 + 12 = 162.
void ConvertMDB(void *mdb)
{
    auto *b = static_cast<unsigned char *>(mdb);
    // Pairs of offset and width. Text such as the volume name at 0x25 is not listed, because
    // swapping would scramble it.
    static const int fields[][2] = {
        {0x02, 4}, {0x06, 4}, {0x0A, 2}, {0x0C, 2}, {0x0E, 2}, {0x10, 2}, {0x12, 2}, {0x14, 4},
        {0x18, 4}, {0x1C, 2}, {0x1E, 4}, {0x22, 2}, {0x40, 4}, {0x44, 2}, {0x46, 4}, {0x4A, 4},
        {0x4E, 4}, {0x52, 2}, {0x54, 4}, {0x58, 4}, {0x7C, 2}, {0x7E, 2}, {0x80, 2}, {0x82, 4},
        {0x92, 4}};
    for (const auto &f : fields)
        toHost(b, f[0], f[1]);
    for (int rec : {0x86, 0x96})
        for (int i = 0; i < 6; ++i)
            toHost(b, rec + i * 2, 2);
}

// Needs 512 bytes: the fifth fork starts at 0x70 + 4 * 80 = 432 and takes 80 more. The first four
// bytes and the range 0x50 to 0x6F stay in disk order.
void ConvertVib(unsigned char *header)
{
    for (int off = 0x04; off < 0x48; off += 4)
        toHost(header, off, 4);
    toHost(header, 0x48, 8);
    for (int fork = 0; fork < 5; ++fork) {
        const int base = 0x70 + fork * 80;
        toHost(header, base, 8);
        toHost(header, base + 8, 4);
        toHost(header, base + 12, 4);
        for (int e = 0; e < 16; ++e)
            toHost(header, base + 16 + e * 4, 4);
    }
}

// Changes the record only when a signature is recognised, so a file system set by the caller
// survives otherwise. The partition name and its length must already be filled in, as they become
// the volume name.
void CheckVolumeHeader(const SectorReader &reader, Drive &record)
{
    const uint32_t ss = reader.sectorSize();
    std::vector<unsigned char> sector(ss, 0);
    if (reader.read(sectorPlus(record.llStartSector, 2), sector.data(), ss) <= 0)
        return;
    // dwNameLength counts bytes, not characters. It is read at the time of the call, so the
    // wrapper branch must set the new name first.
    auto copyDisplayName = [&record] {
        memset(record.wszVolumeName, 0, sizeof record.wszVolumeName);
        memcpy(record.wszVolumeName, record.wszPartitionName,
               std::min<size_t>(record.dwNameLength, sizeof record.wszVolumeName));
    };
    if (sector[0] == 'B' && sector[1] == 'D') {
        unsigned char mdb[162];
        memcpy(mdb, sector.data(), sizeof mdb);
        ConvertMDB(mdb);
        const uint16_t embedSig = host16(mdb + 0x7C);
        // Accepts the embedded signature in either byte order.
        if (embedSig == 0x482B || embedSig == 0x2B48) {
            // An HFS wrapper: the record becomes the embedded HFS Plus volume.
            const unsigned char *vn = mdb + 0x25;
            // The name may fill its field without a terminating zero; 27 bytes from 0x25 end right
            // before the next field at 0x40.
            const size_t len = strnlen(reinterpret_cast<const char *>(vn), 27);
            const QString name = QString::fromUtf8(reinterpret_cast<const char *>(vn), static_cast<int>(len));
            record.dwNameLength = setWideName(record.wszPartitionName, name);
            record.nFileSystem = 0;
            const uint64_t alBlkSiz = host32(mdb + 0x14);
            const uint64_t alBlSt = host16(mdb + 0x1C);
            const uint64_t embedStart = host16(mdb + 0x7E);
            // The embedded start is counted in allocation blocks and goes through bytes to
            // sectors. With a partition at 64, alBlSt 16, embedStart 10, blocks of 4096 and
            // sectors of 512, the result is 64 + 16 + 80 = 160.
            const long long start = record.llStartSector + static_cast<long long>(alBlSt)
                + static_cast<long long>((embedStart * alBlkSiz) / ss);
            // Cleared so that a failed read gives a sector count of 0 instead of parsing the old
            // block as a volume header.
            std::fill(sector.begin(), sector.end(), 0);
            reader.read(sectorPlus(start, 2), sector.data(), ss);
            unsigned char vib[512];
            memcpy(vib, sector.data(), sizeof vib);
            ConvertVib(vib);
            const uint32_t blockSize = host32(vib + 0x28);
            const uint32_t totalBlocks = host32(vib + 0x2C);
            // Blocks of 4096 bytes on 512-byte sectors are 8 sectors each, so 1000 blocks give
            // 8000.
            record.llSectorCount = static_cast<long long>(blockSize / ss) * totalBlocks;
            copyDisplayName();
        } else {
            record.nFileSystem = 1;
            copyDisplayName();
        }
    } else if (sector[0] == 'H' && (sector[1] == '+' || sector[1] == 'X')) {
        record.nFileSystem = 0;
        copyDisplayName();
    }
}

// Calls itself for each extended link. The caller must set state.dwSectorNo to the same sector it
// passes, since partition starts are counted from there.
bool ReturnLogicalDrivesInfo(const SectorReader &reader, uint32_t sector, ChainState &state,
                             std::vector<LogicalDriveNode> &nodes)
{
    const uint32_t ss = reader.sectorSize();
    if (ss < 449)
        return false;
    std::vector<unsigned char> buf(ss, 0);
    if (reader.read(sector, buf.data(), ss) <= 0)
        return false;
    // Kept locally because following a link overwrites dwSectorNo, while later entries of this
    // table still count from here.
    const uint32_t base = state.dwSectorNo;
    // Counts within this table only, so a linked table starts again at "Drive 1".
    int n = 1;
    bool used = false;
    for (int e = 0; e < 4; ++e) {
        const unsigned char *entry = buf.data() + 0x1BE + e * 16;
        const uint8_t type = entry[4];
        const uint32_t first = le32(entry + 8);
        const uint32_t count = le32(entry + 12);
        // The mask has bits 1, 4, 6, 11, 12 and 14 set, one per FAT type: 0x0B gives 0x5852 >> 11
        // = 11, which is odd and matches. The check below 16 must come first, as a shift by a
        // large type such as 0xAF would be undefined.
        const bool fat = type < 16 && ((0x5852 >> type) & 1);
        if (type == 0xAF || fat || type == 0x07) {
            LogicalDriveNode node;
            node.StartSector = static_cast<uint32_t>(base + first);
            // The end is exclusive: a table at 2048 with first 63 and count 1000 gives 2111 to
            // 3111.
            node.EndSector = node.StartSector + count;
            if (type == 0xAF) {
                node.Kind = 0;
            } else if (fat) {
                node.Kind = 2;
                node.PartitionType = type;
            } else {
                // NTFS and ExFAT share type 0x07, so the partition's first sector decides. If it
                // cannot be read, the node counts as NTFS.
                std::vector<unsigned char> probe(ss, 0);
                reader.read(node.StartSector, probe.data(), ss);
                node.Kind = memcmp(probe.data(), kExfatSig, 8) == 0 ? 5 : 3;
            }
            const QString name = QStringLiteral("Drive %1").arg(n);
            memcpy(node.Name, name.utf16(), static_cast<size_t>(std::min(name.size(), 32)) * 2);
            nodes.push_back(node);
            ++n;
            used = true;
        } else if (type == 0x05 || type == 0x0F) {
            // The first link counts from the current table, later ones from the first extended
            // partition. If the MBR links to 2048 and that table has a link of 5000, the next
            // table is at 7048; its own partitions then count from 7048.
            uint32_t next;
            if (state.dwFirstExtendedOffset == 0) {
                state.dwFirstExtendedOffset = first;
                next = base + first;
            } else {
                next = state.dwFirstExtendedOffset + first;
            }
            // Set before the checks below, so a link that is cut still counts as followed.
            used = true;
            // A chain that loops back or never ends is cut here.
            if (state.visited.contains(next) || state.depth >= ChainState::maxDepth)
                continue;
            if (reader.deviceBytes() >= 0 && static_cast<long long>(next) * ss >= reader.deviceBytes())
                continue;
            // Entries stay in the visited set for the whole walk, whereas depth drops again on
            // return: the set stops repeats, the depth limits nesting.
            state.visited.insert(next);
            state.dwSectorNo = next;
            ++state.depth;
            ReturnLogicalDrivesInfo(reader, next, state, nodes);
            --state.depth;
            state.dwSectorNo = base;
        }
    }
    return used;
}

namespace {

// Returns true only if at least one record was added; otherwise the caller goes on to the other
// map formats.
bool readApm(const SectorReader &reader, const DiskContext &disk, std::vector<Drive> &out)
{
    const uint32_t ss = reader.sectorSize();
    unsigned char head[1024] = {};
    reader.read(1, head, sizeof head);
    uint32_t n = 0;
    uint32_t mapBlocks = 0;
    // The map's own entry supplies both the entry count and the map size. If neither half holds
    // it, the count stays 0.
    for (int half = 0; half < 2; ++half) {
        const unsigned char *h = head + half * 512;
        if (startsWith(h + 0x30, "Apple_partition_map", 19)) {
            n = be32(h + 0x04);
            mapBlocks = be32(h + 0x0C);
            break;
        }
    }
    // The distance between entries in sectors, found from where the second entry signature
    // position lies: at the start of the data or 512 bytes on. Entry starts and lengths are scaled
    // by it too, so a start of 64 with stride 2 becomes 128.
    int stride;
    if (startsWith(head, "PM", 2))
        stride = 1;
    else if (startsWith(head + 512, "PM", 2))
        stride = 2;
    else
        return false;
    // The count comes from the disk: bound it by the map's own size, the
    // device and a fixed cap.
    if (mapBlocks > 0)
        n = std::min(n, mapBlocks);
    if (reader.deviceBytes() >= 0)
        n = static_cast<uint32_t>(std::min<long long>(n, reader.deviceBytes() / ss / stride));
    n = std::min(n, kMaxApmEntries);

    int freeCount = 0;
    bool any = false;
    // Entries are numbered from 1, hence the inclusive end. Position 0 is the disk's first sector,
    // which is skipped unless it carries the entry signature.
    for (long long i = 0; i <= n; ++i) {
        // Fresh zeros on each pass keep a failed read from repeating the previous entry.
        unsigned char e[1024] = {};
        reader.read(i * stride, e, sizeof e);
        if (!startsWith(e, "PM", 2))
            continue;
        const unsigned char *type = e + 0x30;
        const bool hfs = startsWith(type, "Apple_HFS", 9) || startsWith(type, "Apple_HFSX", 10)
            || startsWith(type, "Hidden_HFS", 10);
        const bool freeArea = startsWith(type, "Apple_Free", 10);
        const bool fat32 = startsWith(type, "DOS_FAT_32", 10);
        const bool other = startsWith(type, "Apple_UFS", 9) || startsWith(type, "Windows_NTFS", 12);
        if (!hfs && !freeArea && !fat32 && !other)
            continue;
        Drive r;
        // Clearing with memset requires Drive to stay a plain structure; a member such as a
        // QString would be corrupted.
        memset(&r, 0, sizeof r);
        r.llStartSector = static_cast<long long>(be32(e + 0x08)) * stride;
        r.llSectorCount = static_cast<long long>(be32(e + 0x0C)) * stride;
        if (freeArea) {
            r.bFreeSpace = 1;
            r.dwNameLength = setWideName(r.wszVolumeName, freeSpaceName(freeCount++));
        } else {
            const char *name = reinterpret_cast<const char *>(e + 0x10);
            r.dwNameLength = setWideName(r.wszPartitionName,
                                         QString::fromUtf8(name, static_cast<int>(strnlen(name, 32))));
        }
        fillCommon(r, disk, ss);
        GetSizeString(r.llSectorCount, reinterpret_cast<unsigned char *>(r.szSizeText), ss);
        // Must precede CheckVolumeHeader, which overrides the file system when it finds an
        // HFS-family signature.
        if (fat32 || other) {
            r.nFileSystem = 2;
            if (fat32)
                r.nPartitionType = 0x0B;
        }
        if (!freeArea)
            CheckVolumeHeader(reader, r);
        out.push_back(r);
        any = true;
    }
    return any;
}

// Expects at least three sectors in buf, so that the first two entries can be examined. The
// 128-byte entries are taken to start at sector 2.
void walkGpt(const SectorReader &reader, const std::vector<unsigned char> &buf,
             const std::function<std::vector<PartitionInfoNode>()> &guidListing,
             std::vector<LogicalDriveNode> &nodes)
{
    const uint32_t ss = reader.sectorSize();
    const size_t table = static_cast<size_t>(ss) * 2;
    const unsigned char *e0 = buf.data() + table;
    const unsigned char *e1 = e0 + 128;
    int start;
    bool ruleB;
    // A leading EFI entry is skipped and selects the rule that tolerates gaps. Otherwise the first
    // two entries must show a known type, or the walk ends without nodes and without asking for
    // the listing.
    if (memcmp(e0, kEfiGuid, 16) == 0) {
        start = 1;
        ruleB = true;
    } else if (memcmp(e0, kBasicData, 8) == 0 || memcmp(e0, kHfsPlus, 8) == 0 || memcmp(e0, kUfs, 8) == 0
               || memcmp(e1, kCoreStorage, 8) == 0) {
        start = 0;
        ruleB = false;
    } else {
        return;
    }
    // An empty std::function would throw when called, so it counts as an empty listing.
    const std::vector<PartitionInfoNode> listing = guidListing ? guidListing() : std::vector<PartitionInfoNode>();
    for (size_t off = table + static_cast<size_t>(start) * 128; off + 128 <= buf.size(); off += 128) {
        const unsigned char *e = buf.data() + off;
        static const unsigned char zero[16] = {};
        if (ruleB) {
            if (memcmp(e, zero, 16) == 0) {
                // A blank type with a non-zero identifier start is a gap to step over; a blank
                // identifier as well marks the end of the table.
                if (e[16] != 0 || e[17] != 0)
                    continue;
                break;
            }
            if (e[0] == 0 && e[1] == 0)
                break;
        } else if (e[0] == 0 && e[1] == 0) {
            break;
        }
        LogicalDriveNode node;
        // Built byte by byte, so the little-endian name comes out right on any host.
        for (int i = 0; i < 32; ++i)
            node.Name[i] = static_cast<char16_t>(e[0x38 + i * 2] | (e[0x39 + i * 2] << 8));
        if (QString::fromUtf16(node.Name, 6) == QLatin1String("Booter"))
            continue;
        const uint64_t first = le64(e + 0x20);
        const uint64_t last = le64(e + 0x28);
        node.StartSector = static_cast<int64_t>(first & 0x7fffffffffffffffULL);
        // The stored last sector is inclusive, so 40 to 409639 becomes 40 to 409640, a count of
        // 409600. The mask keeps a corrupt value from turning negative.
        node.EndSector = static_cast<int64_t>((last + 1) & 0x7fffffffffffffffULL);
        if (memcmp(e, kHfsPlus, 8) == 0) {
            std::vector<unsigned char> hdr(ss, 0);
            reader.read(sectorPlus(node.StartSector, 2), hdr.data(), ss);
            node.Kind = hdr[0] == 'H' && hdr[1] == 'X' ? 1 : 0;
        } else if (memcmp(e, kBasicData, 8) == 0) {
            // The type alone does not tell the FAT variant, so the partition name is searched;
            // without a hint PartitionType stays 0.
            node.Kind = 2;
            const QString name = QString::fromUtf16(node.Name, 32);
            if (name.contains(QLatin1String("FAT32"), Qt::CaseInsensitive))
                node.PartitionType = 0x0B;
            else if (name.contains(QLatin1String("FAT16"), Qt::CaseInsensitive))
                node.PartitionType = 0x04;
        } else if (memcmp(e, kUfs, 8) == 0) {
            node.Kind = 2;
            node.PartitionType = 0x0B;
        } else if (memcmp(e, kCoreStorage, 8) == 0) {
            node.Kind = 4;
        } else if (memcmp(e, kApfs, 8) == 0) {
            node.Kind = 7;
        }
        nodes.push_back(node);
    }
    for (const PartitionInfoNode &p : listing) {
        if (!p.FreeArea)
            continue;
        LogicalDriveNode node;
        node.StartSector = p.StartSector;
        node.ByteSize = p.ByteSize;
        node.FreeArea = 1;
        memcpy(node.Name, p.Name.utf16(), static_cast<size_t>(std::min(p.Name.size(), 32)) * 2);
        nodes.push_back(node);
    }
}

} // namespace

std::vector<Drive> readPartitionMap(const SectorReader &reader, const DiskContext &disk,
                                    const std::function<std::vector<PartitionInfoNode>()> &guidListing)
{
    std::vector<Drive> out;
    if (readApm(reader, disk, out))
        return out;

    const uint32_t ss = reader.sectorSize();
    // 1000 sectors cover the MBR, the GPT header and its entries; a smaller
    // device is read whole (what lies past its end reads as zeros anyway).
    long long want = static_cast<long long>(ss) * 1000;
    // The size is rounded up to whole sectors: 100000 bytes at 512 become 196 sectors, or 100352
    // bytes. The minimum of three sectors is what walkGpt needs.
    if (reader.deviceBytes() >= 0)
        want = std::max<long long>(3LL * ss, std::min(want, (reader.deviceBytes() + ss - 1) / ss * ss));
    std::vector<unsigned char> buf(static_cast<size_t>(want), 0);
    reader.read(0, buf.data(), static_cast<long long>(buf.size()));
    if (buf[0x1FE] != 0x55 || buf[0x1FF] != 0xAA)
        return out;
    std::vector<LogicalDriveNode> nodes;
    // Tested before the MBR walk because a GUID disk also carries a protective MBR with the same
    // end signature.
    if (memcmp(buf.data() + ss, "EFI PART", 8) == 0) {
        walkGpt(reader, buf, guidListing, nodes);
    } else {
        ChainState state;
        ReturnLogicalDrivesInfo(reader, 0, state, nodes);
    }
    for (const LogicalDriveNode &node : nodes) {
        // Sector 0 holds the map itself, so a node starting there is dropped.
        if (node.StartSector <= 0)
            continue;
        Drive r;
        memset(&r, 0, sizeof r);
        r.bFreeSpace = node.FreeArea;
        r.llStartSector = node.StartSector;
        // Free-space nodes carry a byte size and no end sector.
        r.llSectorCount = node.FreeArea ? node.ByteSize / 512 : node.EndSector - node.StartSector;
        memcpy(r.wszPartitionName, node.Name, sizeof node.Name);
        // The size in bytes of all 32 UTF-16 units, trailing zeros included, not the length of the
        // text.
        r.dwNameLength = 64;
        fillCommon(r, disk, ss);
        GetSizeString(r.llSectorCount, reinterpret_cast<unsigned char *>(r.szSizeText), ss);
        switch (node.Kind) {
        case 2:
            r.nFileSystem = 2;
            r.nPartitionType = node.PartitionType;
            break;
        case 3:
            r.nFileSystem = 3;
            break;
        case 5:
            r.nFileSystem = 5;
            break;
        case 7:
            r.nFileSystem = 7;
            break;
        // HFS+, HFSX and CoreStorage nodes all end up as file system 0.
        default:
            r.nFileSystem = 0;
            break;
        }
        // Only the displayed name is replaced; wszPartitionName keeps the name from the map.
        if (node.Kind == 7)
            setWideName(r.wszVolumeName, QCoreApplication::translate("GetVol", "APFS Container"));
        else
            memcpy(r.wszVolumeName, node.Name, sizeof node.Name);
        out.push_back(r);
    }
    return out;
}
