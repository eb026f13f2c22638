/*
 * Lists the login items as checkable rows and removes the checked ones through loginitems::remove.
 * FindLoginItems copies the query's answer into the parallel lists strListPath, strListKind and
 * strListName, and ShowLoginItems makes one row per name and stores the list index in it.
 * HideLoginItems turns checked rows back into name and path by that index, removes them, then
 * queries and lists anew. The constructor creates the buttons before it lays them out and connects
 * them, and leaves the window in a busy view that the first listing ends. The navigation methods
 * clear the rows before another tool window takes over the frame.
 */
#include "tools/loginitems/LoginItems.h"

#include "common/ButtonLooks.h"
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/SideButton.h"
#include "dialogs/NavigationNotices.h"
#include "platform/Plist.h"
#include "platform/VisibleText.h"
#include "common/MyButtonToolBar.h"
#include "common/PrefGlobals.h"
#include "preferences/QVexilonMacSettings.h"
#include "scan/MyButton.h"
#include "scan/QScan.h"
#include "tools/ToolWindowParts.h"
#include "tools/loginitems/LoginItemQuery.h"
#include "tools/memory/QMemoryCleanUpAnalyseWidget.h"
#include "common/HomeGlobals.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMovie>
#include <QVBoxLayout>

namespace {

// One row per interface language: German, French, Italian, Spanish, English.
struct LoginLayout {
    toolshell::FrameLayout frame;
    // Size of the side button's font, applied by applyLanguage; the Spanish row has 12, the others
    // 13.
    int sideFontSize;
};
// The first two numbers of a row repeat the width and height the constructor picks from the
// language flags, for example 1100 and 650 for Spanish. Change both places together, or the window
// starts in one size and gets another when the language is applied.
const LoginLayout kLayouts[] = {
    {{1060, 650, 105, 105}, 13},
    {{1058, 650, 134, 146}, 13},
    {{980, 650, 117, 127}, 13},
    {{1100, 650, 117, 124}, 12},
    {{960, 650, 86, 86}, 13},
};
// These values index kLayouts, so their order must stay that of its rows: Spanish is 3 and picks
// the fourth row.
enum { German, French, Italian, Spanish, English };

// The trailing blanks belong to the lookup key. tr() finds the translation by the exact source
// text, so adding or dropping a blank here makes the header fall back to English until the
// translation files have the same text.
const char *const kNameHeader = QT_TRANSLATE_NOOP("LoginItems",
    "Name                                                                                        ");

// Builds the style sheet for one of the side button's two pictures; every change of its look in
// this window comes through here.
QString sideSheet(bool pressed)
{
    return sideButtonSheet(pressed ? QStringLiteral("img_LoginPressed.png") : QStringLiteral("img_LoginNormal.png"));
}

} // namespace

LoginItems::LoginItems(QWidget *parent) : ToolWindowShell(parent)
{
    setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    // English is the default, used when none of the four flags is set. The flags are tested in
    // order, so the first one set wins.
    int width = 960;
    if (pApp.bGerman)
        width = 1060;
    else if (pApp.bFrench)
        width = 1058;
    else if (pApp.bItalian)
        width = 980;
    else if (pApp.bSpanish)
        width = 1100;
    m_windowSize = QSize(width, 650);
    resize(m_windowSize);

    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QColor(97, 96, 110));
    setPalette(pal);
    setAutoFillBackground(true);

    // Must exist before SetLayoutLoginItem puts it into the side bar and SetPaletteLoginItem
    // connects its signals.
    m_pLoginItemsButton = new MyButton(tr("Login Items"), this);
    m_pLoginItemsButton->setStyleSheet(sideSheet(false));
    // Disabled, it looks so: grey, its words faint.
    HideButton->setStyleSheet(actionButtonStyle());

    // Comes before the connects below and in SetPaletteLoginItem, which need the tool bar's
    // buttons to exist.
    CreateToolBarItems();
    // The general help slot is taken off first; with both connected, one click would run both.
    disconnect(m_pButtonHelp, SIGNAL(clicked()), this, SLOT(OpenHelpToolBar()));
    connect(m_pButtonHelp, SIGNAL(clicked()), this, SLOT(openHelpPage()));
    SetLayoutLoginItem();
    SetPaletteLoginItem();
    OnShowPressImageLogin();

    const QRect desktop = QApplication::desktop()->geometry();
    // Centred, then raised by 50 pixels: on a desktop of 1440 by 900 a window of 960 by 650 lands
    // at x 240 and y 125 - 50 = 75.
    move((desktop.width() - this->width()) / 2, (desktop.height() - this->height()) / 2 - 50);
    OnShowPressImageLoginItem();
    SetFixedSizeWidget();
}

// Nests the form's widgets into layouts: title strip on top, side bar and content side by side
// below it, button strip at the bottom. The content column holds both the list and the busy label;
// which of them is seen depends on what is hidden.
void LoginItems::SetLayoutLoginItem()
{
    toolparts::buildTitleStrip(this, HeaderLabel, &m_pLabelTitle, &m_pLabelTitlePad);

    m_pLabelManageLoginItems = toolparts::sideHeading(tr("      Manage Login Items"));
    auto *side = new QVBoxLayout(FrameLoginItem);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    side->addWidget(m_pLabelManageLoginItems);
    side->addWidget(m_pLoginItemsButton);
    side->addWidget(toolparts::sideFiller());

    m_pLabelTreeSpacer = new QLabel;
    m_pLabelTreeSpacer->setFixedHeight(15);
    LabelLoginItem->setStyleSheet(QStringLiteral("QLabel {color : #ffffff;}"));
    auto *content = new QVBoxLayout(FrameRightLoginItem);
    content->setSpacing(10);
    content->setContentsMargins(13, 0, 13, 0);
    content->addWidget(m_pLabelTreeSpacer);
    content->addWidget(LabelLoginItem);
    content->addWidget(LabelDescription);
    content->addWidget(treeWidget);
    content->addWidget(ProgressLabel, 0, Qt::AlignCenter);
    // The list and its labels stay hidden while the busy label is shown; ShowLoginItems shows
    // these same four widgets once the rows are in. A widget added to one of the two loops belongs
    // in the other too.
    for (QWidget *w : {static_cast<QWidget *>(treeWidget), static_cast<QWidget *>(LabelLoginItem),
                       static_cast<QWidget *>(m_pLabelTreeSpacer), static_cast<QWidget *>(LabelDescription)})
        w->hide();

    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(FrameLoginItem);
    middle->addWidget(FrameRightLoginItem);

    auto *bottom = new QHBoxLayout(BottomStripLabel);
    bottom->setContentsMargins(0, 0, 10, 1);
    bottom->addWidget(new QLabel);
    bottom->addWidget(HideButton);

    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(HeaderLabel);
    window->addLayout(middle);
    window->addWidget(BottomStripLabel);
}

// Does more than colours: it connects the tool bar, the side button and the tree, sets up the
// tree's columns and starts the busy picture. It therefore needs the buttons made earlier in the
// constructor.
void LoginItems::SetPaletteLoginItem()
{
    connect(m_pButtonBack, SIGNAL(clicked()), this, SLOT(OnBack()));
    connect(m_pButtonMinimize, SIGNAL(clicked()), this, SLOT(OnMinimized()));
    connect(m_pButtonMaximize, SIGNAL(clicked()), this, SLOT(OnMaximized()));
    connect(m_pButtonClose, SIGNAL(clicked()), this, SLOT(OnClose()));
    // The four signals of the side button lead to slots that only choose its picture and its down
    // state; none of them loads the list.
    connect(m_pLoginItemsButton, SIGNAL(ChangePixmap()), this, SLOT(OnShowHoverImageLogin()));
    connect(m_pLoginItemsButton, SIGNAL(OnUpdatePixmap()), this, SLOT(OnShowNormalImageLogin()));
    connect(m_pLoginItemsButton, SIGNAL(OnPressPixmap()), this, SLOT(OnShowPressImageLogin()));
    connect(m_pLoginItemsButton, SIGNAL(OnReleasePixmap()), this, SLOT(OnShowReleaseImageLogin()));
    // Keyboard activation only: a mouse click on a tab never clicks.
    connect(m_pButtonRam, SIGNAL(clicked()), this, SLOT(OnStartAnalyzingMemoryStatus()));
    connect(m_pButtonUninstall, SIGNAL(clicked()), this, SLOT(OnUninstaller()));

    QPalette pal;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setBrush(g, QPalette::WindowText, Qt::white);
        pal.setBrush(g, QPalette::Highlight, QColor(51, 153, 255));
    }
    // Disabled text is dark grey, while the active and inactive groups set above get white.
    pal.setBrush(QPalette::Disabled, QPalette::WindowText, QColor(69, 69, 69));
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(g, QPalette::Base, QColor(51, 47, 55));
        pal.setBrush(g, QPalette::Window, QColor(51, 47, 55));
    }
    treeWidget->setPalette(pal);
    // The sheet gives the tree's text the dark #454545; ShowLoginItems therefore sets a white
    // foreground on both cells of each row.
    treeWidget->setStyleSheet(
        QStringLiteral("QTreeWidget {color: #454545; background-color: #565661; alternate-background-color: #60606d;}"
                       "QHeaderView::section {background-color: rgb(66, 66, 76); color: white; border-right: 1px solid "
                       "#74748D; height: 25px;}"
                       "QTreeView::indicator:checked {image: url(:/images/img_SelectCheckBox.png);}"
                       "QTreeView::indicator:unchecked {image: url(:/images/img_UnSelectCheckBox.png);}"
                       "QTreeView::indicator:indeterminate {image: url(:/images/img_PartiallyCheckBox.png);}")
        + toolshell::scrollBarStyle()
        + QStringLiteral("QTreeWidget {border: 1px solid #32323a;}"
                         "QTreeView::branch:open:has-children {image: url(:/images/img_DownArrow.png);}"
                         "QTreeView::branch:closed:has-children {image: url(:/images/img_RightArrow.png);}"
                         "QTreeView::item:selected {background-color:  #3399FF;color: white;}"));
    // Lets the view measure one row and use that height for the rest. This holds because
    // ShowLoginItems gives each row the same size hint; rows of differing height would be drawn
    // wrongly.
    treeWidget->setUniformRowHeights(true);
    treeWidget->header()->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    treeWidget->setAlternatingRowColors(true);
    treeWidget->header()->setDefaultAlignment(Qt::AlignCenter);
    treeWidget->setColumnCount(2);
    treeWidget->setHeaderLabels({tr(kNameHeader), tr("Kind")});
    treeWidget->setColumnWidth(0, 400);
    // Not the final width: the last section is stretched below, so this column takes the width the
    // name column leaves.
    treeWidget->setColumnWidth(1, 60);
    treeWidget->header()->setMinimumSectionSize(170);
    treeWidget->header()->setStretchLastSection(true);
    treeWidget->header()->setCascadingSectionResizes(false);
    // The rows are all top-level items without children, so no room is kept for expand arrows.
    treeWidget->setRootIsDecorated(false);

    // No row exists yet, so nothing can be checked; updateRemoveButton enables the button later.
    HideButton->setEnabled(false);
    connect(treeWidget, SIGNAL(itemClicked(QTreeWidgetItem *, int)), this, SLOT(OnItemClicked(QTreeWidgetItem *, int)));
    // A check mark set from the keyboard counts as much as a click.
    connect(treeWidget, &QTreeWidget::itemChanged, this, &LoginItems::updateRemoveButton);
    connect(HideButton, SIGNAL(clicked()), this, SLOT(HideLoginItems()));

    treeWidget->clear();
    ProgressLabel->show();
    // The window is the movie's parent and deletes it. It must be created before ShowLoginItems
    // runs, which stops it without a null check.
    m_pMovie = new QMovie(QStringLiteral(":/images/img_ScanLoad.gif"), QByteArray(), this);
    ProgressLabel->setMovie(m_pMovie);
    m_pMovie->start();
}

// ---- query, rows and removal ----

void LoginItems::FindLoginItems()
{
    OnShowPressImageLoginItem();
    OnShowPressImageLogin();
    // The old rows stay on view until the query has returned. Lists and rows are then replaced
    // together, with no events handled in between, so a stored row index is not used against lists
    // of another query.
    const loginitems::Lists lists = loginitems::query();
    strListPath = lists.path;
    strListKind = lists.kind;
    strListName = lists.name;
    treeWidget->clear();
    ShowLoginItems();
}

// Expects an empty tree and lists just filled, as FindLoginItems and HideLoginItems leave them. It
// appends without clearing, so calling it twice in a row would list each item twice.
void LoginItems::ShowLoginItems()
{
    // The list was just emptied (its rows come now, none checked): Remove
    // has nothing to act on, also while the events below are let through.
    updateRemoveButton();
    QCoreApplication::processEvents();
    QFileIconProvider icons;
    const QFont font(QStringLiteral("Helvetica Neue"), 12);
    for (int i = 0; i < strListName.size(); ++i) {
        // A value holding ", " makes one list longer than the others: read
        // only what each list has.
        const QString path = loginitems::entryAt(strListPath, i);
        // An item without a path gets a null icon here and then the general file picture, as does
        // a path for which the provider has no icon.
        QIcon icon = path.isEmpty() ? QIcon() : icons.icon(QFileInfo(path));
        if (icon.isNull())
            icon = QIcon(QStringLiteral(":/images/img_File.png"));
        // Given the tree as parent, the row is in the tree at once. The setters below therefore
        // emit itemChanged and run updateRemoveButton, which finds no check mark and leaves the
        // button disabled.
        auto *row = new QTreeWidgetItem(treeWidget);
        // An explicit state is what makes the view draw a check box; without one the row could not
        // be marked.
        row->setCheckState(0, Qt::Unchecked);
        // The shown text may differ from the real name, so the row's text must not be used to
        // identify the item.
        row->setText(0, visibleText(strListName.at(i)));
        // The kind is looked up as a translation key at run time. The temporary byte array lives
        // until the end of the statement, so the pointer stays valid during the call.
        row->setText(1, tr(loginitems::entryAt(strListKind, i).toUtf8().constData()));
        // The index back into the lists, so the removal knows the item's path.
        row->setData(0, Qt::UserRole, i);
        for (int c = 0; c < 2; ++c) {
            row->setForeground(c, Qt::white);
            row->setFont(c, font);
        }
        row->setTextAlignment(1, Qt::AlignCenter);
        row->setIcon(0, icon);
        // Row height of 26 leaves two pixels above and below the 22 pixel icon set after the loop.
        row->setSizeHint(0, QSize(26, 26));
    }
    treeWidget->setIconSize(QSize(22, 22));
    m_pMovie->stop();
    ProgressLabel->clear();
    ProgressLabel->hide();
    for (QWidget *w : {static_cast<QWidget *>(treeWidget), static_cast<QWidget *>(LabelLoginItem),
                       static_cast<QWidget *>(m_pLabelTreeSpacer), static_cast<QWidget *>(LabelDescription)})
        w->show();
}

// Works in two passes: first the names and paths of the checked rows are copied, then the removals
// run. With rows 0 and 2 checked, two pairs are collected and two removals follow. With none
// checked the list is merely queried again.
void LoginItems::HideLoginItems()
{
    struct Checked {
        QString name;
        QString path;
    };
    // Holds copies, so the removals depend neither on the rows nor on the lists, both of which are
    // replaced afterwards.
    QList<Checked> checked;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = treeWidget->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked)
            continue;
        // entryAt is used for both lists because they can differ in length when a value contains
        // the separator.
        const int index = row->data(0, Qt::UserRole).toInt();
        // The name as listed, never as the row spells it out.
        checked << Checked{loginitems::entryAt(strListName, index), loginitems::entryAt(strListPath, index)};
    }
    // Each removal names the item by its name and its path, never by a name
    // alone; the list is then asked for again, so an item that stayed shows.
    for (const Checked &c : checked)
        loginitems::remove(c.name, c.path);
    // The new query repeats what FindLoginItems does, but without marking the tab and the side
    // button again.
    const loginitems::Lists lists = loginitems::query();
    strListPath = lists.path;
    strListKind = lists.kind;
    strListName = lists.name;
    treeWidget->clear();
    ShowLoginItems();
}

void LoginItems::OnItemClicked(QTreeWidgetItem *, int)
{
    updateRemoveButton();
}

void LoginItems::updateRemoveButton()
{
    // The search ends at the first checked row. An empty tree leaves this false and so disables
    // the button.
    bool any = false;
    for (int i = 0; i < treeWidget->topLevelItemCount() && !any; ++i)
        any = treeWidget->topLevelItem(i)->checkState(0) == Qt::Checked;
    HideButton->setEnabled(any);
}

// ---- side button ----

void LoginItems::sideButtonLook(bool pressed)
{
    m_pLoginItemsButton->setStyleSheet(sideSheet(pressed));
}

// Hover and leave both follow the down state, so the selected button keeps its pressed picture
// when the mouse moves over or off it.
void LoginItems::OnShowHoverImageLogin() { sideButtonLook(m_pLoginItemsButton->isDown()); }
void LoginItems::OnShowNormalImageLogin() { sideButtonLook(m_pLoginItemsButton->isDown()); }
void LoginItems::OnShowReleaseImageLogin() { sideButtonLook(true); }
void LoginItems::OnShowPressImageLogin()
{
    // Set before later hover or leave events arrive, since their slots read isDown to choose the
    // picture.
    m_pLoginItemsButton->setDown(true);
    sideButtonLook(true);
}

// ---- navigation ----

void LoginItems::navigateTo(ToolTab which)
{
    switch (which) {
    case ToolTab::Vexilon: OnVexilon(); break;
    case ToolTab::Ram: OnStartAnalyzingMemoryStatus(); break;
    case ToolTab::Uninstall: OnUninstaller(); break;
    case ToolTab::Preferences: OnPreferences(); break;
    // This window's own tab is already in front, so choosing it changes nothing and keeps the
    // check marks.
    case ToolTab::LoginItem: break;
    }
}

void LoginItems::handOver(QWidget *target)
{
    toolparts::handOver(this, target);
}

void LoginItems::OnVexilon()
{
    treeWidget->clear();
    // windowNumber decides where this tab leads: 2 gives the scan window, 1 the volume selection.
    // Another value, or a window that is null, gives no target and this window stays in front.
    QWidget *target = windowNumber == 2 ? pQScanWindow : windowNumber == 1 ? pQSelectVolume : nullptr;
    if (!target)
        return;
    toolparts::invokeIfPresent(target, "OnShowPressImageVexilon");
    handOver(target);
}

void LoginItems::OnStartAnalyzingMemoryStatus()
{
    treeWidget->clear();
    // The cast gives null for a missing window as well as for one of another class. enterFrom
    // takes over position and visibility itself, so handOver is not called here.
    if (auto *memory = qobject_cast<QMemoryCleanUpAnalyseWidget *>(pGlobalMemoryCleanUpAnalyseWidget))
        memory->enterFrom(this);
}

void LoginItems::OnUninstaller()
{
    if (!pGlobalUninstaller)
        return;
    treeWidget->clear();
    // The slot is called by name, and the result tells whether the target has it. If not, the two
    // picture slots are called instead, with bDropArea set before the second one runs.
    if (!toolparts::invokeIfPresent(pGlobalUninstaller, "OnPressDragDrop")) {
        toolparts::invokeIfPresent(pGlobalUninstaller, "OnShowPressImageUninstall");
        bDropArea = true;
        toolparts::invokeIfPresent(pGlobalUninstaller, "OnShowPressImageDragDrop");
    }
    if (auto *shell = qobject_cast<ToolWindowShell *>(pGlobalUninstaller))
        shell->SetFixedSizeWidget();
    handOver(pGlobalUninstaller);
}

void LoginItems::OnPreferences()
{
    bReset = true;
    treeWidget->clear();
    if (!m_pGlobalVexilonMacSettings)
        return;
    m_pGlobalVexilonMacSettings->GetInitialSettings();
    handOver(m_pGlobalVexilonMacSettings);
    // A key absent from the preference file reads as false, so the box ends up unchecked.
    const bool ios = vex::openPlist(strPrefFileSettingPath)->value(QStringLiteral("iOSLargeFileClean"), false).toBool();
    m_pGlobalVexilonMacSettings->IOSBackupCheckBox->setChecked(ios);
    // The memory window stores 4 at the same point, so the value tells which of the two windows
    // opened the preferences.
    windowNumberForLoginItem = 5;
}

void LoginItems::OnBack()
{
    // The question is asked only while rows are listed; with an empty tree the way back is
    // immediate. An answer other than StartButton keeps the window and its rows.
    if (treeWidget->topLevelItemCount() > 0) {
        auto question = makePopup<LoginBackPouUpForMemory>();
        const int result = question->exec();
        if (!QPopupDialog::answeredWith(result, question->StartButton))
            return;
    }
    treeWidget->clear();
    if (!pQSelectVolume)
        return;
    toolparts::enableHomeTabs();
    handOver(pQSelectVolume);
}

void LoginItems::openHelpPage()
{
    // Japanese and Chinese have no page of their own: the English one opens.
    toolshell::openInBrowser(toolshell::helpPageUrl(helpTopic(), helpFile(), true));
}

void LoginItems::freeResultLists()
{
    QScan::CleanList();
}

// ---- per-language layouts ----

void LoginItems::applyLanguage(int row)
{
    // The row is used unchecked, so callers must pass one of the enum values, 0 to 4.
    const LoginLayout &l = kLayouts[row];
    // Texts set from code are not covered by the form's own retranslation, so they are translated
    // again here.
    treeWidget->setHeaderLabels({tr(kNameHeader), tr("Kind")});
    m_pLabelManageLoginItems->setText(tr("      Manage Login Items"));
    m_pLoginItemsButton->setText(tr("Login Items"));
    // The stored size follows the language, replacing the one the constructor chose.
    m_windowSize = QSize(l.frame.width, l.frame.height);
    applyFrameLayout(l.frame);
    m_pLoginItemsButton->setFont(QFont(QStringLiteral("Helvetica neue"), l.sideFontSize));
}

// These overrides differ only in the row they pass; a new language needs an enum value, a kLayouts
// row and an override.
void LoginItems::SetGermanGeometry() { applyLanguage(German); }
void LoginItems::SetFrenchGeometry() { applyLanguage(French); }
void LoginItems::SetItalianGeometry() { applyLanguage(Italian); }
void LoginItems::SetSpanishGeometry() { applyLanguage(Spanish); }
void LoginItems::SetEnglishGeometry() { applyLanguage(English); }
