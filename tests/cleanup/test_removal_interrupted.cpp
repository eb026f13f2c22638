// The removal worker killed (SIGKILL) at each step of an archive move and of
// a duplicate link: no checked item is lost or half-written, and a follow-up
// run finishes every item and leaves none of the first run's temporary names.
#include "platform/FileOpsMove.h"
#include "tests/cleanup/CleanupFixture.h"

#include <QDirIterator>
#include <QProcess>
#include <QtTest>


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
/// there and kills it, otherwise until it is done. Returns what it printed.
QByteArray runChild(const QString &step, const QStringList &job)
{
    QProcess child;
    child.setProgram(QStringLiteral(REMOVAL_CHILD));
    child.setArguments(QStringList{step.isEmpty() ? QStringLiteral("-") : step} + job);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForStarted(60000))
        return "<not started>";
    QByteArray out;
    const QByteArray until = step.isEmpty() ? QByteArray("done\n") : "stopped " + step.toUtf8() + "\n";
    const QDeadlineTimer deadline(120000);
    while (!out.endsWith(until) && child.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        child.waitForReadyRead(1000);
        out += child.readAllStandardOutput();
    }
    out += child.readAllStandardOutput();
    if (!step.isEmpty())
        child.kill(); // SIGKILL: no clean-up of any kind runs
    child.waitForFinished(60000);
    return out;
}

} // namespace

class TestRemovalInterrupted : public QObject
{
    Q_OBJECT
private slots:
    void killedArchiveMove_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *s : {"zip-partial", "zip-written", "zip-placed", "link-made", "link-swapped", "original-aside"})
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
        if (step == "original-aside") {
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
};

QTEST_GUILESS_MAIN(TestRemovalInterrupted)
#include "test_removal_interrupted.moc"
