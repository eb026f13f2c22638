/*
 * Runs one category's search in a thread of its own and frames it with signals. StartCategory
 * copies the exclusion settings and starts the thread; run() announces the start, calls the
 * subclass's Search and then FinishCategory, which does nothing if the search has already finished
 * the category itself. The remaining methods are helpers for searches: preferences, home paths,
 * ignore keys, folder records and name lookups.
 */
#include "scan/categories/QCategoryWorker.h"

#include "common/Globals.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "scan/EntryTotals.h"
#include "scan/FolderSize.h"
#include "platform/Environment.h"

#include <QCoreApplication>
#include <QThread>

#include <QDir>
#include <QFile>

QCategoryWorker::QCategoryWorker(QObject *parent)
    : QThread(parent)
{
}

QCategoryWorker::~QCategoryWorker()
{
    // By now the subclass part is gone, and Search with it, so this wait cannot replace the one in
    // the subclass destructor; after that one it returns at once.
    WaitForSearch();
}

void QCategoryWorker::WaitForSearch()
{
    // Sets no stop flag: a search still running is waited for until it returns by itself.
    condition.wakeOne();
    wait();
}

void QCategoryWorker::GetUserName()
{
    // A home folder "/var/root" gives "root" and "/private/var/", which HomePath joins to
    // "/private/var/root".
    strUserName = QDir(vex::homeFolder()).dirName();
    strUserPath = strUserName == QLatin1String("root") ? QStringLiteral("/private/var/")
                                                       : QStringLiteral("/Users/");
}

void QCategoryWorker::StartCategory()
{
    QMutexLocker lock(&mutex);
    if (isRunning()) {
        condition.wakeOne();
        return;
    }
    // Copied before start(), so the search finds both lists complete and they stay unchanged while
    // it runs.
    m_blackList = TakeBlackListSnapshot();
    m_ignoreKeys = TakeIgnoreKeysSnapshot();
    start(QThread::LowPriority);
}

void QCategoryWorker::run()
{
    QMutexLocker lock(&mutex);
    // Every walk of the search ends early once the scan is stopped.
    const vexscan::StopScope stopScope(&bScanStop);
    // Reset for each run; otherwise a second scan with the same object would send neither closing
    // signal.
    m_finished = false;
    m_fallbackCount = 0;
    emit OnProcessStart();
    Search();
    // Whatever the search selected, the results window gets both signals.
    FinishCategory(m_fallbackCount);
}

void QCategoryWorker::FinishCategory(uint count)
{
    if (m_finished)
        return;
    // Set before the signals go out, so a call made from a directly connected slot returns at
    // once. If Search finished with 12, run()'s later call with the fallback count changes
    // nothing.
    m_finished = true;
    EmitTreeSignal(count);
    emit OnProcessFinish();
}

std::unique_ptr<QSettings> QCategoryWorker::OpenPreferences() const
{
    if (strPrefFileSettingPath.isEmpty())
        return nullptr;
    return vex::openPlist(strPrefFileSettingPath);
}

bool QCategoryWorker::KeyOn(const QSettings *prefs, const QString &key)
{
    // Null preferences count as "on" too, so the result of OpenPreferences can be passed without a
    // check.
    if (!prefs || !prefs->contains(key))
        return true;
    return prefs->value(key).toBool();
}

QString QCategoryWorker::HomePath(const QString &relative) const
{
    // Needs GetUserName first: both strings start empty, and `relative` alone would be taken as
    // the path.
    return vex::macPath(strUserPath + strUserName + relative);
}

bool QCategoryWorker::IsIgnoreFile(const QString &text) const
{
    // Keys match anywhere in the text: "cache" also hits "MyCaches". An empty key would match
    // every text.
    for (const QString &key : m_ignoreKeys) {
        if (text.contains(key, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

quint32 QCategoryWorker::RecordFolderEntries(const QString &hostFolder, ScanItemRecord *&head,
                                             ScanItemRecord *&tail, std::atomic<quint32> &globalCount,
                                             bool pollStop)
{
    // A linked folder is recorded by where it leads, so no record passes a link.
    QString folder;
    const QStringList names = vexscan::listFolderNames(hostFolder, &folder);
    // The old records go even when the folder lists no names. `globalCount` is only added to here,
    // so resetting it is up to the caller.
    FreeRecordList(head, tail);
    QStringList paths, shown;
    for (const QString &name : names) {
        if (pollStop && bScanStop.load())
            break;
        if (name.compare(QLatin1String(".DS_Store"), Qt::CaseInsensitive) == 0 || !vexscan::isPlainName(name))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        if (!QFile::exists(path))
            continue;
        paths.append(path);
        shown.append(name);
    }
    quint32 index = 0;
    // Events are handled between records only off the main thread; there they would run the
    // application's own handlers while the list is half built.
    const bool inWorker = QCoreApplication::instance()
                          && QThread::currentThread() != QCoreApplication::instance()->thread();
    vexscan::measureInOrder(
        paths, [pollStop] { return pollStop && bScanStop.load(); },
        [&](int i, const vexscan::EntryTotals &t) {
            if (inWorker)
                QCoreApplication::processEvents();
            ScanItemRecord *r = AppendRecord(head, tail);
            if (!r)
                return;
            // `index` grows only once a record exists, so numbers run from 1 without gaps: if the
            // second of three paths gets no record, the first and third become 1 and 2.
            FillRecord(r, t.bytes, ++index, paths.at(i), shown.at(i));
            r->nFileCount = t.files;
            ReportCacheSize(t.bytes, paths.at(i));
            ++globalCount;
        });
    return index;
}

QStringList QCategoryWorker::FindNamed(const QStringList &hostFolders, const QStringList &patterns,
                                       bool regularFilesOnly)
{
    // Each pattern walks every folder again, so a name that matches two patterns is listed twice.
    QStringList out;
    for (const QString &pattern : patterns) {
        for (const QString &folder : hostFolders) {
            vexscan::walkTree(folder, [&](const QString &path, const QString &name, vexscan::ItemType t) {
                if (bScanStop.load() || (regularFilesOnly && t != vexscan::ItemType::File))
                    return;
                if (vexscan::nameMatches(pattern, name))
                    out.append(path);
            });
        }
    }
    return out;
}

QStringList QCategoryWorker::PlainEntries(const QString &hostFolder)
{
    QStringList out;
    // Checked before listing because listFolderNames follows a linked folder, as
    // RecordFolderEntries relies on.
    if (vexscan::itemType(hostFolder) != vexscan::ItemType::Folder)
        return out;
    for (const QString &name : vexscan::listFolderNames(hostFolder)) {
        if (vexscan::isPlainName(name))
            out.append(name);
    }
    return out;
}

bool QCategoryWorker::IsHostSystemFolder(const QString &name)
{
    // Walking them would never end (/proc, /sys) or would report the system itself.
    static const char *const kLinuxHostFolders[] = {"proc", "sys", "run", "boot", "snap", "lib", "lib32", "lib64",
                                                    "libx32", "mnt", "media", "opt", "srv", "root", "lost+found"};
    if (vex::hasMappedRoot())
        return false;
    for (const char *s : kLinuxHostFolders) {
        // Whole names in exact letter case: "lib" is left alone, "Library" is still searched.
        if (name == QLatin1String(s))
            return true;
    }
    return false;
}
