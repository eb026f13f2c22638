// Per-language layouts of the pop-ups and the Remove Files warning's two
// layouts.
#include "PopupRegistry.h"
#include "TextFit.h"
#include "common/GlobalApp.h"
#include "common/MacFont.h"

#include <QScreen>
#include <QTranslator>
#include <QtTest>

// The program's own font resolution: the forms' point sizes are pixels.
static void useFormFontResolution()
{
    // At 72 dpi a point is a pixel, so a 12 point font is 12 pixels high and fits the fixed
    // geometries of the forms. A value already set in the environment is kept; an empty one counts
    // as unset.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
}
// Runs during static initialisation, before main() creates the application; setting the variable
// later would come too late for the fonts.
Q_CONSTRUCTOR_FUNCTION(useFormFontResolution)

namespace {
// The order must match the codes arrays in everyTextFits_data() and everyTextFits(), which are
// indexed with these values.
enum Lang { En, De, Fr, It, Es, Ja, Cn };
// Sets each flag from one comparison, so exactly one is true for a value of Lang and the previous
// language is switched off. It takes an int because the data rows carry the language as int.
void setLanguage(int lang)
{
    pApp.bGerman = lang == De;
    pApp.bFrench = lang == Fr;
    pApp.bItalian = lang == It;
    pApp.bSpanish = lang == Es;
    pApp.bJapanese = lang == Ja;
    pApp.bChinese = lang == Cn;
    pApp.bEnglish = lang == En;
}
} // namespace

// Checks the dialogs in two ways. everyTextFits() measures each showing in seven languages with
// its translation loaded; the other tests compare geometries with fixed numbers and set only the
// language flags. Flags have to be set before a dialog is built.
class TestPopupLayouts : public QObject
{
    Q_OBJECT
private slots:
    // Once, before any dialog is built, so that texts are measured with the substitute fonts
    // throughout.
    void initTestCase() { addMacFontSubstitutes(); }
    // The flags live in the global pApp and would otherwise carry over into the next test.
    void cleanup() { setLanguage(En); }

    void everyTextFits_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QByteArray>("showing");
        static const char *const codes[] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN"};
        // One row per language and showing, named like the code, a space and the showing, so that
        // a failure tells both.
        for (int lang = En; lang <= Cn; ++lang)
            for (const DialogShowing &s : everyDialogShowing())
                QTest::newRow(QByteArray(codes[lang]).append(' ').append(s.name).constData()) << lang << s.name;
    }
    void everyTextFits()
    {
        QFETCH(int, lang);
        QFETCH(QByteArray, showing);
        static const char *const codes[] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN"};
        QTranslator translator;
        // Both %1 are replaced by the code: DE gives /DE/LANG_DE.qm below the translation
        // directory.
        QVERIFY(translator.load(QStringLiteral(VEX_TR_DIR "/%1/LANG_%1.qm").arg(QLatin1String(codes[lang]))));
        // Translator and flags are both needed before the dialog is made: the first supplies the
        // texts, the second choose the layout.
        QCoreApplication::installTranslator(&translator);
        setLanguage(lang);
        std::unique_ptr<QWidget> d(makeDialogShowing(showing));
        QVERIFY(d);
        d->show();
        const QStringList misfits = textfit::misfits(d.get());
        // The dialog goes before the translator is removed, so it does not have to retranslate
        // itself. The misfits are already copied as text, and the check comes last because a
        // failing QVERIFY2 returns at once.
        d.reset();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1String("\n    "))));
    }

    void fullDiskAccessPrompt_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("start");
        QTest::addColumn<QRect>("link");
        QTest::addColumn<int>("messageHeight");
        QTest::newRow("German") << int(De) << QSize(470, 231) << QRect(367, 196, 87, 20) << QRect(105, 168, 270, 20) << 121;
        QTest::newRow("French") << int(Fr) << QSize(470, 231) << QRect(367, 193, 87, 20) << QRect(105, 159, 255, 20) << 109;
        QTest::newRow("Spanish") << int(Es) << QSize(470, 231) << QRect(367, 193, 87, 20) << QRect(105, 159, 250, 20) << 109;
        QTest::newRow("English") << int(En) << QSize(450, 221) << QRect(347, 187, 87, 20) << QRect(105, 136, 220, 20) << 85;
        // Japanese has no layout of its own here, so these are the form's values; its height of
        // 206 is also the one used for centring below.
        QTest::newRow("Japanese keeps the form") << int(Ja) << QSize(470, 206) << QRect(347, 172, 87, 20) << QRect(105, 136, 220, 20) << 85;
    }
    void fullDiskAccessPrompt()
    {
        QFETCH(int, lang);
        QFETCH(QSize, size);
        QFETCH(QRect, start);
        QFETCH(QRect, link);
        QFETCH(int, messageHeight);
        setLanguage(lang);
        // Nothing is called between construction and the size check, so the constructor itself has
        // to apply the layout for the language.
        ScanLoginBackPouUp prompt;
        QCOMPARE(prompt.size(), size);
        QCOMPARE(prompt.StartButton->geometry(), start);
        // Cancel sits 97 to the left of Start: its width of 87 plus a gap of 10. In German that is
        // x 270 against 367.
        QCOMPARE(prompt.CancelButton->geometry().translated(97, 0), start);
        QCOMPARE(prompt.ButtonFullDiskAccess->geometry(), link);
        QCOMPARE(prompt.label_2->height(), messageHeight);
        // Centred on the form size; a longer layout extends downwards.
        const QSize desk = QGuiApplication::primaryScreen()->virtualGeometry().size();
        // On a desktop 1080 high this gives (1080 - 206) / 2 - 50 = 387 in each language, also for
        // the German dialog of 231.
        QCOMPARE(prompt.pos().y(), (desk.height() - 206) / 2 - 50);
    }

    void gearInTheSentence_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QPoint>("gear");
        QTest::addColumn<int>("infoHeight");
        // Relative to the label at (103, 74) the gear lies 30 to the right and 8 down, in the gap
        // the sentence leaves for it. Other languages need other positions because their words
        // differ in width.
        QTest::newRow("English") << int(En) << QPoint(133, 82) << 31;
        QTest::newRow("German") << int(De) << QPoint(146, 79) << 41;
        QTest::newRow("Italian") << int(It) << QPoint(140, 79) << 41;
        QTest::newRow("Spanish") << int(Es) << QPoint(141, 79) << 41;
        QTest::newRow("Chinese keeps the form") << int(Cn) << QPoint(130, 100) << 31;
    }
    void gearInTheSentence()
    {
        QFETCH(int, lang);
        QFETCH(QPoint, gear);
        QFETCH(int, infoHeight);
        setLanguage(lang);
        QSettingNotCheckedInfo notice;
        // This layout is applied by an explicit call after construction, so the test has to make
        // it before it reads the geometry.
        notice.QSettingNotCheckedInfoGeometry();
        QCOMPARE(notice.LabelSettingSmall->geometry(), QRect(gear, QSize(16, 16)));
        QCOMPARE(notice.LabelInfo->height(), infoHeight);
        QCOMPARE(notice.LabelInfo->pos(), QPoint(103, 74));
    }

    void savePasswordQuestion_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("cancel");
        QTest::addColumn<QRect>("start");
        QTest::addColumn<int>("messageHeight");
        QTest::newRow("German") << int(De) << QSize(447, 230) << QRect(227, 195, 100, 20) << QRect(337, 195, 100, 20) << 110;
        // French needs buttons 140 wide: 147 + 140 = 287, a gap of 10, then Start from 297 to 437.
        QTest::newRow("French") << int(Fr) << QSize(447, 230) << QRect(147, 195, 140, 20) << QRect(297, 195, 140, 20) << 125;
        QTest::newRow("Italian") << int(It) << QSize(447, 230) << QRect(227, 195, 100, 20) << QRect(337, 195, 100, 20) << 140;
        QTest::newRow("English") << int(En) << QSize(447, 195) << QRect(247, 160, 87, 20) << QRect(345, 160, 87, 20) << 81;
        QTest::newRow("Japanese keeps the form") << int(Ja) << QSize(447, 195) << QRect(247, 160, 87, 20) << QRect(345, 160, 87, 20) << 81;
    }
    void savePasswordQuestion()
    {
        QFETCH(int, lang);
        QFETCH(QSize, size);
        QFETCH(QRect, cancel);
        QFETCH(QRect, start);
        QFETCH(int, messageHeight);
        setLanguage(lang);
        ScanMemoryBackPouUp question;
        // The layout's sizes, or more where the message needs more lines:
        // then the buttons and the dialog's bottom move down together.
        QLabel *message = question.label_2;
        // Extra height beyond the table. If a German message needed 15 more, the dialog would be
        // 245 high, grow would be 15 and both buttons would have to stand at y 210 instead of 195.
        const int grow = question.height() - size.height();
        QCOMPARE(question.width(), size.width());
        QVERIFY(grow >= 0);
        QCOMPARE(question.CancelButton->geometry(), cancel.translated(0, grow));
        QCOMPARE(question.StartButton->geometry(), start.translated(0, grow));
        QVERIFY(message->height() >= messageHeight);
        // The table's height is only a lower limit; the text must also fit at the label's width
        // with the fonts in use.
        QVERIFY(message->height() >= message->heightForWidth(message->width()));
        QVERIFY(message->geometry().bottom() < question.StartButton->y());
    }

    void removeFilesWarningLayouts()
    {
        QSlimsWarning dup;
        // true selects the layout for duplicates, false the general one. It is applied before
        // show(), and the visibility checks need show(), as a child of a hidden window reports
        // itself not visible.
        dup.applyRequestLayout(true);
        dup.show();
        QCOMPARE(dup.size(), QSize(550, 280));
        QCOMPARE(dup.HeaderLabel->width(), 550);
        QVERIFY(dup.DuplicateFileLabel->isVisible() && dup.LabelDupOne->isVisible() && dup.LabelDupTwo->isVisible());
        QVERIFY(!dup.InfoLabel->isVisible());
        QVERIFY(!dup.LargeFileFrame->isVisible());
        QCOMPARE(dup.StartButton->geometry(), QRect(451, 246, 87, 20));

        QSlimsWarning general;
        general.applyRequestLayout(false);
        general.show();
        // Narrower by 25 than the duplicates layout at the same height; the explanation stands in
        // InfoLabel instead of the three duplicate labels.
        QCOMPARE(general.size(), QSize(525, 280));
        QVERIFY(general.InfoLabel->isVisible());
        QCOMPARE(general.InfoLabel->geometry(), QRect(127, 140, 386, 65));
        QVERIFY(!general.DuplicateFileLabel->isVisible() && !general.LabelDupOne->isVisible());
        QVERIFY(!general.LargeFileFrame->isVisible());
        // A new dialog must start unticked, and its style sheet must already name the tick box
        // image before any click.
        QVERIFY(!general.DonotaskCheckBox->isChecked());
        QVERIFY(general.DonotaskCheckBox->styleSheet().contains("img_SelectCheckBox.png"));
    }
};

// Provides main() and the application; the startup function above has set the font resolution by
// then.
QTEST_MAIN(TestPopupLayouts)
#include "test_popup_layouts.moc"
