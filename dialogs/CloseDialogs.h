#pragma once
// Questions and notice asked before the application ends.
#include "dialogs/QPopupDialog.h"
#include "ui_VolumeCloseDlg.h"
#include "ui_EventCloseDialog.h"
#include "ui_VolumeCloseRunDlg.h"

/// "Do you want to exit Vexilon Mac?" of the title-bar close buttons.
class QVolumeClose : public PopupForm<Ui::VolumeCloseDlg>
{
    Q_OBJECT
public:
    explicit QVolumeClose(QWidget *parent = nullptr);
};

/// "Do you want to close Vexilon Mac?" of the close events; No hides it.
class QEventClose : public PopupForm<Ui::EventCloseDialog>
{
    Q_OBJECT
public:
    explicit QEventClose(QWidget *parent = nullptr);
};

/// Notice shown instead of the exit question while work runs.
class QVolumeCloseOnRun : public PopupForm<Ui::VolumeCloseRunDlg>
{
    Q_OBJECT
public:
    explicit QVolumeCloseOnRun(QWidget *parent = nullptr);
};
