/*
 * Lists the machine's block devices through udev, sorts them, gives them "diskN" and "diskNsM"
 * names, and joins them to the mount table by "major:minor". Data flows from enumerate() to
 * mappedDevices() and then to volumes(), which findVolume() and partitionsOf() search. The device
 * list and the mount lookup are built on first use and kept for the life of the process, so names
 * stay stable but later changes go unseen; free space is read again on each volumes() call. The
 * remaining functions are text and naming helpers with no state of their own.
 */
#include "platform/tools/common/DiskToolCommon.h"

#include "platform/RootMount.h"
#include "platform/SetId.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <libudev.h>
#include <linux/fs.h>
#include <map>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace standin {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string trimmed(const std::string &s)
{
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b]))
        ++b;
    while (e > b && isSpace(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// An absent property and an empty one both come back as an empty string. The null test must come
// first, because utf8() takes a std::string, which cannot be built from a null pointer.
std::string prop(udev_device *dev, const char *name)
{
    const char *v = udev_device_get_property_value(dev, name);
    return v ? utf8(v) : std::string();
}

// Like prop(), but trimmed, so that comparisons such as "removable" == "1" are not upset by white
// space around the value.
std::string attr(udev_device *dev, const char *name)
{
    const char *v = udev_device_get_sysattr_value(dev, name);
    return v ? trimmed(utf8(v)) : std::string();
}

// Text that does not parse counts as 0, which enumerate() then treats as a disk without a size.
long long number(const std::string &s)
{
    long long v = 0;
    return toNumber(s, v) ? v : 0;
}

// The range test comes before the cast, so a value too large for int becomes 0 instead of being
// cut to some other number.
int intNumber(const std::string &s)
{
    long long v = 0;
    return toNumber(s, v) && v >= INT_MIN && v <= INT_MAX ? int(v) : 0;
}

// First sort key of the disks: 0 for fixed, 1 for removable, USB or optical, 2 for virtual.
// Virtual is tested first, so a virtual device that is also marked removable still ranks last.
// Changing a rank renumbers the disks.
int kindRank(const BlockDevice &d)
{
    if (d.virtualDevice)
        return 2;
    return d.removable || d.usb || d.optical ? 1 : 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A digit run too long for unsigned long long yields 0; errno is cleared first because strtoull
// sets it on failure but does not reset it on success.
unsigned long long digitsValue(const std::string &s)
{
    errno = 0;
    const unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
    return errno ? 0 : v;
}

// Kernel order: "sdz" < "sdaa", "nvme2n1" < "nvme10n1": digits as numbers,
// letters shorter first.
bool naturalLess(const std::string &a, const std::string &b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digits = isDigit(a[i]);
        // Where one name has a digit and the other does not, the digit sorts first.
        if (digits != isDigit(b[j]))
            return digits;
        size_t ei = i, ej = j;
        while (ei < a.size() && isDigit(a[ei]) == digits)
            ++ei;
        while (ej < b.size() && isDigit(b[ej]) == digits)
            ++ej;
        const std::string x = a.substr(i, ei - i), y = b.substr(j, ej - j);
        if (digits) {
            // Runs are compared by value, so "01" and "1" tie here and the walk goes on to the
            // next run.
            if (digitsValue(x) != digitsValue(y))
                return digitsValue(x) < digitsValue(y);
        } else if (x.size() != y.size()) {
            return x.size() < y.size();
        } else if (x != y) {
            return x < y;
        }
        i = ei;
        j = ej;
    }
    // One name is used up, so the one with less left comes first: "sda" against "sda1" leaves 0
    // and 1 characters.
    return a.size() - i < b.size() - j;
}

// Collects disks and partitions separately, since udev's order is not the one wanted, then emits
// each disk directly followed by its partitions. mappedDevices() depends on that order to find a
// partition's parent already named.
std::vector<BlockDevice> enumerate()
{
    std::vector<BlockDevice> disks, parts;
    udev *u = udev_new();
    if (!u)
        return {};
    udev_enumerate *en = udev_enumerate_new(u);
    udev_enumerate_add_match_subsystem(en, "block");
    udev_enumerate_scan_devices(en);
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(en)) {
        udev_device *dev = udev_device_new_from_syspath(u, udev_list_entry_get_name(entry));
        // A device can vanish between the scan and this lookup; it is then left out.
        if (!dev)
            continue;
        BlockDevice info;
        info.sysName = utf8(udev_device_get_sysname(dev));
        const char *node = udev_device_get_devnode(dev);
        info.node = node ? utf8(node) : "/dev/" + info.sysName;
        const char *type = udev_device_get_devtype(dev);
        info.whole = type && std::strcmp(type, "disk") == 0;
        // The kernel gives "size" in units of 512 bytes whatever the logical block size is: 2048
        // becomes 1048576 bytes, on a 4096-byte-sector disk too.
        info.sizeBytes = number(attr(dev, "size")) * 512;
        info.major = int(major(udev_device_get_devnum(dev)));
        info.minor = int(minor(udev_device_get_devnum(dev)));
        info.fsType = prop(dev, "ID_FS_TYPE");
        info.fsLabel = prop(dev, "ID_FS_LABEL");
        info.partEntryType = prop(dev, "ID_PART_ENTRY_TYPE");
        info.partEntryName = prop(dev, "ID_PART_ENTRY_NAME");
        info.partEntryFlags = prop(dev, "ID_PART_ENTRY_FLAGS");
        info.usb = prop(dev, "ID_BUS") == "usb";
        info.model = prop(dev, "ID_MODEL");
        // udev writes blanks in ID_MODEL as underscores. An underscore that belongs to the model
        // name becomes a blank as well.
        std::replace(info.model.begin(), info.model.end(), '_', ' ');
        info.serial = prop(dev, "ID_SERIAL_SHORT");
        info.vendor = prop(dev, "ID_VENDOR");
        if (info.whole) {
            // RAM-backed disks and those of size 0, such as a loop device with nothing attached,
            // get no entry and so use up no disk number. The device must be released here, since
            // the continue skips the unref at the end of the loop.
            if (startsWith(info.sysName, "zram") || startsWith(info.sysName, "ram") || info.sizeBytes <= 0) {
                udev_device_unref(dev);
                continue;
            }
            info.removable = attr(dev, "removable") == "1";
            info.optical = startsWith(info.sysName, "sr") || prop(dev, "ID_CDROM") == "1";
            info.dvd = info.optical && prop(dev, "ID_CDROM_MEDIA_DVD") == "1";
            // The parent belongs to dev and is not referenced separately: it must not be
            // unreferenced, and it is valid only until dev is released. The same holds for usbDev
            // and for the partition's parent below.
            udev_device *hw = udev_device_get_parent(dev);
            // A disk without a parent device has no hardware behind it. Loop devices are matched
            // by name as well.
            info.virtualDevice = !hw || startsWith(info.sysName, "loop");
            if (info.model.empty() && hw)
                info.model = attr(hw, "model");
            // The model is never left empty: the udev property is tried first, then the parent's
            // attribute, then the kernel name.
            if (info.model.empty())
                info.model = info.sysName;
            if (info.serial.empty() && hw)
                info.serial = attr(hw, "serial");
            info.partTableType = prop(dev, "ID_PART_TABLE_TYPE");
            info.logicalBlockSize = intNumber(attr(dev, "queue/logical_block_size"));
            if (udev_device *usbDev = udev_device_get_parent_with_subsystem_devtype(dev, "usb", "usb_device"))
                info.usbDevicePath = utf8(udev_device_get_syspath(usbDev));
            disks.push_back(info);
        } else if (type && std::strcmp(type, "partition") == 0) {
            // This name is the link by which the partition is attached to its disk after the loop;
            // if it stays empty, the partition is dropped.
            if (udev_device *parent = udev_device_get_parent_with_subsystem_devtype(dev, "block", "disk"))
                info.parentSysName = utf8(udev_device_get_sysname(parent));
            info.partitionNumber = intNumber(attr(dev, "partition"));
            info.startSector = number(attr(dev, "start"));
            parts.push_back(info);
        }
        udev_device_unref(dev);
    }
    udev_enumerate_unref(en);
    udev_unref(u);

    // This order decides which disk becomes disk0, disk1 and so on, because mappedDevices()
    // numbers them as they come.
    std::stable_sort(disks.begin(), disks.end(), [](const BlockDevice &a, const BlockDevice &b) {
        if (kindRank(a) != kindRank(b))
            return kindRank(a) < kindRank(b);
        return naturalLess(a.sysName, b.sysName);
    });
    std::vector<BlockDevice> all;
    for (const BlockDevice &d : disks) {
        all.push_back(d);
        std::vector<BlockDevice> mine;
        // Partitions are picked up through their disk, so those of a disk skipped above drop out
        // with it.
        for (const BlockDevice &p : parts)
            if (p.parentSysName == d.sysName)
                mine.push_back(p);
        std::stable_sort(mine.begin(), mine.end(),
                         [](const BlockDevice &a, const BlockDevice &b) { return a.partitionNumber < b.partitionNumber; });
        // Taken by value because the copy is changed: these traits were read for the whole disk
        // and are handed down, which lets a partition answer for its sector size too.
        for (BlockDevice p : mine) {
            p.removable = d.removable;
            p.usb = d.usb;
            p.virtualDevice = d.virtualDevice;
            p.logicalBlockSize = d.logicalBlockSize;
            all.push_back(p);
        }
    }
    return all;
}

// The devices under their disk names, in enumeration order; read once.
const std::vector<Volume> &mappedDevices()
{
    // The initializer runs once, on the first call. Callers may keep the reference, and a name
    // means the same device for the whole run.
    static const std::vector<Volume> map = [] {
        std::vector<Volume> list;
        std::map<std::string, std::string> wholeNames;
        int diskNo = 0;
        for (const BlockDevice &d : enumerate()) {
            Volume v;
            v.info = d;
            if (d.whole) {
                // Numbers are given without gaps in sort order. If the second disk is "sdb", it
                // becomes "disk1", and its partition 3 becomes "disk1s3".
                v.bsdName = "disk" + std::to_string(diskNo++);
                wholeNames[d.sysName] = v.bsdName;
            } else {
                const auto it = wholeNames.find(d.parentSysName);
                // A partition needs a named parent and a positive number, or no name can be formed
                // for it.
                if (it == wholeNames.end() || it->second.empty() || d.partitionNumber <= 0)
                    continue;
                v.bsdName = it->second + "s" + std::to_string(d.partitionNumber);
            }
            list.push_back(v);
        }
        return list;
    }();
    return map;
}

// mountinfo writes blanks, tabs, line ends and backslashes as \ooo; one that
// ends the field stays as it is, as the program's reader leaves it.
std::string unescapeField(const std::string &field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // Three characters must follow the backslash before they are read. "\040" gives 0*64 + 4*8
        // + 0 = 32, a blank; a group with a non-octal character is copied as it stands.
        if (c == '\\' && i + 3 < field.size()) {
            bool ok = true;
            int value = 0;
            for (size_t k = 1; k <= 3; ++k) {
                const char d = field[i + k];
                ok = ok && d >= '0' && d <= '7';
                value = value * 8 + (d - '0');
            }
            if (ok) {
                out += char(value);
                // Skips the three digits; the loop's own step passes the backslash.
                i += 3;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Keeps empty parts: "a,,b" gives three, and an empty string gives one empty part, so the result
// is never empty.
std::vector<std::string> split(const std::string &s, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

// Uses f_bavail, the blocks open to unprivileged users, and f_frsize, the unit in which those
// blocks are counted. A failed call gives -1, which keeps "unknown" apart from a full disk.
long long freeBytesAt(const std::string &path)
{
    struct statvfs s;
    if (statvfs(path.c_str(), &s) != 0)
        return -1;
    return static_cast<long long>(s.f_bavail) * static_cast<long long>(s.f_frsize);
}

// The first mount of each device number, and every mount in table order.
struct Mounts {
    // Keyed by "major:minor", the text that volumes() builds from a device's numbers.
    std::map<std::string, MountEntry> first;
    std::vector<MountEntry> all;
};

const Mounts &mounts()
{
    static const Mounts m = [] {
        Mounts r;
        r.all = readMountTable();
        // emplace() leaves an existing key alone, so a later mount of the same device, such as a
        // bind mount, does not replace the first.
        for (const MountEntry &e : r.all)
            r.first.emplace(e.devNumber, e);
        return r;
    }();
    return m;
}

// Counts as QString does, in UTF-16 units, so padding matches: continuation bytes add 0, a
// four-byte sequence adds 2 and any other character 1. Expects valid UTF-8.
size_t utf16Length(const std::string &s)
{
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xc0) != 0x80 ? (c >= 0xf0 ? 2 : 1) : 0;
    return n;
}

} // namespace

// A string shorter than the prefix compares unequal, so short input needs no check by the caller.
bool startsWith(const std::string &s, const char *prefix)
{
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// Decodes each sequence only to check it and copies the original bytes when it holds.
std::string utf8(const std::string &bytes)
{
    std::string out;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        size_t len = 0;
        // The smallest code point that needs this length. It exposes overlong forms: C0 80 decodes
        // to 0, below 0x80, and is refused.
        unsigned min = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            out += char(c);
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            len = 2, min = 0x80, cp = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            len = 3, min = 0x800, cp = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            len = 4, min = 0x10000, cp = c & 0x07;
        }
        // The length test comes before the continuation bytes are read, so a sequence cut off at
        // the end does not read past the buffer.
        bool ok = len > 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            ok = (p[i + k] & 0xc0) == 0x80;
            cp = (cp << 6) | (p[i + k] & 0x3f);
        }
        // Also refuses values above U+10FFFF and the surrogate range, which UTF-8 may not carry.
        ok = ok && cp >= min && cp <= 0x10ffff && !(cp >= 0xd800 && cp <= 0xdfff);
        if (ok) {
            out.append(bytes, i, len);
            i += len;
        } else {
            out += "\xef\xbf\xbd";
            // Moves on by one byte only, so a valid character after a broken lead byte survives:
            // E2 followed by "A" gives U+FFFD and then "A".
            ++i;
        }
    }
    return out;
}

// Works in two passes: find the lowest marker number, then replace its markers. With "%2 of %1",
// the first call fills %1 and a second one fills %2. A value that itself contains a marker is open
// to replacement by that next call.
std::string arg(const std::string &text, const std::string &value, int width)
{
    // The lowest marker number, as QString::arg finds it (an "L" between the
    // "%" and the digits counts the same).
    auto markerAt = [&text](size_t i, size_t *end) {
        size_t c = i + 1;
        if (c < text.size() && text[c] == 'L')
            ++c;
        if (c >= text.size() || !isDigit(text[c]))
            return -1;
        int n = text[c++] - '0';
        // At most two digits belong to a marker, so "%123" is marker 12 followed by the text "3".
        if (c < text.size() && isDigit(text[c]))
            n = n * 10 + (text[c++] - '0');
        *end = c;
        return n;
    };
    int lowest = INT_MAX;
    for (size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 1)) {
        size_t end = 0;
        const int n = markerAt(i, &end);
        if (n >= 0 && n < lowest)
            lowest = n;
    }
    // Without a marker the value is dropped and the text comes back unchanged.
    if (lowest == INT_MAX)
        return text;
    const size_t len = utf16Length(value);
    const size_t w = size_t(width < 0 ? -width : width);
    std::string padded = value;
    if (len < w) {
        if (width < 0)
            padded += std::string(w - len, ' ');
        else
            padded.insert(0, std::string(w - len, ' '));
    }
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t at = text.find('%', i);
        if (at == std::string::npos) {
            out.append(text, i, std::string::npos);
            break;
        }
        out.append(text, i, at - i);
        size_t end = 0;
        const int n = markerAt(at, &end);
        if (n == lowest) {
            out += padded;
            i = end;
        } else {
            // Any other marker or a lone percent sign is kept: only the sign is copied here, and
            // the rest follows as ordinary text.
            out += '%';
            i = at + 1;
        }
    }
    return out;
}

std::string arg(const std::string &text, long long value, int width)
{
    return arg(text, std::to_string(value), width);
}

std::string upper(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

// Works on the text alone, without looking at the file system or resolving links. "/a/./b//../c"
// keeps a and b, drops b at "..", then adds c, giving "/a/c"; "a/.." leaves nothing and gives ".".
std::string cleanPath(const std::string &path)
{
    if (path.empty())
        return path;
    const bool absolute = path[0] == '/';
    std::vector<std::string> kept;
    for (const std::string &part : split(path, '/')) {
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // A ".." with no earlier step to cancel is kept, so "../../x" stays whole.
            if (!kept.empty() && kept.back() != "..")
                kept.pop_back();
            else
                kept.push_back(part);
            continue;
        }
        kept.push_back(part);
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < kept.size(); ++i)
        out += (i ? "/" : "") + kept[i];
    return out.empty() ? "." : out;
}

// The value may be overwritten even when the result is false, so use it only after true. A sign is
// accepted, and callers that need a positive number test for it themselves.
bool toNumber(const std::string &text, long long &value, int base)
{
    const std::string t = trimmed(text);
    if (t.empty())
        return false;
    errno = 0;
    char *end = nullptr;
    value = std::strtoll(t.c_str(), &end, base);
    // The whole text must be consumed: "12x" stops at "x" and fails. errno catches values out of
    // range.
    return errno == 0 && end && *end == '\0' && end != t.c_str() && !isSpace(t[0]);
}

// A file that cannot be opened gives no lines, which leaves at most the root entry added at the
// end.
std::vector<MountEntry> readMountTable()
{
    const char *fixture = vex::trustedOverride("VEXILON_MOUNTINFO");
    FILE *f = std::fopen(*fixture ? fixture : "/proc/self/mountinfo", "rb");
    // The table of the kernel has no size; read to the end, within reason.
    std::string text;
    char buffer[65536];
    size_t n;
    while (f && text.size() < 16 * 1024 * 1024 && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    if (f)
        std::fclose(f);
    // The loop tests the size before each read, so the last block can pass the limit; the excess
    // is cut off here.
    if (text.size() > 16 * 1024 * 1024)
        text.resize(16 * 1024 * 1024);
    std::vector<MountEntry> table;
    for (const std::string &line : split(text, '\n')) {
        const std::vector<std::string> parts = split(line, ' ');
        // The number of optional fields before the "-" varies, so type and source are found from
        // it. In "40 1 8:2 / /data rw shared:5 - ext4 /dev/sdb2 rw" the dash is part 7, the type
        // part 8 and the source part 9.
        const auto dashAt = std::find(parts.begin(), parts.end(), "-");
        const size_t dash = size_t(dashAt - parts.begin());
        if (parts.size() < 6 || dashAt == parts.end() || dash < 6 || dash + 2 >= parts.size())
            continue;
        MountEntry e;
        e.devNumber = parts[2];
        // Kept as raw bytes, unlike the other text fields; volumes() and findVolume() pass it
        // through utf8() before they hand it out.
        e.mountPoint = unescapeField(parts[4]);
        e.options = split(utf8(parts[5]), ',');
        e.fsType = utf8(unescapeField(parts[dash + 1]));
        e.source = utf8(unescapeField(parts[dash + 2]));
        if (startsWith(e.mountPoint, "/"))
            table.push_back(e);
    }
    // A chroot's table lacks "/": the root's own figures stand for it, as the
    // program derives them.
    const bool hasRoot = std::any_of(table.begin(), table.end(), [](const MountEntry &e) { return e.mountPoint == "/"; });
    vex::RootMountFigures root;
    if (!hasRoot && vex::rootMountFigures(root)) {
        MountEntry e;
        e.mountPoint = "/";
        e.devNumber = root.devNumber;
        e.fsType = root.fsType;
        e.source = root.source;
        e.options = root.options;
        // Placed at the front so that it also becomes the first mount of its device number in
        // mounts().
        table.insert(table.begin(), e);
    }
    return table;
}

std::vector<Volume> volumes()
{
    std::vector<Volume> list;
    // Works on copies, so mount state is never written into the cached device list.
    for (Volume v : mappedDevices()) {
        const auto it = mounts().first.find(std::to_string(v.info.major) + ":" + std::to_string(v.info.minor));
        if (it != mounts().first.end()) {
            v.mountPoint = utf8(it->second.mountPoint);
            v.fsType = it->second.fsType;
            v.freeBytes = freeBytesAt(v.mountPoint);
        }
        // An unmounted device falls back to the type udev detected.
        if (v.fsType.empty())
            v.fsType = v.info.fsType;
        list.push_back(v);
    }
    return list;
}

std::string bsdNameFromPath(const std::string &path)
{
    // ^(?:/dev/r?)?(disk\d+(?:s\d+)*)$, where "$" also takes a last line end.
    std::string s = path;
    if (!s.empty() && s.back() == '\n')
        s.pop_back();
    size_t i = 0;
    // Skips "/dev/", and the "r" only when "rdisk" follows; a bare "rdisk2" is refused. The index
    // never passes the end of the string, which compare() below requires.
    if (startsWith(s, "/dev/"))
        i = s.compare(5, 5, "rdisk") == 0 ? 6 : 5;
    if (s.compare(i, 4, "disk") != 0)
        return std::string();
    const size_t from = i;
    i += 4;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (!digits)
        return std::string();
    // Each further slice needs an "s" and at least one digit: "disk1s2s1" passes, "disk1s" gives
    // an empty result.
    while (i < s.size()) {
        if (s[i] != 's')
            return std::string();
        ++i;
        digits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
        if (!digits)
            return std::string();
    }
    return s.substr(from);
}

// A target that reads as a disk name is matched by name alone; anything else is cleaned and
// compared with mount points, so "/data/" finds "/data". On false, the output is left untouched.
bool findVolume(const std::string &target, Volume &out)
{
    const std::string bsd = bsdNameFromPath(target);
    const std::string clean = cleanPath(target);
    for (const Volume &v : volumes()) {
        if ((!bsd.empty() && v.bsdName == bsd) || (bsd.empty() && !v.mountPoint.empty() && v.mountPoint == clean)) {
            out = v;
            return true;
        }
    }
    if (!bsd.empty() || !startsWith(target, "/"))
        return false;
    // A mount whose device has no disk name (an overlay, a tmpfs): report the
    // volume alone.
    for (const MountEntry &m : mounts().all) {
        const std::string point = utf8(m.mountPoint);
        if (point == clean) {
            out = Volume();
            out.mountPoint = point;
            out.fsType = m.fsType;
            out.freeBytes = freeBytesAt(out.mountPoint);
            // Must be cleared because BlockDevice starts out as a whole disk.
            out.info.whole = false;
            return true;
        }
    }
    return false;
}

std::vector<Volume> partitionsOf(const std::string &wholeBsdName)
{
    std::vector<Volume> parts;
    // The "s" belongs to the prefix so that "disk1" does not collect "disk10s1". What follows it
    // must be a plain number; the order is that of volumes().
    const std::string prefix = wholeBsdName + "s";
    for (const Volume &v : volumes()) {
        long long n = 0;
        if (!v.info.whole && startsWith(v.bsdName, prefix.c_str()) && toNumber(v.bsdName.substr(prefix.size()), n)
            && n > 0 && n <= INT_MAX)
            parts.push_back(v);
    }
    return parts;
}

// Asks the kernel first and uses the size recorded from sysfs if the device cannot be opened, for
// instance for lack of permission, or the request fails.
int logicalSectorSize(const std::string &macDevicePath)
{
    const std::string bsd = bsdNameFromPath(macDevicePath);
    std::string node;
    for (const Volume &v : mappedDevices())
        if (!bsd.empty() && v.bsdName == bsd) {
            node = v.info.node;
            break;
        }
    if (node.empty())
        return -1;
    const int fd = ::open(node.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        int size = 0;
        const int rc = ::ioctl(fd, BLKSSZGET, &size);
        ::close(fd);
        if (rc == 0 && size > 0)
            return size;
    }
    for (const Volume &v : mappedDevices())
        if (v.info.node == node && v.info.logicalBlockSize > 0)
            return v.info.logicalBlockSize;
    return -1;
}

// Divides by 1000 until the value is below that or PB is reached: 500107862016 takes three steps
// to 500.1 and prints "500.1 GB". Below 1000 the exact byte count is printed without a decimal.
std::string decimalSize(long long bytes)
{
    static const char *const units[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    double v = static_cast<double>(bytes);
    int u = 0;
    while (v >= 1000.0 && u < 5) {
        v /= 1000.0;
        ++u;
    }
    if (u == 0)
        return std::to_string(bytes) + " B";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %s", v, units[u]);
    return text;
}

std::string schemeName(const std::string &t)
{
    if (t == "gpt")
        return "GUID_partition_scheme";
    if (t == "dos")
        return "FDisk_partition_scheme";
    if (t == "mac")
        return "Apple_partition_scheme";
    return std::string();
}

std::string partitionTypeName(const Volume &v)
{
    // Upper case lets one spelling of each GUID serve as the key. It also turns the "0x" of an MBR
    // type into "0X", which the test further down relies on.
    const std::string t = upper(v.info.partEntryType);
    static const std::map<std::string, std::string> gpt = {
        {"C12A7328-F81F-11D2-BA4B-00A0C93EC93B", "EFI"},
        {"48465300-0000-11AA-AA11-00306543ECAC", "Apple_HFS"},
        {"7C3457EF-0000-11AA-AA11-00306543ECAC", "Apple_APFS"},
        {"53746F72-6167-11AA-AA11-00306543ECAC", "Apple_CoreStorage"},
        {"EBD0A0A2-B9E5-4433-87C0-68B6B72699C7", "Microsoft Basic Data"},
        {"0FC63DAF-8483-4772-8E79-3D69D8477DE4", "Linux Filesystem"},
        {"0657FD6D-A4AB-43C4-84E5-0933C84B4F4F", "Linux Swap"},
        {"E6D6D379-F507-44C2-A23C-238F2A3DF928", "Linux LVM"},
        {"21686148-6449-6E6F-744E-656564454649", "BIOS Boot"},
    };
    const auto g = gpt.find(t);
    if (g != gpt.end())
        return g->second;
    static const std::map<long long, std::string> mbr = {
        {0x7, "Windows_NTFS"}, {0xB, "DOS_FAT_32"},  {0xC, "DOS_FAT_32"},  {0x6, "DOS_FAT_16"},
        {0xE, "DOS_FAT_16"},   {0x83, "Linux"},      {0x82, "Linux_Swap"}, {0xAF, "Apple_HFS"},
        {0x5, "DOS_Extended"}, {0xF, "Win95_Extended"},
    };
    long long n = 0;
    // "0x83" arrives as "0X83"; the "83" is read in base 16 as 131 and found as "Linux". Parsing
    // makes "0x7" and "0x07" the same key.
    if (startsWith(t, "0X") && toNumber(t.substr(2), n, 16) && n >= INT_MIN && n <= INT_MAX) {
        const auto m = mbr.find(n);
        if (m != mbr.end())
            return m->second;
    }
    // A type in neither table is shown as its upper-case code.
    return t.empty() ? "Unknown" : t;
}

std::string personality(const std::string &fs)
{
    static const std::map<std::string, std::string> names = {
        {"vfat", "MS-DOS FAT32"}, {"exfat", "ExFAT"},          {"ntfs", "NTFS"}, {"ntfs3", "NTFS"},
        {"hfsplus", "Journaled HFS+"}, {"hfs", "HFS"}, {"apfs", "APFS"},
    };
    const auto it = names.find(fs);
    // A type without an entry is passed through, so "ext4" stays "ext4".
    return it != names.end() ? it->second : fs;
}

void out(const std::string &line)
{
    // Written by length, so percent signs and zero bytes in the line have no special effect.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

} // namespace standin
