#pragma once
// The home window: the volume tree, the details of the chosen volume, the
// scan launch with its running size, and the way out to the other tools.
#include "ui_SelectVolumeDialog.h"
#include "common/ToolWindowShell.h"

#include <QPointer>
#include <QStringList>

class AboutDlg;
class QAction;
class QGetVolumeThread;
class QLabel;
class QMenu;
class QMenuBar;
class QMovie;
class QScan;
class QSettingNotCheckedInfo;
class QTreeWidgetItem;
class ScanHomeLink;
class ScanStopSchedule;
enum class ScanNavigation;
struct Drive;

class QSelectVolume : public ToolWindowShell, public Ui::SelectVolumeDialog
{
    Q_OBJECT
public:
    /// Whether the volume list is ready when the window is made. A window
    /// made while the list is still being read waits for showVolumeList().
    enum class VolumeList { Ready, Later };
    explicit QSelectVolume(QWidget *parent = nullptr, VolumeList volumes = VolumeList::Ready);
    ~QSelectVolume() override;
    /// Fills the window from the volume list, once; the constructor does it
    /// when the list is ready.
    void showVolumeList();
    /// Makes the login items, uninstaller, memory and preferences windows,
    /// those not made yet.
    void createToolWindows();
    /// Makes them right after the window is first painted.
    void createToolWindowsOnceShown();

    // Texts of sizes and volumes.
    static QString GetTotalSpace(qint64 bytes);
    static QString GetFreeSpace(const QString &deviceIdentifier);
    static QString GetSize(qint64 bytes);
    static QString GetBootDisk(const QString &deviceIdentifier);
    static QString GetBootOSVersion();

    /// Running size of a scan; callable from any thread: the effect happens
    /// on the GUI thread, queued.
    void OnCSCacheSize(qint64 size, QString path);

    bool CheckIfNoOptionSelectedForVexilonMac();
    bool CheckIfNoOptionSelectedForPurloc();
    void ShowGeneralSetting();
    void SetImageCache();
    void SetImageExtension();
    void SetImageLog();
    void SetImageDuplicate();
    void SetImageLarge();
    void SetImageTrash();
    void SetImageJunk();
    void SetImageLanguage();

    void ShowVolume();
    void GetVolumeDetails(Drive *drive, bool boot);
    /// Start view back: details and Scan shown, scanning view and Stop hidden.
    void restoreStartView();

    void ReadBlackListPlistFile();
    void CleanBlackList();
    void ReadIgnoreFileList();
    void GetDefaultBrowser();
    /// The LaunchServices preferences domain the browser lookup reads.
    static QString launchServicesPreferences();

    QString GetEmailSupport() const;
    QString GetViewSupport() const;
    QString GetGenerateTicket() const;
    QString GetKnowledgebase() const;

    /// Opens a tool from the results window `from`; the tool's clean-up tab
    /// then leads back to the results (windowNumber 2).
    void navigateFromResults(QWidget *from, ScanNavigation where);

    /// True while a rebuild of the volume list runs.
    bool volumeListRebuilding() const;
    ScanStopSchedule *stopSchedule() const { return m_pStopSchedule; }
    /// The latest notice of the scan launch (freed when closed).
    QPointer<QWidget> m_pNotice;

    QScan *m_pScan = nullptr;
    QPointer<AboutDlg> m_pAboutDlg; ///< the latest About box; freed once closed
    QSettingNotCheckedInfo *m_pSettingNotCheckedInfo = nullptr;
    QGetVolumeThread *m_pVolumeThread = nullptr;
    QMovie *m_pRefreshMovie = nullptr;
    QMovie *m_pScanMovie = nullptr;
    QMovie *m_pMovieCache = nullptr, *m_pMovieExtension = nullptr, *m_pMovieLog = nullptr,
           *m_pMovieDuplicate = nullptr, *m_pMovieLarge = nullptr, *m_pMovieLanguage = nullptr,
           *m_pMovieTrash = nullptr, *m_pMovieJunk = nullptr;
    QLabel *m_pImageCache = nullptr, *m_pImageExtension = nullptr, *m_pImageLog = nullptr,
           *m_pImageDuplicate = nullptr, *m_pImageLarge = nullptr, *m_pImageLanguage = nullptr,
           *m_pImageTrash = nullptr, *m_pImageJunk = nullptr;
    QLabel *m_pLabelCache = nullptr, *m_pLabelExtension = nullptr, *m_pLabelLog = nullptr,
           *m_pLabelDuplicate = nullptr, *m_pLabelLarge = nullptr, *m_pLabelJunk = nullptr,
           *m_pLabelLanguage = nullptr, *m_pLabelTrash = nullptr;
    QLabel *m_pSelectVolumeLabel = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QLabel *m_pTitleSpacer = nullptr;
    QMenuBar *m_pMenuBar = nullptr;
    QMenu *m_pAppMenu = nullptr;
    QMenu *m_pHelpMenu = nullptr;
    QAction *m_pActionHelpTopics = nullptr, *m_pActionAbout = nullptr, *m_pActionEmailSupport = nullptr,
            *m_pActionViewSupport = nullptr, *m_pActionGenerateTicket = nullptr, *m_pActionKnowledgeBase = nullptr;

public slots:
    void OnStart();
    void OnPreferences();
    void OnCSLargeSize(qint64 size, QString path);
    void OnCSTrashSize(qint64 size, QString path);
    void OnCSDuplicateSize(qint64 size, QString path);
    void OnCSSystemJunkSize(qint64 size, QString path);
    void OnCSLanguageSize(qint64 size, QString path);
    void OnThisPage(bool);

private slots:
    void OnKnowledgeBase();
    void OnGenerateTicket();
    void OnViewSupport();
    void OnEmailSupport();
    void OpenMenuHelp();
    void OpenAboutProduct();
    void OnLoginItems();
    void OnStartAnalyzingMemoryStatus();
    void OnUninstaller();
    void OnDriveSelection(QTreeWidgetItem *item, int column);
    void OnLabelClicked();
    void OnCancel();
    void OnStopImmediately();
    void GetDriveRefresh();
    void OnInitializeVolume();

protected:
    bool event(QEvent *e) override;
    void navigateTo(ToolTab which) override;
    QString helpTopic() const override;
    QString helpFile() const override;
    bool closeBlockedByWork() const override;
    void freeResultLists() override;
    void retranslateForm() override;
    void SetGermanGeometry() override;
    void SetFrenchGeometry() override;
    void SetItalianGeometry() override;
    void SetSpanishGeometry() override;
    void SetEnglishGeometry() override;

private:
    void init();
    void ConnectSignal();
    void SetPalette();
    void CreateMenu();
    void CreateMenuBar();
    void SetLayout();
    void applyHomeLayout(int language);
    void startVolumeRebuild();
    void connectDriveWatcher();
    /// Identifier of the selected volume; empty when none is selected.
    QString selectedDriveIdentifier() const;
    /// Mount point test of the selected volume before a scan.
    bool selectedVolumeMounted() const;
    void addFoundSize(qint64 size, const QString &path);
    /// A volume row's name, capacity and free space in the interface language.
    QString volumeRowText(const Drive *drive) const;
    void retranslateVolumeRows();
    void setNavigationEnabled(bool enabled);
    void markRowDone(QMovie *movie, QLabel *image);
    void openSupport(const QString &address);
    /// `number` 1 from the home window, 2 from the results window.
    void openLoginItemsFrom(QWidget *from, int number);
    void openMemoryFrom(QWidget *from, int number);
    void openUninstallerFrom(QWidget *from, int number);
    void openPreferencesFrom(QWidget *from, int number);

    ScanStopSchedule *m_pStopSchedule = nullptr;
    ScanHomeLink *m_pScanLink = nullptr;
    bool m_bRebuildPending = false;
    bool m_volumeListShown = false;
    bool m_toolWindowsOnPaint = false;
};

/// The home window (pQSelectVolume) as its own class; null before it exists.
QSelectVolume *homeWindowInstance();
