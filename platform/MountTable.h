#pragma once
// The mount table of this process (mountinfo), the stand-in for asking the
// disk framework which folders are volumes.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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
/// True when `hostPath` itself is the mount point of an entry.
bool isMountPoint(const QString &hostPath, const QList<MountEntry> &table);

} // namespace vex
