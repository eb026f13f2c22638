// Removing 100,000 checked files of one category with the removal worker
// (every item checked and removed through the file-operations module, one by
// one) against `rm -r` of a tree of the same shape, in the same process;
// prints the ratio of the times.
#include "platform/ProcessRunner.h"
#include "scan/cleanup/QThreadRemoveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? qMax(kFolders, QByteArray(argv[1]).toInt()) : 100000;
    QTemporaryDir dir;
    qputenv("VEXILON_ROOT", QFile::encodeName(dir.path()));

    double best = 1e18, bestRef = 1e18;
    for (int round = 0; round < 3; ++round) {
        const QString ours = dir.path() + QStringLiteral("/ours");
        const QStringList paths = makeTree(ours, files);
        QThreadRemoveFile worker;
        QEventLoop loop;
        QObject::connect(&worker, &QThreadRemoveFile::OnSlimFinish, &loop, &QEventLoop::quit);
        QElapsedTimer t;
        t.start();
        worker.OnSlimmingProcessStart(paths, QString(), false, false, false, {}, {}, {});
        loop.exec();
        best = qMin(best, t.nsecsElapsed() / 1e6);
        if (!worker.TakeItemsStillPresent().isEmpty() || QDir(ours + QStringLiteral("/Library/Caches/com.example.app0"))
                                                              .entryList(QDir::Files).size() != 0) {
            std::fprintf(stderr, "removal incomplete\n");
            return 1;
        }
        QDir(ours).removeRecursively();

        const QString ref = dir.path() + QStringLiteral("/ref");
        makeTree(ref, files);
        t.restart();
        const vex::RunResult rm = vex::runTool(QStringLiteral("rm"), {QStringLiteral("-r"), QStringLiteral("--"), ref}, vex::Channels::Separate, -1);
        bestRef = qMin(bestRef, t.nsecsElapsed() / 1e6);
        if (!rm.ok())
            return 1;
    }
    std::printf("%d files: worker %.1f ms, rm -r %.1f ms, ratio %.2f\n", files, best, bestRef, best / bestRef);
    return 0;
}
