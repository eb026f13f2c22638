#pragma once
// The one application-wide object of the main program, a static value built
// before main runs.
#include <QObject>
#include <QString>
#include <QTranslator>

class GlobalApp : public QObject
{
    Q_OBJECT
public:
    /// The interface languages in the order of the translator pairs.
    enum Language { German, French, Italian, Spanish, Chinese, Japanese, English, LanguageCount };

    GlobalApp();
    ~GlobalApp() override;

    /// The modal message box: id 1 question, 2 information, 3 warning picture;
    /// `lines` < 2 puts two blank paragraphs above the text, otherwise one.
    /// One OK button. The text comes translated from the caller, and so does
    /// `title`, the title strip's text (none by default).
    void ShowMessage(unsigned int id, QString text, int lines, const QString &title = QString());

    /// Qt's translation and the program's own translation of a language.
    QTranslator &qtTranslator(Language language);
    QTranslator &ownTranslator(Language language);

    bool bOnlineHelp = false;
    struct Rgb { int red, green, blue; };
    Rgb titleBarColor{115, 115, 141};
    QString strUserName;
    QString strUserPath;
    QString strBrowserName;
    QString strPreviewPath;
    QString strLinkPlistPath;
    QString strResourcePath;
    bool bGerman = false;
    bool bFrench = false;
    bool bItalian = false;
    bool bSpanish = false;
    bool bJapanese = false;
    bool bChinese = false;
    bool bEnglish = false;
    bool bUpdateCheckByUser = false;

    // Seven pairs, German, French, Italian, Spanish, Chinese, Japanese,
    // English; in each pair Qt's translation first, the program's own second.
    QTranslator qtTranslatorGerman, ownTranslatorGerman;
    QTranslator qtTranslatorFrench, ownTranslatorFrench;
    QTranslator qtTranslatorItalian, ownTranslatorItalian;
    QTranslator qtTranslatorSpanish, ownTranslatorSpanish;
    QTranslator qtTranslatorChinese, ownTranslatorChinese;
    QTranslator qtTranslatorJapanese, ownTranslatorJapanese;
    QTranslator qtTranslatorEnglish, ownTranslatorEnglish;
};

extern GlobalApp pApp;
