/*
 * Defines the shared state once for the whole program; the pointers start null, the flags false
 * and the strings and lists empty, so code that runs before anything assigns them must allow for
 * that.
 */
#include "common/HomeGlobals.h"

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
