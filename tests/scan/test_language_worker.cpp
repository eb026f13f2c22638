// The language search and worker on hostile trees: what it finds, how it
// files it by language and application, what it reports and in which order.
#include "disks/Drive.h"
#include "common/PrefGlobals.h"
#include "scan/categories/LanguageResults.h"
#include "common/LanguageTables.h"
#include "scan/categories/LprojSearch.h"
#include "scan/categories/QThreadLanguages.h"
#include "tests/scan/ScanFixture.h"

#include <QTest>

#include <sys/stat.h>

using namespace scantest;

namespace {

// Runs the language worker over sample trees and compares what it signals and what it leaves in
// the global result lists with the folders laid out beforehand. A test builds its tree through
// Env, sets the chosen languages in lstLanguages, and calls runLanguages, which blocks until the
// worker is done and returns the signals in order of arrival. The results are then read from
// lprojHashList, keyed by language, and languageHashList, keyed by application. Because these are
// globals, they are cleared after each test, while lstLanguages has to be set anew before a run.
// The last test calls the folder search directly, without the worker.
struct Run
{
    QStringList events;
    QList<QPair<qint64, QString>> sizes;
};

// Takes macOS paths such as /Applications; the results come back as paths in the sample root, the
// form env.host gives.
Run runLanguages(bool boot, const QStringList &folders)
{
    Run out;
    Drive drive;
    // A zeroed Drive gives the worker defined values in the fields that the test does not set.
    std::memset(&drive, 0, sizeof drive);
    drive.bBootVolume = boot ? 1 : 0;
    QThreadLanguages w;
    // The receiver lives in the calling thread, so the handlers run there, whichever thread emits.
    // They can fill out without a lock, but need the event loop that qWaitFor turns below.
    QObject ctx;
    QObject::connect(&w, &QThreadLanguages::OnProcessStart, &ctx, [&] { out.events << "start"; });
    QObject::connect(&w, &QThreadLanguages::CSLanguageSize, &ctx, [&](qint64 s, const QString &p) {
        out.events << "size";
        out.sizes.append({s, p});
    });
    QObject::connect(&w, &QThreadLanguages::ShowLanguagesFiles, &ctx,
                     [&](uint a, uint b) { out.events << QStringLiteral("tree:%1,%2").arg(a).arg(b); });
    QObject::connect(&w, &QThreadLanguages::OnProcessFinish, &ctx, [&] { out.events << "finish"; });
    w.OnLanguagesSelected(&drive, folders);
    const bool ended = QTest::qWaitFor([&] { return out.events.contains("finish"); }, 120000);
    // The finish signal may arrive before the thread has ended, and a QThread must not be
    // destroyed while it runs.
    w.wait();
    // An extra last event makes the tests that compare the event list, or look for this word, fail
    // with a clear cause.
    if (!ended)
        out.events << "timeout";
    return out;
}

// Makes a language folder whose one file has the given size, so that number is also what the
// folder should measure. Returns the path on the host, as the result lists hold it.
QString lproj(Env &env, const QString &macFolder, int bytes)
{
    makeFile(env.host(macFolder + "/Localizable.strings"), bytes);
    return env.host(macFolder);
}

// Works on its own copy. Values read from a hash have no order to rely on; sorting both sides
// removes it, yet a missing or doubled entry still shows.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

} // namespace

class TestLanguageWorker : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this after each test function, also after a failed one. A stop flag left set
    // would end the next search at once, and leftover entries would spoil the exact list
    // comparisons.
    void cleanup()
    {
        languages::ClearLanguagesFiles();
        bScanStop = false;
        strSelectedVolumeMountPoint.clear();
    }

    void searchFilesFoldersByLanguageAndApplication()
    {
        Env env;
        const QString res = "/Applications/Atlas.app/Contents/Resources/";
        const QString fr = lproj(env, res + "fr.lproj", 100);
        const QString french = lproj(env, res + "French.lproj", 50);
        const QString de = lproj(env, res + "de.lproj", 30);
        // An empty folder still has to be filed under its language and application; a size of 0 is
        // no reason to drop it.
        const QString ja = env.host(res + "ja.lproj");
        QDir().mkpath(ja); // empty: 0 bytes
        lproj(env, res + "it.lproj", 40);  // not chosen
        lproj(env, res + "Base.lproj", 40); // no language
        // This spelling is in neither the chosen languages nor the name table, where en_US.lproj
        // gives no language.
        lproj(env, res + "en_US.lproj", 40);
        // A framework inside the application belongs to it.
        const QString framework =
            lproj(env, "/Applications/Atlas.app/Contents/Frameworks/Map.framework/Versions/A/Resources/fr.lproj", 20);
        // Two bundles of one name share their entries.
        const QString same1 = lproj(env, "/Applications/Utilities/Same.app/Contents/Resources/fr.lproj", 7);
        const QString same2 = lproj(env, "/Applications/Games/Same.app/Contents/Resources/fr.lproj", 9);
        // A bundle merely named like "Contents".
        const QString viewer = lproj(env, "/Applications/ContentsViewer.app/Contents/Resources/de.lproj", 11);
        // Outside any bundle.
        const QString loose = lproj(env, "/Applications/Shared/fr.lproj", 13);
        // Hostile names: quotes, a command, a newline, a leading "-", bytes that are no UTF-8.
        const QString hostileApp = "Tom's $(touch PWNED) `x` \"q\"\n-rf.app";
        const QString hostile = lproj(env, "/Applications/" + hostileApp + "/Contents/Resources/de.lproj", 5);
        // Bytes that are no UTF-8 cannot be named again: that bundle is left
        // out, and a folder named like its lossy reading is not taken for it.
        const QByteArray rawBytes = QFile::encodeName(env.host("/Applications/")) + "caf\xe9\xff.app";
        QVERIFY(QDir().mkpath(env.host("/Applications")));
        QCOMPARE(::mkdir(rawBytes.constData(), 0755), 0);
        QCOMPARE(::mkdir((rawBytes + "/Contents").constData(), 0755), 0);
        QCOMPARE(::mkdir((rawBytes + "/Contents/Resources").constData(), 0755), 0);
        QCOMPARE(::mkdir((rawBytes + "/Contents/Resources/de.lproj").constData(), 0755), 0);
        // Each invalid byte reads as one replacement character. This second bundle really bears
        // that name, so a search that went on with the lossy name would reach it twice and count
        // its 3 bytes double.
        const QString rawApp = "caf\uFFFD\uFFFD.app";
        const QString raw = lproj(env, "/Applications/" + rawApp + "/Contents/Resources/de.lproj", 3);
        // A link named like a language folder is listed as itself, never
        // followed; a linked application folder is never entered.
        makeFile(env.outside() + "/big/Localizable.strings", 5000);
        makeFile(env.outside() + "/app/Contents/Resources/fr.lproj/Localizable.strings", 5000);
        const QString link = env.host(res + "cy.lproj");
        QVERIFY(makeLink(env.outside() + "/big", link));
        QVERIFY(makeLink(env.outside() + "/app", env.host("/Applications/Linked.app")));
        // A pipe named like one is listed and measures nothing.
        const QString fifo = env.host(res + "de_de.lproj");
        // Opening a pipe for reading waits for a writer, so the worker has to measure it without
        // opening it.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Deeper than the folders held open at once.
        QString deep = "/Applications/Deep";
        // 230 levels add 460 characters to the path, which tests depth while keeping the path
        // itself fairly short.
        for (int i = 0; i < 230; ++i)
            deep += "/d";
        const QString deepFr = lproj(env, deep + "/Far.app/Contents/Resources/fr.lproj", 1);

        // The lower-case welsh is deliberate: a choice is matched without regard to case, and the
        // results are filed under the table's spelling, Welsh.
        lstLanguages = QStringList{"French", "German", "Japanese", "welsh"};
        const Run run = runLanguages(true, {"/Applications"});

        QCOMPARE(run.events.first(), QString("start"));
        // The tree signal comes after the last size report and just before the finish. Its second
        // number is the count of applications, here 6; the loose folder in Shared belongs to none.
        QCOMPARE(run.events.mid(run.events.size() - 2),
                 QStringList({QStringLiteral("tree:0,%1").arg(listSoftwareName.size()), "finish"}));
        QVERIFY(!run.events.contains("timeout"));
        QCOMPARE(sorted(listSoftwareName), sorted({"Atlas.app", "Same.app", "ContentsViewer.app", hostileApp, rawApp,
                                                   "Far.app"}));
        QCOMPARE(sorted(listLangList), sorted({"French", "German", "Japanese", "Welsh"}));
        QCOMPARE(sorted(lprojHashList.values("French")), sorted({fr, french, framework, same1, same2, loose, deepFr}));
        // The pipe is listed as German because de_de.lproj is a known spelling. The raw bundle
        // appears once, which shows that its undecodable neighbour was left out.
        QCOMPARE(sorted(lprojHashList.values("German")), sorted({de, viewer, hostile, raw, fifo}));
        QCOMPARE(sorted(languageHashList.values("Atlas.app")), sorted({fr, french, de, ja, framework, link, fifo}));
        QCOMPARE(sorted(languageHashList.values("Same.app")), sorted({same1, same2}));
        QVERIFY(!lprojHashList.values("French").contains(env.host("/Applications/Linked.app/Contents/Resources/fr.lproj")));
        QCOMPARE(LanguagesCount.load(), 4u);
        QCOMPARE(LanguageFileNameLisrCount.load(), quint32(listSoftwareName.size()));

        // Totals of one language in one application.
        QCOMPARE(languages::GetTotalSizeOfAllLprojForSameLang("French", "Atlas.app"), qint64(170));
        QCOMPARE(languages::GetTotalLpojForSameLang("French", "Atlas.app"), 3);
        // The 30 bytes are those of de.lproj; the pipe, German as well, adds 0.
        QCOMPARE(languages::GetTotalSizeOfAllLprojForSameLang("German", "Atlas.app"), qint64(30));
        // The link counts with its own size, not with the 5000 bytes it points to.
        QCOMPARE(languages::GetTotalSizeOfAllLprojForSameLang("Welsh", "Atlas.app"), linkSize(env.outside() + "/big"));
        QCOMPARE(languages::GetTotalSizeOfAllLprojForSameLang("French", "Same.app"), qint64(16));
        // Unlike the choice of languages, this lookup is exact in case; an unknown language or
        // application gives 0 or an empty list.
        QCOMPARE(languages::GetTotalSizeOfAllLprojForSameLang("german", "Atlas.app"), qint64(0));
        QCOMPARE(languages::GetTotalSizeOfAllLprojForSameLang("French", "Nowhere.app"), qint64(0));
        QVERIFY(languages::GetAllLProjForLanguages("French", "Nowhere.app").isEmpty());
        const QStringList frenchOfAtlas = languages::GetAllLProjForLanguages("French", "Atlas.app");
        // The expected list is filtered from the hash in the hash's own order, so this comparison
        // also pins that GetAllLProjForLanguages keeps that order.
        QCOMPARE(frenchOfAtlas, [&] {
            QStringList l;
            for (const QString &p : languageHashList.values("Atlas.app"))
                if (p == fr || p == french || p == framework)
                    l << p;
            return l;
        }());

        // One report per language and application (a loose folder for itself).
        QMap<QString, qint64> reported;
        // Sums the reports under a key of language and application, or language and path for a
        // folder outside a bundle, where ApplicationNameOf is empty.
        for (const auto &r : run.sizes)
            reported[languages::GetLprojName(r.second) + " " + (languages::ApplicationNameOf(r.second).isEmpty()
                                                                     ? r.second
                                                                     : languages::ApplicationNameOf(r.second))] += r.first;
        QCOMPARE(reported.value("French Atlas.app"), qint64(170));
        QCOMPARE(reported.value("French Same.app"), qint64(16));
        QCOMPARE(reported.value("French " + loose), qint64(13));
        QCOMPARE(reported.value("German ContentsViewer.app"), qint64(11));
        QCOMPARE(reported.value("German " + hostileApp), qint64(5));
        QCOMPARE(reported.value("German " + rawApp), qint64(3));
        QCOMPARE(reported.value("Japanese Atlas.app"), qint64(0));
        // The sums alone would not notice split reports: 100, 50 and 20 sent one by one also give
        // 170. They would make three entries in the list but one key in the map.
        QCOMPARE(run.sizes.size(), reported.size());
        QVERIFY(QFile::exists(raw + "/Localizable.strings"));
        env.verifyNothingRan();
    }

    void folderGivenTwiceIsCountedTwice()
    {
        Env env;
        const QString fr = lproj(env, "/Applications/A.app/Contents/Resources/fr.lproj", 10);
        lstLanguages = QStringList{"French"};
        // The second folder lies inside the first, so the walk meets fr.lproj twice. Overlapping
        // folders are not merged: the path is filed twice and its 10 bytes become 20, in a single
        // report.
        const Run run = runLanguages(true, {"/Applications", "/Applications/A.app"});
        QCOMPARE(lprojHashList.values("French"), QStringList({fr, fr}));
        QCOMPARE(languages::GetTotalSizeOfAllLprojForSameLang("French", "A.app"), qint64(20));
        QCOMPARE(run.sizes, (QList<QPair<qint64, QString>>{{20, fr}}));
    }

    void otherVolumeSearchesItsMountPoint()
    {
        Env env;
        QTemporaryDir volume;
        makeFile(volume.path() + "/Apps/B.app/Contents/Resources/de.lproj/x", 4);
        makeFile(volume.path() + "/System/C.app/Contents/Resources/de.lproj/x", 4);
        strSelectedVolumeMountPoint = volume.path();
        lstLanguages = QStringList{"German"};
        // For a volume other than the boot volume the folder list may be empty; the search starts
        // at strSelectedVolumeMountPoint, which has to be set before the run.
        const Run run = runLanguages(false, {});
        // The exclusions are matched against the whole path, which begins
        // with the mount point: both folders are found.
        QCOMPARE(lprojHashList.values("German").size(), 2);
        QCOMPARE(run.events.last(), QString("finish"));
    }

    void nothingChosenLeavesEverythingAsItWas()
    {
        Env env;
        lproj(env, "/Applications/A.app/Contents/Resources/fr.lproj", 10);
        // Entries from an earlier search, planted to show that a run without results neither
        // clears nor extends the lists.
        lprojHashList.insert("French", "/earlier");
        listSoftwareName << "Earlier.app";
        lstLanguages.clear();
        const Run run = runLanguages(true, {"/Applications"});
        // Both counts are 0 although listSoftwareName still holds Earlier.app: they tell what this
        // run found, not how long the list is. The finish comes all the same, so a waiting caller
        // is released.
        QCOMPARE(run.events, QStringList({"start", "tree:0,0", "finish"}));
        QCOMPARE(lprojHashList.values("French"), QStringList{"/earlier"});
        QCOMPARE(listSoftwareName, QStringList{"Earlier.app"});

        // Nothing found: the same.
        lstLanguages = QStringList{"Thai"};
        const Run none = runLanguages(true, {"/Applications/Missing"});
        QCOMPARE(none.events, QStringList({"start", "tree:0,0", "finish"}));
        QCOMPARE(listSoftwareName, QStringList{"Earlier.app"});
    }

    void stopEndsTheSearchPromptly()
    {
        Env env;
        lproj(env, "/Applications/A.app/Contents/Resources/fr.lproj", 10);
        lstLanguages = QStringList{"French"};
        // Set before the worker starts, so the folder that would match is not reported, while the
        // closing signals still arrive.
        bScanStop = true;
        const Run run = runLanguages(true, {"/Applications"});
        QCOMPARE(run.events, QStringList({"start", "tree:0,0", "finish"}));
    }

    // Language folders inside what an act of the program set aside for a
    // moment are not offered, nor counted; a user's folder merely named like
    // one is.
    void temporaryEntriesAreNeverOffered()
    {
        Env env;
        const QString res = "/Contents/Resources/fr.lproj";
        const QString fr = lproj(env, "/Applications/Atlas.app" + res, 10);
        // Such an entry is skipped inside a bundle as well as directly below the searched folder,
        // as the next line shows.
        lproj(env, "/Applications/Atlas.app/Contents/Resources/.vexgone-k3m9q0w2zt/fr.lproj", 20);
        lproj(env, "/Applications/.vexgone-k3m9q0w2zt" + res, 40);
        const QString own = lproj(env, "/Applications/.vexgone-notours.app" + res, 80);
        lstLanguages = QStringList{"French"};
        const Run run = runLanguages(true, {"/Applications"});
        QVERIFY(!run.events.contains("timeout"));
        // The sizes 10, 20, 40 and 80 give a different sum for each combination, so a wrong total
        // names the folder that slipped in: 110 instead of 90 means the 20-byte one.
        QCOMPARE(sorted(lprojHashList.values("French")), sorted({fr, own}));
        qint64 reported = 0;
        for (const auto &size : run.sizes)
            reported += size.first;
        QCOMPARE(reported, QFileInfo(fr + "/Localizable.strings").size() + QFileInfo(own + "/Localizable.strings").size());
    }

    void walkListsLikeFind()
    {
        Env env;
        makeFile(env.host("/Applications/A.app/Contents/Resources/fr.lproj/x"), 1);
        makeFile(env.host("/Applications/A.app/Contents/Resources/fr.lproj/de.lproj/x"), 1);
        makeFile(env.host("/Applications/A.app/Contents/Resources/Notes.lproj"), 1); // a file
        makeFile(env.host("/Applications/A.app/Contents/Resources/FR.LPROJ/x"), 1);  // another ending
        QVERIFY(makeLink(env.host("/Applications"), env.host("/Apps.lproj")));
        languages::LprojSearch s;
        // The search itself takes host paths, unlike the worker. The trailing slash must not
        // double in the results, a link given as a start is listed but not entered, and a missing
        // folder adds nothing.
        s.folders = QStringList{env.host("/Applications/"), env.host("/Apps.lproj"), env.host("/Missing")};
        const QStringList found = languages::FindLprojFolders(s);
        const QString res = env.host("/Applications/A.app/Contents/Resources/");
        // Compared without sorting, so the order counts: capitals before small letters, and a
        // folder before what lies in it. A plain file with the right ending is listed too, but the
        // ending itself must be in lower case.
        QCOMPARE(found, QStringList({res + "Notes.lproj", res + "fr.lproj", res + "fr.lproj/de.lproj",
                                     env.host("/Apps.lproj")}));
        s.folders = QStringList{env.host("/Applications")};
        // The star also matches slashes, so the pattern removes fr.lproj together with the
        // de.lproj inside it, leaving just the file.
        s.excludedPaths = QStringList{"*/fr.lproj*"};
        QCOMPARE(languages::FindLprojFolders(s), QStringList{res + "Notes.lproj"});
    }
};

QTEST_GUILESS_MAIN(TestLanguageWorker)
#include "test_language_worker.moc"
