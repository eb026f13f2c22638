#pragma once
// The one window of the volume watch: a question (Clean / Cancel, "Do not ask
// me again") and a progress view with a small animation. It has no logic of
// its own; the volume-watch mode switches its views and reads its answer.
#include "dialogs/QPopupDialog.h"
#include "ui_ProgressBarDlg.h"

class QMovie;

class QProcessProgressBar : public PopupForm<Ui::ProgressBarDlg>
{
    Q_OBJECT
public:
    explicit QProcessProgressBar(QWidget *parent = nullptr);
    ~QProcessProgressBar() override;

    /// The animation behind MovieLabel; not started until the progress view.
    QMovie *movie = nullptr;

    /// The question: the two buttons, the box and the question text.
    void showQuestionView();
    /// The progress view: the animation running and the progress text; the
    /// buttons and the box hidden (no question asked) or disabled (after Clean).
    void showProgressView(bool afterQuestion);
};
