#pragma once
// Whether the kernel sees each program that writes a file: only then does a
// read lease on it tell that no program is writing it.
#include "platform/MountTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vex {

/// A volume of the file-system type `fsType` (statfs's f_type) is written
/// only through this kernel's own opens of its files, each of which a lease
/// sees: ext2/3/4, xfs, btrfs, f2fs, tmpfs. A FUSE, network or stacked volume
/// is also written another way (the folder it mirrors, another machine, the
/// layer below), which no lease here sees.
bool writersSeenOn(qint64 fsType);

/// The layer folders (lower, upper, work) of each overlay mount of `table`,
/// as the table names them.
QList<QByteArray> overlayLayerFolders(const QList<MountEntry> &table);

/// Why the link step cannot tell whether a program is writing the copy or
/// the kept copy, each given by its open descriptor and the folder it was
/// found in: a volume that does not show its writers (writersSeenOn), or a
/// place below an overlay's layer folder, which a write through the overlay
/// reaches another way, or a mount table that cannot be read. Empty when it
/// can tell for both. The mount table is the one currentMountTable gives.
QString writersUnseenReason(int copyFd, int copyFolderFd, int keptFd, int keptFolderFd);

} // namespace vex
