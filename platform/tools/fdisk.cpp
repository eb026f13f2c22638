// Stand-in for the macOS fdisk listing of an MBR disk ("fdisk /dev/rdiskN").
// Never the Linux fdisk: that one is an interactive editor.
#include "platform/tools/common/DiskToolCommon.h"

#include <climits>
#include <cstdio>

using namespace standin;

namespace {
// start and size are in 512-byte sectors. The cylinder, head and sector columns hold the same
// constants in each row, so only the bracketed numbers tell where a partition lies.
std::string entry(int number, bool active, int type, long long start, long long size, const std::string &text)
{
    char hex[16];
    // A negative type is printed as a minus and its magnitude. Subtracting as unsigned keeps this
    // defined even for INT_MIN, which cannot be negated as an int.
    std::snprintf(hex, sizeof hex, type < 0 ? "-%x" : "%02x", type < 0 ? 0u - unsigned(type) : unsigned(type));
    std::string line = arg(arg(arg(arg(arg(arg("%1%2: %3 1023 254  63 - 1023 254  63 [%4 - %5] %6", active ? "*" : " "),
                                           number),
                                       hex),
                                   start, 10),
                               size, 10),
                           text);
    // Upper-casing covers the hex type and the text alike, so the word for an empty slot is put
    // back in lower case afterwards.
    line = upper(line);
    for (size_t at = line.find("UNUSED"); at != std::string::npos; at = line.find("UNUSED", at + 6))
        line.replace(at, 6, "unused");
    return line;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 1;
    const std::string target = utf8(argv[1]);
    Volume disk;
    if (!findVolume(target, disk) || !disk.info.whole || disk.info.partTableType != "dos")
        return 1;
    const long long sectors = disk.info.sizeBytes / 512;
    // A cylinder is 255 * 63 = 16065 sectors, rounded down: 20971520 sectors give 1305 cylinders.
    out(arg(arg(arg("Disk: %1\tgeometry: %2/255/63 [%3 sectors]", target), sectors / (255 * 63)), sectors));
    out("Signature: 0xAA55");
    out("         Starting       Ending");
    out(" #: id  cyl  hd sec -  cyl  hd sec [     start -       size]");
    out("------------------------------------------------------------------------");
    const std::vector<Volume> parts = partitionsOf(disk.bsdName);
    // Skips the two characters of "0x" and reads the rest as hex, so "0x83" gives 131. Text that
    // is too short, unreadable or outside the range of int gives 0.
    auto typeOf = [](const Volume &p) {
        long long t = 0;
        return p.info.partEntryType.size() > 2 && toNumber(p.info.partEntryType.substr(2), t, 16) && t >= INT_MIN
                       && t <= INT_MAX
                   ? int(t)
                   : 0;
    };
    // All four primary slots are printed, empty ones as unused, which keeps the lines below at
    // fixed positions.
    for (int n = 1; n <= 4; ++n) {
        const Volume *found = nullptr;
        for (const Volume &p : parts)
            if (p.info.partitionNumber == n)
                found = &p;
        if (found)
            out(entry(n, found->info.partEntryFlags == "0x80", typeOf(*found), found->info.startSector,
                      found->info.sizeBytes / 512, partitionTypeName(*found)));
        else
            out(entry(n, false, 0, 0, 0, "unused"));
    }
    bool header = false;
    // Numbers above 4 are logical partitions. The heading waits for the first of them, so a disk
    // without any gets no second table.
    for (const Volume &p : parts) {
        if (p.info.partitionNumber <= 4)
            continue;
        if (!header) {
            // The logical partitions follow their own header, from line 13 on.
            out(std::string());
            out("Extended partition table:");
            out(" #: id  cyl  hd sec -  cyl  hd sec [     start -       size]");
            out("------------------------------------------------------------------------");
            header = true;
        }
        out(entry(p.info.partitionNumber, false, typeOf(p), p.info.startSector, p.info.sizeBytes / 512,
                  partitionTypeName(p)));
    }
    return 0;
}
