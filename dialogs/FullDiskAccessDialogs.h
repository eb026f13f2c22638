#pragma once
// The Full Disk Access prompt of an interactive start and the restart notice
// that follows Proceed.
#include "dialogs/QPopupDialog.h"
#include "ui_ScanLoginBack.h"
#include "ui_LoginUninstallerBack.h"

#include <QUrl>

class ScanLoginBackPouUp : public PopupForm<Ui::ScanLoginBack>
{
    Q_OBJECT
public:
    explicit ScanLoginBackPouUp(QWidget *parent = nullptr);
    /// Draws the help button as a link and wires it to the help page.
    void GetFullDiskAccess();
    /// The per-language layout; Japanese and Chinese keep the form's.
    void ScanLoginBackPouUpGeometry();

private slots:
    void OnDiskAccess();

};

class LoginBackPouUpForUninstaller : public PopupForm<Ui::LoginUninstallerBack>
{
    Q_OBJECT
public:
    explicit LoginBackPouUpForUninstaller(QWidget *parent = nullptr);
};

/// The Full Disk Access help page: the online page of the interface language
/// on the help site named by the link plist (empty for Japanese and Chinese
/// and when the site is unknown), or the local page under HelpFilePath.
QUrl fullDiskAccessHelpUrl();

/// The start-up's questions when Full Disk Access is missing: Proceed, then
/// OK opens the Security & Privacy pane. True when the application should
/// then end. Both dialogs are freed before it returns.
bool runFullDiskAccessPrompts();
