#pragma once
// The tray agent's start-up: paths, language, translators, controller.
#include <QString>

namespace tray {

/// A language of the shared plist's LanguageType: its folder below the
/// translations ("/Translation/DE") and the two translator base names (Qt's
/// own from Qt's folder, the agent's from that folder).
struct TrayLanguage {
    QString folder;
    QString qtBase;
    QString ownBase;
};
/// Sets the language flag for `languageType` (anything unknown is English)
/// and returns its translation files.
TrayLanguage selectLanguage(int languageType);
/// The outer bundle: eight folders above `exeDir`.
QString outerBundleFrom(const QString &exeDir);
/// The translations folder: `exeDir`, up one, then "Resources".
QString resourcesFolderFrom(const QString &exeDir);

/// The whole of the agent's main.
int trayMain(int argc, char **argv);

} // namespace tray
