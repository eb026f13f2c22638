// The caches and logs trees: one group row per non-empty record list, one
// file row per record whose name is not in the ignore list.
#include "scan/trees/CategoryTrees.h"

#include "platform/Paths.h"
#include "scan/ScanGlobals.h"
#include "scan/ScanItemRecord.h"
#include "scan/trees/LanguagesTree.h"
#include "scan/trees/ResultRow.h"
#include "scan/trees/TreeFigures.h"
#include "scan/trees/TreeFrame.h"
#include "scan/trees/TreeHelpers.h"
#include "platform/Environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <functional>

using treeframe::TreeFrame;

namespace categorytrees {

namespace {

// The settings for one run of walkGroup. A builder fills one for its first list and copies it for
// each later list, changing only what differs, so a field left alone carries over from the group
// before. Two fields have no usable default: ignoreKeys is dereferenced for each record and
// progress is called after each row, so both must be set before the walk.
struct GroupWalk
{
    // Null stands for an empty list and leaves the group out of the tree.
    ScanItemRecord *head = nullptr;
    const char *title = nullptr;
    ulong rowId = 0;
    ulong rootCode = 0;
    int category = 0;
    bool preview = false;
    /// m_llItemFound counts every record walked (true), only rows (false) or nothing.
    bool countWalked = false;
    // A copy made for a later group inherits this flag. With countWalked also set, a shown record
    // would be counted twice.
    bool countRows = false;
    // When empty, the row shows the record's own name. The tool tip gets the record's name in both
    // cases.
    std::function<QString(const QString &name, const QString &path)> displayName;
    const QStringList *ignoreKeys = nullptr;
    bool pathBelowName = false; ///< the row shows its path as a second line
    // Receives the number of rows shown so far in this group, so it starts at 1 for each group.
    std::function<void(unsigned int)> progress;
};

/// The first group of a tree: its rows are counted in m_llItemFound.
GroupWalk firstGroup(ScanItemRecord *head, const char *title, ulong rowId, ulong rootCode, int category,
                     std::function<void(unsigned int)> progress)
{
    GroupWalk g;
    g.head = head;
    g.title = title;
    g.rowId = rowId;
    g.rootCode = rootCode;
    g.category = category;
    g.countRows = true;
    g.progress = std::move(progress);
    return g;
}

/// Walks one list into its group row; null when the list is empty. The
/// category's running total and its size global grow with each row.
QTreeWidgetItem *walkGroup(TreeFrame &f, const GroupWalk &g, qint64 &categoryBytes, long long &categoryGlobal)
{
    // Tested before startGroup, so an empty list leaves no row behind. The builders read the null
    // as an absent group when they choose which one to open.
    if (!g.head)
        return nullptr;
    QTreeWidgetItem *group = f.startGroup(g.title, g.rowId, g.rootCode);
    int rows = 0;
    treefigures::Figures figures;
    for (const ScanItemRecord *r = g.head; r; r = r->pNext) {
        // Stopping leaves only the loop. The rows made so far still get their group totals below.
        if (!f.recordFrame())
            break;
        const QString name = RecordName(r);
        // The test takes the record's own name, not the display name, so a cache shown under an
        // application's name is still matched by what it is called on disk.
        if (!TreeHelpers::IsIgnoreFile(name, *g.ignoreKeys)) {
            ResultRow::FileRow row;
            row.path = RecordFullPath(r);
            row.name = g.displayName ? g.displayName(name, row.path) : name;
            if (g.pathBelowName)
                row.secondLine = row.path;
            row.toolTipName = name;
            row.bytes = r->llSize;
            row.count = TreeHelpers::RecordFileCount(r);
            row.category = g.category;
            row.preview = g.preview;
            row.toolTip = true;
            treefigures::Add(figures, treefigures::FiguresOf(ResultRow::MakeFileRow(group, row)));

            // The total runs across all groups of a tree. With 300 bytes of user caches, a first
            // system row of 50 sets the global to 350. The global is assigned before the label is
            // refreshed, so it is already current then.
            categoryBytes += row.bytes;
            categoryGlobal = categoryBytes;
            f.refreshSelectedLabel();
            ++rows;
            g.progress(unsigned(rows));
            TreeFrame::expandOnRow(group, rows);
            if (g.countRows)
                f.countRow();
        }
        // Outside the ignore test, so ignored records count too. For three records of which one is
        // ignored, countWalked adds 3 where countRows adds 2.
        if (g.countWalked)
            f.countRow();
    }
    // Reached even when every record was ignored. The group row then stays in the tree without
    // file rows and is still returned as present.
    TreeFrame::writeGroupTotals(group, g.rowId, g.rootCode, true, 0, &figures);
    group->setExpanded(false);
    return group;
}

// The home folder in macOS form, built from the last component of the real one: a folder ending in
// "user1" gives "/Users/user1", while "root" gives "/private/var/root".
QString macHome()
{
    const QString user = QDir(vex::homeFolder()).dirName();
    return (user == QLatin1String("root") ? QStringLiteral("/private/var/") : QStringLiteral("/Users/")) + user;
}

} // namespace

// Fills the user, system and iOS groups in that order over one shared total, then opens at most
// one of them.
void BuildCachesTree(QScan &w)
{
    TreeFrame f(w, ScanCategory::Cache);
    if (!f.firstBuild())
        return;
    // The application list is read and indexed once per build, not once per entry.
    const TreeHelpers::AppIndex apps(pUserCachesStart ? TreeHelpers::InstalledApplicationList(macHome())
                                                      : QStringList());
    const QStringList keys = TreeHelpers::IgnoreKeys(m_FileIgnoreMapList);
    qint64 total = 0;

    GroupWalk user = firstGroup(pUserCachesStart, QT_TRANSLATE_NOOP("QScan", "User Caches"),
                                ResultRow::GroupUserCaches, ResultRow::RootCaches, ResultRow::CategoryCaches,
                                [&w](unsigned int n) { emit w.CachesProgress(n); });
    user.preview = true;
    user.ignoreKeys = &keys;
    // Holds the index by reference, which works because every walk ends before this function
    // returns and apps goes away.
    user.displayName = [&apps](const QString &name, const QString &) {
        return TreeHelpers::UserCacheDisplayName(name, apps);
    };
    QTreeWidgetItem *userGroup = walkGroup(f, user, total, llCSSizeCache);

    // The copy keeps the root code, category, preview flag, ignore keys and progress signal. The
    // two count flags are swapped, so from here on each walked record counts, ignored or not.
    GroupWalk system = user;
    system.head = pSystemCacheStart;
    system.title = QT_TRANSLATE_NOOP("QScan", "System Caches");
    system.rowId = ResultRow::GroupSystemCaches;
    system.countRows = false;
    system.countWalked = true;
    system.displayName = nullptr;
    QTreeWidgetItem *systemGroup = walkGroup(f, system, total, llCSSizeCache);
    f.pumpEvents(true);

    GroupWalk ios = system;
    ios.head = piOSCachesStart;
    ios.title = QT_TRANSLATE_NOOP("QScan", "iOS Cache");
    ios.rowId = ResultRow::GroupiOSCache;
    ios.displayName = nullptr;
    ios.pathBelowName = true;
    QTreeWidgetItem *iosGroup = walkGroup(f, ios, total, llCSSizeCache);
    f.pumpEvents(true);

    // Opens the last group when the groups present are user alone, user and system, or all three.
    // Any other combination leaves every group closed, as walkGroup left it.
    if (userGroup && systemGroup && iosGroup)
        iosGroup->setExpanded(true);
    else if (userGroup && systemGroup && !iosGroup)
        systemGroup->setExpanded(true);
    else if (userGroup && !systemGroup && !iosGroup)
        userGroup->setExpanded(true);
}

// Works like the caches tree with two groups, and shows names and paths as recorded.
void BuildLogsTree(QScan &w)
{
    TreeFrame f(w, ScanCategory::Log);
    if (!f.firstBuild())
        return;
    qint64 total = 0;

    GroupWalk user = firstGroup(pUserLogsStart, QT_TRANSLATE_NOOP("QScan", "User Logs"), ResultRow::GroupUserLogs,
                                ResultRow::RootLogs, ResultRow::CategoryLogs,
                                [&w](unsigned int n) { emit w.SetLogsProgress(n); });
    const QStringList keys = TreeHelpers::IgnoreKeys(m_FileIgnoreMapList);
    user.ignoreKeys = &keys;
    QTreeWidgetItem *userGroup = walkGroup(f, user, total, llCSSizeLog);
    // Sets the progress back before the system group, whose own row numbers begin at 1 again.
    emit w.SetLogsProgress(0);

    // Shares the pointer to keys with the first group, so keys has to live until both walks are
    // done.
    GroupWalk system = user;
    system.head = pSystemLogsStart;
    system.title = QT_TRANSLATE_NOOP("QScan", "System Logs");
    system.rowId = ResultRow::GroupSystemLogs;
    system.countRows = false;
    QTreeWidgetItem *systemGroup = walkGroup(f, system, total, llCSSizeLog);

    // The system group is opened only beside a user group; alone it stays closed.
    if (systemGroup) {
        if (userGroup)
            systemGroup->setExpanded(true);
    } else if (userGroup) {
        userGroup->setExpanded(true);
    }
}

// Wraps the builders in one common signature. The second argument is unused, and the step matters
// only for large files and duplicates, where any step other than 0 or 1 finishes the tree. The
// default case returns an empty function, which must be tested before it is called.
QScan::TreeBuilder builtIn(ScanCategory category)
{
    switch (category) {
    case ScanCategory::Cache: return [](QScan &w, unsigned, unsigned) { BuildCachesTree(w); };
    case ScanCategory::Log: return [](QScan &w, unsigned, unsigned) { BuildLogsTree(w); };
    case ScanCategory::SystemJunk: return [](QScan &w, unsigned, unsigned) { BuildSystemJunkTree(w); };
    case ScanCategory::Languages: return [](QScan &w, unsigned, unsigned) { languagestree::BuildLanguagesTree(w); };
    case ScanCategory::TrashLeftOvers: return [](QScan &w, unsigned, unsigned) { BuildTrashLeftOversTree(w); };
    case ScanCategory::Extensions: return [](QScan &w, unsigned, unsigned) { BuildExtensionsTree(w); };
    case ScanCategory::LargeFiles:
        return [](QScan &w, unsigned, unsigned step) {
            step == 0 ? BuildLargeRoot(w) : step == 1 ? BuildLargeBatch(w) : FinishLargeTree(w);
        };
    case ScanCategory::Duplicates:
        return [](QScan &w, unsigned, unsigned step) {
            step == 0 ? BuildDuplicateRoot(w) : step == 1 ? BuildDuplicateBatch(w) : FinishDuplicateTree(w);
        };
    default: return {};
    }
}

} // namespace categorytrees
