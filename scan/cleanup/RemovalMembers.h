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
}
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
    /** Folders of the language removal that are still there. */                                  \
    QSet<QString> m_languageFoldersStillPresent;                                                   \
                                                                                                   \
private:                                                                                           \
    /** Rows of items still present after the run lose their check mark. */                      \
    void uncheckItemsStillPresent();                                                               \
    /** ...and get it back once the removed rows have left the trees. */                          \
    void recheckItemsStillPresent();                                                               \
    QSet<QString> m_itemsStillPresent;                                                             \
    /** The paths the request acts on, and its duplicate copies handed over to be linked. */      \
    QSet<QString> m_requestPaths;                                                                  \
    QSet<QString> m_linkedCopies;                                                                  \
    /** Duplicate groups of the request left unlinked: their kept copy went or moved. */          \
    int m_unlinkedGroups = 0;                                                                      \
    /** The request's checked large files, and its items that hold one, not yet handed over. */   \
    QStringList m_checkedLarge;                                                                    \
    QStringList m_heldItems;                                                                       \
    /** Held items that stay: their large-file step was cancelled or kept one inside. */          \
    QSet<QString> m_heldNotRemoved;                                                                \
    /** Rows left checked as not removed, each item once; lines naming partly removed language     \
        entries and large files not moved, with why. */                                            \
    int m_notRemovedCount = 0;                                                                     \
    QStringList m_partlyRemoved;                                                                   \
    /** The held items that may follow the large files ticked in the re-check. */                 \
    QStringList heldFollowing(const QStringList &large);                                           \
    /** After every run: figures of group and root rows, "Found" and "Selected" from the rows left. */ \
    void refreshFigures();                                                                         \
    /** The worker's signals and the clean-up button. */                                          \
    void ConnectRemovalSignals();                                                                  \
    /** The re-check dialog's answer; false when the request ends there. */                       \
    bool largeFileRecheck(bool neverAsk, cleanup::CleanupJob &job, QString &target);               \
    /** The OK of the re-check: choice, ticked paths, marks in the large-file tree. */            \
    QStringList applyLargeFileChoice();                                                            \
    /** Hands the job to the worker; `start` is one of the six starts. */                         \
    void handOff(int start, const cleanup::CleanupJob &job, const QString &target);                \
    /** The eight tallies, then the eight removed-row refreshes. */                               \
    void recountAndRefresh();                                                                      \
    void stoppedEnd();                                                                             \
    void endRemovalCommon(bool cancelledLarge);                                                    \
    void largeFileStep();                                                                          \
    void showCompletionNotice();
