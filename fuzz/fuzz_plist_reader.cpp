// The plist reader over arbitrary bytes, XML and binary: whatever it accepts is
// written again, and what it writes reads back with the same keys.
#include "platform/Plist.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    if (!vex::readPlistDevice(in, map))
        return 0;
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    if (!vex::writePlistDevice(out, map))
        return 0; // refused as too large to be read again
    QBuffer again(&written);
    again.open(QIODevice::ReadOnly);
    QSettings::SettingsMap reread;
    if (!vex::readPlistDevice(again, reread) || reread.keys() != map.keys())
        std::abort();
    return 0;
}
