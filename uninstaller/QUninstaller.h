#pragma once
// The uninstaller window: four pages (Drag && Drop App, Apps, Widgets,
// Plugins) with their trees and information panels, the uninstall of the
// checked items, the stop of a running search, and the moves to the other
// tool windows.
#include <QHash>
#include <QList>
#include <QPoint>
#include <QStringList>

#include <functional>

#include "ui_UninstallerWdgt.h"
#include "uninstaller/QUninstallerScriptThread.h"
#include "common/ToolWindowShell.h"

class DropArea;
class MyButton;
class QLabel;
class QMovie;
class QTreeWidget;
class QTreeWidgetItem;
class QMimeData;

class QUninstaller : public ToolWindowShell, public Ui::UninstallerWdgt
{
    Q_OBJECT
public:
    explicit QUninstaller(QWidget *parent = nullptr);
    ~QUninstaller() override;

    QMovie *m_pProgressMovie = nullptr;
    QLabel *m_pSelectCategoryLabel = nullptr;
    QStringList m_ProtectedAppList;
    MyButton *m_pDragDropButton = nullptr;
    MyButton *m_pApplicationButton = nullptr;
    MyButton *m_pWidgetsButton = nullptr;
    MyButton *m_pPluginButton = nullptr;
    /// The four page tab buttons, for the windows that enable them.
    QPushButton *pageButtons[4] = {};

    struct InfoPanel {
        QLabel *topLine, *title, *iconLeft, *icon, *iconRight, *name, *midLine, *gap;
        QLabel *sizeCaption, *sizeValue, *whereCaption, *whereValue;
        QLabel *createdCaption, *createdValue, *modifiedCaption, *modifiedValue, *fill;
        QLabel *listingLabel, *placeholder;
        QList<QLabel *> labels() const;
    };
    InfoPanel m_app{}, m_widget{}, m_plugin{};
    QLabel *m_pTitleLabel = nullptr;
    QLabel *m_pTitleSpacer = nullptr;
    DropArea *m_pDropArea = nullptr;
    QTreeWidgetItem *m_pAppRootItem = nullptr;
    QUninstallerScriptThread m_ScriptThread;
    QScanScriptThread m_ScanThread;
    QTreeWidget *m_pApplicationTree = nullptr;
    QTreeWidget *m_pPluginTree = nullptr;
    QTreeWidget *m_pWidgetTree = nullptr;
    QMovie *m_pScanMovie = nullptr;
    QStringList m_ListedNames;
    QTreeWidgetItem *m_pCurrentItem = nullptr;
    /// What the last uninstall could not remove (path, reason).
    QList<QPair<QString, QString>> m_lastFailures;
    /// An uninstall is removing the checked items.
    bool m_uninstalling = false;

    /// Applies the layout of the interface language (callable by name from
    /// the other windows).
    Q_INVOKABLE void SetFixedSizeWidget() { ToolWindowShell::SetFixedSizeWidget(); }
    bool CheckDuplicate(const QString &path) const;
    /// Uninstall Now acts on the checked rows of the page shown: enabled
    /// exactly while one of them names something to remove and no listing,
    /// search or removal runs. Called wherever a page, its rows, their marks
    /// or the work under way change.
    void updateUninstallButton();

signals:
    void setInitials();
    void OnDropFinish();

public slots:
    void OnShowPressImageUninstall();
    void OnShowPressImageDragDrop();
    void OnPressDragDrop();
    void OnLoginItems();
    void OnStartAnalyzingMemoryStatus();
    void OnPreferences();
    void OnVexilon();

    void OnDragProcessStart();
    void OnDragProcessFinish();
    void OnScan();
    void OnThreadFinish();
    void ShowTabItem(int index);
    void CallUninstallerThread(int mode);
    void SearchSelectedItemsPath();

    void ReadFile();
    void ReadFileApplicationFiles();
    void ReadAppSubFile();
    void ReadForWidgetFiles();
    void ReadForPluginFiles();
    void itemDisplay(QStringList paths);
    void updateFormatsTable(const QMimeData *) {}
    void OnHideButton();
    void onItemClickedDropArea(QTreeWidgetItem *item, int column);
    void onItemClickedApplications(QTreeWidgetItem *item, int column);
    void onItemClickedWidgets(QTreeWidgetItem *item, int column);
    void onItemClickedPlugins(QTreeWidgetItem *item, int column);

    void DeleteSelectedItemsPath();
    void OnCancel();

    void OnShowHoverImageDragDrop();
    void OnShowNormalImageDragDrop();
    void OnShowReleaseImageImageDragDrop();
    void OnShowHoverImageApplication();
    void OnShowNormalImageApplication();
    void OnShowPressImageApplication();
    void OnShowReleaseImageImageApplication();
    void OnShowHoverImageWidgets();
    void OnShowNormalImageWidgets();
    void OnShowPressImageWidgets();
    void OnShowReleaseImageImageWidgets();
    void OnShowHoverImagePlugin();
    void OnShowNormalImagePlugin();
    void OnShowPressImagePlugin();
    void OnShowReleaseImageImagePlugin();

protected:
    /// Whoever brings the window forward, its own tool tab shows pressed.
    void showEvent(QShowEvent *event) override;
    void navigateTo(ToolTab which) override;
    QString helpTopic() const override { return QStringLiteral("uninstall-using-uninstaller"); }
    QString helpFile() const override { return QStringLiteral("Uninstall_using_Uninstaller.htm"); }
    bool closeBlockedByWork() const override;
    void freeResultLists() override;
    void retranslateForm() override;
    void SetGermanGeometry() override;
    void SetFrenchGeometry() override;
    void SetItalianGeometry() override;
    void SetSpanishGeometry() override;
    void SetEnglishGeometry() override;

private:
    void UninstallInit();
    void SetPaletteUninstaller();
    void SetLayoutQUninstaller();
    void SetPaletteDropAreaTree();
    void SetPaletteApplicationTree();
    void SetPaletteWidgetTree();
    void SetPalettePluginTree();
    void buildPage(InfoPanel &panel, QTreeWidget *&tree, QLabel *page, const char *title, const char *listing,
                   int listingLeft, int rowLeft, int pageLeft);
    void applyLanguageLayout(int language);
    /// Shows `make()` in `label`; a language change shows it anew while the
    /// label still shows what it made.
    void say(QLabel *label, std::function<QString()> make);
    /// say() of one text of this window's own, none for a null `source`.
    void sayTr(QLabel *label, const char *source);
    /// The words beside the page `index` (0 the drop page).
    QString pageDescription(int index) const;
    struct Said {
        std::function<QString()> make;
        QString shown;
    };
    QHash<QLabel *, Said> m_said;

    /// Page tab press of the Apps, Widgets or Plugins tab.
    void pressListingPage(int index);
    void releasePage(int index);
    void hoverPage(int index);
    MyButton *pageButton(int index) const;
    QLabel *pageContainer(int index) const;
    InfoPanel &panelOf(int index);
    QTreeWidget *treeOf(int index) const;
    void showInfo(InfoPanel &panel, QTreeWidgetItem *item);
    void setListingTreeHeader(QTreeWidget *tree, int namePad, int sizePad);
    QTreeWidgetItem *addListedRow(QTreeWidget *tree, const QString &line, int sizePad, const QIcon &icon,
                                  bool fourthFont);
    void startListingAnimation(QLabel *container);
    void storeGeometry();
    void updateChecks(QTreeWidgetItem *item, int column);
    /// A row of the page shown is checked and names something to remove.
    bool anyRowToUninstall() const;
    void refreshAfterUninstall(int page, const QSet<QString> &gone);
    /// The Apps page shows the files found for its checked applications,
    /// not the list of applications.
    bool appsShowFoundFiles() const;
    /// The Apps page busy again with the listing of the applications.
    void listApplicationsAgain();
    /// Empties the drop tree; the page then looks and acts as one on which
    /// nothing was dropped: its picture whole, nothing to uninstall.
    void resetDropPage();
    void setTabsEnabled(bool enabled);
};
