/*
 * Gives windows without a system frame a way to be moved, a title and a dark body. A left press
 * inside the drag strip sets dragged and stores the pointer's offset from the window's corner;
 * moves use both until the release. A language change is passed on to retranslateShell.
 */
#include "common/FramelessDialog.h"

#include "common/Globals.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

FramelessDialog::FramelessDialog(QWidget *parent) : QDialog(parent), m_dragPosition(0, 0) {}

// The result lies 50 pixels above the true centre: a 402 x 177 box on a 1920 x 1080 desktop goes
// to (759, 401).
QPoint FramelessDialog::centredAbove(const QSize &desktop, const QSize &size)
{
    return QPoint((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2 - 50);
}

QString FramelessDialog::pictureButtonStyle(const QString &picture)
{
    return QStringLiteral("QPushButton{border-image: url(%1)}"
                          "QPushButton:hover { border-image: url(%1)}"
                          "QPushButton:pressed { border-image: url(%1);}").arg(picture);
}

void FramelessDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragged = false;
        if (dragStrip().contains(event->pos())) {
            dragged = true;
            m_dragPosition = event->globalPos() - frameGeometry().topLeft();
        }
    }
    QWidget::mousePressEvent(event);
}

void FramelessDialog::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    // The button state is checked as well, so a drag whose release never arrived here does not
    // leave the window following the pointer. Pressed at (500, 310) on a window at (400, 300), the
    // offset is (100, 10); at (520, 330) the window moves to (420, 320).
    if (dragged && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_dragPosition);
        event->accept();
    }
}

void FramelessDialog::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    dragged = false;
}

void FramelessDialog::keyPressEvent(QKeyEvent *event)
{
    // The dialog's own key handling (Escape rejects, Return presses the
    // default button) must never close it: only its buttons do.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

void FramelessDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateShell();
    QWidget::changeEvent(event);
}

// The returned label belongs to the strip through the layout. A widget takes only one layout, so
// call this once per strip.
QLabel *FramelessDialog::CreateTitlebarLayout(QLabel *strip, const QString &title, const QColor &color)
{
    auto *titleLabel = new QLabel;
    titleLabel->setFixedHeight(30);
    titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    titleLabel->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    QPalette palette = titleLabel->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, color);
    titleLabel->setPalette(palette);
    titleLabel->setText(title);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->addWidget(titleLabel, 0, 1);

    strip->setPixmap(QPixmap(QStringLiteral(":/images/img_TitleBarStrip.png")));
    strip->setScaledContents(true);
    strip->setLayout(grid);
    return titleLabel;
}

void FramelessDialog::CreateCentralLayout(QFrame *body)
{
    // A plain frame does not paint its palette's background by itself; the fill must be on for the
    // dark colour to show.
    body->setAutoFillBackground(true);
    QPalette palette = body->palette();
    const QColor dark(96, 96, 109);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, dark);
        palette.setColor(group, QPalette::Window, dark);
    }
    body->setPalette(palette);
}
