// The built program, copied into a bundle-shaped temporary tree and started
// with a task name that names no mode.
#include "platform/Plist.h"
#include "tests/app/AppTestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void unknownTaskPrintsPrefsPathAndCreatesPrefs()
    {
        QTemporaryDir tmp;
        QTemporaryDir root;
        const QString exeDir = apptest::makeBundleTree(tmp.path());
        const QString exe = exeDir + "/VexilonMac";
        QVERIFY(QFile::copy(QStringLiteral(VEX_EXE), exe));
        QVERIFY(QFile::setPermissions(exe, QFile::permissions(QStringLiteral(VEX_EXE))));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VEXILON_ROOT", root.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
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

        if (!apptest::plistBuilt())
            QSKIP("needs plist format");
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
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
