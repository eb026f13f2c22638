// The languages tree's part of a clean-up: its checked folders are removed
// in the GUI thread before the removal worker takes the other items.
#include "scan/QScan.h"

#include "dialogs/QProgressInfo.h"
#include "dialogs/RunsUnderWay.h"
#include "platform/Paths.h"
#include "scan/ScanGlobals.h"
#include "scan/categories/LanguageResults.h"
#include "common/LanguageTables.h"
#include "scan/categories/QThreadLanguages.h"
#include "scan/cleanup/LanguageRemoval.h"

#include <QProgressBar>
#include <QTreeWidget>

cleanup::LanguageFolders QScan::languageFolders()
{
    cleanup::LanguageFolders f;
    f.ofLanguage = [](const QString &language) { return lprojHashList.values(language); };
    f.ofApplication = [](const QString &language, const QString &application) {
        return languages::GetAllLProjForLanguages(language, application);
    };
    f.entryOf = [](const QString &folder) {
        const QString application = languages::ApplicationNameOf(folder);
        return application.isEmpty() ? folder : application;
    };
    f.lprojName = [](const QString &path) { return languages::GetLprojName(path); };
    // Only folders inside the folders this scan searched may go.
    ScanWorker *worker = workerOf(ScanCategory::Languages);
    auto *search = worker ? qobject_cast<QThreadLanguages *>(worker->signalSource()) : nullptr;
    if (search)
        f.searchRoots = search->SearchFolders();
    if (f.searchRoots.isEmpty())
        f.searchRoots = QStringList{vex::rootFolder()};
    return f;
}

void QScan::OnRemoveLanguageFiles()
{
    treeWidget->setEnabled(false);
    bRemoveProcessStarted = true;
    updateCleanupButton();

    cleanup::LanguageFolders f = languageFolders();
    f.status = [this](const QString &status) { ProgressInfoDialog->LabelRemovedFile->setText(status); };
    f.step = [this] {
        QProgressBar *bar = ProgressInfoDialog->ProgressBarRemove;
        bar->setValue(qMin(bar->value() + 1, bar->maximum()));
    };
    f.freed = [this](qint64 bytes) { m_run.languageFreedBytes += bytes; };
    f.removed = [this](const QString &folder) { m_run.languageFoldersRemoved.insert(folder); };
    f.goneBefore = [this](QTreeWidgetItem *entry) { m_run.languageRowsGoneBefore << entry; };
    // The removal lets events through between folders: a quit asked from
    // outside stops it there, as Stop does, and waits for the folder under way.
    const runs::UnderWay removal(runs::raiseStopFlag);
    m_run.languageFoldersStillPresent.unite(
        cleanup::RemoveCheckedLanguageFolders(treeWidget, f, &m_run.partlyRemoved, &m_run.givenBack));
}
