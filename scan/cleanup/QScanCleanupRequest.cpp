// The clean-up request of the results window: the checked rows become one
// job, large files wait for their re-check, the question that fits is asked,
// and the job goes to the removal worker; the progress dialog follows the
// worker's announcements.
#include "scan/QScan.h"

#include "dialogs/DialogGlobals.h"
#include "dialogs/FolderExistsDialogs.h"
#include "dialogs/QLargeFile.h"
#include "dialogs/QProgressInfo.h"
#include "dialogs/QSlimsWarning.h"
#include "dialogs/QuarnelDir.h"
#include "dialogs/RemovalConfirmations.h"
#include "common/GlobalApp.h"
#include "platform/Paths.h"
#include "scan/FileNodes.h"
#include "scan/QScanParts.h"
#include "scan/ScanGlobals.h"
#include "scan/cleanup/CleanupJob.h"
#include "scan/cleanup/CleanupRequest.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/LanguageRemoval.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "scan/cleanup/RemovalPaths.h"
#include "scan/cleanup/RemovalRun.h"
#include "scan/cleanup/TreeUpkeep.h"
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QProgressBar>
#include <QSettings>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <climits>
#include <iostream>
#include <optional>

using namespace ResultRow;

bool bNeverAsk = false;
bool bAllLargeFilesSelected = false;

namespace cleanup {

namespace {
// Holds the replacement picker for the whole run. As a local static it is built at the first call,
// so setFolderPicker works however early it is called. It starts empty, and an empty one means the
// real dialog.
FolderPicker &picker()
{
    static FolderPicker p;
    return p;
}
} // namespace

void setFolderPicker(FolderPicker p) { picker() = std::move(p); }

QString pickFolder(QWidget *parent, const QString &caption, const QString &start)
{
    // An empty std::function tests false here; calling it would throw std::bad_function_call, so
    // the real dialog below serves as the default.
    if (picker())
        return picker()(parent, caption, start);
    return QFileDialog::getExistingDirectory(parent, caption, start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

QString pickTargetFolder(QWidget *parent)
{
    QString start = vex::macPath(QStringLiteral("/home"));
    // The two strings are joined with no separator, so strUserPath has to bring its own closing
    // slash.
    if (!QFileInfo(start).isDir())
        start = vex::macPath(pApp.strUserPath + pApp.strUserName);
    return pickFolder(parent, QCoreApplication::translate("QScan", "Open Directory"), start);
}

QuarnelDirResult prepareMoveTarget(const QString &chosen, const std::function<bool()> &askOverwrite,
                                   RemovalRun &run)
{
    const QuarnelDirResult made = prepareQuarnelDir(chosen, askOverwrite, ArchiveJournalFolder());
    // A declined overwrite still records the note, since Failed is the one outcome left out.
    if (made.outcome != QuarnelDirResult::Failed && !made.earlierGone.isEmpty())
        run.targetNotes << made.earlierGone;
    return made;
}

// Ends inside an open paragraph and span: the size follows as plain text and warningTextAfter
// closes both, so the pieces make valid markup only when joined in the order warningText uses. The
// whole literal is also the translation key; changing one character of it makes the lookup miss an
// existing translation.
QString warningTextBefore()
{
    return QCoreApplication::translate(
        "QScan",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'Helvetica Neue'; font-size:12pt; font-weight:400; "
        "font-style:normal;\">\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
        "text-indent:0px;\"><span style=\" color:#ffffff;\">This operation will free up ");
}

QString warningTextAfter()
{
    return QCoreApplication::translate("QScan", " of drive space by removing </span></p>");
}

QString warningTextEnd()
{
    return QCoreApplication::translate(
        "QScan",
        "\n<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
        "margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:3pt; color:#ffffff;\"><br /></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
        "text-indent:0px;\"><span style=\" font-size:12pt; color:#ffffff;\">the selected files.</span></p>\n"
        "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
        "margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:11pt; color:#ffffff;\"><br /></p>\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
        "text-indent:0px;\"><span style=\" font-size:12pt; color:#ffffff;\">Are you sure you want to "
        "proceed?</span></p></body></html>");
}

QString warningText(qint64 bytes)
{
    return warningTextBefore() + QScan::GetSize(bytes) + warningTextAfter() + warningTextEnd();
}

// The position in the list decides the label, so the order is part of the result: the question
// "Are you sure" is second in the two first-time forms but third in Repeat, where the delete line
// takes its place. The literals are translation keys and must match the translation files exactly.
QStringList confirmationLines(Confirmation which, qint64 bytes)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("QScan", text); };
    const QString size = tr("This operation will free up ") + QScan::GetSize(bytes)
        + tr(" of drive space by removing the selected files.");
    const QString sure = tr("Are you sure you want to proceed?");
    switch (which) {
    case Confirmation::BootVolume:
        return {size, sure,
                tr("It is advisable to verify files that you are about to remove. You can unmark files that you do "
                   "not wish to remove from your computer.")};
    case Confirmation::OtherVolume:
        return {size, sure,
                tr("It is advisable to verify files that you are about to remove.You can unmark files that you do "
                   "not wish to remove from your computer.")};
    case Confirmation::Repeat:
        return {size, tr("Delete selected files from source location."), sure};
    }
    // Reached only with a value outside the enum; writeConfirmation then has no lines and changes
    // no label.
    return {};
}

// Stops at the shorter of the two lists, so a label without a line keeps its text and style, and a
// line without a label is dropped.
void writeConfirmation(const QList<QLabel *> &labels, const QStringList &lines)
{
    for (int i = 0; i < labels.size() && i < lines.size(); ++i) {
        labels.at(i)->setFont(QFont(QStringLiteral("Helvetica Neue"), 12));
        labels.at(i)->setStyleSheet(QStringLiteral("QLabel {color : #ffffff;}"));
        labels.at(i)->setText(lines.at(i));
    }
}

} // namespace cleanup

namespace {

QString trScan(const char *text) { return QCoreApplication::translate("QScan", text); }

/// Runs one short confirmation; true for Yes. Only the Yes button's mark is
/// read: the dialog closes through its buttons alone.
template <class Dialog>
bool confirm(QPushButton *Dialog::*yes, cleanup::Confirmation which, qint64 bytes)
{
    auto dialog = makePopup<Dialog>();
    cleanup::writeConfirmation({dialog->label_2, dialog->label, dialog->label_4},
                               cleanup::confirmationLines(which, bytes));
    dialog->exec();
    // The button comes in as a member pointer because the dialog classes name theirs differently
    // (StartButton, StartButtonMessg). The mark has to be read while the dialog still exists,
    // which it does until this function returns.
    return ((*dialog).*yes)->isChecked();
}

/// Findings of a category, checked or not: its list, or its rows.
bool holdsFindings(const void *listHead, QTreeWidget *tree, quint64 code)
{
    return listHead || cleanup::HoldsParentId(tree, code);
}

} // namespace

// ---------------------------------------------------------------- wiring

void QScan::ConnectRemovalSignals()
{
    // Call this once per window: a second call would connect everything twice, and each
    // announcement would then move the progress bar two steps. Signals the worker emits from its
    // own thread are queued to the GUI thread by Qt's automatic connection, which is what lets
    // these slots touch widgets.
    connect(RemoveFileButton, &QPushButton::clicked, this, &QScan::OnSlimsFiles);
    connect(m_RemoveFileThread, &QThreadRemoveFile::IsCopy, this, &QScan::OnCopyProcess);
    connect(m_RemoveFileThread, &QThreadRemoveFile::IsStripping, this, &QScan::OnStripping);
    connect(m_RemoveFileThread, &QThreadRemoveFile::SlimComplete, this, &QScan::OnSlimComplete);
    connect(m_RemoveFileThread, &QThreadRemoveFile::RemoveProgressValue, this, &QScan::OnRemoveProgressValue);
    connect(m_RemoveFileThread, &QThreadRemoveFile::Quitting, ProgressInfoDialog.get(), &QProgressInfo::showEnding);
}

// ---------------------------------------------------------------- the request

void QScan::OnSlimsFiles()
{
    // 1. A fresh state and a fresh re-check dialog.
    vex::TargetFolder target;
    m_strMoveTargetFolder.clear();
    // The three mode flags change together. Here they stand for a request that moves nothing; step
    // 5A sets them true, and the radio buttons of the re-check have the last word. bMoveFile
    // decides whether a target folder is asked for.
    bShortCutFile = bMoveFile = bZipFile = bLargeFilesSelected = false;
    // No run is under way (the button and the modal progress dialog see to
    // that), so the previous dialog is not needed any more.
    delete m_pLargeFile.data();
    m_pLargeFile = new QLargeFile(nullptr);
    // The dialog has no parent to delete it, so the end of the window does. As the dialog is the
    // context object, the connection goes away with it when a later request deletes it first.
    connect(this, &QObject::destroyed, m_pLargeFile.data(), &QObject::deleteLater);
    // itemClicked comes from the user's clicks, not from setCheckState, so filling the list does
    // not run the slot.
    connect(m_pLargeFile->treeWidget, &QTreeWidget::itemClicked, this, &QScan::OnStateUpdateLargeFileEntry);

    // 2. and 3. The job and the duplicate pairs.
    const QList<QTreeWidget *> trees{treeWidget, treeWidget11, treeWidgetSystemJunk, treeWidgetManageExtension,
                                     treeWidgetDuplicate, treeWidgetLog, treeWidgetCache, treeWidgetTrashLeftOver};
    // CollectJob adds to whatever a job already holds. A second reading after marks were taken
    // away therefore needs an empty job of its own, or paths and sizes from the first reading
    // would linger.
    cleanup::CleanupJob first, again;
    cleanup::CollectJob(trees, first);
    const cleanup::LanguageFolders languages = languageFolders();
    // Has to be filled before LastCopyHolders looks at the job: a copy inside a language folder
    // counts as going only through these units.
    first.languageUnits = cleanup::CheckedLanguageUnits(treeWidget, languages);
    // No group loses its last copy, whatever is checked where: what holds
    // the copy that stays loses its mark, as a click would take it, and
    // the job is taken again from the rows. The question then names what
    // goes; a No gives the user's marks back. (Whatever a Yes hands over
    // later, a large file ticked again in its re-check among them, comes
    // from these rows, so it leaves each group its copy.)
    // Nor does a file go that a link of an earlier clean-up leads to; the
    // record is read afresh, as another run may have made links since.
    const cleanup::LastCopies last = cleanup::LastCopyHolders(treeWidgetDuplicate, first, linkTargets(true));
    std::optional<selection::Marks> marks;
    if (last.count() > 0) {
        // The marks are saved before the first one is taken away, because restore() has to bring
        // back what the user had set. While the optional stays empty, no mark was changed and
        // answeredNo has nothing to undo.
        marks.emplace(pathTrees() << treeWidget);
        untickItems(last.items, last.apps);
        for (QTreeWidgetItem *entry : last.languageEntries) {
            if (entry->checkState(ResultRow::ColName) == Qt::Unchecked)
                continue;
            entry->setCheckState(ResultRow::ColName, Qt::Unchecked);
            propagateClickOf(treeWidget, entry);
        }
        cleanup::CollectJob(trees, again);
        again.languageUnits = cleanup::CheckedLanguageUnits(treeWidget, languages);
    }
    // The way out for each confirmation answered No. The label is worked out again from all rows
    // after the restore, as the marks that come back change the total.
    const auto answeredNo = [&] {
        if (!marks)
            return;
        marks->restore();
        SetLabelUnCheckLength(tallyAll());
    };
    cleanup::CleanupJob &job = last.count() > 0 ? again : first;
    // Run on the final job alone, after any unticking: the call fills the global list that the
    // worker reads, and adds the copies' sizes to totalSize, which the questions below show. The
    // tests of pDuplicateSlimStart further down also depend on it having run.
    cleanup::BuildDuplicatePairs(treeWidgetDuplicate, job);
    // What the end of the run settles the rows by.
    m_run = cleanup::RemovalRun();
    // The paths, the checked large files and the held items are copied now because step 4 empties
    // job.large; taken later, the record would miss the large files.
    m_run.requestPaths = job.paths();
    m_run.unlinkedCopies = job.unlinkedCopies;
    // count() includes the entries kept for links, so they are subtracted here and reported apart.
    // With 3 items, 1 application and 1 language unit, 2 of them for links, count() is 5:
    // lastCopiesKept becomes 3 and linkTargetsKept 2.
    m_run.lastCopiesKept = last.count() - last.forLinks;
    m_run.linkTargetsKept = last.forLinks;
    m_run.checkedLarge = job.large;
    m_run.heldItems = job.held;

    // 4. Large files wait for their re-check; the run's items are counted.
    int largeCount = 0;
    if (!job.large.isEmpty()) {
        // The flag must be set before the list is filled, since CreateLargeFileTreeForRecheck
        // returns at once without it.
        bLargeFilesSelected = true;
        CreateLargeFileTreeForRecheck();
        largeCount = job.large.size();
        // Emptied so that a hand-off after the warning or a short confirmation carries no large
        // file. largeFileRecheck fills the list again with what is still ticked there.
        job.large.clear();
    }
    // The count is built in two steps and then read: 2 large, 3 plain, 1 held and 1 universal item
    // give 7, two checked language groups raise it to 9 in ContLanguageItemToDelete, and
    // RemoveProcessStart passes 9 on. Changing the order would lose the languages or prepare the
    // dialog with a stale number.
    m_nSlimItems = largeCount + job.files.size() + job.held.size() + job.universal.size() + job.junkApps.size();
    ContLanguageItemToDelete();
    RemoveProcessStart();

    const bool besides = job.somethingBesidesLarge();
    if (!bNeverAsk) {
        // 5A. First time in this run of the program.
        bShortCutFile = bMoveFile = bZipFile = true;
        bool largeKey = false;
        bool duplicateKey = false;
        if (auto prefs = scanparts::openPreferences()) {
            // A key that is not stored reads as false, and so do both when the preferences cannot
            // be opened. The request then falls through to the longer questions below.
            largeKey = prefs->value(QLatin1String(bBootVolume ? "LargeFileClean" : "LargeFileCleanForPurloc")).toBool();
            if (largeKey)
                duplicateKey = prefs->value(QLatin1String(bBootVolume ? "DuplicateFileClean"
                                                                      : "DuplicateFileCleanForPurloc"))
                                   .toBool();
        }
        // The short confirmation needs both preference keys and neither large files nor duplicates
        // among the findings. Unchecked findings count too: a single unticked large file in the
        // results is enough to bring up the "Remove Files" warning instead.
        if (largeKey && duplicateKey && !pDuplicateSlimStart && !holdsFindings(pLargeFileStart, treeWidget11, RowLarge)
            && !holdsFindings(pFinalDupEntryStart, treeWidgetDuplicate, RowDuplicate)) {
            const bool yes = bBootVolume ? confirm<QSlimMessage>(&QSlimMessage::StartButton,
                                                                 cleanup::Confirmation::BootVolume, job.totalSize)
                                         : confirm<QSlimMsg>(&QSlimMsg::StartButton,
                                                             cleanup::Confirmation::OtherVolume, job.totalSize);
            if (!yes)
                return answeredNo();
            // RemoveCheckedLanguageFolders looks at this flag before each unit, so one still set
            // from an earlier run would end it before its first folder. It is cleared after the
            // Yes and before the hand-off.
            bRiroZuzedovStop = false;
            handOff(bBootVolume ? 4 : 1, job, {});
            return;
        }
        std::cout << "\n\n\n"
                  << job.files.size() << "  " << job.universal.size() << "  " << job.junkApps.size() << "  "
                  << int(job.duplicatesSelected) << "  " << int(job.languagesSelected) << "\n\n";
        if (besides) {
            // The "Remove Files" warning.
            auto *warning = new QSlimsWarning(nullptr);
            delete m_pSlimsWarning.data();
            m_pSlimsWarning = warning;
            warning->InfoLabel->setText(cleanup::warningText(job.totalSize));
            warning->applyRequestLayout(pDuplicateSlimStart != nullptr);
            const int result = warning->exec();
            // Both marks are read before the delete, which takes the check box and the button with
            // it.
            const bool dontAsk = warning->DonotaskCheckBox->isChecked();
            const bool yes = warning->StartButton->isChecked();
            delete warning;
            // A dialog closed without being accepted counts as No and leaves bNeverAsk as it was,
            // even with the box ticked.
            if (result != QDialog::Accepted)
                return answeredNo();
            if (dontAsk)
                bNeverAsk = true;
            if (!yes)
                return answeredNo();
            bRiroZuzedovStop = false;
            handOff(3, job, {});
            return;
        }
        // With nothing but large files checked, the re-check is itself the question and no warning
        // comes before it. With nothing checked at all, bLargeFilesSelected is false and the
        // request ends here without a dialog.
        if (bLargeFilesSelected && largeFileRecheck(false, job, target))
            handOff(2, job, target);
        return;
    }

    // 5B. The repeat path: the flags stay false.
    if (besides) {
        if (!confirm<QSlimMessg>(&QSlimMessg::StartButtonMessg, cleanup::Confirmation::Repeat, job.totalSize))
            return answeredNo();
        bRiroZuzedovStop = false;
        handOff(6, job, {});
        return;
    }
    // Passing true makes a QuarnelDir that already exists bring up the NeverAsk form of the
    // overwrite question instead of AskTwo.
    if (bLargeFilesSelected && largeFileRecheck(true, job, target))
        handOff(5, job, target);
}

// ---------------------------------------------------------------- large files

void QScan::CreateLargeFileTreeForRecheck()
{
    bAllLargeFilesSelected = false;
    if (!bLargeFilesSelected || !m_pLargeFile)
        return;
    QTreeWidget *list = m_pLargeFile->treeWidget;
    list->clear();
    // Reads the mark of the large-file root row. An unchecked root changes nothing, so the value
    // set above stands.
    for (QTreeWidgetItemIterator it(treeWidget11); *it; ++it) {
        if (selection::readId(*it, ColRowId) != RowLarge)
            continue;
        const Qt::CheckState s = (*it)->checkState(ColName);
        if (s == Qt::PartiallyChecked)
            bAllLargeFilesSelected = false;
        else if (s == Qt::Checked)
            bAllLargeFilesSelected = true;
    }
    // Matches the marks the rows get below. With all 5 large files checked, the dialog opens with
    // 5 unticked rows and these buttons disabled until one is ticked; with 2 of 5 checked, it
    // opens with those 2 ticked and the buttons enabled.
    for (QWidget *w : std::initializer_list<QWidget *>{m_pLargeFile->RemoveButton, m_pLargeFile->radioButtonLarge1,
                                                       m_pLargeFile->radioButtonLarge2})
        w->setEnabled(!bAllLargeFilesSelected);

    list->setIconSize(QSize(22, 22));
    const QFont font(QStringLiteral("Helvetica Neue"), 12);
    const QBrush white(Qt::white);
    // The rows are gathered first: letting events through must not disturb
    // the walk.
    QList<QTreeWidgetItem *> sources;
    for (QTreeWidgetItemIterator it(treeWidget11); *it; ++it)
        if (selection::readId(*it, ColParentId) == RowLarge && (*it)->checkState(ColName) == Qt::Checked)
            sources.append(*it);
    for (QTreeWidgetItem *src : qAsConst(sources)) {
        QCoreApplication::processEvents();
        // The events let through may have deleted the dialog, and `list` would then point at freed
        // memory, so the pointer is tested again before each row is added.
        if (!m_pLargeFile)
            return;
        auto *row = new QTreeWidgetItem(list);
        row->setText(0, src->text(ColName));
        row->setIcon(0, src->icon(ColName));
        row->setToolTip(0, src->text(ColName));
        row->setSizeHint(0, QSize(22, 22));
        row->setCheckState(0, bAllLargeFilesSelected ? Qt::Unchecked : Qt::Checked);
        row->setText(2, src->text(ColSizeText));
        row->setText(ColEntryPath, src->text(ColEntryPath));
        row->setText(ColLayoutCode, QStringLiteral("1"));
        // The parent id matters beyond display: the later walks over the dialog skip a row whose
        // ColParentId is not RowLarge. Together with ColEntryPath, the key back to the tree, it is
        // what ties a dialog row to its file.
        for (int c : {int(ColEntrySize), int(ColCategory), int(ColParentId), int(ColSizeBytes), int(ColPathCopy)})
            row->setText(c, src->text(c));
        row->setText(ColCheckMirror, QStringLiteral("1"));
        for (int c = 0; c <= 10; ++c)
            row->setFont(c, font);
        row->setForeground(0, white);
        row->setForeground(2, white);
    }
}

// Reads the whole dialog again on each click, so it needs neither the row nor the column it is
// given. The buttons follow whether any row is ticked, then the marks go back to the results tree,
// root last.
void QScan::OnStateUpdateLargeFileEntry(QTreeWidgetItem *, int)
{
    QLargeFile *dialog = m_pLargeFile;
    if (!dialog)
        return;
    QTreeWidget *list = dialog->treeWidget;
    if (list->topLevelItemCount() > 0) {
        bool any = false;
        for (QTreeWidgetItemIterator it(list); *it && !any; ++it)
            any = (*it)->checkState(0) == Qt::Checked;
        for (QWidget *w : std::initializer_list<QWidget *>{dialog->RemoveButton, dialog->radioButtonLarge1,
                                                           dialog->radioButtonLarge2})
            w->setEnabled(any);
        RemoveFileButton->show();
    }

    // Each dialog row passes its mark to the file rows of the same path.
    QHash<QString, QList<QTreeWidgetItem *>> byPath;
    int fileRows = 0;
    for (QTreeWidgetItemIterator it(treeWidget11); *it; ++it) {
        if (selection::readId(*it, ColParentId) != RowLarge)
            continue;
        ++fileRows;
        // Several tree rows may carry the same path; they are gathered in one list so that a click
        // marks all of them alike.
        byPath[(*it)->text(ColEntryPath)].append(*it);
    }
    selection::QuietWrites quiet(treeWidget11);
    int ticked = 0;
    for (QTreeWidgetItemIterator it(list); *it; ++it) {
        if (selection::readId(*it, ColParentId) != RowLarge)
            continue;
        const Qt::CheckState s = (*it)->checkState(0);
        if (s == Qt::Checked)
            ++ticked;
        for (QTreeWidgetItem *row : byPath.value((*it)->text(ColEntryPath)))
            row->setCheckState(ColName, s);
    }
    if (QTreeWidgetItem *root = FindRow(treeWidget11, ColRowId, RowLarge)) {
        // The tests run in this order because the last one must win: with 5 file rows, 5 ticks
        // give Checked and 2 give PartiallyChecked, while 0 first gives PartiallyChecked and is
        // then corrected to Unchecked. fileRows counts the tree, not the dialog, so a dialog that
        // lists 2 of 5 files leaves the root partly checked even with both ticked.
        if (ticked == fileRows)
            root->setCheckState(ColName, Qt::Checked);
        if (ticked < fileRows)
            root->setCheckState(ColName, Qt::PartiallyChecked);
        if (ticked == 0)
            root->setCheckState(ColName, Qt::Unchecked);
    }
    updateCleanupButton();
}

// Turns the accepted dialog into the run's settings: the mode flags, the marks in the results tree
// and the list of ticked paths. largeFileRecheck has unchecked the tree's large rows before the
// dialog opened, so the marks are rebuilt here from the ticks.
QStringList QScan::applyLargeFileChoice()
{
    QLargeFile *dialog = m_pLargeFile;
    // With neither radio button set, the flags keep what OnSlimsFiles gave them: true on the
    // first-time path, false on the repeat path.
    if (dialog->radioButtonLarge1->isChecked())
        bShortCutFile = bMoveFile = bZipFile = true;
    if (dialog->radioButtonLarge2->isChecked())
        bShortCutFile = bMoveFile = bZipFile = false;
    bRiroZuzedovStop = false;

    QHash<QString, QTreeWidgetItem *> firstByPath;
    int fileRows = 0;
    for (QTreeWidgetItemIterator it(treeWidget11); *it; ++it) {
        if (selection::readId(*it, ColParentId) != RowLarge)
            continue;
        ++fileRows;
        // Keeps the first tree row of a path; that row is the one marked below.
        if (!firstByPath.contains((*it)->text(ColEntryPath)))
            firstByPath.insert((*it)->text(ColEntryPath), *it);
    }
    selection::QuietWrites quiet(treeWidget11);
    QStringList large;
    for (QTreeWidgetItemIterator it(dialog->treeWidget); *it; ++it) {
        if ((*it)->checkState(0) != Qt::Checked || selection::readId(*it, ColParentId) != RowLarge)
            continue;
        const QString path = (*it)->text(ColEntryPath);
        large.append(path);
        // A path without a tree row gives null and is passed over, but it stays in the returned
        // list.
        if (QTreeWidgetItem *row = firstByPath.value(path))
            row->setCheckState(ColName, Qt::Checked);
    }
    if (QTreeWidgetItem *root = FindRow(treeWidget11, ColRowId, RowLarge)) {
        if (large.size() == fileRows)
            root->setCheckState(ColName, Qt::Checked);
        else if (large.size() < fileRows)
            root->setCheckState(ColName, Qt::PartiallyChecked);
    }
    return large;
}

bool QScan::largeFileRecheck(bool neverAsk, cleanup::CleanupJob &job, vex::TargetFolder &target)
{
    if (!bLargeFilesSelected || !m_pLargeFile)
        return false;
    {
        // The large-file marks start from nothing and come back through the dialog: click by click
        // in OnStateUpdateLargeFileEntry, and at the end in applyLargeFileChoice. The inner block
        // ends `quiet` before exec() starts taking clicks.
        selection::QuietWrites quiet(treeWidget11);
        for (QTreeWidgetItemIterator it(treeWidget11); *it; ++it)
            if (selection::readId(*it, ColParentId) == RowLarge || selection::readId(*it, ColRowId) == RowLarge)
                (*it)->setCheckState(ColName, Qt::Unchecked);
    }
    bLargeFilesSelected = false;
    QLargeFile *dialog = m_pLargeFile;
    if (dialog->exec() != QDialog::Accepted)
        return false;
    // An accepted dialog is not yet a Remove: which button was used shows only in the buttons' own
    // marks.
    if (!dialog->RemoveButton->isChecked()) {
        if (dialog->CancelButton->isChecked()) {
            bLargeFilesSelected = false;
            OnCancelLargeWarnDlg();
        }
        return false;
    }
    job.large = applyLargeFileChoice();
    // Without a move no folder is needed, and `target` stays the empty one the caller made.
    if (!bMoveFile)
        return true;

    // The target folder: "QuarnelDir" inside the folder chosen, made when missing or kept after a Yes.
    const QString chosen = cleanup::pickTargetFolder(this);
    if (chosen.isEmpty()) {
        OnCancelLargeWarnDlg();
        return false;
    }
    const QuarnelDirResult made = cleanup::prepareMoveTarget(
        chosen, [neverAsk] { return askOverwriteFolder(neverAsk ? FolderQuestion::NeverAsk : FolderQuestion::AskTwo); },
        m_run);
    // Declining the overwrite is the user's own choice, so it ends the request without a notice; a
    // failure below gets one.
    if (made.outcome == QuarnelDirResult::Declined) {
        updateCleanupButton();
        RemoveFileButton->show();
        return false;
    }
    if (made.outcome != QuarnelDirResult::Ready) {
        // Moved files must not land in the chosen folder itself.
        pApp.ShowMessage(3, quarnelDirFailureNotice(made), 2);
        OnCancelLargeWarnDlg();
        return false;
    }
    target = made.target;
    return true;
}

// ---------------------------------------------------------------- hand-off

void QScan::ContLanguageItemToDelete()
{
    // Adds to the count OnSlimsFiles has just set, so it must run after that assignment and once
    // per request.
    m_nSlimItems += cleanup::CountCheckedLanguageGroups(treeWidget);
}

// `start` says which question led here: 4 or 1 the short confirmation on the boot or another
// volume, 3 the warning, 2 the first-time re-check, 6 and 5 the confirmation and the re-check of
// the repeat path. The language step comes before the worker is started, so language folders go
// ahead of everything else.
void QScan::handOff(int start, const cleanup::CleanupJob &job, const vex::TargetFolder &target)
{
    // Of the starts that reach this, 2 and 5 alone can bring a chosen folder; 3 and 6 pass a
    // default target.
    if (start != 1 && start != 4)
        m_strMoveTargetFolder = target.path;
    // show() returns at once, so the dialog is already up while the language step works in this
    // same thread.
    ProgressInfoDialog->show();
    if (start == 2)
        OnStartSlimProcess();
    else
        OnRemoveLanguageFiles();
    // Items holding a large file go with the large files, or wait for them.
    const QStringList held = job.large.isEmpty() ? QStringList() : heldFollowing(job.large);
    // The duplicate pairs are not among the arguments: the worker reads them from the global list
    // that BuildDuplicatePairs filled, which therefore has to stay untouched until the run is
    // over.
    m_RemoveFileThread->OnSlimmingProcessStart(job.files, target, bMoveFile, bShortCutFile, bZipFile, job.universal,
                                               job.junkApps, job.large, job.junkHeld, held);
}

// Splits the held items by what the re-check left ticked. Say "/d/Work" holds the checked files
// "/d/Work/a.mov" and "/d/Work/b.mov": with both still ticked it follows them, with b.mov unticked
// it goes into heldNotRemoved and stays, as removing the folder would take b.mov along.
QStringList QScan::heldFollowing(const QStringList &large)
{
    const QSet<QString> ticked(large.begin(), large.end());
    QStringList follow;
    for (const QString &h : qAsConst(m_run.heldItems)) {
        // The closing slash keeps the match to whole components: "/d/Work" must not claim
        // "/d/Workshop/c.mov".
        const QString prefix = h.endsWith(QLatin1Char('/')) ? h : h + QLatin1Char('/');
        bool all = true;
        for (const QString &l : qAsConst(m_run.checkedLarge))
            if (l.startsWith(prefix) && !ticked.contains(l))
                all = false;
        // A large file kept in the re-check keeps the item that holds it.
        if (all)
            follow << h;
        else
            m_run.heldNotRemoved.insert(h);
    }
    // Each held item is decided once; emptied here, the list gives a later call nothing to hand
    // over a second time.
    m_run.heldItems.clear();
    return follow;
}

// Takes the place of the language step when handOff is called with start 2.
void QScan::OnStartSlimProcess()
{
    treeWidget->setEnabled(false);
    bRemoveProcessStarted = true;
    updateCleanupButton();
}

// ---------------------------------------------------------------- progress

void QScan::RemoveProcessStart()
{
    // The dialog takes an int, so a count above INT_MAX is cut to it; a plain cast could turn it
    // negative.
    ProgressInfoDialog->prepareRun(int(qBound<long long>(0, m_nSlimItems, INT_MAX)));
    // Names from the disk are shown as they are, never read as markup.
    ProgressInfoDialog->LabelRemovedFile->setTextFormat(Qt::PlainText);
}

namespace {
void advance(QProgressBar *bar)
{
    // Beyond its maximum a bar keeps its value.
    bar->setValue(bar->value() + 1);
}
// "/a/b.txt" gives "b.txt". Without a slash lastIndexOf returns -1, the cut starts at 0 and the
// whole text is kept.
QString lastComponent(const QString &path)
{
    return ResultRow::VisibleText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
}
} // namespace

// Each announcement names an item and moves the bar one step, so the bar keeps pace with the count
// from OnSlimsFiles only if the worker announces an item once.
void QScan::OnCopyProcess(QString path)
{
    ProgressInfoDialog->LabelRemovedFile->setText(trScan("Removing ") + lastComponent(path) + trScan(" file "));
    advance(ProgressInfoDialog->ProgressBarRemove);
}

void QScan::OnStripping(QString path, bool powerPc)
{
    const QString kind = powerPc ? QStringLiteral("PowerPC binary from ") : QStringLiteral("Intel binary from ");
    ProgressInfoDialog->LabelRemovedFile->setText(trScan("Removing ") + kind + lastComponent(path)
                                                  + trScan(" file "));
    advance(ProgressInfoDialog->ProgressBarRemove);
}

void QScan::OnSlimComplete() {}

// A step without a name: the label keeps the text of the last announcement.
void QScan::OnRemoveProgressValue() { advance(ProgressInfoDialog->ProgressBarRemove); }
