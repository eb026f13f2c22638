// The evaluation of a memory measurement on canned top and system_profiler lines.
#include "tools/memory/MemoryResult.h"

#include <QtTest>

// Lines of text go straight into memory::evaluate() and the returned values are compared, so no
// command is run. The system version picks the form of the "PhysMem" line: 10.7 and 10.8.5 read
// the older one with five amounts, while the later versions and an empty one read the newer one
// with three.
class TestMemoryResult : public QObject
{
    Q_OBJECT
private slots:
    void evaluates_data()
    {
        QTest::addColumn<QStringList>("physMem");
        QTest::addColumn<QStringList>("total");
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("free");
        QTest::addColumn<QStringList>("chart");
        const QStringList sixteen{"      Memory: 16 GB"};
        // The percentages come from the free amount and the total, not from the used amount. 295
        // MB of 16384 MB is 1.8 %, cut to 1, and used is the rest, 99. Dividing 7895 by the total
        // would give 48.
        QTest::newRow("newer form") << QStringList{"PhysMem: 7895M used (1591M wired), 295M unused."} << sixteen
                                    << "10.13.6" << 99 << 1
                                    << QStringList{"Wired,1591,#ff00ff", "Used,7895,#9370DB", "Free,295,#ffff00"};
        // The unit counts for the percentage: 1.5 GB of 16 GB is 9.375 %, cut to 9. The chart line
        // keeps the number as printed, without its unit.
        QTest::newRow("free in G") << QStringList{"PhysMem: 7895M used (1591M wired), 1.5G unused."} << sixteen << ""
                                   << 91 << 9
                                   << QStringList{"Wired,1591,#ff00ff", "Used,7895,#9370DB", "Free,1.5,#ffff00"};
        // 295 KB is far below one percent of 16 GB, so free is cut to 0 and used becomes 100.
        QTest::newRow("free in K") << QStringList{"PhysMem: 7895M used (1591M wired), 295K unused."} << sixteen << "10.9"
                                   << 100 << 0
                                   << QStringList{"Wired,1591,#ff00ff", "Used,7895,#9370DB", "Free,295,#ffff00"};
        // 4608 MB of 8192 MB is 56.25 %, which gives 56 free and 44 used.
        QTest::newRow("older form")
            << QStringList{"PhysMem: 1024M wired, 1536M active, 512M inactive, 3072M used, 4608M free."}
            << QStringList{"Memory: 8 GB"} << "10.8.5" << 44 << 56
            << QStringList{"Wired,1024,#ff00ff", "Active,1536,#00bfff", "Inactive,512,#808080", "Used,3072,#9370DB",
                           "Free,4608,#ffff00"};
        // Both inputs repeat, and the last line of each wins. The first total of 2 GB would give
        // 14 % free instead of 1.
        QTest::newRow("last line counts")
            << QStringList{"PhysMem: 1M used (1M wired), 1M unused.", "PhysMem: 7895M used (1591M wired), 295M unused."}
            << QStringList{"Memory: 2 GB", "Memory: 16 GB"} << "11.2" << 99 << 1
            << QStringList{"Wired,1591,#ff00ff", "Used,7895,#9370DB", "Free,295,#ffff00"};
        // A total that is missing, fractional or in another unit divides by
        // nothing: 0 % used and free.
        QTest::newRow("no total") << QStringList{"PhysMem: 7895M used (1591M wired), 295M unused."} << QStringList{}
                                  << "" << 0 << 0
                                  << QStringList{"Wired,1591,#ff00ff", "Used,7895,#9370DB", "Free,295,#ffff00"};
        QTest::newRow("fractional total") << QStringList{"PhysMem: 7895M used (1591M wired), 295M unused."}
                                          << QStringList{"Memory: 15.5 GB"} << "" << 0 << 0
                                          << QStringList{"Wired,1591,#ff00ff", "Used,7895,#9370DB",
                                                         "Free,295,#ffff00"};
        // The chart lines are there even without input, with their amounts left empty.
        QTest::newRow("empty files") << QStringList{} << QStringList{} << "" << 0 << 0
                                     << QStringList{"Wired,,#ff00ff", "Used,,#9370DB", "Free,,#ffff00"};
        // The total is known but the free amount is missing, so free counts as 0 and used as 100.
        // Without a total both would be 0.
        QTest::newRow("short older line") << QStringList{"PhysMem: 1024M wired"} << QStringList{"Memory: 8 GB"}
                                          << "10.7" << 100 << 0
                                          << QStringList{"Wired,1024,#ff00ff", "Active,,#00bfff",
                                                         "Inactive,,#808080", "Used,,#9370DB", "Free,,#ffff00"};
    }
    void evaluates()
    {
        QFETCH(QStringList, physMem);
        QFETCH(QStringList, total);
        QFETCH(QString, os);
        QFETCH(int, used);
        QFETCH(int, free);
        QFETCH(QStringList, chart);
        const memory::Evaluation e = memory::evaluate(physMem, total, os);
        QCOMPARE(e.percentUsed, used);
        QCOMPARE(e.percentFree, free);
        QCOMPARE(e.chartLines, chart);
    }

    void amountsAndTotalText()
    {
        const memory::Evaluation e = memory::evaluate({"PhysMem: 2G used (1591M wired), 295M unused."},
                                                      {"      Memory:   16   GB  "}, "10.14");
        // The blanks around and inside the amount shrink to a single space.
        QCOMPARE(e.totalText, QString("16 GB"));
        QVERIFY(e.usedSet && e.freeSet);
        // Units are binary: G shifts by 30 bits and M by 20, so 2G is 2147483648 bytes.
        QCOMPARE(e.usedBytes, qint64(2) << 30);
        QCOMPARE(e.freeBytes, qint64(295) << 20);
        // An amount without a unit leaves the earlier text in place.
        const memory::Evaluation bare = memory::evaluate({"PhysMem: 7895 used (1591M wired), 295 unused."},
                                                         {"Memory: 16 GB"}, "");
        // The flags tell an amount that was not understood from a real zero, so a caller should
        // look at them before using the byte counts.
        QVERIFY(!bare.usedSet && !bare.freeSet);
        QVERIFY(!memory::evaluate({}, {}, "").totalSet);
    }
};

QTEST_GUILESS_MAIN(TestMemoryResult)
#include "test_memory_result.moc"
