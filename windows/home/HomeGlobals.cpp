/*
 * Keeps the state that the home window shares through plain globals, and packs exclusion records
 * into fixed UTF-16 fields. makeBlackListRecord stores each text with its length in bytes through
 * storeUnits, and the three readers turn that length back into units through readUnits.
 * anyCategoryStarted folds the eight category flags into one answer to whether a scan is under
 * way.
 */
#include "windows/home/HomeGlobals.h"

#include <cstdlib>
#include <cstring>

BlackList *BlackListInfo = nullptr;

QString strVolName, strVolCapacity, strVolStaus, strVolFreeSpace;
QString strWhere;
QString strDirPath, strSelectVolume, strAppName;
QStringList strListAppName;
QString strSizeForCompleteSize;
QList<uint32_t> nFileIDList;
QStringList strTrashItemList, strTrashAliasList;
QStringList strWidget_ManageExtList;
QStringList strListName, strListPath, strListKind;

Drive *m_SelectedDrive = nullptr;
bool bBoot = false;
bool bSelectedBoot = false;
QTreeWidgetItem *pItemforBackfromQScan = nullptr;
bool bRefreshExternalVol = false;
bool bUninstallWindow = false;
bool bDropArea = false;
bool bMemAnalyse = false, bMemResult = false, bMemoryCleanUp = false;

namespace {
// Copies at most maxBytes of the text's UTF-16 units; returns the bytes used.
uint32_t storeUnits(ushort *field, const QString &text, uint32_t maxBytes)
{
    // With the 255 byte limit of the name, a text of 200 units is cut to 127 units, 254 bytes; the
    // returned count is 255, which readUnits halves back to 127.
    const uint32_t units = std::min<uint32_t>(uint32_t(text.size()), maxBytes / 2);
    std::memcpy(field, text.utf16(), units * 2);
    // An odd byte limit keeps the half unit's byte as the count says.
    return std::min<uint32_t>(uint32_t(text.size()) * 2, maxBytes);
}

QString readUnits(const ushort *field, uint32_t bytes, uint32_t maxUnits)
{
    return QString::fromUtf16(field, int(std::min(bytes / 2, maxUnits)));
}
} // namespace

BlackList *makeBlackListRecord(const QString &appName, const QString &bundleIdentifier, const QString &appPath)
{
    // The zeroed block leaves the unused rest of each field at zero. The caller owns it, and as it
    // comes from calloc it must go back through free, not delete.
    auto *record = static_cast<BlackList *>(std::calloc(1, sizeof(BlackList)));
    if (!record)
        return nullptr;
    record->dwAppNameLength = storeUnits(record->wszAppName, appName, 255);
    record->dwAppPathLength = storeUnits(record->wszAppPath, appPath, 512);
    record->dwBundleIdentifierLength = storeUnits(record->wszBundleIdentifier, bundleIdentifier, 512);
    return record;
}

QString blackListAppName(const BlackList &r)
{
    return readUnits(r.wszAppName, r.dwAppNameLength, 256);
}

QString blackListAppPath(const BlackList &r)
{
    return readUnits(r.wszAppPath, r.dwAppPathLength, 512);
}

QString blackListBundleIdentifier(const BlackList &r)
{
    return readUnits(r.wszBundleIdentifier, r.dwBundleIdentifierLength, 512);
}

bool anyCategoryStarted()
{
    return bCacheStarted || bLogStarted || bSystemJunkStarted || bTrashesLeftOversStarted || bManageExtensions
        || bLargeFile || bDuplicateFile || bLanguages;
}
