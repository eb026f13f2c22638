// Universal binaries: the report parser, the `file` stand-in and the
// architecture checks, and the search wired to the results window's slots
// by hand (no scan starts it).
#include "scan/FileNodes.h"
#include "scan/categories/QThreadUniversal.h"
#include "scan/trees/ResultRow.h"
#include "tests/scan/ScanFixture.h"
#include "tests/scan/ScanTestSupport.h"

#include <QTreeWidget>
#include <QtTest>

using namespace scantest;

namespace {

// Mach-O universal headers are big-endian whatever the host, so the bytes are put together by
// hand. Each cast keeps the low eight bits: 7 becomes 00 00 00 07.
QByteArray be32(quint32 v)
{
    return QByteArray() + char(v >> 24) + char(v >> 16) + char(v >> 8) + char(v);
}

/// A universal binary of the given CPU types, padded to `bytes`.
QString fatBinary(const QString &path, QList<quint32> cpus, int bytes)
{
    // The header takes 8 bytes and each CPU entry 20, so two types need 48 bytes before the
    // padding. Every entry names the same range, offset 4096 and length 4096, which is why callers
    // ask for at least 8192 bytes.
    QByteArray data = be32(0xCAFEBABE) + be32(quint32(cpus.size()));
    for (quint32 cpu : cpus)
        data += be32(cpu) + be32(3) + be32(4096) + be32(4096) + be32(12);
    data.append(QByteArray(bytes - data.size(), '\0'));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    f.close();
    // The search asks find for files their owner may execute, so without this bit the binary would
    // not be looked at.
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    return path;
}

} // namespace

class TestUniversal : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and data row. It empties the global node list so
    // that one search's findings do not reach the next.
    void cleanup() { FreeNodes(pUniversalBinaryStart, pUniversalBinaryEnd); }

    void parseChunk_data()
    {
        // The consumed count includes the line break of each complete line, also of lines that
        // give no path. A caller can drop that many bytes and keep the rest for the next chunk.
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("consumed");
        QTest::newRow("architecture line") << QByteArray("/opt/x (for architecture ppc):\tMach-O executable ppc\n")
                                           << QStringList{"/opt/x"} << 53;
        QTest::newRow("colon") << QByteArray("/opt/y: Mach-O universal binary\n/opt/z (for architecture i386):\tx\n")
                               << QStringList{"/opt/y", "/opt/z"} << 66;
        // The second line has no line break yet, so only the 10 bytes of the first are consumed
        // and the unfinished part waits for more output.
        QTest::newRow("line still written") << QByteArray("/opt/y: x\n/opt/w (for arch") << QStringList{"/opt/y"} << 10;
        QTest::newRow("not a path") << QByteArray("warning: /opt/v: x\n") << QStringList() << 19;
        // A path of 601 characters is dropped, but its whole line of 605 bytes is still consumed,
        // so it cannot block the lines after it.
        QTest::newRow("too long") << QByteArray("/" + QByteArray(600, 'a') + ": x\n") << QStringList() << 605;
    }

    void parseChunk()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(QStringList, paths);
        QFETCH(int, consumed);
        int used = -1;
        QCOMPARE(universal::ParseChunk(chunk, used), paths);
        QCOMPARE(used, consumed);
    }

    void everyHundredthPathIsAnnounced()
    {
        QByteArray chunk;
        // 201 paths hold two full hundreds, and the one left over causes no third call.
        for (int i = 0; i < 201; ++i)
            chunk += "/p" + QByteArray::number(i) + ": x\n";
        int used = 0, calls = 0;
        QCOMPARE(universal::ParseChunk(chunk, used, [&] { ++calls; }).size(), 201);
        QCOMPARE(calls, 2);
    }

    void findArguments()
    {
        // Directories are ruled out because their execute bit only means they can be entered.
        // Results end in a zero byte, since a file name may contain a line break.
        const QStringList tail{"-perm", "-u+x", "!", "-type", "d", "-print0"};
        // A lone "/" is the volume's own mount point when it lies under /Volumes.
        QCOMPARE(universal::FindArguments({"/"}, false, "/Volumes/Backup"), QStringList{"/Volumes/Backup"} + tail);
        // The apostrophe stays as it is: each argument is a separate list item, so nothing is
        // quoted.
        QCOMPARE(universal::FindArguments({"/Applications", "/Users/it's"}, true, "/"),
                 QStringList({"/Applications", "/Users/it's"}) + tail);
        const QStringList whole = universal::FindArguments({}, false, "/Volumes/Disk");
        QCOMPARE(whole.mid(0, 4), QStringList({"/Volumes/Disk", "!", "-path", "/Volumes/Disk/Developer*"}));
        // Without chosen folders the whole volume is searched with seven exclusions of three
        // arguments each: 1 + 21 + 6 = 28.
        QCOMPARE(whole.size(), 1 + 7 * 3 + tail.size());
        QCOMPARE(universal::Wanted(true), QString("i386"));
        QCOMPARE(universal::Wanted(false), QString("ppc"));
    }

    // The result is cut just before the Contents folder and keeps its slash. A path without one
    // comes back unchanged, doubled slashes included.
    void pathOfIcon_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("icon");
        QTest::newRow("bundle") << "/Applications/Name.app/Contents/MacOS/Name" << "/Applications/Name.app/";
        QTest::newRow("letter case") << "/A.app/CONTENTS/x" << "/A.app/";
        QTest::newRow("at the top") << "/Contents/x" << "/";
        QTest::newRow("no bundle") << "//a//b" << "//a//b";
        QTest::newRow("empty") << "" << "";
    }

    void pathOfIcon()
    {
        QFETCH(QString, path);
        QFETCH(QString, icon);
        QCOMPARE(QScan::GetPathOfIcon(path), icon);
    }

    void architectureChecks()
    {
        QTemporaryDir dir;
        const QString fat = fatBinary(dir.path() + "/Tool", {7, 18}, 8192);
        const QString intel = fatBinary(dir.path() + "/Intel only", {0x01000007}, 8192);
        // The name holds both architecture words, a colon like the one that ends the path in a
        // report line, and a command a shell would run.
        const QString named = dir.path() + "/ppc:i386 $(touch PWNED)";
        makeFile(named, 100);
        QVERIFY(QScan::CheckIfUniversalOrPPCBinaary(fat));
        QVERIFY(QScan::CheckIfUniversalOrIntelBinary(fat));
        QVERIFY(!QScan::CheckIfUniversalOrPPCBinaary(intel));
        // A binary with this type alone fails both checks, the Intel one too, whatever its file
        // name suggests.
        QVERIFY(!QScan::CheckIfUniversalOrIntelBinary(intel));
        // The words in the path's own part of a line do not count.
        QVERIFY(!QScan::CheckIfUniversalOrPPCBinaary(named));
        QVERIFY(!QScan::CheckIfUniversalOrIntelBinary(dir.path() + "/missing"));
        // Had a shell expanded the name, touch would have left this file in the current folder.
        QVERIFY(!QFile::exists(QDir::current().filePath("PWNED")));
    }

    void searchShowsUniversalBinariesWhenWired()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        Env env;
        const QString apps = env.host("/Applications/");
        const QString fat = fatBinary(apps + "Tool.app/Contents/MacOS/Tool", {7, 18}, 10001);
        fatBinary(apps + "Intel.app/Contents/MacOS/Intel", {0x01000007}, 8192);
        // fat is an absolute path, so this makes a folder whose name ends in a line break, with
        // the whole path of fat repeated below it. Read line by line, a report on this file would
        // seem to name fat itself.
        fatBinary(apps + "new\n" + fat, {7, 18}, 9000);
        makeFile(apps + "readme", 100);

        // Declared after the scan and the fixtures, so it is destroyed first and its signals
        // cannot reach a window that is gone.
        QThreadUniversal worker;
        // Connections by text are resolved at run time: a wrong signature gives only a warning,
        // and the test then fails later on missing results.
        QObject::connect(&worker, SIGNAL(OnUniversalRoot()), scan, SLOT(UniversalRoot()));
        QObject::connect(&worker, SIGNAL(OnUniversalFileTree()), scan, SLOT(UniversalFileTree()));
        QObject::connect(&worker, SIGNAL(OnUniversalProcessFinish(unsigned int)), scan,
                         SLOT(UniversalProcessFinish(unsigned int)));
        worker.OnUniversalSelected(nullptr, {QDir::cleanPath(apps)}, QString());
        // This wait runs the event loop, which delivers signals queued from the worker to the
        // window's slots. Calling wait() first would block that delivery; it follows so that the
        // thread has ended before its object is destroyed.
        QTRY_VERIFY_WITH_TIMEOUT(worker.categoryEnded(), 60000);
        worker.wait();

        QTreeWidgetItem *root = scan->m_pUniversalRoot;
        QVERIFY(root);
        QCOMPARE(root->text(ResultRow::ColRowId), QString("31"));
        QStringList paths;
        for (int i = 0; i < root->childCount(); ++i)
            paths << root->child(i)->text(ResultRow::ColEntryPath);
        paths.sort();
        // A name with a line break cannot be told apart in a report line: it
        // is left out, and never brings in another path.
        QCOMPARE(paths, QStringList{fat});
        // The row shows half the file size, rounded down: 10001 gives 5000.
        QCOMPARE(ResultRow::RowNumber(root, ResultRow::ColSizeBytes), quint64(10001 / 2));
        env.verifyNothingRan();
    }

    // A binary at one of the program's temporary names, or inside an item
    // set aside under one, is no finding; a user's name merely like one is.
    void temporaryEntriesAreNeverOffered()
    {
        ScanFixture f;
        QScan *scan = f.startScan(true);
        Env env;
        const QString apps = env.host("/Applications/Tool.app/Contents/MacOS/");
        const QString fat = fatBinary(apps + "Tool", {7, 18}, 10001);
        // Shares the prefix of a temporary name but not the form of its ending, so it must be
        // listed.
        const QString own = fatBinary(apps + ".vexlink-notours", {7, 18}, 9001);
        fatBinary(apps + ".vexlink-k3m9q0w2zt", {7, 18}, 10001);
        // Here the folder has the temporary name and the file an ordinary one, so checking the
        // last part of the path alone would not be enough.
        fatBinary(apps + ".vexgone-k3m9q0w2zt/Tool", {7, 18}, 10001);

        QThreadUniversal worker;
        QObject::connect(&worker, SIGNAL(OnUniversalRoot()), scan, SLOT(UniversalRoot()));
        QObject::connect(&worker, SIGNAL(OnUniversalFileTree()), scan, SLOT(UniversalFileTree()));
        QObject::connect(&worker, SIGNAL(OnUniversalProcessFinish(unsigned int)), scan,
                         SLOT(UniversalProcessFinish(unsigned int)));
        worker.OnUniversalSelected(nullptr, {QDir::cleanPath(env.host("/Applications"))}, QString());
        QTRY_VERIFY_WITH_TIMEOUT(worker.categoryEnded(), 60000);
        worker.wait();

        QTreeWidgetItem *root = scan->m_pUniversalRoot;
        QVERIFY(root);
        QStringList paths;
        for (int i = 0; i < root->childCount(); ++i)
            paths << root->child(i)->text(ResultRow::ColEntryPath);
        paths.sort();
        // The dot sorts before the letter T, which puts own first.
        QCOMPARE(paths, QStringList({own, fat}));
        // Each size is halved before adding: 5000 + 4500 = 9500, whereas half of the sum 19002
        // would be 9501.
        QCOMPARE(ResultRow::RowNumber(root, ResultRow::ColSizeBytes),
                 quint64(QFileInfo(fat).size() / 2 + QFileInfo(own).size() / 2));
    }
};

// The results window uses widgets, which need a full QApplication rather than the core one.
QTEST_MAIN(TestUniversal)
#include "test_universal.moc"
