// The Full Disk Access prompt's help opener and the start-up's questions.
#include "dialogs/FullDiskAccessDialogs.h"
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "platform/Plist.h"
#include "platform/UrlOpener.h"
#include "tests/support/TestSupport.h"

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
};

QTEST_MAIN(TestFullDiskAccess)
#include "test_full_disk_access.moc"
