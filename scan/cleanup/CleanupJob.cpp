#include "scan/cleanup/CleanupJob.h"

#include "scan/JunkItemRecord.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"

#include <algorithm>
#include <QHash>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <vector>

namespace cleanup {

using namespace ResultRow;
using selection::readId;
using selection::readSigned;

namespace {

int stateOf(const QTreeWidgetItem *row)
{
    return row->data(ColName, Qt::CheckStateRole).toInt();
}

/// The paths each list of the job holds already.
struct Listed
{
    QSet<QString> files, universal, junkApps, large;
    vex::PathKeys keys;
};

void sumUp(CleanupJob &job)
{
    job.totalSize = job.looseBytes + job.counted.onceBytes();
}

QString asFolder(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

/// `sorted` holds `path` or a path inside it.
bool holdsAny(const QStringList &sorted, const QString &path)
{
    if (std::binary_search(sorted.cbegin(), sorted.cend(), path))
        return true;
    const QString prefix = asFolder(path);
    const auto at = std::lower_bound(sorted.cbegin(), sorted.cend(), prefix);
    return at != sorted.cend() && at->startsWith(prefix);
}

void collectRow(const QTreeWidgetItem *row, CleanupJob &job, Listed &listed)
{
    const int state = stateOf(row);
    if (state != Qt::Checked)
        return;
    const quint64 parent = readId(row, ColParentId);
    const bool leaf = row->text(ColRowId).isEmpty();
    if (parent < RowLanguages) {
        QStringList *list = nullptr;
        QSet<QString> *seen = nullptr;
        if (parent == RowUniversal) {
            list = &job.universal;
            seen = &listed.universal;
        } else if (parent == GroupSystemJunk) {
            list = &job.junkApps;
            seen = &listed.junkApps;
        } else if (parent == RowLarge) {
            list = &job.large;
            seen = &listed.large;
        } else if (!row->text(ColParentId).isEmpty()) {
            list = &job.files;
            seen = &listed.files;
        }
        if (list) {
            const QString path = row->text(ColEntryPath);
            // One path, one entry of its list (group rows add their "" each).
            if (path.isEmpty() || !seen->contains(path)) {
                list->append(path);
                seen->insert(path);
            }
            if (leaf) {
                const selection::RowPaths r = selection::pathsOf(row, listed.keys);
                job.looseBytes += r.loose;
                for (const auto &p : r.paths)
                    job.counted.add(p.first, p.second, 0, row, r.item);
            }
        }
        return;
    }
    if (parent >= FirstLanguageGroup && readId(row, ColCategory) == CategoryLanguageEntry) {
        const quint64 layout = readId(row, ColLayoutCode);
        if (layout == 1 || layout == 2) {
            job.languagesSelected = true;
            if (leaf)
                job.looseBytes += readSigned(row, ColSizeBytes);
        }
    }
}

} // namespace

void CollectJob(const QList<QTreeWidget *> &trees, CleanupJob &job)
{
    Listed listed;
    for (QTreeWidget *tree : trees) {
        if (!tree)
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            collectRow(*it, job, listed);
    }
    // A large file is moved, archived or removed by its own step once the
    // user has chosen how; it is not removed before that.
    // Nor is a folder that holds one removed whole before it: the folder
    // stays, so the large file's own choice is kept.
    QStringList sortedLarge = job.large;
    std::sort(sortedLarge.begin(), sortedLarge.end());
    if (!sortedLarge.isEmpty()) {
        QStringList files;
        for (const QString &p : qAsConst(job.files)) {
            if (p.isEmpty() || !holdsAny(sortedLarge, p))
                files.append(p);
            else if (!std::binary_search(sortedLarge.cbegin(), sortedLarge.cend(), p))
                job.held.append(p); // its rest goes after the large-file step
        }
        job.files = files;
    }
    // The same holds for an application's developer files.
    for (const QString &app : qAsConst(job.junkApps)) {
        const QList<QString> junk = hashJunkList.values(app);
        for (const QString &f : junk) {
            if (f.isEmpty())
                continue;
            if (!sortedLarge.isEmpty() && holdsAny(sortedLarge, f)) {
                job.junkHeld.insert(f);
                if (!std::binary_search(sortedLarge.cbegin(), sortedLarge.cend(), f) && !job.held.contains(f))
                    job.held.append(f);
            }
        }
    }
    sumUp(job);
}

QSet<QString> CleanupJob::paths() const
{
    QSet<QString> out;
    for (const QStringList *list : {&files, &large, &held, &linkedCopies})
        for (const QString &p : *list)
            if (!p.isEmpty())
                out.insert(p);
    for (const QString &app : junkApps)
        for (const QString &f : hashJunkList.values(app))
            if (!junkHeld.contains(f))
                out.insert(f);
    return out;
}

void BuildDuplicatePairs(QTreeWidget *duplicates, CleanupJob &job)
{
    struct Group
    {
        QString kept;
        bool keptFound = false;
        std::vector<const QTreeWidgetItem *> copies;
    };
    // One walk: the selected groups in order, and per group id its first
    // kept copy and its checked copies in tree order.
    QList<quint64> selected;
    QSet<quint64> selectedIds;
    QHash<quint64, Group> groups;
    if (duplicates) {
        for (QTreeWidgetItemIterator it(duplicates); *it; ++it) {
            const QTreeWidgetItem *row = *it;
            const quint64 parent = readId(row, ColParentId);
            if (parent == RowDuplicate) {
                const int state = stateOf(row);
                const quint64 id = readId(row, ColRowId);
                if ((state == Qt::Checked || state == Qt::PartiallyChecked) && !selectedIds.contains(id)) {
                    selected.append(id);
                    selectedIds.insert(id);
                }
                continue;
            }
            if (parent == 0)
                continue;
            Group &g = groups[parent];
            const bool kept = readSigned(row, ColKeepFlag) == 1;
            if (kept && !g.keptFound) {
                g.kept = row->text(ColEntryPath);
                g.keptFound = true;
            }
            if (!kept && stateOf(row) == Qt::Checked && readId(row, ColCategory) == CategoryDuplicate)
                g.copies.push_back(row);
        }
    }

    FreeDuplicateSlimList();
    job.duplicatesSelected = false;
    job.linkedCopies.clear();
    job.unlinkedGroups = 0;
    // What the job removes or moves anyway is never linked, nor linked to.
    QSet<QString> acted;
    for (const QStringList *list : {&job.files, &job.large})
        for (const QString &p : *list)
            acted.insert(p);
    for (const QString &app : qAsConst(job.junkApps))
        for (const QString &f : hashJunkList.values(app))
            acted.insert(f);
    acted.remove(QString());
    const vex::PathKeys keys;
    for (quint64 id : qAsConst(selected)) {
        const Group g = groups.value(id);
        if (g.copies.empty())
            continue;
        if (!g.kept.isEmpty() && acted.contains(g.kept)) {
            ++job.unlinkedGroups;
            continue;
        }
        for (const QTreeWidgetItem *row : g.copies) {
            const QString path = row->text(ColEntryPath);
            if (acted.contains(path))
                continue;
            const QString key = selection::pathKeyOf(row, keys);
            if (key.isEmpty())
                job.looseBytes += readSigned(row, ColEntrySize);
            else
                job.counted.add(key, readSigned(row, ColEntrySize), 0, row);
            AppendDuplicateSlim(path, g.kept);
            job.linkedCopies.append(path);
            job.duplicatesSelected = true;
        }
    }
    sumUp(job);
}

int CountCheckedLanguageGroups(QTreeWidget *languages)
{
    int n = 0;
    if (!languages)
        return n;
    for (QTreeWidgetItemIterator it(languages); *it; ++it) {
        if (stateOf(*it) == Qt::Checked && readId(*it, ColRowId) >= FirstLanguageGroup)
            ++n;
    }
    return n;
}

} // namespace cleanup
