/*
 * Keeps the junk findings of a scan in shared globals: records are linked at the tail between
 * pDownloadsStart and pDownloadsEnd, filled in one call, and freed together through the same two
 * pointers.
 */
#include "scan/JunkItemRecord.h"

JunkItemRecord *pDownloadsStart = nullptr;
JunkItemRecord *pDownloadsEnd = nullptr;
bool bPhotoFolderTree = false;
bool biTuneJunkTree = false;
bool bMailAttachmentTree = false;
bool bDownloadFolderTree = false;
std::atomic<quint32> nAllItemTotalCount{0};
QStringList strJunkAppList;
QMultiHash<QString, QString> hashJunkList;

JunkItemRecord *AppendJunkRecord(JunkKind kind, const QString &path, qint64 size, quint32 fileCount,
                                 quint32 index)
{
    JunkItemRecord *r = AppendRecord(pDownloadsStart, pDownloadsEnd);
    if (!r)
        return nullptr;
    // Without a slash lastIndexOf gives -1, so mid(0) takes the whole path as the name.
    FillRecord(r, size, index, path, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    r->dwFileCount = fileCount;
    r->wKind = kind;
    return r;
}

void FreeJunkRecords()
{
    FreeRecordList(pDownloadsStart, pDownloadsEnd);
}

QString JunkApplicationName(const QString &key)
{
    const QString last = key.mid(key.lastIndexOf(QLatin1Char('/')) + 1);
    // Empty sections are skipped, so "x/.foo.bar" gives "foo".
    return last.section(QLatin1Char('.'), 0, 0, QString::SectionSkipEmpty);
}
