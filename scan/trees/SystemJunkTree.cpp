// The system-junk tree: the "System Junk" group (one row per application
// whose bundle holds developer files), then the attachment, Downloads,
// iTunes and photo groups from the junk record list.
#include "scan/trees/CategoryTrees.h"

#include "platform/Paths.h"
#include "platform/VisibleText.h"
#include "scan/FolderSize.h"
#include "scan/JunkItemRecord.h"
#include "scan/ScanGlobals.h"
#include "scan/trees/ResultRow.h"
#include "scan/trees/TreeFigures.h"
#include "scan/trees/TreeFrame.h"
#include "scan/trees/TreeHelpers.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QTreeWidgetItem>

using treeframe::TreeFrame;

namespace categorytrees {

namespace {

struct GroupState
{
    QTreeWidgetItem *row = nullptr;
    int rows = 0;
    qint64 bytes = 0;
};

/// The list groups in the order their rows are made, and their kinds.
struct ListGroup
{
    JunkKind kind;
    const char *title;
    ulong rowId;
    const bool *flag;
};
const ListGroup kListGroups[] = {
    {JunkKindAttachments, QT_TRANSLATE_NOOP("QScan", "Attachments"), ResultRow::GroupAttachments,
     &bMailAttachmentTree},
    {JunkKindDownloads, QT_TRANSLATE_NOOP("QScan", "Downloads"), ResultRow::GroupDownloads, &bDownloadFolderTree},
    {JunkKindITunes, QT_TRANSLATE_NOOP("QScan", "iTunes Junk"), ResultRow::GroupiTunesJunk, &biTuneJunkTree},
    {JunkKindPhoto, QT_TRANSLATE_NOOP("QScan", "Photo Junk"), ResultRow::GroupPhotoJunk, &bPhotoFolderTree},
};

/// Bytes of one developer file as it would be removed: a folder's files, a
/// link's own size (never its target's), 0 when gone.
qint64 developerFileBytes(const QString &path, TreeFrame &f)
{
    if (vexscan::itemType(path) == vexscan::ItemType::Folder)
        return vexscan::folderTotals(path, [&f] { f.pumpEvents(); }).bytes;
    return vexscan::itemSize(path);
}

void buildApplicationRows(TreeFrame &f, GroupState &group)
{
    QScan &w = f.window;
    const QStringList ignoreKeys = TreeHelpers::IgnoreKeys(m_FileIgnoreMapList);
    for (int i = 0; i < strJunkAppList.size() && !bStopTree.load(); ++i) {
        const QString key = strJunkAppList.at(i);
        const QString name = JunkApplicationName(key);
        const QStringList paths = hashJunkList.values(key);
        if (!TreeHelpers::IsIgnoreFile(name, ignoreKeys) && StopApplicationToAdd(name)
            && paths.size() >= 2) {
            f.pumpEvents();
            ResultRow::FileRow row;
            qint64 bytes = 0;
            for (const QString &p : paths) {
                const qint64 fileBytes = developerFileBytes(p, f);
                bytes += fileBytes;
                // Each file keeps its own bytes: one may be listed in
                // another tree too, or lie inside a folder listed there.
                row.parts.append({p, fileBytes});
            }
            const QString bundleMac = BundlePathOf(vex::unmapPath(paths.at(1)));
            const QString bundle = bundleMac.isEmpty() ? QString() : vex::macPath(bundleMac);

            row.name = name;
            row.path = bundle;
            row.bytes = bytes;
            row.count = quint64(paths.size());
            row.category = ResultRow::CategorySystemJunk;
            QTreeWidgetItem *item = ResultRow::MakeFileRow(group.row, row);
            // The bundle is the key of its files in hashJunkList.
            item->setText(ResultRow::ColEntryPath, key);
            item->setToolTip(ResultRow::ColName, ResultRow::PlainToolTip(ResultRow::VisibleText(name) + QLatin1Char('\n')
                                                                         + vex::shownPath(bundle)));
            TreeFrame::expandOnRow(group.row, ++group.rows);

            group.bytes += bytes;
            llCSSizeSystemJunk = group.bytes;
            f.refreshSelectedLabel();
            f.countRow();
        }
        emit w.SetSystemJunksProgressValue(unsigned(i));
    }
}

void buildListRows(TreeFrame &f, GroupState (&groups)[4])
{
    if (!pDownloadsStart)
        return;
    for (int g = 0; g < 4; ++g) {
        if (*kListGroups[g].flag) {
            groups[g].row = ResultRow::MakeGroupRow(f.tree, QString(), kListGroups[g].rowId, ResultRow::RootSystemJunk);
            ResultRow::SetGroupTitle(groups[g].row, kListGroups[g].title);
        }
    }
    for (const JunkItemRecord *r = pDownloadsStart; r; r = r->pNext) {
        int g = 0;
        while (g < 4 && kListGroups[g].kind != r->wKind)
            ++g;
        // Another kind, or a kind whose group row was not made: no row
        // without a parent.
        if (g == 4 || !groups[g].row)
            continue;
        GroupState &group = groups[g];
        ResultRow::FileRow row;
        row.name = RecordName(r);
        row.path = RecordFullPath(r);
        row.bytes = r->llSize;
        row.count = r->wKind == JunkKindDownloads ? quint64(r->dwFileCount) : 1;
        row.category = ResultRow::CategorySystemJunk;
        row.toolTip = true;
        ResultRow::MakeFileRow(group.row, row);
        TreeFrame::expandOnRow(group.row, ++group.rows);
        group.bytes += row.bytes;
        llCSSizeSystemJunk += row.bytes;
        f.refreshSelectedLabel();
    }
}

} // namespace

bool StopApplicationToAdd(const QString &name)
{
    return !name.contains(QLatin1String("Drive Genius 3")) && !name.contains(QLatin1String("Drive Genius 2"));
}

QString BundlePathOf(const QString &macPath)
{
    const QStringList parts = macPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        if (parts[i].compare(QLatin1String("Versions"), Qt::CaseInsensitive) == 0
            || parts[i].compare(QLatin1String("Contents"), Qt::CaseInsensitive) == 0)
            return i == 0 ? QString() : QLatin1Char('/') + parts.mid(0, i).join(QLatin1Char('/'));
    }
    return QString();
}

void BuildSystemJunkTree(QScan &w)
{
    TreeFrame f(w, ScanCategory::SystemJunk);
    if (!f.firstBuild())
        return;
    if (strJunkAppList.isEmpty() && !pDownloadsStart)
        return;

    GroupState junk;
    if (!strJunkAppList.isEmpty()) {
        static const char *const kJunkTitle = QT_TRANSLATE_NOOP("QScan", "System Junk");
        junk.row = f.startGroup(kJunkTitle, ResultRow::GroupSystemJunk, ResultRow::RootSystemJunk);
        buildApplicationRows(f, junk);
    }
    GroupState lists[4];
    buildListRows(f, lists);

    if (junk.row)
        TreeFrame::writeGroupTotals(junk.row, ResultRow::GroupSystemJunk, ResultRow::RootSystemJunk, true,
                                    treefigures::BytesColumn);
    // Totals in row-id order: iTunes, Downloads, Attachments, Photo; their
    // counts in the same font as every other group's.
    for (int g : {2, 1, 0, 3}) {
        if (lists[g].row)
            TreeFrame::writeGroupTotals(lists[g].row, kListGroups[g].rowId, ResultRow::RootSystemJunk, true);
    }
    if (junk.row && junk.row->childCount() == 0)
        delete f.tree->takeTopLevelItem(f.tree->indexOfTopLevelItem(junk.row));
}

} // namespace categorytrees
