#pragma once
// The whole-disk part of a rebuild of the drive list.
#include "platform/DiskEnumeration.h"

/// Rebuilds the side lists, frees the drive list and adds one record per
/// whole disk (DVDs and CoreStorage logical disks excepted).
void GetDisk();
/// 2 CD, 4 DVD, 1 block storage, 0 unknown.
int GetDiskType(const vex::BlockDeviceInfo &media);
