#include "tasks/QTrashEmptyThread.h"

#include "common/Globals.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/HeldNotice.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "scan/FolderSize.h"
#include "tasks/TaskGlobals.h"

#include <QFile>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QStringList strVolNameList;
QMap<QString, QString> m_FileIgnoreFileList;

namespace {

const QString dsStore = QStringLiteral(".DS_Store");

// A folder the user owns but may not change (copied from a read-only disk,
// say) keeps its contents. Each such folder below the item gets read, write
// and search access for its owner, taken without following a link; nothing
// else changes, and no one else gains anything.
void grantOwnerAccess(const QString &item)
{
    vexscan::walkTree(item, [](const QString &path, const QString &, vexscan::ItemType type) {
        if (type != vexscan::ItemType::Folder)
            return;
        const QByteArray spelled = QFile::encodeName(path);
        const int fd = ::open(spelled.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        // A folder above swapped for a link since the walk leads elsewhere:
        // only the folder still at this very path is changed.
        char real[PATH_MAX];
        const ssize_t n = ::readlink(self.constData(), real, sizeof real);
        struct stat st;
        if (n > 0 && QByteArray(real, int(n)) == spelled && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)
            && st.st_uid == ::getuid() && (st.st_mode & S_IRWXU) != S_IRWXU)
            ::chmod(self.constData(), (st.st_mode & 07777) | S_IRWXU);
        ::close(fd);
    });
}

// Removes one Trash entry, giving its owner access to its folders when a
// first try leaves something behind. The files that went back in the first
// try are told with what the second met.
vex::RemoveReport emptyEntry(vex::Remover &remover, const QString &path)
{
    const vex::RemoveReport first = remover.remove(path);
    if (first.gone)
        return first;
    grantOwnerAccess(path);
    vex::RemoveReport second = remover.remove(path);
    QVector<vex::GivenBack> wentBack;
    for (const vex::GivenBack &g : first.givenBack)
        if (g.reason.isEmpty())
            wentBack << g;
    second.givenBack = wentBack + second.givenBack;
    return second;
}

// Empties `entries` with one remover (it reads the record of made links
// once), and notes what stays: the user's Trash and the volumes' alike. A
// stop is looked at before each entry, never inside one.
void emptyEntries(const QStringList &entries, vex::Told *told, QStringList *notRemoved,
                  const std::function<bool()> &stopBetween = {})
{
    vex::Remover remover(vex::RemoveMode::Recursive);
    for (const QString &entry : entries) {
        if (stopBetween && stopBetween())
            return;
        const vex::RemoveReport r = emptyEntry(remover, entry);
        if (told)
            told->add(entry, r);
        if (!r.gone && notRemoved)
            *notRemoved << entry;
    }
}

} // namespace

QString ownVolumeTrash(const QString &volume)
{
    // ".Trashes" holds one folder per user id; on a volume whose files all
    // belong to whoever mounted it (or when run as root) the others would go
    // as well. The real id: a set-user-ID start empties its caller's folder.
    return volume + QStringLiteral("/.Trashes/") + QString::number(::getuid());
}

void emptyVolumeTrashFolder(const QString &folder, vex::Told *told, QStringList *notRemoved,
                            const std::function<bool()> &stopBetween)
{
    // Each entry goes by its path below the volume, never by where a link led
    // the listing: a link on the way refuses the removal. The folder stays.
    QStringList entries;
    for (const QString &name : vexscan::listFolderNames(folder)) {
        if (vexscan::isPlainName(name))
            entries << folder + QLatin1Char('/') + name;
    }
    emptyEntries(entries, told, notRemoved, stopBetween);
}

QTrashEmptyThread::QTrashEmptyThread(QObject *parent) : QTrashEmptyThread(parent, Scope::VolumesAndUserTrash)
{
}

QTrashEmptyThread::QTrashEmptyThread(QObject *parent, Scope scope) : QThread(parent), m_scope(scope)
{
}

void QTrashEmptyThread::run()
{
    m_notRemoved.clear();
    m_toTell = vex::Told();
    if (m_scope == Scope::VolumesAndUserTrash)
        listVolumeTrashes();
    emptyEntries(GetFileFolderList(userTrashFolder()), &m_toTell, &m_notRemoved);
    m_toTell.files << vex::settledLeftCopies();
    // Also when nothing could be listed: the dialog waits for this to close.
    emit EmptyTrashFinish();
}

void QTrashEmptyThread::listVolumeTrashes()
{
    strVolNameList.clear();
    // The folder is read directly: a volume name is never text of a command,
    // and one that could not be joined to "/Volumes" is left out.
    const QStringList volumes = vexscan::listFolderNames(vex::macPath(QStringLiteral("/Volumes")));
    for (const QString &name : volumes) {
        if (vexscan::isPlainName(name))
            strVolNameList << ownVolumeTrash(QStringLiteral("/Volumes/") + name);
    }
}

QStringList QTrashEmptyThread::GetFileFolderList(const QString &trashPath)
{
    QStringList result;
    QString listed;
    const QStringList names = vexscan::listFolderNames(trashPath, &listed);
    const bool taskMode = m_scope == Scope::VolumesAndUserTrash;
    if (taskMode) {
        // A volume that is a link (the start-up disk's entry) refuses the
        // removals, so only real volume folders lose their Trash.
        for (const QString &volumeTrash : qAsConst(strVolNameList))
            emptyVolumeTrashFolder(vex::macPath(volumeTrash), &m_toTell, &m_notRemoved);
    }
    if (listed.isEmpty())
        return result;
    if (taskMode)
        ReadIgnoreFileList();

    for (const QString &name : names) {
        if (!vexscan::isPlainName(name))
            continue;
        if (taskMode && (name == dsStore || IsIgnoreFile(name)))
            continue;
        result << listed + QLatin1Char('/') + name;
    }
    if (taskMode && names.contains(dsStore))
        vex::removePath(listed + QLatin1Char('/') + dsStore, vex::RemoveMode::Recursive);
    return result;
}

void QTrashEmptyThread::ReadIgnoreFileList()
{
    if (strIgnoreFileList.isEmpty())
        return;
    auto settings = vex::openPlist(strIgnoreFileList);
    const int total = settings->value(QStringLiteral("Total")).toInt();
    for (int n = 1; n <= total; ++n)
        m_FileIgnoreFileList.insert(settings->value(QStringLiteral("Item") + QString::number(n)).toString(),
                                    QStringLiteral("Ignore"));
}

bool QTrashEmptyThread::IsIgnoreFile(const QString &name)
{
    for (auto it = m_FileIgnoreFileList.constBegin(); it != m_FileIgnoreFileList.constEnd(); ++it) {
        if (name.indexOf(it.key(), 0, Qt::CaseInsensitive) != -1)
            return true;
    }
    return false;
}
