#include "platform/LinkRecords.h"

#include "platform/FdGuard.h"
#include "platform/Environment.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/UserRecords.h"
#include "platform/VisibleText.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/MoveParts.h"
#include "platform/fileops/Text.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {

// Beside the journal of archive moves, in the user's own folder of the
// Library: no other user can rename the folder away or put a record in.
const char kRecordName[] = "MadeLinks.plist";
// What an unreadable record is kept as, so a write never loses its bytes.
const char kUnreadableName[] = "MadeLinks.plist.unreadable";

QString stateFolder()
{
    return ownStateFolder();
}

bool parseLinks(const QByteArray &data, QVector<MadeLink> *out)
{
    const QVariant root = plistFromBytes(data);
    if (root.userType() != QMetaType::QVariantMap)
        return false;
    for (const QVariant &v : root.toMap().value(QStringLiteral("Links")).toList()) {
        const QVariantMap m = v.toMap();
        MadeLink l;
        l.link = m.value(QStringLiteral("Link")).toString();
        l.target = m.value(QStringLiteral("Target")).toString();
        l.dev = dev_t(m.value(QStringLiteral("Device")).toLongLong());
        l.ino = ino_t(m.value(QStringLiteral("Inode")).toLongLong());
        if (l.link.startsWith(QLatin1Char('/')) && !l.target.isEmpty())
            out->append(l);
    }
    return true;
}

QByteArray serialize(const QVector<MadeLink> &links)
{
    QVariantList list;
    list.reserve(links.size());
    for (const MadeLink &l : links)
        list.append(QVariantMap{{QStringLiteral("Link"), l.link},
                                {QStringLiteral("Target"), l.target},
                                {QStringLiteral("Device"), qint64(l.dev)},
                                {QStringLiteral("Inode"), qint64(l.ino)}});
    return toXmlPlist(QVariantMap{{QStringLiteral("Links"), list}});
}

bool sameEntry(const MadeLink &a, const MadeLink &b)
{
    return a.link == b.link && a.target == b.target && a.dev == b.dev && a.ino == b.ino;
}

/// The record as last read or written by this process, by the file's
/// identity: a clean-up that records each link before making it reads it
/// once, not once a link.
struct Cache {
    QString folder;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    struct timespec mtime = {0, 0};
    QVector<MadeLink> links;
    bool matches(const QString &f, const struct stat &st) const
    {
        return folder == f && dev == st.st_dev && ino == st.st_ino && size == st.st_size
               && mtime.tv_sec == st.st_mtim.tv_sec && mtime.tv_nsec == st.st_mtim.tv_nsec;
    }
    void set(const QString &f, const struct stat &st, const QVector<MadeLink> &l)
    {
        folder = f;
        dev = st.st_dev;
        ino = st.st_ino;
        size = st.st_size;
        mtime = st.st_mtim;
        links = l;
    }
};

QMutex g_mutex; // guards g_cache and keeps this process's writers in turn
Cache g_cache;

enum class Read { Absent, Read, Unreadable };

/// The record in the open folder `dirFd` (the folder `folder`): only a
/// regular file of this user's, never reached through a link.
Read readAt(int dirFd, const QString &folder, QVector<MadeLink> *out)
{
    FdGuard fd(::openat(dirFd, kRecordName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.fd < 0)
        return errno == ENOENT ? Read::Absent : Read::Unreadable;
    struct stat st;
    if (::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
        || st.st_size > kMaxPlistBytes)
        return Read::Unreadable;
    if (g_cache.matches(folder, st)) {
        *out = g_cache.links;
        return Read::Read;
    }
    QByteArray data(int(st.st_size), Qt::Uninitialized);
    size_t got = 0;
    if (!moveparts::readFull(fd.fd, data.data(), size_t(data.size()), got) || got != size_t(data.size()))
        return Read::Unreadable;
    QVector<MadeLink> links;
    if (!parseLinks(data, &links))
        return Read::Unreadable;
    g_cache.set(folder, st, links);
    *out = links;
    return Read::Read;
}

QString recordFailure(const QString &why)
{
    return FileOpsText::tr("the record of links made could not be written: %1").arg(why);
}

/// Changes the record under the folder's lock: `change` edits the entries
/// and says whether anything changed; the whole record is then written and
/// flushed before this returns.
bool update(const std::function<bool(QVector<MadeLink> &)> &change, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = recordFailure(why);
        return false;
    };
    const QString folder = stateFolder();
    if (folder.isEmpty())
        return fail(FileOpsText::tr("the user's own folder is not known"));
    QMutexLocker lock(&g_mutex);
    QString why;
    FdGuard dir(moveparts::openOwnFolder(folder, true, &why));
    if (dir.fd < 0)
        return fail(why);
    // Other processes of the user's change it too: one at a time.
    if (::flock(dir.fd, LOCK_EX) != 0)
        return fail(errorReason(errno));
    QVector<MadeLink> links;
    const Read read = readAt(dir.fd, folder, &links);
    if (read == Read::Unreadable) {
        // Its bytes stay for a look; the entries in it are lost to the program.
        qWarning("the record of links made in %s is unreadable: kept aside", qUtf8Printable(visibleText(folder)));
        struct stat st;
        if (::fstatat(dir.fd, kRecordName, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || ::renameat(dir.fd, kRecordName, dir.fd, kUnreadableName) != 0)
            return fail(FileOpsText::tr("something else stands in its place"));
    }
    if (!change(links))
        return true;
    if (!writeFileAt(dir.fd, kRecordName, serialize(links), 0600, &why))
        return fail(why);
    struct stat st;
    if (::fstatat(dir.fd, kRecordName, &st, AT_SYMLINK_NOFOLLOW) == 0)
        g_cache.set(folder, st, links);
    return true;
}

/// Adds `from` to `links` where `links` has no entry of the same link path.
bool mergeIn(QVector<MadeLink> &links, const QVector<MadeLink> &from)
{
    QSet<QString> have;
    for (const MadeLink &l : links)
        have.insert(l.link);
    bool changed = false;
    for (const MadeLink &l : from)
        if (!have.contains(l.link)) {
            have.insert(l.link);
            links.append(l);
            changed = true;
        }
    return changed;
}

/// Takes over a record kept in the user's records folder of the shared
/// place, where earlier versions kept it: its entries join the record here,
/// then it goes there. Those that could not join are handed back.
QVector<MadeLink> takeOverOldRecord()
{
    QVector<MadeLink> left;
    takeOverUserRecord(QLatin1String(records::kMadeLinks), kMaxPlistBytes, [&left](const QByteArray &data) {
        QVector<MadeLink> old;
        // Bytes that mean nothing stay where they are.
        if (!parseLinks(data, &old))
            return false;
        QString why;
        if (update([&old](QVector<MadeLink> &links) { return mergeIn(links, old); }, &why))
            return true;
        qWarning("%s", qUtf8Printable(visibleText(why)));
        left = old;
        return false;
    });
    return left;
}

QVector<MadeLink> readRecord()
{
    QVector<MadeLink> out;
    const QVector<MadeLink> old = takeOverOldRecord();
    const QString folder = stateFolder();
    if (!folder.isEmpty()) {
        QString why;
        FdGuard dir(moveparts::openOwnFolder(folder, false, &why));
        if (dir.fd >= 0) {
            QMutexLocker lock(&g_mutex);
            readAt(dir.fd, folder, &out);
        }
    }
    mergeIn(out, old);
    return out;
}

} // namespace

bool madeLinkStands(const MadeLink &l)
{
    const QByteArray at = QFile::encodeName(l.link);
    struct stat st;
    if (::lstat(at.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(at.constData(), buf, sizeof buf);
    return n > 0 && QByteArray(buf, int(n)) == QFile::encodeName(l.target);
}

QString madeLinkRecordPath()
{
    const QString folder = stateFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kRecordName);
}

QVector<MadeLink> liveMadeLinks()
{
    QVector<MadeLink> out;
    for (const MadeLink &l : readRecord())
        if (madeLinkStands(l))
            out.append(l);
    return out;
}

bool recordMadeLinks(const QVector<MadeLink> &links)
{
    takeOverOldRecord();
    return update(
        [&links](QVector<MadeLink> &all) {
            // The newest record of a place wins.
            QVector<MadeLink> fresh;
            for (int i = links.size() - 1; i >= 0; --i)
                fresh.append(links.at(i));
            QVector<MadeLink> live;
            for (const MadeLink &l : qAsConst(all))
                if (madeLinkStands(l))
                    live.append(l);
            mergeIn(fresh, live);
            all = fresh;
            return true;
        },
        nullptr);
}

bool recordMadeLink(const MadeLink &link, QString *error)
{
    takeOverOldRecord();
    return update(
        [&link](QVector<MadeLink> &all) {
            for (MadeLink &l : all) {
                if (l.link != link.link)
                    continue;
                if (sameEntry(l, link))
                    return false;
                l = link;
                return true;
            }
            all.append(link);
            return true;
        },
        error);
}

bool dropMadeLink(const QString &link, QString *error)
{
    takeOverOldRecord();
    return update(
        [&link](QVector<MadeLink> &all) {
            const int before = all.size();
            all.erase(std::remove_if(all.begin(), all.end(), [&](const MadeLink &l) { return l.link == link; }),
                      all.end());
            return all.size() != before;
        },
        error);
}

} // namespace vex
