/*
 * Records the entries of the user's and the system's log folder, each behind its own preference.
 * LogsFilesScan computes one count for both folders and passes it on; whichever getter runs last
 * finishes the category with it.
 */
#include "scan/categories/QThreadLogs.h"

#include "platform/Paths.h"
#include "scan/FolderSize.h"

QThreadLogs::QThreadLogs(QObject *parent)
    : QCategoryWorker(parent)
{
}

QThreadLogs::~QThreadLogs()
{
    WaitForSearch();
}

void QThreadLogs::OnLogsFileSelected()
{
    StartCategory();
}

namespace {

/// Lines a listing of two folders prints: a heading per folder that exists,
/// its names, and one blank line between two listings.
uint listingLines(const QString &a, const QString &b)
{
    uint lines = 0;
    int listed = 0;
    for (const QString &f : {a, b}) {
        if (vexscan::itemType(f) == vexscan::ItemType::Missing)
            continue;
        lines += 1 + uint(vexscan::listFolderNames(f).size());
        ++listed;
    }
    // Three names in one folder and two in the other give (1 + 3) + (1 + 2) + 1 = 8.
    return listed == 2 ? lines + 1 : lines;
}

} // namespace

void QThreadLogs::LogsFilesScan()
{
    GetUserName();
    // Both stay on when the preferences cannot be opened.
    bool user = true, system = true;
    if (auto prefs = OpenPreferences()) {
        user = KeyOn(prefs.get(), QStringLiteral("UserLogsClean"));
        system = KeyOn(prefs.get(), QStringLiteral("SystemLogsClean"));
    }
    const uint count = listingLines(HomePath(QStringLiteral("/Library/Logs")),
                                    vex::macPath(QStringLiteral("/Library/Logs")));
    // Set before the getters: with both preferences off neither runs, and FinishCategory is not
    // called from here.
    SetFallbackTreeCount(count);
    emit SetLogsMax(count);
    if (user)
        GetUserLogs(system, count);
    if (system)
        GetSystemLogs(count);
}

void QThreadLogs::GetUserLogs(bool systemFollows, uint count)
{
    RecordFolderEntries(HomePath(QStringLiteral("/Library/Logs")), pUserLogsStart, pUserLogsEnd, LogCount, true);
    if (!systemFollows)
        FinishCategory(count);
}

void QThreadLogs::GetSystemLogs(uint count)
{
    RecordFolderEntries(vex::macPath(QStringLiteral("/Library/Logs")), pSystemLogsStart, pSystemLogsEnd, LogCount,
                        true);
    FinishCategory(count);
}
