// Category pages, the toolbar and frame, and the per-language layouts of the
// results window.
#include "scan/QScan.h"

#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/SideButton.h"
#include "scan/MyButton.h"
#include "scan/QScanParts.h"
#include "scan/ResultsLayout.h"
#include "scan/ScanGlobals.h"
#include "scan/ScanLinks.h"
#include "scan/trees/ResultRow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QTreeWidget>

using namespace scanparts;

// ---------------------------------------------------------------- pages

void QScan::openCategoryPage(ScanCategory c)
{
    // Opening a page means more than raising its tree: the button's down state set here is what
    // openPage() and the hover slots read later, so picture, movie, down state and visible tree
    // have to change together.
    ScanCategoryUi &page = cat(c);
    page.button->setStyleSheet(sideButtonSheet(QLatin1String(page.pressedPicture)));
    for (int i = 0; i < kScanCategoryCount; ++i) {
        ScanCategoryUi &u = m_categories[i];
        // One label shows its busy movie and the rest their idle one. QLabel takes no ownership of
        // a movie, so these stay with the category's entry.
        u.gifLabel->setMovie(i == index(c) ? u.busy.get() : u.idle.get());
    }
    for (int i = 0; i < kScanCategoryCount; ++i) {
        if (i != index(c))
            m_categories[i].button->setStyleSheet(sideButtonSheet(QLatin1String(m_categories[i].normalPicture)));
    }
    // BinaryButton has no entry in m_categories, so the loops miss it and it is reset by hand,
    // here and for its down state below.
    BinaryButton->setStyleSheet(sideButtonSheet(QStringLiteral("img_LogNormal.png")));
    for (int i = 0; i < kScanCategoryCount; ++i) {
        if (i != index(c))
            m_categories[i].button->setDown(false);
    }
    BinaryButton->setDown(false);
    // Set after the others are cleared, so that this is the one category button left down and
    // openPage() finds this page.
    page.button->setDown(true);
    // Marks the page switch as pending for the next tree build, see TreeProgressStart().
    bStartProgress = true;
    for (int i = 0; i < kScanCategoryCount; ++i)
        m_categories[i].tree->setVisible(i == index(c));
}

// Serves both the hover and the normal slots: the look depends on whether the button is down, not
// on where the mouse is. The open page's button thus keeps its pressed picture and busy movie when
// the pointer leaves it.
void QScan::hoverCategoryButton(ScanCategory c)
{
    ScanCategoryUi &u = cat(c);
    const bool down = u.button->isDown();
    u.button->setStyleSheet(sideButtonSheet(QLatin1String(down ? u.pressedPicture : u.normalPicture)));
    u.gifLabel->setMovie(down ? u.busy.get() : u.idle.get());
}

// Restores the pressed look and lifts the other buttons. It switches no page: the trees,
// bStartProgress and this button's own down state stay as they are.
void QScan::releaseCategoryButton(ScanCategory c)
{
    ScanCategoryUi &u = cat(c);
    u.button->setStyleSheet(sideButtonSheet(QLatin1String(u.pressedPicture)));
    u.gifLabel->setMovie(u.busy.get());
    for (int i = 0; i < kScanCategoryCount; ++i) {
        if (i != index(c))
            m_categories[i].button->setDown(false);
    }
    BinaryButton->setDown(false);
}

// Finds the page through the down states that openCategoryPage() leaves. When no button is down it
// returns false and does not touch `category`, so callers must check the result before using it.
bool QScan::openPage(ScanCategory &category) const
{
    for (int i = 0; i < kScanCategoryCount; ++i) {
        if (m_categories[i].button->isDown()) {
            category = categoryAt(i);
            return true;
        }
    }
    return false;
}

// Defines the four mouse slots of one category button. The suffix must match the slot names
// declared in the class: Catch with ScanCategory::Cache gives OnShowPressImageCatch(), which opens
// the cache page. A suffix the header does not declare fails to compile.
#define VEX_PAGE_SLOTS(Suffix, Category)                                                 \
    void QScan::OnShowHoverImage##Suffix() { hoverCategoryButton(Category); }              \
    void QScan::OnShowNormalImage##Suffix() { hoverCategoryButton(Category); }             \
    void QScan::OnShowPressImage##Suffix() { openCategoryPage(Category); }                 \
    void QScan::OnShowReleaseImageImage##Suffix() { releaseCategoryButton(Category); }

VEX_PAGE_SLOTS(Log, ScanCategory::Log)
VEX_PAGE_SLOTS(Extension, ScanCategory::Extensions)
VEX_PAGE_SLOTS(Catch, ScanCategory::Cache)
VEX_PAGE_SLOTS(Duplicate, ScanCategory::Duplicates)
VEX_PAGE_SLOTS(Junk, ScanCategory::SystemJunk)
VEX_PAGE_SLOTS(Large, ScanCategory::LargeFiles)
VEX_PAGE_SLOTS(Trash, ScanCategory::TrashLeftOvers)
VEX_PAGE_SLOTS(Language, ScanCategory::Languages)
#undef VEX_PAGE_SLOTS

// ---------------------------------------------------------------- tool tabs

namespace {
struct TabPictures { const char *normal; const char *pressed; };
// Indexed by int(Tab), so the rows must keep the order of the enum: Tab::Uninstall is 2 and takes
// the third row. A tab added to the enum needs its row at the same place.
const TabPictures kTabPictures[] = {
    {"img_VexilonNormal.png", "img_VexilonPressed.png"},
    {"img_RamMemoryNormal.png", "img_RamMemoryPressed.png"},
    {"img_UninstallerNormal.png", "img_UninstallerPressed.png"},
    {"img_LoginItemNormal.png", "img_LoginItemPressed.png"},
    {"img_PreferencesNormal.png", "img_PreferencesPreseed.png"},
};
} // namespace

MyButton *QScan::tabButton(Tab tab) const
{
    switch (tab) {
    case Tab::Vexilon: return VexilonTab;
    case Tab::Ram: return MemoryTab;
    case Tab::Uninstall: return UninstallTab;
    case Tab::LoginItem: return LoginItemsTab;
    case Tab::Preferences: return PreferencesTab;
    }
    // Reached only by a value outside the enum; it gives the function a result on every path.
    return VexilonTab;
}

// Changes the picture only; the down state is left to the callers.
void QScan::setTabLook(Tab tab, bool pressed)
{
    const TabPictures &p = kTabPictures[int(tab)];
    tabButton(tab)->setStyleSheet(tabStyle(QLatin1String(pressed ? p.pressed : p.normal)));
}

// As with the category buttons, the picture follows the down state, so a pressed tab keeps its
// look while the pointer passes over it.
void QScan::tabHover(Tab tab) { setTabLook(tab, tabButton(tab)->isDown()); }

// Lifts the other tabs but leaves their pictures alone, since tabPress() has already set those to
// normal.
void QScan::tabRelease(Tab tab)
{
    setTabLook(tab, true);
    for (Tab t : {Tab::Vexilon, Tab::Ram, Tab::Uninstall, Tab::LoginItem, Tab::Preferences}) {
        if (t != tab)
            tabButton(t)->setDown(false);
    }
}

// Makes this the one tab that is down and looks pressed. It only marks the tab; opening the tool
// is left to the slot that calls it.
void QScan::tabPress(Tab tab)
{
    tabButton(tab)->setDown(true);
    setTabLook(tab, true);
    for (Tab t : {Tab::Vexilon, Tab::Ram, Tab::Uninstall, Tab::LoginItem, Tab::Preferences}) {
        if (t != tab)
            setTabLook(t, false);
    }
    for (Tab t : {Tab::Vexilon, Tab::Ram, Tab::Uninstall, Tab::LoginItem, Tab::Preferences}) {
        if (t != tab)
            tabButton(t)->setDown(false);
    }
}

// Marks the tab and nothing else, while the press slots of the other four tabs go on to navigate.
void QScan::OnShowPressImageVexilon() { tabPress(Tab::Vexilon); }
void QScan::OnShowHoverImageVexilon() { tabHover(Tab::Vexilon); }
void QScan::OnShowNormalImageVexilon() { tabHover(Tab::Vexilon); }
void QScan::OnShowReleaseImageVexilon() { tabRelease(Tab::Vexilon); }
void QScan::OnShowHoverImageRam() { tabHover(Tab::Ram); }
void QScan::OnShowNormalImageRam() { tabHover(Tab::Ram); }
// The tab is marked before navigating, so its look is already right when the navigation handler
// runs.
void QScan::OnShowPressImageRam() { tabPress(Tab::Ram); OnStartAnalyzingMemoryStatus(); }
void QScan::OnShowReleaseImageRam() { tabRelease(Tab::Ram); }
void QScan::OnShowHoverImageUninstall() { tabHover(Tab::Uninstall); }
void QScan::OnShowNormalImageUninstall() { tabHover(Tab::Uninstall); }
void QScan::OnShowPressImageUninstall() { tabPress(Tab::Uninstall); OnUninstaller(); }
void QScan::OnShowReleaseImageUninstall() { tabRelease(Tab::Uninstall); }
void QScan::OnShowHoverImageLoginItem() { tabHover(Tab::LoginItem); }
void QScan::OnShowNormalImageLoginItem() { tabHover(Tab::LoginItem); }
void QScan::OnShowPressImageLoginItem() { tabPress(Tab::LoginItem); OnLoginItems(); }
void QScan::OnShowReleaseImageLoginItem() { tabRelease(Tab::LoginItem); }
void QScan::OnShowHoverImagePreferences() { tabHover(Tab::Preferences); }
void QScan::OnShowNormalImagePreferences() { tabHover(Tab::Preferences); }
void QScan::OnShowPressImagePreferences() { tabPress(Tab::Preferences); OnPreferences(); }
void QScan::OnShowReleaseImagePreferences() { tabRelease(Tab::Preferences); }

// The window does not open the tools itself: it hands itself and the wanted target to the navigate
// link. The update check and help go the same way without marking a tab.
void QScan::OnStartAnalyzingMemoryStatus() { scanLinks().navigate(this, ScanNavigation::Memory); }
void QScan::OnUninstaller() { scanLinks().navigate(this, ScanNavigation::Uninstaller); }
void QScan::OnLoginItems() { scanLinks().navigate(this, ScanNavigation::LoginItems); }
void QScan::OnPreferences() { scanLinks().navigate(this, ScanNavigation::Preferences); }
void QScan::OnCheckUpdateQScan() { scanLinks().navigate(this, ScanNavigation::UpdateCheck); }
void QScan::OpenHelpToolBar() { scanLinks().navigate(this, ScanNavigation::Help); }

// Only raises the flag and returns at once; nothing is waited for here.
void QScan::OnStopTree() { bStopTree = true; }

// ---------------------------------------------------------------- frame

void QScan::OnMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void QScan::OnMinimized() { showMinimized(); }

void QScan::OnClose()
{
    ScanLinks &links = scanLinks();
    // Quitting frees the result lists, which a running worker still writes.
    if (IsScanBusy()) {
        // Only a notice: its answer is not used, and the window stays open whatever it is.
        links.ask(ScanQuestion::RunningNotice);
        return;
    }
    if (!links.ask(ScanQuestion::Exit))
        return;
    // Comes after the user's consent, as the results are gone afterwards; a refused exit leaves
    // them in place.
    CleanList();
    links.quit();
}

void QScan::closeEvent(QCloseEvent *event)
{
    ScanLinks &links = scanLinks();
    // Asked before any worker is stopped, so a refusal leaves a running scan untouched. Unlike
    // OnClose(), a busy scan does not block this way out: its workers are stopped and waited for.
    if (!links.ask(ScanQuestion::CloseEvent)) {
        event->ignore();
        return;
    }
    // Threads may not outlive the program's objects.
    StopAllWorkersAndWait();
    event->accept();
    links.quit();
}

void QScan::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragged = false;
    // Two measures of the same press: the point inside the widget, which keeps the window under
    // the cursor while dragging, and the offset from the frame's corner, which decides whether the
    // press was in the drag strip.
    m_pressPoint = event->pos();
    m_pressOffset = event->globalPos() - frameGeometry().topLeft();
    dragged = true;
}

void QScan::mouseReleaseEvent(QMouseEvent *) { dragged = false; }

void QScan::mouseMoveEvent(QMouseEvent *event)
{
    // Only a press in the top strip moves the window: one at offset 67 drags, one at 68 does not.
    // The button is tested as well, so a move without the left button held does nothing even if
    // `dragged` is still set.
    if (m_pressOffset.y() <= 67 && dragged && (event->buttons() & Qt::LeftButton)) {
        // Pressed at (100, 20) and with the cursor now at (600, 320) on the screen, the window
        // moves to (500, 300).
        move(event->globalPos() - m_pressPoint);
        event->accept();
    }
}

// ---------------------------------------------------------------- languages

void QScan::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's own texts come first, because the layout and the tree headers then set their
        // words and sizes over them.
        retranslateUi(this);
        SetFixedSizeWidget();
        retranslateTrees();
    }
    QWidget::changeEvent(event);
}

void QScan::retranslateTrees()
{
    for (QTreeWidget *t : allTrees(*this)) {
        if (QTreeWidgetItem *header = t->headerItem()) {
            // The padding is added outside tr(), so the text looked up is plain "File Name". The
            // trailing spaces in the two headers below are part of their lookup text; trimming
            // them would lose the translation.
            header->setText(0, tr("File Name") + QString(106, QLatin1Char(' ')));
            header->setText(2, tr("Size    "));
            header->setText(10, tr("Count    "));
        }
        ResultRow::RetranslateGroupTitles(t);
    }
}

void QScan::SetFixedSizeWidget()
{
    switch (currentLayoutLanguage()) {
    case LayoutLanguage::German: SetGermanGeometry(); break;
    case LayoutLanguage::French: SetFrenchGeometry(); break;
    case LayoutLanguage::Italian: SetItalianGeometry(); break;
    case LayoutLanguage::Spanish: SetSpanishGeometry(); break;
    // Leaves sizes and captions as they are.
    case LayoutLanguage::None: break;
    case LayoutLanguage::English: SetEnglishGeometry(); break;
    }
}

void QScan::SetGermanGeometry() { applyLayout(resultsLayout(LayoutLanguage::German)); }
void QScan::SetFrenchGeometry() { applyLayout(resultsLayout(LayoutLanguage::French)); }
void QScan::SetItalianGeometry() { applyLayout(resultsLayout(LayoutLanguage::Italian)); }
void QScan::SetSpanishGeometry() { applyLayout(resultsLayout(LayoutLanguage::Spanish)); }
void QScan::SetEnglishGeometry() { applyLayout(resultsLayout(LayoutLanguage::English)); }

void QScan::applyLayout(const ResultsLayout &l)
{
    // Widths are set before the size labels are laid out again, since relayoutSizeLabel() is given
    // the new word width. That happens only where convertUnitWord() returns true.
    LabelUnCheck3->setFixedHeight(wordHeight(LabelUnCheck3, l.uncheck3Height));
    LabelUncheck3Size = l.uncheck3Width;
    LabelUnCheck3->setFixedWidth(LabelUncheck3Size);
    if (convertUnitWord(strLabelUnchekChange, l.frenchUnits))
        relayoutSizeLabel(LabelUnCheck2, LabelUnCheck4, strLabelUnchekChange, 6, LabelUncheck3Size);
    LabelTotal3Size = l.total3Width;
    LabelTotal3->setFixedWidth(LabelTotal3Size);
    LabelTotal3->setFixedHeight(wordHeight(LabelTotal3, 16));
    if (convertUnitWord(strLabelTotalChange, l.frenchUnits))
        relayoutSizeLabel(LabelTotal2, LabelTotal4, strLabelTotalChange, 5, LabelTotal3Size);

    SelectCategoryLabel->setText(tr("      Select Category"));
    MemoryTab->setText(tr("Memory"));
    UninstallTab->setText(tr("Uninstall"));
    LoginItemsTab->setText(tr("Login Items"));
    PreferencesTab->setText(tr("Preferences"));
    VexilonTab->setText(tr("Vexilon"));

    // QT_TR_NOOP only marks the words for the translation tools; tr() looks them up in the loop
    // below, at each call, so a language change takes effect. The rows must number
    // kCaptionButtonCount: with a larger count the loops would call through null buttons. "&&"
    // shows as one "&", as a single one would mark a shortcut key.
    const struct { MyButton *button; const char *text; } captions[kCaptionButtonCount] = {
        {LogButton, QT_TR_NOOP("Log Files")},
        {ExtensionButton, QT_TR_NOOP("Manage Extensions")},
        {CacheButton, QT_TR_NOOP("Cache Files")},
        {DuplicateButton, QT_TR_NOOP("Duplicate Files")},
        {LanguageButton, QT_TR_NOOP("Language Files")},
        {JunkButton, QT_TR_NOOP("Junk Files")},
        {LargeButton, QT_TR_NOOP("Large Files")},
        {TrashButton, QT_TR_NOOP("Trashes && Leftovers")},
    };
    for (int i = 0; i < kCaptionButtonCount; ++i)
        captions[i].button->setText(tr(captions[i].text));

    resize(l.width, l.height);
    for (MyButton *t : {MemoryTab, UninstallTab, PreferencesTab, VexilonTab})
        t->setFixedWidth(l.tabWidth);
    // The login items tab has a width of its own in each layout; the other four share one.
    LoginItemsTab->setFixedWidth(l.loginTabWidth);
    RemoveFileButton->setFixedWidth(l.removeButtonWidth);
    for (int i = 0; i < kCaptionButtonCount; ++i)
        captions[i].button->setFont(QFont(QStringLiteral("Helvetica neue"), l.buttonPointSize));
}
