#pragma once
// The large-files category: files above the size threshold that nobody has
// read for longer than the age threshold, and the user's iOS device backups.
// The thread only runs `find`; a poll in the GUI thread turns what `find`
// has written so far into batches of LargeFileNode records for the tree, and
// the first poll after `find` has ended runs the final pass, which ends the
// category.
#include "scan/categories/QCategoryWorker.h"
#include "scan/categories/SearchPoll.h"

#include <atomic>

class QThreadLargeFiles : public QCategoryWorker
{
    Q_OBJECT
public:
    explicit QThreadLargeFiles(QObject *parent = nullptr);
    ~QThreadLargeFiles() override;

    /// Start call of the results window, once per scan: `days` the age
    /// threshold, `size` the size threshold in bytes followed by "c".
    /// Without a Drive record, `bootWithoutDrive` tells the volume.
    void OnLargeFilesSelected(void *drive, QString days, QString size, bool bootWithoutDrive = false);

    /// Lists the visible top level of `root` (host folder) into the progress
    /// list, leaving regular files out; returns the number kept.
    quint32 GetTotalDirCount(const QString &root);

    /// Milliseconds between two polls (10000); tests shorten it.
    static int pollIntervalMs;

    /// The folders `find` searches (host paths) for a volume.
    static QStringList SearchFolders(bool bootVolume, const QString &mountPoint);
    /// The arguments `find` gets: folders, then the age and size tests.
    static QStringList FindArguments(const QStringList &folders, const QString &days, const QString &size);

    /// True while `find` runs.
    bool searchRunning() const { return bLargeFileProcessing.load(); }
    /// True once the final pass has ended the category.
    bool categoryEnded() const { return m_poll.ended(); }
    QString outputFile() const { return m_outputFile; }

signals:
    void OnTreeShowForLargeFiles();
    void OnLargeFileShow(uint, uint);
    void GetLargeFilesInfo();
    void FinishLargeFilesInfo();
    void OnLargeFileTree();
    void SetIndefiniteProgressBar();
    void SetMaximumProg(uint);
    void SetProgressLarge(uint);
    void OnCreateRoot();
    void OnLargeFileProcessFinish(uint);
    void SetProgressValue(uint, uint);
    void SetMaxProgress(uint);
    void CSLargeSize(qint64, QString);

private slots:
    void OnLargeFileTimer();

protected:
    void Search() override { GenerateScriptForLargeFiles(); }
    void EmitTreeSignal(uint) override {}

private:
    void GenerateScriptForLargeFiles();
    void GetLastEntryTree();
    void GetProgressStep(const QString &path);
    bool CheckIfIgnoreFromResults(const QString &path) const;
    /// Paths `find` completed since the last pass that still name something.
    QStringList TakeNewPaths();
    /// Makes the batch's records; returns how many.
    quint64 MakeRecords(const QStringList &paths, bool finalPass);
    /// A found path is taken only when it still is what `find` was asked for.
    bool StillLarge(const QString &path, qint64 &size) const;
    void EndSearch(uint code);

    bool m_bootVolume = false;
    QString m_days;
    QString m_size;
    qint64 m_minSize = 0;
    qint64 m_minDays = 0;
    QStringList m_folders;
    QString m_outputFile;
    qint64 m_offset = 0;
    SearchPoll m_poll;
    quint32 m_progressMax = 0;
    quint32 m_progressValue = 0;
    QStringList strLargeFilterList;
    quint32 nCheckOnce = 0;
    std::atomic<bool> bLargeFileProcessing{false};
};
