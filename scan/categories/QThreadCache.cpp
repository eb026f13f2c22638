/*
 * Counts and then records the entries of the user and system cache folders and the iPod photo
 * items under Pictures. The start call leads to CacheFilesScan, which reads the preferences,
 * announces a total and runs the enabled steps in order, the last of which ends the category. The
 * counting phase hands its Pictures listing to the photo step through two members.
 */
#include "scan/categories/QThreadCache.h"

#include "platform/Paths.h"
#include "scan/EntryTotals.h"
#include "scan/FolderSize.h"

#include <QFile>

namespace {
const QString kIPodPattern = QStringLiteral("*iPod Photo*");
}

QThreadCache::QThreadCache(QObject *parent)
    : QCategoryWorker(parent)
{
}

QThreadCache::~QThreadCache()
{
    // The search calls this class's overrides and uses its members, so it must end before they are
    // destroyed.
    WaitForSearch();
}

void QThreadCache::OnCacheFileSelected()
{
    StartCategory();
}

QStringList QThreadCache::FindIPodPhotoItems() const
{
    QStringList found;
    // The pattern is one glob matched against each name; nothing expands it.
    vexscan::walkTree(HomePath(QStringLiteral("/Pictures")),
                      [&](const QString &path, const QString &name, vexscan::ItemType) {
                          // Only the item's own name is tested, so a file in a matching folder is
                          // not listed unless its name matches too.
                          if (vexscan::nameMatches(kIPodPattern, name))
                              found.append(path);
                      });
    return found;
}

void QThreadCache::CacheFilesScan()
{
    GetUserName();
    // Without readable preferences all three steps run.
    bool user = true, system = true, iOS = true;
    if (auto prefs = OpenPreferences()) {
        user = KeyOn(prefs.get(), QStringLiteral("UserCachesClean"));
        system = KeyOn(prefs.get(), QStringLiteral("SystemCachesClean"));
        iOS = KeyOn(prefs.get(), QStringLiteral("iOSCachesClean"));
    }

    // Counting phase: the only place this search looks at the stop flag.
    uint userCount = 0, systemCount = 0, iOSCount = 0;
    m_haveIOSMatches = false;
    m_iOSMatches.clear();
    if (user) {
        const int n = vexscan::listFolderNames(HomePath(QStringLiteral("/Library/Caches"))).size();
        // A stop raised during the listing leaves this count at 0.
        if (!bScanStop.load())
            userCount = uint(n);
    }
    if (system) {
        const int n = vexscan::listFolderNames(vex::macPath(QStringLiteral("/Library/Caches"))).size();
        if (!bScanStop.load())
            systemCount = uint(n);
    }
    if (iOS) {
        const QStringList found = FindIPodPhotoItems();
        if (!bScanStop.load()) {
            iOSCount = uint(found.size());
            // The step below reads the same listing instead of walking Pictures again.
            m_iOSMatches = found;
            m_haveIOSMatches = true;
        }
    }
    const uint total = userCount + systemCount + iOSCount;
    SetFallbackTreeCount(total);
    emit CachesMax(total);

    // The flags tell a step whether another follows. With user and iOS on and system off,
    // GetUserCaches gets (false, true) and leaves FinishCategory to GetiOSPhotoCache.
    if (user)
        GetUserCaches(system, iOS, total);
    if (system)
        GetSystemCaches(iOS, total);
    if (iOS)
        GetiOSPhotoCache(total);
}

void QThreadCache::GetUserCaches(bool systemFollows, bool iOSFollows, uint total)
{
    RecordFolderEntries(HomePath(QStringLiteral("/Library/Caches")), pUserCachesStart, pUserCachesEnd,
                        CacheCount, false);
    if (!systemFollows && !iOSFollows)
        FinishCategory(total);
}

void QThreadCache::GetSystemCaches(bool iOSFollows, uint total)
{
    RecordFolderEntries(vex::macPath(QStringLiteral("/Library/Caches")), pSystemCacheStart, pSystemCachesEnd,
                        CacheCount, false);
    if (!iOSFollows)
        FinishCategory(total);
}

void QThreadCache::GetiOSPhotoCache(uint total)
{
    // The flag tells an empty listing, which is used as it is, from none taken, which calls for a
    // walk here.
    const QStringList matches = m_haveIOSMatches ? m_iOSMatches : FindIPodPhotoItems();
    m_iOSMatches.clear();
    m_haveIOSMatches = false;
    FreeRecordList(piOSCachesStart, piOSCachesEnd);
    quint32 index = 0;
    QStringList recordedFolders;
    for (const QString &path : matches) {
        // Paths of fewer than two parts are skipped: "/a" has one, "/a/b" has two.
        if (vex::unmapPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts).size() < 2)
            continue;
        // The item may have gone since it was listed.
        if (!QFile::exists(path))
            continue;
        // A match inside a matched folder is already part of that record:
        // recording it again would count (and remove) it twice.
        bool inside = false;
        for (const QString &folder : qAsConst(recordedFolders)) {
            // The added slash keeps siblings apart: "/p/A 2" is not inside "/p/A". The test relies
            // on preorder, which lists a folder before its contents.
            if (path.startsWith(folder + QLatin1Char('/'))) {
                inside = true;
                break;
            }
        }
        if (inside)
            continue;
        ScanItemRecord *r = AppendRecord(piOSCachesStart, piOSCachesEnd);
        if (!r)
            continue;
        const vexscan::EntryTotals t = vexscan::entryTotals(path);
        // The index grows only here, so records are numbered from 1 without gaps for skipped
        // matches.
        FillRecord(r, t.bytes, ++index, path, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        r->nFileCount = t.files;
        ReportCacheSize(t.bytes, path);
        ++CacheCount;
        if (vexscan::itemType(path) == vexscan::ItemType::Folder)
            recordedFolders.append(path);
    }
    FinishCategory(total);
}
