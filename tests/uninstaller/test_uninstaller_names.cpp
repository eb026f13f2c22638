// Both pages of the uninstaller window that search an application's files
// (a drop and the Apps page) with application names that collide with
// standard folders and with other applications' data, every row left checked
// and Uninstall Now pressed.
#include <QMimeData>
#include <QtTest>

#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/QPopupDialog.h"
#include "scan/MyButton.h"
#include "tests/support/HostileApps.h"
#include "tests/support/TestSupport.h"
#include "tests/uninstaller/UninstallerFixtures.h"
#include "uninstaller/DropArea.h"
#include "uninstaller/QUninstaller.h"
#include "common/UninstallerGlobals.h"
#include "common/HomeGlobals.h"

namespace {
// The paths offered under an application's root (the Apps page lists its
// applications again when nothing was found for them).
QStringList offeredPaths(QTreeWidget *tree)
{
    // A top-level row has no parent, so it is left out and the paths (column 3) of the rows below
    // it are gathered in tree order.
    QStringList out;
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it)
        if ((*it)->parent())
            out.append((*it)->text(3));
    return out;
}
// Compares the whole path in column 3, not the shown name in column 0, and takes top-level rows
// too. The first match in tree order wins; null when there is none, so callers check the result
// before using it.
QTreeWidgetItem *rowWithPath(QTreeWidget *tree, const QString &path)
{
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it)
        if ((*it)->text(3) == path)
            return *it;
    return nullptr;
}
} // namespace

using namespace uninstfix;

// One window and one root serve all the tests, so each test rebuilds the bundles it removes and
// goes back to the drop page at its end.
class TestUninstallerNames : public QObject
{
    Q_OBJECT
    vextest::ScopedRoot *m_root = nullptr;
    QUninstaller *m_win = nullptr;
    // Already a host path, so it is joined to directly and never passed through r().
    QString m_home;
    QString r(const QString &mac) const { return m_root->path() + mac; }
    // A Mac path with "~" for the home, as a host path.
    QString host(const QString &mac) const { return mac.startsWith('~') ? m_home + mac.mid(1) : r(mac); }
    // Stops at the first keeper that is gone and prints its name, since the QVERIFY around this
    // call would report nothing but a false result.
    bool keepersIntact() const
    {
        for (const QString &k : hostileapps::keepers())
            if (!QFileInfo::exists(host(k))) {
                qWarning("gone: %s", qPrintable(k));
                return false;
            }
        return true;
    }
    void drop(const QString &path) { uninstfix::dropOn(m_win->m_pDropArea->pLabel, {path}); }
    // Waits until the scan flag is clear and the script thread has no request pending. The wait
    // runs the event loop, so the window can take in results meanwhile; it gives up after 60
    // seconds.
    void waitIdle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!bUninstallerScan && m_win->m_ScriptThread.pendingCount() == 0, 60000);
    }

private slots:
    void initTestCase()
    {
        m_root = new vextest::ScopedRoot;
        GetUserName();
        pApp.bGerman = pApp.bFrench = pApp.bItalian = pApp.bSpanish = pApp.bJapanese = pApp.bChinese = false;
        pApp.bEnglish = true;
        m_home = uninst::Places::current().home;
        makeBundle(r("/Applications/Safari.app"));
        makeBundle(r("/Applications/FooBar.app"));
        touch(m_home + "/Library/Preferences/com.example.FooBar.plist");
        for (const QString &k : hostileapps::keepers())
            touch(host(k));
        {
            // Opening for writing makes the file but not its folders, so this comes after the loop
            // that lays out the keepers. The block closes the file, and so flushes it, before the
            // window is made.
            QFile info(r(hostileapps::chromeBundle()) + "/Contents/Info.plist");
            QVERIFY(info.open(QIODevice::WriteOnly));
            info.write(hostileapps::chromeInfoPlist());
        }
        m_win = new QUninstaller(nullptr);
        m_win->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_win));
    }
    void cleanupTestCase()
    {
        // The window goes before the folders it was showing.
        delete m_win;
        delete m_root;
    }
    // The queue of answers outlives a test: one left by a failed test would otherwise answer a
    // dialog of the next.
    void init() { QPopupDialog::clearQueuedAnswers(); }

    // Every name of the table, dropped and searched from the Apps page, with
    // every row left checked and Uninstall Now pressed: the standard folders
    // and the data of other applications stay.
    void hostileNamesOfferOnlyTheirOwn_data()
    {
        // The name is both the row's tag and the bundle's file name. The paths in the other two
        // columns are Mac paths, with "~" for the home, and go through host() before use.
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
        // The system's own names are protected in /Applications; such a
        // bundle lies on the Desktop, where the Apps page does not list it.
        const bool onDesktop = uninst::isProtectedApplication(r("/Applications/" + name));
        const QString bundle = onDesktop ? m_home + "/Desktop/" + name : r("/Applications/" + name);
        // Decides two results below: when true, the bundle is offered as a row and is gone
        // afterwards; when false, it is not offered and still exists after the uninstall.
        const bool searched = uninst::searchableStem(uninst::stemOf(name));
        // Page 0 is the drop, page 1 the Apps page. The bundle and its files are made anew in each
        // round because the round before removed them.
        for (int page = 0; page < (onDesktop ? 1 : 2); ++page) {
            makeBundle(bundle);
            for (const QString &p : offered)
                touch(host(p));
            bDropArea = true;
            m_win->OnShowPressImageDragDrop();
            QTreeWidget *tree = m_win->m_pDropArea;
            if (page == 0) {
                m_win->m_pDropArea->clearDropArea();
                drop(bundle);
                waitIdle();
            } else {
                QTest::mousePress(m_win->m_pApplicationButton, Qt::LeftButton);
                waitIdle();
                // The list has to be filled before the row can be looked up, hence the wait just
                // above.
                QTreeWidgetItem *row = rowWithPath(m_win->m_pApplicationTree, bundle);
                QVERIFY(row);
                row->setCheckState(0, Qt::Checked);
                m_win->SearchSelectedItemsPath();
                waitIdle();
                tree = m_win->m_pApplicationTree;
            }
            // Read before the button is pressed, while the rows still show what the search found.
            const QStringList rows = offeredPaths(tree);
            for (const QString &p : never)
                QVERIFY2(!rows.contains(host(p)), qPrintable(p));
            for (const QString &p : offered)
                QVERIFY2(rows.contains(host(p)), qPrintable(p));
            // On the Apps page an application's own row carries the bundle's path as well, so the
            // check relies on offeredPaths() leaving top-level rows out.
            QCOMPARE(rows.contains(bundle), searched);
            // With the button disabled no dialog would open, and the two queued answers would keep
            // the count at 2 until the wait below timed out.
            if (m_win->DeleteButtonBottom->isEnabled()) {
                QPopupDialog::queueAnswer("QUninstallWarning", "StartButton");
                QPopupDialog::queueAnswer("QUninstallFinishInfo", "ButtonOkUninstall");
                QTest::mouseClick(m_win->DeleteButtonBottom, Qt::LeftButton);
                // The count falls from 2 to 0 once both the warning and the closing dialog have
                // taken their answers.
                QTRY_COMPARE_WITH_TIMEOUT(QPopupDialog::queuedAnswerCount(), 0, 30000);
            }
            waitIdle();
            QVERIFY(keepersIntact());
            for (const QString &p : offered)
                QVERIFY2(!QFileInfo::exists(host(p)), qPrintable(p));
            QCOMPARE(QFileInfo::exists(bundle), !searched);
            // Clears away a bundle that was not searched and so is still there; for one already
            // uninstalled there is nothing to do.
            QDir(bundle).removeRecursively();
        }
        bDropArea = true;
        m_win->OnShowPressImageDragDrop();
    }

    // A bundle whose name draws like another's shows spelled out on both
    // pages and only its own files are offered; dropped again, what is new
    // of it joins its row, found by the name the row keeps, never by the
    // shown text.
    void namesShowSpelledOut()
    {
        // U+FE0F is a variation selector with no shape of its own, so the name looks like
        // "Downloads.app" yet differs from it in every comparison of strings.
        const QString name = QStringLiteral("Down\uFE0Floads.app");
        const QString bundle = r("/Applications/" + name);
        const QString lookAlikeBundle = r("/Applications/Downloads.app");
        const QString own = m_home + QStringLiteral("/Library/Preferences/com.example.Down\uFE0Floads.plist");
        const QString later = m_home + QStringLiteral("/Library/Preferences/Down\uFE0Floads Preferences.plist");
        const QString lookAlike = m_home + "/Library/Preferences/com.example.Downloads.plist";
        for (int page = 0; page < 2; ++page) {
            makeBundle(bundle);
            makeBundle(lookAlikeBundle);
            touch(own);
            touch(lookAlike);
            bDropArea = true;
            m_win->OnShowPressImageDragDrop();
            QTreeWidget *tree = m_win->m_pDropArea;
            if (page == 0) {
                m_win->m_pDropArea->clearDropArea();
                drop(bundle);
                waitIdle();
                // The file does not exist yet; finding no row now shows that the row checked
                // further down came from the second drop.
                QVERIFY(!rowWithPath(tree, later));
                touch(later);
                drop(bundle);
                waitIdle();
            } else {
                touch(later);
                QTest::mousePress(m_win->m_pApplicationButton, Qt::LeftButton);
                waitIdle();
                tree = m_win->m_pApplicationTree;
                QTreeWidgetItem *row = rowWithPath(tree, bundle);
                QVERIFY(row);
                // The doubled backslash stands for one: the shown text spells the character out as
                // a backslash and "ufe0f", while column 3 keeps the real path by which the row was
                // found.
                QCOMPARE(row->text(0), QString("Down\\ufe0floads.app"));
                row->setCheckState(0, Qt::Checked);
                m_win->SearchSelectedItemsPath();
                waitIdle();
            }
            QStringList roots;
            // Applications listed without any files below them are passed over. Exactly one root
            // may remain, so a second drop that opened a root of its own would fail here.
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                if (tree->topLevelItem(i)->childCount() > 0)
                    roots << tree->topLevelItem(i)->text(0);
            QCOMPARE(roots, QStringList{"Down\\ufe0floads.app"});
            QTreeWidgetItem *ownRow = rowWithPath(tree, own);
            QVERIFY(ownRow);
            QCOMPARE(ownRow->text(0), QString("com.example.Down\\ufe0floads.plist"));
            QVERIFY(!rowWithPath(tree, lookAlike));
            // Sharing a parent with the first file's row shows that the later file joined the same
            // application.
            QVERIFY(rowWithPath(tree, later) && rowWithPath(tree, later)->parent() == ownRow->parent());
            QPopupDialog::queueAnswer("QUninstallWarning", "StartButton");
            QPopupDialog::queueAnswer("QUninstallFinishInfo", "ButtonOkUninstall");
            QTest::mouseClick(m_win->DeleteButtonBottom, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(QPopupDialog::queuedAnswerCount(), 0, 30000);
            waitIdle();
            QVERIFY(!QFileInfo::exists(own) && !QFileInfo::exists(later) && !QFileInfo::exists(bundle));
            QVERIFY(QFileInfo::exists(lookAlike) && QFileInfo::exists(lookAlikeBundle));
        }
        bDropArea = true;
        m_win->OnShowPressImageDragDrop();
    }

};

QTEST_MAIN(TestUninstallerNames)
#include "test_uninstaller_names.moc"
