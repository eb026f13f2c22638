// The removal worker on real trees: exactly the handed-over items go, links
// are removed as links and never followed, a stop ends the job between items,
// failures are reported, and copies, archives and thinned binaries replace an
// original only once they are verified.
#include "dialogs/DialogGlobals.h"
#include "dialogs/QuarnelDir.h"
#include "platform/Environment.h"
#include "platform/LinkRecords.h"
#include "platform/Plist.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/Move.h"
#include "platform/FileOpsText.h"
#include "scan/JunkItemRecord.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "scan/cleanup/RemovalPaths.h"
#include "scan/cleanup/RemovalRun.h"
#include "scan/cleanup/UniversalThin.h"
#include "tests/cleanup/CleanupFixture.h"
#include "tests/support/ProgramWrites.h"
#include "tests/support/WholeSecondVolume.h"

#include <QDirIterator>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>
#include "platform/fileops/HeldNotice.h"

#include <QtTest>

#include <atomic>
#include <csignal>
#include <sys/wait.h>
#include <memory>
#include <sched.h>
#include "platform/LinkRecords.h"

#include <pwd.h>
#include <sys/mount.h>
#include <sys/sysmacros.h>

#include <zip.h>

using namespace cleanuptest;

namespace {

struct Run {
    QThreadRemoveFile worker;
    QSignalSpy start{&worker, &QThreadRemoveFile::OnSlimStart};
    QSignalSpy finish{&worker, &QThreadRemoveFile::OnSlimFinish};
    QSignalSpy complete{&worker, &QThreadRemoveFile::SlimComplete};
    QSignalSpy copies{&worker, &QThreadRemoveFile::IsCopy};

    void go(const QStringList &files, const QStringList &large = {}, const QString &target = {}, bool zip = false,
            const QStringList &junk = {}, const QStringList &universal = {})
    {
        const int before = finish.count();
        // The folder as it is now; one that cannot be a target is still
        // handed over, for the move itself to refuse.
        vex::TargetFolder folder = target.isEmpty() ? vex::TargetFolder() : vex::targetFolderAt(target);
        if (!target.isEmpty() && !folder.isSet())
            folder.path = target;
        worker.OnSlimmingProcessStart(files, folder, zip, zip, zip, universal, junk, large);
        QTRY_COMPARE_WITH_TIMEOUT(finish.count(), before + 1, 60000);
    }
};

/// Another program holding a write lease on the file `path`, the only one
/// that has it open, until the object ends: an open by anyone else that may
/// not wait is refused at once, and the holder never lets go.
class LeaseHolder
{
public:
    explicit LeaseHolder(const QByteArray &path)
    {
        int ready[2], hold[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return;
        if (::pipe2(hold, O_CLOEXEC) != 0) {
            ::close(ready[0]);
            ::close(ready[1]);
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            // A break asked for is not answered; the kernel's own time ends it.
            ::signal(SIGIO, SIG_IGN);
            ::close(ready[0]);
            ::close(hold[1]);
            const int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
            const char held = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0 ? '1' : '0';
            if (::write(ready[1], &held, 1) != 1)
                ::_exit(1);
            char c;
            while (::read(hold[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        m_hold = hold[1];
        char held = 0;
        m_held = m_pid > 0 && ::read(ready[0], &held, 1) == 1 && held == '1';
        ::close(ready[0]);
    }
    ~LeaseHolder() { release(); }
    bool held() const { return m_held; }
    void release()
    {
        if (m_hold < 0)
            return;
        ::close(m_hold);
        m_hold = -1;
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }

private:
    pid_t m_pid = -1;
    int m_hold = -1;
    bool m_held = false;
};

QByteArray zipEntry(const QString &zipPath, const QString &name)
{
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &err);
    if (!za)
        return "no archive";
    QByteArray data;
    if (zip_file_t *f = zip_fopen(za, name.toUtf8().constData(), 0)) {
        char buf[4096];
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0)
            data.append(buf, int(n));
        zip_fclose(f);
    } else {
        data = "no entry";
    }
    zip_discard(za);
    return data;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return !isLink(path) && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

/// The `n`th path below `folder` of exactly `chars` characters, in folders
/// of at most 200 characters each.
QString pathOfLength(const QString &folder, int n, int chars)
{
    QString p = folder + QStringLiteral("/n%1 ").arg(n);
    for (int in = 0; p.size() < chars; ++in)
        p += in % 200 == 199 && p.size() < chars - 1 ? QLatin1Char('/') : QLatin1Char('x');
    return p;
}

/// Puts entries of links `chars` long below `folder` that lead to `target`
/// on record, as many as fit; their count, and in `why` why the next did not.
int fillRecord(const QString &folder, const QString &target, int chars, QString *why)
{
    int count = 0;
    for (int batch = 4096; batch >= 1;) {
        QVector<vex::MadeLink> links;
        for (int i = 0; i < batch; ++i)
            links.append({pathOfLength(folder, count + i, chars), target});
        if (vex::recordMadeLinks(links, why))
            count += batch;
        else
            batch /= 2;
        // More than any record can hold: the limit does not hold.
        if (qint64(count) * chars > vex::kMaxMadeLinkRecordBytes)
            break;
    }
    return count;
}

/// What the file at `path` holds, reached folder by folder from the root
/// (so a path longer than a path may be spelled reads too), no link
/// followed: "<link>" for a link, "<missing>" when nothing is there.
QByteArray readByWalk(const QString &path)
{
    const QList<QByteArray> names = QFile::encodeName(path).mid(1).split('/');
    int at = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; at >= 0 && i + 1 < names.size(); ++i) {
        const int next = ::openat(at, names[i].constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(at);
        at = next;
    }
    struct stat st;
    QByteArray out = "<missing>";
    if (at >= 0 && ::fstatat(at, names.last().constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        out = S_ISLNK(st.st_mode) ? "<link>" : "";
        const int fd = S_ISREG(st.st_mode) ? ::openat(at, names.last().constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)
                                           : -1;
        char buf[4096];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buf, sizeof buf)) > 0;)
            out.append(buf, int(n));
        if (fd >= 0)
            ::close(fd);
    }
    if (at >= 0)
        ::close(at);
    return out;
}

QStringList stateEntries()
{
    return QDir(vex::ownStateFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

class TestRemovalWorker : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        bRiroZuzedovStop = false;
        FreeDuplicateSlimList();
        hashJunkList.clear();
    }

    void plainPathsGoExactlyAndLinksAreNotFollowed()
    {
        Tree t;
        QStringList checked, gone;
        for (const QString &n : hostileNames()) {
            checked << t.file("/Users/tester/Library/Caches/" + n + "/data");
            gone << checked.last();
            checked.last() = t.host("/Users/tester/Library/Caches/" + n);
            t.file("/Users/tester/Library/Caches/kept " + n);
        }
        // A link to an outside folder goes as a link; a folder holding one
        // goes without the walk entering it.
        const QString link = t.host("/Users/tester/Library/Caches/outlink");
        t.link(t.outside.path() + "/keep", link);
        const QString holder = t.host("/Users/tester/Library/Caches/holder");
        t.link(t.outside.path() + "/keep", holder + "/inner");
        t.file("/Users/tester/.Trash/.DS_Store");
        const QString dsStore = t.host("/Users/tester/.Trash/.DS_Store");
        gone << dsStore;
        QStringList files = checked;
        files << link << holder << QString() << QStringLiteral("relative/path");

        Run r;
        r.go(files);
        QCOMPARE(r.start.count(), 1);
        QCOMPARE(r.complete.count(), 1);
        // Every entry is counted in the progress, the empty one included.
        QCOMPARE(r.copies.count(), files.size());
        QVERIFY(!existsNoFollow(link) && !existsNoFollow(holder));
        t.verify(gone);
        QVERIFY(!QFile::exists(QDir::currentPath() + "/pwned") && !QFile::exists(t.root.path() + "/pwned"));
        QVERIFY(r.worker.TakeItemsStillPresent().isEmpty());
    }

    void stopBetweenItems()
    {
        Tree t;
        QStringList files;
        for (int i = 0; i < 5; ++i)
            files << t.file(QString("/Library/Logs/log%1.txt").arg(i));
        const QString copy = t.file("/Users/tester/Documents/copy", "same bytes");
        const QString kept = t.file("/Users/tester/Documents/kept", "same bytes");
        AppendDuplicateSlim(copy, kept);
        t.forget(copy);
        t.file("/Users/tester/.Trash/.DS_Store");

        Run r;
        // The user confirms a stop while the second item is being removed.
        QObject::connect(&r.worker, &QThreadRemoveFile::IsCopy, &r.worker, [&](const QString &p) {
            if (p == files.at(1))
                bRiroZuzedovStop = true;
        }, Qt::DirectConnection);
        r.go(files);
        QCOMPARE(r.complete.count(), 0);
        // The item under way is finished; duplicates and the Trash tidy still run.
        t.verify({files.at(0), files.at(1), t.host("/Users/tester/.Trash/.DS_Store")});
        QVERIFY(isLink(copy));
        QCOMPARE(r.worker.TakeItemsStillPresent(), QSet<QString>());
    }

    void failedRemovalsAreReported()
    {
        Tree t;
        const QString ok = t.file("/Library/Caches/a/file");
        const QString stuck = t.file("/Library/Caches/b/locked");
        const QString folder = t.host("/Library/Caches/b");
        const bool immutable = t.makeImmutable(stuck);
        const QString refused = t.host("/Library/Caches/a/../b");

        Run r;
        QStringList files{t.host("/Library/Caches/a"), refused};
        if (immutable)
            files << folder;
        r.go(files);
        QSet<QString> expected{refused};
        if (immutable)
            expected << folder;
        QCOMPARE(r.worker.TakeItemsStillPresent(), expected);
        t.verify({ok});
    }

    void duplicatesAreLinkedOnlyWhenTheKeptCopyIsEqual()
    {
        Tree t;
        const QString dir = "/Users/tester/Pictures/";
        const QString kept = t.file(dir + "kept it's", "photo");
        const QString same = t.file(dir + "same $(x)", "photo");
        const QString differs = t.file(dir + "differs", "phot0");       // grouped by attributes only
        const QString orphan = t.file(dir + "orphan", "photo");         // its kept copy is gone
        const QString self = t.file(dir + "self", "photo");             // a hard link of the kept copy
        QFile::remove(self);
        QVERIFY(::link(QFile::encodeName(kept).constData(), QFile::encodeName(self).constData()) == 0);
        const QString viaLink = t.file(dir + "vialink", "photo");       // kept copy is a link
        const QString keptLink = t.host(dir + "keptlink");
        t.link(kept, keptLink);
        AppendDuplicateSlim(same, kept);
        AppendDuplicateSlim(differs, kept);
        AppendDuplicateSlim(orphan, t.host(dir + "missing"));
        AppendDuplicateSlim(self, kept);
        AppendDuplicateSlim(viaLink, keptLink);
        t.forget(same);

        Run r;
        r.go({});
        QCOMPARE(QFile::symLinkTarget(same), kept);
        QCOMPARE(r.worker.TakeItemsStillPresent(), (QSet<QString>{differs, orphan, self, viaLink}));
        t.verify({});
        QCOMPARE(r.copies.count(), 5);
        QCOMPARE(r.copies.first().first().toString(), QStringLiteral("same $(x)"));

        // A second job of the same clean-up meets the link it made.
        r.go({});
        QCOMPARE(QFile::symLinkTarget(same), kept);
        QVERIFY(!r.worker.TakeItemsStillPresent().contains(same));
    }

    // A program writes into a copy, or into the kept file, while the run
    // links them: one that has held it open, or mapped it shared and
    // writable, since before; one that opens it as the compare ends; one that
    // opens it as the link goes in and puts its times back. The written file
    // is at its name with its write, the other copy is linked only to bytes
    // the kept file still holds, no record entry is left for a link not
    // made, the freed figure counts only the copy that went, and the notice
    // says why.
    void aFileWrittenDuringTheRunKeepsItsWrite_data()
    {
        QTest::addColumn<bool>("intoKept");
        QTest::addColumn<QString>("how");
        for (const bool intoKept : {false, true}) {
            const char *file = intoKept ? "the kept file" : "the first copy";
            QTest::addRow("%s, held open by another program", file) << intoKept << "held";
            QTest::addRow("%s, mapped shared and writable", file) << intoKept << "mapped";
            QTest::addRow("%s, opened as the compare ends", file) << intoKept << "opened";
            QTest::addRow("%s, opened as the link goes in, its times put back", file) << intoKept << "times put back";
        }
    }
    void aFileWrittenDuringTheRunKeepsItsWrite()
    {
        QFETCH(bool, intoKept);
        QFETCH(QString, how);
        Tree t;
        const QString dir = "/Users/tester/Documents/";
        const QString kept = t.file(dir + "kept \"$(x)\"", "same bytes");
        const QString first = t.file(dir + "-first\ncopy", "same bytes");
        const QString second = t.file(dir + "second `id`", "same bytes");
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        for (const QString &p : {kept, first, second})
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), old, AT_SYMLINK_NOFOLLOW) == 0);
        const qint64 secondBlocks = blocksOf(second);
        const QString written = intoKept ? kept : first;
        vextest::WritingProgram program(written, how);
        QVERIFY(program.ready());
        program.opensAt(how == "opened" ? "copies-compared" : how == "times put back" ? "link-made" : "");
        AppendDuplicateSlim(first, kept);
        AppendDuplicateSlim(second, kept);
        Run r;
        r.go({});
        // Each program writes once the run has let go.
        QVERIFY(program.writes());
        t.forget(written);
        QCOMPARE(readFile(written), program.written());
        QVERIFY(!isLink(first));
        QCOMPARE(isLink(second), !intoKept);
        if (!intoKept) {
            t.forget(second);
            QCOMPARE(QFile::symLinkTarget(second), kept);
        }
        t.verify({});
        QCOMPARE(r.worker.TakeFreedBytes(), intoKept ? 0 : secondBlocks - blocksOf(second));
        const QList<cleanup::Failure> failures = r.worker.TakeFailures();
        QVERIFY(!failures.isEmpty());
        QCOMPARE(failures[0].path, first);
        QCOMPARE(failures[0].reason, intoKept ? QString("the kept copy is in use by another program")
                                              : QString("it is in use by another program"));
        QCOMPARE(r.worker.TakeItemsStillPresent(),
                 intoKept ? (QSet<QString>{first, second}) : QSet<QString>{first});
        QStringList onRecord;
        for (const vex::MadeLink &m : vex::liveMadeLinks())
            onRecord << m.link;
        QCOMPARE(onRecord, intoKept ? QStringList() : QStringList{second});
        // A program that opened the file during the run waited for the step.
        QCOMPARE(program.waited(), how == "opened" || how == "times put back");
    }

    // A program has held the copy, or the kept file, open for writing since
    // before the clean-up: in her own run, and in root's run over her files,
    // which takes her rights for it. The copy stays, and the program's later
    // write lands in the file at its name; with neither held, the copy does
    // become the link (the step has what it asks for in both runs).
    void aFileHeldOpenStaysInHerRunAndRoots_data()
    {
        QTest::addColumn<bool>("roots");
        QTest::addColumn<QString>("heldOpen");
        for (const bool roots : {false, true}) {
            const char *run = roots ? "root's run" : "her run";
            QTest::addRow("%s, the copy held open", run) << roots << "copy";
            QTest::addRow("%s, the kept file held open", run) << roots << "kept";
            QTest::addRow("%s, neither held open", run) << roots << "";
        }
    }
    void aFileHeldOpenStaysInHerRunAndRoots()
    {
        QFETCH(bool, roots);
        QFETCH(QString, heldOpen);
        if (::geteuid() != 0)
            QSKIP("the test needs root: to run as her, and to be root's run");
        // Her run may be anyone's; root's run takes the rights of a user
        // this machine knows.
        const struct passwd *pw = roots ? ::getpwnam("nobody") : nullptr;
        if (roots && !pw)
            QSKIP("this machine has no account \"nobody\"");
        const uid_t her = roots ? pw->pw_uid : 2053;
        const gid_t group = roots ? pw->pw_gid : 2053;
        const QString home = roots ? QFile::decodeName(pw->pw_dir) : QStringLiteral("/Users/tester");
        Tree t;
        vextest::ScopedHome scoped("/Users/tester");
        QVERIFY(::chmod(QFile::encodeName(t.root.path()).constData(), 0755) == 0);
        const QString kept = t.file(home + "/Documents/kept \"$(x)\".mov", "same bytes");
        const QString copy = t.file(home + "/Movies/-copy\nit's.mov", "same bytes");
        QDirIterator it(t.host(home), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QVERIFY(::lchown(QFile::encodeName(t.host(home)).constData(), her, group) == 0);
        while (it.hasNext())
            QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), her, group) == 0);
        std::unique_ptr<vextest::HeldOpen> held;
        if (!heldOpen.isEmpty()) {
            held.reset(new vextest::HeldOpen(heldOpen == "copy" ? copy : kept));
            QVERIFY(held->running());
        }

        if (roots) {
            AppendDuplicateSlim(copy, kept);
            Run r;
            r.go({});
            const QList<cleanup::Failure> failures = r.worker.TakeFailures();
            QCOMPARE(failures.size(), heldOpen.isEmpty() ? 0 : 1);
            if (!heldOpen.isEmpty())
                QCOMPARE(failures[0].reason, heldOpen == "copy" ? QString("it is in use by another program")
                                                                : QString("the kept copy is in use by another program"));
        } else {
            const vextest::ProgramForAnyUser child(QStringLiteral(REMOVAL_CHILD));
            QVERIFY(!child.path.isEmpty());
            vextest::AsUser run(her, {});
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("ASAN_OPTIONS", "detect_leaks=0");
            run.setProcessEnvironment(env);
            run.start(child.path, {"-", "link", copy, kept});
            QVERIFY(run.waitForFinished(120000));
            const QByteArray said = run.readAllStandardOutput(), warned = run.readAllStandardError();
            QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, warned.constData());
            QCOMPARE(said, heldOpen.isEmpty() ? QByteArray("done\n")
                                              : "still " + QFile::encodeName(copy) + "\ndone\n");
            if (!heldOpen.isEmpty())
                QVERIFY2(warned.contains(heldOpen == "copy" ? ": it is in use by another program\n"
                                                            : ": the kept copy is in use by another program\n"),
                         warned.constData());
        }
        if (held)
            QVERIFY(held->finish(" more"));
        t.forget(kept);
        t.forget(copy);
        t.verify({});
        QCOMPARE(readFile(kept), heldOpen == "kept" ? QByteArray("same bytes more") : QByteArray("same bytes"));
        if (heldOpen.isEmpty()) {
            QCOMPARE(QFile::symLinkTarget(copy), kept);
        } else {
            QCOMPARE(readFile(copy), heldOpen == "copy" ? QByteArray("same bytes more") : QByteArray("same bytes"));
        }
    }

    // On a volume whose stamps keep whole seconds (ext4 in 128-byte inodes),
    // a program writes as many bytes as were there into the copy or the
    // kept file as the run compares them, within the second of the file's
    // last change: no stamp moves, yet the written file keeps its write and
    // no link leads to other bytes.
    void aWriteWithinTheSecondIsSeenWhereStampsKeepWholeSeconds_data()
    {
        QTest::addColumn<bool>("intoKept");
        QTest::newRow("into the copy") << false;
        QTest::newRow("into the kept file") << true;
    }
    void aWriteWithinTheSecondIsSeenWhereStampsKeepWholeSeconds()
    {
        QFETCH(bool, intoKept);
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        for (int attempt = 1;; ++attempt) {
            // Tried afresh until the write lands in the second of the file's
            // last change.
            QVERIFY2(attempt <= 20, "the write never landed within the second of the file's last change");
            FreeDuplicateSlimList();
            Tree t;
            vextest::WholeSecondVolume volume;
            if (!volume.failure.isEmpty())
                QSKIP(qPrintable(volume.failure));
            const QString home = t.host("/Users/tester");
            QVERIFY(QDir().mkpath(home));
            QVERIFY(volume.mount(home));
            const QString kept = t.file("/Users/tester/Documents/kept \"$(x)\"", "same bytes");
            const QString copy = t.file("/Users/tester/Downloads/-copy\nit's", "same bytes");
            const QString written = intoKept ? kept : copy;
            struct stat before, after;
            QCOMPARE(::stat(QFile::encodeName(written).constData(), &before), 0);
            static QByteArray s_written;
            static vextest::LateWriter *s_writer = nullptr;
            vextest::LateWriter writer;
            s_written = QFile::encodeName(written);
            s_writer = &writer;
            vex::setMoveStepHook([](const char *at) {
                if (s_writer && qstrcmp(at, "copies-compared") == 0) {
                    s_writer->start(QFile::decodeName(s_written), "SAME");
                    s_writer = nullptr;
                }
            });
            const auto unhook = qScopeGuard([] { vex::setMoveStepHook(nullptr); });
            AppendDuplicateSlim(copy, kept);
            Run r;
            r.go({});
            QVERIFY(writer.finish());
            QCOMPARE(::stat(QFile::encodeName(written).constData(), &after), 0);
            if (after.st_mtim.tv_sec != before.st_mtim.tv_sec || after.st_ctim.tv_sec != before.st_ctim.tv_sec)
                continue;
            QCOMPARE(after.st_mtim.tv_nsec, 0L);
            t.forget(written);
            QCOMPARE(readFile(written), QByteArray("SAME bytes"));
            QVERIFY(!isLink(copy));
            t.verify({});
            QCOMPARE(r.worker.TakeFreedBytes(), 0);
            QCOMPARE(r.worker.TakeItemsStillPresent(), QSet<QString>{copy});
            return;
        }
    }

    // A pair whose copy lies outside every application and whose kept copy
    // inside one is refused on its own, however it reached the run: the
    // copy stays the file it was, counts as not removed, and the notice and
    // the log name it with the reason, in the interface language. Pairs
    // that stay inside applications, or outside, are linked as ever.
    void noFileOfTheUsersBecomesALinkIntoAnApplication_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        QTest::newRow("English") << QString() << QString(
            "-clip `id`\\n.mov was not replaced by a link: the copy that stays lies inside an application, which "
            "may replace or remove it at any time.");
        QTest::newRow("German") << "DE" << QString::fromUtf8(
            "-clip `id`\\n.mov wurde nicht durch eine Verknüpfung ersetzt: die verbleibende Kopie liegt in einem "
            "Programm, das sie jederzeit ersetzen oder entfernen kann.");
    }
    void noFileOfTheUsersBecomesALinkIntoAnApplication()
    {
        QFETCH(QString, language);
        QFETCH(QString, line);
        Tree t;
        const QString kept = t.file("/Applications/Foo \"$(id)\".app/Contents/Resources/clip.mov", "frames");
        const QString user = t.file("/Users/tester/Movies/-clip `id`\n.mov", "frames");
        const QString support = t.file("/Users/tester/Library/Application Support/Foo/clip.mov", "frames");
        const QString keptOutside = t.file("/Users/tester/Documents/clip.mov", "frames");
        const QString other = t.file("/Users/tester/Pictures/clip.mov", "frames");
        t.forget(support);
        t.forget(other);
        AppendDuplicateSlim(user, kept);
        AppendDuplicateSlim(support, kept);
        AppendDuplicateSlim(other, keptOutside);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(VEX_TR_DIR "/%1/LANG_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        auto untranslated = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

        vextest::LogCapture log;
        Run r;
        r.go({});
        const QList<cleanup::Failure> failures = r.worker.TakeFailures();
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures[0].path, user);
        QCOMPARE(cleanup::FailureLine(failures[0]), line);
        QCOMPARE(log.messages().filter("link of ").size(), 1);
        QCOMPARE(r.worker.TakeItemsStillPresent(), QSet<QString>{user});
        QCOMPARE(QFile::symLinkTarget(support), kept);
        QCOMPARE(QFile::symLinkTarget(other), keptOutside);
        // The user's file and the kept one are the files they were.
        t.verify({});
    }

    // Each link is on record before it takes its copy's place, so a run that
    // ends in between leaves no link a later run does not know of; a swap
    // that fails takes its entry out again.
    void eachLinkIsOnRecordBeforeItIsInPlace()
    {
        Tree t;
        const QString dir = "/Users/tester/Pictures/";
        const QString kept = t.file(dir + "kept", "photo");
        const QString first = t.file(dir + "first \"$(x)\"", "photo");
        const QString second = t.file(dir + "second", "photo");
        AppendDuplicateSlim(first, kept);
        AppendDuplicateSlim(second, kept);
        t.forget(first);
        t.forget(second);

        static QString s_second;
        static QVector<QStringList> s_onRecord; // at each swap
        s_second = second;
        s_onRecord.clear();
        vex::setMoveStepHook([](const char *step) {
            if (qstrcmp(step, "link-made") != 0)
                return;
            QStringList links;
            for (const vex::MadeLink &l : vex::recordedMadeLinks())
                links << l.link;
            s_onRecord << links;
            // The second copy is replaced by another file just before its swap.
            if (s_onRecord.size() == 2) {
                Tree::write(s_second + ".new", "another file");
                QFile::remove(s_second);
                QFile::rename(s_second + ".new", s_second);
            }
        });
        auto unhook = qScopeGuard([] { vex::setMoveStepHook(nullptr); });
        Run r;
        r.go({});
        unhook.dismiss();
        vex::setMoveStepHook(nullptr);

        QCOMPARE(s_onRecord, QVector<QStringList>({{first}, {first, second}}));
        QCOMPARE(QFile::symLinkTarget(first), kept);
        QVERIFY(!isLink(second));
        QCOMPARE(readFile(second), QByteArray("another file"));
        const QVector<vex::MadeLink> made = vex::liveMadeLinks();
        QVERIFY(made.size() == 1 && made.first().link == first && made.first().target == kept);
        // Written whole at the end of the step: no log of single changes is left.
        QVERIFY(!QFileInfo::exists(QFileInfo(vex::madeLinkRecordPath()).path() + "/MadeLinks.log"));
        const QByteArray whole = readFile(vex::madeLinkRecordPath());
        QVERIFY(whole.contains(QFile::encodeName(first).toHex()) && !whole.contains(QFile::encodeName(second).toHex()));
        QCOMPARE(r.worker.TakeItemsStillPresent(), QSet<QString>{second});
        t.verify({});
    }

    // Where the record of links made cannot be written, no copy is replaced:
    // it stays, and the notice and the log name it with the reason.
    void noLinkWhereItCannotBeRecorded_data()
    {
        QTest::addColumn<QString>("inTheWay");
        QTest::newRow("a file at the user's own folder") << "file";
        QTest::newRow("a link at the user's own folder") << "link";
        QTest::newRow("the folder is another user's") << "other's";
    }
    void noLinkWhereItCannotBeRecorded()
    {
        QFETCH(QString, inTheWay);
        if (inTheWay == "other's" && ::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        Tree t;
        const QString dir = "/Users/tester/Pictures/";
        const QString kept = t.file(dir + "kept", "photo");
        const QString copy = t.file(dir + "copy", "photo");
        AppendDuplicateSlim(copy, kept);
        const QString folder = vex::ownStateFolder();
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        if (inTheWay == "file") {
            Tree::write(folder, "not a folder");
        } else if (inTheWay == "link") {
            t.link(t.outside.path(), folder);
        } else {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        }

        vextest::LogCapture log;
        Run r;
        r.go({});
        const QList<cleanup::Failure> failures = r.worker.TakeFailures();
        QCOMPARE(failures.size(), 1);
        const QString lead = "copy was not replaced by a link: the record of links made could not be written: ";
        QVERIFY2(cleanup::FailureLine(failures[0]).startsWith(lead), qPrintable(cleanup::FailureLine(failures[0])));
        QVERIFY(log.messages().filter(QRegularExpression("^link of .*/copy: the record of links made could not be "
                                                         "written: .+")).size() == 1);
        QCOMPARE(r.worker.TakeItemsStillPresent(), QSet<QString>{copy});
        QVERIFY(vex::liveMadeLinks().isEmpty());
        QCOMPARE(QDir(t.outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"keep"});
        t.verify({});
    }

    // A link whose own path or whose kept copy's path the record cannot hold
    // (deeper than a path may be spelled, reached folder by folder) is not
    // made: the copy stays with the reason, the record reads whole after the
    // step, and a later removal of the kept copy leaves its bytes where the
    // links made to it lead.
    void noLinkTheRecordCannotHold_data()
    {
        QTest::addColumn<QString>("deep");
        QTest::newRow("a copy deeper than a path may be") << "copy";
        QTest::newRow("a kept copy deeper than a path may be") << "kept";
    }
    void noLinkTheRecordCannotHold()
    {
        QFETCH(QString, deep);
        Tree t;
        const QByteArray bytes(64, 'x'); // as the deep tree's file holds
        const QString top = t.host("/Users/tester/Documents/deep `id`");
        QVERIFY(QDir().mkpath(QFileInfo(top).path()));
        const int depth = PATH_MAX / 2 + 8;
        QCOMPARE(vextest::makeDeepTree(QFileInfo(top).path(), "deep `id`", depth, 0, bytes.size()), 1);
        auto removeDeep = qScopeGuard([&] { vextest::removeTreeBytes(QFile::encodeName(top)); });
        QString deepFile = top;
        for (int i = 0; i < depth; ++i)
            deepFile += "/d";
        deepFile += "/f";
        QVERIFY(QFile::encodeName(deepFile).size() > PATH_MAX);
        const QString kept = deep == "kept" ? deepFile : t.file("/Users/tester/Pictures/kept", bytes);
        const QString near = t.file("/Users/tester/Pictures/copy $(x)", bytes);
        t.forget(near);
        AppendDuplicateSlim(near, kept);
        if (deep == "copy")
            AppendDuplicateSlim(deepFile, kept);

        Run r;
        r.go({});
        const QList<cleanup::Failure> failures = r.worker.TakeFailures();
        const QString refused = deep == "copy" ? deepFile : near;
        QCOMPARE(failures.size(), 1);
        QVERIFY2(cleanup::FailureLine(failures[0]).endsWith("was not replaced by a link: the path is too long to "
                                                            "be on record."),
                 qPrintable(cleanup::FailureLine(failures[0]).right(200)));
        QCOMPARE(r.worker.TakeItemsStillPresent(), QSet<QString>{refused});
        QCOMPARE(readByWalk(deepFile), bytes);
        QCOMPARE(readByWalk(near), deep == "copy" ? QByteArray("<link>") : bytes);
        const vex::MadeLinkRecord record = vex::readMadeLinkRecord(::getuid());
        QVERIFY2(record.known, qPrintable(record.why));
        QCOMPARE(record.links.size(), deep == "copy" ? 1 : 0);

        // The kept copy thrown away: its bytes stay where the link leads (a
        // deep kept copy that no link leads to goes).
        t.forget(kept);
        vex::removePath(kept);
        QFile throughNear(near);
        QVERIFY(throughNear.open(QIODevice::ReadOnly));
        QCOMPARE(throughNear.readAll(), bytes);
        QCOMPARE(readByWalk(deepFile), deep == "copy" ? bytes : QByteArray("<missing>"));
        QVERIFY2(vex::readMadeLinkRecord(::getuid()).known, qPrintable(vex::readMadeLinkRecord(::getuid()).why));
        t.verify({});
    }

    // An item another step of the clean-up already removed is gone, never
    // "could not be removed"; the pairs of a request are linked by its job
    // alone, not again by a later job of the same clean-up.
    // A later job removes the folder that holds a kept copy: the copy's
    // place gets the file back, and what it holds was not freed.
    void aKeptCopyGoesBackToItsLinkAndIsNotFreed()
    {
        Tree t;
        const QByteArray movie(40000, 'm');
        const QString kept = t.file("/Users/tester/Downloads/App -$(touch pwned)/clip\n.mov", movie);
        const QString other = t.file("/Users/tester/Downloads/App -$(touch pwned)/other.bin", QByteArray(9000, 'o'));
        const QString copy = t.file("/Users/tester/Movies/`id` clip.mov", movie);
        const QString folder = t.host("/Users/tester/Downloads/App -$(touch pwned)");
        AppendDuplicateSlim(copy, kept);
        Run r;
        r.go({});
        QVERIFY(isLink(copy));
        QCOMPARE(vex::liveMadeLinks().size(), 1);
        r.worker.TakeItemsRemoved();
        r.worker.TakeFreedBytes();

        const qint64 freed = blocksOf(folder) + blocksOf(other);
        r.go({folder});
        QVERIFY(!existsNoFollow(folder));
        QCOMPARE(readFile(copy), movie);
        QCOMPARE(r.worker.TakeFreedBytes(), freed);
        QCOMPARE(r.worker.TakeItemsRemoved(), QSet<QString>{folder});
        QVERIFY(r.worker.TakeFailures().isEmpty());
        const QStringList lines = vex::heldNotice(r.worker.TakeGivenBack());
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.last().contains("clip\\n.mov"), qPrintable(lines.last()));
        QVERIFY(vex::liveMadeLinks().isEmpty());
        QVERIFY(!QFile::exists(t.root.path() + "/pwned"));
    }

    // The record never grows past what it can read back. Full, it takes no
    // new link: the copy stays as it is, and the notice and the log name it
    // with the reason. Entries whose link was never made and of which nothing
    // is left are let go first: once the file most entries led to is gone,
    // the copy is linked, and the entries that still lead somewhere stay, as
    // does that of a link made, then moved with its kept file thrown into the
    // Trash (the link may still lead to it).
    void aFullRecordTakesNoLinkUntilEntriesLeadNowhere()
    {
        Tree t;
        const QString dir = "/Users/tester/Pictures/";
        const QString kept = t.file(dir + "kept `id`", "photo");
        const QString copy = t.file(dir + "copy \"$(x)\" of the photo taken at the lake on the first day", "photo");
        const QString filler = t.file("/Users/tester/Documents/filler", "old");
        t.forget(filler);
        const QString movedKept = t.file("/Users/tester/Music/song", "tune");
        const QString movedLink = t.file("/Users/tester/Music/song copy", "tune");
        t.forget(movedKept);
        t.forget(movedLink);
        AppendDuplicateSlim(movedLink, movedKept);
        {
            Run first;
            first.go({});
        }
        FreeDuplicateSlimList();
        QVERIFY(isLink(movedLink));
        const QString trashed = t.host("/Users/tester/.Trash/song");
        QVERIFY(QDir().mkpath(t.host("/Users/tester/.Trash")) && QFile::rename(movedKept, trashed));
        QVERIFY(QFile::rename(movedLink, t.host("/Users/tester/Music/renamed song")));
        // Long entries leading to the filler, then entries a little shorter
        // than the copy's leading to the kept file, until one more does not fit.
        QString why;
        const int toFiller = fillRecord(t.host("/bulk"), filler, 3900, &why);
        QVERIFY2(why.endsWith("it holds as many links as it can"), qPrintable(why));
        const int toKept = fillRecord(t.host("/s"), kept, copy.size() - 40, &why);
        QVERIFY2(why.endsWith("it holds as many links as it can"), qPrintable(why));
        QVERIFY(toFiller > 8000);
        qint64 onDisk = 0;
        for (const QString &name : stateEntries())
            onDisk += QFileInfo(vex::ownStateFolder() + '/' + name).size();
        QVERIFY2(onDisk > vex::kMaxMadeLinkRecordBytes - 64 * 1024, qPrintable(QString::number(onDisk)));

        vextest::LogCapture log;
        AppendDuplicateSlim(copy, kept);
        Run r;
        r.go({});
        const QList<cleanup::Failure> failures = r.worker.TakeFailures();
        QCOMPARE(failures.size(), 1);
        QCOMPARE(cleanup::FailureLine(failures[0]),
                 "copy \"$(x)\" of the photo taken at the lake on the first day was not replaced by a link: the "
                 "record of links made could not be written: it holds as many links as it can.");
        QCOMPARE(log.messages().filter(QRegularExpression("^link of .*/copy \"\\$\\(x\\)\" of the photo .*: the "
                                                          "record of links made could not be written: it holds as "
                                                          "many links as it can$")).size(), 1);
        QCOMPARE(r.worker.TakeItemsStillPresent(), QSet<QString>{copy});
        t.verify({});

        QVERIFY(QFile::remove(filler));
        FreeDuplicateSlimList();
        AppendDuplicateSlim(copy, kept);
        r.go({});
        QVERIFY(r.worker.TakeFailures().isEmpty());
        QCOMPARE(QFile::symLinkTarget(copy), kept);
        const QVector<vex::MadeLink> left = vex::recordedMadeLinks();
        QCOMPARE(left.size(), toKept + 2);
        for (const vex::MadeLink &l : left)
            QVERIFY2(l.target == kept || (l.link == movedLink && l.target == movedKept), qPrintable(l.link));
        QVERIFY(!vex::removePath(trashed).gone);
        QCOMPARE(readFile(trashed), QByteArray("tune"));
    }

    // A record that cannot be read whole (damaged, or another user's file in
    // its place) is never set aside nor written over. While it stays so, a
    // removal keeps every file of its user and says why, and no copy is
    // replaced by a link; a file of another user goes.
    void anUnreadableRecordKeepsEveryFileOfItsUser_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("why");
        QTest::newRow("a byte flipped in the middle") << "flipped" << "MadeLinks.record is damaged";
        // Read in stretches side by side: the last one's damage counts too.
        QTest::newRow("a byte flipped late in a large record") << "flipped late" << "MadeLinks.record is damaged";
        QTest::newRow("the end line cut") << "cut" << "MadeLinks.record is damaged";
        // Every line whole and as many as the count says, one entry lost.
        QTest::newRow("a line in place of another") << "line twice" << "MadeLinks.record is damaged";
        QTest::newRow("another user's file in its place") << "other's" << "something else stands in its place";
        // Every other kind of file, each with the same reason, never the
        // system's text for why it does not open.
        QTest::newRow("a socket in its place") << "socket" << "something else stands in its place";
        QTest::newRow("a FIFO in its place") << "fifo" << "something else stands in its place";
        QTest::newRow("a device in its place") << "device" << "something else stands in its place";
        QTest::newRow("a folder in its place") << "folder" << "something else stands in its place";
        QTest::newRow("a link to a record in its place") << "link" << "something else stands in its place";
        // Another program's lease on the record or its log: the record's
        // words, never the system's text for an open that would wait.
        QTest::newRow("a lease another program holds on it") << "lease" << "another program keeps it in use";
        QTest::newRow("a lease another program holds on its log") << "lease on the log"
                                                                   << "another program keeps it in use";
    }
    void anUnreadableRecordKeepsEveryFileOfItsUser()
    {
        QFETCH(QString, damage);
        QFETCH(QString, why);
        if (::geteuid() != 0)
            QSKIP("files of two users need root");
        Tree t;
        const QString dir = "/Users/tester/Pictures/";
        const QString kept = t.file(dir + "kept", "photo");
        const QString copy = t.file(dir + "copy `id`", "photo");
        t.forget(copy);
        AppendDuplicateSlim(copy, kept);
        Run r;
        r.go({});
        QVERIFY(isLink(copy));

        if (damage == "flipped late") {
            QVector<vex::MadeLink> more;
            for (int i = 0; i < 8000; ++i)
                more.append({pathOfLength(t.host("/Users/tester/Filler"), i, 200), kept});
            QVERIFY(vex::recordMadeLinks(more));
            QVERIFY(vex::settleMadeLinkRecord());
        }
        if (damage == "line twice") {
            QVERIFY(vex::recordMadeLinks({{t.host("/Users/tester/Filler/other"), kept}}));
            QVERIFY(vex::settleMadeLinkRecord());
        }
        const QString record = vex::madeLinkRecordPath();
        QByteArray bytes = readFile(record);
        QVERIFY(bytes.startsWith("VexilonMac made links"));
        if (damage == "line twice") {
            // The header, the copy's line, the other's, the count, the end.
            QList<QByteArray> lines = bytes.split('\n');
            QCOMPARE(lines.size(), 5);
            QVERIFY(lines[1].contains(QFile::encodeName(copy).toHex()));
            lines[1] = lines[2];
            bytes = lines.join('\n');
        }
        if (damage == "flipped late") {
            QVERIFY2(bytes.size() > 2 * 1024 * 1024, qPrintable(QString::number(bytes.size())));
            bytes[bytes.size() * 9 / 10] = char(bytes.at(bytes.size() * 9 / 10) ^ 1);
        }
        if (damage == "flipped")
            bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 1);
        else if (damage == "cut")
            bytes.chop(4);
        const QString planted = record + ".new";
        Tree::write(planted, bytes);
        if (damage == "other's")
            QVERIFY(::chown(QFile::encodeName(planted).constData(), 65534, 65534) == 0);
        const QByteArray at = QFile::encodeName(record);
        const bool otherKind = QStringList{"socket", "fifo", "device", "folder", "link"}.contains(damage);
        if (otherKind) {
            // The record as it was lies elsewhere, where the link leads.
            const QString elsewhere = t.host("/Users/tester/record copy");
            QVERIFY(::rename(QFile::encodeName(planted).constData(), QFile::encodeName(elsewhere).constData()) == 0);
            QVERIFY(::unlink(at.constData()) == 0);
            const int made = damage == "socket" ? ::mknod(at.constData(), S_IFSOCK | 0600, 0)
                : damage == "fifo"             ? ::mkfifo(at.constData(), 0600)
                : damage == "device"           ? ::mknod(at.constData(), S_IFCHR | 0600, makedev(1, 3))
                : damage == "folder"           ? ::mkdir(at.constData(), 0700)
                                               : ::symlink(QFile::encodeName(elsewhere).constData(), at.constData());
            QVERIFY2(made == 0, strerror(errno));
        } else {
            QVERIFY(::rename(QFile::encodeName(planted).constData(), at.constData()) == 0);
        }
        const QString log = QFileInfo(record).path() + "/MadeLinks.log";
        if (damage == "lease on the log") {
            QVERIFY(vex::recordMadeLinks({{t.host("/Users/tester/Filler/logged"), kept}}));
            // The same lines put there anew, as another run of the program
            // writes them: this process reads the log again.
            Tree::write(log + ".new", readFile(log));
            QVERIFY(::rename(QFile::encodeName(log + ".new").constData(), QFile::encodeName(log).constData()) == 0);
        }
        std::unique_ptr<LeaseHolder> lease;
        if (damage.startsWith("lease")) {
            lease = std::make_unique<LeaseHolder>(QFile::encodeName(damage == "lease" ? record : log));
            QVERIFY2(lease->held(), "a write lease needs the file opened by no one else");
        }
        struct stat placed;
        QVERIFY(::lstat(at.constData(), &placed) == 0);
        const QStringList state = stateEntries();

        const QString app = "/Library/Caches/App -$(touch pwned)/";
        t.file(app + "data.db");
        t.file(app + "two\nlines/-rf");
        const QString theirs = t.file(app + "theirs");
        t.forget(theirs);
        QVERIFY(::chown(QFile::encodeName(theirs).constData(), 65534, 65534) == 0);
        r.go({t.host(app)});
        QList<cleanup::Failure> failures = r.worker.TakeFailures();
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures[0].reason.contains("cannot be read: " + why), qPrintable(failures[0].reason));
        // The item of the user whose record cannot be read stays whole,
        // another user's file in it too.
        QVERIFY(existsNoFollow(theirs));

        const QString second = t.file(dir + "second", "photo");
        AppendDuplicateSlim(second, kept);
        r.go({});
        failures = r.worker.TakeFailures();
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures[0].reason.contains("could not be written: the record of links made in "),
                 qPrintable(failures[0].reason));
        QVERIFY2(failures[0].reason.endsWith("cannot be read: " + why), qPrintable(failures[0].reason));
        if (lease)
            lease->release();
        t.verify({});
        struct stat after;
        QVERIFY(::lstat(at.constData(), &after) == 0);
        QCOMPARE(after.st_ino, placed.st_ino);
        QCOMPARE(after.st_mode, placed.st_mode);
        if (!otherKind)
            QCOMPARE(readFile(record), bytes);
        QCOMPARE(stateEntries(), state);
    }

    // The record lets go of an entry only when the program took its link or
    // its file. After a clean-up, the entry whose link and file the user
    // removed by other means stays (either may merely have been moved), as
    // does one whose link the user moved away; the entry of a link thrown
    // into the Trash leaves once the Trash is emptied.
    void entriesLeaveTheRecordOnlyByTheProgramsOwnHand()
    {
        Tree t;
        const QString dir = "/Users/tester/Pictures/";
        QStringList copies;
        for (const QString &n : QStringList{"gone $(x)", "moved `id`", "kept it's", "trashed\n-rf"}) {
            const QString kept = t.file(dir + "kept " + n, n.toUtf8());
            copies << t.file(dir + "copy " + n, n.toUtf8());
            t.forget(copies.last());
            AppendDuplicateSlim(copies.last(), kept);
        }
        Run r;
        r.go({});
        QCOMPARE(vex::liveMadeLinks().size(), 4);
        QVERIFY(QFile::remove(copies[0]) && QFile::remove(t.host(dir + "kept gone $(x)")));
        t.forget(t.host(dir + "kept gone $(x)"));
        QVERIFY(QDir().mkpath(t.host("/Users/tester/Desktop")));
        QVERIFY(QFile::rename(copies[1], t.host("/Users/tester/Desktop/moved")));
        const QString trash = t.host("/Users/tester/.Trash");
        QVERIFY(QDir().mkpath(trash));
        QVERIFY(QFile::rename(copies[3], trash + "/thrown"));
        QVERIFY(vex::removePath(trash + "/thrown").gone);

        copies << t.file(dir + "copy again", "kept it's");
        t.forget(copies.last());
        AppendDuplicateSlim(copies.last(), t.host(dir + "kept kept it's"));
        r.go({});
        QCOMPARE(QFile::symLinkTarget(copies.last()), t.host(dir + "kept kept it's"));
        QStringList links;
        for (const vex::MadeLink &l : vex::recordedMadeLinks())
            links << l.link;
        links.sort();
        QStringList expected{copies[0], copies[1], copies[2], copies[4]};
        expected.sort();
        QCOMPARE(links, expected);
        QVERIFY(!readFile(vex::madeLinkRecordPath()).contains(QFile::encodeName(copies[3]).toHex()));
        t.verify({});
    }

    void itemsAlreadyGoneCountAsGone()
    {
        Tree t;
        const QString dir = "/Users/tester/Documents/";
        const QString kept = t.file(dir + "kept", "same");
        const QString target = t.host("/Users/tester/Chosen/QuarnelDir");
        QDir().mkpath(target);
        AppendDuplicateSlim(t.host(dir + "copy removed meanwhile"), kept);
        Run r;
        r.go({t.host(dir + "log removed meanwhile")}, {t.host(dir + "large removed meanwhile")}, target, true);
        QCOMPARE(r.worker.TakeItemsStillPresent(), QSet<QString>());
        // Gone, yet not removed by this run: no step counts them.
        QCOMPARE(r.worker.TakeItemsRemoved(), QSet<QString>());
        QVERIFY(QDir(target).isEmpty());

        const QString copy = t.file(dir + "copy", "same");
        AppendDuplicateSlim(copy, kept);
        r.go({});
        QCOMPARE(QFile::symLinkTarget(copy), kept);
        QVERIFY(QFile::remove(copy));
        Tree::write(copy, "same");
        r.go({}, {t.host(dir + "large removed meanwhile")}, target, true);
        QVERIFY(!isLink(copy));
        QCOMPARE(r.worker.TakeItemsStillPresent(), QSet<QString>());
    }

    void largeFilesMoveIntoArchivesWithoutOverwriting()
    {
        Tree t;
        const QString movie = t.file("/Users/tester/Movies/movie.mov", "frames");
        const QString other = t.file("/Users/tester/Music/movie.mov", "other frames");
        const QString backup = t.file("/Users/tester/Backup/Manifest it's.db", "manifest");
        t.link(t.outside.path() + "/keep", t.host("/Users/tester/Backup/out"));
        const QString backupFolder = t.host("/Users/tester/Backup");
        // The user's own zip where the link of `other` would go is kept, and
        // so is `other`: an original goes only with its link in place.
        const QString usersZip = t.file("/Users/tester/Music/movie.mov.zip", "user's zip");
        // Its link's name would be too long: it stays, and is reported.
        const QString longName = t.file("/Users/tester/Movies/" + QString(248, 'n') + ".mov", "long");
        const QString target = t.host("/Users/tester/Chosen/QuarnelDir");
        QDir().mkpath(target + "/movie.mov");                               // taken: a folder of that name
        const QString earlier = t.file("/Users/tester/Chosen/QuarnelDir/movie.mov1.zip", "earlier archive");

        Run r;
        r.go({}, {movie, other, backupFolder, longName}, target, true);
        t.verify({movie, t.host("/Users/tester/Backup/Manifest it's.db")});
        QCOMPARE(zipEntry(target + "/movie.mov2.zip", "movie.mov2"), QByteArray("frames"));
        QVERIFY(!existsNoFollow(target + "/movie.mov3.zip"));
        QCOMPARE(zipEntry(target + "/Backup.zip", "Manifest it's.db"), QByteArray("manifest"));
        QCOMPARE(QFile::symLinkTarget(movie + ".zip"), target + "/movie.mov2.zip");
        QVERIFY(!isLink(usersZip));
        QCOMPARE(QFile::symLinkTarget(backupFolder + ".zip"), target + "/Backup.zip");
        QCOMPARE(r.worker.TakeItemsStillPresent(), (QSet<QString>{other, longName}));
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
        Q_UNUSED(earlier)
    }

    // A move frees what its removal gave back, less the archive when that
    // lies on the item's disk, and less the link left in the item's place.
    void aMoveFreesLessItsArchiveOnTheSameDisk_data()
    {
        QTest::addColumn<bool>("otherDisk");
        QTest::newRow("same disk") << false;
        QTest::newRow("another disk") << true;
    }
    void aMoveFreesLessItsArchiveOnTheSameDisk()
    {
        QFETCH(bool, otherDisk);
        Tree t;
        const QString big = t.file("/Users/tester/Movies/it's $(id).mov", QByteArray(50000, 'f'));
        const QString kept = t.file("/Users/tester/Movies/-kept", "stays");
        const QString chosen = t.host("/Users/tester/Chosen");
        QDir().mkpath(chosen);
        const QByteArray at = QFile::encodeName(chosen);
        bool mounted = false;
        auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount2(at.constData(), MNT_DETACH);
        });
        if (otherDisk) {
            // A private mount namespace: the file system is seen by nobody else.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                QSKIP("this machine does not let the test make a private mount namespace");
            QVERIFY(::mount("tmpfs", at.constData(), "tmpfs", 0, "size=1m") == 0);
            mounted = true;
        }
        const QString target = chosen + "/QuarnelDir";
        QVERIFY(QDir().mkpath(target));
        const qint64 held = blocksFreedBy({big});
        QVERIFY(held > 0);
        Run r;
        r.go({}, {big, t.host("/Users/tester/Movies/gone")}, target, true);
        QVERIFY(!existsNoFollow(big) && existsNoFollow(kept));
        const qint64 archive = otherDisk ? 0 : blocksOf(target + "/it's $(id).mov.zip");
        QVERIFY(QFileInfo::exists(target + "/it's $(id).mov.zip"));
        QCOMPARE(r.worker.TakeFreedBytes(), held - archive - blocksOf(big + ".zip"));
        QCOMPARE(r.worker.TakeFreedBytes(), 0);
    }

    // An item another process replaces while it is moved: nothing of it is
    // removed, so nothing made for it is left unsaid (no archive, no link),
    // the notice says why, and the freed figure is what the disk shows.
    void anItemReplacedWhileMovedLeavesNoArchive_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a file") << false;
        QTest::newRow("a folder") << true;
    }
    void anItemReplacedWhileMovedLeavesNoArchive()
    {
        QFETCH(bool, folder);
        Tree t;
        const QString item = t.host("/Users/tester/Movies/-clip $(x) it's");
        const QString inside = folder ? item + "/\"take\" 1" : item;
        t.file("/Users/tester/Movies/-clip $(x) it's" + QString(folder ? "/\"take\" 1" : ""), QByteArray(50000, 'o'));
        const QString away = t.host("/Users/tester/Elsewhere/clip");
        QVERIFY(QDir().mkpath(QFileInfo(away).absolutePath()));
        const QString target = t.host("/Users/tester/Chosen/QuarnelDir");
        QVERIFY(QDir().mkpath(target));
        // Once the archive is in place, the item is moved away and a new one
        // of other bytes takes its name.
        static QString s_item, s_inside, s_away;
        static bool s_replaced;
        s_item = item;
        s_inside = inside;
        s_away = away;
        s_replaced = false;
        vex::setMoveStepHook([](const char *step) {
            if (qstrcmp(step, "zip-placed") != 0 || s_replaced)
                return;
            s_replaced = QDir().rename(s_item, s_away) && (s_item == s_inside || QDir().mkdir(s_item));
            QFile f(s_inside);
            s_replaced = s_replaced && f.open(QIODevice::WriteOnly) && f.write("new") == 3;
        });
        auto unhook = qScopeGuard([] { vex::setMoveStepHook(nullptr); });
        Run r;
        r.go({}, {item}, target, true);
        QVERIFY(s_replaced);
        QFile now(inside), before(folder ? away + "/\"take\" 1" : away);
        QVERIFY(now.open(QIODevice::ReadOnly) && before.open(QIODevice::ReadOnly));
        QCOMPARE(now.readAll(), QByteArray("new"));
        QCOMPARE(before.readAll(), QByteArray(50000, 'o'));
        const QStringList left = QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                        | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList());
        QVERIFY(!existsNoFollow(item + ".zip"));
        QCOMPARE(r.worker.TakeItemsStillPresent(), QSet<QString>{item});
        const QList<cleanup::Failure> failures = r.worker.TakeFailures();
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures[0].reason, QStringLiteral("the item was replaced meanwhile"));
        // Nothing went; what the move left on the disk is all it took.
        qint64 madeBytes = blocksOf(item + ".zip");
        for (const QString &n : left)
            madeBytes += blocksFreedBy({target + "/" + n});
        QCOMPARE(r.worker.TakeFreedBytes(), -madeBytes);
    }

    void largeFileStaysWhenItCannotBeArchived()
    {
        Tree t;
        const QString movie = t.file("/Users/tester/Movies/movie.mov", "frames");
        const QString notAFolder = t.file("/Users/tester/target", "a file, not a folder");
        const QString withFifo = t.host("/Users/tester/Fifo");
        QDir().mkpath(withFifo);
        QVERIFY(::mkfifo(QFile::encodeName(withFifo + "/pipe").constData(), 0600) == 0);
        Run r;
        r.go({}, {movie, withFifo}, notAFolder, true);
        const QString target = t.host("/Users/tester/ok");
        QDir().mkpath(target);
        r.go({}, {withFifo}, target, true);
        QCOMPARE(r.worker.TakeItemsStillPresent(), (QSet<QString>{movie, withFifo}));
        QVERIFY(QFileInfo(withFifo + "/pipe").exists());
        QVERIFY(QDir(target).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
        t.verify({});
    }

    void largeFilesThatCannotGoWholeStayAsTheyWere()
    {
        Tree t;
        const QString locked = t.file("/Users/tester/Movies/-locked $(x).mov", "frames");
        const QString folder = t.host("/Users/tester/Movies/Clip `y`");
        const QString inside = t.file("/Users/tester/Movies/Clip `y`/sub/locked", "inner frames");
        t.file("/Users/tester/Movies/Clip `y`/plain", "plain frames");
        const QString movie = t.file("/Users/tester/Movies/movie.mov", "frames");
        QVERIFY(t.makeImmutable(locked));
        QVERIFY(t.makeImmutable(inside));
        const QString target = t.host("/Users/tester/Chosen/QuarnelDir");
        QDir().mkpath(target);

        Run r;
        r.go({}, {locked, folder, movie}, target, true);
        // Reported as not removed, with neither a link nor an archive beside them.
        QCOMPARE(r.worker.TakeItemsStillPresent(), (QSet<QString>{locked, folder}));
        // Each with why, in the order tried.
        const QList<cleanup::Failure> why = r.worker.TakeFailures();
        QCOMPARE(why.size(), 2);
        QCOMPARE(why.at(0).path, locked);
        QCOMPARE(why.at(1).path, folder);
        QVERIFY(why.at(0).act == cleanup::Failure::Move && why.at(1).act == cleanup::Failure::Move);
        QVERIFY(!why.at(0).reason.isEmpty() && !why.at(1).reason.isEmpty());
        QVERIFY(r.worker.TakeFailures().isEmpty());
        QVERIFY(!existsNoFollow(locked + ".zip") && !existsNoFollow(folder + ".zip"));
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"movie.mov.zip"});
        t.verify({movie});
    }

    // The reason a move gives reads in the interface language, in the
    // notice's own line, and that line says only once that the item stays.
    void moveReasonsReadInOneLanguage_data()
    {
        QTest::addColumn<QString>("cause");
        for (const char *c : {"immutable file", "immutable inside", "pipe inside", "the user's file where the link goes", "name too long for its link",
                              "folder above missing", "target swapped", "target others may write",
                              "target is a link", "target gone"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void moveReasonsReadInOneLanguage()
    {
        QFETCH(QString, cause);
        Tree t;
        const QString movies = "/Users/tester/Filme/";
        QString item = t.file(movies + "Film.mov", "frames");
        const QString target = t.host("/Users/tester/Ziel/QuarnelDir");
        QVERIFY(QDir().mkpath(target));
        const vex::TargetFolder prepared = vex::targetFolderAt(target);
        QVERIFY(prepared.isSet());
        const QString folder = t.host(movies + "Mappe");
        const QString inner = t.file(movies + "Mappe/Blatt", "page");
        if (cause == "immutable file") {
            QVERIFY(t.makeImmutable(item));
        } else if (cause == "immutable inside") {
            item = folder;
            QVERIFY(t.makeImmutable(inner));
        } else if (cause == "pipe inside") {
            item = folder;
            QVERIFY(::mkfifo(QFile::encodeName(folder + "/Rohr").constData(), 0600) == 0);
        } else if (cause == "the user's file where the link goes") {
            t.file(movies + "Film.mov.zip", "the user's own");
        } else if (cause == "name too long for its link") {
            item = t.file(movies + QString(252, 'F'), "frames");
        } else if (cause == "folder above missing") {
            item = t.host("/Users/tester/Weg/Film.mov");
        } else if (cause == "target swapped") {
            QVERIFY(QDir().rename(target, target + " alt") && QDir().mkpath(target));
        } else if (cause == "target others may write") {
            QVERIFY(::chmod(QFile::encodeName(target).constData(), 0777) == 0);
        } else if (cause == "target is a link") {
            QVERIFY(QDir().rename(target, target + " alt"));
            t.link(target + " alt", target);
        } else if (cause == "target gone") {
            QVERIFY(QDir(target).removeRecursively());
        }

        // Empty when the run gave one line; otherwise what went wrong.
        auto noticeLine = [&](const char *language, QString &line) -> QString {
            QTranslator translator;
            if (language) {
                if (!translator.load(QStringLiteral(VEX_TR_DIR "/%1/LANG_%1.qm").arg(language)))
                    return QStringLiteral("no translation ") + language;
                QCoreApplication::installTranslator(&translator);
            }
            Run r;
            r.worker.OnSlimmingProcessStart({}, prepared, true, true, true, {}, {}, {item});
            const bool finished = QTest::qWaitFor([&] { return r.finish.count() == 1; }, 60000);
            const QList<cleanup::Failure> failures = r.worker.TakeFailures();
            if (failures.size() == 1)
                line = cleanup::FailureLine(failures[0]);
            QCoreApplication::removeTranslator(&translator);
            if (!finished)
                return QStringLiteral("the run did not finish");
            return failures.size() == 1 ? QString() : QStringLiteral("%1 failures").arg(failures.size());
        };
        QString english, german;
        QCOMPARE(noticeLine(nullptr, english), QString());
        QCOMPARE(noticeLine("DE", german), QString());
        QVERIFY2(!english.isEmpty(), qPrintable(item));
        QCOMPARE(existsNoFollow(item), cause != "folder above missing");
        QVERIFY2(german != english, qPrintable(german));
        // The names of the fixture aside, no English word is left.
        QString words = german;
        for (const QString &name : {QString(252, 'F'), QStringLiteral("Film.mov"), QStringLiteral("Mappe"),
                                    QStringLiteral("Blatt"), QStringLiteral("Rohr")})
            words.remove(name);
        static const QRegularExpression english_(
            "\\b(the|is|are|not|cannot|stays?|item|folder|target|another|user|moved|its|it|of|for|where|link|"
            "goes|name|too|long|archive|others|may|or|what|be|no|longer|one|prepared|this|opened|does|exist|"
            "immutable|only|keeps|own|missing|above|symbolic)\\b");
        QVERIFY2(!english_.match(words).hasMatch(), qPrintable(german));
        // "It stays" once at most, in either language.
        QVERIFY2(english.count("stay") <= 1, qPrintable(english));
        QVERIFY2(german.count("bleib") <= 1, qPrintable(german));
    }

    // The application makes its folder again while the old one is archived,
    // and the move cannot finish (a file of it written to after it was
    // zipped, or a Stop during its removal): the old folder cannot have its
    // name back. It ends whole, or with what the removal did not reach, at a
    // free name beside the new folder that the notice names, and the next
    // run's settling leaves it there.
    void anItemWhoseNameIsTakenMeanwhileEndsInSight_data()
    {
        QTest::addColumn<bool>("stop"); // a Stop during the removal; else a file changed after zipping
        QTest::addColumn<QString>("language");
        QTest::newRow("a file changed after zipping") << false << QString();
        QTest::newRow("a stop during the removal") << true << "DE";
    }
    void anItemWhoseNameIsTakenMeanwhileEndsInSight()
    {
        QFETCH(bool, stop);
        QFETCH(QString, language);
        Tree t;
        const QString docs = "/Users/tester/Documents/two\nlines/";
        const QString name = "-Thesis $(x)";
        const QString item = t.host(docs + name);
        QMap<QString, QByteArray> held; // the item's files, by their place in it
        held.insert("draft it's.txt", "first draft");
        for (int i = 0; i < 8; ++i)
            held.insert(QString("figs/`fig` %1").arg(i), "figure " + QByteArray::number(i));
        for (auto it = held.cbegin(); it != held.cend(); ++it)
            t.root.writeFile(docs + name + "/" + it.key(), it.value());
        const QString target = t.host("/Users/tester/Chosen/QuarnelDir");
        QVERIFY(QDir().mkpath(target));

        static QString s_item;
        static bool s_stop, s_appended, s_made;
        static int s_entries;
        s_item = item;
        s_stop = stop;
        s_appended = s_made = false;
        s_entries = 0;
        vex::setMoveStepHook([](const char *step) {
            if (!s_stop && qstrcmp(step, "zip-placed") == 0) {
                QFile draft(s_item + "/draft it's.txt");
                s_appended = draft.open(QIODevice::Append) && draft.write("\nsecond draft") > 0;
            }
            // As the item is set aside the application makes its folder again.
            if (qstrcmp(step, "original-aside") == 0 && !s_made) {
                QFile cache(s_item + "/cache.db");
                s_made = QDir().mkpath(s_item) && cache.open(QIODevice::WriteOnly) && cache.write("new") == 3;
            }
        });
        vex::setRemovalStepHook([] {
            if (s_stop && ++s_entries == 4)
                bRiroZuzedovStop = true;
        });
        auto noHooks = qScopeGuard([] {
            vex::setMoveStepHook(nullptr);
            vex::setRemovalStepHook(nullptr);
        });
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(VEX_TR_DIR "/%1/LANG_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        Run r;
        r.go({}, {item}, target, true);
        const QList<cleanup::Failure> failures = r.worker.TakeFailures();
        const QString line = failures.size() == 1 ? cleanup::FailureLine(failures[0]) : QString();
        QCoreApplication::removeTranslator(&translator);
        noHooks.dismiss();
        vex::setMoveStepHook(nullptr);
        vex::setRemovalStepHook(nullptr);
        QVERIFY(s_made);
        QVERIFY(stop || s_appended);
        QCOMPARE(failures.size(), 1);
        // Part of it went after a stop: the notice says it went only in part.
        QCOMPARE(r.worker.TakeItemsPartlyRemoved().contains(item), stop);

        // The next run settles what the first left before it moves anything.
        bRiroZuzedovStop = false;
        const QString other = t.file("/Users/tester/Movies/other.mov", "other frames");
        t.forget(other);
        r.go({}, {other}, target, true);
        QVERIFY(!existsNoFollow(other));

        // Beside the application's new folder: the item, at a name the user
        // sees and the notice gave.
        QStringList beside = QDir(t.host(docs)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                          | QDir::NoDotAndDotDot);
        QVERIFY(beside.removeOne(name));
        QCOMPARE(beside.size(), 1);
        const QString visible = beside.first();
        QVERIFY2(!visible.startsWith('.'), qPrintable(visible));
        QVERIFY2(line.contains(visible), qPrintable(line));
        if (!language.isEmpty()) {
            static const QRegularExpression english("\\b(name|taken|meanwhile|now|named|beside|stopped|part)\\b");
            QString words = line;
            QVERIFY2(!english.match(words.remove(visible).remove(name)).hasMatch(), qPrintable(line));
        }
        QCOMPARE(readFile(item + "/cache.db"), QByteArray("new"));
        QVERIFY(!existsNoFollow(item + ".zip"));
        // Every file at the free name with its newest bytes, or (what the
        // stop let go) in the archive that stays.
        const QString at = t.host(docs + visible);
        int inArchive = 0;
        for (auto it = held.cbegin(); it != held.cend(); ++it) {
            const QByteArray newest = it.key() == "draft it's.txt" && !stop ? it.value() + "\nsecond draft"
                                                                            : it.value();
            if (existsNoFollow(at + "/" + it.key())) {
                QCOMPARE(readFile(at + "/" + it.key()), newest);
            } else {
                QVERIFY2(stop, qPrintable(it.key()));
                QCOMPARE(zipEntry(target + "/" + name + ".zip", it.key()), newest);
                ++inArchive;
            }
        }
        QCOMPARE(inArchive > 0, stop);
        QStringList archives = QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        archives.sort();
        const QStringList expected = stop ? QStringList{name + ".zip", "other.mov.zip"} : QStringList{"other.mov.zip"};
        QCOMPARE(archives, expected);
        QCOMPARE(QDir(cleanup::ArchiveJournalFolder()).entryList(QDir::AllEntries | QDir::Hidden
                                                                 | QDir::NoDotAndDotDot),
                 QStringList());
        t.verify({});
    }

    // Every system error a move may give is said in the interface language.
    void systemErrorsReadInOneLanguage()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEX_TR_DIR "/DE/LANG_DE.qm")));
        QStringList english;
        const int errors[] = {EACCES, EPERM,  ENOENT, EEXIST, ENOSPC, EDQUOT, EROFS,  ENAMETOOLONG, ELOOP,
                              ENOTDIR, EISDIR, ENOTEMPTY, EXDEV, EBUSY, ETXTBSY, EIO, EMFILE, ENFILE,
                              ENOMEM, EFBIG, ESTALE, EINVAL, EILSEQ};
        for (const int e : errors)
            english << vex::errorReason(e);
        QCoreApplication::installTranslator(&german);
        for (int i = 0; i < english.size(); ++i)
            QVERIFY2(vex::errorReason(errors[i]) != english[i], qPrintable(english[i]));
        QCoreApplication::removeTranslator(&german);
    }

    // Why a folder cannot take archives reads in the interface language too.
    void targetFolderRefusalsReadInOneLanguage()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEX_TR_DIR "/DE/LANG_DE.qm")));
        struct stat theirs = {}, aFile = {}, open = {}, team = {};
        theirs.st_mode = S_IFDIR | 0755;
        theirs.st_uid = ::geteuid() + 1;
        aFile.st_mode = S_IFREG | 0644;
        aFile.st_uid = open.st_uid = team.st_uid = ::geteuid();
        open.st_mode = S_IFDIR | 0777;
        team.st_mode = S_IFDIR | 02775;
        // The folder itself, the folder chosen to hold it and one above that.
        using Refusal = QString (*)(const struct stat &);
        const Refusal chosen = [](const struct stat &st) { return vex::chosenFolderRefusal(st, "/Users/x", true); };
        const Refusal above = [](const struct stat &st) { return vex::chosenFolderRefusal(st, "/Users/x", false); };
        const std::vector<std::pair<Refusal, struct stat>> cases{
            {vex::targetFolderRefusal, theirs}, {vex::targetFolderRefusal, aFile}, {vex::targetFolderRefusal, open},
            {chosen, theirs}, {chosen, team}, {above, theirs}, {above, team}};
        QStringList english;
        for (const auto &c : cases)
            english << c.first(c.second);
        english << earlierQuarnelDirGoneLine("/Users/x/QuarnelDir");
        QCoreApplication::installTranslator(&german);
        QVERIFY2(earlierQuarnelDirGoneLine("/Users/x/QuarnelDir") != english.last(), qPrintable(english.last()));
        int i = 0;
        for (const auto &c : cases) {
            const struct stat &st = c.second;
            QVERIFY(!english[i].isEmpty());
            QVERIFY2(c.first(st) != english[i], qPrintable(english[i]));
            const QString notice = quarnelDirFailureText("/Users/x/Mine", c.first(st));
            QVERIFY2(notice.startsWith("Der gewählte Ordner /Users/x/Mine"), qPrintable(notice));
            ++i;
        }
        QCoreApplication::removeTranslator(&german);
    }

    void largeFilesDeletedWhenNotMoved()
    {
        Tree t;
        const QString movie = t.file("/Users/tester/Movies/movie.mov", "frames");
        Run r;
        r.go({}, {movie});
        QCOMPARE(r.copies.count(), 1);
        t.verify({movie});
        QVERIFY(!existsNoFollow(movie + ".zip"));
    }

    void junkApplicationsRemoveTheirFiles()
    {
        Tree t;
        const QString a1 = t.file("/Applications/Tool.app/Contents/Resources/a.dSYM");
        const QString a2 = t.file("/Applications/Tool.app/Contents/Resources/b.h");
        const QString b1 = t.file("/Applications/Other.app/Contents/c.h");
        hashJunkList.insert("Tool", a1);
        hashJunkList.insert("Tool", a2);
        hashJunkList.insert("Other", b1);
        Run r;
        r.go({}, {}, {}, false, {"Tool", "Nothing"});
        QCOMPARE(r.copies.count(), 2);
        t.verify({a1, a2});
    }

    void secondJobIsNeverLost()
    {
        Tree t;
        const QString first = t.file("/Library/Logs/first");
        const QString second = t.file("/Library/Logs/second");
        Run r;
        r.worker.OnSlimmingProcessStart({first}, {}, false, false, false, {}, {}, {});
        r.worker.OnSlimmingProcessStart({second}, {}, false, false, false, {}, {}, {});
        QTRY_COMPARE_WITH_TIMEOUT(r.finish.count(), 2, 60000);
        QTRY_VERIFY(!r.worker.isRunning());
        r.worker.OnSlimmingProcessStart({}, {}, false, false, false, {}, {}, {});
        QTRY_COMPARE_WITH_TIMEOUT(r.finish.count(), 3, 60000);
        t.verify({first, second});
        QVERIFY(!m_bSaving);
    }

    void universalBinariesAreThinned_data()
    {
        QTest::addColumn<QList<quint32>>("has");
        QTest::addColumn<QList<quint32>>("wanted");
        QTest::addColumn<QList<quint32>>("left");
        const quint32 i386 = universal::kCpuI386, x64 = universal::kCpuX86_64, ppc = universal::kCpuPpc;
        QTest::newRow("three to two") << QList<quint32>{i386, ppc, x64} << QList<quint32>{i386, x64}
                                      << QList<quint32>{i386, x64};
        QTest::newRow("two to one") << QList<quint32>{ppc, i386} << QList<quint32>{i386} << QList<quint32>{i386};
        QTest::newRow("none wanted") << QList<quint32>{ppc} << QList<quint32>{i386} << QList<quint32>{};
    }
    void universalBinariesAreThinned()
    {
        QFETCH(QList<quint32>, has);
        QFETCH(QList<quint32>, wanted);
        QFETCH(QList<quint32>, left);
        Tree t;
        const QByteArray fat = fatBinary(has);
        const QString bin = t.file("/Applications/Old.app/Contents/MacOS/Old", fat);
        const QString users = t.file("/Applications/Old.app/Contents/MacOS/Oldtemp", "the user's");
        const bool thinned = universal::ThinInPlace(bin, wanted);
        QCOMPARE(thinned, !left.isEmpty());
        QFile f(bin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        if (left.isEmpty())
            QCOMPARE(now, fat);
        else if (left.size() == 1)
            QCOMPARE(now, QByteArray(100, char('A' + has.indexOf(left.first()))));
        else
            QCOMPARE(quint8(now[7]), quint8(left.size()));
        t.forget(bin);
        t.verify({});
        Q_UNUSED(users)
    }

    void architectureReportIsReadByItsLastPart()
    {
        QVERIFY(universal::ReportNamesX86_64({"/a:b/x86_64: Mach-O universal binary",
                                              "/a:b/x (for architecture x86_64):\tMach-O 64-bit executable x86_64"}));
        QVERIFY(!universal::ReportNamesX86_64({"/x86_64:dir/bin: Mach-O executable i386", "", ":::"}));
    }
};

QTEST_GUILESS_MAIN(TestRemovalWorker)
#include "test_removal_worker.moc"
