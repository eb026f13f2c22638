// Stand-in for the macOS disk tool: "list [disk]" and "info <disk|mount point>"
// from udev, sysfs, the mount table and statvfs. "apfs" and "cs" have nothing
// on Linux: no output, exit 1.
#include "platform/tools/common/DiskToolCommon.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace standin;

namespace {

// The heading and the data rows share this template, so a width changed here moves both and the
// columns stay in line.
std::string row(const std::string &index, const std::string &type, const std::string &name, const std::string &size,
                const std::string &id)
{
    return arg(arg(arg(arg(arg("%1 %2 %3 %4   %5", index, 4), type, 26), name, -23), size, 10), id);
}

// Prints one block for each whole disk, or only for the one named. A name that matches no whole
// disk, a partition's for instance, prints nothing and gives exit 1.
int list(const std::vector<std::string> &args)
{
    std::string only;
    if (!args.empty()) {
        only = bsdNameFromPath(args.front());
        if (only.empty())
            return 1;
    }
    bool any = false;
    for (const Volume &disk : volumes()) {
        if (!disk.info.whole || (!only.empty() && disk.bsdName != only))
            continue;
        any = true;
        // USB counts as external even when the disk does not report itself as removable.
        const char *where = disk.info.removable || disk.info.usb ? "external" : "internal";
        const char *what = disk.info.virtualDevice ? "virtual" : "physical";
        out("/dev/" + disk.bsdName + " (" + where + ", " + what + "):");
        out(row("#:", "TYPE", "NAME", "SIZE", "IDENTIFIER"));
        std::string scheme = schemeName(disk.info.partTableType);
        // A disk without a known partition scheme may hold a file system directly, so its type is
        // shown in place of the scheme.
        if (scheme.empty())
            scheme = disk.fsType.empty() ? "Unknown" : disk.fsType;
        out(row("0:", scheme, disk.info.fsLabel, "*" + decimalSize(disk.info.sizeBytes), disk.bsdName));
        for (const Volume &p : partitionsOf(disk.bsdName)) {
            // The file system's label wins over the name in the partition table.
            const std::string &name = p.info.fsLabel.empty() ? p.info.partEntryName : p.info.fsLabel;
            out(row(std::to_string(p.info.partitionNumber) + ":", partitionTypeName(p), name,
                    decimalSize(p.info.sizeBytes), p.bsdName));
        }
        out(std::string());
    }
    return any ? 0 : 1;
}

void field(const std::string &label, const std::string &value)
{
    out(arg(arg("   %1%2", label + ":", -27), value));
}

// The unit count is in 512-byte units whatever block size the disk has: 1000204886016 bytes give
// 1953525168 units.
std::string sizeText(long long bytes)
{
    return decimalSize(bytes) + " (" + std::to_string(bytes) + " Bytes) (exactly " + std::to_string(bytes / 512)
           + " 512-Byte-Units)";
}

// rawTarget is the argument as typed, used only in the error message; the lookup uses the
// converted args. A volume may have no disk name, and then the sections about the device are left
// out.
int info(const std::vector<std::string> &args, const char *rawTarget)
{
    if (args.empty())
        return 1;
    Volume v;
    if (!findVolume(args.front(), v)) {
        std::fprintf(stderr, "Could not find disk: %s\n", rawTarget);
        return 1;
    }
    const bool whole = v.info.whole && !v.bsdName.empty();
    if (!v.bsdName.empty()) {
        field("Device Identifier", v.bsdName);
        field("Device Node", "/dev/" + v.bsdName);
        field("Whole", whole ? "Yes" : "No");
        // The search starts at offset 4 to get past the "s" in "disk" itself. In disk0s2 it finds
        // offset 5 and leaves disk0; disk0 has no further "s" and is its own whole.
        const size_t cut = v.bsdName.size() > 4 ? v.bsdName.find('s', 4) : std::string::npos;
        field("Part of Whole", cut == std::string::npos ? v.bsdName : v.bsdName.substr(0, cut));
        // For a partition the table's name comes first and the label second, the reverse of the
        // order in list().
        field("Device / Media Name",
              whole ? v.info.model : (v.info.partEntryName.empty() ? v.info.fsLabel : v.info.partEntryName));
        out(std::string());
    }
    // An unlabelled file system is shown as the system shows one: "Untitled".
    const std::string volumeName = !v.info.fsLabel.empty() ? v.info.fsLabel
        : (!v.fsType.empty() || !v.mountPoint.empty()) ? "Untitled" : "";
    // With no label, no file system and no mount point the name stays empty.
    field("Volume Name", volumeName);
    out(std::string());
    field("Mounted", v.mountPoint.empty() ? "No" : "Yes");
    if (!v.mountPoint.empty())
        field("Mount Point", v.mountPoint);
    out(std::string());
    if (whole) {
        const std::string scheme = schemeName(v.info.partTableType);
        field("Content (IOContent)", scheme.empty() ? v.fsType : scheme);
    } else if (!v.bsdName.empty()) {
        field("Partition Type", partitionTypeName(v));
    }
    if (!v.fsType.empty()) {
        field("File System Personality", personality(v.fsType));
        field("Type (Bundle)", v.fsType);
    }
    out(std::string());
    if (!v.bsdName.empty()) {
        // The virtual test comes first, so a virtual disk is a "Disk Image" even if it is also
        // marked as USB. Whatever is neither is reported as SATA.
        const char *protocol = v.info.virtualDevice ? "Disk Image" : v.info.usb ? "USB" : "SATA";
        field("Protocol", protocol);
        field("Disk Size", sizeText(v.info.sizeBytes));
        const int block = logicalSectorSize("/dev/" + v.bsdName);
        // Falls back to 512 when no positive sector size is returned.
        field("Device Block Size", std::to_string(block > 0 ? block : 512) + " Bytes");
    }
    // A negative value means that the free space is not known; a full volume with 0 bytes free is
    // still printed.
    if (v.freeBytes >= 0)
        field("Volume Free Space", sizeText(v.freeBytes));
    out(std::string());
    if (!v.bsdName.empty()) {
        // An optical drive counts as removable and ejectable, but that alone does not make it
        // external, since the location looks only at the USB and removable flags.
        const bool removable = v.info.removable || v.info.optical;
        field("Device Location", v.info.usb || v.info.removable ? "External" : "Internal");
        field("Removable Media", removable ? "Removable" : "Fixed");
        field("Ejectable", removable || v.info.usb ? "Yes" : "No");
        if (v.info.optical)
            field("Optical Drive Type", v.info.dvd ? "DVD-ROM" : "CD-ROM");
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 1;
    std::vector<std::string> args;
    // args starts after the verb, so args.front() is the disk or mount point.
    for (int i = 2; i < argc; ++i)
        args.push_back(utf8(argv[i]));
    const std::string verb = utf8(argv[1]);
    if (verb == "list")
        return list(args);
    if (verb == "info")
        return info(args, argc > 2 ? argv[2] : "");
    // APFS and CoreStorage do not exist here.
    return 1;
}
