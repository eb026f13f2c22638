#pragma once
// The removals' look at the links the clean-up made; internal to the
// file-operations module (every Remover runs it). While such a link may lead
// to a file, that file holds the only bytes of the copy the link replaced: a
// removal that would take it puts it at the link's place instead, or leaves
// it where it is.
#include "platform/KeyedHash.h"
#include "platform/LinkRecords.h"
#include "platform/SideBySide.h"
#include "platform/WholeLook.h"
#include "platform/fdio/Reach.h"
#include "platform/fileops/GivenBack.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace vex {

struct PathReach;

/// A file by its identity.
using FileId = QPair<quint64, quint64>;

/// A path as the key of a QHash or a QSet, hashed under the process's key
/// (KeyedHash): Qt's own hash of a string takes a seed, yet two strings of
/// one length that share a hash under one seed share it under any.
template <typename Text>
struct KeyedName {
    Text text;
    bool operator==(const KeyedName &o) const { return text == o.text; }
};
inline uint qHash(const KeyedName<QString> &k, uint = 0) { return uint(keyedHash(k.text)); }
inline uint qHash(const KeyedName<QByteArray> &k, uint = 0)
{
    return uint(keyedHash(k.text.constData(), size_t(k.text.size())));
}

/// `path` spelled once: no empty names (doubled or trailing "/").
QString oneSpelling(const QString &path);

/// Entries of a record by a key: one sorted list, made with few
/// allocations however many entries a record holds, looked up by halving.
/// Sealed, it is shared by its copies: every guard that reads an unchanged
/// record uses the one list.
/// The entries of one key in an index (items whose `second` is the
/// entry): iterated as their numbers.
template <typename Iter>
struct EntryRange {
    Iter b, e;
    struct It {
        Iter at;
        int operator*() const { return at->second; }
        It &operator++()
        {
            ++at;
            return *this;
        }
        bool operator!=(const It &o) const { return at != o.at; }
    };
    It begin() const { return {b}; }
    It end() const { return {e}; }
    bool isEmpty() const { return b == e; }
};

template <typename Key>
class RecordIndex
{
public:
    using Item = std::pair<Key, int>;
    using Iter = typename std::vector<Item>::const_iterator;
    using Range = EntryRange<Iter>;
    void add(const Key &key, int entry)
    {
        if (!m_building)
            m_building = std::make_shared<std::vector<Item>>();
        m_building->emplace_back(key, entry);
    }
    void seal()
    {
        if (m_building)
            sortInStretches(*m_building);
        m_items = std::move(m_building);
    }
    Range range(const Key &key) const
    {
        const auto r = std::equal_range(items().cbegin(), items().cend(), Item{key, 0},
                                        [](const Item &a, const Item &b) { return a.first < b.first; });
        return {r.first, r.second};
    }
    bool contains(const Key &key) const
    {
        const Iter at = lowerBound(key);
        return at != end() && at->first == key;
    }
    bool isEmpty() const { return items().empty(); }
    /// The first item whose key is not below `key`; items follow in order.
    Iter lowerBound(const Key &key) const
    {
        return std::lower_bound(items().cbegin(), items().cend(), key,
                                [](const Item &a, const Key &k) { return a.first < k; });
    }
    Iter end() const { return items().cend(); }

private:
    /// Sorted: a large index by a few threads, a stretch each, then merged.
    static void sortInStretches(std::vector<Item> &v)
    {
        const auto less = [](const Item &a, const Item &b) { return a.first < b.first; };
        const int parts = v.size() < 16384 ? 1 : stretchesFor(8, 1);
        std::vector<size_t> at;
        for (int k = 0; k <= parts; ++k)
            at.push_back(v.size() * size_t(k) / size_t(parts));
        sideBySide(parts, [&](int k) { std::sort(v.begin() + at[k], v.begin() + at[k + 1], less); });
        for (int width = 1; width < parts; width *= 2) {
            const int pairs = (parts - width + 2 * width - 1) / (2 * width);
            sideBySide(pairs, [&](int p) {
                const int k = 2 * width * p;
                std::inplace_merge(v.begin() + at[k], v.begin() + at[k + width],
                                   v.begin() + at[std::min(parts, k + 2 * width)], less);
            });
        }
    }
    const std::vector<Item> &items() const
    {
        static const std::vector<Item> none;
        return m_items ? *m_items : none;
    }
    std::shared_ptr<std::vector<Item>> m_building;
    std::shared_ptr<const std::vector<Item>> m_items;
};

/// A key's 64-bit hash, for HashedIndex: a keyed hash (KeyedHash) of its
/// bytes, so that no record can be written whose keys crowd one stretch.
quint64 indexHash(quint64 key);
quint64 indexHash(const FileId &id);
quint64 indexHash(const QString &key);
quint64 indexHash(const QChar *key, int size);

/// Entries of a record by a key, looked up in a step or two however many
/// entries a record holds: one list in the order of the keys' hashes, and
/// where each stretch of hashes starts. Sealed, it is shared by its copies.
template <typename Key>
class HashedIndex
{
public:
    struct Item {
        quint64 hash = 0;
        Key first{};    ///< the key
        int second = 0; ///< the entry
    };
    using Iter = typename std::vector<Item>::const_iterator;
    using Range = EntryRange<Iter>;
    void add(const Key &key, int entry)
    {
        if (!m_building)
            m_building = std::make_shared<Table>();
        m_building->items.push_back({indexHash(key), key, entry});
    }
    /// Adds the items of `entries` at once: made by the caller, each
    /// with its key's indexHash (a large record's by a few threads).
    void addAll(std::vector<Item> entries)
    {
        if (!m_building)
            m_building = std::make_shared<Table>();
        if (m_building->items.empty())
            m_building->items = std::move(entries);
        else
            m_building->items.insert(m_building->items.end(), entries.begin(), entries.end());
    }
    void seal()
    {
        if (!m_building)
            return;
        // Placed by the top bits of their hashes, then in order within each
        // stretch, so that the entries of one key lie together.
        Table &t = *m_building;
        int bits = 2;
        while (bits < 30 && (size_t(1) << bits) < t.items.size())
            ++bits;
        t.shift = 64 - bits;
        const size_t buckets = size_t(1) << bits;
        t.starts.assign(buckets + 1, 0);
        for (const Item &i : t.items)
            ++t.starts[size_t(i.hash >> t.shift) + 1];
        for (size_t b = 0; b < buckets; ++b)
            t.starts[b + 1] += t.starts[b];
        std::vector<quint32> next(t.starts.begin(), t.starts.end() - 1);
        std::vector<Item> placed(t.items.size());
        for (Item &i : t.items)
            placed[next[size_t(i.hash >> t.shift)]++] = std::move(i);
        for (size_t b = 0; b < buckets; ++b)
            if (t.starts[b + 1] - t.starts[b] > 1)
                std::sort(placed.begin() + t.starts[b], placed.begin() + t.starts[b + 1], [](const Item &x, const Item &y) {
                    return x.hash < y.hash || (x.hash == y.hash && x.first < y.first);
                });
        t.items = std::move(placed);
        // A bit a hash, sixteen for each stretch: most keys not there are
        // told by one look at a small table.
        t.filterShift = t.shift - 4;
        t.filter.assign((size_t(1) << (bits + 4)) / 64, 0);
        for (const Item &i : t.items)
            t.filter[size_t(i.hash >> t.filterShift) / 64] |= quint64(1) << ((i.hash >> t.filterShift) % 64);
        m_table = std::move(m_building);
    }
    Range range(const Key &key) const { return range(key, indexHash(key)); }
    /// The same, with the key's indexHash already at hand.
    Range range(const Key &key, quint64 h) const
    {
        if (!m_table)
            return {};
        const Table &t = *m_table;
        const quint64 bit = h >> t.filterShift;
        if (!(t.filter[size_t(bit / 64)] & (quint64(1) << (bit % 64))))
            return {t.items.cend(), t.items.cend()};
        const size_t bucket = size_t(h >> t.shift);
        Iter at = t.items.cbegin() + t.starts[bucket], end = t.items.cbegin() + t.starts[bucket + 1];
        while (at != end && (at->hash != h || !(at->first == key)))
            ++at;
        Iter last = at;
        while (last != end && last->hash == h && last->first == key)
            ++last;
        return {at, last};
    }
    bool contains(const Key &key) const { return !range(key).isEmpty(); }
    bool isEmpty() const { return !m_table || m_table->items.empty(); }
    /// Every item, in the order of their hashes.
    const std::vector<Item> &items() const
    {
        static const std::vector<Item> none;
        return m_table ? m_table->items : none;
    }

private:
    struct Table {
        std::vector<Item> items;
        std::vector<quint32> starts; ///< by the top bits of a hash
        int shift = 63;
        std::vector<quint64> filter; ///< a bit for each hash met, by its top bits
        int filterShift = 59;
    };
    std::shared_ptr<Table> m_building;
    std::shared_ptr<const Table> m_table;
};

/// The targets of a record by the folders that hold them: each such folder
/// spelled with its closing '/', in order, and the targets in it. Only the
/// folders are sorted, far fewer than the targets of a large record.
struct TargetFolders {
    using Targets = std::vector<std::pair<QString, int>>; ///< one spelling, entry
    RecordIndex<QString> folders; ///< a folder, and its place in `targets`
    std::shared_ptr<const std::vector<Targets>> targets;
    /// Made from the index by target.
    static TargetFolders of(const HashedIndex<QString> &byTarget);
};

class MadeLinkGuard
{
public:
    /// Nothing is read until a file is met: each user's record the first
    /// time a file of theirs is.
    MadeLinkGuard();
    ~MadeLinkGuard();
    MadeLinkGuard(const MadeLinkGuard &) = delete;
    MadeLinkGuard &operator=(const MadeLinkGuard &) = delete;

    /// Before the item `path` goes (`st`: the item itself).
    void beginItem(const QString &path, const struct stat &st);

    /// Whether the entry `e` of the item (`name` in the folder `folder`
    /// below the item, "a/b/"; both empty for the item itself) stays for
    /// now: a file a made link may lead to (by its path, or by its
    /// identity), a file bearing the name of a target a standing link no
    /// longer finds (it may be that file, saved anew and moved), or any file
    /// of a user whose record cannot be read. A file decided on by
    /// settleItem is answered by that decision. A made link met, by its path
    /// or its own identity, is noted (endItem).
    bool holds(const EntryLook &e, const QByteArray &folder, const QByteArray &name);

    /// After the item went as far as it could: the entries of the made
    /// links the removal took leave the record, and so do those of the
    /// files it took once every link to them went with it, and those whose
    /// link a give-back took (madeLinkReplaced). An entry whose link and
    /// file merely are not where they were stays.
    void endItem();

    /// Why no file of the user `uid` can be told free: the user's record
    /// cannot be read. Empty when it can.
    QString unreadableFor(uid_t uid);

    /// The birth time of a file holds() held, looked at only then.
    void learnBorn(const EntryLook &e);

    /// True when holds() held a file not yet decided on.
    bool undecided() const { return !m_held.isEmpty(); }

    /// Decides on the files held in the item `name` of the open folder
    /// `parentFd`: each goes back to a link's place (the other links then
    /// leading there), may go with the item when every link to it does, or
    /// stays with the reason. One line each in `out` and in the log. True
    /// when some file went back or may go now.
    bool settleItem(int parentFd, const QByteArray &name, QVector<GivenBack> *out);

    /// madeLinkHold for the file `e` at `path`.
    QString holdReason(const QString &path, const EntryLook &e);

    /// madeLinkHold for the folder `e`, the item `name` of the open folder
    /// `parentFd` at `path`: the first file in it held, named.
    QString holdReasonIn(const QString &path, int parentFd, const QByteArray &name, const EntryLook &e);

private:
    struct User {
        bool known = false;
        QString why;
        QVector<MadeLink> links; ///< shared with every reader of the unchanged record
        QVector<qint64> seenAt;  ///< MadeLinkRecord::seenAt
        QVector<quint64> seenOn; ///< MadeLinkRecord::seenOn
        HashedIndex<FileId> byId;
        HashedIndex<QString> byTarget;      ///< by the target's one spelling
        TargetFolders targetFolders; ///< the same by folder, made once a folder asks
        bool inOrderMade = false;
        HashedIndex<QString> byLink;  ///< by the link's one spelling; made once a link is met
        HashedIndex<FileId> byLinkId; ///< by the link's own identity, once known; made with byLink
        HashedIndex<quint64> byPlaceFile; ///< by link place, target and file together; made with byLink
        bool byLinkMade = false;
        HashedIndex<quint64> byName; ///< by a hash of the target's file name
        QVector<QByteArray> targetBytes; ///< each target as spelled on disk, as read or once asked for
        QString itemFor;                      ///< the item `inside` was made for
        QHash<KeyedName<QByteArray>, QVector<int>> inside; ///< targets in that item, by path inside it
    };
    struct Held {
        uid_t uid = 0;
        QByteArray inside;
        FileId id;
        qint64 born = 0;
        QString byNameOf; ///< held by its name alone: the link that no longer finds it
        QString byNameWhy; ///< why no look tells whether it does; empty when one did
    };
    /// A made link met in the item, where.
    struct Met {
        uid_t uid = 0;
        MadeLink entry;
        QString at;
    };
    /// The entries of a file that goes with the item, where it is.
    struct GoesAlong {
        uid_t uid = 0;
        QVector<MadeLink> entries;
        QString at;
    };
    /// The link of `u` whose target bears the name `name` of the file `e`
    /// (empty: the item's own; in the folder `folder` below the item), or
    /// that name without what a Trash adds, and which stands while nothing
    /// is at its target; empty when none. Looked at with her rights alone: a
    /// run that cannot take them takes the first link of that name without
    /// a look, and `why` says so.
    QString leadsNowhereByName(uid_t uid, User &u, const EntryLook &e, const QByteArray &folder,
                               const QByteArray &name, QString *why);
    /// The names of the file `name` in `folder` (as leadsNowhereByName)
    /// without what a Trash adds to a name it holds already, when it lies in
    /// a Trash and bears such an addition (one for each reading of its
    /// extension); none otherwise.
    QVector<QByteArray> trashBareNames(const QByteArray &folder, const QByteArray &name) const;
    /// Whether `e` last changed before the reading of the record saw the
    /// target of the entry `i` be its very file, by a stamp of this machine's
    /// clock, at the step its file system keeps, on the mount the target lay
    /// on then: so it was not at the target then, nor moved since.
    bool changedBeforeSeen(const User &u, int i, const EntryLook &e);
    User &user(uid_t uid);
    /// The user's index by link, made when first asked for.
    const HashedIndex<QString> &linkIndex(uid_t uid, User &u);
    /// The user's targets by folder, made when first asked for.
    const TargetFolders &targetFolders(uid_t uid, User &u);
    /// Notes a link of the item that a record knows, for endItem.
    void metLink(const EntryLook &e, const QByteArray &inside);
    const QHash<KeyedName<QByteArray>, QVector<int>> &insideItem(uid_t uid, User &u);

    /// The entries whose target is the item or lies in it.
    QVector<int> targetsInItem(uid_t uid, User &u);

    QString m_item;          ///< the item's one spelling
    quint64 m_itemHash = 0;  ///< its indexHash
    uid_t m_itemOwner = 0;
    bool m_itemIsFile = false;
    QHash<uid_t, User> m_users;
    QVector<Held> m_held;               ///< held, not yet decided on
    QSet<FileId> m_heldIds;             ///< the identities of m_held
    QHash<FileId, QString> m_stays;     ///< decided: stays, and why
    QSet<FileId> m_mayGo;               ///< decided: goes with the item
    QVector<Met> m_linksMet;            ///< made links met in the item
    QVector<GoesAlong> m_goesAlong;     ///< files let go with the item
    QHash<quint64, qint64> m_stampSteps; ///< by mount: stampStepOf its file system
    std::unique_ptr<PathReach> m_reach;  ///< how a target's place is reached, made when first asked for
};

} // namespace vex
