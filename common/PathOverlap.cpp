#include "common/PathOverlap.h"

#include "platform/Paths.h"

#include <algorithm>

namespace vex {

namespace {

bool isUnder(const QString &p, QLatin1String folder)
{
    return p.startsWith(folder) && (p.size() == folder.size() || p.at(folder.size()) == QLatin1Char('/'));
}

/// Turns `path` into the folder that holds it, in place; false for "/" and
/// a name without a folder.
bool toParent(QStringView &path)
{
    if (path.size() <= 1)
        return false;
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    if (slash < 0)
        return false;
    path = path.left(slash == 0 ? 1 : slash);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return true;
}

} // namespace

PathKeys::PathKeys() : m_root(rootFolder()), m_mapped(m_root != QLatin1String("/")) {}

QString PathKeys::key(const QString &path) const
{
    if (!path.contains(QLatin1String("/.."))) {
        if (m_mapped ? path.size() > m_root.size() + 1 && path.startsWith(m_root)
                    && path.at(m_root.size()) == QLatin1Char('/')
                     : !isUnder(path, QLatin1String("/Users")) && !isUnder(path, QLatin1String("/private/var/root")))
            return path;
    }
    return macPath(unmapPath(path));
}

PathOverlap::PathOverlap() = default;

PathOverlap::~PathOverlap()
{
    for (Node *n : m_table)
        delete n;
}

PathOverlap::Node *PathOverlap::find(QStringView key, uint hash) const
{
    if (m_table.empty())
        return nullptr;
    const size_t mask = m_table.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Node *n = m_table[i];
        if (!n)
            return nullptr;
        if (n->hash == hash && n->key() == key)
            return n;
    }
}

void PathOverlap::insert(Node *n)
{
    const size_t mask = m_table.size() - 1;
    size_t i = n->hash & mask;
    while (m_table[i])
        i = (i + 1) & mask;
    m_table[i] = n;
}

void PathOverlap::resize(int slots)
{
    std::vector<Node *> old;
    old.swap(m_table);
    if (slots > 0)
        m_table.assign(size_t(slots), nullptr);
    for (Node *n : old) {
        if (n)
            insert(n);
    }
}

void PathOverlap::erase(Node *n)
{
    const size_t mask = m_table.size() - 1;
    size_t i = n->hash & mask;
    while (m_table[i] != n)
        i = (i + 1) & mask;
    // Later nodes of the run move back into the hole where their probe
    // passes it, so every lookup still reaches them.
    for (size_t j = (i + 1) & mask; m_table[j]; j = (j + 1) & mask) {
        const size_t home = m_table[j]->hash & mask;
        if (((j - home) & mask) >= ((j - i) & mask)) {
            m_table[i] = m_table[j];
            i = j;
        }
    }
    m_table[i] = nullptr;
    --m_count;
    // The table shrinks with the paths it holds and goes with the last.
    if (m_count == 0)
        resize(0);
    else if (m_table.size() > 16 && size_t(m_count) * 8 < m_table.size())
        resize(int(m_table.size() / 4));
}

PathOverlap::Node *PathOverlap::make(const QString &text, QStringView key, uint hash)
{
    // At most half full, so probes stay short.
    if (size_t(m_count + 1) * 2 > m_table.size())
        resize(m_table.empty() ? 16 : int(m_table.size() * 2));
    auto *n = new Node;
    n->text = text;
    n->length = int(key.size());
    n->hash = hash;
    insert(n);
    ++m_count;
    return n;
}

void PathOverlap::release(Node *n)
{
    while (n && --n->holds == 0 && n->entries.isEmpty()) {
        Node *up = n->parent;
        erase(n);
        delete n;
        n = up;
    }
}

PathOverlap::Place PathOverlap::place(const QString &path)
{
    QStringView key(path);
    while (key.size() > 1 && key.endsWith(QLatin1Char('/')))
        key.chop(1);
    uint hash = qHash(key);
    if (Node *found = find(key, hash))
        return Place(this, found);
    // Made from here up to the first folder that has a node already; each
    // holds the one above it.
    Node *made = make(path, key, hash);
    for (Node *below = made; toParent(key);) {
        hash = qHash(key);
        Node *folder = find(key, hash);
        const bool known = folder;
        if (!known)
            folder = make(path, key, hash);
        below->parent = folder;
        ++folder->holds;
        if (known)
            break;
        below = folder;
    }
    return Place(this, made);
}

void PathOverlap::countRepeated(const Node &n, int sign)
{
    bool first = true;
    for (const Entry &e : n.entries) {
        if (!e.item)
            continue;
        if (first)
            first = false;
        else
            m_repeated[e.slot] += sign;
    }
}

void PathOverlap::passUp(const Node &n, qint64 delta)
{
    if (delta == 0)
        return;
    for (Node *up = n.parent; up; up = up->parent) {
        up->below += delta;
        // A listed folder counts its own bytes: the change stops there.
        if (!up->entries.empty())
            return;
    }
    m_once += delta;
}

void PathOverlap::add(const Place &at, qint64 bytes, int slot, const void *owner, bool item)
{
    if (at.isNull() || at.m_index != this)
        return;
    slot = qBound(0, slot, kSlots - 1);
    Node &n = *at.m_node;
    const qint64 before = share(n);
    countRepeated(n, -1);
    // Parts of a larger item first: such an entry may hold its bytes only as
    // part of that item, so the path takes its bytes from it. Then by slot.
    const auto pos = std::find_if(n.entries.begin(), n.entries.end(), [slot, item](const Entry &e) {
        return std::make_pair(e.item, e.slot) > std::make_pair(item, slot);
    });
    n.entries.insert(pos, Entry{owner, bytes, m_order++, slot, item});
    countRepeated(n, 1);
    m_listed += bytes;
    passUp(n, share(n) - before);
}

bool PathOverlap::remove(const Place &at, const void *owner)
{
    if (at.isNull() || at.m_index != this)
        return false;
    Node &n = *at.m_node;
    const auto e = std::find_if(n.entries.begin(), n.entries.end(), [owner](const Entry &x) { return x.owner == owner; });
    if (e == n.entries.end())
        return false;
    const qint64 before = share(n);
    countRepeated(n, -1);
    m_listed -= e->bytes;
    n.entries.erase(e);
    countRepeated(n, 1);
    passUp(n, share(n) - before);
    return true;
}

qint64 PathOverlap::repeatedItems(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_repeated[slot] : 0;
}

qint64 PathOverlap::repeatedItems() const
{
    qint64 n = 0;
    for (qint64 r : m_repeated)
        n += r;
    return n;
}

} // namespace vex
