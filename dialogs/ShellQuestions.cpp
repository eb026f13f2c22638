// The window frame's questions, asked with the pop-up dialogs.
#include "common/ToolWindowShell.h"
#include "dialogs/CloseDialogs.h"
#include "dialogs/StopDialogs.h"

#include <QPushButton>

namespace toolshell {

namespace {

template <class Dialog>
bool answeredYes()
{
    auto dialog = makePopup<Dialog>();
    const int result = dialog->exec();
    return QPopupDialog::answeredWith(result, dialog->StartButton);
}

} // namespace

bool askByDialog(Question question)
{
    switch (question) {
    case Question::VolumeClose:
        return answeredYes<QVolumeClose>();
    case Question::EventClose:
        return answeredYes<QEventClose>();
    case Question::VolumeCloseOnRun:
        return answeredYes<QVolumeCloseOnRun>();
    case Question::StopProcess:
        return answeredYes<QAbort>();
    case Question::ScanAbort: {
        // Yes accepts the "Stop Scan" question; No only hides it.
        auto dialog = makePopup<QScanAbortInfo>();
        bool stop = false;
        QObject::connect(dialog->StopImdButton, &QPushButton::clicked, [&stop] { stop = true; });
        dialog->exec();
        return stop;
    }
    }
    return false;
}

} // namespace toolshell
