#pragma once
// Shared by the fuzz targets: the input as a disk of a chosen sector size, or
// as tool output lines.
#include "disks/DiskToolParsers.h"
#include "disks/PartitionMap.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace fuzzinput {

/// The first byte picks the sector size (512, 1024, 2048, 4096); the rest is the disk.
inline uint32_t sectorSize(const uint8_t *data, size_t size)
{
    return size ? 512u << (data[0] & 3) : 512u;
}

inline QStringList lines(const uint8_t *data, size_t size)
{
    return disktools::splitLines(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
}

} // namespace fuzzinput
