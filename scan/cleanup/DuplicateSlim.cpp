#include "scan/cleanup/DuplicateSlim.h"

DuplicateSlimNode *pDuplicateSlimStart = nullptr;
DuplicateSlimNode *pDuplicateSlimEnd = nullptr;

DuplicateSlimNode *AppendDuplicateSlim(const QString &path, const QString &kept)
{
    auto *n = new DuplicateSlimNode{path, kept, nullptr};
    if (!pDuplicateSlimStart)
        pDuplicateSlimStart = n;
    else
        pDuplicateSlimEnd->pNext = n;
    pDuplicateSlimEnd = n;
    return n;
}

void FreeDuplicateSlimList()
{
    DuplicateSlimNode *n = pDuplicateSlimStart;
    while (n) {
        DuplicateSlimNode *next = n->pNext;
        delete n;
        n = next;
    }
    pDuplicateSlimStart = nullptr;
    pDuplicateSlimEnd = nullptr;
}
