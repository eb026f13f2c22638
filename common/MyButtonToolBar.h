#pragma once
// Tool tab of the tool windows' strip: a checkable picture button whose down
// state marks the current tool. Like the side-bar buttons it reports the
// mouse through four picture signals and never emits clicked() on a click.
#include <QPushButton>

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
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void enterEvent(QEvent *e) override;
    void leaveEvent(QEvent *e) override;
};
