// The move target "QuarnelDir": an existing one is the user's own and taken
// only after a question, never escapes through links, never falls back to
// the chosen folder; a move goes only into the very folder prepared.
#include "dialogs/QuarnelDir.h"
#include "platform/FileOps.h"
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
        QCOMPARE(modeOf(r.target.path), mode_t(S_ISVTX | 0775));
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
        QCOMPARE(modeOf(r.target.path), mode_t(S_ISVTX | 0775));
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

    // Another member of the folder's group may add to it, but not take an
    // archive of someone else's away or put one in its place.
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
        QVERIFY(::chmod(QFile::encodeName(chosen.path()).constData(), 0755) == 0);
        const QuarnelDirResult r = prepareQuarnelDir(chosen.path(), [] { return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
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
            QVERIFY(!r.reason.isEmpty() && quarnelDirFailureText(r.reason).contains(r.reason));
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

    // A member of the team folder swaps QuarnelDir after it was prepared:
    // no move goes into what stands there now, and the item stays.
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
        QVERIFY(::chmod(QFile::encodeName(t).constData(), 0770) == 0);
        QVERIFY(QDir(t).mkdir("Andere"));
        QTemporaryDir items;
        const QString item = items.path() + "/film $(x).mov";
        touch(item);

        const QuarnelDirResult r = prepareQuarnelDir(t, [] { return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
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

    void failureNeverFallsBackToTheChosenFolder()
    {
        QTemporaryDir base;
        const QString missing = base.path() + "/gone";
        const QuarnelDirResult r = prepareQuarnelDir(missing, [] { return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Failed);
        QVERIFY(r.target.path.isEmpty());
        QVERIFY(!QFileInfo::exists(missing));
        QVERIFY(quarnelDirFailureText(r.reason).contains(r.reason) && !r.reason.isEmpty());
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
        // As this version makes it.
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
