#include "platform/FileOpsMove.h"

#include "platform/FileOps.h"

#include <QFile>
#include <QRandomGenerator>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vex {

namespace {

QString errnoText(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

QByteArray enc(const QString &p) { return QFile::encodeName(p); }

/// Opens a regular file for reading without following a link or blocking on
/// a FIFO; -1 for anything else.
int openRegular(const QByteArray &path, struct stat *st)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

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

QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

/// A name beside `path` that nothing holds yet.
QString siblingTempName(const QString &path)
{
    for (int i = 0; i < 100; ++i) {
        const QString cand = folderOf(path) + QStringLiteral("/.") + nameOf(path) + QLatin1Char('.')
            + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
        struct stat st;
        if (::lstat(enc(cand).constData(), &st) != 0 && errno == ENOENT)
            return cand;
    }
    return QString();
}

bool existsNoFollow(const QString &path)
{
    struct stat st;
    return ::lstat(enc(path).constData(), &st) == 0;
}

/// Makes the link under a temporary name beside `linkPath`, then renames it
/// over whatever is there (rename replaces the name, never a link's target).
bool placeLinkOver(const QString &target, const QString &linkPath, QString *error)
{
    const QString tmp = siblingTempName(linkPath);
    if (tmp.isEmpty() || ::symlink(enc(target).constData(), enc(tmp).constData()) != 0) {
        if (error)
            *error = errnoText(tmp.isEmpty() ? EEXIST : errno);
        return false;
    }
    if (::rename(enc(tmp).constData(), enc(linkPath).constData()) != 0) {
        const int e = errno;
        ::unlink(enc(tmp).constData());
        if (error)
            *error = errnoText(e);
        return false;
    }
    return true;
}

// ---- zip sources that open their file only when libzip reads it, without
// following a link (a file swapped for a link meanwhile is refused).
struct LazyFile {
    QByteArray path;
    zip_uint64_t size = 0;
    time_t mtime = 0;
    int fd = -1;
    zip_error_t error;
};

zip_int64_t lazyCallback(void *userdata, void *data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    auto *f = static_cast<LazyFile *>(userdata);
    switch (cmd) {
    case ZIP_SOURCE_OPEN: {
        struct stat st;
        f->fd = openRegular(f->path, &st);
        if (f->fd < 0) {
            zip_error_set(&f->error, ZIP_ER_OPEN, errno);
            return -1;
        }
        return 0;
    }
    case ZIP_SOURCE_READ: {
        size_t got = 0;
        if (!readFull(f->fd, static_cast<char *>(data), size_t(len), got)) {
            zip_error_set(&f->error, ZIP_ER_READ, errno);
            return -1;
        }
        return zip_int64_t(got);
    }
    case ZIP_SOURCE_CLOSE:
        if (f->fd >= 0)
            ::close(f->fd);
        f->fd = -1;
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *st = static_cast<zip_stat_t *>(data);
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        st->size = f->size;
        st->mtime = f->mtime;
        return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&f->error, data, len);
    case ZIP_SOURCE_FREE:
        if (f->fd >= 0)
            ::close(f->fd);
        zip_error_fini(&f->error);
        delete f;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS, -1);
    default:
        zip_error_set(&f->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

struct Expected {
    QByteArray name;
    zip_uint64_t size;
};

class ZipWriter
{
public:
    zip_t *za = nullptr;
    std::vector<Expected> expected;
    QString error;

    bool addFile(const QByteArray &hostPath, const QByteArray &entry, const struct stat &st)
    {
        auto *f = new LazyFile;
        f->path = hostPath;
        f->size = zip_uint64_t(st.st_size);
        f->mtime = st.st_mtime;
        zip_error_init(&f->error);
        zip_source_t *src = zip_source_function(za, lazyCallback, f);
        if (!src) {
            zip_error_fini(&f->error);
            delete f;
            return fail();
        }
        const zip_int64_t idx = zip_file_add(za, entry.constData(), src, ZIP_FL_ENC_UTF_8);
        if (idx < 0) {
            zip_source_free(src);
            return fail();
        }
        zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(S_IFREG | (st.st_mode & 07777)) << 16);
        expected.push_back({entry, f->size});
        return true;
    }

    bool addLink(const QByteArray &hostPath, const QByteArray &entry)
    {
        char buf[4096];
        const ssize_t n = ::readlink(hostPath.constData(), buf, sizeof buf);
        if (n < 0 || size_t(n) >= sizeof buf) {
            error = QStringLiteral("cannot read the link %1").arg(QFile::decodeName(hostPath));
            return false;
        }
        void *copy = ::malloc(size_t(n) + 1);
        if (!copy)
            return fail();
        std::memcpy(copy, buf, size_t(n));
        zip_source_t *src = zip_source_buffer(za, copy, zip_uint64_t(n), 1);
        if (!src) {
            ::free(copy);
            return fail();
        }
        const zip_int64_t idx = zip_file_add(za, entry.constData(), src, ZIP_FL_ENC_UTF_8);
        if (idx < 0) {
            zip_source_free(src);
            return fail();
        }
        zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_STORE, 0);
        zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
        expected.push_back({entry, zip_uint64_t(n)});
        return true;
    }

    bool addDir(const QByteArray &entry)
    {
        if (zip_dir_add(za, entry.constData(), ZIP_FL_ENC_UTF_8) < 0)
            return fail();
        expected.push_back({entry + '/', 0});
        return true;
    }

    bool fail()
    {
        error = QString::fromUtf8(zip_strerror(za));
        return false;
    }
};

/// Adds the contents of the folder `top` (not the folder itself) with an
/// explicit stack; links are stored, never entered; other mounts refused.
bool addFolder(ZipWriter &w, const QByteArray &top, dev_t device)
{
    struct Item { QByteArray host; QByteArray entry; };
    std::vector<Item> folders{{top, QByteArray()}};
    while (!folders.empty()) {
        const Item folder = folders.back();
        folders.pop_back();
        const int fd = ::open(folder.host.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            w.error = QStringLiteral("cannot read %1: %2").arg(QFile::decodeName(folder.host), errnoText(errno));
            return false;
        }
        DIR *d = ::fdopendir(fd);
        if (!d) {
            ::close(fd);
            w.error = errnoText(errno);
            return false;
        }
        std::vector<QByteArray> names;
        while (struct dirent *e = ::readdir(d)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.emplace_back(e->d_name);
        }
        ::closedir(d);
        for (const QByteArray &n : names) {
            const QByteArray host = folder.host + '/' + n;
            const QByteArray entry = folder.entry.isEmpty() ? n : folder.entry + '/' + n;
            struct stat st;
            if (::lstat(host.constData(), &st) != 0) {
                w.error = errnoText(errno);
                return false;
            }
            bool ok = true;
            if (S_ISLNK(st.st_mode)) {
                ok = w.addLink(host, entry);
            } else if (S_ISREG(st.st_mode)) {
                ok = w.addFile(host, entry, st);
            } else if (S_ISDIR(st.st_mode)) {
                if (st.st_dev != device) {
                    w.error = QStringLiteral("%1 is another volume").arg(QFile::decodeName(host));
                    return false;
                }
                ok = w.addDir(entry);
                folders.push_back({host, entry});
            } else {
                // A FIFO, socket or device cannot be archived: keep the item.
                w.error = QStringLiteral("%1 is not a file or folder").arg(QFile::decodeName(host));
                return false;
            }
            if (!ok)
                return false;
        }
    }
    return true;
}

/// Reopens the archive and compares its entries with what was added.
bool verifyZip(const QByteArray &zipPath, const std::vector<Expected> &expected, QString &error)
{
    int err = 0;
    zip_t *za = zip_open(zipPath.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za) {
        error = QStringLiteral("the archive cannot be read back");
        return false;
    }
    bool ok = zip_get_num_entries(za, 0) == zip_int64_t(expected.size());
    for (size_t i = 0; ok && i < expected.size(); ++i) {
        zip_stat_t st;
        ok = zip_stat(za, expected[i].name.constData(), ZIP_FL_ENC_RAW, &st) == 0 && (st.valid & ZIP_STAT_SIZE)
            && st.size == expected[i].size;
    }
    zip_discard(za);
    if (!ok)
        error = QStringLiteral("the archive does not hold what was written");
    return ok;
}

} // namespace

bool sameContent(const QString &a, const QString &b)
{
    struct stat sa, sb;
    const int fa = openRegular(enc(a), &sa);
    if (fa < 0)
        return false;
    const int fb = openRegular(enc(b), &sb);
    if (fb < 0) {
        ::close(fa);
        return false;
    }
    bool same = sa.st_size == sb.st_size;
    static constexpr size_t kChunk = 1 << 16;
    std::vector<char> ba(kChunk), bb(kChunk);
    while (same) {
        size_t ga = 0, gb = 0;
        if (!readFull(fa, ba.data(), kChunk, ga) || !readFull(fb, bb.data(), kChunk, gb) || ga != gb) {
            same = false;
            break;
        }
        if (ga == 0)
            break;
        same = std::memcmp(ba.data(), bb.data(), ga) == 0;
    }
    ::close(fa);
    ::close(fb);
    return same;
}

LinkReport replaceDuplicateByLink(const QString &copy, const QString &kept)
{
    LinkReport r;
    const QString why = refuseRemovalReason(copy);
    if (!why.isEmpty() || kept.isEmpty()) {
        r.error = why.isEmpty() ? QStringLiteral("no kept copy") : why;
        return r;
    }
    struct stat sc, sk;
    if (::lstat(enc(kept).constData(), &sk) != 0 || !S_ISREG(sk.st_mode)) {
        r.error = QStringLiteral("the kept copy is not a regular file");
        return r;
    }
    if (::lstat(enc(copy).constData(), &sc) != 0) {
        r.error = errnoText(errno);
        return r;
    }
    if (S_ISLNK(sc.st_mode)) {
        // Replaced by an earlier job of the same clean-up.
        char buf[4096];
        const ssize_t n = ::readlink(enc(copy).constData(), buf, sizeof buf);
        r.replaced = n >= 0 && QFile::decodeName(QByteArray(buf, int(n))) == kept;
        if (!r.replaced)
            r.error = QStringLiteral("a link to another file");
        return r;
    }
    if (!S_ISREG(sc.st_mode)) {
        r.error = QStringLiteral("not a regular file");
        return r;
    }
    if (sc.st_dev == sk.st_dev && sc.st_ino == sk.st_ino) {
        r.error = QStringLiteral("the copy is the kept file itself");
        return r;
    }
    if (!sameContent(copy, kept)) {
        r.error = QStringLiteral("the files differ");
        return r;
    }
    QString error;
    if (!placeLinkOver(kept, copy, &error)) {
        r.error = error;
        return r;
    }
    r.replaced = true;
    return r;
}

bool placeLink(const QString &target, const QString &linkPath, QString *error)
{
    struct stat st;
    if (::lstat(enc(linkPath).constData(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        if (error)
            *error = QStringLiteral("%1 belongs to the user; no link made").arg(linkPath);
        return false;
    }
    return placeLinkOver(target, linkPath, error);
}

bool makeZip(const QString &source, const QString &zipPath, const QString &entryName, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray src = enc(source);
    const QByteArray out = enc(zipPath);
    struct stat st;
    if (::lstat(src.constData(), &st) != 0)
        return fail(errnoText(errno));
    int err = 0;
    ZipWriter w;
    w.za = zip_open(out.constData(), ZIP_CREATE | ZIP_EXCL, &err);
    if (!w.za)
        return fail(QStringLiteral("cannot make %1").arg(zipPath));
    bool ok;
    if (S_ISREG(st.st_mode))
        ok = w.addFile(src, entryName.toUtf8(), st);
    else if (S_ISDIR(st.st_mode))
        ok = addFolder(w, src, st.st_dev);
    else {
        w.error = QStringLiteral("not a file or folder");
        ok = false;
    }
    if (!ok) {
        zip_discard(w.za);
        return fail(w.error);
    }
    if (w.expected.empty()) {
        // libzip writes no file for an archive without entries.
        zip_discard(w.za);
        static const char emptyZip[22] = {'P', 'K', 5, 6};
        const int fd = ::open(out.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return fail(errnoText(errno));
        const bool written = ::write(fd, emptyZip, sizeof emptyZip) == ssize_t(sizeof emptyZip);
        ::close(fd);
        if (!written) {
            ::unlink(out.constData());
            return fail(QStringLiteral("cannot write %1").arg(zipPath));
        }
        return true;
    }
    if (zip_close(w.za) != 0) {
        const QString why = QString::fromUtf8(zip_strerror(w.za));
        zip_discard(w.za);
        ::unlink(out.constData());
        return fail(why);
    }
    QString why;
    if (!verifyZip(out, w.expected, why)) {
        ::unlink(out.constData());
        return fail(why);
    }
    return true;
}

ArchiveReport moveIntoArchive(const QString &path, const QString &targetDir, bool leaveLink)
{
    ArchiveReport r;
    r.error = refuseRemovalReason(path);
    if (!r.error.isEmpty())
        return r;
    struct stat st;
    if (::lstat(enc(targetDir).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        r.error = QStringLiteral("the target folder is not a folder");
        return r;
    }
    if (::lstat(enc(path).constData(), &st) != 0) {
        r.error = errnoText(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        r.error = QStringLiteral("not a file or folder");
        return r;
    }
    const QString name = nameOf(path);
    // The first name free both as an item and as an archive.
    QString stored;
    for (int k = 0; k < 10000 && stored.isEmpty(); ++k) {
        const QString cand = k == 0 ? name : name + QString::number(k);
        const QString d = targetDir + QLatin1Char('/') + cand;
        if (!existsNoFollow(d) && !existsNoFollow(d + QStringLiteral(".zip")))
            stored = cand;
    }
    if (stored.isEmpty()) {
        r.error = QStringLiteral("no free name in the target folder");
        return r;
    }
    const QString archive = targetDir + QLatin1Char('/') + stored + QStringLiteral(".zip");
    if (!makeZip(path, archive, stored, &r.error))
        return r;
    r.archive = archive;
    const RemoveReport removed = removePath(path, RemoveMode::Recursive);
    if (!removed.gone) {
        // The archive stays as a copy; the original is the user's still.
        r.error = removed.error;
        return r;
    }
    r.originalGone = true;
    if (leaveLink) {
        const QString link = path + QStringLiteral(".zip");
        QString why;
        if (placeLink(archive, link, &why))
            r.link = link;
        else
            r.error = why;
    }
    return r;
}

} // namespace vex
