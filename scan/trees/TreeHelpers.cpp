#include "scan/trees/TreeHelpers.h"

#include "platform/Paths.h"
#include "scan/FolderSize.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>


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
    QElapsedTimer timer;
    timer.start();
    return vexscan::folderTotals(path, [&timer] { letEventsThrough(timer); }).files;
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
    if (appList.isEmpty() || !entryName.contains(QLatin1Char('.')) || GetIconPath(entryName, appList).isEmpty())
        return entryName;
    const QStringList parts = entryName.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? entryName : parts.last();
}

} // namespace TreeHelpers
