// The two figures of the results window after a real scan: "Found", the sum
// of what the category workers report while they search, and "Selected", the
// sum of the checked rows; both count each path once. Every row a scan makes
// starts checked, so for each category, and for categories that find the
// same files, the two agree to the byte.
#include "preferences/PrefStore.h"
#include "scan/QScan.h"
#include "scan/ScanWorkers.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"
#include "tests/scan/ScanFixture.h"
#include "tests/scan/ScanTestSupport.h"
#include "windows/home/VolumeTexts.h"

#include <QTreeWidget>
#include <QtTest>

using namespace scantest;

namespace {

/// Stands in for the home window's running total: every report, whichever
/// way it comes, is added the way the home window adds it.
class FoundTotal : public QObject
{
    Q_OBJECT
public:
    qint64 bytes = 0;
    QStringList paths;
public slots:
    void add(qint64 size, const QString &path)
    {
        paths << path;
        const qint64 growth = FoundReportGrowth(size, path);
        bytes += growth;
        CSGlobalSize += growth;
        strCSGlobalSize = hometext::scanSizeText(CSGlobalSize);
    }
};

QList<QTreeWidget *> resultTrees(QScan *s)
{
    return {s->treeWidget11, s->treeWidgetCache, s->treeWidgetTrashLeftOver, s->treeWidgetDuplicate,
            s->treeWidgetManageExtension, s->treeWidgetLog, s->treeWidgetSystemJunk, s->treeWidget};
}

/// The selected bytes as the checked rows give them, a path checked in two
/// trees once.
qint64 selectedBytes(QScan *s)
{
    qint64 sum = 0;
    for (QTreeWidget *t : resultTrees(s))
        sum += selection::tallyTree(t).bytes;
    return sum - s->SelectedOverlapBytes();
}

/// The row of a widget, by where it lies below the user's Widgets folder.
QTreeWidgetItem *widgetRow(QTreeWidget *tree, const QString &rel)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(ResultRow::ColEntryPath).endsWith("/Library/Widgets/" + rel))
            return *it;
    return nullptr;
}

} // namespace

class TestFoundSelected : public QObject
{
    Q_OBJECT
private slots:
    void foundEqualsSelected_data();
    void foundEqualsSelected();
};

void TestFoundSelected::foundEqualsSelected_data()
{
    QTest::addColumn<QStringList>("keys"); // empty: the first-run choice
    QTest::newRow("caches") << QStringList{"UserCachesClean"};
    QTest::newRow("logs") << QStringList{"UserLogsClean"};
    QTest::newRow("junk") << QStringList{"SystemJunkClean", "DownloadFolderClean", "MailAttachmentClean",
                                         "iTuneDownloadClean", "PhotoJunkClean"};
    QTest::newRow("trash and leftovers") << QStringList{"TrashesLeftOversClean"};
    QTest::newRow("extensions") << QStringList{"ManageExtensionsClean"};
    QTest::newRow("languages") << QStringList{"LanguagesClean"};
    QTest::newRow("large files") << QStringList{"LargeFileClean"};
    // A download that is also a large file; startup items that are both
    // extensions and leftovers; a preference two leftover groups list.
    QTest::newRow("large files and downloads") << QStringList{"LargeFileClean", "SystemJunkClean",
                                                              "DownloadFolderClean"};
    QTest::newRow("first-run choice") << QStringList();
}

void TestFoundSelected::foundEqualsSelected()
{
    QFETCH(QStringList, keys);
    Env env;
    QVERIFY(makeSampleRoot(env));
    // Widgets with names a shell or a parser trips on, one named only by its
    // extension, one that is a link to a folder outside (measured as the
    // link), and one on the ignore list, which gets no row and so counts
    // nowhere.
    const QString widgets = env.home("/Library/Widgets/");
    makeFile(widgets + "it's $(touch PWNED).wdgt/Contents/Info.plist", 700);
    makeFile(widgets + "Group/new\nline `id`.wdgt/Contents/Resources/a.js", 1300);
    makeFile(widgets + "-rf.wdgt", 90);
    makeFile(env.outside() + "/big", 500000);
    QVERIFY(makeLink(env.outside(), widgets + "Out.wdgt"));
    makeFile(widgets + ".wdgt/Contents/x", 4000);
    makeFile(widgets + "Zzskipped.wdgt/Contents/x", 3000);
    m_FileIgnoreMapList.insert(QStringLiteral("zzSKIPPED"), QStringLiteral("Ignore"));
    struct ClearIgnoreList
    {
        ~ClearIgnoreList() { m_FileIgnoreMapList.clear(); }
    } clearIgnoreList;

    env.setPrefs({});
    {
        auto p = vex::openPlist(strPrefFileSettingPath);
        prefs::writeFirstRunDefaults(*p, QString());
        if (!keys.isEmpty()) {
            for (const char *key : prefs::kBootCategoryKeys)
                p->setValue(QLatin1String(key), keys.contains(QLatin1String(key)));
        }
        QVERIFY(p->sync());
    }
    resetScanLinks();
    FakeHome home;
    scanLinks().home = &home;
    scanLinks().ask = [](ScanQuestion) { return true; };
    FoundTotal found;
    SetCacheSizeReport(&found, [&found](qint64 s, const QString &p) { found.add(s, p); });
    int unconnected = 0;
    QScan *scan = QScan::StartNewScan(true, nullptr, [&found, &unconnected](QScan *s) {
        const QPair<ScanCategory, const char *> sizeSignals[] = {
            {ScanCategory::SystemJunk, SIGNAL(CSSystemJunkSize(qint64, QString))},
            {ScanCategory::Languages, SIGNAL(CSLanguageSize(qint64, QString))},
            {ScanCategory::TrashLeftOvers, SIGNAL(CSTrasheLeftoverSize(qint64, QString))},
            {ScanCategory::LargeFiles, SIGNAL(CSLargeSize(qint64, QString))},
            {ScanCategory::Duplicates, SIGNAL(CSDuplicateSize(qint64, QString))}};
        for (const auto &c : sizeSignals)
            if (!QObject::connect(s->workerOf(c.first)->signalSource(), c.second, &found, SLOT(add(qint64, QString))))
                ++unconnected;
    });
    QCOMPARE(unconnected, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && home.handOvers > 0, 120000);
    QCoreApplication::processEvents();

    QVERIFY2(found.bytes > 0, "the sample tree has something for every category");
    QCOMPARE(selectedBytes(scan), found.bytes);
    QCOMPARE(scan->LabelUnCheck2->text(), scan->LabelTotal2->text());
    QCOMPARE(scan->LabelTotal2->text(), hometext::scanSizeText(found.bytes));

    if (keys.contains("ManageExtensionsClean") || keys.isEmpty()) {
        QTreeWidget *ext = scan->treeWidgetManageExtension;
        for (const char *rel : {"it's $(touch PWNED).wdgt", "Group/new\nline `id`.wdgt", "-rf.wdgt", ".wdgt", "Out.wdgt"})
            QVERIFY2(widgetRow(ext, rel), rel);
        QVERIFY(!widgetRow(ext, "Zzskipped.wdgt"));
        for (const QString &p : found.paths)
            QVERIFY2(!p.endsWith("/Zzskipped.wdgt"), qPrintable(p));
        QCOMPARE(widgetRow(ext, "Out.wdgt")->text(ResultRow::ColSizeBytes), QString::number(linkSize(env.outside())));
    }
    env.verifyNothingRan();

    SetCacheSizeReport(nullptr, nullptr);
    delete scan;
    resetScanLinks();
}

QTEST_MAIN(TestFoundSelected)
#include "test_found_selected.moc"
