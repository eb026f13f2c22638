#include "scan/trees/TreeHelpers.h"

#include "platform/Paths.h"
#include "scan/FolderSize.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TreeHelpers {

namespace {

// Events are let through now and then, not once per folder: the window stays
// responsive and a count of many small folders does not crawl.
void letEventsThrough(QElapsedTimer &timer)
{
    if (timer.elapsed() < 50)
        return;
    timer.restart();
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        QCoreApplication::processEvents();
}

quint32 countFolder(int fd, QElapsedTimer &timer)
{
    letEventsThrough(timer);
    DIR *dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return 0;
    }
    const int dfd = dirfd(dir);
    quint32 n = 0;
    while (dirent *e = readdir(dir)) {
        const char *name = e->d_name;
        if (!strcmp(name, ".") || !strcmp(name, "..") || !strcmp(name, ".DS_Store"))
            continue;
        bool folder = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            if (fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            folder = S_ISDIR(st.st_mode);
        }
        if (!folder) {
            ++n;
            continue;
        }
        const int sub = openat(dfd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0)
            n += countFolder(sub, timer);
    }
    closedir(dir);
    return n;
}

} // namespace

bool IsIgnoreFile(const QString &text, const QMap<QString, QString> &ignoreMap)
{
    for (auto it = ignoreMap.cbegin(); it != ignoreMap.cend(); ++it) {
        if (it.key().trimmed().isEmpty())
            continue;
        if (text.contains(it.key(), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

quint32 GetItemCount(const QString &path)
{
    if (path.isEmpty())
        return 0;
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    QElapsedTimer timer;
    timer.start();
    return countFolder(fd, timer);
}

quint32 EntryFileCount(const QString &path)
{
    switch (vexscan::itemType(path)) {
    case vexscan::ItemType::Missing:
        return 0;
    case vexscan::ItemType::Folder:
        return GetItemCount(path);
    default:
        return 1;
    }
}

QString GetIconPath(const QString &entryName, const QStringList &appList)
{
    QString name = entryName;
    if (name.contains(QLatin1Char('.'))) {
        const QStringList parts = name.split(QLatin1Char('.'), Qt::SkipEmptyParts);
        name = parts.isEmpty() ? QString() : parts.last();
    }
    if (name.isEmpty())
        return QString();
    QString result;
    bool bundleNamed = false;
    for (const QString &line : appList) {
        if (!line.contains(name, Qt::CaseInsensitive))
            continue;
        result.clear();
        const QStringList parts = line.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!bundleNamed) {
            name += QStringLiteral(".app");
            bundleNamed = true;
        }
        result = QStringLiteral("/");
        for (const QString &part : parts) {
            result += part + QLatin1Char('/');
            if (part.compare(name, Qt::CaseInsensitive) == 0)
                return result;
        }
    }
    return result;
}

QStringList InstalledApplicationList(const QString &macHome)
{
    QStringList list;
    auto addBundles = [&list](const QString &macFolder, int depth, auto &self) -> void {
        for (const QString &name : vexscan::listFolderNames(vex::macPath(macFolder))) {
            if (!vexscan::isPlainName(name))
                continue;
            const QString child = macFolder + QLatin1Char('/') + name;
            if (name.endsWith(QLatin1String(".app")))
                list.append(child);
            else if (depth > 0 && vexscan::itemType(vex::macPath(child)) == vexscan::ItemType::Folder)
                self(child, depth - 1, self);
        }
    };
    addBundles(QStringLiteral("/Applications"), 1, addBundles);
    addBundles(macHome + QStringLiteral("/Applications"), 1, addBundles);
    return list;
}

QString UserCacheDisplayName(const QString &entryName, const QStringList &appList)
{
    if (!entryName.contains(QLatin1Char('.')) || GetIconPath(entryName, appList).isEmpty())
        return entryName;
    const QStringList parts = entryName.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? entryName : parts.last();
}

} // namespace TreeHelpers
