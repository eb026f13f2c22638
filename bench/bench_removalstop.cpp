// Stop inside one large item: the removal worker empties one cache folder of
// 200,000 files in 200 folders (sizes from the first two arguments) and Yes
// to Stop comes halfway through. Prints the time from the stop to the
// worker's end against the time the same remover takes for 500 entries,
// and the time the rest of the folder takes to remove (what the stop used to
// wait for), all in the same process.
// Then the archive move of one large folder (16, 64 and 256 MiB of files
// that do not pack, or the sizes in MiB from the third argument on) with
// Yes to Stop halfway through the archive's writing: the time from the stop
// to the worker's end against the time the same folder takes to archive.
#include "dialogs/DialogGlobals.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/Move.h"
#include "scan/cleanup/QThreadRemoveFile.h"

#include "BenchTiming.h"
#include "BenchTrees.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool makeTree(const QString &top, int folders, int filesPerFolder)
{
    for (int d = 0; d < folders; ++d)
        if (!makeFlatFolder(top + QStringLiteral("/sub%1").arg(d), filesPerFolder))
            return false;
    return true;
}

std::atomic<qint64> g_steps{0};
std::atomic<qint64> g_stopAt{0};
QElapsedTimer g_clock;
std::atomic<qint64> g_stoppedAtNs{-1};

void countStep()
{
    if (++g_steps == g_stopAt) {
        g_stoppedAtNs = g_clock.nsecsElapsed();
        bRiroZuzedovStop = true;
    }
}

/// A folder of `mib` files of 1 MiB each that no archive makes smaller.
bool makeLargeFolder(const QString &top, int mib)
{
    if (!QDir().mkpath(top))
        return false;
    QByteArray data(1 << 20, Qt::Uninitialized);
    quint32 x = 12345u;
    for (int i = 0; i < mib; ++i) {
        for (char &c : data) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 24);
        }
        QFile f(top + QStringLiteral("/part%1").arg(i));
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            return false;
    }
    return true;
}

std::atomic<qint64> g_reads{0};
std::atomic<qint64> g_readStopAt{0};

void countRead(const char *step)
{
    if (std::strcmp(step, "zip-read") == 0 && ++g_reads == g_readStopAt) {
        g_stoppedAtNs = g_clock.nsecsElapsed();
        bRiroZuzedovStop = true;
    }
}

/// One row: the folder of `mib` MiB archived whole, then moved with a stop
/// halfway through its writing. False when the stop left anything behind.
bool archiveRow(const QString &base, int mib)
{
    const QString docs = base + QStringLiteral("/Users/tester/Documents");
    const QString item = docs + QStringLiteral("/big%1").arg(mib);
    const QString target = base + QStringLiteral("/Users/tester/Chosen%1/QuarnelDir").arg(mib);
    if (!makeLargeFolder(item, mib) || !QDir().mkpath(target))
        return false;
    // The reference: the same folder archived whole, its reads counted.
    g_reads = 0;
    g_readStopAt = -1;
    vex::setMoveStepHook(countRead);
    const QString zip = base + QStringLiteral("/Users/tester/ref%1.zip").arg(mib);
    QElapsedTimer whole;
    whole.start();
    const bool made = vex::makeZip(item, zip, QStringLiteral("big"));
    const double archiveMs = whole.nsecsElapsed() / 1e6;
    const qint64 reads = g_reads;
    vex::setMoveStepHook(nullptr);
    if (!made || !QFile::remove(zip) || reads < 2)
        return false;

    bRiroZuzedovStop = false;
    g_reads = 0;
    g_readStopAt = reads / 2;
    g_stoppedAtNs = -1;
    vex::setMoveStepHook(countRead);
    QThreadRemoveFile worker;
    g_clock.start();
    worker.OnSlimmingProcessStart({}, vex::targetFolderAt(target), true, true, true, {}, {}, {item});
    worker.wait();
    const qint64 endNs = g_clock.nsecsElapsed();
    vex::setMoveStepHook(nullptr);
    bRiroZuzedovStop = false;
    if (g_stoppedAtNs < 0 || !QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        || QDir(item).count() != uint(mib) + 2) {
        std::fprintf(stderr, "bench_removalstop: the stopped move left something behind at %d MiB\n", mib);
        return false;
    }
    const double toEnd = (endNs - g_stoppedAtNs) / 1e6;
    std::printf("archive move of a %d MiB folder, stopped halfway through its writing: archive whole %.1f ms, "
                "stop->thread end %.2f ms, ratio %.4f\n",
                mib, archiveMs, toEnd, toEnd / archiveMs);
    return vex::removePath(item).gone;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int folders = argc > 1 ? QByteArray(argv[1]).toInt() : 200;
    const int perFolder = argc > 2 ? QByteArray(argv[2]).toInt() : 1000;
    // A memory-backed folder where there is one: the disk is not what is measured.
    QTemporaryDir base(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/bench-stop-XXXXXX") : QString());
    if (!base.isValid() || folders < 1 || perFolder < 1)
        return 1;
    qputenv("VEXILON_ROOT", QFile::encodeName(base.path()));
    const QString caches = base.path() + QStringLiteral("/Library/Caches");

    // The reference: the same remover through 500 entries (5 folders of 99 files).
    const double ref = bench::bestOf(5, [&] {
        const QString small = caches + QStringLiteral("/small");
        return makeTree(small, 5, 99) && vex::removePath(small).gone;
    });

    const QString big = caches + QStringLiteral("/com.big");
    if (!makeTree(big, folders, perFolder) || ref < 0) {
        std::fprintf(stderr, "bench_removalstop: cannot build the trees\n");
        return 1;
    }
    const qint64 entries = qint64(folders) * (perFolder + 1);
    g_stopAt = entries / 2;
    vex::setRemovalStepHook(countStep);
    QThreadRemoveFile worker;
    std::atomic<qint64> finishedNs{-1};
    QObject::connect(&worker, &QThreadRemoveFile::OnSlimFinish, &worker,
                     [&] { finishedNs = g_clock.nsecsElapsed(); }, Qt::DirectConnection);
    g_clock.start();
    worker.OnSlimmingProcessStart({big}, {}, false, false, false, {}, {}, {});
    worker.wait();
    const qint64 endNs = g_clock.nsecsElapsed();
    vex::setRemovalStepHook(nullptr);
    if (g_stoppedAtNs < 0 || finishedNs < 0) {
        std::fprintf(stderr, "bench_removalstop: the stop never came\n");
        return 1;
    }
    const double toFinish = (finishedNs - g_stoppedAtNs) / 1e6;
    const double toEnd = (endNs - g_stoppedAtNs) / 1e6;

    // What a stop used to wait for: the rest of the folder.
    QElapsedTimer rest;
    rest.start();
    const bool restGone = vex::removePath(big).gone;
    const double restMs = rest.nsecsElapsed() / 1e6;
    if (!restGone)
        return 1;
    std::printf("stop inside one folder of %lld entries, halfway: stop->finish %.2f ms, stop->thread end %.2f ms\n",
                static_cast<long long>(entries), toFinish, toEnd);
    std::printf("  ratio stop->end / remove 500 entries (%.2f ms) = %.2f\n", ref, toEnd / ref);
    std::printf("  the rest the stop left: %.0f ms to remove; stop->end / that = %.5f\n", restMs, toEnd / restMs);

    QList<int> sizes;
    for (int i = 3; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {16, 64, 256};
    for (const int mib : qAsConst(sizes))
        if (mib < 1 || !archiveRow(base.path(), mib))
            return 1;
    return 0;
}
