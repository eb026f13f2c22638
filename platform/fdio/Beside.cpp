#include "platform/fdio/Beside.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

bool existsAt(int dirFd, const QByteArray &name)
{
    struct stat st;
    return ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

QByteArray nameBesideTaken(const QByteArray &name, int number)
{
    // A leading dot hides the name; it starts no extension.
    const int dot = name.lastIndexOf('.');
    const bool hasExtension = dot > 0 && dot + 1 < name.size();
    QByteArray stem = hasExtension ? name.left(dot) : name;
    QByteArray tail = ' ' + QByteArray::number(number) + (hasExtension ? name.mid(dot) : QByteArray());
    if (stem.size() + tail.size() > NAME_MAX) {
        if (NAME_MAX - tail.size() < 1) {
            // An extension too long to keep: the number goes at the end.
            stem = name;
            tail = ' ' + QByteArray::number(number);
        }
        // Cut at a character's start, so the name still reads as it did.
        int keep = NAME_MAX - int(tail.size());
        for (int back = 0; back < 3 && keep > 0 && keep < stem.size() && (uchar(stem[keep]) & 0xC0) == 0x80; ++back)
            --keep;
        stem.truncate(keep);
    }
    return stem + tail;
}

QByteArray freeNameBeside(int dirFd, const QByteArray &name)
{
    for (int k = 1; k < kNumbersTried; ++k) {
        const QByteArray cand = nameBesideTaken(name, k);
        if (!existsAt(dirFd, cand))
            return cand;
    }
    return QByteArray();
}

QByteArray putBack(int dirFd, const QByteArray &from, const QByteArray &name)
{
    if (::renameat2(dirFd, from.constData(), dirFd, name.constData(), RENAME_NOREPLACE) == 0)
        return name;
    // Taken meanwhile (the application made its folder again, another
    // member of a shared folder made one): beside it, where the user sees it.
    for (int tries = 0; tries < 100 && errno == EEXIST; ++tries) {
        const QByteArray free = freeNameBeside(dirFd, name);
        if (free.isEmpty())
            break;
        if (::renameat2(dirFd, from.constData(), dirFd, free.constData(), RENAME_NOREPLACE) == 0)
            return free;
    }
    return QByteArray();
}

} // namespace vex
