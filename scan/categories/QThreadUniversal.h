#pragma once
// The universal-binary search: executables that carry code of the processor
// family this Mac does not run. Its page, search and tree exist, but no scan
// starts it. The thread lists the executables with `find` and asks `file`
// about each; a poll in the GUI thread parses the kept report lines into
// batches of UniversalBinaryNode records.
#include "scan/categories/QCategoryWorker.h"
#include "scan/categories/SearchPoll.h"

#include <QSet>

#include <atomic>
#include <functional>

/// True on a PowerPC host; never on this platform.
extern bool ProgramRunningOnPowerPc;

namespace universal {

/// The paths of the report lines in `chunk` whose path is complete: a line
/// that starts with "/" and holds " (for architecture i386", ": " or
/// " (for architecture ppc" (looked for at each byte, in that order) gives
/// the bytes before it. Only whole lines are read; `consumed` is set past
/// the last one. A path of 512 bytes or more gives nothing. Every 100 path
/// starts `every100` runs.
QStringList ParseChunk(const QByteArray &chunk, int &consumed, const std::function<void()> &every100 = nullptr);

/// The `find` arguments of a search: the folders (a lone "/" becomes the
/// mount point of a volume under /Volumes), or the whole volume with its
/// system folders left out.
QStringList FindArguments(const QStringList &folders, bool bootVolume, const QString &mountPoint);

/// The architecture word the kept report lines name: "i386" for a folder
/// search or a PowerPC host, else "ppc".
QString Wanted(bool folderSearch);

} // namespace universal

class QThreadUniversal : public QCategoryWorker
{
    Q_OBJECT
public:
    explicit QThreadUniversal(QObject *parent = nullptr);
    ~QThreadUniversal() override;

    /// Starts a search of `folders` (host paths; empty: the whole volume).
    void OnUniversalSelected(void *drive, const QStringList &folders, const QString &mountPoint);

    static int pollIntervalMs;
    bool categoryEnded() const { return m_poll.ended(); }

signals:
    void GetBinaryFilesInformation();
    void OnUniversalBinaryShow(unsigned int, unsigned int);
    void SetIndefiniteProgressbar();
    void SetMaximumForParsingFiles(unsigned long);
    void SetParsingProgress(unsigned int);
    void OnUniversalRoot();
    void OnUniversalFileTree();
    void OnUniversalProcessFinish(unsigned int);
    void SetProgressValue(unsigned int, unsigned int);
    void SetMaxProgress(unsigned int);

private slots:
    void OnUniversalFileTimer();

protected:
    void Search() override { GenarateScriptForUniversalBinaries(); }
    void EmitTreeSignal(uint) override {}

private:
    void GenarateScriptForUniversalBinaries();
    void GetLastEntryTree();
    void GetProgressStep(const QString &path);
    /// Parses what the search has added and hands a batch over; true when
    /// the batch made a record.
    bool TakeBatch(bool finalPass);

    bool m_bootVolume = false;
    QStringList m_folders;
    QString m_mountPoint;
    QStringList m_searchRoots;
    QString m_listFile;
    QString m_outputFile;
    qint64 llUniversalOffset = 0;
    SearchPoll m_poll;
    quint32 m_progressMax = 0;
    quint32 m_progressValue = 0;
    QStringList strUniversalFilterList;
    QSet<QString> m_recorded;
    std::atomic<bool> bUniversalFileProcessing{false};
};
