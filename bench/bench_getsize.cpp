// GetSize on a generated tree of 300,000 files in 30,000 folders against
// `du -sb` of the same tree, runs interleaved, medians compared. The total
// must equal the sizes `find -type f -printf %s` lists, summed.
//   bench_getsize [ROUNDS]
#include "platform/ProcessRunner.h"
#include "scan/FolderSize.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

const int kTop = 30;
const int kMiddle = 1000;
const int kFilesPerFolder = 10; // 30 * 1000 * 10 = 300,000 files in 30,030 folders

/// Files of 1 to 4,000 bytes that take no room on disk (holes).
bool makeTree(const QString &top)
{
    int n = 0;
    for (int a = 0; a < kTop; ++a) {
        for (int b = 0; b < kMiddle; ++b) {
            const QString folder = top + QStringLiteral("/t%1/m%2").arg(a).arg(b);
            if (!QDir().mkpath(folder))
                return false;
            const QByteArray base = QFile::encodeName(folder) + "/f";
            for (int f = 0; f < kFilesPerFolder; ++f, ++n) {
                const QByteArray name = base + QByteArray::number(f);
                const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd < 0)
                    return false;
                const bool ok = ::ftruncate(fd, (n * 37) % 4000 + 1) == 0;
                ::close(fd);
                if (!ok)
                    return false;
            }
        }
    }
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    QTemporaryDir dir;
    const QString top = dir.path() + QStringLiteral("/tree");
    if (!makeTree(top)) {
        std::fprintf(stderr, "bench_getsize: could not make the tree\n");
        return 1;
    }
    // The reference total: every regular file's size as find lists it.
    const vex::RunResult find = vex::runTool(QStringLiteral("find"), {top, QStringLiteral("-type"), QStringLiteral("f"),
                                                                      QStringLiteral("-printf"), QStringLiteral("%s\\n")});
    qint64 expected = 0;
    for (const QString &line : find.out)
        expected += line.toLongLong();
    if (!find.ok() || find.out.size() != kTop * kMiddle * kFilesPerFolder) {
        std::fprintf(stderr, "bench_getsize: find failed\n");
        return 1;
    }
    qint64 got = 0;
    auto ours = [&] {
        QElapsedTimer t;
        t.start();
        dwSize = 0;
        got = GetSize(top);
        return t.nsecsElapsed() / 1e6;
    };
    auto du = [&] {
        QElapsedTimer t;
        t.start();
        if (!vex::runTool(QStringLiteral("du"), {QStringLiteral("-sb"), top}).ok())
            return -1.0;
        return t.nsecsElapsed() / 1e6;
    };
    // Warm the caches for both, then alternate.
    ours();
    du();
    std::vector<double> o, d;
    for (int round = 0; round < rounds; ++round) {
        o.push_back(ours());
        d.push_back(du());
        if (d.back() < 0) {
            std::fprintf(stderr, "bench_getsize: du failed\n");
            return 1;
        }
    }
    if (got != expected) {
        std::fprintf(stderr, "bench_getsize: GetSize gave %lld bytes, find lists %lld\n", got, expected);
        return 1;
    }
    const double om = median(o), dm = median(d);
    std::printf("GetSize on %d files in %d folders (%lld bytes, as find lists): %.1f ms, du -sb: %.1f ms, "
                "GetSize/du = %.2f (medians of %d)\n",
                kTop * kMiddle * kFilesPerFolder, kTop * kMiddle + kTop, expected, om, dm, om / dm, rounds);
    return 0;
}
