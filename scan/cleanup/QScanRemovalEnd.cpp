// The end of a removal run in the results window: the large-file re-check
// and its second run, the removed-row refreshes or, after a stop, the prunes,
// the completion or stop notice, and the way back when nothing is left.
#include "scan/QScan.h"

#include "dialogs/DialogGlobals.h"
#include "dialogs/FolderExistsDialogs.h"
#include "dialogs/QLargeFile.h"
#include "dialogs/QProgressInfo.h"
#include "dialogs/QuarnelDir.h"
#include "dialogs/StopDialogs.h"
#include "platform/FileOps.h"
#include "platform/ProcessRunner.h"
#include "platform/UrlOpener.h"
#include "scan/JunkItemRecord.h"
#include "scan/ScanGlobals.h"
#include "scan/categories/LanguageResults.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "scan/cleanup/RemovalPaths.h"
#include "scan/cleanup/TreeUpkeep.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"
#include "windows/home/HomeGlobals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <dirent.h>
#include <sys/stat.h>

using namespace ResultRow;

namespace {

QString trScan(const char *text) { return QCoreApplication::translate("QScan", text); }

} // namespace

void QScan::uncheckItemsStillPresent()
{
    QSet<QString> present = m_RemoveFileThread->TakeItemsStillPresent();
    present.unite(m_languageFoldersStillPresent);
    m_languageFoldersStillPresent.clear();
    for (QTreeWidget *t : {treeWidget, treeWidget11, treeWidgetCache, treeWidgetTrashLeftOver, treeWidgetDuplicate,
                           treeWidgetManageExtension, treeWidgetLog, treeWidgetSystemJunk})
        cleanup::UncheckRowsStillPresent(t, present);
}

void QScan::recountAndRefresh()
{
    // Only what is really gone is counted and leaves the trees.
    uncheckItemsStillPresent();
    GetSizeSlimsInfo();
    GetSizeSlimsInfoLarge();
    GetSizeSlimsInfoCache();
    GetSizeSlimsInfoTrashLeftOver();
    GetSizeSlimsInfoDuplicate();
    GetSizeSlimsInfoManageExtension();
    GetSizeSlimsInfoLog();
    GetSizeSlimsInfoSystemJunk();
    OnRefreshTreeWidget();
    OnRefreshTreeWidgetLarge();
    OnRefreshTreeWidgetCache();
    OnRefreshTreeWidgetTrashLeftOver();
    OnRefreshTreeWidgetDuplicate();
    OnRefreshTreeWidgetManageExtensions();
    OnRefreshTreeWidgetLogs();
    OnRefreshTreeWidgetSystemJunk();
}

void QScan::stoppedEnd()
{
    // The items that went are found by looking; the rest stay listed.
    m_RemoveFileThread->TakeItemsStillPresent();
    m_languageFoldersStillPresent.clear();
    OnRefreshTreeAfterStop();
    QSlimAborted notice;
    notice.exec();
}

void QScan::OnFinishSlimProcess()
{
    ProgressInfoDialog->hide();
    if (bLargeFilesSelected && !bRiroZuzedovStop) {
        largeFileStep();
        return;
    }
    llItemCount = 0;
    InfoLabel->clear();
    if (bRiroZuzedovStop) {
        stoppedEnd();
    } else {
        recountAndRefresh();
        showCompletionNotice();
    }
    endRemovalCommon(false);
}

void QScan::showCompletionNotice()
{
    const QString sentence = trScan("Total ") + QString::number(llItemCount) + trScan(" items removed creating ")
        + strSizeForCompleteSize + trScan(" free space.");
    ProgressInfoDialog->prepareCompletion(sentence);
    ProgressInfoDialog->exec();
}

void QScan::endRemovalCommon(bool cancelledLarge)
{
    RemoveFileButton->setEnabled(false);
    const QList<QTreeWidget *> trees{treeWidget, treeWidget11, treeWidgetDuplicate, treeWidgetManageExtension,
                                     treeWidgetSystemJunk, treeWidgetCache, treeWidgetLog, treeWidgetTrashLeftOver};
    for (QTreeWidget *t : trees)
        t->setEnabled(true);
    if (!m_strMoveTargetFolder.isEmpty()) {
        m_strMoveTargetFolder = m_strMoveTargetFolder.left(m_strMoveTargetFolder.lastIndexOf(QLatin1Char('/')));
        // A folder name may hold "#" or "%": the URL is made from the path.
        vex::openUrl(QUrl::fromLocalFile(m_strMoveTargetFolder));
    }
    bRiroZuzedovStop = false;
    bRemoveProcessStarted = false;
    InfoLabel->clear();
    ScanningLabel->hide();
    bool empty = true;
    if (cancelledLarge)
        empty = treeWidget11->topLevelItemCount() == 0;
    else
        for (QTreeWidget *t : trees)
            empty = empty && t->topLevelItemCount() == 0;
    if (empty)
        OnBack();
}

void QScan::largeFileStep()
{
    ScanningLabel->clear();
    InfoLabel->clear();
    bLargeFilesSelected = false;
    QLargeFile *dialog = m_pLargeFile;
    if (!dialog) {
        OnCancelLargeWarnDlg();
        return;
    }
    dialog->exec();
    if (!dialog->RemoveButton->isChecked()) {
        OnCancelLargeWarnDlg();
        return;
    }
    const bool move = dialog->radioButtonLarge1->isChecked();
    bShortCutFile = bMoveFile = bZipFile = move;

    const QStringList large = dialog->checkedLargeFilePaths();
    QHash<QString, QTreeWidgetItem *> rowsByPath;
    int fileRows = 0;
    for (QTreeWidgetItemIterator it(treeWidget11); *it; ++it) {
        if (selection::readId(*it, ColParentId) != RowLarge)
            continue;
        ++fileRows;
        if (!rowsByPath.contains((*it)->text(ColEntryPath)))
            rowsByPath.insert((*it)->text(ColEntryPath), *it);
    }
    for (const QString &p : large)
        if (QTreeWidgetItem *row = rowsByPath.value(p))
            row->setCheckState(ColName, Qt::Checked);
    if (QTreeWidgetItem *root = ResultRow::FindRow(treeWidget11, ColRowId, RowLarge))
        root->setCheckState(ColName, large.size() == fileRows ? Qt::Checked : Qt::PartiallyChecked);

    QString target;
    if (bMoveFile) {
        const QString chosen = QFileDialog::getExistingDirectory(
            this, trScan("Open Directory"), QStringLiteral("/home"),
            QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
        if (chosen.isEmpty()) {
            OnCancelLargeWarnDlg();
            return;
        }
        const QuarnelDirResult made = prepareQuarnelDir(chosen, [] {
            QSlimFinish question;
            return question.exec() == QDialog::Accepted && question.StartButton->isChecked();
        });
        if (made.outcome != QuarnelDirResult::Ready) {
            // Kept or not made: nothing is moved; the first run's end still comes.
            OnCancelLargeWarnDlg();
            return;
        }
        target = made.folder;
    }
    m_strMoveTargetFolder = target;
    ProgressInfoDialog->show();
    m_RemoveFileThread->OnSlimmingProcessStart(QStringList(), target, bMoveFile, bShortCutFile, bZipFile,
                                               QStringList(), QStringList(), large);
}

void QScan::OnCancelLargeWarnDlg()
{
    for (QTreeWidgetItemIterator it(treeWidget11); *it; ++it) {
        QTreeWidgetItem *row = *it;
        if ((row->checkState(ColName) == Qt::Checked && selection::readId(row, ColParentId) == RowLarge)
            || selection::readId(row, ColRowId) == RowLarge)
            row->setCheckState(ColName, Qt::Unchecked);
    }
    llItemCount = 0;
    ScanningLabel->clear();
    InfoLabel->clear();
    if (bRiroZuzedovStop) {
        stoppedEnd();
    } else {
        recountAndRefresh();
        if (llItemCount > 0)
            showCompletionNotice();
    }
    endRemovalCommon(true);
}

void QScan::OnRemoveEmptyDir(const QString &path)
{
    struct stat st;
    // A link named like the folder is not a folder to empty.
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    const QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                   QDir::Unsorted);
    // Each entry goes without following a link; nothing outside is touched.
    for (const QString &n : names)
        vex::removePath(path + QLatin1Char('/') + n, vex::RemoveMode::Recursive);
}

// ---------------------------------------------------------------- refreshes

namespace {
void refresh(QScan &w, QTreeWidget *tree, cleanup::RefreshKind kind)
{
    cleanup::RefreshRemovedRows(tree, kind, [&w](qint64 bytes) {
        lltoUdateUnckeLabelOnDeletion -= bytes;
        w.SetLabelUnCheckLength(QScan::GetSize(qMax(lltoUdateUnckeLabelOnDeletion, 0LL)));
    });
}

bool holdsParentId(QTreeWidget *tree, quint64 code)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (selection::readId(*it, ColParentId) == code)
            return true;
    return false;
}
} // namespace

void QScan::OnRefreshTreeWidget()
{
    refresh(*this, treeWidget, cleanup::RefreshKind::Languages);
    ClearLanguagesFiles();
}

void QScan::OnRefreshTreeWidget1()
{
    refresh(*this, treeWidget, cleanup::RefreshKind::Languages);
}

void QScan::OnRefreshTreeWidgetLarge() { refresh(*this, treeWidget11, cleanup::RefreshKind::Plain); }
void QScan::OnRefreshTreeWidgetCache() { refresh(*this, treeWidgetCache, cleanup::RefreshKind::Plain); }
void QScan::OnRefreshTreeWidgetTrashLeftOver() { refresh(*this, treeWidgetTrashLeftOver, cleanup::RefreshKind::Plain); }
void QScan::OnRefreshTreeWidgetManageExtensions() { refresh(*this, treeWidgetManageExtension, cleanup::RefreshKind::Plain); }
void QScan::OnRefreshTreeWidgetLogs() { refresh(*this, treeWidgetLog, cleanup::RefreshKind::Plain); }

void QScan::OnRefreshTreeWidgetDuplicate()
{
    refresh(*this, treeWidgetDuplicate, cleanup::RefreshKind::Duplicates);
    FreeDuplicateSlimList();
}

void QScan::OnRefreshTreeWidgetSystemJunk()
{
    refresh(*this, treeWidgetSystemJunk, cleanup::RefreshKind::Plain);
    ClearSystemJunkFiles();
}

void QScan::ClearLanguagesFiles()
{
    if (holdsParentId(treeWidget, RowLanguages))
        return;
    languages::ClearLanguagesFiles();
}

void QScan::ClearSystemJunkFiles()
{
    if (holdsParentId(treeWidgetSystemJunk, GroupSystemJunk))
        return;
    strJunkAppList.clear();
    hashJunkList.clear();
    FreeJunkRecords();
}

// ---------------------------------------------------------------- after a stop

void QScan::OnRefreshTreeAfterStop()
{
    auto entryGone = [](QTreeWidgetItem *r) { return cleanup::EntryGone(r->text(ColEntryPath)); };
    // A prune per tree: only rows whose items can be looked for.
    auto byCode = [&](QTreeWidget *tree, std::function<bool(quint64)> codeOk) {
        cleanup::PruneRows(tree, [&](QTreeWidgetItem *r) {
            QCoreApplication::processEvents();
            return codeOk(selection::readId(r, ColParentId)) && entryGone(r);
        });
    };
    auto plainFiles = [](quint64 p) { return p != 0 && p < RowLanguages; };
    byCode(treeWidgetCache, plainFiles);
    byCode(treeWidgetLog, plainFiles);
    cleanup::PruneRows(treeWidgetSystemJunk, [&](QTreeWidgetItem *r) {
        const quint64 p = selection::readId(r, ColParentId);
        if (p != GroupSystemJunk)
            return p != 0 && p < RowLanguages && entryGone(r);
        // An application row goes when none of its junk files is left.
        const QList<QString> files = hashJunkList.values(r->text(ColEntryPath));
        if (files.isEmpty())
            return false;
        for (const QString &f : files)
            if (!cleanup::EntryGone(f))
                return false;
        return true;
    });
    byCode(treeWidgetTrashLeftOver, plainFiles);
    byCode(treeWidgetManageExtension, plainFiles);
    OnRefreshUniversalTree();
    byCode(treeWidget11, [](quint64 p) { return p == RowLarge; });
    // A copy replaced by a link is still there as a link: its row stays.
    byCode(treeWidgetDuplicate, [](quint64 p) { return p >= FirstDuplicateSet; });
    cleanup::PruneRows(treeWidget, [](QTreeWidgetItem *r) {
        return selection::readId(r, ColParentId) >= FirstLanguageGroup
            && cleanup::EntryGone(r->text(ColLprojPath));
    });
    // Language groups with no rows left under them.
    cleanup::PruneRows(treeWidget, [](QTreeWidgetItem *r) {
        return selection::readId(r, ColParentId) == RowLanguages && r->childCount() == 0;
    });
    for (QTreeWidget *t : {treeWidget, treeWidget11, treeWidgetCache, treeWidgetLog, treeWidgetSystemJunk,
                           treeWidgetManageExtension, treeWidgetDuplicate, treeWidgetTrashLeftOver})
        cleanup::UncheckAll(t);
}

void QScan::OnRefreshUniversalTree()
{
    cleanup::PruneRows(treeWidget, [](QTreeWidgetItem *r) {
        if (selection::readId(r, ColParentId) != RowUniversal)
            return false;
        QCoreApplication::processEvents();
        const vex::RunResult report = vex::runTool(QStringLiteral("file"), {cleanup::HostPath(r->text(ColEntryPath))});
        // A check that could not be made keeps the row.
        if (!report.ok())
            return false;
        for (const QString &line : report.out) {
            const QStringList parts = line.split(QLatin1Char(':'));
            if (parts.size() >= 2 && parts.at(1).contains(QLatin1String("ppc"), Qt::CaseInsensitive))
                return false;
        }
        return true;
    });
}
