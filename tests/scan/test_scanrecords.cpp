// Result records and their lists, and the folder measurement every worker uses.
#include "scan/EntryTotals.h"
#include "scan/FolderSize.h"
#include "scan/JunkItemRecord.h"
#include "scan/ScanItemRecord.h"
#include "tests/scan/ScanFixture.h"

#include <QThread>

#include "platform/fileops/FileOps.h"
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtTest>

using namespace scantest;

// Covers the linked result records and the functions that measure folders. GetSize adds to a
// per-thread total, dwSize, while folderTotals, walkTree, countEntries and measureInOrder return
// or report their results. The tests build small trees in temporary folders, often with links that
// lead out of the tree or back into it, so that following a link would give a wrong sum or never
// end.
class TestScanRecords : public QObject
{
    Q_OBJECT
private slots:
    void textsAreKeptWhole_data();
    void textsAreKeptWhole();
    void appendWalkAndEmpty();
    void getSizeCountsFilesNotLinks();
    void getSizeTotalsStayPerThread();
    void measuredItemsAreTakenAsThemselves();
    void walkDoesNotFollowLinksOrLoop();
    void listingRefusesNamesThatCannotBeJoined();
    void deepTreeIsWalkedWithFewDescriptors();
    void walksEndWhenTheScanStops();
    void bigFolderIsMeasuredInParts_data();
    void bigFolderIsMeasuredInParts();
    void unspellableNamesAreLeftOut();
};

void TestScanRecords::textsAreKeptWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("255") << QString(255, QLatin1Char('a'));
    QTest::newRow("4000") << QString(4000, QLatin1Char('a'));
    QTest::newRow("accents and CJK") << QStringLiteral("/Users/zoë/Library/Caches/日本");
    // The emoji takes two UTF-16 units, which land at positions 254 and 255. Cutting the text to
    // 255 units would split the pair, and the whole text is 257 units long.
    QTest::newRow("surrogate at 255") << QString(254, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F600") + "b";
    QTest::newRow("leading BOM kept") << QString(QChar(0xFEFF)) + QStringLiteral("x");
}

void TestScanRecords::textsAreKeptWhole()
{
    QFETCH(QString, text);
    // An empty list is two null pointers. AppendRecord takes both by reference and sets them when
    // it adds the first record.
    ScanItemRecord *head = nullptr, *tail = nullptr;
    ScanItemRecord *r = AppendRecord(head, tail);
    QCOMPARE(r->nFileCount, -1); // not counted until a worker says so
    FillRecord(r, 7, 1, text, text + "n");
    // A cut path could name an ancestor folder: the record holds all of it.
    QCOMPARE(RecordFullPath(r), text);
    QCOMPARE(RecordName(r), text + "n");
    FreeRecordList(head, tail);
}

void TestScanRecords::appendWalkAndEmpty()
{
    JunkItemRecord *head = nullptr, *tail = nullptr;
    FreeRecordList(head, tail); // empty list: nothing to release
    QVERIFY(!head && !tail);
    for (int i = 1; i <= 3; ++i)
        FillRecord(AppendRecord(head, tail), i, quint32(i), QStringLiteral("/p%1").arg(i), QStringLiteral("p%1").arg(i));
    // Three appended records keep their order: the tail is the third, with index 3, and its pNext
    // is null so that a walk ends there.
    QCOMPARE(RecordListLength(head), 3);
    QCOMPARE(tail->dwIndex, 3u);
    QVERIFY(tail->pNext == nullptr);
    QCOMPARE(tail->dwFileCount, 0u); // zero-filled
    QCOMPARE(listPaths(head, QString()), QStringList({"/p1", "/p2", "/p3"}));
    FreeRecordList(head, tail);
    // Freeing also sets both pointers to null, so the list can be filled again or freed twice.
    QVERIFY(!head && !tail);
}

void TestScanRecords::getSizeCountsFilesNotLinks()
{
    QTemporaryDir dir;
    const QString d = dir.path() + QStringLiteral("/folder");
    makeFile(d + QStringLiteral("/a"), 100);
    makeFile(d + QStringLiteral("/b"), 250);
    makeFile(d + QStringLiteral("/sub/c"), 50);
    makeFile(d + QStringLiteral("/.hidden"), 7);
    makeFile(dir.path() + QStringLiteral("/big/x"), 100000);
    QVERIFY(makeLink(dir.path() + QStringLiteral("/big"), d + QStringLiteral("/linkToFolder")));
    QVERIFY(makeLink(dir.path() + QStringLiteral("/big/x"), d + QStringLiteral("/linkToFile")));
    // This link points back to the folder being measured; a walk that followed it would go round
    // without end.
    QVERIFY(makeLink(d, d + QStringLiteral("/sub/loop")));
    QDir().mkpath(dir.path() + QStringLiteral("/empty"));

    // GetSize adds to this total and never clears it, so the caller has to set it to 0 before a
    // new measurement.
    dwSize = 0;
    // 100 + 250 + 50 + 7: the subfolder and the hidden file count, the three links do not.
    // Measuring /sub later adds its 50 again and gives 457.
    QCOMPARE(GetSize(d), qint64(407));
    QCOMPARE(GetSize(dir.path() + QStringLiteral("/empty")), qint64(407)); // adds nothing
    QCOMPARE(GetSize(d + QStringLiteral("/a")), qint64(407));               // a file adds nothing
    QCOMPARE(GetSize(dir.path() + QStringLiteral("/missing")), qint64(407));
    QCOMPARE(GetSize(d + QStringLiteral("/sub")), qint64(457));             // no reset: the sum
    // A starting link is not walked: what it points at is not what is removed.
    dwSize = 0;
    QCOMPARE(GetSize(d + QStringLiteral("/linkToFolder")), qint64(0));
}

void TestScanRecords::getSizeTotalsStayPerThread()
{
    QTemporaryDir dir;
    for (int i = 0; i < 200; ++i) {
        makeFile(dir.path() + QStringLiteral("/one/f%1").arg(i), 10);
        makeFile(dir.path() + QStringLiteral("/two/f%1").arg(i), 1000);
    }
    qint64 results[2] = {0, 0};
    // The folder and the index are captured by value, because measure returns before the thread
    // runs. Each thread writes its own element of results, so no lock is needed.
    auto measure = [&](int k, const QString &folder) {
        return QThread::create([&results, k, folder] {
            qint64 last = 0;
            // Twenty rounds make the two threads overlap. With a shared total the sums would mix;
            // apart, they are 200 × 10 = 2000 and 200 × 1000 = 200000.
            for (int round = 0; round < 20; ++round) {
                dwSize = 0;
                last = GetSize(folder);
            }
            results[k] = last;
        });
    };
    QThread *a = measure(0, dir.path() + QStringLiteral("/one"));
    QThread *b = measure(1, dir.path() + QStringLiteral("/two"));
    dwSize = 5; // the test thread's own total is untouched by both
    a->start();
    b->start();
    // Both threads must have ended before their results are read and the objects are deleted.
    a->wait();
    b->wait();
    delete a;
    delete b;
    QCOMPARE(results[0], qint64(2000));
    QCOMPARE(results[1], qint64(200000));
    QCOMPARE(dwSize, qint64(5));
}

void TestScanRecords::measuredItemsAreTakenAsThemselves()
{
    QTemporaryDir dir;
    const QString big = makeFile(dir.path() + QStringLiteral("/outside/big"), 5000);
    const QString folderLink = dir.path() + QStringLiteral("/in/folderLink");
    QVERIFY(makeLink(dir.path() + QStringLiteral("/outside"), folderLink));
    QVERIFY(makeLink(big, dir.path() + QStringLiteral("/in/fileLink")));
    makeFile(dir.path() + QStringLiteral("/in/folder/x"), 30);
    // The folder behind the link holds 5000 bytes, but the link counts with its own size only,
    // since removing it would free no more than that.
    QCOMPARE(MeasureItem(folderLink), linkSize(dir.path() + QStringLiteral("/outside")));
    QCOMPARE(MeasureItem(dir.path() + QStringLiteral("/in/fileLink")), linkSize(big));
    QCOMPARE(MeasureItem(dir.path() + QStringLiteral("/in/folder")), qint64(30));
    QCOMPARE(MeasureItem(big), qint64(5000));
    QCOMPARE(MeasureItem(dir.path() + QStringLiteral("/none")), qint64(0));
    // Each link counts as one entry and is not entered. A plain file counts as 1 and a missing
    // path as 0.
    QCOMPARE(vexscan::countEntries(dir.path() + QStringLiteral("/in")), 3u);
    QCOMPARE(vexscan::countEntries(big), 1u);
    QCOMPARE(vexscan::countEntries(dir.path() + QStringLiteral("/none")), 0u);
}

void TestScanRecords::walkDoesNotFollowLinksOrLoop()
{
    QTemporaryDir dir;
    const QString top = dir.path() + QStringLiteral("/top");
    makeFile(top + QStringLiteral("/b/file"), 1);
    makeFile(top + QStringLiteral("/a"), 1);
    makeFile(dir.path() + QStringLiteral("/outside/secret"), 1);
    QVERIFY(makeLink(dir.path() + QStringLiteral("/outside"), top + QStringLiteral("/c")));
    QVERIFY(makeLink(top, top + QStringLiteral("/b/loop")));
    QStringList seen, misnamed;
    vexscan::walkTree(top, [&](const QString &p, const QString &name, vexscan::ItemType t) {
        // The temporary folder's path is cut off to make the results comparable, and links get an
        // "@" so that their reported type is checked as well.
        seen << p.mid(dir.path().size()) + (t == vexscan::ItemType::Link ? QStringLiteral("@") : QString());
        if (p.mid(p.lastIndexOf(QLatin1Char('/')) + 1) != name)
            misnamed << name + QStringLiteral(" for ") + p;
    });
    // A folder is reported before what it holds, and names come sorted, although b was created
    // before a. Both links appear once and nothing behind them does.
    QCOMPARE(seen, QStringList({"/top", "/top/a", "/top/b", "/top/b/file", "/top/b/loop@", "/top/c@"}));
    QCOMPARE(misnamed, QStringList());
    seen.clear();
    vexscan::walkTree(top + QStringLiteral("/c"), [&](const QString &p, const QString &, vexscan::ItemType) { seen << p; });
    QCOMPARE(seen.size(), 1); // the link itself, not its target's contents
}

void TestScanRecords::listingRefusesNamesThatCannotBeJoined()
{
    // Refused are the empty name, the two dot entries and whatever contains a slash, because
    // joined to a folder they would name another place. Dashes, line feeds and shell characters
    // are ordinary parts of a file name and pass.
    for (const char *bad : {"", ".", "..", "a/b", "/"})
        QVERIFY2(!vexscan::isPlainName(QString::fromUtf8(bad)), bad);
    for (const char *good : {"...", ".x", "-rf", "a\nb", "$(touch x)", "it's"})
        QVERIFY2(vexscan::isPlainName(QString::fromUtf8(good)), good);
    QTemporaryDir dir;
    makeFile(dir.path() + QStringLiteral("/b"), 1);
    makeFile(dir.path() + QStringLiteral("/.a"), 1);
    makeFile(dir.path() + QStringLiteral("/A"), 1);
    QCOMPARE(vexscan::listFolderNames(dir.path()), QStringList({".a", "A", "b"}));
    QCOMPARE(vexscan::listFolderNames(dir.path() + QStringLiteral("/missing")), QStringList());
}

void TestScanRecords::deepTreeIsWalkedWithFewDescriptors()
{
    QTemporaryDir dir(vextest::fastTempBase() + QStringLiteral("/vexdeep-XXXXXX"));
    const int files = vextest::makeDeepTree(dir.path(), "top", 20000, 1000, 7);
    QVERIFY(files > 0);
    const QString top = dir.path() + QStringLiteral("/top");
    vexscan::FolderTotals totals;
    int walked = 0, deepest = 0;
    {
        // With at most 64 descriptors, a walk that kept one open for each level could not get
        // through 20000 levels. The limit ends with this block, before the tree is removed.
        vextest::ScopedFdLimit fewDescriptors(64);
        // In a worker thread, as a scan measures, with that thread's stack.
        QThread *t = QThread::create([&] {
            totals = vexscan::folderTotals(top);
            vexscan::walkTree(top, [&](const QString &p, const QString &, vexscan::ItemType) {
                ++walked;
                deepest = qMax(deepest, int(p.count(QLatin1Char('/'))));
            });
        });
        t->start();
        // The thread writes to locals of this function through references, so it has to be over
        // before they are read. The limit is four minutes.
        QVERIFY(t->wait(240000));
        delete t;
    }
    QCOMPARE(totals.bytes, qint64(7) * files);
    QCOMPARE(int(totals.files), files);
    QCOMPARE(walked, 1 + 20000 + files); // the top, every folder, every file
    // The deepest entry is a file in the last of the 20000 folders below top, hence one slash more
    // than 20000.
    QCOMPARE(deepest, int(top.count(QLatin1Char('/'))) + 20001);
    QVERIFY(vex::removePath(top).gone); // the temporary folder's own removal spells paths out
}

void TestScanRecords::walksEndWhenTheScanStops()
{
    QTemporaryDir dir;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 3; ++j)
            makeFile(dir.path() + QStringLiteral("/top/d%1/f%2").arg(i).arg(j), 1);
    for (int i = 0; i < 2000; ++i)
        makeFile(dir.path() + QStringLiteral("/flat/f%1").arg(i), 1);
    const QString top = dir.path() + QStringLiteral("/top");
    std::atomic<bool> stop{false};
    // Declared after stop, so the scope is gone before the flag it points to.
    const vexscan::StopScope scope(&stop);
    QCOMPARE(vexscan::folderTotals(top).files, 60u);

    // Stopped while the second folder is read: the walk goes no further.
    int folders = 0;
    // The callback runs for each folder read: top first, which holds no files itself, then one
    // subfolder with 3. So no more than 3 files can have been counted when the walk ends.
    const vexscan::FolderTotals part = vexscan::folderTotals(top, [&] {
        if (++folders == 2)
            stop = true;
    });
    QCOMPARE(folders, 2);
    QVERIFY(part.files <= 3);
    int visits = 0;
    stop = false;
    vexscan::walkTree(top, [&](const QString &, const QString &, vexscan::ItemType) {
        if (++visits == 3)
            stop = true;
    });
    QCOMPARE(visits, 3);
    // Listings and counts of a big folder give up as well.
    QVERIFY(vexscan::listFolderNames(dir.path() + QStringLiteral("/flat")).isEmpty());
    QVERIFY(vexscan::countEntries(dir.path() + QStringLiteral("/flat")) < 2000u);
    stop = false;
    QCOMPARE(vexscan::listFolderNames(dir.path() + QStringLiteral("/flat")).size(), 2000);

    // Entries measured side by side: the helper threads see the flag too.
    QStringList paths;
    for (int k = 0; k < 40; ++k)
        paths << top;
    QVector<int> counts;
    // Appends without a lock, so it depends on measureInOrder calling it for one entry at a time,
    // whatever the helpers do.
    const auto take = [&](int, const vexscan::EntryTotals &t) { counts << t.files; };
    QCOMPARE(vexscan::measureInOrder(paths, nullptr, take), 40);
    QCOMPARE(counts, QVector<int>(40, 60));
    counts.clear();
    stop = true;
    // Even when stopped, each of the 40 paths is handed to the callback, with a count of 0. The
    // returned number therefore does not tell a stopped run from a complete one.
    QCOMPARE(vexscan::measureInOrder(paths, nullptr, take), 40);
    QCOMPARE(counts, QVector<int>(40, 0));
}

void TestScanRecords::bigFolderIsMeasuredInParts_data()
{
    QTest::addColumn<QString>("above");
    // The 40 folders lie directly in top, or two levels down, where the walk first meets folders
    // with a single entry and nothing to divide.
    QTest::newRow("parts at the top") << QString();
    QTest::newRow("parts two levels down") << QStringLiteral("/only/one");
}

void TestScanRecords::bigFolderIsMeasuredInParts()
{
    // Long enough that the walk borrows helpers: every part is counted once,
    // and no helper goes through a link.
    QFETCH(QString, above);
    QTemporaryDir dir;
    const QString top = dir.path() + QStringLiteral("/top");
    const QString base = top + above;
    qint64 bytes = 0;
    quint32 files = 0;
    for (int d = 0; d < 40; ++d) {
        for (int f = 0; f < 150; ++f, ++files) {
            // Files in folder d have d + 1 bytes, so a part missed or counted twice changes the
            // sum. In all there are 40 × 150 = 6000 files and 150 × 820 = 123000 bytes.
            makeFile(base + QStringLiteral("/d%1/s/f%2").arg(d).arg(f), d + 1);
            bytes += d + 1;
        }
    }
    // Following either link to this folder would add 300 files and 300000 bytes, far too much to
    // be overlooked.
    for (int k = 0; k < 300; ++k)
        makeFile(dir.path() + QStringLiteral("/outside/f%1").arg(k), 1000);
    QVERIFY(makeLink(dir.path() + QStringLiteral("/outside"), base + QStringLiteral("/d7/s/out")));
    QVERIFY(makeLink(dir.path() + QStringLiteral("/outside"), base + QStringLiteral("/dlink")));
    QVERIFY(makeLink(top, base + QStringLiteral("/d9/loop")));
    // Links count as files but add no bytes, so 6003 files are expected with the byte sum
    // unchanged.
    files += 3; // the links themselves
    // Repeated because the threads may share the work differently each time, while the totals must
    // stay the same.
    for (int round = 0; round < 3; ++round) {
        const vexscan::FolderTotals t = vexscan::folderTotals(top);
        QCOMPARE(t.files, files);
        QCOMPARE(t.bytes, bytes);
    }
}

void TestScanRecords::unspellableNamesAreLeftOut()
{
    QTemporaryDir dir;
    // The names are built as raw bytes and passed to the system calls directly, as a QString could
    // not carry the invalid ones.
    const QByteArray top = QFile::encodeName(dir.path()) + "/top";
    QVERIFY(::mkdir(top.constData(), 0755) == 0);
    QVERIFY(::mkdir((top + "/sub\xff").constData(), 0755) == 0);
    // The first two names are not valid UTF-8, while the third is the proper encoding of the
    // replacement character itself and so survives decoding and encoding. If open fails, close
    // gets -1 and fails too, so the one check covers both calls.
    for (const char *raw : {"/caf\xe9", "/caf\xff", "/caf\xef\xbf\xbd", "/sub\xff/inner"})
        QVERIFY(::close(::open((top + raw).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644)) == 0);
    QStringList seen;
    vexscan::walkTree(QFile::decodeName(top), [&](const QString &p, const QString &, vexscan::ItemType) {
        seen << p.mid(dir.path().size());
    });
    // Three names decode alike: only the one that spells its name is reported,
    // once; the unspellable folder is left out with what it holds.
    QCOMPARE(seen, QStringList({QStringLiteral("/top"), QStringLiteral("/top/caf") + QChar(QChar::ReplacementCharacter)}));
    // The size of the whole folder still counts every file on disk.
    QCOMPARE(vexscan::folderTotals(QFile::decodeName(top)).files, 4u);
}

// Needs no widgets, so the tests run with a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestScanRecords)
#include "test_scanrecords.moc"
