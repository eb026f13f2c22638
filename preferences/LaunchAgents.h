#pragma once
// Launch agents of the preferences: their descriptions, files, loading and
// removal. Files are XML plists under the root's LaunchAgents folders; loading
// goes through the launchctl tool with an argument list.
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace agents {

inline constexpr const char *kSchedulerLabel = "com.quarnel.VexilonMacLauncher";
inline constexpr const char *kTrashWatchLabel = "com.quarnel.UninstallerTool";
inline constexpr const char *kVolumeWatchLabel = "com.quarnel.VolumeWatcher";
inline constexpr const char *kTrayLoginLabel = "com.quarnel.QuarnelVexilonTrash";
inline constexpr const char *kSchedulerFile = "/Library/LaunchAgents/com.quarnel.VexilonMacLauncher.plist";
inline constexpr const char *kTrayLoginFile = "/Library/LaunchAgents/com.quarnel.QuarnelVexilonTrash.plist";
inline constexpr const char *kNotificationFile = "/Library/LaunchAgents/com.quarnel.VexilonMacNotification.plist";

/// Home folder as the agents name it: home base + user name ("/Users/alice").
QString userHome(const QString &userPath, const QString &userName);
/// The two watch agents' files in the user's own LaunchAgents folder.
QString trashWatchFile(const QString &userPath, const QString &userName);
QString volumeWatchFile(const QString &userPath, const QString &userName);

/// Every agent file this program writes (macOS paths), in this order: the
/// weekly reminder, the scheduler and the tray agent's login agent for all
/// users, then the Trash watch and the volume watch of the user. The scans
/// never offer them for removal, and any of them keeps the reminder away.
QStringList ownAgentFiles(const QString &userPath, const QString &userName);
/// True when the agent file `macFile` is one of ownAgentFiles.
bool isOwnAgentFile(const QString &macFile, const QString &userPath, const QString &userName);

/// The main program's executable, as the agents start it.
QString programPath();

enum class Interval { Daily, Weekly, Monthly };
/// Scheduled-run agent; `dayValue` is the weekday (1 Monday..7 Sunday) for
/// weekly, the day of the month for monthly, unused for daily.
QVariantMap schedulerAgent(const QString &program, Interval interval, int hour, int minute, int dayValue);
/// A field of an agent's StartCalendarInterval ("Minute", "Hour", "Day",
/// "Weekday", "Month") when it holds an integer in the range launchd gives
/// that field (Weekday 0 and 7 both Sunday); -1 for anything else: absent,
/// out of range, a string, a real, a boolean or a number no int holds.
int calendarField(const QVariantMap &when, const QString &key);
/// Trash-watch agent; KeepAlive false only when `osVersion` contains "10.9".
QVariantMap trashWatchAgent(const QString &program, const QString &home, const QString &osVersion);
QVariantMap volumeWatchAgent(const QString &program, const QString &osVersion);
/// The tray agent's login agent; `trayBundle` is MainApplicationPath.
QVariantMap trayLoginAgent(const QString &trayBundle);

/// The first of `program` and the folders above it (links resolved as well)
/// that a user other than root could change: owned by another user, or
/// writable by a group other than root's or by everyone. Empty when only root
/// can change them. A missing part counts through the folder above it; a
/// relative path comes back as it is.
QString changeableByOthers(const QString &program);
/// True for an agent file in the system-wide "/Library/LaunchAgents", which
/// starts its program for every user who logs in.
bool isSystemWideAgent(const QString &macFile);

/// Writes an agent file (macOS path) as an XML plist through a temporary file
/// and a rename, mode 0644, making a missing LaunchAgents folder. Refuses a
/// folder or file that is a symbolic link, and a system-wide agent whose
/// program (the first ProgramArguments entry) other users could change; then
/// `unsafe` (when given) names the part they could change. False on failure.
bool writeAgentFile(const QString &macFile, const QVariantMap &description, QString *unsafe = nullptr);
/// "launchctl unload" then "launchctl load" on the file.
void loadAgent(const QString &macFile);
/// "launchctl unload" on the file, then the file is removed.
void removeAgent(const QString &macFile);

/// Lines of "launchctl list" (empty when the tool fails).
QStringList launchctlList();
/// First-start check: true when every one of the four labels it seeks is
/// listed (each line counts for the first label it contains).
bool allStartLabelsListed(const QStringList &lines);
/// True when a line holds the Trash-watch label, case ignored.
bool trashWatchListed(const QStringList &lines);

} // namespace agents
