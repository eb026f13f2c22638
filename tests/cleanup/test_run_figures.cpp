// Every figure of the results window against the files on disk, through a
// real scan, the results window and the removal worker: each root and group
// row's size and count, "Found", "Selected" and the completion sentence,
// after a scan and after a clean-up that ends, is stopped, or whose large
// files are declined; no row is left for a path that went, ticked or not.
// The expected sums are made here from what lies on disk (a folder by the
// files in it, a link as itself), each file once; the freed size from the
// blocks the items held before the run.
#include "dialogs/DialogGlobals.h"
#include "dialogs/QLargeFile.h"
#include "dialogs/QPopupDialog.h"
#include "dialogs/QProgressInfo.h"
#include "platform/UrlOpener.h"
#include "scan/cleanup/CleanupRequest.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "scan/trees/ResultRow.h"
#include "tests/cleanup/CleanupFixture.h"
#include "tests/cleanup/DialogSpy.h"
#include "tests/cleanup/ResultClicks.h"
#include "tests/scan/ScanFixture.h"
#include "tests/scan/ScanTestSupport.h"
#include "common/HomeGlobals.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QTreeWidget>
#include <QtTest>

#include <sys/stat.h>

using namespace scantest;
using cleanuptest::DialogSpy;
using cleanuptest::click;
using cleanuptest::rowOf;
using namespace ResultRow;

namespace {

QString put(const QString &path, const QByteArray &data, int days = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
    f.close();
    if (days)
        vextest::setLastRead(path, days);
    return path;
}

/// Bytes of their own: no two files alike.
QByteArray ownBytes(const QString &path, int size)
{
    const QByteArray name = QFile::encodeName(path);
    return name.repeated(size / name.size() + 1).left(size);
}

/// Bytes no archive makes smaller.
QByteArray noise(int size)
{
    QByteArray data(size, '\0');
    for (char &c : data)
        c = char(QRandomGenerator::global()->generate());
    return data;
}

/// A map as lines, so a difference shows which row differs.
QStringList lines(const QMap<QString, QString> &m)
{
    QStringList out;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        out << it.key() + " = " + it.value();
    return out;
}

struct OnDisk
{
    qint64 bytes = 0;
    quint64 files = 0;
};

/// A file or link as itself; a folder by the files below it (".DS_Store"
/// left out), links inside never followed.
OnDisk onDisk(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    if (!S_ISDIR(st.st_mode))
        return {st.st_size, 1};
    OnDisk d;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (::lstat(QFile::encodeName(p).constData(), &st) != 0 || S_ISDIR(st.st_mode)
            || it.fileName() == QLatin1String(".DS_Store"))
            continue;
        d.bytes += st.st_size;
        ++d.files;
    }
    return d;
}

/// One finding of the fixture: where it lies, the rows that list it
/// ("tree/group"), and whether the user ticks it.
struct Item
{
    QString path;
    QStringList rows;
    bool ticked = false;
    bool folder = false;
    bool copy = false; ///< a duplicate copy
    OnDisk scanned;    ///< as the scan found it
    qint64 blocks = 0; ///< what removing it gives back to the disk, before the run
};

/// Still there as the scan found it: a copy replaced by a link is not.
bool stillThere(const Item &i)
{
    struct stat st;
    if (::lstat(QFile::encodeName(i.path).constData(), &st) != 0)
        return false;
    return i.folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}



/// What the window shows at one moment.
struct Shown
{
    QString found, selected, sentence;
};

/// The home window's side of the scan: every report is added to "Found" as
/// the home window adds it.
class FoundReports : public QObject
{
    Q_OBJECT
public slots:
    void add(qint64 size, const QString &path)
    {
        if (AddFoundReport(size, path))
            strCSGlobalSize = QScan::GetSize(CSGlobalSize);
    }
};

} // namespace

class TestRunFigures : public QObject
{
    Q_OBJECT
private slots:
    void figuresFollowTheDisk_data();
    void figuresFollowTheDisk();
};

void TestRunFigures::figuresFollowTheDisk_data()
{
    QTest::addColumn<QString>("end");        // "finished", "stopped", "large files declined"
    QTest::addColumn<bool>("largeInFolder"); // the ticked large file lies in a ticked download folder
    QTest::addColumn<bool>("linkCopy");      // the duplicate copy is ticked (replaced by a link)
    QTest::addColumn<bool>("largeTicked");   // the large file is ticked in Large Files
    QTest::addColumn<bool>("goneBefore");    // ticked files of several kinds are gone before the run
    QTest::newRow("finished") << "finished" << true << false << true << false;
    QTest::newRow("stopped") << "stopped" << false << true << true << false;
    QTest::newRow("large files declined") << "large files declined" << false << false << true << false;
    QTest::newRow("finished, the large file unticked in a ticked folder")
        << "finished" << true << false << false << false;
    QTest::newRow("stopped, the large file unticked in a ticked folder") << "stopped" << true << false << false << false;
    QTest::newRow("finished, ticked files gone before the run") << "finished" << false << true << true << true;
}

void TestRunFigures::figuresFollowTheDisk()
{
    QFETCH(QString, end);
    QFETCH(bool, largeInFolder);
    QFETCH(bool, linkCopy);
    QFETCH(bool, largeTicked);
    QFETCH(bool, goneBefore);
    Env env;
    bNeverAsk = false;
    bRiroZuzedovStop = false;
    const QString home = env.home();
    const QString caches = home + "/Library/Caches/";
    const QString downloads = home + "/Downloads/";
    const QString trashFolder = home + "/.Trash";
    const QString kCaches = "Caches/User Caches", kLogs = "Logs/User Logs", kTrash = "Trash/Trashes",
                  kDownloads = "Junk/Downloads", kLarge = "Large/Large Files", kCopies = "Duplicates/Duplicate Files";

    QList<Item> items;
    auto add = [&](const QString &path, const QStringList &rows, bool ticked) -> Item & {
        Item i;
        i.path = path;
        i.rows = rows;
        i.ticked = ticked;
        i.folder = QFileInfo(path).isDir() && !QFileInfo(path).isSymLink();
        i.scanned = onDisk(path);
        i.blocks = cleanuptest::blocksFreedBy({path});
        items << i;
        return items.last();
    };
    const QString cacheDir = caches + "com.example \"app\"";
    put(cacheDir + "/one", ownBytes(cacheDir + "/one", 300));
    put(cacheDir + "/sub/$(touch PWNED)", ownBytes(cacheDir + "sub", 200));
    add(cacheDir, {kCaches}, true);
    const QString cacheFile = put(caches + "it's $(touch PWNED)", ownBytes(caches + "it's", 400));
    add(cacheFile, {kCaches}, true);
    add(put(home + "/Library/Logs/new\nline.log", ownBytes("log", 500)), {kLogs}, true);
    // Its folder is away at its turn: it stays, and stays ticked.
    const QString stays = put(trashFolder + "/stays \"here\"", ownBytes("stays", 800));
    add(stays, {kTrash}, true);
    QDir().mkpath(trashFolder + "/-empty `id`");
    add(trashFolder + "/-empty `id`", {kTrash}, false); // a folder of no files counts 0
    add(put(trashFolder + "/quote\"d", ownBytes("quoted", 100)), {kTrash}, false);
    // Two equal copies that are downloads too, and two in the documents.
    const QString kDownloadCopies = kCopies + "/downloads", kDocumentCopies = kCopies + "/documents";
    const QByteArray same = ownBytes("same", 3000);
    const QString copyA = put(downloads + "a $(id).dat", same);
    const QString copyB = put(downloads + "-b copy.dat", same);
    const QByteArray other = ownBytes("other", 3500);
    const QString copyC = put(home + "/Documents/c\nd.dat", other);
    const QString copyD = put(home + "/Documents/d `id`.dat", other);
    for (const QString &c : {copyA, copyB, copyC, copyD})
        add(c, c.startsWith(downloads) ? QStringList{kDownloadCopies, kDownloads} : QStringList{kDocumentCopies},
            false).copy = true;
    const QString pack = downloads + "pack `x`";
    put(pack + "/readme", ownBytes("readme", 700));
    const QString large = put((largeInFolder ? pack : home + "/Documents") + "/big 'old'.bin", noise(40000), 40);
    add(pack, {kDownloads}, true);
    add(large, {kLarge}, largeTicked);
    add(put(home + "/Documents/other\nbig", noise(6000), 40), {kLarge}, false);

    env.setPrefs(wholeRunPreferences());
    FakeHome homeWindow;
    linkRealScanTo(homeWindow);
    vex::setUrlOpener([](const QUrl &) { return true; });
    const QString archiveBase = home + "/Archive";
    QDir().mkpath(archiveBase);
    cleanup::setFolderPicker([&](QWidget *, const QString &, const QString &) { return archiveBase; });
    FoundReports reports;
    SetCacheSizeReport(&reports, [&reports](qint64 s, const QString &p) { reports.add(s, p); });
    QScan *scan = QScan::StartNewScan(true, nullptr, [&reports](QScan *s) {
        const QPair<ScanCategory, const char *> sizeSignals[] = {
            {ScanCategory::SystemJunk, SIGNAL(CSSystemJunkSize(qint64, QString))},
            {ScanCategory::TrashLeftOvers, SIGNAL(CSTrasheLeftoverSize(qint64, QString))},
            {ScanCategory::LargeFiles, SIGNAL(CSLargeSize(qint64, QString))},
            {ScanCategory::Duplicates, SIGNAL(CSDuplicateSize(qint64, QString))}};
        for (const auto &c : sizeSignals)
            QObject::connect(s->workerOf(c.first)->signalSource(), c.second, &reports, SLOT(add(qint64, QString)));
    });
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QCoreApplication::processEvents();

    const QList<QPair<QString, QTreeWidget *>> trees{
        {"Caches", scan->treeWidgetCache}, {"Logs", scan->treeWidgetLog}, {"Trash", scan->treeWidgetTrashLeftOver},
        {"Junk", scan->treeWidgetSystemJunk}, {"Large", scan->treeWidget11}, {"Duplicates", scan->treeWidgetDuplicate}};
    // Every row with rows below it as the window shows it: "size | count";
    // a set of copies by where its copies lie.
    auto shownFigures = [&] {
        QMap<QString, QString> out;
        for (const auto &t : trees) {
            for (QTreeWidgetItemIterator it(t.second); *it; ++it) {
                QTreeWidgetItem *row = *it;
                if (row->parent() && !row->childCount())
                    continue;
                QString key = t.first + "/" + (row->parent() ? row->parent()->text(ColName) + "/" : "")
                    + row->text(ColName);
                if (t.first == "Duplicates" && row->parent())
                    key = rowOf(t.second, copyA) && rowOf(t.second, copyA)->parent() == row ? kDownloadCopies
                                                                                           : kDocumentCopies;
                out.insert(key, row->text(ColSizeText).trimmed() + " | " + row->text(ColCountText).trimmed());
            }
        }
        return out;
    };
    // The same from the disk: a group holds what is still there of its
    // findings; a set of one copy is no set (as a run that went through
    // the set leaves it); the duplicates root shows the copies beyond one
    // per set, and counts every copy.
    auto expectedSums = [&] {
        QMap<QString, OnDisk> sums;
        for (const Item &i : qAsConst(items))
            if (stillThere(i))
                for (const QString &r : i.rows) {
                    sums[r].bytes += i.scanned.bytes;
                    sums[r].files += i.scanned.files;
                }
        for (const QString &set : {kDownloadCopies, kDocumentCopies})
            if (sums.value(set).files < 2)
                sums.remove(set);
        return sums;
    };
    auto expectedFigures = [&] {
        const QMap<QString, OnDisk> sums = expectedSums();
        QMap<QString, QString> out;
        OnDisk root;
        qint64 beyondOne = 0;
        for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
            out.insert(it.key(), scan->GetSize(it->bytes) + " | " + QString::number(it->files));
            if (it.key().startsWith(kCopies + "/")) {
                root.files += it->files;
                beyondOne += it->bytes - it->bytes / qint64(it->files);
            }
        }
        if (root.files)
            out.insert(kCopies, scan->GetSize(beyondOne) + " | " + QString::number(root.files));
        return out;
    };
    // "Found": what is still listed, each file once: one inside a listed
    // folder is that folder's already.
    auto expectedFound = [&] {
        const QMap<QString, OnDisk> sums = expectedSums();
        QStringList listed;
        QList<qint64> bytesOf;
        for (const Item &i : qAsConst(items)) {
            bool shown = false;
            for (const QString &r : i.rows)
                shown = shown || sums.contains(r);
            if (stillThere(i) && shown) {
                listed << i.path;
                bytesOf << i.scanned.bytes;
            }
        }
        qint64 bytes = 0;
        for (int k = 0; k < listed.size(); ++k) {
            const bool inside = std::any_of(listed.begin(), listed.end(), [&](const QString &other) {
                return listed.at(k).startsWith(other + QLatin1Char('/'));
            });
            if (!inside)
                bytes += bytesOf.at(k);
        }
        return scan->GetSize(bytes);
    };

    QCOMPARE(lines(shownFigures()), lines(expectedFigures()));
    QCOMPARE(scan->LabelTotal2->text(), expectedFound());

    // Every mark off; the Downloads group ticked and unticked again: the
    // set of copies that are both downloads keeps one copy unticked and
    // disabled, and its mark follows its copies.
    for (const auto &t : trees)
        for (int i = 0; i < t.second->topLevelItemCount(); ++i)
            click(t.second, t.second->topLevelItem(i), Qt::Unchecked);
    QTreeWidgetItem *downloadsGroup = nullptr;
    for (int i = 0; i < scan->treeWidgetSystemJunk->topLevelItemCount(); ++i)
        if (scan->treeWidgetSystemJunk->topLevelItem(i)->text(ColName) == "Downloads")
            downloadsGroup = scan->treeWidgetSystemJunk->topLevelItem(i);
    QVERIFY(downloadsGroup);
    click(scan->treeWidgetSystemJunk, downloadsGroup, Qt::Checked);
    QTreeWidgetItem *set = rowOf(scan->treeWidgetDuplicate, copyA)->parent();
    QVERIFY(set && set == rowOf(scan->treeWidgetDuplicate, copyB)->parent());
    QTreeWidgetItem *documentSet = rowOf(scan->treeWidgetDuplicate, copyC)->parent();
    int keptCopies = 0;
    for (int i = 0; i < set->childCount(); ++i)
        keptCopies += set->child(i)->checkState(ColName) == Qt::Unchecked
            && !(set->child(i)->flags() & Qt::ItemIsEnabled);
    QCOMPARE(keptCopies, 1);
    QCOMPARE(set->checkState(ColName), Qt::Checked);
    click(scan->treeWidgetSystemJunk, downloadsGroup, Qt::Unchecked);

    // The user's ticks.
    for (const Item &i : qAsConst(items)) {
        if (!i.ticked || i.copy)
            continue;
        const QString tree = i.rows.first().section('/', 0, 0);
        for (const auto &t : trees)
            if (t.first == tree) {
                QTreeWidgetItem *r = rowOf(t.second, i.path);
                QVERIFY2(r, qPrintable("no row for " + i.path));
                click(t.second, r, Qt::Checked);
            }
    }
    if (linkCopy)
        click(scan->treeWidgetDuplicate, documentSet, Qt::Checked);
    // The copy ticked is the one that is not kept.
    for (Item &i : items)
        if (i.copy)
            i.ticked = rowOf(scan->treeWidgetDuplicate, i.path)->checkState(ColName) == Qt::Checked;
    // As a stopped scan leaves the window: a press on CleanUp Now straight away.
    bStopImediatly = true;
    // Taken by another program after the scan: a cache file, a log, a
    // duplicate copy.
    if (goneBefore) {
        for (const Item &i : qAsConst(items))
            if (i.ticked && !i.folder && (i.path == cacheFile || i.rows.contains(kLogs) || i.copy))
                QVERIFY(QFile::remove(i.path));
    }
    // What the run finds, from the disk.
    QSet<QString> thereAtRun;
    for (const Item &i : qAsConst(items))
        if (stillThere(i))
            thereAtRun.insert(i.path);

    const bool stop = end == "stopped";
    const bool declined = end == "large files declined";
    bool away = false;
    QObject::connect(scan->m_RemoveFileThread, &QThreadRemoveFile::IsCopy, scan->m_RemoveFileThread,
                     [&](const QString &p) {
                         if (p != stays)
                             return;
                         if (stop)
                             bRiroZuzedovStop = true;
                         else
                             away = QDir().rename(trashFolder, trashFolder + " away");
                     }, Qt::DirectConnection);
    QObject::connect(scan->m_RemoveFileThread, &QThreadRemoveFile::OnSlimFinish, scan->m_RemoveFileThread, [&] {
        if (away)
            away = !QDir().rename(trashFolder + " away", trashFolder);
    }, Qt::DirectConnection);
    DialogSpy spy({"QSlimsWarning", "QLargeFile", "QSlimAborted"});
    spy.onShow("QLargeFile", [](QDialog *d) { static_cast<QLargeFile *>(d)->radioButtonLarge1->setChecked(true); });
    Shown atNotice;
    auto capture = [&](const QString &sentence) {
        atNotice = {scan->LabelTotal2->text(), scan->LabelUnCheck2->text(), sentence};
    };
    spy.onShow("QSlimAborted", [&](QDialog *) { capture(QString()); });
    struct NoticeWatch : QObject
    {
        QScan *scan;
        std::function<void(const QString &)> seen;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && o == scan->ProgressInfoDialog.get()
                && scan->ProgressInfoDialog->LabelRemovedFile->text().startsWith("Total"))
                seen(scan->ProgressInfoDialog->LabelRemovedFile->text());
            return false;
        }
    } watch;
    watch.scan = scan;
    watch.seen = capture;
    qApp->installEventFilter(&watch);
    QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
    if (!stop && largeTicked)
        QPopupDialog::queueAnswer("QLargeFile", declined ? "CancelButton" : "RemoveButton");
    QPopupDialog::queueAnswer(stop ? "QSlimAborted" : "QProgressInfo", stop ? "StartButton" : "ButtonOKRemove");
    scan->RemoveFileButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 120000);
    qApp->removeEventFilter(&watch);
    QVERIFY(!away);

    // What went, from the disk: the blocks it held before the run (a folder
    // holds what lies in it), a moved item less the archive it left on the
    // same disk and the link it left, while that link is there.
    int went = 0;
    qint64 freed = 0;
    qint64 selected = 0;
    for (const Item &i : qAsConst(items)) {
        if (!i.ticked || !thereAtRun.contains(i.path))
            continue;
        if (stillThere(i)) {
            if (!stop && !(i.path == large && declined))
                selected += i.scanned.bytes;
            continue;
        }
        ++went;
        const bool inside = i.path.startsWith(pack + "/") && largeInFolder;
        if (!inside)
            freed += i.blocks;
        const QString zip = archiveBase + "/QuarnelDir/" + QFileInfo(i.path).fileName() + ".zip";
        if (QFileInfo::exists(zip))
            freed -= cleanuptest::blocksOf(zip) + cleanuptest::blocksOf(i.path + ".zip");
    }
    // No row is left for a path that went, ticked or not, in any tree.
    for (const Item &i : qAsConst(items))
        if (!stillThere(i))
            for (const auto &t : trees)
                QVERIFY2(!rowOf(t.second, i.path), qPrintable(t.first + " still lists " + i.path));
    QCOMPARE(stillThere(items.at(3)), !stop); // its folder was away; a stop is asked at its turn
    QCOMPARE(QFileInfo(copyC).isSymLink() || QFileInfo(copyD).isSymLink(), linkCopy && !goneBefore);

    const QMap<QString, QString> figures = expectedFigures();
    QCOMPARE(lines(shownFigures()), lines(figures));
    const QString found = expectedFound();
    QCOMPARE(scan->LabelTotal2->text(), found);
    QCOMPARE(scan->LabelUnCheck2->text(), scan->GetSize(selected));
    // Behind the notice the window already shows what it shows after it.
    QCOMPARE(atNotice.found, found);
    QCOMPARE(atNotice.selected, scan->GetSize(selected));
    if (!stop) {
        QCOMPARE(atNotice.sentence, QString("Total %1 items removed creating %2 free space.\n"
                                            "1 items could not be removed; they stay checked.")
                                        .arg(went)
                                        .arg(scan->GetSize(qMax<qint64>(0, freed))));
    }
    QVERIFY(scan->RemoveFileButton->isEnabled() == !stop);
    env.verifyNothingRan();

    SetCacheSizeReport(nullptr, nullptr);
    delete scan;
    cleanup::setFolderPicker({});
    vex::setUrlOpener({});
    resetScanLinks();
}

QTEST_MAIN(TestRunFigures)
#include "test_run_figures.moc"
