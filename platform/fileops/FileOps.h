#pragma once
// The one module that removes, writes, moves and links files. A removal never
// follows a symbolic link and refuses paths that could reach too far.
#include "platform/fdio/FileIo.h"
#include "platform/fdio/Reach.h"
#include "platform/fileops/GivenBack.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>

namespace vex {

struct RemoveReport {
    QString path;
    bool gone = false;   ///< the item no longer exists (removed now, or was absent)
    bool existed = false;
    bool partly = false; ///< not gone, but part of what it held went
    QString error;       ///< why not, when !gone
    /// What the disk gained, also when only part of the item went: the
    /// blocks of each file, link and folder removed, a file that keeps a
    /// name elsewhere adding nothing (so a file of many names counts once,
    /// when its last name goes).
    qint64 freedBytes = 0;
    /// Files of the item that made links lead to. Those that went back to a
    /// link's place count neither as removed nor as freed; one that could
    /// not stays and keeps the item from being gone.
    QVector<GivenBack> givenBack;
};

/// What removing one entry gives back to its disk: its blocks, unless it
/// is a file with other names left.
qint64 freedByRemoving(const struct stat &st);

enum class RemoveMode {
    Single,    ///< a file, a link, or an empty folder
    Recursive  ///< a folder with everything in it; links inside are removed as links
};

/// Empty when a removal of this path is allowed; otherwise the reason (empty or
/// relative path, "/", the root of VEXILON_ROOT itself or a folder above it, a
/// "." or ".." component, a NUL character, a path that the file-system encoding
/// cannot spell, a place outside the root and the program's private folder).
QString refuseRemovalReason(const QString &path);

/// Removes one item. A file in it that a live made link outside it leads
/// to (by the device and inode the record holds) first goes back to that
/// link's place (givenBack); the record of made links is read once per
/// Remover. The folders above it are reached from the root one at a
/// time and never through a link (a link among them refuses the item); the
/// item itself is taken with lstat: a link is removed as a link and never
/// descended into. Nothing mounted is removed or entered, of whatever kind
/// (a bind mount of the same file system included), and a folder that holds
/// a mount anywhere inside stays whole. A recursive removal keeps only a few
/// folders open, however deep the tree. Reports gone only when nothing is
/// left under the name, nor under a name on disk that merely decodes to it.
RemoveReport removePath(const QString &path, RemoveMode mode = RemoveMode::Recursive);
/// Removes each item; one report per item, in order.
QVector<RemoveReport> removePaths(const QStringList &paths, RemoveMode mode = RemoveMode::Recursive);

struct EntryLook;
/// Whether the entry met inside a folder being removed, as it is now, may go.
using EntryFilter = std::function<bool(const EntryLook &entry)>;

/// Removes `name` in the open folder `parentFd` as removePath removes an item,
/// but only while it still is the item the caller looked at (`dev`, `ino`).
/// With `mayGo`, an entry of a folder item (the folder itself included) that
/// it refuses stays, and so do the folders that hold it; the item is then not
/// gone. `stop`, when set, is asked between entries as Remover::setStop says.
/// The caller acts on an item it looked at for its own ends (a move's
/// original, a set-aside copy): the record of made links is not read.
RemoveReport removeAt(int parentFd, const QByteArray &name, dev_t dev, ino_t ino,
                      RemoveMode mode = RemoveMode::Recursive, const EntryFilter &mayGo = EntryFilter(),
                      const std::function<bool()> &stop = std::function<bool()>());

/// Many removals one after another, each exactly as removePath would do it,
/// without the set-up every single call repeats: the root is read once, the
/// root folder stays open, the folders that are never removed are looked up
/// once and a folder's spelling is checked once for a run of items in it. The
/// folders above each item are still opened from the root for every item, so
/// one swapped for a link between two items refuses the second. The caller
/// decides between items whether to go on.
class Remover
{
public:
    explicit Remover(RemoveMode mode = RemoveMode::Recursive);
    ~Remover();
    Remover(const Remover &) = delete;
    Remover &operator=(const Remover &) = delete;

    RemoveReport remove(const QString &path);
    /// Asked before each entry a recursive removal takes out: once it says
    /// stop, the removal ends there, what it reached gone and the rest left
    /// in place (the report says partly when some of it went).
    void setStop(std::function<bool()> stop);

    struct State; ///< the module's own

private:
    std::unique_ptr<State> d;
};

/// Test seam: called on the removing thread before each entry a recursive
/// removal takes out, before the stop is asked.
using RemovalStepHook = void (*)();
void setRemovalStepHook(RemovalStepHook hook);

/// How deep copyTreeNoLinks goes below its folder; a deeper tree is refused.
inline constexpr size_t kCopyDepthLimit = 128;
/// Copies the folder `from` to `to` (which must not exist yet): folders and
/// regular files only, modes kept without group/other write and set-id bits.
/// A link or any other kind of item refuses the copy, and so do folders nested
/// more than kCopyDepthLimit deep, and a path to either whose folders pass a
/// link (resolve them when choosing them). The walk keeps its place in a list, not on
/// the call stack. On failure `error` says why and what was copied so far is
/// left for the caller to remove.
bool copyTreeNoLinks(const QString &from, const QString &to, QString *error = nullptr);

} // namespace vex
