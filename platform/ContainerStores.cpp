#include "platform/ContainerStores.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {

// What a folder tells of being a store.
enum class Verdict { No, Yes, Doubt };

// The folders of a walk kept open at the most, so that a hostile depth
// never runs out of descriptors: the deeper ones, and the start.
constexpr size_t kKeptOpen = 32;

// The drivers each engine names its layer folders after.
const char *const kStorageDrivers[] = {"overlay", "vfs", "btrfs", "zfs", "aufs", "devicemapper"};
const char *const kDockerDrivers[] = {"overlay2", "overlay", "fuse-overlayfs", "btrfs",
                                      "zfs",      "aufs",    "devicemapper",   "vfs"};

int openFolderAt(int dir, const char *name)
{
    // Path-only: it needs no read right on the folder and opens nothing else.
    return ::openat(dir, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

/// Whether a failed look leaves a doubt: nothing there (or a file or link
/// where a folder was) is no store; anything else cannot be told.
bool doubtAfter(int err)
{
    return err != ENOENT && err != ENOTDIR && err != ELOOP;
}

/// A folder looked at for marks. Only its owner's and root's count, as
/// another user can put anything in a folder anyone may write in; the owner
/// is read at the first entry that is not root's, which most folders, having
/// no mark at all, never reach.
class Looked
{
public:
    explicit Looked(int fd) : m_fd(fd) {}
    int fd() const { return m_fd; }

    /// 1 when the entry `st` may be a mark here, 0 when not, -1 when the
    /// folder's owner cannot be told.
    int counts(const struct stat &st)
    {
        if (st.st_uid == 0)
            return 1;
        if (!m_ownerRead) {
            struct stat own;
            if (::fstat(m_fd, &own) != 0)
                return -1;
            m_owner = own.st_uid;
            m_ownerRead = true;
        }
        return st.st_uid == m_owner ? 1 : 0;
    }

private:
    int m_fd;
    uid_t m_owner = 0;
    bool m_ownerRead = false;
};

/// The type of the entry `names` (one below the other) in the folder `top`,
/// no link followed: 0 when there is none or when it or a folder on the way
/// to it is no mark of `top`'s, -1 when it cannot be told.
int modeBelow(Looked &top, std::initializer_list<const char *> names)
{
    Fd held;
    int at = top.fd();
    struct stat st;
    const char *const *name = names.begin();
    for (; name + 1 != names.end(); ++name) {
        held = Fd(openFolderAt(at, *name));
        if (!held.valid())
            return doubtAfter(errno) ? -1 : 0;
        if (::fstat(held.get(), &st) != 0)
            return -1;
        const int counts = top.counts(st);
        if (counts <= 0)
            return counts;
        at = held.get();
    }
    if (::fstatat(at, *name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return doubtAfter(errno) ? -1 : 0;
    const int counts = top.counts(st);
    return counts <= 0 ? counts : int(st.st_mode & S_IFMT);
}

Verdict storeAt(int fd)
{
    Looked dir(fd);
    // containers-storage locks the whole store at its top, beside the
    // layer store of its driver.
    int m = modeBelow(dir, {"storage.lock"});
    if (m < 0)
        return Verdict::Doubt;
    if (S_ISREG(m)) {
        for (const char *driver : kStorageDrivers) {
            const int layers = modeBelow(dir, {(QByteArray(driver) + "-layers").constData()});
            if (layers < 0 || S_ISDIR(layers))
                return layers < 0 ? Verdict::Doubt : Verdict::Yes;
        }
    }
    // docker's data-root: its containers' folder, with the volumes' database
    // or the image store of a driver beside that driver's layers.
    m = modeBelow(dir, {"containers"});
    if (m < 0)
        return Verdict::Doubt;
    if (S_ISDIR(m)) {
        const int volumes = modeBelow(dir, {"volumes", "metadata.db"});
        if (volumes < 0 || S_ISREG(volumes))
            return volumes < 0 ? Verdict::Doubt : Verdict::Yes;
        for (const char *driver : kDockerDrivers) {
            const int layers = modeBelow(dir, {driver});
            if (layers < 0)
                return Verdict::Doubt;
            if (layers == 0)
                continue;
            const int layerDb = modeBelow(dir, {"image", driver, "layerdb"});
            if (layerDb < 0 || S_ISDIR(layerDb))
                return layerDb < 0 ? Verdict::Doubt : Verdict::Yes;
        }
    }
    // containerd's root: its metadata database, whichever snapshotter.
    m = modeBelow(dir, {"io.containerd.metadata.v1.bolt", "meta.db"});
    if (m < 0 || S_ISREG(m))
        return m < 0 ? Verdict::Doubt : Verdict::Yes;
    return Verdict::No;
}

bool isBelow(const QByteArray &path, const QByteArray &folder)
{
    return path == folder || folder == "/" || (path.startsWith(folder) && path.at(folder.size()) == '/');
}

} // namespace

ContainerStores::ContainerStores()
    : m_root(QFile::encodeName(rootFolder()))
{
}

bool ContainerStores::holds(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    if (!clean.startsWith(QLatin1Char('/')) || clean.size() < 2 || clean.contains(QChar(0)))
        return false;
    return folderHolds(QFile::encodeName(slash == 0 ? QStringLiteral("/") : clean.left(slash)));
}

bool ContainerStores::folderHolds(const QByteArray &folder)
{
    const auto known = m_known.constFind(folder);
    if (known != m_known.constEnd())
        return known.value();
    auto remember = [&](bool inStore) {
        m_known.insert(folder, inStore);
        return inStore;
    };
    // The root as the program was given it; below it nothing is followed.
    const QByteArray start = m_root != "/" && isBelow(folder, m_root) ? m_root : QByteArray("/");
    if (!m_open.empty() && m_open.front().path != start)
        m_open.clear();
    while (!m_open.empty() && !isBelow(folder, m_open.back().path))
        m_open.pop_back();
    if (m_open.empty()) {
        Fd fd(::open(start.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!fd.valid())
            return remember(doubtAfter(errno));
        if (!m_known.contains(start))
            m_known.insert(start, storeAt(fd.get()) != Verdict::No);
        m_open.push_back({start, std::move(fd)});
    }
    // Everything below a store lies in it. A walk ends at the first store,
    // so of the folders kept open only the deepest can lie in one.
    QByteArray at = m_open.back().path;
    if (m_known.value(at))
        return remember(true);
    if (at == folder)
        return false;
    const QList<QByteArray> names = folder.mid(at == "/" ? 1 : at.size() + 1).split('/');
    for (const QByteArray &name : names) {
        at = at == "/" ? "/" + name : at + '/' + name;
        Fd fd(openFolderAt(m_open.back().fd.get(), name.constData()));
        if (!fd.valid())
            return remember(doubtAfter(errno));
        const auto k = m_known.constFind(at);
        const bool inStore = k != m_known.constEnd() ? k.value() : storeAt(fd.get()) != Verdict::No;
        m_known.insert(at, inStore);
        if (m_open.size() >= kKeptOpen)
            m_open.erase(m_open.begin() + 1);
        m_open.push_back({at, std::move(fd)});
        if (inStore)
            return remember(true);
    }
    return false;
}

bool isContainerStorage(const QString &path)
{
    ContainerStores fresh;
    return fresh.holds(path);
}

} // namespace vex
