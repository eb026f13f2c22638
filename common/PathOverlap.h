#pragma once
// Bytes of paths that repeat or nest. One file can be listed twice (a
// download that is also a large file), and a folder can be listed together
// with a file inside it; a figure over such a list counts each byte once:
// a path listed before adds nothing, a path inside a listed folder adds
// nothing, and a folder listed after paths inside it adds its bytes less
// theirs. Entries come and go one at a time, each in time proportional to
// the depth of its path: a path's listed folders are found by walking its
// parent components, never by looking at the other entries.
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <unordered_map>
#include <vector>

namespace vex {

/// One key for the host form and the macOS form of a path: the host form,
/// as macPath(unmapPath(path)) gives it. The root is read once, and a path
/// that already is in its host form is taken as it stands, so a walk over
/// many rows does not build each path anew.
class PathKeys
{
public:
    PathKeys();
    QString key(const QString &path) const;

private:
    QString m_root;
    bool m_mapped;
};

class PathOverlap
{
public:
    /// Entries say where they come from by a slot (0 to kSlots - 1): of the
    /// entries of one path, the one of the lowest slot gives the path's
    /// bytes (the earliest added on a tie), unless one is a part of a larger
    /// item (not an item of its own), which gives them first.
    static constexpr int kSlots = 8;

    PathOverlap();
    ~PathOverlap();
    PathOverlap(const PathOverlap &) = delete;
    PathOverlap &operator=(const PathOverlap &) = delete;

    /// Where a path's entries go: found once, it serves every later add and
    /// remove of the path without looking the path up again, until clear().
    class Place
    {
    public:
        Place() = default;
        bool isNull() const { return !m_node; }
        bool operator==(const Place &o) const { return m_node == o.m_node; }

    private:
        friend class PathOverlap;
        explicit Place(void *node) : m_node(node) {}
        void *m_node = nullptr;
    };
    /// The place of `path` (a key: trailing "/" are ignored).
    Place place(const QString &path);

    /// Adds an entry with its bytes. `item` says whether the entry is an
    /// item of its own: of the item entries of one path, one is an item, the
    /// others are counted in repeatedItems. `owner` names the entry for
    /// remove().
    void add(Place at, qint64 bytes, int slot = 0, const void *owner = nullptr, bool item = true);
    void add(const QString &path, qint64 bytes, int slot = 0, const void *owner = nullptr, bool item = true)
    {
        add(place(path), bytes, slot, owner, item);
    }
    /// Takes out one entry of `owner`; false when there is none.
    bool remove(Place at, const void *owner);
    void clear();

    /// Every entry's bytes, as many times as the entries name them.
    qint64 listedBytes() const { return m_listed; }
    /// Each byte once.
    qint64 onceBytes() const { return m_once; }
    /// What listedBytes counts more than once.
    qint64 overlapBytes() const { return m_listed - m_once; }
    /// Item entries of `slot` whose path another item entry already counts
    /// (one of a lower slot, or an earlier one of the same slot). A path
    /// inside a listed folder stays an item of its own: it is a thing of
    /// its own to act on.
    qint64 repeatedItems(int slot) const;
    qint64 repeatedItems() const;

private:
    struct Entry
    {
        const void *owner;
        qint64 bytes;
        quint64 order;
        int slot;
        bool item;
    };
    struct Node
    {
        /// The folder that holds this path; null for "/" and a bare name.
        Node *parent = nullptr;
        /// The bytes the paths strictly inside this one add, each once.
        qint64 below = 0;
        /// The entries of this path: parts, then items; by slot; in the order added.
        std::vector<Entry> entries;
    };
    struct KeyHash
    {
        size_t operator()(const QString &s) const { return qHash(s); }
    };

    /// What a node adds to the figure of the folder above it.
    static qint64 share(const Node &n) { return n.entries.empty() ? n.below : n.entries.front().bytes; }
    /// The repeated items of one path, by slot, added (sign 1) or taken (-1).
    void countRepeated(const Node &n, int sign);
    /// Passes the change of a node's share to the folders above it, up to
    /// and with the first listed one, or to the figure when none is.
    void passUp(const Node &n, qint64 delta);

    /// Every path and folder that was ever listed, each linked to the one
    /// above it. Nodes never move, so the links hold; a node that holds
    /// nothing stays (marks come and go, and a path unchecked now is often
    /// checked again), until clear().
    std::unordered_map<QString, Node, KeyHash> m_nodes;
    qint64 m_listed = 0;
    qint64 m_once = 0;
    quint64 m_order = 0;
    qint64 m_repeated[kSlots] = {};
};

} // namespace vex
