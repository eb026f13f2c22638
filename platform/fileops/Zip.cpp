// The zip writing: an archive written under a temporary name, read back and
// checked, and only then renamed into place.
#include "platform/fileops/MoveParts.h"

#include "platform/FdGuard.h"
#include "platform/fileops/FileOps.h"
#include "platform/FileOpsText.h"

#include <QFile>
#include <QHash>

#include <zip.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {
namespace moveparts {

namespace {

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
    bool file = false;  ///< read from the file `dev`/`ino`
    dev_t dev = 0;
    ino_t ino = 0;
    quint32 crc = 0;    ///< the CRC-32 the archive holds for it, once read back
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
        expected.push_back({entry, f->size, true, st.st_dev, st.st_ino});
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
/// was added; each gets the CRC-32 the archive holds for it.
bool verifyZip(int fd, std::vector<Expected> &expected, QString &error)
{
    std::vector<ArchivedEntry> list;
    if (!readArchiveEntries(fd, list)) {
        error = FileOpsText::tr("the archive cannot be read back");
        return false;
    }
    QHash<QByteArray, const ArchivedEntry *> byName;
    for (const ArchivedEntry &a : list)
        byName.insert(a.name, &a);
    bool ok = list.size() == expected.size();
    for (size_t i = 0; ok && i < expected.size(); ++i) {
        const ArchivedEntry *a = byName.value(expected[i].name);
        ok = a && a->size == expected[i].size;
        if (ok)
            expected[i].crc = a->crc;
    }
    if (!ok)
        error = FileOpsText::tr("the archive does not hold what was written");
    return ok;
}

/// libzip's question between the blocks and the entries it writes.
int cancelWriting(zip_t *, void *halt)
{
    return halted(static_cast<const Halt *>(halt)) ? 1 : 0;
}

} // namespace

bool readArchiveEntries(int fd, std::vector<ArchivedEntry> &out)
{
    out.clear();
    int err = 0;
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    zip_t *za = own >= 0 ? zip_fdopen(own, ZIP_CHECKCONS | ZIP_RDONLY, &err) : nullptr;
    if (!za) {
        if (own >= 0)
            ::close(own);
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(za, 0);
    bool ok = n >= 0;
    for (zip_int64_t i = 0; ok && i < n; ++i) {
        zip_stat_t st;
        ok = zip_stat_index(za, zip_uint64_t(i), ZIP_FL_ENC_RAW, &st) == 0 && (st.valid & ZIP_STAT_NAME)
            && (st.valid & ZIP_STAT_SIZE) && (st.valid & ZIP_STAT_CRC);
        if (ok)
            out.push_back({QByteArray(st.name), quint64(st.size), quint32(st.crc)});
    }
    zip_discard(za);
    return ok;
}

bool writeZipAt(int srcDirFd, const QByteArray &srcName, const struct stat &src, int outDirFd,
                const QString &outDir, const QByteArray &outName, const QByteArray &entryName, QString *error,
                struct stat *placedOut, const ZipPlan &plan)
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
    if (plan.written) {
        plan.written->seal();
        // What of each file went in, to tell its bytes by later.
        for (const Expected &e : w.expected)
            if (e.file)
                plan.written->noteContent(e.dev, e.ino, e.crc);
    }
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

} // namespace moveparts

using namespace moveparts;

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

} // namespace vex
