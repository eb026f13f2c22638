// The preferences key table, first-run defaults, absent-key rules, lists,
// thresholds, Trash-limit arithmetic, interval words and file-type filters.
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/Language.h"
#include "platform/Plist.h"
#include "preferences/FilterList.h"
#include "preferences/PrefStore.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <limits>

// The tests call the prefs functions directly, without a preferences window. Where settings are
// stored, they go to a plist in a temporary folder and are read back through a newly opened store,
// so what is checked is what reached the file.
class TestPrefStore : public QObject
{
    Q_OBJECT
private slots:
    void defaultsTable_data();
    void defaultsTable();
    void languageKeys();
    void firstRunIsTheMissingMarker();
    void absentKeyRules();
    void lists();
    void folderRefusals_data();
    void folderRefusals();
    void thresholdSelection();
    void thresholdsStoredInAnyLanguage_data();
    void thresholdsStoredInAnyLanguage();
    void thresholdBytes_data();
    void thresholdBytes();
    void trashLimit_data();
    void trashLimit();
    void trashLimitRoundTrip();
    void intervalWords();
    void filterPatterns();
    void filterMatch_data();
    void filterMatch();
    void filterKeepRule();
};

void TestPrefStore::defaultsTable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // The C++ type of a value matters: bool rows are compared as bool, the others as text. Sizes
    // and ages are text, such as "100" with the unit in a key of its own, and CheckedPreferences
    // is the text "false". A slash in a key leads into a nested dictionary. In LanguagesToDelete,
    // true marks a language for removal, so English is false.
    const QList<QPair<const char *, QVariant>> rows = {
        {"UserCachesClean", true}, {"UserLogsClean", true}, {"SystemJunkClean", true},
        {"DownloadFolderClean", true}, {"MailAttachmentClean", true}, {"iTuneDownloadClean", true},
        {"PhotoJunkClean", true}, {"ManageExtensionsClean", true}, {"TrashesLeftOversClean", true},
        {"LanguagesClean", true}, {"LargeFileClean", false}, {"DuplicateFileClean", false},
        {"LargeFileCleanForPurloc", true}, {"DuplicateFileCleanForPurloc", true}, {"LanguagesCleanForPurloc", false},
        {"LangStyle", "GroupByLang"}, {"FolderToBeSearched", "/Applications"},
        {"FolderToBeSearchedForBinaries", "/Applications"}, {"FolderToBeSearchedForLangForClean", ""},
        {"FolderToBeSearchedForUniversalForClean", ""}, {"LargeFileCrapSettings/LargeFileSize", "100"},
        {"LargeFileCrapSettings/LargeFileSizeString", "MB"}, {"LargeFileCrapSettings/LargeFileDay", "6"},
        {"LargeFileCrapSettings/LargeFileDayString", "Month"}, {"DuplicateFileCrapSettings/DuplicateFileSize", "100"},
        {"DuplicateFileCrapSettings/DuplicateFileSizeString", "MB"}, {"AutoTrashCleanUp", true},
        {"AutoWindowJunkCleanUp", true}, {"AutoMacJunkCleanUp", true}, {"AutoUninstaller", true},
        {"DonotAsk", false}, {"TrashStatusMonitor", true}, {"DonotAskEmptyTrash", false}, {"PlaySound", true},
        {"SoundFilePath", "/data/Glass.wav"}, {"UpdateInterval", "Weekly"}, {"CheckForUpdate", true},
        {"SchedulerLaunch", true}, {"SchedulerInterval", "Weekly"}, {"CheckedPreferences", "false"},
        {"LanguagesToDelete/English", false}, {"LanguagesToDelete/Welsh", true}, {"LanguagesToDelete/Albanian", true}};
    for (const auto &r : rows)
        QTest::newRow(r.first) << QString::fromLatin1(r.first) << r.second;
}

void TestPrefStore::defaultsTable()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // Written and read back through the plist format, as the window reads it.
    QTemporaryDir dir;
    const QString file = dir.filePath("VexilonMacSettings.plist");
    {
        // The inner block ends the life of this store before the file is opened again, so the
        // values have been written out by then.
        auto s = vex::openPlist(file);
        prefs::writeFirstRunDefaults(*s, "/data/Glass.wav");
    }
    auto s = vex::openPlist(file);
    // Has to come before the comparison: a missing key reads as false or as empty text, and rows
    // that expect those values would pass without the key.
    QVERIFY2(s->contains(key), qPrintable(key));
    if (value.type() == QVariant::Bool)
        QCOMPARE(s->value(key).toBool(), value.toBool());
    else
        QCOMPARE(s->value(key).toString(), value.toString());
    // Keys the first run leaves absent.
    for (const char *absent : {"TrashLimit", "NValue", "iOSLargeFileClean", "LargeFileFilterList",
                               "DuplicateFileCrapSettings/DuplicateFinderScanType", "SystemCachesClean"})
        QVERIFY(!s->contains(QLatin1String(absent)));
}

void TestPrefStore::languageKeys()
{
    const QStringList &names = prefs::languageKeyNames();
    QCOMPARE(names.size(), 44);
    QCOMPARE(names.first(), QStringLiteral("Albanian"));
    // The list is not fully alphabetical: English stands second to last, at index 42 of 44, just
    // before Welsh. Code that relies on a position in the list has to allow for this.
    QCOMPARE(names.at(42), QStringLiteral("English"));
    QCOMPARE(names.last(), QStringLiteral("Welsh"));
    // removeDuplicates returns how many entries it took out, so 0 means that the names are
    // distinct. It works on a copy, as the list itself is const.
    QCOMPARE(QStringList(names).removeDuplicates(), 0);
}

void TestPrefStore::firstRunIsTheMissingMarker()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.plist");
    // Start-up has already written the sound path: still a first run.
    vex::openPlist(file)->setValue("SoundFilePath", "/x/Glass.wav");
    QVERIFY(QFile::exists(file));
    // The file exists but the marker is not in it, so the existence of the file cannot be the sign
    // of an earlier run. Each openPlist result here lives for one statement, which lets the next
    // one read what was written before.
    QVERIFY(prefs::isFirstRun(*vex::openPlist(file)));
    vex::openPlist(file)->setValue(prefs::kFirstRunMarker, true);
    QVERIFY(!prefs::isFirstRun(*vex::openPlist(file)));
}

void TestPrefStore::absentKeyRules()
{
    QTemporaryDir dir;
    auto s = vex::openPlist(dir.filePath("p.plist"));
    // A stored false must stay off for the scan as well. Only a missing key is read differently by
    // the two functions, so a key that was never written shows as off in the window and still runs
    // in a scan.
    s->setValue("SystemCachesClean", false);
    s->setValue("UserCachesClean", true);
    QCOMPARE(prefs::readSwitch(*s, "iOSCachesClean"), false);      // window: absent = off
    QCOMPARE(prefs::readScanSwitch(*s, "iOSCachesClean"), true);   // scan: absent = on
    QCOMPARE(prefs::readScanSwitch(*s, "SystemCachesClean"), false);
    QCOMPARE(prefs::readSwitch(*s, "UserCachesClean"), true);
}

void TestPrefStore::lists()
{
    // joinList puts a comma after each item, the last one included, so the split has to drop empty
    // parts. Otherwise every stored list would come back with an empty folder at its end.
    QCOMPARE(prefs::splitList("/Applications,"), QStringList{"/Applications"});
    QCOMPARE(prefs::splitList(",,/Library,"), QStringList{"/Library"});
    QCOMPARE(prefs::splitList(""), QStringList{});
    QCOMPARE(prefs::joinList({"/A", "/B"}), QStringLiteral("/A,/B,"));
    QCOMPARE(prefs::joinList({}), QString());
    // Duplicates survive the round trip. Keeping a folder from being listed twice is the work of
    // folderRefusal, not of the list format.
    const QStringList twice = {"/Applications", "/Applications"};
    QCOMPARE(prefs::splitList(prefs::joinList(twice)), twice);
}

void TestPrefStore::folderRefusals_data()
{
    QTest::addColumn<QString>("path");
    // Tells whether the list takes folders of the boot volume only. Paths below /Volumes/ are
    // refused when it is true and accepted when it is false.
    QTest::addColumn<bool>("boot");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "/Users/Shared" << true << true;
    QTest::newRow("volume below, boot list") << "/Volumes/Stick/Apps" << true << false;
    QTest::newRow("volume below, other list") << "/Volumes/Stick/Apps" << false << true;
    QTest::newRow("the Volumes folder itself") << "/Volumes" << true << true;
    QTest::newRow("lower-case volumes passes") << "/volumes/x" << true << true;
    // The list in the test already holds /Applications. The comparison ignores letter case, unlike
    // the check for /Volumes/ in the row above.
    QTest::newRow("listed in other case") << "/applications" << false << false;
    // Stored in a comma-separated list, this path would be read back as two folders, /Users/a and
    // b.
    QTest::newRow("comma would split it") << "/Users/a,b" << false << false;
    QTest::newRow("cancelled chooser") << "" << true << false;
}

void TestPrefStore::folderRefusals()
{
    QFETCH(QString, path);
    QFETCH(bool, boot);
    QFETCH(bool, accepted);
    // folderRefusal returns the reason for a refusal as text. An empty text means the folder is
    // accepted.
    QCOMPARE(prefs::folderRefusal(path, {"/Applications"}, boot).isEmpty(), accepted);
}

void TestPrefStore::thresholdSelection()
{
    const QStringList sizes = {"100 MB", "250 MB", "500 MB", "1 GB", "5 GB", "10 GB", "25 GB", "50 GB"};
    const QStringList ages = {"6 Month", "9 Month", "1 Year", "1.5 Year", "2 Year"};
    QCOMPARE(prefs::selectSizeItem("MB", sizes), -1);          // first-run text: stays on 100 MB
    QCOMPARE(prefs::selectSizeItem("5 gb", sizes), 4);         // letter case ignored
    QCOMPARE(prefs::selectAgeItem("Month", ages), -1);
    QCOMPARE(prefs::selectAgeItem("6 month", ages), -1);       // letter case counts
    // "16 Month" contains "6 Month", so item 0 is chosen. The stored text is searched for each
    // item in turn, and the first one found wins. In the same way "12 Year" contains "2 Year" and
    // gives item 4.
    QCOMPARE(prefs::selectAgeItem("16 Month", ages), 0);       // substring, item order
    QCOMPARE(prefs::selectAgeItem("12 Year", ages), 4);
    QCOMPARE(prefs::selectAgeItem("1.5 Year", ages), 3);
    // Both units occur in the text. MB wins because it comes first in the list, not because it
    // comes first in the text.
    QCOMPARE(prefs::selectUnitItem("MB GB", {"MB", "GB"}), 0);
    QCOMPARE(prefs::selectUnitItem("GB", {"MB", "GB"}), 1);
    QCOMPARE(prefs::selectUnitItem("KB", {"MB", "GB"}), -1);
    // Sizes count in powers of two: 100 * 2^20 = 104857600 for the first item and 50 * 2^30 =
    // 53687091200 for the last.
    QCOMPARE(prefs::sizeItemBytes(0), Q_INT64_C(104857600));
    QCOMPARE(prefs::sizeItemBytes(7), Q_INT64_C(53687091200));
    // A month counts as 30 days, so 6 months are 180. One and a half years are 1.5 * 365 = 547.5
    // days, cut to 547.
    QCOMPARE(prefs::ageItemDays(0), Q_INT64_C(180));
    QCOMPARE(prefs::ageItemDays(3), Q_INT64_C(547));
}

// A threshold saved while the window showed another language is read back
// after a change of language as the item it named, not as the first one.
void TestPrefStore::thresholdsStoredInAnyLanguage_data()
{
    QTest::addColumn<int>("list");   // 0 size, 1 age, 2 unit
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("item");
    // Takes the stored text as UTF-8, which the rows with accents and with Chinese or Japanese
    // characters need.
    auto row = [](const char *name, int list, const char *stored, int item) {
        QTest::newRow(name) << list << QString::fromUtf8(stored) << item;
    };
    row("English size", 0, "25 GB", 6);
    row("French size", 0, "5 Go", 4);
    row("French size, other case", 0, "500 mo", 2);
    // The decimal comma belongs to the stored text. The row must give 1.5 years, item 3, and must
    // not be taken for the 1 year of item 2.
    row("German age", 1, "1,5 Jahre", 3);
    row("German age 1 year", 1, "1 Jahr", 2);
    row("French age", 1, "1,5 an", 3);
    row("French age 2 years", 1, "2 ans", 4);
    row("Italian age", 1, "9 mesi", 1);
    row("Spanish age", 1, "1 año", 2);
    row("Chinese age", 1, "1.5 年", 3);
    row("Japanese age", 1, "6 か月", 0);
    row("French unit GB", 2, "Go", 1);
    row("French unit MB", 2, "Mo", 0);
    row("English unit", 2, "GB", 1);
    // The first run stores the unit apart from the number, so the text names no item and the
    // result is -1 in each language.
    row("first-run size", 0, "MB", -1);
    row("first-run age", 1, "Month", -1);
    row("unknown unit", 2, "KB", -1);
    row("hostile text", 1, "$(touch x) `id` '\n", -1);
}

void TestPrefStore::thresholdsStoredInAnyLanguage()
{
    QFETCH(int, list);
    QFETCH(QString, stored);
    QFETCH(int, item);
    // The order has to be that of GlobalApp::Language, because the index is cast to that type
    // below. The code also gives the folder and the file name, such as DE/LANG_DE.qm.
    const char *codes[GlobalApp::LanguageCount] = {"DE", "FR", "IT", "ES", "CN", "JA", "EN"};
    // Every catalogue is loaded before the first lookup, since a stored text may come from a
    // language other than the one in place.
    for (int l = 0; l < GlobalApp::LanguageCount; ++l)
        QVERIFY(pApp.ownTranslator(GlobalApp::Language(l))
                    .load(QStringLiteral(VEX_TR_DIR "/%1/LANG_%1.qm").arg(QLatin1String(codes[l]))));
    // Read with each interface language in place, English included.
    for (int current = 0; current < GlobalApp::LanguageCount; ++current) {
        QCoreApplication::installTranslator(&pApp.ownTranslator(GlobalApp::Language(current)));
        const int found = prefs::storedThresholdItem(prefs::ThresholdList(list), stored);
        // The translator is taken out before the check, because a failed QVERIFY2 returns at once
        // and would leave it installed for the tests that follow.
        QCoreApplication::removeTranslator(&pApp.ownTranslator(GlobalApp::Language(current)));
        QVERIFY2(found == item, qPrintable(QStringLiteral("in %1: %2").arg(codes[current]).arg(found)));
    }
}

void TestPrefStore::thresholdBytes_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("unit");
    QTest::addColumn<qint64>("bytes");
    const qint64 max = std::numeric_limits<qint64>::max();
    QTest::newRow("100 MB") << "100" << 0 << Q_INT64_C(104857600);
    QTest::newRow("10 GB") << "10" << 1 << Q_INT64_C(10737418240);
    QTest::newRow("not a number") << "abc" << 0 << Q_INT64_C(0);
    QTest::newRow("negative") << "-5" << 1 << Q_INT64_C(0);
    // 2^33 GB is 2^33 * 2^30 = 2^63 bytes, one more than a qint64 can hold. The number is held to
    // the largest whole count of units that fits: max >> 30 is 8589934591 GB, which gives 2^63 -
    // 2^30 bytes. For MB the same is done with a shift of 20.
    QTest::newRow("2^33 GB clamps") << "8589934592" << 1 << ((max >> 30) << 30);
    QTest::newRow("huge MB clamps") << "9223372036854775807" << 0 << ((max >> 20) << 20);
}

void TestPrefStore::thresholdBytes()
{
    QFETCH(QString, number);
    QFETCH(int, unit);
    QFETCH(qint64, bytes);
    QCOMPARE(prefs::duplicateThresholdBytes(number, unit), bytes);
    // These texts do not depend on the row. They cover empty, zero, negative, non-numeric and too
    // large input, while 1 is accepted as it stands.
    for (const char *bad : {"", "0", "-5", "x", "99999999999"})
        QVERIFY(prefs::duplicateFieldNeedsReset(QLatin1String(bad)));
    QVERIFY(!prefs::duplicateFieldNeedsReset("1"));
}

void TestPrefStore::trashLimit_data()
{
    QTest::addColumn<int>("spin");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("gigabytes");
    // One step of the spin box is a twentieth of 2^30 bytes, 53687091.2, and the fraction is cut
    // off. Step 19 comes to 1020054732.8 and gives 1020054732, so the value is not rounded. The
    // number shown is 50 MB per step up to 950, and from step 20 on it is in GB, so that 21 shows
    // as 1.05.
    QTest::newRow("1") << 1 << Q_INT64_C(53687091) << "50" << false;
    QTest::newRow("2") << 2 << Q_INT64_C(107374182) << "100" << false;
    QTest::newRow("10") << 10 << Q_INT64_C(536870912) << "500" << false;
    QTest::newRow("19") << 19 << Q_INT64_C(1020054732) << "950" << false;
    QTest::newRow("20") << 20 << Q_INT64_C(1073741824) << "1" << true;
    QTest::newRow("21") << 21 << Q_INT64_C(1127428915) << "1.05" << true;
    QTest::newRow("100") << 100 << Q_INT64_C(5368709120) << "5" << true;
}

void TestPrefStore::trashLimit()
{
    QFETCH(int, spin);
    QFETCH(qint64, bytes);
    QFETCH(QString, number);
    QFETCH(bool, gigabytes);
    QCOMPARE(qint64(prefs::trashLimitForSpin(spin)), bytes);
    // Starts with the opposite of the expected value, so a function that never sets the flag fails
    // the check.
    bool gb = !gigabytes;
    QCOMPARE(prefs::trashLimitNumber(spin, &gb), number);
    QCOMPARE(gb, gigabytes);
}

void TestPrefStore::trashLimitRoundTrip()
{
    // Because the bytes were cut, dividing by the step gives slightly less than the whole number:
    // 53687091 / 53687091.2 is just under 1. The way back has to round, as a cut would turn step 1
    // into 0.
    for (int v = 1; v <= 100; ++v)
        QCOMPARE(prefs::spinForTrashLimit(QString::number(qint64(prefs::trashLimitForSpin(v)))), v);
    QCOMPARE(prefs::spinForTrashLimit("not a number"), 0);
    QCOMPARE(prefs::spinForTrashLimit("0"), 0);
    // The result is not held to the 100 steps tested above. This limit comes to about 1.86 million
    // steps, so a caller has to bound it.
    QVERIFY(prefs::spinForTrashLimit("99999999999999") > 100);
}

void TestPrefStore::intervalWords()
{
    // The index is 0 for daily, 1 for weekly and 2 for monthly, whichever language the word is in.
    // The spelling has to fit exactly, so "weekly" in lower case is not known and gives -1.
    QCOMPARE(prefs::intervalOfAnyLanguage("Weekly"), 1);
    QCOMPARE(prefs::intervalOfAnyLanguage(QString::fromUtf8("Wöchentlich")), 1);
    QCOMPARE(prefs::intervalOfAnyLanguage("Mensuel"), 2);
    QCOMPARE(prefs::intervalOfAnyLanguage("Diario"), 0);
    QCOMPARE(prefs::intervalOfAnyLanguage("weekly"), -1);
    // In this function's language numbers 0 is English and 1 is German. They do not follow the
    // order of GlobalApp::Language, where DE comes first.
    QCOMPARE(prefs::retranslateInterval("Weekly", 1), QString::fromUtf8("Wöchentlich"));
    QCOMPARE(prefs::retranslateInterval("Mensual", 0), QStringLiteral("Monthly"));
    QCOMPARE(prefs::retranslateInterval("Weekly", 0), QString());   // already in that language
    QCOMPARE(prefs::retranslateInterval("", 2), QString());
    QCOMPARE(prefs::lastLaunchText(0, "Daily"), QStringLiteral("Daily"));
    // For a weekly run the text is the number of today's weekday, from 1 for Monday to 7 for
    // Sunday. For a daily run the word passed in comes back unchanged.
    QCOMPARE(prefs::lastLaunchText(1, "Daily"), QString::number(QDate::currentDate().dayOfWeek()));
}

void TestPrefStore::filterPatterns()
{
    QCOMPARE(prefs::patternsFromText("Movie Files(*.avi,*.mp4,*.wmv,*.mov)"),
             (QStringList{"*.avi", "*.mp4", "*.wmv", "*.mov"}));
    // Blanks after a comma are not trimmed, so the second pattern begins with one. A closing
    // bracket without an opening one likewise stays in the pattern, while empty parts between
    // commas are dropped.
    QCOMPARE(prefs::patternsFromText("*.gif, *.png"), (QStringList{"*.gif", " *.png"}));
    QCOMPARE(prefs::patternsFromText("*.pdf)"), QStringList{"*.pdf)"});
    QCOMPARE(prefs::patternsFromText(",,"), QStringList{});
    QCOMPARE(prefs::patternsFromText(prefs::filterPresets().at(1)).size(), 22);
    // The head has to start as null, since setFilterLinks works on the list it is given and
    // replaces what is there.
    FilterLink *head = nullptr;
    prefs::setFilterLinks(head, {"*.pdf", QString::fromUtf8("*.ü"), QString::fromUtf8("*.€")});
    // Patterns are held as Latin-1. The letter ü exists there and survives, but the euro sign does
    // not and becomes a question mark.
    QCOMPARE(prefs::filterLinkPatterns(head), (QStringList{"*.pdf", QString::fromUtf8("*.ü"), "*.?"}));
    prefs::setFilterLinks(head, {});
    QVERIFY(head == nullptr);
}

void TestPrefStore::filterMatch_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("match");
    QTest::newRow("same") << "Report.pdf" << "*.pdf" << true;
    QTest::newRow("case") << "REPORT.PDF" << "*.pdf" << true;
    // A name without a dot counts as its own type, so the file "pdf" matches.
    QTest::newRow("name is its type") << "pdf" << "*.pdf" << true;
    QTest::newRow("other type") << "pdf.txt" << "*.pdf" << false;
    QTest::newRow("typed without star") << "a.PDF" << ".pdf" << true;
    // Only what follows the last dot is compared. That is why "*.tar.gz" accepts any gz file, and
    // why the blank before the star in the next row does no harm, while a bracket after the type
    // spoils the match.
    QTest::newRow("tar.gz means gz") << "b.gz" << "*.tar.gz" << true;
    QTest::newRow("leading blank kept") << "c.png" << " *.png" << true;
    QTest::newRow("closing bracket") << "d.pdf" << "*.pdf)" << false;
}

void TestPrefStore::filterMatch()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    QFETCH(bool, match);
    QCOMPARE(prefs::fileMatchesPattern(file, pattern.toLatin1()), match);
}

void TestPrefStore::filterKeepRule()
{
    FilterLink *head = nullptr;
    // With no list set, the file is kept whichever way the flag stands. Otherwise the mode that
    // hides matches and the one that shows them would treat an unset filter differently.
    QVERIFY(prefs::filterKeepsFile("a.avi", head, true));   // no list: everything shows
    QVERIFY(prefs::filterKeepsFile("a.avi", head, false));
    prefs::setFilterLinks(head, prefs::patternsFromText(prefs::filterPresets().at(2)));
    // With the flag false the files that match the list are kept, and with true those that do not.
    // The same two names are tried both ways, and the upper-case MOV shows that letter case is
    // ignored here too.
    QVERIFY(prefs::filterKeepsFile("clip.MOV", head, false));
    QVERIFY(!prefs::filterKeepsFile("song.mp3", head, false));
    QVERIFY(!prefs::filterKeepsFile("clip.MOV", head, true));
    QVERIFY(prefs::filterKeepsFile("song.mp3", head, true));
    // The links belong to whoever holds the head, so they are released here.
    prefs::freeFilterLinks(head);
}

// installTranslator needs a QCoreApplication, which this main provides without a display.
QTEST_GUILESS_MAIN(TestPrefStore)
#include "test_prefstore.moc"
