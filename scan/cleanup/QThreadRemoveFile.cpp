#include "scan/cleanup/QThreadRemoveFile.h"

#include "common/GlobalApp.h"
#include "platform/VisibleText.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/RunsUnderWay.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/HeldNotice.h"
#include "platform/fileops/Move.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/RunStop.h"
#include "scan/JunkItemRecord.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "platform/LinkRecords.h"
#include "platform/fileops/LinkOnRecord.h"
#include "scan/cleanup/RemovalPaths.h"
#include "scan/cleanup/TreeUpkeep.h"
#include "scan/cleanup/UniversalThin.h"
#include "scan/selection/KeptCopy.h"
#include "common/UninstallerGlobals.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

std::atomic<bool> m_bSaving{false};
bool bMoveFile = false;
bool bShortCutFile = false;
bool bZipFile = false;
bool bLargeFilesSelected = false;

namespace {
bool stopRequested() { return bRiroZuzedovStop.load(); }

QString fileNameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

bool existsNoFollow(const QString &host)
{
    struct stat st;
    return ::lstat(QFile::encodeName(host).constData(), &st) == 0;
}

/// Nothing is at `host` while the folder that holds it is there (reached the
/// way a removal reaches it). A folder above that is away for a moment, or
/// refused, says nothing about the item.
bool missingFromItsFolder(const QString &host)
{
    const vex::OpenParent parent = vex::openParentOf(host);
    if (parent.fd < 0 || parent.absent || !parent.error.isEmpty())
        return false;
    struct stat st;
    return ::fstatat(parent.fd, parent.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
}

qint64 blockBytes(const struct stat &st) { return qint64(st.st_blocks) * 512; }

/// What a move of the item at `host` left on the disks: its archive, and
/// the link beside the item.
cleanup::ArchiveLeft archiveLeft(const QString &host, const vex::ArchiveReport &moved)
{
    cleanup::ArchiveLeft left;
    struct stat st;
    if (!moved.link.isEmpty() && ::lstat(QFile::encodeName(moved.link).constData(), &st) == 0)
        left.linkBytes = blockBytes(st);
    struct stat zip, folder;
    if (moved.archive.isEmpty() || ::lstat(QFile::encodeName(moved.archive).constData(), &zip) != 0)
        return left;
    const QString above = host.left(host.lastIndexOf(QLatin1Char('/')));
    left.bytes = blockBytes(zip);
    left.sameFileSystem = ::lstat(QFile::encodeName(above.isEmpty() ? QStringLiteral("/") : above).constData(),
                                  &folder) == 0
        && folder.st_dev == zip.st_dev;
    return left;
}

/// The removals of one phase share one remover, so the per-run set-up is not
/// repeated for each of many thousand items.
thread_local vex::Remover *t_phaseRemover = nullptr;

class PhaseRemover
{
public:
    PhaseRemover() : m_previous(t_phaseRemover)
    {
        // A stop ends even the item under way, between two of its entries.
        m_remover.setStop(stopRequested);
        t_phaseRemover = &m_remover;
    }
    ~PhaseRemover() { t_phaseRemover = m_previous; }
    PhaseRemover(const PhaseRemover &) = delete;
    PhaseRemover &operator=(const PhaseRemover &) = delete;

private:
    vex::Remover m_remover{vex::RemoveMode::Recursive};
    vex::Remover *m_previous;
};
} // namespace

QThreadRemoveFile::QThreadRemoveFile(QObject *parent) : QThread(parent)
{
    m_bSaving = false;
}

QThreadRemoveFile::~QThreadRemoveFile()
{
    // A run under way is finished first.
    m_wait.wakeOne();
    wait();
}

void QThreadRemoveFile::OnSlimmingProcessStart(QStringList files, vex::TargetFolder target, bool move,
                                               bool shortcut, bool zip, QStringList universal, QStringList junkApps,
                                               QStringList large, QSet<QString> junkHeld, QStringList held)
{
    Job job{files, target, move, shortcut, zip, universal, junkApps, large, junkHeld, held, {}};
    // The pairs go with this job alone; the list is not read on the worker's thread.
    for (const DuplicateSlimNode *n = pDuplicateSlimStart; n; n = n->pNext)
        job.pairs.append({n->path, n->kept});
    FreeDuplicateSlimList();
    QMutexLocker lock(&m_mutex);
    m_pending.enqueue(job);
    m_bSaving = true;
    if (m_runActive) {
        // The run has not yet taken its jobs: it finds this one in the queue.
        m_wait.wakeOne();
        return;
    }
    // A thread past its last job may still be winding down; let it end so
    // this job gets a run of its own.
    wait();
    m_runActive = true;
    start(QThread::LowPriority);
    lock.unlock();
    // A quit asked from outside stops the run as Stop does, and ends the
    // duplicate phase as well (RemoveDuplicateFiles).
    runs::began(this, [this] {
        runs::raiseStopFlag();
        emit Quitting();
    });
}

QSet<QString> QThreadRemoveFile::TakeItemsStillPresent()
{
    QMutexLocker lock(&m_resultMutex);
    QSet<QString> s;
    s.swap(m_stillPresent);
    return s;
}

QSet<QString> QThreadRemoveFile::TakeItemsRemoved()
{
    QMutexLocker lock(&m_resultMutex);
    QSet<QString> s;
    s.swap(m_removed);
    return s;
}

QSet<QString> QThreadRemoveFile::TakeItemsGoneBefore()
{
    QMutexLocker lock(&m_resultMutex);
    QSet<QString> s;
    s.swap(m_goneBefore);
    return s;
}

QSet<QString> QThreadRemoveFile::TakeItemsPartlyRemoved()
{
    QMutexLocker lock(&m_resultMutex);
    QSet<QString> s;
    s.swap(m_partly);
    return s;
}

qint64 QThreadRemoveFile::TakeFreedBytes()
{
    QMutexLocker lock(&m_resultMutex);
    return std::exchange(m_freed, 0);
}

QList<cleanup::Failure> QThreadRemoveFile::TakeFailures()
{
    QMutexLocker lock(&m_resultMutex);
    QList<cleanup::Failure> failures;
    failures.swap(m_failures);
    return failures;
}

QVector<vex::GivenBack> QThreadRemoveFile::TakeGivenBack()
{
    QMutexLocker lock(&m_resultMutex);
    QVector<vex::GivenBack> files;
    files.swap(m_givenBack);
    // What the run's settling of a link step cut short put back into sight.
    return files + vex::settledLeftCopies();
}

void QThreadRemoveFile::run()
{
    QMutexLocker lock(&m_mutex);
    const vex::RunStopScope stopped(stopRequested);
    while (!m_pending.isEmpty()) {
        m_job = m_pending.dequeue();
        OnFileSlimming(m_job.files, m_job.target.path);
    }
    m_bSaving = false;
    // The disk and uninstaller code owns the flag in the GUI thread.
    QMetaObject::invokeMethod(qApp, [] { bStopFlag = false; }, Qt::QueuedConnection);
    m_runActive = false;
}

void QThreadRemoveFile::OnFileSlimming(QStringList files, QString targetDir)
{
    Q_UNUSED(targetDir)
    emit OnSlimStart();
    // Archive moves a killed run left are finished or cleared first.
    vex::settleInterruptedMoves(cleanup::ArchiveJournalFolder());
    bool goOn = true;
    if (!m_job.universal.isEmpty())
        goOn = universalPhase();
    if (goOn) {
        if (!m_job.large.isEmpty())
            largePhase();
        if (!m_job.held.isEmpty())
            heldPhase();
        RemoveDuplicateFiles();
        if (!m_job.junkApps.isEmpty())
            junkPhase();
        if (!files.isEmpty()) {
            plainPhase();
            trashTidy();
        }
    }
    emit OnSlimFinish();
    if (!stopRequested())
        emit SlimComplete();
    m_bSaving = !m_pending.isEmpty();
}

void QThreadRemoveFile::noteStillPresent(const QString &path)
{
    QMutexLocker lock(&m_resultMutex);
    m_stillPresent.insert(path);
    m_removed.remove(path);
    m_goneBefore.remove(path);
}

void QThreadRemoveFile::noteGoneBefore(const QString &path)
{
    QMutexLocker lock(&m_resultMutex);
    if (!m_stillPresent.contains(path) && !m_removed.contains(path))
        m_goneBefore.insert(path);
}

void QThreadRemoveFile::noteRemoved(const QString &path)
{
    QMutexLocker lock(&m_resultMutex);
    if (!m_stillPresent.contains(path))
        m_removed.insert(path);
}

void QThreadRemoveFile::noteFreed(qint64 bytes)
{
    QMutexLocker lock(&m_resultMutex);
    m_freed += bytes;
}

void QThreadRemoveFile::noteFailure(const QString &path, const QString &reason, cleanup::Failure::Act act)
{
    static const char *const kSteps[] = {"removal", "archive move", "link"};
    qWarning("%s of %s: %s", kSteps[act], qUtf8Printable(visibleText(path)), qUtf8Printable(visibleText(reason)));
    QMutexLocker lock(&m_resultMutex);
    m_failures.append({path, reason, act});
}

void QThreadRemoveFile::noteGoneOrPresent(const QString &host, const QString &noted)
{
    // A folder this run removed took what it held with it.
    const bool tookIt = cleanup::AnyFolderAbove(noted, [this](const QString &folder) {
        QMutexLocker lock(&m_resultMutex);
        return m_removed.contains(folder);
    });
    if (tookIt)
        noteRemoved(noted);
    else if (missingFromItsFolder(host))
        noteGoneBefore(noted);
    else
        noteStillPresent(noted);
}

void QThreadRemoveFile::removeItem(const QString &path, const QString &noted)
{
    // Group rows hand over an empty entry; it names nothing to remove.
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/')))
        return;
    const QString host = cleanup::HostPath(path);
    const vex::RemoveReport r = t_phaseRemover ? t_phaseRemover->remove(host)
                                               : vex::removePath(host, vex::RemoveMode::Recursive);
    noteFreed(r.freedBytes);
    // The files made links led to, went back or held, are said together
    // at the end (vex::heldNotice), each reason once.
    if (!r.givenBack.isEmpty()) {
        QMutexLocker lock(&m_resultMutex);
        m_givenBack << r.givenBack;
    }
    // "Gone" without having been there may mean a folder above is away for
    // a moment: only an item missing from its own folder counts as gone.
    if (r.gone && r.existed) {
        noteRemoved(noted);
    } else if (r.gone) {
        noteGoneOrPresent(host, noted);
    } else {
        noteStillPresent(noted);
        if (!vex::leftForHeldFiles(r))
            noteFailure(noted, r.error, cleanup::Failure::Removal);
        if (r.partly) {
            QMutexLocker lock(&m_resultMutex);
            m_partly.insert(noted);
        }
    }
}

bool QThreadRemoveFile::universalPhase()
{
    const QList<quint32> base{ProgramRunningOnPowerPc ? universal::kCpuPpc : universal::kCpuI386};
    for (const QString &p : qAsConst(m_job.universal)) {
        if (stopRequested())
            return true;
        const QString host = cleanup::HostPath(p);
        const vex::RunResult report = vex::runTool(QStringLiteral("file"), {host});
        if (!report.started)
            return false; // no architecture report: the job ends here
        QList<quint32> cpus = base;
        if (universal::ReportNamesX86_64(report.out))
            cpus.append(universal::kCpuX86_64);
        emit IsStripping(p, !ProgramRunningOnPowerPc);
        // The thinned file takes the original's place only once it is made.
        QString why;
        bool held = false;
        if (!universal::ThinInPlace(host, cpus, &why, &held)) {
            noteStillPresent(p);
            if (held)
                noteFailure(p, why, cleanup::Failure::Removal);
        }
    }
    return true;
}

bool QThreadRemoveFile::OnMakeZipOfSelectedFiles(QString path)
{
    const QString zip = path + QStringLiteral(".zip");
    if (!vex::makeZip(path, zip, fileNameOf(path)))
        return false;
    return vex::removePath(path, vex::RemoveMode::Recursive).gone;
}

bool QThreadRemoveFile::CreateShortCutofFile(QString target, QString location)
{
    return vex::placeLink(target, location);
}

void QThreadRemoveFile::largePhase()
{
    PhaseRemover remover;
    for (const QString &p : qAsConst(m_job.large)) {
        if (stopRequested())
            return;
        emit IsCopy(p);
        if (p.isEmpty() || !p.startsWith(QLatin1Char('/')))
            continue;
        const QString host = cleanup::HostPath(p);
        if (!m_job.zip) {
            removeItem(p, p);
            continue;
        }
        if (!m_job.target.isSet()) {
            // To be moved, but nowhere to go: it stays (unless gone already).
            noteGoneOrPresent(host, p);
            continue;
        }
        // The link is in place before the original goes; an item whose
        // archive or link cannot be made stays, and is reported. An item gone
        // from its own folder already counts as gone; the move still clears
        // what an interrupted run left beside it. Anything else (a folder
        // above away for a moment, for one) left the item alone.
        // A stop ends even the move under way: before its removal begins
        // the item stays whole and nothing made for it is left.
        const vex::ArchiveReport moved = vex::moveIntoArchive(host, m_job.target, m_job.shortcut,
                                                             cleanup::ArchiveJournalFolder(), stopRequested);
        noteFreed(cleanup::FreedByMove(moved.freedBytes, archiveLeft(host, moved)));
        if (moved.goneBefore) {
            noteGoneOrPresent(host, p);
        } else if (moved.originalGone) {
            if (!moved.error.isEmpty())
                qWarning("archive move of %s: %s", qUtf8Printable(visibleText(p)), qUtf8Printable(visibleText(moved.error)));
            noteRemoved(p);
        } else {
            noteStillPresent(p);
            noteFailure(p, moved.error, cleanup::Failure::Move);
            if (moved.partly) {
                QMutexLocker lock(&m_resultMutex);
                m_partly.insert(p);
            }
        }
    }
}

void QThreadRemoveFile::heldPhase()
{
    PhaseRemover remover;
    // A large file gone before the run holds nothing back either.
    QSet<QString> removed;
    {
        QMutexLocker lock(&m_resultMutex);
        removed = m_removed + m_goneBefore;
    }
    for (const QString &h : qAsConst(m_job.held)) {
        if (stopRequested())
            return;
        if (h.isEmpty() || !h.startsWith(QLatin1Char('/')))
            continue;
        // The rest of the item goes only once each large file inside it has
        // gone its own way; one that stayed keeps the whole item.
        const QString prefix = h.endsWith(QLatin1Char('/')) ? h : h + QLatin1Char('/');
        bool free = true;
        for (const QString &l : qAsConst(m_job.large))
            if ((l == h || l.startsWith(prefix)) && !removed.contains(l))
                free = false;
        emit IsCopy(h);
        if (free)
            removeItem(h, h);
        else
            noteStillPresent(h);
    }
}

void QThreadRemoveFile::RemoveDuplicateFiles()
{
    // Runs over the whole list once begun, as a stop does not cut it short.
    // Each link is on record before it takes the copy's place, so no later
    // run takes the file it leads to, however this run ends; a copy whose
    // link cannot be recorded stays.
    vex::UnendedSteps unended;
    for (const auto &pair : qAsConst(m_job.pairs)) {
        // A quit does cut it short, between two pairs: a desktop that logs
        // out waits seconds, not the minutes a long list takes. The copies
        // not reached stay as they are, as the items a stop leaves.
        if (runs::quitAsked())
            break;
        const QString &path = pair.first;
        emit IsCopy(fileNameOf(path));
        if (selection::leadsIntoApplication(path, pair.second)) {
            // The application may replace or remove what the link would read.
            noteStillPresent(path);
            noteFailure(path, QCoreApplication::translate("QScan", selection::LinkIntoApplicationRefusal),
                        cleanup::Failure::Link);
            continue;
        }
        if (path.isEmpty() || !path.startsWith(QLatin1Char('/'))) {
            noteStillPresent(path);
            continue;
        }
        const QString host = cleanup::HostPath(path);
        const QString kept = cleanup::HostPath(pair.second);
        // A link the record cannot hold would leave its kept file free.
        const QString unrecordable = vex::madeLinkRecordRefusal(host, kept);
        if (!unrecordable.isEmpty()) {
            noteStillPresent(path);
            noteFailure(path, unrecordable, cleanup::Failure::Link);
            continue;
        }
        if (!existsNoFollow(host)) {
            // Already gone from its folder: nothing is left to link.
            noteGoneOrPresent(host, path);
            continue;
        }
        const vex::LinkReport r = vex::linkOnRecord(host, kept, unended);
        // An end another program of the user's kept from the record is
        // written as soon as it can be, its step's lock held meanwhile.
        unended.retry();
        noteFreed(r.freedBytes);
        if (r.replaced) {
            noteRemoved(path);
            continue;
        }
        noteStillPresent(path);
        noteFailure(path, r.error, cleanup::Failure::Link);
    }
    // Also after a step whose every link was refused: the entries follow
    // their links, and a full record is looked at anew.
    unended.retry();
    if (!m_job.pairs.isEmpty())
        vex::settleMadeLinkRecord();
}

void QThreadRemoveFile::junkPhase()
{
    PhaseRemover remover;
    for (const QString &app : qAsConst(m_job.junkApps)) {
        if (stopRequested())
            return;
        const QList<QString> paths = hashJunkList.values(app);
        for (const QString &f : paths) {
            if (stopRequested())
                break;
            // Checked as a large file, or holding one: its own choice decides.
            if (m_job.junkHeld.contains(f))
                continue;
            emit IsCopy(f);
            removeItem(f, f);
        }
    }
}

void QThreadRemoveFile::plainPhase()
{
    PhaseRemover remover;
    for (const QString &p : qAsConst(m_job.files)) {
        if (stopRequested())
            return;
        // Counted in the progress like every entry, even an empty one.
        emit IsCopy(p);
        removeItem(p, p);
    }
}

void QThreadRemoveFile::trashTidy()
{
    const QString home = pApp.strUserPath + pApp.strUserName;
    if (pApp.strUserName.isEmpty())
        return;
    // A link planted there is removed as a link; nothing is made writable.
    noteFreed(vex::removePath(vex::macPath(home + QStringLiteral("/.Trash/.DS_Store")), vex::RemoveMode::Single)
                  .freedBytes);
}
