// The search for language folders over 2,000 application bundles with 40
// .lproj folders each, against `find <root> -type d -name '*.lproj'` over
// the same tree in the same run; prints the ratio of the best times.
#include "bench/BenchTiming.h"
#include "platform/ProcessRunner.h"
#include "scan/categories/LprojSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// With kFolders this fixes the count both searches must reach: 2,000 x 40 = 80,000 language
// folders, each holding one file.
const int kBundles = 2000;
const int kFolders = 40;

// Gives up at the first bundle or language folder it cannot make, leaving the partial tree for
// main's QTemporaryDir to delete.
bool makeTree(const QString &top)
{
    for (int b = 0; b < kBundles; ++b) {
        // Held as encoded bytes so the inner loop can append to it and call mkdir and open
        // directly, without converting a QString for each folder.
        const QByteArray res = QFile::encodeName(top + QStringLiteral("/App%1.app/Contents/Resources").arg(b));
        if (!QDir().mkpath(QFile::decodeName(res)))
            return false;
        const QByteArray macos = QFile::encodeName(top + QStringLiteral("/App%1.app/Contents/MacOS").arg(b));
        QDir().mkpath(QFile::decodeName(macos));
        const int exe = ::open((macos + "/App").constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755);
        if (exe >= 0)
            ::close(exe);
        for (int l = 0; l < kFolders; ++l) {
            const QByteArray folder = res + "/l" + QByteArray::number(l) + ".lproj";
            // An existing folder counts as a failure too, so `top` must not already hold a tree.
            if (::mkdir(folder.constData(), 0755) != 0)
                return false;
            const int fd = ::open((folder + "/Localizable.strings").constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                                  0644);
            if (fd < 0)
                return false;
            ::close(fd);
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString top = dir.path() + QStringLiteral("/Applications");
    if (!makeTree(top)) {
        std::fprintf(stderr, "bench_lproj_search: could not make the tree\n");
        return 1;
    }
    const int expected = kBundles * kFolders;
    // Never set to true here, so each search runs to its end; it has to outlive `ours`, which
    // hands out its address.
    std::atomic<bool> stop{false};
    auto ours = [&] {
        languages::LprojSearch s;
        s.folders = QStringList{top};
        s.stop = &stop;
        return languages::FindLprojFolders(s).size() == expected;
    };
    auto reference = [&] {
        // The time measured for this side includes starting the find process and collecting its
        // output.
        const vex::RunResult r = vex::runTool(QStringLiteral("find"), {top, QStringLiteral("-type"), QStringLiteral("d"),
                                                                     QStringLiteral("-name"), QStringLiteral("*.lproj")});
        return r.ok() && r.out.size() == expected;
    };
    // Warm the caches once each, then take the best of five.
    if (!ours() || !reference()) {
        // Also reached when find fails to run, or when both searches agree on a count other than
        // `expected`.
        std::fprintf(stderr, "bench_lproj_search: the two searches disagree\n");
        return 1;
    }
    const double oursMs = bench::bestOf(5, ours);
    const double findMs = bench::bestOf(5, reference);
    // A ratio below 1 means our search was faster: 50 ms against 100 ms prints 0.50.
    std::printf("lproj search over %d bundles x %d folders: ours %.1f ms, find %.1f ms, ratio %.2f\n", kBundles,
                kFolders, oursMs, findMs, oursMs / findMs);
    return 0;
}
