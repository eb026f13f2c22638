// The end of a removal run in the results window: the large-file re-check
// and its second run, the removed-row refreshes or, after a stop, the prunes,
// the completion or stop notice, and the way back when nothing is left.
#include "scan/QScan.h"

#include "common/GlobalApp.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/FolderExistsDialogs.h"
#include "dialogs/QLargeFile.h"
#include "dialogs/QProgressInfo.h"
#include "dialogs/QuarnelDir.h"
#include "dialogs/RunsUnderWay.h"
#include "dialogs/StopDialogs.h"
#include "dialogs/StopQuestion.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/HeldNotice.h"
#include "platform/ProcessRunner.h"
#include "platform/UrlOpener.h"
#include "scan/FileNodes.h"
#include "scan/JunkItemRecord.h"
#include "scan/ScanItemRecord.h"
#include "scan/ScanGlobals.h"
#include "scan/categories/LanguageResults.h"
#include "scan/cleanup/CleanupRequest.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "scan/cleanup/RemovalPaths.h"
#include "scan/cleanup/TreeUpkeep.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"
#include "scan/trees/TreeFigures.h"
#include "common/HomeGlobals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

using namespace ResultRow;

namespace {

// A counted text: each language words one item and many.
QString trScan(const char *text, int count) { return QCoreApplication::translate("QScan", text, nullptr, count); }

} // namespace

bool QScan::goneWithRun(const QTreeWidgetItem *row, const QString &path) const
{
    const bool chosen = row->checkState(ColName) == Qt::Checked;
    if (m_run.pruneLeavesChecked && chosen)
        return false;
    return cleanup::WentWithRun(m_run.went, path, chosen);
}

void QScan::settleRunPaths(const QSet<QString> &removed)
{
    QSet<QString> acted = m_run.requestPaths;
    acted.unite(m_run.languageFoldersStillPresent);
    m_run.went = cleanup::SortedRunPaths(QSet<QString>(removed).unite(m_run.languageFoldersRemoved), acted);
}

void QScan::pruneRowsThatWent()
{
    OnRefreshCachesTree();
    OnRefreshLogsTree();
    OnRefreshSystemJunkTree();
    OnRefreshTrashesLeftOversTree();
    OnRefreshManageExtensionTree();
    // Universal binaries are looked at while checked, which a finished
    // run's refresh takes.
    if (!m_run.pruneLeavesChecked)
        OnRefreshUniversalTree();
    OnRefreshLargeTree();
    OnRefreshDuplicateTree();
    OnRefreshLanguagesTree();
}

void QScan::uncheckItemsStillPresent()
{
    QSet<QString> present = m_RemoveFileThread->TakeItemsStillPresent();
    const QSet<QString> partly = m_RemoveFileThread->TakeItemsPartlyRemoved();
    // What was gone before the run came to it leaves the trees as what the
    // run removed does; only the count leaves it out (countRemoved).
    m_run.goneBefore = m_RemoveFileThread->TakeItemsGoneBefore();
    const QSet<QString> removed = m_RemoveFileThread->TakeItemsRemoved() + m_run.goneBefore;
    settleRunPaths(removed);
    present.unite(m_run.languageFoldersStillPresent);
    present.unite(m_run.heldNotRemoved);
    m_run.languageFoldersStillPresent.clear();
    m_run.heldNotRemoved.clear();
    // One path may stand in several trees: all its rows follow what became of it.
    for (QTreeWidget *t : {treeWidget11, treeWidgetCache, treeWidgetTrashLeftOver, treeWidgetDuplicate,
                           treeWidgetManageExtension, treeWidgetLog, treeWidgetSystemJunk})
        cleanup::SettleRows(t, m_run.requestPaths, removed, present);
    // Each item left is reported once, however many rows stand for it.
    QSet<QString> notRemoved;
    for (QTreeWidget *t : {treeWidget, treeWidget11, treeWidgetCache, treeWidgetTrashLeftOver, treeWidgetDuplicate,
                           treeWidgetManageExtension, treeWidgetLog, treeWidgetSystemJunk})
        notRemoved.unite(cleanup::UncheckRowsStillPresent(t, present));
    cleanup::CountItemsLeft(m_run, notRemoved, partly);
    m_run.leftInPart.unite(partly);
    m_run.itemsStillPresent.unite(present);
    // Each item that could not be removed, moved or linked is named under its reason.
    m_run.failures << m_RemoveFileThread->TakeFailures().toVector();
    m_run.givenBack << m_RemoveFileThread->TakeGivenBack();
}

QString cleanup::FailureLine(const Failure &failure)
{
    static const char *const kLines[] = {QT_TRANSLATE_NOOP("QScan", "%1 was not removed: %2."),
                                         QT_TRANSLATE_NOOP("QScan", "%1 was not moved: %2."),
                                         QT_TRANSLATE_NOOP("QScan", "%1 was not replaced by a link: %2.")};
    const QString &path = failure.path;
    return QCoreApplication::translate("QScan", kLines[failure.act])
        .arg(VisibleText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)), VisibleText(failure.reason));
}

void QScan::recheckItemsStillPresent()
{
    const QSet<QString> present = std::move(m_run.itemsStillPresent);
    m_run.itemsStillPresent.clear();
    // What could not be removed is still chosen, ready to try again; the
    // recount of the figures that follows counts it, and the clean-up button
    // follows it at the end of the run.
    for (QTreeWidget *t : {treeWidget, treeWidget11, treeWidgetCache, treeWidgetTrashLeftOver, treeWidgetDuplicate,
                           treeWidgetManageExtension, treeWidgetLog, treeWidgetSystemJunk})
        cleanup::RecheckRowsStillPresent(t, present);
}

QString QScan::tallyAll()
{
    GetSizeSlimsInfo();
    GetSizeSlimsInfoLarge();
    GetSizeSlimsInfoCache();
    GetSizeSlimsInfoTrashLeftOver();
    GetSizeSlimsInfoDuplicate();
    GetSizeSlimsInfoManageExtension();
    GetSizeSlimsInfoLog();
    return GetSizeSlimsInfoSystemJunk();
}

void QScan::countRemoved()
{
    // Every tree's count is the tally of its checked rows, each path once;
    // the rows of what was gone before the run are left out of it for the
    // while, and get their marks back for the refreshes.
    if (m_run.goneBefore.isEmpty() && m_run.languageRowsGoneBefore.isEmpty()) {
        tallyAll();
        return;
    }
    const QList<QTreeWidget *> trees = pathTrees() << treeWidget;
    const selection::Marks marks(trees);
    for (QTreeWidget *t : pathTrees()) {
        selection::QuietWrites quiet(t);
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            if ((*it)->checkState(ColName) != Qt::Unchecked && m_run.goneBefore.contains(ItemPath(*it)))
                (*it)->setCheckState(ColName, Qt::Unchecked);
    }
    if (!m_run.languageRowsGoneBefore.isEmpty()) {
        // Only rows the tree still holds are touched.
        const QSet<QTreeWidgetItem *> gone(m_run.languageRowsGoneBefore.cbegin(),
                                           m_run.languageRowsGoneBefore.cend());
        selection::QuietWrites quiet(treeWidget);
        for (QTreeWidgetItemIterator it(treeWidget); *it; ++it)
            if (gone.contains(*it))
                (*it)->setCheckState(ColName, Qt::Unchecked);
    }
    tallyAll();
    marks.restore();
}

void QScan::recountAndRefresh()
{
    // Only what is really gone is counted and leaves the trees.
    uncheckItemsStillPresent();
    countRemoved();
    // What the disk gained, as the removals measured it.
    strSizeForCompleteSize =
        GetSize(qMax<qint64>(0, m_RemoveFileThread->TakeFreedBytes() + m_run.languageFreedBytes));
    // Rows of paths that went with the run without being chosen (a large
    // file inside a folder that went) leave every tree as well; the
    // refreshes take the chosen ones.
    m_run.pruneLeavesChecked = true;
    pruneRowsThatWent();
    m_run.pruneLeavesChecked = false;
    OnRefreshTreeWidget();
    OnRefreshTreeWidgetLarge();
    OnRefreshTreeWidgetCache();
    OnRefreshTreeWidgetTrashLeftOver();
    OnRefreshTreeWidgetDuplicate();
    OnRefreshTreeWidgetManageExtensions();
    OnRefreshTreeWidgetLogs();
    OnRefreshTreeWidgetSystemJunk();
    recountItemsLeft();
}

void QScan::recountItemsLeft()
{
    // Only the items the run left in part, or took something out of, are
    // measured again; the figures above them follow by the trees' one rule.
    cleanup::RecountItemsLeft({treeWidget, treeWidget11, treeWidgetCache, treeWidgetTrashLeftOver,
                               treeWidgetDuplicate, treeWidgetManageExtension, treeWidgetLog, treeWidgetSystemJunk},
                              m_run.leftInPart, m_run.went);
    m_run.leftInPart.clear();
}

void QScan::stoppedEnd()
{
    // The items that went are found by looking; the rest stay listed.
    QSet<QString> present = m_RemoveFileThread->TakeItemsStillPresent();
    const QSet<QString> partly = m_RemoveFileThread->TakeItemsPartlyRemoved();
    m_RemoveFileThread->TakeFreedBytes();
    const QVector<cleanup::Failure> failures = m_RemoveFileThread->TakeFailures().toVector();
    const QVector<vex::GivenBack> givenBack = m_RemoveFileThread->TakeGivenBack();
    settleRunPaths(m_RemoveFileThread->TakeItemsRemoved() + m_RemoveFileThread->TakeItemsGoneBefore());
    present.unite(m_run.languageFoldersStillPresent);
    m_run.languageFoldersStillPresent.clear();
    m_run.heldNotRemoved.clear();
    // An item the run tried and left, whole or in part (the stop came between
    // its entries), stays checked and is reported, as after a finished run;
    // what the stop left untried is unchecked.
    QSet<QString> left;
    for (QTreeWidget *t : {treeWidget, treeWidget11, treeWidgetCache, treeWidgetTrashLeftOver, treeWidgetDuplicate,
                           treeWidgetManageExtension, treeWidgetLog, treeWidgetSystemJunk})
        left.unite(cleanup::UncheckRowsStillPresent(t, present));
    m_run.itemsStillPresent = present;
    OnRefreshTreeAfterStop();
    m_run.leftInPart = partly;
    recountItemsLeft();
    // The figures behind the notice follow the rows left.
    recheckItemsStillPresent();
    refreshFigures();
    cleanup::CountItemsLeft(m_run, left, partly);
    QStringList notes = cleanup::ItemsLeftLines(m_run);
    // An item the stop (or anything else) kept from its removal, move or
    // link is named under its reason, as after a finished run.
    notes << vex::heldNotice(m_run.givenBack + givenBack, m_run.failures + failures);
    notes << m_run.targetNotes;
    QSlimAborted notice;
    notice.addNotes(notes);
    notice.exec();
}

void QScan::OnFinishSlimProcess()
{
    // The run has ended: a Stop question still open has nothing left to stop.
    withdrawStopQuestion(StoppableRun::CleanUp);
    // The program quits next: the rows and figures go with the window, so a
    // long list is not laid out anew first, and the window goes on saying
    // that the clean-up is ending.
    if (runs::quitAsked())
        return;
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

void cleanup::CountItemsLeft(RemovalRun &run, const QSet<QString> &left, const QSet<QString> &partly)
{
    run.inPartCount = 0;
    for (const QString &item : left)
        run.inPartCount += partly.contains(item) ? 1 : 0;
    run.notRemovedCount = left.size() - run.inPartCount;
}

QStringList cleanup::ItemsLeftLines(const RemovalRun &run)
{
    QStringList lines;
    if (run.notRemovedCount > 0)
        lines << trScan("%n items could not be removed; they stay checked.", run.notRemovedCount);
    if (run.inPartCount > 0)
        lines << trScan("%n items were removed only in part; they stay checked.", run.inPartCount);
    return lines;
}

QString cleanup::completionSentence(const RemovalRun &run, int removedCount, const QString &freedSize)
{
    QString sentence = trScan("Total %n items removed creating %1 free space.", removedCount).arg(freedSize);
    for (const QString &line : ItemsLeftLines(run))
        sentence += QLatin1Char('\n') + line;
    for (const QString &line : run.partlyRemoved + vex::heldNotice(run.givenBack, run.failures) + run.targetNotes)
        sentence += QLatin1Char('\n') + line;
    if (run.lastCopiesKept > 0)
        sentence += QLatin1Char('\n')
            + trScan("%n items were kept, as each holds the last copy of a duplicate group.", run.lastCopiesKept);
    if (run.linkTargetsKept > 0)
        sentence += QLatin1Char('\n')
            + trScan("%n items were kept, as links made by an earlier clean-up lead to them.", run.linkTargetsKept);
    if (run.unlinkedCopies > 0)
        sentence += QLatin1Char('\n')
            + trScan("%n duplicate copies were not linked, as the copy they would link to was chosen for "
                     "removal or a move; they stay as they are.",
                     run.unlinkedCopies);
    return sentence;
}

void QScan::showCompletionNotice()
{
    const QString sentence = cleanup::completionSentence(m_run, int(llItemCount), strSizeForCompleteSize);
    // Behind the notice the rows of what stays are checked again and the
    // figures follow the rows left (the sentence is made first: the recount
    // sets the size text anew).
    recheckItemsStillPresent();
    refreshFigures();
    ProgressInfoDialog->prepareCompletion(sentence);
    ProgressInfoDialog->exec();
}

void QScan::endRemovalCommon(bool cancelledLarge)
{
    updateCleanupButton(); // the run is still under way here
    recheckItemsStillPresent();
    refreshFigures();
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
    m_run = cleanup::RemovalRun();
    updateCleanupButton();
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
    const QStringList large = applyLargeFileChoice();

    vex::TargetFolder target;
    if (bMoveFile) {
        const QString chosen = cleanup::pickTargetFolder(this);
        if (chosen.isEmpty()) {
            OnCancelLargeWarnDlg();
            return;
        }
        const QuarnelDirResult made = cleanup::prepareMoveTarget(
            chosen,
            [] {
                QSlimFinish question;
                return question.exec() == QDialog::Accepted && question.StartButton->isChecked();
            },
            m_run);
        if (made.outcome != QuarnelDirResult::Ready) {
            // Kept or not usable: nothing is moved; the first run's end still comes.
            if (made.outcome == QuarnelDirResult::Failed)
                pApp.ShowMessage(3, quarnelDirFailureNotice(made), 2);
            OnCancelLargeWarnDlg();
            return;
        }
        target = made.target;
    }
    m_strMoveTargetFolder = target.path;
    ProgressInfoDialog->show();
    m_RemoveFileThread->OnSlimmingProcessStart(QStringList(), target, bMoveFile, bShortCutFile, bZipFile,
                                               QStringList(), QStringList(), large, {}, heldFollowing(large));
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
    // What holds a large file that is not going stays, and is said to stay.
    for (const QString &h : qAsConst(m_run.heldItems))
        m_run.heldNotRemoved.insert(h);
    m_run.heldItems.clear();
    if (bRiroZuzedovStop) {
        stoppedEnd();
    } else {
        recountAndRefresh();
        if (llItemCount > 0 || !cleanup::ItemsLeftLines(m_run).isEmpty() || !m_run.partlyRemoved.isEmpty()
            || !m_run.givenBack.isEmpty() || !m_run.failures.isEmpty())
            showCompletionNotice();
    }
    endRemovalCommon(true);
}

void QScan::refreshFigures()
{
    keepCopiesInEveryTree();
    const QList<QTreeWidget *> trees{treeWidget11, treeWidgetCache, treeWidgetTrashLeftOver, treeWidgetDuplicate,
                                     treeWidgetManageExtension, treeWidgetLog, treeWidgetSystemJunk, treeWidget};
    for (QTreeWidget *t : trees)
        treefigures::WriteAllFigures(t);
    // "Found" is counted again by its own rule; a stopped scan's "Found"
    // following "Selected" ends here.
    bStopImediatly = false;
    cleanup::RecountFound(trees);
    strCSGlobalSize = GetSize(CSGlobalSize);
    SetLabelTotalLength(strCSGlobalSize);
    // "Selected" from the rows still checked; the count of what went and the
    // freed size of the sentence stay as the end of the run left them (the
    // clean-up button follows the rows).
    const long long removedCount = llItemCount;
    const QString freed = strSizeForCompleteSize;
    SetLabelUnCheckLength(tallyAll());
    llItemCount = removedCount;
    strSizeForCompleteSize = freed;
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
/// A removed row's bytes leave the remaining selected total and its label.
std::function<void(qint64)> lowerSelected(QScan &w)
{
    return [&w](qint64 bytes) {
        lltoUdateUnckeLabelOnDeletion -= bytes;
        w.SetLabelUnCheckLength(QScan::GetSize(qMax(lltoUdateUnckeLabelOnDeletion, 0LL)));
    };
}

void refresh(QScan &w, QTreeWidget *tree, cleanup::RefreshKind kind)
{
    cleanup::RefreshRemovedRows(tree, kind, lowerSelected(w));
}

} // namespace

void QScan::OnRefreshTreeWidget()
{
    cleanup::RemoveRemovedRows(treeWidget, cleanup::RefreshKind::Languages, lowerSelected(*this));
    OnRefreshTreeWidget1();
    cleanup::UncheckAll(treeWidget);
    ClearLanguagesFiles();
}

void QScan::OnRefreshTreeWidget1()
{
    cleanup::DropEmptiedLanguageGroups(treeWidget, lowerSelected(*this));
}

void QScan::OnRefreshTreeWidgetLarge()
{
    refresh(*this, treeWidget11, cleanup::RefreshKind::Plain);
    ClearLargeFiles();
}
void QScan::OnRefreshTreeWidgetCache()
{
    refresh(*this, treeWidgetCache, cleanup::RefreshKind::Plain);
    ClearCachesFiles();
}
void QScan::OnRefreshTreeWidgetTrashLeftOver()
{
    refresh(*this, treeWidgetTrashLeftOver, cleanup::RefreshKind::Plain);
    ClearTrashesLeftOvers();
}
void QScan::OnRefreshTreeWidgetManageExtensions()
{
    refresh(*this, treeWidgetManageExtension, cleanup::RefreshKind::Plain);
    ClearManageExtensions();
}
void QScan::OnRefreshTreeWidgetLogs()
{
    refresh(*this, treeWidgetLog, cleanup::RefreshKind::Plain);
    ClearLogsFiles();
}

void QScan::OnRefreshTreeWidgetDuplicate()
{
    refresh(*this, treeWidgetDuplicate, cleanup::RefreshKind::Duplicates);
    ClearDuplicateFiles();
    FreeDuplicateSlimList();
}

// ---------------------------------------------------------------- list releases

void QScan::ClearLargeFiles()
{
    if (!cleanup::HoldsParentId(treeWidget11, RowLarge))
        FreeNodes(pLargeFileStart, pLargeFileEnd);
}

void QScan::ClearCachesFiles()
{
    if (cleanup::HoldsParentId(treeWidgetCache, RootCaches))
        return;
    FreeRecordList(pUserCachesStart, pUserCachesEnd);
    FreeRecordList(pSystemCacheStart, pSystemCachesEnd);
    FreeRecordList(piOSCachesStart, piOSCachesEnd);
}

void QScan::ClearTrashesLeftOvers()
{
    if (cleanup::HoldsParentId(treeWidgetTrashLeftOver, RootTrashLeftOvers))
        return;
    FreeRecordList(pWidgetLeftOversStart, pWidgetLeftOversEnd);
    FreeRecordList(pBrokenPreferenceStart, pBrokenPreferenceEnd);
    FreeRecordList(pStartupLeftOversStart, pStartupLeftOversEnd);
    FreeRecordList(pApplicationsLeftOversStart, pApplicationsLeftOversEnd);
    strTrashItemList.clear();
}

void QScan::ClearDuplicateFiles()
{
    ClearDuplicateLists(cleanup::HoldsParentId(treeWidgetDuplicate, RowDuplicate));
}

void QScan::ClearManageExtensions()
{
    if (cleanup::HoldsParentId(treeWidgetManageExtension, RootExtensions))
        return;
    FreeRecordList(pPreferencesStart, pPreferencesEnd);
    FreeRecordList(pSpotLightPluginsStart, pSpotLightPluginsEnd);
    FreeRecordList(pDictionaryPluginsStart, pDictionaryPluginsEnd);
    FreeRecordList(pInternetPluginsStart, pInternetPluginsEnd);
    FreeRecordList(pQuickLookPluginsStart, pQuickLookPluginsEnd);
    FreeRecordList(piTunesPluginsStart, piTunesPluginsEnd);
    FreeRecordList(pAddressBookPluginsStart, pAddressBookPluginsEnd);
    FreeRecordList(pServicePluginsStart, pServicePluginsEnd);
    FreeRecordList(pStartUpItemsPluginsStart, pStartUpItemsPluginsEnd);
    FreeRecordList(pFinderPluginsStart, pFinderPluginsEnd);
    FreeRecordList(pQuickTimePluginsStart, pQuickTimePluginsEnd);
    FreeRecordList(pInputManagerPluginsStart, pInputManagerPluginsEnd);
    FreeRecordList(pScreenSaverPluginsStart, pScreenSaverPluginsEnd);
    strWidget_ManageExtList.clear();
}

void QScan::ClearLogsFiles()
{
    if (cleanup::HoldsParentId(treeWidgetLog, RootLogs))
        return;
    FreeRecordList(pUserLogsStart, pUserLogsEnd);
    FreeRecordList(pSystemLogsStart, pSystemLogsEnd);
}

void QScan::OnRefreshTreeWidgetSystemJunk()
{
    refresh(*this, treeWidgetSystemJunk, cleanup::RefreshKind::Plain);
    ClearSystemJunkFiles();
}

void QScan::ClearLanguagesFiles()
{
    if (cleanup::HoldsParentId(treeWidget, RowLanguages))
        return;
    languages::ClearLanguagesFiles();
}

void QScan::ClearSystemJunkFiles()
{
    if (cleanup::HoldsParentId(treeWidgetSystemJunk, GroupSystemJunk))
        return;
    strJunkAppList.clear();
    hashJunkList.clear();
    FreeJunkRecords();
}

// ---------------------------------------------------------------- after a stop

namespace {
/// File rows of the tree's groups, checked or not, whose items went with
/// the run (a duplicate copy it replaced by a link among them). Group rows
/// carry no path.
void pruneGone(const QScan &w, QTreeWidget *tree, const std::function<bool(quint64)> &examined)
{
    cleanup::PruneRows(tree, [&](QTreeWidgetItem *r) {
        return examined(selection::readId(r, ColParentId)) && w.goneWithRun(r, r->text(ColEntryPath));
    });
}
bool fileUnderGroup(quint64 parent) { return parent != 0 && parent < RowLanguages; }
} // namespace

void QScan::OnRefreshCachesTree() { pruneGone(*this, treeWidgetCache, fileUnderGroup); }
void QScan::OnRefreshLogsTree() { pruneGone(*this, treeWidgetLog, fileUnderGroup); }
void QScan::OnRefreshTrashesLeftOversTree() { pruneGone(*this, treeWidgetTrashLeftOver, fileUnderGroup); }
void QScan::OnRefreshManageExtensionTree() { pruneGone(*this, treeWidgetManageExtension, fileUnderGroup); }
void QScan::OnRefreshLargeTree() { pruneGone(*this, treeWidget11, [](quint64 p) { return p == RowLarge; }); }
void QScan::OnRefreshDuplicateTree()
{
    pruneGone(*this, treeWidgetDuplicate, [](quint64 p) { return p >= FirstDuplicateSet; });
}

void QScan::OnRefreshSystemJunkTree()
{
    cleanup::PruneRows(treeWidgetSystemJunk, [this](QTreeWidgetItem *r) {
        const quint64 p = selection::readId(r, ColParentId);
        if (p != GroupSystemJunk)
            return fileUnderGroup(p) && goneWithRun(r, r->text(ColEntryPath));
        // An application row goes when none of its junk files is left.
        const QList<QString> files = hashJunkList.values(r->text(ColEntryPath));
        if (files.isEmpty())
            return false;
        for (const QString &f : files)
            if (!goneWithRun(r, f))
                return false;
        return true;
    });
}

void QScan::OnRefreshLanguagesTree()
{
    cleanup::PruneRows(treeWidget, [this](QTreeWidgetItem *r) {
        return selection::readId(r, ColParentId) >= FirstLanguageGroup && goneWithRun(r, r->text(ColLprojPath));
    });
    OnRemoveBlankChild();
}

void QScan::OnRemoveBlankChild()
{
    // Checked groups left without entries first, then a checked root left
    // without groups; a finished run's refresh takes these.
    if (m_run.pruneLeavesChecked)
        return;
    cleanup::PruneRows(treeWidget, [](QTreeWidgetItem *r) {
        return r->checkState(ColName) == Qt::Checked && selection::readId(r, ColParentId) == RowLanguages
            && selection::readId(r, ColRowId) >= FirstLanguageGroup && r->childCount() == 0;
    });
    cleanup::PruneRows(treeWidget, [](QTreeWidgetItem *r) {
        return r->checkState(ColName) == Qt::Checked && selection::readId(r, ColRowId) == RowLanguages
            && r->childCount() == 0;
    });
}

void QScan::OnRefreshTreeAfterStop()
{
    pruneRowsThatWent();
    for (QTreeWidget *t : {treeWidget, treeWidget11, treeWidgetCache, treeWidgetLog, treeWidgetSystemJunk,
                           treeWidgetManageExtension, treeWidgetDuplicate, treeWidgetTrashLeftOver})
        cleanup::UncheckAll(t);
}

void QScan::OnRefreshUniversalTree()
{
    cleanup::PruneRows(treeWidget, [](QTreeWidgetItem *r) {
        if (r->checkState(ColName) != Qt::Checked || selection::readId(r, ColParentId) != RowUniversal)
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
