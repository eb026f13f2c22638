/*
 * Keeps one global linked list of path pairs; both end pointers go to the record helpers, and a
 * null from the append is returned unfilled.
 */
#include "scan/cleanup/DuplicateSlim.h"

#include "scan/ScanItemRecord.h"

DuplicateSlimNode *pDuplicateSlimStart = nullptr;
DuplicateSlimNode *pDuplicateSlimEnd = nullptr;

DuplicateSlimNode *AppendDuplicateSlim(const QString &path, const QString &kept)
{
    DuplicateSlimNode *n = AppendRecord(pDuplicateSlimStart, pDuplicateSlimEnd);
    if (n) {
        n->path = path;
        n->kept = kept;
    }
    return n;
}

void FreeDuplicateSlimList()
{
    FreeRecordList(pDuplicateSlimStart, pDuplicateSlimEnd);
}
