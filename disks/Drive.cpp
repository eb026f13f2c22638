/*
 * Keeps the global singly linked list of disk and volume records, with helpers that fill and read
 * their fixed-size fields. Records come zero-filled from calloc and belong to the list once
 * linked, until freeDriveList() releases them. GetDisk() links whole disks behind pDriveListEnd,
 * while volumes go behind the last record found by a walk, so pDriveListEnd can lie before the
 * real tail. Raw reads turn sector numbers into byte offsets with the global SECTSIZE, so it must
 * suit the disk before a read.
 */
#include "disks/Drive.h"
#include "platform/DeviceMap.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdlib>
#include <cstring>

Drive *pDriveListStart = nullptr;
Drive *pDriveListEnd = nullptr;
// Starts at 1 because a dwParentId of 0 marks a whole disk, so 0 cannot serve as a record's id.
uint32_t dwGlobalId = 1;
uint32_t SECTSIZE = 512;

Drive *newDrive()
{
    return static_cast<Drive *>(calloc(1, sizeof(Drive)));
}

void freeDriveList()
{
    Drive *d = pDriveListStart;
    while (d) {
        // Read before free(), since the link lies inside the record being released.
        Drive *next = d->pNext;
        free(d);
        d = next;
    }
    pDriveListStart = nullptr;
    pDriveListEnd = nullptr;
}

Drive *lastDrive()
{
    Drive *d = pDriveListStart;
    while (d && d->pNext)
        d = d->pNext;
    return d;
}

void appendAtTail(Drive *record)
{
    record->pNext = nullptr;
    // An empty list is possible (no whole disk found); the record then starts it.
    Drive *last = lastDrive();
    if (!last) {
        pDriveListStart = record;
        pDriveListEnd = record;
    } else {
        last->pNext = record;
    }
}

void setField(char *field, size_t width, const QByteArray &text)
{
    memset(field, 0, width);
    if (width == 0)
        return;
    // A 24-byte field takes at most 23 bytes of text; the memset above has already put the NUL
    // behind them.
    const size_t n = std::min(static_cast<size_t>(text.size()), width - 1);
    memcpy(field, text.constData(), n);
}

QByteArray fieldText(const char *field, size_t width)
{
    return QByteArray(field, static_cast<int>(strnlen(field, width)));
}

uint32_t setWideName(char16_t (&field)[128], const QString &name)
{
    memset(field, 0, sizeof field);
    // No unit is kept back for a terminator: a 128-unit name fills the field, which is why
    // wideName() also stops at 128.
    const int n = std::min(name.size(), 128);
    memcpy(field, name.utf16(), static_cast<size_t>(n) * 2);
    return static_cast<uint32_t>(n) * 2;
}

QString wideName(const char16_t (&field)[128])
{
    int n = 0;
    while (n < 128 && field[n])
        ++n;
    return QString::fromUtf16(field, n);
}

QString sizeString(long long sectors, unsigned int sectorSize)
{
    const quint64 bytes = static_cast<quint64>(sectorSize) * static_cast<quint64>(sectors);
    double value;
    const char *unit;
    if (bytes >= 1073741824ULL) {
        value = static_cast<double>(bytes) / 1073741824.0;
        unit = " GB";
    } else if (bytes >= 1048576ULL) {
        value = static_cast<double>(bytes) / 1048576.0;
        unit = " MB";
    } else {
        value = static_cast<double>(bytes) / 1024.0;
        unit = " KB";
    }
    // The blank after the number stays only when the cut does not reach it: 465.76123 is cut
    // behind "465.76" and gives "465.76 GB", while 500 has no point and gives "500  GB".
    QString s = QStringLiteral("%1 ").arg(value, 0, 'g', 8);
    const int dot = s.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        s = s.left(dot + 3);
    return s + QCoreApplication::translate("GetDisk", unit);
}

void GetSizeString(long long sectors, unsigned char *text, unsigned int sectorSize)
{
    const QByteArray s = sizeString(sectors, sectorSize).toLatin1();
    setField(reinterpret_cast<char *>(text), 32, s);
}

long long ReadDisk(const unsigned char *devicePath, long long sector, unsigned char *buffer, long long length)
{
    if (!devicePath || !buffer || length < 0 || sector < 0)
        return -1;
    // Sector 10 with a SECTSIZE of 512 is byte offset 5120.
    return vex::readRawDevice(QString::fromUtf8(reinterpret_cast<const char *>(devicePath)),
                              sector * static_cast<long long>(SECTSIZE), buffer, length);
}

int ReadDiskForUnicode(const QString &devicePath, long long sector, unsigned char *buffer, unsigned long length)
{
    const QByteArray path = devicePath.toUtf8();
    return static_cast<int>(ReadDisk(reinterpret_cast<const unsigned char *>(path.constData()), sector, buffer,
                                     static_cast<long long>(length)));
}

bool isBsdName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^disk\\d+(s\\d+)*$"));
    // Fewer than 24 characters, so that a name fits a 24-byte field such as szAPFSPhysicalStore
    // with its NUL.
    return name.size() < 24 && re.match(name).hasMatch();
}

QString wholeDiskName(const QString &identifier)
{
    if (!isBsdName(identifier))
        return QString();
    // The search starts behind "disk", whose own "s" would otherwise be found first.
    const int s = identifier.indexOf(QLatin1Char('s'), 4);
    return s < 0 ? identifier : identifier.left(s);
}

bool isDevicePath(const QString &path)
{
    static const QRegularExpression re(QStringLiteral("^/dev/r?disk\\d+(s\\d+)*$"));
    return re.match(path).hasMatch();
}
