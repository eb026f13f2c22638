#pragma once
// Side lists of one rebuild, built from the disk tools at its start and read
// later in the same rebuild, on the volume-list thread only.
#include "disks/DiskToolParsers.h"

#include <QStringList>
#include <vector>

extern std::vector<disktools::ApfsNode> APFSDriveList;
extern std::vector<disktools::EfsNode> EFSDriveList;
extern std::vector<disktools::ModelSerial> ModelSerialList;
extern std::vector<disktools::UsbSerial> USBSerialNumberList;

/// Runs a disk tool through the runner and returns its standard output as
/// lines; empty when it could not be started. Each call captures its own
/// output, so no two lookups share a file.
QStringList diskToolLines(const QString &tool, const QStringList &args, bool *started = nullptr);

/// Runs the given calls (each the tool, then its arguments) side by side and
/// keeps their answers for this thread: until clearDiskToolPrefetch(), a
/// diskToolLines call with the same tool and arguments takes its answer
/// instead of running the tool. Only calls whose arguments do not come from
/// another call's output belong here; the answers are still read in the
/// order the callers ask for them.
void prefetchDiskTools(const QList<QStringList> &calls);
/// Forgets the answers kept for this thread: later calls run their tools.
void clearDiskToolPrefetch();

void GetAPFSDriveList();
void GetEFSDriveList();
/// A partition of type Apple_CoreStorage in "diskutil list <device>".
bool InAnyVolumeEncrypted(const QString &device);
/// Keeps the previous list when a registry query cannot run.
void GetSerialNumberInfo();
/// Keeps the previous list when the profiler cannot run or lists no USB disk.
void GetUSBSerialNumber();
