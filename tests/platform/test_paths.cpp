#include "platform/Paths.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

class TestPaths : public QObject
{
    Q_OBJECT
private slots:
    void mapsUnderRoot_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("library") << "/Library/Application Support/x" << "/Library/Application Support/x";
        QTest::newRow("root itself") << "/" << "";
        QTest::newRow("relative untouched") << "rel/path" << "rel/path";
    }
    void mapsUnderRoot()
    {
        QFETCH(QString, mac);
        QFETCH(QString, suffix);
        vextest::ScopedRoot root;
        const QString mapped = vex::macPath(mac);
        if (mac.startsWith('/'))
            QCOMPARE(mapped, root.path() + suffix);
        else
            QCOMPARE(mapped, suffix);
        QCOMPARE(vex::unmapPath(mapped), mac);
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "test_paths.moc"
