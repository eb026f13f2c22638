#include "scan/ScanGlobals.h"

#include "platform/Paths.h"

#include <QMutex>
#include <QPointer>
#include <QSet>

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

int LabelTotal3Size = 50;
int LabelUncheck3Size = 62;
QString strLabelTotalChange;
QString strLabelUnchekChange;

namespace {

QMutex g_reportMutex;
QSet<QString> g_foundPaths;
QPointer<QObject> g_reportContext;
SizeReportFn g_reportFn;

} // namespace

QStringList TakeIgnoreKeysSnapshot()
{
    QStringList keys;
    for (auto it = m_FileIgnoreMapList.cbegin(); it != m_FileIgnoreMapList.cend(); ++it) {
        if (!it.key().trimmed().isEmpty())
            keys.append(it.key());
    }
    return keys;
}

void SetCacheSizeReport(QObject *context, SizeReportFn fn)
{
    QMutexLocker lock(&g_reportMutex);
    g_reportContext = context;
    g_reportFn = std::move(fn);
}

void ReportCacheSize(qint64 size, const QString &path)
{
    QMutexLocker lock(&g_reportMutex);
    if (!g_reportContext || !g_reportFn)
        return;
    SizeReportFn fn = g_reportFn;
    QMetaObject::invokeMethod(g_reportContext.data(), [fn, size, path] { fn(size, path); },
                              Qt::QueuedConnection);
}

bool anyCategoryStarted()
{
    return bCacheStarted || bLogStarted || bSystemJunkStarted || bTrashesLeftOversStarted || bManageExtensions
        || bLargeFile || bDuplicateFile || bLanguages;
}

bool FirstFoundReport(const QString &path)
{
    if (path.isEmpty())
        return true;
    // Workers report host or macOS paths; one file is one key either way.
    const QString key = vex::macPath(vex::unmapPath(path));
    if (g_foundPaths.contains(key))
        return false;
    g_foundPaths.insert(key);
    return true;
}

bool AddFoundReport(qint64 bytes, const QString &path)
{
    if (!FirstFoundReport(path))
        return false;
    CSGlobalSize += bytes;
    return true;
}

void ResetFoundReports()
{
    g_foundPaths.clear();
    CSGlobalSize = 0;
}
