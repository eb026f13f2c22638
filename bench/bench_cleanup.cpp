// Removing 100,000 checked files of one category with the removal worker
// (every item checked and removed through the file-operations module, one by
// one) against `rm -r` of a tree of the same shape, in the same process.
// The two take turns, each on a fresh tree, the order swapped every round;
// prints the medians, their ratio and the load of the machine around the runs.
// With "links": the worker's link step on 1,000 and 5,000 duplicate copies,
// each put on the record of links made before it takes its copy's place,
// against the same link step of the file-operations module on its own, and
// the worker's time at each size against its time at the size before, whole
// and less the link step's own (with sizes N and 2N, about 2 when recording
// is linear).
// Usage: bench_cleanup [files] [rounds] | bench_cleanup links [rounds] [copies...]
#include "platform/LinkRecords.h"
#include "platform/ProcessRunner.h"
#include "platform/fileops/Move.h"
#include "scan/cleanup/DuplicateSlim.h"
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

/// `copies` copies of one small file and the kept file, in kFolders
/// folders; the pairs (copy, kept) go to `pairs`.
bool makeCopies(const QString &top, int copies, QVector<QPair<QString, QString>> &pairs)
{
    pairs.clear();
    for (int d = 0; d < kFolders; ++d) {
        const QString folder = top + QStringLiteral("/Users/me/Pictures/album %1").arg(d);
        QDir().mkpath(folder);
        const QString kept = folder + QStringLiteral("/kept.jpg");
        for (int f = -1; f < copies / kFolders; ++f) {
            const QString p = f < 0 ? kept : folder + QStringLiteral("/copy %1.jpg").arg(f);
            QFile file(p);
            if (!file.open(QIODevice::WriteOnly) || file.write("photo", 5) != 5)
                return false;
            if (f >= 0)
                pairs.append({p, kept});
        }
    }
    return true;
}

bool allLinked(const QVector<QPair<QString, QString>> &pairs)
{
    for (const auto &p : pairs)
        if (QFile::symLinkTarget(p.first) != p.second)
            return false;
    return true;
}

double timeWorkerLinks(const QString &base, int copies)
{
    const QString ours = base + QStringLiteral("/ours");
    QVector<QPair<QString, QString>> pairs;
    if (!makeCopies(ours, copies, pairs))
        return -1;
    FreeDuplicateSlimList();
    for (const auto &p : qAsConst(pairs))
        AppendDuplicateSlim(p.first, p.second);
    // Each run starts from an empty record.
    QFile::remove(vex::madeLinkRecordPath());
    QFile::remove(QFileInfo(vex::madeLinkRecordPath()).path() + QStringLiteral("/MadeLinks.log"));
    QThreadRemoveFile worker;
    QEventLoop loop;
    QObject::connect(&worker, &QThreadRemoveFile::OnSlimFinish, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    worker.OnSlimmingProcessStart({}, {}, false, false, false, {}, {}, {});
    loop.exec();
    const double ms = t.nsecsElapsed() / 1e6;
    FreeDuplicateSlimList();
    const bool complete = allLinked(pairs);
    QDir(ours + QStringLiteral("/Users/me/Pictures")).removeRecursively();
    return complete ? ms : -1;
}

double timeBareLinks(const QString &base, int copies)
{
    const QString ref = base + QStringLiteral("/ref");
    QVector<QPair<QString, QString>> pairs;
    if (!makeCopies(ref, copies, pairs))
        return -1;
    QElapsedTimer t;
    t.start();
    for (const auto &p : qAsConst(pairs))
        vex::replaceDuplicateByLink(p.first, p.second);
    const double ms = t.nsecsElapsed() / 1e6;
    const bool complete = allLinked(pairs);
    QDir(ref).removeRecursively();
    return complete ? ms : -1;
}

int benchLinks(const QString &base, int rounds, const std::vector<int> &sizes)
{
    // The sizes take turns within each round, so a slower disk for a while
    // weighs on all of them alike.
    const size_t n = sizes.size();
    std::vector<std::vector<double>> worker(n), bare(n), ratios(n);
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < n; ++k) {
            const size_t i = round % 2 == 0 ? k : n - 1 - k;
            double w = -1, b = -1;
            if (round % 2 == 0) {
                w = timeWorkerLinks(base, sizes[i]);
                b = timeBareLinks(base, sizes[i]);
            } else {
                b = timeBareLinks(base, sizes[i]);
                w = timeWorkerLinks(base, sizes[i]);
            }
            if (w < 0 || b < 0) {
                std::fprintf(stderr, "bench_cleanup: a copy was not linked\n");
                return 1;
            }
            worker[i].push_back(w);
            bare[i].push_back(b);
            ratios[i].push_back(w / b);
        }
    }
    for (size_t i = 0; i < n; ++i)
        std::printf("%d copies, %d rounds: worker with the record median %.1f ms, link step alone median %.1f ms, "
                    "ratio of medians %.2f (range %.2f-%.2f)\n",
                    sizes[i], rounds, median(worker[i]), median(bare[i]), median(worker[i]) / median(bare[i]),
                    *std::min_element(ratios[i].begin(), ratios[i].end()),
                    *std::max_element(ratios[i].begin(), ratios[i].end()));
    // The record's share: the worker's time less the link step's alone.
    for (size_t i = 1; i < n; ++i)
        std::printf("worker with the record, %d copies against %d: time ratio %.2f, the record's share %.2f "
                    "(copies ratio %.2f)\n",
                    sizes[i], sizes[i - 1], median(worker[i]) / median(worker[i - 1]),
                    (median(worker[i]) - median(bare[i])) / (median(worker[i - 1]) - median(bare[i - 1])),
                    double(sizes[i]) / sizes[i - 1]);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "links") == 0) {
        QTemporaryDir dir;
        qputenv("VEXILON_ROOT", QFile::encodeName(dir.path()));
        const QByteArray loadBefore = loadAverage();
        std::vector<int> sizes;
        for (int i = 3; i < argc; ++i)
            sizes.push_back(qMax(kFolders, QByteArray(argv[i]).toInt()));
        if (sizes.empty())
            sizes = {1000, 5000};
        const int status = benchLinks(dir.path(), argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 3, sizes);
        std::printf("load average before: %s; after: %s\n", loadBefore.constData(), loadAverage().constData());
        return status;
    }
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
