#include "scan/FolderSize.h"

#include "platform/FolderStack.h"
#include "platform/Paths.h"
#include "platform/TemporaryNames.h"
#include "platform/VisibleText.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

thread_local qint64 dwSize = 0;

namespace vexscan {

namespace {

thread_local const std::atomic<bool> *t_stopFlag = nullptr;

/// How many entries a folder read takes between two looks at the stop flag.
constexpr int kStopPollEvery = 512;

bool isDots(const char *n)
{
    return n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0));
}

ItemType typeOf(mode_t m)
{
    if (S_ISREG(m))
        return ItemType::File;
    if (S_ISDIR(m))
        return ItemType::Folder;
    if (S_ISLNK(m))
        return ItemType::Link;
    return ItemType::Other;
}

ItemType typeOfEntry(int dirFd, const char *name, unsigned char type)
{
    switch (type) {
    case DT_REG:
        return ItemType::File;
    case DT_DIR:
        return ItemType::Folder;
    case DT_LNK:
        return ItemType::Link;
    case DT_UNKNOWN: {
        struct stat st;
        if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return ItemType::Missing;
        return typeOf(st.st_mode);
    }
    default:
        return ItemType::Other;
    }
}

/// `raw` decoded into `decoded` when it comes back unchanged; otherwise
/// logs that the entry is left out.
bool spellable(const QByteArray &raw, QString &decoded, const QString &folder)
{
    if (vex::decodeExactly(raw, &decoded))
        return true;
    qWarning("leaving out a name the file-system encoding cannot spell: %s/%s", qUtf8Printable(visibleText(folder)),
             qUtf8Printable(visibleName(raw)));
    return false;
}

struct Entry
{
    QByteArray name;
    ItemType type;
};

/// Reads the open folder `fd` (not taken). With `folderOnly`, entries other
/// than folders go to `each` at once and only folders are kept. False when
/// the scan was stopped meanwhile.
template <class Each>
bool readFolder(int fd, bool foldersOnly, std::vector<Entry> &out, Each each)
{
    // Read straight from the folder's own descriptor: no second descriptor
    // and no directory stream per folder, which a walk of many small
    // folders would pay for again and again.
    alignas(dirent64) char buffer[32768];
    int sincePoll = 0;
    for (;;) {
        const ssize_t got = getdents64(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *e = reinterpret_cast<const dirent64 *>(buffer + at);
            at += e->d_reclen;
            if (++sincePoll == kStopPollEvery) {
                sincePoll = 0;
                if (stopRequested())
                    return false;
            }
            if (isDots(e->d_name))
                continue;
            const ItemType t = typeOfEntry(fd, e->d_name, e->d_type);
            if (t == ItemType::Missing)
                continue;
            if (foldersOnly && t != ItemType::Folder)
                each(fd, e->d_name, t);
            else
                out.push_back({QByteArray(e->d_name), t});
        }
    }
    return !stopRequested();
}

/// Depth-first walk below the open folder `topFd` (taken), never through a
/// link, with a bounded number of folders open whatever the depth.
/// `visit(dirFd, name, type)` runs for every entry; a folder it answers true
/// for is entered, with `enter(name)` before its entries are read and
/// `leave()` after its last. Sorted: a folder's entries come in byte order,
/// each folder entered right after its own entry. Unsorted: a folder's other
/// entries come while it is read, its folders after. Ends early when the
/// scan is stopped.
template <class Visit, class Enter, class Leave>
void walkBelow(int topFd, bool sorted, Visit visit, Enter enter, Leave leave)
{
    struct Level
    {
        std::vector<Entry> entries;
        size_t next = 0;
    };
    vex::FolderStack folders;
    std::vector<Level> levels;
    auto read = [&](Level &level) {
        if (!readFolder(folders.top(), !sorted, level.entries, visit))
            return false;
        if (sorted)
            std::sort(level.entries.begin(), level.entries.end(),
                      [](const Entry &a, const Entry &b) { return a.name < b.name; });
        return true;
    };
    if (!folders.push(topFd))
        return;
    levels.emplace_back();
    if (!read(levels.back()))
        return;
    while (!levels.empty()) {
        if (stopRequested())
            return;
        Level &level = levels.back();
        if (level.next < level.entries.size()) {
            const Entry e = std::move(level.entries[level.next++]);
            const int dirFd = folders.top();
            if (!visit(dirFd, e.name.constData(), e.type) || e.type != ItemType::Folder)
                continue;
            const int fd = openat(dirFd, e.name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 || !folders.push(fd))
                continue;
            enter(e.name);
            levels.emplace_back();
            if (!read(levels.back()))
                return;
            continue;
        }
        levels.pop_back();
        const bool wasTop = levels.empty();
        if (!folders.pop())
            return; // a folder above moved away: what is left is no longer below the item
        if (!wasTop)
            leave();
    }
}

int openFolder(const QString &path)
{
    return open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

/// `start` with the folders above it resolved under the root; empty when
/// they are missing or lead out of the root.
QString resolvedStart(const QString &start)
{
    const int slash = start.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return start;
    const QString parent = slash == 0 ? QStringLiteral("/") : start.left(slash);
    const QString real = vex::resolvedUnderRoot(parent);
    if (real.isEmpty())
        return QString();
    return (real == QLatin1String("/") ? QString() : real) + start.mid(slash);
}


/// The visit of a counting walk: every entry is counted by its bytes on
/// disk, whatever its name spells, as removing the folder removes them all,
/// an entry at one of the program's temporary names too.
auto countingVisit(FolderTotals &t)
{
    return [&t](int dirFd, const char *name, ItemType type) {
        if (type == ItemType::Folder)
            return true;
        if (type == ItemType::File) {
            struct stat st;
            if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                return false;
            t.bytes += st.st_size; // a link adds no bytes
        } else if (type != ItemType::Link) {
            return false; // sockets, pipes and devices are no findings
        }
        if (std::strcmp(name, ".DS_Store") != 0)
            ++t.files;
        return false;
    };
}

/// Folders of a split walk: each is a name inside an open parent.
struct Part
{
    int parent;
    QByteArray name;
};

/// How long a walk runs alone before it asks for helpers: a small folder
/// never pays for them.
constexpr qint64 kAloneNs = 2000000;

/// Totals of the open folder `topFd` (taken). The folders of its first
/// levels become parts that the calling thread and, once the walk proves
/// long, a few helpers of the walk pool take one by one; each part is opened
/// inside its parent without following a link and walked as a whole.
FolderTotals splitTotals(int topFd)
{
    FolderTotals t;
    std::vector<int> parents{topFd};
    std::vector<Part> parts;
    {
        // The top level (and the next ones while they hold few folders) is
        // read here; their files are counted at once.
        std::vector<Entry> folders;
        if (!readFolder(topFd, true, folders, countingVisit(t))) {
            close(topFd);
            return t;
        }
        for (Entry &e : folders)
            parts.push_back({topFd, std::move(e.name)});
        for (int level = 0; level < 2 && !parts.empty() && parts.size() < 8; ++level) {
            std::vector<Part> next;
            for (const Part &p : parts) {
                const int fd = openat(p.parent, p.name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (fd < 0)
                    continue;
                parents.push_back(fd);
                folders.clear();
                if (!readFolder(fd, true, folders, countingVisit(t)))
                    break;
                for (Entry &e : folders)
                    next.push_back({fd, std::move(e.name)});
            }
            parts.swap(next);
            if (stopRequested())
                parts.clear();
        }
    }

    std::atomic<size_t> nextPart{0};
    std::mutex m;
    auto walkParts = [&](FolderTotals &own) {
        for (size_t i; (i = nextPart.fetch_add(1)) < parts.size();) {
            if (stopRequested())
                return;
            const Part &p = parts[i];
            const int fd = openat(p.parent, p.name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd >= 0)
                walkBelow(fd, false, countingVisit(own), [](const QByteArray &) {}, [] {});
        }
    };
    WalkHelpers helpers([&] {
        FolderTotals own;
        walkParts(own);
        std::lock_guard<std::mutex> lock(m);
        t.bytes += own.bytes;
        t.files += own.files;
    });

    QElapsedTimer clock;
    clock.start();
    const int wanted = walkPool().maxThreadCount();
    FolderTotals own;
    for (;;) {
        const size_t left = parts.size() - qMin(parts.size(), nextPart.load());
        // Helpers are asked for again and again: another walk may have
        // given its back meanwhile.
        while (helpers.borrowed() < wanted && size_t(helpers.borrowed()) + 1 < left && clock.nsecsElapsed() > kAloneNs
               && helpers.borrow()) {
        }
        if (stopRequested())
            break;
        // One part at a time here, so helpers can still be asked for.
        const size_t mine = nextPart.fetch_add(1);
        if (mine >= parts.size())
            break;
        const Part &p = parts[mine];
        const int fd = openat(p.parent, p.name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            walkBelow(fd, false, countingVisit(own), [](const QByteArray &) {}, [] {});
    }
    helpers.waitAll();
    t.bytes += own.bytes;
    t.files += own.files;
    for (int fd : parents)
        close(fd);
    return t;
}
} // namespace

StopScope::StopScope(const std::atomic<bool> *flag)
    : m_previous(t_stopFlag)
{
    t_stopFlag = flag;
}

StopScope::~StopScope()
{
    t_stopFlag = m_previous;
}

QThreadPool &walkPool()
{
    // Threads a walk may borrow; a few, as the workers run side by side.
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(qBound(1, QThread::idealThreadCount() / 2, 4));
        p->setExpiryTimeout(5000);
        return p;
    }();
    return *pool;
}

WalkHelpers::WalkHelpers(std::function<void()> work)
    : m_work(std::move(work)), m_stop(t_stopFlag)
{
}

WalkHelpers::~WalkHelpers()
{
    waitAll();
}

bool WalkHelpers::borrow()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_running;
    }
    const bool started = walkPool().tryStart(std::function<void()>([this] {
        {
            const StopScope scope(m_stop);
            m_work();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (--m_running == 0)
            m_returned.notify_all();
    }));
    if (!started) {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_running;
        return false;
    }
    ++m_borrowed;
    return true;
}

void WalkHelpers::waitAll()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_returned.wait(lock, [this] { return m_running == 0; });
}

bool stopRequested()
{
    return t_stopFlag && t_stopFlag->load(std::memory_order_relaxed);
}

ItemType itemType(const QString &path)
{
    if (path.isEmpty())
        return ItemType::Missing;
    struct stat st;
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return ItemType::Missing;
    return typeOf(st.st_mode);
}

FolderTotals folderTotals(const QString &path, const std::function<void()> &perFolder)
{
    FolderTotals t;
    if (path.isEmpty())
        return t;
    const int fd = openFolder(path);
    if (fd < 0)
        return t;
    if (perFolder) {
        // The callback belongs to this thread: the walk stays on it.
        perFolder();
        walkBelow(fd, false, countingVisit(t), [&perFolder](const QByteArray &) { perFolder(); }, [] {});
        return t;
    }
    return splitTotals(fd);
}

qint64 folderBytes(const QString &path)
{
    return folderTotals(path).bytes;
}

qint64 itemSize(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    if (S_ISDIR(st.st_mode))
        return folderBytes(path);
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
        return st.st_size;
    return 0;
}

QStringList listFolderNames(const QString &folder, QString *listed)
{
    QStringList out;
    if (listed)
        listed->clear();
    if (folder.isEmpty())
        return out;
    // The folder itself may be reached through a link, as `ls` does, but only
    // to a place under the root, and what is listed is named without links.
    const QString real = vex::resolvedUnderRoot(folder);
    if (real.isEmpty())
        return out;
    const int fd = openFolder(real);
    if (fd < 0)
        return out;
    bool complete = false;
    out = listOpenFolderNames(fd, real, &complete);
    close(fd);
    if (complete && listed)
        *listed = real;
    return out;
}

QStringList listOpenFolderNames(int fd, const QString &folder, bool *complete)
{
    QStringList out;
    std::vector<Entry> entries;
    const bool whole = readFolder(fd, false, entries, [](int, const char *, ItemType) {});
    if (complete)
        *complete = whole;
    if (!whole)
        return out;
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    out.reserve(int(entries.size()));
    for (const Entry &e : entries) {
        QString name;
        if (isOfferable(e.name) && spellable(e.name, name, folder))
            out.append(name);
    }
    return out;
}

quint32 countEntries(const QString &path)
{
    switch (itemType(path)) {
    case ItemType::Missing:
        return 0;
    case ItemType::Folder:
        break;
    default:
        return 1;
    }
    const int fd = openFolder(path);
    if (fd < 0)
        return 0;
    DIR *dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return 0;
    }
    quint32 n = 0;
    while (dirent *e = readdir(dir)) {
        if (!isDots(e->d_name))
            ++n;
        if ((n % kStopPollEvery) == 0 && stopRequested())
            break;
    }
    closedir(dir);
    return n;
}

void walkTree(const QString &start, const WalkFn &fn)
{
    const QString begin = resolvedStart(start);
    const ItemType t = itemType(begin);
    if (t == ItemType::Missing)
        return;
    const int slash = begin.lastIndexOf(QLatin1Char('/'));
    const QString startName = slash >= 0 ? begin.mid(slash + 1) : begin;
    if (!isOfferable(QFile::encodeName(startName)))
        return;
    fn(begin, startName, t);
    if (t != ItemType::Folder)
        return;
    const int fd = openFolder(begin);
    if (fd < 0)
        return;
    // One path grows and shrinks with the walk, so a deep tree does not keep
    // a copy of its path per level.
    QString path = begin;
    std::vector<int> lengths;
    walkBelow(
        fd, true,
        [&](int, const char *raw, ItemType type) {
            const QByteArray bytes(raw);
            QString name;
            if (!isOfferable(bytes) || !spellable(bytes, name, path))
                return false;
            fn(path + QLatin1Char('/') + name, name, type);
            return type == ItemType::Folder;
        },
        [&](const QByteArray &raw) {
            lengths.push_back(path.size());
            path += QLatin1Char('/') + QFile::decodeName(raw);
        },
        [&] {
            path.truncate(lengths.back());
            lengths.pop_back();
        });
}

bool isOfferable(const QByteArray &name)
{
    return !vex::isTemporaryName(name);
}

bool isOfferablePath(const QString &path)
{
    for (const QByteArray &part : QFile::encodeName(path).split('/')) {
        if (!isOfferable(part))
            return false;
    }
    return true;
}

bool nameMatches(const QString &pattern, const QString &name)
{
    return fnmatch(QFile::encodeName(pattern).constData(), QFile::encodeName(name).constData(), 0) == 0;
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/'));
}

} // namespace vexscan

qint64 GetSize(const QString &path)
{
    if (vexscan::itemType(path) != vexscan::ItemType::Folder)
        return dwSize;
    // Let a worker's own queued events through, as once per folder measured;
    // never in the GUI thread, where it could start a nested tree builder.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        QCoreApplication::processEvents();
    dwSize += vexscan::folderBytes(path);
    return dwSize;
}

qint64 MeasureItem(const QString &path)
{
    if (vexscan::itemType(path) == vexscan::ItemType::Folder) {
        dwSize = 0;
        return GetSize(path);
    }
    return vexscan::itemSize(path);
}
