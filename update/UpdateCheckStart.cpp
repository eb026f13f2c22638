// The window frame's update check, started from any tool window.
#include "common/ToolWindowShell.h"
#include "update/QCheckUpdate.h"

namespace toolshell {

QCheckUpdate *startUpdateCheck(QWidget *parent, QWidget *home)
{
    auto *check = new QCheckUpdate(parent);
    QObject::connect(check, SIGNAL(NoUpdates()), home, SLOT(OnNoUpdateAvailable()));
    check->show();
    return check;
}

} // namespace toolshell
