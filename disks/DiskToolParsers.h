#pragma once
// Parsers of the disk tools' reports (diskutil, gpt, pdisk, fdisk, ioreg,
// system_profiler, csrutil, mount): pure functions from output lines to
// values and records, with no I/O of their own.
#include "disks/PartitionMap.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace disktools {

/// The pieces of a line split at single blanks, empty pieces dropped.
QStringList words(const QString &line);
/// Output bytes as lines (line ends removed; a last empty piece dropped).
QStringList splitLines(const QByteArray &output);
/// Latin-1 bytes of a value, cut to width-1 so it fits a fixed field with its NUL.
QByteArray fieldValue(const QString &value, int width);
/// The value when it is a BSD name (disk<N>[s<M>...]), else empty.
QString checkedBsdName(const QString &value);

// --- APFS container list -------------------------------------------------
struct ApfsNode
{
    QByteArray Container, ContainerUDID, PhysicalDisk, VolumeDevice, LogicalVolumeUDID, VolumeName,
        VolumeMountPoint;
    qint64 AvailableSpace = 0;
    qint64 TotalSize = 0;
    bool Encrypted = false;
    bool Locked = false;
};
std::vector<ApfsNode> parseApfsList(const QStringList &lines);

// --- CoreStorage ---------------------------------------------------------
struct EfsNode
{
    QByteArray LogicalVolumeUDID, LogicalVolumeGroupUDID, PhysicalDisk, LogicalDisk;
    qint64 TotalSize = 0;
    QString LogicalVolumeName;   ///< at most 128 UTF-16 units
    bool Locked = false;
};
std::vector<EfsNode> parseCsList(const QStringList &lines);
/// A partition of type Apple_CoreStorage in a "diskutil list" report.
bool listsCoreStorage(const QStringList &lines);

// --- Model, serial and USB lists ------------------------------------------
/// Registry values after a label such as "\"Model\" =" (grep of ioreg -l).
QStringList registryValues(const QStringList &lines, const QString &label);
struct ModelSerial { QByteArray SerialNumber, Model; bool Used = false; };
/// Pairs by order; empty when the counts differ.
std::vector<ModelSerial> pairModelSerial(const QStringList &models, const QStringList &serials);
/// What the two profiler awk programs print, computed by their rules.
QStringList awkBsdNames(const QStringList &profilerLines);
QStringList awkDeviceLines(const QStringList &profilerLines);
/// Whole-disk names among the first program's lines (one "s", 5+ characters).
QStringList usbWholeDiskNames(const QStringList &awkLines);
/// The device lines that survive the maker filters and both duplicate passes.
QStringList usbDeviceLines(const QStringList &awkLines);
struct UsbSerial { QByteArray SerialNumber, Manufacturer, BSDName; };
/// Pairs names and device lines by order; empty when the counts differ.
std::vector<UsbSerial> pairUsb(const QStringList &names, const QStringList &deviceLines);

// --- Partition listings ----------------------------------------------------
/// Rows of "gpt -r show" from the first "GPT part" row to "Sec GPT table".
std::vector<PartitionInfoNode> parseGptShow(const QStringList &lines);
/// The scheme from "diskutil info" ("GUID_partition_scheme", ...).
QString parsePartitionType(const QStringList &lines);

// --- Volume identifiers ------------------------------------------------------
QString apmIdentifier(const QStringList &pdiskLines, long long startSector, const QString &disk);
/// Ordinal of the partition that starts at startSector among the "GPT part"
/// rows; 0 when none does.
int gptOrdinal(const QStringList &gptLines, long long startSector);
QString gptIdentifierAt(const QStringList &diskutilListLines, int ordinal);
QString mbrIdentifier(const QStringList &fdiskLines, long long startSector, const QString &disk);
/// The first "Mount Point" line's value.
QString mountPoint(const QStringList &infoLines);

// --- Names from the disk tool -------------------------------------------------
/// grep 'Volume Name': the last matching line, label removed (any case), trimmed.
QString partitionName(const QStringList &infoLines);
/// grep 'File System' | any line with "NTFS".
bool isNtfs(const QStringList &infoLines);
/// The value of the last line with the label (case-sensitive), trimmed.
QString labelValue(const QStringList &infoLines, const QString &label);

// --- Volume-list thread ---------------------------------------------------------
/// csrutil status: protection on when the status and the filesystem
/// protections are both enabled.
bool systemProtectionOn(const QStringList &lines);
/// "Ejectable:" value is exactly "Yes".
bool isEjectable(const QStringList &infoLines);
/// Names of mounted volumes from the macOS mount table; bootName is asked for
/// the volume mounted at "/".
QStringList mountedVolumeNames(const QStringList &mountLines, const std::function<QString()> &bootName);

// --- Boot-disk volumes ----------------------------------------------------------
QString bootContainer(const QStringList &infoLines);
QString physicalStore(const QStringList &lines);
QStringList bootIdentifiers(const QStringList &listLines);
/// The lines of a container listing that belong to identifier: its own line
/// and its snapshots' (last word identifier or identifier + "s<N>"). The
/// snapshot rule keeps disk1s1 from also taking disk1s10.
QStringList linesForIdentifier(const QStringList &listLines, const QString &identifier);
/// The volume name of a listing's lines.
QString nameFromListing(const QStringList &lines);
/// Applies the label rules of one volume's "diskutil info" report; the name
/// listing is asked for at the "Volume Name:" line.
struct BootVolumeReport
{
    QString deviceIdentifier;
    bool sawVolumeName = false;
    QString name;
    bool boot = false;
    int fileSystem = -1;  ///< -1: unchanged
    qint64 diskBytes = -1;
};
BootVolumeReport parseBootVolumeReport(const QStringList &infoLines,
                                       const std::function<QStringList(const QString &identifier)> &nameListing);

} // namespace disktools
