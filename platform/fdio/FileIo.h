#pragma once
// Whole files read and written through descriptors, never through a link:
// what every record and property list stands on.
#include <QByteArray>
#include <QString>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

#ifndef STATX_MNT_ID_UNIQUE
#define STATX_MNT_ID_UNIQUE 0x00004000U
#endif

namespace vex {

/// The id of the mount `sx` was taken on, asked for with STATX_MNT_ID_UNIQUE:
/// no other mount ever has it, so a volume mounted anew has another one. 0
/// when the kernel does not tell it (before Linux 6.8).
inline quint64 uniqueMountOf(const struct statx &sx)
{
    return (sx.stx_mask & STATX_MNT_ID_UNIQUE) ? quint64(sx.stx_mnt_id) : 0;
}

/// Writes a file that passes between processes or runs (markers, shared plists,
/// launch agents): write to a temporary file in the same folder, then rename.
/// Refuses when the target or its folder is a symbolic link. Never world-writable:
/// the file gets `mode` without 0002 and set-id bits, whatever the umask.
/// On failure `error` (when given) says why; the target is left as it was.
bool writeFileNoFollow(const QString &path, const QByteArray &data, mode_t mode = 0644,
                       QString *error = nullptr);
/// The same write, for files we own outright (launch agents, data lists): a
/// symbolic link at the target is replaced by the new file, never followed.
/// A folder that is a link is still refused.
bool replaceFileNoFollow(const QString &path, const QByteArray &data, mode_t mode = 0644,
                         QString *error = nullptr);
/// The same write as writeFileNoFollow, of the entry `name` in the open
/// folder `folderFd`: for a folder the caller opened and checked, so a folder
/// put at its name since is never written into. With `owner`, the file is
/// that user's (a record root writes for a user).
bool writeFileAt(int folderFd, const QByteArray &name, const QByteArray &data, mode_t mode = 0644,
                 QString *error = nullptr, uid_t owner = uid_t(-1));

/// Reads a file that another user could have planted (shared folders, /var/tmp,
/// other applications' bundles): opened without following a link at the last
/// component and without blocking, read only when fstat shows a regular file of
/// at most maxBytes. A missing file is an error with errorCode ENOENT.
bool readFileNoFollow(const QString &path, qint64 maxBytes, QByteArray *data, QString *error = nullptr,
                      int *errorCode = nullptr);
/// readFileNoFollow for a file at a fixed name in a folder every user can
/// write (/var/tmp, /Users/Shared), which the sticky bit keeps its planter's:
/// read only when it belongs to this user or to root. Another user's file
/// counts as absent (errorCode EPERM) and a log line names it.
bool readOwnFileNoFollow(const QString &path, qint64 maxBytes, QByteArray *data, QString *error = nullptr,
                         int *errorCode = nullptr);
/// True, with a log line, when what is at the path (not followed) belongs to
/// a user other than us and root; false when nothing is there.
bool plantedByOther(const QString &path);

/// `path` as spelled on disk (QFile::encodeName), ASCII without the
/// locale's encoder.
QByteArray encodedPath(const QString &path);

bool readFull(int fd, char *buf, size_t want, size_t &got);

/// True when `name` of the open folder is a link holding `target`.
bool linkHolds(int dirFd, const QByteArray &name, const QByteArray &target);

/// Opens `name` in the open folder `dirFd` for reading when it is a regular
/// file; -1 for anything else. Never follows a link, never blocks on a FIFO.
int openRegularAt(int dirFd, const QByteArray &name, struct stat *st);

} // namespace vex
