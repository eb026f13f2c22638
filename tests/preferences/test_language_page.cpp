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

namespace {

/// A data folder whose preferences were saved before, with the given ticks,
/// and the locale the machine runs in.
struct Setup
{
    vextest::ScopedRoot root;
    QTemporaryDir data;
    QByteArray oldLocale = qgetenv("LC_ALL");

    Setup(const QByteArray &locale, const QVariantMap &ticks)
    {
        qputenv("LC_ALL", locale);
        strPrefFileSettingPath = data.filePath("VexilonMacSettings.plist");
        SoundFilesPath = data.filePath("Glass.wav");
        pApp.strLinkPlistPath = data.filePath("VexilonMacLink.plist");
        BlackListPath = data.filePath("black.plist");
        strUserBlackListPath = data.filePath("UserBlackList.plist");
        auto s = vex::openPlist(strPrefFileSettingPath);
        prefs::writeFirstRunDefaults(*s, SoundFilesPath);
        s->setValue(prefs::kFirstRunMarker, "true");
        for (auto it = ticks.begin(); it != ticks.end(); ++it)
            s->setValue("LanguagesToDelete/" + it.key(), it.value());
        s->sync();
        QPopupDialog::clearQueuedAnswers();
        for (int i = 0; i < 4; ++i)
            QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
    }
    ~Setup()
    {
        qputenv("LC_ALL", oldLocale);
        QPopupDialog::clearQueuedAnswers();
    }
};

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
private slots:
    void rowsFlagsAndTicks()
    {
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
            QVERIFY2(!row->icon(0).pixmap(18, 18).isNull(), qPrintable(name));
            QCOMPARE(row->sizeHint(0), QSize(26, 26));
            QCOMPARE(row->font(0).pointSize(), 11);
            const bool ticked = name != "English" && name != "German" && name != "Welsh";
            QCOMPARE(row->checkState(0), ticked ? Qt::Checked : Qt::Unchecked);
        }
        QCOMPARE(disabledRows(t), QStringList{"English"});
        QVERIFY(w.GetLanguageIcon("french").isNull());
        QVERIFY(w.GetLanguageIcon("").isNull());
    }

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
        Setup s("fr_FR.UTF-8", {});
        QVexilonMacSettings w;
        bReset = true;
        w.GetInitialSettings();
        QTreeWidget *t = w.treeWidget;
        QTreeWidgetItem *french = t->topLevelItem(13);
        QTreeWidgetItem *german = t->topLevelItem(14);
        QCOMPARE(french->text(0), QString("French"));
        // First-run ticks: every enabled row ticked, the greyed French too.
        QCOMPARE(french->checkState(0), Qt::Checked);
        QVERIFY(!w.CheckAllButton->isEnabled() && w.UncheckAllButton->isEnabled());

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
        emit t->itemClicked(german, 0);
        QVERIFY(!w.CheckAllButton->isEnabled() && w.UncheckAllButton->isEnabled());

        // A greyed row is stored false, whatever it shows.
        french->setCheckState(0, Qt::Checked);
        w.OkButton->click();
        const QVariantMap p = vextest::readWithPlistlib(strPrefFileSettingPath);
        QCOMPARE(p.value("LanguagesToDelete.French").toBool(), false);
        QCOMPARE(p.value("LanguagesToDelete.English").toBool(), false);
        QCOMPARE(p.value("LanguagesToDelete.German").toBool(), true);
        QCOMPARE(lstLanguages.size(), 42);
        QVERIFY(!lstLanguages.contains("French") && !lstLanguages.contains("English"));
    }
};

QTEST_MAIN(TestLanguagePage)
#include "test_language_page.moc"
