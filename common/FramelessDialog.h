#pragma once
// The shell shared by the program's small dialogs: frameless, a title strip
// with a centred title, a dark body, dragged by its top strip, Escape ignored,
// texts re-applied when the interface language changes.
#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QRect>

class QFrame;
class QLabel;

class FramelessDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FramelessDialog(QWidget *parent = nullptr);

    /// Where a left press starts a drag, in the dialog's coordinates.
    static QRect dragStrip() { return QRect(0, 0, 920, 30); }
    /// Top-left corner that puts a dialog of `size` in the middle of a desktop
    /// of `desktop`, 50 pixels above centre.
    static QPoint centredAbove(const QSize &desktop, const QSize &size);
    /// Style sheet that draws a push button as `picture` in every state.
    static QString pictureButtonStyle(const QString &picture);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

    /// Called on a language change before the event goes on to the base.
    virtual void retranslateShell() {}

    /// Puts the strip picture on `strip` and a centred title label over it;
    /// returns the title label (owned by the strip's layout).
    QLabel *CreateTitlebarLayout(QLabel *strip, const QString &title, const QColor &color);
    /// The dark body behind the dialog's contents.
    void CreateCentralLayout(QFrame *body);

    QPoint m_dragPosition;
};
