// The login-items and memory windows: listing and removing login items from a
// fixture autostart folder, measuring this machine, the clean-up, the busy
// view ending without figures, the way between the two windows and the
// per-language layouts.
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/MyButtonToolBar.h"
#include "common/PrefGlobals.h"
#include "scan/MyButton.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/LoginFixture.h"
#include "tools/loginitems/LoginItems.h"
#include "tools/memory/QMemoryCleanUpAnalyseWidget.h"

#include <QtTest>

#include <functional>

namespace {
// The language is held as separate flags in pApp, so each of the seven is written on every call.
// Setting just the chosen one would leave the flag of an earlier test true beside it.
void setLanguage(GlobalApp::Language language)
{
    pApp.bGerman = language == GlobalApp::German;
    pApp.bFrench = language == GlobalApp::French;
    pApp.bItalian = language == GlobalApp::Italian;
    pApp.bSpanish = language == GlobalApp::Spanish;
    pApp.bJapanese = language == GlobalApp::Japanese;
    pApp.bChinese = language == GlobalApp::Chinese;
    pApp.bEnglish = language == GlobalApp::English;
}

// Collects the text of column 0 from the top-level rows, in the order the tree shows them. Callers
// compare whole lists, so a row out of place fails as well as a missing one.
QStringList rowNames(QTreeWidget *tree)
{
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names << tree->topLevelItem(i)->text(0);
    return names;
}
} // namespace

// The windows run against real files under a ScopedRoot made by each test, and are judged by their
// widgets and by what is left on disk. Some state outlives a test: the language flags,
// VEXILON_TOOLS and the global pointers and paths. init() resets the first two before every test
// and data row; a test that sets the others clears them at its end.
class TestToolWindows : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // measurementWithoutFiguresEndsTheBusyView points this variable at failing scripts and
        // leaves it set, so without this line the tests after it would run those scripts too.
        qunsetenv("VEXILON_TOOLS");
        setLanguage(GlobalApp::English);
    }

    void loginItemsListAndRemoveTheCheckedOne()
    {
        vextest::ScopedRoot root;
        const QString keep = loginfixture::writeEntry("keep.desktop", "Keep 'me' $(x)", "/opt/keep");
        // "Keep" is also the start of the other entry's name, so a removal that matched by prefix
        // would take both files.
        const QString drop = loginfixture::writeEntry("drop.desktop", "Keep", "/opt/drop");
        LoginItems window;
        window.show();
        QVERIFY(window.ProgressLabel->isVisible());
        // The listing is complete when this call returns, so the checks below need no waiting.
        window.FindLoginItems();
        QVERIFY(!window.ProgressLabel->isVisible());
        QVERIFY(window.treeWidget->isVisible());
        // The entry written second comes first here, which makes row 0 below the one that belongs
        // to drop.desktop.
        QCOMPARE(rowNames(window.treeWidget), (QStringList{"Keep", "Keep 'me' $(x)"}));
        QVERIFY(!window.HideButton->isEnabled());

        window.treeWidget->topLevelItem(0)->setCheckState(0, Qt::Checked);
        // Setting a check state from code does not emit itemClicked as a mouse click would, so the
        // test emits it by hand.
        emit window.treeWidget->itemClicked(window.treeWidget->topLevelItem(0), 0);
        QVERIFY(window.HideButton->isEnabled());
        QTest::mouseClick(window.HideButton, Qt::LeftButton);
        QCOMPARE(rowNames(window.treeWidget), QStringList{"Keep 'me' $(x)"});
        QVERIFY(!QFile::exists(drop));
        QVERIFY(QFile::exists(keep));
        // The entry that is left has moved up to row 0 and must not take over the check mark of
        // the row removed from there.
        QCOMPARE(window.treeWidget->topLevelItem(0)->checkState(0), Qt::Unchecked);
    }

    // A name that draws like another's shows spelled out, and its row
    // removes that item by the name as listed, not the look-alike.
    void loginItemNamesShowApart()
    {
        vextest::ScopedRoot root;
        const QString plain = loginfixture::writeEntry("plain.desktop", "Keep", "/opt/keep");
        // U+FE0F is a variation selector that draws nothing by itself. Both entries also have the
        // same program path, so the name alone tells them apart.
        const QString odd = loginfixture::writeEntry("odd.desktop", QStringLiteral("Ke\uFE0Fep"), "/opt/keep");
        LoginItems window;
        window.show();
        window.FindLoginItems();
        QStringList names = rowNames(window.treeWidget);
        // Row order is not the point here. After sorting, the spelled-out name comes first,
        // because its third character, a backslash (0x5C), is below the "e" (0x65) of "Keep".
        names.sort();
        QCOMPARE(names, (QStringList{"Ke\\ufe0fep", "Keep"}));
        QTreeWidgetItem *row = window.treeWidget->topLevelItem(rowNames(window.treeWidget).indexOf("Ke\\ufe0fep"));
        row->setCheckState(0, Qt::Checked);
        emit window.treeWidget->itemClicked(row, 0);
        QTest::mouseClick(window.HideButton, Qt::LeftButton);
        QCOMPARE(rowNames(window.treeWidget), QStringList{"Keep"});
        QVERIFY(!QFile::exists(odd));
        QVERIFY(QFile::exists(plain));
    }

    void removeActsOnlyWhileARowIsChecked()
    {
        vextest::ScopedRoot root;
        LoginItems window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget *tree = window.treeWidget;
        // Rows are looked up by index at each call, so no item pointer is kept across steps that
        // list or remove entries.
        const auto click = [tree](int row, Qt::CheckState state) {
            tree->topLevelItem(row)->setCheckState(0, state);
            emit tree->itemClicked(tree->topLevelItem(row), 0);
        };
        // Stays null until the first step with an enabled button, so the two steps before it have
        // nothing to compare with. From then on, each disabled look must differ from the latest
        // enabled one.
        QImage enabledLook;
        struct Step {
            const char *what;
            std::function<void()> act;
            bool enabled;
            // Steps that give no check of their own pass here. The keyboard step gives one, so a
            // key press that ticked nothing is reported before the button's state is looked at.
            std::function<bool()> done = [] { return true; }; // what the act brings about
        };
        // The order matters, since each step starts from what the one before left. Row 0 is ticked
        // and unticked, Space then ticks row 1 (Beta), and Remove takes it, which is why only
        // Alpha is left at the end.
        const Step steps[] = {
            {"nothing listed", [&] { window.FindLoginItems(); }, false},
            {"listed, none checked",
             [&] {
                 loginfixture::writeEntry("a.desktop", "Alpha", "/opt/alpha");
                 loginfixture::writeEntry("b.desktop", "Beta", "/opt/beta");
                 window.FindLoginItems();
             },
             false},
            {"one checked", [&] { click(0, Qt::Checked); }, true},
            {"unchecked again", [&] { click(0, Qt::Unchecked); }, false},
            {"checked from the keyboard",
             [&] {
                 tree->setFocus();
                 tree->setCurrentItem(tree->topLevelItem(1));
                 // Space toggles the box of the current item, and the test emits no itemClicked
                 // this time: the button has to follow a check made without the mouse.
                 QTest::keyClick(tree, Qt::Key_Space);
             },
             true, [&] { return tree->topLevelItem(1)->checkState(0) == Qt::Checked; }},
            {"after Remove took the checked item", [&] { QTest::mouseClick(window.HideButton, Qt::LeftButton); },
             false},
        };
        for (const Step &step : steps) {
            step.act();
            QVERIFY2(step.done(), step.what);
            QVERIFY2(window.HideButton->isEnabled() == step.enabled, step.what);
            // A button that cannot act looks so.
            const QImage look = window.HideButton->grab().toImage();
            if (step.enabled)
                enabledLook = look;
            else if (!enabledLook.isNull())
                QVERIFY2(look != enabledLook, step.what);
        }
        QCOMPARE(rowNames(tree), QStringList{"Alpha"});
    }

    void memoryWindowMeasuresAndCleansUp()
    {
        vextest::ScopedRoot root;
        QTemporaryDir data;
        strTmpMemoryInfoPath = data.filePath("MemInfo.cht");
        QWidget from;
        from.show();
        QMemoryCleanUpAnalyseWidget memory;
        memory.enterFrom(&from);
        QVERIFY(!from.isVisible());
        QVERIFY(memory.FrameMemGif->isVisible());
        QCOMPARE(memory.LabelCleanUp2->text(), QString("Scanning System Memory"));
        // The measurement ends later, from the event loop, which this macro keeps running while it
        // waits. The busy view can therefore be checked straight after enterFrom().
        QTRY_VERIFY_WITH_TIMEOUT(memory.FrameRightMemory->isVisible(), 60000);
        QVERIFY(!memory.FrameMemGif->isVisible());
        QVERIFY(memory.CleanUpNow_Button->isVisible());
        QVERIFY(QRegularExpression("^\\d+%$").match(memory.LabelPercentMem->text()).hasMatch());
        QVERIFY(nMemPercentUsed > 0);
        // The figures depend on the machine, so the label is checked for its form only and the bar
        // against the global the measurement fills.
        QCOMPARE(memory.ProgressBarMem->value(), nMemPercentUsed);
        QVERIFY(memory.LabelSpaceMem->text().endsWith("GB"));
        QFile chart(strTmpMemoryInfoPath);
        QVERIFY(chart.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = chart.readAll().split('\n');
        // Three lines that each end in a line break split into four pieces, the last one empty.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(0).startsWith("Wired,") && lines.at(1).startsWith("Used,") && lines.at(2).startsWith("Free,"));
        chart.close();

        // The spy has to exist before the click, or an early signal would go uncounted.
        QSignalSpy results(&memory, SIGNAL(ShowMemoryCleanUpResultWin()));
        QTest::mouseClick(memory.CleanUpNow_Button, Qt::LeftButton);
        QVERIFY(memory.FrameMemGif->isVisible());
        QVERIFY(!memory.CleanUpNow_Button->isVisible());
        QCOMPARE(memory.LabelCleanUp2->text(), QString("Cleaning System Memory"));
        QVERIFY(memory.m_pCleanUpTimer);
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 60000);
        // The timer pointer marks a clean-up in progress: set after the click, null again once the
        // result has been announced.
        QVERIFY(!memory.m_pCleanUpTimer);
        QVERIFY(memory.FrameRightMemory->isVisible());
        // The path is a global and would otherwise go on naming a file in a temporary folder that
        // is deleted with this test.
        strTmpMemoryInfoPath.clear();
    }

    void measurementWithoutFiguresEndsTheBusyView()
    {
        vextest::ScopedRoot root;
        QTemporaryDir tools;
        for (const char *name : {"top", "system_profiler"}) {
            QFile f(tools.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nexit 1\n");
            // Closed before anything runs it, because Linux refuses to execute a file that is
            // still open for writing.
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        }
        qputenv("VEXILON_TOOLS", tools.path().toUtf8());
        QWidget from;
        QMemoryCleanUpAnalyseWidget memory;
        memory.enterFrom(&from);
        QTRY_VERIFY_WITH_TIMEOUT(memory.FrameRightMemory->isVisible(), 60000);
        // Both tools fail without printing anything, so the window must leave the busy view and
        // show zero rather than wait for figures.
        QCOMPARE(memory.LabelPercentMem->text(), QString("0%"));
        QCOMPARE(memory.ProgressBarMem->value(), 0);
    }

    void tabsLeadBetweenTheWindows()
    {
        vextest::ScopedRoot root;
        loginfixture::writeEntry("one.desktop", "One", "/opt/one");
        QWidget home;
        LoginItems login;
        QMemoryCleanUpAnalyseWidget memory;
        // The windows reach each other through these globals. They point at objects on this test's
        // stack, hence the reset to null at the end.
        pQSelectVolume = &home;
        pLogLoginItems = &login;
        pGlobalMemoryCleanUpAnalyseWidget = &memory;
        windowNumber = 1;
        // A position of its own makes the geometry comparison below meaningful: the memory window
        // has to open where the login window stood.
        login.move(30, 40);
        login.show();
        login.FindLoginItems();

        QTest::mousePress(login.tab(ToolTab::Ram), Qt::LeftButton);
        QVERIFY(memory.isVisible());
        QVERIFY(!login.isVisible());
        QCOMPARE(memory.geometry(), login.geometry());
        // Leaving the window empties its list. Coming back must fill it again, as the test does
        // not call FindLoginItems() a second time.
        QCOMPARE(login.treeWidget->topLevelItemCount(), 0);
        QVERIFY(memory.tab(ToolTab::Ram)->isDown());
        QTRY_VERIFY_WITH_TIMEOUT(memory.FrameRightMemory->isVisible(), 60000);

        QTest::mousePress(memory.tab(ToolTab::LoginItem), Qt::LeftButton);
        QVERIFY(login.isVisible());
        QVERIFY(!memory.isVisible());
        QCOMPARE(rowNames(login.treeWidget), QStringList{"One"});
        QVERIFY(login.tab(ToolTab::LoginItem)->isDown());
        // This tab was pressed earlier and never sent a release, so it would still look held down
        // if the window did not reset it on return.
        QVERIFY(!login.tab(ToolTab::Ram)->isDown());

        QTest::mousePress(login.tab(ToolTab::Vexilon), Qt::LeftButton);
        QVERIFY(home.isVisible());
        QVERIFY(!login.isVisible());

        pQSelectVolume = nullptr;
        pLogLoginItems = nullptr;
        pGlobalMemoryCleanUpAnalyseWidget = nullptr;
    }

    // Widths are in pixels. Japanese and Chinese have no rows because their layout sets no sizes;
    // the end of each row's run covers Japanese instead.
    void layoutsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tabWidth");
        QTest::addColumn<int>("loginTabWidth");
        QTest::addColumn<int>("cleanUpWidth");
        QTest::newRow("German") << int(GlobalApp::German) << 1060 << 105 << 105 << 145;
        QTest::newRow("French") << int(GlobalApp::French) << 1058 << 134 << 146 << 165;
        QTest::newRow("Italian") << int(GlobalApp::Italian) << 980 << 117 << 127 << 145;
        QTest::newRow("Spanish") << int(GlobalApp::Spanish) << 1100 << 117 << 124 << 170;
        QTest::newRow("English") << int(GlobalApp::English) << 960 << 86 << 86 << 145;
    }
    void layoutsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, width);
        QFETCH(int, tabWidth);
        QFETCH(int, loginTabWidth);
        QFETCH(int, cleanUpWidth);
        vextest::ScopedRoot root;
        LoginItems login;
        QMemoryCleanUpAnalyseWidget memory;
        // Set after both windows are built, so the sizes checked below must come from
        // SetFixedSizeWidget().
        setLanguage(GlobalApp::Language(language));
        for (ToolWindowShell *w : {static_cast<ToolWindowShell *>(&login), static_cast<ToolWindowShell *>(&memory)}) {
            w->SetFixedSizeWidget();
            QCOMPARE(w->width(), width);
            QCOMPARE(w->tab(ToolTab::Ram)->width(), tabWidth);
            QCOMPARE(w->tab(ToolTab::LoginItem)->width(), loginTabWidth);
        }
        QCOMPARE(memory.CleanUpNow_Button->width(), cleanUpWidth);
        // Side captions without padding blanks: the side-bar look places them.
        QCOMPARE(login.m_pLoginItemsButton->text(), login.m_pLoginItemsButton->text().trimmed());
        QCOMPARE(memory.m_pMemoryButton->text(), memory.m_pMemoryButton->text().trimmed());
        // Japanese and Chinese keep what the last layout left.
        setLanguage(GlobalApp::Japanese);
        login.SetFixedSizeWidget();
        memory.SetFixedSizeWidget();
        // In the German row, for example, both windows must still be 1060 wide after the switch to
        // Japanese.
        QCOMPARE(login.width(), width);
        QCOMPARE(memory.width(), width);
    }
};

// The tests show real widgets, so they need the QApplication this macro creates.
QTEST_MAIN(TestToolWindows)
#include "test_tool_windows.moc"
