#include "platform/LinkRecords.h"

#include "platform/Environment.h"
#include "platform/FdGuard.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/UserRecords.h"
#include "platform/VisibleText.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/MoveParts.h"
#include "platform/fileops/Text.h"

#include <QFile>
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

// Each link is put on record on its own, before it is made: a line appended
// to the log of changes and flushed, rather than the whole record written
// again each time. Once the log holds this many, the record is written whole
// and the log goes.
const char kLogName[] = "MadeLinks.log";
constexpr int kLogLinesKept = 256;

/// One change as a line of the log: the fields, then a check of them, so a
/// line cut short by a crash (never acknowledged, so its link was never
/// made) reads as nothing. Each line starts on a line of its own.
QByteArray logLine(char op, const MadeLink &l)
{
    QByteArray fields = QByteArray(1, op) + ' ' + QFile::encodeName(l.link).toHex();
    if (op == '+')
        fields += ' ' + QFile::encodeName(l.target).toHex() + ' ' + QByteArray::number(qulonglong(l.dev)) + ' '
                  + QByteArray::number(qulonglong(l.ino));
    return '\n' + fields + ' ' + QByteArray::number(qChecksum(fields.constData(), uint(fields.size())), 16) + '\n';
}

void removeEntry(QVector<MadeLink> &links, const QString &link)
{
    links.erase(std::remove_if(links.begin(), links.end(), [&](const MadeLink &l) { return l.link == link; }),
                links.end());
}

void putEntry(QVector<MadeLink> &links, const MadeLink &link)
{
    for (MadeLink &l : links)
        if (l.link == link.link) {
            l = link;
            return;
        }
    links.append(link);
}

/// Applies the log's lines to `links`; the number of lines applied.
int applyLog(const QByteArray &data, QVector<MadeLink> &links)
{
    int applied = 0;
    for (const QByteArray &line : data.split('\n')) {
        const int cut = line.lastIndexOf(' ');
        if (cut <= 0)
            continue;
        const QByteArray fields = line.left(cut);
        bool ok = false;
        if (line.mid(cut + 1).toUInt(&ok, 16) != qChecksum(fields.constData(), uint(fields.size())) || !ok)
            continue;
        const QList<QByteArray> f = fields.split(' ');
        MadeLink l;
        l.link = QFile::decodeName(QByteArray::fromHex(f.value(1)));
        if (!l.link.startsWith(QLatin1Char('/')))
            continue;
        if (f.size() == 2 && f.at(0) == "-") {
            removeEntry(links, l.link);
        } else if (f.size() == 5 && f.at(0) == "+") {
            bool devOk = false, inoOk = false;
            l.target = QFile::decodeName(QByteArray::fromHex(f.at(2)));
            l.dev = dev_t(f.at(3).toULongLong(&devOk));
            l.ino = ino_t(f.at(4).toULongLong(&inoOk));
            if (!devOk || !inoOk || l.target.isEmpty())
                continue;
            putEntry(links, l);
        } else {
            continue;
        }
        ++applied;
    }
    return applied;
}

/// What a file of the folder was when last read or written.
struct Seen {
    bool present = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    struct timespec mtime = {0, 0};
    static Seen of(const struct stat &st) { return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim}; }
    bool operator==(const Seen &o) const
    {
        return present == o.present && (!present
                                         || (dev == o.dev && ino == o.ino && size == o.size
                                             && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec));
    }
};

/// The record and its log as read or written last by this process: a
/// clean-up that records each link before making it reads them once, not
/// once a link.
struct State {
    QString folder;
    Seen record, log;
    QVector<MadeLink> links;
    int logLines = 0;
};

QMutex g_mutex; // guards g_state and keeps this process's writers in turn
State g_state;

Seen seenAt(int dirFd, const char *name)
{
    struct stat st;
    return ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 ? Seen::of(st) : Seen();
}

enum class Read { Fine, RecordUnreadable, LogUnreadable };

/// Reads the file `name` of the open folder: only a regular file of this
/// user's, never reached through a link. Absent reads as empty.
bool readOwnAt(int dirFd, const char *name, QByteArray *data, Seen *seen)
{
    data->clear();
    *seen = Seen();
    FdGuard fd(::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.fd < 0)
        return errno == ENOENT;
    struct stat st;
    if (::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
        || st.st_size > kMaxPlistBytes)
        return false;
    data->resize(int(st.st_size));
    size_t got = 0;
    if (!moveparts::readFull(fd.fd, data->data(), size_t(data->size()), got) || got != size_t(data->size()))
        return false;
    *seen = Seen::of(st);
    return true;
}

/// The record with its log applied, in the open folder `dirFd` (the folder
/// `folder`), into g_state; the caller holds g_mutex and the folder's lock.
Read loadAt(int dirFd, const QString &folder)
{
    if (g_state.folder == folder && g_state.record == seenAt(dirFd, kRecordName)
        && g_state.log == seenAt(dirFd, kLogName))
        return Read::Fine;
    State s;
    s.folder = folder;
    QByteArray data;
    if (!readOwnAt(dirFd, kRecordName, &data, &s.record) || (s.record.present && !parseLinks(data, &s.links)))
        return Read::RecordUnreadable;
    if (!readOwnAt(dirFd, kLogName, &data, &s.log))
        return Read::LogUnreadable;
    s.logLines = applyLog(data, s.links);
    g_state = s;
    return Read::Fine;
}

QString recordFailure(const QString &why)
{
    return FileOpsText::tr("the record of links made could not be written: %1").arg(why);
}

/// The user's own folder of the record, opened (made when `create`) and
/// locked (exclusively when `exclusive`: other processes of the user's
/// change the record too); -1 with the reason otherwise.
int openLocked(bool create, bool exclusive, QString *why)
{
    const QString folder = stateFolder();
    if (folder.isEmpty()) {
        *why = FileOpsText::tr("the user's own folder is not known");
        return -1;
    }
    FdGuard dir(moveparts::openOwnFolder(folder, create, why));
    if (dir.fd < 0)
        return -1;
    if (::flock(dir.fd, exclusive ? LOCK_EX : LOCK_SH) != 0) {
        *why = errorReason(errno);
        return -1;
    }
    const int fd = dir.fd;
    dir.fd = -1;
    return fd;
}

/// Writes g_state's entries as the whole record and lets the log go; the
/// caller holds g_mutex and the folder's exclusive lock.
bool writeWhole(int dirFd, QString *why)
{
    if (!writeFileAt(dirFd, kRecordName, serialize(g_state.links), 0600, why))
        return false;
    g_state.record = seenAt(dirFd, kRecordName);
    if (::unlinkat(dirFd, kLogName, 0) == 0 || errno == ENOENT) {
        ::fsync(dirFd);
        g_state.log = Seen();
        g_state.logLines = 0;
    } else {
        g_state.log = seenAt(dirFd, kLogName);
    }
    return true;
}

/// Opens the folder for a change and reads the record; what cannot be read
/// is set aside (its bytes kept for a look, its entries lost to the program)
/// so the record goes on.
int openForChange(QString *why)
{
    FdGuard dir(openLocked(true, true, why));
    if (dir.fd < 0)
        return -1;
    const QString folder = stateFolder();
    // The record, then its log, may each have to be set aside once.
    for (int tries = 0; tries < 3; ++tries) {
        const Read read = loadAt(dir.fd, folder);
        if (read == Read::Fine) {
            const int fd = dir.fd;
            dir.fd = -1;
            return fd;
        }
        const char *name = read == Read::RecordUnreadable ? kRecordName : kLogName;
        qWarning("the record of links made in %s is unreadable: %s kept aside", qUtf8Printable(visibleText(folder)),
                 name);
        struct stat st;
        if (::fstatat(dir.fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || ::renameat(dir.fd, name, dir.fd, (QByteArray(name) + ".unreadable").constData()) != 0)
            break;
    }
    *why = FileOpsText::tr("something else stands in its place");
    return -1;
}

/// Changes the whole record under the folder's lock: `change` edits the
/// entries and says whether anything changed; the record is then written
/// whole and flushed before this returns.
bool rewrite(const std::function<bool(QVector<MadeLink> &)> &change, QString *error)
{
    QMutexLocker lock(&g_mutex);
    QString why;
    FdGuard dir(openForChange(&why));
    if (dir.fd >= 0 && (!change(g_state.links) || writeWhole(dir.fd, &why)))
        return true;
    g_state = State(); // read afresh next time
    if (error)
        *error = recordFailure(why);
    return false;
}

/// One change, appended to the log and flushed before this returns: `link`
/// added (or put in place of the entry of its path) or, with `drop`, the
/// entry of its path taken out.
bool appendChange(const MadeLink &link, bool drop, QString *error)
{
    QMutexLocker lock(&g_mutex);
    QString why;
    auto fail = [&](const QString &reason) {
        g_state = State();
        if (error)
            *error = recordFailure(reason);
        return false;
    };
    FdGuard dir(openForChange(&why));
    if (dir.fd < 0)
        return fail(why);
    const auto it = std::find_if(g_state.links.cbegin(), g_state.links.cend(),
                                 [&](const MadeLink &l) { return l.link == link.link; });
    if (drop ? it == g_state.links.cend() : (it != g_state.links.cend() && sameEntry(*it, link)))
        return true; // already so
    const bool made = !g_state.log.present;
    FdGuard log(::openat(dir.fd, kLogName, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    struct stat st;
    if (log.fd < 0)
        return fail(errorReason(errno));
    if (::fstat(log.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
        || !(Seen::of(st) == g_state.log || (made && st.st_size == 0)))
        return fail(FileOpsText::tr("something else stands in its place"));
    const QByteArray line = logLine(drop ? '-' : '+', link);
    const ssize_t n = ::write(log.fd, line.constData(), size_t(line.size()));
    if (n != ssize_t(line.size()) || ::fdatasync(log.fd) != 0 || (made && ::fsync(dir.fd) != 0))
        return fail(errorReason(n < 0 || n == ssize_t(line.size()) ? errno : ENOSPC));
    if (::fstat(log.fd, &st) == 0)
        g_state.log = Seen::of(st);
    if (drop)
        removeEntry(g_state.links, link.link);
    else
        putEntry(g_state.links, link);
    // Written whole now and then, so the log stays short; the change is on
    // record already, whatever comes of this.
    if (++g_state.logLines >= kLogLinesKept && !writeWhole(dir.fd, &why))
        qWarning("the record of links made is not written whole: %s", qUtf8Printable(visibleText(why)));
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
        if (rewrite([&old](QVector<MadeLink> &links) { return mergeIn(links, old); }, &why))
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
    QString why;
    FdGuard dir(openLocked(false, false, &why));
    if (dir.fd >= 0) {
        QMutexLocker lock(&g_mutex);
        if (loadAt(dir.fd, stateFolder()) == Read::Fine)
            out = g_state.links;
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
    return rewrite(
        [&links](QVector<MadeLink> &all) {
            // The newest record of a place wins.
            QVector<MadeLink> fresh;
            for (int i = links.size() - 1; i >= 0; --i)
                mergeIn(fresh, {links.at(i)});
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
    return appendChange(link, false, error);
}

bool dropMadeLink(const QString &link, QString *error)
{
    takeOverOldRecord();
    MadeLink l;
    l.link = link;
    return appendChange(l, true, error);
}

QVector<MadeLink> recordedMadeLinks()
{
    return readRecord();
}

bool settleMadeLinkRecord()
{
    QString why;
    if (rewrite([](QVector<MadeLink> &) { return g_state.log.present; }, &why))
        return true;
    qWarning("%s", qUtf8Printable(visibleText(why)));
    return false;
}

} // namespace vex
