// The language vocabulary: folder spellings, the stricter variant and the
// locale codes, checked as tables.
#include "preferences/PrefStore.h"
#include "common/LanguageTables.h"

#include <QSet>
#include <QTest>

using namespace languages;

// Checks the tables that tie folder names such as fr.lproj and locale codes such as de_DE to a
// language name. One test holds the list of names against the preferences, one checks the shape of
// the two spelling tables, and the row-driven tests pin single lookups, QTest calling them once
// per row that their _data method adds. GetLprojName turns a path into a language,
// VerifySameLanguage asks whether a path belongs to a given language, and a cross-check runs both
// over the spellings of the plain table. The tests share no state of their own.
class TestLanguageTables : public QObject
{
    Q_OBJECT
private slots:
    void vocabularyIsTheOneOfThePreferences()
    {
        // The loops below pass aliasesOf the indexes 0 to 43, so a change of this count has to
        // reach them too.
        QCOMPARE(languageNames().size(), 44);
        // List comparison covers order as well as content: a name moved in one list but not in the
        // other fails here.
        QCOMPARE(languageNames(), prefs::languageKeyNames());
        QCOMPARE(languageNames().mid(42), QStringList({"English", "Welsh"}));
        // English and Welsh stand behind the sorted part, at 42 and 43, so the list as a whole is
        // not in alphabetical order.
        QStringList first42 = languageNames().mid(0, 42);
        QStringList sorted = first42;
        sorted.sort();
        QCOMPARE(first42, sorted);
    }

    void spellingTableShape()
    {
        for (bool variant : {false, true}) {
            int all = 0, folded = 0;
            QHash<QString, int> owner;
            for (int i = 0; i < 44; ++i) {
                QSet<QString> own;
                for (const Alias &a : aliasesOf(i, variant)) {
                    ++all;
                    // The flag adds 1 for a spelling that is compared without regard to case.
                    folded += a.ignoreCase;
                    QVERIFY2(a.name.endsWith(".lproj"), qPrintable(a.name));
                    QVERIFY2(!own.contains(a.name), qPrintable(a.name));
                    own.insert(a.name);
                    const QString key = a.name.toCaseFolded();
                    // Two casings of one spelling may both stand under the same language, but two
                    // languages may not share a spelling, case aside. Otherwise the answer for a
                    // folder could depend on which language is tried first.
                    QVERIFY2(!owner.contains(key) || owner.value(key) == i, qPrintable(a.name));
                    owner.insert(key, i);
                }
            }
            // The variant table has one spelling less, but one more that ignores case. Both totals
            // must follow any edit of the tables.
            QCOMPARE(all, variant ? 292 : 293);
            QCOMPARE(folded, variant ? 78 : 77);
        }
    }

    void lprojName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("language");
        // Whether case matters is decided per spelling: FR_FR.LPROJ is French, while French.LPROJ
        // is nothing. The last path component has to match as a whole, so a trailing slash, a
        // space or a further ending gives the empty string.
        const char *rows[][2] = {
            {"/Applications/A.app/Contents/Resources/fr.lproj", "French"},
            {"fr.lproj", "French"},
            {"/Applications/A.app/Contents/Resources/fr.lproj/", ""},
            {"French.LPROJ", ""}, {"english.lproj", ""}, {"FR_FR.LPROJ", "French"}, {"fr_CA.lproj", "French"},
            {"fr-FR.lproj", ""}, {"fr-CA.lproj", ""}, {"zh_CN.lproj", "Chinese"}, {"zh_Hans.lproj", "Chinese"},
            {"zh-Hans.lproj", ""}, {"Chi.lproj", "Chinese"}, {"chi.lproj", ""}, {"CHI.lproj", ""},
            {"en_GB.lproj", "English"}, {"en_gb.lproj", ""}, {"en_US.lproj", ""}, {"CY.lproj", "Welsh"},
            {"hi_IN.lproj", "Hebrew"}, {"lv.lproj", ""}, {"uk.lproj", ""}, {"nn.lproj", ""}, {"Base.lproj", ""},
            {"fr.lproj.bak", ""}, {" fr.lproj", ""}, {"fr.lproj ", ""}, {"a\\fr.lproj", ""}, {"", ""},
            {"vn_vi.lproj", "Vietnamese"}, {"PL_PL.lproj", "Polish"}, {"JA_JA.lproj", ""}, {"ja_ja.lproj", "Japanese"},
            {"Welsh.lproj", ""}, {"ira.lproj", "Iranian"}, {"dum.lproj", "Dutch"}, {"es_419.lproj", "Spanish"},
            {"ES_419.lproj", ""}, {"nb-NO.lproj", ""}, {"No_Nb.lproj", "Norwegian"},
        };
        for (const auto &r : rows)
            QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
    }
    void lprojName()
    {
        QFETCH(QString, path);
        QFETCH(QString, language);
        const QString got = GetLprojName(path);
        QCOMPARE(got, language);
        // QCOMPARE takes a null and an empty QString as equal, so the promise of a non-null result
        // needs its own check.
        QVERIFY(!got.isNull());
    }

    void sameLanguage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("same");
        QTest::newRow("welsh") << "/x/cy.lproj" << "Welsh" << true;
        QTest::newRow("french") << "/x/fr.lproj" << "French" << true;
        QTest::newRow("lower name") << "/x/fr.lproj" << "french" << false;
        QTest::newRow("empty name") << "/x/fr.lproj" << "" << false;
        QTest::newRow("other") << "/x/fr.lproj" << "English" << false;
        // From here to en_gb the rows cover spellings on which the two lookups part: GetLprojName
        // calls PL_PL.lproj Polish and JA_JA.lproj nothing, whereas here the first is refused and
        // the second accepted.
        QTest::newRow("vn_vi") << "/x/vn_vi.lproj" << "Vietnamese" << false;
        QTest::newRow("VN_VI") << "/x/VN_VI.lproj" << "Vietnamese" << false;
        QTest::newRow("PL_PL") << "/x/PL_PL.lproj" << "Polish" << false;
        QTest::newRow("pl_pl") << "/x/pl_pl.lproj" << "Polish" << true;
        QTest::newRow("JA_JA") << "/x/JA_JA.lproj" << "Japanese" << true;
        QTest::newRow("en_gb") << "/x/en_gb.lproj" << "English" << true;
        QTest::newRow("EN_AU.LPROJ") << "/x/EN_AU.LPROJ" << "English" << true;
        QTest::newRow("trailing slash") << "/x/fr.lproj/" << "French" << false;
    }
    void sameLanguage()
    {
        QFETCH(QString, path);
        QFETCH(QString, language);
        QFETCH(bool, same);
        QCOMPARE(VerifySameLanguage(path, language), same);
    }

    // Every spelling in three casings: the two tests agree except for the
    // four spellings in which the variant differs.
    void bothTablesAgreeButForTheVariant()
    {
        // Kept in lower case because the check below lowers the name first, which exempts a
        // spelling in all three casings.
        const QSet<QString> differing = {"vn_vi.lproj", "pl_pl.lproj", "ja_ja.lproj", "en_au.lproj", "en_gb.lproj"};
        for (int i = 0; i < 44; ++i) {
            for (const Alias &a : aliasesOf(i, false)) {
                for (const QString &spelled : {a.name, a.name.toUpper(), a.name.toLower()}) {
                    const QString byName = GetLprojName("/A.app/Contents/Resources/" + spelled);
                    for (const QString &language : languageNames()) {
                        // Agreement means both say yes or both say no. Where GetLprojName gives
                        // the empty string, VerifySameLanguage must therefore refuse the whole
                        // list of names.
                        const bool agree = VerifySameLanguage(spelled, language) == (byName == language);
                        QVERIFY2(agree || differing.contains(a.name.toLower()),
                                 qPrintable(spelled + " " + language));
                    }
                }
            }
        }
    }

    void locale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        const char *rows[][2] = {
            {"de_DE", "German"}, {"de-CH", "German"}, {"zh-Hans_CN", "Chinese"}, {"ZH_cn", "Chinese"},
            {"pt_BR", "Portuguese"}, {"es_419", "Spanish"}, {"nb_NO", "Norwegian"}, {"fa_IR", "Iranian"},
            {"en_US", "English"}, {"en", "English"}, {"EN", ""}, {"en ", ""}, {"hi_IN", "Hebrew"}, {"he", "Hebrew"},
            {"he_IL", "Hebrew"}, {"cy", "Welsh"}, {"CY", "Welsh"}, {"cy_GB", ""}, {"Welsh", ""}, {"lv", ""},
            {"uk", ""}, {"lv_LV", "Latvian"}, {"uk_UA", "Ukrainian"}, {"Chi", "Chinese"}, {"chi", ""},
            {"Albanian", "Albanian"}, {"albanian", ""}, {"ca_ES_VALENCIA", "Catalan"}, {"ses_ML", "Spanish"},
            {"chr_US", "Croatian"}, {"", ""}, {"xx", ""}, {"gr", ""}, {"fr_FR", "French"}, {"ja_JP", "Japanese"},
        };
        // The row for the empty locale gets a readable name, as its own text would leave the row
        // unnamed in the test log.
        for (const auto &r : rows)
            QTest::newRow(r[0][0] ? r[0] : "(empty)") << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
    }
    void locale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        const QString got = localeLanguageName(locale);
        QCOMPARE(got, language);
        QVERIFY(!got.isNull());
    }

    // Pins the number of locale tests, so an entry added or lost shows even when no row above
    // touches it.
    void localeTableSize() { QCOMPARE(localeTestCount(), 395); }
};

QTEST_GUILESS_MAIN(TestLanguageTables)
#include "test_language_tables.moc"
