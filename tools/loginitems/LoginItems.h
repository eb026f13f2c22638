#pragma once
// The login-items window: lists the user's login items with their kind and
// icon, and removes the checked ones.
#include "ui_LoginItemsDlg.h"
#include "common/ToolWindowShell.h"

#include <QSize>
#include <QStringList>

class MyButton;
class QLabel;
class QMovie;
class QTreeWidgetItem;

class LoginItems : public ToolWindowShell, public Ui::LoginItemsDlg
{
    Q_OBJECT
public:
    explicit LoginItems(QWidget *parent = nullptr);

    /// Marks this window's tab, asks for the login items and lists them.
    Q_INVOKABLE void FindLoginItems();
    /// Appends one row per item and ends the busy view.
    void ShowLoginItems();
    using ToolWindowShell::OnShowPressImageLoginItem;

    MyButton *m_pLoginItemsButton = nullptr;
    QLabel *m_pLabelTitle = nullptr;
    QLabel *m_pLabelTitlePad = nullptr;
    QLabel *m_pLabelManageLoginItems = nullptr;
    QLabel *m_pLabelTreeSpacer = nullptr;
    QMovie *m_pMovie = nullptr;
    QSize m_windowSize;

private slots:
    void HideLoginItems();
    void OnItemClicked(QTreeWidgetItem *item, int column);
    /// Remove can act only on checked rows: enabled exactly while one is.
    /// Called wherever the rows or their marks change.
    void updateRemoveButton();
    void OnShowHoverImageLogin();
    void OnShowNormalImageLogin();
    void OnShowPressImageLogin();
    void OnShowReleaseImageLogin();
    void OnBack();
    void OnStartAnalyzingMemoryStatus();
    void OnUninstaller();
    void OnPreferences();
    void openHelpPage();

protected:
    void navigateTo(ToolTab which) override;
    QString helpTopic() const override { return QStringLiteral("disable-login-items"); }
    QString helpFile() const override { return QStringLiteral("Login_Items.htm"); }
    void freeResultLists() override;
    void retranslateForm() override { retranslateUi(this); }
    void SetGermanGeometry() override;
    void SetFrenchGeometry() override;
    void SetItalianGeometry() override;
    void SetSpanishGeometry() override;
    void SetEnglishGeometry() override;

private:
    void SetLayoutLoginItem();
    void SetPaletteLoginItem();
    void OnVexilon();
    /// Hand-over of the frame: `target` shown where this window is, this one hidden.
    void handOver(QWidget *target);
    void applyLanguage(int row);
    void sideButtonLook(bool pressed);
};
