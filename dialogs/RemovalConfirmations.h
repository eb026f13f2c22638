#pragma once
// The short confirmations of a clean-up request. The results window writes
// the three lines of the message and reads which button was pressed.
#include "dialogs/QPopupDialog.h"
#include "ui_SlimMsgDlg.h"
#include "ui_SlimMsgDialog.h"
#include "ui_SlimMessgDlg.h"

/// Confirmation for a volume other than the boot volume.
class QSlimMsg : public PopupForm<Ui::SlimMsgDlg>
{
    Q_OBJECT
public:
    explicit QSlimMsg(QWidget *parent = nullptr);
};

/// Confirmation for the boot volume.
class QSlimMessage : public PopupForm<Ui::SlimMsgDialog>
{
    Q_OBJECT
public:
    explicit QSlimMessage(QWidget *parent = nullptr);
};

/// Confirmation asked after "Don't ask me again." was ticked in this run.
class QSlimMessg : public PopupForm<Ui::SlimMessgDlg>
{
    Q_OBJECT
public:
    explicit QSlimMessg(QWidget *parent = nullptr);
};
