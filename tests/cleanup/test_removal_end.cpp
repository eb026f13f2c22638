// The end of a removal run in the results window: only rows of items that
// are gone leave the trees and the completion message counts only them; a
// stopped run prunes every tree; counts and sizes follow the removed rows;
// checked language folders are removed only when they still are what the
// scan found.
#include "dialogs/DialogGlobals.h"
#include "dialogs/QPopupDialog.h"
#include "dialogs/QProgressInfo.h"
#include "scan/JunkItemRecord.h"
#include "scan/categories/LanguageResults.h"
#include "scan/cleanup/CleanupRequest.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/LanguageRemoval.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "scan/cleanup/TreeUpkeep.h"
#include "scan/trees/ResultRow.h"
#include "tests/cleanup/CleanupFixture.h"
#include "tests/scan/ScanTestSupport.h"
#include "common/HomeGlobals.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

using namespace cleanuptest;
using namespace ResultRow;

namespace {

QTreeWidgetItem *group(QTreeWidget *tree, ulong id, ulong parent)
{
    return MakeGroupRow(tree, QStringLiteral("group"), id, parent);
}

QTreeWidgetItem *fileRow(QTreeWidgetItem *parent, const QString &path, qint64 bytes, bool checked = true)
{
    FileRow r;
    r.name = path.mid(path.lastIndexOf('/') + 1);
    r.path = path;
    r.bytes = bytes;
    r.category = CategoryCaches;
    QTreeWidgetItem *row = MakeFileRow(parent, r);
    if (!checked)
        SetCheck(row, Qt::Unchecked);
    return row;
}

QStringList texts(QTreeWidget *tree)
{
    QStringList out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        out << (*it)->text(ColName) + ":" + QString::number((*it)->checkState(ColName)) + ":"
                + (*it)->text(ColCheckMirror);
    return out;
}

} // namespace

class TestRemovalEnd : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        bRiroZuzedovStop = false;
        bRemoveProcessStarted = false;
        bLargeFilesSelected = false;
        hashJunkList.clear();
        FreeDuplicateSlimList();
    }

    void onlyItemsThatAreGoneLeaveTheTrees()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString a = t.file("/Library/Caches/a it's", QByteArray(3000, 'a'));
        const QString b = t.file("/Library/Caches/b", QByteArray(5000, 'b'));
        const QString keep = t.file("/Library/Caches/keep", QByteArray(7000, 'k'));
        const QString locked = t.file("/Library/Caches/x/locked");
        const QString refused = t.host("/Library/Caches/x/../x");
        QTreeWidgetItem *g = group(scan.treeWidgetCache, GroupSystemCaches, RootCaches);
        fileRow(g, a, 3000);
        fileRow(g, b, 5000);
        fileRow(g, refused, 11000);
        fileRow(g, keep, 7000, false);
        SetGroupTotals(g, 26000, 4);
        SetCheck(g, Qt::PartiallyChecked);

        // The program's own English words the counted texts for one and many.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(VEX_TR_DIR "/EN/LANG_EN.qm")));
        QCoreApplication::installTranslator(&english);
        bRemoveProcessStarted = true;
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan.m_RemoveFileThread->OnSlimmingProcessStart({a, b, refused}, {}, false, false, false, {}, {}, {});
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted, 60000);

        t.verify({a, b});
        Q_UNUSED(locked)
        // The refused item's row stays, still checked; the message counts two
        // and says what is left.
        QCOMPARE(g->childCount(), 2);
        QCOMPARE(g->child(0)->text(ColEntryPath), refused);
        QCOMPARE(texts(scan.treeWidgetCache), QStringList({"group:1:2", "x:2:1", "keep:0:0"}));
        QCOMPARE(g->text(ColCountText), QStringLiteral("2   "));
        QCOMPARE(g->text(ColRemainingSize), QStringLiteral("18000"));
        QCOMPARE(scan.llItemCount, 2);
        QVERIFY(scan.ProgressInfoDialog->LabelRemovedFile->text().startsWith("Total 2 items removed creating "));
        QVERIFY2(scan.ProgressInfoDialog->LabelRemovedFile->text().endsWith(
                     "\n1 item could not be removed; it stays checked."),
                 qPrintable(scan.ProgressInfoDialog->LabelRemovedFile->text()));
        QCOMPARE(lltoUdateUnckeLabelOnDeletion, 11000);
        QVERIFY(scan.RemoveFileButton->isEnabled());
        QVERIFY(scan.treeWidgetCache->isEnabled());
    }

    void stoppedRunPrunesEveryTree()
    {
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString gone1 = t.file("/Library/Logs/gone");
        const QString stays = t.file("/Library/Logs/stays");
        const QString large = t.file("/Users/tester/big.iso");
        const QString copy = t.file("/Users/tester/copy");
        const QString kept = t.file("/Users/tester/kept");
        const QString junk = t.file("/Applications/Tool.app/Contents/x.h");
        const QString lproj = t.file("/Applications/Tool.app/Contents/Resources/fr.lproj/a.strings");
        hashJunkList.insert("Tool", junk);

        QTreeWidgetItem *lg = group(scan.treeWidgetLog, GroupSystemLogs, RootLogs);
        fileRow(lg, gone1, 10);
        fileRow(lg, stays, 10);
        QTreeWidgetItem *lroot = group(scan.treeWidget11, RowLarge, 0);
        lroot->setText(ColParentId, QString());
        fileRow(lroot, large, 10);
        QTreeWidgetItem *droot = group(scan.treeWidgetDuplicate, RowDuplicate, 0);
        droot->setText(ColParentId, QString());
        QTreeWidgetItem *dgroup = new QTreeWidgetItem(droot);
        dgroup->setText(ColRowId, QString::number(FirstDuplicateSet + 1));
        dgroup->setText(ColParentId, "33");
        fileRow(dgroup, kept, 10, false);
        fileRow(dgroup, copy, 10);
        QTreeWidgetItem *jg = group(scan.treeWidgetSystemJunk, GroupSystemJunk, RootSystemJunk);
        QTreeWidgetItem *app = fileRow(jg, "Tool", 10);
        app->setText(ColName, "Tool");
        QTreeWidgetItem *langRoot = group(scan.treeWidget, RowLanguages, 0);
        langRoot->setText(ColParentId, QString());
        QTreeWidgetItem *fr = new QTreeWidgetItem(langRoot);
        fr->setText(ColRowId, "41");
        fr->setText(ColParentId, "40");
        SetCheck(fr, Qt::Checked);
        QTreeWidgetItem *entry = new QTreeWidgetItem(fr);
        entry->setText(ColParentId, "41");
        entry->setText(ColLayoutCode, "1");
        entry->setText(ColLprojPath, QFileInfo(lproj).absolutePath());
        SetCheck(entry, Qt::Checked);

        // What the worker managed before the stop.
        QFile::remove(gone1);
        QFile::remove(large);
        QFile::remove(junk);
        QFile::remove(copy);
        QFile::link(kept, copy);
        QDir(QFileInfo(lproj).absolutePath()).removeRecursively();

        bRiroZuzedovStop = true;
        bRemoveProcessStarted = true;
        QPopupDialog::queueAnswer("QSlimAborted", "StartButton");
        scan.OnFinishSlimProcess();
        QVERIFY(!bRiroZuzedovStop && !bRemoveProcessStarted);
        QCOMPARE(texts(scan.treeWidgetLog), QStringList({"group:0:0", "stays:0:0"}));
        QCOMPARE(scan.treeWidget11->topLevelItem(0)->childCount(), 0);
        QCOMPARE(dgroup->childCount(), 2); // a copy replaced by a link is still there
        QCOMPARE(jg->childCount(), 0);
        // The emptied language group went, and with it the checked root.
        QCOMPARE(scan.treeWidget->topLevelItemCount(), 0);
        for (QTreeWidget *tree : {scan.treeWidgetDuplicate, scan.treeWidget11})
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                QCOMPARE((*it)->checkState(ColName), Qt::Unchecked);
    }

    void duplicateCountsFollowRemovedCopies()
    {
        QTreeWidget tree;
        QTreeWidgetItem *root = group(&tree, RowDuplicate, 0);
        root->setText(ColParentId, QString());
        QTreeWidgetItem *g1 = new QTreeWidgetItem(root);
        g1->setText(ColRowId, QString::number(FirstDuplicateSet + 1));
        g1->setText(ColParentId, "33");
        QTreeWidgetItem *g2 = new QTreeWidgetItem(root);
        g2->setText(ColRowId, QString::number(FirstDuplicateSet + 2));
        g2->setText(ColParentId, "33");
        for (QTreeWidgetItem *g : {g1, g2}) {
            for (int i = 0; i < 3; ++i) {
                QTreeWidgetItem *f = fileRow(g, QString("/f%1").arg(i), 100);
                f->setText(ColLayoutCode, "1");
                f->setText(ColCountText, QString());
                if (i == 0)
                    SetCheck(f, Qt::Unchecked);
            }
            g->setText(ColCountText, "3   ");
            g->setText(ColRemainingSize, "300");
        }
        SetCheck(g1, Qt::PartiallyChecked);
        SetCheck(g2, Qt::Checked);
        SetCheck(root, Qt::PartiallyChecked);
        root->setText(ColCountText, "6   ");
        root->setText(ColRemainingSize, "600");
        qint64 lowered = 0;
        cleanup::RefreshRemovedRows(&tree, cleanup::RefreshKind::Duplicates, [&](qint64 b) { lowered += b; });
        QCOMPARE(root->childCount(), 1);
        QCOMPARE(g1->childCount(), 1);
        QCOMPARE(g1->text(ColCountText), QStringLiteral("1   "));
        QCOMPARE(g1->text(ColRemainingSize), QStringLiteral("100"));
        QCOMPARE(root->text(ColCountText), QStringLiteral("1   "));
        QCOMPARE(root->text(ColRemainingSize), QStringLiteral("100")); // 600 - 100 - 100, then the whole group
        QCOMPARE(lowered, 500);
    }

    void languageFoldersAreRemovedOnlyWhenStillLanguageFolders()
    {
        Tree t;
        const QString res = "/Applications/Some App.app/Contents/Resources/";
        const QString fr = t.file(res + "fr.lproj/Localizable.strings");
        const QString de = t.file(res + "de.lproj/x.strings");
        const QString it = t.file(res + "it.lproj/x.strings");
        const QString es = t.file(res + "es.lproj/x.strings");
        const QString ja = t.file(res + "notalang/x.strings");
        const QString frFolder = QFileInfo(fr).absolutePath();
        const QString linked = t.host(res + "French.lproj"); // a link to an outside folder
        t.link(t.outside.path() + "/keep", linked);
        const QString outsideRoot = t.file("/Library/Other/fr.lproj/y.strings");

        QTreeWidget tree;
        QTreeWidgetItem *root = group(&tree, RowLanguages, 0);
        root->setText(ColParentId, QString());
        auto lang = [&](const QString &name, int id, Qt::CheckState s) {
            QTreeWidgetItem *g = new QTreeWidgetItem(root);
            g->setText(ColName, name);
            g->setText(ColRowId, QString::number(id));
            g->setText(ColParentId, "40");
            g->setText(ColLayoutCode, "1");
            SetCheck(g, s);
            return g;
        };
        auto entry = [&](QTreeWidgetItem *g, const QString &folder, Qt::CheckState s) {
            QTreeWidgetItem *e = new QTreeWidgetItem(g);
            e->setText(ColParentId, g->text(ColRowId));
            e->setText(ColLayoutCode, "1");
            e->setText(ColLprojPath, folder);
            SetCheck(e, s);
        };
        QTreeWidgetItem *french = lang("French", 41, Qt::Checked);
        entry(french, frFolder, Qt::Checked);
        QTreeWidgetItem *german = lang("German", 42, Qt::PartiallyChecked);
        entry(german, QFileInfo(de).absolutePath(), Qt::Checked);     // checked under a partial group
        entry(german, QFileInfo(it).absolutePath(), Qt::Unchecked);
        QTreeWidgetItem *spanish = lang("Spanish", 43, Qt::Unchecked);
        entry(spanish, QFileInfo(es).absolutePath(), Qt::Unchecked);

        const QMap<QString, QStringList> byLanguage{
            {"French", {frFolder, linked, QFileInfo(outsideRoot).absolutePath(), QFileInfo(ja).absolutePath()}}};
        cleanup::LanguageFolders folders;
        folders.ofLanguage = [&](const QString &l) { return byLanguage.value(l); };
        folders.lprojName = [](const QString &p) {
            const QString n = p.mid(p.lastIndexOf('/') + 1);
            return (n == "fr.lproj" || n == "French.lproj") ? QString("French")
                : (n == "de.lproj" ? QString("German") : QString());
        };
        folders.searchRoots = QStringList{t.host("/Applications")};
        QStringList statuses;
        int steps = 0;
        folders.status = [&](const QString &s) { statuses << s; };
        folders.step = [&] { ++steps; };

        const QSet<QString> still = cleanup::RemoveCheckedLanguageFolders(&tree, folders);
        QCOMPARE(still, (QSet<QString>{QFileInfo(outsideRoot).absolutePath(), QFileInfo(ja).absolutePath()}));
        // The link went as a link; the folder it pointed to is untouched.
        t.verify({fr, de});
        QVERIFY(!existsNoFollow(linked));
        QCOMPARE(steps, 2);
        QCOMPARE(statuses.first(), QStringLiteral("Removing 'fr.lproj' files from 'Some App.app'"));

        // A stop already asked for removes nothing.
        const QString it2 = t.file(res + "fr.lproj/again.strings");
        bRiroZuzedovStop = true;
        QVERIFY(cleanup::RemoveCheckedLanguageFolders(&tree, folders).isEmpty());
        t.verify({fr, de});
        QVERIFY(QFile::exists(it2));
    }

    // By language: an entry row stands for every folder of its language in
    // its application; they go all, or none when one of them may not, and
    // only what went is reported.
    void languageEntryRemovesAllItsFoldersOrNone()
    {
        Tree t;
        scantest::ScanFixture f;
        bNeverAsk = false;
        const QString apps = "/Applications/";
        const QString aFr = t.file(apps + "A.app/Contents/Resources/fr.lproj/a.strings", QByteArray(100, 'a'));
        const QString aFrench =
            t.file(apps + "A.app/Contents/Frameworks/K.framework/Resources/French.lproj/b.strings", QByteArray(50, 'b'));
        const QString bFr = t.file(apps + "B.app/Contents/Resources/fr.lproj/c.strings", QByteArray(30, 'c'));
        const QString bFrench = t.file(apps + "B.app/Contents/Resources/French.lproj", QByteArray(20, 'd')); // a file
        const QString loose = t.file("/Library/Shared/fr.lproj/e.strings", QByteArray(13, 'e'));
        const QString de = t.file(apps + "A.app/Contents/Resources/de.lproj/f.strings", QByteArray(7, 'f'));
        auto folderOf = [](const QString &p) { return QFileInfo(p).absolutePath(); };
        auto file = [](const QString &language, const QString &application, const QString &path) {
            lprojHashList.insert(language, path);
            lprojLangList.insert(language, language);
            if (!application.isEmpty()) {
                softwareHashList.insert(application, application);
                languageHashList.insert(application, path);
            }
        };
        languages::ClearLanguagesFiles();
        file("French", "A.app", folderOf(aFrench));
        file("French", "A.app", folderOf(aFr));
        file("French", "B.app", bFrench);
        file("French", "B.app", folderOf(bFr));
        file("French", QString(), folderOf(loose));
        file("German", "A.app", folderOf(de));
        listLangList = QStringList{"French", "German"};
        listSoftwareName = QStringList{"A.app", "B.app"};

        f.onlyCategories({"LanguagesClean"}, {{"PlaySound", false}, {"LangStyle", "GroupByLang"}});
        QScan *scan = f.startScan(true);
        scantest::FakeScanWorker *w = f.workers[ScanCategory::Languages];
        emit w->signals_.OnProcessStart();
        emit w->signals_.ShowLanguagesFiles(0, 2);
        w->running = false;
        emit w->signals_.OnProcessFinish();
        QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy(), 30000);

        QTreeWidget *tree = scan->treeWidget;
        auto rowNamed = [tree](const QString &name) -> QTreeWidgetItem * {
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->text(ColName) == name)
                    return *it;
            return nullptr;
        };
        auto click = [tree](QTreeWidgetItem *r) {
            QVERIFY(r);
            r->setCheckState(ColName, Qt::Unchecked);
            emit tree->itemClicked(r, ColName);
        };
        QTreeWidgetItem *a = rowNamed("A.app");
        QVERIFY(a && a->text(ColCountText).startsWith("2") && a->text(ColSizeBytes) == "150");
        click(rowNamed("German"));
        click(rowNamed("fr.lproj")); // the loose folder's own entry
        QCOMPARE(rowNamed("French")->checkState(ColName), Qt::PartiallyChecked);

        QPopupDialog::queueAnswer("QSlimsWarning", "StartButton");
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        scan->RemoveFileButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!bRemoveProcessStarted && QPopupDialog::queuedAnswerCount() == 0, 60000);

        t.verify({aFr, aFrench});
        QVERIFY(!existsNoFollow(folderOf(aFr)) && !existsNoFollow(folderOf(aFrench)));
        QTreeWidgetItem *french = rowNamed("French");
        QVERIFY(french);
        QStringList entries;
        for (int i = 0; i < french->childCount(); ++i)
            entries << french->child(i)->text(ColName) + ":" + QString::number(french->child(i)->checkState(ColName));
        entries.sort();
        QCOMPARE(entries, QStringList({"B.app:2", "fr.lproj:0"}));
        const QString text = scan->ProgressInfoDialog->LabelRemovedFile->text();
        QVERIFY2(text.startsWith("Total 1 items removed creating " + scan->GetSize(150) + " free space."),
                 qPrintable(text));
        QVERIFY2(text.endsWith("\n2 items could not be removed; they stay checked."), qPrintable(text));
        languages::ClearLanguagesFiles();
    }

    void windowRemovesCheckedLanguagesOfAnApplication()
    {
        // By application: a checked language row under a partly checked
        // application row removes that language's folders of that application.
        Tree t;
        scantest::ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        const QString res = "/Applications/Tool \"x\".app/Contents/Resources/";
        const QString fr = t.file(res + "fr.lproj/a.strings");
        const QString french = t.file(res + "French.lproj/b.strings");
        const QString de = t.file(res + "de.lproj/c.strings");
        for (const QString &p : {fr, french, de})
            languageHashList.insert("Tool \"x\".app", QFileInfo(p).absolutePath());
        QTreeWidgetItem *root = group(scan.treeWidget, RowLanguages, 0);
        root->setText(ColParentId, QString());
        QTreeWidgetItem *app = new QTreeWidgetItem(root);
        app->setText(ColRowId, "41");
        app->setText(ColParentId, "40");
        app->setText(ColLayoutCode, "2");
        SetCheck(app, Qt::PartiallyChecked);
        for (const char *language : {"French", "German"}) {
            QTreeWidgetItem *row = new QTreeWidgetItem(app);
            row->setText(ColName, language);
            row->setText(ColEntryPath, "Tool \"x\".app");
            row->setText(ColParentId, "41");
            row->setText(ColLayoutCode, "2");
            SetCheck(row, QByteArray(language) == "French" ? Qt::Checked : Qt::Unchecked);
        }
        scan.ProgressInfoDialog->prepareRun(5);
        scan.OnRemoveLanguageFiles();
        t.verify({fr, french});
        QVERIFY(bRemoveProcessStarted && !scan.treeWidget->isEnabled());
        QCOMPARE(scan.ProgressInfoDialog->ProgressBarRemove->value(), 1);
        QVERIFY(scan.ProgressInfoDialog->LabelRemovedFile->text().endsWith("' files from 'Tool \"x\".app'"));
        QVERIFY(scan.m_languageFoldersStillPresent.isEmpty());
        languages::ClearContainers();
    }
};

QTEST_MAIN(TestRemovalEnd)
#include "test_removal_end.moc"
