// The built program, copied into a bundle-shaped temporary tree and started
// with a task name that names no mode, with and without a display.
#include "platform/Plist.h"
#include "tests/support/TestSupport.h"
#include "tests/app/AppTestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

namespace {
/// Copies the program into a bundle tree under `base` and returns its path.
QString stageProgram(const QString &base)
{
    const QString exe = apptest::makeBundleTree(base) + "/VexilonMac";
    if (!QFile::copy(QStringLiteral(VEX_EXE), exe)
        || !QFile::setPermissions(exe, QFile::permissions(QStringLiteral(VEX_EXE))))
        return QString();
    return exe;
}

/// The environment of a start: the root, and a display only when asked.
QProcessEnvironment startEnvironment(const QString &root, bool offscreen)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VEXILON_ROOT", root);
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    if (offscreen)
        env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}
} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void unknownTaskPrintsPrefsPathAndCreatesPrefs_data()
    {
        QTest::addColumn<bool>("offscreen");
        QTest::newRow("offscreen platform") << true;
        // Launch agents start the task modes with no display at all.
        QTest::newRow("no display") << false;
    }
    void unknownTaskPrintsPrefsPathAndCreatesPrefs()
    {
        QFETCH(bool, offscreen);
        QTemporaryDir tmp;
        QTemporaryDir root;
        const QString exe = stageProgram(tmp.path());
        QVERIFY(!exe.isEmpty());

        QProcess program;
        program.setProcessEnvironment(startEnvironment(root.path(), offscreen));
        program.start(exe, {"SomeOtherTask"});
        QVERIFY(program.waitForFinished(60000));
        const QByteArray err = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        if (program.exitCode() != 0)
            qWarning().noquote() << err;
        QCOMPARE(program.exitCode(), 0);

        const QString data = QFileInfo(tmp.path() + "/VexilonMac.app/Contents/Resources").canonicalFilePath();
        const QString prefs = data + "/VexilonMacSettings.plist";
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), prefs);
        // Nothing of a task mode ran: no window, no marker, no agreement.
        QVERIFY(!QFileInfo::exists(root.path() + "/var"));

        const QVariantMap map = vex::readPlistFile(prefs).toMap();
        QCOMPARE(map.value("SoundFilePath").toString(), data + "/Glass.wav");
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            return;
        QProcess reader;
        reader.start(python, {"-c",
                              "import plistlib,sys\n"
                              "with open(sys.argv[1],'rb') as f: print(plistlib.load(f)['SoundFilePath'], end='')",
                              prefs});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()), data + "/Glass.wav");
    }

    void interactiveStartWithoutDisplaySaysSo()
    {
        QTemporaryDir tmp;
        QTemporaryDir root;
        const QString exe = stageProgram(tmp.path());
        QVERIFY(!exe.isEmpty());
        QDir().mkpath(root.path() + "/var/tmp");
        QProcess program;
        program.setProcessEnvironment(startEnvironment(root.path(), false));
        program.start(exe, QStringList());
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().contains("no display"));
        // Nothing was asked, so nothing was agreed.
        QVERIFY(!QFileInfo::exists(vextest::ownRecordPath(root.path() + "/var/tmp/QuarnelVexilonMacAgreementSetting.plist")));
    }

    // Without a display the scheduled launcher still opens the application;
    // that application must not inherit an invisible screen and wait there
    // for an answer nobody can give: it says so and ends with 1.
    void launcherWithoutDisplayStartsAnApplicationThatEnds()
    {
        QTemporaryDir tmp;
        QTemporaryDir root;
        const QString exe = stageProgram(tmp.path());
        QVERIFY(!exe.isEmpty());
        QDir().mkpath(root.path() + "/var/tmp");
        // The started application writes to the launcher's channels, which
        // outlive the launcher.
        const QString errors = tmp.path() + "/errors.txt";
        QProcess launcher;
        launcher.setProcessEnvironment(startEnvironment(root.path(), false));
        launcher.setStandardErrorFile(errors);
        launcher.setStandardOutputFile(tmp.path() + "/out.txt");
        launcher.start(exe, {"VexilonMacLauncher"});
        QVERIFY(launcher.waitForFinished(60000));
        QCOMPARE(launcher.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(apptest::readAll(errors).contains("no display"), 60000);
        // It ended before the start consumed the marker or asked anything.
        QCOMPARE(apptest::readAll(vextest::ownRecordPath(root.path() + "/var/tmp/.LauncherSettings")),
                 QByteArray("LaunchVexilonMac-1\0", 19));
        QVERIFY(!QFileInfo::exists(vextest::ownRecordPath(root.path() + "/var/tmp/QuarnelVexilonMacAgreementSetting.plist")));
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
