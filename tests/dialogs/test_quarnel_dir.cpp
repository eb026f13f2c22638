// The move target "QuarnelDir": an existing one is the user's own and taken
// only after a question, never escapes through links, never falls back to
// the chosen folder; a move goes only into the very folder prepared.
#include "dialogs/QuarnelDir.h"
#include "platform/fileops/FileOps.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QProcess>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("keep");
}
} // namespace

class TestQuarnelDir : public QObject
{
    Q_OBJECT
private slots:
    void madeWithoutAskingWhenAbsent()
    {
        QTemporaryDir chosen;
        ::chmod(QFile::encodeName(chosen.path()).constData(), 0700);
        int asked = 0;
        const QuarnelDirResult r = prepareQuarnelDir(chosen.path(), [&] { ++asked; return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QCOMPARE(asked, 0);
        QCOMPARE(r.target.path, chosen.path() + "/QuarnelDir");
        QVERIFY(QFileInfo(r.target.path).isDir());
        // Nothing needs the group to write in it.
        QCOMPARE(modeOf(r.target.path), mode_t(S_ISVTX | 0755));
        QCOMPARE(modeOf(chosen.path()), mode_t(0700));
    }

    // A default ACL of the chosen folder is not passed on to the folder made
    // in it: the user it names may not add to it, and nothing made in it
    // later gets that user either.
    void aFolderMadeTakesNoAclOfTheChosenFolder()
    {
        if (::geteuid() != 0)
            QSKIP("writing as the user the ACL names needs root");
        QTemporaryDir chosen;
        QVERIFY(::chmod(QFile::encodeName(chosen.path()).constData(), 0755) == 0);
        const uid_t named = 7778;
        if (!vextest::setAcl(chosen.path(), "system.posix_acl_default",
                             {{0x01, 7, quint32(-1)}, {0x02, 7, named}, {0x04, 5, quint32(-1)},
                              {0x10, 7, quint32(-1)}, {0x20, 5, quint32(-1)}}))
            QSKIP(qPrintable("this file system keeps no ACLs: " + qt_error_string(errno)));
        const QuarnelDirResult r = prepareQuarnelDir(chosen.path(), [] { return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QCOMPARE(modeOf(r.target.path), mode_t(S_ISVTX | 0755));
        QVERIFY(!vextest::hasAcl(r.target.path, "system.posix_acl_access"));
        QVERIFY(!vextest::hasAcl(r.target.path, "system.posix_acl_default"));
        QVERIFY(vextest::exitCodeAs(named, {}, "/usr/bin/touch", {r.target.path + "/theirs.zip"}) != 0);
        QVERIFY(!QFileInfo::exists(r.target.path + "/theirs.zip"));
    }

    // A folder chosen through a link is taken where it really is, so the
    // run's archives and their links never depend on that link again.
    void aFolderChosenThroughALinkIsTakenWhereItIs()
    {
        QTemporaryDir base;
        QVERIFY(QDir().mkpath(base.path() + "/real -x $(y)"));
        QVERIFY(QFile::link(base.path() + "/real -x $(y)", base.path() + "/via"));
        const QuarnelDirResult r = prepareQuarnelDir(base.path() + "/via", [] { return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        const QString real = QFileInfo(base.path() + "/real -x $(y)").canonicalFilePath();
        QCOMPARE(r.target.path, real + "/QuarnelDir");
        QVERIFY(QFileInfo(real + "/QuarnelDir").isDir());
    }

    // In a team's sticky folder another member of the group may add to
    // QuarnelDir, but not take an archive of someone else's away or put one
    // in its place.
    void aGroupMemberCannotTakeAnArchiveAway_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args"); // "%1" is QuarnelDir
        QTest::addColumn<bool>("allowed");
        QTest::newRow("rename it away") << "/bin/mv" << QStringList{"-f", "%1/movie.mov.zip", "%1/-gone"} << false;
        QTest::newRow("remove it") << "/bin/rm" << QStringList{"-f", "%1/movie.mov.zip"} << false;
        QTest::newRow("put another in its place")
            << "/bin/mv" << QStringList{"-f", "%1/theirs $(x).zip", "%1/movie.mov.zip"} << false;
        QTest::newRow("add one of their own") << "/usr/bin/touch" << QStringList{"%1/more.zip"} << true;
    }
    void aGroupMemberCannotTakeAnArchiveAway()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(bool, allowed);
        if (::geteuid() != 0)
            QSKIP("running as another member of the folder's group needs root");
        QTemporaryDir chosen;
        QVERIFY(::chmod(QFile::encodeName(chosen.path()).constData(), 01775) == 0);
        const QuarnelDirResult r = prepareQuarnelDir(chosen.path(), [] { return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QCOMPARE(modeOf(r.target.path), mode_t(S_ISVTX | 0775));
        touch(r.target.path + "/movie.mov.zip");
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(r.target.path).constData(), &st) == 0);
        const uid_t member = 12345;
        // Their own file, already in the folder.
        touch(r.target.path + "/theirs $(x).zip");
        QVERIFY(::chown(QFile::encodeName(r.target.path + "/theirs $(x).zip").constData(), member, member) == 0);
        for (QString &a : args)
            a = a.arg(r.target.path);
        QCOMPARE(vextest::exitCodeAs(member, {st.st_gid}, program, args) == 0, allowed);
        QFile archive(r.target.path + "/movie.mov.zip");
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QCOMPARE(archive.readAll(), QByteArray("keep"));
        struct stat a;
        QVERIFY(::lstat(QFile::encodeName(archive.fileName()).constData(), &a) == 0);
        QCOMPARE(a.st_uid, ::geteuid());
    }

    void noKeepsTheExistingFolder()
    {
        QTemporaryDir chosen;
        QVERIFY(QDir(chosen.path()).mkdir("QuarnelDir"));
        touch(chosen.path() + "/QuarnelDir/old.zip");
        const QuarnelDirResult r = prepareQuarnelDir(chosen.path(), [] { return false; });
        QCOMPARE(r.outcome, QuarnelDirResult::Declined);
        QVERIFY(QFile::exists(chosen.path() + "/QuarnelDir/old.zip"));
    }

    // An existing QuarnelDir is taken only when it is the user's own and no
    // one else may change it (or it is sticky); anything else fails before
    // any question, even one that would be answered Yes, and stays as it is.
    // A leftover of an interrupted move never makes a folder count as empty.
    void anExistingOneIsTakenOnlyWhenItIsTheUsers_data()
    {
        QTest::addColumn<bool>("theirs");  // made by another user
        QTest::addColumn<QString>("kind"); // "folder", "file", "link"
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("inside"); // a name in the folder, or none
        QTest::addColumn<bool>("taken");     // asked, then taken after a Yes
        const QString leftover = ".vexzip-0a1b2c3d4e";
        QTest::newRow("theirs, empty") << true << "folder" << 0777 << QString() << false;
        QTest::newRow("theirs, holding a file") << true << "folder" << 0777 << "their.zip" << false;
        QTest::newRow("theirs, holding only a leftover") << true << "folder" << 0777 << leftover << false;
        QTest::newRow("theirs, private") << true << "folder" << 0700 << QString() << false;
        QTest::newRow("their file") << true << "file" << 0644 << QString() << false;
        QTest::newRow("their link") << true << "link" << 0777 << QString() << false;
        QTest::newRow("ours, anyone may write") << false << "folder" << 0777 << "old.zip" << false;
        QTest::newRow("ours, the group may write") << false << "folder" << 0775 << "old.zip" << false;
        QTest::newRow("ours, sticky") << false << "folder" << 01777 << "old.zip" << true;
        QTest::newRow("ours, holding only a leftover") << false << "folder" << 0700 << leftover << true;
        QTest::newRow("our file") << false << "file" << 0644 << QString() << true;
    }
    void anExistingOneIsTakenOnlyWhenItIsTheUsers()
    {
        QFETCH(bool, theirs);
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(QString, inside);
        QFETCH(bool, taken);
        if (theirs && ::geteuid() != 0)
            QSKIP("making an entry as another user needs root");
        // A shared folder everyone may add to, as /Users/Shared is.
        QTemporaryDir shared;
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
        const QString q = shared.path() + "/QuarnelDir";
        const uid_t other = 12345;
        auto make = [&](const QString &program, const QStringList &args) {
            return (theirs ? vextest::exitCodeAs(other, {}, program, args) : QProcess::execute(program, args)) == 0;
        };
        if (kind == "folder")
            QVERIFY(make("/bin/mkdir", {"-m", QString::number(mode, 8), q}));
        else if (kind == "file")
            QVERIFY(make("/usr/bin/touch", {q}));
        else
            QVERIFY(make("/bin/ln", {"-s", shared.path(), q}));
        if (!inside.isEmpty())
            QVERIFY(make("/usr/bin/touch", {q + "/" + inside}));
        if (kind != "link")
            QVERIFY(make("/bin/chmod", {QString::number(mode, 8), q}));
        struct stat before;
        QVERIFY(::lstat(QFile::encodeName(q).constData(), &before) == 0);

        int asked = 0;
        const QuarnelDirResult r = prepareQuarnelDir(shared.path(), [&] { ++asked; return true; });
        QCOMPARE(asked, taken ? 1 : 0);
        struct stat after;
        QVERIFY(::lstat(QFile::encodeName(q).constData(), &after) == 0);
        if (!taken) {
            QCOMPARE(r.outcome, QuarnelDirResult::Failed);
            QVERIFY(!r.target.isSet());
            QVERIFY(!r.reason.isEmpty() && quarnelDirFailureNotice(r).contains(r.reason));
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_uid, before.st_uid);
        } else {
            QCOMPARE(r.outcome, QuarnelDirResult::Ready);
            QCOMPARE(r.target.path, q);
            QVERIFY(S_ISDIR(after.st_mode));
            QCOMPARE(r.target.dev, after.st_dev);
            QCOMPARE(r.target.ino, after.st_ino);
            QCOMPARE(r.target.owner, ::geteuid());
        }
        // Whatever was in it is still there: nothing of it counts as ours.
        if (!inside.isEmpty())
            QVERIFY(QFileInfo::exists(q + "/" + inside));
    }

    // The team folder is opened to the team after QuarnelDir was prepared
    // in it, and a member swaps QuarnelDir: no move goes into what stands
    // there now, and the item stays.
    void aSwapAfterPreparationMovesNothing_data()
    {
        QTest::addColumn<QList<QStringList>>("swap"); // as the member; "%1" is the team folder
        QTest::addColumn<bool>("moved");
        QTest::newRow("no swap") << QList<QStringList>{} << true;
        QTest::newRow("their folder in its place")
            << QList<QStringList>{{"/bin/mv", "%1/QuarnelDir", "%1/old"}, {"/bin/mkdir", "-m", "777", "%1/QuarnelDir"}}
            << false;
        QTest::newRow("another folder of the user's in its place")
            << QList<QStringList>{{"/bin/mv", "%1/QuarnelDir", "%1/old"}, {"/bin/mv", "%1/Andere", "%1/QuarnelDir"}}
            << false;
        QTest::newRow("a link to their folder in its place")
            << QList<QStringList>{{"/bin/mkdir", "-m", "777", "%1/theirs"}, {"/bin/mv", "%1/QuarnelDir", "%1/old"},
                                  {"/bin/ln", "-s", "%1/theirs", "%1/QuarnelDir"}}
            << false;
        QTest::newRow("renamed away") << QList<QStringList>{{"/bin/mv", "%1/QuarnelDir", "%1/old"}} << false;
    }
    void aSwapAfterPreparationMovesNothing()
    {
        QFETCH(QList<QStringList>, swap);
        QFETCH(bool, moved);
        if (::geteuid() != 0)
            QSKIP("running as another member of the team folder's group needs root");
        const gid_t team = 4343;
        const uid_t member = 12345;
        QTemporaryDir folder;
        const QString t = folder.path();
        QVERIFY(::chown(QFile::encodeName(t).constData(), ::geteuid(), team) == 0);
        QVERIFY(::chmod(QFile::encodeName(t).constData(), 0750) == 0);
        QVERIFY(QDir(t).mkdir("Andere"));
        QTemporaryDir items;
        const QString item = items.path() + "/film $(x).mov";
        touch(item);

        const QuarnelDirResult r = prepareQuarnelDir(t, [] { return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QVERIFY(::chmod(QFile::encodeName(t).constData(), 0770) == 0);
        for (QStringList step : swap) {
            for (QString &a : step)
                a = a.arg(t);
            QCOMPARE(vextest::exitCodeAs(member, {team}, step.first(), step.mid(1)), 0);
        }
        const vex::ArchiveReport a = vex::moveIntoArchive(item, r.target, true);
        QCOMPARE(a.originalGone, moved);
        QCOMPARE(QFileInfo::exists(item), !moved);
        QCOMPARE(QFileInfo(item + ".zip").isSymLink(), moved);
        if (!moved) {
            QVERIFY(!a.error.isEmpty());
            // Nothing of the move anywhere in the team folder.
            QDirIterator it(t, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString p = it.next();
                QVERIFY2(QFileInfo(p).isDir() || QFileInfo(p).isSymLink(), qPrintable(p));
            }
        }
    }

    // QuarnelDir holds the only copies of what was moved: it goes only into
    // a chosen folder that no one else may move away from its links, or
    // move QuarnelDir out of, and put theirs in its place. A folder others
    // may write is refused unless it is sticky, and so is another user's,
    // be it the chosen one or one above it (a team folder the chosen one
    // sits in, one or two levels down); nothing is made there and nothing
    // moved, and the notice names the chosen folder and the one at fault.
    void aChosenFolderOthersMayMoveFromIsRefused_data()
    {
        QTest::addColumn<bool>("theirs"); // the folder at fault belongs to another user
        QTest::addColumn<bool>("team");   // its group is a team the other user is in
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("depth");   // how far below it the chosen folder is
        QTest::addColumn<int>("made");    // QuarnelDir's mode when taken; 0: refused
        QTest::newRow("a team folder") << false << true << 02775 << 0 << 0;
        QTest::newRow("another user's folder open to all") << true << false << 0777 << 0 << 0;
        QTest::newRow("another user's sticky folder") << true << false << 01777 << 0 << 0;
        QTest::newRow("a sticky folder open to all") << false << false << 01777 << 0 << (S_ISVTX | 0755);
        QTest::newRow("a team's sticky folder") << false << true << 03775 << 0 << (S_ISVTX | 0775);
        QTest::newRow("one level below a team folder") << false << true << 02775 << 1 << 0;
        QTest::newRow("two levels below a team folder") << false << true << 02775 << 2 << 0;
        QTest::newRow("below another user's folder") << true << false << 0755 << 1 << 0;
        QTest::newRow("below a team's sticky folder") << false << true << 03775 << 1 << (S_ISVTX | 0755);
        QTest::newRow("two levels below a sticky folder") << false << false << 01777 << 2 << (S_ISVTX | 0755);
    }
    void aChosenFolderOthersMayMoveFromIsRefused()
    {
        QFETCH(bool, theirs);
        QFETCH(bool, team);
        QFETCH(int, mode);
        QFETCH(int, depth);
        QFETCH(int, made);
        if (::geteuid() != 0)
            QSKIP("a folder of another user or of a team needs root");
        const uid_t other = 12345;
        const gid_t teamGroup = 4343;
        QTemporaryDir base;
        QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
        const QString atFault = base.path() + "/Team -x $(y)";
        QVERIFY(QDir().mkdir(atFault));
        QVERIFY(::chown(QFile::encodeName(atFault).constData(), theirs ? other : ::geteuid(),
                        team ? teamGroup : ::getegid()) == 0);
        QVERIFY(::chmod(QFile::encodeName(atFault).constData(), mode_t(mode)) == 0);
        const QStringList below = QStringList{"Sub \"b\"", "-Mine 'a'"}.mid(2 - depth);
        QString chosen = atFault;
        for (const QString &name : below) {
            chosen += "/" + name;
            QVERIFY(QDir().mkdir(chosen));
            QVERIFY(::chmod(QFile::encodeName(chosen).constData(), 0755) == 0);
        }
        QTemporaryDir items;
        const QString item = items.path() + "/film 'a'.mov";
        touch(item);

        int asked = 0;
        const QuarnelDirResult r = prepareQuarnelDir(chosen, [&] { ++asked; return true; });
        QCOMPARE(asked, 0);
        const vex::ArchiveReport a = vex::moveIntoArchive(item, r.target, true);
        const bool quarnelDirMade = QFileInfo::exists(chosen + "/QuarnelDir");
        // The other user moves aside what stands below the folder at fault
        // on the way to the archive, to put theirs where its link leads.
        const QString aside = depth ? atFault + "/" + below.first() : chosen + "/QuarnelDir";
        const bool movedAside =
            vextest::exitCodeAs(other, {teamGroup}, "/bin/mv", {"-T", aside, atFault + "/theirs"}) == 0;
        if (!made) {
            QCOMPARE(r.outcome, QuarnelDirResult::Failed);
            QVERIFY(!r.target.isSet());
            struct stat st;
            QVERIFY(::stat(QFile::encodeName(atFault).constData(), &st) == 0);
            QCOMPARE(r.reason, vex::chosenFolderRefusal(st, QFile::encodeName(atFault), depth == 0));
            QVERIFY(!r.reason.isEmpty());
            QVERIFY(depth == 0 || r.reason.contains(atFault));
            QCOMPARE(quarnelDirFailureNotice(r), "The chosen folder " + chosen
                                                     + " cannot hold QuarnelDir, the folder for the moved files ("
                                                     + r.reason + "). No large file was moved.");
            QCOMPARE(modeOf(atFault), mode_t(mode));
            QVERIFY(!a.originalGone && QFileInfo::exists(item) && !QFileInfo::exists(item + ".zip"));
            QVERIFY(!quarnelDirMade);
            // Refused with reason: they could.
            QCOMPARE(movedAside, depth > 0);
            return;
        }
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QCOMPARE(modeOf(r.target.path), mode_t(made));
        QVERIFY2(a.originalGone, qPrintable(a.error));
        QVERIFY(!movedAside);
        // The link opens the user's own archive.
        QCOMPARE(QFileInfo(item + ".zip").symLinkTarget(), r.target.path + "/film 'a'.mov.zip");
        QFile archive(item + ".zip");
        QVERIFY(archive.open(QIODevice::ReadOnly));
        struct stat st;
        QVERIFY(::fstat(archive.handle(), &st) == 0);
        QCOMPARE(st.st_uid, ::geteuid());
        QCOMPARE(archive.read(2), QByteArray("PK"));
    }

    // The QuarnelDir an earlier run prepared in the chosen folder and that
    // is no longer there is said, once, whatever stands there now.
    void anEarlierFolderGoneIsSaid_data()
    {
        QTest::addColumn<QStringList>("step"); // "%1" is QuarnelDir
        QTest::addColumn<bool>("said");
        QTest::newRow("kept") << QStringList() << false;
        QTest::newRow("renamed away") << QStringList{"/bin/mv", "-T", "%1", "%1 old"} << true;
        QTest::newRow("removed") << QStringList{"/bin/rm", "-r", "%1"} << true;
        QTest::newRow("another folder in its place")
            << QStringList{"/bin/sh", "-c", "mv -T \"$1\" \"$1 old\" && mkdir \"$1\"", "sh", "%1"} << true;
    }
    void anEarlierFolderGoneIsSaid()
    {
        QFETCH(QStringList, step);
        QFETCH(bool, said);
        QTemporaryDir base;
        const QString chosen = base.path() + "/-Archive \"$(x)\"";
        QVERIFY(QDir().mkdir(chosen));
        const QString state = base.path() + "/state";
        auto yes = [] { return true; };

        QuarnelDirResult r = prepareQuarnelDir(chosen, yes, state);
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QVERIFY(r.earlierGone.isEmpty());
        for (QString &a : step)
            a = a.arg(r.target.path);
        if (!step.isEmpty())
            QCOMPARE(QProcess::execute(step.first(), step.mid(1)), 0);

        r = prepareQuarnelDir(chosen, yes, state);
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QCOMPARE(r.earlierGone, said ? earlierQuarnelDirGoneLine(chosen + "/QuarnelDir") : QString());
        if (said)
            QVERIFY(r.earlierGone.contains(chosen + "/QuarnelDir"));
        // The folder prepared now is the one remembered.
        r = prepareQuarnelDir(chosen, yes, state);
        QVERIFY(r.earlierGone.isEmpty());
        // A failed preparation says it too.
        QVERIFY(QDir(r.target.path).removeRecursively());
        QVERIFY(::chmod(QFile::encodeName(chosen).constData(), 0777) == 0);
        r = prepareQuarnelDir(chosen, yes, state);
        QCOMPARE(r.outcome, QuarnelDirResult::Failed);
        QVERIFY(quarnelDirFailureNotice(r).endsWith("\n" + earlierQuarnelDirGoneLine(chosen + "/QuarnelDir")));
    }

    void failureNeverFallsBackToTheChosenFolder()
    {
        QTemporaryDir base;
        const QString missing = base.path() + "/gone";
        const QuarnelDirResult r = prepareQuarnelDir(missing, [] { return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Failed);
        QVERIFY(r.target.path.isEmpty());
        QVERIFY(!QFileInfo::exists(missing));
        QVERIFY(quarnelDirFailureNotice(r).contains(r.reason) && !r.reason.isEmpty());
    }

    // Yes keeps an existing folder with every earlier archive in it; only a
    // file or a link of that name gives way to a new folder.
    void yesKeepsEarlierArchivesAndNeverReachesThroughLinks()
    {
        QTemporaryDir outside;
        touch(outside.path() + "/precious.txt");
        QVERIFY(QDir(outside.path()).mkdir("sub"));
        touch(outside.path() + "/sub/also.txt");

        // QuarnelDir itself a link to the outside folder.
        QTemporaryDir chosen1;
        QVERIFY(QFile::link(outside.path(), chosen1.path() + "/QuarnelDir"));
        QuarnelDirResult r = prepareQuarnelDir(chosen1.path(), [] { return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QVERIFY(!QFileInfo(r.target.path).isSymLink());
        QVERIFY(QDir(r.target.path).isEmpty());

        // Earlier archives and a link inside QuarnelDir: all stay as they are.
        QTemporaryDir chosen2;
        QVERIFY(QDir(chosen2.path()).mkpath("QuarnelDir/inner"));
        // As an earlier version made it: kept as it is.
        QCOMPARE(::chmod(QFile::encodeName(chosen2.path() + "/QuarnelDir").constData(), S_ISVTX | 0775), 0);
        QVERIFY(QFile::link(outside.path() + "/sub", chosen2.path() + "/QuarnelDir/inner/link"));
        touch(chosen2.path() + "/QuarnelDir/old.zip");
        touch(chosen2.path() + "/QuarnelDir/-it's $(id).zip");
        int asked = 0;
        r = prepareQuarnelDir(chosen2.path(), [&] { ++asked; return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QCOMPARE(asked, 1);
        QCOMPARE(r.target.path, chosen2.path() + "/QuarnelDir");
        QCOMPARE(QDir(r.target.path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"-it's $(id).zip", "inner", "old.zip"}));
        QCOMPARE(QFile::symLinkTarget(r.target.path + "/inner/link"), outside.path() + "/sub");
        QCOMPARE(modeOf(r.target.path), mode_t(S_ISVTX | 0775));
        for (const QString &kept : {r.target.path + "/old.zip", r.target.path + "/-it's $(id).zip"}) {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("keep"));
        }

        // A plain file of that name: a folder takes its place.
        QTemporaryDir chosen3;
        touch(chosen3.path() + "/QuarnelDir");
        r = prepareQuarnelDir(chosen3.path(), [] { return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QVERIFY(QFileInfo(r.target.path).isDir() && QDir(r.target.path).isEmpty());

        QVERIFY(QFile::exists(outside.path() + "/precious.txt"));
        QVERIFY(QFile::exists(outside.path() + "/sub/also.txt"));
    }
};

QTEST_GUILESS_MAIN(TestQuarnelDir)
#include "test_quarnel_dir.moc"
