#pragma once
// A container engine's store of image and container layers, told by what it
// holds. A running container writes its layers through an overlay of its own
// mount namespace, which neither this process's mount table nor a lease
// sees, and a stopped one's layers can reach no link outside: no duplicate
// set offers a file of a store and no link step replaces it or links to it.
// A store may lie on any volume under any name (a moved graphroot, a
// data-root on another disk, the default folder made a link elsewhere), and
// a user's folder merely named like one is hers.
#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

#include "platform/fdio/Fd.h"

namespace vex {

/// The stores of layers found so far, for the looks of one run: whether a
/// folder lies in a store (is one or lies below one) is told once per
/// folder, and the folders of the last look stay open for the next one
/// below them.
class ContainerStores
{
public:
    /// Paths under the root (VEXILON_ROOT, as it is now) are looked at from
    /// the root down, others from "/".
    ContainerStores();

    /// Whether the file `path` (absolute, under the root or not) lies in a
    /// store: a folder above it, as the folders on disk are, holds the
    /// layout one of the engines lays down:
    /// - containers-storage (podman, buildah, CRI-O): "storage.lock" beside
    ///   "<driver>-layers/";
    /// - docker's data-root: "containers/" beside "volumes/metadata.db", or
    ///   beside "image/<driver>/layerdb/" and "<driver>";
    /// - containerd's root: "io.containerd.metadata.v1.bolt/meta.db".
    /// A mark counts only when it, and each folder on the way to it, belongs
    /// to the folder's owner or to root: another user's marks in a folder
    /// anyone may write in make no store of it.
    /// Each folder is reached from the top without following a link. A link
    /// on the way ends the look with what the folders above it told: the
    /// finder lists no path through one, and the link step refuses such a
    /// path by its own check. A folder that cannot be looked into (no search
    /// right, too many open files) counts as a store: in doubt a file stays.
    bool holds(const QString &path);

private:
    struct Open {
        QByteArray path;
        Fd fd;
    };
    bool folderHolds(const QByteArray &folder);

    QByteArray m_root;
    QHash<QByteArray, bool> m_known;
    std::vector<Open> m_open;
};

/// ContainerStores::holds of `path`, looked at afresh: for a step that acts
/// on the file, which no look of an earlier moment may decide.
bool isContainerStorage(const QString &path);

} // namespace vex
