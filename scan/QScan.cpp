// Construction of the results window: form, toolbar, trees, palette, layout
// and signal wiring.
#include "scan/QScan.h"

#include "scan/cleanup/QThreadRemoveFile.h"

#include "common/SizeText.h"

#include "common/GlobalApp.h"
#include "common/SideButton.h"
#include "dialogs/QProgressInfo.h"
#include "dialogs/ResultTreeStyle.h"
#include "platform/FreedMemory.h"
#include "platform/ProcessRunner.h"
#include "common/PrefGlobals.h"
#include "scan/MyButton.h"
#include "scan/QScanParts.h"
#include "scan/ResultsLayout.h"
#include "scan/ScanGlobals.h"
#include "scan/selection/OverlapTracker.h"
#include "scan/trees/ResultRow.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSound>
#include <QTimer>
#include <QTreeWidget>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

using namespace scanparts;

namespace {

// The list is built on first use. A window enters it as the last step of its constructor and
// leaves it as the first step of its destructor, so it holds fully built windows only.
QList<QScan *> &liveWindows()
{
    static QList<QScan *> windows;
    return windows;
}

QLabel *spacer(int w, int h)
{
    auto *label = new QLabel;
    label->setFixedSize(w, h);
    return label;
}

} // namespace

// The order of the steps follows what each one needs. Workers and form come first, then the
// overlap tracker, the volume, the toolbar buttons, the trees and side buttons, their looks, and
// the layouts that place them all. SetLayoutQScan uses buttons made in CreateQScanToolBarItem and
// initQScan, and ConnectSinals needs the workers as well as the finished widgets.
QScan::QScan(QWidget *parent, bool bootVolume, void *drive)
    : QWidget(parent), m_volume(drive), m_categories(new ScanCategoryUi[kScanCategoryCount])
{
    // Workers in the order of the members they stand for.
    for (ScanCategory c : {ScanCategory::LargeFiles, ScanCategory::Log, ScanCategory::Cache,
                           ScanCategory::TrashLeftOvers, ScanCategory::Extensions, ScanCategory::SystemJunk,
                           ScanCategory::Duplicates, ScanCategory::Languages})
        m_workers[index(c)] = scanworkers::make(c);

    setupUi(this);
    // Before any row: the tracker hears of every row of these trees.
    m_overlap = std::make_unique<selection::OverlapTracker>(pathTrees());
    setWindowFlags(Qt::FramelessWindowHint);
    // LayoutLanguage::None falls back to the English layout. The size found here is used again
    // below to centre the window.
    const ResultsLayout &size = resultsLayout(currentLayoutLanguage() == LayoutLanguage::None
                                                  ? LayoutLanguage::English
                                                  : currentLayoutLanguage());
    resize(size.width, size.height);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(QColor(97, 96, 110)));
    setPalette(pal);
    setAutoFillBackground(true);

    // SetLayoutQScan ends in SetButtonLayout, which reads bBootVolume to choose the visible
    // categories, so the flag has to be set before the layout is built.
    bBootVolume = bootVolume;
    pSelectedDrive = m_volume.record();
    // The mount point comes from a tool run inside the constructor, so building a window lasts at
    // least as long as that run. An empty identifier skips the run and gives an empty string.
    strSelectedVolumeMountPoint = GetExactVolumeName(m_volume.identifier());
    nDupFileId = 0xFFFFFF;
    bStartScan = false;

    CreateQScanToolBarItem();
    initQScan();
    SetPaletteQScan();
    SetLayoutQScan();

    const QRect desk = QApplication::desktop()->geometry();
    // Centres the window and lifts it by 50 pixels. On a desktop of 1440 x 900, a window of 1000 x
    // 600 would go to x = 220 and y = 150 - 50 = 100.
    move((desk.width() - size.width) / 2, (desk.height() - size.height) / 2 - 50);

    ConnectSinals();
    // Runs the slot that a press on the Vexilon tab would run, as no press has happened yet. The
    // tab and the layout must exist by now.
    OnShowPressImageVexilon();
    SetFixedSizeWidget();
    liveWindows().append(this);
}

QScan::~QScan()
{
    // Done before the waits below, so Windows() does not hand out a window that is being torn
    // down.
    liveWindows().removeAll(this);
    // StartNewScan builds the new window before the earlier ones are deleted, so pQScanWindow may
    // already name a newer window when an old one goes. It is cleared only when it still names
    // this one.
    if (pQScanWindow == this)
        pQScanWindow = nullptr;
    if (CompletionSound) {
        delete CompletionSound;
        CompletionSound = nullptr;
    }
    // A worker is waited for before it goes; the last made goes first.
    for (ScanCategory c : {ScanCategory::Languages, ScanCategory::Duplicates, ScanCategory::SystemJunk,
                           ScanCategory::Extensions, ScanCategory::TrashLeftOvers, ScanCategory::Cache,
                           ScanCategory::Log, ScanCategory::LargeFiles}) {
        if (auto &w = m_workers[index(c)]) {
            // The wait stands in the destructor's body, which runs before the members are
            // destroyed and before QWidget deletes its children, so the trees and labels still
            // exist while a worker finishes. It blocks the thread that deletes the window.
            if (w->isRunning())
                w->waitForEnd();
            w.reset();
        }
    }
    // Its rows and its workers' buffers are freed once the window is gone;
    // they go back to the system then, or a scan again would hold them on
    // top of its own (its threads allocate from other arenas).
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { vex::giveBackFreedMemory(); }, Qt::QueuedConnection);
}

// Returns a copy of the list, so a caller can go through it while windows open or close. The copy
// does not keep the windows alive.
QList<QScan *> QScan::Windows() { return liveWindows(); }

// Replaces the windows of earlier scans with a new one: their workers stop, the new window is
// built and connected, its scan starts, and only then are the old windows given up for deletion.
QScan *QScan::StartNewScan(bool bootVolume, void *drive, const std::function<void(QScan *)> &connectFirst)
{
    // Earlier windows' workers share the global result lists with the new ones.
    StopAllWorkersAndWait();
    // Taken before the new window adds itself to the list, or the loop at the end would delete the
    // new window too.
    const QList<QScan *> earlier = liveWindows();
    auto *scan = new QScan(nullptr, bootVolume, drive);
    // An empty function is allowed. The caller's connections are made before the scan starts, so
    // they do not miss what is signalled at its very beginning.
    if (connectFirst)
        connectFirst(scan);
    scan->StartVexilonMacScan();
    // deleteLater leaves the deletion to the event loop, so an old window whose own slot led to
    // this call is still alive while the call returns through it.
    for (QScan *old : earlier)
        old->deleteLater();
    return scan;
}

// Reads a volume's mount point from the text that "diskutil info" prints. The lines alone decide
// the result: output without a matching line gives an empty string.
QString QScan::GetExactVolumeName(const QString &identifier)
{
    if (identifier.isEmpty())
        return QString();
    const vex::RunResult r = vex::runTool(QStringLiteral("diskutil"), {QStringLiteral("info"), identifier});
    QString value;
    for (const QString &line : r.out) {
        if (!line.contains(QLatin1String("Mount Point")))
            continue; // what grep 'Mount Point' lets through
        // The last matching line wins. "   Mount Point:    /Volumes/My Disk" loses its label and
        // the outer blanks and gives "/Volumes/My Disk", with the inner blank kept. A line that
        // has the words without the colon right after them is returned whole.
        value = line;
        if (line.contains(QLatin1String("Mount Point:"))) {
            QString rest = line;
            rest.remove(QStringLiteral("Mount Point:"), Qt::CaseInsensitive);
            value = rest.trimmed();
        }
    }
    return value;
}

QString QScan::GetSize(long long bytes)
{
    return sizeTextFor(bytes, "QScan");
}

// ---------------------------------------------------------------- toolbar

void QScan::CreateQScanToolBarItem()
{
    // The tabs are children of the window from the start. Help, Back and Next are made without a
    // parent further down and join the window when SetLayoutQScan places them.
    MemoryTab = new MyButton(tr("Memory"), this, QSize(86, 23));
    UninstallTab = new MyButton(tr("Uninstall"), this, QSize(86, 23));
    LoginItemsTab = new MyButton(tr("Login Items"), this, QSize(86, 23));
    PreferencesTab = new MyButton(tr("Preferences"), this, QSize(86, 23));
    VexilonTab = new MyButton(tr("Vexilon"), this, QSize(86, 23));
    for (Tab t : {Tab::Ram, Tab::Uninstall, Tab::LoginItem, Tab::Preferences, Tab::Vexilon})
        setTabLook(t, false);

    // Each tab has four slots, in the order pointer in, pointer out, press and release. MyButton
    // emits these from its event handlers, and a tab added later needs all four connections to
    // follow the mouse.
    connect(VexilonTab, SIGNAL(ChangePixmap()), this, SLOT(OnShowHoverImageVexilon()));
    connect(VexilonTab, SIGNAL(OnUpdatePixmap()), this, SLOT(OnShowNormalImageVexilon()));
    connect(VexilonTab, SIGNAL(OnPressPixmap()), this, SLOT(OnShowPressImageVexilon()));
    connect(VexilonTab, SIGNAL(OnReleasePixmap()), this, SLOT(OnShowReleaseImageVexilon()));
    connect(MemoryTab, SIGNAL(ChangePixmap()), this, SLOT(OnShowHoverImageRam()));
    connect(MemoryTab, SIGNAL(OnUpdatePixmap()), this, SLOT(OnShowNormalImageRam()));
    connect(MemoryTab, SIGNAL(OnPressPixmap()), this, SLOT(OnShowPressImageRam()));
    connect(MemoryTab, SIGNAL(OnReleasePixmap()), this, SLOT(OnShowReleaseImageRam()));
    connect(UninstallTab, SIGNAL(ChangePixmap()), this, SLOT(OnShowHoverImageUninstall()));
    connect(UninstallTab, SIGNAL(OnUpdatePixmap()), this, SLOT(OnShowNormalImageUninstall()));
    connect(UninstallTab, SIGNAL(OnPressPixmap()), this, SLOT(OnShowPressImageUninstall()));
    connect(UninstallTab, SIGNAL(OnReleasePixmap()), this, SLOT(OnShowReleaseImageUninstall()));
    connect(LoginItemsTab, SIGNAL(ChangePixmap()), this, SLOT(OnShowHoverImageLoginItem()));
    connect(LoginItemsTab, SIGNAL(OnUpdatePixmap()), this, SLOT(OnShowNormalImageLoginItem()));
    connect(LoginItemsTab, SIGNAL(OnPressPixmap()), this, SLOT(OnShowPressImageLoginItem()));
    connect(LoginItemsTab, SIGNAL(OnReleasePixmap()), this, SLOT(OnShowReleaseImageLoginItem()));
    connect(PreferencesTab, SIGNAL(ChangePixmap()), this, SLOT(OnShowHoverImagePreferences()));
    connect(PreferencesTab, SIGNAL(OnUpdatePixmap()), this, SLOT(OnShowNormalImagePreferences()));
    connect(PreferencesTab, SIGNAL(OnPressPixmap()), this, SLOT(OnShowPressImagePreferences()));
    connect(PreferencesTab, SIGNAL(OnReleasePixmap()), this, SLOT(OnShowReleaseImagePreferences()));

    // The window is frameless and so has no system buttons; these three stand in for them. Their
    // clicks are connected in ConnectSinals.
    CloseButton = new QPushButton(this);
    MinimizeButton = new QPushButton(this);
    MaximizeButton = new QPushButton(this);
    for (QPushButton *b : {CloseButton, MinimizeButton, MaximizeButton})
        b->setFixedSize(12, 12);
    CloseButton->setStyleSheet(windowButtonStyle(QStringLiteral("img_Close")));
    MinimizeButton->setStyleSheet(windowButtonStyle(QStringLiteral("img_Minimize")));
    MaximizeButton->setStyleSheet(windowButtonStyle(QStringLiteral("img_Maximize")));

    HelpButton = new QPushButton;
    HelpButton->setFixedSize(40, 22);
    HelpButton->setToolTip(tr("Help"));
    HelpButton->setStyleSheet(toolButtonStyle(QStringLiteral("img_Help")));
    BackButton = new QPushButton;
    BackButton->setFixedSize(24, 22);
    BackButton->setToolTip(tr("Back"));
    BackButton->setStyleSheet(toolButtonStyle(QStringLiteral("img_Back")));
    NextButton = new QPushButton;
    NextButton->setFixedSize(24, 22);
    NextButton->setToolTip(tr("Next"));
    NextButton->setStyleSheet(toolButtonStyle(QStringLiteral("img_Next")));

    // Help is a plain QPushButton, so a mouse click ends in clicked(). PreferencesTab is a
    // MyButton, where the mouse is reported through OnPressPixmap and clicked() is left to the
    // keyboard and to click() calls in code.
    connect(HelpButton, SIGNAL(clicked()), this, SLOT(OpenHelpToolBar()));
    connect(PreferencesTab, SIGNAL(clicked()), this, SLOT(OnCheckUpdateQScan()));
}

// ---------------------------------------------------------------- trees

void QScan::initQScan()
{
    StopScanTreeButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/img_Stop.png)}QPushButton:hover { border-image: "
                       "url(:/images/img_Stop.png)}QPushButton:disabled { border-image: "
                       "url(:/images/img_Stop.png)}QPushButton:pressed { border-image: url(:/images/img_Stop.png)}")
        + QStringLiteral("QPushButton {color : #ffffff;}"));
    StopScanTreeButton->hide();

    const QList<QTreeWidget *> trees = allTrees(*this);
    for (QTreeWidget *t : trees) {
        // With uniform heights the tree measures one row and uses that height for the rest, which
        // keeps long result lists quick. In return all rows must really be equally high, so a row
        // that needs more room than the others does not fit this setting.
        t->setUniformRowHeights(true);
        ResultRow::ShowNamesByFirstLine(t);
        t->header()->setDefaultAlignment(Qt::AlignRight);
    }
    const QStringList labels = {QString(), QString(), QString(), QString(), QString(), QString(),
                                QString(), QString(), QString(), QStringLiteral("Finder"), QString()};
    for (QTreeWidget *t : trees) {
        t->setColumnCount(19);
        t->setHeaderLabels(labels);
        t->header()->resizeSection(0, 450);
        t->header()->resizeSection(2, 110);
        t->header()->resizeSection(9, 110);
        t->header()->setMinimumSectionSize(100);
        // The last visible column takes the room that is left. That is column 10, which therefore
        // gets no width of its own, while columns 0 and 2 start at 450 and 110 pixels.
        t->header()->setStretchLastSection(true);
        t->header()->setCascadingSectionResizes(false);
        // Of the 19 columns this hides sixteen and leaves 0, 2 and 10 to be seen. A hidden column
        // still exists in each row, so column numbers stay the same and data can be kept there
        // unseen.
        for (int col : {1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18})
            t->setColumnHidden(col, true);
    }
    retranslateTrees();

    const QString white = QStringLiteral("QLabel {color : #ffffff;}");
    for (QLabel *l : {LabelClean, LabelTotal1, LabelTotal3, LabelUnCheck1, LabelUnCheck3})
        l->setStyleSheet(white);
    auto font = [](int pt) { return QFont(QStringLiteral("Helvetica neue"), pt); };
    LabelTotal1->setFont(font(16));
    LabelTotal1->setAlignment(Qt::AlignJustify);
    LabelTotal2->setFont(font(28));
    LabelTotal2->setAlignment(Qt::AlignJustify);
    LabelTotal3->setFont(font(16));
    LabelTotal3->setAlignment(Qt::AlignLeft);
    LabelUnCheck1->setFont(font(16));
    LabelUnCheck1->setAlignment(Qt::AlignJustify);
    LabelUnCheck2->setFont(font(28));
    LabelUnCheck2->setAlignment(Qt::AlignJustify);
    LabelUnCheck3->setFont(font(16));
    LabelUnCheck3->setAlignment(Qt::AlignLeft);
    LabelClean->setFont(font(15));
    // Languages without a layout of their own keep the words whole too.
    LabelTotal3->setFixedHeight(wordHeight(LabelTotal3, LabelTotal3->maximumHeight()));
    // maximumHeight() is read before setFixedHeight overwrites it. Running this twice would start
    // the second round from the first result, not from the height given by the form.
    LabelUnCheck3->setFixedHeight(wordHeight(LabelUnCheck3, LabelUnCheck3->maximumHeight()));
    // Hidden while the scan runs, without moving the trees below it.
    QSizePolicy keep = LabelClean->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    // sizePolicy() returned a copy, so the changed policy counts only once it is written back.
    LabelClean->setSizePolicy(keep);

    // This constructor gives the 258-pixel side buttons, where the tabs ask for their own size. In
    // a button text a single ampersand marks a shortcut key, so "Trashes && Leftovers" is written
    // with two to show one; a translation has to do the same.
    LogButton = new MyButton(tr("Log Files"), this);
    ExtensionButton = new MyButton(tr("Manage Extensions"), this);
    CacheButton = new MyButton(tr("Cache Files"), this);
    DuplicateButton = new MyButton(tr("Duplicate Files"), this);
    LanguageButton = new MyButton(tr("Language Files"), this);
    JunkButton = new MyButton(tr("Junk Files"), this);
    LargeButton = new MyButton(tr("Large Files"), this);
    BinaryButton = new MyButton(QStringLiteral("Universal Binaries"), this);
    TrashButton = new MyButton(tr("Trashes && Leftovers"), this);
    LogButton->setStyleSheet(sideButtonSheet(QStringLiteral("img_LogNormal.png")));
    ExtensionButton->setStyleSheet(sideButtonSheet(QStringLiteral("img_ExtensionNormal.png")));
    CacheButton->setStyleSheet(sideButtonSheet(QStringLiteral("img_CacheNormal.png")));
    DuplicateButton->setStyleSheet(sideButtonSheet(QStringLiteral("img_DuplicateNormal.png")));
    LanguageButton->setStyleSheet(sideButtonSheet(QStringLiteral("img_LanguageNormalScan.png")));
    JunkButton->setStyleSheet(sideButtonSheet(QStringLiteral("img_JunkNormal.png")));
    LargeButton->setStyleSheet(sideButtonSheet(QStringLiteral("img_LargeNormal.png")));
    BinaryButton->setStyleSheet(sideButtonSheet(QStringLiteral("img_LargeNormal.png")));
    TrashButton->setStyleSheet(sideButtonSheet(QStringLiteral("img_TrashNormal.png")));
}

void QScan::SetPaletteQScan()
{
    const QList<QTreeWidget *> trees = allTrees(*this);
    const QPalette pal = resultTreePalette();
    for (QTreeWidget *t : trees)
        t->setPalette(pal);
    const QString sheet = resultTreeStyleSheet();
    const QFont headerFont(QStringLiteral("Helvetica Neue"), 12);
    for (QTreeWidget *t : trees) {
        // Set on the tree itself, the font reaches the rows as well, and the header inherits it.
        // On the other trees it is set on the header alone and the rows keep their own font.
        if (t == treeWidgetTrashLeftOver)
            t->setFont(headerFont);
        else
            t->header()->setFont(headerFont);
    }
    for (QTreeWidget *t : trees)
        t->setStyleSheet(sheet);
}

// ---------------------------------------------------------------- layout

void QScan::SetLayoutQScan()
{
    // 1. Title row.
    auto *windowButtons = new QHBoxLayout;
    windowButtons->setSpacing(8);
    windowButtons->setContentsMargins(0, 0, 0, 0);
    windowButtons->addWidget(CloseButton);
    windowButtons->addWidget(MinimizeButton);
    windowButtons->addWidget(MaximizeButton);
    auto *logo = new QLabel;
    logo->setFixedSize(16, 16);
    logo->setPixmap(QPixmap(QStringLiteral(":/images/img_SmallLogo")));
    TitleLabel = new QLabel;
    TitleLabel->setFixedHeight(16);
    TitleLabel->setAlignment(Qt::AlignVCenter);
    TitleLabel->setText(tr(" Vexilon Mac"));
    TitleLabel->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    TitleLabel->setStyleSheet(QStringLiteral("QLabel {color : #B4B4BA;}"));
    auto *title = new QHBoxLayout;
    title->setSpacing(0);
    title->setContentsMargins(0, 0, 0, 0);
    title->addWidget(logo);
    title->addWidget(TitleLabel);
    // The window buttons take 52 pixels at the left (three of 12 and two gaps of 8) and push the
    // title to the right. These blank 80 pixels behind the title pull it back towards the middle,
    // while the two empty labels share the slack of the row.
    title->addWidget(spacer(80, 16));
    auto *titleRow = new QHBoxLayout;
    titleRow->addLayout(windowButtons);
    titleRow->addWidget(new QLabel, 1);
    titleRow->addLayout(title);
    titleRow->addWidget(new QLabel, 1);

    // 2. Toolbar row.
    auto *nav = new QHBoxLayout;
    nav->setSpacing(1);
    nav->addWidget(BackButton);
    nav->addWidget(NextButton);
    NextButton->setEnabled(false);
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    tabs->setContentsMargins(58, 0, 0, 0);
    for (QWidget *t : {static_cast<QWidget *>(VexilonTab), static_cast<QWidget *>(MemoryTab),
                       static_cast<QWidget *>(UninstallTab), static_cast<QWidget *>(LoginItemsTab),
                       static_cast<QWidget *>(PreferencesTab)})
        tabs->addWidget(t);
    auto *help = new QHBoxLayout;
    help->setSpacing(1);
    help->addWidget(HelpButton);
    help->addWidget(spacer(3, 22));
    auto *toolRow = new QHBoxLayout;
    toolRow->setContentsMargins(0, 0, 0, 0);
    toolRow->addLayout(nav);
    toolRow->addWidget(new QLabel);
    toolRow->addLayout(tabs);
    toolRow->addWidget(new QLabel);
    toolRow->addLayout(help);

    // 3. Title strip.
    auto *strip = new QVBoxLayout(HeaderLabel);
    // The layout sits on HeaderLabel, so the buttons and tabs become its children and are drawn on
    // top of its picture. Scaled contents stretch that picture to whatever size the layout gives
    // the label.
    strip->setContentsMargins(8, 8, 8, 21);
    strip->addLayout(titleRow);
    strip->addLayout(toolRow);
    HeaderLabel->setAlignment(Qt::AlignCenter);
    HeaderLabel->setScaledContents(true);
    HeaderLabel->setPixmap(QPixmap(QStringLiteral(":/images/img_TitleBarStrip.png")));

    // 4.-7. Colours, clean-up button, hidden labels.
    QPalette bottom = palette();
    bottom.setBrush(QPalette::Window, QBrush(QColor(86, 85, 99)));
    BottomStripLabel->setPalette(bottom);
    // The leading dot limits the rule to objects of exactly class QFrame. QLabel derives from
    // QFrame, so without the dot each label inside the box would get the border and the round
    // corners too.
    FramRightTop->setStyleSheet(
        QStringLiteral(".QFrame{background-color: #575664; border: 1px solid #3399FF; border-radius: 5px;}"));
    LabelTotal4->setStyleSheet(QStringLiteral("QLabel {background-color : #1f8dfe;}"));
    LabelUnCheck4->setStyleSheet(QStringLiteral("QLabel {background-color : #ff6821;}"));
    // Disabled, it looks so: grey, its words faint.
    RemoveFileButton->setStyleSheet(actionButtonStyle());
    // None of these is put into a layout here, so a visible one would stand at its own place from
    // the form, over the widgets that are laid out.
    for (QLabel *l : {DotLabel, InfoLabel, ScanStopLabel, ScanningLabel, TotalJunkLbl, TotalJunkSizelbl})
        l->hide();

    // 8. Totals box.
    auto *totalRow = new QHBoxLayout;
    totalRow->setSpacing(0);
    totalRow->setContentsMargins(0, 0, 0, 0);
    totalRow->addWidget(LabelTotal2);
    auto *totalWord = new QVBoxLayout;
    // The blank label moves the 16-point word down a little beside the 28-point number, and it
    // keeps the word's column at least 50 pixels wide. The second column does the same with 62.
    totalWord->addWidget(spacer(50, 2));
    totalWord->addWidget(LabelTotal3);
    totalRow->addLayout(totalWord);
    auto *totalColumn = new QVBoxLayout;
    totalColumn->setContentsMargins(0, 0, 0, 0);
    totalColumn->addLayout(totalRow);
    totalColumn->addWidget(LabelTotal4);
    LabelTotal1->hide();
    auto *selRow = new QHBoxLayout;
    selRow->setSpacing(0);
    selRow->setContentsMargins(0, 0, 0, 0);
    selRow->addWidget(LabelUnCheck2);
    auto *selWord = new QVBoxLayout;
    selWord->addWidget(spacer(62, 2));
    selWord->addWidget(LabelUnCheck3);
    selRow->addLayout(selWord);
    auto *selColumn = new QVBoxLayout;
    selColumn->addLayout(selRow);
    selColumn->addWidget(LabelUnCheck4);
    LabelUnCheck1->hide();
    auto *totals = new QHBoxLayout(FramRightTop);
    totals->addWidget(spacer(10, 1));
    totals->addLayout(totalColumn);
    totals->addWidget(spacer(40, 1));
    totals->addLayout(selColumn);
    totals->addWidget(spacer(10, 1));

    // 9. Page column.
    auto *page = new QVBoxLayout(FrameRight);
    page->setContentsMargins(10, 5, 10, 0);
    page->addWidget(spacer(1, 13));
    page->addWidget(LabelClean);
    page->addWidget(FramRightTop);
    // All trees share one place in the column. A hidden widget takes no room in a layout, so a
    // page is changed by hiding one tree and showing another, and treeWidget is the one that
    // starts visible. LabelClean above them differs: initQScan made it keep its room when hidden.
    for (QTreeWidget *t : allTrees(*this)) {
        page->addWidget(t);
        if (t != treeWidget)
            t->hide();
    }

    // 10. Category column.
    auto *column = new QVBoxLayout(FrameItem);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    SelectCategoryLabel = new QLabel;
    SelectCategoryLabel->setFixedSize(258, 24);
    SelectCategoryLabel->setFont(QFont(QStringLiteral("Helvetica neue"), 12));
    SelectCategoryLabel->setText(tr("      Select Category"));
    SelectCategoryLabel->setAlignment(Qt::AlignVCenter);
    SelectCategoryLabel->setStyleSheet(QStringLiteral("QLabel {background-color : #6c6c73;}")
                                       + QStringLiteral("QLabel {color : #ffffff;}"));
    column->addWidget(SelectCategoryLabel);
    // The order of this list is the order down the side. Buttons that SetButtonLayout hides later
    // leave no gap.
    for (MyButton *b : {CacheButton, ExtensionButton, LogButton, DuplicateButton, LargeButton, TrashButton,
                        JunkButton, LanguageButton})
        column->addWidget(b);
    // It is a child of the window but in no layout, so left visible it would lie over the top left
    // corner.
    BinaryButton->hide();
    auto *filler = new QLabel;
    filler->setFixedWidth(258);
    filler->setStyleSheet(QStringLiteral("QLabel {background-color : #42424c;}"));
    // The filler alone has a stretch factor, so it takes the spare height and the buttons stay
    // together at the top, however many of them are visible.
    column->addWidget(filler, 1);

    // 11. Busy animations at the right end of the category buttons.
    struct Gif { QLabel **label; MyButton *button; ScanCategory category; const char *busy; const char *idle; };
    // Each row ties a label member to its button, its category and its two pictures. The member is
    // given by its address so that the loop can store the new label in it.
    const Gif gifs[] = {
        {&LogGifLabel, LogButton, ScanCategory::Log, "img_ButtonGifLog.gif", "img_ButtonGifLogNormal.gif"},
        {&LargeGifLabel, LargeButton, ScanCategory::LargeFiles, "img_ButtonGifLarge.gif", "img_ButtonGifLargeNormal.gif"},
        {&CacheGifLabel, CacheButton, ScanCategory::Cache, "img_ButtonGifCache.gif", "img_ButtonGifCacheNormal.gif"},
        {&LanguageGifLabel, LanguageButton, ScanCategory::Languages, "img_ButtonGifLanguage.gif", "img_ButtonGifLanguageNormal.gif"},
        {&DuplicateGifLabel, DuplicateButton, ScanCategory::Duplicates, "img_ButtonGifDuplicate.gif", "img_ButtonGifDuplicateNormal.gif"},
        {&TrashGifLabel, TrashButton, ScanCategory::TrashLeftOvers, "img_ButtonGifTrashLeftOver.gif", "img_ButtonGifTrashLeftOverNormal.gif"},
        {&JunkGifLabel, JunkButton, ScanCategory::SystemJunk, "img_ButtonGifSystemJunk.gif", "img_ButtonGifSystemJunkNormal.gif"},
        {&ExtensionGifLabel, ExtensionButton, ScanCategory::Extensions, "img_ButtonGifManageExtension.gif", "img_ButtonGifManageExtensionNormal.gif"},
    };
    for (const Gif &g : gifs) {
        auto *label = new QLabel;
        label->setFixedSize(36, 36);
        *g.label = label;
        auto *gap = new QLabel;
        // The entry is found by category and not by the position in the table, so the rows above
        // may stand in a different order from the enum.
        ScanCategoryUi &cat = m_categories[index(g.category)];
        cat.busy.reset(new QMovie(QStringLiteral(":/images/") + QLatin1String(g.busy)));
        cat.idle.reset(new QMovie(QStringLiteral(":/images/") + QLatin1String(g.idle)));
        // setMovie neither starts the movie nor takes ownership of it. Both movies belong to the
        // category entry, so the label can be switched between busy and idle without either being
        // deleted, and the entry must keep them for as long as the label shows them.
        label->setMovie(cat.busy.get());
        // A layout inside the button keeps the 36-pixel label at the right end while the gap takes
        // the rest. A QLabel without links lets a mouse press through to its parent, so pressing
        // on the animation still presses the button.
        auto *inButton = new QHBoxLayout(g.button);
        inButton->addWidget(gap, 1);
        inButton->addWidget(label);
    }
    // The loop above sets only the movies of an entry, while SetButtonLayout at the end of this
    // method reaches each button through its entry. The binding therefore has to come after the
    // buttons and labels are made and before that call.
    bindCategories(*this, m_categories.get());

    // 12.-14. Body, bottom strip, window.
    auto *body = new QHBoxLayout;
    body->addWidget(FrameItem);
    body->addWidget(FrameRight);
    auto *bottomRow = new QHBoxLayout(BottomStripLabel);
    bottomRow->setContentsMargins(0, 0, 10, 1);
    bottomRow->addWidget(new QLabel);
    bottomRow->addWidget(RemoveFileButton);
    bottomRow->addWidget(StopScanTreeButton);
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    // Widgets placed in the window's layout, directly or through a nested one, become children of
    // the window. That is why the parentless labels made above need no delete in the destructor.
    window->addWidget(HeaderLabel);
    window->addLayout(body);
    window->addWidget(NewProgressBar);
    window->addWidget(BottomStripLabel);

    // 15. Progress bar.
    NewProgressBar->setStyleSheet(
        QStringLiteral("QProgressBar:horizontal{border: 0px solid gray; border-radius: 3px; "
                       "background-color:#42424c;padding: 0px;text-align: center;color:#42424c}"
                       "QProgressBar::chunk:horizontal{background-color: rgb(32,140,254);margin-right: 0px;width: 1px}")
        + QStringLiteral("QProgressBar {color : #42424c;}"));
    NewProgressBar->setValue(0);
    NewProgressBar->setMinimum(0);

    SetButtonLayout();
}

void QScan::SetButtonLayout()
{
    auto prefs = openPreferences();
    // The set has one flag for each category, by the same index as m_categories. Preferences are
    // read anew on each call, so calling this again after a change brings the side buttons up to
    // date.
    const CategorySet on = scankeys::categoriesOn(*prefs, bBootVolume);
    for (int i = 0; i < kScanCategoryCount; ++i)
        m_categories[i].button->setVisible(on[i]);
}

// ---------------------------------------------------------------- wiring

void QScan::ConnectSinals()
{
    connect(MemoryTab, SIGNAL(clicked()), this, SLOT(OnStartAnalyzingMemoryStatus()));
    connect(UninstallTab, SIGNAL(clicked()), this, SLOT(OnUninstaller()));
    connect(LoginItemsTab, SIGNAL(clicked()), this, SLOT(OnLoginItems()));
    connect(MinimizeButton, SIGNAL(clicked()), this, SLOT(OnMinimized()));
    connect(MaximizeButton, SIGNAL(clicked()), this, SLOT(OnMaximized()));
    connect(CloseButton, SIGNAL(clicked()), this, SLOT(OnClose()));
    connect(BackButton, SIGNAL(clicked()), this, SLOT(OnBack()));
    // The "Clear Scan" question is asked when Back needs it (ScanLinks::ask).
    ProgressInfoDialog = std::make_unique<QProgressInfo>(nullptr);
    // The window is passed as the parent, and children are deleted by the base class. The removal
    // thread therefore goes after the destructor's body has waited for the scan workers.
    m_RemoveFileThread = new QThreadRemoveFile(this);
    connect(m_RemoveFileThread, &QThreadRemoveFile::OnSlimFinish, this, &QScan::OnFinishSlimProcess);
    ConnectRemovalSignals();

    struct Pictures { MyButton *button; const char *hover, *normal, *press, *release; };
    // SLOT() yields a plain string, which is what lets the slots stand in a table. The macro also
    // puts a code in front of the name that connect checks, so a bare name would not do here.
    const Pictures pictures[] = {
        {LogButton, SLOT(OnShowHoverImageLog()), SLOT(OnShowNormalImageLog()), SLOT(OnShowPressImageLog()), SLOT(OnShowReleaseImageImageLog())},
        {ExtensionButton, SLOT(OnShowHoverImageExtension()), SLOT(OnShowNormalImageExtension()), SLOT(OnShowPressImageExtension()), SLOT(OnShowReleaseImageImageExtension())},
        {CacheButton, SLOT(OnShowHoverImageCatch()), SLOT(OnShowNormalImageCatch()), SLOT(OnShowPressImageCatch()), SLOT(OnShowReleaseImageImageCatch())},
        {DuplicateButton, SLOT(OnShowHoverImageDuplicate()), SLOT(OnShowNormalImageDuplicate()), SLOT(OnShowPressImageDuplicate()), SLOT(OnShowReleaseImageImageDuplicate())},
        {JunkButton, SLOT(OnShowHoverImageJunk()), SLOT(OnShowNormalImageJunk()), SLOT(OnShowPressImageJunk()), SLOT(OnShowReleaseImageImageJunk())},
        {LargeButton, SLOT(OnShowHoverImageLarge()), SLOT(OnShowNormalImageLarge()), SLOT(OnShowPressImageLarge()), SLOT(OnShowReleaseImageImageLarge())},
        {TrashButton, SLOT(OnShowHoverImageTrash()), SLOT(OnShowNormalImageTrash()), SLOT(OnShowPressImageTrash()), SLOT(OnShowReleaseImageImageTrash())},
        {LanguageButton, SLOT(OnShowHoverImageLanguage()), SLOT(OnShowNormalImageLanguage()), SLOT(OnShowPressImageLanguage()), SLOT(OnShowReleaseImageImageLanguage())},
    };
    // ChangePixmap is sent when the pointer enters and OnUpdatePixmap when it leaves, so hover and
    // normal belong to these two and not to a change of the button's state.
    for (const Pictures &p : pictures) {
        connect(p.button, SIGNAL(ChangePixmap()), this, p.hover);
        connect(p.button, SIGNAL(OnUpdatePixmap()), this, p.normal);
        connect(p.button, SIGNAL(OnPressPixmap()), this, p.press);
        connect(p.button, SIGNAL(OnReleasePixmap()), this, p.release);
    }

    // The sources are known here as plain QObjects, so their signals can only be named as text,
    // which Qt looks up at run time. A renamed signal or a changed argument type still compiles;
    // connect then prints a warning and the slot is not called. Names must be changed here and in
    // the worker together.
    auto source = [this](ScanCategory c) { return m_workers[index(c)]->signalSource(); };
    QObject *ext = source(ScanCategory::Extensions);
    QObject *trash = source(ScanCategory::TrashLeftOvers);
    QObject *cache = source(ScanCategory::Cache);
    QObject *logs = source(ScanCategory::Log);
    QObject *large = source(ScanCategory::LargeFiles);
    QObject *dup = source(ScanCategory::Duplicates);
    QObject *junk = source(ScanCategory::SystemJunk);
    QObject *lang = source(ScanCategory::Languages);
    // The connection type is chosen at each emit. A signal sent from a worker's own thread is
    // queued and its slot runs in the window's thread, where widgets may be touched; a queued slot
    // therefore runs some time after the emit. Queued arguments need a type known to Qt's
    // meta-type system, which unsigned int is.
    connect(ext, SIGNAL(CreateManageExtensionsTree(unsigned int)), this, SLOT(OnCreateManageExtensionsTree(unsigned int)));
    connect(ext, SIGNAL(OnProcessFinish()), this, SLOT(OnManageExtensionsProcessFinish()));
    // Here the window is both sender and receiver. The same rule holds: emitted from another
    // thread, the signal is queued to the window's thread, so code running in a worker can reach
    // the progress display this way without touching a widget.
    connect(this, SIGNAL(SetExtensionsProgressValue(unsigned int)), this, SLOT(OnManageExtProgressValue(unsigned int)));
    connect(this, SIGNAL(CSProcessStartExtensions()), this, SLOT(CSExtensionsProcessStart()));
    connect(ext, SIGNAL(OnProcessStart()), this, SLOT(OnManageExtensionsProcessStart()));
    connect(trash, SIGNAL(ShowTrashesLeftOversEntry(unsigned int)), this, SLOT(OnShowTrashesLeftOversEntry(unsigned int)));
    connect(this, SIGNAL(CSProcessStartTrashesLeftOvers()), this, SLOT(CSTrashesLeftOversProcessStart()));
    connect(trash, SIGNAL(OnProcessStart()), this, SLOT(OnTrashLeftOversProcessStart()));
    connect(trash, SIGNAL(OnProcessFinish()), this, SLOT(OnTrashLeftOversProcessFinish()));
    connect(this, SIGNAL(SetProgressValue(unsigned int)), this, SLOT(OnProgValue(unsigned int)));
    connect(cache, SIGNAL(OnProcessStart()), this, SLOT(OnCacheProcessStart()));
    connect(this, SIGNAL(CachesProgress(unsigned int)), this, SLOT(OnCachesProgress(unsigned int)));
    connect(cache, SIGNAL(OnProcessFinish()), this, SLOT(OnCacheProcessFinish()));
    connect(this, SIGNAL(CSProcessStart()), this, SLOT(CSCacheProcessStart()));
    connect(cache, SIGNAL(CreateCacheTree(unsigned int)), this, SLOT(OnCreateCachesTree(unsigned int)));
    connect(logs, SIGNAL(CreateLogsTree(unsigned int)), this, SLOT(OnCreateLogsTree(unsigned int)));
    connect(this, SIGNAL(SetLogsProgress(unsigned int)), this, SLOT(OnLogsProgress(unsigned int)));
    connect(logs, SIGNAL(OnProcessStart()), this, SLOT(OnLogsProcessStart()));
    connect(logs, SIGNAL(OnProcessFinish()), this, SLOT(OnLogsProcessFinish()));
    connect(this, SIGNAL(CSProcessStartLog()), this, SLOT(CSLogsProcessStart()));
    // Large files and duplicates announce roots and rows by separate signals without arguments, so
    // their slots have to fetch the data from elsewhere. The other workers pass numbers with their
    // tree signals.
    connect(large, SIGNAL(OnLargeFileTree()), this, SLOT(CreateLargeFileTree()));
    connect(large, SIGNAL(OnCreateRoot()), this, SLOT(OnCreateRootTree()));
    connect(large, SIGNAL(OnProcessStart()), this, SLOT(OnLargeFilesProcessStart()));
    // The large-file search is the one that sends a number with its finish signal; the other seven
    // finish without an argument.
    connect(large, SIGNAL(OnLargeFileProcessFinish(unsigned int)), this, SLOT(LargeFileProcessFinish(unsigned int)));
    connect(this, SIGNAL(CSSetProgressValue(unsigned int)), this, SLOT(CSOnProgressValue(unsigned int)));
    connect(this, SIGNAL(CSProcessStartLarge()), this, SLOT(CSLargeProcessStart()));
    connect(large, SIGNAL(OnProcessStart()), this, SLOT(OnLargeFilesProcessStart()));
    connect(dup, SIGNAL(OnDuplicateTree()), this, SLOT(DuplicateTree()));
    connect(dup, SIGNAL(OnDuplicateRoot()), this, SLOT(DuplicateRoot()));
    connect(dup, SIGNAL(OnDuplicateFileProcessFinish()), this, SLOT(DuplicateFileProcessFinish()));
    connect(this, SIGNAL(CSDupProcessStart()), this, SLOT(CSDuplicateFilesProcessStart()));
    // Duplicates are wired without a progress number; this signal, which carries no value, is
    // connected in its place.
    connect(this, SIGNAL(CSIndefiniteProgressForDuplicateFile()), this, SLOT(CSIndefiniteProgressForDuplicate()));
    connect(dup, SIGNAL(OnProcessStart()), this, SLOT(OnDuplicateFilesProcessStart()));
    connect(junk, SIGNAL(CreateSystemJunkTree(unsigned int)), this, SLOT(OnCreateSystemJunkTree(unsigned int)));
    connect(this, SIGNAL(SetSystemJunksProgressValue(unsigned int)), this, SLOT(OnProgressValue(unsigned int)));
    connect(junk, SIGNAL(OnProcessFinish()), this, SLOT(OnSystemJunksProcessFinish()));
    connect(this, SIGNAL(CSProcessStartSystemJunks()), this, SLOT(CSSystemJunksProcessStart()));
    connect(junk, SIGNAL(OnProcessStart()), this, SLOT(OnSystemJunksProcessStart()));
    // Both numbers must be named in both strings. It is the only tree signal here with two
    // arguments.
    connect(lang, SIGNAL(ShowLanguagesFiles(unsigned int,unsigned int)), this, SLOT(OnCreateLanguagesTree(unsigned int,unsigned int)));
    connect(this, SIGNAL(SetLanguageProgressValue(unsigned int)), this, SLOT(SetLangProgressValue(unsigned int)));
    connect(lang, SIGNAL(OnProcessFinish()), this, SLOT(OnLanguagesFilesProcessFinish()));
    connect(this, SIGNAL(CSProcessStartLanguage()), this, SLOT(CSLanguageProcessStart()));
    connect(lang, SIGNAL(OnProcessStart()), this, SLOT(OnLanguagesFilesProcessStart()));

    // itemClicked names the row and column but does not say whether a check box changed. When it
    // arrives after a click on a box, the row already holds the new state, so a slot that needs
    // the old one must have it stored. Each of the eight trees has its own slot.
    connect(treeWidget, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(OnStateUpdated(QTreeWidgetItem*,int)));
    connect(treeWidget11, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(OnStateUpdatedLarge(QTreeWidgetItem*,int)));
    connect(treeWidgetDuplicate, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(OnStateUpdatedDuplicate(QTreeWidgetItem*,int)));
    connect(treeWidgetManageExtension, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(OnStateUpdatedManageExtension(QTreeWidgetItem*,int)));
    connect(treeWidgetSystemJunk, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(OnStateUpdatedSystemJunk(QTreeWidgetItem*,int)));
    connect(treeWidgetCache, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(OnStateUpdatedCache(QTreeWidgetItem*,int)));
    connect(treeWidgetLog, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(OnStateUpdatedLog(QTreeWidgetItem*,int)));
    connect(treeWidgetTrashLeftOver, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(OnStateUpdatedTrashLeftOver(QTreeWidgetItem*,int)));
    // The first click of a double click is reported as itemClicked, so OnStateUpdatedLarge has
    // already run for the row when OnDoubleClick is called.
    connect(treeWidget11, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), this, SLOT(OnDoubleClick(QTreeWidgetItem*,int)));
    connect(StopScanTreeButton, SIGNAL(clicked()), this, SLOT(OnStopTree()));
}
