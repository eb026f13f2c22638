/*
 * Sets up the stop questions and the notice of a stopped run. The dialogs only ask or tell; of the
 * code here, askStopProcess alone turns an answer into the stop flag, and the other dialogs leave
 * acting on a button to their callers.
 */
#include "dialogs/StopDialogs.h"

#include "dialogs/DialogGlobals.h"

QScanAbortInfo::QScanAbortInfo(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkerWindow(), tr("Stop Scan"), HeaderLabel, StopImdButton, CancelButton});
}

QAbort::QAbort(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Stop Process"), HeaderLabel, StartButton, CancelButton});
}

QRemoveAbortInfo::QRemoveAbortInfo(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkerWindow(), tr("Stop Process"), HeaderLabel, ButtonRemoveOK, ButtonCancelRemove});
    connect(ButtonCancelRemove, &QPushButton::clicked, this, &QRemoveAbortInfo::OnNotStopRemove);
}

void QRemoveAbortInfo::OnNotStopRemove()
{
    // Hiding a dialog also ends its exec(), so No returns control to the caller with the stop flag
    // untouched.
    hide();
}

QSlimAborted::QSlimAborted(QWidget *parent) : PopupForm(parent)
{
    // A notice has nothing to decline, hence no second button.
    applyFrame({darkWindow(), tr("Stop Process"), HeaderLabel, StartButton, nullptr});
    NotesLabel->hide();
}

void QSlimAborted::addNotes(const QStringList &notes)
{
    if (notes.isEmpty())
        return;
    // Showing the notice makes room for them (fitTexts).
    NotesLabel->setText(notes.join(QLatin1Char('\n')));
    NotesLabel->show();
}

bool askStopProcess()
{
    auto question = makePopup<QAbort>();
    const int result = question->exec();
    if (!QPopupDialog::answeredWith(result, question->StartButton))
        return false;
    // Raised only after a Yes; this ends nothing itself, as a run stops when it next reads the
    // flag.
    bRiroZuzedovStop = true;
    return true;
}
