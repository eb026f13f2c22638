#pragma once
// Questions before a scan or a removal is stopped, and the notice after a
// stopped removal.
#include "dialogs/QPopupDialog.h"
#include "ui_ScanAbortDialog.h"
#include "ui_ScanAbortDlg.h"
#include "ui_AbortRemoveDialog.h"
#include "ui_ScanSlimAborteDlg.h"

/// "Stop Scan": the caller connects StopImdButton; No hides the question.
class QScanAbortInfo : public PopupForm<Ui::ScanAbortDialog>
{
    Q_OBJECT
public:
    explicit QScanAbortInfo(QWidget *parent = nullptr);
};

/// "Stop Process" of the home window's Cancel while no scan runs.
class QAbort : public PopupForm<Ui::ScanAbortDlg>
{
    Q_OBJECT
public:
    explicit QAbort(QWidget *parent = nullptr);
};

/// "Stop Process" of the removal progress dialog's Stop button.
class QRemoveAbortInfo : public PopupForm<Ui::AbortRemoveDialog>
{
    Q_OBJECT
public:
    explicit QRemoveAbortInfo(QWidget *parent = nullptr);
public slots:
    void OnNotStopRemove();
};

/// "Process stopped." after a stopped clean-up run.
class QSlimAborted : public PopupForm<Ui::ScanSlimAborteDlg>
{
    Q_OBJECT
public:
    explicit QSlimAborted(QWidget *parent = nullptr);
    /// Lines below "Process stopped." (what the run left); the notice grows
    /// to show them whole. None: the notice as it is.
    void addNotes(const QStringList &notes);
};

/// The home window's Cancel while no scan runs: asks "Stop Process" and sets
/// the removal stop flag on Yes. True when the flag was set.
bool askStopProcess();
