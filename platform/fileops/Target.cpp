// The folder archives go into: opened from the root, never through a link,
// and taken only while it is the very folder prepared and fit to hold them.
#include "platform/fileops/MoveParts.h"

#include "platform/FdGuard.h"
#include "platform/fileops/FileOps.h"
#include "platform/FileOpsText.h"
#include "platform/VisibleText.h"

#include <QDir>

#include <sys/xattr.h>
#include <utility>
#include <vector>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {
namespace moveparts {

namespace {

/// The folder at the absolute `path`, opened from "/" without following a
/// link, with its status; -1 and why when it cannot be.
int openTargetPath(const QString &path, struct stat &st, QString *why)
{
    FdGuard fd(openFolderNoLinks(enc(path)));
    if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0) {
        *why = errno == ELOOP ? FileOpsText::tr("the target folder or a folder above it is a symbolic link")
                              : FileOpsText::tr("the target folder cannot be opened (%1)").arg(errorReason(errno));
        return -1;
    }
    // The exchange leaves -1 in the guard, so the descriptor stays open past this return and the
    // caller owns it.
    return std::exchange(fd.fd, -1);
}

// What the user's state folder remembers of the folders prepared: one line
// a folder, its device, inode and path (in hex), the newest last.
constexpr char kPreparedName[] = "prepared-targets";
// Compared whole with the first line when read: a file that starts any other way counts as holding
// no records, and the next rememberPreparedTarget writes it anew.
constexpr char kPreparedHeader[] = "vexilon prepared targets 1";
constexpr qint64 kPreparedMax = 64 * 1024;
constexpr size_t kPreparedKept = 64;

// `path` holds the encoded bytes themselves; hex is used only in the file. Device and inode
// together tell the folder from another one later put at the same path.
struct Prepared {
    QByteArray path;
    dev_t dev = 0;
    ino_t ino = 0;
};

// Gives the records in file order, oldest first. A missing, foreign, oversized or unreadable file
// gives an empty list, so callers cannot tell it from one without records.
std::vector<Prepared> readPrepared(int dirFd)
{
    std::vector<Prepared> all;
    struct stat st;
    FdGuard fd(openRegularAt(dirFd, kPreparedName, &st));
    if (fd.fd < 0 || st.st_uid != ::geteuid() || st.st_size > kPreparedMax)
        return all;
    // The size check above caps this at 65536 bytes, so the cast to int loses nothing.
    QByteArray data(int(st.st_size), '\0');
    size_t got = 0;
    if (!readFull(fd.fd, data.data(), size_t(data.size()), got))
        return all;
    data.truncate(int(got));
    const QList<QByteArray> lines = data.split('\n');
    if (lines.isEmpty() || lines.first() != kPreparedHeader)
        return all;
    // Starts after the header. "2049 131 2f746d70" becomes device 2049, inode 131 and path "/tmp".
    // The empty piece after the last newline does not have three fields, so both flags stay false
    // and it is skipped, as a damaged line is, without losing the rest.
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split(' ');
        bool okDev = false, okIno = false;
        Prepared p;
        if (f.size() == 3) {
            p.dev = dev_t(f[0].toULongLong(&okDev));
            p.ino = ino_t(f[1].toULongLong(&okIno));
            p.path = QByteArray::fromHex(f[2]);
        }
        if (okDev && okIno && p.path.startsWith('/'))
            all.push_back(p);
    }
    return all;
}

} // namespace

// Opens the path again and holds it to the device, inode and owner that targetFolderAt stored,
// then judges fitness on that same status. `why` must not be null; it is left empty on success,
// when the caller owns the descriptor.
int openTargetFolder(const TargetFolder &target, QString *why)
{
    if (!target.isSet()) {
        *why = FileOpsText::tr("there is no target folder");
        return -1;
    }
    struct stat st;
    FdGuard fd(openTargetPath(target.path, st, why));
    if (fd.fd < 0)
        return -1;
    if (st.st_dev != target.dev || st.st_ino != target.ino || st.st_uid != target.owner) {
        *why = FileOpsText::tr("the target folder is no longer the one prepared for this clean-up");
        return -1;
    }
    *why = targetFolderRefusal(st);
    return why->isEmpty() ? std::exchange(fd.fd, -1) : -1;
}

} // namespace moveparts

using namespace moveparts;

bool dropAcls(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    auto drop = [fd](const char *name) {
        // ENODATA means there is no such ACL and ENOTSUP that the file system keeps none: either
        // way nothing is left to drop.
        return ::fremovexattr(fd, name) == 0 || errno == ENODATA || errno == ENOTSUP;
    };
    // Only folders carry a default ACL, the one that new entries inherit, so it is not asked of a
    // file.
    return drop("system.posix_acl_access") && (!S_ISDIR(st.st_mode) || drop("system.posix_acl_default"));
}

QString targetFolderRefusal(const struct stat &st)
{
    if (st.st_uid != ::geteuid())
        return FileOpsText::tr("the target folder belongs to another user");
    if (!S_ISDIR(st.st_mode))
        return FileOpsText::tr("the target folder is not a folder");
    // With the sticky bit, write permission alone does not let someone rename or delete another
    // user's entries: 01777 passes, while 0775 is refused.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX))
        return FileOpsText::tr("others may remove or replace what is in the target folder");
    return QString();
}

// An empty result means fit. `chosen` picks the wording: true speaks of the picked folder as "it",
// false names `folder` as one above it.
QString chosenFolderRefusal(const struct stat &st, const QByteArray &folder, bool chosen)
{
    switch (folderFitFor(st, ::geteuid())) {
    case FolderFit::Fit:
        return QString();
    case FolderFit::NotAFolder:
        return errorReason(ENOTDIR);
    case FolderFit::AnotherUsers:
        return chosen ? FileOpsText::tr("it belongs to another user, who could move QuarnelDir away")
                      : FileOpsText::tr("the folder %1 above it belongs to another user, who could move it away "
                                        "with QuarnelDir and put theirs in its place")
                            .arg(visibleName(folder));
    case FolderFit::OthersMayWrite:
        return chosen ? FileOpsText::tr("others may write in it, so they could move QuarnelDir away or put theirs "
                                        "in its place")
                      : FileOpsText::tr("others may write in the folder %1 above it, so they could move it away "
                                        "with QuarnelDir and put theirs in its place")
                            .arg(visibleName(folder));
    }
    return QString();
}

int openChosenFolder(const QString &chosen, const QString &home, QString *why)
{
    return openJudgedFolder(chosen, home, ::geteuid(), false,
                            [](const struct stat &st, const QByteArray &folder, bool last) {
                                return chosenFolderRefusal(st, folder, last);
                            },
                            why);
}

mode_t madeTargetMode(const struct stat &chosen)
{
    // The group may add to it only in a team's sticky folder, which already
    // lets the group and no one else write.
    const bool team = (chosen.st_mode & S_IWGRP) && !(chosen.st_mode & S_IWOTH) && (chosen.st_mode & S_ISVTX);
    // 01775 gives 01775, while 0755 and 01777 both give 01755. The sticky bit is what lets the
    // group-writable result pass targetFolderRefusal.
    return S_ISVTX | (team ? 0775 : 0755);
}

// True only when a record for `path` exists and that same folder no longer stands there. False
// also covers no record and a state folder that cannot be opened, so it does not prove the folder
// is present.
bool preparedTargetGone(const QString &journalFolder, const QString &path)
{
    if (journalFolder.isEmpty())
        return false;
    QString why;
    FdGuard dir(openOwnFolder(journalFolder, false, &why));
    if (dir.fd < 0)
        return false;
    const QByteArray wanted = enc(path);
    const std::vector<Prepared> all = readPrepared(dir.fd);
    // Searched from the end, so the newest record wins if a path occurs twice.
    const auto it = std::find_if(all.rbegin(), all.rend(), [&](const Prepared &p) { return p.path == wanted; });
    if (it == all.rend())
        return false;
    // Whatever stands at the path now, if anything: never through a link.
    struct stat st;
    FdGuard now(openFolderNoLinks(wanted));
    return now.fd < 0 || ::fstat(now.fd, &st) != 0 || st.st_dev != it->dev || st.st_ino != it->ino;
}

bool rememberPreparedTarget(const QString &journalFolder, const TargetFolder &target)
{
    if (journalFolder.isEmpty() || !target.isSet())
        return false;
    QString why;
    FdGuard dir(openOwnFolder(journalFolder, true, &why));
    if (dir.fd < 0) {
        qWarning("the folder prepared is not remembered: %s", qUtf8Printable(why));
        return false;
    }
    const QByteArray path = enc(target.path);
    std::vector<Prepared> all = readPrepared(dir.fd);
    // The old record goes before the new one is appended, so a folder prepared again counts once
    // and moves to the newest place.
    all.erase(std::remove_if(all.begin(), all.end(), [&](const Prepared &p) { return p.path == path; }), all.end());
    all.push_back({path, target.dev, target.ino});
    // With 65 records, end minus 64 is the second one, so just the oldest is erased.
    if (all.size() > kPreparedKept)
        all.erase(all.begin(), all.end() - kPreparedKept);
    QByteArray out = QByteArray(kPreparedHeader) + '\n';
    // Hex keeps a space or newline in a path from splitting the record: "/a b" is written as
    // 2f612062.
    for (const Prepared &p : all)
        out += QByteArray::number(qulonglong(p.dev)) + ' ' + QByteArray::number(qulonglong(p.ino)) + ' '
               + p.path.toHex() + '\n';
    return writeFileAt(dir.fd, kPreparedName, out, 0600);
}

// Takes the identity that openTargetFolder later compares. `why` may be null here; when given, it
// is overwritten even on success, with an empty text.
TargetFolder targetFolderAt(const QString &path, QString *why)
{
    QString reason;
    struct stat st;
    FdGuard fd(openTargetPath(path, st, &reason));
    if (fd.fd >= 0)
        reason = targetFolderRefusal(st);
    TargetFolder t;
    // An empty reason means the folder was both opened and found fit, so `st` is filled in.
    // Otherwise `t` stays as default-constructed.
    if (reason.isEmpty()) {
        t.path = path;
        t.dev = st.st_dev;
        t.ino = st.st_ino;
        t.owner = st.st_uid;
    }
    if (why)
        *why = reason;
    return t;
}

} // namespace vex
