// Parsers of the disk tools' reports, on canned macOS output.
#include "disks/DiskToolParsers.h"
#include "disks/Drive.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QtTest>

using namespace disktools;

namespace {
// Reads a stored report from the fixture directory as lines. A missing file ends the whole run
// through qFatal, since an empty list would look like a tool that printed nothing, which several
// parsers accept.
QStringList canned(const QString &name)
{
    QFile f(vextest::fixturePath(QStringLiteral("disks/") + name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return splitLines(f.readAll());
}
// Turns an inline report into lines. The text is measured up to its first NUL, and a QByteArray
// argument gets here through its conversion to const char *.
QStringList text(const char *t) { return splitLines(QByteArray(t)); }
} // namespace

// Each test hands lines of a report to one or more parsers and compares the resulting fields. No
// tool is run and no state passes between tests, so they can be run singly. A slot ending in _data
// supplies the rows for the test of the same name.
class TestDiskToolParsers : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a name, whether it is accepted, and the whole disk it belongs to. Rejected
    // names expect an empty whole disk.
    void bsdNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("whole");
        QTest::newRow("disk") << "disk0" << true << "disk0";
        // The cut comes at the "s" after the digits. Cutting "disk10s2" at its first "s" would
        // leave "di".
        QTest::newRow("partition") << "disk10s2" << true << "disk10";
        QTest::newRow("two digits") << "disk0s10" << true << "disk0";
        // A snapshot carries two suffixes, and both go: disk1s5s1 belongs to disk1, not to
        // disk1s5.
        QTest::newRow("snapshot") << "disk1s5s1" << true << "disk1";
        // The text starts with a valid name, so this row fails if only the beginning is matched.
        QTest::newRow("shell text") << "disk1s1;rm -rf /" << false << "";
        QTest::newRow("path") << "/dev/disk1" << false << "";
        // Here the "s" follows "disk" directly. A disk number has to come first.
        QTest::newRow("no number") << "disks1" << false << "";
        QTest::newRow("capital") << "Disk1" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    // wholeDiskName gets the rejected names as well, so it has to return an empty string by itself
    // and not rely on callers asking isBsdName first.
    void bsdNames()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, whole);
        QCOMPARE(isBsdName(text), valid);
        QCOMPARE(wholeDiskName(text), whole);
    }

    // The result is a flat list with one node per volume. The container's fields are repeated in
    // each of its volumes, and a container without volumes still gives one node.
    void apfsContainers()
    {
        const auto nodes = parseApfsList(canned(QStringLiteral("canned/diskutil_apfs_list.txt")));
        QCOMPARE(int(nodes.size()), 12);
        const ApfsNode &first = nodes[0];
        QCOMPARE(first.Container, QByteArray("disk12"));
        QCOMPARE(first.ContainerUDID, QByteArray("5A7C1E2B-1111-4C3D-9E8F-0123456789AB"));
        QCOMPARE(first.TotalSize, 102400000LL);
        QCOMPARE(first.AvailableSpace, 51200000LL);
        QCOMPARE(first.PhysicalDisk, QByteArray("disk0s4"));
        QCOMPARE(first.VolumeDevice, QByteArray("/dev/disk12s1"));
        QCOMPARE(first.LogicalVolumeUDID, QByteArray("AAAAAAAA-0000-0000-0000-000000000001"));
        QCOMPARE(first.VolumeName, QByteArray("Macintosh HD"));
        QCOMPARE(first.VolumeMountPoint, QByteArray("/"));
        QVERIFY(!first.Encrypted && !first.Locked);
        // The two flags depend on the bracketed state. "Yes (Unlocked)" sets Encrypted alone, "Yes
        // (Locked)" sets both, and a bare "Yes" sets neither.
        QVERIFY(nodes[1].Encrypted && !nodes[1].Locked);   // Yes (Unlocked)
        QVERIFY(nodes[5].Encrypted && nodes[5].Locked);    // Yes (Locked)
        QVERIFY(!nodes[6].Encrypted && !nodes[6].Locked);  // a bare Yes
        // Volumes 10 and 11 check that identifiers with two-digit numbers are kept whole.
        QCOMPARE(nodes[9].VolumeDevice, QByteArray("/dev/disk12s10"));
        QCOMPARE(nodes[10].VolumeDevice, QByteArray("/dev/disk12s11"));
        const ApfsNode &empty = nodes[11];
        QCOMPARE(empty.Container, QByteArray("disk13"));
        QCOMPARE(empty.TotalSize, 2000000000LL);
        QCOMPARE(empty.AvailableSpace, 51200000LL);   // carried from the container before
        QCOMPARE(empty.PhysicalDisk, QByteArray("disk1s4"));  // the last store listed
        // An empty QByteArray stands for "no value". The comparison does not tell a null array
        // from an empty one.
        QCOMPARE(empty.VolumeDevice, QByteArray());
        // This field holds a word of the report even though the container has no volume, so a
        // filled LogicalVolumeUDID does not prove that a volume exists. The empty VolumeDevice
        // does mark the case.
        QCOMPARE(empty.LogicalVolumeUDID, QByteArray("Volumes"));
        // Without a container line there is no node at all, rather than one node with blank
        // fields.
        QVERIFY(parseApfsList(text("no containers here\n")).empty());
    }

    // Two wordings of the same report have to give equal nodes. The second half checks how
    // overlong and malformed values are handled.
    void apfsLabelVariantsAndFields()
    {
        // This wording has "Capacity Ceiling (Size)", "Capacity Available" and "Encrypted".
        const char *older =
            "+-- Container disk1 C1\n"
            "|   Capacity Ceiling (Size):   1000 B (1 KB)\n"
            "|   Capacity Available:        400 B (0.4 KB)\n"
            "|   APFS Physical Store Disk:   disk0s2\n"
            "|   +-> Volume disk1s1 V1\n"
            "|   |   APFS Volume Disk (Role):   disk1s1 (System)\n"
            "|   |   Name:                      Mac (Case-sensitive)\n"
            "|   |   Mount Point:               /Volumes/Mac\n"
            "|   |   Encrypted:                 Yes (Locked)\n";
        // The same facts under "Size (Capacity Ceiling)", "Capacity Not Allocated" and
        // "FileVault". The free space line also has a second bracket after the byte count.
        const char *newer =
            "+-- Container disk1 C1\n"
            "|   Size (Capacity Ceiling):      1000 B (1 KB)\n"
            "|   Capacity Not Allocated:       400 B (0.4 KB) (40% free)\n"
            "|   APFS Physical Store Disk:   disk0s2\n"
            "|   +-> Volume disk1s1 V1\n"
            "|   |   APFS Volume Disk (Role):   disk1s1 (System)\n"
            "|   |   Name:                      Mac (Case-sensitive)\n"
            "|   |   Mount Point:               /Volumes/Mac\n"
            "|   |   FileVault:                 Yes (Locked)\n";
        for (const char *report : {older, newer}) {
            const auto n = parseApfsList(text(report));
            QCOMPARE(int(n.size()), 1);
            // Sizes come from the exact byte count, 1000, and not from the rounded "1 KB" in the
            // brackets.
            QCOMPARE(n[0].TotalSize, 1000LL);
            QCOMPARE(n[0].AvailableSpace, 400LL);
            // The bracketed file system variant is not part of the name: "Mac (Case-sensitive)"
            // becomes "Mac".
            QCOMPARE(n[0].VolumeName, QByteArray("Mac"));
            QCOMPARE(n[0].VolumeMountPoint, QByteArray("/Volumes/Mac"));
            QVERIFY(n[0].Encrypted && n[0].Locked);
        }
        // Names chosen by whoever formats a disk are cut to their fields, and
        // a role value that is no disk name is not used as a device.
        const QString longName(200, QLatin1Char('N'));
        const auto n = parseApfsList(text(QStringLiteral(
            "+-- Container disk1 C1\n|   +-> Volume disk1s1 V1\n|   APFS Volume Disk (Role):   disk1s1;reboot (x)\n"
            "|   Name:   %1\n|   Mount Point: /x\n").arg(longName).toUtf8()));
        // 200 letters go in and 63 bytes come out: the value is shortened, not dropped.
        QCOMPARE(n[0].VolumeName.size(), 63);
        // "disk1s1;reboot" begins like a disk name but is not one, so the field stays empty
        // instead of holding the valid first part.
        QCOMPARE(n[0].VolumeDevice, QByteArray());
        QCOMPARE(n[0].VolumeMountPoint, QByteArray("Mount Point: /x"));  // fewer than four blanks
    }

    // A Fusion container names its store with the drive's role after the identifier.
    void apfsFusionStore()
    {
        // The store line has a bracket with a comma and quotes after the identifier. Only the
        // identifier may end up in the node.
        const QByteArray report =
            "+-- Container disk2 C2\n"
            "|   APFS Physical Store Disk:   disk0s2 (Main, \"Faster\" Disk Use)\n"
            "|   +-> Volume disk2s1 V1\n"
            "|   |   APFS Volume Disk (Role):   disk2s1 (System)\n";
        const auto n = parseApfsList(text(report.constData()));
        QCOMPARE(int(n.size()), 1);
        QCOMPARE(n[0].PhysicalDisk, QByteArray("disk0s2"));
        QCOMPARE(n[0].VolumeDevice, QByteArray("/dev/disk2s1"));
        // physicalStore reads the same line on its own, so it has to agree with the PhysicalDisk
        // found by parseApfsList.
        QCOMPARE(physicalStore(text(report.constData())), QStringLiteral("disk0s2"));
    }

    // The three groups cover a locked one without a logical disk, an unlocked one on disk10 and a
    // locked one on disk11. A logical disk therefore says nothing about the lock: only Locked
    // does.
    void coreStorageGroups()
    {
        const auto nodes = parseCsList(canned(QStringLiteral("canned/diskutil_cs_list.txt")));
        QCOMPARE(int(nodes.size()), 3);
        // disk0s20 begins with disk0s2. Code that matches groups to partitions must compare the
        // full identifier, or this group would be given to the wrong partition.
        QCOMPARE(nodes[0].PhysicalDisk, QByteArray("disk0s20"));
        QCOMPARE(nodes[0].LogicalDisk, QByteArray());   // "None"
        QVERIFY(nodes[0].Locked);
        QCOMPARE(nodes[1].LogicalVolumeGroupUDID, QByteArray("11111111-AAAA-BBBB-CCCC-000000000002"));
        QCOMPARE(nodes[1].LogicalVolumeUDID, QByteArray("44444444-AAAA-BBBB-CCCC-000000000002"));
        QCOMPARE(nodes[1].PhysicalDisk, QByteArray("disk0s3"));
        QCOMPARE(nodes[1].LogicalDisk, QByteArray("disk10"));
        QCOMPARE(nodes[1].LogicalVolumeName, QStringLiteral("Secret"));
        QVERIFY(!nodes[1].Locked);
        QCOMPARE(nodes[2].LogicalDisk, QByteArray("disk11"));
        QVERIFY(nodes[2].Locked);
    }

    // The parser looks for each value within a limited stretch of lines after a heading. These
    // rows sit at the edges of that search.
    void coreStorageWindows_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<int>("nodes");
        QTest::addColumn<QByteArray>("logicalVolume");
        QTest::addColumn<bool>("locked");
        // The common start of the first three reports: a group with a physical disk and a volume
        // family. The group heading is in lower case here, while the last row writes it with
        // capitals, and both have to be recognised.
        const QByteArray head = "+-- logical volume group G1\n+-< Physical Volume P\nDisk: disk0s2\n+-> Logical Volume Family F\n";
        // Two Status lines follow the volume, "Locked" and then "Online". The expected result is
        // unlocked, so the first one does not settle it.
        QTest::newRow("lower-case header, two status lines")
            << head + "Encryption Type: None\n+-> Logical Volume L1\nDisk: disk3\nStatus: Locked\nStatus: Online\nLV Name: A\n"
            << 1 << QByteArray("L1") << false;
        // With an encryption type of "XTS-Other" the group still gives a node, but the logical
        // volume L1 is not taken over.
        QTest::newRow("other encryption type") << head + "Encryption Type: XTS-Other\n+-> Logical Volume L1\n"
            << 1 << QByteArray() << false;
        // The report ends right after the label. The identifier stays empty and nothing beyond the
        // last word is read.
        QTest::newRow("nothing after the label") << head + "Encryption Type: AES-XTS\n+-> Logical Volume\n"
            << 1 << QByteArray() << false;
        // The Disk line stands eleven lines below the Physical Volume line, out of the reach of
        // the search. Without a physical disk the group gives no node.
        QTest::newRow("no disk line in the window")
            << QByteArray("Logical Volume Group G\n+-< Physical Volume P\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\nDisk: disk0s2\n")
            << 0 << QByteArray() << false;
    }
    void coreStorageWindows()
    {
        QFETCH(QByteArray, report);
        QFETCH(int, nodes);
        QFETCH(QByteArray, logicalVolume);
        QFETCH(bool, locked);
        const auto n = parseCsList(splitLines(report));
        QCOMPARE(int(n.size()), nodes);
        // The row that expects no node leaves the list empty, and n[0] must not be touched then.
        if (nodes) {
            QCOMPARE(n[0].LogicalVolumeUDID, logicalVolume);
            QCOMPARE(n[0].Locked, locked);
        }
        QVERIFY(listsCoreStorage(text("   3:  Apple_CoreStorage Secret  51.2 MB disk0s3")));
        // Unlike the group heading in parseCsList, this partition type is matched with its exact
        // capitals.
        QVERIFY(!listsCoreStorage(text("   3:  apple_corestorage Secret  51.2 MB disk0s3")));
        QVERIFY(!listsCoreStorage({}));
    }

    // Models and serial numbers are collected as two separate lists and joined by position, so the
    // result is right only while both have one entry per drive in the same order.
    void modelAndSerialPairs()
    {
        const QStringList reg = canned(QStringLiteral("canned/ioreg_-l.txt"));
        const auto pairs = pairModelSerial(registryValues(reg, QStringLiteral("\"Model\" =")),
                                           registryValues(reg, QStringLiteral("\"Serial Number\" =")));
        QCOMPARE(int(pairs.size()), 2);
        QCOMPARE(pairs[1].Model, QByteArray("Ultra USB 3.0"));
        QCOMPARE(pairs[1].SerialNumber, QByteArray("4C530001230725110492"));
        // Three models and two serial numbers give no pairs at all. Nothing tells which model
        // lacks its number, and a shifted pair would name the wrong drive.
        QVERIFY(pairModelSerial({"a", "b", "c"}, {"1", "2"}).empty());
        // A model of 128 letters is left empty rather than shortened, unlike a long APFS volume
        // name, which is cut to 63. The pair itself is still made.
        const auto longModel = pairModelSerial({QString(128, 'm')}, {"1"});
        QCOMPARE(longModel[0].Model, QByteArray());
        // A line that begins with the label splits into one piece.
        QVERIFY(registryValues(text("\"Model\" = \"X\""), QStringLiteral("\"Model\" =")).isEmpty());
    }

    // Two lists are drawn from one report: BSD names, reduced to whole disks, and device lines,
    // reduced to usable ones. pairUsb then joins them by position.
    void usbLists()
    {
        const QStringList report = canned(QStringLiteral("canned/system_profiler_SPUSBDataType.txt"));
        const QStringList names = usbWholeDiskNames(awkBsdNames(report));
        QCOMPARE(names, QStringList{"disk1"});
        const auto nodes = pairUsb(names, usbDeviceLines(awkDeviceLines(report)));
        QCOMPARE(int(nodes.size()), 1);
        QCOMPARE(nodes[0].BSDName, QByteArray("disk1"));
        QCOMPARE(nodes[0].SerialNumber, QByteArray("4C530001230725110492"));
        // The profiler prints "BSD Name:" after "Location ID:", so this device
        // line has no name word and no seventh word: no manufacturer.
        QCOMPARE(nodes[0].Manufacturer, QByteArray());

        // Partitions go and whole disks stay in their order. "en3" is a BSD name too, but of a
        // network interface.
        QCOMPARE(usbWholeDiskNames({"disk2", "disk2s1", "disk2s2", "en3", "disk10"}), (QStringList{"disk2", "disk10"}));
        // The words of a line are split at blanks. In "0x1:0x2 FFF disk5 0x17 / 5 (Acme Corp)" the
        // second is the serial number, the third the BSD name, and the manufacturer starts at the
        // seventh.
        const QStringList lines = {
            "0x1:0x2 AAA disk2 0x14 / 2 (Acme Corp Inc)",   // "Inc" anywhere
            "0x1:0x2 BBB disk2 0x14 / 2 (Logitech)",
            "0x1:0x2 CCC en2 0x14 / 2 (Acme)",
            "0x1:0x2 000000000000 disk2 0x14 / 2 (Acme)",
            "0x1:0x2 DDD disk2 0x14",                       // five words
            "0x1:0x2 EEE disk2 0x14 / 2 (Acme",
            "0x1:0x2 EEE disk3 0x15 / 3 (Acme",
            "0x1:0x2 EEE disk4 0x16 / 4 (Acme",
            "0x1:0x2 FFF disk5 0x17 / 5 (Acme Corp)",
        };
        const QStringList kept = usbDeviceLines(lines);
        // One of the three EEE lines and the FFF line remain, so a serial number that comes up
        // again counts once, even with another disk name.
        QCOMPARE(kept.size(), 2);
        QVERIFY(kept[0].contains("EEE") && kept[1].contains("FFF"));
        const auto paired = pairUsb({"disk7", "disk8"}, kept);
        // The opening bracket is removed even where the closing one is missing: "(Acme" gives
        // "Acme".
        QCOMPARE(paired[0].Manufacturer, QByteArray("Acme"));
        QCOMPARE(paired[1].Manufacturer, QByteArray("Acme Corp"));
        QCOMPARE(paired[1].BSDName, QByteArray("disk8"));   // by order, not by the line's own name
        // This line ends after six words. The node is still made, only without a manufacturer.
        QCOMPARE(pairUsb({"disk7"}, {"0x1:0x2 GGG disk2 0x14 / 2"})[0].Manufacturer, QByteArray());
        // One name against two lines gives nothing, by the same rule as for models and serial
        // numbers.
        QVERIFY(pairUsb({"disk7"}, kept).empty());
    }

    // Both partitions and gaps become rows, told apart by FreeArea.
    void gptListing()
    {
        const auto rows = parseGptShow(canned(QStringLiteral("canned/gpt_-r_show_disk0.txt")));
        QCOMPARE(int(rows.size()), 5);   // the 409600-sector row is skipped
        QCOMPARE(rows[0].StartSector, 409640LL);
        QVERIFY(!rows[0].FreeArea);
        QCOMPARE(rows[4].StartSector, 959640LL);
        // Sectors are turned into bytes at 512 each: 40327 sectors make 20647424 bytes.
        QCOMPARE(rows[4].ByteSize, 40327LL * 512);
        QVERIFY(rows[4].FreeArea);
        // A gap has no name in the listing, so the parser makes one up with a number that starts
        // at 0.
        QCOMPARE(rows[4].Name, QStringLiteral("FreeSpace0"));
        // None of the three lines gives a row: a gap of six sectors and two lines with a size of
        // 409600.
        QVERIFY(parseGptShow(text("  34  6\n  40  409600  1  GPT part - X\n  409640 409600\n")).empty());
    }

    // The value is separated from its label by the width of the blanks. Six blanks give the bare
    // scheme, while with two the whole line comes back, label included.
    void partitionScheme_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("partition type") << QByteArray("   Partition Type:            Apple_HFS\n") << "Apple_HFS";
        QTest::newRow("content, six blanks") << QByteArray("   Content (IOContent):      GUID_partition_scheme\n") << "GUID_partition_scheme";
        QTest::newRow("content, two blanks") << QByteArray("Content (IOContent):  GUID_partition_scheme\n")
                                             << "Content (IOContent):  GUID_partition_scheme";
        // When no label matches, the last line is returned with its outer blanks removed. A caller
        // cannot take any non-empty result for a known scheme.
        QTest::newRow("no label: last line") << QByteArray("a\n  b  \n") << "b";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void partitionScheme()
    {
        QFETCH(QByteArray, report);
        QFETCH(QString, scheme);
        QCOMPARE(parsePartitionType(splitLines(report)), scheme);
    }

    // These functions turn a partition's start sector into its macOS identifier. An unknown sector
    // gives an empty string.
    void identifiers()
    {
        const QStringList pdisk = canned(QStringLiteral("canned/pdisk__dev_rdisk2_-dump.txt"));
        QCOMPARE(apmIdentifier(pdisk, 262208, "disk2"), QStringLiteral("disk2s3"));
        QCOMPARE(apmIdentifier(pdisk, 64, "disk2"), QStringLiteral("disk2s2"));
        QCOMPARE(apmIdentifier(pdisk, 5, "disk2"), QString());

        const QStringList gpt = canned(QStringLiteral("canned/gpt_-r_show_disk0.txt"));
        const QStringList list = canned(QStringLiteral("canned/diskutil_list_disk0.txt"));
        // GPT disks take two steps. gptOrdinal counts the partitions in the gpt listing up to the
        // sector, and gptIdentifierAt looks that number up in the diskutil listing. Sector 409640
        // starts the second partition, hence disk0s2.
        QCOMPARE(gptIdentifierAt(list, gptOrdinal(gpt, 409640)), QStringLiteral("disk0s2"));
        QCOMPARE(gptIdentifierAt(list, gptOrdinal(gpt, 909640)), QStringLiteral("disk0s5"));
        // Ordinals start at 1, which leaves 0 free to mean "no partition".
        QCOMPARE(gptOrdinal(gpt, 959640), 0);   // a gap followed by no partition
        QCOMPARE(gptIdentifierAt(list, gptOrdinal(gpt, 34)), QStringLiteral("disk0s1"));  // the partition after the gap
        // A disk of more than ten partitions: the lines of 11 and 21 are one
        // step each, so the twelfth partition is not taken for the eleventh.
        QStringList many = {QStringLiteral("   #:   TYPE NAME   SIZE   IDENTIFIER"),
                            QStringLiteral("   0:   GUID_partition_scheme   *2.0 TB   disk3")};
        // arg(i) replaces all three %1 marks at once, so line number, volume name and identifier
        // always agree.
        for (int i = 1; i <= 23; ++i)
            many << QStringLiteral("  %1:   Apple_HFS Vol%1   1.0 GB   disk3s%1").arg(i);
        for (int i : {1, 11, 12, 21, 22, 23})
            QCOMPARE(gptIdentifierAt(many, i), QStringLiteral("disk3s%1").arg(i));
        // One past the last partition gives an empty string, not the last identifier.
        QCOMPARE(gptIdentifierAt(many, 24), QString());

        const QStringList fdisk = canned(QStringLiteral("canned/fdisk__dev_rdisk1.txt"));
        // fdisk's star for the active partition stays in the result. Callers have to remove it
        // before using the name as a device.
        QCOMPARE(mbrIdentifier(fdisk, 63, "disk1"), QStringLiteral("disk1s*1"));
        QCOMPARE(mbrIdentifier(fdisk, 3135, "disk1"), QStringLiteral("disk1s3"));  // line 13 on: n + 2
        // 2111 is 2048 + 63, the first logical partition of the stick built in the drive list
        // test. It gets no identifier here, and that test expects the same.
        QCOMPARE(mbrIdentifier(fdisk, 2111, "disk1"), QString());
        // The stand-in prints the logical partitions under their own numbers
        // (5 on): those are taken, for n + 2 would name partition 5 for 6 here.
        QStringList own = fdisk.mid(0, 5);
        // Five heading lines, four primary entries, a blank line, a title and two repeated heading
        // lines put the logical partitions at list positions 13 and 14, where the n + 2 rule would
        // otherwise apply.
        own << QStringLiteral(" 1: 0B 1023 254  63 - 1023 254  63 [        63 -       1000] DOS_FAT_32")
            << QStringLiteral(" 2: 83 1023 254  63 - 1023 254  63 [      1063 -       1000] Linux")
            << QStringLiteral(" 3: 0B 1023 254  63 - 1023 254  63 [      2063 -       1000] DOS_FAT_32")
            << QStringLiteral(" 4: 0F 1023 254  63 - 1023 254  63 [      3063 -       9000] Win95_Extended")
            << QString() << QStringLiteral("Extended partition table:") << fdisk.at(3) << fdisk.at(4)
            << QStringLiteral(" 5: 0B 1023 254  63 - 1023 254  63 [      3126 -       1000] DOS_FAT_32")
            << QStringLiteral(" 6: 0B 1023 254  63 - 1023 254  63 [      4189 -       1000] DOS_FAT_32");
        // 3126 is 3063 + 63, the first partition inside the extended one. Its printed number 5 is
        // used as it stands, and n + 2 would have made it 7.
        QCOMPARE(mbrIdentifier(own, 3126, "disk0"), QStringLiteral("disk0s5"));
        QCOMPARE(mbrIdentifier(own, 4189, "disk0"), QStringLiteral("disk0s6"));

        // A mount point may contain blanks. The second line, with a single blank after the colon,
        // does not replace the first.
        QCOMPARE(mountPoint(text("   Mount Point:               /Volumes/My Disk\n   Mount Point: /x\n")),
                 QStringLiteral("/Volumes/My Disk"));
        QCOMPARE(mountPoint({}), QString());
    }

    // Further label lookups. They compare exact text, and where a label occurs twice partitionName
    // takes the later line.
    void volumeNames()
    {
        QCOMPARE(partitionName(text("   Volume Name:               Data\n")), QStringLiteral("Data"));
        QCOMPARE(partitionName(text("Volume Name: A\nVolume Name: B\n")), QStringLiteral("B"));
        // Without the colon the line still counts as a match, and it is returned whole with its
        // outer blanks.
        QCOMPARE(partitionName(text("Volume Name: A\n  Volume Name here  \n")), QStringLiteral("  Volume Name here  "));
        QCOMPARE(partitionName(text("   Volume Name:     \n")), QString());
        QVERIFY(isNtfs(text("   File System Personality:   NTFS\n")));
        QVERIFY(!isNtfs(text("   File System Personality:   ntfs\n")));
        QCOMPARE(labelValue(text("Volume Name: X\n"), QStringLiteral("Device / Media Name:")), QString());
        QCOMPARE(labelValue(text("  Device / Media Name:   Vault Media\n"), QStringLiteral("Device / Media Name:")),
                 QStringLiteral("Vault Media"));
    }

    // Protection counts as on only for a clear "enabled". No output and unknown words both count
    // as off.
    void protectionStatus_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<bool>("on");
        QTest::newRow("enabled") << QByteArray("System Integrity Protection status: enabled.\n") << true;
        QTest::newRow("disabled") << QByteArray("System Integrity Protection status: disabled.\n") << false;
        // "enabled" in the first line is outweighed by "disabled" further down.
        QTest::newRow("custom, filesystem off")
            << QByteArray("System Integrity Protection status: enabled (Custom Configuration).\n\n"
                          "Configuration:\n\tFilesystem Protections: disabled\n") << false;
        QTest::newRow("neither word") << QByteArray("System Integrity Protection status: unknown\n") << false;
        QTest::newRow("no output") << QByteArray() << false;
    }
    void protectionStatus()
    {
        QFETCH(QByteArray, report);
        QFETCH(bool, on);
        QCOMPARE(systemProtectionOn(splitLines(report)), on);
    }

    void removableAndMounts()
    {
        QVERIFY(isEjectable(text("   Ejectable:                 Yes\n")));
        QVERIFY(!isEjectable(text("   Ejectable:                 No\n")));
        // Only the Ejectable line decides. Removable media alone does not make a disk ejectable.
        QVERIFY(!isEjectable(text("   Removable Media: Removable\n")));
        // The boot volume is mounted at "/", which holds no name, so the caller passes a function
        // that supplies it. The other names come from the mount paths.
        QCOMPARE(mountedVolumeNames(canned(QStringLiteral("canned/mount.txt")), [] { return QStringLiteral("Boot"); }),
                 (QStringList{"Boot", "STICK", "My Secret"}));
        QCOMPARE(mountedVolumeNames(text("/dev/disk3s2 on /Volumes/Backup (hfs, local, nodev, nosuid, journaled, noowners)"), {}),
                 QStringList{"Backup"});
    }

    // These parsers form a chain: the report on "/" names the container disk12, the container's
    // report names its store disk10s2, and the container's listing gives the volumes.
    void bootDiskReports()
    {
        QCOMPARE(bootContainer(canned(QStringLiteral("boot/diskutil_info__.txt"))), QStringLiteral("disk12"));
        QCOMPARE(physicalStore(canned(QStringLiteral("boot/diskutil_apfs_list_disk12.txt"))), QStringLiteral("disk10s2"));
        const QStringList listing = canned(QStringLiteral("boot/diskutil_list_disk12.txt"));
        const QStringList ids = bootIdentifiers(listing);
        QCOMPARE(ids.size(), 12);
        QCOMPARE(ids.first(), QStringLiteral("disk12s1"));
        QCOMPARE(ids.at(1), QStringLiteral("disk12s1s1"));
        // disk12s1 takes its own line and its snapshot's, not disk12s10's.
        QCOMPARE(linesForIdentifier(listing, "disk12s1").size(), 2);
        // The match has to end where the identifier ends, or disk12s1 would also collect the lines
        // of disk12s10.
        QCOMPARE(linesForIdentifier(listing, "disk12s10").size(), 1);
        QCOMPARE(nameFromListing(linesForIdentifier(listing, "disk12s2")), QStringLiteral("Macintosh HD - Data"));
        QCOMPARE(nameFromListing(text("   2:                  Apple_HFS Mac HD            499.2 GB   disk0s2")), QStringLiteral("Mac HD"));
        // Nothing stands between the type and the size on this line, so there is no name. The
        // words "APFS Volume" must not be returned as one.
        QCOMPARE(nameFromListing(text("   1:  APFS Volume 15.0 GB disk1s1")), QString());
        // EFI partitions and scheme lines are not boot volumes and give no identifiers.
        QCOMPARE(bootIdentifiers(text("   1:  EFI EFI  209.7 MB   disk0s1\n   0:  GUID_partition_scheme  *500.1 GB   disk0\n")),
                 QStringList());

        // The name comes from the container's listing, reached through a callback. This one
        // ignores its argument because a single volume is asked for.
        const auto rep = parseBootVolumeReport(canned(QStringLiteral("boot/diskutil_info_disk12s1.txt")),
                                               [&](const QString &) { return linesForIdentifier(listing, "disk12s1"); });
        QCOMPARE(rep.deviceIdentifier, QStringLiteral("disk12s1"));
        QCOMPARE(rep.name, QStringLiteral("Macintosh HD"));
        QVERIFY(rep.boot);
        QCOMPARE(rep.fileSystem, 7);
        // This is the exact byte count, 976773168 sectors of 512 bytes.
        QCOMPARE(rep.diskBytes, 500107862016LL);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file has to be
// included below because the class is declared in a source file.
QTEST_GUILESS_MAIN(TestDiskToolParsers)
#include "test_disk_tool_parsers.moc"
