// Recursive removal of a 20,000-file tree: our walk against `rm -rf` and
// QDir::removeRecursively on the same tree, in the same process.
#include "platform/FileOps.h"
#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

const int kFolders = 100;
const int kFilesPerFolder = 200;

bool makeTree(const QString &top)
{
    for (int d = 0; d < kFolders; ++d) {
        const QString folder = top + QStringLiteral("/sub%1/inner").arg(d);
        if (!QDir().mkpath(folder))
            return false;
        for (int f = 0; f < kFilesPerFolder; ++f) {
            QFile file(folder + QStringLiteral("/file%1.cache").arg(f));
            if (!file.open(QIODevice::WriteOnly) || file.write("x", 1) != 1)
                return false;
        }
    }
    return true;
}

/// Best of a few runs, in milliseconds; a fresh tree each time.
double timeRemoval(const QString &base, const std::function<bool(const QString &)> &remove)
{
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        const QString top = base + QStringLiteral("/tree");
        if (!makeTree(top))
            return -1;
        QElapsedTimer t;
        t.start();
        const bool ok = remove(top);
        const double ms = t.nsecsElapsed() / 1e6;
        if (!ok || QFileInfo::exists(top))
            return -1;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const double ours = timeRemoval(dir.path(), [](const QString &p) {
        return vex::removePath(p, vex::RemoveMode::Recursive).gone;
    });
    const double rm = timeRemoval(dir.path(), [](const QString &p) {
        return vex::runTool(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), p}).ok();
    });
    const double qdir = timeRemoval(dir.path(), [](const QString &p) {
        return QDir(p).removeRecursively();
    });
    if (ours < 0 || rm < 0 || qdir < 0) {
        std::fprintf(stderr, "bench_remove: a removal failed\n");
        return 1;
    }
    std::printf("remove %d files: ours/rm -rf = %.2f, ours/QDir::removeRecursively = %.2f\n",
                kFolders * kFilesPerFolder, ours / rm, ours / qdir);
    return 0;
}
