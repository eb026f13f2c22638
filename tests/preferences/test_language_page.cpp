// The Languages page of the preferences window: its 44 rows with flags and
// stored ticks, the greyed rows of the machine's language and English, the
// bulk buttons and what a save keeps of the ticks.
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "dialogs/QPopupDialog.h"
#include "platform/Plist.h"
#include "common/PrefGlobals.h"
#include "preferences/PrefStore.h"
#include "preferences/QVexilonMacSettings.h"
#include "common/LanguageTables.h"
#include "tests/support/IndependentPlist.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

/// A data folder whose preferences were saved before, with the given ticks,
/// and the locale the machine runs in.
struct Setup
{
    vextest::ScopedRoot root;
    QTemporaryDir data;
    // Read while the members are initialised, before the constructor's body sets LC_ALL, so it
    // holds the value the destructor gives back.
    QByteArray oldLocale = qgetenv("LC_ALL");

    // The paths set here are globals the window works from, so a Setup has to exist before the
    // QVexilonMacSettings it serves and outlive it. Each key of `ticks` is a language's name as
    // its row shows it.
    Setup(const QByteArray &locale, const QVariantMap &ticks)
    {
        qputenv("LC_ALL", locale);
        strPrefFileSettingPath = data.filePath("VexilonMacSettings.plist");
        SoundFilesPath = data.filePath("Glass.wav");
        pApp.strLinkPlistPath = data.filePath("VexilonMacLink.plist");
        BlackListPath = data.filePath("black.plist");
        strUserBlackListPath = data.filePath("UserBlackList.plist");
        auto s = vex::openPlist(strPrefFileSettingPath);
        // Defaults go in first and the given ticks after them, so {"German", false} ends as
        // LanguagesToDelete/German = false; the other way round the defaults could overwrite it.
        prefs::writeFirstRunDefaults(*s, SoundFilesPath);
        // Marks these preferences as saved before, since a first run would save on its own as soon
        // as the window is built.
        s->setValue(prefs::kFirstRunMarker, "true");
        for (auto it = ticks.begin(); it != ticks.end(); ++it)
            s->setValue("LanguagesToDelete/" + it.key(), it.value());
        s->sync();
        // The queue of answers belongs to the whole program, not to one window: it is emptied
        // first so that no earlier test's answer is taken, and the destructor drops whichever of
        // the four stay unused.
        QPopupDialog::clearQueuedAnswers();
        for (int i = 0; i < 4; ++i)
            QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
    }
    ~Setup()
    {
        // A variable that was unset comes back as an empty one, which locale lookup treats like
        // unset.
        qputenv("LC_ALL", oldLocale);
        QPopupDialog::clearQueuedAnswers();
    }
};

// Names come in row order, so a comparison with a list checks the order too.
QStringList disabledRows(QTreeWidget *t)
{
    QStringList out;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        if (t->topLevelItem(i)->isDisabled())
            out << t->topLevelItem(i)->text(0);
    return out;
}

} // namespace

class TestLanguagePage : public QObject
{
    Q_OBJECT
    // One window serves the flag tests: building it is slow.
    std::unique_ptr<Setup> m_flagSetup;
    // Declared after m_flagSetup so that it is destroyed first even without cleanupTestCase.
    std::unique_ptr<QVexilonMacSettings> m_flagWindow;
    // Built at the first call, so a flag test also works when run by itself. Its Setup stays alive
    // until cleanupTestCase and shares the path globals and LC_ALL with every other Setup; the
    // tests that make their own therefore stand before the flag tests, as QtTest runs them in the
    // order declared.
    QVexilonMacSettings &flagWindow()
    {
        if (!m_flagWindow) {
            m_flagSetup = std::make_unique<Setup>("en_US.UTF-8", QVariantMap());
            m_flagWindow = std::make_unique<QVexilonMacSettings>();
        }
        return *m_flagWindow;
    }

private slots:
    // QtTest calls this once after the last test. The window goes before the Setup whose folders
    // and locale it was built on; where no flag test ran, both pointers are empty and nothing
    // happens.
    void cleanupTestCase()
    {
        m_flagWindow.reset();
        m_flagSetup.reset();
    }

    void rowsFlagsAndTicks()
    {
        // Thai is stored as a string, not a boolean, and must still show ticked.
        Setup s("en_US.UTF-8", {{"German", false}, {"Welsh", false}, {"Thai", "yes"}});
        QVexilonMacSettings w;
        QTreeWidget *t = w.treeWidget;
        QCOMPARE(t->topLevelItemCount(), 44);
        QCOMPARE(t->iconSize(), QSize(18, 18));
        for (int i = 0; i < 44; ++i) {
            QTreeWidgetItem *row = t->topLevelItem(i);
            const QString name = languages::languageNames().at(i);
            QCOMPARE(row->text(0), name);
            QCOMPARE(row->childCount(), 0);
            QVERIFY2(!row->icon(0).isNull(), qPrintable(name));
            QCOMPARE(row->icon(0).pixmap(18, 18).size(), QSize(16, 11)); // never stretched
            QCOMPARE(row->sizeHint(0), QSize(26, 26));
            QCOMPARE(row->font(0).pointSize(), 11);
            // English has no tick though none was passed for it: its row is greyed, and a greyed
            // row starts unticked.
            const bool ticked = name != "English" && name != "German" && name != "Welsh";
            QCOMPARE(row->checkState(0), ticked ? Qt::Checked : Qt::Unchecked);
        }
        QCOMPARE(disabledRows(t), QStringList{"English"});
        // The lookup is by exact name: "french" finds nothing where "French" has a flag, and an
        // unknown or empty name gives a null icon.
        QVERIFY(w.GetLanguageIcon("french").isNull());
        QVERIFY(w.GetLanguageIcon("").isNull());
    }

    // Expected names stand in row order, not with the machine's language first: "cy" gives English
    // before Welsh. A locale that matches no language greys English alone.
    void machineLanguageIsGreyed_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QStringList>("disabled");
        QTest::newRow("fr_FR") << QByteArray("fr_FR.UTF-8") << QStringList({"French", "English"});
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << QStringList({"English"});
        QTest::newRow("hi_IN") << QByteArray("hi_IN") << QStringList({"Hebrew", "English"});
        QTest::newRow("cy") << QByteArray("cy") << QStringList({"English", "Welsh"});
        QTest::newRow("unknown") << QByteArray("xx_YY") << QStringList({"English"});
        QTest::newRow("C") << QByteArray("C") << QStringList({"English"});
    }
    void machineLanguageIsGreyed()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QStringList, disabled);
        Setup s(locale, {});
        QVexilonMacSettings w;
        QCOMPARE(disabledRows(w.treeWidget), disabled);
        QVERIFY(!QFile::exists(s.root.path() + "/.DefaultLocale"));
    }

    void bulkButtonsAndSave()
    {
        if (!vextest::agentsForAllUsersAllowed())
            QSKIP("the test program lies in a folder other users can change: agents for all users are refused there");
        Setup s("fr_FR.UTF-8", {});
        QVexilonMacSettings w;
        // Building the window has loaded the ticks once already; this loads them again with bReset
        // set, and the checks below are on that second pass.
        bReset = true;
        w.GetInitialSettings();
        QTreeWidget *t = w.treeWidget;
        // Rows are taken by fixed position, counted from 0. A language added ahead of them moves
        // both, which the check of French's name catches.
        QTreeWidgetItem *french = t->topLevelItem(13);
        QTreeWidgetItem *german = t->topLevelItem(14);
        QCOMPARE(french->text(0), QString("French"));
        // First-run ticks: every enabled row ticked; the greyed French,
        // never removed and so stored false at OK, shows no tick.
        QCOMPARE(french->checkState(0), Qt::Unchecked);
        // Only enabled rows count for the buttons: French and English are unticked here, yet there
        // is nothing left for CheckAllButton to tick.
        QVERIFY(!w.CheckAllButton->isEnabled() && w.UncheckAllButton->isEnabled());

        // Changing a tick from code emits no itemClicked, and the buttons follow that signal, so
        // the test emits it by hand. With 44 rows less 2 greyed, 41 of 42 are then ticked, and
        // both buttons have work to do.
        german->setCheckState(0, Qt::Unchecked);
        emit t->itemClicked(german, 1); // another column: nothing
        QVERIFY(!w.CheckAllButton->isEnabled());
        emit t->itemClicked(german, 0);
        QVERIFY(w.CheckAllButton->isEnabled() && w.UncheckAllButton->isEnabled());

        w.UncheckAllButton->click();
        for (int i = 0; i < 44; ++i)
            QCOMPARE(t->topLevelItem(i)->checkState(0), Qt::Unchecked); // greyed rows too
        QVERIFY(w.CheckAllButton->isEnabled() && !w.UncheckAllButton->isEnabled());

        w.CheckAllButton->click();
        for (int i = 0; i < 44; ++i) {
            QTreeWidgetItem *row = t->topLevelItem(i);
            QCOMPARE(row->checkState(0), row->isDisabled() ? Qt::Unchecked : Qt::Checked);
        }
        QVERIFY(!w.CheckAllButton->isEnabled() && w.UncheckAllButton->isEnabled());
        // A click that changed nothing: German is still ticked, so the buttons must come out as
        // they were.
        emit t->itemClicked(german, 0);
        QVERIFY(!w.CheckAllButton->isEnabled() && w.UncheckAllButton->isEnabled());

        // A greyed row is stored false, whatever it shows.
        french->setCheckState(0, Qt::Checked);
        w.OkButton->click();
        // Nested keys are spelled with a dot here, with a slash in Setup. A missing key would read
        // as false as well, so German's true is what shows that the section was written.
        const QVariantMap p = vextest::readWithPlistlib(strPrefFileSettingPath);
        QCOMPARE(p.value("LanguagesToDelete.French").toBool(), false);
        QCOMPARE(p.value("LanguagesToDelete.English").toBool(), false);
        QCOMPARE(p.value("LanguagesToDelete.German").toBool(), true);
        // 44 languages less the greyed French and English.
        QCOMPARE(lstLanguages.size(), 42);
        QVERIFY(!lstLanguages.contains("French") && !lstLanguages.contains("English"));
    }

    // Each language shows a flag of its own: no blank picture, no two
    // languages with the same one.
    void everyLanguageHasItsOwnFlag()
    {
        QVexilonMacSettings &w = flagWindow();
        // From a flag's pixels to the first language that showed them, so that a failure can name
        // both languages.
        QHash<QByteArray, QString> seen;
        for (const QString &name : languages::languageNames()) {
            const QIcon icon = w.GetLanguageIcon(name);
            // QIcon does not enlarge a picture, so asking for 48 by 48 gives the flag at its own
            // size. RGB32 brings all flags to one layout without transparency, which makes their
            // bytes comparable.
            const QImage flag = icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(flag.size(), QSize(16, 11));
            QSet<QRgb> colours;
            for (int y = 0; y < flag.height(); ++y)
                for (int x = 0; x < flag.width(); ++x)
                    colours.insert(flag.pixel(x, y));
            QVERIFY2(colours.size() > 2, qPrintable(name)); // a drawn flag, not a blank or plain stripes
            // A deep copy, since `flag` is gone after this round. RGB32 rows have no padding: 16
            // pixels of 4 bytes by 11 rows are 704 bytes, all of them picture.
            const QByteArray pixels(reinterpret_cast<const char *>(flag.constBits()), int(flag.sizeInBytes()));
            QVERIFY2(!seen.contains(pixels), qPrintable(name + " has the flag of " + seen.value(pixels)));
            seen.insert(pixels, name);
        }
    }

    // The languages whose flags were once wrong show their country's flag
    // from the flag collection.
    void flagIsTheCountrys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        // The second name is the picture's file name without .png, which is not always a
        // two-letter code: Catalan and Welsh use "catalonia" and "wales".
        const std::pair<const char *, const char *> cases[] = {
            {"Japanese", "jp"}, {"Korean", "kr"}, {"Croatian", "hr"}, {"Dutch", "nl"}, {"Czech", "cz"},
            {"Polish", "pl"},   {"Danish", "dk"}, {"Finnish", "fi"},  {"English", "gb"}, {"Arabic", "sa"},
            {"Catalan", "catalonia"}, {"Welsh", "wales"}};
        for (const auto &c : cases)
            QTest::newRow(c.first) << QString(c.first) << QString(c.second);
    }
    void flagIsTheCountrys()
    {
        QFETCH(QString, language);
        QFETCH(QString, country);
        const QImage shown = flagWindow().GetLanguageIcon(language).pixmap(QSize(48, 48)).toImage();
        const QImage expected("/usr/share/flags/countries/16x11/" + country + ".png"); // famfamfam-flag-png
        // A file that cannot be loaded gives a null image; checked first, so a missing package is
        // not reported as a wrong flag.
        QVERIFY2(!expected.isNull(), "the famfamfam-flag-png package is installed by scripts/install-deps");
        // Images of different formats never compare equal, hence the same conversion on both
        // sides.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TestLanguagePage)
#include "test_language_page.moc"
