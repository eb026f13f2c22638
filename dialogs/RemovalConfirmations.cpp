/*
 * Builds three confirmation dialogs whose constructors pass applyFrame the same window look, title
 * and header label, and differ only in the two buttons they hand over.
 */
#include "dialogs/RemovalConfirmations.h"

QSlimMsg::QSlimMsg(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, StartButton, CancelButtonSlimMsg});
}

QSlimMessage::QSlimMessage(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, StartButton, pushButton});
}

QSlimMessg::QSlimMessg(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, StartButtonMessg, CancelButtonSlimMessg});
}
