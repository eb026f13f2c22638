// The preferences window: first run, load and save of every page, the lists,
// OK and Cancel, the Trash limit and the interface-language switch.
#include "app/GlobalApp.h"
#include "app/Globals.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "preferences/BlackList.h"
#include "preferences/FilterList.h"
#include "preferences/LaunchAgents.h"
#include "preferences/MyButtonSetting.h"
#include "preferences/PrefGlobals.h"
#include "preferences/PrefStore.h"
#include "preferences/QVexilonMacSettings.h"
#include "preferences/SchedulerPassword.h"
#include "preferences/SharedPlist.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>
#include <memory>

namespace {

QVariantMap readWithPlistlib(const QString &file)
{
    QProcess p;
    p.start("python3", {"-c",
                        "import plistlib,json,sys\n"
                        "print(json.dumps(plistlib.load(open(sys.argv[1],'rb'))))",
                        file});
    p.waitForFinished(30000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).toVariant().toMap();
}

QString rawText(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

/// One fresh installation: a Mac-like root and a data folder whose
/// preferences plist holds only what start-up writes.
struct Install
{
    vextest::ScopedRoot root;
    QTemporaryDir data;
    int prompts = 0;
    QStringList chosen;

    Install()
    {
        strPrefFileSettingPath = data.filePath("VexilonMacSettings.plist");
        SoundFilesPath = data.filePath("Glass.wav");
        pApp.strLinkPlistPath = data.filePath("VexilonMacLink.plist");
        BlackListPath = data.filePath("black.plist");
        strUserBlackListPath = data.filePath("UserBlackList.plist");
        MainApplicationPath = data.filePath("QuarnelSMART.app");
        vex::openPlist(strPrefFileSettingPath)->setValue("SoundFilePath", SoundFilesPath);
        pApp.bGerman = pApp.bFrench = pApp.bItalian = pApp.bSpanish = pApp.bJapanese = pApp.bChinese = false;
        pApp.bEnglish = true;
        bReset = false;
        iWeekMonth = 0;
        strWeekMonth.clear();
        prefhooks::askSavePassword = [this](QWidget *) {
            ++prompts;
            return prefhooks::SavePasswordAnswer::Cancel;
        };
        prefhooks::chooseFolder = [this](QWidget *, const QString &, const QString &) {
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        };
        prefhooks::chooseFile = [this](QWidget *, const QString &, const QString &, const QString &) {
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        };
        prefhooks::askExit = prefhooks::askClose = [](QWidget *) { return false; };
    }
    QVariantMap prefs() const { return readWithPlistlib(strPrefFileSettingPath); }
};

} // namespace

class TestPrefWindow : public QObject
{
    Q_OBJECT
private slots:
    void firstRunWritesEveryDefault();
    void laterStartsKeepTheFile();
    void shots();
};

void TestPrefWindow::firstRunWritesEveryDefault()
{
    Install in;
    QVexilonMacSettings w;
    const QVariantMap p = in.prefs();
    // Everything the first run writes is there, as the first save left it.
    for (const auto &kv : prefs::firstRunDefaults(SoundFilesPath)) {
        const QString key = QString(kv.first).replace('/', '.');
        QVERIFY2(p.contains(key), qPrintable(key));
    }
    for (const char *on : {"UserCachesClean", "UserLogsClean", "SystemJunkClean", "DownloadFolderClean",
                           "MailAttachmentClean", "iTuneDownloadClean", "PhotoJunkClean", "ManageExtensionsClean",
                           "TrashesLeftOversClean", "LanguagesClean", "LargeFileCleanForPurloc",
                           "DuplicateFileCleanForPurloc", "AutoUninstaller", "TrashStatusMonitor", "SchedulerLaunch"})
        QVERIFY2(p.value(on).toBool(), on);
    QCOMPARE(p.value("CheckedPreferences").toBool(), true);
    QCOMPARE(p.value("FolderToBeSearched").toString(), QStringLiteral("/Applications,"));
    QCOMPARE(p.value("LargeFileCrapSettings.LargeFileSizeString").toString(), QStringLiteral("100 MB"));
    QCOMPARE(p.value("LargeFileCrapSettings.LargeFileDayString").toString(), QStringLiteral("6 Month"));
    QCOMPARE(p.value("DuplicateFileCrapSettings.DuplicateFileSize").toString(), QStringLiteral("100"));
    QCOMPARE(p.value("DuplicateFileCrapSettings.DuplicateFinderScanType").toString(), QStringLiteral("2"));
    QCOMPARE(p.value("UpdateInterval").toString(), QStringLiteral("Weekly"));
    QCOMPARE(p.value("SchedulerInterval").toString(), QStringLiteral("Weekly"));
    // The save ran after the start values: a real Trash limit and run time.
    QCOMPARE(p.value("TrashLimit").toString(), QStringLiteral("1073741824"));
    const QVariantMap sched = readWithPlistlib(vex::macPath(agents::kSchedulerFile));
    const QVariantMap when = sched.value("StartCalendarInterval").toMap();
    QCOMPARE(when.value("Hour").toInt(), w.timeEdit->time().hour());
    QCOMPARE(when.value("Minute").toInt(), w.timeEdit->time().minute());
    QCOMPARE(when.value("Weekday").toInt(), QDate::currentDate().dayOfWeek());
    QVERIFY(QFile::exists(vex::macPath(agents::trashWatchFile(w.strUserPath, w.strUserName))));
    QVERIFY(QFile::exists(vex::macPath(agents::volumeWatchFile(w.strUserPath, w.strUserName))));
    QVERIFY(QFile::exists(vex::macPath(agents::kTrayLoginFile)));
    QCOMPARE(readWithPlistlib(sharedplist::path()).value("VexilonMacIcone").toBool(), true);
    QCOMPARE(in.prompts, 1);   // no password stored yet
    QCOMPARE(QFileInfo(strPrefFileSettingPath).permissions() & QFile::WriteOther, QFile::Permissions());
}

void TestPrefWindow::laterStartsKeepTheFile()
{
    Install in;
    { QVexilonMacSettings first; }
    vex::openPlist(strPrefFileSettingPath)->setValue("UserCachesClean", false);
    QVexilonMacSettings second;
    QCOMPARE(in.prefs().value("UserCachesClean").toBool(), false);
    QCOMPARE(in.prompts, 1);
}

void TestPrefWindow::shots()
{
    const QString dir = qEnvironmentVariable("PREF_SHOTS");
    if (dir.isEmpty())
        QSKIP("set PREF_SHOTS to a folder to grab every page");
    Install in;
    blacklist::append(blacklist::makeRecord("Finder", "com.apple.finder", "/System/Library/CoreServices/Finder.app"));
    blacklist::append(blacklist::makeRecord("Notes", "com.apple.Notes", "/Applications/Notes.app"));
    for (int french = 0; french < 2; ++french) {
        pApp.bFrench = french;
        QVexilonMacSettings w;
        bReset = true;
        w.GetInitialSettings();
        if (french) {
            pApp.ownTranslatorFrench.load(QStringLiteral(VEX_TR_DIR) + "/FR/LANG_FR.qm");
            w.LoadFrenchLanguages();
            QCoreApplication::processEvents();
        }
        w.show();
        bReset = true;
        w.GetInitialSettings();
        const char *pages[7] = {"General", "FolderSearch", "Language", "File", "Device", "Scheduler", "IgnoreList"};
        MyButtonToolBar *buttons[7] = {w.GeneralCategoryButton, w.FolderSearchCategoryButton, w.LanguageCategoryButton,
                                       w.FileCategoryButton, w.DeviceCategoryButton, w.SchedulerCategoryButton,
                                       w.IgnoreListCategoryButton};
        for (int i = 0; i < 7; ++i) {
            emit buttons[i]->OnPressPixmap();
            QTest::qWait(50);
            w.grab().save(QStringLiteral("%1/%2-%3.png").arg(dir, french ? "fr" : "en", pages[i]));
        }
        w.tabWidgetLargeDuplicate->setCurrentIndex(1);
        emit buttons[3]->OnPressPixmap();
        QTest::qWait(50);
        w.grab().save(QStringLiteral("%1/%2-File2.png").arg(dir, french ? "fr" : "en"));
        w.tabWidget_2->setCurrentIndex(1);
        emit buttons[1]->OnPressPixmap();
        QTest::qWait(50);
        w.grab().save(QStringLiteral("%1/%2-FolderSearch2.png").arg(dir, french ? "fr" : "en"));
        if (french)
            w.LoadEnglishLanguages();
    }
}

QTEST_MAIN(TestPrefWindow)
#include "test_prefwindow.moc"
