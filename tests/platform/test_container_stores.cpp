// The look for container engines' stores of layers: every file below a
// store is the store's whatever the order of the looks.
#include "platform/ContainerStores.h"
#include "tests/support/ContainerLayouts.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <algorithm>

namespace {

/// An empty file at `path`, its folders made.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

int depth(const QString &rel)
{
    return rel.count('/');
}

} // namespace

class TestContainerStores : public QObject
{
    Q_OBJECT
private slots:
    // One run's look asked about files of a store one after the other, in
    // several orders: as they come, the deepest first, the shallowest first,
    // backwards, and with a look outside between each (beside the store, and
    // in a folder whose name begins with the store's). Each file of the store
    // is the store's and none outside is, as a fresh look tells too.
    void everyFileOfAStoreIsItsInAnyOrder_data()
    {
        QTest::addColumn<QString>("store"); // from the root
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("outsideRoot"); // the store lies outside the root, looked at from "/"
        QTest::addColumn<QStringList>("looks"); // from the store's top; "../" ones lie outside it
        struct Row {
            const char *name, *store, *layout;
            bool outsideRoot;
            QStringList files;
        };
        const Row rows[] = {
            {"podman", "/Users/tester/.local/share/containers/storage", "podman", false,
             {"overlay-images/images.json", "overlay-layers/layers.json", "overlay/3f2a/diff/etc/hosts",
              "storage.lock", "overlay-containers/containers.json", "volumes/data"}},
            {"docker", "/private/var/lib/docker", "docker", false,
             {"image/overlay2/repositories.json", "volumes/metadata.db", "overlay2/3f2a/diff/etc/hosts", "engine-id",
              "image/overlay2/imagedb/content/sha256/b7c1", "containers/4d1e/config.v2.json"}},
            {"docker, a data-root on another disk", "/mnt/data/'$(id)'\n-docker", "docker", true,
             {"volumes/metadata.db", "image/overlay2/repositories.json", "overlay2/3f2a/diff/etc/hosts",
              "containers/4d1e/config.v2.json"}},
            {"containerd", "/private/var/lib/containerd", "containerd", false,
             {"io.containerd.content.v1.content/blobs/sha256/b7c1",
              "io.containerd.snapshotter.v1.overlayfs/snapshots/12/fs/etc/hosts",
              "io.containerd.metadata.v1.bolt/meta.db", "io.containerd.snapshotter.v1.overlayfs/metadata.db"}}};
        for (const Row &r : rows) {
            const QString name = QFileInfo(r.store).fileName();
            QStringList deepest = r.files, shallowest = r.files, backwards = r.files, between;
            std::stable_sort(deepest.begin(), deepest.end(),
                             [](const QString &a, const QString &b) { return depth(a) > depth(b); });
            std::stable_sort(shallowest.begin(), shallowest.end(),
                             [](const QString &a, const QString &b) { return depth(a) < depth(b); });
            std::reverse(backwards.begin(), backwards.end());
            for (const QString &f : r.files)
                between << f << "../Photos/2019/" + f.section('/', -1) << "../" + name + "-old/" + f.section('/', -1);
            const QList<QPair<const char *, QStringList>> orders = {{"as they come", r.files},
                                                                    {"the deepest first", deepest},
                                                                    {"the shallowest first", shallowest},
                                                                    {"backwards", backwards},
                                                                    {"with looks outside between", between}};
            for (const auto &order : orders)
                QTest::addRow("%s, %s", r.name, order.first)
                    << QString(r.store) << QString(r.layout) << r.outsideRoot << order.second;
        }
    }
    void everyFileOfAStoreIsItsInAnyOrder()
    {
        QFETCH(QString, store);
        QFETCH(QString, layout);
        QFETCH(bool, outsideRoot);
        QFETCH(QStringList, looks);
        vextest::ScopedRoot root;
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString top = (outsideRoot ? elsewhere.path() : root.path()) + store;
        QVERIFY(!vextest::layContainerStore(top, layout).isEmpty());
        for (const QString &rel : qAsConst(looks))
            QVERIFY(touch(QDir::cleanPath(top + '/' + rel)));
        vex::ContainerStores run;
        for (const QString &rel : qAsConst(looks)) {
            const QString path = QDir::cleanPath(top + '/' + rel);
            const bool inStore = !rel.startsWith("../");
            QVERIFY2(run.holds(path) == inStore, qPrintable(rel));
            QVERIFY2(vex::isContainerStorage(path) == inStore, qPrintable(rel));
        }
    }
};

QTEST_GUILESS_MAIN(TestContainerStores)
#include "test_container_stores.moc"
