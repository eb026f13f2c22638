/*
 * Builds small imitation storage trees on disk, picked by a layout name. The entry function makes
 * the host folder, wraps it in a helper that joins relative paths to it, then lays files, folders,
 * a FIFO or a link one by one. The podman variants differ just in how their lock is made and share
 * the rest. Results of the file system calls are not reported, so a failure shows only in what is
 * missing on disk.
 */
#include "tests/support/ContainerLayouts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace vextest {

namespace {

/// What a layout lays below its top, each entry (and each folder made on the
/// way to it) given to one user when one is named.
class Laying
{
public:
    Laying(const QString &top, int owner) : m_top(top), m_owner(owner) {}

    void file(const QString &rel, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(m_top + '/' + rel).path());
        QFile f(m_top + '/' + rel);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        give(rel);
    }
    void folder(const QString &rel)
    {
        QDir().mkpath(m_top + '/' + rel);
        give(rel);
    }
    // Unlike file() and folder(), this makes no parent folders, so the folder that is to hold the
    // entry must exist already; link() is the same.
    void fifo(const QString &rel)
    {
        ::mkfifo(QFile::encodeName(m_top + '/' + rel).constData(), 0600);
        give(rel);
    }
    void link(const QString &target, const QString &rel)
    {
        ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(m_top + '/' + rel).constData());
        give(rel);
    }
    QString path(const QString &rel) const { return m_top + '/' + rel; }

private:
    // Walks down from the top and hands over each step: "overlay/3f2a/link" gives overlay, then
    // overlay/3f2a, then the link file. The top itself is left out, and the first failure ends the
    // walk.
    void give(const QString &rel)
    {
        if (m_owner < 0)
            return;
        const QStringList names = rel.split('/');
        QString at = m_top;
        for (const QString &name : names) {
            at += '/' + name;
            // lchown changes a link itself; chown would follow storage.lock to the shared lock
            // outside the tree.
            if (::lchown(QFile::encodeName(at).constData(), uid_t(m_owner), gid_t(m_owner)) != 0)
                return;
        }
    }

    QString m_top;
    int m_owner;
};

// Expects storage.lock to be laid by the caller. The id 3f2a ties the layer list, the image's
// layer and the folder under overlay together.
QString podman(Laying &top)
{
    top.file("overlay-layers/layers.json", "[{\"id\":\"3f2a\"}]");
    top.file("overlay-images/images.json", "[{\"id\":\"b7c1\",\"layer\":\"3f2a\"}]");
    top.file("overlay-containers/containers.json", "[]");
    top.file("userns.lock", QByteArray());
    top.folder("overlay/l");
    top.folder("volumes");
    top.file("overlay/3f2a/link", "FQ2ZRKLT4HUE3YQ");
    top.folder("overlay/3f2a/diff/etc");
    return top.path("overlay/3f2a/diff/etc");
}

} // namespace

QString layContainerStore(const QString &hostFolder, const QString &layout, int owner)
{
    // Runs before the name is compared, so an unknown layout still leaves the folder behind.
    QDir().mkpath(hostFolder);
    Laying top(hostFolder, owner);
    if (layout == "podman") {
        top.file("storage.lock", QByteArray());
        return podman(top);
    }
    if (layout == "podman, its lock a FIFO") {
        top.fifo("storage.lock");
        return podman(top);
    }
    if (layout == "podman, its lock a link") {
        // Lies beside hostFolder, because the link's relative target is resolved from the folder
        // holding the link. Opening it creates it empty, and it keeps its owner.
        QFile shared(hostFolder + "/../shared.lock");
        if (shared.open(QIODevice::WriteOnly))
            shared.close();
        top.link("../shared.lock", "storage.lock");
        return podman(top);
    }
    if (layout == "docker") {
        top.folder("containers");
        top.folder("image/overlay2/layerdb/sha256");
        top.folder("image/overlay2/imagedb/content/sha256");
        top.file("image/overlay2/repositories.json", "{\"Repositories\":{}}");
        top.folder("overlay2/l");
        top.file("volumes/metadata.db", "bolt");
        top.file("engine-id", "5d3b8c1e-docker");
        top.folder("overlay2/3f2a/diff/etc");
        return top.path("overlay2/3f2a/diff/etc");
    }
    if (layout == "containerd") {
        top.file("io.containerd.metadata.v1.bolt/meta.db", "bolt meta");
        top.folder("io.containerd.content.v1.content/blobs/sha256");
        top.file("io.containerd.snapshotter.v1.overlayfs/metadata.db", "bolt snapshots");
        top.folder("io.containerd.snapshotter.v1.overlayfs/snapshots/12/fs/etc");
        return top.path("io.containerd.snapshotter.v1.overlayfs/snapshots/12/fs/etc");
    }
    if (layout == "photos") {
        top.file("containers/README.txt", "my lunch boxes");
        top.folder("Photos/2019");
        return top.path("Photos/2019");
    }
    return QString();
}

} // namespace vextest
