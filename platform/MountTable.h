#pragma once
// The mount table of this process (mountinfo), the stand-in for asking the
// disk framework which folders are volumes.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace vex {

struct MountEntry {
    QByteArray mountPoint;  ///< as the file system spells it, escapes decoded
    QString fsType;
    QString source;         ///< the device or other source
    QString devNumber;      ///< "major:minor"
    QStringList options;    ///< the per-mount options (ro, nodev, ...)
    /// The file system's own options (an overlay's layer folders among
    /// them), each as its bytes, escapes decoded.
    QList<QByteArray> superOptions;
};

/// Every mount of the table in $VEXILON_MOUNTINFO (tests) or
/// /proc/self/mountinfo. A table without "/" (a chroot) gets it first, as
/// addRootWhenMissing derives it; so does one that cannot be read.
QList<MountEntry> readMountTable();
/// Puts the mount of "/" first when no entry names it, from the root's own
/// device and file-system figures.
void addRootWhenMissing(QList<MountEntry> &table);
/// The entries of a mountinfo text; malformed lines are passed over.
QList<MountEntry> parseMountTable(const QByteArray &text);
/// One reading of the mount table.
struct MountTableReading {
    /// The number of this reading among the process's readings of the
    /// table: what is derived from a reading is known by it.
    quint64 version = 0;
    /// False when the table could not be read whole.
    bool readable = false;
    QList<MountEntry> entries; ///< as readMountTable gives them
};
/// The mount table as it stands, for a question each link step asks: the
/// calling thread's table (of its mount namespace), held open and read again
/// only when a poll on it tells of a change since its last reading (a mount,
/// an unmount, a remount), or when the thread's namespace is another than
/// the one of the table held; the last reading otherwise. The table of
/// $VEXILON_MOUNTINFO (tests), which tells of no change, is read at every
/// call. Any thread.
std::shared_ptr<const MountTableReading> currentMountTable();
/// True when `hostPath` itself is the mount point of an entry.
bool isMountPoint(const QString &hostPath, const QList<MountEntry> &table);

} // namespace vex
