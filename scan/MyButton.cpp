/*
 * Turns the pointer entering, leaving, pressing and releasing a button into four signals without
 * arguments, leaving pictures and pages to the slots of the owner.
 */
#include "scan/MyButton.h"

#include <QMouseEvent>

MyButton::MyButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setMouseTracking(true);
    setCheckable(true);
    setMinimumHeight(59);
    setFixedWidth(258);
    setFont(QFont(QStringLiteral("Helvetica neue"), 13));
}

MyButton::MyButton(const QString &text, QWidget *parent, const QSize &size) : MyButton(text, parent)
{
    setMinimumHeight(0);
    setFixedSize(size);
}

void MyButton::mousePressEvent(QMouseEvent *event)
{
    // Base handling comes first, so the button is already down when the slots run.
    QAbstractButton::mousePressEvent(event);
    emit OnPressPixmap();
}

void MyButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The press handling again, never the release: no clicked(), no toggle.
    QAbstractButton::mousePressEvent(event);
    emit OnReleasePixmap();
}

void MyButton::mouseMoveEvent(QMouseEvent *event)
{
    // Not passed on, or the base class would lift a held button once the pointer slid off it.
    event->accept();
}

void MyButton::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    emit ChangePixmap();
}

void MyButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit OnUpdatePixmap();
}
