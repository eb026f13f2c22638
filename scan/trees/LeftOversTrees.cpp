// The trash-and-leftovers tree and the extensions tree: one group row per
// non-empty source, one checked row per finding, the last group opened.
#include "scan/trees/CategoryTrees.h"

#include "platform/Paths.h"
#include "scan/EntryTotals.h"
#include "scan/FolderSize.h"
#include "scan/ScanGlobals.h"
#include "scan/ScanItemRecord.h"
#include "scan/trees/ResultRow.h"
#include "scan/trees/TreeFrame.h"
#include "scan/trees/TreeHelpers.h"
#include "common/HomeGlobals.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QTreeWidgetItem>

using treeframe::TreeFrame;

namespace categorytrees {

namespace {

/// How a tree's rows are told apart: its root code, category number and the
/// labels of its tool tips.
struct TreeKind
{
    // The constants below fill these fields by position, so a field added or moved here must be
    // matched in both of them.
    ulong rootCode;
    int category;
    ResultRow::ToolTipWords tips;
    // Points at a global, so Group can update the right counter without knowing which tree it
    // fills.
    long long *selected; ///< the tree's selected-size counter
};

const TreeKind kTrash{ResultRow::RootTrashLeftOvers, ResultRow::CategoryTrashLeftOvers,
                      {"QWidget", QT_TRANSLATE_NOOP("QWidget", "File Name: "), QT_TRANSLATE_NOOP("QWidget", "File Path: "),
                       false},
                      &llCSSizeTrashLeftOver};
// These labels are spelled without the space used in kTrash. They are separate translation keys,
// so merging the two sets would change which translations are found.
const TreeKind kExtensions{ResultRow::RootExtensions, ResultRow::CategoryExtensions,
                           {"QWidget", QT_TRANSLATE_NOOP("QWidget", "FileName: "), QT_TRANSLATE_NOOP("QWidget", "FilePath: "),
                            false},
                           &llCSSizeManageExtension};

// Path tests the unmapped path after the frame check. NameFirst tests the name before it, so an
// ignored record is passed over without a call to recordFrame.
enum class IgnoreTest { None, Path, NameFirst };

/// One group being filled: its row, totals and row counter.
class Group
{
public:
    // Adds the group row to the tree at once, so callers check that there is something to list
    // first. The kind and the byte total are held by reference and must outlive this object.
    Group(TreeFrame &f, const TreeKind &kind, const char *title, ulong rowId, qint64 &treeBytes)
        : m_f(f), m_kind(kind), m_rowId(rowId), m_treeBytes(treeBytes)
    {
        row = f.startGroup(title, rowId, kind.rootCode, "QWidget");
    }

    /// Adds one finding's row and keeps every total in step with it; `count`
    /// is the files the walk that measured it counted (-1: count them now).
    QTreeWidgetItem *add(const QString &name, const QString &path, qint64 bytes, bool preview, bool toolTip,
                         bool pathBelowName, qint32 count)
    {
        ResultRow::FileRow r;
        r.name = name;
        if (pathBelowName)
            r.secondLine = path;
        r.path = path;
        r.bytes = bytes;
        // A count of 0 is taken as a real result; only a negative one makes the files be counted
        // here.
        r.count = count >= 0 ? quint32(count) : TreeHelpers::EntryFileCount(path);
        r.category = m_kind.category;
        r.preview = preview;
        r.toolTip = toolTip;
        // Points into the kind, which is one of the two file-level constants and therefore
        // outlives the call.
        r.toolTipWords = &m_kind.tips;
        QTreeWidgetItem *item = ResultRow::MakeFileRow(row, r);
        // The total belongs to the whole tree, not to this group, and the counter is assigned from
        // it rather than added to. After a group of 100 bytes, a row of 40 in the next group sets
        // the counter to 140.
        m_treeBytes += bytes;
        *m_kind.selected = m_treeBytes;
        m_f.refreshSelectedLabel();
        ++rows;
        TreeFrame::expandOnRow(row, rows);
        return item;
    }

    // To be called after the last add, as it writes the totals of the rows present. It leaves the
    // group closed, and the builder opens the last one afterwards.
    void end()
    {
        TreeFrame::writeGroupTotals(row, m_rowId, m_kind.rootCode, true);
        row->setExpanded(false);
    }

    // Not deleted with this object, so callers can keep the pointer after the Group has gone out
    // of scope.
    QTreeWidgetItem *row = nullptr;
    int rows = 0;

private:
    TreeFrame &m_f;
    const TreeKind &m_kind;
    ulong m_rowId;
    qint64 &m_treeBytes;
};

/// A group of records; null when the list is empty. `progress` runs after each row.
QTreeWidgetItem *recordGroup(TreeFrame &f, const TreeKind &kind, const ScanItemRecord *head, const char *title,
                             ulong rowId, qint64 &treeBytes, IgnoreTest ignore, const QStringList &keys,
                             bool nameAndPath, const std::function<void(int)> &progress)
{
    // Must come before the Group is made, because its constructor already adds a row to the tree.
    if (!head)
        return nullptr;
    Group g(f, kind, title, rowId, treeBytes);
    for (const ScanItemRecord *r = head; r; r = r->pNext) {
        const QString name = RecordName(r);
        const QString path = RecordFullPath(r);
        if (ignore == IgnoreTest::NameFirst && TreeHelpers::IsIgnoreFile(name, keys))
            continue;
        // A stop leaves the loop but still reaches end(), so a partly filled group gets its totals
        // and ids.
        if (!f.recordFrame())
            break;
        // The ignore keys are compared with the unmapped form of the path, while the row itself
        // keeps the path as recorded.
        if (ignore == IgnoreTest::Path && TreeHelpers::IsIgnoreFile(vex::unmapPath(path), keys))
            continue;
        // Either the path stands as a second line and there is no tool tip, or the row has one
        // line and the tool tip carries the path.
        if (nameAndPath)
            g.add(name, path, r->llSize, true, false, true, r->nFileCount);
        else
            g.add(name, path, r->llSize, true, true, false, r->nFileCount);
        // May be empty, as for the extensions tree, which reports once per group instead of once
        // per row.
        if (progress)
            progress(g.rows);
    }
    g.end();
    return g.row;
}

} // namespace

// Builds the trash group from a list of paths and the other four from record lists, all adding to
// one treeBytes. Each group has a fixed slot in groups, in the order of the tree, so the last one
// present can be found at the end.
void BuildTrashLeftOversTree(QScan &w)
{
    TreeFrame f(w, ScanCategory::TrashLeftOvers);
    if (!f.firstBuild())
        return;
    f.tree->setIconSize(QSize(32, 32));
    const QStringList keys = TreeHelpers::IgnoreKeys(m_FileIgnoreMapList);
    qint64 treeBytes = 0;
    // All slots start as null, and the slot of a group that isn't built stays so.
    QTreeWidgetItem *groups[5] = {};
    const auto progress = [&w](int rows) { emit w.SetProgressValue(unsigned(rows)); };

    if (!strTrashItemList.isEmpty()) {
        Group g(f, kTrash, QT_TRANSLATE_NOOP("QWidget", "Trashes"), ResultRow::GroupTrashes,
                treeBytes);
        for (int i = 0; i < strTrashItemList.size(); ++i) {
            if (!f.recordFrame())
                break;
            const QString path = strTrashItemList.at(i);
            // Gone since the search: no row. A link whose target is gone stays.
            if (vexscan::itemType(path) == vexscan::ItemType::Missing)
                continue;
            // One walk gives the row its bytes and its count.
            const vexscan::EntryTotals t = vexscan::entryTotals(path);
            // The name is the part after the last slash: "/x/old.txt" gives "old.txt". The count
            // comes from the walk above, so add does not walk the entry a second time.
            g.add(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), path, t.bytes, false, true, false, t.files);
            progress(g.rows);
            f.countRow();
        }
        // Written also for a group of empty files: the clean-up finds its rows by these ids.
        g.end();
        groups[0] = g.row;
    }
    groups[1] = recordGroup(f, kTrash, pWidgetLeftOversStart, QT_TRANSLATE_NOOP("QWidget", "Widget Leftovers"), 11,
                            treeBytes, IgnoreTest::Path, keys, false, progress);
    f.pumpEvents(true);
    groups[2] = recordGroup(f, kTrash, pBrokenPreferenceStart, QT_TRANSLATE_NOOP("QWidget", "Broken Preferences"),
                            12, treeBytes, IgnoreTest::None, keys, true, progress);
    f.pumpEvents(true);
    groups[3] = recordGroup(f, kTrash, pStartupLeftOversStart, QT_TRANSLATE_NOOP("QWidget", "Broken Startup Items"),
                            13, treeBytes, IgnoreTest::NameFirst, keys, false, progress);
    f.pumpEvents(true);
    groups[4] = recordGroup(f, kTrash, pApplicationsLeftOversStart,
                            QT_TRANSLATE_NOOP("QWidget", "Application Leftovers"), 14, treeBytes, IgnoreTest::None,
                            keys, false, progress);
    f.pumpEvents(true);
    // Searches from the end and stops at the first group found. With only the groups in slots 0
    // and 2 present, slot 2 is opened.
    for (int i = 4; i >= 0; --i) {
        if (groups[i]) {
            groups[i]->setExpanded(true);
            break;
        }
    }
}

// Adds the widgets first and then one group per non-empty record list, remembering the latest
// group made so that it can be opened at the end.
void BuildExtensionsTree(QScan &w)
{
    TreeFrame f(w, ScanCategory::Extensions);
    if (!f.firstBuild())
        return;
    f.tree->setIconSize(QSize(22, 22));
    const QStringList keys = TreeHelpers::IgnoreKeys(m_FileIgnoreMapList);
    qint64 treeBytes = 0;
    QTreeWidgetItem *lastGroup = nullptr;

    if (!strWidget_ManageExtList.isEmpty()) {
        Group g(f, kExtensions, QT_TRANSLATE_NOOP("QWidget", "All Widgets"), 16, treeBytes);
        for (int i = 0; i < strWidget_ManageExtList.size(); ++i) {
            if (!f.recordFrame())
                break;
            const QString path = strWidget_ManageExtList.at(i);
            const QString shown = TreeHelpers::WidgetName(path);
            // The ignore test uses the widget's shown name, not its path. A path that yields no
            // name gets no row.
            if (shown.isEmpty() || TreeHelpers::IsIgnoreFile(shown, keys))
                continue;
            // A bundle is measured without entering links; a link as itself.
            const vexscan::EntryTotals t = vexscan::entryTotals(path);
            g.add(shown, path, t.bytes, true, true, false, t.files);
            f.countRow();
        }
        g.end();
        // Set even when every widget was skipped, since the group row exists from the moment the
        // Group was made.
        lastGroup = g.row;
    }
    // Sent whether or not there were widgets. With one more per source below, a build that gets
    // past firstBuild sends the value 1 fourteen times.
    emit w.SetExtensionsProgressValue(1);

    struct RecordSource
    {
        const ScanItemRecord *head;
        const char *title;
        ulong rowId;
    };
    // The order here is the order of the groups in the tree. The list heads are copied at this
    // point, so the lists must be filled before.
    const RecordSource sources[] = {
        {pPreferencesStart, QT_TRANSLATE_NOOP("QWidget", "Preferences"), 17},
        {pSpotLightPluginsStart, QT_TRANSLATE_NOOP("QWidget", "SpotLight Plug-Ins"), 19},
        {pDictionaryPluginsStart, QT_TRANSLATE_NOOP("QWidget", "Dictionaries"), 20},
        {pStartUpItemsPluginsStart, QT_TRANSLATE_NOOP("QWidget", "StartUp Items"), 21},
        {pQuickLookPluginsStart, QT_TRANSLATE_NOOP("QWidget", "QuickLook Plug-Ins"), 22},
        {pFinderPluginsStart, QT_TRANSLATE_NOOP("QWidget", "Finder Plug-Ins"), 23},
        {pQuickTimePluginsStart, QT_TRANSLATE_NOOP("QWidget", "QuickTime Player Plug-Ins"), 24},
        {pServicePluginsStart, QT_TRANSLATE_NOOP("QWidget", "Services"), 25},
        {pAddressBookPluginsStart, QT_TRANSLATE_NOOP("QWidget", "Address Book Plug-Ins"), 26},
        {piTunesPluginsStart, QT_TRANSLATE_NOOP("QWidget", "iTunes Plug-Ins"), 27},
        {pInternetPluginsStart, QT_TRANSLATE_NOOP("QWidget", "Internet Plug-Ins"), 28},
        {pScreenSaverPluginsStart, QT_TRANSLATE_NOOP("QWidget", "Screen Savers Plug-Ins"), 29},
        {pInputManagerPluginsStart, QT_TRANSLATE_NOOP("QWidget", "Input Manager Plug-Ins"), 30},
    };
    for (const RecordSource &s : sources) {
        // An empty list returns null and leaves lastGroup at the group before it.
        if (QTreeWidgetItem *g = recordGroup(f, kExtensions, s.head, s.title, s.rowId, treeBytes, IgnoreTest::None,
                                             keys, false, nullptr))
            lastGroup = g;
        emit w.SetExtensionsProgressValue(1);
    }
    // Still null when there were no widgets and all lists were empty.
    if (lastGroup)
        lastGroup->setExpanded(true);
}

} // namespace categorytrees
