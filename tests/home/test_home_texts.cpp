// Size texts, disk-tool parsers and the volume filter of the home window.
#include "windows/home/VolumeTexts.h"

#include <QtTest>

using namespace hometext;

// Pins the exact texts and values that the parsers and formatters of the home window return for
// given numbers, names and lines of tool output. Input is passed in directly, so no disk is read,
// no tool is run and the tests share no state. In the table-driven tests a slot ending in _data
// fills the rows, and the slot of the same name fetches them by column name, once per row. Total
// and free space count in steps of 1000, scan sizes in steps of 1024, with their own spacing and
// rounding.
class TestHomeTexts : public QObject
{
    Q_OBJECT
private slots:
    // A size must exceed 1000 of one unit to move to the next: 1000 bytes give no text, 1001 give
    // "1 KB", and exactly 1000 KB stays in KB.
    void totalSpace_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("1000 B") << qint64(1000) << QString();
        QTest::newRow("1001 B") << qint64(1001) << "1 KB";
        // 999.999 KB is cut to 999, not rounded to 1000.
        QTest::newRow("999999 B drops the rest") << qint64(999999) << "999 KB";
        QTest::newRow("1000 KB stays KB") << qint64(1000000) << "1000 KB";
        QTest::newRow("1000 GB stays GB") << qint64(1000000000000) << "1000 GB";
        QTest::newRow("1000.5 MB rounds to 1 GB") << qint64(1000500000) << "1 GB";
        QTest::newRow("1.2 GB") << qint64(1234567000) << "1.2 GB";
        // From GB up the value is rounded to one decimal: 250.059 becomes 250.1. In the next row
        // 499.963 rounds to 500.0, and the zero decimal is dropped.
        QTest::newRow("250.1 GB") << qint64(250059350016) << "250.1 GB";
        QTest::newRow("500 GB") << qint64(499963174912) << "500 GB";
        QTest::newRow("2 TB") << qint64(2000398934016) << "2 TB";
        QTest::newRow("no unit above TB") << qint64(5000000000000000) << "5000 TB";
        QTest::newRow("zero") << qint64(0) << QString();
    }
    void totalSpace()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(totalSpaceText(bytes), text);
    }

    // The same lines go to both functions: "bytes" is the parsed number, "text" its rounded form.
    void freeSpace_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // The count in parentheses is taken, not the rounded 100.2 GB before it.
        QTest::newRow("container line") << QStringList{
            "   Container Free Space:     100.2 GB (100234567890 Bytes) (exactly 195770640 512-Byte-Units)"}
                                        << qint64(100234567890) << "100.2 GB";
        // Both lines qualify; the later one replaces the earlier, so the result is 2 GB and not
        // the sum of 3.
        QTest::newRow("last free line counts")
            << QStringList{"   Volume Free Space:  1.0 GB (1000000000 Bytes) (exactly 1953125 512-Byte-Units)",
                           "   Volume Available Space:  2.0 GB (2000000000 Bytes) (exactly 3906250 512-Byte-Units)"}
            << qint64(2000000000) << "2 GB";
        // With no byte count to read, 30.4 GB loses its fraction and becomes 30000000000 bytes.
        QTest::newRow("short line takes whole number first") << QStringList{"Free Space: 30.4 GB"}
                                                             << qint64(30000000000) << "30 GB";
        // Here the fraction survives, and the unit counts as 10^12 rather than 2^40: 1.5 gives
        // 1500000000000.
        QTest::newRow("Ti multiplies the fraction") << QStringList{"Free Space: 1.5 Ti"} << qint64(1500000000000)
                                                    << "1.5 TB";
        QTest::newRow("two words before Space: are skipped")
            << QStringList{"   Volume Used Space:   12.0 GB"} << qint64(0) << "0 MB";
        // An unreadable byte count gives 0. Unlike a total of zero, which has no text, free space
        // then shows "0 MB".
        QTest::newRow("not a number") << QStringList{"   Volume Free Space:  x GB (abc Bytes) (exactly 1 512)"}
                                      << qint64(0) << "0 MB";
        QTest::newRow("empty output") << QStringList{} << qint64(0) << "0 MB";
    }
    void freeSpace()
    {
        QFETCH(QStringList, lines);
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(freeSpaceBytes(lines), bytes);
        QCOMPARE(freeSpaceText(lines), text);
    }

    // The spacing is part of the result: two decimals are followed by one space, fewer by two, as
    // in "0.97 KB" and "0.5  KB".
    void scanSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0  KB";
        QTest::newRow("512") << qint64(512) << "0.5  KB";
        // 1000 / 1024 is 0.9765, cut to 0.97 where rounding would give 0.98.
        QTest::newRow("1000") << qint64(1000) << "0.97 KB";
        QTest::newRow("2^20-1") << qint64((1 << 20) - 1) << "1023.99 KB";
        QTest::newRow("2^20") << qint64(1 << 20) << "1  MB";
        // The unit follows the byte count, which is still below 2^30, so this stays MB. The
        // number, 1023.999999, comes out as 1024, unlike the KB row above that is cut to 1023.99.
        QTest::newRow("2^30-1") << qint64((1LL << 30) - 1) << "1024  MB";
        QTest::newRow("2^30") << qint64(1LL << 30) << "1  GB";
        QTest::newRow("1.125 GB is cut") << qint64((1LL << 30) + (1LL << 27)) << "1.12 GB";
        QTest::newRow("1.5 GB") << qint64(3LL << 29) << "1.5  GB";
    }
    void scanSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(scanSizeText(bytes), text);
    }

    // Names are filtered by text alone, so a user's own volume can be hidden too, as "MyVMs" is
    // for the "VM" in it.
    void volumeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");
        QTest::newRow("plain") << "Macintosh HD" << true;
        QTest::newRow("ends in Data") << "Macintosh HD - Data" << false;
        // The comparison is case-sensitive: "Data" at the end hides a volume, "DATA" does not.
        QTest::newRow("DATA in capitals") << "DATA" << true;
        QTest::newRow("VM inside") << "MyVMs" << false;
        QTest::newRow("Recovery anywhere") << "Old Recovery Stick" << false;
        QTest::newRow("disk image") << "Apple UDIF read-only Media" << false;
        QTest::newRow("own helper") << "VexilonMac Temp" << false;
        QTest::newRow("FAT stick") << "USB STICK" << true;
    }
    void volumeNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        QCOMPARE(isListedVolumeName(name), listed);
    }

    void diskInfoParsers()
    {
        QCOMPARE(mountPointFromInfo({"   Device Identifier:   disk1s2", "   Mount Point:               /"}),
                 QStringLiteral("/"));
        // The mount point runs to the end of the line; splitting at spaces would cut it to
        // "/Volumes/My".
        QCOMPARE(mountPointFromInfo({"   Mount Point:   /Volumes/My Disk"}), QStringLiteral("/Volumes/My Disk"));
        QCOMPARE(mountPointFromInfo({}), QString());

        // Three results are possible: 1 for external, 0 for not, -1 when no line tells. Used as a
        // bool, -1 would count as external.
        QCOMPARE(externalFromInfo({"   Removable Media:          Removable"}), 1);
        QCOMPARE(externalFromInfo({"   Removable Media:          Fixed"}), 0);
        QCOMPARE(externalFromInfo({"   Ejectable:                Yes"}), 1);
        // When lines disagree, the last one decides.
        QCOMPARE(externalFromInfo({"   Ejectable:                Yes", "   Ejectable:                No"}), 0);
        QCOMPARE(externalFromInfo({"   Protocol: USB"}), -1);

        QVERIFY(usesRemovableMediaLine("10.15.7"));
        QVERIFY(usesRemovableMediaLine("11.2"));
        QVERIFY(!usesRemovableMediaLine("12.6"));
        QVERIFY(!usesRemovableMediaLine(""));

        // macOS 11 boots from a snapshot of the system volume, whose identifier has a further
        // "s1". Version 10.16 is how macOS 11 shows itself to some older programs, so it is
        // treated alike; 10.15.7 and 12.6 keep the identifier as it is.
        QCOMPARE(bootQueryIdentifier("disk1s5", "11.1"), QStringLiteral("disk1s5s1"));
        QCOMPARE(bootQueryIdentifier("disk1s5", "10.16"), QStringLiteral("disk1s5s1"));
        QCOMPARE(bootQueryIdentifier("disk1s5", "10.15.7"), QStringLiteral("disk1s5"));
        QCOMPARE(bootQueryIdentifier("disk1s5", "12.6"), QStringLiteral("disk1s5"));

        QCOMPARE(versionFromSwVers({"ProductName:\tmacOS", "ProductVersion:\t10.15.7"}), QStringLiteral("10.15.7"));
        QCOMPARE(versionFromSwVers({}), QString());
    }

    // The handler stands on the line before its scheme, so a match depends on two neighbouring
    // lines. Chrome gets its full name; otherwise the last part of the identifier is used without
    // digits, so "org.example.browser2" gives "browser".
    void browserName_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("name");
        QTest::newRow("role line before the scheme")
            << QStringList{"        {", "            LSHandlerRoleAll = \"com.google.chrome\";",
                           "            LSHandlerURLScheme = http;"}
            << "Google Chrome";
        QTest::newRow("safari") << QStringList{"LSHandlerRoleAll = \"com.apple.safari\";", "LSHandlerURLScheme = http;"}
                                << "safari";
        QTest::newRow("digits removed") << QStringList{"LSHandlerRoleAll = \"org.example.browser2\";",
                                                       "LSHandlerURLScheme = https;"}
                                        << "browser";
        QTest::newRow("no http line") << QStringList{"LSHandlerRoleAll = \"org.mozilla.firefox\";",
                                                     "LSHandlerURLScheme = mailto;"}
                                      << QString();
        // The line before the scheme names no handler, so there is no browser to report.
        QTest::newRow("scheme line without role") << QStringList{"LSHandlerContentType = x;",
                                                                 "LSHandlerURLScheme = http;"}
                                                  << QString();
    }
    void browserName()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, name);
        QCOMPARE(browserNameFromDefaults(lines), name);
    }

    void renewFree()
    {
        QCOMPARE(renewFreeText("Macintosh HD\nTotal: 500 GB, Free: 20 GB", "18.5 GB"),
                 QStringLiteral("Macintosh HD\nTotal: 500 GB, Free: 18.5 GB"));
        // With no free size to replace, one is appended.
        QCOMPARE(renewFreeText("Stick", "1 GB"), QStringLiteral("Stick, Free: 1 GB"));
        // A name that holds the words keeps them.
        QCOMPARE(renewFreeText("A, Free: B\nTotal: 1 GB, Free: 2 GB", "3 GB"),
                 QStringLiteral("A, Free: B\nTotal: 1 GB, Free: 3 GB"));
    }
};

// No application object is created, so the functions tested here must work without one.
QTEST_APPLESS_MAIN(TestHomeTexts)
#include "test_home_texts.moc"
