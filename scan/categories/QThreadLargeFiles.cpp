/*
 * Starts a `find` for big, long-unread files and turns its growing output file into LargeFileNode
 * records. OnLargeFilesSelected resets the scan state, starts the poll and then the worker, whose
 * Search() runs `find` and clears bLargeFileProcessing when it returns. OnLargeFileTimer reads
 * that flag: while it is set, a tick handles the paths completed since the last one, and once it
 * is clear GetLastEntryTree adds the device backups and leaves through EndSearch. Both kinds of
 * pass share m_offset, the node list and nCheckOnce, and MakeRecords tests each path again before
 * it takes it.
 */
#include "scan/categories/QThreadLargeFiles.h"

#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/ProcessRunner.h"
#include "platform/Scratch.h"
#include "disks/Drive.h"
#include "scan/BundleIdentity.h"
#include "scan/FileNodes.h"
#include "scan/FolderSize.h"
#include "scan/categories/GrowingOutput.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

int QThreadLargeFiles::pollIntervalMs = 10000;

namespace {
// Sent with OnLargeFileProcessFinish when the scan was stopped before an output file existed;
// EndSearch then has no file to delete.
const uint kStoppedUnread = 1111;
const uint kNothingFound = 22222;
// Sent for the other endings, also when each path found was turned down or a stop cut the final
// pass short.
const uint kNormalEnd = 4444444;
} // namespace

QThreadLargeFiles::QThreadLargeFiles(QObject *parent)
    : QCategoryWorker(parent)
{
}

QThreadLargeFiles::~QThreadLargeFiles()
{
    // The wait comes first: Search() is overridden here and uses this class's members, and a
    // running `find` could still write to the file removed below.
    WaitForSearch();
    if (!m_outputFile.isEmpty())
        QFile::remove(m_outputFile);
}

QStringList QThreadLargeFiles::SearchFolders(bool bootVolume, const QString &mountPoint)
{
    QStringList folders;
    if (bootVolume) {
        for (const char *f : {"/Users", "/private/var/root", "/private/var/tmp"})
            folders << vex::macPath(QLatin1String(f));
    } else if (mountPoint.startsWith(QLatin1Char('/'))) {
        // A mount point that is empty or relative adds no folder, so `find` is not run for it.
        folders << QDir::cleanPath(mountPoint);
    }
    return folders;
}

QStringList QThreadLargeFiles::FindArguments(const QStringList &folders, const QString &days, const QString &size)
{
    // Every folder is absolute, so none can be read as a test of `find`.
    QStringList args = folders;
    // With days "30" and size "1000000c" this gives `-atime +30 -size +1000000c -print0`. The NUL
    // after each path keeps names with line feeds whole. There is no file type test, so folders
    // can be printed too; StillLarge drops them.
    args << QStringLiteral("-atime") << QStringLiteral("+") + days << QStringLiteral("-size")
         << QStringLiteral("+") + size << QStringLiteral("-print0");
    return args;
}

void QThreadLargeFiles::OnLargeFilesSelected(void *drive, QString days, QString size, bool bootWithoutDrive)
{
    // The drive list may be rebuilt during the scan: only its flag is kept.
    m_bootVolume = drive ? static_cast<const Drive *>(drive)->bBootVolume != 0 : bootWithoutDrive;
    m_days = days;
    m_size = size;
    m_minDays = days.toLongLong();
    // "1000000c" becomes 1000000 for the comparisons here, while m_size keeps the "c", without
    // which `find` would count 512-byte blocks. Text that is not a number gives 0.
    QString bytes = size;
    if (bytes.endsWith(QLatin1Char('c')))
        bytes.chop(1);
    m_minSize = bytes.toLongLong();
    nCheckOnce = 0;
    m_progressMax = m_progressValue = 0;
    m_offset = 0;
    FreeNodes(pLargeFileStart, pLargeFileEnd);
    strLargeFilterList.clear();
    GetUserName();
    const QString root = m_bootVolume ? QStringLiteral("/") : strSelectedVolumeMountPoint;
    m_folders = SearchFolders(m_bootVolume, strSelectedVolumeMountPoint);
    m_progressMax = GetTotalDirCount(root);
    // The object's address in the name keeps two live instances from writing to the same file.
    m_outputFile = vex::scratchFile(QStringLiteral(".LargeTempFile-%1").arg(quintptr(this), 0, 16));
    bIsLargeProcessing = false;
    // Must be set before the poll and the worker start: a tick that found it false would go
    // straight to the final pass.
    bLargeFileProcessing = true;
    m_poll.start(this, SLOT(OnLargeFileTimer()), pollIntervalMs);
    // Comes last because the worker reads the folders, thresholds and output file name set above.
    StartCategory();
}

quint32 QThreadLargeFiles::GetTotalDirCount(const QString &root)
{
    strLargeFilterList.clear();
    if (root.isEmpty())
        return 0;
    const bool boot = root == QLatin1String("/");
    const QString host = boot ? vex::macPath(QStringLiteral("/")) : root;
    // Without QDir::Hidden, dot names are left out; QDir::System brings in broken links, which
    // count as entries because they are not files.
    const QStringList names = QDir(host).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QString &name : names) {
        if (bScanStop.load())
            break;
        const QString path = boot ? vex::macPath(QStringLiteral("/") + name) : root + QLatin1Char('/') + name;
        if (!QFileInfo(path).isFile())
            strLargeFilterList << path;
    }
    return quint32(strLargeFilterList.size());
}

void QThreadLargeFiles::GenerateScriptForLargeFiles()
{
    QStringList folders;
    for (const QString &f : qAsConst(m_folders)) {
        // A folder that does not exist on this disk is dropped here, so `find` is not started on
        // it.
        if (QFileInfo(f).isDir())
            folders << f;
    }
    // Without an output file or a folder there is nothing to run; the final
    // pass then ends the category as one that found nothing.
    if (!m_outputFile.isEmpty() && !folders.isEmpty() && !bScanStop.load()) {
        emit SetIndefiniteProgressBar();
        vex::runToolToFile(QStringLiteral("/usr/bin/find"), FindArguments(folders, m_days, m_size), m_outputFile);
    }
    // Cleared only after `find` has returned and before the call below is queued, since
    // OnLargeFileTimer picks the final pass by this flag. The queued call runs in this object's
    // thread, not in the worker.
    bLargeFileProcessing = false;
    // The final pass follows at once instead of at the next tick.
    QMetaObject::invokeMethod(this, "OnLargeFileTimer", Qt::QueuedConnection);
}

bool QThreadLargeFiles::CheckIfIgnoreFromResults(const QString &path) const
{
    return vexscan::CheckIfIgnoreFromResults(path, blackList(), vexscan::NameTest::EndsWith);
}

void QThreadLargeFiles::GetProgressStep(const QString &path)
{
    // Works on a copy because entries are removed during the loop. An entry counts once: the first
    // path under "/Users" raises the value by one, the next finds the entry gone and changes
    // nothing.
    const QStringList copy = strLargeFilterList;
    for (const QString &entry : copy) {
        if (bScanStop.load())
            break;
        if (path.startsWith(entry, Qt::CaseInsensitive)) {
            strLargeFilterList.removeAll(entry);
            ++m_progressValue;
        }
    }
}

QStringList QThreadLargeFiles::TakeNewPaths()
{
    QStringList paths;
    for (const QByteArray &r : vexscan::ReadNewRecords(m_outputFile, m_offset)) {
        if (bScanStop.load())
            break;
        const QString path = vexscan::RecordPath(r);
        // exists() follows links and is false for a dangling one, hence the second test.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            paths << path;
    }
    return paths;
}

bool QThreadLargeFiles::StillLarge(const QString &path, qint64 &size) const
{
    // A name holding a line feed cannot smuggle in another path, and what
    // changed since `find` saw it is not taken.
    if (!vexscan::UnderSearchRoot(path, m_folders) || !vexscan::isOfferablePath(path))
        return false;
    const vexscan::FoundFile f = vexscan::StatFoundFile(path);
    // Strictly greater, like the "+" given to `find`: a file of exactly the threshold size is left
    // out.
    if (!f.regular || f.size <= 0 || f.size <= m_minSize)
        return false;
    // The division keeps whole days only: 2678399 seconds give 30 and fail a threshold of 30,
    // 2678400 give 31 and pass.
    const qint64 idleDays = (QDateTime::currentSecsSinceEpoch() - f.accessed) / 86400;
    if (idleDays <= m_minDays)
        return false;
    size = f.size;
    return true;
}

quint64 QThreadLargeFiles::MakeRecords(const QStringList &paths, bool finalPass)
{
    // Counts only the paths taken, so dwIndex runs from 0 without gaps.
    quint64 ordinal = 0;
    for (const QString &path : paths) {
        if (bScanStop.load())
            break;
        m_poll.pumpEvents();
        if (finalPass && CheckIfIgnoreFromResults(path))
            continue;
        // Progress moves before the StillLarge test, so a path turned down there still marks its
        // top-level entry as reached.
        GetProgressStep(path);
        emit SetProgressValue(m_progressValue, m_progressMax);
        qint64 size = 0;
        if (!StillLarge(path, size))
            continue;
        LargeFileNode *n = AppendNode(pLargeFileStart, pLargeFileEnd);
        n->dwIndex = ordinal++;
        n->llSize = size;
        n->strPath = path;
        n->strName = NodeNameOf(path);
        emit CSLargeSize(size, path);
        // The root is created with the first record of the whole scan, whether that is a file here
        // or a backup in GetLastEntryTree.
        if (nCheckOnce == 0) {
            emit OnCreateRoot();
            emit SetMaxProgress(m_progressMax);
        }
        ++nCheckOnce;
        if (finalPass)
            ++LargeFileCount;
    }
    return ordinal;
}

void QThreadLargeFiles::OnLargeFileTimer()
{
    // MakeRecords pumps events, so a tick or the queued final call can arrive in the middle of a
    // batch. It is dropped here, and a later tick does the work.
    if (bIsLargeProcessing || !m_poll.enter())
        return;
    if (!bLargeFileProcessing.load()) {
        // No leave() on this path: EndSearch ends the poll instead.
        GetLastEntryTree();
        return;
    }
    bIsLargeProcessing = true;
    const QStringList paths = TakeNewPaths();
    if (!paths.isEmpty()) {
        // Each batch replaces the one before, so pointers to earlier records must not be kept.
        FreeNodes(pLargeFileStart, pLargeFileEnd);
        MakeRecords(paths, false);
        emit OnLargeFileTree();
    }
    // The tree slot has taken the batch when the emission returns.
    bIsLargeProcessing = false;
    m_poll.leave();
}

void QThreadLargeFiles::GetLastEntryTree()
{
    m_poll.stopTicks();

    // Device backups: a sub-folder of the user's backup folder with an
    // Info.plist that names the device, larger than the size threshold.
    QList<LargeFileNode> backups;
    if (bIOSBackUp.load()) {
        const QString root =
            vex::macPath(strUserPath + strUserName + QStringLiteral("/Library/Application Support/MobileSync/Backup"));
        const QFileInfoList subs = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QFileInfo &sub : subs) {
            if (!vexscan::isOfferable(QFile::encodeName(sub.fileName())))
                continue;
            const QString folder = sub.absoluteFilePath();
            const QString info = folder + QStringLiteral("/Info.plist");
            if (!vexscan::StatFoundFile(info).regular)
                continue;
            QString name;
            if (auto plist = vex::openPlist(info))
                name = plist->value(QStringLiteral("Display Name")).toString();
            // Without a display name the size stays 0 and fails the test below, which also spares
            // measuring the folder.
            const qint64 size = name.isEmpty() ? 0 : vexscan::folderBytes(folder);
            if (size > m_minSize) {
                LargeFileNode b;
                b.llSize = size;
                b.strPath = folder;
                b.strName = name;
                b.bBackup = true;
                backups << b;
            }
        }
    }

    const QFileInfo out(m_outputFile);
    if (!m_outputFile.isEmpty() && !out.exists() && bScanStop.load()) {
        EndSearch(kStoppedUnread);
        return;
    }
    if ((!out.exists() || out.size() == 0) && backups.isEmpty()) {
        EndSearch(kNothingFound);
        return;
    }
    // After a stop the rest of the output stays unread and the backup loop breaks at once.
    const QStringList paths = bScanStop.load() ? QStringList() : TakeNewPaths();
    if (!paths.isEmpty() || !backups.isEmpty()) {
        FreeNodes(pLargeFileStart, pLargeFileEnd);
        // Backups continue the numbering: after five files, with indexes 0 to 4, the first backup
        // gets 5.
        quint64 ordinal = MakeRecords(paths, true);
        for (const LargeFileNode &b : qAsConst(backups)) {
            if (bScanStop.load())
                break;
            if (CheckIfIgnoreFromResults(b.strPath))
                continue;
            LargeFileNode *n = AppendNode(pLargeFileStart, pLargeFileEnd);
            *n = b;
            // The assignment also copied the link of `b`; this node is the tail, so its link has
            // to be null.
            n->pNext = nullptr;
            n->dwIndex = ordinal++;
            emit CSLargeSize(n->llSize, n->strPath);
            if (nCheckOnce == 0) {
                emit OnCreateRoot();
                emit SetMaxProgress(m_progressMax);
            }
            ++nCheckOnce;
            ++LargeFileCount;
        }
        if (ordinal > 0)
            emit OnLargeFileTree();
    }
    EndSearch(kNormalEnd);
}

void QThreadLargeFiles::EndSearch(uint code)
{
    if (code != kStoppedUnread && !m_outputFile.isEmpty())
        QFile::remove(m_outputFile);
    // Ended before the signal goes out, so a slot connected to it already sees categoryEnded() as
    // true.
    m_poll.end();
    bIsLargeProcessing = false;
    emit OnLargeFileProcessFinish(code);
}
