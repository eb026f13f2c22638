// The caches and logs workers on a Mac-like tree with hostile names among
// the entries: what is recorded, how it is measured, and the signals.
#include "scan/categories/QThreadCache.h"
#include "scan/categories/QThreadLogs.h"
#include "platform/fileops/FileOps.h"
#include "tests/scan/ScanFixture.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QtTest>
#include <algorithm>

using namespace scantest;

namespace {

// Runs the caches and logs workers over small trees built on disk and checks three things: the
// global record lists they fill, the start, tree and finish events, and the size reports sent on
// the way. The builders below lay out the files, runWorker() returns what was signalled, and the
// list helpers turn records into values that can be compared. The record lists, the counters and
// the stop flag are globals shared by all tests, so a test sets up files, preferences and seeds
// before it runs a worker. The names here carry quotes, shell syntax, a newline and a leading
// dash.
const QStringList kHostile = {"it's \"quoted\"", "$(touch PWNED)", "`touch PWNED`", "new\nline", "-rf"};

// Two records of one name fall together in the map, the later one winning, so tests that care
// about duplicates check the indexes or pNext as well. A null head gives an empty map.
QMap<QString, qint64> sizesByName(const ScanItemRecord *r)
{
    QMap<QString, qint64> m;
    for (; r; r = r->pNext)
        m.insert(RecordName(r), r->llSize);
    return m;
}

// Keeps the order of the list and does not sort, so one comparison checks the numbering, the order
// and the length.
QList<quint32> indexes(const ScanItemRecord *r)
{
    QList<quint32> out;
    for (; r; r = r->pNext)
        out << r->dwIndex;
    return out;
}

/// A record that a step which did not run must leave in place.
void seed(ScanItemRecord *&head, ScanItemRecord *&tail)
{
    FreeRecordList(head, tail);
    FillRecord(AppendRecord(head, tail), 1, 1, QStringLiteral("/sentinel"), QStringLiteral("sentinel"));
}

// True only if the sentinel is the sole record: a list that was emptied, refilled or appended to
// fails.
bool isSeed(const ScanItemRecord *head)
{
    return head && !head->pNext && RecordFullPath(head) == QLatin1String("/sentinel");
}

// The totals in the tests are counted from this tree, so a file added here changes them. A QVERIFY
// that fails in a helper leaves the helper only; the calling test goes on.
void buildCaches(const Env &env)
{
    const QString c = env.home(QStringLiteral("/Library/Caches/"));
    makeFile(c + "com.example.app/a", 100);
    makeFile(c + "com.example.app/b", 250);
    makeFile(c + "com.example.app/sub/c", 50);
    makeFile(c + "com.example.app/.hidden", 7);
    makeFile(c + "plain.cache", 30);
    makeFile(c + ".DS_Store", 5);
    // Has to be a second file beside .DS_Store for the count of 11 user names to hold, so the file
    // system must tell letter case apart.
    makeFile(c + ".ds_STORE", 5);
    // Stops before the last name, "-rf", which becomes a folder below. The sizes run from 11 to
    // 14, so each name can be told by its size.
    for (int i = 0; i < kHostile.size() - 1; ++i)
        makeFile(c + kHostile[i], 11 + i);
    makeFile(c + "-rf/x", 15);
    // Large on purpose: if the link to this folder were followed, 100000 bytes would show up in
    // the sizes.
    makeFile(env.outside() + "/big", 100000);
    QVERIFY(makeLink(env.outside(), c + "outsideLink"));
    QVERIFY(makeLink(env.outside() + "/gone", c + "dangling"));
    makeFile(env.host("/Library/Caches/com.apple.sys/data"), 1000);
    makeFile(env.host("/Library/Caches/sys.log"), 20);
    makeFile(env.home("/Pictures/iPod Photo Cache/F00/a.ithmb"), 500);
    makeFile(env.home("/Pictures/iPod Photo Cache/iPod Photo Database"), 40);
    makeFile(env.home("/Pictures/Other/My iPod Photo Backup"), 60);
    makeFile(env.home("/Pictures/normal.jpg"), 1);
}

// Three user names and two system names at the top level. The .DS_Store is counted in the tree's
// total but gets no record.
void buildLogs(const Env &env)
{
    makeFile(env.home("/Library/Logs/app.log"), 10);
    makeFile(env.home("/Library/Logs/DiagnosticReports/r1"), 20);
    makeFile(env.home("/Library/Logs/DiagnosticReports/r2"), 30);
    makeFile(env.home("/Library/Logs/.DS_Store"), 3);
    makeFile(env.host("/Library/Logs/install.log"), 70);
    makeFile(env.host("/Library/Logs/x $(touch PWNED)"), 1);
}

} // namespace

// Each test makes its own Env and its own workers. Qt Test runs a slot ending in _data before the
// test of the same name to supply its rows, and does not count it as a test.
class TestCacheLogScan : public QObject
{
    Q_OBJECT
private slots:
    void cachesRecordWhatIsThere();
    void cacheSignalsOnceForEveryKeyChoice_data();
    void cacheSignalsOnceForEveryKeyChoice();
    void manyEntriesKeepTheirOrder();
    void logsRecordWhatIsThere();
    void logSignalsOnceForEveryKeyChoice_data();
    void logSignalsOnceForEveryKeyChoice();
    void stoppedScanListsNothing();
    void stopDuringTheScanEndsTheSteps();
    void linkedCategoryFolderOnlyUnderTheRoot();
    void undecodableTwinsAreListedOnce();
    void secondScanReplacesTheLists();
    void homeFolderFollowsTheUserName_data();
    void homeFolderFollowsTheUserName();
};

void TestCacheLogScan::cachesRecordWhatIsThere()
{
    Env env;
    buildCaches(env);
    // Starts the shared counter from zero, so the 12 checked at the end can only come from this
    // run.
    CacheCount = 0;
    QThreadCache w;
    const Outcome out = runWorker(w, &QThreadCache::OnCacheFileSelected, &QThreadCache::CreateCacheTree);
    // Listed lines: 11 user names (.DS_Store twice and the broken link
    // included), 2 system names, 3 "iPod Photo" matches.
    QCOMPARE(out.events, QStringList({"start", "tree:16", "finish"}));

    const QMap<QString, qint64> user = sizesByName(pUserCachesStart);
    // 407 is 100 + 250 + 50 + 7, so hidden files and subfolders count. The link has its own size.
    // Both .DS_Store spellings and the broken link are listed but not recorded, which leaves 8 of
    // the 11 names.
    QMap<QString, qint64> expected{{"com.example.app", 407}, {"plain.cache", 30}, {"-rf", 15},
                                   {"outsideLink", linkSize(env.outside())}};
    for (int i = 0; i < kHostile.size() - 1; ++i)
        expected.insert(kHostile[i], 11 + i);
    QCOMPARE(user, expected);
    // Whole paths, in the byte order of the names; indexes count from 1.
    QStringList names = listPaths(pUserCachesStart, env.home(QStringLiteral("/Library/Caches/")));
    QStringList sorted = names;
    // Compares UTF-8 bytes, because QString's own order goes by UTF-16 units and can differ for
    // characters outside the basic plane.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    QCOMPARE(names, sorted);
    QCOMPARE(indexes(pUserCachesStart), QList<quint32>({1, 2, 3, 4, 5, 6, 7, 8}));

    // The walk that measured an entry counted its files for the row.
    QMap<QString, qint32> counts;
    for (const ScanItemRecord *r = pUserCachesStart; r; r = r->pNext)
        counts.insert(RecordName(r), r->nFileCount);
    QCOMPARE(counts.value("com.example.app"), 4);
    QCOMPARE(counts.value("plain.cache"), 1);
    QCOMPARE(counts.value("-rf"), 1);
    // The link counts as one entry, whatever lies in the folder it points to.
    QCOMPARE(counts.value("outsideLink"), 1);
    QCOMPARE(sizesByName(pSystemCacheStart), (QMap<QString, qint64>{{"com.apple.sys", 1000}, {"sys.log", 20}}));
    // The match inside the matched folder is part of the folder's record.
    QCOMPARE(listPaths(piOSCachesStart, env.home()),
             QStringList({"/Pictures/Other/My iPod Photo Backup", "/Pictures/iPod Photo Cache"}));
    // 500 for the picture in F00 and 40 for the database file. The database matches by name too,
    // but a record of its own would count it twice.
    QCOMPARE(sizesByName(piOSCachesStart).value("iPod Photo Cache"), qint64(540));

    // 8 user, 2 system and 2 iOS records. This is less than the 16 of the tree signal, which
    // counts listed lines before any are dropped.
    QCOMPARE(CacheCount.load(), 12u);
    QCOMPARE(out.reports.size(), 12);
    // 1020 is the two system entries, 1000 + 20, and 600 the two iOS ones, 540 + 60. Each record
    // is reported once, so the sum equals the sizes of all three lists.
    QCOMPARE(out.reportedBytes(), qint64(407 + 30 + 15 + 11 + 12 + 13 + 14 + linkSize(env.outside()) + 1020 + 600));
    QCOMPARE(out.reports.first().second, RecordFullPath(pUserCachesStart));
    env.verifyNothingRan();
}

void TestCacheLogScan::cacheSignalsOnceForEveryKeyChoice_data()
{
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("system");
    QTest::addColumn<bool>("iOS");
    QTest::addColumn<int>("total");
    // Counts: user 11, system 2, iOS 3.
    for (int k = 0; k < 8; ++k) {
        // Each bit of k is one preference, so the eight rows cover every combination. For k = 5,
        // user and iOS are on and the total is 11 + 3 = 14.
        const bool u = k & 4, s = k & 2, i = k & 1;
        QTest::addRow("user=%d system=%d iOS=%d", u, s, i) << u << s << i << (u ? 11 : 0) + (s ? 2 : 0) + (i ? 3 : 0);
    }
}

void TestCacheLogScan::cacheSignalsOnceForEveryKeyChoice()
{
    QFETCH(bool, user);
    QFETCH(bool, system);
    QFETCH(bool, iOS);
    QFETCH(int, total);
    Env env;
    buildCaches(env);
    env.setPrefs({{"UserCachesClean", user}, {"SystemCachesClean", system}, {"iOSCachesClean", iOS}});
    // The seeds go in before the run: a step that is switched on must replace its sentinel, and
    // one that is switched off must not touch it.
    seed(pUserCachesStart, pUserCachesEnd);
    seed(pSystemCacheStart, pSystemCachesEnd);
    seed(piOSCachesStart, piOSCachesEnd);
    QThreadCache w;
    const Outcome out = runWorker(w, &QThreadCache::OnCacheFileSelected, &QThreadCache::CreateCacheTree);
    // Start, tree and finish come once each even with all three keys off, when the total is 0.
    QCOMPARE(out.events, QStringList({"start", QStringLiteral("tree:%1").arg(total), "finish"}));
    QCOMPARE(isSeed(pUserCachesStart), !user);
    QCOMPARE(isSeed(pSystemCacheStart), !system);
    QCOMPARE(isSeed(piOSCachesStart), !iOS);
}

void TestCacheLogScan::manyEntriesKeepTheirOrder()
{
    // Entries are measured side by side: the big ones first in the listing
    // finish last, yet records and reports follow the listing.
    Env env;
    const QString c = env.home(QStringLiteral("/Library/Caches/"));
    QStringList expected;
    for (int i = 0; i < 40; ++i) {
        // Two digits keep byte order and number order the same; unpadded, "e10" would come before
        // "e2".
        const QString name = QStringLiteral("e%1").arg(i, 2, 10, QLatin1Char('0'));
        // The first four folders hold 300 files each and the rest one, so an entry late in the
        // listing can be done long before an early one.
        const int files = i < 4 ? 300 : 1;
        for (int k = 0; k < files; ++k)
            makeFile(c + name + QStringLiteral("/d%1/f").arg(k), i + 1);
        expected << "/" + name;
    }
    // With only the user step on, report i belongs to user record i, which the loop at the end
    // relies on.
    env.setPrefs({{"SystemCachesClean", false}, {"iOSCachesClean", false}});
    QThreadCache w;
    const Outcome out = runWorker(w, &QThreadCache::OnCacheFileSelected, &QThreadCache::CreateCacheTree);
    QCOMPARE(listPaths(pUserCachesStart, env.home(QStringLiteral("/Library/Caches"))), expected);
    QList<quint32> order;
    for (quint32 i = 1; i <= 40; ++i)
        order << i;
    QCOMPARE(indexes(pUserCachesStart), order);
    int i = 0;
    for (const ScanItemRecord *r = pUserCachesStart; r; r = r->pNext, ++i) {
        QCOMPARE(r->nFileCount, i < 4 ? 300 : 1);
        // Each file in entry i holds i + 1 bytes: e03 comes to 300 * 4 = 1200, and e04 to a single
        // file of 5. A result given to the wrong entry would show in the size.
        QCOMPARE(r->llSize, qint64(r->nFileCount) * (i + 1));
        QCOMPARE(out.reports.at(i).second, RecordFullPath(r));
        QCOMPARE(out.reports.at(i).first, r->llSize);
    }
}

void TestCacheLogScan::logsRecordWhatIsThere()
{
    Env env;
    buildLogs(env);
    LogCount = 0;
    QThreadLogs w;
    const Outcome out = runWorker(w, &QThreadLogs::OnLogsFileSelected, &QThreadLogs::CreateLogsTree);
    // Two headings, 3 + 2 names and the blank line between the listings.
    QCOMPARE(out.events, QStringList({"start", "tree:8", "finish"}));
    // DiagnosticReports is one record for the whole folder, 20 + 30 bytes, and not one for each
    // report.
    QCOMPARE(sizesByName(pUserLogsStart), (QMap<QString, qint64>{{"DiagnosticReports", 50}, {"app.log", 10}}));
    QCOMPARE(sizesByName(pSystemLogsStart),
             (QMap<QString, qint64>{{"install.log", 70}, {"x $(touch PWNED)", 1}}));
    QCOMPARE(indexes(pSystemLogsStart), QList<quint32>({1, 2}));
    QCOMPARE(LogCount.load(), 4u);
    // 10 + 50 from the user's logs and 70 + 1 from the system's.
    QCOMPARE(out.reportedBytes(), qint64(131));
    env.verifyNothingRan();
}

void TestCacheLogScan::logSignalsOnceForEveryKeyChoice_data()
{
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("system");
    QTest::newRow("both") << true << true;
    QTest::newRow("user only") << true << false;
    QTest::newRow("system only") << false << true;
    QTest::newRow("none") << false << false;
}

void TestCacheLogScan::logSignalsOnceForEveryKeyChoice()
{
    QFETCH(bool, user);
    QFETCH(bool, system);
    Env env;
    buildLogs(env);
    env.setPrefs({{"UserLogsClean", user}, {"SystemLogsClean", system}});
    seed(pUserLogsStart, pUserLogsEnd);
    seed(pSystemLogsStart, pSystemLogsEnd);
    QThreadLogs w;
    // Unlike the caches worker, whose total follows the keys, this one sends 8 on every row, even
    // with both keys off.
    const Outcome out = runWorker(w, &QThreadLogs::OnLogsFileSelected, &QThreadLogs::CreateLogsTree);
    // The count is taken whatever the keys say.
    QCOMPARE(out.events, QStringList({"start", "tree:8", "finish"}));
    QCOMPARE(isSeed(pUserLogsStart), !user);
    QCOMPARE(isSeed(pSystemLogsStart), !system);
}

void TestCacheLogScan::stoppedScanListsNothing()
{
    Env env;
    buildCaches(env);
    buildLogs(env);
    // Set before either worker starts, so no step sees a running scan.
    bScanStop = true;
    // With a record in each list beforehand, the null checks below prove that the stopped worker
    // emptied the lists.
    seed(pUserLogsStart, pUserLogsEnd);
    seed(pSystemLogsStart, pSystemLogsEnd);
    {
        // Every listing of a stopped scan comes back empty; the steps still
        // run and send their signals.
        QThreadCache w;
        const Outcome out = runWorker(w, &QThreadCache::OnCacheFileSelected, &QThreadCache::CreateCacheTree);
        QCOMPARE(out.events, QStringList({"start", "tree:0", "finish"}));
        QVERIFY(!pUserCachesStart && !pSystemCacheStart && !piOSCachesStart);
    }
    {
        // Logs look before every entry too: lists emptied, nothing recorded.
        QThreadLogs w;
        const Outcome out = runWorker(w, &QThreadLogs::OnLogsFileSelected, &QThreadLogs::CreateLogsTree);
        QCOMPARE(out.events.size(), 3);
        QCOMPARE(out.events.last(), QStringLiteral("finish"));
        // The tail is checked as well as the head: a tail left pointing at a freed record would be
        // used by the next append.
        QVERIFY(!pUserLogsStart && !pUserLogsEnd && !pSystemLogsStart);
    }
}

void TestCacheLogScan::stopDuringTheScanEndsTheSteps()
{
    Env env;
    buildCaches(env);
    // One more folder in the user caches, which raises the total from 16 to 17. Its 3000 files
    // give a walk that ignored the stop plenty to do.
    const QString big = env.home(QStringLiteral("/Library/Caches/big"));
    QDir().mkpath(big);
    for (int i = 0; i < 3000; ++i)
        makeFile(big + QStringLiteral("/f%1").arg(i), 1);
    QThreadCache w;
    // Stopped in the worker's own thread once the counts are taken, before
    // any step lists or measures.
    QObject::connect(&w, &QThreadCache::CachesMax, &w, [] { bScanStop = true; }, Qt::DirectConnection);
    const Outcome out = runWorker(w, &QThreadCache::OnCacheFileSelected, &QThreadCache::CreateCacheTree);
    // The total of 17 shows that the counts were complete before the stop. The finish signal must
    // still come, or whoever waits for the worker's end would wait on.
    QCOMPARE(out.events, QStringList({"start", "tree:17", "finish"}));
    QVERIFY(!pUserCachesStart && !pSystemCacheStart);
}

void TestCacheLogScan::linkedCategoryFolderOnlyUnderTheRoot()
{
    Env env;
    // System logs lead out of the root; user caches lead to a folder inside it.
    makeFile(env.outside() + QStringLiteral("/Logs/huge.log"), 100000);
    QVERIFY(makeLink(env.outside() + QStringLiteral("/Logs"), env.host(QStringLiteral("/Library/Logs"))));
    makeFile(env.home(QStringLiteral("/Library/Logs/app.log")), 10);
    makeFile(env.host(QStringLiteral("/Elsewhere/Caches/x")), 10);
    // The link and its target are both under the root, so this folder is followed, while the log
    // folder linked above is not.
    QVERIFY(makeLink(env.host(QStringLiteral("/Elsewhere/Caches")), env.home(QStringLiteral("/Library/Caches"))));
    {
        QThreadLogs w;
        runWorker(w, &QThreadLogs::OnLogsFileSelected, &QThreadLogs::CreateLogsTree);
        QCOMPARE(sizesByName(pUserLogsStart), (QMap<QString, qint64>{{"app.log", 10}}));
        // Nothing is recorded from behind the outside link, not even the link itself, and the
        // user's logs are still found.
        QVERIFY(!pSystemLogsStart);
    }
    {
        QThreadCache w;
        runWorker(w, &QThreadCache::OnCacheFileSelected, &QThreadCache::CreateCacheTree);
        QVERIFY(pUserCachesStart && !pUserCachesStart->pNext);
        // Recorded where it is, so its removal passes no link.
        const QString path = RecordFullPath(pUserCachesStart);
        // The record holds the target's path and not the one through Library/Caches, so the
        // removal that follows acts on the real file.
        QCOMPARE(path, env.host(QStringLiteral("/Elsewhere/Caches/x")));
        QVERIFY(vex::removePath(path).gone);
        QVERIFY(!QFile::exists(path));
    }
    QVERIFY(QFile::exists(env.outside() + QStringLiteral("/Logs/huge.log")));
}

void TestCacheLogScan::undecodableTwinsAreListedOnce()
{
    Env env;
    const QString caches = env.home(QStringLiteral("/Library/Caches"));
    QDir().mkpath(caches);
    // Three names that all decode to "caf\uFFFD"; only the last spells it.
    const QByteArray names[] = {"caf\xe9", "caf\xff", "caf\xef\xbf\xbd"};
    for (int i = 0; i < 3; ++i) {
        // Opened with raw bytes, since a QString cannot carry the first two names. The file system
        // has to accept names that are not UTF-8.
        const int fd = ::open((QFile::encodeName(caches) + '/' + names[i]).constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        // The files get 1, 3 and 5 bytes, so the size of the record tells which of the three it
        // stands for.
        QCOMPARE(::write(fd, "xxxxx", size_t(1 + 2 * i)), ssize_t(1 + 2 * i));
        ::close(fd);
    }
    QThreadCache w;
    runWorker(w, &QThreadCache::OnCacheFileSelected, &QThreadCache::CreateCacheTree);
    const QString cafe = QStringLiteral("caf") + QChar(QChar::ReplacementCharacter);
    QCOMPARE(sizesByName(pUserCachesStart), (QMap<QString, qint64>{{cafe, 5}}));
    // Needed beside the map, which would hide a second record of the same name.
    QVERIFY(!pUserCachesStart->pNext);
    // Removing the row removes exactly that file; the others are never reported gone.
    QVERIFY(vex::removePath(RecordFullPath(pUserCachesStart)).gone);
    // The record outlives its file, so the same path is tried again. It must come back as an error
    // and not fall through to one of the twins.
    const vex::RemoveReport again = vex::removePath(RecordFullPath(pUserCachesStart));
    QVERIFY(!again.gone);
    QVERIFY(!again.error.isEmpty());
    struct stat st;
    // lstat takes the raw names, which Qt's file classes could not spell, and shows that both
    // twins are still on disk.
    QCOMPARE(::lstat((QFile::encodeName(caches) + '/' + names[0]).constData(), &st), 0);
    QCOMPARE(::lstat((QFile::encodeName(caches) + '/' + names[1]).constData(), &st), 0);
}

void TestCacheLogScan::secondScanReplacesTheLists()
{
    Env env;
    buildCaches(env);
    {
        QThreadCache first;
        runWorker(first, &QThreadCache::OnCacheFileSelected, &QThreadCache::CreateCacheTree);
    }
    // Removed between the scans, so a list carried over from the first would still show it.
    QFile::remove(env.home(QStringLiteral("/Library/Caches/plain.cache")));
    QThreadCache second;
    const Outcome out = runWorker(second, &QThreadCache::OnCacheFileSelected, &QThreadCache::CreateCacheTree);
    QCOMPARE(out.events.size(), 3);
    // Seven records numbered from 1 again: the second run neither appends to the old list nor goes
    // on counting from 8.
    QCOMPARE(indexes(pUserCachesStart), QList<quint32>({1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(RecordListLength(pSystemCacheStart), 2);
    QVERIFY(!sizesByName(pUserCachesStart).contains("plain.cache"));
    QThreadCache neverStarted; // destroying it returns at once
}

void TestCacheLogScan::homeFolderFollowsTheUserName_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("macHome");
    // Only this home is kept as it is. In the rows below, the last part of HOME is taken as the
    // user name and looked up under /Users, with "Root" told apart from "root" by letter case.
    QTest::newRow("superuser") << QByteArray("/private/var/root") << "/private/var/root";
    QTest::newRow("Root is a user") << QByteArray("/var/Root") << "/Users/Root";
    QTest::newRow("home elsewhere") << QByteArray("/Volumes/Data/homes/ann") << "/Users/ann";
}

void TestCacheLogScan::homeFolderFollowsTheUserName()
{
    QFETCH(QByteArray, home);
    QFETCH(QString, macHome);
    Env env;
    // Has to be set before the worker runs, as the home folder is worked out from it. The file is
    // placed with host() and the expected Mac path, so it is found only if the worker arrives at
    // the same folder.
    qputenv("HOME", home);
    makeFile(env.host(macHome + "/Library/Caches/found"), 9);
    env.setPrefs({{"SystemCachesClean", false}, {"iOSCachesClean", false}});
    QThreadCache w;
    runWorker(w, &QThreadCache::OnCacheFileSelected, &QThreadCache::CreateCacheTree);
    QCOMPARE(listPaths(pUserCachesStart, env.root()), QStringList({macHome + "/Library/Caches/found"}));
}

// The workers need no widgets, so a QCoreApplication is enough and no display is required.
QTEST_GUILESS_MAIN(TestCacheLogScan)
#include "test_cachelogscan.moc"
