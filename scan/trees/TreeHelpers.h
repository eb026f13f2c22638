#pragma once
// Helpers of the result-tree builders: the ignore test, the file count of a
// found folder, and the application a user-cache entry belongs to.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

struct ScanItemRecord;

namespace TreeHelpers {

/// True when `text` contains a key of the ignore map, letter case ignored.
/// Empty or blank keys are passed over: they would hide every finding.
bool IsIgnoreFile(const QString &text, const QMap<QString, QString> &ignoreMap);

/// The keys of an ignore map ready for many tests: blank keys left out.
/// Made once per tree build.
QStringList IgnoreKeys(const QMap<QString, QString> &ignoreMap);
/// True when `text` contains one of the prepared keys, letter case ignored.
bool IsIgnoreFile(const QString &text, const QStringList &keys);

/// The name a widget bundle's row shows: the first dot-separated piece of
/// its last path component ("/x/World Clock.wdgt" gives "World Clock");
/// empty when there is none, and then the widget gets no row.
QString WidgetName(const QString &path);

/// Number of files below a folder, at any depth, ".DS_Store" left out.
/// A link counts as one file and is never followed, so a link to "/" costs
/// nothing and a link loop cannot recur. The count is this call's own: a
/// count that runs inside another (through the event processing it allows
/// now and then) never changes the outer one. 0 when `path` is no folder.
quint32 GetItemCount(const QString &path);

/// The count a row shows for an entry: 1 for a file or a link, otherwise
/// GetItemCount; 0 when nothing is there.
quint32 EntryFileCount(const QString &path);

/// The count a record's row shows: the worker's own count of it when it
/// made one in this scan, otherwise EntryFileCount of its path.
quint32 RecordFileCount(const ScanItemRecord *r);

/// The installed applications' paths, indexed once so that each lookup
/// costs a binary search instead of a pass over every application.
class AppIndex
{
public:
    AppIndex() = default;
    explicit AppIndex(const QStringList &appList);
    bool isEmpty() const { return m_lines.isEmpty(); }
    /// Indexes (ascending) of the lines that contain `text`, letter case ignored.
    QVector<int> linesContaining(const QString &text) const;
    const QString &line(int i) const { return m_lines.at(i); }

private:
    struct Suffix
    {
        int line;
        int offset;
    };
    QStringList m_lines;
    QStringList m_folded;
    QVector<Suffix> m_suffixes;
};

/// GetIconPath and UserCacheDisplayName against a prepared index.
QString GetIconPath(const QString &entryName, const AppIndex &apps);
QString UserCacheDisplayName(const QString &entryName, const AppIndex &apps);

/// The folder of the application bundle that belongs to a cache entry
/// ("com.apple.Safari" -> ".../Safari.app/"), looked up in `appList` (one
/// absolute path a line); empty when no line names it.
QString GetIconPath(const QString &entryName, const QStringList &appList);

/// The application list the lookup reads: the bundles installed in
/// /Applications (and its first level of folders) and in the user's
/// Applications folder, as macOS paths. Made once per tree build.
QStringList InstalledApplicationList(const QString &macHome);

/// The name a user-cache row shows: the last "."-separated part when the
/// entry belongs to an application, otherwise the whole name.
QString UserCacheDisplayName(const QString &entryName, const QStringList &appList);

} // namespace TreeHelpers
