#include "tests/support/ContainerLayouts.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace vextest {

namespace {

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QString podman(const QString &top)
{
    put(top + "/overlay-layers/layers.json", "[{\"id\":\"3f2a\"}]");
    put(top + "/overlay-images/images.json", "[{\"id\":\"b7c1\",\"layer\":\"3f2a\"}]");
    put(top + "/overlay-containers/containers.json", "[]");
    put(top + "/userns.lock", QByteArray());
    QDir().mkpath(top + "/overlay/l");
    QDir().mkpath(top + "/volumes");
    put(top + "/overlay/3f2a/link", "FQ2ZRKLT4HUE3YQ");
    const QString layer = top + "/overlay/3f2a/diff/etc";
    QDir().mkpath(layer);
    return layer;
}

} // namespace

QString layContainerStore(const QString &hostFolder, const QString &layout)
{
    QDir().mkpath(hostFolder);
    const QString top = hostFolder;
    if (layout == "podman") {
        put(top + "/storage.lock", QByteArray());
        return podman(top);
    }
    if (layout == "podman, its lock a FIFO") {
        ::mkfifo(QFile::encodeName(top + "/storage.lock").constData(), 0600);
        return podman(top);
    }
    if (layout == "podman, its lock a link") {
        put(top + "/../shared.lock", QByteArray());
        ::symlink("../shared.lock", QFile::encodeName(top + "/storage.lock").constData());
        return podman(top);
    }
    if (layout == "docker") {
        QDir().mkpath(top + "/containers");
        QDir().mkpath(top + "/image/overlay2/layerdb/sha256");
        QDir().mkpath(top + "/image/overlay2/imagedb/content/sha256");
        put(top + "/image/overlay2/repositories.json", "{\"Repositories\":{}}");
        QDir().mkpath(top + "/overlay2/l");
        put(top + "/volumes/metadata.db", "bolt");
        put(top + "/engine-id", "5d3b8c1e-docker");
        const QString layer = top + "/overlay2/3f2a/diff/etc";
        QDir().mkpath(layer);
        return layer;
    }
    if (layout == "containerd") {
        put(top + "/io.containerd.metadata.v1.bolt/meta.db", "bolt meta");
        QDir().mkpath(top + "/io.containerd.content.v1.content/blobs/sha256");
        put(top + "/io.containerd.snapshotter.v1.overlayfs/metadata.db", "bolt snapshots");
        const QString layer = top + "/io.containerd.snapshotter.v1.overlayfs/snapshots/12/fs/etc";
        QDir().mkpath(layer);
        return layer;
    }
    if (layout == "photos") {
        put(top + "/containers/README.txt", "my lunch boxes");
        const QString album = top + "/Photos/2019";
        QDir().mkpath(album);
        return album;
    }
    return QString();
}

} // namespace vextest
