#pragma once
// Upkeep of a result tree after a removal run: dropping the rows of removed
// items with their sizes and counts, taking the check mark off rows whose
// items are still there, and pruning rows whose items have vanished.
#include "scan/cleanup/RemovalRun.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace cleanup {

enum class RefreshKind {
    Plain,     ///< caches, logs, system junk, trash and leftovers, extensions, large files
    Languages, ///< a removal under a parent also lowers the root's count
    Duplicates ///< file rows count by their layout code; the root's figures follow
};

/// Removed-row refresh of one tree: every checked row that stands for removed
/// items goes (a whole group or root at once), its remaining size and count
/// leave the row above it, `lowered(bytes)` runs per removed row; then the
/// checked childless rows under the languages root; then every row left is
/// unchecked. One pass collects, a second removes, in tree order.
void RefreshRemovedRows(QTreeWidget *tree, RefreshKind kind, const std::function<void(qint64)> &lowered);

/// The first step of the refresh alone: the rows of removed items go with
/// their figures, and a row they leave with no row below it goes too;
/// nothing is unchecked.
void RemoveRemovedRows(QTreeWidget *tree, RefreshKind kind, const std::function<void(qint64)> &lowered);

/// Checked rows right under the languages root (parent row id 40) that have
/// no row left below them go; their remaining size and count leave the root
/// once, and `lowered(bytes)` runs for each. Collected first, removed after.
void DropEmptiedLanguageGroups(QTreeWidget *tree, const std::function<void(qint64)> &lowered);

/// After the refresh: the rows that stand for items of `present` and lost
/// their check mark to UncheckRowsStillPresent get it back (a row the user
/// never checked stays unchecked), and the rows above them follow. Returns
/// how many rows were checked again.
int RecheckRowsStillPresent(QTreeWidget *tree, const QSet<QString> &present);

/// Before the refresh after a run, so that only what went leaves and is
/// counted: every file row whose item the run counts as gone (`removed`) is
/// checked, whatever tree it stands in, and so is a row of the request whose
/// item went with a removed folder that held it (they leave with the
/// others); every other checked file row whose item is not in `present` was
/// not acted on (the user kept it in the large-file re-check, its group was
/// not linked) and is unchecked. Rows of junk applications, universal
/// binaries and languages are left alone.
void SettleRows(QTreeWidget *tree, const QSet<QString> &request, const QSet<QString> &removed,
                const QSet<QString> &present);

/// Takes the check mark off every row that stands for an item of `present`
/// (by entry path, language-folder path, or, for an application row of the
/// "System Junk" group, by any of its junk files) and marks the checked rows
/// above it partially checked, so the refresh keeps them. Returns what the
/// rows without rows below them stand for (entry or language-folder path),
/// each item once: the items reported as not removed.
QSet<QString> UncheckRowsStillPresent(QTreeWidget *tree, const QSet<QString> &present);

/// After a run, the rows of the items it left in part (`partly`: a stop or
/// an entry that could not go came between their entries) and of the items
/// it took something out of (`went` holds a path inside them, as a large
/// file inside a folder that stays) show what is on the disk: each such
/// item is counted again, by itself and once however many rows list it.
/// An application's row of developer files loses the files that went and
/// counts again those left in part. Rows of what went must have left the
/// trees first; nothing else is measured.
void RecountItemsLeft(const QList<QTreeWidget *> &trees, const QSet<QString> &partly, const RunPaths &went);

/// "Found" after a run, counted again as the scan counted it: each row left
/// reports what the search reported for it (an item's path with its bytes,
/// a duplicate group's kept copy included; a language entry by its folder;
/// an application's developer files by its key), by the one rule of
/// AddFoundReport.
void RecountFound(const QList<QTreeWidget *> &trees);

/// What moving an item into an archive frees on the item's disk: the bytes
/// its removal gave back (`itemBytes`) less the archive written on the same
/// file system and the link left in its place; an archive on another file
/// system takes nothing from it. Below 0 when the move took more than it
/// gave back.
qint64 FreedByMove(qint64 itemBytes, const ArchiveLeft &archive);

/// Vanished-row prune: removes each row for which `gone(row)` is true,
/// checked or not, with the rows under it; a row left with no row below it
/// goes too, and so does a checked duplicate group left with its kept copy
/// alone, as a finished run leaves them; nothing else changes. Costs one
/// pass over the tree and one layout of its view, however many rows go.
void PruneRows(QTreeWidget *tree, const std::function<bool(QTreeWidgetItem *)> &gone);

/// The run's paths, sorted: `removed` what it counts as gone, `acted` what
/// it acted on (the removed ones count as acted on too).
RunPaths SortedRunPaths(const QSet<QString> &removed, const QSet<QString> &acted);

/// The one rule of which paths went with a run: the run removed the path or
/// a folder that held it, or the path is missing from its own folder
/// (EntryGone) while its row was `chosen` for the run (checked) or the run
/// acted on the path or on a folder that held it. Paths the run never came
/// near are not looked for on the disk.
bool WentWithRun(const RunPaths &run, const QString &path, bool chosen);

/// `sorted` (sorted paths) holds a folder above `path`.
bool InsideAny(const QStringList &sorted, const QString &path);

/// True when some row of the tree carries `code` as its parent row id.
bool HoldsParentId(QTreeWidget *tree, quint64 code);

/// Every row unchecked, mirror "0"; enabled flags left alone.
void UncheckAll(QTreeWidget *tree);

/// True when nothing exists at the row's entry path while the folder that
/// holds it is there (reached without following links, as a removal reaches
/// it); an empty path never counts as gone, since it names nothing that was
/// removed.
bool EntryGone(const QString &path);

} // namespace cleanup
