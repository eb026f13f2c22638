#include "platform/LinkRecords.h"

#include "platform/Environment.h"
#include "platform/FdGuard.h"
#include "platform/Plist.h"
#include "platform/SideBySide.h"
#include "platform/StepLeftovers.h"
#include "platform/StepLock.h"
#include "platform/UserRecords.h"
#include "platform/UserRights.h"
#include "platform/VisibleText.h"
#include "platform/FileOpsText.h"
#include "platform/KeyedHash.h"
#include "platform/fdio/FileIo.h"
#include "platform/fdio/OwnFolder.h"
#include "platform/fdio/Reach.h"
#include "platform/MountTable.h"
#include "platform/TemporaryNames.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QtEndian>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QVariant>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <atomic>

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sysmacros.h>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vex {

namespace {

// In the user's own state folder, beside the journal of archive moves: no
// other user can rename the folder away or put a record in.
const char kRecordName[] = "MadeLinks.record";
// Earlier versions wrote the record as a property list; it is read until
// the record is next written whole, then goes. Earlier versions also set a
// record aside that they could not read (one merely large among them).
const char kOldRecordName[] = "MadeLinks.plist";
const char *const kSetAsideNames[] = {"MadeLinks.plist.unreadable", "MadeLinks.log.unreadable"};
// Each change goes on record on its own, before its act: lines appended to
// a log and flushed, rather than the whole record written again each time.
// Once the log holds this many, and a quarter of the record's bytes, the
// record is written whole and the log goes.
const char kLogName[] = "MadeLinks.log";
// An earlier version's process held this file's lock shared while its link
// steps were under way: an entry of such a step is settled only while no
// process holds it.
const char kStepsName[] = "MadeLinks.steps";
constexpr int kLogLinesKept = 256;
// The log is folded into the record long before this; more is never written.
constexpr qint64 kMaxLogBytes = 16 * 1024 * 1024;
// How long the folder's lock is waited for (every writer holds it for the
// write of one record at most), and how long after a user's lock was held
// past that her folder is tried once a time.
constexpr qint64 kLockWaitMs = 3000;
constexpr qint64 kLockRetryAfterMs = 60000;
const QByteArray kHeader = QByteArrayLiteral("VexilonMac made links 1\n");

QByteArray enc(const QString &p) { return encodedPath(p); }

QString recordFailure(const QString &why)
{
    return FileOpsText::tr("the record of links made could not be written: %1").arg(why);
}

QString unreadable(const QString &folder, const QString &why)
{
    return FileOpsText::tr("the record of links made in %1 cannot be read: %2").arg(folder, why);
}

// ---- an entry as a line

/// The check of a line's fields: the CRC of ISO 3309 that qChecksum gives,
/// eight bytes a step, as a record of any size is checked whole at each read.
quint16 checkValue(const char *p, int n)
{
    using Tables = std::array<std::array<quint16, 256>, 8>;
    static const Tables t = [] {
        Tables made{};
        for (int i = 0; i < 256; ++i) {
            quint16 c = quint16(i);
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? quint16((c >> 1) ^ 0x8408) : quint16(c >> 1);
            made[0][size_t(i)] = c;
        }
        for (size_t k = 1; k < 8; ++k)
            for (size_t i = 0; i < 256; ++i)
                made[k][i] = quint16((made[k - 1][i] >> 8) ^ made[0][made[k - 1][i] & 0xff]);
        return made;
    }();
    quint16 c = 0xffff;
    const uchar *q = reinterpret_cast<const uchar *>(p);
    const uchar *end = q + n;
    for (; end - q >= 8; q += 8)
        c = quint16(t[7][(c ^ q[0]) & 0xff] ^ t[6][((c >> 8) ^ q[1]) & 0xff] ^ t[5][q[2]] ^ t[4][q[3]] ^ t[3][q[4]]
                    ^ t[2][q[5]] ^ t[1][q[6]] ^ t[0][q[7]]);
    for (; q < end; ++q)
        c = quint16((c >> 8) ^ t[0][(c ^ *q) & 0xff]);
    return quint16(~c);
}

QByteArray checkOf(const QByteArray &fields)
{
    return QByteArray::number(checkValue(fields.constData(), fields.size()), 16);
}

/// Appends `bytes` spelled in lower-case hex digits.
void appendHex(QByteArray &out, const QByteArray &bytes)
{
    static const char digits[] = "0123456789abcdef";
    const int at = out.size();
    out.resize(at + 2 * bytes.size());
    char *p = out.data() + at;
    for (const char c : bytes) {
        *p++ = digits[uchar(c) >> 4];
        *p++ = digits[uchar(c) & 15];
    }
}

/// "+ link target dev ino born linkdev linkino" or "- link target",
/// hex-spelled paths, then a check of the fields, so that a line cut short
/// reads as nothing. An entry of an earlier version whose link was never
/// seen keeps its six fields, which say so. An entry of a link step adds
/// " s left steplock lockdev lockino boot copydev copyino size digest" (the
/// temporary name, the boot and the digest in hex, "-" for a digest not yet
/// known); the previous version's " left steplock"; an earlier version's
/// step " copydev copyino copyborn" (longer lines of it read the same).
/// Built in one buffer: a record is a great many of them.
QByteArray lineOf(char op, const MadeLink &l)
{
    const QByteArray link = enc(l.link), target = enc(l.target);
    QByteArray f;
    f.reserve(2 * (link.size() + target.size() + l.left.size()) + 80);
    f.append(op).append(' ');
    appendHex(f, link);
    f.append(' ');
    appendHex(f, target);
    char tail[400];
    if (op == '+' && l.earlier && l.linkIno == 0)
        f.append(tail, std::snprintf(tail, sizeof tail, " %llu %llu %lld", qulonglong(l.dev), qulonglong(l.ino),
                                     qlonglong(l.born)));
    else if (op == '+')
        f.append(tail, std::snprintf(tail, sizeof tail, " %llu %llu %lld %llu %llu", qulonglong(l.dev),
                                     qulonglong(l.ino), qlonglong(l.born), qulonglong(l.linkDev),
                                     qulonglong(l.linkIno)));
    if (op == '+' && l.stepLock != 0 && l.lockIno != 0) {
        f.append(" s ");
        appendHex(f, l.left);
        f.append(tail, std::snprintf(tail, sizeof tail, " %llu %llu %llu ", qulonglong(l.stepLock),
                                     qulonglong(l.lockDev), qulonglong(l.lockIno)));
        appendHex(f, l.boot);
        f.append(tail, std::snprintf(tail, sizeof tail, " %llu %llu %lld ", qulonglong(l.copyDev),
                                     qulonglong(l.copyIno), qlonglong(l.size)));
        if (l.digest.isEmpty())
            f.append('-');
        else
            appendHex(f, l.digest);
    } else if (op == '+' && l.stepLock != 0) {
        f.append(' ');
        appendHex(f, l.left);
        f.append(tail, std::snprintf(tail, sizeof tail, " %llu", qulonglong(l.stepLock)));
    } else if (op == '+' && !l.earlier && l.linkIno == 0 && l.copyIno != 0) {
        f.append(tail, std::snprintf(tail, sizeof tail, " %llu %llu 0", qulonglong(l.copyDev), qulonglong(l.copyIno)));
    }
    const unsigned check = checkValue(f.constData(), f.size());
    return f.append(tail, std::snprintf(tail, sizeof tail, " %x\n", check));
}

struct Change {
    char op = 0;
    MadeLink link;
    /// A line of an earlier version: it stands for every entry of its link path.
    bool wholePath = false;
};

int hexDigit(char d)
{
    return d >= '0' && d <= '9'   ? d - '0'
        : d >= 'a' && d <= 'f' ? d - 'a' + 10
        : d >= 'A' && d <= 'F' ? d - 'A' + 10
                               : -1;
}

/// A field of a line, where it lies.
struct Field {
    const char *at = nullptr;
    int size = 0;
};

/// Whether the record holds a path of `bytes` bytes whose longest name has
/// `longestName` bytes, a NUL byte in it or not: one rule for the reader
/// and the writer, so that no entry is written that a reading passes over
/// or refuses (the link step asks it before a link is made).
bool fitsOnRecord(qint64 bytes, qint64 longestName, bool nul)
{
    return !nul && bytes < PATH_MAX && longestName <= NAME_MAX;
}

/// A path spelled in hex digits; empty when a digit is wrong, or when no
/// path can be what it spells (longer than a path or a name may be, or a
/// NUL byte in it): such a line is no entry, and its bytes reach no reason
/// and no log.
QString pathFromHex(Field hex)
{
    // Two digits a look: the byte they spell, or -1 when either is wrong.
    static const std::vector<qint16> pairs = [] {
        std::vector<qint16> t(65536);
        for (int c = 0; c < 65536; ++c) {
            const int hi = hexDigit(char(c & 0xff)), lo = hexDigit(char(c >> 8));
            t[size_t(c)] = qint16(hi < 0 || lo < 0 ? -1 : hi * 16 + lo);
        }
        return t;
    }();
    if (hex.size % 2 || !fitsOnRecord(hex.size / 2, 0, false))
        return QString();
    // Plain ASCII, as most paths are, reads the same in every encoding: its
    // bytes go straight into the string, spelled anew only when one is not.
    const int size = hex.size / 2;
    QString path(size, Qt::Uninitialized);
    const uchar *in = reinterpret_cast<const uchar *>(hex.at);
    ushort *out = reinterpret_cast<ushort *>(path.data());
    int any = 0; // below 0: a digit wrong; bit 7: a byte past ASCII
    bool nul = false;
    for (int at = 0; at < size; ++at, in += 2) {
        const int c = pairs[size_t(in[0] | (in[1] << 8))];
        any |= c;
        nul |= c == 0;
        out[at] = ushort(c);
    }
    if (any < 0)
        return QString();
    // Only a path longer than a name may be can hold a name too long.
    int longest = 0;
    if (size > NAME_MAX) {
        int slash = -1;
        for (int at = 0; at < size; ++at)
            if (out[at] == '/') {
                longest = qMax(longest, at - slash - 1);
                slash = at;
            }
        longest = qMax(longest, size - slash - 1);
    }
    if (!fitsOnRecord(size, longest, nul))
        return QString();
    if (!(any & 0x80))
        return path;
    QByteArray bytes(path.size(), Qt::Uninitialized);
    char *b = bytes.data();
    for (const QChar c : qAsConst(path))
        *b++ = char(c.unicode());
    return QFile::decodeName(bytes);
}

/// A name spelled in hex digits; empty when a digit is wrong or it is
/// longer than a name may be.
QByteArray bytesFromHex(Field hex)
{
    if (hex.size % 2 || hex.size / 2 > NAME_MAX)
        return QByteArray();
    QByteArray out(hex.size / 2, Qt::Uninitialized);
    for (int i = 0; i < out.size(); ++i) {
        const int hi = hexDigit(hex.at[2 * i]), lo = hexDigit(hex.at[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return QByteArray();
        out[i] = char(hi * 16 + lo);
    }
    return out;
}

bool pathFits(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    qint64 longest = 0;
    for (const QByteArray &name : bytes.split('/'))
        longest = qMax<qint64>(longest, name.size());
    return fitsOnRecord(bytes.size(), longest, bytes.contains('\0'));
}

} // namespace

QString madeLinkRecordRefusal(const QString &link, const QString &target)
{
    return pathFits(link) && pathFits(target) ? QString() : FileOpsText::tr("the path is too long to be on record");
}

namespace {

/// A number spelled in decimal digits, the field whole.
template <typename T>
bool numberIn(Field field, T *v)
{
    const char *end = field.at + field.size;
    const auto r = std::from_chars(field.at, end, *v);
    return field.size > 0 && r.ec == std::errc() && r.ptr == end;
}

bool parseLine(const char *p, int n, Change *c)
{
    int cut = n - 1;
    while (cut >= 0 && p[cut] != ' ')
        --cut;
    if (cut <= 0)
        return false;
    char check[16];
    int checkSize = 0;
    for (unsigned v = checkValue(p, cut), shift = 12; shift <= 12; shift -= 4)
        if (v >> shift || checkSize > 0 || shift == 0)
            check[checkSize++] = "0123456789abcdef"[(v >> shift) & 15];
    if (n - cut - 1 != checkSize || std::memcmp(p + cut + 1, check, size_t(checkSize)) != 0)
        return false;
    // The fields, split at each space where they lie; more than eighteen make no line.
    Field f[18];
    int count = 0;
    for (const char *at = p, *end = p + cut; at <= end;) {
        const void *space = std::memchr(at, ' ', size_t(end - at));
        const char *stop = space ? static_cast<const char *>(space) : end;
        if (count == 18)
            return false;
        f[count++] = {at, int(stop - at)};
        at = stop + 1;
    }
    c->link = MadeLink();
    c->link.link = pathFromHex(f[1]);
    if (!c->link.link.startsWith(QLatin1Char('/')) || f[0].size != 1)
        return false;
    c->op = f[0].at[0];
    c->link.target = pathFromHex(f[2]);
    if (c->op == '-' && (count == 2 || count == 3)) {
        c->wholePath = count == 2;
        return c->wholePath || !c->link.target.isEmpty();
    }
    const bool step = count == 18 && f[8].size == 1 && f[8].at[0] == 's';
    if (c->op != '+' || (count != 5 && count != 6 && count != 8 && count != 10 && count != 11 && count != 17 && !step)
        || c->link.target.isEmpty())
        return false;
    qulonglong dev = 0, ino = 0, linkDev = 0, linkIno = 0, copyDev = 0, copyIno = 0, stepLock = 0;
    qlonglong born = 0, ignored = 0;
    if (!numberIn(f[3], &dev) || !numberIn(f[4], &ino) || (count >= 6 && !numberIn(f[5], &born))
        || (count >= 8 && (!numberIn(f[6], &linkDev) || !numberIn(f[7], &linkIno)))
        || (count >= 11 && !step
            && (!numberIn(f[8], &copyDev) || !numberIn(f[9], &copyIno) || !numberIn(f[10], &ignored))))
        return false;
    // The rest of an earlier version's step line tells nothing now.
    qulonglong unsignedIgnored = 0;
    for (int k = 11; k < count && !step; ++k)
        if (!numberIn(f[k], &ignored) && !numberIn(f[k], &unsignedIgnored))
            return false;
    if (step) {
        // One name of the link step's form, in the link's folder; a lock
        // with its place; a digest of its size, or none yet.
        qulonglong lockDev = 0, lockIno = 0;
        qlonglong size = 0;
        c->link.left = bytesFromHex(f[9]);
        c->link.boot = bytesFromHex(f[13]);
        c->link.digest = f[17].size == 1 && f[17].at[0] == '-' ? QByteArray() : bytesFromHex(f[17]);
        if (!hasTemporaryForm(c->link.left, kLinkPrefix, false) || !numberIn(f[10], &stepLock) || stepLock == 0
            || !numberIn(f[11], &lockDev) || !numberIn(f[12], &lockIno) || lockIno == 0 || c->link.boot.size() != 16
            || !numberIn(f[14], &copyDev) || !numberIn(f[15], &copyIno) || !numberIn(f[16], &size)
            || (c->link.digest.size() != 16 && !(c->link.digest.isEmpty() && size == -1)))
            return false;
        c->link.stepLock = stepLock;
        c->link.lockDev = dev_t(lockDev);
        c->link.lockIno = ino_t(lockIno);
        c->link.size = size;
    }
    if (count == 10) {
        // The step's temporary name: one name of the link step's form, in
        // the link's folder; any other makes no line.
        c->link.left = bytesFromHex(f[8]);
        if (!hasTemporaryForm(c->link.left, kLinkPrefix, false) || !numberIn(f[9], &stepLock) || stepLock == 0)
            return false;
        c->link.stepLock = stepLock;
    }
    // An earlier version's step, told by the copy it opened.
    c->link.copyDev = dev_t(copyDev);
    c->link.copyIno = ino_t(copyIno);
    c->link.dev = dev_t(dev);
    c->link.ino = ino_t(ino);
    c->link.born = born;
    c->link.linkDev = dev_t(linkDev);
    c->link.linkIno = ino_t(linkIno);
    c->link.earlier = count < 8;
    c->wholePath = count == 5;
    return true;
}

// ---- the entries, each change in constant time

/// An entry's link and target hashed together (KeyedHash): equal for the
/// same entry.
quint64 entryHash(const QString &link, const QString &target)
{
    KeyedHash h;
    const quint64 size = quint64(link.size());
    h.add(link.constData(), size_t(link.size()) * sizeof(QChar));
    h.add(&size, sizeof size);
    h.add(target.constData(), size_t(target.size()) * sizeof(QChar));
    return h.finish();
}

class Entries
{
public:
    /// Puts `l` in place of the entry of its link and target (of every entry
    /// of its link path, with `wholePath`).
    void put(const MadeLink &l, bool wholePath = false)
    {
        index();
        if (wholePath)
            dropPath(l.link);
        const auto it = m_byEntry.constFind(Key(l.link, l.target));
        if (it != m_byEntry.constEnd()) {
            if (m_measured)
                m_bytes += lineOf('+', l).size() - lineOf('+', m_list.at(*it)).size();
            m_list[*it] = l;
            return;
        }
        m_byEntry.insert(Key(l.link, l.target), m_list.size());
        append(l);
        enter(m_list.size() - 1);
    }
    void drop(const QString &link, const QString &target)
    {
        index();
        const auto it = m_byEntry.find(Key(link, target));
        if (it == m_byEntry.end())
            return;
        const int i = *it;
        m_byEntry.erase(it);
        leave(i);
        gone(i);
    }
    void dropPath(const QString &link)
    {
        index();
        const auto it = m_byLink.find(Key(link, QString()));
        if (it == m_byLink.end())
            return;
        for (int i = *it; i >= 0; i = m_next.at(i)) {
            m_byEntry.remove(Key(m_list.at(i).link, m_list.at(i).target));
            gone(i);
        }
        m_byLink.erase(it);
    }
    void apply(Change &c)
    {
        // A record written whole holds each entry once: its lines are taken
        // as they come, and the index is made only once a change asks for it.
        if (!m_indexed && c.op == '+' && !c.wholePath)
            append(std::move(c.link));
        else if (c.op == '+')
            put(c.link, c.wholePath);
        else if (c.wholePath)
            dropPath(c.link.link);
        else
            drop(c.link.link, c.link.target);
    }
    const MadeLink *find(const QString &link, const QString &target)
    {
        index();
        const auto it = m_byEntry.constFind(Key(link, target));
        return it != m_byEntry.constEnd() ? &m_list.at(*it) : nullptr;
    }
    /// Every entry; while none has gone, the very list held (shared, not
    /// copied), so readers of an unchanged record copy nothing.
    QVector<MadeLink> all() const
    {
        if (m_count == m_list.size())
            return m_list;
        QVector<MadeLink> out;
        out.reserve(m_count);
        for (const MadeLink &l : m_list)
            if (!l.link.isNull())
                out.append(l);
        return out;
    }
    /// Entries put from now on are measured only once bytes() is asked,
    /// and indexed only once a change is made: a record read for a look
    /// alone is never.
    void measureLater()
    {
        m_measured = false;
        if (m_list.isEmpty())
            m_indexed = false;
    }
    /// What the whole record of these entries comes to.
    qint64 bytes()
    {
        if (!m_measured) {
            m_bytes = 0;
            for (const MadeLink &l : qAsConst(m_list))
                if (!l.link.isNull())
                    m_bytes += lineOf('+', l).size();
            m_measured = true;
        }
        return kHeader.size() + m_bytes + 32;
    }
    int count() const { return m_count; }
    void reserve(int n) { m_list.reserve(n); }
    /// An entry met twice stands once from now on.
    void fold() { index(); }

private:
    /// An entry is found by its link and target together, so that a look,
    /// a change or a drop costs the same however many entries share a link;
    /// a link path's entries by its link alone (no target).
    struct Key {
        Key(const QString &l, const QString &t) : link(l), target(t) {}
        QString link, target;
        bool operator==(const Key &o) const { return link == o.link && target == o.target; }
        friend uint qHash(const Key &k, uint seed)
        {
            const quint64 h = entryHash(k.link, k.target);
            return uint(h ^ (h >> 32)) ^ seed;
        }
    };

    void append(MadeLink l)
    {
        if (m_measured)
            m_bytes += lineOf('+', l).size();
        m_list.append(std::move(l));
        ++m_count;
    }
    /// The index, made when first needed; an entry found twice stands
    /// once, as its later line says.
    void index()
    {
        if (m_indexed)
            return;
        m_indexed = true;
        m_byEntry.clear();
        m_byLink.clear();
        m_byEntry.reserve(m_count);
        for (int i = 0; i < m_list.size(); ++i) {
            if (m_list.at(i).link.isNull())
                continue;
            const Key key(m_list.at(i).link, m_list.at(i).target);
            const auto was = m_byEntry.constFind(key);
            if (was == m_byEntry.constEnd()) {
                m_byEntry.insert(key, i);
                enter(i);
                continue;
            }
            m_measured = false; // measured anew when asked
            m_list[*was] = m_list.at(i);
            gone(i);
        }
    }
    /// Entry `i` joins the entries of its link path (the first of them).
    void enter(int i)
    {
        if (m_next.size() < m_list.size()) {
            m_next.resize(m_list.size());
            m_prev.resize(m_list.size());
        }
        m_prev[i] = -1;
        const Key place(m_list.at(i).link, QString());
        const auto head = m_byLink.find(place);
        if (head == m_byLink.end()) {
            m_next[i] = -1;
            m_byLink.insert(place, i);
            return;
        }
        m_next[i] = *head;
        m_prev[*head] = i;
        *head = i;
    }
    /// Entry `i` leaves the entries of its link path.
    void leave(int i)
    {
        const int before = m_prev.at(i), after = m_next.at(i);
        if (after >= 0)
            m_prev[after] = before;
        if (before >= 0) {
            m_next[before] = after;
            return;
        }
        const auto head = m_byLink.find(Key(m_list.at(i).link, QString()));
        if (after >= 0)
            *head = after;
        else
            m_byLink.erase(head);
    }
    void gone(int i)
    {
        if (m_measured)
            m_bytes -= lineOf('+', m_list.at(i)).size();
        --m_count;
        m_list[i] = MadeLink();
    }
    QVector<MadeLink> m_list; ///< in the order they came; a gone one has a null link
    QHash<Key, int> m_byEntry;
    /// The entries of each link path: the first, then each the next's.
    QHash<Key, int> m_byLink;
    QVector<int> m_next, m_prev;
    qint64 m_bytes = 0;
    bool m_measured = true;
    bool m_indexed = true;
    int m_count = 0;
};

/// Applies each line of `data` that reads whole; with `strict`, false at
/// the first that does not. Only the lines before `upTo`, when given.
bool applyLines(const QByteArray &data, int from, Entries &e, bool strict, int *applied = nullptr, int upTo = -1)
{
    int count = 0;
    const int stop = upTo < 0 ? data.size() : upTo;
    for (int at = from; at < stop;) {
        const void *nl = std::memchr(data.constData() + at, '\n', size_t(stop - at));
        const int end = nl ? int(static_cast<const char *>(nl) - data.constData()) : stop;
        Change c;
        if (end > at) {
            if (parseLine(data.constData() + at, end - at, &c)) {
                e.apply(c);
                ++count;
            } else if (strict) {
                return false;
            }
        }
        at = end + 1;
    }
    if (applied)
        *applied = count;
    return true;
}

QByteArray serialize(Entries &e)
{
    // Each entry once, as a reading takes it: an entry that came twice (a
    // log's lines) stands once, as its later line says.
    e.fold();
    QByteArray out;
    out.reserve(int(e.bytes()));
    out += kHeader;
    for (const MadeLink &l : e.all())
        out += lineOf('+', l);
    const QByteArray end = "= " + QByteArray::number(e.count());
    return out + end + ' ' + checkOf(end) + '\n';
}

/// An entry's link and target, hashed: equal for the same entry.
quint64 keyOf(const MadeLink &l)
{
    return entryHash(l.link, l.target);
}

/// Whether no two of `lines` (with their keyOf in `keys`, `total` in all)
/// name the same link and target.
bool eachOnce(const std::vector<std::vector<Change>> &lines, const std::vector<std::vector<quint64>> &keys, int total)
{
    size_t width = 16;
    while (width < size_t(total) * 2)
        width *= 2;
    struct Slot {
        quint64 key = 0;
        const MadeLink *entry = nullptr;
    };
    std::vector<Slot> table(width);
    for (size_t k = 0; k < lines.size(); ++k)
        for (size_t i = 0; i < lines[k].size(); ++i) {
            const quint64 key = keys[k][i];
            const MadeLink &l = lines[k][i].link;
            for (size_t at = size_t((key * 0x9e3779b97f4a7c15ull) >> 20) & (width - 1);; at = (at + 1) & (width - 1)) {
                Slot &s = table[at];
                if (!s.entry) {
                    s = {key, &l};
                    break;
                }
                if (s.key == key && s.entry->link == l.link && s.entry->target == l.target)
                    return false;
            }
        }
    return true;
}

/// The record as written whole: every line whole, each entry once, and as
/// many as its last line says.
bool parseRecord(const QByteArray &data, Entries &e)
{
    if (!data.startsWith(kHeader) || !data.endsWith('\n'))
        return false;
    const int last = data.lastIndexOf('\n', data.size() - 2) + 1;
    const QByteArray end = data.mid(last, data.size() - 1 - last);
    const int cut = end.lastIndexOf(' ');
    bool ok = false;
    if (!end.startsWith("= ") || cut < 0 || end.mid(cut + 1) != checkOf(end.left(cut)))
        return false;
    const int count = end.mid(2, cut - 2).toInt(&ok);
    if (!ok)
        return false;
    e.reserve(count);
    // A large record's lines are read by a few threads, a stretch each,
    // then applied in their order.
    const int from = kHeader.size();
    const int parts = stretchesFor(last - from, 128 * 1024);
    std::vector<int> bounds{from};
    for (int k = 1; k < parts; ++k) {
        const int nl = data.indexOf('\n', std::max(bounds.back(), from + int(qint64(last - from) * k / parts)));
        bounds.push_back(nl < 0 || nl >= last ? last : nl + 1);
    }
    bounds.push_back(last);
    std::vector<std::vector<Change>> lines(static_cast<size_t>(parts));
    std::vector<std::vector<quint64>> keys(static_cast<size_t>(parts));
    std::vector<char> whole(size_t(parts), 1);
    const auto readStretch = [&](int k) {
        std::vector<Change> &out = lines[size_t(k)];
        for (int at = bounds[size_t(k)], stop = bounds[size_t(k) + 1]; at < stop;) {
            const void *nl = std::memchr(data.constData() + at, '\n', size_t(stop - at));
            const int lineEnd = nl ? int(static_cast<const char *>(nl) - data.constData()) : stop;
            if (lineEnd > at) {
                out.emplace_back();
                if (!parseLine(data.constData() + at, lineEnd - at, &out.back())) {
                    whole[size_t(k)] = 0;
                    return;
                }
                keys[size_t(k)].push_back(keyOf(out.back().link));
            }
            at = lineEnd + 1;
        }
    };
    sideBySide(parts, readStretch);
    int applied = 0;
    for (int k = 0; k < parts; ++k) {
        if (!whole[size_t(k)])
            return false;
        applied += int(lines[size_t(k)].size());
    }
    // Counted as distinct entries: a line in place of another keeps every
    // check and the count, and would let the other's kept file go.
    if (applied != count || !eachOnce(lines, keys, applied))
        return false;
    for (std::vector<Change> &stretch : lines)
        for (Change &c : stretch)
            e.apply(c);
    return e.count() == count;
}

/// A record of an earlier version, a property list of any size: a
/// dictionary whose "Links" holds one dictionary a link.
bool parseOldRecord(const QByteArray &data, Entries &e)
{
    auto add = [&e](const QString &link, const QString &target, qint64 dev, qint64 ino) {
        if (link.startsWith(QLatin1Char('/')) && !target.isEmpty() && madeLinkRecordRefusal(link, target).isEmpty())
            e.put({link, target, dev_t(dev), ino_t(ino), 0, 0, 0, true}, true);
    };
    if (data.startsWith("bplist")) {
        const QVariant root = plistFromBytes(data);
        if (root.userType() != QMetaType::QVariantMap)
            return false;
        for (const QVariant &v : root.toMap().value(QStringLiteral("Links")).toList()) {
            const QVariantMap m = v.toMap();
            add(m.value(QStringLiteral("Link")).toString(), m.value(QStringLiteral("Target")).toString(),
                m.value(QStringLiteral("Device")).toLongLong(), m.value(QStringLiteral("Inode")).toLongLong());
        }
        return true;
    }
    QXmlStreamReader x(data);
    if (!x.readNextStartElement() || x.name() != QLatin1String("plist") || !x.readNextStartElement()
        || x.name() != QLatin1String("dict"))
        return false;
    QString key;
    while (x.readNextStartElement()) {
        if (x.name() == QLatin1String("key")) {
            key = x.readElementText();
            continue;
        }
        if (key != QLatin1String("Links") || x.name() != QLatin1String("array")) {
            x.skipCurrentElement();
            continue;
        }
        while (x.readNextStartElement()) {
            if (x.name() != QLatin1String("dict")) {
                x.skipCurrentElement();
                continue;
            }
            QString field, link, target;
            qint64 dev = 0, ino = 0;
            while (x.readNextStartElement()) {
                const bool isKey = x.name() == QLatin1String("key");
                const QString text = x.readElementText(QXmlStreamReader::SkipChildElements);
                if (isKey)
                    field = text;
                else if (field == QLatin1String("Link"))
                    link = text;
                else if (field == QLatin1String("Target"))
                    target = text;
                else if (field == QLatin1String("Device"))
                    dev = text.toLongLong();
                else if (field == QLatin1String("Inode"))
                    ino = text.toLongLong();
            }
            add(link, target, dev, ino);
        }
    }
    return !x.hasError();
}

// ---- the files of the folder

/// What a file of the folder was when last read or written, its owner and
/// change time among it: a file that is no longer the user's is read
/// again, and refused, rather than taken as it was read before.
struct Seen {
    bool present = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    struct timespec mtime = {0, 0};
    uid_t uid = 0;
    struct timespec ctime = {0, 0};
    static Seen of(const struct stat &st)
    {
        return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_uid, st.st_ctim};
    }
    bool operator==(const Seen &o) const
    {
        return present == o.present
            && (!present
                || (dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec
                    && mtime.tv_nsec == o.mtime.tv_nsec && uid == o.uid && ctime.tv_sec == o.ctime.tv_sec
                    && ctime.tv_nsec == o.ctime.tv_nsec));
    }
};

Seen seenAt(int dirFd, const char *name)
{
    struct stat st;
    return ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 ? Seen::of(st) : Seen();
}

/// A record file is the user's own, and the only name it has: a file of
/// root's in a user's folder was put there (or left by an earlier version,
/// which wrote records for users as root), and a second name could be any
/// file's, so neither is read or written for the user.
bool ownSingleFile(const struct stat &st, uid_t uid)
{
    return S_ISREG(st.st_mode) && st.st_uid == uid && st.st_nlink == 1;
}

/// Why a record file is not the user's: another kind of file, or another's.
QString somethingElseInPlace()
{
    return FileOpsText::tr("something else stands in its place");
}

/// Why a record file, or the folder's lock, cannot be had: another
/// program holds it (its lock, or a lease on the file, which an open that
/// may not wait is refused for), never the system's text for that.
QString inUseByAnother()
{
    return FileOpsText::tr("another program keeps it in use");
}

/// Opens the entry `name` of the open folder as a record file (never through
/// a link, never blocking). Whatever kind of file other than a regular one
/// stands there (a folder, a link, a FIFO, a socket, a device) is refused
/// with the same reason, and a device or FIFO is never opened at all; -1
/// with why.
int openRecordFileAt(int dirFd, const char *name, int flags, QString *why)
{
    const auto otherKind = [dirFd, name] {
        struct stat st;
        return ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode);
    };
    if (otherKind()) {
        *why = somethingElseInPlace();
        return -1;
    }
    const int fd = ::openat(dirFd, name, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Put there since the look: a socket, say, gives ENXIO.
        const int error = errno;
        *why = otherKind() ? somethingElseInPlace() : error == EWOULDBLOCK ? inUseByAnother() : errorReason(error);
    }
    return fd;
}

/// Reads the file `name` of the open folder whole: only a regular file of
/// the user's, never reached through a link, of at most `maxBytes`.
bool readOwnAt(int dirFd, const char *name, uid_t uid, qint64 maxBytes, QByteArray *data, Seen *seen, QString *why)
{
    data->clear();
    FdGuard fd(openRecordFileAt(dirFd, name, O_RDONLY, why));
    struct stat st;
    if (fd.fd < 0)
        return false;
    if (::fstat(fd.fd, &st) != 0) {
        *why = errorReason(errno);
        return false;
    }
    if (!ownSingleFile(st, uid)) {
        *why = somethingElseInPlace();
        return false;
    }
    if (st.st_size > maxBytes) {
        *why = FileOpsText::tr("it is larger than a record of links made can be");
        return false;
    }
    data->resize(int(st.st_size));
    size_t got = 0;
    if (!readFull(fd.fd, data->data(), size_t(data->size()), got) || got != size_t(data->size())) {
        *why = errorReason(errno ? errno : EIO);
        return false;
    }
    *seen = Seen::of(st);
    return true;
}

/// One user's record as this process last read or wrote it: a clean-up
/// that records each link before making it reads it once, not once a link.
struct UserState {
    QString folder;
    Seen record, oldRecord, log;
    Entries entries;
    int logLines = 0;
    bool loaded = false;
    /// The entries as read were brought up to what their standing links
    /// read: once a reading of the record, not once a reader.
    bool followed = false;
    /// The entries as they were then, and when and on which mount each was
    /// seen at its target.
    QVector<MadeLink> seenList;
    QVector<qint64> seenAt;
    QVector<quint64> seenOn;
    QVector<QByteArray> seenBytes; ///< each target as spelled on disk
    /// Full the last time entries were let go; looked at again only once
    /// the record has shrunk below this, or at the end of a step.
    qint64 fullAt = -1;
};

/// A user's record as this process holds it, with the lock that keeps this
/// process's work on it in turn: one user's record, however slow to read,
/// never holds another's.
struct UserSlot {
    QMutex mutex; // guards state and heldLong
    UserState state;
    /// Until when her folder's lock is tried once a time (lockWithin).
    QDeadlineTimer heldLong;
};
QMutex g_statesMutex; // guards g_states alone, only while a slot is found
QHash<uid_t, std::shared_ptr<UserSlot>> g_states;

/// The user's slot, made when first asked for; kept to the process's end.
UserSlot &slotOf(uid_t uid)
{
    QMutexLocker lock(&g_statesMutex);
    std::shared_ptr<UserSlot> &slot = g_states[uid];
    if (!slot)
        slot = std::make_shared<UserSlot>();
    return *slot;
}

/// Reads the record with its log applied from the open folder into `s`;
/// false with why when it cannot be read whole. The caller holds the user's
/// slot and the folder's lock.
bool loadAt(int dirFd, uid_t uid, UserState &s, QString *why)
{
    const Seen record = seenAt(dirFd, kRecordName), old = seenAt(dirFd, kOldRecordName),
               log = seenAt(dirFd, kLogName);
    if (s.loaded && s.record == record && s.oldRecord == old && s.log == log)
        return true;
    UserState fresh;
    fresh.folder = s.folder;
    fresh.entries.measureLater();
    QByteArray data;
    QString reason;
    const char *name = record.present ? kRecordName : kOldRecordName;
    if (record.present || old.present) {
        Seen seen;
        if (!readOwnAt(dirFd, name, uid, kMaxMadeLinkRecordBytes, &data, &seen, &reason)) {
            *why = unreadable(s.folder, reason);
            return false;
        }
        const bool parsed = record.present ? parseRecord(data, fresh.entries) : parseOldRecord(data, fresh.entries);
        if (!parsed) {
            *why = unreadable(s.folder, FileOpsText::tr("%1 is damaged").arg(QLatin1String(name)));
            return false;
        }
        (record.present ? fresh.record : fresh.oldRecord) = seen;
        // A new record written whole holds the old one's entries.
        if (record.present)
            fresh.oldRecord = old;
    }
    if (log.present) {
        if (!readOwnAt(dirFd, kLogName, uid, kMaxLogBytes, &data, &fresh.log, &reason)) {
            *why = unreadable(s.folder, reason);
            return false;
        }
        // A line cut short by a crash was never acknowledged, so its act
        // never happened: it is passed over. Each line takes the place of
        // the record's entry of its link and target.
        fresh.entries.fold();
        applyLines(data, 0, fresh.entries, false, &fresh.logLines);
    }
    fresh.loaded = true;
    // A large reading before is let go of off the reader's way.
    if (s.entries.count() > 4096)
        letGoAside(std::exchange(s, UserState()));
    s = std::move(fresh);
    return true;
}

/// Takes the folder's lock within a short while: the lock is the user's
/// too, and a run that meets one of her files never waits on her for good.
/// Once a user's lock has been held past that, this process tries hers
/// once a time for a while, so a run that meets many of her files still
/// ends promptly, each file held with the reason.
bool lockWithin(int dirFd, uid_t uid, bool exclusive, QString *why)
{
    QDeadlineTimer &heldLong = slotOf(uid).heldLong; // the caller holds the slot
    const int op = (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    QDeadlineTimer until(heldLong.hasExpired() ? kLockWaitMs : 0);
    for (int pause = 1;; pause = qMin(pause * 2, 50)) {
        if (::flock(dirFd, op) == 0) {
            heldLong = QDeadlineTimer();
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            *why = errorReason(errno);
            return false;
        }
        if (until.hasExpired())
            break;
        const struct timespec step = {0, long(qMin<qint64>(pause, until.remainingTime())) * 1000000};
        ::nanosleep(&step, nullptr);
    }
    heldLong = QDeadlineTimer(kLockRetryAfterMs);
    *why = inUseByAnother();
    return false;
}

/// The user's state folder opened (made when `create`) and locked
/// (exclusively when `exclusive`: other processes change the record too).
/// -1 with why, `absent` telling a folder that is not there yet. The
/// caller holds the user's slot, then acts in the folder with the user's
/// rights (UserRights).
int openLocked(uid_t uid, bool create, bool exclusive, QString *why, bool *absent = nullptr)
{
    const QString folder = stateFolderOf(uid);
    if (absent)
        *absent = false;
    if (folder.isEmpty()) {
        if (absent)
            *absent = true;
        *why = FileOpsText::tr("the user's own folder is not known");
        return -1;
    }
    bool missing = false;
    FdGuard dir(openOwnFolder(folder, create, why, uid, &missing));
    if (absent)
        *absent = missing;
    if (dir.fd < 0) {
        // Folders are made from the home down: it is the home that is missing.
        if (create && missing)
            *why = FileOpsText::tr("the user has no home folder");
        return -1;
    }
    if (!lockWithin(dir.fd, uid, exclusive, why))
        return -1;
    slotOf(uid).state.folder = folder;
    return std::exchange(dir.fd, -1);
}

/// Writes the user's entries as the whole record and lets the log (and a
/// record of an earlier version) go; the caller holds the user's slot and
/// the folder's exclusive lock.
bool writeWhole(int dirFd, uid_t, UserState &s, QString *why)
{
    if (!writeFileAt(dirFd, kRecordName, serialize(s.entries), 0600, why))
        return false;
    s.record = seenAt(dirFd, kRecordName);
    for (const char *name : {kLogName, kOldRecordName})
        ::unlinkat(dirFd, name, 0);
    ::fsync(dirFd);
    s.log = seenAt(dirFd, kLogName);
    s.oldRecord = seenAt(dirFd, kOldRecordName);
    s.logLines = 0;
    return true;
}

/// Whether the entries `a` and `b` say the same.
bool sameEntry(const MadeLink &a, const MadeLink &b)
{
    return a.link == b.link && a.target == b.target && a.dev == b.dev && a.ino == b.ino && a.born == b.born
        && a.linkDev == b.linkDev && a.linkIno == b.linkIno && a.earlier == b.earlier && a.copyDev == b.copyDev
        && a.copyIno == b.copyIno && a.left == b.left && a.stepLock == b.stepLock && a.lockDev == b.lockDev
        && a.lockIno == b.lockIno && a.boot == b.boot && a.size == b.size && a.digest == b.digest;
}

// ---- the steps under way

/// An entry of a link step whose link is not known yet: its step may be
/// under way, or was cut short.
bool isStep(const MadeLink &l)
{
    return l.stepLock != 0 || (!l.earlier && l.linkIno == 0 && l.copyIno != 0);
}

/// The entry of a step that ended, its link known: a step's no more.
MadeLink stepEnded(MadeLink l)
{
    l.left.clear();
    l.stepLock = 0;
    l.lockDev = 0;
    l.lockIno = 0;
    l.boot.clear();
    l.copyDev = 0;
    l.copyIno = 0;
    l.size = -1;
    l.digest.clear();
    return l;
}

/// Whether the link steps that put entries on record are over, asked of
/// each in the user's folder open at `dirFd`. The caller holds the folder's
/// lock and acts with the user's rights.
class StepsOver
{
public:
    StepsOver(int dirFd, uid_t uid) : m_dirFd(dirFd), m_uid(uid) {}
    /// The step that put `l` on record is over: its lock is free. An entry of
    /// an earlier version's step asks that version's steps file, which its
    /// steps held shared.
    bool of(const MadeLink &l)
    {
        if (l.lockIno != 0)
            return stepLockOver(m_dirFd, m_uid, {l.lockDev, l.lockIno, l.stepLock, l.boot});
        if (l.stepLock != 0)
            return folderStepLockFree(m_dirFd, l.stepLock);
        if (m_none < 0) {
            QString why;
            m_free.fd = openRecordFileAt(m_dirFd, kStepsName, O_RDONLY, &why);
            struct stat st;
            m_none = m_free.fd >= 0 && ::fstat(m_free.fd, &st) == 0 && ownSingleFile(st, m_uid)
                    && ::flock(m_free.fd, LOCK_EX | LOCK_NB) == 0
                ? 1
                : 0;
        }
        return m_none == 1;
    }

private:
    int m_dirFd;
    uid_t m_uid;
    FdGuard m_free;
    int m_none = -1;
};

/// Settles the entries of `e` whose link step is over (StepsOver): what the
/// step left beside its link is settled (settleStepLeft), and the entry then
/// knows its link, or goes when no link of the step's stands. The caller
/// holds the folder's exclusive lock (open at `dirFd`) and acts with the
/// user's rights. True when anything changed.
bool settleSteps(Entries &e, uid_t uid, int dirFd)
{
    bool any = false;
    StepsOver over(dirFd, uid);
    for (MadeLink l : e.all()) {
        if (!isStep(l) || !over.of(l))
            continue;
        const StepEnd end = settleStepLeft(l, uid);
        if (end.kind == StepEnd::InDoubt)
            continue;
        any = true;
        if (end.kind == StepEnd::NotLinked) {
            e.drop(l.link, l.target);
            continue;
        }
        l.linkDev = end.linkDev;
        l.linkIno = end.linkIno;
        e.put(stepEnded(l));
    }
    return any;
}

/// Brings the user's entries up to date with what their standing links
/// read, and lets go those whose link a give-back of the program's took.
/// Also those whose link was never made (neverMade), and ends what a step
/// that did not end left (endedStep). With `full`, also those of this
/// version whose link was never seen and of which nothing is left: the act
/// they were recorded for did not happen (a link made is seen, and so
/// known, by the step that made it). The caller holds the folder's
/// exclusive lock (open at `dirFd`). True when anything changed.
bool tend(Entries &e, uid_t uid, bool full, int dirFd)
{
    bool any = settleSteps(e, uid, dirFd);
    for (MadeLink l : e.all()) {
        // A step under way, or one whose end is in doubt, is left as it is.
        if (isStep(l))
            continue;
        const auto sameFileHeldAs = [&e, &l](const QString &target) {
            const MadeLink *o = e.find(l.link, target);
            return o && o->dev == l.dev && o->ino == l.ino;
        };
        if (madeLinkReplaced(l, sameFileHeldAs) || (full && !l.earlier && l.linkIno == 0 && !madeLinkLeft(l))) {
            e.drop(l.link, l.target);
            any = true;
        } else if (followMadeLink(l, uid)) {
            e.put(l);
            any = true;
        }
    }
    return any;
}

/// Appends `lines` to the log, flushed before this returns unless not
/// `flush` (what is written survives a kill all the same).
bool appendToLog(int dirFd, uid_t uid, UserState &s, const QByteArray &lines, QString *why, bool flush = true)
{
    const bool made = !s.log.present;
    FdGuard log(openRecordFileAt(dirFd, kLogName, O_WRONLY | O_APPEND | O_CREAT, why));
    struct stat st;
    if (log.fd < 0)
        return false;
    if (::fstat(log.fd, &st) != 0 || !ownSingleFile(st, uid)
        || !(Seen::of(st) == s.log || (made && st.st_size == 0))) {
        *why = somethingElseInPlace();
        return false;
    }
    // Each change starts a line of its own, after whatever a crash cut short.
    const QByteArray out = '\n' + lines;
    const ssize_t n = ::write(log.fd, out.constData(), size_t(out.size()));
    if (n != ssize_t(out.size()) || (flush && (::fdatasync(log.fd) != 0 || (made && ::fsync(dirFd) != 0)))) {
        *why = errorReason(n < 0 || n == ssize_t(out.size()) ? errno : ENOSPC);
        return false;
    }
    if (::fstat(log.fd, &st) == 0)
        s.log = Seen::of(st);
    return true;
}

/// The lock of a link step as change() takes it: the description that
/// holds it, and where it lies.
struct StepHold {
    int fd = -1;
    StepLockPlace place;
};

/// Puts `add` on record and lets `drop` go, in the record of the user `uid`,
/// flushed before this returns unless not `flush`. With `hold`, a link
/// step's lock is taken first, and each entry of `add` with a temporary
/// name goes on record with its byte. `ownStep`: the lock of the step that
/// asks, whose entry it may change while it lives. Only a record of the
/// user whose rights the thread acts with, or takes: never another user's
/// for her.
bool change(uid_t uid, const QVector<MadeLink> &add, const QVector<MadeLink> &drop, QString *error,
            bool whole = false, StepHold *hold = nullptr, bool flush = true, quint64 ownStep = 0)
{
    if (add.isEmpty() && drop.isEmpty())
        return true;
    UserSlot &slot = slotOf(uid);
    QMutexLocker lock(&slot.mutex);
    QString why;
    auto fail = [&](const QString &reason) {
        slot.state = UserState(); // read afresh next time
        if (error)
            *error = recordFailure(reason);
        return false;
    };
    bool absent = false;
    FdGuard dir(openLocked(uid, !add.isEmpty(), true, &why, &absent));
    if (dir.fd < 0)
        return add.isEmpty() && absent ? true : fail(why);
    const UserRights as(uid);
    if (!as.ok() || !as.hers())
        return fail(as.whyNotHers());
    UserState &s = slot.state;
    if (!loadAt(dir.fd, uid, s, &why))
        return fail(why);
    QVector<MadeLink> stepped;
    if (hold) {
        // Before the entry: no process lets it go while its step lives.
        if (!takeStepLock(dir.fd, uid, &hold->fd, &hold->place, &why))
            return fail(why);
        stepped = add;
        for (MadeLink &l : stepped) {
            if (l.left.isEmpty())
                continue;
            l.stepLock = hold->place.byte;
            l.lockDev = hold->place.dev;
            l.lockIno = hold->place.ino;
            l.boot = hold->place.boot;
        }
    }
    // An entry of a step on the same pair gives way only once that step is
    // over and what it left is settled: nothing it left is lost from sight.
    {
        StepsOver over(dir.fd, uid);
        for (const MadeLink &l : add) {
            const MadeLink *was = s.entries.find(l.link, l.target);
            if (was && isStep(*was) && !sameEntry(*was, l) && (ownStep == 0 || was->stepLock != ownStep)
                && (!over.of(*was) || settleStepLeft(*was, uid).kind == StepEnd::InDoubt))
                return fail(FileOpsText::tr("a link step on it that was cut short is not settled yet"));
        }
    }
    const QVector<MadeLink> &adding = hold ? stepped : add;

    QByteArray lines;
    qint64 grows = 0;
    QSet<QPair<QString, QString>> added;
    for (const MadeLink &l : adding) {
        const MadeLink *was = s.entries.find(l.link, l.target);
        if (was && sameEntry(*was, l))
            continue;
        const QByteArray line = lineOf('+', l);
        lines += line;
        grows += line.size();
        added.insert({l.link, l.target});
    }
    for (const MadeLink &l : drop)
        if (s.entries.find(l.link, l.target) || added.contains({l.link, l.target}))
            lines += lineOf('-', l);
    if (lines.isEmpty())
        return true;
    // The record never grows past what it can be read back at: entries that
    // lead nowhere go first, and a change that still does not fit is refused.
    if (grows > 0 && s.entries.bytes() + grows > kMaxMadeLinkRecordBytes) {
        if (s.fullAt < 0 || s.entries.bytes() < s.fullAt) {
            if (tend(s.entries, uid, true, dir.fd) && !writeWhole(dir.fd, uid, s, &why))
                return fail(why);
            s.fullAt = s.entries.bytes();
        }
        // Nothing changed: the record as read stays this process's, so the
        // next copy refused costs no new read of it.
        if (s.entries.bytes() + grows > kMaxMadeLinkRecordBytes) {
            if (error)
                *error = recordFailure(FileOpsText::tr("it holds as many links as it can"));
            return false;
        }
    }
    auto apply = [&] {
        for (const MadeLink &l : adding)
            s.entries.put(l);
        for (const MadeLink &l : drop)
            s.entries.drop(l.link, l.target);
    };
    // Many changes at once, or a log that would grow too long: the record
    // is written whole, which is on record as well once it is in place.
    if (whole || s.log.size + lines.size() + 1 > kMaxLogBytes) {
        apply();
        return writeWhole(dir.fd, uid, s, &why) || fail(why);
    }
    if (!appendToLog(dir.fd, uid, s, lines, &why, flush))
        return fail(why);
    apply();
    s.logLines += add.size() + drop.size();
    // Written whole now and then, so the log stays short; the change is on
    // record already, whatever comes of this. Only once the log has grown by
    // a part of the record, so that recording N links writes a multiple of
    // N lines, not of N squared, however large the record grows.
    // Not while a step holds its leases (a change it asks not to flush).
    if (flush && s.logLines >= kLogLinesKept && s.log.size * 4 >= s.record.size && !writeWhole(dir.fd, uid, s, &why))
        qWarning("the record of links made is not written whole: %s", qUtf8Printable(visibleText(why)));
    return true;
}

/// The owner of the kept file an entry names, and its birth time, as the
/// file at its path shows them while it is the file the entry knows.
uid_t ownerOf(const MadeLink &l, qint64 *born = nullptr)
{
    struct statx sx;
    if (::statx(AT_FDCWD, enc(l.target).constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &sx) == 0
        && S_ISREG(sx.stx_mode) && (l.ino == 0 || (makedev(sx.stx_dev_major, sx.stx_dev_minor) == l.dev
                                                    && sx.stx_ino == l.ino))) {
        if (born && (sx.stx_mask & STATX_BTIME))
            *born = qint64(sx.stx_btime.tv_sec) * 1000000000 + sx.stx_btime.tv_nsec;
        return sx.stx_uid;
    }
    return ::getuid();
}

/// Writes the user's record whole, the log folded in and the entries
/// tended, when there is anything to fold or change.
bool settleUser(uid_t uid)
{
    UserSlot &slot = slotOf(uid);
    QMutexLocker lock(&slot.mutex);
    QString why;
    FdGuard dir(openLocked(uid, false, true, &why));
    if (dir.fd < 0)
        return true;
    // What her entries name is looked at as she would: root learns nothing
    // of her folders' contents, nor she through her record of others'.
    const UserRights as(uid);
    if (!as.ok() || !as.hers()) {
        qWarning("%s", qUtf8Printable(visibleText(recordFailure(as.whyNotHers()))));
        return false;
    }
    UserState &s = slot.state;
    if (!loadAt(dir.fd, uid, s, &why)) {
        slot.state = UserState();
        qWarning("%s", qUtf8Printable(visibleText(why)));
        return false;
    }
    const bool pruned = tend(s.entries, uid, false, dir.fd);
    // Entries may be let go by now that were not before: a full record is
    // looked at again at the next change.
    s.fullAt = -1;
    if (!s.log.present && !s.oldRecord.present && !pruned)
        return true;
    if (!writeWhole(dir.fd, uid, s, &why)) {
        slot.state = UserState();
        qWarning("%s", qUtf8Printable(visibleText(recordFailure(why))));
        return false;
    }
    return true;
}

/// Takes over what earlier versions left: the record kept in the user's
/// records folder of the shared place, and the records this folder set
/// aside as unreadable (merely large ones among them). Their entries join
/// the record here, then they go. Root's record of an earlier version holds
/// the links of every user's files that root made: each goes to the record
/// of the file's owner, which alone speaks for the file now.
void takeOverOld(uid_t uid)
{
    auto join = [](uid_t owner, const QVector<MadeLink> &links) {
        QString why;
        if (change(owner, links, {}, &why, true))
            return true;
        qWarning("%s", qUtf8Printable(visibleText(why)));
        return false;
    };
    if (uid == ::getuid())
        takeOverUserRecord(QLatin1String(records::kMadeLinks), kMaxMadeLinkRecordBytes, [&](const QByteArray &data) {
            Entries old;
            // Bytes that mean nothing stay where they are.
            return parseOldRecord(data, old) && join(uid, old.all());
        });
    struct SetAside {
        const char *name;
        Seen seen;
        QVector<MadeLink> links;
    };
    std::vector<SetAside> found;
    QVector<MadeLink> roots;
    {
        // Read under the folder's shared lock, which is let go before the
        // entries join the record under its exclusive one.
        UserSlot &slot = slotOf(uid);
        QMutexLocker lock(&slot.mutex);
        QString why;
        FdGuard dir(openLocked(uid, false, false, &why));
        if (dir.fd < 0)
            return;
        const UserRights as(uid);
        if (!as.ok())
            return;
        for (const char *name : kSetAsideNames) {
            QByteArray data;
            Seen seen;
            Entries old;
            if (seenAt(dir.fd, name).present && readOwnAt(dir.fd, name, uid, kMaxMadeLinkRecordBytes, &data, &seen, &why)
                && (name == kSetAsideNames[0] ? parseOldRecord(data, old) : applyLines(data, 0, old, false)))
                found.push_back({name, seen, old.all()});
        }
        UserState &s = slot.state;
        if (uid == 0 && ::geteuid() == 0 && loadAt(dir.fd, uid, s, &why) && s.oldRecord.present && !s.record.present)
            roots = s.entries.all();
    }
    for (const SetAside &f : found) {
        if (!join(uid, f.links))
            continue;
        UserSlot &slot = slotOf(uid);
        QMutexLocker lock(&slot.mutex);
        QString why;
        FdGuard dir(openLocked(uid, false, true, &why));
        const UserRights as(uid);
        if (dir.fd >= 0 && as.ok() && seenAt(dir.fd, f.name) == f.seen)
            ::unlinkat(dir.fd, f.name, 0);
    }
    if (roots.isEmpty())
        return;
    QHash<uid_t, QVector<MadeLink>> others;
    for (const MadeLink &l : qAsConst(roots)) {
        const uid_t owner = ownerOf(l);
        if (owner != 0 && owner != uid_t(-1))
            others[owner].append(l);
    }
    QVector<MadeLink> handed;
    for (auto it = others.constBegin(); it != others.constEnd(); ++it)
        if (join(it.key(), it.value()))
            handed += it.value();
    QString why;
    if (!handed.isEmpty() && !change(0, {}, handed, &why, true))
        qWarning("%s", qUtf8Printable(visibleText(why)));
    // Written in this version's form, so this is done once.
    settleUser(0);
}

} // namespace

bool madeLinkStands(const MadeLink &l)
{
    const QByteArray at = enc(l.link);
    struct stat st;
    if (::lstat(at.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(at.constData(), buf, sizeof buf);
    return n > 0 && QByteArray(buf, int(n)) == enc(l.target);
}

bool madeLinkLeft(const MadeLink &l)
{
    struct stat st;
    return madeLinkStands(l) || ::lstat(enc(l.target).constData(), &st) == 0 || errno != ENOENT;
}

bool madeLinkReplaced(const MadeLink &l, const std::function<bool(const QString &target)> &sameFileHeldAs)
{
    if (l.ino == 0)
        return false;
    // Most links stand, or are gone: one look tells, before the careful one.
    struct stat st;
    if (::lstat(enc(l.link).constData(), &st) != 0 || (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        || (S_ISREG(st.st_mode) && (st.st_dev != l.dev || st.st_ino != l.ino)) || madeLinkStands(l))
        return false;
    const OpenParent at = openParentOf(l.link);
    struct statx sx;
    if (!at.error.isEmpty() || at.absent || at.fd < 0
        || ::statx(at.fd, at.name.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
        return false;
    if (S_ISREG(sx.stx_mode))
        return makedev(sx.stx_dev_major, sx.stx_dev_minor) == l.dev && sx.stx_ino == l.ino
            && (l.born == 0 || !(sx.stx_mask & STATX_BTIME)
                || qint64(sx.stx_btime.tv_sec) * 1000000000 + sx.stx_btime.tv_nsec == l.born);
    if (!S_ISLNK(sx.stx_mode))
        return false;
    // The one entry the link can stand for is that of what it holds: asked
    // for, however many entries its place has.
    char buf[PATH_MAX];
    const ssize_t n = ::readlinkat(at.fd, at.name.constData(), buf, sizeof buf);
    if (n <= 0 || n >= ssize_t(sizeof buf))
        return false;
    const QByteArray holds(buf, int(n));
    const QString target = QFile::decodeName(holds);
    return target != l.target && enc(target) == holds && sameFileHeldAs(target);
}

namespace {

qint64 bornOf(const struct statx &x)
{
    return (x.stx_mask & STATX_BTIME) ? qint64(x.stx_btime.tv_sec) * 1000000000 + x.stx_btime.tv_nsec : 0;
}

/// `x`, a look at an entry's target, shows the very file the entry knows.
bool isKnownFile(const MadeLink &l, const struct statx &x)
{
    return S_ISREG(x.stx_mode) && makedev(x.stx_dev_major, x.stx_dev_minor) == l.dev && x.stx_ino == l.ino
        && (l.born == 0 || bornOf(x) == 0 || bornOf(x) == l.born);
}

/// Entries in a row with their targets in one folder from which it is listed.
constexpr int kListedFrom = 16;

/// Looks at the targets of a record read anew, one after another: a folder
/// met again by the next entry is opened once for those that follow, so a
/// look costs one step of a path rather than the whole path. In a reading,
/// such a folder is listed once instead (where it may be read and holds no
/// mount): a target is then known by the identity its folder's entry names.
class TargetLooks
{
public:
    /// `mountFolders`: the folders that hold a mount point, where an entry
    /// names what the mount hides; null where no folder is listed.
    explicit TargetLooks(const QSet<QByteArray> *mountFolders = nullptr) : m_mountFolders(mountFolders) {}
    ~TargetLooks()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    /// The target of `l` is the very file the entry knows; `mount`, when
    /// given, is set to the mount it lies on (uniqueMountOf); `spelled`, when
    /// given, to the target as spelled on disk. `run`: how many entries from
    /// this one on have their targets in its folder, where known.
    bool known(const MadeLink &l, quint64 *mount = nullptr, QByteArray *spelled = nullptr, int run = 0)
    {
        const QByteArray target = enc(l.target);
        if (spelled)
            *spelled = target;
        const int cut = target.lastIndexOf('/');
        struct statx sx;
        const auto look = [&](int at, const char *name) {
            const bool very =
                ::statx(at, name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME | STATX_MNT_ID_UNIQUE, &sx) == 0
                && isKnownFile(l, sx);
            if (very && mount)
                *mount = uniqueMountOf(sx);
            return very;
        };
        if (cut <= 0 || cut + 1 >= target.size())
            return look(AT_FDCWD, target.constData());
        const auto isFolder = [&](const QByteArray &f) {
            return f.size() == cut && std::memcmp(f.constData(), target.constData(), size_t(cut)) == 0;
        };
        if (!isFolder(m_folder)) {
            if (m_fd >= 0)
                ::close(std::exchange(m_fd, -1));
            const QByteArray folder = target.left(cut);
            // Listed where many entries in a row ask about it; else opened
            // only once a second entry of the folder comes.
            m_listed = run >= kListedFrom && m_mountFolders && !m_mountFolders->contains(folder) && list(folder, run);
            if (!m_listed && folder == m_last)
                m_fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            m_folder = m_fd >= 0 || m_listed ? folder : QByteArray();
            m_last = folder;
        }
        if (m_listed) {
            const auto it = m_names.find(std::string_view(target.constData() + cut + 1, size_t(target.size() - cut - 1)));
            if (it == m_names.end() || it->second.second != DT_REG || it->second.first != l.ino || m_dev != l.dev)
                return false;
            if (mount)
                *mount = m_mount;
            return true;
        }
        return m_fd >= 0 ? look(m_fd, target.constData() + cut + 1) : look(AT_FDCWD, target.constData());
    }

private:
    /// Lists `folder` whole: each name with the identity and kind its entry
    /// gives. False (nothing listed) where it cannot be read, the kind of
    /// an entry is not told, or it holds many more names than the `run` of
    /// entries that ask about it.
    bool list(const QByteArray &folder, int run)
    {
        m_names.clear();
        m_spelled.clear();
        FdGuard fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct statx sx;
        if (fd.fd < 0 || ::statx(fd.fd, "", AT_EMPTY_PATH, STATX_INO | STATX_MNT_ID_UNIQUE, &sx) != 0)
            return false;
        m_dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
        m_mount = uniqueMountOf(sx);
        struct Entry {
            size_t from, size;
            ino_t ino;
            unsigned char type;
        };
        std::vector<Entry> entries;
        if (m_buffer.empty())
            m_buffer.resize(64 * 1024);
        for (;;) {
            const ssize_t got = ::getdents64(fd.fd, m_buffer.data(), m_buffer.size());
            if (got == 0)
                break;
            if (got < 0)
                return false;
            for (ssize_t at = 0; at < got;) {
                const auto *d = reinterpret_cast<const struct dirent64 *>(m_buffer.data() + at);
                at += d->d_reclen;
                if (d->d_type == DT_UNKNOWN || entries.size() >= size_t(run) * 32)
                    return false;
                const size_t size = std::strlen(d->d_name);
                if (d->d_name[0] == '.' && (size == 1 || (size == 2 && d->d_name[1] == '.')))
                    continue;
                entries.push_back({m_spelled.size(), size, ino_t(d->d_ino), d->d_type});
                m_spelled.append(d->d_name, size);
            }
        }
        m_names.reserve(entries.size());
        for (const Entry &e : entries)
            m_names.emplace(std::string_view(m_spelled.data() + e.from, e.size), std::make_pair(e.ino, e.type));
        return true;
    }

    const QSet<QByteArray> *m_mountFolders;
    QByteArray m_folder, m_last;
    int m_fd = -1;
    bool m_listed = false;
    dev_t m_dev = 0;
    quint64 m_mount = 0;
    std::string m_spelled;
    std::unordered_map<std::string_view, std::pair<ino_t, unsigned char>> m_names;
    std::vector<char> m_buffer;
};

} // namespace

namespace {

/// Every folder that holds a mount point; none when the mount table cannot
/// be read. The kernel's own table: a folder listed is a real one.
std::optional<QSet<QByteArray>> foldersHoldingMounts()
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return std::nullopt;
    QSet<QByteArray> folders;
    for (const MountEntry &m : parseMountTable(table.readAll())) {
        const int cut = m.mountPoint.lastIndexOf('/');
        folders.insert(cut <= 0 ? QByteArray("/") : m.mountPoint.left(cut));
    }
    return folders;
}

/// How many entries from `i` on (before `end`) have their targets in the
/// folder of the target of entry `i`.
int sameFolderRun(const QVector<MadeLink> &links, int i, int end)
{
    const QString &first = links.at(i).target;
    const int cut = first.lastIndexOf(QLatin1Char('/'));
    int k = i + 1;
    for (; k < end; ++k) {
        const QString &t = links.at(k).target;
        if (t.size() <= cut + 1 || t.at(cut) != QLatin1Char('/')
            || std::memcmp(t.constData(), first.constData(), size_t(cut) * sizeof(QChar)) != 0
            || t.indexOf(QLatin1Char('/'), cut + 1) >= 0)
            break;
    }
    return k - i;
}

} // namespace

bool madeLinkLeadsToItsFile(const MadeLink &link)
{
    return TargetLooks().known(link);
}

bool followMadeLink(MadeLink &l, uid_t uid)
{
    // Most entries read the very file they know, their link already known:
    // one look at the target tells.
    struct statx sx;
    const QByteArray target = enc(l.target);
    const bool known = ::statx(AT_FDCWD, target.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME,
                               &sx) == 0
        && isKnownFile(l, sx);
    // An entry of a link step learns its link from that step, or once the
    // step is over and settled (settleSteps).
    if (isStep(l))
        return false;
    const bool learns = l.linkIno == 0;
    struct stat link;
    if ((known && !learns) || ::lstat(enc(l.link).constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return false;
    // Through the link as it stands at its place, its folders and the
    // target's reached from the root without passing a link.
    const OpenParent at = openParentOf(l.link);
    if (!at.error.isEmpty() || at.absent || at.fd < 0
        || ::fstatat(at.fd, at.name.constData(), &link, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(link.st_mode)
        || (link.st_uid != uid && link.st_uid != 0) || !linkHolds(at.fd, at.name, target))
        return false;
    bool changed = false;
    if (learns) {
        l.linkDev = link.st_dev;
        l.linkIno = link.st_ino;
        changed = true;
    }
    if (known)
        return changed;
    const OpenParent file = openParentOf(l.target);
    if (!file.error.isEmpty() || file.absent || file.fd < 0
        || ::statx(file.fd, file.name.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0
        || !S_ISREG(sx.stx_mode) || sx.stx_uid != uid || isKnownFile(l, sx))
        return changed;
    l.dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    l.ino = sx.stx_ino;
    l.born = bornOf(sx);
    return true;
}

qint64 madeLinkSeenNow()
{
    // The real-time clock runs with the boot-time clock unless it is set;
    // a file changed after a look may then bear an earlier time.
    static std::atomic<qint64> s_apart{0};
    static std::atomic<bool> s_set{false};
    const auto ns = [](clockid_t c) {
        struct timespec t;
        ::clock_gettime(c, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    // Read between two reads of the real time close together, so that a
    // pause in between is not taken for the clock being set.
    for (int tries = 0; tries < 3 && !s_set; ++tries) {
        const qint64 now = ns(CLOCK_REALTIME), boot = ns(CLOCK_BOOTTIME), after = ns(CLOCK_REALTIME);
        if (after - now > 1000000)
            continue;
        const qint64 apart = now - boot;
        qint64 first = 0;
        if (s_apart.compare_exchange_strong(first, apart))
            first = apart;
        if (std::abs(apart - first) > 5000000)
            s_set = true;
        return s_set ? -1 : now;
    }
    return -1;
}

namespace {

/// Settles the user's entries whose link step is over (settleSteps), under
/// the folder's exclusive lock. True when any changed.
bool settleEndedSteps(uid_t uid)
{
    UserSlot &slot = slotOf(uid);
    QMutexLocker lock(&slot.mutex);
    QString why;
    FdGuard dir(openLocked(uid, false, true, &why));
    if (dir.fd < 0)
        return false;
    const UserRights as(uid);
    if (!as.ok() || !as.hers())
        return false;
    UserState &s = slot.state;
    if (!loadAt(dir.fd, uid, s, &why)) {
        slot.state = UserState();
        return false;
    }
    if (!settleSteps(s.entries, uid, dir.fd))
        return false;
    if (!writeWhole(dir.fd, uid, s, &why)) {
        slot.state = UserState();
        qWarning("%s", qUtf8Printable(visibleText(recordFailure(why))));
        return false;
    }
    return true;
}

/// readMadeLinkRecord, once old records are taken over; with `maySettle`,
/// entries whose link step is over are settled first.
MadeLinkRecord readRecord(uid_t uid, bool maySettle)
{
    MadeLinkRecord r;
    QString why;
    bool absent = false;
    UserSlot &slot = slotOf(uid);
    QMutexLocker lock(&slot.mutex);
    FdGuard dir(openLocked(uid, false, false, &why, &absent));
    if (dir.fd < 0) {
        // No folder, no record; a folder that cannot be trusted may hide one.
        r.known = absent;
        if (!absent)
            r.why = unreadable(stateFolderOf(uid), why);
        return r;
    }
    const UserRights as(uid);
    if (!as.ok()) {
        r.why = unreadable(stateFolderOf(uid), as.why());
        return r;
    }
    UserState &s = slot.state;
    if (!loadAt(dir.fd, uid, s, &why)) {
        slot.state = UserState();
        r.why = why;
        return r;
    }
    r.known = true;
    r.links = s.entries.all();
    // Her entries are seen at their targets and followed with her rights
    // alone: another user's run learns nothing through them, nor lets a
    // file of hers go by what it saw.
    if (!as.hers())
        return r;
    // An entry of a step that is over would hold its kept file for good,
    // and what the step left stay hidden: it is settled, then the record is
    // read anew. Only a step whose lock is free is.
    const auto anyOver = [&] {
        // Asked and let go here: the settling asks each anew.
        StepsOver over(dir.fd, uid);
        return std::any_of(r.links.cbegin(), r.links.cend(), [&](const MadeLink &l) { return isStep(l) && over.of(l); });
    };
    if (maySettle && anyOver()) {
        ::close(std::exchange(dir.fd, -1));
        lock.unlock();
        settleEndedSteps(uid);
        return readRecord(uid, false);
    }
    if (r.links.constData() == s.seenList.constData()) {
        r.seenAt = s.seenAt;
        r.seenOn = s.seenOn;
        r.targetBytes = s.seenBytes;
    }
    const bool follow = !std::exchange(s.followed, true);
    ::close(std::exchange(dir.fd, -1));
    lock.unlock();
    if (!follow)
        return r;
    // What the standing links read now goes on record; the removal that
    // asked knows it even when it cannot. The list stays shared with the
    // record as read unless an entry changes. An entry whose target is the
    // very file it knows is left as read: its link's own identity is
    // learned at the end of a link step.
    // Each look is a call of its own: a large record's are shared among a
    // few threads, each taking a stretch of entries with the user's rights
    // (a stretch whose thread cannot take them is followed here).
    const int n = r.links.size();
    const int parts = stretchesFor(n, 1024);
    std::vector<std::vector<int>> unknown(static_cast<size_t>(parts));
    QVector<quint64> seenOn(n, 0); // each part fills its own stretch
    quint64 *on = seenOn.data();
    // Each target as spelled on disk, for the removal that asked.
    r.targetBytes.resize(n);
    QByteArray *spelled = r.targetBytes.data();
    // A folder that holds a mount point lists what the mount hides: no
    // folder is listed where the mounts cannot be told.
    const std::optional<QSet<QByteArray>> mountFolders =
        n >= kListedFrom ? foldersHoldingMounts() : std::nullopt;
    // Where the runs of entries whose targets lie in one folder begin in each
    // stretch, and how long they are: asked of a folder once a run.
    std::vector<std::vector<std::pair<int, int>>> runs(static_cast<size_t>(parts));
    if (mountFolders)
        sideBySide(parts, [&](int part) {
            const int from = int(qint64(n) * part / parts), end = int(qint64(n) * (part + 1) / parts);
            for (int i = from, run = 0; i < end; i += run)
                runs[size_t(part)].emplace_back(i, run = sameFolderRun(r.links, i, end));
        });
    const auto lookAt = [&](int part) {
        const int from = int(qint64(n) * part / parts), end = int(qint64(n) * (part + 1) / parts);
        std::optional<UserRights> rights; // this thread's are taken already
        if (part > 0)
            rights.emplace(uid);
        TargetLooks looks(mountFolders ? &*mountFolders : nullptr);
        auto run = runs[size_t(part)].cbegin();
        for (int i = from; i < end; ++i) {
            // How many entries from this one on ask about its folder.
            while (run != runs[size_t(part)].cend() && run->first + run->second <= i)
                ++run;
            const int left = run != runs[size_t(part)].cend() && run->first <= i ? run->first + run->second - i : 0;
            if ((rights && !rights->ok()) || !looks.known(r.links.at(i), on + i, spelled + i, left))
                unknown[size_t(part)].push_back(i);
        }
    };
    const qint64 lookedAt = madeLinkSeenNow();
    sideBySide(parts, lookAt);
    // Which entries were seen at their targets, and when, for removals to
    // come while the record reads the same.
    if (lookedAt > 0) {
        r.seenAt.fill(lookedAt, n);
        for (const std::vector<int> &stretch : unknown)
            for (int i : stretch)
                r.seenAt[i] = 0;
        r.seenOn = std::move(seenOn);
        QMutexLocker again(&slot.mutex);
        if (s.entries.all().constData() == r.links.constData()) {
            s.seenList = r.links;
            s.seenAt = r.seenAt;
            s.seenOn = r.seenOn;
            s.seenBytes = r.targetBytes;
        }
    }
    QVector<MadeLink> followed;
    QVector<int> at;
    for (const std::vector<int> &stretch : unknown) {
        for (int i : stretch) {
            MadeLink l = r.links.at(i);
            if (followMadeLink(l, uid)) {
                followed.append(l);
                at.append(i);
            }
        }
    }
    for (int k = 0; k < at.size(); ++k)
        r.links[at.at(k)] = followed.at(k);
    if (!followed.isEmpty() && !change(uid, followed, {}, &why))
        qWarning("%s", qUtf8Printable(visibleText(why)));
    return r;
}

} // namespace

MadeLinkRecord readMadeLinkRecord(uid_t uid)
{
    // Root's record of an earlier version may hold this user's entries.
    if (uid != 0 && ::geteuid() == 0)
        takeOverOld(0);
    takeOverOld(uid);
    return readRecord(uid, true);
}

QVector<MadeLink> recordedMadeLinks()
{
    const MadeLinkRecord r = readMadeLinkRecord(::getuid());
    if (!r.known)
        qWarning("%s", qUtf8Printable(visibleText(r.why)));
    return r.links;
}

QVector<MadeLink> liveMadeLinks()
{
    QVector<MadeLink> out;
    for (const MadeLink &l : recordedMadeLinks())
        if (madeLinkStands(l))
            out.append(l);
    return out;
}

QString madeLinkRecordPath()
{
    const QString folder = ownStateFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kRecordName);
}

bool recordMadeLinks(const QVector<MadeLink> &links, QString *error)
{
    // A line a reading would pass over leaves its kept file free; one
    // written whole would make the record unreadable for good.
    for (const MadeLink &l : links) {
        const QString why = madeLinkRecordRefusal(l.link, l.target);
        if (!why.isEmpty()) {
            if (error)
                *error = why;
            return false;
        }
    }
    QHash<uid_t, QVector<MadeLink>> byOwner;
    for (MadeLink l : links) {
        const uid_t owner = ownerOf(l, l.born ? nullptr : &l.born);
        byOwner[owner].append(l);
    }
    for (auto it = byOwner.constBegin(); it != byOwner.constEnd(); ++it) {
        takeOverOld(it.key());
        // Another user's record is theirs to write; only root writes it for them.
        if (it.key() != ::geteuid() && ::geteuid() != 0) {
            if (error)
                *error = recordFailure(FileOpsText::tr("the kept copy belongs to another user"));
            return false;
        }
        if (!change(it.key(), it.value(), {}, error))
            return false;
    }
    return true;
}

LinkStep::~LinkStep()
{
    end();
}

LinkStep::LinkStep(LinkStep &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

LinkStep &LinkStep::operator=(LinkStep &&other) noexcept
{
    if (this != &other) {
        end();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void LinkStep::end()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}

bool beginLinkStep(MadeLink &entry, LinkStep &step, QString *error)
{
    if (entry.left.isEmpty())
        return recordMadeLink(entry, error);
    const QString why = madeLinkRecordRefusal(entry.link, entry.target);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    const uid_t owner = ownerOf(entry, entry.born ? nullptr : &entry.born);
    takeOverOld(owner);
    // Another user's record is theirs to write; only root writes it for them.
    if (owner != ::geteuid() && ::geteuid() != 0) {
        if (error)
            *error = recordFailure(FileOpsText::tr("the kept copy belongs to another user"));
        return false;
    }
    StepHold hold;
    const bool recorded = change(owner, {entry}, {}, error, false, &hold);
    step.end();
    step.m_fd = hold.fd;
    entry.stepLock = hold.place.byte;
    entry.lockDev = hold.place.dev;
    entry.lockIno = hold.place.ino;
    entry.boot = hold.place.boot;
    return recorded;
}

bool linkStepMade(const MadeLink &entry, QString *error)
{
    // Not flushed: the leases are held, and a program that opens either file
    // waits for the step; a kill loses nothing written.
    return change(ownerOf(entry), {entry}, {}, error, false, nullptr, false, entry.stepLock);
}

bool endLinkStep(const MadeLink &entry, LinkStep &step)
{
    QString why;
    if (!change(ownerOf(entry), {stepEnded(entry)}, {}, &why, false, nullptr, false, entry.stepLock)) {
        qWarning("%s", qUtf8Printable(visibleText(why)));
        return false;
    }
    // Over only once its end is on record.
    step.end();
    return true;
}

bool recordMadeLink(const MadeLink &link, QString *error)
{
    return recordMadeLinks({link}, error);
}

bool dropMadeLink(const MadeLink &link, QString *error, uid_t owner)
{
    if (owner == uid_t(-1))
        owner = ownerOf(link);
    takeOverOld(owner);
    return change(owner, {}, {link}, error);
}

bool changeMadeLinks(uid_t owner, const QVector<MadeLink> &add, const QVector<MadeLink> &drop, QString *error)
{
    takeOverOld(owner);
    return change(owner, add, drop, error);
}

bool settleMadeLinkRecord(uid_t uid)
{
    // One record alone: a run's own settling never waits on another user's.
    return settleUser(uid == uid_t(-1) ? ::getuid() : uid);
}

} // namespace vex
