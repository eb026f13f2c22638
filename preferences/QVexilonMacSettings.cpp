/*
 * Runs the preferences window: a tool strip leading to the application's other windows, a side bar
 * that shows one of seven pages, and the wiring of the page widgets to their slots. The
 * constructor sets up the form, then init creates the buttons, loads the stored values, connects
 * the signals and, on a first run, saves the start values. Buttons, pictures and pages are matched
 * by index, so their tables and arrays must keep one order. Moving to another window passes on
 * this window's geometry and hides it. A language switch updates the stored words, flags and
 * translators, then restarts the tray agent if its icon is on.
 */
#include "preferences/QVexilonMacSettings.h"

#include "common/ButtonLooks.h"
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/SideButton.h"
#include "dialogs/CloseDialogs.h"
#include "platform/Plist.h"
#include "platform/UrlOpener.h"
#include "common/MacFont.h"
#include "preferences/MyButtonSetting.h"
#include "common/MyButtonToolBar.h"
#include "common/PrefGlobals.h"
#include "preferences/PrefStore.h"
#include "preferences/SharedPlist.h"
#include "preferences/TrayAgentControl.h"
#include "update/QCheckUpdate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTime>
#include <QUrl>

namespace {

// One side-bar entry. The name is the untranslated source text, marked for the translation tools
// here and passed to tr when the button is made.
struct Category
{
    const char *name;
    const char *picture;   // picture stem: img_<stem>Normal.png / img_<stem>Press.png
};
// Side-bar order; the page frames follow the same order (see pageFrames()).
const Category kCategories[7] = {
    {QT_TRANSLATE_NOOP("QVexilonMacSettings", "General"), "General"},
    {QT_TRANSLATE_NOOP("QVexilonMacSettings", "Folder Search"), "FolderSearch"},
    {QT_TRANSLATE_NOOP("QVexilonMacSettings", "Languages"), "Language"},
    {QT_TRANSLATE_NOOP("QVexilonMacSettings", "Files"), "File"},
    {QT_TRANSLATE_NOOP("QVexilonMacSettings", "Cleanup"), "Device"},
    {QT_TRANSLATE_NOOP("QVexilonMacSettings", "Scheduler"), "Scheduler"},
    {QT_TRANSLATE_NOOP("QVexilonMacSettings", "Ignore List"), "Ignorelist"}};

// Picture files of one tool tab, for the raised and the pressed look. The row number is the tab
// index that selectToolTab takes.
struct ToolTab
{
    const char *normal;
    const char *pressed;
};
// Vexilon, Memory, Uninstall, Login Items, Preferences.
const ToolTab kToolTabs[5] = {
    {"img_VexilonNormal.png", "img_VexilonPressed.png"},
    {"img_RamMemoryNormal.png", "img_RamMemoryPressed.png"},
    {"img_UninstallerNormal.png", "img_UninstallerPressed.png"},
    {"img_LoginItemNormal.png", "img_LoginItemPressed.png"},
    {"img_PreferencesNormal.png", "img_PreferencesPreseed.png"}};

// Used when the link plist names no help site.
const char *const kHelpBase = "https://www.vexilonmac.example";

} // namespace

QVexilonMacSettings::QVexilonMacSettings(QWidget *parent)
    : QDialog(parent)
{
    // Comes before setupUi so the substitutes are known when the form sets its fonts.
    addMacFontSubstitutes();
    setupUi(this);
    // Without a system frame the window needs its own close, minimize and maximize buttons, and
    // the mouse handlers below to move it.
    setWindowFlags(Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(QColor(97, 96, 110), Qt::SolidPattern));
    setAutoFillBackground(true);
    setPalette(pal);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centres on the whole virtual desktop, then lifts the window 50 pixels. A 1000 by 600
        // window on a 1920 by 1080 desktop goes to 460, 190.
        const QRect desk = screen->virtualGeometry();
        move((desk.width() - width()) / 2, (desk.height() - height()) / 2 - 50);
    }
    init();
    strCurrentOSVer = GetBootOSVersion();
    // Must follow init, which creates the tab buttons this call presses and pictures.
    OnShowPressImagePreferences();
    auto link = vex::openPlist(pApp.strLinkPlistPath);
    // Setting the index from code does not emit activated, the signal tied to OnIndexChange, so
    // showing the stored language does not run a language switch. A missing key shows item 0.
    ComboBoxLanguage->setCurrentIndex(link->value(QStringLiteral("LanguageType")).toInt());
}

QVexilonMacSettings::~QVexilonMacSettings() = default;

void QVexilonMacSettings::init()
{
    // The two calls that create buttons come first, since later code reaches the buttons through
    // member pointers. The loading calls run before the connections below, so changes they make to
    // widgets do not trigger those slots.
    CreateToolBarItems();
    initQVexilonMacSettings();
    SetLayout();
    GetUserName();
    ByDefaultSettings();
    GetFilterSettings();
    tabWidget->setCurrentIndex(0);
    SetStyleSheetofTabItem();
    GetLanguagesFileList();
    SetStyleSheet();
    SetPalette();
    SetPaletteListWidget();
    tabWidgetLargeDuplicate->setCurrentIndex(0);
    LargeDuplicateTabIndex = 0;
    OnInit();
    intializeList();
    SetFlags();
    // A scan reads the box itself, also before the window was ever opened.
    showIOSBackupChoice(*prefs::openPreferences());
    OkButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/img_OK.png)}QPushButton:hover { border-image: url(:/images/img_OK.png)}"
        "QPushButton:disabled { border-image: url(:/images/img_OK.png)}QPushButton:pressed { border-image: url(:/images/img_OK.png)}"
        "QPushButton {color : #ffffff;}"));
    // The sheet ends with two colour rules of equal weight. The later one wins, so this text is
    // dark grey while the OK button's is white.
    CancelButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/img_Reset.png)}QPushButton:hover { border-image: url(:/images/img_Reset.png)}"
        "QPushButton:disabled { border-image: url(:/images/img_Reset.png)}QPushButton:pressed { border-image: url(:/images/img_Reset.png)}"
        "QPushButton {color : #ffffff;}QPushButton {color : rgb(67,67,67);}"));
    treeWidget->setHeaderLabels({tr("   Language Resources")});
    CheckUninstallTool();
    RemoveApplicationButton->setEnabled(false);

    connect(BackToolButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnBack);
    connect(this, &QVexilonMacSettings::OnNoUpdate, this, &QVexilonMacSettings::ShowIfNoUpdate);
    // The signal carries an index but the slot wants the word, so the lambda looks it up. An index
    // of -1, as after clearing the combo, passes an empty text.
    connect(SchedulerComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { CheckComboItems(SchedulerComboBox->itemText(index)); });
    connect(CheckForUpdateCheckBox, &QCheckBox::stateChanged, this, &QVexilonMacSettings::OnCheckUpdateChange);
    connect(SchedularCheckBox, &QCheckBox::stateChanged, this, &QVexilonMacSettings::OnScheduleChange);
    connect(checkBoxPassword, &QCheckBox::stateChanged, this, &QVexilonMacSettings::OnShowPassword);
    connect(LargeFileCheckBox, &QCheckBox::stateChanged, this, &QVexilonMacSettings::OnSetEnable);
    // Uses clicked, not stateChanged as the boxes above do, so setting this box from code does not
    // call OnPlistSetting.
    connect(IOSBackupCheckBox, &QCheckBox::clicked, this, &QVexilonMacSettings::OnPlistSetting);
    connect(BrowseButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnBrowse);
    connect(CheckUpdateButton, &QPushButton::clicked, this, &QVexilonMacSettings::CheckUpdate);
    connect(AddFolderButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnAddPath);
    connect(RemoveFolderButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnRemoveSelectedPath);
    connect(AddFolderUniversal, &QPushButton::clicked, this, &QVexilonMacSettings::OnAddPathForUniversal);
    connect(RemoveFolderUniversal, &QPushButton::clicked, this, &QVexilonMacSettings::OnRemovePathForUniversal);
    connect(AddFolderUniversalForScourwell, &QPushButton::clicked, this, &QVexilonMacSettings::OnAddPathForScourwell);
    connect(RemoveFolderUniversalForScourwell, &QPushButton::clicked, this,
            &QVexilonMacSettings::OnRemoveSelectedPathForScourwell);
    connect(AddFolderLangForScourwell, &QPushButton::clicked, this,
            &QVexilonMacSettings::OnAddPathForUniversalForScourwell);
    connect(RemoveFolderLanForScourwell, &QPushButton::clicked, this,
            &QVexilonMacSettings::OnRemovePathForUniversalForScourwell);
    connect(tabWidgetLargeDuplicate, &QTabWidget::currentChanged, this, &QVexilonMacSettings::ShowTabItem);
    connect(fileFilterListWidget_2, &QListWidget::itemClicked, this, &QVexilonMacSettings::OnLargeItemClick);
    connect(fileFilterListWidget, &QListWidget::itemClicked, this, &QVexilonMacSettings::OnDuplicateItemClick);
    connect(CheckAllButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnCheckAll);
    connect(UncheckAllButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnUnCheckAll);
    connect(treeWidget, &QTreeWidget::itemClicked, this, &QVexilonMacSettings::HandleSelectionOfItems);
    connect(OkButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnOk);
    connect(CancelButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnCancel);
    // The large-file and duplicate tabs share the add, remove and tooltip slots, and the click
    // carries nothing that tells the two sets apart.
    connect(addFilterBtn_2, &QPushButton::clicked, this, &QVexilonMacSettings::AddFilterFileToList);
    connect(removeFilterBtn_2, &QPushButton::clicked, this, &QVexilonMacSettings::RemoveFilterFileFromList);
    connect(fileFilterCmbBox_2, &QComboBox::textActivated, this,
            &QVexilonMacSettings::SetCmbToolTip);
    connect(RemoveFilterButton_2, &QPushButton::clicked, this, &QVexilonMacSettings::OnRemoveFilterAdded);
    connect(addFilterBtn, &QPushButton::clicked, this, &QVexilonMacSettings::AddFilterFileToList);
    connect(removeFilterBtn, &QPushButton::clicked, this, &QVexilonMacSettings::RemoveFilterFileFromList);
    connect(fileFilterCmbBox, &QComboBox::textActivated, this,
            &QVexilonMacSettings::SetCmbToolTip);
    connect(RemoveFilterButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnRemoveFilterAdded);
    connect(AddApplicationButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnAddApplicationInIgnoreList);
    connect(RemoveApplicationButton, &QPushButton::clicked, this,
            &QVexilonMacSettings::OnRemoveApplicationFromIgnoreList);
    connect(treeWidgetBlackList, &QTreeWidget::itemClicked, this, &QVexilonMacSettings::CheckItemClicked);
    connect(treeWidgetBlackList, &QTreeWidget::itemSelectionChanged, this, &QVexilonMacSettings::CheckItemSelected);
    // textEdited fires for typing but not for setText, so filling the field from code does not
    // mark the password as edited.
    connect(lineEditPassWord, &QLineEdit::textEdited, this, [this] { m_passwordEdited = true; });

    lineEditSoundFilePath->setText(SoundFilesPath);
    timeEdit->setEnabled(true);
    showRunTime();
    // Range and value are set before valueChanged is connected, so SetTrashLimitValue does not run
    // here. The limit, its text and the label are therefore set by hand and must agree with the
    // spin value: 20 twentieths are 1 GiB.
    spinBoxInsteadOfSlider->setRange(1, 100);
    spinBoxInsteadOfSlider->setValue(20);
    lbLimitOfTrash = 1073741824.0L;
    strSpinBox = pApp.bFrench ? QStringLiteral("1 Go") : QStringLiteral("1 GB");
    TrashLabel->setText(strSpinBox);

    connect(spinBoxInsteadOfSlider, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &QVexilonMacSettings::SetTrashLimitValue);
    connect(RamToolTab, &QPushButton::clicked, this, &QVexilonMacSettings::OnStartAnalyzingMemoryStatus);
    connect(LoginItemToolTab, &QPushButton::clicked, this, &QVexilonMacSettings::OnLoginItems);
    connect(UninstallToolTab, &QPushButton::clicked, this, &QVexilonMacSettings::OnUninstaller);
    connect(MinimizeTitleButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnMinimized);
    connect(MaximizeTitleButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnMaximized);
    connect(CloseTitleButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnClose);
    connect(includeFileFilterBtnDuplicate, &QRadioButton::clicked, this, &QVexilonMacSettings::OnUnchekInclude);
    connect(excludeFileFilterBtnDuplicate, &QRadioButton::clicked, this, &QVexilonMacSettings::OnUnchekExclude);
    connect(LanguagePushButton, &QPushButton::clicked, this, &QVexilonMacSettings::OnCheckUpdate);

    AddBlackListItemsinIgnoreList();

    // A first run saves only now that the start values above are in place,
    // so the Trash limit, the scheduler time and the update interval stored
    // are real ones; the load repeats so every combo shows its default.
    if (m_firstRunPending) {
        // Cleared before the save and load, so code they reach no longer sees a first run as
        // pending.
        m_firstRunPending = false;
        GetInitialSettings();
        // Raised for this load alone, so code it reaches can tell the start values from a change
        // made by the user.
        m_savingStartValues = true;
        LoadSettings();
        m_savingStartValues = false;
    }
}

// --- tool strip ---------------------------------------------------------------

void QVexilonMacSettings::CreateToolBarItems()
{
    RamToolTab = new MyButtonToolBar(tr("Memory"), this);
    UninstallToolTab = new MyButtonToolBar(tr("Uninstall"), this);
    LoginItemToolTab = new MyButtonToolBar(tr("Login Items"), this);
    PreferencesToolTab = new MyButtonToolBar(tr("Preferences"), this);
    VexilonToolTab = new MyButtonToolBar(tr("Vexilon"), this);
    // Must keep the order of kToolTabs and of the array in selectToolTab: the index picks the
    // button, its pictures and the action below.
    MyButtonToolBar *tabs[5] = {VexilonToolTab, RamToolTab, UninstallToolTab, LoginItemToolTab, PreferencesToolTab};
    for (int i = 0; i < 5; ++i) {
        MyButtonToolBar *t = tabs[i];
        t->setStyleSheet(tabStyle(QLatin1String(kToolTabs[i].normal)));
        // Serves both picture signals: the look follows the button's down state, so a selected tab
        // keeps its pressed picture.
        auto same = [this, i, t] {
            t->setStyleSheet(tabStyle(QLatin1String(t->isDown() ? kToolTabs[i].pressed : kToolTabs[i].normal)));
        };
        connect(t, &MyButtonToolBar::ChangePixmap, this, same);
        connect(t, &MyButtonToolBar::OnUpdatePixmap, this, same);
        connect(t, &MyButtonToolBar::OnPressPixmap, this, [this, i] {
            // Marks the tab first, then opens its window. Index 4 falls to the default because
            // Preferences is this window.
            selectToolTab(i);
            switch (i) {
            case 0: OnShowPressImageVexilon(); break;
            case 1: OnStartAnalyzingMemoryStatus(); break;
            case 2: OnUninstaller(); break;
            case 3: OnLoginItems(); break;
            default: break;
            }
        });
        // Captures a copy of the pointer array, which is complete because all five buttons were
        // made before the loop. Releasing keeps this tab pictured as pressed and lifts the others,
        // but leaves their pictures alone.
        connect(t, &MyButtonToolBar::OnReleasePixmap, this, [this, i, tabs] {
            tabs[i]->setStyleSheet(tabStyle(QLatin1String(kToolTabs[i].pressed)));
            for (int j = 0; j < 5; ++j)
                if (j != i)
                    tabs[j]->setDown(false);
        });
    }
    auto titleButton = [this](const char *stem) {
        auto *b = new QPushButton(this);
        b->setFixedSize(12, 12);
        b->setStyleSheet(windowButtonStyle(QLatin1String("img_") + QLatin1String(stem)));
        return b;
    };
    CloseTitleButton = titleButton("Close");
    MinimizeTitleButton = titleButton("Minimize");
    MaximizeTitleButton = titleButton("Maximize");
    // These buttons get no parent here, unlike the title buttons. They must be placed in a layout
    // or given a parent to show inside the window and be deleted with it.
    auto toolButton = [](const char *stem, const QString &tip, int w) {
        auto *b = new QPushButton;
        b->setFixedSize(w, 22);
        b->setToolTip(tip);
        b->setStyleSheet(toolButtonStyle(QLatin1String("img_") + QLatin1String(stem)));
        return b;
    };
    HelpToolButton = toolButton("Help", tr("Help"), 40);
    BackToolButton = toolButton("Back", tr("Back"), 24);
    NextToolButton = toolButton("Next", tr("Next"), 24);
    connect(HelpToolButton, &QPushButton::clicked, this, &QVexilonMacSettings::OpenHelpToolBar);
    connect(ComboBoxLanguage, QOverload<int>::of(&QComboBox::activated), this, &QVexilonMacSettings::OnIndexChange);
}

// Sets down state and picture together for all five tabs, so exactly one looks selected when the
// index is 0 to 4. It opens no window.
void QVexilonMacSettings::selectToolTab(int index)
{
    MyButtonToolBar *tabs[5] = {VexilonToolTab, RamToolTab, UninstallToolTab, LoginItemToolTab, PreferencesToolTab};
    for (int i = 0; i < 5; ++i) {
        tabs[i]->setDown(i == index);
        tabs[i]->setStyleSheet(tabStyle(QLatin1String(i == index ? kToolTabs[i].pressed : kToolTabs[i].normal)));
    }
}

void QVexilonMacSettings::OnShowPressImagePreferences()
{
    selectToolTab(4);
}

void QVexilonMacSettings::OnShowPressImageVexilon()
{
    // The window number decides where the tab leads: 2 is the scan window, 1 the volume selection,
    // and any other number passes null.
    handOverToCleanUp(this, windowNumber == 2 ? pQScanWindow : windowNumber == 1 ? pQSelectVolume : nullptr);
}

void QVexilonMacSettings::OnStartAnalyzingMemoryStatus()
{
    // Stored in a shared variable before the null check, so it is updated even when there is no
    // window to open and this one stays visible.
    windowGeometry = geometry();
    if (!pGlobalMemoryCleanUpAnalyseWidget)
        return;
    pGlobalMemoryCleanUpAnalyseWidget->setGeometry(windowGeometry);
    pGlobalMemoryCleanUpAnalyseWidget->show();
    hide();
    // Queued, so the analysis starts only once control is back in the event loop and the switch of
    // windows is done. The slot is found by name at run time, so renaming it would break this call
    // without a compile error.
    QMetaObject::invokeMethod(pGlobalMemoryCleanUpAnalyseWidget, "StartAnalysingMemoryStatus", Qt::QueuedConnection);
}

void QVexilonMacSettings::OnUninstaller()
{
    windowGeometry = geometry();
    if (!pGlobalUninstaller)
        return;
    pGlobalUninstaller->setGeometry(windowGeometry);
    // Both calls run at once, not queued, so the uninstaller has finished them before it becomes
    // visible.
    QMetaObject::invokeMethod(pGlobalUninstaller, "OnPressDragDrop");
    QMetaObject::invokeMethod(pGlobalUninstaller, "SetFixedSizeWidget");
    pGlobalUninstaller->show();
    hide();
}

void QVexilonMacSettings::OnLoginItems()
{
    windowGeometry = geometry();
    if (!pLogLoginItems)
        return;
    pLogLoginItems->setGeometry(windowGeometry);
    pLogLoginItems->show();
    hide();
    // Runs directly, after the windows have changed places; this method returns only when the
    // search call does.
    QMetaObject::invokeMethod(pLogLoginItems, "FindLoginItems");
}

void QVexilonMacSettings::OnBack()
{
    // Runs before the volume window is shown and this one is hidden.
    PerformPreferencesOperation();
    if (pQSelectVolume) {
        windowGeometry = geometry();
        pQSelectVolume->setGeometry(windowGeometry);
        pQSelectVolume->show();
    }
    hide();
}

void QVexilonMacSettings::OpenHelpToolBar()
{
    if (pApp.bOnlineHelp) {
        // The first flag set wins. Italian gives "it" and thus a page name ending in
        // "standard-it-update-preferences.html".
        const char *page = pApp.bGerman ? "de" : pApp.bFrench ? "fr" : pApp.bItalian ? "it" : pApp.bSpanish ? "es" : "en";
        // Japanese and Chinese have no page of their own: the English one serves.
        const QString base = vex::openPlist(pApp.strLinkPlistPath)->value(QStringLiteral("HelpSiteLink")).toString();
        // The path starts with a slash, so the base is expected without one at its end. The arg
        // call applies to the path alone, so a percent sign in the stored base is not taken for a
        // place marker.
        const QString address = (base.isEmpty() ? QLatin1String(kHelpBase) : base)
            + QStringLiteral("/help/vexilon-mac-4-mac-standard-%1-update-preferences.html").arg(QLatin1String(page));
        vex::openUrl(QUrl(address));
        return;
    }
    vex::openUrl(QUrl::fromLocalFile(HelpFilePath + QStringLiteral("/help/Settings.htm")));
}

void QVexilonMacSettings::OnCheckUpdate()
{
    pApp.bUpdateCheckByUser = true;
    updateWindowTitle = true;
    // When the hook is set it replaces the built-in update window entirely.
    if (prefhooks::checkForUpdate) {
        prefhooks::checkForUpdate(this);
        return;
    }
    // Parented to this window, so it is deleted along with it at the latest. It is shown without
    // blocking, and a result of no updates arrives later through the signal.
    auto *check = new QCheckUpdate(this);
    connect(check, &QCheckUpdate::NoUpdates, this, &QVexilonMacSettings::OnNoUpdateAvailable);
    check->show();
}

void QVexilonMacSettings::OnNoUpdateAvailable()
{
    pApp.ShowMessage(2, tr("Your software has all latest updates installed."), 1);
}

void QVexilonMacSettings::OnCheckUpdateChange(int state)
{
    // Unchecked is 0, so the interval combo is enabled for any other state.
    comboBoxUpdates->setEnabled(state != 0);
}

void QVexilonMacSettings::CheckUpdate() {}

void QVexilonMacSettings::ShowIfNoUpdate()
{
    QMessageBox::information(nullptr, QStringLiteral("Vexilon Mac"), tr("There are no updates available."));
}

// --- side bar -----------------------------------------------------------------

void QVexilonMacSettings::initQVexilonMacSettings()
{
    treeWidget->setColumnWidth(0, 370);
    // Holds the addresses of the member pointers, so the loop can fill the members themselves. The
    // order must be that of kCategories.
    MyButtonSetting **buttons[7] = {&GeneralCategoryButton, &FolderSearchCategoryButton, &LanguageCategoryButton,
                                    &FileCategoryButton, &DeviceCategoryButton, &SchedulerCategoryButton,
                                    &IgnoreListCategoryButton};
    for (int i = 0; i < 7; ++i)
        *buttons[i] = new MyButtonSetting(tr(kCategories[i].name), this);
    // A second loop is needed because pictureCategory reads all seven member pointers, so every
    // button must exist before its first call.
    for (int i = 0; i < 7; ++i) {
        pictureCategory(i, false);
        MyButtonSetting *b = *buttons[i];
        auto same = [this, i, b] { pictureCategory(i, b->isDown()); };
        connect(b, &MyButtonToolBar::ChangePixmap, this, same);
        connect(b, &MyButtonToolBar::OnUpdatePixmap, this, same);
        connect(b, &MyButtonToolBar::OnPressPixmap, this, [this, i] { selectCategory(i); });
        // The page was already changed on press. The release only keeps this button pictured as
        // pressed and lifts the others.
        connect(b, &MyButtonToolBar::OnReleasePixmap, this, [this, i] {
            pictureCategory(i, true);
            MyButtonSetting *all[7] = {GeneralCategoryButton, FolderSearchCategoryButton, LanguageCategoryButton,
                                       FileCategoryButton, DeviceCategoryButton, SchedulerCategoryButton,
                                       IgnoreListCategoryButton};
            for (int j = 0; j < 7; ++j)
                if (j != i)
                    all[j]->setDown(false);
        });
    }
}

// Changes only the picture, never the down state. Index 1 pressed gives
// "img_FolderSearchPress.png".
void QVexilonMacSettings::pictureCategory(int index, bool pressed)
{
    MyButtonSetting *all[7] = {GeneralCategoryButton, FolderSearchCategoryButton, LanguageCategoryButton,
                               FileCategoryButton, DeviceCategoryButton, SchedulerCategoryButton, IgnoreListCategoryButton};
    all[index]->setStyleSheet(sideButtonSheet(QStringLiteral("img_%1%2.png")
                                               .arg(QLatin1String(kCategories[index].picture),
                                                    pressed ? QStringLiteral("Press") : QStringLiteral("Normal"))));
}

// Raises one page and its button and resets the other six. It works without a mouse press, so
// other code can open a page directly, as the two slots after it do.
void QVexilonMacSettings::selectCategory(int index)
{
    MyButtonSetting *all[7] = {GeneralCategoryButton, FolderSearchCategoryButton, LanguageCategoryButton,
                               FileCategoryButton, DeviceCategoryButton, SchedulerCategoryButton, IgnoreListCategoryButton};
    // Must follow the side-bar order: an entry moved in only one of the arrays would open the
    // wrong page.
    QFrame *frames[7] = {FrameRight, FrameFolderSearch, FrameLanguage, FrameFile, FrameDevice, FrameSchedule, FrameIgnoreList};
    all[index]->setDown(true);
    pictureCategory(index, true);
    for (int i = 0; i < 7; ++i)
        if (i != index) {
            pictureCategory(i, false);
            all[i]->setDown(false);
        }
    for (int i = 0; i < 7; ++i)
        frames[i]->setVisible(i == index);
}

void QVexilonMacSettings::OnShowPressImageGeneral()
{
    selectCategory(0);
}

// 5 is the place of Scheduler in kCategories and changes if that table is reordered.
void QVexilonMacSettings::OnShowPressImageScheduler()
{
    selectCategory(5);
}

// --- window behaviour -----------------------------------------------------------

void QVexilonMacSettings::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    dragged = false;
    // Two positions are kept: the offset from the frame's corner decides whether the press may
    // drag the window, the position inside the widget is what the move subtracts.
    m_dragOffset = e->globalPos() - frameGeometry().topLeft();
    m_pressPosition = e->pos();
    dragged = true;
}

void QVexilonMacSettings::mouseMoveEvent(QMouseEvent *e)
{
    // Only a press in the top strip, down to 67 pixels, moves the window. A move event names its
    // held buttons in buttons(), hence the mask. Pressed at 200, 40 and dragged to the global
    // point 350, 190, the window goes to 150, 150.
    if (m_dragOffset.y() <= 67 && dragged && (e->buttons() & Qt::LeftButton)) {
        move(e->globalPos() - m_pressPosition);
        e->accept();
    }
}

void QVexilonMacSettings::mouseReleaseEvent(QMouseEvent *)
{
    dragged = false;
}

void QVexilonMacSettings::OnMinimized()
{
    showMinimized();
}

void QVexilonMacSettings::OnMaximized()
{
    // The spacer label is visible only while maximized. It is switched before the window changes
    // size, so the new layout already counts it.
    if (isMaximized()) {
        LanguageRowSpacerLabel->hide();
        showNormal();
    } else {
        LanguageRowSpacerLabel->show();
        showMaximized();
    }
}

// Quits through the application without closing this window, so the question in closeEvent does
// not follow this one.
void QVexilonMacSettings::OnClose()
{
    auto question = makePopup<QVolumeClose>();
    const int result = question->exec();
    if (QPopupDialog::answeredWith(result, question->StartButton))
        qApp->quit();
}

// Handles a real close request, not hide(), so changing to another window asks nothing.
void QVexilonMacSettings::closeEvent(QCloseEvent *e)
{
    auto question = makePopup<QEventClose>();
    const int result = question->exec();
    if (QPopupDialog::answeredWith(result, question->StartButton)) {
        e->accept();
        qApp->quit();
    } else {
        // A close event is accepted unless told otherwise, so without this the window would close
        // despite the user's refusal.
        e->ignore();
    }
}

void QVexilonMacSettings::changeEvent(QEvent *e)
{
    // Installing or removing a translator sends this event, so one language switch can pass here
    // several times. The pointer test skips the block while there is no combo.
    if (e->type() == QEvent::LanguageChange && SizeComboBox) {
        // The layout refills the threshold combos; what the user chose must
        // survive the change of language.
        const int size = SizeComboBox->currentIndex();
        const int date = DateComboBox->currentIndex();
        const int unit = DuplicateComboBox->currentIndex();
        retranslateUi(this);
        SetFixedSizeWidget();
        // Restored by position, because the texts differ between languages. The check leaves the
        // combo alone when nothing was selected or the new list is shorter.
        if (size >= 0 && size < SizeComboBox->count())
            SizeComboBox->setCurrentIndex(size);
        if (date >= 0 && date < DateComboBox->count())
            DateComboBox->setCurrentIndex(date);
        if (unit >= 0 && unit < DuplicateComboBox->count())
            DuplicateComboBox->setCurrentIndex(unit);
    }
    QDialog::changeEvent(e);
}

// --- interface-language switch --------------------------------------------------

void QVexilonMacSettings::OnIndexChange(int)
{
    // Reads the combo itself and ignores the signal's argument. Only 0 to 4 have a switch; -1 or a
    // higher index does nothing.
    const int index = ComboBoxLanguage->currentIndex();
    if (index >= 0 && index <= 4)
        loadLanguage(index);
}

// The numbers in these five slots are the language indexes of prefs::intervalWords and the row
// numbers of the translator table in loadLanguage.
void QVexilonMacSettings::LoadEnglishLanguages() { loadLanguage(0); }
void QVexilonMacSettings::LoadGermanLanguages() { loadLanguage(1); }
void QVexilonMacSettings::LoadFrenchLanguages() { loadLanguage(2); }
void QVexilonMacSettings::LoadItalianLanguages() { loadLanguage(3); }
void QVexilonMacSettings::LoadSpanishLanguages() { loadLanguage(4); }

// The language must be 0 to 4. It indexes the translator table unchecked, and the flags and
// interval words know no other number.
void QVexilonMacSettings::loadLanguage(int language)
{
    // The word is taken before the translators change, while the combo still shows the old
    // language.
    strWeekMonth = SchedulerComboBox->currentText();
    iWeekMonth = SchedulerComboBox->currentIndex();
    {
        auto s = prefs::openPreferences();
        // "Weekly" with language 2 is stored as "Hebdomadaire". A word already in the new language
        // gives an empty result, and the stored value is left as it is.
        const QString word = prefs::retranslateInterval(strWeekMonth, language);
        if (!word.isEmpty())
            s->setValue(QStringLiteral("SchedulerInterval"), word);
    }
    // Every other flag is cleared, Japanese and Chinese included.
    pApp.bEnglish = language == 0;
    pApp.bGerman = language == 1;
    pApp.bFrench = language == 2;
    pApp.bItalian = language == 3;
    pApp.bSpanish = language == 4;
    pApp.bJapanese = false;
    pApp.bChinese = false;
    // Stored as text here, which the constructor's toInt reads back; the shared plist below gets
    // the plain number.
    vex::openPlist(pApp.strLinkPlistPath)->setValue(QStringLiteral("LanguageType"), QString::number(language));

    // The first five rows follow the language numbers. Japanese and Chinese have rows only so that
    // the loop can remove them.
    QTranslator *pairs[7][2] = {{&pApp.qtTranslatorEnglish, &pApp.ownTranslatorEnglish},
                                {&pApp.qtTranslatorGerman, &pApp.ownTranslatorGerman},
                                {&pApp.qtTranslatorFrench, &pApp.ownTranslatorFrench},
                                {&pApp.qtTranslatorItalian, &pApp.ownTranslatorItalian},
                                {&pApp.qtTranslatorSpanish, &pApp.ownTranslatorSpanish},
                                {&pApp.qtTranslatorJapanese, &pApp.ownTranslatorJapanese},
                                {&pApp.qtTranslatorChinese, &pApp.ownTranslatorChinese}};
    for (int i = 0; i < 7; ++i)
        if (i != language) {
            QCoreApplication::removeTranslator(pairs[i][0]);
            QCoreApplication::removeTranslator(pairs[i][1]);
        }
    // Qt asks the translator installed last first, so the application's own texts take precedence
    // over Qt's. Each installation also sends the event that changeEvent uses to refresh the form.
    QCoreApplication::installTranslator(pairs[language][0]);
    QCoreApplication::installTranslator(pairs[language][1]);

    // Written before the tray agent restarts, so the new language number is already in place when
    // the agent comes up.
    sharedplist::update({{QStringLiteral("LanguageType"), language}});
    // A missing entry reads as false, so a tray agent whose icon is off is not started by a change
    // of language.
    if (sharedplist::read().value(QStringLiteral("VexilonMacIcone")).toBool()) {
        trayagent::stop();
        trayagent::start(MainApplicationPath);
    }
}
