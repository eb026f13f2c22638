// A removal that would take a file a made link may lead to gives it back to
// the link's place, or leaves it where it is.
#include "platform/fileops/GiveBack.h"

#include "platform/ApplicationPlaces.h"
#include "platform/FdGuard.h"
#include "platform/KeyedHash.h"
#include "platform/Paths.h"
#include "platform/UserRights.h"
#include "platform/VisibleText.h"
#include "platform/fdio/FileIo.h"
#include "platform/fdio/ReachParts.h"
#include "platform/fileops/MoveParts.h"
#include "platform/FileOpsText.h"

#include <QFile>
#include <QMutex>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>
#include <fcntl.h>
#include <optional>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace vex {

using namespace moveparts;

namespace {

FileId idOf(dev_t dev, ino_t ino) { return {quint64(dev), quint64(ino)}; }

/// A file name's bytes hashed (KeyedHash), as the record's index by name takes it.
quint64 fileNameHash(const char *b, const char *e)
{
    return keyedHash(b, size_t(e - b));
}

qint64 timespecNs(const struct timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

/// How far a file system's stamp of a change may lag the clock: a few of
/// the kernel's coarse ticks.
constexpr qint64 kClockSlackNs = 50000000;

/// The step in nanoseconds of the change stamps of a file system whose
/// changes this machine's clock stamps; 0 for any other. ext2 and ext3, and
/// ext4 in 128-byte inodes, keep whole seconds: a stamp of second x stands
/// for any time in it.
qint64 stampStepOf(__fsword_t type)
{
    switch (quint32(type)) {
    case 0xEF53: // ext2, ext3, ext4
        return 1000000000;
    case 0x58465342: // XFS
    case 0x9123683E: // Btrfs
    case 0x01021994: // tmpfs
    case 0xF2F52010: // F2FS
        return 1;
    default:
        return 0;
    }
}

/// What is at a target's place, its folder reached from the root without
/// passing a link.
enum class Place {
    Taken,     ///< something stands there
    Empty,     ///< the folder was reached, and nothing stands at the name
    Unreached, ///< in doubt: a link, or nothing, where a folder should be
};

/// Looked at now, as a removal reaches an item: its folder opened from the
/// root in one call where the kernel has openat2 (no link on the way), one
/// folder at a time where it has not; then the name in it. `reach` keeps the
/// root open from one look to the next, nothing below it.
Place placeOfTarget(PathReach &reach, const QString &path)
{
    const Located at = reach.locate(path);
    struct stat st;
    if (!at.error.isEmpty() || at.absent || !at.parent.valid())
        return Place::Unreached;
    if (::fstatat(at.parent.get(), at.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return Place::Taken;
    return errno == ENOENT ? Place::Empty : Place::Unreached;
}

/// Whether the folder `path` is a Trash as the program empties them: a
/// folder named ".Trash" (a home's), or a user's folder in a volume's
/// ".Trashes".
bool isTrashFolder(const QStringRef &path)
{
    const int cut = path.lastIndexOf(QLatin1Char('/'));
    const QStringRef last = path.mid(cut + 1);
    if (last == QLatin1String(".Trash"))
        return true;
    if (last.isEmpty() || cut <= 0)
        return false;
    for (const QChar c : last)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const int up = path.lastIndexOf(QLatin1Char('/'), cut - 1);
    return path.mid(up + 1, cut - up - 1) == QLatin1String(".Trashes");
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// The same for the folder `folder` (a path below it ending in "/", one name
/// at least) of the folder `item`.
bool isTrashFolder(const QString &item, const QByteArray &folder)
{
    const std::string_view f(folder.constData(), size_t(folder.size() - 1));
    const size_t cut = f.rfind('/');
    const std::string_view last = cut == std::string_view::npos ? f : f.substr(cut + 1);
    if (last == ".Trash")
        return true;
    if (last.empty() || last.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    if (cut == std::string_view::npos)
        return item.endsWith(QLatin1String("/.Trashes"));
    const std::string_view above = f.substr(0, cut);
    const size_t up = above.rfind('/');
    return (up == std::string_view::npos ? above : above.substr(up + 1)) == ".Trashes";
}

/// `name` without what a Trash adds to a name it holds already, the
/// extension taken to begin at `ext`: a space and a number ("Backup 2.dmg"),
/// or a space and a time ("Backup 22-27-10.dmg", "Backup 10.27.10 PM.dmg"),
/// before it. Empty when it has none.
QByteArray withoutTrashAdditionBefore(const QByteArray &name, int ext)
{
    int end = ext;
    if (end >= 3 && name.at(end - 3) == ' ' && (name.at(end - 2) == 'A' || name.at(end - 2) == 'P')
        && name.at(end - 1) == 'M')
        end -= 3;
    int at = end;
    while (at > 0 && (isDigit(name.at(at - 1)) || name.at(at - 1) == '-' || name.at(at - 1) == '.'))
        --at;
    if (at < 2 || at == end || name.at(at - 1) != ' ' || !isDigit(name.at(at)) || !isDigit(name.at(end - 1)))
        return QByteArray();
    return name.left(at - 1) + name.mid(ext);
}

/// The names `name` may have had before a Trash added to it, one for each
/// reading of its extension: the part after the last dot, and where that
/// holds a space ("Report 10.27.10 PM"), none at all.
QVector<QByteArray> withoutTrashAddition(const QByteArray &name)
{
    QVector<QByteArray> out;
    const int ext = name.lastIndexOf('.');
    if (ext > 0) {
        const QByteArray bare = withoutTrashAdditionBefore(name, ext);
        if (!bare.isEmpty())
            out.append(bare);
    }
    if (ext <= 0 || name.indexOf(' ', ext) > ext) {
        const QByteArray bare = withoutTrashAdditionBefore(name, name.size());
        if (!bare.isEmpty() && !out.contains(bare))
            out.append(bare);
    }
    return out;
}

/// The made link `l` stands, or a look at its place cannot tell that it
/// does not (a folder on its way closed to the looker, or a link on it).
bool mayStand(const MadeLink &l)
{
    if (madeLinkStands(l))
        return true;
    // Its place through its folder reached from the root without passing a
    // link: only a place seen empty tells that it is gone.
    const OpenParent at = openParentOf(l.link);
    if (at.absent)
        return false;
    if (!at.error.isEmpty() || at.fd < 0)
        return true;
    struct stat st;
    if (::fstatat(at.fd, at.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    return S_ISLNK(st.st_mode) && linkHolds(at.fd, at.name, enc(l.target));
}

bool within(const QString &p, const QString &item)
{
    return p == item || (p.size() > item.size() && p.startsWith(item) && p.at(item.size()) == QLatin1Char('/'));
}

qint64 bornOf(const struct statx &sx)
{
    return (sx.stx_mask & STATX_BTIME) ? qint64(sx.stx_btime.tv_sec) * 1000000000 + sx.stx_btime.tv_nsec : 0;
}

/// A made link's place, its folder opened from the root without passing a
/// link; `why` is set when the file may not be put there for `owner`.
struct LinkPlace {
    OpenParent at;
    struct stat folder {};
    QString why;
};

LinkPlace placeOf(const QString &link, uid_t owner)
{
    LinkPlace p;
    p.at = openParentOf(link);
    if (!p.at.error.isEmpty())
        p.why = p.at.error;
    else if (p.at.fd < 0 || p.at.absent)
        p.why = errorReason(ENOENT);
    else if (::fstat(p.at.fd, &p.folder) != 0)
        p.why = errorReason(errno);
    // Only a folder of the file's own user, where no one else may take or
    // swap what it holds, takes the file.
    else if (p.folder.st_uid != owner || ((p.folder.st_mode & (S_IWGRP | S_IWOTH)) && !(p.folder.st_mode & S_ISVTX)))
        p.why = FileOpsText::tr("the link's folder is not the user's own");
    else if (!(p.folder.st_mode & S_IWUSR) || ::faccessat(p.at.fd, ".", W_OK | X_OK, AT_EACCESS) != 0)
        p.why = FileOpsText::tr("there is no right to write in the link's folder");
    return p;
}

/// One link to a held file, outside the item: where it is, and which entry
/// of its path it stands for now.
struct Leading {
    QString path;         ///< the link's one spelling
    int entry = -1;       ///< the entry whose target the link holds
    QVector<int> entries; ///< every entry of its path
    LinkPlace place;
    int rank = 0;         ///< keepingRank of its place
};

/// What is to happen to one held file.
struct Plan {
    uid_t uid = 0;
    FileId id;
    qint64 born = 0;
    GivenBack line;
    QByteArray inside;
    std::vector<Leading> links;
    int home = -1;
    QVector<int> entries; ///< every entry that leads to the file
    bool done = false;
};

} // namespace

quint64 indexHash(quint64 key)
{
    return keyedHash(&key, sizeof key);
}

quint64 indexHash(const FileId &id)
{
    const quint64 bytes[2] = {id.first, id.second};
    return keyedHash(bytes, sizeof bytes);
}

quint64 indexHash(const QString &key)
{
    return indexHash(key.constData(), key.size());
}

quint64 indexHash(const QChar *key, int size)
{
    return keyedHash(key, size);
}

QString oneSpelling(const QString &path)
{
    // Most paths are spelled once already; they are taken as they are,
    // which spares the record's index a copy of each.
    const QChar *c = path.constData(), *end = c + path.size();
    bool once = c < end && *c == QLatin1Char('/') && (path.size() == 1 || end[-1] != QLatin1Char('/'));
    for (++c; once && c < end; ++c)
        once = !(*c == QLatin1Char('/') && c[-1] == QLatin1Char('/'));
    if (once)
        return path;
    return QLatin1Char('/') + path.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

TargetFolders TargetFolders::of(const HashedIndex<QString> &byTarget)
{
    // Targets grouped by a hash of their folder, then in their order: a
    // group takes the targets of one folder, spelled alike.
    const auto &items = byTarget.items();
    struct At {
        quint64 hash;
        int item, cut;
    };
    std::vector<At> at(items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        const QString &t = items[k].first;
        const int cut = t.lastIndexOf(QLatin1Char('/')) + 1;
        at[k] = {indexHash(t.constData(), cut), int(k), cut};
    }
    std::sort(at.begin(), at.end(),
              [](const At &a, const At &b) { return a.hash < b.hash || (a.hash == b.hash && a.item < b.item); });
    TargetFolders f;
    auto targets = std::make_shared<std::vector<Targets>>();
    const QString *folder = nullptr;
    int cut = -1;
    for (size_t k = 0; k < at.size(); ++k) {
        const QString &t = items[size_t(at[k].item)].first;
        // A folder of the same hash but spelled otherwise starts a group of
        // its own; each group is found by its folder all the same.
        if (!folder || at[k].hash != at[k - 1].hash || at[k].cut != cut
            || std::memcmp(t.constData(), folder->constData(), size_t(cut) * sizeof(QChar)) != 0) {
            folder = &t;
            cut = at[k].cut;
            f.folders.add(t.left(cut), int(targets->size()));
            targets->emplace_back();
        }
        targets->back().emplace_back(t, items[size_t(at[k].item)].second);
    }
    f.folders.seal();
    f.targets = std::move(targets);
    return f;
}

namespace {

/// The indexes of a user's record as this process last made them: shared by
/// every guard while the record reads the same (its very list of entries),
/// so that a removal neither copies nor sorts it again.
struct Indexed {
    QVector<MadeLink> links;
    HashedIndex<FileId> byId;
    HashedIndex<QString> byTarget;
    TargetFolders targetFolders;
    bool inOrderMade = false;
    HashedIndex<QString> byLink;
    HashedIndex<FileId> byLinkId;
    HashedIndex<quint64> byPlaceFile;
    bool byLinkMade = false;
    HashedIndex<quint64> byName;
};

/// Which indexes a caller of indexedFor needs besides those by identity,
/// target and file name.
enum IndexNeed { kByLink = 1, kInOrder = 4 };

QMutex g_indexedMutex;
QHash<uid_t, Indexed> g_indexed;

/// The file name of `path` as it is spelled on disk; ASCII names taken as
/// they are.
QByteArray fileNameOf(const QString &path)
{
    const int from = path.lastIndexOf(QLatin1Char('/')) + 1;
    QByteArray out(path.size() - from, Qt::Uninitialized);
    char *o = out.data();
    for (const QChar *c = path.constData() + from, *end = path.constData() + path.size(); c < end; ++c, ++o) {
        if (c->unicode() >= 0x80)
            return enc(path.mid(from));
        *o = char(c->unicode());
    }
    return out;
}

/// fileNameHash of the file name of `path` as spelled on disk; ASCII names
/// without a copy, a few bytes at a time.
quint64 nameHashOf(const QString &path)
{
    const int from = path.lastIndexOf(QLatin1Char('/')) + 1;
    KeyedHash h;
    char bytes[64];
    size_t have = 0;
    for (const QChar *c = path.constData() + from, *end = path.constData() + path.size(); c < end; ++c) {
        if (c->unicode() >= 0x80) {
            const QByteArray name = fileNameOf(path);
            return fileNameHash(name.constData(), name.constData() + name.size());
        }
        bytes[have++] = char(c->unicode());
        if (have == sizeof bytes) {
            h.add(bytes, have);
            have = 0;
        }
    }
    h.add(bytes, have);
    return h.finish();
}

/// An entry's link place (its one spelling), target and file hashed together
/// (KeyedHash), for the index by all three: their sizes first, so that no
/// other three spell the same bytes.
quint64 placeFileKey(const QString &place, const QString &target, dev_t dev, ino_t ino)
{
    KeyedHash h;
    const quint64 sizes[2] = {quint64(place.size()), quint64(target.size())};
    const quint64 file[2] = {quint64(dev), quint64(ino)};
    h.add(sizes, sizeof sizes);
    h.add(place.constData(), size_t(place.size()) * sizeof(QChar));
    h.add(target.constData(), size_t(target.size()) * sizeof(QChar));
    h.add(file, sizeof file);
    return h.finish();
}

/// The indexes of `links`, the record of `uid` as just read, with those
/// `need` asks for (IndexNeed).
Indexed indexedFor(uid_t uid, const QVector<MadeLink> &links, int need)
{
    QMutexLocker lock(&g_indexedMutex);
    Indexed &x = g_indexed[uid];
    // The cache keeps its list alive, so the same data means the same record.
    if (x.links.size() != links.size() || (!links.isEmpty() && x.links.constData() != links.constData())) {
        // The last reading's lists are let go of off the removal's way.
        if (x.links.size() > 4096)
            letGoAside(std::exchange(x, Indexed()));
        x = Indexed();
        x.links = links;
        // A large record's keys are spelled and hashed by a few threads, a stretch each.
        const int n = links.size();
        std::vector<HashedIndex<FileId>::Item> ids(static_cast<size_t>(n));
        std::vector<HashedIndex<QString>::Item> targets(static_cast<size_t>(n));
        std::vector<HashedIndex<quint64>::Item> names(static_cast<size_t>(n));
        const int parts = stretchesFor(n, 4096);
        sideBySide(parts, [&](int k) {
            for (int i = int(qint64(n) * k / parts), end = int(qint64(n) * (k + 1) / parts); i < end; ++i) {
                const FileId id = idOf(links.at(i).dev, links.at(i).ino);
                ids[size_t(i)] = {indexHash(id), id, i};
                const QString target = oneSpelling(links.at(i).target);
                targets[size_t(i)] = {indexHash(target), target, i};
                const quint64 name = nameHashOf(target);
                names[size_t(i)] = {indexHash(name), name, i};
            }
        });
        x.byId.addAll(std::move(ids));
        x.byTarget.addAll(std::move(targets));
        x.byName.addAll(std::move(names));
        x.byId.seal();
        x.byTarget.seal();
        x.byName.seal();
    }
    if ((need & kInOrder) && !x.inOrderMade) {
        x.targetFolders = TargetFolders::of(x.byTarget);
        x.inOrderMade = true;
    }
    if ((need & kByLink) && !x.byLinkMade) {
        for (int i = 0; i < links.size(); ++i) {
            const MadeLink &l = links.at(i);
            const QString place = oneSpelling(l.link);
            x.byLink.add(place, i);
            x.byPlaceFile.add(placeFileKey(place, l.target, l.dev, l.ino), i);
            if (l.linkIno != 0)
                x.byLinkId.add(idOf(l.linkDev, l.linkIno), i);
        }
        x.byLink.seal();
        x.byLinkId.seal();
        x.byPlaceFile.seal();
        x.byLinkMade = true;
    }
    return x;
}

} // namespace

MadeLinkGuard::MadeLinkGuard() = default;

MadeLinkGuard::~MadeLinkGuard() = default;

MadeLinkGuard::User &MadeLinkGuard::user(uid_t uid)
{
    auto it = m_users.find(uid);
    if (it != m_users.end())
        return *it;
    User u;
    MadeLinkRecord r = readMadeLinkRecord(uid);
    u.known = r.known;
    u.why = r.why;
    u.links = std::move(r.links);
    u.seenAt = std::move(r.seenAt);
    u.seenOn = std::move(r.seenOn);
    if (r.targetBytes.size() == u.links.size())
        u.targetBytes = std::move(r.targetBytes);
    if (!u.links.isEmpty()) {
        const Indexed x = indexedFor(uid, u.links, 0);
        u.byId = x.byId;
        u.byTarget = x.byTarget;
        u.byName = x.byName;
    }
    return *m_users.insert(uid, std::move(u));
}

const TargetFolders &MadeLinkGuard::targetFolders(uid_t uid, User &u)
{
    if (!u.inOrderMade && !u.links.isEmpty()) {
        u.targetFolders = indexedFor(uid, u.links, kInOrder).targetFolders;
        u.inOrderMade = true;
    }
    return u.targetFolders;
}

const HashedIndex<QString> &MadeLinkGuard::linkIndex(uid_t uid, User &u)
{
    if (!u.byLinkMade && !u.links.isEmpty()) {
        const Indexed x = indexedFor(uid, u.links, kByLink);
        u.byLink = x.byLink;
        u.byLinkId = x.byLinkId;
        u.byPlaceFile = x.byPlaceFile;
        u.byLinkMade = true;
    }
    return u.byLink;
}

const QHash<KeyedName<QByteArray>, QVector<int>> &MadeLinkGuard::insideItem(uid_t uid, User &u)
{
    if (u.itemFor == m_item)
        return u.inside;
    u.itemFor = m_item;
    u.inside.clear();
    for (int i : u.byTarget.range(m_item, m_itemHash))
        u.inside[{QByteArray()}].append(i);
    const QString below = m_item == QLatin1String("/") ? m_item : m_item + QLatin1Char('/');
    // Every folder at or below the item's: those whose spelling begins with its.
    const TargetFolders &f = targetFolders(uid, u);
    for (auto it = f.folders.lowerBound(below); it != f.folders.end() && it->first.startsWith(below); ++it)
        for (const auto &t : f.targets->at(size_t(it->second)))
            u.inside[{enc(t.first.mid(below.size()))}].append(t.second);
    return u.inside;
}

QVector<int> MadeLinkGuard::targetsInItem(uid_t uid, User &u)
{
    QVector<int> out;
    // A file item is looked up alone.
    if (m_itemIsFile) {
        for (int i : u.byTarget.range(m_item, m_itemHash))
            out.append(i);
        return out;
    }
    for (const QVector<int> &at : insideItem(uid, u))
        out += at;
    return out;
}

void MadeLinkGuard::beginItem(const QString &path, const struct stat &st)
{
    m_item = oneSpelling(path);
    m_itemHash = indexHash(m_item);
    m_itemOwner = st.st_uid;
    m_itemIsFile = !S_ISDIR(st.st_mode);
    m_held.clear();
    m_heldIds.clear();
    m_stays.clear();
    m_mayGo.clear();
    m_goesAlong.clear();
}

QString MadeLinkGuard::unreadableFor(uid_t uid)
{
    const User &u = user(uid);
    return u.known ? QString() : u.why;
}

bool MadeLinkGuard::holds(const EntryLook &e, const QByteArray &folder, const QByteArray &name)
{
    // The path inside the item, made only when it is asked for.
    const auto inside = [&] { return folder.isEmpty() ? name : folder + name; };
    if (S_ISLNK(e.mode)) {
        metLink(e, inside());
        return false;
    }
    if (!S_ISREG(e.mode))
        return false;
    const FileId id = idOf(e.dev, e.ino);
    if (m_mayGo.contains(id))
        return false;
    if (m_stays.contains(id))
        return true;
    User &u = user(e.uid);
    bool hold = !u.known;
    // The item itself is looked up alone; what lies in it, by one look at
    // the targets below it for the whole item.
    QByteArray at;
    if (!hold && !u.links.isEmpty()) {
        hold = u.byId.contains(id);
        if (!hold && name.isEmpty())
            hold = !u.byTarget.range(m_item, m_itemHash).isEmpty();
        else if (!hold && !insideItem(e.uid, u).isEmpty())
            hold = insideItem(e.uid, u).contains({at = inside()});
    }
    // A kept file saved anew is another file at the same place, unknown to
    // the record until a look at its link follows it: moved away before
    // that, it is known by its name alone.
    QString byNameOf, byNameWhy;
    if (!hold && u.known && !u.links.isEmpty() && !m_heldIds.contains(id)) {
        byNameOf = leadsNowhereByName(e.uid, u, e, folder, name, &byNameWhy);
        hold = !byNameOf.isEmpty();
    }
    // Each file once, however many names it has; looked up, not searched
    // for, as a record that cannot be read holds every file of its user.
    if (hold && !m_heldIds.contains(id)) {
        m_heldIds.insert(id);
        m_held.append({e.uid, at.isNull() ? inside() : at, id, e.born, byNameOf, byNameWhy});
    }
    return hold;
}

QString MadeLinkGuard::leadsNowhereByName(uid_t uid, User &u, const EntryLook &e, const QByteArray &folder,
                                          const QByteArray &name, QString *why)
{
    QByteArray own;
    // Her target and link are looked at as she would: whether her file
    // stays tells no one what lies where she cannot look. Taken at the
    // first name that matches.
    std::optional<UserRights> rights;
    const auto leadsNowhere = [&](int i, const QByteArray &as) {
        const MadeLink &l = u.links.at(i);
        if (u.targetBytes.size() != u.links.size())
            u.targetBytes.resize(u.links.size());
        QByteArray &target = u.targetBytes[i];
        if (target.isNull())
            target = enc(l.target);
        // Its name is the target's last: the target ends in "/" and it.
        const int cut = target.size() - as.size() - 1;
        if (cut < 0 || target.at(cut) != '/'
            || std::memcmp(target.constData() + cut + 1, as.constData(), size_t(as.size())) != 0)
            return false;
        if (!rights)
            rights.emplace(uid);
        if (!rights->hers()) {
            // Another user's run, or her rights not to be had: held unlooked.
            *why = rights->whyNotHers();
            return true;
        }
        // The target first: while the link reads the very file the entry
        // knows, no file saved anew took its place.
        if (madeLinkLeadsToItsFile(l))
            return false;
        // Then its place, looked at after the removal reached this file:
        // what was seen of it before tells nothing of a move since.
        if (!m_reach)
            m_reach.reset(new PathReach);
        switch (placeOfTarget(*m_reach, l.target)) {
        case Place::Taken:
            return false;
        case Place::Empty:
            if (changedBeforeSeen(u, i, e))
                return false;
            break;
        case Place::Unreached:
            break;
        }
        return mayStand(l);
    };
    // An empty name stands for the item's own, spelled only when needed.
    const quint64 ownHash =
        name.isEmpty() ? nameHashOf(m_item) : fileNameHash(name.constData(), name.constData() + name.size());
    for (int i : u.byName.range(ownHash)) {
        if (own.isNull())
            own = name.isEmpty() ? fileNameOf(m_item) : name;
        if (leadsNowhere(i, own))
            return u.links.at(i).link;
    }
    // A Trash takes a file under a name it holds already by adding to it.
    for (const QByteArray &bare : trashBareNames(folder, name)) {
        const quint64 bareHash = fileNameHash(bare.constData(), bare.constData() + bare.size());
        for (int i : u.byName.range(bareHash))
            if (leadsNowhere(i, bare))
                return u.links.at(i).link;
    }
    return QString();
}

QVector<QByteArray> MadeLinkGuard::trashBareNames(const QByteArray &folder, const QByteArray &name) const
{
    if (name.isEmpty()) {
        const int cut = m_item.lastIndexOf(QLatin1Char('/'));
        return cut > 0 && isTrashFolder(m_item.leftRef(cut)) ? withoutTrashAddition(fileNameOf(m_item))
                                                               : QVector<QByteArray>();
    }
    const bool inTrash = folder.isEmpty() ? isTrashFolder(QStringRef(&m_item)) : isTrashFolder(m_item, folder);
    return inTrash ? withoutTrashAddition(name) : QVector<QByteArray>();
}

bool MadeLinkGuard::changedBeforeSeen(const User &u, int i, const EntryLook &e)
{
    const qint64 seen = i < u.seenAt.size() ? u.seenAt.at(i) : 0;
    const quint64 seenOn = i < u.seenOn.size() ? u.seenOn.at(i) : 0;
    if (seen <= 0 || seenOn == 0 || e.atFd < 0 || timespecNs(e.ctime) <= 0 || madeLinkSeenNow() < 0)
        return false;
    // The file lies on the mount the target lay on then: a volume mounted
    // anew since may have been changed by another machine's clock.
    struct statx sx;
    if (::statx(e.atFd, e.atName, AT_SYMLINK_NOFOLLOW | (e.atName[0] ? 0 : AT_EMPTY_PATH),
                STATX_INO | STATX_MNT_ID_UNIQUE, &sx) != 0
        || sx.stx_ino != e.ino || uniqueMountOf(sx) != seenOn)
        return false;
    auto step = m_stampSteps.constFind(seenOn);
    if (step == m_stampSteps.constEnd()) {
        struct statfs fs;
        step = m_stampSteps.insert(seenOn, ::fstatfs(e.atFd, &fs) == 0 ? stampStepOf(fs.f_type) : 0);
    }
    if (*step <= 0)
        return false;
    // The change came at most a step and the clock's lag after its stamp.
    const qint64 stamp = timespecNs(e.ctime);
    return stamp - stamp % *step + *step + kClockSlackNs <= seen;
}

void MadeLinkGuard::learnBorn(const EntryLook &e)
{
    for (Held &h : m_held)
        if (h.id == idOf(e.dev, e.ino))
            h.born = e.born;
}

void MadeLinkGuard::metLink(const EntryLook &e, const QByteArray &inside)
{
    // The user's record most likely to know it is loaded first.
    user(e.uid);
    bool any = false;
    for (const User &u : qAsConst(m_users))
        any = any || !u.links.isEmpty();
    // A link of another name as well stays there when this one goes.
    if (!any || e.links > 1)
        return;
    const QString path = inside.isEmpty() ? m_item : m_item + QLatin1Char('/') + QFile::decodeName(inside);
    const FileId id = idOf(e.dev, e.ino);
    QByteArray holds;
    for (auto it = m_users.begin(); it != m_users.end(); ++it) {
        // At its place, unless the record knows it as another link; or
        // wherever the user moved it, by its own identity.
        const auto atPath = linkIndex(it.key(), *it).range(path);
        const auto byId = it->byLinkId.range(id);
        if (atPath.isEmpty() && byId.isEmpty())
            continue;
        if (holds.isNull()) {
            char buf[PATH_MAX];
            const ssize_t n = e.atFd >= 0 ? ::readlinkat(e.atFd, e.atName, buf, sizeof buf) : -1;
            if (n <= 0)
                return;
            holds = QByteArray(buf, int(n));
        }
        QSet<int> met;
        for (int i : atPath) {
            const MadeLink &l = it->links.at(i);
            if (enc(l.target) == holds && (l.linkIno == 0 || idOf(l.linkDev, l.linkIno) == id))
                met.insert(i);
        }
        for (int i : byId)
            if (enc(it->links.at(i).target) == holds)
                met.insert(i);
        for (int i : qAsConst(met))
            m_linksMet.append({it.key(), it->links.at(i), path});
    }
}

void MadeLinkGuard::endItem()
{
    const auto goneFrom = [](const QString &path) {
        const OpenParent at = openParentOf(path);
        struct stat st;
        return at.error.isEmpty()
            && (at.absent || (::fstatat(at.fd, at.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT));
    };
    // A made link the removal took leads nowhere any more: its entry goes,
    // so that the file it led to is free again.
    QHash<uid_t, QVector<MadeLink>> gone;
    for (const Met &met : qAsConst(m_linksMet))
        if (goneFrom(met.at))
            gone[met.uid].append(met.entry);
    m_linksMet.clear();
    // So do the entries of a file the removal took along with every link to it.
    for (const GoesAlong &g : qAsConst(m_goesAlong))
        if (goneFrom(g.at))
            gone[g.uid] += g.entries;
    m_goesAlong.clear();
    // And those that led into the item from a place a give-back cut short
    // had already put the file or a new link at: a file put there later
    // would be held by them for good.
    user(m_itemOwner);
    for (auto it = m_users.begin(); it != m_users.end(); ++it) {
        if (!it->known || it->links.isEmpty())
            continue;
        const QVector<int> inItem = targetsInItem(it.key(), *it);
        if (inItem.isEmpty())
            continue;
        // Looked at as the user would: root learns nothing of her folders.
        const UserRights as(it.key());
        if (!as.ok())
            continue;
        linkIndex(it.key(), *it);
        for (int i : inItem) {
            const MadeLink &l = it->links.at(i);
            const QString place = oneSpelling(l.link);
            // Looked up by place, target and file at once: one look however
            // many entries share the place or the target.
            const auto sameFileHeldAs = [&](const QString &target) {
                for (int k : it->byPlaceFile.range(placeFileKey(place, target, l.dev, l.ino))) {
                    const MadeLink &o = it->links.at(k);
                    if (o.target == target && o.dev == l.dev && o.ino == l.ino && oneSpelling(o.link) == place)
                        return true;
                }
                return false;
            };
            if (madeLinkReplaced(l, sameFileHeldAs))
                gone[it.key()].append(l);
        }
    }
    for (auto it = gone.constBegin(); it != gone.constEnd(); ++it) {
        QString why;
        if (!changeMadeLinks(it.key(), {}, it.value(), &why))
            qWarning("%s", qUtf8Printable(visibleText(why)));
        m_users.remove(it.key());
    }
}

bool MadeLinkGuard::settleItem(int parentFd, const QByteArray &name, QVector<GivenBack> *out)
{
    bool changed = false;
    std::vector<Plan> plans;
    auto stay = [&](Plan &p, const QString &why, const QString &link) {
        p.done = true;
        p.line.reason = why;
        p.line.link = link;
        m_stays.insert(p.id, why);
        out->append(p.line);
        qWarning("%s stays: a link a clean-up made may lead to it (%s): %s", qUtf8Printable(visibleText(p.line.file)),
                 qUtf8Printable(visibleText(link)), qUtf8Printable(visibleText(why)));
    };

    QSet<uid_t> unknownSaid;
    for (const Held &h : qAsConst(m_held)) {
        Plan p;
        p.uid = h.uid;
        p.id = h.id;
        p.born = h.born;
        p.inside = h.inside;
        p.line.file = h.inside.isEmpty() ? m_item : m_item + QLatin1Char('/') + QFile::decodeName(h.inside);
        User &u = user(h.uid);
        if (u.known && !h.byNameOf.isEmpty()) {
            stay(p,
                 !h.byNameWhy.isEmpty()
                     ? h.byNameWhy
                     : FileOpsText::tr("it bears the name of the file a made link leads to, which is no longer "
                                       "there, and may be that file saved anew"),
                 h.byNameOf);
            continue;
        }
        if (!u.known) {
            // Every file of the user's stays; the item is named once.
            m_stays.insert(p.id, u.why);
            if (!unknownSaid.contains(h.uid)) {
                unknownSaid.insert(h.uid);
                p.line.file = m_item;
                stay(p, u.why, QString());
            }
            continue;
        }
        // The entries that lead to the file: by its path; by its identity,
        // only while it is the very file the entry knows (a file born after
        // the link took a gone file's number); and those leading to the
        // places of the links found, which lead to it through them.
        QSet<int> found;
        QSet<KeyedName<QString>> places{{p.line.file}};
        QVector<int> queue;
        auto add = [&](int i) {
            if (!found.contains(i)) {
                found.insert(i);
                queue.append(i);
            }
        };
        for (int i : u.byTarget.range(p.line.file))
            add(i);
        bool another = false;
        for (int i : u.byId.range(h.id)) {
            const MadeLink &l = u.links.at(i);
            if (found.contains(i))
                continue;
            bool very = l.born != 0 && l.born == h.born;
            if (l.born == 0 && h.born != 0) {
                // An entry of an earlier version: the file must be older than its link.
                const OpenParent at = openParentOf(l.link);
                struct statx sx;
                very = at.error.isEmpty() && !at.absent
                    && ::statx(at.fd, at.name.constData(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &sx) == 0
                    && bornOf(sx) > h.born && linkHolds(at.fd, at.name, enc(l.target));
            }
            if (!very) {
                another = true;
                continue;
            }
            places.insert({oneSpelling(l.target)});
            add(i);
        }
        for (int k = 0; k < queue.size(); ++k) {
            const QString at = oneSpelling(u.links.at(queue.at(k)).link);
            if (places.contains({at}))
                continue;
            places.insert({at});
            for (int i : u.byTarget.range(at))
                add(i);
        }
        if (found.isEmpty()) {
            stay(p, another ? FileOpsText::tr("it has the number of a file a made link leads to, but may be "
                                              "another file")
                            : FileOpsText::tr("a made link may lead to it"),
                 QString());
            continue;
        }
        p.entries = QVector<int>(found.begin(), found.end());

        // Each link outside the item must stand at its place, holding one of
        // the places that lead to the file; one that does not may have been
        // moved, and would lead nowhere once the file went.
        QMap<QString, QVector<int>> byLink;
        for (int i : qAsConst(p.entries))
            byLink[oneSpelling(u.links.at(i).link)].append(i);
        QString why, whyLink;
        for (auto it = byLink.constBegin(); it != byLink.constEnd() && why.isEmpty(); ++it) {
            if (within(it.key(), m_item))
                continue; // goes with the item
            Leading l;
            l.path = it.key();
            l.entries = it.value();
            l.place = placeOf(it.key(), h.uid);
            if (l.place.at.fd >= 0 && !l.place.at.absent)
                for (int i : it.value())
                    if (places.contains({oneSpelling(u.links.at(i).target)})
                        && linkHolds(l.place.at.fd, l.place.at.name, enc(u.links.at(i).target))) {
                        l.entry = i;
                        break;
                    }
            if (l.entry < 0) {
                why = FileOpsText::tr("the link is no longer in its place and may have been moved");
                whyLink = u.links.at(it.value().first()).link;
                break;
            }
            p.links.push_back(std::move(l));
        }
        if (!why.isEmpty()) {
            stay(p, why, whyLink);
            continue;
        }
        if (p.links.empty()) {
            // Every link to it goes along: so may the file.
            m_mayGo.insert(p.id);
            GoesAlong g{p.uid, {}, p.line.file};
            for (int i : qAsConst(p.entries))
                g.entries.append(u.links.at(i));
            m_goesAlong.append(g);
            changed = true;
            continue;
        }
        // It takes the place of a link on its own volume, of the links
        // that rank first as the kept copy of a duplicate set does: one
        // inside an application only when none outside stands, as the
        // application takes whatever lies there. The others, wherever they
        // are, only need to be put anew.
        int best = INT_MAX, first = -1;
        for (size_t i = 0; i < p.links.size(); ++i) {
            const int rank = keepingRank(unmapPath(p.links[i].path), false);
            if (rank < best) {
                best = rank;
                first = int(i);
            }
            p.links[i].rank = rank;
        }
        for (size_t i = 0; i < p.links.size() && p.home < 0; ++i)
            if (p.links[i].rank == best && p.links[i].place.why.isEmpty()
                && p.links[i].place.folder.st_dev == dev_t(p.id.first))
                p.home = int(i);
        for (size_t i = 0; i < p.links.size() && why.isEmpty(); ++i)
            if (int(i) != p.home && !p.links[i].place.why.isEmpty()) {
                why = p.links[i].place.why;
                whyLink = u.links.at(p.links[i].entry).link;
            }
        if (why.isEmpty() && p.home < 0) {
            const Leading &l = p.links[size_t(first)];
            why = l.place.why.isEmpty() ? FileOpsText::tr("the link is on another volume") : l.place.why;
            whyLink = u.links.at(l.entry).link;
        }
        if (!why.isEmpty()) {
            stay(p, why, whyLink);
            continue;
        }
        p.line.link = u.links.at(p.links[size_t(p.home)].entry).link;
        plans.push_back(std::move(p));
    }
    m_held.clear();
    m_heldIds.clear();

    // First on record: the other links lead to the link that takes the
    // file, once for all files of the item.
    QHash<uid_t, QVector<MadeLink>> adds, drops, placed;
    for (Plan &p : plans) {
        const User &u = user(p.uid);
        const MadeLink &home = u.links.at(p.links[size_t(p.home)].entry);
        for (size_t i = 0; i < p.links.size(); ++i)
            if (int(i) != p.home && oneSpelling(u.links.at(p.links[i].entry).target) != p.links[size_t(p.home)].path)
                adds[p.uid].append({u.links.at(p.links[i].entry).link, home.link, dev_t(p.id.first),
                                    ino_t(p.id.second), p.born});
    }
    for (auto it = adds.constBegin(); it != adds.constEnd(); ++it) {
        QString why;
        if (changeMadeLinks(it.key(), it.value(), {}, &why))
            continue;
        for (Plan &p : plans)
            if (!p.done && p.uid == it.key())
                stay(p, why, p.line.link);
    }
    if (!plans.empty())
        reached("give-back-recorded");
    // Then each other link leads there (through that link, the file still
    // reads), and last the file takes that link's place. Cut short at any
    // point, every link still reads the file, and the record knows each.
    for (Plan &p : plans) {
        if (p.done)
            continue;
        // Her file goes back into her folders as she could put it there
        // herself: a run with root's rights lends her none of them.
        const UserRights as(p.uid);
        if (!as.ok()) {
            stay(p, as.why(), p.line.link);
            continue;
        }
        const User &u = user(p.uid);
        const MadeLink &home = u.links.at(p.links[size_t(p.home)].entry);
        const QString homePath = p.links[size_t(p.home)].path;
        QVector<MadeLink> putAnew; // the links put anew, by their own identity
        size_t next = 0; // the first link not looked at yet
        for (; next < p.links.size() && !p.done; ++next) {
            const size_t i = next;
            const MadeLink &l = u.links.at(p.links[i].entry);
            const LinkPlace &at = p.links[i].place;
            if (int(i) == p.home)
                continue;
            // A link is put anew under a temporary name its entry names (drawn
            // from the link's path): a give-back cut short there left it
            // holding what an entry of that link holds, the new link or the
            // old one swapped out. Nothing else there is ours.
            const QByteArray tmp = temporaryNameFor(kLinkPrefix, enc(p.links[i].path));
            QVector<QByteArray> held;
            for (int e : qAsConst(p.links[i].entries))
                held.append(enc(u.links.at(e).target));
            removeRecordedLink(at.at.fd, tmp, p.uid, held);
            if (oneSpelling(l.target) == homePath)
                continue;
            struct stat was;
            QString why;
            LinkSwap swap;
            swap.tmpName = tmp;
            const auto sameLink = [&](const struct stat &st) {
                return isLinkStat(st) && st.st_dev == was.st_dev && st.st_ino == was.st_ino;
            };
            if (::fstatat(at.at.fd, at.at.name.constData(), &was, AT_SYMLINK_NOFOLLOW) != 0
                || !linkHolds(at.at.fd, at.at.name, enc(l.target)))
                why = FileOpsText::tr("the link has changed since it was made");
            else
                placeLinkAt(at.at.fd, at.at.name, enc(home.link), sameLink, &why, swap);
            struct stat put;
            if (!why.isEmpty() && !linkHolds(at.at.fd, at.at.name, enc(home.link))) {
                stay(p, why, l.link);
                continue;
            }
            if (why.isEmpty() && ::fstatat(at.at.fd, at.at.name.constData(), &put, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISLNK(put.st_mode))
                putAnew.append({l.link, home.link, dev_t(p.id.first), ino_t(p.id.second), p.born, put.st_dev,
                                put.st_ino});
            reached("give-back-led");
        }
        if (p.done) {
            // The links not led there (the one that failed and those after
            // it) keep their entries as they were.
            for (size_t i = next - 1; i < p.links.size(); ++i) {
                const MadeLink &l = u.links.at(p.links[i].entry);
                if (int(i) != p.home && oneSpelling(l.target) != homePath)
                    drops[p.uid].append({l.link, home.link});
            }
            continue;
        }
        const int cut = p.inside.lastIndexOf('/');
        FdGuard folder(p.inside.isEmpty() ? -1
                           : openBelow(parentFd, cut < 0 ? name : name + '/' + p.inside.left(cut),
                                       O_PATH | O_DIRECTORY));
        const int fileFd = p.inside.isEmpty() ? parentFd : folder.fd;
        const QByteArray fname = p.inside.isEmpty() ? name : p.inside.mid(cut + 1);
        const LinkPlace &to = p.links[size_t(p.home)].place;
        // Only the very file held, only over the very link looked at.
        if (fileFd < 0 || !isSame(fileFd, fname, dev_t(p.id.first), ino_t(p.id.second))
            || !linkHolds(to.at.fd, to.at.name, enc(home.target))) {
            stay(p, FileOpsText::tr("the item was replaced meanwhile"), home.link);
            continue;
        }
        if (::renameat(fileFd, fname.constData(), to.at.fd, to.at.name.constData()) != 0) {
            const int e = errno;
            stay(p, e == EXDEV ? FileOpsText::tr("the link is on another volume") : errorReason(e), home.link);
            continue;
        }
        reached("give-back-moved");
        p.done = true;
        changed = true;
        out->append(p.line);
        qInfo("%s went back to %s, a link made in place of a copy of it", qUtf8Printable(visibleText(p.line.file)),
              qUtf8Printable(visibleText(p.line.link)));
        placed[p.uid] += putAnew;
        // The entries that led to it before go; those leading to its new place stay.
        for (int i : qAsConst(p.entries))
            if (u.links.at(i).target != home.link)
                drops[p.uid].append(u.links.at(i));
    }
    for (auto it = placed.constBegin(); it != placed.constEnd(); ++it)
        drops[it.key()];
    for (auto it = drops.constBegin(); it != drops.constEnd(); ++it) {
        QString why;
        if (!changeMadeLinks(it.key(), placed.value(it.key()), it.value(), &why))
            qWarning("%s", qUtf8Printable(visibleText(why)));
    }
    // What the record now says is read again at the next file met.
    for (auto it = adds.constBegin(); it != adds.constEnd(); ++it)
        m_users.remove(it.key());
    for (auto it = drops.constBegin(); it != drops.constEnd(); ++it)
        m_users.remove(it.key());
    return changed;
}

QString MadeLinkGuard::holdReason(const QString &path, const EntryLook &e)
{
    beginItem(path, {});
    if (!holds(e, QByteArray(), QByteArray()))
        return QString();
    m_held.clear();
    m_heldIds.clear();
    const User &u = user(e.uid);
    return u.known ? FileOpsText::tr("a link a clean-up made leads to it") : u.why;
}

QString MadeLinkGuard::holdReasonIn(const QString &path, int parentFd, const QByteArray &name, const EntryLook &e)
{
    struct stat st {};
    st.st_mode = e.mode;
    st.st_uid = e.uid;
    beginItem(path, st);
    // As a removal: a folder of a user whose record cannot be read stays whole.
    const QString unknown = unreadableFor(e.uid);
    if (!unknown.isEmpty())
        return unknown;
    QString why;
    forEachEntryAt(parentFd, name, [&](const EntryLook &f, const QByteArray &inside) {
        if (!S_ISREG(f.mode))
            return true;
        const int cut = inside.lastIndexOf('/') + 1;
        if (!holds(f, inside.left(cut), inside.mid(cut)))
            return true;
        const User &u = user(f.uid);
        why = givenBackLine({m_item + QLatin1Char('/') + QFile::decodeName(inside), QString(),
                             u.known ? FileOpsText::tr("a link a clean-up made leads to it") : u.why});
        return false;
    });
    m_held.clear();
    m_heldIds.clear();
    return why;
}

QString madeLinkHold(const QString &path, int folderFd, const QByteArray &name)
{
    const EntryLook e = lookAtEntry(folderFd, name.constData());
    if (e.err != 0)
        return QString();
    MadeLinkGuard guard;
    return S_ISDIR(e.mode) ? guard.holdReasonIn(path, folderFd, name, e) : guard.holdReason(path, e);
}

QString givenBackLine(const GivenBack &g)
{
    if (g.reason.isEmpty())
        return FileOpsText::tr("%1 went back to %2, where a clean-up had made a link to it.").arg(g.file, g.link);
    if (g.link.isEmpty())
        return FileOpsText::tr("%1 stays: %2").arg(g.file, g.reason);
    return FileOpsText::tr("%1 stays, as the link %2 a clean-up made leads to it and it cannot go back there: %3")
        .arg(g.file, g.link, g.reason);
}

} // namespace vex
