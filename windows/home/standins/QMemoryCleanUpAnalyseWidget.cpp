/*
 * Builds the memory window's widgets up front and counts the requests for a measurement; nothing
 * is measured.
 */
#include "windows/home/standins/QMemoryCleanUpAnalyseWidget.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMovie>
#include <QPushButton>

QMemoryCleanUpAnalyseWidget::QMemoryCleanUpAnalyseWidget(QWidget *parent)
    : StandInToolWindow(QStringLiteral("Memory"), ToolTab::Ram, parent)
{
    m_topic = QStringLiteral("optimize-the-system-memory");
    m_file = QStringLiteral("Memory_Optimizer.htm");
    LabelCleanUp2 = new QLabel(this);
    LabelStatusText = new QLabel(this);
    FrameRightMemory = new QFrame(this);
    FrameMemGif = new QFrame(this);
    // A child of FrameMemGif rather than of the window, so it shows and hides with that frame and
    // is left out of the loop below.
    AnalysingLabel = new QLabel(FrameMemGif);
    CleanUpNow_Button = new QPushButton(this);
    m_pMovie = new QMovie(QStringLiteral(":/images/img_ScanLoad.gif"), QByteArray(), this);
    // layout() is the box the base constructor installed; the casts give the braced list a single
    // element type.
    for (QWidget *w : {static_cast<QWidget *>(LabelCleanUp2), static_cast<QWidget *>(LabelStatusText),
                       static_cast<QWidget *>(FrameMemGif), static_cast<QWidget *>(FrameRightMemory),
                       static_cast<QWidget *>(CleanUpNow_Button)})
        layout()->addWidget(w);
}

void QMemoryCleanUpAnalyseWidget::StartAnalysingMemoryStatus()
{
    ++measurements;
}
