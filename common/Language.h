#pragma once
// The interface language: chosen from LanguageType of the link plist at
// start, with the translations of every language loaded so the preferences
// window can switch without reading files.
#include "common/GlobalApp.h"

#include <QLocale>
#include <QString>
#include <QVariant>

/// LanguageType as stored (text or number) to a language; 0, missing, not a
/// number and anything outside 0..6 are English.
GlobalApp::Language languageFromType(const QVariant &languageType);
/// Clears the other flags and sets the one of `language`.
void setLanguageFlags(GlobalApp &app, GlobalApp::Language language);
/// The language of the flags, tested German, French, Italian, Spanish,
/// Chinese, Japanese, else English.
GlobalApp::Language languageOfFlags(const GlobalApp &app);
/// The locale of the interface language, for day and month names and times.
QLocale localeOf(GlobalApp::Language language);
/// "/Translation/EN" ... "/Translation/CN".
QString translationFolderOf(GlobalApp::Language language);
/// Base names of the translations: Qt's own catalog "qt_de" ... "qt_zh_CN",
/// and the program's "LANG_DE" ...
QString qtTranslationName(GlobalApp::Language language);
QString ownTranslationName(GlobalApp::Language language);
/// Where Qt's own translations lie (Debian's qttranslations5-l10n).
QString qtTranslationsFolder();
/// Loads Qt's own translation of `language` from qtTranslationsFolder();
/// false when Qt has none for it.
bool loadQtTranslation(QTranslator &translator, GlobalApp::Language language);
/// The translation root R: the executable's folder, up one, into "Resources".
QString translationRootFrom(const QString &exeDir);

/// Loads every language into its pair and installs the pair of the chosen
/// language (Qt's first, the program's own second). Qt's translation comes
/// from Qt's own folder, the program's from `root`. Missing files leave a
/// translator empty; nothing is reported.
void loadAndInstallTranslators(GlobalApp &app, const QString &root, GlobalApp::Language chosen);
/// Reads LanguageType from app.strLinkPlistPath, sets the flags and loads and
/// installs the translators from the root beside `exeDir`.
void SetInterfaceLanguage(GlobalApp &app, const QString &exeDir);
/// Run-time switch: removes every installed pair, installs the pair of
/// `language` (loaded at start) and sets the flags. Writing LanguageType is
/// the caller's.
void switchInterfaceLanguage(GlobalApp &app, GlobalApp::Language language);
