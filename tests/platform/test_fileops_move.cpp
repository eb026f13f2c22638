// Duplicate links and archive moves: they act only on what was looked at,
// never on what a path leads to later, leave no temporary names behind, and
// fit names of any length or leave the item untouched.
#include "platform/fileops/FileOps.h"
#include "platform/fileops/Move.h"
#include "tests/support/MadeLinkChecks.h"
#include "tests/support/ProgramWrites.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <memory>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

using vextest::zipEntry;

namespace {

QByteArray enc(const QString &p) { return QFile::encodeName(p); }

bool exists(const QString &p)
{
    struct stat st;
    return ::lstat(enc(p).constData(), &st) == 0;
}

bool isLink(const QString &p)
{
    struct stat st;
    return ::lstat(enc(p).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QString linkTarget(const QString &p)
{
    char buf[4096];
    const ssize_t n = ::readlink(enc(p).constData(), buf, sizeof buf);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(buf, int(n)));
}

bool write(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray read(const QString &path)
{
    if (isLink(path))
        return "<link>";
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

/// Every entry below `dir` (links not followed) with what it is: the bytes
/// of a file, "-> target" for a link, "/" for a folder.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> m;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        m.insert(p.mid(dir.size()), isLink(p) ? "-> " + enc(linkTarget(p)) : QFileInfo(p).isDir() ? "/" : read(p));
    }
    return m;
}

/// What a program opening `path` reads: through a link as well.
QByteArray readThrough(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

/// The bytes the disk gives the item at `path` (a link not followed).
qint64 blocksOf(const QString &path)
{
    struct stat st;
    return ::lstat(enc(path).constData(), &st) == 0 ? qint64(st.st_blocks) * 512 : -1;
}

/// The calling thread's swaps of two names fail as on a volume that has
/// none; other threads are left as they are. False when no filter can be set.
bool refuseSwapsOnThisThread()
{
    struct sock_filter code[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[4])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, RENAME_EXCHANGE, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog prog = {sizeof code / sizeof code[0], code};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
        && ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &prog) == 0;
}

/// Whether the German translation has words of its own for `text`.
bool translatedToGerman(const QString &text)
{
    QTranslator german;
    if (!german.load(QStringLiteral(VEX_TR_DIR "/DE/LANG_DE.qm")))
        return false;
    const QString inGerman = german.translate("FileOps", text.toUtf8().constData());
    return !inGerman.isEmpty() && inGerman != text;
}

QStringList temporaryNamesBelow(const QString &dir)
{
    QStringList found;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (vex::isTemporaryName(enc(it.fileName())))
            found << p;
    }
    return found;
}

/// Swaps the folder `inside` for a link to `outside` and back, over and over,
/// as another process could while the clean-up runs.
class FolderSwapper
{
public:
    FolderSwapper(const QString &inside, const QString &outside)
        : m_inside(enc(inside)), m_aside(enc(inside + ".aside")), m_outside(enc(outside))
    {
        m_thread = std::thread([this] {
            while (!m_stop.load()) {
                if (::rename(m_inside.constData(), m_aside.constData()) != 0)
                    continue;
                if (::symlink(m_outside.constData(), m_inside.constData()) == 0) {
                    ++m_swaps;
                    hold();
                    ::unlink(m_inside.constData());
                }
                ::rename(m_aside.constData(), m_inside.constData());
                hold();
            }
        });
    }
    ~FolderSwapper() { stop(); }
    /// Ends the swapping with the real folder back in its place.
    void stop()
    {
        if (m_thread.joinable()) {
            m_stop = true;
            m_thread.join();
        }
    }
    int swaps() const { return m_swaps.load(); }

private:
    /// Keeps a state for a few hundred microseconds, the pace of a looping
    /// shell script, while the other side runs.
    static void hold()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
        while (std::chrono::steady_clock::now() < until)
            sched_yield();
    }

    QByteArray m_inside, m_aside, m_outside;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_swaps{0};
    std::thread m_thread;
};

/// Sets the immutable or append-only flag on files and folders, and clears
/// every one it set when it goes, so no test leaves a tree nobody can remove.
class Flags
{
public:
    ~Flags()
    {
        for (const QString &p : m_set)
            apply(p, 0);
    }
    bool set(const QString &path, int flag)
    {
        m_set << path;
        return apply(path, flag);
    }
    static bool apply(const QString &path, int flag)
    {
        const int fd = ::open(enc(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        int f = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &f) == 0;
        f = flag ? (f | flag) : (f & ~(FS_IMMUTABLE_FL | FS_APPEND_FL));
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &f) == 0;
        ::close(fd);
        return ok;
    }

private:
    QStringList m_set;
};

QStringList entriesOf(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t modeOf(const QString &p)
{
    struct stat st;
    return ::lstat(enc(p).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(07777);
}

constexpr int kRounds = 100;

} // namespace

class TestFileOpsMove : public QObject
{
    Q_OBJECT
private slots:
    void duplicateLinkingNeverActsOutsideTheRoot()
    {
        vextest::ScopedRoot root;
        QTemporaryDir outside;
        const QString dups = root.path() + "/Users/tester/Dups";
        const QString kept = root.writeFile("/Users/tester/kept", "same bytes");
        for (int i = 0; i < kRounds; ++i) {
            QVERIFY(write(QString("%1/r%2/copy it's").arg(dups).arg(i), "same bytes"));
            // The outside file of the same name holds the same bytes: only
            // where it is tells it apart.
            QVERIFY(write(QString("%1/r%2/copy it's").arg(outside.path()).arg(i), "same bytes"));
        }
        const QMap<QString, QByteArray> before = snapshot(outside.path());

        QVector<vex::LinkReport> reports;
        FolderSwapper swapper(dups, outside.path());
        // The swapping is under way before the first link, however loaded the machine.
        QTRY_VERIFY_WITH_TIMEOUT(swapper.swaps() > 0, 60000);
        for (int i = 0; i < kRounds; ++i)
            reports << vex::replaceDuplicateByLink(QString("%1/r%2/copy it's").arg(dups).arg(i), kept);
        swapper.stop();
        QVERIFY(swapper.swaps() > 0);

        QCOMPARE(snapshot(outside.path()), before);
        QCOMPARE(read(kept), QByteArray("same bytes"));
        for (int i = 0; i < kRounds; ++i) {
            const QString copy = QString("%1/r%2/copy it's").arg(dups).arg(i);
            if (reports[i].replaced)
                QCOMPARE(linkTarget(copy), kept);
            else
                QCOMPARE(read(copy), QByteArray("same bytes"));
        }
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    // A copy becomes a link only to a file of its own owner that no one else
    // may change, rename or remove; any other kept file is refused, the copy
    // stays whole.
    void duplicateLinksLeadOnlyToTheOwnersOwnFile_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("folderOthers");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<bool>("fileOthers");
        QTest::addColumn<bool>("linked");
        QTest::newRow("the owner's own file") << 0755 << false << 0644 << false << true;
        QTest::newRow("in a sticky folder anyone writes") << 01777 << false << 0644 << false << true;
        QTest::newRow("another user's file") << 0755 << false << 0644 << true << false;
        QTest::newRow("in another user's folder") << 0755 << true << 0644 << false << false;
        QTest::newRow("in another user's sticky folder") << 01777 << true << 0644 << false << false;
        QTest::newRow("in a folder others write") << 0777 << false << 0644 << false << false;
        QTest::newRow("in a folder its group writes") << 0775 << false << 0644 << false << false;
        QTest::newRow("a file others write") << 0755 << false << 0646 << false << false;
        QTest::newRow("a file its group writes") << 0755 << false << 0664 << false << false;
    }
    void duplicateLinksLeadOnlyToTheOwnersOwnFile()
    {
        QFETCH(int, folderMode);
        QFETCH(bool, folderOthers);
        QFETCH(int, fileMode);
        QFETCH(bool, fileOthers);
        QFETCH(bool, linked);
        if ((folderOthers || fileOthers) && ::geteuid() != 0)
            QSKIP("giving a file to a second user needs root");
        const uid_t other = 2047;
        vextest::ScopedRoot root;
        const QString copy = root.writeFile("/Users/tester/Documents/Report.pdf", "same bytes");
        const QString kept = root.writeFile("/Users/Shared/A/Report.pdf", "same bytes");
        const QByteArray folder = QFile::encodeName(root.path() + "/Users/Shared/A");
        QVERIFY(::chmod(folder.constData(), mode_t(folderMode)) == 0);
        QVERIFY(::chmod(QFile::encodeName(kept).constData(), mode_t(fileMode)) == 0);
        if (folderOthers)
            QVERIFY(::chown(folder.constData(), other, other) == 0);
        if (fileOthers)
            QVERIFY(::chown(QFile::encodeName(kept).constData(), other, other) == 0);

        vex::KeptFolders known;
        QCOMPARE(vex::keptFileRefusal(copy, ::geteuid(), known), QString());
        const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept);
        QCOMPARE(r.replaced, linked);
        QCOMPARE(vex::keptFileRefusal(kept, ::geteuid()).isEmpty(), linked);
        // A scan's looks that carry the folders found fit answer the same,
        // the first time and again.
        for (int look = 0; look < 2; ++look)
            QCOMPARE(vex::keptFileRefusal(kept, ::geteuid(), known), vex::keptFileRefusal(kept, ::geteuid()));
        if (linked) {
            QCOMPARE(linkTarget(copy), kept);
        } else {
            QVERIFY(!r.error.isEmpty());
            QVERIFY(!QFileInfo(copy).isSymLink());
            QCOMPARE(read(copy), QByteArray("same bytes"));
        }
        QCOMPARE(read(kept), QByteArray("same bytes"));
    }

    // A folder found fit once counts again only while it is the same
    // folder: one put in its place, or a link there, is looked at afresh.
    void keptFoldersFoundFitAreTheSameFolders_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::newRow("a folder others write") << "folder";
        QTest::newRow("a link above it") << "link";
        QTest::newRow("the same folder made writable") << "mode";
    }
    void keptFoldersFoundFitAreTheSameFolders()
    {
        QFETCH(QString, replacement);
        vextest::ScopedRoot root;
        const QString folder = root.path() + "/Users/tester/Shared $(id)";
        const QString kept = root.writeFile("/Users/tester/Shared $(id)/Report.pdf", "same bytes");
        vex::KeptFolders known;
        QCOMPARE(vex::keptFileRefusal(kept, ::geteuid(), known), QString());
        if (replacement == "mode") {
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        } else {
            if (replacement == "link") {
                // The folder's own path opens a fit folder of the same name,
                // through a link above it.
                const QString home = root.path() + "/Users/tester";
                QVERIFY(QDir().rename(home, home + ".old"));
                QVERIFY(write(root.path() + "/Users/elsewhere/Shared $(id)/Report.pdf", "same bytes"));
                QVERIFY(::symlink("elsewhere", enc(home).constData()) == 0);
            } else {
                QVERIFY(QDir().rename(folder, folder + ".old"));
                QVERIFY(write(kept, "same bytes"));
                QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
            }
        }
        const QString why = vex::keptFileRefusal(kept, ::geteuid(), known);
        QVERIFY(!why.isEmpty());
        QCOMPARE(why, vex::keptFileRefusal(kept, ::geteuid()));
    }

    void archiveLinksNeverActOutsideTheRoot()
    {
        vextest::ScopedRoot root;
        QTemporaryDir outside;
        const QString big = root.path() + "/Users/tester/Big";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        QVERIFY(QDir().mkpath(target));
        for (int i = 0; i < kRounds; ++i) {
            QVERIFY(write(QString("%1/r%2/movie.mov").arg(big).arg(i), "frames"));
            QVERIFY(write(QString("%1/r%2/movie.mov").arg(outside.path()).arg(i), "outside frames"));
            // A link an earlier clean-up could have left: one the move replaces.
            QVERIFY(QFile::link("/nowhere", QString("%1/r%2/movie.mov.zip").arg(outside.path()).arg(i)));
        }
        const QMap<QString, QByteArray> before = snapshot(outside.path());

        QVector<vex::ArchiveReport> reports;
        const vex::TargetFolder prepared = vex::targetFolderAt(target);
        QVERIFY(prepared.isSet());
        FolderSwapper swapper(big, outside.path());
        QTRY_VERIFY_WITH_TIMEOUT(swapper.swaps() > 0, 60000);
        for (int i = 0; i < kRounds; ++i)
            reports << vex::moveIntoArchive(QString("%1/r%2/movie.mov").arg(big).arg(i), prepared, true);
        swapper.stop();
        QVERIFY(swapper.swaps() > 0);

        QCOMPARE(snapshot(outside.path()), before);
        for (int i = 0; i < kRounds; ++i) {
            const QString item = QString("%1/r%2/movie.mov").arg(big).arg(i);
            const vex::ArchiveReport &r = reports[i];
            if (!r.originalGone) {
                QCOMPARE(read(item), QByteArray("frames"));
                continue;
            }
            // Gone only with its archive and its link in place.
            QVERIFY2(!exists(item), qPrintable(item));
            QCOMPARE(linkTarget(item + ".zip"), r.archive);
            QCOMPARE(zipEntry(r.archive, QFileInfo(r.archive).completeBaseName().toUtf8()), QByteArray("frames"));
        }
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    // The target folder, or a folder above it, is swapped for a link to an
    // outside folder while files are archived into it: the archive is written,
    // checked and named through the folder as opened from "/" without links,
    // so nothing (not even a temporary file of the archive writing) is ever
    // made where the link leads.
    void archivesAreNeverWrittenThroughASwappedTarget_data()
    {
        QTest::addColumn<QString>("swapped");
        QTest::newRow("the target") << QString("/Users/tester/Chosen/QuarnelDir");
        QTest::newRow("a folder above the target") << QString("/Users/tester/Chosen");
    }
    void archivesAreNeverWrittenThroughASwappedTarget()
    {
        QFETCH(QString, swapped);
        vextest::ScopedRoot root;
        QTemporaryDir outside;
        const QString big = root.path() + "/Users/tester/Big";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        QVERIFY(QDir().mkpath(target));
        // Where the link leads holds a folder of the target's name too.
        QVERIFY(write(outside.path() + "/earlier.zip", "the user's"));
        QVERIFY(write(outside.path() + "/QuarnelDir/earlier.zip", "the user's"));
        const QByteArray frames(64 * 1024, 'f');
        for (int i = 0; i < kRounds; ++i)
            QVERIFY(write(QString("%1/movie %2 $(x).mov").arg(big).arg(i), frames));
        const QMap<QString, QByteArray> before = snapshot(outside.path());

        QVector<vex::ArchiveReport> reports;
        const vex::TargetFolder prepared = vex::targetFolderAt(target);
        QVERIFY(prepared.isSet());
        FolderSwapper swapper(root.path() + swapped, outside.path());
        QTRY_VERIFY_WITH_TIMEOUT(swapper.swaps() > 0, 60000);
        for (int i = 0; i < kRounds; ++i)
            reports << vex::moveIntoArchive(QString("%1/movie %2 $(x).mov").arg(big).arg(i), prepared, true);
        swapper.stop();
        // How many moves meet the target in place depends on the machine's load; one more with the
        // swapping over shows the refusals came from the swaps, not from a target that can never be used.
        const QString last = QString("%1/movie last $(x).mov").arg(big);
        QVERIFY(write(last, frames));
        const vex::ArchiveReport lastReport = vex::moveIntoArchive(last, prepared, true);
        QVERIFY2(lastReport.originalGone, qPrintable(lastReport.error));
        QVERIFY(!exists(last));
        QCOMPARE(zipEntry(lastReport.archive, QFileInfo(lastReport.archive).completeBaseName().toUtf8()), frames);

        QCOMPARE(snapshot(outside.path()), before);
        for (int i = 0; i < kRounds; ++i) {
            const QString item = QString("%1/movie %2 $(x).mov").arg(big).arg(i);
            const vex::ArchiveReport &r = reports[i];
            if (!r.originalGone) {
                QCOMPARE(read(item), frames);
                continue;
            }
            QVERIFY2(!exists(item), qPrintable(item));
            QCOMPARE(linkTarget(item + ".zip"), r.archive);
            QCOMPARE(zipEntry(r.archive, QFileInfo(r.archive).completeBaseName().toUtf8()), frames);
        }
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    void namesOfAnyLengthFitOrTheItemStays_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("takenInTarget");
        QTest::addColumn<bool>("moved");
        QTest::newRow("240") << 240 << false << true;
        QTest::newRow("241") << 241 << false << true;
        QTest::newRow("242") << 242 << false << true;
        QTest::newRow("245") << 245 << false << true;
        QTest::newRow("251") << 251 << false << true;
        QTest::newRow("251, name taken in the target") << 251 << true << false;
        QTest::newRow("252") << 252 << false << false;
        QTest::newRow("255") << 255 << false << false;
    }
    void namesOfAnyLengthFitOrTheItemStays()
    {
        QFETCH(int, length);
        QFETCH(bool, takenInTarget);
        QFETCH(bool, moved);
        vextest::ScopedRoot root;
        const QString name = QString(length - 4, QLatin1Char('m')) + ".mov";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        QVERIFY(QDir().mkpath(target));
        if (takenInTarget)
            QVERIFY(write(target + "/" + name + ".zip", "an earlier archive"));
        const QString item = root.writeFile("/Users/tester/Movies/" + name, "frames");
        const QString copy = root.writeFile("/Users/tester/Copies/" + name, "frames");
        const QString kept = root.writeFile("/Users/tester/kept", "frames");

        // A duplicate's link takes the copy's own name: it fits whatever the length.
        const vex::LinkReport linked = vex::replaceDuplicateByLink(copy, kept);
        QVERIFY2(linked.replaced, qPrintable(linked.error));
        QCOMPARE(linkTarget(copy), kept);

        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true);
        QCOMPARE(r.originalGone, moved);
        if (moved) {
            QVERIFY(!exists(item));
            QCOMPARE(linkTarget(item + ".zip"), target + "/" + name + ".zip");
            QCOMPARE(zipEntry(target + "/" + name + ".zip", enc(name)), QByteArray("frames"));
        } else {
            // Untouched, and said why.
            QCOMPARE(read(item), QByteArray("frames"));
            QVERIFY(r.error.contains("too long"));
            QVERIFY(!exists(item + ".zip"));
            QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                     takenInTarget ? 1 : 0);
        }
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    void anItemThatCannotGoWholeIsLeftUntouched_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("locked"); // below the item; "." the item, ".." its folder
        QTest::addColumn<int>("flag");
        QTest::newRow("immutable file") << false << "." << int(FS_IMMUTABLE_FL);
        QTest::newRow("append-only file") << false << "." << int(FS_APPEND_FL);
        QTest::newRow("file in an immutable folder") << false << ".." << int(FS_IMMUTABLE_FL);
        QTest::newRow("folder holding an immutable file deep") << true << "sub/$(x)/locked" << int(FS_IMMUTABLE_FL);
        QTest::newRow("folder holding an append-only folder") << true << "sub" << int(FS_APPEND_FL);
        QTest::newRow("immutable folder") << true << "." << int(FS_IMMUTABLE_FL);
    }
    void anItemThatCannotGoWholeIsLeftUntouched()
    {
        QFETCH(bool, folder);
        QFETCH(QString, locked);
        QFETCH(int, flag);
        vextest::ScopedRoot root;
        const QString movies = root.path() + "/Users/tester/Movies/it's\nhere";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        QVERIFY(QDir().mkpath(target));
        const QString item = movies + (folder ? "/-rf clip" : "/-rf clip.mov");
        if (folder) {
            QVERIFY(write(item + "/a `b`", "frames a"));
            QVERIFY(write(item + "/sub/$(x)/locked", "frames locked"));
            QVERIFY(write(item + "/sub/plain", "frames plain"));
        } else {
            QVERIFY(write(item, "frames"));
        }
        const QMap<QString, QByteArray> before = snapshot(movies);
        Flags flags;
        const QString lockedPath = locked == ".." ? movies : locked == "." ? item : item + "/" + locked;
        QVERIFY(flags.set(lockedPath, flag));

        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true);
        QVERIFY(!r.originalGone);
        QVERIFY(!r.error.isEmpty());
        // Nothing was made for it: no link, no archive, nothing half-done.
        QCOMPARE(snapshot(movies), before);
        QCOMPARE(entriesOf(target), QStringList());
    }

    // A mount in the item, or the item itself a mounted file, of whatever
    // kind: nothing is moved, nothing made, the item stays as it was.
    void aMountKeepsTheItem_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("inside"); // in a folder item; else the item is what is mounted
        using M = vextest::TestMount;
        QTest::newRow("folder inside, same file system") << int(M::Folder) << true;
        QTest::newRow("file inside, same file system") << int(M::File) << true;
        QTest::newRow("file of a tmpfs inside") << int(M::TmpfsFile) << true;
        QTest::newRow("the item, a file of the same file system") << int(M::File) << false;
        QTest::newRow("the item, a file of a tmpfs") << int(M::TmpfsFile) << false;
    }
    void aMountKeepsTheItem()
    {
        QFETCH(int, kind);
        QFETCH(bool, inside);
        const auto k = vextest::TestMount::Kind(kind);
        vextest::ScopedRoot root;
        const QString movies = root.path() + "/Users/tester/Movies";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        const QString item = movies + (inside ? "/clip `x`" : "/-clip $(x).mov");
        const QString mnt = inside ? item + "/sub/it's\nmnt" : item;
        QVERIFY(QDir().mkpath(target));
        QVERIFY(write(inside ? item + "/own" : item, "frames"));
        QVERIFY(!inside || write(item + "/sub/own", "frames"));
        QVERIFY(k == vextest::TestMount::Folder ? QDir().mkpath(mnt) : write(mnt, "x"));
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        vextest::TestMount mount(k, mnt, root.path() + "/Users/Shared");
        QVERIFY2(mount.failure.isEmpty(), qPrintable(mount.failure));
        const QMap<QString, QByteArray> before = snapshot(movies);

        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true);
        QVERIFY(!r.originalGone);
        QVERIFY2(r.error.contains("mount point"), qPrintable(r.error));
        QCOMPARE(snapshot(movies), before);
        QCOMPARE(entriesOf(target), QStringList());
    }

    // On an overlay whose layers lie on two file systems (a live system: the
    // image below, a tmpfs above) a file reports the device of its layer; it
    // is no mount point and is archived. A file bind-mounted there still
    // keeps its item.
    void anOverlayFileIsArchived_data()
    {
        QTest::addColumn<QString>("item");  // below Movies
        QTest::addColumn<bool>("bound");    // "it's\nbound" in the item bind-mounted
        QTest::newRow("a file of the layer below") << "-film $(x).mov" << false;
        QTest::newRow("a file of the layer above") << "new `x`.mov" << false;
        QTest::newRow("a folder of both layers") << "clip \"x\"" << false;
        QTest::newRow("a folder with a file bind-mounted") << "clip \"x\"" << true;
    }
    void anOverlayFileIsArchived()
    {
        QFETCH(QString, item);
        QFETCH(bool, bound);
        vextest::ScopedRoot root;
        const QString home = root.path() + "/Users/tester";
        const QString movies = home + "/Movies/";
        const QString target = home + "/Chosen/QuarnelDir";
        QVERIFY(QDir().mkpath(target));
        QVERIFY(write(movies + "-film $(x).mov", "frames"));
        QVERIFY(write(movies + "clip \"x\"/below", "frames"));
        QVERIFY(write(movies + "clip \"x\"/it's\nbound", "x"));
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        vextest::TestMount overlay(vextest::TestMount::Overlay, home, root.path() + "/layers");
        QVERIFY2(overlay.failure.isEmpty(), qPrintable(overlay.failure));
        // Written now, into the layer above.
        QVERIFY(write(movies + "new `x`.mov", "frames"));
        QVERIFY(write(movies + "clip \"x\"/above", "frames"));
        struct stat file, folder;
        QVERIFY(::lstat(enc(movies + item + (item.endsWith(".mov") ? "" : "/below")).constData(), &file) == 0
                && ::lstat(enc(movies).constData(), &folder) == 0 && file.st_dev != folder.st_dev);
        std::unique_ptr<vextest::TestMount> bind;
        if (bound) {
            bind.reset(new vextest::TestMount(vextest::TestMount::File, movies + item + "/it's\nbound", root.path()));
            QVERIFY2(bind->failure.isEmpty(), qPrintable(bind->failure));
        }
        const QMap<QString, QByteArray> before = snapshot(movies);

        const vex::ArchiveReport r = vex::moveIntoArchive(movies + item, vex::targetFolderAt(target), true);
        if (bound) {
            QVERIFY(!r.originalGone);
            QVERIFY2(r.error.contains("mount point"), qPrintable(r.error));
            QCOMPARE(snapshot(movies), before);
            QCOMPARE(entriesOf(target), QStringList());
            return;
        }
        QVERIFY2(r.originalGone && r.error.isEmpty(), qPrintable(r.error));
        QVERIFY(!exists(movies + item));
        const QString zip = target + "/" + item + ".zip";
        QCOMPARE(linkTarget(movies + item + ".zip"), zip);
        if (item.endsWith(".mov")) {
            QCOMPARE(zipEntry(zip, enc(item)), QByteArray("frames"));
        } else {
            for (const char *name : {"below", "above", "it's\nbound"})
                QCOMPARE(zipEntry(zip, name), QByteArray(qstrcmp(name, "it's\nbound") ? "frames" : "x"));
        }
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    // Something mounted in the item after the look: nothing of it goes, it
    // is back under its name with no archive or link, and why is said in
    // words the interface language has.
    void aMountMadeAfterTheLookKeepsTheItemWhole()
    {
        vextest::ScopedRoot root;
        const QString movies = root.path() + "/Users/tester/Movies";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        const QString item = movies + "/clip `x`";
        QVERIFY(QDir().mkpath(target));
        QVERIFY(write(item + "/own", "frames"));
        QVERIFY(QDir().mkpath(item + "/sub/it's mnt"));
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QMap<QString, QByteArray> before = snapshot(movies);
        static QString s_movies, s_scratch;
        static std::unique_ptr<vextest::TestMount> s_mount;
        s_movies = movies;
        s_scratch = root.path() + "/Users/Shared";
        // Mounted in the item as set aside, once it was found to hold only
        // what went into the archive.
        vex::setMoveStepHook([](const char *step) {
            if (qstrcmp(step, "aside-checked") != 0 || s_mount)
                return;
            for (const QString &n : entriesOf(s_movies))
                if (n.startsWith(".vexgone-"))
                    s_mount.reset(new vextest::TestMount(vextest::TestMount::Folder,
                                                         s_movies + "/" + n + "/sub/it's mnt", s_scratch));
        });
        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true);
        vex::setMoveStepHook(nullptr);
        const std::unique_ptr<vextest::TestMount> mount = std::move(s_mount);
        const auto unmount = qScopeGuard([&] { ::umount2(enc(item + "/sub/it's mnt").constData(), MNT_DETACH); });
        QVERIFY(mount);
        QVERIFY2(mount->failure.isEmpty(), qPrintable(mount->failure));
        QVERIFY(!r.originalGone && r.takenBack);
        QVERIFY(r.archive.isEmpty() && r.link.isEmpty());
        QCOMPARE(read(item + "/sub/it's mnt/canary"), QByteArray("canary"));
        ::umount2(enc(item + "/sub/it's mnt").constData(), MNT_DETACH);
        QCOMPARE(snapshot(movies), before);
        QCOMPARE(entriesOf(target), QStringList());
        QVERIFY2(r.error.contains("mounted"), qPrintable(r.error));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEX_TR_DIR "/DE/LANG_DE.qm")));
        const QString inGerman = german.translate("FileOps", r.error.toUtf8().constData());
        QVERIFY2(!inGerman.isEmpty() && inGerman != r.error, qPrintable(r.error));
    }

    void aRemovalThatFailsAfterAllIsTakenBack_data()
    {
        QTest::addColumn<QString>("locked"); // in the folder, once it is set aside
        QTest::addColumn<bool>("loose");     // a file beside it that can go
        QTest::newRow("a file") << "only" << true;
        QTest::newRow("a folder") << "sub" << true;
        // Entered, but nothing in it can go: nothing of the item went.
        QTest::newRow("a folder that holds all of it") << "sub" << false;
    }
    void aRemovalThatFailsAfterAllIsTakenBack()
    {
        QFETCH(QString, locked);
        QFETCH(bool, loose);
        vextest::ScopedRoot root;
        const QString movies = root.path() + "/Users/tester/Movies/two\nlines";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        QVERIFY(QDir().mkpath(target));
        const QString item = movies + "/clip $(x)";
        QVERIFY(!loose || write(item + "/only", "frames"));
        QVERIFY(write(item + "/sub/-inner", "frames"));
        const QMap<QString, QByteArray> before = snapshot(movies);
        // Locked once the look is done and the item set aside, as another
        // process could.
        static QString s_movies, s_locked;
        s_movies = movies;
        s_locked = locked;
        vex::setMoveStepHook([](const char *step) {
            if (qstrcmp(step, "original-aside") != 0)
                return;
            for (const QString &n : entriesOf(s_movies))
                if (n.startsWith(".vexgone-"))
                    Flags::apply(s_movies + "/" + n + "/" + s_locked, FS_IMMUTABLE_FL);
        });
        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true);
        vex::setMoveStepHook(nullptr);
        Flags::apply(item + "/" + locked, 0);
        QVERIFY(!r.originalGone);
        QVERIFY(r.takenBack);
        // Back as it was when nothing of it went; else its archive stays.
        const QMap<QString, QByteArray> after = snapshot(movies);
        if (after == before) {
            QVERIFY(r.link.isEmpty() && r.archive.isEmpty());
            QCOMPARE(entriesOf(target), QStringList());
            QVERIFY2(!r.error.contains("part of the item went"), qPrintable(r.error));
        } else {
            QVERIFY(loose);
            QVERIFY(!after.contains("/clip $(x).zip"));
            QCOMPARE(zipEntry(r.archive, "only"), QByteArray("frames"));
            QCOMPARE(zipEntry(r.archive, "sub/-inner"), QByteArray("frames"));
            QVERIFY2(r.error.contains("part of the item went"), qPrintable(r.error));
        }
        QVERIFY(QFileInfo(item).isDir());
    }

    // An item put back beside its taken name keeps its kind: the number
    // goes before the extension, as the system names copies.
    void aNameBesideATakenOneKeepsItsKind_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("given");
        QTest::newRow("plain") << QByteArray("Project") << 1 << QByteArray("Project 1");
        QTest::newRow("extension") << QByteArray("Film.fcpbundle") << 1 << QByteArray("Film 1.fcpbundle");
        QTest::newRow("second number") << QByteArray("Film.fcpbundle") << 12 << QByteArray("Film 12.fcpbundle");
        QTest::newRow("hidden") << QByteArray(".profile") << 1 << QByteArray(".profile 1");
        QTest::newRow("hidden, extension") << QByteArray(".config.json") << 2 << QByteArray(".config 2.json");
        QTest::newRow("several dots") << QByteArray("backup.tar.gz") << 1 << QByteArray("backup.tar 1.gz");
        QTest::newRow("trailing dot") << QByteArray("notes.") << 1 << QByteArray("notes. 1");
        QTest::newRow("hostile") << QByteArray("-rf $(id) `x` 'q'\n\".mov") << 1
                                 << QByteArray("-rf $(id) `x` 'q'\n\" 1.mov");
        QTest::newRow("not UTF-8") << QByteArray("caf\xe9\xff.doc") << 1 << QByteArray("caf\xe9\xff 1.doc");
        QByteArray accents;
        for (int i = 0; i < 125; ++i)
            accents += "\xc3\xa9";
        QTest::newRow("too long: cut at a character") << accents + ".mov" << 1 << accents.left(248) + " 1.mov";
        const QByteArray longExt = "a." + QByteArray(253, 'e');
        QTest::newRow("extension too long to keep") << longExt << 1 << longExt.left(253) + " 1";
    }
    void aNameBesideATakenOneKeepsItsKind()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, number);
        QFETCH(QByteArray, given);
        QCOMPARE(vex::nameBesideTaken(name, number), given);
    }

    // The real way there: the removal fails and the application made its
    // folder again meanwhile; the item is back beside it with its kind, and
    // the notice names it so.
    void anItemPutBackBesideItsTakenNameKeepsItsKind()
    {
        vextest::ScopedRoot root;
        const QString movies = root.path() + "/Users/tester/Movies";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        QVERIFY(QDir().mkpath(target));
        const QString item = movies + "/Film $(x).fcpbundle";
        QVERIFY(write(item + "/sub/-inner", "frames"));
        static QString s_movies, s_item;
        static bool s_done;
        s_movies = movies;
        s_item = item;
        s_done = false;
        vex::setMoveStepHook([](const char *step) {
            if (qstrcmp(step, "original-aside") != 0)
                return;
            for (const QString &n : entriesOf(s_movies))
                if (n.startsWith(".vexgone-"))
                    s_done = Flags::apply(s_movies + "/" + n + "/sub", FS_IMMUTABLE_FL)
                        && write(s_item + "/cache", "new");
        });
        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true);
        vex::setMoveStepHook(nullptr);
        const QString beside = movies + "/Film $(x) 1.fcpbundle";
        Flags::apply(beside + "/sub", 0);
        QVERIFY(s_done);
        QVERIFY(r.takenBack && !r.originalGone);
        QVERIFY2(r.error.contains("so it is now named Film $(x) 1.fcpbundle in the same folder"), qPrintable(r.error));
        QCOMPARE(read(beside + "/sub/-inner"), QByteArray("frames"));
        QCOMPARE(read(item + "/cache"), QByteArray("new"));
        QCOMPARE(entriesOf(movies), (QStringList{"Film $(x) 1.fcpbundle", "Film $(x).fcpbundle"}));
    }

    // Stopped during its removal, the item cannot be put back at all (its
    // folder refuses every new name): the reason says part of it went, not
    // that the stop came before the move, and its record stays. Once the
    // folder lets it, the next run puts back what is left, never removes it;
    // its archive stays even when an application wrote more new files into
    // it meanwhile than went.
    void aStopThatCannotPutTheItemBackSaysPartWent_data()
    {
        QTest::addColumn<int>("written"); // new files written into the item as its removal goes on
        QTest::newRow("nothing comes in") << 0;
        QTest::newRow("more comes in than went") << 12;
    }
    void aStopThatCannotPutTheItemBackSaysPartWent()
    {
        QFETCH(int, written);
        vextest::ScopedRoot root;
        const QString movies = root.path() + "/Users/tester/Movies";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        const QString journal = root.path() + "/Users/tester/Moves";
        const QString item = movies + "/clip $(x)";
        QVERIFY(QDir().mkpath(target));
        for (int i = 0; i < 8; ++i)
            QVERIFY(write(item + QString("/-part `%1`").arg(i), "frames " + QByteArray::number(i)));
        static QString s_movies;
        static bool s_locked;
        static int s_entries, s_toWrite, s_written;
        static std::atomic<bool> s_stop;
        s_movies = movies;
        s_locked = false;
        s_entries = 0;
        s_toWrite = written;
        s_written = 0;
        s_stop = false;
        vex::setMoveStepHook([](const char *step) {
            if (qstrcmp(step, "removal-recorded") == 0)
                s_locked = Flags::apply(s_movies, FS_IMMUTABLE_FL);
        });
        vex::setRemovalStepHook([] {
            ++s_entries;
            if (s_entries == 3) {
                for (const QString &n : entriesOf(s_movies))
                    if (n.startsWith(".vexgone-"))
                        for (int i = 0; i < s_toWrite; ++i)
                            s_written += write(s_movies + "/" + n + QString("/new $(%1)").arg(i),
                                               "new " + QByteArray::number(i));
            }
            if (s_entries == 4)
                s_stop = true;
        });
        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true, journal,
                                                          [] { return s_stop.load(); });
        vex::setMoveStepHook(nullptr);
        vex::setRemovalStepHook(nullptr);
        Flags::apply(movies, 0);
        if (!s_locked)
            QSKIP("this file system keeps no immutable flag");
        QCOMPARE(s_written, written);
        QVERIFY(!r.originalGone && !r.takenBack && r.partly);
        QVERIFY2(r.error.contains("before all of it was removed") && !r.error.contains("before the move"),
                 qPrintable(r.error));
        QVERIFY(!exists(item));

        QCOMPARE(vex::settleInterruptedMoves(journal), 1);
        QCOMPARE(temporaryNamesBelow(movies), QStringList());
        QVERIFY(!exists(item + ".zip"));
        int left = 0;
        for (int i = 0; i < 8; ++i) {
            const QString part = QString("-part `%1`").arg(i);
            const QByteArray bytes = "frames " + QByteArray::number(i);
            if (exists(item + "/" + part)) {
                QCOMPARE(read(item + "/" + part), bytes);
                ++left;
            }
            QCOMPARE(zipEntry(r.archive, part.toUtf8()), bytes);
        }
        QVERIFY(left > 0 && left < 8);
        for (int i = 0; i < written; ++i)
            QCOMPARE(read(item + QString("/new $(%1)").arg(i)), "new " + QByteArray::number(i));
    }

    // A file written to after it was read for the archive keeps its inode,
    // but the archive holds its older bytes: it stays, and nothing of it is
    // lost. Its size, its times or only its change time tell; when a second
    // name of it outside the item went since, which moves the change time
    // too, its bytes do.
    void aFileChangedAfterItWasArchivedStays_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("step");   // changed at this step
        QTest::addColumn<bool>("inPlace");   // rewritten at the same size, its times put back; else appended to
        QTest::addColumn<bool>("outside");   // with a second name outside the item, removed once rewritten
        QTest::newRow("a file item, appended to") << false << "zip-placed" << false << false;
        QTest::newRow("a file item, rewritten in place") << false << "link-made" << true << false;
        QTest::newRow("a file in a folder, rewritten in place") << true << "zip-placed" << true << false;
        QTest::newRow("a file in a folder, appended to as the removal begins") << true << "aside-checked" << false
                                                                              << false;
        QTest::newRow("a file item, rewritten, its outside name gone") << false << "link-made" << true << true;
        QTest::newRow("a file in a folder, rewritten, its outside name gone") << true << "zip-placed" << true << true;
        QTest::newRow("a file in a folder, rewritten, its outside name gone as the removal begins")
            << true << "aside-checked" << true << true;
    }
    void aFileChangedAfterItWasArchivedStays()
    {
        QFETCH(bool, folder);
        QFETCH(QString, step);
        QFETCH(bool, inPlace);
        QFETCH(bool, outside);
        vextest::ScopedRoot root;
        const QString movies = root.path() + "/Users/tester/Movies";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        QVERIFY(QDir().mkpath(target));
        const QString item = movies + "/clip $(x)";
        const QString own = folder ? item + "/-own it's" : item;
        QVERIFY(write(own, "frames"));
        QVERIFY(!folder || write(item + "/other", "more frames"));
        const QString second = root.path() + "/Users/tester/Backup/-second name";
        QVERIFY(!outside || (QDir().mkpath(root.path() + "/Users/tester/Backup")
                             && ::link(enc(own).constData(), enc(second).constData()) == 0));
        static QString s_step, s_movies, s_rel, s_second;
        static bool s_inPlace, s_changed;
        s_step = step;
        s_movies = movies;
        s_rel = folder ? "/-own it's" : "";
        s_inPlace = inPlace;
        s_second = outside ? second : QString();
        s_changed = false;
        // Under its own name or the one it is set aside under.
        vex::setMoveStepHook([](const char *at) {
            if (s_step != at || s_changed)
                return;
            for (const QString &n : entriesOf(s_movies)) {
                if (n != "clip $(x)" && !n.startsWith(".vexgone-"))
                    continue;
                const QByteArray path = enc(s_movies + "/" + n + s_rel);
                struct stat was, now;
                if (::lstat(path.constData(), &was) != 0)
                    continue;
                const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | (s_inPlace ? 0 : O_APPEND));
                if (fd < 0)
                    continue;
                // Again until the change time moves on, whatever its grain.
                do {
                    s_changed = ::pwrite(fd, s_inPlace ? "FRAMES" : "!", s_inPlace ? 6 : 1, 0) > 0;
                    const struct timespec times[2] = {was.st_atim, was.st_mtim};
                    s_changed = s_changed && (!s_inPlace || ::futimens(fd, times) == 0) && ::fstat(fd, &now) == 0;
                } while (s_changed && s_inPlace && now.st_ctim.tv_sec == was.st_ctim.tv_sec
                         && now.st_ctim.tv_nsec == was.st_ctim.tv_nsec);
                ::close(fd);
                s_changed = s_changed && (s_second.isEmpty() || ::unlink(enc(s_second).constData()) == 0);
            }
        });
        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true);
        vex::setMoveStepHook(nullptr);
        QVERIFY(s_changed);
        QVERIFY(!r.originalGone);
        QCOMPARE(read(own), QByteArray(inPlace ? "FRAMES" : "frames!"));
        QVERIFY(!exists(item + ".zip"));
        if (r.archive.isEmpty()) {
            QCOMPARE(entriesOf(target), QStringList());
            QCOMPARE(read(item + "/other"), QByteArray(folder ? "more frames" : "<missing>"));
        } else {
            // Part of it went: the archive holds it, and the older bytes.
            QVERIFY(folder);
            QCOMPARE(zipEntry(r.archive, "-own it's"), QByteArray("frames"));
            QCOMPARE(zipEntry(r.archive, "other"), QByteArray("more frames"));
        }
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEX_TR_DIR "/DE/LANG_DE.qm")));
        const QString why = r.error.section("; ", 0, 0);
        const QString inGerman = german.translate("FileOps", why.toUtf8().constData());
        QVERIFY2(!inGerman.isEmpty() && inGerman != why, qPrintable(r.error));
        QVERIFY2(r.error.contains("changed"), qPrintable(r.error));
    }

    // A file of many names whose bytes are those archived goes with its
    // item, though a name of it went since it was read (this removal's own,
    // or another's outside the item).
    void aFileOfManyNamesAsArchivedGoes_data()
    {
        QTest::addColumn<bool>("outside"); // its second name lies outside the item, and goes meanwhile
        QTest::newRow("both names in the item") << false;
        QTest::newRow("a name outside, gone meanwhile") << true;
    }
    void aFileOfManyNamesAsArchivedGoes()
    {
        QFETCH(bool, outside);
        vextest::ScopedRoot root;
        const QString item = root.path() + "/Users/tester/Movies/clip $(x)";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        QVERIFY(QDir().mkpath(target));
        QVERIFY(write(item + "/-take `1`", "frames"));
        static QString s_second;
        s_second = outside ? root.path() + "/Users/tester/-second" : item + "/take\n2";
        QVERIFY(::link(enc(item + "/-take `1`").constData(), enc(s_second).constData()) == 0);
        vex::setMoveStepHook([](const char *at) {
            if (qstrcmp(at, "zip-placed") == 0 && !s_second.contains("/Movies/"))
                ::unlink(enc(s_second).constData());
        });
        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true);
        vex::setMoveStepHook(nullptr);
        QVERIFY2(r.originalGone, qPrintable(r.error));
        QVERIFY(!exists(item) && !exists(s_second));
        QCOMPARE(zipEntry(r.archive, "-take `1`"), QByteArray("frames"));
    }

    void anArchiveIsNeverReadableByMoreThanItsItem_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("itemMode");
        QTest::addColumn<int>("innerMode"); // a file deep in a folder
        QTest::addColumn<int>("aboveMode"); // the folder that holds the item
        QTest::addColumn<int>("archiveMode");
        QTest::newRow("file 0600") << false << 0600 << 0 << 0755 << 0600;
        QTest::newRow("file 0644") << false << 0644 << 0 << 0755 << 0644;
        QTest::newRow("file 0640") << false << 0640 << 0 << 0755 << 0640;
        QTest::newRow("file 0755") << false << 0755 << 0 << 0755 << 0644;
        QTest::newRow("file 0604") << false << 0604 << 0 << 0755 << 0600;
        QTest::newRow("file 0644 in a 0700 folder") << false << 0644 << 0 << 0700 << 0600;
        QTest::newRow("file 0644 in a 0750 folder") << false << 0644 << 0 << 0750 << 0640;
        QTest::newRow("folder, all readable") << true << 0755 << 0644 << 0755 << 0644;
        QTest::newRow("folder, a 0600 file deep") << true << 0755 << 0600 << 0755 << 0600;
        QTest::newRow("folder 0700") << true << 0700 << 0644 << 0755 << 0600;
        QTest::newRow("folder in a 0711 folder") << true << 0755 << 0644 << 0711 << 0644;
        QTest::newRow("folder in a 0700 folder") << true << 0755 << 0644 << 0700 << 0600;
    }
    void anArchiveIsNeverReadableByMoreThanItsItem()
    {
        QFETCH(bool, folder);
        QFETCH(int, itemMode);
        QFETCH(int, innerMode);
        QFETCH(int, aboveMode);
        QFETCH(int, archiveMode);
        vextest::ScopedRoot root;
        static QString s_target;
        static mode_t s_widest;
        s_target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        s_widest = 0;
        QVERIFY(QDir().mkpath(s_target));
        // Every folder from the root down lets everyone search it, but the
        // one that holds the item.
        for (const QString &d : {root.path(), root.path() + "/Users", root.path() + "/Users/tester"})
            QVERIFY(::chmod(enc(d).constData(), 0755) == 0);
        // Big enough that libzip writes in several pieces.
        QByteArray frames;
        for (int i = 0; i < 100000; ++i)
            frames += QByteArray::number(i * 7919) + ' ';
        const QString item = root.path() + (folder ? "/Users/tester/Movies/it's" : "/Users/tester/Movies/it's.mov");
        if (folder) {
            QVERIFY(write(item + "/open", frames));
            QVERIFY(write(item + "/deep/er/inner", frames));
            QVERIFY(::chmod(enc(item + "/deep/er/inner").constData(), mode_t(innerMode)) == 0);
        } else {
            QVERIFY(write(item, frames));
        }
        QVERIFY(::chmod(enc(item).constData(), mode_t(itemMode)) == 0);
        QVERIFY(::chmod(enc(root.path() + "/Users/tester/Movies").constData(), mode_t(aboveMode)) == 0);
        // Every file in the target folder, at each step of the writing.
        vex::setMoveStepHook([](const char *) {
            for (const QString &n : entriesOf(s_target))
                s_widest |= modeOf(s_target + "/" + n);
        });
        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(s_target), true);
        vex::setMoveStepHook(nullptr);
        QVERIFY2(r.originalGone, qPrintable(r.error));
        QCOMPARE(int(modeOf(r.archive)), archiveMode);
        QCOMPARE(int(s_widest & ~mode_t(archiveMode)), 0);
        QCOMPARE(zipEntry(r.archive, folder ? "deep/er/inner" : "it's.mov"), frames);
    }

    // A second user, in the group the archive gets or not, reads the archive
    // only where that user could read the item.
    void anArchiveIsReadOnlyByWhoCouldReadItsItem_data()
    {
        QTest::addColumn<int>("itemMode");
        QTest::addColumn<bool>("archivesGroup"); // the item has the group the archive gets
        QTest::addColumn<bool>("oneUserAcl");    // read for one other user
        QTest::addColumn<int>("aboveMode");      // the folder that holds the item
        QTest::addColumn<bool>("readerInGroup"); // the reader is in the archive's group
        QTest::addColumn<bool>("itemReadable");  // what the fixture is: the reader can read the item
        QTest::newRow("0640 of another group, the archive's shared by the reader")
            << 0640 << false << false << 0755 << true << false;
        QTest::newRow("0600 with a one-user ACL, reader in the group") << 0600 << true << true << 0755 << true << false;
        QTest::newRow("0644 in a 0700 folder") << 0644 << true << false << 0700 << false << false;
        QTest::newRow("0644 in open folders") << 0644 << true << false << 0755 << false << true;
        QTest::newRow("0640 of the archive's group, reader in it") << 0640 << true << false << 0755 << true << true;
    }
    void anArchiveIsReadOnlyByWhoCouldReadItsItem()
    {
        QFETCH(int, itemMode);
        QFETCH(bool, archivesGroup);
        QFETCH(bool, oneUserAcl);
        QFETCH(int, aboveMode);
        QFETCH(bool, readerInGroup);
        QFETCH(bool, itemReadable);
        if (::geteuid() != 0)
            QSKIP("giving files to other groups and reading as another user needs root");
        const uid_t reader = 12345;
        const gid_t otherGroup = 23456;
        vextest::ScopedRoot root;
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        QVERIFY(QDir().mkpath(target));
        const QString item = root.writeFile("/Users/tester/Movies/-it's $(x).mov", "frames");
        for (const QString &d : {root.path(), root.path() + "/Users", root.path() + "/Users/tester",
                                 root.path() + "/Users/tester/Chosen", target})
            QVERIFY(::chmod(enc(d).constData(), 0755) == 0);
        QVERIFY(::chmod(enc(root.path() + "/Users/tester/Movies").constData(), mode_t(aboveMode)) == 0);
        // The group an archive made here gets: the folder's when it passes its
        // group on, else the creator's.
        struct stat t;
        QVERIFY(::stat(enc(target).constData(), &t) == 0);
        const gid_t archiveGroup = (t.st_mode & S_ISGID) ? t.st_gid : ::getegid();
        QVERIFY(::chown(enc(item).constData(), 0, archivesGroup ? archiveGroup : otherGroup) == 0);
        QVERIFY(::chmod(enc(item).constData(), mode_t(itemMode)) == 0);
        // Owner rw, user 54321 r, group none, mask r, others none.
        if (oneUserAcl && !vextest::setAcl(item, "system.posix_acl_access",
                                           {{0x01, 6, quint32(-1)}, {0x02, 4, 54321}, {0x04, 0, quint32(-1)},
                                            {0x10, 4, quint32(-1)}, {0x20, 0, quint32(-1)}}))
            QSKIP(qPrintable("this file system keeps no ACLs: " + QString(strerror(errno))));
        const std::vector<gid_t> groups = readerInGroup ? std::vector<gid_t>{archiveGroup} : std::vector<gid_t>{};
        const bool readsItem = vextest::exitCodeAs(reader, groups, "/bin/cat", {item}) == 0;
        QCOMPARE(readsItem, itemReadable);

        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true);
        QVERIFY2(r.originalGone, qPrintable(r.error));
        struct stat a;
        QVERIFY(::stat(enc(r.archive).constData(), &a) == 0);
        QCOMPARE(a.st_gid, archiveGroup);
        QCOMPARE(vextest::exitCodeAs(reader, groups, "/bin/cat", {r.archive}) == 0, readsItem);
    }

    // The chosen folder passes a default ACL on to what is made in it; the
    // archive is still readable only by whom the item's own bits let read it.
    void anArchiveTakesNoAclOfItsFolder_data()
    {
        QTest::addColumn<quint16>("named"); // what the folder's ACL names: 0x02 a user, 0x08 a group
        QTest::newRow("a user named by the folder") << quint16(0x02);
        QTest::newRow("a group named by the folder") << quint16(0x08);
    }
    void anArchiveTakesNoAclOfItsFolder()
    {
        QFETCH(quint16, named);
        if (::geteuid() != 0)
            QSKIP("giving files to other groups and reading as another user needs root");
        const uid_t reader = 7778;
        const std::vector<gid_t> readerGroups{7779};
        vextest::ScopedRoot root;
        const QString chosen = root.path() + "/Users/tester/Chosen";
        const QString target = chosen + "/QuarnelDir";
        const QString item = root.writeFile("/Users/tester/Movies/-it's $(x).mov", "private frames");
        QVERIFY(QDir().mkpath(chosen));
        for (const QString &d : {root.path(), root.path() + "/Users", root.path() + "/Users/tester", chosen,
                                 root.path() + "/Users/tester/Movies"})
            QVERIFY(::chmod(enc(d).constData(), 0755) == 0);
        const quint32 id = named == 0x02 ? quint32(reader) : quint32(readerGroups[0]);
        if (!vextest::setAcl(chosen, "system.posix_acl_default",
                             {{0x01, 7, quint32(-1)}, {named, 7, id}, {0x04, 5, quint32(-1)}, {0x10, 7, quint32(-1)},
                              {0x20, 5, quint32(-1)}}))
            QSKIP(qPrintable("this file system keeps no ACLs: " + QString(strerror(errno))));
        // Made in the chosen folder, the target folder passes it on in turn;
        // sticky, as a target folder is made.
        QVERIFY(QDir().mkpath(target));
        QVERIFY(::chmod(enc(target).constData(), S_ISVTX | 0775) == 0);
        struct stat t;
        QVERIFY(::stat(enc(target).constData(), &t) == 0);
        const gid_t archiveGroup = (t.st_mode & S_ISGID) ? t.st_gid : ::getegid();
        QVERIFY(::chown(enc(item).constData(), 0, archiveGroup) == 0);
        QVERIFY(::chmod(enc(item).constData(), 0640) == 0);
        QVERIFY(vextest::exitCodeAs(reader, readerGroups, "/bin/cat", {item}) != 0);

        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true);
        QVERIFY2(r.originalGone, qPrintable(r.error));
        QCOMPARE(zipEntry(r.archive, "-it's $(x).mov"), QByteArray("private frames"));
        QCOMPARE(int(modeOf(r.archive)), 0640);
        QVERIFY(vextest::exitCodeAs(reader, readerGroups, "/bin/cat", {r.archive}) != 0);
        QVERIFY(!vextest::hasAcl(r.archive, "system.posix_acl_access"));
    }

    // A member of a team folder moves the user's private note into a folder
    // item while it is archived: the note never lies in an archive the member
    // may read, and is never lost. Left where it was put, in the item, which
    // then stays, and the user is told.
    void aFileMovedInWhileArchivedStaysOutOfReach_data()
    {
        QTest::addColumn<QString>("step"); // the member moves it at this step; empty: a watcher does
        QTest::newRow("after the look") << "item-looked";
        QTest::newRow("after the archive is written") << "zip-written";
        QTest::newRow("as the removal begins") << "aside-checked";
        QTest::newRow("an inotify watcher, as the archive appears") << QString();
    }
    void aFileMovedInWhileArchivedStaysOutOfReach()
    {
        QFETCH(QString, step);
        if (::geteuid() != 0)
            QSKIP("giving files to other groups and acting as another user needs root");
        constexpr uid_t member = 12346;
        constexpr gid_t teamGroup = 23457;
        vextest::ScopedRoot root;
        const QString team = root.path() + "/Users/Shared/Team";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        const QString item = team + "/Plans $(x)";
        const QString note = team + "/-note it's";
        const QByteArray words = "private words";
        // Big enough that the archive takes a while to write.
        QByteArray plans;
        for (int i = 0; i < 200000; ++i)
            plans += QByteArray::number(i * 7919) + ' ';
        // One file: a count of what is left cannot tell the note from it.
        const QByteArray own = "a `c`";
        QVERIFY(write(item + "/" + own, plans));
        QVERIFY(write(note, words));
        QVERIFY(QDir().mkpath(target));
        for (const QString &d : {root.path(), root.path() + "/Users", root.path() + "/Users/tester",
                                 root.path() + "/Users/tester/Chosen", target, root.path() + "/Users/Shared"})
            QVERIFY(::chmod(enc(d).constData(), 0755) == 0);
        // The team may write in its folder and in the item; the note is the user's alone.
        for (const QString &d : {team, item})
            QVERIFY(::chown(enc(d).constData(), 0, teamGroup) == 0 && ::chmod(enc(d).constData(), 0775) == 0);
        QVERIFY(::chmod(enc(note).constData(), 0600) == 0);
        QVERIFY(vextest::exitCodeAs(member, {teamGroup}, "/bin/cat", {note}) != 0);

        const QString movedTo = item + "/-note it's";
        static QString s_step, s_from, s_team;
        static bool s_moved;
        s_step = step;
        s_from = note;
        s_team = team;
        s_moved = false;
        const vextest::ProgramForAnyUser watcherProgram(QStringLiteral(MOVE_WATCHER));
        QVERIFY(!watcherProgram.path.isEmpty());
        vextest::AsUser watcher(member, {teamGroup});
        QByteArray said;
        if (step.isEmpty()) {
            watcher.start(watcherProgram.path, {target, note, movedTo});
            QVERIFY2(watcher.waitForStarted(60000), qPrintable(watcher.errorString()));
            QTRY_VERIFY_WITH_TIMEOUT((said += watcher.readAllStandardOutput()).contains("ready"), 60000);
        } else {
            // Into the item, under its own name or the one it is set aside under.
            vex::setMoveStepHook([](const char *at) {
                if (s_step != at)
                    return;
                for (const QString &n : entriesOf(s_team))
                    if (n == "Plans $(x)" || n.startsWith(".vexgone-"))
                        s_moved = vextest::exitCodeAs(member, {teamGroup}, "/bin/mv",
                                                      {"-T", "--", s_from, s_team + "/" + n + "/-note it's"})
                            == 0;
            });
        }
        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true);
        vex::setMoveStepHook(nullptr);
        if (step.isEmpty()) {
            QVERIFY(watcher.waitForFinished(60000));
            qInfo("the watcher said: %s", (said + watcher.readAllStandardOutput()).simplified().constData());
        }

        // Every archive that holds the note is the user's alone; the member
        // reads none of them.
        QStringList holding;
        for (const QString &n : entriesOf(target)) {
            if (zipEntry(target + "/" + n, "-note it's") == words) {
                holding << n;
                QCOMPARE(int(modeOf(target + "/" + n)), 0600);
                QVERIFY(!vextest::hasAcl(target + "/" + n, "system.posix_acl_access"));
                QVERIFY(vextest::exitCodeAs(member, {teamGroup}, "/bin/cat", {target + "/" + n}) != 0);
            }
        }
        // Nothing is lost: the note, and the item's file, is in place or in an archive.
        const bool noteInItem = read(movedTo) == words;
        QVERIFY(read(note) == words || noteInItem || !holding.isEmpty());
        bool kept = read(item + "/" + own) == plans;
        for (const QString &n : entriesOf(target))
            kept = kept || zipEntry(target + "/" + n, own) == plans;
        QVERIFY(kept);
        if (!step.isEmpty()) {
            // Moved in where the look did not see it: left there, with the item.
            QVERIFY(s_moved);
            QVERIFY(noteInItem);
        }
        if (noteInItem) {
            QVERIFY(!r.originalGone);
            QVERIFY(!r.error.isEmpty());
            QVERIFY(!isLink(item + ".zip"));
        }
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    // A move asks what a removal asks: a file a made link leads to, or any
    // file of a user whose record cannot be read, is neither archived nor
    // removed; it stays whole with the reason, and the target folder is
    // left as it was. A plain file still moves.
    void aFileAMadeLinkMayLeadToStaysWhereItIs_data()
    {
        QTest::addColumn<QString>("item");   // below Movies
        QTest::addColumn<QString>("kept");   // the file a made link leads to, below Movies; empty: none
        QTest::addColumn<bool>("damaged");   // a byte of the record flipped
        QTest::addColumn<QString>("why");    // empty: the item moves
        QTest::newRow("a made link's file") << "-rf it's.mov" << "-rf it's.mov" << false
                                            << "a link a clean-up made leads to it";
        QTest::newRow("a made link's file deep in a folder")
            << "clips $(x)" << "clips $(x)/a\nb/`kept`.mov" << false
            << "clips $(x)/a\nb/`kept`.mov stays: a link a clean-up made leads to it";
        QTest::newRow("a file of a user whose record is damaged") << "plain.mov" << "" << true
                                                                  << "MadeLinks.record is damaged";
        QTest::newRow("a folder of a user whose record is damaged") << "clips $(x)" << "" << true
                                                                    << "MadeLinks.record is damaged";
        QTest::newRow("a plain file") << "plain.mov" << "" << false << "";
        QTest::newRow("a plain folder") << "clips $(x)" << "" << false << "";
    }
    void aFileAMadeLinkMayLeadToStaysWhereItIs()
    {
        QFETCH(QString, item);
        QFETCH(QString, kept);
        QFETCH(bool, damaged);
        QFETCH(QString, why);
        vextest::ScopedRoot root;
        const QString movies = root.path() + "/Users/tester/Movies/";
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        const QString pictures = root.path() + "/Users/tester/Pictures/";
        QVERIFY(QDir().mkpath(target));
        QVERIFY(QDir().mkpath(QFileInfo(vex::madeLinkRecordPath()).path()));
        // The item, its files; one of them, or a file elsewhere, kept for a
        // made link that stands in Pictures.
        const QString keptFile = kept.isEmpty() ? pictures + "kept" : movies + kept;
        QVERIFY(write(keptFile, "frames kept"));
        if (item.startsWith("clips")) {
            QVERIFY(write(movies + item + "/plain", "frames plain"));
            QVERIFY(write(movies + item + "/-rf/deeper", "frames deeper"));
        } else if (movies + item != keptFile) {
            QVERIFY(write(movies + item, "frames plain"));
        }
        QVERIFY(write(pictures + "copy \"x\"", "frames kept"));
        QVERIFY(madelinks::linkAsACleanUpDoes(pictures + "copy \"x\"", keptFile));
        if (damaged) {
            // Written whole, then put back with a byte flipped, as a new file.
            QVERIFY(vex::settleMadeLinkRecord());
            const QString record = vex::madeLinkRecordPath();
            QByteArray bytes = read(record);
            QVERIFY(bytes.startsWith("VexilonMac made links"));
            bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 1);
            QVERIFY(write(record + ".new", bytes));
            QVERIFY(::rename(enc(record + ".new").constData(), enc(record).constData()) == 0);
        }
        const QMap<QString, QByteArray> before = snapshot(movies);

        const vex::ArchiveReport r = vex::moveIntoArchive(movies + item, vex::targetFolderAt(target), true);
        QCOMPARE(madelinks::readThrough(pictures + "copy \"x\""), QByteArray("frames kept"));
        if (why.isEmpty()) {
            QVERIFY2(r.originalGone, qPrintable(r.error));
            QVERIFY(!exists(movies + item));
            QCOMPARE(entriesOf(target), QStringList{item + ".zip"});
            return;
        }
        QVERIFY(!r.originalGone);
        QVERIFY2(r.error.endsWith(why), qPrintable(r.error));
        if (why.contains(" stays: "))
            QVERIFY2(r.error.startsWith(movies + item + "/"), qPrintable(r.error));
        QCOMPARE(snapshot(movies), before);
        QCOMPARE(entriesOf(target), QStringList());
    }

    // A move without a record finds nothing it may take for a leftover of
    // its own: names of the form its temporary names have, no record naming
    // them, stay whatever they hold.
    void namesOfOurFormNoRecordNamesStay()
    {
        vextest::ScopedRoot root;
        const QString target = root.path() + "/Users/tester/Chosen/QuarnelDir";
        const QString movies = root.path() + "/Users/tester/Movies";
        const QString item = root.writeFile("/Users/tester/Movies/movie.mov", "frames");
        // Of the very form an interrupted run's would have: a partial
        // archive (libzip's own temporary beside it), a finished one never
        // renamed, a link never renamed over.
        const QStringList formed{target + "/.vexzip-0a1b2c3d4e", target + "/.vexzip-0a1b2c3d4e.Ab3XyZ",
                                 target + "/.vexzip-zzzzzzzzzz"};
        const QString formedLink = movies + "/.vexlink-0123456789";
        for (const QString &p : formed)
            QVERIFY(write(p, "the user's"));
        QVERIFY(QFile::link(target + "/gone.zip", formedLink));
        // Other names, a folder of our form, a finished archive, and a
        // folder named as a set-aside original.
        const QStringList users{target + "/.vexzip-short", target + "/earlier.zip", target + "/vexzip-0a1b2c3d4e",
                                movies + "/.vexlink-0123456789.txt", movies + "/.vexlink-ABCDEFGHIJ",
                                movies + "/.vexgone-short", movies + "/.vexgone-abcdefghij/inner/data"};
        for (const QString &p : users)
            QVERIFY(write(p, "the user's"));
        QVERIFY(QDir().mkpath(target + "/.vexzip-9999999999"));
        // Another user's, of our form (only root can give them to another user).
        QStringList others;
        if (::geteuid() == 0) {
            others = QStringList{target + "/.vexzip-1111111111", movies + "/.vexlink-2222222222"};
            QVERIFY(write(others.first(), "theirs"));
            QVERIFY(QFile::link(target + "/theirs.zip", others.last()));
            for (const QString &p : others)
                QVERIFY(::lchown(enc(p).constData(), 4242, 4242) == 0);
        }

        const vex::ArchiveReport r = vex::moveIntoArchive(item, vex::targetFolderAt(target), true);
        QVERIFY2(r.originalGone, qPrintable(r.error));
        for (const QString &p : formed + users)
            QCOMPARE(read(p), QByteArray("the user's"));
        QCOMPARE(QFile::symLinkTarget(formedLink), target + "/gone.zip");
        for (const QString &p : others)
            QVERIFY2(exists(p), qPrintable(p));
        QVERIFY(QFileInfo(target + "/.vexzip-9999999999").isDir());
        QCOMPARE(zipEntry(target + "/movie.mov.zip", "movie.mov"), QByteArray("frames"));
    }

    void linkReplacesOnlyTheFileThatWasCompared()
    {
        vextest::ScopedRoot root;
        const QString kept = root.writeFile("/Users/tester/kept", "same bytes");
        const QString copy = root.writeFile("/Users/tester/Dups/copy", "same bytes");
        // The copy is replaced by another file of other bytes once the
        // compare is done (a hook stands in for the other process).
        static QString s_copy;
        s_copy = copy;
        vex::setMoveStepHook([](const char *step) {
            if (qstrcmp(step, "link-made") != 0)
                return;
            QFile::remove(s_copy);
            write(s_copy, "new bytes of the user's");
        });
        const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept);
        vex::setMoveStepHook(nullptr);
        QVERIFY(!r.replaced);
        QCOMPARE(read(copy), QByteArray("new bytes of the user's"));
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    // A program writes into the copy, or into the kept file, while the step
    // runs: one that opens it at the step named (and so waits until the
    // step lets go of it, except while the link is recorded, which happens
    // before the step holds either file), or one that has held it open, or
    // mapped it shared and writable, since before. No link is made, each
    // file keeps what was written into it, and the reason is said.
    void aFileWrittenWhileComparedStaysAsWritten_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("intoKept");
        for (const bool intoKept : {false, true}) {
            const char *file = intoKept ? "the kept file" : "the copy";
            QTest::addRow("%s, opened as the compare ends", file) << "copies-compared" << "opened" << intoKept;
            QTest::addRow("%s, opened as the link is recorded, its times put back", file)
                << "recorded" << "times put back" << intoKept;
            QTest::addRow("%s, opened before the swap", file) << "link-made" << "opened" << intoKept;
            QTest::addRow("%s, held open by another program since before", file) << "" << "held" << intoKept;
            QTest::addRow("%s, mapped shared and writable since before", file) << "" << "mapped" << intoKept;
        }
    }
    void aFileWrittenWhileComparedStaysAsWritten()
    {
        QFETCH(QString, step);
        QFETCH(QString, how);
        QFETCH(bool, intoKept);
        vextest::ScopedRoot root;
        const QString kept = root.writeFile("/Users/tester/Documents/kept \"$(x)\"", "same bytes");
        const QString copy = root.writeFile("/Users/tester/Downloads/-copy\nit's", "same bytes");
        const QString other = root.writeFile("/Users/tester/Desktop/other copy", "same bytes");
        // Files written long ago: a write now would show in their stamps,
        // however fine or coarse the clock, unless its times are put back.
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        for (const QString &p : {kept, copy, other})
            QVERIFY(::utimensat(AT_FDCWD, enc(p).constData(), old, AT_SYMLINK_NOFOLLOW) == 0);
        const QString written = intoKept ? kept : copy;
        vextest::WritingProgram program(written, how);
        QVERIFY(program.ready());
        program.opensAt(step.toUtf8());
        // Opened while the step has the link recorded (the clean-up's record
        // takes a few milliseconds).
        const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept, [&](const vex::LinkAbout &, QString *) {
            if (step == "recorded")
                program.opensNow();
            return true;
        });
        // Each program writes once the step has let go.
        QVERIFY(program.writes());
        const QByteArray now = program.written();
        // A copy compared after the write is compared with what the kept
        // file holds now.
        const vex::LinkReport later = vex::replaceDuplicateByLink(other, kept);
        vex::setMoveStepHook(nullptr);
        QVERIFY(!r.replaced);
        // Written while the link was recorded: the compare that follows sees it.
        QCOMPARE(r.error, step == "recorded" ? QStringLiteral("the files differ")
                          : intoKept         ? QStringLiteral("the kept copy is in use by another program")
                                             : QStringLiteral("it is in use by another program"));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEX_TR_DIR "/DE/LANG_DE.qm")));
        const QString inGerman = german.translate("FileOps", r.error.toUtf8().constData());
        QVERIFY2(!inGerman.isEmpty() && inGerman != r.error, qPrintable(r.error));
        QCOMPARE(read(copy), intoKept ? QByteArray("same bytes") : now);
        QCOMPARE(read(kept), intoKept ? now : QByteArray("same bytes"));
        QCOMPARE(later.replaced, !intoKept);
        QCOMPARE(read(other), intoKept ? QByteArray("same bytes") : QByteArray("<link>"));
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
        // A program that opened the file while the step held it waited for it.
        QCOMPARE(program.waited(), how == "opened");
    }

    // The kept file's folder is renamed away, or swapped for a folder
    // holding a file of the same name, size and times with other bytes,
    // once the step compared the two (or once it swapped the copy out):
    // the copy is back whole at its name, never a link that leads nowhere
    // or to other bytes, and the reason is said.
    void aLinkReadsTheVeryFileCompared_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("lookAlike");
        QTest::newRow("the folder renamed away after the compare") << "copies-compared" << false;
        QTest::newRow("the folder renamed away once the copy is swapped out") << "link-swapped" << false;
        QTest::newRow("the folder swapped for a look-alike after the compare") << "copies-compared" << true;
        QTest::newRow("the folder swapped for a look-alike once the copy is swapped out") << "link-swapped" << true;
    }
    void aLinkReadsTheVeryFileCompared()
    {
        QFETCH(QString, step);
        QFETCH(bool, lookAlike);
        vextest::ScopedRoot root;
        const QString folder = root.path() + "/Users/tester/Documents";
        const QString kept = root.writeFile("/Users/tester/Documents/kept \"$(x)\"", "same bytes");
        const QString copy = root.writeFile("/Users/tester/Downloads/-copy\nit's", "same bytes");
        static QString s_folder, s_kept;
        static QByteArray s_step;
        static bool s_lookAlike = false;
        static std::atomic<int> s_done{0};
        s_folder = folder;
        s_kept = kept;
        s_step = step.toUtf8();
        s_lookAlike = lookAlike;
        s_done = 0;
        vex::setMoveStepHook([](const char *at) {
            if (s_done != 0 || qstrcmp(at, s_step.constData()) != 0)
                return;
            struct stat st;
            if (::stat(enc(s_kept).constData(), &st) != 0
                || ::rename(enc(s_folder).constData(), enc(s_folder + " moved").constData()) != 0)
                return;
            if (s_lookAlike) {
                const struct timespec times[2] = {st.st_atim, st.st_mtim};
                if (!write(s_kept, "SAME bytes") || ::utimensat(AT_FDCWD, enc(s_kept).constData(), times, 0) != 0)
                    return;
            }
            ++s_done;
        });
        const auto unhook = qScopeGuard([] { vex::setMoveStepHook(nullptr); });
        const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept);
        vex::setMoveStepHook(nullptr);
        QCOMPARE(s_done.load(), 1);
        QVERIFY(!r.replaced);
        QCOMPARE(r.error, QStringLiteral("the kept copy moved during the clean-up"));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(VEX_TR_DIR "/DE/LANG_DE.qm")));
        QVERIFY(!german.translate("FileOps", r.error.toUtf8().constData()).isEmpty());
        QCOMPARE(read(copy), QByteArray("same bytes"));
        QCOMPARE(read(folder + " moved/kept \"$(x)\""), QByteArray("same bytes"));
        QCOMPARE(read(kept), lookAlike ? QByteArray("SAME bytes") : QByteArray("<missing>"));
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    // A program puts a folder at the copy's name once the step swapped the
    // copy out, and the step must then put the copy back (its kept file
    // moved, or the copy was opened for writing under the name it was
    // swapped to, meanwhile): the folder keeps the name, the copy is beside
    // it under a name the user sees and is told, and nothing is left under a
    // hidden temporary name.
    void aFolderPutAtTheLinksNameStaysInSight_data()
    {
        QTest::addColumn<bool>("copyWritten");
        QTest::newRow("the kept file's folder renamed away") << false;
        QTest::newRow("the copy opened for writing where it was swapped to") << true;
    }
    void aFolderPutAtTheLinksNameStaysInSight()
    {
        QFETCH(bool, copyWritten);
        vextest::ScopedRoot root;
        const QString folder = root.path() + "/Users/tester/Documents";
        const QString kept = root.writeFile("/Users/tester/Documents/kept", "same bytes");
        const QString copy = root.writeFile("/Users/tester/Downloads/-copy\nit's", "same bytes");
        static QString s_folder, s_copy;
        static bool s_copyWritten = false;
        static vextest::LateWriter *s_writer = nullptr;
        static std::atomic<int> s_done{0};
        vextest::LateWriter writer;
        s_folder = folder;
        s_copy = copy;
        s_copyWritten = copyWritten;
        s_writer = &writer;
        s_done = 0;
        vex::setMoveStepHook([](const char *at) {
            if (s_done != 0 || qstrcmp(at, "link-swapped") != 0)
                return;
            if (::unlink(enc(s_copy).constData()) != 0 || !QDir().mkdir(s_copy) || !write(s_copy + "/notes", "notes"))
                return;
            if (s_copyWritten) {
                const QString downloads = QFileInfo(s_copy).path();
                const QStringList swappedTo = QDir(downloads).entryList({".vexlink-*"}, QDir::Files | QDir::Hidden);
                if (swappedTo.size() != 1)
                    return;
                s_writer->start(downloads + "/" + swappedTo.first(), "SAME");
            } else if (::rename(enc(s_folder).constData(), enc(s_folder + " moved").constData()) != 0) {
                return;
            }
            ++s_done;
        });
        const auto unhook = qScopeGuard([] { vex::setMoveStepHook(nullptr); });
        const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept);
        vex::setMoveStepHook(nullptr);
        QCOMPARE(s_done.load(), 1);
        QVERIFY(!r.replaced);
        QCOMPARE(read(copy + "/notes"), QByteArray("notes"));
        const QString downloads = QFileInfo(copy).path();
        const QStringList there = entriesOf(downloads);
        QCOMPARE(there.size(), 2);
        QVERIFY(there.contains(QFileInfo(copy).fileName()));
        QString beside;
        for (const QString &n : there)
            if (n != QFileInfo(copy).fileName())
                beside = n;
        QVERIFY2(!beside.startsWith('.'), qPrintable(beside));
        QVERIFY2(r.error.contains(beside), qPrintable(r.error));
        if (copyWritten) {
            QVERIFY(writer.waited());
            QVERIFY(writer.finish());
            QCOMPARE(read(kept), QByteArray("same bytes"));
        }
        QCOMPARE(read(downloads + "/" + beside), copyWritten ? QByteArray("SAME bytes") : QByteArray("same bytes"));
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    // A program saves under the copy's name, or the kept file's, as the
    // step swaps the copy for its link: a save whose name already leads to
    // the link goes, without waiting, into the kept file the link reads,
    // and the link stays; one that opened the copy before is the copy's,
    // which is back whole at its name, the kept file as it was.
    void aSaveLandsWhereItsNameLeads_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("underKeptName");
        QTest::addColumn<bool>("linkStays");
        QTest::newRow("the copy's name, opened once the copy is swapped out") << "link-swapped" << false << true;
        QTest::newRow("the kept file, opened once the copy is swapped out") << "link-swapped" << true << true;
        QTest::newRow("the copy's name, opened as the link is made") << "link-made" << false << false;
        QTest::newRow("the copy's name, opened just before the swap") << "link-checked" << false << false;
    }
    void aSaveLandsWhereItsNameLeads()
    {
        QFETCH(QString, step);
        QFETCH(bool, underKeptName);
        QFETCH(bool, linkStays);
        vextest::ScopedRoot root;
        const QByteArray whole(1 << 20, 'k');
        const QByteArray save = "36 bytes saved under the copy's name";
        const QString kept = root.writeFile("/Users/tester/Documents/kept \"$(x)\"", whole);
        const QString copy = root.writeFile("/Users/tester/Downloads/-copy\nit's", whole);
        const qint64 copyBlocks = blocksOf(copy);
        static vextest::LateWriter *s_writer = nullptr;
        static QString s_named;
        static QByteArray s_step, s_save;
        vextest::LateWriter writer;
        s_writer = &writer;
        s_named = underKeptName ? kept : copy;
        s_step = step.toUtf8();
        s_save = save;
        vex::setMoveStepHook([](const char *at) {
            if (!s_writer || qstrcmp(at, s_step.constData()) != 0)
                return;
            s_writer->start(s_named, s_save, false, true);
            s_writer = nullptr;
        });
        const auto unhook = qScopeGuard([] {
            vex::setMoveStepHook(nullptr);
            s_writer = nullptr;
        });
        const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept);
        vex::setMoveStepHook(nullptr);
        QVERIFY2(!s_writer, "the program never opened the file");
        QVERIFY(writer.finish());
        QCOMPARE(readThrough(s_named), save);
        QCOMPARE(r.replaced, linkStays);
        if (linkStays) {
            QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
            QCOMPARE(linkTarget(copy), kept);
            QCOMPARE(readThrough(copy), save);
            QCOMPARE(read(kept), save);
            QCOMPARE(r.freedBytes, copyBlocks - blocksOf(copy));
            // Its name led to the link: nothing of the step's held it up.
            QVERIFY(!writer.waited());
        } else {
            QCOMPARE(r.error, QStringLiteral("it is in use by another program"));
            QCOMPARE(read(copy), save);
            QCOMPARE(read(kept), whole);
            QCOMPARE(r.freedBytes, qint64(0));
        }
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    // A save an on-access scanner holds: the kernel counts the program as a
    // writer from the start of its open, yet the open reaches the step's
    // lease only once the scanner lets it through, here once the step has
    // ended. Wherever in the step it started, the save lands under the name
    // it opened and in no file that no name leads to.
    void aSaveAScannerHoldsLandsUnderItsName_data()
    {
        QTest::addColumn<QString>("step"); // empty: before the step
        QTest::addColumn<bool>("underKeptName");
        QTest::addColumn<bool>("linkStays");
        QTest::newRow("the copy, opened before the step") << "" << false << false;
        QTest::newRow("the copy, opened as the compare ends") << "copies-compared" << false << false;
        QTest::newRow("the copy, opened as the link is made") << "link-made" << false << false;
        QTest::newRow("the copy, opened just before the swap") << "link-checked" << false << false;
        QTest::newRow("the kept file, opened as the compare ends") << "copies-compared" << true << false;
        QTest::newRow("the kept file, opened just before the swap") << "link-checked" << true << true;
    }
    void aSaveAScannerHoldsLandsUnderItsName()
    {
        QFETCH(QString, step);
        QFETCH(bool, underKeptName);
        QFETCH(bool, linkStays);
        vextest::ScopedRoot root;
        const QByteArray whole(1 << 16, 'k');
        const QByteArray save = "saved while a scanner looked";
        const QString kept = root.writeFile("/Users/tester/Documents/kept", whole);
        const QString copy = root.writeFile("/Users/tester/Downloads/-copy\nit's", whole);
        const QString named = underKeptName ? kept : copy;
        vextest::ScannedSave program(named);
        if (!program.unavailable().isEmpty())
            QSKIP(qPrintable(program.unavailable()));
        static vextest::ScannedSave *s_program = nullptr;
        static QByteArray s_step, s_save;
        static std::atomic<int> s_held{0};
        s_program = &program;
        s_step = step.toUtf8();
        s_save = save;
        s_held = 0;
        vex::setMoveStepHook([](const char *at) {
            if (!s_program || qstrcmp(at, s_step.constData()) != 0)
                return;
            s_held = s_program->opensNow(s_save) ? 1 : -1;
            s_program = nullptr;
        });
        const auto unhook = qScopeGuard([] {
            vex::setMoveStepHook(nullptr);
            s_program = nullptr;
        });
        if (step.isEmpty())
            s_held = program.opensNow(save) ? 1 : -1;
        const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept);
        vex::setMoveStepHook(nullptr);
        QCOMPARE(s_held.load(), 1);
        program.letGo();
        QVERIFY(program.finish());
        QCOMPARE(readThrough(named), save);
        QCOMPARE(r.replaced, linkStays);
        if (linkStays) {
            QCOMPARE(linkTarget(copy), kept);
            QCOMPARE(readThrough(copy), save);
        } else {
            QCOMPARE(r.error, underKeptName ? QStringLiteral("the kept copy is in use by another program")
                                            : QStringLiteral("it is in use by another program"));
            QCOMPARE(r.freedBytes, qint64(0));
            QCOMPARE(read(underKeptName ? copy : kept), whole);
        }
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    // The copy leaves its name once the temporary link is made: renamed to
    // name~ by an editor that saves anew under the name, moved to another
    // folder, or removed. Nothing is put at the name and nothing counted;
    // the copy stays where it went, and a save under the name later is a
    // file of its own, never the kept file.
    void aCopyThatLeftItsNameGetsNoLink_data()
    {
        QTest::addColumn<QString>("wentTo"); // empty: removed
        QTest::newRow("renamed to name~, then saved anew") << "/Users/tester/Downloads/-copy\nit's~";
        QTest::newRow("moved to another folder") << "/Users/tester/Desktop/-copy\nit's";
        QTest::newRow("removed") << "";
    }
    void aCopyThatLeftItsNameGetsNoLink()
    {
        QFETCH(QString, wentTo);
        vextest::ScopedRoot root;
        const QString kept = root.writeFile("/Users/tester/Documents/kept", "same bytes");
        const QString copy = root.writeFile("/Users/tester/Downloads/-copy\nit's", "same bytes");
        QVERIFY(QDir().mkpath(root.path() + "/Users/tester/Desktop"));
        static QString s_copy, s_went;
        static std::atomic<int> s_done{0};
        s_copy = copy;
        s_went = wentTo.isEmpty() ? QString() : root.path() + wentTo;
        s_done = 0;
        vex::setMoveStepHook([](const char *at) {
            if (s_done != 0 || qstrcmp(at, "link-made") != 0)
                return;
            if (s_went.isEmpty() ? ::unlink(enc(s_copy).constData()) == 0
                                 : ::rename(enc(s_copy).constData(), enc(s_went).constData()) == 0)
                ++s_done;
        });
        const auto unhook = qScopeGuard([] { vex::setMoveStepHook(nullptr); });
        const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept);
        vex::setMoveStepHook(nullptr);
        QCOMPARE(s_done.load(), 1);
        QVERIFY(!r.replaced);
        QCOMPARE(r.error, QStringLiteral("it was moved or removed during the clean-up"));
        QVERIFY(translatedToGerman(r.error));
        QCOMPARE(r.freedBytes, qint64(0));
        QVERIFY(!exists(copy));
        if (!s_went.isEmpty())
            QCOMPARE(read(s_went), QByteArray("same bytes"));
        QVERIFY(write(copy, "saved anew"));
        QVERIFY(!isLink(copy));
        QCOMPARE(read(copy), QByteArray("saved anew"));
        QCOMPARE(read(kept), QByteArray("same bytes"));
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    // Another program holds a lease on the copy or on the kept copy, as a
    // file server does to learn of any other opener: both stay as they are,
    // and the step says the file is in use.
    void aFileLeasedByAnotherProgramIsInUse_data()
    {
        QTest::addColumn<bool>("onKept");
        QTest::newRow("the copy") << false;
        QTest::newRow("the kept copy") << true;
    }
    void aFileLeasedByAnotherProgramIsInUse()
    {
        QFETCH(bool, onKept);
        vextest::ScopedRoot root;
        const QString kept = root.writeFile("/Users/tester/Documents/kept", "same bytes");
        const QString copy = root.writeFile("/Users/tester/Downloads/-copy\nit's", "same bytes");
        const QByteArray leased = enc(onKept ? kept : copy);
        int ready[2], done[2];
        QVERIFY(::pipe2(ready, O_CLOEXEC) == 0 && ::pipe2(done, O_CLOEXEC) == 0);
        const pid_t holder = ::fork();
        QVERIFY(holder >= 0);
        if (holder == 0) {
            // Another program: it keeps its lease whatever opener it is told
            // of, until the test lets it end (or ends itself).
            ::close(ready[0]);
            ::close(done[1]);
            ::signal(SIGIO, SIG_IGN);
            const int fd = ::open(leased.constData(), O_RDWR | O_CLOEXEC);
            const char ok = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0 ? 1 : 0;
            char c = 0;
            if (::write(ready[1], &ok, 1) == 1)
                (void)!::read(done[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(done[0]);
        auto endHolder = qScopeGuard([&] {
            ::close(done[1]);
            ::waitpid(holder, nullptr, 0);
            ::close(ready[0]);
        });
        char ok = 0;
        QVERIFY(::read(ready[0], &ok, 1) == 1);
        if (!ok)
            QSKIP("no write lease is granted here");
        const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept);
        // Its files are read only once it let go: any open would wait for it.
        endHolder.dismiss();
        ::close(done[1]);
        QCOMPARE(::waitpid(holder, nullptr, 0), holder);
        ::close(ready[0]);
        QVERIFY(!r.replaced);
        QCOMPARE(r.error, onKept ? QStringLiteral("the kept copy is in use by another program")
                                 : QStringLiteral("it is in use by another program"));
        QCOMPARE(r.freedBytes, qint64(0));
        QCOMPARE(read(copy), QByteArray("same bytes"));
        QCOMPARE(read(kept), QByteArray("same bytes"));
    }

    // A volume that cannot swap two names in one step (stood in for by a
    // filter that refuses the swap to the thread running the step): a copy
    // stays, as a plain rename over it could not be taken back, and the
    // reason says so; the link beside an archived item still replaces its
    // old link so.
    void aVolumeWithoutASwapKeepsTheCopy_data()
    {
        QTest::addColumn<bool>("archiveLink");
        QTest::newRow("a duplicate") << false;
        QTest::newRow("the old link beside an archived item") << true;
    }
    void aVolumeWithoutASwapKeepsTheCopy()
    {
        QFETCH(bool, archiveLink);
        vextest::ScopedRoot root;
        const QString kept = root.writeFile("/Users/tester/Documents/kept", "same bytes");
        const QString copy = root.writeFile("/Users/tester/Downloads/-copy\nit's", "same bytes");
        const QString link = root.path() + "/Users/tester/Downloads/movie.mov.zip";
        QVERIFY(QFile::link(root.path() + "/elsewhere", link));
        bool filtered = false, placed = false;
        QString why;
        vex::LinkReport r;
        std::thread([&] {
            filtered = refuseSwapsOnThisThread();
            if (filtered && archiveLink)
                placed = vex::placeLink(kept, link, &why);
            else if (filtered)
                r = vex::replaceDuplicateByLink(copy, kept);
        }).join();
        if (!filtered)
            QSKIP("no seccomp filter can be set here to stand in for such a volume");
        if (archiveLink) {
            QVERIFY2(placed, qPrintable(why));
            QCOMPARE(linkTarget(link), kept);
        } else {
            QVERIFY(!r.replaced);
            QCOMPARE(r.error, QStringLiteral("its volume cannot swap it for a link in one step"));
            QVERIFY(translatedToGerman(r.error));
            QCOMPARE(r.freedBytes, qint64(0));
            QCOMPARE(linkTarget(link), root.path() + "/elsewhere");
        }
        QCOMPARE(read(copy), QByteArray("same bytes"));
        QCOMPARE(read(kept), QByteArray("same bytes"));
        QCOMPARE(temporaryNamesBelow(root.path()), QStringList());
    }

    // A kept file that is no longer there is said to be gone, wherever on
    // its way it went missing.
    void aKeptFileGoneIsSaidToBeGone_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::newRow("the file") << "/Users/tester/Documents/kept";
        QTest::newRow("its folder") << "/Users/tester/Documents";
    }
    void aKeptFileGoneIsSaidToBeGone()
    {
        QFETCH(QString, removed);
        vextest::ScopedRoot root;
        const QString kept = root.writeFile("/Users/tester/Documents/kept", "same bytes");
        const QString copy = root.writeFile("/Users/tester/Downloads/copy", "same bytes");
        QVERIFY(QFileInfo(root.path() + removed).isDir() ? QDir(root.path() + removed).removeRecursively()
                                                         : QFile::remove(root.path() + removed));
        const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept);
        QVERIFY(!r.replaced);
        QCOMPARE(r.error, QStringLiteral("the kept copy is gone"));
        QCOMPARE(vex::keptFileRefusal(kept, ::geteuid()), QStringLiteral("the kept copy is gone"));
        QCOMPARE(read(copy), QByteArray("same bytes"));
    }
};

QTEST_GUILESS_MAIN(TestFileOpsMove)
#include "test_fileops_move.moc"
