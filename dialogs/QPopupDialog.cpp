#include "dialogs/QPopupDialog.h"

#include "common/Globals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QQueue>
#include <QTimer>

namespace {

QHash<QByteArray, QQueue<QString>> &answerQueues()
{
    static QHash<QByteArray, QQueue<QString>> queues;
    return queues;
}

const char whiteText[] = "QPushButton {color : rgb(255,255,255);}";

// Frees a shown notice once one of its buttons has hidden it.
class FreeWhenHidden : public QObject
{
public:
    explicit FreeWhenHidden(QDialog *notice) : QObject(notice) { notice->installEventFilter(this); }
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            watched->deleteLater();
        return false;
    }
};

} // namespace

QPopupDialog::QPopupDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowFlags())
    , dragOffset(0, 0)
{
}

QString QPopupDialog::accentButtonStyle()
{
    return QStringLiteral("QPushButton{border-image: url(:/images/img_ResetFolderActive.png)}") + QLatin1String(whiteText);
}

QString QPopupDialog::plainButtonStyle()
{
    return QStringLiteral("QPushButton{border-image: url(:/images/img_ResetFolder.png)}") + QLatin1String(whiteText);
}

void QPopupDialog::applyFrame(const Frame &frame)
{
    // A frameless widget with a parent would become a part of that parent's
    // window; a pop-up is always a window of its own.
    setWindowFlags(parentWidget() ? Qt::Dialog | Qt::FramelessWindowHint : Qt::FramelessWindowHint);

    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(frame.window, Qt::SolidPattern));
    setAutoFillBackground(true);
    setPalette(pal);

    if (frame.accent)
        frame.accent->setStyleSheet(accentButtonStyle());
    if (frame.plain)
        frame.plain->setStyleSheet(plainButtonStyle());

    if (frame.strip) {
        frame.strip->setPixmap(QPixmap(QStringLiteral(":/images/img_TitleBarStrip.png")));
        frame.strip->setScaledContents(true);

        titleLabel = new QLabel;
        titleLabel->setFixedHeight(16);
        titleLabel->setAlignment(Qt::AlignCenter);
        titleLabel->setText(frame.title);
        QFont font(QStringLiteral("Helvetica Neue"), 12, QFont::Normal, false);
        titleLabel->setFont(font);
        titleLabel->setStyleSheet(QStringLiteral("QLabel {color : #B4B4BA;}"));

        auto *layout = new QHBoxLayout;
        layout->addWidget(new QLabel);
        layout->addWidget(titleLabel);
        layout->addWidget(new QLabel);
        layout->setContentsMargins(0, 0, 0, 2);
        frame.strip->setLayout(layout);
    }

    if (frame.centre) {
        // The desktop is the bounding box of all screens.
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize desk = screen ? screen->virtualGeometry().size() : QSize();
        move((desk.width() - width()) / 2, (desk.height() - height()) / 2 - 50);
    }
}

int QPopupDialog::exec()
{
    QQueue<QString> *queue = nullptr;
    auto it = answerQueues().find(metaObject()->className());
    if (it != answerQueues().end() && !it->isEmpty())
        queue = &*it;
    if (!queue)
        return QDialog::exec();

    const QString name = queue->dequeue();
    if (queue->isEmpty())
        answerQueues().erase(it);
    auto *button = findChild<QAbstractButton *>(name);
    if (!button) {
        qWarning("queued answer %s names no button of %s", qPrintable(name), metaObject()->className());
        return QDialog::Rejected;
    }
    QTimer::singleShot(0, button, [this, button] {
        if (button->isEnabled()) {
            button->click();
        } else {
            qWarning("queued answer %s is disabled", qPrintable(button->objectName()));
            done(QDialog::Rejected);
        }
    });
    return QDialog::exec();
}

void QPopupDialog::centreOver(const QWidget *window)
{
    if (!window)
        return;
    QRect place(QPoint(0, 0), size());
    place.moveCenter(window->frameGeometry().center());
    if (const QScreen *screen = window->screen()) {
        const QRect room = screen->availableGeometry();
        place.moveLeft(qBound(room.left(), place.left(), qMax(room.left(), room.right() - place.width() + 1)));
        place.moveTop(qBound(room.top(), place.top(), qMax(room.top(), room.bottom() - place.height() + 1)));
    }
    move(place.topLeft());
}

void QPopupDialog::queueAnswer(const QByteArray &className, const QString &buttonName)
{
    answerQueues()[className].enqueue(buttonName);
}

void QPopupDialog::clearQueuedAnswers()
{
    answerQueues().clear();
}

int QPopupDialog::queuedAnswerCount()
{
    int n = 0;
    for (const auto &q : answerQueues())
        n += q.size();
    return n;
}

bool QPopupDialog::answeredWith(int execResult, const QAbstractButton *button)
{
    return execResult == QDialog::Accepted && button && button->isChecked();
}

void QPopupDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragged = true;
        dragOffset = event->screenPos().toPoint() - frameGeometry().topLeft();
    }
}

void QPopupDialog::mouseReleaseEvent(QMouseEvent *)
{
    dragged = false;
}

void QPopupDialog::mouseMoveEvent(QMouseEvent *event)
{
    // Only a press in the title strip (the top 27 rows) drags the window.
    if (dragOffset.y() <= 26 && dragged && (event->buttons() & Qt::LeftButton)) {
        move(event->screenPos().toPoint() - dragOffset);
        event->accept();
    }
}

void QPopupDialog::keyPressEvent(QKeyEvent *event)
{
    // Neither Escape nor Return ends a question; only its buttons do.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
}

void QPopupDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
    QDialog::changeEvent(event);
}

void showFreeingWhenHidden(QDialog *notice)
{
    new FreeWhenHidden(notice);
    notice->show();
}
