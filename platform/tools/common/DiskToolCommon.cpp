#include "platform/tools/common/DiskToolCommon.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <sys/statvfs.h>

// The stand-ins link the same enumeration and device map as the program
// (vexplatformlite), so both sides give a disk the same name.
#include "platform/DeviceMap.h"
#include "platform/DiskEnumeration.h"
#include "platform/MountTable.h"

namespace standin {

namespace {
struct Mount { QString point, fsType; };

QHash<QString, Mount> mountsByDevNum(QList<QPair<QString, Mount>> *all)
{
    QHash<QString, Mount> m;
    for (const vex::MountEntry &e : vex::readMountTable()) {
        const Mount mount{QFile::decodeName(e.mountPoint), e.fsType};
        if (!m.contains(e.devNumber))
            m.insert(e.devNumber, mount);
        if (all)
            all->append({e.devNumber, mount});
    }
    return m;
}

qint64 freeBytesAt(const QString &path)
{
    struct statvfs s;
    if (statvfs(QFile::encodeName(path).constData(), &s) != 0)
        return -1;
    return static_cast<qint64>(s.f_bavail) * static_cast<qint64>(s.f_frsize);
}
} // namespace

QList<Volume> volumes()
{
    const QList<vex::BlockDeviceInfo> devices = vex::enumerateBlockDevices();
    const QHash<QString, Mount> mounts = mountsByDevNum(nullptr);
    QList<Volume> list;
    for (const vex::MappedDevice &m : vex::mapDevices(devices)) {
        Volume v;
        v.bsdName = m.bsdName;
        v.info = devices.at(m.index);
        const auto it = mounts.constFind(QStringLiteral("%1:%2").arg(v.info.major).arg(v.info.minor));
        if (it != mounts.constEnd()) {
            v.mountPoint = it->point;
            v.fsType = it->fsType;
            v.freeBytes = freeBytesAt(v.mountPoint);
        }
        if (v.fsType.isEmpty())
            v.fsType = v.info.fsType;
        list << v;
    }
    return list;
}

bool findVolume(const QString &target, Volume &out)
{
    const QString bsd = vex::bsdNameFromPath(target);
    const QList<Volume> all = volumes();
    for (const Volume &v : all) {
        if ((!bsd.isEmpty() && v.bsdName == bsd) || (bsd.isEmpty() && !v.mountPoint.isEmpty()
                                                     && v.mountPoint == QDir::cleanPath(target))) {
            out = v;
            return true;
        }
    }
    if (!bsd.isEmpty() || !target.startsWith(QLatin1Char('/')))
        return false;
    // A mount whose device has no disk name (an overlay, a tmpfs): report the
    // volume alone.
    QList<QPair<QString, Mount>> mounts;
    mountsByDevNum(&mounts);
    for (const auto &m : mounts) {
        if (m.second.point == QDir::cleanPath(target)) {
            out = Volume();
            out.mountPoint = m.second.point;
            out.fsType = m.second.fsType;
            out.freeBytes = freeBytesAt(out.mountPoint);
            out.info.whole = false;
            return true;
        }
    }
    return false;
}

QList<Volume> partitionsOf(const QString &wholeBsdName)
{
    QList<Volume> parts;
    for (const Volume &v : volumes())
        if (!v.info.whole && v.bsdName.startsWith(wholeBsdName + QLatin1Char('s'))
            && v.bsdName.mid(wholeBsdName.size() + 1).toInt() > 0)
            parts << v;
    return parts;
}

QString decimalSize(qint64 bytes)
{
    static const char *const units[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    double v = static_cast<double>(bytes);
    int u = 0;
    while (v >= 1000.0 && u < 5) {
        v /= 1000.0;
        ++u;
    }
    return u == 0 ? QStringLiteral("%1 B").arg(bytes) : QStringLiteral("%1 %2").arg(v, 0, 'f', 1).arg(QLatin1String(units[u]));
}

QString schemeName(const QString &t)
{
    if (t == QLatin1String("gpt"))
        return QStringLiteral("GUID_partition_scheme");
    if (t == QLatin1String("dos"))
        return QStringLiteral("FDisk_partition_scheme");
    if (t == QLatin1String("mac"))
        return QStringLiteral("Apple_partition_scheme");
    return QString();
}

QString partitionTypeName(const Volume &v)
{
    const QString t = v.info.partEntryType.toUpper();
    static const QHash<QString, QString> gpt = {
        {QStringLiteral("C12A7328-F81F-11D2-BA4B-00A0C93EC93B"), QStringLiteral("EFI")},
        {QStringLiteral("48465300-0000-11AA-AA11-00306543ECAC"), QStringLiteral("Apple_HFS")},
        {QStringLiteral("7C3457EF-0000-11AA-AA11-00306543ECAC"), QStringLiteral("Apple_APFS")},
        {QStringLiteral("53746F72-6167-11AA-AA11-00306543ECAC"), QStringLiteral("Apple_CoreStorage")},
        {QStringLiteral("EBD0A0A2-B9E5-4433-87C0-68B6B72699C7"), QStringLiteral("Microsoft Basic Data")},
        {QStringLiteral("0FC63DAF-8483-4772-8E79-3D69D8477DE4"), QStringLiteral("Linux Filesystem")},
        {QStringLiteral("0657FD6D-A4AB-43C4-84E5-0933C84B4F4F"), QStringLiteral("Linux Swap")},
        {QStringLiteral("E6D6D379-F507-44C2-A23C-238F2A3DF928"), QStringLiteral("Linux LVM")},
        {QStringLiteral("21686148-6449-6E6F-744E-656564454649"), QStringLiteral("BIOS Boot")},
    };
    if (gpt.contains(t))
        return gpt.value(t);
    static const QHash<QString, QString> mbr = {
        {QStringLiteral("0X7"), QStringLiteral("Windows_NTFS")}, {QStringLiteral("0XB"), QStringLiteral("DOS_FAT_32")},
        {QStringLiteral("0XC"), QStringLiteral("DOS_FAT_32")}, {QStringLiteral("0X6"), QStringLiteral("DOS_FAT_16")},
        {QStringLiteral("0XE"), QStringLiteral("DOS_FAT_16")}, {QStringLiteral("0X83"), QStringLiteral("Linux")},
        {QStringLiteral("0X82"), QStringLiteral("Linux_Swap")}, {QStringLiteral("0XAF"), QStringLiteral("Apple_HFS")},
        {QStringLiteral("0X5"), QStringLiteral("DOS_Extended")}, {QStringLiteral("0XF"), QStringLiteral("Win95_Extended")},
    };
    if (t.startsWith(QLatin1String("0X"))) {
        bool ok = false;
        const int n = t.mid(2).toInt(&ok, 16);
        const QString key = QStringLiteral("0X%1").arg(n, 0, 16).toUpper();
        if (ok && mbr.contains(key))
            return mbr.value(key);
    }
    return t.isEmpty() ? QStringLiteral("Unknown") : t;
}

QString personality(const QString &fs)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("vfat"), QStringLiteral("MS-DOS FAT32")}, {QStringLiteral("exfat"), QStringLiteral("ExFAT")},
        {QStringLiteral("ntfs"), QStringLiteral("NTFS")}, {QStringLiteral("ntfs3"), QStringLiteral("NTFS")},
        {QStringLiteral("hfsplus"), QStringLiteral("Journaled HFS+")}, {QStringLiteral("hfs"), QStringLiteral("HFS")},
        {QStringLiteral("apfs"), QStringLiteral("APFS")},
    };
    return names.value(fs, fs);
}

void out(const QString &line)
{
    const QByteArray b = line.toUtf8() + '\n';
    fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stdout);
}

} // namespace standin
