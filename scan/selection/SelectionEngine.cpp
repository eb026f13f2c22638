#include "scan/selection/SelectionEngine.h"

#include "common/PathOverlap.h"
#include "platform/ApplicationPlaces.h"
#include "platform/Paths.h"
#include "platform/VisibleText.h"
#include "scan/JunkItemRecord.h"
#include "scan/trees/ResultRow.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

namespace selection {

using ResultRow::ColCheckMirror;
using ResultRow::ColKeepFlag;
using ResultRow::ColLayoutCode;
using ResultRow::ColName;
using ResultRow::ColParentId;
using ResultRow::ColRowId;
using ResultRow::ColSizeBytes;

namespace {

bool isBlank(ushort c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// Decimal digits between blanks, an optional sign first when `sign` is
/// given; false for anything else and for a number beyond 64 bits. Runs over
/// the raw characters: it reads two columns of every row of every tree.
bool parseDecimal(const QString &text, quint64 &value, bool *negative)
{
    const ushort *p = text.utf16();
    const ushort *end = p + text.size();
    while (p != end && isBlank(*p))
        ++p;
    while (end != p && isBlank(end[-1]))
        --end;
    if (negative && p != end && (*p == '-' || *p == '+')) {
        *negative = *p == '-';
        ++p;
    }
    if (p == end)
        return false;
    quint64 v = 0;
    for (; p != end; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        const quint64 digit = *p - '0';
        if (v > (~quint64(0) - digit) / 10)
            return false;
        v = v * 10 + digit;
    }
    value = v;
    return true;
}

int stateOf(const QTreeWidgetItem *item)
{
    return item->data(ColName, Qt::CheckStateRole).toInt();
}

/// The on write: a kept copy stays unchecked and cannot be clicked.
void writeOn(QTreeWidgetItem *item)
{
    if (isKept(item)) {
        writeState(item, Qt::Unchecked);
        setEnabled(item, false);
    } else {
        writeState(item, Qt::Checked);
        setEnabled(item, true);
    }
}

void writeRootLevel(QTreeWidgetItem *item, quint32 on)
{
    if (on == 1)
        writeOn(item);
    else
        writeState(item, Qt::Unchecked);
}

} // namespace

bool isPropagatingId(quint64 id) { return (id >= 1 && id <= 38) || id >= 40; }

bool isRootId(quint64 id)
{
    switch (id) {
    case 1: case 5: case 9: case 15: case 18: case 31: case 32: case 33: case 34: case 40:
        return true;
    default:
        return false;
    }
}

bool isGroupId(quint64 id) { return id >= 1 && id <= 38; }

quint64 readId(const QTreeWidgetItem *item, int column)
{
    quint64 v = 0;
    return parseDecimal(item->text(column), v, nullptr) ? v : 0;
}

qint64 readSigned(const QTreeWidgetItem *item, int column)
{
    quint64 v = 0;
    bool negative = false;
    if (!parseDecimal(item->text(column), v, &negative))
        return 0;
    if (negative)
        return v <= quint64(std::numeric_limits<qint64>::max()) + 1 ? qint64(0 - v) : 0;
    return v <= quint64(std::numeric_limits<qint64>::max()) ? qint64(v) : 0;
}

bool isKept(const QTreeWidgetItem *item) { return readSigned(item, ColKeepFlag) == 1; }

namespace {
/// How many QuietWrites live per tree; only the outermost one silences the view.
QHash<const QTreeWidget *, int> &quietDepth()
{
    static QHash<const QTreeWidget *, int> depth;
    return depth;
}

bool viewHearsWrites(QTreeWidget *tree, bool hear)
{
    // The view's own per-cell handling, as QAbstractItemView::setModel connects it.
    const char *const sig = SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>));
    const char *const slot = SLOT(dataChanged(QModelIndex, QModelIndex, QVector<int>));
    return hear ? bool(QObject::connect(tree->model(), sig, tree, slot, Qt::UniqueConnection))
                : QObject::disconnect(tree->model(), sig, tree, slot);
}
} // namespace

QuietWrites::QuietWrites(QTreeWidget *tree) : m_tree(tree)
{
    if (quietDepth()[tree]++ == 0)
        m_silenced = viewHearsWrites(tree, false);
}

QuietWrites::~QuietWrites()
{
    if (--quietDepth()[m_tree] == 0)
        quietDepth().remove(m_tree);
    if (m_silenced)
        viewHearsWrites(m_tree, true);
    m_tree->viewport()->update();
}

namespace {

/// Appends row `i` to the chain of its id. Rows of one id mostly follow each
/// other, so the chain last used is tried before the hash.
void link(QHash<quint64, RowIndex::Chain> &chains, std::vector<int> &next, quint64 id, int i, quint64 &lastId,
          RowIndex::Chain *&last)
{
    next.push_back(-1);
    if (!last || id != lastId) {
        auto it = chains.find(id);
        if (it == chains.end())
            it = chains.insert(id, RowIndex::Chain{i, i, 0});
        else
            next[size_t(it->last)] = i;
        last = &*it;
        lastId = id;
    } else {
        next[size_t(last->last)] = i;
    }
    last->last = i;
    ++last->count;
}

} // namespace

RowIndex::RowIndex(QTreeWidget *tree) : m_tree(tree)
{
    quint64 lastRowId = 0, lastParentId = 0;
    Chain *lastRow = nullptr, *lastParent = nullptr;
    int i = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++i) {
        m_rows.push_back(*it);
        link(m_byRowId, m_nextByRowId, readId(*it, ColRowId), i, lastRowId, lastRow);
        link(m_byParentId, m_nextByParentId, readId(*it, ColParentId), i, lastParentId, lastParent);
    }
}

Rows RowIndex::find(const QHash<quint64, Chain> &chains, const std::vector<int> &next, quint32 id) const
{
    auto it = chains.constFind(quint64(id));
    if (it == chains.constEnd())
        return Rows();
    return Rows(m_rows.data(), next.data(), it->first, it->count);
}

Marks::Marks(const QList<QTreeWidget *> &trees)
{
    for (QTreeWidget *tree : trees) {
        std::vector<Mark> marks;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            marks.push_back({stateOf(*it), (*it)->text(ColCheckMirror), (*it)->text(ColKeepFlag),
                             (*it)->flags().testFlag(Qt::ItemIsEnabled), ResultRow::HeldReasonSource(*it)});
        m_trees.emplace_back(tree, std::move(marks));
    }
}

void Marks::restore() const
{
    for (const auto &tree : m_trees) {
        size_t rows = 0;
        for (QTreeWidgetItemIterator it(tree.first); *it; ++it)
            ++rows;
        if (rows != tree.second.size())
            continue;
        QuietWrites quiet(tree.first);
        auto mark = tree.second.cbegin();
        for (QTreeWidgetItemIterator it(tree.first); *it; ++it, ++mark) {
            QTreeWidgetItem *row = *it;
            if (stateOf(row) != mark->state)
                row->setCheckState(ColName, Qt::CheckState(mark->state));
            if (row->text(ColCheckMirror) != mark->mirror)
                row->setText(ColCheckMirror, mark->mirror);
            if (row->text(ColKeepFlag) != mark->keep)
                row->setText(ColKeepFlag, mark->keep);
            setEnabled(row, mark->enabled, mark->reason);
        }
    }
}

namespace {
/// A row a made link leads to, and a copy of the user's whose set keeps a
/// copy inside an application, stay unchecked and held whatever is pushed
/// into them; only their own rules let them go.
bool heldFirmly(const QTreeWidgetItem *item)
{
    const QByteArray reason = ResultRow::HeldReasonSource(item);
    return !reason.isEmpty()
        && (reason == ResultRow::LinkTargetReason || reason == ResultRow::KeptInApplicationReason);
}
} // namespace

void writeState(QTreeWidgetItem *item, int state)
{
    if (state != Qt::Unchecked && heldFirmly(item))
        state = Qt::Unchecked;
    ResultRow::SetCheck(item, Qt::CheckState(state));
}

void setEnabled(QTreeWidgetItem *item, bool enabled, const QByteArray &reason)
{
    if (heldFirmly(item))
        return;
    if (enabled)
        ResultRow::ReleaseRow(item);
    else
        ResultRow::HoldRow(item, reason);
}

void pushDownChildren(const RowIndex &index, quint32 id, bool on, MarkedRows *marked)
{
    for (QTreeWidgetItem *child : index.childrenOf(id)) {
        if (marked && !isKept(child))
            marked->push_back(child);
        if (on) {
            writeOn(child);
        } else {
            writeState(child, Qt::Unchecked);
            setEnabled(child, true);
        }
    }
}

void pushDownRoot(const RowIndex &index, quint32 id, quint32 on, QList<unsigned int> &collected)
{
    pushDownRoot(index, id, on, collected, false);
}

void pushDownRoot(const RowIndex &index, quint32 id, quint32 on, QList<unsigned int> &collected,
                  bool firstLevelWritten, MarkedRows *marked)
{
    collected.clear();
    if (on > 1)
        return;
    for (QTreeWidgetItem *child : index.childrenOf(id)) {
        if (!firstLevelWritten) {
            writeRootLevel(child, on);
            if (marked && !isKept(child))
                marked->push_back(child);
        }
        collected.append(quint32(readId(child, ColRowId)));
    }
    for (int i = 0; i < collected.size(); ++i) {
        if (collected.at(i) == 0)
            continue;
        for (QTreeWidgetItem *grandChild : index.childrenOf(collected.at(i))) {
            writeRootLevel(grandChild, on);
            if (marked && !isKept(grandChild))
                marked->push_back(grandChild);
        }
    }
}

void rollUpRoot(const RowIndex &index, quint32 id)
{
    int partial = 0, checked = 0, unchecked = 0;
    const Rows children = index.childrenOf(id);
    for (QTreeWidgetItem *child : children) {
        switch (stateOf(child)) {
        case Qt::Unchecked: ++unchecked; break;
        case Qt::PartiallyChecked: ++partial; break;
        case Qt::Checked: ++checked; break;
        default: break;
        }
    }
    const Rows rows = index.rowsOf(id);
    if (rows.isEmpty())
        return;
    QTreeWidgetItem *root = rows.first();
    const int all = children.size();
    if (partial != 0)
        writeState(root, Qt::PartiallyChecked);
    if (checked == all) {
        writeState(root, Qt::Checked);
        setEnabled(root, true);
    }
    if (unchecked == all)
        writeState(root, Qt::Unchecked);
}

void rollUpGroup(const RowIndex &index, quint32 id)
{
    int checked = 0, partial = 0;
    const Rows children = index.childrenOf(id);
    for (QTreeWidgetItem *child : children) {
        const int s = stateOf(child);
        checked += s == Qt::Checked;
        partial += s == Qt::PartiallyChecked;
    }
    const int all = children.size();
    const Rows rows = index.rowsOf(id);
    auto writeAll = [&rows](int state) {
        for (QTreeWidgetItem *row : rows)
            writeState(row, state);
    };
    if (checked == 0 && partial == 0)
        writeAll(Qt::Unchecked);
    if (checked == all)
        writeAll(Qt::Checked);
    if (partial != 0)
        writeAll(Qt::PartiallyChecked);
    if (checked != 0 && checked < all)
        writeAll(Qt::PartiallyChecked);
}

namespace {

Copies copiesOf(const Rows &rows)
{
    Copies out;
    for (QTreeWidgetItem *row : rows)
        out.append(row);
    return out;
}

QString pathOf(const QTreeWidgetItem *copy) { return copy->text(ResultRow::ColEntryPath); }

/// The kept copy checked while no unchecked copy may take its place (one
/// the rule may keep and the kept copy may be linked to) is unchecked and
/// held again.
void undoKeptCopyCheck(const Rows &copies, const KeepRule &rule)
{
    QTreeWidgetItem *kept = nullptr;
    for (QTreeWidgetItem *copy : copies)
        if (isKept(copy)) {
            kept = copy;
            break;
        }
    if (!kept || stateOf(kept) != Qt::Checked)
        return;
    for (QTreeWidgetItem *copy : copies)
        if (stateOf(copy) == Qt::Unchecked && !leadsIntoApplication(pathOf(kept), pathOf(copy), rule.keys)
            && mayBeKept(copy, rule))
            return;
    writeState(kept, Qt::Unchecked);
    setEnabled(kept, false);
}

/// Holds `copy` unchecked while its set keeps a copy inside an application
/// it lies outside of, or lets it go. A row held for a made link stays so.
void holdForApplication(QTreeWidgetItem *copy, bool held)
{
    if (ResultRow::HeldForLink(copy) || held == ResultRow::HeldForApplication(copy))
        return;
    if (!held) {
        ResultRow::ReleaseRow(copy);
        return;
    }
    ResultRow::SetCheck(copy, Qt::Unchecked);
    ResultRow::HoldRow(copy, ResultRow::KeptInApplicationReason);
}

} // namespace

void MarkBelow::add(const QTreeWidgetItem *child)
{
    if (isKept(child))
        return;
    const int s = stateOf(child);
    ++counted;
    checked += s == Qt::Checked;
    partial += s == Qt::PartiallyChecked;
}

Qt::CheckState MarkBelow::state() const
{
    if (checked == counted)
        return Qt::Checked;
    return checked == 0 && partial == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

void rollUpParent(const RowIndex &index, quint32 id, const KeepRule &rule)
{
    const Rows children = index.childrenOf(id);
    const Rows rows = index.rowsOf(id);
    const bool duplicateGroup = quint64(id) >= kFirstDuplicateGroup;
    if (duplicateGroup) {
        undoKeptCopyCheck(children, rule);
        // The keep rule may uncheck copies: the counts come after it.
        keepOneCopy(index, id, rule);
    }

    MarkBelow below;
    for (QTreeWidgetItem *child : children)
        below.add(child);
    const Qt::CheckState state = below.state();
    for (QTreeWidgetItem *row : rows) {
        writeState(row, state);
        if (state == Qt::PartiallyChecked && !duplicateGroup)
            setEnabled(row, true);
        const quint32 parent = quint32(readId(row, ColParentId));
        if (parent != 0)
            rollUpGroup(index, parent);
    }
}

void keepOneCopy(const RowIndex &index, quint32 id, const KeepRule &rule)
{
    const Rows files = index.childrenOf(id);
    Copies unchecked;
    QTreeWidgetItem *keep = nullptr, *heir = nullptr;
    for (int pass = 0; pass < 2; ++pass) {
        unchecked.clear();
        heir = nullptr;
        for (QTreeWidgetItem *file : files)
            if (stateOf(file) == Qt::Unchecked)
                unchecked.append(file);
        if (unchecked.isEmpty())
            return;
        // The last unchecked copy stays, whatever it is: no look is needed.
        // Else the looks stop at the second copy that may be kept.
        keep = unchecked.size() == 1 ? unchecked.first() : fittestCopy(unchecked, rule, nullptr, &heir);
        if (!keep) {
            // None may: the copy kept so far stays, as a group's last copy does.
            for (QTreeWidgetItem *file : unchecked)
                if (isKept(file)) {
                    keep = file;
                    break;
                }
            if (!keep)
                keep = bestRankedCopy(unchecked, rule);
        }
        if (pass == 1)
            break;
        // A checked copy of the user's that would become a link into an
        // application is kept in its place where it may be.
        Copies refused;
        for (QTreeWidgetItem *file : files)
            if (stateOf(file) != Qt::Unchecked && leadsIntoApplication(pathOf(file), pathOf(keep), rule.keys))
                refused.append(file);
        QTreeWidgetItem *outside = refused.isEmpty() ? nullptr : fittestCopy(refused, rule);
        if (!outside)
            break;
        writeState(outside, Qt::Unchecked);
    }
    int left = 0;
    for (QTreeWidgetItem *file : files) {
        holdForApplication(file, file != keep && leadsIntoApplication(pathOf(file), pathOf(keep), rule.keys));
        left += stateOf(file) == Qt::Unchecked;
    }
    const QString kept = QStringLiteral("1"), other = QStringLiteral("0");
    for (QTreeWidgetItem *file : files) {
        file->setText(ColKeepFlag, file == keep ? kept : other);
        if (file == keep && !heir)
            setEnabled(file, false);
        else if (left > 1)
            setEnabled(file, true);
    }
}

void walkToRoot(const RowIndex &index, quint32 id, int state)
{
    // Depth first without recursion: a long chain of ids cannot overflow the stack.
    struct Level
    {
        Rows::Iterator at;
        Rows::Iterator end;
    };
    QSet<QTreeWidgetItem *> seen;
    const Rows start = index.rowsOf(id);
    QVector<Level> stack{{start.begin(), start.end()}};
    while (!stack.isEmpty()) {
        Level &level = stack.last();
        if (!(level.at != level.end)) {
            stack.removeLast();
            continue;
        }
        QTreeWidgetItem *row = *level.at;
        ++level.at;
        if (seen.contains(row))
            continue;
        seen.insert(row);
        if (state == 0) {
            writeState(row, Qt::Unchecked);
        } else if (state == 1 || state == 2) {
            if (isKept(row)) {
                writeState(row, Qt::Unchecked);
                setEnabled(row, false);
            } else {
                writeState(row, state == 1 ? Qt::Checked : Qt::PartiallyChecked);
                setEnabled(row, true);
            }
        }
        const quint32 parent = quint32(readId(row, ColParentId));
        if (parent != 0) {
            const Rows up = index.rowsOf(parent);
            stack.append({up.begin(), up.end()});
        }
    }
}

bool tickedFromPart(const QTreeWidgetItem *item)
{
    return readSigned(item, ColCheckMirror) == 2 && stateOf(item) == Qt::Checked;
}

std::vector<int> marksBeside(QTreeWidget *tree, const QTreeWidgetItem *clicked)
{
    std::vector<int> marks;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        marks.push_back(*it == clicked ? -1 : stateOf(*it));
    return marks;
}

void restoreFromMirror(QTreeWidgetItem *item)
{
    switch (readSigned(item, ColCheckMirror)) {
    case 0: item->setCheckState(ColName, Qt::Unchecked); break;
    case 1: item->setCheckState(ColName, Qt::Checked); break;
    case 2: item->setCheckState(ColName, Qt::PartiallyChecked); break;
    default: break;
    }
}

void propagateClick(QTreeWidget *tree, QTreeWidgetItem *item, QList<unsigned int> &collected)
{
    const RowIndex index(tree);
    propagateClick(index, item, collected);
}

void propagateClick(const RowIndex &index, QTreeWidgetItem *item, QList<unsigned int> &collected,
                    MarkedRows *marked, const KeepRule &rule)
{
    QuietWrites quiet(index.tree());
    const quint64 rowId = readId(item, ColRowId);
    const quint64 parentId = readId(item, ColParentId);

    int pushed = -1; // the state the child push-down gave the rows below, if any
    if (isPropagatingId(rowId)) {
        const int now = stateOf(item);
        if (now == Qt::Checked || now == Qt::Unchecked) {
            pushDownChildren(index, quint32(rowId), now == Qt::Checked, marked);
            pushed = now;
        }
    }
    if (isPropagatingId(parentId))
        rollUpParent(index, quint32(parentId), rule);
    if (isRootId(rowId)) {
        // The first level has just been given the same state by the child
        // push-down (which also enabled it); writing it again changes nothing.
        const int now = stateOf(item);
        if (now == Qt::Checked)
            pushDownRoot(index, quint32(rowId), 1, collected, pushed == now, marked);
        else if (now == Qt::Unchecked)
            pushDownRoot(index, quint32(rowId), 0, collected, pushed == now, marked);
        rollUpRoot(index, quint32(rowId));
    }
    // The view toggled the box only; the mirror is what a click during a
    // removal puts back.
    writeState(item, stateOf(item));
}

QString pathKeyOf(const QTreeWidgetItem *item, const vex::PathKeys &keys)
{
    const QString path = ResultRow::ItemPath(item);
    return path.isEmpty() ? QString() : keys.key(path);
}

RowPaths pathsOf(const QTreeWidgetItem *item, const vex::PathKeys &keys)
{
    RowPaths out;
    const qint64 bytes = readSigned(item, ColSizeBytes);
    out.loose = bytes;
    const QString key = pathKeyOf(item, keys);
    if (!key.isEmpty()) {
        out.paths.append({key, bytes});
        out.loose = 0;
        return out;
    }
    if (readId(item, ColParentId) != ResultRow::GroupSystemJunk || item->childCount() != 0
        || !item->text(ColRowId).isEmpty())
        return out;
    // An application's row of developer files stands for each of them; the
    // row itself is the item.
    out.item = false;
    const QVector<QPair<QString, qint64>> parts = ResultRow::PartsOf(item);
    if (!parts.isEmpty()) {
        for (const auto &part : parts) {
            if (part.first.isEmpty())
                continue;
            out.paths.append({keys.key(part.first), part.second});
            out.loose -= part.second;
        }
        return out;
    }
    // Without the bytes of each file, the row's bytes stay its own; its
    // files still hold what other rows list inside them.
    for (const QString &file : hashJunkList.values(item->text(ResultRow::ColEntryPath)))
        if (!file.isEmpty())
            out.paths.append({keys.key(file), 0});
    return out;
}

PathRows::PathRows(const QList<QTreeWidget *> &trees)
{
    const vex::PathKeys keys;
    // Per path its first row, or, once a second row comes, its group (as
    // -1 - group). Most paths have one row and get no group.
    QHash<QString, int> byKey;
    std::vector<Row> firstRows;
    for (QTreeWidget *tree : trees) {
        if (!tree)
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QString key = pathKeyOf(*it, keys);
            if (key.isEmpty())
                continue;
            const Row row{tree, *it};
            auto at = byKey.find(key);
            if (at == byKey.end()) {
                byKey.insert(key, int(firstRows.size()));
                firstRows.push_back(row);
                continue;
            }
            if (*at >= 0) {
                const Row &first = firstRows[size_t(*at)];
                m_groupOf.insert(first.item, m_groups.size());
                m_groups.append(QVector<Row>{first});
                *at = -m_groups.size();
            }
            const int group = -1 - *at;
            m_groups[group].append(row);
            m_groupOf.insert(row.item, group);
        }
    }
    for (int g = 0; g < m_groups.size(); ++g)
        for (const Row &r : qAsConst(m_groups[g]))
            if (readId(r.item, ColParentId) >= kFirstDuplicateGroup) {
                m_copyGroups.append(g);
                break;
            }
}

QVector<const QVector<PathRows::Row> *> PathRows::copyGroups() const
{
    QVector<const QVector<Row> *> out;
    out.reserve(m_copyGroups.size());
    for (int g : m_copyGroups)
        out.append(&m_groups.at(g));
    return out;
}

const QVector<PathRows::Row> &PathRows::rowsOf(const QTreeWidgetItem *item) const
{
    static const QVector<Row> none;
    const auto it = m_groupOf.constFind(item);
    return it == m_groupOf.constEnd() ? none : m_groups.at(*it);
}


IndexCache::IndexCache(const QList<QTreeWidget *> &trees, const QList<QTreeWidget *> &pathTrees, QObject *parent)
    : QObject(parent), m_pathTrees(pathTrees)
{
    for (QTreeWidget *tree : trees) {
        QAbstractItemModel *model = tree->model();
        auto dropTree = [this, tree] { drop(tree); };
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, dropTree);
        connect(model, &QAbstractItemModel::rowsInserted, this, dropTree);
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, dropTree);
        connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, dropTree);
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, dropTree);
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, dropTree);
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this, tree](const QModelIndex &from, const QModelIndex &to, const QVector<int> &roles) {
                    // Texts are written with their roles named; a change
                    // without (a row's flags) leaves ids and paths alone.
                    if (!roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole))
                        return;
                    for (int column : {int(ColRowId), int(ColParentId), int(ResultRow::ColEntryPath)}) {
                        if (from.column() <= column && column <= to.column()) {
                            drop(tree);
                            return;
                        }
                    }
                });
    }
}

IndexCache::~IndexCache() = default;

void IndexCache::drop(QTreeWidget *tree)
{
    m_rows.erase(tree);
    if (m_pathTrees.contains(tree))
        m_paths.reset();
}

const RowIndex &IndexCache::rows(QTreeWidget *tree)
{
    std::unique_ptr<RowIndex> &index = m_rows[tree];
    if (!index)
        index = std::make_unique<RowIndex>(tree);
    return *index;
}

const PathRows &IndexCache::paths()
{
    if (!m_paths)
        m_paths = std::make_unique<PathRows>(m_pathTrees);
    return *m_paths;
}

namespace {
/// A duplicate group whose copies are all checked gets a kept copy back,
/// unchecked and disabled: the fittest `rule` may keep (the one kept so far
/// of equals), else the one kept so far, else the fittest.
void keepACopy(const RowIndex &index, quint32 group, const KeepRule &rule)
{
    const Rows copies = index.childrenOf(group);
    QTreeWidgetItem *held = nullptr;
    for (QTreeWidgetItem *copy : copies) {
        if (stateOf(copy) != Qt::Checked)
            return;
        if (!held && isKept(copy))
            held = copy;
    }
    const Copies all = copiesOf(copies);
    QTreeWidgetItem *keep = fittestCopy(all, rule, held);
    if (!keep)
        keep = held ? held : bestRankedCopy(all, rule);
    if (!keep)
        return;
    for (QTreeWidgetItem *copy : copies)
        copy->setText(ColKeepFlag, copy == keep ? QStringLiteral("1") : QStringLiteral("0"));
    writeOn(keep);
}
} // namespace

QList<QTreeWidget *> carryToSamePath(IndexCache &cache, QTreeWidget *tree, QTreeWidgetItem *item,
                                     const MarkedRows &marked, const KeepRule &rule)
{
    const PathRows &paths = cache.paths();
    if (paths.isEmpty())
        return {};
    const int now = stateOf(item);
    if (now != Qt::Checked && now != Qt::Unchecked)
        return {};
    const bool on = now == Qt::Checked;

    // Every other row of the paths of the clicked row and of the rows its
    // push-downs set takes the mark; the rows above each follow once all are
    // written, each group once.
    std::map<QTreeWidget *, std::unique_ptr<QuietWrites>> quiet;
    std::vector<std::pair<QTreeWidget *, quint32>> above;
    QSet<QPair<QTreeWidget *, quint32>> seenAbove;
    auto carryFrom = [&](const QTreeWidgetItem *from) {
        for (const PathRows::Row &r : paths.rowsOf(from)) {
            if (r.item == from || stateOf(r.item) == (on ? Qt::Checked : Qt::Unchecked))
                continue;
            // A kept copy the user cannot click stays unchecked.
            if (on && !(r.item->flags() & Qt::ItemIsEnabled))
                continue;
            std::unique_ptr<QuietWrites> &q = quiet[r.tree];
            if (!q)
                q = std::make_unique<QuietWrites>(r.tree);
            writeState(r.item, on ? Qt::Checked : Qt::Unchecked);
            const quint64 parent = readId(r.item, ColParentId);
            if (isPropagatingId(parent) && !seenAbove.contains({r.tree, quint32(parent)})) {
                seenAbove.insert({r.tree, quint32(parent)});
                above.emplace_back(r.tree, quint32(parent));
            }
        }
    };
    carryFrom(item);
    for (const QTreeWidgetItem *row : marked)
        carryFrom(row);
    for (const auto &a : above) {
        const RowIndex &index = cache.rows(a.first);
        if (a.second >= kFirstDuplicateGroup)
            keepACopy(index, a.second, rule);
        rollUpParent(index, a.second, rule);
    }

    QList<QTreeWidget *> changed;
    for (const auto &q : quiet)
        if (q.first != tree)
            changed.append(q.first);
    return changed;
}

namespace {

/// The rule for one row of another tree that stands for `copy`'s path;
/// true when it took the row's mark.
bool followCopy(QTreeWidgetItem *row, const QTreeWidgetItem *copy)
{
    const bool kept = isKept(copy);
    bool taken = false;
    if (kept && stateOf(row) != Qt::Unchecked) {
        writeState(row, Qt::Unchecked);
        taken = true;
    }
    // The row tells why the copy is held.
    QByteArray reason = ResultRow::HeldReasonSource(copy);
    if (reason.isEmpty())
        reason = ResultRow::KeptCopyReason;
    setEnabled(row, !kept || (copy->flags() & Qt::ItemIsEnabled), reason);
    return taken;
}

/// Holds `row` for the link targets it stands for, or lets it go; true
/// when that took its mark.
bool holdForTargets(QTreeWidgetItem *row, bool held)
{
    if (held == ResultRow::HeldForLink(row))
        return false;
    if (!held) {
        ResultRow::ReleaseRow(row);
        return false;
    }
    ResultRow::HoldRow(row, ResultRow::LinkTargetReason);
    if (stateOf(row) == Qt::Unchecked)
        return false;
    writeState(row, Qt::Unchecked);
    return true;
}

/// The rows a pass over other trees wrote: each tree quiet while it lasts,
/// and the rows above the rows whose marks it took, each once.
class OtherTrees
{
public:
    void follow(QTreeWidget *tree, QTreeWidgetItem *row, const QTreeWidgetItem *copy)
    {
        quiet(tree);
        if (followCopy(row, copy))
            took(tree, row);
    }
    void hold(QTreeWidget *tree, QTreeWidgetItem *row, bool held)
    {
        if (!held && !ResultRow::HeldForLink(row))
            return;
        quiet(tree);
        changed.insert(tree);
        if (holdForTargets(row, held))
            took(tree, row);
    }
    void took(QTreeWidget *tree, QTreeWidgetItem *row)
    {
        changed.insert(tree);
        const quint64 parent = readId(row, ColParentId);
        if (isPropagatingId(parent) && !m_seen.contains({tree, quint32(parent)})) {
            m_seen.insert({tree, quint32(parent)});
            above.emplace_back(tree, quint32(parent));
        }
    }
    void quiet(QTreeWidget *tree)
    {
        std::unique_ptr<QuietWrites> &q = m_quiet[tree];
        if (!q)
            q = std::make_unique<QuietWrites>(tree);
    }

    QSet<QTreeWidget *> changed;
    std::vector<std::pair<QTreeWidget *, quint32>> above;

private:
    std::map<QTreeWidget *, std::unique_ptr<QuietWrites>> m_quiet;
    QSet<QPair<QTreeWidget *, quint32>> m_seen;
};

/// A duplicate set none of whose copies may be kept: every link to one
/// would be refused, so it offers nothing to clean.
struct Unkeepable
{
    QTreeWidgetItem *group;
    int copies;
    QString first;
};

/// The groups of such sets leave their tree. True when one did.
bool leaveOut(const QList<Unkeepable> &sets)
{
    for (const Unkeepable &u : sets) {
        qInfo("leaving out a set of %d duplicates: others may change, rename or remove each copy shown, such as %s",
              u.copies, qUtf8Printable(visibleText(u.first)));
        delete u.group;
    }
    return !sets.isEmpty();
}

/// Every group with copies and no unchecked kept copy (its kept copy went,
/// or every copy is checked) gets one; true when one did: of the copies
/// `rule` may keep, the fittest unchecked, else the fittest (the one kept
/// so far of equals); a group with none goes to `unkeepable`.
bool keepACopyInEveryGroup(const RowIndex &index, const KeepRule &rule, QList<Unkeepable> &unkeepable)
{
    bool wrote = false;
    for (QTreeWidgetItem *group : index.childrenOf(kDuplicateRoot)) {
        const quint64 id = readId(group, ColRowId);
        if (id < kFirstDuplicateGroup || id > std::numeric_limits<quint32>::max())
            continue;
        const Rows copies = index.childrenOf(quint32(id));
        bool held = false;
        QTreeWidgetItem *keptSoFar = nullptr;
        Copies unchecked;
        for (QTreeWidgetItem *copy : copies) {
            held = held || (isKept(copy) && stateOf(copy) == Qt::Unchecked);
            if (!keptSoFar && isKept(copy))
                keptSoFar = copy;
            if (stateOf(copy) == Qt::Unchecked)
                unchecked.append(copy);
        }
        if (held || copies.isEmpty())
            continue;
        QTreeWidgetItem *keep = fittestCopy(unchecked, rule);
        if (!keep)
            keep = fittestCopy(copiesOf(copies), rule, keptSoFar);
        if (!keep) {
            unkeepable.append({group, int(copies.size()), copies.first()->text(ResultRow::ColEntryPath)});
            continue;
        }
        for (QTreeWidgetItem *copy : copies)
            copy->setText(ColKeepFlag, copy == keep ? QStringLiteral("1") : QStringLiteral("0"));
        writeOn(keep);
        rollUpParent(index, quint32(id), rule);
        wrote = true;
    }
    return wrote;
}

} // namespace

QList<QTreeWidget *> holdKeptCopies(IndexCache &cache, QTreeWidget *duplicates)
{
    OtherTrees others;
    for (const QVector<PathRows::Row> *group : cache.paths().copyGroups()) {
        const QVector<PathRows::Row> &rows = *group;
        const QTreeWidgetItem *copy = nullptr;
        for (const PathRows::Row &r : rows)
            if (r.tree == duplicates) {
                copy = r.item;
                break;
            }
        if (!copy)
            continue;
        for (const PathRows::Row &r : rows)
            if (r.tree != duplicates)
                others.follow(r.tree, r.item, copy);
    }
    for (const auto &a : others.above)
        rollUpParent(cache.rows(a.first), a.second);
    return QList<QTreeWidget *>(others.changed.begin(), others.changed.end());
}

LinkTargets::LinkTargets(const QStringList &paths)
{
    const vex::PathKeys keys;
    for (const QString &p : paths) {
        QString key = keys.key(p);
        while (key.size() > 1 && key.endsWith(QLatin1Char('/')))
            key.chop(1);
        if (key.isEmpty())
            continue;
        m_targets.insert(key);
        for (int cut = key.lastIndexOf(QLatin1Char('/')); cut > 0; cut = key.lastIndexOf(QLatin1Char('/'), cut - 1))
            m_above.insert(key.left(cut));
    }
}

bool LinkTargets::holds(QString key) const
{
    while (key.size() > 1 && key.endsWith(QLatin1Char('/')))
        key.chop(1);
    return !key.isEmpty() && (m_targets.contains(key) || m_above.contains(key));
}

bool LinkTargets::isTarget(QString key) const
{
    while (key.size() > 1 && key.endsWith(QLatin1Char('/')))
        key.chop(1);
    return m_targets.contains(key);
}

namespace {

/// A language entry's folder; empty for every other row.
QString languageFolderOf(const QTreeWidgetItem *row)
{
    if (row->childCount() != 0 || readId(row, ColParentId) < ResultRow::FirstLanguageGroup
        || readId(row, ColParentId) >= kFirstDuplicateGroup
        || readId(row, ResultRow::ColCategory) != ResultRow::CategoryLanguageEntry)
        return QString();
    const QString folder = row->text(ResultRow::ColLprojPath);
    return folder.startsWith(QLatin1Char('/')) ? folder : QString();
}

/// The paths a clean-up of `row` would act on: its own, its developer
/// files, or its language folder.
QVarLengthArray<QString, 1> actedPaths(const QTreeWidgetItem *row, const vex::PathKeys &keys)
{
    QVarLengthArray<QString, 1> out;
    for (const auto &p : pathsOf(row, keys).paths)
        out.append(p.first);
    const QString folder = languageFolderOf(row);
    if (!folder.isEmpty())
        out.append(keys.key(folder));
    return out;
}

/// A row of the languages tree: its own rules say when it can be clicked.
bool isLanguageRow(const QTreeWidgetItem *row)
{
    const quint64 parent = readId(row, ColParentId);
    const quint64 id = readId(row, ColRowId);
    return (parent >= ResultRow::RowLanguages && parent < kFirstDuplicateGroup)
        || (id >= ResultRow::RowLanguages && id < kFirstDuplicateGroup);
}

bool holdsTarget(const QTreeWidgetItem *row, const LinkTargets &targets, const vex::PathKeys &keys)
{
    if (targets.isEmpty())
        return false;
    for (const QString &key : actedPaths(row, keys))
        if (targets.holds(key))
            return true;
    return false;
}

} // namespace

Place placeOf(const QTreeWidgetItem *row)
{
    // The Trash has a group of its own in the tree it shares with leftovers.
    if (readId(row, ColParentId) == ResultRow::GroupTrashes)
        return InTrash;
    const quint64 category = readId(row, ResultRow::ColCategory);
    return category == ResultRow::CategoryCaches || category == ResultRow::CategoryLogs ? SelfEmptying : UserPlace;
}

QHash<QString, Place> listedKeys(QTreeWidget *tree)
{
    QHash<QString, Place> out;
    if (!tree)
        return out;
    const vex::PathKeys keys;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const Place place = placeOf(*it);
        for (const QString &key : actedPaths(*it, keys)) {
            Place &p = out[key];
            p = std::max(p, place);
        }
    }
    return out;
}

namespace {
/// The copies of a set outside applications are held while it keeps a copy
/// inside one, and let go when it does not: true when that is not so now.
bool holdsChange(const Rows &copies, const QTreeWidgetItem *kept, const vex::PathKeys &keys)
{
    for (const QTreeWidgetItem *copy : copies)
        if (!ResultRow::HeldForLink(copy)
            && ResultRow::HeldForApplication(copy)
                != (copy != kept && leadsIntoApplication(pathOf(copy), pathOf(kept), keys)))
            return true;
    return false;
}
} // namespace

bool placeKeptCopies(QTreeWidget *duplicates, const KeepRule &rule)
{
    if (!duplicates || duplicates->topLevelItemCount() == 0)
        return false;
    QList<Unkeepable> unkeepable;
    bool moved = false;
    {
        const RowIndex index(duplicates);
        QuietWrites quiet(duplicates);
        for (QTreeWidgetItem *group : index.childrenOf(kDuplicateRoot)) {
            const quint64 id = readId(group, ColRowId);
            if (id < kFirstDuplicateGroup || id > std::numeric_limits<quint32>::max())
                continue;
            const Rows copies = index.childrenOf(quint32(id));
            QTreeWidgetItem *kept = nullptr;
            for (QTreeWidgetItem *copy : copies)
                if (isKept(copy)) {
                    kept = copy;
                    break;
                }
            // The copy kept so far stays while it is fit and none is
            // fitter; of equals, the first in the listing.
            QTreeWidgetItem *best = fittestCopy(copiesOf(copies), rule, kept);
            if (!best && rule.mayKeep && !copies.isEmpty()) {
                // Every link to a copy that others may change would be
                // refused: the set offers nothing to clean.
                unkeepable.append({group, copies.size(), copies.first()->text(ResultRow::ColEntryPath)});
                continue;
            }
            if (!best)
                continue;
            if (best == kept) {
                if (holdsChange(copies, kept, rule.keys)) {
                    rollUpParent(index, quint32(id), rule);
                    moved = true;
                }
                continue;
            }
            if (kept) {
                kept->setText(ColKeepFlag, QStringLiteral("0"));
                writeState(kept, Qt::Checked);
                setEnabled(kept, true);
            }
            best->setText(ColKeepFlag, QStringLiteral("1"));
            writeOn(best);
            rollUpParent(index, quint32(id), rule);
            moved = true;
        }
    }
    return leaveOut(unkeepable) || moved;
}

QList<QTreeWidget *> holdKeptCopies(const QList<QTreeWidget *> &trees, QTreeWidget *duplicates,
                                    const LinkTargets &targets, const KeepRule &rule)
{
    OtherTrees others;
    const vex::PathKeys keys;
    if (duplicates) {
        QList<Unkeepable> unkeepable;
        {
            QuietWrites quiet(duplicates);
            if (keepACopyInEveryGroup(RowIndex(duplicates), rule, unkeepable))
                others.changed.insert(duplicates);
        }
        if (leaveOut(unkeepable))
            others.changed.insert(duplicates);
        QuietWrites quiet(duplicates);
        // A copy a made link leads to stays, kept copy or not.
        for (QTreeWidgetItemIterator it(duplicates); *it; ++it)
            if (readId(*it, ColParentId) >= kFirstDuplicateGroup)
                others.hold(duplicates, *it, holdsTarget(*it, targets, keys));
    }
    // The copies by their paths; then every row of the other trees once.
    QHash<QString, const QTreeWidgetItem *> copies;
    if (duplicates)
        for (QTreeWidgetItemIterator it(duplicates); *it; ++it)
            if (readId(*it, ColParentId) >= kFirstDuplicateGroup) {
                const QString key = pathKeyOf(*it, keys);
                if (!key.isEmpty() && !copies.contains(key))
                    copies.insert(key, *it);
            }
    for (QTreeWidget *tree : trees) {
        if (!tree || tree == duplicates)
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QTreeWidgetItem *row = *it;
            others.hold(tree, row, holdsTarget(row, targets, keys));
            const QTreeWidgetItem *copy = copies.isEmpty() ? nullptr : copies.value(pathKeyOf(row, keys));
            if (copy) {
                others.follow(tree, row, copy);
            } else if (!(row->flags() & Qt::ItemIsEnabled) && !ResultRow::HeldForLink(row)
                       && !isLanguageRow(row)) {
                // Only this rule disables a row outside the duplicates.
                others.quiet(tree);
                setEnabled(row, true);
            }
        }
    }
    std::map<QTreeWidget *, std::unique_ptr<RowIndex>> indexes;
    for (const auto &a : others.above) {
        std::unique_ptr<RowIndex> &index = indexes[a.first];
        if (!index)
            index = std::make_unique<RowIndex>(a.first);
        rollUpParent(*index, a.second);
    }
    return QList<QTreeWidget *>(others.changed.begin(), others.changed.end());
}

bool isCountedRow(const QTreeWidgetItem *item)
{
    return stateOf(item) == Qt::Checked && countsWhenChecked(item);
}

bool countsWhenChecked(const QTreeWidgetItem *item)
{
    // Rows that own rows are groups or roots: what is removed are the rows
    // below them, so they are neither bytes nor items.
    if (item->childCount() != 0)
        return false;
    const quint64 parentId = readId(item, ColParentId);
    if (parentId <= 38)
        return !isGroupId(readId(item, ColRowId));
    if (parentId >= 41) {
        const quint64 layout = readId(item, ColLayoutCode);
        return (layout == 1 || layout == 2) && item->text(ColRowId).isEmpty();
    }
    return false;
}

Tally tallyTree(QTreeWidget *tree)
{
    Tally t;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (isCountedRow(*it)) {
            ++t.items;
            t.bytes += readSigned(*it, ColSizeBytes);
        }
    }
    return t;
}

} // namespace selection
