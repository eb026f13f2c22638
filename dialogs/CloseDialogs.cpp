#include "dialogs/CloseDialogs.h"

QVolumeClose::QVolumeClose(QWidget *parent) : QPopupDialog(parent)
{
    setupUi(this);
    applyFrame({darkWindow(), tr("Exit"), HeaderLabel, StartButton, CancelButton});
}

QEventClose::QEventClose(QWidget *parent) : QPopupDialog(parent)
{
    setupUi(this);
    applyFrame({darkWindow(), tr("Exit"), HeaderLabel, StartButton, CancelButton});
}

QVolumeCloseOnRun::QVolumeCloseOnRun(QWidget *parent) : QPopupDialog(parent)
{
    setupUi(this);
    applyFrame({darkWindow(), tr("Exit"), HeaderLabel, StartButton, nullptr});
}
