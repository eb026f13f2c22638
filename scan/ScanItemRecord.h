#pragma once
// Findings of the cache, log, leftover and extension searches: one record per
// item, chained in one global list per kind of item. A list has one writer
// (a worker step) and is read by the GUI thread after the category's tree signal.
#include <QString>
#include <QtGlobal>

#include <new>

/// Code units kept in the fixed text fields (the 256th stays zero).
constexpr int kRecordTextUnits = 255;

struct ScanItemRecord
{
    qint64 llSize;
    quint32 dwIndex;
    ushort wszPath[256];
    quint32 dwPathBytes;
    quint32 dwNameBytes;
    ushort wszName[256];
    ScanItemRecord *pNext;
    /// The whole path: a row must never name a cut path (it could be an ancestor).
    QString strFullPath;
};

/// Copies at most 255 code units of `text` into `field` and sets `bytes` to
/// twice the number copied; the rest of the field stays zero.
void StoreRecordText(ushort (&field)[256], quint32 &bytes, const QString &text);
/// The stored text: bytes / 2 code units of the field, never more than 255.
QString RecordText(const ushort (&field)[256], quint32 bytes);

/// Fills size, index, path and name (cut as above; the whole path kept aside).
template <typename Record>
void FillRecord(Record *r, qint64 size, quint32 index, const QString &path, const QString &name)
{
    r->llSize = size;
    r->dwIndex = index;
    StoreRecordText(r->wszPath, r->dwPathBytes, path);
    StoreRecordText(r->wszName, r->dwNameBytes, name);
    r->strFullPath = path;
}

/// The path a row shows and a clean-up acts on: always the whole path.
template <typename Record>
QString RecordFullPath(const Record *r)
{
    return r->strFullPath.isEmpty() ? RecordText(r->wszPath, r->dwPathBytes) : r->strFullPath;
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
