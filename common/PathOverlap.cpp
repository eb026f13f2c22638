#include "common/PathOverlap.h"

#include "platform/Paths.h"

#include <algorithm>

namespace vex {

namespace {

bool isUnder(const QString &p, QLatin1String folder)
{
    return p.startsWith(folder) && (p.size() == folder.size() || p.at(folder.size()) == QLatin1Char('/'));
}

/// The folder that holds `path`; false for "/" and a name without a folder.
bool parentOf(const QString &path, QString &parent)
{
    if (path.size() <= 1)
        return false;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    if (slash == 0) {
        parent = QStringLiteral("/");
        return true;
    }
    parent = path.left(slash);
    while (parent.size() > 1 && parent.endsWith(QLatin1Char('/')))
        parent.chop(1);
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

QString PathOverlap::normal(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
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

void PathOverlap::passUp(const QString &path, qint64 delta, int listed)
{
    if (delta == 0 && listed == 0)
        return;
    bool held = false; // a listed folder above takes the change in
    QString at = path, parent;
    while (parentOf(at, parent)) {
        auto it = m_nodes.find(parent);
        if (it == m_nodes.end())
            it = m_nodes.insert(parent, Node());
        if (!held)
            it->below += delta;
        it->listedBelow += listed;
        if (!it->entries.empty())
            held = true;
        else if (it->listedBelow == 0)
            m_nodes.erase(it);
        if (held && listed == 0)
            return;
        at = parent;
    }
    if (!held)
        m_once += delta;
}

void PathOverlap::add(const QString &path, qint64 bytes, int slot, const void *owner, bool item)
{
    const QString key = normal(path);
    slot = qBound(0, slot, kSlots - 1);
    Node &n = m_nodes[key];
    const bool wasListed = !n.entries.empty();
    const qint64 before = share(n);
    countRepeated(n, -1);
    // Parts of a larger item first: such an entry may hold its bytes only as
    // part of that item, so the path takes its bytes from it. Then by slot.
    const auto at = std::find_if(n.entries.begin(), n.entries.end(), [slot, item](const Entry &e) {
        return std::make_pair(e.item, e.slot) > std::make_pair(item, slot);
    });
    n.entries.insert(at, Entry{owner, bytes, m_order++, slot, item});
    countRepeated(n, 1);
    const qint64 after = share(n);
    m_listed += bytes;
    passUp(key, after - before, wasListed ? 0 : 1);
}

bool PathOverlap::remove(const QString &path, const void *owner)
{
    const QString key = normal(path);
    const auto it = m_nodes.find(key);
    if (it == m_nodes.end())
        return false;
    Node &n = *it;
    const auto e = std::find_if(n.entries.begin(), n.entries.end(), [owner](const Entry &x) { return x.owner == owner; });
    if (e == n.entries.end())
        return false;
    const qint64 before = share(n);
    countRepeated(n, -1);
    m_listed -= e->bytes;
    n.entries.erase(e);
    countRepeated(n, 1);
    const qint64 after = share(n);
    const bool unlisted = n.entries.empty();
    if (unlisted && n.listedBelow == 0)
        m_nodes.erase(it);
    passUp(key, after - before, unlisted ? -1 : 0);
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
