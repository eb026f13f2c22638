// How a result row is drawn and what it tells: a name by its first line, and
// a held row faint, with its reason when pointed at or clicked.
#include "scan/trees/ResultRow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>
#include <QTreeWidget>

namespace ResultRow {

const char *const KeptCopyReason =
    QT_TRANSLATE_NOOP("QScan", "This is the copy of its duplicate set that stays; it cannot be checked.");

namespace {

/// How strongly a held row is drawn: faint enough to read as out of reach
/// on the dark rows, plain enough to read its name.
constexpr qreal kHeldOpacity = 0.45;

bool isHeld(const QModelIndex &index)
{
    return index.isValid() && !(index.flags() & Qt::ItemIsEnabled);
}

/// The reason of a held row with the tip the cell has of its own, as one
/// rich text; empty when the row tells no reason.
QString heldTip(const QModelIndex &index)
{
    const QByteArray source = index.sibling(index.row(), ColName).data(HeldReasonRole).toByteArray();
    if (source.isEmpty())
        return QString();
    QString tip = PlainToolTip(QCoreApplication::translate("QScan", source.constData()));
    const QString own = index.data(Qt::ToolTipRole).toString();
    if (!own.isEmpty())
        tip += Qt::mightBeRichText(own) ? own : PlainToolTip(own);
    return tip;
}

class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The view's own disabled state greys nothing here: the rows' white
        // text and the style sheet's check boxes stay as they are.
        if (!isHeld(index)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        painter->setOpacity(kHeldOpacity);
        QStyledItemDelegate::paint(painter, option, index);
        painter->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event && event->type() == QEvent::ToolTip && isHeld(index)) {
            const QString tip = heldTip(index);
            if (!tip.isEmpty()) {
                QToolTip::showText(event->globalPos(), tip, view ? view->viewport() : nullptr, option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() != ColName)
            return;
        // A name whose row holds its path as a second line shows its first
        // line whole: the rows are one line high, and the style would
        // otherwise cut the visible line short to hint at the hidden one.
        // The delegate has turned the line break into a line separator by now.
        for (const QChar breakChar : {QChar(QChar::LineSeparator), QChar(QLatin1Char('\n'))}) {
            const int end = option->text.indexOf(breakChar);
            if (end >= 0)
                option->text.truncate(end);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The view hands no click on a row that is not enabled to anyone: a
        // click that cannot check a held row is seen here and says why.
        if (!m_viewport || watched != m_viewport)
            return QStyledItemDelegate::eventFilter(watched, event);
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *click = static_cast<QMouseEvent *>(event);
            const QPersistentModelIndex index = m_view->indexAt(click->pos());
            // Looked at once the click has passed: a tip hides at any mouse
            // release, this one's way up the parents included, and a click
            // the rules did not let take has held its row by then.
            if (click->button() == Qt::LeftButton && index.isValid())
                QMetaObject::invokeMethod(
                    m_view->viewport(),
                    [view = m_view, at = click->globalPos(), index] {
                        const QString tip = isHeld(index) ? heldTip(index) : QString();
                        if (!tip.isEmpty())
                            QToolTip::showText(at, tip, view->viewport(), view->visualRect(index));
                    },
                    Qt::QueuedConnection);
        }
        return false;
    }

public:
    void watch(QAbstractItemView *view)
    {
        m_view = view;
        m_viewport = view->viewport();
        m_viewport->installEventFilter(this);
    }

private:
    QAbstractItemView *m_view = nullptr;
    QObject *m_viewport = nullptr; // compared only: events come while the view ends
};

} // namespace

void ShowNamesByFirstLine(QTreeWidget *tree)
{
    auto *delegate = new RowDelegate(tree);
    tree->setItemDelegate(delegate);
    tree->setItemDelegateForColumn(ColName, delegate);
    delegate->watch(tree);
}

void HoldRow(QTreeWidgetItem *row, const QByteArray &reason)
{
    if (row->flags() & Qt::ItemIsEnabled)
        row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
    if (row->data(ColName, HeldReasonRole).toByteArray() != reason)
        row->setData(ColName, HeldReasonRole, reason);
}

void ReleaseRow(QTreeWidgetItem *row)
{
    if (!(row->flags() & Qt::ItemIsEnabled))
        row->setFlags(row->flags() | Qt::ItemIsEnabled);
    if (row->data(ColName, HeldReasonRole).isValid())
        row->setData(ColName, HeldReasonRole, QVariant());
}

QByteArray HeldReasonSource(const QTreeWidgetItem *row)
{
    if (!row || (row->flags() & Qt::ItemIsEnabled))
        return QByteArray();
    return row->data(ColName, HeldReasonRole).toByteArray();
}

QString HeldReason(const QTreeWidgetItem *row)
{
    const QByteArray source = HeldReasonSource(row);
    return source.isEmpty() ? QString() : QCoreApplication::translate("QScan", source.constData());
}

} // namespace ResultRow
