/*
 * Supplies the lookups behind the result tree: matching texts against ignore keys, counting files
 * below a path, and tying a cache entry's name to an installed application. Folder counts walk the
 * disk and let window events through from time to time. Application lookups go through a sorted
 * index of all line suffixes, so one binary search finds the lines that contain a name, and the
 * path components of those lines then decide which bundle is meant.
 */
#include "scan/trees/TreeHelpers.h"

#include "platform/Paths.h"
#include "scan/FolderSize.h"
#include "scan/ScanItemRecord.h"

#include <algorithm>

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
    // Only the application's own thread may handle window events here; a count running on a worker
    // thread skips this and just goes on.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        QCoreApplication::processEvents();
}

} // namespace

bool IsIgnoreFile(const QString &text, const QMap<QString, QString> &ignoreMap)
{
    for (auto it = ignoreMap.cbegin(); it != ignoreMap.cend(); ++it) {
        if (it.key().trimmed().isEmpty())
            continue;
        // The key is compared untrimmed, so blanks at its ends have to occur in the text as well.
        if (text.contains(it.key(), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QStringList IgnoreKeys(const QMap<QString, QString> &ignoreMap)
{
    QStringList keys;
    for (auto it = ignoreMap.cbegin(); it != ignoreMap.cend(); ++it) {
        if (!it.key().trimmed().isEmpty())
            keys.append(it.key());
    }
    return keys;
}

// Makes no test for blank keys, so the list must come from IgnoreKeys; an empty key would match
// every text.
bool IsIgnoreFile(const QString &text, const QStringList &keys)
{
    for (const QString &key : keys) {
        if (text.contains(key, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString WidgetName(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    // Empty pieces are skipped, so a leading dot does no harm: ".Clock.wdgt" gives "Clock".
    const QStringList pieces = parts.last().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.first();
}

quint32 RecordFileCount(const ScanItemRecord *r)
{
    // A negative count means the record carries none of its own, and only then is the disk walked.
    return r->nFileCount >= 0 ? quint32(r->nFileCount) : EntryFileCount(RecordFullPath(r));
}

AppIndex::AppIndex(const QStringList &appList)
    : m_lines(appList)
{
    for (int i = 0; i < m_lines.size(); ++i) {
        m_folded.append(m_lines.at(i).toCaseFolded());
        // One entry per character position: "abc" yields the suffixes "abc", "bc" and "c".
        for (int k = 0; k < m_folded.at(i).size(); ++k)
            m_suffixes.append({i, k});
    }
    // Only line and offset pairs are moved; the comparison views the folded strings in place, so
    // m_folded must not change after the sort.
    std::sort(m_suffixes.begin(), m_suffixes.end(), [this](const Suffix &a, const Suffix &b) {
        return QStringView(m_folded.at(a.line)).mid(a.offset) < QStringView(m_folded.at(b.line)).mid(b.offset);
    });
}

QVector<int> AppIndex::linesContaining(const QString &text) const
{
    QVector<int> out;
    const QString key = text.toCaseFolded();
    // No empty suffix is stored, so the search below is skipped and every line is returned, as
    // each contains the empty text.
    if (key.isEmpty()) {
        for (int i = 0; i < m_lines.size(); ++i)
            out.append(i);
        return out;
    }
    const QStringView k(key);
    auto suffix = [this](const Suffix &s) { return QStringView(m_folded.at(s.line)).mid(s.offset); };
    // Every suffix that starts with the key lies in one run of the sorted suffixes.
    auto it = std::lower_bound(m_suffixes.cbegin(), m_suffixes.cend(), k,
                               [&](const Suffix &s, QStringView v) { return suffix(s) < v; });
    for (; it != m_suffixes.cend() && suffix(*it).startsWith(k); ++it)
        out.append(it->line);
    // Restores list order, and a line that holds the key twice was added twice; unique drops only
    // neighbours, so the sort must come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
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

QString GetIconPath(const QString &entryName, const AppIndex &apps)
{
    QString name = entryName;
    if (name.contains(QLatin1Char('.'))) {
        const QStringList parts = name.split(QLatin1Char('.'), Qt::SkipEmptyParts);
        // "com.apple.Safari" becomes "Safari"; a name made of dots alone becomes empty and finds
        // nothing.
        name = parts.isEmpty() ? QString() : parts.last();
    }
    if (name.isEmpty())
        return QString();
    QString result;
    bool bundleNamed = false;
    // Only the lines that contain the name, in their order.
    for (int i : apps.linesContaining(name)) {
        // After the first hit a line must name the bundle itself.
        if (bundleNamed && !apps.line(i).contains(name, Qt::CaseInsensitive))
            continue;
        result.clear();
        const QStringList parts = apps.line(i).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!bundleNamed) {
            // From here on whole components are compared, so "Safari" has to meet "Safari.app".
            // The loop's line list was fetched before this change and still rests on the bare
            // name.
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
    // Reached when no component equalled the bundle name: the result is then the whole path of the
    // last line examined, or empty if no line matched.
    return result;
}

QString GetIconPath(const QString &entryName, const QStringList &appList)
{
    // Builds a whole index for a single lookup; repeated lookups should share one AppIndex.
    return GetIconPath(entryName, AppIndex(appList));
}

QStringList InstalledApplicationList(const QString &macHome)
{
    QStringList list;
    auto addBundles = [&list](const QString &macFolder, int depth, auto &self) -> void {
        for (const QString &name : vexscan::listFolderNames(vex::macPath(macFolder))) {
            if (!vexscan::isPlainName(name))
                continue;
            const QString child = macFolder + QLatin1Char('/') + name;
            // A bundle is listed and not entered, so applications nested inside it stay out of the
            // list.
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

QString UserCacheDisplayName(const QString &entryName, const AppIndex &apps)
{
    if (apps.isEmpty() || !entryName.contains(QLatin1Char('.')) || GetIconPath(entryName, apps).isEmpty())
        return entryName;
    const QStringList parts = entryName.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? entryName : parts.last();
}

QString UserCacheDisplayName(const QString &entryName, const QStringList &appList)
{
    return UserCacheDisplayName(entryName, AppIndex(appList));
}

} // namespace TreeHelpers
