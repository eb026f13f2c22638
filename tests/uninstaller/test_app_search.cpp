// The uninstaller's searches over a sample tree under a temporary root: what
// is listed, what counts as an application's file, and what never does.
#include <QSignalSpy>
#include <QtTest>

#include "common/Globals.h"
#include "dialogs/DialogGlobals.h"
#include "tests/support/TestSupport.h"
#include "tests/uninstaller/UninstallerFixtures.h"
#include "uninstaller/AppSearch.h"
#include "uninstaller/QUninstallerScriptThread.h"
#include "common/UninstallerGlobals.h"

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

using namespace uninst;
using namespace uninstfix;

// Builds one sample tree of bundles and home files under a temporary root, then runs the
// uninstaller's searches over it and checks which paths come back. The tree is made once and
// shared, so files added by one test are still there for those declared after it. The searches go
// from listing to filtering, and from associated files to grouped rows; table-driven tests cover
// name matching, path coverage and size texts. The last tests drive the two worker classes and
// wait in the event loop for their signals.
class TestAppSearch : public QObject
{
    Q_OBJECT
    vextest::ScopedRoot *m_root = nullptr;
    // Already carries the root's path, so it is joined to directly and must not be passed through
    // r(), which would prepend the root twice.
    QString m_home;
    // Kept as raw bytes because a QString cannot hold the invalid byte and give it back unchanged
    // for unlink.
    QByteArray m_rawPath;
    QString r(const QString &mac) const { return m_root->path() + mac; }

private slots:
    void initTestCase()
    {
        // Has to exist before the places are read and before r() is called, since r() dereferences
        // it.
        m_root = new vextest::ScopedRoot;
        GetUserName();
        m_home = Places::current().home;
        // Stops the run unless the home folder lies in the temporary root; otherwise the files
        // below would be written into the real home. A failure here makes Qt Test skip the test
        // functions.
        QVERIFY(m_home.startsWith(m_root->path()));
        makeBundle(r("/Applications/Foo.app"));
        makeBundle(r("/Applications/Foo.app/Contents/Library/Inner.app"));
        makeBundle(r("/Applications/FooBar.app"));
        // The path starts with the whole of "/Applications/Foo.app", so a plain prefix test would
        // wrongly take it for something inside that bundle.
        makeBundle(r("/Applications/Foo.app Tools.app"));
        makeBundle(r("/Applications/Safari.app"));
        // Quote, command substitution and backticks are all legal in a file name. If the name
        // reached a shell unquoted, it would create a file called pwned.
        makeBundle(r("/Applications/it's $(touch pwned) `x`.app"));
        makeBundle(r("/Applications/-dash.app"));
        makeBundle(r("/Applications/VEXILONMAC.app"));
        touch(m_home + "/Library/Preferences/com.example.Foo.plist");
        touch(m_home + "/Library/Preferences/com.example.FooBar.plist");
        touch(m_home + "/Library/Application Support/Foo/data.bin", 2048);
        touch(m_home + "/Library/Caches/FooBarHelper");
        touch(m_home + "/Library/Preferences/com.foobar.app-data.plist");
        touch(m_home + "/Downloads/Foo.dmg");
        touch(m_home + "/Library/Preferences/it's$(touchpwned)`x`.plist");
        touch(m_home + "/Desktop/it's $(touch pwned) `x` notes");
        // A link to a folder outside the root and a FIFO must not disturb the walk.
        QVERIFY(QFile::link(QDir::tempPath(), m_home + "/Library/outside"));
        // Opening a FIFO for reading blocks until a writer appears, so a search that opened what
        // it finds would hang here.
        QVERIFY(::mkfifo(QFile::encodeName(m_home + "/Library/Foo.fifo").constData(), 0600) == 0);
        // A name that is not valid UTF-8.
        m_rawPath = QFile::encodeName(m_home + "/Library/Preferences/") + QByteArray("Foo.\xff.plist");
        {
            // Uses the system call with the raw bytes, because a QFile takes its name as a
            // QString.
            const int fd = ::open(m_rawPath.constData(), O_CREAT | O_WRONLY, 0600);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        QDir().mkpath(m_home + "/Desktop");
        QDir().mkpath(m_home + "/.Trash");
    }
    void cleanupTestCase()
    {
        // The temporary folder cannot remove a name it cannot decode.
        ::unlink(m_rawPath.constData());
        delete m_root;
    }

    void listingKeepsOrderAndSkipsNestedProtectedAndOwn()
    {
        const QStringList all = listApplications(Places::current());
        // The raw listing does contain the nested bundle, which shows that its absence from the
        // rows below is the work of acceptedApplications.
        QVERIFY(all.contains(r("/Applications/Foo.app/Contents/Library/Inner.app")));
        const QStringList rows = acceptedApplications(all, protectedApplications());
        QVERIFY(rows.contains(r("/Applications/Foo.app")));
        QVERIFY(rows.contains(r("/Applications/FooBar.app")));
        // Shares the first characters with Foo.app but lies beside it.
        QVERIFY(rows.contains(r("/Applications/Foo.app Tools.app")));
        QVERIFY(rows.contains(r("/Applications/it's $(touch pwned) `x`.app")));
        QVERIFY(rows.contains(r("/Applications/-dash.app")));
        QVERIFY(!rows.contains(r("/Applications/Foo.app/Contents/Library/Inner.app")));
        QVERIFY(!rows.contains(r("/Applications/Safari.app")));
        QVERIFY(!rows.contains(r("/Applications/VEXILONMAC.app")));
        // A shell running the substitution would leave the file in the process's working
        // directory, so that is where to look.
        QVERIFY(!QFile::exists(QDir::currentPath() + "/pwned"));
    }

    void listedPathsHideOnlyWhatLiesBelow_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("covered");
        QTest::newRow("equal") << "/A/Foo.app" << true;
        QTest::newRow("equal with slash") << "/A/Foo.app/" << true;
        QTest::newRow("inside") << "/A/Foo.app/Contents/Info.plist" << true;
        // After the shared "/A/Foo.app" comes a blank, not a slash, so this is a sibling and not a
        // child.
        QTest::newRow("shared start") << "/A/Foo.app Extras/Foo.txt" << false;
        QTest::newRow("longer name") << "/A/FooBar.app" << false;
        // Cover runs downwards only: listing a bundle must not hide the folder that holds it.
        QTest::newRow("parent") << "/A" << false;
    }
    void listedPathsHideOnlyWhatLiesBelow()
    {
        QFETCH(QString, path);
        QFETCH(bool, covered);
        ListedPaths listed;
        // With nothing added, no path is covered, so the result below is due to the single add.
        QVERIFY(!listed.covers(path));
        listed.add(QStringLiteral("/A/Foo.app"));
        QCOMPARE(listed.covers(path), covered);
    }

    void nameMatching_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("match");
        QTest::newRow("bundle") << "Foo.app" << "Foo" << true;
        QTest::newRow("upper bundle") << "FOO.APP" << "Foo" << true;
        QTest::newRow("dotted part") << "com.example.Foo.plist" << "Foo" << true;
        QTest::newRow("prefix app") << "com.example.FooBar.plist" << "Foo" << false;
        QTest::newRow("prefix bundle") << "FooBar.app" << "Foo" << false;
        // The blank is dropped from the stem: "Foo Bar" becomes "FooBar" and equals a whole dotted
        // part.
        QTest::newRow("blank-free") << "com.foo.FooBar.plist" << "Foo Bar" << true;
        QTest::newRow("app inside") << "com.foobar.app-data.plist" << "Foo Bar" << false;
        QTest::newRow("helper") << "FooBarHelper" << "Foo Bar" << false;
        QTest::newRow("dmg") << "Foo.dmg" << "Foo" << false;
        // Blanks delimit words as dots do, but the word must be whole: "Bar" matches here, yet not
        // in "Barn" or "Sidebar" below.
        QTest::newRow("blank-separated word") << "Bar Preferences.plist" << "Bar" << true;
        QTest::newRow("longer word") << "Barn.plist" << "Bar" << false;
        QTest::newRow("word inside") << "Sidebar.plist" << "Bar" << false;
        // An empty string is contained in every name, so without this rule an empty stem would
        // claim all files.
        QTest::newRow("empty stem") << "anything" << "" << false;
    }
    void nameMatching()
    {
        QFETCH(QString, name);
        QFETCH(QString, stem);
        QFETCH(bool, match);
        QCOMPARE(nameMatchesApp(name, stem), match);
    }

    void associatedFilesOfOneAppOnly()
    {
        DropContext drop;
        drop.dirPath = r("/Applications");
        drop.bundle = true;
        const QStringList lines = associatedFiles({QStringLiteral("Foo.app")}, 0, drop, Places::current());
        QVERIFY(lines.contains(r("/Applications/Foo.app")));
        QStringList roots;
        ListedPaths listed;
        const Grouping g = groupAssociated(lines, {QStringLiteral("Foo.app")}, roots, listed);
        // Compares the whole list, so a second application slipping in as a root fails the test as
        // well.
        QCOMPARE(g.newRoots, QStringList{r("/Applications/Foo.app")});
        QStringList files;
        for (const auto &f : g.files)
            files.append(f.second);
        QVERIFY(files.contains(r("/Applications/Foo.app")));
        QVERIFY(files.contains(m_home + "/Library/Preferences/com.example.Foo.plist"));
        // The FIFO carries the name and is offered; the undecodable name is not.
        QVERIFY(files.contains(m_home + "/Library/Foo.fifo"));
        for (const QString &f : files)
            QVERIFY2(!f.contains(QChar(0xfffd)), qPrintable(f));
        QVERIFY(files.contains(m_home + "/Library/Application Support/Foo"));
        // Inside a listed folder: removed with it, no row of its own.
        QVERIFY(!files.contains(m_home + "/Library/Application Support/Foo/data.bin"));
        // Another application whose name starts the same way is never matched.
        for (const QString &f : files) {
            QVERIFY2(!f.contains("FooBar"), qPrintable(f));
            QVERIFY2(!f.contains("Foo.app Tools"), qPrintable(f));
            QVERIFY2(!f.endsWith(".dmg"), qPrintable(f));
            // The root may itself lie in the temporary folder, so paths there are accepted only
            // when they are under the root.
            QVERIFY2(!f.startsWith(QDir::tempPath() + "/") || f.startsWith(m_root->path()), qPrintable(f));
        }
    }

    // The bundle identifier names files that do not carry the name; an
    // identifier of fewer than three parts names nothing; nothing inside
    // another application's bundle is ever the application's.
    void bundleIdentifierAndOtherBundles()
    {
        const QByteArray plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                 "<key>CFBundleIdentifier</key><string>%1</string></dict></plist>\n";
        makeBundle(r("/Applications/Zed Edit.app"));
        {
            // Opening with WriteOnly truncates the filler that makeBundle wrote. The block closes
            // the file at its end, which flushes the identifier to disk before the search.
            QFile f(r("/Applications/Zed Edit.app/Contents/Info.plist"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The template is const and replace() edits in place, hence the copy.
            f.write(QByteArray(plist).replace("%1", "com.zed.editor"));
        }
        makeBundle(r("/Applications/Wide.app"));
        {
            QFile f(r("/Applications/Wide.app/Contents/Info.plist"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A single part. Used as an identifier, "com" would also fit com.zed.editor.plist,
            // which the last check rules out.
            f.write(QByteArray(plist).replace("%1", "com"));
        }
        touch(m_home + "/Library/Preferences/com.zed.editor.plist");
        touch(m_home + "/Library/Containers/com.zed.editor/Data/state");
        // Starts with the whole identifier com.zed.editor but continues in the same part, so it
        // belongs to something else.
        touch(m_home + "/Library/Preferences/com.zed.editorial.plist");
        touch(m_home + "/Library/Preferences/com.example.Wide.plist");
        makeBundle(r("/Applications/Other.app"));
        touch(r("/Applications/Other.app/Contents/Resources/Zed Edit.icns"));
        DropContext drop;
        // Here dirPath is the bundle itself, whereas the other tests pass the folder that holds
        // it.
        drop.dirPath = r("/Applications/Zed Edit.app");
        drop.bundle = true;
        QStringList lines = associatedFiles({QStringLiteral("Zed Edit.app")}, 0, drop, Places::current());
        QVERIFY(lines.contains(m_home + "/Library/Preferences/com.zed.editor.plist"));
        QVERIFY(lines.contains(m_home + "/Library/Containers/com.zed.editor"));
        QVERIFY(!lines.contains(m_home + "/Library/Preferences/com.zed.editorial.plist"));
        QVERIFY(!lines.contains(r("/Applications/Other.app/Contents/Resources/Zed Edit.icns")));
        QStringList roots;
        ListedPaths listed;
        const Grouping g = groupAssociated(lines, {QStringLiteral("Zed Edit.app")}, roots, listed);
        QStringList files;
        for (const auto &f : g.files)
            files.append(f.second);
        QVERIFY(files.contains(m_home + "/Library/Containers/com.zed.editor"));
        drop.dirPath = r("/Applications/Wide.app");
        lines = associatedFiles({QStringLiteral("Wide.app")}, 0, drop, Places::current());
        // Found by name alone, which proves the search did run and that the next check does not
        // pass on an empty result.
        QVERIFY(lines.contains(m_home + "/Library/Preferences/com.example.Wide.plist"));
        QVERIFY(!lines.contains(m_home + "/Library/Preferences/com.zed.editor.plist"));
    }

    void hostileNameIsSearchedLiterally()
    {
        DropContext drop;
        drop.dirPath = r("/Applications");
        drop.bundle = true;
        const QString name = QStringLiteral("it's $(touch pwned) `x`.app");
        const QStringList lines = associatedFiles({name}, 0, drop, Places::current());
        // The file name holds the stem with its blanks removed; the Desktop file on the next line
        // holds it with blanks, followed by another word.
        QVERIFY(lines.contains(m_home + "/Library/Preferences/it's$(touchpwned)`x`.plist"));
        QVERIFY(lines.contains(m_home + "/Desktop/it's $(touch pwned) `x` notes"));
        QVERIFY(!QFile::exists(QDir::currentPath() + "/pwned"));
    }

    void shortStemsSearchNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << ".app";
        QTest::newRow("one character") << "A.app";
        QTest::newRow("blank") << " .app";
        // "es" is still too short, while the three letters of "Foo" are searched in the tests
        // above.
        QTest::newRow("two characters") << "es.app";
    }
    void shortStemsSearchNothing()
    {
        QFETCH(QString, name);
        DropContext drop;
        drop.dirPath = r("/Applications");
        drop.bundle = true;
        QVERIFY(associatedFiles({name}, 0, drop, Places::current()).isEmpty());
        QVERIFY(associatedFiles({name}, 4, drop, Places::current()).isEmpty());
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 KB";
        QTest::newRow("1") << qint64(1) << "0.00 KB";
        // 500 / 1024 is 0.488, so the text is cut after two decimals; rounding would give 0.49.
        QTest::newRow("500") << qint64(500) << "0.48 KB";
        QTest::newRow("1024") << qint64(1024) << "1 KB";
        QTest::newRow("1536") << qint64(1536) << "1.5 KB";
        QTest::newRow("1048575") << qint64(1048575) << "1023.99 KB";
        QTest::newRow("1048576") << qint64(1048576) << "1 MB";
        QTest::newRow("5e6") << qint64(5000000) << "4.76 MB";
        // The value is 1023.999999 MB, shown as 1024 while the unit stays MB, because the switch
        // to GB needs the full 1073741824 bytes.
        QTest::newRow("just under GB") << qint64(1073741823) << "1024 MB";
        QTest::newRow("GB") << qint64(1073741824) << "1 GB";
        QTest::newRow("1.5 GB") << qint64(1610612736) << "1.5 GB";
        QTest::newRow("large") << qint64(123456789012) << "114.97 GB";
    }
    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(SizeOfFolder(bytes, nullptr), text);
    }

    void folderSizeCountsFilesNotLinks()
    {
        const QString d = m_root->path() + "/sizes";
        touch(d + "/.hidden", 10);
        touch(d + "/visible", 5);
        QVERIFY(QFile::link(m_home + "/Library/Application Support/Foo/data.bin", d + "/link"));
        QVERIFY(QFile::link(m_home + "/Library", d + "/dirlink"));
        // The hidden 10 and visible 5 bytes make 15. Following the file link alone would add 2048
        // and give 2063.
        QCOMPARE(sizeOfPath(d), qint64(15));
        QCOMPARE(FolderSize(d), qint64(30)); // accumulates without a reset
        QCOMPARE(sizeOfPath(d + "/missing"), qint64(0));
    }

    void workerKeepsEveryRequest()
    {
        QUninstallerScriptThread worker;
        // The spies must be connected before the first request, or an early signal would go
        // uncounted.
        QSignalSpy apps(&worker, &QUninstallerScriptThread::enterApplicationIteminTreeWidget);
        QSignalSpy widgets(&worker, &QUninstallerScriptThread::enterFileForWidgetFiles);
        for (int i = 0; i < 5; ++i) {
            // Requests are issued without waiting for the previous one, so a worker that overwrote
            // a pending request would emit fewer than five signals of a kind.
            worker.StartUninstallerThread(QString(), 1);
            worker.StartUninstallerThread(QString(), 2);
        }
        // Polls while running the event loop, which delivers signals queued from another thread.
        // The limit is 60 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(apps.count(), 5, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(widgets.count(), 5, 60000);
        for (int i = 0; i < 5; ++i)
            QVERIFY(worker.takeResult(1).contains(r("/Applications/Foo.app")));
        // Each takeResult(1) hands out one stored result, so after five calls the sixth finds
        // nothing.
        QVERIFY(worker.takeResult(1).isEmpty());
    }

    void folderScanNamesBundles()
    {
        QScanScriptThread scan;
        QSignalSpy done(&scan, &QScanScriptThread::OnProcessComplete);
        scan.SetInitialData({r("/Applications"), r("/missing")});
        // An empty request must also report completion; the count of two below depends on it.
        scan.SetInitialData({});
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 60000);
        const QStringList names = scan.takeNames();
        QVERIFY(names.contains("Foo.app"));
        // The scan reports nested bundles too; unlike acceptedApplications it does not filter
        // them.
        QVERIFY(names.contains("Inner.app"));
        QVERIFY(scan.takeNames().isEmpty());
    }
};

// Creates a QCoreApplication without a GUI, which is enough for the event loop but not for
// widgets. The moc output is included below because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestAppSearch)
#include "test_app_search.moc"
