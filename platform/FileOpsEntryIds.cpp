// The entry ids: files, folders and links by identity and by the state each
// was in when a look saw it or it went into an archive.
#include "platform/FileOpsMoveParts.h"

#include <algorithm>

namespace vex {
namespace moveparts {

namespace {

bool same(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

void EntryIds::add(const struct stat &st)
{
    m_entries.push_back({st.st_dev, st.st_ino, S_ISDIR(st.st_mode), quint64(st.st_nlink), qint64(st.st_size),
                         st.st_mtim, st.st_ctim});
}

void EntryIds::seal()
{
    const auto byId = [](const Entry &a, const Entry &b) { return a.id() < b.id(); };
    std::stable_sort(m_entries.begin(), m_entries.end(), byId);
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                [](const Entry &a, const Entry &b) { return a.id() == b.id(); }),
                    m_entries.end());
}

bool EntryIds::holdsAsAdded(const EntryLook &e) const
{
    const Entry *was = find(e.dev, e.ino);
    if (!was || was->folder != S_ISDIR(e.mode))
        return false;
    return was->folder
        || (was->size == e.size && same(was->mtime, e.mtime) && (same(was->ctime, e.ctime) || e.links < was->links));
}

const EntryIds::Entry *EntryIds::find(dev_t dev, ino_t ino) const
{
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), std::make_pair(dev, ino),
                                     [](const Entry &a, const std::pair<dev_t, ino_t> &id) { return a.id() < id; });
    return it != m_entries.end() && it->dev == dev && it->ino == ino ? &*it : nullptr;
}

} // namespace moveparts
} // namespace vex
