/*
 * Builds the table of callbacks that connects the results window to the rest of the program, and
 * holds the one instance in force. defaults() fills it with lambdas that read the globals when
 * called rather than when built, so later changes of the preferences are seen. scanLinks() hands
 * out a mutable reference for replacing single members, and resetScanLinks() assigns a fresh table
 * to the same object, so references taken earlier stay valid.
 */
#include "scan/ScanLinks.h"

#include "common/PrefGlobals.h"
#include "preferences/QVexilonMacSettings.h"

#include <QCheckBox>

#include "dialogs/CloseDialogs.h"
#include "dialogs/NavigationNotices.h"

#include <QCoreApplication>

namespace {

bool askWithDialogs(ScanQuestion question)
{
    switch (question) {
    case ScanQuestion::ClearScan: {
        // Yes hides the question and says so through GotoQScan().
        auto d = makePopup<QBackInfo>();
        bool yes = false;
        // The result of exec() is not looked at: only this signal, raised while exec() blocks,
        // turns the answer to true, so a dialog closed without it gives false.
        QObject::connect(d.get(), &QBackInfo::GotoQScan, [&yes] { yes = true; });
        d->exec();
        return yes;
    }
    case ScanQuestion::Exit: {
        auto d = makePopup<QVolumeClose>();
        const int r = d->exec();
        return QPopupDialog::answeredWith(r, d->StartButton);
    }
    case ScanQuestion::CloseEvent: {
        auto d = makePopup<QEventClose>();
        const int r = d->exec();
        return QPopupDialog::answeredWith(r, d->StartButton);
    }
    case ScanQuestion::RunningNotice: {
        auto d = makePopup<QVolumeCloseOnRun>();
        d->exec();
        return true;
    }
    }
    return false;
}

ScanLinks defaults()
{
    ScanLinks links;
    links.ask = askWithDialogs;
    // The preferences set these globals when their window loads; before that
    // (0) the scan uses the preferences' own defaults.
    links.thresholds = [] {
        ScanThresholds t;
        // Each global overrides its default only when above 0: with 52428800, 0 and 0 the scan
        // gets 52428800 bytes, 180 days and 104857600 bytes.
        if (dwSetSizeOfLargeFiles > 0)
            t.largeFileSize = dwSetSizeOfLargeFiles;
        if (dwSetDateOfLargeFiles > 0)
            t.largeFileDays = dwSetDateOfLargeFiles;
        if (dwDuplicateFileSize > 0)
            t.duplicateSize = dwDuplicateFileSize;
        return t;
    };
    links.iosBackupChecked = [] {
        return m_pGlobalVexilonMacSettings && m_pGlobalVexilonMacSettings->IOSBackupCheckBox
               && m_pGlobalVexilonMacSettings->IOSBackupCheckBox->isChecked();
    };
    links.setLanguagesToDelete = [](const QStringList &languages) { lstLanguages = languages; };
    links.setVolumeScanWin = [](bool hasResults) { bVolumeScanWin = hasResults; };
    links.navigate = [](QWidget *, ScanNavigation) {};
    links.quit = [] { QCoreApplication::quit(); };
    return links;
}

ScanLinks g_links = defaults();

} // namespace

ScanLinks &scanLinks() { return g_links; }

void resetScanLinks() { g_links = defaults(); }
