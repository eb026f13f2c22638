/*
 * Declares the preferences tool window and the global pointer through which other code reaches it.
 */
#pragma once
#include "windows/home/standins/StandInToolWindow.h"

class QCheckBox;

/// Stand-in preferences window.
class QVexilonMacSettings : public StandInToolWindow
{
    Q_OBJECT
public:
    explicit QVexilonMacSettings(QWidget *parent = nullptr);
    void GetInitialSettings();
    QCheckBox *IOSBackupCheckBox = nullptr;
    bool openedOnFirstPage = false;
};

// Starts out null, so test it before use.
extern QVexilonMacSettings *m_pGlobalVexilonMacSettings;
