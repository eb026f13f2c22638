#pragma once
// Findings of the cache, log, leftover and extension searches: one record per
// item, chained in one global list per kind of item. A list has one writer
// (a worker step) and is read by the GUI thread after the category's tree signal.
#include <QString>
#include <QtGlobal>

#include <new>

struct ScanItemRecord
{
    qint64 llSize = 0;
    quint32 dwIndex = 0;
    /// Files below the item as the worker's own walk counted them (1 for a
    /// file or link, 0 when missing); -1 when the worker did not count.
    qint32 nFileCount = -1;
    /// The whole path and the name, at their real length.
    QString strPath;
    QString strName;
    ScanItemRecord *pNext = nullptr;
};

/// Fills size, index, path and name.
template <typename Record>
void FillRecord(Record *r, qint64 size, quint32 index, const QString &path, const QString &name)
{
    r->llSize = size;
    r->dwIndex = index;
    r->strPath = path;
    r->strName = name;
}

/// The path a row shows and a clean-up acts on.
template <typename Record>
QString RecordFullPath(const Record *r)
{
    return r->strPath;
}

/// The name a record was filled with.
template <typename Record>
QString RecordName(const Record *r)
{
    return r->strName;
}

/// Makes a zero-filled record and links it at the tail; null when memory is
/// short (the caller skips the item and the chain stays well formed).
template <typename Record>
Record *AppendRecord(Record *&head, Record *&tail)
{
    Record *r = new (std::nothrow) Record();
    if (!r)
        return nullptr;
    if (!head)
        head = r;
    else
        tail->pNext = r;
    tail = r;
    return r;
}

/// Releases every record of a list and sets head and tail to null.
template <typename Record>
void FreeRecordList(Record *&head, Record *&tail)
{
    Record *r = head;
    while (r) {
        Record *next = r->pNext;
        delete r;
        r = next;
    }
    head = nullptr;
    tail = nullptr;
}

/// Number of records in a list.
template <typename Record>
int RecordListLength(const Record *head)
{
    int n = 0;
    for (; head; head = head->pNext)
        ++n;
    return n;
}

// The twenty-two result lists.
extern ScanItemRecord *pUserCachesStart, *pUserCachesEnd;
extern ScanItemRecord *pSystemCacheStart, *pSystemCachesEnd;
extern ScanItemRecord *piOSCachesStart, *piOSCachesEnd;
extern ScanItemRecord *pUserLogsStart, *pUserLogsEnd;
extern ScanItemRecord *pSystemLogsStart, *pSystemLogsEnd;
extern ScanItemRecord *pWidgetLeftOversStart, *pWidgetLeftOversEnd;
extern ScanItemRecord *pBrokenPreferenceStart, *pBrokenPreferenceEnd;
extern ScanItemRecord *pStartupLeftOversStart, *pStartupLeftOversEnd;
extern ScanItemRecord *pApplicationsLeftOversStart, *pApplicationsLeftOversEnd;
extern ScanItemRecord *pPreferencesStart, *pPreferencesEnd;
extern ScanItemRecord *pSpotLightPluginsStart, *pSpotLightPluginsEnd;
extern ScanItemRecord *pDictionaryPluginsStart, *pDictionaryPluginsEnd;
extern ScanItemRecord *pStartUpItemsPluginsStart, *pStartUpItemsPluginsEnd;
extern ScanItemRecord *pQuickLookPluginsStart, *pQuickLookPluginsEnd;
extern ScanItemRecord *pFinderPluginsStart, *pFinderPluginsEnd;
extern ScanItemRecord *pQuickTimePluginsStart, *pQuickTimePluginsEnd;
extern ScanItemRecord *pServicePluginsStart, *pServicePluginsEnd;
extern ScanItemRecord *pAddressBookPluginsStart, *pAddressBookPluginsEnd;
extern ScanItemRecord *piTunesPluginsStart, *piTunesPluginsEnd;
extern ScanItemRecord *pInternetPluginsStart, *pInternetPluginsEnd;
extern ScanItemRecord *pScreenSaverPluginsStart, *pScreenSaverPluginsEnd;
extern ScanItemRecord *pInputManagerPluginsStart, *pInputManagerPluginsEnd;

/// Empties all twenty-two lists (only when no worker or builder can read them).
void FreeAllScanItemLists();
/// True when any of the twenty-two lists holds a record.
bool AnyScanItemList();
