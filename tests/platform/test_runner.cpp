/*
 * Starts real child processes through the vex runner calls and checks the results they hand back,
 * from arguments and output lines to timeouts, tool lookup and stopping. Slots ending in _data
 * supply rows, and the slot of the same name runs once per row. The children share one count in
 * the runner, which must be back at zero after every test. Tests that stop a run from outside put
 * the blocking call on a second thread and wait until its child is counted before stopping it.
 */
#include "platform/ProcessRunner.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

namespace {

QString runnerScript(const QString &name)
{
    return vextest::fixturePath(QStringLiteral("tools/runner/") + name);
}

// Sets an environment variable for one scope.
class ScopedEnv
{
public:
    // A null value removes the variable for the scope, while an empty but non-null one goes
    // through qputenv.
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
private:
    // The pointer is kept, not the text, so the name must outlive the object; the string literals
    // passed here do.
    const char *m_name;
    QByteArray m_old;
    // Tells a variable that was unset from one that was set but empty, so that the destructor
    // restores the right state.
    bool m_had;
};

// A zombie counts as dead: a killed process keeps its /proc entry until its parent collects it, so
// the entry alone proves nothing.
bool processAlive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The program name stands in parentheses and may itself hold spaces or brackets, so the search
    // runs from the end. In "123 (sleep) S 1" the last bracket is at index 10 and the state letter
    // at 12.
    const int close = text.lastIndexOf(')');
    return close > 0 && text.mid(close + 2, 1) != "Z";
}

} // namespace

class TestRunner : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function and data row, so a child left behind is blamed on the test
    // that leaked it.
    void cleanup() { QCOMPARE(vex::runningChildCount(), 0); }

    void argumentsReachProgramVerbatim_data()
    {
        QTest::addColumn<QString>("arg");
        QTest::newRow("quotes") << "it's \"quoted\"";
        QTest::newRow("blanks") << "  two  blanks ";
        // A shell would run this and create the file that the test then looks for; a file of that
        // name already present also fails the test.
        QTest::newRow("command substitution") << "$(touch /tmp/vex-pwned) `id`";
        QTest::newRow("newline") << "line1\nline2";
        QTest::newRow("shell operators") << "a; b && c | d > e";
        QTest::newRow("glob") << "/etc/*";
        QTest::newRow("empty") << "";
        QTest::newRow("non-ascii") << QString::fromUtf8("Fotos – Übersicht 写真");
    }
    void argumentsReachProgramVerbatim()
    {
        QFETCH(QString, arg);
        // The brackets make the edges visible: the empty row must print "[]", which shows that the
        // empty argument was passed and blanks were not trimmed.
        const vex::RunResult r = vex::runTool("printf", {"[%s]", arg});
        QVERIFY(r.ok());
        QCOMPARE(QString::fromUtf8(r.rawOut), "[" + arg + "]");
        QVERIFY(!QFile::exists("/tmp/vex-pwned"));
    }

    void outputSplitsIntoLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("trailing newline") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("no trailing newline") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
        // A newline ends a line and does not open another, so these four newlines give four lines,
        // the last one empty, and not five.
        QTest::newRow("inner empty lines kept") << "\n\nx\n\n" << QStringList{"", "", "x", ""};
        QTest::newRow("nothing") << "" << QStringList{};
        QTest::newRow("only newline") << "\n" << QStringList{""};
    }
    void outputSplitsIntoLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        const vex::RunResult r = vex::runTool("printf", {"%s", text});
        QVERIFY(r.ok());
        QCOMPARE(r.out, lines);
    }

    void nulBytesStayInLines()
    {
        // An argument cannot carry a NUL byte, so printf receives the backslash escapes and
        // produces the byte itself.
        const vex::RunResult r = vex::runTool("printf", {"a\\0b\\nc\\n"});
        // The length is spelled out because the constructor would otherwise stop at the NUL; a,
        // NUL, b, newline, c, newline make 6 bytes.
        QCOMPARE(r.rawOut, QByteArray("a\0b\nc\n", 6));
        QCOMPARE(r.out, (QStringList{QString("a") + QChar(0) + "b", "c"}));
    }

    void channelsAndExitCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("0") << 0;
        QTest::newRow("3") << 3;
        QTest::newRow("255") << 255;
    }
    void channelsAndExitCode()
    {
        QFETCH(int, code);
        const QString script = runnerScript("channels.sh");
        const vex::RunResult merged = vex::runTool(script, {QString::number(code)}, vex::Channels::Merged);
        QVERIFY(merged.started);
        QCOMPARE(merged.exitCode, code);
        QCOMPARE(merged.ok(), code == 0);
        // Merged output must keep the order in which the script wrote to its two channels, not one
        // channel after the other.
        QCOMPARE(merged.out, (QStringList{"out1", "err1", "out2", "err2"}));
        QVERIFY(merged.err.isEmpty());

        const vex::RunResult separate = vex::runTool(script, {QString::number(code)});
        QCOMPARE(separate.exitCode, code);
        QCOMPARE(separate.out, (QStringList{"out1", "out2"}));
        QCOMPARE(separate.err, (QStringList{"err1", "err2"}));
    }

    void runToFileHandsBackItsErrorOutput()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("out"));
        const vex::RunResult r = vex::runToolToFile(runnerScript("channels.sh"), {}, file);
        QVERIFY(r.ok());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Standard output lands in the file, while the error lines come back in the result.
        QCOMPARE(f.readAll(), QByteArray("out1\nout2\n"));
        QCOMPARE(r.err, (QStringList{"err1", "err2"}));

        // A tool that writes without end to its error output fills no memory.
        const vex::RunResult loud = vex::runToolToFile(
            QStringLiteral("perl"), {QStringLiteral("-e"), QStringLiteral("print STDERR qq(warning\n) x 500000")}, file);
        QVERIFY(loud.ok());
        qint64 kept = 0;
        for (const QString &line : loud.err)
            kept += line.size() + 1;
        // The tool writes 500000 times 8 bytes, about 4 MB, and roughly 1 MiB may be kept. The
        // loop adds 1 per line for the newline that splitting removed, and the extra 100 leaves
        // room for the closing note about what was dropped.
        QVERIFY2(kept <= (1 << 20) + 100, qPrintable(QString::number(kept)));
        QCOMPARE(loud.err.first(), QStringLiteral("warning"));
        QVERIFY2(loud.err.last().contains(QLatin1String("more bytes of error output left out")), qPrintable(loud.err.last()));
    }

    void crashIsNotSuccess()
    {
        const vex::RunResult r = vex::runTool(runnerScript("crash.sh"), {});
        // A crash still counts as started, which sets it apart from a program that could not be
        // found.
        QVERIFY(r.started);
        QVERIFY(r.crashed);
        QVERIFY(!r.ok());
    }

    void standardInputIsFed()
    {
        const vex::RunResult r = vex::runTool("cat", {}, vex::Channels::Separate, -1, "one\ntwo\n");
        QCOMPARE(r.out, (QStringList{"one", "two"}));
        // A child that never reads its input must not take us down with SIGPIPE.
        const vex::RunResult unread = vex::runTool("true", {}, vex::Channels::Separate, -1,
                                                   QByteArray(4 << 20, 'x'));
        // The 4 MiB of input is far more than a pipe holds by default, so much of it is still
        // unwritten when the child exits.
        QVERIFY(unread.ok());
    }

    void missingProgramIsNotStarted_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("unknown name") << "vex-no-such-program";
        QTest::newRow("absolute path") << "/nonexistent/bin/tool";
        // A name with a slash that is not absolute must be refused, although printf alone resolves
        // through PATH.
        QTest::newRow("relative path") << "bin/printf";
        QTest::newRow("not executable") << vextest::fixturePath("platform/System/Library/CoreServices/SystemVersion.plist");
        QTest::newRow("empty") << "";
    }
    void missingProgramIsNotStarted()
    {
        QFETCH(QString, program);
        // Lookup, the waiting run and the detached start must agree that there is nothing to
        // start.
        QVERIFY(vex::resolveTool(program).isEmpty());
        const vex::RunResult r = vex::runTool(program, {"x"});
        QVERIFY(!r.started);
        QVERIFY(!r.ok());
        QVERIFY(!vex::startDetachedTool(program, {}));
    }

    void timeoutEndsChild()
    {
        const vex::RunResult r = vex::runTool("sleep", {"30"}, vex::Channels::Separate, 200);
        QVERIFY(r.started);
        QVERIFY(r.timedOut);
        QVERIFY(!r.ok());
    }

    void runEndsWithTheChildThoughItsOutputStaysOpen()
    {
        // What the child leaves running still holds its output; the run ends
        // with the child, with what it wrote.
        const vex::RunResult r = vex::runTool("/bin/sh", {"-c", "sleep 30 & echo $!"}, vex::Channels::Separate, 20000);
        QVERIFY(r.ok());
        QCOMPARE(r.out.size(), 1);
        const pid_t left = pid_t(r.out.first().toLongLong());
        // Must hold before the kill: a pid of 0 would signal the test's own process group, and -1
        // every process it may signal.
        QVERIFY(left > 0);
        ::kill(left, SIGKILL);
    }

    void macToolsNeverResolveToLinuxPrograms_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"fdisk", "mount", "stat", "ps", "top", "file", "killall", "open",
                              "diskutil", "sw_vers", "defaults", "launchctl", "purge", "ditto",
                              "/usr/bin/stat", "/bin/mount", "/sbin/fdisk", "/usr/sbin/diskutil"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void macToolsNeverResolveToLinuxPrograms()
    {
        QFETCH(QString, name);
        ScopedEnv tools("VEXILON_TOOLS", vextest::fixturePath("tools/mac").toUtf8());
        // Full paths are judged by their last part, so "/usr/bin/stat" is treated as "stat" and
        // must not reach the Linux program at that path.
        const QString base = QFileInfo(name).fileName();
        QVERIFY(vex::isMacToolName(base));
        const QString resolved = vex::resolveTool(name);
        const QStringList standInFolders{vextest::fixturePath("tools/mac"),
                                         QCoreApplication::applicationDirPath() + "/tools",
                                         QStringLiteral(VEX_TOOLS_DIR)};
        if (resolved.isEmpty()) {
            QVERIFY(!vex::runTool(name, {}).started);
        } else {
            QVERIFY2(standInFolders.contains(QFileInfo(resolved).absolutePath()), qPrintable(resolved));
            QCOMPARE(QFileInfo(resolved).fileName(), base);
        }
    }

    void otherNamesResolveThroughPath()
    {
        QVERIFY(!vex::isMacToolName("find"));
        QCOMPARE(vex::resolveTool("find"), QStandardPaths::findExecutable("find"));
        ScopedEnv tools("VEXILON_TOOLS", vextest::fixturePath("tools/runner").toUtf8());
        // Setting VEXILON_TOOLS must not change the lookup of a name that is no Mac tool.
        QCOMPARE(vex::resolveTool("printf"), QStandardPaths::findExecutable("printf"));
    }

    void fixtureStandInsComeFirst()
    {
        {
            ScopedEnv tools("VEXILON_TOOLS", vextest::fixturePath("tools/mac").toUtf8());
            QCOMPARE(vex::resolveTool("sw_vers"), vextest::fixturePath("tools/mac/sw_vers"));
            const vex::RunResult r = vex::runTool("sw_vers", {});
            QVERIFY(r.ok());
            // value(1) yields an empty string when there is no second line, so short output fails
            // the comparison instead of reading out of range.
            QCOMPARE(r.out.value(1), "ProductVersion:\t10.9.5");
            // A fixture folder without the tool falls back to the built stand-in.
            QCOMPARE(vex::resolveTool("open"), QStringLiteral(VEX_TOOLS_DIR "/open"));
        }
        ScopedEnv none("VEXILON_TOOLS", QByteArray());
        QCOMPARE(vex::resolveTool("sw_vers"), QStringLiteral(VEX_TOOLS_DIR "/sw_vers"));
    }

    void runsFromManyThreadsAtOnce()
    {
        std::vector<std::thread> threads;
        std::atomic<int> good{0};
        for (int i = 0; i < 8; ++i) {
            // The counter i is copied because the loop goes on changing it, while good is shared
            // and outlives the threads through the joins below.
            threads.emplace_back([i, &good] {
                for (int k = 0; k < 3; ++k) {
                    const QString word = QStringLiteral("t%1-%2").arg(i).arg(k);
                    const vex::RunResult r = vex::runTool("printf", {"%s\n", word});
                    // Results are counted here and compared on the main thread, since QCOMPARE
                    // would return only from the lambda. Eight threads with three runs each make
                    // 24.
                    if (r.ok() && r.out == QStringList{word})
                        ++good;
                }
            });
        }
        for (auto &t : threads)
            t.join();
        QCOMPARE(good.load(), 24);
    }

    void stopEndsOwnChildrenOnly()
    {
        // An unrelated process of the same name, not started by the runner.
        QProcess unrelated;
        unrelated.start("sleep", {"60"});
        QVERIFY(unrelated.waitForStarted());

        // Written by the worker and read only after wait() has returned, so no lock is needed.
        vex::RunResult result;
        QThread *worker = QThread::create([&result] { result = vex::runTool("sleep", {"60"}, vex::Channels::Separate, -1); });
        worker->start();
        // Without this wait the stop could come before the child is registered and return 0.
        QTRY_COMPARE(vex::runningChildCount(), 1);

        QCOMPARE(vex::stopOwnChildren(5000), 1);
        QVERIFY(worker->wait(20000));
        delete worker;
        QVERIFY(result.started);
        // A child ended by a stop is reported as crashed, not as a normal exit.
        QVERIFY(result.crashed);
        QVERIFY(!result.ok());
        QCOMPARE(vex::runningChildCount(), 0);

        QCOMPARE(unrelated.state(), QProcess::Running);
        // The state QProcess reports changes only once it has handled the exit, so /proc is asked
        // as well.
        QVERIFY(processAlive(unrelated.processId()));
        unrelated.kill();
        unrelated.waitForFinished();
    }

    void stopKillsStubbornChildAndItsChildren()
    {
        QTemporaryDir tmp;
        const QString pidFile = tmp.filePath("grandchild.pid");
        vex::RunResult result;
        QThread *worker = QThread::create([&] {
            result = vex::runTool(runnerScript("stubborn.sh"), {pidFile}, vex::Channels::Separate, -1);
        });
        worker->start();
        // The whole line, and the child registered, before it is stopped.
        auto pidText = [&] {
            QFile f(pidFile);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // The newline shows that the pid is complete; a half-written "12" of "1234" would point at
        // another process.
        QTRY_VERIFY_WITH_TIMEOUT(pidText().endsWith('\n'), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(vex::runningChildCount(), 1, 30000);
        const qint64 grandchild = pidText().trimmed().toLongLong();
        QVERIFY(grandchild > 0);

        // The grandchild is not part of the returned count, though it must die too.
        QCOMPARE(vex::stopOwnChildren(300), 1);
        QVERIFY(worker->wait(20000));
        delete worker;
        QVERIFY(result.crashed);
        // Polled, because the grandchild may disappear slightly after the stop has returned.
        QTRY_VERIFY(!processAlive(grandchild));
    }

    void stopWithNothingRunning() { QCOMPARE(vex::stopOwnChildren(100), 0); }

    void detachedStart()
    {
        qint64 pid = 0;
        QVERIFY(vex::startDetachedTool("true", {}, &pid));
        QVERIFY(pid > 0);
        // A detached program is not counted as a running child, so stopOwnChildren has no claim on
        // it.
        QCOMPARE(vex::runningChildCount(), 0);
    }
};

// Provides a QCoreApplication without a GUI, which applicationDirPath() above depends on.
QTEST_GUILESS_MAIN(TestRunner)
#include "test_runner.moc"
