#include "tasks/VolumeWatchMode.h"

#include "common/Globals.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/RunsUnderWay.h"
#include "platform/Plist.h"
#include "tasks/NoDisplay.h"
#include "tasks/QProcessProgressBar.h"
#include "tasks/VolumeWatch.h"

#include <QApplication>
#include <QMovie>
#include <QTimer>

#include <cstdio>

namespace {
int quitAfterPause()
{
    QTimer::singleShot(600, qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

// Every volume mounted now is cleaned, not only the new ones; each key is
// read afresh just before its clean-up. A quit asked from outside ends the
// clean-ups after the item under way; false then.
bool runCleanUps(QSettings &prefs, const QStringList &volumes)
{
    const runs::UnderWay cleanUps(runs::raiseStopFlag);
    if (prefs.value(QStringLiteral("AutoTrashCleanUp")).toBool())
        OnTrashCleanUp(volumes);
    if (prefs.value(QStringLiteral("AutoMacJunkCleanUp")).toBool())
        OnJunkFileCleanUp(volumes);
    if (prefs.value(QStringLiteral("AutoWindowJunkCleanUp")).toBool())
        OnWindowsJunkFileDelete(volumes);
    return !bRiroZuzedovStop.load();
}
} // namespace

ModeOutcome volumeWatchMode()
{
    auto first = vex::openPlist(strPrefFileSettingPath);
    const QStringList old = GetOldVolumeList();
    const QStringList current = GetRemovableMedia();
    if (current.isEmpty())
        WriteToFileVolumeList(current);

    if (!GetChangeInVolumeFolder(old, current)) {
        // Nothing new; an unmounted volume drops out of the list.
        WriteToFileVolumeList(current);
        return {true, quitAfterPause()};
    }
    if (current.isEmpty()) {
        WriteToFileVolumeList(current);
        return {};
    }
    const bool anyCleanUp = first->value(QStringLiteral("AutoTrashCleanUp")).toBool()
                            || first->value(QStringLiteral("AutoMacJunkCleanUp")).toBool()
                            || first->value(QStringLiteral("AutoWindowJunkCleanUp")).toBool();
    if (!anyCleanUp)
        return {};   // the list stays, so the volume is new again next time

    auto dialog = makePopup<QProcessProgressBar>();
    auto prefs = vex::openPlist(strPrefFileSettingPath);
    dialog->DonotAskCheckBox->setChecked(false);
    if (prefs->value(QStringLiteral("DonotAsk")).toBool())
        dialog->DonotAskCheckBox->setChecked(true);

    if (dialog->DonotAskCheckBox->isChecked()) {
        dialog->showProgressView(false);
        dialog->show();
        // A volume whose clean-up was cut short is new again next time.
        if (runCleanUps(*prefs, current))
            WriteToFileVolumeList(current);
        dialog->close();
        return {true, quitAfterPause()};
    }

    if (nobodyCanAnswer()) {
        // The list stays as it was: the volume is asked about once a display is there.
        std::fputs("\nVexilonMac: a new removable volume has junk files, but there is no display to ask whether to "
                   "clean them\n",
                   stderr);
        return {};
    }
    dialog->showQuestionView();
    const int answer = dialog->exec();
    if (!QPopupDialog::answeredWith(answer, dialog->OkButton)) {
        WriteToFileVolumeList(current);
        return {};
    }
    dialog->showProgressView(true);
    const bool whole = runCleanUps(*prefs, current);
    prefs->setValue(QStringLiteral("DonotAsk"), false);
    if (dialog->DonotAskCheckBox->isChecked())
        prefs->setValue(QStringLiteral("DonotAsk"), true);
    prefs->sync();
    if (whole)
        WriteToFileVolumeList(current);
    dialog->close();
    QTimer::singleShot(600, qApp, &QCoreApplication::quit);
    dialog->movie->stop();
    dialog->MovieLabel->hide();
    return {true, QCoreApplication::exec()};
}
