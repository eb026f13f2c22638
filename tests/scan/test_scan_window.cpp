// The results window's form, category buttons, pages and per-language layouts.
#include "common/GlobalApp.h"
#include "common/SideButton.h"
#include "scan/MyButton.h"
#include "scan/ResultsLayout.h"
#include "tests/scan/ScanTestSupport.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

using namespace scantest;

namespace {

// Writes all seven flags on each call, so a language set earlier never stays on beside the new
// one. Chinese is "cn" here; a code that is not listed leaves every flag false.
void setLanguage(const QString &lang)
{
    pApp.bGerman = lang == "de";
    pApp.bFrench = lang == "fr";
    pApp.bItalian = lang == "it";
    pApp.bSpanish = lang == "es";
    pApp.bJapanese = lang == "ja";
    pApp.bChinese = lang == "cn";
    pApp.bEnglish = lang == "en";
}


} // namespace

// Builds QScan windows directly, without running a scan. The language flags in pApp choose the
// layout during construction and are read again on a language change, so a test sets them before
// either. Most checks read widget sizes and texts; the last tests send mouse events and look at
// the position, the open page and the button pictures.
class TestScanWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and each data row, even a failed one, so the global language
    // flags cannot leak into the next test.
    void cleanup() { setLanguage("en"); }

    void formAsBuilt()
    {
        QWidget w;
        // The form is set up on a plain widget, without QScan, to see what it holds before the
        // window's own code changes it.
        Ui::VexilonMacScanWdgt form;
        form.setupUi(&w);
        QCOMPARE(w.objectName(), QStringLiteral("VexilonMacScanWdgt"));
        QCOMPARE(w.minimumSize(), QSize(960, 650));
        QCOMPARE(form.treeWidget->columnCount(), 1);
        QCOMPARE(form.treeWidget->headerItem()->text(0), QString());
        // "1" is what Qt shows for a header column that was given no text; treeWidget above has
        // its header set to blank instead.
        QCOMPARE(form.treeWidgetCache->headerItem()->text(0), QStringLiteral("1"));
        QVERIFY(form.RemoveFileButton->isDefault());
        QCOMPARE(form.RemoveFileButton->minimumSize(), form.RemoveFileButton->maximumSize());
        QCOMPARE(form.LabelUnCheck3->size(), QSize(62, 16));
        QCOMPARE(form.NewProgressBar->value(), 24);
        QCOMPARE(form.TotalJunkLbl->text(), QStringLiteral("sddd"));

        // setupUi names the widget only if it has no name yet, so a name given by the caller
        // survives.
        QWidget named;
        named.setObjectName("kept");
        Ui::VexilonMacScanWdgt other;
        other.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("kept"));
    }

    void treesAndCaptions()
    {
        ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        for (int i = 0; i < kScanCategoryCount; ++i) {
            QTreeWidget *t = scan.treeOf(categoryAt(i));
            // All trees share 19 columns, of which 16 are hidden. The loop gathers the visible
            // headings in column order, trimmed, so a wrong hidden column shows up by its name.
            QCOMPARE(t->columnCount(), 19);
            QStringList shown;
            for (int c = 0; c < 19; ++c) {
                if (!t->isColumnHidden(c))
                    shown << t->headerItem()->text(c).trimmed();
            }
            QCOMPARE(shown, QStringList({"File Name", "Size", "Count"}));
        }
        // Captions without padding blanks ("&&" shows one ampersand); the
        // side-bar look starts every caption at the same place.
        QCOMPARE(scan.LogButton->text(), QStringLiteral("Log Files"));
        QCOMPARE(scan.TrashButton->text(), QStringLiteral("Trashes && Leftovers"));
        QCOMPARE(scan.LogButton->styleSheet(), sideButtonSheet("img_LogNormal.png"));
        QCOMPARE(scan.TrashButton->styleSheet(), sideButtonSheet("img_TrashNormal.png"));
        // The window is never shown here, so isVisible would be false for every child. isVisibleTo
        // tells whether the child would appear together with the window.
        QVERIFY(scan.treeWidget->isVisibleTo(&scan));
        QVERIFY(!scan.treeWidgetCache->isVisibleTo(&scan));
        QVERIFY(!scan.NextButton->isEnabled());
        QVERIFY(scan.VexilonTab->isDown());
        QVERIFY(!scan.isVisible());
        QVERIFY(!scan.StopScanTreeButton->isVisibleTo(&scan));
    }

    void treeStyleSheetIsRead()
    {
        // A message handler is a plain function pointer, so the lambda may capture nothing and the
        // list has to be static. Being static, it also has to be emptied at the start.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            warnings << m;
        });
        {
            // The inner block destroys the window and the fixture while the handler is still in
            // place, so messages from their destruction are collected too.
            ScanFixture f;
            QScan scan(nullptr, true, nullptr);
            // Polishing makes Qt apply the style sheet without the window being shown; a sheet
            // that cannot be parsed is reported at that point.
            for (int i = 0; i < kScanCategoryCount; ++i)
                scan.treeOf(categoryAt(i))->ensurePolished();
        }
        // The old handler comes back before the check, because a failing QVERIFY2 leaves the
        // function at once and would otherwise leave the collecting handler installed.
        qInstallMessageHandler(old);
        QVERIFY2(warnings.filter("Could not parse stylesheet").isEmpty(), qPrintable(warnings.join('\n')));
    }

    void perLanguageLayouts_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("selectedWidth");
        QTest::addColumn<int>("selectedHeight");
        QTest::addColumn<int>("foundWidth");
        QTest::addColumn<int>("tabWidth");
        QTest::addColumn<int>("loginTabWidth");
        QTest::addColumn<int>("removeWidth");
        QTest::addColumn<int>("buttonPoints");
        // The figures follow the order of the columns above. German is the one row with a height
        // of 18, and French and Spanish, like Italian, have a login tab wider than the memory tab.
        QTest::newRow("German") << "de" << 1060 << 90 << 18 << 72 << 105 << 105 << 154 << 12;
        QTest::newRow("French") << "fr" << 1058 << 95 << 16 << 50 << 134 << 146 << 164 << 13;
        QTest::newRow("Italian") << "it" << 980 << 90 << 16 << 50 << 117 << 127 << 154 << 12;
        QTest::newRow("Spanish") << "es" << 1100 << 100 << 16 << 87 << 117 << 124 << 154 << 12;
        QTest::newRow("English") << "en" << 960 << 62 << 16 << 50 << 86 << 86 << 154 << 13;
        // No layout at all: the construction's size and captions stay.
        QTest::newRow("Japanese") << "ja" << 960 << 62 << 16 << 50 << 86 << 86 << 154 << 13;
    }
    void perLanguageLayouts()
    {
        QFETCH(QString, lang);
        QFETCH(int, width);
        QFETCH(int, selectedWidth);
        QFETCH(int, selectedHeight);
        QFETCH(int, foundWidth);
        QFETCH(int, tabWidth);
        QFETCH(int, loginTabWidth);
        QFETCH(int, removeWidth);
        QFETCH(int, buttonPoints);
        ScanFixture f;
        // Must come before the window is built, since the layout is chosen during construction.
        setLanguage(lang);
        QScan scan(nullptr, true, nullptr);
        QCOMPARE(scan.width(), width);
        QCOMPARE(scan.LabelUnCheck3->maximumWidth(), selectedWidth);
        // The layout's height, or the word's own where its font is taller.
        QCOMPARE(scan.LabelUnCheck3->maximumHeight(), qMax(selectedHeight, scan.LabelUnCheck3->fontMetrics().height()));
        QCOMPARE(scan.LabelTotal3->maximumWidth(), foundWidth);
        QCOMPARE(scan.MemoryTab->maximumWidth(), tabWidth);
        QCOMPARE(scan.LoginItemsTab->maximumWidth(), loginTabWidth);
        QCOMPARE(scan.RemoveFileButton->maximumWidth(), removeWidth);
        QCOMPARE(scan.CacheButton->font().pointSize(), buttonPoints);
        // Running the layout again changes nothing.
        scan.SetFixedSizeWidget();
        QCOMPARE(scan.width(), width);
    }

    void sizeSetterCaptions_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("selectedWidth");
        QTest::addColumn<int>("selectedHeight");
        QTest::addColumn<int>("foundWidth");
        QTest::newRow("German") << "de" << 90 << 18 << 72;
        // The setter's width can differ from the layout's: in French the selected caption gets 90
        // here, but 95 in perLanguageLayouts.
        QTest::newRow("French") << "fr" << 90 << 16 << 50;
        QTest::newRow("Spanish") << "es" << 100 << 16 << 87;
        QTest::newRow("Japanese") << "ja" << 62 << 16 << 50;
    }
    void sizeSetterCaptions()
    {
        QFETCH(QString, lang);
        QFETCH(int, selectedWidth);
        QFETCH(int, selectedHeight);
        QFETCH(int, foundWidth);
        ScanFixture f;
        setLanguage(lang);
        QScan scan(nullptr, true, nullptr);
        // While this flag is true, SetLabelUnCheckLength writes the found figure as well, so it
        // has to be down for the two setters to be checked apart.
        bStopImediatly = false;
        scan.SetLabelUnCheckLength("1.5 GB");
        scan.SetLabelTotalLength("2 MB");
        QCOMPARE(LabelUncheck3Size, selectedWidth);
        QCOMPARE(scan.LabelUnCheck3->maximumWidth(), selectedWidth);
        // The layout's height, or the word's own where its font is taller.
        QCOMPARE(scan.LabelUnCheck3->maximumHeight(), qMax(selectedHeight, scan.LabelUnCheck3->fontMetrics().height()));
        QCOMPARE(LabelTotal3Size, foundWidth);
        // The strip under a figure covers the figure and its caption.
        QCOMPARE(scan.LabelUnCheck4->maximumWidth(), scan.LabelUnCheck2->maximumWidth() + selectedWidth);
        QCOMPARE(scan.LabelTotal4->maximumWidth(), scan.LabelTotal2->maximumWidth() + foundWidth);
        // The texts are kept as they were passed in, with their unit, in globals.
        QCOMPARE(strLabelUnchekChange, QStringLiteral("1.5 GB"));
        QCOMPARE(strLabelTotalChange, QStringLiteral("2 MB"));
        // After a stop the selected figure is the found one too.
        bStopImediatly = true;
        // Only the selected figure is set, yet LabelTotal2 must change from "2 MB" to "7 KB". The
        // flag is lowered before the check, because a failing check returns at once and the flag
        // is global.
        scan.SetLabelUnCheckLength("7 KB");
        bStopImediatly = false;
        QCOMPARE(scan.LabelTotal2->text(), QStringLiteral("7 KB"));
    }

    void unitWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("french");
        QTest::addColumn<bool>("relayout");
        QTest::addColumn<QString>("result");
        // The columns are text, french, relayout, result. The returned value says that a unit was
        // found, not that the text changed: "1 GB" stays as it is and still gives true, while an
        // empty text and "0.0" give false.
        QTest::newRow("Go to GB") << "12.5 Go" << false << true << "12.5 GB";
        QTest::newRow("Ko to KB") << "3 Ko" << false << true << "3 KB";
        QTest::newRow("GB stays") << "1 GB" << false << true << "1 GB";
        QTest::newRow("GB to Go") << "1.25 GB" << true << true << "1.25 Go";
        QTest::newRow("MB to Mo") << "0.5 MB" << true << true << "0.5 Mo";
        QTest::newRow("Mo stays in French") << "0.5 Mo" << true << true << "0.5 Mo";
        QTest::newRow("empty") << "" << false << false << "";
        QTest::newRow("no unit") << "0.0" << true << false << "0.0";
    }
    void unitWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, french);
        QFETCH(bool, relayout);
        QFETCH(QString, result);
        // The call rewrites text in place, so its return value is checked first and the converted
        // text after it.
        QCOMPARE(convertUnitWord(text, french), relayout);
        QCOMPARE(text, result);
    }

    void languageChangeRetranslatesThenLaysOut()
    {
        ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        scan.SetLabelUnCheckLength("1.5 GB");
        // An empty figure has to come through the language change empty, without gaining a unit.
        scan.SetLabelTotalLength("");
        scan.ScanningLabel->setText("removing...");
        // The flags are switched before the event is sent, as its handler picks units and layout
        // by them: "1.5 GB" becomes "1.5 Go" and the width becomes the French 1058.
        setLanguage("fr");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&scan, &change);
        // Retranslating puts the form's own texts back, so the "removing..." set above is lost.
        // The figures are treated differently and are written again with converted units.
        QCOMPARE(scan.ScanningLabel->text(), QString());
        QCOMPARE(scan.TotalJunkLbl->text(), QStringLiteral("sddd"));
        QCOMPARE(scan.LabelUnCheck2->text(), QStringLiteral("1.5 Go"));
        QCOMPARE(scan.LabelTotal2->text(), QString());
        QCOMPARE(scan.width(), 1058);
        // Another kind of change event touches nothing.
        scan.LabelUnCheck2->setText("x");
        QEvent other(QEvent::FontChange);
        QCoreApplication::sendEvent(&scan, &other);
        QCOMPARE(scan.LabelUnCheck2->text(), QStringLiteral("x"));
    }

    void germanTexts()
    {
        QTranslator own;
        QVERIFY(own.load(QStringLiteral(VEX_TR_DIR) + "/DE/LANG_DE.qm"));
        // Installed before the window is built, because the captions are translated during
        // construction. Once they are set, the translator can be taken away before the checks.
        QCoreApplication::installTranslator(&own);
        ScanFixture f;
        setLanguage("de");
        QScan scan(nullptr, true, nullptr);
        QCoreApplication::removeTranslator(&own);
        QCOMPARE(scan.LabelClean->text(), QStringLiteral("Suche abgeschlossen"));
        QCOMPARE(scan.LogButton->text(), QStringLiteral("Protokolldateien"));
        QCOMPARE(scan.ExtensionButton->text(), QStringLiteral("Erweiterungen verwalten"));
        // The doubled ampersand must survive translation too; a single one would be taken as a
        // shortcut mark and not be shown.
        QCOMPARE(scan.TrashButton->text(), QStringLiteral("Papierkorb && Reste"));
    }

    void buttonReportsTheMouseOnly()
    {
        QWidget w;
        MyButton b("Cache Files", &w);
        w.show();
        QSignalSpy press(&b, SIGNAL(OnPressPixmap()));
        QSignalSpy release(&b, SIGNAL(OnReleasePixmap()));
        QSignalSpy clicked(&b, SIGNAL(clicked()));
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(press.count(), 1);
        QCOMPARE(release.count(), 1);
        // A left click gives one press and one release report but no clicked(), so a slot
        // connected to clicked() would never run for the mouse. The button also stays down
        // afterwards, and it is up to its user to raise it.
        QCOMPARE(clicked.count(), 0);
        QVERIFY(b.isDown());
        QVERIFY(!b.isChecked());
        // Raised by hand so that the next check means something: a right click is reported like a
        // left one but must not push the button down.
        b.setDown(false);
        QTest::mouseClick(&b, Qt::RightButton);
        QCOMPARE(press.count(), 2);
        QCOMPARE(release.count(), 2);
        QVERIFY(!b.isDown());
        QCOMPARE(b.width(), 258);
        // Eighty letters need more room than 258, so this shows that the caption does not widen
        // the button.
        b.setText(QString(80, QLatin1Char('x')));
        QCOMPARE(b.maximumWidth(), 258);
    }

    void dragOnlyFromTheTopBand_data()
    {
        QTest::addColumn<int>("pressY");
        QTest::addColumn<bool>("moves");
        // The band covers rows 0 to 67: a press at 67 drags the window, and one at 68 does not.
        QTest::newRow("row 67") << 67 << true;
        QTest::newRow("row 68") << 68 << false;
    }
    void dragOnlyFromTheTopBand()
    {
        QFETCH(int, pressY);
        QFETCH(bool, moves);
        ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        scan.move(100, 100);
        scan.show();
        // Read after show, in case showing the window shifts it from the requested place.
        const QPoint start = scan.pos();
        const QPoint at(5, pressY);
        QMouseEvent press(QEvent::MouseButtonPress, at, scan.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&scan, &press);
        const QPoint to = at + QPoint(30, 20);
        // During a drag Qt reports no button as the cause of a move and the left one among those
        // held, so the event is built the same way. The pointer goes 30 right and 20 down.
        QMouseEvent move(QEvent::MouseMove, to, scan.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&scan, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, scan.mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(&scan, &release);
        QCOMPARE(scan.pos() != start, moves);
        // The release has to lower this global in both rows, or the next window would start out in
        // a drag.
        QVERIFY(!dragged);
    }

    void pageSwitch()
    {
        ScanFixture f;
        QScan scan(nullptr, true, nullptr);
        scan.show();
        // Lowered so that the check below shows the click itself raising it.
        bStartProgress = false;
        QTest::mouseClick(scan.LargeButton, Qt::LeftButton);
        ScanCategory open;
        QVERIFY(scan.openPage(open));
        QCOMPARE(open, ScanCategory::LargeFiles);
        QVERIFY(bStartProgress);
        // Visible trees are counted instead of looking only at the expected one, so a page left
        // open under the new one is noticed.
        int visible = 0;
        for (int i = 0; i < kScanCategoryCount; ++i) {
            visible += scan.treeOf(categoryAt(i))->isVisible() ? 1 : 0;
            QCOMPARE(scan.buttonOf(categoryAt(i))->isDown(), categoryAt(i) == ScanCategory::LargeFiles);
        }
        QCOMPARE(visible, 1);
        QVERIFY(scan.treeWidget11->isVisible());
        QVERIFY(scan.LargeButton->styleSheet().contains("img_LargePressed.png"));
        // Leaving the open page's button keeps its pressed look; a closed one stays normal.
        QTest::mouseMove(scan.CacheButton);
        QTest::mouseMove(&scan, QPoint(900, 600));
        QVERIFY(scan.LargeButton->styleSheet().contains("img_LargePressed.png"));
        QVERIFY(scan.CacheButton->styleSheet().contains("img_CacheNormal.png"));
        QVERIFY(!scan.BinaryButton->isVisible());
    }
};

QTEST_MAIN(TestScanWindow)
#include "test_scan_window.moc"
