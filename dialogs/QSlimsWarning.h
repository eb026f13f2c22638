#pragma once
// The "Remove Files" warning asked before a clean-up request when the short
// confirmations do not apply; offers "Don't ask me again." for this run.
#include "dialogs/QPopupDialog.h"
#include "ui_SlimWarningDialog.h"

class QSlimsWarning : public PopupForm<Ui::SlimWarningDialog>
{
    Q_OBJECT
public:
    explicit QSlimsWarning(QWidget *parent = nullptr);

    /// The caller's layout before exec(): the duplicates layout when the
    /// request holds duplicate pairs, else the general one with InfoLabel.
    /// The large-file section is hidden in both.
    void applyRequestLayout(bool holdsDuplicatePairs);

};
