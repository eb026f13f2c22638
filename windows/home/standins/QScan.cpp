#include "windows/home/standins/QScan.h"

#include "windows/home/HomeGlobals.h"
#include "windows/home/QSelectVolume.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

bool bCacheStarted = false, bLogStarted = false, bSystemJunkStarted = false, bTrashesLeftOversStarted = false,
     bManageExtensions = false, bLargeFile = false, bDuplicateFile = false, bLanguages = false;
bool bStartScan = false;
bool bStopImediatly = false;
std::atomic<bool> bScanStop{false};
std::atomic<bool> bRiroZuzedovStop{false};

bool anyCategoryStarted()
{
    return bCacheStarted || bLogStarted || bSystemJunkStarted || bTrashesLeftOversStarted || bManageExtensions
        || bLargeFile || bDuplicateFile || bLanguages;
}

QScan::QScan(QWidget *parent, bool bBoot, Drive *drive, bool startNow)
    : QWidget(parent), m_bBoot(bBoot), m_pDrive(drive)
{
    setWindowFlags(Qt::FramelessWindowHint);
    QPalette p = palette();
    p.setBrush(QPalette::Window, QColor(97, 96, 110));
    p.setColor(QPalette::WindowText, Qt::white);
    setAutoFillBackground(true);
    setPalette(p);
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
    struct Step { bool *flag; void (QSelectVolume::*done)(); };
    const Step steps[] = {{&bCacheStarted, &QSelectVolume::SetImageCache},
                          {&bManageExtensions, &QSelectVolume::SetImageExtension},
                          {&bLogStarted, &QSelectVolume::SetImageLog},
                          {&bDuplicateFile, &QSelectVolume::SetImageDuplicate},
                          {&bLargeFile, &QSelectVolume::SetImageLarge},
                          {&bTrashesLeftOversStarted, &QSelectVolume::SetImageTrash},
                          {&bSystemJunkStarted, &QSelectVolume::SetImageJunk},
                          {&bLanguages, &QSelectVolume::SetImageLanguage}};
    if (m_step >= 8)
        return;
    if (m_step == 3)
        m_ThreadDuplicate.report(0, QString());
    if (m_step == 4)
        m_ThreadLargeFiles.report(0, QString());
    *steps[m_step].flag = false;
    if (pQSelectVolume)
        (pQSelectVolume->*steps[m_step].done)();
    ++m_step;
    if (anyCategoryStarted()) {
        QTimer::singleShot(bScanStop ? 0 : 200, this, &QScan::OnCategoryStep);
        return;
    }
    bStartScan = false;
    m_pResult->setText(QStringLiteral("Found: ") + (strCSGlobalSize.isEmpty() ? QStringLiteral("0.0 KB") : strCSGlobalSize));
    if (pQSelectVolume) {
        windowGeometry = pQSelectVolume->geometry();
        setGeometry(windowGeometry);
        show();
        pQSelectVolume->restoreStartView();
        pQSelectVolume->hide();
    }
}

void QScan::OnBack()
{
    emit GoBack(false);
}

void QScan::CleanList()
{
}

void QScan::OnStopImmediatelyDisableTree()
{
}
