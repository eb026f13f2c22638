/*
 * Reads and writes whole files through descriptors, so that the checks hold for the very file or
 * folder acted on. The path writers open the folder in writeAtomically and then, like writeFileAt,
 * end in writeAtomicallyAt, where a temporary file is filled, synced and renamed over the target.
 * The path readers share readNoFollow, which judges the file by fstat once it is open and holds it
 * to a size limit. The rest are small helpers for paths, links and open descriptors.
 */
#include "platform/fdio/FileIo.h"

#include "platform/FileOpsText.h"
#include "platform/VisibleText.h"
#include "platform/fdio/Fd.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {
bool failWith(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// Writes `name` in the open folder through a temporary file and a rename.
bool writeAtomicallyAt(int dirFd, const QByteArray &name, const QByteArray &data, mode_t mode, QString *error,
                       bool replaceLink, uid_t owner = uid_t(-1))
{
    // A missing target is fine, as the rename then creates it; any other failed look ends the
    // write before a temporary file exists.
    struct stat st;
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode)) {
            if (!replaceLink)
                return failWith(error, QStringLiteral("the file is a symbolic link"));
        } else if (!S_ISREG(st.st_mode))
            return failWith(error, QStringLiteral("not a regular file"));
    } else if (errno != ENOENT) {
        return failWith(error, errorReason(errno));
    }

    // Shared between processes and users: never writable by everyone, no
    // set-id bits, and the exact mode whatever the umask.
    const mode_t finalMode = mode & 0775;
    QByteArray tmpName;
    Fd fd;
    for (int attempt = 0; attempt < 100 && !fd.valid(); ++attempt) {
        tmpName = '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        // O_EXCL makes sure the file is a new one, and 0600 keeps its content from other users
        // until the final mode is set. Only a name already taken is worth another random one.
        fd = Fd(::openat(dirFd, tmpName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.valid() && errno != EEXIST)
            return failWith(error, errorReason(errno));
    }
    if (!fd.valid())
        return failWith(error, errorReason(EEXIST));

    // The errno comes in as an argument because closing and unlinking may change it before the
    // reason is spelled.
    auto failAndClean = [&](int e) {
        fd.reset();
        ::unlinkat(dirFd, tmpName.constData(), 0);
        return failWith(error, errorReason(e));
    };
    const char *p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd.get(), p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failAndClean(errno);
        }
        p += n;
        left -= n;
    }
    // The mode is set while the file is still ours; once it is given to another owner, only a
    // privileged process could change it.
    if (::fchmod(fd.get(), finalMode) != 0)
        return failAndClean(errno);
    if (owner != uid_t(-1) && owner != ::geteuid() && ::fchown(fd.get(), owner, gid_t(-1)) != 0)
        return failAndClean(errno);
    // The content must be on disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(fd.get()) != 0)
        return failAndClean(errno);
    // release() hands the descriptor over, so that Fd does not close the same number again, even
    // when this close reports an error.
    if (::close(fd.release()) != 0) {
        const int e = errno;
        ::unlinkat(dirFd, tmpName.constData(), 0);
        return failWith(error, errorReason(e));
    }
    // rename replaces a name, never what a link at that name points to.
    if (::renameat(dirFd, tmpName.constData(), dirFd, name.constData()) != 0) {
        const int e = errno;
        ::unlinkat(dirFd, tmpName.constData(), 0);
        return failWith(error, errorReason(e));
    }
    ::fsync(dirFd);
    return true;
}

bool writeAtomically(const QString &path, const QByteArray &data, mode_t mode, QString *error, bool replaceLink)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "a.txt" gives ".", "/a.txt" gives "/", and "/x/a.txt" gives "/x".
    const QString dir = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
    const QString fileName = path.mid(slash + 1);
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return failWith(error, QStringLiteral("no file name in \"%1\"").arg(path));

    const QByteArray dirBytes = QFile::encodeName(dir);
    const QByteArray name = QFile::encodeName(fileName);
    struct stat st;
    // Only the folder's last component is judged here; links earlier in the path are followed as
    // usual.
    if (::lstat(dirBytes.constData(), &st) != 0)
        return failWith(error, errorReason(errno));
    if (S_ISLNK(st.st_mode))
        return failWith(error, QStringLiteral("the folder is a symbolic link"));
    // O_NOFOLLOW: the folder cannot become a link between lstat and open.
    Fd dirFd(::open(dirBytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dirFd.valid())
        return failWith(error, errno == ELOOP ? QStringLiteral("the folder is a symbolic link") : errorReason(errno));
    return writeAtomicallyAt(dirFd.get(), name, data, mode, error, replaceLink);
}

} // namespace

bool writeFileNoFollow(const QString &path, const QByteArray &data, mode_t mode, QString *error)
{
    return writeAtomically(path, data, mode, error, false);
}

bool replaceFileNoFollow(const QString &path, const QByteArray &data, mode_t mode, QString *error)
{
    return writeAtomically(path, data, mode, error, true);
}

bool writeFileAt(int folderFd, const QByteArray &name, const QByteArray &data, mode_t mode, QString *error,
                 uid_t owner)
{
    // The name must be a single component: a slash would lead out of the folder the caller
    // checked, and a zero byte would cut the name short in the system call.
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains('\0'))
        return failWith(error, QStringLiteral("not a usable file name"));
    return writeAtomicallyAt(folderFd, name, data, mode, error, false, owner);
}

namespace {
bool userOrRoot(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}
void logForeignOwner(const QString &path, uid_t owner)
{
    qWarning("%s belongs to user %u, not to us or root: taken as absent", qUtf8Printable(visibleText(path)),
             unsigned(owner));
}

bool readNoFollow(const QString &path, qint64 maxBytes, QByteArray *data, QString *error, int *errorCode,
                  bool ownOnly)
{
    auto fail = [&](int e, const QString &why) {
        if (error)
            *error = why;
        if (errorCode)
            *errorCode = e;
        return false;
    };
    // Emptied first, and again on later failures, so a caller finds no partial content after
    // false.
    data->clear();
    const QByteArray bytes = QFile::encodeName(path);
    if (path.isEmpty() || bytes.contains('\0'))
        return fail(EINVAL, QStringLiteral("not a usable path"));
    // O_NONBLOCK: a FIFO or a device planted at the path never stalls the open.
    Fd fd(::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        return fail(errno, errno == ELOOP ? QStringLiteral("the file is a symbolic link") : errorReason(errno));
    // Taken from the open descriptor, so kind, owner and size are those of the file that is read,
    // even if the path is given to another one meanwhile.
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        return fail(errno, errorReason(errno));
    if (!S_ISREG(st.st_mode))
        return fail(EINVAL, QStringLiteral("not a regular file"));
    if (ownOnly && !userOrRoot(st.st_uid)) {
        logForeignOwner(path, st.st_uid);
        return fail(EPERM, QStringLiteral("the file belongs to another user"));
    }
    if (st.st_size > maxBytes)
        return fail(EFBIG, QStringLiteral("the file is larger than %1 bytes").arg(maxBytes));
    // The file may grow while it is read; never more than maxBytes.
    data->resize(int(st.st_size));
    qint64 got = 0;
    for (;;) {
        // When the buffer is full it grows by up to 4096 bytes, but to no more than maxBytes + 1;
        // that one extra byte tells a file at the limit from one over it. With maxBytes 10 and a
        // 10-byte file, the buffer becomes 11, the next read returns 0 and the file is accepted;
        // had it grown, got would reach 11 and it would be refused. A file that reports size 0 is
        // still read this way.
        if (got == data->size()) {
            if (got >= maxBytes + 1)
                break;
            data->resize(int(qMin<qint64>(maxBytes + 1, got + 4096)));
        }
        const ssize_t n = ::read(fd.get(), data->data() + got, size_t(data->size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            data->clear();
            return fail(e, errorReason(e));
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes) {
        data->clear();
        return fail(EFBIG, QStringLiteral("the file is larger than %1 bytes").arg(maxBytes));
    }
    // Cuts off the part of the buffer that was grown but not filled.
    data->resize(int(got));
    if (errorCode)
        *errorCode = 0;
    return true;
}
} // namespace

bool readFileNoFollow(const QString &path, qint64 maxBytes, QByteArray *data, QString *error, int *errorCode)
{
    return readNoFollow(path, maxBytes, data, error, errorCode, false);
}

bool readOwnFileNoFollow(const QString &path, qint64 maxBytes, QByteArray *data, QString *error, int *errorCode)
{
    return readNoFollow(path, maxBytes, data, error, errorCode, true);
}

bool plantedByOther(const QString &path)
{
    struct stat st;
    const QByteArray bytes = QFile::encodeName(path);
    // False also when the look fails for another reason than a missing file, so false does not
    // prove that the path is free.
    if (path.isEmpty() || ::lstat(bytes.constData(), &st) != 0 || userOrRoot(st.st_uid))
        return false;
    logForeignOwner(path, st.st_uid);
    return true;
}

QByteArray encodedPath(const QString &p)
{
    // Plain ASCII reads the same in every encoding: its bytes are taken as
    // they are, which spares the locale's encoder.
    if (p.isEmpty())
        return QFile::encodeName(p);
    const int n = p.size();
    QByteArray out(n, Qt::Uninitialized);
    const ushort *in = p.utf16();
    char *o = out.data();
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        // Four UTF-16 units are tested at once. The mask keeps the bits of each unit from 0x80 up:
        // "z" (0x007A) leaves 0, "é" (0x00E9) leaves 0x0080 and sends the whole path to the
        // encoder. The mask is the same for every unit, so byte order does not matter, and memcpy
        // spares any demand on alignment.
        quint64 w;
        std::memcpy(&w, in + i, 8);
        if (w & 0xff80ff80ff80ff80ull)
            return QFile::encodeName(p);
        for (int k = 0; k < 4; ++k)
            o[i + k] = char(in[i + k]);
    }
    // The last units, three at most: a path of 10 takes two rounds of four above and leaves two
    // for here.
    for (; i < n; ++i) {
        if (in[i] >= 0x80)
            return QFile::encodeName(p);
        o[i] = char(in[i]);
    }
    return out;
}

// Reads on over short reads until `want` bytes are there or the file ends. The end is no error:
// true with `got` below `want`, and 0 when nothing was left. After false, `got` counts what was
// read before the error.
bool readFull(int fd, char *buf, size_t want, size_t &got)
{
    got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd, buf + got, want - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        got += size_t(n);
    }
    return true;
}

bool linkHolds(int dirFd, const QByteArray &name, const QByteArray &target)
{
    char buf[4096];
    // readlinkat adds no ending zero, so the length comes from its result. It fails for an entry
    // that is no link, which counts as not holding the target.
    const ssize_t n = ::readlinkat(dirFd, name.constData(), buf, sizeof buf);
    return n >= 0 && QByteArray(buf, int(n)) == target;
}

int openRegularAt(int dirFd, const QByteArray &name, struct stat *st)
{
    // Nothing else is opened at all (a device's open may act), and nothing
    // opened here becomes the process's terminal.
    if (::fstatat(dirFd, name.constData(), st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st->st_mode)) {
        errno = EINVAL;
        return -1;
    }
    // The entry may have been replaced since the look above, so the open itself refuses a link and
    // does not wait on a FIFO.
    const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // The kind is checked again on the descriptor, and `st` then describes the opened file, which
    // is the caller's to close.
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        ::close(fd);
        // Set after the close, which could change errno.
        errno = EINVAL;
        return -1;
    }
    return fd;
}

} // namespace vex
