#pragma once
// What one clean-up request keeps from its start to the end of its last
// run: what the run settles the rows by, what it reports, and what it
// counts as freed. One per results window; emptied when the request ends.
#include "platform/fileops/FileOps.h"
#include "platform/fileops/HeldNotice.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QTreeWidgetItem;

namespace cleanup {

/// What an archive move left on the disks for one item.
struct ArchiveLeft
{
    qint64 bytes = 0;            ///< the blocks the archive holds, in bytes
    bool sameFileSystem = false; ///< it lies on the moved item's file system
    qint64 linkBytes = 0;        ///< the blocks of the link left at the item's place
};

/// The paths of a run, each list sorted: what it counts as gone, and what
/// it acted on (WentWithRun reads them).
struct RunPaths
{
    QStringList removed;
    QStringList acted;
};

struct RemovalRun
{
    /// The paths the request acts on.
    QSet<QString> requestPaths;
    /// Checked duplicate copies left as they are: the copy they would link
    /// to was to go or move.
    int unlinkedCopies = 0;
    /// Items the request left, as each held the last copy of a duplicate group.
    int lastCopiesKept = 0;
    /// Items the request left, as links of earlier clean-ups lead to them.
    int linkTargetsKept = 0;
    /// The checked large files, and the items that hold one, not yet handed over.
    QStringList checkedLarge;
    QStringList heldItems;
    /// Held items that stay: their large-file step was cancelled or kept one inside.
    QSet<QString> heldNotRemoved;
    /// Folders of the language removal that are still there, those that
    /// went, and what the disk gained by them.
    QSet<QString> languageFoldersStillPresent;
    QSet<QString> languageFoldersRemoved;
    qint64 languageFreedBytes = 0;
    /// Items gone before the run came to them, and the language entry rows
    /// whose folders all were: their rows leave the trees as those of removed
    /// items do, but they are no item this run removed.
    QSet<QString> goneBefore;
    QList<QTreeWidgetItem *> languageRowsGoneBefore;
    /// Items still present after the run: unchecked for the refresh, checked again after.
    QSet<QString> itemsStillPresent;
    /// What the run acted on and counted as gone, once it ended: the rows of
    /// the paths that went with it leave every tree by it.
    RunPaths went;
    /// The prunes leave checked rows to the removed-row refreshes (a
    /// finished run); after a stop they take them too.
    bool pruneLeavesChecked = false;
    /// Items the run tried and left checked, each once: those it could not
    /// remove at all, and those it removed only in part.
    int notRemovedCount = 0;
    int inPartCount = 0;
    /// The items the run left in part: their rows are counted again.
    QSet<QString> leftInPart;
    /// A line each: partly removed language entries.
    QStringList partlyRemoved;
    /// The items not removed, moved or linked, with why (vex::heldNotice
    /// says them with the files below).
    QVector<vex::LeftItem> failures;
    /// The files made links led to that the removals met: went back to a
    /// link's place, or stayed (vex::heldNotice says them).
    QVector<vex::GivenBack> givenBack;
    /// A line each about the move's target folder: the one an earlier run
    /// prepared is gone.
    QStringList targetNotes;
};

/// Counts the items a run tried and left (`left`, each once) into `run`:
/// those in `partly` went only in part, the rest not at all.
void CountItemsLeft(RemovalRun &run, const QSet<QString> &left, const QSet<QString> &partly);
/// The lines that say how many items the run left, and that they stay
/// checked; after a finished run and after a stop alike.
QStringList ItemsLeftLines(const RemovalRun &run);

/// The completion notice's text: how many items went and the room they
/// made (`freedSize`, already as text), then a line for each thing that
/// stayed.
QString completionSentence(const RemovalRun &run, int removedCount, const QString &freedSize);
/// An item a run tried and left, whole or in part, and why (as the removal,
/// the move or the link said it).
using Failure = vex::LeftItem;
/// The notice's line for one item left: its name, what was not done to it
/// and why, in the interface language.
QString FailureLine(const Failure &failure);

} // namespace cleanup
