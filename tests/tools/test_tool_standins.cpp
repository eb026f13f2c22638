// The stand-ins behind the login items and the memory optimizer: osascript on
// a fixture autostart folder with hostile names, top and system_profiler on
// this machine's /proc/meminfo and on meminfo files of our own, and purge.
#include "tests/support/TestSupport.h"
#include "tests/tools/LoginFixture.h"
#include "tools/loginitems/LoginItemQuery.h"
#include "tools/memory/MemoryResult.h"
#include "platform/ProcessRunner.h"

#include <QtTest>
#include <sys/stat.h>

class TestToolStandIns : public QObject
{
    Q_OBJECT
private slots:
    void init() { qunsetenv("VEXILON_TOOLS"); }

    void listsAndRemovesOnlyTheCheckedEntry()
    {
        vextest::ScopedRoot root;
        using namespace loginfixture;
        const QString quoteFile = writeEntry("a.desktop", "Quote\" 'x' $(touch pwned) `id`", "/opt/a/run --flag");
        writeEntry("b.desktop", "Quote", "/opt/b/run");
        writeEntry("c.desktop", "-e", "\"/opt/with space/c\" %U");
        writeEntry("d.desktop", "Hidden one", "/opt/d", true);
        // A file name that is not UTF-8: listed or skipped, never a crash.
        writeEntry("e\xff.desktop", "Odd bytes", "/opt/e/run");
        // A link to an outside entry and a FIFO are not login items.
        QTemporaryDir outside;
        QFile outsideEntry(outside.path() + "/x.desktop");
        QVERIFY(outsideEntry.open(QIODevice::WriteOnly));
        outsideEntry.write("[Desktop Entry]\nName=Outside\nExec=/bin/outside\n");
        outsideEntry.close();
        QVERIFY(QFile::link(outsideEntry.fileName(), autostartFolder() + "/link.desktop"));
        QCOMPARE(::mkfifo(QFile::encodeName(autostartFolder() + "/fifo.desktop").constData(), 0600), 0);

        const auto items = [] {
            const loginitems::Lists l = loginitems::query();
            QStringList pairs;
            for (int i = 0; i < l.name.size(); ++i)
                if (l.name.at(i) != "Odd bytes")
                    pairs << l.name.at(i) + " | " + loginitems::entryAt(l.path, i);
            return pairs;
        };
        const loginitems::Lists lists = loginitems::query();
        QCOMPARE(lists.kind.size(), lists.name.size());
        QCOMPARE(items(), (QStringList{"Quote\" 'x' $(touch pwned) `id` | /opt/a/run", "Quote | /opt/b/run",
                                       "-e | /opt/with space/c"}));

        // Name and path must both match: a name alone, a prefix or a wrong
        // path removes nothing.
        QVERIFY(loginitems::remove("Quo", "/opt/b/run"));
        QVERIFY(loginitems::remove("Quote", "/opt/a/run"));
        QVERIFY(loginitems::remove("Quote", "/opt/e/run"));
        QCOMPARE(items().size(), 3);
        QVERIFY(loginitems::remove(lists.name.at(0), lists.path.at(0)));
        QVERIFY(!QFile::exists(quoteFile));
        QVERIFY(!QFile::exists(root.path() + "/pwned") && !QFile::exists("pwned"));
        QCOMPARE(items(), (QStringList{"Quote | /opt/b/run", "-e | /opt/with space/c"}));
        QVERIFY(QFile::exists(outsideEntry.fileName()));
    }

    void answersSplitAtCommaBlank()
    {
        QCOMPARE(loginitems::splitAnswer({"a, b,c, , d"}), (QStringList{"a", "b,c", "d"}));
        QCOMPARE(loginitems::splitAnswer({""}), QStringList());
        QCOMPARE(loginitems::entryAt({"x"}, 3), QString());
    }

    void memoryLinesFromThisMachine()
    {
        vextest::ScopedRoot root;
        const vex::RunResult top = vex::runTool("top", {"-l", "1", "-s", "0"});
        const vex::RunResult hw = vex::runTool("system_profiler", {"SPHardwareDataType"});
        QVERIFY(top.ok() && hw.ok());
        const QStringList phys = top.out.filter("PhysMem");
        const QStringList total = hw.out.filter("Memory:");
        QCOMPARE(phys.size(), 1);
        QCOMPARE(total.size(), 1);
        QVERIFY2(QRegularExpression("^PhysMem: \\d+M used \\(\\d+M wired\\), \\d+M unused\\.$").match(phys.at(0)).hasMatch(),
                 qPrintable(phys.at(0)));
        const memory::Evaluation e = memory::evaluate(phys, total, QString());
        QVERIFY(e.usedBytes > 0 && e.freeBytes > 0);
        QVERIFY(e.percentUsed > 0 && e.percentUsed <= 100);
        QCOMPARE(e.percentUsed + e.percentFree, 100);
    }

    // Used is what the kernel does not count as available: a page cache it
    // drops on demand is neither "used" before a clean-up nor "freed" by it.
    void memoryUsedIsWhatIsNotAvailable_data()
    {
        QTest::addColumn<QByteArray>("meminfo");
        QTest::addColumn<qint64>("availableKb"); // what the page should count as unused
        QTest::newRow("page cache") << QByteArray("MemTotal:       25165824 kB\nMemFree:          323584 kB\n"
                                                  "MemAvailable:   24748032 kB\nBuffers:  1000 kB\n"
                                                  "Cached:         23000000 kB\nSUnreclaim:   204800 kB\n")
                                    << qint64(24748032);
        QTest::newRow("nothing cached") << QByteArray("MemTotal: 8388608 kB\nMemFree: 4718592 kB\n"
                                                      "MemAvailable: 4718592 kB\n")
                                        << qint64(4718592);
        // A kernel without the line: only free pages are known to be free.
        QTest::newRow("old kernel") << QByteArray("MemTotal: 8388608 kB\nMemFree: 1048576 kB\nCached: 6000000 kB\n")
                                    << qint64(1048576);
        QTest::newRow("more available than installed")
            << QByteArray("MemTotal: 8388608 kB\nMemFree: 1048576 kB\nMemAvailable: 99999999 kB\n") << qint64(8388608);
    }
    void memoryUsedIsWhatIsNotAvailable()
    {
        QFETCH(QByteArray, meminfo);
        QFETCH(qint64, availableKb);
        vextest::ScopedRoot root;
        QTemporaryDir dir;
        const QString file = dir.filePath("meminfo \"$(id)\"\n-x");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(meminfo) == meminfo.size());
        f.close();
        qputenv("VEXILON_MEMINFO", QFile::encodeName(file));
        const vex::RunResult top = vex::runTool("top", {"-l", "1", "-s", "0"});
        const vex::RunResult hw = vex::runTool("system_profiler", {"SPHardwareDataType"});
        qunsetenv("VEXILON_MEMINFO");
        QVERIFY(top.ok() && hw.ok());

        qint64 totalKb = 0;
        for (const QByteArray &line : meminfo.split('\n'))
            if (line.startsWith("MemTotal:"))
                totalKb = line.simplified().split(' ').value(1).toLongLong();
        const qint64 usedM = (totalKb - availableKb) / 1024, freeM = availableKb / 1024;
        const qint64 totalMb = (totalKb + 1048575) / 1048576 * 1024; // whole GB, as the Mac states them
        const memory::Evaluation e =
            memory::evaluate(top.out.filter("PhysMem"), hw.out.filter("Memory:"), QStringLiteral("10.13.6"));
        QCOMPARE(e.usedBytes, usedM * 1048576);
        QCOMPARE(e.freeBytes, freeM * 1048576);
        QCOMPARE(e.percentFree, int(freeM * 100 / totalMb));
        QCOMPARE(e.percentUsed, 100 - int(freeM * 100 / totalMb));
    }

    void purgeIsQuietUnderATestRoot()
    {
        vextest::ScopedRoot root;
        const vex::RunResult r = vex::runTool("purge", {}, vex::Channels::Merged);
        QVERIFY(r.ok());
        QVERIFY(r.rawOut.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestToolStandIns)
#include "test_tool_standins.moc"
