// The tray agent: its gauge rules, start-up language and paths, finding the
// running application, and the controller's menu with Empty Trash and Exit.
#include "../tasks/TrashFixture.h"
#include "common/ExtendedSmallMessageDlg.h"
#include "common/Globals.h"
#include "platform/LinkRecords.h"
#include "platform/fileops/Move.h"
#include "preferences/SharedPlist.h"
#include "tasks/QTrashWarning.h"
#include "tests/support/TestSupport.h"
#include "tray/QWaitClass.h"
#include "tray/TrayGlobals.h"
#include "tray/TrayPicture.h"
#include "tray/TrayStartUp.h"
#include "platform/AgentSeat.h"
#include "preferences/TrayAgentControl.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <QLocalServer>
#include <QLocalSocket>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using tray::Gauge;
Q_DECLARE_METATYPE(tray::Gauge)

namespace {
/// Reads the next message box once it shows, then closes it with OK.
class NoticeReader : public QObject
{
public:
    NoticeReader()
    {
        m_look.setInterval(5);
        connect(&m_look, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<ExtendedSmallMessageDlg *>(w);
                if (!box || !box->isVisible())
                    continue;
                text = box->textEdit->toPlainText();
                title = box->stripTitle();
                okBelowText = box->OkButton->mapTo(box, QPoint(0, 0)).y()
                    >= box->textEdit->mapTo(box, QPoint(0, box->textEdit->height())).y();
                m_look.stop();
                box->OkButton->click();
                return;
            }
        });
        m_look.start();
    }
    QString text, title;
    bool okBelowText = false;

private:
    QTimer m_look;
};
/// An entry at a fixed name, as lstat sees it: whether it changed.
struct EntryLook {
    bool present = false;
    dev_t dev = 0;
    ino_t ino = 0;
    uid_t uid = 0;
    mode_t mode = 0;
    static EntryLook at(const QByteArray &path)
    {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0)
            return {};
        return {true, st.st_dev, st.st_ino, st.st_uid, st.st_mode};
    }
    bool operator==(const EntryLook &o) const
    {
        return present == o.present && dev == o.dev && ino == o.ino && uid == o.uid && mode == o.mode;
    }
};

/// The agent's program started on its own with `env` (offscreen, a root of
/// its own); it holds its seat once its socket is at `seatFolder`.
void startAgent(QProcess &agent, QProcessEnvironment env, const QString &root)
{
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VEXILON_ROOT", root);
    agent.setProcessEnvironment(env);
    agent.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    agent.start(QStringLiteral(VEX_TRAY_EXE), {"VexilonLauncher"});
}

/// HOME and XDG_RUNTIME_DIR of this process while the object lives.
class SeatEnvironment
{
public:
    SeatEnvironment(const QByteArray &home, const QByteArray &runtime)
        : m_home(qgetenv("HOME")), m_runtime(qgetenv("XDG_RUNTIME_DIR")),
          m_hadRuntime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        qputenv("HOME", home);
        if (runtime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime);
    }
    ~SeatEnvironment()
    {
        qputenv("HOME", m_home);
        if (m_hadRuntime)
            qputenv("XDG_RUNTIME_DIR", m_runtime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    /// The same for a child.
    static QProcessEnvironment forChild(const QByteArray &home, const QByteArray &runtime)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", QFile::decodeName(home));
        if (runtime.isNull())
            env.remove("XDG_RUNTIME_DIR");
        else
            env.insert("XDG_RUNTIME_DIR", QFile::decodeName(runtime));
        return env;
    }

private:
    QByteArray m_home, m_runtime;
    bool m_hadRuntime;
};

/// A home whose seat's socket has a path longer than a socket's address
/// holds (107 bytes).
QByteArray longHome(const QTemporaryDir &base)
{
    const QString home = base.path() + "/" + QString(100, QLatin1Char('h')) + "/" + QString(60, QLatin1Char('o'));
    return QDir().mkpath(home) ? QFile::encodeName(home) : QByteArray();
}

/// Where an earlier version put the seat without a runtime folder.
QByteArray earlierSeat()
{
    return "/tmp/vexilon-" + QByteArray::number(qulonglong(::geteuid()));
}

/// An agent seated in `folder` as an earlier version seated itself: it holds
/// the lock there and, asked through the socket beside it, gives both up.
class EarlierAgent : public QObject
{
public:
    explicit EarlierAgent(const QString &folder)
        : m_lock(::open(QFile::encodeName(folder + "/QuarnelSMART.lock").constData(),
                        O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600))
    {
        if (m_lock < 0 || ::flock(m_lock, LOCK_EX | LOCK_NB) != 0 || !m_server.listen(folder + "/QuarnelSMART.socket"))
            return;
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *peer = m_server.nextPendingConnection())
                connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                    if (!peer->canReadLine() || peer->readLine() != "quit\n")
                        return;
                    m_server.close();
                    ::close(std::exchange(m_lock, -1));
                    asked = true;
                    peer->disconnectFromServer();
                });
        });
    }
    ~EarlierAgent()
    {
        if (m_lock >= 0)
            ::close(m_lock);
    }
    bool seated() const { return m_lock >= 0 && m_server.isListening(); }
    bool asked = false;

private:
    int m_lock;
    QLocalServer m_server;
};

/// A runtime folder of a session: its path, or null for none.
QByteArray runtimeOf(const QString &which, const QTemporaryDir &a, const QTemporaryDir &b)
{
    return which == "A" ? QFile::encodeName(a.path()) : which == "B" ? QFile::encodeName(b.path()) : QByteArray();
}
} // namespace

class TestTrayAgent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTranslator m_english; // the agent's own catalog: its menu and the reasons a file stays

private slots:
    void initTestCase()
    {
        qputenv("HOME", QFile::encodeName(m_home.path() + "/" + trashfixture::kUser));
        QVERIFY(m_english.load(QStringLiteral(VEX_TRAY_TR_DIR "/EN/LANG_EN.qm")));
        QCoreApplication::installTranslator(&m_english);
    }
    void cleanup() { QPopupDialog::clearQueuedAnswers(); }

    void gaugeFollowsTheLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<Gauge>("gauge");
        const qint64 gib = Q_INT64_C(1073741824);
        for (bool refresh : {false, true}) {
            const char *rule = refresh ? "refresh" : "start-up";
            QTest::addRow("%s: 1 GiB limit, under four fifths", rule) << Q_INT64_C(858993459) << gib << refresh << Gauge::Normal;
            QTest::addRow("%s: 1 GiB limit, last fifth", rule) << Q_INT64_C(858993460) << gib << refresh << Gauge::Critical;
            QTest::addRow("%s: 1 GiB limit, one byte under", rule) << gib - 1 << gib << refresh << Gauge::Critical;
            QTest::addRow("%s: 1 GiB limit, exactly", rule) << gib << gib << refresh << Gauge::Normal;
            QTest::addRow("%s: 1 GiB limit, one byte over", rule) << gib + 1 << gib << refresh << Gauge::Warning;
            QTest::addRow("%s: 0.95 GiB, exactly", rule) << Q_INT64_C(1020054732) << Q_INT64_C(1020054732) << refresh << Gauge::Warning;
            QTest::addRow("%s: 0.95 GiB, one byte under", rule) << Q_INT64_C(1020054731) << Q_INT64_C(1020054732) << refresh << Gauge::Normal;
            QTest::addRow("%s: negative limit", rule) << qint64(0) << qint64(-1) << refresh << Gauge::Warning;
            QTest::addRow("%s: no limit", rule) << qint64(5) << qint64(0) << refresh << Gauge::None;
            QTest::addRow("%s: huge limit", rule) << qint64(0) << std::numeric_limits<qint64>::max() << refresh << Gauge::Normal;
        }
        // Between the two bounds the rules differ.
        QTest::newRow("start-up: 2^30 - 2, exactly") << gib - 2 << gib - 2 << false << Gauge::Normal;
        QTest::newRow("refresh: 2^30 - 2, exactly") << gib - 2 << gib - 2 << true << Gauge::Warning;
    }
    void gaugeFollowsTheLimit()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, limit);
        QFETCH(bool, refresh);
        QFETCH(Gauge, gauge);
        QCOMPARE(tray::chooseGauge(size, limit, refresh), gauge);
    }

    void languageAndPathsFromStartUp_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QString>("own");
        QTest::newRow("missing or 0") << 0 << "/Translation/EN" << "qt_en" << "LANG_EN";
        QTest::newRow("German") << 1 << "/Translation/DE" << "qt_de" << "LANG_DE";
        QTest::newRow("Japanese") << 5 << "/Translation/JA" << "qt_ja" << "LANG_JA";
        QTest::newRow("Chinese") << 6 << "/Translation/CN" << "qt_zh_CN" << "LANG_CN";
        QTest::newRow("7") << 7 << "/Translation/EN" << "qt_en" << "LANG_EN";
        QTest::newRow("-1") << -1 << "/Translation/EN" << "qt_en" << "LANG_EN";
    }
    void languageAndPathsFromStartUp()
    {
        QFETCH(int, type);
        QFETCH(QString, folder);
        QFETCH(QString, qt);
        QFETCH(QString, own);
        const tray::TrayLanguage l = tray::selectLanguage(type);
        QCOMPARE(l.folder, folder);
        QCOMPARE(l.qtBase, qt);
        QCOMPARE(l.ownBase, own);
        const int set = tray::bGerman + tray::bFrench + tray::bItalian + tray::bSpanish + tray::bJapanese
                        + tray::bChinese + tray::bEnglish;
        QCOMPARE(set, 1);
        QCOMPARE(tray::bEnglish, folder.endsWith("EN"));

        QTemporaryDir base;
        const QString a = base.path() + "/A b/it's";
        const QString exeDir = a + "/Contents/MacOS/VexilonMac.app/Contents/MacOS/QuarnelSMART.app/Contents/MacOS";
        QVERIFY(QDir().mkpath(exeDir));
        QVERIFY(QDir().mkpath(exeDir + "/../Resources"));
        QCOMPARE(tray::outerBundleFrom(exeDir), a);
        QCOMPARE(tray::resourcesFolderFrom(exeDir),
                 a + "/Contents/MacOS/VexilonMac.app/Contents/MacOS/QuarnelSMART.app/Contents/Resources");
    }

    // The application is the bundle's own program running without argument,
    // whatever other processes hold in their command lines.
    void runningApplicationIsTheInteractiveOne_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("running");
        const QString program = "VexilonMac.app/Contents/MacOS/VexilonMac";
        QTest::newRow("interactive") << program << QStringList{"@" + program} << true;
        QTest::newRow("through a link") << "link" << QStringList{"@link"} << true;
        QTest::newRow("a task mode") << program << QStringList{"@" + program, "UninstallDelete"} << false;
        QTest::newRow("the agent") << "QuarnelSMART.app/Contents/MacOS/QuarnelSMART"
                                   << QStringList{"@" + program + "/../QuarnelSMART.app/Contents/MacOS/QuarnelSMART"}
                                   << false;
        QTest::newRow("an editor of the bundle") << "vim" << QStringList{"/usr/bin/vim", "@" + program} << false;
        QTest::newRow("a build in the bundle")
            << "make" << QStringList{"make", "-C", "@VexilonMac.app/Contents"} << false;
        QTest::newRow("a copy elsewhere") << "Other/VexilonMac.app/Contents/MacOS/VexilonMac"
                                          << QStringList{"@Other/VexilonMac.app/Contents/MacOS/VexilonMac"} << false;
        QTest::newRow("grep VexilonMac.app") << "grep" << QStringList{"grep", "VexilonMac.app"} << false;
    }
    void runningApplicationIsTheInteractiveOne()
    {
        QFETCH(QString, exe);
        QFETCH(QStringList, args);
        QFETCH(bool, running);
        QTemporaryDir dir;
        const QString program = dir.path() + "/VexilonMac.app/Contents/MacOS/VexilonMac";
        for (const QString &file : {QString("VexilonMac.app/Contents/MacOS/VexilonMac"),
                                    QString("QuarnelSMART.app/Contents/MacOS/QuarnelSMART"), QString("vim"),
                                    QString("make"), QString("grep"),
                                    QString("Other/VexilonMac.app/Contents/MacOS/VexilonMac")}) {
            QVERIFY(QDir().mkpath(QFileInfo(dir.path() + "/" + file).absolutePath()));
            QFile f(dir.path() + "/" + file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
        }
        QVERIFY(QFile::link(program, dir.path() + "/link"));
        for (QString &a : args)
            a.replace(QLatin1Char('@'), dir.path() + "/");
        const QList<tray::OwnProcess> processes{{"/bin/sh", {"/bin/sh"}}, {dir.path() + "/" + exe, args}};
        QCOMPARE(tray::mainApplicationListed(processes, program), running);
    }

    void noIconWhenTheTrayIsOff()
    {
        vextest::ScopedRoot root;
        sharedplist::update({{"VexilonMacIcone", false}, {"TrashLimit", "100"}});
        tray::QWaitClass off;
        QVERIFY(!off.m_pTrayIcon);
        QVERIFY(!off.m_pTimer);
        QVERIFY(!off.m_pFallback);
    }

    // A logout, a shutdown or a `kill` ends the agent as its own quit does:
    // it exits by itself with status 0, its socket goes, and its seat can be
    // taken again at once, without asking anyone to quit.
    void agentQuitsOnASignalAndGivesUpItsSeat_data()
    {
        QTest::addColumn<int>("signo");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void agentQuitsOnASignalAndGivesUpItsSeat()
    {
        QFETCH(int, signo);
        QTemporaryDir base, root, temp;
        const QByteArray home = QFile::encodeName(base.path() + "/home");
        QVERIFY(QDir().mkpath(QFile::decodeName(home)));
        QProcessEnvironment env = SeatEnvironment::forChild(home, QByteArray());
        env.insert("TMPDIR", temp.path());
        QProcess agent;
        startAgent(agent, env, root.path());
        QVERIFY(agent.waitForStarted());
        const QString socket = QFile::decodeName(home) + "/.VexilonMac-agents/QuarnelSMART.socket";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket) || agent.state() == QProcess::NotRunning, 60000);
        QCOMPARE(agent.state(), QProcess::Running);

        QVERIFY(::kill(pid_t(agent.processId()), signo) == 0);
        QVERIFY(agent.waitForFinished(60000));
        QCOMPARE(agent.exitStatus(), QProcess::NormalExit);
        QCOMPARE(agent.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(socket));
        QCOMPARE(QDir(temp.path()).entryList({"vexilon-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
        SeatEnvironment same(home, QByteArray());
        vex::AgentSeat seat(QLatin1String(trayagent::kSeat));
        QString why;
        QVERIFY2(seat.take(0, &why), qPrintable(why));
    }

    void agentWithoutDisplaySaysSo()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        QTemporaryDir root;
        env.insert("VEXILON_ROOT", root.path());
        QProcess agent;
        agent.setProcessEnvironment(env);
        agent.start(QStringLiteral(VEX_TRAY_EXE), {"VexilonLauncher"});
        QVERIFY(agent.waitForFinished(60000));
        QCOMPARE(agent.exitCode(), 1);
        QVERIFY(agent.readAllStandardError().contains("no display"));
    }

    // The seat lies where only the user makes entries: whatever another user
    // put at the seat's earlier name in /tmp, and a runtime folder that is
    // not the user's alone, neither keep the agent from starting nor are
    // used, and a stop reaches the agent, at a home however long its path.
    void anotherUsersEntryNeverHoldsTheSeat_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("runtime");
        for (const char *entry : {"folder", "link", "file", "FIFO"})
            QTest::addRow("another user's %s, no runtime folder", entry) << entry << "none";
        QTest::newRow("another user's folder, another user's runtime folder") << "folder" << "another user's";
        QTest::newRow("another user's FIFO, a runtime folder anyone can write") << "FIFO" << "anyone's";
    }
    void anotherUsersEntryNeverHoldsTheSeat()
    {
        QFETCH(QString, entry);
        QFETCH(QString, runtime);
        if (::geteuid() != 0)
            QSKIP("entries of another user are made as root");
        const QByteArray planted = earlierSeat();
        struct stat st;
        if (::lstat(planted.constData(), &st) == 0)
            QSKIP("something is at the seat's earlier name already; it is left alone");
        const uid_t other = 65534;
        QTemporaryDir base, elsewhere, root;
        const QByteArray home = longHome(base);
        QVERIFY(!home.isEmpty());
        QVERIFY(home.size() > 120);
        const QByteArray elsewhereBytes = QFile::encodeName(elsewhere.path());
        QVERIFY(::chown(elsewhereBytes.constData(), other, other) == 0);
        const auto tidy = qScopeGuard([&planted] {
            if (::rmdir(planted.constData()) != 0)
                ::unlink(planted.constData());
        });
        if (entry == "folder")
            QVERIFY(::mkdir(planted.constData(), 0755) == 0);
        else if (entry == "link")
            QVERIFY(::symlink(elsewhereBytes.constData(), planted.constData()) == 0);
        else if (entry == "file")
            QVERIFY(QFile(QFile::decodeName(planted)).open(QIODevice::WriteOnly));
        else
            QVERIFY(::mkfifo(planted.constData(), 0666) == 0);
        QVERIFY(::lchown(planted.constData(), other, other) == 0);
        const EntryLook before = EntryLook::at(planted);

        QTemporaryDir runtimeDir;
        QByteArray runtimePath;
        if (runtime != "none") {
            runtimePath = QFile::encodeName(runtimeDir.path());
            if (runtime == "another user's")
                QVERIFY(::chown(runtimePath.constData(), other, other) == 0);
            else
                QVERIFY(::chmod(runtimePath.constData(), 0777) == 0);
        }

        QProcess agent;
        startAgent(agent, SeatEnvironment::forChild(home, runtimePath), root.path());
        QVERIFY(agent.waitForStarted());
        const QString seat = QFile::decodeName(home) + "/.VexilonMac-agents";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(seat + "/QuarnelSMART.socket").exists()
                                     || agent.state() == QProcess::NotRunning,
                                 60000);
        QCOMPARE(agent.state(), QProcess::Running);
        QCOMPARE(EntryLook::at(planted), before);
        const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
        QVERIFY(QDir(elsewhere.path()).isEmpty(all));
        if (!runtimePath.isNull())
            QVERIFY(QDir(runtimeDir.path()).isEmpty(all));
        QVERIFY(::lstat(QFile::encodeName(seat).constData(), &st) == 0);
        QVERIFY(S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0);

        // The preferences find the same seat and ask it.
        {
            SeatEnvironment same(home, runtimePath);
            QString why;
            QVERIFY2(vex::stopAgent(QLatin1String(trayagent::kSeat), trayagent::kSeatWaitMs, &why), qPrintable(why));
        }
        QVERIFY(agent.waitForFinished(30000));
        QCOMPARE(agent.exitStatus(), QProcess::NormalExit);
        QCOMPARE(agent.exitCode(), 0);
        QCOMPARE(EntryLook::at(planted), before);
    }

    // An agent of an earlier version, seated in the user's own folder at an
    // earlier place (the session's runtime folder, or without one a folder in
    // /tmp), is asked to quit by a start at the home seat: one agent runs
    // after an update.
    void anAgentAtTheEarlierSeatMakesWay_data()
    {
        QTest::addColumn<bool>("inRuntime");
        QTest::newRow("the folder in /tmp, no runtime folder") << false;
        QTest::newRow("the runtime folder") << true;
    }
    void anAgentAtTheEarlierSeatMakesWay()
    {
        QFETCH(bool, inRuntime);
        QTemporaryDir base, root, runtime;
        QByteArray earlier = QFile::encodeName(runtime.path());
        if (!inRuntime) {
            earlier = earlierSeat();
            struct stat st;
            if (::lstat(earlier.constData(), &st) == 0)
                QSKIP("something is at the seat's earlier name already; it is left alone");
            QVERIFY(::mkdir(earlier.constData(), 0700) == 0);
        }
        const auto tidy = qScopeGuard([&earlier, inRuntime] {
            if (inRuntime)
                return;
            for (const char *name : {"/QuarnelSMART.lock", "/QuarnelSMART.socket"})
                ::unlink((earlier + name).constData());
            ::rmdir(earlier.constData());
        });
        const QByteArray home = longHome(base);
        QVERIFY(!home.isEmpty());
        const QByteArray session = inRuntime ? earlier : QByteArray();
        EarlierAgent old(QFile::decodeName(earlier));
        QVERIFY(old.seated());

        QProcess fresh;
        startAgent(fresh, SeatEnvironment::forChild(home, session), root.path());
        QVERIFY(fresh.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(old.asked || fresh.state() == QProcess::NotRunning, 60000);
        QVERIFY(old.asked);
        // Seated at the home's seat, not in the place the earlier one left.
        const QString atHome = QFile::decodeName(home) + "/.VexilonMac-agents/QuarnelSMART.socket";
        const QString atEarlier = QFile::decodeName(earlier) + "/QuarnelSMART.socket";
        QVERIFY(QTest::qWaitFor(
            [&] { return QFileInfo::exists(atHome) || QFileInfo::exists(atEarlier) || fresh.state() == QProcess::NotRunning; },
            60000));
        QCOMPARE(fresh.state(), QProcess::Running);
        QVERIFY(QFileInfo::exists(atHome));
        {
            SeatEnvironment same(home, session);
            QString why;
            QVERIFY2(vex::stopAgent(QLatin1String(trayagent::kSeat), trayagent::kSeatWaitMs, &why), qPrintable(why));
        }
        QVERIFY(fresh.waitForFinished(30000));
        QCOMPARE(fresh.exitCode(), 0);
    }

    // One agent per user, whatever the session: one started where there is a
    // runtime folder (a desktop session) and one started where there is none
    // (su, sudo -u, cron, ssh) or another meet at one seat. The later start
    // takes the place of the earlier, and the preferences of the session the
    // running agent was not started from reach it.
    void oneAgentWhateverTheSession_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("a desktop session, then one without a runtime folder") << "A" << "";
        QTest::newRow("a session without a runtime folder, then a desktop session") << "" << "A";
        QTest::newRow("two sessions with runtime folders of their own") << "A" << "B";
    }
    void oneAgentWhateverTheSession()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QTemporaryDir base, root, a, b;
        const QByteArray home = QFile::encodeName(base.path());
        // Seated: its socket lies at the seat of its session, wherever that is.
        const auto seated = [&](QProcess &agent, const QString &session) {
            const QByteArray runtime = runtimeOf(session, a, b);
            return agent.state() == QProcess::NotRunning
                || QFileInfo::exists(base.path() + "/.VexilonMac-agents/QuarnelSMART.socket")
                || (!runtime.isNull() && QFileInfo::exists(QFile::decodeName(runtime) + "/QuarnelSMART.socket"));
        };
        QProcess earlier;
        startAgent(earlier, SeatEnvironment::forChild(home, runtimeOf(first, a, b)), root.path());
        QVERIFY(earlier.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(seated(earlier, first), 60000);
        QCOMPARE(earlier.state(), QProcess::Running);

        QProcess later;
        startAgent(later, SeatEnvironment::forChild(home, runtimeOf(second, a, b)), root.path());
        QVERIFY(later.waitForStarted());
        QVERIFY(QTest::qWaitFor(
            [&] { return earlier.state() == QProcess::NotRunning || later.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(earlier.state(), QProcess::NotRunning);
        QCOMPARE(earlier.exitStatus(), QProcess::NormalExit);
        QCOMPARE(earlier.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(seated(later, second), 60000);
        QCOMPARE(later.state(), QProcess::Running);

        {
            SeatEnvironment other(home, runtimeOf(first, a, b));
            QVERIFY(trayagent::stop());
        }
        QVERIFY(later.waitForFinished(30000));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 0);
    }

    // Only with no home the user alone can make entries in is the session's
    // runtime folder the seat, when it is the user's alone; otherwise there is
    // no seat, and why says the home is wanting.
    void theRuntimeFolderSeatsOnlyWithoutAHome_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("seated");
        QTest::newRow("the user's own runtime folder") << "own" << true;
        QTest::newRow("a runtime folder anyone can write") << "anyone's" << false;
        QTest::newRow("no runtime folder") << "none" << false;
    }
    void theRuntimeFolderSeatsOnlyWithoutAHome()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, seated);
        // A user whose account has no home, played by root.
        const uid_t other = 65534;
        struct passwd *pw = ::getpwuid(other);
        struct stat st;
        if (::geteuid() != 0 || !pw)
            QSKIP("a user without a home is played by root as user 65534");
        if (pw->pw_dir && ::stat(pw->pw_dir, &st) == 0)
            QSKIP("user 65534 has a home on this machine");
        QTemporaryDir shared, runtimeDir;
        const QByteArray home = QFile::encodeName(shared.path());
        const QByteArray runtimePath = QFile::encodeName(runtimeDir.path());
        QVERIFY(::chown(home.constData(), other, other) == 0 && ::chmod(home.constData(), 0777) == 0);
        QVERIFY(::chown(runtimePath.constData(), other, other) == 0);
        if (runtime == "anyone's")
            QVERIFY(::chmod(runtimePath.constData(), 0777) == 0);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(other) != 0 || ::setuid(other) != 0)
                ::_exit(2);
            ::setenv("HOME", home.constData(), 1);
            if (runtime == "none")
                ::unsetenv("XDG_RUNTIME_DIR");
            else
                ::setenv("XDG_RUNTIME_DIR", runtimePath.constData(), 1);
            vex::AgentSeatFolder folder;
            QString why;
            const bool opened = folder.open(&why);
            if (seated)
                ::_exit(opened && folder.path() == QFile::decodeName(runtimePath) ? 0 : 3);
            ::_exit(!opened && why.contains(QLatin1String("home folder")) ? 0 : 4);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void goToStartsTheApplicationUnlessItRuns()
    {
        vextest::ScopedRoot root;
        QTemporaryDir bundles;
        sharedplist::update({{"SystemTrayLaunchTrash", true}});
        // A program of our own under the bundle name stands in for the
        // application: it records that it was started.
        tray::MainApplicationPathTrash = bundles.path() + "/Outer it's.app";
        const QString exeDir = tray::MainApplicationPathTrash + "/Contents/MacOS/VexilonMac.app/Contents/MacOS";
        QVERIFY(QDir().mkpath(exeDir));
        QFile stand(exeDir + "/VexilonMac");
        QVERIFY(stand.open(QIODevice::WriteOnly));
        stand.write("#!/bin/sh\n: > \"$0.started\"\n");
        stand.close();
        QVERIFY(stand.setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        tray::QWaitClass off; // the tray is off; Go to works all the same
        QCOMPARE(tray::mainProgramPath(), exeDir + "/VexilonMac");
        // Another program with the bundle's path in its command line (an
        // editor of its notes) is not the application. cat waits on its open
        // input before it reads the file.
        QProcess editor;
        const QString notes = tray::MainApplicationPathTrash + "/Contents/MacOS/VexilonMac.app/notes";
        editor.start("/bin/cat", {"-", notes});
        QVERIFY(editor.waitForStarted());
        QList<tray::OwnProcess> processes;
        auto listed = [&processes](const QString &arg) {
            for (const tray::OwnProcess &p : processes)
                if (p.args.contains(arg))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(listed((processes = tray::ownProcesses(), notes)), 30000);
        QVERIFY(off.launchMainApplication(processes));
        QCOMPARE(sharedplist::read().value("SystemTrayLaunchTrash"), QVariant(false));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(exeDir + "/VexilonMac.started"), 30000);
        editor.kill();
        editor.waitForFinished();

        // While the bundle's program runs, nothing is started and nothing written.
        const QString running = exeDir + "/VexilonMac";
        QVERIFY(QFile::remove(running));
        // cat without arguments waits on its open input, as the interactive
        // application runs without arguments.
        QVERIFY(QFile::copy("/bin/cat", running));
        QVERIFY(QFile::setPermissions(running, QFileDevice::ExeOwner | QFileDevice::ReadOwner));
        sharedplist::update({{"SystemTrayLaunchTrash", true}});
        QProcess app;
        app.start(running, QStringList());
        QVERIFY(app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(listed((processes = tray::ownProcesses(), running)), 30000);
        QVERIFY(!off.launchMainApplication(processes));
        QCOMPARE(sharedplist::read().value("SystemTrayLaunchTrash"), QVariant(true));
        app.kill();
        app.waitForFinished();
    }

    // A kept file thrown into the Trash while its made link was moved away
    // stays there, and Empty Trash says so: the file by its name, the
    // reason, in a notice whose text scrolls above its button.
    void emptyTrashNamesTheFileThatStays()
    {
        vextest::ScopedRoot root;
        const QString home = root.path() + "/Users/" + trashfixture::kUser;
        const QString trash = trashfixture::trash(root.path());
        const QString kept = home + "/Documents/Report \"$(id)\"\n.mov";
        const QString copy = home + "/Movies/Report.mov";
        for (const QString &f : {kept, copy}) {
            QVERIFY(QDir().mkpath(QFileInfo(f).path()));
            QFile out(f);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write("frames\n") == 7);
        }
        QVERIFY(QDir().mkpath(trash) && QDir().mkpath(home + "/Desktop"));
        const vex::LinkReport linked = vex::replaceDuplicateByLink(copy, kept);
        QVERIFY(linked.replaced);
        QVERIFY(vex::recordMadeLinks({{copy, kept, linked.keptDev, linked.keptIno}}));
        QVERIFY(QFile::rename(copy, home + "/Desktop/Renamed Report.mov"));
        const QString thrown = trash + "/Report \"$(id)\"\n.mov";
        QVERIFY(QFile::rename(kept, thrown));
        sharedplist::update({{"VexilonMacIcone", true}, {"TrashLimit", "100"}, {"LanguageType", 0},
                             {"DonotAskEmptyTrash", false}});

        const auto agent = std::make_unique<tray::QWaitClass>(nullptr);
        QPopupDialog::queueAnswer("QTrashWarning", "EmptyTrashButton");
        NoticeReader notice;
        agent->m_pEmptyTrashAction->trigger();
        QVERIFY(agent->m_pTrashWarning->isHidden());
        QVERIFY(QFileInfo::exists(thrown));
        QCOMPARE(notice.title, QString("Empty Trash"));
        QVERIFY2(notice.text.contains("1 file stays") && notice.text.contains("Report \"$(id)\"\\n.mov")
                     && notice.text.contains("link"),
                 qPrintable(notice.text));
        QVERIFY(notice.okBelowText);
    }

    // Last: Exit ends the event loop of the test program as well.
    void menuEmptiesTheTrashAndExits()
    {
        vextest::ScopedRoot root;
        QTemporaryDir outside;
        const trashfixture::Layout layout = trashfixture::build(root.path(), outside.path() + "/o");
        sharedplist::update({{"VexilonMacIcone", true}, {"TrashLimit", "100"}, {"LanguageType", 0}});

        const auto agent = std::make_unique<tray::QWaitClass>(nullptr);
        QVERIFY(agent->m_pTrayIcon);
        QCOMPARE(agent->m_pTimer->interval(), 20000);
        QCOMPARE(tray::dwTrashCurrentSize, layout.bytes);
        QCOMPARE(agent->currentPicture(), QString(":/images/img_trayImgTrashWarning.png"));
        QStringList texts;
        for (QAction *a : agent->m_pTrayMenu->actions())
            texts << (a->isSeparator() ? QString("-") : a->text());
        QCOMPARE(texts, QStringList({"Trash Used " + tray::QWaitClass::GetSize(layout.bytes), "-", "Go to Vexilon Mac",
                                     "Empty Trash", "-", "Exit"}));
        // The offscreen desktop has no tray: the same menu hangs off a small window.
        QCOMPARE(QSystemTrayIcon::isSystemTrayAvailable(), false);
        QVERIFY(agent->m_pFallback && agent->m_pFallback->isVisible());
        auto *button = agent->m_pFallback->findChild<QToolButton *>("TrayFallbackButton");
        QCOMPARE(button->menu(), agent->m_pTrayMenu);

        // Empty Trash asks in the agent's narrower dialog and empties every
        // entry of the user's Trash, but nothing a link leads to.
        QPopupDialog::queueAnswer("QTrashWarning", "EmptyTrashButton");
        agent->m_pEmptyTrashAction->trigger();
        QVERIFY(agent->m_pTrashWarning);
        QCOMPARE(agent->m_pTrashWarning->size(), QSize(472, 240));
        QVERIFY(agent->m_pTrashWarning->isHidden());
        QCOMPARE(trashfixture::left(layout), QList<QByteArray>{"bad\xff\xfe.bin"});
        for (const QString &f : layout.outsideFiles)
            QVERIFY2(QFileInfo(f).size() > 0, qPrintable(f));
        for (const QString &volumeTrash : layout.volumeTrashes)
            QVERIFY(trashfixture::exists(volumeTrash + "/old.txt"));
        QCOMPARE(sharedplist::read().value("DonotAskEmptyTrash"), QVariant(false));

        // The refresh measures with the same walk: only the one file is left.
        QMetaObject::invokeMethod(agent.get(), "TrashWarning");
        QCOMPARE(tray::dwTrashCurrentSize, qint64(23));
        QCOMPARE(agent->currentPicture(), QString(":/images/img_trayImgTrash.png"));
        QCOMPARE(agent->m_pTrashUsedAction->text(), "Trash Used " + tray::QWaitClass::GetSize(23));

        // A second Empty Trash makes a new dialog; Cancel only hides it.
        QPopupDialog::queueAnswer("QTrashWarning", "CancelButton");
        agent->m_pEmptyTrashAction->trigger();
        QVERIFY(agent->m_pTrashWarning->isHidden());

        QTimer::singleShot(0, agent->m_pExitAction, &QAction::trigger);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(sharedplist::read().value("VexilonMacIcone"), QVariant(false));
        QCOMPARE(sharedplist::read().value("TrashLimit"), QVariant("100"));
        trashfixture::tidy(layout);
    }

};

QTEST_MAIN(TestTrayAgent)
#include "test_tray_agent.moc"
