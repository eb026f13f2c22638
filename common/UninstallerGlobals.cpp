/*
 * Gives the uninstaller's shared state its idle start values: pages selectable, no search running.
 */
#include "common/UninstallerGlobals.h"

int TabIndex = 0;
bool bApplication = true, bWidget = true, bPlugin = true;
bool bUninstallerScan = false;
bool bProcessCompleted = true;
bool bItem = false;
bool bBundle = false;
bool bVolume = false;
bool bStopFlag = false;
QStringList strRootList;
qint64 FileSizeValue = 0;
