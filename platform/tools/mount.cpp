// Stand-in for macOS mount without arguments: one line per mounted file
// system, "<device> on <mount point> (<type>, <options>)", from the mount
// table of this process. Devices of mapped disks get their disk names, Linux
// file-system types the macOS type the volume list reads.
#include "platform/tools/common/DiskToolCommon.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// Spaces come back (names hold them); any other escape, a line end among
// them, stays escaped so one mount stays one line.
QString mountField(const QByteArray &raw)
{
    QByteArray field = raw;
    field.replace("\\040", " ");
    field.replace("\\134", "\\");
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
    // A test hands in a mount table of its own.
    const char *table = std::getenv("VEXILON_MOUNTINFO");
    QFile f(QFile::decodeName(table && *table ? QByteArray(table) : QByteArray("/proc/self/mountinfo")));
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    QHash<QString, QString> diskNames;
    for (const standin::Volume &v : standin::volumes())
        diskNames.insert(QStringLiteral("%1:%2").arg(v.info.major).arg(v.info.minor), v.bsdName);
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        const int dash = parts.indexOf("-");
        if (parts.size() < 6 || dash < 6 || dash + 2 >= parts.size())
            continue;
        const QString point = mountField(parts.at(4));
        const QString fsType = QString::fromUtf8(parts.at(dash + 1));
        QString device = mountField(parts.at(dash + 2));
        const QString disk = diskNames.value(QString::fromUtf8(parts.at(2)));
        if (!disk.isEmpty())
            device = QStringLiteral("/dev/") + disk;
        const QStringList mountOptions = QString::fromUtf8(parts.at(5)).split(QLatin1Char(','));
        QStringList options{QStringLiteral("local")};
        if (mountOptions.contains(QLatin1String("ro")))
            options << QStringLiteral("read-only");
        if (mountOptions.contains(QLatin1String("nodev")))
            options << QStringLiteral("nodev");
        if (mountOptions.contains(QLatin1String("nosuid")))
            options << QStringLiteral("nosuid");
        if (journaled(fsType))
            options << QStringLiteral("journaled");
        if (options.size() < 2)
            options << QStringLiteral("noowners");
        const QString out = QStringLiteral("%1 on %2 (%3, %4)\n")
                                .arg(device, point, macType(fsType), options.join(QStringLiteral(", ")));
        std::fputs(out.toUtf8().constData(), stdout);
    }
    return 0;
}
