// The answer contract of every pop-up: which button gives which result and
// reads checked afterwards, and the callers' reading of it.
#include "PopupRegistry.h"
#include "dialogs/DialogGlobals.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Answers the pop-ups without a user: a test queues a class name and a button name, runs exec() or
// one of the asking functions, then compares the result, the checked buttons and the stop flag.
// The result and the checked state are tested apart, because in some dialogs both buttons accept
// and the caller has to look at the button. Queue and flag are global, so they have to be reset
// between tests. Further tests drive real clicks and keys where the queue would hide what matters:
// keys that must not close a question, a window used twice, and an object freed after hiding.
class TestPopupAnswers : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, failed ones included, so a
    // leftover answer or a set flag cannot change the outcome of the next row.
    void cleanup() { QPopupDialog::clearQueuedAnswers(); bRiroZuzedovStop = false; }

    void buttonGivesResult_data()
    {
        QTest::addColumn<QByteArray>("cls");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("checked");
        // The row name joins class and button, which keeps it unique where a class has two rows.
        // checked defaults to true and is passed as false only for buttons that must not read
        // checked after the click.
        auto row = [](const char *cls, const char *button, int result, bool checked = true) {
            QTest::addRow("%s %s", cls, button) << QByteArray(cls) << QString(button) << result << checked;
        };
        row("QVolumeClose", "StartButton", 1);
        // Result 0 and checked true go together here: a rejecting button also stays checked, so a
        // caller may read either one.
        row("QVolumeClose", "CancelButton", 0);
        row("QEventClose", "StartButton", 1);
        row("QEventClose", "CancelButton", 0);          // No hides
        row("QVolumeCloseOnRun", "StartButton", 1);
        row("QScanAbortInfo", "StopImdButton", 1);
        row("QScanAbortInfo", "CancelButton", 0);       // No hides
        row("QAbort", "StartButton", 1);
        row("QAbort", "CancelButton", 0);
        row("QRemoveAbortInfo", "ButtonRemoveOK", 1);
        row("QRemoveAbortInfo", "ButtonCancelRemove", 0);
        row("QSlimAborted", "StartButton", 1);
        row("QProgressInfo", "ButtonOKRemove", 0, false); // completion notice: OK hides
        row("QSlimMsg", "StartButton", 1);
        row("QSlimMsg", "CancelButtonSlimMsg", 0);
        row("QSlimMessage", "StartButton", 1);
        row("QSlimMessage", "pushButton", 0);
        row("QSlimMessg", "StartButtonMessg", 1);
        row("QSlimMessg", "CancelButtonSlimMessg", 0);
        row("QSlimsWarning", "StartButton", 1);
        row("QSlimsWarning", "CancelButton", 0);
        row("QLargeFile", "RemoveButton", 1);
        row("QLargeFile", "CancelButton", 1);           // both accept
        row("QSlimSubAskTwoMessg", "RemoveButton", 1);
        row("QSlimSubAskTwoMessg", "CancelButton", 1);  // both accept
        row("QSlimSubMsg", "StartButtonSubMsg", 1);
        row("QSlimSubMsg", "CancelButtonSlimSubMsg", 0);
        row("QSlimFinish", "StartButton", 1);
        row("QSlimFinish", "CancelButton", 0);
        row("ScanLoginBackPouUp", "StartButton", 1);
        row("ScanLoginBackPouUp", "CancelButton", 0);
        row("LoginBackPouUpForUninstaller", "StartButton", 1);
        row("QBackInfo", "ButtonYes", 0, false);        // not checkable, hides
        row("QBackInfo", "ButtonNo", 0, false);
        // An OK button that leaves with 0, so the result alone does not tell agreement from
        // refusal.
        row("QSettingNotCheckedInfo", "ButtonOKSettingCheckInfo", 0);
        row("LoginBackPouUpForMemory", "StartButton", 1);
        row("LoginBackPouUpForMemory", "CancelButton", 0);
        row("ScanMemoryBackPouUp", "StartButton", 1);
        row("ScanMemoryBackPouUp", "CancelButton", 1);  // both accept
        row("ScanUninstallerBackPouUp", "CancelButton", 0);
        row("QUninstallerComplete", "StartButton", 1);
        row("QSchedulerNotification", "StartButton", 1);
    }
    // Runs one table row: no button may be checked before the answer, and afterwards at most the
    // pressed one may be.
    void buttonGivesResult()
    {
        QFETCH(QByteArray, cls);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(bool, checked);
        std::unique_ptr<QPopupDialog> dialog(makePopupByName(cls));
        QVERIFY(dialog);
        // Answers are queued under the class name, so the registry must return exactly the class
        // it was asked for, not a base class.
        QCOMPARE(QByteArray(dialog->metaObject()->className()), cls);
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));

        // The answer has to be queued before exec(), which returns only once the dialog is
        // finished; with nothing queued the test would wait for a user.
        QPopupDialog::queueAnswer(cls, button);
        QCOMPARE(dialog->exec(), result);
        QVERIFY(!dialog->isVisible());
        // For QVolumeClose with StartButton, StartButton must read true and CancelButton false.
        // For the rows with checked false, such as ButtonOKRemove, the expression is false for
        // each button, the pressed one included.
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            QCOMPARE(b->isChecked(), b->objectName() == button && checked);
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 0);
    }

    void queuedAnswersBelongToTheirClass()
    {
        // Queued first but meant for a class that is not opened here: the two QAbort questions
        // must pass over it rather than take the head of the queue.
        QPopupDialog::queueAnswer("QSlimFinish", "CancelButton");
        QPopupDialog::queueAnswer("QAbort", "CancelButton");
        QPopupDialog::queueAnswer("QAbort", "StartButton");
        // Takes the older QAbort answer, CancelButton, so the function returns false and leaves
        // the flag alone. The second call gets StartButton, returns true and sets the flag.
        QVERIFY(!askStopProcess());
        QVERIFY(!bRiroZuzedovStop);
        QVERIFY(askStopProcess());
        QVERIFY(bRiroZuzedovStop);
        // Three answers went in and two were used; the one left is for QSlimFinish.
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 1);
    }

    void escapeAndReturnNeverEndAQuestion()
    {
        auto dialog = makePopup<QAbort>();
        bool shownAfterKeys = false;
        // The timer is started before exec() but can fire only once exec() runs its event loop, so
        // the keys reach a dialog that is already open. Capturing by reference is fine, as exec()
        // returns before the locals go.
        QTimer::singleShot(0, dialog.get(), [&] {
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            QTest::keyClick(dialog.get(), Qt::Key_Return);
            // Only recorded here and verified after exec(): a failing QVERIFY would return from
            // the lambda alone, skip the click below and leave exec() running.
            shownAfterKeys = dialog->isVisible();
            // The one regular way out. If Escape or Return had already ended the dialog,
            // shownAfterKeys would be false.
            dialog->CancelButton->click();
        });
        QCOMPARE(dialog->exec(), 0);
        QVERIFY(shownAfterKeys);
        QVERIFY(dialog->CancelButton->isChecked());
        QVERIFY(!dialog->StartButton->isChecked());
    }

    void folderQuestionIsYesOnlyWithTheYesButton_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<QByteArray>("cls");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("yes");
        // The enum values travel as int, a type the test data can hold without a declaration, and
        // are cast back when the question is asked.
        const int two = int(FolderQuestion::AskTwo), never = int(FolderQuestion::NeverAsk),
                  after = int(FolderQuestion::AfterFirstRun);
        QTest::newRow("ask two yes") << two << QByteArray("QSlimSubAskTwoMessg") << "RemoveButton" << true;
        // This button gives result 1 in the table of buttonGivesResult_data(), the same as
        // RemoveButton. A caller that read only the result would take No for yes and overwrite the
        // folder, so the expected value here is false.
        QTest::newRow("ask two no accepts too") << two << QByteArray("QSlimSubAskTwoMessg") << "CancelButton" << false;
        QTest::newRow("never ask yes") << never << QByteArray("QSlimSubMsg") << "StartButtonSubMsg" << true;
        QTest::newRow("never ask no") << never << QByteArray("QSlimSubMsg") << "CancelButtonSlimSubMsg" << false;
        QTest::newRow("after run yes") << after << QByteArray("QSlimFinish") << "StartButton" << true;
        QTest::newRow("after run no") << after << QByteArray("QSlimFinish") << "CancelButton" << false;
    }
    // Each road must open its own dialog class, as the answer is queued for that class only, and
    // must turn the pressed button into a plain yes or no.
    void folderQuestionIsYesOnlyWithTheYesButton()
    {
        QFETCH(int, road);
        QFETCH(QByteArray, cls);
        QFETCH(QString, button);
        QFETCH(bool, yes);
        QPopupDialog::queueAnswer(cls, button);
        QCOMPARE(askOverwriteFolder(FolderQuestion(road)), yes);
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 0);
    }

    void progressStopSetsTheFlagOnlyOnYes()
    {
        QProgressInfo progress;
        // Shown with show(), not exec(), so the test keeps control and can press Stop while the
        // window is open.
        progress.show();
        // Queued before the click, because the question opens and is answered inside click(); the
        // checks after it already see the outcome.
        QPopupDialog::queueAnswer("QRemoveAbortInfo", "ButtonCancelRemove");
        progress.StopButton->click();
        QVERIFY(!bRiroZuzedovStop);
        QVERIFY(progress.isVisible());

        QPopupDialog::queueAnswer("QRemoveAbortInfo", "ButtonRemoveOK");
        progress.StopButton->click();
        QVERIFY(bRiroZuzedovStop);
        // Yes only raises the flag. The progress window has to stay open, since stopping is left
        // to whoever reads the flag.
        QVERIFY(progress.isVisible());
        // Each question was a fresh object, freed once read.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QRemoveAbortInfo *>(w));
    }

    void progressTurnsIntoTheCompletionNoticeAndBack()
    {
        QProgressInfo progress;
        // Preparing a run sets the window up but must not show it; that stays with the caller.
        progress.prepareRun(7);
        QVERIFY(!progress.isVisible());
        // Moves the bar off zero, so that the value of 0 checked after the second prepareRun()
        // proves a reset.
        progress.ProgressBarRemove->setValue(3);
        progress.prepareCompletion(QStringLiteral("Total 3 items removed creating 2 MB free space."));
        QCOMPARE(progress.size(), QSize(510, 200));
        QCOMPARE(progress.LabelComplete->text(), QStringLiteral("Process Completed"));
        // With a one-line note the button ends at 164 + 20 = 184, inside the height of 200.
        QCOMPARE(progress.ButtonOKRemove->geometry(), QRect(410, 164, 87, 20));
        QPopupDialog::queueAnswer("QProgressInfo", "ButtonOKRemove");
        QCOMPARE(progress.exec(), 0); // only OK leaves it, as Rejected

        // Notes after the count are shown whole, above the OK button.
        progress.prepareCompletion(QStringLiteral("Total 3 items removed creating 2 MB free space.\n"
                                                  "2 items could not be removed; they stay checked.\n"
                                                  "1 item was kept, as it holds the last copy of a duplicate "
                                                  "group.\n"
                                                  "1 duplicate copy was not linked, as the copy it would link to "
                                                  "was chosen for removal or a move; it stays as it is."));
        progress.show(); // showing makes the room
        QLabel *note = progress.LabelRemovedFile;
        // heightForWidth() gives the height the wrapped text needs at the label's present width; a
        // smaller label would cut off the last lines.
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
        QVERIFY(progress.ButtonOKRemove->geometry().top() > note->geometry().bottom());
        // QRect::bottom() is top + height - 1, so being less than the dialog's height means that
        // the button's last pixel row is still inside.
        QVERIFY(progress.ButtonOKRemove->geometry().bottom() < progress.height());
        QVERIFY(progress.height() > 200);
        progress.hide();

        progress.prepareRun(4); // the next request in the same window
        progress.show();
        // The room made for the notes went with them.
        QCOMPARE(progress.size(), QSize(510, 242));
        QCOMPARE(progress.LabelRemovedFile->height(), 34);
        // Back at the fixed place for a run: 207 + 20 = 227 within 242. A shift kept from the long
        // note would show up here.
        QCOMPARE(progress.StopButton->geometry(), QRect(410, 207, 87, 20));
        QCOMPARE(progress.ProgressBarRemove->geometry(), QRect(14, 168, 483, 10));
        QCOMPARE(progress.LabelComplete->text(), QStringLiteral("Junk file Cleaning"));
        QVERIFY(progress.StopButton->isVisible() && progress.ProgressBarRemove->isVisible());
        QVERIFY(!progress.ButtonOKRemove->isVisible());
        QCOMPARE(progress.ProgressBarRemove->value(), 0);
        QCOMPARE(progress.ProgressBarRemove->maximum(), 4);
    }

    void backInfoYesAsksForTheHomeWindow()
    {
        QBackInfo question;
        // The spy must be connected before the first click, as it counts only signals emitted
        // after its creation.
        QSignalSpy yes(&question, &QBackInfo::GotoQScan);
        question.show();
        question.ButtonNo->click();
        QVERIFY(!question.isVisible());
        QCOMPARE(yes.count(), 0);
        question.show();                      // reused: nothing left over
        question.ButtonYes->click();
        QVERIFY(!question.isVisible());
        // The spy keeps counting over both showings, so 1 means that Yes emitted once and No not
        // at all.
        QCOMPARE(yes.count(), 1);
    }

    void shownNoticeIsFreedOnceHidden()
    {
        // QPointer turns null when its object is destroyed, which makes the deletion visible
        // without touching freed memory.
        QPointer<QSettingNotCheckedInfo> notice = new QSettingNotCheckedInfo;
        showFreeingWhenHidden(notice);
        QVERIFY(notice->isVisible());
        notice->ButtonOKSettingCheckInfo->click();
        // Deferred deletes wait for an event loop, and none runs here. Naming the event type
        // delivers them at once; a null receiver means for any object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(notice.isNull());
    }

    void largeFileAnswerTakesOnlyStillCheckedRows()
    {
        auto dialog = makePopup<QLargeFile>();
        // Fills only what the answer depends on: the check state in column 0, the path in column 4
        // and the parent id in column 8.
        auto addRow = [&](const char *path, Qt::CheckState state, const char *parentId) {
            auto *row = new QTreeWidgetItem(dialog->treeWidget);
            row->setCheckState(0, state);
            row->setText(4, path);
            row->setText(8, parentId);
        };
        addRow("/Users/a/big1", Qt::Checked, "32");
        addRow("/Users/a/big2", Qt::Unchecked, "32");
        addRow("/Users/a/other", Qt::Checked, "33");
        addRow("/Users/a/big3", Qt::Checked, "32");
        // big2 is unchecked and other carries id 33, so both drop out. The remaining two must come
        // in tree order, because QStringList compares by position.
        QCOMPARE(dialog->checkedLargeFilePaths(), QStringList({"/Users/a/big1", "/Users/a/big3"}));
        QCOMPARE(dialog->treeWidget->columnCount(), 14);
        // Of the 14 columns only 0 and 2 are shown; the path and the id read above sit in hidden
        // ones.
        for (int c = 0; c < 14; ++c)
            QCOMPARE(dialog->treeWidget->isColumnHidden(c), c != 0 && c != 2);
        QVERIFY(dialog->radioButtonLarge1->isChecked());
        QVERIFY(!dialog->radioButtonLarge2->isChecked());
    }
};

// Supplies main() with an application object, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPopupAnswers)
#include "test_popup_answers.moc"
