// The auto-uninstaller: which bundles in the Trash are new, what the search
// finds for them, what Uninstall removes and keeps, and the Clear Trash
// prompt's two answers, down to a start of the program with its task name.
#include "app/TaskDispatch.h"
#include "common/Globals.h"
#include "dialogs/QPopupDialog.h"
#include "platform/LinkRecords.h"
#include "platform/Paths.h"
#include "platform/fileops/Move.h"
#include "platform/Plist.h"
#include "tasks/QMessageDialog.h"
#include "tasks/QSchUninstallerScriptThread.h"
#include "tasks/UninstallerToolDlg.h"
#include "uninstaller/AppSearch.h"
#include "tests/support/HostileApps.h"
#include "tests/tasks/TaskFixture.h"

#include <QApplication>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace tasktest;

namespace {
const QString kApp = hostileName("Foo");

// The user's home as the task modes spell it.
QString home()
{
    const QString name = QDir(QDir::homePath()).dirName();
    return (name == QLatin1String("root") ? QStringLiteral("/private/var/") : QStringLiteral("/Users/")) + name;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

/// A Trash with a new application and a Library with its files, beside
/// things that share only part of its name.
struct AppFixture : Fixture {
    AppFixture()
    {
        const QString h = home();
        bundle = file(h + "/.Trash/" + kApp + ".app/Contents/MacOS/" + kApp);
        bundle = host(h + "/.Trash/" + kApp + ".app");
        notes = file(h + "/.Trash/" + kApp + " Notes.txt");   // no "app" in its path: not offered
        file(h + "/.Trash/A.app/Contents/Info.plist");         // a one-letter name searches nothing
        file(h + "/.Trash/.app/Contents/Info.plist");          // nor does an empty one
        split = file(h + "/.Trash/Two\nLines.app/Contents/Info.plist");   // one path a line: never offered
        support = file(h + "/Library/Application Support/" + kApp + "/data", QByteArray(1536, 'd'));
        support = host(h + "/Library/Application Support/" + kApp);
        prefs = file(h + "/Library/Preferences/com.example." + kApp + ".plist");
        dashed = file(h + "/Library/Logs/-" + kApp);
        link(outside() + "/keep", h + "/Library/Caches/" + kApp + " link");
        linkRow = host(h + "/Library/Caches/" + kApp + " link");
        lower = file(h + "/Library/Caches/foo 'q\" $(touch PWNED) `id`");   // another case: not the same name
        unrelated = file(h + "/Library/Caches/Other/cache.db");
        raw = QFile::encodeName(host(h + "/Library/Caches/" + kApp)) + "\xff";
        writeBytes(raw);
    }
    QString bundle, notes, split, support, prefs, dashed, linkRow, lower, unrelated;
    QByteArray raw;
    QSet<QString> offered() const { return {bundle, bundle + "/Contents/MacOS/" + kApp, support, prefs, dashed, linkRow}; }
    bool keptWhatMustStay() const
    {
        return outsideIntact() && QFileInfo::exists(notes) && QFileInfo::exists(lower) && QFileInfo::exists(unrelated)
               && existsNoFollow(raw) && QFileInfo::exists(host(home() + "/.Trash/A.app"))
               && QFileInfo::exists(host(home() + "/.Trash/.app")) && QFileInfo::exists(split)
               && !QFileInfo::exists(host("/PWNED"));
    }
};

QSet<QString> rowPaths(const QTreeWidget *tree)
{
    QSet<QString> paths;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        paths << tree->topLevelItem(i)->text(3);
    return paths;
}

QTreeWidgetItem *rowOf(QTreeWidget *tree, const QString &path)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(3) == path)
            return tree->topLevelItem(i);
    return nullptr;
}

template <class T>
T *shown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}
} // namespace

class TestAutoUninstaller : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        strListApp.clear();
        QPopupDialog::clearQueuedAnswers();
    }

    void newApplications_data()
    {
        QTest::addColumn<QStringList>("listing");
        QTest::addColumn<bool>("haveSnapshot");
        QTest::addColumn<QStringList>("snapshot");
        QTest::addColumn<QStringList>("names");
        const QString t = "/Users/anna/.Trash/";
        QTest::newRow("first run") << QStringList{t + "Foo.app", t + "Old/Bar.app"} << false << QStringList()
                                   << QStringList{"Foo.app", "Bar.app"};
        QTest::newRow("first run, empty Trash") << QStringList() << false << QStringList() << QStringList();
        QTest::newRow("nested bundle") << QStringList{t + "Foo.app", t + "Foo.app/Contents/Library/LoginItems/FooLogin.app"}
                                       << true << QStringList{t + "Foo.app"} << QStringList{"FooLogin.app"};
        QTest::newRow("same name twice") << QStringList{t + "A/My App.app", t + "B/My App.app"} << true << QStringList()
                                         << QStringList{"My App.app", "My App.app"};
        QTest::newRow("unchanged after No") << QStringList{t + "Foo.app"} << true << QStringList{t + "Foo.app", ""}
                                            << QStringList();
        QTest::newRow("renamed in the Trash") << QStringList{t + "Foo 2.app"} << true << QStringList{t + "Foo.app"}
                                              << QStringList{"Foo 2.app"};
        QTest::newRow("case differs") << QStringList{t + "foo.app"} << true << QStringList{t + "Foo.app"}
                                      << QStringList{"foo.app"};
        QTest::newRow("bundle removed") << QStringList{t + "Foo.app"} << true << QStringList{t + "Foo.app", t + "Bar.app"}
                                        << QStringList();
    }
    void newApplications()
    {
        QFETCH(QStringList, listing);
        QFETCH(bool, haveSnapshot);
        QFETCH(QStringList, snapshot);
        QTEST(newApplicationNames(listing, haveSnapshot ? &snapshot : nullptr), "names");
        QCOMPARE(QSchUninstallerScriptThread::stemOf("Foo.application.app"), QStringLiteral("Foolication"));
    }

    // Started by the Trash watch with the auto-uninstaller on: Yes, then
    // Uninstall with every row ticked; the process ends when no row is left.
    void yesThenUninstallEverything()
    {
        AppFixture fx;
        QPopupDialog::queueAnswer("QUninstallerComplete", "StartButton");
        QSet<QString> rows;
        QStringList offeredNames;
        auto *driver = new QTimer(this);
        driver->setInterval(10);
        connect(driver, &QTimer::timeout, [&] {
            if (auto *prompt = shown<QMessageDialog>()) {
                offeredNames = strListApp;
                prompt->OkButton->click();
            } else if (auto *dlg = shown<UninstallerToolDlg>(); dlg && dlg->UninstallButton->isVisible()) {
                driver->stop();
                rows = rowPaths(dlg->treeWidget);
                dlg->UninstallButton->click();
            }
        });
        driver->start();
        DispatchPrefs prefs;
        prefs.autoUninstaller = true;
        QCOMPARE(dispatchTask("UninstallDelete", prefs, defaultTaskModeRunners()), 0);
        driver->stop();

        // In the order the Trash lists them, as find gives them.
        offeredNames.sort();
        QCOMPARE(offeredNames, (QStringList{".app", "A.app", kApp + ".app"}));
        QCOMPARE(rows, fx.offered());
        for (const QString &path : fx.offered())
            QVERIFY2(!existsNoFollow(path), qPrintable(path));
        QVERIFY(fx.keptWhatMustStay());
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 0);
        // The snapshot was renewed before the answer, with the paths as the Mac spells them.
        const QString t = home() + "/.Trash/";
        QList<QByteArray> lines = readAll(fx.host(vextest::ownRecordPath("/var/tmp/.TemFile"))).split('\n');
        std::sort(lines.begin(), lines.end());
        QCOMPARE(lines, (QList<QByteArray>{"", QFile::encodeName(t + ".app"), QFile::encodeName(t + "A.app"),
                                           QFile::encodeName(t + kApp + ".app")}));
    }

    // Unticked rows stay; a row whose removal is refused stays too, and the
    // dialog stays open with both buttons.
    void uninstallKeepsWhatIsNotGone()
    {
        AppFixture fx;
        QVERIFY(writeBytes(QFile::encodeName(fx.outside() + "/keep/big"), QByteArray(200000, 'x')));
        strListApp = QStringList{kApp + ".app"};
        QMessageDialog prompt(nullptr);
        prompt.show();
        prompt.OkButton->click();
        UninstallerToolDlg &dlg = prompt.uninstaller;
        QTRY_VERIFY_WITH_TIMEOUT(dlg.UninstallButton->isVisible(), 30000);
        QVERIFY(!prompt.isVisible());
        QTreeWidget *tree = dlg.treeWidget;
        QCOMPARE(rowPaths(tree), fx.offered());
        QCOMPARE(rowOf(tree, fx.support)->text(2), QStringLiteral("1.5 KB"));
        QCOMPARE(rowOf(tree, fx.support)->checkState(0), Qt::Checked);
        // Removal takes only the link, so its size is not that of the folder outside.
        const QString linkSize = rowOf(tree, fx.linkRow)->text(2);
        QVERIFY2(linkSize.endsWith(" KB") && linkSize.section(' ', 0, 0).toDouble() < 1.0, qPrintable(linkSize));
        rowOf(tree, fx.prefs)->setCheckState(0, Qt::Unchecked);

        // Between the listing and the removal the folder above a listed item
        // becomes a link to a place outside; nothing there may go.
        const QString above = QFileInfo(fx.dashed).absolutePath();
        QVERIFY(QDir(above).rename(above, above + " moved"));
        QDir().mkpath(fx.outside() + "/Logs");
        writeBytes(QFile::encodeName(fx.outside() + "/Logs/-" + kApp));
        QVERIFY(QFile::link(fx.outside() + "/Logs", above));

        QPopupDialog::queueAnswer("QUninstallerComplete", "StartButton");
        dlg.UninstallButton->click();
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 0);
        QCOMPARE(rowPaths(tree), (QSet<QString>{fx.prefs, fx.dashed}));
        QVERIFY(QFileInfo::exists(fx.prefs) && QFileInfo::exists(fx.outside() + "/Logs/-" + kApp));
        QVERIFY(!existsNoFollow(fx.bundle) && !existsNoFollow(fx.support));
        QVERIFY(dlg.isVisible() && dlg.UninstallButton->isVisible() && dlg.ButtonCancel->isVisible());
        QVERIFY(fx.keptWhatMustStay());
    }

    // The application in the Trash holds the file that a link made in place
    // of the user's copy leads to: Uninstall gives it back to the user's place.
    void uninstallGivesBackWhatAMadeLinkLeadsTo()
    {
        AppFixture fx;
        const QByteArray movie(20000, 'v');
        const QString bundled = fx.file(home() + "/.Trash/" + kApp + ".app/Contents/Resources/clip.mov", movie);
        const QString mine = fx.file(home() + "/Movies/clip -$(id).mov", movie);
        const vex::LinkReport linked = vex::replaceDuplicateByLink(mine, bundled);
        QVERIFY(linked.replaced);
        QVERIFY(vex::recordMadeLinks({{mine, bundled, linked.keptDev, linked.keptIno}}));
        strListApp = QStringList{kApp + ".app"};
        QMessageDialog prompt(nullptr);
        prompt.show();
        prompt.OkButton->click();
        UninstallerToolDlg &dlg = prompt.uninstaller;
        QTRY_VERIFY_WITH_TIMEOUT(dlg.UninstallButton->isVisible(), 30000);
        QPopupDialog::queueAnswer("QUninstallerComplete", "StartButton");
        dlg.UninstallButton->click();
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 0);
        QVERIFY(!existsNoFollow(fx.bundle));
        QVERIFY(!QFileInfo(mine).isSymLink());
        QCOMPARE(readAll(mine), movie);
        QVERIFY(vex::liveMadeLinks().isEmpty());
        QVERIFY(fx.keptWhatMustStay());
    }

    // Every name of the table in the Trash, offered with every row ticked and
    // Uninstall pressed: the standard folders and the data of other
    // applications stay, the application's own files go.
    void hostileNamesOfferOnlyTheirOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("never");
        QTest::addColumn<QStringList>("offered");
        for (const hostileapps::Case &c : hostileapps::cases())
            QTest::newRow(c.name) << QString(c.name) << c.never << c.offered;
    }
    void hostileNamesOfferOnlyTheirOwn()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, never);
        QFETCH(QStringList, offered);
        Fixture fx;
        auto mac = [](const QString &p) { return p.startsWith('~') ? home() + p.mid(1) : p; };
        for (const QString &k : hostileapps::keepers())
            fx.file(mac(k));
        fx.file(QString(hostileapps::chromeBundle()) + "/Contents/Info.plist", hostileapps::chromeInfoPlist());
        for (const QString &p : offered)
            fx.file(mac(p));
        const QString bundle = fx.host(home() + "/.Trash/" + name);
        fx.file(home() + "/.Trash/" + name + "/Contents/Info.plist");
        const bool searched = uninst::searchableStem(uninst::stemOf(name));

        strListApp = QStringList{name};
        QMessageDialog prompt(nullptr);
        prompt.show();
        prompt.OkButton->click();
        UninstallerToolDlg &dlg = prompt.uninstaller;
        QTRY_VERIFY_WITH_TIMEOUT(dlg.UninstallButton->isVisible(), 30000);
        const QSet<QString> rows = rowPaths(dlg.treeWidget);
        for (const QString &p : never)
            QVERIFY2(!rows.contains(fx.host(mac(p))), qPrintable(p));
        for (const QString &p : offered)
            QVERIFY2(rows.contains(fx.host(mac(p))), qPrintable(p));
        QCOMPARE(rows.contains(bundle), searched);
        QPopupDialog::queueAnswer("QUninstallerComplete", "StartButton");
        dlg.UninstallButton->click();
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 0);
        for (const QString &k : hostileapps::keepers())
            QVERIFY2(QFileInfo::exists(fx.host(mac(k))), qPrintable(k));
        for (const QString &p : offered)
            QVERIFY2(!existsNoFollow(fx.host(mac(p))), qPrintable(p));
        QCOMPARE(existsNoFollow(bundle), !searched);
    }

    // No: the Trash watch is loaded again and the process ends, nothing removed.
    void noReloadsTheTrashWatch()
    {
        AppFixture fx;
        QMessageDialog prompt(nullptr);
        prompt.show();
        QTRY_VERIFY(prompt.OkButton->hasFocus() || !QApplication::focusWidget());
        QTest::keyClick(&prompt, Qt::Key_Escape);
        QVERIFY(prompt.isVisible());
        prompt.CancelButton->click();
        QVERIFY(!prompt.isVisible() && !prompt.uninstaller.isVisible());
        const QByteArray log = readAll(fx.host("/var/log/launchctl.log"));
        QVERIFY2(log.contains(QFile::encodeName(fx.host(home() + "/Library/LaunchAgents/com.UninstallerTool.plist"))),
                 log.constData());
        for (const QString &path : fx.offered())
            QVERIFY(existsNoFollow(path));
    }

    // The program itself, started by the Trash watch twice: the first run
    // leaves the snapshot and offers the new bundle; the second, with the
    // Trash unchanged, offers nothing and ends at once.
    void programOffersOnlyOnce()
    {
        AppFixture fx;
        QTemporaryDir bundle;
        const QString exeDir = bundle.path() + "/VexilonMac.app/Contents/MacOS/VexilonMac.app/Contents/MacOS";
        const QString data = bundle.path() + "/VexilonMac.app/Contents/Resources";
        QDir().mkpath(exeDir);
        QDir().mkpath(data);
        QVERIFY(QFile::copy(QStringLiteral(VEX_EXE), exeDir + "/VexilonMac"));
        QVERIFY(QFile::setPermissions(exeDir + "/VexilonMac", QFile::permissions(QStringLiteral(VEX_EXE))));
        vex::openPlist(data + "/VexilonMacSettings.plist")->setValue("AutoUninstaller", true);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VEXILON_ROOT", fx.root());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        const QString snapshot = fx.host(vextest::ownRecordPath("/var/tmp/.TemFile"));

        // Without a display nobody could answer: the run says so and keeps no
        // snapshot, so the bundle is offered once there is one.
        QProcessEnvironment unseenEnv = env;
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            unseenEnv.remove(name);
        QProcess unseen;
        unseen.setProcessEnvironment(unseenEnv);
        unseen.start(exeDir + "/VexilonMac", {"UninstallDelete"});
        QVERIFY(unseen.waitForFinished(60000));
        QCOMPARE(unseen.exitCode(), 0);
        QVERIFY(unseen.readAllStandardError().contains("no display"));
        QVERIFY(!QFileInfo::exists(snapshot));

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(exeDir + "/VexilonMac", {"UninstallDelete"});
        // The prompt waits for an answer; the snapshot is already renewed.
        QTRY_VERIFY_WITH_TIMEOUT(readAll(snapshot).contains(QFile::encodeName(kApp)), 60000);
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        QVERIFY(first.waitForFinished(30000));

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(exeDir + "/VexilonMac", {"UninstallDelete"});
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitCode(), 0);
        for (const QString &path : fx.offered())
            QVERIFY(existsNoFollow(path));
        QVERIFY(fx.keptWhatMustStay());
    }
};

QTEST_MAIN(TestAutoUninstaller)
#include "test_auto_uninstaller.moc"
