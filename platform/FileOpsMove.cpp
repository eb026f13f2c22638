#include "platform/FileOpsMove.h"

#include "platform/FileOps.h"

#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <climits>
#include <functional>

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vex {

namespace {

std::atomic<MoveStepHook> g_stepHook{nullptr};

void reached(const char *step)
{
    if (MoveStepHook hook = g_stepHook.load())
        hook(step);
}

QString errnoText(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

QByteArray enc(const QString &p) { return QFile::encodeName(p); }

/// Closes a descriptor when it goes out of scope.
struct FdGuard {
    explicit FdGuard(int f = -1) : fd(f) {}
    ~FdGuard()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FdGuard(const FdGuard &) = delete;
    FdGuard &operator=(const FdGuard &) = delete;
    int fd;
};

// Temporary names are short and fixed in form, so they fit beside an item of
// any name and a later run can tell them from anything of the user's.
constexpr char kLinkPrefix[] = ".vexlink-";
constexpr char kZipPrefix[] = ".vexzip-";
constexpr char kGonePrefix[] = ".vexgone-";
constexpr int kRandomChars = 10;

QByteArray temporaryName(const char *prefix)
{
    static const char chars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name(prefix);
    for (int i = 0; i < kRandomChars; ++i)
        name += chars[QRandomGenerator::global()->bounded(36)];
    return name;
}

/// `prefix` and the random part; a temporary archive may also carry the
/// suffix libzip gives the file it writes (".XXXXXX").
bool hasTemporaryForm(const QByteArray &name, const char *prefix, bool libzipSuffix)
{
    const int p = int(std::strlen(prefix));
    if (!name.startsWith(prefix) || name.size() < p + kRandomChars)
        return false;
    for (int i = p; i < p + kRandomChars; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    if (name.size() == p + kRandomChars)
        return true;
    const QByteArray rest = name.mid(p + kRandomChars + 1);
    if (!libzipSuffix || name[p + kRandomChars] != '.' || rest.isEmpty() || rest.size() > 16)
        return false;
    for (const char c : rest)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

bool readFolderNames(int dirFd, std::vector<QByteArray> &names)
{
    // `dirFd` may be a path-only descriptor: read through a fresh one.
    const int readable = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0)
        return false;
    DIR *d = ::fdopendir(readable);
    if (!d) {
        ::close(readable);
        return false;
    }
    while (struct dirent *e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    }
    ::closedir(d);
    return true;
}

/// Removes what an interrupted run left in the open folder under a temporary
/// name of ours: links and files only, never a folder, except for an original
/// that was set aside to be removed.
int removeLeftovers(int dirFd, const char *prefix, bool libzipSuffix)
{
    std::vector<QByteArray> names;
    if (!readFolderNames(dirFd, names))
        return 0;
    int removed = 0;
    for (const QByteArray &n : names) {
        if (!hasTemporaryForm(n, prefix, libzipSuffix))
            continue;
        struct stat st;
        if (::fstatat(dirFd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (std::strcmp(prefix, kGonePrefix) == 0) {
            // An original set aside once its archive and link were in place.
            if (removeAt(dirFd, n, st.st_dev, st.st_ino, RemoveMode::Recursive).gone)
                ++removed;
        } else if ((S_ISLNK(st.st_mode) || S_ISREG(st.st_mode)) && ::unlinkat(dirFd, n.constData(), 0) == 0) {
            ++removed;
        }
    }
    return removed;
}

bool existsAt(int dirFd, const QByteArray &name)
{
    struct stat st;
    return ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

/// Opens `name` in the open folder `dirFd` for reading when it is a regular
/// file; -1 for anything else. Never follows a link, never blocks on a FIFO.
int openRegularAt(int dirFd, const QByteArray &name, struct stat *st)
{
    const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

/// Opens `rel` ("a/b/c") below the open folder `baseFd`, never through a link.
int openBelow(int baseFd, const QByteArray &rel, int flags)
{
    const QList<QByteArray> parts = rel.split('/');
    int cur = baseFd;
    FdGuard held;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const int next = ::openat(cur, parts[i].constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0)
            return -1;
        if (held.fd >= 0)
            ::close(held.fd);
        held.fd = cur = next;
    }
    return ::openat(cur, parts.last().constData(), flags | O_NOFOLLOW | O_CLOEXEC);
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

bool sameContentFd(int fa, int fb)
{
    struct stat sa, sb;
    if (::fstat(fa, &sa) != 0 || ::fstat(fb, &sb) != 0 || sa.st_size != sb.st_size)
        return false;
    if (::lseek(fa, 0, SEEK_SET) != 0 || ::lseek(fb, 0, SEEK_SET) != 0)
        return false;
    static constexpr size_t kChunk = 1 << 16;
    std::vector<char> ba(kChunk), bb(kChunk);
    for (;;) {
        size_t ga = 0, gb = 0;
        if (!readFull(fa, ba.data(), kChunk, ga) || !readFull(fb, bb.data(), kChunk, gb) || ga != gb)
            return false;
        if (ga == 0)
            return true;
        if (std::memcmp(ba.data(), bb.data(), ga) != 0)
            return false;
    }
}

QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString tooLongText() { return QStringLiteral("File name too long"); }

/// Puts a symbolic link to `target` at `name` in the open folder `dirFd`: made
/// under a temporary name there, then swapped in. Whatever stands at `name`
/// is replaced only when `acceptOld` takes it, and only that very item.
bool placeLinkAt(int dirFd, const QByteArray &name, const QByteArray &target,
                 const std::function<bool(const struct stat &)> &acceptOld, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (name.size() > NAME_MAX)
        return fail(tooLongText());
    QByteArray tmp;
    for (int i = 0; i < 100 && tmp.isEmpty(); ++i) {
        const QByteArray cand = temporaryName(kLinkPrefix);
        if (::symlinkat(target.constData(), dirFd, cand.constData()) == 0)
            tmp = cand;
        else if (errno != EEXIST)
            return fail(errnoText(errno));
    }
    if (tmp.isEmpty())
        return fail(errnoText(EEXIST));
    reached("link-made");
    auto failAndClean = [&](const QString &why) {
        ::unlinkat(dirFd, tmp.constData(), 0);
        return fail(why);
    };

    struct stat old;
    if (::fstatat(dirFd, name.constData(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return failAndClean(errnoText(errno));
        // Nothing there: take the name unless something took it meanwhile.
        if (::renameat2(dirFd, tmp.constData(), dirFd, name.constData(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EINVAL && errno != ENOSYS)
            return failAndClean(errnoText(errno));
        // No such rename here: a second name never replaces either.
        if (::linkat(dirFd, tmp.constData(), dirFd, name.constData(), 0) != 0)
            return failAndClean(errnoText(errno));
        ::unlinkat(dirFd, tmp.constData(), 0);
        return true;
    }
    if (!acceptOld(old))
        return failAndClean(QStringLiteral("something else stands there"));
    // Swap, then make sure what came out is what was looked at.
    if (::renameat2(dirFd, tmp.constData(), dirFd, name.constData(), RENAME_EXCHANGE) != 0) {
        if (errno != EINVAL && errno != ENOSYS)
            return failAndClean(errnoText(errno));
        if (::renameat(dirFd, tmp.constData(), dirFd, name.constData()) != 0)
            return failAndClean(errnoText(errno));
        return true;
    }
    reached("link-swapped");
    struct stat out;
    if (::fstatat(dirFd, tmp.constData(), &out, AT_SYMLINK_NOFOLLOW) == 0 && out.st_dev == old.st_dev
        && out.st_ino == old.st_ino) {
        ::unlinkat(dirFd, tmp.constData(), 0);
        return true;
    }
    // Replaced by something else in between: put it back.
    struct stat back;
    if (::renameat2(dirFd, tmp.constData(), dirFd, name.constData(), RENAME_EXCHANGE) == 0
        && ::fstatat(dirFd, tmp.constData(), &back, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(back.st_mode))
        ::unlinkat(dirFd, tmp.constData(), 0);
    return fail(QStringLiteral("the item was replaced meanwhile"));
}

// ---- zip sources that open their file only when libzip reads it, below the
// item's open folder and never through a link; a file replaced meanwhile by
// another (or by a link) is refused.
struct LazyFile {
    int baseFd = -1; ///< not owned; open while the archive is written
    QByteArray rel;
    zip_uint64_t size = 0;
    time_t mtime = 0;
    dev_t dev = 0;
    ino_t ino = 0;
    bool readOnce = false;
    int fd = -1;
    zip_error_t error;
};

zip_int64_t lazyCallback(void *userdata, void *data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    auto *f = static_cast<LazyFile *>(userdata);
    switch (cmd) {
    case ZIP_SOURCE_OPEN: {
        struct stat st;
        f->fd = openBelow(f->baseFd, f->rel, O_RDONLY | O_NONBLOCK);
        if (f->fd >= 0 && (::fstat(f->fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != f->dev
                           || st.st_ino != f->ino)) {
            ::close(f->fd);
            f->fd = -1;
            errno = ESTALE;
        }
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
        if (!f->readOnce) {
            f->readOnce = true;
            reached("zip-partial");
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
    int baseFd = -1;
    std::vector<Expected> expected;
    QString error;

    bool addFile(const QByteArray &rel, const QByteArray &entry, const struct stat &st)
    {
        auto *f = new LazyFile;
        f->baseFd = baseFd;
        f->rel = rel;
        f->size = zip_uint64_t(st.st_size);
        f->mtime = st.st_mtime;
        f->dev = st.st_dev;
        f->ino = st.st_ino;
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

    bool addLink(int dirFd, const QByteArray &name, const QByteArray &entry)
    {
        char buf[4096];
        const ssize_t n = ::readlinkat(dirFd, name.constData(), buf, sizeof buf);
        if (n < 0 || size_t(n) >= sizeof buf) {
            error = QStringLiteral("cannot read the link %1").arg(QFile::decodeName(entry));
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

/// Adds the contents of the folder `topRel` below the writer's open folder
/// (not the folder itself, which must still be `top`) with an explicit stack;
/// links are stored, never entered; other mounts refused.
bool addFolder(ZipWriter &w, const QByteArray &topRel, const struct stat &top)
{
    struct Item { QByteArray rel; QByteArray entry; };
    std::vector<Item> folders{{topRel, QByteArray()}};
    bool first = true;
    while (!folders.empty()) {
        const Item folder = folders.back();
        folders.pop_back();
        FdGuard fd(openBelow(w.baseFd, folder.rel, O_RDONLY | O_DIRECTORY));
        if (fd.fd < 0) {
            w.error = QStringLiteral("cannot read %1: %2").arg(QFile::decodeName(folder.rel), errnoText(errno));
            return false;
        }
        struct stat opened;
        if (first && (::fstat(fd.fd, &opened) != 0 || opened.st_dev != top.st_dev || opened.st_ino != top.st_ino)) {
            w.error = QStringLiteral("the item was replaced meanwhile");
            return false;
        }
        first = false;
        std::vector<QByteArray> names;
        if (!readFolderNames(fd.fd, names)) {
            w.error = errnoText(errno);
            return false;
        }
        for (const QByteArray &n : names) {
            const QByteArray rel = folder.rel + '/' + n;
            const QByteArray entry = folder.entry.isEmpty() ? n : folder.entry + '/' + n;
            struct stat st;
            if (::fstatat(fd.fd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                w.error = errnoText(errno);
                return false;
            }
            bool ok = true;
            if (S_ISLNK(st.st_mode)) {
                ok = w.addLink(fd.fd, n, entry);
            } else if (S_ISREG(st.st_mode)) {
                ok = w.addFile(rel, entry, st);
            } else if (S_ISDIR(st.st_mode)) {
                if (st.st_dev != top.st_dev) {
                    w.error = QStringLiteral("%1 is another volume").arg(QFile::decodeName(entry));
                    return false;
                }
                ok = w.addDir(entry);
                folders.push_back({rel, entry});
            } else {
                // A FIFO, socket or device cannot be archived: keep the item.
                w.error = QStringLiteral("%1 is not a file or folder").arg(QFile::decodeName(entry));
                return false;
            }
            if (!ok)
                return false;
        }
    }
    return true;
}

/// Reads the archive back through `fd` and compares its entries with what
/// was added.
bool verifyZip(int fd, const std::vector<Expected> &expected, QString &error)
{
    int err = 0;
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    zip_t *za = own >= 0 ? zip_fdopen(own, ZIP_CHECKCONS, &err) : nullptr;
    if (!za) {
        if (own >= 0)
            ::close(own);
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

/// Archives `srcName` of the open folder `srcDirFd` (which must still be the
/// item `src`) as `outName` in the open folder `outDirFd`, spelled `outDir`.
/// Written under a temporary name there, verified, then renamed into place
/// without replacing anything; on failure nothing is left.
bool writeZipAt(int srcDirFd, const QByteArray &srcName, const struct stat &src, int outDirFd,
                const QString &outDir, const QByteArray &outName, const QByteArray &entryName, QString *error,
                struct stat *placedOut = nullptr)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (outName.size() > NAME_MAX)
        return fail(tooLongText());
    QByteArray tmp;
    for (int i = 0; i < 100 && tmp.isEmpty(); ++i) {
        const QByteArray cand = temporaryName(kZipPrefix);
        if (!existsAt(outDirFd, cand))
            tmp = cand;
    }
    if (tmp.isEmpty())
        return fail(errnoText(EEXIST));
    auto failAndClean = [&](const QString &why) {
        ::unlinkat(outDirFd, tmp.constData(), 0);
        return fail(why);
    };

    int err = 0;
    ZipWriter w;
    w.baseFd = srcDirFd;
    // libzip writes its own temporary file beside the name it is given and
    // renames it by path: the name goes through the open folder, so a folder
    // swapped for a link after it was opened cannot lead the writing elsewhere.
    const QByteArray throughFd = "/proc/self/fd/" + QByteArray::number(outDirFd) + '/' + tmp;
    w.za = zip_open(throughFd.constData(), ZIP_CREATE | ZIP_EXCL, &err);
    if (!w.za)
        return fail(QStringLiteral("cannot make an archive in %1").arg(outDir));
    bool ok;
    if (S_ISREG(src.st_mode))
        ok = w.addFile(srcName, entryName, src);
    else if (S_ISDIR(src.st_mode))
        ok = addFolder(w, srcName, src);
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
        FdGuard fd(::openat(outDirFd, tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd.fd < 0)
            return fail(errnoText(errno));
        if (::write(fd.fd, emptyZip, sizeof emptyZip) != ssize_t(sizeof emptyZip))
            return failAndClean(QStringLiteral("cannot write the archive"));
    } else if (zip_close(w.za) != 0) {
        const QString why = QString::fromUtf8(zip_strerror(w.za));
        zip_discard(w.za);
        return failAndClean(why);
    }

    struct stat made;
    FdGuard check(openRegularAt(outDirFd, tmp, &made));
    if (check.fd < 0)
        return failAndClean(QStringLiteral("the archive cannot be read back"));
    QString why;
    if (!w.expected.empty() && !verifyZip(check.fd, w.expected, why))
        return failAndClean(why);
    reached("zip-written");
    // Into place only when whole; never over anything.
    if (::renameat2(outDirFd, tmp.constData(), outDirFd, outName.constData(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS)
            return failAndClean(errnoText(errno));
        if (::linkat(outDirFd, tmp.constData(), outDirFd, outName.constData(), 0) != 0)
            return failAndClean(errnoText(errno));
        ::unlinkat(outDirFd, tmp.constData(), 0);
    }
    struct stat placed;
    if (::fstatat(outDirFd, outName.constData(), &placed, AT_SYMLINK_NOFOLLOW) != 0 || placed.st_dev != made.st_dev
        || placed.st_ino != made.st_ino)
        return fail(QStringLiteral("the archive was replaced meanwhile"));
    if (placedOut)
        *placedOut = placed;
    reached("zip-placed");
    return true;
}

bool isLinkStat(const struct stat &st) { return S_ISLNK(st.st_mode); }

} // namespace

bool isTemporaryName(const QByteArray &name)
{
    return hasTemporaryForm(name, kLinkPrefix, false) || hasTemporaryForm(name, kZipPrefix, true)
        || hasTemporaryForm(name, kGonePrefix, false);
}

int removeTemporaryLeftovers(const QString &folder, bool *emptyAfter)
{
    if (emptyAfter)
        *emptyAfter = false;
    FdGuard dir(::open(enc(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.fd < 0)
        return 0;
    const int removed = removeLeftovers(dir.fd, kLinkPrefix, false) + removeLeftovers(dir.fd, kZipPrefix, true);
    std::vector<QByteArray> names;
    if (emptyAfter)
        *emptyAfter = readFolderNames(dir.fd, names) && names.empty();
    return removed;
}

void setMoveStepHook(MoveStepHook hook)
{
    g_stepHook.store(hook);
}

LinkReport replaceDuplicateByLink(const QString &copy, const QString &kept)
{
    LinkReport r;
    const QString why = refuseRemovalReason(copy);
    if (!why.isEmpty() || kept.isEmpty()) {
        r.error = why.isEmpty() ? QStringLiteral("no kept copy") : why;
        return r;
    }
    // Both are reached from the root without passing a link, and everything
    // after acts through the copy's folder as opened here.
    const OpenParent copyIn = openParentOf(copy);
    if (!copyIn.error.isEmpty() || copyIn.absent) {
        r.error = copyIn.absent ? errnoText(ENOENT) : copyIn.error;
        return r;
    }
    removeLeftovers(copyIn.fd, kLinkPrefix, false);
    const OpenParent keptIn = openParentOf(kept);
    struct stat sk, sc;
    FdGuard keptFd(keptIn.error.isEmpty() && !keptIn.absent ? openRegularAt(keptIn.fd, keptIn.name, &sk) : -1);
    if (keptFd.fd < 0) {
        r.error = QStringLiteral("the kept copy is not a regular file");
        return r;
    }
    if (::fstatat(copyIn.fd, copyIn.name.constData(), &sc, AT_SYMLINK_NOFOLLOW) != 0) {
        r.error = errnoText(errno);
        return r;
    }
    if (S_ISLNK(sc.st_mode)) {
        // Replaced by an earlier job of the same clean-up.
        char buf[4096];
        const ssize_t n = ::readlinkat(copyIn.fd, copyIn.name.constData(), buf, sizeof buf);
        r.replaced = n >= 0 && QFile::decodeName(QByteArray(buf, int(n))) == kept;
        if (!r.replaced)
            r.error = QStringLiteral("a link to another file");
        return r;
    }
    FdGuard copyFd(S_ISREG(sc.st_mode) ? openRegularAt(copyIn.fd, copyIn.name, &sc) : -1);
    if (copyFd.fd < 0) {
        r.error = QStringLiteral("not a regular file");
        return r;
    }
    if (sc.st_dev == sk.st_dev && sc.st_ino == sk.st_ino) {
        r.error = QStringLiteral("the copy is the kept file itself");
        return r;
    }
    if (!sameContentFd(copyFd.fd, keptFd.fd)) {
        r.error = QStringLiteral("the files differ");
        return r;
    }
    // Only the very file that was compared is replaced.
    const dev_t dev = sc.st_dev;
    const ino_t ino = sc.st_ino;
    QString error;
    if (!placeLinkAt(copyIn.fd, copyIn.name, enc(kept),
                     [dev, ino](const struct stat &old) {
                         return S_ISREG(old.st_mode) && old.st_dev == dev && old.st_ino == ino;
                     },
                     &error)) {
        r.error = error;
        return r;
    }
    r.replaced = true;
    return r;
}

bool placeLink(const QString &target, const QString &linkPath, QString *error)
{
    const OpenParent in = openParentOf(linkPath);
    if (!in.error.isEmpty() || in.absent) {
        if (error)
            *error = in.absent ? errnoText(ENOENT) : in.error;
        return false;
    }
    removeLeftovers(in.fd, kLinkPrefix, false);
    struct stat st;
    if (::fstatat(in.fd, in.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(st.st_mode)) {
        if (error)
            *error = QStringLiteral("%1 belongs to the user; no link made").arg(linkPath);
        return false;
    }
    return placeLinkAt(in.fd, in.name, enc(target), isLinkStat, error);
}

bool makeZip(const QString &source, const QString &zipPath, const QString &entryName, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The source's folder is reached from the root as a removal reaches it:
    // a folder swapped for a link cannot put another file into the archive.
    OpenParent in = openParentOf(source);
    if (!in.error.isEmpty() || in.absent)
        return fail(in.absent ? errnoText(ENOENT) : in.error);
    FdGuard srcDir(std::exchange(in.fd, -1));
    FdGuard outDir(::open(enc(folderOf(zipPath)).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (outDir.fd < 0)
        return fail(errnoText(errno));
    const QByteArray srcName = enc(nameOf(source));
    struct stat st;
    if (::fstatat(srcDir.fd, srcName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return fail(errnoText(errno));
    return writeZipAt(srcDir.fd, srcName, st, outDir.fd, folderOf(zipPath), enc(nameOf(zipPath)),
                      entryName.toUtf8(), error);
}

ArchiveReport moveIntoArchive(const QString &path, const QString &targetDir, bool leaveLink)
{
    ArchiveReport r;
    r.error = refuseRemovalReason(path);
    if (!r.error.isEmpty())
        return r;
    // The item's folder is opened once; the look, the archive's reading, the
    // link and the removal all act through it.
    const OpenParent item = openParentOf(path);
    if (!item.error.isEmpty()) {
        r.error = item.error;
        return r;
    }
    // A folder above that is missing may only be away for a moment (another
    // process renaming it): the item is not called gone then, only left alone.
    // An item missing from its own folder is gone (moved by a run that was cut
    // short, for one).
    if (item.absent) {
        r.error = QStringLiteral("a folder above the item is missing; the item is left alone");
        return r;
    }
    removeLeftovers(item.fd, kLinkPrefix, false);
    removeLeftovers(item.fd, kGonePrefix, false);
    const QByteArray linkName = item.name + ".zip";
    if (leaveLink && linkName.size() > NAME_MAX) {
        r.error = QStringLiteral("the name is too long for a link to its archive; the item stays");
        return r;
    }
    struct stat st;
    if (::fstatat(item.fd, item.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        r.originalGone = errno == ENOENT;
        r.error = r.originalGone ? QString() : errnoText(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        r.error = QStringLiteral("not a file or folder");
        return r;
    }
    if (leaveLink) {
        struct stat there;
        if (::fstatat(item.fd, linkName.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(there.st_mode)) {
            r.error = QStringLiteral("%1 belongs to the user; the item stays").arg(QFile::decodeName(linkName));
            return r;
        }
    }
    FdGuard target(::open(enc(targetDir).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (target.fd < 0) {
        r.error = QStringLiteral("the target folder is not a folder");
        return r;
    }
    removeLeftovers(target.fd, kZipPrefix, true);
    // The first name free both as an item and as an archive.
    QByteArray stored;
    for (int k = 0; k < 10000 && stored.isEmpty(); ++k) {
        const QByteArray cand = k == 0 ? item.name : item.name + QByteArray::number(k);
        if (cand.size() + 4 > NAME_MAX) {
            r.error = QStringLiteral("the name is too long for its archive; the item stays");
            return r;
        }
        if (!existsAt(target.fd, cand) && !existsAt(target.fd, cand + ".zip"))
            stored = cand;
    }
    if (stored.isEmpty()) {
        r.error = QStringLiteral("no free name in the target folder");
        return r;
    }
    const QByteArray archiveName = stored + ".zip";
    struct stat made;
    if (!writeZipAt(item.fd, item.name, st, target.fd, targetDir, archiveName, QFile::decodeName(stored).toUtf8(),
                    &r.error, &made))
        return r;
    const QString archive = targetDir + QLatin1Char('/') + QFile::decodeName(archiveName);
    if (leaveLink) {
        QString why;
        if (!placeLinkAt(item.fd, linkName, enc(archive), isLinkStat, &why)) {
            // No link, no move: the item stays, and the archive made for it goes.
            struct stat now;
            if (::fstatat(target.fd, archiveName.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
                && now.st_dev == made.st_dev && now.st_ino == made.st_ino)
                ::unlinkat(target.fd, archiveName.constData(), 0);
            r.error = why;
            return r;
        }
        r.link = path + QStringLiteral(".zip");
    }
    r.archive = archive;
    // Set aside first, so that a removal cut short never leaves half an item
    // under its own name; a later run finds it by its name and ends it.
    QByteArray aside;
    for (int i = 0; i < 100 && aside.isEmpty(); ++i) {
        const QByteArray cand = temporaryName(kGonePrefix);
        if (::renameat2(item.fd, item.name.constData(), item.fd, cand.constData(), RENAME_NOREPLACE) == 0)
            aside = cand;
        else if (errno != EEXIST)
            break;
    }
    struct stat moved;
    if (!aside.isEmpty()
        && (::fstatat(item.fd, aside.constData(), &moved, AT_SYMLINK_NOFOLLOW) != 0 || moved.st_dev != st.st_dev
            || moved.st_ino != st.st_ino)) {
        // Replaced in between by something else: back under its name.
        ::renameat2(item.fd, aside.constData(), item.fd, item.name.constData(), RENAME_NOREPLACE);
        r.error = QStringLiteral("the item was replaced meanwhile");
        return r;
    }
    reached("original-aside");
    const QByteArray removing = aside.isEmpty() ? item.name : aside;
    const RemoveReport removed = removeAt(item.fd, removing, st.st_dev, st.st_ino, RemoveMode::Recursive);
    if (!removed.gone) {
        // The archive stays as a copy; what is left of the original is the
        // user's still, under its own name.
        if (!aside.isEmpty())
            ::renameat2(item.fd, aside.constData(), item.fd, item.name.constData(), RENAME_NOREPLACE);
        r.error = removed.error;
        return r;
    }
    r.originalGone = true;
    return r;
}

} // namespace vex
