// The uninstaller window driven as a new user drives it: applications checked
// on the Apps page and Uninstall Now, and the drop page after a visit to the
// preferences. What is asked and said is recorded as the dialogs show.
#include <QElapsedTimer>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QtTest>

#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/HomeGlobals.h"
#include "common/MyButtonToolBar.h"
#include "common/PrefGlobals.h"
#include "common/UninstallerGlobals.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/QPopupDialog.h"
#include "dialogs/UninstallerDialogs.h"
#include "platform/Plist.h"
#include "preferences/QVexilonMacSettings.h"
#include "scan/MyButton.h"
#include "tests/support/TestSupport.h"
#include "tests/uninstaller/UninstallerFixtures.h"
#include "uninstaller/DropArea.h"
#include "uninstaller/QUninstaller.h"

namespace {
QTreeWidgetItem *rowWithPath(QTreeWidget *tree, const QString &path)
{
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it)
        if ((*it)->text(3) == path)
            return *it;
    return nullptr;
}
QStringList rowPaths(QTreeWidget *tree)
{
    QStringList out;
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it)
        if (!(*it)->text(3).isEmpty())
            out.append((*it)->text(3));
    return out;
}

/// Every pop-up the window shows: its class and its words.
class ShownDialogs : public QObject
{
public:
    QStringList classes, notices;
    ShownDialogs() { qApp->installEventFilter(this); }
    ~ShownDialogs() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            if (auto *d = qobject_cast<QPopupDialog *>(o)) {
                classes << d->metaObject()->className();
                if (auto *n = qobject_cast<QUninstallFinishInfo *>(o))
                    notices << QTextDocumentFragment::fromHtml(n->label->text()).toPlainText().trimmed();
            }
        }
        return false;
    }
};

/// The longest time the event loop went without running a timer of its own.
class Watchdog : public QObject
{
public:
    qint64 longest = 0;
    Watchdog()
    {
        m_clock.start();
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            longest = qMax(longest, m_clock.restart());
        });
        m_timer.start();
    }
private:
    QElapsedTimer m_clock;
    QTimer m_timer;
};
} // namespace

using namespace uninstfix;

class TestUninstallerUserFlows : public QObject
{
    Q_OBJECT
    vextest::ScopedRoot *m_root = nullptr;
    QTemporaryDir m_data;
    QUninstaller *m_win = nullptr;
    QString m_home;
    QString r(const QString &mac) const { return m_root->path() + mac; }

    bool idle()
    {
        return QTest::qWaitFor([this] { return !bUninstallerScan && m_win->m_ScriptThread.pendingCount() == 0; },
                               60000);
    }
    void pressPage(MyButton *button)
    {
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    }
    // A click on a row's check box, as the tree reports it.
    void clickCheck(QTreeWidget *tree, QTreeWidgetItem *row, Qt::CheckState state)
    {
        row->setCheckState(0, state);
        emit tree->itemClicked(row, 0);
    }
    void drop(const QString &path) { uninstfix::dropOn(m_win->m_pDropArea->pLabel, {path}); }
    // A bundle with a real Info.plist naming its identifier.
    void makeApp(const QString &path, const QString &id)
    {
        makeBundle(path);
        QVERIFY(vex::writePlistFile(path + "/Contents/Info.plist",
                                    QVariantMap{{"CFBundleIdentifier", id}, {"CFBundleName", uninst::stemOf(uninst::lastPart(path))}}));
    }

private slots:
    void initTestCase()
    {
        m_root = new vextest::ScopedRoot;
        GetUserName();
        pApp.bGerman = pApp.bFrench = pApp.bItalian = pApp.bSpanish = pApp.bJapanese = pApp.bChinese = false;
        pApp.bEnglish = true;
        m_home = uninst::Places::current().home;
        m_win = new QUninstaller(nullptr);
        pGlobalUninstaller = m_win;
        m_win->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_win));
    }
    void cleanupTestCase()
    {
        pGlobalUninstaller = nullptr;
        delete m_win;
        delete m_pGlobalVexilonMacSettings;
        m_pGlobalVexilonMacSettings = nullptr;
        delete m_root;
    }
    void init() { QPopupDialog::clearQueuedAnswers(); }

    // Checked on the Apps page, an application's Uninstall Now first finds
    // what belongs to it and offers it, checked, asking nothing; only what
    // stays checked then goes, and the other applications' files stay.
    void appsPageOffersTheFilesOfCheckedApplications()
    {
        const QString app = r("/Applications/Note \"Pad\" $(id) `x`.app");
        const QString other = r("/Applications/Sky Map.app");
        makeApp(app, "com.example.notepad");
        makeApp(other, "com.example.skymap");
        const QString prefs = m_home + "/Library/Preferences/com.example.notepad.plist";
        const QString support = m_home + "/Library/Application Support/Note \"Pad\" $(id) `x`";
        const QString caches = m_home + "/Library/Caches/com.example.notepad";
        const QString state = m_home + "/Library/Saved Application State/com.example.notepad.savedState";
        const QStringList otherFiles{m_home + "/Library/Preferences/com.example.skymap.plist",
                                     m_home + "/Library/Application Support/Sky Map/stars.db",
                                     other + "/Contents/Info.plist"};
        touch(prefs);
        // Enough files that measuring them takes a while.
        for (int i = 0; i < 3000; ++i)
            touch(support + QString("/part %1 $(x).dat").arg(i), 64);
        touch(caches + "/cache.db", 4096);
        touch(state + "/window.data");
        for (const QString &f : otherFiles)
            if (!f.endsWith("Info.plist"))
                touch(f);

        pressPage(m_win->m_pApplicationButton);
        QVERIFY(idle());
        QTreeWidget *tree = m_win->m_pApplicationTree;
        QTreeWidgetItem *row = rowWithPath(tree, app);
        QVERIFY(row);
        clickCheck(tree, row, Qt::Checked);
        QVERIFY(m_win->DeleteButtonBottom->isEnabled());

        ShownDialogs shown;
        Watchdog watchdog;
        // A question would be answered No rather than wait.
        QPopupDialog::queueAnswer("QUninstallWarning", "CancelButton");
        QTest::mouseClick(m_win->DeleteButtonBottom, Qt::LeftButton);
        QVERIFY(idle());
        QTRY_VERIFY_WITH_TIMEOUT(tree->isVisible() && tree->topLevelItemCount() > 0, 30000);
        // The search ran beside the window, which kept answering.
        QVERIFY2(watchdog.longest < 1000, qPrintable(QString::number(watchdog.longest)));
        QCOMPARE(shown.classes, QStringList());
        QPopupDialog::clearQueuedAnswers();
        QVERIFY(QFileInfo::exists(app));

        // Offered under the application's root, each checked: the bundle and
        // what carries its name or identifier; nothing of the other one.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *root = tree->topLevelItem(0);
        QCOMPARE(root->checkState(0), Qt::Checked);
        const QStringList offered = rowPaths(tree);
        for (const QString &p : {app, prefs, support, caches, state}) {
            QVERIFY2(offered.contains(p), qPrintable(p));
            QCOMPARE(rowWithPath(tree, p)->checkState(0), Qt::Checked);
            QCOMPARE(rowWithPath(tree, p)->parent(), root);
        }
        for (const QString &p : offered)
            QVERIFY2(!p.contains("Sky Map") && !p.contains("skymap"), qPrintable(p));
        // Its size is that of the files in it.
        QCOMPARE(rowWithPath(tree, support)->text(2).trimmed(),
                 uninst::SizeOfFolder(3000 * 64, "QUninstaller"));
        QVERIFY(m_win->DeleteButtonBottom->isEnabled());

        // The root unchecks every row; then the user keeps the caches.
        clickCheck(tree, root, Qt::Unchecked);
        for (const QString &p : offered)
            QCOMPARE(rowWithPath(tree, p)->checkState(0), Qt::Unchecked);
        QVERIFY(!m_win->DeleteButtonBottom->isEnabled());
        for (const QString &p : {app, prefs, support, state})
            clickCheck(tree, rowWithPath(tree, p), Qt::Checked);
        QCOMPARE(root->checkState(0), Qt::PartiallyChecked);

        QPopupDialog::queueAnswer("QUninstallWarning", "StartButton");
        QPopupDialog::queueAnswer("QUninstallFinishInfo", "ButtonOkUninstall");
        QTest::mouseClick(m_win->DeleteButtonBottom, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(QPopupDialog::queuedAnswerCount(), 0, 30000);
        QCOMPARE(shown.classes, (QStringList{"QUninstallWarning", "QUninstallFinishInfo"}));
        QCOMPARE(shown.notices, QStringList{"Uninstall completed successfully."});
        for (const QString &p : {app, prefs, support, state})
            QVERIFY2(!QFileInfo::exists(p), qPrintable(p));
        QVERIFY(QFileInfo::exists(caches + "/cache.db"));
        for (const QString &f : otherFiles)
            QVERIFY2(QFileInfo::exists(f), qPrintable(f));
        // What stayed is still offered, unchecked, under its root.
        QCOMPARE(rowPaths(tree), QStringList{caches});
        QCOMPARE(rowWithPath(tree, caches)->checkState(0), Qt::Unchecked);
        QVERIFY(!m_win->DeleteButtonBottom->isEnabled());

        // Checked too, it goes, and the page lists the applications again.
        clickCheck(tree, rowWithPath(tree, caches), Qt::Checked);
        QPopupDialog::queueAnswer("QUninstallWarning", "StartButton");
        QPopupDialog::queueAnswer("QUninstallFinishInfo", "ButtonOkUninstall");
        QTest::mouseClick(m_win->DeleteButtonBottom, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(QPopupDialog::queuedAnswerCount(), 0, 30000);
        QVERIFY(!QFileInfo::exists(caches));
        QVERIFY(idle());
        QTRY_VERIFY(tree->isVisible());
        QVERIFY(rowWithPath(tree, other));
        QVERIFY(!rowWithPath(tree, app));
        QVERIFY(!m_win->DeleteButtonBottom->isEnabled());
        for (const QString &f : otherFiles)
            QVERIFY2(QFileInfo::exists(f), qPrintable(f));
    }

    // An application of which the search finds nothing to offer (a name too
    // short to search) stays, and the page lists the applications again.
    void appsPageWithNothingFoundRemovesNothing()
    {
        const QString app = r("/Applications/Go.app");
        makeBundle(app);
        pressPage(m_win->m_pWidgetsButton);
        QVERIFY(idle());
        pressPage(m_win->m_pApplicationButton);
        QVERIFY(idle());
        QTreeWidget *tree = m_win->m_pApplicationTree;
        QVERIFY(rowWithPath(tree, app));
        clickCheck(tree, rowWithPath(tree, app), Qt::Checked);
        ShownDialogs shown;
        QPopupDialog::queueAnswer("QUninstallWarning", "CancelButton");
        QTest::mouseClick(m_win->DeleteButtonBottom, Qt::LeftButton);
        QVERIFY(idle());
        QTRY_VERIFY_WITH_TIMEOUT(tree->isVisible() && rowWithPath(tree, app), 30000);
        QPopupDialog::clearQueuedAnswers();
        QCOMPARE(rowWithPath(tree, app)->checkState(0), Qt::Unchecked);
        QCOMPARE(shown.classes, QStringList());
        QVERIFY(QFileInfo::exists(app + "/Contents/Info.plist"));
        QVERIFY(!m_win->DeleteButtonBottom->isEnabled());
    }

    // Stopped, the Apps page's search offers nothing and removes nothing;
    // the page lists the applications again, whole.
    void aStoppedSearchListsTheApplicationsAgain()
    {
        const QString app = r("/Applications/Halt \"Now\".app");
        makeApp(app, "com.example.halt");
        touch(m_home + "/Library/Preferences/com.example.halt.plist");
        pressPage(m_win->m_pWidgetsButton);
        QVERIFY(idle());
        pressPage(m_win->m_pApplicationButton);
        QVERIFY(idle());
        QTreeWidget *tree = m_win->m_pApplicationTree;
        const int listed = tree->topLevelItemCount();
        clickCheck(tree, rowWithPath(tree, app), Qt::Checked);
        ShownDialogs shown;
        QPopupDialog::queueAnswer("QUninstallWarning", "CancelButton");
        QTest::mouseClick(m_win->DeleteButtonBottom, Qt::LeftButton);
        // What a confirmed Stop asks of the search, before its result is
        // read (through the question's own loop a quick search would end
        // first, and the Stop then ends the listing that follows).
        bRiroZuzedovStop = true;
        QVERIFY(idle());
        QTRY_VERIFY_WITH_TIMEOUT(tree->isVisible() && tree->topLevelItemCount() == listed, 30000);
        QCOMPARE(shown.classes, QStringList());
        QPopupDialog::clearQueuedAnswers();
        QVERIFY(rowWithPath(tree, app) && !rowWithPath(tree, app)->parent());
        QCOMPARE(rowWithPath(tree, app)->checkState(0), Qt::Unchecked);
        QVERIFY(QFileInfo::exists(app + "/Contents/Info.plist"));
        QVERIFY(QFileInfo::exists(m_home + "/Library/Preferences/com.example.halt.plist"));
        QVERIFY(!m_win->DeleteButtonBottom->isEnabled());
    }

    // A fill lets events run between rows: a tree emptied meanwhile (a stop
    // and a page change, an uninstall) ends it before it adds to a root that
    // is gone.
    void aFillEndsWhenItsRowsLeave_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("tree cleared") << true;
        QTest::newRow("root taken out") << false;
    }
    void aFillEndsWhenItsRowsLeave()
    {
        QFETCH(bool, reset);
        QTreeWidget tree;
        uninst::Grouping g;
        g.newRoots = QStringList{r("/Applications/Fill.app")};
        for (int i = 0; i < 20; ++i)
            g.files.append({0, m_home + QString("/Library/Fill.%1").arg(i)});
        QList<QTreeWidgetItem *> roots;
        int files = 0;
        const FoundRowsLook look{QFont(), QFont(), QSize(20, 20), nullptr, [&](QTreeWidgetItem *row, bool root) {
                                     if (!root && ++files == 3) {
                                         if (reset)
                                             QMetaObject::invokeMethod(&tree, "clear", Qt::QueuedConnection);
                                         else
                                             QTimer::singleShot(0, &tree, [&tree] { delete tree.takeTopLevelItem(0); });
                                     }
                                     (void)row;
                                 }};
        const FoundRowsFill fill = addFoundRows(&tree, g, roots, {}, look, [] { return false; });
        QVERIFY(!fill.complete);
        QCOMPARE(files, 3);
        QCOMPARE(tree.topLevelItemCount(), 0);
        strRootList.clear();
    }

    // A drop, then the preferences and OK: the drop list is emptied on the
    // way out, so back on the page nothing is offered, the drop picture
    // shows whole where it stood, and no uninstall reports success.
    void dropPageAfterThePreferencesOffersNothing()
    {
        if (!vextest::agentsForAllUsersAllowed())
            QSKIP("the test program lies in a folder other users can change: the preferences' OK is refused there");
        strPrefFileSettingPath = m_data.filePath("VexilonMacSettings.plist");
        SoundFilesPath = m_data.filePath("Glass.wav");
        pApp.strLinkPlistPath = m_data.filePath("VexilonMacLink.plist");
        BlackListPath = m_data.filePath("black.plist");
        strUserBlackListPath = m_data.filePath("UserBlackList.plist");
        MainApplicationPath = QCoreApplication::applicationDirPath() + "/QuarnelSMART.app";
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        m_pGlobalVexilonMacSettings = new QVexilonMacSettings(nullptr);
        QPopupDialog::clearQueuedAnswers();

        const QString app = r("/Applications/Star \"Chart\" $(id).app");
        const QString prefs = m_home + "/Library/Preferences/Star \"Chart\" $(id).plist";
        makeBundle(app);
        touch(prefs);
        bDropArea = true;
        m_win->OnPressDragDrop();
        QLabel *picture = m_win->m_pDropArea->pLabel;
        const QSize whole = QPixmap(dropPicture()).size();
        QTRY_VERIFY(picture->isVisible() && picture->width() >= whole.width() && picture->height() >= whole.height());
        const QRect place = picture->geometry();

        drop(app);
        QVERIFY(idle());
        QTRY_COMPARE_WITH_TIMEOUT(m_win->m_pDropArea->topLevelItemCount(), 1, 30000);
        QVERIFY(m_win->DeleteButtonBottom->isEnabled());

        QTest::mousePress(m_win->m_pButtonPreferences, Qt::LeftButton);
        QVERIFY(m_pGlobalVexilonMacSettings->isVisible());
        QVERIFY(!m_win->isVisible());
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        m_pGlobalVexilonMacSettings->OkButton->click();
        QPopupDialog::clearQueuedAnswers();
        QTRY_VERIFY(m_win->isVisible());
        QVERIFY(!m_pGlobalVexilonMacSettings->isVisible());
        QVERIFY(m_win->m_pButtonUninstall->isDown());
        QVERIFY(!m_win->m_pButtonPreferences->isDown());

        QCOMPARE(TabIndex, 0);
        QCOMPARE(m_win->m_pDropArea->topLevelItemCount(), 0);
        QVERIFY(!m_win->m_pDropArea->isVisible());
        QVERIFY(!m_win->DeleteButtonBottom->isEnabled());
        QTRY_COMPARE(picture->geometry(), place);
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), whole);

        // Neither a click nor the slot itself asks or reports anything.
        ShownDialogs shown;
        QPopupDialog::queueAnswer("QUninstallWarning", "StartButton");
        QPopupDialog::queueAnswer("QUninstallFinishInfo", "ButtonOkUninstall");
        QTest::mouseClick(m_win->DeleteButtonBottom, Qt::LeftButton);
        m_win->DeleteSelectedItemsPath();
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 2);
        QPopupDialog::clearQueuedAnswers();
        QCOMPARE(shown.classes, QStringList());
        QVERIFY(QFileInfo::exists(app + "/Contents/Info.plist"));
        QVERIFY(QFileInfo::exists(prefs));

        // Dropped again, it is offered as before.
        drop(app);
        QVERIFY(idle());
        QTRY_COMPARE_WITH_TIMEOUT(m_win->m_pDropArea->topLevelItemCount(), 1, 30000);
        QVERIFY(rowWithPath(m_win->m_pDropArea, prefs));
        QVERIFY(m_win->DeleteButtonBottom->isEnabled());
    }
};

QTEST_MAIN(TestUninstallerUserFlows)
#include "test_uninstaller_user_flows.moc"
