// The entry ids: files, folders and links by identity and by the state each
// was in when a look saw it or it went into an archive.
#include "platform/fileops/MoveParts.h"

#include "platform/FdGuard.h"

#include <QHash>

#include <zlib.h>

#include <algorithm>
#include <set>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace vex {
namespace moveparts {

namespace {

bool same(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

/// The CRC-32 of the regular file `e` as it is now, read through the folder
/// it was looked at in (of a link: of what it holds). False when it cannot
/// be read, is no longer `e`, or changed in any way while it was read.
bool crcNow(const EntryLook &e, quint32 &crc)
{
    if (e.atFd < 0 || !e.atName || !e.atName[0])
        return false;
    struct stat st;
    if (S_ISLNK(e.mode)) {
        char buf[4096];
        const ssize_t n = ::readlinkat(e.atFd, e.atName, buf, sizeof buf);
        if (n < 0 || size_t(n) >= sizeof buf || ::fstatat(e.atFd, e.atName, &st, AT_SYMLINK_NOFOLLOW) != 0
            || st.st_dev != e.dev || st.st_ino != e.ino || !same(st.st_ctim, e.ctime))
            return false;
        crc = quint32(::crc32(::crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(buf), uInt(n)));
        return true;
    }
    FdGuard fd(::openat(e.atFd, e.atName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != e.dev || st.st_ino != e.ino
        || !same(st.st_ctim, e.ctime))
        return false;
    uLong sum = ::crc32(0L, Z_NULL, 0);
    std::vector<char> buf(1 << 16);
    for (size_t got = buf.size(); got == buf.size();) {
        if (!readFull(fd.fd, buf.data(), buf.size(), got))
            return false;
        sum = ::crc32(sum, reinterpret_cast<const Bytef *>(buf.data()), uInt(got));
    }
    if (::fstat(fd.fd, &st) != 0 || !same(st.st_ctim, e.ctime) || st.st_size != e.size)
        return false;
    crc = quint32(sum);
    return true;
}

} // namespace

void EntryIds::add(const struct stat &st)
{
    m_entries.push_back({st.st_dev, st.st_ino, S_ISDIR(st.st_mode), quint64(st.st_nlink), qint64(st.st_size),
                         st.st_mtim, st.st_ctim, Entry::Unknown, 0});
}

void EntryIds::add(const EntryLook &e)
{
    m_entries.push_back({e.dev, e.ino, S_ISDIR(e.mode), e.links, e.size, e.mtime, e.ctime, Entry::Unknown, 0});
}

void EntryIds::seal()
{
    const auto byId = [](const Entry &a, const Entry &b) { return a.id() < b.id(); };
    std::stable_sort(m_entries.begin(), m_entries.end(), byId);
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                [](const Entry &a, const Entry &b) { return a.id() == b.id(); }),
                    m_entries.end());
}

void EntryIds::noteContent(dev_t dev, ino_t ino, quint32 crc)
{
    Entry *e = const_cast<Entry *>(find(dev, ino));
    if (!e)
        return;
    // Two names of one file read at two times may hold two contents.
    if (e->content == Entry::Unknown) {
        e->content = Entry::Known;
        e->crc = crc;
    } else if (e->crc != crc) {
        e->content = Entry::Mixed;
    }
}

bool EntryIds::holdsAsAdded(const EntryLook &e) const
{
    const Entry *was = find(e.dev, e.ino);
    if (!was || was->folder != S_ISDIR(e.mode))
        return false;
    if (was->folder)
        return true;
    if (was->size != e.size || !same(was->mtime, e.mtime))
        return false;
    if (same(was->ctime, e.ctime))
        return true;
    if (e.links >= was->links)
        return false;
    // A link's target cannot be rewritten; a file's bytes can, its times put back.
    if (S_ISLNK(e.mode))
        return true;
    quint32 crc = 0;
    return was->content == Entry::Known && crcNow(e, crc) && crc == was->crc;
}

const EntryIds::Entry *EntryIds::find(dev_t dev, ino_t ino) const
{
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), std::make_pair(dev, ino),
                                     [](const Entry &a, const std::pair<dev_t, ino_t> &id) { return a.id() < id; });
    return it != m_entries.end() && it->dev == dev && it->ino == ino ? &*it : nullptr;
}

EntryIds heldByArchive(int parentFd, const QByteArray &name, const QByteArray &fileEntry,
                       const std::vector<ArchivedEntry> &archived, bool *allThere)
{
    QHash<QByteArray, const ArchivedEntry *> byName;
    for (const ArchivedEntry &a : archived)
        byName.insert(a.name, &a);
    struct Held {
        EntryLook look;
        quint32 crc;
    };
    std::vector<Held> held;
    std::set<std::pair<dev_t, ino_t>> refused;
    int named = 0;
    forEachEntryAt(parentFd, name, [&](const EntryLook &e, const QByteArray &inside) {
        const bool folder = S_ISDIR(e.mode);
        if (folder && inside.isEmpty()) {
            held.push_back({e, 0}); // the item's own folder holds no entry of its own
            return true;
        }
        const ArchivedEntry *a = byName.value(inside.isEmpty() ? fileEntry : folder ? inside + '/' : inside);
        named += a ? 1 : 0;
        quint32 crc = 0;
        if (a && (folder || (a->size == quint64(e.size) && crcNow(e, crc) && crc == a->crc)))
            held.push_back({e, crc});
        else
            refused.insert({e.dev, e.ino});
        return true;
    });
    if (allThere)
        *allThere = named == int(archived.size());
    EntryIds ids;
    for (const Held &h : held)
        if (!refused.count({h.look.dev, h.look.ino}))
            ids.add(h.look);
    ids.seal();
    for (const Held &h : held)
        if (S_ISREG(h.look.mode))
            ids.noteContent(h.look.dev, h.look.ino, h.crc);
    return ids;
}

} // namespace moveparts
} // namespace vex
