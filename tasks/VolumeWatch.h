#pragma once
// The volume watch's view of the removable volumes: which are mounted now,
// which the last run saw, and the removal of the junk that macOS and Windows
// leave at the top of a volume. A volume path is the macOS form
// ("/Volumes/<name>"), or the Linux mount point where removable media are
// mounted outside /Volumes.
#include <QString>
#include <QStringList>

/// The removable volumes mounted now, without disk images and optical discs,
/// in name order. Waits for the mount to settle first.
QStringList GetRemovableMedia();
/// True when the disk tool reports an optical drive type for the volume.
bool ISCD_DVD(QString volumePath);
/// The volumes stored by the last run that stored a list; empty when none.
QStringList GetOldVolumeList();
/// Replaces the remembered list by `list` (empty paths left out).
void WriteToFileVolumeList(QStringList list);
/// True when `newList` is empty or holds a path that `oldList` lacks.
bool GetChangeInVolumeFolder(QStringList oldList, QStringList newList);

/// Empty the running user's own folder of the volume's Trash (other users'
/// folders stay), remove macOS junk and Windows junk at the top of each
/// listed volume.
void OnTrashCleanUp(QStringList volumes);
void OnJunkFileCleanUp(QStringList volumes);
void OnWindowsJunkFileDelete(QStringList volumes);

namespace volwatch {

/// The disk tool's "info" lines read as the volume watch reads them.
bool removableByInfo(const QStringList &lines, const QString &productVersion);
bool diskImageByInfo(const QStringList &lines);
bool opticalByInfo(const QStringList &lines);

/// The folders whose entries may be removable volumes: /Volumes under the
/// root, and with no mapped root also the Linux media folders of the user.
QStringList volumeFolders();
/// The remembered list file: this user's record for "/var/tmp/.OldVolumeList"
/// (see platform/UserRecords.h).
QString oldVolumeListPath();
/// The wait before the volumes are listed (5 s); tests shorten it.
void setSettleDelayMs(int ms);

} // namespace volwatch
