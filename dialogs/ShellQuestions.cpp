// The window frame's questions, asked with the pop-up dialogs.
#include "common/ToolWindowShell.h"
#include "dialogs/CloseDialogs.h"
#include "dialogs/StopDialogs.h"
#include "dialogs/StopQuestion.h"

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

bool askByDialog(Question question, QWidget *over)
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
        if (over) {
            // Kept above the window it stops and modal to it alone.
            dialog->setParent(over, dialog->windowFlags());
            dialog->setWindowModality(Qt::WindowModal);
        }
        bool stop = false;
        QObject::connect(dialog->StopImdButton, &QPushButton::clicked, [&stop] { stop = true; });
        // The end of the scan withdraws it.
        return askStopQuestion(StoppableRun::Scan, *dialog) == QDialog::Accepted && stop;
    }
    }
    return false;
}

void withdraw(Question question)
{
    if (question == Question::ScanAbort)
        withdrawStopQuestion(StoppableRun::Scan);
}

} // namespace toolshell
