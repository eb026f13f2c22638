// The preferences window: first run, load and save of every page, the lists,
// OK and Cancel, the Trash limit and the interface-language switch.
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "dialogs/QPopupDialog.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/UrlOpener.h"
#include "preferences/BlackList.h"
#include "preferences/FilterList.h"
#include "preferences/LaunchAgents.h"
#include "preferences/MyButtonSetting.h"
#include "common/PrefGlobals.h"
#include "preferences/PrefStore.h"
#include "preferences/QVexilonMacSettings.h"
#include "preferences/SchedulerPassword.h"
#include "preferences/TrayAgentControl.h"
#include "preferences/SharedPlist.h"
#include "scan/ScanLinks.h"
#include "tests/support/IndependentPlist.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using vextest::readWithPlistlib;

// Gives the file's raw XML, because readWithPlistlib hands back values that QVariant converts
// freely, so a string "1" and an integer 1 would look alike. A file that cannot be opened gives an
// empty string, and the pattern checks in languageSwitch then fail.
QString rawText(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

/// One fresh installation: a Mac-like root and a data folder whose
/// preferences plist holds only what start-up writes.
struct Install
{
    // Members are destroyed in reverse order, so the root goes last. Each test declares its
    // Install before its windows, so every window is gone before the folders that the global paths
    // point into are removed.
    vextest::ScopedRoot root;
    QTemporaryDir data;
    // Answers for the folder and file choosers together, taken from the front, one per dialog. An
    // empty entry or an empty list stands for a dialog the user dismissed.
    QStringList chosen;

    // Points the global paths, language flags and chooser hooks at this installation. They are
    // process-wide, so whatever an earlier test left there has to be overwritten here before a
    // window is constructed.
    Install()
    {
        strPrefFileSettingPath = data.filePath("VexilonMacSettings.plist");
        SoundFilesPath = data.filePath("Glass.wav");
        pApp.strLinkPlistPath = data.filePath("VexilonMacLink.plist");
        BlackListPath = data.filePath("black.plist");
        strUserBlackListPath = data.filePath("UserBlackList.plist");
        // Beside the test program, where (run as root) only root can change
        // it: the agent for all users may start it.
        MainApplicationPath = QCoreApplication::applicationDirPath() + "/QuarnelSMART.app";
        vex::openPlist(strPrefFileSettingPath)->setValue("SoundFilePath", SoundFilesPath);
        pApp.bGerman = pApp.bFrench = pApp.bItalian = pApp.bSpanish = pApp.bJapanese = pApp.bChinese = false;
        pApp.bEnglish = true;
        // These three are globals as well: a load or schedule left over from the previous test
        // would otherwise carry into this one.
        bReset = false;
        iWeekMonth = 0;
        strWeekMonth.clear();
        // Answers for the "Save Password" question; the tests count what is left.
        QPopupDialog::clearQueuedAnswers();
        // Four cancels are queued so that a test which triggers the question more often than
        // expected still gets an answer, and the surplus shows up in prompts().
        for (int i = 0; i < 4; ++i)
            QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        prefhooks::chooseFolder = [this](QWidget *, const QString &, const QString &) {
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        };
        prefhooks::chooseFile = [this](QWidget *, const QString &, const QString &, const QString &) {
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        };
    }
    ~Install() { QPopupDialog::clearQueuedAnswers(); }
    // Counts the questions asked by how many of the four queued cancels are gone: three left means
    // one was asked. The figure means nothing once a test has cleared or refilled the queue
    // itself, as okReturnsToCaller does.
    int prompts() const { return 4 - QPopupDialog::queuedAnswerCount(); }
    // Reads the file again on each call, and through the test support's reader instead of
    // vex::openPlist, so a check does not depend on the code that wrote the value. A key written
    // as "Group/Key" appears here as "Group.Key".
    QVariantMap prefs() const { return readWithPlistlib(strPrefFileSettingPath); }
};

/// Opens the preferences as a tool window's Preferences tab does: every key
/// loaded, then the iOS-backup box from its key.
void openAsAToolWindowDoes(QVexilonMacSettings &w)
{
    bReset = true;
    w.GetInitialSettings();
    w.IOSBackupCheckBox->setChecked(vex::openPlist(strPrefFileSettingPath)->value("iOSLargeFileClean").toBool());
}

/// The tick of every box and radio button of the window, and of every
/// language row, by name.
QMap<QString, bool> ticksShown(const QVexilonMacSettings &w)
{
    // A QMap compares by content, so two snapshots are equal only if the same names carry the same
    // ticks. A box that appears or vanishes between two openings fails the comparison too.
    QMap<QString, bool> ticks;
    // Buttons without an object name are left out, since they would all share the empty key and
    // overwrite each other.
    for (const QAbstractButton *b : w.findChildren<QAbstractButton *>())
        if (b->isCheckable() && !b->objectName().isEmpty())
            ticks.insert(b->objectName(), b->isChecked());
    // Entered by hand so that this key exists whatever the widget's object name is; the tests look
    // the box up under exactly this name.
    ticks.insert("IOSBackupCheckBox", w.IOSBackupCheckBox->isChecked());
    // Language rows are tree items, not buttons, so findChildren does not see them. The prefix
    // keeps a language from colliding with a button's name, and a partly checked row counts as not
    // ticked.
    for (QTreeWidgetItemIterator it(w.treeWidget); *it; ++it)
        ticks.insert("language " + (*it)->text(0), (*it)->checkState(0) == Qt::Checked);
    return ticks;
}

} // namespace

// Qt Test runs the slots in the order declared, and a slot ending in _data supplies the rows for
// its namesake. Each test builds its own Install, so none relies on files from another; what they
// do share is the process-wide globals, which a test has to put back when Install does not reset
// them.
class TestPrefWindow : public QObject
{
    Q_OBJECT
private slots:
    // Every save here writes launch agents for all users.
    void initTestCase()
    {
        // A skip inside initTestCase skips every test of the class, not just this slot.
        if (!vextest::agentsForAllUsersAllowed())
            QSKIP("the test program lies in a folder other users can change: agents for all users are refused there");
    }
    void firstRunWritesEveryDefault();
    void laterStartsKeepTheFile();
    void okSavesEveryPage();
    void everyBoxComesBackAsShownAtOk_data();
    void everyBoxComesBackAsShownAtOk();
    void thresholdsAndGlobals();
    void filterEditing();
    void folderLists();
    void trashLimitAndSize();
    void untouchedPasswordKept();
    void theRunTimeOutlastsARestart_data();
    void theRunTimeOutlastsARestart();
    void okReturnsToCaller();
    void oneTrayAgentWhateverItsProgramFile();
    void ignoreList();
    void languageSwitch();
    void helpPages();
    void shots();
};

// Constructing the window is enough here: no button is clicked, so all that is checked comes from
// the save the constructor makes on a first run.
void TestPrefWindow::firstRunWritesEveryDefault()
{
    Install in;
    QVexilonMacSettings w;
    const QVariantMap p = in.prefs();
    // Everything the first run writes is there, as the first save left it.
    for (const auto &kv : prefs::firstRunDefaults(SoundFilesPath)) {
        // The defaults name nested keys with a slash while the reader joins them with a dot:
        // "LargeFileCrapSettings/LargeFileDay" is looked up as
        // "LargeFileCrapSettings.LargeFileDay".
        const QString key = QString(kv.first).replace('/', '.');
        QVERIFY2(p.contains(key), qPrintable(key));
    }
    for (const char *on : {"UserCachesClean", "UserLogsClean", "SystemJunkClean", "DownloadFolderClean",
                           "MailAttachmentClean", "iTuneDownloadClean", "PhotoJunkClean", "ManageExtensionsClean",
                           "TrashesLeftOversClean", "LanguagesClean", "LargeFileCleanForPurloc",
                           "DuplicateFileCleanForPurloc", "AutoUninstaller", "TrashStatusMonitor", "SchedulerLaunch"})
        QVERIFY2(p.value(on).toBool(), on);
    QCOMPARE(p.value("CheckedPreferences").toBool(), true);
    // Folder lists are stored as one string with a comma after each path, the last included. The
    // same form is expected for filter patterns.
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
    // The default interval is weekly, so the agent carries a Weekday beside the hour and minute.
    // The time is compared with the window's own field rather than the clock, because the minute
    // may have moved on since the window was built.
    const QVariantMap when = sched.value("StartCalendarInterval").toMap();
    QCOMPARE(when.value("Hour").toInt(), w.timeEdit->time().hour());
    QCOMPARE(when.value("Minute").toInt(), w.timeEdit->time().minute());
    QCOMPARE(when.value("Weekday").toInt(), QDate::currentDate().dayOfWeek());
    QVERIFY(QFile::exists(vex::macPath(agents::trashWatchFile(w.strUserPath, w.strUserName))));
    QVERIFY(QFile::exists(vex::macPath(agents::volumeWatchFile(w.strUserPath, w.strUserName))));
    QVERIFY(QFile::exists(vex::macPath(agents::kTrayLoginFile)));
    QCOMPARE(readWithPlistlib(sharedplist::path()).value("VexilonMacIcone").toBool(), true);
    QCOMPARE(in.prompts(), 1);   // no password stored yet
    QCOMPARE(QFileInfo(strPrefFileSettingPath).permissions() & QFile::WriteOther, QFile::Permissions());
}

// The first window lives in its own block, so it has written the defaults and is gone before the
// second starts. One question in total shows that the second start did not go through the
// first-run save again.
void TestPrefWindow::laterStartsKeepTheFile()
{
    Install in;
    { QVexilonMacSettings first; }
    // Picks a key the first run sets to true, so defaults written a second time would show as true
    // again.
    vex::openPlist(strPrefFileSettingPath)->setValue("UserCachesClean", false);
    QVexilonMacSettings second;
    QCOMPARE(in.prefs().value("UserCachesClean").toBool(), false);
    QCOMPARE(in.prompts(), 1);
}

// Changes something on each page away from its default, clicks OK, then checks the result in three
// places: the plist as written, the agent files, and a second window together with the scan
// globals. The first window is destroyed before the checks, so nothing can be read back from its
// widgets.
void TestPrefWindow::okSavesEveryPage()
{
    Install in;
    {
        QVexilonMacSettings w;
        bReset = true;
        w.GetInitialSettings();
        // General
        w.UserCachesCheckBox->setChecked(false);
        w.LargeFileCheckBox->setChecked(true);
        w.LanguagesCheckBoxClean->setChecked(true);
        // Cleanup: every agent option off
        for (QCheckBox *c : {w.checkBoxAutoTrashClean, w.checkBoxMacJunkClean, w.checkBoxWinJunkClean,
                             w.UninstallerAutoCheckBox, w.EnableTrashStatusCheckBox, w.playSoundCheckBox})
            c->setChecked(false);
        w.EmptyTrashRadioButton->setChecked(true);
        // Each step of the box is a twentieth of a gigabyte: 3 * 1073741824 / 20 = 161061273.6,
        // stored below as 161061273 and shown as "150 MB".
        w.spinBoxInsteadOfSlider->setValue(3);
        // Files
        w.SizeComboBox->setCurrentIndex(4);
        w.DateComboBox->setCurrentIndex(3);
        w.DuplicateLineEdit->setText("250");
        // Unit 1 is GB, so with the 250 typed above the scan threshold becomes 250 << 30 bytes.
        w.DuplicateComboBox->setCurrentIndex(1);
        w.QuickScanButton->setChecked(true);
        w.DupFileCheckBox->setChecked(true);
        w.fileFilterCmbBox_2->setCurrentIndex(2);   // Movie Files
        w.addFilterBtn_2->click();
        w.excludeFileFilterBtnLarge->setChecked(true);
        // Scheduler
        w.SchedulerComboBox->setCurrentIndex(2);
        QTest::keyClicks(w.lineEditPassWord, "pw");
        // Folder Search
        in.chosen = QStringList{"/Users/Shared"};
        // Each click takes one path from in.chosen, so the list is refilled before each button.
        // The two buttons feed separate lists, stored under separate keys.
        w.AddFolderButton->click();
        in.chosen = QStringList{"/Volumes/Stick"};
        w.AddFolderLangForScourwell->click();
        w.OkButton->click();
    }
    const QVariantMap p = in.prefs();
    QCOMPARE(p.value("UserCachesClean").toBool(), false);
    QCOMPARE(p.value("LargeFileClean").toBool(), true);
    QCOMPARE(p.value("LanguagesCleanForPurloc").toBool(), true);
    QCOMPARE(p.value("AutoTrashCleanUp").toBool(), false);
    QCOMPARE(p.value("TrashStatusMonitor").toBool(), false);
    QCOMPARE(p.value("VexilonMacIcone").toBool(), false);
    QCOMPARE(p.value("DonotAskEmptyTrash").toBool(), true);
    QCOMPARE(p.value("PlaySound").toBool(), false);
    QCOMPARE(p.value("TrashLimit").toString(), QStringLiteral("161061273"));
    QCOMPARE(p.value("LargeFileCrapSettings.LargeFileSize").toString(), QStringLiteral("5"));
    QCOMPARE(p.value("LargeFileCrapSettings.LargeFileSizeString").toString(), QStringLiteral("5 GB"));
    QCOMPARE(p.value("LargeFileCrapSettings.LargeFileDay").toString(), QStringLiteral("1.5"));
    QCOMPARE(p.value("DuplicateFileCrapSettings.DuplicateFileSize").toString(), QStringLiteral("250"));
    QCOMPARE(p.value("DuplicateFileCrapSettings.DuplicateFileSizeString").toString(), QStringLiteral("GB"));
    QCOMPARE(p.value("DuplicateFileCrapSettings.DuplicateFinderScanType").toString(), QStringLiteral("1"));
    QCOMPARE(p.value("DuplicateFileCrapSettings.DuplicateFinderDoNotConsiderApp").toBool(), true);
    QCOMPARE(p.value("LargeFileFilterList").toString(), QStringLiteral("*.avi,*.mp4,*.wmv,*.mov,"));
    QCOMPARE(p.value("LargeFileFilterType").toBool(), true);
    QCOMPARE(p.value("SchedulerInterval").toString(), QStringLiteral("Monthly"));
    // For a monthly run the day of the month is stored, and the agent's Day key below holds the
    // same number.
    QCOMPARE(p.value("LastSchedulerLaunch").toString(), QString::number(QDate::currentDate().day()));
    QCOMPARE(p.value("FolderToBeSearched").toString(), QStringLiteral("/Applications,/Users/Shared,"));
    QCOMPARE(p.value("FolderToBeSearchedForLangForClean").toString(), QStringLiteral("/Volumes/Stick,"));
    // This list was not touched on the page, so it must come through the save with its default.
    QCOMPARE(p.value("FolderToBeSearchedForBinaries").toString(), QStringLiteral("/Applications,"));
    // Agents follow the options; the tray agent is told through the shared plist.
    QVexilonMacSettings w2;
    // Checked after w2 has been constructed, so this also shows that a later start does not bring
    // back agents the user switched off. w2 supplies the user path and name that the file names
    // are built from.
    QVERIFY(!QFile::exists(vex::macPath(agents::volumeWatchFile(w2.strUserPath, w2.strUserName))));
    QVERIFY(!QFile::exists(vex::macPath(agents::trashWatchFile(w2.strUserPath, w2.strUserName))));
    QVERIFY(!QFile::exists(vex::macPath(agents::kTrayLoginFile)));
    QCOMPARE(readWithPlistlib(sharedplist::path()).value("VexilonMacIcone").toBool(), false);
    const QVariantMap when = readWithPlistlib(vex::macPath(agents::kSchedulerFile)).value("StartCalendarInterval").toMap();
    QCOMPARE(when.value("Day").toInt(), QDate::currentDate().day());
    // The first run wrote a weekly agent. A Weekday left beside Day would tie the monthly run to a
    // day of the week as well.
    QVERIFY(!when.contains("Weekday"));

    // A new window shows what was saved.
    bReset = true;
    w2.GetInitialSettings();
    QVERIFY(!w2.UserCachesCheckBox->isChecked());
    QVERIFY(w2.LargeFileCheckBox->isChecked() && w2.IOSBackupCheckBox->isEnabled());
    QVERIFY(!w2.EnableTrashStatusCheckBox->isChecked());   // from the shared plist
    QVERIFY(w2.EmptyTrashRadioButton->isChecked());
    QCOMPARE(w2.spinBoxInsteadOfSlider->value(), 3);
    QCOMPARE(w2.TrashLabel->text(), QStringLiteral("150 MB"));
    QCOMPARE(w2.SizeComboBox->currentIndex(), 4);
    QCOMPARE(w2.DateComboBox->currentIndex(), 3);
    QCOMPARE(w2.DuplicateLineEdit->text(), QStringLiteral("250"));
    QCOMPARE(w2.DuplicateComboBox->currentIndex(), 1);
    QVERIFY(w2.QuickScanButton->isChecked());
    QCOMPARE(w2.lstLargeFilter, (QStringList{"*.avi", "*.mp4", "*.wmv", "*.mov"}));
    QVERIFY(w2.excludeFileFilterBtnLarge->isChecked());
    QCOMPARE(w2.SchedulerComboBox->currentIndex(), 2);
    QVERIFY(!w2.lineEditWeekMonth->isHidden());
    QCOMPARE(w2.treeWidgetLangForVexilonMac->topLevelItemCount(), 2);
    QCOMPARE(w2.treeWidgetLangForScourwell->topLevelItem(0)->text(0), QStringLiteral("/Volumes/Stick"));
    QVERIFY(w2.FrameRight->isVisibleTo(&w2) && !w2.FrameSchedule->isVisibleTo(&w2));
    // The construction's threshold loading set the scan globals from the file.
    QCOMPARE(dwSetSizeOfLargeFiles, Q_INT64_C(5368709120));
    // The choice stored as "1.5" is in years: 1.5 * 365 = 547.5, cut to 547 whole days.
    QCOMPARE(dwSetDateOfLargeFiles, Q_INT64_C(547));
    QCOMPARE(dwDuplicateFileSize, Q_INT64_C(250) << 30);
    QCOMPARE(strScanType, QStringLiteral("1"));
    QVERIFY(bDoNotScanApp);
    // The scan reads its patterns from a global linked list, so that list has to match what the
    // page shows.
    QCOMPARE(prefs::filterLinkPatterns(pFirstFilterLinkLarge), w2.lstLargeFilter);
    QVERIFY(m_bExcludeFile_Large);
}

// What a box shows at OK is what the window shows when opened again, in
// this run and the next, and what the scan reads: whether the box was set
// by the user's click or by another box.
void TestPrefWindow::everyBoxComesBackAsShownAtOk_data()
{
    // The action column lists clicks in order, separated by a comma and a space: "large" clicks
    // the Large Files box and any other word clicks the iOS box. "large, large" therefore ticks
    // and unticks it, and an empty string clicks nothing.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("iosStored");
    QTest::addColumn<QString>("machineLocale");
    QTest::newRow("Large Files ticked") << "large" << false << "";
    QTest::newRow("Large Files ticked, then the iOS box unticked") << "large, ios" << false << "";
    QTest::newRow("Large Files ticked and unticked, the iOS backup stored") << "large, large" << true << "";
    QTest::newRow("the iOS backup stored, nothing changed") << "" << true << "";
    // Stored ticked (on another machine, or by an earlier version), greyed
    // here: never removed.
    QTest::newRow("the machine's own language") << "" << false << "de_DE.UTF-8";
}

// Compares the ticks at OK with four later views: the same window reloaded, the same window after
// Cancel, the saved plist, and a new window as the next run would build it. Each must agree with
// the snapshot taken just before OK.
void TestPrefWindow::everyBoxComesBackAsShownAtOk()
{
    QFETCH(QString, action);
    QFETCH(bool, iosStored);
    QFETCH(QString, machineLocale);
    // The stand-in for the locale tool answers from the environment.
    const QByteArray locale = qgetenv("LC_ALL");
    // An unset variable and an empty one both read as an empty array, so the difference is
    // remembered here to restore the right one.
    const bool hadLocale = qEnvironmentVariableIsSet("LC_ALL");
    qputenv("LC_ALL", machineLocale.toLatin1());
    // Declared before the Install and the windows, so it runs after they are destroyed and also
    // when a failed check returns early. Every window of this test therefore sees the row's
    // locale.
    const auto restore = qScopeGuard([&] { hadLocale ? qputenv("LC_ALL", locale) : qunsetenv("LC_ALL"); });
    Install in;
    { QVexilonMacSettings first; }   // the first run's defaults
    // Set after the first window has gone, because that window's first run writes the defaults;
    // from here on the value counts as one an earlier session left behind.
    if (iosStored)
        vex::openPlist(strPrefFileSettingPath)->setValue("iOSLargeFileClean", true);
    if (!machineLocale.isEmpty())
        vex::openPlist(strPrefFileSettingPath)->setValue("LanguagesToDelete/German", true);
    // Declared outside the block because the snapshot has to outlast the window it was taken from.
    QMap<QString, bool> shown;
    {
        QVexilonMacSettings w;
        openAsAToolWindowDoes(w);
        // The cast gives both branches of the conditional one common type. click() is used instead
        // of setChecked() because it also sends clicked, as a user's click does, so code tying one
        // box to another runs whichever signal it listens to.
        for (const QString &step : action.split(", ", Qt::SkipEmptyParts))
            (step == "large" ? static_cast<QAbstractButton *>(w.LargeFileCheckBox) : w.IOSBackupCheckBox)->click();
        // Only this row ends with the iOS box ticked by the other box alone, with no click of its
        // own and nothing stored.
        if (action == "large")
            QVERIFY(w.IOSBackupCheckBox->isChecked());
        shown = ticksShown(w);
        w.OkButton->click();
        openAsAToolWindowDoes(w);
        QCOMPARE(ticksShown(w), shown);
        w.CancelButton->click();
        QCOMPARE(ticksShown(w), shown);
    }
    QCOMPARE(in.prefs().value("iOSLargeFileClean").toBool(), shown.value("IOSBackupCheckBox"));
    if (!machineLocale.isEmpty()) {
        QVERIFY(!shown.value("language German"));
        QVERIFY(!in.prefs().value("LanguagesToDelete.German").toBool());
    }
    // The next run: the scan reads the box before the window was opened.
    QVexilonMacSettings next;
    // The scan reaches the window through this global. It is asked before openAsAToolWindowDoes,
    // because that helper sets the iOS box from its key and would hide a window that starts
    // without it.
    m_pGlobalVexilonMacSettings = &next;
    const bool scanned = scanLinks().iosBackupChecked();
    // Cleared before the comparison: a failing QCOMPARE returns at once and would leave the global
    // pointing at a destroyed window.
    m_pGlobalVexilonMacSettings = nullptr;
    QCOMPARE(scanned, shown.value("IOSBackupCheckBox"));
    openAsAToolWindowDoes(next);
    QCOMPARE(ticksShown(next), shown);
}

// A fresh window has already turned the stored defaults into numbers for the scan: 100 MB is 100 *
// 1024 * 1024 = 104857600 bytes, and 6 months count as 6 * 30 = 180 days.
void TestPrefWindow::thresholdsAndGlobals()
{
    Install in;
    QVexilonMacSettings w;
    QCOMPARE(dwSetSizeOfLargeFiles, Q_INT64_C(104857600));
    QCOMPARE(dwSetDateOfLargeFiles, Q_INT64_C(180));
    QCOMPARE(dwDuplicateFileSize, Q_INT64_C(100) << 20);
    QCOMPARE(strScanType, QStringLiteral("2"));
    // Zero, nothing and a negative number all fall back to 10 MB. The unit is put on GB first, so
    // the check shows that number and unit are both reset; otherwise "10" would be read as 10 GB.
    for (const char *bad : {"0", "", "-5"}) {
        w.DuplicateLineEdit->setText(bad);
        w.DuplicateComboBox->setCurrentIndex(1);
        w.PerformPreferencesOperation();
        QCOMPARE(w.DuplicateLineEdit->text(), QStringLiteral("10"));
        QCOMPARE(w.DuplicateComboBox->currentIndex(), 0);
        QCOMPARE(dwDuplicateFileSize, Q_INT64_C(10) << 20);
    }
    // A threshold held in the plist beyond any sensible size is clamped.
    vex::openPlist(strPrefFileSettingPath)->setValue("DuplicateFileCrapSettings/DuplicateFileSize", "8589934592");
    // 8589934592 is 2^33, and a gigabyte is 2^30 bytes, so the product is 2^63, one more than a
    // signed 64-bit number can hold. Without a clamp it would wrap to a negative threshold, hence
    // the check for a value above zero.
    vex::openPlist(strPrefFileSettingPath)->setValue("DuplicateFileCrapSettings/DuplicateFileSizeString", "GB");
    QVexilonMacSettings w2;
    QVERIFY(dwDuplicateFileSize > 0);
    // The unit counts by its position, so a translated unit word still works.
    w2.DuplicateLineEdit->setText("3");
    // Replaces the word "GB" while the row stays at position 1. The 3 must still become 3 << 30,
    // which fails if the code compares the text of the unit.
    w2.DuplicateComboBox->setItemText(1, "Go");
    w2.DuplicateComboBox->setCurrentIndex(1);
    w2.PerformPreferencesOperation();
    QCOMPARE(dwDuplicateFileSize, Q_INT64_C(3) << 30);
}

// Follows the Large Files patterns through adding, cancelling, typing, removing, saving and
// clearing. At each stage the window's lstLargeFilter, the list on screen and, after a save, the
// global list used by the scan have to agree.
void TestPrefWindow::filterEditing()
{
    Install in;
    QVexilonMacSettings w;
    bReset = true;
    w.GetInitialSettings();
    QCOMPARE(w.fileFilterCmbBox_2->count(), 7);
    QCOMPARE(w.fileFilterCmbBox_2->currentIndex(), 1);   // the second preset after a fill
    w.addFilterBtn_2->click();
    w.addFilterBtn_2->click();
    // 22 is the count after both clicks. The four Movie Files patterns added next bring it to 26,
    // in the string list and on screen alike.
    QCOMPARE(w.lstLargeFilter.size(), 22);
    w.fileFilterCmbBox_2->setCurrentIndex(2);
    w.addFilterBtn_2->click();
    QCOMPARE(w.lstLargeFilter.size(), 26);
    QCOMPARE(w.fileFilterListWidget_2->count(), 26);
    QVERIFY(w.includeFileFilterBtnLarge->isEnabled());
    w.CancelButton->click();   // unsaved patterns go
    QVERIFY(w.lstLargeFilter.isEmpty());
    QCOMPARE(w.fileFilterListWidget_2->count(), 0);
    QVERIFY(!w.includeFileFilterBtnLarge->isEnabled());

    // Typed text is split at the commas only, so the blank after the comma stays part of the
    // second pattern, " *.png", and is saved that way.
    w.fileFilterCmbBox_2->setEditText("*.gif, *.png");
    w.addFilterBtn_2->click();
    QCOMPARE(w.lstLargeFilter, (QStringList{"*.gif", " *.png"}));
    w.fileFilterListWidget_2->setCurrentRow(0);
    // Setting the current row from code does not send itemClicked, so the signal a real click
    // would send is sent by hand.
    emit w.fileFilterListWidget_2->itemClicked(w.fileFilterListWidget_2->item(0));
    w.removeFilterBtn_2->click();
    QCOMPARE(w.lstLargeFilter, QStringList{" *.png"});
    w.OkButton->click();
    QCOMPARE(in.prefs().value("LargeFileFilterList").toString(), QStringLiteral(" *.png,"));
    QCOMPARE(prefs::filterLinkPatterns(pFirstFilterLinkLarge), QStringList{" *.png"});

    // The two tabs have preset lists of different lengths, seven entries for large files and six
    // for duplicates.
    w.tabWidgetLargeDuplicate->setCurrentIndex(1);
    QCOMPARE(w.LargeDuplicateTabIndex, 1);
    QCOMPARE(w.fileFilterCmbBox->count(), 6);
    // Clear all removes the tab's keys at once.
    w.tabWidgetLargeDuplicate->setCurrentIndex(0);
    w.RemoveFilterButton_2->click();
    QVERIFY(!in.prefs().contains("LargeFileFilterList"));
    // The scan's global list has to go together with the key, or a scan in this run would still
    // filter by the cleared patterns.
    QVERIFY(pFirstFilterLinkLarge == nullptr);
}

void TestPrefWindow::folderLists()
{
    Install in;
    QVexilonMacSettings w;
    bReset = true;
    w.GetInitialSettings();
    // Traced in order: "" is a dismissed dialog; /Volumes/Stick/Apps is added; /applications is
    // already there, as case is ignored; /Users/a,b is refused, since a comma separates paths in
    // the stored string; /Volumes takes the place of the folder below it; /Library is added.
    // Together with the default /Applications that leaves three rows.
    in.chosen = QStringList{"", "/Volumes/Stick/Apps", "/applications", "/Users/a,b", "/Volumes", "/Library"};
    for (int i = 0; i < 6; ++i)
        w.AddFolderButton->click();
    QStringList rows;
    for (int i = 0; i < w.treeWidgetLangForVexilonMac->topLevelItemCount(); ++i)
        rows << w.treeWidgetLangForVexilonMac->topLevelItem(i)->text(0);
    QCOMPARE(rows, (QStringList{"/Applications", "/Volumes", "/Library"}));
    QCOMPARE(w.treeWidgetLangForVexilonMac->topLevelItem(1)->sizeHint(0), QSize(24, 24));
    w.RemoveFolderButton->click();   // nothing selected: nothing goes
    QCOMPARE(w.treeWidgetLangForVexilonMac->topLevelItemCount(), 3);
    // Row 1 is /Volumes at this point, so after the removal /Library moves up into row 1.
    w.treeWidgetLangForVexilonMac->topLevelItem(1)->setSelected(true);
    w.RemoveFolderButton->click();
    QCOMPARE(w.treeWidgetLangForVexilonMac->topLevelItem(1)->text(0), QStringLiteral("/Library"));
    w.CancelButton->click();
    // Nothing was saved in between, so Cancel returns to the stored list, which holds only
    // /Applications.
    QCOMPARE(w.treeWidgetLangForVexilonMac->topLevelItemCount(), 1);
}

void TestPrefWindow::trashLimitAndSize()
{
    Install in;
    QVexilonMacSettings w;
    QCOMPARE(w.TrashLabel->text(), QStringLiteral("1 GB"));
    // The limit in bytes is 1073741824 / 20 per step, so step 1 gives 53687091.2, cut to 53687091.
    // The label counts in plain 50 MB steps instead, and 1000 MB make one GB there.
    w.spinBoxInsteadOfSlider->setValue(1);
    QCOMPARE(w.TrashLabel->text(), QStringLiteral("50 MB"));
    // QSpinBox shows this text in place of the number while it stands at its minimum.
    QCOMPARE(w.spinBoxInsteadOfSlider->specialValueText(), QStringLiteral("50MB"));
    QCOMPARE(qint64(lbLimitOfTrash), Q_INT64_C(53687091));
    // 21 * 50 MB = 1050 MB, which passes 1000 and is therefore written as "1.05 GB"; step 19 stays
    // below it with 950.
    w.spinBoxInsteadOfSlider->setValue(21);
    QCOMPARE(w.TrashLabel->text(), QStringLiteral("1.05 GB"));
    pApp.bFrench = true;
    w.spinBoxInsteadOfSlider->setValue(19);
    QCOMPARE(strSpinBox, QStringLiteral("950 Mo"));
    pApp.bFrench = false;
    w.SetFixedSizeWidget();   // the English layout turns the unit back
    QCOMPARE(w.TrashLabel->text(), QStringLiteral("950 MB"));

    // The Trash is measured without following links.
    const QString trash = in.root.path() + "/Users/t/.Trash";
    // The two files hold 1000 and 234 bytes, the second inside a subfolder, so 1234 is reached
    // only if the measuring goes into folders.
    in.root.writeFile("/Users/t/.Trash/a.bin", QByteArray(1000, 'a'));
    in.root.writeFile("/Users/t/.Trash/Folder/b.bin", QByteArray(234, 'b'));
    const QString big = in.root.writeFile("/big.bin", QByteArray(100000, 'c'));
    // A symbolic link's own size is the length in bytes of the path it points to. Following it
    // would add the 100000 bytes of big.bin instead.
    QVERIFY(QFile::link(big, trash + "/link"));
    // Takes the path as the Mac would name it, while the link above had to be made under the real
    // location of the test root.
    w.GetSchSize2("/Users/t/.Trash");
    QCOMPARE(dwTrashCurrentSizeTray, qint64(1234 + big.toUtf8().size()));
}

void TestPrefWindow::untouchedPasswordKept()
{
    Install in;
    {
        QVexilonMacSettings w;
        QTest::keyClicks(w.lineEditPassWord, "secret");
        w.OkButton->click();
    }
    QVERIFY(schedpass::matches("secret"));
    // The stored password must be readable by its owner only, so neither the group nor the other
    // read bit may be set.
    QCOMPARE(QFileInfo(schedpass::path()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    QVexilonMacSettings w2;   // a new process never shows the password
    QVERIFY(w2.lineEditPassWord->text().isEmpty());
    // The field is empty here although a password is stored, so an empty field at OK has to mean
    // "leave it as it is" and not "remove it".
    w2.OkButton->click();
    QVERIFY(schedpass::matches("secret"));
    QCOMPARE(in.prompts(), 1);  // only the first run asked
}

// The time of the scheduled run, set and saved, is what a new window shows,
// so a later OK keeps the run where it was; Cancel goes back to it; an
// earlier version's save is read from its agent; only with nothing saved
// does the field show the time of day.
enum class RunTimeCase { Restart, LaterOk, Cancel, AgentOnly, NothingSaved };
// The test table keeps its cells by meta type, so the enum must be declared as one, outside any
// function, before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(RunTimeCase)

void TestPrefWindow::theRunTimeOutlastsARestart_data()
{
    QTest::addColumn<RunTimeCase>("which");
    QTest::newRow("a restart") << RunTimeCase::Restart;
    QTest::newRow("an OK after a restart") << RunTimeCase::LaterOk;
    QTest::newRow("an edit cancelled") << RunTimeCase::Cancel;
    QTest::newRow("an earlier version's agent") << RunTimeCase::AgentOnly;
    QTest::newRow("nothing saved") << RunTimeCase::NothingSaved;
}

// A first window saves a chosen time, the stored traces of it are then removed as the row asks,
// and a second window shows what it can still find. The order expected is the saved key, then the
// agent file, then the clock.
void TestPrefWindow::theRunTimeOutlastsARestart()
{
    QFETCH(RunTimeCase, which);
    Install in;
    // Hours away from now, so the time of day cannot pass for it.
    const QTime now = QTime::currentTime();
    // Seconds are dropped because the agent and the saved key hold only hours and minutes. addSecs
    // wraps at midnight, so 20:15 becomes 03:15, which still differs from now.
    const QTime chosen = QTime(now.hour(), now.minute()).addSecs(7 * 3600);
    const QString agentFile = vex::macPath(agents::kSchedulerFile);
    // Reads the agent file again on every call, so the same helper serves before and after a later
    // OK.
    auto agentTime = [&agentFile] {
        const QVariantMap when = readWithPlistlib(agentFile).value("StartCalendarInterval").toMap();
        return QTime(when.value("Hour").toInt(), when.value("Minute").toInt());
    };
    {
        QVexilonMacSettings first;
        first.SchedularCheckBox->setChecked(true);
        first.timeEdit->setTime(chosen);
        first.OkButton->click();
    }
    QCOMPARE(agentTime(), chosen);
    // Without the key, the agent file is the only record left of the run time. NothingSaved
    // removes that as well, which leaves the clock as the only source.
    if (which == RunTimeCase::AgentOnly || which == RunTimeCase::NothingSaved) {
        vex::openPlist(strPrefFileSettingPath)->remove("SchedulerTime");
        if (which == RunTimeCase::NothingSaved)
            QVERIFY(QFile::remove(agentFile));
    }
    // Taken on both sides of the construction, as the minute may change while the window is being
    // built.
    const QTime before = QTime::currentTime();
    QVexilonMacSettings w;
    const QTime after = QTime::currentTime();
    const QTime shown = w.timeEdit->time();
    switch (which) {
    case RunTimeCase::NothingSaved:
        // The field shows no seconds, so the lower bound is cut to the minute: built between
        // 10:59:58 and 11:00:01, both 10:59 and 11:00 are right. When after is smaller than
        // before, midnight has passed in between and the comparison is waived.
        QVERIFY2((shown >= QTime(before.hour(), before.minute()) && shown <= after) || after < before,
                 qPrintable(shown.toString()));
        break;
    case RunTimeCase::LaterOk:
        // Changes an option unrelated to the schedule, so that this OK rewrites the agent without
        // anyone touching the time.
        w.UserCachesCheckBox->setChecked(false);
        w.OkButton->click();
        QCOMPARE(agentTime(), chosen);
        QCOMPARE(in.prefs().value("SchedulerTime").toString(), chosen.toString("HH:mm"));
        break;
    case RunTimeCase::Cancel:
        w.timeEdit->setTime(chosen.addSecs(3600));
        w.CancelButton->click();
        QCOMPARE(w.timeEdit->time(), chosen);
        break;
    // Restart and AgentOnly both end here: wherever the time was found, it must be the one chosen.
    default:
        QCOMPARE(shown, chosen);
        break;
    }
}

// With a caller set, OK hides the preferences and shows the caller in the same place. The second
// half covers the case where OK must not leave, because the user chose to enter a password first.
void TestPrefWindow::okReturnsToCaller()
{
    Install in;
    QVexilonMacSettings w;
    QWidget home;
    pQSelectVolume = &home;
    windowNumberForLoginItem = 1;
    // With a password already stored OK does not ask for one, so the window can close straight
    // away.
    schedpass::store("x");
    w.show();
    w.OkButton->click();
    QVERIFY(home.isVisible());
    QVERIFY(!w.isVisible());
    QCOMPARE(home.geometry(), w.geometry());
    // Without a stored password "Save Now" opens the Scheduler page and stays.
    schedpass::store("");
    // Install's four cancels are still ahead in the queue and would be taken first, so they are
    // dropped before the other answer is queued.
    QPopupDialog::clearQueuedAnswers();
    QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "StartButton");
    w.show();
    w.OkButton->click();
    QVERIFY(w.isVisible());
    QVERIFY(w.FrameSchedule->isVisible() && !w.FrameRight->isVisible());
    // home is a local widget, so the global must not keep pointing at it after this test.
    pQSelectVolume = nullptr;
    windowNumberForLoginItem = 0;
}

// The tray agent is known by the seat it holds, not by its program file: once
// an update replaced that file under the running agent, OK with the monitor
// on leaves exactly one agent, a second start leaves one, and OK with the
// monitor off leaves none.
void TestPrefWindow::oneTrayAgentWhateverItsProgramFile()
{
    Install in;
    // With an empty home the socket path below would start at the real file system root, outside
    // the test's folder, so the test stops here.
    QVERIFY(!in.root.home().isEmpty());
    const QString socketFile = in.root.home() + "/.VexilonMac-agents/QuarnelSMART.socket";
    QTemporaryDir runtime;
    const QByteArray runtimeWas = qgetenv("XDG_RUNTIME_DIR");
    // Gives the agents a runtime folder of this test's own, apart from that of the session the
    // tests run in.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Beside the test program, where only root can change it (see Install).
    QTemporaryDir bundles(QCoreApplication::applicationDirPath() + "/agent-XXXXXX");
    MainApplicationPath = bundles.path() + "/QuarnelSMART.app";
    const QString exe = MainApplicationPath + "/Contents/MacOS/QuarnelSMART";
    QVERIFY(QDir().mkpath(QFileInfo(exe).path()));
    // QFile::copy does not overwrite, so calling this again works only after the old program file
    // has been removed.
    auto install = [&exe] {
        return QFile::copy(QStringLiteral(VEX_TRAY_EXE), exe)
            && QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    QVERIFY(install());
    // Runs on every way out, including a failed check. It is declared after the temporary folders,
    // so the agent is stopped before they are deleted, and the stop comes first so that it still
    // sees this test's runtime folder.
    const auto tidy = qScopeGuard([&runtimeWas] {
        trayagent::stop();
        qputenv("XDG_RUNTIME_DIR", runtimeWas);
    });
    // Every process of the agent's program file, as installed or replaced.
    auto agents = [&exe] {
        QSet<qint64> pids;
        // Names in /proc that are not process numbers convert to 0 and are skipped. The link is
        // compared by its beginning, because after the update below it reads like
        // ".../QuarnelSMART.old (deleted)" and an exact comparison would miss the running agent.
        for (const QString &pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (pid.toLongLong() > 0 && QFile::symLinkTarget("/proc/" + pid + "/exe").startsWith(exe))
                pids.insert(pid.toLongLong());
        }
        return pids;
    };

    QVexilonMacSettings w;   // the first run's save starts one
    QProcess first;
    first.start(exe, {"VexilonLauncher"});
    QVERIFY(first.waitForStarted());
    // Waits until the first process is the only one: the agent the window started has to give way
    // to the newer one.
    QTRY_COMPARE_WITH_TIMEOUT(agents(), QSet<qint64>{first.processId()}, 60000);
    // An update replaces the program's files under it.
    QVERIFY(QFile::rename(exe, exe + ".old") && QFile::remove(exe + ".old") && install());
    // Makes sure the case is really set up: the agent still runs, but from a program file that no
    // longer exists under any name.
    QVERIFY(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(first.processId())).endsWith(" (deleted)"));

    w.EnableTrashStatusCheckBox->setChecked(true);
    w.OkButton->click();
    // The state changes only when the event loop handles the end of the process, which
    // QTRY_COMPARE does while it waits.
    QTRY_COMPARE(first.state(), QProcess::NotRunning);
    QTRY_COMPARE_WITH_TIMEOUT(agents().size(), 1, 60000);
    const qint64 started = *agents().begin();
    // One agent alone would also be true if the old one had simply stayed, so its process number
    // must differ.
    QVERIFY(started != first.processId());

    QProcess second;
    second.start(exe, {"VexilonLauncher"});
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(agents(), QSet<qint64>{second.processId()}, 60000);
    // Another user cannot even reach the agent to ask it.
    if (::geteuid() == 0) {
        const QByteArray socketPath = QFile::encodeName(socketFile);
        // The child makes only system calls and leaves through _exit, so it runs no destructors;
        // otherwise the guard above would stop the agent and the temporary folders would be
        // deleted under the parent.
        const pid_t child = ::fork();
        if (child == 0) {
            // The group is given up before the user, as a process that is no longer root may not
            // change its group. Code 2 tells this failure apart from the result being tested.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            struct sockaddr_un address {};
            address.sun_family = AF_UNIX;
            // The structure starts zeroed and the last byte is never written, so the path stays
            // terminated even if it had to be cut.
            std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // Exit code 0 means the connection was refused for lack of permission, the one
            // accepted outcome. 3 is any other failure to connect, 1 means the command could be
            // sent, and 4 that it was not sent in full.
            if (::connect(fd, reinterpret_cast<struct sockaddr *>(&address), sizeof address) != 0)
                ::_exit(errno == EACCES ? 0 : 3);
            ::_exit(::write(fd, "quit\n", 5) == 5 ? 1 : 4);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // Its socket removed under it (a clean-up of old files), it listens anew.
    QVERIFY(QFile::remove(socketFile));
    // The agent has to notice the missing socket by itself, as nothing tells it, so this waits up
    // to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(socketFile).exists(), 30000);

    // The socket made anew above is the one the agent is now reachable by, so switching the
    // monitor off also shows that the new one works.
    w.EnableTrashStatusCheckBox->setChecked(false);
    w.OkButton->click();
    QTRY_COMPARE(second.state(), QProcess::NotRunning);
    QTRY_COMPARE_WITH_TIMEOUT(agents(), QSet<qint64>(), 60000);
}

void TestPrefWindow::ignoreList()
{
    Install in;
    // Finder goes into the program's own list, which makes it a fixed entry; what the window adds
    // later goes into the user's file.
    blacklist::addToUserList(BlackListPath, "Finder", "com.apple.finder", "/System/Finder.app");
    blacklist::loadBlackListItems(BlackListPath, strUserBlackListPath);
    const QString bundle = in.data.filePath("Foo.app");
    QDir().mkpath(bundle + "/Contents");
    QVERIFY(vex::writePlistFile(bundle + "/Contents/Info.plist", QVariantMap{{"CFBundleIdentifier", "com.example.foo"}}));
    const QString plain = in.root.writeFile("/Users/Shared/notes.txt", "n");

    QVexilonMacSettings w;
    QCOMPARE(w.treeWidgetBlackList->topLevelItemCount(), 1);
    // Of four picks two count: the bundle, then the plain file. The second pick of the same bundle
    // is refused and the last dialog is dismissed, so one row becomes three.
    in.chosen = QStringList{bundle, plain, bundle, ""};
    for (int i = 0; i < 4; ++i)
        w.AddApplicationButton->click();
    QCOMPARE(w.treeWidgetBlackList->topLevelItemCount(), 3);
    QCOMPARE(w.treeWidgetBlackList->topLevelItem(1)->text(0), QStringLiteral("Foo"));   // sorted
    // A file without an Info.plist gets an identifier made of "com.myfile." and its file name. The
    // record list keeps the order of adding, so the newest is last, while the tree on screen is
    // sorted.
    QCOMPARE(TakeBlackListSnapshot().last().bundleIdentifier, QStringLiteral("com.myfile.notes.txt"));
    const QVariantList user = readWithPlistlib(strUserBlackListPath).value("Applications").toList();
    // Two and not three: the fixed Finder entry must not be copied into the user's file.
    QCOMPARE(user.size(), 2);
    QCOMPARE(user.at(0).toMap().value("BundleIdentifier").toString(), QStringLiteral("com.example.foo"));

    w.treeWidgetBlackList->topLevelItem(0)->setSelected(true);   // Finder: fixed entry
    QVERIFY(!w.RemoveApplicationButton->isEnabled());
    w.treeWidgetBlackList->clearSelection();
    w.treeWidgetBlackList->topLevelItem(1)->setSelected(true);   // Foo: the user's
    QVERIFY(w.RemoveApplicationButton->isEnabled());
    w.RemoveApplicationButton->click();
    QCOMPARE(w.treeWidgetBlackList->topLevelItemCount(), 2);
    QVERIFY(!w.RemoveApplicationButton->isEnabled());
    QCOMPARE(readWithPlistlib(strUserBlackListPath).value("Applications").toList().at(0).toMap().value("AppName"),
             QVariant());
    // The removal has to reach the list in memory as well as the file and the tree, otherwise Foo
    // would stay ignored until the next start.
    for (const BlackListEntry &r : TakeBlackListSnapshot())
        QVERIFY(r.appName != "Foo");
    // The list is global and outlives the test, so it is loaded again without this test's files.
    blacklist::loadBlackListItems(QString(), QString());
}

void TestPrefWindow::languageSwitch()
{
    Install in;
    QVERIFY(pApp.ownTranslatorGerman.load(QStringLiteral(VEX_TR_DIR) + "/DE/LANG_DE.qm"));
    QVexilonMacSettings w;
    bReset = true;
    w.GetInitialSettings();
    QCOMPARE(w.SchedulerComboBox->currentIndex(), 1);
    w.SizeComboBox->setCurrentIndex(4);
    // Set by hand beside English, so two flags are on when German is chosen. The switch must clear
    // every other flag, not only that of the language it came from.
    pApp.bJapanese = true;
    w.ComboBoxLanguage->setCurrentIndex(1);
    // setCurrentIndex does not send activated, which QComboBox keeps for a choice by the user, so
    // it is sent by hand.
    emit w.ComboBoxLanguage->activated(1);
    QCoreApplication::processEvents();

    // The interval is stored as the word shown on screen, so a change of language has to rewrite
    // it; the reload further down must then recognise the German word.
    QCOMPARE(in.prefs().value("SchedulerInterval").toString(), QString::fromUtf8("Wöchentlich"));
    QVERIFY(pApp.bGerman && !pApp.bJapanese && !pApp.bEnglish && !pApp.bFrench && !pApp.bChinese);
    // The same number is expected as a string in one plist and as an integer in the other, which
    // is why the raw text is checked here.
    QVERIFY(rawText(pApp.strLinkPlistPath).contains(QRegularExpression("<key>LanguageType</key>\\s*<string>1</string>")));
    QVERIFY(rawText(sharedplist::path()).contains(QRegularExpression("<key>LanguageType</key>\\s*<integer>1</integer>")));
    QCOMPARE(w.SchedulerComboBox->itemText(0), QString::fromUtf8("Täglich"));
    QCOMPARE(w.SchedulerComboBox->currentIndex(), 1);
    QCOMPARE(w.SizeComboBox->currentIndex(), 4);   // thresholds survive the change
    // The German layout is wider, 1060 against 960 in English, and the way back below must return
    // to the smaller width.
    QCOMPARE(w.width(), 1060);
    QCOMPARE(w.LabelPreference->text(), QStringLiteral("Allgemeine Einstellungen"));
    // Everything the page names is named in the new language, as at a start in it.
    QCOMPARE(w.ComboBoxLanguage->itemText(1), QStringLiteral("Deutsch"));
    QCOMPARE(w.lineEditWeekMonth->text(),
             QLocale(QLocale::German).dayName(QDate::currentDate().dayOfWeek(), QLocale::ShortFormat));
    QCOMPARE(w.timeEdit->displayFormat(), QStringLiteral("HH:mm"));
    w.GetInitialSettings();   // the German word is recognised on loading
    QCOMPARE(w.SchedulerComboBox->currentIndex(), 1);

    w.ComboBoxLanguage->setCurrentIndex(0);
    emit w.ComboBoxLanguage->activated(0);
    QCoreApplication::processEvents();
    QCOMPARE(in.prefs().value("SchedulerInterval").toString(), QStringLiteral("Weekly"));
    QCOMPARE(w.width(), 960);
    QCOMPARE(w.SchedulerComboBox->itemText(1), QStringLiteral("Weekly"));
    // The translator belongs to the global pApp, so if it stayed installed the tests after this
    // one would find German texts.
    QCoreApplication::removeTranslator(&pApp.ownTranslatorGerman);
}

void TestPrefWindow::helpPages()
{
    Install in;
    QVexilonMacSettings w;
    QList<QUrl> opened;
    // Collects the addresses instead of opening a browser. It refers to a local list, so the
    // default opener has to be restored before the function returns.
    vex::setUrlOpener([&opened](const QUrl &u) { opened << u; return true; });
    pApp.bOnlineHelp = true;
    pApp.bFrench = true;
    w.HelpToolButton->click();
    pApp.bFrench = false;
    pApp.bJapanese = true;   // no page of its own: the English one, never an empty address
    w.HelpToolButton->click();
    pApp.bJapanese = false;
    pApp.bOnlineHelp = false;
    // The blank in the folder name shows that the address is built as a local file address:
    // toLocalFile must give back the same path.
    HelpFilePath = "/opt/Vexilon Help";
    w.HelpToolButton->click();
    vex::setUrlOpener({});
    QCOMPARE(opened.size(), 3);
    QVERIFY(opened.at(0).toString().endsWith("vexilon-mac-4-mac-standard-fr-update-preferences.html"));
    QVERIFY(opened.at(1).toString().endsWith("vexilon-mac-4-mac-standard-en-update-preferences.html"));
    QCOMPARE(opened.at(2).toLocalFile(), QStringLiteral("/opt/Vexilon Help/help/Settings.htm"));
}

// Makes pictures for a person to look at and compares nothing, so it is skipped unless a target
// folder is named.
void TestPrefWindow::shots()
{
    const QString dir = qEnvironmentVariable("PREF_SHOTS");
    if (dir.isEmpty())
        QSKIP("set PREF_SHOTS to a folder to grab every page");
    Install in;
    // The records go straight into the global list, without any plist, so that the ignore list
    // page has rows to show; the list is loaded anew at the end.
    BlackListItems.append(blacklist::makeRecord("Finder", "com.apple.finder", "/System/Library/CoreServices/Finder.app"));
    BlackListItems.append(blacklist::makeRecord("Notes", "com.apple.Notes", "/Applications/Notes.app"));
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
        // Loaded a second time after the window is shown and, in the French pass, after the texts
        // have been translated, so the fields are filled in the final language.
        w.GetInitialSettings();
        const char *pages[7] = {"General", "FolderSearch", "Language", "File", "Device", "Scheduler", "IgnoreList"};
        // Must keep the same order as the page names above, since one index picks both the button
        // to press and the name of the picture.
        MyButtonToolBar *buttons[7] = {w.GeneralCategoryButton, w.FolderSearchCategoryButton, w.LanguageCategoryButton,
                                       w.FileCategoryButton, w.DeviceCategoryButton, w.SchedulerCategoryButton,
                                       w.IgnoreListCategoryButton};
        for (int i = 0; i < 7; ++i) {
            // Sends the button's own signal to change the page, then lets the pending events run
            // so the picture shows the new page. The names come out as "en-General.png" or
            // "fr-General.png".
            emit buttons[i]->OnPressPixmap();
            QCoreApplication::processEvents();
            w.grab().save(QStringLiteral("%1/%2-%3.png").arg(dir, french ? "fr" : "en", pages[i]));
        }
        // The File and Folder Search pages each have a second tab that the loop does not reach, so
        // these are shown and saved separately; indexes 3 and 1 below are those two pages.
        w.tabWidgetLargeDuplicate->setCurrentIndex(1);
        emit buttons[3]->OnPressPixmap();
        QCoreApplication::processEvents();
        w.grab().save(QStringLiteral("%1/%2-File2.png").arg(dir, french ? "fr" : "en"));
        w.tabWidget_2->setCurrentIndex(1);
        emit buttons[1]->OnPressPixmap();
        QCoreApplication::processEvents();
        w.grab().save(QStringLiteral("%1/%2-FolderSearch2.png").arg(dir, french ? "fr" : "en"));
        // Undoes the French texts and layout before the window goes, as the translator is shared
        // by the whole program.
        if (french)
            w.LoadEnglishLanguages();
    }
    blacklist::loadBlackListItems(QString(), QString());
}

// Supplies main() with a GUI application, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPrefWindow)
#include "test_prefwindow.moc"
