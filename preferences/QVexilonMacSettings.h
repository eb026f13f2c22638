#pragma once
// The preferences window: seven pages of preferences behind a side bar, the
// tool strip of the tool windows, and the store operations that load, save
// and apply the preferences (defaults, lists, launch agents).
#include "ui_VexilonMacSettings.h"

#include <QDialog>
#include <QPoint>
#include <QSettings>
#include <QStringList>
#include <QVariantMap>

class MyButtonSetting;
class MyButtonToolBar;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QListWidgetItem;

class QVexilonMacSettings : public QDialog, public Ui::VexilonMacSettings
{
    Q_OBJECT
public:
    explicit QVexilonMacSettings(QWidget *parent = nullptr);
    ~QVexilonMacSettings() override;

    // --- store operations (called by the tool windows, the window and tests)
    /// Loads every preference into the controls.
    void GetInitialSettings();
    /// Stores every control, sets the scan globals, the shared plist and the
    /// launch agents.
    void PerformPreferencesOperation();
    void GetUserName();
    QString GetBootOSVersion();
    void ByDefaultSettings();
    void GetFilterSettings();
    void OnInit();
    void GetLargeDuplicateSizeDaySettings();
    void intializeList();
    void SetFlags();
    void CreateFileFilterList();
    void CheckUninstallTool();
    void LoadSettings();
    void AddBlackListItemsinIgnoreList();
    void GetSchSize2(const QString &folder);
    void SetVexilonMacLauncherSettings();
    void SetUninstalleDeleteOption();
    void SetVolumeWatcher();
    void CreatePlistFile();
    void DeleteAtStartup();
    void loadSystem();
    void loadSystemForLauncher();
    void loadVolumeWatcherSystem();
    void CreatePlistFileToWatchTrash();
    void CreatePlistFileToWatchVolumes();
    void CreatePlistFileEveryday(int hour, int minute);
    void CreatePlistFileWeekly(int hour, int minute, int weekday);
    void CreatePlistFileMonthly(int day, int hour, int minute);
    QVariantMap CreateMyDictionaryEveryday(int hour, int minute);
    QVariantMap CreateMyDictionaryWeekly(int hour, int minute, int weekday);
    QVariantMap CreateMyDictionaryMonthly(int day, int hour, int minute);
    QVariantMap CreateMyDictionarytoWatchTrash();
    QVariantMap CreateMyDictionarytoWatchVolume();
    QVariantMap CreateSmartDictionary();

    // --- language resources page
    /// Builds the 44 language rows once: flag, name, stored tick; the
    /// machine's own language and English greyed.
    void GetLanguagesFileList();
    /// The locale of the running system ("fr_FR"), or empty.
    QString GetDefaultLocaleInBootOS();
    /// The language a locale names; empty when the locale table has none.
    QString GetDefaultLocale_CountryName(QString locale);
    /// The flag of a language name (exact spelling); null for any other text.
    QIcon GetLanguageIcon(QString language);

    // --- look and layouts
    void SetFixedSizeWidget();
    void SetEnglishGeometry();
    void SetGermanGeometry();
    void SetFrenchGeometry();
    void SetItalianGeometry();
    void SetSpanishGeometry();

    // --- interface-language switch
    void LoadEnglishLanguages();
    void LoadGermanLanguages();
    void LoadFrenchLanguages();
    void LoadItalianLanguages();
    void LoadSpanishLanguages();

    /// Sizes and texts that differ between the interface languages.
    struct LanguageLayout;

    QCheckBox *IOSBackupCheckBox = nullptr;
    QLabel *LanguageRowSpacerLabel = nullptr;
    QHBoxLayout *QuickStrictRowLayout = nullptr;
    QLabel *TitleTextLabel = nullptr;
    QLabel *SelectCategoryLabel = nullptr;
    MyButtonToolBar *VexilonToolTab = nullptr;
    MyButtonToolBar *RamToolTab = nullptr;
    MyButtonToolBar *UninstallToolTab = nullptr;
    MyButtonToolBar *LoginItemToolTab = nullptr;
    MyButtonToolBar *PreferencesToolTab = nullptr;
    QPushButton *CloseTitleButton = nullptr;
    QPushButton *MinimizeTitleButton = nullptr;
    QPushButton *MaximizeTitleButton = nullptr;
    QPushButton *HelpToolButton = nullptr;
    QPushButton *BackToolButton = nullptr;
    QPushButton *NextToolButton = nullptr;
    MyButtonSetting *GeneralCategoryButton = nullptr;
    MyButtonSetting *FolderSearchCategoryButton = nullptr;
    MyButtonSetting *LanguageCategoryButton = nullptr;
    MyButtonSetting *FileCategoryButton = nullptr;
    MyButtonSetting *DeviceCategoryButton = nullptr;
    MyButtonSetting *SchedulerCategoryButton = nullptr;
    MyButtonSetting *IgnoreListCategoryButton = nullptr;

    /// Current large/duplicate tab: 0 large files, 1 duplicate files.
    int LargeDuplicateTabIndex = 0;
    QStringList lstLargeFilter;
    QStringList lstDuplicateFilter;
    QStringList lstFilterPresets;
    QString strUserName;
    QString strUserPath;

signals:
    void removeFileFilterActivated();
    void removeFileFilterDeactivated();
    void OnNoUpdate();
    void GoToSelectVolume();
    void GoToQScanWin();
    void GoToUninstaller();
    void GoToMemory();
    void GoToLoginItem();

public slots:
    void OnOk();
    void OnCancel();
    void OnBack();
    void OnStartAnalyzingMemoryStatus();
    void OnShowPressImagePreferences();
    void OnShowPressImageGeneral();
    void OnShowPressImageScheduler();
    void OnShowPressImageVexilon();

private slots:
    void OnMinimized();
    void OnMaximized();
    void OnClose();
    void OnCheckUpdateChange(int state);
    void CheckUpdate();
    void ShowIfNoUpdate();
    void OpenHelpToolBar();
    void OnUninstaller();
    void OnLoginItems();
    void OnCheckUpdate();
    void OnNoUpdateAvailable();
    void OnBrowse();
    void OnSetEnable(int state);
    void OnSetDisable(int state);
    void ShowTabItem(int index);
    void SetCmbToolTip(const QString &text);
    void OnScheduleChange(int state);
    void OnShowPassword(int state);
    void OnIndexChange(int index);
    void OnUnchekInclude();
    void OnUnchekExclude();
    void OnLargeItemClick(QListWidgetItem *item);
    void OnDuplicateItemClick(QListWidgetItem *item);
    void SetTrashLimitValue(int value);
    void AddFilterFileToList();
    void RemoveFilterFileFromList();
    void OnRemoveFilterAdded();
    void OnPlistSetting(bool checked);
    void OnAddPath();
    void OnRemoveSelectedPath();
    void OnAddPathForUniversal();
    void OnRemovePathForUniversal();
    void OnAddPathForScourwell();
    void OnRemoveSelectedPathForScourwell();
    void OnAddPathForUniversalForScourwell();
    void OnRemovePathForUniversalForScourwell();
    void CheckComboItems(const QString &text);
    void OnAddApplicationInIgnoreList();
    void OnRemoveApplicationFromIgnoreList();
    void CheckItemClicked(QTreeWidgetItem *item, int column);
    void CheckItemSelected();
    void OnCheckAll();
    void OnUnCheckAll();
    void HandleSelectionOfItems(QTreeWidgetItem *item = nullptr, int column = 0);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    /// Writes a system-wide launch agent; when other users could change its
    /// program, writes nothing and notes why for the end of the save.
    bool writeAgentForEveryone(const QString &macFile, const QVariantMap &description);
    /// Shows each refusal noted during the save once, then forgets them.
    void tellAgentRefusals();
    void init();
    void CreateToolBarItems();
    void initQVexilonMacSettings();
    void SetLayout();
    void SetStyleSheetFile();
    void SetStyleSheetDevice();
    void SetStyleSheetFolderSearch();
    void SetStyleSheetGeneral();
    void SetStyleSheetScheduler();
    void SetStyleSheetLanguage();
    void SetStyleSheetIgnoreList();
    void SetStyleSheetofTabItem();
    void SetStyleSheet();
    void SetPalette();
    void SetPaletteListWidget();
    void SetPalettreeWidgetLangForScourwell();

    void applyLanguageLayout(const LanguageLayout &l);
    void loadLanguage(int language);
    void selectCategory(int index);
    void pictureCategory(int index, bool pressed);
    void selectToolTab(int index);
    void showWeekMonthFor(int interval);
    /// The scheduled run's time field shows the saved time; before the
    /// first save, the time of day.
    void showRunTime();
    /// The iOS-backup box shows the stored choice, usable while large files
    /// are searched.
    void showIOSBackupChoice(const QSettings &s);
    /// Each language row shows its stored tick; a greyed row (English, the
    /// machine's language), whose resources are never removed, none.
    void showLanguageTicks(const QSettings &s);
    int intervalOfText(const QString &text) const;
    void fillThresholdCombos();
    void loadFilterTab(int tab);
    void refillFolderTree(QTreeWidget *tree, const QString &stored, bool sizeHint);
    void addFolder(QTreeWidget *tree, bool bootVolumeList, bool sizeHint);
    void removeSelectedFolder(QTreeWidget *tree);
    void addIgnoreRow(const QString &name, const QString &iconPath);
    void returnToCaller(bool full);
    bool m_passwordEdited = false;
    bool m_firstRunPending = false;
    /// True while a first run stores its start values on its own: a refused
    /// agent is logged then, and told when the user saves.
    bool m_savingStartValues = false;
    /// The refusals of the save under way, each text once.
    QStringList m_agentRefusals;

    QPoint m_dragOffset;
    QPoint m_pressPosition;
    int m_windowWidth = 960;
    QString m_strLargeSizeNumber;
    QString m_strLargeDayNumber;
    QString m_strDuplicateSize;
};
