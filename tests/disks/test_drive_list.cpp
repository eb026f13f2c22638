// The drive list end to end: fake block devices backed by image files, the
// fixture stand-ins (canned macOS output) through the runner, the volume-list
// thread, the rebuild queue and the disk watcher.
#include "disks/DiskLists.h"
#include "disks/DriveInsertEjectInfo.h"
#include "disks/DriveRefreshQueue.h"
#include "disks/Drive.h"
#include "disks/GetVol.h"
#include "disks/QAutoRefreshDriveThread.h"
#include "disks/QGetVolumeThread.h"
#include "platform/DiskEnumeration.h"
#include "platform/DiskEvents.h"
#include "tests/disks/DiskImages.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace diskimg;

namespace {

// The removable, usb, optical and dvd flags keep their defaults, and callers set the ones they
// need afterwards. The node is the path that gets opened, here an image file.
vex::BlockDeviceInfo device(const QString &name, const QString &node, qint64 size, const QString &model)
{
    vex::BlockDeviceInfo d;
    d.sysName = name;
    d.node = node;
    d.sizeBytes = size;
    d.model = model;
    d.logicalBlockSize = 512;
    return d;
}

// Copies the linked list into a vector of pointers. The list still owns the records, so the vector
// is of no use after freeDriveList or a rebuild.
std::vector<Drive *> records()
{
    std::vector<Drive *> all;
    for (Drive *d = pDriveListStart; d; d = d->pNext)
        all.push_back(d);
    return all;
}

// Returns the first record with exactly this identifier, or null. The full comparison keeps
// /dev/disk12s1 apart from /dev/disk12s10.
Drive *byIdentifier(const char *id)
{
    for (Drive *d : records())
        if (QByteArray(d->szDeviceIdentifier) == id)
            return d;
    return nullptr;
}

// A path alone is not unique, since a volume can carry the path of its disk. whole selects the
// record without a parent, and false selects one that has a parent.
Drive *byPath(const char *path, bool whole)
{
    for (Drive *d : records())
        if (QByteArray(d->szDevicePath) == path && (d->dwParentId == 0) == whole)
            return d;
    return nullptr;
}

// Runs one full rebuild of the global list and returns whether it reported completion within two
// minutes.
bool rebuild()
{
    QGetVolumeThread thread;
    // The spy has to exist before the thread starts, or a quick rebuild could report before anyone
    // listens.
    QSignalSpy spy(&thread, &QGetVolumeThread::OnDiskInitialized);
    thread.start(QThread::InheritPriority);
    // The count is looked at first because wait() only notices signals that arrive after it is
    // called. A report already in would otherwise cost the full timeout and count as a failure.
    const bool ok = spy.count() == 1 || spy.wait(120000);
    // The thread has to end before the local object goes, since destroying a running QThread
    // aborts the program.
    thread.wait();
    return ok;
}

} // namespace

// The slots share the global drive list and run in the order declared. wholeDisks builds the list,
// the tests after it read that result, and bootDiskVolumes throws it away. The fake devices from
// initTestCase stay in place until thisMachinesDrives removes them.
class TestDriveList : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Created in initTestCase and held as a member, so it lasts through all the tests.
    std::unique_ptr<vextest::ScopedRoot> m_root;
    // The PATH from before the tests, used to build the changed one and to put the old one back.
    QByteArray m_path;

    void useFixtureTools(const QString &canned)
    {
        const QString tools = vextest::fixturePath(QStringLiteral("disks/tools"));
        qputenv("VEXILON_TOOLS", tools.toUtf8());
        // The fixtures come first, so they are found before real tools of the same name. The value
        // is built from the saved PATH, so repeated calls do not make it longer.
        qputenv("PATH", tools.toUtf8() + ':' + m_path);
        qputenv("VEXILON_CANNED", vextest::fixturePath(QStringLiteral("disks/") + canned).toUtf8());
    }

private slots:
    void initTestCase()
    {
        // This has to come before useFixtureTools, which appends m_path to the new PATH.
        m_path = qgetenv("PATH");
        m_root = std::make_unique<vextest::ScopedRoot>();

        // disk0: GUID disk laid out EFI, HFS+, CoreStorage, APFS, CoreStorage, gap.
        QByteArray gpt;
        gptHeader(gpt);
        // The last sector is inclusive: 40 to 409639 makes 409600 sectors, and the next entry
        // starts at 409640.
        gptEntry(gpt, 0, kEfi, 40, 409639, "EFI System Partition");
        gptEntry(gpt, 1, kHfsPlus, 409640, 609639, "Macintosh HD");
        gptEntry(gpt, 2, kCoreStorage, 609640, 709639, "Secret");
        gptEntry(gpt, 3, kApfs, 709640, 909639, "Container");
        gptEntry(gpt, 4, kCoreStorage, 909640, 959639, "Vault");
        const QString img0 = m_dir.filePath("disk0.img");
        // Only the tables are written. The file is then stretched to 512000000 bytes, or 1000000
        // sectors, without the image ever being held in memory at that size.
        QVERIFY(writeFile(img0, gpt, 512000000));
        QFile f(img0);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The HFS+ partition starts at 409640, and its volume header lies 1024 bytes in, two
        // sectors later.
        f.seek(409642LL * 512);
        f.write("H+");
        f.close();

        // disk1: USB stick with an MBR: FAT32, then an extended partition
        // holding FAT16 and NTFS.
        QByteArray mbr;
        mbrEntry(mbr, 0, 0, 0x0B, 63, 1000);
        mbrEntry(mbr, 0, 1, 0x0F, 2048, 4096);
        // Inside the extended partition a data entry counts from its own table sector: 2048 + 63
        // puts the FAT16 partition at 2111.
        mbrEntry(mbr, 2048 * 512, 0, 0x04, 63, 500);
        // The link to the next table counts from the start of the extended partition: 2048 + 1024
        // is 3072, where the table with the NTFS entry is written.
        mbrEntry(mbr, 2048 * 512, 1, 0x05, 1024, 600);
        // 3072 + 63 puts the NTFS partition at sector 3135, the sector that the stored fdisk
        // report lists as disk1s3.
        mbrEntry(mbr, 3072 * 512, 0, 0x07, 63, 500);
        const QString img1 = m_dir.filePath("disk1.img");
        QVERIFY(writeFile(img1, mbr, 8 << 20));

        QList<vex::BlockDeviceInfo> devices;
        devices << device("fake0", img0, 512000000, "APPLE SSD SM0512F");
        auto stick = device("fake1", img1, 8 << 20, "Ultra USB 3.0");
        stick.removable = true;
        stick.usb = true;
        devices << stick;
        // The disk number follows the position in this list. Eight blank disks fill 2 to 9, so the
        // CoreStorage disks become disk10 and disk11 and the CD disk12. Their image files do not
        // exist and cannot be opened.
        for (int i = 2; i <= 9; ++i)
            devices << device(QStringLiteral("blank%1").arg(i), m_dir.filePath(QStringLiteral("missing%1").arg(i)),
                              1 << 30, QStringLiteral("Blank %1").arg(i));
        devices << device("cs10", m_dir.filePath("missing10"), 51200000, "Secret");   // CoreStorage logical disks
        devices << device("cs11", m_dir.filePath("missing11"), 25600000, "Vault");
        auto cd = device("sr0", m_dir.filePath("missing12"), 700LL << 20, "CD");
        cd.optical = true;
        devices << cd;
        auto dvd = device("sr1", m_dir.filePath("missing13"), 4LL << 30, "DVD");
        // Both flags are set. optical alone describes the CD, which gets a record, while the DVD
        // gets none.
        dvd.optical = dvd.dvd = true;
        devices << dvd;
        vex::setFakeBlockDevices(devices);
        useFixtureTools(QStringLiteral("canned"));
    }

    // Takes the fake devices away, empties the global list and restores the PATH saved at the
    // start.
    void cleanupTestCase()
    {
        vex::setFakeBlockDevices({}, false);
        freeDriveList();
        qputenv("PATH", m_path);
    }

    // Sizes are counted in powers of 1024 although the units read KB, MB and GB.
    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("sectors");
        QTest::addColumn<int>("sectorSize");
        QTest::addColumn<QString>("text");
        QTest::newRow("465.76 GiB") << qint64(976773168) << 512 << "465.76 GB";
        // With fewer than two decimals there are two blanks before the unit, and the text is
        // compared exactly.
        QTest::newRow("2 GiB") << qint64(4194304) << 512 << "2  GB";
        QTest::newRow("1.5 GiB") << qint64(3145728) << 512 << "1.5  GB";
        // 1048575 / 1024 is 1023.999. The decimals are cut, not rounded, so the text does not
        // reach 1024.
        QTest::newRow("1 MiB less one byte") << qint64(1048575) << 1 << "1023.99 KB";
        QTest::newRow("4K sectors") << qint64(256) << 4096 << "1  MB";
    }
    void sizeTexts()
    {
        QFETCH(qint64, sectors);
        QFETCH(int, sectorSize);
        QFETCH(QString, text);
        unsigned char out[32];
        // The buffer is filled with a letter, so a missing terminator would show up as extra x
        // characters in the comparison.
        memset(out, 'x', sizeof out);
        GetSizeString(sectors, out, uint32_t(sectorSize));
        QCOMPARE(QString::fromLatin1(reinterpret_cast<char *>(out)), text);
    }

    // Builds the list that the tests up to secondRebuildTakesNewIds look at, and checks the
    // records of the disks themselves.
    void wholeDisks()
    {
        QVERIFY(rebuild());
        QStringList paths;
        for (Drive *d : records())
            if (d->dwParentId == 0 && d->nFileSystem != 7)   // an APFS volume without its store has parent 0 too
                paths << QString::fromLatin1(d->szDevicePath);
        // The CoreStorage logical disks (disk10, disk11) and the DVD get no
        // record; disk1 is kept although "disk10" begins with its name.
        QCOMPARE(paths, (QStringList{"/dev/rdisk0", "/dev/rdisk1", "/dev/rdisk2", "/dev/rdisk3", "/dev/rdisk4",
                                     "/dev/rdisk5", "/dev/rdisk6", "/dev/rdisk7", "/dev/rdisk8", "/dev/rdisk9",
                                     "/dev/rdisk12"}));
        Drive *disk0 = byPath("/dev/rdisk0", true);
        QCOMPARE(QByteArray(disk0->szMediaName), QByteArray("APPLE SSD SM0512F Media"));
        QCOMPARE(QByteArray(disk0->szSerialNumber), QByteArray("S1K4NYAF123456"));
        QCOMPARE(disk0->dwSectorSize, 512u);
        QCOMPARE(disk0->bCoreStorage, uint8_t(1));
        QCOMPARE(disk0->bRemovable, uint8_t(0));
        // 512000000 / 1048576 is 488.281, cut to two decimals.
        QCOMPARE(QByteArray(disk0->szSizeText), QByteArray("488.28 MB"));
        QCOMPARE(wideName(disk0->wszVolumeName), QStringLiteral("APPLE SSD SM0512F Media"));
        Drive *disk1 = byPath("/dev/rdisk1", true);
        QCOMPARE(QByteArray(disk1->szSerialNumber), QByteArray("4C530001230725110492"));
        QCOMPARE(disk1->bRemovable, uint8_t(1));
        Drive *cd = byPath("/dev/rdisk12", true);
        QCOMPARE(cd->dwMediaType, 2u);
        // The fake device states blocks of 512 bytes, yet a CD record has to use 2048.
        QCOMPARE(cd->dwSectorSize, 2048u);
        QCOMPARE(pDriveListEnd, cd);
        // This is the size given to cs10, 51200000 bytes, found here although the disk has no
        // record of its own among the whole disks.
        QCOMPARE(EFSDriveList[1].TotalSize, 51200000LL);
        QCOMPARE(pVolumeNaleList, (QStringList{"Macintosh HD", "STICK", "My Secret"}));
    }

    // Volumes of the GUID disk. The CoreStorage ones are shown through their logical disks, while
    // plain partitions keep their place on disk0.
    void guidVolumes()
    {
        const uint32_t disk0 = byPath("/dev/rdisk0", true)->dwId;
        Drive *hfs = byIdentifier("/dev/disk0s2");
        QVERIFY(hfs);
        QCOMPARE(hfs->dwParentId, disk0);
        QCOMPARE(hfs->bBootVolume, uint8_t(1));
        QCOMPARE(wideName(hfs->wszVolumeName), QStringLiteral("Macintosh HD"));
        // A group whose physical disk is disk0s20 is not disk0s2's.
        QCOMPARE(hfs->bCoreStorageVolume, uint8_t(0));
        QCOMPARE(hfs->nPartitionType, uint8_t(0));

        Drive *secret = byIdentifier("/dev/disk10");
        QVERIFY(secret);
        QCOMPARE(secret->bCoreStorageVolume, uint8_t(1));
        QCOMPARE(secret->bUnlocked, uint8_t(1));
        QCOMPARE(secret->bCoreStorage, uint8_t(1));
        QCOMPARE(QByteArray(secret->szDevicePath), QByteArray("/dev/rdisk10"));
        QCOMPARE(QByteArray(secret->szPhysicalDevicePath), QByteArray("/dev/rdisk0"));
        // The partition itself starts at 609640, but the record stands for the logical disk
        // /dev/rdisk10 and therefore starts at 0. Its 100000 sectors are that disk's 51200000
        // bytes divided by 512.
        QCOMPARE(secret->llStartSector, 0LL);
        QCOMPARE(secret->llSectorCount, 100000LL);
        QCOMPARE(QByteArray(secret->szLogicalVolumeGroupUUID), QByteArray("11111111-AAAA-BBBB-CCCC-000000000002"));
        QCOMPARE(wideName(secret->wszVolumeName), QStringLiteral("Secret"));

        Drive *vault = byIdentifier("/dev/disk11");
        QVERIFY(vault);
        QCOMPARE(vault->bUnlocked, uint8_t(0));
        // The name comes from the device's media name, not from the "Vault" in the partition
        // table.
        QCOMPARE(wideName(vault->wszVolumeName), QStringLiteral("Vault Media"));

        Drive *gap = nullptr;
        for (Drive *d : records())
            if (d->bFreeSpace)
                gap = d;
        QVERIFY(gap);
        // One past 959639, the last sector of the fifth partition.
        QCOMPARE(gap->llStartSector, 959640LL);
        // The gap ends before sector 999967. The remaining 33 sectors of the disk are where a GUID
        // disk keeps its backup table.
        QCOMPARE(gap->llSectorCount, 40327LL);
        QCOMPARE(wideName(gap->wszVolumeName), QStringLiteral("FreeSpace0"));
    }

    // Volumes of the stick, with one primary partition and two reached through the extended chain.
    void mbrVolumes()
    {
        const uint32_t disk1 = byPath("/dev/rdisk1", true)->dwId;
        Drive *fat = byIdentifier("/dev/disk1s1");   // fdisk's star removed
        QVERIFY(fat);
        QCOMPARE(wideName(fat->wszVolumeName), QStringLiteral("STICK"));
        QCOMPARE(fat->nPartitionType, uint8_t(0x0B));
        Drive *ntfs = byIdentifier("/dev/disk1s3");
        QVERIFY(ntfs);
        QCOMPARE(ntfs->nFileSystem, uint8_t(3));
        // nPartitionType is not always the byte from the table: the entry for this partition was
        // written as 0x07, while FAT32 above keeps its 0x0B.
        QCOMPARE(ntfs->nPartitionType, uint8_t(10));
        int onDisk1 = 0;
        for (Drive *d : records()) {
            if (d->dwParentId != disk1)
                continue;
            ++onDisk1;
            QCOMPARE(d->bRemovable, uint8_t(1));
            // The FAT16 partition at 2111, for which mbrIdentifier finds nothing in the fdisk
            // report. The record is still made, so an empty identifier has to be expected.
            if (d->llStartSector == 2048 + 63) {
                // No identifier for it: it keeps the name of the chain.
                QCOMPARE(wideName(d->wszPartitionName), QStringLiteral("Drive 1"));
                QCOMPARE(d->szDeviceIdentifier[0], '\0');
            }
        }
        // FAT32, FAT16 and NTFS. The extended partition is only a container and gets no record.
        QCOMPARE(onDisk1, 3);
    }

    void wholeDiskVolume()
    {
        // disk2 has no map but a file system of its own; disk3 has neither.
        Drive *scratch = byIdentifier("/dev/disk2");
        QVERIFY(scratch);
        QCOMPARE(scratch->dwParentId, byPath("/dev/rdisk2", true)->dwId);
        QCOMPARE(scratch->llStartSector, 0LL);
        // The volume covers the disk from end to end: 1 GiB is 2097152 sectors.
        QCOMPARE(scratch->llSectorCount, (1LL << 30) / 512);
        QCOMPARE(wideName(scratch->wszVolumeName), QStringLiteral("Scratch"));
        QCOMPARE(scratch->bBootVolume, uint8_t(0));
        const uint32_t disk3 = byPath("/dev/rdisk3", true)->dwId;
        for (Drive *d : records())
            QVERIFY(d->dwParentId != disk3);
    }

    void apfsVolumes()
    {
        const std::vector<Drive *> all = records();
        std::vector<Drive *> apfs;
        // Both conditions are needed, because the CD record has media type 2 as well.
        for (Drive *d : all)
            if (d->nFileSystem == 7 && d->dwMediaType == 2)
                apfs.push_back(d);
        QCOMPARE(int(apfs.size()), 12);
        QCOMPARE(all.back(), apfs.back());   // they come last, in report order
        Drive *store = byIdentifier("/dev/disk0s4");
        QVERIFY(store);
        // Each volume's number follows the one before it without a gap, so no other record is
        // numbered in between.
        for (size_t i = 1; i < apfs.size(); ++i)
            QCOMPARE(apfs[i]->dwId, apfs[i - 1]->dwId + 1);
        // The first eleven belong to container disk12, whose store is the partition disk0s4. Each
        // takes the store as parent and repeats its path and its 200000 sectors, as the volumes
        // share the container's space.
        for (size_t i = 0; i < 11; ++i) {
            QCOMPARE(apfs[i]->dwParentId, store->dwId);
            QCOMPARE(QByteArray(apfs[i]->szDevicePath), QByteArray("/dev/rdisk0s4"));
            QCOMPARE(apfs[i]->llSectorCount, 200000LL);
            // The size is given in whole GB, and 102400000 bytes do not fill one.
            QCOMPARE(QByteArray(apfs[i]->szSizeText), QByteArray("0 GB"));
        }
        QCOMPARE(apfs[0]->bBootVolume, uint8_t(1));
        QCOMPARE(apfs[1]->bBootVolume, uint8_t(0));
        QCOMPARE(wideName(apfs[0]->wszVolumeName), QStringLiteral("Macintosh HD"));
        QCOMPARE(wideName(apfs[7]->wszVolumeName), QStringLiteral("/dev/disk12s8"));   // "Not applicable"
        QCOMPARE(QByteArray(apfs[9]->szDeviceIdentifier), QByteArray("/dev/disk12s10"));
        QCOMPARE(apfs[5]->bAPFSLocked, uint8_t(1));
        QCOMPARE(store->bAPFSEncrypted, uint8_t(0));   // the container's last volume
        // A volume whose store is not in the list ends up with parent 0. That is why wholeDisks
        // leaves out file system 7 when it looks for disks.
        QCOMPARE(apfs[11]->dwParentId, 0u);            // disk1s4 has no record
    }

    // Identifiers are not used again after a rebuild, so one kept from the old list cannot point
    // to a different drive in the new one.
    void secondRebuildTakesNewIds()
    {
        uint32_t maxFirst = 0;
        for (Drive *d : records())
            maxFirst = std::max(maxFirst, d->dwId);
        const int count = int(records().size());
        QVERIFY(rebuild());
        QCOMPARE(int(records().size()), count);
        for (Drive *d : records())
            QVERIFY2(d->dwId > maxFirst, qPrintable(QStringLiteral("%1 %2 %3").arg(d->dwId).arg(maxFirst).arg(d->szDevicePath)));
    }

    void bootDiskVolumes()
    {
        useFixtureTools(QStringLiteral("boot"));
        // The records below are made by hand, so the outcome depends only on them and on the
        // "boot" reports.
        freeDriveList();
        // A disk named after the faulty cut of "disk10s2" comes first.
        Drive *decoy = newDrive();
        setField(decoy->szDevicePath, "/dev/rdisk12");
        decoy->dwId = 9;
        appendAtTail(decoy);
        Drive *disk = newDrive();
        setField(disk->szDevicePath, "/dev/rdisk10");
        disk->dwId = 5;
        // Set on the disk alone, so that the volumes can be seen to take it over from their
        // parent.
        disk->bRemovable = 1;
        appendAtTail(disk);
        Drive *store = newDrive();
        // The store has the same path as its disk and differs by its identifier and parent. The
        // search has to settle on the disk, which comes first.
        setField(store->szDevicePath, "/dev/rdisk10");
        setField(store->szDeviceIdentifier, "/dev/disk10s2");
        store->dwId = 6;
        store->dwParentId = 5;
        appendAtTail(store);
        // No scan runs in this test, so the global sector size is set by hand before the volumes
        // are added.
        SECTSIZE = 512;
        GetVol().GetMainDriveVolumes();
        const std::vector<Drive *> all = records();
        QCOMPARE(int(all.size()), 3 + 12);
        QCOMPARE(store->bBootVolume, uint8_t(0));   // after the parent: not looked at
        Drive *system = byIdentifier("/dev/disk12s1");
        QVERIFY(system);
        // The parent is the whole disk with id 5, neither the store with id 6 nor the decoy with
        // id 9.
        QCOMPARE(system->dwParentId, 5u);
        QCOMPARE(system->bRemovable, uint8_t(1));
        QCOMPARE(QByteArray(system->szDevicePath), QByteArray("/dev/rdisk10"));
        QCOMPARE(system->bBootVolume, uint8_t(1));
        QCOMPARE(system->nFileSystem, uint8_t(7));
        // 500107862016 bytes are 465.76 GB, given here in whole GB.
        QCOMPARE(QByteArray(system->szSizeText), QByteArray("465 GB"));
        QCOMPARE(system->llSectorCount, 500107862016LL / 512);
        QCOMPARE(wideName(system->wszVolumeName), QStringLiteral("Macintosh HD"));
        Drive *ten = byIdentifier("/dev/disk12s10");
        QVERIFY(ten);
        QCOMPARE(ten->bBootVolume, uint8_t(0));   // disk12s1's lines are not its own
        QCOMPARE(ten->nFileSystem, uint8_t(2));

        // With an empty list the records start it.
        freeDriveList();
        GetVol().GetMainDriveVolumes();
        QCOMPARE(int(records().size()), 12);
        // With no disk to attach to, the volumes still get parent 1, although no record has to
        // carry that id.
        QCOMPARE(records().front()->dwParentId, 1u);
        freeDriveList();
        // The tests after this one rely on the "canned" reports again.
        useFixtureTools(QStringLiteral("canned"));
    }

    void protectionVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("tested");
        QTest::newRow("10.15.7") << "10.15.7" << true;
        // macOS 11 gives its version as 10.16 to some older programs, so this form has to count as
        // well as 11.2.
        QTest::newRow("10.16") << "10.16" << true;
        QTest::newRow("11.2") << "11.2" << true;
        QTest::newRow("10.12.6") << "10.12.6" << false;
        // Later is not enough: 12.6 is turned down just as 10.12.6 is.
        QTest::newRow("12.6") << "12.6" << false;
        QTest::newRow("missing") << "" << false;
    }
    void protectionVersions()
    {
        QFETCH(QString, version);
        QFETCH(bool, tested);
        QCOMPARE(GetVol::versionHasProtectionTest(version), tested);
    }

    void failedProbesAnswerNo()
    {
        // No disk tool at all: no NTFS, no name, no scheme.
        const QByteArray tools = qgetenv("VEXILON_TOOLS");
        // The temporary directory holds images and no tools. Both variables have to change, or a
        // tool could still be found through the other one.
        qputenv("VEXILON_TOOLS", m_dir.path().toUtf8());
        qputenv("PATH", m_dir.path().toUtf8());
        GetVol vol;
        QVERIFY(!vol.IsWindowFormatedNTFS(QStringLiteral("disk1s3")));
        QCOMPARE(vol.GetPartitionName(QStringLiteral("disk1s3")), QString());
        qputenv("VEXILON_TOOLS", tools);
        useFixtureTools(QStringLiteral("canned"));
    }

    // A request during a rebuild is remembered, not run beside it. Any number of waiting requests
    // is served by a single further rebuild.
    void rebuildsRunOneAtATime()
    {
        DriveRefreshQueue queue;
        QSignalSpy ready(&queue, &DriveRefreshQueue::volumesReady);
        int seen = 0, whole = 0;
        connect(&queue, &DriveRefreshQueue::volumesReady, this, [&] {
            // The list is whole while the receivers read it.
            ++seen;
            // The lock can be taken only when no rebuild holds it, so success shows that the list
            // is not being changed while the receiver reads it. It is released at once because the
            // next rebuild needs it.
            if (pDriveListStart && QGetVolumeThread::rebuildMutex().tryLock()) {
                ++whole;
                QGetVolumeThread::rebuildMutex().unlock();
            }
        });
        queue.request();
        queue.request();
        queue.request();   // a third request while one waits adds nothing
        QVERIFY(queue.isRunning());
        QVERIFY(queue.hasPending());
        // Three requests give two reports: one for the rebuild started at once and one for the two
        // that waited.
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 120000);
        // The report comes while the queue may still be finishing, so its end is waited for
        // separately.
        QTRY_VERIFY_WITH_TIMEOUT(!queue.isRunning(), 10000);
        QVERIFY(!queue.hasPending());
        QCoreApplication::processEvents();   // any queued report would arrive now
        QCOMPARE(ready.count(), 2);
        QCOMPARE(seen, 2);
        QCOMPARE(whole, 2);
    }

    // A disk that appears asks for a refresh only. One that disappears also asks for its open tab
    // to be closed.
    void watcherReportsDisks()
    {
        QSignalSpy refresh(&m_driveInsertEjectInfo, &DriveInsertEjectInfo::OnDriveRefresh);
        QSignalSpy closeTab(&m_driveInsertEjectInfo, &DriveInsertEjectInfo::closeOpenedTab);
        {
            QAutoRefreshDriveThread watcher;
            watcher.start(QThread::InheritPriority);
            // Events are sent only once the watcher listens, since an earlier one might reach
            // nobody.
            QTRY_VERIFY_WITH_TIMEOUT(watcher.isListening(), 10000);
            vex::DiskEvent in;
            in.kind = vex::DiskEvent::Appeared;
            // The node is the image file registered for the stick. The watcher has to trace it
            // back to the name disk1 that the last check expects.
            in.node = m_dir.filePath("disk1.img");
            vex::DiskEventMonitor::injectForTest(in);
            QTRY_COMPARE_WITH_TIMEOUT(refresh.count(), 1, 10000);
            QCOMPARE(closeTab.count(), 0);
            vex::DiskEvent out = in;
            out.kind = vex::DiskEvent::Disappeared;
            vex::DiskEventMonitor::injectForTest(out);
            QTRY_COMPARE_WITH_TIMEOUT(refresh.count(), 2, 10000);
            QCOMPARE(closeTab.count(), 1);
            QCOMPARE(closeTab.at(0).at(0).toString(), QStringLiteral("disk1"));
        }   // the destructor stops and joins the watcher
    }

    // Runs against the drives of the machine at hand, so it checks only what holds anywhere: ids
    // are unique and records without a parent have a valid device path. The printed lines are for
    // reading in the log.
    void thisMachinesDrives()
    {
        // The real disks through the staged stand-ins; none need exist.
        vex::setFakeBlockDevices({}, false);
        qunsetenv("VEXILON_TOOLS");
        qputenv("PATH", QByteArray(VEX_TOOLS_DIR) + ':' + m_path);
        QVERIFY(rebuild());
        QSet<uint32_t> ids;
        for (Drive *d : records()) {
            QVERIFY(!ids.contains(d->dwId));
            ids.insert(d->dwId);
            if (d->dwParentId == 0)
                QVERIFY(isDevicePath(QString::fromLatin1(d->szDevicePath)));
            qInfo().noquote() << "Drive" << d->dwId << d->dwParentId << d->szDevicePath << d->szDeviceIdentifier
                              << wideName(d->wszVolumeName) << d->szSizeText << "removable" << d->bRemovable
                              << "boot" << d->bBootVolume;
        }
    }
};

// Runs without a window system, but with the event loop that the spies and queued signals above
// depend on.
QTEST_GUILESS_MAIN(TestDriveList)
#include "test_drive_list.moc"
