// Which paths lie inside an application, where whatever is kept goes with
// the application: below a bundle, or below an application's own folders of
// the system's Library or of a home's, wherever the home lies (under /Users,
// root's, the machine's own /home, another volume). A bundle's own name, a
// folder that merely holds applications, the Library's other folders and a
// Library in a folder that is no one's home do not count.
#include "platform/ApplicationPlaces.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using vextest::ScopedHome;

/// An account of the machine's other than ours with a home of its own, or null.
const struct passwd *anotherAccount()
{
    const struct passwd *pw = ::getpwnam("nobody");
    return pw && pw->pw_uid != ::getuid() && pw->pw_dir[0] == '/' && QByteArray(pw->pw_dir) != "/" ? pw : nullptr;
}

bool folderOf(const QString &path, uid_t uid)
{
    return QDir().mkpath(path) && ::chown(QFile::encodeName(path).constData(), uid, uid) == 0;
}

} // namespace

class TestApplicationPlaces : public QObject
{
    Q_OBJECT
private slots:
    void liesInApplication_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("home");  // HOME of the running user ("" as it is)
        QTest::addColumn<bool>("mapped");   // under a root of its own, with the homes below made there
        QTest::addColumn<bool>("inside");
        const QString asIs;
        QTest::newRow("an application's resource")
            << "/Applications/Foo.app/Contents/Resources/clip.mov" << asIs << false << true;
        QTest::newRow("a user's application, any letter case")
            << "/Users/u/Applications/-rf $(id).APP/Contents/x" << asIs << false << true;
        for (const char *kind : {"wdgt", "plugin", "prefPane", "component", "bundle"})
            QTest::addRow("a .%s", kind) << QString("/Library/Stuff/A.%1/Contents/x").arg(kind) << asIs << false
                                         << true;
        QTest::newRow("a file named as a bundle") << "/Users/u/Downloads/Foo.app" << asIs << false << false;
        QTest::newRow("a bare extension") << "/Users/u/Documents/.app/x" << asIs << false << false;
        QTest::newRow("the folder of applications") << "/Applications/clip.mov" << asIs << false << false;
        QTest::newRow("application support") << "/Users/u/Library/Application Support/Foo/a" << asIs << false << true;
        QTest::newRow("a container") << "/Users/u/Library/Containers/com.foo/Data/Documents/a" << asIs << false
                                     << true;
        QTest::newRow("a cache") << "/Library/Caches/com.foo/a" << asIs << false << true;
        QTest::newRow("a preference") << "/private/var/root/Library/Preferences/com.foo.plist" << asIs << false
                                      << true;
        QTest::newRow("the folder itself") << "/Users/u/Library/Caches" << asIs << false << false;
        QTest::newRow("a log") << "/Users/u/Library/Logs/a.log" << asIs << false << false;
        QTest::newRow("a Library of the user's own") << "/Users/u/Documents/Library/Caches/a" << asIs << false
                                                     << false;
        QTest::newRow("a user's document") << "/Users/u/Movies/clip.mov" << asIs << false << false;

        // Homes outside /Users: the machine's own tree, another volume. Under
        // a root the machine's /home/al is shown (and mapped) as /Users/al,
        // so a home of its own place there lies elsewhere.
        const QString data("/Volumes/Data `id`/al");
        for (bool mapped : {false, true}) {
            const char *where = mapped ? "under a root" : "on the machine's own tree";
            const QString al = mapped ? "/srv/homes/al -$(id)" : "/home/al -$(id)";
            QTest::addRow("a home at %s, application support, %s", qPrintable(al.left(al.indexOf(" -"))), where)
                << al + "/Library/Application Support/Paint/brush.png" << al << mapped << true;
            QTest::addRow("a home at %s, a document, %s", qPrintable(al.left(al.indexOf(" -"))), where)
                << al + "/Documents/brush.png" << al << mapped << false;
            QTest::addRow("a home at %s, a log, %s", qPrintable(al.left(al.indexOf(" -"))), where)
                << al + "/Library/Logs/Paint.log" << al << mapped << false;
            QTest::addRow("a home on another volume, a container, %s", where)
                << data + "/Library/Containers/com.paint/Data/x" << data << mapped << true;
            QTest::addRow("a home on another volume, a Library of the user's own, %s", where)
                << data + "/Documents/Library/Caches/x" << data << mapped << false;
        }
        // Homes the account database knows, the folders made under the root.
        const QString al("/home/al -$(id)");
        QTest::newRow("another user's home, a cache") << "<other>/Library/Caches/com.paint/x" << al << true << true;
        QTest::newRow("another user's folder that is no home")
            << "/Volumes/Other/al/Library/Caches/com.paint/x" << al << true << false;
        QTest::newRow("the account's own home while HOME names another")
            << "<own>/Library/Preferences/com.paint.plist" << al << true << true;
    }
    void liesInApplication()
    {
        QFETCH(QString, path);
        QFETCH(QString, home);
        QFETCH(bool, mapped);
        QFETCH(bool, inside);
        std::unique_ptr<vextest::ScopedRoot> root;
        std::unique_ptr<ScopedHome> scopedHome;
        if (!home.isEmpty())
            scopedHome.reset(new ScopedHome(QFile::encodeName(home)));
        if (mapped) {
            root.reset(new vextest::ScopedRoot);
            QVERIFY(QDir().mkpath(root->path() + home));
        }
        if (path.startsWith("<own>")) {
            const struct passwd *pw = ::getpwuid(::getuid());
            QVERIFY(pw && pw->pw_dir[0] == '/' && QByteArray(pw->pw_dir) != "/");
            // Spelled as the program shows the home under a root.
            QString own = QFile::decodeName(pw->pw_dir);
            if (own == "/root")
                own = "/private/var/root";
            else if (own.startsWith("/home/"))
                own = "/Users" + own.mid(5);
            path.replace("<own>", own);
            QVERIFY(QDir().mkpath(root->path() + own));
        }
        if (path.startsWith("<other>") || path.startsWith("/Volumes/Other")) {
            if (::geteuid() != 0)
                QSKIP("a folder of another user's needs root");
            const struct passwd *pw = anotherAccount();
            if (!pw)
                QSKIP("this machine has no account \"nobody\" with a home of its own");
            path.replace("<other>", QFile::decodeName(pw->pw_dir));
            // The folder above the Library, the other user's own.
            QVERIFY(folderOf(root->path() + path.left(path.indexOf("/Library/")), pw->pw_uid));
        }
        QCOMPARE(vex::liesInApplication(path), inside);
    }
};

QTEST_MAIN(TestApplicationPlaces)
#include "test_application_places.moc"
