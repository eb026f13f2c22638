/*
 * Defines the state that a scan shares between the window and its workers, with the functions for
 * the parts that need more than a plain read or write. Worker size reports pass through
 * ReportCacheSize, under a mutex, to the receiver set by SetCacheSizeReport. Separately,
 * AddFoundReport turns reported paths into growth of CSGlobalSize. ResetFoundReports has to run
 * before the first report of a new scan, or paths of the previous one would still count as seen.
 */
#include "scan/ScanGlobals.h"

#include "common/PathOverlap.h"

#include <QMutex>
#include <QPointer>
#include <QSet>

#include <memory>

std::atomic<bool> bScanStop{false};
std::atomic<bool> bStopTree{false};

bool bCacheStarted = false;
bool bLogStarted = false;
bool bSystemJunkStarted = false;
bool bTrashesLeftOversStarted = false;
bool bManageExtensions = false;
bool bLargeFile = false;
bool bDuplicateFile = false;
bool bLanguages = false;
bool bCSTreeStart = false;

std::atomic<quint32> CacheCount{0};
std::atomic<quint32> LogCount{0};
std::atomic<quint32> SystemJunkCount{0};
std::atomic<quint32> TrashesLeftOversCount{0};
std::atomic<quint32> ManageExtensionsCount{0};
std::atomic<quint32> LargeFileCount{0};
std::atomic<quint32> DuplicateFileCount{0};
std::atomic<quint32> LanguagesCount{0};
std::atomic<quint32> LanguageFileNameLisrCount{0};

QMap<QString, QString> m_FileIgnoreMapList;

bool bUniversal = false;
bool bStartScan = false;
bool bStopImediatly = false;
bool bStartProgress = false;
std::atomic<bool> bIOSBackUp{false};

bool btreeWidgetHide = false;
bool btreeWidget11Hide = false;
bool btreeWidgetCacheHide = false;
bool btreeWidgetDuplicateHide = false;
bool btreeWidgetLogHide = false;
bool btreeWidgetManageExtensionHide = false;
bool btreeWidgetSystemJunkHide = false;
bool btreeWidgetTrashLeftOverHide = false;

long long llCSSize = 0;
long long llCSSizeLarge = 0;
long long llCSSizeDuplicate = 0;
long long llCSSizeManageExtension = 0;
long long llCSSizeSystemJunk = 0;
long long llCSSizeCache = 0;
long long llCSSizeLog = 0;
long long llCSSizeTrashLeftOver = 0;
long long lltoUdateUnckeLabelOnDeletion = 0;
bool bRemoveProcessStarted = false;

long long CSGlobalSize = 0;
QString strCSGlobalSize;

long long llLargeTotalSize = 0;
int nLargeItemCount = 0;
long long dwDupSize = 0;
long long dupHidden188 = 0;
long long llDupFileSize = 0;
int nDupItemCount = 0;
int nDupItem = 0;
int nUniversalItemCount = 0;
bool bIsDuplicateTree = false;
bool bIsUniversalProcessing = false;

QString strSelectedVolumeMountPoint;
unsigned long long nDupFileId = 0xFFFFFF;

// The starting widths 50 and 62 equal the English figures of captionSizes.
int LabelTotal3Size = 50;
int LabelUncheck3Size = 62;
QString strLabelTotalChange;
QString strLabelUnchekChange;

namespace {

// Guards g_reportContext and g_reportFn only; g_found has no lock and relies on being used from
// the GUI thread alone.
QMutex g_reportMutex;

/// The paths reported in the current scan, made anew (with the root of the
/// scan) when it starts.
struct FoundReports
{
    // Turns a path into the key under which paths stores it. Both members live and die together,
    // so keys of one scan never meet the paths of another.
    vex::PathKeys keys;
    vex::PathOverlap paths;
};
std::unique_ptr<FoundReports> g_found;
// Becomes null by itself when the receiver is destroyed, after which ReportCacheSize drops its
// reports.
QPointer<QObject> g_reportContext;
SizeReportFn g_reportFn;

} // namespace

QStringList TakeIgnoreKeysSnapshot()
{
    QStringList keys;
    for (auto it = m_FileIgnoreMapList.cbegin(); it != m_FileIgnoreMapList.cend(); ++it) {
        // Trimming serves the test only; a key that passes is copied with its own spaces.
        if (!it.key().trimmed().isEmpty())
            keys.append(it.key());
    }
    return keys;
}

void SetCacheSizeReport(QObject *context, SizeReportFn fn)
{
    QMutexLocker lock(&g_reportMutex);
    // Both are replaced under one lock, so a reporting worker cannot pair a new context with an
    // old function.
    g_reportContext = context;
    g_reportFn = std::move(fn);
}

void ReportCacheSize(qint64 size, const QString &path)
{
    QMutexLocker lock(&g_reportMutex);
    if (!g_reportContext || !g_reportFn)
        return;
    // The queued call carries its own copies of the function, size and path, so a later change of
    // receiver does not alter reports already on their way. Because it is queued, fn never runs
    // while this lock is held and may itself call SetCacheSizeReport.
    SizeReportFn fn = g_reportFn;
    QMetaObject::invokeMethod(g_reportContext.data(), [fn, size, path] { fn(size, path); },
                              Qt::QueuedConnection);
}

bool anyCategoryStarted()
{
    // bUniversal and bCSTreeStart are not counted here.
    return bCacheStarted || bLogStarted || bSystemJunkStarted || bTrashesLeftOversStarted || bManageExtensions
        || bLargeFile || bDuplicateFile || bLanguages;
}

qint64 FoundReportGrowth(qint64 size, const QString &path)
{
    if (path.isEmpty())
        return size;
    // Null after ResetFoundReports, so PathKeys is constructed at the first report with a path and
    // not at the reset.
    if (!g_found)
        g_found = std::make_unique<FoundReports>();
    // Workers report host or macOS paths; one file is one key either way.
    const qint64 before = g_found->paths.onceBytes();
    g_found->paths.add(g_found->keys.key(path), size);
    // The growth is the difference of two totals. If /a/b reports 30 bytes and then /a reports
    // 100, the total goes from 30 to 100 and the second call returns 70; a later /a/c returns 0.
    return g_found->paths.onceBytes() - before;
}

bool AddFoundReport(qint64 bytes, const QString &path)
{
    const qint64 growth = FoundReportGrowth(bytes, path);
    CSGlobalSize += growth;
    return growth != 0;
}

void ResetFoundReports()
{
    // Both are cleared together: with the old paths kept, items found again would add nothing to
    // the new total.
    g_found.reset();
    CSGlobalSize = 0;
}
