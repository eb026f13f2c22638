// The duplicate scan's look for container stores against the look it makes
// anyway at each copy (an lstat of its path), in one run: 200,000 files in
// 20,000 folders six levels deep, asked in an order that wanders between
// the folders as the finder's groups do; then the same tree with three
// folders in ten below stores of layers (one of each engine's), each of
// their files to be told the store's. Prints the best times and their
// ratios. Usage: bench_containerstores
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

namespace {

const int kFolders = 20000, kPerFolder = 10;

bool touch(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

/// The marks of a store of each engine at `top`: 0 containers-storage, 1
/// docker, 2 containerd.
bool layStore(const QString &top, int engine)
{
    switch (engine) {
    case 0:
        return QDir().mkpath(top + "/overlay-layers") && touch(top + "/storage.lock");
    case 1:
        return QDir().mkpath(top + "/containers") && QDir().mkpath(top + "/volumes")
               && touch(top + "/volumes/metadata.db");
    default:
        return QDir().mkpath(top + "/io.containerd.metadata.v1.bolt")
               && touch(top + "/io.containerd.metadata.v1.bolt/meta.db");
    }
}

/// The files of the tree at `base`, shuffled; with `stores`, three folders
/// in ten lie below a store. -1 in `held` on failure, else how many files
/// lie in a store.
QVector<QString> makeTree(const QString &base, bool stores, int &held)
{
    QVector<QString> files;
    files.reserve(kFolders * kPerFolder);
    held = 0;
    if (stores) {
        for (int engine = 0; engine < 3; ++engine) {
            if (!layStore(QStringLiteral("%1/s/store%2").arg(base).arg(engine), engine)) {
                held = -1;
                return files;
            }
        }
    }
    for (int f = 0; f < kFolders; ++f) {
        const bool inStore = stores && f % 10 < 3;
        const QString folder = inStore
                                   ? QStringLiteral("%1/s/store%2/c%3/d/e%4").arg(base).arg(f % 10).arg(f % 50).arg(f)
                                   : QStringLiteral("%1/a/b%2/c%3/d/e%4").arg(base).arg(f % 7).arg(f % 50).arg(f);
        if (!QDir().mkpath(folder)) {
            held = -1;
            return files;
        }
        for (int i = 0; i < kPerFolder; ++i) {
            const QString file = folder + QStringLiteral("/f%1").arg(i);
            if (!touch(file)) {
                held = -1;
                return files;
            }
            files << file;
            held += inStore;
        }
    }
    std::mt19937 shuffle(7);
    std::shuffle(files.begin(), files.end(), shuffle);
    return files;
}

/// The best times of the lstats and of the store looks over the files of a
/// tree, printed under `title`; false when a look told wrong.
bool measure(const char *title, bool stores)
{
    QTemporaryDir dir;
    int expected = 0;
    const QVector<QString> files = makeTree(dir.path(), stores, expected);
    if (!dir.isValid() || expected < 0)
        return false;
    const double stats = bench::bestOf(3, [&] {
        struct stat st;
        for (const QString &f : qAsConst(files))
            if (::lstat(QFile::encodeName(f).constData(), &st) != 0)
                return false;
        return true;
    });
    int held = 0;
    const double looks = bench::bestOf(3, [&] {
        vex::ContainerStores run;
        held = 0;
        for (const QString &f : qAsConst(files))
            held += run.holds(f);
        return true;
    });
    if (stats <= 0 || looks < 0)
        return false;
    std::printf("%s\n  lstat of each file: %.1f ms\n  stores looked for: %.1f ms\n  ratio: %.2f\n"
                "  files told in a store: %d of %d\n",
                title, stats, looks, looks / stats, held, expected);
    return held == expected;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool plain = measure("no store in the tree:", false);
    const bool withStores = measure("three folders in ten below stores:", true);
    return plain && withStores ? 0 : 1;
}
