#pragma once
// Stores of layers laid out as the container engines lay them, and folders
// that only look like one, for the tests of what joins a duplicate set and
// what the link step takes.
#include <QString>

namespace vextest {

/// Lays down at the folder `hostFolder` (made when missing) what `layout`
/// names, and returns the folder below it where a layer's files lie:
/// - "podman": a containers-storage graphroot (storage.lock, the overlay
///   driver's layers, images and containers lists, a layer's diff);
/// - "docker": a data-root (containers, image/overlay2 with its layerdb and
///   repositories.json, overlay2 with its "l" folder, volumes/metadata.db,
///   engine-id);
/// - "containerd": a root (io.containerd.metadata.v1.bolt/meta.db, the
///   content store, the overlayfs snapshotter with a snapshot's fs);
/// - "photos": a user's folder of pictures, nothing of an engine;
/// - "podman, its lock a FIFO" and "podman, its lock a link": a graphroot
///   whose storage.lock is a FIFO, or a link to a lock elsewhere.
/// Every file it makes is smaller than 100 bytes and unlike any other.
/// With an `owner` (it needs root), everything it lays below the folder is
/// that user's (group alike); the folder itself stays as it was.
/// Empty when `layout` is none of these.
QString layContainerStore(const QString &hostFolder, const QString &layout, int owner = -1);

} // namespace vextest
