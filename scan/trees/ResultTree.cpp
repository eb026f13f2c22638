#include "scan/trees/ResultTree.h"

ResultTree::ResultTree(QWidget *parent) : QTreeWidget(parent) {}

void ResultTree::holdLayout(bool hold)
{
    m_holds = qMax(0, m_holds + (hold ? 1 : -1));
    if (m_holds == 0 && m_waiting)
        scheduleDelayedItemsLayout();
}

void ResultTree::doItemsLayout()
{
    m_waiting = false;
    QTreeWidget::doItemsLayout();
}

void ResultTree::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // Only rows added at the end of an expanded row wait: the rows laid out
    // before keep their places, so what the view shows stays true.
    if (m_holds > 0 && parent.isValid() && isExpanded(parent) && end == model()->rowCount(parent) - 1) {
        m_waiting = true;
        QAbstractItemView::rowsInserted(parent, start, end);
        return;
    }
    QTreeWidget::rowsInserted(parent, start, end);
}
