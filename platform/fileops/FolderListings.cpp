#include "platform/fileops/FolderListings.h"

#include "platform/fdio/FileIo.h"
#include "platform/fdio/Reach.h"

#include <QFile>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace vex {

namespace {

/// Every change that alters which names a folder holds, or where the folder
/// is. A change of rights or content alone leaves the names as they were;
/// and a watch of those would cost a pass over every name the kernel keeps
/// of the folder.
constexpr quint32 kChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

/// A folder larger than this is looked into name by name, and so is every
/// folder once the listings hold this many names in all.
constexpr int kMostNames = 200000;
constexpr qint64 kMostNamesInAll = 1000000;

/// File systems whose every change is made by this machine's kernel, so
/// that a watch hears of it; another machine may change a network's, a
/// user-space one's or the layers below an overlay unheard.
bool changedHereAlone(__fsword_t type)
{
    switch (quint32(type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x58465342: // XFS
    case 0x9123683E: // Btrfs
    case 0x01021994: // tmpfs
    case 0xF2F52010: // F2FS
        return true;
    default:
        return false;
    }
}

bool atOrBelow(const QByteArray &path, const QByteArray &top)
{
    if (top == "/")
        return true;
    return path.startsWith(top) && (path.size() == top.size() || path.at(top.size()) == '/');
}

QByteArray folderOf(const QByteArray &path)
{
    const int cut = path.lastIndexOf('/');
    return cut <= 0 ? QByteArray("/") : path.left(cut);
}

} // namespace

FolderListings::~FolderListings()
{
    if (m_notify >= 0)
        ::close(m_notify);
    if (m_mounts >= 0)
        ::close(m_mounts);
    if (m_ready >= 0)
        ::close(m_ready);
}

bool FolderListings::watching()
{
    if (m_unwatchable)
        return false;
    if (m_notify < 0) {
        m_notify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // A change of the mounts changes what a path leads to unheard by
        // any watch: the mount table tells of it.
        m_mounts = ::open("/proc/thread-self/mountinfo", O_RDONLY | O_CLOEXEC);
        m_unwatchable = m_notify < 0 || m_mounts < 0;
        // Both told of in memory this process shares with the kernel where
        // it can be had: a file then asks at no call at all while nothing
        // happens. Else both asked at once, and only what woke since is
        // looked at again: a file asks at the cost of one call.
        if (!m_unwatchable && !m_ringRefused && m_ring.start({{m_notify, POLLIN}, {m_mounts, POLLPRI}}))
            return true;
        m_ringRefused = true;
        m_ready = m_unwatchable ? -1 : ::epoll_create1(EPOLL_CLOEXEC);
        epoll_event notify{}, mounts{};
        notify.events = EPOLLIN;
        notify.data.fd = m_notify;
        mounts.events = EPOLLPRI;
        mounts.data.fd = m_mounts;
        m_unwatchable = m_unwatchable || m_ready < 0
            || ::epoll_ctl(m_ready, EPOLL_CTL_ADD, m_notify, &notify) != 0
            || ::epoll_ctl(m_ready, EPOLL_CTL_ADD, m_mounts, &mounts) != 0;
    }
    return !m_unwatchable;
}

FolderListings::Answer FolderListings::at(uid_t uid, const QByteArray &target)
{
    const int cut = target.lastIndexOf('/');
    if (cut < 0 || cut + 1 >= target.size())
        return Answer::Unknown;
    const std::string_view name(target.constData() + cut + 1, size_t(target.size() - cut - 1));
    return at(uid, std::string_view(target.constData(), size_t(cut == 0 ? 1 : cut)), name,
              fileNameHash(name.data(), name.data() + name.size()));
}

FolderListings::Answer FolderListings::at(uid_t uid, std::string_view folder, std::string_view name, quint64 hash)
{
    if (m_listed == 0)
        return Answer::Unknown;
    takeReports();
    if (!m_last || m_lastKey.first != uid || m_lastKey.second.size() != int(folder.size())
        || std::memcmp(m_lastKey.second.constData(), folder.data(), folder.size()) != 0) {
        m_lastKey = {uid, QByteArray(folder.data(), int(folder.size()))};
        const auto it = m_listings.constFind(m_lastKey);
        m_last = it == m_listings.constEnd() ? nullptr : &*it;
    }
    if (!m_last || !m_last->done)
        return Answer::Unknown;
    if (!m_last->changed.isEmpty() && m_last->changed.contains(QByteArray(name.data(), int(name.size()))))
        return Answer::Unknown;
    return m_last->holds(name, hash) ? Answer::Taken : Answer::Empty;
}

bool FolderListings::Listing::holds(std::string_view name, quint64 hash) const
{
    if (places.empty())
        return false;
    const size_t mask = places.size() - 1;
    for (size_t at = size_t(hash) & mask;; at = (at + 1) & mask) {
        const Slot &s = places[at];
        if (s.size == 0)
            return false;
        if (s.hash == hash && s.size == name.size() && std::memcmp(spelled.data() + s.from, name.data(), name.size()) == 0)
            return true;
    }
}

void FolderListings::looked(uid_t uid, const QString &target)
{
    if (m_unwatchable)
        return;
    const QByteArray path = encodedPath(target);
    const Key key{uid, folderOf(path)};
    const auto listed = m_listings.constFind(key);
    if (!path.startsWith('/') || (listed != m_listings.constEnd() && listed->done))
        return;
    // Listed again after a change only as often as the looks show it pays.
    QPair<int, int> &tries = m_tries[key];
    if (++tries.first >= 2 * (tries.second + 1) && tries.second < 4) {
        ++tries.second;
        list(key, target);
    }
}

void FolderListings::list(const Key &key, const QString &target)
{
    if (!watching())
        return;
    // What was reported before is no concern of this listing.
    takeReports();
    m_last = nullptr;
    m_listings.insert(key, Listing{});
    if (!watchWays(key.second)) {
        dropListing(key);
        return;
    }
    // Reached as a removal reaches it, never through a link.
    const OpenParent at = openParentOf(target);
    if (!at.error.isEmpty() || at.absent || at.fd < 0) {
        dropListing(key);
        return;
    }
    std::string spelled;
    std::vector<quint32> ends;
    const int fd = ::openat(at.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        dropListing(key);
        return;
    }
    bool whole = true;
    errno = 0;
    while (const dirent *d = ::readdir(dir)) {
        if ((d->d_name[0] == '.' && (!d->d_name[1] || (d->d_name[1] == '.' && !d->d_name[2]))))
            continue;
        if (ends.size() >= size_t(kMostNames)) {
            whole = false;
            break;
        }
        spelled += d->d_name;
        ends.push_back(quint32(spelled.size()));
    }
    whole = whole && errno == 0;
    ::closedir(dir);
    // A change meanwhile dropped it, or marked the names it touched.
    takeReports();
    if (!whole)
        dropListing(key);
    else
        finish(key, std::move(spelled), ends);
}

bool FolderListings::watchWays(const QByteArray &folder)
{
    QVector<QByteArray> ways{QByteArray("/")};
    for (int i = 1; folder != "/" && i <= folder.size(); ++i)
        if (i == folder.size() || folder.at(i) == '/')
            ways.append(folder.left(i));
    for (const QByteArray &way : qAsConst(ways))
        if (watch(way) < 0)
            return false;
    return true;
}

void FolderListings::finish(const Key &key, std::string spelled, const std::vector<quint32> &ends)
{
    const auto it = m_listings.find(key);
    if (it == m_listings.end() || it->done)
        return;
    if (ends.size() > size_t(kMostNames) || m_names + qint64(ends.size()) > kMostNamesInAll) {
        dropListing(key);
        return;
    }
    // Each name found by its hash in a table at most half full.
    it->spelled = std::move(spelled);
    size_t width = 16;
    while (width < ends.size() * 2)
        width *= 2;
    it->places.assign(width, Listing::Slot{0, 0, 0});
    for (size_t i = 0, from = 0; i < ends.size(); from = ends[i++]) {
        const char *b = it->spelled.data() + from;
        const quint64 hash = fileNameHash(b, b + (ends[i] - from));
        size_t at = size_t(hash) & (width - 1);
        while (it->places[at].size != 0)
            at = (at + 1) & (width - 1);
        it->places[at] = {hash, quint32(from), quint32(ends[i] - from)};
    }
    it->count = ends.size();
    it->done = true;
    ++m_listed;
    m_names += qint64(ends.size());
}

QSet<QByteArray> FolderListings::watchFor(uid_t uid, const QList<QByteArray> &folders)
{
    QSet<QByteArray> watched;
    if (!watching())
        return watched;
    // What was reported before is no concern of these listings.
    takeReports();
    m_last = nullptr;
    for (const QByteArray &folder : folders) {
        const Key key{uid, folder};
        if (!folder.startsWith('/') || m_listings.contains(key))
            continue;
        m_listings.insert(key, Listing{});
        if (watchWays(folder))
            watched.insert(folder);
        else
            dropListing(key);
    }
    return watched;
}

void FolderListings::adopt(uid_t uid, const QByteArray &folder, std::string spelled, const std::vector<quint32> &ends)
{
    // A change since the folder was watched dropped it, or marked the
    // names it touched.
    takeReports();
    finish({uid, folder}, std::move(spelled), ends);
}

void FolderListings::forgo(uid_t uid, const QSet<QByteArray> &folders)
{
    for (const QByteArray &folder : folders) {
        const auto it = m_listings.constFind({uid, folder});
        if (it != m_listings.constEnd() && !it->done)
            dropListing({uid, folder});
    }
}

int FolderListings::watch(const QByteArray &folder)
{
    const auto known = m_watchOf.constFind(folder);
    if (known != m_watchOf.constEnd())
        return *known;
    const int wd = ::inotify_add_watch(m_notify, folder.constData(), kChanges | IN_ONLYDIR | IN_DONT_FOLLOW);
    if (wd < 0)
        return -1;
    // The same folder by two ways (a mount of it elsewhere): one watch
    // cannot tell which way a change came.
    const auto other = m_watched.constFind(wd);
    if (other != m_watched.constEnd())
        return -1;
    struct statfs fs;
    if (::statfs(folder.constData(), &fs) != 0 || !changedHereAlone(fs.f_type)) {
        ::inotify_rm_watch(m_notify, wd);
        return -1;
    }
    m_watched.insert(wd, folder);
    m_watchOf.insert(folder, wd);
    return wd;
}

void FolderListings::takeReports()
{
    if (m_notify < 0 || m_unwatchable)
        return;
    if (m_ring.answers()) {
        if (m_ring.quiet())
            return;
        std::vector<int> ready;
        if (!m_ring.take(&ready)) {
            m_ringRefused = true;
            startAnew();
            return;
        }
        if (std::find(ready.begin(), ready.end(), 1) != ready.end())
            dropAll(); // the mounts changed
        if (std::find(ready.begin(), ready.end(), 0) != ready.end())
            readNotices();
        return;
    }
    // The ring tells only the thread it was started on: on another, all
    // is watched anew from that thread.
    if (m_ready < 0) {
        startAnew();
        return;
    }
    epoll_event woke[2];
    const int n = ::epoll_wait(m_ready, woke, 2, 0);
    if (n == 0)
        return;
    bool cannotTell = n < 0;
    for (int i = 0; i < n; ++i)
        if (woke[i].data.fd != m_notify || (woke[i].events & (EPOLLERR | EPOLLHUP)))
            cannotTell = true; // the mounts changed, or the watch cannot tell
    if (cannotTell) {
        dropAll();
        return;
    }
    readNotices();
}

void FolderListings::readNotices()
{
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(m_notify, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return;
        if (got <= 0) {
            dropAll();
            return;
        }
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= got;) {
            const auto *e = reinterpret_cast<const inotify_event *>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + e->len);
            if (e->mask & IN_Q_OVERFLOW) {
                dropAll();
                continue;
            }
            const auto w = m_watched.constFind(e->wd);
            if (w == m_watched.constEnd())
                continue; // a watch given up
            const QByteArray folder = *w;
            if (e->len == 0 || e->name[0] == 0) {
                // The folder itself moved or went.
                changedAt(folder);
                continue;
            }
            const QByteArray name(e->name);
            for (auto it = m_listings.begin(); it != m_listings.end(); ++it)
                if (it.key().second == folder)
                    it->changed.insert(name);
            changedAt(folder == "/" ? "/" + name : folder + '/' + name);
        }
    }
}

void FolderListings::startAnew()
{
    dropAll();
    m_ring.stop();
    for (int *fd : {&m_notify, &m_mounts, &m_ready})
        if (*fd >= 0)
            ::close(std::exchange(*fd, -1));
}

void FolderListings::dropListing(const Key &key)
{
    m_last = nullptr;
    const auto it = m_listings.find(key);
    if (it == m_listings.end())
        return;
    m_listed -= it->done ? 1 : 0;
    m_names -= qint64(it->count);
    m_listings.erase(it);
}

void FolderListings::changedAt(const QByteArray &path)
{
    m_last = nullptr;
    for (auto it = m_listings.begin(); it != m_listings.end();) {
        if (atOrBelow(it.key().second, path)) {
            m_listed -= it->done ? 1 : 0;
            m_names -= qint64(it->count);
            it = m_listings.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_watchOf.begin(); it != m_watchOf.end();) {
        if (atOrBelow(it.key(), path)) {
            ::inotify_rm_watch(m_notify, *it);
            m_watched.remove(*it);
            it = m_watchOf.erase(it);
        } else {
            ++it;
        }
    }
}

void FolderListings::dropAll()
{
    m_last = nullptr;
    m_listings.clear();
    m_listed = 0;
    m_names = 0;
    for (int wd : qAsConst(m_watchOf))
        ::inotify_rm_watch(m_notify, wd);
    m_watchOf.clear();
    m_watched.clear();
}

} // namespace vex
