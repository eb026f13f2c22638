#pragma once
// Check marks of the result trees: a click on a row is carried down to the
// rows that belong to it and up to its group and category root, and every
// duplicate group keeps one copy unchecked. Rows belong to each other by the
// ids in their hidden columns (row id, parent row id), not by where they
// stand in the tree, so every routine finds its rows through those ids.
//
// One RowIndex is made per operation (a click, a root toggle, a tally): one
// walk of the tree, after which every lookup is direct. The routines never
// change a row's ids, so the index stays valid for the whole operation.
#include "scan/selection/KeptCopy.h"
#include "scan/trees/ResultRow.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <QVector>
#include <QtGlobal>

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
namespace vex {
class PathKeys;
}

namespace selection {

/// Duplicate group rows carry row ids from here upward.
constexpr quint64 kFirstDuplicateGroup = 16777216;

/// The duplicates root's row id.
constexpr quint32 kDuplicateRoot = 33;

/// Ids whose rows push their state down and roll their children up:
/// 1 to 38, 40 and every id above 40.
bool isPropagatingId(quint64 id);
/// Ids of rows that stand for a whole category: 1, 5, 9, 15, 18, 31-34, 40.
bool isRootId(quint64 id);
/// Ids of group rows and roots, which the tally never counts: 1 to 38.
bool isGroupId(quint64 id);

/// A hidden number column read as an unsigned decimal number; empty text,
/// text that is not a number and a number too large read as 0.
quint64 readId(const QTreeWidgetItem *item, int column);
/// The same for signed numbers (sizes may be negative).
qint64 readSigned(const QTreeWidgetItem *item, int column);
/// True for the kept copy of a duplicate group (keep flag reads 1).
bool isKept(const QTreeWidgetItem *item);

/// Rows of one id in tree order: a chain through the index's rows.
class Rows
{
public:
    class Iterator
    {
    public:
        Iterator(const QTreeWidgetItem *const *rows, const int *next, int at) : m_rows(rows), m_next(next), m_at(at) {}
        QTreeWidgetItem *operator*() const { return const_cast<QTreeWidgetItem *>(m_rows[m_at]); }
        Iterator &operator++()
        {
            m_at = m_next[m_at];
            return *this;
        }
        bool operator!=(const Iterator &o) const { return m_at != o.m_at; }

    private:
        const QTreeWidgetItem *const *m_rows;
        const int *m_next;
        int m_at;
    };

    Rows() = default;
    Rows(const QTreeWidgetItem *const *rows, const int *next, int first, int count)
        : m_rows(rows), m_next(next), m_first(first), m_count(count)
    {
    }
    Iterator begin() const { return Iterator(m_rows, m_next, m_first); }
    Iterator end() const { return Iterator(m_rows, m_next, -1); }
    int size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    QTreeWidgetItem *first() const { return *begin(); }

private:
    const QTreeWidgetItem *const *m_rows = nullptr;
    const int *m_next = nullptr;
    int m_first = -1;
    int m_count = 0;
};

/// The rows of one tree by row id and by parent row id, each in tree order
/// (pre-order, collapsed and hidden rows included).
class RowIndex
{
public:
    explicit RowIndex(QTreeWidget *tree);

    /// Rows whose row id equals `id`.
    Rows rowsOf(quint32 id) const { return find(m_byRowId, m_nextByRowId, id); }
    /// Rows whose parent row id equals `id`, wherever they stand.
    Rows childrenOf(quint32 id) const { return find(m_byParentId, m_nextByParentId, id); }
    QTreeWidget *tree() const { return m_tree; }

    /// First and last row of one id, and how many rows carry it.
    struct Chain
    {
        int first;
        int last;
        int count;
    };

private:
    Rows find(const QHash<quint64, Chain> &chains, const std::vector<int> &next, quint32 id) const;

    QTreeWidget *m_tree;
    std::vector<const QTreeWidgetItem *> m_rows;
    std::vector<int> m_nextByRowId;
    std::vector<int> m_nextByParentId;
    QHash<quint64, Chain> m_byRowId;
    QHash<quint64, Chain> m_byParentId;
};

/// A shown tree looks for every written row among its visible rows; while
/// this lives the tree's view leaves that out, and the tree is drawn once at
/// its end. Every other listener of the tree's rows (the indexes among them)
/// still hears each change and each row that comes or goes. Nests.
class QuietWrites
{
public:
    explicit QuietWrites(QTreeWidget *tree);
    ~QuietWrites();
    QuietWrites(const QuietWrites &) = delete;
    QuietWrites &operator=(const QuietWrites &) = delete;

private:
    QTreeWidget *m_tree;
    bool m_silenced = false;
};

/// The marks of every row of some trees as they stand (the check with its
/// mirror, the keep flag, enabled), to be put back: a question answered No
/// leaves the user's marks as they were.
class Marks
{
public:
    explicit Marks(const QList<QTreeWidget *> &trees);
    /// Each row gets its mark back; a tree whose rows came or went since is
    /// left as it is.
    void restore() const;

private:
    struct Mark
    {
        int state;
        QString mirror;
        QString keep;
        bool enabled;
        QByteArray reason;
    };
    std::vector<std::pair<QTreeWidget *, std::vector<Mark>>> m_trees;
};

/// Check state with its mirror in column 12 ("0", "2", "1"). A row held
/// for a made link (LinkTargetReason) or for its set's copy inside an
/// application (KeptInApplicationReason) stays unchecked.
void writeState(QTreeWidgetItem *item, int state);
/// Enabled, or held with `reason` (ResultRow::HoldRow); the rules here hold
/// only kept copies, and leave the two holds above as they are.
void setEnabled(QTreeWidgetItem *item, bool enabled, const QByteArray &reason = ResultRow::KeptCopyReason);

/// The rows a push-down gave its mark, kept copies left out (the keep rule,
/// not the push-down, holds their mark).
using MarkedRows = std::vector<QTreeWidgetItem *>;

/// Child push-down: every child of `id` checked and enabled (on), a kept copy
/// unchecked and disabled (on), or every child unchecked and enabled (off).
/// The rows it set are added to `marked` when given.
void pushDownChildren(const RowIndex &index, quint32 id, bool on, MarkedRows *marked = nullptr);
/// Root push-down over two levels: the children of `id`, then the children of
/// each of their row ids, which are collected in `collected` (0 for a row
/// without one). `on` other than 0 or 1 only clears `collected`. Off leaves
/// the enabled flags alone.
void pushDownRoot(const RowIndex &index, quint32 id, quint32 on, QList<unsigned int> &collected);
/// The same, when a child push-down with the same id and state has just
/// written the first level (`firstLevelWritten`): only its ids are collected.
/// The rows it set are added to `marked` when given.
void pushDownRoot(const RowIndex &index, quint32 id, quint32 on, QList<unsigned int> &collected,
                  bool firstLevelWritten, MarkedRows *marked = nullptr);
/// Root roll-up: the first row of `id` follows its children (no children:
/// unchecked; all checked: checked and enabled; all unchecked: unchecked;
/// any partial: partial; a mix: unchanged).
void rollUpRoot(const RowIndex &index, quint32 id);
/// Group roll-up: every row of `id` follows its children (no children:
/// checked); keep flags and enabled flags are left alone.
void rollUpGroup(const RowIndex &index, quint32 id);
/// The mark a row takes from the rows below it, the one rule of every tree
/// (a click's roll-up, a run's end): a kept copy counts not, so a set whose
/// every other copy is ticked is ticked. Ticked when every counted row is
/// (or none is counted), unticked when none is ticked even in part, else in
/// part.
class MarkBelow
{
public:
    void add(const QTreeWidgetItem *child);
    Qt::CheckState state() const;
    int checked = 0;  ///< counted rows ticked
    int partial = 0;  ///< counted rows ticked in part
    int counted = 0;  ///< rows that are not kept copies
};
/// Parent roll-up: the rows of `id` follow their children that are not kept
/// copies, then the level above follows them. For a duplicate group, first
/// a kept copy checked while no unchecked copy of its group may take its
/// place (one `rule` may keep and the kept copy may be linked to) is
/// unchecked and held again: the click does not take, as one on the last
/// copy cannot; then the keep-one-copy rule runs with `rule`.
void rollUpParent(const RowIndex &index, quint32 id, const KeepRule &rule = {});
/// Keep-one-copy rule of the duplicate group `id`: of the unchecked files
/// `rule` may keep, the fittest is kept (with none, the kept file while
/// unchecked, else the fittest unchecked; a last unchecked file whatever it
/// is); it is disabled while no other unchecked file may take its place,
/// and with more than one unchecked file every other file is enabled; with
/// none unchecked, nothing changes. A file of the user's is never left to a
/// link into an application while one outside may be kept: when the kept
/// file lies inside one, a checked file outside that `rule` may keep is
/// unchecked and kept instead; every other file outside applications is
/// unchecked and held (KeptInApplicationReason) while the kept file lies
/// inside one, and let go once it does not.
void keepOneCopy(const RowIndex &index, quint32 id, const KeepRule &rule = {});
/// Writes `state` (0 off, 1 on, 2 partial; other values write nothing) into
/// the rows of `id` and every row above them by parent row ids. A row met
/// twice ends that path, so ids that lead in a circle cannot loop.
void walkToRoot(const RowIndex &index, quint32 id, int state);

/// True when the view has just ticked a row that was partly ticked (its
/// mirror still says so).
bool tickedFromPart(const QTreeWidgetItem *item);
/// The marks of the tree's rows but `clicked`, in tree order.
std::vector<int> marksBeside(QTreeWidget *tree, const QTreeWidgetItem *clicked);

/// What a click in the check column does, by the window's state.
enum class ClickMode { Removal, Building, Normal };
/// Removal mode: puts the check box back from the mirror ("1", "2", "0";
/// other numbers leave it).
void restoreFromMirror(QTreeWidgetItem *item);
/// Normal mode: child push-down, parent roll-up, root push-down and root
/// roll-up as the clicked row's ids allow, then its mirror follows its box
/// (a later click during a removal must put back what the user chose).
void propagateClick(QTreeWidget *tree, QTreeWidgetItem *item, QList<unsigned int> &collected);
/// The same with an index of the clicked row's tree made earlier; the rows
/// its push-downs set are added to `marked` when given; its keep-one-copy
/// rule keeps by `rule`.
void propagateClick(const RowIndex &index, QTreeWidgetItem *item, QList<unsigned int> &collected,
                    MarkedRows *marked = nullptr, const KeepRule &rule = {});

/// The rows of one path over the trees whose rows carry paths: a download
/// that is a large file or a duplicate copy too, a preference that two
/// leftover groups list. Only paths with more than one row are kept. A row
/// stands for a path when it owns no rows, has no row id and holds an
/// absolute path of its own (an application's row of developer files holds
/// a key, a language entry its application).
class PathRows
{
public:
    struct Row
    {
        QTreeWidget *tree;
        QTreeWidgetItem *item;
    };
    explicit PathRows(const QList<QTreeWidget *> &trees);
    /// Every row of `item`'s path, `item` among them; empty when no other
    /// row shares its path.
    const QVector<Row> &rowsOf(const QTreeWidgetItem *item) const;
    /// The paths of more than one row one of which is a duplicate copy,
    /// each with its rows.
    QVector<const QVector<Row> *> copyGroups() const;
    bool isEmpty() const { return m_groups.isEmpty(); }

private:
    QVector<QVector<Row>> m_groups;
    QVector<int> m_copyGroups;
    QHash<const QTreeWidgetItem *, int> m_groupOf;
};

/// The indexes of a window's trees, made on first use and dropped as soon as
/// a tree gains or loses rows or a row's ids or path change, so a click finds
/// its rows without walking the trees. The tree's model tells of every such
/// change (QuietWrites leaves it heard), so no index outlives a row it holds.
class IndexCache : public QObject
{
public:
    IndexCache(const QList<QTreeWidget *> &trees, const QList<QTreeWidget *> &pathTrees, QObject *parent = nullptr);
    ~IndexCache() override;
    const RowIndex &rows(QTreeWidget *tree);
    const PathRows &paths();

private:
    void drop(QTreeWidget *tree);

    QList<QTreeWidget *> m_pathTrees;
    std::map<QTreeWidget *, std::unique_ptr<RowIndex>> m_rows;
    std::unique_ptr<PathRows> m_paths;
};

/// One path, one mark: after a click on `item` in `tree` has been propagated,
/// the clicked row and the rows its push-downs set (`marked`, as the click
/// gave them) pass their mark to the other rows of their paths, and the rows
/// above those follow in their own trees, as a click on each would make
/// them. A duplicate group keeps one copy unchecked whatever is carried into
/// it: when every copy would be checked, its kept copy stays unchecked and
/// disabled (the keep rule wins over the mark of the same path elsewhere).
/// Copies change hands by `rule`. Returns the trees other than `tree` whose
/// marks changed.
QList<QTreeWidget *> carryToSamePath(IndexCache &cache, QTreeWidget *tree, QTreeWidgetItem *item,
                                     const MarkedRows &marked = {}, const KeepRule &rule = {});

/// The kept copy's rule in every tree: a row of another tree that stands
/// for a copy in `duplicates` follows that copy. While the copy is its
/// group's kept copy the row is unchecked, and it can be clicked only when
/// the kept copy can; otherwise it can be clicked. The rows above a row it
/// unchecked follow, as a click would make them. Returns the trees whose
/// marks changed.
/// After a click, when no row came or went: the paths of several rows.
QList<QTreeWidget *> holdKeptCopies(IndexCache &cache, QTreeWidget *duplicates);
/// The files that links made by earlier clean-ups lead to (liveMadeLinks),
/// by path key. A row that would act on one of them, or on a folder that
/// holds one, stays unchecked and cannot be clicked (LinkTargetReason):
/// while such a link is there, that file holds the only bytes of the copy
/// the link replaced.
class LinkTargets
{
public:
    LinkTargets() = default;
    explicit LinkTargets(const QStringList &paths);
    bool isEmpty() const { return m_targets.isEmpty(); }
    /// `key` is a target or a folder above one.
    bool holds(QString key) const;
    bool isTarget(QString key) const;
    const QSet<QString> &targets() const { return m_targets; }

private:
    QSet<QString> m_targets;
    QSet<QString> m_above;
};

/// When rows came or went (a tree was built, a run ended): first every
/// group of `duplicates` without an unchecked kept copy gets one: of the
/// copies `rule` may keep, the fittest unchecked, else the fittest (the one
/// kept so far of equals); a group with none offers nothing to clean and
/// leaves the tree; then every row of `trees` (the trees whose rows carry
/// paths, and the languages tree) is looked at, so a row whose copy is kept
/// no more, or left the duplicates, can be clicked again. Every row that
/// stands for one of `targets` (a copy, a file, a folder, developer files,
/// a language folder) is held; a row held before and no longer is let go.
QList<QTreeWidget *> holdKeptCopies(const QList<QTreeWidget *> &trees, QTreeWidget *duplicates,
                                    const LinkTargets &targets = LinkTargets(), const KeepRule &rule = {});

/// The place of what `row` lists.
Place placeOf(const QTreeWidgetItem *row);

/// The path keys a clean-up of `tree`'s rows would act on (files, folders,
/// developer files, language folders), whatever their marks, each with its
/// place (the one that goes first when rows of several places list it).
QHash<QString, Place> listedKeys(QTreeWidget *tree);

/// Which copy of each duplicate group stays, as the trees are built: the
/// fittest copy `rule` may keep, checked or not (its `listed` gives the
/// place of a path key the other trees list, Unlisted for any other), the
/// copy kept so far while none is fitter, else the first in the listing; a
/// group none of whose copies it may keep offers nothing to clean and
/// leaves the tree. The copy that was kept becomes an ordinary checked
/// copy; a set that keeps a copy inside an application holds its copies
/// outside (keepOneCopy). True when one moved, a hold changed or a group left.
bool placeKeptCopies(QTreeWidget *duplicates, const KeepRule &rule);

/// Selected bytes and items of one tree: checked rows without children whose
/// ids say they are files (parent row id up to 38 and row id not a group's),
/// duplicate copies or language entries (parent row id from 41, layout code 1
/// or 2, no row id).
struct Tally
{
    qint64 bytes = 0;
    qint64 items = 0;
};
Tally tallyTree(QTreeWidget *tree);
/// The rule of the tally for one row: checked, and countsWhenChecked.
bool isCountedRow(const QTreeWidgetItem *item);
/// The part of the rule that the row's ids and rows below it decide.
bool countsWhenChecked(const QTreeWidgetItem *item);

/// The path a row stands for, host and macOS forms made one; empty for a
/// row that stands for none (see PathRows).
QString pathKeyOf(const QTreeWidgetItem *item, const vex::PathKeys &keys);

/// What a row's bytes (column 11) stand for: the paths, with the bytes of
/// each, and the bytes that stand for no path (a language entry's, a
/// group's). A file row stands for its path; an application's row of the
/// "System Junk" group for each of its developer files, when it knows their
/// bytes, and with bytes of its own otherwise.
struct RowPaths
{
    QVarLengthArray<QPair<QString, qint64>, 1> paths;
    qint64 loose = 0;
    /// Each path is an item of its own (an application's files are one item, the row).
    bool item = true;
};
RowPaths pathsOf(const QTreeWidgetItem *item, const vex::PathKeys &keys);

} // namespace selection
