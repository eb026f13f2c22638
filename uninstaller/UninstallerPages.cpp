// Listings, searches, the drop intake, the tree readers and the check marks
// of the uninstaller window.
#include "uninstaller/QUninstaller.h"

#include "common/GlobalApp.h"
#include "common/SideButton.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/StopQuestion.h"
#include "common/MyButtonToolBar.h"
#include "scan/MyButton.h"
#include "scan/trees/ResultRow.h"
#include "uninstaller/DropArea.h"
#include "common/UninstallerGlobals.h"
#include "platform/Paths.h"
#include "common/HomeGlobals.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QTreeWidget>

namespace {
const QString kListingBackground = QStringLiteral("QLabel {background-color : #60606d;}");

// An invalid date gives an empty text. This happens for a path that no longer exists, and for a
// creation time where the file system keeps none.
QString dateText(const QDateTime &t)
{
    return t.isValid() ? QLocale::system().toString(t, QStringLiteral("MMM dd, yyyy hh:mm ap")) : QString();
}

// Cuts at the last dot only: "Foo.app" becomes "Foo" and "Foo 2.1.app" becomes "Foo 2.1". A name
// without a dot stays whole, but a folder called "Foo 2.1" would show as "Foo 2".
QString nameForPanel(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.left(dot) : name;
}

// Visits each row before its children. A visitor that returns true ends the whole walk, not just
// its branch; one that must see all rows has to return false throughout.
void walkRows(QTreeWidget *tree, const std::function<bool(QTreeWidgetItem *)> &visit)
{
    std::function<bool(QTreeWidgetItem *)> rec = [&](QTreeWidgetItem *item) {
        if (visit(item))
            return true;
        for (int i = 0; i < item->childCount(); ++i)
            if (rec(item->child(i)))
                return true;
        return false;
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (rec(tree->topLevelItem(i)))
            return;
}
} // namespace

bool QUninstaller::CheckDuplicate(const QString &path) const
{
    // The set is built anew from m_ListedNames on each call, so the cost grows with the number of
    // listed rows.
    uninst::ListedPaths listed;
    for (const QString &p : m_ListedNames)
        listed.add(p);
    return listed.covers(path);
}

void QUninstaller::startListingAnimation(QLabel *container)
{
    m_pProgressMovie = new QMovie(progressAnimation(), QByteArray(), this);
    container->setMovie(m_pProgressMovie);
    m_pProgressMovie->start();
}

// Page 0 is only emptied and waits for a drop. Pages 1 to 3 are emptied, put into their waiting
// look and then asked for from the worker. Any other index changes no page.
void QUninstaller::ShowTabItem(int index)
{
    bStopFlag = false;
    bProcessCompleted = true;
    DeleteButtonBottom->show();
    if (index == 0) {
        m_pApplicationTree->clear();
        m_pWidgetTree->clear();
        m_pPluginTree->clear();
        say(LeftDescLabel1, [this] { return pageDescription(0); });
        bStopFlag = true;
        bItem = false;
        emit setInitials();
        strRootList.clear();
        m_pDropArea->hide();
        updateUninstallButton();
        return;
    }
    if (index < 1 || index > 3) {
        updateUninstallButton();
        return;
    }
    // Only the page shown keeps rows. The found-file roots go with them, which is why strRootList
    // is cleared below: a name left there would have no row to stand for it.
    for (int i = 1; i <= 3; ++i)
        if (i != index)
            treeOf(i)->clear();
    say(LeftDescLabel1, [this, index] { return pageDescription(index); });
    bStopFlag = true;
    strRootList.clear();
    m_pDropArea->clearDropArea();
    m_pDropArea->hide();
    QTreeWidget *tree = treeOf(index);
    tree->clear();
    tree->hide();
    InfoPanel &panel = panelOf(index);
    for (QLabel *l : panel.labels())
        l->hide();
    // The listing label and the placeholder stand in for the rows while the worker searches; the
    // reader of the page hides the placeholder when the result is in.
    panel.listingLabel->show();
    panel.placeholder->show();
    QLabel *container = pageContainer(index);
    startListingAnimation(container);
    container->setStyleSheet(kListingBackground);
    container->setFont(QFont(QStringLiteral("Helvetica Neue"), 15));
    container->setAlignment(Qt::AlignCenter);
    SizeInfoLabel->clear();
    // The page index serves as the worker's mode: 1 applications, 2 widgets, 3 plug-ins. The call
    // returns at once and the rows come later, after the worker's signal.
    CallUninstallerThread(index);
    updateUninstallButton();
}

void QUninstaller::CallUninstallerThread(int mode)
{
    // Stays set until OnDragProcessFinish and keeps the uninstall button disabled meanwhile. Modes
    // 0 and 4 also need strListAppName filled before the call, since the names are copied into the
    // request here.
    bUninstallerScan = true;
    if (mode == 0 || mode == 4) {
        for (int i = 0; i < 4; ++i)
            pageButton(i)->setEnabled(false);
        // The Apps page's search keeps its own tab pressed.
        if (mode == 0) {
            m_pDragDropButton->setStyleSheet(sideButtonSheet(QStringLiteral("img_UninstallPressed.png")));
            m_pDragDropButton->setDown(true);
        }
        m_ScriptThread.StartUninstallerThreadForAppList(strListAppName, mode);
    } else {
        m_ScriptThread.StartUninstallerThread(QString(), mode);
    }
}

void QUninstaller::setTabsEnabled(bool enabled)
{
    // Relies on the ToolTab values running from 0 to 4 without a gap.
    for (int i = 0; i < 5; ++i)
        ToolWindowShell::tab(static_cast<ToolTab>(i))->setEnabled(enabled);
}

// Puts the window into its busy state: the other pages, the tool tabs and the back and next
// buttons are disabled, and Stop takes the place of the uninstall button. OnDragProcessFinish
// brings back the pages, the tabs and the button.
void QUninstaller::OnDragProcessStart()
{
    const int page = tabWidget->currentIndex();
    for (int i = 0; i < 4; ++i)
        if (i != page)
            tabWidget->widget(i)->setEnabled(false);
    if (page == 0)
        StopButton->setEnabled(true);
    SizeInfoLabel->clear();
    updateUninstallButton();
    sayTr(SizeInfoLabel, QT_TRANSLATE_NOOP("QUninstaller", "Please wait..."));
    SizeInfoLabel->show();
    DeleteButtonBottom->show();
    StopButton->show();
    StopButton->setEnabled(true);
    DeleteButtonBottom->hide();
    setTabsEnabled(false);
    m_pButtonBack->setEnabled(false);
    m_pButtonNext->setEnabled(false);
    ProgressLabel->setMovie(m_pScanMovie);
    m_pScanMovie->start();
    ProgressLabel->show();
}

void QUninstaller::OnScan()
{
    sayTr(SizeInfoLabel, QT_TRANSLATE_NOOP("QUninstaller", "Please wait..."));
    updateUninstallButton();
}

// The second half of a folder drop. The scan has turned the folders into bundle names, and these
// now go to the search worker as a mode 0 request. The window stays busy between the two, since
// the drop has not ended yet.
void QUninstaller::OnThreadFinish()
{
    const QStringList names = m_ScanThread.takeNames();
    if (!names.isEmpty()) {
        strListAppName = names;
        m_ScriptThread.StartUninstallerThreadForAppList(names, 0);
        return;
    }
    // Nothing found: the window leaves its busy state as after any search.
    if (!bItem) {
        m_pDropArea->clearDropArea();
        m_pDropArea->pLabel->showPicture(true);
    }
    OnDragProcessFinish();
}

// Called for a finished search, for a scan without result and by OnCancel, where the worker may
// still be busy. It therefore changes only the state of the window and must bear being called
// twice for one search.
void QUninstaller::OnDragProcessFinish()
{
    // The work has ended: a Stop question still open has nothing left to stop.
    withdrawStopQuestion(StoppableRun::Uninstaller);
    SizeInfoLabel->clear();
    bProcessCompleted = true;
    m_pDropArea->pLabel->setMinimumHeight(200);
    m_pDropArea->setMinimumHeight(295);
    m_pDropArea->show();
    m_pDropArea->pLabel->showPicture();
    // Both this flag and bProcessCompleted must be settled before updateUninstallButton is called
    // below, or the button would stay disabled.
    bUninstallerScan = false;
    StopButton->hide();
    DeleteButtonBottom->show();
    for (int i = 0; i < 4; ++i)
        pageButton(i)->setEnabled(true);
    setTabsEnabled(true);
    updateUninstallButton();
    SizeInfoLabel->clear();
    m_pScanMovie->stop();
    StopButton->setEnabled(false);
    ProgressLabel->clear();
    for (int i = 0; i < 4; ++i)
        tabWidget->widget(i)->setEnabled(true);
    // On a listing page the drop tree stays out of sight; on the drop page
    // an empty one does too, so the drop picture has the page, as when the
    // page is shown.
    if (TabIndex != 0 || m_pDropArea->topLevelItemCount() == 0)
        m_pDropArea->hide();
}

// The first press on the Apps page ends here: the checked applications become names, the list is
// emptied and a mode 4 search is started. ReadAppSubFile fills the same tree with what it finds.
void QUninstaller::SearchSelectedItemsPath()
{
    DeleteButtonBottom->show();
    strListAppName.clear();
    if (TabIndex != 1) {
        updateUninstallButton();
        return;
    }
    // The searches look for names: the bundle name of each checked row.
    walkRows(m_pApplicationTree, [](QTreeWidgetItem *item) {
        // A row with "/Applications/Foo.app" adds "Foo.app" to the list. The visitor returns
        // false, so all checked rows are gathered and not just the first.
        if (item->checkState(0) == Qt::Checked) {
            strAppName = item->text(3);
            strListAppName.append(uninst::lastPart(strAppName));
        }
        return false;
    });
    // The rows may go only now that their names have been read.
    m_pApplicationTree->hide();
    m_pApplicationTree->clear();
    // Its roots went with the rows (the drop tree is empty on this page).
    strRootList.clear();
    for (QLabel *l : m_app.labels())
        l->hide();
    m_app.listingLabel->hide();
    startListingAnimation(ApplicationLabel);
    ApplicationLabel->setStyleSheet(kListingBackground);
    CallUninstallerThread(4);
    updateUninstallButton();
}

// ---- Readers ----

void QUninstaller::ReadFile()
{
    QStringList names;
    uninst::FoundSizes sizes;
    // Lines, names and sizes come out together and belong to the same request, so they fit each
    // other even if another drop has finished meanwhile.
    const QStringList lines = m_ScriptThread.takeResult(0, &names, &sizes);
    m_pDropArea->EnterItemInTreeWidget(lines, names, sizes);
}

void QUninstaller::showInfo(InfoPanel &panel, QTreeWidgetItem *item)
{
    // A root of found files names no file: its first row (the bundle) tells.
    for (int i = 0; item->text(3).isEmpty() && i < item->childCount(); ++i)
        if (!item->child(i)->text(3).isEmpty()) {
            item = item->child(i);
            break;
        }
    const QIcon icon = item->icon(0);
    // A row without an icon leaves the panel as it was, still describing the item shown before.
    if (icon.isNull())
        return;
    panel.icon->setPixmap(icon.pixmap(64, 64, QIcon::Normal, QIcon::Off));
    const QString path = item->text(3);
    // Measured on the calling thread, so a click on a large bundle takes as long as sizeOfPath
    // needs.
    const qint64 bytes = uninst::sizeOfPath(path);
    // The builder holds the byte count and not the row, so it stays usable after the row has been
    // deleted.
    say(panel.sizeValue, [this, bytes] {
        return uninst::SizeOfFolder(bytes, "QUninstaller") + trClass(QT_TRANSLATE_NOOP("QUninstaller", " in Disk"));
    });
    const QFileInfo info(path);
    panel.createdValue->setText(path.isEmpty() ? QString() : dateText(info.birthTime()));
    panel.modifiedValue->setText(path.isEmpty() ? QString() : dateText(info.lastModified()));
    panel.name->setText(nameForPanel(item->text(0)));
    panel.whereValue->setText(strWhere);
}

// Sets up the columns the three listing trees share. Column 0 shows the name and 2 the size. The
// hidden ones carry data: 3 the full path, 4 a "1" on a root of found files, 5 the kind of row,
// "1" for a listed item and "2" for a found file. Other methods tell rows apart by these texts.
void QUninstaller::setListingTreeHeader(QTreeWidget *tree, int namePad, int sizePad)
{
    QHeaderView *h = tree->header();
    tree->setUniformRowHeights(true);
    // The labels carry trailing blanks that push the words to the left; the
    // substituted font's blanks are wider, so the words are kept at the left
    // edge instead of being cut.
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tree->setProperty("namePad", namePad);
    tree->setProperty("sizePad", sizePad);
    tree->setHeaderLabels({trClass(QT_TRANSLATE_NOOP("QUninstaller", "Name")) + QString(namePad, QLatin1Char(' ')),
                           QStringLiteral("  #"),
                           trClass(QT_TRANSLATE_NOOP("QUninstaller", "File Size")) + QString(sizePad, QLatin1Char(' '))});
    // The three labels above do not make the hidden columns exist. They have to be there before
    // setColumnHidden can hide them.
    if (tree->columnCount() < 6)
        tree->setColumnCount(6);
    h->resizeSection(0, 330);
    h->resizeSection(2, 50);
    h->setMinimumSectionSize(100);
    h->setStretchLastSection(true);
    h->setCascadingSectionResizes(false);
    for (int c : {1, 3, 4, 5})
        tree->setColumnHidden(c, true);
    QFont headerFont;
    headerFont.setPixelSize(12);
    headerFont.setWeight(QFont::Normal);
    h->setFont(headerFont);
}

// Builds one unchecked row for a listed bundle. Giving the tree to the constructor appends the row
// and makes the tree its owner, so clear() deletes it and pointers kept to it become invalid.
QTreeWidgetItem *QUninstaller::addListedRow(QTreeWidget *tree, const QString &line, int sizePad, const QIcon &icon,
                                            bool fourthFont)
{
    const QString size = uninst::SizeOfFolder(uninst::sizeOfPath(line), "QUninstaller");
    auto *row = new QTreeWidgetItem(tree);
    const QBrush white(Qt::white);
    const QFont plain(QStringLiteral("Helvetica Neue"), 11);
    row->setText(0, ResultRow::VisibleText(uninst::lastPart(line)));
    row->setIcon(0, icon);
    row->setToolTip(0, ResultRow::PlainToolTip(line));
    row->setForeground(0, white);
    row->setForeground(2, white);
    row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // The text is aligned to the right, so the trailing blanks hold the figure off the edge.
    row->setText(2, size + QString(sizePad, QLatin1Char(' ')));
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    row->setCheckState(0, Qt::Unchecked);
    row->setSizeHint(0, QSize(26, 26));
    // With fourthFont the loop also reaches the hidden path column, otherwise it ends at the size.
    for (int c = 0; c < (fourthFont ? 4 : 3); ++c)
        row->setFont(c, plain);
    // This is the text an uninstall acts on. The name in column 0 is made for display and must not
    // be used to find the item.
    row->setText(3, line);
    row->setText(5, QStringLiteral("1"));
    row->setExpanded(true);
    return row;
}

void QUninstaller::ReadFileApplicationFiles()
{
    const QStringList lines = m_ScriptThread.takeResult(1);
    setListingTreeHeader(m_pApplicationTree, 79, 6);
    m_pApplicationTree->setEnabled(true);
    m_pApplicationTree->setIconSize(QSize(20, 20));
    m_pApplicationTree->show();
    m_app.listingLabel->show();
    for (QLabel *l : m_app.labels())
        l->show();
    m_app.placeholder->hide();
    // Setting a text replaces the movie in the label, which ends the waiting animation.
    ApplicationLabel->setText(QString());
    // The list describes the tree being filled, so paths from another page must not stay in it.
    m_ListedNames.clear();
    QFileIconProvider icons;
    bool first = true;
    // The filtering (protected, nested, our own bundle) is one pass; rows
    // follow with the events let through between them.
    const QStringList accepted = uninst::acceptedApplications(lines, m_ProtectedAppList);
    for (const QString &line : accepted) {
        // Tested for each row because the events handled at the end of the loop can include a
        // click that sets the flag. The rows added so far stay.
        if (bRiroZuzedovStop)
            break;
        QTreeWidgetItem *row = addListedRow(m_pApplicationTree, line, 6, icons.icon(QFileInfo(line)), false);
        m_ListedNames.append(line);
        // The first row is selected as soon as it exists, so the panel has something to show while
        // the others are still being added.
        if (first) {
            m_pApplicationTree->setCurrentItem(row);
            showInfo(m_app, row);
            first = false;
        }
        QCoreApplication::processEvents();
    }
    m_app.listingLabel->clear();
    sayTr(m_app.listingLabel, QT_TRANSLATE_NOOP("QUninstaller", "All Apps"));
    m_pApplicationTree->scrollToTop();
    emit OnDropFinish();
    updateUninstallButton();
    SizeInfoLabel->clear();
}

// Turns a mode 4 result into roots with checked files below them. It takes the roots already in
// the tree, groups the found lines by name, matches the groups to those roots and lets
// addFoundRows create what is needed. If nothing was found it goes back to the list of
// applications.
void QUninstaller::ReadAppSubFile()
{
    QStringList names;
    uninst::FoundSizes sizes;
    const QStringList lines = m_ScriptThread.takeResult(4, &names, &sizes);
    DeleteButtonBottom->show();
    setListingTreeHeader(m_pApplicationTree, 79, 6);
    m_pApplicationTree->setColumnHidden(2, false);
    ApplicationLabel->setText(QString());
    m_ListedNames.clear();
    QList<QTreeWidgetItem *> roots;
    QStringList rootNames = strRootList;
    // Only rows marked "1" in column 4 can take files; a plain listed row has nothing there.
    for (int i = 0; i < m_pApplicationTree->topLevelItemCount(); ++i)
        if (m_pApplicationTree->topLevelItem(i)->text(4) == QLatin1String("1"))
            roots.append(m_pApplicationTree->topLevelItem(i));
    // Names listed before that have no root here cannot take files.
    const int known = rootNames.size();
    uninst::ListedPaths listed;
    const uninst::Grouping g = uninst::groupAssociated(lines, names, rootNames, listed, &bRiroZuzedovStop);
    QList<QTreeWidgetItem *> byIndex;
    // Makes the list of roots run parallel to the names known before the grouping. With the names
    // A and B but a root only for B it becomes a null pointer followed by B's root. Leaving the
    // null out would put B's files under the wrong index.
    for (int i = 0; i < known; ++i) {
        QTreeWidgetItem *own = nullptr;
        for (QTreeWidgetItem *r : qAsConst(roots))
            if (ResultRow::RowName(r) == rootNames.at(i))
                own = r;
        byIndex.append(own);
    }
    // The found files are offered as the drop page offers them: checked,
    // under a root that checks or unchecks them all.
    QFont bold(QStringLiteral("Helvetica Neue"), 11);
    bold.setWeight(QFont::Bold);
    // The callback marks each new row: "1" in column 4 for a root, "2" in column 5 for a file.
    // appsShowFoundFiles and onItemClickedApplications depend on these marks. A file's path also
    // goes into m_ListedNames; a root has none to add.
    const FoundRowsLook look{bold, bold, QSize(32, 32), "QUninstaller", [this](QTreeWidgetItem *row, bool root) {
                                 row->setText(root ? 4 : 5, root ? QStringLiteral("1") : QStringLiteral("2"));
                                 if (root)
                                     m_pAppRootItem = row;
                                 else
                                     m_ListedNames.append(row->text(3));
                             }};
    const FoundRowsFill fill = addFoundRows(m_pApplicationTree, g, byIndex, sizes, look, [] { return false; });
    // Stopped and then taken over (another page, an uninstall): the page is theirs.
    if (!fill.complete)
        return;
    m_pApplicationTree->scrollToTop();
    if (m_pApplicationTree->topLevelItemCount() == 0) {
        // Nothing of the checked applications was found (or the search was
        // stopped): the page lists the applications again.
        if (TabIndex == 1) {
            listApplicationsAgain();
            return;
        }
    } else if (TabIndex == 1) {
        m_pApplicationTree->show();
        m_app.listingLabel->show();
        for (QLabel *l : m_app.labels())
            l->show();
        m_app.placeholder->hide();
    }
    // There may be no first file, and then the panel keeps what it shows.
    if (fill.firstFile) {
        m_pApplicationTree->setCurrentItem(fill.firstFile);
        showInfo(m_app, fill.firstFile);
    }
    m_app.listingLabel->clear();
    sayTr(m_app.listingLabel, QT_TRANSLATE_NOOP("QUninstaller", "All Apps"));
    emit OnDropFinish();
}

// Tells the two states of the Apps page apart: a list of applications or the files found for some
// of them. DeleteSelectedItemsPath decides by it whether to search first or to remove.
bool QUninstaller::appsShowFoundFiles() const
{
    for (int i = 0; i < m_pApplicationTree->topLevelItemCount(); ++i)
        if (m_pApplicationTree->topLevelItem(i)->text(4) == QLatin1String("1"))
            return true;
    return false;
}

// Empties the Apps page and asks for a new mode 1 listing, which ReadFileApplicationFiles will
// show. Used when an uninstall has left the tree empty and when a file search brought nothing.
void QUninstaller::listApplicationsAgain()
{
    DeleteButtonBottom->setEnabled(false);
    m_pApplicationTree->hide();
    m_pApplicationTree->clear();
    for (QLabel *l : m_app.labels())
        l->hide();
    m_app.listingLabel->hide();
    ApplicationLabel->show();
    startListingAnimation(ApplicationLabel);
    ApplicationLabel->setStyleSheet(kListingBackground);
    // A stop was meant for the work before: this listing is asked for now.
    bRiroZuzedovStop = false;
    // Set before updateUninstallButton below, so the button stays disabled until the new listing
    // has ended.
    bUninstallerScan = true;
    m_ScriptThread.StartUninstallerThread(QString(), 1);
    updateUninstallButton();
}

void QUninstaller::ReadForWidgetFiles()
{
    const QStringList lines = m_ScriptThread.takeResult(2);
    WidgetLabel->setText(QString());
    DeleteButtonBottom->show();
    m_pWidgetTree->clear();
    setListingTreeHeader(m_pWidgetTree, 70, 3);
    m_pWidgetTree->header()->resizeSection(1, 50);
    m_pWidgetTree->setIconSize(QSize(20, 20));
    m_pWidgetTree->show();
    m_widget.listingLabel->show();
    for (QLabel *l : m_widget.labels())
        l->show();
    m_widget.placeholder->hide();
    m_ListedNames.clear();
    QFileIconProvider icons;
    bool first = true;
    // No events are let through between these rows, unlike in the list of applications, so no
    // click can empty the tree while it is being filled.
    for (const QString &line : lines) {
        if (bRiroZuzedovStop)
            break;
        // A line that gives no name would make a row without text, so it is passed over.
        if (uninst::lastPart(line).isEmpty())
            continue;
        // The picture inside the widget bundle is preferred; without that file the row gets the
        // icon the system has for the path.
        const QString picture = line + QStringLiteral("/Icon.png");
        const QIcon icon = QFileInfo(picture).isFile() ? QIcon(picture) : icons.icon(QFileInfo(line));
        QTreeWidgetItem *row = addListedRow(m_pWidgetTree, line, 3, icon, true);
        m_ListedNames.append(line);
        if (first) {
            m_pWidgetTree->setCurrentItem(row);
            showInfo(m_widget, row);
            first = false;
        }
    }
    m_widget.listingLabel->clear();
    sayTr(m_widget.listingLabel, QT_TRANSLATE_NOOP("QUninstaller", "All Widgets"));
    emit OnDropFinish();
}

void QUninstaller::ReadForPluginFiles()
{
    const QStringList lines = m_ScriptThread.takeResult(3);
    PluginLabel->setText(QString());
    DeleteButtonBottom->show();
    m_pPluginTree->setColumnCount(6);
    setListingTreeHeader(m_pPluginTree, 79, 6);
    m_pPluginTree->header()->resizeSection(1, 50);
    m_pPluginTree->setIconSize(QSize(20, 20));
    m_pPluginTree->show();
    m_plugin.listingLabel->show();
    for (QLabel *l : m_plugin.labels())
        l->show();
    m_plugin.placeholder->hide();
    // As on the other listing pages, the paths of the page before are forgotten first and the list
    // then grows together with the rows.
    m_ListedNames.clear();
    QFileIconProvider icons;
    bool first = true;
    for (const QString &line : lines) {
        if (bRiroZuzedovStop)
            break;
        if (uninst::lastPart(line).isEmpty())
            continue;
        QTreeWidgetItem *row = addListedRow(m_pPluginTree, line, 6, icons.icon(QFileInfo(line)), true);
        m_ListedNames.append(line);
        // Becomes the current row and fills the panel, so the page does not open with empty
        // details.
        if (first) {
            m_pPluginTree->setCurrentItem(row);
            showInfo(m_plugin, row);
            first = false;
        }
    }
    emit OnDropFinish();
    m_plugin.listingLabel->clear();
    sayTr(m_plugin.listingLabel, QT_TRANSLATE_NOOP("QUninstaller", "All Plugins"));
}

// ---- Drop intake ----

void QUninstaller::itemDisplay(QStringList paths)
{
    // Sorts dropped paths by kind. A bundle goes straight to the search worker. A folder goes to
    // the scan worker first, and OnThreadFinish passes on the names found in it. A whole volume is
    // scanned in three of its folders.
    bStopFlag = false;
    bVolume = false;
    // Holds back the uninstall button and the check marks of the drop area until
    // OnDragProcessFinish sets it again.
    bProcessCompleted = false;
    QStringList folders;
    for (const QString &p : paths) {
        const QFileInfo info(p);
        // A link, a plain file or a path containing this name ends the intake, so the paths behind
        // it are not looked at. A path that does not exist is merely skipped.
        if (info.isSymLink() || info.isFile() || p.contains(QStringLiteral("VexilonMac"))) {
            if (m_pDropArea->topLevelItemCount() == 0)
                m_pDropArea->clearDropArea();
            else
                SizeInfoLabel->clear();
            break;
        }
        if (!info.exists()) {
            if (m_pDropArea->topLevelItemCount() == 0)
                m_pDropArea->clearDropArea();
            continue;
        }
        // Each dropped item makes its own request. Clearing here does not touch requests already
        // made, which hold a copy of the names.
        strListAppName.clear();
        OnDragProcessStart();
        // Once a volume has been accepted, the other items of the same drop are passed over, so
        // strDirPath and strSelectVolume still describe that volume when its scan ends.
        if (bVolume)
            continue;
        const QString dir = uninst::droppedDirectory(p);
        const bool otherVolume = vex::unmapPath(dir).startsWith(QStringLiteral("/Volumes/"));
        // Asked before isDir(), because a bundle is a directory too and would otherwise be scanned
        // as a folder.
        if (uninst::isBundle(p)) {
            bBundle = true;
            // The directory, the bundle flag and the header must be set before
            // CallUninstallerThread, which copies them into the request.
            strDirPath = dir;
            if (otherVolume)
                m_ScriptThread.setDropHeader(dir);
            strListAppName.append(uninst::lastPart(p));
            CallUninstallerThread(0);
            continue;
        }
        if (info.isDir()) {
            strDirPath = dir;
            bBundle = false;
            // A folder on another volume counts as a whole volume if it has a Users folder in it.
            // Any other folder is scanned as it is.
            if (otherVolume && QFileInfo(dir + QStringLiteral("/Users")).isDir()) {
                bVolume = true;
                // The trailing slash is made sure of because folder names are appended directly:
                // "/Volumes/Disk" becomes "/Volumes/Disk/", which gives
                // "/Volumes/Disk/Applications" below.
                strSelectVolume = p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
                m_ScanThread.SetInitialData({dir + QStringLiteral("/Users"),
                                             strSelectVolume + QStringLiteral("private/var/root"),
                                             strSelectVolume + QStringLiteral("Applications")});
            } else {
                m_ScanThread.SetInitialData({p});
            }
        }
    }
}

// ---- Clicks and check marks ----

void QUninstaller::updateChecks(QTreeWidgetItem *item, int column)
{
    // Column 0 is a click on the check box column and -1 marks the call this method makes for a
    // parent. Clicks on other columns change no marks.
    if (column != 0 && column != -1)
        return;
    // A clicked root hands its mark down to its children. A partial mark is no choice to hand
    // down, so it leaves them as they are.
    if (item->childCount() > 0 && column == 0) {
        const Qt::CheckState state = item->checkState(0);
        if (state != Qt::PartiallyChecked)
            for (int i = 0; i < item->childCount(); ++i)
                if (item->child(i)->flags() & Qt::ItemIsUserCheckable)
                    item->child(i)->setCheckState(0, state);
        return;
    }
    QTreeWidgetItem *parent = item->parent();
    if (!parent)
        return;
    // A clicked child sets the mark of its parent. If it was just unchecked while two siblings
    // stay checked, the parent becomes partly checked; if all of them agree, it takes their common
    // mark.
    const Qt::CheckState state = item->checkState(0);
    bool differs = false;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->checkState(0) != state)
            differs = true;
    parent->setCheckState(0, differs ? Qt::PartiallyChecked : state);
    // Passing -1 keeps the parent out of the branch above, which would otherwise overwrite the
    // marks of the siblings. The call goes on upwards until a row has no parent.
    updateChecks(parent, -1);
}

void QUninstaller::onItemClickedDropArea(QTreeWidgetItem *item, int column)
{
    // During a drop the rows are still being added, so a click does not pass marks on.
    if (!bProcessCompleted)
        return;
    updateChecks(item, column);
    updateUninstallButton();
}

void QUninstaller::onItemClickedApplications(QTreeWidgetItem *item, int column)
{
    // A root of found files checks or unchecks them all, as on the drop page.
    if (bProcessCompleted && !bUninstallerScan)
        updateChecks(item, column);
    // The Apps page shows the button once it lists files, or an application is checked.
    walkRows(m_pApplicationTree, [this](QTreeWidgetItem *row) {
        // A root has nothing in column 5 and reads as 0, so it neither shows the button nor ends
        // the walk. Found files are of kind 2 and show the button even when unchecked; listed
        // applications need the check.
        const uint kind = row->text(5).toUInt();
        const bool checked = row->checkState(0) == Qt::Checked;
        if (kind == 2 || (kind == 1 && checked))
            DeleteButtonBottom->show();
        // The button is already shown at the first checked row, so the walk can end there.
        return (kind == 1 || kind == 2) && checked;
    });
    updateUninstallButton();
    showInfo(m_app, item);
}

bool QUninstaller::anyRowToUninstall() const
{
    // Only 0 to 3 stand for a page with a tree, so another index is turned away before treeOf is
    // called.
    if (TabIndex < 0 || TabIndex > 3)
        return false;
    // A row goes when it is checked and names a path; a root row names none.
    bool any = false;
    walkRows(treeOf(TabIndex), [&any](QTreeWidgetItem *row) {
        // The walk ends at the first match with any still true. If no row matches, the last row
        // visited has left it false.
        any = row->checkState(0) == Qt::Checked && !row->text(3).isEmpty();
        return any;
    });
    return any;
}

void QUninstaller::updateUninstallButton()
{
    // The one place that decides whether the button is enabled: no search under way, no drop being
    // taken in, no removal running, and at least one checked row with a path. Code that changes
    // one of these has to call this method afterwards.
    const bool busy = bUninstallerScan || !bProcessCompleted || m_uninstalling;
    DeleteButtonBottom->setEnabled(!busy && anyRowToUninstall());
}

// The rows of this page have neither parents nor children, so there are no marks to pass on and
// only the button and the panel follow the click. The page of plug-ins works the same way.
void QUninstaller::onItemClickedWidgets(QTreeWidgetItem *item, int)
{
    updateUninstallButton();
    showInfo(m_widget, item);
}

void QUninstaller::onItemClickedPlugins(QTreeWidgetItem *item, int)
{
    updateUninstallButton();
    showInfo(m_plugin, item);
}

void QUninstaller::OnHideButton()
{
    updateUninstallButton();
    // The same minimum heights as in OnDragProcessFinish; a change to one pair has to be made to
    // the other, or the drop area would change its size between the two.
    m_pDropArea->pLabel->setMinimumHeight(200);
    m_pDropArea->setMinimumHeight(295);
    m_pDropArea->pLabel->show();
    m_pDropArea->show();
    m_pDropArea->pLabel->showPicture(true);
    StopButton->hide();
    DeleteButtonBottom->show();
}
