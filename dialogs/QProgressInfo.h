#pragma once
// The results window's dialog for one clean-up run: headline, status line,
// progress bar and Stop; at the end of a run it turns into the completion
// notice with one OK. The results window writes everything it shows.
#include "dialogs/QPopupDialog.h"
#include "ui_ProgressDialog.h"

class QProgressInfo : public PopupForm<Ui::ProgressDialog>
{
    Q_OBJECT
public:
    explicit QProgressInfo(QWidget *parent = nullptr);
    /// Styles the buttons and the bar, puts up the title strip and wires the
    /// two buttons; run once by the constructor.
    void init();

    /// The state at the start of every clean-up request, before the
    /// confirmations: "Junk file Cleaning", broom, Stop and an empty bar
    /// counting to `itemCount`, 510 x 242. Leaves the dialog hidden.
    void prepareRun(int itemCount);
    /// The completion notice of a run that was not stopped: "Process
    /// Completed", the run's total sentence, check picture, OK only,
    /// 510 x 200. The caller then runs it modally until OK.
    void prepareCompletion(const QString &sentence);

public slots:
    /// A quit was asked while the run is under way: the headline says the
    /// clean-up is ending; the rest stays as the run left it.
    void showEnding();
    /// Asks "Stop Process"; Yes sets the removal stop flag. The run goes on
    /// until the removal code next reads the flag; a run that ends first
    /// withdraws the question.
    void OnStop();
    /// Hides the dialog (ends the completion notice's modal run).
    void OnRemoveComplete();

};
