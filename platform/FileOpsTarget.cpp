// The folder archives go into: opened from the root, never through a link,
// and taken only while it is the very folder prepared and fit to hold them.
#include "platform/FileOpsMoveParts.h"

#include "platform/FdGuard.h"
#include "platform/FileOps.h"
#include "platform/FileOpsText.h"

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
    return std::exchange(fd.fd, -1);
}

} // namespace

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
        return ::fremovexattr(fd, name) == 0 || errno == ENODATA || errno == ENOTSUP;
    };
    return drop("system.posix_acl_access") && (!S_ISDIR(st.st_mode) || drop("system.posix_acl_default"));
}

QString targetFolderRefusal(const struct stat &st)
{
    if (st.st_uid != ::geteuid())
        return FileOpsText::tr("the target folder belongs to another user");
    if (!S_ISDIR(st.st_mode))
        return FileOpsText::tr("the target folder is not a folder");
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX))
        return FileOpsText::tr("others may remove or replace what is in the target folder");
    return QString();
}

TargetFolder targetFolderAt(const QString &path, QString *why)
{
    QString reason;
    struct stat st;
    FdGuard fd(openTargetPath(path, st, &reason));
    if (fd.fd >= 0)
        reason = targetFolderRefusal(st);
    TargetFolder t;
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
