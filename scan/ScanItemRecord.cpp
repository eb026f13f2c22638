/*
 * Holds the head and tail pointers of the result lists and the two functions that act on all of
 * them at once. Both functions walk kLists, a table of the pointers' addresses, so they see the
 * lists as they are at the time of the call. Records enter through AppendRecord, and the registry
 * in ResultLists uses the two functions to test and clear the lists. Nothing here locks, so
 * callers must make sure that no list is being filled or read during a free.
 */
#include "scan/ScanItemRecord.h"

// In an empty list both pointers are null. AppendRecord tests only the head and then writes
// through the tail, so the two must change together: a head with a null tail would crash the next
// append.
ScanItemRecord *pUserCachesStart = nullptr, *pUserCachesEnd = nullptr;
ScanItemRecord *pSystemCacheStart = nullptr, *pSystemCachesEnd = nullptr;
ScanItemRecord *piOSCachesStart = nullptr, *piOSCachesEnd = nullptr;
ScanItemRecord *pUserLogsStart = nullptr, *pUserLogsEnd = nullptr;
ScanItemRecord *pSystemLogsStart = nullptr, *pSystemLogsEnd = nullptr;
ScanItemRecord *pWidgetLeftOversStart = nullptr, *pWidgetLeftOversEnd = nullptr;
ScanItemRecord *pBrokenPreferenceStart = nullptr, *pBrokenPreferenceEnd = nullptr;
ScanItemRecord *pStartupLeftOversStart = nullptr, *pStartupLeftOversEnd = nullptr;
ScanItemRecord *pApplicationsLeftOversStart = nullptr, *pApplicationsLeftOversEnd = nullptr;
ScanItemRecord *pPreferencesStart = nullptr, *pPreferencesEnd = nullptr;
ScanItemRecord *pSpotLightPluginsStart = nullptr, *pSpotLightPluginsEnd = nullptr;
ScanItemRecord *pDictionaryPluginsStart = nullptr, *pDictionaryPluginsEnd = nullptr;
ScanItemRecord *pStartUpItemsPluginsStart = nullptr, *pStartUpItemsPluginsEnd = nullptr;
ScanItemRecord *pQuickLookPluginsStart = nullptr, *pQuickLookPluginsEnd = nullptr;
ScanItemRecord *pFinderPluginsStart = nullptr, *pFinderPluginsEnd = nullptr;
ScanItemRecord *pQuickTimePluginsStart = nullptr, *pQuickTimePluginsEnd = nullptr;
ScanItemRecord *pServicePluginsStart = nullptr, *pServicePluginsEnd = nullptr;
ScanItemRecord *pAddressBookPluginsStart = nullptr, *pAddressBookPluginsEnd = nullptr;
ScanItemRecord *piTunesPluginsStart = nullptr, *piTunesPluginsEnd = nullptr;
ScanItemRecord *pInternetPluginsStart = nullptr, *pInternetPluginsEnd = nullptr;
ScanItemRecord *pScreenSaverPluginsStart = nullptr, *pScreenSaverPluginsEnd = nullptr;
ScanItemRecord *pInputManagerPluginsStart = nullptr, *pInputManagerPluginsEnd = nullptr;

namespace {

struct ListRef
{
    // Addresses of the globals and not their values: a copied value would stay at the null it had
    // when the table was set up.
    ScanItemRecord **head;
    ScanItemRecord **tail;
};

// A new list needs a row here besides its definition and declaration. Without one its records
// would be neither freed by FreeAllScanItemLists nor noticed by AnyScanItemList. Each row must
// pair the head and tail of the same list, since freeing resets both.
const ListRef kLists[] = {
    {&pUserCachesStart, &pUserCachesEnd},
    {&pSystemCacheStart, &pSystemCachesEnd},
    {&piOSCachesStart, &piOSCachesEnd},
    {&pUserLogsStart, &pUserLogsEnd},
    {&pSystemLogsStart, &pSystemLogsEnd},
    {&pWidgetLeftOversStart, &pWidgetLeftOversEnd},
    {&pBrokenPreferenceStart, &pBrokenPreferenceEnd},
    {&pStartupLeftOversStart, &pStartupLeftOversEnd},
    {&pApplicationsLeftOversStart, &pApplicationsLeftOversEnd},
    {&pPreferencesStart, &pPreferencesEnd},
    {&pSpotLightPluginsStart, &pSpotLightPluginsEnd},
    {&pDictionaryPluginsStart, &pDictionaryPluginsEnd},
    {&pStartUpItemsPluginsStart, &pStartUpItemsPluginsEnd},
    {&pQuickLookPluginsStart, &pQuickLookPluginsEnd},
    {&pFinderPluginsStart, &pFinderPluginsEnd},
    {&pQuickTimePluginsStart, &pQuickTimePluginsEnd},
    {&pServicePluginsStart, &pServicePluginsEnd},
    {&pAddressBookPluginsStart, &pAddressBookPluginsEnd},
    {&piTunesPluginsStart, &piTunesPluginsEnd},
    {&pInternetPluginsStart, &pInternetPluginsEnd},
    {&pScreenSaverPluginsStart, &pScreenSaverPluginsEnd},
    {&pInputManagerPluginsStart, &pInputManagerPluginsEnd},
};

} // namespace

// FreeRecordList takes its arguments by reference, so the globals themselves become null and a
// second call finds nothing to do. Any record pointer kept elsewhere, such as in a tree row, is
// dangling afterwards.
void FreeAllScanItemLists()
{
    for (const ListRef &l : kLists)
        FreeRecordList(*l.head, *l.tail);
}

bool AnyScanItemList()
{
    // Looking at the head is enough, because the first append sets it and freeing clears it. The
    // cost is one test per list at most, however many records there are.
    for (const ListRef &l : kLists) {
        if (*l.head)
            return true;
    }
    return false;
}
