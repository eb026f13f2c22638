// The journal of archive moves under way, and the settling of those a
// process did not live to end.
#include "platform/FileOpsMoveParts.h"

#include "platform/FdGuard.h"
#include "platform/FileOps.h"
#include "platform/FileOpsText.h"
#include "platform/VisibleText.h"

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
    if (m.made) {
        num("madedev", m.madeDev);
        num("madeino", m.madeIno);
    }
    if (m.removing)
        num("removing", 1);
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
    bool ok4 = false, ok5 = false;
    m.madeDev = dev_t(number("madedev", &ok4));
    m.madeIno = ino_t(number("madeino", &ok5));
    m.made = ok4 && ok5;
    m.removing = v.value("removing") == "1";
    // Only names of our own form act on anything.
    return ok1 && ok2 && ok3 && m.item.startsWith('/') && m.target.startsWith('/')
        && hasTemporaryForm(m.tmpZip, kZipPrefix, false) && hasTemporaryForm(m.aside, kGonePrefix, false)
        && !m.archive.isEmpty() && !m.archive.contains('/') && !m.link.contains('/');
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
    // Links of ours never renamed into place.
    removeLeftovers(item.fd, kLinkPrefix, false, true);
    const bool archived = target.fd >= 0 && m.made && isSame(target.fd, m.archive, m.madeDev, m.madeIno);
    const bool linked = m.link.isEmpty() || linkHolds(item.fd, m.link, m.linkTarget);
    if (m.removing && isSame(item.fd, m.aside, m.dev, m.ino) && archived && linked) {
        // Its removal was under way beside its archive and link: what is
        // left of the item goes. A move refused, stopped or taken back
        // never comes this way.
        if (removeAt(item.fd, m.aside, m.dev, m.ino, RemoveMode::Recursive).gone) {
            qInfo("archive move of %s finished", qUtf8Printable(visibleText(itemPath)));
            return true;
        }
    }
    if (!isSame(item.fd, m.aside, m.dev, m.ino) && !isSame(item.fd, item.name, m.dev, m.ino)) {
        // The item went whole (or its owner took it): the archive and link stand.
        return true;
    }
    bool archiveKept = false;
    QByteArray putAt;
    if (!takeBack(item.fd, item.name, target.fd, m, &archiveKept, false, &putAt))
        return false;
    // Where it is now when its name was taken meanwhile: no notice tells at a start.
    const QString where = putAt.isEmpty()
        ? QString()
        : "; its name was taken, it is now " + visibleText(folderOf(itemPath) + '/' + QFile::decodeName(putAt));
    qInfo("archive move of %s taken back%s%s", qUtf8Printable(visibleText(itemPath)),
          archiveKept ? "; part of it went, its archive stays" : "", qUtf8Printable(where));
    return true;
}

} // namespace

/// The user's own folder `folder`, opened (made when `create`) from the root
/// without passing a link; refused unless it is this user's and nobody else
/// may write in it.
int openOwnFolder(const QString &folder, bool create, QString *why)
{
    for (int tries = 0; tries < 16; ++tries) {
        const OpenParent in = openParentOf(folder);
        if (!in.error.isEmpty()) {
            *why = in.error;
            return -1;
        }
        if (in.absent) {
            if (!create) {
                *why = errorReason(ENOENT);
                return -1;
            }
            // Make the highest folder that is missing, then look again.
            QString up = folderOf(folder);
            while (up.size() > 1 && openParentOf(up).absent)
                up = folderOf(up);
            const OpenParent upIn = openParentOf(up);
            if (!upIn.error.isEmpty() || upIn.absent || (::mkdirat(upIn.fd, upIn.name.constData(), 0700) != 0
                                                         && errno != EEXIST)) {
                *why = upIn.error.isEmpty() ? errorReason(errno) : upIn.error;
                return -1;
            }
            continue;
        }
        const int fd = ::openat(in.fd, in.name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT && create && ::mkdirat(in.fd, in.name.constData(), 0700) == 0)
                continue;
            *why = errorReason(errno);
            return -1;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 022)) {
            ::close(fd);
            *why = FileOpsText::tr("%1 is not this user's own folder").arg(folder);
            return -1;
        }
        return fd;
    }
    *why = FileOpsText::tr("%1 cannot be made").arg(folder);
    return -1;
}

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
