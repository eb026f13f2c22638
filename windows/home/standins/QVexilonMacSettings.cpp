/*
 * A preferences tool window with one checkbox; opening it marks its tab and records the reset
 * state.
 */
#include "windows/home/standins/QVexilonMacSettings.h"

#include "windows/home/HomeGlobals.h"

#include <QCheckBox>
#include <QLayout>

// The constructor does not assign this, so it stays null until the window's creator does.
QVexilonMacSettings *m_pGlobalVexilonMacSettings = nullptr;

QVexilonMacSettings::QVexilonMacSettings(QWidget *parent)
    : StandInToolWindow(QStringLiteral("Preferences"), ToolTab::Preferences, parent)
{
    m_topic = QStringLiteral("update-preferences");
    m_file = QStringLiteral("Settings.htm");
    IOSBackupCheckBox = new QCheckBox(QStringLiteral("  Include iOS device backup in the search."), this);
    layout()->addWidget(IOSBackupCheckBox);
}

void QVexilonMacSettings::GetInitialSettings()
{
    showTabPress(ToolTab::Preferences);
    // A copy taken at this call; later changes to bReset do not reach it.
    openedOnFirstPage = bReset;
}
