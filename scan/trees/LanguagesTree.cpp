// The languages tree: a root row (id 40) over one group row per language or
// per application (ids from 41), each over its entry rows, with the bytes
// and folder counts of the language folders found.
#include "scan/trees/LanguagesTree.h"

#include "platform/Plist.h"
#include "preferences/PrefStore.h"
#include "scan/QScan.h"
#include "scan/ScanGlobals.h"
#include "scan/categories/LanguageResults.h"
#include "common/LanguageTables.h"
#include "scan/trees/ResultRow.h"
#include "scan/trees/TreeFigures.h"
#include "scan/trees/TreeFrame.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>

using treeframe::TreeFrame;
using namespace ResultRow;

// Set to 0 by BuildLanguagesTree before the grouping starts, then raised by each entry row by the
// number of folders it covers. A row for three folders adds 3, and a folder outside any bundle
// adds 1.
quint32 nTotalLangItemCount = 0;

namespace languagestree {

namespace {

// Built on the first call and shared by all rows afterwards, so no font is constructed per cell.
const QFont &rowFont()
{
    static const QFont font(QStringLiteral("Helvetica Neue"), 12);
    return font;
}

/// The look of the root and group rows: white text, numbers to the right;
/// `name` (a language, an application, a folder) shown spelled out and kept
/// as found for the removal.
QTreeWidgetItem *groupLookRow(QTreeWidgetItem *item, const QString &name)
{
    const QBrush white(Qt::white, Qt::SolidPattern);
    SetRowName(item, name);
    item->setSizeHint(ColName, QSize(22, 22));
    item->setFont(ColName, rowFont());
    for (int c : {int(ColName), int(ColSizeText), int(ColCountText)})
        item->setForeground(c, white);
    item->setTextAlignment(ColSizeText, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(ColCountText, Qt::AlignRight | Qt::AlignVCenter);
    SetCheck(item, Qt::Checked);
    return item;
}

// The macro only marks the text for translation and leaves it unchanged. The context "QWidget" has
// to be passed along with it to SetGroupTitle.
const char *const kLanguageFiles = QT_TRANSLATE_NOOP("QWidget", "Language Files");

/// The root row's title and expansion follow the entry rows of a build:
/// collapsed at the first, expanded at the second.
void noteEntryRow(QTreeWidgetItem *root, int &entries)
{
    // The counter is raised at the end, so the first entry row sees 0 and the second sees 1. From
    // the third row on, the root's expansion is left alone.
    if (entries == 0) {
        root->setExpanded(false);
        SetGroupTitle(root, kLanguageFiles, "QWidget");
    } else if (entries == 1) {
        root->setExpanded(true);
    }
    ++entries;
}

void setFonts(QTreeWidgetItem *item, std::initializer_list<int> columns)
{
    for (int c : columns)
        item->setFont(c, rowFont());
}

// Makes one group per language of listLangList and, from the paths in lprojHashList, one entry per
// application that holds the language. An entry's size and count cover all folders of that
// language in the application; the path found first only leads to them.
qint64 byLanguage(TreeFrame &f, QTreeWidgetItem *root)
{
    QScan &w = f.window;
    w.TreeProgressStart(ScanCategory::Languages);
    qint64 total = 0;
    ulong groupId = RowLanguages;
    int entries = 0;
    // Handed to the size functions, so that events can be handled during a long measurement.
    const auto pump = [&f] { f.pumpEvents(); };
    for (int i = 0; i < listLangList.size(); ++i) {
        // Stopping here returns before a group is begun. A stop in the inner loop only breaks, so
        // the group already begun still gets its totals and parent id.
        if (!f.recordFrame())
            return total;
        const QString language = listLangList.at(i);
        QTreeWidgetItem *group = groupLookRow(new QTreeWidgetItem(root), language);
        // Raised before use, because RowLanguages itself is the root's id: with the root at 40,
        // the first group gets 41.
        ++groupId;
        group->setText(ColRowId, QString::number(groupId));
        group->setText(ColCategory, QString::number(CategoryLanguageGroup));
        QSet<QString> shown;
        for (const QString &path : lprojHashList.values(language)) {
            if (!f.recordFrame())
                break;
            const QString application = languages::ApplicationNameOf(path);
            const QString appPath = languages::ApplicationPathOf(path);
            // A folder outside any bundle is an entry of its own.
            const QString key = application.isEmpty() ? path : application;
            // The first row of an application already carries the sum of all its folders for this
            // language, so a second row would count the same bytes twice.
            if (shown.contains(key))
                continue;
            noteEntryRow(root, entries);
            shown.insert(key);
            // A folder outside any bundle is measured by itself and counts as 1. For an
            // application, both figures cover every folder of the language in it.
            qint64 bytes;
            quint32 count;
            if (application.isEmpty()) {
                bytes = languages::LprojBytes(path, pump);
                count = 1;
            } else {
                bytes = languages::GetTotalSizeOfAllLprojForSameLang(language, application, pump);
                count = quint32(languages::GetTotalLpojForSameLang(language, application));
            }
            // Takes the part after the last slash, so "/a/b/fr.lproj" gives "fr.lproj". Without a
            // slash, lastIndexOf returns -1 and the whole path is used.
            const QString name = application.isEmpty() ? path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)
                                                       : application;
            // Created without a parent and filled first; addChild below then hands its ownership
            // to the group.
            auto *row = new QTreeWidgetItem();
            groupLookRow(row, name);
            setFonts(row, {ColName, 1, ColSizeText, ColRowId, ColEntryPath, ColCountText});
            row->setToolTip(ColName, PlainToolTip(VisibleText(appPath + QStringLiteral("/Contents"))));
            row->setText(ColSizeText, SizeText(bytes));
            row->setText(ColLayoutCode, QStringLiteral("1"));
            row->setText(ColCategory, QString::number(CategoryLanguageEntry));
            row->setText(ColParentId, QString::number(groupId));
            row->setText(ColCountText, CountText(count));
            row->setText(ColSizeBytes, QString::number(bytes));
            row->setText(ColPathCopy, appPath);
            // Two different paths are kept: the application's here, and in ColLprojPath the
            // language folder that led to this row.
            row->setText(ColLprojPath, path);
            row->setText(ColRemainingSize, QString::number(bytes));
            group->addChild(row);
            nTotalLangItemCount += count;
            f.countRow();
        }
        // Runs after the last entry was added, since the group's figures come from its entries.
        // Groups of 200 and 300 bytes take llCSSize to 200 and then to 500, each time before the
        // label is refreshed.
        total += treefigures::WriteFigures(group, treefigures::Padded | treefigures::Count | treefigures::Remaining)
                     .bytes;
        llCSSize = total;
        f.refreshSelectedLabel();
        group->setText(ColLayoutCode, QStringLiteral("1"));
        group->setText(ColParentId, QString::number(RowLanguages));
        setFonts(group, {ColSizeText, ColCountText});
        w.treeWidget->scrollToBottom();
        emit w.SetLanguageProgressValue(unsigned(i));
    }
    return total;
}

// The reverse grouping: one group per application of listSoftwareName, with one entry per language
// taken from languageHashList. Unlike byLanguage, it gives languages that measure 0 bytes no row
// and removes groups left without entries.
qint64 byApplication(TreeFrame &f, QTreeWidgetItem *root)
{
    QScan &w = f.window;
    w.TreeProgressStart(ScanCategory::Languages);
    qint64 total = 0;
    ulong rowId = RowLanguages;
    int entries = 0;
    const auto pump = [&f] { f.pumpEvents(); };
    for (int i = 0; i < listSoftwareName.size(); ++i) {
        if (!f.recordFrame())
            break;
        const QString application = listSoftwareName.at(i);
        QTreeWidgetItem *group = groupLookRow(new QTreeWidgetItem(root), application);
        group->setText(ColRowId, QString::number(++rowId));
        group->setText(ColLayoutCode, QStringLiteral("2"));
        group->setText(ColCategory, QString::number(CategoryLanguageGroup));
        group->setText(ColParentId, QString::number(RowLanguages));
        QStringList shown;
        for (const QString &path : languageHashList.values(application)) {
            if (!f.recordFrame())
                break;
            const QString language = languages::GetLprojName(path);
            // Letter case is ignored, so "French" and "french" share one row, made from the folder
            // met first.
            if (shown.contains(language, Qt::CaseInsensitive))
                continue;
            const qint64 bytes = languages::GetTotalSizeOfAllLprojForSameLang(language, application, pump);
            if (bytes == 0)
                continue; // nothing to free: no row, measured again at its next folder
            noteEntryRow(root, entries);
            // White on the dark tree like every other row, so the row can be read.
            auto *row = groupLookRow(new QTreeWidgetItem(), language);
            shown << language;
            const int count = languages::GetTotalLpojForSameLang(language, application);
            nTotalLangItemCount += quint32(count);
            setFonts(row, {ColName, 1, ColSizeText, ColRowId, ColEntryPath, ColCountText});
            row->setText(ColSizeText, SizeText(bytes));
            row->setText(ColEntryPath, application);
            row->setText(ColLayoutCode, QStringLiteral("2"));
            row->setText(ColCategory, QString::number(CategoryLanguageEntry));
            row->setText(ColParentId, QString::number(rowId));
            row->setText(ColCountText, CountText(quint64(count)));
            row->setText(ColSizeBytes, QString::number(bytes));
            row->setText(ColLprojPath, path);
            row->setText(ColRemainingSize, QString::number(bytes));
            group->addChild(row);
            f.countRow();
        }
        // The group row exists before its languages are measured, so it can end up without
        // entries, for instance when all of them measure 0 bytes. Deleting the item also takes it
        // out of the root. If ids 41 to 43 were given and 42 goes, 41 and 43 remain.
        if (group->childCount() == 0) {
            delete group; // its row id is not given to the next application
        } else {
            // A group of one application shows its figures without the blanks.
            total += treefigures::WriteFigures(group, treefigures::Count | treefigures::Remaining).bytes;
            setFonts(group, {ColSizeText, ColCountText});
            llCSSize = total;
            f.refreshSelectedLabel();
        }
        emit w.SetLanguageProgressValue(unsigned(i));
    }
    return total;
}

// Tells BuildLanguagesTree whether the shared labels may be cleared, which it does only when none
// of these flags is set.
bool otherCategoryStarted()
{
    return bCacheStarted || bLogStarted || bSystemJunkStarted || bTrashesLeftOversStarted || bManageExtensions
        || bLargeFile || bDuplicateFile;
}

} // namespace

// Rebuilds the tree from scratch on each call. With no applications listed, it only resets the
// controls; otherwise it makes the root, lets one of the two groupings fill it, and writes the
// root's totals last.
void BuildLanguagesTree(QScan &w)
{
    TreeFrame f(w, ScanCategory::Languages);
    QTreeWidget *tree = w.treeWidget;
    // Deletes all rows of an earlier build, so pointers to them must not be used after this.
    tree->clear();
    if (listSoftwareName.isEmpty()) {
        if (!w.bBootVolume)
            w.StopScanTreeButton->hide();
        w.SetButtonEnable();
        bLanguages = false;
        // The scanning and info labels are shared with the other categories, so they are left
        // alone while one of those is marked as started.
        if (!otherCategoryStarted()) {
            w.ScanningLabel->clear();
            w.InfoLabel->clear();
            w.updateCleanupButton();
            w.DotLabel->hide();
        }
        return;
    }

    QTreeWidgetItem *root = groupLookRow(new QTreeWidgetItem(tree), QString());
    SetGroupTitle(root, QT_TRANSLATE_NOOP("QWidget", "Langauges Files"), "QWidget");
    tree->setIconSize(QSize(22, 22));
    nTotalLangItemCount = 0;
    QString style;
    // When the preferences can't be opened, style stays empty and the tree is grouped by
    // application, as it is for any value other than "GroupByLang".
    if (auto prefs = prefs::openPreferences())
        style = prefs->value(QStringLiteral("LangStyle")).toString();
    f.pumpEvents(true);
    if (style == QLatin1String("GroupByLang"))
        byLanguage(f, root);
    else
        byApplication(f, root);
    w.TreeProgressStart(ScanCategory::Languages);

    // No groups remain when the build was stopped before the first one, or when byApplication
    // deleted them all. The root is removed so that no empty heading stays.
    if (root->childCount() == 0) {
        delete root;
        return;
    }
    // Set again here because noteEntryRow sets this title only when an entry row appears, and
    // groups made by byLanguage can be without entries.
    SetGroupTitle(root, kLanguageFiles, "QWidget");
    SetCheck(root, Qt::Checked);
    // Has to come after the grouping, when the groups below the root carry their own figures.
    treefigures::WriteFigures(root, treefigures::Padded | treefigures::Count | treefigures::Remaining);
    root->setFont(ColSizeText, rowFont());
    root->setFont(ColCountText, rowFont());
    root->setText(ColRowId, QString::number(RowLanguages));
    f.refreshSelectedLabel();
    // The build follows its newest group at the bottom; the finished tree
    // opens at its root, as the other trees do.
    tree->scrollToTop();
}

} // namespace languagestree
