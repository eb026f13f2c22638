// Who may read an archive: never more than could read all of its item.
#include "platform/fileops/MoveParts.h"

#include "platform/FdGuard.h"
#include "platform/fileops/FileOps.h"
#include "platform/FileOpsText.h"

#include <QByteArray>

#include <sys/xattr.h>
#include <utility>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {
namespace moveparts {

namespace {

/// True when the file open at `fd` has an extended access ACL (its group bits
/// are then the ACL's mask, and named users and groups may read it), or when
/// that cannot be told.
bool mayHaveExtendedAcl(int fd)
{
    const QByteArray at = "/proc/self/fd/" + QByteArray::number(fd);
    auto size = [&](const char *name) {
        const ssize_t n = ::fgetxattr(fd, name, nullptr, 0);
        // A descriptor that only locates a folder is asked through /proc.
        return n < 0 && errno == EBADF ? ::getxattr(at.constData(), name, nullptr, 0) : n;
    };
    const ssize_t posix = size("system.posix_acl_access");
    // Four bytes of header and eight an entry: owner, group and others alone
    // are the mode itself.
    if (posix > 4 + 3 * 8 || (posix < 0 && errno != ENODATA && errno != ENOTSUP))
        return true;
    const ssize_t nfs = size("system.nfs4_acl");
    return nfs >= 0 || (errno != ENODATA && errno != ENOTSUP);
}

/// Narrows `reach` by one folder or file open at `fd` that its readers need
/// the rights `need` (others' bits: read, search) on. A reader falls into the
/// owner's, the group's or the others' class of each, so "everyone" needs
/// all three; the item's group needs the group's bits where the entry has
/// that group, else the others' too.
void narrowReach(ArchiveReach &reach, const struct stat &st, int fd, mode_t need)
{
    const bool owner = (st.st_mode & (need << 6)) == (need << 6);
    const bool group = (st.st_mode & (need << 3)) == (need << 3);
    const bool others = (st.st_mode & need) == need;
    if (!(owner && group && others))
        reach.othersMay = false;
    if (!(owner && group && (st.st_gid == reach.group || others)))
        reach.groupMay = false;
    if ((reach.groupMay || reach.othersMay) && mayHaveExtendedAcl(fd))
        reach.groupMay = reach.othersMay = false;
}

/// The bits of an archive of an item of that reach that got the group
/// `archiveGroup`: the owner's read and write always; the group's only when
/// the archive has the item's group and all of that group could read all of
/// the item; the others' only when everyone could.
mode_t archiveModeFor(const ArchiveReach &reach, gid_t archiveGroup)
{
    mode_t mode = 0600;
    if (reach.groupMay && archiveGroup == reach.group)
        mode |= reach.bits & 0060;
    if (reach.othersMay)
        mode |= reach.bits & 0006;
    return mode;
}

} // namespace

void narrowReach(ArchiveReach &reach, const struct stat &st, int fd)
{
    narrowReach(reach, st, fd, S_ISDIR(st.st_mode) ? (S_IROTH | S_IXOTH) : S_IROTH);
}

ArchiveReach reachOfItem(const struct stat &st, int fd)
{
    ArchiveReach reach;
    // A file's archive carries its read and write bits, a folder's only read.
    reach.bits = S_ISDIR(st.st_mode) ? mode_t(0044) : (st.st_mode & 0066);
    reach.group = st.st_gid;
    reach.groupMay = reach.othersMay = true;
    narrowReach(reach, st, fd);
    return reach;
}

/// Narrows `reach` by every folder from the root down to the open folder
/// `parentFd` that holds the item: each must let the readers search it.
void narrowReachByFoldersAbove(ArchiveReach &reach, int parentFd)
{
    struct stat top;
    if (::stat("/", &top) != 0) {
        reach.groupMay = reach.othersMay = false;
        return;
    }
    FdGuard here(::openat(parentFd, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (int depth = 0; reach.groupMay || reach.othersMay; ++depth) {
        struct stat st;
        // What cannot be followed to the root keeps the archive private.
        if (depth > 4096 || here.fd < 0 || ::fstat(here.fd, &st) != 0) {
            reach.groupMay = reach.othersMay = false;
            return;
        }
        // Only searching is asked of a folder above.
        narrowReach(reach, st, here.fd, S_IXOTH);
        if (st.st_dev == top.st_dev && st.st_ino == top.st_ino)
            return;
        FdGuard up(::openat(here.fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat ups;
        // A folder whose ".." is itself is the top of what this process sees.
        if (up.fd >= 0 && ::fstat(up.fd, &ups) == 0 && ups.st_dev == st.st_dev && ups.st_ino == st.st_ino)
            return;
        std::swap(here.fd, up.fd);
    }
}

bool setArchiveAccess(int fd, const ArchiveReach &reach)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !dropAcls(fd))
        return false;
    return ::fchmod(fd, archiveModeFor(reach, st.st_gid)) == 0;
}

} // namespace moveparts

} // namespace vex
