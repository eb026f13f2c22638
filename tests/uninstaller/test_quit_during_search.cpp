// A quit asked from outside (SIGTERM) while the uninstaller's threads wait
// for their next request or run one: the program a search runs is ended, the
// threads end, and the application quits only once they have.
#include "common/Globals.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/RunsUnderWay.h"
#include "platform/ProcessRunner.h"
#include "tests/support/TestSupport.h"
#include "tests/uninstaller/UninstallerFixtures.h"
#include "uninstaller/QUninstallerScriptThread.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <unistd.h>

class TestQuitDuringSearch : public QObject
{
    Q_OBJECT

private slots:
    void theSearchThreadsEndBeforeTheQuit()
    {
        vextest::ScopedRoot root;
        uninstfix::makeBundle(root.path() + "/Applications/Foo.app");
        // The indexing switch the search runs first: it marks that it started,
        // then lasts until it is ended.
        QTemporaryDir tools;
        const QString started = tools.path() + "/started";
        QFile tool(tools.path() + "/mdutil");
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\n: > '" + QFile::encodeName(started) + "'\nexec sleep 600\n");
        tool.close();
        QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("VEXILON_TOOLS", QFile::encodeName(tools.path()));
        bRiroZuzedovStop = false;
        runs::quitOnSignals("test_quit_during_search");

        // The folder scan has done its request and waits for the next; the
        // search is in the middle of one.
        QScanScriptThread folders;
        QSignalSpy scanned(&folders, &QScanScriptThread::OnProcessComplete);
        folders.SetInitialData({root.path() + "/Applications"});
        QUninstallerScriptThread search;
        search.StartUninstallerThread(QString(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(scanned.count() == 1 && QFileInfo::exists(started), 60000);
        QVERIFY(folders.isRunning() && search.isRunning());

        bool quitSeen = false, searchEnded = false, foldersEnded = false;
        QObject watcher;
        connect(qApp, &QCoreApplication::aboutToQuit, &watcher, [&] {
            quitSeen = true;
            searchEnded = search.isFinished();
            foldersEnded = folders.isFinished();
        });
        ::kill(::getpid(), SIGTERM);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(quitSeen);
        QVERIFY(searchEnded);
        QVERIFY(foldersEnded);
        // The tool the search ran was ended, not waited out.
        QCOMPARE(vex::runningChildCount(), 0);
        qunsetenv("VEXILON_TOOLS");
    }
};

QTEST_MAIN(TestQuitDuringSearch)
#include "test_quit_during_search.moc"
