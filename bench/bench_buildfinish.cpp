// The caches tree built while the other trees hold many rows, with the
// caches' finish slot run inside the build once every other category has
// ended (the build lets events through, so the hand-over can come in the
// middle of it), against the same build with the finish slot run right after
// it. Both runs include the finish slot and the first showing of the
// results after it; they alternate in one process, and
// the medians are compared. For each size (rows over all the trees; default
// 214000, 855000 and 3400000, or the sizes given as arguments) the caches
// tree gets one row in sixteen, the large-files tree the rest, a quarter of
// its files inside the cache folders. Prints the ratio inside/after, the
// time per row of both, and the longest time each build went without an event
// pass (a zero timer fires once in every pass), while its rows come and over
// the whole build: the median of the rounds and the largest. Each round builds
// the tree again in the same window, so the memory the process holds after
// the first round and after the last tells whether a rebuild holds more.
// Run offscreen (QT_QPA_PLATFORM=offscreen).
#include "scan/QScan.h"
#include "scan/ScanGlobals.h"
#include "scan/ScanItemRecord.h"
#include "scan/trees/ResultRow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

/// A line of /proc/self/status ("VmRSS", "VmHWM") in MiB.
double statusMiB(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLongLong() / 1024.0;
    }
    return -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// The longest stretches of a build without an event pass, in ms: while its
/// rows come, and over the whole build (the group's totals at its end too).
struct Gaps
{
    double rows = 0;
    double whole = 0;
};

/// One build of the caches tree from the records; the finish slot inside it
/// (at its first row) or right after it. Milliseconds of both together.
double buildOnce(QScan &window, bool finishInside, Gaps &gaps)
{
    // As during a scan: the results are not shown until the hand-over.
    window.hide();
    QTreeWidget *tree = window.treeWidgetCache;
    tree->clear();
    tree->setProperty("vexTreeBuilt", false);
    llCSSizeCache = 0;
    bLogStarted = bSystemJunkStarted = bTrashesLeftOversStarted = bManageExtensions = bLargeFile = bDuplicateFile =
        bLanguages = false;
    bCacheStarted = true;
    // Another category still running keeps the hand-over out of the build.
    bLogStarted = !finishInside;
    QMetaObject::Connection c;
    if (finishInside)
        c = QObject::connect(&window, &QScan::CachesProgress, &window, [&window](unsigned int rows) {
            if (rows == 1)
                QMetaObject::invokeMethod(&window, "OnCacheProcessFinish", Qt::DirectConnection);
        }, Qt::DirectConnection);
    QElapsedTimer t, sincePass;
    gaps = Gaps();
    QTimer passes;
    passes.setInterval(0);
    QObject::connect(&passes, &QTimer::timeout, [&] {
        gaps.whole = qMax(gaps.whole, sincePass.nsecsElapsed() / 1e6);
        sincePass.restart();
    });
    const QMetaObject::Connection rows = QObject::connect(&window, &QScan::CachesProgress, [&] {
        gaps.rows = qMax(gaps.rows, sincePass.nsecsElapsed() / 1e6);
    });
    t.start();
    sincePass.start();
    passes.start();
    QMetaObject::invokeMethod(&window, "OnCreateCachesTree", Qt::DirectConnection, Q_ARG(unsigned int, 0));
    gaps.whole = qMax(gaps.whole, sincePass.nsecsElapsed() / 1e6);
    passes.stop();
    QObject::disconnect(rows);
    if (!finishInside) {
        bLogStarted = false;
        QMetaObject::invokeMethod(&window, "OnCacheProcessFinish", Qt::DirectConnection);
    }
    // The results shown and laid out once, as the user then sees them.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    QObject::disconnect(c);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::vector<long> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(QByteArray(argv[i]).toLong());
    if (sizes.empty())
        sizes = {214000, 855000, 3400000};
    QTemporaryDir root;
    qputenv("VEXILON_ROOT", QFile::encodeName(root.path()));
    qputenv("HOME", "/Users/bench");
    const QString caches = root.path() + QStringLiteral("/Users/bench/Library/Caches/");
    const QString documents = root.path() + QStringLiteral("/Users/bench/Documents/");

    for (long n : sizes) {
        const long cacheRows = qMax(1L, n / 16);
        const long largeRows = n - cacheRows;
        FreeAllScanItemLists();
        for (long i = 0; i < cacheRows; ++i) {
            ScanItemRecord *r = AppendRecord(pUserCachesStart, pUserCachesEnd);
            const QString name = QStringLiteral("com.example.tool%1").arg(i);
            FillRecord(r, 4096 + i % 1000, quint32(i), caches + name, name);
            r->nFileCount = 3;
        }
        auto *window = new QScan(nullptr, true, nullptr);
        QTreeWidgetItem *largeRoot = ResultRow::MakeGroupRow(window->treeWidget11, QStringLiteral("Large Files"),
                                                             ResultRow::RowLarge, 0);
        qint64 largeBytes = 0;
        for (long i = 0; i < largeRows; ++i) {
            ResultRow::FileRow r;
            r.name = QStringLiteral("f%1").arg(i);
            r.path = i % 4 == 0 ? caches + QStringLiteral("com.example.tool%1/big %2").arg(i % cacheRows).arg(i)
                                : documents + QStringLiteral("d%1/f%2").arg(i % 997).arg(i);
            r.bytes = 1048576 + i;
            r.category = ResultRow::CategoryLarge;
            ResultRow::MakeFileRow(largeRoot, r);
            largeBytes += r.bytes;
        }
        llCSSizeLarge = largeBytes;

        const int rounds = 5;
        std::vector<double> inside, after;
        std::vector<double> rowsAfter, rowsInside, wholeAfter, wholeInside;
        double firstRound = 0;
        for (int round = 0; round < rounds; ++round) {
            Gaps gaps;
            after.push_back(buildOnce(*window, false, gaps));
            rowsAfter.push_back(gaps.rows);
            wholeAfter.push_back(gaps.whole);
            inside.push_back(buildOnce(*window, true, gaps));
            rowsInside.push_back(gaps.rows);
            wholeInside.push_back(gaps.whole);
            if (round == 0)
                firstRound = statusMiB("VmRSS:");
        }
        if (window->treeWidgetCache->topLevelItemCount() != 1
            || window->treeWidgetCache->topLevelItem(0)->childCount() != cacheRows) {
            std::fprintf(stderr, "bench_buildfinish: the caches tree is not complete\n");
            return 1;
        }
        const double a = median(after), in = median(inside);
        std::printf("%ld rows (%ld caches rows): finish after %.1f ms (%.2f us/row), inside %.1f ms (%.2f us/row), "
                    "inside/after = %.2f (medians of %d)\n",
                    n, cacheRows, a, a * 1000 / cacheRows, in, in * 1000 / cacheRows, in / a, rounds);
        auto gapText = [](const std::vector<double> &v) {
            return QStringLiteral("%1 (%2)").arg(median(v), 0, 'f', 0).arg(*std::max_element(v.begin(), v.end()), 0, 'f', 0);
        };
        std::printf("  longest time without an event pass, median (largest) ms: while rows come: after %s, inside %s; "
                    "whole build: after %s, inside %s\n",
                    qPrintable(gapText(rowsAfter)), qPrintable(gapText(rowsInside)), qPrintable(gapText(wholeAfter)),
                    qPrintable(gapText(wholeInside)));
        std::printf("  resident after the first round %.1f MiB, after the last %.1f MiB, peak so far %.1f MiB\n",
                    firstRound, statusMiB("VmRSS:"), statusMiB("VmHWM:"));
        std::fflush(stdout);
        delete window;
        FreeAllScanItemLists();
    }
    return 0;
}
