#include "common/MyButtonToolBar.h"

#include "common/MacFont.h"

#include <QMouseEvent>

MyButtonToolBar::MyButtonToolBar(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setAttribute(Qt::WA_MouseTracking);
    setCheckable(true);
    setFixedWidth(86);
    setMinimumHeight(23);
    // Its own font: the windows differ in the font their children inherit.
    setFont(macFont(QStringLiteral("Helvetica neue"), 13));
}

void MyButtonToolBar::mousePressEvent(QMouseEvent *e)
{
    QAbstractButton::mousePressEvent(e);
    emit OnPressPixmap();
}

void MyButtonToolBar::mouseReleaseEvent(QMouseEvent *e)
{
    // The release is handled as a press, so the button stays down and no
    // clicked() is ever emitted.
    QAbstractButton::mousePressEvent(e);
    emit OnReleasePixmap();
}

void MyButtonToolBar::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
}

void MyButtonToolBar::enterEvent(QEvent *e)
{
    QWidget::enterEvent(e);
    emit ChangePixmap();
}

void MyButtonToolBar::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    emit OnUpdatePixmap();
}
