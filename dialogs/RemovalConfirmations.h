#pragma once
// The short confirmations of a clean-up request. The results window writes
// the three lines of the message and reads which button was pressed.
#include "dialogs/QPopupDialog.h"
#include "ui_SlimMsgDlg.h"
#include "ui_SlimMsgDialog.h"
#include "ui_SlimMessgDlg.h"

/// Confirmation for a volume other than the boot volume.
class QSlimMsg : public QPopupDialog, public Ui::SlimMsgDlg
{
    Q_OBJECT
public:
    explicit QSlimMsg(QWidget *parent = nullptr);
protected:
    void retranslateForm() override { retranslateUi(this); }
};

/// Confirmation for the boot volume.
class QSlimMessage : public QPopupDialog, public Ui::SlimMsgDialog
{
    Q_OBJECT
public:
    explicit QSlimMessage(QWidget *parent = nullptr);
protected:
    void retranslateForm() override { retranslateUi(this); }
};

/// Confirmation asked after "Don't ask me again." was ticked in this run.
class QSlimMessg : public QPopupDialog, public Ui::SlimMessgDlg
{
    Q_OBJECT
public:
    explicit QSlimMessg(QWidget *parent = nullptr);
protected:
    void retranslateForm() override { retranslateUi(this); }
};
