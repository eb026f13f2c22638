#pragma once
// The two one-button notices of the task modes: the end of a trash-watch
// uninstall, and the weekly reminder.
#include "dialogs/QPopupDialog.h"
#include "ui_NotificationDlg.h"
#include "ui_UninstallerToolDlg.h"

/// "Vexilon Mac" notice after the trash-watch uninstaller removed the ticked
/// items.
class QUninstallerComplete : public PopupForm<Ui::UninstallerToolDlg>
{
    Q_OBJECT
public:
    explicit QUninstallerComplete(QWidget *parent = nullptr);
};

/// The weekly reminder: OK is its only way out, and its answer is not used.
class QSchedulerNotification : public PopupForm<Ui::NotificationDlg>
{
    Q_OBJECT
public:
    explicit QSchedulerNotification(QWidget *parent = nullptr);
};
