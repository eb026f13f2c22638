#include "windows/home/MyButtonToolBar.h"

#include <QFont>
#include <QMouseEvent>

MyButtonToolBar::MyButtonToolBar(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setMouseTracking(true);
    setCheckable(true);
    setMinimumHeight(23);
    setFixedWidth(86);
    setFont(QFont(QStringLiteral("Helvetica neue"), 13));
}

void MyButtonToolBar::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    emit OnPressPixmap();
}

void MyButtonToolBar::mouseReleaseEvent(QMouseEvent *event)
{
    // The press handling again, never the release handling: the tab stays down
    // and no clicked() comes from the mouse.
    QPushButton::mousePressEvent(event);
    emit OnReleasePixmap();
}

void MyButtonToolBar::mouseMoveEvent(QMouseEvent *)
{
}

void MyButtonToolBar::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
    emit ChangePixmap();
}

void MyButtonToolBar::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    emit OnUpdatePixmap();
}
