#pragma once
#include <QPushButton>

/// A tool tab: a checkable picture button that only reports the mouse. Its
/// release repeats the press handling, so a mouse click never completes as a
/// click: the windows navigate on the press and keep the tab down themselves.
class MyButtonToolBar : public QPushButton
{
    Q_OBJECT
public:
    MyButtonToolBar(const QString &text, QWidget *parent);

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
