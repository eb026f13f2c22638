/*
 * Turns a stored language number into one of the GlobalApp languages, loads the catalogs and
 * installs the chosen pair. SetInterfaceLanguage runs the start-up path: plist value, flags, then
 * loading into the translators that the GlobalApp object owns. switchInterfaceLanguage later only
 * swaps which pair is installed, so it relies on that first load. The flags record the current
 * language, and setLanguageFlags writes them together. A QCoreApplication must exist, and
 * app.strLinkPlistPath must be set, before SetInterfaceLanguage is called.
 */
#include "common/Language.h"

#include "common/Globals.h"
#include "platform/Plist.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {
// Indexed by GlobalApp::Language, so the order must follow that enum: Chinese comes before
// Japanese here, the reverse of their order in LanguageType.
const char *const kCodes[GlobalApp::LanguageCount] = {"DE", "FR", "IT", "ES", "CN", "JA", "EN"};

// Loads both translators of one language; ownFirst changes only the order of loading.
// TranslatorPath is a shared global and keeps the folder of the last call.
void loadPair(GlobalApp &app, const QString &root, GlobalApp::Language language, bool ownFirst)
{
    TranslatorPath = root + translationFolderOf(language);
    if (ownFirst) {
        app.ownTranslator(language).load(ownTranslationName(language), TranslatorPath);
        loadQtTranslation(app.qtTranslator(language), language);
    } else {
        loadQtTranslation(app.qtTranslator(language), language);
        app.ownTranslator(language).load(ownTranslationName(language), TranslatorPath);
    }
}
} // namespace

GlobalApp::Language languageFromType(const QVariant &languageType)
{
    // The stored numbers are not the enum's values, so a cast will not do: 1 is German, whose enum
    // value is 0, and 6 is Chinese, whose value is 4.
    switch (languageType.toInt()) {
    case 1: return GlobalApp::German;
    case 2: return GlobalApp::French;
    case 3: return GlobalApp::Italian;
    case 4: return GlobalApp::Spanish;
    case 5: return GlobalApp::Japanese;
    case 6: return GlobalApp::Chinese;
    default: return GlobalApp::English;
    }
}

void setLanguageFlags(GlobalApp &app, GlobalApp::Language language)
{
    app.bGerman = language == GlobalApp::German;
    app.bFrench = language == GlobalApp::French;
    app.bItalian = language == GlobalApp::Italian;
    app.bSpanish = language == GlobalApp::Spanish;
    app.bJapanese = language == GlobalApp::Japanese;
    app.bChinese = language == GlobalApp::Chinese;
    app.bEnglish = language == GlobalApp::English;
}

GlobalApp::Language languageOfFlags(const GlobalApp &app)
{
    // bEnglish is not tested: English is the answer when no other flag is set, so a fresh
    // GlobalApp with every flag false also reads as English.
    if (app.bGerman) return GlobalApp::German;
    if (app.bFrench) return GlobalApp::French;
    if (app.bItalian) return GlobalApp::Italian;
    if (app.bSpanish) return GlobalApp::Spanish;
    if (app.bChinese) return GlobalApp::Chinese;
    if (app.bJapanese) return GlobalApp::Japanese;
    return GlobalApp::English;
}

QLocale localeOf(GlobalApp::Language language)
{
    switch (language) {
    case GlobalApp::German: return QLocale(QLocale::German, QLocale::Germany);
    case GlobalApp::French: return QLocale(QLocale::French, QLocale::France);
    case GlobalApp::Italian: return QLocale(QLocale::Italian, QLocale::Italy);
    case GlobalApp::Spanish: return QLocale(QLocale::Spanish, QLocale::Spain);
    case GlobalApp::Japanese: return QLocale(QLocale::Japanese, QLocale::Japan);
    case GlobalApp::Chinese: return QLocale(QLocale::Chinese, QLocale::China);
    default: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

QString translationFolderOf(GlobalApp::Language language)
{
    return QStringLiteral("/Translation/") + QLatin1String(kCodes[language]);
}

QString qtTranslationName(GlobalApp::Language language)
{
    // Qt names its catalogs by locale: Chinese is "zh_CN", not our "CN".
    const QString code = language == GlobalApp::Chinese ? QStringLiteral("zh_CN")
                                                         : QString::fromLatin1(kCodes[language]).toLower();
    return QStringLiteral("qt_") + code;
}

QString qtTranslationsFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

bool loadQtTranslation(QTranslator &translator, GlobalApp::Language language)
{
    // Qt's own dialogs (the folder chooser, message boxes, edit menus) speak
    // the interface language through Qt's catalogs; "qt_xx" gathers the
    // catalogs of all of Qt's modules, "qtbase_xx" holds the widgets' part.
    const QString name = qtTranslationName(language);
    // Only the leading "qt" is replaced, on a copy: when qt_de cannot be loaded, qtbase_de is
    // tried.
    return translator.load(name, qtTranslationsFolder())
        || translator.load(QString(name).replace(0, 2, QStringLiteral("qtbase")), qtTranslationsFolder());
}

QString ownTranslationName(GlobalApp::Language language)
{
    return QStringLiteral("LANG_") + QLatin1String(kCodes[language]);
}

QString translationRootFrom(const QString &exeDir)
{
    // One level up, not four as for the data folder: /x/MacOS gives /x/Resources, or /x when there
    // is no such folder.
    QDir dir(exeDir);
    dir.cdUp();
    dir.cd(QStringLiteral("Resources"));
    return dir.absolutePath();
}

void loadAndInstallTranslators(GlobalApp &app, const QString &root, GlobalApp::Language chosen)
{
    // English's own text is loaded whatever the language: switching to
    // English later needs it.
    TranslatorPath = root + translationFolderOf(GlobalApp::English);
    app.ownTranslator(GlobalApp::English).load(ownTranslationName(GlobalApp::English), TranslatorPath);
    if (chosen != GlobalApp::French)
        loadPair(app, root, GlobalApp::French, false);
    if (chosen != GlobalApp::German)
        loadPair(app, root, GlobalApp::German, false);
    for (GlobalApp::Language other : {GlobalApp::Italian, GlobalApp::Spanish, GlobalApp::Japanese, GlobalApp::Chinese}) {
        if (chosen != other)
            loadPair(app, root, other, true);
    }
    // Loaded last, the chosen language leaves TranslatorPath on its own folder. For English this
    // loads the program's text a second time, replacing the same content.
    loadPair(app, root, chosen, false);
    QCoreApplication::installTranslator(&app.qtTranslator(chosen));
    // Qt searches the most recently installed translator first, so the program's own text wins
    // over Qt's for a string both hold.
    QCoreApplication::installTranslator(&app.ownTranslator(chosen));
}

void SetInterfaceLanguage(GlobalApp &app, const QString &exeDir)
{
    QVariant type;
    {
        auto link = vex::openPlist(app.strLinkPlistPath);
        type = link->value(QStringLiteral("LanguageType"));
    }
    setLanguageFlags(app, languageFromType(type));
    loadAndInstallTranslators(app, translationRootFrom(exeDir), languageOfFlags(app));
}

void switchInterfaceLanguage(GlobalApp &app, GlobalApp::Language language)
{
    for (int i = 0; i < GlobalApp::LanguageCount; ++i) {
        const auto each = static_cast<GlobalApp::Language>(i);
        // Removing a translator that is not installed does nothing, so the loop need not know
        // which pair was active.
        QCoreApplication::removeTranslator(&app.qtTranslator(each));
        QCoreApplication::removeTranslator(&app.ownTranslator(each));
    }
    setLanguageFlags(app, language);
    QCoreApplication::installTranslator(&app.qtTranslator(language));
    QCoreApplication::installTranslator(&app.ownTranslator(language));
}
