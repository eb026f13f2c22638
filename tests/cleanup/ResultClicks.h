#pragma once
// Finding a result row by the path it stands for, and a click on its check
// box as the user makes it.
#include "scan/trees/ResultRow.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace cleanuptest {

/// The first row, in tree order, whose entry path is `path`.
inline QTreeWidgetItem *rowOf(QTreeWidget *tree, const QString &path)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(ResultRow::ColEntryPath) == path)
            return *it;
    return nullptr;
}

/// A click on the row's check box: the box changes, then the tree tells.
inline void click(QTreeWidget *tree, QTreeWidgetItem *row, Qt::CheckState state)
{
    row->setCheckState(ResultRow::ColName, state);
    emit tree->itemClicked(row, ResultRow::ColName);
}

} // namespace cleanuptest
