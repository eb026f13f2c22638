// A prune of many rows against their build, in one process: the caches tree
// built from 100,000 records (default, or the sizes given as arguments) and
// shown, with a row the user made current; every row checked, then the
// refresh after a stopped removal, with the first three quarters of the
// items gone and the rest still on disk. Rounds alternate build and prune;
// prints the ratio prune/build of the medians. Run offscreen
// (QT_QPA_PLATFORM=offscreen).
#include "scan/QScan.h"
#include "scan/ScanGlobals.h"
#include "scan/ScanItemRecord.h"
#include "scan/cleanup/TreeUpkeep.h"
#include "scan/trees/ResultRow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include "scan/MyButton.h"
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

/// The caches tree from the records, shown as the user sees it.
double build(QScan &window)
{
    QTreeWidget *tree = window.treeWidgetCache;
    tree->clear();
    tree->setProperty("vexTreeBuilt", false);
    llCSSizeCache = 0;
    bLogStarted = bSystemJunkStarted = bTrashesLeftOversStarted = bManageExtensions = bLargeFile = bDuplicateFile =
        bLanguages = false;
    bCacheStarted = true;
    QElapsedTimer t;
    t.start();
    QMetaObject::invokeMethod(&window, "OnCreateCachesTree", Qt::DirectConnection, Q_ARG(unsigned int, 0));
    QMetaObject::invokeMethod(&window, "OnCacheProcessFinish", Qt::DirectConnection);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return msSince(t);
}

/// Every row checked and a row current, then the prune after a stop.
double prune(QScan &window, const QSet<QString> &removed, const QSet<QString> &request)
{
    QTreeWidget *tree = window.treeWidgetCache;
    window.CacheButton->click();
    QCoreApplication::processEvents();
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ResultRow::SetCheck(*it, Qt::Checked);
    // The user clicked a row near the top, among those that go.
    QTreeWidgetItem *group = tree->topLevelItem(0);
    QTreeWidgetItem *row = group && group->childCount() > 10 ? group->child(10) : group;
    tree->setCurrentItem(row);
    QCoreApplication::processEvents();
    window.m_run.requestPaths = request;
    window.m_run.went = cleanup::SortedRunPaths(removed, request);
    QElapsedTimer t;
    t.start();
    window.OnRefreshTreeAfterStop();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double ms = msSince(t);
    window.m_run = cleanup::RemovalRun();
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
        sizes = {100000};
    QTemporaryDir root;
    qputenv("VEXILON_ROOT", QFile::encodeName(root.path()));
    qputenv("HOME", "/Users/bench");
    const QString caches = root.path() + QStringLiteral("/Users/bench/Library/Caches/");
    QDir().mkpath(caches);

    for (long n : sizes) {
        FreeAllScanItemLists();
        QSet<QString> removed, request;
        for (long i = 0; i < n; ++i) {
            ScanItemRecord *r = AppendRecord(pUserCachesStart, pUserCachesEnd);
            const QString name = QStringLiteral("com.example.tool%1").arg(i);
            const QString path = caches + name;
            FillRecord(r, 4096 + i % 1000, quint32(i), path, name);
            r->nFileCount = 1;
            request.insert(path);
            // What the stop left: the last quarter still there.
            if (i < n * 3 / 4) {
                removed.insert(path);
            } else if (!QFile::exists(path)) {
                QFile f(path);
                f.open(QIODevice::WriteOnly);
            }
        }
        auto *window = new QScan(nullptr, true, nullptr);
        window->show();
        const int rounds = 3;
        std::vector<double> builds, prunes;
        for (int round = 0; round < rounds; ++round) {
            builds.push_back(build(*window));
            const long rows = window->treeWidgetCache->topLevelItemCount()
                ? window->treeWidgetCache->topLevelItem(0)->childCount()
                : 0;
            if (rows != n) {
                std::fprintf(stderr, "bench_prune: the caches tree holds %ld rows, not %ld\n", rows, n);
                return 1;
            }
            prunes.push_back(prune(*window, removed, request));
            const long left = window->treeWidgetCache->topLevelItemCount()
                ? window->treeWidgetCache->topLevelItem(0)->childCount()
                : 0;
            if (left != n - n * 3 / 4) {
                std::fprintf(stderr, "bench_prune: %ld rows left, not %ld\n", left, n - n * 3 / 4);
                return 1;
            }
        }
        const double b = median(builds), p = median(prunes);
        std::printf("%ld rows (%ld go): build %.1f ms, prune %.1f ms, prune/build = %.2f (medians of %d)\n", n,
                    n * 3 / 4, b, p, p / b, rounds);
        std::fflush(stdout);
        delete window;
        FreeAllScanItemLists();
    }
    return 0;
}
