#pragma once
// The copies of duplicate groups a clean-up replaces by links to the copy
// that stays: built by the clean-up request, read by the removal worker,
// freed by the duplicates refresh. Paths stay whole strings (no fixed field
// can cut or re-encode them).
#include <QString>

struct DuplicateSlimNode
{
    QString path; ///< the copy to replace
    QString kept; ///< the copy of the same group that stays
    DuplicateSlimNode *pNext = nullptr;
};

extern DuplicateSlimNode *pDuplicateSlimStart;
extern DuplicateSlimNode *pDuplicateSlimEnd;

/// Links a new pair at the tail.
DuplicateSlimNode *AppendDuplicateSlim(const QString &path, const QString &kept);
/// Frees every pair; head and tail null.
void FreeDuplicateSlimList();
