#pragma once
// The duplicates category. The thread writes the duplicate finder into the
// private scratch folder and runs it with /usr/bin/perl; a poll in the GUI
// thread takes the complete groups the finder has printed so far and turns
// them into DuplicateFileNode records for the tree, and the first poll after
// the finder has ended runs the final pass, which ends the category.
#include "platform/ContainerStores.h"
#include "scan/categories/DuplicateScript.h"
#include "scan/categories/QCategoryWorker.h"
#include "scan/categories/SearchPoll.h"

#include <atomic>

class QThreadDuplicate : public QCategoryWorker
{
    Q_OBJECT
public:
    explicit QThreadDuplicate(QObject *parent = nullptr);
    ~QThreadDuplicate() override;

    /// Start call of the results window, once per scan; `minimumSize` is the
    /// smallest size in bytes as decimal text.
    /// Without a Drive record, `bootWithoutDrive` tells the volume.
    void OnDuplicateFileSelected(void *drive, QString minimumSize, bool bootWithoutDrive = false);

    /// Milliseconds between two polls (10000); tests shorten it.
    static int pollIntervalMs;

    /// The folders the finder searches (host paths) for a volume.
    static QStringList SearchFolders(bool bootVolume, const QString &mountPoint);

    bool searchRunning() const { return bDuplicateProcessing.load(); }
    bool categoryEnded() const { return m_poll.ended(); }

signals:
    void OnTreeShow();
    void OnDuplicateFileShow(uint, uint);
    void GetDuplicateFilesInfo();
    void FinishDuplicateFilesInfo();
    void OnDuplicateTree();
    void OnDuplicateRoot();
    void OnDuplicateFileProcessFinish();
    void SetIndefiniteProgressForDuplicate();
    void SetMaxProgForDuplicate(uint);
    void SetProgForDuplicate(uint);
    void CSDuplicateSize(qint64, QString);

private slots:
    void OnDuplicateFileTimer();

protected:
    void Search() override { GetDuplicateFiles(); }
    void EmitTreeSignal(uint) override {}

private:
    void GetDuplicateFiles();
    /// The four writers: each writes its variant of the finder.
    bool OnGenerateAttrScriptWithoutApp();
    bool OnGenerateAttrScriptWithApp();
    bool OnGenerateStrictScriptWithoutApp();
    bool OnGenerateStrictScriptWithApp();
    bool WriteScript(const dupscript::Variant &variant);
    void GetLastEntryTree();
    bool CheckIfIgnoreFromResults(const QString &path) const;
    /// Makes the records of whole groups; returns how many.
    quint64 MakeRecords(const QList<QList<QByteArray>> &groups, bool finalPass);
    void EndSearch();

    bool m_bootVolume = false;
    QString m_minimumText;
    qint64 m_minimumSize = 0;
    QString m_scanType;
    bool m_doNotScanApp = false;
    QStringList m_folders;
    QString m_scriptFile;
    QString m_outputFile;
    qint64 m_offset = 0;
    SearchPoll m_poll;
    /// The stores of layers of this run's folders, each folder looked at once.
    vex::ContainerStores m_stores;
    quint32 nDuplicateCheckOnce = 0;
    std::atomic<bool> bDuplicateProcessing{false};
};
