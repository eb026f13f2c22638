/*
 * Asks whether an existing folder may be overwritten, using one of three forms.
 * askOverwriteFolder() builds the form for the given case, runs it modally and reduces the outcome
 * to yes or no; the constructors fill the frame and, for two of the forms, the question text.
 */
#include "dialogs/FolderExistsDialogs.h"

#include <QCoreApplication>

namespace {
// Translated in the context QScan, not that of a dialog class, so both callers share one entry.
void writeQuestion(QLabel *label)
{
    label->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    label->setStyleSheet(QStringLiteral("QLabel {color : #ffffff;}"));
    label->setText(QCoreApplication::translate("QScan", "The folder already exists. Do you want to overwrite?"));
}
} // namespace

QSlimSubAskTwoMessg::QSlimSubAskTwoMessg(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, RemoveButton, CancelButton});
    writeQuestion(label_2);
}

QSlimSubMsg::QSlimSubMsg(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, StartButtonSubMsg, CancelButtonSlimSubMsg});
    writeQuestion(label_2);
}

QSlimFinish::QSlimFinish(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, StartButton, CancelButton});
}

bool askOverwriteFolder(FolderQuestion which)
{
    switch (which) {
    case FolderQuestion::AskTwo: {
        auto q = makePopup<QSlimSubAskTwoMessg>();
        const int result = q->exec();
        // Both buttons accept, so the result of exec() alone cannot tell Yes from No; the button
        // is passed along while q still exists.
        return QPopupDialog::answeredWith(result, q->RemoveButton);
    }
    case FolderQuestion::NeverAsk: {
        auto q = makePopup<QSlimSubMsg>();
        const int result = q->exec();
        return QPopupDialog::answeredWith(result, q->StartButtonSubMsg);
    }
    case FolderQuestion::AfterFirstRun: {
        auto q = makePopup<QSlimFinish>();
        const int result = q->exec();
        return QPopupDialog::answeredWith(result, q->StartButton);
    }
    }
    // Reached only by a value outside the enumerators, and counts as No.
    return false;
}
