/*
 * Keeps one registry of named entries, each with a test for held results and a function that frees
 * them. The registry starts with the built-in lists and grows through add; anyHeld and freeAll
 * then walk it in order. No lock guards it, so calls from different threads must not overlap.
 */
#include "scan/ResultLists.h"

#include "common/PrefGlobals.h"
#include "scan/JunkItemRecord.h"
#include "scan/ScanItemRecord.h"
#include "common/HomeGlobals.h"

#include <QVector>

namespace resultlists {

namespace {
/// The lists of the categories built into this program come first; others
/// are added by their modules.
QVector<Entry> builtIn()
{
    return {
        {QStringLiteral("pDownloadsStart"), [] { return pDownloadsStart != nullptr; }, [] { FreeJunkRecords(); }},
        {QStringLiteral("strJunkAppList"), [] { return !strJunkAppList.isEmpty() || !hashJunkList.isEmpty(); },
         [] {
             strJunkAppList.clear();
             hashJunkList.clear();
         }},
        {QStringLiteral("ScanItemRecord lists"), [] { return AnyScanItemList(); }, [] { FreeAllScanItemLists(); }},
        // The languages chosen for removal count as held results until cleared.
        {QStringLiteral("lstLanguages"), [] { return !lstLanguages.isEmpty(); }, [] { lstLanguages.clear(); }},
        {QStringLiteral("strTrashItemList"), [] { return !strTrashItemList.isEmpty(); }, [] { strTrashItemList.clear(); }},
        {QStringLiteral("strWidget_ManageExtList"), [] { return !strWidget_ManageExtList.isEmpty(); },
         [] { strWidget_ManageExtList.clear(); }},
    };
}

QVector<Entry> &entries()
{
    // Built on the first call, so a module that registers during static initialization still finds
    // the built-in entries ahead of its own.
    static QVector<Entry> list = builtIn();
    return list;
}
} // namespace

void add(const Entry &entry)
{
    for (Entry &e : entries()) {
        if (e.name == entry.name) {
            // Overwriting in place keeps the entry's position, so the order of freeing stays the
            // same.
            e = entry;
            return;
        }
    }
    entries().append(entry);
}

bool anyHeld()
{
    for (const Entry &e : entries()) {
        // Calling an empty std::function throws, so an entry without a test is passed over and
        // counts as holding nothing.
        if (e.holds && e.holds())
            return true;
    }
    return false;
}

void freeAll()
{
    // A free function must not call add: an append can reallocate the vector while this loop walks
    // it.
    for (const Entry &e : entries()) {
        if (e.free)
            e.free();
    }
}

} // namespace resultlists
