#pragma once
// Which copy of a duplicate set stays: the clean-up keeps it and replaces
// every other checked copy by a link to it. One rank for every place that
// hands the kept mark on (the trees as they are built, a click, the end of a
// run), and the one rule about where such a link may lead, which the trees
// and the run both hold to.
#include "common/PathOverlap.h"

#include <QString>
#include <QVarLengthArray>

#include <functional>

class QTreeWidgetItem;

namespace selection {

class LinkTargets;

/// Where a path that trees list for removal lies, from the place whose
/// contents last longest without the program to the one that goes first.
enum Place : int {
    Unlisted = 0,
    UserPlace = 1,    ///< Downloads, leftovers, application files: the user empties them
    SelfEmptying = 2, ///< caches and logs, emptied by the system and the applications
    InTrash = 3,      ///< a Trash, emptied whenever the user likes
};

/// Whether a copy, by its path, may be the one its group keeps: no one but
/// its owner can change, rename or remove it (the rule the link step holds
/// to). A copy a made link leads to may be kept whatever this says. An
/// empty one takes every copy.
using MayKeep = std::function<bool(const QString &path)>;

/// What decides which copy of a set is kept. A copy may be kept when a made
/// link leads to it (its row is held for that link, or `targets` holds it)
/// or `mayKeep` takes it. Of those, the fittest by vex::keepingRank (the
/// rank a removed file's give-back follows too): a link target first (that
/// link reads its bytes), then a copy outside every application
/// (vex::liesInApplication) before one inside (an application updated,
/// uninstalled or thrown away takes its bundle and its Library folders
/// whole, and the bytes every link to a copy there reads), then by the
/// place `listed` gives the path key or the nearest folder above it that
/// another tree lists (a copy kept in a cache or a Trash goes without the
/// program). Empty members take every copy, know of no link and list nothing.
struct KeepRule
{
    MayKeep mayKeep;
    const LinkTargets *targets = nullptr;
    std::function<Place(const QString &key)> listed;
    vex::PathKeys keys;
};

using Copies = QVarLengthArray<QTreeWidgetItem *, 8>;

/// Of `copies` (in listing order), the fittest that may be kept by `rule`:
/// of equals, `holder` when it is one of them, else the first listed; null
/// when none may. With `heir`, also the next of them that may take its
/// place (one the kept copy may be linked to), or null; the looks at the
/// owner rule stop there.
QTreeWidgetItem *fittestCopy(const Copies &copies, const KeepRule &rule, const QTreeWidgetItem *holder = nullptr,
                             QTreeWidgetItem **heir = nullptr);
/// The same without the owner rule: the fittest of `copies` whatever it is.
QTreeWidgetItem *bestRankedCopy(const Copies &copies, const KeepRule &rule, const QTreeWidgetItem *holder = nullptr);
/// A copy may be kept by `rule` (the owner rule, or a made link's target).
bool mayBeKept(const QTreeWidgetItem *copy, const KeepRule &rule);

/// The copy at `copy` may not be replaced by a link to the one at `kept`
/// (either path in its macOS or its host form): the copy lies outside every
/// application and the kept one inside one, which may replace or remove it
/// with its own files whenever it likes, and the user's file with it.
bool leadsIntoApplication(const QString &copy, const QString &kept);
bool leadsIntoApplication(const QString &copy, const QString &kept, const vex::PathKeys &keys);
/// Why the run leaves such a copy, untranslated (context "QScan"), as the
/// notice's line of an item not replaced by a link gives it.
extern const char *const LinkIntoApplicationRefusal;

} // namespace selection
