// The large-file and the strict duplicate search of a scan against reference
// tools on generated trees, in one run:
//  - large files on a tree of 300,000 files against `find <root> -size +100M`;
//  - duplicates on trees of 5,000, 20,000 and 80,000 files (200 size classes,
//    some files equal, one class of distinct files of one size holding a
//    tenth of the tree) against `jdupes -r` and `rmlint`;
//  - duplicates on 200,000 files of 10,000 bytes, copies of 200 contents,
//    all in one size class, against the same;
//  - duplicates on 200,000 files of 10,000 bytes, all distinct but 200 pairs
//    ("distinct"), on 50,000 files of 1 to 64 KiB of which a fifth are
//    copies ("small"), on 20 files of 200 MiB in 4 sets of 5 ("sets") and
//    on 30,000 files of 8,192 bytes that share their first 4 KiB, copies of
//    6,000 contents ("run"), against the same; there the finder's groups are
//    also checked against jdupes's;
//  - duplicates on one set of 29, 57, 86, 130 and 1,000 equal files of 3 MiB,
//    and on sets of 29 to 86 such files in one tree ("copies"), against
//    jdupes, the groups checked the same way;
//  - duplicates on one set of 3,000 equal files of 512 KiB among 10,000
//    files, the others as in the 5,000-file tree ("pooled"): a set large
//    enough for the workers to share out, against jdupes, the groups checked.
// Prints the median times, their ratios, the CPU time and peak memory of the
// search and of jdupes, and the machine's load. Needs jdupes and rmlint.
// Usage: bench_largedup [large|dup|onesize|distinct|small|sets|run|copies|pooled] (all when no part is named).
#include "platform/ProcessRunner.h"
#include "scan/FileNodes.h"
#include "scan/ScanGlobals.h"
#include "scan/categories/DuplicateScript.h"
#include "scan/categories/QThreadDuplicate.h"
#include "scan/categories/QThreadLargeFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

bool writeFile(const QByteArray &path, const char *data, size_t len)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, data, len) == ssize_t(len);
    ::close(fd);
    return ok;
}

/// 300,000 small files in 20 x 25 folders of 600, and 12 large sparse files
/// nobody has read for a year.
bool makeLargeTree(const QString &users)
{
    for (int a = 0; a < 20; ++a) {
        for (int b = 0; b < 25; ++b) {
            const QString folder = users + QStringLiteral("/u%1/f%2").arg(a).arg(b);
            if (!QDir().mkpath(folder))
                return false;
            const QByteArray base = QFile::encodeName(folder) + "/f";
            for (int f = 0; f < 600; ++f) {
                if (!writeFile(base + QByteArray::number(f), "0123456", size_t(1 + f % 7)))
                    return false;
            }
        }
    }
    const qint64 old = QDateTime::currentSecsSinceEpoch() - 365 * 86400;
    for (int i = 0; i < 12; ++i) {
        const QByteArray p = QFile::encodeName(users + QStringLiteral("/u%1/big%2.iso").arg(i).arg(i));
        if (!writeFile(p, "x", 1) || ::truncate(p.constData(), 200ll * 1024 * 1024 + i) != 0)
            return false;
        struct timespec t[2] = {{time_t(old), 0}, {0, UTIME_OMIT}};
        ::utimensat(AT_FDCWD, p.constData(), t, 0);
    }
    return true;
}

/// `files` files in 200 size classes: one class of files/10 distinct files of
/// 16 KiB, the others with every fifth file a copy of the one before.
bool makeDuplicateTree(const QString &users, int files)
{
    quint64 seed = 88172645463325252ull;
    auto fill = [&seed](QByteArray &buf) {
        for (int i = 0; i + 8 <= buf.size(); i += 8) {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            memcpy(buf.data() + i, &seed, 8);
        }
    };
    const int distinct = files / 10;
    const int perClass = (files - distinct) / 199;
    int made = 0;
    for (int c = 0; c < 200 && made < files; ++c) {
        const QString folder = users + QStringLiteral("/d%1").arg(c);
        QDir().mkpath(folder);
        const int count = c == 0 ? distinct : (c == 199 ? files - made : perClass);
        QByteArray buf(c == 0 ? 16384 : 4096 + c * 96, '\0');
        for (int i = 0; i < count; ++i) {
            if (c == 0 || i % 5 != 4)
                fill(buf);
            const QByteArray p = QFile::encodeName(folder + QStringLiteral("/f%1").arg(i));
            if (!writeFile(p, buf.constData(), size_t(buf.size())))
                return false;
            ++made;
        }
    }
    return true;
}

/// `files` files of `size` bytes in folders of 1,000, every one a copy of
/// one of `groups` contents: one size class, as many sets as groups.
bool makeOneSizeTree(const QString &users, int files, int size, int groups)
{
    quint64 seed = 0x9e3779b97f4a7c15ull;
    QVector<QByteArray> contents;
    for (int g = 0; g < groups; ++g) {
        QByteArray buf(size, '\0');
        for (int i = 0; i + 8 <= size; i += 8) {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            memcpy(buf.data() + i, &seed, 8);
        }
        contents << buf;
    }
    for (int i = 0; i < files; ++i) {
        const QString folder = users + QStringLiteral("/s%1").arg(i / 1000);
        if (i % 1000 == 0 && !QDir().mkpath(folder))
            return false;
        const QByteArray &c = contents.at(i % groups);
        if (!writeFile(QFile::encodeName(folder + QStringLiteral("/f%1").arg(i)), c.constData(), size_t(c.size())))
            return false;
    }
    return true;
}

/// A generator of 64-bit words; one seed gives one content.
struct XorShift
{
    quint64 seed;
    void fill(QByteArray &buf)
    {
        for (int i = 0; i + 8 <= buf.size(); i += 8) {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            memcpy(buf.data() + i, &seed, 8);
        }
    }
    quint64 next()
    {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    }
};

/// `files` distinct files of `size` bytes in folders of 1,000, but for
/// `pairs` files that copy the one before: one size class, as many sets as
/// pairs.
bool makeDistinctTree(const QString &users, int files, int size, int pairs)
{
    XorShift gen{0x2545f4914f6cdd1dull};
    QByteArray buf(size, '\0');
    const int every = files / pairs;
    for (int i = 0; i < files; ++i) {
        const QString folder = users + QStringLiteral("/s%1").arg(i / 1000);
        if (i % 1000 == 0 && !QDir().mkpath(folder))
            return false;
        if (i % every != every / 2)
            gen.fill(buf);
        if (!writeFile(QFile::encodeName(folder + QStringLiteral("/f%1").arg(i)), buf.constData(), size_t(buf.size())))
            return false;
    }
    return true;
}

/// `files` files of 1 to 64 KiB in folders of 500; every fifth is a copy of
/// an earlier file, the others have a size and content of their own.
bool makeSmallTree(const QString &users, int files)
{
    XorShift pick{0x6a09e667f3bcc909ull};
    QVector<QPair<quint64, int>> made; // seed and size of each content
    QByteArray buf;
    for (int i = 0; i < files; ++i) {
        const QString folder = users + QStringLiteral("/m%1").arg(i / 500);
        if (i % 500 == 0 && !QDir().mkpath(folder))
            return false;
        QPair<quint64, int> c = i % 5 == 4 && !made.isEmpty()
                                    ? made.at(int(pick.next() % quint64(made.size())))
                                    : qMakePair(pick.next() | 1, int(1024 + pick.next() % (64 * 1024 - 1024 + 1)));
        made << c;
        buf.resize(c.second);
        buf.fill('\0');
        XorShift{c.first}.fill(buf);
        if (!writeFile(QFile::encodeName(folder + QStringLiteral("/f%1").arg(i)), buf.constData(), size_t(buf.size())))
            return false;
    }
    return true;
}

/// Sets of equal files of `size` bytes, as many files in each as `copies`
/// gives, each set of a content of its own.
bool makeSetsTree(const QString &users, const QVector<int> &copies, qint64 size)
{
    QByteArray buf(int(size), '\0');
    for (int s = 0; s < copies.size(); ++s) {
        XorShift{0x853c49e6748fea9bull + quint64(s)}.fill(buf);
        const QString folder = users + QStringLiteral("/set%1").arg(s);
        if (!QDir().mkpath(folder))
            return false;
        for (int c = 0; c < copies[s]; ++c) {
            if (!writeFile(QFile::encodeName(folder + QStringLiteral("/copy%1").arg(c)), buf.constData(), size_t(buf.size())))
                return false;
        }
    }
    return true;
}

/// `files` files of `size` bytes in folders of 1,000 that share their first
/// 4 KiB; the rest of each is one of `kinds` contents, picked in turn.
bool makeRunTree(const QString &users, int files, int size, int kinds)
{
    QByteArray buf(size, '\0');
    XorShift{0xda942042e4dd58b5ull}.fill(buf);
    QByteArray tail(size - 4096, '\0');
    for (int i = 0; i < files; ++i) {
        const QString folder = users + QStringLiteral("/r%1").arg(i / 1000);
        if (i % 1000 == 0 && !QDir().mkpath(folder))
            return false;
        XorShift{0x632be59bd9b4e019ull + quint64((i * 7919) % kinds)}.fill(tail);
        memcpy(buf.data() + 4096, tail.constData(), size_t(tail.size()));
        if (!writeFile(QFile::encodeName(folder + QStringLiteral("/f%1").arg(i)), buf.constData(), size_t(buf.size())))
            return false;
    }
    return true;
}

/// Groups as sorted lists of paths, in any order.
using GroupSet = QSet<QStringList>;

/// The groups the finder prints: NUL-ended records, each group its size,
/// its paths and its line.
GroupSet finderGroups(const QByteArray &out)
{
    GroupSet groups;
    QStringList current;
    for (const QByteArray &rec : out.split('\0')) {
        if (rec == dupscript::GroupEnd()) {
            current.sort();
            groups.insert(current);
            current.clear();
        } else if (!rec.isEmpty() && dupscript::GroupSize(rec) < 0) {
            current << QFile::decodeName(rec);
        }
    }
    return groups;
}

/// The groups jdupes prints: a path a line, groups apart by an empty line.
GroupSet jdupesGroups(const QByteArray &out)
{
    GroupSet groups;
    QStringList current;
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty()) {
            if (!current.isEmpty()) {
                current.sort();
                groups.insert(current);
            }
            current.clear();
        } else {
            current << QFile::decodeName(line);
        }
    }
    if (!current.isEmpty()) {
        current.sort();
        groups.insert(current);
    }
    return groups;
}

/// CPU seconds of this process and of its ended children so far.
double cpuSeconds()
{
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        struct rusage u = {};
        ::getrusage(who, &u);
        total += u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

/// The median CPU time, peak memory (MiB) and CPU time of the busiest worker
/// of each contender in the last medianInTurn().
QVector<double> lastCpuMedians;
QVector<double> lastPeakMedians;
QVector<double> lastBusiestMedians;

/// The processes below this one, children first, each with its depth (1
/// for a child).
QVector<QPair<int, int>> descendants()
{
    QVector<QPair<int, int>> pids{{int(::getpid()), 0}};
    for (int i = 0; i < pids.size(); ++i) {
        const QString task = QStringLiteral("/proc/%1/task").arg(pids[i].first);
        for (const QString &t : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile f(task + QLatin1Char('/') + t + QStringLiteral("/children"));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &c : f.readAll().split(' ')) {
                if (c.trimmed().toInt() > 0)
                    pids.append({c.trimmed().toInt(), pids[i].second + 1});
            }
        }
    }
    // A child not yet turned into its program is a copy of this one.
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    pids.removeFirst();
    pids.erase(std::remove_if(pids.begin(), pids.end(),
                              [&](const QPair<int, int> &p) {
                                  return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(p.first)) == self;
                              }),
               pids.end());
    return pids;
}

/// The CPU seconds a process has used so far, -1 when it is gone.
double processCpu(int pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields[11].toLongLong() + fields[12].toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

/// The proportional memory (Pss, KiB) of a process, shared pages counted in
/// part: forked workers that share their parent's pages do not count them
/// twice.
qint64 pssKiB(int pid)
{
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

/// Watches the memory of all processes below this one while it lives: the
/// peak of their summed Pss, sampled every 10 ms; its own CPU time is taken
/// out of what the contender is charged.
class PeakWatch
{
public:
    PeakWatch()
        : m_thread([this] {
              while (!m_stop.load()) {
                  qint64 sum = 0;
                  for (const QPair<int, int> &p : descendants()) {
                      sum += pssKiB(p.first);
                      // A worker is a child of the program this one started.
                      if (p.second > 1)
                          m_busiest = std::max(m_busiest.load(), processCpu(p.first));
                  }
                  m_peak = std::max(m_peak.load(), sum);
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
              struct timespec t = {};
              ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
              m_cpu = t.tv_sec + t.tv_nsec / 1e9;
          })
    {
    }
    /// Stops watching; the peak in MiB.
    double stop()
    {
        m_stop = true;
        m_thread.join();
        return m_peak.load() / 1024.0;
    }
    double ownCpu() const { return m_cpu; }
    /// The CPU time of the busiest worker process seen, up to its last
    /// sample.
    double busiestWorker() const { return m_busiest.load(); }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_peak{0};
    std::atomic<double> m_busiest{0};
    double m_cpu = 0;
    std::thread m_thread;
};

/// Runs the contenders in turn, `runs` rounds after one unmeasured round
/// that reads the tree into the cache, so a change of the machine's load
/// reaches each alike; the median time of each (-1 when one failed). Each
/// round starts with the next contender, and what one wrote is on disk
/// before the next starts (rmlint syncs as it goes): no contender pays for
/// another's writes.
QVector<double> medianInTurn(int runs, const QVector<std::function<bool()>> &fns)
{
    ::sync();
    for (const auto &fn : fns)
        fn();
    QVector<QVector<double>> times(fns.size()), cpu(fns.size()), peak(fns.size()), busiest(fns.size());
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < fns.size(); ++k) {
            const int f = (i + k) % fns.size();
            ::sync();
            const double cpuBefore = cpuSeconds();
            PeakWatch watch;
            QElapsedTimer t;
            t.start();
            const bool ok = fns[f]();
            times[f] << t.nsecsElapsed() / 1e9;
            peak[f] << watch.stop();
            busiest[f] << watch.busiestWorker();
            if (!ok)
                return QVector<double>(fns.size(), -1);
            cpu[f] << cpuSeconds() - cpuBefore - watch.ownCpu();
        }
    }
    const auto medians = [](QVector<QVector<double>> &all) {
        QVector<double> median;
        for (QVector<double> &t : all) {
            std::sort(t.begin(), t.end());
            median << (t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2);
        }
        return median;
    };
    lastCpuMedians = medians(cpu);
    lastPeakMedians = medians(peak);
    lastBusiestMedians = medians(busiest);
    return medians(times);
}

/// The load average of the last minute, as the kernel reports it.
double loadAverage()
{
    double load[1] = {-1};
    return ::getloadavg(load, 1) == 1 ? load[0] : -1;
}

int largeSearch()
{
    QThreadLargeFiles worker;
    int found = 0;
    bool ended = false;
    QEventLoop loop;
    QObject::connect(&worker, &QThreadLargeFiles::OnLargeFileTree, [&] {
        for (const LargeFileNode *n = pLargeFileStart; n; n = n->pNext)
            ++found;
    });
    QObject::connect(&worker, &QThreadLargeFiles::OnLargeFileProcessFinish, [&](uint) {
        ended = true;
        loop.quit();
    });
    worker.OnLargeFilesSelected(nullptr, QStringLiteral("180"), QStringLiteral("104857600c"), true);
    if (!ended)
        loop.exec();
    worker.wait();
    return found;
}

int duplicateSearch()
{
    QThreadDuplicate worker;
    int found = 0;
    bool ended = false;
    QEventLoop loop;
    QObject::connect(&worker, &QThreadDuplicate::OnDuplicateTree, [&] {
        for (const DuplicateFileNode *n = pDupEntryStart; n; n = n->pNext)
            ++found;
    });
    QObject::connect(&worker, &QThreadDuplicate::OnDuplicateFileProcessFinish, [&] {
        ended = true;
        loop.quit();
    });
    worker.OnDuplicateFileSelected(nullptr, QStringLiteral("1"), true);
    if (!ended)
        loop.exec();
    worker.wait();
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir base;
    if (!base.isValid())
        return 1;

    const QString part = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (part.isEmpty() || part == QLatin1String("large")) {
        // Large files.
        const QString largeRoot = base.path() + QStringLiteral("/large");
        qputenv("VEXILON_ROOT", QFile::encodeName(largeRoot));
        std::printf("making 300,000 files...\n");
        std::fflush(stdout);
        if (!makeLargeTree(largeRoot + QStringLiteral("/Users")))
            return 1;
        int found = 0;
        const QVector<double> large = medianInTurn(7, {[&] { return (found = largeSearch()) > 0; }, [&] {
            const vex::RunResult r =
                vex::runTool(QStringLiteral("/usr/bin/find"), {largeRoot, QStringLiteral("-size"), QStringLiteral("+100M")});
            return r.ok() && r.out.size() == 12;
        }});
        const double ours = large[0], find = large[1];
        std::printf("large files: search %.3f s (%d found), find -size +100M %.3f s, ratio %.2f\n", ours, found, find,
                    ours / find);
        std::fflush(stdout);
    }
    if (part == QLatin1String("large"))
        return 0;

    // Duplicates.
    const auto compare = [&](const QString &root, const QString &users, int runs, const QString &what,
                             bool checkGroups = false) {
        // The finder alone, without the worker around it, to tell the two apart.
        const QString script = base.path() + QStringLiteral("/finder.pl");
        QFile scriptFile(script);
        if (!scriptFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QVector<double>();
        scriptFile.write(dupscript::Script({dupscript::Grouping::Content, true, true}, 1));
        scriptFile.close();
        int records = 0;
        const double loadBefore = loadAverage();
        const QVector<double> t = medianInTurn(runs, {[&] { return (records = duplicateSearch()) > 0; }, [&] {
            return vex::runTool(QStringLiteral("/usr/bin/perl"), {script, root, users}, vex::Channels::Separate, -1)
                .ok();
        }, [&] {
            return vex::runTool(QStringLiteral("/usr/bin/jdupes"), {QStringLiteral("-r"), QStringLiteral("-q"), users},
                                vex::Channels::Separate, -1).started;
        }, [&] {
            // rmlint takes minutes on the trees whose groups are checked; it is left out there.
            if (checkGroups)
                return true;
            return vex::runTool(QStringLiteral("/usr/bin/rmlint"),
                                {QStringLiteral("-T"), QStringLiteral("df"), QStringLiteral("-o"),
                                 QStringLiteral("fdupes:/dev/null"), users},
                                vex::Channels::Separate, -1).started;
        }});
        const double dup = t[0], finder = t[1], jd = t[2], rm = t[3];
        std::printf("duplicates, %s (medians of %d, load %.1f to %.1f): search %.3f s (%d listed, CPU %.2f s; the "
                    "finder alone %.3f s, CPU %.2f s, busiest worker %.2f s, peak %.1f MiB), jdupes -r %.3f s (CPU "
                    "%.2f s, peak %.1f MiB), ",
                    qPrintable(what), runs, loadBefore, loadAverage(), dup, records, lastCpuMedians.value(0), finder,
                    lastCpuMedians.value(1), lastBusiestMedians.value(1), lastPeakMedians.value(1), jd,
                    lastCpuMedians.value(2), lastPeakMedians.value(2));
        if (checkGroups)
            std::printf("ratio to jdupes %.2f", dup / jd);
        else
            std::printf("rmlint %.3f s, ratio to jdupes %.2f, to rmlint %.2f", rm, dup / jd, dup / rm);
        if (checkGroups) {
            const vex::RunResult ours =
                vex::runTool(QStringLiteral("/usr/bin/perl"), {script, root, users}, vex::Channels::Separate, -1);
            const vex::RunResult theirs = vex::runTool(
                QStringLiteral("/usr/bin/jdupes"), {QStringLiteral("-r"), QStringLiteral("-q"), users},
                vex::Channels::Separate, -1);
            const GroupSet a = finderGroups(ours.rawOut), b = jdupesGroups(theirs.rawOut);
            std::printf(", groups %s jdupes's (%d and %d)", a == b && !a.isEmpty() ? "equal to" : "DIFFER FROM",
                        int(a.size()), int(b.size()));
        }
        return t;
    };
    if (part.isEmpty() || part == QLatin1String("onesize")) {
        // Every file of one size: one class the workers must share.
        const QString root = base.path() + QStringLiteral("/onesize");
        const QString users = root + QStringLiteral("/Users");
        qputenv("VEXILON_ROOT", QFile::encodeName(root));
        std::printf("making 200,000 files of 10,000 bytes...\n");
        std::fflush(stdout);
        if (!makeOneSizeTree(users, 200000, 10000, 200))
            return 1;
        compare(root, users, 5, QStringLiteral("200,000 files of 10,000 bytes in 200 sets"));
        std::printf("\n");
        std::fflush(stdout);
        QDir(root).removeRecursively();
        if (part == QLatin1String("onesize"))
            return 0;
    }
    const auto shape = [&](const QString &name, const QString &title, const std::function<bool(const QString &)> &make,
                           int runs = 5) {
        const QString root = base.path() + QLatin1Char('/') + name;
        const QString users = root + QStringLiteral("/Users");
        qputenv("VEXILON_ROOT", QFile::encodeName(root));
        std::printf("making %s...\n", qPrintable(title));
        std::fflush(stdout);
        if (!make(users))
            return false;
        compare(root, users, runs, title, true);
        std::printf("\n");
        std::fflush(stdout);
        QDir(root).removeRecursively();
        return true;
    };
    if (part.isEmpty() || part == QLatin1String("distinct")) {
        // One size class the workers must share, where nearly every file is
        // read once and grouped alone.
        if (!shape(QStringLiteral("distinct"), QStringLiteral("200,000 files of 10,000 bytes, distinct but 200 pairs"),
                   [](const QString &users) { return makeDistinctTree(users, 200000, 10000, 200); }))
            return 1;
        if (part == QLatin1String("distinct"))
            return 0;
    }
    if (part.isEmpty() || part == QLatin1String("small")) {
        // Many small classes: the walk and the sharing out weigh most.
        if (!shape(QStringLiteral("small"), QStringLiteral("50,000 files of 1 to 64 KiB, a fifth copies"),
                   [](const QString &users) { return makeSmallTree(users, 50000); }))
            return 1;
        if (part == QLatin1String("small"))
            return 0;
    }
    if (part.isEmpty() || part == QLatin1String("sets")) {
        // Few large files in sets of more than two: read at the speed of the cache.
        if (!shape(QStringLiteral("sets"), QStringLiteral("20 files of 200 MiB in 4 sets of 5"),
                   [](const QString &users) { return makeSetsTree(users, {5, 5, 5, 5}, 200ll << 20); }))
            return 1;
        if (part == QLatin1String("sets"))
            return 0;
    }
    if (part.isEmpty() || part == QLatin1String("run")) {
        // One run of equal end sums larger than a worker's share.
        if (!shape(QStringLiteral("run"), QStringLiteral("30,000 files of 8,192 bytes sharing their first 4 KiB"),
                   [](const QString &users) { return makeRunTree(users, 30000, 8192, 6000); }))
            return 1;
        if (part == QLatin1String("run"))
            return 0;
    }
    if (part.isEmpty() || part == QLatin1String("copies")) {
        // One set of equal files of 3 MiB: runs of fewer files than a
        // comparison holds open, and runs of more; then runs of 29 to 86
        // copies side by side in one tree.
        for (int copies : {29, 57, 86, 130, 1000}) {
            if (!shape(QStringLiteral("copies%1").arg(copies), QStringLiteral("%1 equal copies of 3 MiB").arg(copies),
                       [copies](const QString &users) { return makeSetsTree(users, {copies}, 3 << 20); }))
                return 1;
        }
        if (!shape(QStringLiteral("runs"), QStringLiteral("sets of 29, 43, 57, 72 and 86 copies of 3 MiB"),
                   [](const QString &users) { return makeSetsTree(users, {29, 43, 57, 72, 86}, 3 << 20); }))
            return 1;
        if (part == QLatin1String("copies"))
            return 0;
    }
    if (part.isEmpty() || part == QLatin1String("pooled")) {
        // One large set in a tree large enough to start the workers.
        if (!shape(QStringLiteral("pooled"), QStringLiteral("3,000 equal files of 512 KiB among 10,000 files"),
                   [](const QString &users) {
                       return makeDuplicateTree(users, 7000) && makeSetsTree(users, {3000}, 512 << 10);
                   },
                   9))
            return 1;
        if (part == QLatin1String("pooled"))
            return 0;
    }
    double previous = 0;
    double previousJdupes = 0;
    for (int files : {5000, 20000, 80000}) {
        const QString root = base.path() + QStringLiteral("/dup%1").arg(files);
        const QString users = root + QStringLiteral("/Users");
        qputenv("VEXILON_ROOT", QFile::encodeName(root));
        if (!makeDuplicateTree(users, files))
            return 1;
        const int runs = files > 20000 ? 3 : (files > 5000 ? 5 : 9);
        const QVector<double> t = compare(root, users, runs, QStringLiteral("%1 files").arg(files));
        if (t.isEmpty())
            return 1;
        const double dup = t[0], jd = t[2];
        if (previous > 0)
            std::printf(", growth %.2fx for 4x files (jdupes %.2fx)", dup / previous, jd / previousJdupes);
        std::printf("\n");
        std::fflush(stdout);
        previous = dup;
        previousJdupes = jd;
        QDir(root).removeRecursively();
    }
    return 0;
}
