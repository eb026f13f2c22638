/*
 * Checks how Mac paths become host paths under the folder VEXILON_ROOT names, and how host paths
 * turn back into the ones shown to the user. Each data slot feeds its rows to the slot of the same
 * name. A ScopedRoot is made first in each test, so that its end puts the environment back before
 * the next row. Tests of the bare machine unset the variable only after that, or they would run
 * under the scoped root.
 */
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
        // The root folder carries no slash at its end, so "/" adds nothing to root.path().
        QTest::newRow("root itself") << "/" << "";
        QTest::newRow("relative untouched") << "rel/path" << "rel/path";
        QTest::newRow("shared folder") << "/Users/Shared/quarnelVexilonMac.plist" << "/Users/Shared/quarnelVexilonMac.plist";
        QTest::newRow("user home") << "/Users/anna/Library/Caches" << "/Users/anna/Library/Caches";
        QTest::newRow("root account home") << "/private/var/root/Library" << "/private/var/root/Library";
        QTest::newRow("trailing slash kept") << "/Volumes/" << "/Volumes/";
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
        // The mapping must be reversible: "/" becomes the bare root folder and has to turn back
        // into "/", while "rel/path" passes both ways unchanged.
        QCOMPARE(vex::unmapPath(mapped), mac);
        if (mac.startsWith('/'))
            QCOMPARE(vex::displayPath(mapped), mac);
    }

    // Texts on screen show the Mac path, whatever the root.
    void displayPathUnderSlash_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("shown");
        QTest::newRow("user home") << "/home/anna/Library/Caches/x" << "/Users/anna/Library/Caches/x";
        QTest::newRow("root account") << "/root/Library/Logs" << "/private/var/root/Library/Logs";
        // Folder names are matched whole: "/rooted" merely begins with "/root" and must stay.
        QTest::newRow("look-alike") << "/rooted/x" << "/rooted/x";
        QTest::newRow("library") << "/Library/Caches" << "/Library/Caches";
    }
    void displayPathUnderSlash()
    {
        QFETCH(QString, host);
        QFETCH(QString, shown);
        vextest::ScopedRoot scoped;
        qunsetenv("VEXILON_ROOT");
        QCOMPARE(vex::displayPath(host), shown);
    }

    void rootFromEnvironment_data()
    {
        QTest::addColumn<QString>("env");
        QTest::addColumn<QString>("root");
        const QString cwd = QDir::currentPath();
        // A null string stands for an unset variable; rootFromEnvironment() tells it from a set
        // one with isNull().
        QTest::newRow("unset") << QString() << "/";
        QTest::newRow("slash") << "/" << "/";
        QTest::newRow("trailing slash") << "/srv/mac/" << "/srv/mac";
        QTest::newRow("doubled slashes") << "/srv//mac" << "/srv/mac";
        QTest::newRow("relative") << "sample/root" << cwd + "/sample/root";
        // Dot steps are resolved against the current folder: ".." cancels "sample", which leaves
        // "root" directly below it.
        QTest::newRow("relative with dots") << "./sample/../root" << cwd + "/root";
    }
    void rootFromEnvironment()
    {
        QFETCH(QString, env);
        QFETCH(QString, root);
        vextest::ScopedRoot scoped; // restores VEXILON_ROOT afterwards
        if (env.isNull())
            qunsetenv("VEXILON_ROOT");
        else
            qputenv("VEXILON_ROOT", env.toUtf8());
        QCOMPARE(vex::rootFolder(), root);
        QCOMPARE(vex::hasMappedRoot(), root != "/");
        // With "/" as the root, plain joining would give "//Library/Preferences", so that case
        // expects the path unchanged.
        QCOMPARE(vex::macPath("/Library/Preferences"),
                 root == "/" ? QString("/Library/Preferences") : root + "/Library/Preferences");
    }

    void parentStepsNeverLeaveRoot_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("suffix");
        // The first ".." cancels "Users"; the second already stands at the top and is dropped, so
        // the result is "/etc/passwd" below the root.
        QTest::newRow("climb out") << "/Users/../../etc/passwd" << "/etc/passwd";
        QTest::newRow("climb inside") << "/Library/Caches/../Logs/" << "/Library/Logs/";
        // Two dots inside a name are no parent step.
        QTest::newRow("name with dots") << "/Users/a..b/x" << "/Users/a..b/x";
    }
    void parentStepsNeverLeaveRoot()
    {
        QFETCH(QString, mac);
        QFETCH(QString, suffix);
        vextest::ScopedRoot root;
        QCOMPARE(vex::macPath(mac), root.path() + suffix);
    }

    // With no VEXILON_ROOT the program runs on the machine itself: the macOS
    // home folders are the Linux ones, everything else stays.
    void realMachineHomes_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("host");
        QTest::newRow("users folder") << "/Users" << "/home";
        QTest::newRow("user home") << "/Users/anna/Library/Caches" << "/home/anna/Library/Caches";
        QTest::newRow("shared stays") << "/Users/Shared/quarnelVexilonMac.plist" << "/Users/Shared/quarnelVexilonMac.plist";
        // The exception for "Shared" holds for that whole name only, so "SharedFiles" maps like
        // any user's home.
        QTest::newRow("user named like shared") << "/Users/SharedFiles/x" << "/home/SharedFiles/x";
        QTest::newRow("root account") << "/private/var/root/Library" << "/root/Library";
        QTest::newRow("root account alone") << "/private/var/root" << "/root";
        QTest::newRow("similar name") << "/private/var/rootless" << "/private/var/rootless";
        QTest::newRow("library") << "/Library/LaunchAgents" << "/Library/LaunchAgents";
    }
    void realMachineHomes()
    {
        QFETCH(QString, mac);
        QFETCH(QString, host);
        vextest::ScopedRoot scoped;
        qunsetenv("VEXILON_ROOT");
        QCOMPARE(vex::macPath(mac), host);
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "test_paths.moc"
