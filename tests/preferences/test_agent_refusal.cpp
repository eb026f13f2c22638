// The preferences' save refuses a launch agent for all users whose program
// other users could change, and says so when the user saves, each refusal
// once.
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
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The preferences' files in a folder of the test's own; English texts.
void useDataFolder(const QTemporaryDir &data)
{
    strPrefFileSettingPath = data.filePath("VexilonMacSettings.plist");
    SoundFilesPath = data.filePath("Glass.wav");
    pApp.strLinkPlistPath = data.filePath("VexilonMacLink.plist");
    BlackListPath = data.filePath("black.plist");
    strUserBlackListPath = data.filePath("UserBlackList.plist");
    vex::openPlist(strPrefFileSettingPath)->setValue("SoundFilePath", SoundFilesPath);
    pApp.bEnglish = true;
}
} // namespace

class TestAgentRefusal : public QObject
{
    Q_OBJECT
private slots:
    void agentForAllUsersRefusedWhereOthersCanChangeIt()
    {
        vextest::ScopedRoot root;
        QTemporaryDir data;
        useDataFolder(data);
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

    // The program and the tray agent in one folder others can change: the
    // scheduler's agent and the tray agent's are refused for the same
    // reason, which one OK tells once, and the next OK once again. The
    // program's own folder decides, so this runs as a copy of this test (a
    // hard link) inside such a folder.
    void eachRefusalToldOncePerOk()
    {
        if (qEnvironmentVariableIsSet("VEX_REFUSAL_CHILD")) {
            refusalsOfTwoOks();
            return;
        }
        const QString self = QCoreApplication::applicationFilePath();
        QTemporaryDir open(QCoreApplication::applicationDirPath() + "/open 'x' $(id)-XXXXXX");
        QVERIFY(open.isValid());
        // Sticky: others may write here, but not take our link away.
        QVERIFY(::chmod(QFile::encodeName(open.path()).constData(), 01777) == 0);
        const QString copy = open.filePath(QFileInfo(self).fileName());
        QVERIFY(::link(QFile::encodeName(self).constData(), QFile::encodeName(copy).constData()) == 0);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VEX_REFUSAL_CHILD", "1");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(copy, {"eachRefusalToldOncePerOk"});
        QVERIFY(child.waitForFinished(300000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QStringList boxes;
        for (const QString &line : out.split('\n'))
            if (line.startsWith("box "))
                boxes << line;
        const QString told = "The launch agent for all users was not written: " + open.path()
            + " can be changed by users other than root.";
        QVERIFY2(boxes.size() == 2, qPrintable(boxes.join('\n')));
        QVERIFY2(child.exitCode() == 0, qPrintable(out));
        QVERIFY2(boxes.at(0).startsWith("box 1: " + told), qPrintable(out));
        QVERIFY2(boxes.at(1).startsWith("box 2: " + told), qPrintable(out));
    }

private:
    // In the copy: the scheduler and the Trash monitor on, OK twice; each
    // box shown is printed with the OK it came in.
    void refusalsOfTwoOks()
    {
        vextest::ScopedRoot root;
        QTemporaryDir data;
        useDataFolder(data);
        MainApplicationPath = QCoreApplication::applicationDirPath() + "/QuarnelSMART.app";
        QVERIFY(!agents::changeableByOthers(agents::programPath()).isEmpty());

        int ok = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<ExtendedSmallMessageDlg *>(QApplication::activeModalWidget())) {
                std::printf("box %d: %s\n", ok, qUtf8Printable(box->textEdit->toPlainText().trimmed()));
                std::fflush(stdout);
                box->OkButton->click();
            }
        });
        watch.start(10);
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        QVexilonMacSettings w;
        w.SchedularCheckBox->setChecked(true);
        w.EnableTrashStatusCheckBox->setChecked(true);
        for (ok = 1; ok <= 2; ++ok) {
            QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
            w.OnOk();
            QTRY_COMPARE(QPopupDialog::queuedAnswerCount(), 0);
        }
        watch.stop();
        QPopupDialog::clearQueuedAnswers();
        QVERIFY(!QFileInfo::exists(vex::macPath(agents::kTrayLoginFile)));
        QVERIFY(!QFileInfo::exists(vex::macPath(agents::kSchedulerFile)));
    }
};

QTEST_MAIN(TestAgentRefusal)
#include "test_agent_refusal.moc"
