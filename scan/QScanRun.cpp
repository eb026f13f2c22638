// The scan itself: its start, each category's start, progress and finish,
// the end of the scan, and Back with the clearing of the results.
#include "scan/QScan.h"

#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "platform/fileops/HeldNotice.h"
#include "platform/ProcessRunner.h"
#include "scan/MyButton.h"
#include "scan/PressGuard.h"
#include "scan/QScanParts.h"
#include "scan/ResultLists.h"
#include "scan/ResultsLayout.h"
#include "scan/ScanGlobals.h"
#include "scan/ScanLinks.h"
#include "scan/trees/CategoryTrees.h"
#include "scan/trees/ResultRow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSound>
#include <QTimer>
#include <QTreeWidget>

using namespace scanparts;

namespace {
// Declared ahead because buildTree uses it long before its body near the end of the file. Both
// unnamed namespace blocks are one namespace here, so this is the same function.
QScan::TreeBuilder &builderSlot(ScanCategory c);
}

// Gives a writable row even from a const method, so const callers can still raise flags or start
// animations through it. The index is not range-checked.
ScanCategoryUi &QScan::cat(ScanCategory category) const { return m_categories[index(category)]; }
QTreeWidget *QScan::treeOf(ScanCategory category) const { return cat(category).tree; }
MyButton *QScan::buttonOf(ScanCategory category) const { return cat(category).button; }
QLabel *QScan::gifLabelOf(ScanCategory category) const { return cat(category).gifLabel; }
// A borrowed pointer: m_workers keeps the ownership, and the result is null while the slot is
// empty.
ScanWorker *QScan::workerOf(ScanCategory category) const { return m_workers[index(category)].get(); }

// Reads by name the eight flags that bindCategories ties to the table's started pointers, so a
// write to *started shows up here at once. A new category needs its flag added here as well, or
// the scan would count as over while that category still runs.
bool QScan::anyStartedFlag() const
{
    return bCacheStarted || bLogStarted || bSystemJunkStarted || bTrashesLeftOversStarted || bManageExtensions
        || bLargeFile || bDuplicateFile || bLanguages;
}

// A lowered started flag is not enough to be idle: a build may still be adding rows, the links may
// still be read, or a worker's thread may run on for a moment after its category has ended. Back
// and the clearing of results rely on all of these being over.
bool QScan::IsScanBusy() const
{
    if (anyStartedFlag() || bCSTreeStart || m_treeBuildDepth > 0 || m_linkReading)
        return true;
    for (const auto &w : m_workers) {
        if (w && w->isRunning())
            return true;
    }
    return false;
}

// Covers the workers of all windows, not just this one. It returns before touching the stop flags
// when none is running, because those flags are global and stay up after this call until
// StartVexilonMacScan lowers them.
void QScan::StopAllWorkersAndWait()
{
    bool running = false;
    for (QScan *w : Windows()) {
        for (const auto &worker : w->m_workers)
            running = running || (worker && worker->isRunning());
    }
    if (!running)
        return;
    // The stop requests go out before the first wait, so that the workers can wind down side by
    // side instead of one after another.
    bScanStop = true;
    bStopTree = true;
    vex::stopOwnChildren();
    for (QScan *w : Windows()) {
        for (const auto &worker : w->m_workers) {
            if (worker && worker->isRunning())
                worker->waitForEnd();
        }
    }
}

// ---------------------------------------------------------------- scan start

void QScan::StartVexilonMacScan()
{
    // What the last scan left behind is reset from here down to the preferences, before the first
    // worker starts: figures set to zero any later could wipe out what a new worker has already
    // counted.
    dwDupSize = 0;
    dupHidden188 = 0;
    // The trees stay disabled until the last category ends; handOverCore and categoryFinished
    // enable them again.
    OnStopImmediatelyDisableTree();
    bIOSBackUp = false;
    bStopTree = false;
    CSGlobalSize = 0;
    ResetFoundReports();
    // Lowered before the labels are set: while it is up, SetLabelUnCheckLength also writes its
    // text into the total.
    bStopImediatly = false;
    // Empty means that no total has been worked out yet. categoryFinished tests for this and then
    // shows a zero size instead.
    strCSGlobalSize.clear();
    LabelTotal2->setText(QStringLiteral("0.0"));
    LabelUnCheck2->setText(QStringLiteral("0.0"));
    SetLabelTotalLength(QStringLiteral("0.0"));
    SetLabelUnCheckLength(QStringLiteral("0.0"));
    // The tabs wait for the scan; Back stays (but not in a scheduled run).
    setToolbarEnabled(false, true);
    bCSTreeStart = false;
    // Both marks go back for all categories, also those switched off. An ended mark left up would
    // make categoryStarted ignore that category's start in this scan.
    for (int i = 0; i < kScanCategoryCount; ++i) {
        *m_categories[i].started = false;
        m_categoryEnded[i] = false;
    }
    bUniversal = false;
    bStartScan = true;
    // Read as the scan runs: the trees built meanwhile wait for its targets.
    beginLinkReading(true);
    // StopAllWorkersAndWait leaves this up, so it has to come down before the start calls below.
    bScanStop = false;
    CacheCount = LogCount = SystemJunkCount = TrashesLeftOversCount = ManageExtensionsCount = 0;
    LargeFileCount = DuplicateFileCount = LanguagesCount = 0;
    llCSSize = llCSSizeLarge = llCSSizeDuplicate = llCSSizeManageExtension = 0;
    llCSSizeSystemJunk = llCSSizeCache = llCSSizeLog = llCSSizeTrashLeftOver = 0;
    llLargeTotalSize = 0;
    // Makes the plain rows' background fully transparent through the alpha of the Base brush
    // alone; its colour and the rest of the palette stay as they are, so the alternating rows keep
    // their own shade.
    for (QTreeWidget *t : allTrees(*this)) {
        QPalette pal = t->palette();
        QColor base = pal.brush(QPalette::Base).color();
        base.setAlpha(0);
        pal.setBrush(QPalette::Base, QBrush(base));
        t->setAlternatingRowColors(true);
        t->setPalette(pal);
    }
    bIsDuplicateTree = false;
    bIsUniversalProcessing = false;
    nDupItem = 0;
    // No row can be selected while the scan runs; ScanProcessCompleted turns single selection on
    // again.
    for (QTreeWidget *t : allTrees(*this))
        t->setSelectionMode(QAbstractItemView::NoSelection);
    m_pLargeFileRoot = nullptr;
    llDupFileSize = 0;
    nDupItemCount = 0;
    nUniversalItemCount = 0;
    nLargeItemCount = 0;
    // OnPressTop opens the first category whose shown flag is up, so one left over from the last
    // scan would open a page with no new results.
    for (int i = 0; i < kScanCategoryCount; ++i)
        *m_categories[i].shown = false;
    // Lets ScanProcessCompleted run once more, for this scan.
    m_bScanCompleted = false;
    updateCompleteHeading();

    auto prefs = openPreferences();
    const CategorySet on = scankeys::categoriesOn(*prefs, bBootVolume);
    const ScanLinks &links = scanLinks();
    const ScanThresholds limits = links.thresholds();
    // One set of arguments serves all the starts. Fields that a single category needs are filled
    // in just before its own start call, so a start moved further up would go out without them.
    CategoryStart args;
    args.drive = pSelectedDrive;
    args.bootVolume = bBootVolume;

    // The started flag goes up with the start call, so a category whose start
    // signal is still queued keeps the scan open.
    auto start = [&](ScanCategory c) {
        *cat(c).started = true;
        // Each category that is switched on needs a worker in its slot by now.
        m_workers[index(c)]->start(args);
    };
    // These five are scanned on the boot volume alone. On another volume, large files, duplicates
    // and languages are what can still run, even if the preferences ask for more.
    if (bBootVolume) {
        for (ScanCategory c : {ScanCategory::Cache, ScanCategory::Log, ScanCategory::SystemJunk,
                               ScanCategory::TrashLeftOvers, ScanCategory::Extensions}) {
            if (on[index(c)])
                start(c);
        }
    }
    if (on[index(ScanCategory::LargeFiles)]) {
        // Raised here at most; the reset above has already lowered it, so a choice made for an
        // earlier scan does not carry over.
        if (bBootVolume && links.iosBackupChecked())
            bIOSBackUp = true;
        args.ageText = scankeys::largeFileAgeText(limits.largeFileDays);
        args.sizeText = scankeys::largeFileSizeText(limits.largeFileSize);
        start(ScanCategory::LargeFiles);
    }
    if (on[index(ScanCategory::Duplicates)]) {
        args.dupSizeText = scankeys::duplicateSizeText(limits.duplicateSize);
        start(ScanCategory::Duplicates);
    }
    if (on[index(ScanCategory::Languages)]) {
        // Handed over before the start call, so that the choice of languages is in place when the
        // worker begins.
        links.setLanguagesToDelete(scankeys::languagesToDelete(*prefs));
        args.folders = scankeys::languageFolders(*prefs, bBootVolume, m_volume.bootFlag());
        start(ScanCategory::Languages);
    }
}

// ---------------------------------------------------------------- starts

void QScan::categoryStarted(ScanCategory c)
{
    // The large-file and duplicate workers send their finish from the GUI
    // thread's poll and their start queued from their own thread, so the
    // start may come last: the category is over all the same.
    if (m_categoryEnded[index(c)])
        return;
    ScanCategoryUi &u = cat(c);
    // Keeps IsScanBusy true while rows are awaited. EndTreeBuild lowers it again, and for large
    // files and duplicates categoryFinished does so too.
    bCSTreeStart = true;
    *u.started = true;
    // Both animations run from here until EndTreeBuild stops them.
    u.busy->start();
    u.gifLabel->show();
    u.idle->start();
    // Stop and the clean-up button trade places: one is hidden as the other is shown, and
    // EndTreeBuild swaps them back.
    RemoveFileButton->hide();
    StopScanTreeButton->show();
    // This form turns Back off too. StartVexilonMacScan left it on, so Back closes once the first
    // category reports its start.
    setToolbarEnabled(false);
    if (c == ScanCategory::Cache)
        NewProgressBar->hide();
    updateCompleteHeading();
}

void QScan::OnCacheProcessStart() { categoryStarted(ScanCategory::Cache); }
void QScan::OnLogsProcessStart() { categoryStarted(ScanCategory::Log); }
void QScan::OnSystemJunksProcessStart() { categoryStarted(ScanCategory::SystemJunk); }
void QScan::OnTrashLeftOversProcessStart() { categoryStarted(ScanCategory::TrashLeftOvers); }
void QScan::OnManageExtensionsProcessStart() { categoryStarted(ScanCategory::Extensions); }
void QScan::OnLargeFilesProcessStart() { categoryStarted(ScanCategory::LargeFiles); }
void QScan::OnDuplicateFilesProcessStart() { categoryStarted(ScanCategory::Duplicates); }
void QScan::OnLanguagesFilesProcessStart() { categoryStarted(ScanCategory::Languages); }

void QScan::setToolbarEnabled(bool enabled)
{
    setToolbarEnabled(enabled, enabled);
}

void QScan::setToolbarEnabled(bool tabs, bool back)
{
    // The scheduled run's window has no way out while it lives: its controls
    // say so rather than do nothing when pressed.
    const bool open = !bScheduleLauncher;
    VexilonTab->setEnabled(tabs && open);
    BackButton->setEnabled(back && open);
    // The casts give the braced list one element type, which the loop needs when the tabs are of
    // different classes.
    for (QWidget *w : {static_cast<QWidget *>(MemoryTab), static_cast<QWidget *>(UninstallTab),
                       static_cast<QWidget *>(LoginItemsTab), static_cast<QWidget *>(PreferencesTab)})
        w->setEnabled(tabs && open);
}

bool QScan::anyRowChecked() const
{
    // Roots and groups carry the mark of the rows below them: two levels are
    // enough, and the check stays cheap on trees of many thousand rows.
    for (QTreeWidget *t : allTrees(*this))
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *top = t->topLevelItem(i);
            // Compared with Unchecked rather than Checked so that a partial mark counts: a root
            // with 1 of its 500 rows ticked already ends the search here.
            if (top->checkState(ResultRow::ColName) != Qt::Unchecked)
                return true;
            for (int j = 0; j < top->childCount(); ++j)
                if (top->child(j)->checkState(ResultRow::ColName) != Qt::Unchecked)
                    return true;
        }
    return false;
}

// The two flags are tested before the rows, so the trees are walked only when nothing else already
// forbids a clean-up.
void QScan::updateCleanupButton()
{
    // A clean-up acts by the record of links made, read anew once the
    // scan's reading has ended.
    RemoveFileButton->setEnabled(!bRemoveProcessStarted && !m_linkReading && anyRowChecked());
}

// ---------------------------------------------------------------- tree builders

void QScan::TreeProgressStart(ScanCategory c)
{
    // Works once per raised flag: the first call takes bStartProgress down, and later calls return
    // here until it is raised again. Builders can therefore call this for row after row without
    // setting the bar back.
    if (!bStartProgress)
        return;
    bStartProgress = false;
    NewProgressBar->hide();
    RemoveFileButton->hide();
    StopScanTreeButton->show();
    setToolbarEnabled(false);
    switch (c) {
    case ScanCategory::Cache: emit CSProcessStart(); break;
    case ScanCategory::Log: emit CSProcessStartLog(); break;
    case ScanCategory::SystemJunk: emit CSProcessStartSystemJunks(); break;
    // Called directly where the other categories emit a signal; the bar is set up before this line
    // returns.
    case ScanCategory::TrashLeftOvers: CSTrashesLeftOversProcessStart(); break;
    case ScanCategory::Extensions: emit CSProcessStartExtensions(); break;
    case ScanCategory::LargeFiles: emit CSProcessStartLarge(); break;
    case ScanCategory::Duplicates: emit CSDupProcessStart(); break;
    case ScanCategory::Languages: emit CSProcessStartLanguage(); break;
    }
}

// What the two numbers mean depends on the category. Large files and duplicates are built in
// steps: 0 for the root, 1 for the rows, 2 at the finish. Languages pass their number of languages
// as count and of files as step. The others pass their count and 0.
void QScan::buildTree(ScanCategory c, unsigned int count, unsigned int step)
{
    // A category without a builder of its own gets this program's builder.
    const TreeBuilder b = builderSlot(c) ? builderSlot(c) : categorytrees::builtIn(c);
    // With neither a set builder nor a built-in one, nothing is built, yet the callers still go on
    // to end the category.
    if (b) {
        // A counter and not a flag, because a build can begin while another is still adding rows.
        // When the inner one ends, the depth falls from 2 to 1, and IsScanBusy and the heading
        // still see a build under way.
        ++m_treeBuildDepth;
        b(*this, count, step);
        --m_treeBuildDepth;
        // The rows exist now: a kept copy stays unchecked in every tree.
        keepCopiesInEveryTree(cat(c).tree);
    }
}

void QScan::EndTreeBuild(ScanCategory c)
{
    // Closes a category's build: lowers its started flag where allowed, swaps the buttons back
    // and, when no category is left, hands the results over. The flag has to fall before
    // anyStartedFlag is asked, or the last category would never find itself the last.
    ScanCategoryUi &u = cat(c);
    // Large files and duplicates stay started until their finish slots.
    if (c != ScanCategory::LargeFiles && c != ScanCategory::Duplicates)
        *u.started = false;
    bCSTreeStart = false;
    RemoveFileButton->show();
    StopScanTreeButton->hide();
    setToolbarEnabled(true);
    // System junk passes false: its finish slot runs CompleteScan, which completes the scan then.
    // Large files and duplicates do not get this far in their own build, since their flag is still
    // up and anyStartedFlag stays true.
    if (!anyStartedFlag())
        handOverCore(c != ScanCategory::SystemJunk);
    SetButtonEnable();
    NewProgressBar->hide();
    u.busy->stop();
    u.gifLabel->hide();
    u.idle->stop();
    updateCompleteHeading();
}

// isVisibleTo asks whether the label would show if this window did, so the notice is also queued
// while the window is hidden. Several calls may be queued; the first to tell the list empties it,
// and the rest return.
void QScan::updateCompleteHeading()
{
    // The finish slots and the hand-over can run inside a build that is still
    // adding rows; the heading waits for the last build to end.
    LabelClean->setVisible(!anyStartedFlag() && m_treeBuildDepth == 0);
    // What the scan's reading put back is told behind the heading.
    if (LabelClean->isVisibleTo(this) && !m_settledByScan.isEmpty())
        QMetaObject::invokeMethod(this, &QScan::tellSettledByScan, Qt::QueuedConnection);
}

void QScan::handOverCore(bool completeScan)
{
    OnStopImmediatelyEnableTree();
    ScanLinks &links = scanLinks();
    // Read before the window is shown, since afterwards the answer would always be no. The press
    // guard is armed only when the window newly appears under the pointer.
    const bool replacing = !isVisible();
    if (links.home)
        links.home->showResultsInPlace(this);
    else
        show();
    // "CleanUp Now" now stands where Stop was; a click meant for Stop must not land on it.
    if (replacing)
        PressGuard::of(RemoveFileButton).arm();
    ScanningLabel->clear();
    InfoLabel->clear();
    if (completeScan)
        ScanProcessCompleted();
    bStartScan = false;
    if (treeWidget->topLevelItemCount() == 0)
        DotLabel->hide();
}

// In each of these slots the rows come first and EndTreeBuild second: it may show the results and
// complete the scan, which needs the finished tree.
void QScan::OnCreateCachesTree(unsigned int n) { buildTree(ScanCategory::Cache, n, 0); EndTreeBuild(ScanCategory::Cache); }
void QScan::OnCreateLogsTree(unsigned int n) { buildTree(ScanCategory::Log, n, 0); EndTreeBuild(ScanCategory::Log); }
void QScan::OnCreateSystemJunkTree(unsigned int n) { buildTree(ScanCategory::SystemJunk, n, 0); EndTreeBuild(ScanCategory::SystemJunk); }
void QScan::OnShowTrashesLeftOversEntry(unsigned int n) { buildTree(ScanCategory::TrashLeftOvers, n, 0); EndTreeBuild(ScanCategory::TrashLeftOvers); }
void QScan::OnCreateManageExtensionsTree(unsigned int n) { buildTree(ScanCategory::Extensions, n, 0); EndTreeBuild(ScanCategory::Extensions); }
// The root step does not end the build. CreateLargeFileTree adds the rows and ends it, and
// DuplicateRoot and DuplicateTree share the work in the same way.
void QScan::OnCreateRootTree() { buildTree(ScanCategory::LargeFiles, 0, 0); }
void QScan::CreateLargeFileTree() { buildTree(ScanCategory::LargeFiles, 0, 1); EndTreeBuild(ScanCategory::LargeFiles); }
void QScan::DuplicateRoot() { buildTree(ScanCategory::Duplicates, 0, 0); }
void QScan::DuplicateTree() { buildTree(ScanCategory::Duplicates, 0, 1); EndTreeBuild(ScanCategory::Duplicates); }
void QScan::OnCreateLanguagesTree(unsigned int languages, unsigned int files)
{
    buildTree(ScanCategory::Languages, languages, files);
    EndTreeBuild(ScanCategory::Languages);
}

// ---------------------------------------------------------------- progress

namespace {
void resetBar(QProgressBar *bar, bool setMinimum)
{
    // reset() puts the value below the minimum, for example to -1 when the minimum is 0. Setting 0
    // afterwards gives stepBar a definite value to count from.
    bar->reset();
    bar->setValue(0);
    if (setMinimum)
        bar->setMinimum(0);
}
// Keeps the bar moving without letting it pass a mark. With when 40 and to 37, a bar at 40 drops
// to 37 and is raised to 38; the next two calls give 39 and 40, then it drops again. setValue
// ignores a target below the minimum: on a range of 0 to 10, when 2 and to -1 leave the bar at 2,
// and it goes on to 3.
void stepBar(QProgressBar *bar, int when, int to)
{
    if (bar->value() == when)
        bar->setValue(to);
    bar->setValue(bar->value() + 1);
    bar->hide();
}
} // namespace

void QScan::CSCacheProcessStart() { resetBar(NewProgressBar, true); NewProgressBar->setMaximum(int(CacheCount)); NewProgressBar->hide(); }
void QScan::OnCachesProgress(unsigned int n) { stepBar(NewProgressBar, int(n), int(n) - 3); }
void QScan::CSLogsProcessStart() { resetBar(NewProgressBar, false); NewProgressBar->setMaximum(int(LogCount)); NewProgressBar->hide(); }
void QScan::OnLogsProgress(unsigned int n) { stepBar(NewProgressBar, int(n), int(n) - 3); }
void QScan::CSSystemJunksProcessStart() { resetBar(NewProgressBar, true); NewProgressBar->setMaximum(int(SystemJunkCount)); NewProgressBar->hide(); }
void QScan::OnProgressValue(unsigned int) { NewProgressBar->setValue(NewProgressBar->value() + 1); NewProgressBar->hide(); }
void QScan::CSTrashesLeftOversProcessStart() { resetBar(NewProgressBar, true); NewProgressBar->setMaximum(int(TrashesLeftOversCount)); NewProgressBar->hide(); }
// Falls back further than the caches and logs do: at n = 50 the bar goes from 50 to 30 and then
// 31, and needs 19 more calls to be at 50 again.
void QScan::OnProgValue(unsigned int n) { stepBar(NewProgressBar, int(n), int(n) - 20); }
void QScan::CSExtensionsProcessStart() { resetBar(NewProgressBar, true); NewProgressBar->setMaximum(int(ManageExtensionsCount)); NewProgressBar->hide(); }
// The marks are fixed and the argument is unused: once at 14, the bar drops to 13 and is raised to
// 14 again at each call, so it rests there.
void QScan::OnManageExtProgressValue(unsigned int) { stepBar(NewProgressBar, 14, 13); }
void QScan::CSLargeProcessStart()
{
    resetBar(NewProgressBar, false);
    NewProgressBar->setMaximum(0);
    NewProgressBar->setMaximum(int(LargeFileCount));
    NewProgressBar->hide();
}
void QScan::CSOnProgressValue(unsigned int) { NewProgressBar->setValue(NewProgressBar->value() + 1); NewProgressBar->hide(); }
void QScan::CSDuplicateFilesProcessStart() { resetBar(NewProgressBar, true); NewProgressBar->setMaximum(int(DuplicateFileCount)); NewProgressBar->hide(); }
void QScan::CSIndefiniteProgressForDuplicate() { NewProgressBar->setValue(NewProgressBar->value() + 1); NewProgressBar->hide(); }
// The maximum follows the grouping chosen in the preferences, read afresh here. With any other
// stored value the maximum stays as it was before this call.
void QScan::CSLanguageProcessStart()
{
    resetBar(NewProgressBar, true);
    auto prefs = openPreferences();
    const QString style = prefs->value(QStringLiteral("LangStyle")).toString();
    if (style == QLatin1String("GroupByLang"))
        NewProgressBar->setMaximum(int(LanguagesCount));
    else if (style == QLatin1String("GroupByProduct"))
        NewProgressBar->setMaximum(int(LanguageFileNameLisrCount));
    NewProgressBar->hide();
}
// The mark lies 5 below n: for n = 40 the bar turns at 35, drops to 30 and goes on from 31.
void QScan::SetLangProgressValue(unsigned int n) { stepBar(NewProgressBar, int(n) - 5, int(n) - 10); }

// ---------------------------------------------------------------- finishes

void QScan::categoryFinished(ScanCategory c)
{
    // Ends one category: marks it done and, if it was the last, shows the results and closes the
    // scan. The part on the tree's rows further down runs for each category, last or not.
    ScanCategoryUi &u = cat(c);
    m_categoryEnded[index(c)] = true;
    *u.started = false;
    // The finish slots of these two run one more build step first, so the mark is lowered again
    // after it.
    if (c == ScanCategory::LargeFiles || c == ScanCategory::Duplicates)
        bCSTreeStart = false;
    ScanLinks &links = scanLinks();
    if (links.home)
        links.home->markCategoryDone(c);

    // These three close the scan through CompleteScan, because EndTreeBuild does not complete it
    // for them: it leaves completion out for system junk and finds the other two still started.
    // For the rest its hand-over has that task, and refreshing the figures is enough here.
    const bool fullEnd = c == ScanCategory::SystemJunk || c == ScanCategory::LargeFiles
        || c == ScanCategory::Duplicates;
    if (!anyStartedFlag()) {
        OnStopImmediatelyEnableTree();
        // As in handOverCore, asked before the window is shown, so that the guard is armed only
        // for a window that has just appeared.
        const bool replacing = !isVisible();
        if (links.home) {
            links.home->enableVolumeTree();
            links.home->showResultsInPlace(this);
        } else {
            show();
        }
        if (replacing)
            PressGuard::of(RemoveFileButton).arm();
        if (!strCSGlobalSize.isEmpty()) {
            SetLabelTotalLength(strCSGlobalSize);
        } else {
            StopScanTreeButton->hide();
            SetLabelTotalLength(QStringLiteral("0  KB"));
        }
        setToolbarEnabled(true);
        bool otherDown = false;
        // A button of another category that is down means its page is already open; the page of
        // the category just finished must not replace it.
        for (int i = 0; i < kScanCategoryCount; ++i) {
            if (categoryAt(i) != c && m_categories[i].button->isDown())
                otherDown = true;
        }
        if (!otherDown)
            openCategoryPage(c);
        if (fullEnd) {
            CompleteScan();
        } else {
            ShowSizeInfo();
            ScanningLabel->clear();
            InfoLabel->clear();
        }
    }
    // The rows decide, not the worker's count: a category that ended with an empty tree keeps its
    // shown flag down, and OnPressTop passes it over.
    if (u.tree->topLevelItemCount() > 0) {
        u.button->show();
        u.tree->show();
        *u.shown = true;
        // Runs after the shown flag is raised, since it chooses by these flags. It opens the first
        // shown category in its own order: when logs finish while caches are already shown, the
        // page of the caches opens.
        OnPressTop();
    } else {
        u.gifLabel->hide();
        *u.shown = false;
    }
    OnShowPressImageVexilon();
    updateCompleteHeading();
}

void QScan::CompleteScan()
{
    ScanningLabel->clear();
    InfoLabel->clear();
    ShowSizeInfo();
    updateCleanupButton();
    // May find the scan already completed by an earlier hand-over; it then returns at once, and
    // the sound is not played twice.
    ScanProcessCompleted();
    bStartScan = false;
    if (treeWidget->topLevelItemCount() == 0)
        DotLabel->hide();
    ScanFinishInfo();
}

void QScan::OnCacheProcessFinish() { categoryFinished(ScanCategory::Cache); }
void QScan::OnLogsProcessFinish() { categoryFinished(ScanCategory::Log); }
void QScan::OnSystemJunksProcessFinish() { categoryFinished(ScanCategory::SystemJunk); }
void QScan::OnTrashLeftOversProcessFinish() { categoryFinished(ScanCategory::TrashLeftOvers); }
void QScan::OnManageExtensionsProcessFinish() { categoryFinished(ScanCategory::Extensions); }
void QScan::OnLanguagesFilesProcessFinish() { categoryFinished(ScanCategory::Languages); }
void QScan::LargeFileProcessFinish(unsigned int code)
{
    // The last build step comes before the finish, because categoryFinished looks at the tree's
    // rows to decide whether to show the category.
    buildTree(ScanCategory::LargeFiles, code, 2);
    categoryFinished(ScanCategory::LargeFiles);
}
void QScan::DuplicateFileProcessFinish()
{
    // The same order as for large files: step 2 still works on the rows, and only then is the
    // category counted as ended.
    buildTree(ScanCategory::Duplicates, 0, 2);
    categoryFinished(ScanCategory::Duplicates);
}

void QScan::OnPressTop()
{
    // The order of this list is the order of preference, and it differs from that of allTrees.
    // With no category shown, the open page stays as it is.
    for (ScanCategory c : {ScanCategory::Cache, ScanCategory::Extensions, ScanCategory::Log,
                           ScanCategory::Duplicates, ScanCategory::LargeFiles, ScanCategory::TrashLeftOvers,
                           ScanCategory::SystemJunk, ScanCategory::Languages}) {
        if (*cat(c).shown) {
            openCategoryPage(c);
            return;
        }
    }
}

void QScan::OnStopImmediatelyDisableTree()
{
    // Has to name the same eight trees as OnStopImmediatelyEnableTree: one listed only here would
    // stay disabled after the scan.
    for (QTreeWidget *t : {treeWidget, treeWidgetManageExtension, treeWidgetTrashLeftOver, treeWidgetCache,
                           treeWidget11, treeWidgetLog, treeWidgetDuplicate, treeWidgetSystemJunk})
        t->setEnabled(false);
}

void QScan::OnStopImmediatelyEnableTree()
{
    for (QTreeWidget *t : {treeWidget, treeWidgetManageExtension, treeWidgetTrashLeftOver, treeWidgetCache,
                           treeWidget11, treeWidgetLog, treeWidgetDuplicate, treeWidgetSystemJunk})
        t->setEnabled(true);
}

void QScan::SetButtonEnable()
{
    // Written out instead of looping over the table, because BinaryButton belongs to no category
    // there. SetButtonDisable must list the same nine.
    for (MyButton *b : {JunkButton, LogButton, ExtensionButton, CacheButton, DuplicateButton, LargeButton,
                        BinaryButton, TrashButton, LanguageButton})
        b->setEnabled(true);
}

void QScan::SetButtonDisable()
{
    for (MyButton *b : {JunkButton, LogButton, ExtensionButton, CacheButton, DuplicateButton, LargeButton,
                        BinaryButton, TrashButton, LanguageButton})
        b->setEnabled(false);
}

// ---------------------------------------------------------------- header figures

int QScan::wordHeight(QLabel *word, int layoutHeight)
{
    // The word beside a figure keeps its descenders ("Gefunden").
    word->ensurePolished();
    // The label is polished first so that the metrics come from the font its style sheet gives.
    // The layout's height is a minimum: 16 with a font 19 high gives 19, while a font 14 high
    // leaves 16.
    return qMax(layoutHeight, word->fontMetrics().height());
}

void QScan::relayoutSizeLabel(QLabel *label, QLabel *strip, const QString &text, int margin, int wordWidth)
{
    // The tree builders call this after every row: style and font are set
    // only when they differ, since each new style sheet polishes the label again.
    const QString sheet = QStringLiteral("QLabel {font-weight: 450; color : #ffffff;}");
    if (label->styleSheet() != sheet)
        label->setStyleSheet(sheet);
    // Built on each call just for the comparison below; family and size are what is compared, so a
    // change of weight alone does not set the font again.
    QFont f(QStringLiteral("Helvetica Neue"));
    f.setPointSize(31);
    if (label->font().family() != f.family() || label->font().pointSize() != f.pointSize())
        label->setFont(f);
    // Measured with the label's own font, the style sheet's weight included,
    // and as tall as the figure: the word beside it and the line below never
    // overlap or cut it.
    label->ensurePolished();
    // For a text 60 wide with margin 5 and a word 80 wide, the label becomes 65 and the strip
    // under both 145.
    const QFontMetrics fm = label->fontMetrics();
    const int w = fm.horizontalAdvance(text) + margin;
    const int h = qMax(31, fm.height());
    // setFixedHeight sets minimum and maximum alike, so both must match before the call can be
    // skipped.
    if (label->minimumHeight() != h || label->maximumHeight() != h)
        label->setFixedHeight(h);
    label->setFixedWidth(w);
    strip->setFixedWidth(w + wordWidth);
    label->setText(text);
}

void QScan::SetLabelTotalLength(const QString &text)
{
    // The width of the word is settled first because the strip's width is built from it. It is
    // looked up by the current language, so a change of language takes effect at the next figure.
    const CaptionSizes sizes = captionSizes(currentLayoutLanguage());
    LabelTotal3Size = sizes.total3Width;
    LabelTotal3->setFixedWidth(LabelTotal3Size);
    LabelTotal3->setFixedHeight(wordHeight(LabelTotal3, 16));
    relayoutSizeLabel(LabelTotal2, LabelTotal4, text, 5, LabelTotal3Size);
    strLabelTotalChange = text;
}

void QScan::SetLabelUnCheckLength(const QString &text)
{
    const CaptionSizes sizes = captionSizes(currentLayoutLanguage());
    LabelUncheck3Size = sizes.uncheck3Width;
    LabelUnCheck3->setFixedHeight(wordHeight(LabelUnCheck3, sizes.uncheck3Height));
    LabelUnCheck3->setFixedWidth(LabelUncheck3Size);
    relayoutSizeLabel(LabelUnCheck2, LabelUnCheck4, text, 6, LabelUncheck3Size);
    strLabelUnchekChange = text;
    // While this flag is up, the total repeats the unchecked figure. SetLabelTotalLength does not
    // call back, so there is no loop.
    if (bStopImediatly)
        SetLabelTotalLength(text);
}

void QScan::ToSetLabelUnCheck2()
{
    LabelTotal2->setText(QStringLiteral("0.0"));
    LabelUnCheck2->setText(QStringLiteral("0.0"));
    SetLabelUnCheckLength(QStringLiteral("0.0"));
    // The total is set last on purpose: with bStopImediatly up, the line for the unchecked label
    // has just written 0.0 into it. The text is also kept in strCSGlobalSize, where
    // categoryFinished finds it.
    strCSGlobalSize = GetSize(CSGlobalSize);
    SetLabelTotalLength(strCSGlobalSize);
}

// ---------------------------------------------------------------- completion

void QScan::ScanProcessCompleted()
{
    // The end of a scan runs once per window, however many steps find no
    // started flag left.
    if (m_bScanCompleted)
        return;
    // Raised before the other steps, so a call that arrives while they run returns above.
    // StartVexilonMacScan lowers it.
    m_bScanCompleted = true;
    auto prefs = openPreferences();
    if (prefs->value(QStringLiteral("PlaySound")).toBool()) {
        const QString file = prefs->value(QStringLiteral("SoundFilePath")).toString();
        // Frees the sound and timer of an earlier scan before both pointers are overwritten;
        // without this the old objects would be lost or an old timeout could cut off the new
        // sound.
        OnTimerSlot();
        // Created without a parent, so OnTimerSlot has to delete it. The timer belongs to the
        // window.
        CompletionSound = new QSound(file);
        CompletionSound->play();
        SoundTimer = new QTimer(this);
        SoundTimer->setSingleShot(true);
        connect(SoundTimer, SIGNAL(timeout()), this, SLOT(OnTimerSlot()));
        // Fires once and ends the sound at the set limit, even if the file would play longer.
        SoundTimer->start(scanLinks().soundCutOffMs);
    }
    for (QLabel *l : {TotalJunkLbl, TotalJunkSizelbl, ScanStopLabel, DotLabel})
        l->hide();
    for (QTreeWidget *t : allTrees(*this))
        t->setSelectionMode(QAbstractItemView::SingleSelection);
    // Once the end's own steps are done.
    QMetaObject::invokeMethod(this, &QScan::tellSettledByScan, Qt::QueuedConnection);
}

void QScan::tellSettledByScan()
{
    // This call comes from the event queue, so a new scan or another reading may have begun since
    // it was posted. The state is therefore checked again, and the list is left untouched for a
    // later call.
    if (!m_bScanCompleted || anyStartedFlag() || m_treeBuildDepth > 0 || m_linkReading || m_linkWaits > 0
        || m_settledByScan.isEmpty())
        return;
    // Where each copy is now and why, as a clean-up's end tells them.
    const QStringList lines = vex::heldNotice(std::exchange(m_settledByScan, {}));
    // The list was emptied before the message opens, so another queued call that runs meanwhile
    // finds nothing to tell.
    pApp.ShowMessage(3, lines.join(QLatin1Char('\n')), lines.size(), LabelClean->text());
}

void QScan::OnTimerSlot()
{
    // Also called with nothing to free, from ScanProcessCompleted; the null checks and the
    // resetting of both pointers make repeated calls possible.
    if (CompletionSound) {
        delete CompletionSound;
        CompletionSound = nullptr;
    }
    if (SoundTimer) {
        SoundTimer->stop();
        // Not deleted on the spot, since this slot may be running from that very timer's timeout
        // signal.
        SoundTimer->deleteLater();
        SoundTimer = nullptr;
    }
}

void QScan::ScanFinishInfo()
{
    // Recounts the languages tree; what the label shows is left as it is.
    GetSizeSlimsInfo();
}

// ---------------------------------------------------------------- Back and clearing

void QScan::OnBack()
{
    // Leaves at once when there is nothing to lose and asks first when there is. While the scan is
    // busy it gives a notice and changes nothing.
    ScanLinks &links = scanLinks();
    if (IsScanBusy()) {
        links.ask(ScanQuestion::RunningNotice);
        return;
    }
    if (links.home)
        links.home->enableVolumeTree();
    // The question is put at most once, at the first tree that has rows. The return follows either
    // answer: after a yes OnReachQScan has already sent GoBack, and after a no the window stays.
    // If lists are held but no tree has a row, it goes back without asking.
    if (CheckIfScanedFileAvailable()) {
        for (QTreeWidget *t : {treeWidget, treeWidgetCache, treeWidgetLog, treeWidgetSystemJunk,
                               treeWidgetTrashLeftOver, treeWidgetManageExtension, treeWidget11,
                               treeWidgetDuplicate}) {
            if (t->topLevelItemCount() > 0) {
                if (links.ask(ScanQuestion::ClearScan))
                    OnReachQScan();
                return;
            }
        }
    }
    emit GoBack(false);
}

void QScan::OnReachQScan()
{
    // Checked here as well, because the state may have changed while the question was open and
    // CleanList must not pull the results from under a scan.
    if (IsScanBusy()) {
        scanLinks().ask(ScanQuestion::RunningNotice);
        return;
    }
    scanLinks().setVolumeScanWin(false);
    // The lists are freed before GoBack is sent, so whoever receives it finds no old results.
    CleanList();
    emit GoBack(false);
}

// Asks the result lists and not the trees, which is why OnBack still looks for rows afterwards.
bool QScan::CheckIfScanedFileAvailable() { return resultlists::anyHeld(); }

void QScan::CleanList()
{
    // No list is freed under a worker that may still write it.
    StopAllWorkersAndWait();
    resultlists::freeAll();
}

namespace {
QScan::TreeBuilder &builderSlot(ScanCategory c)
{
    // One set for the whole program, shared by all windows and created at the first call, so a
    // builder can be set even during static start-up. An empty entry makes buildTree use the
    // built-in builder.
    static QScan::TreeBuilder builders[kScanCategoryCount];
    return builders[index(c)];
}
} // namespace

void QScan::SetTreeBuilder(ScanCategory category, TreeBuilder builder)
{
    // Replaces what was set before and takes effect from the next build step. An empty builder
    // brings the built-in one back.
    builderSlot(category) = std::move(builder);
}
