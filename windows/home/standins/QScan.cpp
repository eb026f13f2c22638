/*
 * Plays a scan as a chain of single-shot timers. StartVexilonMacScan raises eight global category
 * flags, and each OnCategoryStep lowers one and has the home window update the matching picture.
 * Once anyCategoryStarted finds none raised, the total is shown and this window takes the home
 * window's place.
 */
#include "windows/home/standins/QScan.h"

#include "windows/home/HomeGlobals.h"
#include "windows/home/QSelectVolume.h"
#include "windows/home/standins/StandInToolWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

bool bStartScan = false;
bool bStopImediatly = false;
std::atomic<bool> bRiroZuzedovStop{false};

bool anyCategoryStarted()
{
    return bCacheStarted || bLogStarted || bSystemJunkStarted || bTrashesLeftOversStarted || bManageExtensions
        || bLargeFile || bDuplicateFile || bLanguages;
}

QScan::QScan(QWidget *parent, bool bBoot, Drive *drive, bool startNow)
    : QWidget(parent), m_bBoot(bBoot), m_pDrive(drive)
{
    paintStandIn(this);
    m_pResult = new QLabel(this);
    m_pResult->setAlignment(Qt::AlignCenter);
    auto *back = new QPushButton(QStringLiteral("Back"), this);
    auto *box = new QVBoxLayout(this);
    box->addWidget(m_pResult, 1);
    box->addWidget(back);
    connect(back, &QPushButton::clicked, this, &QScan::OnBack);
    if (startNow)
        StartVexilonMacScan();
}

void QScan::StartVexilonMacScan()
{
    // The totals are emptied and all eight flags raised before the timer is armed, so the first
    // step finds a complete starting state. That step runs from the event loop, after the caller's
    // current code has returned.
    CSGlobalSize = 0;
    strCSGlobalSize.clear();
    bScanStop = false;
    bStopImediatly = false;
    bStartScan = true;
    bCacheStarted = bLogStarted = bSystemJunkStarted = bTrashesLeftOversStarted = bManageExtensions = bLargeFile =
        bDuplicateFile = bLanguages = true;
    m_step = 0;
    QTimer::singleShot(200, this, &QScan::OnCategoryStep);
}

void QScan::OnCategoryStep()
{
    // One category ends per step; the large-file and duplicate steps report
    // a find first, through the same signals as the real workers.
    const int step = m_step++;
    // Null is allowed: the flags still fall and the scan still ends, just without picture updates.
    QSelectVolume *home = pQSelectVolume;
    switch (step) {
    case 0: bCacheStarted = false; if (home) home->SetImageCache(); break;
    case 1: bManageExtensions = false; if (home) home->SetImageExtension(); break;
    case 2: bLogStarted = false; if (home) home->SetImageLog(); break;
    case 3:
        // Reported before the flag falls, so a directly connected slot still sees this category as
        // running. Size 0 with an empty path stands for no find.
        m_ThreadDuplicate.report(0, QString());
        bDuplicateFile = false;
        if (home) home->SetImageDuplicate();
        break;
    case 4:
        m_ThreadLargeFiles.report(0, QString());
        bLargeFile = false;
        if (home) home->SetImageLarge();
        break;
    case 5: bTrashesLeftOversStarted = false; if (home) home->SetImageTrash(); break;
    case 6: bSystemJunkStarted = false; if (home) home->SetImageJunk(); break;
    case 7: bLanguages = false; if (home) home->SetImageLanguage(); break;
    default: return;
    }
    // A stop request drops the delay to 0 but skips no step, so each flag is still lowered and its
    // picture set. Unstopped, step 0 runs after 200 ms and step 7, the last, after about 8 x 200 =
    // 1600 ms.
    if (anyCategoryStarted()) {
        QTimer::singleShot(bScanStop ? 0 : 200, this, &QScan::OnCategoryStep);
        return;
    }
    bStartScan = false;
    m_pResult->setText(QStringLiteral("Found: ") + (strCSGlobalSize.isEmpty() ? QStringLiteral("0.0 KB") : strCSGlobalSize));
    if (pQSelectVolume) {
        // The position goes through the shared windowGeometry, and this window is shown before the
        // home window hides.
        windowGeometry = pQSelectVolume->geometry();
        setGeometry(windowGeometry);
        show();
        pQSelectVolume->restoreStartView();
        pQSelectVolume->hide();
    }
}

void QScan::OnBack()
{
    // Only signals: this window stays visible until a receiver switches windows.
    emit GoBack(false);
}

void QScan::CleanList()
{
}

void QScan::OnStopImmediatelyDisableTree()
{
}
