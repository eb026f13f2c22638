// The Full Disk Access prompt's help opener, the start-up's questions and
// the notice where nothing opens a page.
#include "dialogs/FullDiskAccessDialogs.h"
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "dialogs/OpenFailedNotice.h"
#include "platform/Plist.h"
#include "platform/UrlOpener.h"
#include "tests/support/TestSupport.h"

#include <algorithm>

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QtTest>

class TestFullDiskAccess : public QObject
{
    Q_OBJECT
    QList<QUrl> opened;
private slots:
    void init()
    {
        opened.clear();
        vex::setUrlOpener([this](const QUrl &u) { opened << u; return true; });
        pApp.bOnlineHelp = true;
        pApp.bGerman = pApp.bJapanese = false;
        pApp.strBrowserName.clear();
    }
    void cleanup()
    {
        vex::setUrlOpener({});
        QPopupDialog::clearQueuedAnswers();
        pApp.bGerman = pApp.bJapanese = false;
        pApp.strLinkPlistPath.clear();
        HelpFilePath.clear();
    }

    void localPageKeepsSpacesInItsPath()
    {
        pApp.bOnlineHelp = false;
        HelpFilePath = QStringLiteral("/Applications/Vexilon Mac.app/Contents/Resources");
        // A browser name never reaches a shell or the address.
        pApp.strBrowserName = QStringLiteral("Safari' ; touch /tmp/pwned ; '");
        ScanLoginBackPouUp prompt;
        prompt.show();
        prompt.ButtonFullDiskAccess->click();
        prompt.ButtonFullDiskAccess->click();
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0].toLocalFile(), HelpFilePath + "/help/Enabling_Full_Disk_Access.htm");
        QVERIFY(opened[0].toString(QUrl::FullyEncoded).contains("Vexilon%20Mac.app"));
        QVERIFY(prompt.isVisible());
        QVERIFY(!prompt.StartButton->isChecked() && !prompt.CancelButton->isChecked());
    }

    void onlinePageByLanguage()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath("VexilonMacLink.plist");
        QFile f(link);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                "<key>HelpSiteLink</key><string>https://help.example.org/</string></dict></plist>\n");
        f.close();
        QCOMPARE(vex::openPlist(link)->value("HelpSiteLink").toString(), QStringLiteral("https://help.example.org/"));
        pApp.strLinkPlistPath = link;
        pApp.bGerman = true;
        QCOMPARE(fullDiskAccessHelpUrl().toString(),
                 QStringLiteral("https://help.example.org/help/vexilon-mac-4-mac-standard-de-prerequisite-enabling-full-disk-access.html"));
        pApp.bGerman = false;
        pApp.bJapanese = true;
        QVERIFY(fullDiskAccessHelpUrl().isEmpty());
    }

    void noPageWithoutAHelpSite()
    {
        pApp.strLinkPlistPath = QStringLiteral("/nonexistent/VexilonMacLink.plist");
        ScanLoginBackPouUp prompt;
        prompt.ButtonFullDiskAccess->click();
        QVERIFY(opened.isEmpty()); // an empty address is refused, never run
    }

    void proceedThenOkOpensTheSecurityPane()
    {
        vextest::ScopedRoot root;
        QPopupDialog::queueAnswer("ScanLoginBackPouUp", "StartButton");
        QPopupDialog::queueAnswer("LoginBackPouUpForUninstaller", "StartButton");
        QVERIFY(runFullDiskAccessPrompts());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].toLocalFile(), root.path() + "/System/Library/PreferencePanes/Security.prefPane");
    }

    void cancelAsksNothingMore()
    {
        QPopupDialog::queueAnswer("ScanLoginBackPouUp", "CancelButton");
        QPopupDialog::queueAnswer("LoginBackPouUpForUninstaller", "StartButton");
        QVERIFY(!runFullDiskAccessPrompts());
        QVERIFY(opened.isEmpty());
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 1); // the restart notice never ran
    }

    // A help page or folder that nothing on the desktop opens is not passed
    // over in silence: a notice says so and gives its address, a local one
    // as the Mac path.
    void nothingOpensItSaysWhere_data()
    {
        QTest::addColumn<QString>("target"); // "@" stands for the root
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("address");
        QTest::newRow("web page") << "https://help.example.org/help/a%20b.html?q=$(id)"
                                  << "No web browser is available to open this page:"
                                  << "https://help.example.org/help/a%20b.html?q=$(id)";
        QTest::newRow("local help page") << "@/Applications/Vexilon Mac.app/help/<b>`id`</b>.htm"
                                         << "No web browser is available to open this page:"
                                         << "/Applications/Vexilon Mac.app/help/<b>`id`</b>.htm";
        QTest::newRow("folder") << "@/Users/x/-rf 'Quarnel'\nDir/"
                                << "No file manager is available to open this folder:"
                                << "/Users/x/-rf 'Quarnel'\\nDir";
        QTest::newRow("mail") << "mailto:support@example.org"
                              << "No mail program is available to write to this address:"
                              << "support@example.org";
    }
    void nothingOpensItSaysWhere()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);
        QFETCH(QString, address);
        vextest::ScopedRoot root;
        QUrl url(target);
        if (target.startsWith('@')) {
            const QString host = root.path() + target.mid(1);
            if (host.endsWith('/'))
                QVERIFY(QDir().mkpath(host));
            url = QUrl::fromLocalFile(QDir::cleanPath(host));
        }
        QCOMPARE(QOpenFailedNotice::messageFor(url), message);
        QCOMPARE(QOpenFailedNotice::addressFor(url), address);

        // Through the opener: its failure brings up the notice, once; it is
        // freed once its OK has hidden it.
        installOpenFailedNotice();
        vex::setUrlOpener([](const QUrl &) { return false; });
        QVERIFY(!vex::openUrl(url));
        vex::setOpenFailureNotice({});
        QList<QOpenFailedNotice *> notices;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *n = qobject_cast<QOpenFailedNotice *>(w); n && n->isVisible())
                notices << n;
        QCOMPARE(notices.size(), 1);
        QPointer<QOpenFailedNotice> shown = notices.first();
        QCOMPARE(shown->AddressLabel->text().remove('\n'), address);
        QCOMPARE(shown->AddressLabel->textFormat(), Qt::PlainText);
        shown->OkButton->click();
        QTRY_VERIFY(!shown);
    }

    // Two pages nothing opens, one right after the other: the first notice
    // read and freed leaves the second one up.
    void secondNoticeOutlivesTheFirst()
    {
        installOpenFailedNotice();
        vex::setUrlOpener([](const QUrl &) { return false; });
        QVERIFY(!vex::openUrl(QUrl("https://one.example/$(id)")));
        QVERIFY(!vex::openUrl(QUrl("https://two.example/`id`")));
        vex::setOpenFailureNotice({});
        QList<QPointer<QOpenFailedNotice>> notices;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *n = qobject_cast<QOpenFailedNotice *>(w); n && n->isVisible())
                notices << n;
        QCOMPARE(notices.size(), 2);
        std::sort(notices.begin(), notices.end(), [](const auto &a, const auto &b) {
            return a->AddressLabel->text() < b->AddressLabel->text();
        });
        QVERIFY(notices.at(0)->AddressLabel->text().contains("one.example"));
        notices.at(0)->OkButton->click();
        QTRY_VERIFY(!notices.at(0));
        QVERIFY(notices.at(1) && notices.at(1)->isVisible());
        notices.at(1)->OkButton->click();
        QTRY_VERIFY(!notices.at(1));
    }

    // A hostile address is shown as it is: nothing in it breaks a line,
    // reads backwards or passes for a second line; a long one loses its
    // middle to fit, and the whole of it can be selected with the keyboard
    // and copied.
    void hostileAddressShownAsItIs_data()
    {
        QTest::addColumn<QString>("target"); // "@" stands for the root
        QTest::addColumn<QString>("address"); // as the notice should give it whole
        QTest::newRow("newline") << "@/Users/x/Quarnel\nDir" << "/Users/x/Quarnel\\nDir";
        QTest::newRow("right-to-left override")
            << QString("@/Users/x/\u202Egpj.exe") << "/Users/x/\\u202egpj.exe";
        QTest::newRow("zero-width space") << QString("@/Users/x/Down\u200Bloads") << "/Users/x/Down\\u200bloads";
        QTest::newRow("backslash and n") << "@/Users/x/a\\nb" << "/Users/x/a\\\\nb";
        QTest::newRow("mailto with %0A") << "mailto:support@example.org%0ABcc:all@example.org"
                                         << "support@example.org\\nBcc:all@example.org";
        QString deep = "/Users/x";
        for (int i = 0; deep.size() < 2448; ++i)
            deep += QStringLiteral("/folder %1 $(id)").arg(i, 3, 10, QLatin1Char('0'));
        deep = deep.left(2448 - 4) + ".htm";
        QCOMPARE(deep.size(), 2448);
        QTest::newRow("2,448-character path") << "@" + deep << deep;
    }
    void hostileAddressShownAsItIs()
    {
        QFETCH(QString, target);
        QFETCH(QString, address);
        vextest::ScopedRoot root;
        QUrl url(target);
        if (target.startsWith('@'))
            url = QUrl::fromLocalFile(root.path() + target.mid(1));

        QOpenFailedNotice notice;
        notice.setTarget(url);
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        QLabel *label = notice.AddressLabel;
        const QString shown = label->text();
        const QStringList lines = shown.split('\n');
        const QFontMetrics metrics(label->font());
        // Nothing but the label's own line breaks; no line wider than the
        // label, no more lines than it has room for.
        for (const QChar c : shown)
            QVERIFY2(c == '\n' || (!c.isNonCharacter() && c.category() != QChar::Other_Control
                                    && c.category() != QChar::Other_Format && c.category() != QChar::Separator_Line),
                     qPrintable(QString::number(c.unicode(), 16)));
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
        QVERIFY(lines.size() * metrics.lineSpacing() <= label->contentsRect().height());
        const QString joined = QString(shown).remove('\n');
        if (joined.size() < address.size()) {
            // Cut in the middle: both ends are there, around one "…".
            const int cut = joined.indexOf(QChar(0x2026));
            QVERIFY(cut > 0);
            QVERIFY(address.startsWith(joined.left(cut)));
            QVERIFY(address.endsWith(joined.mid(cut + 1)));
            QVERIFY(qAbs(cut - (joined.size() - cut - 1)) <= 1);
        } else {
            QCOMPARE(joined, address);
        }

        // The keyboard reaches the address, selects it all and copies it whole.
        QVERIFY(label->focusPolicy() & Qt::TabFocus);
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QApplication::clipboard()->clear();
        label->setFocus();
        QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(label->hasSelectedText());
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), address);
    }
};

QTEST_MAIN(TestFullDiskAccess)
#include "test_full_disk_access.moc"
