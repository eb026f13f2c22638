#pragma once
// The look before an item is taken out whole (removed, or moved into an
// archive): everything in it is looked at before any of it is touched, so
// that it goes all or not at all. Part of the file-operations module
// (FileOps.h); every step acts through open folders and never follows a link.
#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace vex {

/// What one entry is and on which mount it lies.
struct EntryLook {
    int err = 0;            ///< errno when it could not be looked at
    mode_t mode = 0;
    dev_t dev = 0;
    ino_t ino = 0;
    uid_t uid = 0;
    quint64 mount = 0;      ///< the mount id, when the kernel tells it
    bool haveMount = false;
    bool mountRoot = false; ///< something is mounted right here
    qint64 blockBytes = 0;  ///< the blocks it holds on its disk, in bytes
    quint64 links = 1;      ///< its names on its file system
    qint64 size = 0;
    struct timespec mtime = {0, 0}; ///< when its content last changed
    struct timespec ctime = {0, 0}; ///< when it last changed in any way
    qint64 born = 0;        ///< its birth time in nanoseconds since the epoch; 0 when not kept
    /// Where it was looked at: the open folder and its name there. Good only
    /// while the call that looked at it is under way; -1 and null otherwise.
    int atFd = -1;
    const char *atName = nullptr;
};

/// Looks at `name` in the open folder `dirFd` (at `dirFd` itself for ""),
/// never through a link.
EntryLook lookAtEntry(int dirFd, const char *name);

/// True for an entry of any kind (folder, file, link, device) that another
/// file system, or a bind mount of the same one, is mounted on, or that lies
/// on another mount than `home` (judged by mount id where the kernel tells
/// it, else by device; a file of an overlay reports its layer's device but
/// lies on the overlay's mount): it belongs to that mount, not to the item
/// whose folder is `home`, and is neither removed, entered nor moved.
bool onOtherMount(const EntryLook &entry, const EntryLook &home);

/// Whether anything is mounted at or below a folder, from this thread's
/// mount table: read once, and read again only once the kernel marks the
/// table changed. Lets a recursive removal leave a folder that holds a mount
/// whole, before it takes anything out of it.
class MountsBelow
{
public:
    MountsBelow() = default;
    ~MountsBelow();
    MountsBelow(const MountsBelow &) = delete;
    MountsBelow &operator=(const MountsBelow &) = delete;

    /// True when a mount point is the entry `name` of the open folder
    /// `dirFd` or lies inside it. False when none does, or when the table or
    /// the folder's place cannot be read (a walk still refuses every mount
    /// it meets, by onOtherMount).
    bool atOrBelow(int dirFd, const QByteArray &name);

private:
    bool refresh();
    int m_fd = -1;
    bool m_read = false;
    std::vector<QByteArray> m_points;
};

/// Folders nested deeper than this below the item are not looked through,
/// and the item stays.
inline constexpr int kWholeLookDepthLimit = 200;

/// What keeps an item from going whole.
enum class Hindrance {
    None,
    Unreadable,      ///< a folder or entry that cannot be opened, read or looked at
    Flagged,         ///< immutable or append-only
    Unwritable,      ///< a folder whose entries cannot be taken out
    OthersOwn,       ///< a sticky folder keeps an entry of another user
    Mount,           ///< a mount point, a bind mount of the same file system included
    NotFileOrFolder, ///< a FIFO, socket or device where only files may be
    TooDeep,         ///< folders nested deeper than kWholeLookDepthLimit
    Stopped          ///< the look was stopped before it was through
};

struct WholeLook {
    Hindrance hindrance = Hindrance::None;
    /// Where: the item's own folder (`atHolder`), or the item or an entry of
    /// it, spelled from the item's folder ("item/sub/name").
    bool atHolder = false;
    QByteArray where;
    int error = 0;              ///< errno, where one tells why
    qint64 entries = 0;         ///< the item and everything in it
    bool whole() const { return hindrance == Hindrance::None; }
};

/// Looks at the item `name` of the open folder `parentFd` (which must still
/// be `st`) and everything in it: its folder and every non-empty folder in it
/// must let their entries go (not flagged, writable, and a sticky one only
/// with entries of ours), no file or folder may be immutable or append-only,
/// neither the item nor any entry in it, of whatever kind, may be another
/// mount (onOtherMount), and no folder may lie deeper than the limit.
/// With `mustRead` (the item is to be read whole) every file must open for
/// reading and nothing but files, folders and links may be in it. The first
/// hindrance found ends the look. A link item is looked at as the link.
/// `seen`, when given, is shown the item and every file and folder in it that
/// was opened, the item first, while the descriptor is open, and every link
/// in it with no descriptor (-1). `halt`, when set, is asked before each
/// entry; once it says stop the look ends there (Stopped).
using SeenEntry = std::function<void(int fd, const struct stat &st)>;
WholeLook lookWhole(int parentFd, const QByteArray &name, const struct stat &st, bool mustRead,
                    const SeenEntry &seen = SeenEntry(), const std::function<bool()> &halt = std::function<bool()>());

} // namespace vex
