/*
 * Gives the tool windows a common frame: a strip of five tabs, window and help buttons, dragging
 * and closing, with helpers for help pages, questions and quitting. CreateToolBarItems has to run
 * before the tabs can be used; from then on the mouse signals of a tab pass through small slots to
 * showTabPress, showTabHover or showTabRelease. The down state of the buttons is the only record
 * of the selected tab, and a press ends by calling navigateTo with it. Questions and quitting go
 * through replaceable functions kept in static variables.
 */
#include "common/ToolWindowShell.h"

#include "common/ButtonLooks.h"

#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/Language.h"
#include "platform/Plist.h"
#include "platform/ProcessRunner.h"
#include "platform/UrlOpener.h"
#include "common/MyButtonToolBar.h"
#include "common/PrefGlobals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

namespace toolshell {

namespace {
// tabLook() uses the numeric value of a ToolTab as index, so the rows must stand in the order of
// the enum, Vexilon at 0 to Preferences at 4. A new row also needs a case in tab() and wider
// limits in the loops that count to 5.
const TabLook kTabs[] = {
    {ToolTab::Vexilon, QT_TRANSLATE_NOOP("QSelectVolume", "Vexilon"), "img_VexilonNormal.png", "img_VexilonPressed.png"},
    {ToolTab::Ram, QT_TRANSLATE_NOOP("QSelectVolume", "Memory"), "img_RamMemoryNormal.png", "img_RamMemoryPressed.png"},
    {ToolTab::Uninstall, QT_TRANSLATE_NOOP("QSelectVolume", "Uninstall"), "img_UninstallerNormal.png",
     "img_UninstallerPressed.png"},
    {ToolTab::LoginItem, QT_TRANSLATE_NOOP("QSelectVolume", "Login Items"), "img_LoginItemNormal.png",
     "img_LoginItemPressed.png"},
    // The pressed picture is spelled so in the resources.
    {ToolTab::Preferences, QT_TRANSLATE_NOOP("QSelectVolume", "Preferences"), "img_PreferencesNormal.png",
     "img_PreferencesPreseed.png"},
};

// A static inside the function is built at the first call, so setAsker() works even while other
// static objects are being set up. While it is empty, ask() shows its dialog.
Asker &asker()
{
    static Asker a;
    return a;
}


// An empty code means no online page in the current language; helpPageUrl() then takes English or
// gives up, as its caller asks.
QString languageCodeForHelp()
{
    // Japanese and Chinese have no online pages.
    switch (languageOfFlags(pApp)) {
    case GlobalApp::German: return QStringLiteral("de");
    case GlobalApp::French: return QStringLiteral("fr");
    case GlobalApp::Italian: return QStringLiteral("it");
    case GlobalApp::Spanish: return QStringLiteral("es");
    case GlobalApp::English: return QStringLiteral("en");
    default: return QString();
    }
}

QString helpSite()
{
    QString site;
    const QString linkPlist = pApp.strLinkPlistPath.isEmpty() ? strPlistPath : pApp.strLinkPlistPath;
    if (!linkPlist.isEmpty())
        site = vex::openPlist(linkPlist)->value(QStringLiteral("HelpSiteLink")).toString().trimmed();
    if (site.isEmpty())
        site = QStringLiteral("https://www.vexilonmac.example");
    // helpPageUrl() appends a text that begins with a slash, so one left here would be doubled in
    // the address.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}
} // namespace

const TabLook *tabLooks()
{
    return kTabs;
}

const TabLook &tabLook(ToolTab tab)
{
    return kTabs[static_cast<int>(tab)];
}


// The 4 px margins at the ends of a bar are the room in which the 4 px arrow fields are placed, so
// the two sizes have to change together. The last rule colours selected tree rows, not scroll
// bars.
QString scrollBarStyle()
{
    static const QString style = QStringLiteral(
        "QScrollBar:vertical{border-image: url(:/images/Resources/ScrollBar/scrollbar_bg.png) 4 0 4 0 stretch "
        "stretch;width: 12px;margin: 4px 0 4px 0;padding-top: -5px;padding-bottom: -5px;border-width: 4px 0px 4px "
        "0px;}"
        "QScrollBar::handle:vertical{border-image: url(:/images/Resources/ScrollBar/scrollbar_body.png) 4 0 4 0 "
        "stretch stretch;border-width: 4px 0px 4px 0px;min-height: 16px;}"
        "QScrollBar::handle:vertical:hover{border-image: url(:/images/Resources/ScrollBar/scrollbar_body_hover.png) "
        "4 0 4 0 stretch stretch;border-width: 4px 0px 4px 0px;}"
        "QScrollBar::handle:vertical:pressed{border-image: "
        "url(:/images/Resources/ScrollBar/scrollbar_body_pressed.png) 4 0 4 0 stretch stretch;border-width: 4px "
        "0px 4px 0px;}"
        "QScrollBar::sub-line:vertical{border: none;background: none;height: 4px;subcontrol-position: "
        "top;subcontrol-origin: margin;}"
        "QScrollBar::add-line:vertical{border: none;background: none;height: 4px;subcontrol-position: "
        "bottom;subcontrol-origin: margin;}"
        "QScrollBar::up-arrow:vertical{background: url(:/images/Resources/ScrollBar/scrollbar_upArrow.png);width: "
        "12px;height: 4px;}"
        "QScrollBar::up-arrow:vertical:hover{background: "
        "url(:/images/Resources/ScrollBar/scrollbar_upArrow_hover.png);}"
        "QScrollBar::up-arrow:vertical:pressed{background: "
        "url(:/images/Resources/ScrollBar/scrollbar_upArrow_pressed.png);}"
        "QScrollBar::down-arrow:vertical{background: "
        "url(:/images/Resources/ScrollBar/scrollbar_downArrow.png);width: 12px;height: 4px;}"
        "QScrollBar::down-arrow:vertical:hover{background: "
        "url(:/images/Resources/ScrollBar/scrollbar_downArrow_hover.png);}"
        "QScrollBar::down-arrow:vertical:pressed{background: "
        "url(:/images/Resources/ScrollBar/scrollbar_downArrow_pressed.png);}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: none;}"
        "QScrollBar:horizontal{border-image: url(:/images/Resources/ScrollBar/scrollbar_h_bg.png) 0 6 0 6 stretch "
        "stretch;height: 12px;margin: 0 4px 0 4px;padding-left: -6px;padding-right: -6px;border-width: 0px 6px 0px "
        "6px;}"
        "QScrollBar::handle:horizontal{border-image: url(:/images/Resources/ScrollBar/scrollbar_h_body.png) 0 6 0 6 "
        "stretch stretch;border-width: 0px 6px 0px 6px;min-width: 16px;}"
        "QScrollBar::handle:horizontal:hover{border-image: "
        "url(:/images/Resources/ScrollBar/scrollbar_h_body_hover.png) 0 6 0 6 stretch stretch;border-width: 0px 6px "
        "0px 6px;}"
        "QScrollBar::handle:horizontal:pressed{border-image: "
        "url(:/images/Resources/ScrollBar/scrollbar_h_body_pressed.png) 0 6 0 6 stretch stretch;border-width: 0px "
        "6px 0px 6px;}"
        "QScrollBar::sub-line:horizontal{border: none;background: none;width: 4px;subcontrol-position: "
        "left;subcontrol-origin: margin;}"
        "QScrollBar::add-line:horizontal{border: none;background: none;width: 4px;subcontrol-position: "
        "right;subcontrol-origin: margin;}"
        "QScrollBar::left-arrow:horizontal{background: "
        "url(:/images/Resources/ScrollBar/scrollbar_h_leftArrow.png);width: 4px;height: 12px;}"
        "QScrollBar::left-arrow:horizontal:hover{background: "
        "url(:/images/Resources/ScrollBar/scrollbar_h_leftArrow_hover.png);}"
        "QScrollBar::left-arrow:horizontal:pressed{background: "
        "url(:/images/Resources/ScrollBar/scrollbar_h_leftArrow_pressed.png);}"
        "QScrollBar::right-arrow:horizontal{background: "
        "url(:/images/Resources/ScrollBar/scrollbar_h_rightArrow.png);width: 4px;height: 12px;}"
        "QScrollBar::right-arrow:horizontal:hover{background: "
        "url(:/images/Resources/ScrollBar/scrollbar_h_rightArrow_hover.png);}"
        "QScrollBar::right-arrow:horizontal:pressed{background: "
        "url(:/images/Resources/ScrollBar/scrollbar_h_rightArrow_pressed.png);}"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal{background: none;}"
        "QAbstractScrollArea::corner{background: transparent;}"
        "QTreeWidget::item:pressed,QTreeWidget::item:selected{background-color: #3399FF;}");
    return style;
}

QString localHelpAddress(const QString &localFile)
{
    QString address = QStringLiteral("file://") + HelpFilePath + QStringLiteral("/help/") + localFile;
    address.replace(QLatin1Char(' '), QStringLiteral("%20"));
    return address;
}

// Offline help uses only localFile and online help only topic, so callers pass both. For German
// and the topic "memory" the address ends in "-standard-de-memory.html". With no page for the
// language and no englishFallback the URL is empty, which openInBrowser() turns down.
QUrl helpPageUrl(const QString &topic, const QString &localFile, bool englishFallback)
{
    if (!pApp.bOnlineHelp)
        return QUrl(localHelpAddress(localFile));
    QString code = languageCodeForHelp();
    if (code.isEmpty() && englishFallback)
        code = QStringLiteral("en");
    if (code.isEmpty())
        return QUrl();
    return QUrl(helpSite() + QStringLiteral("/help/vexilon-mac-4-mac-standard-") + code + QLatin1Char('-') + topic
                    + QStringLiteral(".html"),
                QUrl::TolerantMode);
}

bool openInBrowser(const QUrl &url)
{
    // Checked ahead of both ways of opening, so the named browser gets no address that
    // isAllowedUrl() refuses.
    if (!url.isValid() || url.isEmpty() || !vex::isAllowedUrl(url))
        return false;
    // A mail address belongs to the mail program, so it skips the chosen browser. If the open tool
    // cannot be started, control falls through to vex::openUrl().
    if (!pApp.strBrowserName.isEmpty() && url.scheme() != QLatin1String("mailto")) {
        // The browser name and the address travel as two arguments, never
        // through a shell.
        if (vex::startDetachedTool(QStringLiteral("open"),
                                   {QStringLiteral("-a"), pApp.strBrowserName, url.toString(QUrl::FullyEncoded)}))
            return true;
    }
    return vex::openUrl(url);
}

bool ask(Question question, QWidget *over)
{
    if (asker())
        return asker()(question);
    return askByDialog(question, over);
}

void setAsker(Asker a)
{
    asker() = std::move(a);
}

namespace {
std::function<void()> &quitHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

// quit() only tells the event loop to end and then returns, so code after a call still runs;
// callers finish their work before it.
void quitApplication()
{
    if (quitHook())
        quitHook()();
    else
        QCoreApplication::quit();
}

void setQuitHook(std::function<void()> hook)
{
    quitHook() = std::move(hook);
}

// The box has no parent and deletes itself when closed, so the returned pointer is good only until
// then. show() does not wait: the caller goes on while the notice is open.
QWidget *showNotice(const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

} // namespace toolshell

using namespace toolshell;

// While it is null, OnCheckUpdate() uses the window itself, and showCleanUpWindow() may pass the
// null to handOverToCleanUp(), which then does nothing.
ToolWindowShell *ToolWindowShell::s_home = nullptr;

// No tabs are made here: CreateToolBarItems() translates by the class name from metaObject(),
// which during this constructor would still be that of the base class.
ToolWindowShell::ToolWindowShell(QWidget *parent) : QWidget(parent)
{
}

ToolWindowShell *ToolWindowShell::homeWindow()
{
    return s_home;
}

// Gives null for a tab not yet created, so code that may run early has to check the result or call
// tabsBuilt() first.
MyButtonToolBar *ToolWindowShell::tab(ToolTab which) const
{
    switch (which) {
    case ToolTab::Vexilon: return m_pButtonVexilon;
    case ToolTab::Ram: return m_pButtonRam;
    case ToolTab::Uninstall: return m_pButtonUninstall;
    case ToolTab::LoginItem: return m_pButtonLoginItem;
    case ToolTab::Preferences: return m_pButtonPreferences;
    }
    return nullptr;
}

// Asks the buttons, since no field stores the choice. The first one down in enum order wins; when
// none is down or none exists, the answer is Vexilon.
ToolTab ToolWindowShell::selectedTab() const
{
    for (int i = 0; i < 5; ++i) {
        const ToolTab t = static_cast<ToolTab>(i);
        if (tab(t) && tab(t)->isDown())
            return t;
    }
    return ToolTab::Vexilon;
}

// The lookup context is the name of the actual window class, so one caption can be translated
// differently in each window. Qt hands back the source text when it finds no entry.
QString ToolWindowShell::trClass(const char *source) const
{
    return QCoreApplication::translate(metaObject()->className(), source);
}

void ToolWindowShell::CreateToolBarItems()
{
    // Creation order is Qt's default order for keyboard focus. Vexilon is made last, and
    // changeEvent() relies on that: once m_pButtonVexilon is set, the other four are too.
    const ToolTab order[] = {ToolTab::Ram, ToolTab::Uninstall, ToolTab::LoginItem, ToolTab::Preferences,
                             ToolTab::Vexilon};
    for (ToolTab t : order) {
        auto *button = new MyButtonToolBar(trClass(tabLook(t).text), this);
        switch (t) {
        case ToolTab::Vexilon: m_pButtonVexilon = button; break;
        case ToolTab::Ram: m_pButtonRam = button; break;
        case ToolTab::Uninstall: m_pButtonUninstall = button; break;
        case ToolTab::LoginItem: m_pButtonLoginItem = button; break;
        case ToolTab::Preferences: m_pButtonPreferences = button; break;
        }
    }
    for (ToolTab t : order)
        tab(t)->setStyleSheet(tabStyle(QLatin1String(tabLook(t).normalPicture)));

    // These connections are matched by name at run time: after renaming a slot the code still
    // compiles, but the tab stops reacting and Qt only prints a warning. Entering and leaving use
    // different slots with the same effect, showTabHover().
    connect(m_pButtonVexilon, SIGNAL(ChangePixmap()), this, SLOT(OnShowHoverImageVexilon()));
    connect(m_pButtonVexilon, SIGNAL(OnUpdatePixmap()), this, SLOT(OnShowNormalImageVexilon()));
    connect(m_pButtonVexilon, SIGNAL(OnPressPixmap()), this, SLOT(OnShowPressImageVexilon()));
    connect(m_pButtonVexilon, SIGNAL(OnReleasePixmap()), this, SLOT(OnShowReleaseImageVexilon()));
    connect(m_pButtonRam, SIGNAL(ChangePixmap()), this, SLOT(OnShowHoverImageRam()));
    connect(m_pButtonRam, SIGNAL(OnUpdatePixmap()), this, SLOT(OnShowNormalImageRam()));
    connect(m_pButtonRam, SIGNAL(OnPressPixmap()), this, SLOT(OnShowPressImageRam()));
    connect(m_pButtonRam, SIGNAL(OnReleasePixmap()), this, SLOT(OnShowReleaseImageRam()));
    connect(m_pButtonUninstall, SIGNAL(ChangePixmap()), this, SLOT(OnShowHoverImageUninstall()));
    connect(m_pButtonUninstall, SIGNAL(OnUpdatePixmap()), this, SLOT(OnShowNormalImageUninstall()));
    connect(m_pButtonUninstall, SIGNAL(OnPressPixmap()), this, SLOT(OnShowPressImageUninstall()));
    connect(m_pButtonUninstall, SIGNAL(OnReleasePixmap()), this, SLOT(OnShowReleaseImageUninstall()));
    connect(m_pButtonLoginItem, SIGNAL(ChangePixmap()), this, SLOT(OnShowHoverImageLoginItem()));
    connect(m_pButtonLoginItem, SIGNAL(OnUpdatePixmap()), this, SLOT(OnShowNormalImageLoginItem()));
    connect(m_pButtonLoginItem, SIGNAL(OnPressPixmap()), this, SLOT(OnShowPressImageLoginItem()));
    connect(m_pButtonLoginItem, SIGNAL(OnReleasePixmap()), this, SLOT(OnShowReleaseImageLoginItem()));
    connect(m_pButtonPreferences, SIGNAL(ChangePixmap()), this, SLOT(OnShowHoverImagePreferences()));
    connect(m_pButtonPreferences, SIGNAL(OnUpdatePixmap()), this, SLOT(OnShowNormalImagePreferences()));
    connect(m_pButtonPreferences, SIGNAL(OnPressPixmap()), this, SLOT(OnShowPressImagePreferences()));
    connect(m_pButtonPreferences, SIGNAL(OnReleasePixmap()), this, SLOT(OnShowReleaseImagePreferences()));

    m_pButtonClose = new QPushButton(this);
    m_pButtonMinimize = new QPushButton(this);
    m_pButtonMaximize = new QPushButton(this);
    const std::pair<QPushButton *, const char *> windowButtons[] = {
        {m_pButtonClose, "img_Close"}, {m_pButtonMinimize, "img_Minimize"}, {m_pButtonMaximize, "img_Maximize"}};
    for (const auto &b : windowButtons) {
        b.first->setFixedSize(12, 12);
        b.first->setStyleSheet(windowButtonStyle(QLatin1String(b.second)));
    }

    // Help, Back and Next are made without a parent, unlike the buttons above. They have to be put
    // into the window's layout or under a parent widget, which then owns and shows them.
    m_pButtonHelp = new QPushButton;
    m_pButtonHelp->setFixedSize(40, 22);
    m_pButtonHelp->setToolTip(trClass(QT_TRANSLATE_NOOP("QSelectVolume", "Help")));
    m_pButtonHelp->setStyleSheet(toolButtonStyle(QStringLiteral("img_Help")));
    m_pButtonBack = new QPushButton;
    m_pButtonBack->setFixedSize(24, 22);
    m_pButtonBack->setToolTip(trClass(QT_TRANSLATE_NOOP("QSelectVolume", "Back")));
    m_pButtonBack->setStyleSheet(toolButtonStyle(QStringLiteral("img_Back")));
    m_pButtonBack->setEnabled(false);
    m_pButtonNext = new QPushButton;
    m_pButtonNext->setFixedSize(24, 22);
    m_pButtonNext->setToolTip(trClass(QT_TRANSLATE_NOOP("QSelectVolume", "Next")));
    m_pButtonNext->setStyleSheet(toolButtonStyle(QStringLiteral("img_Next")));

    connect(m_pButtonHelp, SIGNAL(clicked()), this, SLOT(OpenHelpToolBar()));
    // Reached only by keyboard activation: a mouse click on a tab never clicks.
    connect(m_pButtonPreferences, SIGNAL(clicked()), this, SLOT(OnCheckUpdate()));
}

// Wants all five, because showTabPress() and showTabRelease() touch every button and a single null
// pointer would crash them.
bool ToolWindowShell::tabsBuilt()
{
    for (int i = 0; i < 5; ++i)
        if (!tab(static_cast<ToolTab>(i)))
            return false;
    return true;
}

// Runs when the pointer enters and when it leaves. The picture follows the down state alone, so
// the selected tab keeps its pressed look and hovering changes nothing on the others.
void ToolWindowShell::showTabHover(ToolTab which)
{
    if (!tabsBuilt())
        return;
    MyButtonToolBar *b = tab(which);
    const TabLook &look = tabLook(which);
    b->setStyleSheet(tabStyle(QLatin1String(b->isDown() ? look.pressedPicture : look.normalPicture)));
}

// Follows showTabPress() when the mouse button goes up. It repeats the selected look and lifts the
// others but does not call navigateTo(), so one click navigates once.
void ToolWindowShell::showTabRelease(ToolTab which)
{
    if (!tabsBuilt())
        return;
    tab(which)->setStyleSheet(tabStyle(QLatin1String(tabLook(which).pressedPicture)));
    for (int i = 0; i < 5; ++i)
        if (static_cast<ToolTab>(i) != which)
            tab(static_cast<ToolTab>(i))->setDown(false);
}

// Reached from the mouse and also by name from handOverToCleanUp(), without a mouse event, so it
// sets the down state itself instead of counting on the button to have done so.
void ToolWindowShell::showTabPress(ToolTab which)
{
    // The preferences window can hand back to a window still being built,
    // before its tabs exist (its first save runs in that window's constructor).
    if (!tabsBuilt())
        return;
    MyButtonToolBar *b = tab(which);
    b->setDown(true);
    b->setStyleSheet(tabStyle(QLatin1String(tabLook(which).pressedPicture)));
    const ToolTab others[] = {ToolTab::Vexilon, ToolTab::Ram, ToolTab::Uninstall, ToolTab::LoginItem,
                              ToolTab::Preferences};
    for (ToolTab t : others)
        if (t != which)
            tab(t)->setStyleSheet(tabStyle(QLatin1String(tabLook(t).normalPicture)));
    for (ToolTab t : others)
        if (t != which)
            tab(t)->setDown(false);
    // Comes last, so that selectedTab() already gives the new tab while navigateTo() runs.
    navigateTo(which);
}

// With windowNumber 2 and a results window present the user goes there; with 2 but a null
// pQScanWindow, or with another number, to the home window. If the target is this window itself,
// nothing changes.
void ToolWindowShell::showCleanUpWindow()
{
    handOverToCleanUp(this, windowNumber == 2 && pQScanWindow ? pQScanWindow : static_cast<QWidget *>(s_home));
}

// The signals carry no argument, so each slot names its tab. handOverToCleanUp() finds
// OnShowPressImageVexilon by its text name, so that one must stay a slot and keep its spelling.
void ToolWindowShell::OnShowPressImageVexilon() { showTabPress(ToolTab::Vexilon); }
void ToolWindowShell::OnShowHoverImageVexilon() { showTabHover(ToolTab::Vexilon); }
void ToolWindowShell::OnShowNormalImageVexilon() { showTabHover(ToolTab::Vexilon); }
void ToolWindowShell::OnShowReleaseImageVexilon() { showTabRelease(ToolTab::Vexilon); }
void ToolWindowShell::OnShowHoverImageRam() { showTabHover(ToolTab::Ram); }
void ToolWindowShell::OnShowNormalImageRam() { showTabHover(ToolTab::Ram); }
void ToolWindowShell::OnShowPressImageRam() { showTabPress(ToolTab::Ram); }
void ToolWindowShell::OnShowReleaseImageRam() { showTabRelease(ToolTab::Ram); }
void ToolWindowShell::OnShowHoverImageUninstall() { showTabHover(ToolTab::Uninstall); }
void ToolWindowShell::OnShowNormalImageUninstall() { showTabHover(ToolTab::Uninstall); }
void ToolWindowShell::OnShowPressImageUninstall() { showTabPress(ToolTab::Uninstall); }
void ToolWindowShell::OnShowReleaseImageUninstall() { showTabRelease(ToolTab::Uninstall); }
void ToolWindowShell::OnShowHoverImageLoginItem() { showTabHover(ToolTab::LoginItem); }
void ToolWindowShell::OnShowNormalImageLoginItem() { showTabHover(ToolTab::LoginItem); }
void ToolWindowShell::OnShowPressImageLoginItem() { showTabPress(ToolTab::LoginItem); }
void ToolWindowShell::OnShowReleaseImageLoginItem() { showTabRelease(ToolTab::LoginItem); }
void ToolWindowShell::OnShowHoverImagePreferences() { showTabHover(ToolTab::Preferences); }
void ToolWindowShell::OnShowNormalImagePreferences() { showTabHover(ToolTab::Preferences); }
void ToolWindowShell::OnShowPressImagePreferences() { showTabPress(ToolTab::Preferences); }
void ToolWindowShell::OnShowReleaseImagePreferences() { showTabRelease(ToolTab::Preferences); }

void ToolWindowShell::OnMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void ToolWindowShell::OnMinimized()
{
    showMinimized();
}

void ToolWindowShell::OnClose()
{
    // While work is running the question serves as a message: its answer is not used and the
    // window stays open.
    if (closeBlockedByWork()) {
        ask(Question::VolumeCloseOnRun);
        return;
    }
    if (ask(Question::VolumeClose)) {
        // Runs only after a yes, so a refusal leaves the result lists as they were.
        freeResultLists();
        quitApplication();
    }
}

// Handles a close that comes from the system or from close(). OnClose() quits without passing
// through here, so the user gets one question, not two. An ignored event keeps the window open.
void ToolWindowShell::closeEvent(QCloseEvent *event)
{
    if (ask(Question::EventClose)) {
        event->accept();
        quitApplication();
    } else {
        event->ignore();
    }
}

void ToolWindowShell::OpenHelpToolBar()
{
    openInBrowser(helpPageUrl(helpTopic(), helpFile()));
}

void ToolWindowShell::OnDiskAccess()
{
    openInBrowser(helpPageUrl(QStringLiteral("prerequisite-enabling-full-disk-access"),
                              QStringLiteral("Enabling_Full_Disk_Access.htm")));
}

// Both flags are set before the check begins, so they hold from its first step. The home window is
// preferred as the second argument, with this window in its place while there is none.
void ToolWindowShell::OnCheckUpdate()
{
    pApp.bUpdateCheckByUser = true;
    updateWindowTitle = true;
    m_pCheckUpdate = startUpdateCheck(this, s_home ? s_home : this);
}

// Translated under the fixed context QSelectVolume, not through trClass(), so one entry serves
// every window.
void ToolWindowShell::OnNoUpdateAvailable()
{
    pApp.ShowMessage(2, QCoreApplication::translate("QSelectVolume", "Your software has all latest updates installed."),
                     1);
}

// The flags are tried in order, so German wins if several are set. Japanese and Chinese return
// with the frame as it stands; no flag at all means English.
void ToolWindowShell::SetFixedSizeWidget()
{
    if (pApp.bGerman)
        SetGermanGeometry();
    else if (pApp.bFrench)
        SetFrenchGeometry();
    else if (pApp.bItalian)
        SetItalianGeometry();
    else if (pApp.bSpanish)
        SetSpanishGeometry();
    else if (pApp.bJapanese || pApp.bChinese)
        return;
    else
        SetEnglishGeometry();
}

// Needs all tabs to exist, as no pointer is checked here. Setting the captions again lets a
// language switch reach them, and the fixed widths replace the one each button got in its
// constructor.
void ToolWindowShell::applyFrameLayout(const FrameLayout &layout)
{
    for (int i = 0; i < 5; ++i) {
        const ToolTab t = static_cast<ToolTab>(i);
        tab(t)->setText(trClass(tabLook(t).text));
    }
    resize(layout.width, layout.height);
    for (int i = 0; i < 5; ++i) {
        const ToolTab t = static_cast<ToolTab>(i);
        tab(t)->setFixedWidth(t == ToolTab::LoginItem ? layout.loginTabWidth : layout.tabWidth);
    }
}

// Stores the press twice: within the widget, for placing the window, and from the corner of the
// frame, for testing the drag band.
void ToolWindowShell::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragged = false;
    m_pressPoint = event->pos();
    m_pressOffset = event->globalPos() - frameGeometry().topLeft();
    dragged = true;
}

// The band test uses the point of the press, so the pointer may leave the band during a drag. For
// a frameless window at (100,50) pressed at screen point (130,60), the press point is (30,10);
// moving to (150,90) puts the window at (120,80).
void ToolWindowShell::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressOffset.y() <= m_dragBandBottom && dragged && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_pressPoint);
        event->accept();
    }
}

// Letting go of any mouse button ends the drag.
void ToolWindowShell::mouseReleaseEvent(QMouseEvent *)
{
    dragged = false;
}

void ToolWindowShell::changeEvent(QEvent *event)
{
    // A language change can arrive before the tabs exist, hence the check. Texts are renewed
    // first, then the frame takes the measures for the new language.
    if (event->type() == QEvent::LanguageChange && m_pButtonVexilon) {
        retranslateForm();
        SetFixedSizeWidget();
    }
    QWidget::changeEvent(event);
}
