#pragma once
// "Empty Trash": the warning that the Trash has reached its limit, with the
// emptying behind its button. The task mode quits when it closes; the tray
// agent's variant only hides.
#include "dialogs/QPopupDialog.h"
#include "ui_TrashWarningDlg.h"

class QTrashEmptyThread;

class QTrashWarning : public PopupForm<Ui::TrashWarningDlg>
{
    Q_OBJECT
public:
    /// The task mode's dialog with its own worker.
    explicit QTrashWarning(QWidget *parent = nullptr);
    /// The tray agent's variant: narrower, `worker` (taken over) empties, and
    /// its end or Cancel only hides the dialog.
    QTrashWarning(QWidget *parent, QTrashEmptyThread *worker);
    ~QTrashWarning() override;

    QTrashEmptyThread *worker() const { return m_pWorker; }

private slots:
    void OnEmptyTrash();
    void OnCancel();
    void OnFinish();

private:
    void build();
    /// Hides the agent's dialog; closes the task mode's and quits.
    void end(int quitDelayMs);
    QTrashEmptyThread *m_pWorker;
    bool m_agent;
    bool m_finished = false;
};
