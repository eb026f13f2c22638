// The large-file search from start to end: `find` through the runner over a
// Mac-like tree, the found paths checked again, the device backups, the
// exclusion list of the final pass and the end codes.
#include "platform/ProcessRunner.h"
#include "scan/FileNodes.h"
#include "scan/categories/QThreadLargeFiles.h"
#include "tests/scan/ScanFixture.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace scantest;

namespace {

/// A file of `bytes` whose last access lies `days` back.
void put(const QString &path, int bytes, int days)
{
    // Writing the file can change its access time, so the date is set back only once the content
    // is in place.
    makeFile(path, bytes);
    QVERIFY(vextest::setLastRead(path, days));
}

// The paths, names and backups are filled together, so one index means the same node in all three.
// The codes are a list so that a second finish signal would show up in a comparison.
struct Run
{
    QStringList paths;
    QStringList names;
    QList<bool> backups;
    int roots = 0;
    QList<uint> codes;
    qint64 reported = 0;
};

// Starts a search and waits for its end. The handlers have no context object, so Qt runs them
// directly in the thread that emits; they copy the nodes, because cleanup frees the global list
// later.
Run runSearch(QThreadLargeFiles &worker, const QString &days, const QString &size, bool boot = true)
{
    Run run;
    QObject::connect(&worker, &QThreadLargeFiles::OnCreateRoot, [&] { ++run.roots; });
    QObject::connect(&worker, &QThreadLargeFiles::OnLargeFileTree, [&] {
        for (const LargeFileNode *n = pLargeFileStart; n; n = n->pNext) {
            run.paths << n->strPath;
            run.names << n->strName;
            run.backups << n->bBackup;
        }
    });
    QObject::connect(&worker, &QThreadLargeFiles::CSLargeSize, [&](qint64 s, const QString &) { run.reported += s; });
    QObject::connect(&worker, &QThreadLargeFiles::OnLargeFileProcessFinish, [&](uint c) { run.codes << c; });
    worker.OnLargeFilesSelected(nullptr, days, size, boot);
    // After a timeout the added 0 makes the comparison with the expected end code fail.
    if (!QTest::qWaitFor([&] { return !run.codes.isEmpty(); }, 60000))
        run.codes << 0;
    worker.wait();
    QCoreApplication::processEvents();
    return run;
}

} // namespace

class TestLargeFiles : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test, failed ones too. The found list, the flags and the count are globals,
    // and a bScanStop left set by the stop test would carry over into the next search.
    void cleanup()
    {
        FreeNodes(pLargeFileStart, pLargeFileEnd);
        bScanStop = false;
        bIOSBackUp = false;
        LargeFileCount = 0;
    }

    void findArguments()
    {
        // The days and the size each get a plus sign, which `find` reads as "more than": 180
        // becomes +180. The path stays one argument, quotes and all, and -print0 ends each path
        // with a zero byte, so a newline in a name does not cut it.
        const QStringList args = QThreadLargeFiles::FindArguments({"/Volumes/My 'Disk' $(x)"}, "180", "104857600c");
        QCOMPARE(args, QStringList({"/Volumes/My 'Disk' $(x)", "-atime", "+180", "-size", "+104857600c", "-print0"}));
        // Another volume is searched from its mount point, whatever its name.
        QCOMPARE(QThreadLargeFiles::SearchFolders(false, "/media/x/it's -name"), QStringList{"/media/x/it's -name"});
        QCOMPARE(QThreadLargeFiles::SearchFolders(false, "relative"), QStringList());
    }

    void findsLargeOldFilesOnly()
    {
        Env env;
        const QString docs = env.home(QStringLiteral("/Documents/"));
        // Large and old, but in a folder the search does not cover.
        const QString victim = env.host("/Applications/Tool.app/Contents/big");
        put(victim, 9000, 40);
        put(docs + "yesterday.bin", 5000, 1);
        put(docs + "old.bin", 5000, 40);
        // Split at the newline, this path would yield victim as a second path, and victim is an
        // existing file, large and old enough to pass for a result.
        put(docs + "new\n" + victim, 5000, 40);
        put(docs + "$(touch PWNED)", 5000, 40);
        put(docs + "-delete", 5000, 40);
        put(docs + "it's \"big\"", 5000, 40);
        put(docs + "threshold", 4096, 40);  // not above the size threshold
        put(docs + "recent.bin", 5000, 5);
        put(env.host("/private/var/tmp/cache.bin"), 6000, 40);
        put(env.outside() + "/outside.bin", 5000, 40);
        QVERIFY(makeLink(env.outside() + "/outside.bin", docs + "link.bin"));
        QVERIFY(makeLink(env.outside(), docs + "linkdir"));
        QVERIFY(::mkfifo(QFile::encodeName(docs + "fifo").constData(), 0600) == 0);
        // A path on the exclusion list: left out by the final pass.
        put(docs + "Excluded.iso", 7000, 40);
        addBlackList(QStringLiteral("Excluded.iso"), QString());

        QThreadLargeFiles worker;
        const Run run = runSearch(worker, "10", "4096c");
        QCOMPARE(run.codes, QList<uint>{4444444});
        QStringList found = run.paths;
        // `find` gives paths in the order it meets them in the folders, so both lists are sorted
        // before they are compared.
        found.sort();
        QStringList expected{docs + "$(touch PWNED)", docs + "-delete", docs + "it's \"big\"",
                             docs + "new\n" + victim, docs + "old.bin", env.host("/private/var/tmp/cache.bin")};
        expected.sort();
        QCOMPARE(found.join('|'), expected.join('|'));
        QCOMPARE(run.roots, 1);
        // Five files of 5000 bytes in Documents and the cache file of 6000 make 31000; the 7000
        // bytes of Excluded.iso must not be in the total.
        QCOMPARE(run.reported, 5000 * 5 + 6000);
        QCOMPARE(int(LargeFileCount), 6);
        QVERIFY(!run.backups.contains(true));
        QVERIFY(!QFile::exists(worker.outputFile()));
        env.verifyNothingRan();
    }

    void nothingFoundAndStop()
    {
        Env env;
        put(env.home(QStringLiteral("/Documents/small")), 10, 40);
        {
            QThreadLargeFiles worker;
            const Run run = runSearch(worker, "10", "4096c");
            QCOMPARE(run.codes, QList<uint>{22222});
            QCOMPARE(run.roots, 0);
        }
        // A stop while `find` runs ends our own child; the category still
        // ends, once, with nothing taken.
        put(env.home(QStringLiteral("/Documents/big")), 9000, 40);
        for (int i = 0; i < 2000; ++i)
            makeFile(env.home(QStringLiteral("/Documents/many/%1/f").arg(i)), 1);
        QThreadLargeFiles worker;
        QList<uint> codes;
        int trees = 0;
        connect(&worker, &QThreadLargeFiles::OnLargeFileTree, [&] { ++trees; });
        connect(&worker, &QThreadLargeFiles::OnLargeFileProcessFinish, [&](uint c) { codes << c; });
        worker.OnLargeFilesSelected(nullptr, "10", "4096c", true);
        bScanStop = true;
        // The comma operator stops the children again at each poll before it looks at codes, so a
        // child started after an earlier stop is caught too.
        QTRY_VERIFY_WITH_TIMEOUT((vex::stopOwnChildren(), !codes.isEmpty()), 60000);
        worker.wait();
        QCoreApplication::processEvents();
        QCOMPARE(codes.size(), 1);
        QCOMPARE(trees, 0);
        QCOMPARE(vex::runningChildCount(), 0);
    }

    void deviceBackupsAboveTheThreshold()
    {
        Env env;
        const QString backups = env.home(QStringLiteral("/Library/Application Support/MobileSync/Backup/"));
        // Builds a backup whose files add up to `bytes`: the size of Info.plist is taken off the
        // hidden data file. With 20001 and a plist of 300 bytes, .hidden gets 19701. The link
        // leads to a folder with a file of 100000 bytes, which must not count.
        auto backup = [&](const QString &id, const QString &name, int bytes) {
            if (!writePlist(backups + id + "/Info.plist", {{"Display Name", name}}))
                return false;
            const qint64 plist = QFileInfo(backups + id + "/Info.plist").size();
            makeFile(backups + id + "/data/.hidden", int(bytes - plist));
            return makeLink(env.outside(), backups + id + "/link");
        };
        makeFile(env.outside() + "/huge", 100000);
        // The threshold below is 20000 and has to be exceeded: 20000 stays out, 20001 is taken.
        // The 90000 bytes of noname do not help it, since its display name is empty.
        QVERIFY(backup("equal", "Equal Phone", 20000));
        QVERIFY(backup("above", "Tester's \"Phone\"", 20001));
        QVERIFY(backup("noname", "", 90000));
        bIOSBackUp = true;
        QThreadLargeFiles worker;
        const Run run = runSearch(worker, "10", "20000c");
        QCOMPARE(run.codes, QList<uint>{4444444});
        QCOMPARE(run.paths, QStringList{QDir::cleanPath(backups + "above")});
        QCOMPARE(run.names, QStringList{"Tester's \"Phone\""});
        QCOMPARE(run.backups, QList<bool>{true});
        QCOMPARE(run.reported, qint64(20001));
    }
};

QTEST_GUILESS_MAIN(TestLargeFiles)
#include "test_largefiles.moc"
