// The Full Disk Access prompt's help opener and the start-up's questions.
#include "dialogs/FullDiskAccessDialogs.h"
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "dialogs/OpenFailedNotice.h"
#include "platform/Plist.h"
#include "platform/UrlOpener.h"
#include "tests/support/TestSupport.h"

#include <QDir>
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
                                << "/Users/x/-rf 'Quarnel'\nDir";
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

        // Through the opener: its failure brings up the notice, once.
        installOpenFailedNotice();
        vex::setUrlOpener([](const QUrl &) { return false; });
        QPopupDialog::queueAnswer("QOpenFailedNotice", "OkButton");
        QVERIFY(!vex::openUrl(url));
        vex::setOpenFailureNotice({});
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 0);
        QOpenFailedNotice shown;
        shown.setTarget(url);
        QCOMPARE(shown.AddressLabel->text(), address);
        QCOMPARE(shown.AddressLabel->textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(TestFullDiskAccess)
#include "test_full_disk_access.moc"
