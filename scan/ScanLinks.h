#pragma once
// What the results window needs of the windows and stores around it, kept
// behind one seam so the window is built and tested on its own: the home
// window's side of the hand-over, the questions of its frame, the scan
// thresholds of the preferences and the navigation to the other tools.
#include "scan/ScanCategories.h"

#include <QRect>
#include <QStringList>

#include <functional>

class QWidget;

/// The home window as the results window sees it.
class ScanHomeLink
{
public:
    virtual ~ScanHomeLink() = default;
    virtual QRect homeGeometry() const = 0;
    /// The category's row of the scanning view is marked done (SetImageCache ...).
    virtual void markCategoryDone(ScanCategory category) = 0;
    virtual void enableVolumeTree() = 0;
    /// The end of a scan: the home window is shown normal, `results` is shown
    /// at its geometry, the home window is hidden with its start view restored.
    virtual void showResultsInPlace(QWidget *results) = 0;
};

/// Questions and notices of the results window.
enum class ScanQuestion {
    ClearScan,      ///< "Clear Scan": Yes clears the results
    Exit,           ///< QVolumeClose: Yes ends the program
    CloseEvent,     ///< QEventClose: Yes ends the program
    RunningNotice   ///< QVolumeCloseOnRun: "Application Running..." (OK)
};

/// Where a tool tab of the results window leads.
enum class ScanNavigation { Memory, Uninstaller, LoginItems, Preferences, UpdateCheck, Help };

struct ScanThresholds
{
    qint64 largeFileSize = 104857600;   ///< dwSetSizeOfLargeFiles
    qint64 largeFileDays = 180;         ///< dwSetDateOfLargeFiles
    qint64 duplicateSize = 104857600;   ///< dwDuplicateFileSize
};

struct ScanLinks
{
    ScanHomeLink *home = nullptr;
    /// True for Yes (OK for the notice). The default asks with the pop-up dialogs.
    std::function<bool(ScanQuestion)> ask;
    std::function<ScanThresholds()> thresholds;
    /// State of the preferences window's iOS-backup check box.
    std::function<bool()> iosBackupChecked;
    /// Receives the languages chosen for removal before the language worker starts.
    std::function<void(const QStringList &)> setLanguagesToDelete;
    /// Called with false when the results are cleared (bVolumeScanWin).
    std::function<void(bool)> setVolumeScanWin;
    /// Opens another tool from the results window (which is `from`).
    std::function<void(QWidget *from, ScanNavigation)> navigate;
    /// Ends the program (the event loop).
    std::function<void()> quit;
    /// How long the completion sound may play.
    int soundCutOffMs = 5000;
};

/// The links in force; every member left empty has a harmless default.
ScanLinks &scanLinks();
/// Puts every link back to its default (tests).
void resetScanLinks();
