/*
 * Makes a button deaf to user presses for a moment after it is armed. A guard lives as a child and
 * event filter of its button; arm() notes the time, and the filter swallows presses while
 * holding() is true. Every guard reads the one clock behind nowMs().
 */
#include "scan/PressGuard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

#include <chrono>

namespace {

std::function<qint64()> &clockSlot()
{
    static std::function<qint64()> clock;
    return clock;
}

qint64 nowMs()
{
    if (const std::function<qint64()> &clock = clockSlot())
        return clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

PressGuard::PressGuard(QAbstractButton *button) : QObject(button)
{
    setObjectName(QStringLiteral("PressGuard"));
    button->installEventFilter(this);
}

PressGuard &PressGuard::of(QAbstractButton *button)
{
    // The guard is found again by name among the children, so no table of guards is needed.
    for (QObject *child : button->children())
        if (child->objectName() == QLatin1String("PressGuard"))
            if (auto *guard = dynamic_cast<PressGuard *>(child))
                return *guard;
    return *new PressGuard(button);
}

void PressGuard::arm()
{
    m_armedAt = nowMs();
    m_armed = true;
}

bool PressGuard::holding() const
{
    if (!m_armed)
        return false;
    const qint64 since = nowMs() - m_armedAt;
    // Armed at 5000, a press at 5999 is held and one at 6000 passes. A clock now behind the arming
    // time ends the hold.
    return since >= 0 && since < kHoldMs;
}

void PressGuard::setClock(std::function<qint64()> clock) { clockSlot() = std::move(clock); }

bool PressGuard::eventFilter(QObject *watched, QEvent *event)
{
    bool press = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second of two quick presses arrives as this type, not as a press.
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        press = true;
        break;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
        case Qt::Key_Enter:
        case Qt::Key_Return:
            press = true;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    // The button never goes down, so the release that follows clicks nothing.
    if (press && holding())
        return true;
    return QObject::eventFilter(watched, event);
}
