#pragma once
// What a notice says of the files made links led to that a removal met: each
// reason once, with the files it holds under it, for every window that
// removes (the clean-up, the Trash, the uninstallers).
#include "platform/fileops/FileOps.h"

#include <QStringList>
#include <QVector>

namespace vex {

/// The lines for `files`, in the interface language: a heading per reason
/// (how many files, and why), then a line per file by its place as the
/// program shows it (unmapPath), as visibleText spells it. Those that went back come first, then those that stay beside the
/// link they could not go back to, then the others that stay, each reason
/// in the order first met. At most `perReason` files under a heading; a
/// line says how many more.
QStringList heldNotice(const QVector<GivenBack> &files, int perReason = 20);

/// True when `r` left its item for files held in it alone: heldNotice of
/// its givenBack says why, and no other line needs to.
bool leftForHeldFiles(const RemoveReport &r);

} // namespace vex
