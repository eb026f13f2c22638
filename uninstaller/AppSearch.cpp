/*
 * Finds the files that go with an application by walking folders for matching names, then drops
 * those that look like another application's. associatedFiles drives this: it gathers raw hits
 * with findByName, reads the target's bundle identifiers from the bundles among them, and lets an
 * OwnershipGuard built from the installed applications decide which lines stay.
 * acceptedApplications and groupAssociated turn such lines into roots and their files; both skip
 * what lies inside a listed path, so a folder has to come before its contents, as the walk
 * delivers it. FolderSize and sizeOfPath write the shared FileSizeValue, while bytesOfPath leaves
 * it alone.
 */
#include "uninstaller/AppSearch.h"

#include "platform/ApplicationPlaces.h"
#include "common/Globals.h"
#include "platform/fileops/FileOps.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "common/UninstallerGlobals.h"
#include "platform/Environment.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace uninst {

namespace {
// Compared without regard to case; a bundle of this name is neither accepted as an application nor
// made a new root.
const QString kOwnBundle = QStringLiteral("VexilonMac.app");

// lstat looks at the entry itself, so a link to a folder answers false here, as does a missing
// path.
bool isDirNoFollow(const QString &path)
{
    struct stat st;
    const QByteArray p = QFile::encodeName(path);
    return ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The walk works on the raw bytes of names: no decoding per entry, and a name
// is matched as the file system holds it.
struct Walker {
    NameRule rule;
    QByteArray text;
    // The caller's list, appended to and not cleared, so several walks can fill one list.
    QStringList &out;
    const std::atomic<bool> *stop;

    bool matches(const char *name, size_t len) const
    {
        // The length test comes first because EndsWith steps back t bytes from the end of the name
        // and StartsWith reads t bytes of it.
        const size_t t = size_t(text.size());
        if (len < t)
            return false;
        switch (rule) {
        case NameRule::StartsWith: return std::memcmp(name, text.constData(), t) == 0;
        case NameRule::EndsWith: return std::memcmp(name + len - t, text.constData(), t) == 0;
        case NameRule::Contains: return memmem(name, len, text.constData(), t) != nullptr;
        }
        return false;
    }

    // Lists the open folder `fd` (whose path is `path`) and walks into its
    // sub-folders without following links.
    void walkOpen(int fd, const QByteArray &path, int depth)
    {
        // On success the stream owns fd and closedir closes it; on failure ownership stays here,
        // so fd must be closed by hand.
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return;
        }
        QByteArray child = path;
        if (!child.endsWith('/'))
            child.append('/');
        // One buffer serves all entries of this folder: it is cut back to the length of "path/"
        // before each name is appended.
        const int base = child.size();
        while (dirent *e = ::readdir(dir)) {
            const char *name = e->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            const size_t len = std::strlen(name);
            child.truncate(base);
            child.append(name, int(len));
            // The match is recorded before the descent, so a folder stands in the list ahead of
            // whatever is found inside it. A matching folder is still walked.
            if (matches(name, len)) {
                // A name that does not survive decoding could not be removed
                // as shown: it is not offered.
                const QString decoded = QFile::decodeName(child);
                if (QFile::encodeName(decoded) == child)
                    out.append(decoded);
            }
            bool isDir = e->d_type == DT_DIR;
            // Some file systems report no type with the entry; only then is the extra fstatat paid
            // for. It does not follow links, so a linked folder is not entered here either.
            if (e->d_type == DT_UNKNOWN) {
                struct stat st;
                isDir = ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
            }
            // Each level keeps its own folder open during the recursion, so depth costs
            // descriptors as well as stack; the bound ends it.
            if (isDir && depth < 4096) {
                // Opening relative to fd avoids resolving the whole path again. O_NOFOLLOW makes
                // the open fail if the entry has become a link since it was read. A sub-folder
                // that cannot be opened is skipped and the walk goes on.
                const int sub = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
                if (sub >= 0)
                    walkOpen(sub, child, depth + 1);
            }
            // After a stop the check is met again at each level on the way back, so the whole walk
            // unwinds. The hits found so far remain in the list.
            if (stop && stop->load(std::memory_order_relaxed))
                break;
        }
        ::closedir(dir);
    }
};

// The shared userPath and userName give the home. With no user name set, the last part of the
// platform's home folder is put below /Users instead. Either form is passed through macPath before
// use.
QString homeFolder()
{
    QString user = userPath + userName;
    if (userName.isEmpty())
        user = QStringLiteral("/Users/") + QFileInfo(vex::homeFolder()).fileName();
    return vex::macPath(user);
}

// grep's ".app": "app" after at least one character.
bool holdsAfterFirst(const QString &line, const QString &word)
{
    return line.indexOf(word, 1) >= 1;
}
} // namespace

// Trailing slashes go first, since "Foo.app/" would otherwise not end in the suffix. The path must
// also be a real folder: a plain file or a link named "Foo.app" is no bundle.
bool isBundle(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return vex::hasBundleSuffix(p) && isDirNoFollow(p);
}

// Empty parts are skipped, so "/a/b/" gives "b", and "/" or an empty path gives an empty string,
// which callers test for.
QString lastPart(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

// Removes ".app" wherever it stands, not just at the end: "Sky Map.app" gives "Sky Map".
QString stemOf(const QString &bundleName)
{
    QString stem = bundleName;
    stem.remove(QStringLiteral(".app"));
    return stem;
}

// A stem of one or two characters would match far too many names, so searches and guard refuse it.
// Outer blanks do not count towards the three.
bool searchableStem(const QString &stem)
{
    return stem.trimmed().size() >= 3;
}

// cleanPath folds doubled slashes, "." and ".." in the text alone, without asking the disk.
QString droppedDirectory(const QString &path)
{
    QString p = QDir::cleanPath(path);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

QString ListedPaths::trimmed(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

// True when the path itself or a folder above it is listed. With "/a/b" listed, "/a/b/c/d" is
// covered but "/a/bc" is not, because only whole parts are compared.
bool ListedPaths::covers(const QString &path) const
{
    if (m_paths.isEmpty())
        return false;
    const QString p = trimmed(path);
    if (m_paths.contains(p))
        return true;
    // Tries each ancestor from the top: for "/a/b/c" these are "/a" and "/a/b". Starting at index
    // 1 passes over the leading slash.
    for (int i = p.indexOf(QLatin1Char('/'), 1); i > 0; i = p.indexOf(QLatin1Char('/'), i + 1))
        if (m_paths.contains(p.left(i)))
            return true;
    return false;
}

// The word counts only where neither neighbour is a letter or digit: "Sky" is found in "Sky.plist"
// and "my-Sky" but not in "Skype".
bool holdsWholeWord(const QString &name, const QString &word, Qt::CaseSensitivity cs)
{
    if (word.isEmpty())
        return false;
    // A hit that fails the neighbour test does not end the search; it resumes one character on, so
    // "Skype Sky" still matches "Sky".
    for (int i = name.indexOf(word, 0, cs); i >= 0; i = name.indexOf(word, i + 1, cs)) {
        const int end = i + word.size();
        if ((i == 0 || !name.at(i - 1).isLetterOrNumber()) && (end == name.size() || !name.at(end).isLetterOrNumber()))
            return true;
    }
    return false;
}

namespace {
// Matches the identifier itself or names that continue it with a dot: "com.foo.bar" takes
// "com.foo.bar.plist" but not "com.foo.barber".
bool matchesBundleId(const QString &name, const QStringList &ids, Qt::CaseSensitivity cs)
{
    for (const QString &id : ids)
        if (name.compare(id, cs) == 0
            || (name.size() > id.size() && name.startsWith(id, cs) && name.at(id.size()) == QLatin1Char('.')))
            return true;
    return false;
}
} // namespace

// Decides by name alone whether an entry goes with an application. The tests run from strict to
// loose, and disk images are refused before any of them.
bool nameMatchesApp(const QString &name, const QString &appStem, const QStringList &bundleIds, Qt::CaseSensitivity cs)
{
    if (appStem.isEmpty() || name.contains(QStringLiteral(".dmg")))
        return false;
    if (matchesBundleId(name, bundleIds, cs))
        return true;
    // A name with ".app" must equal the stem once that is removed. "Sky Map Helper.app" is
    // therefore not taken for "Sky Map", though the whole-word test below would accept it.
    if (name.contains(QStringLiteral(".app")))
        return stemOf(name).compare(appStem, cs) == 0;
    // Support files often drop the blanks, so "Sky Map" is also looked for as "SkyMap", again as a
    // whole word.
    QString noBlanks = appStem;
    noBlanks.remove(QLatin1Char(' '));
    return holdsWholeWord(name, appStem, cs) || holdsWholeWord(name, noBlanks, cs);
}

namespace {
// The walk itself keeps no shared total, so a worker may measure too.
qint64 bytesBelow(const QString &path)
{
    QDir dir(path);
    if (!dir.exists())
        return 0;
    qint64 bytes = 0;
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                                    QDir::NoSort);
    for (const QFileInfo &e : entries) {
        // Links are skipped before isDir, which would follow them; otherwise a linked folder would
        // be counted as content, and a link to a parent would recurse without end.
        if (e.isSymLink())
            continue;
        if (e.isDir())
            bytes += bytesBelow(e.absoluteFilePath());
        else if (e.isFile())
            bytes += e.size();
    }
    return bytes;
}
} // namespace

// Adds to the shared total and returns that total, so successive calls accumulate. For one folder
// on its own, use sizeOfPath or bytesOfPath.
qint64 FolderSize(const QString &path)
{
    FileSizeValue += bytesBelow(path);
    return FileSizeValue;
}

// Touches no shared state, unlike sizeOfPath. A path that does not exist measures 0.
qint64 bytesOfPath(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return bytesBelow(path);
    return info.exists() ? info.size() : 0;
}

// Resets the shared total, then stores the result there for a folder only; after measuring a plain
// file FileSizeValue stays 0 although the file's size is returned.
qint64 sizeOfPath(const QString &path)
{
    FileSizeValue = 0;
    const qint64 bytes = bytesOfPath(path);
    if (QFileInfo(path).isDir())
        FileSizeValue = bytes;
    return bytes;
}

// Picks the largest unit in which the value reaches 1, with KB as the floor: 0 bytes give "0 KB".
// A null context leaves the unit untranslated.
QString SizeOfFolder(qint64 bytes, const char *context)
{
    double value;
    const char *unit;
    if (bytes / 1073741824.0 >= 1) {
        value = bytes / 1073741824.0;
        unit = " GB";
    } else if (bytes / 1048576.0 >= 1) {
        value = bytes / 1048576.0;
        unit = " MB";
    } else {
        value = bytes / 1024.0;
        unit = " KB";
    }
    QString text = QStringLiteral("%1").arg(value, 0, 'g', 8);
    // Decimals are cut after two places, not rounded: 1234567 bytes are 1.1773748 MB and show as
    // "1.17 MB". A value with no point is left as it is.
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text = text.left(point + 3);
    return text + (context ? QCoreApplication::translate(context, unit) : QString::fromLatin1(unit));
}

// Appends each entry below root whose name fits the rule; root itself is not tested. A missing
// root, or one that is no folder, adds nothing. The callers here check that the text is long
// enough to be selective.
void findByName(const QString &root, NameRule rule, const QString &text, QStringList &out,
                const std::atomic<bool> *stop)
{
    QString r = root;
    // A trailing slash on the root is dropped so that found paths have one uniform form and
    // compare equal across searches.
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    if (r.isEmpty())
        return;
    Walker w{rule, QFile::encodeName(text), out, stop};
    const QByteArray rootBytes = QFile::encodeName(r);
    struct stat st;
    if (::stat(rootBytes.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    // The starting folder may be reached through a link (as find does with a
    // named root); nothing below it is.
    const int fd = ::open(rootBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0)
        w.walkOpen(fd, rootBytes, 0);
}

Places Places::current()
{
    return forHome(homeFolder());
}

// The home is used as given, so it must already be mapped, as current() does; the system folders
// are mapped here.
Places Places::forHome(const QString &home)
{
    Places p;
    p.applications = vex::macPath(QStringLiteral("/Applications"));
    p.home = home;
    p.desktop = p.home + QStringLiteral("/Desktop");
    p.trash = p.home + QStringLiteral("/.Trash");
    p.library = p.home + QStringLiteral("/Library");
    p.libraryWidgets = vex::macPath(QStringLiteral("/Library/Widgets"));
    p.userWidgets = p.home + QStringLiteral("/Library/Widgets");
    p.internetPlugins = vex::macPath(QStringLiteral("/Library/Internet Plug-Ins"));
    p.userPrefPanes = p.home + QStringLiteral("/Library/PreferencePanes");
    p.prefPanes = vex::macPath(QStringLiteral("/Library/PreferencePanes"));
    p.quickTime = vex::macPath(QStringLiteral("/Library/QuickTime"));
    return p;
}

// The walk goes inside bundles too, so helper applications nested in another bundle are in the
// result, after the bundle that holds them.
QStringList listApplications(const Places &places, const std::atomic<bool> *stop)
{
    QStringList out;
    findByName(places.applications, NameRule::EndsWith, QStringLiteral(".app"), out, stop);
    return out;
}

QStringList listWidgets(const Places &places, const std::atomic<bool> *stop)
{
    QStringList out;
    findByName(places.libraryWidgets, NameRule::EndsWith, QStringLiteral(".wdgt"), out, stop);
    findByName(places.userWidgets, NameRule::EndsWith, QStringLiteral(".wdgt"), out, stop);
    return out;
}

QStringList listPlugins(const Places &places, const std::atomic<bool> *stop)
{
    QStringList out;
    findByName(places.internetPlugins, NameRule::EndsWith, QStringLiteral(".plugin"), out, stop);
    findByName(places.userPrefPanes, NameRule::EndsWith, QStringLiteral(".prefPane"), out, stop);
    findByName(places.prefPanes, NameRule::EndsWith, QStringLiteral(".prefPane"), out, stop);
    findByName(places.quickTime, NameRule::EndsWith, QStringLiteral(".component"), out, stop);
    return out;
}

namespace {
QString trimmedPath(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

// Returns "/" for a top-level path and for "/" itself, so climbing must stop on a length or set
// test, not on an empty string.
QString parentOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? path.left(slash) : QStringLiteral("/");
}

// A bundle of the application itself: its name is the stem plus ".app".
bool isOwnBundleName(const QString &name, const AppIdentity &app)
{
    return name.endsWith(QStringLiteral(".app"), Qt::CaseInsensitive)
        && stemOf(name).compare(app.stem, Qt::CaseInsensitive) == 0;
}

// An identifier such as "com" or "com.apple" would claim whole families of
// names: only those of three or more parts count.
bool usableBundleId(const QString &id)
{
    const QStringList parts = id.split(QLatin1Char('.'));
    if (parts.size() < 3)
        return false;
    for (const QString &part : parts)
        if (part.isEmpty())
            return false;
    return true;
}
} // namespace

// A bundle whose Info.plist is unreadable, over 1 MiB or not parsable still gets an identity, just
// with path and stem alone. The path is trimmed so that identities can be compared by it.
AppIdentity identityOfBundle(const QString &bundlePath)
{
    AppIdentity app;
    app.path = trimmedPath(bundlePath);
    app.stem = stemOf(lastPart(app.path));
    QByteArray data;
    if (!vex::readFileNoFollow(app.path + QStringLiteral("/Contents/Info.plist"), 1024 * 1024, &data))
        return app;
    QBuffer buffer(&data);
    QSettings::SettingsMap map;
    if (!buffer.open(QIODevice::ReadOnly) || !vex::readPlistDevice(buffer, map))
        return app;
    const QString id = map.value(QStringLiteral("CFBundleIdentifier")).toString().trimmed();
    if (usableBundleId(id))
        app.bundleIds.append(id);
    const QString shortName = map.value(QStringLiteral("CFBundleName")).toString().trimmed();
    // The short name serves as one more name by which the guard recognises this application's
    // files, so it must pass the same length rule as a stem.
    if (searchableStem(shortName))
        app.shortNames.append(shortName);
    return app;
}

QVector<AppIdentity> installedApplications(const Places &places, const std::atomic<bool> *stop)
{
    QVector<AppIdentity> apps;
    ListedPaths listed;
    for (const QString &line : listApplications(places, stop)) {
        // Nested applications are covered by the bundle already listed and get no identity of
        // their own. This depends on the walk listing the outer bundle first.
        if (listed.covers(line) || !isBundle(line))
            continue;
        listed.add(line);
        apps.append(identityOfBundle(line));
    }
    return apps;
}

// Keeps two sets. Roots are folders that are not offered themselves and where the climb in offers
// ends; containers also protect every real folder directly inside them.
OwnershipGuard::OwnershipGuard(const Places &places, QVector<AppIdentity> installed)
    : m_installed(std::move(installed))
{
    const QString root = vex::macPath(QStringLiteral("/"));
    for (const QString &p : {root, places.applications, places.home, places.desktop, places.trash, places.library,
                             places.libraryWidgets, places.userWidgets, places.internetPlugins, places.prefPanes,
                             places.userPrefPanes, places.quickTime})
        addSearchRoot(p);
    // With the home's Library as a container, "Library/Caches" counts as standard, while
    // "Library/Caches/Foo" does not.
    for (const QString &p : {root, vex::macPath(QStringLiteral("/Library")), vex::macPath(QStringLiteral("/Users")),
                             places.home, places.library})
        m_containers.insert(trimmedPath(p));
}

void OwnershipGuard::addSearchRoot(const QString &path)
{
    if (!path.isEmpty())
        m_roots.insert(trimmedPath(path));
}

// Registers another volume as root and container. The trimmed form is kept, since the sub-folders
// are appended with a leading slash.
void OwnershipGuard::addVolume(const QString &volumeBase)
{
    const QString v = trimmedPath(volumeBase);
    if (v.isEmpty())
        return;
    m_volumes.append(v);
    m_roots.insert(v);
    m_containers.insert(v);
    for (const char *sub : {"/Applications", "/Users", "/private/var/root", "/Library"})
        m_roots.insert(v + QLatin1String(sub));
}

// Only real folders can be standard; a file, a link or a missing path answers false whatever its
// place.
bool OwnershipGuard::isStandardFolder(const QString &path) const
{
    const QString p = trimmedPath(path);
    struct stat st;
    if (::lstat(QFile::encodeName(p).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // The container test looks one level up only, at the direct parent.
    if (m_roots.contains(p) || m_containers.contains(parentOf(p)))
        return true;
    for (const QString &v : m_volumes) {
        // A volume's homes, their own folders and their Library's own folders.
        for (const char *homes : {"/Users/", "/private/var/root/"}) {
            // Homes on a volume are not known by name, so they are recognised by their depth below
            // "Users".
            const QString base = v + QLatin1String(homes);
            if (!p.startsWith(base))
                continue;
            QStringList parts = p.mid(base.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
            // The root user's home has no user part below its base. Adding one gives both bases
            // the same shape, so one depth rule serves both.
            if (homes[1] == 'p')
                parts.prepend(QStringLiteral("root"));
            // Below "Users", "anna" and "anna/Desktop" are standard by depth, and
            // "anna/Library/Caches" through the Library rule. "anna/Desktop/Foo" is not.
            if (parts.size() <= 2 || (parts.size() == 3 && parts.at(1) == QLatin1String("Library")))
                return true;
        }
    }
    return false;
}

// Tells whether a name points to some other installed application. With exactly, the name must be
// the other's word or that word plus ".app"; without it, a whole word inside the name is enough.
// Identifiers are tested the same way in both cases.
bool OwnershipGuard::belongsToOther(const QString &name, const AppIdentity &app, bool exactly) const
{
    for (const AppIdentity &other : m_installed) {
        // The application is itself among the installed ones and must not claim its own files.
        if (!app.path.isEmpty() && other.path == app.path)
            continue;
        // The same name is the same application, unless both bundles name
        // themselves and differ.
        if (other.stem.compare(app.stem, Qt::CaseInsensitive) == 0
            && (app.bundleIds.isEmpty() || other.bundleIds.isEmpty()
                || std::any_of(other.bundleIds.begin(), other.bundleIds.end(),
                               [&app](const QString &id) { return app.bundleIds.contains(id, Qt::CaseInsensitive); })))
            continue;
        // A word that is only part of this application's own name ("Google"
        // for "Google Chrome") is in all of its names and tells nothing.
        auto counts = [&app](const QString &word) {
            return searchableStem(word)
                && (word.compare(app.stem, Qt::CaseInsensitive) == 0
                    || !holdsWholeWord(app.stem, word, Qt::CaseInsensitive));
        };
        QStringList words = other.shortNames;
        words.prepend(other.stem);
        for (const QString &word : words) {
            if (!counts(word))
                continue;
            const bool named = exactly ? name.compare(word, Qt::CaseInsensitive) == 0
                                             || isOwnBundleName(name, AppIdentity{{}, word, {}, {}})
                                       : nameMatchesApp(name, word);
            if (named)
                return true;
        }
        // An identifier that extends the application's own is passed over: for "com.foo.bar",
        // another bundle's "com.foo.bar.helper" does not count as foreign.
        for (const QString &id : other.bundleIds)
            if (!matchesBundleId(id, app.bundleIds, Qt::CaseInsensitive)
                && matchesBundleId(name, {id}, Qt::CaseInsensitive))
                return true;
    }
    return false;
}

// Looks for anything inside the folder that is another's: a differently named bundle, or an entry
// named exactly for another application. One hit condemns the whole folder, since offering it
// would offer its contents as well.
bool OwnershipGuard::holdsForeignItems(const QString &folder, const AppIdentity &app) const
{
    // Walked without following links, as the searches do.
    QStringList stack{folder};
    int seen = 0;
    while (!stack.isEmpty()) {
        const QString dir = stack.takeLast();
        const QFileInfoList entries = QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                  | QDir::NoDotAndDotDot,
                                                              QDir::NoSort);
        for (const QFileInfo &e : entries) {
            const QString name = e.fileName();
            // isDir follows links, so the link test is needed to keep the walk inside this folder.
            const bool dirNoLink = e.isDir() && !e.isSymLink();
            if (dirNoLink && vex::hasBundleSuffix(name) && !isOwnBundleName(name, app)
                && !matchesBundleId(name, app.bundleIds, Qt::CaseInsensitive))
                return true;
            if (belongsToOther(name, app, true))
                return true;
            if (dirNoLink)
                stack.append(e.absoluteFilePath());
            // A folder too large to look through is not taken on trust.
            if (++seen > 200000)
                return true;
        }
    }
    return false;
}

// The final decision for one hit, in order: the name must match, standard folders are refused,
// then the folders above are judged, then the name itself, and last the contents. The costly walk
// through the folder runs only when all else has passed.
bool OwnershipGuard::offers(const QString &path, const AppIdentity &app, Qt::CaseSensitivity cs) const
{
    const QString p = trimmedPath(path);
    const QString name = lastPart(p);
    if (name.isEmpty() || !searchableStem(app.stem) || !nameMatchesApp(name, app.stem, app.bundleIds, cs))
        return false;
    if (isStandardFolder(p))
        return false;
    // Within the application's own bundle everything is its own; within any
    // other bundle, or a folder named for another application, nothing is.
    const QString top = trimmedPath(vex::macPath(QStringLiteral("/")));
    // Climbs from the nearest folder upwards, so the innermost telling folder decides. For "Sky
    // Map.app/Contents/Sky Map" the bundle is reached and the file accepted. The climb ends at a
    // root, a container or the mapped top.
    for (QString above = parentOf(p);
         above.size() > top.size() && !m_roots.contains(above) && !m_containers.contains(above);
         above = parentOf(above)) {
        const QString part = lastPart(above);
        if (isOwnBundleName(part, app))
            return true;
        if (vex::hasBundleSuffix(part) || belongsToOther(part, app, false))
            return false;
    }
    // The application's own bundle is accepted before its contents are looked at, as it may well
    // carry helper bundles with other names.
    if (isOwnBundleName(name, app))
        return true;
    if (belongsToOther(name, app, false))
        return false;
    struct stat st;
    if (::lstat(QFile::encodeName(p).constData(), &st) == 0 && S_ISDIR(st.st_mode) && holdsForeignItems(p, app))
        return false;
    return true;
}

namespace {
// Folder means the dropped folder; the others are fixed places of the user or the system.
enum class Where { Applications, Desktop, Trash, Library, Folder };

// Appends raw hits from one place by plain containment; they are candidates only, and the guard
// judges them later.
void searchName(Where where, const QString &stem, const DropContext &drop, const Places &places, QStringList &out)
{
    QString pattern = stem;
    QString root;
    switch (where) {
    case Where::Applications: root = places.applications; break;
    case Where::Desktop: root = places.desktop; break;
    case Where::Trash: root = places.trash; break;
    case Where::Library:
        root = places.library;
        // In the Library the name is searched without blanks, and with them too if there were any:
        // "Sky Map" looks for both forms. For "A B" only the blank form is used, as "AB" is too
        // short.
        pattern.remove(QLatin1Char(' '));
        // A folder such as "Application Support/Sky Map" keeps the blanks.
        if (pattern != stem && searchableStem(stem)) {
            QStringList both;
            findByName(root, NameRule::Contains, stem, both);
            if (searchableStem(pattern))
                findByName(root, NameRule::Contains, pattern, both);
            // Whatever either found inside a folder the other found follows it.
            std::sort(both.begin(), both.end());
            both.erase(std::unique(both.begin(), both.end()), both.end());
            out += both;
            return;
        }
        break;
    case Where::Folder: root = drop.dirPath; break;
    }
    if (!searchableStem(pattern))
        return;
    findByName(root, NameRule::Contains, pattern, out);
}

// On another volume, names must start with the stem and the path must also hold "app" or "plist".
// The base is joined without a slash, so it has to end in one.
void searchVolume(const QString &stem, const QString &volumeBase, QStringList &out)
{
    if (!searchableStem(stem))
        return;
    for (const char *sub : {"Applications", "private/var/root", "Users"}) {
        QStringList found;
        findByName(volumeBase + QLatin1String(sub), NameRule::StartsWith, stem, found);
        for (const QString &line : found)
            if (holdsAfterFirst(line, QStringLiteral("app")))
                out.append(line);
    }
    // The homes are walked again for preference files. A line holding both words is found twice;
    // appendOffered keeps the first.
    QStringList found;
    findByName(volumeBase + QStringLiteral("Users"), NameRule::StartsWith, stem, found);
    for (const QString &line : found)
        if (holdsAfterFirst(line, QStringLiteral("plist")))
            out.append(line);
}
} // namespace

namespace {
// The application as the found lines show it: the bundles named like it (and
// a dropped bundle) give its identifiers.
AppIdentity targetOf(const QString &name, const QStringList &found, const QString &dropped)
{
    AppIdentity app;
    app.stem = stemOf(name);
    QStringList bundles = found;
    // The dropped bundle goes first, so that its path becomes the application's path.
    if (!dropped.isEmpty())
        bundles.prepend(dropped);
    for (const QString &line : bundles) {
        // Only real bundles with exactly the searched name, apart from case, may lend identifiers;
        // a looser match would bring in another application's.
        if (lastPart(line).compare(name, Qt::CaseInsensitive) != 0 || !isBundle(line))
            continue;
        const AppIdentity one = identityOfBundle(line);
        // The first bundle fixes the path, while identifiers are gathered from all copies without
        // repeats.
        if (app.path.isEmpty())
            app.path = one.path;
        for (const QString &id : one.bundleIds)
            if (!app.bundleIds.contains(id))
                app.bundleIds.append(id);
    }
    return app;
}

// Keeps the order of the hits. Refused lines are not remembered in seen, so another application's
// turn may still accept them.
void appendOffered(const QStringList &found, const AppIdentity &app, const OwnershipGuard &guard,
                   Qt::CaseSensitivity cs, QStringList &out, QSet<QString> &seen)
{
    for (const QString &line : found) {
        if (seen.contains(line) || !guard.offers(line, app, cs))
            continue;
        seen.insert(line);
        out.append(line);
    }
}
} // namespace

// Mode 0 works from a drop and mode 4 from the standard places. The installed applications are
// listed once, and that one guard serves all names. A stop leaves the result gathered so far.
QStringList associatedFiles(const QStringList &names, int mode, const DropContext &drop, const Places &places,
                            const std::atomic<bool> *stop)
{
    QStringList out;
    QSet<QString> seen;
    // The volume is told by the host path, so the mapping is undone before the prefix is compared.
    const bool otherVolume = vex::unmapPath(drop.dirPath).startsWith(QStringLiteral("/Volumes/"));
    OwnershipGuard guard(places, installedApplications(places, stop));
    // A dropped folder is searched; a dropped bundle is the application.
    if (mode == 0 && !drop.bundle)
        guard.addSearchRoot(drop.dirPath);
    if (mode == 0 && drop.volume) {
        // The volume's folders must be known to the guard before any hit on it is judged.
        guard.addVolume(drop.selectVolume);
        for (const QString &name : names) {
            if (stop && stop->load())
                break;
            QStringList found;
            searchVolume(stemOf(name), drop.selectVolume, found);
            appendOffered(found, targetOf(name, found, QString()), guard, Qt::CaseInsensitive, out, seen);
        }
        return out;
    }
    if (mode == 0 && otherVolume && !drop.bundle)
        findByName(drop.dirPath, NameRule::EndsWith, QStringLiteral(".app"), out);
    // The bundles found in the dropped folder are marked as seen, so the searches by name below do
    // not add them again.
    for (const QString &line : out)
        seen.insert(line);
    for (const QString &name : names) {
        if (stop && stop->load())
            break;
        const QString stem = stemOf(name);
        if (!searchableStem(stem))
            continue;
        // The order of places becomes the order of the result. Any mode other than 0 and 4 leaves
        // it empty, so nothing is found for the name.
        QVector<Where> order;
        if (mode == 4)
            order = {Where::Applications, Where::Desktop, Where::Library, Where::Trash};
        else if (mode != 0)
            order = {};
        else if (otherVolume)
            order = {Where::Library};
        else if (drop.bundle)
            order = {Where::Applications, Where::Desktop, Where::Trash, Where::Library};
        else
            order = {Where::Folder, Where::Desktop, Where::Trash, Where::Applications, Where::Library};
        QStringList found;
        for (Where w : order)
            searchName(w, stem, drop, places, found);
        // Identifiers come from the bundles among the hits, so this must follow the searches by
        // name and precede the Library search by identifier.
        const AppIdentity app = targetOf(name, found, mode == 0 && drop.bundle ? drop.dirPath : QString());
        // Files that carry only the bundle identifier are in the Library.
        if (order.contains(Where::Library))
            for (const QString &id : app.bundleIds)
                findByName(places.library, NameRule::Contains, id, found);
        // The identifier search may repeat lines of the name search; seen drops them.
        appendOffered(found, app, guard, Qt::CaseInsensitive, out, seen);
    }
    return out;
}

// Keeps the order of the lines. An application inside one already accepted, and a repeated line,
// are left out.
QStringList acceptedApplications(const QStringList &lines, const QStringList &protectedList)
{
    QStringList accepted;
    ListedPaths listed;
    const QSet<QString> prot(protectedList.begin(), protectedList.end());
    for (const QString &line : lines) {
        // The protected list holds host paths, so the line is unmapped before the exact
        // comparison.
        if (prot.contains(vex::unmapPath(line)))
            continue;
        if (listed.covers(line))
            continue;
        const QString name = lastPart(line);
        if (name.isEmpty() || name.compare(kOwnBundle, Qt::CaseInsensitive) == 0)
            continue;
        accepted.append(line);
        listed.add(line);
    }
    return accepted;
}

// Runs in two passes, because a file may come before the bundle it belongs to. The first adds new
// roots to rootNames, the second assigns lines to roots. Both rootNames and listed belong to the
// caller and carry over between calls.
Grouping groupAssociated(const QStringList &lines, const QStringList &searched, QStringList &rootNames,
                         ListedPaths &listed, const std::atomic<bool> *stop)
{
    Grouping g;
    auto rootExists = [&rootNames](const QString &name) {
        for (const QString &r : rootNames)
            if (r.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (const QString &line : lines) {
        if (stop && stop->load())
            break;
        const QString name = lastPart(line);
        if (name.isEmpty() || listed.covers(line))
            continue;
        // A new root must be a searched bundle, not nested in another bundle's Contents, not
        // protected and not yet known by name in any case.
        if (line.contains(QStringLiteral(".app"), Qt::CaseInsensitive) && isBundle(line)
            && !line.contains(QStringLiteral("/Contents/")) && name.compare(kOwnBundle, Qt::CaseInsensitive) != 0
            && !isProtectedApplication(line) && !rootExists(name)
            && std::any_of(searched.begin(), searched.end(),
                           [&name](const QString &s) { return s.compare(name, Qt::CaseInsensitive) == 0; })) {
            // Roots are only appended, so indexes handed out by earlier calls stay valid.
            rootNames.append(name);
            g.newRoots.append(line);
        }
    }
    if (rootNames.isEmpty())
        return g;
    QStringList stems;
    QVector<QStringList> ids;
    for (const QString &r : rootNames) {
        stems.append(stemOf(r));
        // Built in step with stems, so one index serves both and is also the root's index in
        // rootNames.
        ids.append(targetOf(r, lines, QString()).bundleIds);
    }
    for (const QString &line : lines) {
        if (stop && stop->load())
            break;
        if (listed.covers(line))
            continue;
        const QString name = lastPart(line);
        if (name.isEmpty())
            continue;
        if (isProtectedApplication(line)) {
            // Neither the protected bundle nor anything inside it is offered.
            listed.add(line);
            continue;
        }
        bool any = false;
        for (int i = 0; i < stems.size(); ++i) {
            // No break after a match: a line that fits two roots is filed under both.
            if (nameMatchesApp(name, stems.at(i), ids.at(i))) {
                g.files.append(qMakePair(i, line));
                any = true;
            }
        }
        // Listed only after all roots were tried. From then on the contents of a matched folder
        // are covered and not filed separately.
        if (any)
            listed.add(line);
    }
    return g;
}

// Built once on first use and shared afterwards. The entries are full host paths below
// /Applications, so a copy elsewhere is not protected by its name.
const QStringList &protectedApplications()
{
    static const QStringList list = [] {
        const char *names[] = {
            "App Store.app", "Automator.app", "Books.app", "Calculator.app", "Calendar.app", "Chess.app",
            "Contacts.app", "Dashboard.app", "Dictionary.app", "FaceTime.app", "Font Book.app", "Home.app",
            "Image Capture.app", "iTunes.app", "Launchpad.app", "Mail.app", "Maps.app", "Messages.app",
            "Mission Control.app", "Notes.app", "Photo Booth.app", "Photos.app", "Preview.app",
            "QuickTime Player.app", "Reminders.app", "Safari.app", "Siri.app", "Stickies.app", "Stocks.app",
            "System Preferences.app", "TextEdit.app", "Time Machine.app", "iBooks.app",
            "iTunes.app/Contents/MacOS/iTunesHelper.app", "Utilities/Activity Monitor.app",
            "Utilities/AirPort Utility.app", "Utilities/AppleScript Editor.app", "Utilities/Audio MIDI Setup.app",
            "Utilities/Bluetooth File Exchange.app", "Utilities/Boot Camp Assistant.app",
            "Utilities/ColorSync Utility.app", "Utilities/Console.app", "Utilities/DigitalColor Meter.app",
            "Utilities/Disk Utility.app", "Utilities/Grab.app", "Utilities/Grapher.app",
            "Utilities/Keychain Access.app", "Utilities/Migration Assistant.app",
            "Utilities/System Information.app", "Utilities/Terminal.app", "Utilities/VoiceOver Utility.app",
            "Utilities/X11.app",
            "Utilities/VoiceOver Utility.app/Contents/OtherBinaries/VoiceOverUtilityCacheBuilder.app"};
        QStringList l;
        for (const char *n : names)
            l.append(QStringLiteral("/Applications/") + QString::fromUtf8(n));
        return l;
    }();
    return list;
}

// Only the bundle's own path matches, not a path inside it; groupAssociated covers the contents by
// adding the bundle to its listed paths.
bool isProtectedApplication(const QString &hostPath)
{
    QString p = hostPath;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return protectedApplications().contains(vex::unmapPath(p));
}

} // namespace uninst
