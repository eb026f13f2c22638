// The large-files and duplicates trees: each search hands its findings over
// batch by batch, and each batch is added below the category's one root row.
// A set of duplicates becomes a group row whose first shown copy is kept:
// unchecked and disabled, so a clean-up never removes every copy.
#include "scan/trees/CategoryTrees.h"

#include "preferences/FilterList.h"
#include "scan/FileNodes.h"
#include "scan/ScanGlobals.h"
#include "scan/trees/ResultRow.h"
#include "scan/trees/TreeFigures.h"
#include "scan/trees/TreeFrame.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItem>

using treeframe::TreeFrame;

namespace categorytrees {

namespace {

bool existsAt(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() || fi.isSymLink();
}

/// A root row: title, checked, the look of a group row, no ids yet.
QTreeWidgetItem *makeRoot(QTreeWidget *tree, const char *title)
{
    QTreeWidgetItem *root = ResultRow::MakeGroupRow(tree, QString(), 0, 0);
    ResultRow::SetGroupTitle(root, title);
    root->setText(ResultRow::ColRowId, QString());
    root->setText(ResultRow::ColParentId, QString());
    return root;
}

QTreeWidgetItem *rootOf(QTreeWidget *tree)
{
    return tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
}

/// Rows of a batch show what still is what the search found.
bool passesFilter(const QString &name, const QString &path, const FilterLink *filters, bool exclude)
{
    return prefs::filterKeepsFile(name, filters, exclude) && existsAt(path);
}

/// A checked row of one found file, its layout code "1" and its size kept.
QTreeWidgetItem *addFileRow(QTreeWidgetItem *parent, const QString &name, const QString &path, qint64 bytes,
                            int category)
{
    ResultRow::FileRow row;
    row.name = name;
    row.path = path;
    row.bytes = bytes;
    row.category = category;
    row.toolTip = true;
    QTreeWidgetItem *item = ResultRow::MakeFileRow(parent, row);
    item->setText(ResultRow::ColLayoutCode, QStringLiteral("1"));
    item->setText(ResultRow::ColEntrySize, QString::number(bytes));
    return item;
}

/// A group's or root's figures by the trees' one rule.
constexpr unsigned kGroupFigures = treefigures::Padded | treefigures::Count | treefigures::Remaining;

void closeGroup(QTreeWidgetItem *group)
{
    if (group)
        treefigures::WriteFigures(group, kGroupFigures);
}

} // namespace

bool LargeFilePathShown(const QString &path)
{
    return !path.contains(QLatin1String("SummertimeSaga.app/Contents/Resources/autorun/game/"))
        && !path.contains(QLatin1String("/Google Chrome Framework.framework"));
}

void BuildLargeRoot(QScan &w)
{
    w.m_pLargeFileRoot = makeRoot(w.treeWidget11, "Large Files");
    bIsLargeProcessing = false;
}

void BuildLargeBatch(QScan &w)
{
    TreeFrame f(w, ScanCategory::LargeFiles);
    QTreeWidgetItem *root = w.m_pLargeFileRoot;
    if (!root)
        root = w.m_pLargeFileRoot = makeRoot(w.treeWidget11, "Large Files");
    for (const LargeFileNode *n = pLargeFileStart; n; n = n->pNext) {
        w.TreeProgressStart(ScanCategory::LargeFiles);
        if (!f.recordFrame())
            break;
        const bool shown = !n->strName.isEmpty() && !n->strPath.isEmpty() && LargeFilePathShown(n->strPath)
            && (n->bBackup
                || passesFilter(n->strName, n->strPath, pFirstFilterLinkLarge, m_bExcludeFile_Large));
        if (shown) {
            TreeFrame::expandOnRow(root, root->childCount() + 1);
            QTreeWidgetItem *item =
                addFileRow(root, n->strName, n->strPath, n->llSize, ResultRow::CategoryLarge);
            item->setText(ResultRow::ColParentId, QString::number(ResultRow::RowLarge));
            llLargeTotalSize += n->llSize;
            llCSSizeLarge = llLargeTotalSize;
            f.refreshSelectedLabel();
            ++nLargeItemCount;
            f.countRow();
        }
        emit w.CSSetProgressValue(1);
    }
    treefigures::WriteFigures(root, kGroupFigures);
    bIsLargeProcessing = false;
}

void FinishLargeTree(QScan &w)
{
    QTreeWidgetItem *root = w.m_pLargeFileRoot;
    if (!root)
        return;
    const treefigures::Figures figures = treefigures::WriteFigures(root, kGroupFigures | treefigures::BytesColumn);
    const QString total = ResultRow::GetSize(figures.bytes);
    w.LabelTotal2->setText(total);
    w.LabelUnCheck2->setText(total);
    root->setText(ResultRow::ColRowId, QString::number(ResultRow::RowLarge));
    if (root->childCount() == 0) {
        delete root;
        w.m_pLargeFileRoot = nullptr;
    }
}

void BuildDuplicateRoot(QScan &w)
{
    makeRoot(w.treeWidgetDuplicate, "Duplicate Files");
    nDuplicateCheckCount = 0;
}

void BuildDuplicateBatch(QScan &w)
{
    TreeFrame f(w, ScanCategory::Duplicates);
    CopyDuplicateBatch();
    QTreeWidgetItem *root = rootOf(w.treeWidgetDuplicate);
    if (!root) {
        BuildDuplicateRoot(w);
        root = rootOf(w.treeWidgetDuplicate);
    }
    QTreeWidgetItem *group = nullptr;
    bool setHasGroup = true;
    for (const DuplicateFileNode *n = pFinalDupEntryStart; n; n = n->pNext) {
        w.RemoveFileButton->hide();
        w.StopScanTreeButton->show();
        w.setToolbarEnabled(false);
        w.TreeProgressStart(ScanCategory::Duplicates);
        // A set starts at its first copy; when that copy is not shown, the
        // set's first shown copy opens the group and is the one kept, so no
        // copy of one set ever lands under another set's group.
        if (n->dwFirstOfGroup == 1)
            setHasGroup = false;
        if (n->strName.isEmpty() || n->strPath.isEmpty()
            || !passesFilter(n->strName, n->strPath, pFirstFilterLinkDuplicate, m_bExcludeFile_Duplicate)) {
            emit w.CSIndefiniteProgressForDuplicateFile();
            continue;
        }
        TreeFrame::expandOnRow(root, ++nDuplicateCheckCount);
        f.pumpEvents();
        const bool kept = !setHasGroup;
        if (kept) {
            if (bStopTree.load())
                break;
            closeGroup(group);
            llDupFileSize = 0;
            nDupItemCount = 0;
            ++nDupFileId;
            group = ResultRow::MakeGroupRow(w.treeWidgetDuplicate, ResultRow::VisibleText(n->strName), ulong(nDupFileId),
                                            ResultRow::RowDuplicate);
            w.treeWidgetDuplicate->takeTopLevelItem(w.treeWidgetDuplicate->indexOfTopLevelItem(group));
            root->addChild(group);
            group->setText(ResultRow::ColCategory, QString::number(ResultRow::CategoryDuplicate));
            group->setText(ResultRow::ColPathCopy, n->strPath);
            group->setExpanded(false);
            setHasGroup = true;
        } else {
            dwDupSize += n->llSize;
        }
        QTreeWidgetItem *item = addFileRow(group, n->strName, n->strPath, n->llSize, ResultRow::CategoryDuplicate);
        item->setText(ResultRow::ColCountText, QString());
        item->setText(ResultRow::ColKeepFlag, kept ? QStringLiteral("1") : QStringLiteral("0"));
        if (kept) {
            ResultRow::SetCheck(item, Qt::Unchecked);
            ResultRow::HoldRow(item, ResultRow::KeptCopyReason);
        }
        ++nDupItem;
        ++nDupItemCount;
        llDupFileSize += n->llSize;
        llCSSizeDuplicate = dwDupSize;
        f.refreshSelectedLabel();
        f.countRow();
        emit w.CSIndefiniteProgressForDuplicateFile();
    }
    closeGroup(group);
    llDupFileSize = 0;
    nDupItemCount = 0;
    bIsDuplicateTree = false;
}

void FinishDuplicateTree(QScan &w)
{
    QTreeWidgetItem *root = rootOf(w.treeWidgetDuplicate);
    if (!root)
        return;
    // The root shows what a clean-up of its groups can free, and counts every copy.
    if (treefigures::FiguresOf(root).freeable > 0) {
        treefigures::WriteFigures(root, kGroupFigures | treefigures::BytesColumn);
        root->setText(ResultRow::ColRowId, QString::number(ResultRow::RowDuplicate));
    }
    if (root->childCount() == 0)
        delete root;
}

} // namespace categorytrees
