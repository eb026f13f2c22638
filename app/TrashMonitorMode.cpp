// The trash-monitor and the scheduler-notification modes.
#include "app/TaskModes.h"

#include "common/Globals.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "tasks/FolderSizeBytes.h"
#include "tasks/QTrashWarning.h"
#include "tasks/TaskGlobals.h"
#include "tasks/TaskNotices.h"

#include <QApplication>
#include <cstdio>

namespace {

// Without a display nobody could answer a question that waits for a click;
// the mode says so and ends instead of waiting for ever.
bool nobodyToAsk()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen") && QPopupDialog::queuedAnswerCount() == 0;
}

} // namespace

ModeOutcome runTrashMonitorMode()
{
    qint64 limit = 0;
    bool emptyWithoutAsking = false;
    {
        auto prefs = vex::openPlist(strPrefFileSettingPath);
        limit = prefs->value(QStringLiteral("TrashLimit")).toString().toLongLong(nullptr, 10);
        emptyWithoutAsking = prefs->value(QStringLiteral("DonotAskEmptyTrash"), false).toBool();
    }
    GetUserName();
    StrUserPath = userPath;
    StrUserName = userName;
    dwSchSize = 0;
    const qint64 size = GetSchSize(userTrashFolder());
    if (limit == 0 || size < limit)
        return ModeOutcome();

    if (!emptyWithoutAsking && nobodyToAsk()) {
        std::fputs("\nVexilonMac: the Trash is over its limit, but there is no display to ask whether to empty it\n",
                   stderr);
        return {true, 1};
    }
    // The dialog ends both the modal run and the event loop after it; it is
    // freed once both have ended, when its worker has ended too.
    const auto dialog = makePopup<QTrashWarning>();
    dialog->raise();
    dialog->exec();
    return {true, QCoreApplication::exec()};
}

int runSchedulerNotificationMode()
{
    if (nobodyToAsk()) {
        std::fputs("\nVexilonMac: no display for the reminder to analyze and optimize this Mac\n", stderr);
        return 0;
    }
    // Its one answer, OK, changes nothing.
    makePopup<QSchedulerNotification>()->exec();
    return 0;
}
