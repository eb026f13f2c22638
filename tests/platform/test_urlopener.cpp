/*
 * Checks which addresses vex::openUrl passes on and what it reports when opening fails. Each test
 * installs its own opener in place of the desktop, either recording the address or returning a
 * fixed result, and compares what came back with what the opener or the failure notice was given.
 */
#include "platform/UrlOpener.h"

#include <QtTest>

class TestUrlOpener : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every data row, even a failed one. The opener stays set between tests, and the
    // recording one refers to a local list that is gone by then.
    void cleanup() { vex::setUrlOpener({}); }

    void onlyAllowedSchemesReachOpener_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http") << "http://www.example.com/help" << true;
        // QUrl turns the scheme into lower case, so upper-case input counts as https.
        QTest::newRow("https upper case") << "HTTPS://www.example.com/faq?x=1" << true;
        QTest::newRow("mailto") << "mailto:support@example.com" << true;
        QTest::newRow("file") << "file:///Library/Help/Eula%20EN.pdf" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://example.com/x" << false;
        QTest::newRow("smb") << "smb://server/share" << false;
        QTest::newRow("preference pane") << "x-apple.systempreferences:com.apple.preference.security" << false;
        QTest::newRow("no scheme") << "/System/Library/PreferencePanes/Security.prefPane" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyAllowedSchemesReachOpener()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QList<QUrl> seen;
        vex::setUrlOpener([&seen](const QUrl &u) { seen << u; return true; });
        QCOMPARE(vex::isAllowedUrl(QUrl(url)), allowed);
        QCOMPARE(vex::openUrl(QUrl(url)), allowed);
        // A refused address must not reach the opener at all; a false result alone would not show
        // that.
        QCOMPARE(seen, allowed ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
    }

    void openerFailureIsReported()
    {
        // The address has an allowed scheme, so the false result can only come from the opener.
        vex::setUrlOpener([](const QUrl &) { return false; });
        QVERIFY(!vex::openUrl(QUrl("https://www.example.com/")));
    }

    // Only a page or folder the desktop failed to open is told of, with its
    // address; one opened, or refused for its scheme, is not.
    void failedOpeningIsToldWithItsAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("told");
        QTest::newRow("page nothing opens") << "https://help.example.org/a b?x=$(id)" << false << true;
        QTest::newRow("folder nothing opens") << "file:///Users/x/-rf%20'%60id%60'" << false << true;
        QTest::newRow("page that opens") << "https://help.example.org/" << true << false;
        // The opener would fail here too, but it is not asked, so there is no failure to tell of.
        QTest::newRow("refused scheme") << "javascript:alert(1)" << false << false;
    }
    void failedOpeningIsToldWithItsAddress()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        QFETCH(bool, told);
        QList<QUrl> notices;
        vex::setUrlOpener([opens](const QUrl &) { return opens; });
        vex::setOpenFailureNotice([&notices](const QUrl &u) { notices << u; });
        vex::openUrl(QUrl(url));
        // Cleared here because cleanup resets only the opener, and this function refers to the
        // local list.
        vex::setOpenFailureNotice({});
        QCOMPARE(notices, told ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
    }
};

QTEST_GUILESS_MAIN(TestUrlOpener)
#include "test_urlopener.moc"
