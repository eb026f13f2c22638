// Stand-in for the macOS fdisk listing of an MBR disk ("fdisk /dev/rdiskN").
// Never the Linux fdisk: that one is an interactive editor.
#include "platform/tools/common/DiskToolCommon.h"

#include <QCoreApplication>

using namespace standin;

namespace {
QString entry(int number, bool active, int type, qint64 start, qint64 size, const QString &text)
{
    return QStringLiteral("%1%2: %3 1023 254  63 - 1023 254  63 [%4 - %5] %6")
        .arg(active ? QStringLiteral("*") : QStringLiteral(" "))
        .arg(number)
        .arg(type, 2, 16, QLatin1Char('0'))
        .arg(start, 10)
        .arg(size, 10)
        .arg(text)
        .toUpper()
        .replace(QStringLiteral("UNUSED"), QStringLiteral("unused"));
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1)
        return 1;
    Volume disk;
    if (!findVolume(args.at(0), disk) || !disk.info.whole || disk.info.partTableType != QLatin1String("dos"))
        return 1;
    const qint64 sectors = disk.info.sizeBytes / 512;
    out(QStringLiteral("Disk: %1\tgeometry: %2/255/63 [%3 sectors]").arg(args.at(0)).arg(sectors / (255 * 63)).arg(sectors));
    out(QStringLiteral("Signature: 0xAA55"));
    out(QStringLiteral("         Starting       Ending"));
    out(QStringLiteral(" #: id  cyl  hd sec -  cyl  hd sec [     start -       size]"));
    out(QStringLiteral("------------------------------------------------------------------------"));
    const QList<Volume> parts = partitionsOf(disk.bsdName);
    auto typeOf = [](const Volume &p) {
        bool ok = false;
        const int t = p.info.partEntryType.mid(2).toInt(&ok, 16);
        return ok ? t : 0;
    };
    for (int n = 1; n <= 4; ++n) {
        const Volume *found = nullptr;
        for (const Volume &p : parts)
            if (p.info.partitionNumber == n)
                found = &p;
        if (found)
            out(entry(n, found->info.partEntryFlags == QLatin1String("0x80"), typeOf(*found), found->info.startSector,
                      found->info.sizeBytes / 512, partitionTypeName(*found)));
        else
            out(entry(n, false, 0, 0, 0, QStringLiteral("unused")));
    }
    bool header = false;
    for (const Volume &p : parts) {
        if (p.info.partitionNumber <= 4)
            continue;
        if (!header) {
            // The logical partitions follow their own header, from line 13 on.
            out(QString());
            out(QStringLiteral("Extended partition table:"));
            out(QStringLiteral(" #: id  cyl  hd sec -  cyl  hd sec [     start -       size]"));
            out(QStringLiteral("------------------------------------------------------------------------"));
            header = true;
        }
        out(entry(p.info.partitionNumber, false, typeOf(p), p.info.startSector, p.info.sizeBytes / 512,
                  partitionTypeName(p)));
    }
    return 0;
}
