#include "tray/TrayStartUp.h"

#include "common/Globals.h"
#include "common/Language.h"
#include "dialogs/RunsUnderWay.h"
#include "platform/AgentSeat.h"
#include "platform/Environment.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/SetIdStart.h"
#include "common/MacFont.h"
#include "preferences/SharedPlist.h"
#include "preferences/TrayAgentControl.h"
#include "tray/QWaitClass.h"
#include "tray/TrayGlobals.h"

#include <QApplication>
#include <QDir>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace tray {

QString MainApplicationPathTrash;
bool bGerman = false, bFrench = false, bItalian = false, bSpanish = false, bJapanese = false, bChinese = false,
     bEnglish = false;

TrayLanguage selectLanguage(int languageType)
{
    for (bool *flag : {&bGerman, &bFrench, &bItalian, &bSpanish, &bJapanese, &bChinese, &bEnglish})
        *flag = false;
    struct Row { bool *flag; const char *code; };
    static const Row rows[] = {{&bGerman, "DE"},  {&bFrench, "FR"},   {&bItalian, "IT"}, {&bSpanish, "ES"},
                               {&bJapanese, "JA"}, {&bChinese, "CN"}};
    Row row{&bEnglish, "EN"};
    if (languageType >= 1 && languageType <= 6)
        row = rows[languageType - 1];
    *row.flag = true;
    const QString code = QString::fromLatin1(row.code);
    return {QStringLiteral("/Translation/") + code, qtTranslationName(languageFromType(languageType)),
            QStringLiteral("LANG_") + code};
}

QString outerBundleFrom(const QString &exeDir)
{
    QDir dir(exeDir);
    for (int i = 0; i < 8; ++i)
        dir.cdUp();
    return dir.absolutePath();
}

QString resourcesFolderFrom(const QString &exeDir)
{
    QDir dir(exeDir);
    dir.cdUp();
    dir.cd(QStringLiteral("Resources"));
    return dir.absolutePath();
}

int trayMain(int argc, char **argv)
{
    // Installed set-user-ID or with file capabilities, only an
    // administrator's run keeps the rights,
    // and trusts nothing the caller's environment says.
    vex::settleSetIdStart("QuarnelSMART");
    vex::confineSetIdEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("QuarnelSMART: no display (DISPLAY or WAYLAND_DISPLAY) for the Trash icon\n", stderr);
        return 1;
    }
    // The forms give font sizes in points of a 72-dpi screen.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
    QCoreApplication::setSetuidAllowed(true);
    QApplication app(argc, argv);
    // A logout or a shutdown quits as the agent's own quit does: the seat's
    // lock and socket are given up on the way out.
    runs::quitOnSignals("QuarnelSMART");
    addMacFontSubstitutes();
    // Closing the Empty Trash dialog must not end the agent.
    app.setQuitOnLastWindowClosed(false);
    vex::plistFormat();
    const QString exeDir = QCoreApplication::applicationDirPath();
    MainApplicationPathTrash = outerBundleFrom(exeDir);

    const int languageType = sharedplist::read().value(QStringLiteral("LanguageType")).toInt();
    const TrayLanguage language = selectLanguage(languageType);
    TranslatorPath = resourcesFolderFrom(exeDir) + language.folder;
    QTranslator qtTranslator;
    QTranslator ownTranslator;
    // Qt's own texts come from Qt's catalogs, the agent's from its bundle.
    loadQtTranslation(qtTranslator, languageFromType(languageType));
    QCoreApplication::installTranslator(&qtTranslator);
    ownTranslator.load(language.ownBase, TranslatorPath);
    QCoreApplication::installTranslator(&ownTranslator);

    // One agent per user: a start takes the place of the one running, which
    // quits, so the agent that runs has read the limit and language saved
    // last, whatever program file either was started from.
    vex::AgentSeat seat(QLatin1String(trayagent::kSeat));
    QString why;
    if (!seat.take(trayagent::kSeatWaitMs, &why)) {
        std::fprintf(stderr, "QuarnelSMART: %s\n", qPrintable(why));
        return 1;
    }
    seat.onQuitAsked([] { QCoreApplication::quit(); });

    const auto controller = std::make_unique<QWaitClass>(nullptr);
    return app.exec();
}

} // namespace tray
