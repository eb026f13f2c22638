// The look for container engines' stores of layers: every file below a
// store is the store's whatever the order of the looks, and only the marks
// of a folder's owner, or of root, make a store of it.
#include "platform/ContainerStores.h"
#include "tests/support/ContainerLayouts.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// An empty file at `path`, its folders made.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

/// Users other than root: the tester, another one and a third.
const int kTester = 501, kOther = 12345, kThird = 12346;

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

    // A store's marks laid by `marksOwner` in a folder of `folderOwner` with
    // the rights `mode`: in a shared folder anyone may write in, another
    // user's marks make no store of it, neither for her own folders below
    // it nor for a third user's; the marks of root or of the folder's owner
    // do. One mark, or a folder on the way to one, of another user than the
    // folder's owner or root is no mark.
    void onlyTheOwnersMarksMakeAStore_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("folderOwner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("marksOwner");
        QTest::addColumn<QString>("strayMark"); // given to a third user after the laying
        QTest::addColumn<bool>("inStore");
        QTest::newRow("another user's podman marks in a shared folder")
            << "podman" << 0 << 01777 << kOther << QString() << false;
        QTest::newRow("another user's docker marks in a shared folder")
            << "docker" << 0 << 01777 << kOther << QString() << false;
        QTest::newRow("another user's containerd marks in a shared folder")
            << "containerd" << 0 << 01777 << kOther << QString() << false;
        QTest::newRow("another user's marks in a group's folder")
            << "docker" << kThird << 0775 << kOther << QString() << false;
        QTest::newRow("root's marks in a shared folder") << "podman" << 0 << 01777 << 0 << QString() << true;
        QTest::newRow("root's marks in a user's folder") << "containerd" << kOther << 0755 << 0 << QString() << true;
        QTest::newRow("a user's own store") << "docker" << kOther << 0755 << kOther << QString() << true;
        QTest::newRow("a user's store, its layers another's")
            << "podman" << kOther << 0755 << kOther << QString("overlay-layers") << false;
        QTest::newRow("a user's store, its containers' folder another's")
            << "docker" << kOther << 0755 << kOther << QString("containers") << false;
        QTest::newRow("a user's store, the folder of its database another's")
            << "containerd" << kOther << 0755 << kOther << QString("io.containerd.metadata.v1.bolt") << false;
    }
    void onlyTheOwnersMarksMakeAStore()
    {
        QFETCH(QString, layout);
        QFETCH(int, folderOwner);
        QFETCH(int, mode);
        QFETCH(int, marksOwner);
        QFETCH(QString, strayMark);
        QFETCH(bool, inStore);
        if (::geteuid() != 0)
            QSKIP("other users' files are made with chown, which needs root");
        vextest::ScopedRoot root;
        const QString shared = root.path() + "/Users/Shared";
        const QString layer = vextest::layContainerStore(shared, layout, marksOwner);
        QVERIFY(!layer.isEmpty());
        QCOMPARE(::chown(QFile::encodeName(shared).constData(), folderOwner, folderOwner), 0);
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), mode), 0);
        if (!strayMark.isEmpty())
            QCOMPARE(::lchown(QFile::encodeName(shared + '/' + strayMark).constData(), kThird, kThird), 0);
        // The tester's own folder in the shared one, and a file beside the marks.
        const QString project = shared + "/Projects";
        QVERIFY(touch(project + "/report.pdf"));
        QVERIFY(touch(shared + "/notes.txt"));
        QVERIFY(touch(layer + "/hosts"));
        for (const QString &f : {project + "/report.pdf", project, shared + "/notes.txt"})
            QCOMPARE(::chown(QFile::encodeName(f).constData(), kTester, kTester), 0);
        vex::ContainerStores run;
        for (const QString &path : {project + "/report.pdf", shared + "/notes.txt", layer + "/hosts"}) {
            QVERIFY2(run.holds(path) == inStore, qPrintable(path));
            QVERIFY2(vex::isContainerStorage(path) == inStore, qPrintable(path));
        }
    }
};

QTEST_GUILESS_MAIN(TestContainerStores)
#include "test_container_stores.moc"
