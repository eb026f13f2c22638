#include "dialogs/StopQuestion.h"

#include <QDialog>
#include <QList>
#include <QPointer>

namespace {

struct OpenQuestion {
    StoppableRun run;
    QPointer<QDialog> dialog;
    bool withdrawn = false;
};

// The questions whose modal runs are under way, innermost last; GUI thread only.
QList<OpenQuestion *> &openQuestions()
{
    static QList<OpenQuestion *> open;
    return open;
}

} // namespace

int askStopQuestion(StoppableRun run, QDialog &question)
{
    OpenQuestion open{run, &question};
    openQuestions().append(&open);
    const int result = question.exec();
    openQuestions().removeOne(&open);
    return open.withdrawn ? int(QDialog::Rejected) : result;
}

void withdrawStopQuestion(StoppableRun run)
{
    const QList<OpenQuestion *> open = openQuestions();
    for (OpenQuestion *q : open) {
        if (q->run != run || q->withdrawn)
            continue;
        q->withdrawn = true;
        // The end may be handled inside the question's own modal run: hidden
        // now, its run returns once the end's own work is done.
        if (q->dialog)
            q->dialog->reject();
    }
}
