// The whole road: a real scan of a Mac-like tree, rows checked by clicks,
// "CleanUp Now", the warning, the large-file re-check with a target folder,
// and the completion message; then the tree on disk is compared with the
// tree before: exactly the checked items are gone (the large file archived
// and linked, the duplicate copy a link), everything else is byte for byte
// the same, nothing outside the root changed, and a second scan no longer
// lists what went.
#include "dialogs/DialogGlobals.h"
#include "dialogs/QLargeFile.h"
#include "dialogs/QPopupDialog.h"
#include "dialogs/QProgressInfo.h"
#include "dialogs/QSlimsWarning.h"
#include "platform/Environment.h"
#include "platform/LinkRecords.h"
#include "platform/Plist.h"
#include "platform/TemporaryNames.h"
#include "platform/VisibleText.h"
#include "platform/UrlOpener.h"
#include "preferences/FilterList.h"
#include "preferences/LaunchAgents.h"
#include "preferences/PrefStore.h"
#include "platform/fileops/FileOps.h"
#include "scan/cleanup/CleanupRequest.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "scan/cleanup/RemovalPaths.h"
#include "scan/FileNodes.h"
#include "scan/trees/ResultRow.h"
#include "tests/cleanup/CleanupFixture.h"
#include "tests/cleanup/DialogSpy.h"
#include "tests/cleanup/ResultClicks.h"
#include "tests/scan/ScanFixture.h"
#include "tests/scan/ScanTestSupport.h"
#include "tests/support/MadeLinkChecks.h"
#include "tests/support/TestSupport.h"
#include "common/HomeGlobals.h"
#include "common/PrefGlobals.h"
#include "common/ExtendedSmallMessageDlg.h"
#include "common/Globals.h"
#include "common/UninstallerGlobals.h"
#include "uninstaller/DropArea.h"
#include "uninstaller/QUninstaller.h"

#include <QMimeData>

#include <QDateTime>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace scantest;
using cleanuptest::DialogSpy;
using cleanuptest::click;
using cleanuptest::rowOf;
using namespace ResultRow;

namespace {

/// Every entry under `base`, links not followed: "dir", "link:<target>" or
/// the file's bytes.
QMap<QString, QByteArray> snapshot(const QString &base)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi(p);
        const QString rel = p.mid(base.size());
        if (fi.isSymLink()) {
            out.insert(rel, "link:" + QFile::encodeName(fi.symLinkTarget()));
        } else if (fi.isDir()) {
            out.insert(rel, "dir");
        } else {
            QFile f(p);
            f.open(QIODevice::ReadOnly);
            out.insert(rel, f.readAll());
        }
    }
    return out;
}

/// A file of `bytes` bytes of its own content, last read `days` ago.
QString put(const QString &path, int bytes, int days = 0)
{
    QByteArray data = QFile::encodeName(path);
    data = data.repeated(bytes / qMax(1, data.size()) + 1).left(bytes);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    f.close();
    if (days)
        vextest::setLastRead(path, days);
    return path;
}



/// Writes `bytes` into each of `paths`, their folders made, all with one
/// modification time: the quick search tells equal files by their
/// attributes, that time among them, and writes on a loaded machine may
/// straddle a second. False when one fails.
bool writeSame(const QStringList &paths, const QByteArray &bytes)
{
    const QDateTime when = QDateTime::currentDateTime().addSecs(-60);
    for (const QString &p : paths) {
        put(p, 1);
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush()
            || !f.setFileTime(when, QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

/// "CleanUp Now" with no click in the trees: Yes to the question the
/// request asks (the short one when no duplicate or large file is found,
/// listed or not), then OK to the notice, to the end of the run.
void cleanUpNow(QScan *scan)
{
    const bool listed = scan->treeWidgetDuplicate->topLevelItemCount() + scan->treeWidget11->topLevelItemCount()
        || pFinalDupEntryStart || pLargeFileStart;
    QPopupDialog::queueAnswer(listed ? "QSlimsWarning" : "QSlimMessage", "StartButton");
    QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
    scan->RemoveFileButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 120000);
}

QStringList allEntryPaths(QScan *scan)
{
    QStringList out;
    for (QTreeWidget *t : {scan->treeWidget, scan->treeWidget11, scan->treeWidgetDuplicate,
                           scan->treeWidgetManageExtension, scan->treeWidgetSystemJunk, scan->treeWidgetCache,
                           scan->treeWidgetLog, scan->treeWidgetTrashLeftOver})
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            out << (*it)->text(ColEntryPath);
    return out;
}

/// Bytes of the regular files at or below `path`, links not followed.
qint64 bytesOnDisk(const QString &path)
{
    const QFileInfo top(path);
    if (top.isSymLink() || !top.isDir())
        return top.isFile() && !top.isSymLink() ? top.size() : 0;
    qint64 bytes = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        if (!fi.isSymLink())
            bytes += fi.size();
    }
    return bytes;
}

/// "Found" as it reads when the completion notice is shown.
// The home window of a run through the real scan, every page "opened";
// the scan's links and the opener are undone when it goes.
class RealScanHome : public FakeHome
{
public:
    RealScanHome()
    {
        linkRealScanTo(*this);
        vex::setUrlOpener([](const QUrl &) { return true; });
    }
    ~RealScanHome() override
    {
        vex::setUrlOpener({});
        resetScanLinks();
    }
};

class FoundAtNotice : public QObject
{
public:
    explicit FoundAtNotice(QScan *scan) : m_scan(scan) { qApp->installEventFilter(this); }
    ~FoundAtNotice() override { qApp->removeEventFilter(this); }
    QString found;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o == m_scan->ProgressInfoDialog.get()
            && m_scan->ProgressInfoDialog->LabelRemovedFile->text().startsWith("Total"))
            found = m_scan->LabelTotal2->text();
        return false;
    }

private:
    QScan *m_scan;
};

/// Runs a link step of `copy` to `kept` in a process of its own and kills it
/// right after its swap: the copy stands at the step's temporary name, its
/// link at the copy's name. The copy's path now; empty when the step did
/// not get there.
QString killLinkStepAfterSwap(const QString &copy, const QString &kept)
{
    QProcess child;
    child.setProgram(QStringLiteral(REMOVAL_CHILD));
    child.setArguments({"link-swapped", "link", copy, kept});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForStarted(60000))
        return QString();
    QByteArray out;
    const QDeadlineTimer deadline(300000);
    while (!out.endsWith("stopped link-swapped\n") && child.state() != QProcess::NotRunning
           && !deadline.hasExpired()) {
        child.waitForReadyRead(1000);
        out += child.readAllStandardOutput();
    }
    child.kill(); // SIGKILL: nothing of the step's own end runs
    child.waitForFinished(60000);
    if (!out.endsWith("stopped link-swapped\n"))
        return QString();
    const QString folder = QFileInfo(copy).path();
    for (const QString &n : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (vex::isTemporaryName(QFile::encodeName(n)))
            return folder + "/" + n;
    return QString();
}

/// Whether this process has `path` open (a thread of its own reads it).
bool openHere(const QString &path)
{
    const QByteArray wanted = QFile::encodeName(path);
    QDirIterator it(QStringLiteral("/proc/self/fd"), QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(it.next()).constData(), target, sizeof target);
        if (n > 0 && QByteArray(target, int(n)) == wanted)
            return true;
    }
    return false;
}

/// The message box's texts, each time one is shown, and the box closed.
class MessagesShown : public QObject
{
public:
    MessagesShown() { qApp->installEventFilter(this); }
    ~MessagesShown() override { qApp->removeEventFilter(this); }
    QStringList texts;
    QStringList titles;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *box = e->type() == QEvent::Show ? qobject_cast<ExtendedSmallMessageDlg *>(o) : nullptr;
        if (box) {
            texts << box->textEdit->toPlainText().trimmed();
            titles << box->stripTitle();
            QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        }
        return false;
    }
};

/// A caches scan alone, with a cache to list.
void scanCachesAlone(Env &env)
{
    put(env.home() + "/Library/Caches/com.example \"app\"/one", 300);
    QVariantMap prefs = wholeRunPreferences();
    for (auto it = prefs.begin(); it != prefs.end(); ++it)
        if (it.key() != "PlaySound")
            it.value() = it.key() == "UserCachesClean";
    env.setPrefs(prefs);
}

} // namespace

class TestScanAndClean : public QObject
{
    Q_OBJECT
private slots:
    void checkedItemsGoAndNothingElse();
    void scanAgainAfterCleanUpEnds();
    void archiveFoundByTheNextScanIsOneItem();
    void ownLaunchAgentsAreNeverOffered();
    void aLinkInAVolumesTrashGoesAsItself();
    void duplicateSetWithUncarriedNamesIsLeftOutWhole();
    void equalDownloadsKeepACopyWithoutAClick_data();
    void equalDownloadsKeepACopyWithoutAClick();
    void twoRunsWithoutAClickKeepTheContent_data();
    void twoRunsWithoutAClickKeepTheContent();
    void aStateFolderRenamedAsideKeepsTheDownload();
    void leftOutCopyLeavesAFitKeptCopy_data();
    void leftOutCopyLeavesAFitKeptCopy();
    void aKeptCopyThatGoesLeavesAFitOne_data();
    void aKeptCopyThatGoesLeavesAFitOne();
    void theUsersCopiesStayWhenTheSetKeepsOneInAnApplication_data();
    void theUsersCopiesStayWhenTheSetKeepsOneInAnApplication();
    void anotherUsersCopyIsNeverLinkedTo_data();
    void anotherUsersCopyIsNeverLinkedTo();
    void languageFoldersLeaveACopy_data();
    void languageFoldersLeaveACopy();
    void uninstallingTheKeptCopysApplicationKeepsTheContent_data();
    void uninstallingTheKeptCopysApplicationKeepsTheContent();
    void aTrashedKeptFileGoesBackOutsideTheBundle();
    void whatTheUserMovesByHandOutlastsTheNextRun_data();
    void whatTheUserMovesByHandOutlastsTheNextRun();
    void temporaryEntriesAreNeverOffered_data();
    void temporaryEntriesAreNeverOffered();
    void aCopyLeftBesideAKilledLinkStaysOutOfTheRun();
    void theWindowAnswersWhileTheScanSettlesAKilledStep_data();
    void theWindowAnswersWhileTheScanSettlesAKilledStep();
    void aScanThatSettlesAKilledStepSaysWhatItDid();
};

void TestScanAndClean::checkedItemsGoAndNothingElse()
{
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QString home = env.home();
    const QString caches = home + "/Library/Caches/";
    const QString docs = home + "/Documents/";
    // Checked: a cache folder, a cache file and a link to the outside folder,
    // a log, a Trash item, a large file to archive, a duplicate copy.
    const QString cacheDir = caches + "com.example \"app\"";
    put(cacheDir + "/one", 300);
    put(cacheDir + "/sub/$(touch PWNED)", 200);
    const QString cacheFile = put(caches + "it's $(touch PWNED)", 400);
    put(env.outside() + "/keep/canary", 100);
    QVERIFY(makeLink(env.outside() + "/keep", caches + "outlink"));
    const QString log = put(home + "/Library/Logs/new\nline.log", 500);
    const QString trash = put(home + "/.Trash/quote\"d `id`", 600);
    const QString large = put(docs + "big 'old'.bin", 5000, 40);
    // An old download: a large file and a junk row at once, checked in both.
    const QString installer = put(home + "/Downloads/Old Installer.dmg", 7000, 40);
    const QString dupA = put(docs + "dup/a.dat", 1);
    const QString dupB = docs + "dup/-b copy.dat";
    QFile::remove(dupA);
    {
        const QByteArray same(3000, 's');
        for (const QString &p : {dupA, dupB}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(same);
        }
    }
    // Developer files of two bundles of one name: only the checked one's go.
    const QString toolJunk1 = put(env.host("/Applications/Tool.app/Contents/Resources/info.nib"), 120);
    const QString toolJunk2 = put(env.host("/Applications/Tool.app/Contents/Resources/x/classes.nib"), 130);
    put(home + "/Desktop/Tool.app/Contents/info.nib", 140);
    put(home + "/Desktop/Tool.app/Contents/classes.nib", 150);
    // Unchecked: one of each kind, and a link to the outside folder.
    put(caches + "-rf", 350);
    put(caches + "keep `id`/x", 250);
    put(home + "/Library/Logs/app.log", 450);
    put(home + "/.Trash/keep", 650);
    const QString otherLarge = put(docs + "other\nbig", 6000, 40);
    QVERIFY(makeLink(env.outside(), docs + "outside"));

    env.setPrefs(wholeRunPreferences());
    FakeHome homeWindow;
    linkRealScanTo(homeWindow);
    QList<QUrl> opened;
    vex::setUrlOpener([&opened](const QUrl &u) {
        opened << u;
        return true;
    });
    const QString archiveBase = home + "/Archive";
    QDir().mkpath(archiveBase);
    cleanup::setFolderPicker([&](QWidget *, const QString &, const QString &) { return archiveBase; });

    QScan *scan = QScan::StartNewScan(true, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);

    // The user takes every mark off, then marks what is to go.
    for (QTreeWidget *t : {scan->treeWidget11, scan->treeWidgetDuplicate, scan->treeWidgetCache,
                           scan->treeWidgetLog, scan->treeWidgetTrashLeftOver, scan->treeWidgetSystemJunk})
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            click(t, t->topLevelItem(i), Qt::Unchecked);
    const QList<QPair<QTreeWidget *, QString>> chosen{
        {scan->treeWidgetCache, cacheDir}, {scan->treeWidgetCache, cacheFile},
        {scan->treeWidgetCache, caches + "outlink"}, {scan->treeWidgetLog, log},
        {scan->treeWidgetTrashLeftOver, trash}, {scan->treeWidget11, large},
        {scan->treeWidgetSystemJunk, "/Applications/Tool.app"}, {scan->treeWidgetSystemJunk, installer}};
    for (const auto &c : chosen) {
        QTreeWidgetItem *r = rowOf(c.first, c.second);
        QVERIFY2(r, qPrintable("no row for " + c.second));
        click(c.first, r, Qt::Checked);
    }
    // The installer checked as a large file too: it is still selected once.
    const QString selectedOnce = scan->LabelUnCheck2->text();
    QVERIFY(rowOf(scan->treeWidget11, installer));
    click(scan->treeWidget11, rowOf(scan->treeWidget11, installer), Qt::Checked);
    QCOMPARE(scan->LabelUnCheck2->text(), selectedOnce);
    QTreeWidgetItem *a = rowOf(scan->treeWidgetDuplicate, dupA);
    QTreeWidgetItem *b = rowOf(scan->treeWidgetDuplicate, dupB);
    QVERIFY(a && b && a->parent() == b->parent());
    click(scan->treeWidgetDuplicate, a->parent(), Qt::Checked);
    // One copy of the group stays; the other becomes a link to it.
    const bool aKept = a->text(ColKeepFlag) == "1";
    const QString kept = aKept ? dupA : dupB;
    const QString copy = aKept ? dupB : dupA;
    QCOMPARE(rowOf(scan->treeWidgetDuplicate, copy)->checkState(0), Qt::Checked);
    QCOMPARE(rowOf(scan->treeWidgetDuplicate, kept)->checkState(0), Qt::Unchecked);
    QVERIFY(scan->RemoveFileButton->isEnabled());

    const QMap<QString, QByteArray> before = snapshot(env.root());
    const QMap<QString, QByteArray> outsideBefore = snapshot(env.outside());
    // What the disk gains, from the items on disk before the run: the
    // blocks each holds (a folder with what lies in it, a link as itself);
    // the copy less the link that replaces it, and the two large files less
    // their archives and links, read once they are made.
    qint64 freed = cleanuptest::blocksFreedBy({cacheDir, cacheFile, caches + "outlink", log, trash, toolJunk1,
                                               toolJunk2, copy});
    const QMap<QString, qint64> largeBlocks{{large, cleanuptest::blocksFreedBy({large})},
                                            {installer, cleanuptest::blocksFreedBy({installer})}};

    const QString selected = scan->LabelUnCheck2->text();
    DialogSpy spy({"QSlimsWarning", "QLargeFile"});
    QString warning;
    spy.onShow("QSlimsWarning", [&](QDialog *d) { warning = static_cast<QSlimsWarning *>(d)->InfoLabel->text(); });
    QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
    QPopupDialog::queueAnswer("QLargeFile", "RemoveButton");
    QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
    scan->RemoveFileButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 120000);
    QCOMPARE(spy.shown, QStringList({"QSlimsWarning", "QLargeFile"}));
    // The warning and the message name the selected size, the installer once.
    QVERIFY2(warning.contains(" free up " + selected + " of drive"), qPrintable(selected + " not in " + warning));
    freed -= cleanuptest::blocksOf(copy);
    for (const QString &archived : {large, installer})
        freed += largeBlocks.value(archived)
            - cleanuptest::blocksOf(archiveBase + "/QuarnelDir/" + QFileInfo(archived).fileName() + ".zip")
            - cleanuptest::blocksOf(archived + ".zip");
    QVERIFY2(scan->ProgressInfoDialog->LabelRemovedFile->text()
                 == "Total 9 items removed creating " + scan->GetSize(qMax<qint64>(0, freed)) + " free space.",
             qPrintable(scan->ProgressInfoDialog->LabelRemovedFile->text()));
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(archiveBase)});

    // The disk afterwards, entry by entry.
    const QMap<QString, QByteArray> after = snapshot(env.root());
    const int rootLen = env.root().size();
    auto rel = [&](const QString &host) { return host.mid(rootLen); };
    const QString target = archiveBase + "/QuarnelDir";
    QMap<QString, QByteArray> expected = before;
    for (auto it = before.begin(); it != before.end(); ++it) {
        for (const QString &gone :
             {cacheDir, cacheFile, caches + "outlink", log, trash, large, installer, toolJunk1, toolJunk2})
            if (it.key() == rel(gone) || it.key().startsWith(rel(gone) + "/"))
                expected.remove(it.key());
    }
    expected.insert(rel(copy), "link:" + QFile::encodeName(kept));
    expected.insert(rel(target), "dir");
    // Both large files are archived and linked; the installer is not deleted
    // by the junk step before its archive is made.
    QStringList zips = QDir(target).entryList(QDir::Files);
    zips.sort();
    QCOMPARE(zips, QStringList({"Old Installer.dmg.zip", "big 'old'.bin.zip"}));
    for (const QString &archived : {large, installer}) {
        const QString zip = target + "/" + QFileInfo(archived).fileName() + ".zip";
        QVERIFY(after.value(rel(zip)).startsWith("PK"));
        expected.insert(rel(zip), after.value(rel(zip)));
        expected.insert(rel(archived + ".zip"), "link:" + QFile::encodeName(zip));
    }
    // The user's own folder that records archive moves under way stays,
    // holding only what it remembers of the folder prepared.
    for (QString d = rel(cleanup::ArchiveJournalFolder()); d.count('/') > 1 && !before.contains(d);
         d = d.left(d.lastIndexOf('/')))
        expected.insert(d, "dir");
    const QString prepared = rel(cleanup::ArchiveJournalFolder() + "/prepared-targets");
    QVERIFY(after.contains(prepared));
    expected.insert(prepared, after.value(prepared));
    // The user's own record of the link made, which later runs hold to.
    const QString record = vex::madeLinkRecordPath();
    const QVector<vex::MadeLink> made = vex::liveMadeLinks();
    QVERIFY(made.size() == 1 && made.first().link == copy && made.first().target == kept);
    expected.insert(rel(record), after.value(rel(record)));
    // And the file its link steps hold their locks on.
    const QString stepLock = QFileInfo(record).absolutePath() + "/MadeLinks.steplock";
    QVERIFY(after.contains(rel(stepLock)));
    expected.insert(rel(stepLock), after.value(rel(stepLock)));
    for (QString d = rel(QFileInfo(record).absolutePath()); d.count('/') > 1 && !before.contains(d);
         d = d.left(d.lastIndexOf('/')))
        expected.insert(d, "dir");
    QCOMPARE(after.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable("differs: " + it.key()));
    QCOMPARE(snapshot(env.outside()), outsideBefore);
    QVERIFY(QFile::exists(otherLarge));
    env.verifyNothingRan();

    // The rows of what went have left the trees; a new scan does not find it.
    const QStringList gonePaths{cacheDir, cacheFile, caches + "outlink", log, trash, large, installer};
    for (const QString &p : allEntryPaths(scan))
        QVERIFY2(!gonePaths.contains(p), qPrintable(p));
    homeWindow.handOvers = 0;
    QScan *second = QScan::StartNewScan(true, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!second->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    const QStringList found = allEntryPaths(second);
    for (const QString &p : gonePaths)
        QVERIFY2(!found.contains(p), qPrintable(p));
    // What stayed is found again (the large file was read by the comparison,
    // so it no longer counts as unused).
    for (const QString &p : {caches + "-rf", home + "/Library/Logs/app.log", home + "/.Trash/keep"})
        QVERIFY2(found.contains(p), qPrintable(p + " not in " + found.join('|')));
    QVERIFY(!rowOf(second->treeWidgetDuplicate, copy));

    delete second;
    cleanup::setFolderPicker({});
    vex::setUrlOpener({});
    resetScanLinks();
}

// A clean-up of large files and duplicates, then a new scan in the same
// process, again and again: every scan ends and its results are shown.
void TestScanAndClean::scanAgainAfterCleanUpEnds()
{
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QString docs = env.home() + "/Documents/";
    env.setPrefs({{"PlaySound", false}, {"UserCachesClean", false}, {"UserLogsClean", false},
                  {"SystemJunkClean", false}, {"TrashesLeftOversClean", false}, {"ManageExtensionsClean", false},
                  {"LargeFileClean", true}, {"DuplicateFileClean", true}, {"LanguagesClean", false}});
    FakeHome homeWindow;
    linkRealScanTo(homeWindow);
    vex::setUrlOpener([](const QUrl &) { return true; });
    QScan *scan = nullptr;
    for (int round = 0; round < 6; ++round) {
        const QString large = put(docs + QString("big %1.bin").arg(round), 5000 + round, 40);
        put(docs + "kept large.bin", 6500, 40); // unchecked: the re-check lists the other one ticked
        const QString dupA = docs + QString("dup%1/a").arg(round);
        const QString dupB = docs + QString("dup%1/b").arg(round);
        put(dupA, 1);
        for (const QString &p : {dupA, dupB}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(3000 + round, char('a' + round)));
        }
        homeWindow.handOvers = 0;
        scan = QScan::StartNewScan(true, nullptr);
        QTRY_VERIFY2_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0,
                                  qPrintable(QString("scan %1 never ended").arg(round)), 120000);
        QTreeWidgetItem *largeRow = rowOf(scan->treeWidget11, large);
        QTreeWidgetItem *a = rowOf(scan->treeWidgetDuplicate, dupA);
        QVERIFY2(largeRow && a, qPrintable(QString("round %1").arg(round)));
        click(scan->treeWidget11, scan->treeWidget11->topLevelItem(0), Qt::Unchecked);
        click(scan->treeWidget11, largeRow, Qt::Checked);
        click(scan->treeWidgetDuplicate, a->parent(), Qt::Checked);

        DialogSpy spy({"QSlimsWarning", "QLargeFile"});
        spy.onShow("QLargeFile", [](QDialog *d) { static_cast<QLargeFile *>(d)->radioButtonLarge2->setChecked(true); });
        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        QPopupDialog::queueAnswer("QLargeFile", "RemoveButton");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan->RemoveFileButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 120000);
        QCOMPARE(spy.shown, QStringList({"QSlimsWarning", "QLargeFile"}));
        QVERIFY(!QFileInfo::exists(large));
        QVERIFY(QFileInfo(dupA).isSymLink() != QFileInfo(dupB).isSymLink());
    }
    delete scan;
    vex::setUrlOpener({});
    resetScanLinks();
}

// A large file archived and moved, then a new scan finds its archive: with
// only that archive checked and removed for good, the message counts one item.
void TestScanAndClean::archiveFoundByTheNextScanIsOneItem()
{
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QString home = env.home();
    // Random bytes: the archive is as large as the file, so the next scan
    // finds it too.
    const QString photos = put(home + "/Downloads/photos-2019 $(id)", 1, 40);
    {
        QFile f(photos);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray data(9000, 0);
        for (char &c : data)
            c = char(QRandomGenerator::global()->generate());
        f.write(data);
    }
    QVERIFY(vextest::setLastRead(photos, 40));
    env.setPrefs(wholeRunPreferences());
    FakeHome homeWindow;
    linkRealScanTo(homeWindow);
    vex::setUrlOpener([](const QUrl &) { return true; });
    const QString archiveBase = home + "/Downloads";
    cleanup::setFolderPicker([&](QWidget *, const QString &, const QString &) { return archiveBase; });

    auto uncheckAll = [](QScan *s) {
        for (QTreeWidget *t : {s->treeWidget11, s->treeWidgetDuplicate, s->treeWidgetCache, s->treeWidgetLog,
                               s->treeWidgetTrashLeftOver, s->treeWidgetSystemJunk})
            for (int i = 0; i < t->topLevelItemCount(); ++i)
                click(t, t->topLevelItem(i), Qt::Unchecked);
    };
    // The dialogs shown, once the run has ended and every answer was taken.
    auto cleanUp = [](QScan *s, bool archive, const QStringList &shown) -> QStringList {
        DialogSpy spy({"QSlimsWarning", "QLargeFile"});
        if (shown.contains("QSlimsWarning"))
            QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        spy.onShow("QLargeFile", [archive](QDialog *d) {
            auto *dlg = static_cast<QLargeFile *>(d);
            (archive ? dlg->radioButtonLarge1 : dlg->radioButtonLarge2)->setChecked(true);
            // The user ticks each row the re-check lists unticked.
            for (QTreeWidgetItemIterator it(dlg->treeWidget); *it; ++it)
                if ((*it)->checkState(0) != Qt::Checked) {
                    (*it)->setCheckState(0, Qt::Checked);
                    emit dlg->treeWidget->itemClicked(*it, 0);
                }
        });
        QPopupDialog::queueAnswer("QLargeFile", "RemoveButton");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        s->RemoveFileButton->click();
        if (!QTest::qWaitFor([] { return !bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0; }, 120000))
            return {"the run did not end"};
        return spy.shown;
    };

    QScan *first = QScan::StartNewScan(true, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!first->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    uncheckAll(first);
    QVERIFY(rowOf(first->treeWidget11, photos));
    click(first->treeWidget11, rowOf(first->treeWidget11, photos), Qt::Checked);
    QCOMPARE(cleanUp(first, true, {"QSlimsWarning", "QLargeFile"}), QStringList({"QSlimsWarning", "QLargeFile"}));
    const QString zip = archiveBase + "/QuarnelDir/" + QFileInfo(photos).fileName() + ".zip";
    QVERIFY(QFileInfo(zip).isFile() && QFileInfo(photos + ".zip").isSymLink());
    QVERIFY2(first->ProgressInfoDialog->LabelRemovedFile->text().startsWith("Total 1 items removed"),
             qPrintable(first->ProgressInfoDialog->LabelRemovedFile->text()));

    QVERIFY(vextest::setLastRead(zip, 40));
    homeWindow.handOvers = 0;
    QScan *second = QScan::StartNewScan(true, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!second->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    uncheckAll(second);
    QTreeWidgetItem *archived = rowOf(second->treeWidget11, zip);
    QVERIFY(archived);
    click(second->treeWidget11, archived, Qt::Checked);
    const QString foundBefore = second->LabelTotal2->text();
    FoundAtNotice atNotice(second);
    QCOMPARE(cleanUp(second, false, {"QLargeFile"}), QStringList({"QLargeFile"}));
    // Behind the notice "Found" already leaves out what went.
    QVERIFY(!atNotice.found.isEmpty());
    QCOMPARE(atNotice.found, second->LabelTotal2->text());
    QVERIFY(atNotice.found != foundBefore);
    QVERIFY(!QFileInfo::exists(zip));
    QVERIFY2(second->ProgressInfoDialog->LabelRemovedFile->text().startsWith("Total 1 items removed"),
             qPrintable(second->ProgressInfoDialog->LabelRemovedFile->text()));

    delete second;
    cleanup::setFolderPicker({});
    vex::setUrlOpener({});
    resetScanLinks();
}

// With the Trash watch and the volume watch on (and the scheduler, the tray
// agent and the weekly reminder written), the default scan offers none of the
// program's own launch agents, and the default clean-up leaves them where
// they are; another program's agent whose support folder is gone is offered
// in both places and goes.
void TestScanAndClean::ownLaunchAgentsAreNeverOffered()
{
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QString home = env.home();
    put(home + "/Library/Application Support/Some App/data", 10);
    const QString stray = put(home + "/Library/LaunchAgents/com.gone \"tool\" $(id).plist", 300);
    QStringList own;
    for (const QString &mac : agents::ownAgentFiles("/Users/", "tester")) {
        own << env.host(mac);
        QVERIFY(writePlist(env.host(mac), {{"Label", QFileInfo(mac).completeBaseName()},
                                          {"ProgramArguments", QStringList{agents::programPath(), "task"}}}));
    }
    QCOMPARE(own.size(), 5);
    QVariantMap prefs;
    for (const auto &kv : prefs::firstRunDefaults(QString()))
        prefs.insert(QString(kv.first).replace('/', '.'), kv.second);
    prefs.insert("PlaySound", false);
    QVERIFY(prefs.value("AutoUninstaller").toBool() && prefs.value("AutoTrashCleanUp").toBool());
    env.setPrefs(prefs);
    resetScanLinks();
    FakeHome homeWindow;
    scanLinks().home = &homeWindow;
    scanLinks().ask = [](ScanQuestion) { return true; };
    vex::setUrlOpener([](const QUrl &) { return true; });

    QScan *scan = QScan::StartNewScan(true, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    const QStringList rows = allEntryPaths(scan);
    for (const QString &agent : qAsConst(own))
        QVERIFY2(!rows.contains(agent), qPrintable(agent));
    for (QTreeWidget *t : {scan->treeWidgetTrashLeftOver, scan->treeWidgetManageExtension}) {
        QTreeWidgetItem *r = rowOf(t, stray);
        QVERIFY2(r && r->checkState(ColName) == Qt::Checked, qPrintable(t->objectName()));
    }

    DialogSpy spy({"QSlimsWarning"});
    QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
    QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
    scan->RemoveFileButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 120000);
    QCOMPARE(spy.shown, QStringList({"QSlimsWarning"}));
    QVERIFY(!QFileInfo::exists(stray));
    for (const QString &agent : qAsConst(own))
        QVERIFY2(QFileInfo(agent).isFile(), qPrintable(agent));
    env.verifyNothingRan();

    delete scan;
    vex::setUrlOpener({});
    resetScanLinks();
}

// A set of duplicates of which some copies have names the file-system
// encoding cannot carry (one of them decodes to the very text of another
// copy's valid name) is left out whole, and the log says so; the set beside it
// is shown and the duplicate step links its copy; nothing of the first set is
// touched.
// The links in a user's folder of a volume's Trash are listed whatever they
// lead to, each by its own size, and the clean-up removes each link itself:
// what it led to stays, in another user's closed folder too; the folder of
// that Trash made by another user is not read and keeps its link.
void TestScanAndClean::aLinkInAVolumesTrashGoesAsItself()
{
    if (::geteuid() != 0)
        QSKIP("the folders of other users are made with chown, which needs root");
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QString trashes = env.host("/Volumes/Stick \"x\"/.Trashes");
    const QString own = trashes + "/501", othersZero = trashes + "/0";
    const QString closed = env.host("/Users/other/closed");
    put(closed + "/secret", 900);
    const QString big = put(env.outside() + "/big", 5000);
    const QStringList links{own + "/to a file", own + "/to a closed file $(id)", own + "/to nothing"};
    QVERIFY(makeLink(big, links[0]));
    QVERIFY(makeLink(closed + "/secret", links[1]));
    QVERIFY(makeLink(env.outside() + "/gone", links[2]));
    const QString othersLink = othersZero + "/to a closed file";
    QVERIFY(makeLink(closed + "/secret", othersLink));
    for (const auto &owned : {qMakePair(own, 501u), qMakePair(othersZero, 1234u), qMakePair(closed, 1234u)})
        QCOMPARE(::chown(QFile::encodeName(owned.first).constData(), owned.second, owned.second), 0);
    QCOMPARE(::chmod(QFile::encodeName(closed).constData(), 0700), 0);
    env.setPrefs({{"PlaySound", false}, {"UserCachesClean", false}, {"UserLogsClean", false},
                  {"SystemJunkClean", false}, {"TrashesLeftOversClean", true}, {"ManageExtensionsClean", false},
                  {"LargeFileClean", false}, {"DuplicateFileClean", false}, {"LanguagesClean", false}});
    RealScanHome homeWindow;
    QScan *scan = QScan::StartNewScan(true, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QTreeWidget *tree = scan->treeWidgetTrashLeftOver;
    for (const QString &link : links) {
        QTreeWidgetItem *r = rowOf(tree, link);
        QVERIFY2(r && r->checkState(ColName) == Qt::Checked, qPrintable(link));
        // The link's own size, whatever it leads to.
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(link).constData(), &st), 0);
        QCOMPARE(RowNumber(r, ColSizeBytes), quint64(st.st_size));
    }
    QVERIFY(!rowOf(tree, othersLink));

    const QMap<QString, QByteArray> outsideBefore = snapshot(env.outside());
    QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
    QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
    scan->RemoveFileButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 120000);
    for (const QString &link : links) {
        struct stat st;
        QVERIFY2(::lstat(QFile::encodeName(link).constData(), &st) != 0 && errno == ENOENT, qPrintable(link));
    }
    QCOMPARE(snapshot(env.outside()), outsideBefore);
    QVERIFY(QFileInfo(closed + "/secret").isFile());
    QCOMPARE(QFileInfo(closed + "/secret").size(), 900);
    QCOMPARE(QFile::symLinkTarget(othersLink), closed + "/secret");
    env.verifyNothingRan();
    delete scan;
}

void TestScanAndClean::duplicateSetWithUncarriedNamesIsLeftOutWhole()
{
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QByteArray docs = QFile::encodeName(env.home() + "/Documents/");
    const QByteArray same(3000, 'u');
    const QList<QByteArray> uncarried{docs + "odd/caf\xff", docs + "odd/caf\xef\xbf\xbd", docs + "odd/-it's \xe9 $(id)"};
    QVERIFY(QDir().mkpath(QFile::decodeName(docs + "odd")));
    // The temporary root cannot remove by name what its names cannot carry.
    const auto unlinkUncarried = qScopeGuard([&] {
        for (const QByteArray &raw : uncarried)
            ::unlink(raw.constData());
    });
    for (const QByteArray &raw : uncarried) {
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, same.constData(), size_t(same.size())), ssize_t(same.size()));
        ::close(fd);
    }
    const QString plainA = QFile::decodeName(docs) + "plain/a \"x\"";
    const QString plainB = QFile::decodeName(docs) + "plain/b\nnew line";
    for (const QString &p : {plainA, plainB}) {
        // Equal bytes in both, other than those of the first set.
        put(p, 1);
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3000, 'p'));
    }
    env.setPrefs({{"PlaySound", false}, {"UserCachesClean", false}, {"UserLogsClean", false},
                  {"SystemJunkClean", false}, {"TrashesLeftOversClean", false}, {"ManageExtensionsClean", false},
                  {"LargeFileClean", false}, {"DuplicateFileClean", true}, {"LanguagesClean", false}});
    FakeHome homeWindow;
    linkRealScanTo(homeWindow);
    vex::setUrlOpener([](const QUrl &) { return true; });

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("leaving out a set of 3 duplicates: .*odd/"));
    QScan *scan = QScan::StartNewScan(true, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QTreeWidget *tree = scan->treeWidgetDuplicate;
    QStringList rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (!(*it)->text(ColEntryPath).isEmpty())
            rows << (*it)->text(ColEntryPath);
    rows.sort();
    QCOMPARE(rows, QStringList({plainA, plainB}));
    QCOMPARE(tree->topLevelItem(0)->childCount(), 1);

    QTreeWidgetItem *a = rowOf(tree, plainA);
    click(tree, a->parent(), Qt::Checked);
    const QString kept = a->text(ColKeepFlag) == "1" ? plainA : plainB;
    const QString copy = kept == plainA ? plainB : plainA;
    DialogSpy spy({"QSlimsWarning"});
    QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
    QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
    scan->RemoveFileButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 120000);
    QCOMPARE(QFile::symLinkTarget(copy), kept);
    for (const QByteArray &raw : uncarried) {
        struct stat st;
        QVERIFY2(::lstat(raw.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == same.size(),
                 raw.toPercentEncoding("/").constData());
    }
    env.verifyNothingRan();

    delete scan;
    vex::setUrlOpener({});
    resetScanLinks();
}

// Two equal downloads and no click at all, in a scan the user started and
// in a scheduled one: from the moment the trees are built the kept copy is
// unchecked in every tree that lists it and cannot be ticked there; the
// clean-up replaces the other copy by a link to it, ticked as a download
// too, as the warning says in every language; "Selected", the warning and
// the notice name what goes, and after the run the kept copy is still
// unchecked.
void TestScanAndClean::equalDownloadsKeepACopyWithoutAClick_data()
{
    QTest::addColumn<bool>("scheduled");
    QTest::newRow("scan from the home window") << false;
    QTest::newRow("scheduled run") << true;
}

void TestScanAndClean::equalDownloadsKeepACopyWithoutAClick()
{
    QFETCH(bool, scheduled);
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    bScheduleLauncher = scheduled;
    auto notScheduled = qScopeGuard([] { bScheduleLauncher = false; });
    const QString downloads = env.home() + "/Downloads/";
    const QStringList copies{downloads + "it's $(touch PWNED)\n`id`.dmg", downloads + "-rf \"copy\".dmg"};
    const QByteArray same(3000, 'd');
    for (const QString &p : copies) {
        put(p, 1);
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(same);
    }
    env.setPrefs(wholeRunPreferences());
    FakeHome homeWindow;
    linkRealScanTo(homeWindow);
    vex::setUrlOpener([](const QUrl &) { return true; });

    QScan *scan = QScan::StartNewScan(true, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    const QList<QTreeWidget *> trees{scan->treeWidgetSystemJunk, scan->treeWidgetDuplicate};
    QTreeWidgetItem *a = rowOf(scan->treeWidgetDuplicate, copies[0]);
    QVERIFY(a && rowOf(scan->treeWidgetDuplicate, copies[1]));
    const QString kept = a->text(ColKeepFlag) == "1" ? copies[0] : copies[1];
    const QString copy = kept == copies[0] ? copies[1] : copies[0];
    for (QTreeWidget *t : trees) {
        QTreeWidgetItem *keptRow = rowOf(t, kept), *copyRow = rowOf(t, copy);
        QVERIFY2(keptRow && copyRow, qPrintable(t->objectName()));
        QCOMPARE(keptRow->checkState(0), Qt::Unchecked);
        QVERIFY(!(keptRow->flags() & Qt::ItemIsEnabled));
        QCOMPARE(copyRow->checkState(0), Qt::Checked);
    }
    // The Downloads group shows that one of its rows stays.
    QCOMPARE(rowOf(scan->treeWidgetSystemJunk, copy)->parent()->checkState(0), Qt::PartiallyChecked);
    // Selected: the copy's bytes, once for its two rows.
    const qint64 copyBytes = QFileInfo(copy).size();
    QCOMPARE(scan->LabelUnCheck2->text(), scan->GetSize(copyBytes));
    const qint64 copyBlocks = cleanuptest::blocksOf(copy);

    DialogSpy spy({"QSlimsWarning", "QLargeFile"});
    QString warning;
    bool namesDuplicates = false;
    spy.onShow("QSlimsWarning", [&](QDialog *d) {
        auto *w = static_cast<QSlimsWarning *>(d);
        warning = w->InfoLabel->text();
        namesDuplicates = !w->DuplicateFileLabel->isHidden() && !w->LabelDupOne->isHidden()
            && w->DuplicateFileLabel->text().contains("duplicate files and creates alias");
    });
    QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
    QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
    scan->RemoveFileButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 120000);
    QCOMPARE(spy.shown, QStringList({"QSlimsWarning"}));
    QVERIFY2(warning.contains(" free up " + scan->GetSize(copyBytes) + " of drive"), qPrintable(warning));
    QVERIFY(namesDuplicates);
    QCOMPARE(scan->ProgressInfoDialog->LabelRemovedFile->text(),
             "Total 1 items removed creating " + scan->GetSize(copyBlocks - cleanuptest::blocksOf(copy))
                 + " free space.");

    // The content is still there, in the kept copy, and read through a link
    // at the copy's place.
    QVERIFY(cleanuptest::isLink(copy));
    QCOMPARE(QFile::symLinkTarget(copy), kept);
    QCOMPARE(madelinks::readThrough(copy), same);
    QFile left(kept);
    QVERIFY(!QFileInfo(kept).isSymLink() && left.open(QIODevice::ReadOnly));
    QCOMPARE(left.readAll(), same);
    for (QTreeWidget *t : trees) {
        QVERIFY(!rowOf(t, copy));
        if (QTreeWidgetItem *keptRow = rowOf(t, kept))
            QCOMPARE(keptRow->checkState(0), Qt::Unchecked);
    }
    env.verifyNothingRan();

    delete scan;
    vex::setUrlOpener({});
    resetScanLinks();
}

// A download and an equal file elsewhere in the home folder (a folder the
// listing may give first or last), or a link an earlier run made in place of
// that file: two runs, each a scan with no click and "CleanUp Now", as the
// user starts them or as scheduled runs. The content stays readable from the
// user's file; the copy that stays is the one outside Downloads, and a file a
// made link leads to stays unticked and greyed in every tree that lists it.
// A second copy in a folder the system empties by itself (caches, logs; the
// quick search, whose walk may list it first, takes in the Library): the
// download is the copy kept, and after one run it still holds the content
// once that folder is emptied outside the program.
// A copy inside an application (its bundle, or its own folders of the
// Library) and one in a folder of the user's: the user's file is kept, and
// after one run it still holds the content once the application is
// uninstalled. Copies that all lie in applications still keep one.
void TestScanAndClean::twoRunsWithoutAClickKeepTheContent_data()
{
    QTest::addColumn<QString>("first");  // folders of the two copies, from the home folder
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("linkedEarlier");
    QTest::addColumn<bool>("scheduled");
    QTest::addColumn<QString>("emptied"); // what goes without the program after one run
    QTest::addColumn<int>("kept");        // 1 the first copy, 2 the second, 0 either
    QTest::addColumn<bool>("renamedAside");
    const QString downloads("Downloads");
    for (bool scheduled : {false, true}) {
        const char *how = scheduled ? "scheduled" : "from the home window";
        for (const char *folder : {"Movies", "Music", "Pictures", "Public", "Documents"})
            QTest::addRow("%s, %s", folder, how)
                << downloads << QString(folder) << false << scheduled << QString() << 2 << false;
        QTest::addRow("a link an earlier run made, %s", how)
            << downloads << QString("Movies") << true << scheduled << QString() << 2 << false;
        QTest::addRow("a cache, %s", how) << downloads << QString("Library/Caches") << false << scheduled
                                          << QString("Library/Caches") << 1 << false;
        QTest::addRow("an application's cache folder, %s", how)
            << downloads << QString("Library/Caches/com.example.-rf") << false << scheduled
            << QString("Library/Caches") << 1 << false;
        QTest::addRow("a log, %s", how) << downloads << QString("Library/Logs") << false << scheduled
                                        << QString("Library/Logs") << 1 << false;
    }
    const QString bundle("Applications/Foo \"$(id)\".app");
    for (const char *folder : {"Movies", "Documents", "Desktop", "Music", "Pictures", "Public", "Downloads"})
        QTest::addRow("a bundle, %s", folder) << bundle + "/Contents/Resources" << QString(folder) << false << false
                                              << bundle << 2 << false;
    const QString support("Library/Application Support/Foo");
    QTest::addRow("a bundle's plug-in, Movies") << bundle + "/Contents/PlugIns/-rf.plugin/Contents" << QString("Movies")
                                                << false << false << bundle << 2 << false;
    // A download is listed for removal, a copy in the Library by the
    // quick search's walk order: neither may outrank the application.
    QTest::addRow("application support, Downloads")
        << support + "/clips" << downloads << false << false << support << 2 << false;
    QTest::addRow("a container, Downloads") << QString("Library/Containers/com.example.foo/Data/Documents") << downloads
                                            << false << false << QString("Library/Containers/com.example.foo") << 2 << false;
    QTest::addRow("preferences, Downloads") << QString("Library/Preferences") << downloads << false << false
                                            << QString("Library/Preferences") << 2 << false;
    QTest::addRow("two bundles") << bundle + "/Contents/Resources" << QString("Applications/Bar.app/Contents")
                                 << false << false << QString() << 0 << false;
    QTest::addRow("a bundle, application support") << bundle + "/Contents/Resources" << support << false << false
                                                   << QString() << 0 << false;
    // Another user renames the user's records folder of a shared place that
    // is open to all and not sticky, and puts a folder of theirs there.
    QTest::addRow("a link an earlier run made, the shared records folder renamed aside")
        << downloads << QString("Movies") << true << false << QString() << 2 << true;
}

void TestScanAndClean::twoRunsWithoutAClickKeepTheContent()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, linkedEarlier);
    QFETCH(bool, scheduled);
    QFETCH(QString, emptied);
    QFETCH(int, kept);
    QFETCH(bool, renamedAside);
    if (renamedAside && ::geteuid() != 0)
        QSKIP("a folder of another user's needs root");
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    bScheduleLauncher = scheduled;
    // The strict search with applications leaves the Library out.
    if ((first + second).contains("Library"))
        strScanType = QStringLiteral("1");
    auto notScheduled = qScopeGuard([] {
        bScheduleLauncher = false;
        strScanType.clear();
    });
    const QStringList copies{env.home() + "/" + first + "/report \"$(id)\".pdf",
                             env.home() + "/" + second + "/report \"$(id)\".pdf"};
    const QString download = first == "Downloads" ? copies[0] : second == "Downloads" ? copies[1] : QString();
    const QByteArray same(3000, 'r');
    QVERIFY(writeSame(copies, same));
    if (linkedEarlier) {
        // What an earlier run left: the copy a link to the download, recorded.
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(copies[0]).constData(), &st) == 0);
        QVERIFY(QFile::remove(copies[1]) && makeLink(copies[0], copies[1]));
        QVERIFY(vex::recordMadeLinks({{copies[1], copies[0], st.st_dev, st.st_ino}}));
    }
    if (renamedAside) {
        const QString shared = env.host("/Users/Shared");
        const QString usual = QFileInfo(vextest::ownRecordPath(shared + "/x")).path();
        QVERIFY(QDir().mkpath(usual));
        // The other user reaches the place, and may write it: no sticky bit.
        for (QString up = QFileInfo(shared).path(); up.startsWith(env.root());
             up = QFileInfo(up).path())
            QVERIFY(::chmod(QFile::encodeName(up).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0777) == 0);
        QCOMPARE(vextest::exitCodeAs(2047, {}, "/bin/mv", {"-T", "--", usual, shared + "/aside"}), 0);
        QCOMPARE(vextest::exitCodeAs(2047, {}, "/bin/mkdir", {"-m", "0777", "--", usual}), 0);
        const QString planted = usual + "/.VexilonMacLinks.plist";
        cleanuptest::Tree::write(planted, vex::toXmlPlist(QVariantMap{{"Links", QVariantList()}}));
        QVERIFY(::chown(QFile::encodeName(planted).constData(), 2047, 2047) == 0);
    }
    env.setPrefs(wholeRunPreferences());
    RealScanHome homeWindow;

    // Once a copy lies in a place that goes without the program, one run
    // shows what stays (a second would take a download as any other).
    QString keptCopy = kept ? copies[kept - 1] : QString();
    for (int run = 1; run <= (emptied.isEmpty() && kept ? 2 : 1); ++run) {
        // Something else to clean in every run, so "CleanUp Now" always acts.
        const QString cache = put(env.home() + "/Library/Caches/run " + QString::number(run), 500);
        homeWindow.handOvers = 0;
        QScan *scan = QScan::StartNewScan(true, nullptr);
        auto gone = qScopeGuard([scan] { delete scan; });
        QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
        if (!download.isEmpty() && (linkedEarlier || run == 1)) {
            // The download is listed; it stays unchecked only when a made
            // link leads to it or it is the copy kept.
            QTreeWidgetItem *row = rowOf(scan->treeWidgetSystemJunk, download);
            QVERIFY2(row, qPrintable(QString::number(run)));
            const bool held = linkedEarlier || download == keptCopy;
            QCOMPARE(row->checkState(0), held ? Qt::Unchecked : Qt::Checked);
            QCOMPARE(bool(row->flags() & Qt::ItemIsEnabled), !held);
            QCOMPARE(HeldForLink(row), linkedEarlier);
        }
        if (run == 1 && !linkedEarlier) {
            // The copy that lasts longest is the one kept, from the moment
            // its rows are there.
            QTreeWidgetItem *rows[] = {rowOf(scan->treeWidgetDuplicate, copies[0]),
                                       rowOf(scan->treeWidgetDuplicate, copies[1])};
            QVERIFY(rows[0] && rows[1]);
            QVERIFY((rows[0]->text(ColKeepFlag) == "1") != (rows[1]->text(ColKeepFlag) == "1"));
            const int at = rows[0]->text(ColKeepFlag) == "1" ? 0 : 1;
            if (kept)
                QCOMPARE(copies[at], keptCopy);
            keptCopy = copies[at];
            QCOMPARE(rows[at]->checkState(0), Qt::Unchecked);
        }
        QVERIFY(scan->RemoveFileButton->isEnabled());
        cleanUpNow(scan);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!cleanuptest::existsNoFollow(cache));
    }

    // The other copy leads to the kept one, or is as it was.
    const QString other = keptCopy == copies[0] ? copies[1] : copies[0];
    if (cleanuptest::existsNoFollow(other) && !linkedEarlier) {
        QFile f(other);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), same);
        QVERIFY(!QFileInfo(other).isSymLink() || QFileInfo(other).symLinkTarget() == keptCopy);
    }
    // The system empties its folder when it likes, and an application
    // uninstalled takes its folders with it, without the program.
    if (!emptied.isEmpty())
        QVERIFY(QDir(env.home() + "/" + emptied).removeRecursively());
    // The user's file that was kept still reads as before; nothing of the
    // two is a link to nothing.
    QFile left(keptCopy);
    QVERIFY(left.open(QIODevice::ReadOnly));
    QCOMPARE(left.readAll(), same);
    QCOMPARE(QFileInfo(keptCopy).isSymLink(), linkedEarlier);
    if (!download.isEmpty() && download != keptCopy)
        QCOMPARE(cleanuptest::existsNoFollow(download), linkedEarlier);
    env.verifyNothingRan();
}

// An earlier run made a copy a link to a download. The user's Application
// Support is open to a team, and a member renames the user's state folder
// aside. A scan with no click and "CleanUp Now": the download the link
// leads to stays (as does every file of the user's the run would take), a
// new pair of copies stays unlinked, and the notice names both with why.
void TestScanAndClean::aStateFolderRenamedAsideKeepsTheDownload()
{
    if (::geteuid() != 0)
        QSKIP("a folder of another user's needs root");
    const uid_t member = 2047;
    const gid_t team = 2048;
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QByteArray report(3000, 'r'), photo(2500, 'p');
    const QString download = env.home("/Downloads/report \"$(id)\".pdf");
    const QString linked = env.home("/Movies/report \"$(id)\".pdf");
    QVERIFY(writeSame({download, linked}, report));
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(download).constData(), &st) == 0);
    QVERIFY(QFile::remove(linked) && makeLink(download, linked));
    QVERIFY(vex::recordMadeLinks({{linked, download, st.st_dev, st.st_ino}}));
    const QStringList pair{env.home("/Pictures/-rf photo.jpg"), env.home("/Music/-rf photo.jpg")};
    QVERIFY(writeSame(pair, photo));

    const QString support = env.home("/Library/Application Support");
    const QString state = support + "/.VexilonMac", aside = support + "/aside";
    QCOMPARE(vex::ownStateFolder(), state);
    for (QString up = support; up.startsWith(env.root()); up = QFileInfo(up).path())
        QVERIFY(::chmod(QFile::encodeName(up).constData(), 0755) == 0);
    QVERIFY(::chown(QFile::encodeName(support).constData(), 0, team) == 0);
    QVERIFY(::chmod(QFile::encodeName(support).constData(), 02775) == 0);
    QCOMPARE(vextest::exitCodeAs(member, {team}, "/bin/mv", {"-T", "--", state, aside}), 0);
    const QMap<QString, QByteArray> asideBefore = snapshot(aside);

    env.setPrefs(wholeRunPreferences());
    RealScanHome homeWindow;
    QScan *scan = QScan::StartNewScan(true, nullptr);
    auto gone = qScopeGuard([scan] { delete scan; });
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QVERIFY(rowOf(scan->treeWidgetSystemJunk, download));
    QVERIFY(scan->RemoveFileButton->isEnabled());
    cleanUpNow(scan);
    if (QTest::currentTestFailed())
        return;

    // Every place of the user's reads what it read before.
    QVERIFY(!QFileInfo(download).isSymLink());
    QCOMPARE(QFileInfo(linked).symLinkTarget(), download);
    for (const QString &p : {download, linked}) {
        QFile f(p);
        QVERIFY2(f.open(QIODevice::ReadOnly) && f.readAll() == report, qPrintable(p));
    }
    for (const QString &p : pair) {
        QFile f(p);
        QVERIFY2(!QFileInfo(p).isSymLink() && f.open(QIODevice::ReadOnly) && f.readAll() == photo, qPrintable(p));
    }
    const QString notice = scan->ProgressInfoDialog->LabelRemovedFile->text();
    // Each reason once, with the item it kept from its step under it.
    const QString unlinked = " not replaced by a link: the record of links made could not be written: ";
    QVERIFY2(notice.count(unlinked) == 1 && notice.section(unlinked, 1).section('\n', 1, 1).endsWith("/-rf photo.jpg"),
             qPrintable(notice));
    const QString held = " not removed: the record of links made in " + state + " cannot be read: the folder "
        + support + " is not the user's own, or others may write in it";
    QVERIFY2(notice.count(held) == 1 && notice.section(held, 1).section('\n', 1, 1).endsWith("/report \"$(id)\".pdf"),
             qPrintable(notice));
    // Nothing was made where the member may write, and what the member
    // set aside is as it was.
    QVERIFY(!cleanuptest::existsNoFollow(state));
    QCOMPARE(snapshot(aside), asideBefore);
    env.verifyNothingRan();
}

// The copy first in the listing, one no one else may change, is left out:
// of the tree by the file-type filter, or of the search by the exclusion
// list. The next copy is one others may change (the file open to all, or a
// folder above it another user's). With no click, the copy kept is one the
// link step takes: the third copy, or, with none, the set is not listed.
// Nothing is refused, and the copy left out is as it was.
void TestScanAndClean::leftOutCopyLeavesAFitKeptCopy_data()
{
    QTest::addColumn<bool>("filter");
    QTest::addColumn<bool>("foreignFolder");
    QTest::addColumn<bool>("third");
    for (bool filter : {true, false}) {
        const char *how = filter ? "file-type filter" : "exclusion list";
        QTest::addRow("%s, a file all may write", how) << filter << false << true;
        QTest::addRow("%s, a folder of another user's", how) << filter << true << true;
        QTest::addRow("%s, no third copy", how) << filter << false << false;
    }
}

void TestScanAndClean::leftOutCopyLeavesAFitKeptCopy()
{
    QFETCH(bool, filter);
    QFETCH(bool, foreignFolder);
    QFETCH(bool, third);
    if (foreignFolder && ::geteuid() != 0)
        QSKIP("giving a folder to a second user needs root");
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QString docs = env.home() + "/Documents/";
    const QString leftOut = docs + "a/-left out.tmp", open = docs + "b/it's $(open).pdf", fit = docs + "c/\"fit\".pdf";
    QStringList files{leftOut, open};
    if (third)
        files << fit;
    const QByteArray same(3000, 'k');
    QVERIFY(writeSame(files, same));
    const QByteArray openPath = QFile::encodeName(foreignFolder ? docs + "b" : open);
    QVERIFY(foreignFolder ? ::chown(openPath.constData(), 2047, 2047) == 0 : ::chmod(openPath.constData(), 0666) == 0);
    if (filter) {
        prefs::setFilterLinks(pFirstFilterLinkDuplicate, {"tmp"});
        m_bExcludeFile_Duplicate = true;
    } else {
        addBlackList("-left out.tmp", QString());
    }
    auto noFilter = qScopeGuard([] {
        prefs::freeFilterLinks(pFirstFilterLinkDuplicate);
        m_bExcludeFile_Duplicate = false;
    });
    env.setPrefs(wholeRunPreferences());
    RealScanHome homeWindow;
    const QString cache = put(env.home() + "/Library/Caches/something", 500);

    QScan *scan = QScan::StartNewScan(true, nullptr);
    auto gone = qScopeGuard([scan] { delete scan; });
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QTreeWidget *tree = scan->treeWidgetDuplicate;
    QVERIFY(!rowOf(tree, leftOut));
    QTreeWidgetItem *openRow = rowOf(tree, open);
    QCOMPARE(bool(openRow), third);
    if (third) {
        QCOMPARE(openRow->text(ColKeepFlag), QString("0"));
        QCOMPARE(openRow->checkState(0), Qt::Checked);
        QTreeWidgetItem *fitRow = rowOf(tree, fit);
        QVERIFY(fitRow);
        QCOMPARE(fitRow->text(ColKeepFlag), QString("1"));
        QCOMPARE(fitRow->checkState(0), Qt::Unchecked);
    }
    cleanUpNow(scan);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!cleanuptest::existsNoFollow(cache));
    const QString notice = scan->ProgressInfoDialog->LabelRemovedFile->text();
    QVERIFY2(!notice.contains("could not be removed"), qPrintable(notice));

    // The open copy leads to the fit one, or is as it was; the others are.
    QCOMPARE(QFileInfo(open).isSymLink(), third);
    if (third)
        QCOMPARE(QFileInfo(open).symLinkTarget(), fit);
    for (const QString &p : qAsConst(files)) {
        QFile f(p);
        QVERIFY2(f.open(QIODevice::ReadOnly) && f.readAll() == same, qPrintable(p));
        QVERIFY2(p == open || !QFileInfo(p).isSymLink(), qPrintable(p));
    }
    env.verifyNothingRan();
}

// The copy kept lies in a cache, the other copies in places that rank
// below it or may be changed by others (open to all): a run with no click
// takes the cache, and with it the kept copy. The set then keeps the first
// copy the link step takes, past one open to all (the one inside an
// application); with none, the set leaves the tree. Nothing else changes.
void TestScanAndClean::aKeptCopyThatGoesLeavesAFitOne_data()
{
    QTest::addColumn<bool>("fitLeft");
    QTest::newRow("a fit copy left") << true;
    QTest::newRow("every copy left open to all") << false;
}

void TestScanAndClean::aKeptCopyThatGoesLeavesAFitOne()
{
    QFETCH(bool, fitLeft);
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    // The strict search with applications leaves the Library out.
    strScanType = QStringLiteral("1");
    auto wholeSearch = qScopeGuard([] { strScanType.clear(); });
    const QString home = env.home();
    const QString cached = home + "/Downloads/-pack/report $(id).pdf", open = home + "/Documents/it's open.pdf";
    const QString last = fitLeft ? home + "/Library/Application Support/Foo/\"report\".pdf"
                                 : home + "/Music/`open` too.pdf";
    const QStringList files{cached, open, last};
    const QByteArray same(3000, 'c');
    QVERIFY(writeSame(files, same));
    for (const QString &p : fitLeft ? QStringList{open} : QStringList{open, last})
        QVERIFY(::chmod(QFile::encodeName(p).constData(), 0666) == 0);
    env.setPrefs(wholeRunPreferences());
    RealScanHome homeWindow;

    QScan *scan = QScan::StartNewScan(true, nullptr);
    auto gone = qScopeGuard([scan] { delete scan; });
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QTreeWidget *tree = scan->treeWidgetDuplicate;
    QTreeWidgetItem *cachedRow = rowOf(tree, cached), *openRow = rowOf(tree, open);
    QVERIFY(cachedRow && openRow && rowOf(tree, last));
    QCOMPARE(cachedRow->text(ColKeepFlag), QString("1"));
    // The copy open to all comes first of those left.
    QVERIFY(openRow->parent()->indexOfChild(openRow) < openRow->parent()->indexOfChild(rowOf(tree, last)));
    cleanUpNow(scan);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!cleanuptest::existsNoFollow(cached));

    QVERIFY(!rowOf(tree, cached));
    QCOMPARE(bool(rowOf(tree, open)), fitLeft);
    QCOMPARE(bool(rowOf(tree, last)), fitLeft);
    if (fitLeft) {
        QCOMPARE(rowOf(tree, open)->text(ColKeepFlag), QString("0"));
        QTreeWidgetItem *keptRow = rowOf(tree, last);
        QCOMPARE(keptRow->text(ColKeepFlag), QString("1"));
        QCOMPARE(keptRow->checkState(0), Qt::Unchecked);
        QVERIFY(!(keptRow->flags() & Qt::ItemIsEnabled));
    }
    for (const QString &p : {open, last}) {
        QFile f(p);
        QVERIFY2(!QFileInfo(p).isSymLink() && f.open(QIODevice::ReadOnly) && f.readAll() == same, qPrintable(p));
    }
    env.verifyNothingRan();
}

// Every copy of a set outside applications is one others may change (a
// file open to all, or a file in a folder open to all): the set keeps its
// copy inside an application. From the moment the tree is built each copy
// of the user's is unticked, cannot be ticked and says why; a run with no
// click leaves it the regular file it was, never a link into the
// application. A second copy inside an application is linked as ever.
void TestScanAndClean::theUsersCopiesStayWhenTheSetKeepsOneInAnApplication_data()
{
    QTest::addColumn<QStringList>("outside"); // from the home folder; "*" ends a folder open to all
    QTest::addColumn<bool>("secondInside");
    QTest::newRow("a file open to all") << QStringList{"Movies"} << false;
    QTest::newRow("a folder open to all") << QStringList{"Documents/-shared $(id)*"} << false;
    QTest::newRow("both, and a copy in the application's support folder")
        << QStringList{"Movies", "Documents/-shared $(id)*"} << true;
}

void TestScanAndClean::theUsersCopiesStayWhenTheSetKeepsOneInAnApplication()
{
    QFETCH(QStringList, outside);
    QFETCH(bool, secondInside);
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    // The strict search with applications leaves the Library out.
    if (secondInside)
        strScanType = QStringLiteral("1");
    auto wholeSearch = qScopeGuard([] { strScanType.clear(); });
    const QString name = "clip `id` 'x'.mov";
    QStringList inside{env.home() + "/Applications/Foo \"$(id)\".app/Contents/Resources/" + name};
    if (secondInside)
        inside << env.home() + "/Library/Application Support/Foo/" + name;
    QStringList users;
    for (QString folder : outside)
        users << env.home() + "/" + folder.remove('*') + "/" + name;
    const QByteArray same(3000, 'a');
    QVERIFY(writeSame(inside + users, same));
    for (int i = 0; i < outside.size(); ++i) {
        const bool folder = outside[i].endsWith('*');
        const QString open = folder ? QFileInfo(users[i]).path() : users[i];
        QVERIFY(::chmod(QFile::encodeName(open).constData(), folder ? 0777 : 0666) == 0);
    }
    env.setPrefs(wholeRunPreferences());
    RealScanHome homeWindow;
    const QString cache = put(env.home() + "/Library/Caches/something", 500);

    QScan *scan = QScan::StartNewScan(true, nullptr);
    auto gone = qScopeGuard([scan] { delete scan; });
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QTreeWidget *tree = scan->treeWidgetDuplicate;
    int kept = 0;
    for (const QString &p : qAsConst(inside)) {
        QTreeWidgetItem *row = rowOf(tree, p);
        QVERIFY2(row, qPrintable(p));
        kept += row->text(ColKeepFlag) == "1";
    }
    QCOMPARE(kept, 1);
    for (const QString &p : qAsConst(users)) {
        QTreeWidgetItem *row = rowOf(tree, p);
        QVERIFY2(row, qPrintable(p));
        QCOMPARE(row->text(ColKeepFlag), QString("0"));
        QCOMPARE(row->checkState(0), Qt::Unchecked);
        QVERIFY(!(row->flags() & Qt::ItemIsEnabled));
        QCOMPARE(HeldReasonSource(row), QByteArray(KeptInApplicationReason));
        QVERIFY2(HeldReason(row).contains("inside an application"), qPrintable(HeldReason(row)));
    }
    cleanUpNow(scan);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!cleanuptest::existsNoFollow(cache));
    const QString notice = scan->ProgressInfoDialog->LabelRemovedFile->text();
    QVERIFY2(!notice.contains("not replaced"), qPrintable(notice));

    // Every copy reads its bytes; each of the user's is the file it was.
    for (const QString &p : inside + users) {
        QFile f(p);
        QVERIFY2(f.open(QIODevice::ReadOnly) && f.readAll() == same, qPrintable(p));
    }
    for (const QString &p : qAsConst(users))
        QVERIFY2(!QFileInfo(p).isSymLink(), qPrintable(p));
    // Of two copies inside applications, one leads to the other.
    if (secondInside)
        QVERIFY(QFileInfo(inside[0]).isSymLink() != QFileInfo(inside[1]).isSymLink());
    env.verifyNothingRan();
}

// Another user copies a file of the user's into a folder of theirs in the
// shared folder, where it comes first in path order. A clean-up with no click
// never turns a file of the user's into a link to it: alone, the user's file
// stays as it is; with a second copy of the user's own, that copy links to
// the user's first one.
void TestScanAndClean::anotherUsersCopyIsNeverLinkedTo_data()
{
    QTest::addColumn<bool>("secondOwnCopy");
    QTest::newRow("the user's only copy") << false;
    QTest::newRow("the user has a second copy") << true;
}

void TestScanAndClean::anotherUsersCopyIsNeverLinkedTo()
{
    QFETCH(bool, secondOwnCopy);
    if (::geteuid() != 0)
        QSKIP("giving a file to a second user needs root");
    const uid_t other = 2047;
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QByteArray same(3000, 'o');
    const QString mine = env.home() + "/Documents/Report.pdf";
    const QString mine2 = env.home() + "/Desktop/Report.pdf";
    const QString shared = env.host("/Users/Shared/A");
    const QString theirs = shared + "/Report.pdf";
    QStringList files{mine, theirs};
    if (secondOwnCopy)
        files << mine2;
    QVERIFY(writeSame(files, same));
    QVERIFY(::chmod(QFile::encodeName(env.host("/Users/Shared")).constData(), 01777) == 0);
    for (const QString &p : {shared, theirs})
        QVERIFY(::chown(QFile::encodeName(p).constData(), other, other) == 0);
    env.setPrefs(wholeRunPreferences());
    RealScanHome homeWindow;
    const QString cache = put(env.home() + "/Library/Caches/something", 500);

    QScan *scan = QScan::StartNewScan(true, nullptr);
    auto gone = qScopeGuard([scan] { delete scan; });
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QVERIFY(!rowOf(scan->treeWidgetDuplicate, theirs));
    QCOMPARE(bool(rowOf(scan->treeWidgetDuplicate, mine)), secondOwnCopy);
    cleanUpNow(scan);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!cleanuptest::existsNoFollow(cache));

    // The other user's copy is as it was, and no file of the user's leads to it.
    QVERIFY(!QFileInfo(theirs).isSymLink());
    for (const QString &p : qAsConst(files)) {
        QFile f(p);
        QVERIFY2(f.open(QIODevice::ReadOnly) && f.readAll() == same, qPrintable(p));
        QVERIFY2(QFileInfo(p).symLinkTarget() != theirs, qPrintable(p));
    }
    if (secondOwnCopy) {
        // One of the user's two copies leads to the other.
        const bool firstLinked = QFileInfo(mine).isSymLink();
        QCOMPARE(QFileInfo(firstLinked ? mine : mine2).symLinkTarget(), firstLinked ? mine2 : mine);
        QVERIFY(firstLinked != QFileInfo(mine2).isSymLink());
    } else {
        QVERIFY(!QFileInfo(mine).isSymLink());
    }
    env.verifyNothingRan();
}

// The same localized file in two places that a clean-up with no click takes:
// French folders (ticked by default) of two bundles, or one of them and a
// download. One copy stays, and a copy that went with its language folder
// counts as removed. Of two bundles' copies, one folder stays for the last
// copy and the notice says why; the download, outside every application,
// is the copy kept, and the bundle's folder goes whole.
void TestScanAndClean::languageFoldersLeaveACopy_data()
{
    QTest::addColumn<QString>("otherCopy");
    QTest::addColumn<bool>("folderKeptBack");
    QTest::newRow("two bundles") << "/Applications/B.app/Contents/Resources/fr.lproj/Manual.pdf" << true;
    QTest::newRow("a bundle and Downloads") << "/Users/tester/Downloads/Manual.pdf" << false;
}

void TestScanAndClean::languageFoldersLeaveACopy()
{
    QFETCH(QString, otherCopy);
    QFETCH(bool, folderKeptBack);
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QByteArray same(3000, 'm');
    const QStringList copies{env.host("/Applications/A.app/Contents/Resources/fr.lproj/Manual.pdf"),
                             env.host(otherCopy)};
    QVERIFY(writeSame(copies, same));
    put(env.host("/Applications/A.app/Contents/Resources/fr.lproj/Other.strings"), 40);
    QVariantMap prefs = wholeRunPreferences();
    prefs.insert("LargeFileClean", false);
    prefs.insert("LanguagesClean", true);
    prefs.insert("LanguagesToDelete.French", true);
    env.setPrefs(prefs);
    RealScanHome homeWindow;

    QScan *scan = QScan::StartNewScan(true, nullptr);
    auto gone = qScopeGuard([scan] { delete scan; });
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    for (const QString &p : copies)
        QVERIFY2(rowOf(scan->treeWidgetDuplicate, p), qPrintable(p));
    cleanUpNow(scan);
    if (QTest::currentTestFailed())
        return;

    QStringList left;
    for (const QString &p : copies) {
        QFile f(p);
        if (f.open(QIODevice::ReadOnly) && f.readAll() == same && !QFileInfo(p).isSymLink())
            left << p;
    }
    QCOMPARE(left.size(), 1);
    if (!folderKeptBack)
        QCOMPARE(left.first(), copies[1]);
    const QString notice = scan->ProgressInfoDialog->LabelRemovedFile->text();
    QVERIFY2(notice.contains("1 items were kept, as each holds the last copy of a duplicate group.") == folderKeptBack,
             qPrintable(notice));
    QVERIFY2(!notice.contains("could not be removed"), qPrintable(notice));
    // No row stands for a copy that went.
    for (const QString &p : copies)
        if (!left.contains(p))
            for (QTreeWidget *t : {scan->treeWidgetDuplicate, scan->treeWidgetSystemJunk})
                QVERIFY2(!rowOf(t, p), qPrintable(p));
    env.verifyNothingRan();
}

// Two applications hold the same file; a clean-up with no click makes one
// a link to the other. Uninstalling either application with the program's
// own uninstaller leaves the other its content.
void TestScanAndClean::uninstallingTheKeptCopysApplicationKeepsTheContent_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("uninstallKept");
    const QString a = QStringLiteral("/Applications/Alpha -$(id).app"), z = QStringLiteral("/Applications/Zulu `id`.app");
    QTest::newRow("the kept copy's application") << a << z << true;
    QTest::newRow("the kept copy's application, names the other way") << z << a << true;
    QTest::newRow("the linked copy's application") << a << z << false;
}

void TestScanAndClean::uninstallingTheKeptCopysApplicationKeepsTheContent()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, uninstallKept);
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QString clip = QStringLiteral("/Contents/Resources/clip.mov");
    const QByteArray same(5000, 'c');
    const QStringList apps{env.host(first), env.host(second)};
    QVERIFY(writeSame({apps[0] + clip, apps[1] + clip}, same));
    QVariantMap prefs = wholeRunPreferences();
    prefs.insert("LargeFileClean", false);
    env.setPrefs(prefs);
    RealScanHome homeWindow;
    {
        QScan *scan = QScan::StartNewScan(true, nullptr);
        auto gone = qScopeGuard([scan] { delete scan; });
        QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
        cleanUpNow(scan);
        if (QTest::currentTestFailed())
            return;
    }
    const int linked = QFileInfo(apps[0] + clip).isSymLink() ? 0 : 1;
    QVERIFY2(QFileInfo(apps[linked] + clip).isSymLink(), "the run made no link");
    const QString keptApp = apps[1 - linked], linkApp = apps[linked];
    const QString goes = uninstallKept ? keptApp : linkApp, stays = uninstallKept ? linkApp : keptApp;

    GetUserName();
    QUninstaller window(nullptr);
    window.show();
    bDropArea = true;
    window.OnShowPressImageDragDrop();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(goes)});
    QWidget *target = window.m_pDropArea->pLabel;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
    QTRY_VERIFY_WITH_TIMEOUT(!bUninstallerScan && window.m_ScriptThread.pendingCount() == 0
                                 && window.m_pDropArea->topLevelItemCount() == 1,
                             60000);
    QPopupDialog::queueAnswer("QUninstallWarning", "StartButton");
    QPopupDialog::queueAnswer("QUninstallFinishInfo", "ButtonOkUninstall");
    QTest::mouseClick(window.DeleteButtonBottom, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(QPopupDialog::queuedAnswerCount(), 0, 30000);

    QVERIFY(!QFileInfo::exists(goes));
    QVERIFY(!QFileInfo(stays + clip).isSymLink());
    QFile left(stays + clip);
    QVERIFY(left.open(QIODevice::ReadOnly));
    QCOMPARE(left.readAll(), same);
    QVERIFY(window.m_lastFailures.isEmpty());
    env.verifyNothingRan();
}

// Equal copies of a report in Downloads, Movies, Documents and an
// application's bundle: a run with no click keeps one of the user's and
// makes the others links to it. The user throws the kept file into the
// Trash, and the next run with no click empties the Trash: the file goes
// back to a link of the user's outside the bundle (which the application's
// updater replaces whole), every place reads the report, and nothing of the
// user's leads into the bundle.
void TestScanAndClean::aTrashedKeptFileGoesBackOutsideTheBundle()
{
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QString name = "Report \"$(id)\" `id`.mov";
    const QString bundled = env.home("/Applications/Foo -$(touch PWNED).app/Contents/Resources/") + name;
    const QStringList users{env.home("/Downloads/") + name, env.home("/Movies/") + name,
                            env.home("/Documents/") + name};
    const QStringList places = users + QStringList{bundled};
    const QByteArray report(3000, 'q');
    QVERIFY(writeSame(places, report));
    // The links in Downloads stay where the user has them.
    QVariantMap prefs = wholeRunPreferences();
    prefs.insert("DownloadFolderClean", false);
    env.setPrefs(prefs);
    RealScanHome homeWindow;
    const auto run = [&](int n) {
        put(env.home() + "/Library/Caches/run " + QString::number(n), 500);
        homeWindow.handOvers = 0;
        QScan *scan = QScan::StartNewScan(true, nullptr);
        auto gone = qScopeGuard([scan] { delete scan; });
        QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
        cleanUpNow(scan);
    };

    run(1);
    if (QTest::currentTestFailed())
        return;
    QStringList kept;
    for (const QString &p : places)
        if (!QFileInfo(p).isSymLink())
            kept << p;
    QCOMPARE(kept.size(), 1);
    QVERIFY2(users.contains(kept.first()), qPrintable(kept.first()));
    for (const QString &p : places)
        QVERIFY2(p == kept.first() || QFileInfo(p).symLinkTarget() == kept.first(), qPrintable(p));

    const QString thrown = env.home("/.Trash/") + name;
    QVERIFY(QDir().mkpath(QFileInfo(thrown).path()) && QFile::rename(kept.first(), thrown));
    run(2);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(!cleanuptest::existsNoFollow(thrown));
    QVERIFY(!cleanuptest::existsNoFollow(kept.first()));
    QStringList left = places;
    left.removeOne(kept.first());
    QVERIFY2(madelinks::givenBackWhole(left, report).isEmpty(), qPrintable(madelinks::givenBackWhole(left, report)));
    for (const QString &p : qAsConst(left)) {
        QVERIFY2(madelinks::readThrough(p) == report, qPrintable(p));
        QVERIFY2(p == bundled || !QFileInfo(p).symLinkTarget().startsWith(QFileInfo(bundled).path()), qPrintable(p));
    }
    QVERIFY(QFileInfo(bundled).isSymLink());
    env.verifyNothingRan();
}

// A run (a scan with no click and "CleanUp Now") made a copy a link to the
// kept file. The user then renames and moves the link and throws the kept
// file into the Trash, or saves the kept file anew (a new file renamed over
// it) and, after the next run, throws it into the Trash. The next run links
// a pair of its own; then the Trash is emptied. The bytes stay where the user
// sees them: the file stays in the Trash with the reason (put back, the
// moved link reads it), or goes back to the link's place.
/// A scan with no click and "CleanUp Now", with something else to clean.
static void scanAndCleanUp(RealScanHome &homeWindow, const QString &home, int n)
{
    homeWindow.handOvers = 0;
    put(home + "/Library/Caches/run " + QString::number(n), 500);
    QScan *scan = QScan::StartNewScan(true, nullptr);
    auto gone = qScopeGuard([scan] { delete scan; });
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    cleanUpNow(scan);
}

void TestScanAndClean::whatTheUserMovesByHandOutlastsTheNextRun_data()
{
    QTest::addColumn<bool>("savedAnew");
    QTest::newRow("the link renamed and moved, the kept file trashed") << false;
    QTest::newRow("the kept file saved anew, then trashed") << true;
}

void TestScanAndClean::whatTheUserMovesByHandOutlastsTheNextRun()
{
    QFETCH(bool, savedAnew);
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QByteArray same(3000, 'r'), anew(2000, 'n');
    const QStringList copies{env.home() + "/Documents/Report \"$(id)\".mov", env.home() + "/Movies/Report \"$(id)\".mov"};
    QVERIFY(writeSame(copies, same));
    QVariantMap prefs = wholeRunPreferences();
    prefs.insert("LargeFileClean", false);
    env.setPrefs(prefs);
    RealScanHome homeWindow;
    scanAndCleanUp(homeWindow, env.home(), 1);
    if (QTest::currentTestFailed())
        return;
    const int at = QFileInfo(copies[0]).isSymLink() ? 0 : 1;
    QVERIFY2(QFileInfo(copies[at]).isSymLink(), "the run made no link");
    const QString link = copies[at], kept = copies[1 - at];
    const QString trash = env.home() + "/.Trash", thrown = trash + "/" + QFileInfo(kept).fileName();
    const QString moved = env.home() + "/Desktop/Renamed Report\n`id`.mov";
    QVERIFY(QDir().mkpath(trash) && QDir().mkpath(QFileInfo(moved).path()));
    const QByteArray bytes = savedAnew ? anew : same;
    if (savedAnew) {
        // As an editor saves: a new file renamed over the old name.
        cleanuptest::Tree::write(kept + ".sb-tmp", anew);
        QVERIFY(::rename(QFile::encodeName(kept + ".sb-tmp").constData(), QFile::encodeName(kept).constData()) == 0);
    } else {
        QVERIFY(::rename(QFile::encodeName(link).constData(), QFile::encodeName(moved).constData()) == 0);
        QVERIFY(::rename(QFile::encodeName(kept).constData(), QFile::encodeName(thrown).constData()) == 0);
    }
    // The next run links a pair of its own.
    QVERIFY(writeSame({env.home() + "/Pictures/lake.jpg", env.home() + "/Music/lake.jpg"}, QByteArray(2500, 'p')));
    scanAndCleanUp(homeWindow, env.home(), 2);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QFileInfo(env.home() + "/Pictures/lake.jpg").isSymLink() != QFileInfo(env.home() + "/Music/lake.jpg").isSymLink());
    if (savedAnew)
        QVERIFY(::rename(QFile::encodeName(kept).constData(), QFile::encodeName(thrown).constData()) == 0);

    // The Trash emptied, as the Trash emptying does.
    QVector<vex::GivenBack> said;
    {
        vex::Remover remover;
        for (const QString &name : QDir(trash).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            said += remover.remove(trash + "/" + name).givenBack;
    }
    QCOMPARE(said.size(), 1);
    if (savedAnew) {
        QVERIFY2(said.first().reason.isEmpty(), qPrintable(said.first().reason));
        QVERIFY(!cleanuptest::existsNoFollow(thrown));
        QVERIFY(!QFileInfo(link).isSymLink());
        QFile f(link);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    } else {
        QVERIFY2(said.first().reason.contains("no longer in its place"), qPrintable(said.first().reason));
        QVERIFY(::rename(QFile::encodeName(thrown).constData(), QFile::encodeName(kept).constData()) == 0);
        for (const QString &p : {kept, moved}) {
            QFile f(p);
            QVERIFY2(f.open(QIODevice::ReadOnly) && f.readAll() == bytes, qPrintable(p));
        }
    }
    env.verifyNothingRan();
}

// Entries at the program's temporary names beside a user's files, as a
// killed act leaves them: a link step's copy, an archive being written, an
// original set aside (a folder). No category offers one, nor anything below
// one, while names merely like them are the user's and are offered. The
// found figure is what the offered items hold on disk; a folder offered
// whole counts a temporary entry inside it, as its removal takes it too.
void TestScanAndClean::temporaryEntriesAreNeverOffered_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("offered");

    const QStringList beside{"real", ".vexlink-notours", ".vexlink-ABCDEFGHIJ", ".vexlink-k3m9q0w2zt",
                             ".vexzip-k3m9q0w2zt.Ab12Cd", ".vexgone-k3m9q0w2zt/inner", "holder/.vexlink-k3m9q0w2zt",
                             "holder/own"};
    const QStringList listed{".vexlink-ABCDEFGHIJ", ".vexlink-notours", "holder", "real"};
    const QStringList walked{".vexlink-ABCDEFGHIJ", ".vexlink-notours", "holder/own", "real"};
    const QString home = "/Users/tester";
    QTest::newRow("caches") << "UserCachesClean" << home + "/Library/Caches" << beside << listed;
    QTest::newRow("logs") << "UserLogsClean" << home + "/Library/Logs" << beside << listed;
    QTest::newRow("downloads") << "DownloadFolderClean" << home + "/Downloads" << beside << listed;
    QTest::newRow("trash") << "TrashesLeftOversClean" << home + "/.Trash" << beside << listed;
    QTest::newRow("large files") << "LargeFileClean" << home + "/Documents" << beside << walked;
    QTest::newRow("duplicates") << "DuplicateFileClean" << home + "/Documents" << beside << walked;
}

void TestScanAndClean::temporaryEntriesAreNeverOffered()
{
    QFETCH(QString, key);
    QFETCH(QString, base);
    QFETCH(QStringList, files);
    QFETCH(QStringList, offered);
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    // One content for all, old and large: each file qualifies for every category.
    QStringList paths;
    for (const QString &f : files)
        paths << env.host(base + "/" + f);
    QVERIFY(writeSame(paths, QByteArray(5000, 'v')));
    for (const QString &p : paths)
        QVERIFY(vextest::setLastRead(p, 40));
    QVariantMap prefs = wholeRunPreferences();
    for (auto it = prefs.begin(); it != prefs.end(); ++it)
        if (it.key() != "PlaySound")
            it.value() = it.key() == key;
    env.setPrefs(prefs);
    RealScanHome homeWindow;

    QScan *scan = QScan::StartNewScan(true, nullptr);
    auto done = qScopeGuard([scan] { delete scan; });
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QStringList rows;
    for (QString p : allEntryPaths(scan)) {
        if (p.startsWith(env.root() + "/"))
            p = p.mid(env.root().size());
        if (p.startsWith(base + "/") && !rows.contains(p.mid(base.size() + 1)))
            rows << p.mid(base.size() + 1);
    }
    rows.sort();
    QCOMPARE(rows, offered);
    qint64 keptBytes = 0;
    if (key == "DuplicateFileClean") {
        QTreeWidgetItem *first = rowOf(scan->treeWidgetDuplicate, env.host(base + "/" + offered.first()));
        QVERIFY(first && first->parent());
        for (const QString &o : offered) {
            QTreeWidgetItem *row = rowOf(scan->treeWidgetDuplicate, env.host(base + "/" + o));
            QCOMPARE(row->parent(), first->parent());
            if (row->text(ColKeepFlag) == "1")
                keptBytes = bytesOnDisk(env.host(base + "/" + o));
        }
    }
    qint64 bytes = 0;
    for (const QString &o : offered)
        bytes += bytesOnDisk(env.host(base + "/" + o));
    // Every row is ticked but a set's kept copy.
    QCOMPARE(scan->SelectedBytes(), bytes - keptBytes);
}

// A link step killed at its swap leaves the copy it swapped out beside the
// link, at a temporary name, until the program settles it. The next run,
// a scan and "CleanUp Now" without a click, keeps to the user's copies: the
// set it offers holds no hidden copy, the one copy it ticked is replaced,
// and the freed figure is what the disk gained by it.
void TestScanAndClean::aCopyLeftBesideAKilledLinkStaysOutOfTheRun()
{
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QString docs = env.home() + "/Documents/";
    const QByteArray same(1 << 20, 'k');
    const QString a = docs + "a.dat", c = docs + "c.dat", hidden = docs + ".vexlink-k3m9q0w2zt";
    QVERIFY(writeSame({a, c, hidden}, same));
    QVERIFY(makeLink(a, docs + "b.dat"));
    QVariantMap prefs = wholeRunPreferences();
    for (auto it = prefs.begin(); it != prefs.end(); ++it)
        if (it.key() != "PlaySound")
            it.value() = it.key() == "DuplicateFileClean";
    env.setPrefs(prefs);
    RealScanHome homeWindow;

    QScan *scan = QScan::StartNewScan(true, nullptr);
    auto done = qScopeGuard([scan] { delete scan; });
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QVERIFY(!rowOf(scan->treeWidgetDuplicate, hidden));
    QTreeWidgetItem *aRow = rowOf(scan->treeWidgetDuplicate, a);
    QVERIFY(aRow && rowOf(scan->treeWidgetDuplicate, c));
    const QString copy = aRow->text(ColKeepFlag) == "1" ? c : a;
    const qint64 copyBlocks = cleanuptest::blocksOf(copy);

    cleanUpNow(scan);
    QCOMPARE(scan->ProgressInfoDialog->LabelRemovedFile->text(),
             "Total 1 items removed creating " + scan->GetSize(copyBlocks - cleanuptest::blocksOf(copy))
                 + " free space.");
    QVERIFY(cleanuptest::isLink(copy));
    env.verifyNothingRan();
}

// A link step of a copy of 2 GiB killed right after its swap: the next
// reading of the record settles it, reading the copy whole, whether the
// scan reads it or a clean-up asked after the scan. The window answers all
// the while: its timer runs while the settling has the copy open, and the
// scan is over only once the settling is. A window that goes meanwhile (a
// quit, a new scan) leaves the settling to end by itself.
void TestScanAndClean::theWindowAnswersWhileTheScanSettlesAKilledStep_data()
{
    QTest::addColumn<bool>("stepAfterScan"); // killed after the scan, settled at "CleanUp Now"
    QTest::addColumn<bool>("windowGoes");
    QTest::newRow("by the scan") << false << false;
    QTest::newRow("by the scan, the window going meanwhile") << false << true;
    QTest::newRow("at a clean-up's request") << true << false;
}

void TestScanAndClean::theWindowAnswersWhileTheScanSettlesAKilledStep()
{
    QFETCH(bool, stepAfterScan);
    QFETCH(bool, windowGoes);
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QString kept = env.home() + "/Pictures/-rf kept $(id).raw";
    const QString copy = env.home() + "/Downloads/two\nlines/`copy`.raw";
    for (const QString &p : {kept, copy}) {
        QVERIFY(QDir().mkpath(QFileInfo(p).path()));
        QFile f(p);
        // Equal and sparse: no disk is used.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(2) << 30));
    }
    QString left;
    if (!stepAfterScan) {
        left = killLinkStepAfterSwap(copy, kept);
        QVERIFY(!left.isEmpty());
    }
    scanCachesAlone(env);
    RealScanHome homeWindow;
    MessagesShown messages;
    QPointer<QScan> scan = QScan::StartNewScan(true, nullptr);
    auto done = qScopeGuard([scan] { delete scan; });
    // Each time the window's timer runs while the settling has the copy
    // open, the scan or the request is still under way.
    int answered = 0;
    bool busy = true;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (scan && !left.isEmpty() && openHere(left)) {
            ++answered;
            busy = busy && scan->IsScanBusy();
        }
    });
    tick.start(1);
    if (stepAfterScan) {
        QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
        left = killLinkStepAfterSwap(copy, kept);
        QVERIFY(!left.isEmpty());
        // The request's question is answered No.
        DialogSpy spy({});
        QVERIFY(scan->RemoveFileButton->isEnabled());
        scan->RemoveFileButton->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(answered > 0, 60000);
    QVERIFY(busy);
    if (windowGoes) {
        delete scan;
        QTRY_VERIFY_WITH_TIMEOUT(!cleanuptest::existsNoFollow(left) && !openHere(left), 120000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
        QVERIFY(!openHere(left));
        QVERIFY(scan->treeWidgetCache->topLevelItemCount() > 0);
    }
    // The copy held the bytes its link reads: it went, and nothing is told.
    QVERIFY(!cleanuptest::existsNoFollow(left));
    QCOMPARE(QFile::symLinkTarget(copy), kept);
    QVERIFY(messages.texts.isEmpty());
}

// A link step killed right after its swap, and a program's write into the
// copy it swapped out: a scan alone settles it, the copy taking its name
// back, and the scan's end names it as a clean-up's end would.
void TestScanAndClean::aScanThatSettlesAKilledStepSaysWhatItDid()
{
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QByteArray photo = "photo of the holiday\n";
    const QString kept = env.home() + "/Pictures/-rf kept $(id)";
    const QString copy = env.home() + "/Downloads/two\nlines/`copy`";
    QVERIFY(writeSame({kept, copy}, photo));
    const QString left = killLinkStepAfterSwap(copy, kept);
    QVERIFY(!left.isEmpty());
    {
        QFile f(left);
        QVERIFY(f.open(QIODevice::Append));
        QCOMPARE(f.write("and a caption\n"), qint64(14));
    }
    scanCachesAlone(env);
    RealScanHome homeWindow;
    MessagesShown messages;

    QScan *scan = QScan::StartNewScan(true, nullptr);
    auto done = qScopeGuard([scan] { delete scan; });
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QVERIFY(scan->treeWidgetCache->topLevelItemCount() > 0);
    QVERIFY(!cleanuptest::isLink(copy));
    QFile back(copy);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), photo + "and a caption\n");
    QTRY_COMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.first().contains(vex::shownPath(copy)), qPrintable(messages.texts.first()));
    QCOMPARE(messages.titles.first(), scan->LabelClean->text());
    env.verifyNothingRan();
}

QTEST_MAIN(TestScanAndClean)
#include "test_scan_and_clean.moc"
