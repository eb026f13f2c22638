// The preferences' save refuses a launch agent for all users whose program
// other users could change, and says so when the user saves.
#include "common/ExtendedSmallMessageDlg.h"
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "dialogs/QPopupDialog.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "preferences/LaunchAgents.h"
#include "common/PrefGlobals.h"
#include "preferences/QVexilonMacSettings.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

class TestAgentRefusal : public QObject
{
    Q_OBJECT
private slots:
    void agentForAllUsersRefusedWhereOthersCanChangeIt()
    {
        vextest::ScopedRoot root;
        QTemporaryDir data;
        strPrefFileSettingPath = data.filePath("VexilonMacSettings.plist");
        SoundFilesPath = data.filePath("Glass.wav");
        pApp.strLinkPlistPath = data.filePath("VexilonMacLink.plist");
        BlackListPath = data.filePath("black.plist");
        strUserBlackListPath = data.filePath("UserBlackList.plist");
        vex::openPlist(strPrefFileSettingPath)->setValue("SoundFilePath", SoundFilesPath);
        pApp.bEnglish = true;
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        // The tray agent's bundle in a folder everyone can write.
        QTemporaryDir open;
        QVERIFY(::chmod(QFile::encodeName(open.path()).constData(), 0777) == 0);
        MainApplicationPath = open.path() + "/QuarnelSMART.app";

        QString shown;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<ExtendedSmallMessageDlg *>(QApplication::activeModalWidget())) {
                shown += box->textEdit->toPlainText() + '\n';
                box->OkButton->click();
            }
        });
        watch.start(10);
        // The first run saves on its own: the tray agent's login agent is
        // refused and logged, with no message nobody asked for; the scheduled
        // run, whose program is beside the test program, is written.
        QVexilonMacSettings w;
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        QVERIFY(!QFileInfo::exists(vex::macPath(agents::kTrayLoginFile)));
        if (agents::changeableByOthers(QCoreApplication::applicationDirPath()).isEmpty())
            QVERIFY(QFileInfo::exists(vex::macPath(agents::kSchedulerFile)));
        // The user's own save says why.
        w.EnableTrashStatusCheckBox->setChecked(true);
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        w.OnOk();
        QTRY_VERIFY2(shown.contains(open.path()), qPrintable(shown));
        watch.stop();
        QPopupDialog::clearQueuedAnswers();
        QVERIFY2(shown.contains("can be changed by users other than root"), qPrintable(shown));
        QVERIFY2(shown.contains(open.path()), qPrintable(shown));
        QVERIFY(!QFileInfo::exists(vex::macPath(agents::kTrayLoginFile)));
    }
};

QTEST_MAIN(TestAgentRefusal)
#include "test_agent_refusal.moc"
