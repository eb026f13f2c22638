/*
 * Looks for what removed software and the user have left behind: Trash contents, preferences of
 * widgets that are not installed, broken property lists, launch agents without a matching support
 * folder, and preferences of applications that are not found. TrashesLeftOvers runs these five
 * steps in that order. The Trash step collects plain paths in strTrashItemList; the others hand
 * each finding to RecordItem, which appends it to the step's own list, measures it, reports its
 * size and counts it. A stop through bScanStop cuts the loops short, but the last step still ends
 * the category.
 */
#include "scan/categories/QThreadTrashesLeftOvers.h"

#include "common/Globals.h"
#include "platform/Paths.h"
#include "platform/PlistCheck.h"
#include "platform/VisibleText.h"
#include "platform/fdio/Fd.h"
#include "platform/fdio/Reach.h"
#include "preferences/LaunchAgents.h"
#include "scan/EntryTotals.h"
#include "scan/FolderSize.h"
#include "common/HomeGlobals.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using vexscan::ItemType;

namespace {

// Empty pieces are dropped, so ".GlobalPreferences.plist" split at the dots gives two pieces, not
// three; the piece counts tested below rely on that.
QStringList splitSkip(const QString &text, QChar sep)
{
    return text.split(sep, Qt::SkipEmptyParts);
}

QString withoutSpaces(QString s)
{
    return s.remove(QLatin1Char(' '));
}

/// A volume's Trash folder opened for reading, no link followed on the way
/// or at it; -1 when it is not there or not to be read. A folder of one
/// user's items (`owner` not -1) is read only where it is that user's own:
/// whoever made it, a look with root's rights must tell no user of what
/// another user's folders hold.
int openVolumeTrash(const QString &path, qint64 owner)
{
    // The last part of the path is opened relative to its parent's descriptor, so the path is not
    // resolved a second time from the root.
    const vex::OpenParent in = vex::openParentOf(path);
    if (in.fd < 0)
        return -1;
    vex::Fd fd(::openat(in.fd, in.name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ELOOP)
            qInfo("not reading the Trash folder %s: it is a link", qUtf8Printable(visibleText(path)));
        return -1;
    }
    // The owner is read from the open descriptor, not from the path, so the folder that is checked
    // is the one that gets listed. With owner 501 a folder of user 0 is refused, and so is one
    // whose fstat fails; -1 skips the test.
    struct stat st;
    if (owner >= 0 && (::fstat(fd.get(), &st) != 0 || qint64(st.st_uid) != owner)) {
        qInfo("not reading the Trash folder %s: it is not the folder of user %lld", qUtf8Printable(visibleText(path)),
              owner);
        return -1;
    }
    // From here on the descriptor belongs to the caller, which has to close it; GetTrashItems
    // wraps it in a vex::Fd of its own.
    return fd.release();
}

} // namespace

QThreadTrashesLeftOvers::QThreadTrashesLeftOvers(QObject *parent) : QCategoryWorker(parent) {}

QThreadTrashesLeftOvers::~QThreadTrashesLeftOvers()
{
    // Waits while the object is still whole: after this body its own members are destroyed and
    // virtual calls no longer reach this class.
    WaitForSearch();
}

void QThreadTrashesLeftOvers::OnTrashesLeftOversSelected()
{
    StartCategory();
}

void QThreadTrashesLeftOvers::TrashesLeftOvers()
{
    // Records of an earlier scan are never shown twice.
    FreeRecordList(pWidgetLeftOversStart, pWidgetLeftOversEnd);
    FreeRecordList(pBrokenPreferenceStart, pBrokenPreferenceEnd);
    FreeRecordList(pStartupLeftOversStart, pStartupLeftOversEnd);
    FreeRecordList(pApplicationsLeftOversStart, pApplicationsLeftOversEnd);
    GetUserName();
    // Values 0 to 4 mark the start of the steps, and InstalledNames goes on from 5 to 10 within
    // the last one. That step then replaces this maximum with its number of candidates.
    emit SetMaxProgressTemp(11);
    emit SetProgressValue(0);
    GetTrashItems();
    emit SetProgressValue(1);
    GetWidgetLeftOvers();
    emit SetProgressValue(2);
    GetBrokenPreferences(0);
    emit SetProgressValue(3);
    BrokenStartupItem(0);
    emit SetProgressValue(4);
    GetApplicationsLeftOvers(0);
}

// Adds to llCSCalculateSize and returns the sum so far, so a caller that wants the size of one
// folder must set the member to 0 first.
qint64 QThreadTrashesLeftOvers::GetFolderSize(const QString &path)
{
    llCSCalculateSize += vexscan::folderBytes(path);
    return llCSCalculateSize;
}

// The list is passed as references to its two ends, which lets four steps share this code while
// each fills its own list. When no record can be appended, nothing is reported or counted.
void QThreadTrashesLeftOvers::RecordItem(ScanItemRecord *&head, ScanItemRecord *&tail, const QString &path,
                                         const QString &name, quint32 index)
{
    ScanItemRecord *r = AppendRecord(head, tail);
    if (!r)
        return;
    // A link is measured as itself, never through its target.
    const vexscan::EntryTotals t = vexscan::entryTotals(path);
    const qint64 size = t.bytes;
    FillRecord(r, size, index, path, name);
    r->nFileCount = t.files;
    emit CSTrasheLeftoverSize(size, path);
    ++TrashesLeftOversCount;
}

// ---------------------------------------------------------------- step 1

void QThreadTrashesLeftOvers::GetTrashItems()
{
    strTrashItemList.clear();
    QSet<QString> listed;
    // Both halves of the step report through this lambda, so the list and the size signals hold
    // the same paths, each once.
    auto take = [&](const QString &path, qint64 size) {
        if (listed.contains(path))
            return;
        listed.insert(path);
        strTrashItemList.append(path);
        emit CSTrasheLeftoverSize(size, path);
    };

    // Volume names come from disk (any user can name a stick); they only ever
    // form a path, and a volume that is a link is not entered.
    // Each volume's Trash folders, with the user each must belong to (-1: any).
    QList<QPair<QString, qint64>> folders;
    const QString volumes = vex::macPath(QStringLiteral("/Volumes"));
    for (const QString &v : PlainEntries(volumes)) {
        const QString volume = volumes + QLatin1Char('/') + v;
        if (vexscan::itemType(volume) != ItemType::Folder)
            continue;
        const QString t = volume + QStringLiteral("/.Trashes");
        // The folders are not searched in depth, so each one is named separately: ".Trashes"
        // yields only the files and links directly in it, and what lies in ".Trashes/501" comes
        // from that entry alone, if user 501 owns the folder.
        folders << qMakePair(t, qint64(-1)) << qMakePair(t + QStringLiteral("/Trash"), qint64(-1))
                << qMakePair(t + QStringLiteral("/0"), qint64(0)) << qMakePair(t + QStringLiteral("/501"), qint64(501));
    }
    for (const auto &folder : qAsConst(folders)) {
        // Listed and looked at through the folder's own descriptor.
        const vex::Fd fd(openVolumeTrash(folder.first, folder.second));
        if (!fd.valid())
            continue;
        for (const QString &e : vexscan::listOpenFolderNames(fd.get(), folder.first)) {
            // Leaves only the inner loop; any folder still to come is opened and left again at its
            // first entry.
            if (bScanStop.load())
                break;
            struct stat st;
            // The entry is looked up relative to the open folder, and one that has vanished since
            // the listing is skipped. For a link, st_size is the length of the target path it
            // stores, not the size of the target.
            if (!vexscan::isPlainName(e)
                || ::fstatat(fd.get(), QFile::encodeName(e).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            // Files, and links as themselves: where a link leads is never
            // looked at, so what is listed tells nothing of other folders.
            if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
                take(folder.first + QLatin1Char('/') + e, qint64(st.st_size));
        }
    }

    // In the user's own Trash a folder is one item with the size of everything in it, unlike on
    // the volumes, where folders are left out. The ignore test is applied here only.
    const QString trash = HomePath(QStringLiteral("/.Trash"));
    for (const QString &e : PlainEntries(trash)) {
        if (bScanStop.load())
            break;
        if (IsIgnoreFile(e))
            continue;
        const QString p = trash + QLatin1Char('/') + e;
        // GetFolderSize adds to this member; without the reset, folders of 300 and 200 bytes would
        // be reported as 300 and 500.
        llCSCalculateSize = 0;
        const ItemType t = vexscan::itemType(p);
        const qint64 size = t == ItemType::Folder ? GetFolderSize(p) : vexscan::itemSize(p);
        take(p, size);
    }
    // Counted in one go, because these items do not pass through RecordItem, which counts its own.
    TrashesLeftOversCount += quint32(strTrashItemList.size());
}

// ---------------------------------------------------------------- step 2

QString QThreadTrashesLeftOvers::GetCorrectName(const QString &name)
{
    // Lets a preference file named after "calendar", in any case, match an installed widget called
    // iCal.
    if (name.compare(QLatin1String("calendar"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("iCal");
    return name;
}

void QThreadTrashesLeftOvers::GetWidgetLeftOvers()
{
    // Only the part before the first dot is kept, without spaces: "World Clock.wdgt" becomes
    // "WorldClock".
    QStringList installed;
    for (const QString &folder : {HomePath(QStringLiteral("/Library/Widgets")),
                                  vex::macPath(QStringLiteral("/Library/Widgets"))}) {
        for (const QString &line : PlainEntries(folder)) {
            if (bScanStop.load())
                break;
            const QStringList pieces = splitSkip(line, QLatin1Char('.'));
            if (!pieces.isEmpty())
                installed.append(withoutSpaces(pieces.first()));
        }
    }

    const QStringList prefs = FindNamed({HomePath(QStringLiteral("/Library/Preferences")),
                                         vex::macPath(QStringLiteral("/Library/Preferences"))},
                                        QStringList{QStringLiteral("*.plist")});
    // Each leftover path once, under the one name it yields; names in order
    // of finding, their paths the latest found first.
    QStringList names;
    // A QHash keeps no order, which is why names holds the keys in the order they were found.
    QHash<QString, QStringList> pathsByName;
    for (const QString &path : prefs) {
        if (bScanStop.load())
            break;
        // Only the part below the root counts, as the listing would print it.
        if (!vex::unmapPath(path).contains(QLatin1String("widget")))
            continue;
        // The name is the second-last piece: "widget-com.apple.widget.stickies.plist" yields
        // "stickies". It is then compared with the installed widgets without regard to case.
        const QString file = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        const QStringList pieces = splitSkip(file, QLatin1Char('.'));
        // Stands as it is when the file name has fewer than two pieces, as with ".plist"; such a
        // file is not compared with the installed widgets at all.
        QString k = file;
        if (pieces.size() >= 2) {
            k = pieces.at(pieces.size() - 2);
            // With no widget installed there is nothing to compare with: each file that got this
            // far is a leftover, and its name is not passed through GetCorrectName.
            if (!installed.isEmpty()) {
                k = GetCorrectName(k);
                bool isInstalled = false;
                for (const QString &w : qAsConst(installed)) {
                    if (k.compare(w, Qt::CaseInsensitive) == 0) {
                        isInstalled = true;
                        break;
                    }
                }
                if (isInstalled)
                    continue;
            }
        }
        // This test has to come before the next statement, because operator[] creates the entry
        // and the name would then never be added to names.
        if (!pathsByName.contains(k))
            names.append(k);
        pathsByName[k].prepend(path);
    }

    // Runs on across all names and is taken only by paths that are not ignored.
    quint32 index = 0;
    for (int i = 0; i < names.size(); ++i) {
        if (bScanStop.load())
            break;
        for (const QString &p : pathsByName.value(names.at(i))) {
            if (IsIgnoreFile(vex::unmapPath(p)))
                continue;
            RecordItem(pWidgetLeftOversStart, pWidgetLeftOversEnd, p, names.at(i), index++);
        }
    }
}

// ---------------------------------------------------------------- steps 3 and 4

void QThreadTrashesLeftOvers::GetBrokenPreferences(unsigned int)
{
    // Regular files only: a link is neither entered nor read.
    const QStringList files = FindNamed({HomePath(QStringLiteral("/Library/Preferences")),
                                         vex::macPath(QStringLiteral("/Library/Preferences"))},
                                        QStringList{QStringLiteral("*.plist")}, true);
    quint32 index = 0;
    for (const QString &p : files) {
        if (bScanStop.load())
            break;
        // Only a definite Broken makes a file a finding; any other result of the check leaves it
        // alone.
        if (vex::checkPlistFile(p) != vex::PlistCheck::Broken)
            continue;
        if (IsIgnoreFile(vex::unmapPath(p)))
            continue;
        RecordItem(pBrokenPreferenceStart, pBrokenPreferenceEnd, p, p.mid(p.lastIndexOf(QLatin1Char('/')) + 1),
                   index++);
    }
}

void QThreadTrashesLeftOvers::BrokenStartupItem(unsigned int)
{
    // The names found in both support folders, each once. An agent counts as a leftover when its
    // file name contains none of them: with a folder "Acme", the agent "com.Acme.helper.plist" is
    // kept out of the results.
    QStringList support;
    for (const QString &folder : {vex::macPath(QStringLiteral("/Library/Application Support")),
                                  HomePath(QStringLiteral("/Library/Application Support"))}) {
        for (const QString &name : PlainEntries(folder)) {
            if (bScanStop.load())
                break;
            if (!support.contains(name))
                support.append(name);
        }
    }
    // Without any support folder to compare with, no agent can be judged.
    if (support.isEmpty())
        return;

    const QStringList agents = FindNamed({vex::macPath(QStringLiteral("/Library/LaunchAgents")),
                                          HomePath(QStringLiteral("/Library/LaunchAgents"))},
                                         QStringList{QStringLiteral("*.plist")});
    quint32 index = 0;
    for (const QString &l : agents) {
        if (bScanStop.load())
            break;
        // The comparison uses the file name alone, so the folders above it cannot cause a match.
        // QFileInfo::exists in the test below follows links, so a link that leads nowhere is
        // passed over.
        const QString n = l.mid(l.lastIndexOf(QLatin1Char('/')) + 1);
        bool found = false;
        for (const QString &s : qAsConst(support)) {
            if (n.contains(s)) {
                found = true;
                break;
            }
        }
        // The program's own agents start it, not a program that is gone.
        if (found || !QFileInfo::exists(l) || IsIgnoreFile(vex::unmapPath(l))
            || agents::isOwnAgentFile(vex::unmapPath(l), strUserPath, strUserName))
            continue;
        RecordItem(pStartupLeftOversStart, pStartupLeftOversEnd, l, n, index++);
    }
}

// ---------------------------------------------------------------- step 5

bool QThreadTrashesLeftOvers::CheckValidPath(const QString &name)
{
    // Whole names are compared without regard to case, so "library" is refused but "Library2"
    // passes. GetAppList uses this to leave out the standard top-level folders; InstalledNames
    // searches the ones it needs, such as Applications and Library, by itself.
    static const char *const kStandard[] = {"Applications", "Library", "System", "Developer", "Network", "Users",
                                            "Volumes", "bin", "cores", "dev", "etc", "home", "private", "sbin",
                                            "temp", "tmp", "usr", "var"};
    for (const char *s : kStandard) {
        if (name.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return false;
    }
    return !IsHostSystemFolder(name);
}

// Returns false when the name contains one of these words and true otherwise, so true means that
// the name may be reported. The words match anywhere and in any case: "MyOfficeTool" contains
// "office" and gives false.
bool QThreadTrashesLeftOvers::IsSystemLeftOvers(const QString &name)
{
    static const char *const kSystem[] = {
        "GlobalPreferences", "loginwindow", "pcast_integration", "PCIE", "systemidentities", "autoupdate",
        "windowserver", "recentitems", "frameworks", "loginitems", "MenuBarClock", "office", "internetconfigpriv",
        "iCalExternalSync", "sidebarlists", "ImageCaptureApp", "iApps", "error_reporting", "internetconfig",
        "QuickLookDaemon", "dockfixup", "Catapult", "symbolichotkeys", "stackshot", "database", "VexilonMac",
        "a52codec", "blued", "DFSLoginPlugin", "ibtool", "screenreaderd", "systemsound", "BootaxChanger",
        "ScriptEditor2", "PDFViewer", "PDFAdminSettings", "StuffIt-Expander", "VoiceOver3", "QuickTimePlayerX",
        "AddressBookMe", "CoreGraphics", "image-capture"};
    for (const char *s : kSystem) {
        if (name.contains(QLatin1String(s), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QString QThreadTrashesLeftOvers::ApplicationNameOf(const QString &fileName)
{
    // For "com.apple.finder.extra.plist" the third piece, "finder", is the name; for
    // "com.acme.Tool.plist" it is the second-last, "Tool". A name with a single piece is returned
    // unchanged.
    const QStringList pieces = splitSkip(fileName, QLatin1Char('.'));
    if (pieces.size() >= 3 && pieces.at(1) == QLatin1String("apple"))
        return withoutSpaces(pieces.at(2));
    if (pieces.size() >= 2)
        return withoutSpaces(pieces.at(pieces.size() - 2));
    return fileName;
}

QStringList QThreadTrashesLeftOvers::GetAppList()
{
    QStringList folders;
    const QString root = vex::macPath(QStringLiteral("/"));
    // The mapped root may or may not end in a slash; this gives exactly one before each name.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    for (const QString &n : PlainEntries(root)) {
        const QString host = prefix + n;
        // A regular file is worth searching only if it is itself named as an application; anything
        // else at the top level has to pass CheckValidPath.
        if (QFileInfo(host).isFile()) {
            if (n.endsWith(QLatin1String(".app")))
                folders.append(host);
        } else if (CheckValidPath(n)) {
            folders.append(host);
        }
    }
    folders.append(HomePath(QStringLiteral("/Desktop")));

    QStringList out;
    if (bScanStop.load())
        return out;
    for (const QString &app : FindNamed(folders, {QStringLiteral("*.app")})) {
        // The whole path is split at the dots, so "/Tools/Editor.app" yields "/Tools/Editor" with
        // its folder. That is enough, because GetApplicationsLeftOvers looks for the name anywhere
        // inside the entry.
        const QStringList pieces = splitSkip(vex::unmapPath(app), QLatin1Char('.'));
        if (pieces.size() >= 2)
            out.append(pieces.at(pieces.size() - 2));
    }
    return out;
}

QStringList QThreadTrashesLeftOvers::InstalledNames()
{
    // The entries differ in form: bare names, paths, even headings. They are only searched for a
    // preference's name, so an entry too many can hide a leftover, while a missing one gets the
    // preferences of installed software reported.
    QStringList installed;
    // Turns "/Applications/Text Editor.app" into "TextEditor". The return on a stop leaves only
    // the lambda, so the code after each call tests bScanStop again.
    auto lastPieceWithout = [&](const QStringList &paths, const QString &ext) {
        for (const QString &p : paths) {
            if (bScanStop.load())
                return;
            QString last = p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
            if (!last.isEmpty())
                installed.append(withoutSpaces(last.remove(ext)));
        }
    };
    // Applications everywhere they are kept. The system's, the developer's and
    // the user's Library are searched in scheduled runs too: without them the
    // preferences of installed software would be reported as leftovers.
    const QStringList appFolders = {vex::macPath(QStringLiteral("/Applications")),
                                    vex::macPath(QStringLiteral("/Library")),
                                    vex::macPath(QStringLiteral("/System/Library")),
                                    vex::macPath(QStringLiteral("/Developer")),
                                    HomePath(QStringLiteral("/Library")),
                                    HomePath(QStringLiteral("/Desktop"))};
    for (int i = 0; i < appFolders.size(); ++i) {
        if (!bScanStop.load())
            lastPieceWithout(FindNamed({appFolders.at(i)}, {QStringLiteral("*.app")}), QStringLiteral(".app"));
        // The first four folders report 5 to 8, the user's Library reports nothing and the Desktop
        // reports 9; 10 follows after the frameworks. The values are sent after a stop too.
        if (i < 4)
            emit SetProgressValue(uint(5 + i));
        else if (i == 5)
            emit SetProgressValue(9);
    }
    if (!bScanStop.load())
        lastPieceWithout(FindNamed({vex::macPath(QStringLiteral("/Developer"))}, {QStringLiteral("*.framework")}),
                         QStringLiteral(".framework"));
    emit SetProgressValue(10);

    if (!bScanStop.load()) {
        // These two folders are only listed, not searched in depth. "AppKit.framework" yields
        // "AppKit", and an entry without a dot yields nothing.
        for (const char *f : {"/System/Library/Frameworks", "/System/Library/PrivateFrameworks"}) {
            for (const QString &line : PlainEntries(vex::macPath(QLatin1String(f)))) {
                if (bScanStop.load())
                    break;
                const QStringList pieces = splitSkip(line, QLatin1Char('.'));
                if (pieces.size() >= 2)
                    installed.append(pieces.at(pieces.size() - 2));
            }
        }
    }

    // The support folders, listed together as `ls` prints two folders: a
    // heading per folder and an empty line between them.
    bool first = true;
    for (const QString &mac : {QStringLiteral("/Library/Application Support"),
                               strUserPath + strUserName + QStringLiteral("/Library/Application Support")}) {
        // The list holds macOS paths because the heading is made from them; only the disk access
        // needs the mapped path. A support folder that is missing or is a link adds neither
        // heading nor names.
        const QString host = vex::macPath(mac);
        if (vexscan::itemType(host) != ItemType::Folder)
            continue;
        // An empty entry contains no name, so it never makes a preference count as installed.
        if (!first)
            installed.append(QString());
        first = false;
        installed.append(withoutSpaces(mac + QLatin1Char(':')));
        for (const QString &name : PlainEntries(host)) {
            if (bScanStop.load())
                break;
            installed.append(withoutSpaces(name));
        }
    }

    for (const QString &entry : GetAppList()) {
        if (bScanStop.load())
            break;
        installed.append(entry);
    }
    return installed;
}

void QThreadTrashesLeftOvers::GetApplicationsLeftOvers(unsigned int)
{
    // A stop during this call leaves the list incomplete. The test below then keeps candidates
    // empty, so nothing is judged against half a list.
    QStringList installed = InstalledNames();

    QStringList candidates;
    if (!bScanStop.load()) {
        const QStringList prefs = FindNamed({HomePath(QStringLiteral("/Library/Preferences")),
                                             vex::macPath(QStringLiteral("/Library/Preferences"))},
                                            QStringList{QStringLiteral("*.plist")});
        for (const QString &path : prefs) {
            if (bScanStop.load())
                break;
            // Keeps only files that lie directly in a folder named Preferences:
            // "Preferences/a.plist" is a candidate, "Preferences/ByHost/a.plist" is not.
            const QStringList pieces = splitSkip(vex::unmapPath(path), QLatin1Char('/'));
            if (pieces.size() >= 2 && pieces.last().contains(QLatin1String(".plist"))
                && pieces.at(pieces.size() - 2).compare(QLatin1String("Preferences"), Qt::CaseInsensitive) == 0)
                candidates.append(path);
        }
        emit SetMaxProgressTemp(uint(candidates.size()));
    }

    // Each installed entry is lowered once, not once per candidate.
    for (QString &e : installed)
        e = e.toLower();
    for (const QString &path : qAsConst(candidates)) {
        if (bScanStop.load())
            break;
        emit SetProgressValue(0);
        const QString name = ApplicationNameOf(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        if (!IsSystemLeftOvers(name))
            continue;
        const QString lowered = name.toLower();
        bool isInstalled = false;
        // The entry has to contain the name, not the other way round: "tool" is found in
        // "/apps/toolbox", but "toolbox" is not found in "tool".
        for (const QString &e : qAsConst(installed)) {
            if (e.contains(lowered)) {
                isInstalled = true;
                break;
            }
        }
        if (isInstalled || IsIgnoreFile(vex::unmapPath(path)))
            continue;
        RecordItem(pApplicationsLeftOversStart, pApplicationsLeftOversEnd, path, name, 0);
    }
    // Reached after a stop as well, since the breaks above leave only their loops. The count
    // passed on is that of the candidates, not of the leftovers recorded.
    FinishCategory(uint(candidates.size()));
}
