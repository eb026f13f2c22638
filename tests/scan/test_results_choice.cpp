// What the user chooses in the results window after a real scan: a file the
// scan lists in several trees carries one check mark, whichever row is
// clicked, and the group marks and the selected size follow at once; and a
// press on "CleanUp Now" just as the results take the scanning view's place
// (a click meant for Stop) starts nothing, while a later press does; the
// controls that do nothing look disabled.
#include "common/Globals.h"
#include "scan/MyButton.h"
#include "scan/PressGuard.h"
#include "scan/QScan.h"
#include "scan/cleanup/CleanupJob.h"
#include "scan/cleanup/CleanupRequest.h"
#include "scan/trees/ResultRow.h"
#include "tests/cleanup/DialogSpy.h"
#include "tests/scan/ScanFixture.h"
#include "tests/scan/ScanTestSupport.h"
#include "tests/support/TestSupport.h"
#include "common/HomeGlobals.h"

#include <QDateTime>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace scantest;
using namespace ResultRow;

namespace {

/// A file of `bytes` bytes of `fill`, last read `days` ago.
QString put(const QString &path, int bytes, char fill, int days = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(bytes, fill));
    f.close();
    if (days)
        vextest::setLastRead(path, days);
    return path;
}

QTreeWidgetItem *rowOf(QTreeWidget *tree, const QString &path)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(ColEntryPath) == path && (*it)->childCount() == 0)
            return *it;
    return nullptr;
}

/// A click on the row's check box, as the user makes it.
void click(QTreeWidget *tree, QTreeWidgetItem *row)
{
    row->setCheckState(ColName, row->checkState(ColName) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    emit tree->itemClicked(row, ColName);
}

/// The brightest grey of the middle of the widget as drawn, where its words
/// or its symbol are (its rounded corners show what lies behind).
int brightest(QWidget *w)
{
    const QImage image = w->grab().toImage();
    const QRect middle = image.rect().adjusted(image.width() / 6, image.height() / 4, -image.width() / 6,
                                               -image.height() / 4);
    int most = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            most = qMax(most, qGray(image.pixel(x, y)));
    return most;
}

/// A control that does nothing looks so: drawn disabled, its brightest
/// part (words, symbol) is well darker than when it is enabled.
bool looksDisabled(QWidget *w)
{
    const bool was = w->isEnabled();
    w->setEnabled(false);
    const int off = brightest(w);
    w->setEnabled(true);
    const int on = brightest(w);
    w->setEnabled(was);

    return off * 4 <= on * 3;
}

/// Starts a scan of the root with the downloads (and, with `largeAndDuplicates`,
/// the large-file and duplicate) categories.
QScan *scanDownloads(Env &env, FakeHome &home, bool largeAndDuplicates)
{
    env.setPrefs({{"PlaySound", false}, {"UserCachesClean", false}, {"UserLogsClean", false},
                  {"SystemJunkClean", false}, {"DownloadFolderClean", true}, {"MailAttachmentClean", false},
                  {"iTuneDownloadClean", false}, {"PhotoJunkClean", false}, {"TrashesLeftOversClean", false},
                  {"ManageExtensionsClean", false}, {"LargeFileClean", largeAndDuplicates},
                  {"DuplicateFileClean", largeAndDuplicates},
                  {"LanguagesClean", false}});
    linkRealScanTo(home);
    return QScan::StartNewScan(true, nullptr);
}

} // namespace

class TestResultsChoice : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (QScan *w : QScan::Windows())
            delete w;
        resetScanLinks();
        PressGuard::setClock({});
    }
    void onePathOneMark();
    void cleanUpRightAfterTheResultsAppearIsIgnored();
    void controlsThatDoNothingLookDisabled_data();
    void controlsThatDoNothingLookDisabled();
};

void TestResultsChoice::onePathOneMark()
{
    Env env;
    // A download that is a large file and one of two identical copies; a
    // second download, a second large file and a third copy of other bytes
    // keep each group row with more than one file.
    const QString home = env.home();
    const QString trip = put(home + "/Downloads/Trip $(touch PWNED)\n'q\".mov", 6000, 't', 40);
    const QString otherDownload = put(home + "/Downloads/-rf;ls `id`", 300, 'o');
    const QString otherLarge = put(home + "/Documents/big \\old\".bin", 5000, 'b', 40);
    const QString copy = put(home + "/Documents/Trip copy $(id).mov", 6000, 't');
    const qint64 all = 6000 + 300 + 5000;

    FakeHome homeWindow;
    QScan *scan = scanDownloads(env, homeWindow, true);
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QTreeWidget *const junk = scan->treeWidgetSystemJunk, *const large = scan->treeWidget11,
                       *const dups = scan->treeWidgetDuplicate;
    QTreeWidgetItem *inJunk = rowOf(junk, trip), *inLarge = rowOf(large, trip), *inDups = rowOf(dups, trip);
    QTreeWidgetItem *copyRow = rowOf(dups, copy);
    QVERIFY(inJunk && inLarge && inDups && copyRow && rowOf(junk, otherDownload) && rowOf(large, otherLarge));
    QTreeWidgetItem *const downloads = inJunk->parent(), *const largeRoot = inLarge->parent(),
                          *const group = inDups->parent();
    QCOMPARE(copyRow->parent(), group);

    // The results start as a scan leaves them: every row checked but the
    // group's kept copy; Trip is selected once.
    QTreeWidgetItem *kept = inDups->text(ColKeepFlag) == "1" ? inDups : copyRow;
    QTreeWidgetItem *gone = kept == inDups ? copyRow : inDups;
    QCOMPARE(kept->checkState(0), Qt::Unchecked);
    QCOMPARE(gone->checkState(0), Qt::Checked);
    QCOMPARE(inJunk->checkState(0), Qt::Checked);
    QCOMPARE(inLarge->checkState(0), Qt::Checked);
    auto selected = [&] { return scan->LabelUnCheck2->text(); };
    // The copy in Documents counts only where Trip is the copy that stays.
    const qint64 copyBytes = kept == inDups ? 6000 : 0;
    QCOMPARE(selected(), scan->GetSize(all + copyBytes));

    auto marks = [&] {
        return QList<int>{inJunk->checkState(0), inLarge->checkState(0), inDups->checkState(0)};
    };
    auto checkedPaths = [&] {
        cleanup::CleanupJob job;
        cleanup::CollectJob({scan->treeWidget, large, junk, scan->treeWidgetManageExtension, dups,
                             scan->treeWidgetLog, scan->treeWidgetCache, scan->treeWidgetTrashLeftOver},
                            job);
        cleanup::BuildDuplicatePairs(dups, job);
        return job.paths();
    };

    // Each of Trip's rows, unticked and ticked again: every row follows, the
    // groups and totals with them, and the clean-up would take Trip or not.
    for (QTreeWidgetItem *clicked : {inDups, inJunk, inLarge}) {
        QTreeWidget *tree = clicked == inDups ? dups : clicked == inJunk ? junk : large;
        if (clicked == inDups && kept == inDups)
            continue; // the kept copy cannot be clicked
        const QString where = tree->objectName();
        click(tree, clicked);
        QCOMPARE(marks(), QList<int>({Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));
        QCOMPARE(downloads->checkState(0), Qt::PartiallyChecked);
        QCOMPARE(downloads->text(ColCheckMirror), QStringLiteral("2"));
        QCOMPARE(largeRoot->checkState(0), Qt::PartiallyChecked);
        QCOMPARE(inJunk->text(ColCheckMirror), QStringLiteral("0"));
        QCOMPARE(llCSSizeSystemJunk, 300LL);
        QCOMPARE(llCSSizeLarge, 5000LL);
        QVERIFY2(selected() == scan->GetSize(5300 + copyBytes), qPrintable(where + ": " + selected()));
        QVERIFY2(!checkedPaths().contains(trip), qPrintable(where));

        click(tree, clicked);
        QVERIFY2(inJunk->checkState(0) == Qt::Checked && inLarge->checkState(0) == Qt::Checked,
                 qPrintable(where));
        QCOMPARE(downloads->checkState(0), Qt::Checked);
        QCOMPARE(largeRoot->checkState(0), Qt::Checked);
        // One copy of the group always stays, unticked and out of reach.
        int keptCopies = 0;
        for (QTreeWidgetItem *r : {inDups, copyRow}) {
            if (r->text(ColKeepFlag) == "1") {
                ++keptCopies;
                QCOMPARE(r->checkState(0), Qt::Unchecked);
            }
        }
        QCOMPARE(keptCopies, 1);
        QVERIFY2(selected() == scan->GetSize(all + copyBytes), qPrintable(where + ": " + selected()));
        QVERIFY2(checkedPaths().contains(trip), qPrintable(where));
    }

    // A root and a group carry their push-down to the other trees too.
    click(large, largeRoot);
    QCOMPARE(inJunk->checkState(0), Qt::Unchecked);
    QCOMPARE(downloads->checkState(0), Qt::PartiallyChecked);
    QCOMPARE(selected(), scan->GetSize(300 + copyBytes));
    click(junk, downloads);
    QCOMPARE(inLarge->checkState(0), Qt::Checked);
    QCOMPARE(largeRoot->checkState(0), Qt::PartiallyChecked);
    QCOMPARE(selected(), scan->GetSize(6300 + copyBytes));
    env.verifyNothingRan();
}

void TestResultsChoice::cleanUpRightAfterTheResultsAppearIsIgnored()
{
    Env env;
    put(env.home() + "/Downloads/it's $(touch PWNED)\nx", 300, 'x');
    qint64 now = 5000000;
    PressGuard::setClock([&now] { return now; });
    FakeHome homeWindow;
    bNeverAsk = false;
    QScan *scan = scanDownloads(env, homeWindow, false);
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    QPushButton *cleanUp = scan->RemoveFileButton;
    QVERIFY(cleanUp->isVisible() && cleanUp->isEnabled());

    // Every dialog is sent back as it opens; the first question is what a
    // press starts.
    cleanuptest::DialogSpy spy({});
    for (qint64 at : {0, 400, 999}) {
        now = 5000000 + at;
        QTest::mouseClick(cleanUp, Qt::LeftButton);
        QTest::keyClick(cleanUp, Qt::Key_Space);
        QVERIFY2(spy.shown.isEmpty(), qPrintable(QString::number(at)));
    }
    QVERIFY(!cleanUp->isDown());
    now = 5000000 + 1000;
    QTest::mouseClick(cleanUp, Qt::LeftButton);
    QTRY_COMPARE(spy.shown.size(), 1);
    QTest::keyClick(cleanUp, Qt::Key_Space);
    QTRY_COMPARE(spy.shown.size(), 2);
    QCOMPARE(spy.shown.at(1), spy.shown.at(0));
    env.verifyNothingRan();
}

// A scheduled run keeps its window's Back arrow and tool tabs shut; "CleanUp
// Now" does nothing without a checked row. Each of them then looks disabled,
// and only then.
void TestResultsChoice::controlsThatDoNothingLookDisabled_data()
{
    QTest::addColumn<bool>("scheduled");
    QTest::newRow("started by the user") << false;
    QTest::newRow("started with the scheduled-run marker") << true;
}
void TestResultsChoice::controlsThatDoNothingLookDisabled()
{
    QFETCH(bool, scheduled);
    Env env;
    put(env.home() + "/Downloads/-rf $(id)\n'x\".dmg", 300, 'x');
    put(env.home() + "/Downloads/\u202Egpj.exe", 200, 'y');
    FakeHome homeWindow;
    bScheduleLauncher = scheduled;
    QScan *scan = scanDownloads(env, homeWindow, false);
    QTRY_VERIFY_WITH_TIMEOUT(!scan->IsScanBusy() && homeWindow.handOvers > 0, 120000);
    bScheduleLauncher = false;

    QWidget *const back = scan->BackButton;
    for (QWidget *w : {back, static_cast<QWidget *>(scan->MemoryTab), static_cast<QWidget *>(scan->UninstallTab),
                       static_cast<QWidget *>(scan->LoginItemsTab), static_cast<QWidget *>(scan->PreferencesTab)}) {
        QCOMPARE(w->isEnabled(), !scheduled);
        QVERIFY2(looksDisabled(w), qPrintable(w == back ? QString("Back") : static_cast<QPushButton *>(w)->text()));
    }

    // Every row unticked: nothing to clean up; one ticked again: there is.
    QPushButton *const cleanUp = scan->RemoveFileButton;
    QVERIFY(cleanUp->isEnabled());
    QTreeWidgetItem *first = nullptr;
    for (QTreeWidget *t : {scan->treeWidgetSystemJunk, scan->treeWidgetCache, scan->treeWidget11})
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            QTreeWidgetItem *top = t->topLevelItem(i);
            for (int n = 0; n < 2 && top->checkState(ColName) != Qt::Unchecked; ++n)
                click(t, top);
            QCOMPARE(top->checkState(ColName), Qt::Unchecked);
            if (!first && top->childCount())
                first = top->child(0);
        }
    QVERIFY(first);
    QVERIFY(!cleanUp->isEnabled());
    QVERIFY(looksDisabled(cleanUp));
    click(scan->treeWidgetSystemJunk, first);
    QVERIFY(cleanUp->isEnabled());
    env.verifyNothingRan();
}

QTEST_MAIN(TestResultsChoice)
#include "test_results_choice.moc"
