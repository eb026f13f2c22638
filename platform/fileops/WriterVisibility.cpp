#include "platform/fileops/WriterVisibility.h"

#include "platform/FdGuard.h"
#include "platform/FileOpsText.h"

#include <QMutex>
#include <QSet>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace vex {

namespace {

/// `value` with its backslash escapes taken away, as an overlay reads a
/// layer's path; split at each colon not escaped when `list`.
QList<QByteArray> layerPaths(const QByteArray &value, bool list)
{
    QList<QByteArray> out;
    QByteArray one;
    for (int i = 0; i < value.size(); ++i) {
        const char c = value.at(i);
        if (c == '\\' && i + 1 < value.size()) {
            one.append(value.at(++i));
        } else if (c == ':' && list) {
            out.append(one);
            one.clear();
        } else {
            one.append(c);
        }
    }
    out.append(one);
    // "::" marks the layers that only hold data: no layer between.
    out.removeAll(QByteArray());
    return out;
}

using LayerId = QPair<dev_t, ino_t>;

/// Whether the folder `folderFd` is one of `layers` or lies below one;
/// true as well when the way up cannot be walked.
bool belowALayer(int folderFd, const QSet<LayerId> &layers)
{
    FdGuard at(::openat(folderFd, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat st;
    if (at.fd < 0 || ::fstat(at.fd, &st) != 0)
        return true;
    // Up by "..", which leads from a mount's top to the folder it is
    // mounted on, to the root, which is its own "..".
    for (int depth = 0; depth < 4096; ++depth) {
        if (layers.contains({st.st_dev, st.st_ino}))
            return true;
        FdGuard up(::openat(at.fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat above;
        if (up.fd < 0 || ::fstat(up.fd, &above) != 0)
            return true;
        if (above.st_dev == st.st_dev && above.st_ino == st.st_ino)
            return false;
        std::swap(at.fd, up.fd);
        st = above;
    }
    return true;
}

/// The layer folders of the overlays of `table`, each as found where its
/// path led when this reading of the table was first asked about, kept for
/// as long as the table stands unchanged. A path that is not absolute was
/// taken from the working folder of the program that mounted it, which the
/// table does not tell.
QSet<LayerId> layerIdentities(const MountTableReading &table)
{
    struct Known {
        QMutex lock;
        quint64 version = 0;
        QSet<LayerId> layers;
    };
    // Never destroyed: a link step may still ask while the process ends.
    static Known *const known = new Known;
    QMutexLocker locker(&known->lock);
    if (known->version != table.version) {
        known->layers.clear();
        for (const QByteArray &path : overlayLayerFolders(table.entries)) {
            struct stat st;
            if (path.startsWith('/') && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode))
                known->layers.insert({st.st_dev, st.st_ino});
        }
        known->version = table.version;
    }
    return known->layers;
}

} // namespace

bool writersSeenOn(qint64 fsType)
{
    switch (quint32(fsType)) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 as well
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
        return true;
    default:
        return false;
    }
}

QList<QByteArray> overlayLayerFolders(const QList<MountEntry> &table)
{
    QList<QByteArray> out;
    for (const MountEntry &m : table) {
        if (m.fsType != QLatin1String("overlay"))
            continue;
        for (const QByteArray &o : m.superOptions) {
            const int eq = o.indexOf('=');
            const QByteArray key = o.left(eq), value = eq < 0 ? QByteArray() : o.mid(eq + 1);
            if (key == "lowerdir")
                out += layerPaths(value, true);
            else if (key == "upperdir" || key == "workdir")
                out += layerPaths(value, false);
            else if (key == "lowerdir+" || key == "datadir+")
                out += value; // one path each, as given
        }
    }
    return out;
}

QString writersUnseenReason(int copyFd, int copyFolderFd, int keptFd, int keptFolderFd)
{
    const auto unseen = [](bool kept) {
        return kept ? FileOpsText::tr("the kept copy's volume or this system cannot tell whether a program is writing it")
                    : FileOpsText::tr("its volume cannot tell whether a program is writing it");
    };
    for (const bool kept : {false, true}) {
        struct statfs fs;
        if (::fstatfs(kept ? keptFd : copyFd, &fs) != 0 || !writersSeenOn(qint64(fs.f_type)))
            return unseen(kept);
    }
    const std::shared_ptr<const MountTableReading> table = currentMountTable();
    if (!table->readable)
        return FileOpsText::tr("the list of mounted volumes cannot be read");
    const QSet<LayerId> layers = layerIdentities(*table);
    if (layers.isEmpty())
        return QString();
    for (const bool kept : {false, true})
        if (belowALayer(kept ? keptFolderFd : copyFolderFd, layers))
            return unseen(kept);
    return QString();
}

} // namespace vex
