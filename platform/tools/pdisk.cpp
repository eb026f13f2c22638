// Stand-in for "pdisk /dev/rdiskN -dump" on an Apple Partition Map disk, from
// the partitions the kernel found in the map.
#include "platform/tools/common/DiskToolCommon.h"

#include <QCoreApplication>

using namespace standin;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args.at(1) != QLatin1String("-dump"))
        return 1;
    Volume disk;
    if (!findVolume(args.at(0), disk) || !disk.info.whole || disk.info.partTableType != QLatin1String("mac"))
        return 1;
    out(QStringLiteral("%1\tmap block size=512").arg(args.at(0)));
    out(QStringLiteral("   #:                type name                    length   base      ( size )"));
    for (const Volume &p : partitionsOf(disk.bsdName)) {
        out(QStringLiteral("%1: %2 %3 %4 @ %5")
                .arg(p.info.partitionNumber, 4)
                .arg(p.info.partEntryType.isEmpty() ? QStringLiteral("Apple_Free") : p.info.partEntryType, 19)
                .arg(p.info.partEntryName.isEmpty() ? QStringLiteral("Untitled") : p.info.partEntryName, -23)
                .arg(p.info.sizeBytes / 512, 8)
                .arg(p.info.startSector, -8));
    }
    return 0;
}
