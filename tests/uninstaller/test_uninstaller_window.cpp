// The uninstaller window over a sample /Applications under a temporary root:
// listings, a dropped bundle, the uninstall of exactly the checked items, the
// stop, and the layouts per language.
#include <QHeaderView>
#include <QMimeData>
#include <QScopeGuard>
#include <QTimer>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <utility>

#include "common/GlobalApp.h"
#include "common/Language.h"
#include "common/Globals.h"
#include "common/SideButton.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/QPopupDialog.h"
#include "dialogs/UninstallerDialogs.h"
#include "platform/fileops/HeldNotice.h"
#include "common/MyButtonToolBar.h"
#include "scan/MyButton.h"
#include "scan/ResultLists.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowTexts.h"
#include "tests/uninstaller/UninstallerFixtures.h"
#include "uninstaller/DropArea.h"
#include "uninstaller/QUninstaller.h"
#include "common/UninstallerGlobals.h"
#include "common/HomeGlobals.h"
#include "common/ToolWindowShell.h"

#include <unistd.h>

namespace {
// Walks the rows at every depth in tree order, so top-level rows are in the result too, and a row
// with no text in that column adds an empty string. Column 3 holds a row's path here; the cases
// ask for it to compare listings or to count rows.
QStringList rowTexts(QTreeWidget *tree, int column)
{
    QStringList out;
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it)
        out.append((*it)->text(column));
    return out;
}
// Compares column 3 with the whole path, so a row for "/a/Foo.app/x" does not answer for
// "/a/Foo.app". Gives the first match or null. The tree keeps ownership, so the pointer must not
// be used once that row has been removed or the tree cleared.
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
using vextest::germanTexts;
using vextest::shownTexts;

// QtTest runs the cases in the order they are declared, and they share one window, one temporary
// root and the global flags. Some start from what an earlier one left:
// droppedFolderAndProtectedBundle ends with Foo.app listed, uninstallRemovesExactlyTheCheckedItems
// uninstalls from that list, and answeringNoRemovesNothing and checkMarksPropagateInTheDropTree
// work on the rows that stayed. Moving a case, or running one alone, can therefore make it fail.
class TestUninstallerWindow : public QObject
{
    Q_OBJECT
    vextest::ScopedRoot *m_root = nullptr;
    // The shared window. It is null before initTestCase and again once
    // aSwitchFromGermanLeavesNoGermanWord has deleted it, so the cases after that one open a
    // window of their own.
    QUninstaller *m_win = nullptr;
    // Read once, after the root is in place, and used to build the expected paths under the user's
    // Library.
    QString m_home;
    // Joins without adding a separator, so the argument has to begin with "/". With a root at
    // "/tmp/t1", "/Applications/Foo.app" becomes "/tmp/t1/Applications/Foo.app". Needs m_root to
    // be set.
    QString r(const QString &mac) const { return m_root->path() + mac; }

    // The paths go to the picture label of the drop area, not to its tree. The search may still be
    // running on return, so callers wait with idle() before they read rows.
    void drop(const QStringList &paths) { uninstfix::dropOn(m_win->m_pDropArea->pLabel, paths); }
    /// True once the lists are made and no script is left to run.
    bool idle()
    {
        // Both halves are needed: the flag covers a scan under way, the count covers scripts still
        // queued. The wait runs the event loop, so queued signals reach the window meanwhile. It
        // gives false after 60 seconds, which is why callers put it in QVERIFY. Rows may still be
        // on their way into the tree afterwards, hence the QTRY checks on row counts.
        return QTest::qWaitFor([this] { return !bUninstallerScan && m_win->m_ScriptThread.pendingCount() == 0; },
                               60000);
    }

private slots:
    void initTestCase()
    {
        // Comes before everything else, as r() reads the path from it and the sample tree below is
        // built through r().
        m_root = new vextest::ScopedRoot;
        GetUserName();
        // Only the English flag is left on, since the cases compare captions such as "Apps" and
        // "All Apps" word for word.
        pApp.bGerman = pApp.bFrench = pApp.bItalian = pApp.bSpanish = pApp.bJapanese = pApp.bChinese = false;
        pApp.bEnglish = true;
        m_home = uninst::Places::current().home;
        // Foo and FooBar stand side by side so that a search matching by the beginning of a name
        // would be caught taking FooBar's files for Foo's.
        makeBundle(r("/Applications/Foo.app"), 4096);
        makeBundle(r("/Applications/FooBar.app"));
        makeBundle(r("/Applications/Safari.app"));
        makeBundle(r("/Applications/Utilities/Terminal.app"));
        // Quotes, "$(" and a space in one name show whether a path survives whole on its way
        // through the scripts.
        makeBundle(r("/Applications/Bar \"quoted\" $(x).app"));
        touch(m_home + "/Library/Preferences/com.example.Foo.plist");
        touch(m_home + "/Library/Preferences/com.example.FooBar.plist");
        touch(m_home + "/Library/Application Support/Foo/state", 2048);
        touch(m_home + "/Library/Caches/com.example.Foo/cache.db");
        // widgetsAndPluginsPagesList compares whole lists with these three bundles, so another
        // widget, plug-in or preference pane made here has to be added there as well.
        makeBundle(r("/Library/Widgets/Clock.wdgt"));
        makeBundle(r("/Library/Internet Plug-Ins/Viewer.plugin"));
        makeBundle(m_home + "/Library/PreferencePanes/Tuner.prefPane");
        m_win = new QUninstaller(nullptr);
        m_win->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_win));
    }
    void cleanupTestCase()
    {
        // May be null by now; deleting a null pointer does nothing.
        delete m_win;
        delete m_root;
    }
    // Runs before each case and each data row. An answer left over from a case that failed halfway
    // would otherwise stay queued and could be given to a dialog of the next one.
    void init() { QPopupDialog::clearQueuedAnswers(); }

    // Reads the state of a window nobody has touched yet, so it has to stay the first case.
    void startsOnTheDropPage()
    {
        QCOMPARE(TabIndex, 0);
        QVERIFY(m_win->m_pDragDropButton->isDown());
        QVERIFY(m_win->DragDropLabel->isVisible());
        QVERIFY(!m_win->ApplicationLabel->isVisible());
        QVERIFY(!m_win->StopButton->isVisible());
        QVERIFY(!m_win->m_pButtonBack->isEnabled());
        // The exact number of protected names: a name added to or taken from that list means
        // changing this number too.
        QCOMPARE(m_win->m_ProtectedAppList.size(), 53);
        QCOMPARE(m_win->m_pApplicationButton->text(), QString("Apps"));
        QCOMPARE(m_win->m_pApplicationButton->styleSheet(), sideButtonSheet("img_ApplicationNormal.png"));
        QVERIFY(m_win->m_pButtonUninstall->isDown());
    }

    // Walks one window through a table of situations and compares the button after each. Each step
    // starts from what the one before it left, so the rows of the table cannot be reordered on
    // their own.
    void uninstallNowActsOnlyOnCheckedRows()
    {
        makeBundle(r("/Applications/Baz.app"));
        touch(m_home + "/Library/Preferences/com.example.Baz.plist");
        QPushButton *now = m_win->DeleteButtonBottom;
        // Setting a check state from code does not emit itemClicked, so the slot that passes the
        // mark on to the other rows is called by hand, after the state has changed.
        const auto dropClick = [this](QTreeWidgetItem *row, Qt::CheckState state) {
            row->setCheckState(0, state);
            m_win->onItemClickedDropArea(row, 0);
        };
        const auto page = [this](MyButton *button) {
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton);
        };
        // The button as last seen enabled. It stays null until the first enabled step, so the
        // opening disabled step has nothing to be compared with.
        QImage enabledLook;
        // A step without a ready function takes the default, which is true at once, so the button
        // is then checked straight after the act.
        struct Step {
            const char *what;
            std::function<void()> act;
            bool enabled;
            std::function<bool()> ready = [] { return true; }; // what the act brings about
        };
        // The Apps page appears twice on purpose: first with no wait, to see the button disabled
        // while the listing runs, then after idle(), to see it still disabled because no listed
        // row is checked.
        const Step steps[] = {
            {"drop page, nothing dropped", [] {}, false},
            {"dropped bundle, its rows checked", [&] { drop({r("/Applications/Baz.app")}); }, true,
             [&] { return idle() && m_win->m_pDropArea->topLevelItemCount() == 1; }},
            {"its root unchecked, so every row", [&] { dropClick(m_win->m_pDropArea->topLevelItem(0), Qt::Unchecked); },
             false},
            {"one file checked again",
             [&] { dropClick(m_win->m_pDropArea->topLevelItem(0)->child(0), Qt::Checked); }, true},
            {"Apps page while it lists", [&] { page(m_win->m_pApplicationButton); }, false},
            {"Apps listed, none checked", [] {}, false, [&] { return idle(); }},
            {"one application checked",
             [&] {
                 // Row 0 exists only because the step before waited for the listing to end.
                 QTreeWidgetItem *app = m_win->m_pApplicationTree->topLevelItem(0);
                 app->setCheckState(0, Qt::Checked);
                 m_win->onItemClickedApplications(app, 0);
             },
             true},
            {"Widgets listed, none checked", [&] { page(m_win->m_pWidgetsButton); }, false, [&] { return idle(); }},
            {"one widget checked",
             [&] {
                 QTreeWidgetItem *w = m_win->m_pWidgetTree->topLevelItem(0);
                 w->setCheckState(0, Qt::Checked);
                 m_win->onItemClickedWidgets(w, 0);
             },
             true},
            {"back on the emptied drop page",
             [&] {
                 bDropArea = true;
                 m_win->OnShowPressImageDragDrop();
             },
             false},
        };
        for (const Step &step : steps) {
            // Act, wait, compare: the wait has to lie between the two, as drops and listings
            // finish through the event loop. A failure names the step by its what text.
            step.act();
            QTRY_VERIFY2_WITH_TIMEOUT(step.ready(), step.what, 30000);
            QVERIFY2(now->isEnabled() == step.enabled, step.what);
            // A button that cannot act looks so.
            const QImage look = now->grab().toImage();
            // Each enabled step renews the reference picture, and each later disabled step must
            // differ from it, so a button that is disabled but drawn as usable fails here.
            if (step.enabled)
                enabledLook = look;
            else if (!enabledLook.isNull())
                QVERIFY2(look != enabledLook, step.what);
        }
        // A click on the disabled button asks nothing and removes nothing.
        QPopupDialog::queueAnswer("QUninstallWarning", "StartButton");
        // An answer is queued first so that a question, should one appear, would be answered and
        // taken off the queue instead of blocking the run. A count that is still 1 proves that no
        // question was shown.
        QTest::mouseClick(now, Qt::LeftButton);
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 1);
        QPopupDialog::clearQueuedAnswers();
        QVERIFY(QFileInfo::exists(r("/Applications/Baz.app/Contents/Info.plist")));
    }

    // Presses the page button as a user does and checks the listing against the sample tree:
    // ordinary bundles are there, the protected Safari and Terminal are not.
    void appsPageListsApplications()
    {
        QTest::mousePress(m_win->m_pApplicationButton, Qt::LeftButton);
        QTest::mouseRelease(m_win->m_pApplicationButton, Qt::LeftButton);
        // The page number changes with the press itself; only the rows have to be waited for.
        QCOMPARE(TabIndex, 1);
        QVERIFY(idle());
        const QStringList paths = rowTexts(m_win->m_pApplicationTree, 3);
        QVERIFY(paths.contains(r("/Applications/Foo.app")));
        QVERIFY(paths.contains(r("/Applications/FooBar.app")));
        QVERIFY(paths.contains(r("/Applications/Bar \"quoted\" $(x).app")));
        QVERIFY(!paths.contains(r("/Applications/Safari.app")));
        QVERIFY(!paths.contains(r("/Applications/Utilities/Terminal.app")));
        QVERIFY(m_win->m_pApplicationTree->isVisible());
        QCOMPARE(m_win->m_app.listingLabel->text(), QString("All Apps"));
        // These buttons have to be usable again once the listing is over; stopEndsTheBusyState
        // sees the second one disabled during a run.
        QVERIFY(m_win->m_pDragDropButton->isEnabled());
        QVERIFY(m_win->m_pButtonRam->isEnabled());
        // Every listed row starts unchecked, so nothing can be removed yet.
        QVERIFY(!m_win->DeleteButtonBottom->isEnabled());
    }

    void widgetsAndPluginsPagesList()
    {
        // The press alone changes the page here; no release is sent.
        QTest::mousePress(m_win->m_pWidgetsButton, Qt::LeftButton);
        QVERIFY(idle());
        QCOMPARE(rowTexts(m_win->m_pWidgetTree, 3), QStringList{r("/Library/Widgets/Clock.wdgt")});
        QTest::mousePress(m_win->m_pPluginButton, Qt::LeftButton);
        QVERIFY(idle());
        // Compares the whole list, order included: the plug-in from the root's Library comes
        // before the preference pane from the user's.
        QCOMPARE(rowTexts(m_win->m_pPluginTree, 3),
                 (QStringList{r("/Library/Internet Plug-Ins/Viewer.plugin"), m_home + "/Library/PreferencePanes/Tuner.prefPane"}));
        // The size column starts at one place in the three listings.
        const int sizeAt = m_win->m_pApplicationTree->header()->sectionPosition(2);
        // The position of column 2 is the sum of the widths before it, so equal positions mean
        // that the columns to its left take the same room in each tree.
        QCOMPARE(m_win->m_pWidgetTree->header()->sectionPosition(2), sizeAt);
        QCOMPARE(m_win->m_pPluginTree->header()->sectionPosition(2), sizeAt);
    }

    // Drops Foo.app and expects its bundle, preferences, support folder and caches under a single
    // root, while FooBar's files, whose names also begin with Foo, stay out.
    void droppedBundleShowsOnlyItsOwnFiles()
    {
        bDropArea = true;
        m_win->OnShowPressImageDragDrop();
        QCOMPARE(TabIndex, 0);
        // Two paths go in and one root comes out: VexilonMac.app gets no row.
        drop({r("/Applications/Foo.app"), r("/Applications/VexilonMac.app")});
        QVERIFY(idle());
        QTRY_COMPARE_WITH_TIMEOUT(m_win->m_pDropArea->topLevelItemCount(), 1, 30000);
        QTreeWidgetItem *root = m_win->m_pDropArea->topLevelItem(0);
        QCOMPARE(root->text(0), QString("Foo.app"));
        QCOMPARE(root->checkState(0), Qt::Checked);
        const QStringList paths = rowTexts(m_win->m_pDropArea, 3);
        QVERIFY(paths.contains(r("/Applications/Foo.app")));
        QVERIFY(paths.contains(m_home + "/Library/Preferences/com.example.Foo.plist"));
        QVERIFY(paths.contains(m_home + "/Library/Application Support/Foo"));
        QVERIFY(paths.contains(m_home + "/Library/Caches/com.example.Foo"));
        // com.example.FooBar.plist contains "com.example.Foo", so a plain substring match would
        // let it in and fail here.
        for (const QString &p : paths)
            QVERIFY2(!p.contains("FooBar"), qPrintable(p));
        QVERIFY(m_win->DeleteButtonBottom->isEnabled());
        QVERIFY(m_win->m_pDropArea->isVisible());
    }

    // Three drops in turn: a protected bundle, a folder, and Foo.app again. The list is cleared
    // before the first and the last, so that earlier rows do not count towards the expected number
    // of roots.
    void droppedFolderAndProtectedBundle()
    {
        // A protected application dropped alone is never offered.
        m_win->m_pDropArea->clearDropArea();
        drop({r("/Applications/Safari.app")});
        QVERIFY(idle());
        QCOMPARE(m_win->m_pDropArea->topLevelItemCount(), 0);
        // A dropped folder is searched for the bundles inside it.
        makeBundle(m_home + "/Tools/Zed Edit.app");
        // The bundle's name has a space and this file's name has none: "Zed Edit.app" still has to
        // find "com.example.ZedEdit.plist".
        touch(m_home + "/Library/Preferences/com.example.ZedEdit.plist");
        drop({m_home + "/Tools"});
        QVERIFY(idle());
        QTRY_COMPARE_WITH_TIMEOUT(m_win->m_pDropArea->topLevelItemCount(), 1, 30000);
        QCOMPARE(m_win->m_pDropArea->topLevelItem(0)->text(0), QString("Zed Edit.app"));
        const QStringList paths = rowTexts(m_win->m_pDropArea, 3);
        QVERIFY(paths.contains(m_home + "/Tools/Zed Edit.app"));
        QVERIFY(paths.contains(m_home + "/Library/Preferences/com.example.ZedEdit.plist"));
        // Back to the bundle of the next cases.
        m_win->m_pDropArea->clearDropArea();
        drop({r("/Applications/Foo.app")});
        QVERIFY(idle());
        QTRY_COMPARE_WITH_TIMEOUT(m_win->m_pDropArea->topLevelItemCount(), 1, 30000);
    }

    // Starts from the rows of Foo.app that the case before dropped. One row is unchecked and one
    // with a climbing path is added; after the uninstall exactly these two have to be left, in the
    // list as well as on disk.
    void uninstallRemovesExactlyTheCheckedItems()
    {
        QTreeWidgetItem *keep = rowWithPath(m_win->m_pDropArea, m_home + "/Library/Caches/com.example.Foo");
        QVERIFY(keep);
        // No itemClicked follows from this, so onItemClickedDropArea does not run: the uninstall
        // has to go by the row's own mark.
        keep->setCheckState(0, Qt::Unchecked);
        // A checked row whose path climbs with ".." is refused and stays.
        const QString outside = r("/Applications/FooBar.app/../FooBar.app");
        // Resolved, the path is FooBar.app, which exists. It therefore stays because it was
        // refused, not because there was nothing to remove. Built with the root as its parent, the
        // row belongs to the tree and is freed with it.
        auto *foreign = new QTreeWidgetItem(m_win->m_pDropArea->topLevelItem(0));
        foreign->setText(0, "outside");
        foreign->setText(3, outside);
        foreign->setText(5, "1");
        foreign->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        foreign->setCheckState(0, Qt::Checked);

        // Both answers are queued before the click, because the dialogs open as a result of it and
        // would otherwise wait for a user. The first name is the dialog's class, the second the
        // button to press.
        QPopupDialog::queueAnswer("QUninstallWarning", "StartButton");
        QPopupDialog::queueAnswer("QUninstallFinishInfo", "ButtonOkUninstall");
        QTest::mouseClick(m_win->DeleteButtonBottom, Qt::LeftButton);
        // The queue is empty only when the closing notice has taken its answer too, so this also
        // waits for the removal to finish.
        QTRY_COMPARE_WITH_TIMEOUT(QPopupDialog::queuedAnswerCount(), 0, 30000);

        QVERIFY(!QFileInfo::exists(r("/Applications/Foo.app")));
        QVERIFY(!QFileInfo::exists(m_home + "/Library/Preferences/com.example.Foo.plist"));
        QVERIFY(!QFileInfo::exists(m_home + "/Library/Application Support/Foo"));
        QVERIFY(QFileInfo::exists(m_home + "/Library/Caches/com.example.Foo/cache.db"));
        QVERIFY(QFileInfo::exists(r("/Applications/FooBar.app/Contents/Info.plist")));
        QVERIFY(QFileInfo::exists(m_home + "/Library/Preferences/com.example.FooBar.plist"));

        const QStringList left = rowTexts(m_win->m_pDropArea, 3);
        QVERIFY(left.contains(m_home + "/Library/Caches/com.example.Foo"));
        QVERIFY(left.contains(outside));
        QVERIFY(!left.contains(r("/Applications/Foo.app")));
        // Exactly one failure, the refused path. The unchecked caches row was never tried, so it
        // is not among the failures.
        QCOMPARE(m_win->m_lastFailures.size(), 1);
        QCOMPARE(m_win->m_lastFailures.first().first, outside);
    }

    // Works on the rows the uninstall left. The queue has to run empty, which shows that the
    // question really appeared and was answered No, and not that the click did nothing.
    void answeringNoRemovesNothing()
    {
        const int before = rowTexts(m_win->m_pDropArea, 3).size();
        QPopupDialog::queueAnswer("QUninstallWarning", "CancelButton");
        QTest::mouseClick(m_win->DeleteButtonBottom, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(QPopupDialog::queuedAnswerCount(), 0, 30000);
        QCOMPARE(rowTexts(m_win->m_pDropArea, 3).size(), before);
        QVERIFY(QFileInfo::exists(m_home + "/Library/Caches/com.example.Foo/cache.db"));
    }

    // A name in the list of what stayed shows as it is: it neither reads
    // backwards, nor passes for another name, nor breaks its line, nor
    // turns into markup.
    void notRemovedNamesShowAsTheyAre_data()
    {
        // The first column is the raw path, the second the text a reader has to see. A control
        // character comes out as visible characters: U+202E as a backslash followed by "u202e", a
        // line feed as a backslash followed by "n".
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("right-to-left override") << QString("/Applications/\u202Egpj.exe.app")
                                                << "/Applications/\\u202egpj.exe.app";
        QTest::newRow("zero-width space") << QString("/Users/x/Down\u200Bloads") << "/Users/x/Down\\u200bloads";
        QTest::newRow("newline") << "/Users/x/a\nb" << "/Users/x/a\\nb";
        QTest::newRow("markup") << "/Users/x/<b>&amp;</b>" << "/Users/x/<b>&amp;</b>";
    }
    void notRemovedNamesShowAsTheyAre()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        // The notice is never shown, only its label is read, so no answer has to be queued.
        QUninstallFinishInfo notice;
        notice.listNotRemoved(true, vex::heldNotice({}, {{path, "busy", vex::LeftItem::Removal}}));
        // The label holds rich text. Reading it through a document gives the words as displayed,
        // so "<b>" in a path survives only if it was escaped when the label was filled.
        QTextDocument doc;
        doc.setHtml(notice.label->text());
        // Three lines: the heading chosen by the true argument, the count with the reason, and one
        // bulleted path. The newline sample must not make a fourth.
        QCOMPARE(doc.toPlainText(), "Some items could not be removed:\n1 items were not removed: busy\n\u2022 " + shown);
    }
    // Nothing stayed, but a file went back where a made link was: the
    // form's own words come first, as words, then the line.
    void givenBackLinesFollowTheFormsWords()
    {
        // With false the notice keeps its success words and the line follows on a new one. The
        // "<b>" in the file name has to come through as text here as well.
        QUninstallFinishInfo notice;
        const QString line = "/Users/x/<b>clip</b>.mov went back to /Users/x/b.app/clip.mov.";
        notice.listNotRemoved(false, {line});
        QTextDocument doc;
        doc.setHtml(notice.label->text());
        QCOMPARE(doc.toPlainText(), "Uninstall completed successfully.\n" + line);
    }

    void checkMarksPropagateInTheDropTree()
    {
        QTreeWidgetItem *root = m_win->m_pDropArea->topLevelItem(0);
        QVERIFY(root && root->childCount() >= 1);
        // State first, then the slot, as in a real click: the slot finds the row already changed
        // and carries the mark to its children.
        root->setCheckState(0, Qt::Checked);
        m_win->onItemClickedDropArea(root, 0);
        for (int i = 0; i < root->childCount(); ++i)
            QCOMPARE(root->child(i)->checkState(0), Qt::Checked);
        root->child(0)->setCheckState(0, Qt::Unchecked);
        m_win->onItemClickedDropArea(root->child(0), 0);
        // With the caches row and the refused row left under the root, unchecking one leaves the
        // other checked, so the root is partial. With a single child, unchecking it would uncheck
        // the root.
        QCOMPARE(root->checkState(0), root->childCount() > 1 ? Qt::PartiallyChecked : Qt::Unchecked);
    }

    void clearDuringAFillEndsTheFill()
    {
        makeBundle(r("/Applications/Quux.app"));
        QStringList lines{r("/Applications/Quux.app")};
        for (int i = 0; i < 50; ++i) {
            touch(m_home + QString("/Library/Quux/file%1").arg(i));
            lines.append(m_home + QString("/Library/Quux.%1").arg(i));
        }
        // Queued, so the clear does not run here but at the first moment the fill below lets
        // events run, while it is still adding rows.
        QMetaObject::invokeMethod(m_win->m_pDropArea, "clearDropArea", Qt::QueuedConnection);
        m_win->m_pDropArea->EnterItemInTreeWidget(lines, {QStringLiteral("Quux.app")});
        // Checked right after the return, with no event loop in between. If the fill had never let
        // events run, its rows would still be here; if it had gone on after the clear, the later
        // ones would be.
        QCOMPARE(m_win->m_pDropArea->topLevelItemCount(), 0);
    }

    void stopEndsTheBusyState()
    {
        bDropArea = true;
        m_win->OnShowPressImageDragDrop();
        // Called directly, this puts the window in its busy state with no search behind it, so the
        // effect of Stop can be seen without a race.
        m_win->OnDragProcessStart();
        QVERIFY(m_win->StopButton->isVisible());
        QVERIFY(!m_win->m_pButtonRam->isEnabled());
        QPopupDialog::queueAnswer("QUninstallStopWarning", "ButtonYes");
        QTest::mouseClick(m_win->StopButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(QPopupDialog::queuedAnswerCount(), 0, 30000);
        QVERIFY(bRiroZuzedovStop);
        QVERIFY(!m_win->StopButton->isVisible());
        QVERIFY(m_win->m_pButtonRam->isEnabled());
        // No search is running to take the stop up, so the flag is put back by hand; left set, it
        // would carry over into the next case.
        bRiroZuzedovStop = false;
    }

    // Stop pressed as soon as a search starts, the question left open: the
    // search that ends meanwhile withdraws the question as a No, the window
    // is idle with all that was found, and no stop is left for the next run.
    void stopQuestionMeetsTheEndOfTheSearch_data()
    {
        QTest::addColumn<bool>("dropped"); // else the Apps listing
        QTest::newRow("a dropped application's search") << true;
        QTest::newRow("the Apps listing") << false;
    }
    void stopQuestionMeetsTheEndOfTheSearch()
    {
        QFETCH(bool, dropped);
        // Quotes and "$(id)" in the name take the search through the same awkward characters as
        // the sample bundles.
        const QString app = r("/Applications/Halt \"$(id)\".app");
        const QString prefs = m_home + "/Library/Preferences/com.example.Halt \"$(id)\".plist";
        makeBundle(app);
        touch(prefs);
        // Runs on every way out, a failed QVERIFY included, so the Halt files and rows do not turn
        // up in the listings of later cases.
        auto tidy = qScopeGuard([&] {
            m_win->m_pDropArea->clearDropArea();
            QDir(app).removeRecursively();
            QFile::remove(prefs);
        });
        QVERIFY(idle());
        bDropArea = true;
        m_win->OnShowPressImageDragDrop();
        QVERIFY(idle());
        m_win->m_pDropArea->clearDropArea();
        // The starting point: drop page shown, nothing running, no rows, no stop pending. A stop
        // left over would end the search before the question could meet its end.
        bRiroZuzedovStop = false;

        // Becomes null by itself when the dialog is deleted, so one test covers both "not open
        // yet" and "gone".
        QPointer<QUninstallStopWarning> question;
        bool pressed = false, lateYes = false, stopShown = false;
        QTimer watch;
        // Ticks inside the question's own event loop as well, which is what lets it look at the
        // dialog while the click on Stop has not returned.
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!question)
                question = qobject_cast<QUninstallStopWarning *>(QApplication::activeModalWidget());
            // The search is over: a question still open asks to stop nothing.
            if (question && question->isVisible() && !bUninstallerScan && !m_win->StopButton->isVisible()) {
                // Reached only when the question outlives the search. Pressing Yes closes it, so
                // the case ends with a failed check instead of hanging.
                lateYes = true;
                question->ButtonYes->click();
            }
        });
        // Its start reaches the window before its end: Stop is pressed there.
        const auto started = connect(&m_win->m_ScriptThread, &QUninstallerScriptThread::OnDropStart, this, [&] {
            // Only the first start counts. A later one, even one delivered while the question is
            // open, must not press Stop again.
            if (std::exchange(pressed, true))
                return;
            // Noted before the click, as the button is hidden again by the time the checks run.
            stopShown = m_win->StopButton->isVisible();
            watch.start();
            m_win->StopButton->click(); // returns once the question has gone
            watch.stop();
        }, Qt::QueuedConnection);
        // The slot refers to locals of this function, so the connection has to end before they do,
        // also when a check fails early.
        auto disconnectStart = qScopeGuard([&] { disconnect(started); });
        if (dropped)
            drop({app});
        else
            QTest::mouseClick(m_win->m_pApplicationButton, Qt::LeftButton);
        // The order matters: before the search has started, idle() could already be true, so
        // pressed is asked first. The question must be gone too, not merely answered.
        QTRY_VERIFY_WITH_TIMEOUT(pressed && !question && idle(), 60000);

        QVERIFY2(stopShown, "Stop was not shown while the search ran");
        QVERIFY2(!lateYes, "the question stayed open after the search had ended");
        QVERIFY(!bRiroZuzedovStop);
        QVERIFY(!m_win->StopButton->isVisible());
        QVERIFY(m_win->m_pButtonRam->isEnabled());
        if (dropped) {
            // Exactly once: the bundle must be neither lost to the withdrawn stop nor listed
            // twice.
            QCOMPARE(rowTexts(m_win->m_pDropArea, 3).count(app), 1);
            QVERIFY(rowWithPath(m_win->m_pDropArea, prefs));
        } else {
            QVERIFY(rowTexts(m_win->m_pApplicationTree, 3).contains(app));
        }
    }

    // The drop page left with nothing listed, by an uninstall of all that a
    // drop found or by a stop, looks as it does when it is shown: the drop
    // picture whole, where it stands then.
    void anEmptiedDropPageShowsItsPictureWhole_data()
    {
        QTest::addColumn<bool>("uninstall");
        QTest::newRow("all a drop found uninstalled") << true;
        QTest::newRow("a stop with nothing listed") << false;
    }
    void anEmptiedDropPageShowsItsPictureWhole()
    {
        QFETCH(bool, uninstall);
        // Goes to another page first, so that the drop page is shown afresh and its picture's
        // place can be taken as the measure.
        QTest::mouseClick(m_win->m_pApplicationButton, Qt::LeftButton);
        QVERIFY(idle());
        bDropArea = true;
        m_win->OnShowPressImageDragDrop();
        QLabel *picture = m_win->m_pDropArea->pLabel;
        // The size of the picture itself, not of the label. The label may be larger, but if
        // smaller it would cut the picture off.
        const QSize whole = picture->pixmap(Qt::ReturnByValue).size();
        // Once laid out, the picture has room for all of it.
        QTRY_VERIFY(picture->isVisible() && picture->width() >= whole.width() && picture->height() >= whole.height());
        const QRect shown = picture->geometry();

        if (uninstall) {
            makeBundle(r("/Applications/Gone \"$(id)\".app"));
            touch(m_home + "/Library/Preferences/com.example.Gone.plist");
            drop({r("/Applications/Gone \"$(id)\".app")});
            QVERIFY(idle());
            QTRY_COMPARE_WITH_TIMEOUT(m_win->m_pDropArea->topLevelItemCount(), 1, 30000);
            QPopupDialog::queueAnswer("QUninstallWarning", "StartButton");
            QPopupDialog::queueAnswer("QUninstallFinishInfo", "ButtonOkUninstall");
            QTest::mouseClick(m_win->DeleteButtonBottom, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(QPopupDialog::queuedAnswerCount(), 0, 30000);
            QVERIFY(!QFileInfo::exists(r("/Applications/Gone \"$(id)\".app")));
        } else {
            // A stop in a busy state that no search stands behind: nothing is listed before it or
            // after it.
            m_win->OnDragProcessStart();
            QPopupDialog::queueAnswer("QUninstallStopWarning", "ButtonYes");
            QTest::mouseClick(m_win->StopButton, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(QPopupDialog::queuedAnswerCount(), 0, 30000);
            bRiroZuzedovStop = false;
        }
        QCOMPARE(m_win->m_pDropArea->topLevelItemCount(), 0);
        // The layout settles through the event loop, so the old place is waited for. The size
        // check below then rules out the half picture that goes with listed rows.
        QTRY_COMPARE(picture->geometry(), shown);
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), whole);
    }

    // A drop names the item itself, with or without a trailing "/".
    void dropTakesTheItemItself_data()
    {
        // The columns are what is dropped, paths that must be offered, and paths that must not be.
        // Rows beyond these two lists are allowed.
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("never");
        // The files are made here, once for all the rows, since the rows only drop and look and
        // never uninstall.
        const QString volume = r("/Volumes/Backup");
        makeBundle(volume + "/Apps/Nova.app");
        touch(m_home + "/Library/Preferences/com.example.Nova.plist");
        makeBundle(m_home + "/Downloads/Kit/Zed.app");
        // Bears the name of Zed.app but lies beside the dropped folder, not in it, so it shows
        // whether the search strays into the parent.
        touch(m_home + "/Downloads/Zed.txt");
        makeBundle(volume + "/Applications/Vega.app");
        touch(volume + "/Users/anna/Library/Preferences/Vega.plist");
        touch(m_home + "/Library/Preferences/com.example.Vega.plist");
        // Each of the three drops is made twice, giving six rows: "folder" drops
        // ".../Downloads/Kit" and "folder/" drops ".../Downloads/Kit/", both with the same
        // expectations.
        for (const char *slash : {"", "/"}) {
            QTest::newRow(qPrintable(QString("bundle on another volume") + slash))
                << volume + "/Apps/Nova.app" + slash
                << QStringList{volume + "/Apps/Nova.app", m_home + "/Library/Preferences/com.example.Nova.plist"}
                << QStringList{volume + "/Apps"};
            QTest::newRow(qPrintable(QString("folder") + slash))
                << m_home + "/Downloads/Kit" + slash << QStringList{m_home + "/Downloads/Kit/Zed.app"}
                << QStringList{m_home + "/Downloads/Zed.txt", m_home + "/Downloads/Kit", m_home + "/Downloads"};
            // Only the volume's own places are searched, not the user's Library.
            QTest::newRow(qPrintable(QString("volume root") + slash))
                << volume + slash
                << QStringList{volume + "/Applications/Vega.app", volume + "/Users/anna/Library/Preferences/Vega.plist"}
                << QStringList{m_home + "/Library/Preferences/com.example.Vega.plist", volume + "/Applications"};
        }
    }
    void dropTakesTheItemItself()
    {
        QFETCH(QString, dropped);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, never);
        bDropArea = true;
        m_win->OnShowPressImageDragDrop();
        // Rows of the drop before would satisfy the wait below too early, so the list is emptied
        // first.
        m_win->m_pDropArea->clearDropArea();
        drop({dropped});
        QVERIFY(idle());
        QTRY_VERIFY_WITH_TIMEOUT(m_win->m_pDropArea->topLevelItemCount() > 0, 30000);
        const QStringList rows = rowTexts(m_win->m_pDropArea, 3);
        for (const QString &p : offered)
            QVERIFY2(rows.contains(p), qPrintable(p));
        for (const QString &p : never)
            QVERIFY2(!rows.contains(p), qPrintable(p));
        m_win->m_pDropArea->clearDropArea();
    }

    void closeButtonFreesTheScanResults()
    {
        bool held = true;
        // A stand-alone entry with a name, a function telling whether it still holds something,
        // and one that frees it. The flag shows whether closing ran the last.
        resultlists::add({"uninstaller test list", [&held] { return held; }, [&held] { held = false; }});
        int quits = 0;
        // The quit is counted instead of watched for, so the test can go on after the window has
        // been closed.
        toolshell::setQuitHook([&quits] { ++quits; });
        QPopupDialog::queueAnswer("QVolumeClose", "CancelButton");
        QTest::mouseClick(m_win->m_pButtonClose, Qt::LeftButton);
        // Answered with Cancel, the close frees nothing. Only the second click, answered with
        // StartButton, may do so.
        QVERIFY(held);
        QPopupDialog::queueAnswer("QVolumeClose", "StartButton");
        QTest::mouseClick(m_win->m_pButtonClose, Qt::LeftButton);
        // The hook refers to the local counter and must not outlive it.
        toolshell::setQuitHook({});
        QCOMPARE(quits, 1);
        QVERIFY(!held);
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 0);
        // The functions added above refer to the local flag, which ends here. This adds, under the
        // same name, a pair that refers to nothing.
        resultlists::add({"uninstaller test list", [] { return false; }, [] {}});
    }

    void layoutsPerLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("loginTab");
        // The first number only selects the flag to set in the case; the other two are pixel
        // widths, of the window and of the login tab.
        QTest::newRow("German") << 0 << 1060 << 105;
        QTest::newRow("French") << 1 << 1058 << 146;
        QTest::newRow("Italian") << 2 << 980 << 127;
        QTest::newRow("Spanish") << 3 << 1100 << 124;
        QTest::newRow("English") << 4 << 960 << 86;
    }
    void layoutsPerLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, width);
        QFETCH(int, loginTab);
        // At most one of these four is set; for 4 none is. The English flag stays on from
        // initTestCase, so row 4 is English, and for the others the specific language has to win
        // over it.
        pApp.bGerman = language == 0;
        pApp.bFrench = language == 1;
        pApp.bItalian = language == 2;
        pApp.bSpanish = language == 3;
        m_win->SetFixedSizeWidget();
        QCOMPARE(m_win->width(), width);
        QCOMPARE(m_win->height(), 650);
        QCOMPARE(m_win->m_pButtonLoginItem->width(), loginTab);
        // Captions without padding blanks in every language.
        QCOMPARE(m_win->m_pDragDropButton->text(), m_win->m_pDragDropButton->text().trimmed());
        pApp.bGerman = pApp.bFrench = pApp.bItalian = pApp.bSpanish = false;
        // Japanese and Chinese have no layout of their own: nothing changes.
        pApp.bJapanese = true;
        // 1000 is none of the widths in the table, so any layout applied by mistake would change
        // it.
        m_win->resize(1000, 650);
        m_win->SetFixedSizeWidget();
        QCOMPARE(m_win->width(), 1000);
        pApp.bJapanese = false;
        // With just the English flag left, this brings the window back to the English layout for
        // the cases that follow.
        m_win->SetFixedSizeWidget();
    }

    // Last, on a window of its own: German is switched to English in the
    // preferences while the Apps page shows. No German word is left on the
    // window, the texts it set itself included, and each reads as in a
    // window opened in English.
    void aSwitchFromGermanLeavesNoGermanWord()
    {
        delete m_win;
        // Keeps cleanupTestCase from deleting the window a second time.
        m_win = nullptr;
        const QSet<QString> german = germanTexts();
        // With an empty or tiny set the search for leftover German words would pass without having
        // checked anything.
        QVERIFY(german.size() > 50);
        // Translators and flags are set before the window is built, so that it comes up in German
        // from the start.
        loadAndInstallTranslators(pApp, QFileInfo(QStringLiteral(VEX_TR_DIR)).path(), GlobalApp::German);
        setLanguageFlags(pApp, GlobalApp::German);
        QUninstaller win(nullptr);
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        QTest::mousePress(win.m_pApplicationButton, Qt::LeftButton);
        QTest::mouseRelease(win.m_pApplicationButton, Qt::LeftButton);
        // The same wait as idle(), written out because idle() looks at m_win, which is null by
        // now.
        QVERIFY(QTest::qWaitFor([&win] { return !bUninstallerScan && win.m_ScriptThread.pendingCount() == 0; }, 60000));
        QVERIFY(win.m_pApplicationTree->topLevelItemCount() > 0);
        QStringList shown = shownTexts(&win);
        int inGerman = 0;
        for (const QString &t : shown)
            inGerman += german.contains(t);
        // Proves that the window really was in German before the switch; otherwise finding no
        // German word afterwards would mean nothing.
        QVERIFY2(inGerman > 8, qPrintable(shown.join(" | ")));

        switchInterfaceLanguage(pApp, GlobalApp::English);
        // The switch reaches the windows through the event loop.
        QTRY_COMPARE(win.DeleteButtonBottom->text(), QString("Uninstall Now"));
        // Read anew, since the list above holds the texts from before the switch.
        shown = shownTexts(&win);
        QStringList left;
        for (const QString &t : shown)
            if (german.contains(t))
                left << t;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
        QCOMPARE(win.LeftDescLabel1->text(),
                 QString("Select App and 'Search Associated Files'.\n\nSelect Files and click 'Uninstall Now' to continue."));
        QCOMPARE(win.m_app.listingLabel->text(), QString("All Apps"));
        // Trimmed, so only the words count and not any blanks around them.
        QCOMPARE(win.m_app.sizeCaption->text().trimmed(), QString("Size :"));
        QVERIFY2(win.m_app.sizeValue->text().endsWith(" in Disk"), qPrintable(win.m_app.sizeValue->text()));
        QCOMPARE(win.m_pApplicationTree->headerItem()->text(0).trimmed(), QString("Name"));
        QCOMPARE(win.m_pApplicationButton->text(), QString("Apps"));
        // Back on the drop page, its own words.
        QTest::mousePress(win.m_pDragDropButton, Qt::LeftButton);
        QTest::mouseRelease(win.m_pDragDropButton, Qt::LeftButton);
        QVERIFY2(win.LeftDescLabel1->text().startsWith("You can easily uninstall applications"),
                 qPrintable(win.LeftDescLabel1->text()));
        QCOMPARE(win.DragDropLabel->text(), QString("Drop App to Uninstall"));
    }

    // The drop picture carries its caption: a language change while the
    // drop page shows puts the new language's picture in its place at once,
    // the whole one on an empty page and the half one above listed rows.
    void theDropPictureFollowsALanguageChange_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("empty page, German to English") << false << int(GlobalApp::German) << int(GlobalApp::English);
        QTest::newRow("rows listed, English to German") << true << int(GlobalApp::English) << int(GlobalApp::German);
    }
    void theDropPictureFollowsALanguageChange()
    {
        QFETCH(bool, listed);
        QFETCH(int, from);
        QFETCH(int, to);
        // Builds the name from two parts: half and German gives "img_DragHalf_DE.png", whole and
        // English gives "img_Drag.png". Both sides of the later comparison are brought to one
        // pixel format, as images in different formats would not compare equal.
        const auto pictureOf = [](bool half, int language) {
            return QImage(QStringLiteral(":/images/img_Drag%1%2.png")
                              .arg(half ? "Half" : "", language == GlobalApp::German ? "_DE" : ""))
                .convertToFormat(QImage::Format_ARGB32);
        };
        // If the two pictures were alike, or neither could be loaded, the case would pass without
        // any change having taken place.
        QVERIFY(pictureOf(listed, from) != pictureOf(listed, to));
        loadAndInstallTranslators(pApp, QFileInfo(QStringLiteral(VEX_TR_DIR)).path(), GlobalApp::Language(from));
        setLanguageFlags(pApp, GlobalApp::Language(from));
        // Declared before the window, so it runs after the window is gone, and it brings English
        // back even when a check fails.
        const auto english = qScopeGuard([] { switchInterfaceLanguage(pApp, GlobalApp::English); });
        QUninstaller win(nullptr);
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        QLabel *picture = win.m_pDropArea->pLabel;
        const auto shown = [picture] {
            return picture->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        if (listed) {
            makeBundle(r("/Applications/Lingo 'it's'.app"));
            touch(m_home + "/Library/Preferences/com.example.Lingo.plist");
            // Dropped on this window's own label; drop() and idle() work on the shared window,
            // which no longer exists.
            uninstfix::dropOn(picture, {r("/Applications/Lingo 'it's'.app")});
            QVERIFY(QTest::qWaitFor(
                [&win] { return !bUninstallerScan && win.m_ScriptThread.pendingCount() == 0; }, 60000));
            QTRY_VERIFY_WITH_TIMEOUT(win.m_pDropArea->topLevelItemCount() > 0, 30000);
        }
        // The starting picture is confirmed first, so that the check after the switch shows a real
        // change and not a picture that was there all along.
        QTRY_COMPARE(shown(), pictureOf(listed, from));

        switchInterfaceLanguage(pApp, GlobalApp::Language(to));
        QTRY_COMPARE(shown(), pictureOf(listed, to));
        QVERIFY(picture->isVisible());
        QCOMPARE(TabIndex, 0);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included below, after
// the class is complete.
QTEST_MAIN(TestUninstallerWindow)
#include "test_uninstaller_window.moc"
