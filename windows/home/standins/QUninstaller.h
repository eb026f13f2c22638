#pragma once
#include "windows/home/standins/StandInToolWindow.h"

class QPushButton;

/// Stand-in uninstaller window.
class QUninstaller : public StandInToolWindow
{
    Q_OBJECT
public:
    explicit QUninstaller(QWidget *parent = nullptr);
    void OnShowPressImageUninstall();
    void OnShowPressImageDragDrop();
    /// The four page buttons: drag and drop, apps, widgets, plug-ins.
    QPushButton *pageButtons[4] = {};
    bool dropPageShown = false;
    bool searchRunning = false;
protected:
    void SetEnglishGeometry() override;
};

