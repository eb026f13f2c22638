/*
 * Defines the global list heads and tails that the searches share, and copies and frees the
 * duplicate lists. The batch list and its final copy own separate nodes, so each is freed on its
 * own. During static initialization the lists are registered with resultlists, each entry pairing
 * a "holds anything" test with a function that frees.
 */
#include "scan/FileNodes.h"

#include "scan/ResultLists.h"

LargeFileNode *pLargeFileStart = nullptr;
LargeFileNode *pLargeFileEnd = nullptr;
DuplicateFileNode *pDupEntryStart = nullptr;
DuplicateFileNode *pDupEntryEnd = nullptr;
DuplicateFileNode *pFinalDupEntryStart = nullptr;
DuplicateFileNode *pFinalDupEntryEnd = nullptr;
UniversalBinaryNode *pUniversalBinaryStart = nullptr;
UniversalBinaryNode *pUniversalBinaryEnd = nullptr;
bool bIsLargeProcessing = false;
int nDuplicateCheckCount = 0;

QString NodeNameOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b.txt" gives "b.txt"; a path ending in "/" gives an empty name.
    return slash < 0 ? path : path.mid(slash + 1);
}

void CopyDuplicateBatch()
{
    // AppendNode adds at the tail, so without this the new copy would follow the previous one.
    FreeNodes(pFinalDupEntryStart, pFinalDupEntryEnd);
    quint64 ordinal = 0;
    for (const DuplicateFileNode *s = pDupEntryStart; s; s = s->pNext) {
        // Fields are copied singly because pNext must keep linking the final list, not the batch.
        DuplicateFileNode *d = AppendNode(pFinalDupEntryStart, pFinalDupEntryEnd);
        d->dwIndex = ordinal++;
        d->llSize = s->llSize;
        d->strPath = s->strPath;
        d->strName = s->strName;
        d->dwFirstOfGroup = s->dwFirstOfGroup;
    }
}

void ClearDuplicateLists(bool groupsLeft)
{
    if (groupsLeft)
        return;
    FreeNodes(pFinalDupEntryStart, pFinalDupEntryEnd);
    FreeNodes(pDupEntryStart, pDupEntryEnd);
}

namespace {
// The lists join the results that clearing a scan and leaving the program free.
const bool registered = [] {
    resultlists::add({QStringLiteral("pLargeFileStart"), [] { return pLargeFileStart != nullptr; },
                      [] { FreeNodes(pLargeFileStart, pLargeFileEnd); }});
    // Either list can be filled without the other, so both are tested.
    resultlists::add({QStringLiteral("pDupEntryStart"),
                      [] { return pDupEntryStart != nullptr || pFinalDupEntryStart != nullptr; },
                      [] {
                          FreeNodes(pFinalDupEntryStart, pFinalDupEntryEnd);
                          FreeNodes(pDupEntryStart, pDupEntryEnd);
                      }});
    resultlists::add({QStringLiteral("pUniversalBinaryStart"), [] { return pUniversalBinaryStart != nullptr; },
                      [] { FreeNodes(pUniversalBinaryStart, pUniversalBinaryEnd); }});
    return true;
}();
} // namespace
