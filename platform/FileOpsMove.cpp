#include "platform/FileOpsMove.h"

#include "platform/FdGuard.h"
#include "platform/FileOps.h"
#include "platform/FileOpsText.h"
#include "platform/VisibleText.h"
#include "platform/WholeLook.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

QByteArray enc(const QString &p) { return QFile::encodeName(p); }

/// Asked between the steps of a move; null or false: go on.
using Halt = std::function<bool()>;

bool halted(const Halt *halt) { return halt && *halt && (*halt)(); }

/// Why a move that a stop ended left its item as it was.
QString moveStoppedReason()
{
    return FileOpsText::tr("it was stopped before the move was finished");
}

using vex::FdGuard;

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
/// name of ours: files of this user's, and with `linksToo` links (a link made
/// and not yet swapped in, or the copy it was swapped for). Never a folder: a
/// name alone never makes one ours, and an original set aside goes only by
/// the record of its move (settleInterruptedMoves).
void removeLeftovers(int dirFd, const char *prefix, bool libzipSuffix, bool linksToo)
{
    std::vector<QByteArray> names;
    if (!readFolderNames(dirFd, names))
        return;
    for (const QByteArray &n : names) {
        if (!hasTemporaryForm(n, prefix, libzipSuffix))
            continue;
        struct stat st;
        if (::fstatat(dirFd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && (S_ISREG(st.st_mode) || (linksToo && S_ISLNK(st.st_mode))) && st.st_uid == ::geteuid())
            ::unlinkat(dirFd, n.constData(), 0);
    }
}

bool existsAt(int dirFd, const QByteArray &name)
{
    struct stat st;
    return ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

/// True when `name` of the open folder is still the very item `dev`/`ino`.
bool isSame(int dirFd, const QByteArray &name, dev_t dev, ino_t ino)
{
    struct stat st;
    return ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == dev && st.st_ino == ino;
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
        return fail(errorReason(ENAMETOOLONG));
    QByteArray tmp;
    for (int i = 0; i < 100 && tmp.isEmpty(); ++i) {
        const QByteArray cand = temporaryName(kLinkPrefix);
        if (::symlinkat(target.constData(), dirFd, cand.constData()) == 0)
            tmp = cand;
        else if (errno != EEXIST)
            return fail(errorReason(errno));
    }
    if (tmp.isEmpty())
        return fail(errorReason(EEXIST));
    reached("link-made");
    auto failAndClean = [&](const QString &why) {
        ::unlinkat(dirFd, tmp.constData(), 0);
        return fail(why);
    };

    struct stat old;
    if (::fstatat(dirFd, name.constData(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return failAndClean(errorReason(errno));
        // Nothing there: take the name unless something took it meanwhile.
        if (::renameat2(dirFd, tmp.constData(), dirFd, name.constData(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EINVAL && errno != ENOSYS)
            return failAndClean(errorReason(errno));
        // No such rename here: a second name never replaces either.
        if (::linkat(dirFd, tmp.constData(), dirFd, name.constData(), 0) != 0)
            return failAndClean(errorReason(errno));
        ::unlinkat(dirFd, tmp.constData(), 0);
        return true;
    }
    if (!acceptOld(old))
        return failAndClean(FileOpsText::tr("something else stands where the link goes"));
    // Swap, then make sure what came out is what was looked at.
    if (::renameat2(dirFd, tmp.constData(), dirFd, name.constData(), RENAME_EXCHANGE) != 0) {
        if (errno != EINVAL && errno != ENOSYS)
            return failAndClean(errorReason(errno));
        if (::renameat(dirFd, tmp.constData(), dirFd, name.constData()) != 0)
            return failAndClean(errorReason(errno));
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
    return fail(FileOpsText::tr("the item was replaced meanwhile"));
}

/// Files, folders and links by identity: what a look saw, or what went into
/// an archive, with the state each was in then. Kept as a sorted list.
class EntryIds
{
public:
    void add(const struct stat &st)
    {
        m_entries.push_back({st.st_dev, st.st_ino, S_ISDIR(st.st_mode), quint64(st.st_nlink), qint64(st.st_size),
                             st.st_mtim, st.st_ctim});
    }
    /// Sorts what was added; holds() asks only after this.
    void seal()
    {
        const auto byId = [](const Entry &a, const Entry &b) { return a.id() < b.id(); };
        std::stable_sort(m_entries.begin(), m_entries.end(), byId);
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                    [](const Entry &a, const Entry &b) { return a.id() == b.id(); }),
                        m_entries.end());
    }
    bool holds(dev_t dev, ino_t ino) const { return find(dev, ino) != nullptr; }
    /// True when `e` is still as it was added: the same folder, or the same
    /// file or link unchanged since, by its size, its modification time and
    /// its change time. A name of it that went since (another removal, or
    /// this one taking another of its names) changes the change time alone,
    /// and is let pass. A folder's times change as its entries go; they are
    /// judged each by itself.
    bool holdsAsAdded(const EntryLook &e) const
    {
        const Entry *was = find(e.dev, e.ino);
        if (!was || was->folder != S_ISDIR(e.mode))
            return false;
        return was->folder
            || (was->size == e.size && same(was->mtime, e.mtime)
                && (same(was->ctime, e.ctime) || e.links < was->links));
    }

private:
    struct Entry {
        dev_t dev;
        ino_t ino;
        bool folder;
        quint64 links;
        qint64 size;
        struct timespec mtime, ctime;
        std::pair<dev_t, ino_t> id() const { return {dev, ino}; }
    };
    static bool same(const struct timespec &a, const struct timespec &b)
    {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }
    const Entry *find(dev_t dev, ino_t ino) const
    {
        const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), std::make_pair(dev, ino),
                                         [](const Entry &a, const std::pair<dev_t, ino_t> &id) { return a.id() < id; });
        return it != m_entries.end() && it->dev == dev && it->ino == ino ? &*it : nullptr;
    }
    std::vector<Entry> m_entries;
};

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
    const Halt *halt = nullptr; ///< not owned; asked before each read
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
        reached("zip-read");
        // However well the data packs, a stop ends the writing at the next read.
        if (halted(f->halt)) {
            zip_error_set(&f->error, ZIP_ER_CANCELLED, 0);
            return -1;
        }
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

/// Why libzip failed, in the words of the module: the system's error when
/// there is one.
QString zipErrorText(zip_t *za)
{
    zip_error_t *e = zip_get_error(za);
    if (zip_error_system_type(e) == ZIP_ET_SYS && zip_error_code_system(e) != 0)
        return errorReason(zip_error_code_system(e));
    return FileOpsText::tr("the archive cannot be written");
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
    const EntryIds *seen = nullptr; ///< when given, an entry not among these is refused
    EntryIds *written = nullptr;    ///< when given, gets every entry that goes in
    const Halt *halt = nullptr;     ///< when given, asked before each entry and each read

    /// Takes the entry `st` (spelled `entry`, empty for the item) into the
    /// archive: only what the look saw, so the archive's reach covers it.
    bool admit(const struct stat &st, const QByteArray &entry)
    {
        if (seen && !seen->holds(st.st_dev, st.st_ino)) {
            error = entry.isEmpty() ? FileOpsText::tr("the item was replaced meanwhile")
                                    : FileOpsText::tr("%1 came into the item after it was looked at")
                                          .arg(QFile::decodeName(entry));
            return false;
        }
        if (written)
            written->add(st);
        return true;
    }

    bool addFile(const QByteArray &rel, const QByteArray &entry, const struct stat &st, bool isItem = false)
    {
        if (!admit(st, isItem ? QByteArray() : entry))
            return false;
        auto *f = new LazyFile;
        f->baseFd = baseFd;
        f->rel = rel;
        f->size = zip_uint64_t(st.st_size);
        f->mtime = st.st_mtime;
        f->dev = st.st_dev;
        f->ino = st.st_ino;
        f->halt = halt;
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

    bool addLink(int dirFd, const QByteArray &name, const QByteArray &entry, const struct stat &st)
    {
        if (!admit(st, entry))
            return false;
        char buf[4096];
        const ssize_t n = ::readlinkat(dirFd, name.constData(), buf, sizeof buf);
        // What was read must be the very link that was admitted.
        if (n < 0 || size_t(n) >= sizeof buf || !isSame(dirFd, name, st.st_dev, st.st_ino)) {
            error = FileOpsText::tr("the link %1 cannot be read").arg(QFile::decodeName(entry));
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

    bool addDir(const QByteArray &entry, const struct stat &st)
    {
        if (!admit(st, entry))
            return false;
        if (zip_dir_add(za, entry.constData(), ZIP_FL_ENC_UTF_8) < 0)
            return fail();
        expected.push_back({entry + '/', 0});
        return true;
    }

    bool fail()
    {
        error = zipErrorText(za);
        return false;
    }
};

/// Adds the contents of the folder `topRel` below the writer's open folder
/// (not the folder itself, which must still be `top`) with an explicit stack;
/// links are stored, never entered; other mounts refused. Each folder is
/// read only while it is still the folder that was listed.
bool addFolder(ZipWriter &w, const QByteArray &topRel, const struct stat &top)
{
    struct Item { QByteArray rel; QByteArray entry; dev_t dev; ino_t ino; };
    if (!w.admit(top, QByteArray()))
        return false;
    std::vector<Item> folders{{topRel, QByteArray(), top.st_dev, top.st_ino}};
    while (!folders.empty()) {
        const Item folder = folders.back();
        folders.pop_back();
        FdGuard fd(openBelow(w.baseFd, folder.rel, O_RDONLY | O_DIRECTORY));
        if (fd.fd < 0) {
            w.error = FileOpsText::tr("%1 cannot be read (%2)").arg(QFile::decodeName(folder.rel), errorReason(errno));
            return false;
        }
        struct stat opened;
        if (::fstat(fd.fd, &opened) != 0 || opened.st_dev != folder.dev || opened.st_ino != folder.ino) {
            w.error = folder.entry.isEmpty()
                ? FileOpsText::tr("the item was replaced meanwhile")
                : FileOpsText::tr("%1 was replaced meanwhile").arg(QFile::decodeName(folder.entry));
            return false;
        }
        std::vector<QByteArray> names;
        if (!readFolderNames(fd.fd, names)) {
            w.error = errorReason(errno);
            return false;
        }
        for (const QByteArray &n : names) {
            if (halted(w.halt)) {
                w.error = moveStoppedReason();
                return false;
            }
            const QByteArray rel = folder.rel + '/' + n;
            const QByteArray entry = folder.entry.isEmpty() ? n : folder.entry + '/' + n;
            struct stat st;
            if (::fstatat(fd.fd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                w.error = errorReason(errno);
                return false;
            }
            bool ok = true;
            if (S_ISLNK(st.st_mode)) {
                ok = w.addLink(fd.fd, n, entry, st);
            } else if (S_ISREG(st.st_mode)) {
                ok = w.addFile(rel, entry, st);
            } else if (S_ISDIR(st.st_mode)) {
                if (st.st_dev != top.st_dev) {
                    w.error = FileOpsText::tr("%1 is another volume").arg(QFile::decodeName(entry));
                    return false;
                }
                ok = w.addDir(entry, st);
                folders.push_back({rel, entry, st.st_dev, st.st_ino});
            } else {
                // A FIFO, socket or device cannot be archived: keep the item.
                w.error = FileOpsText::tr("%1 is not a file or folder").arg(QFile::decodeName(entry));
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
        error = FileOpsText::tr("the archive cannot be read back");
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
        error = FileOpsText::tr("the archive does not hold what was written");
    return ok;
}

// ---- who may read an archive

/// Who besides its owner could read an item and everything in it, as far as
/// its archive may let them. Narrowed by every entry and every folder above.
struct ArchiveReach {
    mode_t bits = 0;          ///< the item's bits for group and others that an archive may carry
    gid_t group = gid_t(-1);  ///< the item's group
    bool groupMay = false;    ///< every member of that group could read all of it
    bool othersMay = false;   ///< everyone could read all of it
};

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

/// Narrows `reach` by the item, or anything in it, open at `fd`: a folder
/// must let its readers list and enter it, a file read it.
void narrowReach(ArchiveReach &reach, const struct stat &st, int fd)
{
    narrowReach(reach, st, fd, S_ISDIR(st.st_mode) ? (S_IROTH | S_IXOTH) : S_IROTH);
}

/// The reach of the item open at `fd`, before anything in it or above it is
/// looked at.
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

/// Gives the whole archive open at `fd` the access its item's reach allows
/// and nothing more: an ACL it inherited from its folder goes, so that only
/// the bits of archiveModeFor speak.
bool setArchiveAccess(int fd, const ArchiveReach &reach)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !dropAcls(fd))
        return false;
    return ::fchmod(fd, archiveModeFor(reach, st.st_gid)) == 0;
}

/// Archives `srcName` of the open folder `srcDirFd` (which must still be the
/// item `src`) as `outName` in the open folder `outDirFd`, spelled `outDir`.
/// Written under a temporary name there, verified, then renamed into place
/// without replacing anything; on failure nothing is left.
/// How an archive is made beyond its source and place.
struct ZipPlan {
    ArchiveReach reach;  ///< who may read it, once it is whole; only its owner before
    const EntryIds *seen = nullptr; ///< when given, what the archive may hold
    EntryIds *written = nullptr;    ///< when given, gets what went in
    QByteArray tmp;      ///< its temporary name; empty: one is picked
    /// Called with the whole archive before it is renamed into place; false stops.
    std::function<bool(const struct stat &)> beforePlace;
    /// Asked while the archive is written; once it says stop, nothing is left of it.
    Halt halt;
};

/// libzip's question between the blocks and the entries it writes.
int cancelWriting(zip_t *, void *halt)
{
    return halted(static_cast<const Halt *>(halt)) ? 1 : 0;
}

bool writeZipAt(int srcDirFd, const QByteArray &srcName, const struct stat &src, int outDirFd,
                const QString &outDir, const QByteArray &outName, const QByteArray &entryName, QString *error,
                struct stat *placedOut = nullptr, const ZipPlan &plan = ZipPlan())
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (outName.size() > NAME_MAX)
        return fail(errorReason(ENAMETOOLONG));
    QByteArray tmp = plan.tmp;
    for (int i = 0; i < 100 && tmp.isEmpty(); ++i) {
        const QByteArray cand = temporaryName(kZipPrefix);
        if (!existsAt(outDirFd, cand))
            tmp = cand;
    }
    if (tmp.isEmpty())
        return fail(errorReason(EEXIST));
    // The archive's file is ours from the start and only ours while it is
    // written: libzip gives the file it writes the bits of the file it
    // replaces (an ACL inherited from the folder is masked off by them), and
    // it is widened only once whole, by what went in.
    FdGuard first(::openat(outDirFd, tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (first.fd < 0)
        return fail(errorReason(errno));
    auto failAndClean = [&](const QString &why) {
        ::unlinkat(outDirFd, tmp.constData(), 0);
        // Whatever it came to, a stop asked for is why.
        return fail(halted(&plan.halt) ? moveStoppedReason() : why);
    };

    int err = 0;
    ZipWriter w;
    w.baseFd = srcDirFd;
    w.seen = plan.seen;
    w.written = plan.written;
    w.halt = plan.halt ? &plan.halt : nullptr;
    // libzip writes its own temporary file beside the name it is given and
    // renames it by path: the name goes through the open folder, so a folder
    // swapped for a link after it was opened cannot lead the writing elsewhere.
    const QByteArray throughFd = "/proc/self/fd/" + QByteArray::number(outDirFd) + '/' + tmp;
    w.za = zip_open(throughFd.constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!w.za)
        return failAndClean(FileOpsText::tr("no archive can be made in %1").arg(outDir));
    // libzip drops the file it was writing when it is cancelled.
    if (w.halt && zip_register_cancel_callback_with_state(w.za, cancelWriting, nullptr,
                                                           const_cast<Halt *>(w.halt)) != 0) {
        zip_discard(w.za);
        return failAndClean(FileOpsText::tr("the archive cannot be written"));
    }
    bool ok;
    if (S_ISREG(src.st_mode))
        ok = w.addFile(srcName, entryName, src, true);
    else if (S_ISDIR(src.st_mode))
        ok = addFolder(w, srcName, src);
    else {
        w.error = FileOpsText::tr("it is not a file or folder");
        ok = false;
    }
    if (!ok) {
        zip_discard(w.za);
        return failAndClean(w.error);
    }
    if (w.expected.empty()) {
        // libzip writes no file for an archive without entries.
        zip_discard(w.za);
        static const char emptyZip[22] = {'P', 'K', 5, 6};
        if (::write(first.fd, emptyZip, sizeof emptyZip) != ssize_t(sizeof emptyZip))
            return failAndClean(FileOpsText::tr("the archive cannot be written"));
    } else if (zip_close(w.za) != 0) {
        const QString why = zipErrorText(w.za);
        zip_discard(w.za);
        return failAndClean(why);
    }

    struct stat made;
    FdGuard check(openRegularAt(outDirFd, tmp, &made));
    if (check.fd < 0)
        return failAndClean(FileOpsText::tr("the archive cannot be read back"));
    QString why;
    if (!w.expected.empty() && !verifyZip(check.fd, w.expected, why))
        return failAndClean(why);
    // Whole and checked: only now may others read it (its group is the
    // folder's or ours, as the file system gave it).
    if (!setArchiveAccess(check.fd, plan.reach))
        return failAndClean(errorReason(errno));
    if (plan.written)
        plan.written->seal();
    if (plan.beforePlace && !plan.beforePlace(made))
        return failAndClean(FileOpsText::tr("the move cannot be recorded"));
    reached("zip-written");
    // Into place only when whole; never over anything.
    if (::renameat2(outDirFd, tmp.constData(), outDirFd, outName.constData(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS)
            return failAndClean(errorReason(errno));
        if (::linkat(outDirFd, tmp.constData(), outDirFd, outName.constData(), 0) != 0)
            return failAndClean(errorReason(errno));
        ::unlinkat(outDirFd, tmp.constData(), 0);
    }
    struct stat placed;
    if (::fstatat(outDirFd, outName.constData(), &placed, AT_SYMLINK_NOFOLLOW) != 0 || placed.st_dev != made.st_dev
        || placed.st_ino != made.st_ino)
        return fail(FileOpsText::tr("the archive was replaced meanwhile"));
    if (placedOut)
        *placedOut = placed;
    reached("zip-placed");
    return true;
}

bool isLinkStat(const struct stat &st) { return S_ISLNK(st.st_mode); }

// ---- whether an item can go whole

/// Why the look keeps the item `name` (of kind `itemMode`), in this module's words.
QString refusalText(const WholeLook &look, const QByteArray &name, mode_t itemMode)
{
    const bool theFile = !look.atHolder && look.where == name && !S_ISDIR(itemMode);
    const QString where = look.atHolder ? FileOpsText::tr("the item's folder") : QFile::decodeName(look.where);
    switch (look.hindrance) {
    case Hindrance::None:
        return QString();
    case Hindrance::Unreadable:
        return theFile ? FileOpsText::tr("the item cannot be read") : FileOpsText::tr("%1 cannot be read").arg(where);
    case Hindrance::Flagged:
        return theFile ? FileOpsText::tr("the item is immutable or append-only")
                       : FileOpsText::tr("%1 is immutable or append-only").arg(where);
    case Hindrance::Unwritable:
        return FileOpsText::tr("%1 cannot be changed (%2)").arg(where, errorReason(look.error));
    case Hindrance::OthersOwn:
        return FileOpsText::tr("%1 keeps what others own").arg(where);
    case Hindrance::Mount:
        return FileOpsText::tr("%1 is a mount point").arg(where);
    case Hindrance::NotFileOrFolder:
        return FileOpsText::tr("%1 is not a file or folder").arg(where);
    case Hindrance::TooDeep:
        return FileOpsText::tr("%1 is nested too deep to be looked through").arg(where);
    case Hindrance::Stopped:
        return moveStoppedReason();
    }
    return QString();
}

struct ItemLook {
    QString refusal;       ///< why the item cannot go whole; empty when it can
    ArchiveReach reach;    ///< who its archive may be readable by
    EntryIds seen;         ///< what the reach was judged by: the item and everything in it
    qint64 entries = 0;    ///< the item and everything in it
};

/// Looks at the item `name` of the open folder `parentFd` (which must still
/// be `st`) and everything in it before any of it is touched; the archive is
/// never readable by more than the item.
ItemLook lookAtItem(int parentFd, const QByteArray &name, const struct stat &st, const Halt &halt = Halt())
{
    ItemLook w;
    // The item comes first, then everything in it, each while still open; a
    // link is read by whoever may list its folder, so it narrows nothing.
    bool first = true;
    const WholeLook look = vex::lookWhole(parentFd, name, st, true, [&](int fd, const struct stat &es) {
        w.seen.add(es);
        if (fd < 0)
            return;
        if (first)
            w.reach = reachOfItem(es, fd);
        else
            narrowReach(w.reach, es, fd);
        first = false;
    }, halt);
    w.seen.seal();
    w.refusal = refusalText(look, name, st.st_mode);
    w.entries = look.entries;
    if (w.refusal.isEmpty() && !first)
        narrowReachByFoldersAbove(w.reach, parentFd);
    return w;
}

/// Shows `visit` the item `name` of the open folder and everything in it,
/// never through a link, until it says no (false then). Folders that cannot
/// be read are passed by.
bool forEachEntry(int parentFd, const QByteArray &name, const std::function<bool(const EntryLook &)> &visit)
{
    const EntryLook st = lookAtEntry(parentFd, name.constData());
    if (st.err != 0)
        return true;
    if (!visit(st))
        return false;
    if (!S_ISDIR(st.mode))
        return true;
    std::vector<QByteArray> folders{name};
    while (!folders.empty()) {
        const QByteArray rel = folders.back();
        folders.pop_back();
        FdGuard dir(openBelow(parentFd, rel, O_RDONLY | O_DIRECTORY | O_NONBLOCK));
        std::vector<QByteArray> names;
        if (dir.fd < 0 || !readFolderNames(dir.fd, names))
            continue;
        for (const QByteArray &n : names) {
            const EntryLook es = lookAtEntry(dir.fd, n.constData());
            if (es.err != 0)
                continue;
            if (!visit(es))
                return false;
            if (S_ISDIR(es.mode))
                folders.push_back(rel + '/' + n);
        }
    }
    return true;
}

/// How many entries the item `name` of the open folder holds, itself counted.
qint64 countEntries(int parentFd, const QByteArray &name)
{
    qint64 count = 0;
    forEachEntry(parentFd, name, [&count](const EntryLook &) {
        ++count;
        return true;
    });
    return count;
}

// ---- the record of a move under way, in the user's own state folder

constexpr char kRecordPrefix[] = "move-";
constexpr char kRecordTmpPrefix[] = ".tmp-";
constexpr char kRecordHeader[] = "vexilon archive move 1";
constexpr qint64 kRecordMax = 64 * 1024;

struct MoveRecord {
    QByteArray item;       ///< the item's path
    dev_t dev = 0;         ///< the item as looked at
    ino_t ino = 0;
    qint64 entries = 0;    ///< what it held
    QByteArray target;     ///< the target folder's path
    QByteArray archive;    ///< the archive's name there
    QByteArray tmpZip;     ///< its temporary name there
    QByteArray aside;      ///< the name the item is set aside under
    QByteArray link;       ///< the link's name beside the item; empty: none
    QByteArray linkTarget; ///< what the link holds
    bool made = false;     ///< the archive is whole (under its temporary name or its own)
    dev_t madeDev = 0;
    ino_t madeIno = 0;
};

QByteArray serialize(const MoveRecord &m)
{
    QByteArray out = QByteArray(kRecordHeader) + '\n';
    auto put = [&out](const char *key, const QByteArray &value) { out += key + (' ' + value.toHex()) + '\n'; };
    auto num = [&out](const char *key, qulonglong n) { out += key + (' ' + QByteArray::number(n)) + '\n'; };
    put("item", m.item);
    num("dev", m.dev);
    num("ino", m.ino);
    num("entries", qulonglong(m.entries));
    put("target", m.target);
    put("archive", m.archive);
    put("tmpzip", m.tmpZip);
    put("aside", m.aside);
    put("link", m.link);
    put("linktarget", m.linkTarget);
    if (m.made) {
        num("madedev", m.madeDev);
        num("madeino", m.madeIno);
    }
    return out;
}

bool parse(const QByteArray &data, MoveRecord &m)
{
    const QList<QByteArray> lines = data.split('\n');
    if (lines.isEmpty() || lines.first() != kRecordHeader)
        return false;
    QHash<QByteArray, QByteArray> v;
    for (const QByteArray &line : lines.mid(1)) {
        const int sp = line.indexOf(' ');
        if (sp > 0)
            v.insert(line.left(sp), line.mid(sp + 1));
    }
    auto bytes = [&v](const char *key) { return QByteArray::fromHex(v.value(key)); };
    auto number = [&v](const char *key, bool *ok) { return v.value(key).toULongLong(ok); };
    bool ok1 = false, ok2 = false, ok3 = false;
    m.item = bytes("item");
    m.dev = dev_t(number("dev", &ok1));
    m.ino = ino_t(number("ino", &ok2));
    m.entries = qint64(number("entries", &ok3));
    m.target = bytes("target");
    m.archive = bytes("archive");
    m.tmpZip = bytes("tmpzip");
    m.aside = bytes("aside");
    m.link = bytes("link");
    m.linkTarget = bytes("linktarget");
    bool ok4 = false, ok5 = false;
    m.madeDev = dev_t(number("madedev", &ok4));
    m.madeIno = ino_t(number("madeino", &ok5));
    m.made = ok4 && ok5;
    // Only names of our own form act on anything.
    return ok1 && ok2 && ok3 && m.item.startsWith('/') && m.target.startsWith('/')
        && hasTemporaryForm(m.tmpZip, kZipPrefix, false) && hasTemporaryForm(m.aside, kGonePrefix, false)
        && !m.archive.isEmpty() && !m.archive.contains('/') && !m.link.contains('/');
}

/// The user's own folder `folder`, opened (made when `create`) from the root
/// without passing a link; refused unless it is this user's and nobody else
/// may write in it.
int openOwnFolder(const QString &folder, bool create, QString *why)
{
    for (int tries = 0; tries < 16; ++tries) {
        const OpenParent in = openParentOf(folder);
        if (!in.error.isEmpty()) {
            *why = in.error;
            return -1;
        }
        if (in.absent) {
            if (!create) {
                *why = errorReason(ENOENT);
                return -1;
            }
            // Make the highest folder that is missing, then look again.
            QString up = folderOf(folder);
            while (up.size() > 1 && openParentOf(up).absent)
                up = folderOf(up);
            const OpenParent upIn = openParentOf(up);
            if (!upIn.error.isEmpty() || upIn.absent || (::mkdirat(upIn.fd, upIn.name.constData(), 0700) != 0
                                                         && errno != EEXIST)) {
                *why = upIn.error.isEmpty() ? errorReason(errno) : upIn.error;
                return -1;
            }
            continue;
        }
        const int fd = ::openat(in.fd, in.name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT && create && ::mkdirat(in.fd, in.name.constData(), 0700) == 0)
                continue;
            *why = errorReason(errno);
            return -1;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 022)) {
            ::close(fd);
            *why = FileOpsText::tr("%1 is not this user's own folder").arg(folder);
            return -1;
        }
        return fd;
    }
    *why = FileOpsText::tr("%1 cannot be made").arg(folder);
    return -1;
}

/// Writes `data` as the record `name` of the open folder: a new file, then a rename.
bool writeRecordAt(int dirFd, const QByteArray &name, const QByteArray &data)
{
    const QByteArray tmp = temporaryName(kRecordTmpPrefix);
    FdGuard fd(::openat(dirFd, tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.fd < 0)
        return false;
    bool ok = ::write(fd.fd, data.constData(), size_t(data.size())) == ssize_t(data.size()) && ::fsync(fd.fd) == 0;
    ok = ok && ::renameat(dirFd, tmp.constData(), dirFd, name.constData()) == 0;
    if (!ok) {
        ::unlinkat(dirFd, tmp.constData(), 0);
        return false;
    }
    ::fsync(dirFd);
    return true;
}

/// Reads the record `name` of the open folder: a regular file of this user's, never through a link.
bool readRecordAt(int dirFd, const QByteArray &name, MoveRecord &m)
{
    struct stat st;
    FdGuard fd(openRegularAt(dirFd, name, &st));
    if (fd.fd < 0 || st.st_uid != ::geteuid() || st.st_size > kRecordMax)
        return false;
    QByteArray data(int(st.st_size), Qt::Uninitialized);
    size_t got = 0;
    return readFull(fd.fd, data.data(), size_t(data.size()), got) && got == size_t(data.size()) && parse(data, m);
}

/// A move's record, held while the move is under way: the journal folder is
/// kept share-locked, so that a settling run elsewhere leaves it alone.
class Journal
{
public:
    QString open(const QString &folder)
    {
        QString why;
        m_dir.fd = openOwnFolder(folder, true, &why);
        if (m_dir.fd < 0)
            return why;
        if (::flock(m_dir.fd, LOCK_SH) != 0)
            return errorReason(errno);
        m_name = temporaryName(kRecordPrefix);
        return QString();
    }
    bool write(const MoveRecord &m) { return m_dir.fd < 0 || writeRecordAt(m_dir.fd, m_name, serialize(m)); }
    void drop()
    {
        if (m_dir.fd >= 0 && !m_name.isEmpty())
            ::unlinkat(m_dir.fd, m_name.constData(), 0);
        m_name.clear();
    }
    bool active() const { return m_dir.fd >= 0; }

private:
    FdGuard m_dir;
    QByteArray m_name;
};

bool linkHolds(int dirFd, const QByteArray &name, const QByteArray &target)
{
    char buf[4096];
    const ssize_t n = ::readlinkat(dirFd, name.constData(), buf, sizeof buf);
    return n >= 0 && QByteArray(buf, int(n)) == target;
}

/// Takes back a move whose item is set aside as `m.aside` in `itemFd` (or
/// still under `itemName`): the item back under its name, its link and its
/// archive away. The archive stays when less of the item is left than was
/// there, or when `partWent` (it then holds the only copy of what went).
/// False when the item cannot get its name back.
bool takeBack(int itemFd, const QByteArray &itemName, int targetFd, const MoveRecord &m, bool *archiveKept,
              bool partWent = false)
{
    *archiveKept = false;
    if (isSame(itemFd, m.aside, m.dev, m.ino)
        && ::renameat2(itemFd, m.aside.constData(), itemFd, itemName.constData(), RENAME_NOREPLACE) != 0)
        return false;
    if (!m.link.isEmpty() && linkHolds(itemFd, m.link, m.linkTarget))
        ::unlinkat(itemFd, m.link.constData(), 0);
    if (targetFd >= 0 && m.made) {
        const bool whole = !partWent && isSame(itemFd, itemName, m.dev, m.ino)
            && countEntries(itemFd, itemName) >= m.entries;
        if (whole) {
            for (const QByteArray &n : {m.archive, m.tmpZip})
                if (isSame(targetFd, n, m.madeDev, m.madeIno))
                    ::unlinkat(targetFd, n.constData(), 0);
        } else {
            *archiveKept = isSame(targetFd, m.archive, m.madeDev, m.madeIno);
        }
    }
    return true;
}

/// Removes the temporary archive `tmp` of the open target folder and the
/// file libzip was writing beside it.
void clearTemporaryArchive(int targetFd, const QByteArray &tmp)
{
    std::vector<QByteArray> names;
    if (!readFolderNames(targetFd, names))
        return;
    for (const QByteArray &n : names) {
        if (n != tmp && !(n.startsWith(tmp + '.') && hasTemporaryForm(n, kZipPrefix, true)))
            continue;
        struct stat st;
        if (::fstatat(targetFd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid())
            ::unlinkat(targetFd, n.constData(), 0);
    }
}

/// Ends one recorded move; false when it must wait (its item's folder cannot be reached now).
bool settle(const MoveRecord &m)
{
    const QString itemPath = QFile::decodeName(m.item);
    FdGuard target(openFolderNoLinks(m.target));
    if (target.fd >= 0)
        clearTemporaryArchive(target.fd, m.tmpZip);
    if (!refuseRemovalReason(itemPath).isEmpty())
        return true; // never a place a removal may act on: nothing of ours there
    const OpenParent item = openParentOf(itemPath);
    if (!item.error.isEmpty() || item.absent)
        return false;
    // Links of ours never renamed into place.
    removeLeftovers(item.fd, kLinkPrefix, false, true);
    const bool archived = target.fd >= 0 && m.made && isSame(target.fd, m.archive, m.madeDev, m.madeIno);
    const bool linked = m.link.isEmpty() || linkHolds(item.fd, m.link, m.linkTarget);
    if (isSame(item.fd, m.aside, m.dev, m.ino) && archived && linked) {
        // Archive and link were in place: what is left of the item goes.
        if (removeAt(item.fd, m.aside, m.dev, m.ino, RemoveMode::Recursive).gone) {
            qInfo("archive move of %s finished", qUtf8Printable(visibleText(itemPath)));
            return true;
        }
    }
    if (!isSame(item.fd, m.aside, m.dev, m.ino) && !isSame(item.fd, item.name, m.dev, m.ino)) {
        // The item went whole (or its owner took it): the archive and link stand.
        return true;
    }
    bool archiveKept = false;
    if (!takeBack(item.fd, item.name, target.fd, m, &archiveKept))
        return false;
    qInfo("archive move of %s taken back%s", qUtf8Printable(visibleText(itemPath)),
          archiveKept ? "; part of it went, its archive stays" : "");
    return true;
}

} // namespace

bool isTemporaryName(const QByteArray &name)
{
    return hasTemporaryForm(name, kLinkPrefix, false) || hasTemporaryForm(name, kZipPrefix, true)
        || hasTemporaryForm(name, kGonePrefix, false);
}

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

/// The target folder opened for a move: only while it still is the very
/// folder prepared and still fit to hold archives. -1 and why otherwise.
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

} // namespace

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

void setMoveStepHook(MoveStepHook hook)
{
    g_stepHook.store(hook);
}

LinkReport replaceDuplicateByLink(const QString &copy, const QString &kept)
{
    LinkReport r;
    const QString why = refuseRemovalReason(copy);
    if (!why.isEmpty() || kept.isEmpty()) {
        r.error = why.isEmpty() ? FileOpsText::tr("there is no kept copy") : why;
        return r;
    }
    // Both are reached from the root without passing a link, and everything
    // after acts through the copy's folder as opened here.
    const OpenParent copyIn = openParentOf(copy);
    if (!copyIn.error.isEmpty() || copyIn.absent) {
        r.error = copyIn.absent ? errorReason(ENOENT) : copyIn.error;
        return r;
    }
    removeLeftovers(copyIn.fd, kLinkPrefix, false, true);
    const OpenParent keptIn = openParentOf(kept);
    struct stat sk, sc;
    FdGuard keptFd(keptIn.error.isEmpty() && !keptIn.absent ? openRegularAt(keptIn.fd, keptIn.name, &sk) : -1);
    if (keptFd.fd < 0) {
        r.error = FileOpsText::tr("the kept copy is not a regular file");
        return r;
    }
    if (::fstatat(copyIn.fd, copyIn.name.constData(), &sc, AT_SYMLINK_NOFOLLOW) != 0) {
        r.error = errorReason(errno);
        return r;
    }
    if (S_ISLNK(sc.st_mode)) {
        // Replaced by an earlier job of the same clean-up.
        char buf[4096];
        const ssize_t n = ::readlinkat(copyIn.fd, copyIn.name.constData(), buf, sizeof buf);
        r.replaced = n >= 0 && QFile::decodeName(QByteArray(buf, int(n))) == kept;
        if (!r.replaced)
            r.error = FileOpsText::tr("it is a link to another file");
        return r;
    }
    FdGuard copyFd(S_ISREG(sc.st_mode) ? openRegularAt(copyIn.fd, copyIn.name, &sc) : -1);
    if (copyFd.fd < 0) {
        r.error = FileOpsText::tr("it is not a regular file");
        return r;
    }
    if (sc.st_dev == sk.st_dev && sc.st_ino == sk.st_ino) {
        r.error = FileOpsText::tr("the copy is the kept file itself");
        return r;
    }
    if (!sameContentFd(copyFd.fd, keptFd.fd)) {
        r.error = FileOpsText::tr("the files differ");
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
    struct stat link;
    const qint64 linkBytes = ::fstatat(copyIn.fd, copyIn.name.constData(), &link, AT_SYMLINK_NOFOLLOW) == 0
        ? qint64(link.st_blocks) * 512
        : 0;
    r.freedBytes = freedByRemoving(sc) - linkBytes;
    return r;
}

bool placeLink(const QString &target, const QString &linkPath, QString *error)
{
    const OpenParent in = openParentOf(linkPath);
    if (!in.error.isEmpty() || in.absent) {
        if (error)
            *error = in.absent ? errorReason(ENOENT) : in.error;
        return false;
    }
    removeLeftovers(in.fd, kLinkPrefix, false, true);
    struct stat st;
    if (::fstatat(in.fd, in.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(st.st_mode)) {
        if (error)
            *error = FileOpsText::tr("%1 stands where its link goes").arg(linkPath);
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
        return fail(in.absent ? errorReason(ENOENT) : in.error);
    FdGuard srcDir(std::exchange(in.fd, -1));
    FdGuard outDir(openFolderNoLinks(enc(folderOf(zipPath))));
    if (outDir.fd < 0)
        return fail(errorReason(errno));
    const QByteArray srcName = enc(nameOf(source));
    struct stat st;
    if (::fstatat(srcDir.fd, srcName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return fail(errorReason(errno));
    // Never readable by more than its source; private when that cannot be told.
    const ItemLook look = lookAtItem(srcDir.fd, srcName, st);
    ZipPlan plan;
    if (look.refusal.isEmpty()) {
        plan.reach = look.reach;
        plan.seen = &look.seen;
    }
    return writeZipAt(srcDir.fd, srcName, st, outDir.fd, folderOf(zipPath), enc(nameOf(zipPath)),
                      entryName.toUtf8(), error, nullptr, plan);
}

ArchiveReport moveIntoArchive(const QString &path, const TargetFolder &targetFolder, bool leaveLink,
                              const QString &journalFolder, const Halt &stop)
{
    const QString &targetDir = targetFolder.path;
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
        r.error = FileOpsText::tr("a folder above the item is missing");
        return r;
    }
    removeLeftovers(item.fd, kLinkPrefix, false, true);
    const QByteArray linkName = item.name + ".zip";
    if (leaveLink && linkName.size() > NAME_MAX) {
        r.error = FileOpsText::tr("the name is too long for a link to its archive");
        return r;
    }
    struct stat st;
    if (::fstatat(item.fd, item.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        r.originalGone = errno == ENOENT;
        r.error = r.originalGone ? QString() : errorReason(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        r.error = FileOpsText::tr("it is not a file or folder");
        return r;
    }
    if (leaveLink) {
        struct stat there;
        if (::fstatat(item.fd, linkName.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(there.st_mode)) {
            r.error = FileOpsText::tr("%1 stands where its link goes").arg(QFile::decodeName(linkName));
            return r;
        }
    }
    FdGuard target(openTargetFolder(targetFolder, &r.error));
    if (target.fd < 0)
        return r;
    removeLeftovers(target.fd, kZipPrefix, true, false);
    // Nothing is made for an item that could not go whole.
    const ItemLook whole = lookAtItem(item.fd, item.name, st, stop);
    if (!whole.refusal.isEmpty()) {
        r.error = whole.refusal;
        return r;
    }
    reached("item-looked");
    // The first name free both as an item and as an archive.
    QByteArray stored;
    for (int k = 0; k < 10000 && stored.isEmpty(); ++k) {
        const QByteArray cand = k == 0 ? item.name : item.name + QByteArray::number(k);
        if (cand.size() + 4 > NAME_MAX) {
            r.error = FileOpsText::tr("the name is too long for its archive");
            return r;
        }
        if (!existsAt(target.fd, cand) && !existsAt(target.fd, cand + ".zip"))
            stored = cand;
    }
    if (stored.isEmpty()) {
        r.error = FileOpsText::tr("the target folder has no free name for it");
        return r;
    }
    const QByteArray archiveName = stored + ".zip";
    const QString archive = targetDir + QLatin1Char('/') + QFile::decodeName(archiveName);

    // Every name the move may leave is chosen and recorded before the first is made.
    MoveRecord rec;
    rec.item = enc(path);
    rec.dev = st.st_dev;
    rec.ino = st.st_ino;
    rec.entries = whole.entries;
    rec.target = enc(targetDir);
    rec.archive = archiveName;
    for (int i = 0; i < 100 && rec.tmpZip.isEmpty(); ++i) {
        const QByteArray cand = temporaryName(kZipPrefix);
        if (!existsAt(target.fd, cand))
            rec.tmpZip = cand;
    }
    for (int i = 0; i < 100 && rec.aside.isEmpty(); ++i) {
        const QByteArray cand = temporaryName(kGonePrefix);
        if (!existsAt(item.fd, cand))
            rec.aside = cand;
    }
    if (rec.tmpZip.isEmpty() || rec.aside.isEmpty()) {
        r.error = errorReason(EEXIST);
        return r;
    }
    if (leaveLink) {
        rec.link = linkName;
        rec.linkTarget = enc(archive);
    }
    Journal journal;
    if (!journalFolder.isEmpty()) {
        const QString why = journal.open(journalFolder);
        if (!why.isEmpty() || !journal.write(rec)) {
            r.error = FileOpsText::tr("the move cannot be recorded (%1)")
                          .arg(why.isEmpty() ? errorReason(errno) : why);
            return r;
        }
        reached("move-recorded");
    }

    EntryIds archived;
    ZipPlan plan;
    plan.reach = whole.reach;
    plan.seen = &whole.seen;
    plan.written = &archived;
    plan.tmp = rec.tmpZip;
    plan.halt = stop;
    plan.beforePlace = [&](const struct stat &made) {
        rec.made = true;
        rec.madeDev = made.st_dev;
        rec.madeIno = made.st_ino;
        return journal.write(rec);
    };
    struct stat made;
    if (!writeZipAt(item.fd, item.name, st, target.fd, targetDir, archiveName, QFile::decodeName(stored).toUtf8(),
                    &r.error, &made, plan)) {
        journal.drop();
        return r;
    }
    if (halted(&stop)) {
        // Whole, yet nothing of the item is touched: the archive goes.
        // (Less of the item than was archived is left when something else
        // took part of it meanwhile: then the archive holds that part.)
        bool kept = false;
        if (takeBack(item.fd, item.name, target.fd, rec, &kept))
            journal.drop();
        r.partly = kept;
        r.archive = kept ? archive : QString();
        r.error = kept ? FileOpsText::tr("%1; part of the item went, its archive stays").arg(moveStoppedReason())
                       : moveStoppedReason();
        return r;
    }
    if (leaveLink) {
        QString why;
        if (!placeLinkAt(item.fd, linkName, rec.linkTarget, isLinkStat, &why)) {
            // No link, no move: the item stays, and the archive made for it goes.
            if (isSame(target.fd, archiveName, made.st_dev, made.st_ino))
                ::unlinkat(target.fd, archiveName.constData(), 0);
            journal.drop();
            r.error = why;
            return r;
        }
        r.link = path + QStringLiteral(".zip");
    }
    r.archive = archive;
    // What is not in the archive as it is now stays: an entry put into the
    // item since it was read, or one written to since (its inode kept, its
    // older bytes in the archive).
    bool intruded = false;
    bool changed = false;
    const EntryFilter asArchived = [&](const EntryLook &e) {
        if (archived.holdsAsAdded(e))
            return true;
        (archived.holds(e.dev, e.ino) ? changed : intruded) = true;
        return false;
    };
    // A file item is judged before it is set aside, which changes its
    // change time; another file in its place is found once it is set aside.
    if (!S_ISDIR(st.st_mode)) {
        const EntryLook now = lookAtEntry(item.fd, item.name.constData());
        if (now.err == 0 && now.dev == st.st_dev && now.ino == st.st_ino)
            asArchived(now);
    }
    // Set aside first, so that a removal cut short never leaves half an item
    // under its own name; a later run finds it by its record and ends it.
    const bool setAside = !changed
        && ::renameat2(item.fd, item.name.constData(), item.fd, rec.aside.constData(), RENAME_NOREPLACE) == 0;
    if (setAside && !isSame(item.fd, rec.aside, st.st_dev, st.st_ino)) {
        // Replaced in between by something else: back under its name; the
        // link and the archive made for the item go.
        ::renameat2(item.fd, rec.aside.constData(), item.fd, item.name.constData(), RENAME_NOREPLACE);
        bool kept = false;
        takeBack(item.fd, item.name, target.fd, rec, &kept);
        journal.drop();
        r.link.clear();
        if (!kept)
            r.archive.clear();
        r.error = FileOpsText::tr("the item was replaced meanwhile");
        return r;
    }
    reached("original-aside");
    const QByteArray removing = setAside ? rec.aside : item.name;
    // Only what the archive holds goes: anything put into the item since it
    // was read stays where it was put. Looked for first, so that it keeps
    // the whole item; the removal itself leaves what comes in later.
    if (S_ISDIR(st.st_mode))
        forEachEntry(item.fd, removing, asArchived);
    reached("aside-checked");
    RemoveReport removed;
    if (!intruded && !changed)
        removed = removeAt(item.fd, removing, st.st_dev, st.st_ino, RemoveMode::Recursive,
                           S_ISDIR(st.st_mode) ? asArchived : EntryFilter(), stop);
    r.freedBytes = removed.freedBytes;
    if (!removed.gone) {
        // Whatever failed after the look: the item goes back under its own
        // name, its link and (when nothing of it went) its archive go.
        bool kept = false;
        if (takeBack(item.fd, item.name, target.fd, rec, &kept, removed.partly)) {
            r.takenBack = true;
            r.link.clear();
            if (!kept)
                r.archive.clear();
            journal.drop();
        }
        r.partly = kept;
        const QString why = intruded
            ? FileOpsText::tr("something was put into the item while it was archived and was left in it")
            : changed ? FileOpsText::tr("something of the item changed while it was archived and was left as it is")
            : halted(&stop) && !kept ? moveStoppedReason()
                                     : removed.error;
        r.error = kept ? FileOpsText::tr("%1; part of the item went, its archive stays").arg(why) : why;
        return r;
    }
    journal.drop();
    r.originalGone = true;
    return r;
}

int settleInterruptedMoves(const QString &journalFolder)
{
    if (journalFolder.isEmpty())
        return 0;
    QString why;
    FdGuard dir(openOwnFolder(journalFolder, false, &why));
    if (dir.fd < 0)
        return 0;
    // A move under way holds the folder share-locked: then wait for a later run.
    if (::flock(dir.fd, LOCK_EX | LOCK_NB) != 0)
        return 0;
    std::vector<QByteArray> names;
    readFolderNames(dir.fd, names);
    int ended = 0;
    for (const QByteArray &n : names) {
        if (hasTemporaryForm(n, kRecordTmpPrefix, false)) {
            ::unlinkat(dir.fd, n.constData(), 0); // a record never renamed into place
            continue;
        }
        if (!hasTemporaryForm(n, kRecordPrefix, false))
            continue;
        MoveRecord m;
        if (!readRecordAt(dir.fd, n, m)) {
            struct stat st;
            // Unreadable as a record, yet ours: of no use to anyone.
            if (::fstatat(dir.fd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
                && st.st_uid == ::geteuid())
                ::unlinkat(dir.fd, n.constData(), 0);
            continue;
        }
        if (settle(m)) {
            ::unlinkat(dir.fd, n.constData(), 0);
            ++ended;
        }
    }
    return ended;
}

} // namespace vex
