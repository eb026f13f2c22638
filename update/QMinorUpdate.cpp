/*
 * Builds the offer window and answers its three buttons. The version shown is the first line of a
 * small text file, at VersionTxtPath when that is set and at update::versionTextPath() otherwise.
 * Update opens a QDownloadApp and hides this window, Cancel deletes the text file, and the release
 * notes open through vex::openUrl while the offer stays up.
 */
#include "update/QMinorUpdate.h"

#include "common/GlobalApp.h"
#include "platform/UrlOpener.h"
#include "update/QCheckUpdate.h"
#include "update/QDownloadApp.h"
#include "update/UpdateCore.h"

#include <QFile>
#include <QTextStream>

QMinorUpdate::QMinorUpdate(QWidget *parent) : UpdateShell(parent)
{
    setupUi(this);
    SetFixedSizeWidget();
    connect(UpdateButton, &QPushButton::clicked, this, &QMinorUpdate::DownloadApp);
    connect(CancelButton, &QPushButton::clicked, this, &QMinorUpdate::CancelDownload);
    ShowNewVersionDetails();
    label_2->setPixmap(QPixmap(QStringLiteral(":/images/img_SoftwareUpdate.png")));
    UpdateButton->setStyleSheet(pictureButtonStyle(QStringLiteral(":/images/img_ActiveSmall.png")));
    CancelButton->setStyleSheet(pictureButtonStyle(QStringLiteral(":/images/img_NotActiveSmall.png")));
    WhatsNewBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;}"));
    connect(WhatsNewBtn, &QPushButton::clicked, this, &QMinorUpdate::WhatNewInUpdate);
    // Comes last, because finishShell centres the window by its current size, which
    // SetFixedSizeWidget has set by then.
    finishShell(m_pTitleLabel, m_pBackgroundFrame);
}

// Runs again through retranslateShell after a language change, so the width of WhatsNewBtn follows
// the flags. Strip and body together fill the window: 30 + 354 = 384.
void QMinorUpdate::SetFixedSizeWidget()
{
    setMinimumSize(490, 384);
    setMaximumSize(490, 384);
    m_pTitleLabel->setGeometry(0, 0, 490, 30);
    m_pBackgroundFrame->setGeometry(0, 30, 490, 354);
    label->setGeometry(150, 10, 321, 54);
    textEdit->setGeometry(150, 70, 322, 137);
    label_2->setGeometry(0, 0, 490, 355);
    label_4->setGeometry(30, 300, 151, 29);
    UpdateButton->setGeometry(266, 310, 103, 20);
    CancelButton->setGeometry(378, 310, 103, 20);
    if (pApp.bGerman)
        WhatsNewBtn->setGeometry(145, 215, 170, 24);
    else if (pApp.bFrench)
        WhatsNewBtn->setGeometry(145, 218, 260, 24);
    else if (pApp.bItalian)
        WhatsNewBtn->setGeometry(145, 215, 213, 24);
    else if (pApp.bSpanish)
        WhatsNewBtn->setGeometry(145, 215, 207, 24);
    else
        WhatsNewBtn->setGeometry(145, 215, 161, 24);
    textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void QMinorUpdate::ShowNewVersionDetails()
{
    textEdit->setStyleSheet(QStringLiteral("QTextEdit { border: 0; background-color: rgb(78, 78, 95) }"));
    textEdit->setTextColor(QColor(255, 255, 255, 255));
    textEdit->append(tr("New version details: \n") + tr("Update: Vexilon Mac ") + GetVersion() + QStringLiteral("\n"));
}

QString QMinorUpdate::GetVersion()
{
    // A missing or empty file yields an empty string, and the details then end after the product
    // name.
    QFile file(VersionTxtPath.isEmpty() ? update::versionTextPath() : VersionTxtPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.atEnd())
        return QString();
    // A version line is short; never read an unbounded one.
    return QString::fromUtf8(file.readLine(256)).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
}

void QMinorUpdate::WhatNewInUpdate()
{
    vex::openUrl(QUrl(update::whatsNewAddress(), QUrl::TolerantMode));
}

void QMinorUpdate::CancelDownload()
{
    QFile::remove(VersionTxtPath.isEmpty() ? update::versionTextPath() : VersionTxtPath);
    hide();
}

void QMinorUpdate::DownloadApp()
{
    // The download window is a child of this one, so this one is hidden and not deleted; deleting
    // it would take the download along.
    auto *download = new QDownloadApp(this);
    hide();
    download->show();
}
