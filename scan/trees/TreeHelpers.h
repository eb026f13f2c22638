#pragma once
// Helpers of the result-tree builders: the ignore test, the file count of a
// found folder, and the application a user-cache entry belongs to.
#include <QMap>
#include <QString>
#include <QStringList>

namespace TreeHelpers {

/// True when `text` contains a key of the ignore map, letter case ignored.
/// Empty or blank keys are passed over: they would hide every finding.
bool IsIgnoreFile(const QString &text, const QMap<QString, QString> &ignoreMap);

/// Number of files below a folder, at any depth, ".DS_Store" left out.
/// A link counts as one file and is never followed, so a link to "/" costs
/// nothing and a link loop cannot recur. The count is this call's own: a
/// count that runs inside another (through the event processing it allows
/// now and then) never changes the outer one. 0 when `path` is no folder.
quint32 GetItemCount(const QString &path);

/// The count a row shows for an entry: 1 for a file or a link, otherwise
/// GetItemCount; 0 when nothing is there.
quint32 EntryFileCount(const QString &path);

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
