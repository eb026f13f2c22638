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

public slots:
    /// Asks "Stop Process"; Yes sets the removal stop flag. The run goes on
    /// until the removal code next reads the flag.
    void OnStop();
    /// Hides the dialog (ends the completion notice's modal run).
    void OnRemoveComplete();

};
