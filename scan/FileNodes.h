#pragma once
// Findings of the large-file, duplicate and universal-binary searches: one
// record per file, chained in one global list per search. A list holds the
// latest batch only; the search's poll frees it before it builds the next,
// and the tree builders copy or show a batch before the poll returns. Paths
// and names are kept whole, so a row never names a cut or empty path.
#include <QString>
#include <QtGlobal>

/// One found large file or iOS device backup.
struct LargeFileNode
{
    quint64 dwIndex = 0;        ///< position in its batch, from 0
    qint64 llSize = 0;          ///< bytes (a backup: its folder's total)
    QString strPath;            ///< the file, or the backup folder
    QString strName;            ///< file name, or the device's display name
    bool bBackup = false;       ///< an iOS device backup
    LargeFileNode *pNext = nullptr;
};

/// One file of a set of duplicates; a set is the run from one record whose
/// dwFirstOfGroup is 1 (the copy that stays) to the next such record.
struct DuplicateFileNode
{
    quint64 dwIndex = 0;
    qint64 llSize = 0;
    QString strPath;
    QString strName;
    DuplicateFileNode *pNext = nullptr;
    quint32 dwFirstOfGroup = 0;
};

/// One executable that carries code of the other processor family.
struct UniversalBinaryNode
{
    quint64 dwIndex = 0;
    qint64 llSaving = 0;        ///< half the file's size
    QString strPath;
    QString strName;
    UniversalBinaryNode *pNext = nullptr;
};

extern LargeFileNode *pLargeFileStart;
extern LargeFileNode *pLargeFileEnd;
/// The duplicate search's current batch, and the results window's copy of it.
extern DuplicateFileNode *pDupEntryStart;
extern DuplicateFileNode *pDupEntryEnd;
extern DuplicateFileNode *pFinalDupEntryStart;
extern DuplicateFileNode *pFinalDupEntryEnd;
extern UniversalBinaryNode *pUniversalBinaryStart;
extern UniversalBinaryNode *pUniversalBinaryEnd;

/// Poll guards: set by a search's poll before it hands a batch over, cleared
/// by the tree builder that took it (or by the poll when it had nothing).
extern bool bIsLargeProcessing;
/// Records made by the final passes; the tree-building progress maxima.
extern int nDuplicateCheckCount;

/// Frees a list from its head; head and tail become null.
template <typename Node>
void FreeNodes(Node *&head, Node *&tail)
{
    while (head) {
        Node *next = head->pNext;
        delete head;
        head = next;
    }
    tail = nullptr;
}

/// Appends a record at the tail and returns it.
template <typename Node>
Node *AppendNode(Node *&head, Node *&tail)
{
    Node *n = new Node();
    if (!head)
        head = n;
    else
        tail->pNext = n;
    tail = n;
    return n;
}

/// The last component of a path (the whole text when it has no "/").
QString NodeNameOf(const QString &path);

/// The duplicates tree's copy of the current batch (GetFilteredDuplicateFile):
/// the final list is freed and rebuilt from pDupEntryStart, ordinals from 0.
void CopyDuplicateBatch();

/// Frees the final and the batch list of the duplicates when no group row is
/// left (ClearDuplicateFiles); `groupsLeft` is the caller's test.
void ClearDuplicateLists(bool groupsLeft);
