// The program started by the Trash watch and the weekly reminder: with its
// task name, under a fixture root holding a Trash over its limit.
#include "TrashFixture.h"
#include "tests/app/AppTestSupport.h"

#include <QProcess>
#include <QtTest>

// Every test function here builds a fresh fixture root, writes the settings into the staged
// bundle, runs the real program as a separate process, and judges it by exit code, standard error
// and what is left on disk. The staged bundle is shared by the tests and the settings file in it
// is replaced for each run, so writePrefs() has to come before start().
class TestTrashModes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_bundle;
    // Set once by initTestCase(). The paths come from staging into m_bundle, so that folder must
    // live as long as the tests.
    QString m_exe;
    QString m_data;

    // A code of -1 means the program did not start or did not finish in time, -2 that it crashed;
    // otherwise it is the program's own exit code.
    struct Run {
        int code = -1;
        QByteArray err;
    };

    Run start(const QString &root, const QString &home, const QString &task)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VEXILON_ROOT", root);
        env.insert("HOME", home);
        // A display inherited from the developer's session would change what the program does, so
        // both variables go and Qt's offscreen platform takes their place.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(m_exe, {task});
        Run run;
        // This is also false when the program could not be started, which leaves code at -1 and
        // err empty.
        if (!program.waitForFinished(120000)) {
            program.kill();
            program.waitForFinished();
            return run;
        }
        run.code = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
        run.err = program.readAllStandardError();
        return run;
    }

    void writePrefs(const QVariantMap &prefs)
    {
        // Starting from no file makes a key left out of prefs truly absent, as the "monitor off"
        // row needs. A failed QVERIFY returns from this helper but not from the calling test.
        QFile::remove(m_data + "/VexilonMacSettings.plist");
        QVERIFY(vex::writePlistFile(m_data + "/VexilonMacSettings.plist", prefs));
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

    void trashOverItsLimitIsEmptiedWithoutAsking()
    {
        QTemporaryDir root;
        QTemporaryDir outside;
        const trashfixture::Layout layout = trashfixture::build(root.path(), outside.path() + "/o");
        writePrefs({{"TrashStatusMonitor", true}, {"TrashLimit", "100"}, {"DonotAskEmptyTrash", true}});
        const Run run = start(root.path(), outside.path() + "/home/" + trashfixture::kUser, "UninstallDelete");
        QCOMPARE(run.code, 0);
        // Names are compared as bytes because \xff\xfe is not valid UTF-8 and would not survive a
        // QString. QCOMPARE on lists also compares order, hence the sort.
        QList<QByteArray> kept{"Annual REPORT.pdf", "bad\xff\xfe.bin", "reports"};
        std::sort(kept.begin(), kept.end());
        QCOMPARE(trashfixture::left(layout), kept);
        for (const QString &volumeTrash : layout.volumeTrashes)
            QVERIFY2(trashfixture::emptied(volumeTrash), qPrintable(volumeTrash));
        // QFileInfo::size() is 0 for a missing file too, so this catches both deletion and
        // truncation.
        for (const QString &f : layout.outsideFiles)
            QVERIFY2(QFileInfo(f).size() > 0, qPrintable(f));
        QVERIFY(!QFileInfo::exists(root.path() + "/var/tmp/FileList"));
        QVERIFY(!QFileInfo::exists(root.path() + "/var/tmp/listVolumeFile"));
        QCOMPARE(vex::readPlistFile(m_data + "/VexilonMacSettings.plist").toMap().value("DonotAskEmptyTrash"),
                 QVariant(true));
        trashfixture::tidy(layout);
    }

    // The first three rows each differ from the emptying test above in one setting: the consent is
    // missing, the monitor is off, or the limit is too high.
    void nothingIsRemovedWhenTheCheckDoesNotApply_data()
    {
        QTest::addColumn<QVariantMap>("prefs");
        QTest::addColumn<QString>("task");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("says");
        // Asking needs a display: the mode says so rather than wait for ever.
        QTest::newRow("would ask, no display")
            << QVariantMap{{"TrashStatusMonitor", true}, {"TrashLimit", "100"}} << "UninstallDelete" << 1
            << QByteArray("no display");
        QTest::newRow("monitor off")
            << QVariantMap{{"TrashLimit", "100"}, {"DonotAskEmptyTrash", true}} << "UninstallDelete" << 0 << QByteArray();
        QTest::newRow("under the limit")
            << QVariantMap{{"TrashStatusMonitor", true}, {"TrashLimit", "99999999"}, {"DonotAskEmptyTrash", true}}
            << "UninstallDelete" << 0 << QByteArray();
        // These are the settings that do empty the Trash above, so the spelling of the task name
        // is the one thing that holds it back.
        QTest::newRow("task name in lower case")
            << QVariantMap{{"TrashStatusMonitor", true}, {"TrashLimit", "100"}, {"DonotAskEmptyTrash", true}}
            << "uninstalldelete" << 0 << QByteArray();
        QTest::newRow("reminder")
            << QVariantMap{{"TrashStatusMonitor", true}, {"TrashLimit", "99999999"}} << "VexilonMacNotification" << 0
            << QByteArray("no display for the reminder");
    }
    void nothingIsRemovedWhenTheCheckDoesNotApply()
    {
        QFETCH(QVariantMap, prefs);
        QFETCH(QString, task);
        QFETCH(int, code);
        QFETCH(QByteArray, says);
        QTemporaryDir root;
        QTemporaryDir outside;
        const trashfixture::Layout layout = trashfixture::build(root.path(), outside.path() + "/o");
        const QList<QByteArray> before = trashfixture::left(layout);
        writePrefs(prefs);
        const Run run = start(root.path(), outside.path() + "/home/" + trashfixture::kUser, task);
        QCOMPARE(run.code, code);
        // A row with empty text sets no condition here, since contains() is true for an empty
        // array.
        QVERIFY2(run.err.contains(says), run.err.constData());
        QCOMPARE(trashfixture::left(layout), before);
        for (const QString &volumeTrash : layout.volumeTrashes)
            QVERIFY(trashfixture::exists(volumeTrash + "/old.txt"));
        trashfixture::tidy(layout);
    }
};

// The test process shows no window itself, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestTrashModes)
#include "test_trash_modes.moc"
