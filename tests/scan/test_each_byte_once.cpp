// Each byte counts once in "Selected", in the clean-up warning and in
// "Found", at scan time and after: a path listed in two trees, a file inside
// a listed folder, a folder inside a listed folder, an application's
// developer folder holding a large file. The figures are compared after each
// click, and after a row leaves its tree, with the bytes of the distinct
// files on disk under the paths, found by the test's own walk.
#include "scan/JunkItemRecord.h"
#include "scan/QScan.h"
#include "scan/ScanItemRecord.h"
#include "scan/categories/QThreadCache.h"
#include "scan/ScanGlobals.h"
#include "scan/cleanup/CleanupJob.h"
#include "scan/cleanup/TreeUpkeep.h"
#include "scan/trees/ResultRow.h"
#include "tests/scan/ScanFixture.h"
#include "tests/scan/ScanTestSupport.h"

#include <QDirIterator>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

using namespace ResultRow;

namespace {

const QString kTool = QStringLiteral("/Applications/Tool 'x' $(id).app");

/// The files of the root, by macOS path, with their bytes.
const QList<QPair<QString, int>> kFiles = {
    {"/Users/tester/Library/Caches/a/1", 100},
    {"/Users/tester/Library/Caches/a/$(touch PWNED)", 200},
    {"/Users/tester/Library/Caches/a b", 1000},
    {"/Users/tester/Library/Caches/ab/x", 3000},
    {"/Users/tester/Library/Caches/ab/-rf `id`", 50},
    {"/Users/tester/Downloads/big \"q\"\n.dmg", 7000},
    {"/Users/tester/Downloads/Project/it's/deep", 900},
    {"/Users/tester/Downloads/Project/z", 10},
    {"/Users/tester/Library/Application Support/Tool/inner/deep\nfile", 400},
    {"/Users/tester/Library/Application Support/Tool/inner/y", 600},
    {"/Users/tester/Library/Application Support/Tool/z", 20},
    {kTool + "/Contents/Resources/info.nib", 1100},
    {kTool + "/Contents/Resources/-classes.nib/big\nfile", 4000},
    {kTool + "/Contents/Resources/-classes.nib/keyed", 100},
};

/// The bytes of every file at or below a host path, by the file's path.
QMap<QString, qint64> filesAt(const QString &host)
{
    QMap<QString, qint64> out;
    const QFileInfo fi(host);
    if (fi.isFile()) {
        out.insert(host, fi.size());
        return out;
    }
    QDirIterator it(host, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out.insert(it.filePath(), it.fileInfo().size());
    }
    return out;
}

qint64 sum(const QMap<QString, qint64> &files)
{
    qint64 s = 0;
    for (qint64 b : files)
        s += b;
    return s;
}

/// One row the test made: the tree's key, the row, the host paths it
/// stands for (an application's row: its developer files) and its mark.
struct Made
{
    QString recipe;
    QTreeWidgetItem *item = nullptr;
    QStringList paths;
    bool checked = true;
};

class Window
{
public:
    Window(const QString &root) : m_root(root), m_scan(nullptr, true, nullptr) {}
    ~Window() { hashJunkList.clear(); }

    QScan &scan() { return m_scan; }
    QList<QTreeWidget *> trees()
    {
        return {m_scan.treeWidget11, m_scan.treeWidgetCache, m_scan.treeWidgetTrashLeftOver,
                m_scan.treeWidgetDuplicate, m_scan.treeWidgetManageExtension, m_scan.treeWidgetLog,
                m_scan.treeWidgetSystemJunk, m_scan.treeWidget};
    }

    /// "tree|macPath", or "junk|application|file;file" for an application's
    /// row of developer files (paths relative to the application).
    Made add(const QString &recipe)
    {
        const QStringList parts = recipe.split(QLatin1Char('|'));
        Made m;
        m.recipe = recipe;
        FileRow r;
        r.name = parts.at(1).mid(parts.at(1).lastIndexOf(QLatin1Char('/')) + 1);
        r.path = m_root + parts.at(1);
        if (parts.at(0) == QLatin1String("junk")) {
            for (const QString &f : parts.at(2).split(QLatin1Char(';'))) {
                const QString host = r.path + QLatin1Char('/') + f;
                m.paths << host;
                r.parts.append({host, sum(filesAt(host))});
                r.bytes += r.parts.last().second;
                hashJunkList.insert(r.path, host);
            }
        } else {
            m.paths << r.path;
            r.bytes = sum(filesAt(r.path));
        }
        // An application's row holds its key: the application's path.
        m.item = MakeFileRow(groupOf(parts.at(0)), r);
        return m;
    }

private:
    QTreeWidgetItem *groupOf(const QString &tree)
    {
        if (QTreeWidgetItem *g = m_groups.value(tree))
            return g;
        struct Kind
        {
            QTreeWidget *tree;
            ulong id, root;
        };
        const QMap<QString, Kind> kinds{
            {"cache", {m_scan.treeWidgetCache, GroupUserCaches, RootCaches}},
            {"large", {m_scan.treeWidget11, RowLarge, 0}},
            {"downloads", {m_scan.treeWidgetSystemJunk, GroupDownloads, RootSystemJunk}},
            {"junk", {m_scan.treeWidgetSystemJunk, GroupSystemJunk, RootSystemJunk}},
            {"leftover", {m_scan.treeWidgetTrashLeftOver, 11, RootTrashLeftOvers}},
            {"extension", {m_scan.treeWidgetManageExtension, 16, RootExtensions}},
        };
        const Kind k = kinds.value(tree);
        QTreeWidgetItem *g = MakeGroupRow(k.tree, tree, k.id, k.root);
        if (k.root == 0)
            g->setText(ColParentId, QString()); // the large-files root
        m_groups.insert(tree, g);
        return g;
    }

    QString m_root;
    QScan m_scan;
    QMap<QString, QTreeWidgetItem *> m_groups;
};

/// The distinct files below the paths of the rows, checked ones only or all.
qint64 expectedBytes(const QList<Made> &rows, bool checkedOnly)
{
    QMap<QString, qint64> files;
    for (const Made &m : rows) {
        if (!m.checked && checkedOnly)
            continue;
        for (const QString &p : m.paths) {
            const QMap<QString, qint64> below = filesAt(p);
            for (auto it = below.cbegin(); it != below.cend(); ++it)
                files.insert(it.key(), it.value());
        }
    }
    return sum(files);
}

/// A row of a tree other than the one being built that counts each look at
/// its hidden columns, which only a walk over the tree reads.
class WatchedRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    QVariant data(int column, int role) const override
    {
        if (column == ColRowId || column == ColEntryPath || column == ColParentId)
            ++reads;
        return QTreeWidgetItem::data(column, role);
    }
    static inline int reads = 0;
};

} // namespace

class TestEachByteOnce : public QObject
{
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
    void aBuildWithItsFinishInside();
};

void TestEachByteOnce::figures_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("clicks");
    const QString dmg = "/Users/tester/Downloads/big \"q\"\n.dmg";
    const QString caches = "/Users/tester/Library/Caches/";
    const QString tool = "/Users/tester/Library/Application Support/Tool";
    const QString nibs = "Contents/Resources/";
    QTest::newRow("the same path twice")
        << QStringList{"downloads|" + dmg, "large|" + dmg} << QStringList{"large|" + dmg, "downloads|" + dmg};
    QTest::newRow("a file inside a checked folder")
        << QStringList{"cache|" + caches + "ab", "large|" + caches + "ab/x"}
        << QStringList{"large|" + caches + "ab/x", "cache|" + caches + "ab", "large|" + caches + "ab/x"};
    QTest::newRow("a checked folder inside a checked folder")
        << QStringList{"leftover|" + tool, "extension|" + tool + "/inner", "large|" + tool + "/inner/deep\nfile"}
        << QStringList{"leftover|" + tool, "extension|" + tool + "/inner", "leftover|" + tool};
    QTest::newRow("the outer folder listed after what it holds")
        << QStringList{"large|" + tool + "/inner/y", "extension|" + tool + "/inner", "leftover|" + tool}
        << QStringList{"extension|" + tool + "/inner", "leftover|" + tool, "large|" + tool + "/inner/y"};
    QTest::newRow("names that begin alike")
        << QStringList{"cache|" + caches + "a", "cache|" + caches + "a b", "cache|" + caches + "ab",
                       "large|" + caches + "ab/x"}
        << QStringList{"cache|" + caches + "a", "cache|" + caches + "ab", "cache|" + caches + "a b"};
    QTest::newRow("a download folder holding a large file")
        << QStringList{"downloads|/Users/tester/Downloads/Project", "large|/Users/tester/Downloads/Project/it's/deep"}
        << QStringList{"downloads|/Users/tester/Downloads/Project"};
    QTest::newRow("an application's developer folder holding a large file")
        << QStringList{"junk|" + kTool + "|" + nibs + "info.nib;" + nibs + "-classes.nib",
                       "large|" + kTool + "/" + nibs + "-classes.nib/big\nfile", "large|" + kTool + "/" + nibs + "info.nib"}
        << QStringList{"large|" + kTool + "/" + nibs + "info.nib", "junk|" + kTool,
                       "large|" + kTool + "/" + nibs + "info.nib"};
}

void TestEachByteOnce::figures()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, clicks);
    scantest::ScanFixture fixture;
    vextest::ScopedRoot root;
    for (const auto &f : kFiles)
        root.writeFile(f.first, QByteArray(f.second, 'x'));
    Window w(root.path());
    QScan &scan = w.scan();
    QList<Made> made;
    for (const QString &recipe : rows)
        made << w.add(recipe);

    // Every figure against the files on disk under the paths.
    // Empty when they agree; otherwise which figure does not.
    auto compareAll = [&](const QString &step) -> QString {
        const qint64 selected = expectedBytes(made, true);
        if (lltoUdateUnckeLabelOnDeletion != selected)
            return QStringLiteral("%1: selected %2, files %3").arg(step).arg(lltoUdateUnckeLabelOnDeletion).arg(selected);
        // The warning names what the job removes, each byte once.
        cleanup::CleanupJob job;
        cleanup::CollectJob(w.trees(), job);
        if (job.totalSize != selected)
            return QStringLiteral("%1: warning %2").arg(step).arg(job.totalSize);
        // Found after a run, and at scan time, as every row is reported.
        const qint64 found = expectedBytes(made, false);
        cleanup::RecountFound(w.trees());
        if (CSGlobalSize != found)
            return QStringLiteral("%1: found %2, files %3").arg(step).arg(CSGlobalSize).arg(found);
        ResetFoundReports();
        qint64 reported = 0;
        for (const Made &m : made)
            for (const QString &p : m.paths)
                reported += FoundReportGrowth(sum(filesAt(p)), p);
        if (reported != found)
            return QStringLiteral("%1: reported %2, files %3").arg(step).arg(reported).arg(found);
        return QString();
    };

    QCOMPARE(scan.tallyAll(), scan.GetSize(expectedBytes(made, true)));
    QCOMPARE(compareAll(QStringLiteral("as built")), QString());
    for (const QString &click : clicks) {
        const auto it = std::find_if(made.begin(), made.end(), [&](const Made &m) {
            return m.recipe == click || m.recipe.startsWith(click + QLatin1Char('|'));
        });
        QVERIFY(it != made.end());
        // One path, one mark: every row of the path follows the click.
        const bool on = !it->checked;
        for (Made &m : made)
            if (m.paths == it->paths)
                m.checked = on;
        QTreeWidgetItem *row = it->item;
        row->setCheckState(ColName, on ? Qt::Checked : Qt::Unchecked);
        emit row->treeWidget()->itemClicked(row, 0);
        QCOMPARE(scan.LabelUnCheck2->text(), scan.GetSize(expectedBytes(made, true)));
        QCOMPARE(compareAll(click), QString());
    }

    // A row that leaves its tree (as a removed item's row does) leaves every
    // figure: the first row goes, the recount of every tree follows.
    delete made.takeFirst().item;
    scan.tallyAll();
    compareAll(QStringLiteral("first row gone"));
    ResetFoundReports();
}

// A category's finish may run inside its own tree's build once every other
// category has ended (the build lets events through). The selected figure
// the build keeps showing, at every event pass and at its end, counts each
// byte once, large files inside the cache folders included, and costs no
// more than the rows added: the rows of the other trees are never walked.
void TestEachByteOnce::aBuildWithItsFinishInside()
{
    scantest::Env env;
    scantest::ScanFixture fixture;
    // Cache entries with hostile names: folders of a few files, plain files,
    // and every tenth folder holding a large file.
    const int entries = 3000;
    const QString caches = env.home("/Library/Caches/");
    QVERIFY(QDir().mkpath(caches));
    auto write = [](const QString &path, int bytes) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const QByteArray data(bytes, 'x');
        const bool ok = fd >= 0 && ::write(fd, data.constData(), size_t(bytes)) == bytes;
        if (fd >= 0)
            ::close(fd);
        return ok;
    };
    QStringList bigFiles;
    for (int i = 0; i < entries; ++i) {
        if (i % 2 == 0) {
            const QString folder = caches + QStringLiteral("it's $(touch PWNED) %1/").arg(i);
            QVERIFY(::mkdir(QFile::encodeName(folder).constData(), 0755) == 0);
            QVERIFY(write(folder + "-rf", 10 + i % 7) && write(folder + "new\nline `id`", 20));
            if (i % 20 == 0) {
                bigFiles << folder + "big \"one\"";
                QVERIFY(write(bigFiles.last(), 40000 + i));
            }
        } else {
            QVERIFY(write(caches + QStringLiteral("entry \"%1\"").arg(i), 1 + i % 13));
        }
    }
    QThreadCache worker;
    const scantest::Outcome out =
        scantest::runWorker(worker, &QThreadCache::OnCacheFileSelected, &QThreadCache::CreateCacheTree);
    QVERIFY(out.events.contains("finish"));
    QCOMPARE(RecordListLength(pUserCachesStart), entries);

    QScan scan(nullptr, true, nullptr);
    // The large-files tree as its builder leaves it, its total with it.
    QTreeWidgetItem *largeRoot = MakeGroupRow(scan.treeWidget11, "Large Files", RowLarge, 0);
    qint64 largeBytes = 0;
    for (const QString &big : qAsConst(bigFiles)) {
        FileRow r;
        r.name = QStringLiteral("big");
        r.path = big;
        r.bytes = QFileInfo(big).size();
        r.category = CategoryLarge;
        MakeFileRow(largeRoot, r);
        largeBytes += r.bytes;
    }
    llCSSizeLarge = largeBytes;
    // Logs whose rows count every look at them.
    QTreeWidgetItem *logs = MakeGroupRow(scan.treeWidgetLog, "User Logs", GroupUserLogs, RootLogs);
    for (int i = 0; i < 2000; ++i) {
        auto *row = new WatchedRow(logs);
        row->setText(ColParentId, QString::number(GroupUserLogs));
        SetCheck(row, Qt::Checked);
    }
    llCSSizeLog = 0;
    llCSSizeCache = llCSSize = llCSSizeSystemJunk = llCSSizeTrashLeftOver = llCSSizeManageExtension =
        llCSSizeDuplicate = 0;

    // Only the caches are still running; their finish comes with the first row.
    bLogStarted = bSystemJunkStarted = bTrashesLeftOversStarted = bManageExtensions = bLargeFile =
        bDuplicateFile = bLanguages = false;
    bCacheStarted = true;
    bool building = false, finishedInside = false;
    QObject::connect(&scan, &QScan::CachesProgress, &scan, [&](unsigned int rows) {
        if (rows == 1) {
            finishedInside = building;
            QMetaObject::invokeMethod(&scan, "OnCacheProcessFinish", Qt::DirectConnection);
        }
    }, Qt::DirectConnection);
    WatchedRow::reads = 0;
    building = true;
    QMetaObject::invokeMethod(&scan, "OnCreateCachesTree", Qt::DirectConnection, Q_ARG(unsigned int, 0));
    building = false;
    QVERIFY(finishedInside);
    QCOMPARE(WatchedRow::reads, 0);

    // Every file below the caches folder once, the large files among them.
    const qint64 expected = sum(filesAt(caches));
    QCOMPARE(scan.LabelUnCheck2->text(), scan.GetSize(expected));
    scan.GetSizeSlimsInfoCache();
    QCOMPARE(lltoUdateUnckeLabelOnDeletion, expected);
    FreeAllScanItemLists();
}

QTEST_MAIN(TestEachByteOnce)
#include "test_each_byte_once.moc"
