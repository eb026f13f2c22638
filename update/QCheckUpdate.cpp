#include "update/QCheckUpdate.h"

#include "common/GlobalApp.h"

#include <QTimer>

namespace {
int g_checks = 0;
}

QCheckUpdate::QCheckUpdate(QWidget *parent) : QDialog(parent)
{
    ++g_checks;
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(1, 1);
    // The answer arrives later, as a network reply would.
    QTimer::singleShot(0, this, &QCheckUpdate::OnCheckFinished);
}

int QCheckUpdate::checksStarted()
{
    return g_checks;
}

void QCheckUpdate::OnCheckFinished()
{
    hide();
    if (pApp.bUpdateCheckByUser) {
        pApp.bUpdateCheckByUser = false;
        emit NoUpdates();
    }
}
