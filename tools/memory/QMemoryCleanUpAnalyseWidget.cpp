/*
 * Shows total, used and free memory, and runs a clean-up followed by a fresh measurement.
 * enterFrom puts up the busy view and starts the status worker; its finishing signal leads to
 * ShowMemoryResult, which reads the two measurement files, evaluates them and swaps the busy view
 * for the figures. The clean-up button goes through a delay timer to the clean-up worker, whose
 * end starts the status worker again, so both ways finish in ShowMemoryResult. The workers'
 * signals arrive in the window's thread, which is where the widgets are changed.
 */
#include "tools/memory/QMemoryCleanUpAnalyseWidget.h"

#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/SideButton.h"
#include "common/SizeText.h"
#include "platform/Plist.h"
#include "common/MyButtonToolBar.h"
#include "common/PrefGlobals.h"
#include "preferences/QVexilonMacSettings.h"
#include "scan/MyButton.h"
#include "scan/QScan.h"
#include "tools/ToolWindowParts.h"
#include "tools/loginitems/LoginItems.h"
#include "tools/memory/MemoryResult.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QFile>
#include <QHBoxLayout>
#include <QMovie>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

// These three texts outlive a measurement. ShowMemoryResult replaces each one only when its amount
// was read, so an amount that is missing keeps the text from before.
QString strTotalValue;
QString strUsedMemoryValue;
QString strFreeMemoryValue;
// Unlike the texts, both percentages are set to 0 at the start of each result and then taken from
// the evaluation.
int nMemPercentUsed = 0;
int nMempercentFree = 0;

namespace {

struct MemoryLayout {
    toolshell::FrameLayout frame;
    // Fixed width of the clean-up button, which depends on the language: 145 for German, Italian
    // and English, 165 for French and 170 for Spanish.
    int cleanUpWidth;
};
// German, French, Italian, Spanish, English.
const MemoryLayout kLayouts[] = {
    {{1060, 650, 105, 105}, 145},
    {{1058, 650, 134, 146}, 165},
    {{980, 650, 117, 127}, 145},
    {{1100, 650, 117, 124}, 170},
    {{960, 650, 86, 86}, 145},
};
// Used as indexes into kLayouts, so the order must match its rows.
enum { German, French, Italian, Spanish, English };

// A negative size leaves that direction to the layout: spacer(-1, 7) fixes only the height, and
// spacer() fixes neither. The label has no parent at first; the layout it is added to gives it
// one.
QLabel *spacer(int w = -1, int h = -1)
{
    auto *l = new QLabel;
    if (w >= 0)
        l->setFixedWidth(w);
    if (h >= 0)
        l->setFixedHeight(h);
    return l;
}

// The lines of a measurement file; false when it cannot be opened.
bool readLines(const QString &path, QStringList *lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&f);
    // Lines are appended without their line ends, so the caller must pass an empty list if it
    // wants this file alone. An empty file adds nothing and still counts as read.
    while (!in.atEnd())
        *lines << in.readLine();
    return true;
}

} // namespace

QMemoryCleanUpAnalyseWidget::QMemoryCleanUpAnalyseWidget(QWidget *parent) : ToolWindowShell(parent)
{
    setupUi(this);
    // Creates the memory button, which the connects and the layout below use.
    init();
    // Creates the tool bar buttons, so it must come before they are connected.
    CreateToolBarItems();
    // Without this, a click on help would also run the general slot beside this window's own page.
    disconnect(m_pButtonHelp, SIGNAL(clicked()), this, SLOT(OpenHelpToolBar()));
    connect(m_pButtonHelp, SIGNAL(clicked()), this, SLOT(openHelpPage()));
    connect(CleanUpNow_Button, SIGNAL(clicked()), this, SLOT(OnCleanUpMemoryStatus()));
    connect(m_pMemoryButton, SIGNAL(ChangePixmap()), this, SLOT(OnShowHoverImageMemory()));
    connect(m_pMemoryButton, SIGNAL(OnUpdatePixmap()), this, SLOT(OnShowNormalImageMemory()));
    connect(m_pMemoryButton, SIGNAL(OnPressPixmap()), this, SLOT(OnShowPressImageMemory()));
    connect(m_pMemoryButton, SIGNAL(OnReleasePixmap()), this, SLOT(OnShowReleaseImageMemory()));
    connect(m_pButtonMinimize, SIGNAL(clicked()), this, SLOT(OnMinimized()));
    connect(m_pButtonMaximize, SIGNAL(clicked()), this, SLOT(OnMaximized()));
    connect(m_pButtonClose, SIGNAL(clicked()), this, SLOT(OnClose()));
    connect(m_pButtonBack, SIGNAL(clicked()), this, SLOT(OnBack()));
    // Keyboard activation only: a mouse click on a tab never clicks.
    connect(m_pButtonUninstall, SIGNAL(clicked()), this, SLOT(OnUninstaller()));
    connect(m_pButtonLoginItem, SIGNAL(clicked()), this, SLOT(OnLoginItems()));
    // The workers' connections exist once for the window's life.
    connect(&m_threadMemoryStatus, SIGNAL(StartShowingMemoryResult()), this, SLOT(ShowMemoryResult()));
    // The signal is emitted inside run, on the worker's thread, while this window lives in the
    // main thread. The default connection queues it, so the slot may touch widgets.
    connect(&m_threadMemoryStatus, SIGNAL(OnProcessStart()), this, SLOT(OnStartProgress()));
    // This closes the clean-up's circle: when purge has ended, a new measurement starts without
    // further input.
    connect(&m_threadMemoryCleanUp, SIGNAL(StartAnalysingMemoryUsage()), this, SLOT(StartAnalysingMemory()));
    setLayoutMemoryCleanUpAnalyseWidget();
    // Created once and reused by each busy view; the window owns it. It has to exist before
    // enterFrom or the clean-up button can be used.
    m_pMovie = new QMovie(QStringLiteral(":/images/img_ScanLoad.gif"), QByteArray(), this);
    OnShowPressImageRam();
}

// The workers go down with the window, and their destructors wait for a run in progress, so
// closing during a measurement can take until the tool ends.
QMemoryCleanUpAnalyseWidget::~QMemoryCleanUpAnalyseWidget() = default;

void QMemoryCleanUpAnalyseWidget::init()
{
    setWindowFlags(Qt::FramelessWindowHint);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QColor(97, 96, 110));
    setPalette(pal);
    setAutoFillBackground(true);
    const QRect desktop = QApplication::desktop()->geometry();
    // Only a starting position, centred and then 50 pixels higher. enterFrom later replaces it
    // with the place of the window it is called from.
    move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2 - 50);
    m_pMemoryButton = new MyButton(tr("Memory Cleanup"), this);
    m_pMemoryButton->setStyleSheet(sideButtonSheet(QStringLiteral("img_MemoryNormal.png")));
}

// Builds one row of three frames between title and bottom strip: the side bar, the result view and
// the busy view. The last two share the space, and the other methods hide one when they show the
// other. The styles that do not depend on the language are set at the end.
void QMemoryCleanUpAnalyseWidget::setLayoutMemoryCleanUpAnalyseWidget()
{
    toolparts::buildTitleStrip(this, HeaderLabel, &m_pLabelTitle, &m_pLabelTitlePad);

    // Side bar.
    m_pLabelOptimizeMemory = toolparts::sideHeading(tr("      Optimize Memory"));
    auto *side = new QVBoxLayout(FrameItemMemory);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    side->addWidget(m_pLabelOptimizeMemory);
    side->addWidget(m_pMemoryButton);
    side->addWidget(toolparts::sideFiller());

    // Result view.
    auto *result = new QVBoxLayout(FrameRightMemory);
    result->addWidget(spacer(-1, 7));
    result->addWidget(LabelCleanUp);
    result->addWidget(spacer(-1, 18));
    // The usage bar stands above the three cards; both are children of the result view, so hiding
    // FrameRightMemory hides them together.
    result->addWidget(FrameProgress);
    result->addWidget(FrameMemory);
    result->addWidget(spacer(-1, 11));
    result->addLayout(new QHBoxLayout);
    result->addWidget(LabelDescription);
    result->addWidget(spacer());

    auto *progress = new QHBoxLayout(FrameProgress);
    progress->setSpacing(0);
    progress->setContentsMargins(0, 0, 0, 0);
    // The same fixed width stands on both sides of the bar, which keeps it in the middle at any
    // window width.
    progress->addWidget(spacer(121, 16));
    auto *statusColumn = new QVBoxLayout;
    statusColumn->setContentsMargins(0, 0, 0, 27);
    statusColumn->addWidget(LabelStatus);
    statusColumn->addWidget(LabelProgressBase);
    progress->addLayout(statusColumn);
    progress->addWidget(spacer(121, 16));
    // Labels serve as containers here: the base holds the middle, and the middle holds bar and
    // percentage. The margins let the outer colour show as a ring of 8 pixels at the sides and 5
    // above and below.
    auto *base = new QVBoxLayout(LabelProgressBase);
    base->setContentsMargins(8, 5, 8, 5);
    base->addWidget(LabelProgressMiddle);
    auto *middle = new QHBoxLayout(LabelProgressMiddle);
    middle->setContentsMargins(6, 5, 14, 5);
    middle->setSpacing(8);
    middle->addWidget(ProgressBarMem);
    middle->addWidget(LabelPercentMem);

    auto *cardsOuter = new QHBoxLayout(FrameMemory);
    cardsOuter->setSpacing(0);
    cardsOuter->setContentsMargins(0, 0, 0, 0);
    // As with the bar, equal spacers at both ends keep the group of cards centred; here they are
    // 96 wide.
    cardsOuter->addWidget(spacer(96, 16));
    auto *cards = new QHBoxLayout;
    cards->setSpacing(0);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->addWidget(LabelTotal);
    cards->addWidget(LabelFree);
    // A layout of its own holds the thin line between the used and the available card.
    auto *separator = new QVBoxLayout;
    separator->setSpacing(0);
    separator->setContentsMargins(0, 0, 0, 0);
    auto *line = new QLabel;
    line->setFixedSize(1, 137);
    line->setPixmap(QPixmap(QStringLiteral(":/images/img_LineMem.png")));
    line->setStyleSheet(QStringLiteral("QLabel {background-color : #42424c;}"));
    separator->addWidget(line);
    cards->addLayout(separator);
    cards->addWidget(LabelAvailable);
    cardsOuter->addLayout(cards);
    cardsOuter->addWidget(spacer(96, 16));
    // Each entry names a card, then its caption and its value. ShowMemoryResult writes to the
    // second label of each pair, so swapping a pair would put the figure above its caption.
    const std::pair<QLabel *, std::pair<QLabel *, QLabel *>> cardContents[] = {
        {LabelTotal, {LabelTotalMem, LabelSpaceMem}},
        {LabelFree, {LabelUsedMem, LabelUsedSpaceMem}},
        {LabelAvailable, {LabelAvailableMemory, LabelAvailableSpaceMem}}};
    for (const auto &c : cardContents) {
        auto *box = new QVBoxLayout(c.first);
        box->setContentsMargins(0, 20, 6, 20);
        box->setSpacing(0);
        box->addWidget(c.second.first);
        box->addWidget(c.second.second);
    }
    // Not part of any card: the available card uses LabelAvailableMemory and
    // LabelAvailableSpaceMem. Left visible, it would float over the window, since no layout places
    // it.
    LabelAvailableMem->hide();

    // Busy view.
    auto *busy = new QVBoxLayout(FrameMemGif);
    busy->setSpacing(0);
    busy->addWidget(spacer(-1, 15));
    busy->addWidget(LabelCleanUp2);
    busy->addWidget(spacer());
    auto *movieRow = new QHBoxLayout;
    // The spacers have the height of the picture label, 104, so the row keeps its height when no
    // movie is set.
    movieRow->addWidget(spacer(-1, 104));
    AnalysingLabel->setFixedHeight(104);
    AnalysingLabel->setAlignment(Qt::AlignCenter);
    movieRow->addWidget(AnalysingLabel);
    movieRow->addWidget(spacer(-1, 104));
    busy->addLayout(movieRow);
    LabelStatusText->setFixedHeight(13);
    LabelStatusText->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    LabelStatusText->setStyleSheet(QStringLiteral("QLabel {color : #ffffff;}"));
    LabelStatusText->setAlignment(Qt::AlignCenter);
    busy->addWidget(LabelStatusText);
    busy->addWidget(spacer());
    LabelCleanUp2->setAlignment(Qt::AlignCenter);

    auto *bodyRow = new QHBoxLayout;
    bodyRow->addWidget(FrameItemMemory);
    bodyRow->addWidget(FrameRightMemory);
    // Sits in the same row as the result view. With both visible they would share the width, so
    // one has to be hidden before the other is shown.
    bodyRow->addWidget(FrameMemGif);

    QPalette strip = BottomStripLabel->palette();
    strip.setBrush(QPalette::Window, QColor(86, 85, 99));
    BottomStripLabel->setPalette(strip);
    auto *bottom = new QHBoxLayout(BottomStripLabel);
    bottom->setContentsMargins(0, 0, 10, 1);
    bottom->addWidget(spacer());
    bottom->addWidget(CleanUpNow_Button);

    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(HeaderLabel);
    window->addLayout(bodyRow);
    window->addWidget(BottomStripLabel);
    // Placed in no layout, so it is hidden like LabelAvailableMem.
    label->hide();

    LabelTotal->setStyleSheet(QStringLiteral(
        "QLabel {background-color : #218cfe; border-top-left-radius: 5px; border-top-right-radius: 5px; "
        "border-bottom-right-radius: 5px; border-bottom-left-radius: 5px;}"));
    LabelFree->setStyleSheet(QStringLiteral("QLabel {background-color : #42424c;}"));
    LabelAvailable->setStyleSheet(QStringLiteral(
        "QLabel {background-color : #42424c; border-top-right-radius: 5px; border-bottom-right-radius: 5px;}"));
    LabelProgressBase->setStyleSheet(QStringLiteral("QLabel {background-color : #728186; border-radius: 23px;}"));
    LabelProgressMiddle->setStyleSheet(QStringLiteral("QLabel {background-color : #ececec; border-radius: 14px;}"));
    // The bar's own text has the colour of its groove, #8f9895, so it does not stand out there;
    // the readable percentage is the separate label beside the bar.
    ProgressBarMem->setStyleSheet(
        QStringLiteral("QProgressBar:horizontal{border: 0px solid gray; border-radius: 9px; "
                       "background-color:#8f9895;padding: 0px;text-align: center;color:#8f9895}"
                       "QProgressBar::chunk:horizontal{background-color: rgb(236,182,16);border-top-left-radius: 9px; "
                       "border-bottom-left-radius: 7px; border-bottom-left-radius: 9px;}")
        + QStringLiteral("QProgressBar {color : #8f9895;}"));
    LabelPercentMem->setStyleSheet(QStringLiteral("QLabel {color : #0479f5;}"));
    // White is set for all three colour groups, so the figures keep their colour when the window
    // loses focus or is disabled.
    for (QLabel *l : {LabelSpaceMem, LabelUsedSpaceMem, LabelAvailableSpaceMem}) {
        QPalette p = l->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setBrush(g, QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }
    // All states use the same picture, so hovering, pressing or disabling the button does not
    // change how it looks.
    CleanUpNow_Button->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/img_VexilonNow.png)}QPushButton:hover { border-image: "
                       "url(:/images/img_VexilonNow.png)}QPushButton:disabled { border-image: "
                       "url(:/images/img_VexilonNow.png)}QPushButton:pressed { border-image: "
                       "url(:/images/img_VexilonNow.png)}")
        + QStringLiteral("QPushButton {color : #ffffff;}"));
    // The window thus starts with the result view unhidden, though it has no figures yet;
    // prepareMeasuringView swaps the two before the first measurement.
    FrameMemGif->hide();
}

QString QMemoryCleanUpAnalyseWidget::GetSize(qint64 bytes) const
{
    return sizeTextFor(bytes, "QMemoryCleanUpAnalyseWidget");
}

// ---- entry, measurement and clean-up ----

void QMemoryCleanUpAnalyseWidget::prepareMeasuringView()
{
    LabelCleanUp2->setFont(QFont(QStringLiteral("Helvetica Neue"), 16));
    LabelCleanUp2->setStyleSheet(QStringLiteral("QLabel {color : #ffffff;}"));
    LabelCleanUp2->setText(tr("Scanning System Memory"));
    LabelStatusText->setText(tr("Wait while scanning system memory..."));
    // The movie is attached again on each entry and started before its frame is shown, so the
    // picture moves from the first moment.
    AnalysingLabel->setMovie(m_pMovie);
    m_pMovie->start();
    FrameRightMemory->hide();
    CleanUpNow_Button->hide();
    FrameMemGif->show();
}

// The order matters: the place is read while the other window is still up, the busy view is ready
// before this window shows, and the other window is hidden only after that. No old figures and no
// empty screen appear in between.
void QMemoryCleanUpAnalyseWidget::enterFrom(QWidget *from)
{
    windowGeometry = from->geometry();
    setGeometry(windowGeometry);
    prepareMeasuringView();
    show();
    from->hide();
    StartAnalysingMemoryStatus();
}

// Called by enterFrom. There prepareMeasuringView has already hidden the result view, so the test
// below is false and the view is not prepared twice. isVisibleTo asks about the frame's own state
// and works even while the window itself is hidden.
void QMemoryCleanUpAnalyseWidget::StartAnalysingMemoryStatus()
{
    // A caller that showed this window without its busy view (the preferences
    // window's way back) still gets it, never the figures of an old result.
    if (FrameRightMemory->isVisibleTo(this))
        prepareMeasuringView();
    SetFixedSizeWidget();
    OnShowPressImageRam();
    OnShowPressImageMemory();
    m_threadMemoryStatus.startOrWake();
}

// Follows a clean-up. The busy view still stands from it, so only the worker is started and the
// cleaning texts stay until the result arrives.
void QMemoryCleanUpAnalyseWidget::StartAnalysingMemory()
{
    m_threadMemoryStatus.startOrWake();
}

// Switches to the busy view by hand instead of calling prepareMeasuringView, which would set the
// scanning texts; StartMemoryCleanUp sets the cleaning ones.
void QMemoryCleanUpAnalyseWidget::OnCleanUpMemoryStatus()
{
    CleanUpNow_Button->hide();
    FrameRightMemory->hide();
    FrameMemGif->show();
    m_pMovie->start();
    StartMemoryCleanUp();
}

void QMemoryCleanUpAnalyseWidget::StartMemoryCleanUp()
{
    LabelCleanUp2->setText(tr("Cleaning System Memory"));
    LabelStatusText->setText(tr("Wait while the system memory is cleaned..."));
    AnalysingLabel->setMovie(m_pMovie);
    m_pMovie->start();
    // A timer that still exists means a clean-up is already waiting to start, so a second call
    // only refreshes the texts and the movie.
    if (m_pCleanUpTimer)
        return; // one clean-up at a time
    m_pCleanUpTimer = new QTimer(this);
    connect(m_pCleanUpTimer, SIGNAL(timeout()), this, SLOT(OnStartCleanUp()));
    // The clean-up begins after 5000 ms. The timer would repeat, and it is OnStartCleanUp that
    // stops it after the first timeout.
    m_pCleanUpTimer->start(5000);
}

void QMemoryCleanUpAnalyseWidget::OnStartCleanUp()
{
    if (m_pCleanUpTimer) {
        m_pCleanUpTimer->stop();
        // This slot runs inside the timer's own signal, so the timer is deleted later, from the
        // event loop. The pointer is cleared at once, which lets the next clean-up create a new
        // timer.
        m_pCleanUpTimer->deleteLater();
        m_pCleanUpTimer = nullptr;
    }
    m_threadMemoryCleanUp.startOrWake();
}

void QMemoryCleanUpAnalyseWidget::OnStartProgress()
{
    // Lets pending paint and show events through, so the busy view is drawn before the movie is
    // started again.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    AnalysingLabel->setMovie(m_pMovie);
    m_pMovie->start();
}

// Ends every measurement, after an entry as well as after a clean-up. It reads both files, updates
// the stored texts and percentages, writes the chart file, fills the labels and only then shows
// the result view.
void QMemoryCleanUpAnalyseWidget::ShowMemoryResult()
{
    nMemPercentUsed = 0;
    nMempercentFree = 0;
    if (!strTmpMemoryInfoPath.isEmpty())
        QFile::remove(strTmpMemoryInfoPath);
    // A file that cannot be read counts as empty: the result view shows what
    // there is (0 %), never a busy view that stays for ever.
    QStringList physMem, total;
    readLines(memory::physMemFile(), &physMem);
    readLines(memory::totalMemFile(), &total);
    const memory::Evaluation e = memory::evaluate(physMem, total, strCurrentOSVer);
    // The flags separate an amount that was read from a default of 0; without them a missing
    // amount would be shown as a size of zero.
    if (e.totalSet)
        strTotalValue = e.totalText;
    if (e.usedSet)
        strUsedMemoryValue = GetSize(e.usedBytes);
    if (e.freeSet)
        strFreeMemoryValue = GetSize(e.freeBytes);
    nMempercentFree = e.percentFree;
    nMemPercentUsed = e.percentUsed;

    // An empty path means no chart file is written. Otherwise the new content replaces the old
    // file on commit, one line each for the amounts the evaluation gave.
    if (!strTmpMemoryInfoPath.isEmpty()) {
        QSaveFile chart(strTmpMemoryInfoPath);
        if (chart.open(QIODevice::WriteOnly | QIODevice::Text)) {
            for (const QString &line : e.chartLines)
                chart.write(line.toUtf8() + '\n');
            chart.commit();
        }
    }
    for (QLabel *l : {LabelAvailableSpaceMem, LabelUsedSpaceMem, LabelSpaceMem})
        l->setAlignment(Qt::AlignCenter);
    LabelAvailableSpaceMem->setText(strFreeMemoryValue);
    LabelUsedSpaceMem->setText(strUsedMemoryValue);
    LabelSpaceMem->setText(strTotalValue);
    // The label and the bar show the used share: with 9 % free both stand at 91.
    LabelPercentMem->setText(QString::number(nMemPercentUsed) + QLatin1Char('%'));
    // The old value is cleared and the range set before the new value, because a value outside the
    // range would be ignored.
    ProgressBarMem->reset();
    ProgressBarMem->setRange(0, 100);
    ProgressBarMem->setValue(qBound(0, nMemPercentUsed, 100));

    // The busy view is hidden before the result view is shown, since both lie in the same row.
    m_pMovie->stop();
    FrameMemGif->hide();
    FrameRightMemory->show();
    CleanUpNow_Button->show();
    // Sent last, when the figures and the stored values are already the new ones.
    emit ShowMemoryCleanUpResultWin();
}

// ---- pictures ----

void QMemoryCleanUpAnalyseWidget::sideButtonLook(bool pressed)
{
    m_pMemoryButton->setStyleSheet(
        sideButtonSheet(pressed ? QStringLiteral("img_MemoryPressed.png") : QStringLiteral("img_MemoryNormal.png")));
}

void QMemoryCleanUpAnalyseWidget::OnShowPressImageMemory()
{
    // The down state is set together with the picture, because the hover and leave slots below
    // choose by isDown.
    m_pMemoryButton->setDown(true);
    sideButtonLook(true);
}
void QMemoryCleanUpAnalyseWidget::OnShowHoverImageMemory() { sideButtonLook(m_pMemoryButton->isDown()); }
void QMemoryCleanUpAnalyseWidget::OnShowNormalImageMemory() { sideButtonLook(m_pMemoryButton->isDown()); }
// Draws the pressed picture whatever the down state is, so the button still looks selected after
// the mouse is let go.
void QMemoryCleanUpAnalyseWidget::OnShowReleaseImageMemory() { sideButtonLook(true); }

// ---- navigation ----

void QMemoryCleanUpAnalyseWidget::navigateTo(ToolTab which)
{
    switch (which) {
    case ToolTab::Vexilon: OnVexilon(); break;
    case ToolTab::Uninstall: OnUninstaller(); break;
    case ToolTab::LoginItem: OnLoginItems(); break;
    case ToolTab::Preferences: OnPreferences(); break;
    // The memory tab is this window itself; choosing it starts no new measurement.
    case ToolTab::Ram: break;
    }
}

void QMemoryCleanUpAnalyseWidget::handOver(QWidget *target)
{
    toolparts::handOver(this, target);
}

void QMemoryCleanUpAnalyseWidget::OnVexilon()
{
    // The way back depends on windowNumber: 2 leads to the scan window, 1 to the volume selection,
    // and another value leaves this window open.
    QWidget *target = windowNumber == 2 ? pQScanWindow : windowNumber == 1 ? pQSelectVolume : nullptr;
    if (!target)
        return;
    toolparts::invokeIfPresent(target, "OnShowPressImageVexilon");
    handOver(target);
}

void QMemoryCleanUpAnalyseWidget::OnUninstaller()
{
    if (!pGlobalUninstaller)
        return;
    FrameRightMemory->hide();
    CleanUpNow_Button->hide();
    // Here the hand-over is written out: the target gets this window's geometry, is prepared and
    // shown, and this window is hidden last.
    windowGeometry = geometry();
    pGlobalUninstaller->setGeometry(windowGeometry);
    toolparts::invokeIfPresent(pGlobalUninstaller, "OnPressDragDrop");
    // Only a tool window has this method, so a target of another class is shown without the call.
    if (auto *shell = qobject_cast<ToolWindowShell *>(pGlobalUninstaller))
        shell->SetFixedSizeWidget();
    pGlobalUninstaller->show();
    hide();
}

void QMemoryCleanUpAnalyseWidget::OnLoginItems()
{
    // Null both when there is no such window and when it has another class; nothing has been
    // hidden yet at that point.
    auto *login = qobject_cast<LoginItems *>(pLogLoginItems);
    if (!login)
        return;
    login->OnShowPressImageLoginItem();
    FrameRightMemory->hide();
    CleanUpNow_Button->hide();
    handOver(login);
    // Comes after the hand-over, so the login window is already in front with its own view while
    // the query runs.
    login->FindLoginItems();
}

void QMemoryCleanUpAnalyseWidget::OnPreferences()
{
    bReset = true;
    FrameRightMemory->hide();
    CleanUpNow_Button->hide();
    if (!m_pGlobalVexilonMacSettings)
        return;
    windowGeometry = geometry();
    m_pGlobalVexilonMacSettings->setGeometry(windowGeometry);
    m_pGlobalVexilonMacSettings->GetInitialSettings();
    m_pGlobalVexilonMacSettings->show();
    hide();
    // Read from the preference file on each visit; a missing key counts as false.
    const bool ios = vex::openPlist(strPrefFileSettingPath)->value(QStringLiteral("iOSLargeFileClean"), false).toBool();
    m_pGlobalVexilonMacSettings->IOSBackupCheckBox->setChecked(ios);
    // The login-items window stores 5 here instead, which keeps the two origins apart.
    windowNumberForLoginItem = 4;
}

void QMemoryCleanUpAnalyseWidget::OnBack()
{
    if (!pQSelectVolume)
        return;
    // The home tabs are enabled before the volume selection comes to the front.
    toolparts::enableHomeTabs();
    handOver(pQSelectVolume);
}

void QMemoryCleanUpAnalyseWidget::openHelpPage()
{
    // Japanese and Chinese have no page of their own: the English one opens.
    toolshell::openInBrowser(toolshell::helpPageUrl(helpTopic(), helpFile(), true));
}

void QMemoryCleanUpAnalyseWidget::freeResultLists()
{
    QScan::CleanList();
}

// ---- per-language layouts ----

void QMemoryCleanUpAnalyseWidget::applyLanguage(int row)
{
    // There is no range check, so the index must be one of the five enum values.
    const MemoryLayout &l = kLayouts[row];
    m_pLabelOptimizeMemory->setText(tr("      Optimize Memory"));
    m_pMemoryButton->setText(tr("Memory Cleanup"));
    applyFrameLayout(l.frame);
    // The button gets the width for its language here: 170 with the Spanish row, 145 with the
    // English one.
    CleanUpNow_Button->setFixedWidth(l.cleanUpWidth);
}

// The five overrides pass only their row; texts and sizes are applied in applyLanguage.
void QMemoryCleanUpAnalyseWidget::SetGermanGeometry() { applyLanguage(German); }
void QMemoryCleanUpAnalyseWidget::SetFrenchGeometry() { applyLanguage(French); }
void QMemoryCleanUpAnalyseWidget::SetItalianGeometry() { applyLanguage(Italian); }
void QMemoryCleanUpAnalyseWidget::SetSpanishGeometry() { applyLanguage(Spanish); }
void QMemoryCleanUpAnalyseWidget::SetEnglishGeometry() { applyLanguage(English); }
