#pragma once
// The removal worker of the results window: carries out one confirmed
// clean-up job at a time on its own thread (universal binaries, large files,
// duplicate copies, developer junk of applications, plain paths) and reports
// only through queued signals. Every removal goes through the file-operations
// module; the worker notes every item that is still there afterwards.
#include "platform/fileops/Move.h"
#include "scan/cleanup/RemovalRun.h"

#include <QHash>
#include <QMutex>
#include <QPair>
#include <QQueue>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

/// A job is pending or running.
extern std::atomic<bool> m_bSaving;
/// The host is a PowerPC Mac (never, here).
extern bool ProgramRunningOnPowerPc;
/// The large-file choice, always written together (true: archive, move, link).
extern bool bMoveFile;
extern bool bShortCutFile;
extern bool bZipFile;
/// Checked large files wait for their re-check.
extern bool bLargeFilesSelected;

class QThreadRemoveFile : public QThread
{
    Q_OBJECT
public:
    explicit QThreadRemoveFile(QObject *parent = nullptr);
    ~QThreadRemoveFile() override;

    /// Hands over one job (GUI thread). Waits while a run holds the job; a
    /// job handed over while the thread is still winding down is run all the
    /// same, after the one before it. The developer files in `junkHeld` are
    /// left where they are by the junk step (the large-file step has them).
    /// `held` are checked items that hold one of the checked large files:
    /// they go right after the large-file step of the job, and only when
    /// every large file of the job inside them went; else they stay and are
    /// noted as still present. Large files are moved only into `target`, the
    /// very folder prepared for them.
    void OnSlimmingProcessStart(QStringList files, vex::TargetFolder target, bool move, bool shortcut, bool zip,
                                QStringList universal, QStringList junkApps, QStringList large,
                                QSet<QString> junkHeld = {}, QStringList held = {});

    /// Items of the jobs so far that are still present after their removal
    /// was tried (paths as handed over; for junk applications the junk file
    /// paths), and clears the record. Read after OnSlimFinish.
    QSet<QString> TakeItemsStillPresent();
    /// Of the items still present, those part of which went (a stop between
    /// their entries, or an entry that could not go), and clears the record.
    QSet<QString> TakeItemsPartlyRemoved();
    /// Items of the jobs so far that this run removed (moved, linked), and
    /// clears the record.
    QSet<QString> TakeItemsRemoved();
    /// Items of the jobs so far that were missing from their own folder (while
    /// that folder is there) before the run came to them, and clears the
    /// record: gone, but not removed by this run. An item that is neither
    /// removed nor gone before is still present.
    QSet<QString> TakeItemsGoneBefore();
    /// What the disk gained from the jobs so far, and clears the record:
    /// every file, link and folder removed by the blocks it held (a file of
    /// many names once, when its last name went), a moved item less the
    /// archive and link it left on its disk, a copy replaced by a link less
    /// the link. Also what went of an item that stayed in part. Below 0
    /// when the run took more than it gave back.
    qint64 TakeFreedBytes();
    /// Items of the jobs so far that could not be removed, moved into the
    /// target folder or replaced by a link, whole or in part, each with why
    /// (as the step said it), in the order tried; clears the record. Each is
    /// in the log as well.
    QList<cleanup::Failure> TakeFailures();
    /// The files of the items tried that made links led to: went back to a
    /// link's place, or stayed with the reason (an item that stayed for
    /// them alone has no failure of its own); clears the record.
    QVector<vex::GivenBack> TakeGivenBack();
    /// One job, on the worker thread with the job held.
    void OnFileSlimming(QStringList files, QString targetDir);
    /// Archives `path` into `path`.zip, removing `path` only once the archive
    /// is verified; false when `path` stays.
    bool OnMakeZipOfSelectedFiles(QString path);
    /// A link to `target` at `location`; something of the user's there is kept.
    bool CreateShortCutofFile(QString target, QString location);
    /// Replaces each duplicate copy the job took over by a link to its
    /// group's kept copy. A Stop lets it go on to the end of its list; a quit
    /// ends it after the step under way, the copies not reached left as
    /// they are.
    void RemoveDuplicateFiles();

signals:
    void RemoveProgressValue();
    void OnSlimStart();
    void OnSlimFinish();
    void IsCopy(QString);
    void SlimComplete();
    void OnProcessAborted();
    void IsStripping(QString, bool);
    /// A quit was asked from outside while a run is under way (GUI thread):
    /// the run ends after the step under way.
    void Quitting();

protected:
    void run() override;

private:
    struct Job {
        QStringList files;
        vex::TargetFolder target;
        bool move = false;
        bool shortcut = false;
        bool zip = false;
        QStringList universal;
        QStringList junkApps;
        QStringList large;
        QSet<QString> junkHeld;
        QStringList held;
        /// The duplicate pairs of the request, taken over with the job: a
        /// later job of the same clean-up does not link them again.
        QList<QPair<QString, QString>> pairs;
    };
    /// False when the job must end at once (the architecture report failed).
    bool universalPhase();
    void largePhase();
    void heldPhase();
    void junkPhase();
    void plainPhase();
    void trashTidy();
    /// One removal; notes the item when it is still there.
    void removeItem(const QString &path, const QString &noted);
    void noteStillPresent(const QString &path);
    void noteRemoved(const QString &path);
    /// Gone before the run came to it: the rows go, but it is no item this
    /// run removed.
    void noteGoneBefore(const QString &path);
    void noteFreed(qint64 bytes);
    /// Notes and logs an item left, with why.
    void noteFailure(const QString &path, const QString &reason, cleanup::Failure::Act act);
    /// Notes `noted` as removed when a folder above it went in this run; as
    /// gone before when `host` is missing from its own folder and that
    /// folder is there; as still present otherwise. Every step's item that
    /// its act found gone is told by this one rule.
    void noteGoneOrPresent(const QString &host, const QString &noted);

    QMutex m_mutex;
    QWaitCondition m_wait;
    QQueue<Job> m_pending;
    Job m_job;
    bool m_runActive = false;

    mutable QMutex m_resultMutex;
    QSet<QString> m_stillPresent;
    QSet<QString> m_removed;
    QSet<QString> m_goneBefore;
    qint64 m_freed = 0;
    QSet<QString> m_partly;
    QList<cleanup::Failure> m_failures;
    QVector<vex::GivenBack> m_givenBack;
};
