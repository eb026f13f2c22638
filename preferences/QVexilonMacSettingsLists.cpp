// The lists of the preferences window: file-type filters, search folders,
// the exclusion list.
#include "common/MacFont.h"
#include "preferences/QVexilonMacSettings.h"

#include "common/Globals.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "preferences/BlackList.h"
#include "preferences/FilterList.h"
#include "common/PrefGlobals.h"
#include "preferences/PrefStore.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>

namespace {

// Bundles pointers to the widgets, pattern list, link list, flag and settings keys of one tab, so
// the filter methods below can serve both tabs with one body. It owns nothing: writing through a
// pointer changes the dialog's own members or the globals, even when the FilterTab itself is
// const. filterTab fills it by position, so the field order here must match both initializer lists
// there.
struct FilterTab
{
    QComboBox *combo;
    QPushButton *remove;
    // Turned on when patterns came from the preferences or from an existing link list; rows just
    // added from the combo box do not turn it on.
    QPushButton *reset;
    QListWidget *list;
    QRadioButton *include;
    QRadioButton *exclude;
    QStringList *patterns;
    // Pointer to the head pointer, so that the address of the global itself is carried and its
    // current value is read at each use.
    FilterLink **head;
    // True means the patterns exclude files, false means they include them.
    bool *flag;
    const char *listKey;
    const char *typeKey;
};

} // namespace

// The widgets, lists and keys of one tab of the Files page.
static FilterTab filterTab(QVexilonMacSettings *w, int tab)
{
    // Tab 0 is the large-file tab; any other number falls through to the duplicates tab.
    if (tab == 0)
        return {w->fileFilterCmbBox_2, w->removeFilterBtn_2, w->RemoveFilterButton_2, w->fileFilterListWidget_2,
                w->includeFileFilterBtnLarge, w->excludeFileFilterBtnLarge, &w->lstLargeFilter, &pFirstFilterLinkLarge,
                &m_bExcludeFile_Large, "LargeFileFilterList", "LargeFileFilterType"};
    return {w->fileFilterCmbBox, w->removeFilterBtn, w->RemoveFilterButton, w->fileFilterListWidget,
            w->includeFileFilterBtnDuplicate, w->excludeFileFilterBtnDuplicate, &w->lstDuplicateFilter,
            &pFirstFilterLinkDuplicate, &m_bExcludeFile_Duplicate, "DuplicateFileFilterList", "DuplicateFileFilterType"};
}

static void addPatternRow(QListWidget *list, const QString &pattern)
{
    // Passing the list as parent appends the row and gives the list ownership of it.
    auto *row = new QListWidgetItem(pattern, list);
    row->setSizeHint(QSize(24, 24));
}

// Splits a stored value and keeps the first copy of each part in its original order, so parts a,
// b, a come back as a, b. The comparison is case-sensitive: *.JPG and *.jpg both stay.
static QStringList uniqueParts(const QString &stored)
{
    QStringList out;
    for (const QString &p : prefs::splitList(stored))
        if (!out.contains(p))
            out << p;
    return out;
}

// Loads both tabs from the preferences into the pattern lists, link lists, flags and radio
// buttons, but leaves the list rows alone; loadFilterTab is the one that fills those. With no
// stored patterns the existing link list is left as it was.
void QVexilonMacSettings::GetFilterSettings()
{
    auto s = prefs::openPreferences();
    for (int tab = 0; tab < 2; ++tab) {
        const FilterTab t = filterTab(this, tab);
        *t.patterns = uniqueParts(s->value(QLatin1String(t.listKey)).toString());
        // A missing key reads as false, so include is the default.
        const bool exclude = s->value(QLatin1String(t.typeKey)).toBool();
        if (!t.patterns->isEmpty())
            prefs::setFilterLinks(*t.head, *t.patterns);
        *t.flag = exclude;
        (exclude ? t.exclude : t.include)->setChecked(true);
    }
}

// Rebuilds one tab from the preferences, rows included. The remove button is not enabled here even
// when rows exist; clicking a row does that.
void QVexilonMacSettings::loadFilterTab(int tab)
{
    const FilterTab t = filterTab(this, tab);
    auto s = prefs::openPreferences();
    t.patterns->clear();
    t.list->clear();
    t.reset->setEnabled(false);
    for (const QString &p : uniqueParts(s->value(QLatin1String(t.listKey)).toString())) {
        *t.patterns << p;
        addPatternRow(t.list, p);
    }
    const bool exclude = s->value(QLatin1String(t.typeKey)).toBool();
    if (t.patterns->isEmpty()) {
        t.list->clear();
        t.remove->setEnabled(false);
        t.include->setEnabled(false);
        t.exclude->setEnabled(false);
    } else {
        t.reset->setEnabled(true);
        t.include->setEnabled(true);
        t.exclude->setEnabled(true);
        prefs::setFilterLinks(*t.head, *t.patterns);
    }
    *t.flag = exclude;
    (exclude ? t.exclude : t.include)->setChecked(true);
}

// Refills the visible tab from its link list. Without a link list the present rows stay and the
// buttons only follow whether there are any.
void QVexilonMacSettings::intializeList()
{
    const FilterTab t = filterTab(this, LargeDuplicateTabIndex == 0 ? 0 : 1);
    const bool rows = t.list->count() > 0;
    t.remove->setEnabled(rows);
    t.include->setEnabled(rows);
    t.exclude->setEnabled(rows);
    t.reset->setEnabled(false);
    if (!*t.head)
        return;
    // From here the link list is the source: the patterns and rows are both replaced by its
    // content, so edits not yet passed on by CreateFileFilterList do not survive.
    t.patterns->clear();
    t.list->clear();
    t.reset->setEnabled(true);
    t.remove->setEnabled(true);
    t.include->setEnabled(true);
    t.exclude->setEnabled(true);
    for (const QString &p : prefs::filterLinkPatterns(*t.head)) {
        *t.patterns << p;
        addPatternRow(t.list, p);
    }
}

// Refills the visible tab's combo box with the translated filter presets.
void QVexilonMacSettings::SetFlags()
{
    const int tab = LargeDuplicateTabIndex == 0 ? 0 : 1;
    const FilterTab t = filterTab(this, tab);
    lstFilterPresets.clear();
    const QStringList &presets = prefs::filterPresets();
    // The large-file tab offers presets 0 to 6, the duplicates tab only 0 to 5, so the preset list
    // must hold at least seven entries and the one at index 6 must stay the one meant for large
    // files alone.
    for (int i = 0; i < (tab == 0 ? 7 : 6); ++i)
        lstFilterPresets << tr(presets.at(i).toLatin1().constData());
    t.combo->clear();
    t.combo->addItems(lstFilterPresets);
    t.combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    t.combo->setCurrentIndex(t.combo->currentIndex() + 1);
}

// Passes the edited patterns of both tabs, whichever is visible, to the link lists that
// intializeList reads back.
void QVexilonMacSettings::CreateFileFilterList()
{
    prefs::setFilterLinks(pFirstFilterLinkLarge, lstLargeFilter);
    prefs::setFilterLinks(pFirstFilterLinkDuplicate, lstDuplicateFilter);
}

// Adds what the combo box shows to the visible tab. One text can yield several patterns, and those
// already listed are skipped. Only the pattern list and the rows change; the link list and the
// preferences do not.
void QVexilonMacSettings::AddFilterFileToList()
{
    const FilterTab t = filterTab(this, LargeDuplicateTabIndex == 0 ? 0 : 1);
    for (const QString &p : prefs::patternsFromText(t.combo->currentText())) {
        if (t.patterns->contains(p))
            continue;
        *t.patterns << p;
        addPatternRow(t.list, p);
    }
    t.include->setEnabled(!t.patterns->isEmpty());
    t.exclude->setEnabled(!t.patterns->isEmpty());
}

void QVexilonMacSettings::RemoveFilterFileFromList()
{
    const FilterTab t = filterTab(this, LargeDuplicateTabIndex == 0 ? 0 : 1);
    if (QListWidgetItem *row = t.list->currentItem()) {
        // The text must be read before the row is deleted. Removing one match is enough because
        // patterns are kept unique when they are loaded or added.
        t.patterns->removeOne(row->text());
        delete row;
    }
    if (t.patterns->isEmpty()) {
        t.remove->setEnabled(false);
        t.include->setEnabled(false);
        t.exclude->setEnabled(false);
    }
}

void QVexilonMacSettings::OnRemoveFilterAdded()
{
    // Elsewhere any index but 0 counts as the duplicates tab; here other values are refused, since
    // this call deletes stored settings.
    if (LargeDuplicateTabIndex != 0 && LargeDuplicateTabIndex != 1)
        return;
    const FilterTab t = filterTab(this, LargeDuplicateTabIndex);
    prefs::freeFilterLinks(*t.head);
    t.list->clear();
    {
        // The inner scope releases the preferences object before the widgets are updated.
        auto s = prefs::openPreferences();
        s->remove(QLatin1String(t.listKey));
        s->remove(QLatin1String(t.typeKey));
    }
    t.remove->setEnabled(false);
    t.reset->setEnabled(false);
    t.include->setEnabled(false);
    t.exclude->setEnabled(false);
    t.patterns->clear();
}

void QVexilonMacSettings::OnLargeItemClick(QListWidgetItem *item)
{
    removeFilterBtn_2->setEnabled(item != nullptr);
}

void QVexilonMacSettings::OnDuplicateItemClick(QListWidgetItem *item)
{
    removeFilterBtn->setEnabled(item != nullptr);
}

void QVexilonMacSettings::OnUnchekInclude()
{
    // The order matters if the two buttons are auto-exclusive: Qt ignores an attempt to uncheck
    // the checked button of such a group, so the other one has to be checked first.
    includeFileFilterBtnDuplicate->setChecked(true);
    excludeFileFilterBtnDuplicate->setChecked(false);
}

void QVexilonMacSettings::OnUnchekExclude()
{
    excludeFileFilterBtnDuplicate->setChecked(true);
    includeFileFilterBtnDuplicate->setChecked(false);
}

void QVexilonMacSettings::ShowTabItem(int index)
{
    // The index must be set first, because both calls below pick their tab from it.
    LargeDuplicateTabIndex = index;
    intializeList();
    SetFlags();
}

void QVexilonMacSettings::SetCmbToolTip(const QString &text)
{
    (LargeDuplicateTabIndex == 0 ? fileFilterCmbBox_2 : fileFilterCmbBox)->setToolTip(text);
}

void QVexilonMacSettings::OnSetEnable(int state)
{
    IOSBackupCheckBox->setChecked(state != 0);
    IOSBackupCheckBox->setEnabled(state != 0);
}

// Sets the check mark the opposite way to OnSetEnable: state 0 checks the box and state 2 clears
// it. Whether the box is enabled is left unchanged.
void QVexilonMacSettings::OnSetDisable(int state)
{
    IOSBackupCheckBox->setChecked(state == 0);
}

// --- search folders -------------------------------------------------------------

void QVexilonMacSettings::addFolder(QTreeWidget *tree, bool bootVolumeList, bool sizeHint)
{
    // The dialog works on mapped paths, so the start folder is mapped here and the choice is
    // mapped back before it is compared or listed.
    const QString home = vex::macPath(strUserPath + strUserName);
    const QString chosen = prefhooks::chooseFolder
        ? prefhooks::chooseFolder(this, QStringLiteral("Open Directory"), home)
        : QFileDialog::getExistingDirectory(this, QStringLiteral("Open Directory"), home,
                                            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // The list is kept in macOS paths, as the scan reads them.
    const QString path = chosen.isEmpty() ? QString() : vex::unmapPath(chosen);
    QStringList listed;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        listed << tree->topLevelItem(i)->text(0);
    // Any refusal text ends the call with the tree unchanged. The folders already listed are
    // passed in so the check can take them into account.
    if (!prefs::folderRefusal(path, listed, bootVolumeList).isEmpty())
        return;
    auto *row = new QTreeWidgetItem(tree, {path});
    if (sizeHint)
        row->setSizeHint(0, QSize(24, 24));
}

// Deletes the first selected row in tree order and returns at once, so each call removes at most
// one folder and the iterator is not used after the deletion.
void QVexilonMacSettings::removeSelectedFolder(QTreeWidget *tree)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *row = *it;
        if (!row->isSelected())
            continue;
        tree->setCurrentItem(row);
        delete row;
        return;
    }
}

void QVexilonMacSettings::OnAddPath() { addFolder(treeWidgetLangForVexilonMac, true, true); }
void QVexilonMacSettings::OnAddPathForUniversal() { addFolder(treeWidgetUniversalForVexilonMac, true, false); }
// For this pair the plain slot works on the Universal tree and the ForUniversal slot on the Lang
// tree, the reverse of the pair above. The remove slots are crossed the same way, so change them
// together.
void QVexilonMacSettings::OnAddPathForScourwell() { addFolder(treeWidgetUniversalForScourwell, false, false); }
void QVexilonMacSettings::OnAddPathForUniversalForScourwell() { addFolder(treeWidgetLangForScourwell, false, true); }
void QVexilonMacSettings::OnRemoveSelectedPath() { removeSelectedFolder(treeWidgetLangForVexilonMac); }
void QVexilonMacSettings::OnRemovePathForUniversal() { removeSelectedFolder(treeWidgetUniversalForVexilonMac); }
void QVexilonMacSettings::OnRemoveSelectedPathForScourwell() { removeSelectedFolder(treeWidgetUniversalForScourwell); }
void QVexilonMacSettings::OnRemovePathForUniversalForScourwell() { removeSelectedFolder(treeWidgetLangForScourwell); }

// --- exclusion list -------------------------------------------------------------

void QVexilonMacSettings::addIgnoreRow(const QString &name, const QString &iconPath)
{
    auto *row = new QTreeWidgetItem(treeWidgetBlackList, {name});
    row->setFont(0, macFont(QStringLiteral("Helvetica neue"), 11));
    row->setForeground(0, QBrush(Qt::white));
    row->setSizeHint(0, QSize(26, 26));
    // Created on the first call and shared by later rows, so it is not built before the
    // application object exists.
    static QFileIconProvider icons;
    row->setIcon(0, icons.icon(QFileInfo(iconPath)));
}

// Expects an empty tree: rows are added without clearing it or looking for duplicates. Sorting is
// on beforehand, so row positions do not follow the snapshot's order. Entries without a name are
// skipped.
void QVexilonMacSettings::AddBlackListItemsinIgnoreList()
{
    treeWidgetBlackList->setAlternatingRowColors(true);
    treeWidgetBlackList->setSortingEnabled(true);
    treeWidgetBlackList->sortByColumn(0, Qt::AscendingOrder);
    // Icons come from each entry's own path; a file of paths in a shared
    // temporary folder is not trusted for them.
    for (const BlackListEntry &r : TakeBlackListSnapshot())
        if (!r.appName.isEmpty())
            addIgnoreRow(blacklist::nameRule(r.appName), r.appPath);
}

void QVexilonMacSettings::OnAddApplicationInIgnoreList()
{
    treeWidgetBlackList->clearSelection();
    const QString caption = QCoreApplication::translate("QDialog", "Open File");
    const QString filter = QCoreApplication::translate("QDialog", "Images (*)");
    const QString start = vex::macPath(QStringLiteral("/Applications"));
    const QString path = prefhooks::chooseFile ? prefhooks::chooseFile(this, caption, start, filter)
                                               : QFileDialog::getOpenFileName(this, caption, start, filter);
    if (path.isEmpty())
        return;
    QString identifier =
        vex::openPlist(path + QStringLiteral("/Contents/Info.plist"))->value(QStringLiteral("CFBundleIdentifier")).toString();
    const QString name = blacklist::nameRule(QFileInfo(path).fileName());
    // An application already listed under exactly this name is only selected and scrolled to;
    // nothing is recorded again.
    const QList<QTreeWidgetItem *> same = treeWidgetBlackList->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!same.isEmpty()) {
        same.first()->setSelected(true);
        treeWidgetBlackList->scrollToItem(same.first(), QAbstractItemView::PositionAtTop);
        return;
    }
    addIgnoreRow(name, path);
    // Plain files and bundles without an identifier get one made from the name: notes becomes
    // com.myfile.notes. This has to come before the two calls below, so that the list in memory
    // and the user's list get the same identifier.
    if (identifier.isEmpty())
        identifier = QStringLiteral("com.myfile.") + name;
    BlackListItems.append(blacklist::makeRecord(name, identifier, path));
    blacklist::addToUserList(strUserBlackListPath, name, identifier, path);
    // The row is looked up again because addIgnoreRow returns nothing and sorting may have placed
    // it anywhere.
    const QList<QTreeWidgetItem *> added = treeWidgetBlackList->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!added.isEmpty()) {
        added.first()->setSelected(true);
        treeWidgetBlackList->scrollToItem(added.first(), QAbstractItemView::PositionAtTop);
    }
}

void QVexilonMacSettings::OnRemoveApplicationFromIgnoreList()
{
    const QList<QTreeWidgetItem *> selected = treeWidgetBlackList->selectedItems();
    if (selected.isEmpty())
        return;
    // The name is copied first, since the row's text is gone once it is deleted. With several rows
    // selected only the first is removed.
    const QString name = blacklist::nameRule(selected.first()->text(0));
    delete selected.first();
    QString identifier;
    // The identifier comes back from the user's list and is then used to find the entry in memory,
    // which is touched only if the first removal succeeds.
    if (blacklist::removeFromUserList(strUserBlackListPath, name, &identifier))
        blacklist::removeFirst(name, identifier);
    treeWidgetBlackList->clearSelection();
    RemoveApplicationButton->setEnabled(false);
}

void QVexilonMacSettings::CheckItemClicked(QTreeWidgetItem *item, int)
{
    if (!item) {
        RemoveApplicationButton->setEnabled(false);
        return;
    }
    // Entries whose name is in the fixed list at BlackListPath cannot be removed, so the button
    // stays off for them.
    RemoveApplicationButton->setEnabled(!blacklist::fixedListHasName(BlackListPath, blacklist::nameRule(item->text(0))));
}

// Applies the click rule to the current selection; an empty selection passes null, which disables
// the button.
void QVexilonMacSettings::CheckItemSelected()
{
    const QList<QTreeWidgetItem *> selected = treeWidgetBlackList->selectedItems();
    CheckItemClicked(selected.isEmpty() ? nullptr : selected.first(), 0);
}
