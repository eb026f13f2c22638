// The Trash check and its emptying, in-process: the folder measure, both
// emptying workers on a hostile Trash, the warning's answers and the
// reminder.
#include "TrashFixture.h"
#include "app/TaskModes.h"
#include "common/Globals.h"
#include "platform/LinkRecords.h"
#include "platform/fileops/Move.h"
#include "tasks/FolderSizeBytes.h"
#include "tasks/QTrashEmptyThread.h"
#include "tasks/QTrashWarning.h"
#include "tasks/TaskGlobals.h"
#include "tests/support/MadeLinkChecks.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The agent's worker, as the tray agent makes it.
class UserTrashOnlyWorker : public QTrashEmptyThread
{
public:
    UserTrashOnlyWorker() : QTrashEmptyThread(nullptr, Scope::UserTrashOnly) {}
};

// A worker that ends without saying so.
class SilentWorker : public QTrashEmptyThread
{
protected:
    void run() override {}
};

// Runs a program as the unprivileged user `uid` (as ourselves when that is
// who we are); it never runs as root by mistake.
class AsUser : public QProcess
{
public:
    explicit AsUser(uid_t uid) : m_uid(uid) {}

protected:
    void setupChildProcess() override
    {
        if (m_uid == ::geteuid())
            return;
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(m_uid)) != 0 || ::setuid(m_uid) != 0)
            ::_exit(99);
    }

private:
    uid_t m_uid;
};

QList<QByteArray> names(std::initializer_list<const char *> list)
{
    QList<QByteArray> out;
    for (const char *n : list)
        out << QByteArray(n);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

class TestTrashEmptying : public QObject
{
    Q_OBJECT

    std::unique_ptr<vextest::ScopedRoot> m_root;
    QTemporaryDir m_outside;
    QTemporaryDir m_data;
    trashfixture::Layout m_layout;

    void freshFixture(const QVariantMap &prefs = QVariantMap())
    {
        m_root.reset();
        m_root.reset(new vextest::ScopedRoot);
        QDir(m_outside.path()).removeRecursively();
        m_layout = trashfixture::build(m_root->path(), m_outside.path() + "/outside");
        strIgnoreFileList = m_data.path() + "/IgnoreFileList.plist";
        trashfixture::writeIgnoreList(strIgnoreFileList);
        strPrefFileSettingPath = m_data.path() + "/VexilonMacSettings.plist";
        QFile::remove(strPrefFileSettingPath);
        vex::writePlistFile(strPrefFileSettingPath, prefs);
    }

    void verifyOutsideKept()
    {
        for (const QString &f : m_layout.outsideFiles)
            QVERIFY2(QFileInfo(f).size() > 0, qPrintable(f));
    }

private slots:
    void initTestCase()
    {
        qputenv("HOME", QFile::encodeName(m_data.path() + "/home/" + trashfixture::kUser));
        StrUserPath = QStringLiteral("/Users/");
        StrUserName = trashfixture::kUser;
    }
    void cleanup()
    {
        QPopupDialog::clearQueuedAnswers();
        trashfixture::tidy(m_layout);
    }

    void folderSizeCountsRegularFilesOnly()
    {
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString d = dir.path();
        QDir().mkpath(d + "/sub");
        trashfixture::writeBytes(trashfixture::enc(d + "/ten"), 10);
        trashfixture::writeBytes(trashfixture::enc(d + "/.five"), 5);
        trashfixture::writeBytes(trashfixture::enc(d + "/sub/hundred"), 100);
        trashfixture::writeBytes(trashfixture::enc(elsewhere.path() + "/big"), 1000);
        QFile::link(elsewhere.path() + "/big", d + "/link");
        QFile::link(elsewhere.path(), d + "/dirlink");
        dwSchSize = 7;
        QCOMPARE(GetSchSize(d), qint64(7 + 115));
        // A file or a missing path adds nothing; a second folder adds on.
        QCOMPARE(GetSchSize(d + "/ten"), qint64(122));
        QCOMPARE(GetSchSize(d + "/missing"), qint64(122));
        QCOMPARE(GetSchSize(d + "/sub"), qint64(222));
    }

    void ignoreItemsMatchNamesByPartAnyCase_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ignored");
        QTest::newRow("part, other case") << "report" << "Annual REPORT.pdf" << true;
        QTest::newRow("longer name") << "report" << "reports" << true;
        QTest::newRow("no match") << "report" << "repo.txt" << false;
        QTest::newRow("full path never matches a bare name") << "/Users/tester/.Trash/a.txt" << "a.txt" << false;
        QTest::newRow("empty item spares everything") << "" << "anything" << true;
    }
    void ignoreItemsMatchNamesByPartAnyCase()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(bool, ignored);
        m_FileIgnoreFileList.clear();
        m_FileIgnoreFileList.insert(item, QStringLiteral("Ignore"));
        QCOMPARE(QTrashEmptyThread::IsIgnoreFile(name), ignored);
        m_FileIgnoreFileList.clear();
    }

    void ownerGetsAccessOnlyToTheFoldersInItsTrash()
    {
        // Folders in the Trash that their owner may not change keep their
        // contents until the owner is given access to them; a folder that a
        // Trash entry links to is never touched. Run as a user without
        // privileges (root may change any folder anyway).
        const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
        QTemporaryDir base;
        QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
        vextest::ScopedRoot root;
        QVERIFY(::chmod(QFile::encodeName(root.path()).constData(), 0755) == 0);
        const QString trash = root.path() + "/Users/owner/.Trash";
        const QString keep = base.path() + "/outside/keep";
        for (const char *f : {"/ro/a", "/ro/sub/b", "/ro/sub/deeper/c", "/plain.txt"})
            root.writeFile("/Users/owner/.Trash" + QLatin1String(f), QByteArray(10, 'x'));
        QVERIFY(QDir().mkpath(keep));
        QVERIFY(trashfixture::writeBytes(trashfixture::enc(keep + "/f"), 10));
        QVERIFY(QFile::link(keep, trash + "/link"));
        QVERIFY(QFile::link(keep, trash + "/ro/sub/inner link"));
        const vextest::ProgramForAnyUser helperProgram(QStringLiteral(TRASH_AS_USER));
        const QString helper = helperProgram.path;
        QVERIFY(!helper.isEmpty());
        if (user != ::geteuid()) {
            for (const QString &top : {root.path() + "/Users", base.path() + "/outside"}) {
                QVERIFY(::lchown(QFile::encodeName(top).constData(), user, gid_t(user)) == 0);
                QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
                while (it.hasNext())
                    QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), user, gid_t(user)) == 0);
            }
        }
        for (const QString &d : {trash + "/ro/sub/deeper", trash + "/ro/sub", trash + "/ro", keep})
            QVERIFY(::chmod(QFile::encodeName(d).constData(), 0555) == 0);

        AsUser run(user);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(helper, {QStringLiteral("/Users/"), QStringLiteral("owner")});
        QVERIFY(run.waitForFinished(120000));
        const QByteArray said = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, said.constData());
        QCOMPARE(QDir(trash).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(keep).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0555);
        QVERIFY(QFileInfo(keep + "/f").size() == 10);
        QVERIFY(::chmod(QFile::encodeName(keep).constData(), 0755) == 0);
    }

    void taskModeWorkerEmptiesTrashAndVolumesOnly()
    {
        freshFixture();
        QTrashEmptyThread worker;
        QSignalSpy finished(&worker, &QTrashEmptyThread::EmptyTrashFinish);
        worker.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QVERIFY(worker.wait(60000));
        // Hidden entries go too; ignored ones and the name no removal can
        // spell stay; nothing that a link leads to is touched.
        QCOMPARE(trashfixture::left(m_layout), names({"Annual REPORT.pdf", "reports", "bad\xff\xfe.bin"}));
        QCOMPARE(worker.notRemoved(), QStringList());
        // Of each volume's Trash only the running user's folder is emptied;
        // another user's stays (among the files kept below).
        for (const QString &volumeTrash : m_layout.volumeTrashes)
            QVERIFY2(trashfixture::emptied(volumeTrash), qPrintable(volumeTrash));
        QVERIFY(trashfixture::exists(m_root->path() + "/Volumes/Macintosh HD"));
        verifyOutsideKept();
        QVERIFY(!QFileInfo::exists(m_root->path() + "/pwned"));
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + "/pwned"));
        // No list file was left anywhere under the root's /var/tmp.
        QVERIFY(!QFileInfo::exists(m_root->path() + "/var/tmp/FileList"));
    }

    // Two entries no removal can take, one in the user's Trash and one in a
    // volume's (which only the task mode empties): both stay, and what the
    // run tells says the reason once with both entries under it.
    void entriesThatStayAreToldUnderTheirReasonOnce()
    {
        freshFixture();
        const QString root = m_root->path();
        const QStringList locked{trashfixture::trash(root) + "/Beach -$(id).mov",
                                 m_layout.volumeTrashes.first() + "/it's\nlocked `x`.mov"};
        QStringList flagged;
        auto unflag = qScopeGuard([&] {
            for (const QString &f : qAsConst(flagged))
                vextest::setImmutable(f, false);
        });
        for (const QString &f : locked) {
            QVERIFY(tasktest::writeBytes(QFile::encodeName(f), "sand\n"));
            if (!vextest::setImmutable(f, true))
                QSKIP("the file system here has no immutable files");
            flagged << f;
        }
        QTrashEmptyThread worker;
        QSignalSpy finished(&worker, &QTrashEmptyThread::EmptyTrashFinish);
        worker.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QVERIFY(worker.wait(60000));

        const QStringList lines = worker.toTell().lines();
        const QString why = "the operation is not permitted";
        QCOMPARE(lines.filter(why).size(), 1);
        QVERIFY2(lines.filter(why).first().startsWith("2 items were not removed: "), qPrintable(lines.join('\n')));
        for (const QString &f : locked) {
            QVERIFY(QFileInfo::exists(f));
            QVERIFY2(worker.notRemoved().contains(f), qPrintable(worker.notRemoved().join('\n')));
            // As the program shows the place: from the Mac's root, a line break spelled out.
            QString shown = f.mid(root.size());
            shown.replace('\n', "\\n");
            QCOMPARE(lines.filter(shown).size(), 1);
        }
    }

    void agentWorkerEmptiesEveryEntryOfTheUserTrash()
    {
        freshFixture();
        UserTrashOnlyWorker worker;
        QSignalSpy finished(&worker, &QTrashEmptyThread::EmptyTrashFinish);
        worker.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QCOMPARE(trashfixture::left(m_layout), names({"bad\xff\xfe.bin"}));
        for (const QString &volumeTrash : m_layout.volumeTrashes)
            QVERIFY2(trashfixture::exists(volumeTrash + "/old.txt"), qPrintable(volumeTrash));
        verifyOutsideKept();
    }

    // A copy of the user's was made a link to the same file in a bundle,
    // and the application then thrown in the Trash: emptying the Trash
    // gives the file back to the user's place, wherever the bundle went.
    void emptyingGivesBackWhatAMadeLinkLeadsTo()
    {
        freshFixture();
        const QByteArray movie = "frames of the holiday\n";
        const QString app = m_root->path() + "/Applications/Clip -$(touch pwned).app";
        const QString bundled = app + "/Contents/Resources/clip.mov";
        const QString mine = m_root->path() + "/Users/" + trashfixture::kUser + "/Movies/`id` clip.mov";
        for (const QString &f : {bundled, mine}) {
            QVERIFY(QDir().mkpath(QFileInfo(f).path()));
            QVERIFY(tasktest::writeBytes(QFile::encodeName(f), movie));
        }
        const vex::LinkReport linked = vex::replaceDuplicateByLink(mine, bundled);
        QVERIFY(linked.replaced);
        QVERIFY(vex::recordMadeLinks({{mine, bundled, linked.keptDev, linked.keptIno}}));
        const QString thrown = trashfixture::trash(m_root->path()) + "/Clip -$(touch pwned).app";
        QVERIFY(QFile::rename(app, thrown));

        UserTrashOnlyWorker worker;
        QSignalSpy finished(&worker, &QTrashEmptyThread::EmptyTrashFinish);
        worker.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QVERIFY(worker.wait(60000));
        QVERIFY(!QFileInfo::exists(thrown));
        QVERIFY(!QFileInfo(mine).isSymLink());
        QFile back(mine);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), movie);
        QCOMPARE(worker.toTell().files.size(), 1);
        QVERIFY(vex::liveMadeLinks().isEmpty());
        QVERIFY(!QFileInfo::exists(m_root->path() + "/pwned"));
    }

    // Copies of the user's and one in an application were made links to a
    // document of the user's; the user trashes the document and empties the
    // Trash. The file goes back to a link of the user's outside every
    // application (the application replaces its bundle and its Library
    // folders whole when it is updated, and would take the user's file with
    // them), the others lead there: every place reads the bytes, nothing of
    // the user's leads into the application. Only when no link outside
    // stands does the application's link take the file. The same for a home
    // outside /Users, whose Library holds an application's folder. When the
    // link outside lies on another volume, the file stays in the Trash with
    // the reason rather than go into the bundle.
    void emptyingGivesTheFileBackOutsideApplications_data()
    {
        QTest::addColumn<QString>("home");      // HOME, a macOS path; "" as the fixture has it
        QTest::addColumn<QString>("kept");      // the document the links lead to
        QTest::addColumn<QStringList>("links"); // the made links, macOS paths
        QTest::addColumn<QStringList>("takers"); // the links the file may go back to; none: it stays
        QTest::addColumn<QString>("otherVolume"); // a folder made a file system of its own first
        const QString user = "/Users/" + trashfixture::kUser;
        const QString name = "Report \"$(touch pwned)\" `id`.mov";
        const QString bundled = "/Applications/Foo -$(id).app/Contents/Resources/" + name;
        const QString downloads = user + "/Downloads/" + name, movies = user + "/Movies/-rf " + name;
        QTest::newRow("links from Downloads, Movies and a bundle")
            << QString() << user + "/Documents/" + name << QStringList{downloads, movies, bundled}
            << QStringList{downloads, movies} << QString();
        QTest::newRow("a bundle's link alone") << QString() << user + "/Documents/" + name << QStringList{bundled}
                                               << QStringList{bundled} << QString();
        // Under a root the machine's /home/al is shown as /Users/al: a home
        // of a place of its own lies elsewhere there.
        QTest::newRow("a home at /srv/homes/al: its Application Support and Movies")
            << "/srv/homes/al" << "/srv/homes/al/Documents/" + name
            << QStringList{"/srv/homes/al/Library/Application Support/Paint/" + name, "/srv/homes/al/Movies/" + name}
            << QStringList{"/srv/homes/al/Movies/" + name} << QString();
        QTest::newRow("a home on another volume: a container and Movies")
            << "/Volumes/Data/al" << "/Volumes/Data/al/Documents/" + name
            << QStringList{"/Volumes/Data/al/Library/Containers/com.paint/Data/" + name,
                           "/Volumes/Data/al/Movies/" + name}
            << QStringList{"/Volumes/Data/al/Movies/" + name} << QString();
        QTest::newRow("Movies on another volume and a bundle")
            << QString() << user + "/Documents/" + name << QStringList{movies, bundled} << QStringList()
            << user + "/Movies";
    }
    void emptyingGivesTheFileBackOutsideApplications()
    {
        QFETCH(QString, home);
        QFETCH(QString, kept);
        QFETCH(QStringList, links);
        QFETCH(QStringList, takers);
        QFETCH(QString, otherVolume);
        freshFixture();
        const QByteArray oldHome = qgetenv("HOME");
        auto backHome = qScopeGuard([&] { qputenv("HOME", oldHome); });
        if (!home.isEmpty())
            qputenv("HOME", QFile::encodeName(home));
        const QString root = m_root->path();
        const QByteArray volume = QFile::encodeName(root + otherVolume);
        auto unmount = qScopeGuard([&] {
            if (!otherVolume.isEmpty())
                ::umount2(volume.constData(), MNT_DETACH);
        });
        if (!otherVolume.isEmpty()) {
            const QString why = vextest::privateMountNamespace();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            QVERIFY(QDir().mkpath(QFile::decodeName(volume)));
            QVERIFY(::mount("tmpfs", volume.constData(), "tmpfs", 0, "size=1m") == 0);
        }
        const QByteArray report = "the quarterly report, the only copy\n";
        QVERIFY(QDir().mkpath(QFileInfo(root + kept).path()));
        QVERIFY(tasktest::writeBytes(QFile::encodeName(root + kept), report));
        QStringList places;
        for (const QString &l : links) {
            places << root + l;
            QVERIFY(QDir().mkpath(QFileInfo(places.last()).path()));
            QVERIFY(tasktest::writeBytes(QFile::encodeName(places.last()), report));
            QVERIFY(madelinks::linkAsACleanUpDoes(places.last(), root + kept));
        }
        const QString thrown = trashfixture::trash(root) + "/" + QFileInfo(kept).fileName();
        QVERIFY(QFile::rename(root + kept, thrown));

        UserTrashOnlyWorker worker;
        QSignalSpy finished(&worker, &QTrashEmptyThread::EmptyTrashFinish);
        vextest::LogCapture log;
        worker.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QVERIFY(worker.wait(60000));

        if (takers.isEmpty()) {
            // Every link as it was, the file where the user put it.
            QCOMPARE(madelinks::readThrough(thrown), report);
            for (const QString &p : qAsConst(places))
                QCOMPARE(madelinks::linkText(p), QFile::encodeName(root + kept));
            // Nothing went back; the file is told as one that stays, with the reason.
            QVERIFY(!worker.toTell().files.isEmpty());
            for (const vex::GivenBack &g : worker.toTell().files)
                QVERIFY2(!g.reason.isEmpty(), qPrintable(vex::givenBackLine(g)));
            QVERIFY2(worker.notRemoved().contains(thrown), qPrintable(worker.notRemoved().join('\n')));
            QVERIFY2(log.messages().filter("the link is on another volume").size() > 0,
                     qPrintable(log.messages().join('\n')));
            return;
        }
        QVERIFY(!trashfixture::exists(thrown));
        QVERIFY2(madelinks::givenBackWhole(places, report).isEmpty(),
                 qPrintable(madelinks::givenBackWhole(places, report)));
        QString taker;
        for (const QString &p : qAsConst(places)) {
            QCOMPARE(madelinks::readThrough(p), report);
            if (madelinks::linkText(p).isNull())
                taker = p.mid(root.size());
        }
        QVERIFY2(takers.contains(taker), qPrintable(taker));
        QCOMPARE(worker.toTell().files.size(), 1);
        QVERIFY2(worker.toTell().files.first().reason.isEmpty(), qPrintable(vex::givenBackLine(worker.toTell().files.first())));
        QVERIFY(!QFileInfo::exists(root + "/pwned"));
    }

    // A copy was made a link to a backup of the user's, which is then saved
    // anew (a new file renamed over it) and thrown in a Trash that already
    // holds an older, unrelated file of its name: the Trash gives it a name
    // of its own, as a Mac's does. Emptying the Trashes keeps it, with the
    // reason, as one bearing the name of the file the link leads to; put
    // back, the link reads it.
    void aFileSavedAnewAndTrashedUnderATakenNameStays_data()
    {
        QTest::addColumn<bool>("onVolume"); // the backup and its Trash on a volume, not in the home
        QTest::addColumn<QString>("name");  // the backup's own name
        QTest::addColumn<QString>("given"); // the name the Trash gives it
        QTest::newRow("the user's Trash, a time added") << false << "Backup.dmg" << "Backup 22-27-10.dmg";
        QTest::newRow("the user's Trash, a number added") << false << "Backup.dmg" << "Backup 2.dmg";
        QTest::newRow("a volume's Trash, a time of a 12-hour clock added")
            << true << "Backup.dmg" << "Backup 10.27.10 PM.dmg";
        // (The user's Trash spares names holding "report": the ignore list.)
        QTest::newRow("a volume's Trash, a name without an extension, a time of a 12-hour clock added")
            << true << "Report" << "Report 10.27.10 PM";
        QTest::newRow("the user's Trash, a name with a number and no extension, a time of a 12-hour clock added")
            << false << "Budget 2026" << "Budget 2026 9.05.33 AM";
    }
    void aFileSavedAnewAndTrashedUnderATakenNameStays()
    {
        QFETCH(bool, onVolume);
        QFETCH(QString, name);
        QFETCH(QString, given);
        freshFixture();
        const QString root = m_root->path();
        const QString trash = onVolume ? m_layout.volumeTrashes.first() : trashfixture::trash(root);
        const QString base = onVolume ? QFileInfo(QFileInfo(trash).path()).path() : root + "/Users/" + trashfixture::kUser;
        const QString kept = base + "/Desktop -$(id)/" + name;
        const QString copy = root + "/Users/" + trashfixture::kUser + "/Documents/`id` " + name;
        const QByteArray first = "the backup as made\n", anew = "the backup saved anew\n";
        for (const QString &f : {kept, copy}) {
            QVERIFY(QDir().mkpath(QFileInfo(f).path()));
            QVERIFY(tasktest::writeBytes(QFile::encodeName(f), first));
        }
        QVERIFY(madelinks::linkAsACleanUpDoes(copy, kept));
        QVERIFY(tasktest::writeBytes(QFile::encodeName(trash + "/" + name), "an older, unrelated backup\n"));
        QVERIFY(tasktest::writeBytes(QFile::encodeName(kept + ".sb-tmp"), anew));
        QCOMPARE(::rename(QFile::encodeName(kept + ".sb-tmp").constData(), QFile::encodeName(kept).constData()), 0);
        const QString thrown = trash + "/" + given;
        QVERIFY(QFile::rename(kept, thrown));

        QTrashEmptyThread worker;
        QSignalSpy finished(&worker, &QTrashEmptyThread::EmptyTrashFinish);
        worker.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QVERIFY(worker.wait(60000));

        QCOMPARE(madelinks::readThrough(thrown), anew);
        bool told = false;
        for (const vex::GivenBack &g : worker.toTell().files)
            told = told || (g.file == thrown && g.reason.contains("may be that file saved anew"));
        QVERIFY2(told, qPrintable(worker.toTell().lines().join('\n')));
        QVERIFY(QFile::rename(thrown, kept));
        QCOMPARE(madelinks::readThrough(copy), anew);
        QCOMPARE(madelinks::linkText(copy), QFile::encodeName(kept));
        verifyOutsideKept();
        QVERIFY(!QFileInfo::exists(root + "/pwned"));
    }

    // A record far past what an earlier version could read back (more than
    // 16 MiB, more than 22,200 entries) is written here and read whole by
    // the agent, a process of its own: emptying a Trash that holds the kept
    // files of the last links on record, it gives each back to its link's
    // place, and every link reads its bytes afterwards.
    void aRecordOfFortyThousandLinksIsReadWholeByTheNextProcess()
    {
        vextest::ScopedRoot root;
        const QString home = root.path() + "/Users/" + trashfixture::kUser;
        const QStringList albums{"it's \"$(touch pwned)\" `id`", "two\nlines", "-rf --no-preserve-root",
                                 "semi;colon && back\\slash", "Grüße aus dem Urlaub"};
        const QString longer = " of the summer by the sea, with everyone who came along";
        const int kLinks = 40000;
        QVector<vex::MadeLink> made;
        QHash<QString, QByteArray> bytesAt; // each link, and what it must read
        auto linkTo = [&](const QString &kept, const QString &link, const QByteArray &bytes) {
            struct stat st;
            if (!QDir().mkpath(QFileInfo(kept).path()) || !QDir().mkpath(QFileInfo(link).path())
                || (!trashfixture::exists(kept) && !tasktest::writeBytes(QFile::encodeName(kept), bytes))
                || ::symlink(QFile::encodeName(kept).constData(), QFile::encodeName(link).constData()) != 0
                || ::stat(QFile::encodeName(kept).constData(), &st) != 0)
                return false;
            made.append({link, kept, st.st_dev, st.st_ino});
            bytesAt.insert(link, bytes);
            return true;
        };
        for (int i = 0; i < kLinks - 4; ++i) {
            const QString album = albums.at(i % albums.size()) + longer + QString::number(i % 40);
            const QByteArray bytes = "photo " + QByteArray::number(i) + '\n';
            QVERIFY(linkTo(home + "/Documents/" + album + "/kept " + QString::number(i),
                           home + "/Pictures/" + album + "/-copy `" + QString::number(i) + "`", bytes));
        }
        // The last on record lead into an application thrown in the Trash;
        // one file has two links.
        const QString app = trashfixture::trash(root.path()) + "/Clip -$(touch pwned).app/Contents/Resources/";
        const QString movies = home + "/Movies/";
        QVERIFY(linkTo(app + "clip\n1.mov", movies + "clip 1 it's.mov", "first clip\n"));
        QVERIFY(linkTo(app + "clip\n1.mov", movies + "clip 1 again `id`.mov", "first clip\n"));
        QVERIFY(linkTo(app + "clip 2.mov", movies + "-clip 2.mov", "second clip\n"));
        QVERIFY(linkTo(app + "clip \"3\".mov", movies + "$(touch pwned) 3.mov", "third clip\n"));
        QVERIFY(tasktest::writeBytes(QFile::encodeName(app + "junk.bin"), "junk"));
        QVERIFY(vex::recordMadeLinks(made));
        QVERIFY(vex::settleMadeLinkRecord());
        const QString record = vex::madeLinkRecordPath();
        QVERIFY2(QFileInfo(record).size() > 16 * 1024 * 1024, qPrintable(QString::number(QFileInfo(record).size())));
        made.clear();

        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral(TRASH_AS_USER), {QStringLiteral("/Users/"), trashfixture::kUser});
        QVERIFY(run.waitForFinished(600000));
        const QByteArray said = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, said.constData());
        QVERIFY(trashfixture::emptied(trashfixture::trash(root.path())));
        for (auto it = bytesAt.cbegin(); it != bytesAt.cend(); ++it) {
            QFile f(it.key());
            QVERIFY2(f.open(QIODevice::ReadOnly) && f.readAll() == it.value(), qPrintable(it.key()));
        }
        // Each file went back to a link's place: one of the first clip's
        // links is the file now, the other leads to it.
        for (const char *clip : {"-clip 2.mov", "$(touch pwned) 3.mov"})
            QVERIFY(!QFileInfo(movies + clip).isSymLink());
        QVERIFY(QFileInfo(movies + "clip 1 it's.mov").isSymLink()
                != QFileInfo(movies + "clip 1 again `id`.mov").isSymLink());
        // Nothing was set aside; the record is still read whole, each entry
        // with its link at its place.
        const QDir state(QFileInfo(record).path());
        QCOMPARE(state.entryList({"*.unreadable"}, QDir::AllEntries | QDir::Hidden | QDir::System), QStringList());
        QCOMPARE(vex::liveMadeLinks().size(), kLinks - 3);
        QCOMPARE(vex::recordedMadeLinks().size(), kLinks - 3);
        QVERIFY(!QFileInfo::exists(root.path() + "/pwned"));
    }

    // While the worker empties a volume's Trash folder of the user, that
    // folder is swapped again and again with a link to a folder of the user's
    // documents holding the same names: nothing the link leads to goes.
    void volumeTrashSwappedForALinkMidRun()
    {
        vextest::ScopedRoot root;
        const QString own = QString::number(::getuid());
        const QString trashes = root.path() + "/Volumes/Stick/.Trashes";
        const QString keep = root.path() + "/Users/tester/Documents/keep";
        QVERIFY(QDir().mkpath(trashes + "/" + own) && QDir().mkpath(keep));
        for (int i = 0; i < 300; ++i) {
            const QString name = QString("/f%1").arg(i, 3, 10, QChar('0'));
            QVERIFY(trashfixture::writeBytes(trashfixture::enc(trashes + "/" + own + name), 5));
            QVERIFY(trashfixture::writeBytes(trashfixture::enc(keep + name), 7));
        }
        const QByteArray folder = trashfixture::enc(trashes + "/" + own);
        const QByteArray other = trashfixture::enc(trashes + "/swap");
        QVERIFY(::symlink(trashfixture::enc(keep).constData(), other.constData()) == 0);
        QAtomicInt stop(0), swaps(0);
        std::unique_ptr<QThread> swapper(QThread::create([&] {
            while (!stop.loadAcquire()) {
                if (::renameat2(AT_FDCWD, folder.constData(), AT_FDCWD, other.constData(), RENAME_EXCHANGE) == 0)
                    swaps.fetchAndAddRelease(1);
            }
        }));
        swapper->start();
        QTrashEmptyThread worker;
        QSignalSpy finished(&worker, &QTrashEmptyThread::EmptyTrashFinish);
        worker.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QVERIFY(worker.wait(60000));
        stop.storeRelease(1);
        swapper->wait();
        QVERIFY(swaps.loadAcquire() > 0);
        QCOMPARE(QDir(keep).entryList(QDir::Files).size(), 300);
        for (const QFileInfo &f : QDir(keep).entryInfoList(QDir::Files))
            QVERIFY2(f.size() == 7, qPrintable(f.filePath()));
    }

    void finishComesWhenNothingCanBeListed()
    {
        vextest::ScopedRoot empty; // no Trash, no /Volumes
        QTrashEmptyThread worker;
        QSignalSpy finished(&worker, &QTrashEmptyThread::EmptyTrashFinish);
        worker.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    }

    void warningShowsFromTheLimitOn_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<qint64>("offset"); // added to the Trash's size when limit is empty
        QTest::addColumn<bool>("shown");
        QTest::newRow("exactly the size") << QString() << qint64(0) << true;
        // Links to 1000-byte files are not counted, so one byte more is enough.
        QTest::newRow("one byte above the size") << QString() << qint64(1) << false;
        QTest::newRow("zero") << "0" << qint64(0) << false;
        QTest::newRow("not a number") << "lots" << qint64(0) << false;
        QTest::newRow("negative") << "-1" << qint64(0) << true;
    }
    void warningShowsFromTheLimitOn()
    {
        QFETCH(QString, limit);
        QFETCH(qint64, offset);
        QFETCH(bool, shown);
        freshFixture();
        const QString text = limit.isEmpty() ? QString::number(m_layout.bytes + offset) : limit;
        vex::writePlistFile(strPrefFileSettingPath, QVariantMap{{"TrashLimit", text}});
        const QList<QByteArray> before = trashfixture::left(m_layout);
        QPopupDialog::queueAnswer("QTrashWarning", "CancelButton");
        const ModeOutcome outcome = runTrashMonitorMode();
        QCOMPARE(outcome.ranEventLoop, shown);
        QCOMPARE(QPopupDialog::queuedAnswerCount(), shown ? 0 : 1);
        QCOMPARE(StrUserName, trashfixture::kUser);
        QCOMPARE(StrUserPath, QStringLiteral("/Users/"));
        // Cancel removes nothing and stores no choice.
        QCOMPARE(trashfixture::left(m_layout), before);
        QVERIFY(!vex::readPlistFile(strPrefFileSettingPath).toMap().contains("DonotAskEmptyTrash"));
    }

    void emptyTrashAnswerEmptiesAndStoresTheBox_data()
    {
        QTest::addColumn<bool>("doNotAsk");
        QTest::newRow("asked, box unticked") << false;
        QTest::newRow("not asked") << true;
    }
    void emptyTrashAnswerEmptiesAndStoresTheBox()
    {
        QFETCH(bool, doNotAsk);
        freshFixture(QVariantMap{{"TrashLimit", "100"}, {"DonotAskEmptyTrash", doNotAsk}});
        if (!doNotAsk)
            QPopupDialog::queueAnswer("QTrashWarning", "EmptyTrashButton");
        const ModeOutcome outcome = runTrashMonitorMode();
        QVERIFY(outcome.ranEventLoop);
        QCOMPARE(outcome.code, 0);
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 0);
        QCOMPARE(trashfixture::left(m_layout), names({"Annual REPORT.pdf", "reports", "bad\xff\xfe.bin"}));
        verifyOutsideKept();
        QCOMPARE(vex::readPlistFile(strPrefFileSettingPath).toMap().value("DonotAskEmptyTrash"), QVariant(doNotAsk));
    }

    void warningDialogStartsEmptyingWhenNotToAsk()
    {
        freshFixture(QVariantMap{{"DonotAskEmptyTrash", true}});
        const auto dialog = makePopup<QTrashWarning>();
        QVERIFY(dialog->DonotShowCheckButton->isChecked());
        QVERIFY(dialog->EmptyTrashButton->isHidden());
        QVERIFY(dialog->CancelButton->isHidden());
        QVERIFY(!dialog->ProcessLabel->isHidden());
        QVERIFY(dialog->worker()->wait(60000));
        // Its end is queued for the modal run, which the mode starts next.
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QCoreApplication::exec();
        QCOMPARE(trashfixture::left(m_layout).size(), 3);
    }

    void dialogClosesWhenTheWorkerEndsWithoutItsSignal()
    {
        freshFixture();
        QTrashWarning dialog(nullptr, new SilentWorker);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.EmptyTrashButton->click();
        QVERIFY(!dialog.ProcessLabel->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isHidden(), 60000);
    }

    void reminderEndsWithItsOnlyAnswer()
    {
        QPopupDialog::queueAnswer("QSchedulerNotification", "StartButton");
        QCOMPARE(runSchedulerNotificationMode(), 0);
        QCOMPARE(QPopupDialog::queuedAnswerCount(), 0);
        // Nobody to ask: it says so instead of waiting.
        QCOMPARE(runSchedulerNotificationMode(), 0);
    }
};

QTEST_MAIN(TestTrashEmptying)
#include "test_trash_emptying.moc"
