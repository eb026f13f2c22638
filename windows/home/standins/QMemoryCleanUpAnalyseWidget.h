/*
 * A memory tool window whose widgets are public, so that other windows can drive them directly.
 */
#pragma once
#include "windows/home/standins/StandInToolWindow.h"

class QFrame;
class QMovie;
class QPushButton;

/// Stand-in memory window with the widgets the navigation touches.
class QMemoryCleanUpAnalyseWidget : public StandInToolWindow
{
    Q_OBJECT
public:
    explicit QMemoryCleanUpAnalyseWidget(QWidget *parent = nullptr);
    void StartAnalysingMemoryStatus();

    // The constructor creates these with this window or FrameMemGif as parent, so Qt deletes them
    // with it.
    QLabel *LabelCleanUp2 = nullptr;
    QLabel *LabelStatusText = nullptr;
    QLabel *AnalysingLabel = nullptr;
    QFrame *FrameRightMemory = nullptr;
    QFrame *FrameMemGif = nullptr;
    QPushButton *CleanUpNow_Button = nullptr;
    QMovie *m_pMovie = nullptr;
    int measurements = 0;
};

