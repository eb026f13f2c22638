// Scripted orders of category starts and finishes, the end of a scan, Back
// and the clearing of the results, and the guards against freeing lists
// under running workers.
#include "dialogs/QPopupDialog.h"
#include "common/PrefGlobals.h"
#include "scan/MyButton.h"
#include "tests/scan/ScanTestSupport.h"

#include <QPointer>
#include <QSound>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace scantest;

namespace {

/// A result list of a category module, as the registry sees it.
struct FakeList
{
    // Stands for "this list still has results"; the tests set it directly, and the release
    // callback clears it again.
    bool held = false;
    int freed = 0;
    // Registers a name, a query for held results and a release callback. Both callbacks capture
    // this, so they must not run once the FakeList has left its scope. That is why each test that
    // installs one ends by adding an entry of the same name with empty callbacks.
    void install()
    {
        resultlists::add({QStringLiteral("fake list"), [this] { return held; }, [this] {
                              eventLog() << QStringLiteral("free lists");
                              held = false;
                              ++freed;
                          }});
    }
};

// The item is built with the tree as its parent, which appends it as a top-level row and hands its
// ownership to the tree, so nothing deletes it here.
void addRow(QTreeWidget *tree, const QString &name)
{
    new QTreeWidgetItem(tree, QStringList{name});
}

} // namespace

// Drives a real QScan window through scripted workers. ScanFixture sets the preferences and starts
// the scan, a test then calls runEmpty or emits a worker's signals in a chosen order, and the
// checks read the window, the global flags, the home page's counters and the event log. Questions
// are recorded in f.questions and answered from f.answer, except in the test that uses the popups
// themselves. The flags and the registry of lists are global, so state left by one test would
// reach the next.
class TestScanOrchestration : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and every data row. Some tests install a caches
    // builder that captures their own locals by reference; without this reset a later scan would
    // call it after those locals are gone.
    void init() { QScan::SetTreeBuilder(ScanCategory::Cache, {}); }

    void fastCategoryFinishingBeforeSlowOneStarts()
    {
        ScanFixture f;
        // Nothing here creates none.wav. The timer and the sound object are expected at the end of
        // the scan all the same, so the test needs no audio file.
        f.onlyCategories({"UserCachesClean", "LargeFileClean"},
                         {{"PlaySound", true}, {"SoundFilePath", f.dir.path() + "/none.wav"}});
        QScan *scan = f.startScan(true);
        // Caches runs its whole course while the large-file start is still queued.
        f.workers[ScanCategory::Cache]->runEmpty();
        // Caches is the only category that has reported anything, yet its finish must not count as
        // the last one. bLargeFile is already true although that worker's start has not arrived,
        // and this keeps the scan open.
        QVERIFY(!scan->isVisible());
        QCOMPARE(f.home.handOvers, 0);
        QVERIFY(!scan->SoundTimer);
        QVERIFY(bStartScan);
        QVERIFY(bLargeFile);
        QVERIFY(scan->IsScanBusy());

        f.workers[ScanCategory::LargeFiles]->runEmpty();
        QVERIFY(scan->isVisible());
        QCOMPARE(f.home.handOvers, 1);
        QVERIFY(!bStartScan);
        QVERIFY(!scan->IsScanBusy());
        QVERIFY(scan->VexilonTab->isEnabled() && scan->BackButton->isEnabled());
        // The list follows the order in which the categories finished, so caches come before large
        // files.
        QCOMPARE(f.home.done, QList<ScanCategory>({ScanCategory::Cache, ScanCategory::LargeFiles}));
        QVERIFY(scan->SoundTimer && scan->CompletionSound);
        // The text is compared exactly, including the two blanks between figure and unit.
        QCOMPARE(scan->LabelTotal2->text(), QStringLiteral("0  KB"));
    }

    // The large-file and duplicate workers finish from the GUI thread's poll
    // while their start is still queued: the late start does not open the
    // category again, and the scan ends.
    void lateStartAfterFinishEndsTheScan_data()
    {
        // The two categories finish through different signals, so each is tried alone and then
        // both together, where the first finish must not end the scan for the other.
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("large files") << QStringList{"LargeFileClean"};
        QTest::newRow("duplicates") << QStringList{"DuplicateFileClean"};
        QTest::newRow("both") << QStringList{"LargeFileClean", "DuplicateFileClean"};
    }
    void lateStartAfterFinishEndsTheScan()
    {
        QFETCH(QStringList, keys);
        ScanFixture f;
        f.onlyCategories(keys);
        // The second round starts another scan in the same fixture, so a flag left standing by the
        // first round would show up here.
        for (int round = 0; round < 2; ++round) {
            f.home.handOvers = 0;
            QScan *scan = f.startScan(true);
            QList<FakeScanWorker *> workers;
            for (ScanCategory c : {ScanCategory::LargeFiles, ScanCategory::Duplicates})
                if (keys.contains(c == ScanCategory::LargeFiles ? "LargeFileClean" : "DuplicateFileClean"))
                    workers << f.workers[c];
            for (FakeScanWorker *w : workers) {
                // The flag is cleared before the signal goes out, so that the worker already
                // counts as ended while the finish slot runs.
                w->running = false;
                if (w->category == ScanCategory::LargeFiles)
                    emit w->signals_.OnLargeFileProcessFinish(0);
                else
                    emit w->signals_.OnDuplicateFileProcessFinish();
            }
            for (FakeScanWorker *w : workers)
                w->emitStart();
            // Over once its reading of the record of links made has ended too.
            QTRY_VERIFY2(!scan->IsScanBusy(), qPrintable(QString("round %1").arg(round)));
            // These flags tell whether a late start opened its category again. One left true would
            // keep the scan busy for good, because no further finish will come for it.
            QVERIFY(!bLargeFile && !bDuplicateFile && !bCSTreeStart);
            QVERIFY(scan->isVisible());
            // Only a lower bound: the hand-over may be repeated, as the logs finish slot does in
            // endOfScanRunsOnce.
            QVERIFY(f.home.handOvers >= 1);
            QVERIFY(scan->VexilonTab->isEnabled() && scan->StopScanTreeButton->isHidden());
        }
    }

    void endOfScanRunsOnce()
    {
        ScanFixture f;
        f.onlyCategories({"UserCachesClean", "UserLogsClean"},
                         {{"PlaySound", true}, {"SoundFilePath", f.dir.path() + "/none.wav"}});
        QScan *scan = f.startScan(true);
        FakeScanWorker *cache = f.workers[ScanCategory::Cache];
        FakeScanWorker *logs = f.workers[ScanCategory::Log];
        cache->emitStart();
        logs->emitStart();
        // The large-file start slot is connected twice; starts repeat harmlessly.
        cache->emitStart();
        cache->runEmpty();
        // The logs worker is finished by hand instead of with runEmpty, to get between its two
        // closing signals: CreateLogsTree completes the scan, the pointers are noted, and only
        // then does OnProcessFinish follow.
        logs->running = false;
        emit logs->signals_.CreateLogsTree(0);
        QTimer *timer = scan->SoundTimer;
        QSound *sound = scan->CompletionSound;
        QVERIFY(timer && sound);
        // The logs finish slot repeats the hand-over but not the completion.
        emit logs->signals_.OnProcessFinish();
        // Equal pointers show that the second signal did not make a second timer and sound, which
        // would play twice and lose track of the first pair.
        QCOMPARE(scan->SoundTimer, timer);
        QCOMPARE(scan->CompletionSound, sound);
        QVERIFY(f.home.handOvers >= 1);
        // The sound is cut off once, and both objects go.
        QTRY_VERIFY(!scan->SoundTimer && !scan->CompletionSound);
    }

    // A finish slot that runs inside its own tree build hands the window over,
    // but the scan has not ended before the build has.
    void completeHeadingWaitsForTheLastBuild()
    {
        ScanFixture f;
        f.onlyCategories({"UserCachesClean"});
        bool shownMidBuild = false;
        bool headingMidBuild = true;
        // The finish signal is emitted between the two rows, so its slot runs nested inside the
        // build. The two locals record what the window looks like at that moment, before the
        // builder returns.
        QScan::SetTreeBuilder(ScanCategory::Cache, [&](QScan &w, unsigned, unsigned) {
            w.TreeProgressStart(ScanCategory::Cache);
            addRow(w.treeWidgetCache, "Caches");
            emit f.workers[ScanCategory::Cache]->signals_.OnProcessFinish();
            shownMidBuild = w.isVisible();
            headingMidBuild = w.LabelClean->isVisible();
            addRow(w.treeWidgetCache, "More caches");
        });
        QScan *scan = f.startScan(true);
        FakeScanWorker *cache = f.workers[ScanCategory::Cache];
        cache->emitStart();
        QVERIFY(!scan->LabelClean->isVisible());
        cache->running = false;
        emit cache->signals_.CreateCacheTree(1);
        // Three states in order: the window is already shown in the middle of the build, its
        // heading is still hidden then, and the heading appears once the build has returned.
        QVERIFY(shownMidBuild);
        QVERIFY(!headingMidBuild);
        QVERIFY(scan->LabelClean->isVisible());
        QCOMPARE(scan->LabelClean->text(), QStringLiteral("Scan Complete"));
    }

    void noSoundWhenSwitchedOff()
    {
        ScanFixture f;
        f.onlyCategories({"UserCachesClean"});
        QScan *scan = f.startScan(true);
        f.workers[ScanCategory::Cache]->runEmpty();
        QVERIFY(scan->isVisible());
        QVERIFY(!scan->SoundTimer && !scan->CompletionSound);
    }

    void firstPageWithResultsOpensAtTheEnd()
    {
        ScanFixture f;
        f.onlyCategories({"UserCachesClean", "UserLogsClean"});
        // The caches builder finds one entry; logs find nothing and end last.
        QScan::SetTreeBuilder(ScanCategory::Cache, [](QScan &w, unsigned, unsigned) {
            w.TreeProgressStart(ScanCategory::Cache);
            addRow(w.treeWidgetCache, "Caches");
        });
        QScan *scan = f.startScan(true);
        f.workers[ScanCategory::Cache]->runEmpty();
        // The flag goes up for the page that got a row; the one for logs stays false, as the last
        // check shows. The window stays hidden because logs are still running.
        QVERIFY(btreeWidgetCacheHide);
        QVERIFY(!scan->isVisible());
        f.workers[ScanCategory::Log]->runEmpty();
        QVERIFY(scan->isVisible());
        ScanCategory open;
        // openPage returns whether a page is open and writes which one into its argument, so open
        // may be read only after it returned true.
        QVERIFY(scan->openPage(open));
        QCOMPARE(open, ScanCategory::Cache);
        QVERIFY(scan->treeWidgetCache->isVisibleTo(scan));
        QVERIFY(!scan->treeWidgetLog->isVisibleTo(scan));
        QVERIFY(scan->gifLabelOf(ScanCategory::Log)->isHidden());
        QVERIFY(!btreeWidgetLogHide);
    }

    // Caches finish last here, and no page has a row that could be preferred. In the test before
    // this one logs ended last, but the page with a result won.
    void lastCategoryOpensItsPageWhenNothingFound()
    {
        ScanFixture f;
        f.onlyCategories({"UserCachesClean", "UserLogsClean"});
        QScan *scan = f.startScan(true);
        f.workers[ScanCategory::Log]->runEmpty();
        f.workers[ScanCategory::Cache]->runEmpty();
        ScanCategory open;
        QVERIFY(scan->openPage(open));
        QCOMPARE(open, ScanCategory::Cache);
    }

    void backAndClear_data()
    {
        QTest::addColumn<bool>("listsHeld");
        QTest::addColumn<bool>("treeRow");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("wentBack");
        QTest::addColumn<bool>("freed");
        // The columns are listsHeld, treeRow, answer, asked, wentBack, freed. The question depends
        // on rows being shown: with lists held but empty trees, Back leaves at once, asks nothing
        // and frees nothing. With a row, No keeps the window and the lists, while Yes frees them
        // and goes back.
        QTest::newRow("nothing held") << false << false << true << false << true << false;
        QTest::newRow("lists held, trees empty") << true << false << true << false << true << false;
        QTest::newRow("results shown, No") << true << true << false << true << false << false;
        QTest::newRow("results shown, Yes") << true << true << true << true << true << true;
    }
    void backAndClear()
    {
        QFETCH(bool, listsHeld);
        QFETCH(bool, treeRow);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, wentBack);
        QFETCH(bool, freed);
        ScanFixture f;
        FakeList list;
        list.install();
        f.onlyCategories({"UserCachesClean"});
        QScan *scan = f.startScan(true);
        // The scan has to be over before Back is pressed; during a scan OnBack gives only the
        // running notice, as backDuringScanRefuses checks.
        f.workers[ScanCategory::Cache]->runEmpty();
        list.held = listsHeld;
        // The row goes into the duplicates tree although only caches were scanned: what counts is
        // a row in a tree, not which categories ran.
        if (treeRow)
            addRow(scan->treeWidgetDuplicate, "copy");
        // Starts as true so that a call with false can be seen. It must change exactly when the
        // lists are freed.
        bool volumeScanWin = true;
        scanLinks().setVolumeScanWin = [&](bool v) { volumeScanWin = v; };
        f.answer = answer;
        QSignalSpy back(scan, SIGNAL(GoBack(bool)));
        scan->OnBack();
        QCOMPARE(f.questions.contains(ScanQuestion::ClearScan), asked);
        QCOMPARE(back.count(), wentBack ? 1 : 0);
        QCOMPARE(list.freed, freed ? 1 : 0);
        QCOMPARE(volumeScanWin, !freed);
        if (wentBack)
            QCOMPARE(back.at(0).at(0).toBool(), false);
        resultlists::add({QStringLiteral("fake list"), {}, {}});
    }

    void backDuringScanRefuses()
    {
        ScanFixture f;
        FakeList list;
        list.install();
        // Held lists and a visible row would bring up the ClearScan question after a scan. No
        // worker has finished here, so both ways out must stop at the notice before they get that
        // far.
        list.held = true;
        QScan *scan = f.startScan(true);
        addRow(scan->treeWidgetCache, "row");
        QSignalSpy back(scan, SIGNAL(GoBack(bool)));
        scan->OnBack();
        scan->OnReachQScan();
        QCOMPARE(f.questions, QList<ScanQuestion>({ScanQuestion::RunningNotice, ScanQuestion::RunningNotice}));
        QCOMPARE(back.count(), 0);
        QCOMPARE(list.freed, 0);
        resultlists::add({QStringLiteral("fake list"), {}, {}});
    }

    void cleanListWaitsForRunningWorkers()
    {
        ScanFixture f;
        FakeList list;
        list.install();
        f.onlyCategories({"UserCachesClean"});
        QScan *scan = f.startScan(true);
        // Drops the entries logged while the scan started, so the comparison sees only what
        // CleanList does.
        eventLog().clear();
        scan->CleanList();
        // The wait must come first, since a running worker may still be using the lists. The
        // release is called even though held is false here, so CleanList does not ask the query
        // before freeing.
        QCOMPARE(eventLog(), QStringList({"wait cache", "free lists"}));
        QVERIFY(bScanStop);
        resultlists::add({QStringLiteral("fake list"), {}, {}});
    }

    // The languages chosen for removal count as held results until cleared.
    void cleanListEmptiesTheChosenLanguages()
    {
        // Static calls without a window. The first one removes whatever earlier tests left in the
        // global lists, so that the chosen languages alone make the difference below.
        QScan::CleanList();
        QVERIFY(!QScan::CheckIfScanedFileAvailable());
        lstLanguages = QStringList{"German", "French"};
        QVERIFY(QScan::CheckIfScanedFileAvailable());
        QScan::CleanList();
        QVERIFY(lstLanguages.isEmpty());
        QVERIFY(!QScan::CheckIfScanedFileAvailable());
    }

    // Three clicks on the same button: during the scan, after it with No, and after it with Yes.
    // Only the last one frees the lists and quits.
    void closeButton()
    {
        ScanFixture f;
        FakeList list;
        list.install();
        f.onlyCategories({"UserCachesClean"});
        QScan *scan = f.startScan(true);
        // While the scan runs, only the notice.
        scan->CloseButton->click();
        QCOMPARE(f.questions, QList<ScanQuestion>{ScanQuestion::RunningNotice});
        QCOMPARE(f.quits, 0);
        f.workers[ScanCategory::Cache]->runEmpty();
        f.answer = false;
        scan->CloseButton->click();
        QCOMPARE(f.quits, 0);
        QCOMPARE(list.freed, 0);
        f.answer = true;
        scan->CloseButton->click();
        QCOMPARE(f.questions.last(), ScanQuestion::Exit);
        QCOMPARE(list.freed, 1);
        QCOMPARE(f.quits, 1);
        resultlists::add({QStringLiteral("fake list"), {}, {}});
    }

    void newScanStopsAndReleasesEarlierWindow()
    {
        ScanFixture f;
        f.onlyCategories({"UserCachesClean"});
        // A QPointer becomes null when its object is deleted, so the test can ask for the first
        // window without touching freed memory.
        QPointer<QScan> first = f.startScan(true);
        eventLog().clear();
        bool connectedBeforeStart = false;
        // The callback must run between the wait for the old worker and the start of the new one.
        // Slots connected in it then miss no signal of the new scan. At that point the log holds
        // the wait alone.
        QScan *second = QScan::StartNewScan(true, nullptr, [&](QScan *) {
            connectedBeforeStart = eventLog() == QStringList{"wait cache"};
        });
        QVERIFY(connectedBeforeStart);
        QCOMPARE(eventLog(), QStringList({"wait cache", "start cache"}));
        QVERIFY(!bScanStop);
        // An object released with deleteLater goes only when its deferred-delete event is handled.
        // No event loop runs here, so the events are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(QScan::Windows(), QList<QScan *>{second});
        // A late signal of the released window's worker reaches nobody.
        QCOMPARE(nDupFileId, 0xFFFFFFULL);
    }

    void questionsAskedWithThePopups()
    {
        ScanFixture f;
        FakeList list;
        list.install();
        f.onlyCategories({"UserCachesClean"});
        // Removes the fixture's links, so f.answer no longer applies and the questions come up as
        // popups. The home page and the quit counter are linked again by hand, the latter so that
        // a confirmed close is counted instead of ending the test program.
        resetScanLinks();
        scanLinks().home = &f.home;
        scanLinks().quit = [&f] { ++f.quits; };
        QScan *scan = f.startScan(true);
        f.workers[ScanCategory::Cache]->runEmpty();
        list.held = true;
        addRow(scan->treeWidgetCache, "row");
        QSignalSpy back(scan, SIGNAL(GoBack(bool)));
        // An answer names the dialog and the button to press. It has to be queued before the call
        // that opens the dialog.
        QPopupDialog::queueAnswer("QBackInfo", "ButtonNo");
        scan->OnBack();
        QCOMPARE(back.count(), 0);
        QPopupDialog::queueAnswer("QBackInfo", "ButtonYes");
        scan->OnBack();
        QCOMPARE(back.count(), 1);
        QCOMPARE(list.freed, 1);
        QPopupDialog::queueAnswer("QVolumeClose", "CancelButton");
        scan->CloseButton->click();
        QCOMPARE(f.quits, 0);
        QPopupDialog::queueAnswer("QVolumeClose", "StartButton");
        scan->CloseButton->click();
        QCOMPARE(f.quits, 1);
        // An empty queue shows that all four dialogs really came up and took their answers.
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 0);
        resultlists::add({QStringLiteral("fake list"), {}, {}});
    }

    void scanWithThisProgramsWorkersEnds()
    {
        // Declared before the fixture, so it is destroyed after it and the root stays in place
        // until the fixture has gone.
        vextest::ScopedRoot root;
        root.writeFile("/Users/Shared/.keep", "");
        ScanFixture f;
        for (int i = 0; i < kScanCategoryCount; ++i)
            scanworkers::setFactory(categoryAt(i), {});
        f.usePreferences({{"PlaySound", false}});
        QScan *scan = f.startScan(true);
        QVERIFY(scan->IsScanBusy());
        // Real workers take real time, so the limit is one minute instead of the default of a few
        // seconds. Both conditions are awaited, as the window can be shown before the scan has
        // ended.
        QTRY_VERIFY_WITH_TIMEOUT(scan->isVisible() && !scan->IsScanBusy(), 60000);
        QVERIFY(!bStartScan);
        QCOMPARE(f.home.done.size(), kScanCategoryCount);
        QVERIFY(scan->VexilonTab->isEnabled());
    }

    void stopButtonOnlySetsTreeStop()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        // Lowered first, so that the click alone can raise it. bScanStop must stay down: this
        // button ends the building of the trees and not the workers.
        bStopTree = false;
        scan->StopScanTreeButton->click();
        QVERIFY(bStopTree);
        QVERIFY(!bScanStop);
    }
};

QTEST_MAIN(TestScanOrchestration)
#include "test_scan_orchestration.moc"
