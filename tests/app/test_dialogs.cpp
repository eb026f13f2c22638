// The frameless dialog shell, the message box, the licence dialog and the splash.
#include "common/ExtendedSmallMessageDlg.h"
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "common/Language.h"
#include "app/QLicenseAgreement.h"
#include "common/QWaitClass.h"
#include "dialogs/QPopupDialog.h"
#include "disks/QGetVolumeThread.h"
#include "tests/support/TestSupport.h"
#include "windows/home/QSelectVolume.h"
#include "common/PrefGlobals.h"
#include "preferences/PrefStore.h"
#include "preferences/QVexilonMacSettings.h"

#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QTextEdit>
#include <QScrollBar>
#include <QtTest>

namespace {
// Drives the message box, licence dialog, splash and home window with synthetic input and checks
// geometry, texts, dragging and closing. The mouse helpers send events straight to a widget, so
// the effect can be checked on the next line. Language flags in pApp and the `dragged` flag are
// global and shared by the dialogs; init() resets them before each run. Building a splash starts
// the thread that reads the volumes, and its report arrives only through the event loop, so splash
// cases set up the scoped root and queued answer first, and those that need the report wait for
// the thread and then let events run.
void pressAt(QWidget *w, Qt::MouseButton button, const QPoint &pos)
{
    QMouseEvent e(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// A move changes no button, so the event's own button is NoButton and `held` carries the buttons
// that are down. The global position is worked out from where the window stands now, which matters
// once a drag has moved it.
void moveTo(QWidget *w, const QPoint &pos, Qt::MouseButtons held)
{
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// The held set is empty after the release, as if this had been the last button down.
void releaseAt(QWidget *w, Qt::MouseButton button, const QPoint &pos)
{
    QMouseEvent e(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// Reads the visibility before its own hide(), which would otherwise make each key look as if it
// closed the dialog. The hide leaves the dialog ready for another call.
bool keyCloses(QDialog *dialog, Qt::Key key)
{
    dialog->show();
    QTest::keyClick(dialog, key);
    const bool closed = !dialog->isVisible();
    dialog->hide();
    return closed;
}
} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each case and also before each data row, so a language or a drag
    // left over from one row cannot reach the next.
    void init()
    {
        setLanguageFlags(pApp, GlobalApp::English);
        dragged = false;
    }

    // Each row is one run of the case of the same name. English alone has the picture at x 13, and
    // Spanish alone has the text at y 7, so a change to the shared layout shows up in the other
    // rows.
    void messageBoxPictureAndLayout_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("pictureX");
        QTest::addColumn<int>("textY");
        QTest::newRow("English") << int(GlobalApp::English) << 13 << 11;
        QTest::newRow("German") << int(GlobalApp::German) << 18 << 11;
        QTest::newRow("Spanish") << int(GlobalApp::Spanish) << 18 << 7;
        QTest::newRow("Japanese") << int(GlobalApp::Japanese) << 18 << 11;
    }
    void messageBoxPictureAndLayout()
    {
        QFETCH(int, language);
        QFETCH(int, pictureX);
        QFETCH(int, textY);
        // Set before the box is built, because the constructor already lays it out; the geometry
        // is read without showing it.
        setLanguageFlags(pApp, GlobalApp::Language(language));
        ExtendedSmallMessageDlg box(2);
        QCOMPARE(box.size(), QSize(402, 177));
        QCOMPARE(box.PixmapLabel->geometry(), QRect(pictureX, 20, 70, 70));
        QCOMPARE(box.textEdit->geometry(), QRect(93, textY, 304, 100));
        QCOMPARE(box.OkButton->geometry(), QRect(286, 9, 103, 20));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(box.windowTitle(), QString("Quarnel Pellucor"));
    }

    void messageBoxPictures()
    {
        QCOMPARE(ExtendedSmallMessageDlg::pictureOf(1), QString(":/images/img_Question.png"));
        QCOMPARE(ExtendedSmallMessageDlg::pictureOf(2), QString(":/images/img_ScanInfor.png"));
        QCOMPARE(ExtendedSmallMessageDlg::pictureOf(3), QString(":/images/img_warning.png"));
        // Kinds run from 1 to 3; the numbers just outside that range give an empty path, and a box
        // of such a kind is still built, with no picture.
        QVERIFY(ExtendedSmallMessageDlg::pictureOf(0).isEmpty());
        QVERIFY(ExtendedSmallMessageDlg::pictureOf(4).isEmpty());
        ExtendedSmallMessageDlg none(4);
        QVERIFY(none.PixmapLabel->pixmap(Qt::ReturnByValue).isNull());
        // The pictures may not be built into the test program, so loading is checked only where
        // the resource exists.
        if (QFile::exists(ExtendedSmallMessageDlg::pictureOf(2))) {
            ExtendedSmallMessageDlg info(2);
            QVERIFY(!info.PixmapLabel->pixmap(Qt::ReturnByValue).isNull());
        }
    }

    // Only two results exist: a line count of 1 or less puts two line breaks before the text, 2 or
    // more puts one. The rows 0, -5 and 9 fix what counts outside the usual range do.
    void showMessageLines_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1") << 1 << "\n\nYour software has all latest updates installed.";
        QTest::newRow("0") << 0 << "\n\nYour software has all latest updates installed.";
        QTest::newRow("-5") << -5 << "\n\nYour software has all latest updates installed.";
        QTest::newRow("2") << 2 << "\nYour software has all latest updates installed.";
        QTest::newRow("9") << 9 << "\nYour software has all latest updates installed.";
    }
    void showMessageLines()
    {
        QFETCH(int, lines);
        QFETCH(QString, shown);
        // Set to true so that the last check can show that ShowMessage turned it off.
        updateWindowTitle = true;
        QString seen;
        // Starts at the failing value, so the check below cannot pass if the timer never reaches
        // the box.
        bool escapeClosed = true;
        bool boxShown = false;
        // ShowMessage does not return until the box is closed, so the checks are queued first and
        // run inside its modal event loop. The click on OK ends that loop; without it the case
        // would hang.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<ExtendedSmallMessageDlg *>(QApplication::activeModalWidget());
            boxShown = box;
            if (!box)
                return;
            seen = box->textEdit->toPlainText();
            // Escape is tried before OK, while the box is still open, and must leave it visible.
            QTest::keyClick(box, Qt::Key_Escape);
            escapeClosed = !box->isVisible();
            QTest::mouseClick(box->OkButton, Qt::LeftButton);
        });
        pApp.ShowMessage(2, "Your software has all latest updates installed.", lines);
        QVERIFY(boxShown);
        QCOMPARE(seen, shown);
        QVERIFY(!escapeClosed);
        QVERIFY(!updateWindowTitle);
    }

    // A message longer than the box shows its start; the rest is reached by
    // scrolling.
    void aLongMessageReadsFromItsStart()
    {
        const QString text = QString("The first words. ") + QString("More and more text. ").repeated(150);
        // -1 is a value no scroll bar reports here, so a timer that never found the box fails both
        // checks.
        int scrolled = -1, maximum = -1;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<ExtendedSmallMessageDlg *>(QApplication::activeModalWidget())) {
                scrolled = box->textEdit->verticalScrollBar()->value();
                maximum = box->textEdit->verticalScrollBar()->maximum();
                QTest::mouseClick(box->OkButton, Qt::LeftButton);
            }
        });
        pApp.ShowMessage(3, text, 2);
        // Proves that the text really overflows the box; without overflow a scroll position of 0
        // would say nothing.
        QVERIFY(maximum > 0);
        QCOMPARE(scrolled, 0);
    }

    // A plain QDialog rejects on Escape and presses its default button on Return or Enter. These
    // dialogs must be answered with their own buttons, so none of those keys may close them.
    void shellKeysCloseNothing()
    {
        ExtendedSmallMessageDlg box(1);
        QVERIFY(!keyCloses(&box, Qt::Key_Escape));
        QVERIFY(!keyCloses(&box, Qt::Key_Return));
        QLicenseAgreement licence;
        QVERIFY(!keyCloses(&licence, Qt::Key_Escape));
        QVERIFY(!keyCloses(&licence, Qt::Key_Enter));
    }

    void shellDragOnlyFromTheStrip()
    {
        ExtendedSmallMessageDlg box(1);
        box.show();
        box.move(100, 100);
        // Read back instead of taken as (100, 100), since a window system may place the window
        // elsewhere.
        const QPoint start = box.pos();

        // The strip covers y 0 to 29. This press at 30 is the first row below it and starts no
        // drag; the one at 29 further down does.
        pressAt(&box, Qt::LeftButton, QPoint(50, 30));
        QVERIFY(!dragged);
        moveTo(&box, QPoint(80, 60), Qt::LeftButton);
        QCOMPARE(box.pos(), start);
        releaseAt(&box, Qt::LeftButton, QPoint(80, 60));

        pressAt(&box, Qt::RightButton, QPoint(50, 5));
        QVERIFY(!dragged);

        pressAt(&box, Qt::LeftButton, QPoint(50, 29));
        QVERIFY(dragged);
        pressAt(&box, Qt::RightButton, QPoint(50, 100)); // leaves the drag as it was
        QVERIFY(dragged);
        // Once started, the drag follows the pointer below the strip too.
        const QPoint pressGlobal = box.mapToGlobal(QPoint(50, 29));
        // Built by hand because the pointer's global position must be counted from the press: 40
        // right and 120 down of it, so the box has to land at exactly start + (40, 120).
        QMouseEvent move(QEvent::MouseMove, QPoint(50, 150), pressGlobal + QPoint(40, 120), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &move);
        QCOMPARE(box.pos(), start + QPoint(40, 120));
        // No button held: no move, even with the flag set.
        QMouseEvent idle(QEvent::MouseMove, QPoint(5, 5), pressGlobal + QPoint(300, 300), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &idle);
        QCOMPARE(box.pos(), start + QPoint(40, 120));
        // Releasing the right button ends a drag that the left one began.
        releaseAt(&box, Qt::RightButton, QPoint(5, 5));
        QVERIFY(!dragged);
    }

    void licenceLayoutAndText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QRect>("picture");
        QTest::newRow("English") << int(GlobalApp::English) << QRect(10, 9, 96, 96);
        QTest::newRow("French") << int(GlobalApp::French) << QRect(14, 11, 91, 101);
        QTest::newRow("Japanese") << int(GlobalApp::Japanese) << QRect(14, 11, 91, 101);
    }
    void licenceLayoutAndText()
    {
        QFETCH(int, language);
        QFETCH(QRect, picture);
        QTemporaryDir data;
        QFile eula(data.path() + "/Eula_EN.txt");
        QVERIFY(eula.open(QIODevice::WriteOnly));
        // The tags and the ampersand would vanish or change if the text were read as HTML. The
        // file must be closed before the dialog is built, as the constructor loads it.
        eula.write("<b>Terms</b> & conditions\nsecond line\n");
        eula.close();
        // Only the English text is in this folder, and the French and Japanese rows expect that
        // same text.
        pApp.strResourcePath = data.path();
        setLanguageFlags(pApp, GlobalApp::Language(language));
        QLicenseAgreement dialog;
        QCOMPARE(dialog.size(), QSize(627, 423));
        QCOMPARE(dialog.label->geometry(), picture);
        QCOMPARE(dialog.AgreementTextEdit->geometry(), QRect(115, 10, 501, 339));
        QCOMPARE(dialog.AgreeButton->geometry(), QRect(361, 360, 122, 20));
        QCOMPARE(dialog.DisagreeButton->geometry(), QRect(494, 360, 122, 20));
        // The English text, shown as it is.
        QCOMPARE(dialog.AgreementTextEdit->toPlainText(), QString("<b>Terms</b> & conditions\nsecond line\n"));
        QCOMPARE(dialog.AgreementTextEdit->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(dialog.AgreementTextEdit->focusPolicy(), Qt::NoFocus);
        QCOMPARE(dialog.DisagreeButton->focusPolicy(), Qt::NoFocus);
        QCOMPARE(dialog.windowTitle(), QString("Vexilon Mac"));
        // The buttons are checkable because the checked one records the answer; at the start Agree
        // must not be checked.
        QVERIFY(dialog.AgreeButton->isCheckable() && !dialog.AgreeButton->isChecked());
    }

    // A missing licence file leaves the text empty but must not block the dialog: Disagree still
    // ends it with Rejected.
    void licenceWithoutTextStillAnswers()
    {
        pApp.strResourcePath = "/nonexistent-folder";
        QLicenseAgreement dialog;
        QVERIFY(dialog.AgreementTextEdit->toPlainText().isEmpty());
        QTimer::singleShot(0, [&] { QTest::mouseClick(dialog.DisagreeButton, Qt::LeftButton); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(dialog.DisagreeButton->isChecked());
        QVERIFY(!dialog.AgreeButton->isChecked());
    }

    void licencePlacement()
    {
        // Across, (1440 - 627) / 2 = 406.5 is cut to 406. Down, the centred position would be 238,
        // and the dialog sits 50 above it at 188.
        QCOMPARE(FramelessDialog::centredAbove(QSize(1440, 900), QSize(627, 423)), QPoint(406, 188));
    }

    void shippedTranslationsReachTheDialogs()
    {
        ExtendedSmallMessageDlg box(1);
        QLicenseAgreement licence;
        QCOMPARE(box.textEdit->geometry().y(), 11);
        GlobalApp translations;
        // The flags go before the translators: when the language change reaches the open box, it
        // takes its layout from them, and its text moves from y 11 to 7.
        setLanguageFlags(pApp, GlobalApp::Spanish);
        loadAndInstallTranslators(translations, QDir(QStringLiteral(VEX_TR_DIR "/..")).absolutePath(),
                                  GlobalApp::Spanish);
        // Open dialogs follow the language change: texts, and the box's layout.
        QTRY_COMPARE(licence.AgreeButton->text(), QString("Acepto"));
        QCOMPARE(licence.DisagreeButton->text(), QString("No acepto"));
        const QList<QLabel *> titles = licence.m_pTitleLabel->findChildren<QLabel *>();
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.first()->text(), QString("Acuerdo de licencia"));
        QTRY_COMPARE(box.OkButton->text(), QString("Aceptar"));
        QCOMPARE(box.textEdit->geometry().y(), 7);
        // The splash opens the home window once the volume list is ready,
        // which writes under the path root.
        vextest::ScopedRoot root;
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        // Built after the translators are installed, so its first text is already Spanish.
        QWaitClass splash;
        QVERIFY(splash.label->text().contains("Inicializando..."));
    }

    void splashReachesItsSlotAfterAnEarlyFinish()
    {
        // The splash opens the home window once the volume list is ready,
        // which writes under the path root.
        vextest::ScopedRoot root;
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        QWaitClass splash;
        QCOMPARE(splash.size(), QSize(500, 300));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        // Qt keeps the opacity in steps of 1/255, so 0.92 reads back as about 0.918 and needs a
        // tolerance.
        QVERIFY(qAbs(splash.windowOpacity() - 0.92) < 0.01);
        if (QFile::exists(":/images/img_InitProgress.gif"))
            QCOMPARE(splash.m_pMovie->state(), QMovie::Running);
        // The real rebuild runs the disk-tool stand-ins: seconds, more under load.
        QVERIFY(splash.m_pGetVolumeThread->wait(120000));
        // wait() blocks this thread without running its event loop, so the finished thread's
        // report is still queued and the count is 0. The next line lets events run, and the report
        // must arrive exactly once.
        QCOMPARE(splash.volumeListReports(), 0);
        QTRY_COMPARE(splash.volumeListReports(), 1);
        QVERIFY(splash.m_AutoRefreshDriveThread.isRunning());
    }

    // The boot volume is listed from this machine's table, and from a table
    // that names no "/", as in a chroot.
    void homeWindowBuiltBehindTheSplashOpensOnceWithTheList_data()
    {
        QTest::addColumn<bool>("withoutRoot");
        QTest::newRow("this machine's mount table") << false;
        QTest::newRow("mount table without /") << true;
    }
    void homeWindowBuiltBehindTheSplashOpensOnceWithTheList()
    {
        // Built while the volume list is read, the home window stays hidden and
        // empty; the list's report opens that same window, filled, once.
        QFETCH(bool, withoutRoot);
        const QString noDisks = vextest::noDisksShown();
        // A reason text means that no disk can be listed here; the case is skipped because its
        // tree check needs at least one entry.
        if (!noDisks.isEmpty())
            QSKIP(qPrintable(noDisks));
        QTemporaryDir tables;
        const QString table = tables.filePath("mountinfo");
        if (withoutRoot) {
            QFile in("/proc/self/mountinfo"), out(table);
            QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
            // The fifth field of a mountinfo line, index 4, is the mount point: a line starting
            // "36 35 98:0 / /mnt" is kept, one starting "36 35 98:0 / /" is dropped. value() gives
            // an empty field for the blank last line, so that passes through harmlessly.
            for (const QByteArray &line : in.readAll().split('\n'))
                if (line.split(' ').value(4) != "/")
                    out.write(line + '\n');
            // Closing flushes the copy, which must be complete before the splash's thread reads
            // the table.
            out.close();
            qputenv("VEXILON_MOUNTINFO", QFile::encodeName(table));
        }
        // Unsets the variable on any way out, including a failed check, so later cases read the
        // machine's own table. Being declared before the splash, it is destroyed after it, and the
        // setting lasts as long as the splash does.
        struct Unset {
            ~Unset() { qunsetenv("VEXILON_MOUNTINFO"); }
        } unset;
        vextest::ScopedRoot root;
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        QWaitClass splash;
        prepareHomeWindowBehindSplash(&splash);
        QSelectVolume *home = splash.m_pSelectVolume;
        QVERIFY(home);
        QVERIFY(!home->isVisible());
        QCOMPARE(home->DriveTreeWidget->topLevelItemCount(), 0);
        // A second call must keep the window already built, not replace it.
        prepareHomeWindowBehindSplash(&splash);
        QCOMPARE(splash.m_pSelectVolume, home);
        QVERIFY(splash.m_pGetVolumeThread->wait(120000));
        QTRY_COMPARE(splash.volumeListReports(), 1);
        QCOMPARE(splash.m_pSelectVolume, home);
        QVERIFY(home->isVisible());
        QVERIFY(home->DriveTreeWidget->topLevelItemCount() > 0);
        // The report has opened the window by now; asking again must leave the same one in place.
        openHomeWindowFromSplash(&splash);
        QCOMPARE(splash.m_pSelectVolume, home);
        home->hide();
    }

    void toolWindowsComeAfterTheFirstPaintOrAtOnceOnAFirstRun()
    {
        // Globals of earlier cases go, so what this case makes can be seen.
        auto dropToolWindows = [] {
            // Each pointer is set to null after its delete, so a later null check shows whether a
            // window was made anew. Deleting a pointer that is already null does nothing.
            for (QWidget **w : {&pLogLoginItems, &pGlobalUninstaller, &pGlobalMemoryCleanUpAnalyseWidget,
                                reinterpret_cast<QWidget **>(&m_pGlobalVexilonMacSettings)}) {
                delete *w;
                *w = nullptr;
            }
        };
        vextest::ScopedRoot root;
        const QString oldPrefs = strPrefFileSettingPath;
        // No settings file exists under the new root yet, which is what makes the next window a
        // first run.
        strPrefFileSettingPath = root.path() + "/VexilonMacSettings.plist";
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        dropToolWindows();
        {
            // A first run: the preferences window stores its defaults at once.
            QSelectVolume first(nullptr, QSelectVolume::VolumeList::Later);
            QVERIFY(m_pGlobalVexilonMacSettings && pGlobalUninstaller && pLogLoginItems);
            QVERIFY(!prefs::isFirstRun(*prefs::openPreferences()));
        }
        // The windows go, but the settings file stored by the first run stays, so the next home
        // window is an ordinary start.
        dropToolWindows();
        QSelectVolume home(nullptr, QSelectVolume::VolumeList::Later);
        QVERIFY(!m_pGlobalVexilonMacSettings && !pGlobalUninstaller && !pLogLoginItems
                && !pGlobalMemoryCleanUpAnalyseWidget);
        // Only arranges for the windows to be made; they appear after show(), once the event loop
        // has run, which is why the check below retries.
        home.createToolWindowsOnceShown();
        home.show();
        QTRY_VERIFY(m_pGlobalVexilonMacSettings && pGlobalUninstaller && pLogLoginItems
                    && pGlobalMemoryCleanUpAnalyseWidget);
        home.hide();
        // The setting is global and its folder goes with the scoped root, so the old path returns
        // for later cases.
        strPrefFileSettingPath = oldPrefs;
    }

    void splashDragsFromAnywhere()
    {
        // The splash opens the home window once the volume list is ready,
        // which writes under the path root.
        vextest::ScopedRoot root;
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        QWaitClass splash;
        splash.show();
        splash.move(200, 200);
        const QPoint start = splash.pos();
        // A move with the button held but no press first does nothing.
        moveTo(&splash, QPoint(20, 20), Qt::LeftButton);
        QCOMPARE(splash.pos(), start);
        pressAt(&splash, Qt::RightButton, QPoint(250, 260));
        QVERIFY(!dragged);
        // Unlike the message box, the splash has no strip: y 260 of its 300 starts a drag.
        pressAt(&splash, Qt::LeftButton, QPoint(250, 260)); // on the text
        QVERIFY(dragged);
        QMouseEvent move(QEvent::MouseMove, QPoint(250, 260), QPoint(1000, 900), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&splash, &move);
        // The window follows the pointer less the point where it was gripped: (1000, 900) - (250,
        // 260) = (750, 640), wherever it stood before.
        QCOMPARE(splash.pos(), QPoint(750, 640));
        releaseAt(&splash, Qt::RightButton, QPoint(0, 0));
        QVERIFY(!dragged);
        // Escape closes the splash, while the message box and the licence dialog ignore it.
        QTest::keyClick(&splash, Qt::Key_Escape);
        QVERIFY(!splash.isVisible());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
