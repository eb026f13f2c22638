// Which paths lie inside an application, where whatever is kept goes with
// the application: below a bundle, or below an application's own folders of
// the system's, a user's or the root account's Library. A bundle's own name,
// a folder that merely holds applications and the Library's other folders
// do not count.
#include "common/ApplicationPlaces.h"

#include <QtTest>

class TestApplicationPlaces : public QObject
{
    Q_OBJECT
private slots:
    void liesInApplication_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inside");
        QTest::newRow("an application's resource") << "/Applications/Foo.app/Contents/Resources/clip.mov" << true;
        QTest::newRow("a user's application, any letter case")
            << "/Users/u/Applications/-rf $(id).APP/Contents/x" << true;
        for (const char *kind : {"wdgt", "plugin", "prefPane", "component", "bundle"})
            QTest::addRow("a .%s", kind) << QString("/Library/Stuff/A.%1/Contents/x").arg(kind) << true;
        QTest::newRow("a file named as a bundle") << "/Users/u/Downloads/Foo.app" << false;
        QTest::newRow("a bare extension") << "/Users/u/Documents/.app/x" << false;
        QTest::newRow("the folder of applications") << "/Applications/clip.mov" << false;
        QTest::newRow("application support") << "/Users/u/Library/Application Support/Foo/a" << true;
        QTest::newRow("a container") << "/Users/u/Library/Containers/com.foo/Data/Documents/a" << true;
        QTest::newRow("a cache") << "/Library/Caches/com.foo/a" << true;
        QTest::newRow("a preference") << "/private/var/root/Library/Preferences/com.foo.plist" << true;
        QTest::newRow("the folder itself") << "/Users/u/Library/Caches" << false;
        QTest::newRow("a log") << "/Users/u/Library/Logs/a.log" << false;
        QTest::newRow("a Library of the user's own") << "/Users/u/Documents/Library/Caches/a" << false;
        QTest::newRow("a user's document") << "/Users/u/Movies/clip.mov" << false;
    }
    void liesInApplication()
    {
        QFETCH(QString, path);
        QFETCH(bool, inside);
        QCOMPARE(vex::liesInApplication(path), inside);
    }
};

QTEST_MAIN(TestApplicationPlaces)
#include "test_application_places.moc"
