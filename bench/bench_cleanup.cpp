// Removing 100,000 checked files of one category with the removal worker
// (every item checked and removed through the file-operations module, one by
// one) against `rm -r` of a tree of the same shape, in the same process.
// The two take turns, each on a fresh tree, the order swapped every round;
// prints the medians, their ratio and the load of the machine around the runs.
// Usage: bench_cleanup [files] [rounds]
#include "platform/ProcessRunner.h"
#include "scan/cleanup/QThreadRemoveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kFolders = 100;

QStringList makeTree(const QString &top, int files)
{
    QStringList paths;
    const int perFolder = files / kFolders;
    for (int d = 0; d < kFolders; ++d) {
        const QString folder = top + QStringLiteral("/Library/Caches/com.example.app%1").arg(d);
        QDir().mkpath(folder);
        for (int f = 0; f < perFolder; ++f) {
            const QString p = folder + QStringLiteral("/cache file %1.db").arg(f);
            QFile file(p);
            if (!file.open(QIODevice::WriteOnly) || file.write("x", 1) != 1)
                return {};
            paths << p;
        }
    }
    return paths;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed() : QByteArray("unknown");
}

/// Milliseconds for the worker to remove every file of a fresh tree; -1 when
/// anything was left.
double timeWorker(const QString &base, int files)
{
    const QString ours = base + QStringLiteral("/ours");
    const QStringList paths = makeTree(ours, files);
    if (paths.isEmpty())
        return -1;
    QThreadRemoveFile worker;
    QEventLoop loop;
    QObject::connect(&worker, &QThreadRemoveFile::OnSlimFinish, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    worker.OnSlimmingProcessStart(paths, {}, false, false, false, {}, {}, {});
    loop.exec();
    const double ms = t.nsecsElapsed() / 1e6;
    const bool complete = worker.TakeItemsStillPresent().isEmpty()
        && QDir(ours + QStringLiteral("/Library/Caches/com.example.app0")).entryList(QDir::Files).isEmpty();
    QDir(ours).removeRecursively();
    return complete ? ms : -1;
}

double timeRm(const QString &base, int files)
{
    const QString ref = base + QStringLiteral("/ref");
    if (makeTree(ref, files).isEmpty())
        return -1;
    QElapsedTimer t;
    t.start();
    const vex::RunResult rm = vex::runTool(QStringLiteral("rm"), {QStringLiteral("-r"), QStringLiteral("--"), ref},
                                           vex::Channels::Separate, -1);
    const double ms = t.nsecsElapsed() / 1e6;
    return rm.ok() && !QFileInfo::exists(ref) ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? qMax(kFolders, QByteArray(argv[1]).toInt()) : 100000;
    const int rounds = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 5;
    QTemporaryDir dir;
    qputenv("VEXILON_ROOT", QFile::encodeName(dir.path()));

    const QByteArray loadBefore = loadAverage();
    std::vector<double> worker, rm, ratios;
    for (int round = 0; round < rounds; ++round) {
        double w = -1, r = -1;
        if (round % 2 == 0) {
            w = timeWorker(dir.path(), files);
            r = timeRm(dir.path(), files);
        } else {
            r = timeRm(dir.path(), files);
            w = timeWorker(dir.path(), files);
        }
        if (w < 0 || r < 0) {
            std::fprintf(stderr, "bench_cleanup: a removal was incomplete\n");
            return 1;
        }
        worker.push_back(w);
        rm.push_back(r);
        ratios.push_back(w / r);
    }
    std::printf("%d files, %d rounds: worker median %.1f ms, rm -r median %.1f ms, ratio of medians %.2f, "
                "median of round ratios %.2f (range %.2f-%.2f)\n",
                files, rounds, median(worker), median(rm), median(worker) / median(rm), median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    std::printf("load average before: %s; after: %s\n", loadBefore.constData(), loadAverage().constData());
    return 0;
}
