#pragma once
// Shared by the disk-tool stand-ins: this machine's block devices under their
// macOS-style names, with mount points and free space. Plain C++ and udev:
// a stand-in starts like a small command-line tool. The enumeration, its
// order and the names are the program's own (platform/DiskEnumeration.cpp,
// platform/DeviceMap.cpp), so both sides give a disk the same name.
#include <string>
#include <vector>

namespace standin {

/// One Linux block device (a whole disk or one of its partitions).
struct BlockDevice {
    std::string sysName, node, parentSysName;
    bool whole = true;
    int partitionNumber = 0;
    long long sizeBytes = 0;
    long long startSector = 0;
    int logicalBlockSize = 0;
    bool removable = false, optical = false, dvd = false, virtualDevice = false, usb = false;
    std::string model, serial, vendor, partTableType, partEntryType, partEntryName, partEntryFlags, fsType, fsLabel;
    std::string usbDevicePath;
    int major = 0, minor = 0;
};

struct Volume {
    std::string bsdName;   ///< empty for a mount without a mapped device
    BlockDevice info;
    std::string mountPoint; ///< empty when not mounted
    std::string fsType;     ///< from the mount table when mounted
    long long freeBytes = -1;
};

struct MountEntry {
    std::string mountPoint; ///< escapes decoded
    std::string fsType, source;
    std::string devNumber;  ///< "major:minor"
    std::vector<std::string> options;
};

/// The mount table in $VEXILON_MOUNTINFO (tests) or /proc/self/mountinfo;
/// "/" first, from the root's own figures, when the table does not name it.
std::vector<MountEntry> readMountTable();

/// Every mapped device with its mount state, in map order.
std::vector<Volume> volumes();
/// The device named by "disk0s1", "/dev/disk0s1", "/dev/rdisk0s1" or by a
/// mount point ("/"); false when none.
bool findVolume(const std::string &target, Volume &out);
/// The partitions of a whole disk, by partition number.
std::vector<Volume> partitionsOf(const std::string &wholeBsdName);
/// "disk2s1", "/dev/disk2s1" or "/dev/rdisk2s1" -> "disk2s1"; empty otherwise.
std::string bsdNameFromPath(const std::string &macDevicePath);
/// The logical sector size of a mapped device; -1 when unknown.
int logicalSectorSize(const std::string &macDevicePath);

/// "500.1 GB" (decimal units, one decimal) as the disk tool prints sizes.
std::string decimalSize(long long bytes);
/// macOS names of partition types and file systems.
std::string schemeName(const std::string &partTableType);
std::string partitionTypeName(const Volume &v);
std::string personality(const std::string &fsType);

// Text as the program's own tools wrote it with Qt, so the lines stay the same.
/// Valid UTF-8: each byte that is not part of a valid sequence becomes U+FFFD.
std::string utf8(const std::string &bytes);
/// Replaces every place marker with the lowest number (%1 to %99) by `value`,
/// padded with blanks to `width` characters (left-aligned when negative).
std::string arg(const std::string &text, const std::string &value, int width = 0);
std::string arg(const std::string &text, long long value, int width = 0);
/// Upper case of the ASCII letters.
std::string upper(std::string s);
/// The path without doubled separators, "." and ".." steps (QDir::cleanPath).
std::string cleanPath(const std::string &path);
/// A whole decimal (or, with base 16, hexadecimal) number, blanks around it
/// allowed; false when the text is none or out of range.
bool toNumber(const std::string &text, long long &value, int base = 10);
bool startsWith(const std::string &s, const char *prefix);

/// Writes a line to standard output.
void out(const std::string &line);

} // namespace standin
