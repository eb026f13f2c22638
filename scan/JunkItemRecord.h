#pragma once
// Findings of the photo, iTunes, mail-attachment and Downloads searches: one
// list for all four kinds, told apart by wKind.
#include "scan/ScanItemRecord.h"

#include <QMultiHash>
#include <QStringList>

#include <atomic>

enum JunkKind : quint16 {
    JunkKindITunes = 0,
    JunkKindDownloads = 1,
    JunkKindAttachments = 2,
    JunkKindPhoto = 3
};

struct JunkItemRecord
{
    qint64 llSize = 0;
    quint32 dwFileCount = 0;
    quint32 dwIndex = 0;
    quint16 wKind = 0;
    /// The whole path and the name, at their real length.
    QString strPath;
    QString strName;
    JunkItemRecord *pNext = nullptr;
};

extern JunkItemRecord *pDownloadsStart;
extern JunkItemRecord *pDownloadsEnd;
/// Set once the step of the kind has added a record in this scan.
extern bool bPhotoFolderTree;
extern bool biTuneJunkTree;
extern bool bMailAttachmentTree;
extern bool bDownloadFolderTree;

/// Items found by the steps of the system-junk worker in this scan.
extern std::atomic<quint32> nAllItemTotalCount;
/// Developer junk: application names in order of first finding, and every
/// finding's full path under its application's name.
extern QStringList strJunkAppList;
extern QMultiHash<QString, QString> hashJunkList;

/// Links a new junk record at the tail and fills it; null when memory is short.
JunkItemRecord *AppendJunkRecord(JunkKind kind, const QString &path, qint64 size, quint32 fileCount,
                                 quint32 index);
/// Frees the junk record list.
void FreeJunkRecords();
