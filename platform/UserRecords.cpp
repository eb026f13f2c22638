#include "platform/UserRecords.h"

#include "platform/FdGuard.h"
#include "platform/fdio/FileIo.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/VisibleText.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vex {

namespace {

bool isUnder(const QString &p, const QString &folder)
{
    return p == folder || p.startsWith(folder + QLatin1Char('/'));
}

bool isRealFolder(const QString &hostPath)
{
    struct stat st;
    return ::lstat(QFile::encodeName(hostPath).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// How many names an earlier version tried for one record beside the shared name.
constexpr int kEarlierNames = 8;

/// The names in the open folder that start with `prefix`, in order.
std::vector<QByteArray> namesStartingWith(int folderFd, const QByteArray &prefix)
{
    std::vector<QByteArray> names;
    const int dup = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = dup >= 0 ? ::fdopendir(dup) : nullptr;
    if (!dir) {
        if (dup >= 0)
            ::close(dup);
        return names;
    }
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray n(e->d_name);
        if (n.startsWith(prefix) && n.size() > prefix.size())
            names.push_back(n);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

/// Every entry name in the open folder.
std::vector<QByteArray> allNames(int folderFd)
{
    std::vector<QByteArray> names = namesStartingWith(folderFd, QByteArray());
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QByteArray &n) { return n == "." || n == ".."; }),
                names.end());
    return names;
}

// Written into every records folder the program makes or has made: a folder
// of the user's with other things in it is never taken for one.
const char kMark[] = ".VexilonMac-records";

/// A name the program keeps in a records folder: a record, the copy of its
/// unreadable bytes, what a cut-short write of it left, or the mark.
bool isRecordEntryName(const QByteArray &n)
{
    if (n == kMark)
        return true;
    for (const char *shared : records::kAll) {
        const QByteArray base = QByteArray(shared).mid(QByteArray(shared).lastIndexOf('/') + 1);
        if (n == base || n == base + ".unreadable"
            || (n.startsWith('.' + base + '.') && n.endsWith(".tmp") && n.size() > base.size() + 6))
            return true;
    }
    return false;
}

bool isOwnRegularFile(int folderFd, const char *name)
{
    struct stat st;
    return ::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
           && st.st_uid == ::geteuid();
}

/// Says once a process that the folder `name` is left alone.
void logNotRecordsFolder(const QByteArray &name)
{
    static std::mutex mutex;
    static std::set<QByteArray> told;
    std::lock_guard<std::mutex> lock(mutex);
    if (told.insert(name).second)
        qWarning("%s is not a records folder of the program's: left as it is", qUtf8Printable(visibleName(name)));
}

/// Opens the entry `name` of the open folder `parentFd` when it is a records
/// folder of ours, never through a link: ours, and either marked or holding
/// nothing but record names (an empty one only while it is still private, as
/// the program makes it). Such a folder gets 0700 back and the mark; no other
/// folder is ever changed. -1 when it is anything else or missing.
int openRecordsFolder(int parentFd, const QByteArray &name)
{
    FdGuard fd(::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd.fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return -1;
    if (!isOwnRegularFile(fd.fd, kMark)) {
        const std::vector<QByteArray> names = allNames(fd.fd);
        const bool onlyRecords = std::all_of(names.begin(), names.end(), isRecordEntryName);
        if (!onlyRecords || (names.empty() && (st.st_mode & 077) != 0)) {
            logNotRecordsFolder(name);
            return -1;
        }
    }
    if ((st.st_mode & 07777) != 0700 && ::fchmod(fd.fd, 0700) != 0)
        return -1;
    if (!isOwnRegularFile(fd.fd, kMark)) {
        const int mark = ::openat(fd.fd, kMark, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (mark >= 0) {
            static const char text[] = "VexilonMac keeps its records here.\n";
            if (::write(mark, text, sizeof text - 1) < 0)
                qWarning("could not mark the records folder: %s", strerror(errno));
            ::close(mark);
        }
    }
    const int taken = fd.fd;
    fd.fd = -1;
    return taken;
}

/// Removes the records folder `name` of the shared folder, open as
/// `folderFd`, once it holds nothing but the mark.
void removeWhenEmptied(int sharedFd, int folderFd, const QByteArray &name)
{
    const std::vector<QByteArray> names = allNames(folderFd);
    if (names.size() == 1 && names.front() == kMark)
        ::unlinkat(folderFd, kMark, 0);
    // Only an empty folder goes, which in a sticky place is ours alone and
    // in any other anyone may remove.
    ::unlinkat(sharedFd, name.constData(), AT_REMOVEDIR);
}

/// Our folder among the names `<usual>-<random>` of the open shared folder,
/// as both programs find it: the first in order. Its name goes to `name`.
int firstOwnFallbackFolder(int sharedFd, const QByteArray &usual, QByteArray *name)
{
    for (const QByteArray &n : namesStartingWith(sharedFd, usual + '-')) {
        const int fd = openRecordsFolder(sharedFd, n);
        if (fd >= 0) {
            *name = n;
            return fd;
        }
    }
    return -1;
}

QByteArray randomSuffix()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray s;
    for (int i = 0; i < 10; ++i)
        s += alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))];
    return s;
}

QByteArray usualFolderName()
{
    return ".VexilonMac-" + QByteArray::number(::geteuid());
}

/// This user's folder in the open shared folder, made when missing and
/// `create`; its name goes to `name`.
int openUserFolder(int sharedFd, QByteArray *name, bool create)
{
    const QByteArray usual = usualFolderName();
    // mkdir never follows a link; the folder it made, or one that was
    // there, is taken only once it shows to be ours.
    if (create)
        ::mkdirat(sharedFd, usual.constData(), 0700);
    int fd = openRecordsFolder(sharedFd, usual);
    if (fd >= 0) {
        *name = usual;
        return fd;
    }
    // Someone else holds the usual name: a folder no one can foresee.
    fd = firstOwnFallbackFolder(sharedFd, usual, name);
    if (fd >= 0 || !create)
        return fd;
    QByteArray made;
    for (int i = 0; i < 100 && made.isEmpty(); ++i) {
        const QByteArray cand = usual + '-' + randomSuffix();
        if (::mkdirat(sharedFd, cand.constData(), 0700) == 0)
            made = cand;
        else if (errno != EEXIST)
            return -1;
    }
    if (made.isEmpty())
        return -1;
    // Two of our processes may have made one each at once: both take the
    // first, and the other one goes while it is still empty.
    fd = firstOwnFallbackFolder(sharedFd, usual, name);
    if (*name != made)
        ::unlinkat(sharedFd, made.constData(), AT_REMOVEDIR);
    return fd;
}

/// Moves `from` of the open folder `fromFd` to `to` of `toFd`, never over
/// anything, when it is a regular file of ours. True when such a file was
/// there, moved or not.
bool moveOwnFile(int fromFd, const QByteArray &from, int toFd, const QByteArray &to)
{
    struct stat st;
    if (::fstatat(fromFd, from.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
        || st.st_uid != ::geteuid())
        return false;
    if (::renameat2(fromFd, from.constData(), toFd, to.constData(), RENAME_NOREPLACE) != 0) {
        qWarning("could not move the record %s in: %s", qUtf8Printable(visibleName(from)), strerror(errno));
        return true;
    }
    // Where others may rename entries (a shared place that is not sticky),
    // something else may have taken the name since the look: it goes back.
    struct stat moved;
    if (::fstatat(toFd, to.constData(), &moved, AT_SYMLINK_NOFOLLOW) == 0
        && (moved.st_dev != st.st_dev || moved.st_ino != st.st_ino)
        && ::renameat2(toFd, to.constData(), fromFd, from.constData(), RENAME_NOREPLACE) != 0)
        qWarning("an entry put at the record %s could not go back: %s", qUtf8Printable(visibleName(from)),
                 strerror(errno));
    return true;
}

/// Brings the record `name` into our folder `userName` when it lacks it:
/// into the usual folder from a folder of ours made while someone else held
/// that name, else from the names an earlier version used in the shared
/// folder.
void bringRecordIn(int sharedFd, int userFd, const QByteArray &userName, const QByteArray &name)
{
    struct stat st;
    if (::fstatat(userFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return;
    if (userName == usualFolderName()) {
        for (const QByteArray &n : namesStartingWith(sharedFd, userName + '-')) {
            FdGuard fallback(openRecordsFolder(sharedFd, n));
            if (fallback.fd >= 0 && moveOwnFile(fallback.fd, name, userFd, name)) {
                // The folder goes once its last record has moved out.
                removeWhenEmptied(sharedFd, fallback.fd, n);
                return;
            }
        }
    }
    // ".LauncherSettings" has no extension; "quarnelVexilonMac.plist" has.
    int dot = name.lastIndexOf('.');
    if (dot <= 0)
        dot = name.size();
    const QByteArray stem = name.left(dot) + '-' + QByteArray::number(::geteuid());
    const QByteArray extension = name.mid(dot);
    std::vector<QByteArray> olds;
    for (int n = 0; n < kEarlierNames; ++n)
        olds.push_back(stem + (n ? '-' + QByteArray::number(n) : QByteArray()) + extension);
    olds.push_back(name);
    for (const QByteArray &old : olds)
        if (moveOwnFile(sharedFd, old, userFd, name))
            return;
}

std::atomic<UserRecordHook> g_recordHook{nullptr};

/// The shared place of a record and this user's folder there, open.
struct UserFolder {
    FdGuard shared;
    FdGuard own;
    QString sharedPath;  ///< host path of the shared place
    QByteArray ownName;  ///< our folder's name in it
    QByteArray record;   ///< the record's name in our folder
};

/// Opens this user's folder for the record `sharedMacAbsolute`, with the
/// record brought in; false (logged) when no folder of ours can be had.
/// Without `create` nothing is made, and none found is no fault.
bool openUserFolderFor(const QString &sharedMacAbsolute, UserFolder *f, bool create = true)
{
    const QString shared = ownFixedFilePath(sharedMacAbsolute);
    const int slash = shared.lastIndexOf(QLatin1Char('/'));
    f->sharedPath = shared.left(slash);
    f->record = QFile::encodeName(shared.mid(slash + 1));
    const QByteArray folderBytes = QFile::encodeName(f->sharedPath);
    const int openFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    f->shared.fd = ::open(folderBytes.constData(), openFlags);
    if (f->shared.fd < 0 && errno == ENOENT && create && QDir().mkpath(f->sharedPath))
        f->shared.fd = ::open(folderBytes.constData(), openFlags);
    if (f->shared.fd < 0) {
        if (create)
            qWarning("no folder of our own for the record %s: %s", qUtf8Printable(visibleText(shared)),
                     strerror(errno));
        return false;
    }
    f->own.fd = openUserFolder(f->shared.fd, &f->ownName, create);
    if (f->own.fd < 0) {
        if (create)
            qWarning("no folder of our own for the record %s", qUtf8Printable(visibleText(shared)));
        return false;
    }
    bringRecordIn(f->shared.fd, f->own.fd, f->ownName, f->record);
    return true;
}

void reachedRecordFolder()
{
    if (UserRecordHook hook = g_recordHook.load())
        hook();
}

} // namespace

QString ownFixedFilePath(const QString &macAbsolute)
{
    for (const char *name : {"/var", "/tmp", "/etc"}) {
        const QString folder = QLatin1String(name);
        if (!isUnder(macAbsolute, folder))
            continue;
        // Only where the folder is the link a Mac has, and its /private form
        // none; a root that has both as folders keeps the plain form.
        struct stat st;
        const bool linked = ::lstat(QFile::encodeName(macPath(folder)).constData(), &st) == 0 && S_ISLNK(st.st_mode);
        if (linked && isRealFolder(macPath(QStringLiteral("/private")))
            && isRealFolder(macPath(QStringLiteral("/private") + folder)))
            return macPath(QStringLiteral("/private") + macAbsolute);
        break;
    }
    return macPath(macAbsolute);
}

QString userRecordPath(const QString &sharedMacAbsolute)
{
    UserFolder f;
    if (!openUserFolderFor(sharedMacAbsolute, &f))
        return QString();
    return f.sharedPath + QLatin1Char('/') + QFile::decodeName(f.ownName) + QLatin1Char('/')
           + QFile::decodeName(f.record);
}

bool writeUserRecord(const QString &sharedMacAbsolute, const QByteArray &data, mode_t mode, QString *error)
{
    UserFolder f;
    if (!openUserFolderFor(sharedMacAbsolute, &f)) {
        if (error)
            *error = QStringLiteral("no folder of our own");
        return false;
    }
    reachedRecordFolder();
    return writeFileAt(f.own.fd, f.record, data, mode, error);
}

bool removeUserRecord(const QString &sharedMacAbsolute)
{
    UserFolder f;
    if (!openUserFolderFor(sharedMacAbsolute, &f))
        return false;
    reachedRecordFolder();
    struct stat st;
    if (::fstatat(f.own.fd, f.record.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return ::unlinkat(f.own.fd, f.record.constData(), 0) == 0 || errno == ENOENT;
}

void takeOverUserRecord(const QString &sharedMacAbsolute, qint64 maxBytes,
                        const std::function<bool(const QByteArray &)> &take)
{
    UserFolder f;
    if (!openUserFolderFor(sharedMacAbsolute, &f, false))
        return;
    reachedRecordFolder();
    FdGuard fd(::openat(f.own.fd, f.record.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
        || st.st_size > maxBytes)
        return;
    QByteArray data(int(st.st_size), Qt::Uninitialized);
    qint64 got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd.fd, data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        got += n;
    }
    if (!take(data))
        return;
    // Only the very file that was read goes.
    struct stat now;
    if (::fstatat(f.own.fd, f.record.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == st.st_dev
        && now.st_ino == st.st_ino)
        ::unlinkat(f.own.fd, f.record.constData(), 0);
}

std::unique_ptr<PlistSettings> openUserRecordPlist(const QString &sharedMacAbsolute)
{
    const QString path = userRecordPath(sharedMacAbsolute);
    // The file, or the copy of unreadable bytes kept beside it.
    return std::make_unique<PlistSettings>(
        path, PlistOwner::UsOrRoot,
        [sharedMacAbsolute, path](const QString &file, const QByteArray &bytes, mode_t mode, QString *error) {
            return writeUserRecord(sharedMacAbsolute + file.mid(path.size()), bytes, mode, error);
        });
}

void setUserRecordHook(UserRecordHook hook)
{
    g_recordHook.store(hook);
}

} // namespace vex
