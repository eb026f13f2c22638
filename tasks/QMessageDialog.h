#pragma once
// "Clear Trash": asks whether the files of applications newly moved to the
// Trash are to be removed. Yes opens the uninstaller it owns; No reloads the
// Trash watch and ends the process.
#include "dialogs/QPopupDialog.h"
#include "tasks/UninstallerToolDlg.h"
#include "ui_MessageDialog.h"

class QMessageDialog : public PopupForm<Ui::MessageDialog>
{
    Q_OBJECT
public:
    explicit QMessageDialog(QWidget *parent = nullptr);

    /// The uninstaller that Yes shows; a window of its own.
    UninstallerToolDlg uninstaller{nullptr};

private slots:
    void OnOkButton();
    void OnCancelButton();
};
