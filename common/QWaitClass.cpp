#include "common/QWaitClass.h"

#include "common/Globals.h"
#include "disks/QGetVolumeThread.h"

#include <QMouseEvent>
#include <QMovie>
#include <QTimer>

QWaitClass::QWaitClass(QWidget *parent) : QDialog(parent), m_AutoRefreshDriveThread(nullptr)
{
    setupUi(this);
    setWindowOpacity(0.92);
    setWindowFlags(Qt::FramelessWindowHint);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(Qt::white));
    setAutoFillBackground(true);
    setPalette(palette);
    label_3->setPixmap(QPixmap(QStringLiteral(":/images/img_Splash.png")));

    m_movieOwner = std::make_unique<QMovie>(QStringLiteral(":/images/img_InitProgress.gif"));
    m_pMovie = m_movieOwner.get();
    ProgressLabel->setMovie(m_pMovie);
    m_pMovie->start();

    m_volumeThreadOwner = std::make_unique<QGetVolumeThread>(nullptr);
    m_pGetVolumeThread = m_volumeThreadOwner.get();
    // Connected before the thread starts, so an early finish is not lost.
    connect(m_pGetVolumeThread, &QGetVolumeThread::OnDiskInitialized, this, &QWaitClass::OnInitializeVexilonMac);
    m_pGetVolumeThread->start(QThread::InheritPriority);
    m_AutoRefreshDriveThread.start(QThread::InheritPriority);
}

QWaitClass::~QWaitClass()
{
    // The watcher member stops itself; the one-pass volume thread is joined
    // before its object goes.
    if (m_pGetVolumeThread)
        m_pGetVolumeThread->wait();
    ProgressLabel->setMovie(nullptr);
}

void QWaitClass::OnInitializeVexilonMac()
{
    ++m_volumeListReports;
    openHomeWindowFromSplash(this);
}

void QWaitClass::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Once the splash is on screen, the home window is built behind it while
    // the tools that list the volumes run.
    if (!m_homePrepareQueued) {
        m_homePrepareQueued = true;
        QTimer::singleShot(0, this, [this] { prepareHomeWindowBehindSplash(this); });
    }
}

void QWaitClass::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragged = false;
    m_PressPosition = event->pos();
    dragged = true;
}

void QWaitClass::mouseMoveEvent(QMouseEvent *event)
{
    if (dragged && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_PressPosition);
        event->accept();
    }
}

void QWaitClass::mouseReleaseEvent(QMouseEvent *)
{
    dragged = false;
}
