// A removal that meets a file a made link may lead to: a file that only has
// the number of the file a link was made to is not that file, and a
// give-back whose re-pointing of a link fails leaves every link reading.
#include "dialogs/DialogGlobals.h"
#include "platform/Environment.h"
#include "platform/FdGuard.h"
#include "platform/LinkRecords.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/Move.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "tests/cleanup/CleanupFixture.h"
#include "tests/support/MadeLinkChecks.h"
#include "tests/support/WholeSecondVolume.h"

#include <QDateTime>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <utility>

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

/// The clean-up's link step for `pairs` (copy, kept), as a run starts it.
void linkStep(const QVector<QPair<QString, QString>> &pairs)
{
    FreeDuplicateSlimList();
    for (const auto &p : pairs)
        AppendDuplicateSlim(p.first, p.second);
    QThreadRemoveFile worker;
    QSignalSpy finish(&worker, &QThreadRemoveFile::OnSlimFinish);
    worker.OnSlimmingProcessStart({}, vex::TargetFolder(), false, false, false, {}, {}, {});
    QTRY_COMPARE_WITH_TIMEOUT(finish.count(), 1, 60000);
    FreeDuplicateSlimList();
    QVERIFY(worker.TakeFailures().isEmpty());
}

/// Empties the Trash `trash` as the Trash emptying does, one Remover for
/// all its entries; what the removals said of made links' files.
QVector<vex::GivenBack> emptyTrash(const QString &trash)
{
    QVector<vex::GivenBack> out;
    vex::Remover remover;
    for (const QString &name : QDir(trash).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot))
        out += remover.remove(trash + "/" + name).givenBack;
    return out;
}

/// Writes the record's entries again as an earlier version wrote them:
/// lines of six fields, no link known by itself, in a log of changes alone.
bool writeAsAnEarlierVersion(const QVector<vex::MadeLink> &entries)
{
    QByteArray lines;
    for (const vex::MadeLink &l : entries) {
        const QByteArray f = "+ " + QFile::encodeName(l.link).toHex() + ' ' + QFile::encodeName(l.target).toHex()
            + ' ' + QByteArray::number(qulonglong(l.dev)) + ' ' + QByteArray::number(qulonglong(l.ino)) + ' '
            + QByteArray::number(l.born);
        lines += f + ' ' + QByteArray::number(qChecksum(f.constData(), uint(f.size())), 16) + '\n';
    }
    const QString folder = QFileInfo(vex::madeLinkRecordPath()).path();
    QFile log(folder + "/MadeLinks.log");
    return QFile::remove(vex::madeLinkRecordPath()) && log.open(QIODevice::WriteOnly)
        && log.write(lines) == lines.size();
}

/// Runs a program as the user `uid` at her limit of processes: no thread of
/// hers can start.
class WithNoThreadToStart : public vextest::AsUser
{
public:
    static constexpr int kNoLimit = 97;
    explicit WithNoThreadToStart(uid_t uid) : AsUser(uid, {}) {}

protected:
    void setupChildProcess() override
    {
        AsUser::setupChildProcess();
        const struct rlimit one = {1, 1};
        if (::setrlimit(RLIMIT_NPROC, &one) != 0)
            ::_exit(kNoLimit);
    }
};

bool moveTo(const QString &from, const QString &to)
{
    return QDir().mkpath(QFileInfo(to).path())
        && ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

class TestMadeLinkGuard : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        bRiroZuzedovStop = false;
        FreeDuplicateSlimList();
    }

    // A clean-up made two copies links to a kept file; the user then moves
    // things by hand (`acts`, in order), a later clean-up links a pair of its
    // own in between, and the Trash is emptied. The record lets an entry go
    // only when the program took its link or its file: a kept file whose
    // link was moved as well stays in the Trash with the reason; a kept file
    // saved anew is followed through its standing link, or held by its name
    // while that link finds nothing; a link thrown into the Trash, moved or
    // not, frees its file once it is emptied.
    void whatTheUserMovesByHandStaysKnown_data()
    {
        QTest::addColumn<QStringList>("acts");
        QTest::addColumn<QString>("outcome"); // "back", "stays: <reason>" or "freed"
        QTest::addColumn<bool>("earlier");    // the record as an earlier version wrote it
        // With many kept files beside it, a reading lists their folder once
        // rather than look at each.
        QTest::addColumn<int>("beside");
        QTest::newRow("a link renamed and moved, the kept file trashed, a link step")
            << QStringList{"move link", "trash kept", "step", "empty"}
            << "stays: the link is no longer in its place" << false << 0;
        QTest::newRow("a link renamed and moved after a link step, the kept file trashed")
            << QStringList{"step", "move link", "trash kept", "step", "empty"}
            << "stays: the link is no longer in its place" << false << 0;
        QTest::newRow("an earlier version's record, a link renamed and moved, the kept file trashed, a link step")
            << QStringList{"move link", "trash kept", "step", "empty"}
            << "stays: the link is no longer in its place" << true << 0;
        QTest::newRow("the kept file saved anew, a link step, then trashed")
            << QStringList{"save anew", "step", "trash kept", "empty"} << "back" << false << 0;
        QTest::newRow("the kept file saved anew, another removal, then trashed")
            << QStringList{"save anew", "empty", "trash kept", "step", "empty"} << "back" << false << 0;
        QTest::newRow("the kept file saved anew and trashed at once, a link step")
            << QStringList{"save anew", "trash kept", "step", "empty"} << "stays: may be that file saved anew"
            << false << 0;
        QTest::newRow("the kept file saved anew and trashed after a removal read the record")
            << QStringList{"empty", "save anew", "trash kept", "empty"} << "stays: may be that file saved anew"
            << false << 0;
        QTest::newRow("the kept file saved anew and trashed, its folder swapped for a link to a file of its name")
            << QStringList{"save anew", "trash kept", "swap folder", "empty"} << "stays: may be that file saved anew"
            << false << 0;
        QTest::newRow("after a removal read the record, the kept file's folder swapped for a link to an older file "
                      "of its name in the Trash")
            << QStringList{"older decoy", "empty", "swap folder for the decoy in the Trash", "empty"}
            << "stays: may be that file saved anew" << false << 0;
        QTest::newRow("both links thrown into the Trash, one moved before")
            << QStringList{"move link", "trash links", "step", "empty", "trash kept", "empty"} << "freed" << false << 0;
        QTest::newRow("an earlier version's record, both links thrown into the Trash after a link step")
            << QStringList{"step", "move link", "trash links", "empty", "trash kept", "empty"} << "freed" << true << 0;
        QTest::newRow("many kept files beside, the kept file saved anew, another removal, then trashed")
            << QStringList{"save anew", "empty", "trash kept", "step", "empty"} << "back" << false << 20;
        QTest::newRow("many kept files beside, the kept file saved anew and trashed after a removal read the record")
            << QStringList{"empty", "save anew", "trash kept", "empty"} << "stays: may be that file saved anew" << false
            << 20;
    }

    void whatTheUserMovesByHandStaysKnown()
    {
        QFETCH(QStringList, acts);
        QFETCH(QString, outcome);
        QFETCH(bool, earlier);
        QFETCH(int, beside);
        Tree t;
        const QByteArray old = "the report as first saved\n", anew = "the report saved anew\n";
        QVector<QPair<QString, QString>> others;
        for (int i = 0; i < beside; ++i)
            others.append({t.root.writeFile("/Users/tester/Movies/Other " + QString::number(i) + ".mov", "other"),
                           t.root.writeFile("/Users/tester/Documents/Other " + QString::number(i) + ".mov", "other")});
        if (!others.isEmpty())
            linkStep(others);
        if (QTest::currentTestFailed())
            return;
        const QString kept = t.root.writeFile("/Users/tester/Documents/Report \"$(id)\".mov", old);
        const QStringList places{t.root.writeFile("/Users/tester/Movies/Report \"$(id)\".mov", old),
                                 t.root.writeFile("/Users/tester/Downloads/-rf Report`id`.mov", old)};
        const QString moved = t.host("/Users/tester/Desktop/Renamed Report\n$(id).mov");
        const QString trash = t.host("/Users/tester/.Trash");
        const QString photo = t.root.writeFile("/Users/tester/Pictures/lake.jpg", "photo");
        QVERIFY(QDir().mkpath(trash));
        linkStep({{places[0], kept}, {places[1], kept}});
        if (QTest::currentTestFailed())
            return;
        for (const QString &p : places)
            QCOMPARE(linkText(p), QFile::encodeName(kept));
        if (earlier)
            QVERIFY(writeAsAnEarlierVersion(vex::recordedMadeLinks()));

        QVector<vex::GivenBack> said;
        int steps = 0;
        for (const QString &act : acts) {
            if (act == "move link") {
                QVERIFY(moveTo(places[0], moved));
            } else if (act == "trash kept") {
                QVERIFY(moveTo(kept, trash + "/" + QFileInfo(kept).fileName()));
            } else if (act == "trash links") {
                QVERIFY(moveTo(moved, trash + "/moved link"));
                QVERIFY(moveTo(places[1], trash + "/" + QFileInfo(places[1]).fileName()));
            } else if (act == "save anew") {
                // As an editor saves: a new file renamed over the old name.
                // The old file lives on out of the way, so that no file made
                // later (a note in the Trash) takes its number and is held
                // for it.
                QVERIFY(::link(QFile::encodeName(kept).constData(),
                               QFile::encodeName(t.host("/old report " + QString::number(steps))).constData())
                        == 0);
                Tree::write(kept + ".sb-tmp", anew);
                QVERIFY(moveTo(kept + ".sb-tmp", kept));
            } else if (act == "swap folder") {
                // Looked at through the link, the target would seem there.
                const QString folder = QFileInfo(kept).path(), decoys = t.host("/Users/tester/Decoys");
                QVERIFY(QDir().mkpath(decoys));
                Tree::write(decoys + "/" + QFileInfo(kept).fileName(), "decoy");
                QVERIFY(moveTo(folder, folder + " aside"));
                QVERIFY(QFile::link(decoys, folder));
            } else if (act == "older decoy") {
                // A file of the kept file's name elsewhere, older than any
                // reading of the record to come, whatever step its stamps keep.
                const QString decoy = t.host("/Users/tester/Decoys/") + QFileInfo(kept).fileName();
                QVERIFY(QDir().mkpath(QFileInfo(decoy).path()));
                Tree::write(decoy, "decoy");
                struct stat st;
                QCOMPARE(::stat(QFile::encodeName(decoy).constData(), &st), 0);
                QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() > qint64(st.st_ctim.tv_sec) + 1, 5000);
            } else if (act == "swap folder for the decoy in the Trash") {
                const QString folder = QFileInfo(kept).path(), decoys = trash + "/Decoys";
                QVERIFY(moveTo(t.host("/Users/tester/Decoys"), decoys));
                QVERIFY(moveTo(folder, folder + " aside"));
                QVERIFY(QFile::link(decoys, folder));
            } else if (act == "step") {
                // A later clean-up links a pair of its own.
                const QString copy = t.root.writeFile("/Users/tester/Pictures/lake " + QString::number(++steps) + ".jpg",
                                                      "photo");
                linkStep({{copy, photo}});
                if (QTest::currentTestFailed())
                    return;
                QCOMPARE(linkText(copy), QFile::encodeName(photo));
            } else if (act == "empty") {
                // Always something of the user's to remove besides.
                Tree::write(trash + "/old note " + QString::number(said.size() + steps), "note");
                said += emptyTrash(trash);
            }
        }

        const bool decoy = acts.contains("older decoy");
        const QByteArray bytes = decoy ? QByteArray("decoy") : acts.contains("save anew") ? anew : old;
        const QString inTrash = trash + (decoy ? "/Decoys/" : "/") + QFileInfo(kept).fileName();
        const QStringList standing = acts.contains("move link") ? QStringList{places[1]} : places;
        if (outcome == "back") {
            // Every link reads the bytes, one place holding the file.
            QVERIFY(!existsNoFollow(inTrash));
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().reason.isEmpty(), qPrintable(said.first().reason));
            for (const QString &p : places)
                QVERIFY2(readThrough(p) == bytes, qPrintable(p));
            QVERIFY2(madelinks::unrecordedLink(places).isEmpty(), qPrintable(madelinks::unrecordedLink(places)));
        } else if (outcome.startsWith("stays: ")) {
            // The file stays where the user can see it, with the reason;
            // put back, every link still reads it.
            QCOMPARE(readThrough(inTrash), bytes);
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().reason.contains(outcome.mid(7)), qPrintable(said.first().reason));
            QVERIFY(moveTo(inTrash, kept));
            for (const QString &p : standing + (acts.contains("move link") ? QStringList{moved} : QStringList()))
                QVERIFY2(readThrough(p) == bytes, qPrintable(p));
            QVERIFY2(madelinks::unrecordedLink(standing).isEmpty(), qPrintable(madelinks::unrecordedLink(standing)));
        } else {
            // Once no made link is left, the kept file goes as any other.
            QVERIFY(said.isEmpty());
            QCOMPARE(QDir(trash).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
            for (const vex::MadeLink &l : vex::recordedMadeLinks())
                QVERIFY2(l.target == photo, qPrintable(l.link + " -> " + l.target));
        }
        QCOMPARE(readThrough(photo), QByteArray("photo"));
        QVERIFY(!existsNoFollow(t.root.path() + "/pwned"));
    }

    // The kept file is saved anew and trashed after a removal read the
    // record, on a volume whose stamps cannot tell it from a file older than
    // that reading: one that keeps whole seconds (ext4 in 128-byte inodes),
    // the file saved within the reading's second; or one changed on another
    // machine, whose clock is behind, while it was not mounted here. The
    // file stays in the Trash with the reason, and put back, every link
    // reads it.
    void aFileSavedAnewStaysWhereItsStampCannotTellItFromAnOlderOne_data()
    {
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("saved anew and trashed within the reading's second, on a volume of whole-second stamps")
            << false;
        QTest::newRow("saved anew and trashed on another machine with its clock behind, the volume mounted anew")
            << true;
    }
    void aFileSavedAnewStaysWhereItsStampCannotTellItFromAnOlderOne()
    {
        QFETCH(bool, elsewhere);
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QByteArray old = "the report as first saved\n", anew = "the report saved anew\n";
        for (int attempt = 1;; ++attempt) {
            // Saved in the second the record was read in, later in it than a
            // stamp may lag the clock: tried afresh until the two land so.
            QVERIFY2(attempt <= 20, "the file was never saved within the second the record was read in");
            Tree t;
            vextest::WholeSecondVolume volume;
            if (!volume.failure.isEmpty())
                QSKIP(qPrintable(volume.failure));
            const QString home = t.host("/Users/tester");
            QVERIFY(QDir().mkpath(home));
            QVERIFY(volume.mount(home));
            const QString name = "Report \"$(id)\".mov";
            const QString kept = t.root.writeFile("/Users/tester/Documents/" + name, old);
            const QStringList places{t.root.writeFile("/Users/tester/Movies/" + name, old),
                                     t.root.writeFile("/Users/tester/Downloads/-rf Report`id`.mov", old)};
            const QString trash = home + "/.Trash";
            QVERIFY(QDir().mkpath(trash));
            linkStep({{places[0], kept}, {places[1], kept}});
            if (QTest::currentTestFailed())
                return;
            // The old file lives on, so that no file made later takes its number.
            QCOMPARE(::link(QFile::encodeName(kept).constData(), QFile::encodeName(home + "/old report").constData()),
                     0);

            struct timespec read;
            QCOMPARE(::clock_gettime(CLOCK_REALTIME, &read), 0);
            Tree::write(trash + "/old note", "note");
            QVERIFY(emptyTrash(trash).isEmpty());
            QString at = home;
            if (elsewhere) {
                at = t.outside.path() + "/elsewhere";
                QVERIFY(QDir().mkpath(at));
                QVERIFY(volume.mount(at));
            }
            // As an editor saves: a new file renamed over the old name; then
            // into the Trash.
            const QString there = at + "/Documents/" + name, trashed = at + "/.Trash/" + name;
            Tree::write(there + ".sb-tmp", anew);
            QVERIFY(moveTo(there + ".sb-tmp", there));
            QVERIFY(moveTo(there, trashed));
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(trashed).constData(), &st), 0);
            if (elsewhere) {
                QVERIFY(volume.unmount());
                QVERIFY(volume.stampChange(st.st_ino, read.tv_sec - 60));
                QVERIFY(volume.mount(home));
            } else if (st.st_ctim.tv_sec != read.tv_sec || read.tv_nsec < 100000000) {
                continue;
            }

            const QVector<vex::GivenBack> said = emptyTrash(trash);
            const QString inTrash = trash + "/" + name;
            QCOMPARE(readThrough(inTrash), anew);
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().reason.contains("may be that file saved anew"), qPrintable(said.first().reason));
            QVERIFY(moveTo(inTrash, kept));
            for (const QString &p : places)
                QVERIFY2(readThrough(p) == anew, qPrintable(p));
            QVERIFY(!existsNoFollow(t.root.path() + "/pwned"));
            return;
        }
    }

    // One emptying meets several files bearing the names of kept files of
    // one folder, unrelated to them: they go. Meanwhile the user changes the
    // way to another kept file of that folder; the file that may now be it
    // stays with the reason, whatever the removal saw of the folder before.
    void whatTheRemovalSawOfAFolderBeforeHoldsNoLonger_data()
    {
        QTest::addColumn<QString>("act");
        QTest::newRow("a kept file saved anew and trashed") << "save anew";
        QTest::newRow("the kept files' folder swapped for a link to a folder holding a file of its name")
            << "swap folder";
    }
    void whatTheRemovalSawOfAFolderBeforeHoldsNoLonger()
    {
        QFETCH(QString, act);
        Tree t;
        const QStringList names{"Clip 1 \"$(id)\".mov", "Clip 2 `id`.mov", "-rf Clip 3.mov", "Report\n$(id).mov"};
        QVector<QPair<QString, QString>> pairs;
        for (const QString &name : names)
            pairs.append({t.root.writeFile("/Users/tester/Movies/" + name, name.toUtf8()),
                          t.root.writeFile("/Users/tester/Documents/" + name, name.toUtf8())});
        linkStep(pairs);
        if (QTest::currentTestFailed())
            return;
        const QString trash = t.host("/Users/tester/.Trash"), report = names.last();
        const QString kept = pairs.last().second;
        QVERIFY(QDir().mkpath(trash + "/Decoys"));
        for (int i = 0; i < 3; ++i)
            Tree::write(trash + "/" + names.at(i), "unrelated");

        vex::Remover remover;
        QVector<vex::GivenBack> said;
        for (int i = 0; i < 3; ++i) {
            said += remover.remove(trash + "/" + names.at(i)).givenBack;
            QVERIFY2(!existsNoFollow(trash + "/" + names.at(i)), qPrintable(names.at(i)));
        }
        QVERIFY(said.isEmpty());
        QString item, inTrash;
        QByteArray bytes;
        if (act == "save anew") {
            // The old file lives on, so that no file made later takes its number.
            QCOMPARE(::link(QFile::encodeName(kept).constData(), QFile::encodeName(t.host("/old report")).constData()),
                     0);
            Tree::write(kept + ".sb-tmp", "saved anew");
            QVERIFY(moveTo(kept + ".sb-tmp", kept));
            item = inTrash = trash + "/" + report;
            QVERIFY(moveTo(kept, inTrash));
            bytes = "saved anew";
        } else {
            const QString folder = QFileInfo(kept).path(), decoys = trash + "/Decoys";
            item = decoys;
            inTrash = decoys + "/" + report;
            Tree::write(inTrash, "decoy");
            QVERIFY(moveTo(folder, folder + " aside"));
            QVERIFY(QFile::link(decoys, folder));
            bytes = "decoy";
        }
        said += remover.remove(item).givenBack;
        QCOMPARE(readThrough(inTrash), bytes);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().reason.contains("may be that file saved anew"), qPrintable(said.first().reason));
        // Put back (or through the swapped folder), the link reads it.
        if (act == "save anew")
            QVERIFY(moveTo(inTrash, kept));
        QCOMPARE(readThrough(pairs.last().first), bytes);
        QVERIFY(!existsNoFollow(t.root.path() + "/pwned"));
    }

    // An emptying with one remover, as the Trash emptying runs it, reads the
    // record and meets files bearing the names of kept files of one folder,
    // unrelated to them: they go. Then, while it takes the Trash's entry of
    // the kept file's name again and again, another thread throws the kept
    // file, saved anew, there. Whenever the removal meets it, however close
    // behind the throw, it stays with the reason: in no round is it removed.
    void aFileThrownWhileTheEmptyingWalksStays()
    {
        Tree t;
        const QStringList names{"Clip 1 \"$(id)\".mov", "Clip 2 `id`.mov", "-rf Clip 3.mov", "Report\n$(id).mov"};
        QVector<QPair<QString, QString>> pairs;
        for (const QString &name : names)
            pairs.append({t.root.writeFile("/Users/tester/Movies/" + name, name.toUtf8()),
                          t.root.writeFile("/Users/tester/Documents/" + name, name.toUtf8())});
        linkStep(pairs);
        if (QTest::currentTestFailed())
            return;
        const QString trash = t.host("/Users/tester/.Trash"), kept = pairs.last().second;
        const QString thrown = trash + "/" + names.last();
        QVERIFY(QDir().mkpath(trash));
        // The old file lives on, so that no file made later takes its number.
        QCOMPARE(::link(QFile::encodeName(kept).constData(), QFile::encodeName(t.host("/old report")).constData()), 0);

        // Each entry as the emptying takes it: once more where the first
        // removal left something.
        const auto emptyEntry = [](vex::Remover &remover, const QString &entry, QVector<vex::GivenBack> *said) {
            const vex::RemoveReport r = remover.remove(entry);
            *said += r.givenBack;
            if (!r.gone)
                *said += remover.remove(entry).givenBack;
        };
        const auto emptyOnce = [&](vex::Remover &remover, QVector<vex::GivenBack> *said) {
            for (const QString &name : QDir(trash).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                             | QDir::NoDotAndDotDot))
                emptyEntry(remover, trash + "/" + name, said);
        };
        const int kRounds = 300;
        int reached = 0;
        for (int round = 0; round < kRounds; ++round) {
            vex::Remover remover;
            QVector<vex::GivenBack> said;
            Tree::write(trash + "/old note", "note");
            emptyOnce(remover, &said);
            // As an editor saves: a new file renamed over the old name.
            const QByteArray anew = "saved anew in round " + QByteArray::number(round);
            Tree::write(kept + ".sb-tmp", anew);
            QVERIFY(moveTo(kept + ".sb-tmp", kept));
            for (int i = 0; i < 3; ++i)
                Tree::write(trash + "/" + names.at(i), "unrelated");
            emptyOnce(remover, &said);
            QVERIFY(said.isEmpty());
            for (int i = 0; i < 3; ++i)
                QVERIFY2(!existsNoFollow(trash + "/" + names.at(i)), qPrintable(names.at(i)));

            std::atomic<bool> go{false}, thrownNow{false};
            bool moved = false;
            std::thread thrower([&] {
                while (!go.load())
                    ;
                moved = ::rename(QFile::encodeName(kept).constData(), QFile::encodeName(thrown).constData()) == 0;
                thrownNow = true;
            });
            go = true;
            // Reached by its name as soon as it is there, until once after the throw.
            for (bool after = false; !after;) {
                after = thrownNow.load();
                emptyEntry(remover, thrown, &said);
            }
            thrower.join();
            QVERIFY(moved);
            QVERIFY2(readThrough(thrown) == anew, qPrintable(QStringLiteral("removed in round %1").arg(round)));
            QVERIFY(!said.isEmpty());
            for (const vex::GivenBack &g : qAsConst(said))
                QVERIFY2(g.file == thrown && g.reason.contains("may be that file saved anew"),
                         qPrintable(vex::givenBackLine(g)));
            reached += said.size();
            // Put back, the link reads it.
            QVERIFY(moveTo(thrown, kept));
            QCOMPARE(readThrough(pairs.last().first), anew);
        }
        QVERIFY(reached >= kRounds);
        QVERIFY(!existsNoFollow(t.root.path() + "/pwned"));
    }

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

    // A link step ended as a killed one does, before or after its link, on a
    // volume that keeps no birth time and whole seconds alone (ext2 in
    // 128-byte inodes). While the copy stands at its name, the link was never
    // made, and the entry goes, however recently the copy changed. Once the link took
    // its place, the user moves the link and saves a new file under the
    // copy's name, which takes the copy's number: that file is not the copy,
    // so the entry stays, and the kept file thrown into the Trash stays as
    // the Trash is emptied; put back, the moved link reads it.
    void aFileAtTheCopysNumberIsNotTheCopy_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("changedJustBefore"); // within the second before its step: no time tells it
        QTest::newRow("the link never made: the copy at its name") << false << false;
        QTest::newRow("the link never made: the copy changed just before its step") << false << true;
        QTest::newRow("the link made and moved, a new file saved at its place with the copy's number") << true << false;
    }
    void aFileAtTheCopysNumberIsNotTheCopy()
    {
        QFETCH(bool, linked);
        QFETCH(bool, changedJustBefore);
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        Tree t;
        vextest::WholeSecondVolume volume("ext2");
        if (!volume.failure.isEmpty())
            QSKIP(qPrintable(volume.failure));
        const QString photos = t.host("/Users/tester/Photos");
        QVERIFY(QDir().mkpath(photos));
        QVERIFY(volume.mount(photos));
        const QByteArray photo = "the only photo of the holiday\n";
        const QString kept = t.root.writeFile("/Users/tester/Pictures/-rf kept $(id).jpg", photo);
        const QString copy = t.root.writeFile("/Users/tester/Photos/Holiday\n\"1\".jpg", photo);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &st), 0);
        if (!changedJustBefore) {
            QVERIFY(volume.unmount());
            QVERIFY(volume.stampChange(st.st_ino, ::time(nullptr) - 3600));
            QVERIFY(volume.mount(photos));
        }
        const auto entriesOfCopy = [&] {
            vex::settleMadeLinkRecord();
            int n = 0;
            for (const vex::MadeLink &l : vex::recordedMadeLinks())
                n += l.link == copy && l.target == kept;
            return n;
        };

        vex::MadeLink entry{copy, kept};
        {
            vex::LinkStep step;
            QCOMPARE(
                vex::replaceDuplicateByLink(copy, kept, madelinks::recordsAsACleanUpDoes(entry, step, linked)).replaced,
                linked);
            if (linked) {
                struct stat link;
                QCOMPARE(::lstat(QFile::encodeName(copy).constData(), &link), 0);
                entry.linkDev = link.st_dev;
                entry.linkIno = link.st_ino;
                vex::endLinkStep(entry, step);
            }
        }
        if (!linked) {
            QCOMPARE(entriesOfCopy(), 0);
            QCOMPARE(readThrough(copy), photo);
            return;
        }
        const QString moved = photos + "/Holiday moved.jpg";
        QVERIFY(moveTo(copy, moved));
        QVERIFY2(newFileWithNumber(copy, photos, st.st_dev, st.st_ino, "a note saved anew\n"),
                 "no new file took the copy's number");
        QCOMPARE(entriesOfCopy(), 1);

        const QString trash = t.host("/Users/tester/.Trash");
        const QString inTrash = trash + "/-rf kept $(id).jpg";
        QVERIFY(moveTo(kept, inTrash));
        emptyTrash(trash);
        QCOMPARE(readThrough(inTrash), photo);
        QVERIFY(moveTo(inTrash, kept));
        QCOMPARE(readThrough(moved), photo);
        QCOMPARE(readThrough(copy), QByteArray("a note saved anew\n"));
        QVERIFY(!existsNoFollow(t.root.path() + "/pwned"));
    }

    // An entry the version before wrote for a link step killed before its
    // exchange: it knows its copy, and no process by a mark. It still reads,
    // and goes once its copy stands at its name and no step holds the user's
    // steps file; where that file is missing, a step may hold one removed
    // since, so the entry stays.
    void anEntryOfTheVersionBeforeGoesByTheStepsFile_data()
    {
        QTest::addColumn<bool>("stepsFile");
        QTest::newRow("the steps file free") << true;
        QTest::newRow("the steps file missing") << false;
    }
    void anEntryOfTheVersionBeforeGoesByTheStepsFile()
    {
        QFETCH(bool, stepsFile);
        Tree t;
        const QString kept = t.root.writeFile("/Users/tester/Pictures/-rf kept $(id).mov", kMovie);
        const QString copy = t.root.writeFile("/Users/tester/Movies/copy\n`id`.mov", kMovie);
        struct stat sk, sc;
        QCOMPARE(::stat(QFile::encodeName(kept).constData(), &sk), 0);
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &sc), 0);
        QVERIFY(vex::recordMadeLink({copy, kept}));
        // Its line as that version wrote it: eleven fields.
        const QByteArray f = "+ " + QFile::encodeName(copy).toHex() + ' ' + QFile::encodeName(kept).toHex() + ' '
            + QByteArray::number(qulonglong(sk.st_dev)) + ' ' + QByteArray::number(qulonglong(sk.st_ino)) + " 0 0 0 "
            + QByteArray::number(qulonglong(sc.st_dev)) + ' ' + QByteArray::number(qulonglong(sc.st_ino)) + " 0";
        const QString folder = QFileInfo(vex::madeLinkRecordPath()).path();
        QFile::remove(vex::madeLinkRecordPath());
        Tree::write(folder + "/MadeLinks.log",
                    f + ' ' + QByteArray::number(qChecksum(f.constData(), uint(f.size())), 16) + '\n');
        // That version's steps held this file shared.
        if (stepsFile)
            Tree::write(folder + "/MadeLinks.steps", QByteArray());

        vex::settleMadeLinkRecord();
        int entries = 0;
        for (const vex::MadeLink &l : vex::recordedMadeLinks())
            entries += l.link == copy && l.target == kept && l.copyIno == sc.st_ino;
        QCOMPARE(entries, stepsFile ? 0 : 1);
        QCOMPARE(readThrough(copy), kMovie);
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

    // A record large enough to be read by a few threads, read by a removal
    // of a user who can start no thread (at her limit of processes, as in a
    // container's limit of tasks): the reading is done on the thread that
    // asked, the removal ends, and the kept file stays where its link leads.
    void aRecordReadWhereNoThreadCanStartStillHolds()
    {
        if (::geteuid() != 0)
            QSKIP("a limit of processes binds another user only: the test needs root to be her");
        const uid_t her = 2053;
        Tree t;
        vextest::ScopedHome home("/Users/tester");
        QVERIFY(::chmod(QFile::encodeName(t.root.path()).constData(), 0755) == 0);
        const QString app = t.host("/Users/tester/Documents/Clips `id`");
        const QString kept = t.file("/Users/tester/Documents/Clips `id`/clip $(x).mov", kMovie);
        const QString copy = t.file("/Users/tester/Movies/clip\n-rf.mov", kMovie);
        t.forget(kept);
        t.forget(copy);
        linkStep({{copy, kept}});
        QVector<vex::MadeLink> more;
        for (int i = 0; i < 3000; ++i)
            more.append({t.host(QStringLiteral("/Users/tester/Movies/gone %1 'q'.mov").arg(i)), kept});
        QVERIFY(vex::recordMadeLinks(more));
        QVERIFY(vex::settleMadeLinkRecord());
        const QString state = vex::ownStateFolder();
        QVERIFY(QFileInfo(state + "/MadeLinks.record").size() > 512 * 1024);
        // Her home, record and files, all hers.
        QDirIterator it(t.host("/Users/tester"), QDir::AllEntries | QDir::Hidden | QDir::System
                        | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QVERIFY(::lchown(QFile::encodeName(t.host("/Users/tester")).constData(), her, her) == 0);
        while (it.hasNext())
            QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), her, her) == 0);

        const vextest::ProgramForAnyUser child(QStringLiteral(REMOVAL_CHILD));
        QVERIFY(!child.path.isEmpty());
        WithNoThreadToStart run(her);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ASAN_OPTIONS", "detect_leaks=0"); // the leak check itself needs a thread
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(child.path, {"-", "remove", app});
        QVERIFY(run.waitForFinished(120000));
        const QByteArray said = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, said.constData());
        QVERIFY2(said.endsWith("done\n"), said.constData());
        QCOMPARE(readThrough(copy), kMovie);
        t.verify({});
    }
};

QTEST_GUILESS_MAIN(TestMadeLinkGuard)
#include "test_made_link_guard.moc"
