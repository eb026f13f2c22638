#pragma once
// The system-junk category: photo-library derivatives, iTunes leftovers,
// mail attachments, the Downloads folder and developer files inside bundles.
#include "scan/BundleIdentity.h"
#include "scan/JunkItemRecord.h"
#include "scan/categories/QCategoryWorker.h"

#include <QSet>

class QThreadSystemJunks : public QCategoryWorker
{
    Q_OBJECT
public:
    explicit QThreadSystemJunks(QObject *parent = nullptr);
    ~QThreadSystemJunks() override;

    /// Start call of the results window, once per scan.
    void OnSystemJunkSelected();

    // The steps, in run order; each is told which later steps run.
    void GetPhotoItems(bool iTunes, bool attachments, bool downloads, bool developer);
    void GetiTuneItems(bool attachments, bool downloads, bool developer);
    void GetAttachmentsItems(bool downloads, bool developer);
    void GetDownloadsItems(bool developer);
    void GetSystemJunk();

    /// Adds the bytes of every regular file below a folder to
    /// llCalculateSizeCS (this worker's own total) and returns it.
    qint64 GetFolderSize(const QString &path);
    /// Entries directly inside a folder; 1 for a file, 0 when missing.
    unsigned int GetFileCount(const QString &path) const;
    /// False for the top-level system folders that developer junk never searches.
    static bool CheckValidPath(const QString &name);

    QString GetAppName(const QString &path) const { return vexscan::GetAppName(path); }
    QString GetBundleIdentPath(const QString &path) const { return vexscan::GetBundleIdentPath(path); }
    bool CheckIfIgnoreFromResults(const QString &path) const;
    bool CheckIfIgnoreFromResults1(const QString &path) const;

    /// The photo-library folder searched for the given system version.
    static QString PhotoFolderFor(const QString &productVersion);

    qint64 llCalculateSizeCS = 0;

signals:
    void CreateSystemJunkTree(uint);
    void SetMaxTemp(uint);
    void SetProgValueTemp(uint);
    void SetMaxiTemp();
    void CSSystemJunkSize(qint64, QString);

protected:
    void Search() override;
    void EmitTreeSignal(uint count) override { emit CreateSystemJunkTree(count); }

private:
    /// Regular files at or below `hostStart`, as `find -type f` lists them.
    static QStringList FindFiles(const QString &hostStart);
    /// Applies the shared tests to one found file and records it; true when recorded.
    bool RecordJunkFile(JunkKind kind, const QString &path, quint32 index, bool reportBySignal);
    /// The step that runs last ends the category.
    void EndStepIfLast(bool anyLaterStep);

    QSet<QString> m_recordedPaths;
};
