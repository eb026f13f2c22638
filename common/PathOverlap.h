#pragma once
// Bytes of paths that repeat or nest. One file can be listed twice (a
// download that is also a large file), and a folder can be listed together
// with a file inside it; a figure over such a list counts each byte once:
// a path listed before adds nothing, a path inside a listed folder adds
// nothing, and a folder listed after paths inside it adds its bytes less
// theirs. Entries come and go one at a time, each in time proportional to
// the depth of its path: a path's listed folders are found by walking its
// parent components, never by looking at the other entries. What the index
// keeps for a path goes when nothing holds the path any more.
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <QtGlobal>

#include <utility>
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
    struct Node;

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
    /// remove of the path without looking the path up again. A path's place
    /// (and the places of the folders above it) stays while a Place or an
    /// entry holds it, and goes with the last of them; every Place must go
    /// before its index.
    class Place
    {
    public:
        Place() = default;
        Place(const Place &o) : m_index(o.m_index), m_node(o.m_node) { hold(); }
        Place(Place &&o) noexcept : m_index(o.m_index), m_node(o.m_node) { o.m_node = nullptr; }
        Place &operator=(Place o) noexcept
        {
            std::swap(m_index, o.m_index);
            std::swap(m_node, o.m_node);
            return *this;
        }
        ~Place()
        {
            if (m_node)
                m_index->release(m_node);
        }
        bool isNull() const { return !m_node; }
        bool operator==(const Place &o) const { return m_node == o.m_node; }

    private:
        friend class PathOverlap;
        Place(PathOverlap *index, Node *node) : m_index(index), m_node(node) { hold(); }
        void hold();
        PathOverlap *m_index = nullptr;
        Node *m_node = nullptr;
    };
    /// The place of `path` (a key: trailing "/" are ignored). The path's
    /// text is kept as it is given (shared, not copied), its folders' too.
    Place place(const QString &path);

    /// Adds an entry with its bytes. `item` says whether the entry is an
    /// item of its own: of the item entries of one path, one is an item, the
    /// others are counted in repeatedItems. `owner` names the entry for
    /// remove().
    void add(const Place &at, qint64 bytes, int slot = 0, const void *owner = nullptr, bool item = true);
    void add(const QString &path, qint64 bytes, int slot = 0, const void *owner = nullptr, bool item = true)
    {
        add(place(path), bytes, slot, owner, item);
    }
    /// Takes out one entry of `owner`; false when there is none.
    bool remove(const Place &at, const void *owner);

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
    /// Paths and folders the index holds now.
    int size() const { return m_count; }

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
        /// A path that begins with this one: this node's path is its first
        /// `length` characters. Shared with the path the node was made for.
        QString text;
        /// The folder that holds this path; null for "/" and a bare name.
        Node *parent = nullptr;
        /// The bytes the paths strictly inside this one add, each once.
        qint64 below = 0;
        uint hash = 0;
        int length = 0;
        /// Places and the nodes right below that hold this one.
        int holds = 0;
        /// The entries of this path: parts, then items; by slot; in the order added.
        QVarLengthArray<Entry, 1> entries;

        QStringView key() const { return QStringView(text).left(length); }
    };

    /// What a node adds to the figure of the folder above it.
    static qint64 share(const Node &n) { return n.entries.isEmpty() ? n.below : n.entries.front().bytes; }
    /// The repeated items of one path, by slot, added (sign 1) or taken (-1).
    void countRepeated(const Node &n, int sign);
    /// Passes the change of a node's share to the folders above it, up to
    /// and with the first listed one, or to the figure when none is.
    void passUp(const Node &n, qint64 delta);

    /// A node nothing holds goes, and so on up.
    void release(Node *n);
    Node *find(QStringView key, uint hash) const;
    Node *make(const QString &text, QStringView key, uint hash);
    /// The table of nodes by path: open addressing, linear probing.
    void insert(Node *n);
    void erase(Node *n);
    void resize(int slots);

    std::vector<Node *> m_table;
    int m_count = 0;
    qint64 m_listed = 0;
    qint64 m_once = 0;
    quint64 m_order = 0;
    qint64 m_repeated[kSlots] = {};
};

inline void PathOverlap::Place::hold()
{
    if (m_node)
        ++m_node->holds;
}

} // namespace vex
