// Raw readers of partition maps and HFS headers, on images built here.
#include "disks/Drive.h"
#include "disks/PartitionMap.h"
#include "platform/DeviceMap.h"
#include "tests/disks/DiskImages.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace diskimg;

namespace {

/// Counts the reads, so a walk that reads without end shows.
class CountingReader : public MemorySectorReader
{
public:
    // The reader is handed a raw pointer into b's bytes, so b must outlive it and must not be
    // resized meanwhile. A limitBytes of zero or more replaces the reported device size, and a
    // negative one leaves the base class's answer.
    CountingReader(const QByteArray &b, uint32_t ss, long long limitBytes = -1)
        : MemorySectorReader(reinterpret_cast<const unsigned char *>(b.constData()), size_t(b.size()), ss),
          m_limit(limitBytes) {}
    // Mutable because readBytes, which raises it, is const.
    mutable int reads = 0;
    // Only the reported size changes, since readBytes still goes to the same image. A test can
    // thus claim a huge device on a few kilobytes of data.
    long long deviceBytes() const override { return m_limit >= 0 ? m_limit : MemorySectorReader::deviceBytes(); }
protected:
    long long readBytes(long long off, unsigned char *buf, long long len) const override
    {
        // Counts calls, not bytes, and counts before forwarding, so a read that fails is included.
        ++reads;
        return MemorySectorReader::readBytes(off, buf, len);
    }
private:
    long long m_limit;
};

// Runs the whole reader with a fixed context, whose path, parent id and removable flag
// appleMapOneSectorEntries then looks for in the records. The listing reaches the reader through a
// callback and is empty unless a test passes one.
std::vector<Drive> read(const QByteArray &img, uint32_t ss = 512, std::vector<PartitionInfoNode> listing = {})
{
    CountingReader r(img, ss);
    DiskContext ctx;
    ctx.devicePath = "/dev/rdisk5";
    ctx.parentId = 42;
    ctx.removable = 1;
    return readPartitionMap(r, ctx, [listing] { return listing; });
}

QString volName(const Drive &d) { return wideName(d.wszVolumeName); }
QString partName(const Drive &d) { return wideName(d.wszPartitionName); }

} // namespace

class TestPartitionMaps : public QObject
{
    Q_OBJECT
private slots:
    void appleMapOneSectorEntries()
    {
        QByteArray b;
        apmEntry(b, 512 * 1, 4, 1, 63, "Apple", "Apple_partition_map");
        apmEntry(b, 512 * 2, 4, 64, 56, "Macintosh", "Apple_Driver43");
        apmEntry(b, 512 * 3, 4, 200, 1000, "Mac HD", "Apple_HFS");
        apmEntry(b, 512 * 4, 4, 1200, 300, "", "Apple_Free");
        // This header describes 100 blocks of 4096 bytes, which is 800 sectors. The record must
        // still show the 1000 of the map entry.
        hfsPlusHeader(b, 200 * 512, "H+", 4096, 100);
        const auto recs = read(b);
        // Four map entries give two records: the entry for the map itself and the driver entry are
        // left out, while the free area is kept.
        QCOMPARE(int(recs.size()), 2);
        QCOMPARE(recs[0].llStartSector, 200);
        QCOMPARE(recs[0].llSectorCount, 1000);
        QCOMPARE(recs[0].nFileSystem, uint8_t(0));
        QCOMPARE(partName(recs[0]), QStringLiteral("Mac HD"));
        QCOMPARE(volName(recs[0]), QStringLiteral("Mac HD"));
        QCOMPARE(recs[0].dwParentId, 42u);
        QCOMPARE(recs[0].bRemovable, uint8_t(1));
        QCOMPARE(QByteArray(recs[0].szDevicePath), QByteArray("/dev/rdisk5"));
        QCOMPARE(recs[1].bFreeSpace, uint8_t(1));
        // The Apple_Free entry has an empty name, so this one is made up by the reader.
        QCOMPARE(volName(recs[1]), QStringLiteral("FreeSpace0"));
    }

    void appleMapTwoSectorEntriesAndTypes()
    {
        // 1024-byte map blocks on 512-byte sectors: the entries sit in the
        // second half, every second sector; starts and counts double.
        QByteArray b;
        apmEntry(b, 1024, 3, 1, 63, "Apple", "Apple_partition_map");
        // The type has more text after Apple_HFS and must still give a record. Start 100 and count
        // 50 become sectors 200 and 100.
        apmEntry(b, 2048, 3, 100, 50, "Vol", "Apple_HFSPlusExtra");
        apmEntry(b, 3072, 3, 200, 10, "Fat", "DOS_FAT_32");
        const auto recs = read(b);
        QCOMPARE(int(recs.size()), 2);
        QCOMPARE(recs[0].llStartSector, 200);
        QCOMPARE(recs[0].llSectorCount, 100);
        QCOMPARE(partName(recs[0]), QStringLiteral("Vol"));
        QCOMPARE(recs[1].nFileSystem, uint8_t(2));
        QCOMPARE(recs[1].nPartitionType, uint8_t(0x0B));
        // The map's name "Fat" does not become the volume name here, unlike on the HFS entries,
        // where it does.
        QCOMPARE(volName(recs[1]), QString());
    }

    void appleMapCorruptCountIsBounded()
    {
        // A count of 4 billion must not make billions of reads.
        QByteArray b;
        apmEntry(b, 512, 0xFFFFFFFFu, 1, 0xFFFFFFFFu, "Apple", "Apple_partition_map");
        apmEntry(b, 1024, 0xFFFFFFFFu, 100, 50, "Vol", "Apple_HFS");
        // The device claims 2^40 bytes, so its size does not stop the walk in practice and the cap
        // on entries has to.
        CountingReader r(b, 512, 1LL << 40);
        DiskContext ctx;
        const auto recs = readPartitionMap(r, ctx, {});
        QCOMPARE(int(recs.size()), 1);
        // Allows two reads for each entry up to the cap, and 16 for everything else.
        QVERIFY2(r.reads <= int(kMaxApmEntries) * 2 + 16, qPrintable(QString::number(r.reads)));
        // Bounded by the device as well: a tiny device reads only its sectors.
        CountingReader small(b, 512, 8 * 512);
        // With eight sectors reported, the size ends the walk early. The records are dropped
        // because only the number of reads matters.
        readPartitionMap(small, ctx, {});
        QVERIFY(small.reads < 40);
    }

    // Each row gives an image and the one record expected from it. In these rows file system 1 is
    // plain HFS, and 0 covers HFS Plus, HFSX and an HFS wrapper around an embedded volume.
    void hfsHeaders_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("fs");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("volume");
        QByteArray plain;
        apmEntry(plain, 512, 2, 1, 63, "Apple", "Apple_partition_map");
        apmEntry(plain, 1024, 2, 100, 500, "Old Disk", "Apple_HFS");
        // No embedded volume is given, so both the name and the count of 500 must come from the
        // map entry, not from this block.
        hfsMdb(plain, 100 * 512, "Ignored", 512, 6);
        QTest::newRow("plain HFS") << plain << 1 << qint64(500) << "Old Disk";

        QByteArray wrap;
        apmEntry(wrap, 512, 2, 1, 63, "Apple", "Apple_partition_map");
        apmEntry(wrap, 1024, 2, 1000, 9000, "Map Name", "Apple_HFS");
        hfsMdb(wrap, 1000 * 512, "Wrapped", 4096, 6, 2);
        // embedded start 1000 + 6 + 2*4096/512 = 1022; header at sector 1024
        ensure(wrap, 1024 * 512 + 512);
        // Block size and block count of the embedded volume: 1000 * 4096 / 512 = 8000 sectors,
        // which replaces the 9000 of the map entry. The volume name comes from the wrapper too,
        // not from the map.
        be32(wrap, 1024 * 512 + 0x28, 4096);
        be32(wrap, 1024 * 512 + 0x2C, 1000);
        QTest::newRow("wrapper") << wrap << 0 << qint64(8000) << "Wrapped";

        QByteArray longName;
        apmEntry(longName, 512, 2, 1, 63, "Apple", "Apple_partition_map");
        apmEntry(longName, 1024, 2, 100, 500, "x", "Apple_HFS");
        // The embedded volume would start at 100 + 0 + 100 * 4096 / 512 = 900, with its header at
        // sector 902. This row writes nothing there, and the expected count is 0, not the map's
        // 500.
        hfsMdb(longName, 100 * 512, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0", 4096, 0, 100);
        // The name field is a length byte at 0x24 and up to 27 characters from 0x25. A reader that
        // ignores the length and looks for a terminator would add this Q to the name.
        longName[100 * 512 + 1024 + 0x25 + 27] = 'Q';  // the byte after drVN
        QTest::newRow("27-character wrapper name") << longName << 0 << qint64(0) << "ABCDEFGHIJKLMNOPQRSTUVWXYZ0";

        QByteArray hfsx;
        apmEntry(hfsx, 512, 2, 1, 63, "Apple", "Apple_partition_map");
        apmEntry(hfsx, 1024, 2, 100, 500, "Case", "Apple_HFSX");
        // Ten blocks of 4096 bytes are 80 sectors, yet 500 is expected: without a wrapper the
        // map's count stands.
        hfsPlusHeader(hfsx, 100 * 512, "HX", 4096, 10);
        QTest::newRow("HFSX") << hfsx << 0 << qint64(500) << "Case";
    }
    void hfsHeaders()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, fs);
        QFETCH(qint64, count);
        QFETCH(QString, volume);
        const auto recs = read(image);
        QCOMPARE(int(recs.size()), 1);
        QCOMPARE(int(recs[0].nFileSystem), fs);
        QCOMPARE(recs[0].llSectorCount, count);
        QCOMPARE(volName(recs[0]), volume);
    }

    void guidDisk()
    {
        QByteArray b;
        gptHeader(b);
        gptEntry(b, 0, kEfi, 40, 409639, "EFI System Partition");
        gptEntry(b, 1, kHfsPlus, 409640, 609639, "Mac HD");
        // The basic data type is shared by several file systems and nothing is written at this
        // partition's start, so the name is the only hint of FAT32. In guidGateAndKinds "FAT16
        // disk" gives type 0x04 in the same way.
        gptEntry(b, 2, kBasic, 609640, 619639, "my fat32 stick");
        gptEntry(b, 3, kHfsPlus, 619640, 629639, "Booter Recovery");
        gptEntry(b, 4, kApfs, 629640, 729639, "Container");
        gptEntry(b, 5, kCoreStorage, 729640, 739639, "Locked");
        hfsPlusHeader(b, 409640LL * 512, "HX", 4096, 1);
        PartitionInfoNode gap;
        gap.StartSector = 739640;
        gap.ByteSize = 1000 * 512;
        gap.FreeArea = true;
        gap.Name = QStringLiteral("FreeSpace0");
        PartitionInfoNode part;
        part.StartSector = 40;
        const auto recs = read(b, 512, {part, gap});
        // Six entries and two listing nodes give five records. The EFI partition, "Booter
        // Recovery" and the listing node that is not free space have none, and the free area comes
        // last.
        QCOMPARE(int(recs.size()), 5);
        QCOMPARE(recs[0].llStartSector, 409640);
        QCOMPARE(recs[0].llSectorCount, 200000);   // last - first + 1
        QCOMPARE(volName(recs[0]), QStringLiteral("Mac HD"));
        // The length is 64 for "Mac HD" and for the APFS record alike, so it does not follow the
        // text.
        QCOMPARE(recs[0].dwNameLength, 64u);
        QCOMPARE(recs[1].nFileSystem, uint8_t(2));
        QCOMPARE(recs[1].nPartitionType, uint8_t(0x0B));
        QCOMPARE(recs[2].nFileSystem, uint8_t(7));
        QCOMPARE(volName(recs[2]), QStringLiteral("APFS Container"));
        QCOMPARE(recs[2].dwNameLength, 64u);
        QCOMPARE(recs[3].nFileSystem, uint8_t(0));
        QCOMPARE(recs[4].bFreeSpace, uint8_t(1));
        QCOMPARE(recs[4].llSectorCount, 1000);
        QCOMPARE(volName(recs[4]), QStringLiteral("FreeSpace0"));
    }

    void guidGateAndKinds()
    {
        QByteArray closed;
        gptHeader(closed);
        gptEntry(closed, 0, kLinux, 40, 1000, "linux");
        gptEntry(closed, 1, kBasic, 1001, 2000, "data");
        // The Linux entry gives no record here but does on the second disk, so what becomes of an
        // entry depends on the others beside it.
        QVERIFY(read(closed).empty());

        QByteArray open;
        gptHeader(open);
        gptEntry(open, 0, kBasic, 40, 1000, "FAT16 disk");
        gptEntry(open, 1, kApfs, 1001, 2000, "c");
        gptEntry(open, 2, kLinux, 2001, 3000, "l");
        const auto recs = read(open);
        QCOMPARE(int(recs.size()), 3);
        QCOMPARE(recs[0].nPartitionType, uint8_t(0x04));
        QCOMPARE(recs[1].nFileSystem, uint8_t(7));
        QCOMPARE(recs[2].nFileSystem, uint8_t(0));
    }

    void mbrPrimariesAndTypes()
    {
        QByteArray b;
        mbrEntry(b, 0, 0, 0x0B, 63, 1000);
        mbrEntry(b, 0, 1, 0xAF, 2000, 1000);
        mbrEntry(b, 0, 2, 0x83, 4000, 10);
        mbrEntry(b, 0, 3, 0x07, 5000, 10);
        ensure(b, 5001 * 512);
        // The literal is split because E is a hex digit, and "\x90EXFAT" would read it as part of
        // the escape.
        const char exfat[] = "\xEB\x76\x90" "EXFAT";
        memcpy(b.data() + 5000 * 512, exfat, 8);
        const auto recs = read(b);
        // The 0x83 entry gives no record, so the 0x07 entry in the fourth slot is recs[2].
        QCOMPARE(int(recs.size()), 3);
        QCOMPARE(partName(recs[0]), QStringLiteral("Drive 1"));
        QCOMPARE(recs[0].nPartitionType, uint8_t(0x0B));
        QCOMPARE(partName(recs[1]), QStringLiteral("Drive 2"));
        QCOMPARE(recs[1].nFileSystem, uint8_t(0));
        QCOMPARE(recs[2].nFileSystem, uint8_t(5));
        // The same 0x07 entry without the signature is NTFS.
        memset(b.data() + 5000 * 512, 0, 8);
        QCOMPARE(read(b)[2].nFileSystem, uint8_t(3));
    }

    void extendedChain()
    {
        const quint32 E = 100, L = 50;
        QByteArray b;
        mbrEntry(b, 0, 0, 0x0F, E, 500);
        // A logical drive's start counts from the EBR that holds it: 100 + 63 = 163.
        mbrEntry(b, E * 512, 0, 0x04, 63, 20);
        // A link counts from the start of the extended partition, not from its own EBR: 100 + 50 =
        // 150. The drive found there starts at 150 + 63 = 213.
        mbrEntry(b, E * 512, 1, 0x05, L, 100);
        mbrEntry(b, (E + L) * 512, 0, 0x0B, 63, 30);
        CountingReader r(b, 512);
        ChainState state;
        std::vector<LogicalDriveNode> nodes;
        QVERIFY(ReturnLogicalDrivesInfo(r, 0, state, nodes));
        QCOMPARE(int(nodes.size()), 2);
        QCOMPARE(nodes[0].StartSector, qint64(E + 63));
        QCOMPARE(nodes[1].StartSector, qint64(E + L + 63));
        QCOMPARE(QString::fromUtf16(nodes[1].Name), QStringLiteral("Drive 1"));
        // The walk must leave the sector in its state back at 0, also when it is cut short, as
        // loopingChainEnds checks.
        QCOMPARE(state.dwSectorNo, 0u);
    }

    void loopingChainEnds_data()
    {
        QTest::addColumn<QByteArray>("image");
        QByteArray self;
        mbrEntry(self, 0, 0, 0x05, 100, 500);
        mbrEntry(self, 100 * 512, 0, 0x0B, 63, 10);
        mbrEntry(self, 100 * 512, 1, 0x05, 0, 10);   // links back to itself
        QTest::newRow("self link") << self;
        QByteArray pair;
        mbrEntry(pair, 0, 0, 0x05, 100, 500);
        mbrEntry(pair, 100 * 512, 0, 0x05, 50, 10);
        mbrEntry(pair, 150 * 512, 0, 0x0B, 63, 10);
        mbrEntry(pair, 150 * 512, 1, 0x05, 0, 10);   // back to the first EBR
        QTest::newRow("two-EBR cycle") << pair;
        QByteArray deep;  // every EBR links to the next one: 1000 of them
        mbrEntry(deep, 0, 0, 0x05, 100, 5000);
        // The EBR at sector 100 + i links to i + 1, counted from 100, so no sector repeats and
        // only a limit on depth can cut the walk short.
        for (quint32 i = 0; i < 1000; ++i)
            mbrEntry(deep, (100 + i) * 512, 0, 0x05, i + 1, 1);
        QTest::newRow("endless chain") << deep;
    }
    void loopingChainEnds()
    {
        QFETCH(QByteArray, image);
        CountingReader r(image, 512);
        ChainState state;
        std::vector<LogicalDriveNode> nodes;
        // The result is ignored, since the test only asks that the walk ends within its bounds.
        ReturnLogicalDrivesInfo(r, 0, state, nodes);
        QVERIFY(r.reads <= ChainState::maxDepth * 2 + 8);
        // No image holds more than one logical drive, so a second node would mean that a loop
        // listed the same drive twice.
        QVERIFY(int(nodes.size()) <= 1);
        QCOMPARE(state.dwSectorNo, 0u);
    }

    void noSignatureNoVolumes()
    {
        QByteArray b(4096, '\0');
        QVERIFY(read(b).empty());
        // Now the signature is there but all four table slots are zero, which must give no records
        // either.
        b[0x1FE] = char(0x55);
        b[0x1FF] = char(0xAA);  // a file system written over the whole disk
        QVERIFY(read(b).empty());
    }

    void rawReadsThroughTheDeviceMap()
    {
        QTemporaryDir dir;
        QByteArray b(4096, '\0');
        for (int i = 0; i < b.size(); ++i)
            b[i] = char(i / 512);
        const QString file = dir.filePath("disk.img");
        QVERIFY(writeFile(file, b));
        vex::setDeviceImage(QStringLiteral("disk7"), file);
        const uint32_t saved = SECTSIZE;
        SECTSIZE = 512;
        unsigned char buf[1024] = {};
        // Each sector is filled with its own number, so 1024 bytes from sector 2 begin with 2 and
        // end with 3.
        QCOMPARE(ReadDisk(reinterpret_cast<const unsigned char *>("/dev/rdisk7"), 2, buf, 1024), 1024LL);
        QCOMPARE(int(buf[0]), 2);
        QCOMPARE(int(buf[1023]), 3);
        // The image has 4096 / 512 = 8 sectors, so sector 8 is just past its end and gives 0,
        // while the unmapped paths below give -1.
        QCOMPARE(ReadDiskForUnicode(QStringLiteral("/dev/disk7"), 8, buf, 1024), 0);
        QCOMPARE(ReadDisk(reinterpret_cast<const unsigned char *>("/dev/rdisk99"), 0, buf, 16), -1LL);
        QCOMPARE(ReadDisk(reinterpret_cast<const unsigned char *>("/etc/passwd"), 0, buf, 16), -1LL);
        // An image has no block-size ioctl: the caller falls back to 2048.
        QCOMPARE(vex::logicalSectorSize(QStringLiteral("/dev/rdisk7")), -1);
        // SECTSIZE is global, so the value set for this test has to be put back for other code in
        // the process.
        SECTSIZE = saved;
        vex::clearDeviceImages();
    }
};

QTEST_GUILESS_MAIN(TestPartitionMaps)
#include "test_partition_maps.moc"
