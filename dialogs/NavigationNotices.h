#pragma once
// Questions and notices around moving between the tool windows and saving
// the preferences.
#include "dialogs/QPopupDialog.h"
#include "ui_BackInfoDlg.h"
#include "ui_LoginMemoryBack.h"
#include "ui_SettingNotCheckedInfo.h"
#include "ui_ScanMemoryBack.h"
#include "ui_ScanUninstallerBack.h"

/// "Clear Scan" of the results window's Back; one per results window, shown
/// without a modal run and reused, so its buttons are not checkable.
class QBackInfo : public PopupForm<Ui::BackInfoDlg>
{
    Q_OBJECT
public:
    explicit QBackInfo(QWidget *parent = nullptr);
signals:
    /// The user chose to clear the results.
    void GotoQScan();
private slots:
    void OnClickButtonYes();
    void OnClickButtonNo();
};

/// "Clear Scan" of the login-items window's Back.
class LoginBackPouUpForMemory : public PopupForm<Ui::LoginMemoryBack>
{
    Q_OBJECT
public:
    explicit LoginBackPouUpForMemory(QWidget *parent = nullptr);
};

/// "Select Scan Item": no scan category is switched on. Shows the home
/// window's two lines with the gear picture placed for the language.
class QSettingNotCheckedInfo : public PopupForm<Ui::SettingNotCheckedInfo>
{
    Q_OBJECT
public:
    explicit QSettingNotCheckedInfo(QWidget *parent = nullptr);
    void QSettingNotCheckedInfoGeometry();
private slots:
    void OnClickButtonYes();
};

/// "Save Password": Save Now and Cancel both accept; the checked one tells.
class ScanMemoryBackPouUp : public PopupForm<Ui::ScanMemoryBack>
{
    Q_OBJECT
public:
    explicit ScanMemoryBackPouUp(QWidget *parent = nullptr);
    void ScanMemoryBackPouUpGeometry();
};

/// "Changes Saved": preferences count from the next scan on.
class ScanUninstallerBackPouUp : public PopupForm<Ui::ScanUninstallerBack>
{
    Q_OBJECT
public:
    explicit ScanUninstallerBackPouUp(QWidget *parent = nullptr);
};
