// The interface language from LanguageType and the translator pairs.
#include "common/GlobalApp.h"
#include "common/Language.h"
#include "tests/app/AppTestSupport.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QtTest>

namespace {
// Indexed by the GlobalApp::Language value, which is not the LanguageType number: there 5 is
// Japanese and 6 Chinese, while CN stands before JA here. The order must follow the enum, since
// initTestCase writes each language's file into the folder at its index.
const char *const kFolders[GlobalApp::LanguageCount] = {"DE", "FR", "IT", "ES", "CN", "JA", "EN"};

/// Compiles a translation whose "Probe" text names the file it comes from.
bool writeQm(const QString &folder, const QString &name)
{
    QDir().mkpath(folder);
    const QString ts = folder + "/" + name + ".ts";
    QFile f(ts);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The context "Probe" and source "which" must match what probe() asks for. `name` goes into
    // the XML unescaped, so it must hold no markup characters.
    const QByteArray text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n<context>"
                            "<name>Probe</name>\n<message><source>which</source><translation>" + name.toUtf8()
                            + "</translation></message>\n</context>\n</TS>\n";
    f.write(text);
    // Closing flushes the text to disk before lrelease, a separate process, reads it.
    f.close();
    const QString lrelease = QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/lrelease";
    // Blocks until lrelease ends. A failed start or a crash gives a negative result, so both count
    // as failure just like a non-zero exit code.
    return QProcess::execute(lrelease, {"-silent", ts, "-qm", folder + "/" + name + ".qm"}) == 0;
}

// A text of Qt's own folder chooser, as Qt translates it.
QString lookIn(const QTranslator &t)
{
    // Asks this one translator, installed or not. A text it lacks comes back empty, not as the
    // source text.
    return t.translate("QFileDialog", "Look in:");
}
QString lookIn()
{
    // Asks the translators installed in the application, and falls back to the source text "Look
    // in:" when none has it.
    return QCoreApplication::translate("QFileDialog", "Look in:");
}

QString probe(const QTranslator &t)
{
    return t.translate("Probe", "which");
}
} // namespace

// initTestCase builds one bundle tree with a small compiled translation per language, and most
// tests load from it into a GlobalApp of their own. Each "Probe" text is its file's name, so a
// lookup tells which file answered, while "Look in:" does the same for Qt's translations.
// Installed translators are shared by the whole process, so what one test leaves installed can
// show in the next.
class TestLanguage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_exeDir;
    QString m_root;

private slots:
    // Qt Test runs this before the other slots and skips them all if it fails, so they can rely on
    // the files being there.
    void initTestCase()
    {
        m_exeDir = apptest::makeBundleTree(m_tmp.path());
        m_root = m_exeDir + "/../Resources";
        QCOMPARE(translationRootFrom(m_exeDir), QDir(m_root).absolutePath());
        for (int i = 0; i < GlobalApp::LanguageCount; ++i) {
            const auto language = GlobalApp::Language(i);
            const QString folder = translationRootFrom(m_exeDir) + "/Translation/" + kFolders[i];
            QVERIFY(writeQm(folder, ownTranslationName(language)));
        }
    }

    // Only 1 to 6 choose a language, as text or as a number; a missing value, 0, 7, -1 and "abc"
    // all end in English.
    void languageType_data()
    {
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<int>("language");
        QTest::newRow("missing") << QVariant() << int(GlobalApp::English);
        QTest::newRow("0") << QVariant("0") << int(GlobalApp::English);
        QTest::newRow("1 text") << QVariant("1") << int(GlobalApp::German);
        QTest::newRow("2") << QVariant(2) << int(GlobalApp::French);
        QTest::newRow("3 text") << QVariant("3") << int(GlobalApp::Italian);
        QTest::newRow("3 number") << QVariant(qint64(3)) << int(GlobalApp::Italian);
        QTest::newRow("4") << QVariant("4") << int(GlobalApp::Spanish);
        QTest::newRow("5") << QVariant(5) << int(GlobalApp::Japanese);
        QTest::newRow("6") << QVariant("6") << int(GlobalApp::Chinese);
        QTest::newRow("7") << QVariant(7) << int(GlobalApp::English);
        QTest::newRow("-1") << QVariant(-1) << int(GlobalApp::English);
        QTest::newRow("abc") << QVariant("abc") << int(GlobalApp::English);
    }
    void languageType()
    {
        QFETCH(QVariant, type);
        QFETCH(int, language);
        GlobalApp app;
        app.bGerman = app.bChinese = true; // left from before: cleared
        setLanguageFlags(app, languageFromType(type));
        QCOMPARE(int(languageOfFlags(app)), language);
        // Each set flag adds 1. For type 2, German and Chinese left standing beside French would
        // make 3, which the language comparison alone need not reveal.
        const int set = app.bGerman + app.bFrench + app.bItalian + app.bSpanish + app.bJapanese + app.bChinese
                        + app.bEnglish;
        QCOMPARE(set, 1);
    }

    void pairsLoadedAndInstalled_data()
    {
        QTest::addColumn<int>("chosen");
        for (int i = 0; i < GlobalApp::LanguageCount; ++i)
            QTest::newRow(kFolders[i]) << i;
    }
    void pairsLoadedAndInstalled()
    {
        QFETCH(int, chosen);
        const auto language = GlobalApp::Language(chosen);
        GlobalApp app;
        setLanguageFlags(app, language);
        loadAndInstallTranslators(app, translationRootFrom(m_exeDir), language);

        // Every pair is loaded, so a switch needs no files. Qt's own texts
        // come from Qt's translations, for every language but English, whose
        // are the texts themselves.
        for (int i = 0; i < GlobalApp::LanguageCount; ++i) {
            const auto each = GlobalApp::Language(i);
            QCOMPARE(probe(app.ownTranslator(each)), ownTranslationName(each));
            if (each == GlobalApp::English) {
                if (language != GlobalApp::English)
                    QVERIFY(app.qtTranslator(each).isEmpty());
                continue;
            }
            // Empty would mean the text was not found, and "Look in:" that it was found but left
            // in English.
            QVERIFY2(!lookIn(app.qtTranslator(each)).isEmpty() && lookIn(app.qtTranslator(each)) != "Look in:",
                     qPrintable(qtTranslationName(each)));
        }
        // The chosen pair is installed, the program's own last.
        QCOMPARE(QCoreApplication::translate("Probe", "which"), ownTranslationName(language));
        if (language == GlobalApp::English)
            QCOMPARE(lookIn(), QString("Look in:"));
        else
            QCOMPARE(lookIn(), lookIn(app.qtTranslator(language)));
    }

    // The clean-up's folder chooser in German: none of Qt's texts stay English.
    void germanFolderChooserTexts()
    {
        GlobalApp app;
        setLanguageFlags(app, GlobalApp::German);
        loadAndInstallTranslators(app, translationRootFrom(m_exeDir), GlobalApp::German);
        // These are literal texts from Qt's German translation, so the test needs that translation
        // present on the machine.
        QCOMPARE(lookIn(), QString::fromUtf8("Suchen in:"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Directory:"), QString("Verzeichnis:"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Files of type:"), QString("Dateien des Typs:"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Choose"), QString::fromUtf8("&Auswählen"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
        switchInterfaceLanguage(app, GlobalApp::English);
    }

    void switchAtRunTime()
    {
        GlobalApp app;
        setLanguageFlags(app, GlobalApp::Japanese);
        loadAndInstallTranslators(app, translationRootFrom(m_exeDir), GlobalApp::Japanese);
        // No folder is passed here: the switch works from the pairs loaded by the call above.
        switchInterfaceLanguage(app, GlobalApp::Spanish);
        QVERIFY(app.bSpanish && !app.bJapanese);
        QCOMPARE(QCoreApplication::translate("Probe", "which"), QString("LANG_ES"));
        QCOMPARE(lookIn(), lookIn(app.qtTranslator(GlobalApp::Spanish)));
        // Rules out that both sides of the comparison above are merely the English text.
        QVERIFY(lookIn() != "Look in:");
        switchInterfaceLanguage(app, GlobalApp::English);
        QVERIFY(app.bEnglish && !app.bSpanish);
        // English has a "Probe" file of its own, so this gives LANG_EN, whereas Qt's text below is
        // the source text itself.
        QCOMPARE(QCoreApplication::translate("Probe", "which"), QString("LANG_EN"));
        QCOMPARE(lookIn(), QString("Look in:"));
    }

    void languageReadFromTheLinkPlist()
    {
        GlobalApp app;
        app.strLinkPlistPath = m_tmp.path() + "/VexilonMacLink.plist";
        QVERIFY(vex::writePlistFile(app.strLinkPlistPath, QVariantMap{{"LanguageType", "3"}}));
        // This one call covers the whole path: it reads the text "3" from the plist, sets the
        // Italian flag and installs the pair found from the executable's folder.
        SetInterfaceLanguage(app, m_exeDir);
        QVERIFY(app.bItalian);
        QCOMPARE(QCoreApplication::translate("Probe", "which"), QString("LANG_IT"));
    }

    void missingFilesShowEnglish()
    {
        // A separate tree, because the shared one holds a file for every language; here only the
        // German one exists.
        QTemporaryDir tmp;
        const QString exeDir = apptest::makeBundleTree(tmp.path());
        const QString root = translationRootFrom(exeDir);
        QVERIFY(writeQm(root + "/Translation/DE", "LANG_DE"));
        GlobalApp app;
        setLanguageFlags(app, GlobalApp::French);
        loadAndInstallTranslators(app, root, GlobalApp::French);
        QVERIFY(app.ownTranslator(GlobalApp::French).isEmpty());
        // The source text comes back only if no installed translator knows "Probe", so nothing
        // from an earlier test may still be installed.
        QCOMPARE(QCoreApplication::translate("Probe", "which"), QString("which"));
        // The missing French file does not keep the other languages from loading.
        QCOMPARE(probe(app.ownTranslator(GlobalApp::German)), QString("LANG_DE"));
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
