#include "dialogs/OpenFailedNotice.h"

#include "platform/VisibleText.h"
#include "platform/Paths.h"
#include "platform/UrlOpener.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaObject>
#include <QThread>

namespace {
const QChar kEllipsis(0x2026);

// `text` broken into lines of at most `width` pixels: after a "/" or a blank
// in the second half of the line, else at any character, but never inside a
// surrogate pair.
QStringList wrapAnywhere(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString line;
    for (int i = 0; i < text.size();) {
        const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = text.mid(i, n);
        if (!line.isEmpty() && metrics.horizontalAdvance(line + piece) > width) {
            const int at = qMax(line.lastIndexOf(QLatin1Char('/')), line.lastIndexOf(QLatin1Char(' ')));
            const int keep = at >= line.size() / 2 ? at + 1 : line.size();
            lines << line.left(keep);
            line.remove(0, keep);
        }
        line += piece;
        i += n;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

// Whole characters only: a cut never splits a surrogate pair.
int headLength(const QString &text, int wanted)
{
    return wanted > 0 && wanted < text.size() && text.at(wanted).isLowSurrogate() ? wanted - 1 : wanted;
}
int tailLength(const QString &text, int wanted)
{
    const int from = text.size() - wanted;
    return wanted > 0 && from > 0 && text.at(from).isLowSurrogate() ? wanted - 1 : wanted;
}
} // namespace

QOpenFailedNotice::QOpenFailedNotice(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Cannot Open"), HeaderLabel, OkButton, nullptr});
    // Tab reaches the address, so it can be selected and copied without a mouse.
    AddressLabel->setFocusPolicy(Qt::StrongFocus);
    AddressLabel->installEventFilter(this);
}

QString QOpenFailedNotice::messageFor(const QUrl &url)
{
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir())
        return tr("No file manager is available to open this folder:");
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        return tr("No mail program is available to write to this address:");
    return tr("No web browser is available to open this page:");
}

QString QOpenFailedNotice::addressFor(const QUrl &url)
{
    if (url.isLocalFile())
        return vex::shownPath(url.toLocalFile());
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        return visibleText(url.path(QUrl::FullyDecoded));
    return visibleText(url.toString(QUrl::FullyEncoded));
}

QOpenFailedNotice::Fitted QOpenFailedNotice::fitAddress(const QString &address, const QFontMetrics &metrics, int width,
                                                        int lines)
{
    Fitted f;
    width = qMax(width, metrics.horizontalAdvance(kEllipsis) * 4);
    lines = qMax(lines, 1);
    QStringList all = wrapAnywhere(address, metrics, width);
    if (all.size() <= lines) {
        f.shown = all.join(QLatin1Char('\n'));
        f.head = address.size();
        return f;
    }
    // The most characters, taken as evenly as may be from both ends, that
    // still fit around the "…".
    f.cut = true;
    auto cutTo = [&address](int keep, int *head, int *tail) {
        *head = headLength(address, (keep + 1) / 2);
        *tail = tailLength(address, keep / 2);
        return address.left(*head) + kEllipsis + address.right(*tail);
    };
    int low = 0, high = address.size() - 1;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        int h = 0, t = 0;
        if (wrapAnywhere(cutTo(mid, &h, &t), metrics, width).size() <= lines)
            low = mid;
        else
            high = mid - 1;
    }
    f.shown = wrapAnywhere(cutTo(low, &f.head, &f.tail), metrics, width).join(QLatin1Char('\n'));
    return f;
}

void QOpenFailedNotice::setTarget(const QUrl &url)
{
    m_target = url;
    MessageLabel->setText(messageFor(url));
    m_address = addressFor(url);
    const QRect room = AddressLabel->contentsRect();
    const QFontMetrics metrics = AddressLabel->fontMetrics();
    m_fitted = fitAddress(m_address, metrics, room.width(), room.height() / qMax(1, metrics.lineSpacing()));
    AddressLabel->setText(m_fitted.shown);
}

int QOpenFailedNotice::wholePosition(int shownPosition) const
{
    // The line breaks are the label's own; the "…" stands for the middle.
    const int atJoined = shownPosition - m_fitted.shown.leftRef(shownPosition).count(QLatin1Char('\n'));
    if (!m_fitted.cut || atJoined <= m_fitted.head)
        return atJoined;
    const int joined = m_fitted.head + 1 + m_fitted.tail;
    return m_address.size() - (joined - atJoined);
}

QString QOpenFailedNotice::selectedAddress() const
{
    if (!AddressLabel->hasSelectedText())
        return QString();
    const int start = AddressLabel->selectionStart();
    const int from = wholePosition(start);
    const int to = wholePosition(start + AddressLabel->selectedText().size());
    return m_address.mid(from, to - from);
}

void QOpenFailedNotice::copySelectedAddress() const
{
    const QString text = selectedAddress();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

bool QOpenFailedNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == AddressLabel) {
        // The label's own copy would take the cut text and its line breaks.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            copySelectedAddress();
            return true;
        }
        if (event->type() == QEvent::ContextMenu) {
            QMenu menu;
            QAction *copy = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"));
            copy->setEnabled(AddressLabel->hasSelectedText());
            QAction *all = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"));
            QAction *chosen = menu.exec(static_cast<QContextMenuEvent *>(event)->globalPos());
            if (chosen == copy)
                copySelectedAddress();
            else if (chosen == all)
                AddressLabel->setSelection(0, m_fitted.shown.size());
            return true;
        }
    }
    return PopupForm::eventFilter(watched, event);
}

void QOpenFailedNotice::retranslateForm()
{
    PopupForm::retranslateForm();
    if (!m_target.isEmpty())
        setTarget(m_target);
}

void showOpenFailedNotice(const QUrl &url)
{
    QWidget *asker = QApplication::activeModalWidget();
    if (!asker)
        asker = QApplication::activeWindow();
    // A notice still up is no owner for the next one: freed once read, it
    // would take the next one with it unread.
    while (qobject_cast<QOpenFailedNotice *>(asker))
        asker = asker->parentWidget();
    auto *notice = new QOpenFailedNotice(asker);
    notice->setTarget(url);
    notice->centreOver(asker);
    showFreeingWhenHidden(notice);
}

void installOpenFailedNotice()
{
    vex::setOpenFailureNotice([](const QUrl &url) {
        // Pages are opened from the windows; a notice from elsewhere waits
        // for the window thread.
        if (QThread::currentThread() == qApp->thread())
            showOpenFailedNotice(url);
        else
            QMetaObject::invokeMethod(qApp, [url] { showOpenFailedNotice(url); }, Qt::QueuedConnection);
    });
}
