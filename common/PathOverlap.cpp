#include "common/PathOverlap.h"

#include "platform/Paths.h"

#include <algorithm>

namespace vex {

namespace {

bool isUnder(const QString &p, QLatin1String folder)
{
    return p.startsWith(folder) && (p.size() == folder.size() || p.at(folder.size()) == QLatin1Char('/'));
}

/// Turns `path` into the folder that holds it, in place (no new string for
/// each level of a walk up); false for "/" and a name without a folder.
bool toParent(QString &path)
{
    if (path.size() <= 1)
        return false;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    path.truncate(slash == 0 ? 1 : slash);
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
PathOverlap::~PathOverlap() = default;

PathOverlap::Place PathOverlap::place(const QString &path)
{
    QString key = path;
    while (key.size() > 1 && key.endsWith(QLatin1Char('/')))
        key.chop(1);
    auto found = m_nodes.find(key);
    if (found != m_nodes.end())
        return Place(&found->second);
    // Made from here up to the first folder that has a node already.
    Node &made = m_nodes[key];
    Node *below = &made;
    while (toParent(key)) {
        const auto at = m_nodes.find(key);
        if (at != m_nodes.end()) {
            below->parent = &at->second;
            break;
        }
        Node &folder = m_nodes[key];
        below->parent = &folder;
        below = &folder;
    }
    return Place(&made);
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

void PathOverlap::add(Place at, qint64 bytes, int slot, const void *owner, bool item)
{
    if (at.isNull())
        return;
    slot = qBound(0, slot, kSlots - 1);
    Node &n = *static_cast<Node *>(at.m_node);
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

bool PathOverlap::remove(Place at, const void *owner)
{
    if (at.isNull())
        return false;
    Node &n = *static_cast<Node *>(at.m_node);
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

void PathOverlap::clear()
{
    m_nodes.clear();
    m_listed = 0;
    m_once = 0;
    std::fill(std::begin(m_repeated), std::end(m_repeated), 0);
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
