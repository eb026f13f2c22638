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
/// A stem of fewer than three characters would match far too much: never searched.
bool searchableStem(const QString &stem);
/// The folder a drop names: the dropped item itself, whether or not its path
/// ends in "/" (Finder adds one, other file managers do not).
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

/// True when `word` stands in `name` as a whole name component: neither
/// preceded nor followed by a letter or digit ("Bar" in "com.foo.Bar.plist"
/// and "Bar Preferences.plist", not in "Barn.plist").
bool holdsWholeWord(const QString &name, const QString &word, Qt::CaseSensitivity cs);

/// True when a found file's name belongs to the application `appStem` (the
/// bundle name without ".app"): a name that is one of `bundleIds` or starts
/// with one followed by "." matches; a name holding ".app" matches when it
/// equals the stem without its ".app"; any other name when it holds the stem
/// or the stem without blanks as a whole name component. ".dmg" names never
/// match.
bool nameMatchesApp(const QString &name, const QString &appStem, const QStringList &bundleIds = {},
                    Qt::CaseSensitivity cs = Qt::CaseInsensitive);

/// Recursive size of the regular files below `path` (links are neither
/// followed nor counted), added to FileSizeValue, which it returns.
qint64 FolderSize(const QString &path);
/// Size of a path as the trees show it: a folder's walk, else the file length
/// (0 for a missing path). Resets FileSizeValue first.
qint64 sizeOfPath(const QString &path);
/// The same measure without FileSizeValue, for any thread.
qint64 bytesOfPath(const QString &path);
/// The sizes of the lines a search found, measured where it ran.
using FoundSizes = QHash<QString, qint64>;
/// "1.5 KB", "4.76 MB", "114.97 GB": up to 8 significant digits, cut two
/// places after the point; the unit goes through the translation of `context`
/// (null keeps it untranslated).
QString SizeOfFolder(qint64 bytes, const char *context);

enum class NameRule { Contains, StartsWith, EndsWith };
/// Appends the paths below `root` whose name matches, in walk order: a folder
/// before its contents. `root` itself is never listed: a search place is not
/// a result. Links are listed but not entered.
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
    /// The same with `home` (a host path) as the user's home folder.
    static Places forHome(const QString &home);
};

/// What names an application in file names: its bundle name without ".app",
/// and from its Info.plist its bundle identifiers and short names.
struct AppIdentity {
    QString path;             ///< its bundle, when known
    QString stem;
    QStringList bundleIds;    ///< only identifiers of three or more parts
    QStringList shortNames;   ///< CFBundleName
};
/// Reads a bundle's Contents/Info.plist as a small regular file, never
/// through a link; a missing or broken one gives only the stem.
AppIdentity identityOfBundle(const QString &bundlePath);
/// The applications in /Applications, those inside another bundle left out.
QVector<AppIdentity> installedApplications(const Places &places, const std::atomic<bool> *stop = nullptr);

/// Decides whether a found item may be offered as a file of one application.
/// Never offered: an item whose name does not belong to the application; a
/// search place or a standard folder (the root's, /Library's, the home's and
/// the Library's own folders, the Trash, /Applications, the places searched,
/// a dropped volume's homes and their Library folders); an item inside another
/// application's bundle; an item whose name belongs to another installed
/// application (its name as a whole component, its short name or bundle
/// identifier); a folder that holds a bundle of another name, or an item named
/// exactly as another installed application, its short name or identifier.
class OwnershipGuard
{
public:
    OwnershipGuard(const Places &places, QVector<AppIdentity> installed);
    /// A further searched place (a dropped folder, a volume's folders).
    void addSearchRoot(const QString &path);
    /// A dropped volume ("/Volumes/X/"): its homes and their own folders count
    /// as standard folders.
    void addVolume(const QString &volumeBase);
    bool isStandardFolder(const QString &path) const;
    bool offers(const QString &path, const AppIdentity &app, Qt::CaseSensitivity cs) const;

private:
    bool belongsToOther(const QString &name, const AppIdentity &app, bool exactly) const;
    bool holdsForeignItems(const QString &folder, const AppIdentity &app) const;
    QSet<QString> m_roots;
    QSet<QString> m_containers;
    QStringList m_volumes;
    QVector<AppIdentity> m_installed;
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
/// The files carrying the names of `names` (bundle names such as "Foo.app")
/// that the ownership guard lets through.
/// mode 0: a drop, searched by where it came from (and the bundles of a dropped
/// folder on another volume first); mode 4: the applications checked on the
/// Apps page. A stop ends the search between names.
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
