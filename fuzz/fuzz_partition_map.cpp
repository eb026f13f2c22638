// Apple Partition Map, MBR and GUID table reader over arbitrary disk bytes.
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An empty input has no sector size byte, and size - 1 would wrap round.
    if (size == 0)
        return 0;
    MemorySectorReader reader(data + 1, size - 1, fuzzinput::sectorSize(data, size));
    DiskContext disk;
    disk.devicePath = "/dev/rdisk3";
    disk.parentId = 1;
    // The first entry keeps its defaults. The second is a free area of 4096 bytes from sector 64:
    // eight sectors of 512, but one of 4096.
    std::vector<PartitionInfoNode> listing(2);
    listing[1].FreeArea = true;
    listing[1].StartSector = 64;
    listing[1].ByteSize = 4096;
    listing[1].Name = QStringLiteral("FreeSpace0");
    const std::vector<Drive> records = readPartitionMap(reader, disk, [&] { return listing; });
    for (const Drive &d : records)
        (void)wideName(d.wszVolumeName);
    return 0;
}
