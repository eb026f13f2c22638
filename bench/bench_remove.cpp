// Recursive removal of a 20,000-file tree: our walk against `rm -rf` and
// QDir::removeRecursively on the same tree, in the same process. Then 4,000
// small language folders taken one by one, as the language step takes them:
// a removal set up anew for each against one remover for all of them. Last,
// those folders under a root whose record holds many links made in place of
// duplicate copies (none leading into them) against the same with no record.
#include "platform/LinkRecords.h"
#include "platform/fileops/FileOps.h"
#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include <sys/stat.h>

namespace {

const int kFolders = 100;
const int kFilesPerFolder = 200;
const int kApps = 100;
const int kLanguagesPerApp = 40;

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

/// An application's language folders: two small files each.
QStringList languageFolders(const QString &top)
{
    QStringList out;
    for (int a = 0; a < kApps; ++a)
        for (int l = 0; l < kLanguagesPerApp; ++l)
            out << top + QStringLiteral("/App%1.app/Contents/Resources/l%2.lproj").arg(a).arg(l);
    return out;
}

bool makeLanguageFolders(const QString &top)
{
    for (const QString &folder : languageFolders(top)) {
        if (!QDir().mkpath(folder))
            return false;
        for (const char *name : {"/Localizable.strings", "/InfoPlist.strings"}) {
            QFile file(folder + QLatin1String(name));
            if (!file.open(QIODevice::WriteOnly) || file.write("x", 1) != 1)
                return false;
        }
    }
    return true;
}

/// Best of a few runs, in milliseconds; a fresh tree each time, and the
/// removal must leave none of it.
double timeRemoval(const QString &base, const std::function<bool(const QString &)> &make,
                   const std::function<bool(const QString &)> &remove)
{
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        const QString top = base + QStringLiteral("/tree");
        if (!make(top))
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
    const double ours = timeRemoval(dir.path(), makeTree, [](const QString &p) {
        return vex::removePath(p, vex::RemoveMode::Recursive).gone;
    });
    const double rm = timeRemoval(dir.path(), makeTree, [](const QString &p) {
        return vex::runTool(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), p}).ok();
    });
    const double qdir = timeRemoval(dir.path(), makeTree, [](const QString &p) {
        return QDir(p).removeRecursively();
    });
    // The folders one at a time, then the emptied application folders, alike for both.
    auto oneByOne = [](const std::function<bool(const QString &)> &removeFolder) {
        return [removeFolder](const QString &top) {
            for (const QString &folder : languageFolders(top))
                if (!removeFolder(folder))
                    return false;
            return QDir(top).removeRecursively();
        };
    };
    const double each = timeRemoval(dir.path(), makeLanguageFolders, oneByOne([](const QString &folder) {
        return vex::removePath(folder, vex::RemoveMode::Recursive).gone;
    }));
    vex::Remover remover(vex::RemoveMode::Recursive);
    const double shared = timeRemoval(dir.path(), makeLanguageFolders, oneByOne([&remover](const QString &folder) {
        return remover.remove(folder).gone;
    }));
    // The same folders under a root of their own, whose record of made links
    // holds kLinks links to files elsewhere; then with the record gone.
    const int kLinks = 2000;
    const QString root = dir.path() + QStringLiteral("/root");
    qputenv("VEXILON_ROOT", QFile::encodeName(root));
    QVector<vex::MadeLink> made;
    for (int i = 0; i < kLinks; ++i) {
        const QString kept = root + QStringLiteral("/Users/Shared/kept/%1").arg(i);
        const QString link = root + QStringLiteral("/Users/Shared/links/%1").arg(i);
        QDir().mkpath(QFileInfo(kept).path());
        QDir().mkpath(QFileInfo(link).path());
        QFile f(kept);
        struct stat st;
        if (!f.open(QIODevice::WriteOnly) || !QFile::link(kept, link)
            || ::stat(QFile::encodeName(kept).constData(), &st) != 0)
            return 1;
        made.append({link, kept, st.st_dev, st.st_ino});
    }
    const auto byOneRemover = [](const QString &top) {
        vex::Remover one(vex::RemoveMode::Recursive);
        for (const QString &folder : languageFolders(top))
            if (!one.remove(folder).gone)
                return false;
        return QDir(top).removeRecursively();
    };
    const bool recorded = vex::recordMadeLinks(made) && vex::liveMadeLinks().size() == kLinks;
    const double withLinks = recorded ? timeRemoval(root, makeLanguageFolders, byOneRemover) : -1;
    QFile::remove(vex::madeLinkRecordPath());
    const double withoutLinks = timeRemoval(root, makeLanguageFolders, byOneRemover);
    if (ours < 0 || rm < 0 || qdir < 0 || each < 0 || shared < 0 || withLinks < 0 || withoutLinks < 0) {
        std::fprintf(stderr, "bench_remove: a removal failed\n");
        return 1;
    }
    std::printf("remove %d files: ours/rm -rf = %.2f, ours/QDir::removeRecursively = %.2f\n",
                kFolders * kFilesPerFolder, ours / rm, ours / qdir);
    std::printf("remove %d language folders one by one: one remover %.1f ms, one set-up each %.1f ms, "
                "ratio %.2f\n",
                kApps * kLanguagesPerApp, shared, each, shared / each);
    std::printf("remove %d language folders with %d made links recorded: %.1f ms, with none %.1f ms, ratio %.2f\n",
                kApps * kLanguagesPerApp, kLinks, withLinks, withoutLinks, withLinks / withoutLinks);
    return 0;
}
