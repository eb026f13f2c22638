#pragma once
// The weekly reminder agent that the home window installs when the user has
// set up none of the program's launch agents.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace weeklyagent {

/// "/Library/LaunchAgents/com.quarnel.VexilonMacNotification.plist"
QString agentPath();
/// The five agent files whose presence suppresses the reminder, in the order
/// tested; home is userPath + userName ("/Users/" + name, "/private/var/root").
QStringList suppressingAgents(const QString &userPath, const QString &userName);
/// The agent's dictionary: Label, OnDemand, ProgramArguments, StartCalendarInterval.
QVariantMap agentDictionary(const QString &executable, int hour, int minute, int weekday);
/// Writes the agent file (XML plist, 0644, atomic). Always 0.
int CreatePlistFileWeekly(int hour, int minute, int weekday);
/// launchctl unload, then load, of the agent file.
void loadSystemForNotification();
/// The test and the install at the end of the home window's construction:
/// true when the agent was written.
bool installIfNoAgent(const QString &userPath, const QString &userName, const QDateTime &now);

} // namespace weeklyagent
