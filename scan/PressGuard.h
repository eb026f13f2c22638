#pragma once
// A button that appears where another one stood a moment ago ("CleanUp Now"
// where the scanning view had Stop) ignores the user's presses for a short
// while, so a click meant for the button that went cannot start what the new
// one does. Only presses from the mouse and keyboard are held back; a click
// made by the program itself goes through.
#include <QObject>
#include <QtGlobal>

#include <functional>

class QAbstractButton;

class PressGuard : public QObject
{
public:
    /// How long presses are ignored after arm().
    static constexpr qint64 kHoldMs = 1000;

    /// The guard of `button`, made on first use as the button's child.
    static PressGuard &of(QAbstractButton *button);
    /// Presses on the button are ignored for kHoldMs from now.
    void arm();
    /// True while presses are ignored.
    bool holding() const;

    /// The monotonic milliseconds the guards read; an empty function puts
    /// the steady clock back. For tests.
    static void setClock(std::function<qint64()> clock);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PressGuard(QAbstractButton *button);
    qint64 m_armedAt = 0;
    bool m_armed = false;
};
