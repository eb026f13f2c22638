/*
 * Holds the values that the preferences, the scans and the tool windows share, each starting at
 * zero, false, empty or null, and the one routine that swaps a tool window for the clean-up
 * window.
 */
#include "common/PrefGlobals.h"

#include <QWidget>

qint64 dwSetSizeOfLargeFiles = 0;
qint64 dwSetDateOfLargeFiles = 0;
qint64 dwDuplicateFileSize = 0;
QString strScanType;
bool bDoNotScanApp = false;
QStringList lstLanguages;

long double lbLimitOfTrash = 0;
QString strSpinBox;
qint64 dwTrashCurrentSizeTray = 0;

QString strWeekMonth;
int iWeekMonth = 0;
QString strCurrentOSVer;

bool bReset = false;
QRect windowGeometry;
int windowNumberForLoginItem = 0;
int windowNumber = 0;
bool bVolumeScanWin = false;
QWidget *pQSelectVolume = nullptr;
QWidget *pQScanWindow = nullptr;
QWidget *pGlobalUninstaller = nullptr;
QWidget *pGlobalMemoryCleanUpAnalyseWidget = nullptr;
QWidget *pLogLoginItems = nullptr;
QVexilonMacSettings *m_pGlobalVexilonMacSettings = nullptr;

namespace prefhooks {
std::function<QString(QWidget *, const QString &, const QString &)> chooseFolder;
std::function<QString(QWidget *, const QString &, const QString &, const QString &)> chooseFile;
std::function<void(QWidget *)> checkForUpdate;
} // namespace prefhooks

void handOverToCleanUp(QWidget *from, QWidget *target)
{
    if (!from || !target || target == from)
        return;
    windowGeometry = from->geometry();
    // Called by name, so target needs only a slot so named and no shared type. It runs before
    // show(), so the tab already looks selected when the window appears.
    QMetaObject::invokeMethod(target, "OnShowPressImageVexilon");
    target->setGeometry(windowGeometry);
    target->show();
    from->hide();
}
