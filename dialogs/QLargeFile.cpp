/*
 * Dresses the list of large files at construction and reads the ticked rows back out once the
 * question is answered. Hidden columns carry the data that the reading needs, so whatever fills
 * the rows must keep to the column numbers used here.
 */
#include "dialogs/QLargeFile.h"

#include "common/ButtonLooks.h"
#include "dialogs/ResultTreeStyle.h"

#include <QHeaderView>
#include <QTreeWidgetItemIterator>

QLargeFile::QLargeFile(QWidget *parent) : PopupForm(parent)
{
    applyFrame({darkWindow(), tr("Remove Large Files"), HeaderLabel, RemoveButton, CancelButton});
    SetPaletLarge();
}

void QLargeFile::SetPaletLarge()
{
    // Disabled with OK while no file is ticked, they look so.
    radioButtonLarge1->setStyleSheet(radioButtonStyle());
    radioButtonLarge2->setStyleSheet(radioButtonStyle());

    treeWidget->setPalette(resultTreePalette());
    treeWidget->header()->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    treeWidget->setStyleSheet(resultTreeStyleSheet());

    treeWidget->setColumnCount(14);
    treeWidget->setHeaderLabels({tr("     File Name"), QStringLiteral("     #"), tr(" File Size"), QString(), QString(),
                                 QString(), QString(), QString(), QString(), tr("Finder"), tr("Count")});
    treeWidget->setColumnWidth(0, 290);
    treeWidget->setColumnWidth(1, 50);
    treeWidget->setColumnWidth(2, 90);
    treeWidget->setColumnWidth(9, 50);
    // Leaves columns 0 and 2 in sight. A hidden column keeps its text, which
    // checkedLargeFilePaths() still reads.
    for (int column = 1; column < 14; ++column)
        treeWidget->setColumnHidden(column, column != 2);
}

QStringList QLargeFile::checkedLargeFilePaths() const
{
    QStringList paths;
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        const QTreeWidgetItem *row = *it;
        // Compared as text: " 32 " counts after trimming, "032" does not. A partly checked row is
        // left out.
        if (row->checkState(0) == Qt::Checked && row->text(8).trimmed() == QLatin1String("32"))
            paths << row->text(4);
    }
    return paths;
}
