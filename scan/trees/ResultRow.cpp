/*
 * Builds the rows of a result tree and reads numbers, names and paths back out of their cells.
 * Group rows are plain tree items whose cells are written one by one; file rows work out most
 * cells on request and report certain writes to a watcher. The order of calls matters: the tree
 * gets its columns and watcher first, then a group row with its id, then file rows, which copy
 * that id as their parent id. The tree carries the watcher's pointer as a property, and the
 * watcher heads a linked list running through its rows, so either side can end first.
 */
#include "scan/trees/ResultRow.h"

#include "common/SizeText.h"
#include "platform/VisibleText.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace ResultRow {

namespace {

const int kAlignNumbers = Qt::AlignRight | Qt::AlignVCenter;

// The words are only marked for translation here; FileRowItem::data translates them each time a
// tip is asked for.
const ToolTipWords kFileWords{"QScan", QT_TRANSLATE_NOOP("QScan", "FileName: "), QT_TRANSLATE_NOOP("QScan", "FilePath: "),
                              true};

// Built on first use rather than at program start, since a QFont needs the application object to
// exist.
const QFont &rowFont()
{
    static const QFont font(QStringLiteral("Helvetica Neue"), 12);
    return font;
}

// Group rows store this look in their cells, while FileRowItem::data answers the same white,
// alignment and 22 by 22 hint on request. Change both together, or group and file rows drift
// apart.
void styleCells(QTreeWidgetItem *item, std::initializer_list<int> fontColumns)
{
    const QBrush white(Qt::white, Qt::SolidPattern);
    for (int c : {int(ColName), int(ColSizeText), int(ColCountText)})
        item->setForeground(c, white);
    item->setTextAlignment(ColSizeText, kAlignNumbers);
    item->setTextAlignment(ColCountText, kAlignNumbers);
    item->setSizeHint(ColName, QSize(22, 22));
    for (int c : fontColumns)
        item->setFont(c, rowFont());
}

// Declared ahead because FileRowItem::setData calls it, while its body follows the class.
RowWatcher *watcherOf(const QTreeWidget *tree);

} // namespace

/// A file row whose look (fonts, white text, alignment, size hint), number
/// and path texts and tool tip follow from a few values it keeps: they are
/// answered when asked for instead of being stored cell by cell in each of
/// thousands of rows. A value set on the row itself still wins. The check
/// mirror (column 12) is a value it keeps too, whoever writes it.
class FileRowItem : public QTreeWidgetItem
{
public:
    explicit FileRowItem(const FileRow &row, const QString &parentId)
        : QTreeWidgetItem(QTreeWidgetItem::Type), m_path(row.path), m_tipName(row.toolTip ? (row.toolTipName.isNull() ? row.name : row.toolTipName) : QString()),
          m_parentId(parentId), m_words(row.toolTipWords ? row.toolTipWords : &kFileWords), m_bytes(row.bytes),
          m_count(row.count), m_category(row.category), m_toolTip(row.toolTip), m_parts(row.parts)
    {
    }
    ~FileRowItem() override
    {
        // Reported while the row's fields and its Qt item still exist, and with the note still
        // filled, so the watcher can find what it recorded. The row then leaves the list, which
        // would otherwise keep a pointer to a deleted row.
        if (m_watcher) {
            m_watcher->rowGone(this, m_note);
            unwatch();
        }
    }
    // Every write passes here, quiet ones (model signals blocked) included,
    // so the watcher never misses a change. A row that joined a tree some
    // other way than MakeFileRow reports from its first such write on.
    void setData(int column, int role, const QVariant &value) override
    {
        // The mirror is kept in the row: a cell of its own would make every
        // row carry 13 columns. Its column is hidden and only read back.
        if (column == ColCheckMirror && (role == Qt::DisplayRole || role == Qt::EditRole)) {
            // Returning before the base call means a mirror write raises no item-changed signal
            // and no report.
            m_mirror = value.toString();
            return;
        }
        QTreeWidgetItem::setData(column, role, value);
        // The value is stored before this point, so a watcher that reads the row during rowChanged
        // sees the new value.
        if (!watched(column, role))
            return;
        // A row still being filled belongs to no tree, so watcherOf gets null and nothing is
        // reported. Once in a tree, the row signs up here and reports this same write just below.
        if (!m_watcher) {
            if (RowWatcher *watcher = watcherOf(treeWidget()))
                watchBy(watcher);
        }
        if (m_watcher)
            m_watcher->rowChanged(this, m_note, column);
    }
    QVariant data(int column, int role) const override
    {
        // The base class is named to read the stored cell without calling this override again.
        // QTreeWidgetItem::text goes through data, so callers such as ItemPath receive the
        // computed texts too.
        QVariant stored = QTreeWidgetItem::data(column, role);
        if (stored.isValid())
            return stored;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return text(column, stored);
        case Qt::ToolTipRole:
            if (column == ColName && m_toolTip)
                return PlainToolTip(QCoreApplication::translate(m_words->context, m_words->name)
                                    + VisibleText(m_tipName) + QLatin1Char('\n')
                                    + QCoreApplication::translate(m_words->context, m_words->path)
                                    + (m_words->displayPath ? vex::shownPath(m_path) : VisibleText(m_path)));
            break;
        case Qt::FontRole:
            if (column >= 0 && column <= ColCountText)
                return rowFontValue();
            break;
        case Qt::ForegroundRole:
            if (column == ColName || column == ColSizeText || column == ColCountText)
                return whiteValue();
            break;
        case Qt::TextAlignmentRole:
            if (column == ColSizeText || column == ColCountText)
                return QVariant(kAlignNumbers);
            break;
        case Qt::SizeHintRole:
            if (column == ColName)
                return QVariant(QSize(22, 22));
            break;
        default:
            break;
        }
        return stored;
    }

private:
    static bool watched(int column, int role)
    {
        // On column 0 a new name is no report, only a new check state is.
        if (column == ColName)
            return role == Qt::CheckStateRole;
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return false;
        return column == ColRowId || column == ColEntryPath || column == ColParentId || column == ColLayoutCode
            || column == ColSizeBytes;
    }
    QVariant text(int column, const QVariant &none) const
    {
        // The row id is not answered here, so a file row's id cell stays empty unless someone
        // writes it. FindRow and ItemPath rely on that.
        switch (column) {
        case ColSizeText: return SizeText(m_bytes);
        case ColEntryPath:
        case ColPathCopy: return m_path;
        case ColCategory: return QString::number(m_category);
        case ColParentId: return m_parentId;
        case ColCountText: return CountText(m_count);
        case ColCheckMirror: return m_mirror;
        case ColSizeBytes:
        case ColRemainingSize: return QString::number(m_bytes);
        default: return none;
        }
    }
    static const QVariant &rowFontValue()
    {
        // One shared QVariant serves every row, so painting builds no new one per cell.
        static const QVariant v = QVariant::fromValue(rowFont());
        return v;
    }
    static const QVariant &whiteValue()
    {
        static const QVariant v = QVariant::fromValue(QBrush(Qt::white, Qt::SolidPattern));
        return v;
    }

    // Set once by the constructor. Text written to column 4 later is stored as a cell and leaves
    // column 13 and the tool tip on this path.
    QString m_path;
    // Null when the row has no tip; otherwise toolTipName, or the row's name when toolTipName is
    // null.
    QString m_tipName;
    QString m_parentId;
    QString m_mirror;
    // Not owned: words passed in FileRow::toolTipWords must outlive the row.
    const ToolTipWords *m_words;
    // Does not follow later writes. Writing column 11 overrides that cell alone, while columns 2
    // and 18 keep answering from this value until they are written as well.
    qint64 m_bytes;
    quint64 m_count;
    int m_category;
    bool m_toolTip;

public:
    /// The row reports to `watcher` from now on, first in its list.
    void watchBy(RowWatcher *watcher)
    {
        // Expects a watcher that is not null and a row in no list: m_prevWatched is not written
        // here and must already be null, as unwatch leaves it.
        m_watcher = watcher;
        m_nextWatched = watcher->m_rows;
        if (m_nextWatched)
            m_nextWatched->m_prevWatched = this;
        watcher->m_rows = this;
    }
    /// The row reports to no one and leaves its watcher's list.
    void unwatch()
    {
        if (!m_watcher)
            return;
        // No previous row means this one is the head, so the watcher's own pointer moves on
        // instead. The links make removal equally quick wherever the row stands among thousands.
        if (m_prevWatched)
            m_prevWatched->m_nextWatched = m_nextWatched;
        else
            m_watcher->m_rows = m_nextWatched;
        if (m_nextWatched)
            m_nextWatched->m_prevWatched = m_prevWatched;
        m_prevWatched = m_nextWatched = nullptr;
        m_watcher = nullptr;
    }

    QVector<QPair<QString, qint64>> m_parts;
    RowWatcher *m_watcher = nullptr;
    // Lives and dies with the row. The watcher gets it by reference and may change it; forgetRows
    // resets it.
    WatchNote m_note;

private:
    FileRowItem *m_prevWatched = nullptr;
    FileRowItem *m_nextWatched = nullptr;
};

namespace {

const char *const kWatcherProperty = "vexRowWatcher";

RowWatcher *watcherOf(const QTreeWidget *tree)
{
    // SetRowWatcher stores a RowWatcher pointer as void, so the cast must name exactly that type,
    // not a derived one. A tree without the property yields null.
    return tree ? static_cast<RowWatcher *>(tree->property(kWatcherProperty).value<void *>()) : nullptr;
}

} // namespace

QString GetSize(qint64 bytes)
{
    return sizeTextFor(bytes, "QScan");
}

QString SizeText(qint64 bytes)
{
    return GetSize(bytes) + QStringLiteral("   ");
}

// A count of 7 gives "7   ", which RowNumber trims back to 7.
QString CountText(quint64 count)
{
    return QString::number(count) + QStringLiteral("   ");
}

QString VisibleText(const QString &text)
{
    return visibleText(text);
}

void SetRowName(QTreeWidgetItem *row, const QString &name)
{
    // Neither write reaches a watcher, as column 0 reports only its check state.
    row->setData(ColName, RowNameRole, name);
    row->setText(ColName, VisibleText(name));
}

QString RowName(const QTreeWidgetItem *row)
{
    return row->data(ColName, RowNameRole).toString();
}

QString PlainToolTip(const QString &text)
{
    // Rich text with everything escaped: Qt never takes it for markup of its own.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

void SetUpResultTree(QTreeWidget *tree)
{
    ShowNamesByFirstLine(tree);
    tree->setColumnCount(kColumns);
    // The list is filled to all 19 entries first, because the titles below are assigned by index.
    QStringList labels;
    for (int c = 0; c < kColumns; ++c)
        labels << QString();
    labels[ColName] = QCoreApplication::translate("QScan", "File Name") + QString(106, QLatin1Char(' '));
    labels[ColSizeText] = QCoreApplication::translate("QScan", "Size    ");
    labels[ColPreview] = QStringLiteral("Finder");
    labels[ColCountText] = QCoreApplication::translate("QScan", "Count    ");
    tree->setHeaderLabels(labels);
    QHeaderView *h = tree->header();
    h->setDefaultAlignment(Qt::AlignRight);
    h->setMinimumSectionSize(100);
    h->setStretchLastSection(true);
    h->setCascadingSectionResizes(false);
    tree->setColumnWidth(ColName, 450);
    tree->setColumnWidth(ColSizeText, 110);
    tree->setColumnWidth(ColPreview, 110);
    // Qt then takes one row's height for all, which is why group and file rows give the same size
    // hint.
    tree->setUniformRowHeights(true);
    // Leaves columns 0, 2 and 10 in view; the preview column is hidden too, in spite of its title
    // and width.
    for (int c = 0; c < kColumns; ++c)
        tree->setColumnHidden(c, c != ColName && c != ColSizeText && c != ColCountText);
}

QTreeWidgetItem *MakeGroupRow(QTreeWidget *tree, const QString &title, ulong rowId, ulong parentId)
{
    // Joins the tree at once, so the writes below do reach the view, unlike those of a file row.
    // The row id must be in place before MakeFileRow is called with this row as parent.
    auto *item = new QTreeWidgetItem(tree);
    item->setText(ColName, title);
    item->setText(ColRowId, QString::number(rowId));
    item->setText(ColParentId, QString::number(parentId));
    styleCells(item, {ColName, ColSizeText, ColCountText});
    SetCheck(item, Qt::Checked);
    return item;
}

void SetGroupTitle(QTreeWidgetItem *group, const char *source, const char *context)
{
    if (!group || !source || !context)
        return;
    group->setText(ColName, QCoreApplication::translate(context, source));
    // Kept as a copy of the bytes, so the caller's strings need not outlive the call.
    group->setData(ColName, TitleSourceRole, QByteArray(source));
    group->setData(ColName, TitleContextRole, QByteArray(context));
}

void RetranslateGroupTitles(QTreeWidget *tree)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *group = tree->topLevelItem(i);
        // This local copy keeps the pointer valid while SetGroupTitle writes the same role again.
        // Groups without a remembered source keep their title.
        const QByteArray source = group->data(ColName, TitleSourceRole).toByteArray();
        if (!source.isEmpty())
            SetGroupTitle(group, source.constData(), group->data(ColName, TitleContextRole).toByteArray().constData());
    }
}

QTreeWidgetItem *MakeFileRow(QTreeWidgetItem *parent, const FileRow &row)
{
    // Filled before it joins the tree, so no cell change reaches the view.
    auto *item = new FileRowItem(row, parent->text(ColRowId));
    // VisibleText spells out line breaks inside either part, so the one real break is the
    // separator added here. A second line that is empty but not null still adds the break.
    item->setText(ColName, row.secondLine.isNull() ? VisibleText(row.name)
                                                   : VisibleText(row.name) + QLatin1Char('\n') + VisibleText(row.secondLine));
    if (row.preview) {
        static const QIcon preview(QStringLiteral(":/images/img_Preview.png"));
        item->setIcon(ColPreview, preview);
    }
    SetCheck(item, Qt::Checked);
    // Added as a list of one: adding a single row makes room in it for a
    // cell of every column of the tree (176 bytes), which a file row never fills.
    parent->addChildren({item});
    // The check state was set outside any tree and went unreported; the single report with column
    // -1 makes up for it. The new row is reported first, then a watched file row above it.
    if (RowWatcher *watcher = watcherOf(item->treeWidget())) {
        item->watchBy(watcher);
        watcher->rowChanged(item, item->m_note, -1);
        // A row that owns rows stands for none of its own.
        if (auto *above = dynamic_cast<FileRowItem *>(parent); above && above->m_watcher)
            above->m_watcher->rowChanged(above, above->m_note, -1);
    }
    return item;
}

QVector<QPair<QString, qint64>> PartsOf(const QTreeWidgetItem *row)
{
    // The cast gives null for a group row or a null pointer, and both then yield an empty list.
    const auto *file = dynamic_cast<const FileRowItem *>(row);
    return file ? file->m_parts : QVector<QPair<QString, qint64>>();
}

void SetParts(QTreeWidgetItem *row, const QVector<QPair<QString, qint64>> &parts)
{
    if (auto *file = dynamic_cast<FileRowItem *>(row))
        file->m_parts = parts;
}

void SetRowWatcher(QTreeWidget *tree, RowWatcher *watcher)
{
    // The tree does not own the watcher. Rows already reporting stay with their old one, and a
    // tree that outlives its watcher needs a call with null first.
    if (tree)
        tree->setProperty(kWatcherProperty, QVariant::fromValue(static_cast<void *>(watcher)));
}

RowWatcher::~RowWatcher()
{
    // The derived part is already gone here, so rows are let go without any call to rowGone.
    forgetRows();
}

void RowWatcher::forgetRows()
{
    // Unwatching the head moves m_rows to the next row, which ends the loop. A released row signs
    // up again at its next reported write if its tree still names a watcher.
    while (FileRowItem *row = m_rows) {
        row->m_note = WatchNote();
        row->unwatch();
    }
}

void SetCheck(QTreeWidgetItem *item, Qt::CheckState state)
{
    // A watcher hears of this write before the mirror below changes, so it should read the check
    // state, not column 12. The mirror's digits also differ from Qt's values, where 1 is partially
    // checked and 2 is checked.
    item->setCheckState(ColName, state);
    item->setText(ColCheckMirror, state == Qt::Checked           ? QStringLiteral("1")
                                  : state == Qt::PartiallyChecked ? QStringLiteral("2")
                                                                  : QStringLiteral("0"));
}

qulonglong RowNumber(const QTreeWidgetItem *item, int column)
{
    return item->data(column, Qt::DisplayRole).toString().trimmed().toULongLong();
}

QTreeWidgetItem *FindRow(QTreeWidget *tree, int column, qulonglong id)
{
    // RowNumber gives 0 for an empty cell, so without this test an id of 0 would match the first
    // row with nothing in that column.
    if (id == 0)
        return nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (RowNumber(*it, column) == id)
            return *it;
    }
    return nullptr;
}

void SetGroupTotals(QTreeWidgetItem *group, qint64 bytes, quint64 count)
{
    group->setText(ColSizeText, SizeText(bytes));
    group->setText(ColCountText, CountText(count));
    // Plain digits, so RowNumber can read the exact bytes back, which the shortened size text does
    // not allow.
    group->setText(ColRemainingSize, QString::number(bytes));
}

QString ItemPath(const QTreeWidgetItem *row)
{
    // Groups drop out here, even empty ones, because MakeGroupRow gives them a row id.
    if (row->childCount() != 0 || !row->text(ColRowId).isEmpty())
        return QString();
    QString path = row->text(ColEntryPath);
    if (!path.startsWith(QLatin1Char('/')))
        return QString();
    // Parents 31, 34 and 40 up to 16777215 give no path, nor does 0, which is also what a missing
    // parent id reads as. A row under 32 or under 16777216 keeps its path.
    const qulonglong parent = RowNumber(row, ColParentId);
    if (parent == 0 || parent == GroupSystemJunk || parent == RowUniversal
        || (parent >= RowLanguages && parent < FirstDuplicateSet))
        return QString();
    return path;
}

// Also serves as the mark HeldForLink looks for, so its text must differ from every other reason.
const char *const LinkTargetReason =
    QT_TRANSLATE_NOOP("QScan", "This stays: a link made by an earlier clean-up leads to it, in place of a duplicate copy.");

bool HeldForLink(const QTreeWidgetItem *row)
{
    // Compares the text, not the pointer, so the row must have been held with the untranslated
    // reason. A row that is not held has an empty one and does not match.
    return HeldReasonSource(row) == LinkTargetReason;
}

const char *const KeptInApplicationReason =
    QT_TRANSLATE_NOOP("QScan", "This file stays as it is: its duplicate set can keep only a copy inside an "
                               "application, and the application may replace or remove that copy at any time.");

bool HeldForApplication(const QTreeWidgetItem *row)
{
    return HeldReasonSource(row) == KeptInApplicationReason;
}

} // namespace ResultRow
