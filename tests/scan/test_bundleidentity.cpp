// Which bundle a found path belongs to, and the exclusion-list test.
#include "platform/Paths.h"
#include "scan/BundleIdentity.h"
#include "tests/scan/ScanFixture.h"

#include <QtTest>

using namespace scantest;
using vexscan::NameTest;

// Pins down how a found path is traced to its bundle and when an exclusion list keeps that path
// out of the results. The name rules are checked on plain text, with no file behind the paths. The
// exclusion test then runs in both of its name modes against one Info.plist written under an Env.
// The last two tests cover the variant that goes by a listed application path, and the snapshot
// taken of the global list.
class TestBundleIdentity : public QObject
{
    Q_OBJECT
private slots:
    void bundleNameAndInfoPlist_data();
    void bundleNameAndInfoPlist();
    void exclusionTest_data();
    void exclusionTest();
    void appPathPrefixTest();
    void snapshotIsAValueCopy();
};

void TestBundleIdentity::bundleNameAndInfoPlist_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plist");
    QTest::newRow("app") << "/Applications/Foo.app/Contents/MacOS/Foo" << "Foo.app"
                         << "/Applications/Foo.app/Contents/Info.plist";
    // The first ".app" in the path decides, so a login item nested in Outer.app counts as part of
    // Outer.app.
    QTest::newRow("outermost")
        << "/Applications/Outer.app/Contents/Library/LoginItems/Inner.app/Contents/MacOS/Inner" << "Outer.app"
        << "/Applications/Outer.app/Contents/Info.plist";
    // With no ".app" in the path, the last name gets the ending added, and the plist path is the
    // whole path with that name joined on without a slash.
    QTest::newRow("no bundle") << "/Library/Spotlight/Bar.mdimporter" << "Bar.mdimporter.app"
                               << "/Library/Spotlight/Bar.mdimporterBar.mdimporter.app/Contents/Info.plist";
    // The search goes by text and not by whole extensions: the ".app" inside "com.apple.Safari"
    // ends the name at "com.app".
    QTest::newRow("inside a word") << "/Library/Caches/com.apple.Safari" << "com.app"
                                   << "/Library/Caches/com.app/Contents/Info.plist";
    QTest::newRow("upper case only") << "/Applications/Foo.APP" << "" << "//Contents/Info.plist";
}

void TestBundleIdentity::bundleNameAndInfoPlist()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, plist);
    QCOMPARE(vexscan::GetAppName(path), name);
    QCOMPARE(vexscan::GetBundleIdentPath(path), plist);
}

void TestBundleIdentity::exclusionTest_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("entries"); // name|identifier pairs
    QTest::addColumn<bool>("endsWith");
    QTest::addColumn<bool>("contains");
    const QString importer = QStringLiteral("/Applications/Foo.app/Contents/Library/Spotlight/Foo.mdimporter");
    QTest::newRow("name and identifier") << importer << QStringList{"Foo|com.example.foo"} << true << true;
    // The modes part here: EndsWith refuses an entry whose identifier is not the bundle's, while
    // Contains accepts it on the name alone.
    QTest::newRow("identifier differs") << importer << QStringList{"Foo|com.other"} << false << true;
    QTest::newRow("path ends with the name")
        << "/Library/Spotlight/Foo.mdimporter" << QStringList{"Foo.mdimporter|"} << true << true;
    // The path ends in "Safari", not "com", so a match in EndsWith mode has to come from the
    // bundle name "com.app" that such a path yields.
    QTest::newRow("name without identifier") << "/Library/Caches/com.apple.Safari" << QStringList{"com|"} << true
                                             << true;
    QTest::newRow("empty list") << importer << QStringList{} << false << false;
    // An entry with only an identifier matches that bundle, not every path.
    QTest::newRow("identifier alone, other path")
        << "/Users/tester/Downloads/x.zip" << QStringList{"|com.example.foo"} << false << false;
    // Passes only because the identifier is read from the Info.plist that exclusionTest() writes;
    // the entry has no name to match.
    QTest::newRow("identifier alone, its bundle") << importer << QStringList{"|com.example.foo"} << true << true;
    // Each entry is compared with its own fields: a nameless entry's
    // identifier is not lent to the next entry.
    QTest::newRow("fields do not carry over")
        << importer << QStringList{"|com.example.foo", "Foo|"} << true << true;
    QTest::newRow("no carry, no match")
        << "/Applications/Bar.app/Contents/MacOS/Bar" << QStringList{"|com.example.foo", "Baz|"} << false << false;
    QTest::newRow("case matters") << importer << QStringList{"foo|"} << false << false;
}

void TestBundleIdentity::exclusionTest()
{
    QFETCH(QString, path);
    QFETCH(QStringList, entries);
    QFETCH(bool, endsWith);
    QFETCH(bool, contains);
    Env env;
    // The plist is written for each row, before either check, so rows that expect no match fail to
    // match with a readable identifier on disk.
    QVERIFY(writePlist(env.host(QStringLiteral("/Applications/Foo.app/Contents/Info.plist")),
                                QVariantMap{{"CFBundleIdentifier", "com.example.foo"}}));
    BlackListSnapshot list;
    for (const QString &e : entries) {
        // Empty parts are kept, so "Foo|" gives "Foo" and "". An entry in the table needs its bar,
        // or there would be no f[1] to read.
        const QStringList f = e.split(QLatin1Char('|'));
        list.append({f[0], f[1], QString()});
    }
    const QString host = vex::macPath(path);
    QCOMPARE(vexscan::CheckIfIgnoreFromResults(host, list, NameTest::EndsWith), endsWith);
    QCOMPARE(vexscan::CheckIfIgnoreFromResults(host, list, NameTest::Contains), contains);
}

void TestBundleIdentity::appPathPrefixTest()
{
    Env env;
    // The first entry has a name but no application path, the second has both; only the second can
    // account for the matches below.
    const BlackListSnapshot list{{"Foo", "", ""}, {"Foo", "", "/Applications/Foo"}};
    QVERIFY(vexscan::CheckIfIgnoreFromResults1(vex::macPath("/Applications/Foo.app/Contents/x/info.nib"), list));
    // A path that merely starts with the listed one is taken as well.
    QVERIFY(vexscan::CheckIfIgnoreFromResults1(vex::macPath("/Applications/Foobar.app/Contents/info.nib"), list));
    QVERIFY(!vexscan::CheckIfIgnoreFromResults1(vex::macPath("/Desktop/Foo.app/Contents/info.nib"), list));
    // An empty application path must match nothing. Taken as a plain prefix it would fit every
    // path, and one such entry would hide all results.
    QVERIFY(!vexscan::CheckIfIgnoreFromResults1(vex::macPath("/Applications/Foo.app"), {{"Foo", "", ""}}));
}

void TestBundleIdentity::snapshotIsAValueCopy()
{
    Env env;
    addBlackList(QStringLiteral("Foo"), QStringLiteral("com.example.foo"), QStringLiteral("/Applications/Foo.app"));
    addBlackList(QString(), QString());
    const BlackListSnapshot snap = TakeBlackListSnapshot();
    // The list owns its entries as raw memory, so the first is taken out and freed here. The
    // snapshot must still hold both entries and their texts.
    std::free(BlackListItems.takeFirst()); // an edit after the snapshot
    QCOMPARE(snap.size(), 2);
    QCOMPARE(snap[0].appName, QStringLiteral("Foo"));
    QCOMPARE(snap[0].bundleIdentifier, QStringLiteral("com.example.foo"));
    QCOMPARE(snap[0].appPath, QStringLiteral("/Applications/Foo.app"));
    QVERIFY(snap[1].appName.isEmpty());
}

// Nothing here needs a widget, so the tests run on a QCoreApplication, without a display. The moc
// include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBundleIdentity)
#include "test_bundleidentity.moc"
