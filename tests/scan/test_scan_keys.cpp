// Which categories a scan starts and shows, by the preference keys, and what
// the workers are started with.
#include "scan/MyButton.h"
#include "tests/scan/ScanTestSupport.h"

#include <QSettings>
#include <QtTest>

#include "disks/Drive.h"

#include <cstdlib>

using namespace scantest;

namespace {

// Categories in start order: cache, logs, junk, trash, extensions, large, duplicates, languages.
QString setText(const CategorySet &set)
{
    // Writes one digit per category, in the set's own order, so that a failed comparison shows
    // which category differs: "11111011" means only the sixth, large files, is off.
    QString s;
    for (bool on : set)
        s += on ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

} // namespace

// Writes preference files, starts scans through ScanFixture and reads what the workers recorded in
// place of real results. The key readers in scankeys are also called directly, which separates a
// wrongly read key from a window that ignores it. Several tests change globals, link functions or
// environment variables, so the order of setting, starting and resetting matters.
class TestScanKeys : public QObject
{
    Q_OBJECT
private slots:
    // One table of plist fixtures. Each row names what the results window
    // starts and shows on the boot volume and on another volume (absent key:
    // on). The home window's check before a scan (absent key: off) reads the
    // same fixtures and joins this table as a further column.
    void startsAndButtons_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("boot");
        QTest::addColumn<QString>("other");
        QTest::newRow("no category keys") << "no-keys" << "11111111" << "00000111";
        QTest::newRow("only caches on") << "only-caches-on" << "11111111" << "00000111";
        // On the boot volume large files and duplicates are off and languages on; on another
        // volume it is the reverse, which shows that the two volumes are decided separately.
        QTest::newRow("new plist defaults") << "new-plist-defaults" << "11111001" << "00000110";
        // The junk category goes off with the system junk key although the other junk keys are
        // absent, so here absence does not count as on. The next row shows that one junk key set
        // to on is enough to keep it.
        QTest::newRow("system junk off, other junk keys absent") << "junk-system-off" << "11011111" << "00000111";
        QTest::newRow("one junk key on keeps junk") << "junk-photo-on" << "11111111" << "00000111";
        QTest::newRow("caches on, large off") << "caches-on-large-off" << "11111011" << "00000111";
        QTest::newRow("boot keys do not reach another volume") << "other-duplicates-only" << "11111111" << "00000111";
        QTest::newRow("everything off") << "all-off" << "00000000" << "00000000";
        QTest::newRow("integers read as booleans") << "integer-values" << "01111011" << "00000111";
    }
    void startsAndButtons()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, boot);
        QFETCH(QString, other);
        ScanFixture f;
        f.usePreferenceFixture(fixture);
        QVERIFY(QFile::exists(strPrefFileSettingPath));

        for (bool bootVolume : {true, false}) {
            const QString expected = bootVolume ? boot : other;
            auto prefs = vex::openPlist(strPrefFileSettingPath);
            // The key reader is checked before the window is started, so a failure here points to
            // the reading of the keys and not to the buttons or workers.
            QCOMPARE(setText(scankeys::categoriesOn(*prefs, bootVolume)), expected);

            QScan *scan = f.startScan(bootVolume);
            QString started, shown;
            for (int i = 0; i < kScanCategoryCount; ++i) {
                // A category counts as started if its most recent worker recorded at least one
                // start. Both strings are built in category order so they can be compared with the
                // fixture row.
                started += f.workers.latest[i]->starts.isEmpty() ? '0' : '1';
                shown += scan->buttonOf(categoryAt(i))->isHidden() ? '0' : '1';
            }
            QCOMPARE(started, expected);
            QCOMPARE(shown, expected);
            QVERIFY(scan->BinaryButton->isHidden());
        }
    }

    void startArguments()
    {
        ScanFixture f;
        f.usePreferences({{"LargeFileClean", true}, {"DuplicateFileClean", true}});
        // 100LL << 20 is 104857600 bytes. The large-file worker gets it as text with a "c" at the
        // end, the duplicates worker as bare digits.
        scanLinks().thresholds = [] { return ScanThresholds{100LL << 20, 180, 100LL << 20}; };
        QStringList chosen;
        scanLinks().setLanguagesToDelete = [&](const QStringList &l) {
            chosen = l;
            eventLog() << QStringLiteral("languages chosen");
        };
        f.startScan(true);
        // value(0) returns an empty record if the worker was not started, so the comparisons fail
        // cleanly instead of reading past the list.
        const CategoryStart large = f.workers[ScanCategory::LargeFiles]->starts.value(0);
        QCOMPARE(large.ageText, QStringLiteral("180"));
        QCOMPARE(large.sizeText, QStringLiteral("104857600c"));
        QCOMPARE(f.workers[ScanCategory::Duplicates]->starts.value(0).dupSizeText, QStringLiteral("104857600"));
        QCOMPARE(f.workers[ScanCategory::Languages]->starts.value(0).folders, QStringList{"/Applications"});
        // The fixed order: the languages are chosen before their worker starts.
        QCOMPARE(eventLog(), QStringList({"start cache", "start logs", "start junk", "start trash",
                                          "start extensions", "start large", "start duplicates",
                                          "languages chosen", "start languages"}));
        // The preferences name no language to delete, so the link is called with an empty list;
        // the event log above proves that the call took place.
        QVERIFY(chosen.isEmpty());
    }

    void languagesChosenForRemoval()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/p.plist";
        vex::writePlistFile(path, QVariantMap{{"LanguagesToDelete.French", true}, {"LanguagesToDelete.German", false},
                                              {"LanguagesToDelete.Welsh", true}, {"LanguagesToDelete.English", true}});
        auto prefs = vex::openPlist(path);
        // German is present but false. English is set to true and still left out, so the key alone
        // does not put it up for removal.
        QCOMPARE(scankeys::languagesToDelete(*prefs), QStringList({"French", "Welsh"}));
    }

    void folderLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("empty pieces dropped") << "/Applications,,/Users/Shared" << true
                                              << QStringList{"/Applications", "/Users/Shared"};
        // A lone comma splits into two empty pieces; with both dropped nothing is left, and the
        // fallback supplies /Applications.
        QTest::newRow("one comma") << "," << true << QStringList{"/Applications"};
        QTest::newRow("empty") << "" << true << QStringList{"/Applications"};
        // Pieces are not trimmed, so a blank after the comma stays part of the folder name.
        QTest::newRow("blank kept") << "/Applications, /Library" << true
                                    << QStringList{"/Applications", " /Library"};
        QTest::newRow("no fallback") << "," << false << QStringList{};
    }
    void folderLists()
    {
        QFETCH(QString, text);
        QFETCH(bool, fallback);
        QFETCH(QStringList, folders);
        QCOMPARE(scankeys::splitFolderList(text, fallback), folders);
    }

    void languageFoldersByVolume()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/p.plist";
        vex::writePlistFile(path, QVariantMap{{"FolderToBeSearched", "/Applications,/Developer"},
                                              {"FolderToBeSearchedForLangForClean", ""}});
        auto prefs = vex::openPlist(path);
        const QStringList boot{"/Applications", "/Developer"};
        QCOMPARE(scankeys::languageFolders(*prefs, true, true), boot);
        QCOMPARE(scankeys::languageFolders(*prefs, false, true), boot);
        // With both flags off the empty preference value yields an empty list: neither the boot
        // folders nor /Applications are filled in.
        QCOMPARE(scankeys::languageFolders(*prefs, false, false), QStringList());

        // Through the window: another volume gets the empty list.
        ScanFixture f;
        f.usePreferences({{"LanguagesCleanForPurloc", true}, {"FolderToBeSearchedForLangForClean", ""}});
        f.startScan(false);
        QCOMPARE(f.workers[ScanCategory::Languages]->starts.size(), 1);
        QCOMPARE(f.workers[ScanCategory::Languages]->starts.value(0).folders, QStringList());
    }

    void iosBackupOnlyForBootLargeFiles_data()
    {
        QTest::addColumn<bool>("boot");
        QTest::addColumn<bool>("largeOn");
        QTest::addColumn<bool>("expected");
        QTest::newRow("boot, large on") << true << true << true;
        QTest::newRow("boot, large off") << true << false << false;
        QTest::newRow("other volume") << false << true << false;
    }
    void iosBackupOnlyForBootLargeFiles()
    {
        QFETCH(bool, boot);
        QFETCH(bool, largeOn);
        QFETCH(bool, expected);
        ScanFixture f;
        // Both keys get the same value, so in the "other volume" row large files are on and only
        // the choice of volume can turn the backup off.
        f.usePreferences({{"LargeFileClean", largeOn}, {"LargeFileCleanForPurloc", largeOn}});
        scanLinks().iosBackupChecked = [] { return true; };
        // Starts from the opposite of the expected value, so the test passes only if starting the
        // scan really sets the flag.
        bIOSBackUp = !expected;
        f.startScan(boot);
        QCOMPARE(bool(bIOSBackUp), expected);
    }

    void scanStartResetsStops()
    {
        ScanFixture f;
        // Stop flags as an earlier, interrupted scan would leave them; if they survived the start,
        // the new scan would begin already stopped.
        bScanStop = true;
        bStopTree = true;
        bStopImediatly = true;
        QScan *scan = f.startScan(true);
        QVERIFY(!bScanStop && !bStopTree && !bStopImediatly && bStartScan);
        QVERIFY(!scan->treeWidgetCache->isEnabled());
        QVERIFY(!scan->VexilonTab->isEnabled() && !scan->MemoryTab->isEnabled());
        QVERIFY(scan->BackButton->isEnabled());
        QVERIFY(!scan->isVisible());
    }

    void scheduledRunKeepsBackDisabled()
    {
        ScanFixture f;
        bScheduleLauncher = true;
        QScan *scan = f.startScan(true);
        // Reset before the check, because a failing QVERIFY leaves the function at once and the
        // global would stay set for later tests.
        bScheduleLauncher = false;
        QVERIFY(!scan->BackButton->isEnabled());
    }

    void windowKeepsItsOwnDriveRecord()
    {
        // Points the lookup of mount points at the fixture tools, so the result does not depend on
        // the disks of the machine running the test.
        qputenv("VEXILON_TOOLS", vextest::fixturePath("scan/tools").toUtf8());
        ScanFixture f;
        f.usePreferences({{"LargeFileCleanForPurloc", true}});
        Drive *drive = newDrive();
        setField(drive->szDeviceIdentifier, QByteArray("disk1s2"));
        QScan *scan = QScan::StartNewScan(false, drive);
        // A disk change frees the list the record came from.
        std::free(drive);
        // Cleared before the first check, so a failure cannot leave the variable set for the tests
        // that follow.
        qunsetenv("VEXILON_TOOLS");
        QCOMPARE(scan->volume().identifier(), QStringLiteral("disk1s2"));
        QCOMPARE(strSelectedVolumeMountPoint, QStringLiteral("/Volumes/My Disk"));
        const auto *copy = static_cast<const Drive *>(f.workers[ScanCategory::LargeFiles]->starts.value(0).drive);
        // The worker is handed the window's own record by pointer, so that record has to live as
        // long as the worker may read it.
        QVERIFY(copy && copy == scan->pSelectedDrive);
        QCOMPARE(fieldText(copy->szDeviceIdentifier), QByteArray("disk1s2"));
    }

    void mountPointOfVolume_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("mountPoint");
        QTest::newRow("blanks inside kept") << "disk1s2" << "/Volumes/My Disk";
        QTest::newRow("last line wins") << "disk2s1" << "/Volumes/Backup";
        // A volume that is not mounted and a disk that is not known both give an empty mount
        // point, so callers cannot tell the two apart.
        QTest::newRow("not mounted") << "disk3s1" << "";
        QTest::newRow("unknown disk") << "disk9" << "";
    }
    void mountPointOfVolume()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, mountPoint);
        qputenv("VEXILON_TOOLS", vextest::fixturePath("scan/tools").toUtf8());
        QCOMPARE(QScan::GetExactVolumeName(identifier), mountPoint);
        qunsetenv("VEXILON_TOOLS");
    }
};

QTEST_MAIN(TestScanKeys)
#include "test_scan_keys.moc"
