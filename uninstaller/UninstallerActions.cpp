// Uninstall Now, Stop, the moves to the other tool windows and the layouts
// per interface language.
#include "uninstaller/QUninstaller.h"

#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/StopQuestion.h"
#include "dialogs/UninstallerDialogs.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/HeldNotice.h"
#include "platform/Plist.h"
#include "platform/ProcessRunner.h"
#include "common/MyButtonToolBar.h"
#include "common/PrefGlobals.h"
#include "preferences/QVexilonMacSettings.h"
#include "scan/MyButton.h"
#include "uninstaller/DropArea.h"
#include "common/UninstallerGlobals.h"
#include "common/HomeGlobals.h"
#include "tools/loginitems/LoginItems.h"
#include "tools/memory/QMemoryCleanUpAnalyseWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QSettings>
#include <QTreeWidget>

namespace {
// Column 3 holds the full path. A root of found files has none and adds nothing itself, but its
// children are visited whatever its own mark is, so a partly checked root still gives its checked
// files.
void collectChecked(QTreeWidgetItem *item, QStringList &paths)
{
    if (item->checkState(0) == Qt::Checked && !item->text(3).isEmpty())
        paths.append(item->text(3));
    for (int i = 0; i < item->childCount(); ++i)
        collectChecked(item->child(i), paths);
}

// Takes out the rows whose item is gone; a root without a path leaves when it
// was checked and no row is left under it. Every row left is unchecked, but
// a row whose item could not be removed stays checked.
void dropGoneRows(QTreeWidgetItem *item, const QSet<QString> &gone, const QSet<QString> &failed)
{
    // Counted down, because taking a child out shifts the index of those behind it.
    for (int i = item->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *child = item->child(i);
        // The children go first, so that the count tested below is what is left. A checked root
        // with two removed files has a count of 0 and leaves; had one file failed, the count would
        // be 1 and the root would stay.
        dropGoneRows(child, gone, failed);
        const bool wasChecked = child->checkState(0) == Qt::Checked;
        const QString path = child->text(3);
        if ((!path.isEmpty() && gone.contains(path) && wasChecked)
            || (path.isEmpty() && wasChecked && child->childCount() == 0))
            delete item->takeChild(i);
        else if (child->flags() & Qt::ItemIsUserCheckable)
            child->setCheckState(0, failed.contains(path) ? Qt::Checked : Qt::Unchecked);
    }
}

// Passing the invisible root makes the top-level rows children like the others, so listed
// applications, widgets and plug-ins can be taken out by the same code.
void refreshTree(QTreeWidget *tree, const QSet<QString> &gone, const QSet<QString> &failed)
{
    // This also unchecks the roots that stay, since their empty path is not among the failed ones.
    // The loop below then works out their marks from the rows left: one failed and one unchecked
    // file give a partly checked root, failed files alone a checked one. Rows without children
    // keep the mark they were given here.
    dropGoneRows(tree->invisibleRootItem(), gone, failed);
    // A root left with checked and unchecked rows shows both.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *root = tree->topLevelItem(i);
        if (!(root->flags() & Qt::ItemIsUserCheckable) || root->childCount() == 0)
            continue;
        bool anyChecked = false, anyUnchecked = false;
        for (int c = 0; c < root->childCount(); ++c)
            (root->child(c)->checkState(0) == Qt::Checked ? anyChecked : anyUnchecked) = true;
        root->setCheckState(0, anyChecked ? (anyUnchecked ? Qt::PartiallyChecked : Qt::Checked) : Qt::Unchecked);
    }
}
} // namespace

// On the Apps page an uninstall takes two presses. The first finds the listed applications checked
// and only starts the search for their files; the second finds the tree filled with found files,
// asks and removes. The other pages remove on the first press.
void QUninstaller::DeleteSelectedItemsPath()
{
    // Nothing checked names anything: nothing to ask, nothing to report.
    if (!anyRowToUninstall()) {
        updateUninstallButton();
        return;
    }
    // Checked applications go with what belongs to them: their files are
    // found and offered first, and only what the user then keeps checked goes.
    if (TabIndex == 1 && !appsShowFoundFiles()) {
        SearchSelectedItemsPath();
        return;
    }
    {
        auto warning = makePopup<QUninstallWarning>();
        const int result = warning->exec();
        if (!QPopupDialog::answeredWith(result, warning->StartButton))
            return;
    }
    auto notice = makePopup<QUninstallFinishInfo>();
    notice->fitToLanguage();

    // The page is taken once: a tab pressed meanwhile cannot widen the run.
    const int page = TabIndex;
    if (page < 0 || page > 3)
        return;
    QTreeWidget *tree = treeOf(page);
    // The paths are copied out before anything is removed, so the loop below holds no pointer to a
    // row while it lets events through.
    QStringList paths;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        collectChecked(tree->topLevelItem(i), paths);

    // The removal loop handles events, so clicks still arrive during the run. The page buttons and
    // tabs are disabled for that reason, and m_uninstalling keeps updateUninstallButton from
    // enabling a second uninstall.
    for (int i = 0; i < 4; ++i)
        pageButton(i)->setEnabled(false);
    setTabsEnabled(false);
    m_uninstalling = true;
    updateUninstallButton();
    // A stop left from an earlier search must not skip this run.
    bRiroZuzedovStop = false;
    if (page == 0)
        StopButton->setEnabled(true);

    QSet<QString> gone, failed;
    vex::Told told;
    m_lastFailures.clear();
    // One remover for the run: the record of made links is read once.
    vex::Remover remover(vex::RemoveMode::Recursive);
    for (const QString &path : paths) {
        // Stop counts on the drop page only, where its button was enabled above. Paths not reached
        // are neither gone nor failed: their rows stay in the tree, unchecked.
        if (page == 0 && bRiroZuzedovStop)
            break;
        // Lets a click on Stop be handled between two removals; the removal of a single path is
        // not interrupted by it.
        QCoreApplication::processEvents();
        // A protected application never reaches the remover. It is recorded as failed, so its row
        // stays checked and the closing notice names it with the reason.
        if (uninst::isProtectedApplication(path)) {
            failed.insert(path);
            m_lastFailures.append({path, trClass(QT_TRANSLATE_NOOP("QUninstaller", "protected application"))});
            told.items.append({path, m_lastFailures.last().second, vex::LeftItem::Removal});
            continue;
        }
        const vex::RemoveReport report = remover.remove(path);
        // What stays is said together, each reason once.
        told.add(path, report);
        if (report.gone) {
            gone.insert(path);
        } else {
            failed.insert(path);
            m_lastFailures.append({path, report.error});
        }
    }

    refreshAfterUninstall(page, gone);
    refreshTree(tree, gone, failed);
    StopButton->setEnabled(false);
    for (int i = 0; i < 4; ++i)
        pageButton(i)->setEnabled(true);
    setTabsEnabled(true);
    // Must be cleared before updateUninstallButton is called below, which keeps the button
    // disabled as long as it is set.
    m_uninstalling = false;

    if (page == 0) {
        if (m_pDropArea->topLevelItemCount() == 0) {
            // Nothing left to list: the page as when it is shown.
            resetDropPage();
        } else {
            DeleteButtonBottom->show();
        }
    } else if (tree->topLevelItemCount() > 0) {
        // The selected row may be among those removed, so the first row left is selected and the
        // panel describes an item that is still listed.
        tree->clearSelection();
        QTreeWidgetItem *first = tree->topLevelItem(0);
        first->setSelected(true);
        showInfo(panelOf(page), first);
        tree->scrollToTop();
        DeleteButtonBottom->show();
    } else if (page == 1) {
        listApplicationsAgain();
    } else {
        tree->hide();
        tree->clear();
        InfoPanel &panel = panelOf(page);
        for (QLabel *l : panel.labels())
            l->hide();
        panel.listingLabel->hide();
        QLabel *container = pageContainer(page);
        container->show();
        startListingAnimation(container);
        container->setStyleSheet(QStringLiteral("QLabel {background-color : #60606d;}"));
    }
    // What could not be removed stays checked, ready to try again.
    updateUninstallButton();

    told.files << vex::settledLeftCopies();
    // There can be lines to show although no path failed, since the settled copies add theirs.
    // Whether anything failed is therefore passed on separately.
    if (!told.isEmpty()) {
        // The notice says what could not be removed instead of reporting success.
        notice->listNotRemoved(!m_lastFailures.isEmpty(), told.lines());
    }
    const int result = notice->exec();
    if (QPopupDialog::answeredWith(result, notice->ButtonOkUninstall))
        notice->hide();
}

void QUninstaller::refreshAfterUninstall(int page, const QSet<QString> &)
{
    if (page == 0)
        StopButton->setEnabled(false);
}

void QUninstaller::OnCancel()
{
    {
        auto question = makePopup<QUninstallStopWarning>();
        // A search that ends first withdraws the question (OnDragProcessFinish).
        const int result = askStopQuestion(StoppableRun::Uninstaller, *question);
        if (!QPopupDialog::answeredWith(result, question->ButtonYes))
            return;
    }
    // The flag is polled by the file search, by the loop that measures what was found and by the
    // readers that fill the trees.
    bRiroZuzedovStop = true;
    // Only what this program started is ended; the searches themselves poll
    // the flag.
    vex::stopOwnChildren();
    if (m_pDropArea->topLevelItemCount() == 0)
        m_pDropArea->clearDropArea();
    // The window leaves its busy state at once, without waiting for the worker. The stopped search
    // still queues what it has and sends its signal later.
    OnDragProcessFinish();
}

void QUninstaller::resetDropPage()
{
    m_pDropArea->clearDropArea();
    // The tree out of sight gives the drop picture the page.
    m_pDropArea->hide();
    updateUninstallButton();
}

// ---- Navigation ----

void QUninstaller::navigateTo(ToolTab which)
{
    // The Uninstall tab is this window itself, so there is nowhere to go.
    switch (which) {
    case ToolTab::Vexilon: OnVexilon(); break;
    case ToolTab::Ram: OnStartAnalyzingMemoryStatus(); break;
    case ToolTab::LoginItem: OnLoginItems(); break;
    case ToolTab::Preferences: OnPreferences(); break;
    case ToolTab::Uninstall: break;
    }
}

void QUninstaller::storeGeometry()
{
    // The stored value is the form QWidget::restoreGeometry reads. The plain rectangle in
    // windowGeometry is a separate thing: it places the next window where this one stands.
    QSettings settings(QStringLiteral("Quarnel"), QStringLiteral("VexilonMacGeometry"));
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
}

void QUninstaller::OnLoginItems()
{
    storeGeometry();
    QCoreApplication::processEvents();
    auto *login = static_cast<LoginItems *>(pLogLoginItems);
    if (!login)
        return;
    login->FindLoginItems();
    windowGeometry = geometry();
    login->setGeometry(windowGeometry);
    // Shown before this window hides, so the change leaves no moment without a window.
    login->show();
    hide();
}

void QUninstaller::OnStartAnalyzingMemoryStatus()
{
    auto *memory = static_cast<QMemoryCleanUpAnalyseWidget *>(pGlobalMemoryCleanUpAnalyseWidget);
    if (!memory)
        return;
    resetDropPage();
    storeGeometry();
    windowGeometry = geometry();
    // The texts, the movie and the visible frames are set before the window is shown, and the
    // analysis starts last, so the window appears in its waiting state and not with an earlier
    // result.
    memory->LabelCleanUp2->setFont(QFont(QStringLiteral("Helvetica Neue"), 16));
    memory->LabelCleanUp2->setStyleSheet(QStringLiteral("QLabel {color : #ffffff;}"));
    memory->LabelCleanUp2->setText(trClass(QT_TRANSLATE_NOOP("QUninstaller", "Scanning System Memory")));
    memory->LabelStatusText->setText(trClass(QT_TRANSLATE_NOOP("QUninstaller", "Wait while scanning system memory...")));
    memory->AnalysingLabel->setMovie(memory->m_pMovie);
    memory->m_pMovie->start();
    memory->FrameRightMemory->hide();
    memory->CleanUpNow_Button->hide();
    memory->FrameMemGif->show();
    memory->setGeometry(windowGeometry);
    memory->show();
    hide();
    memory->StartAnalysingMemoryStatus();
}

void QUninstaller::OnPreferences()
{
    if (!m_pGlobalVexilonMacSettings)
        return;
    bReset = true;
    resetDropPage();
    storeGeometry();
    windowGeometry = geometry();
    m_pGlobalVexilonMacSettings->setGeometry(windowGeometry);
    windowNumberForLoginItem = 3;
    m_pGlobalVexilonMacSettings->GetInitialSettings();
    m_pGlobalVexilonMacSettings->show();
    hide();
    // Read after GetInitialSettings, so for this box the value in the preference file has the last
    // word.
    const bool ios = vex::openPlist(strPrefFileSettingPath)->value(QStringLiteral("iOSLargeFileClean")).toBool();
    m_pGlobalVexilonMacSettings->IOSBackupCheckBox->setChecked(ios);
}

void QUninstaller::OnVexilon()
{
    // Only window numbers 1 and 2 name a window to return to; for any other a null pointer is
    // passed on.
    handOverToCleanUp(this, windowNumber == 2 ? pQScanWindow : windowNumber == 1 ? pQSelectVolume : nullptr);
}

void QUninstaller::OnPressDragDrop()
{
    OnShowPressImageUninstall();
    bDropArea = true;
    OnShowPressImageDragDrop();
    for (int i : {3, 1, 2, 0})
        pageButton(i)->setEnabled(true);
}

// ---- Layouts ----

namespace {
// The measures that differ between languages, one row of kLayouts for each. A width marked as kept
// leaves the widget as it stands, so the result can depend on the layout applied before.
struct LanguageLayout {
    int width;
    int captionWidth;
    int tabWidth;
    int loginTabWidth;
    int uninstallWidth;   ///< 0: kept
    int frameWidth;       ///< 0: kept
    int pageFontSize;
};
// The order of the rows is the index the Set...Geometry methods pass. Index 1, French, gives a
// window width of 1058, captions of 78, tabs of 134 and 146, an uninstall button of 185, an
// unchanged frame and a page font of 12. A new row has to go at the end or those numbers must
// change with it.
const LanguageLayout kLayouts[] = {
    // German, French, Italian, Spanish, English
    {1060, 78, 105, 105, 0, 0, 13},
    {1058, 78, 134, 146, 185, 0, 12},
    {980, 85, 117, 127, 154, 258, 13},
    {1100, 82, 117, 124, 0, 0, 12},
    {960, 78, 86, 86, 154, 258, 13},
};
// In the order of the page buttons. The macro only marks the words for translation; trClass looks
// them up each time a layout is applied. The doubled ampersand shows as a single one on a button.
const char *const kPageCaptions[] = {QT_TRANSLATE_NOOP("QUninstaller", "Drag && Drop App"),
                                     QT_TRANSLATE_NOOP("QUninstaller", "Apps"),
                                     QT_TRANSLATE_NOOP("QUninstaller", "Widgets"),
                                     QT_TRANSLATE_NOOP("QUninstaller", "Plugins")};
} // namespace

// The index is used unchecked and must be from 0 to 4. The captions are set again here as well as
// the sizes, so one call brings both to the current language.
void QUninstaller::applyLanguageLayout(int language)
{
    const LanguageLayout &l = kLayouts[language];
    for (InfoPanel *p : {&m_app, &m_widget, &m_plugin})
        for (QLabel *c : {p->sizeCaption, p->whereCaption, p->createdCaption, p->modifiedCaption})
            c->setFixedSize(l.captionWidth, 24);
    const char *titles[] = {QT_TRANSLATE_NOOP("QUninstaller", "App Information"),
                            QT_TRANSLATE_NOOP("QUninstaller", "Widget Information"),
                            QT_TRANSLATE_NOOP("QUninstaller", "Plugin Information")};
    // In the same order as titles above, since one index reads both.
    InfoPanel *panels[] = {&m_app, &m_widget, &m_plugin};
    for (int i = 0; i < 3; ++i) {
        panels[i]->title->setText(trClass(titles[i]));
        panels[i]->sizeCaption->setText(trClass(QT_TRANSLATE_NOOP("QUninstaller", "    Size :       ")));
        panels[i]->whereCaption->setText(trClass(QT_TRANSLATE_NOOP("QUninstaller", "    Where :       ")));
        panels[i]->createdCaption->setText(trClass(QT_TRANSLATE_NOOP("QUninstaller", "    Created :       ")));
        panels[i]->modifiedCaption->setText(trClass(QT_TRANSLATE_NOOP("QUninstaller", "    Modified :       ")));
    }
    m_pSelectCategoryLabel->setText(trClass(QT_TRANSLATE_NOOP("QUninstaller", "      Select Category")));
    for (int i = 0; i < 4; ++i)
        pageButton(i)->setText(trClass(kPageCaptions[i]));
    applyFrameLayout({l.width, 650, l.tabWidth, l.loginTabWidth});
    if (l.uninstallWidth)
        DeleteButtonBottom->setFixedWidth(l.uninstallWidth);
    if (l.frameWidth)
        FrameUnintallerItem->setFixedWidth(l.frameWidth);
    for (int i = 0; i < 4; ++i)
        pageButton(i)->setFont(QFont(QStringLiteral("Helvetica neue"), l.pageFontSize));
}

void QUninstaller::SetGermanGeometry() { applyLanguageLayout(0); }
void QUninstaller::SetFrenchGeometry() { applyLanguageLayout(1); }
void QUninstaller::SetItalianGeometry() { applyLanguageLayout(2); }
void QUninstaller::SetSpanishGeometry() { applyLanguageLayout(3); }
void QUninstaller::SetEnglishGeometry() { applyLanguageLayout(4); }
