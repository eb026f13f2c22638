/*
 * Builds and runs the main window: volume tree, details panel, scanning view, and the ways into
 * the tool windows. OnStart checks the selection and the preferences, switches to the scanning
 * view and hands m_SelectedDrive to QScan. Sizes come back through addFoundSize and finished
 * categories through HomeScanLink. A stop goes from OnCancel to OnStopImmediately; OnThisPage and
 * showResultsInPlace bring the start view back. The results window opens the same tools by way of
 * navigateFromResults. Globals such as bBoot, windowNumber and windowGeometry carry state between
 * the windows.
 */
#include "windows/home/QSelectVolume.h"

#include "scan/ScanWorkers.h"

#include "dialogs/AboutDlg.h"
#include "common/ButtonLooks.h"
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "dialogs/NavigationNotices.h"
#include "disks/DiskLists.h"
#include "disks/QGetVolumeThread.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/ProcessRunner.h"
#include "platform/UrlOpener.h"
#include "platform/VisibleText.h"
#include "common/HomeGlobals.h"
#include "windows/home/HomeLayouts.h"
#include "windows/home/HomeLists.h"
#include "common/MyButtonToolBar.h"
#include "windows/home/ScanStopSchedule.h"
#include "windows/home/VolumeTexts.h"
#include "windows/home/WeeklyAgent.h"
#include "tools/loginitems/LoginItems.h"
#include "tools/memory/QMemoryCleanUpAnalyseWidget.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/RunsUnderWay.h"
#include "scan/QScan.h"
#include "scan/ScanLinks.h"
#include "scan/ScanGlobals.h"
#include "update/QCheckUpdate.h"
#include "preferences/BlackList.h"
#include "preferences/PrefStore.h"
#include "uninstaller/QUninstaller.h"
#include "common/PrefGlobals.h"
#include "preferences/QVexilonMacSettings.h"
#include "platform/Environment.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDesktopWidget>
#include <QDir>
#include <QGridLayout>
#include <QPointer>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QTimer>
#include <QTreeWidget>

QSelectVolume *homeWindowInstance()
{
    // Gives null both when no home window is registered and when the registered object is of
    // another class, so callers have to test the result.
    return qobject_cast<QSelectVolume *>(pQSelectVolume);
}

namespace {
// The home window's side of the results window's scan.
class HomeScanLink : public ScanHomeLink
{
public:
    // Holds a plain pointer without owning it. The window creates the link in its constructor and
    // unregisters and deletes it in its destructor, so the link never outlives the window.
    explicit HomeScanLink(QSelectVolume *home) : m_home(home) {}
    QRect homeGeometry() const override { return m_home->geometry(); }
    void markCategoryDone(ScanCategory category) override
    {
        // One case for each category and no default, so that the compiler can point out a category
        // added later without its picture.
        switch (category) {
        case ScanCategory::Cache: m_home->SetImageCache(); break;
        case ScanCategory::Log: m_home->SetImageLog(); break;
        case ScanCategory::SystemJunk: m_home->SetImageJunk(); break;
        case ScanCategory::TrashLeftOvers: m_home->SetImageTrash(); break;
        case ScanCategory::Extensions: m_home->SetImageExtension(); break;
        case ScanCategory::LargeFiles: m_home->SetImageLarge(); break;
        case ScanCategory::Duplicates: m_home->SetImageDuplicate(); break;
        case ScanCategory::Languages: m_home->SetImageLanguage(); break;
        }
    }
    void enableVolumeTree() override { m_home->DriveTreeWidget->setEnabled(true); }
    void showResultsInPlace(QWidget *results) override
    {
        // The scan has ended: a stop question still open has nothing left to stop.
        toolshell::withdraw(toolshell::Question::ScanAbort);
        // Brought back to its normal state first, so that the geometry read next is the one the
        // results window should take over. The results are shown before this window hides, which
        // keeps a window on screen during the change.
        m_home->showNormal();
        windowGeometry = m_home->geometry();
        results->setGeometry(windowGeometry);
        results->show();
        // Prepared while leaving, so that the home window shows its details panel and the Continue
        // button when it comes back.
        m_home->restoreStartView();
        m_home->hide();
    }

private:
    QSelectVolume *m_home;
};
} // namespace

namespace {
// The casts are unchecked and the pointers are null until createToolWindows has run; the
// open...From methods therefore call it before they use these helpers.
LoginItems *loginItems() { return static_cast<LoginItems *>(pLogLoginItems); }
QUninstaller *uninstaller() { return static_cast<QUninstaller *>(pGlobalUninstaller); }

const QString kWhiteText = QStringLiteral("QLabel {color : #ffffff;}");

// Makes an empty label as a spacer. A negative measure stays free: filler(50, 16) is fixed both
// ways, filler(3, -1) is 3 wide with a free height, and filler() can give way in both directions.
QLabel *filler(int w = -1, int h = -1)
{
    auto *l = new QLabel;
    if (w >= 0 && h >= 0)
        l->setFixedSize(w, h);
    else if (w >= 0)
        l->setFixedWidth(w);
    else if (h >= 0)
        l->setFixedHeight(h);
    return l;
}
} // namespace

QSelectVolume::QSelectVolume(QWidget *parent, VolumeList volumes) : ToolWindowShell(parent)
{
    // Creates the widgets of the form, so it must come before any step below that touches a label,
    // the tree or a button.
    setupUi(this);
    // A new home window starts with a total of zero and no remembered reports; the two belong
    // together, as addFoundSize asks the report store whether the total has grown.
    CSGlobalSize = 0;
    ResetFoundReports();
    pQSelectVolume = this;
    s_home = this;
    m_pScan = nullptr;
    m_pStopSchedule = new ScanStopSchedule(this);
    // Registered globally so that the results window can reach this window without knowing its
    // class. The callback below captures this window, which is why the destructor has to replace
    // it.
    m_pScanLink = new HomeScanLink(this);
    scanLinks().home = m_pScanLink;
    scanLinks().navigate = [this](QWidget *from, ScanNavigation where) { navigateFromResults(from, where); };
    // The category workers' per-item reports reach the running total queued.
    SetCacheSizeReport(this, [this](qint64 size, const QString &path) { addFoundSize(size, path); });

    // These widths repeat the first number of each row in the layout table, since the window gets
    // its size here before a layout is applied. The first flag set in this order wins, and with
    // none set the English 960 stays.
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

    ReadBlackListPlistFile();

    // Behind the splash, the tool windows are made once the home window is on
    // screen. A first run makes them now: the preferences window stores the
    // first-run defaults that the rest reads.
    if (volumes == VolumeList::Ready || prefs::isFirstRun(*prefs::openPreferences()))
        createToolWindows();

    setWindowFlags(Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(QColor(97, 96, 110)));
    setAutoFillBackground(true);
    setPalette(pal);

    // The order matters: CreateMenu makes the actions that CreateMenuBar adds to its menus, and
    // SetLayout then places that menu bar in the title strip.
    CreateMenu();
    CreateMenuBar();
    CreateToolBarItems();
    SetLayout();
    init();

    // Centred, then raised by 50 pixels. On a desktop of 1920 x 1080 a window of 960 x 650 lands
    // at x = 480 and y = 430 / 2 - 50 = 165.
    const QRect desktop = QApplication::desktop()->geometry();
    move((desktop.width() - this->width()) / 2, (desktop.height() - this->height()) / 2 - 50);

    // Connected after the widgets are in place. When the volume list is not ready yet, the tree
    // stays empty until showVolumeList is called from outside.
    ConnectSignal();
    if (volumes == VolumeList::Ready)
        showVolumeList();
}

void QSelectVolume::createToolWindows()
{
    // Each window is made only while its pointer is null, so the method may be called before every
    // use; repeated calls cost four tests and keep the existing windows.
    if (!pLogLoginItems)
        pLogLoginItems = new LoginItems(nullptr);
    if (!pGlobalUninstaller)
        pGlobalUninstaller = new QUninstaller(nullptr);
    if (!pGlobalMemoryCleanUpAnalyseWidget)
        pGlobalMemoryCleanUpAnalyseWidget = new QMemoryCleanUpAnalyseWidget(nullptr);
    if (!m_pGlobalVexilonMacSettings) {
        // Sets the scan's thresholds and filters from the stored preferences.
        m_pGlobalVexilonMacSettings = new QVexilonMacSettings(nullptr);
        // The settings window is needed for what its constructor sets, not for its display, so it
        // starts hidden.
        m_pGlobalVexilonMacSettings->hide();
    }
}

void QSelectVolume::createToolWindowsOnceShown()
{
    // Only sets a mark. The creation itself waits for the next paint event, which event() watches
    // for.
    m_toolWindowsOnPaint = true;
}

bool QSelectVolume::event(QEvent *e)
{
    const bool handled = ToolWindowShell::event(e);
    // Made right after the first paint, so the window is seen at once.
    if (e->type() == QEvent::Paint && m_toolWindowsOnPaint) {
        // Reset before the timer is set, so that further paint events do not schedule the work
        // again. The timer of 0 ms fires from the event loop, after this paint has been handled.
        m_toolWindowsOnPaint = false;
        QTimer::singleShot(0, this, [this] { createToolWindows(); });
    }
    return handled;
}

void QSelectVolume::showVolumeList()
{
    if (m_volumeListShown)
        return;
    // Set before the work begins: a second call returns at once and can neither connect the drive
    // watcher twice nor list the volumes twice.
    m_volumeListShown = true;
    // Drive changes matter once there is a list to change.
    connectDriveWatcher();
    // The reports the list and the browser lookup read do not depend on one
    // another: asked side by side, read in the order below.
    QList<QStringList> calls{{QStringLiteral("sw_vers")},
                             {QStringLiteral("defaults"), QStringLiteral("read"), launchServicesPreferences()}};
    // Asks for the partitions that ShowVolume may list, with the same arguments that GetFreeSpace
    // uses. Entries without a parent and free space get no row and need no report.
    for (Drive *d = pDriveListStart; d; d = d->pNext)
        if (d->dwParentId != 0 && d->bFreeSpace == 0)
            calls << QStringList{QStringLiteral("diskutil"), QStringLiteral("info"),
                                 QString::fromLatin1(fieldText(d->szDeviceIdentifier))};
    // The prefetched reports are meant for the two readers that follow, and they are dropped right
    // after them, so that a later query asks for current values.
    prefetchDiskTools(calls);
    ShowVolume();
    GetDefaultBrowser();
    clearDiskToolPrefetch();
    OnShowPressImageVexilon();

    // Has to follow GetDefaultBrowser, which fills in the user name and the user path passed here.
    weeklyagent::installIfNoAgent(pApp.strUserPath, pApp.strUserName, QDateTime::currentDateTime());
}

QSelectVolume::~QSelectVolume()
{
    if (m_pVolumeThread) {
        // A QThread must not be destroyed while it runs, so closing waits for a rebuild in
        // progress. Deleting a null pointer would be harmless, but wait() needs the test above.
        m_pVolumeThread->wait();
        delete m_pVolumeThread;
    }
    // Cleared only while the link is still this window's own; a home window made later may have
    // registered itself already.
    if (scanLinks().home == m_pScanLink) {
        scanLinks().home = nullptr;
        // Replaced by an empty function instead of a null one, so that a results window may still
        // call it without a test and nothing happens.
        scanLinks().navigate = [](QWidget *, ScanNavigation) {};
    }
    delete m_pScanLink;
    // The registered report captured this window and would otherwise be called after its end.
    SetCacheSizeReport(nullptr, {});
    if (pQSelectVolume == this)
        pQSelectVolume = nullptr;
    // The two global pointers are compared first for the same reason as the link: a newer window
    // must not lose its registration.
    if (s_home == this)
        s_home = nullptr;
}

void QSelectVolume::init()
{
    // Disabled while no volume can be scanned, it looks so.
    ContinueButton->setStyleSheet(pictureButtonStyle(QStringLiteral("img_Continue.png")));
    // Sets the same picture for each state of the Stop button, so it looks alike whether hovered,
    // pressed or disabled. It stays hidden until OnStart puts it in the place of Continue.
    CancelButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/img_Stop.png)}QPushButton:hover { border-image: "
                       "url(:/images/img_Stop.png)}QPushButton:disabled { border-image: "
                       "url(:/images/img_Stop.png)}QPushButton:pressed { border-image: url(:/images/img_Stop.png)}")
        + QStringLiteral("QPushButton {color : #ffffff;}"));
    CancelButton->hide();
    for (QLabel *l : {VolNameLab, VolTypeLab, VolSizeLab, VolFreeLab, SummryLab, SummryLabOne})
        l->setStyleSheet(kWhiteText);
    const QFont small(QStringLiteral("Helvetica neue"), 13, QFont::Normal, false);
    for (QLabel *l : {VolNameLab, VolTypeLab, VolSizeLab, VolFreeLab, SummryLab})
        l->setFont(small);
    SummryLabOne->setFont(QFont(QStringLiteral("Helvetica neue"), 17, QFont::Normal, false));
    // The headings' heights were made for Helvetica Neue; a taller stand-in
    // face needs its whole line, or descenders ("g", "y") are cut.
    for (QLabel *l : {DriveDetailLab, VexilonMacLab, SummryLabOne})
        l->setFixedHeight(qMax(l->minimumHeight(), l->fontMetrics().height()));
    SetPalette();
}

void QSelectVolume::SetPalette()
{
    QPalette p;
    const QColor dark(0x42, 0x42, 0x4C);
    // The active and inactive groups get equal colours, so the tree does not change its look when
    // the window loses the focus. The disabled group is set apart below, because OnStart disables
    // the tree for the length of a scan.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setBrush(g, QPalette::WindowText, QBrush(Qt::white));
        p.setBrush(g, QPalette::Highlight, QBrush(QColor(0x42, 0x99, 0xFF)));
        p.setBrush(g, QPalette::Base, QBrush(dark));
        p.setBrush(g, QPalette::Window, QBrush(dark));
    }
    p.setBrush(QPalette::Disabled, QPalette::WindowText, QBrush(dark));
    p.setBrush(QPalette::Disabled, QPalette::Base, QBrush(dark));
    p.setBrush(QPalette::Disabled, QPalette::Window, QBrush(dark));
    DriveTreeWidget->setPalette(p);
    // The parts are joined into one sheet because setStyleSheet replaces the former sheet as a
    // whole; a second call would drop the scroll bar and branch rules.
    DriveTreeWidget->setStyleSheet(
        QStringLiteral("QTreeView{color: #454545;background-color: #42424c;alternate-background-color: "
                       "#4E4E60;selection-color: #3399FF;selection-background-color: #3399FF;}")
        + QStringLiteral("QHeaderView::down-arrow { image: url(:/images/img_down_arrow.png);width: 20px; height:7px; "
                         "subcontrol-position: center right; }QHeaderView::up-arrow { image: "
                         "url(:/images/img_up_arrow.png);width: 20px; height:7px; subcontrol-position: center "
                         "right;}QHeaderView::section{background-color: rgb(108,108,116);color: white;border: 0px "
                         "solid #74748D; height:25px;margin: 0px;background:rgb(108,108,116);bold}")
        + QStringLiteral("QTreeView::indicator:checked {image: "
                         "url(:/images/img_SelectCheckBox.png);}QTreeView::indicator:unchecked {image: "
                         "url(:/images/img_UnSelectCheckBox.png);}QTreeView::indicator:indeterminate {image: "
                         "url(:/images/img_PartiallyCheckBox.png);}")
        + toolshell::scrollBarStyle() + QStringLiteral("QTreeView::item{border-bottom: 1px solid #555563;}")
        + QStringLiteral("QTreeView::branch{border-bottom: 1px solid #555563;}")
        + QStringLiteral("QTreeView:branch:selected,QTreeView:branch:pressed {background: url(:/images/img_Item2);}")
        + QStringLiteral("QTreeView:item:selected,QTreeView:item:pressed {background: url(:/images/img_Item.png);}")
        + QStringLiteral("QTreeView::item:selected {color: white;}QTreeView::item:selected {color: white;}"));
    DriveTreeWidget->header()->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    // The tree's own header is hidden, since SetLayout puts a separate label above the tree as its
    // heading.
    DriveTreeWidget->header()->hide();
}

void QSelectVolume::CreateMenu()
{
    // The actions belong to the window and outlive the menus that show them. They are kept as
    // members because applyHomeLayout sets their texts anew after a language switch.
    m_pActionHelpTopics = new QAction(tr("&Help Topics..."), this);
    connect(m_pActionHelpTopics, SIGNAL(triggered()), this, SLOT(OpenMenuHelp()));
    m_pActionAbout = new QAction(tr("&About Vexilon Mac"), this);
    m_pActionAbout->setMenuRole(QAction::AboutQtRole);
    connect(m_pActionAbout, SIGNAL(triggered()), this, SLOT(OpenAboutProduct()));
    m_pActionEmailSupport = new QAction(tr("Email to Quarnel Support"), this);
    connect(m_pActionEmailSupport, SIGNAL(triggered()), this, SLOT(OnEmailSupport()));
    m_pActionViewSupport = new QAction(tr("View Support Section"), this);
    connect(m_pActionViewSupport, SIGNAL(triggered()), this, SLOT(OnViewSupport()));
    m_pActionGenerateTicket = new QAction(tr("Generate Enquiry"), this);
    connect(m_pActionGenerateTicket, SIGNAL(triggered()), this, SLOT(OnGenerateTicket()));
    m_pActionKnowledgeBase = new QAction(tr("View Knowledge Base Articles"), this);
    connect(m_pActionKnowledgeBase, SIGNAL(triggered()), this, SLOT(OnKnowledgeBase()));
}

void QSelectVolume::CreateMenuBar()
{
    // On macOS a parentless menu bar is the shared system menu. Linux has no
    // such bar, so the menus sit in the window's title strip instead.
    m_pMenuBar = new QMenuBar;
    // Drawn as an ordinary widget, so it can stand in the first row of the strip; it gets its
    // parent, and with it an owner, when SetLayout installs that row.
    m_pMenuBar->setNativeMenuBar(false);
    m_pAppMenu = m_pMenuBar->addMenu(tr("Vexilon Mac"));
    m_pAppMenu->addAction(m_pActionAbout);
    m_pHelpMenu = m_pMenuBar->addMenu(tr("&Help"));
    m_pHelpMenu->setTitle(tr("&Help"));
    m_pHelpMenu->addAction(m_pActionHelpTopics);
    m_pHelpMenu->addAction(m_pActionEmailSupport);
    m_pHelpMenu->addAction(m_pActionViewSupport);
    m_pHelpMenu->addAction(m_pActionGenerateTicket);
    m_pHelpMenu->addAction(m_pActionKnowledgeBase);
    m_pMenuBar->setStyleSheet(QStringLiteral(
        "QMenuBar{background: transparent; color: #B4B4BA;}QMenuBar::item{background: transparent; padding: 0px "
        "6px;}QMenuBar::item:selected{background: #3399FF; color: white;}"));
    m_pMenuBar->setFont(QFont(QStringLiteral("Helvetica Neue"), 11));
}

void QSelectVolume::SetLayout()
{
    QPalette white;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        white.setColor(g, QPalette::WindowText, Qt::white);
    label->setPalette(white);
    VexilonMacLab->setPalette(white);

    // Refresh overlay over the tree's rows.
    auto *overlay = new QVBoxLayout;
    // The labels take equal stretch above, below and on both sides, which keeps the animation and
    // its text in the middle at any tree size.
    overlay->setSpacing(0);
    overlay->addWidget(label_2, 1);
    auto *spinnerRow = new QHBoxLayout;
    spinnerRow->setSpacing(0);
    spinnerRow->addWidget(MovieLabel_2, 1);
    spinnerRow->addWidget(MovieLabel);
    spinnerRow->addWidget(MovieLabel_3, 1);
    overlay->addLayout(spinnerRow);
    overlay->addWidget(label);
    overlay->addWidget(label_3, 1);
    // A layout set on the tree itself lets the labels float over the rows without taking room from
    // them. startVolumeRebuild shows the six labels and OnInitializeVolume hides them again.
    DriveTreeWidget->setLayout(overlay);
    label->setText(tr("Refreshing volume list       "));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    // Laid out but hidden from the start, since the overlay belongs to a rebuild and not to the
    // first listing.
    for (QLabel *l : {MovieLabel, MovieLabel_3, MovieLabel_2, label, label_2, label_3})
        l->hide();

    // Title strip.
    HeaderLabel->setPixmap(QPixmap(QStringLiteral(":/images/img_TitleBarStrip.png")));
    HeaderLabel->setScaledContents(true);
    HeaderLabel->setAlignment(Qt::AlignCenter);
    auto *windowButtons = new QHBoxLayout;
    windowButtons->setSpacing(8);
    windowButtons->setMargin(0);
    windowButtons->addWidget(m_pButtonClose);
    windowButtons->addWidget(m_pButtonMinimize);
    windowButtons->addWidget(m_pButtonMaximize);
    m_pTitleLabel = new QLabel(tr(" Vexilon Mac"));
    m_pTitleLabel->setFixedHeight(16);
    m_pTitleLabel->setAlignment(Qt::AlignVCenter);
    m_pTitleLabel->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel {color : #B4B4BA;}"));
    auto *logo = new QLabel;
    logo->setFixedSize(16, 16);
    logo->setPixmap(QPixmap(QStringLiteral(":/images/img_SmallLogo")));
    m_pTitleSpacer = new QLabel;
    m_pTitleSpacer->setFixedSize(80, 16);
    auto *titleBox = new QHBoxLayout;
    titleBox->setSpacing(0);
    titleBox->setMargin(0);
    titleBox->addWidget(logo);
    titleBox->addWidget(m_pTitleLabel);
    titleBox->addWidget(m_pTitleSpacer);
    auto *firstRow = new QHBoxLayout;
    firstRow->addLayout(windowButtons);
    firstRow->addWidget(m_pMenuBar);
    // The two stretching fillers on either side of the title box share the free width, so the
    // title stays between the menus and the right edge when the window grows.
    firstRow->addWidget(filler(), 1);
    firstRow->addLayout(titleBox);
    firstRow->addWidget(filler(), 1);
    auto *backNext = new QHBoxLayout;
    backNext->setSpacing(1);
    backNext->addWidget(m_pButtonBack);
    backNext->addWidget(m_pButtonNext);
    m_pButtonNext->setEnabled(false);
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    tabs->setContentsMargins(58, 0, 0, 0);
    // The casts give the braced list one common element type; without them the compiler could not
    // deduce it from different button classes.
    for (QWidget *w : {static_cast<QWidget *>(m_pButtonVexilon), static_cast<QWidget *>(m_pButtonRam),
                       static_cast<QWidget *>(m_pButtonUninstall), static_cast<QWidget *>(m_pButtonLoginItem),
                       static_cast<QWidget *>(m_pButtonPreferences)})
        tabs->addWidget(w);
    auto *helpBox = new QHBoxLayout;
    helpBox->setSpacing(1);
    helpBox->addWidget(m_pButtonHelp);
    helpBox->addWidget(filler(3, -1));
    auto *secondRow = new QHBoxLayout;
    secondRow->setContentsMargins(0, 0, 0, 0);
    secondRow->addLayout(backNext);
    secondRow->addWidget(filler());
    secondRow->addLayout(tabs);
    secondRow->addWidget(filler());
    secondRow->addLayout(helpBox);
    auto *strip = new QVBoxLayout;
    strip->addLayout(firstRow);
    strip->addLayout(secondRow);
    strip->setContentsMargins(8, 8, 8, 21);
    // The strip's layout is set on the picture label, so the buttons, menus and tabs sit on top of
    // the background image as its children.
    HeaderLabel->setLayout(strip);

    // Frame and line colours.
    QPalette bottom = palette();
    bottom.setBrush(QPalette::Window, QBrush(QColor(86, 85, 99)));
    BottomStripLabel->setPalette(bottom);
    // The leading dot limits the rule to objects whose class is exactly QFrame. Without it the
    // labels inside, which derive from QFrame, would each get the border and the rounded corners
    // as well.
    VolumeFrame->setStyleSheet(
        QStringLiteral(".QFrame{background-color: #575664; border: 1px solid #3399FF; border-radius: 5px;}"));
    for (QLabel *l : {LineOneLab, LineTwoLab, LineThree})
        l->setStyleSheet(QStringLiteral("QLabel {background-color : #42424c;}"));

    // Volume frame.
    auto *volume = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(VolumeLab);
    nameRow->addWidget(VolNameLab);
    // Fixed fillers end both rows of this half at the same width, so that the values in the two
    // rows line up.
    nameRow->addWidget(filler(50, 16));
    left->addLayout(nameRow);
    left->addWidget(LineOneLab);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(StatusLab);
    statusRow->addWidget(VolTypeLab);
    statusRow->addWidget(filler(50, 16));
    left->addLayout(statusRow);
    volume->addLayout(left);
    volume->addWidget(filler(40, -1));
    auto *right = new QVBoxLayout;
    auto *capacityRow = new QHBoxLayout;
    capacityRow->addWidget(CapacityLab);
    capacityRow->addWidget(VolSizeLab);
    capacityRow->addWidget(filler(65, 16));
    right->addLayout(capacityRow);
    right->addWidget(LineTwoLab);
    auto *freeRow = new QHBoxLayout;
    freeRow->addWidget(FreeSpaceLab);
    freeRow->addWidget(VolFreeLab);
    freeRow->addWidget(filler(65, 16));
    right->addLayout(freeRow);
    volume->addLayout(right);
    VolumeFrame->setLayout(volume);

    // Start view.
    auto *start = new QVBoxLayout;
    start->addWidget(filler(-1, 12));
    start->addWidget(DriveDetailLab);
    start->addWidget(VolumeFrame);
    start->addWidget(filler(-1, 30));
    start->addWidget(VexilonMacLab);
    start->addWidget(LineThree);
    auto *summaryRow = new QHBoxLayout;
    summaryRow->setSpacing(20);
    summaryRow->addWidget(DiskImageLab);
    auto *summaryBox = new QVBoxLayout;
    summaryBox->addWidget(SummryLabSpace);
    summaryBox->addWidget(SummryLabOne);
    summaryBox->addWidget(SummryLab);
    summaryRow->addLayout(summaryBox);
    summaryRow->addWidget(VolSpaceLb);
    start->addLayout(summaryRow);
    RightFrame->setLayout(start);

    // Scanning view.
    struct Row { QLabel **image; QLabel **name; QMovie **movie; const char *text; int width; };
    const char *const *names = homelayout::categorySources();
    // Each entry holds the addresses of the member pointers, so that the loop below can store the
    // widgets it creates in them. The names are taken by position from categorySources, so both
    // lists must keep the same order. The widths are starting values that applyHomeLayout
    // replaces.
    const Row rows[] = {{&m_pImageCache, &m_pLabelCache, &m_pMovieCache, names[0], 80},
                        {&m_pImageExtension, &m_pLabelExtension, &m_pMovieExtension, names[1], 105},
                        {&m_pImageLog, &m_pLabelLog, &m_pMovieLog, names[2], 90},
                        {&m_pImageDuplicate, &m_pLabelDuplicate, &m_pMovieDuplicate, names[3], 80},
                        {&m_pImageLarge, &m_pLabelLarge, &m_pMovieLarge, names[4], 80},
                        {&m_pImageTrash, &m_pLabelTrash, &m_pMovieTrash, names[5], 125},
                        {&m_pImageJunk, &m_pLabelJunk, &m_pMovieJunk, names[6], 125},
                        {&m_pImageLanguage, &m_pLabelLanguage, &m_pMovieLanguage, names[7], 125}};
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(7);
    grid->setVerticalSpacing(14);
    int r = 0;
    for (const Row &row : rows) {
        *row.image = new QLabel;
        (*row.image)->setFixedSize(20, 20);
        *row.movie = new QMovie(QStringLiteral(":/images/img_NotComlete.gif"), QByteArray(), this);
        (*row.image)->setMovie(*row.movie);
        *row.name = new QLabel(tr(row.text));
        (*row.name)->setFixedSize(row.width, 20);
        (*row.name)->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
        (*row.name)->setStyleSheet(kWhiteText);
        // Two cells for each category, picture left and name right. The movies are not started
        // here; OnStart does that, so nothing is animated behind the hidden view.
        grid->addWidget(*row.image, r, 0);
        grid->addWidget(*row.name, r, 1);
        ++r;
    }
    auto *scanColumn = new QVBoxLayout;
    scanColumn->addWidget(LabelScanGIF);
    auto *scanRow = new QHBoxLayout;
    scanRow->setSpacing(0);
    scanRow->addWidget(filler(90, 4));
    auto *animation = new QVBoxLayout;
    animation->setSpacing(9);
    animation->setMargin(0);
    animation->setContentsMargins(0, 0, 0, 0);
    animation->addWidget(filler(230, 70));
    animation->addWidget(LabelGIF);
    auto *sizeBox = new QVBoxLayout;
    sizeBox->setSpacing(6);
    sizeBox->setMargin(0);
    sizeBox->setContentsMargins(0, 0, 0, 0);
    sizeBox->addWidget(LabelSizeGIF);
    sizeBox->addWidget(LabelWaitGIF);
    animation->addLayout(sizeBox);
    animation->addWidget(filler(230, 30));
    scanRow->addLayout(animation);
    auto *gap = new QLabel;
    // A minimum instead of a fixed size: this gap may grow with the window, while the fillers
    // beside it keep their width.
    gap->setMinimumSize(140, 4);
    scanRow->addWidget(gap);
    auto *categoryColumn = new QVBoxLayout;
    categoryColumn->setSpacing(0);
    categoryColumn->addWidget(filler(10, 10));
    categoryColumn->addLayout(grid);
    categoryColumn->addWidget(filler(10, 10));
    scanRow->addLayout(categoryColumn);
    scanRow->addWidget(filler(23, 4));
    scanColumn->addLayout(scanRow);
    auto *scanView = new QHBoxLayout;
    scanView->addWidget(filler());
    scanView->addLayout(scanColumn);
    scanView->addWidget(filler());
    RightFrameGIF->setLayout(scanView);

    // Volume column and main row.
    m_pSelectVolumeLabel = new QLabel(tr("      Select Volume"));
    m_pSelectVolumeLabel->setFixedSize(256, 24);
    m_pSelectVolumeLabel->setStyleSheet(QStringLiteral("QLabel {color : #ffffff;}")
                                        + QStringLiteral("QLabel {background-color : #6c6c73;}"));
    m_pSelectVolumeLabel->setFont(QFont(QStringLiteral("Helvetica neue"), 12));
    auto *volumeColumn = new QVBoxLayout;
    volumeColumn->addWidget(m_pSelectVolumeLabel);
    volumeColumn->addWidget(DriveTreeWidget);
    auto *mainRow = new QHBoxLayout;
    mainRow->addLayout(volumeColumn);
    // Both views share one place in the row and are shown by turns: RightFrame before and after a
    // scan, RightFrameGIF during it. Code that shows one has to hide the other, or they stand side
    // by side.
    mainRow->addWidget(RightFrame);
    mainRow->addWidget(RightFrameGIF);
    RightFrameGIF->hide();

    // Bottom strip and window.
    auto *bottomRow = new QHBoxLayout;
    // The two buttons also share one spot at the right end; one is hidden whenever the other is
    // shown.
    bottomRow->setContentsMargins(0, 0, 10, 1);
    bottomRow->addWidget(filler());
    bottomRow->addWidget(ContinueButton);
    bottomRow->addWidget(CancelButton);
    BottomStripLabel->setLayout(bottomRow);
    auto *window = new QVBoxLayout;
    window->setMargin(0);
    window->setSpacing(0);
    window->addWidget(HeaderLabel);
    window->addLayout(mainRow);
    window->addWidget(BottomStripLabel);
    setLayout(window);
}

void QSelectVolume::ConnectSignal()
{
    connect(m_pButtonRam, SIGNAL(clicked()), this, SLOT(OnStartAnalyzingMemoryStatus()));
    connect(m_pButtonLoginItem, SIGNAL(clicked()), this, SLOT(OnLoginItems()));
    connect(m_pButtonUninstall, SIGNAL(clicked()), this, SLOT(OnUninstaller()));
    connect(m_pButtonMinimize, SIGNAL(clicked()), this, SLOT(OnMinimized()));
    connect(m_pButtonMaximize, SIGNAL(clicked()), this, SLOT(OnMaximized()));
    connect(m_pButtonClose, SIGNAL(clicked()), this, SLOT(OnClose()));
    connect(DriveTreeWidget, SIGNAL(itemClicked(QTreeWidgetItem *, int)), this,
            SLOT(OnDriveSelection(QTreeWidgetItem *, int)));
    connect(ContinueButton, SIGNAL(clicked()), this, SLOT(OnStart()));
    connect(CancelButton, SIGNAL(clicked()), this, SLOT(OnCancel()));

    // Column 0 is what the user sees. Columns 1 to 6 carry the row's id, kind and number for the
    // code and are hidden, so the count of 7 has to be set before they can be.
    DriveTreeWidget->setColumnCount(7);
    DriveTreeWidget->header()->resizeSection(0, 180);
    DriveTreeWidget->header()->resizeSection(1, 75);
    for (int c = 1; c <= 6; ++c)
        DriveTreeWidget->setColumnHidden(c, true);
    DriveTreeWidget->setHeaderLabels(QStringList() << tr("         Select Drive"));
}

// ---- Size texts and volume queries ----

QString QSelectVolume::GetTotalSpace(qint64 bytes)
{
    return hometext::totalSpaceText(bytes);
}

QString QSelectVolume::GetFreeSpace(const QString &deviceIdentifier)
{
    // Each query reads its own output: the volume-list thread runs the same
    // tool at the same time.
    return hometext::freeSpaceText(diskToolLines(QStringLiteral("diskutil"), {QStringLiteral("info"), deviceIdentifier}));
}

QString QSelectVolume::GetSize(qint64 bytes)
{
    // Used for the running total of a scan, while GetTotalSpace serves the capacity of a volume;
    // the two go through different formatters.
    return hometext::scanSizeText(bytes);
}

QString QSelectVolume::GetBootOSVersion()
{
    return hometext::versionFromSwVers(diskToolLines(QStringLiteral("sw_vers"), {}));
}

QString QSelectVolume::GetBootDisk(const QString &deviceIdentifier)
{
    // No identifier means no disk to ask about, so the tools are not called and the answer is
    // empty, which selectedVolumeMounted reads as not mounted.
    if (deviceIdentifier.isEmpty())
        return QString();
    // Returns the mount point of whichever volume is asked about, and "/" is what marks the boot
    // volume for the callers. The identifier to ask with depends on the system version, so each
    // call needs the sw_vers report as well as the one of diskutil.
    const QString id = hometext::bootQueryIdentifier(deviceIdentifier, GetBootOSVersion());
    return hometext::mountPointFromInfo(diskToolLines(QStringLiteral("diskutil"), {QStringLiteral("info"), id}));
}

// ---- Scan launch, running size, scanning view ----

bool QSelectVolume::CheckIfNoOptionSelectedForVexilonMac()
{
    // Answers true when none of the twelve settings is on. A missing key counts as off, so an
    // absent or empty preferences file also means that there is nothing to scan; the first setting
    // that is on ends the search.
    auto prefs = vex::openPlist(strPrefFileSettingPath);
    for (const char *key : {"UserCachesClean", "UserLogsClean", "SystemJunkClean", "DownloadFolderClean",
                            "MailAttachmentClean", "iTuneDownloadClean", "PhotoJunkClean", "TrashesLeftOversClean",
                            "ManageExtensionsClean", "LanguagesClean", "LargeFileClean", "DuplicateFileClean"})
        if (prefs->value(QLatin1String(key), false).toBool())
            return false;
    return true;
}

bool QSelectVolume::CheckIfNoOptionSelectedForPurloc()
{
    // The same test for a volume other than the boot volume, where just large files, duplicates
    // and languages can be chosen. These keys are separate from those above, so the two kinds of
    // volume can be set differently.
    auto prefs = vex::openPlist(strPrefFileSettingPath);
    for (const char *key : {"LargeFileCleanForPurloc", "DuplicateFileCleanForPurloc", "LanguagesCleanForPurloc"})
        if (prefs->value(QLatin1String(key), false).toBool())
            return false;
    return true;
}

void QSelectVolume::ShowGeneralSetting()
{
    // Decides which category rows the scanning view shows. The picture and the name of a row are
    // switched together.
    auto prefs = vex::openPlist(strPrefFileSettingPath);
    auto apply = [](QLabel *image, QLabel *name, bool visible) {
        image->setVisible(visible);
        name->setVisible(visible);
    };
    // A key that is not stored leaves its row as it is, unlike a stored "false", which hides it.
    auto byKey = [&](QLabel *image, QLabel *name, const char *key) {
        if (prefs->contains(QLatin1String(key)))
            apply(image, name, prefs->value(QLatin1String(key)).toBool());
    };
    if (bBoot) {
        byKey(m_pImageCache, m_pLabelCache, "UserCachesClean");
        byKey(m_pImageExtension, m_pLabelExtension, "ManageExtensionsClean");
        byKey(m_pImageLog, m_pLabelLog, "UserLogsClean");
        byKey(m_pImageDuplicate, m_pLabelDuplicate, "DuplicateFileClean");
        byKey(m_pImageLarge, m_pLabelLarge, "LargeFileClean");
        // Five settings share the one junk row: it shows when at least one of them is on. With
        // SystemJunkClean off and PhotoJunkClean on, anyOn ends as true and the row is visible. If
        // none of the five is stored, the row is left alone.
        bool anyPresent = false;
        bool anyOn = false;
        for (const char *key : {"SystemJunkClean", "DownloadFolderClean", "MailAttachmentClean", "iTuneDownloadClean",
                                "PhotoJunkClean"}) {
            if (prefs->contains(QLatin1String(key))) {
                anyPresent = true;
                anyOn = anyOn || prefs->value(QLatin1String(key)).toBool();
            }
        }
        if (anyPresent)
            apply(m_pImageJunk, m_pLabelJunk, anyOn);
        byKey(m_pImageLanguage, m_pLabelLanguage, "LanguagesClean");
        byKey(m_pImageTrash, m_pLabelTrash, "TrashesLeftOversClean");
    } else {
        // These five categories exist for the boot volume only. Their rows are hidden outright,
        // because an earlier boot scan may have left them visible.
        apply(m_pImageCache, m_pLabelCache, false);
        apply(m_pImageExtension, m_pLabelExtension, false);
        apply(m_pImageLog, m_pLabelLog, false);
        apply(m_pImageJunk, m_pLabelJunk, false);
        apply(m_pImageTrash, m_pLabelTrash, false);
        byKey(m_pImageDuplicate, m_pLabelDuplicate, "DuplicateFileCleanForPurloc");
        byKey(m_pImageLarge, m_pLabelLarge, "LargeFileCleanForPurloc");
        byKey(m_pImageLanguage, m_pLabelLanguage, "LanguagesCleanForPurloc");
    }
}

// Setting the picture takes the movie off the label but leaves the movie object alive, so OnStart
// can put it back for the next scan.
void QSelectVolume::markRowDone(QMovie *movie, QLabel *image)
{
    if (movie)
        movie->stop();
    image->setPixmap(QPixmap(QStringLiteral(":/images/img_Comlete.png")));
}

void QSelectVolume::SetImageCache() { markRowDone(m_pMovieCache, m_pImageCache); }
void QSelectVolume::SetImageExtension() { markRowDone(m_pMovieExtension, m_pImageExtension); }
void QSelectVolume::SetImageLog() { markRowDone(m_pMovieLog, m_pImageLog); }
void QSelectVolume::SetImageDuplicate() { markRowDone(m_pMovieDuplicate, m_pImageDuplicate); }
void QSelectVolume::SetImageLarge() { markRowDone(m_pMovieLarge, m_pImageLarge); }
void QSelectVolume::SetImageTrash() { markRowDone(m_pMovieTrash, m_pImageTrash); }
void QSelectVolume::SetImageJunk() { markRowDone(m_pMovieJunk, m_pImageJunk); }
void QSelectVolume::SetImageLanguage() { markRowDone(m_pMovieLanguage, m_pImageLanguage); }

void QSelectVolume::setNavigationEnabled(bool enabled)
{
    // Covers the five tabs but not the Back button, which callers switch on their own. The casts
    // give the list one element type.
    for (QWidget *w : {static_cast<QWidget *>(m_pButtonVexilon), static_cast<QWidget *>(m_pButtonRam),
                       static_cast<QWidget *>(m_pButtonUninstall), static_cast<QWidget *>(m_pButtonLoginItem),
                       static_cast<QWidget *>(m_pButtonPreferences)})
        w->setEnabled(enabled);
}

void QSelectVolume::OnStart()
{
    // The scan reads the thresholds and filters the preferences window sets.
    createToolWindows();
    // From here on the window is locked against a second start or a change of volume. Each early
    // return below has to call giveBack, or the tabs and the tree would stay disabled.
    bVolumeScanWin = false;
    setNavigationEnabled(false);
    m_pButtonBack->setEnabled(false);
    DriveTreeWidget->setEnabled(false);

    // Undoes the locks above. While bScheduleLauncher is set the tabs and the Back button stay
    // locked, and only the tree is given back.
    auto giveBack = [this] {
        if (!bScheduleLauncher) {
            setNavigationEnabled(true);
            m_pButtonBack->setEnabled(true);
        }
        DriveTreeWidget->setEnabled(true);
    };
    // No volume chosen (a rebuild cleared the choice): nothing to scan.
    if (!m_SelectedDrive) {
        giveBack();
        return;
    }
    // bBoot was set when the volume was selected and decides which set of preferences counts, here
    // as well as in ShowGeneralSetting.
    const bool nothing = bBoot ? CheckIfNoOptionSelectedForVexilonMac() : CheckIfNoOptionSelectedForPurloc();
    if (nothing) {
        giveBack();
        // The locks are released before the notice appears, so the user can go to the preferences
        // and switch a category on.
        m_pSettingNotCheckedInfo = new QSettingNotCheckedInfo(nullptr);
        m_pNotice = m_pSettingNotCheckedInfo;
        showFreeingWhenHidden(m_pSettingNotCheckedInfo);
        return;
    }
    // Another volume without a mount point would be searched from "".
    if (!bBoot && !selectedVolumeMounted()) {
        giveBack();
        m_pNotice = toolshell::showNotice(tr("Select Scan Item"),
                                          tr("The selected volume is not mounted. Mount it and scan again."));
        return;
    }

    // A stop schedule of an earlier scan must not reach this one.
    m_pStopSchedule->cancel();
    LabelScanGIF->setStyleSheet(kWhiteText);
    LabelScanGIF->setFont(QFont(QStringLiteral("Helvetica neue"), 16));
    LabelWaitGIF->setStyleSheet(kWhiteText);
    LabelWaitGIF->setFont(QFont(QStringLiteral("Helvetica neue"), 12));
    // Stands until the first report arrives; addFoundSize then shows the path of the found item in
    // the same label.
    LabelWaitGIF->setText(tr(homelayout::layoutFor(homelayout::textLanguage()).waitText));
    LabelSizeGIF->setFont(QFont(QStringLiteral("Helvetica neue"), 45));
    QPalette white;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        white.setColor(g, QPalette::WindowText, QColor(255, 255, 255, 255));
    LabelSizeGIF->setPalette(white);
    LabelSizeGIF->setAlignment(Qt::AlignCenter);
    LabelSizeGIF->setText(tr("0.0 KB"));
    // The animation of an earlier scan is replaced. It is deleted through the event loop because
    // the label still refers to it until setMovie below.
    if (m_pScanMovie)
        m_pScanMovie->deleteLater();
    m_pScanMovie = new QMovie(QStringLiteral(":/images/img_Process.gif"), QByteArray(), this);
    m_pScanMovie->setScaledSize(QSize(275, 275));
    m_pScanMovie->start();
    LabelGIF->setMovie(m_pScanMovie);

    m_pButtonBack->setEnabled(false);
    // Swaps the start view for the scanning view and Continue for Stop; restoreStartView is the
    // exact reverse and has to be kept in step with these four lines.
    RightFrame->hide();
    RightFrameGIF->show();
    ContinueButton->hide();
    CancelButton->show();

    const std::pair<QMovie *, QLabel *> rows[] = {
        {m_pMovieCache, m_pImageCache}, {m_pMovieExtension, m_pImageExtension}, {m_pMovieLog, m_pImageLog},
        {m_pMovieDuplicate, m_pImageDuplicate}, {m_pMovieLarge, m_pImageLarge}, {m_pMovieLanguage, m_pImageLanguage},
        {m_pMovieTrash, m_pImageTrash}, {m_pMovieJunk, m_pImageJunk}};
    // After an earlier scan the labels show the finished picture that markRowDone put there, so
    // each one gets its movie back before it is started.
    for (const auto &row : rows)
        row.second->setMovie(row.first);
    for (const auto &row : rows)
        row.first->start();
    // Called after the movies are set, so that the rows of this scan's categories are shown and
    // the others hidden according to the current preferences.
    ShowGeneralSetting();
    OnShowPressImageVexilon();

    // The results window is connected before its workers start, so no report
    // of the running size is lost.
    m_pScan = QScan::StartNewScan(bBoot, m_SelectedDrive, [this](QScan *scan) {
        // A category may have no worker in this scan, hence the test before each connection. The
        // queued ones run their slot from the window's event loop whatever thread emits the
        // signal, which keeps the labels and the total on the GUI thread.
        connect(scan, SIGNAL(GoBack(bool)), this, SLOT(OnThisPage(bool)));
        // System junk, trash and languages report through their own signals (the other
        // categories through the cache-size report registered with the home window).
        if (ScanWorker *junk = scan->workerOf(ScanCategory::SystemJunk))
            connect(junk->signalSource(), SIGNAL(CSSystemJunkSize(qint64, QString)), this,
                    SLOT(OnCSSystemJunkSize(qint64, QString)), Qt::QueuedConnection);
        if (ScanWorker *languages = scan->workerOf(ScanCategory::Languages))
            connect(languages->signalSource(), SIGNAL(CSLanguageSize(qint64, QString)), this,
                    SLOT(OnCSLanguageSize(qint64, QString)), Qt::QueuedConnection);
        if (ScanWorker *trash = scan->workerOf(ScanCategory::TrashLeftOvers))
            connect(trash->signalSource(), SIGNAL(CSTrasheLeftoverSize(qint64, QString)), this,
                    SLOT(OnCSTrashSize(qint64, QString)), Qt::QueuedConnection);
        // The large-file and duplicate polls report from this thread.
        if (ScanWorker *large = scan->workerOf(ScanCategory::LargeFiles))
            connect(large->signalSource(), SIGNAL(CSLargeSize(qint64, QString)), this,
                    SLOT(OnCSLargeSize(qint64, QString)));
        if (ScanWorker *dup = scan->workerOf(ScanCategory::Duplicates))
            connect(dup->signalSource(), SIGNAL(CSDuplicateSize(qint64, QString)), this,
                    SLOT(OnCSDuplicateSize(qint64, QString)));
    });
    // The tool windows lead back to this results window.
    pQScanWindow = m_pScan;
    // A quit asked from outside stops the scan as its Stop does, and waits
    // until no category worker writes any more.
    const QPointer<QSelectVolume> home(this);
    // Each worker thread is registered with its own stop request. The guarded pointer turns null
    // when the home window is destroyed, so a late request then does nothing. OnStopImmediately
    // may be reached once for each thread.
    for (int i = 0; i < kScanCategoryCount; ++i)
        if (ScanWorker *worker = m_pScan->workerOf(categoryAt(i)))
            runs::began(worker->runThread(), [home] {
                if (home)
                    home->OnStopImmediately();
            });
}

void QSelectVolume::addFoundSize(qint64 size, const QString &path)
{
    // AddFoundReport judges whether the report counts. If it does, the total is formatted and
    // shown anew; if not, the size text stays and just the path below it changes.
    if (AddFoundReport(size, path)) {
        strCSGlobalSize = GetSize(CSGlobalSize);
        LabelSizeGIF->setText(strCSGlobalSize);
    }
    // A path wider than the label is cut at its right end and closed with an ellipsis, so that
    // long paths do not widen the scanning view. The width is measured in the label's current
    // font.
    const QString shown =
        LabelWaitGIF->fontMetrics().elidedText(vex::displayPath(path), Qt::ElideRight, LabelWaitGIF->width());
    LabelWaitGIF->setAlignment(Qt::AlignCenter);
    LabelWaitGIF->setText(shown);
}

void QSelectVolume::OnCSCacheSize(qint64 size, QString path)
{
    // Workers call this from their own threads: the total and the labels are
    // touched only on the GUI thread, one report after the other.
    ReportCacheSize(size, path);
}

void QSelectVolume::OnCSLargeSize(qint64 size, QString path) { addFoundSize(size, path); }
void QSelectVolume::OnCSTrashSize(qint64 size, QString path) { addFoundSize(size, path); }
void QSelectVolume::OnCSDuplicateSize(qint64 size, QString path) { addFoundSize(size, path); }
void QSelectVolume::OnCSSystemJunkSize(qint64 size, QString path) { addFoundSize(size, path); }
void QSelectVolume::OnCSLanguageSize(qint64 size, QString path) { addFoundSize(size, path); }

// ---- Stop and return ----

void QSelectVolume::OnCancel()
{
    // During a scan the question is tied to this window, and a "Yes" goes on to the real stop. The
    // question may stay open while the scan runs to its end, which OnStopImmediately checks for.
    if (bStartScan) {
        if (toolshell::ask(toolshell::Question::ScanAbort, this))
            OnStopImmediately();
        return;
    }
    if (toolshell::ask(toolshell::Question::StopProcess))
        bRiroZuzedovStop = true;
}

void QSelectVolume::OnStopImmediately()
{
    // A "Yes" that comes after the last category has ended stops nothing: the
    // results are shown already and their trees must stay usable.
    if (!anyCategoryStarted())
        return;
    // Raised first, before any window is touched. The scan may still be winding down after this
    // method returns.
    bStopImediatly = true;
    // Navigation comes back at once, without waiting for the workers to end, except while
    // bScheduleLauncher is set.
    if (!bScheduleLauncher) {
        setNavigationEnabled(true);
        m_pButtonBack->setEnabled(true);
    }
    if (m_pScan)
        m_pScan->OnStopImmediatelyDisableTree();
    if (m_pScanMovie)
        m_pScanMovie->stop();
    // The schedule started next asks anyCategoryStarted whether the scan still runs before child
    // processes are stopped. OnStart cancels it, so it cannot hit the processes of a following
    // scan.
    bScanStop = true;
    // Only our own children, and only while the stopped scan still runs.
    m_pStopSchedule->start([] { return anyCategoryStarted(); }, [] { vex::stopOwnChildren(); });
}

void QSelectVolume::restoreStartView()
{
    // Used on both ways out of a scan, by showResultsInPlace and by OnThisPage. Back is disabled
    // because the start view has nothing before it.
    RightFrame->show();
    RightFrameGIF->hide();
    m_pButtonBack->setEnabled(false);
    ContinueButton->show();
    CancelButton->hide();
}

void QSelectVolume::OnThisPage(bool)
{
    bool rebuilt = false;
    // Carries out the refresh that GetDriveRefresh put off during the scan. The flag is cleared
    // first, so that one request leads to one rebuild.
    if (bRefreshExternalVol) {
        bRefreshExternalVol = false;
        startVolumeRebuild();
        rebuilt = true;
    }
    if (m_pScan)
        windowGeometry = m_pScan->geometry();
    // The home window takes the place where the results window stood, and it is shown before that
    // one hides, so the change looks like one window turning a page.
    setGeometry(windowGeometry);
    show();
    if (!bScheduleLauncher)
        setNavigationEnabled(true);
    restoreStartView();
    if (m_pScan)
        m_pScan->hide();
    // After a rebuild the row and the record are gone; the new tree shows
    // fresh free space anyway.
    if (rebuilt || !pItemforBackfromQScan || !m_SelectedDrive)
        return;
    // Cleaning may have freed space, so the value is asked again. In the row only the part after
    // the "Free: " word is exchanged; name and total stay as they were listed.
    const QString free = GetFreeSpace(selectedDriveIdentifier());
    pItemforBackfromQScan->setText(0, hometext::renewFreeText(pItemforBackfromQScan->text(0), free, tr("Free: ")));
    VolFreeLab->setText(free);
}

bool QSelectVolume::closeBlockedByWork() const
{
    // As long as a category runs, the answer is true and the shell is told not to close the window
    // over the work.
    return anyCategoryStarted();
}

void QSelectVolume::freeResultLists()
{
    QScan::CleanList();
}

// ---- Help, About, support ----

QString QSelectVolume::helpTopic() const
{
    return QStringLiteral("about-vexilon-mac");
}

QString QSelectVolume::helpFile() const
{
    return QStringLiteral("index.htm");
}

void QSelectVolume::OpenMenuHelp()
{
    OpenHelpToolBar();
}

void QSelectVolume::OpenAboutProduct()
{
    m_pAboutDlg = new AboutDlg(nullptr);
    // Made anew for each request: a closed one is of no further use.
    m_pAboutDlg->setAttribute(Qt::WA_DeleteOnClose);
    m_pAboutDlg->show();
}

namespace {
QString linkValue(const char *key)
{
    // A missing file path and a missing key both end in an empty text, so the callers need no
    // error handling of their own.
    if (strPlistPath.isEmpty())
        return QString();
    return vex::openPlist(strPlistPath)->value(QLatin1String(key)).toString();
}
} // namespace

QString QSelectVolume::GetEmailSupport() const { return QStringLiteral("mailto:") + linkValue("EmailToSupport"); }
QString QSelectVolume::GetViewSupport() const { return linkValue("SupportLink_EN"); }
QString QSelectVolume::GetGenerateTicket() const { return linkValue("SubmitEnquiryLink"); }
QString QSelectVolume::GetKnowledgebase() const { return linkValue("KBLink"); }

void QSelectVolume::openSupport(const QString &address)
{
    // Addresses come from a data file: only web, mail and file addresses open.
    vex::openUrl(QUrl(address, QUrl::TolerantMode));
}

void QSelectVolume::OnEmailSupport() { openSupport(GetEmailSupport()); }
void QSelectVolume::OnViewSupport() { openSupport(GetViewSupport()); }
void QSelectVolume::OnGenerateTicket() { openSupport(GetGenerateTicket()); }
void QSelectVolume::OnKnowledgeBase() { openSupport(GetKnowledgebase()); }

// ---- Navigation ----

void QSelectVolume::navigateTo(ToolTab which)
{
    // The first tab stands for this window itself, so there is nowhere to go; the others lead to
    // the same slots as their buttons.
    switch (which) {
    case ToolTab::Vexilon:
        break;
    case ToolTab::Ram:
        OnStartAnalyzingMemoryStatus();
        break;
    case ToolTab::Uninstall:
        OnUninstaller();
        break;
    case ToolTab::LoginItem:
        OnLoginItems();
        break;
    case ToolTab::Preferences:
        OnPreferences();
        break;
    }
}

void QSelectVolume::OnLoginItems()
{
    // The number 1 stands for the home window and 2 for the results window, here and in the three
    // methods that follow.
    openLoginItemsFrom(this, 1);
}

void QSelectVolume::OnStartAnalyzingMemoryStatus()
{
    openMemoryFrom(this, 1);
}

void QSelectVolume::OnUninstaller()
{
    openUninstallerFrom(this, 1);
}

void QSelectVolume::OnPreferences()
{
    openPreferencesFrom(this, 1);
}

// The home window and the results window open the same tool windows; the
// number tells the tools which of the two their clean-up tab leads back to.

void QSelectVolume::openLoginItemsFrom(QWidget *from, int number)
{
    // The tools may not exist yet if the user is quicker than the delayed creation after the first
    // paint; this makes them before the first use.
    createToolWindows();
    windowGeometry = from->geometry();
    if (number == 1) {
        windowNumber = number;
        // Lets waiting events such as repaints run before the search. On this way the window
        // appears only after FindLoginItems has returned, so the home window stays visible until
        // the list is filled.
        QCoreApplication::processEvents();
        loginItems()->FindLoginItems();
        loginItems()->setGeometry(windowGeometry);
        loginItems()->show();
        from->hide();
        return;
    }
    // From the results the window is on screen while the search runs.
    loginItems()->setGeometry(windowGeometry);
    loginItems()->show();
    from->hide();
    loginItems()->FindLoginItems();
    windowNumber = number;
}

void QSelectVolume::openMemoryFrom(QWidget *from, int number)
{
    createToolWindows();
    // Both windows keep these two texts in their own translation context.
    static const char *const kTexts[] = {QT_TRANSLATE_NOOP("QScan", "Scanning System Memory"),
                                         QT_TRANSLATE_NOOP("QScan", "Wait while scanning system memory...")};
    // The same two source texts are looked up under the context of the window the user comes from,
    // so each can have its own translation.
    const char *context = number == 2 ? "QScan" : "QSelectVolume";
    QMemoryCleanUpAnalyseWidget *memory = static_cast<QMemoryCleanUpAnalyseWidget *>(pGlobalMemoryCleanUpAnalyseWidget);
    windowNumber = number;
    memory->LabelCleanUp2->setFont(QFont(QStringLiteral("Helvetica Neue"), 16));
    memory->LabelCleanUp2->setStyleSheet(kWhiteText);
    memory->LabelCleanUp2->setText(QCoreApplication::translate(context, kTexts[0]));
    memory->LabelStatusText->setText(QCoreApplication::translate(context, kTexts[1]));
    memory->AnalysingLabel->setMovie(memory->m_pMovie);
    memory->m_pMovie->start();
    windowGeometry = from->geometry();
    memory->setGeometry(windowGeometry);
    // The result parts of an earlier visit are hidden and the progress frame is shown before the
    // window appears, so that old figures do not flash up.
    memory->FrameRightMemory->hide();
    memory->CleanUpNow_Button->hide();
    memory->FrameMemGif->show();
    memory->show();
    from->hide();
    // Started once the window is on screen and the former one is gone, so the animation is already
    // visible when the analysis begins.
    memory->StartAnalysingMemoryStatus();
    bMemAnalyse = true;
    bMemResult = false;
    bMemoryCleanUp = true;
}

void QSelectVolume::openUninstallerFrom(QWidget *from, int number)
{
    createToolWindows();
    // Set for the way from the home window and left untouched for the way from the results.
    if (number == 1)
        bUninstallWindow = true;
    uninstaller()->OnShowPressImageUninstall();
    bDropArea = true;
    uninstaller()->OnShowPressImageDragDrop();
    // Buttons that an earlier visit left disabled are usable again each time the window opens.
    for (QPushButton *b : uninstaller()->pageButtons)
        b->setEnabled(true);
    // Written before the window is shown, so that its clean-up tab knows from the first click
    // where it leads back to.
    windowNumber = number;
    windowGeometry = from->geometry();
    uninstaller()->setGeometry(windowGeometry);
    uninstaller()->SetFixedSizeWidget();
    uninstaller()->show();
    from->hide();
}

void QSelectVolume::openPreferencesFrom(QWidget *from, int number)
{
    createToolWindows();
    bReset = true;
    windowGeometry = from->geometry();
    m_pGlobalVexilonMacSettings->setGeometry(windowGeometry);
    windowNumber = number;
    windowNumberForLoginItem = number;
    // From the home window the settings are loaded after the window is up; the other branch has
    // the opposite order, so the two must not be merged without thought.
    if (number == 1) {
        m_pGlobalVexilonMacSettings->show();
        from->hide();
        m_pGlobalVexilonMacSettings->GetInitialSettings();
    } else {
        // From the results the settings are loaded before the window shows.
        m_pGlobalVexilonMacSettings->GetInitialSettings();
        m_pGlobalVexilonMacSettings->show();
        from->hide();
    }
    // Read after GetInitialSettings on both ways, so the stored value decides the state of this
    // box last; a missing key leaves it unchecked.
    const bool ios = vex::openPlist(strPrefFileSettingPath)->value(QStringLiteral("iOSLargeFileClean"), false).toBool();
    m_pGlobalVexilonMacSettings->IOSBackupCheckBox->setChecked(ios);
}

void QSelectVolume::navigateFromResults(QWidget *from, ScanNavigation where)
{
    // Without a window there is no geometry to take over and nothing to hide, so the request is
    // dropped.
    if (!from)
        return;
    switch (where) {
    case ScanNavigation::Memory:
        openMemoryFrom(from, 2);
        break;
    case ScanNavigation::Uninstaller:
        openUninstallerFrom(from, 2);
        break;
    case ScanNavigation::LoginItems:
        openLoginItemsFrom(from, 2);
        break;
    case ScanNavigation::Preferences:
        openPreferencesFrom(from, 2);
        break;
    case ScanNavigation::UpdateCheck: {
        pApp.bUpdateCheckByUser = true;
        updateWindowTitle = true;
        // The results window is the parent and so owns the update check. The pointer is also
        // stored there when the caller really is a QScan; for another window the check still runs,
        // just without that.
        auto *check = new QCheckUpdate(from);
        if (auto *results = qobject_cast<QScan *>(from))
            results->m_pCheckUpdate = check;
        connect(check, SIGNAL(NoUpdates()), this, SLOT(OnNoUpdateAvailable()));
        check->show();
        break;
    }
    // Opens a page in the browser and leaves the results window where it is, unlike the four tool
    // windows.
    case ScanNavigation::Help:
        toolshell::openInBrowser(toolshell::helpPageUrl(QStringLiteral("vexilon-the-boot-and-non-boot-volumes"),
                                                        QStringLiteral("Vexilon_fpr_Volume_Mac.htm")));
        break;
    }
}

// ---- Lists, user and browser ----

void QSelectVolume::ReadBlackListPlistFile()
{
    // Loads the exclusion list and then the ignore list; CleanBlackList frees the exclusion
    // records, which are kept apart from the ignore map.
    blacklist::loadBlackListItems(BlackListPath, strUserBlackListPath);
    ReadIgnoreFileList();
}

void QSelectVolume::CleanBlackList()
{
    blacklist::freeBlackListItems();
}

void QSelectVolume::ReadIgnoreFileList()
{
    homelists::readIgnoreFileList(strIgnoreFileList);
}

QString QSelectVolume::launchServicesPreferences()
{
    // The last part of the home path serves as the user name. A home of "/Users/demo" gives
    // "/Users/demo/Library/Preferences/com.apple.LaunchServices", and for root the path begins
    // with "/private/var/root" instead.
    const QString name = QDir(QDir::homePath()).dirName();
    const QString users = name == QLatin1String("root") ? QStringLiteral("/private/var/") : QStringLiteral("/Users/");
    return vex::macPath(users + name + QStringLiteral("/Library/Preferences/com.apple.LaunchServices"));
}

void QSelectVolume::GetDefaultBrowser()
{
    // Also fills in the user name and path in pApp, on which showVolumeList relies right after
    // this call.
    pApp.strUserName = QDir(vex::homeFolder()).dirName();
    pApp.strUserPath = pApp.strUserName == QLatin1String("root") ? QStringLiteral("/private/var/")
                                                                  : QStringLiteral("/Users/");
    // The arguments have to match the prefetch in showVolumeList word for word, which is why both
    // take the path from launchServicesPreferences.
    const QStringList lines = diskToolLines(QStringLiteral("defaults"), {QStringLiteral("read"), launchServicesPreferences()});
    pApp.strBrowserName = hometext::browserNameFromDefaults(lines);
    // Only Mac OS X 10.6 needs a full bundle path, which is not supported here;
    // the short name is what "open -a" takes on every later system.
}

// ---- Layouts ----

void QSelectVolume::retranslateForm()
{
    // The form's own texts come first. The volume rows are no part of the form, so they are
    // written again by a separate step.
    retranslateUi(this);
    retranslateVolumeRows();
}

void QSelectVolume::SetGermanGeometry() { applyHomeLayout(int(homelayout::Lang::German)); }
void QSelectVolume::SetFrenchGeometry() { applyHomeLayout(int(homelayout::Lang::French)); }
void QSelectVolume::SetItalianGeometry() { applyHomeLayout(int(homelayout::Lang::Italian)); }
void QSelectVolume::SetSpanishGeometry() { applyHomeLayout(int(homelayout::Lang::Spanish)); }
void QSelectVolume::SetEnglishGeometry() { applyHomeLayout(int(homelayout::Lang::English)); }

void QSelectVolume::applyHomeLayout(int language)
{
    // The argument is the number of a Lang and is not checked; the five Set...Geometry methods
    // pass valid ones. It selects the sizes and the wait text, while the summaries below follow
    // the language flags through textLanguage.
    const auto lang = static_cast<homelayout::Lang>(language);
    const homelayout::HomeLayout &layout = homelayout::layoutFor(lang);

    // Menus and actions are created in code, outside the form, so retranslateUi does not reach
    // them and they get their words here.
    m_pActionAbout->setText(tr("&About Vexilon Mac"));
    m_pActionHelpTopics->setText(tr("&Help Topics..."));
    m_pActionEmailSupport->setText(tr("Email to Quarnel Support"));
    m_pActionViewSupport->setText(tr("View Support Section"));
    m_pActionGenerateTicket->setText(tr("Generate Enquiry"));
    m_pActionKnowledgeBase->setText(tr("View Knowledge Base Articles"));
    m_pHelpMenu->setTitle(tr("&Help"));
    m_pAppMenu->setTitle(tr("Vexilon Mac"));

    const homelayout::Lang textLang = homelayout::textLanguage();
    SummryLab->clear();
    // True means that a volume other than the boot volume is shown. Its caption is put together
    // again from the new language's beginning and the stored name.
    if (bSelectedBoot) {
        const homelayout::Summary s = homelayout::otherSummary(textLang);
        SummryLab->setText(s.description);
        VexilonMacLab->setText(s.title);
        SummryLabOne->setText(hometext::volumeCaptionLine(s.caption, strVolName));
    } else {
        const homelayout::Summary s = homelayout::bootSummary(textLang);
        SummryLab->setText(s.description);
        VexilonMacLab->setText(s.title);
        SummryLabOne->setText(s.caption);
    }
    VolNameLab->setText(visibleText(tr(strVolName.toUtf8().constData())));
    VolSizeLab->setText(tr(strVolCapacity.toUtf8().constData()));
    VolFreeLab->setText(tr(strVolFreeSpace.toUtf8().constData()));
    // strVolStaus holds the English source word, so tr finds the matching text of whichever
    // language is now active.
    VolTypeLab->setText(tr(strVolStaus.toUtf8().constData()));
    LabelWaitGIF->setText(tr(layout.waitText));

    // Must stand in the order of categorySources and categoryWidths, since the loop joins the
    // three by index. In the German layout, index 5 gives the trash label a width of 170.
    QLabel *categoryLabels[] = {m_pLabelCache, m_pLabelExtension, m_pLabelLog, m_pLabelDuplicate,
                                m_pLabelLarge, m_pLabelTrash, m_pLabelJunk, m_pLabelLanguage};
    for (int i = 0; i < 8; ++i) {
        categoryLabels[i]->setFixedSize(layout.categoryWidths[i], 20);
        categoryLabels[i]->setText(tr(homelayout::categorySources()[i]));
    }
    m_pSelectVolumeLabel->setText(tr("      Select Volume"));
    applyFrameLayout(layout.frame);
    // A layout with 0 here, such as the English one, sets no caption width of its own, so the
    // labels are not touched. Both captions of a column get the same width, which keeps their
    // values aligned.
    if (layout.volumeCaptionWidth > 0) {
        VolumeLab->setFixedWidth(layout.volumeCaptionWidth);
        StatusLab->setFixedWidth(layout.volumeCaptionWidth);
    }
    if (layout.capacityCaptionWidth > 0) {
        CapacityLab->setFixedWidth(layout.capacityCaptionWidth);
        FreeSpaceLab->setFixedWidth(layout.capacityCaptionWidth);
    }
}
