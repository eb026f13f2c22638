// A quit asked from outside (SIGTERM) while a scan started from the home
// window is under way: every category worker is stopped as Stop stops them,
// and the application quits only once the last of them has ended.
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/HomeGlobals.h"
#include "common/PrefGlobals.h"
#include "common/ToolWindowShell.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/QPopupDialog.h"
#include "dialogs/RunsUnderWay.h"
#include "platform/ProcessRunner.h"
#include "scan/QScan.h"
#include "scan/ScanGlobals.h"
#include "scan/ScanWorkers.h"
#include "tests/scan/ScanFixture.h"
#include "tests/scan/ScanTestSupport.h"
#include "windows/home/QSelectVolume.h"

#include <QPointer>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace scantest;

namespace {
alignas(16) unsigned char g_fakeDrive[4096];

struct CategoryThread {
    ScanCategory category;
    QPointer<QThread> thread;
};

QStringList stillRunning(const QList<CategoryThread> &threads)
{
    QStringList out;
    for (const CategoryThread &c : threads)
        if (c.thread && c.thread->isRunning())
            out << QLatin1String(categoryName(c.category));
    return out;
}
} // namespace

class TestQuitDuringScan : public QObject
{
    Q_OBJECT

private slots:
    // Caches, logs and a home full of equal files: the walks of several
    // categories are under way when the signal comes.
    void everyWorkerEndsBeforeTheQuit()
    {
        Env env;
        bScanStop = false;
        bRiroZuzedovStop = false;
        const QByteArray same(2048, 's');
        for (int d = 0; d < 60; ++d) {
            for (int f = 0; f < 150; ++f) {
                makeFile(env.home(QString("/Library/Caches/app %1/$(id) %2").arg(d).arg(f)), 64);
                const QString copy = env.home(QString("/Documents/set %1/-copy %2").arg(d).arg(f));
                makeFile(copy, 0);
                QFile out(copy);
                QVERIFY(out.open(QIODevice::WriteOnly) && out.write(same) == same.size());
            }
            makeFile(env.home(QString("/Library/Logs/log %1.log").arg(d)), 128);
        }
        env.setPrefs(wholeRunPreferences());
        // The home window reads the exclusion list; its records live until
        // the program ends and must go with it.
        BlackListPath = env.root() + "/black.plist";
        QVERIFY(vex::writePlistFile(BlackListPath,
                                    {{"Applications", QVariantList{QVariantMap{{"AppName", "Mail"},
                                                                               {"BundleIdentifier", "com.apple.mail"},
                                                                               {"AppPath", "/Applications/Mail.app"}}}}}));
        strPlistPath = env.root() + "/VexilonMacLink.plist";
        pApp.strLinkPlistPath = strPlistPath;
        toolshell::setAsker([](toolshell::Question) { return false; });
        toolshell::setQuitHook([] {});
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        auto *home = new QSelectVolume(nullptr);
        home->show();
        runs::quitOnSignals("test_quit_during_scan");

        bBoot = true;
        m_SelectedDrive = reinterpret_cast<Drive *>(g_fakeDrive);
        home->OnStart();
        QScan *scan = home->m_pScan;
        QVERIFY(scan);
        QList<CategoryThread> threads;
        for (int i = 0; i < kScanCategoryCount; ++i)
            if (ScanWorker *w = scan->workerOf(categoryAt(i)))
                if (QThread *t = w->runThread())
                    threads << CategoryThread{categoryAt(i), t};
        QVERIFY(!threads.isEmpty());
        QTRY_VERIFY(!stillRunning(threads).isEmpty());

        bool quitSeen = false;
        QStringList runningAtQuit;
        QObject watcher;
        connect(qApp, &QCoreApplication::aboutToQuit, &watcher, [&] {
            quitSeen = true;
            runningAtQuit = stillRunning(threads);
        });
        const QStringList runningAtSignal = stillRunning(threads);
        ::kill(::getpid(), SIGTERM);
        // Ended only by the quit the signal asks for.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(quitSeen);
        QVERIFY2(!runningAtSignal.isEmpty(), "the scan had ended before the signal");
        QVERIFY2(runningAtQuit.isEmpty(), qPrintable("still running at the quit: " + runningAtQuit.join(", ")));
        // The stop the signal asked for is the one Stop asks for.
        QVERIFY(bScanStop);
        QCOMPARE(vex::runningChildCount(), 0);

        m_SelectedDrive = nullptr;
        delete home;
        for (QScan *w : QScan::Windows())
            delete w;
        toolshell::setAsker({});
        toolshell::setQuitHook({});
    }
};

QTEST_MAIN(TestQuitDuringScan)
#include "test_quit_during_scan.moc"
