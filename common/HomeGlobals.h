#pragma once
// Globals of the home window that the tool windows, the scan's workers and
// result trees share.
#include <QHash>
#include <QList>
#include <QMap>
#include <QMultiHash>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "common/ExclusionList.h"
#include "common/PrefGlobals.h"

struct Drive;
class QTreeWidgetItem;

extern BlackList *BlackListInfo;

extern QString strVolName, strVolCapacity, strVolStaus, strVolFreeSpace;
extern QString strWhere;
extern QString strDirPath, strSelectVolume, strAppName;
extern QStringList strListAppName;
extern QString strSizeForCompleteSize;
extern QList<uint32_t> nFileIDList;
extern QStringList strTrashItemList, strTrashAliasList;
extern QStringList strWidget_ManageExtList;
extern QStringList strListName, strListPath, strListKind;

// Selection, navigation and scan state shared with the other tool windows.
extern Drive *m_SelectedDrive;
extern bool bBoot;
extern bool bSelectedBoot;
extern QTreeWidgetItem *pItemforBackfromQScan;
extern bool bRefreshExternalVol;
extern bool bUninstallWindow;
extern bool bDropArea;
extern bool bMemAnalyse, bMemResult, bMemoryCleanUp;
