#pragma once
// The row every result tree shares: 19 columns, numbers kept as decimal text
// in hidden columns, rows found again by the ids in those columns.
#include "common/PathOverlap.h"

#include <QPair>
#include <QString>
#include <QVarLengthArray>
#include <QVector>
#include <QtGlobal>
#include <qnamespace.h>

class QByteArray;
class QTreeWidget;
class QTreeWidgetItem;

namespace ResultRow {

enum Column : int {
    ColName = 0,
    ColSizeText = 2,
    ColRowId = 3,
    ColEntryPath = 4,
    ColLayoutCode = 5,
    ColEntrySize = 6,
    ColCategory = 7,
    ColParentId = 8,
    ColPreview = 9,
    ColCountText = 10,
    ColSizeBytes = 11,
    ColCheckMirror = 12,
    ColPathCopy = 13,
    ColKeepFlag = 14,
    ColLprojPath = 16,
    ColRemainingSize = 18,
};
constexpr int kColumns = 19;

/// Category numbers (column 7 of file rows).
enum Category : int {
    CategoryCaches = 1,
    CategoryLogs = 2,
    CategorySystemJunk = 3,
    CategoryTrashLeftOvers = 4,
    CategoryExtensions = 5,
    CategoryLarge = 6,
    CategoryDuplicate = 7,
    CategoryUniversal = 8,
    CategoryLanguageGroup = 9,
    CategoryLanguageEntry = 10,
};

/// Root codes, root row ids and group row ids.
enum Code : ulong {
    RootCaches = 1, GroupUserCaches = 2, GroupSystemCaches = 3, GroupiOSCache = 4,
    RootLogs = 5, GroupUserLogs = 6, GroupSystemLogs = 7,
    RootSystemJunk = 8, GroupSystemJunk = 34, GroupiTunesJunk = 35, GroupDownloads = 36,
    GroupAttachments = 37, GroupPhotoJunk = 38,
    RootTrashLeftOvers = 9, GroupTrashes = 10,
    RootExtensions = 15,
    RowUniversal = 31, RowLarge = 32, RowDuplicate = 33, RowLanguages = 40,
    FirstLanguageGroup = 41, FirstDuplicateSet = 16777216,
};

/// The size text of a byte count: GB above 1073741823 bytes, MB above
/// 1048575, else KB; single precision, up to eight digits, cut (not
/// rounded) two digits after the point ("0  KB" for 0 bytes).
QString GetSize(qint64 bytes);
/// GetSize followed by three blanks, as size cells show it.
QString SizeText(qint64 bytes);
/// The count followed by three blanks.
QString CountText(quint64 count);

/// A file name or path as a row shows it: control, line-separator,
/// direction, ignorable and look-alike space characters spelled out ("\n",
/// "\t", "\x1b", "\u2028", "\u202e", "\ufe0f", "\u00a0"), so a name can
/// neither break a row in two, nor pass for another row or name, nor read
/// backwards (visibleText).
QString VisibleText(const QString &text);
/// The data roles a row keeps on column 0, each number used once.
enum RowRole : int {
    TitleSourceRole = Qt::UserRole + 41,  ///< a group title's untranslated text
    TitleContextRole,                     ///< and its translation context
    HeldReasonRole,                       ///< why a held row cannot be ticked
    RowNameRole,                          ///< the name a row stands for, as found
    MarkTakenRole,                        ///< a mark the clean-up took for an item still present
};
/// Shows `name` (an application's bundle name, a language, a folder's name)
/// in column 0 as VisibleText spells it, and keeps it as found: readers take
/// the name from RowName, never from the shown text.
void SetRowName(QTreeWidgetItem *row, const QString &name);
/// The name SetRowName kept; empty for a row that keeps none.
QString RowName(const QTreeWidgetItem *row);

/// A tool tip that shows `text` (lines split at "\n") as plain text,
/// whatever markup it holds.
QString PlainToolTip(const QString &text);

/// Columns, headers, widths and hidden columns of a result tree.
/// The rows' look: the name column draws only the first line of a two-line
/// name, and a held row (HoldRow) is drawn faint and says why it is held
/// when pointed at or clicked.
void ShowNamesByFirstLine(QTreeWidget *tree);
void SetUpResultTree(QTreeWidget *tree);

/// A top-level group row: title, row id, parent row id (the root code),
/// checked, look of a group row. The title is translated by the caller.
QTreeWidgetItem *MakeGroupRow(QTreeWidget *tree, const QString &title, ulong rowId, ulong parentId);
/// Names a group row by its untranslated title in the interface language and
/// remembers the title and its translation context, so a change of the
/// interface language can name the group again.
void SetGroupTitle(QTreeWidgetItem *group, const char *source, const char *context = "QScan");
/// Names every group row with a remembered title in the interface language.
void RetranslateGroupTitles(QTreeWidget *tree);

/// The words before the name and the path in a file row's tool tip, in their
/// translation context: translated when the tip is shown, so they follow the
/// interface language.
struct ToolTipWords
{
    const char *context;
    const char *name;
    const char *path;
    bool displayPath; ///< the path as the user knows it (else as found)
};

/// What a file row shows and keeps.
struct FileRow
{
    QString name;     ///< column 0
    QString path;     ///< whole path, columns 4 and 13
    qint64 bytes = 0; ///< columns 2, 11, 18
    quint64 count = 1;///< column 10
    int category = 0; ///< column 7
    bool preview = false;
    bool toolTip = false; ///< "FileName: ...\nFilePath: ..." (or toolTipWords) on column 0
    QString toolTipName;  ///< the name the tool tip gives, when not `name`
    QString secondLine;   ///< column 0, below the name, when not null
    const ToolTipWords *toolTipWords = nullptr; ///< null: "FileName: ", "FilePath: "
    /// An application's row of developer files: each file with its bytes,
    /// which together make `bytes`.
    QVector<QPair<QString, qint64>> parts;
};

/// A file row under `parent`, checked, its parent row id taken from the
/// parent's row id.
QTreeWidgetItem *MakeFileRow(QTreeWidgetItem *parent, const FileRow &row);

/// The files a row made by MakeFileRow with `parts` stands for, with their
/// bytes; empty for every other row.
QVector<QPair<QString, qint64>> PartsOf(const QTreeWidgetItem *row);
/// The files such a row stands for from now on; its figures are written
/// apart (and tell the tree's watcher). Nothing for any other row.
void SetParts(QTreeWidgetItem *row, const QVector<QPair<QString, qint64>> &parts);

/// What the watcher of a file row knows of it, kept in the row itself, so
/// the watcher needs no table of its rows beside the trees: the places of
/// the row's paths in the watcher's index, each with its bytes, and whether
/// they count now.
struct WatchNote
{
    QVarLengthArray<QPair<vex::PathOverlap::Place, qint64>, 1> paths;
    int slot = 0;
    bool heard = false; ///< the watcher has heard of the row
    bool item = true;
    bool in = false;
};

class FileRowItem;

/// Hears of every change of a file row that can move a figure: its check
/// state, its ids, path, layout code or bytes, rows added below it, and its
/// end. A tree has at most one watcher; a row made by MakeFileRow reports to
/// its tree's watcher from the moment it joins the tree, whoever writes it
/// afterwards, until it is deleted. Each report hands over the row's note.
class RowWatcher
{
public:
    /// Rows still reporting stop; a watcher whose notes hold places of an
    /// index of its own calls forgetRows before that index goes.
    virtual ~RowWatcher();
    /// `column` was written (ColName: the check state); -1 when the row
    /// joined its tree or a row joined below it.
    virtual void rowChanged(QTreeWidgetItem *row, WatchNote &note, int column) = 0;
    virtual void rowGone(QTreeWidgetItem *row, WatchNote &note) = 0;

protected:
    /// Every row reporting to this watcher stops, its note emptied, wherever
    /// the row is (in a tree or taken out of one).
    void forgetRows();

private:
    friend class FileRowItem;
    /// The rows reporting to it, linked through the rows.
    FileRowItem *m_rows = nullptr;
};
/// Rows joining `tree` from now on report to `watcher` (null: to none).
void SetRowWatcher(QTreeWidget *tree, RowWatcher *watcher);

/// Writes the check state and its mirror in column 12 ("1", "2", "0").
void SetCheck(QTreeWidgetItem *item, Qt::CheckState state);

/// A row the user cannot check now: it loses Qt::ItemIsEnabled and keeps
/// `reason`, an untranslated text of the context "QScan" that is translated
/// when shown, so it follows the interface language.
void HoldRow(QTreeWidgetItem *row, const QByteArray &reason);
/// The row can be checked again and keeps no reason.
void ReleaseRow(QTreeWidgetItem *row);
/// The untranslated reason a held row keeps; empty for any other row.
QByteArray HeldReasonSource(const QTreeWidgetItem *row);
/// Why a row is held, in the interface language; empty for any other row.
QString HeldReason(const QTreeWidgetItem *row);
/// The reason of the kept copy of a duplicate set.
extern const char *const KeptCopyReason;

/// The number a column holds: its text in base 10, blanks around it
/// ignored; 0 when empty or not a number.
qulonglong RowNumber(const QTreeWidgetItem *item, int column);

/// The first row, in tree order, whose column holds `id`; null when none.
/// An id of 0 matches nothing (file rows have no row id).
QTreeWidgetItem *FindRow(QTreeWidget *tree, int column, qulonglong id);

/// Writes a group's totals when the group ends: size text, count text and
/// remaining size.
void SetGroupTotals(QTreeWidgetItem *group, qint64 bytes, quint64 count);

/// The path of the item a row stands for: a file row's own absolute path
/// (column 4), duplicate copies and large files included; empty for a row
/// with rows below or a row id, an application's row of developer files
/// (column 4 holds its key), a language entry (its folder is in column 16)
/// and a universal binary's row (its file stays).
QString ItemPath(const QTreeWidgetItem *row);

/// The reason of a row that a link made by an earlier clean-up leads to
/// (or into), in place of a duplicate copy.
extern const char *const LinkTargetReason;
/// The row is held for that reason.
bool HeldForLink(const QTreeWidgetItem *row);

/// The reason of a duplicate copy outside every application whose set keeps
/// a copy inside one: a link there would hand the user's file to that
/// application (selection::leadsIntoApplication).
extern const char *const KeptInApplicationReason;
/// The row is held for that reason.
bool HeldForApplication(const QTreeWidgetItem *row);

} // namespace ResultRow
