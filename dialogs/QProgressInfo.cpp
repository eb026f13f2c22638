/*
 * Takes one window through a clean-up: prepareRun() sets up the bar and the stop button,
 * showEnding() changes only the headline, and prepareCompletion() swaps bar and stop button for an
 * OK button and a closing sentence. Both prepare methods set the shared labels, picture and size
 * anew, so the window can serve one run after another. Pressing stop asks first and, on a yes,
 * only raises a flag.
 */
#include "dialogs/QProgressInfo.h"

#include "dialogs/DialogGlobals.h"
#include "dialogs/StopDialogs.h"
#include "dialogs/StopQuestion.h"

#include <QCoreApplication>

namespace {
QString oneFaceForEveryState(const char *picture)
{
    const QString url = QStringLiteral("{ border-image: url(%1)}").arg(QLatin1String(picture));
    return QStringLiteral("QPushButton{border-image: url(%1)}").arg(QLatin1String(picture))
        + QStringLiteral("QPushButton:hover ") + url + QStringLiteral("QPushButton:disabled ") + url
        + QStringLiteral("QPushButton:pressed ") + url + QStringLiteral("QPushButton {color : #ffffff;}");
}
} // namespace

QProgressInfo::QProgressInfo(QWidget *parent) : PopupForm(parent)
{
    init();
}

// Meant to run once per object: a second call would connect the buttons again, and one click on
// stop would then ask twice.
void QProgressInfo::init()
{
    // Not centred: it keeps the window system's place, then wherever it was left.
    Frame frame{darkWindow(), tr("Vexilon Mac"), HeaderLabel, nullptr, nullptr};
    // This also keeps fitTexts() and undoFit() from shifting the window when its height changes.
    frame.centre = false;
    applyFrame(frame);

    StopButton->setStyleSheet(oneFaceForEveryState(":/images/img_StopSaving.png"));
    ButtonOKRemove->setStyleSheet(oneFaceForEveryState(":/images/img_ResetFolderActive.png"));
    ProgressBarRemove->setStyleSheet(QStringLiteral(
        "QProgressBar:horizontal{border: 0px solid gray; border-radius: 5px; background-color:#42424c;padding: 0px;"
        "text-align: center;color:#42424c}QProgressBar::chunk:horizontal{background-color: rgb(32,140,254);"
        "margin-right: 0px;width: 1px}QProgressBar {color : #42424c;}"));

    connect(StopButton, &QPushButton::clicked, this, &QProgressInfo::OnStop);
    connect(ButtonOKRemove, &QPushButton::clicked, this, &QProgressInfo::OnRemoveComplete);
}

namespace {
void writeLine(QLabel *label, int points, const QString &text)
{
    label->setFont(QFont(QStringLiteral("Helvetica Neue"), points));
    label->setStyleSheet(QStringLiteral("QLabel {color : #ffffff;}"));
    label->setText(text);
}
} // namespace

void QProgressInfo::prepareRun(int itemCount)
{
    // Looked up in the "QScan" context, where tr() would search under this class's own name.
    writeLine(LabelComplete, 18, QCoreApplication::translate("QScan", "Junk file Cleaning"));
    writeLine(LabelRemovedFile, 12, QString());
    LabelRemovedFile->setGeometry(110, 102, 390, 34);
    LabelJunkImg->setPixmap(QPixmap(QStringLiteral(":/images/img_JunkCleaner.png")));
    setFixedSize(510, 242);
    ButtonOKRemove->hide();
    StopButton->show();
    ProgressBarRemove->show();
    ProgressBarRemove->reset();
    ProgressBarRemove->setValue(0);
    ProgressBarRemove->setMinimum(0);
    // With an itemCount of 0 both ends of the range are 0, which QProgressBar shows as a busy bar
    // without steps.
    ProgressBarRemove->setMaximum(itemCount);
}

// Texts are fitted only when a hidden window is shown, so a long sentence gets its room only if
// the window is hidden before it is shown again.
void QProgressInfo::prepareCompletion(const QString &sentence)
{
    writeLine(LabelComplete, 18, QCoreApplication::translate("QScan", "Process Completed"));
    writeLine(LabelRemovedFile, 12, sentence);
    // The notes after the count (what stayed, what was not linked) take
    // more lines: showing the notice makes room for them (fitTexts).
    LabelRemovedFile->setGeometry(110, 102, 390, 34);
    LabelJunkImg->setPixmap(QPixmap(QStringLiteral(":/images/img_ProcessComplete.png")));
    setFixedSize(510, 200);
    // The label above ends at row 136, so this button counts as below it and moves down when
    // growDown() makes the label taller.
    ButtonOKRemove->setGeometry(410, 164, 87, 20);
    ButtonOKRemove->show();
    StopButton->hide();
    ProgressBarRemove->hide();
}

void QProgressInfo::showEnding()
{
    // The status line is the run's, which may still name the item under way.
    writeLine(LabelComplete, 18, QCoreApplication::translate("QScan", "Ending the clean-up..."));
}

void QProgressInfo::OnStop()
{
    // Owned here and freed on return, so the checked buttons have to be read before that.
    auto question = makePopup<QRemoveAbortInfo>();
    // Withdrawn, as a No, when the run ends before it is answered.
    const int result = askStopQuestion(StoppableRun::CleanUp, *question);
    if (QPopupDialog::answeredWith(result, question->ButtonRemoveOK)) {
        // Only a yes sets the flag; a no or a withdrawn question leaves it as it was.
        bRiroZuzedovStop = true;
        question->hide();
    } else if (QPopupDialog::answeredWith(result, question->ButtonCancelRemove)) {
        question->hide();
    }
}

void QProgressInfo::OnRemoveComplete()
{
    // Hidden, not destroyed: the window stays ready for the next prepareRun(), and hiding undoes
    // the fit.
    hide();
}
