#include "scan/cleanup/CleanupJob.h"

#include "scan/cleanup/DuplicateSlim.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"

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

void collectRow(const QTreeWidgetItem *row, CleanupJob &job)
{
    const int state = stateOf(row);
    if (state != Qt::Checked)
        return;
    const quint64 parent = readId(row, ColParentId);
    const bool leaf = row->text(ColRowId).isEmpty();
    if (parent < RowLanguages) {
        QStringList *list = nullptr;
        if (parent == RowUniversal)
            list = &job.universal;
        else if (parent == GroupSystemJunk)
            list = &job.junkApps;
        else if (parent == RowLarge)
            list = &job.large;
        else if (!row->text(ColParentId).isEmpty())
            list = &job.files;
        if (list) {
            list->append(row->text(ColEntryPath));
            if (leaf)
                job.totalSize += readSigned(row, ColSizeBytes);
        }
        return;
    }
    if (parent >= FirstLanguageGroup && readId(row, ColCategory) == CategoryLanguageEntry) {
        const quint64 layout = readId(row, ColLayoutCode);
        if (layout == 1 || layout == 2) {
            job.languagesSelected = true;
            if (leaf)
                job.totalSize += readSigned(row, ColSizeBytes);
        }
    }
}

} // namespace

void CollectJob(const QList<QTreeWidget *> &trees, CleanupJob &job)
{
    for (QTreeWidget *tree : trees) {
        if (!tree)
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            collectRow(*it, job);
    }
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
    for (quint64 id : qAsConst(selected)) {
        const Group g = groups.value(id);
        for (const QTreeWidgetItem *row : g.copies) {
            job.totalSize += readSigned(row, ColEntrySize);
            AppendDuplicateSlim(row->text(ColEntryPath), g.kept);
            job.duplicatesSelected = true;
        }
    }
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
