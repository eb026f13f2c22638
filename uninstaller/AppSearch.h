#pragma once
// The searches behind the uninstaller: listing applications, widgets and
// plug-ins, and finding the files that carry an application's name. Every
// search walks the folders in-process, never following a symbolic link, and
// matches names literally (a name is never a pattern or a command).
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>

namespace uninst {

/// A folder whose name ends in one of the bundle extensions (.app, .wdgt,
/// .plugin, .prefPane, .component, .bundle). A symbolic link is never a bundle.
bool isBundle(const QString &path);
/// The last non-empty part of a path split at "/"; empty for "/" or "".
QString lastPart(const QString &path);
/// The bundle name with every ".app" removed: "Foo Bar.app" gives "Foo Bar".
QString stemOf(const QString &bundleName);
/// An empty or one-character stem would match nearly everything: never searched.
bool searchableStem(const QString &stem);
/// The folder part of a dropped path: the item itself when it ends in "/",
/// else its parent.
QString droppedDirectory(const QString &path);

/// Paths already listed. A new path is covered when it equals a listed path or
/// lies below one (the listed path followed by "/"); a path that only shares
/// the first characters ("/A/Foo.app Tools.app") is not.
class ListedPaths
{
public:
    bool covers(const QString &path) const;
    void add(const QString &path) { m_paths.insert(trimmed(path)); }
    void clear() { m_paths.clear(); }
    bool isEmpty() const { return m_paths.isEmpty(); }
private:
    static QString trimmed(const QString &path);
    QSet<QString> m_paths;
};

/// True when a found file's name belongs to the application `appStem` (the
/// bundle name without ".app"): a name holding ".app" matches when it equals
/// the stem without its ".app"; any other name when one of its dot-separated
/// parts equals the stem or the stem without blanks, case ignored. ".dmg" names
/// never match.
bool nameMatchesApp(const QString &name, const QString &appStem);

/// Recursive size of the regular files below `path` (links are neither
/// followed nor counted), added to FileSizeValue, which it returns.
qint64 FolderSize(const QString &path);
/// Size of a path as the trees show it: a folder's walk, else the file length
/// (0 for a missing path). Resets FileSizeValue first.
qint64 sizeOfPath(const QString &path);
/// "1.5 KB", "4.76 MB", "114.97 GB": up to 8 significant digits, cut two
/// places after the point; the unit goes through the translation of `context`
/// (null keeps it untranslated).
QString SizeOfFolder(qint64 bytes, const char *context);

enum class NameRule { Contains, StartsWith, EndsWith };
/// Appends the paths below `root` (and `root` itself) whose name matches, in
/// walk order: a folder before its contents. Links are listed but not entered.
/// Ends early when `stop` is set. A missing root adds nothing.
void findByName(const QString &root, NameRule rule, const QString &text, QStringList &out,
                const std::atomic<bool> *stop = nullptr);

/// The places the searches look in, as host paths under the root.
struct Places {
    QString applications;   ///< /Applications
    QString home;           ///< the user's home folder
    QString desktop, trash, library;
    QString libraryWidgets, userWidgets;
    QString internetPlugins, prefPanes, userPrefPanes, quickTime;
    /// From the root (VEXILON_ROOT) and the user's home folder.
    static Places current();
};

/// Where the items of a drop came from; taken with each request.
struct DropContext {
    QString dirPath;        ///< folder of the last dropped item
    bool bundle = false;
    bool volume = false;
    QString selectVolume;   ///< the dropped volume root, ending in "/"
};

/// Every "*.app" below /Applications, nested ones included.
QStringList listApplications(const Places &places, const std::atomic<bool> *stop = nullptr);
/// System widgets, then the user's.
QStringList listWidgets(const Places &places, const std::atomic<bool> *stop = nullptr);
/// Internet plug-ins, preference panes (user, then system) and QuickTime components.
QStringList listPlugins(const Places &places, const std::atomic<bool> *stop = nullptr);
/// The files carrying the names of `names` (bundle names such as "Foo.app").
/// mode 0: a drop, searched by where it came from (and the bundles of a dropped
/// folder on another volume first); mode 4: the applications checked on the
/// Apps page. A stop ends the search between names (mode 0 only).
QStringList associatedFiles(const QStringList &names, int mode, const DropContext &drop, const Places &places,
                            const std::atomic<bool> *stop = nullptr);

/// Applications of a listing that become rows: not protected (whole path,
/// case-sensitive), not inside or equal to one already taken, not our own bundle.
QStringList acceptedApplications(const QStringList &lines, const QStringList &protectedList);

/// The grouping of found files under application roots, shared by the drop
/// tree and the associated-files view of the Apps page.
struct Grouping {
    QStringList newRoots;                 ///< lines that make new root rows, in order
    QVector<QPair<int, QString>> files;   ///< (index into rootNames, line), in order
};
/// `rootNames` holds the names of the roots already shown; new roots are
/// appended to it. A line becomes a root when it is a bundle with ".app" in its
/// name (any case), not inside "/Contents/", not our own bundle and not yet a
/// root name (case ignored). Every line not covered by `listed` is then
/// attached to each root whose name it matches, and added to `listed`.
/// Only a bundle named like one of `searched` (case ignored) becomes a root, so
/// another application whose name merely starts the same way is never one.
Grouping groupAssociated(const QStringList &lines, const QStringList &searched, QStringList &rootNames,
                         ListedPaths &listed, const std::atomic<bool> *stop = nullptr);

/// The protected applications that come with the system: never listed, never
/// checkable.
const QStringList &protectedApplications();
/// Host path of a protected entry under the root.
bool isProtectedApplication(const QString &hostPath);

} // namespace uninst
