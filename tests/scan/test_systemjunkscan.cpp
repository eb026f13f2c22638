// The system-junk worker on a Mac-like tree: photo and iTunes leftovers,
// mail attachments, Downloads and developer files, hostile names among them.
#include "platform/Paths.h"
#include "scan/categories/QThreadSystemJunks.h"
#include "tests/scan/ScanFixture.h"

#include <QtTest>

using namespace scantest;

namespace {

// A QVERIFY that fails in here leaves only this helper: the test is marked failed, but its body
// still runs on a half-built tree. File sizes differ within each group so that the byte totals in
// the tests show which files were counted. Changing a size or adding a file means working out the
// totals in everyGroupIsFound again.
void buildJunk(const Env &env)
{
    QVERIFY(writePlist(env.host("/System/Library/CoreServices/SystemVersion.plist"),
                       {{"ProductVersion", "10.15.7"}}));
    // Bait for walks that follow links. Entering any link to this folder would bring in 100000
    // extra bytes or a developer finding for an app called X, and the expected lists hold neither.
    makeFile(env.outside() + "/big", 100000);
    makeFile(env.outside() + "/X.app/Contents/info.nib", 1);

    const QString photos = env.home("/Pictures/Photos Library.photoslibrary/resources/");
    makeFile(photos + "derivatives/masters/A/1.jpg", 100);
    makeFile(photos + "derivatives/masters/A/2.jpg", 200);
    makeFile(photos + "derivatives/masters/.DS_Store", 5);
    // The version written above is 10.15.7, which selects the derivatives folder, so these 999
    // bytes must stay out of the results.
    makeFile(photos + "media/master/old.jpg", 999);

    makeFile(env.home("/Library/iTunes/iPhone Software Updates/iPhone1.ipsw"), 1000);
    makeFile(env.home("/Library/iTunes/iPhone Software Updates/iPhone2.ipsw"), 2000);
    makeFile(env.home("/Music/iTunes/Album Artwork/Caches/art.itc"), 30);
    // A link stands where a real folder is expected. The iTunes group still gives just its three
    // files, 3030 bytes, so the link's target is not walked.
    QVERIFY(makeLink(env.outside(), env.home("/Music/iTunes/iTunes Media/Downloads")));

    const QString mbox = env.home("/Library/Mail/V2/acct/INBOX.mbox/");
    makeFile(mbox + "Attachments/1/doc.pdf", 300);
    makeFile(mbox + "Attachments/2/Attachments/inner.txt", 20);
    makeFile(mbox + "Attachments/.DS_Store", 1);
    // Only the exact name .DS_Store is skipped. This name merely ends in it and is expected as a
    // finding of 2 bytes.
    makeFile(mbox + "Attachments/x.DS_Store", 2);
    // From here on come names that a shell would run, split or take as options. They must come
    // through the scan unchanged as plain path text.
    makeFile(mbox + "Attachments/it's $(touch PWNED).pdf", 3);
    makeFile(mbox + "Attachments/`touch PWNED`", 4);
    makeFile(mbox + "Attachments/new\nline.txt", 5);
    makeFile(mbox + "Attachments/-rf", 6);
    makeFile(mbox + "Mail Attachments note.txt", 7);
    QVERIFY(makeLink(env.outside(), mbox + "More Attachments"));

    const QString dl = env.home("/Downloads/");
    makeFile(dl + "setup.dmg", 500);
    makeFile(dl + "Project/a", 10);
    makeFile(dl + "Project/b", 20);
    // Hidden files inside a folder do count: Project is reported as one entry with 10 + 20 + 30 =
    // 60 bytes and 3 files.
    makeFile(dl + "Project/.c", 30);
    makeFile(dl + ".DS_Store", 1);
    // The lower-case spelling is left out as well, so in Downloads the name is matched without
    // regard to case.
    makeFile(dl + ".ds_store", 1);
    QVERIFY(makeLink(env.outside(), dl + "outsideLink"));
    QVERIFY(makeLink(env.outside() + "/gone", dl + "dangling"));
    makeFile(dl + "$(touch PWNED)", 1);
    makeFile(dl + "-rf", 2);
    makeFile(dl + "it's \"q\"", 3);
    makeFile(dl + "new\nline", 4);
    makeFile(dl + "`id`", 5);
    QVERIFY(writePlist(dl + "Foo.app/Contents/Info.plist", {{"CFBundleIdentifier", "com.example.foo"}}));
    // This one entry keeps out both Foo.app in Downloads and /Skipped.app. Foo2 is still reported
    // below, so the name is not matched as a mere prefix.
    addBlackList("Foo", "", "/Skipped.app");

    makeFile(env.host("/Applications/Foo2.app/Contents/Resources/English.lproj/MainMenu.nib/info.nib"), 11);
    // The framework sits inside Foo2.app, and the outermost bundle gets the file: Foo2 ends up
    // with two paths, 11 and 12 bytes. The framework on the Desktop has no app around it and
    // counts as Bar.
    makeFile(env.host("/Applications/Foo2.app/Contents/Frameworks/Bar.framework/Versions/A/Resources/classes.nib"), 12);
    makeFile(env.home("/Desktop/Bar.framework/Versions/A/Resources/classes.nib"), 13);
    makeFile(env.home("/.Trash/Old.app/Contents/Resources/info.nib"), 14);
    makeFile(env.host("/$(touch PWNED) dir/Evil.app/Contents/info.nib"), 15);
    // None of the entries from here to the end is a finding. They cover system folders in either
    // letter case, developer files with no bundle name before them, the excluded app, a plain file
    // named like an app and a link.
    makeFile(env.host("/System/Library/Sys.app/Contents/info.nib"), 1);
    makeFile(env.host("/USR/Foo3.app/Contents/info.nib"), 1);
    makeFile(env.host("/Contents/info.nib"), 1);
    makeFile(env.host("/Tools/loose/data.dependency"), 1);
    makeFile(env.host("/Skipped.app/Contents/info.nib"), 1);
    makeFile(env.host("/Tool.app"), 1);
    QVERIFY(makeLink(env.outside(), env.host("/linked")));
}

struct JunkRun
{
    Outcome outcome;
    QList<QPair<qint64, QString>> junkReports;
};

// Runs one scan to its end and collects the junk size signals beside the outcome. The results
// themselves stay in the program's global lists, where the tests read them afterwards.
JunkRun runJunk(QThreadSystemJunks &w)
{
    JunkRun r;
    // The context object ties the connection to this call. A signal from another thread is queued
    // to this one, and the connection ends with ctx, which is destroyed before r, so the lambda
    // cannot write to a dead r.
    QObject ctx;
    QObject::connect(&w, &QThreadSystemJunks::CSSystemJunkSize, &ctx,
                     [&r](qint64 s, const QString &p) { r.junkReports.append({s, p}); });
    r.outcome = runWorker(w, &QThreadSystemJunks::OnSystemJunkSelected, &QThreadSystemJunks::CreateSystemJunkTree);
    return r;
}

// Turns the global record list into lines of kind, index, size, file count and path, in list
// order, so that one comparison checks content and order together.
QStringList kindsAndNames(const Env &env)
{
    QStringList out;
    for (const JunkItemRecord *r = pDownloadsStart; r; r = r->pNext) {
        QString p = RecordFullPath(r);
        // Cuts by length without looking at the prefix, so it fits only records that lie under the
        // home folder.
        p = p.mid(env.home().size());
        // The path goes in last because chained arg calls would otherwise replace a %1 or %2 that
        // happened to be part of a file name.
        out << QStringLiteral("%1 %2 %3 %4 %5").arg(r->wKind).arg(r->dwIndex).arg(r->llSize).arg(r->dwFileCount).arg(p);
    }
    return out;
}

} // namespace

class TestSystemJunkScan : public QObject
{
    Q_OBJECT
private slots:
    void everyGroupIsFound();
    void signalsOnceForEveryKeyChoice_data();
    void signalsOnceForEveryKeyChoice();
    void secondScanStartsAfresh();
    void stoppedScanFindsNothing();
    void photoFolderByVersion_data();
    void photoFolderByVersion();
    void systemFoldersAreNotSearched();
};

void TestSystemJunkScan::everyGroupIsFound()
{
    Env env;
    buildJunk(env);
    QThreadSystemJunks w;
    const JunkRun run = runJunk(w);
    // 29 is made up of 2 photo, 3 iTunes, 8 attachment, 8 Downloads and 8 developer entries. The
    // single tree event also shows that the groups are announced together.
    QCOMPARE(run.outcome.events, QStringList({"start", "tree:29", "finish"}));

    const QString photo = "/Pictures/Photos Library.photoslibrary/resources/derivatives/masters/A/";
    const QString mbox = "/Library/Mail/V2/acct/INBOX.mbox/";
    // The size of the link itself, which depends on the length of its target path and so differs
    // between runs.
    const qint64 link = linkSize(env.outside());
    // Names follow character codes, not the alphabet: "-rf" comes before "1", and "Project" before
    // "`id`". The index restarts at 1 for each group, and within iTunes also for the artwork
    // folder.
    const QStringList expected = {
        "3 1 100 1 " + photo + "1.jpg",
        "3 2 200 1 " + photo + "2.jpg",
        "0 1 1000 1 /Library/iTunes/iPhone Software Updates/iPhone1.ipsw",
        "0 2 2000 1 /Library/iTunes/iPhone Software Updates/iPhone2.ipsw",
        "0 1 30 1 /Music/iTunes/Album Artwork/Caches/art.itc",
        // Nested "Attachments" folders give each file once; a link named
        // like one is not entered.
        "2 1 6 1 " + mbox + "Attachments/-rf",
        "2 2 300 1 " + mbox + "Attachments/1/doc.pdf",
        "2 3 20 1 " + mbox + "Attachments/2/Attachments/inner.txt",
        "2 4 4 1 " + mbox + "Attachments/`touch PWNED`",
        "2 5 3 1 " + mbox + "Attachments/it's $(touch PWNED).pdf",
        "2 6 5 1 " + mbox + "Attachments/new\nline.txt",
        "2 7 2 1 " + mbox + "Attachments/x.DS_Store",
        "2 8 7 1 " + mbox + "Mail Attachments note.txt",
        // Downloads: hidden .DS_Store files, the broken link and the excluded
        // Foo.app are left out; the link is taken as itself.
        "1 1 1 1 /Downloads/$(touch PWNED)",
        "1 2 2 1 /Downloads/-rf",
        "1 3 60 3 /Downloads/Project",
        "1 4 5 1 /Downloads/`id`",
        "1 5 3 1 /Downloads/it's \"q\"",
        "1 6 4 1 /Downloads/new\nline",
        QStringLiteral("1 7 %1 1 /Downloads/outsideLink").arg(link),
        "1 8 500 1 /Downloads/setup.dmg",
    };
    QCOMPARE(kindsAndNames(env), expected);
    QVERIFY(bPhotoFolderTree && biTuneJunkTree && bMailAttachmentTree && bDownloadFolderTree);
    // Photo and iTunes bytes only: 300 + 3030. The other groups report through the junk size
    // signal, which is checked at the end.
    QCOMPARE(run.outcome.reportedBytes(), qint64(3330));

    // Developer junk, attributed to the bundle before Contents or Versions.
    QCOMPARE(strJunkAppList, QStringList({"Evil", "Foo2", "Old", "Bar"}));
    // Five paths for four names, because the hash keeps several values under one key.
    // SystemJunkCount follows the names, not the paths.
    QCOMPARE(hashJunkList.size(), 5);
    QCOMPARE(hashJunkList.values("Foo2").size(), 2);
    QCOMPARE(hashJunkList.value("Bar"), env.home("/Desktop/Bar.framework/Versions/A/Resources/classes.nib"));
    QCOMPARE(SystemJunkCount.load(), 4u);

    qint64 junkBytes = 0;
    for (const auto &r : run.junkReports)
        junkBytes += r.first;
    // One report for each attachment, Downloads entry and developer file. The byte sum below is in
    // the same order.
    QCOMPARE(run.junkReports.size(), 8 + 8 + 5);
    QCOMPARE(junkBytes, qint64(347 + 575 + link + 11 + 12 + 13 + 14 + 15));
    env.verifyNothingRan();
}

void TestSystemJunkScan::signalsOnceForEveryKeyChoice_data()
{
    QTest::addColumn<QVariantMap>("keys");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("flags"); // photo, iTunes, attachments, Downloads
    // Each key is set to false explicitly because an absent key counts as switched on, as the last
    // row shows with all 29 entries.
    const QVariantMap off{{"PhotoJunkClean", false}, {"iTuneDownloadClean", false}, {"MailAttachmentClean", false},
                          {"DownloadFolderClean", false}, {"SystemJunkClean", false}};
    auto with = [&](std::initializer_list<const char *> on) {
        QVariantMap m = off;
        for (const char *k : on)
            m[QLatin1String(k)] = true;
        return m;
    };
    QTest::newRow("all off") << off << 0 << "0000";
    QTest::newRow("Downloads only") << with({"DownloadFolderClean"}) << 8 << "0001";
    QTest::newRow("developer only") << with({"SystemJunkClean"}) << 8 << "0000";
    QTest::newRow("photo only") << with({"PhotoJunkClean"}) << 2 << "1000";
    QTest::newRow("photo and iTunes") << with({"PhotoJunkClean", "iTuneDownloadClean"}) << 5 << "1100";
    QTest::newRow("attachments only") << with({"MailAttachmentClean"}) << 8 << "0010";
    QTest::newRow("keys absent") << QVariantMap() << 29 << "1111";
}

void TestSystemJunkScan::signalsOnceForEveryKeyChoice()
{
    QFETCH(QVariantMap, keys);
    QFETCH(int, total);
    QFETCH(QString, flags);
    Env env;
    buildJunk(env);
    env.setPrefs(keys);
    AppendJunkRecord(JunkKindPhoto, "/stale", 1, 1, 1);
    // Set before the scan on purpose: the rows whose flags end in 0 pass only if the scan clears
    // what an earlier one left behind.
    bDownloadFolderTree = true;
    QThreadSystemJunks w;
    const JunkRun run = runJunk(w);
    QCOMPARE(run.outcome.events, QStringList({"start", QStringLiteral("tree:%1").arg(total), "finish"}));
    const QString got = QStringLiteral("%1%2%3%4").arg(int(bPhotoFolderTree)).arg(int(biTuneJunkTree))
                            .arg(int(bMailAttachmentTree)).arg(int(bDownloadFolderTree));
    QCOMPARE(got, flags);
    QVERIFY(!kindsAndNames(env).join('\n').contains("/stale"));
}

void TestSystemJunkScan::secondScanStartsAfresh()
{
    Env env;
    buildJunk(env);
    {
        // The inner scope destroys the first worker before the second is made. What could carry
        // over is then just the global lists, and 21 records instead of 42 show that they were
        // emptied.
        QThreadSystemJunks first;
        runJunk(first);
    }
    QThreadSystemJunks second;
    const JunkRun run = runJunk(second);
    QCOMPARE(run.outcome.events, QStringList({"start", "tree:29", "finish"}));
    QCOMPARE(RecordListLength(pDownloadsStart), 21);
    // The developer findings of the first scan are not kept twice.
    QCOMPARE(strJunkAppList.size(), 4);
    QCOMPARE(hashJunkList.size(), 5);
}

void TestSystemJunkScan::stoppedScanFindsNothing()
{
    Env env;
    buildJunk(env);
    bScanStop = true;
    QThreadSystemJunks w;
    const JunkRun run = runJunk(w);
    // Every walk of a stopped scan ends at once: nothing found, the end still signalled.
    QCOMPARE(run.outcome.events, QStringList({"start", "tree:0", "finish"}));
    QVERIFY(!pDownloadsStart);
    QVERIFY(strJunkAppList.isEmpty() && hashJunkList.isEmpty());
}

void TestSystemJunkScan::photoFolderByVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("derivatives");
    // The derivatives folder applies from 10.15 up to and including version 11.
    for (const char *v : {"10.15.7", "10.19", "11.6.1"})
        QTest::newRow(v) << QString::fromLatin1(v) << true;
    // 10.1 guards against comparing text: it is the beginning of 10.15 and 10.19, yet the minor
    // number 1 is below 15. An empty version falls back to the media folder.
    for (const char *v : {"10.14.6", "10.1", "12.0.1", "13.4", ""})
        QTest::newRow(*v ? v : "empty") << QString::fromLatin1(v) << false;
}

void TestSystemJunkScan::photoFolderByVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, derivatives);
    QCOMPARE(QThreadSystemJunks::PhotoFolderFor(version).endsWith("/resources/derivatives/masters"), derivatives);
    QCOMPARE(QThreadSystemJunks::PhotoFolderFor(version).endsWith("/resources/media/master"), !derivatives);
}

void TestSystemJunkScan::systemFoldersAreNotSearched()
{
    Env env;
    // The odd spellings show that letter case is ignored, and Users2 below that a name must do
    // more than begin like a system folder.
    for (const char *n : {"Developer", "library", "USR", "Volumes", "var", "private"})
        QVERIFY2(!QThreadSystemJunks::CheckValidPath(QLatin1String(n)), n);
    for (const char *n : {"Applications", "Users2", "proc"})
        QVERIFY2(QThreadSystemJunks::CheckValidPath(QLatin1String(n)), n);
    // On the Linux host itself the kernel's folders are never walked.
    const QByteArray root = qgetenv("VEXILON_ROOT");
    qunsetenv("VEXILON_ROOT");
    // The answer is kept and checked only after the variable is back. A failing QVERIFY returns at
    // once and would leave the root unset for the code that follows.
    const bool procValid = QThreadSystemJunks::CheckValidPath("proc");
    qputenv("VEXILON_ROOT", root);
    QVERIFY(!procValid);

    QThreadSystemJunks w;
    makeFile(env.host("/a/x"), 5);
    makeFile(env.host("/b/y"), 7);
    QCOMPARE(w.GetFolderSize(env.host("/a")), qint64(5));
    // 5 from the first call plus 7. A caller who wants the size of one folder needs a fresh worker
    // or must subtract the earlier total.
    QCOMPARE(w.GetFolderSize(env.host("/b")), qint64(12)); // adds to its own total
    QCOMPARE(w.GetFileCount(env.host("/a")), 1u);
}

QTEST_GUILESS_MAIN(TestSystemJunkScan)
#include "test_systemjunkscan.moc"
