#pragma once
// Globals of the preferences store and the few window links the preferences
// window needs. The window links (pQSelectVolume and friends) belong to the
// home window; until it exists they are plain widget pointers, null when the
// window is not built, and every use checks them.
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class QWidget;
class QVexilonMacSettings;

// --- scan thresholds and filters, set by the preferences, read by the scan
extern qint64 dwSetSizeOfLargeFiles;   ///< large-file size threshold, bytes
extern qint64 dwSetDateOfLargeFiles;   ///< large-file age threshold, days
extern qint64 dwDuplicateFileSize;     ///< smallest duplicate considered, bytes
extern QString strScanType;            ///< "1" quick, "2" strict
extern bool bDoNotScanApp;             ///< duplicate search leaves applications out
extern QStringList lstLanguages;       ///< English names of the languages to remove

// --- Trash limit and shared plist
extern long double lbLimitOfTrash;     ///< Trash-size limit in bytes
extern QString strSpinBox;             ///< text of the Trash-limit label
extern qint64 dwTrashCurrentSizeTray;  ///< bytes in the user's Trash, last measured

// --- scheduler and system
extern QString strWeekMonth;           ///< text of the weekday/month field
extern int iWeekMonth;                 ///< interval index kept across a language switch
extern QString strCurrentOSVer;        ///< macOS product version

// --- window links (home window's; null until it builds them)
extern bool bReset;                    ///< a tool window opened the preferences
extern QRect windowGeometry;           ///< frame handed between tool windows
extern int windowNumberForLoginItem;   ///< 1 home, 2 results, 3 uninstaller, 4 memory, 5 login items
extern int windowNumber;               ///< 1 home window, 2 results window
extern bool bVolumeScanWin;            ///< the results window holds results
extern QWidget *pQSelectVolume;
extern QWidget *pQScanWindow;          ///< the home window's current results window
extern QWidget *pGlobalUninstaller;
extern QWidget *pGlobalMemoryCleanUpAnalyseWidget;
extern QWidget *pLogLoginItems;
extern QVexilonMacSettings *m_pGlobalVexilonMacSettings;

/// The clean-up tab of a tool window `from`: `target` (the results or the
/// home window) takes its rectangle and place with its clean-up tab selected.
void handOverToCleanUp(QWidget *from, QWidget *target);

/// Choosers and the update check the preferences window asks through; tests
/// replace them so nothing modal runs. Empty functions fall back to the
/// toolkit's own.
namespace prefhooks {
extern std::function<QString(QWidget *parent, const QString &caption, const QString &dir)> chooseFolder;
extern std::function<QString(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &filter)> chooseFile;
/// Replaces the software-update check (tests); unset, the check runs.
extern std::function<void(QWidget *parent)> checkForUpdate;
} // namespace prefhooks
