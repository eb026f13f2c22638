// Stop during a scan: the caches worker measuring a folder that holds N files
// (default 1,000,000, first argument) directly. Prints the time from the stop
// to the worker's end against the time of the same scan run to its end, in
// the same process.
#include "common/Globals.h"
#include "scan/FolderSize.h"
#include "scan/ScanGlobals.h"
#include "scan/categories/QThreadCache.h"

#include "BenchTrees.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// Runs one caches scan; with `stopAfterMs` >= 0 the scan is stopped that
/// long after its counting phase ended. Returns the milliseconds from the
/// start (or from the stop) to the worker's end.
double runScan(int stopAfterMs)
{
    bScanStop = false;
    QThreadCache worker;
    std::atomic<bool> counted{false};
    QObject::connect(&worker, &QThreadCache::CachesMax, &worker, [&] { counted = true; }, Qt::DirectConnection);
    QElapsedTimer t;
    t.start();
    worker.OnCacheFileSelected();
    if (stopAfterMs >= 0) {
        while (!counted && worker.isRunning())
            QThread::msleep(1);
        QThread::msleep(ulong(stopAfterMs));
        if (!worker.isRunning()) {
            std::fprintf(stderr, "the scan ended before the stop; use more files\n");
            return -1;
        }
        t.restart();
        bScanStop = true;
    }
    worker.wait();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    bScanStop = false;
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? QByteArray(argv[1]).toInt() : 1000000;
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    QTemporaryDir root(base + QStringLiteral("/vexbench-XXXXXX"));
    qputenv("VEXILON_ROOT", QFile::encodeName(root.path()));
    qputenv("HOME", "/Users/bench");
    strPrefFileSettingPath.clear();
    const QString caches = root.path() + QStringLiteral("/Users/bench/Library/Caches");
    std::printf("making %d files in one folder...\n", files);
    if (!makeFlatFolder(caches + QStringLiteral("/big"), files)) {
        std::fprintf(stderr, "could not make the tree\n");
        return 1;
    }
    const double full = runScan(-1);
    const double stopped = runScan(100);
    if (full <= 0 || stopped < 0)
        return 1;
    std::printf("scan to its end: %.1f ms\nstop to end:     %.1f ms\nratio stop/full: %.4f\n", full, stopped,
                stopped / full);
    return 0;
}
