#pragma once
// Records which pop-up dialogs a clean-up request shows, lets a test act on
// a dialog the moment it is shown (tick a box, pick a choice), and sends
// back any dialog the test did not expect, so a wrong road fails the test
// instead of waiting for an answer nobody gives.
#include "dialogs/QPopupDialog.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>

namespace cleanuptest {

class DialogSpy : public QObject
{
public:
    explicit DialogSpy(const QSet<QByteArray> &expected) : m_expected(expected)
    {
        qApp->installEventFilter(this);
    }
    ~DialogSpy() override
    {
        qApp->removeEventFilter(this);
        QPopupDialog::clearQueuedAnswers();
    }
    /// Runs when a dialog of `className` is shown, before its queued answer.
    void onShow(const QByteArray &className, std::function<void(QDialog *)> act) { m_actions[className] = act; }

    /// Classes shown, in order; the progress dialog is left out.
    QStringList shown;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        auto *d = qobject_cast<QPopupDialog *>(o);
        if (!d)
            return false;
        const QByteArray name = d->metaObject()->className();
        if (name == "QProgressInfo")
            return false;
        shown << QString::fromLatin1(name);
        if (m_actions.contains(name))
            m_actions.value(name)(d);
        if (!m_expected.contains(name))
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        return false;
    }

private:
    QSet<QByteArray> m_expected;
    QHash<QByteArray, std::function<void(QDialog *)>> m_actions;
};

} // namespace cleanuptest
