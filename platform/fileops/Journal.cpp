// The journal of archive moves under way, and the settling of those a
// process did not live to end.
#include "platform/fileops/MoveParts.h"

#include "platform/FdGuard.h"
#include "platform/fileops/FileOps.h"
#include "platform/FileOpsText.h"
#include "platform/VisibleText.h"
#include "platform/WholeLook.h"

#include <QFile>
#include <QHash>

#include <sys/file.h>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {
namespace moveparts {

namespace {

// ---- the record of a move under way, in the user's own state folder

constexpr char kRecordPrefix[] = "move-";
constexpr char kRecordTmpPrefix[] = ".tmp-";
constexpr char kRecordHeader[] = "vexilon archive move 1";
constexpr qint64 kRecordMax = 64 * 1024;

QByteArray serialize(const MoveRecord &m)
{
    QByteArray out = QByteArray(kRecordHeader) + '\n';
    auto put = [&out](const char *key, const QByteArray &value) { out += key + (' ' + value.toHex()) + '\n'; };
    auto num = [&out](const char *key, qulonglong n) { out += key + (' ' + QByteArray::number(n)) + '\n'; };
    put("item", m.item);
    num("dev", m.dev);
    num("ino", m.ino);
    num("entries", qulonglong(m.entries));
    put("target", m.target);
    put("archive", m.archive);
    put("tmpzip", m.tmpZip);
    put("aside", m.aside);
    put("link", m.link);
    put("linktarget", m.linkTarget);
    put("linktmp", m.linkTmp);
    if (m.made) {
        num("madedev", m.madeDev);
        num("madeino", m.madeIno);
    }
    if (m.removing)
        num("removing", 1);
    if (m.partGone)
        num("partgone", 1);
    return out;
}

bool parse(const QByteArray &data, MoveRecord &m)
{
    const QList<QByteArray> lines = data.split('\n');
    if (lines.isEmpty() || lines.first() != kRecordHeader)
        return false;
    QHash<QByteArray, QByteArray> v;
    for (const QByteArray &line : lines.mid(1)) {
        const int sp = line.indexOf(' ');
        if (sp > 0)
            v.insert(line.left(sp), line.mid(sp + 1));
    }
    auto bytes = [&v](const char *key) { return QByteArray::fromHex(v.value(key)); };
    auto number = [&v](const char *key, bool *ok) { return v.value(key).toULongLong(ok); };
    bool ok1 = false, ok2 = false, ok3 = false;
    m.item = bytes("item");
    m.dev = dev_t(number("dev", &ok1));
    m.ino = ino_t(number("ino", &ok2));
    m.entries = qint64(number("entries", &ok3));
    m.target = bytes("target");
    m.archive = bytes("archive");
    m.tmpZip = bytes("tmpzip");
    m.aside = bytes("aside");
    m.link = bytes("link");
    m.linkTarget = bytes("linktarget");
    m.linkTmp = bytes("linktmp");
    bool ok4 = false, ok5 = false;
    m.madeDev = dev_t(number("madedev", &ok4));
    m.madeIno = ino_t(number("madeino", &ok5));
    m.made = ok4 && ok5;
    m.removing = v.value("removing") == "1";
    m.partGone = v.value("partgone") == "1";
    // Only names of our own form act on anything.
    return ok1 && ok2 && ok3 && m.item.startsWith('/') && m.target.startsWith('/')
        && hasTemporaryForm(m.tmpZip, kZipPrefix, false) && hasTemporaryForm(m.aside, kGonePrefix, false)
        && (m.linkTmp.isEmpty() || hasTemporaryForm(m.linkTmp, kLinkPrefix, false)) && !m.archive.isEmpty()
        && !m.archive.contains('/') && !m.link.contains('/');
}

/// Writes `data` as the record `name` of the open folder: a new file, then a rename.
bool writeRecordAt(int dirFd, const QByteArray &name, const QByteArray &data)
{
    const QByteArray tmp = temporaryName(kRecordTmpPrefix);
    FdGuard fd(::openat(dirFd, tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.fd < 0)
        return false;
    bool ok = ::write(fd.fd, data.constData(), size_t(data.size())) == ssize_t(data.size()) && ::fsync(fd.fd) == 0;
    ok = ok && ::renameat(dirFd, tmp.constData(), dirFd, name.constData()) == 0;
    if (!ok) {
        ::unlinkat(dirFd, tmp.constData(), 0);
        return false;
    }
    ::fsync(dirFd);
    return true;
}

/// Reads the record `name` of the open folder: a regular file of this user's, never through a link.
bool readRecordAt(int dirFd, const QByteArray &name, MoveRecord &m)
{
    struct stat st;
    FdGuard fd(openRegularAt(dirFd, name, &st));
    if (fd.fd < 0 || st.st_uid != ::geteuid() || st.st_size > kRecordMax)
        return false;
    QByteArray data(int(st.st_size), Qt::Uninitialized);
    size_t got = 0;
    return readFull(fd.fd, data.data(), size_t(data.size()), got) && got == size_t(data.size()) && parse(data, m);
}

/// Removes the temporary archive `tmp` of the open target folder and the
/// file libzip was writing beside it.
void clearTemporaryArchive(int targetFd, const QByteArray &tmp)
{
    std::vector<QByteArray> names;
    if (!readFolderNames(targetFd, names))
        return;
    for (const QByteArray &n : names) {
        if (n != tmp && !(n.startsWith(tmp + '.') && hasTemporaryForm(n, kZipPrefix, true)))
            continue;
        struct stat st;
        if (::fstatat(targetFd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid())
            ::unlinkat(targetFd, n.constData(), 0);
    }
}

/// The entry list of the archive `m` made, when it is still there as this
/// user's own regular file, never reached through a link.
bool readArchiveOf(int targetFd, const MoveRecord &m, std::vector<ArchivedEntry> &list)
{
    struct stat st;
    FdGuard fd(targetFd >= 0 && m.made ? openRegularAt(targetFd, m.archive, &st) : -1);
    return fd.fd >= 0 && st.st_uid == ::geteuid() && st.st_dev == m.madeDev && st.st_ino == m.madeIno
        && readArchiveEntries(fd.fd, list);
}

/// Finishes a move whose removal was under way: only what the archive holds
/// as it is on disk now goes. True when the item went; otherwise `why` it
/// stays. `partWent` comes as the record says and is set when the archive
/// holds anything no longer there (or that cannot be told); it is never
/// cleared, as a name made again tells nothing of the bytes that went.
bool finishRemoval(int itemFd, int targetFd, const MoveRecord &m, QString &why, bool &partWent)
{
    std::vector<ArchivedEntry> list;
    if (!readArchiveOf(targetFd, m, list)) {
        partWent = true;
        why = targetFd >= 0 && existsAt(targetFd, m.archive) ? "its archive cannot be read" : "its archive is gone";
        return false;
    }
    bool allThere = false;
    const QByteArray fileEntry = QFile::decodeName(m.archive.chopped(4)).toUtf8();
    const EntryIds held = heldByArchive(itemFd, m.aside, fileEntry, list, &allThere);
    if (!m.link.isEmpty() && !linkHolds(itemFd, m.link, m.linkTarget)) {
        partWent = partWent || !allThere;
        why = "its link is gone";
        return false;
    }
    const EntryFilter asArchived = [&held](const EntryLook &e) { return held.holdsAsAdded(e); };
    // A file item is judged first: its removal asks no filter.
    const EntryLook self = lookAtEntry(itemFd, m.aside.constData());
    RemoveReport removed;
    if (self.err == 0 && asArchived(self))
        removed = removeAt(itemFd, m.aside, m.dev, m.ino, RemoveMode::Recursive, asArchived);
    if (removed.gone)
        return true;
    partWent = partWent || removed.partly || !allThere;
    why = "part of it changed or came into it after it was archived";
    return false;
}

/// Ends one recorded move; false when it must wait (its item's folder cannot be reached now).
bool settle(const MoveRecord &m)
{
    const QString itemPath = QFile::decodeName(m.item);
    FdGuard target(openFolderNoLinks(m.target));
    if (target.fd >= 0)
        clearTemporaryArchive(target.fd, m.tmpZip);
    if (!refuseRemovalReason(itemPath).isEmpty())
        return true; // never a place a removal may act on: nothing of ours there
    const OpenParent item = openParentOf(itemPath);
    if (!item.error.isEmpty() || item.absent)
        return false;
    // Its link never renamed into place, or the old link it swapped out.
    removeRecordedLink(item.fd, m.linkTmp, ::geteuid());
    QByteArray at = item.name; // where the item is when it is not set aside
    QString why;
    // Part of it went once its removal was under way: its archive stays,
    // however many entries are there now (what came in since counts too).
    bool partWent = m.partGone;
    if (isSame(item.fd, m.aside, m.dev, m.ino)) {
        // Its removal was under way beside its archive and link: what the
        // archive holds as it is now goes, what changed or came in since
        // stays. A move refused, stopped or taken back never comes this way.
        if (m.removing && finishRemoval(item.fd, target.fd, m, why, partWent)) {
            qInfo("archive move of %s finished", qUtf8Printable(visibleText(itemPath)));
            return true;
        }
    } else if (!isSame(item.fd, item.name, m.dev, m.ino)) {
        // Put back beside its name, its link and archive not yet cleared;
        // otherwise it went whole (or its owner took it): they stand.
        at = nameBesideHolding(item.fd, item.name, m.dev, m.ino);
        if (at.isEmpty())
            return true;
    }
    bool archiveKept = false;
    QByteArray putAt;
    if (!takeBack(item.fd, at, target.fd, m, &archiveKept, partWent, &putAt))
        return false;
    if (at != item.name)
        putAt = at;
    // Where it is now, and why: no notice tells at a start.
    const QString where = putAt.isEmpty()
        ? QString()
        : "; its name was taken, it is now " + visibleText(folderOf(itemPath) + '/' + QFile::decodeName(putAt));
    const QString kept = archiveKept
        ? "; part of it went, its archive stays at "
            + visibleText(QFile::decodeName(m.target) + '/' + QFile::decodeName(m.archive))
        : QString();
    qInfo("archive move of %s %s%s%s%s", qUtf8Printable(visibleText(itemPath)),
          m.removing && partWent ? "finished in part" : "taken back",
          qUtf8Printable(why.isEmpty() ? QString() : "; " + why), qUtf8Printable(kept), qUtf8Printable(where));
    return true;
}

} // namespace

QString Journal::open(const QString &folder)
{
    QString why;
    m_dir.fd = openOwnFolder(folder, true, &why);
    if (m_dir.fd < 0)
        return why;
    if (::flock(m_dir.fd, LOCK_SH) != 0)
        return errorReason(errno);
    m_name = temporaryName(kRecordPrefix);
    return QString();
}

bool Journal::write(const MoveRecord &m) { return m_dir.fd < 0 || writeRecordAt(m_dir.fd, m_name, serialize(m)); }

void Journal::drop()
{
    if (m_dir.fd >= 0 && !m_name.isEmpty())
        ::unlinkat(m_dir.fd, m_name.constData(), 0);
    m_name.clear();
}

} // namespace moveparts

using namespace moveparts;

int settleInterruptedMoves(const QString &journalFolder)
{
    if (journalFolder.isEmpty())
        return 0;
    QString why;
    FdGuard dir(openOwnFolder(journalFolder, false, &why));
    if (dir.fd < 0)
        return 0;
    // A move under way holds the folder share-locked: then wait for a later run.
    if (::flock(dir.fd, LOCK_EX | LOCK_NB) != 0)
        return 0;
    std::vector<QByteArray> names;
    readFolderNames(dir.fd, names);
    int ended = 0;
    for (const QByteArray &n : names) {
        if (hasTemporaryForm(n, kRecordTmpPrefix, false)) {
            ::unlinkat(dir.fd, n.constData(), 0); // a record never renamed into place
            continue;
        }
        if (!hasTemporaryForm(n, kRecordPrefix, false))
            continue;
        MoveRecord m;
        if (!readRecordAt(dir.fd, n, m)) {
            struct stat st;
            // Unreadable as a record, yet ours: of no use to anyone.
            if (::fstatat(dir.fd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
                && st.st_uid == ::geteuid())
                ::unlinkat(dir.fd, n.constData(), 0);
            continue;
        }
        if (settle(m)) {
            ::unlinkat(dir.fd, n.constData(), 0);
            ++ended;
        }
    }
    return ended;
}

} // namespace vex
