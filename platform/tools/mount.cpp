// Stand-in for macOS mount without arguments: one line per mounted file
// system, "<device> on <mount point> (<type>, <options>)", from the mount
// table of this process. Devices of mapped disks get their disk names, Linux
// file-system types the macOS type the volume list reads.
#include "platform/tools/common/DiskToolCommon.h"

#include <algorithm>
#include <cstdio>
#include <map>

using namespace standin;

namespace {

// Control characters, a line end among them, are written escaped again so
// one mount stays one line.
std::string mountField(const std::string &raw)
{
    std::string field;
    for (const char c : raw) {
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", static_cast<unsigned char>(c));
            field += escaped;
        } else {
            field += c;
        }
    }
    return utf8(field);
}

std::string macType(const std::string &linuxType)
{
    if (linuxType == "vfat" || linuxType == "msdos")
        return "msdos";
    if (linuxType == "exfat")
        return "exfat";
    if (linuxType == "ntfs" || linuxType == "ntfs3" || linuxType == "fuseblk")
        return "ntfs";
    if (linuxType == "hfs" || linuxType == "hfsplus")
        return "hfs";
    if (startsWith(linuxType, "ext") || linuxType == "xfs" || linuxType == "btrfs" || linuxType == "f2fs")
        return "apfs";
    return linuxType;
}

bool journaled(const std::string &linuxType)
{
    return linuxType == "ext3" || linuxType == "ext4" || linuxType == "xfs" || linuxType == "btrfs"
           || linuxType == "hfsplus";
}

} // namespace

int main()
{
    const std::vector<MountEntry> table = readMountTable();
    if (table.empty())
        return 1;
    std::map<std::string, std::string> diskNames;
    for (const Volume &v : volumes())
        diskNames[std::to_string(v.info.major) + ":" + std::to_string(v.info.minor)] = v.bsdName;
    for (const MountEntry &e : table) {
        const auto it = diskNames.find(e.devNumber);
        const std::string disk = it != diskNames.end() ? it->second : std::string();
        const std::string device = disk.empty() ? mountField(e.source) : "/dev/" + disk;
        auto has = [&e](const char *o) { return std::find(e.options.begin(), e.options.end(), o) != e.options.end(); };
        std::string options = "local";
        int count = 1;
        for (const char *o : {"ro", "nodev", "nosuid"}) {
            if (has(o)) {
                options += std::string(", ") + (std::string(o) == "ro" ? "read-only" : o);
                ++count;
            }
        }
        if (journaled(e.fsType)) {
            options += ", journaled";
            ++count;
        }
        if (count < 2)
            options += ", noowners";
        const std::string line = device + " on " + mountField(e.mountPoint) + " (" + macType(e.fsType) + ", " + options
                                 + ")\n";
        std::fputs(line.c_str(), stdout);
    }
    return 0;
}
