// Stand-in for "system_profiler SPUSBDataType": the USB devices from udev,
// with the BSD name of the disks they provide; and for SPHardwareDataType:
// the installed memory in whole GB from /proc/meminfo.
#include "platform/tools/common/DiskToolCommon.h"
#include "platform/tools/common/MemInfo.h"

#include <QCoreApplication>
#include <libudev.h>

using namespace standin;

namespace {
QString attr(udev_device *d, const char *name)
{
    const char *v = udev_device_get_sysattr_value(d, name);
    return v ? QString::fromUtf8(v).trimmed() : QString();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args == QStringList{QStringLiteral("SPHardwareDataType")}) {
        const long long gb = standin::wholeGigabytes(standin::readMemInfo("/proc/meminfo").totalKb);
        if (gb <= 0)
            return 1;
        out(QStringLiteral("Hardware:"));
        out(QString());
        out(QStringLiteral("    Hardware Overview:"));
        out(QString());
        out(QStringLiteral("      Memory: %1 GB").arg(gb));
        return 0;
    }
    if (args != QStringList{QStringLiteral("SPUSBDataType")})
        return 1;
    const QList<Volume> all = volumes();
    udev *u = udev_new();
    if (!u)
        return 1;
    udev_enumerate *en = udev_enumerate_new(u);
    udev_enumerate_add_match_subsystem(en, "usb");
    udev_enumerate_add_match_property(en, "DEVTYPE", "usb_device");
    udev_enumerate_scan_devices(en);
    out(QStringLiteral("USB:"));
    out(QString());
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(en)) {
        const QString syspath = QString::fromUtf8(udev_list_entry_get_name(entry));
        udev_device *dev = udev_device_new_from_syspath(u, udev_list_entry_get_name(entry));
        if (!dev)
            continue;
        const QString product = attr(dev, "product");
        out(QStringLiteral("        %1:").arg(product.isEmpty() ? QStringLiteral("USB Device") : product));
        out(QString());
        out(QStringLiteral("          Product ID: 0x%1").arg(attr(dev, "idProduct")));
        out(QStringLiteral("          Vendor ID: 0x%1").arg(attr(dev, "idVendor")));
        const QString serial = attr(dev, "serial");
        if (!serial.isEmpty())
            out(QStringLiteral("          Serial Number: %1").arg(serial));
        const QString maker = attr(dev, "manufacturer");
        if (!maker.isEmpty())
            out(QStringLiteral("          Manufacturer: %1").arg(maker));
        out(QStringLiteral("          Location ID: %1").arg(attr(dev, "devpath")));
        for (const Volume &v : all) {
            if (v.info.whole && v.info.usbDevicePath == syspath) {
                out(QStringLiteral("          Media:"));
                out(QStringLiteral("            %1:").arg(v.info.model));
                out(QStringLiteral("              BSD Name: %1").arg(v.bsdName));
            }
        }
        out(QString());
        udev_device_unref(dev);
    }
    udev_enumerate_unref(en);
    udev_unref(u);
    return 0;
}
