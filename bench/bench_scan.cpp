// A whole scan (caches, logs and system junk) of a generated Mac-like tree
// against one `find` over the same folders summing the file sizes, runs
// interleaved, medians compared. Prints the ratio, the time per file and the
// peak memory of the scanning process in its first scan and in the later
// ones (a scan again must hold no more than the first).
//   bench_scan make ROOT SCALE   writes the tree (sample tree + generated junk)
//   bench_scan run ROOT          times it (run offscreen)
//   bench_scan peaks ROOT...     the peak of a first scan of each tree, each in
//                                a process of its own (median of three), and
//                                its ratio to the first tree's (the 1x tree)
#include "common/Globals.h"
#include "platform/Plist.h"
#include "scan/JunkItemRecord.h"
#include "scan/QScan.h"
#include "scan/ScanGlobals.h"
#include "scan/ScanItemRecord.h"
#include "scan/ScanLinks.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <thread>
#include <vector>

namespace {

const char *const kUser = "bench";

/// A file of `bytes` bytes that takes no room on disk (a hole): sizes are
/// what the scan and `find` add up, and millions of files stay cheap.
bool put(const QByteArray &path, int bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::ftruncate(fd, bytes) == 0;
    ::close(fd);
    return ok;
}

bool dir(const QString &path)
{
    return QDir().mkpath(path);
}

/// 200k cache files in 2k applications, logs, mail, Downloads and 100
/// bundles at scale 1; everything times `scale`.
bool makeTree(const QString &root, int scale)
{
    QProcess sample;
    sample.start(QStringLiteral("/bin/bash"), {QStringLiteral(VEX_SOURCE_DIR "/scripts/make-sample-root"), root});
    if (!sample.waitForFinished(-1) || sample.exitCode() != 0)
        return false;
    const QString home = root + QStringLiteral("/Users/") + QLatin1String(kUser);
    // Written by a few threads: a big tree is made in minutes, not tens of them.
    std::atomic<bool> ok{true};
    std::vector<std::thread> writers;
    const int apps = 2000 * scale, threads = 4;
    for (int w = 0; w < threads; ++w) {
        writers.emplace_back([&, w] {
            for (int a = w; a < apps && ok; a += threads) {
                const QString app = home + QStringLiteral("/Library/Caches/com.example.tool%1").arg(a);
                for (int d = 0; d < 10; ++d) {
                    const QString sub = app + QStringLiteral("/d%1").arg(d);
                    if (!dir(sub))
                        ok = false;
                    const QByteArray base = QFile::encodeName(sub) + "/f";
                    for (int f = 0; f < 10; ++f) {
                        if (!put(base + QByteArray::number(f), ((a * 100 + d * 10 + f) * 37) % 4000 + 1))
                            ok = false;
                    }
                }
            }
        });
    }
    for (std::thread &t : writers)
        t.join();
    if (!ok)
        return false;
    auto spread = [&](const QString &folder, int count, const char *name) {
        for (int i = 0; i < count; ++i) {
            const QString sub = folder + QStringLiteral("/g%1").arg(i / 100);
            if (!dir(sub) || !put(QFile::encodeName(sub) + "/" + name + QByteArray::number(i), (i * 53) % 9000 + 1))
                return false;
        }
        return true;
    };
    if (!spread(home + QStringLiteral("/Library/Logs"), 2000 * scale, "log")
        || !spread(root + QStringLiteral("/Library/Logs"), 1000 * scale, "log")
        || !spread(home + QStringLiteral("/Library/Mail/V2/acct/INBOX.mbox/Attachments"), 2000 * scale, "a")
        || !spread(home + QStringLiteral("/Downloads"), 2000 * scale, "dl"))
        return false;
    for (int b = 0; b < 100 * scale; ++b) {
        const QString res = root + QStringLiteral("/Applications/Bundle%1.app/Contents/Resources").arg(b);
        if (!dir(res) || !spread(res, 50, "r") || !put(QFile::encodeName(res) + "/info.nib", 10))
            return false;
    }
    return true;
}

/// The folders the three searches walk.
QStringList walkedFolders(const QString &root)
{
    static const char *const kSystem[] = {"Developer", "Library", "Network", "System", "Users", "Volumes", "bin",
                                          "cores", "dev", "etc", "home", "private", "sbin", "temp", "tmp", "usr",
                                          "var"};
    const QString home = root + QStringLiteral("/Users/") + QLatin1String(kUser);
    QStringList out;
    for (const char *f : {"/Library/Caches", "/Pictures", "/Library/Logs", "/Library/Mail", "/Downloads",
                          "/Library/iTunes", "/Music", "/.Trash", "/Desktop"})
        out << home + QLatin1String(f);
    out << root + QStringLiteral("/Library/Caches") << root + QStringLiteral("/Library/Logs");
    for (const QString &name : QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        bool system = false;
        for (const char *s : kSystem)
            system = system || name.compare(QLatin1String(s), Qt::CaseInsensitive) == 0;
        if (!system)
            out << root + QLatin1Char('/') + name;
    }
    QStringList existing;
    for (const QString &f : out) {
        if (QFileInfo::exists(f))
            existing << f;
    }
    return existing;
}

/// One `find` over the folders; the sizes summed here. Returns ms, -1 on failure.
double timeFind(const QStringList &folders, qint64 &bytes, qint64 &files)
{
    QElapsedTimer t;
    t.start();
    QProcess find;
    find.start(QStringLiteral("/usr/bin/find"), QStringList(folders) << QStringLiteral("-type")
                                                    << QStringLiteral("f") << QStringLiteral("-printf")
                                                    << QStringLiteral("%s\\n"));
    bytes = files = 0;
    if (!find.waitForStarted())
        return -1;
    QByteArray pending;
    auto eat = [&](bool all) {
        pending += find.readAllStandardOutput();
        int start = 0;
        for (int nl; (nl = pending.indexOf('\n', start)) >= 0; start = nl + 1) {
            bytes += pending.mid(start, nl - start).toLongLong();
            ++files;
        }
        pending.remove(0, start);
        Q_UNUSED(all);
    };
    while (!find.waitForFinished(20))
        eat(false);
    eat(true);
    return t.nsecsElapsed() / 1e6;
}

class Home : public ScanHomeLink
{
public:
    QRect homeGeometry() const override { return QRect(0, 0, 960, 650); }
    void markCategoryDone(ScanCategory) override {}
    void enableVolumeTree() override {}
    void showResultsInPlace(QWidget *) override { ++handOvers; }
    int handOvers = 0;
};

double timeScan(Home &home, int &rows)
{
    home.handOvers = 0;
    QElapsedTimer t;
    t.start();
    QScan *scan = QScan::StartNewScan(true, nullptr);
    while (scan->IsScanBusy() || home.handOvers == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    const double ms = t.nsecsElapsed() / 1e6;
    rows = RecordListLength(pUserCachesStart) + RecordListLength(pSystemCacheStart)
           + RecordListLength(pUserLogsStart) + RecordListLength(pDownloadsStart);
    delete scan;
    FreeAllScanItemLists();
    FreeJunkRecords();
    // The window's event loop runs between two scans, as in the program.
    QCoreApplication::processEvents();
    return ms;
}

qint64 peakKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

/// Starts the peak over from what the process holds now.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// The peaks of first scans, each tree scanned by a process of its own so no
/// scan starts from what another left; ratios against the first tree.
int peaks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QRegularExpression rowsLine(QStringLiteral("(\\d+) result rows")),
        peakLine(QStringLiteral("peak ([0-9.]+) MiB"));
    double first = 0;
    for (int i = 2; i < argc; ++i) {
        std::vector<double> runs;
        QString rows;
        for (int r = 0; r < 3; ++r) {
            QProcess scan;
            scan.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            scan.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("run"), QFile::decodeName(argv[i]), QStringLiteral("1")});
            if (!scan.waitForFinished(-1) || scan.exitCode() != 0)
                return 1;
            const QString out = QString::fromUtf8(scan.readAllStandardOutput());
            const QRegularExpressionMatch peak = peakLine.match(out);
            if (!peak.hasMatch())
                return 1;
            runs.push_back(peak.captured(1).toDouble());
            rows = rowsLine.match(out).captured(1);
        }
        const double mib = median(runs);
        if (first == 0)
            first = mib;
        std::printf("%s: %s result rows, peak %.1f MiB (runs %.1f to %.1f), %.2f times the first tree's\n", argv[i],
                    qPrintable(rows), mib, *std::min_element(runs.begin(), runs.end()),
                    *std::max_element(runs.begin(), runs.end()), mib / first);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 2 ? QByteArray(argv[1]) : QByteArray();
    const QString root = argc > 2 ? QFile::decodeName(argv[2]) : QString();
    if (mode == "make" && argc > 3) {
        QCoreApplication app(argc, argv);
        return makeTree(root, qMax(1, QByteArray(argv[3]).toInt())) ? 0 : 1;
    }
    if (mode == "peaks")
        return peaks(argc, argv);
    if (mode != "run") {
        std::fprintf(stderr, "usage: bench_scan make ROOT SCALE | run ROOT [ROUNDS] | peaks ROOT...\n");
        return 2;
    }
    qputenv("VEXILON_ROOT", QFile::encodeName(root));
    qputenv("HOME", QByteArray("/Users/") + kUser);
    QApplication app(argc, argv);
    const QString prefs = QDir::tempPath() + QStringLiteral("/bench_scan_prefs_%1.plist").arg(getpid());
    vex::writePlistFile(prefs, QVariantMap{{"PlaySound", false}, {"TrashesLeftOversClean", false},
                                           {"ManageExtensionsClean", false}, {"LargeFileClean", false},
                                           {"DuplicateFileClean", false}, {"LanguagesClean", false}});
    strPrefFileSettingPath = prefs;
    Home home;
    scanLinks().home = &home;
    scanLinks().ask = [](ScanQuestion) { return true; };

    const int rounds = argc > 3 ? qMax(1, QByteArray(argv[3]).toInt()) : 3;
    const QStringList folders = walkedFolders(root);
    std::vector<double> scans, finds;
    qint64 bytes = 0, files = 0, peak = -1, laterPeak = -1;
    int rows = 0;
    for (int i = 0; i < rounds; ++i) {
        scans.push_back(timeScan(home, rows));
        if (peak < 0)
            peak = peakKiB(); // the first scan, before anything else grew the process
        else
            laterPeak = qMax(laterPeak, peakKiB());
        finds.push_back(timeFind(folders, bytes, files));
        resetPeak(); // what reading `find` took is not the next scan's
    }
    QFile::remove(prefs);
    const double s = median(scans), f = median(finds);
    std::printf("%lld files (%lld bytes) in %d folders, %d result rows\n", files, bytes, int(folders.size()), rows);
    std::printf("scan %.0f ms, find %.0f ms, scan/find = %.2f, scan per file %.2f us, peak %.1f MiB (of the "
                "later scans %.1f MiB)\n",
                s, f, s / f, s * 1000.0 / double(qMax<qint64>(1, files)), peak / 1024.0, laterPeak / 1024.0);
    return 0;
}
