#pragma once
// The mount of "/" when the mount table does not name it (a chroot, some
// containers: the table lists only what lies below the process's root). Its
// figures come from the root itself, without Qt, so the disk-tool stand-ins
// and the program derive the same entry.
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <vector>

namespace vex {

struct RootMountFigures {
    std::string devNumber;            ///< "major:minor" of the root's device
    std::string fsType;               ///< the file system's Linux name
    std::string source;               ///< the device node, or "/dev/root" as the kernel names an unknown one
    std::vector<std::string> options; ///< "rw" or "ro", then nosuid, nodev, noexec where set
};

/// The Linux name of a file-system type number; empty for one not known here.
inline std::string fsTypeName(unsigned long magic)
{
    switch (magic) {
    case 0xEF53: return "ext4"; // ext2, ext3 and ext4 share it; one driver serves all
    case 0x58465342: return "xfs";
    case 0x9123683E: return "btrfs";
    case 0xF2F52010: return "f2fs";
    case 0x4d44: return "vfat";
    case 0x2011BAB0: return "exfat";
    case 0x5346544e: return "ntfs";
    case 0x482b: return "hfsplus";
    case 0x01021994: return "tmpfs";
    case 0x794c7630: return "overlay";
    case 0x2fc12fc1: return "zfs";
    default: return std::string();
    }
}

/// The figures of "/" from stat, statfs and statvfs, and the device's name
/// from sysfs when it has one there; false when the root cannot be looked at.
inline bool rootMountFigures(RootMountFigures &out)
{
    struct stat st;
    struct statvfs vfs;
    if (::stat("/", &st) != 0 || ::statvfs("/", &vfs) != 0)
        return false;
    out = RootMountFigures();
    const unsigned major = ::major(st.st_dev), minor = ::minor(st.st_dev);
    out.devNumber = std::to_string(major) + ":" + std::to_string(minor);
    struct statfs fs;
    if (::statfs("/", &fs) == 0)
        out.fsType = fsTypeName(static_cast<unsigned long>(fs.f_type));
    out.options.push_back((vfs.f_flag & ST_RDONLY) ? "ro" : "rw");
    if (vfs.f_flag & ST_NOSUID)
        out.options.push_back("nosuid");
    if (vfs.f_flag & ST_NODEV)
        out.options.push_back("nodev");
    if (vfs.f_flag & ST_NOEXEC)
        out.options.push_back("noexec");
    // "DEVNAME=vda1" in the device's uevent names its node.
    out.source = "/dev/root";
    const std::string uevent = "/sys/dev/block/" + out.devNumber + "/uevent";
    if (FILE *f = std::fopen(uevent.c_str(), "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            std::string l(line);
            while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
                l.pop_back();
            if (l.compare(0, 8, "DEVNAME=") == 0 && l.size() > 8 && l.find('/', 8) == std::string::npos
                && l.find("..") == std::string::npos) {
                out.source = "/dev/" + l.substr(8);
                break;
            }
        }
        std::fclose(f);
    }
    return true;
}

} // namespace vex
