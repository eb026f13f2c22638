/*
 * Reads NUL-ended records from a file that another process is still appending to. The caller keeps
 * `offset` between calls; each call reopens the file, reads from there to the current end and
 * moves `offset` only past what it returned. Found paths can then be held against the search roots
 * and looked up on disk.
 */
#include "scan/categories/GrowingOutput.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace vexscan {

QList<QByteArray> ReadNewRecords(const QString &file, qint64 &offset)
{
    QList<QByteArray> records;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= offset || !f.seek(offset))
        return records;
    const QByteArray chunk = f.readAll();
    const int last = chunk.lastIndexOf('\0');
    // Without a NUL the chunk is one unfinished record, so `offset` stays put. From "a", NUL, "b",
    // NUL, "c" the last NUL is at 3: two records come back, `offset` grows by 4 and "c" is read
    // again later.
    if (last < 0)
        return records;
    int start = 0;
    while (start <= last) {
        const int end = chunk.indexOf('\0', start);
        records << chunk.mid(start, end - start);
        start = end + 1;
    }
    offset += last + 1;
    return records;
}

QString RecordPath(const QByteArray &record)
{
    return QFile::decodeName(record);
}

bool UnderSearchRoot(const QString &path, const QStringList &roots)
{
    if (!path.startsWith(QLatin1Char('/')) || QDir::cleanPath(path) != path)
        return false;
    for (QString root : roots) {
        if (root.isEmpty())
            continue;
        root = QDir::cleanPath(root);
        // The added "/" keeps "/data/ab" from passing as below "/data/a".
        if (root == QLatin1String("/") || path == root || path.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

FoundFile StatFoundFile(const QString &path)
{
    FoundFile f;
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return f;
    f.seen = true;
    f.owner = st.st_uid;
    if (!S_ISREG(st.st_mode))
        return f;
    f.regular = true;
    f.size = qint64(st.st_size);
    f.accessed = qint64(st.st_atime);
    return f;
}

} // namespace vexscan

namespace vexscan {

QList<QList<QByteArray>> ReadNewGroups(const QString &file, qint64 &offset, const QByteArray &groupEnd)
{
    QList<QList<QByteArray>> groups;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= offset || !f.seek(offset))
        return groups;
    const QByteArray chunk = f.readAll();
    QList<QByteArray> current;
    int start = 0;
    int consumed = 0;
    while (start < chunk.size()) {
        const int end = chunk.indexOf('\0', start);
        if (end < 0)
            break;
        const QByteArray record = chunk.mid(start, end - start);
        start = end + 1;
        if (record == groupEnd) {
            groups << current;
            current.clear();
            // Moves at separators only: three records of 3 bytes and an 80-byte separator with its
            // NUL give 90, and records read after that are read again.
            consumed = start;
        } else {
            current << record;
        }
    }
    offset += consumed;
    return groups;
}

} // namespace vexscan
