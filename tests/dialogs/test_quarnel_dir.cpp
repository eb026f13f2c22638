// The move target "QuarnelDir": asked before an existing one is emptied,
// never escapes through links, never falls back to the chosen folder.
#include "dialogs/QuarnelDir.h"
#include "platform/FileOps.h"
#include "tests/support/TestSupport.h"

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
        QCOMPARE(r.folder, chosen.path() + "/QuarnelDir");
        QVERIFY(QFileInfo(r.folder).isDir());
        QCOMPARE(modeOf(r.folder), mode_t(S_ISVTX | 0775));
        QCOMPARE(modeOf(chosen.path()), mode_t(0700));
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
        QCOMPARE(r.folder, real + "/QuarnelDir");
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
        touch(r.folder + "/movie.mov.zip");
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(r.folder).constData(), &st) == 0);
        const uid_t member = 12345;
        // Their own file, already in the folder.
        touch(r.folder + "/theirs $(x).zip");
        QVERIFY(::chown(QFile::encodeName(r.folder + "/theirs $(x).zip").constData(), member, member) == 0);
        for (QString &a : args)
            a = a.arg(r.folder);
        QCOMPARE(vextest::exitCodeAs(member, {st.st_gid}, program, args) == 0, allowed);
        QFile archive(r.folder + "/movie.mov.zip");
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

    void leftoversOfAnInterruptedMoveGoWithoutTheFinishedArchives()
    {
        // Only a partial archive of ours: removed, the folder taken as it is.
        QTemporaryDir chosen;
        QVERIFY(QDir(chosen.path()).mkdir("QuarnelDir"));
        touch(chosen.path() + "/QuarnelDir/.vexzip-0a1b2c3d4e.Xy12Ab");
        int asked = 0;
        QuarnelDirResult r = prepareQuarnelDir(chosen.path(), [&] { ++asked; return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QCOMPARE(asked, 0);
        QVERIFY(QDir(r.folder).isEmpty());

        // Beside finished archives the question comes as before, and No
        // keeps the archives; the partial file is gone all the same.
        touch(r.folder + "/movie.mov.zip");
        touch(r.folder + "/.vexzip-0a1b2c3d4e");
        r = prepareQuarnelDir(chosen.path(), [&] { ++asked; return false; });
        QCOMPARE(r.outcome, QuarnelDirResult::Declined);
        QCOMPARE(asked, 1);
        QCOMPARE(QDir(chosen.path() + "/QuarnelDir").entryList(QDir::Files | QDir::Hidden), QStringList{"movie.mov.zip"});
    }

    void failureNeverFallsBackToTheChosenFolder()
    {
        QTemporaryDir base;
        const QString missing = base.path() + "/gone";
        const QuarnelDirResult r = prepareQuarnelDir(missing, [] { return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Failed);
        QVERIFY(r.folder.isEmpty());
        QVERIFY(!QFileInfo::exists(missing));
        QVERIFY(!quarnelDirFailureText().isEmpty());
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
        QVERIFY(!QFileInfo(r.folder).isSymLink());
        QVERIFY(QDir(r.folder).isEmpty());

        // Earlier archives and a link inside QuarnelDir: all stay as they are.
        QTemporaryDir chosen2;
        QVERIFY(QDir(chosen2.path()).mkpath("QuarnelDir/inner"));
        // As an earlier version made it: without the sticky bit.
        QCOMPARE(::chmod(QFile::encodeName(chosen2.path() + "/QuarnelDir").constData(), 0775), 0);
        QVERIFY(QFile::link(outside.path() + "/sub", chosen2.path() + "/QuarnelDir/inner/link"));
        touch(chosen2.path() + "/QuarnelDir/old.zip");
        touch(chosen2.path() + "/QuarnelDir/-it's $(id).zip");
        int asked = 0;
        r = prepareQuarnelDir(chosen2.path(), [&] { ++asked; return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QCOMPARE(asked, 1);
        QCOMPARE(r.folder, chosen2.path() + "/QuarnelDir");
        QCOMPARE(QDir(r.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"-it's $(id).zip", "inner", "old.zip"}));
        QCOMPARE(QFile::symLinkTarget(r.folder + "/inner/link"), outside.path() + "/sub");
        QCOMPARE(modeOf(r.folder), mode_t(S_ISVTX | 0775));
        for (const QString &kept : {r.folder + "/old.zip", r.folder + "/-it's $(id).zip"}) {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("keep"));
        }

        // A plain file of that name: a folder takes its place.
        QTemporaryDir chosen3;
        touch(chosen3.path() + "/QuarnelDir");
        r = prepareQuarnelDir(chosen3.path(), [] { return true; });
        QCOMPARE(r.outcome, QuarnelDirResult::Ready);
        QVERIFY(QFileInfo(r.folder).isDir() && QDir(r.folder).isEmpty());

        QVERIFY(QFile::exists(outside.path() + "/precious.txt"));
        QVERIFY(QFile::exists(outside.path() + "/sub/also.txt"));
    }
};

QTEST_GUILESS_MAIN(TestQuarnelDir)
#include "test_quarnel_dir.moc"
