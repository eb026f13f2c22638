/*
 * Fills in two one-button notices, passing null to the shared frame where other dialogs pass their
 * second button.
 */
#include "tasks/TaskNotices.h"

#include <QCoreApplication>

QUninstallerComplete::QUninstallerComplete(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, StartButton, nullptr});
    Label->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    Label->setStyleSheet(QStringLiteral("QLabel {color : #ffffff;}"));
    // Looked up in the uninstaller dialog's translation context; under this class's own context,
    // that translation would not be found.
    Label->setText(QCoreApplication::translate("UninstallerToolDlg", "Uninstallation of selected items is complete."));
}

QSchedulerNotification::QSchedulerNotification(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, StartButton, nullptr});
}
