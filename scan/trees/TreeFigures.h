#pragma once
// What a group or root row of a result tree shows, by one rule for every
// tree, when the tree is built and whenever rows have left it: the sums of
// the rows below it. A duplicate group holds all its copies; the duplicates
// root shows what a clean-up of its groups can free (kept copies left out)
// and counts every copy.
#include <QtGlobal>

class QTreeWidget;
class QTreeWidgetItem;

namespace treefigures {

struct Figures
{
    qint64 bytes = 0;    ///< every row below, kept copies included
    qint64 freeable = 0; ///< the same without the kept copies of duplicate groups
    quint64 count = 0;
};

/// The figures a row stands for. A row without rows below stands for its own
/// bytes and its own count (a count of 0 stays 0; a duplicate copy is one
/// file); a row with rows below for their sums.
Figures FiguresOf(const QTreeWidgetItem *row);

/// Which of its figures a row shows, and how.
enum Show : unsigned {
    Padded = 1,      ///< size and count texts end in three blanks
    Count = 2,       ///< the count text
    Remaining = 4,   ///< the remaining size (what a clean-up of the rows below frees)
    BytesColumn = 8, ///< the bytes column
};
/// How a row shows its figures now (what a build gave it).
unsigned ShownNow(const QTreeWidgetItem *row);

/// Adds the figures of one more row below to `to`.
void Add(Figures &to, const Figures &f);

/// Writes the figures of a row with rows below it, as `show` says; the rows
/// below are not written. Returns them.
Figures WriteFigures(QTreeWidgetItem *row, unsigned show);
/// The same with the figures summed already, row by row as the rows came
/// (Add of FiguresOf each), so a group of many rows is not walked again.
void WriteFigures(QTreeWidgetItem *row, const Figures &summed, unsigned show);

/// Every row with rows below it in the tree gets its figures anew, in the
/// form it shows them; each row is summed once.
void WriteAllFigures(QTreeWidget *tree);

/// A row without rows below it stands for `bytes` and `count` from now on,
/// in the form it shows them (its entry size too, when it shows one); the
/// rows above are not written.
void WriteOwnFigures(QTreeWidgetItem *row, qint64 bytes, quint64 count);

} // namespace treefigures
