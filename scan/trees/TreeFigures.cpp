/*
 * Adds up bytes, freeable bytes and file counts from the leaf rows upwards and writes the sums as
 * text into the rows above. The cells are the only store: leaves are read from their columns, sums
 * go back into columns, and the form a row shows is read from its own cells, so a rewrite keeps
 * it.
 */
#include "scan/trees/TreeFigures.h"

#include "scan/trees/ResultRow.h"

#include <QTreeWidget>

namespace treefigures {

namespace {

using namespace ResultRow;

const QLatin1String kBlanks("   ");

bool isKeptCopy(const QTreeWidgetItem *row) { return RowNumber(row, ColKeepFlag) == 1; }

bool isDuplicateCopy(const QTreeWidgetItem *row) { return RowNumber(row, ColParentId) >= FirstDuplicateSet; }

/// The duplicates root is the row its groups belong to.
bool isDuplicateRoot(const QTreeWidgetItem *row)
{
    // The child count is tested first because child(0) is null on a row without children.
    return row->childCount() > 0 && RowNumber(row->child(0), ColParentId) == RowDuplicate;
}

Figures own(const QTreeWidgetItem *row)
{
    Figures f;
    f.bytes = qint64(RowNumber(row, ColSizeBytes));
    // With three copies of 10 bytes, one of them kept, the group sums to bytes 30, freeable 20 and
    // count 3; the duplicates root then shows 20.
    f.freeable = isKeptCopy(row) ? 0 : f.bytes;
    f.count = isDuplicateCopy(row) ? 1 : RowNumber(row, ColCountText);
    return f;
}

void write(QTreeWidgetItem *row, const Figures &f, unsigned show)
{
    const qint64 shown = isDuplicateRoot(row) ? f.freeable : f.bytes;
    row->setText(ColSizeText, show & Padded ? SizeText(shown) : GetSize(shown));
    if (show & Count)
        row->setText(ColCountText, show & Padded ? CountText(f.count) : QString::number(f.count));
    if (show & Remaining)
        row->setText(ColRemainingSize, QString::number(f.freeable));
    if (show & BytesColumn)
        row->setText(ColSizeBytes, QString::number(shown));
}

/// Sums below `row` (each row once) and writes every row with rows below.
Figures writeBelow(QTreeWidgetItem *row)
{
    if (row->childCount() == 0)
        return own(row);
    Figures f;
    for (int i = 0; i < row->childCount(); ++i)
        Add(f, writeBelow(row->child(i)));
    // The form is read before any cell is overwritten. The full sums are returned, not the shown
    // value, so a parent still gets both bytes and freeable.
    write(row, f, ShownNow(row));
    return f;
}

} // namespace

void Add(Figures &to, const Figures &f)
{
    to.bytes += f.bytes;
    to.freeable += f.freeable;
    to.count += f.count;
}

Figures FiguresOf(const QTreeWidgetItem *row)
{
    if (row->childCount() == 0)
        return own(row);
    Figures f;
    for (int i = 0; i < row->childCount(); ++i)
        Add(f, FiguresOf(row->child(i)));
    return f;
}

unsigned ShownNow(const QTreeWidgetItem *row)
{
    const QString size = row->text(ColSizeText);
    // A row with no size text yet counts as padded.
    unsigned show = size.isEmpty() || size.endsWith(kBlanks) ? Padded : 0u;
    if (!row->text(ColCountText).isEmpty())
        show |= Count;
    if (!row->text(ColRemainingSize).isEmpty())
        show |= Remaining;
    if (!row->text(ColSizeBytes).isEmpty())
        show |= BytesColumn;
    return show;
}

Figures WriteFigures(QTreeWidgetItem *row, unsigned show)
{
    const Figures f = FiguresOf(row);
    write(row, f, show);
    return f;
}

void WriteFigures(QTreeWidgetItem *row, const Figures &summed, unsigned show)
{
    write(row, summed, show);
}

void WriteAllFigures(QTreeWidget *tree)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        writeBelow(tree->topLevelItem(i));
}

void WriteOwnFigures(QTreeWidgetItem *row, qint64 bytes, quint64 count)
{
    Figures f;
    f.bytes = bytes;
    f.freeable = bytes; // as a row is built: its remaining size is its own
    f.count = count;
    // The bytes column is forced on because own() reads a leaf's bytes from it; otherwise later
    // sums could miss the new size.
    write(row, f, ShownNow(row) | BytesColumn);
    if (!row->text(ColEntrySize).isEmpty())
        row->setText(ColEntrySize, QString::number(bytes));
}

} // namespace treefigures
