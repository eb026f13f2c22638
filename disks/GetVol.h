#pragma once
// The volume operations of one rebuild: partition maps, identifiers and
// names, boot-disk volumes and APFS volumes.
#include "disks/Drive.h"
#include "disks/DiskToolParsers.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class GetVol : public QObject
{
    Q_OBJECT
public:
    GetVol();

    /// Appends every volume record of the rebuild, in the builders' order.
    void GetLogicalVolumes();
    /// Reads the raw partition map of one whole disk and appends its volumes.
    void SearchVolumeStandard(void *disk);
    /// Identifier, mount state and name of every volume record made so far.
    void GetExactVolumeName();
    /// The volumes of the disk or container that holds "/" (diskutil reports).
    void GetMainDriveVolumes();
    /// One APFS volume record per node of the container list.
    void AddAPFSVolume(void *node);

    QString GetPartitionType(Drive *drive);
    QString GetAPMVolumeIdentifier(long long startSector, const QString &devicePath);
    QString GetGPTIdentifier(long long startSector, const QString &devicePath);
    QString GetMBRVolumeIdentifier(long long startSector, const QString &devicePath);
    /// The free-space rows of a GUID disk ("gpt -r show").
    std::vector<PartitionInfoNode> GetGUIDVolumeList(void *disk);

    QString GetPartitionName(const QString &identifier);
    /// False when the disk tool cannot be asked: a failed probe is no NTFS.
    bool IsWindowFormatedNTFS(const QString &identifier);
    QString UnMountedEncryptedVolumeName(const QString &identifier);
    QString EncryptedVolumeName(const QString &identifier);

    /// A disk without a partition map that carries a file system of its own
    /// gets one volume record covering it.
    void addWholeDiskVolume(Drive *disk, std::vector<Drive> &records);

    /// Protection test of the boot system (csrutil), on the versions that have it.
    static bool versionHasProtectionTest(const QString &productVersion);

private:
    /// "diskutil info <target>", asked once per target while this object
    /// lives (one rebuild): the lookups of one volume all read the same report.
    QStringList info(const QString &target, bool *started = nullptr);
    struct InfoReport { QStringList lines; bool started = false; };
    QHash<QString, InfoReport> m_info;
};
