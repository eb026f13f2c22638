#include "tasks/VolumeWatch.h"

#include "dialogs/RunsUnderWay.h"
#include "platform/fileops/FileOps.h"
#include "platform/MountTable.h"
#include "platform/OsVersion.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/Environment.h"
#include "tasks/QTrashEmptyThread.h"
#include "platform/UserRecords.h"
#include "platform/VisibleText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <cstdio>
#include <sys/stat.h>

namespace volwatch {

namespace {
int g_settleMs = 5000;

bool isRealFolder(const QString &hostPath)
{
    struct stat st;
    return ::lstat(QFile::encodeName(hostPath).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool existsNoFollow(const QString &hostPath)
{
    struct stat st;
    return ::lstat(QFile::encodeName(hostPath).constData(), &st) == 0;
}

// A volume is only touched when its path names one real folder that is a
// mount point of its own: never a link (the boot volume's entry is one), never
// a name the file-name encoding cannot spell, never a name that would split
// the one-path-a-line list file.
bool usableVolume(const QString &hostPath, const QList<vex::MountEntry> &table)
{
    const QString name = QFileInfo(hostPath).fileName();
    if (name.isEmpty() || name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
        return false;
    if (QFile::decodeName(QFile::encodeName(hostPath)) != hostPath)
        return false;
    return isRealFolder(hostPath) && vex::isMountPoint(hostPath, table);
}

QStringList infoLines(const QString &hostPath)
{
    // The command as the user would type it, for the log of the launch agent.
    const QString command = QStringLiteral("diskutil info %1").arg(visibleText(vex::displayPath(hostPath)));
    std::fputs(command.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    return vex::runTool(QStringLiteral("diskutil"), {QStringLiteral("info"), hostPath}, vex::Channels::Separate, 60000)
        .out;
}

// The host paths of the listed volumes that may be cleaned.
QStringList usableVolumes(const QStringList &volumes)
{
    if (volumes.isEmpty())
        return {};
    const QList<vex::MountEntry> table = vex::readMountTable();
    QStringList result;
    for (const QString &volume : volumes) {
        const QString host = vex::macPath(volume);
        if (!volume.isEmpty() && usableVolume(host, table))
            result << host;
    }
    return result;
}

void removeAtTop(const QStringList &volumes, std::initializer_list<const char *> names)
{
    for (const QString &host : usableVolumes(volumes)) {
        for (const char *name : names) {
            if (runs::stopAskedBetweenItems())
                return;
            const QString item = host + QLatin1Char('/') + QLatin1String(name);
            // A link under a junk name goes as a link; nothing is followed.
            if (existsNoFollow(item))
                vex::removePath(item, vex::RemoveMode::Recursive);
        }
    }
}
} // namespace

bool removableByInfo(const QStringList &lines, const QString &productVersion)
{
    const bool ejectableRule = productVersion.startsWith(QLatin1String("10.9"))
                               || productVersion.startsWith(QLatin1String("10.10"))
                               || productVersion.startsWith(QLatin1String("10.11"));
    for (const QString &line : lines) {
        if (ejectableRule) {
            if (line.contains(QLatin1String("Ejectable:")) && line.contains(QLatin1String("Yes")))
                return true;
        } else if (line.contains(QLatin1String("Removable Media:")) && line.endsWith(QLatin1String("Removable"))) {
            return true;
        }
    }
    return false;
}

bool diskImageByInfo(const QStringList &lines)
{
    for (const QString &line : lines)
        if (line.contains(QLatin1String("Protocol:")) && line.contains(QLatin1String("Disk Image")))
            return true;
    return false;
}

bool opticalByInfo(const QStringList &lines)
{
    static const char *const kTypes[] = {"CD-ROM", "CD-R",   "CD-RW",    "DVD-ROM", "DVD-R",
                                         "DVD-RW", "DVD+R", "DVD+R DL", "DVD+RW",  "DVD"};
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("Optical Drive Type:")))
            continue;
        for (const char *type : kTypes)
            if (line.contains(QLatin1String(type)))
                return true;
    }
    return false;
}

QStringList volumeFolders()
{
    QStringList folders{vex::macPath(QStringLiteral("/Volumes"))};
    if (!vex::hasMappedRoot()) {
        // Linux mounts removable media for the user here.
        const QString user = QFileInfo(vex::homeFolder()).fileName();
        folders << QStringLiteral("/media/") + user << QStringLiteral("/run/media/") + user << QStringLiteral("/media");
    }
    return folders;
}

namespace {
const char *const kOldVolumeList = vex::records::kOldVolumeList;
} // namespace

QString oldVolumeListPath()
{
    return vex::userRecordPath(QLatin1String(kOldVolumeList));
}

void setSettleDelayMs(int ms)
{
    g_settleMs = ms;
}

} // namespace volwatch

using namespace volwatch;

QStringList GetRemovableMedia()
{
    if (g_settleMs > 0)
        QThread::msleep(static_cast<unsigned long>(g_settleMs));
    const QList<vex::MountEntry> table = vex::readMountTable();
    const QString version = vex::productVersion();
    QStringList result;
    QSet<QString> seen;
    for (const QString &folder : volumeFolders()) {
        // The entries as the folder listing shows them: hidden ones left out,
        // in name order.
        const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                                         QDir::Name);
        for (const QString &name : names) {
            const QString host = folder + QLatin1Char('/') + name;
            if (seen.contains(host) || !usableVolume(host, table))
                continue;
            seen.insert(host);
            const QStringList lines = infoLines(host);
            if (!removableByInfo(lines, version) || diskImageByInfo(lines) || opticalByInfo(lines))
                continue;
            result << vex::unmapPath(host);
        }
    }
    return result;
}

bool ISCD_DVD(QString volumePath)
{
    return opticalByInfo(infoLines(vex::macPath(volumePath)));
}

QStringList GetOldVolumeList()
{
    QByteArray data;
    // Another user's list counts as none.
    if (!vex::readOwnFileNoFollow(oldVolumeListPath(), 4 * 1024 * 1024, &data))
        return {};
    QStringList list;
    for (const QByteArray &line : data.split('\n'))
        if (!line.isEmpty())
            list << QFile::decodeName(line);
    return list;
}

void WriteToFileVolumeList(QStringList list)
{
    vex::removeUserRecord(QLatin1String(kOldVolumeList));
    QByteArray data;
    for (const QString &volume : list)
        if (!volume.isEmpty())
            data += QFile::encodeName(volume) + '\n';
    // Written beside and renamed into place; a link planted at the name is
    // never written through.
    vex::writeUserRecord(QLatin1String(kOldVolumeList), data, 0644);
}

bool GetChangeInVolumeFolder(QStringList oldList, QStringList newList)
{
    if (newList.isEmpty())
        return true;
    const QSet<QString> old(oldList.begin(), oldList.end());
    for (const QString &path : newList)
        if (!old.contains(path))
            return true;
    return false;
}

void OnTrashCleanUp(QStringList volumes)
{
    // Only the running user's own Trash folder: the others in ".Trashes"
    // belong to other users, even where every file seems the user's own.
    for (const QString &host : usableVolumes(volumes))
        emptyVolumeTrashFolder(ownVolumeTrash(host), nullptr, nullptr, runs::stopAskedBetweenItems);
}

void OnJunkFileCleanUp(QStringList volumes)
{
    removeAtTop(volumes, {".Spotlight-V100", ".DS_Store", ".fseventsd"});
}

void OnWindowsJunkFileDelete(QStringList volumes)
{
    removeAtTop(volumes, {"Thumbs.db", "RECYCLED"});
}
