#include "dialogs/RemovalConfirmations.h"

QSlimMsg::QSlimMsg(QWidget *parent) : QPopupDialog(parent)
{
    setupUi(this);
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, StartButton, CancelButtonSlimMsg});
}

QSlimMessage::QSlimMessage(QWidget *parent) : QPopupDialog(parent)
{
    setupUi(this);
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, StartButton, pushButton});
}

QSlimMessg::QSlimMessg(QWidget *parent) : QPopupDialog(parent)
{
    setupUi(this);
    applyFrame({darkWindow(), tr("Vexilon Mac"), HeaderLabel, StartButtonMessg, CancelButtonSlimMessg});
}
