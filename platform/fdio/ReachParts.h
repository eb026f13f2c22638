#pragma once
// What a removal builds on to reach an item: the folder that holds it, opened
// from the root without passing a link, and the folders never removed.
// Internal to the removal and to openParentOf; the calls others make are in
// Reach.h.
#include "platform/Paths.h"
#include "platform/fdio/Fd.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <sys/types.h>

#include <utility>
#include <vector>

namespace vex {

/// The root folder and every folder above it, as (device, inode), so an alias
/// of one of them (through a linked parent folder or a second mount) is caught
/// too. Folders that cannot be looked at are skipped; the spelled-out check
/// still covers them.
using FolderIds = std::vector<std::pair<dev_t, ino_t>>;

bool isProtectedFolder(const struct stat &st, const FolderIds &ids);
QString protectedReason();

/// True when the folder holds a name that is not valid in the file-system
/// encoding but reads as `name` once decoded: such a file is still there even
/// though `name` itself is not.
bool hasUndecodableTwin(int dirFd, const QString &name);
QString undecodableReason();

/// Folders below an area, spelled once for every item in them.
struct Beneath {
    QStringList parts;
    QByteArray rel;            ///< the parts joined, as the file system spells them
    bool suspectName = false;  ///< a part may stand for a name that is not valid on disk
};

/// The folder that holds an item, opened from the root without passing a
/// link, and the item's name in it.
struct Located {
    Fd parent;
    QString itemName;
    QByteArray name;
    QString error; ///< why the item is refused
    bool absent = false;
};

/// What stays the same from one item to the next: the root as it was when
/// the removals began, the open area folders and the ids of the folders that
/// are never removed. The folders between an area and an item are resolved
/// again for every item: a descriptor kept from the item before cannot tell
/// that its folder has since been moved away and a link put in its place.
struct PathReach {
    QString root = rootFolder();
    QString scratch;
    std::vector<std::pair<QString, Fd>> areaFds;
    FolderIds protectedIds;
    bool haveProtectedIds = false;
    /// The folder of the last item that passed every spelling check, as
    /// spelled in its path (no doubled or trailing "/"), with what the checks
    /// made of it. The next item in the same folder only has its own name
    /// checked; the folders are still opened from the area for each item.
    QString lastFolder;
    QString lastArea;
    Beneath lastBelow;

    const FolderIds &protectedFolderIds();

    /// The area folder, taken as configured and opened once.
    int areaFd(const QString &folder, int &err);

    /// True when `name` is a plain name that a path may end in.
    static bool plainName(const QStringRef &name);

    Located locate(const QString &path);

    /// Everything below the area is reached one folder at a time, never
    /// through a link.
    void openParent(Located &l, const QString &areaFolder, const Beneath &below);
};

} // namespace vex
