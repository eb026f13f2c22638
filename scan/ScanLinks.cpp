#include "scan/ScanLinks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

bool askWithMessageBox(ScanQuestion question)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("QScan", text); };
    switch (question) {
    case ScanQuestion::ClearScan:
        return QMessageBox::question(nullptr, tr("Clear Scan"),
                                     tr("This action will clear the scan results.") + QLatin1Char('\n')
                                         + tr("Do you want to proceed?"))
            == QMessageBox::Yes;
    case ScanQuestion::Exit:
        return QMessageBox::question(nullptr, tr("Exit"), tr("Do you want to exit Vexilon Mac?"))
            == QMessageBox::Yes;
    case ScanQuestion::CloseEvent:
        return QMessageBox::question(nullptr, tr("Exit"), tr("Do you want to close Vexilon Mac?"))
            == QMessageBox::Yes;
    case ScanQuestion::RunningNotice:
        QMessageBox::information(nullptr, tr("Exit"),
                                 tr("Application Running. Please halt the current process to exit."));
        return true;
    }
    return false;
}

ScanLinks defaults()
{
    ScanLinks links;
    links.ask = askWithMessageBox;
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
