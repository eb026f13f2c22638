#pragma once
// Whether every text of a window is seen whole: measured with the font each
// widget really has, wrapped where the widget wraps, against the room the
// widget has inside the window (what lies outside the window is not seen).
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringList>
#include <QTextDocument>
#include <QtMath>

namespace textfit {

/// The part of `w` that its window shows, in the window's coordinates: its
/// own rectangle cut by every parent's up to the window.
inline QRect shownPart(const QWidget *w)
{
    QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= QRect(p->mapTo(p->window(), QPoint(0, 0)), p->size());
        if (p->isWindow() || qobject_cast<const QAbstractScrollArea *>(p))
            break; // a scroll area shows the rest when scrolled
        if (qobject_cast<const QScrollArea *>(p))
            break;
    }
    return r;
}

inline bool insideScrollArea(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

inline QString shownButtonText(QString text)
{
    // A single "&" marks the shortcut and is not drawn; "&&" draws one.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

/// The rectangle the text of `label` takes, in the label's coordinates.
inline QRect textRect(const QLabel *label)
{
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        if (label->wordWrap())
            doc.setTextWidth(room.width());
        const QSize need(qCeil(label->wordWrap() ? doc.idealWidth() : doc.size().width()),
                         qCeil(doc.size().height()));
        QRect r(room.topLeft(), need);
        if (label->alignment() & Qt::AlignHCenter)
            r.moveLeft(room.left() + (room.width() - need.width()) / 2);
        else if (label->alignment() & Qt::AlignRight)
            r.moveRight(room.right());
        if (label->alignment() & Qt::AlignVCenter)
            r.moveTop(room.top() + (room.height() - need.height()) / 2);
        else if (label->alignment() & Qt::AlignBottom)
            r.moveBottom(room.bottom());
        return r;
    }
    int flags = int(label->alignment()) | Qt::TextExpandTabs;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    return QFontMetrics(label->font()).boundingRect(room, flags, label->text());
}

inline bool showsText(const QLabel *label)
{
    if (label->text().isEmpty())
        return false;
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()))
        return !label->text().trimmed().isEmpty();
    QTextDocument doc;
    doc.setHtml(label->text());
    return !doc.toPlainText().trimmed().isEmpty();
}

/// One line per text that is not seen whole: the widget's name, the room it
/// has and the room its text needs (window coordinates), and the text.
inline QStringList misfits(const QWidget *window)
{
    QStringList out;
    const auto report = [&out](const QWidget *w, const QRect &room, const QRect &need, const QString &text) {
        out << QStringLiteral("%1: room %2,%3 %4x%5, needs %6,%7 %8x%9: \"%10\"")
                   .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
                   .arg(room.x()).arg(room.y()).arg(room.width()).arg(room.height())
                   .arg(need.x()).arg(need.y()).arg(need.width()).arg(need.height())
                   .arg(text.left(90));
    };
    // A text must not run under a button's words (a check box's own
    // rectangle may reach into the label beside it).
    QList<QRect> buttons;
    for (const QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(window) && !b->text().isEmpty())
            buttons << shownPart(b).adjusted(2, 2, -2, -2);

    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || !showsText(label))
            continue;
        const QPoint at = label->mapTo(window, QPoint(0, 0));
        // The line box holds a pixel of leading above and below the ink.
        const QRect need = textRect(label).translated(at).adjusted(0, 1, 0, -1);
        const bool scrolls = insideScrollArea(label);
        const QRect room = scrolls ? QRect(at, label->size()) : shownPart(label);
        // The label's own room as well: a text larger than its label is cut
        // even where the window has room around it.
        const QRect own = label->contentsRect().translated(at);
        bool fits = room.contains(need) && own.contains(need);
        if (label->wordWrap() && label->heightForWidth(label->width()) - 2 > label->height())
            fits = false;
        // A scrolled text must not run under a button either: the part of
        // its scroll area the window shows must be clear of them.
        QRect under = need;
        if (scrolls)
            for (const QWidget *p = label->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
                if (qobject_cast<const QAbstractScrollArea *>(p)) {
                    under = shownPart(p);
                    break;
                }
        for (const QRect &b : buttons)
            if (b.intersects(under))
                fits = false;
        if (!fits)
            report(label, room & own, need, label->text());
    }

    for (const QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(window) || b->text().isEmpty())
            continue;
        const QRect room = shownPart(b);
        const QString text = shownButtonText(b->text());
        const QFontMetrics fm(b->font());
        QSize need(fm.horizontalAdvance(text), fm.height());
        if (qobject_cast<const QCheckBox *>(b) || qobject_cast<const QRadioButton *>(b))
            need = b->sizeHint();
        QRect needRect(room.topLeft(), need);
        needRect.moveCenter(room.center());
        if (qobject_cast<const QCheckBox *>(b) || qobject_cast<const QRadioButton *>(b))
            needRect.moveLeft(b->mapTo(b->window(), QPoint(0, 0)).x());
        needRect.adjust(0, 1, 0, -1); // the leading, as for labels
        if (!QRect(b->mapTo(b->window(), QPoint(0, 0)), b->size()).isValid() || need.width() > b->width()
            || need.height() > b->height() + 2 || !room.contains(needRect))
            report(b, room, needRect, text);
    }
    return out;
}

} // namespace textfit
