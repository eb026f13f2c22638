// The home window: navigation, close paths, scan launch, running size, stop
// schedule, help and support addresses, the notice where nothing opens a
// page, per-language layouts.
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/NavigationNotices.h"
#include "dialogs/OpenFailedNotice.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/UrlOpener.h"
#include "scan/ScanWorkers.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowTexts.h"
#include "common/Language.h"
#include "common/HomeGlobals.h"
#include "common/MyButtonToolBar.h"
#include "windows/home/QSelectVolume.h"
#include "windows/home/ScanStopSchedule.h"
#include "tools/loginitems/LoginItems.h"
#include "tools/memory/QMemoryCleanUpAnalyseWidget.h"
#include "dialogs/DialogGlobals.h"
#include "scan/QScan.h"
#include "scan/ScanGlobals.h"
#include "scan/MyButton.h"
#include "update/QCheckUpdate.h"
#include "uninstaller/QUninstaller.h"
#include "common/PrefGlobals.h"
#include "preferences/QVexilonMacSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include "dialogs/QPopupDialog.h"
#include "dialogs/StopDialogs.h"
#include "tests/scan/ScanTestSupport.h"

#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <thread>

// Drives one real home window with simulated clicks and signals and checks what the user would
// meet: which window shows, which tab is down, what is asked and which address is opened. Two
// toolshell hooks take the place of the dialogs and the quit, so questions land in m_asked,
// answers come from m_answers and a quit only adds to m_quits. Preferences reach the code through
// a plist that writePrefs replaces, and a scan starts from the globals bBoot and m_SelectedDrive.
// The window and these globals outlive a test, so a test that starts a scan leaves it through
// GoBack and clears the selection.
Q_DECLARE_METATYPE(ToolTab)

// How the "Stop Scan" question meets the end of the scan.
enum class StopRace { OpenWhenScanEnds, YesAfterScanEnded, YesWhileRunning };
// QTest::addColumn and QFETCH need the type known to Qt's meta-type system. The macro has to stand
// outside any namespace and after the enum.
Q_DECLARE_METATYPE(StopRace)

namespace {
// Static storage starts as zeros, so read through a Drive pointer every field is zero, the mount
// point included. A Drive has to fit into the 4096 bytes, and the alignment has to suit its widest
// field.
alignas(16) unsigned char g_fakeDrive[4096];

// Sets all the language flags, so nothing is left over from the test before. With no argument
// English is on; setLanguage(true) gives German and setLanguage(false, true) Japanese. At most one
// argument should be true, as nothing here makes the two exclude each other.
void setLanguage(bool de = false, bool ja = false)
{
    pApp.bGerman = de;
    pApp.bFrench = pApp.bItalian = pApp.bSpanish = pApp.bChinese = false;
    pApp.bJapanese = ja;
    pApp.bEnglish = !de && !ja;
}

// Collects the text of each tab that is down. Comparing the result with a list of one entry
// therefore proves two things at once: the right tab is down and no second one is.
QStringList downTabs(QSelectVolume *home)
{
    QStringList out;
    for (ToolTab t : {ToolTab::Vexilon, ToolTab::Ram, ToolTab::Uninstall, ToolTab::LoginItem, ToolTab::Preferences})
        if (home->tab(t)->isDown())
            out << home->tab(t)->text();
    return out;
}
} // namespace

// The slots run in the order written and share m_home. The order matters at both ends:
// startsOnHomeTabAndStartView needs a window nobody has touched, and the language switch comes
// last.
class TestHomeWindow : public QObject
{
    Q_OBJECT
    vextest::ScopedRoot *m_root = nullptr;
    QSelectVolume *m_home = nullptr;
    // Questions in the order they were asked, so a test can check the kind of each as well as
    // their number.
    QList<toolshell::Question> m_asked;
    // Used up from the front, one for each question. When the list is empty the answer is false,
    // which means an unexpected question is declined and still shows up in m_asked.
    QList<bool> m_answers;
    // Counts calls of the quit hook, which replaces the real end of the program; without it the
    // first accepted close would end the test run.
    int m_quits = 0;

    // The old file is removed first, so a key missing from prefs is truly absent and not left from
    // an earlier test. A failed QVERIFY in here marks the test as failed but returns only from
    // this helper, so the caller still runs on.
    void writePrefs(const QVariantMap &prefs)
    {
        QFile::remove(strPrefFileSettingPath);
        QVERIFY(vex::writePlistFile(strPrefFileSettingPath, prefs));
    }

private slots:
    void initTestCase()
    {
        m_root = new vextest::ScopedRoot;
        strPrefFileSettingPath = m_root->path() + "/data/VexilonMacSettings.plist";
        strPlistPath = m_root->path() + "/data/VexilonMacLink.plist";
        // Both variables must name the same file: helpAndSupportAddresses writes its links to
        // strPlistPath and expects the window to find them.
        pApp.strLinkPlistPath = strPlistPath;
        // The blank in the folder name is wanted. It shows up as %20 in the help addresses
        // compared later, which proves that the path is encoded as a file URL.
        HelpFilePath = m_root->path() + "/My Help";
        QDir().mkpath(m_root->path() + "/data");
        setLanguage();
        // The paths, the language and both hooks are set before the window is built, so that
        // nothing during its construction can read an old path or open a question nobody answers.
        toolshell::setAsker([this](toolshell::Question q) {
            m_asked << q;
            return m_answers.isEmpty() ? false : m_answers.takeFirst();
        });
        toolshell::setQuitHook([this] { ++m_quits; });
        // The first build of the preferences window saves and offers to store
        // a scheduler password; the test answers Cancel.
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        m_home = new QSelectVolume(nullptr);
        m_home->SetFixedSizeWidget();
        m_home->show();
        // Later tests send mouse events and compare positions, which are dependable only once the
        // window system has shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(m_home));
    }

    void cleanupTestCase()
    {
        delete m_home;
        // The four pointers have different types, and a braced list in a for loop needs one common
        // type, hence the casts to QWidget.
        for (QWidget *w : {static_cast<QWidget *>(pLogLoginItems), static_cast<QWidget *>(pGlobalUninstaller),
                           static_cast<QWidget *>(pGlobalMemoryCleanUpAnalyseWidget),
                           static_cast<QWidget *>(m_pGlobalVexilonMacSettings)})
            delete w;
        // The hooks capture this and would be left pointing at a dead test object, so they are
        // emptied here.
        toolshell::setAsker({});
        toolshell::setQuitHook({});
        delete m_root;
    }

    // QtTest calls this before every test function and every data row. It clears only the records
    // of the hooks; scan flags, language and selection are left to the tests themselves.
    void init()
    {
        m_asked.clear();
        m_answers.clear();
        m_quits = 0;
    }

    void startsOnHomeTabAndStartView()
    {
        QCOMPARE(downTabs(m_home), QStringList{"Vexilon"});
        QVERIFY(m_home->RightFrame->isVisible());
        QVERIFY(!m_home->RightFrameGIF->isVisible());
        QVERIFY(!m_home->CancelButton->isVisible());
        QVERIFY(!m_home->m_pButtonBack->isEnabled());
        QVERIFY(!m_home->m_pButtonNext->isEnabled());
        QVERIFY(!m_home->DriveTreeWidget->header()->isVisible());
        QCOMPARE(m_home->DriveTreeWidget->columnCount(), 7);
        // Column 1 holds the id by which a clicked row finds its Drive record, so it must exist
        // but stay out of sight.
        QVERIFY(m_home->DriveTreeWidget->isColumnHidden(1));
    }

    void pressOnTabNavigatesOnce_data()
    {
        QTest::addColumn<ToolTab>("which");
        QTest::newRow("memory") << ToolTab::Ram;
        QTest::newRow("uninstaller") << ToolTab::Uninstall;
        QTest::newRow("login items") << ToolTab::LoginItem;
        QTest::newRow("preferences") << ToolTab::Preferences;
    }
    // Presses a tab, checks the window it leads to, then goes back, once for each tool. The press
    // and the release are sent separately to show that the press does all the work and the release
    // adds no second step.
    void pressOnTabNavigatesOnce()
    {
        QFETCH(ToolTab, which);
        // Indexed by the number of the enum value, so the order must follow ToolTab. The first
        // entry is null because the home tab opens no other window and has no data row.
        QWidget *targets[] = {nullptr, pGlobalMemoryCleanUpAnalyseWidget, pGlobalUninstaller, pLogLoginItems,
                              m_pGlobalVexilonMacSettings};
        QWidget *target = targets[static_cast<int>(which)];
        // An explicit position makes the later comparison worth something: the tool window has to
        // take over this corner rather than its own default place.
        m_home->move(40, 30);
        const QRect before = m_home->geometry();
        // Hidden beforehand, so that a visible tree afterwards can only come from the navigation.
        static_cast<LoginItems *>(pLogLoginItems)->treeWidget->hide();
        windowNumber = 0;

        MyButtonToolBar *tab = m_home->tab(which);
        QTest::mousePress(tab, Qt::LeftButton);
        // The press alone has moved on, before any release.
        QVERIFY(target->isVisible());
        QVERIFY(!m_home->isVisible());
        QTest::mouseRelease(tab, Qt::LeftButton);
        QCOMPARE(downTabs(m_home), QStringList{tab->text()});
        // The mark 1 records that the tool was opened from the home window; from the scan results
        // it is 2, as resultsToolsLeadBackToResults checks.
        QCOMPARE(windowNumber, 1);
        QCOMPARE(windowGeometry, before);
        QCOMPARE(target->geometry().topLeft(), before.topLeft());
        // The way in asks for the login items: the list replaces the busy view.
        if (which == ToolTab::LoginItem)
            QVERIFY(static_cast<LoginItems *>(pLogLoginItems)->treeWidget->isVisible());
        // Every window draws its tabs in the home window's tab font.
        const QFontInfo homeFont(m_home->tab(ToolTab::Vexilon)->font());
        QCOMPARE(homeFont.pointSize(), 13);
        const QList<MyButtonToolBar *> tabs = target->findChildren<MyButtonToolBar *>();
        // Without this a window with no such tabs would pass the loop below unchecked.
        QVERIFY(tabs.size() >= 5);
        for (MyButtonToolBar *t : tabs) {
            const QFontInfo f(t->font());
            QVERIFY2(f.pointSize() == homeFont.pointSize() && f.family() == homeFont.family(), qPrintable(t->text()));
        }

        // The clean-up tab of the other window leads back home with the home
        // tab down; the preferences window has its own way back.
        if (auto *shell = qobject_cast<ToolWindowShell *>(target)) {
            QTest::mousePress(shell->tab(ToolTab::Vexilon), Qt::LeftButton);
        } else {
            // The preferences window is no ToolWindowShell, so the test hides it and brings back
            // the home window and its pressed picture by hand.
            target->hide();
            m_home->show();
            m_home->OnShowPressImageVexilon();
        }
        QVERIFY(m_home->isVisible());
        QVERIFY(!target->isVisible());
        QCOMPARE(downTabs(m_home), QStringList{"Vexilon"});
    }

    void preferencesTickIosBackupFromPlist()
    {
        // The order counts: after the pass with the key set, the pass with an empty plist shows
        // that a missing key clears the tick instead of keeping the old one.
        for (bool on : {true, false}) {
            writePrefs(on ? QVariantMap{{"iOSLargeFileClean", true}} : QVariantMap{});
            QTest::mousePress(m_home->m_pButtonPreferences, Qt::LeftButton);
            QCOMPARE(m_pGlobalVexilonMacSettings->IOSBackupCheckBox->isChecked(), on);
            QVERIFY(bReset);
            QCOMPARE(windowNumberForLoginItem, 1);
            m_pGlobalVexilonMacSettings->hide();
            m_home->show();
            m_home->OnShowPressImageVexilon();
        }
    }

    void homeTabPressOnlyChangesPictures()
    {
        QTest::mouseClick(m_home->m_pButtonVexilon, Qt::LeftButton);
        QVERIFY(m_home->isVisible());
        QCOMPARE(downTabs(m_home), QStringList{"Vexilon"});
        QVERIFY(m_home->m_pButtonVexilon->styleSheet().contains("img_VexilonPressed.png"));
        QVERIFY(m_home->m_pButtonRam->styleSheet().contains("img_RamMemoryNormal.png"));
    }

    void closeButtonWhileScanning()
    {
        bLargeFile = true;
        QTest::mouseClick(m_home->m_pButtonClose, Qt::LeftButton);
        // Cleared before the checks, because a failing QCOMPARE returns at once and would leave
        // later tests with a scan that seems to run.
        bLargeFile = false;
        // With a scan flag set the button asks a different question from the usual VolumeClose. No
        // answer was queued, so the reply is false and nothing quits.
        QCOMPARE(m_asked, QList<toolshell::Question>{toolshell::Question::VolumeCloseOnRun});
        QCOMPARE(m_quits, 0);
        QVERIFY(m_home->isVisible());
    }

    void closeButtonAsksExit()
    {
        // One refusal and one consent in the same test: the question must come both times, but
        // only the second click may reach the quit hook.
        m_answers = {false};
        QTest::mouseClick(m_home->m_pButtonClose, Qt::LeftButton);
        QCOMPARE(m_quits, 0);
        m_answers = {true};
        QTest::mouseClick(m_home->m_pButtonClose, Qt::LeftButton);
        QCOMPARE(m_asked, (QList<toolshell::Question>{toolshell::Question::VolumeClose, toolshell::Question::VolumeClose}));
        QCOMPARE(m_quits, 1);
    }

    void realQuestionsAnswerThroughTheDialogs()
    {
        // An empty asker brings back the real dialogs. Each queued answer names a dialog and the
        // button to press in it, so no dialog waits for a user.
        toolshell::setAsker({});
        QPopupDialog::queueAnswer("QVolumeClose", "CancelButton");
        QTest::mouseClick(m_home->m_pButtonClose, Qt::LeftButton);
        QCOMPARE(m_quits, 0);
        QPopupDialog::queueAnswer("QVolumeClose", "StartButton");
        QTest::mouseClick(m_home->m_pButtonClose, Qt::LeftButton);
        QCOMPARE(m_quits, 1);
        // Nothing left in the queue proves that both dialogs really came up and took their
        // answers.
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 0);
        // The recording asker goes back in, since the tests that follow read m_asked.
        toolshell::setAsker([this](toolshell::Question q) {
            m_asked << q;
            return m_answers.isEmpty() ? false : m_answers.takeFirst();
        });
    }

    // The close button and a close request from the system take different ways. Here the question
    // is EventClose even with bCacheStarted set, where the button would ask VolumeCloseOnRun.
    void closeRequestAsksEvenDuringScan()
    {
        bCacheStarted = true;
        m_answers = {false, true};
        QCloseEvent no;
        // The event is sent straight to the window instead of through close(), so its accepted
        // flag can be read, and the accepted one does not hide the window for the tests after it.
        QCoreApplication::sendEvent(m_home, &no);
        QVERIFY(!no.isAccepted());
        QCOMPARE(m_quits, 0);
        QCloseEvent yes;
        QCoreApplication::sendEvent(m_home, &yes);
        QVERIFY(yes.isAccepted());
        QCOMPARE(m_quits, 1);
        bCacheStarted = false;
        QCOMPARE(m_asked, (QList<toolshell::Question>{toolshell::Question::EventClose, toolshell::Question::EventClose}));
    }

    // Row 67 is the last one that drags and row 68 the first that does not. The two neighbours pin
    // the limit exactly; points further apart would miss a shift by one.
    void dragOnlyFromTopBand()
    {
        m_home->move(100, 100);
        const QPoint start = m_home->pos();
        for (int y : {67, 68}) {
            // Each pass starts from the same place, otherwise the move made at 67 would look like
            // a move at 68.
            m_home->move(start);
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, y), m_home->mapToGlobal(QPoint(300, y)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_home, &press);
            QMouseEvent move(QEvent::MouseMove, QPointF(310, y + 20), m_home->mapToGlobal(QPoint(310, y + 20)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_home, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(310, y + 20), m_home->mapToGlobal(QPoint(310, y + 20)),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_home, &release);
            QCOMPARE(m_home->pos() != start, y == 67);
            // The release has to clear the drag flag, or the window would go on following the
            // mouse.
            QVERIFY(!dragged);
        }
    }

    // A boot volume reads the plain keys and any other volume those ending in ForPurloc. The rows
    // cross the two sets: keys of the wrong set must count as nothing chosen, so three of the four
    // rows refuse to start.
    void categoryKeysDecideTheScan_data()
    {
        QTest::addColumn<bool>("boot");
        QTest::addColumn<QVariantMap>("prefs");
        QTest::addColumn<bool>("starts");
        QTest::newRow("boot, only duplicates") << true << QVariantMap{{"DuplicateFileClean", true}} << true;
        QTest::newRow("boot, all absent") << true << QVariantMap{} << false;
        QTest::newRow("boot, only other-volume keys")
            << true
            << QVariantMap{{"LargeFileCleanForPurloc", true}, {"DuplicateFileCleanForPurloc", true},
                           {"LanguagesCleanForPurloc", true}}
            << false;
        QTest::newRow("other, boot keys only")
            << false << QVariantMap{{"UserCachesClean", true}, {"LargeFileCleanForPurloc", false}} << false;
    }
    void categoryKeysDecideTheScan()
    {
        QFETCH(bool, boot);
        QFETCH(QVariantMap, prefs);
        QFETCH(bool, starts);
        writePrefs(prefs);
        bBoot = boot;
        m_SelectedDrive = reinterpret_cast<Drive *>(g_fakeDrive);
        // A scan that starts gets a new QScan, while a refused one leaves the old pointer.
        // Comparing the pointer before and after therefore tells which way OnStart went, even when
        // earlier tests have scanned already.
        QScan *before = m_home->m_pScan;
        m_home->OnStart();
        QCOMPARE(m_home->m_pScan != before, starts);
        if (starts) {
            QVERIFY(m_home->RightFrameGIF->isVisible());
            QVERIFY(m_home->CancelButton->isVisible());
            QVERIFY(!m_home->m_pButtonRam->isEnabled());
            QCOMPARE(m_home->LabelSizeGIF->text(), QStringLiteral("0.0 KB"));
            // Let the stand-in scan finish and hand back.
            QTRY_VERIFY_WITH_TIMEOUT(!anyCategoryStarted(), 5000);
            QVERIFY(m_home->m_pScan->isVisible());
            // Going back as the results window would restores the start view, which the next row
            // depends on.
            emit m_home->m_pScan->GoBack(false);
            QVERIFY(m_home->RightFrame->isVisible());
            QVERIFY(m_home->m_pButtonRam->isEnabled());
        } else {
            QVERIFY(m_home->m_pNotice);
            auto *box = qobject_cast<QSettingNotCheckedInfo *>(m_home->m_pNotice.data());
            QVERIFY(box && box->isVisible());
            QCOMPARE(box->LabelInfo1->text(), QStringLiteral("No item selected for scanning."));
            // A refusal must leave the whole page usable: the tree, the tabs and the start view
            // are checked while the notice is still open.
            QVERIFY(m_home->DriveTreeWidget->isEnabled());
            QVERIFY(m_home->m_pButtonRam->isEnabled());
            QVERIFY(m_home->RightFrame->isVisible());
            box->ButtonOKSettingCheckInfo->click();
            // The notice is deleted through the event loop after the click, so the pointer becomes
            // null a little later and has to be waited for.
            QTRY_VERIFY(!m_home->m_pNotice);
        }
        m_SelectedDrive = nullptr;
    }

    void otherVolumeWithoutMountPointIsRefused()
    {
        // The category key is set on purpose. With something to scan for, the refusal can only
        // come from the missing mount point of the zeroed record.
        writePrefs({{"LargeFileCleanForPurloc", true}});
        bBoot = false;
        m_SelectedDrive = reinterpret_cast<Drive *>(g_fakeDrive);
        QScan *before = m_home->m_pScan;
        m_home->OnStart();
        QCOMPARE(m_home->m_pScan, before);
        auto *box = qobject_cast<QMessageBox *>(m_home->m_pNotice.data());
        QVERIFY(box && box->text().contains("not mounted"));
        box->close();
        m_SelectedDrive = nullptr;
    }

    void rowsFollowTheKeys()
    {
        // The junk row stands for several keys, and one that is true is enough: PhotoJunkClean
        // shows it although SystemJunkClean is false.
        writePrefs({{"PhotoJunkClean", true}, {"SystemJunkClean", false}, {"LargeFileClean", false}});
        bBoot = true;
        m_home->ShowGeneralSetting();
        // isHidden() reads the row's own state; isVisible() would also depend on whether the
        // window around it is on screen.
        QVERIFY(!m_home->m_pLabelJunk->isHidden());
        QVERIFY(m_home->m_pLabelLarge->isHidden());
        // An absent key keeps what the row showed.
        writePrefs({});
        m_home->ShowGeneralSetting();
        QVERIFY(m_home->m_pLabelLarge->isHidden());
        QVERIFY(m_home->m_pImageLarge->isHidden());
        bBoot = false;
        // On another volume the true UserCachesClean has no effect and the cache row disappears,
        // while the large-file row comes back through its ForPurloc key.
        writePrefs({{"UserCachesClean", true}, {"LargeFileCleanForPurloc", true}});
        m_home->ShowGeneralSetting();
        QVERIFY(m_home->m_pLabelCache->isHidden());
        QVERIFY(m_home->m_pLabelTrash->isHidden());
        QVERIFY(!m_home->m_pLabelLarge->isHidden());
        m_home->SetImageLarge();
        m_home->SetImageLarge();
        QVERIFY(!m_home->m_pImageLarge->pixmap()->isNull() || m_home->m_pImageLarge->movie() == nullptr);
    }

    // System junk, languages, trash, large files and duplicates report through
    // signals of their own, which must reach the found size like the others.
    void ownSizeReportsCountInTheFoundSize_data()
    {
        // Signals are named as text because the test emits them through the meta-object. The
        // category travels as its index and is turned back with categoryAt().
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("category");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("system junk") << "SystemJunkClean" << index(ScanCategory::SystemJunk)
                                     << QByteArray("CSSystemJunkSize");
        QTest::newRow("languages") << "LanguagesClean" << index(ScanCategory::Languages)
                                   << QByteArray("CSLanguageSize");
        QTest::newRow("trash") << "TrashesLeftOversClean" << index(ScanCategory::TrashLeftOvers)
                               << QByteArray("CSTrasheLeftoverSize");
        QTest::newRow("large files") << "LargeFileClean" << index(ScanCategory::LargeFiles)
                                     << QByteArray("CSLargeSize");
        QTest::newRow("duplicates") << "DuplicateFileClean" << index(ScanCategory::Duplicates)
                                    << QByteArray("CSDuplicateSize");
    }
    void ownSizeReportsCountInTheFoundSize()
    {
        QFETCH(QString, key);
        QFETCH(int, category);
        QFETCH(QByteArray, signal);
        writePrefs({{key, true}});
        bBoot = true;
        m_SelectedDrive = reinterpret_cast<Drive *>(g_fakeDrive);
        m_home->OnStart();
        QVERIFY(m_home->m_pScan);
        ScanWorker *junk = m_home->m_pScan->workerOf(categoryAt(category));
        QVERIFY(junk);
        // The real scan has to be over first; its own reports would otherwise move CSGlobalSize
        // between reading it and comparing it.
        QTRY_VERIFY_WITH_TIMEOUT(!anyCategoryStarted(), 60000);
        const qint64 before = CSGlobalSize;
        // Emits the worker's signal from outside. A misspelt name or changed argument types make
        // invokeMethod return false, so the QVERIFY tells a broken call from a report that was not
        // counted.
        QVERIFY(QMetaObject::invokeMethod(junk->signalSource(), signal.constData(), Qt::DirectConnection,
                                          Q_ARG(qint64, 4096), Q_ARG(QString, QStringLiteral("/x"))));
        // The report may reach the window through the event loop, hence the wait. Every row uses
        // the path /x, and a path counts only once, so this also relies on a new scan forgetting
        // the paths of the last.
        QTRY_COMPARE(CSGlobalSize, before + 4096);
        emit m_home->m_pScan->GoBack(false);
        m_SelectedDrive = nullptr;
    }

    // After a scan every tool opened from the results leads back to the
    // results, not to the home window, at the rectangle it was left at.
    void resultsToolsLeadBackToResults_data()
    {
        QTest::addColumn<ToolTab>("which");
        QTest::newRow("memory") << ToolTab::Ram;
        QTest::newRow("uninstaller") << ToolTab::Uninstall;
        QTest::newRow("login items") << ToolTab::LoginItem;
        QTest::newRow("preferences") << ToolTab::Preferences;
    }
    // Goes from the results to a tool and back, with the home window hidden all the time. The
    // marks are cleared before the press so that the values read afterwards are its work.
    void resultsToolsLeadBackToResults()
    {
        QFETCH(ToolTab, which);
        writePrefs({{"UserCachesClean", true}});
        bBoot = true;
        m_SelectedDrive = reinterpret_cast<Drive *>(g_fakeDrive);
        m_home->OnStart();
        QScan *results = m_home->m_pScan;
        QVERIFY(results);
        QTRY_VERIFY_WITH_TIMEOUT(!anyCategoryStarted() && results->isVisible(), 60000);
        // The tabs of the results window may become usable later than the window itself, and a
        // press on a disabled tab would do nothing.
        QTRY_VERIFY_WITH_TIMEOUT(results->MemoryTab->isEnabled(), 60000);
        QVERIFY(!m_home->isVisible());

        // The two tables run in parallel and share the index from ToolTab; a change to the order
        // of one has to be made in the other as well.
        MyButton *resultTabs[] = {results->VexilonTab, results->MemoryTab, results->UninstallTab,
                                  results->LoginItemsTab, results->PreferencesTab};
        QWidget *targets[] = {nullptr, pGlobalMemoryCleanUpAnalyseWidget, pGlobalUninstaller, pLogLoginItems,
                              m_pGlobalVexilonMacSettings};
        QWidget *target = targets[static_cast<int>(which)];
        results->move(60, 40);
        const QRect left = results->geometry();
        windowNumber = 0;
        windowNumberForLoginItem = 0;
        bReset = false;

        QTest::mousePress(resultTabs[static_cast<int>(which)], Qt::LeftButton);
        QVERIFY(target->isVisible());
        QVERIFY(!results->isVisible());
        QVERIFY(!m_home->isVisible());
        // The mark 2 is what sends the tool's clean-up tab back to the results instead of the home
        // window.
        QCOMPARE(windowNumber, 2);
        QCOMPARE(windowGeometry, left);
        QCOMPARE(target->geometry().topLeft(), left.topLeft());
        QVERIFY(!results->VexilonTab->isDown());
        switch (which) {
        case ToolTab::Ram:
        case ToolTab::LoginItem:
            break;
        case ToolTab::Uninstall:
            QVERIFY(static_cast<QUninstaller *>(pGlobalUninstaller)->pageButtons[0]->isEnabled());
            break;
        default:
            QVERIFY(bReset);
            QCOMPARE(windowNumberForLoginItem, 2);
            break;
        }

        // The tool's clean-up tab, moved a little: the results come back there.
        target->move(left.topLeft() + QPoint(15, 10));
        // Read back after the move, as the window system may not place the window exactly where it
        // was asked to.
        const QRect moved = target->geometry();
        if (auto *shell = qobject_cast<ToolWindowShell *>(target))
            QTest::mousePress(shell->tab(ToolTab::Vexilon), Qt::LeftButton);
        else
            QTest::mousePress(m_pGlobalVexilonMacSettings->VexilonToolTab, Qt::LeftButton);
        QVERIFY(results->isVisible());
        QVERIFY(!target->isVisible());
        QVERIFY(!m_home->isVisible());
        QCOMPARE(results->geometry(), moved);
        QVERIFY(results->VexilonTab->isDown());
        QVERIFY(results->VexilonTab->styleSheet().contains("img_VexilonPressed.png"));

        emit results->GoBack(false);
        QVERIFY(m_home->isVisible());
        m_SelectedDrive = nullptr;
    }

    void resultsHelpAndUpdateCheck()
    {
        writePrefs({{"UserCachesClean", true}});
        bBoot = true;
        m_SelectedDrive = reinterpret_cast<Drive *>(g_fakeDrive);
        m_home->OnStart();
        QScan *results = m_home->m_pScan;
        QTRY_VERIFY_WITH_TIMEOUT(!anyCategoryStarted() && results->isVisible(), 60000);

        QList<QUrl> opened;
        // The opener holds a reference to the local list, so it must be taken out again before the
        // test returns.
        vex::setUrlOpener([&opened](const QUrl &u) {
            opened << u;
            return true;
        });
        pApp.bOnlineHelp = false;
        const QString browser = pApp.strBrowserName;
        // The stored browser name is emptied for the test and put back below, because it is
        // global.
        pApp.strBrowserName.clear();
        results->HelpButton->click();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toString(QUrl::FullyEncoded),
                 QStringLiteral("file://") + m_root->path() + QStringLiteral("/My%20Help/help/Vexilon_fpr_Volume_Mac.htm"));
        pApp.bOnlineHelp = true;
        setLanguage(false, true);
        results->HelpButton->click();
        QCOMPARE(opened.size(), 1);   // no page for Japanese
        setLanguage();
        vex::setUrlOpener({});
        pApp.strBrowserName = browser;

        // Keyboard activation of the Preferences tab checks for updates.
        pApp.bUpdateCheckByUser = false;
        // A key press activates a button without any mouse press, so only clicked() is sent. The
        // tab navigates on the press, which is why this way ends in the update check and not in
        // the preferences window.
        emit results->PreferencesTab->clicked();
        QVERIFY(results->m_pCheckUpdate);
        // With the results window as its parent, the check belongs to that window and is deleted
        // along with it.
        QCOMPARE(results->m_pCheckUpdate->parentWidget(), static_cast<QWidget *>(results));
        QVERIFY(pApp.bUpdateCheckByUser);
        // Gone before its answer could ask anything.
        delete results->m_pCheckUpdate.data();
        QVERIFY(!results->m_pCheckUpdate);
        emit results->GoBack(false);
        m_SelectedDrive = nullptr;
    }

    // The trash-and-leftovers worker reports through its own signal too.
    void trashReportsCountInTheFoundSize()
    {
        writePrefs({{"TrashesLeftOversClean", true}});
        bBoot = true;
        m_SelectedDrive = reinterpret_cast<Drive *>(g_fakeDrive);
        m_home->OnStart();
        QVERIFY(m_home->m_pScan);
        ScanWorker *trash = m_home->m_pScan->workerOf(ScanCategory::TrashLeftOvers);
        QVERIFY(trash);
        QTRY_VERIFY_WITH_TIMEOUT(!anyCategoryStarted(), 60000);
        const qint64 before = CSGlobalSize;
        QVERIFY(QMetaObject::invokeMethod(trash->signalSource(), "CSTrasheLeftoverSize", Qt::DirectConnection,
                                          Q_ARG(qint64, 8192), Q_ARG(QString, QStringLiteral("/x"))));
        QTRY_COMPARE(CSGlobalSize, before + 8192);
        emit m_home->m_pScan->GoBack(false);
        m_SelectedDrive = nullptr;
    }

    // Four threads report 250 files of 1024 bytes each, all with different paths: thread 2, for
    // instance, sends item500 to item749. A sum kept without care for threads would lose some of
    // the 1000 reports.
    void runningSizeFromWorkerThreads()
    {
        CSGlobalSize = 0;
        // Known paths are not counted again, so the record of them has to be emptied together with
        // the total.
        ResetFoundReports();
        std::vector<std::thread> workers;
        for (int t = 0; t < 4; ++t)
            workers.emplace_back([this, t] {
                for (int i = 0; i < 250; ++i)
                    m_home->OnCSCacheSize(1024, QStringLiteral("/Users/anna/Library/Caches/item%1").arg(t * 250 + i));
            });
        for (auto &w : workers)
            w.join();
        // The reports of other threads arrive through the event loop, which only runs again in
        // this wait. The goal is 1000 times 1024, or 1024000 bytes.
        QTRY_COMPARE(CSGlobalSize, qint64(1000 * 1024));
        QCOMPARE(m_home->LabelSizeGIF->text(), QStringLiteral("1000  KB"));
        QCOMPARE(strCSGlobalSize, QStringLiteral("1000  KB"));
        // A path a second category reports again is not found twice, in
        // whichever form the path comes.
        m_home->OnCSLargeSize(1024, QStringLiteral("/Users/anna/Library/Caches/item7"));
        // Items 7 and 8 were already reported by the first thread, the second here in the form
        // macPath gives it. Only the new path adds its 2048 bytes, which takes the total from 1000
        // to 1002 KB. Called on the main thread, the slot updates the total at once, so no wait is
        // needed.
        m_home->OnCSLargeSize(1024, vex::macPath(QStringLiteral("/Users/anna/Library/Caches/item8")));
        m_home->OnCSLargeSize(2048, QStringLiteral("/Users/anna/Library/Caches/other"));
        QCOMPARE(CSGlobalSize, qint64(1002 * 1024));
    }

    // Runs the schedule without real time: the timer only stores the delay and the function, and
    // fire() moves a clock on by that delay and calls it. Nearly four minutes of passes are
    // checked in an instant.
    void stopScheduleEndsWithTheScan()
    {
        ScanStopSchedule schedule;
        QList<QPair<int, std::function<void()>>> pending;
        schedule.setTimer([&](int ms, std::function<void()> fn) { pending.append({ms, std::move(fn)}); });
        int clock = 0;
        QList<int> passes;
        bool running = true;
        // The entry is taken off the list before it runs, since running it may add the next one.
        // The clock adds up the delays, so each of them counts from the pass before.
        auto fire = [&] {
            auto next = pending.takeFirst();
            clock += next.first / 1000;
            next.second();
        };
        schedule.start([&] { return running; }, [&] { passes << clock; });
        while (!pending.isEmpty())
            fire();
        // Five gaps of 15 seconds, then one of 150. After the pass at 225 the schedule gives up,
        // although running is still true.
        QCOMPARE(passes, (QList<int>{0, 15, 30, 45, 60, 75, 225}));
        QVERIFY(!schedule.isActive());

        // The workers end after the second pass: no pass reaches a later scan.
        passes.clear();
        clock = 0;
        schedule.start([&] { return running; }, [&] { passes << clock; });
        fire();
        // The schedule has to ask again each time a timer fires: the entry still waiting is
        // carried out by the loop below but may make no pass.
        running = false;
        while (!pending.isEmpty())
            fire();
        QCOMPARE(passes, (QList<int>{0, 15}));

        // A new scan cancels the passes of the stopped one.
        passes.clear();
        clock = 0;
        running = true;
        schedule.start([&] { return running; }, [&] { passes << clock; });
        schedule.cancel();
        while (!pending.isEmpty())
            fire();
        // The pass at 0 is there although no timer fired before cancel(), so the first pass is
        // made inside start() itself.
        QCOMPARE(passes, (QList<int>{0}));
    }

    // The same button means two things. Without a started scan a "Yes" sets only the flag checked
    // here first; with one running it stops the scan and starts the repeated stop passes.
    void stopQuestionPaths()
    {
        bStartScan = false;
        bRiroZuzedovStop = false;
        m_answers = {true};
        // The start view keeps this button hidden, so it is shown by hand to be clicked without a
        // scan.
        m_home->CancelButton->show();
        QTest::mouseClick(m_home->CancelButton, Qt::LeftButton);
        QVERIFY(bRiroZuzedovStop);
        QCOMPARE(m_asked, QList<toolshell::Question>{toolshell::Question::StopProcess});

        bStartScan = true;
        bCacheStarted = true;
        bScanStop = false;
        m_answers = {false};
        QTest::mouseClick(m_home->CancelButton, Qt::LeftButton);
        // A "No" must leave the scan alone. The flag is checked between the two clicks, as after
        // the second one the difference could no longer be seen.
        QVERIFY(!bScanStop);
        m_answers = {true};
        QTest::mouseClick(m_home->CancelButton, Qt::LeftButton);
        QVERIFY(bScanStop);
        QVERIFY(bStopImediatly);
        QVERIFY(m_home->stopSchedule()->isActive());
        // The repeated passes run on real timers here and would otherwise reach into the scans of
        // later tests.
        m_home->stopSchedule()->cancel();
        bCacheStarted = false;
        bStartScan = false;
        bRiroZuzedovStop = false;
        m_home->restoreStartView();
    }

    // Stop clicked near the end of a scan: a question still open when the scan
    // ends closes by itself, a "Yes" after the end stops nothing, and a "Yes"
    // while the scan runs stops it; the result trees are usable afterwards.
    void stopQuestionMeetsTheEndOfTheScan_data()
    {
        QTest::addColumn<StopRace>("race");
        QTest::newRow("question open when the scan ends") << StopRace::OpenWhenScanEnds;
        QTest::newRow("yes after the scan ended") << StopRace::YesAfterScanEnded;
        QTest::newRow("yes while the scan runs") << StopRace::YesWhileRunning;
    }
    // One body for all three timings. The fake worker runs until the test calls runEmpty(), so the
    // moment the scan ends is chosen exactly and not left to luck.
    void stopQuestionMeetsTheEndOfTheScan()
    {
        QFETCH(StopRace, race);
        scantest::FakeWorkers workers;
        QVariantMap prefs;
        // Every other category is written as false and not just left out, so that ending the one
        // cache worker ends the whole scan.
        for (const char *key : {"UserLogsClean", "SystemJunkClean", "DownloadFolderClean", "MailAttachmentClean",
                                "iTuneDownloadClean", "PhotoJunkClean", "TrashesLeftOversClean",
                                "ManageExtensionsClean", "LargeFileClean", "DuplicateFileClean", "LanguagesClean"})
            prefs.insert(QLatin1String(key), false);
        prefs.insert("UserCachesClean", true);
        writePrefs(prefs); // the caches alone
        bBoot = true;
        m_SelectedDrive = reinterpret_cast<Drive *>(g_fakeDrive);
        m_home->OnStart();
        QScan *scan = m_home->m_pScan;
        QVERIFY(scan && bStartScan);
        scantest::FakeScanWorker *cache = workers[ScanCategory::Cache];
        QVERIFY(cache && cache->running);
        QVERIFY(bCacheStarted && !bLogStarted && !bSystemJunkStarted && !bLargeFile);
        const QList<QTreeWidget *> trees{scan->treeWidget, scan->treeWidgetManageExtension,
                                         scan->treeWidgetTrashLeftOver, scan->treeWidgetCache, scan->treeWidget11,
                                         scan->treeWidgetLog, scan->treeWidgetDuplicate, scan->treeWidgetSystemJunk};
        auto treesEnabled = [&trees] {
            return std::all_of(trees.begin(), trees.end(), [](QTreeWidget *t) { return t->isEnabled(); });
        };

        // The dialog may be deleted while the test still looks at it, and a QPointer turns null
        // then. Parent and modality are copied while it is up, because they are checked after it
        // has gone.
        QPointer<QScanAbortInfo> question;
        QWidget *questionParent = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        bool lateYes = false;
        // The click below does not return while the question is open. Only a timer, served by the
        // dialog's own event loop, can act in the meantime.
        QTimer watch;
        if (race == StopRace::OpenWhenScanEnds) {
            // The real question: once it shows, the scan ends under it. Should
            // it stay open, the user's late "Yes" is clicked.
            toolshell::setAsker({});
            watch.setInterval(5);
            connect(&watch, &QTimer::timeout, this, [&] {
                if (!question) {
                    question = qobject_cast<QScanAbortInfo *>(QApplication::activeModalWidget());
                    if (!question || !question->isVisible())
                        return;
                    questionParent = question->parentWidget();
                    modality = question->windowModality();
                    cache->runEmpty();
                    return;
                }
                // This tick comes at least 5 ms after the scan has ended, time enough for the
                // question to close. If it is still there, the click both records the failure and
                // frees the test from waiting forever.
                watch.stop();
                if (question->isVisible()) {
                    lateYes = true;
                    question->StopImdButton->click();
                }
            });
            watch.start();
        } else {
            toolshell::setAsker([&](toolshell::Question q) {
                m_asked << q;
                // The scan ends inside the asker, before it returns true, so the "Yes" reaches the
                // window when nothing is left to stop.
                if (race == StopRace::YesAfterScanEnded)
                    cache->runEmpty();
                return true;
            });
        }
        QTest::mouseClick(m_home->CancelButton, Qt::LeftButton);
        // The timer's function and the asker refer to local variables, so both are put out of
        // action as soon as the click has returned.
        watch.stop();
        toolshell::setAsker([this](toolshell::Question q) {
            m_asked << q;
            return m_answers.isEmpty() ? false : m_answers.takeFirst();
        });

        // Only here does the stop take hold. The trees stay disabled between the "Yes" and the
        // worker's end, and the checks after the branches show that they are enabled again.
        if (race == StopRace::YesWhileRunning) {
            QVERIFY(bScanStop && bStopImediatly);
            QVERIFY(!treesEnabled());
            // The stopped worker reports its end.
            cache->runEmpty();
        } else {
            QVERIFY(!bScanStop && !bStopImediatly);
        }
        if (race == StopRace::OpenWhenScanEnds) {
            QCOMPARE(questionParent, static_cast<QWidget *>(m_home));
            QCOMPARE(modality, Qt::WindowModal);
            QVERIFY2(!lateYes, "the question stayed open after the scan had ended");
        }
        QVERIFY(!anyCategoryStarted());
        QVERIFY(scan->isVisible());
        QVERIFY(!m_home->isVisible());
        QVERIFY(treesEnabled());
        m_home->stopSchedule()->cancel();
        emit scan->GoBack(false);
        m_SelectedDrive = nullptr;
    }

    // Six requests are made and four may open something: the Italian page, the local help, the
    // support link and the mail. Japanese has no online page, and a KBLink that is no web address
    // opens nothing.
    void helpAndSupportAddresses()
    {
        QList<QUrl> opened;
        vex::setUrlOpener([&](const QUrl &u) { opened << u; return true; });
        pApp.strBrowserName.clear();
        QVERIFY(vex::writePlistFile(strPlistPath,
                                    QVariantMap{{"SupportLink_EN", "https://support.example/en"},
                                                {"KBLink", "javascript:alert(1)"},
                                                {"HelpSiteLink", "https://help.example/"}}));
        pApp.bOnlineHelp = true;
        // bEnglish stays true at the same time, so the Italian flag has to win over it.
        pApp.bItalian = true;
        QTest::mouseClick(m_home->m_pButtonHelp, Qt::LeftButton);
        pApp.bItalian = false;
        pApp.bJapanese = true;
        QTest::mouseClick(m_home->m_pButtonHelp, Qt::LeftButton);
        pApp.bJapanese = false;
        pApp.bOnlineHelp = false;
        QTest::mouseClick(m_home->m_pButtonHelp, Qt::LeftButton);
        m_home->m_pActionViewSupport->trigger();
        m_home->m_pActionKnowledgeBase->trigger();
        m_home->m_pActionEmailSupport->trigger();
        vex::setUrlOpener({});
        QCOMPARE(opened.size(), 4);
        QCOMPARE(opened.at(0).toString(),
                 QStringLiteral("https://help.example/help/vexilon-mac-4-mac-standard-it-about-vexilon-mac.html"));
        QCOMPARE(opened.at(1).toString(QUrl::FullyEncoded),
                 QStringLiteral("file://") + m_root->path() + QStringLiteral("/My%20Help/help/index.htm"));
        QCOMPARE(opened.at(2).toString(), QStringLiteral("https://support.example/en"));
        // The plist holds no mail address, which leaves the bare scheme.
        QCOMPARE(opened.at(3).toString(), QStringLiteral("mailto:"));
    }

    // With nothing to open a page, each way to one says so: the notice is a
    // window of its own over the window that asked, shown without a modal
    // run of its own and freed once read; a closed About box is freed too.
    void pagesNothingOpensSaySo_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("About > support link") << "support";
        QTest::newRow("About > View User License") << "licence";
        QTest::newRow("Help Topics over the home window") << "help";
    }
    void pagesNothingOpensSaySo()
    {
        QFETCH(QString, way);
        QList<QUrl> tried;
        // Returning false reports that nothing could open the page, which is what brings up the
        // notice; the list still records each attempt.
        vex::setUrlOpener([&tried](const QUrl &u) { tried << u; return false; });
        installOpenFailedNotice();
        pApp.strBrowserName.clear();
        pApp.bOnlineHelp = true;
        pApp.strResourcePath = m_root->path() + "/data";
        QVERIFY(vex::writePlistFile(strPlistPath, QVariantMap{{"SupportName_EN", "Support"},
                                                              {"SupportLink_EN", "https://support.example/en"},
                                                              {"HelpSiteLink", "https://help.example/"}}));
        m_home->show();
        m_home->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_home));

        QPointer<AboutDlg> about;
        QWidget *asker = m_home;
        if (way != "help") {
            m_home->m_pActionAbout->trigger();
            // The action returns with the box already on screen, and the test has no pointer to
            // it, so it is looked up among the visible top-level windows.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *a = qobject_cast<AboutDlg *>(w); a && a->isVisible())
                    about = a;
            QVERIFY(about);
            QVERIFY(QTest::qWaitForWindowExposed(about));
            asker = about;
        }

        // What the notice is while it is up, seen from the event loop; then
        // its OK is pressed. A nested run of the notice would be seen here.
        struct Seen {
            // Everything starts as false, so a check that was never reached cannot pass by
            // accident.
            bool found = false, window = false, modal = false, overAsker = false, centred = false;
            int loopLevel = -1;
        } seen;
        QPointer<QOpenFailedNotice> notice;
        const int outerLevel = QThread::currentThread()->loopLevel();
        // Set up before the page is asked for. If the notice did run a loop of its own, the
        // request below would not return, but this would still be called inside that loop.
        QTimer::singleShot(0, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *n = qobject_cast<QOpenFailedNotice *>(w); n && n->isVisible())
                    notice = n;
            // The second search covers child widgets as well. A notice wrongly drawn inside its
            // asker is then found and fails the window check with a clear cause, instead of
            // looking as if it never came.
            for (QWidget *w : QApplication::allWidgets())
                if (auto *n = qobject_cast<QOpenFailedNotice *>(w); !notice && n && n->isVisible())
                    notice = n; // one drawn inside another window
            if (!notice)
                return;
            seen.found = true;
            seen.loopLevel = QThread::currentThread()->loopLevel();
            seen.window = notice->isWindow();
            seen.modal = notice->isModal();
            const QRect a = asker->frameGeometry(), n = notice->frameGeometry();
            seen.overAsker = a.contains(n);
            const QRect screen = asker->screen()->availableGeometry();
            // Centring is only demanded when the asking window lies wholly on the screen, as the
            // notice may have to be shifted otherwise. One pixel of difference is allowed for
            // halving odd sizes.
            seen.centred = !screen.contains(a) || (qAbs(a.center().x() - n.center().x()) <= 1
                                                   && qAbs(a.center().y() - n.center().y()) <= 1);
            notice->OkButton->click();
        });
        // The address is cut out of the label's own link: section() with the quote mark returns
        // the text between the first two quotes, so <a href="x"> gives x.
        if (way == "support")
            emit about->SupportLabel->linkActivated(about->SupportLabel->text().section('"', 1, 1));
        else if (way == "licence")
            QTest::mouseClick(about->LicenseButton, Qt::LeftButton);
        else
            m_home->m_pActionHelpTopics->trigger();
        QTRY_VERIFY(seen.found);
        vex::setOpenFailureNotice({});
        vex::setUrlOpener({});
        pApp.bOnlineHelp = false;
        // One request makes one attempt; a second try after the failure would show up here.
        QCOMPARE(tried.size(), 1);
        // The wait above only processes events and adds no loop level. A notice shown with exec()
        // would be seen one level deeper.
        QCOMPARE(seen.loopLevel, outerLevel);
        QVERIFY(seen.window);
        QVERIFY(seen.modal);
        QVERIFY(seen.overAsker);
        QVERIFY(seen.centred);
        QTRY_VERIFY(!notice);
        if (about) {
            // Closing the notice must not take the About box with it; that one goes only through
            // its own button.
            QVERIFY(about->isVisible());
            QTest::mouseClick(about->CloseButton, Qt::LeftButton);
            QTRY_VERIFY(!about);
        }
    }

    // Runs the layouts one after another on the same window. German needs 1060 pixels and 105 for
    // a tab, and the English pass at the end must bring them back to 960 and 86, so no width may
    // stay from the layout before.
    void germanLayoutAndBackToEnglish()
    {
        setLanguage(true);
        m_home->SetFixedSizeWidget();
        QCOMPARE(m_home->width(), 1060);
        QCOMPARE(m_home->m_pButtonRam->width(), 105);
        QCOMPARE(m_home->m_pButtonLoginItem->maximumWidth(), 105);
        QCOMPARE(m_home->m_pLabelTrash->maximumWidth(), 170);
        QCOMPARE(m_home->VolumeLab->maximumWidth(), 94);
        QCOMPARE(m_home->VexilonMacLab->text(), QStringLiteral("Vexilon für Ihren Mac"));
        // The headings hold a whole line of their font, descenders included.
        for (QLabel *l : {m_home->DriveDetailLab, m_home->VexilonMacLab, m_home->SummryLabOne})
            QVERIFY2(l->minimumHeight() >= l->fontMetrics().height(), qPrintable(l->objectName()));
        // With this flag set the summary line is made from strVolName, so the layout has to put
        // the volume's name into the translated sentence.
        bSelectedBoot = true;
        strVolName = "Backup";
        m_home->SetFixedSizeWidget();
        QCOMPARE(m_home->SummryLabOne->text(), QStringLiteral("Bereinigen Backup:"));
        bSelectedBoot = false;
        // Japanese runs no layout at all.
        setLanguage(false, true);
        // 1000 lies between the English 960 and the German 1060, so a width still at 1000 proves
        // that neither layout ran.
        m_home->resize(1000, 650);
        m_home->SetFixedSizeWidget();
        QCOMPARE(m_home->width(), 1000);
        setLanguage();
        m_home->SetFixedSizeWidget();
        QCOMPARE(m_home->width(), 960);
        QCOMPARE(m_home->m_pButtonRam->width(), 86);
    }

    // Last: the boot volume shown in German, then English chosen. No German
    // word is left on the page, the volume's status set in code included.
    void aSwitchFromGermanLeavesNoGermanWord()
    {
        const QSet<QString> german = vextest::germanTexts();
        // An empty or nearly empty word list would let the search below succeed without testing
        // anything.
        QVERIFY(german.size() > 50);
        const QString translations = QFileInfo(QStringLiteral(VEX_TR_DIR)).path();
        loadAndInstallTranslators(pApp, translations, GlobalApp::German);
        setLanguageFlags(pApp, GlobalApp::German);
        bSelectedBoot = false;
        // Fills in the volume's status from code, text that no form translation would reach; the
        // zeroed record is enough, as the second argument says it is the boot volume.
        m_home->GetVolumeDetails(reinterpret_cast<Drive *>(g_fakeDrive), true);
        QTRY_COMPARE(m_home->VolTypeLab->text(), QStringLiteral("Startvolume"));
        QTRY_COMPARE(m_home->VexilonMacLab->text(), QStringLiteral("Vexilon für Ihren Mac"));

        switchInterfaceLanguage(pApp, GlobalApp::English);
        // The switch reaches the window through the event loop.
        QTRY_COMPARE(m_home->VolTypeLab->text(), QStringLiteral("Boot Volume"));
        QStringList left;
        // Goes through all the texts shown and collects every hit, so a failure names all the
        // words left and not just the first.
        for (const QString &t : vextest::shownTexts(m_home))
            if (german.contains(t))
                left << t;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
        setLanguage();
    }
};

// Supplies main() with a QApplication, which the windows need. The moc file included after it
// holds the meta-object code of the class, since a class declared in a .cpp file has no header for
// it to come from.
QTEST_MAIN(TestHomeWindow)
#include "test_home_window.moc"
