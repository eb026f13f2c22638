#pragma once
// A tree of result rows. A view lays out all its rows again whenever rows
// join an expanded row, in the next event pass; a build that adds rows to a
// shown tree between passes would so lay out the whole tree in every pass.
// While a build holds the tree's layout, such rows wait until the build lays
// them out. The rows laid out before stay on screen as they were, and every
// other change (a new group, a row that goes, an expansion) is laid out as
// usual.
#include <QTreeWidget>

class ResultTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ResultTree(QWidget *parent = nullptr);

    /// Holds (or no longer holds) the layout of rows that join an expanded
    /// row. Holds nest; when the last ends, waiting rows are laid out in the
    /// next event pass.
    void holdLayout(bool hold);
    /// Rows wait for their layout.
    bool layoutWaiting() const { return m_waiting; }

    void doItemsLayout() override;

protected:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;

private:
    int m_holds = 0;
    bool m_waiting = false;
};
