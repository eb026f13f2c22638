// The window frame's questions, asked with the pop-up dialogs.
#include "common/ToolWindowShell.h"
#include "dialogs/CloseDialogs.h"
#include "dialogs/StopDialogs.h"

#include <QPointer>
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

// The open "Stop Scan" question, which the end of the scan withdraws.
QPointer<QDialog> &openScanQuestion()
{
    static QPointer<QDialog> dialog;
    return dialog;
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
        openScanQuestion() = dialog.get();
        dialog->exec();
        openScanQuestion() = nullptr;
        return stop && dialog->result() == QDialog::Accepted;
    }
    }
    return false;
}

void withdraw(Question question)
{
    if (question != Question::ScanAbort)
        return;
    if (QDialog *dialog = openScanQuestion())
        dialog->reject();
}

} // namespace toolshell
