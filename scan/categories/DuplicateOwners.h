#pragma once
// A set of equal files as the clean-up may act on it: a copy is only ever
// replaced by a link to a file of its own owner that no one else can change,
// rename or remove, so a set falls apart by owner, and each part opens with
// a copy that may be kept.
#include "platform/fileops/Move.h"

#include <QList>
#include <QStringList>
#include <QVector>

namespace dupowners {

/// The place in `paths` of the copy a set of `owner`'s copies (`part`,
/// places in `paths`, host paths) keeps: of the copies vex::keptFileRefusal
/// takes, the first of the best vex::keepingRank (outside every
/// application before inside), -1 when it takes none. `known` as below.
int KeptCopyOf(const QStringList &paths, const QList<int> &part, uid_t owner, vex::KeptFolders &known);

/// The parts of the set `paths` (host paths, in the finder's order), as
/// places in it, one per owner in the order the owners first come (`owners`
/// holds each path's owner, -1 for one that could not be looked at): each
/// part in its order with its copy to keep (KeptCopyOf) moved to the front.
/// A part of one copy, or with no copy that may be kept, is left out
/// (logged). A path that could not be looked at stays with the first part.
/// `known` carries the folders found fit from set to set of one search.
QList<QList<int>> SplitByOwner(const QStringList &paths, const QVector<qint64> &owners, vex::KeptFolders &known);

} // namespace dupowners
