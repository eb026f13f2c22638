#pragma once
// Scan-wide state shared by the results window and the category workers.
// Flags that a worker reads while the GUI thread writes them are atomics.
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

#include "common/ExclusionList.h"

/// Set by the home window's stop; polled by the workers where they allow a stop.
extern std::atomic<bool> bScanStop;
/// Set by the Stop button of tree building; polled by the tree builders.
extern std::atomic<bool> bStopTree;

/// Started flags, one per category; GUI thread only.
extern bool bCacheStarted;
extern bool bLogStarted;
extern bool bSystemJunkStarted;
extern bool bTrashesLeftOversStarted;
extern bool bManageExtensions;
extern bool bLargeFile;
extern bool bDuplicateFile;
extern bool bLanguages;
extern bool bCSTreeStart;

/// Records found per category; the progress maxima of the tree builders.
/// Any category of a scan runs (one of the eight started flags is set).
bool anyCategoryStarted();

extern std::atomic<quint32> CacheCount;
extern std::atomic<quint32> LogCount;
extern std::atomic<quint32> SystemJunkCount;
extern std::atomic<quint32> TrashesLeftOversCount;
extern std::atomic<quint32> ManageExtensionsCount;
extern std::atomic<quint32> LargeFileCount;
extern std::atomic<quint32> DuplicateFileCount;
extern std::atomic<quint32> LanguagesCount;
extern std::atomic<quint32> LanguageFileNameLisrCount;

/// The ignore map; GUI thread only.
extern QMap<QString, QString> m_FileIgnoreMapList;

/// The ignore keys, without empty or blank ones (an empty key would hide everything).
QStringList TakeIgnoreKeysSnapshot();

/// Where the per-item size reports of the caches, logs, photo and iTunes
/// searches go: `fn` runs queued in the thread of `context` (the home window).
using SizeReportFn = std::function<void(qint64 size, const QString &path)>;
void SetCacheSizeReport(QObject *context, SizeReportFn fn);
/// Queues one report; does nothing when no receiver is set.
void ReportCacheSize(qint64 size, const QString &path);

/// The found total counts each byte once however many categories report it,
/// by the rule of the selected total: what a report of `size` bytes at
/// `path` adds to the total of the current scan. A path reported before, or
/// inside a folder reported before, adds nothing; a folder adds its bytes
/// less those of the paths inside it reported before; a report without a
/// path adds its bytes. GUI thread only.
qint64 FoundReportGrowth(qint64 size, const QString &path);
/// "Found" (CSGlobalSize) by that one rule, while a scan reports what it
/// finds and when the rows left after a clean-up are counted again: adds
/// what the report grows it by. True when it grew. GUI thread only.
bool AddFoundReport(qint64 bytes, const QString &path);
/// Forgets the paths of the last scan and sets CSGlobalSize to 0.
void ResetFoundReports();

/// The dormant universal-binary category's started flag; never set.
extern bool bUniversal;
/// A scan of the current results window runs (scan start to hand-over).
extern bool bStartScan;
/// The home window asked for an immediate stop of the scan.
extern bool bStopImediatly;
/// Set by every page switch; cleared by the tree builder that then adds rows.
extern bool bStartProgress;
/// Include iOS device backups in the large-file search; read by its worker.
extern std::atomic<bool> bIOSBackUp;

/// Shown flags: true when the category's tree had rows when it finished.
extern bool btreeWidgetHide;
extern bool btreeWidget11Hide;
extern bool btreeWidgetCacheHide;
extern bool btreeWidgetDuplicateHide;
extern bool btreeWidgetLogHide;
extern bool btreeWidgetManageExtensionHide;
extern bool btreeWidgetSystemJunkHide;
extern bool btreeWidgetTrashLeftOverHide;

/// Selected bytes per result tree.
extern long long llCSSize;
extern long long llCSSizeLarge;
extern long long llCSSizeDuplicate;
extern long long llCSSizeManageExtension;
extern long long llCSSizeSystemJunk;
extern long long llCSSizeCache;
extern long long llCSSizeLog;
extern long long llCSSizeTrashLeftOver;
/// The grand total of the eight, as the last tally left it; the refresh after
/// a removal lowers it row by row.
extern long long lltoUdateUnckeLabelOnDeletion;
/// True while a removal runs: a click then only puts a check box back.
extern bool bRemoveProcessStarted;

/// Bytes found so far in the running scan, and its size text ("" = nothing).
extern long long CSGlobalSize;
extern QString strCSGlobalSize;

/// Totals and counters of the large-file, duplicate and universal-binary trees.
extern long long llLargeTotalSize;
extern int nLargeItemCount;
extern long long dwDupSize;
extern long long dupHidden188;
extern long long llDupFileSize;
extern int nDupItemCount;
extern int nDupItem;
extern int nUniversalItemCount;
extern bool bIsDuplicateTree;
extern bool bIsUniversalProcessing;

/// Mount point of the scanned volume: the search root off the boot volume.
extern QString strSelectedVolumeMountPoint;
/// Last duplicate group row id; each results window resets it to 0xFFFFFF.
extern unsigned long long nDupFileId;

/// Header figures: the caption widths last applied and the size texts last shown.
extern int LabelTotal3Size;
extern int LabelUncheck3Size;
extern QString strLabelTotalChange;
extern QString strLabelUnchekChange;
