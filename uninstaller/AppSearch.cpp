#include "uninstaller/AppSearch.h"

#include "common/Globals.h"
#include "platform/Paths.h"
#include "uninstaller/UninstallerGlobals.h"
#include "platform/Environment.h"

#include <QCoreApplication>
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
const char *const kBundleSuffixes[] = {".app", ".wdgt", ".plugin", ".prefPane", ".component", ".bundle"};
const QString kOwnBundle = QStringLiteral("VexilonMac.app");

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
    QStringList &out;
    const std::atomic<bool> *stop;

    bool matches(const char *name, size_t len) const
    {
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
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return;
        }
        QByteArray child = path;
        if (!child.endsWith('/'))
            child.append('/');
        const int base = child.size();
        while (dirent *e = ::readdir(dir)) {
            const char *name = e->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            const size_t len = std::strlen(name);
            child.truncate(base);
            child.append(name, int(len));
            if (matches(name, len)) {
                // A name that does not survive decoding could not be removed
                // as shown: it is not offered.
                const QString decoded = QFile::decodeName(child);
                if (QFile::encodeName(decoded) == child)
                    out.append(decoded);
            }
            bool isDir = e->d_type == DT_DIR;
            if (e->d_type == DT_UNKNOWN) {
                struct stat st;
                isDir = ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
            }
            if (isDir && depth < 4096) {
                const int sub = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
                if (sub >= 0)
                    walkOpen(sub, child, depth + 1);
            }
            if (stop && stop->load(std::memory_order_relaxed))
                break;
        }
        ::closedir(dir);
    }
};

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

bool isBundle(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    bool suffix = false;
    for (const char *s : kBundleSuffixes)
        if (p.endsWith(QLatin1String(s), Qt::CaseInsensitive))
            suffix = true;
    return suffix && isDirNoFollow(p);
}

QString lastPart(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

QString stemOf(const QString &bundleName)
{
    QString stem = bundleName;
    stem.remove(QStringLiteral(".app"));
    return stem;
}

bool searchableStem(const QString &stem)
{
    return stem.trimmed().size() >= 2;
}

QString droppedDirectory(const QString &path)
{
    return QFileInfo(path).dir().absolutePath();
}

QString ListedPaths::trimmed(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

bool ListedPaths::covers(const QString &path) const
{
    if (m_paths.isEmpty())
        return false;
    const QString p = trimmed(path);
    if (m_paths.contains(p))
        return true;
    for (int i = p.indexOf(QLatin1Char('/'), 1); i > 0; i = p.indexOf(QLatin1Char('/'), i + 1))
        if (m_paths.contains(p.left(i)))
            return true;
    return false;
}

bool nameMatchesApp(const QString &name, const QString &appStem)
{
    if (appStem.isEmpty() || name.contains(QStringLiteral(".dmg")))
        return false;
    if (name.contains(QStringLiteral(".app")))
        return stemOf(name).compare(appStem, Qt::CaseInsensitive) == 0;
    QString noBlanks = appStem;
    noBlanks.remove(QLatin1Char(' '));
    const QStringList parts = name.split(QLatin1Char('.'));
    for (const QString &part : parts)
        if (part.compare(appStem, Qt::CaseInsensitive) == 0 || part.compare(noBlanks, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

qint64 FolderSize(const QString &path)
{
    QDir dir(path);
    if (!dir.exists())
        return FileSizeValue;
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                                    QDir::NoSort);
    for (const QFileInfo &e : entries) {
        if (e.isSymLink())
            continue;
        if (e.isDir())
            FolderSize(e.absoluteFilePath());
        else if (e.isFile())
            FileSizeValue += e.size();
    }
    return FileSizeValue;
}

qint64 sizeOfPath(const QString &path)
{
    FileSizeValue = 0;
    const QFileInfo info(path);
    if (info.isDir())
        return FolderSize(path);
    return info.exists() ? info.size() : 0;
}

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
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text = text.left(point + 3);
    return text + (context ? QCoreApplication::translate(context, unit) : QString::fromLatin1(unit));
}

void findByName(const QString &root, NameRule rule, const QString &text, QStringList &out,
                const std::atomic<bool> *stop)
{
    QString r = root;
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    if (r.isEmpty())
        return;
    Walker w{rule, QFile::encodeName(text), out, stop};
    const QByteArray rootBytes = QFile::encodeName(r);
    struct stat st;
    if (::stat(rootBytes.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    // find prints the starting folder too when its own name matches.
    const QByteArray rootName = QFile::encodeName(QFileInfo(r).fileName());
    if (w.matches(rootName.constData(), size_t(rootName.size())))
        out.append(r);
    // The starting folder may be reached through a link (as find does with a
    // named root); nothing below it is.
    const int fd = ::open(rootBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0)
        w.walkOpen(fd, rootBytes, 0);
}

Places Places::current()
{
    Places p;
    p.applications = vex::macPath(QStringLiteral("/Applications"));
    p.home = homeFolder();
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
enum class Where { Applications, Desktop, Trash, Library, Folder };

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
        pattern.remove(QLatin1Char(' '));
        break;
    case Where::Folder: root = drop.dirPath; break;
    }
    if (!searchableStem(pattern))
        return;
    findByName(root, NameRule::Contains, pattern, out);
}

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
    QStringList found;
    findByName(volumeBase + QStringLiteral("Users"), NameRule::StartsWith, stem, found);
    for (const QString &line : found)
        if (holdsAfterFirst(line, QStringLiteral("plist")))
            out.append(line);
}
} // namespace

QStringList associatedFiles(const QStringList &names, int mode, const DropContext &drop, const Places &places,
                            const std::atomic<bool> *stop)
{
    QStringList out;
    const bool otherVolume = vex::unmapPath(drop.dirPath).startsWith(QStringLiteral("/Volumes/"));
    if (mode == 0 && drop.volume) {
        for (const QString &name : names) {
            if (stop && stop->load())
                break;
            searchVolume(stemOf(name), drop.selectVolume, out);
        }
        return out;
    }
    if (mode == 0 && otherVolume && !drop.bundle)
        findByName(drop.dirPath, NameRule::EndsWith, QStringLiteral(".app"), out);
    for (const QString &name : names) {
        if (mode == 0 && stop && stop->load())
            break;
        const QString stem = stemOf(name);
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
        for (Where w : order)
            searchName(w, stem, drop, places, out);
    }
    return out;
}

QStringList acceptedApplications(const QStringList &lines, const QStringList &protectedList)
{
    QStringList accepted;
    ListedPaths listed;
    const QSet<QString> prot(protectedList.begin(), protectedList.end());
    for (const QString &line : lines) {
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
        if (line.contains(QStringLiteral(".app"), Qt::CaseInsensitive) && isBundle(line)
            && !line.contains(QStringLiteral("/Contents/")) && name.compare(kOwnBundle, Qt::CaseInsensitive) != 0
            && !isProtectedApplication(line) && !rootExists(name)
            && std::any_of(searched.begin(), searched.end(),
                           [&name](const QString &s) { return s.compare(name, Qt::CaseInsensitive) == 0; })) {
            rootNames.append(name);
            g.newRoots.append(line);
        }
    }
    if (rootNames.isEmpty())
        return g;
    QStringList stems;
    for (const QString &r : rootNames)
        stems.append(stemOf(r));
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
            if (nameMatchesApp(name, stems.at(i))) {
                g.files.append(qMakePair(i, line));
                any = true;
            }
        }
        if (any)
            listed.add(line);
    }
    return g;
}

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

bool isProtectedApplication(const QString &hostPath)
{
    QString p = hostPath;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return protectedApplications().contains(vex::unmapPath(p));
}

} // namespace uninst
