// The sample Mac-like tree holds something for every group of the caches,
// logs and system-junk pages, and the workers find exactly what is there.
#include "scan/categories/QThreadCache.h"
#include "scan/categories/QThreadLogs.h"
#include "scan/categories/QThreadSystemJunks.h"
#include "tests/scan/ScanFixture.h"

#include <QtTest>

using namespace scantest;

namespace {

// Runs the cache, logs and system-junk workers one after another over the sample tree, then adds
// up the record lists they leave behind global head pointers. The sums are meaningful only after
// the matching worker has run. Both helpers walk a list by pNext, so a null head gives 0 bytes.
qint64 listBytes(const ScanItemRecord *r)
{
    qint64 s = 0;
    for (; r; r = r->pNext)
        s += r->llSize;
    return s;
}

// The junk kinds share the one list behind pDownloadsStart and are told apart by wKind. The count
// is reset on each call, so callers can reuse one variable.
qint64 junkBytes(JunkKind kind, int *count)
{
    qint64 s = 0;
    *count = 0;
    for (const JunkItemRecord *r = pDownloadsStart; r; r = r->pNext) {
        if (r->wKind == kind) {
            s += r->llSize;
            ++*count;
        }
    }
    return s;
}

} // namespace

class TestSampleJunk : public QObject
{
    Q_OBJECT
private slots:
    void everyGroupHasItsFiles();
};

void TestSampleJunk::everyGroupHasItsFiles()
{
    Env env;
    QVERIFY(makeSampleRoot(env));

    QThreadCache caches;
    QCOMPARE(runWorker(caches, &QThreadCache::OnCacheFileSelected, &QThreadCache::CreateCacheTree).events.size(), 3);
    QThreadLogs logs;
    QCOMPARE(runWorker(logs, &QThreadLogs::OnLogsFileSelected, &QThreadLogs::CreateLogsTree).events.size(), 3);
    QThreadSystemJunks junk;
    QCOMPARE(runWorker(junk, &QThreadSystemJunks::OnSystemJunkSelected, &QThreadSystemJunks::CreateSystemJunkTree)
                 .events.size(),
             3);

    // Sizes as the sample script writes them (.DS_Store left out).
    QCOMPARE(listBytes(pUserCachesStart), qint64(48000 + 12000 + 30000 + 31000 + 90000));
    QCOMPARE(listBytes(pSystemCacheStart), qint64(64000 + 4000));
    QCOMPARE(listBytes(piOSCachesStart), qint64(120000));
    QCOMPARE(listBytes(pUserLogsStart), qint64(22000 + 18000));
    QCOMPARE(listBytes(pSystemLogsStart), qint64(52000 + 9000));
    int n = 0;
    QCOMPARE(junkBytes(JunkKindPhoto, &n), qint64(165000));
    QCOMPARE(n, 2);
    QCOMPARE(junkBytes(JunkKindITunes, &n), qint64(544000));
    QCOMPARE(n, 3);
    QCOMPARE(junkBytes(JunkKindAttachments, &n), qint64(95000));
    QCOMPARE(n, 2);
    // Downloads are checked against a lower bound, so further entries of this kind do not fail the
    // test.
    QVERIFY(junkBytes(JunkKindDownloads, &n) >= qint64(250000 + 10000));
    QVERIFY(n >= 2);
    QStringList names;
    for (const QString &key : qAsConst(strJunkAppList))
        names << JunkApplicationName(key);
    QVERIFY(names.contains("Sample Editor") && names.contains("Photo Lab"));
    for (const QString &key : qAsConst(strJunkAppList))
        if (key.endsWith("/Sample Editor.app") || key.endsWith("/Photo Lab.app"))
            QVERIFY(hashJunkList.values(key).size() >= 2);
}

QTEST_GUILESS_MAIN(TestSampleJunk)
#include "test_samplejunk.moc"
