// The link step and the user's programs that write: a program that opens the
// copy or the kept copy never waits on the record of links made, a step
// refused after its entry was written leaves nothing on record that holds
// the kept file, and only volumes whose writers the kernel sees are linked.
#include "dialogs/DialogGlobals.h"
#include "platform/FdGuard.h"
#include "platform/LinkRecords.h"
#include "platform/MountTable.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/Move.h"
#include "platform/fileops/WriterVisibility.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "tests/cleanup/CleanupFixture.h"
#include "tests/support/MadeLinkChecks.h"
#include "tests/support/ProgramWrites.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace cleanuptest;
using madelinks::linkText;
using madelinks::readThrough;

namespace {

QByteArray enc(const QString &p) { return QFile::encodeName(p); }

/// The clean-up's link step for `pairs` (copy, kept), as a run starts it.
struct LinkRun {
    QThreadRemoveFile worker;
    QSignalSpy finish{&worker, &QThreadRemoveFile::OnSlimFinish};

    /// Runs the clean-up's link step over `pairs`; false when it did not end.
    bool go(const QVector<QPair<QString, QString>> &pairs)
    {
        FreeDuplicateSlimList();
        for (const auto &p : pairs)
            AppendDuplicateSlim(p.first, p.second);
        worker.OnSlimmingProcessStart({}, vex::TargetFolder(), false, false, false, {}, {}, {});
        const bool ended = QTest::qWaitFor([this] { return finish.count() == 1; }, 60000);
        FreeDuplicateSlimList();
        return ended;
    }
    /// How the run differs from one that left `copy` alone in its place for
    /// `reason`, counting nothing and putting nothing on record; empty when
    /// it does not.
    QString stayedFor(const QString &copy, const QString &reason);
};

/// The entries on record of the link at `copy`.
int entriesOf(const QString &copy)
{
    int n = 0;
    for (const vex::MadeLink &l : vex::recordedMadeLinks())
        n += l.link == copy;
    return n;
}

QString LinkRun::stayedFor(const QString &copy, const QString &reason)
{
    const QList<cleanup::Failure> failures = worker.TakeFailures();
    if (failures.size() != 1 || failures[0].path != copy || failures[0].reason != reason)
        return QStringLiteral("failures: %1").arg(failures.size() == 1 ? failures[0].path + ": " + failures[0].reason
                                                                        : QString::number(failures.size()));
    if (const qint64 freed = worker.TakeFreedBytes())
        return QStringLiteral("%1 bytes counted as freed").arg(freed);
    if (worker.TakeItemsStillPresent() != QSet<QString>{copy})
        return QStringLiteral("the copy is not told to be still there");
    if (entriesOf(copy) != 0)
        return QStringLiteral("its link is on record");
    return QString();
}

/// The folder of this user's record, made as the record makes it.
QString recordFolder()
{
    const vex::MadeLink made{QStringLiteral("/nowhere/link"), QStringLiteral("/nowhere/target")};
    vex::recordMadeLink(made);
    vex::dropMadeLink(made);
    return QFileInfo(vex::madeLinkRecordPath()).path();
}

/// Opens `path` for writing without making the opener wait: false when a
/// lease's holder would have kept it waiting.
bool opensAtOnce(const QString &path)
{
    const int fd = ::open(enc(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

/// A bindfs view of `source` at `at`, in the mount namespace of the thread
/// that makes it; let go of with fusermount.
class MirrorVolume
{
public:
    MirrorVolume(const QString &source, const QString &at) : m_at(at)
    {
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            failure = "this machine has no FUSE (/dev/fuse)";
            return;
        }
        const QString bindfs = QStandardPaths::findExecutable("bindfs");
        if (bindfs.isEmpty()) {
            failure = "bindfs is not installed";
            return;
        }
        QDir().mkpath(at);
        m_bindfs.start(bindfs, {"-f", source, at});
        if (!m_bindfs.waitForStarted()) {
            failure = "bindfs did not start";
            return;
        }
        // Mounted once the folder shows the volume, or never when bindfs ends.
        for (QDeadlineTimer until(60000); !until.hasExpired();) {
            struct statfs fs;
            if (::statfs(enc(at).constData(), &fs) == 0 && quint32(fs.f_type) == FUSE_SUPER_MAGIC)
                return;
            if (m_bindfs.waitForFinished(20)) {
                failure = "bindfs could not mount: " + QString::fromLocal8Bit(m_bindfs.readAllStandardError());
                return;
            }
        }
        failure = QStringLiteral("bindfs did not mount within a minute");
    }
    ~MirrorVolume()
    {
        if (m_bindfs.state() == QProcess::NotRunning)
            return;
        const QString fusermount = QStandardPaths::findExecutable("fusermount").isEmpty() ? "fusermount3" : "fusermount";
        if (QProcess::execute(fusermount, {"-u", m_at}) != 0)
            ::umount2(enc(m_at).constData(), MNT_DETACH);
        if (!m_bindfs.waitForFinished(30000))
            m_bindfs.kill();
        m_bindfs.waitForFinished(30000);
    }
    QString failure;

private:
    QString m_at;
    QProcess m_bindfs;
};

} // namespace

class TestLinkStepWriters : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        bRiroZuzedovStop = false;
        FreeDuplicateSlimList();
    }

    // The record of the link waits on its lock, which another run holds: a
    // moment (until a program has opened both files for writing), or
    // throughout. The program opens the copy and the kept copy while the
    // step is at its record, and neither open is kept waiting. The link is
    // made once the record has it; a link the record could not take is not
    // made, and nothing of it is on record.
    void aProgramNeverWaitsOnTheRecordOfLinks_data()
    {
        QTest::addColumn<bool>("throughout");
        QTest::newRow("another run holds the record's lock a moment") << false;
        QTest::newRow("another run holds the record's lock throughout") << true;
    }
    void aProgramNeverWaitsOnTheRecordOfLinks()
    {
        QFETCH(bool, throughout);
        Tree t;
        const QString kept = t.file("/Users/tester/Documents/kept \"$(x)\"", "same bytes");
        const QString copy = t.file("/Users/tester/Downloads/-copy\nit's", "same bytes");
        vex::FdGuard lock(::open(enc(recordFolder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        QVERIFY(lock.fd >= 0);
        QVERIFY(::flock(lock.fd, LOCK_EX | LOCK_NB) == 0);
        // Whatever comes, the record is this process's again afterwards.
        const auto letGo = qScopeGuard([&] {
            ::flock(lock.fd, LOCK_UN);
            vex::recordedMadeLinks();
        });
        std::atomic<bool> copyAtOnce{false}, keptAtOnce{false};
        bool stepAtItsRecord = false;
        const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept, [&](const vex::LinkAbout &a, QString *why) {
            stepAtItsRecord = true;
            std::thread program([&] {
                copyAtOnce = opensAtOnce(copy);
                keptAtOnce = opensAtOnce(kept);
                if (!throughout)
                    ::flock(lock.fd, LOCK_UN);
            });
            const bool recorded = vex::recordMadeLink({copy, kept, a.keptDev, a.keptIno}, why);
            program.join();
            return recorded;
        });
        // The other run ends: the record can be read.
        ::flock(lock.fd, LOCK_UN);
        QVERIFY(stepAtItsRecord);
        QVERIFY2(copyAtOnce, "the program's open of the copy waited on the step");
        QVERIFY2(keptAtOnce, "the program's open of the kept copy waited on the step");
        QCOMPARE(r.replaced, !throughout);
        if (throughout) {
            QCOMPARE(r.error, QStringLiteral("the record of links made could not be written: another program keeps "
                                             "it in use"));
            QCOMPARE(readThrough(copy), QByteArray("same bytes"));
            QVERIFY(!isLink(copy));
            QCOMPARE(entriesOf(copy), 0);
        } else {
            QCOMPARE(linkText(copy), enc(kept));
            QCOMPARE(entriesOf(copy), 1);
        }
        QCOMPARE(readThrough(kept), QByteArray("same bytes"));
    }

    // The clean-up's step fails after the link was put on record: a program
    // holds the copy or the kept copy open, the two differ in bytes of the
    // same size, or a program opens the kept copy as they are compared. The
    // copy stays as it was, the reason is said, nothing is counted, and no
    // entry is left: the kept file, later thrown away, goes as any file.
    void aStepRefusedAfterItsRecordLeavesNothingHeld_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the copy held open for writing") << "copy held" << "it is in use by another program";
        QTest::newRow("the kept copy held open for writing")
            << "kept held" << "the kept copy is in use by another program";
        QTest::newRow("other bytes of the same size") << "differs" << "the files differ";
        QTest::newRow("the kept copy opened as they are compared")
            << "kept opened" << "the kept copy is in use by another program";
    }
    void aStepRefusedAfterItsRecordLeavesNothingHeld()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        Tree t;
        const QString kept = t.file("/Users/tester/Documents/kept \"$(x)\"", "same bytes");
        const QString copy = t.file("/Users/tester/Downloads/-copy\nit's", how == "differs" ? "SAME BYTES" : "same bytes");
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        for (const QString &p : {kept, copy})
            QVERIFY(::utimensat(AT_FDCWD, enc(p).constData(), old, AT_SYMLINK_NOFOLLOW) == 0);
        std::unique_ptr<vextest::WritingProgram> program;
        if (how.endsWith("held"))
            program.reset(new vextest::WritingProgram(how.startsWith("copy") ? copy : kept, "held"));
        if (how == "kept opened") {
            program.reset(new vextest::WritingProgram(kept, "opened"));
            program->opensAt("copies-compared");
        }
        QVERIFY(!program || program->ready());
        LinkRun run;
        QVERIFY(run.go({{copy, kept}}));
        if (program) {
            QVERIFY(program->writes());
            t.forget(how.startsWith("copy") ? copy : kept);
        }
        t.verify({});
        QVERIFY(!isLink(copy));
        const QString unlike = run.stayedFor(copy, reason);
        QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
        const vex::RemoveReport gone = vex::removePath(kept, vex::RemoveMode::Recursive);
        QVERIFY2(gone.gone, qPrintable(gone.error));
        QVERIFY(gone.givenBack.isEmpty());
    }

    // Which file systems show the kernel each program that writes one of
    // their files: the local ones whose files are written only through this
    // kernel's opens. FUSE, network and stacked ones are written other ways.
    void onlyLocalFileSystemsShowTheirWriters_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("seen");
        QTest::newRow("ext2/3/4") << qint64(EXT4_SUPER_MAGIC) << true;
        QTest::newRow("xfs") << qint64(XFS_SUPER_MAGIC) << true;
        QTest::newRow("btrfs") << qint64(BTRFS_SUPER_MAGIC) << true;
        QTest::newRow("f2fs") << qint64(F2FS_SUPER_MAGIC) << true;
        QTest::newRow("tmpfs") << qint64(TMPFS_MAGIC) << true;
        QTest::newRow("FUSE (sshfs, rclone, bindfs)") << qint64(FUSE_SUPER_MAGIC) << false;
        QTest::newRow("NFS") << qint64(NFS_SUPER_MAGIC) << false;
        QTest::newRow("SMB") << qint64(SMB_SUPER_MAGIC) << false;
        QTest::newRow("CIFS") << qint64(CIFS_SUPER_MAGIC) << false;
        QTest::newRow("SMB2") << qint64(SMB2_SUPER_MAGIC) << false;
        QTest::newRow("9p") << qint64(V9FS_MAGIC) << false;
        QTest::newRow("ceph") << qint64(CEPH_SUPER_MAGIC) << false;
        QTest::newRow("overlayfs") << qint64(OVERLAYFS_SUPER_MAGIC) << false;
        QTest::newRow("unknown") << qint64(0x12345678) << false;
    }
    void onlyLocalFileSystemsShowTheirWriters()
    {
        QFETCH(qint64, type);
        QFETCH(bool, seen);
        QCOMPARE(vex::writersSeenOn(type), seen);
    }

    // An overlay's layer folders as the mount table names them: each lower
    // layer (colons part them, "::" before the layers of data alone, "\:"
    // is a colon of a name), the upper and the work folder, the layers of
    // the newer form one an option; escapes of the table decoded (a comma
    // or a blank in a name). Another file system's options name no layer.
    void overlayLayerFoldersComeFromTheMountTable()
    {
        const QByteArray table =
            "40 28 0:41 / /merged rw,relatime - overlay overlay rw,lowerdir=/l/one:/l/t\\134:wo::/l/data,"
            "upperdir=/u/with\\054comma,workdir=/w/with\\040blank,xino=off\n"
            "41 28 0:42 / /newer rw - overlay overlay rw,lowerdir+=/n/one,lowerdir+=/n/two,datadir+=/n/data\n"
            "42 28 0:43 / /other rw - fuse.x src rw,lowerdir=/not/a/layer,upperdir=/not/either\n";
        const QList<QByteArray> expected{"/l/one", "/l/t:wo", "/l/data", "/u/with,comma", "/w/with blank",
                                         "/n/one", "/n/two", "/n/data"};
        QCOMPARE(vex::overlayLayerFolders(vex::parseMountTable(table)), expected);
    }

    // A pair on a FUSE volume (bindfs, which mirrors a folder): the volume
    // grants a lease, but a write through the folder it mirrors neither is
    // refused nor breaks it. The copy stays with the reason, nothing is
    // counted or put on record, and a write through the mirrored folder
    // into the copy or the kept copy is read at its name afterwards.
    void aPairOnAMirrorVolumeStays_data()
    {
        QTest::addColumn<QString>("onMirror"); // "both", "copy", "kept"
        QTest::addColumn<QString>("reason");
        QTest::newRow("both on the mirror") << "both" << "its volume cannot tell whether a program is writing it";
        QTest::newRow("the copy on the mirror") << "copy" << "its volume cannot tell whether a program is writing it";
        QTest::newRow("the kept copy on the mirror")
            << "kept" << "the kept copy's volume or this system cannot tell whether a program is writing it";
    }
    void aPairOnAMirrorVolumeStays()
    {
        QFETCH(QString, onMirror);
        QFETCH(QString, reason);
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        Tree t;
        const QString source = t.host("/Users/tester/Mirrored"), mirror = t.host("/Users/tester/Mirror");
        const QString copyName = "-copy\nit's", keptName = "kept \"$(x)\"";
        t.root.writeFile("/Users/tester/Mirrored/" + copyName, "same bytes");
        t.root.writeFile("/Users/tester/Mirrored/" + keptName, "same bytes");
        const QString keptOutside = t.file("/Users/tester/Documents/" + keptName, "same bytes");
        const QString copyOutside = t.file("/Users/tester/Downloads/" + copyName, "same bytes");
        MirrorVolume volume(source, mirror);
        if (!volume.failure.isEmpty())
            QSKIP(qPrintable(volume.failure));
        const QString copy = onMirror == "kept" ? copyOutside : mirror + "/" + copyName;
        const QString kept = onMirror == "copy" ? keptOutside : mirror + "/" + keptName;
        LinkRun run;
        QVERIFY(run.go({{copy, kept}}));
        QVERIFY(!isLink(copy));
        const QString unlike = run.stayedFor(copy, reason);
        QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
        // A program writes through the mirrored folder, as the volume's other
        // side (the folder, another machine) does.
        const QString written = onMirror == "kept" ? keptName : copyName;
        Tree::write(source + "/" + written, "SAME bytes");
        QCOMPARE(readThrough(onMirror == "kept" ? kept : copy), QByteArray("SAME bytes"));
        QCOMPARE(readThrough(onMirror == "kept" ? copy : kept), QByteArray("same bytes"));
        t.verify({});
    }

    // An overlay stacks a folder (the upper layer) over another: a write
    // through the overlay reaches the upper layer's file another way than
    // its own name. A pair seen through the overlay, or lying in a layer
    // folder (the copy, or the kept copy alone), stays with the reason; a
    // pair on a tmpfs of its own, and one beside the layers, is linked.
    void aPairOfAStackedVolumeStaysAndATmpfsPairIsLinked_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("reason"); // empty: linked
        QTest::newRow("through the overlay") << "overlay" << "its volume cannot tell whether a program is writing it";
        QTest::newRow("in the upper layer folder") << "upper" << "its volume cannot tell whether a program is writing it";
        QTest::newRow("the kept copy alone in the upper layer folder")
            << "kept upper" << "the kept copy's volume or this system cannot tell whether a program is writing it";
        QTest::newRow("beside the layers") << "beside" << "";
        QTest::newRow("on a tmpfs") << "tmpfs" << "";
    }
    void aPairOfAStackedVolumeStaysAndATmpfsPairIsLinked()
    {
        QFETCH(QString, place);
        QFETCH(QString, reason);
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        Tree t;
        const QString stacked = t.host("/Users/tester/Stacked"), layers = t.host("/Users/tester/Layers");
        const QString memory = t.host("/Users/tester/Memory");
        QVERIFY(QDir().mkpath(stacked) && QDir().mkpath(memory));
        vextest::TestMount overlay(vextest::TestMount::Overlay, stacked, layers);
        if (!overlay.failure.isEmpty())
            QSKIP(qPrintable(overlay.failure));
        if (::mount("tmpfs", enc(memory).constData(), "tmpfs", 0, "size=1m,mode=0755") != 0)
            QSKIP(qPrintable("no tmpfs: " + qt_error_string(errno)));
        const auto unmount = qScopeGuard([&] { ::umount2(enc(memory).constData(), MNT_DETACH); });
        const QString upper = layers + "/above/upper";
        const QString folder = place == "overlay" ? stacked + "/Docs"
            : place == "upper"                    ? upper + "/Docs"
            : place == "tmpfs"                    ? memory + "/Docs"
                                                  : t.host("/Users/tester/Documents");
        const QString keptFolder = place == "kept upper" ? upper + "/Docs" : folder;
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(keptFolder));
        const QString copy = folder + "/-copy\nit's", kept = keptFolder + "/kept \"$(x)\"";
        Tree::write(copy, "same bytes");
        Tree::write(kept, "same bytes");
        const qint64 copyBlocks = blocksOf(copy);
        LinkRun run;
        QVERIFY(run.go({{copy, kept}}));
        if (reason.isEmpty()) {
            const QList<cleanup::Failure> failures = run.worker.TakeFailures();
            QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0).reason));
            QCOMPARE(linkText(copy), enc(kept));
            QCOMPARE(run.worker.TakeFreedBytes(), copyBlocks - blocksOf(copy));
            QCOMPARE(entriesOf(copy), 1);
        } else {
            QVERIFY(!isLink(copy));
            QCOMPARE(readThrough(copy), QByteArray("same bytes"));
            const QString unlike = run.stayedFor(copy, reason);
            QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
        }
        QCOMPARE(readThrough(kept), QByteArray("same bytes"));
    }

    // The step cannot tell whether an overlay stacks the pair when the
    // mount table cannot be read, or not whole: the copy stays with the
    // reason. A table read whole that names no overlay lets it be linked.
    void aMountTableNotReadWholeLeavesThePair_data()
    {
        QTest::addColumn<QString>("table"); // "none", "folder", "too large", "no overlay"
        QTest::addColumn<bool>("linked");
        QTest::newRow("no table at its place") << "none" << false;
        QTest::newRow("a folder at its place") << "folder" << false;
        QTest::newRow("larger than any table") << "too large" << false;
        QTest::newRow("read whole, no overlay") << "no overlay" << true;
    }
    void aMountTableNotReadWholeLeavesThePair()
    {
        QFETCH(QString, table);
        QFETCH(bool, linked);
        Tree t;
        const QString kept = t.file("/Users/tester/Documents/kept \"$(x)\"", "same bytes");
        const QString copy = t.file("/Users/tester/Downloads/-copy\nit's", "same bytes");
        QTemporaryDir tables;
        const QString path = tables.filePath("mount\ntable");
        if (table == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (table != "none") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray line = "22 1 0:21 / / rw,relatime - ext4 /dev/sda1 rw\n";
            QVERIFY(f.write(table == "too large" ? line.repeated(17 * 1024 * 1024 / line.size() + 1) : line) > 0);
        }
        qputenv("VEXILON_MOUNTINFO", QFile::encodeName(path));
        const auto unset = qScopeGuard([] { qunsetenv("VEXILON_MOUNTINFO"); });
        const qint64 copyBlocks = blocksOf(copy);
        LinkRun run;
        QVERIFY(run.go({{copy, kept}}));
        if (linked) {
            const QList<cleanup::Failure> failures = run.worker.TakeFailures();
            QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0).reason));
            QCOMPARE(linkText(copy), enc(kept));
            QCOMPARE(run.worker.TakeFreedBytes(), copyBlocks - blocksOf(copy));
            t.forget(copy);
        } else {
            QVERIFY(!isLink(copy));
            const QString unlike = run.stayedFor(copy, "the list of mounted volumes cannot be read");
            QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
        }
        t.verify({});
    }

    // The table is kept between steps while the kernel tells of no change.
    // An overlay mounted after a first step, in the same mount namespace or
    // in one the process took since, is seen by the next: the pair in its
    // upper layer folder (a tmpfs, whose writers a lease sees; only the
    // table tells that the overlay writes it another way) stays.
    void aMountMadeBeforeAStepIsSeenByIt_data()
    {
        QTest::addColumn<bool>("newNamespace");
        QTest::newRow("the same mount namespace") << false;
        QTest::newRow("a mount namespace taken after the first step") << true;
    }
    void aMountMadeBeforeAStepIsSeenByIt()
    {
        QFETCH(bool, newNamespace);
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        Tree t;
        const QString firstKept = t.file("/Users/tester/Documents/first", "first bytes");
        const QString firstCopy = t.file("/Users/tester/Downloads/first", "first bytes");
        {
            LinkRun first;
            QVERIFY(first.go({{firstCopy, firstKept}}));
            QCOMPARE(linkText(firstCopy), enc(firstKept));
            t.forget(firstCopy);
        }
        if (newNamespace) {
            const QString again = vextest::privateMountNamespace();
            QVERIFY2(again.isEmpty(), qPrintable(again));
        }
        const QString stacked = t.host("/Users/tester/Stacked"), layers = t.host("/Users/tester/Layers");
        QVERIFY(QDir().mkpath(stacked));
        vextest::TestMount overlay(vextest::TestMount::Overlay, stacked, layers);
        if (!overlay.failure.isEmpty())
            QSKIP(qPrintable(overlay.failure));
        const QString folder = layers + "/above/upper/Docs";
        QVERIFY(QDir().mkpath(folder));
        const QString copy = folder + "/-copy\nit's", kept = folder + "/kept \"$(x)\"";
        Tree::write(copy, "same bytes");
        Tree::write(kept, "same bytes");
        LinkRun run;
        QVERIFY(run.go({{copy, kept}}));
        QVERIFY(!isLink(copy));
        QCOMPARE(readThrough(copy), QByteArray("same bytes"));
        const QString unlike = run.stayedFor(copy, "its volume cannot tell whether a program is writing it");
        QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
        t.verify({});
    }

    // Steps with no change of the mount table between them read it once;
    // a mount makes the next step read it again.
    void anUnchangedMountTableIsReadOnce()
    {
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        Tree t;
        QVector<QPair<QString, QString>> pairs;
        for (const char *name : {"one", "two", "three"})
            pairs.append({t.file(QStringLiteral("/Users/tester/Downloads/") + name, name),
                          t.file(QStringLiteral("/Users/tester/Documents/") + name, name)});
        // Each step a run of its own, as each clean-up is.
        const auto linked = [](const QPair<QString, QString> &pair) {
            LinkRun run;
            return run.go({pair}) && run.worker.TakeFailures().isEmpty() && linkText(pair.first) == enc(pair.second);
        };
        QVERIFY(linked(pairs[0]));
        const quint64 reading = vex::currentMountTable()->version;
        QVERIFY(linked(pairs[1]));
        QCOMPARE(vex::currentMountTable()->version, reading);
        const QString memory = t.host("/Users/tester/Memory");
        QVERIFY(QDir().mkpath(memory));
        if (::mount("tmpfs", enc(memory).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP(qPrintable("no tmpfs: " + qt_error_string(errno)));
        const auto unmount = qScopeGuard([&] { ::umount2(enc(memory).constData(), MNT_DETACH); });
        QVERIFY(linked(pairs[2]));
        QVERIFY(vex::currentMountTable()->version > reading);
        for (const auto &p : qAsConst(pairs))
            t.forget(p.first);
        t.verify({});
    }
};

QTEST_GUILESS_MAIN(TestLinkStepWriters)
#include "test_link_step_writers.moc"
