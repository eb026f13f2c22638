// The About dialog's layouts, values and links, and the Full Disk Access
// check of the start-up hand-over.
#include "dialogs/AboutDlg.h"
#include "common/GlobalApp.h"
#include "app/HomeOpening.h"
#include "platform/Plist.h"
#include "platform/UrlOpener.h"
#include "tests/support/TestSupport.h"

#include <QtTest>
#include <unistd.h>

// Checks how the About dialog picks its layout, labels, support link and licence from the language
// flags in the shared pApp, and how the start-up check decides whether to ask for Full Disk
// Access. The dialog reads the flags and the link plist while it is constructed, so a case sets
// both first and then builds a new dialog for each setting. The three dialog cases end with all
// flags off, which means English, because pApp outlives them. System version and home folder come
// from a scoped root, so the results do not depend on the machine.
Q_DECLARE_METATYPE(AboutDlg::Layout)

namespace {
// Writes all six flags on each call, so no language stays set from an earlier call. Several may be
// true at once, and then the order in which the code under test asks for them decides.
void flags(bool de, bool fr, bool it, bool es, bool cn, bool ja)
{
    pApp.bGerman = de;
    pApp.bFrench = fr;
    pApp.bItalian = it;
    pApp.bSpanish = es;
    pApp.bChinese = cn;
    pApp.bJapanese = ja;
}
} // namespace

class TestAboutAndOpening : public QObject
{
    Q_OBJECT
private slots:
    void layoutByLanguage()
    {
        flags(false, false, false, false, true, true);
        AboutDlg both(nullptr);
        // Chinese is tested before Japanese.
        QCOMPARE(both.SupportLabel->geometry().height(), 26);
        QCOMPARE(both.label_15->height(), 18);
        flags(false, false, false, false, false, true);
        AboutDlg ja(nullptr);
        QCOMPARE(ja.LabelPixmap->x(), 0);
        QCOMPARE(ja.CloseButton->x(), 182);
        flags(false, false, false, false, false, false);
        AboutDlg en(nullptr);
        QCOMPARE(en.size(), QSize(526, 360));
        QCOMPARE(en.frame->geometry(), QRect(182, 2, 321, 321));
        QCOMPARE(en.SupportLabel->width(), 130);
        QCOMPARE(en.label_20->width(), 120);
        QCOMPARE(en.line1->geometry(), QRect(140, 78, 170, 1));
        // The tables must stay equal in length: a row added to one language's layout has to be
        // added to the other six, and the 24 here raised with it.
        for (AboutDlg::Layout l : {AboutDlg::Layout::German, AboutDlg::Layout::French, AboutDlg::Layout::Italian,
                                   AboutDlg::Layout::Spanish, AboutDlg::Layout::Chinese, AboutDlg::Layout::Japanese,
                                   AboutDlg::Layout::English})
            QCOMPARE(AboutDlg::layoutTable(l).size(), 24);
    }

    void valuesAndSupportLink()
    {
        vextest::ScopedRoot root;
        // Written before the dialog is built, because VersionLabel takes its text from this plist:
        // 10.13.6 is shown as ": 10.13.6".
        root.writeFile("/System/Library/CoreServices/SystemVersion.plist",
                       vex::toXmlPlist(QVariantMap{{"ProductVersion", "10.13.6"}}));
        QTemporaryDir dir;
        pApp.strLinkPlistPath = dir.filePath("VexilonMacLink.plist");
        QVERIFY(vex::writePlistFile(pApp.strLinkPlistPath,
                                    QVariantMap{{"ProductEdition", "Standard"},
                                                {"SupportLink_EN", "https://support.example/en"},
                                                {"SupportName_EN", "Support"},
                                                {"SupportLink_DE", "javascript:alert(1)"},
                                                {"SupportName_DE", "Hilfe"}}));
        flags(false, false, false, false, false, false);
        AboutDlg en(nullptr);
        QCOMPARE(en.VersionLabel->text(), QStringLiteral(": 10.13.6"));
        QCOMPARE(en.label_21->text(), QStringLiteral(": Standard"));
        QVERIFY(en.OSLabel->text().endsWith("MAC OSX"));
        QVERIFY(!en.SupportLabel->isHidden());
        QVERIFY(en.SupportLabel->text().contains("https://support.example/en"));

        // German with no German link hides the label; no English fallback.
        QVERIFY(vex::writePlistFile(pApp.strLinkPlistPath, QVariantMap{{"SupportLink_EN", "https://e"}}));
        flags(true, false, false, false, false, false);
        AboutDlg de(nullptr);
        QVERIFY(de.SupportLabel->isHidden());

        // The link opens only through the opener that refuses unsafe schemes.
        QList<QUrl> opened;
        // The recorder stands in for the real opener, so the test launches nothing and any URL
        // that gets through is kept in `opened`.
        vex::setUrlOpener([&](const QUrl &u) { opened << u; return true; });
        QVERIFY(vex::writePlistFile(pApp.strLinkPlistPath, QVariantMap{{"SupportLink_DE", "javascript:alert(1)"},
                                                                      {"SupportName_DE", "Hilfe"}}));
        AboutDlg bad(nullptr);
        // The signal is emitted directly, so the check holds whether or not the label shows the
        // link. The German flag set above is still on, which makes the javascript entry the
        // current one.
        emit bad.SupportLabel->linkActivated(QStringLiteral("javascript:alert(1)"));
        // Cleared before `opened` goes out of scope, since the recorder holds a reference to it.
        vex::setUrlOpener({});
        QVERIFY(opened.isEmpty());
        flags(false, false, false, false, false, false);
        // The path points into `dir`, which is deleted when this case returns.
        pApp.strLinkPlistPath.clear();
    }

    void licenseDocument()
    {
        // The space in the path is deliberate: the encoded URL must carry it as %20.
        pApp.strResourcePath = "/Apps/Vexilon Mac/Resources";
        flags(false, false, false, false, true, true);
        QCOMPARE(AboutDlg::licenseUrl().toString(QUrl::FullyEncoded),
                 QStringLiteral("file:///Apps/Vexilon%20Mac/Resources/Eula_CN.pdf"));
        flags(false, false, false, false, false, false);
        QVERIFY(AboutDlg::licenseUrl().toString().endsWith("Eula_EN.pdf"));
        flags(false, false, false, false, false, true);
        // Japanese gets an empty URL and does not fall back to the English document.
        QVERIFY(AboutDlg::licenseUrl().isEmpty());
        flags(false, false, false, false, false, false);
    }

    void fullDiskAccessProbes()
    {
        using namespace homeopening;
        QCOMPARE(probeFor("10.14.6"), Probe::Database);
        QCOMPARE(probeFor("10.15.7"), Probe::Database);
        // 10.16 belongs with 11, not with 10.15: macOS 11 reports itself as 10.16 to some
        // programs. From 12 on, up to 10.13 and for an unknown version there is no probe.
        QCOMPARE(probeFor("10.16"), Probe::MailFolder);
        QCOMPARE(probeFor("11.2"), Probe::MailFolder);
        QCOMPARE(probeFor("12.0"), Probe::None);
        QCOMPARE(probeFor("10.13.6"), Probe::None);
        QCOMPARE(probeFor(""), Probe::None);

        const QString shortGranted = "kTCCServiceSystemPolicyAllFiles|com.quarnel.VexilonMac|0|1|1|...";
        // 10.14 filters on the long identifier: a grant for the short one does not pass.
        QVERIFY(!databaseGrantsAccess({shortGranted}, "10.14.6"));
        QVERIFY(databaseGrantsAccess({shortGranted}, "10.15.7"));
        QVERIFY(databaseGrantsAccess({"kTCCServiceSystemPolicyAllFiles|com.quarnel.VexilonMac.VexilonMac|0|2|4|x"},
                                     "10.15.7"));
        // The fourth field decides: 1 and 2 passed above, 0 is refused.
        QVERIFY(!databaseGrantsAccess({"kTCCServiceSystemPolicyAllFiles|com.quarnel.VexilonMac|0|0|1"}, "10.15.7"));
        // The service name must begin the row; finding it further along is not enough.
        QVERIFY(!databaseGrantsAccess({"x kTCCServiceSystemPolicyAllFiles|com.quarnel.VexilonMac|0|1|1"}, "10.15.7"));
        QVERIFY(!databaseGrantsAccess({}, "10.15.7"));

        QTemporaryDir dir;
        // A missing Mail folder counts as readable, so a user without one is not prompted.
        QVERIFY(mailFolderReadable(dir.filePath("no-such-folder")));
        QVERIFY(mailFolderReadable(dir.path()));
    }

    void noProbeNoPromptOnNewSystems()
    {
        vextest::ScopedRoot root;
        root.writeFile("/System/Library/CoreServices/SystemVersion.plist",
                       vex::toXmlPlist(QVariantMap{{"ProductVersion", "12.6"}}));
        int prompts = 0;
        homeopening::setFullDiskAccessPrompt([&] { ++prompts; return true; });
        QVERIFY(!homeopening::checkFullDiskAccess());
        QCOMPARE(prompts, 0);

        // 11.x with a Mail folder that cannot be listed asks, and Proceed ends the start.
        root.writeFile("/System/Library/CoreServices/SystemVersion.plist",
                       vex::toXmlPlist(QVariantMap{{"ProductVersion", "11.4"}}));
        // Root can list a folder whatever its permission bits say, so the refusal cannot be staged
        // for it.
        if (::geteuid() != 0) {
            const QString mail = root.path() + "/Users/" + qEnvironmentVariable("USER") + "/Library/Mail";
            QDir().mkpath(mail);
            QFile::setPermissions(mail, QFileDevice::Permissions());
            QVERIFY(homeopening::checkFullDiskAccess());
            QCOMPARE(prompts, 1);
            // Permissions come back so that a recursive removal of the scoped root can list the
            // folder.
            QFile::setPermissions(mail, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        homeopening::setFullDiskAccessPrompt({});
    }
};

QTEST_MAIN(TestAboutAndOpening)
#include "test_about_and_opening.moc"
