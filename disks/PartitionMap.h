#pragma once
// Raw readers of partition maps (Apple Partition Map, MBR with its extended
// chain, GUID Partition Table) and HFS volume headers. They read through a
// SectorReader, so tests and fuzzers feed them bytes from memory.
#include "disks/Drive.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

/// Sector-addressed reads of one disk. Buffers are zero-filled by the callers,
/// so a short or failed read looks like zeros.
class SectorReader
{
public:
    explicit SectorReader(uint32_t sectorSize);
    virtual ~SectorReader() = default;
    uint32_t sectorSize() const { return m_sectorSize; }
    /// Bytes read at sector x sectorSize, or -1.
    long long read(long long sector, unsigned char *buffer, long long length) const;
    /// Size of the disk in bytes; -1 when unknown.
    virtual long long deviceBytes() const { return -1; }
protected:
    virtual long long readBytes(long long offset, unsigned char *buffer, long long length) const = 0;
private:
    uint32_t m_sectorSize;
};

/// Reads a mac device path through the device map.
class DeviceSectorReader : public SectorReader
{
public:
    DeviceSectorReader(const QString &devicePath, uint32_t sectorSize, long long deviceBytes = -1);
    long long deviceBytes() const override { return m_bytes; }
protected:
    long long readBytes(long long offset, unsigned char *buffer, long long length) const override;
private:
    QString m_path;
    long long m_bytes;
};

/// Reads from bytes in memory (tests, fuzzing).
class MemorySectorReader : public SectorReader
{
public:
    MemorySectorReader(const unsigned char *data, size_t size, uint32_t sectorSize);
    long long deviceBytes() const override { return static_cast<long long>(m_size); }
protected:
    long long readBytes(long long offset, unsigned char *buffer, long long length) const override;
private:
    const unsigned char *m_data;
    size_t m_size;
};

/// Intermediate form of an MBR or GUID volume.
struct LogicalDriveNode
{
    int64_t StartSector = 0;
    int64_t EndSector = 0;
    int64_t ByteSize = 0;
    uint8_t Kind = 0;          ///< 0 HFS+, 1 HFSX, 2 FAT, 3 NTFS, 4 CoreStorage, 5 ExFAT, 7 APFS
    uint8_t PartitionType = 0;
    uint8_t FreeArea = 0;
    char16_t Name[32] = {};
};

/// One row of the GUID disk's "gpt -r show" listing.
struct PartitionInfoNode
{
    int64_t StartSector = 0;
    int64_t ByteSize = 0;
    QString Name;
    bool FreeArea = false;
};

/// Chain state of one MBR walk. The visited set and the depth limit end a
/// chain that loops or never ends.
struct ChainState
{
    uint32_t dwSectorNo = 0;
    uint32_t dwFirstExtendedOffset = 0;
    QSet<uint32_t> visited;
    int depth = 0;
    static constexpr int maxDepth = 128;
};

/// Reads one MBR/EBR table at `sector` and appends a node per recognised
/// partition, following extended links. True when the table made a node or
/// followed a link.
bool ReturnLogicalDrivesInfo(const SectorReader &reader, uint32_t sector, ChainState &state,
                             std::vector<LogicalDriveNode> &nodes);

/// Examines the HFS-family header of an Apple Partition Map volume record.
void CheckVolumeHeader(const SectorReader &reader, Drive &record);
/// In-place big-endian to host conversion of an HFS Master Directory Block
/// (162 bytes) and an HFS Plus volume header (512 bytes).
void ConvertMDB(void *mdb);
void ConvertVib(unsigned char *header);

/// What the records of one disk inherit from it.
struct DiskContext
{
    QByteArray devicePath;  ///< "/dev/rdisk1"
    uint32_t parentId = 0;
    uint8_t removable = 0;
};

/// The caps of the Apple Partition Map walk (a corrupt count must not make it
/// read for ever).
constexpr uint32_t kMaxApmEntries = 1024;

/// Reads the partition map of one disk into volume records (ids not yet
/// given). `guidListing` is asked for the free-space rows of a GUID disk.
std::vector<Drive> readPartitionMap(const SectorReader &reader, const DiskContext &disk,
                                    const std::function<std::vector<PartitionInfoNode>()> &guidListing);
