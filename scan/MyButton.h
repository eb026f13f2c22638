#pragma once
#include <QPushButton>

/// A category button: a checkable 258-pixel picture button that only reports
/// the mouse. Its release repeats the press handling, so a mouse click never
/// completes as a click and the button stays down: the window opens the page
/// on the press and uses the down state as the mark of the open page.
class MyButton : public QPushButton
{
    Q_OBJECT
public:
    MyButton(const QString &text, QWidget *parent);
    /// The same button at another picture size (the 86 x 23 tool tabs).
    MyButton(const QString &text, QWidget *parent, const QSize &size);

signals:
    void ChangePixmap();
    void OnUpdatePixmap();
    void OnPressPixmap();
    void OnReleasePixmap();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
