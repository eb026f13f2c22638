// Stand-in for "pdisk /dev/rdiskN -dump" on an Apple Partition Map disk, from
// the partitions the kernel found in the map.
#include "platform/tools/common/DiskToolCommon.h"

using namespace standin;

int main(int argc, char **argv)
{
    if (argc != 3 || utf8(argv[2]) != "-dump")
        return 1;
    const std::string target = utf8(argv[1]);
    Volume disk;
    if (!findVolume(target, disk) || !disk.info.whole || disk.info.partTableType != "mac")
        return 1;
    out(target + "\tmap block size=512");
    out("   #:                type name                    length   base      ( size )");
    for (const Volume &p : partitionsOf(disk.bsdName)) {
        out(arg(arg(arg(arg(arg("%1: %2 %3 %4 @ %5", p.info.partitionNumber, 4),
                            p.info.partEntryType.empty() ? "Apple_Free" : p.info.partEntryType, 19),
                        p.info.partEntryName.empty() ? "Untitled" : p.info.partEntryName, -23),
                    p.info.sizeBytes / 512, 8),
                p.info.startSector, -8));
    }
    return 0;
}
