// Stand-in for "system_profiler SPUSBDataType": the USB devices from udev,
// with the BSD name of the disks they provide; and for SPHardwareDataType:
// the installed memory in whole GB from /proc/meminfo.
#include "platform/tools/common/DiskToolCommon.h"
#include "platform/tools/common/MemInfo.h"

#include <cstring>
#include <libudev.h>

using namespace standin;

namespace {
// Reads one sysfs attribute without the blanks and line ends around it, so "Flash Disk \n" becomes
// "Flash Disk". A missing attribute and one made only of blanks both give an empty string, which
// the callers use to choose a default or leave out a line.
std::string attr(udev_device *d, const char *name)
{
    const char *v = udev_device_get_sysattr_value(d, name);
    std::string s = v ? utf8(v) : std::string();
    const size_t b = s.find_first_not_of(" \t\n\v\f\r");
    // Needed before the substr below, which throws when its start is npos.
    if (b == std::string::npos)
        return std::string();
    return s.substr(b, s.find_last_not_of(" \t\n\v\f\r") - b + 1);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && utf8(argv[1]) == "SPHardwareDataType") {
        // Zero or less means that no usable memory size was found; the tool then fails before it
        // prints a heading.
        const long long gb = wholeGigabytes(readSystemMemInfo().totalKb);
        if (gb <= 0)
            return 1;
        out("Hardware:");
        out(std::string());
        out("    Hardware Overview:");
        out(std::string());
        out("      Memory: " + std::to_string(gb) + " GB");
        return 0;
    }
    if (argc != 2 || utf8(argv[1]) != "SPUSBDataType")
        return 1;
    // The volumes are read once and compared with each USB device in the loop.
    const std::vector<Volume> all = volumes();
    udev *u = udev_new();
    if (!u)
        return 1;
    udev_enumerate *en = udev_enumerate_new(u);
    udev_enumerate_add_match_subsystem(en, "usb");
    // The usb subsystem also holds an entry for every interface of a device; this match keeps only
    // the devices, so each is listed once.
    udev_enumerate_add_match_property(en, "DEVTYPE", "usb_device");
    udev_enumerate_scan_devices(en);
    out("USB:");
    out(std::string());
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(en)) {
        const std::string syspath = utf8(udev_list_entry_get_name(entry));
        udev_device *dev = udev_device_new_from_syspath(u, udev_list_entry_get_name(entry));
        // A device can be unplugged between the scan and this call; it is then skipped.
        if (!dev)
            continue;
        const std::string product = attr(dev, "product");
        out(arg("        %1:", product.empty() ? "USB Device" : product));
        out(std::string());
        out(arg("          Product ID: 0x%1", attr(dev, "idProduct")));
        out(arg("          Vendor ID: 0x%1", attr(dev, "idVendor")));
        const std::string serial = attr(dev, "serial");
        if (!serial.empty())
            out(arg("          Serial Number: %1", serial));
        const std::string maker = attr(dev, "manufacturer");
        if (!maker.empty())
            out(arg("          Manufacturer: %1", maker));
        out(arg("          Location ID: %1", attr(dev, "devpath")));
        for (const Volume &v : all) {
            // A disk belongs to this device when its recorded USB path is the same sysfs path.
            // Only whole disks count, so partitions do not repeat the block, but a device with
            // several disks, such as a card reader, gets one Media block for each.
            if (v.info.whole && v.info.usbDevicePath == syspath) {
                out("          Media:");
                out(arg("            %1:", v.info.model));
                out(arg("              BSD Name: %1", v.bsdName));
            }
        }
        out(std::string());
        // Each device object from the loop holds its own reference, apart from those of the
        // enumeration and the context released at the end.
        udev_device_unref(dev);
    }
    udev_enumerate_unref(en);
    udev_unref(u);
    return 0;
}
