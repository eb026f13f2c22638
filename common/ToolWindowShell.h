#pragma once
// The frame every tool window repeats: five tool tabs with a normal and a
// pressed picture each, the title-strip window buttons, Help, Back and Next,
// the exit questions, dragging by the top band, the update check, the help
// pages, and one layout per interface language.
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

class MyButtonToolBar;
class QCheckUpdate;
class QPushButton;

enum class ToolTab { Vexilon, Ram, Uninstall, LoginItem, Preferences };

namespace toolshell {

/// One tab: its label (source text) and its two pictures.
struct TabLook {
    ToolTab tab;
    const char *text;
    const char *normalPicture;
    const char *pressedPicture;
};
/// The five tabs from the left: clean-up, memory, uninstaller, login items,
/// preferences.
const TabLook *tabLooks();
const TabLook &tabLook(ToolTab tab);

/// The scroll-bar rules every tool window appends to its trees and lists.
QString scrollBarStyle();

/// The online help page of `topic` in the interface language, or the local
/// page `localFile` under the help folder when online help is off. Empty for
/// Japanese and Chinese online, which have no pages, unless `englishFallback`
/// asks for the English page then.
QUrl helpPageUrl(const QString &topic, const QString &localFile, bool englishFallback = false);
/// The local address "file://" + HelpFilePath + "/help/" + file, blanks as %20.
QString localHelpAddress(const QString &localFile);
/// Opens an address: in the default browser by name when one is known, else
/// through the URL opener. Only http, https, mailto and file addresses open.
bool openInBrowser(const QUrl &url);

/// The questions asked by the window frames. Tests replace the asker.
enum class Question { VolumeClose, VolumeCloseOnRun, EventClose, ScanAbort, StopProcess };
using Asker = std::function<bool(Question)>;
/// True when the user answered Yes (OK for the notice). A question over a
/// window is modal to that window only.
bool ask(Question question, QWidget *over = nullptr);
void setAsker(Asker asker);
/// Closes an open question of this kind as answered No: the state it asked
/// about has ended meanwhile.
void withdraw(Question question);

/// Ends the application's event loop; tests replace it.
void quitApplication();
void setQuitHook(std::function<void()> hook);

/// The questions as the pop-up dialogs ask them, the "Stop Scan" question
/// modal to `over` (the dialogs provide it, and `withdraw`).
bool askByDialog(Question question, QWidget *over);

/// Shows the software-update check as a dialog of `parent`; its "no updates"
/// answer goes to `home`'s OnNoUpdateAvailable() (the update module provides it).
QCheckUpdate *startUpdateCheck(QWidget *parent, QWidget *home);

/// A notice shown without a modal loop; it frees itself when closed.
/// Returns the notice (tests look at it).
QWidget *showNotice(const QString &title, const QString &text);

/// Sizes a per-language layout gives the frame.
struct FrameLayout {
    int width;
    int height;
    int tabWidth;        ///< memory, uninstaller, preferences and clean-up tabs
    int loginTabWidth;   ///< login-items tab
};

} // namespace toolshell

class ToolWindowShell : public QWidget
{
    Q_OBJECT
public:
    explicit ToolWindowShell(QWidget *parent = nullptr);

    /// The home window, receiver of every window's no-update message.
    static ToolWindowShell *homeWindow();

    MyButtonToolBar *tab(ToolTab which) const;
    /// False while the window is still being built and has no tabs yet.
    bool tabsBuilt();
    /// The tab that is down (the selected one); Vexilon when none is.
    ToolTab selectedTab() const;

    /// Applies the layout of the interface language: German, French, Italian,
    /// Spanish by the first flag set; nothing for Japanese or Chinese; else
    /// English.
    Q_INVOKABLE void SetFixedSizeWidget();

    MyButtonToolBar *m_pButtonRam = nullptr;
    MyButtonToolBar *m_pButtonUninstall = nullptr;
    MyButtonToolBar *m_pButtonLoginItem = nullptr;
    MyButtonToolBar *m_pButtonPreferences = nullptr;
    MyButtonToolBar *m_pButtonVexilon = nullptr;
    QPushButton *m_pButtonHelp = nullptr;
    QPushButton *m_pButtonBack = nullptr;
    QPushButton *m_pButtonNext = nullptr;
    QPushButton *m_pButtonMinimize = nullptr;
    QPushButton *m_pButtonClose = nullptr;
    QPushButton *m_pButtonMaximize = nullptr;
    QCheckUpdate *m_pCheckUpdate = nullptr;

public slots:
    void OnShowPressImageVexilon();
    void OnNoUpdateAvailable();

protected slots:
    void OnShowHoverImageVexilon();
    void OnShowNormalImageVexilon();
    void OnShowReleaseImageVexilon();
    void OnShowHoverImageRam();
    void OnShowNormalImageRam();
    void OnShowPressImageRam();
    void OnShowReleaseImageRam();
    void OnShowHoverImageUninstall();
    void OnShowNormalImageUninstall();
    void OnShowPressImageUninstall();
    void OnShowReleaseImageUninstall();
    void OnShowHoverImageLoginItem();
    void OnShowNormalImageLoginItem();
    void OnShowPressImageLoginItem();
    void OnShowReleaseImageLoginItem();
    void OnShowHoverImagePreferences();
    void OnShowNormalImagePreferences();
    void OnShowPressImagePreferences();
    void OnShowReleaseImagePreferences();

    void OnMaximized();
    void OnMinimized();
    virtual void OnClose();
    void OpenHelpToolBar();
    void OnDiskAccess();
    void OnCheckUpdate();

protected:
    /// Creates the tabs, the window buttons and Help, Back and Next, and wires
    /// the tab pictures, Help and the update check.
    void CreateToolBarItems();

    /// Hover and leave: pressed picture while down, normal otherwise.
    void showTabHover(ToolTab which);
    /// Release: pressed picture, the other four up.
    void showTabRelease(ToolTab which);
    /// Press: this tab down and pressed, the others normal and up, then the
    /// window's navigation.
    void showTabPress(ToolTab which);
    /// Where a press on a tab leads; nothing by default.
    virtual void navigateTo(ToolTab) {}
    /// The clean-up tab of a tool window: back to the results window when the
    /// tool was opened from there (windowNumber 2), else to the home window,
    /// at this window's rectangle and with its clean-up tab selected.
    void showCleanUpWindow();

    /// The window's help page.
    virtual QString helpTopic() const = 0;
    virtual QString helpFile() const = 0;
    /// True while the close button may only show the "Application Running" notice.
    virtual bool closeBlockedByWork() const { return false; }
    /// Frees the scan results before the application ends.
    virtual void freeResultLists() {}
    /// Re-applies the form's texts on a language change.
    virtual void retranslateForm() {}

    virtual void SetGermanGeometry() {}
    virtual void SetFrenchGeometry() {}
    virtual void SetItalianGeometry() {}
    virtual void SetSpanishGeometry() {}
    virtual void SetEnglishGeometry() {}
    /// Window size, tab captions and tab widths of a layout.
    void applyFrameLayout(const toolshell::FrameLayout &layout);
    /// Source text translated in the context of the window's own class.
    QString trClass(const char *source) const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

    /// A press whose offset from the frame's top lies at most this far down
    /// starts a drag.
    int m_dragBandBottom = 67;
    QPoint m_pressPoint;
    QPoint m_pressOffset;

    static ToolWindowShell *s_home;
};
