/*
 * Shows a message with an optional picture and one button in a window the user cannot resize.
 * SetFixedSizeWidget lays everything out at the base size, and fitToText grows the box from there,
 * so it has to run after the text is set. A language change goes through the same two steps.
 */
#include "common/ExtendedSmallMessageDlg.h"

#include "common/GlobalApp.h"
#include "common/Globals.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>

namespace {
const QSize kBaseSize(402, 177);
const int kStripHeight = 30;  // the title strip above the background
const int kButtonStrip = 40;  // the strip with the button, below the text

/// The bottoms of the text's lines, from the document's top, in order.
QVector<qreal> lineBottoms(const QTextDocument *doc)
{
    QVector<qreal> bottoms;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i)
            bottoms << layout->position().y() + layout->lineAt(i).rect().bottom();
    }
    return bottoms;
}
} // namespace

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
    // The language flags are tested in order, so Spanish counts only with German, French and
    // Italian off. Its text then starts 4 pixels higher than the others.
    const bool spanish = !(pApp.bGerman || pApp.bFrench || pApp.bItalian) && pApp.bSpanish;
    const QSize size = kBaseSize;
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

void ExtendedSmallMessageDlg::fitToText()
{
    // Starting from the base layout lets a shorter text shrink a box that an earlier, longer one
    // had grown.
    SetFixedSizeWidget();
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // On a screen with 1080 usable pixels tallest is 540, which leaves a text at y 11 a room of
    // 540 - 30 - 11 - 40 = 459. With no screen at all the limit is set so high that it hardly
    // matters.
    const int tallest = qMax(kBaseSize.height(), screen ? screen->availableGeometry().height() / 2 : 1 << 20);
    // The text's room: the box but its strips and the space above the text.
    const int room = tallest - kStripHeight - textEdit->y() - kButtonStrip;
    const int edges = 2 * textEdit->frameWidth();
    QTextDocument *doc = textEdit->document();
    doc->setTextWidth(textEdit->width() - edges);
    int needed = qCeil(doc->size().height()) + edges;
    if (needed <= textEdit->height())
        return;
    if (needed > room) {
        // It scrolls: laid out beside the scroll bar, and ends after the
        // last line that shows whole.
        doc->setTextWidth(textEdit->width() - edges - textEdit->verticalScrollBar()->sizeHint().width());
        // The base height is the floor. Each line whose bottom fits the room can raise it, and
        // lines that end lower leave it alone, so the visible part does not stop in the middle of
        // a line.
        needed = textEdit->height();
        for (const qreal bottom : lineBottoms(doc))
            if (qCeil(bottom) + edges <= room)
                needed = qMax(needed, qCeil(bottom) + edges);
    }
    textEdit->resize(textEdit->width(), needed);
    // The button's strip below the text, never over it.
    const int stripTop = textEdit->y() + needed;
    frame->move(frame->x(), stripTop);
    // A text needing 160 pixels at y 11 puts the strip at 171 and makes the box 30 + 171 + 40 =
    // 241 high, the background 211.
    const QSize size(kBaseSize.width(), kStripHeight + stripTop + kButtonStrip);
    m_pBackgroundFrame->resize(m_pBackgroundFrame->width(), size.height() - kStripHeight);
    // Both limits were pinned to the base size above. They must move before the resize, because Qt
    // clamps a new size to them.
    setMinimumSize(size);
    setMaximumSize(size);
    resize(size);
}

void ExtendedSmallMessageDlg::retranslateShell()
{
    retranslateUi(this);
    SetFixedSizeWidget();
    if (!textEdit->document()->isEmpty())
        fitToText();
}
