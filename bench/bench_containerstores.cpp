// The duplicate scan's look for container stores against the look it makes
// anyway at each copy (an lstat of its path), in one run: 200,000 files in
// 20,000 folders six levels deep, asked in an order that wanders between
// the folders as the finder's groups do. Prints the best times and their
// ratio. Usage: bench_containerstores
#include "bench/BenchTiming.h"
#include "platform/ContainerStores.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const int folders = 20000, perFolder = 10;
    QVector<QString> files;
    files.reserve(folders * perFolder);
    for (int f = 0; f < folders; ++f) {
        const QString folder = QStringLiteral("%1/a/b%2/c%3/d/e%4").arg(dir.path()).arg(f % 7).arg(f % 50).arg(f);
        if (!QDir().mkpath(folder))
            return 1;
        for (int i = 0; i < perFolder; ++i) {
            const QString file = folder + QStringLiteral("/f%1").arg(i);
            const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0)
                return 1;
            ::close(fd);
            files << file;
        }
    }
    std::mt19937 shuffle(7);
    std::shuffle(files.begin(), files.end(), shuffle);

    const double stats = bench::bestOf(3, [&] {
        struct stat st;
        for (const QString &f : qAsConst(files))
            if (::lstat(QFile::encodeName(f).constData(), &st) != 0)
                return false;
        return true;
    });
    const double stores = bench::bestOf(3, [&] {
        vex::ContainerStores run;
        for (const QString &f : qAsConst(files))
            if (run.holds(f))
                return false;
        return true;
    });
    if (stats <= 0 || stores < 0)
        return 1;
    std::printf("lstat of each file: %.1f ms\nstores looked for: %.1f ms\nratio: %.2f\n", stats, stores,
                stores / stats);
    return 0;
}
