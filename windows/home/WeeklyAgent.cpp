/*
 * Sets up a launchd agent that starts the program once a week, at the weekday and time passed in.
 * installIfNoAgent runs the whole sequence: it looks for an existing agent file, has
 * CreatePlistFileWeekly write the plist, then has loadSystemForNotification hand it to launchd.
 * The write must precede the load, because launchctl reads the file at that path.
 */
#include "windows/home/WeeklyAgent.h"

#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/ProcessRunner.h"
#include "platform/VisibleText.h"
#include "preferences/LaunchAgents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace weeklyagent {

QString agentPath()
{
    return QLatin1String(agents::kNotificationFile);
}

QStringList suppressingAgents(const QString &userPath, const QString &userName)
{
    return agents::ownAgentFiles(userPath, userName);
}

QVariantMap agentDictionary(const QString &executable, int hour, int minute, int weekday)
{
    // With no Day or Month key launchd repeats this every week: 14, 5 and 3 mean Wednesdays at
    // 14:05.
    QVariantMap calendar;
    calendar.insert(QStringLiteral("Hour"), hour);
    calendar.insert(QStringLiteral("Minute"), minute);
    calendar.insert(QStringLiteral("Weekday"), weekday);
    QVariantMap root;
    root.insert(QStringLiteral("Label"), QStringLiteral("com.quarnel.VexilonMacNotification"));
    root.insert(QStringLiteral("OnDemand"), true);
    root.insert(QStringLiteral("ProgramArguments"),
                QVariantList{executable, QStringLiteral("VexilonMacNotification")});
    root.insert(QStringLiteral("StartCalendarInterval"), calendar);
    return root;
}

int CreatePlistFileWeekly(int hour, int minute, int weekday)
{
    const QString exe = QDir(QCoreApplication::applicationDirPath()).absolutePath() + QStringLiteral("/VexilonMac");
    // The agent starts the program for every user: not when others could change it.
    const QString unsafe = agents::changeableByOthers(exe);
    if (!unsafe.isEmpty()) {
        qWarning("not writing the weekly reminder agent: %s can be changed by users other than root",
                 qUtf8Printable(visibleText(unsafe)));
        return 0;
    }
    // A failed write (no right to the folder) leaves no file; the next start tries again.
    const QString path = vex::macPath(agentPath());
    QDir().mkpath(QFileInfo(path).absolutePath());
    vex::writePlistFile(path, agentDictionary(exe, hour, minute, weekday));
    return 0;
}

void loadSystemForNotification()
{
    const QString path = vex::macPath(agentPath());
    // launchctl does not load a label that is already loaded, so an older definition has to go
    // first.
    vex::runTool(QStringLiteral("launchctl"), {QStringLiteral("unload"), path});
    vex::runTool(QStringLiteral("launchctl"), {QStringLiteral("load"), path});
}

bool installIfNoAgent(const QString &userPath, const QString &userName, const QDateTime &now)
{
    for (const QString &agent : suppressingAgents(userPath, userName))
        if (QFileInfo::exists(vex::macPath(agent)))
            return false;
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, and launchd takes 7 as Sunday, so no
    // conversion is needed.
    CreatePlistFileWeekly(now.time().hour(), now.time().minute(), now.date().dayOfWeek());
    loadSystemForNotification();
    // True means that no agent file was found and the install was attempted; the outcome of the
    // write is not part of it.
    return true;
}

} // namespace weeklyagent
