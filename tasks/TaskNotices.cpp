#include "tasks/TaskNotices.h"

QUninstallerComplete::QUninstallerComplete(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, StartButton, nullptr});
}

QSchedulerNotification::QSchedulerNotification(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, StartButton, nullptr});
}
