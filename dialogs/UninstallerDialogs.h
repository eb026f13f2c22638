#pragma once
// The uninstaller window's questions and notice: before a search is stopped,
// before checked items are removed, and after the removal.
#include "dialogs/QPopupDialog.h"
#include "ui_UninstallComplete.h"
#include "ui_UninstallStopWarning.h"
#include "ui_UninstallWarningDialog.h"

/// "Stop Process": Yes stops the running listing or search.
class QUninstallStopWarning : public PopupForm<Ui::UninstallStopWarning>
{
    Q_OBJECT
public:
    explicit QUninstallStopWarning(QWidget *parent = nullptr);
};

/// The data-loss warning before Uninstall Now removes anything.
class QUninstallWarning : public PopupForm<Ui::UninstallWarningDialog>
{
    Q_OBJECT
public:
    explicit QUninstallWarning(QWidget *parent = nullptr);
};

/// The notice after an uninstall; its text says what could not be removed.
class QUninstallFinishInfo : public PopupForm<Ui::UninstallComplete>
{
    Q_OBJECT
public:
    explicit QUninstallFinishInfo(QWidget *parent = nullptr);
    /// Widths of the notice, its OK button place and its labels for the
    /// interface language.
    void fitToLanguage();
    /// Says that something could not be removed instead of the success text
    /// when `someLeft`; then `notes` as they are (vex::heldNotice: spelled
    /// out already). A long text scrolls in the notice.
    void listNotRemoved(bool someLeft, const QStringList &notes);
};
