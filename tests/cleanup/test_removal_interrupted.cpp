// The removal worker killed (SIGKILL) at each step of an archive move and of
// a duplicate link, and a removal killed while it gives a file back to the
// links the clean-up made to it: no checked item is lost or half-written, and
// a follow-up run finishes every item and leaves none of the first run's
// temporary names.
#include "platform/FdGuard.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/HeldNotice.h"
#include "platform/fileops/Move.h"
#include "scan/cleanup/RemovalPaths.h"
#include "tests/cleanup/CleanupFixture.h"
#include "tests/support/MadeLinkChecks.h"
#include "tests/support/ProgramWrites.h"

#include <QDirIterator>
#include <QProcess>
#include <QtTest>

#include <functional>
#include <vector>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

using namespace cleanuptest;
using vextest::zipEntry;

namespace {

QByteArray readFile(const QString &path)
{
    if (isLink(path))
        return "<link>";
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList namesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

/// Starts the worker's process; with a step it waits until the process halts
/// there and kills it (after `whileHalted`), otherwise until it is done. With
/// "A+B" `whileHalted` runs while it pauses at A; it is killed at B.
/// Returns what it printed since the last pause.
QByteArray runChild(const QString &step, const QStringList &job, const std::function<void()> &whileHalted = {},
                    const std::function<void()> &beforeKill = {}, const QStringList &wrapper = {})
{
    QProcess child;
    const QStringList args = QStringList{step.isEmpty() ? QStringLiteral("-") : step} + job;
    // Started by `wrapper` (a program and its arguments) where given: in
    // namespaces of its own, say.
    child.setProgram(wrapper.isEmpty() ? QStringLiteral(REMOVAL_CHILD) : wrapper.first());
    child.setArguments(wrapper.isEmpty() ? args : wrapper.mid(1) + QStringList{QStringLiteral(REMOVAL_CHILD)} + args);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForStarted(60000))
        return "<not started>";
    QByteArray out;
    const QDeadlineTimer deadline(120000);
    auto waitFor = [&](const QByteArray &until) {
        while (!out.endsWith(until) && child.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            child.waitForReadyRead(1000);
            out += child.readAllStandardOutput();
        }
        out += child.readAllStandardOutput();
        return out.endsWith(until);
    };
    // "A+B": paused at A for `whileHalted`, then on until it halts at B.
    const QList<QByteArray> steps = step.toUtf8().split('+');
    const QByteArray until = step.isEmpty() ? QByteArray("done\n") : "stopped " + steps.last() + "\n";
    if (steps.size() == 2 && waitFor("stopped " + steps.first() + "\n")) {
        if (whileHalted)
            whileHalted();
        child.write("on\n");
        out.clear();
    } else if (waitFor(until) && whileHalted) {
        whileHalted();
    }
    waitFor(until);
    if (beforeKill)
        beforeKill();
    if (!step.isEmpty())
        child.kill(); // SIGKILL: no clean-up of any kind runs
    child.waitForFinished(60000);
    return out;
}

/// How a worker's process ended that a signal reached while its step was
/// under way (ready: it halted at the step), and what it printed since.
struct SignalledStep : vextest::SignalledEnd {
    QByteArray out;
};

/// Starts the worker's process with a temporary folder of its own, waits
/// until it halts at `step`, sends `signo` (`times` over), and waits for it
/// to end by itself.
SignalledStep signalAtStep(const QString &step, const QStringList &job, int signo, int times = 1)
{
    SignalledStep end;
    QTemporaryDir temp;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", temp.path());
    child.setProcessEnvironment(env);
    child.setProgram(QStringLiteral(REMOVAL_CHILD));
    child.setArguments(QStringList{step + "!"} + job);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForStarted(60000))
        return end;
    const QByteArray halt = "stopped " + step.toUtf8() + "\n";
    QByteArray out;
    static_cast<vextest::SignalledEnd &>(end) = vextest::signalWhenReady(
        child, [&] { return (out += child.readAllStandardOutput()).endsWith(halt); }, signo, times, temp.path());
    end.out = child.readAllStandardOutput();
    return end;
}

QByteArray bigFrames()
{
    // Big enough that the archive is written in several pieces.
    QByteArray frames;
    for (int i = 0; i < 200000; ++i)
        frames += QByteArray::number(i * 7919) + ' ';
    return frames;
}

QStringList temporariesIn(const QString &dir)
{
    QStringList found;
    for (const QString &n : namesIn(dir))
        if (vex::isTemporaryName(QFile::encodeName(n)))
            found << n;
    return found;
}

/// Names of the form the program gives what it puts beside a user's item
/// for a moment, no record of the program's naming them.
const QStringList kOurForms{".vexlink-abcdefghij", ".vexzip-abcdefghij", ".vexzip-abcdefghij.Ab3XyZ",
                            ".vexgone-abcdefghij"};

/// Puts the user's own entry of `kind` ("link" to `linkTo`, "file",
/// "folder", "fifo") at each of kOurForms in `folder`.
void putUsersOwn(const QString &folder, const QString &kind, const QString &linkTo)
{
    for (const QString &n : kOurForms) {
        const QByteArray at = QFile::encodeName(folder + "/" + n);
        if (kind == "link")
            QVERIFY(::symlink(QFile::encodeName(linkTo).constData(), at.constData()) == 0);
        else if (kind == "fifo")
            QVERIFY(::mkfifo(at.constData(), 0644) == 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(folder + "/" + n + "/inner"));
        else {
            QFile f(folder + "/" + n);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("the user's") == 10);
        }
    }
}

/// Empty when each of the user's own entries putUsersOwn put in `folder`
/// is still there as it was put; otherwise the first that is not.
QString usersOwnChanged(const QString &folder, const QString &kind, const QString &linkTo)
{
    for (const QString &n : kOurForms) {
        const QString path = folder + "/" + n;
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return "gone: " + path;
        const bool same = kind == "link" ? S_ISLNK(st.st_mode) && QFile::symLinkTarget(path) == linkTo
            : kind == "fifo"             ? S_ISFIFO(st.st_mode)
            : kind == "folder"           ? S_ISDIR(st.st_mode) && QFileInfo(path + "/inner").isDir()
                                         : S_ISREG(st.st_mode) && readFile(path) == "the user's";
        if (!same)
            return "changed: " + path;
    }
    return QString();
}

} // namespace

/// A photo and its copy in a folder of a hostile name, the copy to be linked
/// by a step that is killed, and a song and its copy elsewhere for the next
/// clean-up to link.
struct KilledStepPair {
    Tree t;
    const QByteArray photo = "photo of the holiday\n";
    const QString kept = t.file("/Users/tester/Pictures/-rf kept $(id)", photo);
    const QString folder = t.host("/Users/tester/Downloads/two\nlines");
    const QString copy = t.file("/Users/tester/Downloads/two\nlines/`copy`", photo);
    const QString song = t.file("/Users/tester/Music/song $(id)", "la la\n");
    const QString songCopy = t.file("/Users/tester/Movies/-rf song", "la la\n");
    KilledStepPair()
    {
        t.forget(copy);
        t.forget(songCopy);
    }
    /// Every file of the pair is the test's own to look at.
    void forgetAll()
    {
        t.forget(kept);
        t.forget(song);
    }
};

class TestRemovalInterrupted : public QObject
{
    Q_OBJECT
private slots:
    void killedArchiveMove_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *s : {"zip-partial", "zip-written", "zip-placed", "link-made", "link-swapped", "original-aside",
                              "removal-recorded"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void killedArchiveMove()
    {
        QFETCH(QString, step);
        Tree t;
        // Big enough that the archive is written in several pieces.
        QByteArray frames;
        for (int i = 0; i < 200000; ++i)
            frames += QByteArray::number(i * 7919) + ' ';
        const QString folder = "/Users/tester/Movies/it's $(x)";
        const QString clip = t.host(folder + "/Clip");
        const QString movie = t.file(folder + "/Clip/movie.mov", frames);
        const QString note = t.file(folder + "/Clip/sub/note", "note");
        const QString link = clip + ".zip";
        // A link from an earlier clean-up stands where the new one goes.
        t.link(t.host("/Users/tester/Chosen/QuarnelDir/old.zip"), link);
        const QString target = t.host("/Users/tester/Chosen/QuarnelDir");
        QDir().mkpath(target);
        t.forget(movie);
        t.forget(note);
        auto holdsTheClip = [&](const QString &archive) {
            return zipEntry(archive, "movie.mov") == frames && zipEntry(archive, "sub/note") == "note";
        };

        const QByteArray stopped = runChild(step, {"archive", target, clip});
        QVERIFY2(stopped.endsWith("stopped " + step.toUtf8() + "\n"), stopped.constData());
        // The original is whole at its place until its archive and its link
        // are; an archive under its own name is whole; anything else in the
        // target folder is a temporary of ours.
        if (step == "original-aside" || step == "removal-recorded") {
            QVERIFY(!existsNoFollow(clip));
            QVERIFY(holdsTheClip(QFile::symLinkTarget(link)));
        } else {
            QCOMPARE(readFile(movie), frames);
            QCOMPARE(readFile(note), QByteArray("note"));
        }
        for (const QString &n : namesIn(target)) {
            if (n.endsWith(".zip") && !n.startsWith('.'))
                QVERIFY2(holdsTheClip(target + "/" + n), qPrintable(n));
            else
                QVERIFY2(vex::isTemporaryName(QFile::encodeName(n)), qPrintable(n));
        }
        QVERIFY(isLink(link));

        const QByteArray after = runChild(QString(), {"archive", target, clip});
        QCOMPARE(after, QByteArray("done\n"));
        QVERIFY(!existsNoFollow(clip));
        const QString archive = QFile::symLinkTarget(link);
        QCOMPARE(QFileInfo(archive).path(), target);
        QVERIFY(holdsTheClip(archive));
        for (const QString &n : namesIn(target) + namesIn(t.host(folder)))
            QVERIFY2(!vex::isTemporaryName(QFile::encodeName(n)), qPrintable(n));
        t.verify({});
    }

    void killedArchiveMoveIsEndedWhereverTheNextRunArchives_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("atStart"); // ended by the program's start rather than by the next run
        for (const char *s : {"move-recorded", "zip-partial", "zip-written", "zip-placed", "link-made",
                              "link-swapped", "original-aside", "removal-recorded"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, next run").arg(s))) << QString::fromLatin1(s) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, next start").arg(s))) << QString::fromLatin1(s) << true;
        }
    }
    void killedArchiveMoveIsEndedWhereverTheNextRunArchives()
    {
        QFETCH(QString, step);
        QFETCH(bool, atStart);
        Tree t;
        const QByteArray frames = bigFrames();
        const QString folder = t.host("/Users/tester/Movies/it's $(x)");
        const QString clip = folder + "/-Clip\nnew";
        const QString movie = t.file("/Users/tester/Movies/it's $(x)/-Clip\nnew/movie.mov", frames);
        t.file("/Users/tester/Movies/it's $(x)/-Clip\nnew/sub/`note`", "note");
        const QString other = t.file("/Users/tester/Big/other.mov", "other frames");
        t.forget(other);
        const QString first = t.host("/Users/tester/First `Dir`");
        const QString second = t.host("/Users/tester/-Second\nDir");
        QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
        // A link from an earlier clean-up stands where the new one goes.
        const QString earlier = t.host("/Users/tester/Earlier/clip.zip");
        t.link(earlier, clip + ".zip");

        const QByteArray stopped = runChild(step, {"archive", first, clip});
        QVERIFY2(stopped.endsWith("stopped " + step.toUtf8() + "\n"), stopped.constData());
        if (atStart) {
            vextest::LogCapture log;
            QCOMPARE(vex::settleInterruptedMoves(cleanup::ArchiveJournalFolder()), 1);
            // The item's name holds a line feed; its log line is still one.
            const QStringList logged = log.messages();
            QCOMPARE(logged.filter("archive move of ").size(), 1);
            for (const QString &m : logged)
                QVERIFY2(!m.contains('\n'), qPrintable(m));
            QVERIFY2(logged.filter("/-Clip\\nnew ").size() == 1, qPrintable(logged.join(" | ")));
        } else {
            // The next run archives something else into another folder.
            QCOMPARE(runChild(QString(), {"archive", second, other}), QByteArray("done\n"));
            QCOMPARE(zipEntry(second + "/other.mov.zip", "other.mov"), QByteArray("other frames"));
        }

        // Finished where its removal was under way beside its link and
        // archive; otherwise cleared: the item whole, nothing made for it left.
        if (step == "removal-recorded") {
            QVERIFY(!existsNoFollow(clip));
            QCOMPARE(QFile::symLinkTarget(clip + ".zip"), first + "/-Clip\nnew.zip");
            QCOMPARE(zipEntry(first + "/-Clip\nnew.zip", "movie.mov"), frames);
            t.forget(movie);
            t.forget(clip + "/sub/`note`");
            QCOMPARE(namesIn(first), QStringList{"-Clip\nnew.zip"});
        } else {
            // No link to an archive that is not there: the earlier one, or
            // none once the new one had taken its place.
            QVERIFY(!existsNoFollow(clip + ".zip") || QFile::symLinkTarget(clip + ".zip") == earlier);
            QCOMPARE(namesIn(first), QStringList());
        }
        QCOMPARE(temporariesIn(folder), QStringList());
        QCOMPARE(namesIn(cleanup::ArchiveJournalFolder()), QStringList());
        t.verify({});
    }

    // Killed once the item was set aside, before its removal was decided;
    // meanwhile a file of it is written to and the application makes its
    // folder again. The next start takes the move back: the item, with its
    // newest bytes, ends at a free name of its kind beside the new folder,
    // and the log says where; nothing of it is removed.
    void aKilledMoveWhoseNameIsTakenEndsInSight_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *s : {"original-aside", "aside-checked"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void aKilledMoveWhoseNameIsTakenEndsInSight()
    {
        QFETCH(QString, step);
        Tree t;
        const QString folder = t.host("/Users/tester/Documents/it's $(x)");
        const QString name = "-Drafts\nnew.fcpbundle";
        const QString item = folder + "/" + name;
        const QByteArray frames = bigFrames();
        t.root.writeFile("/Users/tester/Documents/it's $(x)/-Drafts\nnew.fcpbundle/draft `1`.txt", "first draft");
        t.root.writeFile("/Users/tester/Documents/it's $(x)/-Drafts\nnew.fcpbundle/figs/fig", frames);
        const QString target = t.host("/Users/tester/QuarnelDir");
        QVERIFY(QDir().mkpath(target));

        bool appended = false, made = false;
        const QByteArray stopped = runChild(step, {"archive", target, item}, [&] {
            const QStringList aside = temporariesIn(folder);
            QFile draft(folder + "/" + aside.value(0) + "/draft `1`.txt");
            appended = aside.size() == 1 && draft.open(QIODevice::Append) && draft.write("\nsecond draft") > 0;
            QFile cache(item + "/cache.db");
            made = QDir().mkpath(item) && cache.open(QIODevice::WriteOnly) && cache.write("new") == 3;
        });
        QVERIFY2(stopped.endsWith("stopped " + step.toUtf8() + "\n"), stopped.constData());
        QVERIFY(appended && made);

        vextest::LogCapture log;
        QCOMPARE(vex::settleInterruptedMoves(cleanup::ArchiveJournalFolder()), 1);
        QStringList beside = namesIn(folder);
        QVERIFY(beside.removeOne(name));
        QCOMPARE(beside.size(), 1);
        // Beside it under a name of the same kind.
        const QString visible = beside.first();
        QCOMPARE(visible, QString("-Drafts\nnew 1.fcpbundle"));
        QCOMPARE(readFile(folder + "/" + visible + "/draft `1`.txt"), QByteArray("first draft\nsecond draft"));
        QCOMPARE(readFile(folder + "/" + visible + "/figs/fig"), frames);
        QCOMPARE(readFile(item + "/cache.db"), QByteArray("new"));
        const QStringList logged = log.messages().filter("archive move of ");
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().contains(QString(visible).replace('\n', "\\n")), qPrintable(logged.first()));
        // Nothing made for the move is left: it holds nothing that is not still there.
        QCOMPARE(namesIn(target), QStringList());
        QCOMPARE(namesIn(cleanup::ArchiveJournalFolder()), QStringList());
        t.verify({});
    }

    // Killed while the item's removal is under way. Meanwhile a file comes
    // into the item set aside and one it held is rewritten with its size and
    // times put back. The next start removes only what the archive holds as
    // it is on disk; the rest, newest bytes, is back at the item's name, the
    // archive stays and the log says where the item is. With the archive
    // deleted meanwhile nothing of the item goes.
    void aKilledRemovalLeavesWhatItsArchiveDoesNotHold_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("archiveDeleted");
        QTest::newRow("removal recorded") << "removal-recorded" << false;
        QTest::newRow("removal begun") << "removal-begun" << false;
        QTest::newRow("removal begun, archive deleted") << "removal-begun" << true;
    }
    void aKilledRemovalLeavesWhatItsArchiveDoesNotHold()
    {
        QFETCH(QString, step);
        QFETCH(bool, archiveDeleted);
        Tree t;
        const QString folder = t.host("/Users/tester/Documents/it's $(x)");
        const QString name = "-Drafts\nnew";
        const QString item = folder + "/" + name;
        const QMap<QString, QByteArray> drafts{{"draft `1`.txt", "first draft"},
                                               {"-rf notes", "some notes here"},
                                               {"$(id) plan", "a plan of work"},
                                               {"figs/fig", "a figure"}};
        for (auto it = drafts.begin(); it != drafts.end(); ++it)
            t.root.writeFile("/Users/tester/Documents/it's $(x)/-Drafts\nnew/" + it.key(), it.value());
        const QString target = t.host("/Users/tester/QuarnelDir");
        QVERIFY(QDir().mkpath(target));
        const QString archive = target + "/" + name + ".zip";

        QMap<QString, QByteArray> left; // what the halted removal had not reached
        QString rewritten;
        bool changed = false;
        const QByteArray stopped = runChild(step, {"archive", target, item}, [&] {
            const QString aside = folder + "/" + temporariesIn(folder).value(0);
            for (auto it = drafts.begin(); it != drafts.end(); ++it)
                if (readFile(aside + "/" + it.key()) == it.value())
                    left.insert(it.key(), it.value());
            // A file it held, rewritten with the same size, its times put back.
            for (const QString &n : left.keys())
                if (!n.contains('/') && rewritten.isEmpty())
                    rewritten = n;
            const QByteArray path = QFile::encodeName(aside + "/" + rewritten);
            struct stat was;
            QFile f(aside + "/" + rewritten);
            changed = ::stat(path.constData(), &was) == 0 && f.open(QIODevice::ReadWrite)
                && f.write(QByteArray(int(was.st_size), 'X')) == was.st_size;
            f.close();
            const struct timespec times[2] = {was.st_atim, was.st_mtim};
            changed = changed && ::utimensat(AT_FDCWD, path.constData(), times, 0) == 0;
            QFile in(aside + "/new `file`");
            changed = changed && in.open(QIODevice::WriteOnly) && in.write("came in later") == 13;
            if (archiveDeleted)
                changed = changed && QFile::remove(archive);
        });
        QVERIFY2(stopped.endsWith("stopped " + step.toUtf8() + "\n"), stopped.constData());
        QVERIFY(changed);
        QVERIFY(left.size() >= 2);
        if (step == "removal-recorded")
            QCOMPARE(left, drafts);

        vextest::LogCapture log;
        QCOMPARE(vex::settleInterruptedMoves(cleanup::ArchiveJournalFolder()), 1);
        // What the archive does not hold is back at the item's name.
        QCOMPARE(readFile(item + "/new `file`"), QByteArray("came in later"));
        QCOMPARE(readFile(item + "/" + rewritten), QByteArray(left.value(rewritten).size(), 'X'));
        for (auto it = left.begin(); it != left.end(); ++it) {
            if (it.key() == rewritten)
                continue;
            if (archiveDeleted)
                QCOMPARE(readFile(item + "/" + it.key()), it.value());
            else
                QVERIFY2(!existsNoFollow(item + "/" + it.key()), qPrintable(it.key()));
        }
        if (!archiveDeleted) {
            for (auto it = drafts.begin(); it != drafts.end(); ++it)
                QCOMPARE(zipEntry(archive, it.key().toUtf8()), it.value());
        }
        const QStringList logged = log.messages().filter("archive move of ");
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().contains(QString(item).replace('\n', "\\n")), qPrintable(logged.first()));
        if (archiveDeleted)
            QVERIFY2(logged.first().contains("archive is gone"), qPrintable(logged.first()));
        QCOMPARE(temporariesIn(folder), QStringList());
        QCOMPARE(namesIn(cleanup::ArchiveJournalFolder()), QStringList());
        t.verify({});
    }

    // Killed once part of the item went in its removal. Meanwhile the
    // application makes the files that went again under their names, with
    // new bytes, writes more new files and the link is deleted: the next
    // start cannot finish the move and puts the item back. What went is
    // still in the archive, which stays; every new file is on disk.
    void aKilledRemovalWhoseNamesAreMadeAgainKeepsItsArchive()
    {
        Tree t;
        const QString folder = t.host("/Users/tester/Documents/it's $(x)");
        const QString name = "-Drafts\nnew";
        const QString item = folder + "/" + name;
        QMap<QString, QByteArray> drafts;
        for (int i = 0; i < 6; ++i)
            drafts.insert(QString("draft `%1`.txt").arg(i), "draft " + QByteArray::number(i));
        for (auto it = drafts.begin(); it != drafts.end(); ++it)
            t.root.writeFile("/Users/tester/Documents/it's $(x)/-Drafts\nnew/" + it.key(), it.value());
        const QString target = t.host("/Users/tester/QuarnelDir");
        QVERIFY(QDir().mkpath(target));
        const QString archive = target + "/" + name + ".zip";

        QStringList remade;
        bool done = true;
        const QByteArray stopped = runChild("removal-begun", {"archive", target, item}, [&] {
            const QString aside = folder + "/" + temporariesIn(folder).value(0);
            for (auto it = drafts.begin(); it != drafts.end(); ++it) {
                if (existsNoFollow(aside + "/" + it.key()))
                    continue;
                QFile again(aside + "/" + it.key());
                done = done && again.open(QIODevice::WriteOnly) && again.write("made again") == 10;
                remade << it.key();
            }
            for (int i = 0; i < 8; ++i) {
                QFile in(aside + QString("/new `%1`").arg(i));
                done = done && in.open(QIODevice::WriteOnly) && in.write("came in later") == 13;
            }
            done = done && QFile::remove(item + ".zip");
        });
        QVERIFY2(stopped.endsWith("stopped removal-begun\n"), stopped.constData());
        QVERIFY(done && !remade.isEmpty());

        QCOMPARE(vex::settleInterruptedMoves(cleanup::ArchiveJournalFolder()), 1);
        for (auto it = drafts.begin(); it != drafts.end(); ++it) {
            QCOMPARE(zipEntry(archive, it.key().toUtf8()), it.value());
            QCOMPARE(readFile(item + "/" + it.key()), remade.contains(it.key()) ? "made again" : it.value());
        }
        for (int i = 0; i < 8; ++i)
            QCOMPARE(readFile(item + QString("/new `%1`").arg(i)), QByteArray("came in later"));
        QCOMPARE(temporariesIn(folder), QStringList());
        QCOMPARE(namesIn(cleanup::ArchiveJournalFolder()), QStringList());
        t.verify({});
    }

    // Killed once a move that could not end had put its item back beside
    // its name (taken meanwhile), before its link and archive were cleared.
    // The next start ends it: with the item whole they go; with part of it
    // gone the archive stays. The log says where the item is.
    void aKilledTakeBackAtAFreeNameIsEnded_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("partWent");
        QTest::newRow("refused, whole") << "original-aside+put-beside" << false;
        QTest::newRow("part went") << "aside-checked+put-beside" << true;
    }
    void aKilledTakeBackAtAFreeNameIsEnded()
    {
        QFETCH(QString, step);
        QFETCH(bool, partWent);
        Tree t;
        const QString folder = t.host("/Users/tester/Documents/it's $(x)");
        const QString name = "-Drafts\nnew.fcpbundle";
        const QString item = folder + "/" + name;
        t.root.writeFile("/Users/tester/Documents/it's $(x)/-Drafts\nnew.fcpbundle/draft `1`.txt", "first draft");
        t.root.writeFile("/Users/tester/Documents/it's $(x)/-Drafts\nnew.fcpbundle/figs/fig", "a figure");
        const QString target = t.host("/Users/tester/QuarnelDir");
        QVERIFY(QDir().mkpath(target));
        const QString archive = target + "/" + name + ".zip";

        bool done = false;
        const QByteArray stopped = runChild(step, {"archive", target, item}, [&] {
            // Something comes into the item set aside; its name is taken.
            QFile in(folder + "/" + temporariesIn(folder).value(0) + "/new `file`");
            QFile cache(item + "/cache.db");
            done = in.open(QIODevice::WriteOnly) && in.write("came in later") == 13 && QDir().mkpath(item)
                && cache.open(QIODevice::WriteOnly) && cache.write("new") == 3;
        });
        QVERIFY2(stopped.endsWith("stopped put-beside\n"), stopped.constData());
        QVERIFY(done);
        QStringList beside = namesIn(folder);
        QVERIFY(beside.removeOne(name) && beside.removeOne(name + ".zip"));
        QCOMPARE(beside.size(), 1);
        QCOMPARE(beside.first(), QString("-Drafts\nnew 1.fcpbundle"));
        const QString visible = folder + "/" + beside.first();
        QVERIFY(isLink(item + ".zip"));

        vextest::LogCapture log;
        QCOMPARE(vex::settleInterruptedMoves(cleanup::ArchiveJournalFolder()), 1);
        QCOMPARE(readFile(visible + "/new `file`"), QByteArray("came in later"));
        QCOMPARE(readFile(item + "/cache.db"), QByteArray("new"));
        if (partWent) {
            QVERIFY(!existsNoFollow(visible + "/draft `1`.txt"));
            QCOMPARE(zipEntry(archive, "draft `1`.txt"), QByteArray("first draft"));
        } else {
            QCOMPARE(readFile(visible + "/draft `1`.txt"), QByteArray("first draft"));
            QCOMPARE(readFile(visible + "/figs/fig"), QByteArray("a figure"));
            QVERIFY(!existsNoFollow(item + ".zip"));
            QCOMPARE(namesIn(target), QStringList());
        }
        const QStringList logged = log.messages().filter("archive move of ");
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().contains(QString(visible).replace('\n', "\\n")), qPrintable(logged.first()));
        QCOMPARE(namesIn(cleanup::ArchiveJournalFolder()), QStringList());
        t.verify({});
    }

    void aMoveUnderWayIsLeftToItsProcess()
    {
        Tree t;
        const QString clip = t.file("/Users/tester/Movies/clip $(x).mov", bigFrames());
        const QString target = t.host("/Users/tester/QuarnelDir");
        QVERIFY(QDir().mkpath(target));
        // The other process halts with its archive whole under its
        // temporary name; a start of the program meanwhile must not take it.
        int ended = -1;
        QStringList meanwhile;
        runChild("zip-written", {"archive", target, clip}, [&] {
            ended = vex::settleInterruptedMoves(cleanup::ArchiveJournalFolder());
            meanwhile = temporariesIn(target);
        });
        QCOMPARE(ended, 0);
        QCOMPARE(meanwhile.size(), 1);
        // Once it is gone, the move is cleared.
        QCOMPARE(vex::settleInterruptedMoves(cleanup::ArchiveJournalFolder()), 1);
        QCOMPARE(namesIn(target), QStringList());
        t.verify({});
    }

    void aRecordOfAnotherUserOrBehindALinkIsNotFollowed()
    {
        Tree t;
        const QString folder = t.host("/Users/tester/Movies/two\nlines");
        const QString clip = t.file("/Users/tester/Movies/two\nlines/clip.mov", bigFrames());
        const QString target = t.host("/Users/tester/QuarnelDir");
        QVERIFY(QDir().mkpath(target));
        const QByteArray stopped = runChild("removal-recorded", {"archive", target, clip});
        QVERIFY2(stopped.endsWith("stopped removal-recorded\n"), stopped.constData());
        const QString journal = cleanup::ArchiveJournalFolder();
        const QStringList records = namesIn(journal);
        QCOMPARE(records.size(), 1);
        const QByteArray record = QFile::encodeName(journal + "/" + records.first());
        QCOMPARE(temporariesIn(folder).size(), 1); // the item set aside

        // Another user's record is no record of ours.
        QVERIFY(::lchown(record.constData(), 4242, 4242) == 0);
        QCOMPARE(vex::settleInterruptedMoves(journal), 0);
        QCOMPARE(temporariesIn(folder).size(), 1);
        QVERIFY(::lchown(record.constData(), ::geteuid(), ::getegid()) == 0);
        // Nor is a folder reached through a link.
        QVERIFY(QFile::rename(journal, journal + ".real"));
        t.link(journal + ".real", journal);
        QCOMPARE(vex::settleInterruptedMoves(journal), 0);
        QCOMPARE(temporariesIn(folder).size(), 1);
        QVERIFY(QFile::remove(journal));
        QVERIFY(QFile::rename(journal + ".real", journal));

        QCOMPARE(vex::settleInterruptedMoves(journal), 1);
        QCOMPARE(namesIn(folder), QStringList{"clip.mov.zip"});
        t.forget(clip);
        t.verify({});
    }

    // Another member of a team folder renames the user's folder to the form
    // a move sets an original aside under: moves beside it leave it whole,
    // while the user's own move cut short there is still ended by its record.
    void aFolderRenamedToTheSetAsideFormStaysWhole()
    {
        if (::geteuid() != 0)
            QSKIP("renaming as another member of the team folder's group needs root");
        Tree t;
        const gid_t team = 4343;
        const uid_t member = 12345;
        const QString folder = t.host("/Users/tester/Team $(x)");
        const QString clip = t.file("/Users/tester/Team $(x)/clip.mov", bigFrames());
        const QString other = t.file("/Users/tester/Team $(x)/other.mov", "other frames");
        const QByteArray chapter("chapter one"), figure("a figure");
        t.root.writeFile("/Users/tester/Team $(x)/Thesis/chapter 1.txt", chapter);
        t.root.writeFile("/Users/tester/Team $(x)/Thesis/figs/-a `b`.png", figure);
        const QString target = t.host("/Users/tester/QuarnelDir");
        QVERIFY(QDir().mkpath(target));
        for (const QString &up : {t.root.path(), t.host("/Users"), t.host("/Users/tester")})
            QVERIFY(::chmod(QFile::encodeName(up).constData(), 0755) == 0);
        QVERIFY(::chown(QFile::encodeName(folder).constData(), ::geteuid(), team) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0770) == 0);

        const QByteArray stopped = runChild("removal-recorded", {"archive", target, clip});
        QVERIFY2(stopped.endsWith("stopped removal-recorded\n"), stopped.constData());
        const QString renamed = folder + "/.vexgone-abcdefghij";
        QCOMPARE(vextest::exitCodeAs(member, {team}, "/bin/mv", {folder + "/Thesis", renamed}), 0);

        QCOMPARE(runChild(QString(), {"archive", target, other}), QByteArray("done\n"));
        // The folder renamed is whole, where the member put it.
        QCOMPARE(readFile(renamed + "/chapter 1.txt"), chapter);
        QCOMPARE(readFile(renamed + "/figs/-a `b`.png"), figure);
        // Both moves ended: the one cut short by its record, the other whole.
        for (const QString &moved : {clip, other}) {
            QVERIFY(!existsNoFollow(moved));
            QCOMPARE(QFile::symLinkTarget(moved + ".zip"), target + "/" + QFileInfo(moved).fileName() + ".zip");
        }
        QCOMPARE(zipEntry(target + "/clip.mov.zip", "clip.mov"), bigFrames());
        QCOMPARE(temporariesIn(folder), QStringList{".vexgone-abcdefghij"});
        QCOMPARE(namesIn(cleanup::ArchiveJournalFolder()), QStringList());
        t.verify({clip, other});
    }

    // Whatever stands at a name of the form the program gives its temporary
    // names is the user's unless a record of the program names it: an
    // archive's move (beside the item and in the target folder), an
    // archive's link put in its folder, and a give-back (beside each link it
    // puts anew) leave it as it was. What the program itself left at such a
    // name, killed at its link, goes at the next run by its record.
    void onlyWhatARecordNamesIsCleared_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("step"); // where the first run is killed; empty: not killed
        for (const char *act : {"archive", "archive's link", "give-back"})
            for (const char *kind : {"link", "file", "folder", "fifo"})
                QTest::newRow(qPrintable(QStringLiteral("%1, the user's %2").arg(act, kind)))
                    << QString::fromLatin1(act) << QString::fromLatin1(kind) << QString();
        for (const char *act : {"archive", "give-back"})
            for (const char *step : {"link-made", "link-swapped"})
                QTest::newRow(qPrintable(QStringLiteral("%1 killed at %2").arg(act, step)))
                    << QString::fromLatin1(act) << QStringLiteral("link") << QString::fromLatin1(step);
    }
    void onlyWhatARecordNamesIsCleared()
    {
        QFETCH(QString, act);
        QFETCH(QString, kind);
        QFETCH(QString, step);
        Tree t;
        const QByteArray movie = "frames of the holiday\n";
        QStringList folders; // where the act acts, each holding the user's own
        QString linkTo;      // what the user's own links hold: what the act's do
        QStringList job;     // the worker's job
        QString link;        // the archive's link
        QStringList places;  // the links a give-back acts on
        const QString target = t.host("/Users/tester/Chosen/QuarnelDir");
        QVERIFY(QDir().mkpath(target));
        if (act == "give-back") {
            const QString app = t.host("/Applications/Clip -$(touch pwned).app");
            linkTo = t.root.writeFile("/Applications/Clip -$(touch pwned).app/Contents/Resources/clip\n.mov", movie);
            for (const char *copy : {"/Users/tester/Movies/`id` clip.mov", "/Users/tester/Documents/-rf clip.mov"}) {
                places << t.root.writeFile(QString::fromUtf8(copy), movie);
                QVERIFY(madelinks::linkAsACleanUpDoes(places.last(), linkTo));
                folders << QFileInfo(places.last()).path();
            }
            job = QStringList{"remove", app};
        } else {
            const QString clip = t.file("/Users/tester/Movies/it's $(x)/Clip", movie);
            t.forget(clip);
            link = clip + ".zip";
            linkTo = target + "/Clip.zip";
            // A link from an earlier clean-up stands where the new one goes.
            t.link(target + "/old.zip", link);
            folders << QFileInfo(clip).path();
            if (act == "archive") {
                folders << target;
                job = QStringList{"archive", target, clip};
            }
        }
        for (const QString &f : folders)
            putUsersOwn(f, kind, linkTo);
        QStringList ours = kOurForms;
        ours.sort();
        auto temporariesLeft = [&] {
            int n = 0;
            for (const QString &f : folders)
                n += temporariesIn(f).size();
            return n;
        };

        if (!step.isEmpty()) {
            const QByteArray stopped = runChild(step, job);
            QVERIFY2(stopped.endsWith("stopped " + step.toUtf8() + "\n"), stopped.constData());
            // The program's own link, made or swapped out, at its temporary name.
            QCOMPARE(temporariesLeft(), int(folders.size() * kOurForms.size()) + 1);
        }
        if (act == "archive's link") {
            QString why;
            QVERIFY2(vex::placeLink(linkTo, link, &why), qPrintable(why));
        } else {
            QCOMPARE(runChild(QString(), job), QByteArray("done\n"));
        }

        for (const QString &f : folders) {
            const QString changed = usersOwnChanged(f, kind, linkTo);
            QVERIFY2(changed.isEmpty(), qPrintable(changed));
            QCOMPARE(temporariesIn(f), ours);
        }
        if (act == "give-back") {
            for (const QString &p : places)
                QCOMPARE(madelinks::readThrough(p), movie);
        } else {
            QCOMPARE(QFile::symLinkTarget(link), linkTo);
            if (act == "archive")
                QCOMPARE(zipEntry(linkTo, "Clip"), movie);
        }
        QVERIFY(!existsNoFollow(t.root.path() + "/pwned"));
        t.verify({});
    }

    void killedDuplicateLink_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *s : {"link-made", "link-swapped"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void killedDuplicateLink()
    {
        QFETCH(QString, step);
        Tree t;
        const QString kept = t.file("/Users/tester/Pictures/kept", "photo");
        const QString folder = t.host("/Users/tester/Downloads/two\nlines");
        const QString copy = t.file("/Users/tester/Downloads/two\nlines/-rf copy", "photo");
        t.forget(copy);

        const QByteArray stopped = runChild(step, {"link", copy, kept});
        QVERIFY2(stopped.endsWith("stopped " + step.toUtf8() + "\n"), stopped.constData());
        // The copy is whole or already the link; the kept copy is untouched.
        if (isLink(copy))
            QCOMPARE(QFile::symLinkTarget(copy), kept);
        else
            QCOMPARE(readFile(copy), QByteArray("photo"));

        const QByteArray after = runChild(QString(), {"link", copy, kept});
        QCOMPARE(after, QByteArray("done\n"));
        QCOMPARE(QFile::symLinkTarget(copy), kept);
        QCOMPARE(namesIn(folder), QStringList{"-rf copy"});
        t.verify({});
    }

    // A logout, a shutdown or a `kill` while a link or an archive step is
    // under way ends the run as Stop does: the step ends whole or is undone,
    // the record holds each link that stands, nothing is left at a temporary
    // name, and the process leaves through its normal exit, its scratch
    // folder with it. A second signal changes nothing.
    void aSignalEndsTheStepUnderWayAsStopDoes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("signo");
        QTest::addColumn<int>("times");
        QTest::newRow("link, link made, SIGTERM") << "link" << "link-made" << int(SIGTERM) << 1;
        QTest::newRow("link, link swapped, SIGHUP") << "link" << "link-swapped" << int(SIGHUP) << 1;
        QTest::newRow("link, link made, SIGTERM twice") << "link" << "link-made" << int(SIGTERM) << 2;
        QTest::newRow("archive, written in part, SIGTERM") << "archive" << "zip-partial" << int(SIGTERM) << 1;
        QTest::newRow("archive, link made, SIGHUP") << "archive" << "link-made" << int(SIGHUP) << 1;
        QTest::newRow("archive, original aside, SIGINT") << "archive" << "original-aside" << int(SIGINT) << 1;
    }
    void aSignalEndsTheStepUnderWayAsStopDoes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, step);
        QFETCH(int, signo);
        QFETCH(int, times);
        Tree t;
        const QByteArray frames = bigFrames();
        const QString kept = t.file("/Users/tester/Pictures/-rf kept $(id)", "photo");
        const QString downloads = t.host("/Users/tester/Downloads/two\nlines");
        const QString copy = t.file("/Users/tester/Downloads/two\nlines/`copy`", "photo");
        const QString movies = t.host("/Users/tester/Movies/it's $(x)");
        const QString clip = movies + "/-Clip";
        const QString movie = t.file("/Users/tester/Movies/it's $(x)/-Clip/movie.mov", frames);
        const QString target = t.host("/Users/tester/Chosen `Dir`");
        QVERIFY(QDir().mkpath(target));
        const bool link = kind == "link";
        t.forget(link ? copy : movie);

        const SignalledStep end = signalAtStep(step, link ? QStringList{"link", copy, kept}
                                                         : QStringList{"archive", target, clip},
                                              signo, times);
        QVERIFY(end.ready);
        QVERIFY(end.scratchWhileReady);
        QCOMPARE(end.status, QProcess::NormalExit);
        QCOMPARE(end.code, 0);
        QVERIFY2(end.out.endsWith("done\n"), end.out.constData());
        QCOMPARE(end.scratchAfter, QStringList());
        if (link) {
            if (isLink(copy))
                QCOMPARE(QFile::symLinkTarget(copy), kept);
            else
                QCOMPARE(readFile(copy), QByteArray("photo"));
            QVERIFY2(madelinks::unrecordedLink({copy}).isEmpty(), qPrintable(madelinks::unrecordedLink({copy})));
        } else if (existsNoFollow(clip)) {
            QCOMPARE(readFile(movie), frames);
        } else {
            QCOMPARE(zipEntry(QFile::symLinkTarget(clip + ".zip"), "movie.mov"), frames);
        }
        for (const QString &dir : {downloads, movies, target})
            QCOMPARE(temporariesIn(dir), QStringList());
        QCOMPARE(namesIn(cleanup::ArchiveJournalFolder()), QStringList());
        t.verify({});
    }

    // A quit signal while the duplicate phase links the first of 400 pairs
    // of 64 KiB (which a Stop lets run to the end of its list): the step
    // under way ends whole or is undone, no later pair is touched, every
    // link made is on the record, and the process ends by its normal exit.
    void aSignalEndsTheDuplicatePhaseAfterTheStepUnderWay_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("signo");
        QTest::addColumn<int>("times");
        QTest::newRow("link made, SIGTERM") << "link-made" << int(SIGTERM) << 1;
        QTest::newRow("link checked, SIGHUP") << "link-checked" << int(SIGHUP) << 1;
        QTest::newRow("link swapped, SIGINT") << "link-swapped" << int(SIGINT) << 1;
        QTest::newRow("link made, SIGTERM twice") << "link-made" << int(SIGTERM) << 2;
    }
    void aSignalEndsTheDuplicatePhaseAfterTheStepUnderWay()
    {
        QFETCH(QString, step);
        QFETCH(int, signo);
        QFETCH(int, times);
        Tree t;
        const int pairs = 400;
        const QString folder = t.host("/Users/tester/Downloads/two\nlines");
        QStringList job{"link"}, copies, kept;
        QVector<QByteArray> bytes;
        for (int i = 0; i < pairs; ++i) {
            // Each pair its own 64 KiB, so a link to another pair's file shows.
            bytes << QByteArray::number(i).rightJustified(8, '-').repeated(8192);
            kept << t.file(QString("/Users/tester/Pictures/-rf kept $(id)/%1").arg(i), bytes.last());
            copies << t.file(QString("/Users/tester/Downloads/two\nlines/`copy` %1").arg(i), bytes.last());
            job << copies.last() << kept.last();
        }
        t.forget(copies.first());

        const SignalledStep end = signalAtStep(step, job, signo, times);
        QVERIFY(end.ready);
        QCOMPARE(end.status, QProcess::NormalExit);
        QCOMPARE(end.code, 0);
        QVERIFY2(end.out.endsWith("done\n"), end.out.right(300).constData());
        QCOMPARE(end.scratchAfter, QStringList());
        // Each pair counted: linked to its own kept file, or as it was.
        int linked = 0;
        QStringList touched;
        for (int i = 0; i < pairs; ++i) {
            if (isLink(copies.at(i))) {
                ++linked;
                QCOMPARE(QFile::symLinkTarget(copies.at(i)), kept.at(i));
            } else {
                QCOMPARE(readFile(copies.at(i)), bytes.at(i));
            }
            if (i > 0 && isLink(copies.at(i)))
                touched << QString::number(i);
        }
        QVERIFY2(touched.isEmpty(), qPrintable("linked after the signal: " + touched.mid(0, 10).join(' ')));
        QVERIFY2(madelinks::unrecordedLink(copies).isEmpty(), qPrintable(madelinks::unrecordedLink(copies)));
        QCOMPARE(vex::recordedMadeLinks().size(), linked);
        QCOMPARE(temporariesIn(folder), QStringList());
        t.verify({});
    }

    // A link step killed once it swapped the copy for its link leaves the
    // copy at its temporary name beside the link, where no later step in that
    // folder comes. The next clean-up, of a pair in another folder, or the
    // Trash emptying that gives the kept file back, settles it by its bytes:
    // the very bytes the link reads go; a copy a program wrote into since
    // takes its name back from the link. Another file at a name of that form
    // is the user's, and stays.
    void aKilledLinkStepLeavesNoCopyBesideItsLink_data()
    {
        QTest::addColumn<bool>("writtenSince");
        QTest::addColumn<bool>("givenBack"); // the kept file emptied from the Trash before any other clean-up
        QTest::newRow("the copy as it was compared") << false << false;
        QTest::newRow("the copy written into since") << true << false;
        QTest::newRow("the kept file given back to the link's place first") << false << true;
    }
    void aKilledLinkStepLeavesNoCopyBesideItsLink()
    {
        QFETCH(bool, writtenSince);
        QFETCH(bool, givenBack);
        KilledStepPair pair;
        Tree &t = pair.t;
        const QByteArray &photo = pair.photo;
        const QString &kept = pair.kept, &folder = pair.folder, &copy = pair.copy, &song = pair.song,
                      &songCopy = pair.songCopy;

        const QByteArray stopped = runChild("link-swapped", {"link", copy, kept});
        QVERIFY2(stopped.endsWith("stopped link-swapped\n"), stopped.constData());
        const QStringList left = temporariesIn(folder);
        QCOMPARE(left.size(), 1);
        const QString leftCopy = folder + "/" + left.first();
        QCOMPARE(readFile(leftCopy), photo);
        if (writtenSince) {
            QFile f(leftCopy);
            QVERIFY(f.open(QIODevice::Append));
            QCOMPARE(f.write("and a caption\n"), qint64(14));
        }
        const QString other = t.file("/Users/tester/Downloads/two\nlines/.vexlink-abcdefghij", photo);
        t.forget(other);

        if (givenBack) {
            const QString trash = t.host("/Users/tester/.Trash");
            QVERIFY(QDir().mkpath(trash));
            QVERIFY(QFile::rename(kept, trash + "/kept"));
            vex::Remover().remove(trash + "/kept");
            QVERIFY(!existsNoFollow(trash + "/kept"));
            QVERIFY(!isLink(copy));
            QCOMPARE(readFile(copy), photo);
        } else {
            QCOMPARE(runChild(QString(), {"link", songCopy, song}), QByteArray("done\n"));
            QCOMPARE(QFile::symLinkTarget(songCopy), song);
            // The newest bytes at the copy's name, wherever they are.
            QCOMPARE(QFile::symLinkTarget(copy), writtenSince ? QString() : kept);
            QCOMPARE(madelinks::readThrough(copy), writtenSince ? photo + "and a caption\n" : photo);
            QCOMPARE(madelinks::readThrough(kept), photo);
        }
        QStringList expected{"`copy`", QFileInfo(other).fileName()};
        QStringList names = namesIn(folder);
        expected.sort();
        names.sort();
        QCOMPARE(names, expected);
        QCOMPARE(readFile(other), photo);
        if (givenBack) {
            QCOMPARE(vex::recordedMadeLinks().size(), 0);
            t.forget(kept);
        }
        QVERIFY2(madelinks::unrecordedLink({copy, songCopy}).isEmpty(),
                 qPrintable(madelinks::unrecordedLink({copy, songCopy})));
        t.verify({});
    }

    // A program found the copy by its name before the step swapped it out,
    // and opens it to write while the step, right after its swap, holds its
    // lease: its open waits. The step is killed there, and the open goes on
    // into the copy at the step's temporary name. Whatever settles the step
    // next (a clean-up of another pair, the Trash emptied of the kept file),
    // the copy's name reads the program's bytes, nothing stays hidden, and
    // the kept file keeps its own: no write is lost, a write of the same size
    // with the times put back included.
    void aWriteIntoTheSwappedCopyIsNeverLost_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("timesPutBack");
        QTest::addColumn<bool>("byTheTrash");
        QTest::addColumn<bool>("savedAnew"); // the user saved a file at the copy's name meanwhile
        const QByteArray longer = "photo of the holiday, and a caption\n";
        const QByteArray sameSize = "PHOTO OF THE HOLIDAY\n";
        QTest::newRow("a longer write, then a clean-up of another pair") << longer << false << false << false;
        QTest::newRow("a longer write, then the kept file emptied from the Trash") << longer << false << true << false;
        QTest::newRow("as long, times put back, then a clean-up of another pair") << sameSize << true << false << false;
        QTest::newRow("as long, times put back, then the kept file emptied from the Trash")
            << sameSize << true << true << false;
        QTest::newRow("a longer write, a file saved at its name, then the Trash emptied")
            << longer << false << true << true;
    }
    void aWriteIntoTheSwappedCopyIsNeverLost()
    {
        QFETCH(QByteArray, written);
        QFETCH(bool, timesPutBack);
        QFETCH(bool, byTheTrash);
        QFETCH(bool, savedAnew);
        KilledStepPair pair;
        Tree &t = pair.t;
        const QByteArray &photo = pair.photo;
        const QString &kept = pair.kept, &folder = pair.folder, &copy = pair.copy, &song = pair.song,
                      &songCopy = pair.songCopy;
        t.forget(kept);

        int found = -1;
        vextest::LateWriter writer;
        const QByteArray stopped = runChild(
            "copies-compared+link-swapped", {"link", copy, kept},
            [&] { found = ::open(QFile::encodeName(copy).constData(), O_PATH | O_CLOEXEC); },
            [&] { writer.startFound(found, written, timesPutBack); });
        QVERIFY2(stopped.endsWith("stopped link-swapped\n"), stopped.constData());
        QVERIFY2(writer.waited(), "the program's open did not wait for the step");
        QVERIFY(writer.finish());
        QCOMPARE(temporariesIn(folder).size(), 1);
        QCOMPARE(readFile(folder + "/" + temporariesIn(folder).first()), written);
        const QByteArray saved = "a note saved anew\n";
        if (savedAnew) {
            QVERIFY(QFile::remove(copy));
            Tree::write(copy, saved);
        }

        if (byTheTrash) {
            const QString trash = t.host("/Users/tester/.Trash");
            QVERIFY(QDir().mkpath(trash));
            QVERIFY(QFile::rename(kept, trash + "/kept"));
            vex::settledLeftCopies();
            vex::Remover().remove(trash + "/kept");
            // The run's notice names the copy that took its name back.
            const QVector<vex::GivenBack> told = vex::settledLeftCopies();
            QCOMPARE(told.size(), 1);
            QCOMPARE(told.first().file, savedAnew ? folder + "/`copy` 1" : copy);
            QVERIFY2(told.first().reason.contains(savedAnew ? "stays beside it" : "back at its name"),
                     qPrintable(told.first().reason));
        } else {
            QCOMPARE(runChild(QString(), {"link", songCopy, song}), QByteArray("done\n"));
            QCOMPARE(readFile(kept), photo);
        }
        QVERIFY(!isLink(copy));
        QCOMPARE(temporariesIn(folder), QStringList());
        if (savedAnew) {
            // Its name holds what was saved since: the copy stays in sight beside it.
            QCOMPARE(readFile(copy), saved);
            QCOMPARE(readFile(folder + "/`copy` 1"), written);
            QCOMPARE(namesIn(folder), (QStringList{"`copy`", "`copy` 1"}));
            t.forget(folder + "/`copy` 1");
        } else {
            QCOMPARE(readFile(copy), written);
            QCOMPARE(namesIn(folder), QStringList{"`copy`"});
        }
        QVERIFY2(madelinks::unrecordedLink({copy, songCopy}).isEmpty(),
                 qPrintable(madelinks::unrecordedLink({copy, songCopy})));
        // The link may have been moved before the save: its entry stays then.
        for (const vex::MadeLink &l : vex::recordedMadeLinks())
            QVERIFY2(savedAnew || l.link != copy, qPrintable(l.link));
        t.verify({});
    }

    // A link step killed once its entry is on record: before the link took
    // the copy's place, the next reading of the record lets the entry go (the
    // copy whole at its name), so the kept file, thrown into the Trash, goes
    // when the Trash is emptied; once the link stands, the entry stays and
    // the kept file's bytes with it (given back to the link's place). While
    // the step is under way (halted before its exchange), a settling and an
    // emptying leave the entry and the kept file, also once the user's steps
    // file is removed or made anew meanwhile (as a clearing of hidden files,
    // or a restore, does); the step then goes on to its link.
    void aKilledLinkStepHoldsOnlyWhatItsLinkLeadsTo_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("emptiedMeanwhile");
        QTest::addColumn<QString>("stepsFile"); // what becomes of it while the step is under way
        QTest::newRow("killed once the copies were compared") << "copies-compared" << false << "";
        QTest::newRow("the Trash emptied while the step is under way, then killed")
            << "copies-compared" << true << "";
        QTest::newRow("killed once the link took the copy's place") << "link-swapped" << false << "";
        QTest::newRow("the steps file removed while the step is under way, then killed once linked")
            << "copies-compared+link-swapped" << false << "removed";
        QTest::newRow("the steps file made anew while the step is under way, then killed once linked")
            << "copies-compared+link-swapped" << false << "made anew";
        QTest::newRow("the steps file removed and the Trash emptied while the step is under way, then killed")
            << "copies-compared" << true << "removed";
        // Its lock alone tells the step's life, whatever namespaces either
        // process runs in: a restored process or a container's clock, a
        // sandbox's own process numbers.
        QTest::newRow("a step in a time namespace of its own, the Trash emptied while it is under way, then killed")
            << "copies-compared" << true << "time";
        QTest::newRow("a step in a time namespace of its own, killed once linked")
            << "link-swapped" << false << "time";
        QTest::newRow("a step in a pid namespace of its own, killed once the copies were compared")
            << "copies-compared" << false << "pid";
    }
    void aKilledLinkStepHoldsOnlyWhatItsLinkLeadsTo()
    {
        QFETCH(QString, step);
        QFETCH(bool, emptiedMeanwhile);
        QFETCH(QString, stepsFile);
        // In namespaces of its own: the rest of the column says nothing of a steps file then.
        QStringList wrapper;
        if (stepsFile == "time")
            wrapper = QStringList{"unshare", "--time", "--boottime", "86400", "--monotonic", "86400"};
        else if (stepsFile == "pid")
            wrapper = QStringList{"unshare", "--pid", "--mount-proc"};
        if (!wrapper.isEmpty()) {
            wrapper << "--fork" << "--kill-child=SIGKILL";
            if (QProcess::execute(wrapper.first(), wrapper.mid(1) + QStringList{"/bin/true"}) != 0)
                QSKIP("no namespace of that kind can be made here");
            stepsFile.clear();
        }
        Tree t;
        const QByteArray photo = "photo of the holiday\n";
        const QString kept = t.file("/Users/tester/Pictures/-rf kept $(id)", photo);
        const QString copy = t.file("/Users/tester/Downloads/two\nlines/`copy`", photo);
        const QString trash = t.host("/Users/tester/.Trash");
        const QString inTrash = trash + "/-rf kept $(id)";
        QVERIFY(QDir().mkpath(trash));
        t.forget(kept);
        t.forget(copy);
        const auto entriesOfCopy = [&] {
            int n = 0;
            for (const vex::MadeLink &l : vex::recordedMadeLinks())
                n += l.link == copy && l.target == kept;
            return n;
        };
        const auto emptyTrash = [&] {
            vex::Remover remover;
            for (const QString &name : namesIn(trash))
                remover.remove(trash + "/" + name);
        };

        const QString steps = QFileInfo(vex::madeLinkRecordPath()).path() + "/MadeLinks.steps";
        int entriesMeanwhile = -1;
        bool keptMeanwhile = false;
        const QByteArray stopped = runChild(step, {"link", copy, kept}, [&] {
            // An earlier version's steps file, removed or made anew: no file
            // stands for the step.
            if (!stepsFile.isEmpty())
                QFile::remove(steps);
            if (stepsFile == "made anew")
                Tree::write(steps, QByteArray());
            vex::settleMadeLinkRecord();
            entriesMeanwhile = entriesOfCopy();
            if (!emptiedMeanwhile)
                return;
            keptMeanwhile = QFile::rename(kept, inTrash);
            emptyTrash();
            keptMeanwhile = keptMeanwhile && readFile(inTrash) == photo;
        }, {}, wrapper);
        QVERIFY2(stopped.endsWith("stopped " + step.section('+', -1).toUtf8() + "\n"), stopped.constData());
        QCOMPARE(entriesMeanwhile, 1);
        if (emptiedMeanwhile)
            QVERIFY2(keptMeanwhile, "the kept file went from the Trash while its link could still be made");

        // Its process ends a moment after the one that started it; the next
        // reading then settles the step.
        const bool linked = step.endsWith("link-swapped");
        if (linked) {
            QCOMPARE(QFile::symLinkTarget(copy), kept);
            QTRY_VERIFY_WITH_TIMEOUT(entriesOfCopy() == 1 && temporariesIn(QFileInfo(copy).path()).isEmpty(), 60000);
        } else {
            QCOMPARE(readFile(copy), photo);
            QTRY_COMPARE_WITH_TIMEOUT(entriesOfCopy(), 0, 60000);
        }
        if (!emptiedMeanwhile)
            QVERIFY(QFile::rename(kept, inTrash));
        emptyTrash();
        // A link that stands keeps its bytes: it still reads the kept file,
        // or the file was given back to its place.
        QCOMPARE(madelinks::readThrough(copy), photo);
        if (!linked) {
            QVERIFY2(!existsNoFollow(inTrash), "the kept file of a link never made stays in the Trash");
            QCOMPARE(entriesOfCopy(), 0);
        }
        t.verify({});
    }

    // A link step killed right after its swap left the copy hidden beside
    // its link. What programs did since is judged against the bytes the step
    // compared: a save through the link, or into the kept file, stays where
    // it was made and the equal copy goes; a copy that neither the link nor
    // the kept file still matches comes back; a copy written while the file
    // its link reads was written too stays beside it. The notice says a
    // program wrote into the copy only when one did.
    void aStepCutShortIsJudgedByTheBytesItCompared_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("atName");   // what the copy's name reads after: "link", "copy", "saved"
        QTest::addColumn<QString>("beside");   // a copy in sight beside its name, with these bytes
        QTest::addColumn<QString>("told");     // what the notice says of it; empty: nothing
        QTest::newRow("an append at the copy's name") << "append at name" << "link" << "" << "";
        QTest::newRow("the kept file edited at its own name") << "edit kept" << "link" << "" << "";
        QTest::newRow("a file saved anew at the copy's name") << "save at name" << "saved" << "" << "";
        QTest::newRow("the kept file edited, the link moved away")
            << "edit kept, move link" << "copy" << "" << "took it from its name to replace it by a link: it is back";
        QTest::newRow("the copy written into, then the kept file edited")
            << "append to copy, edit kept" << "link" << "written" << "and into the file its link leads to";
    }
    void aStepCutShortIsJudgedByTheBytesItCompared()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, atName);
        QFETCH(QString, beside);
        QFETCH(QString, told);
        KilledStepPair pair;
        Tree &t = pair.t;
        const QByteArray &photo = pair.photo;
        const QString &kept = pair.kept, &folder = pair.folder, &copy = pair.copy;
        pair.forgetAll();
        const QByteArray stopped = runChild("link-swapped", {"link", copy, kept});
        QVERIFY2(stopped.endsWith("stopped link-swapped\n"), stopped.constData());
        QCOMPARE(temporariesIn(folder).size(), 1);
        const QString hidden = folder + "/" + temporariesIn(folder).first();

        const QByteArray edited = "photo of the holiday, cropped\n", appended = photo + "and a caption\n",
                         saved = "a photo saved anew\n", written = photo + "written into the copy\n";
        const auto append = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            return f.open(QIODevice::Append) && f.write(bytes) == bytes.size();
        };
        const QString movedLink = t.host("/Users/tester/Desktop/moved link");
        if (meanwhile == "append at name")
            QVERIFY(append(copy, "and a caption\n"));
        if (meanwhile.contains("append to copy"))
            QVERIFY(append(hidden, "written into the copy\n"));
        if (meanwhile.contains("edit kept")) {
            // In place, as an editor that writes over the file does.
            QFile f(kept);
            QVERIFY(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
            QCOMPARE(f.write(edited), qint64(edited.size()));
        }
        if (meanwhile.contains("move link")) {
            QVERIFY(QDir().mkpath(QFileInfo(movedLink).path()));
            QVERIFY(QFile::rename(copy, movedLink));
        }
        if (meanwhile == "save at name") {
            const QString fresh = folder + "/.saving";
            Tree::write(fresh, saved);
            QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(copy).constData()) == 0);
        }
        vex::settledLeftCopies();

        // The next reading of the record settles the step.
        vex::recordedMadeLinks();
        const QVector<vex::GivenBack> notes = vex::settledLeftCopies();
        QCOMPARE(temporariesIn(folder), QStringList());
        const QByteArray keptNow = readFile(kept);
        QCOMPARE(keptNow, meanwhile.contains("edit kept") ? edited : meanwhile == "append at name" ? appended : photo);
        if (atName == "link")
            QCOMPARE(QFile::symLinkTarget(copy), kept);
        else
            QCOMPARE(readFile(copy), atName == "saved" ? saved : photo);
        QStringList expected{"`copy`"};
        if (!beside.isEmpty()) {
            expected << "`copy` 1";
            QCOMPARE(readFile(folder + "/`copy` 1"), written);
        }
        QCOMPARE(namesIn(folder), expected);
        if (told.isEmpty()) {
            QVERIFY2(notes.isEmpty(), notes.isEmpty() ? "" : qPrintable(notes.first().reason));
        } else {
            QCOMPARE(notes.size(), 1);
            QVERIFY2(notes.first().reason.contains(told), qPrintable(notes.first().reason));
        }
        for (const vex::GivenBack &n : notes)
            QVERIFY2(beside.isEmpty() == !n.reason.contains("a program wrote"), qPrintable(n.reason));
        t.verify({});
    }

    // Once the step's link took the copy's place and the copy went, the
    // entry knows the link by itself, wherever the user moves it, however
    // the step ended: killed before its end was on record, or its end kept
    // from the record by another program of the user's for longer than it
    // waits. The kept file, thrown into the Trash, stays there when it is
    // emptied, for the moved link.
    void aLinkIsKnownFromTheMomentItExists_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::addColumn<bool>("folderMoved"); // the link's folder renamed, not the link
        QTest::newRow("killed right after the copy went, the link moved") << true << false;
        QTest::newRow("its end kept from the record, the link moved") << false << false;
        QTest::newRow("killed right after the copy went, its folder renamed") << true << true;
    }
    void aLinkIsKnownFromTheMomentItExists()
    {
        QFETCH(bool, killed);
        QFETCH(bool, folderMoved);
        KilledStepPair pair;
        Tree &t = pair.t;
        const QByteArray &photo = pair.photo;
        const QString &kept = pair.kept, &folder = pair.folder, &copy = pair.copy;
        pair.forgetAll();
        const QString stateFolder = QFileInfo(vex::madeLinkRecordPath()).path();
        vex::FdGuard record;
        QByteArray stopped;
        if (killed) {
            stopped = runChild("link-placed", {"link", copy, kept});
            QVERIFY2(stopped.endsWith("stopped link-placed\n"), stopped.constData());
        } else {
            // Held from right after the swap until the step's process ended.
            QVERIFY(QDir().mkpath(stateFolder));
            bool held = false;
            stopped = runChild("link-swapped+never", {"link", copy, kept}, [&] {
                record.fd = ::open(QFile::encodeName(stateFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                held = record.fd >= 0 && ::flock(record.fd, LOCK_EX) == 0;
            });
            QVERIFY2(held, "the record's folder could not be held");
            QVERIFY2(stopped.endsWith("done\n"), stopped.constData());
            ::flock(record.fd, LOCK_UN);
        }
        QCOMPARE(QFile::symLinkTarget(copy), kept);
        QCOMPARE(temporariesIn(folder), QStringList());
        const QString moved = folderMoved ? t.host("/Users/tester/Downloads/renamed") + "/`copy`"
                                          : t.host("/Users/tester/Downloads/moved `copy`");
        QVERIFY(folderMoved ? QFile::rename(folder, QFileInfo(moved).path()) : QFile::rename(copy, moved));
        vex::settleMadeLinkRecord();

        const QString trash = t.host("/Users/tester/.Trash");
        QVERIFY(QDir().mkpath(trash));
        QVERIFY(QFile::rename(kept, trash + "/kept"));
        vex::Remover().remove(trash + "/kept");
        // Held: the link may lead to it wherever it went.
        QCOMPARE(readFile(trash + "/kept"), photo);
        QVERIFY(QFile::rename(trash + "/kept", kept));
        QCOMPARE(madelinks::readThrough(moved), photo);
        t.verify({});
    }

    // While a step lives, its entry stays and its kept file with it, even
    // once the user's state folder was put back from a copy (a restore, a
    // sync client making it anew): a reader that meets another lock file
    // than the step's cannot tell, so it waits. And no other user can keep a
    // step alive: one who can open her state folder and locks every byte of
    // it holds nothing of hers, and her step cut short is settled.
    void aStepIsAliveWhileItsOwnLockIsHeld_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("the state folder put back from a copy while the step lives") << "restored";
        QTest::newRow("another user locks every byte of her readable state folder") << "other user";
    }
    void aStepIsAliveWhileItsOwnLockIsHeld()
    {
        QFETCH(QString, meanwhile);
        if (meanwhile == "other user" && ::geteuid() != 0)
            QSKIP("another user's process is made as root");
        KilledStepPair pair;
        Tree &t = pair.t;
        const QByteArray &photo = pair.photo;
        const QString &kept = pair.kept, &folder = pair.folder, &copy = pair.copy;
        pair.forgetAll();
        const QString stateFolder = QFileInfo(vex::madeLinkRecordPath()).path();
        const QString trash = t.host("/Users/tester/.Trash");
        QVERIFY(QDir().mkpath(trash));
        const auto entriesOfCopy = [&] {
            int n = 0;
            for (const vex::MadeLink &l : vex::recordedMadeLinks())
                n += l.link == copy && l.target == kept;
            return n;
        };

        if (meanwhile == "restored") {
            int entriesMeanwhile = -1;
            bool keptMeanwhile = false;
            bool restored = false;
            const QByteArray stopped = runChild("copies-compared", {"link", copy, kept}, [&] {
                const QString aside = stateFolder + ".restoring";
                restored = QProcess::execute("cp", {"-a", "--", stateFolder, aside}) == 0
                    && QProcess::execute("rm", {"-rf", "--", stateFolder}) == 0 && QFile::rename(aside, stateFolder);
                vex::settleMadeLinkRecord();
                entriesMeanwhile = entriesOfCopy();
                keptMeanwhile = QFile::rename(kept, trash + "/kept");
                vex::Remover().remove(trash + "/kept");
                keptMeanwhile = keptMeanwhile && readFile(trash + "/kept") == photo;
                QFile::rename(trash + "/kept", kept);
            });
            QVERIFY2(stopped.endsWith("stopped copies-compared\n"), stopped.constData());
            QVERIFY2(restored, "the state folder could not be put back from a copy");
            QCOMPARE(entriesMeanwhile, 1);
            QVERIFY2(keptMeanwhile, "the kept file went from the Trash while its link could still be made");
        } else {
            // Her state folder readable by all, and reached; his process
            // locks every byte of it and of every file in it he can open.
            QVERIFY(QDir().mkpath(stateFolder));
            QVERIFY(::chmod(QFile::encodeName(stateFolder).constData(), 0755) == 0);
            for (QString up = QFileInfo(stateFolder).path(); up.startsWith(QDir::tempPath() + "/");
                 up = QFileInfo(up).path())
                QVERIFY(::chmod(QFile::encodeName(up).constData(), 0755) == 0);
            QProcess his;
            his.setProgram("setpriv");
            his.setArguments({"--reuid=12345", "--regid=12345", "--clear-groups", "/usr/bin/python3", "-c",
                              "import fcntl, os, struct, sys, time\n"
                              "d = sys.argv[1]; held = []\n"
                              "def lock(p, dir):\n"
                              "    try:\n"
                              "        fd = os.open(p, os.O_RDONLY | os.O_NONBLOCK | (os.O_DIRECTORY if dir else 0))\n"
                              "        fcntl.fcntl(fd, fcntl.F_OFD_SETLK, struct.pack('hhqqi', fcntl.F_RDLCK, 0, 0, 0, 0))\n"
                              "        held.append(fd)\n"
                              "    except OSError: pass\n"
                              "for r in range(12000):\n"
                              "    lock(d, True)\n"
                              "    for n in os.listdir(d): lock(os.path.join(d, n), False)\n"
                              "    time.sleep(0.01)\n",
                              stateFolder});
            his.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            his.start();
            QVERIFY(his.waitForStarted(60000));
            const auto endHim = qScopeGuard([&] {
                his.kill();
                his.waitForFinished(60000);
            });
            // Once his lock on her folder stands.
            const auto heLocks = [&] {
                vex::FdGuard fd(::open(QFile::encodeName(stateFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                struct flock q = {};
                q.l_type = F_WRLCK;
                q.l_whence = SEEK_SET;
                return fd.fd >= 0 && ::fcntl(fd.fd, F_OFD_GETLK, &q) == 0 && q.l_type != F_UNLCK;
            };
            QTRY_VERIFY_WITH_TIMEOUT(heLocks(), 60000);
            const QByteArray stopped = runChild("link-swapped", {"link", copy, kept});
            QVERIFY2(stopped.endsWith("stopped link-swapped\n"), stopped.constData());
            QCOMPARE(temporariesIn(folder).size(), 1);
            // The step is over: its copy does not stay hidden.
            QTRY_VERIFY_WITH_TIMEOUT((vex::recordedMadeLinks(), temporariesIn(folder).isEmpty()), 60000);
            QCOMPARE(QFile::symLinkTarget(copy), kept);
            QCOMPARE(entriesOfCopy(), 1);
        }
        QCOMPARE(madelinks::readThrough(copy), photo);
        t.verify({});
    }

    // Settling a step cut short reads nothing but the user's regular files,
    // no more of them than the step compared, and opens nothing that could
    // become a terminal of a run started with none (a service's); a quit
    // signal ends it.
    void settlingReadsNoMoreThanItsStepCompared_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("the hidden copy and the kept file grown to 1 TiB, sparse") << "grown";
        QTest::newRow("a pseudo-terminal at the kept file's path") << "terminal";
        QTest::newRow("a quit signal while a leftover of 1 TiB is read") << "quit";
    }
    void settlingReadsNoMoreThanItsStepCompared()
    {
        QFETCH(QString, meanwhile);
        if (meanwhile == "terminal" && ::geteuid() != 0)
            QSKIP("a device node is made as root");
        KilledStepPair pair;
        const QString &kept = pair.kept, &folder = pair.folder, &copy = pair.copy;
        pair.forgetAll();
        constexpr qint64 kTiB = qint64(1) << 40;
        QString hidden;
        if (meanwhile == "quit") {
            // A step's entry whose compared bytes are as large: a settling
            // reads the leftover until it is told to stop.
            hidden = folder + "/.vexlink-abcdefghij";
            Tree::write(hidden, QByteArray());
            QVERIFY(::truncate(QFile::encodeName(hidden).constData(), kTiB) == 0);
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(hidden).constData(), &st), 0);
            vex::MadeLink entry{copy, kept};
            entry.left = ".vexlink-abcdefghij";
            entry.copyDev = st.st_dev;
            entry.copyIno = st.st_ino;
            vex::LinkStep step;
            QVERIFY(vex::beginLinkStep(entry, step));
            entry.size = kTiB;
            entry.digest = QByteArray(16, 'x');
            QVERIFY(vex::linkStepMade(entry));
        } else {
            const QByteArray stopped = runChild("link-swapped", {"link", copy, kept});
            QVERIFY2(stopped.endsWith("stopped link-swapped\n"), stopped.constData());
            QCOMPARE(temporariesIn(folder).size(), 1);
            hidden = folder + "/" + temporariesIn(folder).first();
        }
        if (meanwhile == "grown") {
            for (const QString &f : {hidden, kept})
                QVERIFY(::truncate(QFile::encodeName(f).constData(), kTiB) == 0);
        }
        vex::FdGuard master;
        if (meanwhile == "terminal") {
            // Written into since, so the settling asks what the kept file holds.
            QFile f(hidden);
            QVERIFY(f.open(QIODevice::Append) && f.write("a caption\n") == 10);
            master.fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            QVERIFY(master.fd >= 0 && ::grantpt(master.fd) == 0 && ::unlockpt(master.fd) == 0);
            struct stat pts;
            QCOMPARE(::stat(::ptsname(master.fd), &pts), 0);
            QVERIFY(QFile::remove(kept));
            QCOMPARE(::mknod(QFile::encodeName(kept).constData(), S_IFCHR | 0600, pts.st_rdev), 0);
        }

        QProcess child;
        child.setProgram(QStringLiteral(REMOVAL_CHILD));
        child.setArguments({"-", "read"});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForStarted(60000));
        if (meanwhile == "quit") {
            // Once it reads the leftover.
            const QString fds = QStringLiteral("/proc/%1/fd").arg(child.processId());
            const auto reading = [&] {
                for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
                    if (QFile::symLinkTarget(fds + "/" + fd) == hidden)
                        return true;
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(reading(), 60000);
            ::kill(pid_t(child.processId()), SIGTERM);
        }
        QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 90000);
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("done\n"));
        if (meanwhile == "quit") {
            // Not to be told before the stop: as it was.
            QCOMPARE(readFile(copy), pair.photo);
            QCOMPARE(temporariesIn(folder), QStringList{QFileInfo(hidden).fileName()});
            return;
        }
        // Neither the copy nor the kept file holds the step's bytes: the copy
        // stays in sight beside the link.
        QCOMPARE(QFile::symLinkTarget(copy), kept);
        QCOMPARE(temporariesIn(folder), QStringList());
        if (meanwhile == "grown")
            QCOMPARE(QFileInfo(folder + "/`copy` 1").size(), kTiB);
        else
            QCOMPARE(readFile(folder + "/`copy` 1"), pair.photo + "a caption\n");
    }

    // Three copies were made links to a file of an application; the
    // application is removed, and the removal is killed while it gives the
    // file back: once the other links are on record as leading to the link
    // that takes it, while one of them is put anew (made under a temporary
    // name, then swapped in), once it leads there, once the file is there.
    // Every place still reads the bytes, the record knows each link as it
    // stands, and the next removal ends the give-back, leaving no temporary
    // name and no entry of the file's old place.
    void killedGiveBack_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *s : {"give-back-recorded", "link-made", "link-swapped", "give-back-led", "give-back-moved"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void killedGiveBack()
    {
        QFETCH(QString, step);
        Tree t;
        const QByteArray movie = "frames of the holiday\n";
        const QString app = t.host("/Applications/Clip -$(touch pwned).app");
        const QString kept = t.root.writeFile("/Applications/Clip -$(touch pwned).app/Contents/Resources/clip\n.mov",
                                              movie);
        t.root.writeFile("/Applications/Clip -$(touch pwned).app/Contents/Info.plist", "<plist/>");
        QStringList places;
        for (const char *copy : {"/Users/tester/Movies/`id` clip.mov", "/Users/tester/Documents/-rf clip.mov",
                                 "/Users/tester/Desktop/it's clip.mov"}) {
            places << t.root.writeFile(QString::fromUtf8(copy), movie);
            QVERIFY(madelinks::linkAsACleanUpDoes(places.last(), kept));
        }

        const QByteArray stopped = runChild(step, {"remove", app});
        QVERIFY2(stopped.endsWith("stopped " + step.toUtf8() + "\n"), stopped.constData());
        for (const QString &p : places)
            QVERIFY2(madelinks::readThrough(p) == movie, qPrintable(p));
        QVERIFY2(madelinks::unrecordedLink(places).isEmpty(), qPrintable(madelinks::unrecordedLink(places)));

        QCOMPARE(runChild(QString(), {"remove", app}), QByteArray("done\n"));
        QVERIFY(!existsNoFollow(app));
        QVERIFY2(madelinks::givenBackWhole(places, movie).isEmpty(),
                 qPrintable(madelinks::givenBackWhole(places, movie)));
        QVERIFY(!existsNoFollow(t.root.path() + "/pwned"));
        t.verify({});
    }
};

QTEST_GUILESS_MAIN(TestRemovalInterrupted)
#include "test_removal_interrupted.moc"
