// Stand-in for the macOS "gpt -r show diskN": the GUID table's rows from the
// partitions' starts and sizes in sysfs, in the disk's logical sectors.
#include "platform/tools/common/DiskToolCommon.h"

#include <algorithm>
#include <cstdio>

using namespace standin;

namespace {
// Both numbers are in logical sectors. A row with neither index nor contents stands for unused
// space.
void row(long long start, long long size, const std::string &index, const std::string &contents)
{
    out(arg(arg(arg(arg("%1%2%3  %4", start, 11), size, 11), index, 7), contents));
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || utf8(argv[1]) != "-r" || utf8(argv[2]) != "show")
        return 1;
    Volume disk;
    if (!findVolume(utf8(argv[3]), disk) || !disk.info.whole || disk.info.partTableType != "gpt") {
        std::fprintf(stderr, "gpt show: %s: no GPT found\n", argv[3]);
        return 1;
    }
    int lbs = logicalSectorSize("/dev/" + disk.bsdName);
    // Also keeps scale at 1 or more, so the divisions below cannot be by zero.
    if (lbs < 512)
        lbs = 512;
    // startSector counts 512-byte units. With 4096-byte sectors scale is 8, and start 2048 becomes
    // 256.
    const long long scale = lbs / 512;
    const long long total = disk.info.sizeBytes / lbs;
    // The table takes 16384 bytes: 32 sectors of 512 bytes, or 4 of 4096.
    const long long table = std::max<long long>(1, 16384 / lbs);
    out("      start       size  index  contents");
    row(0, 1, std::string(), "PMBR");
    row(1, 1, std::string(), "Pri GPT header");
    row(2, table, std::string(), "Pri GPT table");
    // The first sector no row has covered yet, 34 with 512-byte sectors.
    long long next = 2 + table;
    std::vector<Volume> parts = partitionsOf(disk.bsdName);
    // Gaps are found by comparing each start with next, which needs disk order; partition numbers
    // need not follow it.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Volume &a, const Volume &b) { return a.info.startSector < b.info.startSector; });
    for (const Volume &p : parts) {
        const long long start = p.info.startSector / scale;
        const long long size = p.info.sizeBytes / lbs;
        if (start > next)
            row(next, start - next, std::string(), std::string());
        row(start, size, std::to_string(p.info.partitionNumber), "GPT part - " + upper(p.info.partEntryType));
        // The maximum keeps next from moving back when a partition ends before an earlier one
        // does.
        next = std::max(next, start + size);
    }
    // The backup copy is mirrored at the end, with the header in the last sector and the table
    // just before it: of 1000 sectors, the table starts at 967 and the header is 999.
    const long long secTable = total - 1 - table;
    if (secTable > next)
        row(next, secTable - next, std::string(), std::string());
    row(secTable, table, std::string(), "Sec GPT table");
    row(total - 1, 1, std::string(), "Sec GPT header");
    return 0;
}
