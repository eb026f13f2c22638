// A quit asked from outside (SIGTERM) while the volume watch cleans a new
// volume on the GUI thread: the Trash entry under way is removed whole, the
// entries and junk after it stay, the volume stays new for the next time, and
// the mode quits through its normal exit once the clean-ups have returned.
#include "common/Globals.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/RunsUnderWay.h"
#include "platform/fileops/FileOps.h"
#include "platform/Plist.h"
#include "tasks/VolumeWatch.h"
#include "tasks/VolumeWatchMode.h"
#include "tests/support/TestSupport.h"
#include "tests/tasks/TaskFixture.h"

#include <QtTest>

#include <atomic>
#include <csignal>
#include <unistd.h>

using namespace tasktest;

namespace {
const QString kStick = QStringLiteral("/Volumes/") + hostileName("Stick");
constexpr int kEntries = 6;
constexpr int kFilesEach = 3;

std::atomic<int> g_steps{0};

// The signal comes while the first Trash entry is being taken out.
void signalInFirstEntry()
{
    if (g_steps.fetch_add(1) == 0)
        ::kill(::getpid(), SIGTERM);
}

using vextest::ScopedEnv;
} // namespace

class TestQuitBetweenItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { volwatch::setSettleDelayMs(0); }

    void theItemUnderWayEndsThenTheModeQuits()
    {
        Fixture fx;
        const QString trash = "/Volumes/" + hostileName("Stick") + "/.Trashes/" + QString::number(::getuid());
        for (int e = 0; e < kEntries; ++e)
            for (int f = 0; f < kFilesEach; ++f)
                fx.file(trash + QString("/entry %1/").arg(e) + hostileName("-f") + QString::number(f));
        fx.file(kStick + "/.DS_Store");
        fx.file(kStick + "/Thumbs.db");
        ScopedEnv tools("VEXILON_TOOLS", QFile::encodeName(vextest::fixturePath("tools/volumes")));
        ScopedEnv mounts("VEXILON_MOUNTINFO", QFile::encodeName(fx.mountTable({QFile::encodeName(fx.host(kStick))})));
        strPrefFileSettingPath = fx.root() + "/VexilonMacSettings.plist";
        {
            auto prefs = vex::openPlist(strPrefFileSettingPath);
            for (const char *key : {"AutoTrashCleanUp", "AutoMacJunkCleanUp", "AutoWindowJunkCleanUp", "DonotAsk"})
                prefs->setValue(key, true);
        }
        bRiroZuzedovStop = false;
        runs::quitOnSignals("test_quit_between_items");
        vex::setRemovalStepHook(signalInFirstEntry);
        bool quitSeen = false;
        int stepsAtQuit = -1;
        QObject watcher;
        connect(qApp, &QCoreApplication::aboutToQuit, &watcher, [&] {
            quitSeen = true;
            stepsAtQuit = g_steps.load();
        });

        const ModeOutcome outcome = volumeWatchMode();
        vex::setRemovalStepHook(nullptr);

        QVERIFY(g_steps.load() > 0);
        QVERIFY(outcome.ranEventLoop);
        QCOMPARE(outcome.code, 0);
        QVERIFY(quitSeen);
        QCOMPARE(stepsAtQuit, g_steps.load());
        // Each entry is gone whole or there whole; only the one under way went.
        QStringList left;
        for (int e = 0; e < kEntries; ++e) {
            const QString entry = fx.host(trash + QString("/entry %1").arg(e));
            const int files = QDir(entry).entryList(QDir::Files | QDir::Hidden | QDir::System).size();
            if (QFileInfo::exists(entry)) {
                QCOMPARE(files, kFilesEach);
                left << entry;
            }
        }
        QCOMPARE(left.size(), kEntries - 1);
        QVERIFY(QFileInfo::exists(fx.host(kStick + "/.DS_Store")));
        QVERIFY(QFileInfo::exists(fx.host(kStick + "/Thumbs.db")));
        // Its clean-up was cut short: the volume is new again next time.
        QVERIFY(!QFileInfo::exists(fx.host(vextest::ownRecordPath("/var/tmp/.OldVolumeList"))));
        QVERIFY(fx.outsideIntact());
    }
};

QTEST_MAIN(TestQuitBetweenItems)
#include "test_quit_between_items.moc"
