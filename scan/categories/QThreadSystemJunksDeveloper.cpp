// The developer-junk step of the system-junk worker: interface-builder and
// dependency files left inside application bundles and frameworks.
#include "scan/categories/QThreadSystemJunks.h"

#include "platform/Paths.h"
#include "scan/FolderSize.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const char *const kSystemFolders[] = {"Developer", "Library", "Network", "System", "Users", "Volumes",
                                      "bin", "cores", "dev", "etc", "home", "private", "sbin",
                                      "temp", "tmp", "usr", "var"};

const char *const kJunkNames[] = {"info.nib", "data.dependency", "classes.nib"};

/// The application a finding belongs to: the bundle before the first part
/// named Contents or Versions, as a whole macOS path, so that bundles of the
/// same name stay apart; empty when none.
QString applicationOf(const QString &macPath)
{
    const QStringList parts = macPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        if (bScanStop.load())
            return QString();
        if (parts[i].compare(QLatin1String("Versions"), Qt::CaseInsensitive) == 0
            || parts[i].compare(QLatin1String("Contents"), Qt::CaseInsensitive) == 0) {
            if (i == 0 || parts[i - 1].split(QLatin1Char('.'), Qt::SkipEmptyParts).isEmpty())
                return QString();
            return QLatin1Char('/') + parts.mid(0, i).join(QLatin1Char('/'));
        }
    }
    return QString();
}

} // namespace

bool QThreadSystemJunks::CheckValidPath(const QString &name)
{
    for (const char *s : kSystemFolders) {
        if (name.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return false;
    }
    return !IsHostSystemFolder(name);
}

void QThreadSystemJunks::GetSystemJunk()
{
    // 1. Top-level folders that are not system folders.
    QStringList searchFolders;
    const QString root = vex::macPath(QStringLiteral("/"));
    const QString rootPrefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    emit SetMaxiTemp();
    for (const QString &name : vexscan::listFolderNames(root)) {
        if (bScanStop.load())
            break;
        QCoreApplication::processEvents();
        if (!vexscan::isPlainName(name))
            continue;
        const QString path = rootPrefix + name;
        const bool keep = QFileInfo(path).isFile() ? name.endsWith(QLatin1String(".app")) : CheckValidPath(name);
        if (keep)
            searchFolders.append(path);
    }
    // 2. The user's Trash and Desktop.
    searchFolders.append(HomePath(QStringLiteral("/.Trash")));
    searchFolders.append(HomePath(QStringLiteral("/Desktop")));
    emit SetMaxTemp(uint(searchFolders.size()));

    // 3. One walk per folder; the findings keep the order of three searches
    //    by name. The names are matched exactly and no link is followed.
    QStringList results;
    for (int i = 0; i < searchFolders.size(); ++i) {
        emit SetProgValueTemp(uint(i));
        if (bScanStop.load())
            break;
        QStringList byName[3];
        vexscan::walkTree(searchFolders[i], [&](const QString &path, const QString &name, vexscan::ItemType) {
            for (int k = 0; k < 3; ++k) {
                if (name == QLatin1String(kJunkNames[k]))
                    byName[k].append(path);
            }
        });
        results += byName[0];
        if (bScanStop.load())
            break;
        results += byName[1];
        if (bScanStop.load())
            break;
        results += byName[2];
    }

    // 4. Counting pass.
    const quint32 lineCount = bScanStop.load() ? 0 : quint32(results.size());

    // 5. Attribution pass.
    for (const QString &p : qAsConst(results)) {
        if (bScanStop.load())
            break;
        QCoreApplication::processEvents();
        if (CheckIfIgnoreFromResults1(p))
            continue;
        const QString name = applicationOf(vex::unmapPath(p));
        if (name.isEmpty() || m_recordedPaths.contains(p))
            continue;
        m_recordedPaths.insert(p);
        if (!strJunkAppList.contains(name))
            strJunkAppList.append(name);
        hashJunkList.insert(name, p);
        qint64 size;
        if (vexscan::itemType(p) == vexscan::ItemType::Folder) {
            llCalculateSizeCS = 0;
            size = GetFolderSize(p);
        } else {
            size = vexscan::itemSize(p);
        }
        emit CSSystemJunkSize(size, p);
    }

    // 6. End, also after a stop.
    nAllItemTotalCount += lineCount;
    SystemJunkCount = quint32(strJunkAppList.size());
    FinishCategory(nAllItemTotalCount);
}
