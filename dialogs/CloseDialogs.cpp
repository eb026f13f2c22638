/*
 * Sets up three exit pop-ups that differ in form and buttons: the two questions pass two buttons,
 * the notice one and nullptr.
 */
#include "dialogs/CloseDialogs.h"

QVolumeClose::QVolumeClose(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Exit"), HeaderLabel, StartButton, CancelButton});
}

QEventClose::QEventClose(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Exit"), HeaderLabel, StartButton, CancelButton});
}

QVolumeCloseOnRun::QVolumeCloseOnRun(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Exit"), HeaderLabel, StartButton, nullptr});
}
