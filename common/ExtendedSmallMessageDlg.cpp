#include "common/ExtendedSmallMessageDlg.h"

#include "common/GlobalApp.h"
#include "common/Globals.h"

ExtendedSmallMessageDlg::ExtendedSmallMessageDlg(unsigned int id, QWidget *parent) : FramelessDialog(parent)
{
    setupUi(this);
    SetFixedSizeWidget();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Quarnel Pellucor"));
    OkButton->setStyleSheet(pictureButtonStyle(QStringLiteral(":/images/img_ActiveSmall.png")));
    const QString picture = pictureOf(id);
    if (!picture.isEmpty())
        PixmapLabel->setPixmap(QPixmap(picture));
    m_stripTitle = CreateTitlebarLayout(m_pTitleLabel, QString(),
                         QColor(pApp.titleBarColor.red, pApp.titleBarColor.green, pApp.titleBarColor.blue));
    // The update buttons leave this set for the next box; it only carries one bit.
    updateWindowTitle = false;
    CreateCentralLayout(m_pBackgroundFrame);
}

void ExtendedSmallMessageDlg::setStripTitle(const QString &title)
{
    m_stripTitle->setText(title);
}

QString ExtendedSmallMessageDlg::stripTitle() const
{
    return m_stripTitle->text();
}

QString ExtendedSmallMessageDlg::pictureOf(unsigned int id)
{
    switch (id) {
    case 3: return QStringLiteral(":/images/img_warning.png");
    case 2: return QStringLiteral(":/images/img_ScanInfor.png");
    case 1: return QStringLiteral(":/images/img_Question.png");
    default: return QString();
    }
}

void ExtendedSmallMessageDlg::SetFixedSizeWidget()
{
    const bool english = !(pApp.bGerman || pApp.bFrench || pApp.bItalian || pApp.bSpanish
                           || pApp.bChinese || pApp.bJapanese);
    const bool spanish = !(pApp.bGerman || pApp.bFrench || pApp.bItalian) && pApp.bSpanish;
    const QSize size(402, 177);
    resize(size);
    setMinimumSize(size);
    setMaximumSize(size);
    m_pBackgroundFrame->setGeometry(0, 30, 404, 148);
    textEdit->setGeometry(93, spanish ? 7 : 11, 304, 100);
    frame->setGeometry(5, 108, 492, 40);
    OkButton->setGeometry(286, 9, 103, 20);
    PixmapLabel->setGeometry(english ? 13 : 18, 20, 70, 70);
    m_pTitleLabel->setGeometry(0, 0, 404, 30);
}

void ExtendedSmallMessageDlg::retranslateShell()
{
    retranslateUi(this);
    SetFixedSizeWidget();
}
