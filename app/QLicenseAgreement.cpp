/*
 * Builds the licence dialog and fills it with the agreement text from the resource folder. The
 * constructor runs setupUi first because the sizing, text and title bar steps all use the widgets
 * it creates. It centres the window last, when its size is final. A later language change goes
 * through retranslateShell, which also renews the title label kept from the title bar step.
 */
#include "app/QLicenseAgreement.h"

#include "common/GlobalApp.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextStream>

QLicenseAgreement::QLicenseAgreement(QWidget *parent) : FramelessDialog(parent)
{
    setupUi(this);
    SetFixedSizeWidget();
    GetLicenseEntry();
    CreateTitlebarLayout();
    CreateCentralLayout(m_pBackgroundFrame);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Vexilon Mac"));
    AgreeButton->setStyleSheet(pictureButtonStyle(QStringLiteral(":/images/img_ActiveMedium.png")));
    DisagreeButton->setStyleSheet(pictureButtonStyle(QStringLiteral(":/images/img_NotActiveMedium.png")));
    // Without a primary screen the dialog's own size stands in for the desktop.
    QSize desktop(width(), height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        desktop = screen->virtualSize();
    move(centredAbove(desktop, size()));
}

void QLicenseAgreement::SetFixedSizeWidget()
{
    // English is what remains when no other language flag is set; it decides only the picture's
    // geometry.
    const bool english = !(pApp.bGerman || pApp.bFrench || pApp.bItalian || pApp.bSpanish
                           || pApp.bChinese || pApp.bJapanese);
    resize(627, 423);
    m_pBackgroundFrame->setGeometry(0, 30, 627, 394);
    AgreeButton->setGeometry(361, 360, 122, 20);
    AgreementTextEdit->setGeometry(115, 10, 501, 339);
    DisagreeButton->setGeometry(494, 360, 122, 20);
    if (english)
        label->setGeometry(10, 9, 96, 96);
    else
        label->setGeometry(14, 11, 91, 101);
    m_pTitleLabel->setGeometry(0, 0, 627, 30);
}

void QLicenseAgreement::GetLicenseEntry()
{
    // The English text in every language; shown as it is, never as markup.
    QFile file(pApp.strResourcePath + QStringLiteral("/Eula_EN.txt"));
    // A missing file leaves the text box as the form set it up, and the dialog still opens.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    AgreementTextEdit->setPlainText(stream.readAll());
}

void QLicenseAgreement::CreateTitlebarLayout()
{
    // The base class must be named, since this method hides its namesake there.
    m_pTitleText = FramelessDialog::CreateTitlebarLayout(m_pTitleLabel, tr("License Agreement"), QColor(255, 255, 255));
}

void QLicenseAgreement::retranslateShell()
{
    // The form holds no agreement text, so re-applying it keeps the text shown.
    retranslateUi(this);
    if (m_pTitleText)
        m_pTitleText->setText(tr("License Agreement"));
}
