#pragma once
// The clean-up members of the results window: the end of a removal run, the
// refreshes of the result trees afterwards and the removal of language
// folders. Defined in scan/cleanup/.

class QLargeFile;
class QSlimsWarning;
class QThreadRemoveFile;
class QTreeWidgetItem;
namespace cleanup {
struct CleanupJob;
struct LanguageFolders;
}
#include "platform/fileops/Move.h"
#include "scan/cleanup/RemovalRun.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#define VEX_REMOVAL_MEMBERS()                                                                     \
public:                                                                                            \
    /** The window's one removal worker. */                                                       \
    QThreadRemoveFile *m_RemoveFileThread = nullptr;                                               \
    /** The large-file re-check dialog of the running request. */                                 \
    QPointer<QLargeFile> m_pLargeFile;                                                             \
    /** The warning of the latest request that asked it. */                                       \
    QPointer<QSlimsWarning> m_pSlimsWarning;                                                       \
    /** Items of the request's run: the progress bar's maximum. */                                \
    long long m_nSlimItems = 0;                                                                    \
    /** The clean-up request of RemoveFileButton. */                                              \
    void OnSlimsFiles();                                                                           \
    /** Fills the re-check dialog with the checked large files. */                                \
    void CreateLargeFileTreeForRecheck();                                                          \
    /** A click in the re-check dialog's list. */                                                 \
    void OnStateUpdateLargeFileEntry(QTreeWidgetItem *item, int column);                           \
    /** Adds the fully checked language groups to m_nSlimItems. */                              \
    void ContLanguageItemToDelete();                                                               \
    /** The progress dialog's running view, hidden. */                                            \
    void RemoveProcessStart();                                                                     \
    /** Marks a run as under way. */                                                              \
    void OnStartSlimProcess();                                                                     \
    void OnCopyProcess(QString path);                                                              \
    void OnStripping(QString path, bool powerPc);                                                  \
    void OnSlimComplete();                                                                         \
    void OnRemoveProgressValue();                                                                  \
    void ClearLargeFiles();                                                                        \
    void ClearCachesFiles();                                                                       \
    void ClearTrashesLeftOvers();                                                                  \
    void ClearDuplicateFiles();                                                                    \
    void ClearManageExtensions();                                                                  \
    void ClearLogsFiles();                                                                         \
    void OnRefreshCachesTree();                                                                    \
    void OnRefreshLogsTree();                                                                      \
    void OnRefreshSystemJunkTree();                                                                \
    void OnRefreshTrashesLeftOversTree();                                                          \
    void OnRefreshManageExtensionTree();                                                           \
    void OnRefreshLargeTree();                                                                     \
    void OnRefreshDuplicateTree();                                                                 \
    void OnRefreshLanguagesTree();                                                                 \
    void OnRemoveBlankChild();                                                                     \
    /** End of every removal run (the worker's OnSlimFinish). */                                  \
    void OnFinishSlimProcess();                                                                    \
    void OnCancelLargeWarnDlg();                                                                   \
    /** Empties a folder without following any link in it; the folder stays. */                   \
    void OnRemoveEmptyDir(const QString &path);                                                    \
    void OnRefreshTreeWidget();                                                                    \
    void OnRefreshTreeWidget1();                                                                   \
    void OnRefreshTreeWidgetLarge();                                                               \
    void OnRefreshTreeWidgetCache();                                                               \
    void OnRefreshTreeWidgetTrashLeftOver();                                                       \
    void OnRefreshTreeWidgetDuplicate();                                                           \
    void OnRefreshTreeWidgetManageExtensions();                                                    \
    void OnRefreshTreeWidgetLogs();                                                                \
    void OnRefreshTreeWidgetSystemJunk();                                                          \
    void ClearLanguagesFiles();                                                                    \
    void ClearSystemJunkFiles();                                                                   \
    void OnRefreshTreeAfterStop();                                                                 \
    void OnRefreshUniversalTree();                                                                 \
    /** Removes the folders behind the checked rows of the languages tree. */                     \
    void OnRemoveLanguageFiles();                                                                  \
    /** The state of the clean-up request under way. */                                           \
    cleanup::RemovalRun m_run;                                                                     \
    /** The row goes for its path (or one of its paths): it went with the run. */                 \
    bool goneWithRun(const QTreeWidgetItem *row, const QString &path) const;                       \
    /** The eight selected-size tallies, in their order; the grand total as text. */              \
    QString tallyAll();                                                                            \
                                                                                                   \
private:                                                                                           \
    /** Rows of items still present after the run lose their check mark. */                      \
    void uncheckItemsStillPresent();                                                               \
    /** ...and get it back once the removed rows have left the trees. */                          \
    void recheckItemsStillPresent();                                                               \
    /** Rows of the items the run left in part show what is on the disk. */                       \
    void recountItemsLeft();                                                                       \
    /** The held items that may follow the large files ticked in the re-check. */                 \
    QStringList heldFollowing(const QStringList &large);                                           \
    /** After every run: figures of group and root rows, "Found" and "Selected" from the rows left. */ \
    void refreshFigures();                                                                         \
    /** The worker's signals and the clean-up button. */                                          \
    void ConnectRemovalSignals();                                                                  \
    /** The re-check dialog's answer; false when the request ends there. */                       \
    bool largeFileRecheck(bool neverAsk, cleanup::CleanupJob &job, vex::TargetFolder &target);     \
    /** The OK of the re-check: choice, ticked paths, marks in the large-file tree. */            \
    QStringList applyLargeFileChoice();                                                            \
    /** Hands the job to the worker; `start` is one of the six starts. */                         \
    void handOff(int start, const cleanup::CleanupJob &job, const vex::TargetFolder &target);      \
    /** The eight tallies, then the eight removed-row refreshes. */                               \
    void recountAndRefresh();                                                                      \
    /** The count of what the run removed: the tallies, without what was gone before it. */       \
    void countRemoved();                                                                           \
    void stoppedEnd();                                                                             \
    /** The paths the run acted on and those that went, for the prunes. */                        \
    void settleRunPaths(const QSet<QString> &removed);                                             \
    /** The nine vanished-row prunes, in their order. */                                          \
    void pruneRowsThatWent();                                                                      \
    void endRemovalCommon(bool cancelledLarge);                                                    \
    void largeFileStep();                                                                          \
    void showCompletionNotice();
