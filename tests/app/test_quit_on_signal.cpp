// The built program asked to quit from outside (a logout, a shutdown, `kill`):
// SIGTERM, SIGHUP or SIGINT while it waits for the user or while a task
// mode's run is under way. It ends the run, then leaves through its normal
// exit with status 0, and its private scratch folder goes with it.
#include "tests/app/AppTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/tasks/TrashFixture.h"

#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {

const QDir::Filters kAll = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

/// How the program ended, and what it said on its error channel.
struct SignalledRun : vextest::SignalledEnd {
    QByteArray err;
};

} // namespace

class TestQuitOnSignal : public QObject
{
    Q_OBJECT

    QTemporaryDir m_bundle;
    QString m_exe;
    QString m_data;

    /// Starts the staged program with `args` under `root`, sends `signo`
    /// (`times` over) once it printed, and waits for its end.
    SignalledRun signalled(const QString &root, const QString &home, const QStringList &args, int signo, int times)
    {
        SignalledRun run;
        QTemporaryDir temp;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VEXILON_ROOT", root);
        env.insert("HOME", home);
        env.insert("TMPDIR", temp.path());
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(m_exe, args);
        if (!program.waitForStarted(60000))
            return run;
        // The first thing it prints is the path of its preferences: the
        // handler is in place by then.
        static_cast<vextest::SignalledEnd &>(run) = vextest::signalWhenReady(
            program, [&] { return program.bytesAvailable() > 0; }, signo, times, temp.path());
        run.err = program.readAllStandardError();
        return run;
    }

private slots:
    void initTestCase()
    {
        const apptest::StagedProgram staged = apptest::stageProgram(m_bundle.path(), QStringLiteral(VEX_EXE));
        QVERIFY(!staged.exe.isEmpty());
        m_exe = staged.exe;
        m_data = staged.data;
        trashfixture::writeIgnoreList(m_data + "/IgnoreFileList.plist");
    }

    // With no run under way (the licence question waits for an answer) the
    // program quits at once; in the Trash task mode the emptying under way,
    // which has no Stop, ends whole first. A second signal changes nothing.
    void quitsThroughItsNormalExit_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("signo");
        QTest::addColumn<int>("times");
        QTest::newRow("at the licence question, SIGTERM") << "interactive" << int(SIGTERM) << 1;
        QTest::newRow("at the licence question, SIGHUP") << "interactive" << int(SIGHUP) << 1;
        QTest::newRow("at the licence question, SIGINT twice") << "interactive" << int(SIGINT) << 2;
        QTest::newRow("Trash task mode emptying, SIGTERM") << "trash" << int(SIGTERM) << 1;
        QTest::newRow("Trash task mode emptying, SIGHUP twice") << "trash" << int(SIGHUP) << 2;
    }
    void quitsThroughItsNormalExit()
    {
        QFETCH(QString, mode);
        QFETCH(int, signo);
        QFETCH(int, times);
        QTemporaryDir root;
        QTemporaryDir outside;
        const QString home = outside.path() + "/home/" + trashfixture::kUser;
        QVERIFY(QDir().mkpath(home));
        QFile::remove(m_data + "/VexilonMacSettings.plist");
        const QString trash = trashfixture::trash(root.path());
        QStringList args;
        if (mode == "trash") {
            // Enough entries that the emptying is under way when the signal comes.
            for (int d = 0; d < 40; ++d) {
                const QString folder = trash + QString("/folder %1 $(id)").arg(d);
                QVERIFY(QDir().mkpath(folder));
                for (int f = 0; f < 100; ++f)
                    QVERIFY(tasktest::writeBytes(QFile::encodeName(folder + QString("/-f %1").arg(f))));
            }
            QVERIFY(vex::writePlistFile(m_data + "/VexilonMacSettings.plist",
                                        QVariantMap{{"TrashStatusMonitor", true},
                                                    {"TrashLimit", "100"},
                                                    {"DonotAskEmptyTrash", true}}));
            args << "UninstallDelete";
        }

        const SignalledRun run = signalled(root.path(), home, args, signo, times);
        QVERIFY(run.ready);
        QVERIFY(run.scratchWhileReady);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, 0);
        // The signal reached the program while it ran, once.
        QCOMPARE(run.err.count("ending the runs under way, then quitting"), 1);
        QCOMPARE(run.scratchAfter, QStringList());
        if (mode == "trash")
            QCOMPARE(QDir(trash).entryList(kAll), QStringList());
    }
};

QTEST_MAIN(TestQuitOnSignal)
#include "test_quit_on_signal.moc"
