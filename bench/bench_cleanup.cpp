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
// Then 1,000 link steps of the worker while a program opens the copy and the
// kept copy of the step under way for writing, over and over (without
// truncating, closed at once, a short pause between), on a quiet disk and on
// one kept busy by another program's synced writes: the steps' time and the
// longest any of those opens waited (a step holds the two files only for a
// moment).
// Then the link step alone with 500 more mounts (20 of them overlays, the
// rest tmpfs), made in a mount namespace of the bench's own where the
// system lets it make one, against the same steps without them.
// With "bigpair": the worker's link step on one pair of 200 MiB files.
// Usage: bench_cleanup [files] [rounds] | bench_cleanup links [rounds] [copies...] | bench_cleanup bigpair [rounds]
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
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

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

/// The removal worker's run over `pairs` (copy, kept) as a clean-up of
/// duplicates starts it; its time in ms.
double runWorkerOn(const QVector<QPair<QString, QString>> &pairs)
{
    FreeDuplicateSlimList();
    for (const auto &p : pairs)
        AppendDuplicateSlim(p.first, p.second);
    QThreadRemoveFile worker;
    QEventLoop loop;
    QObject::connect(&worker, &QThreadRemoveFile::OnSlimFinish, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    worker.OnSlimmingProcessStart({}, {}, false, false, false, {}, {}, {});
    loop.exec();
    const double ms = t.nsecsElapsed() / 1e6;
    FreeDuplicateSlimList();
    return ms;
}

double timeWorkerLinks(const QString &base, int copies)
{
    const QString ours = base + QStringLiteral("/ours");
    QVector<QPair<QString, QString>> pairs;
    if (!makeCopies(ours, copies, pairs))
        return -1;
    // Each run starts from an empty record.
    QFile::remove(vex::madeLinkRecordPath());
    QFile::remove(QFileInfo(vex::madeLinkRecordPath()).path() + QStringLiteral("/MadeLinks.log"));
    const double ms = runWorkerOn(pairs);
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

/// The worker's link step on one pair of `mib` MiB files (in the page
/// cache, as a scan that just read them leaves them); ms, -1 when not linked.
double timeWorkerBigPair(const QString &base, int mib)
{
    const QString folder = base + QStringLiteral("/big/Users/me/Pictures");
    QDir().mkpath(folder);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = char(i * 131 + i / 4096);
    const QVector<QPair<QString, QString>> pairs{{folder + "/copy.mov", folder + "/kept.mov"}};
    for (const QString &f : {pairs.first().first, pairs.first().second}) {
        QFile out(f);
        if (!out.open(QIODevice::WriteOnly))
            return -1;
        for (int i = 0; i < mib; ++i)
            out.write(chunk);
    }
    const double ms = runWorkerOn(pairs);
    const bool complete = allLinked(pairs);
    QDir(base + QStringLiteral("/big")).removeRecursively();
    return complete ? ms : -1;
}

/// One run of the worker's link step with a writer beside it.
struct WithWriter {
    double ms = -1;            ///< the steps' time
    int linked = 0;            ///< copies that became links
    double longestWaitMs = 0;  ///< the longest open of the writer that met a step's lease
    double longestOtherMs = 0; ///< the longest of its other opens
    qint64 opens = 0;
    qint64 metLeases = 0;      ///< opens that met a step's lease
};

/// A program that writes and syncs a file of its own in `folder` without
/// pause while it lives, as a busy disk has.
class BusyDisk
{
public:
    explicit BusyDisk(const QString &folder)
    {
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/busy disk"));
        m_thread = std::thread([this, path] {
            const QByteArray chunk(4 << 20, 'b');
            while (!m_stop) {
                const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                if (fd < 0)
                    return;
                for (int i = 0; i < 8 && !m_stop; ++i)
                    if (::write(fd, chunk.constData(), size_t(chunk.size())) < 0 || ::fdatasync(fd) != 0)
                        break;
                ::close(fd);
            }
            ::unlink(path.constData());
        });
    }
    ~BusyDisk()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

/// The worker's link step on `copies` copies while a program opens the copy
/// and the kept copy of the pair under way for writing, over and over.
WithWriter timeLinksWithWriter(const QString &base, int copies, bool busy)
{
    WithWriter out;
    const QString ours = base + QStringLiteral("/ours");
    QVector<QPair<QString, QString>> pairs;
    if (!makeCopies(ours, copies, pairs))
        return out;
    std::vector<QByteArray> copyPaths, keptPaths;
    for (const auto &p : qAsConst(pairs)) {
        copyPaths.push_back(QFile::encodeName(p.first));
        keptPaths.push_back(QFile::encodeName(p.second));
    }
    FreeDuplicateSlimList();
    for (const auto &p : qAsConst(pairs))
        AppendDuplicateSlim(p.first, p.second);
    QFile::remove(vex::madeLinkRecordPath());
    QFile::remove(QFileInfo(vex::madeLinkRecordPath()).path() + QStringLiteral("/MadeLinks.log"));
    std::unique_ptr<BusyDisk> disk(busy ? new BusyDisk(base) : nullptr);
    QThreadRemoveFile worker;
    // The pair under way: the worker names each as it comes to it.
    std::atomic<int> under{-1};
    QObject::connect(&worker, &QThreadRemoveFile::IsCopy, &worker, [&under] { ++under; }, Qt::DirectConnection);
    std::atomic<bool> stop{false};
    std::atomic<qint64> longest{0}, longestUnmet{0}, opens{0}, metLeases{0};
    std::thread program([&] {
        for (bool kept = false; !stop; kept = !kept) {
            const int i = under.load();
            if (i < 0 || i >= int(copyPaths.size())) {
                std::this_thread::yield();
                continue;
            }
            const QByteArray &path = kept ? keptPaths[size_t(i)] : copyPaths[size_t(i)];
            // Asked first without waiting, which tells an open that met a
            // step's lease (and breaks it) from one the machine was slow in.
            QElapsedTimer t;
            t.start();
            int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            const bool met = fd < 0 && errno == EWOULDBLOCK;
            if (met)
                fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
            const qint64 ns = t.nsecsElapsed();
            if (fd >= 0)
                ::close(fd);
            ++opens;
            std::atomic<qint64> &most = met ? longest : longestUnmet;
            for (qint64 was = most.load(); ns > was && !most.compare_exchange_weak(was, ns);) {
            }
            metLeases += met;
            // A pause between opens, so that steps still get their leases
            // and the opens meet them held.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    QEventLoop loop;
    QObject::connect(&worker, &QThreadRemoveFile::OnSlimFinish, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    worker.OnSlimmingProcessStart({}, {}, false, false, false, {}, {}, {});
    loop.exec();
    out.ms = t.nsecsElapsed() / 1e6;
    stop = true;
    program.join();
    disk.reset();
    FreeDuplicateSlimList();
    for (const auto &p : qAsConst(pairs))
        out.linked += QFile::symLinkTarget(p.first) == p.second;
    out.longestWaitMs = longest / 1e6;
    out.longestOtherMs = longestUnmet / 1e6;
    out.opens = opens;
    out.metLeases = metLeases;
    QDir(ours + QStringLiteral("/Users/me/Pictures")).removeRecursively();
    return out;
}

int benchLinksWithWriter(const QString &base, int rounds)
{
    const int copies = 1000;
    for (const bool busy : {false, true}) {
        std::vector<double> times;
        double longest = 0, longestOther = 0;
        int linkedLeast = copies;
        qint64 opens = 0, met = 0;
        for (int round = 0; round < rounds; ++round) {
            const WithWriter w = timeLinksWithWriter(base, copies, busy);
            if (w.ms < 0) {
                std::fprintf(stderr, "bench_cleanup: the copies could not be made\n");
                return 1;
            }
            times.push_back(w.ms);
            longest = std::max(longest, w.longestWaitMs);
            longestOther = std::max(longestOther, w.longestOtherMs);
            linkedLeast = std::min(linkedLeast, w.linked);
            opens += w.opens;
            met += w.metLeases;
        }
        std::printf("%d link steps, a program opening the copy and the kept copy of each for writing throughout, "
                    "%s disk, %d rounds: steps' time median %.1f ms (at least %d linked); longest wait of a writer: "
                    "%.1f ms (%lld of %lld opens met a step's lease; the longest of the others %.1f ms)\n",
                    copies, busy ? "busy" : "quiet", rounds, median(times), linkedLeast, longest, (long long)met,
                    (long long)opens, longestOther);
    }
    return 0;
}

/// `tmpfs` tmpfs mounts and `overlays` overlays (their layers on the disk
/// of `top`) below `top`, unmounted when the object goes.
class ManyMounts
{
public:
    ManyMounts(const QString &top, int tmpfs, int overlays)
    {
        for (int i = 0; i < tmpfs + overlays && failure.isEmpty(); ++i) {
            const QString at = top + QStringLiteral("/mount %1").arg(i);
            QString merged = at;
            if (i >= tmpfs) {
                merged = at + QStringLiteral("/merged");
                for (const char *layer : {"/lower", "/upper", "/work", "/merged"})
                    QDir().mkpath(at + QLatin1String(layer));
            } else {
                QDir().mkpath(at);
            }
            const QByteArray path = QFile::encodeName(merged), layers = QFile::encodeName(at);
            const QByteArray options =
                "lowerdir=" + layers + "/lower,upperdir=" + layers + "/upper,workdir=" + layers + "/work";
            const int made = i < tmpfs ? ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k")
                                       : ::mount("overlay", path.constData(), "overlay", 0, options.constData());
            if (made != 0)
                failure = QStringLiteral("%1: %2").arg(i < tmpfs ? "tmpfs" : "overlay",
                                                       QString::fromLocal8Bit(std::strerror(errno)));
            else
                m_mounted.push_back(path);
        }
    }
    ~ManyMounts()
    {
        for (auto it = m_mounted.rbegin(); it != m_mounted.rend(); ++it)
            ::umount2(it->constData(), MNT_DETACH);
    }
    QString failure;

private:
    std::vector<QByteArray> m_mounted;
};

/// The link step alone with and without 500 more mounts, in a mount
/// namespace of the bench's own.
int benchLinksWithMounts(const QString &base, int rounds)
{
    const int copies = 1000, tmpfs = 480, overlays = 20;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        std::printf("link step with %d more mounts: not measured, no mount namespace of its own: %s\n",
                    tmpfs + overlays, std::strerror(errno));
        return 0;
    }
    const QString top = base + QStringLiteral("/mounts");
    std::vector<double> without, with, more;
    for (int round = 0; round < rounds; ++round) {
        double plain = -1, mounted = -1;
        for (const bool withMounts : {round % 2 != 0, round % 2 == 0}) {
            std::unique_ptr<ManyMounts> mounts(withMounts ? new ManyMounts(top, tmpfs, overlays) : nullptr);
            if (mounts && !mounts->failure.isEmpty()) {
                std::printf("link step with %d more mounts: not measured, a mount failed: %s\n", tmpfs + overlays,
                            qPrintable(mounts->failure));
                return 0;
            }
            (withMounts ? mounted : plain) = timeBareLinks(base, copies);
        }
        if (plain < 0 || mounted < 0) {
            std::fprintf(stderr, "bench_cleanup: a copy was not linked\n");
            return 1;
        }
        without.push_back(plain / copies);
        with.push_back(mounted / copies);
        more.push_back((mounted - plain) / copies);
    }
    std::printf("link step alone, %d steps, %d rounds: median %.4f ms a step; with %d more mounts (%d of them "
                "overlays) median %.4f ms a step; difference of medians %.4f ms (range %.4f to %.4f)\n",
                copies, rounds, median(without), tmpfs + overlays, overlays, median(with),
                median(with) - median(without), *std::min_element(more.begin(), more.end()),
                *std::max_element(more.begin(), more.end()));
    QDir(top).removeRecursively();
    return 0;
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
    if (argc > 1 && qstrcmp(argv[1], "bigpair") == 0) {
        QTemporaryDir dir;
        qputenv("VEXILON_ROOT", QFile::encodeName(dir.path()));
        const int rounds = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 5;
        std::vector<double> times;
        for (int r = 0; r < rounds; ++r) {
            const double ms = timeWorkerBigPair(dir.path(), 200);
            if (ms < 0)
                return 1;
            times.push_back(ms);
        }
        std::printf("the worker's link step on a pair of 200 MiB files, %d rounds: median %.1f ms\n", rounds,
                    median(times));
        return 0;
    }
    if (argc > 1 && qstrcmp(argv[1], "links") == 0) {
        QTemporaryDir dir;
        qputenv("VEXILON_ROOT", QFile::encodeName(dir.path()));
        const QByteArray loadBefore = loadAverage();
        std::vector<int> sizes;
        for (int i = 3; i < argc; ++i)
            sizes.push_back(qMax(kFolders, QByteArray(argv[i]).toInt()));
        if (sizes.empty())
            sizes = {1000, 5000};
        const int rounds = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 3;
        int status = benchLinks(dir.path(), rounds, sizes);
        if (status == 0)
            status = benchLinksWithWriter(dir.path(), rounds);
        if (status == 0)
            status = benchLinksWithMounts(dir.path(), rounds);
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
