/*
 * Builds the uninstaller window and switches between its four pages, which one index names
 * throughout: 0 the drop page, 1 applications, 2 widgets, 3 plug-ins. The constructor works in a
 * fixed order, UninstallInit making pages and connections before SetLayoutQUninstaller places
 * them. A press on a page button shows that page's container and hands over to ShowTabItem; four
 * flags, true for a page that may be opened, keep the page already showing from being opened
 * again. Texts set through say and sayTr are recorded by label, and retranslateForm makes them
 * again after a change of language.
 */
#include "uninstaller/QUninstaller.h"

#include "common/ButtonLooks.h"
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/SideButton.h"
#include "dialogs/DialogGlobals.h"
#include "common/MyButtonToolBar.h"
#include "common/PrefGlobals.h"
#include "scan/MyButton.h"
#include "scan/QScan.h"
#include "uninstaller/DropArea.h"
#include "common/UninstallerGlobals.h"
#include "common/HomeGlobals.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString kLineSheet = QStringLiteral("QLabel {background-color : #42424c;}");
const QString kHeaderZone = QStringLiteral("QLabel {background-color : #656572;}QLabel {color : #ffffff;}");
const QString kDetailZone = QStringLiteral("QLabel {background-color : #6e6d7d;}QLabel {color : #ffffff;}");
const QString kPageHeader = QStringLiteral("QLabel {background-color : #60606d;}QLabel {color : #ffffff;}");

QFont helvetica(int points, int weight = -1)
{
    QFont f(QStringLiteral("Helvetica Neue"), points);
    if (weight >= 0)
        f.setWeight(weight);
    return f;
}

// A negative height fixes the width alone and lets the layout stretch the label, as for the
// panel's last label (220, -1). A font size of 0 keeps the default font.
QLabel *fixedLabel(int w, int h, int fontSize = 0)
{
    auto *l = new QLabel;
    if (h >= 0)
        l->setFixedSize(w, h);
    else
        l->setFixedWidth(w);
    if (fontSize)
        l->setFont(helvetica(fontSize));
    return l;
}

// Puts one style sheet together from parts shared by the four trees. `branches` adds the open and
// closed arrows that the drop tree needs for its root rows; `selectedBranch` carries the selection
// colour into the indentation in front of a row.
QString treeStyle(bool branches, bool selectedBranch)
{
    QString s = QStringLiteral(
        "QTreeView{color: #454545;background-color: #565661;alternate-background-color: #60606d;selection-color: "
        "#3399FF;selection-background-color: #3399FF;}");
    s += QStringLiteral(
        "QHeaderView::down-arrow { image: url(:/images/img_down_arrow.png);width: 20px; height:7px; "
        "subcontrol-position: center right; }QHeaderView::up-arrow { image: url(:/images/img_up_arrow.png);width: "
        "20px; height:7px; subcontrol-position: center right;}QHeaderView::section{background-color: rgb(66, 66, "
        "76);color: white;border-left: 0px solid #74748D;border-right: 1px solid #74748D;border-top: 0px solid "
        "#74748D;border-bottom: 0px solid #74748D; height:25px;margin: 0px;background:rgb(66, 66, 76);bold}");
    s += QStringLiteral(
        "QTreeView::indicator:checked {image: url(:/images/img_SelectCheckBox.png);}QTreeView::indicator:unchecked "
        "{image: url(:/images/img_UnSelectCheckBox.png);}QTreeView::indicator:indeterminate {image: "
        "url(:/images/img_PartiallyCheckBox.png);}");
    s += toolshell::scrollBarStyle();
    s += QStringLiteral("QTreeWidget { border-left: 1px solid #32323a;border-right: 1px solid #32323a;border-top: 1px "
                        "solid #32323a;border-bottom: 1px solid #32323a;}");
    if (branches)
        s += QStringLiteral("QTreeView::branch:open {image: url(:/images/img_DownArrow.png);}"
                            "QTreeView::branch:closed:has-children {image: url(:/images/img_RightArrow.png);}");
    s += QStringLiteral("QTreeView::item:selected {background-color:  #3399FF;color: white;}");
    if (selectedBranch)
        s += QStringLiteral("QTreeView:branch:selected{background-color: #3399FF;}");
    return s;
}

// Active and inactive groups get the same brushes, so the trees do not change colour when the
// window loses the focus.
QPalette treePalette()
{
    QPalette p;
    const QColor base(66, 66, 76);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setBrush(g, QPalette::WindowText, QBrush(Qt::white));
        p.setBrush(g, QPalette::Highlight, QBrush(QColor(66, 153, 255)));
        p.setBrush(g, QPalette::Base, QBrush(base));
        p.setBrush(g, QPalette::Window, QBrush(base));
    }
    p.setBrush(QPalette::Disabled, QPalette::WindowText, QBrush(base));
    p.setBrush(QPalette::Disabled, QPalette::Base, QBrush(base));
    p.setBrush(QPalette::Disabled, QPalette::Window, QBrush(base));
    return p;
}
} // namespace

// The 17 labels of the side column. listingLabel and placeholder are not among them, so hiding a
// panel through this list leaves the heading to be hidden separately, as UninstallInit does for
// the plug-ins.
QList<QLabel *> QUninstaller::InfoPanel::labels() const
{
    return {topLine, title, iconLeft, icon, iconRight, name, midLine, gap, sizeCaption, sizeValue, whereCaption,
            whereValue, createdCaption, createdValue, modifiedCaption, modifiedValue, fill};
}

// The order counts: the form's widgets come first, the tool bar buttons before their connections,
// the pages before the layout that places them, and the tab pictures last.
QUninstaller::QUninstaller(QWidget *parent) : ToolWindowShell(parent)
{
    setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    // The width is chosen once from the language at start, 960 when none of the four flags is set;
    // retranslateForm translates the texts later but does not change it.
    int width = 960;
    if (pApp.bGerman)
        width = 1060;
    else if (pApp.bFrench)
        width = 1058;
    else if (pApp.bItalian)
        width = 980;
    else if (pApp.bSpanish)
        width = 1100;
    resize(width, 650);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(QColor(97, 96, 110)));
    setAutoFillBackground(true);
    setPalette(pal);

    CreateToolBarItems();
    // Keyboard activation of these two tabs leads on without the press slot.
    connect(m_pButtonRam, SIGNAL(clicked()), this, SLOT(OnStartAnalyzingMemoryStatus()));
    connect(m_pButtonLoginItem, SIGNAL(clicked()), this, SLOT(OnLoginItems()));
    UninstallInit();
    SetLayoutQUninstaller();

    const QRect desk = QApplication::desktop()->geometry();
    // Centred, then raised by 50: a 960 by 650 window on a 1440 by 900 desktop goes to x = 240 and
    // y = 125 - 50 = 75.
    move((desk.width() - this->width()) / 2, (desk.height() - height()) / 2 - 50);
    m_pProgressMovie = new QMovie(progressAnimation(), QByteArray(), this);
    OnShowPressImageUninstall();
}

// The stop flag is set in the body because member objects, the threads included, are destroyed
// after it, and the base class deletes the child widgets after those.
QUninstaller::~QUninstaller()
{
    // The workers end before the widgets they report to.
    bRiroZuzedovStop = true;
}

// Any index other than 0, 1 and 2 gives the plug-in page; pageContainer and treeOf follow the same
// rule.
MyButton *QUninstaller::pageButton(int index) const
{
    switch (index) {
    case 0: return m_pDragDropButton;
    case 1: return m_pApplicationButton;
    case 2: return m_pWidgetsButton;
    default: return m_pPluginButton;
    }
}

QLabel *QUninstaller::pageContainer(int index) const
{
    switch (index) {
    case 0: return DragDropLabel;
    case 1: return ApplicationLabel;
    case 2: return WidgetLabel;
    default: return PluginLabel;
    }
}

// The drop page has no panel: index 0 would give the plug-in panel, so pass 1 to 3.
QUninstaller::InfoPanel &QUninstaller::panelOf(int index)
{
    return index == 1 ? m_app : index == 2 ? m_widget : m_plugin;
}

QTreeWidget *QUninstaller::treeOf(int index) const
{
    switch (index) {
    case 0: return m_pDropArea;
    case 1: return m_pApplicationTree;
    case 2: return m_pWidgetTree;
    default: return m_pPluginTree;
    }
}

namespace {
struct PageLook {
    const char *caption;
    const char *normal;
    const char *pressed;
};
// Indexed by page, so the order must match pageButton. The macro just marks a caption for
// translation; trClass translates it when the button is made. In a button text "&&" shows as one
// "&".
const PageLook kPages[] = {
    {QT_TRANSLATE_NOOP("QUninstaller", "Drag && Drop App"), "img_UninstallNormal.png", "img_UninstallPressed.png"},
    {QT_TRANSLATE_NOOP("QUninstaller", "Apps"), "img_ApplicationNormal.png", "img_ApplicationPressed.png"},
    {QT_TRANSLATE_NOOP("QUninstaller", "Widgets"), "img_WidgetsNormal.png", "img_WidgetsPressed.png"},
    {QT_TRANSLATE_NOOP("QUninstaller", "Plugins"), "img_PluginsNormal.png", "img_PluginsPressed.png"},
};

QString pageSheet(int index, bool pressed)
{
    return sideButtonSheet(QLatin1String(pressed ? kPages[index].pressed : kPages[index].normal));
}
} // namespace

// Builds a listing page: the heading on top, below it the tree with the information column at its
// right. `tree` is a reference to the window's own pointer, which is set here. The widgets are
// made without a parent; setting the layout on `page` makes them its children, so the page owns
// them.
void QUninstaller::buildPage(InfoPanel &p, QTreeWidget *&tree, QLabel *page, const char *title, const char *listing,
                             int listingLeft, int rowLeft, int pageLeft)
{
    p.topLine = fixedLabel(220, 2);
    p.title = fixedLabel(220, 41, 16);
    p.title->setAlignment(Qt::AlignCenter);
    sayTr(p.title, title);
    // Widths add up to the column's 220: 78 + 64 + 78 for the icon row, and 78 + 142 for a caption
    // with its value further down.
    p.iconLeft = fixedLabel(78, 64);
    p.icon = fixedLabel(64, 64);
    p.iconRight = fixedLabel(78, 64);
    p.name = fixedLabel(220, 41, 12);
    p.name->setAlignment(Qt::AlignCenter);
    p.midLine = fixedLabel(220, 2);
    p.gap = fixedLabel(220, 9, 18);
    p.gap->setAlignment(Qt::AlignCenter);
    auto caption = [this](const char *text) {
        QLabel *l = fixedLabel(78, 24, 12);
        sayTr(l, text);
        return l;
    };
    p.sizeCaption = caption(QT_TRANSLATE_NOOP("QUninstaller", "    Size :       "));
    p.whereCaption = caption(QT_TRANSLATE_NOOP("QUninstaller", "    Where :       "));
    p.createdCaption = caption(QT_TRANSLATE_NOOP("QUninstaller", "    Created :       "));
    p.modifiedCaption = caption(QT_TRANSLATE_NOOP("QUninstaller", "    Modified :       "));
    p.sizeValue = fixedLabel(142, 24, 12);
    p.whereValue = fixedLabel(142, 24, 12);
    p.createdValue = fixedLabel(142, 24, 12);
    p.modifiedValue = fixedLabel(142, 24, 12);
    p.fill = fixedLabel(220, -1);

    auto *icons = new QGridLayout;
    icons->addWidget(p.iconLeft, 0, 0);
    icons->addWidget(p.icon, 0, 1);
    icons->addWidget(p.iconRight, 0, 2);
    auto *captions = new QGridLayout;
    captions->setAlignment(Qt::AlignLeft);
    const QLabel *pairs[4][2] = {{p.sizeCaption, p.sizeValue},
                                 {p.whereCaption, p.whereValue},
                                 {p.createdCaption, p.createdValue},
                                 {p.modifiedCaption, p.modifiedValue}};
    for (int r = 0; r < 4; ++r) {
        captions->addWidget(const_cast<QLabel *>(pairs[r][0]), r, 0);
        captions->addWidget(const_cast<QLabel *>(pairs[r][1]), r, 1);
    }
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(p.topLine);
    column->addWidget(p.title);
    column->addLayout(icons);
    column->addWidget(p.name);
    column->addWidget(p.midLine);
    column->addWidget(p.gap);
    column->addLayout(captions);
    column->addWidget(p.fill);

    tree = new QTreeWidget;
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(rowLeft, 0, 0, 0);
    row->addWidget(tree, 1);
    row->addLayout(column);

    p.listingLabel = new QLabel;
    p.listingLabel->setFixedHeight(60);
    p.listingLabel->setFont(helvetica(15));
    sayTr(p.listingLabel, listing);
    p.listingLabel->setContentsMargins(listingLeft, 15, 0, 0);
    p.placeholder = new QLabel;
    auto *box = new QVBoxLayout;
    box->setSpacing(0);
    box->setContentsMargins(pageLeft, 0, 0, 0);
    box->addWidget(p.listingLabel);
    box->addLayout(row);
    box->addWidget(p.placeholder);
    p.placeholder->hide();
    p.placeholder->setAttribute(Qt::WA_TranslucentBackground);
    page->setLayout(box);
    tree->hide();

    p.listingLabel->setStyleSheet(kPageHeader);
    p.topLine->setStyleSheet(kLineSheet);
    p.midLine->setStyleSheet(kLineSheet);
    for (QLabel *l : {p.title, p.iconLeft, p.icon, p.iconRight, p.name})
        l->setStyleSheet(kHeaderZone);
    for (QLabel *l : {p.gap, p.sizeCaption, p.sizeValue, p.whereCaption, p.whereValue, p.createdCaption,
                      p.createdValue, p.modifiedCaption, p.modifiedValue, p.fill})
        l->setStyleSheet(kDetailZone);
}

// Makes the page buttons, the pages and their signals. It needs the form from setupUi, and
// SetLayoutQUninstaller needs the buttons made here.
void QUninstaller::UninstallInit()
{
    MyButton **buttons[] = {&m_pDragDropButton, &m_pApplicationButton, &m_pWidgetsButton, &m_pPluginButton};
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = new MyButton(trClass(kPages[i].caption), this);
        pageButtons[i] = *buttons[i];
    }
    for (int i = 0; i < 4; ++i)
        pageButton(i)->setStyleSheet(pageSheet(i, false));
    strListAppName.clear();
    strDirPath.clear();
    m_pScanMovie = new QMovie(QStringLiteral(":/images/img_Scan.gif"), QByteArray(), this);
    tabWidget->setCurrentIndex(0);

    m_pDropArea = new DropArea(nullptr);
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *first = new QVBoxLayout;
    first->setContentsMargins(0, 0, 0, 0);
    first->setSpacing(0);
    // Adding the label to the page's layout takes it out of the layout the drop area gave it and
    // makes it a child of DragDropLabel. That is why hiding the tree below leaves the drop picture
    // visible.
    first->addWidget(m_pDropArea->pLabel);
    auto *second = new QVBoxLayout;
    second->setSpacing(0);
    second->setContentsMargins(3, 0, 12, 0);
    second->addWidget(m_pDropArea);
    outer->addLayout(first);
    outer->addLayout(second);
    DragDropLabel->setLayout(outer);
    m_pDropArea->hide();
    QPalette dropPal = palette();
    dropPal.setBrush(QPalette::Window, QBrush(QColor(96, 96, 109)));
    DragDropLabel->setPalette(dropPal);
    sayTr(DragDropLabel, QT_TRANSLATE_NOOP("QUninstaller", "Drop App to Uninstall"));

    // The last three numbers are left margins for the heading's text, the tree row and the whole
    // page. Apps and widgets shift the page by 13; the plug-in page shifts heading text and row by
    // 13 each instead, so its heading's background starts at the page's edge.
    buildPage(m_app, m_pApplicationTree, ApplicationLabel, QT_TRANSLATE_NOOP("QUninstaller", "App Information"),
              QT_TRANSLATE_NOOP("QUninstaller", "Listing Installed Apps"), 0, 0, 13);
    buildPage(m_widget, m_pWidgetTree, WidgetLabel, QT_TRANSLATE_NOOP("QUninstaller", "Widget Information"),
              QT_TRANSLATE_NOOP("QUninstaller", "Listing Installed Widgets"), 0, 0, 13);
    m_pWidgetTree->setColumnCount(6);
    buildPage(m_plugin, m_pPluginTree, PluginLabel, QT_TRANSLATE_NOOP("QUninstaller", "Plugin Information"),
              QT_TRANSLATE_NOOP("QUninstaller", "Listing Installed Plugins"), 13, 13, 0);
    m_plugin.title->setWordWrap(true);
    m_pPluginTree->setColumnCount(6);
    for (QLabel *l : m_plugin.labels())
        l->hide();
    m_plugin.listingLabel->hide();

    StopButton->setEnabled(false);
    updateUninstallButton();
    DeleteButtonBottom->show();
    tabWidget->hide();

    SetPaletteUninstaller();
    m_pAppRootItem = nullptr;
    bItem = false;
    SetPaletteDropAreaTree();
    SetPaletteApplicationTree();
    SetPaletteWidgetTree();
    SetPalettePluginTree();

    connect(StopButton, SIGNAL(clicked()), this, SLOT(OnCancel()));
    say(LeftDescLabel1, [this] { return pageDescription(0); });
    // Slot names are put together at run time: "1" is the prefix the SLOT macro adds, so
    // "DragDrop" gives SLOT(OnShowHoverImageDragDrop()). The compiler does not check them; after a
    // rename of a slot, connect would fail with a warning when the window is made. The four names
    // stand in page order.
    const char *names[] = {"DragDrop", "Application", "Widgets", "Plugin"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray n(names[i]);
        connect(pageButton(i), SIGNAL(ChangePixmap()), this, QByteArray("1OnShowHoverImage" + n + "()").constData());
        connect(pageButton(i), SIGNAL(OnUpdatePixmap()), this,
                QByteArray("1OnShowNormalImage" + n + "()").constData());
        connect(pageButton(i), SIGNAL(OnPressPixmap()), this, QByteArray("1OnShowPressImage" + n + "()").constData());
        connect(pageButton(i), SIGNAL(OnReleasePixmap()), this,
                QByteArray("1OnShowReleaseImageImage" + n + "()").constData());
    }
    connect(m_pButtonMinimize, SIGNAL(clicked()), this, SLOT(OnMinimized()));
    connect(m_pButtonMaximize, SIGNAL(clicked()), this, SLOT(OnMaximized()));
    connect(m_pButtonClose, SIGNAL(clicked()), this, SLOT(OnClose()));
    DragDropLabel->setStyleSheet(QStringLiteral(
        "QLabel{qproperty-alignment: AlignLeft;padding: 26px 0px 10px 10px;color: rgb(255, 255, 255);}"));
    DragDropLabel->setFont(helvetica(15));
    m_pDropArea->pLabel->setAlignment(Qt::AlignCenter);
    // The flag has to be true for the press below to take effect, as the handler returns at once
    // for a page marked as showing.
    bDropArea = true;
    OnShowPressImageDragDrop();
    for (int i : {3, 1, 2, 0})
        pageButton(i)->setEnabled(true);
}

void QUninstaller::SetPaletteUninstaller()
{
    m_pDropArea->pLabel->setAlignment(Qt::AlignCenter);
    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setBrush(g, QPalette::Base, QBrush(QColor(248, 248, 248)));
        p.setBrush(g, QPalette::Window, QBrush(QColor(248, 248, 248)));
        p.setBrush(g, QPalette::AlternateBase, QBrush(QColor(240, 240, 240)));
    }
    for (QTreeWidget *t : {m_pApplicationTree, m_pPluginTree, m_pWidgetTree, static_cast<QTreeWidget *>(m_pDropArea)}) {
        t->setFocusPolicy(Qt::NoFocus);
        t->setAlternatingRowColors(true);
    }
    m_pDropArea->pLabel->setPalette(p);
    // Cleared and set to tab 0 before the connections below, so neither the drop area's `changed`
    // nor the tab widget's currentChanged reaches this window's slots yet.
    m_pDropArea->clearDropArea();
    tabWidget->show();
    tabWidget->setCurrentIndex(0);
    m_pDropArea->pLabel->setAlignment(Qt::AlignCenter);

    // With the default connection type, a signal sent from a worker thread is queued and its slot
    // runs in the window's thread, where widgets may be touched.
    connect(&m_ScriptThread, SIGNAL(OnDropStart()), this, SLOT(OnDragProcessStart()));
    connect(&m_ScriptThread, SIGNAL(enterSubIteminTreeWidget()), this, SLOT(ReadFile()));
    connect(&m_ScriptThread, SIGNAL(enterApplicationIteminTreeWidget()), this, SLOT(ReadFileApplicationFiles()));
    connect(&m_ScriptThread, SIGNAL(enterAppSubIteminTreeWidget()), this, SLOT(ReadAppSubFile()));
    connect(&m_ScriptThread, SIGNAL(enterFileForWidgetFiles()), this, SLOT(ReadForWidgetFiles()));
    connect(&m_ScriptThread, SIGNAL(enterFileForPluginFiles()), this, SLOT(ReadForPluginFiles()));
    connect(&m_ScanThread, SIGNAL(OnProcessComplete()), this, SLOT(OnThreadFinish()));
    connect(DeleteButtonBottom, SIGNAL(clicked()), this, SLOT(DeleteSelectedItemsPath()));
    connect(m_pDropArea, SIGNAL(itemdropped(QStringList)), this, SLOT(itemDisplay(QStringList)));
    connect(m_pDropArea, SIGNAL(changed(const QMimeData *)), this, SLOT(updateFormatsTable(const QMimeData *)));
    connect(m_pDropArea, SIGNAL(itemClicked(QTreeWidgetItem *, int)), this,
            SLOT(onItemClickedDropArea(QTreeWidgetItem *, int)));
    connect(m_pDropArea, SIGNAL(ScanInProgress()), this, SLOT(OnScan()));
    connect(m_pDropArea, SIGNAL(OnButtonHide()), this, SLOT(OnHideButton()));
    // closeFill sends OnButtonShow with rows or without, so OnDragProcessFinish runs for an empty
    // result too; OnDropFinish below leads to the same slot.
    connect(m_pDropArea, SIGNAL(OnButtonShow()), this, SLOT(OnDragProcessFinish()));
    connect(m_pApplicationTree, SIGNAL(itemClicked(QTreeWidgetItem *, int)), this,
            SLOT(onItemClickedApplications(QTreeWidgetItem *, int)));
    connect(m_pWidgetTree, SIGNAL(itemClicked(QTreeWidgetItem *, int)), this,
            SLOT(onItemClickedWidgets(QTreeWidgetItem *, int)));
    connect(m_pPluginTree, SIGNAL(itemClicked(QTreeWidgetItem *, int)), this,
            SLOT(onItemClickedPlugins(QTreeWidgetItem *, int)));
    connect(tabWidget, SIGNAL(currentChanged(int)), this, SLOT(ShowTabItem(int)));
    // setInitials resets the drop page as a whole, and through m_clears it also ends a fill that
    // is running.
    connect(this, SIGNAL(setInitials()), m_pDropArea, SLOT(clearDropArea()));
    connect(this, SIGNAL(OnDropFinish()), this, SLOT(OnDragProcessFinish()));
}

// Places the widgets made so far: the title strip with the tool tabs, the category column with the
// pages beside it, and the bottom strip. It has to run after UninstallInit, whose page buttons go
// into the column.
void QUninstaller::SetLayoutQUninstaller()
{
    m_ProtectedAppList = uninst::protectedApplications();

    HeaderLabel->setPixmap(QPixmap(QStringLiteral(":/images/img_TitleBarStrip.png")));
    HeaderLabel->setScaledContents(true);
    HeaderLabel->setAlignment(Qt::AlignCenter);
    auto *strip = new QVBoxLayout;
    strip->setContentsMargins(8, 8, 8, 21);
    auto *titleRow = new QHBoxLayout;
    auto *windowButtons = new QHBoxLayout;
    windowButtons->setSpacing(8);
    windowButtons->setContentsMargins(0, 0, 0, 0);
    windowButtons->addWidget(m_pButtonClose);
    windowButtons->addWidget(m_pButtonMinimize);
    windowButtons->addWidget(m_pButtonMaximize);
    titleRow->addLayout(windowButtons);
    titleRow->addWidget(new QLabel, 1);
    auto *titleGroup = new QHBoxLayout;
    titleGroup->setSpacing(0);
    titleGroup->setContentsMargins(0, 0, 0, 0);
    auto *logo = new QLabel;
    logo->setFixedSize(16, 16);
    logo->setPixmap(QPixmap(QStringLiteral(":/images/img_SmallLogo")));
    m_pTitleLabel = new QLabel;
    m_pTitleLabel->setFixedHeight(16);
    m_pTitleLabel->setAlignment(Qt::AlignVCenter);
    sayTr(m_pTitleLabel, QT_TRANSLATE_NOOP("QUninstaller", " Vexilon Mac"));
    m_pTitleLabel->setFont(helvetica(12, QFont::Normal));
    m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel {color : #B4B4BA;}"));
    m_pTitleSpacer = new QLabel;
    m_pTitleSpacer->setFixedSize(80, 16);
    titleGroup->addWidget(logo);
    titleGroup->addWidget(m_pTitleLabel);
    titleGroup->addWidget(m_pTitleSpacer);
    titleRow->addLayout(titleGroup);
    titleRow->addWidget(new QLabel, 1);

    auto *toolRow = new QHBoxLayout;
    toolRow->setContentsMargins(0, 0, 0, 0);
    auto *nav = new QHBoxLayout;
    nav->setSpacing(1);
    nav->addWidget(m_pButtonBack);
    nav->addWidget(m_pButtonNext);
    m_pButtonBack->setEnabled(false);
    m_pButtonNext->setEnabled(false);
    toolRow->addLayout(nav);
    toolRow->addWidget(new QLabel);
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    tabs->setContentsMargins(58, 0, 0, 0);
    for (ToolTab t : {ToolTab::Vexilon, ToolTab::Ram, ToolTab::Uninstall, ToolTab::LoginItem, ToolTab::Preferences})
        tabs->addWidget(ToolWindowShell::tab(t));
    toolRow->addLayout(tabs);
    toolRow->addWidget(new QLabel);
    auto *help = new QHBoxLayout;
    help->setSpacing(1);
    help->addWidget(m_pButtonHelp);
    auto *helpGap = new QLabel;
    helpGap->setFixedWidth(3);
    help->addWidget(helpGap);
    toolRow->addLayout(help);
    strip->addLayout(titleRow);
    strip->addLayout(toolRow);
    HeaderLabel->setLayout(strip);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pSelectCategoryLabel = new QLabel;
    m_pSelectCategoryLabel->setFixedSize(258, 24);
    m_pSelectCategoryLabel->setFont(QFont(QStringLiteral("Helvetica neue"), 12));
    sayTr(m_pSelectCategoryLabel, QT_TRANSLATE_NOOP("QUninstaller", "      Select Category"));
    m_pSelectCategoryLabel->setAlignment(Qt::AlignVCenter);
    m_pSelectCategoryLabel->setStyleSheet(
        QStringLiteral("QLabel {background-color : #6c6c73;}QLabel {color : #ffffff;}"));
    column->addWidget(m_pSelectCategoryLabel);
    for (int i = 0; i < 4; ++i)
        column->addWidget(pageButton(i));
    // Fixed in width alone, so it can take up the height left below the four buttons.
    auto *rest = new QLabel;
    rest->setFixedWidth(258);
    rest->setStyleSheet(QStringLiteral("QLabel {background-color : #42424c;}"));
    column->addWidget(rest);
    FrameUnintallerItem->setLayout(column);

    // The four containers share one row and one is visible at a time, so a page change is a matter
    // of visibility. The drop page stays shown here because it is the page UninstallInit opened.
    auto *middle = new QHBoxLayout;
    middle->addWidget(FrameUnintallerItem);
    middle->addWidget(DragDropLabel);
    middle->addWidget(ApplicationLabel);
    middle->addWidget(WidgetLabel);
    middle->addWidget(PluginLabel);
    ApplicationLabel->hide();
    WidgetLabel->hide();
    PluginLabel->hide();

    QPalette stripPal = palette();
    stripPal.setBrush(QPalette::Window, QBrush(QColor(86, 85, 99)));
    BottomStripLabel->setPalette(stripPal);
    BottomStripLabel->setStyleSheet(QStringLiteral("QLabel {color : #A9A9A9;}"));
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 10, 1);
    // The progress picture and the status text stand in the strip, where the
    // pages cannot cover them.
    ProgressLabel->setFixedSize(40, 35);
    bottom->addSpacing(203);
    bottom->addWidget(ProgressLabel);
    bottom->addWidget(SizeInfoLabel, 1);
    bottom->addWidget(DeleteButtonBottom);
    bottom->addWidget(StopButton);
    BottomStripLabel->setLayout(bottom);
    // Hidden here and disabled in UninstallInit, so showing it alone does not make it usable.
    StopButton->hide();
    // Disabled, they look so: grey, their words faint.
    DeleteButtonBottom->setStyleSheet(actionButtonStyle());
    StopButton->setStyleSheet(pictureButtonStyle(QStringLiteral("img_Stop.png")));

    auto *window = new QVBoxLayout;
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(HeaderLabel);
    window->addLayout(middle);
    window->addWidget(BottomStripLabel);
    setLayout(window);
}

void QUninstaller::SetPaletteDropAreaTree()
{
    QHeaderView *h = m_pDropArea->header();
    // The labels carry trailing blanks that push the words to the left; the
    // substituted font's blanks are wider, so the words are kept at the left
    // edge instead of being cut.
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Resizing works on columns that exist, so it relies on the six titles clearDropArea has set.
    h->resizeSection(0, 450);
    h->resizeSection(1, 50);
    h->setMinimumSectionSize(100);
    h->setStretchLastSection(true);
    h->setCascadingSectionResizes(false);
    m_pDropArea->setPalette(treePalette());
    h->setFont(helvetica(12));
    m_pDropArea->setStyleSheet(treeStyle(true, false));
}

// This tree has no branch arrows but colours the branch area of a selected row, so the highlight
// starts at the tree's edge.
void QUninstaller::SetPaletteApplicationTree()
{
    m_pApplicationTree->setPalette(treePalette());
    m_pApplicationTree->header()->setFont(helvetica(12));
    m_pApplicationTree->setStyleSheet(treeStyle(false, true));
}

void QUninstaller::SetPaletteWidgetTree()
{
    m_pWidgetTree->setPalette(treePalette());
    m_pWidgetTree->header()->setFont(helvetica(12));
    m_pWidgetTree->setStyleSheet(treeStyle(false, false));
}

void QUninstaller::SetPalettePluginTree()
{
    m_pPluginTree->setPalette(treePalette());
    m_pPluginTree->header()->setFont(helvetica(12));
    m_pPluginTree->setStyleSheet(treeStyle(false, false));
}

// ---- Page tab buttons ----

void QUninstaller::hoverPage(int index)
{
    // Serves both entering and leaving the button: the picture follows the pressed state alone, so
    // the button of the page showing keeps its pressed picture when the pointer moves away.
    MyButton *b = pageButton(index);
    b->setStyleSheet(pageSheet(index, b->isDown()));
}

// Keeps the pressed picture after the mouse is let go and raises the other three buttons; their
// pictures are left to the press handlers.
void QUninstaller::releasePage(int index)
{
    pageButton(index)->setStyleSheet(pageSheet(index, true));
    for (int i : {3, 1, 2, 0})
        if (i != index)
            pageButton(i)->setDown(false);
}

// UninstallInit builds the names of these slots from strings, so their spelling, "ImageImage"
// included, is part of the connections.
void QUninstaller::OnShowHoverImageDragDrop() { hoverPage(0); }
void QUninstaller::OnShowNormalImageDragDrop() { hoverPage(0); }
void QUninstaller::OnShowReleaseImageImageDragDrop() { releasePage(0); }
void QUninstaller::OnShowHoverImageApplication() { hoverPage(1); }
void QUninstaller::OnShowNormalImageApplication() { hoverPage(1); }
void QUninstaller::OnShowPressImageApplication() { pressListingPage(1); }
void QUninstaller::OnShowReleaseImageImageApplication() { releasePage(1); }
void QUninstaller::OnShowHoverImageWidgets() { hoverPage(2); }
void QUninstaller::OnShowNormalImageWidgets() { hoverPage(2); }
void QUninstaller::OnShowPressImageWidgets() { pressListingPage(2); }
void QUninstaller::OnShowReleaseImageImageWidgets() { releasePage(2); }
void QUninstaller::OnShowHoverImagePlugin() { hoverPage(3); }
void QUninstaller::OnShowNormalImagePlugin() { hoverPage(3); }
void QUninstaller::OnShowPressImagePlugin() { pressListingPage(3); }
void QUninstaller::OnShowReleaseImageImagePlugin() { releasePage(3); }

// Opens page 1, 2 or 3. Nothing happens while bUninstallerScan is set or when the page is already
// showing; otherwise the flags, buttons and containers are set first and ShowTabItem goes last.
void QUninstaller::pressListingPage(int index)
{
    bool *own = index == 1 ? &bApplication : index == 2 ? &bWidget : &bPlugin;
    if (bUninstallerScan || !*own)
        return;
    // A stop of the previous page's work must not end the listing about to start.
    bRiroZuzedovStop = false;
    // `own` points at one of these, so its false has to come after the common true. Opening the
    // widgets leaves bDropArea, bApplication and bPlugin true and bWidget false.
    bDropArea = bApplication = bWidget = bPlugin = true;
    *own = false;
    // The other three buttons are locked and this function does not unlock them; opening the drop
    // page enables all four again.
    for (int i = 0; i < 4; ++i)
        pageButton(i)->setEnabled(i == index);
    for (int i = 0; i < 4; ++i)
        pageButton(i)->setStyleSheet(pageSheet(i, i == index));
    for (int i = 0; i < 4; ++i)
        pageButton(i)->setDown(i == index);
    for (int i = 0; i < 4; ++i)
        pageContainer(i)->setVisible(i == index);
    QLabel *heading = panelOf(index).listingLabel;
    heading->clear();
    static const char *const headings[] = {nullptr, QT_TRANSLATE_NOOP("QUninstaller", "Listing Installed Apps"),
                                           QT_TRANSLATE_NOOP("QUninstaller", "Listing Installed Widgets"),
                                           QT_TRANSLATE_NOOP("QUninstaller", "Listing Installed Plugins")};
    // Recorded again on each opening, because the heading may have been given another text since;
    // this makes the new one the text that a change of language renews.
    sayTr(heading, headings[index]);
    TabIndex = index;
    ShowTabItem(index);
}

// Differs from pressListingPage in two ways: all four buttons become enabled, and the stop flag is
// left alone, since a drag entering the drop area clears it.
void QUninstaller::OnShowPressImageDragDrop()
{
    if (bUninstallerScan || !bDropArea)
        return;
    bDropArea = false;
    bPlugin = bApplication = bWidget = true;
    for (int i : {3, 1, 2, 0})
        pageButton(i)->setEnabled(true);
    for (int i = 0; i < 4; ++i)
        pageButton(i)->setStyleSheet(pageSheet(i, i == 0));
    for (int i : {3, 1, 2})
        pageButton(i)->setDown(false);
    m_pDragDropButton->setDown(true);
    for (int i = 0; i < 4; ++i)
        pageContainer(i)->setVisible(i == 0);
    TabIndex = 0;
    ShowTabItem(0);
}

void QUninstaller::OnShowPressImageUninstall()
{
    // Pictures only: the uninstaller is already the window shown.
    if (!tabsBuilt())
        return;
    MyButtonToolBar *own = ToolWindowShell::tab(ToolTab::Uninstall);
    own->setDown(true);
    own->setStyleSheet(tabStyle(QLatin1String(toolshell::tabLook(ToolTab::Uninstall).pressedPicture)));
    // Counts on the tab values being 0 to 4; a sixth tab would need a higher limit to be reset
    // here.
    for (int i = 0; i < 5; ++i) {
        const ToolTab t = static_cast<ToolTab>(i);
        if (t == ToolTab::Uninstall)
            continue;
        ToolWindowShell::tab(t)->setStyleSheet(tabStyle(QLatin1String(toolshell::tabLook(t).normalPicture)));
        ToolWindowShell::tab(t)->setDown(false);
    }
}

void QUninstaller::showEvent(QShowEvent *event)
{
    OnShowPressImageUninstall();
    ToolWindowShell::showEvent(event);
}

bool QUninstaller::closeBlockedByWork() const
{
    return bUninstallerScan;
}

void QUninstaller::freeResultLists()
{
    QScan::CleanList();
}

// Sets a label's text and keeps the function that makes it. A second call for the same label
// replaces the record. The label's pointer is the key and retranslateForm reads the label through
// it, so a label given here must live as long as the window.
void QUninstaller::say(QLabel *label, std::function<QString()> make)
{
    Said &said = m_said[label];
    said.make = std::move(make);
    // The result is kept beside the function so that a later comparison can tell whether the label
    // still shows it.
    said.shown = said.make();
    label->setText(said.shown);
}

// The pointer is kept, not a copy of the text, and is read again at a change of language, so pass
// a string literal. Null gives an empty text.
void QUninstaller::sayTr(QLabel *label, const char *source)
{
    say(label, [this, source] { return source ? trClass(source) : QString(); });
}

// Pages 0 and 1 put their own sentence and a blank line in front of the common one; pages 2 and 3
// use the common one alone. The text is made on each call, so it follows the current language.
QString QUninstaller::pageDescription(int index) const
{
    const QString both = trClass(QT_TRANSLATE_NOOP("QUninstaller", "Select Files and click 'Uninstall Now' to continue."));
    if (index == 0)
        return trClass(QT_TRANSLATE_NOOP("QUninstaller",
                                         "You can easily uninstall applications just by dragging them to 'Uninstall Dragged App'."))
            + QStringLiteral("\n\n") + both;
    if (index == 1)
        return trClass(QT_TRANSLATE_NOOP("QUninstaller", "Select App and 'Search Associated Files'.")) + QStringLiteral("\n\n")
            + both;
    return both;
}

void QUninstaller::retranslateForm()
{
    // A text set here is made again only while it shows: one cleared or
    // replaced since stays as it is.
    QList<QLabel *> showing;
    // The check has to come before retranslateUi, which writes new texts into the form's labels
    // and could make them differ from the record. A heading set as "Listing Installed Apps" that
    // still reads so is made again; one that now reads otherwise is passed over.
    for (auto it = m_said.cbegin(); it != m_said.cend(); ++it)
        if (it.key()->text() == it.value().shown)
            showing << it.key();
    retranslateUi(this);
    for (QLabel *label : qAsConst(showing)) {
        Said &said = m_said[label];
        said.shown = said.make();
        label->setText(said.shown);
    }
    // A blank first title means there is no header to translate, and none is made here. The
    // padding is read from the tree's own properties; a property that was never set reads as 0.
    for (QTreeWidget *tree : {m_pApplicationTree, m_pWidgetTree, m_pPluginTree})
        if (tree && tree->headerItem() && !tree->headerItem()->text(0).trimmed().isEmpty())
            setListingTreeHeader(tree, tree->property("namePad").toInt(), tree->property("sizePad").toInt());
    m_pDropArea->retranslateHeader();
}
