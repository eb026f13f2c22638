// Building the caches tree from 50,000 records of a real caches search
// (entries that exist, 2,000 applications installed) against filling a plain
// QTreeWidget with the same 50,000 rows, in the same process, runs
// interleaved; prints the ratio of the medians. Run offscreen (QT_QPA_PLATFORM=offscreen).
#include "scan/QScan.h"
#include "scan/categories/QThreadCache.h"
#include "scan/ScanGlobals.h"
#include "scan/ScanItemRecord.h"
#include "scan/trees/CategoryTrees.h"
#include "scan/trees/ResultRow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int kDefaultRecords = 50000;
const int kApplications = 2000;

bool writeFile(const QString &path, int bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(bytes, 'x')) == bytes;
}

double timed(const std::function<void()> &fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // An optional count shows how the time grows with the number of rows.
    const int kRecords = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : kDefaultRecords;
    // A Mac-like root: installed applications, and cache entries that exist
    // (every other one a folder of two files, the rest plain files).
    QTemporaryDir root;
    qputenv("VEXILON_ROOT", QFile::encodeName(root.path()));
    qputenv("HOME", "/Users/bench");
    const QString caches = root.path() + QStringLiteral("/Users/bench/Library/Caches/");
    QDir().mkpath(caches);
    for (int a = 0; a < kApplications; ++a)
        QDir().mkpath(root.path() + QStringLiteral("/Applications/Tool%1.app/Contents/MacOS").arg(a));
    for (int i = 0; i < kRecords; ++i) {
        const QString name = QStringLiteral("com.example.v%1.tool%2").arg(i).arg(i % (kApplications * 2));
        bool ok = true;
        if (i % 2 == 0) {
            ok = QDir().mkpath(caches + name) && writeFile(caches + name + QStringLiteral("/a"), 100)
                 && writeFile(caches + name + QStringLiteral("/b"), 200);
        } else {
            ok = writeFile(caches + name, 50);
        }
        if (!ok) {
            std::fprintf(stderr, "bench_cachetree: cannot write the tree\n");
            return 1;
        }
    }
    {
        QThreadCache worker;
        QEventLoop loop;
        QObject::connect(&worker, &QThreadCache::OnProcessFinish, &loop, &QEventLoop::quit);
        QElapsedTimer scanTime;
        scanTime.start();
        worker.OnCacheFileSelected();
        loop.exec();
        worker.wait();
        std::printf("caches search of %d entries: %.1f ms\n", kRecords, scanTime.nsecsElapsed() / 1e6);
    }
    for (const char *key : {"Ignored Product", "Another Vendor", "sample-skip"})
        m_FileIgnoreMapList.insert(QLatin1String(key), QStringLiteral("Ignore"));

    QScan window(nullptr, true, nullptr);
    QTreeWidget *tree = window.treeWidgetCache;
    auto ours = [&] {
        tree->clear();
        tree->setProperty("vexTreeBuilt", false);
        categorytrees::BuildCachesTree(window);
    };

    // The reference fills the same rows: the same texts in the same columns,
    // checked, with the same tool tip, through plain QTreeWidgetItems; it
    // leaves out what the builder adds (look, ignore test, file count,
    // display name, totals, label, tally, events).
    QTreeWidget plain;
    ResultRow::SetUpResultTree(&plain);
    auto reference = [&] {
        plain.clear();
        auto *group = new QTreeWidgetItem(&plain, QStringList{QStringLiteral("User Caches")});
        for (const ScanItemRecord *r = pUserCachesStart; r; r = r->pNext) {
            const QString name = RecordName(r);
            const QString path = RecordFullPath(r);
            const QString bytes = QString::number(r->llSize);
            QStringList cells;
            cells << name << QString() << ResultRow::SizeText(r->llSize) << QString() << path << QString()
                  << QString() << QStringLiteral("1") << QStringLiteral("2") << QString()
                  << ResultRow::CountText(0) << bytes << QStringLiteral("1") << path << QString() << QString()
                  << QString() << QString() << bytes;
            auto *item = new QTreeWidgetItem(cells);
            item->setCheckState(0, Qt::Checked);
            item->setToolTip(0, QStringLiteral("FileName: ") + name + QLatin1Char('\n') + QStringLiteral("FilePath: ")
                                    + path);
            group->addChild(item);
        }
        group->setExpanded(true);
    };

    ours();
    reference();
    std::vector<double> o, r;
    for (int round = 0; round < 7; ++round) {
        o.push_back(timed(ours));
        r.push_back(timed(reference));
    }
    std::sort(o.begin(), o.end());
    std::sort(r.begin(), r.end());
    const double oursMedian = o[o.size() / 2], refMedian = r[r.size() / 2];
    if (tree->topLevelItemCount() != 1 || tree->topLevelItem(0)->childCount() != kRecords) {
        std::fprintf(stderr, "bench_cachetree: the caches tree is not complete\n");
        return 1;
    }
    std::printf("caches tree from %d records: %.1f ms, plain QTreeWidget: %.1f ms, tree/plain = %.2f (medians of %d)\n",
                kRecords, oursMedian, refMedian, oursMedian / refMedian, int(o.size()));
    FreeAllScanItemLists();
    return 0;
}
