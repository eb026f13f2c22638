// The languages tree in both layouts, from containers filled by hand over a
// small tree of language folders.
#include "scan/categories/LanguageResults.h"
#include "scan/trees/LanguagesTree.h"
#include "scan/trees/ResultRow.h"
#include "tests/scan/ScanTestSupport.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

using namespace scantest;
using namespace ResultRow;

namespace {

// Root and relative part are joined as they stand, so the relative part must begin with a slash.
// With zero bytes the folder is made but left without a file, which is how C.app gets a language
// folder of size 0. The returned string is the very one the tests later expect in the path
// columns.
QString folder(const QString &root, const QString &rel, int bytes)
{
    const QString path = root + rel;
    QDir().mkpath(path);
    if (bytes > 0) {
        QFile f(path + "/Localizable.strings");
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(bytes, 's'));
    }
    return path;
}

/// What the worker leaves, filed in the order a search printed the paths.
void file(const QString &language, const QString &application, const QString &path)
{
    // The hashes keep several paths under one key, so filing "French" five times gives five
    // folders for that language.
    lprojHashList.insert(language, path);
    lprojLangList.insert(language, language);
    // A folder with no application is filed under its language alone. It therefore counts in the
    // layout by language and is absent from the layout by application.
    if (!application.isEmpty()) {
        softwareHashList.insert(application, application);
        languageHashList.insert(application, path);
    }
}

// Reads the direct children only, in row order, so comparing the result with a list checks the
// order of the rows as well as their texts.
QStringList childTexts(QTreeWidgetItem *item, int column)
{
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i)
        out << item->child(i)->text(column);
    return out;
}

} // namespace

// The containers, the lists and the stop flag are globals shared with the code under test, so
// init() fills them before each test or data row and cleanup() empties them after it, even when a
// check has failed.
class TestLanguagesTree : public QObject
{
    Q_OBJECT
private:
    // One root serves all tests, so folders stay on disk between them. That does no harm to the
    // sizes: folder() truncates the file it writes, and only paths filed in the containers are
    // expected in the tree.
    vextest::ScopedRoot m_root;
    QString A, B, C;
    QString aFr, aFrench, aDe, bFr, loose, cFr;

    /// Runs the languages category of a boot scan with the containers as
    /// filled; returns the window once the tree is built.
    QScan *build(ScanFixture &f, const QString &style, QList<uint> *progress = nullptr)
    {
        QVariantMap extra{{"PlaySound", false}};
        // A null style leaves the LangStyle preference out altogether, which the "missing" row
        // relies on.
        if (!style.isNull())
            extra.insert("LangStyle", style);
        f.onlyCategories({"LanguagesClean"}, extra);
        QScan *scan = f.startScan(true);
        // Connected before the worker's signals are emitted, so that the first value, 0, is not
        // missed. The list belongs to the caller.
        if (progress)
            connect(scan, &QScan::SetLanguageProgressValue, this, [progress](uint i) { progress->append(i); });
        FakeScanWorker *w = f.workers[ScanCategory::Languages];
        emit w->signals_.OnProcessStart();
        emit w->signals_.ShowLanguagesFiles(0, uint(listSoftwareName.size()));
        // The fake worker must count as ended before its finish signal goes out, in the order a
        // real one would stop and report.
        w->running = false;
        emit w->signals_.OnProcessFinish();
        // QVERIFY cannot be used here because it returns without a value. A timeout only warns,
        // and callers check IsScanBusy() themselves where it matters.
        if (!QTest::qWaitFor([scan] { return !scan->IsScanBusy(); }, 30000))
            qWarning("the languages scan is still busy");
        return scan;
    }

private slots:
    void init()
    {
        const QString apps = m_root.path() + "/Applications";
        A = apps + "/A.app";
        B = apps + "/B.app";
        C = apps + "/C.app";
        // The sizes differ so that each sum shows which folders went into it: 100 + 50 = 150 for
        // French in A.app, 180 with German, 187 with B.app, and 200 with the loose folder.
        aFr = folder(A, "/Contents/Resources/fr.lproj", 100);
        aFrench = folder(A, "/Contents/Frameworks/K.framework/Resources/French.lproj", 50);
        aDe = folder(A, "/Contents/Resources/de.lproj", 30);
        bFr = folder(B, "/Contents/Resources/fr.lproj", 7);
        cFr = folder(C, "/Contents/Resources/fr.lproj", 0);
        loose = folder(apps, "/Shared/fr.lproj", 13);
        languages::ClearLanguagesFiles();
        // Printed in this order; each hash gives the last filed first.
        file("French", "A.app", aFrench);
        file("German", "A.app", aDe);
        file("French", "A.app", aFr);
        file("French", "C.app", cFr);
        file("French", "B.app", bFr);
        file("French", QString(), loose);
        listLangList = QStringList{"French", "German"};
        // Groups by application take their ids in this order: A.app 41, C.app 42, B.app 43.
        listSoftwareName = QStringList{"A.app", "C.app", "B.app"};
        bStopTree = false;
    }
    void cleanup()
    {
        languages::ClearLanguagesFiles();
        bStopTree = false;
    }

    void groupedByLanguage()
    {
        ScanFixture f;
        QList<uint> progress;
        QScan *scan = build(f, "GroupByLang", &progress);
        QVERIFY(!scan->IsScanBusy());
        QTreeWidget *tree = scan->treeWidget;
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *root = tree->topLevelItem(0);
        QCOMPARE(root->text(ColName), QString("Language Files"));
        QCOMPARE(root->checkState(0), Qt::Checked);
        QCOMPARE(root->text(ColRowId), QString("40"));
        QCOMPARE(root->text(ColCheckMirror), QString("1"));
        // French holds 100 + 50 + 7 + 0 + 13 = 170 bytes and German 30, which makes 200 for the
        // root. The count of 6 is of folders, not of rows.
        QCOMPARE(root->text(ColRemainingSize), QString("200"));
        QCOMPARE(root->text(ColSizeText), GetSize(200) + "   ");
        QCOMPARE(root->text(ColCountText), QString("6   "));
        QVERIFY(root->isExpanded());
        QCOMPARE(childTexts(root, ColName), QStringList({"French", "German"}));
        QCOMPARE(childTexts(root, ColRowId), QStringList({"41", "42"}));
        // One value for each language group, counted from 0.
        QCOMPARE(progress, QList<uint>({0, 1}));

        QTreeWidgetItem *french = root->child(0);
        QCOMPARE(french->text(ColParentId), QString("40"));
        QCOMPARE(french->text(ColLayoutCode), QString("1"));
        QCOMPARE(french->text(ColCategory), QString("9"));
        // A group leaves ColSizeBytes empty and keeps its sum in ColRemainingSize, while an entry
        // fills both.
        QCOMPARE(french->text(ColSizeBytes), QString());
        QCOMPARE(french->text(ColRemainingSize), QString("170"));
        QCOMPARE(french->text(ColCountText), QString("5   "));
        QVERIFY(!french->isExpanded());
        // Entries in the order of their first folder, the last filed first;
        // an application once, however many of its folders there are.
        QCOMPARE(childTexts(french, ColName), QStringList({"fr.lproj", "B.app", "C.app", "A.app"}));
        QTreeWidgetItem *a = french->child(3);
        QCOMPARE(a->text(ColSizeBytes), QString("150"));
        QCOMPARE(a->text(ColRemainingSize), QString("150"));
        QCOMPARE(a->text(ColSizeText), GetSize(150) + "   ");
        QCOMPARE(a->text(ColCountText), QString("2   "));
        // Of the two French folders of A.app the row carries aFr, because it was filed later and
        // so is met first. ColPathCopy holds the bundle itself.
        QCOMPARE(a->text(ColLprojPath), aFr);
        QCOMPARE(a->text(ColPathCopy), A);
        QCOMPARE(a->toolTip(ColName), PlainToolTip(A + "/Contents")); // never read as markup
        QCOMPARE(a->text(ColParentId), QString("41"));
        QCOMPARE(a->text(ColRowId), QString());
        QCOMPARE(a->text(ColLayoutCode), QString("1"));
        QCOMPARE(a->text(ColCategory), QString("10"));
        QCOMPARE(a->text(ColCheckMirror), QString("1"));
        QCOMPARE(a->checkState(0), Qt::Checked);
        QCOMPARE(french->child(0)->text(ColSizeBytes), QString("13")); // outside any bundle: itself
        // An empty folder still gets its row in this layout. The layout by application drops it.
        QCOMPARE(french->child(2)->text(ColSizeBytes), QString("0"));
        QCOMPARE(root->child(1)->child(0)->text(ColSizeBytes), QString("30"));
        QCOMPARE(llCSSize, 200LL);
        QCOMPARE(nTotalLangItemCount, 6u);

        // The root's title follows a change of the interface language.
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEX_TR_DIR) + "/DE/LANG_DE.qm"));
        QCoreApplication::installTranslator(&german);
        QEvent change(QEvent::LanguageChange);
        // Sent directly, so the window has handled the change by the time the call returns.
        QCoreApplication::sendEvent(scan, &change);
        // The title is copied and the translator removed before the comparison, since a failing
        // QCOMPARE leaves the function at once.
        const QString title = root->text(ColName);
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(title, QStringLiteral("Sprachdateien"));
    }

    // The build scrolls down with each new group; the finished tree opens
    // at its root row.
    void finishedTreeOpensAtItsRoot()
    {
        // Forty more groups, "Language 00" to "Language 39", make the tree taller than its
        // viewport.
        for (int i = 0; i < 40; ++i) {
            const QString language = QStringLiteral("Language %1").arg(i, 2, 10, QLatin1Char('0'));
            file(language, QString(), folder(m_root.path() + "/Applications", "/Loose/" + language + ".lproj", 5));
            listLangList << language;
        }
        ScanFixture f;
        QScan *scan = build(f, "GroupByLang");
        QTreeWidget *tree = scan->treeWidget;
        QVERIFY(scan->isVisible());
        // Without a scroll range the value would be 0 whatever the code did, so this check gives
        // the next one its meaning. It is retried because the view lays out its rows later.
        QTRY_VERIFY(tree->verticalScrollBar()->maximum() > 0);
        QCOMPARE(tree->verticalScrollBar()->value(), 0);
        QVERIFY(tree->viewport()->rect().contains(tree->visualItemRect(tree->topLevelItem(0))));
    }

    void groupedByApplication_data()
    {
        // Only the exact text "GroupByLang" gives the layout by language. Other case, empty and
        // missing values all fall back to the layout by application, with the same expected rows.
        QTest::addColumn<QString>("style");
        QTest::newRow("product") << "GroupByProduct";
        QTest::newRow("wrong case") << "groupbylang";
        QTest::newRow("empty") << "";
        QTest::newRow("missing") << QString();
    }
    void groupedByApplication()
    {
        QFETCH(QString, style);
        ScanFixture f;
        QList<uint> progress;
        QScan *scan = build(f, style, &progress);
        QVERIFY(!scan->IsScanBusy());
        QTreeWidgetItem *root = scan->treeWidget->topLevelItem(0);
        QVERIFY(root);
        QCOMPARE(root->text(ColName), QString("Language Files"));
        // A.app gives 180 and B.app 7. The loose folder's 13 bytes belong to no application and
        // are left out, and the count is 3 + 1 = 4.
        QCOMPARE(root->text(ColRemainingSize), QString("187"));
        QCOMPARE(root->text(ColCountText), QString("4   "));
        // C.app holds only an empty folder: its group goes, its id stays used.
        QCOMPARE(childTexts(root, ColName), QStringList({"A.app", "B.app"}));
        QCOMPARE(childTexts(root, ColRowId), QStringList({"41", "43"}));
        // C.app is counted in the progress although its group is dropped.
        QCOMPARE(progress, QList<uint>({0, 1, 2}));
        QTreeWidgetItem *a = root->child(0);
        // Application groups have no spaces after their size and count, unlike the root and the
        // entries below them.
        QCOMPARE(a->text(ColSizeText), GetSize(180));
        QCOMPARE(a->text(ColCountText), QString("3"));
        QCOMPARE(a->text(ColRemainingSize), QString("180"));
        QCOMPARE(a->text(ColLayoutCode), QString("2"));
        QCOMPARE(a->text(ColCategory), QString("9"));
        QCOMPARE(a->text(ColParentId), QString("40"));
        QCOMPARE(childTexts(a, ColName), QStringList({"French", "German"}));
        QTreeWidgetItem *fr = a->child(0);
        // Here the entry path column holds the application's name, because the row itself is named
        // by the language.
        QCOMPARE(fr->text(ColEntryPath), QString("A.app"));
        QCOMPARE(fr->text(ColLprojPath), aFr);
        QCOMPARE(fr->text(ColCountText), QString("2   "));
        QCOMPARE(fr->text(ColSizeBytes), QString("150"));
        QCOMPARE(fr->text(ColRemainingSize), QString("150"));
        QCOMPARE(fr->text(ColParentId), QString("41"));
        QCOMPARE(fr->text(ColLayoutCode), QString("2"));
        QCOMPARE(fr->text(ColCategory), QString("10"));
        QCOMPARE(fr->checkState(0), Qt::Checked);
        QCOMPARE(root->child(1)->child(0)->text(ColSizeBytes), QString("7"));
    }

    void stopBeforeTheFirstGroupLeavesNoRoot()
    {
        ScanFixture f;
        // The steps of build() are repeated by hand because the stop has to fall between the start
        // signal and the one that builds the tree.
        f.onlyCategories({"LanguagesClean"}, {{"PlaySound", false}, {"LangStyle", "GroupByLang"}});
        QScan *scan = f.startScan(true);
        FakeScanWorker *w = f.workers[ScanCategory::Languages];
        emit w->signals_.OnProcessStart();
        bStopTree = true;
        emit w->signals_.ShowLanguagesFiles(0, 3);
        w->running = false;
        emit w->signals_.OnProcessFinish();
        QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy(), 30000);
        QCOMPARE(scan->treeWidget->topLevelItemCount(), 0);
        QVERIFY(!bLanguages);
    }

    void nothingFoundLeavesAnEmptyTree()
    {
        // Undoes what init() filed, before the scan starts.
        languages::ClearLanguagesFiles();
        ScanFixture f;
        QScan *scan = build(f, "GroupByLang");
        QVERIFY(!scan->IsScanBusy());
        QCOMPARE(scan->treeWidget->topLevelItemCount(), 0);
        QVERIFY(!bLanguages);
        // A scan that finds nothing must still hand over to the home window.
        QVERIFY(f.home.handOvers > 0);
    }
};

// Makes the application object and runs the private slots. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLanguagesTree)
#include "test_languages_tree.moc"
