#pragma once
// The clean-up results window: one per scan. It starts the worker of every
// selected category, follows their start, progress and end, and takes the
// home window's place when the last category has finished.
#include "scan/ScanCategories.h"
#include "scan/ScanVolume.h"
#include "scan/ScanWorkers.h"
#include "scan/cleanup/RemovalMembers.h"
#include "scan/selection/SelectionMembers.h"
#include "ui_VexilonMacScanWdgt.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class MyButton;
class QCheckUpdate;
struct ResultsLayout;
struct ScanCategoryUi;
class QLabel;
class QMovie;
class QProgressInfo;
class QPushButton;
class QSound;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QThreadRemoveFile;
template <typename T>
class QFutureWatcher;
namespace selection {
enum Place : int;
class IndexCache;
struct KeepRule;
class LinkTargets;
class OverlapTracker;
}
namespace vex {
class KeptFolders;
}

class QScan : public QWidget, public Ui::VexilonMacScanWdgt
{
    Q_OBJECT
public:
    /// Builds the window for the volume; the scan starts with StartVexilonMacScan().
    QScan(QWidget *parent, bool bootVolume, void *drive);
    ~QScan() override;

    /// Stops and waits for the workers of every earlier results window, builds
    /// a new one, lets `connectFirst` make the caller's connections (the home
    /// window's running totals), starts the scan and releases the earlier
    /// windows.
    static QScan *StartNewScan(bool bootVolume, void *drive,
                               const std::function<void(QScan *)> &connectFirst = {});
    /// The results windows alive now, oldest first.
    static QList<QScan *> Windows();

    /// Fills a category's tree from its worker's lists; `step` tells the large
    /// file and duplicate builders their root (0), their rows (1) and their end (2).
    using TreeBuilder = std::function<void(QScan &window, unsigned int count, unsigned int step)>;
    static void SetTreeBuilder(ScanCategory category, TreeBuilder builder);

    static QString GetExactVolumeName(const QString &identifier);
    static QString GetSize(long long bytes);

    void StartVexilonMacScan();
    void SetFixedSizeWidget();

    /// A category is started, a tree is being built, a worker still runs or
    /// the record of links made is being read.
    bool IsScanBusy() const;
    /// Asks every worker of every results window to stop and waits for them.
    static void StopAllWorkersAndWait();

    static bool CheckIfScanedFileAvailable();
    /// Frees every result list, after any worker still running has stopped;
    /// other windows may call it with no results window made yet.
    static void CleanList();

    void SetLabelTotalLength(const QString &text);
    void SetLabelUnCheckLength(const QString &text);
    /// The bytes of checked rows that other checked rows already count (the
    /// same path, or a path inside a checked folder): what the selected
    /// total leaves out. Kept as rows change, so it costs nothing to ask.
    qint64 SelectedOverlapBytes() const;
    /// The selected bytes of all trees, each byte once: the per-tree totals
    /// less what they share.
    qint64 SelectedBytes() const;
    void ToSetLabelUnCheck2();
    void ScanProcessCompleted();
    void ScanFinishInfo();
    /// The last steps of a scan: labels cleared, clean-up button following
    /// the rows checked, selected size shown, completion, scan flag cleared.
    void CompleteScan();
    /// Shows the grand total of the selected bytes in TotalJunkLbl.
    void OnSizeInfoShow();
    /// The five tool tabs and Back, in their fixed order; Back alone may be
    /// given another state. A scheduled run keeps them all disabled.
    void setToolbarEnabled(bool enabled);
    void setToolbarEnabled(bool tabs, bool back);
    /// "CleanUp Now" can act only while a row of a result tree is checked
    /// and no removal is under way: enabled exactly then. Called wherever
    /// either may have changed.
    void updateCleanupButton();
    /// A row of the eight result trees is checked (a root or group row
    /// counts by its mark).
    bool anyRowChecked() const;
    void OnStopImmediatelyDisableTree();
    void OnStopImmediatelyEnableTree();
    void SetButtonEnable();
    void SetButtonDisable();
    void OnPressTop();

    /// Tree-builder frame: the first rows of a build while a page switch is
    /// pending (bStartProgress) put the window into its building state.
    void TreeProgressStart(ScanCategory category);
    /// The end of a category's build: flag cleared, window controls back,
    /// hand-over when no category is left.
    void EndTreeBuild(ScanCategory category);

    QTreeWidget *treeOf(ScanCategory category) const;
    MyButton *buttonOf(ScanCategory category) const;
    QLabel *gifLabelOf(ScanCategory category) const;
    ScanWorker *workerOf(ScanCategory category) const;
    const ScanVolume &volume() const { return m_volume; }
    /// The category whose page is open; none before the first page switch.
    bool openPage(ScanCategory &category) const;

    bool bBootVolume = false;
    void *pSelectedDrive = nullptr;
    QList<unsigned int> m_ProcessIdList;
    QString m_strMoveTargetFolder;
    QTreeWidgetItem *m_pLargeFileRoot = nullptr;
    /// Root row of the universal-binary files in treeWidget; null without one.
    QTreeWidgetItem *m_pUniversalRoot = nullptr;

    /// The folder whose icon a file's row shows: the bundle folder (with a
    /// trailing "/") of a path with a "Contents" component, else the path.
    static QString GetPathOfIcon(const QString &path);
    /// True when `file` names the architecture in the description part of a
    /// line about the file (i386 / ppc).
    static bool CheckIfUniversalOrIntelBinary(const QString &path);
    static bool CheckIfUniversalOrPPCBinaary(const QString &path);

    MyButton *MemoryTab = nullptr;
    MyButton *UninstallTab = nullptr;
    MyButton *LoginItemsTab = nullptr;
    MyButton *PreferencesTab = nullptr;
    MyButton *VexilonTab = nullptr;
    QPushButton *CloseButton = nullptr;
    QPushButton *MinimizeButton = nullptr;
    QPushButton *MaximizeButton = nullptr;
    QPushButton *HelpButton = nullptr;
    QPushButton *BackButton = nullptr;
    QPushButton *NextButton = nullptr;
    QLabel *TitleLabel = nullptr;
    QLabel *SelectCategoryLabel = nullptr;

    MyButton *LogButton = nullptr;
    MyButton *ExtensionButton = nullptr;
    MyButton *CacheButton = nullptr;
    MyButton *DuplicateButton = nullptr;
    MyButton *LanguageButton = nullptr;
    MyButton *JunkButton = nullptr;
    MyButton *LargeButton = nullptr;
    MyButton *BinaryButton = nullptr;
    MyButton *TrashButton = nullptr;

    QLabel *LogGifLabel = nullptr;
    QLabel *LargeGifLabel = nullptr;
    QLabel *CacheGifLabel = nullptr;
    QLabel *LanguageGifLabel = nullptr;
    QLabel *DuplicateGifLabel = nullptr;
    QLabel *TrashGifLabel = nullptr;
    QLabel *JunkGifLabel = nullptr;
    QLabel *ExtensionGifLabel = nullptr;

    /// The update check its Preferences tab opened last.
    QPointer<QCheckUpdate> m_pCheckUpdate;
    // Check marks and selected sizes of the eight result trees.
    VEX_SELECTION_MEMBERS()
    VEX_SELECTION_MEMBERS(Large)
    VEX_SELECTION_MEMBERS(Duplicate)
    VEX_SELECTION_MEMBERS(ManageExtension)
    VEX_SELECTION_MEMBERS(SystemJunk)
    VEX_SELECTION_MEMBERS(Cache)
    VEX_SELECTION_MEMBERS(Log)
    VEX_SELECTION_MEMBERS(TrashLeftOver)
    /// Shows the folder that holds a result row's item in the file manager.
    void OnButtonClicked(QTreeWidgetItem *item);
    /// Items counted by the selected-size tallies; the end of a removal zeroes
    /// it and runs all eight tallies to learn how many items went.
    long long llItemCount = 0;

    /// The clean-up's progress dialog, kept for the window's life.
    std::unique_ptr<QProgressInfo> ProgressInfoDialog;

    QSound *CompletionSound = nullptr;
    QTimer *SoundTimer = nullptr;

    VEX_REMOVAL_MEMBERS()

public:
    /// Once rows came or went: every duplicate group keeps a copy, whose
    /// rows in every tree stay unchecked; the totals follow. `built`: the
    /// one tree that gained rows, when only one did.
    void keepCopiesInEveryTree(QTreeWidget *built = nullptr);

signals:
    void GoBack(bool);
    void CSProcessStart();
    void CachesProgress(unsigned int);
    void CSProcessStartLog();
    void SetLogsProgress(unsigned int);
    void CSProcessStartSystemJunks();
    void SetSystemJunksProgressValue(unsigned int);
    void CSProcessStartTrashesLeftOvers();
    void SetProgressValue(unsigned int);
    void CSProcessStartExtensions();
    void SetExtensionsProgressValue(unsigned int);
    void CSProcessStartLarge();
    void CSSetProgressValue(unsigned int);
    void CSDupProcessStart();
    void CSIndefiniteProgressForDuplicateFile();
    void CSProcessStartLanguage();
    void SetLanguageProgressValue(unsigned int);

public slots:
    void OnShowPressImageVexilon();
    void OnBack();
    void OnReachQScan();

private slots:
    // Category starts and finishes.
    void OnCacheProcessStart();
    void OnLogsProcessStart();
    void OnSystemJunksProcessStart();
    void OnTrashLeftOversProcessStart();
    void OnManageExtensionsProcessStart();
    void OnLargeFilesProcessStart();
    void OnDuplicateFilesProcessStart();
    void OnLanguagesFilesProcessStart();
    void OnCacheProcessFinish();
    void OnLogsProcessFinish();
    void OnSystemJunksProcessFinish();
    void OnTrashLeftOversProcessFinish();
    void OnManageExtensionsProcessFinish();
    void OnLanguagesFilesProcessFinish();
    void LargeFileProcessFinish(unsigned int found);
    void DuplicateFileProcessFinish();

    // Tree builders.
    void OnCreateCachesTree(unsigned int count);
    void OnCreateLogsTree(unsigned int count);
    void OnCreateSystemJunkTree(unsigned int count);
    void OnShowTrashesLeftOversEntry(unsigned int count);
    void OnCreateManageExtensionsTree(unsigned int count);
    void OnCreateRootTree();
    void CreateLargeFileTree();
    void DuplicateRoot();
    void DuplicateTree();
    void OnCreateLanguagesTree(unsigned int languages, unsigned int files);
    // Universal binaries: nothing starts their search, so nothing reaches these.
    void UniversalRoot();
    void UniversalFileTree();
    void UniversalProcessFinish(unsigned int code);
    void OnCreateUniversalFilesTree(unsigned int, unsigned int);
    void OnSetMaxProgress(unsigned int);
    void OnSetProgressValue(unsigned int, unsigned int);

    // Tree-building progress (the bar is kept hidden).
    void CSCacheProcessStart();
    void OnCachesProgress(unsigned int n);
    void CSLogsProcessStart();
    void OnLogsProgress(unsigned int n);
    void CSSystemJunksProcessStart();
    void OnProgressValue(unsigned int n);
    void CSTrashesLeftOversProcessStart();
    void OnProgValue(unsigned int n);
    void CSExtensionsProcessStart();
    void OnManageExtProgressValue(unsigned int n);
    void CSLargeProcessStart();
    void CSOnProgressValue(unsigned int n);
    void CSDuplicateFilesProcessStart();
    void CSIndefiniteProgressForDuplicate();
    void CSLanguageProcessStart();
    void SetLangProgressValue(unsigned int n);

    void OnTimerSlot();

    // Row clicks in the result trees.
    void OnStateUpdated(QTreeWidgetItem *item, int column);
    void OnStateUpdatedLarge(QTreeWidgetItem *item, int column);
    void OnStateUpdatedDuplicate(QTreeWidgetItem *item, int column);
    void OnStateUpdatedManageExtension(QTreeWidgetItem *item, int column);
    void OnStateUpdatedSystemJunk(QTreeWidgetItem *item, int column);
    void OnStateUpdatedCache(QTreeWidgetItem *item, int column);
    void OnStateUpdatedLog(QTreeWidgetItem *item, int column);
    void OnStateUpdatedTrashLeftOver(QTreeWidgetItem *item, int column);
    void OnDoubleClick(QTreeWidgetItem *item, int column);

    // Category buttons and pages.
    void OnShowHoverImageLog();
    void OnShowNormalImageLog();
    void OnShowPressImageLog();
    void OnShowReleaseImageImageLog();
    void OnShowHoverImageExtension();
    void OnShowNormalImageExtension();
    void OnShowPressImageExtension();
    void OnShowReleaseImageImageExtension();
    void OnShowHoverImageCatch();
    void OnShowNormalImageCatch();
    void OnShowPressImageCatch();
    void OnShowReleaseImageImageCatch();
    void OnShowHoverImageDuplicate();
    void OnShowNormalImageDuplicate();
    void OnShowPressImageDuplicate();
    void OnShowReleaseImageImageDuplicate();
    void OnShowHoverImageJunk();
    void OnShowNormalImageJunk();
    void OnShowPressImageJunk();
    void OnShowReleaseImageImageJunk();
    void OnShowHoverImageLarge();
    void OnShowNormalImageLarge();
    void OnShowPressImageLarge();
    void OnShowReleaseImageImageLarge();
    void OnShowHoverImageTrash();
    void OnShowNormalImageTrash();
    void OnShowPressImageTrash();
    void OnShowReleaseImageImageTrash();
    void OnShowHoverImageLanguage();
    void OnShowNormalImageLanguage();
    void OnShowPressImageLanguage();
    void OnShowReleaseImageImageLanguage();

    // Toolbar, frame and navigation.
    void OnShowHoverImageVexilon();
    void OnShowNormalImageVexilon();
    void OnShowReleaseImageVexilon();
    void OnShowHoverImageRam();
    void OnShowNormalImageRam();
    void OnShowPressImageRam();
    void OnShowReleaseImageRam();
    void OnShowHoverImageUninstall();
    void OnShowNormalImageUninstall();
    void OnShowPressImageUninstall();
    void OnShowReleaseImageUninstall();
    void OnShowHoverImageLoginItem();
    void OnShowNormalImageLoginItem();
    void OnShowPressImageLoginItem();
    void OnShowReleaseImageLoginItem();
    void OnShowHoverImagePreferences();
    void OnShowNormalImagePreferences();
    void OnShowPressImagePreferences();
    void OnShowReleaseImagePreferences();
    void OnStartAnalyzingMemoryStatus();
    void OnUninstaller();
    void OnLoginItems();
    void OnPreferences();
    void OnCheckUpdateQScan();
    void OpenHelpToolBar();
    void OnStopTree();
    void OnMaximized();
    void OnMinimized();
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum class Tab { Vexilon, Ram, Uninstall, LoginItem, Preferences };

    void CreateQScanToolBarItem();
    void initQScan();
    void SetPaletteQScan();
    void SetLayoutQScan();
    void SetButtonLayout();
    void ConnectSinals();
    void SetGermanGeometry();
    void SetFrenchGeometry();
    void SetItalianGeometry();
    void SetSpanishGeometry();
    void SetEnglishGeometry();
    void applyLayout(const ResultsLayout &layout);
    /// Header words and group titles of the result trees in the interface language.
    void retranslateTrees();

    ScanCategoryUi &cat(ScanCategory category) const;
    void categoryStarted(ScanCategory category);
    void categoryFinished(ScanCategory category);
    void handOverCore(bool completeScan);
    void openCategoryPage(ScanCategory category);
    void hoverCategoryButton(ScanCategory category);
    void releaseCategoryButton(ScanCategory category);
    void buildTree(ScanCategory category, unsigned int count, unsigned int step);
    void setTabLook(Tab tab, bool pressed);
    MyButton *tabButton(Tab tab) const;
    void tabHover(Tab tab);
    void tabPress(Tab tab);
    void tabRelease(Tab tab);
    void relayoutSizeLabel(QLabel *label, QLabel *strip, const QString &text, int margin, int wordWidth);
    /// The layout's height of a word label, or its font's where that is taller.
    static int wordHeight(QLabel *word, int layoutHeight);
    bool anyStartedFlag() const;
    /// "Scan Complete" shows only once no category runs and no tree is built.
    void updateCompleteHeading();
    void rowClicked(QTreeWidget *tree, QTreeWidgetItem *item, int column);
    /// What a click that changed `item`'s box does, in the normal mode. A
    /// partly ticked row that ticking leaves as it was, no other row of its
    /// tree changed, is unticked by the click.
    void propagateClickOf(QTreeWidget *tree, QTreeWidgetItem *item);
    /// The click's push-downs and roll-ups from the state the view gave `item`.
    void applyClickOf(QTreeWidget *tree, QTreeWidgetItem *item);
    /// The result trees' indexes for clicks, made at first use.
    selection::IndexCache &selectionIndexes();
    /// The rows of `items` (paths) and of the junk applications `apps` lose
    /// their marks, as a click on each would take them.
    void untickItems(const QStringList &items, const QStringList &apps);
    long long &selectedTotalOf(QTreeWidget *tree);
    /// The trees whose rows carry paths, in the order that says which of two
    /// checked rows of one path is its item.
    QList<QTreeWidget *> pathTrees() const;
    QString tallyTree(QTreeWidget *tree);
    void showSizeInfoOf(QTreeWidget *tree);
    selection::IndexCache *m_selectionIndexes = nullptr;
    /// The files the links of earlier clean-ups lead to: read from the
    /// user's records when `fresh` (a run made new ones) or on first use,
    /// off the window's thread while it waits, answering all but the user's
    /// input. While the scan's reading is under way: those read last.
    const selection::LinkTargets &linkTargets(bool fresh = false);
    /// Begins a reading of the record off the window's thread; asked while
    /// one is under way, another follows it. `forScan`: what its settling
    /// puts back into sight is told at the scan's end.
    void beginLinkReading(bool forScan);
    /// The reading's end, on the window's thread: its targets count from
    /// now on, and the trees built meanwhile keep their copies by them.
    void linkReadingEnded();
    /// Once the scan and its reading have ended: what the reading's
    /// settling put back into sight, in the notice a clean-up's end uses.
    void tellSettledByScan();
    /// Which copy of a duplicate set may be kept and which is fittest: the
    /// owner rule (folders found fit kept in `known`), the made links'
    /// targets and what the other trees list (read again where stale).
    selection::KeepRule keepRule(vex::KeptFolders &known, const selection::LinkTargets &targets);
    /// Where the languages tree's rows find their folders, for the removal
    /// and for what a request's last-copy guard looks at.
    cleanup::LanguageFolders languageFolders();
    std::shared_ptr<const selection::LinkTargets> m_linkTargets;
    /// The reading of the record under way, if any.
    QFutureWatcher<QStringList> *m_linkReading = nullptr;
    bool m_readLinksAgain = false;
    bool m_scanReading = false;
    /// Waits for a reading under way in linkTargets, one inside another.
    int m_linkWaits = 0;
    /// Trees built while a reading was under way, in the order built.
    QList<QPointer<QTreeWidget>> m_keepAfterReading;
    /// What the scan's readings put back into sight, not yet told.
    QVector<vex::GivenBack> m_settledByScan;
    /// What each tree lists for removal (selection::listedKeys), taken
    /// again only once a build changed the tree and a group needs it.
    QHash<QTreeWidget *, QHash<QString, selection::Place>> m_listedKeys;
    QSet<QTreeWidget *> m_listedStale;
    /// The checked bytes that the rows of several trees share, kept as rows
    /// come, change and go.
    std::unique_ptr<selection::OverlapTracker> m_overlap;

    ScanVolume m_volume;
    std::array<std::unique_ptr<ScanWorker>, kScanCategoryCount> m_workers;
    std::unique_ptr<ScanCategoryUi[]> m_categories;
    bool m_bScanCompleted = false;
    /// Per category of the scan under way: its finish has come. A start
    /// signal queued behind the finish must not open the category again.
    std::array<bool, kScanCategoryCount> m_categoryEnded{};
    int m_treeBuildDepth = 0;
    QPoint m_pressPoint;
    QPoint m_pressOffset;
};
