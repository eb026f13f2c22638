// Recursive removal of a 20,000-file tree: our walk against `rm -rf` and
// QDir::removeRecursively on the same tree, in the same process. Then 4,000
// small language folders taken one by one, as the language step takes them:
// a removal set up anew for each against one remover for all of them. Then
// those folders under a root whose record holds many links made in place of
// duplicate copies (none leading into them) against the same with no record.
// Then, under a record of 40,000 links that lead elsewhere against none,
// and of 10,000 against none, taking turns with the order swapped each
// round (medians of the times and of each round's ratio): 20,000 files
// removed one by one through one remover, as a clean-up removes checked
// files, and a 50,000-file application folder removed whole, each removed
// file bearing a kept file's name; under 40,000 links, the same again with 1
// in 20 bearing one. Last, an
// application folder of 10,000 files each a made link leads to, every file
// given back to its link's place, against removing that folder with no record.
// Usage: bench_remove [record]  ("record": those under a record alone)
#include "platform/LinkRecords.h"
#include "platform/fileops/FileOps.h"
#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <fcntl.h>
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

/// `count` small files below `top`, 500 a folder; their paths, or none
/// when one could not be made. One in `oneIn` is named "file <i>.cache",
/// as the kept files of a record are; the others otherwise.
QStringList makeFiles(const QString &top, int count, int oneIn = 1)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString folder = top + QStringLiteral("/part%1").arg(i / 500);
        if (i % 500 == 0 && !QDir().mkpath(folder))
            return {};
        paths << folder + (i % oneIn == 0 ? QStringLiteral("/file %1.cache") : QStringLiteral("/item %1.cache")).arg(i);
        QFile file(paths.last());
        if (!file.open(QIODevice::WriteOnly) || file.write("x", 1) != 1)
            return {};
    }
    return paths;
}

/// Each of `kept` given a link below `linkTop`, as the clean-up makes them;
/// their entries for the record, or none when one could not be made.
QVector<vex::MadeLink> linkEach(const QStringList &kept, const QString &linkTop)
{
    QVector<vex::MadeLink> made;
    for (int i = 0; i < kept.size(); ++i) {
        const QString link = linkTop + QStringLiteral("/album%1/copy %2.jpg").arg(i / 500).arg(i);
        struct stat st;
        if ((i % 500 == 0 && !QDir().mkpath(QFileInfo(link).path())) || !QFile::link(kept.at(i), link)
            || ::stat(QFile::encodeName(kept.at(i)).constData(), &st) != 0)
            return {};
        made.append({link, kept.at(i), st.st_dev, st.st_ino});
    }
    return made;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

/// Medians in milliseconds of `a` and `b`, `rounds` runs each taking turns,
/// the order swapped every round, and the median of each round's ratio a/b
/// (the machine's load drifts less within a round than across rounds); -1
/// as soon as a run fails.
struct Turns {
    double a = -1, b = -1, ratio = -1;
};
Turns takingTurns(int rounds, const std::function<double()> &a, const std::function<double()> &b)
{
    std::vector<double> as, bs, ratios;
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            const bool first = (k == 0) == (round % 2 == 0);
            const double ms = first ? a() : b();
            if (ms < 0)
                return {};
            (first ? as : bs).push_back(ms);
        }
        ratios.push_back(as.back() / bs.back());
    }
    return {median(as), median(bs), median(ratios)};
}

} // namespace

/// Removals under a record of `links` links that lead elsewhere against
/// the same with no record, each in a root of its own (`root`): 20,000 files
/// removed one by one, and a 50,000-file application folder, every removed
/// file bearing a kept file's name where one can; with `alsoOneIn20`, the
/// same where only 1 in 20 does. False when a removal failed.
bool underRecord(const QString &root, int links, int rounds, bool alsoOneIn20 = false)
{
    // The record holds `links` links to files elsewhere, put in place or
    // set aside before each run.
    qputenv("VEXILON_ROOT", QFile::encodeName(root));
    const QVector<vex::MadeLink> elsewhere =
        linkEach(makeFiles(root + QStringLiteral("/Users/Shared/kept"), links),
                 root + QStringLiteral("/Users/Shared/links"));
    if (elsewhere.size() != links || !vex::recordMadeLinks(elsewhere) || !vex::settleMadeLinkRecord()) {
        std::fprintf(stderr, "bench_remove: the record could not be made\n");
        return false;
    }
    // Each run with the record reads it anew, as a process of its own would.
    const QString record = vex::madeLinkRecordPath();
    const QString aside = record + QStringLiteral(".aside");
    const auto withRecord = [&](bool on) {
        if (!on)
            return QFile::rename(record, aside) || QFileInfo::exists(aside);
        return (QFile::rename(aside, record) || QFileInfo::exists(record))
            && ::utimensat(AT_FDCWD, QFile::encodeName(record).constData(), nullptr, 0) == 0;
    };
    // 20,000 files, each an item of one remover.
    const QString items = root + QStringLiteral("/Users/me/Library/Caches/com.example.items");
    int oneIn = 1;
    const auto oneByOneRun = [&](bool on) {
        const QStringList paths = makeFiles(items, 20000, oneIn);
        if (paths.isEmpty() || !withRecord(on))
            return -1.0;
        QElapsedTimer t;
        t.start();
        vex::Remover remover(vex::RemoveMode::Recursive);
        for (const QString &p : paths)
            if (!remover.remove(p).gone)
                return -1.0;
        const double ms = t.nsecsElapsed() / 1e6;
        return QDir(items).removeRecursively() ? ms : -1.0;
    };
    const Turns files20k =
        takingTurns(rounds, [&] { return oneByOneRun(true); }, [&] { return oneByOneRun(false); });
    // A 50,000-file application folder, one item.
    const QString bigApp = root + QStringLiteral("/Applications/Big.app");
    const auto appRun = [&](bool on) {
        if (makeFiles(bigApp + QStringLiteral("/Contents/Resources"), 50000, oneIn).isEmpty() || !withRecord(on))
            return -1.0;
        QElapsedTimer t;
        t.start();
        const bool gone = vex::removePath(bigApp, vex::RemoveMode::Recursive).gone;
        const double ms = t.nsecsElapsed() / 1e6;
        return gone ? ms : -1.0;
    };
    const Turns app50k =
        takingTurns(rounds, [&] { return appRun(true); }, [&] { return appRun(false); });
    Turns files20kFew, app50kFew;
    if (alsoOneIn20) {
        oneIn = 20;
        files20kFew = takingTurns(rounds, [&] { return oneByOneRun(true); }, [&] { return oneByOneRun(false); });
        app50kFew = takingTurns(rounds, [&] { return appRun(true); }, [&] { return appRun(false); });
    }
    withRecord(true);
    if (files20k.a < 0 || app50k.a < 0 || (alsoOneIn20 && (files20kFew.a < 0 || app50kFew.a < 0))) {
        std::fprintf(stderr, "bench_remove: a removal under a record failed\n");
        return false;
    }
    std::printf("remove 20,000 files one by one with %d made links recorded elsewhere: median %.1f ms, "
                "with none %.1f ms, ratio %.2f\n",
                links, files20k.a, files20k.b, files20k.ratio);
    std::printf("remove a 50,000-file application folder with %d made links recorded elsewhere: median %.1f ms, "
                "with none %.1f ms, ratio %.2f\n",
                links, app50k.a, app50k.b, app50k.ratio);
    if (alsoOneIn20) {
        std::printf("remove 20,000 files one by one, 1 in 20 bearing a kept file's name, with %d made links recorded "
                    "elsewhere: median %.1f ms, with none %.1f ms, ratio %.2f\n",
                    links, files20kFew.a, files20kFew.b, files20kFew.ratio);
        std::printf("remove a 50,000-file application folder, 1 in 20 files bearing a kept file's name, with %d made "
                    "links recorded elsewhere: median %.1f ms, with none %.1f ms, ratio %.2f\n",
                    links, app50kFew.a, app50kFew.b, app50kFew.ratio);
    }
    std::fflush(stdout);
    return true;
}

/// Removals under records of 40,000 and 10,000 links that lead elsewhere
/// against the same with no record, and files given back against a plain
/// removal.
int benchRecord(const QString &base)
{
    const int kRounds = 7;
    const QString recorded40k = base + QStringLiteral("/recorded40k");
    if (!underRecord(recorded40k, 40000, kRounds, true))
        return 1;
    QDir(recorded40k).removeRecursively();
    const QString recorded10k = base + QStringLiteral("/recorded");
    if (!underRecord(recorded10k, 10000, kRounds))
        return 1;
    const QString record = vex::madeLinkRecordPath();
    const QString bigApp = recorded10k + QStringLiteral("/Applications/Big.app");
    // An application folder of 10,000 files, each a made link leads to and
    // each given back to its link's place; the record holds only those.
    QFile::remove(record);
    const QString movies = recorded10k + QStringLiteral("/Users/me/Movies");
    const auto givingBack = [&] {
        const QStringList kept = makeFiles(bigApp + QStringLiteral("/Contents/Resources"), 10000);
        const QVector<vex::MadeLink> made = linkEach(kept, movies);
        if (made.size() != kept.size() || !vex::recordMadeLinks(made) || !vex::settleMadeLinkRecord())
            return -1.0;
        QElapsedTimer t;
        t.start();
        const vex::RemoveReport r = vex::removePath(bigApp, vex::RemoveMode::Recursive);
        const double ms = t.nsecsElapsed() / 1e6;
        bool back = r.gone && r.givenBack.size() == made.size();
        for (const vex::MadeLink &l : made)
            back = back && QFileInfo(l.link).isFile() && !QFileInfo(l.link).isSymLink();
        return back && QDir(movies).removeRecursively() && vex::recordedMadeLinks().isEmpty() ? ms : -1.0;
    };
    const auto noRecord = [&] {
        QFile::remove(record);
        QFile::remove(QFileInfo(record).path() + QStringLiteral("/MadeLinks.log"));
        if (makeFiles(bigApp + QStringLiteral("/Contents/Resources"), 10000).isEmpty())
            return -1.0;
        QElapsedTimer t;
        t.start();
        const bool gone = vex::removePath(bigApp, vex::RemoveMode::Recursive).gone;
        const double ms = t.nsecsElapsed() / 1e6;
        return gone ? ms : -1.0;
    };
    const Turns back10k = takingTurns(kRounds, givingBack, noRecord);
    if (back10k.a < 0) {
        std::fprintf(stderr, "bench_remove: a removal under a record failed\n");
        return 1;
    }
    std::printf("remove a 10,000-file application folder whose files all go back to made links: median %.1f ms, "
                "the folder with no record %.1f ms, ratio %.2f\n",
                back10k.a, back10k.b, back10k.ratio);
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // "record": the removals under a record alone.
    if (argc > 1 && qstrcmp(argv[1], "record") == 0)
        return benchRecord(dir.path());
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

    return benchRecord(dir.path());
}
