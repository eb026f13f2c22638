/*
 * Builds, writes, loads and removes launchd agent files. The agent functions return a description
 * as a map, writeAgentFile turns it into an XML plist, and loadAgent then passes the file to
 * launchctl, so writing has to come before loading. File arguments are macOS paths, and macPath
 * maps them to the host just before use. A system-wide agent is written only when its program
 * passes the ownership check. The lines from launchctlList feed the two functions that look for
 * known labels.
 */
#include "preferences/LaunchAgents.h"

#include "platform/fileops/FileOps.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/ProcessRunner.h"
#include "platform/VisibleText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QVariantList>

#include <limits>

#include <sys/stat.h>

namespace agents {

// The parts are joined without a separator, so userPath must end in a slash: "/Users/" and "ann"
// give "/Users/ann".
QString userHome(const QString &userPath, const QString &userName)
{
    return userPath + userName;
}

QString trashWatchFile(const QString &userPath, const QString &userName)
{
    return userHome(userPath, userName) + QStringLiteral("/Library/LaunchAgents/com.UninstallerTool.plist");
}

QString volumeWatchFile(const QString &userPath, const QString &userName)
{
    return userHome(userPath, userName) + QStringLiteral("/Library/LaunchAgents/com.VolumeWatcherTool.plist");
}

QStringList ownAgentFiles(const QString &userPath, const QString &userName)
{
    return {QLatin1String(kNotificationFile), QLatin1String(kSchedulerFile), QLatin1String(kTrayLoginFile),
            trashWatchFile(userPath, userName), volumeWatchFile(userPath, userName)};
}

// The path is cleaned first, so a doubled slash or a "." part does not hide a match.
bool isOwnAgentFile(const QString &macFile, const QString &userPath, const QString &userName)
{
    return ownAgentFiles(userPath, userName).contains(QDir::cleanPath(macFile));
}

// The program is expected in the same folder as the running executable.
QString programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/VexilonMac");
}

// Gives one field of a StartCalendarInterval, or -1 when it is missing, not an integer or out of
// range. No valid field is negative, so -1 cannot be mistaken for a value.
int calendarField(const QVariantMap &when, const QString &key)
{
    // Weekday allows both 0 and 7 because launchd takes either as Sunday.
    static const struct { const char *key; int low, high; } kRanges[] = {
        {"Minute", 0, 59}, {"Hour", 0, 23}, {"Day", 1, 31}, {"Weekday", 0, 7}, {"Month", 1, 12}};
    const QVariant v = when.value(key);
    // Only a plist integer: toInt() would cut 2^32 + 7 down to 7, round a
    // real and read a string.
    qint64 n = 0;
    switch (int(v.type())) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        n = v.toLongLong();
        break;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Checked while still unsigned, since a very large value could turn negative in the signed
        // conversion below.
        if (v.toULongLong() > quint64(std::numeric_limits<int>::max()))
            return -1;
        n = qint64(v.toULongLong());
        break;
    default:
        return -1;
    }
    // Hour 23 gives 23 and Hour 24 gives -1; a key that is not in the table falls through to the
    // last return.
    for (const auto &r : kRanges)
        if (key == QLatin1String(r.key))
            return n >= r.low && n <= r.high ? int(n) : -1;
    return -1;
}

// launchd treats a calendar field that is left out as "any", so hour and minute alone mean every
// day. Weekly with dayValue 1 at 9:30 runs each Monday at 9:30, while Monthly with the same value
// runs on the first of the month. For other intervals dayValue is ignored.
QVariantMap schedulerAgent(const QString &program, Interval interval, int hour, int minute, int dayValue)
{
    QVariantMap when;
    when.insert(QStringLiteral("Hour"), hour);
    when.insert(QStringLiteral("Minute"), minute);
    if (interval == Interval::Weekly)
        when.insert(QStringLiteral("Weekday"), dayValue);
    else if (interval == Interval::Monthly)
        when.insert(QStringLiteral("Day"), dayValue);
    QVariantMap d;
    d.insert(QStringLiteral("Label"), QLatin1String(kSchedulerLabel));
    d.insert(QStringLiteral("OnDemand"), true);
    d.insert(QStringLiteral("ProgramArguments"), QVariantList{program, QStringLiteral("VexilonMacLauncher")});
    d.insert(QStringLiteral("StartCalendarInterval"), when);
    return d;
}

// Shared form of the two watchers: launchd starts the program with the task word at load and again
// whenever the watched path changes.
static QVariantMap watchAgent(const char *label, const QString &program, const QString &task,
                              const QString &watched, const QString &switchKey, const QString &osVersion)
{
    QVariantMap d;
    d.insert(QStringLiteral("Label"), QLatin1String(label));
    d.insert(QStringLiteral("OnDemand"), true);
    // A text search, so "10.9.5" matches as well as "10.9".
    if (osVersion.contains(QLatin1String("10.9")))
        d.insert(QStringLiteral("KeepAlive"), false);
    d.insert(QStringLiteral("ProgramArguments"), QVariantList{program, task});
    d.insert(QStringLiteral("RunAtLoad"), true);
    d.insert(QStringLiteral("WatchPaths"), QVariantList{watched});
    // The switch is stored as the string "Yes", not as a plist boolean, so a reader has to compare
    // text.
    d.insert(switchKey, QStringLiteral("Yes"));
    return d;
}

QVariantMap trashWatchAgent(const QString &program, const QString &home, const QString &osVersion)
{
    return watchAgent(kTrashWatchLabel, program, QStringLiteral("UninstallDelete"),
                      home + QStringLiteral("/.Trash"), QStringLiteral("EnableTrashWatcher"), osVersion);
}

QVariantMap volumeWatchAgent(const QString &program, const QString &osVersion)
{
    return watchAgent(kVolumeWatchLabel, program, QStringLiteral("VolumeWatch"),
                      QStringLiteral("/Volumes"), QStringLiteral("EnableVolumeWatcher"), osVersion);
}

// Unlike the other agents, this one runs the executable inside the given bundle, once at login,
// with neither a schedule nor a watched path.
QVariantMap trayLoginAgent(const QString &trayBundle)
{
    QVariantMap d;
    d.insert(QStringLiteral("Label"), QLatin1String(kTrayLoginLabel));
    d.insert(QStringLiteral("OnDemand"), true);
    d.insert(QStringLiteral("ProgramArguments"),
             QVariantList{trayBundle + QStringLiteral("/Contents/MacOS/QuarnelSMART"), QStringLiteral("VexilonLauncher")});
    d.insert(QStringLiteral("RunAtLoad"), true);
    return d;
}

namespace {
// The first of `path` and the folders above it that someone but root could
// change; each part is taken as it resolves, so a link's target counts.
QString firstChangeable(const QString &path)
{
    // The walk goes from the path up to "/" and ends only there, so the path must be absolute; a
    // relative one would stay at "." for ever. changeableByOthers makes sure of that.
    QString part = path;
    for (;;) {
        struct stat st;
        // A part that does not exist is passed over, and the folders above it are still checked.
        if (::stat(QFile::encodeName(part).constData(), &st) == 0) {
            // Group write access counts only for a group other than root's: a folder owned by root
            // with mode 0775 is reported when its group is 80, but not when it is 0.
            const bool groupWrite = (st.st_mode & S_IWGRP) && st.st_gid != 0;
            if (st.st_uid != 0 || groupWrite || (st.st_mode & S_IWOTH))
                return part;
        }
        if (part == QLatin1String("/"))
            return QString();
        part = QFileInfo(part).path();
    }
}
} // namespace

QString changeableByOthers(const QString &program)
{
    // A relative program has no fixed place to check, so it is reported itself. An empty result
    // means that nothing changeable was found, which is why writeAgentFile handles an empty
    // program before calling this.
    if (!program.startsWith(QLatin1Char('/')))
        return program;
    const QString clean = QDir::cleanPath(program);
    const QString found = firstChangeable(clean);
    if (!found.isEmpty())
        return found;
    // A link on the way leads elsewhere: the folders above its target count too.
    const QString resolved = QFileInfo(clean).canonicalFilePath();
    // If /opt/v is a link to /srv/v, the first walk covers /opt and this one covers /srv. An empty
    // resolved path means the program does not exist, and then only the first walk counts.
    return resolved.isEmpty() || resolved == clean ? QString() : firstChangeable(resolved);
}

bool isSystemWideAgent(const QString &macFile)
{
    // The slash at the end of the prefix keeps out a folder such as /Library/LaunchAgentsOld, and
    // a user's own LaunchAgents folder starts differently.
    return QDir::cleanPath(macFile).startsWith(QLatin1String("/Library/LaunchAgents/"));
}

bool writeAgentFile(const QString &macFile, const QVariantMap &description, QString *unsafe)
{
    if (isSystemWideAgent(macFile)) {
        // Started for every user who logs in: whoever can change the program
        // would run code as each of them.
        const QString program = description.value(QStringLiteral("ProgramArguments")).toList().value(0).toString();
        const QString changeable = program.isEmpty() ? QStringLiteral("(no program)") : changeableByOthers(program);
        // unsafe is set only on this refusal. The other failures leave it untouched, so a caller
        // who starts with an empty string can tell the two apart.
        if (!changeable.isEmpty()) {
            qWarning("not writing %s: %s can be changed by users other than root", qUtf8Printable(visibleText(macFile)),
                     qUtf8Printable(visibleText(changeable)));
            if (unsafe)
                *unsafe = changeable;
            return false;
        }
    }
    const QString host = vex::macPath(macFile);
    // A missing LaunchAgents folder is made (the system-wide one exists on
    // every Mac, a mapped root may lack it); a linked one is refused below.
    const QFileInfo folder(QFileInfo(host).absolutePath());
    // exists() follows links and is false for one whose target is missing, so the link test is
    // needed to avoid making folders in that case.
    if (!folder.exists() && !folder.isSymLink())
        QDir().mkpath(folder.absoluteFilePath());
    const QByteArray xml = vex::toXmlPlist(description);
    // Returns before the file is opened, so an existing agent file stays as it was.
    if (xml.isEmpty())
        return false;
    // Mode 0644 lets only the owner write; launchd refuses agent files that group or others can
    // write.
    return vex::writeFileNoFollow(host, xml, 0644);
}

void loadAgent(const QString &macFile)
{
    const QString host = vex::macPath(macFile);
    // launchd keeps the description it loaded earlier, so the old one is unloaded first for a
    // changed file to take effect. Unloading an agent that is not loaded fails, which does not
    // matter here, and neither result is checked.
    vex::runTool(QStringLiteral("launchctl"), {QStringLiteral("unload"), host});
    vex::runTool(QStringLiteral("launchctl"), {QStringLiteral("load"), host});
}

void removeAgent(const QString &macFile)
{
    const QString host = vex::macPath(macFile);
    // Must run before the file is removed, because launchctl reads the file to learn which agent
    // to unload.
    vex::runTool(QStringLiteral("launchctl"), {QStringLiteral("unload"), host});
    // The link test also catches a link whose target is gone, for which exists() is false.
    if (QFileInfo(host).exists() || QFileInfo(host).isSymLink())
        vex::removePath(host, vex::RemoveMode::Single);
}

QStringList launchctlList()
{
    const vex::RunResult r = vex::runTool(QStringLiteral("launchctl"), {QStringLiteral("list")});
    // If launchctl cannot be started the list is empty, and both label checks below then answer
    // false.
    return r.started ? r.out : QStringList();
}

bool allStartLabelsListed(const QStringList &lines)
{
    // The first label names no agent of ours, so a first start always saves.
    static const char *const labels[] = {"com.quarnel.UninstallTool", kSchedulerLabel,
                                         kVolumeWatchLabel, kTrashWatchLabel};
    // One flag per entry of labels, in the same order; the array, the loop limit and the final
    // test must change together when a label is added.
    bool found[4] = {false, false, false, false};
    for (const QString &line : lines)
        for (int i = 0; i < 4; ++i)
            if (line.contains(QLatin1String(labels[i]))) {
                found[i] = true;
                // A line counts for the first label it contains and no other, so four different
                // lines are needed for a true result.
                break;
            }
    return found[0] && found[1] && found[2] && found[3];
}

// Ignores case, unlike allStartLabelsListed, and one matching line is enough.
bool trashWatchListed(const QStringList &lines)
{
    for (const QString &line : lines)
        if (line.contains(QLatin1String(kTrashWatchLabel), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace agents
