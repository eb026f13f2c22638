// Stand-in for the macOS "gpt -r show diskN": the GUID table's rows from the
// partitions' starts and sizes in sysfs, in the disk's logical sectors.
#include "platform/tools/common/DiskToolCommon.h"

#include <QCoreApplication>
#include <algorithm>

using namespace standin;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3 || args.at(0) != QLatin1String("-r") || args.at(1) != QLatin1String("show"))
        return 1;
    Volume disk;
    if (!findVolume(args.at(2), disk) || !disk.info.whole || disk.info.partTableType != QLatin1String("gpt")) {
        fprintf(stderr, "gpt show: %s: no GPT found\n", args.at(2).toLocal8Bit().constData());
        return 1;
    }
    int lbs = vex::logicalSectorSize(QStringLiteral("/dev/") + disk.bsdName);
    if (lbs < 512)
        lbs = 512;
    const qint64 scale = lbs / 512;
    const qint64 total = disk.info.sizeBytes / lbs;
    const qint64 table = std::max<qint64>(1, 16384 / lbs);
    auto row = [](qint64 start, qint64 size, const QString &index, const QString &contents) {
        out(QStringLiteral("%1%2%3  %4").arg(start, 11).arg(size, 11).arg(index, 7).arg(contents));
    };
    out(QStringLiteral("      start       size  index  contents"));
    row(0, 1, QString(), QStringLiteral("PMBR"));
    row(1, 1, QString(), QStringLiteral("Pri GPT header"));
    row(2, table, QString(), QStringLiteral("Pri GPT table"));
    qint64 next = 2 + table;
    QList<Volume> parts = partitionsOf(disk.bsdName);
    std::sort(parts.begin(), parts.end(), [](const Volume &a, const Volume &b) { return a.info.startSector < b.info.startSector; });
    for (const Volume &p : parts) {
        const qint64 start = p.info.startSector / scale;
        const qint64 size = p.info.sizeBytes / lbs;
        if (start > next)
            row(next, start - next, QString(), QString());
        row(start, size, QString::number(p.info.partitionNumber),
            QStringLiteral("GPT part - ") + p.info.partEntryType.toUpper());
        next = std::max(next, start + size);
    }
    const qint64 secTable = total - 1 - table;
    if (secTable > next)
        row(next, secTable - next, QString(), QString());
    row(secTable, table, QString(), QStringLiteral("Sec GPT table"));
    row(total - 1, 1, QString(), QStringLiteral("Sec GPT header"));
    return 0;
}
