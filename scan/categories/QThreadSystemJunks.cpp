/*
 * Runs the system-junk scan as up to five steps in a fixed order: photo files, iTunes files, mail
 * attachments, Downloads, then developer junk. Search clears what the last scan left and starts
 * the steps that the preferences leave on. Each step lists paths, drops ignored or already
 * recorded ones, reports the rest with their sizes and adds its count to nAllItemTotalCount.
 * m_recordedPaths is shared by the steps, so a path that two of them find counts once. The last
 * enabled step ends the category.
 */
#include "scan/categories/QThreadSystemJunks.h"

#include "platform/OsVersion.h"
#include "platform/Paths.h"
#include "scan/FolderSize.h"

#include <QFile>

QThreadSystemJunks::QThreadSystemJunks(QObject *parent)
    : QCategoryWorker(parent)
{
}

QThreadSystemJunks::~QThreadSystemJunks()
{
    // The wait belongs here, not in the base class: once this destructor is done, m_recordedPaths
    // is gone and virtual calls no longer reach this class.
    WaitForSearch();
}

void QThreadSystemJunks::OnSystemJunkSelected()
{
    StartCategory();
}

void QThreadSystemJunks::Search()
{
    bDownloadFolderTree = false;
    bMailAttachmentTree = false;
    biTuneJunkTree = false;
    bPhotoFolderTree = false;

    // Without preferences to read, every step stays on.
    bool developer = true, downloads = true, attachments = true, iTunes = true, photo = true;
    if (auto prefs = OpenPreferences()) {
        developer = KeyOn(prefs.get(), QStringLiteral("SystemJunkClean"));
        downloads = KeyOn(prefs.get(), QStringLiteral("DownloadFolderClean"));
        attachments = KeyOn(prefs.get(), QStringLiteral("MailAttachmentClean"));
        iTunes = KeyOn(prefs.get(), QStringLiteral("iTuneDownloadClean"));
        photo = KeyOn(prefs.get(), QStringLiteral("PhotoJunkClean"));
    }

    nAllItemTotalCount = 0;
    FreeJunkRecords();
    // The developer-junk findings of an earlier scan would be found again and
    // counted twice.
    strJunkAppList.clear();
    hashJunkList.clear();
    // Must be emptied together with the records, or a second scan would skip each path that the
    // first one recorded.
    m_recordedPaths.clear();
    llCalculateSizeCS = 0;
    GetUserName();

    // Each step learns which later ones are enabled. With only photo and Downloads on,
    // GetPhotoItems sees a later step and does not finish; GetDownloadsItems sees none and
    // finishes with the count of both.
    if (photo)
        GetPhotoItems(iTunes, attachments, downloads, developer);
    if (iTunes)
        GetiTuneItems(attachments, downloads, developer);
    if (attachments)
        GetAttachmentsItems(downloads, developer);
    if (downloads)
        GetDownloadsItems(developer);
    if (developer) {
        GetUserName();
        // Takes no flags because it is last whenever it runs; it calls FinishCategory itself.
        GetSystemJunk();
    }
    SetFallbackTreeCount(nAllItemTotalCount);
}

// Call it only after the step has added its items to nAllItemTotalCount, since that total is
// handed on here.
void QThreadSystemJunks::EndStepIfLast(bool anyLaterStep)
{
    if (!anyLaterStep)
        FinishCategory(nAllItemTotalCount);
}

// The result is the running total, not the size of this one folder: after folders of 100 and 50
// bytes it returns 150. Set llCalculateSizeCS to 0 first to get a single size, as GetSystemJunk
// does.
qint64 QThreadSystemJunks::GetFolderSize(const QString &path)
{
    llCalculateSizeCS += vexscan::folderBytes(path);
    return llCalculateSizeCS;
}

unsigned int QThreadSystemJunks::GetFileCount(const QString &path) const
{
    return vexscan::countEntries(path);
}

bool QThreadSystemJunks::CheckIfIgnoreFromResults(const QString &path) const
{
    return vexscan::CheckIfIgnoreFromResults(path, blackList(), vexscan::NameTest::EndsWith);
}

bool QThreadSystemJunks::CheckIfIgnoreFromResults1(const QString &path) const
{
    return vexscan::CheckIfIgnoreFromResults1(path, blackList());
}

QStringList QThreadSystemJunks::FindFiles(const QString &hostStart)
{
    QStringList files;
    vexscan::walkTree(hostStart, [&](const QString &path, const QString &, vexscan::ItemType t) {
        if (t == vexscan::ItemType::File)
            files.append(path);
    });
    return files;
}

// The caller passes the index the item would get, counted from 1, and advances it only on true, so
// rejected files leave no gaps.
bool QThreadSystemJunks::RecordJunkFile(JunkKind kind, const QString &path, quint32 index, bool reportBySignal)
{
    if (path.endsWith(QLatin1String("/.DS_Store")))
        return false;
    // The file may have vanished since the walk listed it.
    if (vexscan::itemType(path) == vexscan::ItemType::Missing)
        return false;
    if (CheckIfIgnoreFromResults(path))
        return false;
    // A path found twice (nested matches) is one item.
    if (m_recordedPaths.contains(path))
        return false;
    const qint64 size = MeasureItem(path);
    if (!AppendJunkRecord(kind, path, size, 1, index))
        return false;
    // Entered only after the record exists, so a failed append does not block the path for a later
    // match.
    m_recordedPaths.insert(path);
    if (reportBySignal)
        emit CSSystemJunkSize(size, path);
    else
        ReportCacheSize(size, path);
    return true;
}

QString QThreadSystemJunks::PhotoFolderFor(const QString &version)
{
    // Compared as prefixes: 10.15.7 matches "10.15" and 11.6 matches "11.", while 10.14.6 matches
    // none and gets the media/master folder.
    static const char *const kDerivativeVersions[] = {"10.15", "10.16", "10.17", "10.18", "10.19", "11."};
    for (const char *v : kDerivativeVersions) {
        if (version.startsWith(QLatin1String(v)))
            return QStringLiteral("/Pictures/Photos Library.photoslibrary/resources/derivatives/masters");
    }
    return QStringLiteral("/Pictures/Photos Library.photoslibrary/resources/media/master");
}

void QThreadSystemJunks::GetPhotoItems(bool iTunes, bool attachments, bool downloads, bool developer)
{
    const QString folder = HomePath(PhotoFolderFor(vex::productVersion()));
    quint32 appended = 0;
    for (const QString &path : FindFiles(folder)) {
        if (RecordJunkFile(JunkKindPhoto, path, appended + 1, false)) {
            ++appended;
            bPhotoFolderTree = true;
        }
    }
    nAllItemTotalCount += appended;
    EndStepIfLast(iTunes || attachments || downloads || developer);
}

void QThreadSystemJunks::GetiTuneItems(bool attachments, bool downloads, bool developer)
{
    static const char *const kFolders[] = {
        "/Library/iTunes/iPhone Software Updates",
        "/Music/iTunes/Album Artwork/Caches",
        "/Music/iTunes/iTunes Media/Downloads",
    };
    quint32 appended = 0;
    for (const char *f : kFolders) {
        // The index restarts in each folder while appended runs on: two files in the first folder
        // and three in the second get 1, 2, 1, 2, 3 and add 5 to the total.
        quint32 index = 0;
        for (const QString &path : FindFiles(HomePath(QLatin1String(f)))) {
            if (RecordJunkFile(JunkKindITunes, path, index + 1, false)) {
                ++index;
                ++appended;
                biTuneJunkTree = true;
            }
        }
    }
    nAllItemTotalCount += appended;
    EndStepIfLast(attachments || downloads || developer);
}

void QThreadSystemJunks::GetAttachmentsItems(bool downloads, bool developer)
{
    QStringList matches;
    // The type is not tested, so a plain file with a matching name counts too; FindFiles then
    // returns that file itself.
    vexscan::walkTree(HomePath(QStringLiteral("/Library/Mail")),
                      [&](const QString &path, const QString &name, vexscan::ItemType) {
                          if (vexscan::nameMatches(QStringLiteral("*Attachments*"), name))
                              matches.append(path);
                      });
    quint32 appended = 0;
    for (const QString &match : qAsConst(matches)) {
        // A match that is a link is not entered, so a link to another folder
        // never brings that folder's files in.
        for (const QString &path : FindFiles(match)) {
            if (RecordJunkFile(JunkKindAttachments, path, appended + 1, true)) {
                ++appended;
                bMailAttachmentTree = true;
            }
        }
    }
    nAllItemTotalCount += appended;
    EndStepIfLast(downloads || developer);
}

void QThreadSystemJunks::GetDownloadsItems(bool developer)
{
    // Filled in by listFolderNames; the item paths are built on it.
    QString folder;
    const QStringList names = vexscan::listFolderNames(HomePath(QStringLiteral("/Downloads")), &folder);
    quint32 appended = 0;
    for (const QString &name : names) {
        if (name.compare(QLatin1String(".DS_Store"), Qt::CaseInsensitive) == 0 || !vexscan::isPlainName(name))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        if (!QFile::exists(path))
            continue; // also a broken link
        if (CheckIfIgnoreFromResults(path) || m_recordedPaths.contains(path))
            continue;
        // A link is measured and later removed as itself, never through it.
        const bool folderItem = vexscan::itemType(path) == vexscan::ItemType::Folder;
        const qint64 size = MeasureItem(path);
        // A folder is one record however much it holds. Its file count covers only its direct
        // entries, while a file or a link counts as 1.
        const quint32 files = folderItem ? GetFileCount(path) : 1;
        if (!AppendJunkRecord(JunkKindDownloads, path, size, files, appended + 1))
            continue;
        m_recordedPaths.insert(path);
        ++appended;
        emit CSSystemJunkSize(size, path);
        bDownloadFolderTree = true;
    }
    nAllItemTotalCount += appended;
    EndStepIfLast(developer);
}
