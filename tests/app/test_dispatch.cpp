// The choice of mode from the task name, and the scheduled-launcher mode.
#include "app/TaskDispatch.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
/// Runners that record which modes ran; the volume watch and the Trash
/// monitor report whether they ran their event loop.
struct Recorder {
    // Names in call order. QStringList equality depends on order, so comparing this list checks
    // the sequence of the modes as well as the set.
    QStringList ran;
    bool volumeWatchLoops = false;
    bool trashMonitorLoops = false;
    // The lambdas capture `this`, so the Recorder has to outlive the returned struct and stay at
    // its address. Each runner returns a different code from 11 to 16, which lets the code
    // returned by dispatchTask show whose result was passed on.
    TaskModeRunners runners()
    {
        TaskModeRunners r;
        r.interactive = [this] { ran << "interactive"; return 11; };
        r.scheduledLauncher = [this] { ran << "launcher"; return 12; };
        // The first member says whether the event loop ran. When it is false the dispatcher drops
        // the 13 and tries the later modes: "VolumeWatchUninstallDelete" records volume, then
        // uninstaller, and returns 15.
        r.volumeWatch = [this] { ran << "volume"; return ModeOutcome{volumeWatchLoops, 13}; };
        r.trashMonitor = [this] { ran << "trash"; return ModeOutcome{trashMonitorLoops, 14}; };
        r.autoUninstaller = [this] { ran << "uninstaller"; return 15; };
        // No row expects 16. The dispatcher returns 0 after a notification, so a 16 would show
        // that the runner's own result had leaked through.
        r.schedulerNotification = [this] { ran << "notification"; return 16; };
        return r;
    }
};
} // namespace

class TestDispatch : public QObject
{
    Q_OBJECT
private slots:
    // Values are streamed by position and must follow the column order: task, the two preferences,
    // the two loop outcomes, the modes expected to run and the expected code. The column names
    // must match the QFETCH names in dispatch().
    void dispatch_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<bool>("monitor");
        QTest::addColumn<bool>("uninstaller");
        QTest::addColumn<bool>("volumeLoops");
        QTest::addColumn<bool>("trashLoops");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<int>("code");
        const QStringList none;
        QTest::newRow("empty: interactive") << "" << true << true << false << false << QStringList{"interactive"} << 11;
        // The mode name is looked for anywhere inside the task name, not compared as a whole; the
        // next row shows that the search is case-sensitive.
        QTest::newRow("launcher inside other text") << "xxVexilonMacLauncheryy" << false << false << false << false
                                                     << QStringList{"launcher"} << 12;
        QTest::newRow("launcher in lower case") << "vexilonmaclauncher" << false << false << false << false << none << 0;
        // Both loop flags are true, so a volume watch tried first would record "volume" and end
        // the chain with 13. Getting only "launcher" and 12 proves the launcher is checked
        // earlier.
        QTest::newRow("launcher wins over others") << "VolumeWatchVexilonMacLauncher" << true << true << true << true
                                                    << QStringList{"launcher"} << 12;
        QTest::newRow("volume watch ran its loop") << "VolumeWatch" << false << false << true << false
                                                   << QStringList{"volume"} << 13;
        QTest::newRow("volume watch falls through") << "VolumeWatchUninstallDelete" << false << true << false << false
                                                    << QStringList{"volume", "uninstaller"} << 15;
        // "UninstallDelete" stands for two modes, each with its own preference. The trash monitor
        // goes first; it reports no event loop, so its 14 is dropped and the uninstaller supplies
        // 15.
        QTest::newRow("trash below limit, uninstaller on") << "UninstallDelete" << true << true << false << false
                                                           << QStringList{"trash", "uninstaller"} << 15;
        // Same task and preferences as the row above, but now the monitor ran its loop. That ends
        // the chain, so the uninstaller is not called although its preference is on.
        QTest::newRow("trash warning shown") << "UninstallDelete" << true << true << false << true
                                             << QStringList{"trash"} << 14;
        QTest::newRow("both preferences off") << "UninstallDelete" << false << false << false << false << none << 0;
        // The name also asks for a notification, but once the uninstaller has run its code is
        // final and nothing later is tried.
        QTest::newRow("uninstaller ends the chain") << "UninstallDeleteVexilonMacNotification" << false << true << false
                                                    << false << QStringList{"uninstaller"} << 15;
        // With the uninstaller switched off and the trash check quiet, the chain gets as far as
        // the notification.
        QTest::newRow("notification after a quiet trash check") << "UninstallDeleteVexilonMacNotification" << true
                                                                << false << false << false
                                                                << QStringList{"trash", "notification"} << 0;
        QTest::newRow("notification returns 0") << "VexilonMacNotification" << false << false << false << false
                                                << QStringList{"notification"} << 0;
        QTest::newRow("unknown name") << "SomeOtherTask" << true << true << true << true << none << 0;
    }
    void dispatch()
    {
        QFETCH(QString, task);
        QFETCH(bool, monitor);
        QFETCH(bool, uninstaller);
        QFETCH(bool, volumeLoops);
        QFETCH(bool, trashLoops);
        QFETCH(QStringList, ran);
        QFETCH(int, code);
        Recorder recorder;
        recorder.volumeWatchLoops = volumeLoops;
        recorder.trashMonitorLoops = trashLoops;
        DispatchPrefs prefs;
        prefs.trashStatusMonitor = monitor;
        prefs.autoUninstaller = uninstaller;
        // Has to come before the comparison of `ran`, because this call fills the list through the
        // runners' captured pointer.
        QCOMPARE(dispatchTask(task, prefs, recorder.runners()), code);
        QCOMPARE(recorder.ran, ran);
    }

    void markerRecord()
    {
        // The length is given because the record includes its zero byte: 18 characters plus one is
        // 19. Without it QByteArray would stop at the zero and hold 18.
        QCOMPARE(launcherMarkerRecord(true), QByteArray("LaunchVexilonMac-1\0", 19));
        QCOMPARE(launcherMarkerRecord(false), QByteArray("LaunchVexilonMac-0\0", 19));
    }

    void launcherLeavesMarkerAndOpensTheApplication_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("no marker") << QByteArray();
        // The 38 bytes are twice the length of a record, so leftovers of an overwrite without
        // truncation would show up in the exact 19-byte comparison.
        QTest::newRow("old longer content replaced") << QByteArray("LaunchVexilonMac-0\0 and much more text", 38);
    }
    void launcherLeavesMarkerAndOpensTheApplication()
    {
        QFETCH(QByteArray, before);
        vextest::ScopedRoot root;
        QDir().mkpath(root.path() + "/Library/Application Support");
        const QString marker = vextest::ownRecordPath(root.path() + "/var/tmp/.LauncherSettings");
        QDir().mkpath(root.path() + "/var/tmp");
        if (!before.isEmpty())
            root.writeFile("/var/tmp/.LauncherSettings", before);
        int opened = 0;
        bool markerThereWhenOpened = false;
        // The marker is looked for inside the callback, as that is the moment the application is
        // opened. It must already be there, since the started application reads it to learn that
        // the run was scheduled.
        const int code = runScheduledLauncherMode([&] {
            ++opened;
            markerThereWhenOpened = QFile::exists(marker);
            return true;
        });
        QCOMPARE(code, 0);
        QCOMPARE(opened, 1);
        QVERIFY(markerThereWhenOpened);
        QCOMPARE(apptest::readAll(marker), QByteArray("LaunchVexilonMac-1\0", 19));
        // lstat describes the entry itself and would not follow a link. The mask 07777 also covers
        // the set-id and sticky bits, so 0644 has to match exactly.
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(marker).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0644);
        QVERIFY(QFileInfo(root.path() + "/Library/Application Support/.VexilonMac/.Launcher").isDir());
    }

    // A symbolic link sits where the marker belongs. The launcher must still return 0 and open the
    // application once, while the link's target keeps both its bytes and its mode.
    void launcherNeverWritesThroughALink()
    {
        vextest::ScopedRoot root;
        const QString victim = root.writeFile("/etc/victim", "keep me");
        // Owner-only access differs from the 0644 given to a marker, so a mode change that
        // followed the link would be noticed.
        QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner);
        // Read back instead of reusing the constants, because QFile::permissions also reports
        // flags for the current user.
        const QFile::Permissions victimMode = QFile::permissions(victim);
        QDir().mkpath(root.path() + "/var/tmp");
        const QString marker = vextest::ownRecordPath(root.path() + "/var/tmp/.LauncherSettings");
        QVERIFY(QDir().mkpath(QFileInfo(marker).path()));
        QVERIFY(QFile::link(victim, marker));
        int opened = 0;
        QCOMPARE(runScheduledLauncherMode([&] { ++opened; return true; }), 0);
        QCOMPARE(opened, 1);
        QCOMPARE(apptest::readAll(victim), QByteArray("keep me"));
        QCOMPARE(QFile::permissions(victim), victimMode);
    }
};

// Needs only a QCoreApplication, as the modes are replaced by lambdas and no widget is created.
QTEST_GUILESS_MAIN(TestDispatch)
#include "test_dispatch.moc"
