/*
 * Lists what belongs to applications put in the Trash and removes the ticked items. A worker
 * searches while an animation plays; its signal stops the animation and turns each found path
 * below the user's Library or Trash into a ticked row, with the full path in a hidden column.
 * Uninstalling reads those paths back, removes them in list order with one remover, gathers the
 * outcomes for a notice and drops the rows whose items are gone; once no row is left, the dialog
 * closes and quits. StrUserPath and StrUserName must be set first, since the folders are derived
 * from them.
 */
#include "tasks/UninstallerToolDlg.h"

#include "common/Globals.h"
#include "dialogs/ResultTreeStyle.h"
#include "dialogs/RunsUnderWay.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/HeldNotice.h"
#include "platform/Paths.h"
#include "tasks/QSchUninstallerScriptThread.h"
#include "tasks/TaskGlobals.h"
#include "platform/VisibleText.h"
#include "tasks/TaskNotices.h"
#include "uninstaller/AppSearch.h"
#include "uninstaller/DropArea.h"
#include "common/UninstallerGlobals.h"
#include "common/ToolWindowShell.h"
#include "platform/Environment.h"
#include "platform/UserRecords.h"

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QMovie>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QTreeWidgetItem>
#include <sys/stat.h>


qint64 nFileSizeValue = 0;

namespace {
// PathColumn is hidden from the user but is what removal and refresh read back, so it must keep
// the unaltered path. Column 1 is hidden as well and stays empty.
enum Column { NameColumn = 0, SizeColumn = 2, PathColumn = 3 };

// Looks at the entry itself, so a link whose target is missing still counts as present.
bool existsNoFollow(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// `below` is appended as it stands and has to bring its own leading slash.
QString userFolder(const char *below)
{
    return vex::macPath(StrUserPath + StrUserName + QLatin1String(below));
}

// Only what lies strictly below the user's Library or Trash can be removed
// from this list; the two folders themselves never.
bool insideSearchedFolders(const QString &path)
{
    // With "/Users/x/Library" as the top, "/Users/x/Library/Caches" passes, "/Users/x/LibraryOld"
    // fails on the slash, and "/Users/x/Library/" fails on the length, being just one character
    // longer than the top.
    for (const QString &top : {userFolder("/Library"), userTrashFolder()})
        if (path.startsWith(top + QLatin1Char('/')) && path.size() > top.size() + 1)
            return true;
    return false;
}

// Ends each path with a line break and escapes nothing, which is why OnGenerateScript leaves out
// paths that hold one. The bytes are those of the file system's own name encoding.
QByteArray snapshotText(const QStringList &lines)
{
    QByteArray data;
    for (const QString &line : lines)
        data += QFile::encodeName(line) + '\n';
    return data;
}
} // namespace

namespace {
const char *const kTrashSnapshot = vex::records::kTrashSnapshot;
} // namespace

QString trashSnapshotPath()
{
    return vex::userRecordPath(QLatin1String(kTrashSnapshot));
}

// Whole lines are compared, case included: with "/t/A.app" in the snapshot, a listing of
// "/t/A.app" and "/t/sub/A.app" yields one "A.app", from the second. An empty snapshot is not the
// same as a null one: it makes every line new, even one without ".app".
QStringList newApplicationNames(const QStringList &listing, const QStringList *snapshot)
{
    QSet<QString> old;
    if (snapshot)
        for (const QString &line : *snapshot)
            if (line.contains(QLatin1String(".app"), Qt::CaseInsensitive))
                old.insert(line);
    QStringList names;
    for (const QString &line : listing) {
        if (snapshot ? old.contains(line) : !line.contains(QLatin1String(".app"), Qt::CaseInsensitive))
            continue;
        const QString name = uninst::lastPart(line);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

UninstallerToolDlg::UninstallerToolDlg(QWidget *parent) : PopupForm(parent)
{
    m_movie = new QMovie(progressAnimation(), QByteArray());
    label->setMovie(m_movie);
    m_movie->start();

    // Has to come before anything asks for the Trash or Library folder, whose paths are put
    // together from the globals set here.
    GetUserName();

    label->setAlignment(Qt::AlignCenter);
    label->show();
    ButtonCancel->hide();
    UninstallButton->hide();
    treeWidget->hide();

    m_scrollBar = treeWidget->verticalScrollBar();
    connect(m_scrollBar, &QScrollBar::sliderMoved, this, &UninstallerToolDlg::OnSliderMoved);
    connect(UninstallButton, &QPushButton::clicked, this, &UninstallerToolDlg::OnUninstallButton);
    connect(ButtonCancel, &QPushButton::clicked, this, &UninstallerToolDlg::OnCancelToHide);

    SetStyleSheet();
    applyFrame({darkWindow(), tr("Uninstaller"), HeaderLabel, UninstallButton, ButtonCancel});
    fitButtonWords();
}

void UninstallerToolDlg::fitButtonWords()
{
    // Where the longer of the two words needs more than the form's width,
    // both buttons widen leftwards: right edges and the gap between them stay.
    constexpr int kPadding = 8;
    int need = 0;
    for (const QPushButton *b : {UninstallButton, ButtonCancel})
        need = qMax(need, b->fontMetrics().horizontalAdvance(b->text()) + kPadding);
    const int grow = need - UninstallButton->width();
    if (grow <= 0)
        return;
    // Measured before either button moves. Say Uninstall is at x 300 and Cancel at 200, both 80
    // wide: the gap is 20. If 100 is needed, Uninstall goes to 280 and still ends at 380, and
    // Cancel goes to 280 - 20 - 100 = 160, ending 20 before it.
    const int gap = UninstallButton->x() - (ButtonCancel->x() + ButtonCancel->width());
    UninstallButton->setGeometry(UninstallButton->x() - grow, UninstallButton->y(), need, UninstallButton->height());
    // Relies on the line above: the x read here is Uninstall's new one.
    ButtonCancel->setGeometry(UninstallButton->x() - gap - need, ButtonCancel->y(), need, ButtonCancel->height());
}

UninstallerToolDlg::~UninstallerToolDlg()
{
    // A search still running finishes before its list goes away.
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
    // The movie was made without a parent, and the label does not own it.
    delete m_movie;
}

void UninstallerToolDlg::GetUserName()
{
    // The last part of the home folder's path is taken as the name, so a home of "/root" gives
    // "root" and, with the prefix below, "/private/var/root".
    StrUserName = QDir(vex::homeFolder()).dirName();
    StrUserPath = StrUserName == QLatin1String("root") ? QStringLiteral("/private/var/") : QStringLiteral("/Users/");
}

void UninstallerToolDlg::SetStyleSheet()
{
    treeWidget->setPalette(resultTreePalette());
    treeWidget->setStyleSheet(
        QStringLiteral("QTreeView{color: #454545;background-color: #565661;alternate-background-color: #60606d;"
                       "selection-color: #3399FF;selection-background-color: #3399FF;}"
                       "QHeaderView::section{background-color: rgb(66, 66, 76);color: white;border-left: 0px;"
                       "border-top: 0px;border-bottom: 0px;border-right: 1px solid #74748D;height: 25px;margin: 0px;}"
                       "QTreeView::indicator:checked {image: url(:/images/img_SelectCheckBox.png);}"
                       "QTreeView::indicator:unchecked {image: url(:/images/img_UnSelectCheckBox.png);}"
                       "QTreeView::indicator:indeterminate {image: url(:/images/img_PartiallyCheckBox.png);}")
        + toolshell::scrollBarStyle()
        + QStringLiteral("QTreeWidget{border: 1px solid #32323a;}"
                         "QTreeView::item:selected{background-color: #3399FF;color: white;}"
                         "QTreeView::item:pressed{background-color: #3399FF;}"
                         "QAbstractScrollArea::corner{background: transparent;}"));
    // Holds only while rows share one height, as makeRow's fixed size hint of 30 gives them; the
    // view then measures a single row for all.
    treeWidget->setUniformRowHeights(true);
    treeWidget->header()->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
    treeWidget->header()->setDefaultAlignment(Qt::AlignCenter);
}

QStringList UninstallerToolDlg::OnGenerateScript()
{
    QStringList found;
    uninst::findByName(userTrashFolder(), uninst::NameRule::EndsWith, QStringLiteral(".app"), found);
    QStringList listing;
    for (const QString &path : qAsConst(found)) {
        // One path a line: a name with a line break could not be told apart
        // from two, and is not offered.
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
            continue;
        listing << vex::unmapPath(path);
    }
    return listing;
}

void UninstallerToolDlg::OnGenerateTempScript()
{
    // The old snapshot goes before the Trash is listed, so a write that fails does not leave an
    // outdated one to compare with.
    vex::removeUserRecord(QLatin1String(kTrashSnapshot));
    // Written beside and renamed into place, never through a planted link.
    vex::writeUserRecord(QLatin1String(kTrashSnapshot), snapshotText(OnGenerateScript()), 0644);
}

void UninstallerToolDlg::ReadTrashFiles()
{
    m_worker = new QSchUninstallerScriptThread(nullptr);
    // Connected before the start, so that even a search that ends at once fills the tree. The
    // worker has no parent; the destructor waits for it and deletes it.
    connect(m_worker, &QSchUninstallerScriptThread::enterAppSubIteminTreeWidget, this,
            &UninstallerToolDlg::ReadAppSubFile);
    m_worker->StartUninstallerThreadForAppList(strListApp);
}

qint64 UninstallerToolDlg::FolderSize(const QString &path)
{
    // The previous total is handed on in FileSizeValue before nFileSizeValue is replaced, so a
    // caller who wants one folder's size alone must zero nFileSizeValue first, as makeRow does.
    FileSizeValue = nFileSizeValue;
    nFileSizeValue = uninst::FolderSize(path);
    return nFileSizeValue;
}

QString UninstallerToolDlg::SizeOfFolder(qint64 bytes)
{
    return uninst::SizeOfFolder(bytes, "UninstallerToolDlg");
}

QTreeWidgetItem *UninstallerToolDlg::makeRow(const QString &path)
{
    qint64 bytes = 0;
    const QFileInfo info(path);
    struct stat st;
    // Asked before isDir(), which follows links: a link to a folder would otherwise be given the
    // size of everything in that folder. An item that no longer exists keeps a size of 0.
    if (info.isSymLink()) {
        // Removal takes the link, not what it points to: count only the link.
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0)
            bytes = st.st_size;
    } else if (info.isDir()) {
        nFileSizeValue = 0;
        bytes = FolderSize(path);
    } else if (info.exists()) {
        bytes = info.size();
    }
    const QFont font(QStringLiteral("Helvetica Neue"), 12);
    auto *row = new QTreeWidgetItem;
    row->setForeground(NameColumn, QBrush(Qt::white));
    row->setForeground(SizeColumn, QBrush(Qt::white));
    row->setTextAlignment(SizeColumn, Qt::AlignCenter);
    // Made at the first row and shared by later ones; by then the application object that icons
    // need exists.
    static QFileIconProvider icons;
    row->setIcon(NameColumn, icons.icon(info));
    row->setText(SizeColumn, SizeOfFolder(bytes));
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    row->setCheckState(NameColumn, Qt::Checked);
    row->setSizeHint(NameColumn, QSize(350, 30));
    for (int c = 0; c <= SizeColumn; ++c)
        row->setFont(c, font);
    // The exact path goes into the hidden column for removal; the name and the tooltip are for
    // reading only and must not be used to find the file.
    row->setText(PathColumn, path);
    row->setText(NameColumn, uninst::lastPart(path));
    row->setToolTip(NameColumn, vex::shownPath(path));
    return row;
}

void UninstallerToolDlg::ReadAppSubFile()
{
    treeWidget->setColumnCount(6);
    for (int c : {1, 3, 4, 5})
        treeWidget->setColumnHidden(c, true);
    treeWidget->setColumnHidden(SizeColumn, false);
    treeWidget->setColumnWidth(NameColumn, 350);
    treeWidget->setColumnWidth(SizeColumn, 100);
    treeWidget->setHeaderLabels({tr("Name"), QStringLiteral("  #"), tr("Size")});

    m_movie->stop();
    treeWidget->show();
    label->hide();
    UninstallButton->show();
    ButtonCancel->show();
    treeWidget->setAlternatingRowColors(true);
    // Empties the list before filling it, so a repeated signal replaces the rows instead of
    // doubling them.
    treeWidget->clear();

    // The tree takes ownership of the rows made from these paths. Paths outside the two searched
    // folders get no row, and removeListed tests the same rule again before it removes anything.
    const QStringList found = m_worker ? m_worker->foundPaths() : QStringList();
    QList<QTreeWidgetItem *> rows;
    for (const QString &path : found) {
        if (!insideSearchedFolders(path))
            continue;
        rows << makeRow(path);
    }
    treeWidget->addTopLevelItems(rows);
}

bool UninstallerToolDlg::removeListed(vex::Remover &remover, const QString &path)
{
    if (!insideSearchedFolders(path))
        return !existsNoFollow(path);
    // Never through a link, never made writable for everyone first. A file a
    // made link leads to goes back to the link's place, or stays.
    const vex::RemoveReport r = remover.remove(path);
    // Noted whether or not the removal worked; showCompletionNotice later turns these reports into
    // lines.
    m_told.add(path, r);
    return r.gone;
}

void UninstallerToolDlg::OnRefreshTreeWidget()
{
    // Runs from the last row to the first, because taking a row out shifts the index of those
    // after it. The disk is asked rather than the removal's result, so a row not reached after a
    // stop stays too. Unticked rows are kept in any case.
    for (int i = treeWidget->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *row = treeWidget->topLevelItem(i);
        if (row->checkState(NameColumn) == Qt::Checked && !existsNoFollow(row->text(PathColumn)))
            delete treeWidget->takeTopLevelItem(i);
    }
}

void UninstallerToolDlg::OnUninstallButton()
{
    // The ticked paths are copied out first, so the removal does not depend on the rows.
    QStringList ticked;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = treeWidget->topLevelItem(i);
        if (row->checkState(NameColumn) == Qt::Checked)
            ticked << row->text(PathColumn);
    }
    // A bundle listed before the items inside it takes them along; their own
    // removal then finds nothing, which counts as gone.
    vex::Remover remover(vex::RemoveMode::Recursive);
    m_told = vex::Told();
    {
        // A quit asked from outside ends the removal after the item under
        // way; what stays stays listed.
        const runs::UnderWay removal(runs::raiseStopFlag);
        for (const QString &path : qAsConst(ticked)) {
            if (runs::stopAskedBetweenItems())
                break;
            removeListed(remover, path);
        }
    }
    OnRefreshTreeWidget();

    // Any row left, whether unticked, failed or not reached, keeps the dialog open for another
    // try.
    if (treeWidget->topLevelItemCount() > 0) {
        UninstallButton->show();
        ButtonCancel->show();
        showCompletionNotice();
        return;
    }
    ButtonCancel->hide();
    UninstallButton->hide();
    treeWidget->hide();
    treeWidget->clear();
    hide();
    showCompletionNotice();
    close();
    // The first quit ends the loop running now; the delayed one ends a loop entered right after
    // it, which the first could not reach.
    QCoreApplication::quit();
    QTimer::singleShot(2, qApp, &QCoreApplication::quit);
}

void UninstallerToolDlg::OnSliderMoved(int)
{
    // The two widths must differ: setting the width a column already has changes nothing. Passing
    // through 449 forces a new layout at each slider move, and handling events in between lets it
    // take effect. From the first drag on, the column is 450 wide instead of 350.
    treeWidget->setColumnWidth(NameColumn, 449);
    QCoreApplication::processEvents();
    treeWidget->setColumnWidth(NameColumn, 450);
}

// Ends the event loop rather than just hiding the dialog, and removes nothing.
void UninstallerToolDlg::OnCancelToHide()
{
    QCoreApplication::quit();
}

void UninstallerToolDlg::mouseMoveEvent(QMouseEvent *event)
{
    // The offset is that of the press, so a drag begun in rows 0 to 67 goes on wherever the
    // pointer moves. With the pointer at (500, 300) and an offset of (40, 20), the window goes to
    // (460, 280).
    if (dragOffset.y() <= 67 && dragged && (event->buttons() & Qt::LeftButton)) {
        move(event->screenPos().toPoint() - dragOffset);
        event->accept();
    }
}

void UninstallerToolDlg::showCompletionNotice()
{
    auto notice = makePopup<QUninstallerComplete>();
    if (!m_told.isEmpty()) {
        // File names may hold characters that look like markup; as plain text they are shown
        // literally.
        notice->Label->setTextFormat(Qt::PlainText);
        notice->Label->setWordWrap(true);
        // The form's label reaches the window's edge; wrapped lines keep clear of it.
        notice->Label->setContentsMargins(0, 0, 10, 0);
        notice->Label->setText(notice->Label->text() + QLatin1Char('\n')
                               + m_told.lines().join(QLatin1Char('\n')));
    }
    // Blocks until the notice is closed, so the caller's close and quit come only after it has
    // been read.
    notice->exec();
}
