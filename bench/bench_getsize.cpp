// GetSize on a generated tree of 300,000 files against `du -s` of the same
// tree, in the same process; prints the ratio of the best times.
#include "bench/BenchTiming.h"
#include "platform/ProcessRunner.h"
#include "scan/FolderSize.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

const int kTop = 20;
const int kMiddle = 25;
const int kFilesPerFolder = 600; // 20 * 25 * 600 = 300,000 files

qint64 makeTree(const QString &top)
{
    qint64 bytes = 0;
    for (int a = 0; a < kTop; ++a) {
        for (int b = 0; b < kMiddle; ++b) {
            const QString folder = top + QStringLiteral("/t%1/m%2").arg(a).arg(b);
            if (!QDir().mkpath(folder))
                return -1;
            const QByteArray base = QFile::encodeName(folder) + "/f";
            for (int f = 0; f < kFilesPerFolder; ++f) {
                const QByteArray name = base + QByteArray::number(f);
                const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd < 0)
                    return -1;
                const int len = 1 + f % 7;
                if (::write(fd, "0123456", size_t(len)) != len) {
                    ::close(fd);
                    return -1;
                }
                ::close(fd);
                bytes += len;
            }
        }
    }
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString top = dir.path() + QStringLiteral("/tree");
    const qint64 expected = makeTree(top);
    if (expected < 0) {
        std::fprintf(stderr, "bench_getsize: could not make the tree\n");
        return 1;
    }
    bool sizeOk = true;
    auto ours = [&] {
        dwSize = 0;
        sizeOk = sizeOk && GetSize(top) == expected;
        return true;
    };
    auto du = [&] { return vex::runTool(QStringLiteral("du"), {QStringLiteral("-s"), top}).ok(); };
    // Warm the caches for both, then alternate.
    ours();
    du();
    double oursBest = -1, duBest = -1;
    for (int round = 0; round < 3; ++round) {
        const double o = bench::bestOf(1, ours);
        const double d = bench::bestOf(1, du);
        if (o < 0 || d < 0) {
            std::fprintf(stderr, "bench_getsize: a run failed\n");
            return 1;
        }
        oursBest = oursBest < 0 ? o : qMin(oursBest, o);
        duBest = duBest < 0 ? d : qMin(duBest, d);
    }
    if (!sizeOk) {
        std::fprintf(stderr, "bench_getsize: GetSize gave a wrong total\n");
        return 1;
    }
    std::printf("GetSize on %d files: %.1f ms, du -s: %.1f ms, GetSize/du = %.2f\n",
                kTop * kMiddle * kFilesPerFolder, oursBest, duBest, oursBest / duBest);
    return 0;
}
