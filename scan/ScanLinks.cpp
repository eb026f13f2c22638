#include "scan/ScanLinks.h"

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
    links.thresholds = [] { return ScanThresholds(); };
    links.iosBackupChecked = [] { return false; };
    links.setLanguagesToDelete = [](const QStringList &) {};
    links.setVolumeScanWin = [](bool) {};
    links.navigate = [](QWidget *, ScanNavigation) {};
    links.quit = [] { QCoreApplication::quit(); };
    return links;
}

ScanLinks g_links = defaults();

} // namespace

ScanLinks &scanLinks() { return g_links; }

void resetScanLinks() { g_links = defaults(); }
