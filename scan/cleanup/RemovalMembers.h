#pragma once
// The clean-up members of the results window: the end of a removal run, the
// refreshes of the result trees afterwards and the removal of language
// folders. Defined in scan/cleanup/.

class QLargeFile;
class QThreadRemoveFile;
#include <QPointer>
#include <QSet>
#include <QString>

#define VEX_REMOVAL_MEMBERS()                                                                     \
public:                                                                                            \
    /** The window's one removal worker. */                                                       \
    QThreadRemoveFile *m_RemoveFileThread = nullptr;                                               \
    /** The large-file re-check dialog of the running request. */                                 \
    QPointer<QLargeFile> m_pLargeFile;                                                             \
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
    /** The eight tallies, then the eight removed-row refreshes. */                               \
    void recountAndRefresh();                                                                      \
    void stoppedEnd();                                                                             \
    void endRemovalCommon(bool cancelledLarge);                                                    \
    void largeFileStep();                                                                          \
    void showCompletionNotice();
