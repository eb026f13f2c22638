/*
 * Gives pop-ups their frame, their dragging and a layout pass that runs at each showing. A
 * subclass sets up its form and then calls applyFrame(). When a hidden dialog is shown,
 * setVisible() has fitTexts() widen, wrap, grow or scroll the labels first, with the earlier state
 * noted in m_fitted and m_scrolled; hiding it runs undoFit(), which puts that state back and
 * empties both lists. exec() is a plain modal run unless a button name is queued for the dialog's
 * class, in which case that button is clicked from inside the run.
 */
#include "dialogs/QPopupDialog.h"

#include "common/ButtonLooks.h"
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
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QtMath>

#include <algorithm>

namespace {

// One table for all dialogs, built on first use. Its keys must equal what
// metaObject()->className() returns, so an answer queued under a base class name does not reach a
// subclass that has its own Q_OBJECT.
QHash<QByteArray, QQueue<QString>> &answerQueues()
{
    static QHash<QByteArray, QQueue<QString>> queues;
    return queues;
}

// Frees a shown notice once one of its buttons has hidden it.
class FreeWhenHidden : public QObject
{
public:
    // The filter is a child of the notice and is destroyed with it.
    explicit FreeWhenHidden(QDialog *notice) : QObject(notice) { notice->installEventFilter(this); }
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A spontaneous hide comes from the window system, as when a window is minimised, and must
        // not free the notice. deleteLater() waits for the event loop, because the notice's own
        // code is still running while it hides.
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
    return pictureButtonStyle(QStringLiteral("img_ResetFolderActive.png"));
}

QString QPopupDialog::plainButtonStyle()
{
    return pictureButtonStyle(QStringLiteral("img_ResetFolder.png"));
}

// Expects the form's widgets to exist and the dialog to have its form size, since the centring
// below works from width() and height().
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

        // The empty labels on either side take equal shares of the spare width and so keep the
        // title in the middle. setLayout() makes the strip the parent of all three, and laidOut()
        // later keeps the title out of the fit.
        auto *layout = new QHBoxLayout;
        layout->addWidget(new QLabel);
        layout->addWidget(titleLabel);
        layout->addWidget(new QLabel);
        layout->setContentsMargins(0, 0, 0, 2);
        frame.strip->setLayout(layout);
    }

    m_centred = frame.centre;
    if (frame.centre) {
        // The desktop is the bounding box of all screens.
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize desk = screen ? screen->virtualGeometry().size() : QSize();
        // On a desktop of 1920 by 1080 a dialog of 510 by 242 goes to x 705 and y 419 - 50 = 369.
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

    // The name is copied out before the entry can be erased, since erasing destroys the queue that
    // `queue` points to.
    const QString name = queue->dequeue();
    if (queue->isEmpty())
        answerQueues().erase(it);
    // A name that matches no child button rejects at once, without showing the dialog; the answer
    // is used up all the same.
    auto *button = findChild<QAbstractButton *>(name);
    if (!button) {
        qWarning("queued answer %s names no button of %s", qPrintable(name), metaObject()->className());
        return QDialog::Rejected;
    }
    // The click has to wait for the event loop that QDialog::exec() starts below, since a result
    // given earlier would have no run to end. With `button` as context the call is dropped if the
    // button is destroyed first.
    QTimer::singleShot(0, button, [this, button] {
        if (button->isEnabled()) {
            button->click();
        } else {
            qWarning("queued answer %s is disabled", qPrintable(button->objectName()));
            // click() does nothing on a disabled button, so without this the modal run would wait
            // for ever.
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
        // QRect::right() is the last column inside, hence the + 1: in a room from 0 to 1919 a
        // dialog 510 wide may start at 1410 at most. For a dialog wider than the room, qMax keeps
        // the upper bound from falling below the lower one, and the left edge stays in sight.
        place.moveLeft(qBound(room.left(), place.left(), qMax(room.left(), room.right() - place.width() + 1)));
        place.moveTop(qBound(room.top(), place.top(), qMax(room.top(), room.bottom() - place.height() + 1)));
    }
    move(place.topLeft());
}

namespace {

// A line box holds a pixel of leading above and below the ink of its text.
constexpr int kLeading = 2;
// The gap kept between a label and the dialog's right edge.
constexpr int kEdgeMargin = 12;

// Picture and movie labels have no text to fit. Markup is rendered first, so a label holding only
// empty tags counts as empty.
bool showsText(const QLabel *label)
{
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
        return false;
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()))
        return !label->text().trimmed().isEmpty();
    QTextDocument doc;
    doc.setHtml(label->text());
    return !doc.toPlainText().trimmed().isEmpty();
}

// Placed by a layout (the title in the strip): the layout gives it its room.
bool laidOut(const QLabel *label)
{
    const QWidget *parent = label->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QLabel *>(label)) >= 0;
}

// Width the text needs with no wrapping, frame and margin included: plain lines of 120 and 180
// pixels in a frameless label with a margin of 2 need 184.
int unwrappedWidth(const QLabel *label)
{
    const int margins = label->width() - label->contentsRect().width() + 2 * label->margin();
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text())) {
        const QFontMetrics fm(label->font());
        int widest = 0;
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            widest = qMax(widest, fm.horizontalAdvance(line));
        return widest + margins;
    }
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    doc.setHtml(label->text());
    return qCeil(doc.idealWidth()) + margins;
}

int neededHeight(const QLabel *label)
{
    return label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
}

} // namespace

void QPopupDialog::setVisible(bool visible)
{
    // Fitting comes before the window appears and undoing after it is gone, so the user sees
    // neither. Showing a dialog that is already visible does not fit it again.
    if (visible && !isVisible())
        fitTexts();
    QDialog::setVisible(visible);
    if (!visible)
        undoFit();
}

void QPopupDialog::remember(QWidget *w)
{
    // The first record wins: a widget moved by several labels in turn must go back to where it
    // stood before the first move.
    for (const Fitted &f : qAsConst(m_fitted))
        if (f.widget == w)
            return;
    const auto *label = qobject_cast<QLabel *>(w);
    m_fitted.append({w, w->geometry(), w->minimumSize(), w->maximumSize(), label && label->wordWrap(),
                     label ? label->alignment() : Qt::Alignment()});
}

void QPopupDialog::fitTexts()
{
    // Fonts set by a style sheet apply only after polishing; measuring earlier could use the wrong
    // font.
    ensurePolished();
    QList<QLabel *> labels;
    for (QLabel *label : findChildren<QLabel *>()) {
        // The dialog itself is still hidden here, so isVisible() would be false for every label;
        // isVisibleTo() tells which ones will appear with it.
        if (label->isVisibleTo(this) && !laidOut(label)) {
            label->ensurePolished();
            if (showsText(label))
                labels << label;
        }
    }
    // From the top down, so a label moved by one above it is measured where it ends up.
    std::sort(labels.begin(), labels.end(), [this](const QLabel *a, const QLabel *b) {
        return a->mapTo(this, QPoint(0, 0)).y() < b->mapTo(this, QPoint(0, 0)).y();
    });
    const int before = height();
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // A notice of many lines takes at most half the screen; the rest of its
    // text scrolls, its buttons below it in sight.
    const int tallest = screen ? screen->availableGeometry().height() / 2 : 1 << 20;
    for (QLabel *label : labels) {
        QWidget *box = label->parentWidget();
        // In a dialog 510 wide the usable edge is 498. A label at x 300 and 300 wide reaches past
        // the dialog, has 198 pixels left, more than a third of its width, and is narrowed to 198.
        // At x 420 only 78 are left, too few to wrap into, so it keeps its width.
        const int right = box->width() - (box == this ? kEdgeMargin : 0);
        if (label->x() + label->width() > box->width() && right - label->x() > label->width() / 3) {
            remember(label);
            // resize() is clamped to the size limits, so a label of fixed width has to be released
            // first.
            label->setMinimumWidth(0);
            label->setMaximumWidth(QWIDGETSIZE_MAX);
            label->resize(right - label->x(), label->height());
            label->setWordWrap(true);
        }
        if (!label->wordWrap() && unwrappedWidth(label) > label->width()) {
            remember(label);
            label->setWordWrap(true);
        }
        int dy = neededHeight(label) - label->height();
        if (dy <= kLeading)
            continue;
        QWidget *grown = label;
        if (height() + dy > tallest) {
            // The label scrolls in an area of its own height, which then
            // grows with the dialog, the widgets below it moving down too.
            dy = qMax(0, tallest - height());
            // With `tallest` 450, a dialog 430 high and a label lacking 60 pixels, dy becomes 20:
            // the area starts at the label's old height, grows by 20, and the rest of the text
            // scrolls. A dialog already past the limit gets dy 0 and only the area.
            grown = scrollLabel(label, label->height());
        }
        if (dy > 0)
            growDown(grown, dy);
    }
    // Half of the growth goes upwards: from 242 to 302 pixels high, y 369 becomes 339, but not
    // above the usable top of the screen.
    if (m_centred && height() > before)
        move(x(), qMax(screen ? screen->availableGeometry().top() : 0, y() - (height() - before) / 2));
}

// Works its way up: the siblings below move, `w` grows, then its parent grows by the same dy,
// until a window is reached, which has no siblings to move.
void QPopupDialog::growDown(QWidget *w, int dy)
{
    QWidget *parent = w->isWindow() ? nullptr : w->parentWidget();
    if (parent) {
        const int bottom = w->y() + w->height();
        for (QWidget *sibling : parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // The tolerance takes in siblings that overlap the bottom edge by up to two pixels.
            // With the bottom at 136, a widget at 134 moves and one at 100, beside the label,
            // stays.
            if (sibling != w && !sibling->isWindow() && sibling->y() >= bottom - kLeading) {
                remember(sibling);
                sibling->move(sibling->x(), sibling->y() + dy);
            }
        }
    }
    remember(w);
    const int h = w->height() + dy;
    // The limits go up before resize(), which obeys them. A widget fixed at 200 and given 40 more
    // ends fixed at 240; one without a minimum height keeps none.
    w->setMaximumHeight(qMax(h, w->maximumHeight()));
    if (w->minimumHeight() == w->maximumHeight() || w->minimumHeight() > 0)
        w->setMinimumHeight(h);
    w->resize(w->width(), h);
    if (parent)
        growDown(parent, dy);
}

QWidget *QPopupDialog::scrollLabel(QLabel *label, int height)
{
    remember(label);
    auto *area = new QScrollArea(label->parentWidget());
    area->setGeometry(label->x(), label->y(), label->width(), height);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget {background: transparent;}"));
    area->viewport()->setAutoFillBackground(false);
    // Room for the scroll bar is taken off the width, so the bar does not cover the ends of the
    // lines.
    const int inner = label->width() - area->verticalScrollBar()->sizeHint().width();
    label->setWordWrap(true);
    label->setMinimumSize(0, 0);
    label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    label->resize(inner, label->heightForWidth(inner));
    label->setAlignment((label->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
    // The area now owns the label and would delete it along with itself; undoFit() has to take it
    // out first.
    area->setWidget(label);
    area->show();
    m_scrolled.append({area, label});
    return area;
}

void QPopupDialog::undoFit()
{
    // The caller's layout comes back, so the next showing fits its own texts
    // and a dialog shown again and again never keeps growing.
    for (const auto &s : qAsConst(m_scrolled)) {
        if (!s.first || !s.second)
            continue;
        QWidget *box = s.first->parentWidget();
        // Taken out before the area is deleted, and given its old parent again because its
        // remembered geometry is in that parent's coordinates. setParent() hides a widget, hence
        // the show().
        s.first->takeWidget();
        s.second->setParent(box);
        s.second->show();
        delete s.first.data();
    }
    m_scrolled.clear();
    for (int i = m_fitted.size() - 1; i >= 0; --i) {
        const Fitted &f = m_fitted.at(i);
        // Widgets destroyed since then are skipped, among them the scroll areas just deleted,
        // which growDown() may have recorded.
        if (!f.widget)
            continue;
        if (f.widget == this) {
            // Where the user left it, less the room the fit added.
            const int added = height() - f.geometry.height();
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            resize(f.geometry.size());
            setMinimumSize(f.minimum);
            setMaximumSize(f.maximum);
            if (m_centred)
                move(x(), y() + added / 2);
            continue;
        }
        f.widget->setMinimumSize(0, 0);
        f.widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        f.widget->setGeometry(f.geometry);
        f.widget->setMinimumSize(f.minimum);
        f.widget->setMaximumSize(f.maximum);
        if (auto *label = qobject_cast<QLabel *>(f.widget.data())) {
            label->setWordWrap(f.wordWrap);
            label->setAlignment(f.alignment);
        }
    }
    m_fitted.clear();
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

// Works only for checkable buttons: isChecked() stays false on others, even when they were the one
// clicked. A null button gives false.
bool QPopupDialog::answeredWith(int execResult, const QAbstractButton *button)
{
    return execResult == QDialog::Accepted && button && button->isChecked();
}

void QPopupDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragged = true;
        // Where inside the window the press fell: at (800, 380) on a window at (705, 369) it is
        // (95, 11), within the strip. Moving the mouse to (850, 400) then puts the window at (755,
        // 389), the same point still under the pointer.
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

// The base class is not called for any key, since QDialog's handler would click the default button
// on Return and reject on Escape.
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

// The notice must come from new, and the caller must not use its pointer after it has been hidden.
void showFreeingWhenHidden(QDialog *notice)
{
    new FreeWhenHidden(notice);
    notice->show();
}
