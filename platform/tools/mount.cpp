// Stand-in for macOS mount without arguments: one line per mounted file
// system, "<device> on <mount point> (<type>, <options>)", from the mount
// table of this process. Devices of mapped disks get their disk names, Linux
// file-system types the macOS type the volume list reads.
#include "platform/MountTable.h"
#include "platform/tools/common/DiskToolCommon.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <cstdio>

namespace {

// Control characters, a line end among them, are written escaped again so
// one mount stays one line.
QString mountField(const QByteArray &raw)
{
    QByteArray field;
    for (const char c : raw) {
        if (static_cast<unsigned char>(c) < 0x20)
            field += '\\' + QByteArray::number(static_cast<unsigned char>(c), 8).rightJustified(3, '0');
        else
            field += c;
    }
    return QString::fromUtf8(field);
}

QString macType(const QString &linuxType)
{
    if (linuxType == QLatin1String("vfat") || linuxType == QLatin1String("msdos"))
        return QStringLiteral("msdos");
    if (linuxType == QLatin1String("exfat"))
        return QStringLiteral("exfat");
    if (linuxType == QLatin1String("ntfs") || linuxType == QLatin1String("ntfs3") || linuxType == QLatin1String("fuseblk"))
        return QStringLiteral("ntfs");
    if (linuxType == QLatin1String("hfs") || linuxType == QLatin1String("hfsplus"))
        return QStringLiteral("hfs");
    if (linuxType.startsWith(QLatin1String("ext")) || linuxType == QLatin1String("xfs")
        || linuxType == QLatin1String("btrfs") || linuxType == QLatin1String("f2fs"))
        return QStringLiteral("apfs");
    return linuxType;
}

bool journaled(const QString &linuxType)
{
    return linuxType == QLatin1String("ext3") || linuxType == QLatin1String("ext4") || linuxType == QLatin1String("xfs")
           || linuxType == QLatin1String("btrfs") || linuxType == QLatin1String("hfsplus");
}

} // namespace

int main()
{
    const QList<vex::MountEntry> table = vex::readMountTable();
    if (table.isEmpty())
        return 1;
    QHash<QString, QString> diskNames;
    for (const standin::Volume &v : standin::volumes())
        diskNames.insert(QStringLiteral("%1:%2").arg(v.info.major).arg(v.info.minor), v.bsdName);
    for (const vex::MountEntry &e : table) {
        const QString disk = diskNames.value(e.devNumber);
        const QString device = disk.isEmpty() ? mountField(e.source.toUtf8()) : QStringLiteral("/dev/") + disk;
        QStringList options{QStringLiteral("local")};
        if (e.options.contains(QLatin1String("ro")))
            options << QStringLiteral("read-only");
        if (e.options.contains(QLatin1String("nodev")))
            options << QStringLiteral("nodev");
        if (e.options.contains(QLatin1String("nosuid")))
            options << QStringLiteral("nosuid");
        if (journaled(e.fsType))
            options << QStringLiteral("journaled");
        if (options.size() < 2)
            options << QStringLiteral("noowners");
        const QString out = QStringLiteral("%1 on %2 (%3, %4)\n")
                                .arg(device, mountField(e.mountPoint), macType(e.fsType),
                                     options.join(QStringLiteral(", ")));
        std::fputs(out.toUtf8().constData(), stdout);
    }
    return 0;
}
