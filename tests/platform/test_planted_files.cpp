// Files another user can plant (shared folders, /var/tmp, other applications'
// bundles): a link, a FIFO or a huge file where a small file is expected is
// refused at once, never followed, never waited for, never copied.
#include "app/InteractiveStart.h"
#include "app/TaskDispatch.h"
#include "common/Globals.h"
#include "platform/fileops/FileOps.h"
#include "platform/Plist.h"
#include "preferences/SharedPlist.h"
#include "preferences/TrayAgentControl.h"
#include "scan/BundleIdentity.h"
#include "tasks/AutoUninstallerMode.h"
#include "tasks/QTrashEmptyThread.h"
#include "tasks/QTrashWarning.h"
#include "tasks/VolumeWatch.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeBytes(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A worker that empties nothing.
class IdleWorker : public QTrashEmptyThread
{
protected:
    void run() override {}
};

const QByteArray kInfoPlist = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                              "<key>CFBundleIdentifier</key><string>com.example.x</string></dict></plist>";

} // namespace

class TestPlantedFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vex::plistFormat(); }

    void readerRefusesWhatIsNotASmallRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("code");
        QTest::newRow("regular file") << "file" << true << 0;
        QTest::newRow("missing") << "missing" << false << int(ENOENT);
        QTest::newRow("link to a readable file") << "link" << false << int(ELOOP);
        QTest::newRow("FIFO nobody writes to") << "fifo" << false << int(EINVAL);
        QTest::newRow("folder") << "folder" << false << int(EINVAL);
        QTest::newRow("sparse file far above the cap") << "huge" << false << int(EFBIG);
    }
    void readerRefusesWhatIsNotASmallRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readable);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString target = dir.filePath("target");
        QVERIFY(writeBytes(target, "outside"));
        const QString path = dir.filePath("planted");
        if (kind == "file")
            QVERIFY(writeBytes(path, "12345\n"));
        else if (kind == "link")
            QVERIFY(QFile::link(target, path));
        else if (kind == "fifo")
            QVERIFY(makeFifo(path));
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == "huge") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(300) * 1024 * 1024));
        }
        QByteArray data = "stale";
        int error = -1;
        QCOMPARE(vex::readFileNoFollow(path, 1024, &data, nullptr, &error), readable);
        QCOMPARE(error, code);
        QCOMPARE(data, readable ? QByteArray("12345\n") : QByteArray());
    }

    // A FIFO at each fixed path another user can reach: the pid file of the
    // tray agent, the shared plist, a bundle's Info.plist read during a scan.
    void fifosAtFixedPathsNeverBlock()
    {
        vextest::ScopedRoot root;
        QDir().mkpath(QFileInfo(trayagent::pidFilePath()).absolutePath());
        QVERIFY(makeFifo(trayagent::pidFilePath()));
        QVERIFY(!trayagent::stop());
        QVERIFY(!trayagent::recordPid(1234));

        const QString bundle = root.path() + "/Users/u/Downloads/X.app/Contents";
        QVERIFY(QDir().mkpath(bundle));
        QVERIFY(makeFifo(bundle + "/Info.plist"));
        const BlackListSnapshot list{{QString(), QStringLiteral("com.example.x"), QString()}};
        QVERIFY(!vexscan::CheckIfIgnoreFromResults(root.path() + "/Users/u/Downloads/X.app/Contents/MacOS/X", list));
        QVERIFY(!vex::readPlistFile(bundle + "/Info.plist").isValid());
        QVERIFY(vex::openPlist(bundle + "/Info.plist")->allKeys().isEmpty());
    }

    // A bundle that is a link to a plist elsewhere is not read either; a real
    // one is.
    void bundlePlistThroughALinkIsNotRead()
    {
        vextest::ScopedRoot root;
        const QString outside = root.path() + "/outside.plist";
        QVERIFY(writeBytes(outside, kInfoPlist));
        const QString app = root.path() + "/Users/u/Downloads/";
        QVERIFY(QDir().mkpath(app + "Y.app/Contents"));
        QVERIFY(QDir().mkpath(app + "Z.app/Contents"));
        QVERIFY(QFile::link(outside, app + "Y.app/Contents/Info.plist"));
        QVERIFY(writeBytes(app + "Z.app/Contents/Info.plist", kInfoPlist));
        const BlackListSnapshot list{{QString(), QStringLiteral("com.example.x"), QString()}};
        QVERIFY(!vexscan::CheckIfIgnoreFromResults(app + "Y.app/Contents/MacOS/Y", list));
        QVERIFY(vexscan::CheckIfIgnoreFromResults(app + "Z.app/Contents/MacOS/Z", list));
    }

    // Reading never writes: a broken Info.plist in a scanned tree leaves the
    // folder exactly as it was.
    void readingABrokenPlistWritesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Info.plist");
        QVERIFY(writeBytes(path, "<plist><dict><key>broken"));
        {
            auto s = vex::openPlist(path);
            QVERIFY(s->allKeys().isEmpty());
        }
        QVERIFY(!vex::readPlistFile(path).isValid());
        QCOMPARE(entries(dir.path()), QStringList{"Info.plist"});
    }

    // A huge file at a settings path is neither copied nor replaced.
    void hugeSettingsFileIsNotCopied()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.plist");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(300) * 1024 * 1024));
        }
        auto s = vex::openPlist(path);
        s->setValue("Count", 1);
        QVERIFY(!s->sync());
        QCOMPARE(entries(dir.path()), QStringList{"prefs.plist"});
        QCOMPARE(QFileInfo(path).size(), qint64(300) * 1024 * 1024);
    }

    // Settings writes never follow a link: not one placed before the write,
    // not a dangling one, not one swapped in while writes go on.
    void settingsWritesNeverFollowALink()
    {
        QTemporaryDir dir;
        const QString victim = dir.filePath("victim");
        QVERIFY(writeBytes(victim, "keep"));
        const QString linked = dir.filePath("linked.plist");
        QVERIFY(QFile::link(victim, linked));
        {
            auto s = vex::openPlist(linked);
            s->setValue("a", 1);
            QVERIFY(!s->sync());
        }
        QCOMPARE(QFileInfo(linked).symLinkTarget(), victim);
        const QString missing = dir.filePath("missing");
        const QString dangling = dir.filePath("dangling.plist");
        QVERIFY(QFile::link(missing, dangling));
        vex::openPlist(dangling)->setValue("a", 1);
        QVERIFY(!QFileInfo::exists(missing));

        // One thread swaps the settings file for a link and back.
        const QString path = dir.filePath("swapped.plist");
        const QByteArray linkTmp = QFile::encodeName(dir.filePath("l.tmp"));
        const QByteArray fileTmp = QFile::encodeName(dir.filePath("f.tmp"));
        const QByteArray target = QFile::encodeName(path);
        QVERIFY(::symlink(QFile::encodeName(victim).constData(), linkTmp.constData()) == 0);
        QAtomicInt stop(0);
        QAtomicInt swaps(0);
        std::unique_ptr<QThread> swapper(QThread::create([&] {
            while (!stop.loadAcquire()) {
                ::link(linkTmp.constData(), (linkTmp + "2").constData());
                ::rename((linkTmp + "2").constData(), target.constData());
                QFile f(QFile::decodeName(fileTmp));
                if (f.open(QIODevice::WriteOnly))
                    f.write("<plist><dict/></plist>");
                f.close();
                ::rename(fileTmp.constData(), target.constData());
                swaps.fetchAndAddRelease(1);
            }
        }));
        swapper->start();
        for (int round = 0; round < 300; ++round) {
            auto s = vex::openPlist(path);
            s->setValue("round", round);
            s->sync();
        }
        QTRY_VERIFY_WITH_TIMEOUT(swaps.loadAcquire() > 0, 60000);
        stop.storeRelease(1);
        swapper->wait();
        QCOMPARE(QFileInfo(victim).size(), qint64(4));
        QFile v(victim);
        QVERIFY(v.open(QIODevice::ReadOnly));
        QCOMPARE(v.readAll(), QByteArray("keep"));
    }

    // Fixed names in folders every user can write: another user can plant
    // them and, with the sticky bit, the victim cannot remove them. Only a
    // file of ours or root's is taken; another user's counts as absent.
    void anotherUsersFileAtAFixedNameCountsAsAbsent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("foreign");
        for (const char *kind : {"scheduled-run marker", "volume list", "Trash snapshot", "shared plist",
                                 "tray's Empty Trash question"}) {
            QTest::addRow("%s, ours", kind) << kind << false;
            QTest::addRow("%s, another user's", kind) << kind << true;
        }
    }
    void anotherUsersFileAtAFixedNameCountsAsAbsent()
    {
        QFETCH(QString, kind);
        QFETCH(bool, foreign);
        vextest::ScopedRoot root;
        const QByteArray doNotAsk = vex::toXmlPlist(QVariantMap{{"DonotAskEmptyTrash", true}});
        QString path;
        if (kind == "scheduled-run marker")
            path = root.writeFile("/var/tmp/.LauncherSettings", QByteArray("LaunchVexilonMac-1\0", 19));
        else if (kind == "volume list")
            path = root.writeFile("/var/tmp/.OldVolumeList", "/Volumes/Planted\n");
        else if (kind == "Trash snapshot")
            path = root.writeFile("/var/tmp/.TemFile", "/Users/alice/.Trash/A.app\n");
        else
            path = root.writeFile("/Users/Shared/quarnelVexilonMac.plist", doNotAsk);
        if (foreign && ::lchown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
            QSKIP("giving a file to another user needs root");

        QCOMPARE(vex::plantedByOther(path), foreign);
        QByteArray data;
        int code = -1;
        QCOMPARE(vex::readOwnFileNoFollow(path, 1 << 20, &data, nullptr, &code), !foreign);
        QCOMPARE(code, foreign ? int(EPERM) : 0);

        bool taken = false;
        if (kind == "scheduled-run marker") {
            taken = readLauncherMarker(launcherMarkerPath());
        } else if (kind == "volume list") {
            taken = GetOldVolumeList() == QStringList{"/Volumes/Planted"};
        } else if (kind == "Trash snapshot") {
            QStringList lines;
            taken = readTrashSnapshot(&lines) && lines.contains("/Users/alice/.Trash/A.app");
        } else if (kind == "shared plist") {
            taken = sharedplist::read().value("DonotAskEmptyTrash").toBool();
        } else {
            // The agent's question reads the shared plist; a "do not ask"
            // there empties the Trash at once, without the question.
            QTrashWarning question(nullptr, new IdleWorker);
            taken = question.EmptyTrashButton->isHidden();
        }
        QCOMPARE(taken, !foreign);
    }
};

QTEST_MAIN(TestPlantedFiles)
#include "test_planted_files.moc"
