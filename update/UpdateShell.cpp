/*
 * Finishes a subclass's window and rewords it after a language change. finishShell expects the
 * form built and sized, and keeps the caption label for retranslateShell.
 */
#include "update/UpdateShell.h"

#include "common/GlobalApp.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

UpdateShell::UpdateShell(QWidget *parent) : FramelessDialog(parent) {}

void UpdateShell::finishShell(QLabel *titleStrip, QFrame *body)
{
    const QColor title(pApp.titleBarColor.red, pApp.titleBarColor.green, pApp.titleBarColor.blue);
    m_pCaptionLabel = CreateTitlebarLayout(titleStrip, captionText(), title);
    CreateCentralLayout(body);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(titleText());
    QSize desktop(width(), height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        desktop = screen->virtualSize();
    move(centredAbove(desktop, size()));
}

void UpdateShell::retranslateShell()
{
    retranslateForm();
    if (m_pCaptionLabel)
        m_pCaptionLabel->setText(captionText());
    // Comes after the texts, since a subclass may choose widths by language, as QMinorUpdate does
    // for WhatsNewBtn.
    SetFixedSizeWidget();
}
