#pragma once
// Measuring and listing found items in-process: no shell, no tool, and a link
// is always taken as itself (never followed below or at the item).
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class QThreadPool;

/// Running total of GetSize, one per thread, so concurrent workers never add
/// into each other's totals. A caller sets it to 0 before it measures an item.
extern thread_local qint64 dwSize;

/// Adds the sizes of all regular files below the folder `path` to the calling
/// thread's dwSize and returns it. A path that is no folder, or is a link,
/// adds nothing.
qint64 GetSize(const QString &path);

/// Measures one found item as it would be removed: a folder through GetSize
/// (dwSize reset first), a file or a link by its own size, missing as 0.
qint64 MeasureItem(const QString &path);

namespace vexscan {

/// While it lives, every walk below (sizes, counts, listings) in this thread
/// ends early once `flag` is set: a stopped scan gets what was found so far.
/// A category worker sets it to the scan's stop flag for its whole search.
class StopScope
{
public:
    explicit StopScope(const std::atomic<bool> *flag);
    ~StopScope();
    StopScope(const StopScope &) = delete;
    StopScope &operator=(const StopScope &) = delete;

private:
    const std::atomic<bool> *m_previous;
};

/// Threads a walk may borrow to measure side by side (shared by every walk,
/// so nested or concurrent ones never start more than a few).
QThreadPool &walkPool();

/// Threads of walkPool() borrowed by one walk, each running `work` once
/// under the StopScope flag of the thread that made this object. The
/// destructor waits until every borrowed thread has returned.
class WalkHelpers
{
public:
    explicit WalkHelpers(std::function<void()> work);
    ~WalkHelpers();
    WalkHelpers(const WalkHelpers &) = delete;
    WalkHelpers &operator=(const WalkHelpers &) = delete;

    /// Borrows one more thread; false when the pool has none free now.
    bool borrow();
    int borrowed() const { return m_borrowed; }
    void waitAll();

private:
    std::function<void()> m_work;
    const std::atomic<bool> *m_stop;
    std::mutex m_mutex;
    std::condition_variable m_returned;
    int m_running = 0;
    int m_borrowed = 0;
};

/// True when the flag of this thread's StopScope is set.
bool stopRequested();

enum class ItemType { Missing, File, Folder, Link, Other };

/// What lies at `path` itself (lstat).
ItemType itemType(const QString &path);

/// What one walk of a folder finds: the bytes of its regular files and the
/// number of its files and links (".DS_Store" not counted).
struct FolderTotals
{
    qint64 bytes = 0;
    quint32 files = 0;
};

/// Walks a real folder (not a link) to every depth without following links,
/// with a few folders open at a time whatever the depth; `perFolder`, when
/// given, runs before each folder is read. Without it, a long walk borrows
/// threads of walkPool() for the folders of its first levels. Keeps no state.
FolderTotals folderTotals(const QString &path, const std::function<void()> &perFolder = nullptr);

/// Bytes of all regular files below a folder; links inside are not counted
/// and not followed. 0 for anything but a real folder. Keeps no state.
qint64 folderBytes(const QString &path);

/// The size a found item frees when it is removed: a file's size, a link's
/// own size, a folder's total; 0 when missing.
qint64 itemSize(const QString &path);

/// Names of the entries of a folder as the superuser's `ls` lists them:
/// hidden names included, "." and ".." left out, sorted by bytes. Empty when
/// the folder is missing or unreadable. A folder reached through a link is
/// listed only when it lies under the root; `listed`, when given, gets the
/// folder's path with every link resolved (empty when nothing was listed),
/// which is the path to join the names to. Names the file-system encoding
/// cannot spell are left out (with a log line): a decoded form could name
/// another file, or two files at once. Names that are not isOfferable are
/// left out too.
QStringList listFolderNames(const QString &folder, QString *listed = nullptr);

/// The names of listFolderNames, of the folder open at `fd` (read from its
/// start, not taken); `folder` names it in the log. `complete` tells whether
/// the listing was read to its end (not stopped).
QStringList listOpenFolderNames(int fd, const QString &folder, bool *complete = nullptr);

/// Number of entries directly inside a folder (hidden ones included); 1 for
/// anything else that exists, 0 when nothing is there.
quint32 countEntries(const QString &path);

/// Visits `start` and, when it is a real folder, everything below it, each
/// entry before its contents, entries of a folder in byte order. Links are
/// reported, never followed (as `find` does by default). The folders above
/// `start` are taken with their links resolved (nothing when that leaves the
/// root), so every reported path is free of links. Names the file-system
/// encoding cannot spell, and names that are not isOfferable, are left out
/// with what lies below them; so is all of `start` at such a name.
using WalkFn = std::function<void(const QString &path, const QString &name, ItemType type)>;
void walkTree(const QString &start, const WalkFn &fn);

/// False for an entry at one of the program's own temporary names
/// (`vex::isTemporaryName`): what an act put beside a user's item for a
/// moment is the program's to settle, so no category offers it or anything
/// below it. Every listing and walk of a scan asks it of each name; a
/// folder's total still counts such an entry, as removing the folder
/// removes it too.
bool isOfferable(const QByteArray &name);

/// isOfferable for every component of `path`, for the paths a search's
/// tool reports whole.
bool isOfferablePath(const QString &path);

/// The `find -name` test: `pattern` is one glob, matched against the whole name.
bool nameMatches(const QString &pattern, const QString &name);

/// A listed name that can be joined to its folder: not empty, not "." or
/// "..", no "/" in it.
bool isPlainName(const QString &name);

} // namespace vexscan
