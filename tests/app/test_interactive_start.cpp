// The scheduled-run marker, the licence-agreement gate and CheckApp.
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "app/InteractiveStart.h"
#include "app/TaskDispatch.h"
#include "app/QLicenseAgreement.h"
#include "common/QWaitClass.h"
#include "dialogs/QPopupDialog.h"
#include "platform/Plist.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include "windows/home/QSelectVolume.h"

#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
/// Answers the next licence dialog by clicking one of its buttons; what it
/// returns turns true once there was one to answer.
std::shared_ptr<bool> answerLicenseDialog(bool agree)
{
    // Shared ownership, because the timer callback sets the flag after this function has returned,
    // while the caller reads it later still.
    auto answered = std::make_shared<bool>(false);
    // Arms the click before the dialog exists. The zero timer fires once events are processed,
    // which happens in the dialog's own modal loop, so this must be called before the code that
    // opens the dialog and blocks.
    QTimer::singleShot(0, [agree, answered] {
        auto *dialog = qobject_cast<QLicenseAgreement *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *answered = true;
        QTest::mouseClick(agree ? dialog->AgreeButton : dialog->DisagreeButton, Qt::LeftButton);
    });
    return answered;
}
} // namespace

// The tests share process-wide state: the bScheduleLauncher flag, the popup answer queue and the
// user's settings. Each test that depends on one of these sets or clears it first instead of
// relying on the order of the slots.
class TestInteractiveStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Sends QStandardPaths locations to test directories, so it has to run before any test
        // asks for such a path.
        QStandardPaths::setTestModeEnabled(true);
    }

    // The rows pin down the comparison: the text up to the first zero byte, or up to the end of
    // the file, must be exactly "LaunchVexilonMac-1". Nothing is trimmed, so a trailing carriage
    // return fails, and a matching prefix is not enough.
    void markerRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("set");
        QTest::newRow("record") << QByteArray("LaunchVexilonMac-1\0", 19) << true;
        QTest::newRow("no zero byte") << QByteArray("LaunchVexilonMac-1") << true;
        QTest::newRow("carriage return") << QByteArray("LaunchVexilonMac-1\r") << false;
        QTest::newRow("consumed") << QByteArray("LaunchVexilonMac-0\0", 19) << false;
        QTest::newRow("longer than the record") << QByteArray("LaunchVexilonMac-1 and more") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        // 19 bytes of record plus the 7 of "garbage" make 26. Bytes after the zero are ignored,
        // unlike the row above where the extra text follows without a zero.
        QTest::newRow("text after the zero byte") << QByteArray("LaunchVexilonMac-1\0garbage", 26) << true;
    }
    void markerRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, set);
        QTemporaryDir tmp;
        QFile f(tmp.path() + "/marker");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QCOMPARE(readLauncherMarker(f.fileName()), set);
    }

    void markerMissingOrLinked()
    {
        QTemporaryDir tmp;
        QVERIFY(!readLauncherMarker(tmp.path() + "/missing"));
        QFile f(tmp.path() + "/elsewhere");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("LaunchVexilonMac-1", 18);
        f.close();
        // The target holds content that would be accepted in a plain file, so a false result can
        // only come from the marker being a link.
        QVERIFY(QFile::link(f.fileName(), tmp.path() + "/marker"));
        QVERIFY(!readLauncherMarker(tmp.path() + "/marker"));
    }

    void markerConsumed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("scheduled");
        QTest::newRow("pending") << QByteArray("LaunchVexilonMac-1\0", 19) << true;
        QTest::newRow("consumed") << QByteArray("LaunchVexilonMac-0\0", 19) << false;
        QTest::newRow("other content") << QByteArray("hello") << false;
    }
    void markerConsumed()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, scheduled);
        vextest::ScopedRoot root;
        const QString marker = root.writeFile("/var/tmp/.LauncherSettings", content);
        // Starts as the opposite of the expected value, so the check below passes only if
        // consumeLauncherMarker() really assigns the flag.
        bScheduleLauncher = !scheduled;
        QCOMPARE(consumeLauncherMarker(), scheduled);
        QCOMPARE(bScheduleLauncher, scheduled);
        // The file goes away whatever it contained, "hello" included, so a marker influences one
        // start at most.
        QVERIFY(!QFileInfo::exists(marker));
        // No marker: an ordinary start.
        QVERIFY(!consumeLauncherMarker());
        // In the "pending" row the first call left the flag true. A call that finds no marker must
        // therefore reset it, not just leave it alone.
        QVERIFY(!bScheduleLauncher);
    }

    // CheckApp() returns true unless LaunchAsAgentApp is set to true. The key is removed first, as
    // one left by an earlier run would upset the first check, and each change is followed by
    // sync() so that it is written out before CheckApp() reads the setting.
    void checkAppHonoursAgentSetting()
    {
        QSettings userDefaults(QSettings::NativeFormat, QSettings::UserScope, "Quarnel", "VexilonMac");
        userDefaults.remove("LaunchAsAgentApp");
        userDefaults.sync();
        QVERIFY(CheckApp());
        userDefaults.setValue("LaunchAsAgentApp", true);
        userDefaults.sync();
        QVERIFY(!CheckApp());
        userDefaults.remove("LaunchAsAgentApp");
        userDefaults.sync();
    }

    void gateAlreadyAgreedShowsNoDialog()
    {
        QTemporaryDir tmp;
        vex::PlistSettings agreement(tmp.path() + "/agree.plist");
        agreement.setValue("LicenseAgreement", "Agree");
        int asked = 0;
        // The callback would refuse, so the gate can pass only because of the stored "Agree"; the
        // counter proves the question was never put.
        QVERIFY(passAgreementGate(agreement, [&] { ++asked; return false; }));
        QCOMPARE(asked, 0);
    }

    // An empty `stored` means no record is written at all. The lower-case "agree" row shows that
    // the stored value must match "Agree" exactly, otherwise the user is asked again.
    void gateWithTheRealDialog_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<bool>("passes");
        QTest::newRow("first start, accepted") << QString() << true << true;
        QTest::newRow("first start, refused") << QString() << false << false;
        QTest::newRow("other value, accepted") << "agree" << true << true;
    }
    void gateWithTheRealDialog()
    {
        QFETCH(QString, stored);
        QFETCH(bool, agree);
        QFETCH(bool, passes);
        QTemporaryDir tmp;
        const QString path = tmp.path() + "/agree.plist";
        {
            // The block destroys the settings object before the file is opened again below, so the
            // later checks see what reached the disk.
            vex::PlistSettings agreement(path);
            if (!stored.isEmpty()) {
                agreement.setValue("LicenseAgreement", stored);
                // Puts the file on disk now, since chmod needs an existing file.
                agreement.sync();
                // A record left world-writable gets its proper mode back.
                QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
            }
            // Has to be armed before the next line, which does not return until the dialog is
            // answered.
            const auto answered = answerLicenseDialog(agree);
            QCOMPARE(passAgreementGate(agreement, askLicenseAgreement), passes);
            QVERIFY(*answered);
        }
        const QString after = vex::openPlist(path)->value("LicenseAgreement").toString();
        // A refusal must leave the record as it was. In the refused row nothing was stored, so an
        // empty string is expected.
        QCOMPARE(after, passes ? QString("Agree") : stored);
        if (passes) {
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 07777), 0644);
        }
    }

    // With a link in place of the record, storeAgreement() reports failure, yet the gate passes on
    // the user's answer alone. The target's text must stay the same, and the path must still be a
    // link, not a new file put in its place.
    void gateKeepsALinkedRecordUntouched()
    {
        QTemporaryDir tmp;
        const QString victim = tmp.path() + "/victim";
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nkeep=1\n");
        f.close();
        const QString path = tmp.path() + "/agree.plist";
        QVERIFY(QFile::link(victim, path));
        {
            vex::PlistSettings agreement(path);
            QVERIFY(!storeAgreement(agreement));
            // The user's acceptance still lets this start go on.
            QVERIFY(passAgreementGate(agreement, [] { return true; }));
        }
        QCOMPARE(apptest::readAll(victim), QByteArray("[General]\nkeep=1\n"));
        QVERIFY(QFileInfo(path).isSymLink());
    }

    void interactiveStartRefusedEndsAtOnce()
    {
        vextest::ScopedRoot root;
        QDir().mkpath(root.path() + "/var/tmp");
        // A scheduled run is pending: the marker is consumed before the gate.
        const QString marker = root.writeFile("/var/tmp/.LauncherSettings", QByteArray("LaunchVexilonMac-1\0", 19));
        // Cleared so that the true found at the end can only come from the marker consumed during
        // this start.
        bScheduleLauncher = false;
        const auto answered = answerLicenseDialog(false);
        QCOMPARE(runInteractiveStart(), 0);
        QVERIFY(*answered);
        // A refusal returns before the wait window is created, so none may be left among the
        // top-level widgets.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QWaitClass *>(w));
        QVERIFY(!QFileInfo::exists(agreementPlistPath()));
        QVERIFY(bScheduleLauncher);
        QVERIFY(!QFileInfo::exists(marker));
    }

    // runInteractiveStart() blocks twice, first in the licence dialog and then in the main event
    // loop. The zero timer answers the first and starts the poll, which ends the second. The
    // locals captured by reference stay valid because the call returns before they go out of
    // scope.
    void interactiveStartAcceptedShowsTheSplash()
    {
        vextest::ScopedRoot root;
        QDir().mkpath(root.path() + "/var/tmp");
        // The first start asks whether to save a password; answered here.
        QPopupDialog::clearQueuedAnswers();
        // Queued before the start, because once runInteractiveStart() blocks the test can act only
        // through its timers.
        QPopupDialog::queueAnswer("ScanMemoryBackPouUp", "CancelButton");
        bool splashShown = false;
        QTimer poll;
        // Limits the wait to 60 seconds. When it expires the poll still quits the loop, so a
        // missing window fails the splashShown check instead of hanging the test.
        QDeadlineTimer deadline(60000);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The splash, or the home window that replaces it once the
            // volume list is ready.
            for (QWidget *w : QApplication::topLevelWidgets())
                splashShown = splashShown
                    || ((qobject_cast<QWaitClass *>(w) || qobject_cast<QSelectVolume *>(w)) && w->isVisible());
            if (splashShown || deadline.hasExpired()) {
                // Stopped first so that no further tick calls quit() again.
                poll.stop();
                QCoreApplication::quit();
            }
        });
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QLicenseAgreement *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answered = true;
            QTest::mouseClick(dialog->AgreeButton, Qt::LeftButton);
            // Looks once the start has reached its event loop.
            poll.start(5);
        });
        QCOMPARE(runInteractiveStart(), 0);
        QPopupDialog::clearQueuedAnswers();
        QVERIFY(answered);
        QVERIFY(splashShown);
        QCOMPARE(vex::readPlistFile(agreementPlistPath()).toMap().value("LicenseAgreement").toString(),
                 QString("Agree"));
    }

    // Anyone can plant a FIFO at the fixed paths in /var/tmp; the start reads
    // past them without blocking and writes nothing through them.
    void fifosAtTheFixedPathsDoNotStallTheStart()
    {
        vextest::ScopedRoot root;
        QDir().mkpath(root.path() + "/var/tmp");
        const QString marker = launcherMarkerPath();
        QCOMPARE(::mkfifo(QFile::encodeName(marker).constData(), 0666), 0);
        // Opening a FIFO for reading normally blocks until a writer appears. None ever does here,
        // so a plain open in any of the calls below would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(agreementPlistPath()).constData(), 0666), 0);
        QVERIFY(!readLauncherMarker(marker));
        bScheduleLauncher = true;
        QVERIFY(!consumeLauncherMarker());
        auto agreement = vex::openPlist(agreementPlistPath());
        QVERIFY(!isAgreementAccepted(*agreement));
        QVERIFY(!storeAgreement(*agreement));
        // lstat looks at the entry without opening it. It must still be a FIFO, which shows that
        // the failed store did not replace it with a regular file.
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(agreementPlistPath()).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }

    void agreementRecordIsARealPlist()
    {
        vextest::ScopedRoot root;
        QDir().mkpath(root.path() + "/var/tmp");
        // The effective user id is part of the directory name, so each user has a separate record:
        // id 1000 gives ".VexilonMac-1000".
        QCOMPARE(agreementPlistPath(), root.path() + "/var/tmp/.VexilonMac-" + QString::number(::geteuid())
                                           + "/QuarnelVexilonMacAgreementSetting.plist");
        {
            // The first object is gone before the file is parsed on its own and then opened
            // through a second object. The acceptance is thus shown to come from the file, not
            // from values held in memory.
            auto agreement = openAgreement();
            QVERIFY(!isAgreementAccepted(*agreement));
            QVERIFY(storeAgreement(*agreement));
        }
        const QVariantMap map = vex::readPlistFile(agreementPlistPath()).toMap();
        QCOMPARE(map.value("LicenseAgreement").toString(), QString("Agree"));
        auto again = openAgreement();
        QVERIFY(isAgreementAccepted(*again));
    }
};

// Creates a full QApplication, which the real dialogs and windows in these tests need.
QTEST_MAIN(TestInteractiveStart)
#include "test_interactive_start.moc"
