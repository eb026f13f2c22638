// The shared frame: placement, dragging by the strip, looks, and the texts
// of every class in English and German, with a language switch.
#include "PopupRegistry.h"
#include "common/GlobalApp.h"
#include "common/Globals.h"

#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

namespace {
// The German catalogue, shared by the tests that switch the language.
QString germanQm() { return QStringLiteral(VEX_TR_DIR "/DE/LANG_DE.qm"); }
}

// Tests what the pop-ups have in common. Placement and colours are checked over the registry's
// names, dragging with hand-made mouse events, and texts by installing and removing the German
// translator around living dialogs. An installed translator affects the whole application, so the
// tests that install one take it out again at their end.
class TestPopupTemplate : public QObject
{
    Q_OBJECT
private slots:
    void framedAndCentredAboveTheMiddle()
    {
        const QSize desk = QGuiApplication::primaryScreen()->virtualGeometry().size();
        // Goes through the registry, so a class added there is covered without a change here.
        for (const QString &name : allPopupNames()) {
            std::unique_ptr<QPopupDialog> d(makePopupByName(name.toLatin1()));
            QVERIFY2(d->windowFlags() & Qt::FramelessWindowHint, qPrintable(name));
            QVERIFY(d->autoFillBackground());
            const QColor bg = d->palette().color(QPalette::Window);
            // Two background shades are in use; either one passes.
            QVERIFY2(bg == QColor(97, 96, 110) || bg == QColor(95, 95, 108), qPrintable(name));
            // Checked first because the next line dereferences it. The title must sit inside the
            // header strip, not directly on the dialog.
            QVERIFY(d->titleLabel);
            QCOMPARE(d->titleLabel->parentWidget()->objectName(), QStringLiteral("HeaderLabel"));
            if (name == QLatin1String("QProgressInfo"))
                continue; // keeps the window system's place
            // The form size at centring time; layout tables may grow it downwards afterwards.
            QVERIFY2(qAbs(d->pos().x() + d->width() / 2 - desk.width() / 2) <= 10, qPrintable(name));
            // The middle should lie 50 above that of the desktop. The tolerance is for growth
            // after centring: a dialog centred at 206 and grown to 221 has its middle 7 lower.
            QVERIFY2(qAbs(d->pos().y() + d->height() / 2 - (desk.height() / 2 - 50)) <= 20, qPrintable(name));
        }
        // With no later growth the position can be compared exactly. On 1920 x 1080 it is x (1920
        // - 437) / 2 = 741 and y (1080 - 162) / 2 - 50 = 409, with integer division as in the
        // expression.
        QVolumeClose exitQuestion; // 437 x 162, no layout table
        QCOMPARE(exitQuestion.pos(), QPoint((desk.width() - 437) / 2, (desk.height() - 162) / 2 - 50));
    }

    void buttonsGetTheirFaces()
    {
        QVolumeClose two;
        QVERIFY(two.StartButton->styleSheet().contains("img_ResetFolderActive.png"));
        // The accent image has Active between the name and .png, so it cannot match this text by
        // mistake.
        QVERIFY(two.CancelButton->styleSheet().contains("img_ResetFolder.png)"));
        QVERIFY(two.CancelButton->styleSheet().contains("QPushButton {color : #ffffff;}"));
        QSlimAborted one;
        QVERIFY(one.StartButton->styleSheet().contains("img_ResetFolderActive.png"));
        // The accent follows the role of the button and not its name: a CancelButton that stands
        // alone gets it, while beside a StartButton it gets the plain face.
        ScanUninstallerBackPouUp onlyCancel; // its one button takes the accent face
        QVERIFY(onlyCancel.CancelButton->styleSheet().contains("img_ResetFolderActive.png"));
    }

    void dragsOnlyFromTheStrip_data()
    {
        QTest::addColumn<int>("pressY");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        // The strip covers y 0 to 26, so 26 is the last row that drags and 27 the first that does
        // not.
        QTest::newRow("strip bottom row") << 26 << int(Qt::LeftButton) << true;
        QTest::newRow("below the strip") << 27 << int(Qt::LeftButton) << false;
        // Pressed well inside the strip, so only the wrong button can be the reason for not
        // moving.
        QTest::newRow("right button") << 10 << int(Qt::RightButton) << false;
    }
    void dragsOnlyFromTheStrip()
    {
        QFETCH(int, pressY);
        QFETCH(int, button);
        QFETCH(bool, moves);
        QAbort d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QPoint start = d.pos();
        const QPoint local(100, pressY);
        // Taken before the window moves. The events carry this global point plus the delta, so the
        // distance does not depend on where the real cursor is.
        const QPoint global = d.mapToGlobal(local);
        // Sent straight to the dialog with sendEvent(), which returns after the handler has run;
        // no real pointer is involved and no waiting is needed.
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::MouseButton(button), Qt::MouseButton(button),
                          Qt::NoModifier);
        QApplication::sendEvent(&d, &press);
        const QPoint delta(30, 40);
        // A move event has no button of its own, hence NoButton; the held one is given in the
        // buttons argument.
        QMouseEvent move(QEvent::MouseMove, local + delta, global + delta, Qt::NoButton, Qt::MouseButton(button),
                         Qt::NoModifier);
        QApplication::sendEvent(&d, &move);
        // For the strip row the window must follow by exactly (30, 40). In the other rows the same
        // move must leave it where it was.
        QCOMPARE(d.pos(), moves ? start + delta : start);
        QMouseEvent release(QEvent::MouseButtonRelease, local + delta, global + delta, Qt::MouseButton(button),
                            Qt::NoButton, Qt::NoModifier);
        // Ends the drag. dragged is a global, so a value left true would reach the next row and
        // other dialogs; it must be false here even where no drag began.
        QApplication::sendEvent(&d, &release);
        QVERIFY(!dragged);
    }

    void textsInEnglishAndGerman_data()
    {
        QTest::addColumn<QByteArray>("cls");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("titleEn");
        QTest::addColumn<QString>("titleDe");
        // The class name serves as row name, so one row per class. The texts go through fromUtf8()
        // because the German ones hold umlauts and quotation marks.
        auto row = [](const char *cls, const char *widget, const char *en, const char *de, const char *ten,
                      const char *tde) {
            QTest::newRow(cls) << QByteArray(cls) << QString(widget) << QString::fromUtf8(en) << QString::fromUtf8(de)
                               << QString::fromUtf8(ten) << QString::fromUtf8(tde);
        };
        row("QVolumeClose", "label_2", "Do you want to exit Vexilon Mac?", "Möchten Sie Vexilon Mac beenden?", "Exit", "Beenden");
        row("QEventClose", "label_2", "Do you want to close Vexilon Mac?", "Möchten Sie Vexilon Mac schließen?", "Exit", "Beenden");
        // The comparison is exact, so the blank at the end of the text belongs to it; the same
        // goes for the two leading blanks of DonotaskCheckBox.
        row("QVolumeCloseOnRun", "label_2", "Application Running. Please halt the current process to exit. ",
            "Die Anwendung läuft. Bitte halten Sie den aktuellen Vorgang an, um zu beenden. ", "Exit", "Beenden");
        // The line break stands for two paragraphs where the label holds rich text: visibleText()
        // joins paragraphs with it.
        row("QScanAbortInfo", "ResultInfoLabel", "This action will stop the current scan.\nDo you want to proceed?",
            "Dadurch wird der aktuelle Scan angehalten.\nMöchten Sie fortfahren?", "Stop Scan", "Scan anhalten");
        row("QAbort", "StartButton", "Yes", "Ja", "Stop Process", "Vorgang anhalten");
        row("QRemoveAbortInfo", "ButtonCancelRemove", "No", "Nein", "Stop Process", "Vorgang anhalten");
        row("QSlimAborted", "label_2", "Process stopped.", "Vorgang angehalten.", "Stop Process", "Vorgang anhalten");
        row("QProgressInfo", "StopButton", "Stop", "Stopp", "Vexilon Mac", "Vexilon Mac");
        row("QSlimMsg", "CancelButtonSlimMsg", "No", "Nein", "Vexilon Mac", "Vexilon Mac");
        row("QSlimMessage", "pushButton", "No", "Nein", "Vexilon Mac", "Vexilon Mac");
        row("QSlimMessg", "StartButtonMessg", "Yes", "Ja", "Vexilon Mac", "Vexilon Mac");
        row("QSlimsWarning", "DonotaskCheckBox", "  Don't ask me again.", "  Nicht mehr fragen.", "Remove Files", "Dateien entfernen");
        row("QLargeFile", "label_4", "Remove large files permanently.", "Große Dateien endgültig entfernen.",
            "Remove Large Files", "Große Dateien entfernen");
        row("QSlimSubAskTwoMessg", "RemoveButton", "Yes", "Ja", "Vexilon Mac", "Vexilon Mac");
        row("QSlimSubMsg", "CancelButtonSlimSubMsg", "No", "Nein", "Vexilon Mac", "Vexilon Mac");
        row("QSlimFinish", "label_2", "The folder already exists. Do you want to overwrite?",
            "Der Ordner ist bereits vorhanden. Möchten Sie ihn überschreiben?", "Vexilon Mac", "Vexilon Mac");
        row("ScanLoginBackPouUp", "ButtonFullDiskAccess", "How to assign Full Disk Access?",
            "Wie gewähre ich vollen Festplattenzugriff?", "Full Disk Access", "Vollständiger Festplattenzugriff");
        row("LoginBackPouUpForUninstaller", "label_2", "Restart Vexilon Mac after assigning Full Disk Access.",
            "Starten Sie Vexilon Mac neu, nachdem Sie den vollständigen Festplattenzugriff gewährt haben.",
            "Restart App", "App neu starten");
        row("QBackInfo", "label_2", "This action will clear the scan results.\nDo you want to proceed?",
            "Dadurch werden die Scan-Ergebnisse gelöscht.\nMöchten Sie fortfahren?", "Clear Scan", "Scan löschen");
        row("QSettingNotCheckedInfo", "ButtonOKSettingCheckInfo", "OK", "OK", "Select Scan Item", "Scan-Element wählen");
        row("LoginBackPouUpForMemory", "CancelButton", "No", "Nein", "Clear Scan", "Scan löschen");
        row("ScanMemoryBackPouUp", "StartButton", "Save Now", "Jetzt speichern", "Save Password", "Kennwort speichern");
        row("ScanUninstallerBackPouUp", "label_2",
            "Changes in the 'Preferences' will take effect from the next scan only.",
            "Änderungen in den „Einstellungen“ werden erst ab dem nächsten Scan wirksam.", "Changes Saved",
            "Änderungen gespeichert");
        row("QUninstallerComplete", "StartButton", "OK", "OK", "Vexilon Mac", "Vexilon Mac");
        row("QSchedulerNotification", "label_2", "Vexilon Mac needs to analyze and optimize your Mac.\nDo you want to proceed?",
            "Vexilon Mac muss Ihren Mac analysieren und optimieren.\nMöchten Sie fortfahren?", "Vexilon Mac", "Vexilon Mac");
        row("QOpenFailedNotice", "MessageLabel", "No web browser is available to open this page:",
            "Kein Webbrowser steht zur Verfügung, um diese Seite zu öffnen:", "Cannot Open", "Öffnen nicht möglich");
    }
    // Follows two dialogs through a language switch: one made in English, one made in German, each
    // read again after the translator has changed.
    void textsInEnglishAndGerman()
    {
        QFETCH(QByteArray, cls);
        QFETCH(QString, widget);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QFETCH(QString, titleEn);
        QFETCH(QString, titleDe);
        // Reads the text as a property, which works alike for labels, push buttons and check
        // boxes. Rich text is reduced to what is visible, so markup in a translation does not
        // matter.
        auto shown = [&](QPopupDialog *d) {
            QObject *w = d->findChild<QObject *>(widget);
            const QString text = w->property("text").toString();
            return Qt::mightBeRichText(text) ? visibleText(text) : text;
        };

        // Kept alive to the end of the test, as it has to react when German is installed.
        std::unique_ptr<QPopupDialog> english1(makePopupByName(cls));
        QCOMPARE(english1->titleLabel->text(), titleEn);
        QCOMPARE(shown(english1.get()), english);

        QTranslator german1;
        QVERIFY(german1.load(germanQm()));
        QCoreApplication::installTranslator(&german1);
        // Qt hands the language change on to the top-level windows as posted events. Without this
        // delivery the English dialog would still show its old text below.
        QCoreApplication::sendPostedEvents();
        std::unique_ptr<QPopupDialog> germanMade(makePopupByName(cls));
        QCOMPARE(germanMade->titleLabel->text(), titleDe);
        QCOMPARE(shown(germanMade.get()), german);
        // The dialog made in English re-applies its form texts; its title stays.
        QCOMPARE(shown(english1.get()), german);
        // The title is set once when the dialog is made, unlike the form texts, so it is expected
        // to stay English after the switch.
        QCOMPARE(english1->titleLabel->text(), titleEn);
        QCoreApplication::removeTranslator(&german1);
        // Delivers the change back, after which the dialog made in German must show English form
        // texts.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shown(germanMade.get()), english);
    }

    void boldLabelsShowTheQuestionInNormalWeight()
    {
        // The label font is bold; the question itself is normal weight in every language.
        QTranslator german;
        QVERIFY(german.load(germanQm()));
        // The plain English round comes first, because the translator stays installed from the
        // second round until the end.
        for (bool inGerman : {false, true}) {
            if (inGerman)
                QCoreApplication::installTranslator(&german);
            // Built inside the loop, after the translator, so the second round examines texts made
            // in German.
            QScanAbortInfo scan;
            QRemoveAbortInfo removal;
            for (QLabel *label : {scan.ResultInfoLabel, removal.ResultInfoLabel}) {
                // Without a bold label font the check below would prove nothing, as unmarked text
                // would be normal anyway.
                QVERIFY(label->font().bold());
                QTextDocument doc;
                // Gives the document the label's bold font as its starting point. Text whose
                // markup does not set normal weight then comes out bold and fails, just as it
                // would look in the label.
                doc.setDefaultFont(label->font());
                doc.setHtml(label->text());
                // Walks each block and each fragment in it, so a single bold word is found and
                // named in the failure message.
                for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
                    for (auto f = b.begin(); !f.atEnd(); ++f)
                        QVERIFY2(!f.fragment().charFormat().font().bold(), qPrintable(f.fragment().text()));
            }
        }
        QCoreApplication::removeTranslator(&german);
    }

    void largeFileListKeepsItsStyleSheet()
    {
        // Qt drops a style sheet it cannot parse, and the list would lose its look.
        static QStringList warnings;
        // The list is static because a message handler is a plain function pointer, so its lambda
        // cannot capture a local. Being static it keeps old entries, hence the clearing.
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            warnings << m;
        });
        QLargeFile dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Draws the list into a pixmap, so the style sheet is really applied while the messages
        // are being collected.
        dialog.treeWidget->grab();
        // Restored before the checks, so that their own output goes the normal way again and is
        // not added to the list being read.
        qInstallMessageHandler(previous);
        for (const QString &w : warnings)
            QVERIFY2(!w.contains(QLatin1String("stylesheet")), qPrintable(w));
    }

private:
    // Turns rich text into the lines a reader sees: one per paragraph, blank ones dropped.
    // Paragraphs A, an empty one and B give A and B with one line break between them.
    static QString visibleText(const QString &html)
    {
        QTextDocument doc;
        doc.setHtml(html);
        QStringList lines;
        // U+2028 is how QTextDocument stores a line break inside a paragraph, so a paragraph
        // holding nothing else counts as blank. The removal works on a temporary copy; a line that
        // is kept goes in unchanged.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            if (!b.text().remove(QChar(0x2028)).trimmed().isEmpty())
                lines << b.text();
        return lines.join('\n');
    }
};

// Provides main() with the application object on which these tests install their translators.
QTEST_MAIN(TestPopupTemplate)
#include "test_popup_template.moc"
