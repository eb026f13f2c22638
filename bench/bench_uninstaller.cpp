// The uninstaller's searches against one `find` over the same folders, in the
// same process: listing an /Applications of 500 bundles and finding one
// application's files in a home folder of 200,000 files.
#include "common/Globals.h"
#include "platform/ProcessRunner.h"
#include "uninstaller/AppSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// QFile makes no folders: the parent must already exist, or the open fails and the result is
// false.
bool writeFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x", 1) == 1;
}

bool makeTree(const uninst::Places &places)
{
    for (int a = 0; a < 500; ++a) {
        const QString app = places.applications + QStringLiteral("/Tool %1.app/Contents").arg(a);
        if (!QDir().mkpath(app + QStringLiteral("/MacOS")) || !QDir().mkpath(app + QStringLiteral("/Resources/en.lproj")))
            return false;
        for (const char *f : {"/Info.plist", "/PkgInfo", "/MacOS/main", "/Resources/en.lproj/Localizable.strings"})
            if (!writeFile(app + QLatin1String(f)))
                return false;
    }
    // 2,000 folders of 100 files: caches, preferences and support data of
    // many applications, a few of them named after the one searched.
    int files = 0;
    for (int d = 0; d < 2000; ++d) {
        const QString folder = places.library + QStringLiteral("/Application Support/Vendor %1/Data").arg(d);
        if (!QDir().mkpath(folder))
            return false;
        // The number after Tool repeats every 500 folders: d = 250, 750, 1250 and 1750 all give
        // Tool250, so 400 of the 200,000 files carry the searched application's number.
        for (int f = 0; f < 100; ++f, ++files)
            if (!writeFile(folder + QStringLiteral("/com.vendor%1.Tool%2.item%3").arg(d).arg(d % 500).arg(f)))
                return false;
    }
    QDir().mkpath(places.desktop);
    QDir().mkpath(places.trash);
    return files == 200000;
}

// Runs the job five times and keeps the shortest time in milliseconds, the one least disturbed by
// other load on the machine. One failed run makes the whole result -1, so a negative value never
// passes for a time.
double best(const std::function<bool()> &run)
{
    double b = -1;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        if (!run())
            return -1;
        const double ms = t.nsecsElapsed() / 1e6;
        if (b < 0 || ms < b)
            b = ms;
    }
    return b;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // Set before the user name and the places are asked for, so that whatever they read from the
    // environment already names the temporary folder.
    qputenv("VEXILON_ROOT", QFile::encodeName(dir.path()));
    GetUserName();
    const uninst::Places places = uninst::Places::current();
    std::printf("building the tree in %s ...\n", qPrintable(dir.path()));
    if (!makeTree(places)) {
        std::fprintf(stderr, "could not build the tree\n");
        return 1;
    }

    const QString searched = QStringLiteral("Tool 250.app");
    int rows = 0, found = 0;
    // rows and found are captured by reference and keep the values of the last run for the
    // messages below. A run passes only with 500 bundles accepted and at least one file found, so
    // a search that misses bundles cannot score as a fast one.
    const double ours = best([&] {
        const QStringList all = uninst::listApplications(places);
        rows = uninst::acceptedApplications(all, uninst::protectedApplications()).size();
        uninst::DropContext drop;
        drop.dirPath = places.applications;
        drop.bundle = true;
        const QStringList lines = uninst::associatedFiles({searched}, 0, drop, places);
        QStringList roots;
        uninst::ListedPaths listed;
        found = uninst::groupAssociated(lines, {searched}, roots, listed).files.size();
        return rows == 500 && found > 0;
    });
    const double reference = best([&] {
        const vex::RunResult r = vex::runTool(QStringLiteral("find"),
                                              {places.applications, places.home, QStringLiteral("-name"),
                                               QStringLiteral("*Tool 250*")});
        return r.ok();
    });
    if (ours < 0 || reference < 0) {
        std::fprintf(stderr, "a run failed (rows %d, found %d)\n", rows, found);
        return 1;
    }
    std::printf("applications listed: %d, files of %s: %d\n", rows, qPrintable(searched), found);
    std::printf("listing + associated files: %.1f ms; one find over the same folders: %.1f ms; ratio %.2f (limit 2)\n",
                ours, reference, ours / reference);
    // Exit code 0 means within the limit, 2 over it, and 1 a failure before any ratio existed.
    // With 300 ms against 200 ms the ratio is 1.5 and the result 0; 500 ms against 200 ms gives
    // 2.5 and 2.
    return ours / reference <= 2.0 ? 0 : 2;
}
