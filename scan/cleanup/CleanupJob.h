#pragma once
// One clean-up request's job, read off the checked rows of the result trees:
// the paths to remove by kind, the size the confirmations show, and whether
// language folders and duplicate copies are part of it. Paths are kept as
// the rows hold them, whole, from the tree to the removal worker.
#include "common/PathOverlap.h"
#include "scan/cleanup/LanguageRemoval.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;
namespace selection {
class LinkTargets;
}

namespace cleanup {

struct CleanupJob
{
    QStringList files;     ///< removed outright (a checked group row adds "")
    QStringList universal; ///< universal binaries to thin
    QStringList junkApps;  ///< keys of applications whose developer files go
    /// Developer files of those applications that are, or hold, a checked
    /// large file: the junk step leaves them to the large-file step.
    QSet<QString> junkHeld;
    QStringList large;     ///< large files, held back for their re-check
    /// Checked items (files, developer files) that hold a checked large file:
    /// they go after the large-file step, when every large file inside went.
    QStringList held;
    qint64 totalSize = 0;  ///< bytes the confirmations name, each byte once
    bool languagesSelected = false;
    bool duplicatesSelected = false;
    /// The paths whose bytes are in totalSize, and the bytes that stand for
    /// no path: a path named twice, or inside a folder the job names, adds
    /// nothing more.
    vex::PathOverlap counted;
    qint64 looseBytes = 0;
    /// Duplicate copies handed over to be linked to their kept copy.
    QStringList linkedCopies;
    /// Checked duplicate copies left as they are: the copy they would link
    /// to goes or moves, and the job does not act on them otherwise.
    int unlinkedCopies = 0;
    /// The language folders the languages tree's checked rows remove
    /// (CheckedLanguageUnits), before everything else.
    QVector<LanguageUnit> languageUnits;

    /// Every path the job acts on: files, large files, held items, junk
    /// files, linked copies.
    QSet<QString> paths() const;

    /// Anything that goes without the large-file re-check (an item that
    /// holds a large file is asked about like any other).
    bool somethingBesidesLarge() const
    {
        return !files.isEmpty() || !held.isEmpty() || !universal.isEmpty() || !junkApps.isEmpty()
            || duplicatesSelected || languagesSelected;
    }
};

/// Walks the trees in the order given, each once, and adds their checked
/// rows to the job: by parent row id 31 universal, 34 junk applications,
/// 32 large, any other non-empty id up to 39 files; checked language entries
/// only set the flag and add their size. Rows with a row id add no size.
/// One path is one item: it is listed once, and a path checked as a large
/// file is left to the large-file step (a move or an archive must not lose
/// to a plain or a developer-file removal), together with any folder that
/// holds one. Each byte is counted once: a path checked twice, one of a
/// checked application's developer files, or a path inside a checked folder
/// or developer folder, adds nothing more.
void CollectJob(const QList<QTreeWidget *> &trees, CleanupJob &job);

/// Frees the pairs of the previous request and makes the new ones from the
/// duplicates tree in one walk: for every checked or partly checked group,
/// in tree order, each checked copy that is not the kept one, paired with
/// the group's first kept copy. Adds the copies' sizes to the job's total.
/// Call after CollectJob: a copy the job removes or moves anyway (named, or
/// inside a folder or among developer files it names) is not linked, and a
/// group whose kept copy the job removes or moves is not linked at all (its
/// other checked copies stay; counted in unlinkedCopies).
void BuildDuplicatePairs(QTreeWidget *duplicates, CleanupJob &job);

/// What a job must leave so that no duplicate group loses every copy, and
/// no file that a made link leads to goes.
struct LastCopies
{
    QStringList items; ///< entries of the job's lists, as it names them
    QStringList apps;  ///< junk applications, by key
    /// Language entry rows whose folders stay (unchecking them keeps them).
    QList<QTreeWidgetItem *> languageEntries;
    int languageUnits = 0;
    /// Of all these, the ones left for a made link's target.
    int forLinks = 0;
    int count() const { return items.size() + apps.size() + languageUnits; }
};
/// First, every entry that would remove or move one of `targets` (the file
/// itself or a folder that holds it, developer files, language folders).
/// Then for each group of `duplicates` all of whose copies the job removes
/// or moves (a copy named itself, inside a folder the job names, among the
/// developer files of an application it names, or in a language folder it
/// removes), the entries that hold one copy: the copy whose keeping holds
/// back the fewest other items, the kept copy first on a tie, then the
/// first in tree order. A group is looked at with what earlier groups
/// leave already left.
LastCopies LastCopyHolders(QTreeWidget *duplicates, const CleanupJob &job, const selection::LinkTargets &targets);

/// Fully checked language or application groups of the languages tree.
int CountCheckedLanguageGroups(QTreeWidget *languages);

} // namespace cleanup
