#include "platform/UrlOpener.h"

#include <QtTest>

class TestUrlOpener : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { vex::setUrlOpener({}); }

    void onlyAllowedSchemesReachOpener_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http") << "http://www.example.com/help" << true;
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
        QCOMPARE(seen, allowed ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
    }

    void openerFailureIsReported()
    {
        vex::setUrlOpener([](const QUrl &) { return false; });
        QVERIFY(!vex::openUrl(QUrl("https://www.example.com/")));
    }
};

QTEST_GUILESS_MAIN(TestUrlOpener)
#include "test_urlopener.moc"
