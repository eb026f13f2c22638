#pragma once
// Reading the output file of a search tool while the tool still writes it.
// The tools end every record with a NUL byte (find -print0, the duplicate
// finder's separators), so a file name that holds a line feed is still one
// record, and a record the tool has not finished yet waits for a later read.
#include <QByteArray>
#include <QList>
#include <sys/types.h>

#include <QString>
#include <QStringList>

namespace vexscan {

/// The complete NUL-ended records of `file` from byte `offset` on; `offset`
/// moves past the last complete one. A missing file gives nothing.
QList<QByteArray> ReadNewRecords(const QString &file, qint64 &offset);

/// A record as a path: the bytes decoded as the file system encodes names.
QString RecordPath(const QByteArray &record);

/// True when `path` is clean (no "." or ".." component, no doubled "/") and
/// lies below one of `roots` (or is one of them).
bool UnderSearchRoot(const QString &path, const QStringList &roots);

/// What lstat tells of a found file: a regular file that is not a link.
struct FoundFile
{
    bool seen = false;    ///< lstat told anything
    uid_t owner = 0;      ///< when seen
    bool regular = false;
    qint64 size = 0;
    qint64 accessed = 0;  ///< seconds since the epoch
};
FoundFile StatFoundFile(const QString &path);

} // namespace vexscan

namespace vexscan {

/// The complete groups of the duplicate finder's output from byte `offset`
/// on: each group is its records up to a record equal to `groupEnd`.
/// `offset` moves past the last complete group; what follows it (a group
/// still being written, a cut record) waits for a later read.
QList<QList<QByteArray>> ReadNewGroups(const QString &file, qint64 &offset, const QByteArray &groupEnd);

} // namespace vexscan
