#include "platform/PlistCheck.h"
#include "platform/Plist.h"

#include <QFile>

#include <fcntl.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {

// What the reader would not read is not judged either.
constexpr qint64 kMaxCheckedBytes = kMaxPlistBytes;

/// Old-style text plists begin with "{", "(" or a quoted string; the reader
/// knows XML and binary only.
bool looksOldStyle(const QByteArray &data)
{
    for (char c : data) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '{' || c == '(' || c == '"';
    }
    return false;
}

} // namespace

PlistCheck checkPlistFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return PlistCheck::Unchecked;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxCheckedBytes) {
        ::close(fd);
        return PlistCheck::Unchecked;
    }
    QByteArray data;
    data.reserve(int(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 || data.size() + n > kMaxCheckedBytes) {
            ::close(fd);
            return PlistCheck::Unchecked;
        }
        if (n == 0)
            break;
        data.append(buf, int(n));
    }
    ::close(fd);
    if (data.isEmpty())
        return PlistCheck::Broken;
    if (looksOldStyle(data))
        return PlistCheck::Unchecked;
    // libplist recurses and copies without bounds: a file the reader would
    // refuse is broken, and never parsed.
    if (!plistWithinLimits(data))
        return PlistCheck::Broken;
    plist_t root = nullptr;
    plist_from_memory(data.constData(), uint32_t(data.size()), &root);
    if (!root)
        return PlistCheck::Broken;
    plist_free(root);
    return PlistCheck::Valid;
}

} // namespace vex
