// A removal that meets a file a made link may lead to: a file that only has
// the number of the file a link was made to is not that file, and a
// give-back whose re-pointing of a link fails leaves every link reading.
#include "platform/FdGuard.h"
#include "platform/LinkRecords.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/Move.h"
#include "tests/cleanup/CleanupFixture.h"
#include "tests/support/MadeLinkChecks.h"

#include <QScopeGuard>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cleanuptest;
using madelinks::linkText;
using madelinks::readThrough;

namespace {

const QByteArray kMovie = "frames of the holiday\n";

/// Makes `path` a new file holding `bytes` that takes the number `ino` of
/// the device `dev`, freed just before in the folder `where`: files are made
/// there, where the file system gives out numbers near the one freed, until
/// one gets that number (each that does not stays meanwhile, so the next
/// gets another; then they go), and that one is moved to `path`. False when
/// none did after many tries; the file is then made with whatever number
/// it gets.
bool newFileWithNumber(const QString &path, const QString &where, dev_t dev, ino_t ino, const QByteArray &bytes)
{
    vex::FdGuard folder(::open(QFile::encodeName(where).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0)
        return false;
    std::vector<QByteArray> fillers;
    bool took = false;
    for (int i = 0; i < 50000 && !took; ++i) {
        const QByteArray filler = ".filler " + QByteArray::number(i);
        vex::FdGuard fd(::openat(folder.fd, filler.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600));
        struct stat st;
        if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0)
            break;
        took = st.st_dev == dev && st.st_ino == ino
            && ::rename(QFile::encodeName(where + "/" + filler).constData(), QFile::encodeName(path).constData()) == 0;
        if (!took)
            fillers.push_back(filler);
    }
    for (const QByteArray &f : fillers)
        ::unlinkat(folder.fd, f.constData(), 0);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && took;
}

// The hindrance a give-back meets once the other links are on record as
// leading to the link that takes the file (the step hook takes no context).
QString g_hindrance;
QStringList g_places;
QString g_hindered; ///< the link place hindered
const QByteArray kUsersOwn = "the user's own new bytes\n";

void hinderGiveBack(const char *step)
{
    if (qstrcmp(step, "give-back-recorded") != 0 || !g_hindered.isEmpty())
        return;
    // The record now tells which link takes the file: the others lead to it.
    QString home;
    for (const vex::MadeLink &l : vex::recordedMadeLinks())
        if (g_places.contains(l.target))
            home = l.target;
    for (const QString &p : qAsConst(g_places))
        if ((p == home) == g_hindrance.startsWith("the link taking"))
            g_hindered = p;
    if (g_hindered.isEmpty())
        return;
    if (g_hindrance.endsWith("locked")) {
        Tree::setImmutable(QFileInfo(g_hindered).path(), true);
    } else {
        Tree::write(g_hindered + ".saved", kUsersOwn);
        QFile::remove(g_hindered);
        QFile::rename(g_hindered + ".saved", g_hindered);
    }
}

} // namespace

class TestMadeLinkGuard : public QObject
{
    Q_OBJECT
private slots:
    // The kept file was deleted by other means, and a new file took its
    // number; then the folder holding the new file is removed. The new file
    // is not the file the link was made to: it never comes to the link's
    // place. The user's own stays, with the reason; another user's is judged
    // by that user's record, which knows no link to it, and goes as asked.
    void aFileThatTookTheKeptFilesNumberIsNotTheKeptFile_data()
    {
        QTest::addColumn<QString>("folder");     // the folder removed, where the new file is
        QTest::addColumn<bool>("earlierEntry"); // the entry knows no birth time, as an earlier version's
        QTest::addColumn<bool>("anotherUsers");
        const QString trash = "/Users/tester/.Trash/-Old notes $(touch pwned)";
        QTest::newRow("the user's Trash") << trash << false << false;
        QTest::newRow("the user's Trash, an entry of an earlier version") << trash << true << false;
        QTest::newRow("another user's file in a team folder") << "/Users/Shared/Team `id`" << false << true;
    }
    void aFileThatTookTheKeptFilesNumberIsNotTheKeptFile()
    {
        QFETCH(QString, folder);
        QFETCH(bool, earlierEntry);
        QFETCH(bool, anotherUsers);
        Tree t;
        const QString kept = t.root.writeFile("/Applications/Clip.app/Contents/Resources/clip.mov", kMovie);
        const QString copy = t.root.writeFile("/Users/tester/Movies/-rf clip\n.mov", kMovie);
        QVERIFY(madelinks::linkAsACleanUpDoes(copy, kept));
        QCOMPARE(vex::recordedMadeLinks().size(), 1);
        vex::MadeLink entry = vex::recordedMadeLinks().first();
        if (earlierEntry) {
            entry.born = 0;
            QVERIFY(vex::changeMadeLinks(::getuid(), {entry}, {}));
        }

        // Deleted by other means; a new file takes its number.
        const QString removed = t.host(folder);
        QVERIFY(QDir().mkpath(removed));
        QCOMPARE(::unlink(QFile::encodeName(kept).constData()), 0);
        const QString note = removed + "/note `1`.txt";
        const QByteArray noteBytes = "a note of its own\n";
        if (!newFileWithNumber(note, QFileInfo(kept).path(), entry.dev, entry.ino, noteBytes)) {
            qInfo("No new file took the deleted file's number in 50000 tries on this file system; the record's "
                  "entry is made to hold the new file's number instead.");
            struct stat st;
            QCOMPARE(::lstat(QFile::encodeName(note).constData(), &st), 0);
            entry.dev = st.st_dev;
            entry.ino = st.st_ino;
            QVERIFY(vex::changeMadeLinks(::getuid(), {entry}, {}));
        }
        QCOMPARE(readThrough(note), noteBytes);
        if (anotherUsers) {
            QCOMPARE(::chown(QFile::encodeName(removed).constData(), ::geteuid(), 4343), 0);
            QCOMPARE(::chmod(QFile::encodeName(removed).constData(), 02770), 0);
            QCOMPARE(::chown(QFile::encodeName(note).constData(), 4242, 4343), 0);
        }

        const vex::RemoveReport r = vex::removePath(removed);
        // The link still leads where it was made to, and to nothing there.
        QCOMPARE(linkText(copy), QFile::encodeName(kept));
        QVERIFY(!existsNoFollow(kept));
        if (anotherUsers) {
            QVERIFY(r.gone);
            QVERIFY(r.givenBack.isEmpty());
        } else {
            QVERIFY(!r.gone);
            QVERIFY(linkText(note).isNull());
            QCOMPARE(readThrough(note), noteBytes);
            QCOMPARE(r.givenBack.size(), 1);
            QCOMPARE(r.givenBack.first().file, note);
            QVERIFY2(r.givenBack.first().reason.contains("may be another file"),
                     qPrintable(r.givenBack.first().reason));
            QVERIFY2(r.error.contains(note), qPrintable(r.error));
        }
        QCOMPARE(vex::recordedMadeLinks().size(), 1);
        QVERIFY(!existsNoFollow(t.root.path() + "/pwned"));
        t.verify({});
    }

    // Three copies were made links to a file of an application, and the
    // application is removed. Once the other links are on record as leading
    // to the link that takes the file, leading one of them there fails (its
    // folder locked, or the user put a file of their own at its place), or
    // the file cannot take that link's place (its folder locked): the file
    // stays, every place reads what it read, and the record knows each link
    // as it stands. With the folder free again, the next removal ends it.
    void aGiveBackThatCannotGoOnLeavesEveryLinkReading_data()
    {
        QTest::addColumn<QString>("hindrance");
        for (const char *h : {"another link's folder locked", "another link replaced by a file of the user's",
                              "the link taking the file: its folder locked"})
            QTest::newRow(h) << QString::fromLatin1(h);
    }
    void aGiveBackThatCannotGoOnLeavesEveryLinkReading()
    {
        QFETCH(QString, hindrance);
        Tree t;
        if (hindrance.endsWith("locked")) {
            // Root writes in any folder but one the file system keeps from change.
            const QString probe = t.host("/probe");
            QVERIFY(QDir().mkpath(probe));
            if (!Tree::setImmutable(probe, true))
                QSKIP("this file system keeps no folder from change");
            QVERIFY(Tree::setImmutable(probe, false));
        }
        const QString app = t.host("/Applications/Clip -$(touch pwned).app");
        const QString kept = t.root.writeFile("/Applications/Clip -$(touch pwned).app/Contents/Resources/clip.mov",
                                              kMovie);
        QStringList places;
        for (const char *copy : {"/Users/tester/Movies/`id` clip.mov", "/Users/tester/Documents/-rf clip\n.mov",
                                 "/Users/tester/Desktop/it's clip.mov"}) {
            places << t.root.writeFile(QString::fromUtf8(copy), kMovie);
            QVERIFY(madelinks::linkAsACleanUpDoes(places.last(), kept));
        }

        g_hindrance = hindrance;
        g_places = places;
        g_hindered.clear();
        vex::setMoveStepHook(hinderGiveBack);
        const auto unhook = qScopeGuard([] {
            vex::setMoveStepHook(nullptr);
            if (g_hindrance.endsWith("locked") && !g_hindered.isEmpty())
                Tree::setImmutable(QFileInfo(g_hindered).path(), false);
        });
        const vex::RemoveReport r = vex::removePath(app);
        vex::setMoveStepHook(nullptr);
        QVERIFY(!g_hindered.isEmpty());

        QVERIFY(!r.gone);
        QVERIFY(linkText(kept).isNull());
        QCOMPARE(readThrough(kept), kMovie);
        for (const QString &p : places)
            QVERIFY2(readThrough(p) == (hindrance.contains("replaced") && p == g_hindered ? kUsersOwn : kMovie),
                     qPrintable(p));
        QCOMPARE(r.givenBack.size(), 1);
        QCOMPARE(r.givenBack.first().file, kept);
        QVERIFY(!r.givenBack.first().reason.isEmpty());
        QVERIFY2(madelinks::unrecordedLink(places).isEmpty(), qPrintable(madelinks::unrecordedLink(places)));

        if (hindrance.endsWith("locked")) {
            QVERIFY(Tree::setImmutable(QFileInfo(g_hindered).path(), false));
            QVERIFY(vex::removePath(app).gone);
            QVERIFY2(madelinks::givenBackWhole(places, kMovie).isEmpty(),
                     qPrintable(madelinks::givenBackWhole(places, kMovie)));
        }
        QVERIFY(!existsNoFollow(t.root.path() + "/pwned"));
        t.verify({});
    }
};

QTEST_GUILESS_MAIN(TestMadeLinkGuard)
#include "test_made_link_guard.moc"
