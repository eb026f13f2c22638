// Start-up globals, task name, user name, launcher folder and the sound path.
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QSettings>
#include <QtTest>

// Runs the start-up helpers and compares the process-wide globals, return values, folders and
// settings they leave behind. Slots ending in _data supply the rows for the slot of the same name,
// which runs once per row and reads its columns with QFETCH. The globals are not reset between
// slots, so a slot that checks them first calls the function that fills them. Work on disk stays
// in a temporary folder or under a ScopedRoot.
class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    void applicationObjectStartsEmpty()
    {
        // A local object is used because setStartUpPaths() writes into the shared pApp, whose
        // fields would then depend on slot order.
        GlobalApp fresh;
        QCOMPARE(fresh.titleBarColor.red, 115);
        QCOMPARE(fresh.titleBarColor.green, 115);
        QCOMPARE(fresh.titleBarColor.blue, 141);
        QVERIFY(fresh.strUserName.isEmpty() && fresh.strUserPath.isEmpty() && fresh.strBrowserName.isEmpty());
        QVERIFY(fresh.strPreviewPath.isEmpty() && fresh.strLinkPlistPath.isEmpty() && fresh.strResourcePath.isEmpty());
        QVERIFY(!fresh.bOnlineHelp && !fresh.bEnglish && !fresh.bGerman && !fresh.bUpdateCheckByUser);
        for (int i = 0; i < GlobalApp::LanguageCount; ++i) {
            QVERIFY(fresh.qtTranslator(GlobalApp::Language(i)).isEmpty());
            QVERIFY(fresh.ownTranslator(GlobalApp::Language(i)).isEmpty());
        }
    }

    void pathsFromTheBundle()
    {
        QTemporaryDir tmp;
        const QString exeDir = apptest::makeBundleTree(tmp.path());
        const QString data = tmp.path() + "/VexilonMac.app/Contents/Resources";
        // Must precede the comparisons of globals below. dataFolderFrom() is checked through its
        // return value and needs no such call.
        setStartUpPaths(exeDir);
        QCOMPARE(dataFolderFrom(exeDir), data);
        QCOMPARE(strPlistPath, data + "/VexilonMacLink.plist");
        QCOMPARE(pApp.strLinkPlistPath, strPlistPath);
        QCOMPARE(BlackListPath, data + "/black.plist");
        QCOMPARE(strUserBlackListPath, data + "/UserBlackList.plist");
        QCOMPARE(strPrefFileSettingPath, data + "/VexilonMacSettings.plist");
        QCOMPARE(strIgnoreFileList, data + "/IgnoreFileList.plist");
        QCOMPARE(SoundFilesPath, data + "/Glass.wav");
        // Help and resources use the data folder itself, while the entries around them name a file
        // inside it.
        QCOMPARE(HelpFilePath, data);
        QCOMPARE(pApp.strResourcePath, data);
        QCOMPARE(strTmpMemoryInfoPath, data + "/MemInfo.cht");
        QCOMPARE(MainApplicationPath,
                 tmp.path() + "/VexilonMac.app/Contents/MacOS/VexilonMac.app/Contents/MacOS/QuarnelSMART.app");
    }

    void dataFolderStopsWhereTheTreeEnds()
    {
        QTemporaryDir tmp;
        // No outer "Resources": the folder four levels up is the last reached.
        const QString exeDir = apptest::makeBundleTree(tmp.path(), false);
        // The result is still a usable folder, Contents, rather than an empty string.
        QCOMPARE(dataFolderFrom(exeDir), tmp.path() + "/VexilonMac.app/Contents");
    }

    void taskNameCleaning_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("taskName");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("only the debug flag") << "-NSDocumentRevisionsDebugMode" << QString();
        QTest::newRow("name then flag") << "VolumeWatch-NSDocumentRevisionsDebugMode" << "VolumeWatch";
        // The flag sits at both ends, so stripping only a trailing one would leave
        // "-NSDocumentRevisionsDebugModeUninstallDelete".
        QTest::newRow("flag twice") << "-NSDocumentRevisionsDebugModeUninstallDelete-NSDocumentRevisionsDebugMode"
                                    << "UninstallDelete";
        // Matching is case-sensitive: a lower-case flag counts as an ordinary task name.
        QTest::newRow("other case stays") << "-nsdocumentrevisionsdebugmode" << "-nsdocumentrevisionsdebugmode";
    }
    void taskNameCleaning()
    {
        QFETCH(QString, argument);
        QFETCH(QString, taskName);
        QCOMPARE(cleanTaskName(argument), taskName);
    }

    void userNameFromHome_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("root") << "/private/var/root" << "root" << "/private/var/";
        QTest::newRow("Root is a user") << "/Volumes/Other/Root" << "Root" << "/Users/";
        // The name is the last part of the home path, but the prefix is not its parent:
        // "/Volumes/Data/anna" gives "anna" with "/Users/".
        QTest::newRow("home on another volume") << "/Volumes/Data/anna" << "anna" << "/Users/";
    }
    void userNameFromHome()
    {
        QFETCH(QString, home);
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.toUtf8());
        GetUserName();
        // HOME is restored before the comparisons because a failing QCOMPARE returns at once and
        // would leave the altered value to later slots.
        qputenv("HOME", oldHome);
        QCOMPARE(userName, name);
        QCOMPARE(userPath, prefix);
    }

    void launcherFolder()
    {
        vextest::ScopedRoot root;
        createLauncherFolder();
        // Without "/Library/Application Support" nothing is made.
        QVERIFY(!QFileInfo::exists(root.path() + "/Library"));
        // Creates the parent that createLauncherFolder() requires; the next call then adds both
        // .VexilonMac and .Launcher beneath it.
        QDir().mkpath(root.path() + "/Library/Application Support");
        createLauncherFolder();
        QVERIFY(QFileInfo(root.path() + "/Library/Application Support/.VexilonMac/.Launcher").isDir());
        createLauncherFolder(); // existing folders stay
        QVERIFY(QFileInfo(root.path() + "/Library/Application Support/.VexilonMac/.Launcher").isDir());
    }

    void soundFilePathFilledOnlyWhenEmpty_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("after");
        QTest::newRow("missing") << QVariant() << "/D/Glass.wav";
        QTest::newRow("empty") << QVariant(QString()) << "/D/Glass.wav";
        // Only emptiness decides: a stored path is kept even though no file exists there.
        QTest::newRow("missing file kept") << QVariant("/nowhere/Ping.wav") << "/nowhere/Ping.wav";
    }
    void soundFilePathFilledOnlyWhenEmpty()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, after);
        QTemporaryDir tmp;
        QSettings prefs(tmp.path() + "/prefs.ini", QSettings::IniFormat);
        // An invalid QVariant stands for a key that was never written, which keeps the "missing"
        // row distinct from the "empty" one.
        if (stored.isValid())
            prefs.setValue("SoundFilePath", stored);
        // This global is the default that fillSoundFilePath() stores, so it has to be set before
        // the call.
        SoundFilesPath = "/D/Glass.wav";
        fillSoundFilePath(prefs);
        // Flushes pending changes to the file, which is then read through a separate QSettings
        // object instead of prefs.
        prefs.sync();
        QCOMPARE(QSettings(tmp.path() + "/prefs.ini", QSettings::IniFormat).value("SoundFilePath").toString(), after);
    }
};

QTEST_GUILESS_MAIN(TestStartUp)
#include "test_startup.moc"
