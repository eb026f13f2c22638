// Stand-in for the macOS disk tool: "list [disk]" and "info <disk|mount point>"
// from udev, sysfs, the mount table and statvfs. "apfs" and "cs" have nothing
// on Linux: no output, exit 1.
#include "platform/tools/common/DiskToolCommon.h"

#include <QCoreApplication>
#include <QStringList>

using namespace standin;

namespace {

QString row(const QString &index, const QString &type, const QString &name, const QString &size, const QString &id)
{
    return QStringLiteral("%1 %2 %3 %4   %5").arg(index, 4).arg(type, 26).arg(name, -23).arg(size, 10).arg(id);
}

int list(const QStringList &args)
{
    QString only;
    if (!args.isEmpty()) {
        only = vex::bsdNameFromPath(args.first());
        if (only.isEmpty())
            return 1;
    }
    bool any = false;
    for (const Volume &disk : volumes()) {
        if (!disk.info.whole || (!only.isEmpty() && disk.bsdName != only))
            continue;
        any = true;
        const QString where = disk.info.removable || disk.info.usb ? QStringLiteral("external") : QStringLiteral("internal");
        const QString what = disk.info.virtualDevice ? QStringLiteral("virtual") : QStringLiteral("physical");
        out(QStringLiteral("/dev/%1 (%2, %3):").arg(disk.bsdName, where, what));
        out(row(QStringLiteral("#:"), QStringLiteral("TYPE"), QStringLiteral("NAME"), QStringLiteral("SIZE"),
                QStringLiteral("IDENTIFIER")));
        QString scheme = schemeName(disk.info.partTableType);
        if (scheme.isEmpty())
            scheme = disk.fsType.isEmpty() ? QStringLiteral("Unknown") : disk.fsType;
        out(row(QStringLiteral("0:"), scheme, disk.info.fsLabel, QLatin1Char('*') + decimalSize(disk.info.sizeBytes),
                disk.bsdName));
        for (const Volume &p : partitionsOf(disk.bsdName)) {
            const QString name = p.info.fsLabel.isEmpty() ? p.info.partEntryName : p.info.fsLabel;
            out(row(QString::number(p.info.partitionNumber) + QLatin1Char(':'), partitionTypeName(p), name,
                    decimalSize(p.info.sizeBytes), p.bsdName));
        }
        out(QString());
    }
    return any ? 0 : 1;
}

void field(const QString &label, const QString &value)
{
    out(QStringLiteral("   %1%2").arg(label + QLatin1Char(':'), -27).arg(value));
}

int info(const QStringList &args)
{
    if (args.isEmpty())
        return 1;
    Volume v;
    if (!findVolume(args.first(), v)) {
        fprintf(stderr, "Could not find disk: %s\n", args.first().toLocal8Bit().constData());
        return 1;
    }
    const bool whole = v.info.whole && !v.bsdName.isEmpty();
    if (!v.bsdName.isEmpty()) {
        field(QStringLiteral("Device Identifier"), v.bsdName);
        field(QStringLiteral("Device Node"), QStringLiteral("/dev/") + v.bsdName);
        field(QStringLiteral("Whole"), whole ? QStringLiteral("Yes") : QStringLiteral("No"));
        const int cut = v.bsdName.indexOf(QLatin1Char('s'), 4);
        field(QStringLiteral("Part of Whole"), cut < 0 ? v.bsdName : v.bsdName.left(cut));
        field(QStringLiteral("Device / Media Name"),
              whole ? v.info.model : (v.info.partEntryName.isEmpty() ? v.info.fsLabel : v.info.partEntryName));
        out(QString());
    }
    // An unlabelled file system is shown as the system shows one: "Untitled".
    const QString volumeName = !v.info.fsLabel.isEmpty() ? v.info.fsLabel
        : (!v.fsType.isEmpty() || !v.mountPoint.isEmpty()) ? QStringLiteral("Untitled") : QString();
    field(QStringLiteral("Volume Name"), volumeName);
    out(QString());
    field(QStringLiteral("Mounted"), v.mountPoint.isEmpty() ? QStringLiteral("No") : QStringLiteral("Yes"));
    if (!v.mountPoint.isEmpty())
        field(QStringLiteral("Mount Point"), v.mountPoint);
    out(QString());
    if (whole) {
        const QString scheme = schemeName(v.info.partTableType);
        field(QStringLiteral("Content (IOContent)"), scheme.isEmpty() ? v.fsType : scheme);
    } else if (!v.bsdName.isEmpty()) {
        field(QStringLiteral("Partition Type"), partitionTypeName(v));
    }
    if (!v.fsType.isEmpty()) {
        field(QStringLiteral("File System Personality"), personality(v.fsType));
        field(QStringLiteral("Type (Bundle)"), v.fsType);
    }
    out(QString());
    if (!v.bsdName.isEmpty()) {
        const QString protocol = v.info.virtualDevice ? QStringLiteral("Disk Image")
            : v.info.usb ? QStringLiteral("USB") : QStringLiteral("SATA");
        field(QStringLiteral("Protocol"), protocol);
        field(QStringLiteral("Disk Size"), QStringLiteral("%1 (%2 Bytes) (exactly %3 512-Byte-Units)")
                                             .arg(decimalSize(v.info.sizeBytes)).arg(v.info.sizeBytes)
                                             .arg(v.info.sizeBytes / 512));
        const int block = vex::logicalSectorSize(QStringLiteral("/dev/") + v.bsdName);
        field(QStringLiteral("Device Block Size"), QStringLiteral("%1 Bytes").arg(block > 0 ? block : 512));
    }
    if (v.freeBytes >= 0) {
        const QString text = QStringLiteral("%1 (%2 Bytes) (exactly %3 512-Byte-Units)")
                                 .arg(decimalSize(v.freeBytes)).arg(v.freeBytes).arg(v.freeBytes / 512);
        field(QStringLiteral("Volume Free Space"), text);
    }
    out(QString());
    if (!v.bsdName.isEmpty()) {
        const bool removable = v.info.removable || v.info.optical;
        field(QStringLiteral("Device Location"), v.info.usb || v.info.removable ? QStringLiteral("External") : QStringLiteral("Internal"));
        field(QStringLiteral("Removable Media"), removable ? QStringLiteral("Removable") : QStringLiteral("Fixed"));
        field(QStringLiteral("Ejectable"), removable || v.info.usb ? QStringLiteral("Yes") : QStringLiteral("No"));
        if (v.info.optical)
            field(QStringLiteral("Optical Drive Type"), v.info.dvd ? QStringLiteral("DVD-ROM") : QStringLiteral("CD-ROM"));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 1;
    const QString verb = args.takeFirst();
    if (verb == QLatin1String("list"))
        return list(args);
    if (verb == QLatin1String("info"))
        return info(args);
    // APFS and CoreStorage do not exist here.
    return 1;
}
