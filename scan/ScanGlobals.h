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
extern std::atomic<quint32> CacheCount;
extern std::atomic<quint32> LogCount;
extern std::atomic<quint32> SystemJunkCount;
extern std::atomic<quint32> TrashesLeftOversCount;
extern std::atomic<quint32> ManageExtensionsCount;

/// One entry of the exclusion list, laid out as the list loader fills it.
struct BlackList
{
    ushort wszAppPath[512];
    quint32 dwAppPathLength;
    ushort wszBundleIdentifier[512];
    ushort wszAppName[256];
    quint32 dwAppNameLength;
    quint32 dwBundleIdentifierLength;
};

/// The exclusion list (owned records) and the ignore map; GUI thread only.
extern QList<BlackList *> BlackListItems;
extern QMap<QString, QString> m_FileIgnoreMapList;

/// A value copy of one exclusion entry: workers never read the live list.
struct BlackListEntry
{
    QString appName;
    QString bundleIdentifier;
    QString appPath;
};
using BlackListSnapshot = QVector<BlackListEntry>;

/// Copies BlackListItems (call in the GUI thread, when a scan starts).
BlackListSnapshot TakeBlackListSnapshot();
/// The ignore keys, without empty or blank ones (an empty key would hide everything).
QStringList TakeIgnoreKeysSnapshot();

/// Where the per-item size reports of the caches, logs, photo and iTunes
/// searches go: `fn` runs queued in the thread of `context` (the home window).
using SizeReportFn = std::function<void(qint64 size, const QString &path)>;
void SetCacheSizeReport(QObject *context, SizeReportFn fn);
/// Queues one report; does nothing when no receiver is set.
void ReportCacheSize(qint64 size, const QString &path);
