// Where each user's record of the links the clean-up made lies, and who may
// move it: it is found from the home itself (wherever the home lies) and
// trusted only while no one else can rename a folder on the way from the
// home down; otherwise no link is made and no file of that user goes. A
// removal with root's rights asks each file's owner's record alone, and
// gives a file back only into that owner's own folders. Every rewrite asks
// the same guard, and the guard knows a path however it is spelled.
#include "common/GlobalApp.h"
#include "common/Globals.h"
#include "dialogs/DialogGlobals.h"
#include "platform/Environment.h"
#include "platform/LinkRecords.h"
#include "platform/Paths.h"
#include "platform/Plist.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/Move.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/QThreadRemoveFile.h"
#include "scan/cleanup/RemovalRun.h"
#include "scan/cleanup/UniversalThin.h"
#include "tests/cleanup/CleanupFixture.h"
#include "tests/support/ContainerLayouts.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace cleanuptest;

namespace {

constexpr uid_t kMember = 2047; // another user, in the team group
constexpr gid_t kTeam = 2048;
constexpr uid_t kThird = 2049;  // a user with no part in any of it

struct Run {
    QThreadRemoveFile worker;
    QSignalSpy finish{&worker, &QThreadRemoveFile::OnSlimFinish};

    void go(const QStringList &files, const QStringList &large = {}, const QString &target = {},
            const QStringList &universal = {})
    {
        const int before = finish.count();
        vex::TargetFolder folder = target.isEmpty() ? vex::TargetFolder() : vex::targetFolderAt(target);
        worker.OnSlimmingProcessStart(files, folder, !target.isEmpty(), !target.isEmpty(), !target.isEmpty(),
                                      universal, {}, large);
        QTRY_COMPARE_WITH_TIMEOUT(finish.count(), before + 1, 60000);
    }
    QStringList failureLines()
    {
        QStringList out;
        for (const cleanup::Failure &f : worker.TakeFailures())
            out << cleanup::FailureLine(f);
        return out;
    }
};

/// The second user of the tests: an account of the machine's with a home
/// of its own (mapped under the root), or null.
const struct passwd *accountWithAHome()
{
    const struct passwd *pw = ::getpwnam("nobody");
    return pw && pw->pw_uid != 0 && pw->pw_dir[0] == '/' && QByteArray(pw->pw_dir) != "/" ? pw : nullptr;
}

using vextest::ScopedHome;

QByteArray enc(const QString &p) { return QFile::encodeName(p); }

/// What `path` reads, a link followed; "<missing>" when nothing does.
QByteArray readsThrough(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString linkTarget(const QString &path)
{
    char buf[4096];
    const ssize_t n = ::readlink(enc(path).constData(), buf, sizeof buf);
    return n > 0 ? QFile::decodeName(QByteArray(buf, int(n))) : QString();
}

struct stat statOf(const QString &path)
{
    struct stat st {};
    ::lstat(enc(path).constData(), &st);
    return st;
}

bool setOwner(const QString &path, uid_t uid, gid_t gid)
{
    return ::lchown(enc(path).constData(), uid, gid) == 0;
}

/// Lets other users reach `path` through every folder from the root down.
bool openWayTo(const QString &root, const QString &path)
{
    for (QString up = path; up.startsWith(root); up = QFileInfo(up).path())
        if (::chmod(enc(up).constData(), 0755) != 0)
            return false;
    return true;
}

/// `copy` made a link to `kept` as the clean-up does, and on record.
bool linkAsACleanUpDoes(const QString &copy, const QString &kept)
{
    const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept);
    return r.replaced && vex::recordMadeLinks({{copy, kept, r.keptDev, r.keptIno}});
}

/// `copy` made a link holding `target` (spelled as given, as an earlier
/// version could), and on record.
bool linkAsRecorded(const QString &copy, const QString &target)
{
    struct stat st;
    return ::stat(enc(target).constData(), &st) == 0 && ::unlink(enc(copy).constData()) == 0
        && ::symlink(enc(target).constData(), enc(copy).constData()) == 0
        && vex::recordMadeLinks({{copy, target, st.st_dev, st.st_ino}});
}

/// Every entry below `base`, links not followed, with what it holds and
/// whose it is: a folder another user owns changes under no one's eyes.
QMap<QString, QByteArray> snapshot(const QString &base)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const struct stat st = statOf(p);
        QByteArray what = QByteArray::number(st.st_uid) + ' ' + QByteArray::number(st.st_mode, 8) + ' ';
        what += S_ISLNK(st.st_mode) ? "link:" + enc(linkTarget(p)) : S_ISDIR(st.st_mode) ? "dir" : readsThrough(p);
        out.insert(p, what);
    }
    return out;
}

QStringList matching(const QStringList &lines, const QString &part)
{
    QStringList out;
    for (const QString &l : lines)
        if (l.contains(part))
            out << l;
    return out;
}

/// The step a move's journal is first on record at, with what its folder
/// then held.
QString g_journalFolder;
QStringList g_journalSeen;
void noteJournal(const char *step)
{
    if (qstrcmp(step, "move-recorded") == 0)
        g_journalSeen = QDir(g_journalFolder).entryList(QDir::Files | QDir::Hidden);
}

/// The second user's home under the root, hers and reachable by her, with
/// a kept file of hers in Movies, another file beside it, and a made link
/// in Downloads on her record (written by root for her).
struct HerFiles {
    uid_t uid = 0;
    gid_t gid = 0;
    QString home, kept, other, link, state;
    QByteArray clip;
};
bool prepareHer(Tree &t, const struct passwd *pw, HerFiles *her)
{
    her->uid = pw->pw_uid;
    her->gid = pw->pw_gid;
    her->home = t.host(QFile::decodeName(pw->pw_dir));
    her->state = her->home + "/Library/Application Support/.VexilonMac";
    her->clip = "frames of \"$(id)\" her clip\n";
    if (!QDir().mkpath(her->home + "/Movies") || !QDir().mkpath(her->home + "/Downloads")
        || !openWayTo(t.root.path(), her->home))
        return false;
    for (const QString &p : {her->home, her->home + "/Movies", her->home + "/Downloads"})
        if (!setOwner(p, her->uid, her->gid))
            return false;
    her->kept = t.file(QFile::decodeName(pw->pw_dir) + "/Movies/clip `id`.mov", her->clip);
    her->other = t.file(QFile::decodeName(pw->pw_dir) + "/Movies/other.mov", "her other file");
    her->link = her->home + "/Downloads/clip `id`.mov";
    const struct stat st = statOf(her->kept);
    return setOwner(her->kept, her->uid, her->gid) && setOwner(her->other, her->uid, her->gid)
        && ::symlink(enc(her->kept).constData(), enc(her->link).constData()) == 0
        && vex::changeMadeLinks(her->uid, {{her->link, her->kept, st.st_dev, st.st_ino, 0}}, {});
}

/// Runs `act` on a thread of its own; whether it ended is asked by the
/// test (a run that waits for good is left behind, never joined).
class Background
{
public:
    explicit Background(std::function<void()> act)
        : m_thread([this, act] {
              act();
              m_done = true;
          })
    {
    }
    ~Background()
    {
        if (m_done)
            m_thread.join();
        else
            m_thread.detach();
    }
    bool done() const { return m_done; }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

constexpr quint32 bit(int cap) { return quint32(1) << cap; }
constexpr quint32 kOverFiles = bit(CAP_CHOWN) | bit(CAP_DAC_OVERRIDE) | bit(CAP_DAC_READ_SEARCH) | bit(CAP_FOWNER);
constexpr quint32 kTakingIds = bit(CAP_SETUID) | bit(CAP_SETGID);

/// Runs a program as `uid` keeping the capabilities `caps` in effect, as an
/// administrator's start with file capabilities does; with no `caps`, as
/// that user's ordinary run.
class AsUserWith : public QProcess
{
public:
    AsUserWith(uid_t uid, quint32 caps) : m_uid(uid), m_caps(caps) {}

protected:
    void setupChildProcess() override
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        data[0].permitted = data[0].effective = data[0].inheritable = m_caps;
        if (::prctl(PR_SET_KEEPCAPS, 1, 0, 0, 0) != 0 || ::setgroups(0, nullptr) != 0
            || ::setresgid(m_uid, m_uid, m_uid) != 0 || ::setresuid(m_uid, m_uid, m_uid) != 0
            || ::syscall(SYS_capset, &header, data) != 0)
            ::_exit(99);
        // Through the program's start: ambient, as the file's would be.
        for (int cap = 0; cap < 32; ++cap)
            if ((m_caps & bit(cap)) && ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, cap, 0, 0) != 0)
                ::_exit(99);
    }

private:
    uid_t m_uid;
    quint32 m_caps;
};

/// Runs the removal of `items` in a process of its own as `uid` with `caps`;
/// what it said, "" and the reason when it did not end well.
QByteArray removeAs(uid_t uid, quint32 caps, const QStringList &items)
{
    const vextest::ProgramForAnyUser program(QStringLiteral(REMOVAL_CHILD));
    AsUserWith run(uid, caps);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program.path, QStringList{"-", "remove"} + items);
    const bool ended = run.waitForFinished(120000);
    const QByteArray said = run.readAll();
    return ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 && said.contains("done\n")
        ? said
        : "<failed> " + said;
}

/// Bytes and owner of `path` as they are, links not followed.
QByteArray ownerAndBytes(const QString &path)
{
    const struct stat st = statOf(path);
    return QByteArray::number(st.st_uid) + ' ' + QByteArray::number(qulonglong(st.st_nlink)) + ' ' + readsThrough(path);
}


/// One line of a record of links made as its reader takes it: the fields,
/// then their check.
QByteArray recordLine(const QByteArray &fields)
{
    return fields + ' ' + QByteArray::number(qChecksum(fields.constData(), uint(fields.size())), 16) + '\n';
}

/// The fields of an entry's line: `op`, the paths in hex digits (no target
/// when null), then `numbers`.
QByteArray entryFields(char op, const QString &link, const QString &target, const QVector<qulonglong> &numbers = {})
{
    QByteArray f = QByteArray(1, op) + ' ' + enc(link).toHex();
    if (!target.isNull())
        f += ' ' + enc(target).toHex();
    for (const qulonglong n : numbers)
        f += ' ' + QByteArray::number(n);
    return f;
}

/// `name` in her state folder made anew as her own file holding `bytes`;
/// taken away when `bytes` is null.
bool putHers(const HerFiles &her, const QString &name, const QByteArray &bytes)
{
    const QString at = her.state + '/' + name, fresh = at + ".new";
    if (bytes.isNull())
        return !QFileInfo::exists(at) || QFile::remove(at);
    QFile f(fresh);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return setOwner(fresh, her.uid, her.gid) && ::chmod(enc(fresh).constData(), 0600) == 0
        && ::rename(enc(fresh).constData(), enc(at).constData()) == 0;
}

/// The hash a removal once gave a path to find it in a user's record: fixed,
/// so anyone could compute it. Taken eight bytes of characters a step; each
/// step can be undone, which is what namesOfOneFixedHash needs.
namespace fixedhash {
constexpr quint64 kMul = 0xff51afd7ed558ccdull;
quint64 step(quint64 h, quint64 word)
{
    h = (h ^ word) * kMul;
    return h ^ (h >> 29);
}
quint64 mixed(quint64 k)
{
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ull;
    return k ^ (k >> 33);
}
quint64 ofPath(const QString &path)
{
    const char *p = reinterpret_cast<const char *>(path.constData());
    size_t n = size_t(path.size()) * sizeof(QChar);
    quint64 h = 0x9e3779b97f4a7c15ull ^ n;
    for (; n >= 8; p += 8, n -= 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        h = step(h, w);
    }
    quint64 tail = 0;
    std::memcpy(&tail, p, n);
    return mixed(h ^ tail);
}
} // namespace fixedhash

/// `count` names of files in the folder `folder` (spelled with its closing
/// '/') whose paths all share one value of fixedhash::ofPath: a number, then
/// four characters solved from it. Each name is a valid file name (no NUL,
/// no '/', no lone surrogate) and spelled alike once encoded and decoded.
QStringList namesOfOneFixedHash(const QString &folder, int count)
{
    // Whole steps: the last four characters are the last step alone.
    QString stem = QStringLiteral("f");
    while ((folder.size() + stem.size() + 6 + 4) % 4 != 0)
        stem += QLatin1Char('_');
    quint64 inverse = fixedhash::kMul; // of the multiplier, by Newton's steps
    for (int k = 0; k < 6; ++k)
        inverse *= 2 - fixedhash::kMul * inverse;
    const quint64 wanted = 0x5eed5eed5eed5eedull; // the state before the last mixing
    const quint64 unshifted = wanted ^ (wanted >> 29) ^ (wanted >> 58);
    QStringList out;
    for (int i = 0; out.size() < count && i < 10 * count; ++i) {
        QString path = folder + stem + QString::number(1000000 + i).mid(1) + QStringLiteral("____");
        const int last = path.size() - 4;
        const char *p = reinterpret_cast<const char *>(path.constData());
        quint64 h = 0x9e3779b97f4a7c15ull ^ (size_t(path.size()) * sizeof(QChar));
        for (int at = 0; at < last; at += 4, p += 8) {
            quint64 w;
            std::memcpy(&w, p, 8);
            h = fixedhash::step(h, w);
        }
        const quint64 word = (unshifted * inverse) ^ h;
        std::memcpy(reinterpret_cast<char *>(path.data() + last), &word, 8);
        bool valid = true;
        for (int k = last; k < path.size(); ++k) {
            const ushort c = path.at(k).unicode();
            valid = valid && c != 0 && c != '/' && !QChar::isSurrogate(c);
        }
        const QString name = path.mid(folder.size());
        if (valid && QFile::decodeName(QFile::encodeName(name)) == name)
            out << name;
    }
    return out;
}

/// What was done to the folder watched by `watch` (inotify) itself since
/// last asked: 'o' for each opening, 'c' for each closing.
QByteArray folderEvents(int watch)
{
    QByteArray out;
    alignas(struct inotify_event) char buf[4096];
    for (ssize_t n; (n = ::read(watch, buf, sizeof buf)) > 0;)
        for (const char *p = buf; p < buf + n;) {
            const auto *e = reinterpret_cast<const struct inotify_event *>(p);
            if (e->len == 0)
                out += (e->mask & IN_OPEN) ? "o" : (e->mask & IN_CLOSE_NOWRITE) ? "c" : "";
            p += sizeof(struct inotify_event) + e->len;
        }
    return out;
}

} // namespace

class TestMadeLinkHomes : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        bRiroZuzedovStop = false;
        FreeDuplicateSlimList();
    }

    // A folder on the way from the home down that a team may write in:
    // a member renames the user's state folder aside (or puts something in
    // its place), or the record is where it was and merely can no longer be
    // trusted. The run makes no link (the copy stays, the notice names it
    // with the reason), and no regular file of the user goes: the download
    // a made link leads to survives, and so does everything else of theirs.
    // The journal of archive moves shares the folder: no move is made.
    void anOpenFolderAboveTheRecordHoldsTheUsersFiles_data()
    {
        QTest::addColumn<QString>("open");  // the folder the team may write in, from the home
        QTest::addColumn<QString>("moved"); // what the member moves aside ("" nothing)
        QTest::addColumn<QString>("put");   // what the member puts in its place: "", "folder" or "link"
        QTest::addColumn<QString>("noLink"); // why the pair is not linked; "" the record's folder
        const QString support("Library/Application Support"), state(support + "/.VexilonMac");
        QTest::newRow("Application Support, the record renamed aside")
            << support << state << QString() << QString();
        QTest::newRow("Application Support, a member's folder in the record's place")
            << support << state << "folder" << QString();
        QTest::newRow("Application Support, a link in the record's place")
            << support << state << "link" << QString();
        QTest::newRow("Library, Application Support renamed aside")
            << QString("Library") << support << QString() << QString();
        QTest::newRow("Application Support, nothing moved") << support << QString() << QString() << QString();
        // The kept copy lies in that home too: the link step itself refuses it.
        QTest::newRow("the home itself, nothing moved")
            << QString() << QString() << QString() << "others may rename or remove the kept copy";
    }
    void anOpenFolderAboveTheRecordHoldsTheUsersFiles()
    {
        QFETCH(QString, open);
        QFETCH(QString, moved);
        QFETCH(QString, put);
        QFETCH(QString, noLink);
        if (::geteuid() != 0)
            QSKIP("folders of another user's need root");
        Tree t;
        ScopedHome home("/Users/tester");
        const QString h = t.host("/Users/tester");
        // What an earlier run left: a copy made a link to the download.
        const QByteArray report(3000, 'r');
        const QString download = t.file("/Users/tester/Downloads/report \"$(id)\".pdf", report);
        const QString notes = t.file("/Users/tester/Downloads/notes.txt", "notes");
        const QString linked = t.file("/Users/tester/Movies/report \"$(id)\".pdf", report);
        QVERIFY(linkAsACleanUpDoes(linked, download));
        t.forget(linked);
        const QString cache = t.file("/Users/tester/Library/Caches/-rf cache", "cache");
        // A pair this run would link.
        const QByteArray photo(2000, 'p');
        const QString kept = t.file("/Users/tester/Pictures/photo.jpg", photo);
        const QString copy = t.file("/Users/tester/Music/photo.jpg", photo);
        AppendDuplicateSlim(copy, kept);
        // A large file to move into archives on another disk's folder.
        const QString big = t.file("/Users/tester/Movies/holiday.mov", QByteArray(30000, 'm'));
        const QString target = t.host("/Volumes/Backup/QuarnelDir");
        QVERIFY(QDir().mkpath(target));

        const QString state = vex::ownStateFolder();
        QCOMPARE(state, h + "/Library/Application Support/.VexilonMac");
        const QString openFolder = open.isEmpty() ? h : h + "/" + open;
        QVERIFY(openWayTo(t.root.path(), openFolder));
        QVERIFY(setOwner(openFolder, 0, kTeam) && ::chmod(enc(openFolder).constData(), 02775) == 0);
        const QString aside = h + "/" + moved + " aside";
        if (!moved.isEmpty()) {
            QCOMPARE(vextest::exitCodeAs(kMember, {kTeam}, "/bin/mv", {"-T", "--", h + "/" + moved, aside}), 0);
            if (put == "folder")
                QCOMPARE(vextest::exitCodeAs(kMember, {kTeam}, "/bin/mkdir", {"-m", "0700", "--", h + "/" + moved}),
                         0);
            else if (put == "link")
                QCOMPARE(vextest::exitCodeAs(kMember, {kTeam}, "/bin/ln", {"-s", "--", aside, h + "/" + moved}), 0);
        }
        const QMap<QString, QByteArray> asideBefore = snapshot(aside);
        const QString inPlace = moved.isEmpty() ? QString() : h + "/" + moved;

        const vex::MadeLinkRecord record = vex::readMadeLinkRecord(0);
        QVERIFY(!record.known);
        QVERIFY2(record.why.contains(openFolder), qPrintable(record.why));

        Run r;
        r.go({t.host("/Users/tester/Downloads"), cache}, {big}, target);
        const QStringList lines = r.failureLines();

        // No link: the copy stays, named with the reason.
        QVERIFY(!isLink(copy));
        const QString why = noLink.isEmpty() ? "the record of links made could not be written: " : noLink;
        const QStringList unlinked = matching(lines, "photo.jpg was not replaced by a link: " + why);
        QVERIFY2(unlinked.size() == 1 && (!noLink.isEmpty() || unlinked.first().contains(openFolder)),
                 qPrintable(lines.join('\n')));
        // Not moved either: the guard every move asks cannot read the record.
        const QStringList notMoved = matching(lines, "holiday.mov was not moved: the record of links made in ");
        QVERIFY2(notMoved.size() == 1 && notMoved.first().contains(" cannot be read: ")
                     && notMoved.first().contains(openFolder),
                 qPrintable(lines.join('\n')));
        QVERIFY(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(!existsNoFollow(big + ".zip"));
        // Nothing of the user's went, each named with the reason.
        for (const QString &item : {QString("Downloads"), QString("-rf cache")}) {
            const QStringList held = matching(lines, item + " was not removed: ");
            QVERIFY2(held.size() == 1 && held.first().contains(" cannot be read: ")
                         && held.first().contains(openFolder),
                     qPrintable(lines.join('\n')));
        }
        QCOMPARE(r.worker.TakeItemsStillPresent(),
                 (QSet<QString>{copy, t.host("/Users/tester/Downloads"), cache, big}));
        QCOMPARE(readsThrough(linked), report);
        QCOMPARE(linkTarget(linked), download);
        t.verify({});
        // Nothing was made in the folder the team may write in, and what the
        // member set aside or put there is as the member left it.
        if (put.isEmpty() && !inPlace.isEmpty())
            QVERIFY(!existsNoFollow(inPlace));
        if (put == "folder")
            QVERIFY(statOf(inPlace).st_uid == kMember && QDir(inPlace).isEmpty());
        if (put == "link")
            QCOMPARE(linkTarget(inPlace), aside);
        QCOMPARE(snapshot(aside), asideBefore);
        Q_UNUSED(notes)
    }

    // A home that is not /Users/<name>: the record and the journal of
    // archive moves lie in that home itself, never in the folder of the
    // same name under /Users, which is another user's.
    void theRecordLiesInTheHomeItself()
    {
        if (::geteuid() != 0)
            QSKIP("a folder of another user's needs root");
        Tree t;
        pApp.strUserName = QStringLiteral("alice");
        ScopedHome home("/srv/homes/alice");
        const QString h = t.host("/srv/homes/alice");
        const QString others = t.host("/Users/alice");
        QVERIFY(QDir().mkpath(others + "/Library/Application Support"));
        for (const QString &p : {others, others + "/Library", others + "/Library/Application Support"})
            QVERIFY(setOwner(p, 1000, 1000) && ::chmod(enc(p).constData(), 0755) == 0);
        const QMap<QString, QByteArray> othersBefore = snapshot(others);

        const QByteArray photo(2000, 'p'), movie(30000, 'm');
        const QString kept = t.file("/srv/homes/alice/Pictures/photo.jpg", photo);
        const QString copy = t.file("/srv/homes/alice/Desktop/photo.jpg", photo);
        const QString big = t.file("/srv/homes/alice/Movies/holiday.mov", movie);
        t.forget(copy);
        t.forget(big);
        const QString target = h + "/Chosen/QuarnelDir";
        QVERIFY(QDir().mkpath(target));
        AppendDuplicateSlim(copy, kept);

        const QString state = h + "/Library/Application Support/.VexilonMac";
        QCOMPARE(vex::ownStateFolder(), state);
        g_journalFolder = state + "/ArchiveMoves";
        g_journalSeen.clear();
        vex::setMoveStepHook(noteJournal);
        Run r;
        r.go({}, {big}, target);
        vex::setMoveStepHook(nullptr);

        QCOMPARE(linkTarget(copy), kept);
        QCOMPARE(readsThrough(copy), photo);
        QCOMPARE(linkTarget(big + ".zip"), target + "/holiday.mov.zip");
        QCOMPARE(vextest::zipEntry(target + "/holiday.mov.zip", "holiday.mov"), movie);
        QVERIFY(!existsNoFollow(big));
        t.verify({});
        // The move was on record in the home's own journal while it went.
        QCOMPARE(g_journalSeen.size(), 1);
        const vex::MadeLinkRecord record = vex::readMadeLinkRecord(0);
        QVERIFY(record.known);
        QCOMPARE(record.links.size(), 1);
        QVERIFY(record.links.first().link == copy && record.links.first().target == kept);
        QCOMPARE(vex::madeLinkRecordPath(), state + "/MadeLinks.record");
        QVERIFY(QFileInfo(vex::madeLinkRecordPath()).isFile());
        QCOMPARE(snapshot(others), othersBefore);
    }

    // A removal with root's rights of a user's kept file: the user's own
    // record (written by root, given to the user) leads the file back into
    // the user's own folder only; a folder of root's or of a third user's
    // keeps it where it is, and so does a record of the user's that is not
    // the user's file or lies below a folder a team may write in. Root's
    // record never reaches the user's file, nor the user's record root's.
    void aRemovalAsRootAsksTheOwnersRecordAlone_data()
    {
        QTest::addColumn<QString>("fileOf");   // "user" or "root": the kept file's owner
        QTest::addColumn<QString>("recordOf"); // whose record holds the link
        QTest::addColumn<QString>("linkIn");   // whose folder the link lies in: "user", "root", "third"
        QTest::addColumn<QString>("spoilt");   // "", "record another's", "Application Support open"
        QTest::addColumn<QString>("outcome");  // "back", "stays" or "goes"
        QTest::newRow("the user's record, the user's folder") << "user" << "user" << "user" << "" << "back";
        QTest::newRow("the user's record, root's folder") << "user" << "user" << "root" << "" << "stays";
        QTest::newRow("the user's record, a third user's folder") << "user" << "user" << "third" << "" << "stays";
        QTest::newRow("the user's record is a third user's file")
            << "user" << "user" << "user" << "record another's" << "stays";
        QTest::newRow("the user's Application Support open to a team")
            << "user" << "user" << "user" << "Application Support open" << "stays";
        QTest::newRow("root's record, the user's file") << "user" << "root" << "user" << "" << "goes";
        QTest::newRow("the user's record, root's file") << "root" << "user" << "user" << "" << "goes";
    }
    void aRemovalAsRootAsksTheOwnersRecordAlone()
    {
        QFETCH(QString, fileOf);
        QFETCH(QString, recordOf);
        QFETCH(QString, linkIn);
        QFETCH(QString, spoilt);
        QFETCH(QString, outcome);
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a removal with root's rights needs root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        const uid_t user = pw->pw_uid;
        const gid_t group = pw->pw_gid;
        Tree t;
        ScopedHome home("/Users/tester");
        const QString h = t.host(QFile::decodeName(pw->pw_dir));
        QCOMPARE(vex::homeOf(user), h);
        QVERIFY(QDir().mkpath(h + "/Movies") && QDir().mkpath(h + "/Downloads"));
        for (const QString &p : {h, h + "/Movies", h + "/Downloads"})
            QVERIFY(setOwner(p, user, group) && ::chmod(enc(p).constData(), 0755) == 0);
        const QString place = linkIn == "user" ? h + "/Downloads" : t.host("/Users/Shared/Clips");
        if (linkIn != "user") {
            QVERIFY(QDir().mkpath(place));
            QVERIFY(setOwner(place, linkIn == "root" ? 0 : kThird, 0) && ::chmod(enc(place).constData(), 0755) == 0);
        }
        const QByteArray clip("frames of \"$(id)\" the clip\n");
        const QString kept = t.file(QFile::decodeName(pw->pw_dir) + "/Movies/clip `id`.mov", clip);
        const QString other = t.file(QFile::decodeName(pw->pw_dir) + "/Movies/other.mov", "other");
        const uid_t keptOwner = fileOf == "user" ? user : 0;
        QVERIFY(setOwner(kept, keptOwner, fileOf == "user" ? group : 0) && setOwner(other, user, group));
        const QString link = place + "/clip `id`.mov";
        QVERIFY(::symlink(enc(kept).constData(), enc(link).constData()) == 0);
        const struct stat st = statOf(kept);
        const vex::MadeLink made{link, kept, st.st_dev, st.st_ino, 0};
        const uid_t recordUid = recordOf == "user" ? user : 0;
        if (recordUid == keptOwner)
            QVERIFY(vex::recordMadeLink(made)); // to the kept file's owner's record
        else
            QVERIFY(vex::changeMadeLinks(recordUid, {made}, {}));
        const QString state = h + "/Library/Application Support/.VexilonMac";
        if (recordUid == user) {
            // Written by root for the user: the user's, as if the user had.
            QVERIFY(QFileInfo(state).isDir());
            for (const QString &p : {h + "/Library", h + "/Library/Application Support", state}) {
                QCOMPARE(statOf(p).st_uid, user);
                QCOMPARE(statOf(p).st_mode & 07777, mode_t(0700));
            }
            const QStringList files = QDir(state).entryList(QDir::Files | QDir::Hidden);
            QVERIFY(!files.isEmpty());
            for (const QString &f : files) {
                QCOMPARE(statOf(state + "/" + f).st_uid, user);
                QCOMPARE(statOf(state + "/" + f).st_mode & 07777, mode_t(0600));
            }
        } else {
            QVERIFY(!existsNoFollow(h + "/Library"));
        }
        if (spoilt == "record another's") {
            for (const QString &f : QDir(state).entryList(QDir::Files | QDir::Hidden))
                QVERIFY(setOwner(state + "/" + f, kThird, 0));
        } else if (spoilt == "Application Support open") {
            const QString support = h + "/Library/Application Support";
            QVERIFY(setOwner(support, user, kTeam) && ::chmod(enc(support).constData(), 02775) == 0);
        }

        const vex::RemoveReport r = vex::removePath(h + "/Movies");
        // A record that cannot be read holds every file of the user's.
        const bool unreadable = !spoilt.isEmpty();
        QCOMPARE(readsThrough(other), unreadable ? QByteArray("other") : QByteArray("<missing>"));
        if (outcome == "back") {
            QVERIFY(r.gone);
            QVERIFY(!existsNoFollow(h + "/Movies"));
            QVERIFY(!isLink(link));
            QCOMPARE(readsThrough(link), clip);
            QCOMPARE(statOf(link).st_uid, user);
            QCOMPARE(r.givenBack.size(), 1);
            QVERIFY(r.givenBack.first().reason.isEmpty() && r.givenBack.first().link == link);
            QVERIFY(vex::readMadeLinkRecord(user).links.isEmpty());
        } else if (outcome == "stays") {
            QVERIFY(!r.gone);
            QCOMPARE(r.partly, !unreadable);
            QCOMPARE(readsThrough(kept), clip);
            QVERIFY(!isLink(kept));
            QCOMPARE(linkTarget(link), kept);
            QCOMPARE(readsThrough(link), clip);
            // A record that cannot be read keeps the whole item, said once.
            QCOMPARE(r.givenBack.size(), unreadable ? 0 : 1);
            const QString why = spoilt == "record another's"           ? QString("cannot be read")
                                : spoilt == "Application Support open" ? h + "/Library/Application Support"
                                                                       : QString("the link's folder is not the "
                                                                                 "user's own");
            for (const vex::GivenBack &g : r.givenBack)
                QVERIFY2(g.reason.contains(why), qPrintable(vex::givenBackLine(g)));
            QVERIFY2(r.error.contains(why), qPrintable(r.error));
        } else {
            // The record that names the link is not the file's owner's: the
            // file goes as any other, and the link is left as it was.
            QVERIFY(r.gone);
            QVERIFY(r.givenBack.isEmpty());
            QVERIFY(!existsNoFollow(kept));
            QCOMPARE(linkTarget(link), kept);
        }
        // No one's record names a place it was given to but the link's.
        if (recordUid != keptOwner)
            QCOMPARE(vex::readMadeLinkRecord(recordUid).links.size(), 1);
        // Root's own record got nothing of the user's.
        if (recordUid == user)
            QVERIFY(!existsNoFollow(t.host("/Users/tester/Library")));
    }

    // Copies of a user who has no home folder, linked by a run with root's
    // rights: there is no place for that user's record, so no link is made,
    // and no home is made for the user either.
    void aUserWithoutAHomeGetsNeitherLinkNorHome()
    {
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("files of another user's need root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        const uid_t user = pw->pw_uid;
        Tree t;
        ScopedHome home("/Users/tester");
        const QString h = t.host(QFile::decodeName(pw->pw_dir));
        const QByteArray clip("the clip's frames");
        const QString kept = t.file("/Users/Shared/Clips/clip.mov", clip);
        const QString copy = t.file("/Users/Shared/Clips/copy of clip.mov", clip);
        for (const QString &p : {t.host("/Users"), t.host("/Users/Shared")})
            QVERIFY(::chmod(enc(p).constData(), 0755) == 0);
        for (const QString &p : {t.host("/Users/Shared/Clips"), kept, copy})
            QVERIFY(setOwner(p, user, pw->pw_gid)
                    && ::chmod(enc(p).constData(), p == kept || p == copy ? 0644 : 0755) == 0);
        QVERIFY(vex::readMadeLinkRecord(user).known);
        AppendDuplicateSlim(copy, kept);
        Run r;
        r.go({});
        QVERIFY(!isLink(copy));
        const QStringList lines = r.failureLines();
        QVERIFY2(lines.size() == 1
                     && lines.first() == "copy of clip.mov was not replaced by a link: the record of links made "
                                            "could not be written: the user has no home folder.",
                 qPrintable(lines.join('\n')));
        QVERIFY(!existsNoFollow(h));
        t.verify({});
    }

    // Root's record of an earlier version (a property list) named the links
    // root made for every user's files: each goes to the record of the
    // file's owner, which alone speaks for the file now, so a removal as
    // root still gives the user's file back. Root's record keeps its own.
    void aRootRecordOfAnEarlierVersionIsHandedToEachOwner()
    {
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a record of root's needs root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        const uid_t user = pw->pw_uid;
        Tree t;
        ScopedHome home("/Users/tester");
        const QString h = t.host(QFile::decodeName(pw->pw_dir));
        QVERIFY(QDir().mkpath(h + "/Movies") && QDir().mkpath(h + "/Downloads"));
        for (const QString &p : {h, h + "/Movies", h + "/Downloads"})
            QVERIFY(setOwner(p, user, pw->pw_gid) && ::chmod(enc(p).constData(), 0755) == 0);
        const QByteArray clip("frames `id` of the user's clip\n"), mine("root's own");
        const QString kept = t.file(QFile::decodeName(pw->pw_dir) + "/Movies/clip $(x).mov", clip);
        QVERIFY(setOwner(kept, user, pw->pw_gid));
        const QString link = h + "/Downloads/clip $(x).mov";
        QVERIFY(::symlink(enc(kept).constData(), enc(link).constData()) == 0);
        const QString rootsKept = t.file("/Users/tester/Music/song.m4a", mine);
        const QString rootsLink = t.host("/Users/tester/Desktop/song.m4a");
        t.link(rootsKept, rootsLink);
        QVariantList entries;
        for (const auto &e : {qMakePair(link, kept), qMakePair(rootsLink, rootsKept)}) {
            const struct stat st = statOf(e.second);
            entries << QVariantMap{{"Link", e.first}, {"Target", e.second}, {"Device", qint64(st.st_dev)},
                                   {"Inode", qint64(st.st_ino)}};
        }
        const QString state = vex::ownStateFolder();
        QVERIFY(QDir().mkpath(state) && ::chmod(enc(state).constData(), 0700) == 0);
        QFile old(state + "/MadeLinks.plist");
        QVERIFY(old.open(QIODevice::WriteOnly)
                && old.write(vex::toXmlPlist(QVariantMap{{"Links", entries}})) > 0);
        old.close();

        const vex::RemoveReport r = vex::removePath(h + "/Movies");
        QVERIFY2(r.gone, qPrintable(r.error));
        QVERIFY(!isLink(link));
        QCOMPARE(readsThrough(link), clip);
        QCOMPARE(statOf(link).st_uid, user);
        QVERIFY(!existsNoFollow(state + "/MadeLinks.plist"));
        const vex::MadeLinkRecord roots = vex::readMadeLinkRecord(0);
        QVERIFY(roots.known && roots.links.size() == 1 && roots.links.first().link == rootsLink);
        QCOMPARE(readsThrough(rootsLink), mine);
        t.forget(kept);
        t.verify({});
    }

    // The way to the home is the system's: a folder above it that is a link
    // (a home kept on another disk) leads to the home, which is judged from
    // there down as any other. The record is read there, so a removal of the
    // kept file by its own path gives it back.
    void theWayToTheHomeMayPassALink()
    {
        Tree t;
        QVERIFY(QDir().mkpath(t.host("/Volumes/Homes/alice")));
        QVERIFY(QFile::link(t.host("/Volumes/Homes"), t.host("/homes")));
        ScopedHome home("/homes/alice");
        const QByteArray photo("the photo");
        const QString kept = t.file("/Volumes/Homes/alice/Pictures/photo.jpg", photo);
        const QString copy = t.file("/Volumes/Homes/alice/Desktop/photo.jpg", photo);
        t.forget(copy);
        t.forget(kept);
        AppendDuplicateSlim(copy, kept);
        Run r;
        r.go({});
        QVERIFY2(r.failureLines().isEmpty(), qPrintable(r.failureLines().join('\n')));
        QCOMPARE(linkTarget(copy), kept);
        QVERIFY(existsNoFollow(t.host("/Volumes/Homes/alice/Library/Application Support/.VexilonMac/MadeLinks.record")));
        const vex::RemoveReport removed = vex::removePath(t.host("/Volumes/Homes/alice/Pictures"));
        QVERIFY2(removed.gone, qPrintable(removed.error));
        QVERIFY(!isLink(copy));
        QCOMPARE(readsThrough(copy), photo);
        t.verify({});
    }

    // Run as root by a tool that kept the caller's HOME: that home is the
    // caller's, not root's; root's record lies in root's own home.
    void aHomeOfAnotherUserIsNotRootsHome()
    {
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a home of another user's needs root");
        Tree t;
        QVERIFY(QDir().mkpath(t.host("/Users/alice")));
        QVERIFY(setOwner(t.host("/Users/alice"), kThird, kThird));
        ScopedHome home("/Users/alice");
        const struct passwd *pw = ::getpwuid(0);
        QVERIFY(pw);
        // Root's home is the one the program shows, /private/var/root.
        const QString rootsHome = QByteArray(pw->pw_dir) == "/root" ? "/private/var/root" : QFile::decodeName(pw->pw_dir);
        QCOMPARE(vex::homeOf(0), t.host(rootsHome));
        QVERIFY(vex::recordMadeLink({t.host("/Users/tester/a"), t.host("/Users/tester/b"), 1, 2, 0}));
        QVERIFY(!existsNoFollow(t.host("/Users/alice/Library")));
    }

    // A made link's file is never thinned: by its path, by its identity
    // (the record names it through another folder's link), however the
    // path is spelled, and while the owner's record cannot be read. The
    // bytes stay as they were and the notice names the binary and why.
    // The program's record of links made and its log are never linked, as
    // the copy or as the kept copy, though a backup of each (her Library
    // saved in her Documents) holds the very same bytes: both stay files as
    // they were, and the record goes on taking links.
    void theRecordAndItsLogAreNeverLinked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asCopy");
        for (const char *name : {"MadeLinks.record", "MadeLinks.log", "/Users/Shared/.VexilonMac-501/.OldVolumeList"}) {
            QTest::addRow("%s as the copy", name) << QString(name) << true;
            QTest::addRow("%s as the kept copy", name) << QString(name) << false;
        }
    }
    void theRecordAndItsLogAreNeverLinked()
    {
        QFETCH(QString, name);
        QFETCH(bool, asCopy);
        Tree t;
        ScopedHome home("/Users/tester");
        const QByteArray zip(3000, 'z');
        const QString download = t.file("/Users/tester/Downloads/a.zip", zip);
        const QString copy = t.file("/Users/tester/Documents/a.zip", zip);
        QVERIFY(linkAsACleanUpDoes(copy, download));
        // A records folder of a shared place holds the program's records too.
        const bool shared = name.startsWith(QLatin1Char('/'));
        const QString state = shared ? t.file(name, QByteArray("/Volumes/Backup\n"))
                                     : t.host("/Users/tester/Library/Application Support/.VexilonMac/") + name;
        if (!shared)
            QCOMPARE(QFileInfo(state).path(), vex::ownStateFolder());
        // A change goes to the log; settled, the record is written whole.
        if (name == QLatin1String("MadeLinks.record"))
            QVERIFY(vex::settleMadeLinkRecord());
        const QByteArray bytes = readsThrough(state);
        QVERIFY2(bytes != "<missing>" && !bytes.isEmpty(), qPrintable(state));
        const QString backup = t.file("/Users/tester/Documents/Library/" + QFileInfo(name).fileName(), bytes);
        const struct stat before = statOf(state);

        const vex::LinkReport r =
            asCopy ? vex::replaceDuplicateByLink(state, backup) : vex::replaceDuplicateByLink(backup, state);
        QVERIFY(!r.replaced);
        QCOMPARE(r.error, asCopy ? QString("it is the program's own record")
                                 : QString("the kept copy is the program's own record"));
        for (const QString &p : {state, backup}) {
            QVERIFY2(S_ISREG(statOf(p).st_mode), qPrintable(p));
            QCOMPARE(readsThrough(p), bytes);
        }
        QCOMPARE(statOf(state).st_ino, before.st_ino);
        // Still the record: a further link goes on it.
        const QString later = t.file("/Users/tester/Documents/c.zip", zip);
        QVERIFY(linkAsACleanUpDoes(later, download));
        QStringList linked;
        for (const vex::MadeLink &l : vex::liveMadeLinks())
            linked << l.link;
        QVERIFY2(linked.contains(copy) && linked.contains(later), qPrintable(linked.join('\n')));
    }

    // A container engine's store of layers, told by what it holds wherever
    // it lies: podman's graphroot moved out of its default place, docker's
    // data-root on another volume (under a hostile name), containerd's root,
    // the snap's docker, and the default folder made a link to another disk,
    // its files reached under the link's target. A running container writes
    // there through an overlay no lease here sees: such a file is never
    // linked, as the copy or as the kept copy; both stay as they were and the
    // step says why. A folder only named like a store, one whose lock is no
    // file of the engine's, or a folder anyone may write in where another
    // user laid a store's marks (the file then lies in a folder of its own
    // there), is the user's and is linked.
    void aContainersStorageIsNeverLinked_data()
    {
        QTest::addColumn<QString>("store"); // the top of what is laid out, from the root
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("linkedFrom"); // a link to the store, when there is one
        QTest::addColumn<bool>("othersMarks");   // laid by another user in a folder anyone may write in
        QTest::addColumn<bool>("asCopy");
        QTest::addColumn<bool>("linked");
        struct Row {
            const char *name, *store, *layout, *linkedFrom;
            bool linked, othersMarks = false;
        };
        const Row rows[] = {
            {"podman moved", "/Users/tester/containers/storage", "podman", "", false},
            {"docker's data-root elsewhere", "/Volumes/Data/\"$(touch pwned)\"\n-docker", "docker", "", false},
            {"containerd", "/private/var/lib/containerd", "containerd", "", false},
            {"the snap's docker", "/private/var/snap/docker/common/var-lib-docker", "docker", "", false},
            {"through a link", "/Volumes/Disk2/docker", "docker", "/private/var/lib/docker", false},
            {"photos named like a store", "/Users/tester/Documents/backup/var/lib/docker", "photos", "", true},
            {"a FIFO for a lock", "/Users/tester/.local/share/containers/storage", "podman, its lock a FIFO", "",
             true},
            {"a link for a lock", "/Users/tester/Projects/var/lib/containers/storage", "podman, its lock a link",
             "", true},
            {"another user's marks in a shared folder", "/Users/Shared", "docker", "", true, true}};
        for (const Row &r : rows)
            for (const bool asCopy : {true, false})
                QTest::addRow("%s, %s", r.name, asCopy ? "the copy" : "the kept copy")
                    << QString(r.store) << QString(r.layout) << QString(r.linkedFrom) << r.othersMarks << asCopy
                    << r.linked;
    }
    void aContainersStorageIsNeverLinked()
    {
        QFETCH(QString, store);
        QFETCH(QString, layout);
        QFETCH(QString, linkedFrom);
        QFETCH(bool, othersMarks);
        QFETCH(bool, asCopy);
        QFETCH(bool, linked);
        if (othersMarks && ::geteuid() != 0)
            QSKIP("another user's files are made with chown, which needs root");
        Tree t;
        ScopedHome home("/Users/tester");
        const QByteArray bytes(3000, 'c');
        const QString layer = vextest::layContainerStore(t.host(store), layout, othersMarks ? 12345 : -1);
        QVERIFY(!layer.isEmpty());
        if (othersMarks)
            QCOMPARE(::chmod(QFile::encodeName(t.host(store)).constData(), 01777), 0);
        if (!linkedFrom.isEmpty())
            t.link(t.host(store), t.host(linkedFrom));
        const QString folder = othersMarks ? store + "/Projects" : layer.mid(t.host("").size());
        const QString inStore = t.file(folder + "/app.conf", bytes);
        const QString outside = t.file("/Users/tester/Documents/app.conf", bytes);
        const QString copy = asCopy ? inStore : outside, kept = asCopy ? outside : inStore;
        const vex::LinkReport r = vex::replaceDuplicateByLink(copy, kept);
        if (linked) {
            QVERIFY2(r.replaced, qPrintable(r.error));
            QCOMPARE(linkTarget(copy), kept);
            t.forget(copy);
        } else {
            QVERIFY(!r.replaced);
            QCOMPARE(r.error, asCopy ? QString("it lies in a container's storage")
                                     : QString("the kept copy lies in a container's storage"));
        }
        t.verify({});
    }

    void aMadeLinksFileIsNeverThinned_data()
    {
        QTest::addColumn<QString>("recorded"); // the kept file as the record names it, from the root
        QTest::addColumn<bool>("byIdentity");  // the entry knows the file's identity
        QTest::addColumn<QString>("thinned");  // the binary as the thinning is asked for it
        QTest::addColumn<bool>("unreadable");  // the owner's record cannot be read
        const QString bin("/Applications/Clip.app/Contents/MacOS/Clip");
        const QString doubled("/Applications//Clip.app/Contents/MacOS//Clip");
        QTest::newRow("by its path") << bin << false << bin << false;
        QTest::newRow("by its path, asked with doubled slashes") << bin << false << doubled << false;
        QTest::newRow("by its path spelled with doubled slashes") << doubled << false << bin << false;
        QTest::newRow("by its identity, through a link to its folder")
            << QString("/Apps/Clip.app/Contents/MacOS/Clip") << true << bin << false;
        QTest::newRow("the record cannot be read") << bin << true << bin << true;
    }
    void aMadeLinksFileIsNeverThinned()
    {
        QFETCH(QString, recorded);
        QFETCH(bool, byIdentity);
        QFETCH(QString, thinned);
        QFETCH(bool, unreadable);
        Tree t;
        ScopedHome home("/Users/tester");
        const QByteArray fat = fatBinary({universal::kCpuPpc, universal::kCpuI386});
        const QString bin = t.file("/Applications/Clip.app/Contents/MacOS/Clip", fat);
        QVERIFY(::symlink("Applications", enc(t.host("/Apps")).constData()) == 0);
        const QString link = t.host("/Users/tester/Documents/Clip");
        QVERIFY(QDir().mkpath(QFileInfo(link).path()));
        QVERIFY(::symlink(enc(t.host(recorded)).constData(), enc(link).constData()) == 0);
        const struct stat st = statOf(bin);
        QVERIFY(vex::recordMadeLink({link, t.host(recorded), byIdentity ? st.st_dev : 0, byIdentity ? st.st_ino : 0}));
        if (unreadable) {
            const QString support = t.host("/Users/tester/Library/Application Support");
            QVERIFY(::chmod(enc(support).constData(), 0777) == 0);
        }

        QString why;
        bool held = false;
        QVERIFY(!universal::ThinInPlace(t.host(thinned), {universal::kCpuI386}, &why, &held));
        QVERIFY(held);
        QVERIFY2(why.contains(unreadable ? "cannot be read" : "a link a clean-up made leads to it"), qPrintable(why));
        // The worker's thinning: the same refusal, named in the notice.
        Run r;
        r.go({}, {}, {}, {t.host(thinned)});
        const QStringList lines = r.failureLines();
        QVERIFY2(lines.size() == 1 && lines.first().startsWith("Clip was not removed: ") && lines.first().contains(why),
                 qPrintable(lines.join('\n')));
        QCOMPARE(r.worker.TakeItemsStillPresent(), QSet<QString>{t.host(thinned)});
        QCOMPARE(statOf(bin).st_ino, st.st_ino);
        QCOMPARE(readsThrough(link), fat);
        t.verify({});
    }

    // An item spelled with doubled or trailing slashes is the item spelled
    // once: the kept file inside it goes back to the link outside, the made
    // link inside it goes with it and leaves the record, and the report says
    // so in the one spelling. A record of an earlier version may spell its
    // paths either way too.
    void aPathIsTheSameItemHoweverItIsSpelled_data()
    {
        QTest::addColumn<QString>("recorded"); // the application as the record names it
        QTest::addColumn<QString>("removed");  // the application as the removal is asked for it
        const QString once("/Applications/Clip.app"), doubled("/Applications//Clip.app"),
            trailing("//Applications/Clip.app//");
        QTest::newRow("once, removed once") << once << once;
        QTest::newRow("once, removed doubled") << once << doubled;
        QTest::newRow("once, removed with slashes before and after") << once << trailing;
        QTest::newRow("doubled, removed once") << doubled << once;
        QTest::newRow("doubled, removed doubled") << doubled << doubled;
    }
    void aPathIsTheSameItemHoweverItIsSpelled()
    {
        QFETCH(QString, recorded);
        QFETCH(QString, removed);
        Tree t;
        ScopedHome home("/Users/tester");
        const QByteArray movie("the clip's frames"), theme("the theme");
        const QString app = t.host("/Applications/Clip.app");
        const QString clip = t.file("/Applications/Clip.app/Contents/Resources/clip -rf.mov", movie);
        const QString inner = t.file("/Applications/Clip.app/Contents/Resources/copy.mov", movie);
        const QString outer = t.file("/Users/tester/Movies/clip -rf.mov", movie);
        const QString themeKept = t.file("/Users/tester/Music/theme.mp3", theme);
        const QString themeLink = t.file("/Applications/Clip.app/Contents/Resources/theme.mp3", theme);
        for (const QString &f : {clip, inner, outer, themeLink})
            t.forget(f);
        const QString clipAs = t.root.path() + recorded + "/Contents/Resources/clip -rf.mov";
        QVERIFY(linkAsRecorded(outer, clipAs));
        QVERIFY(linkAsRecorded(inner, clipAs));
        QVERIFY(linkAsRecorded(t.root.path() + recorded + "/Contents/Resources/theme.mp3", themeKept));
        QCOMPARE(vex::readMadeLinkRecord(0).links.size(), 3);

        const vex::RemoveReport r = vex::removePath(t.root.path() + removed);
        QVERIFY2(r.gone, qPrintable(r.error));
        QVERIFY(!existsNoFollow(app));
        QVERIFY(!isLink(outer));
        QCOMPARE(readsThrough(outer), movie);
        QCOMPARE(r.givenBack.size(), 1);
        QCOMPARE(r.givenBack.first().file, clip);
        QVERIFY(r.givenBack.first().reason.isEmpty());
        // Nothing is left to lead anywhere: every entry went with its link or file.
        QVERIFY(vex::settleMadeLinkRecord());
        QCOMPARE(vex::readMadeLinkRecord(0).links.size(), 0);
        t.verify({});
    }

    // A run with root's rights makes the folders of her record for her while
    // she exchanges their names with a thing of root's, over and over (a
    // folder, a file, a second name of a file elsewhere): nothing of root's
    // becomes hers, whichever name it is under when the folders are made.
    void herFoldersAreNeverGivenByName_data()
    {
        QTest::addColumn<QString>("bait"); // what of root's she puts at the names
        QTest::newRow("a folder of root's") << "folder";
        QTest::newRow("a file of root's") << "file";
        QTest::newRow("a second name of a file of root's elsewhere") << "hard link";
    }
    void herFoldersAreNeverGivenByName()
    {
        QFETCH(QString, bait);
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a run with root's rights needs root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        Tree t;
        ScopedHome home("/Users/tester");
        HerFiles her;
        QVERIFY(prepareHer(t, pw, &her));
        const QString roots = t.file("/Library/Preferences/com.apple.system `id`.plist", "root's settings");
        const QString at = her.home + "/bait";
        if (bait == "folder")
            QVERIFY(QDir().mkdir(at) && ::chmod(enc(at).constData(), 0755) == 0);
        else if (bait == "file")
            QVERIFY(QFile::copy(roots, at));
        else
            QVERIFY(::link(enc(roots).constData(), enc(at).constData()) == 0);
        const QMap<QString, QByteArray> rootsBefore = snapshot(t.host("/Library"));
        const int baitFd = ::open(enc(at).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        QVERIFY(baitFd >= 0);
        struct stat baitSt;
        QVERIFY(::fstat(baitFd, &baitSt) == 0 && baitSt.st_uid == 0);
        const QString library = her.home + "/Library", support = library + "/Application Support";
        const struct stat keptSt = statOf(her.kept);
        const vex::MadeLink made{her.home + "/Downloads/another", her.kept, keptSt.st_dev, keptSt.st_ino, 0};

        int swaps = 0;
        for (int round = 0; round < 150; ++round) {
            // Her folders go, so that they are made anew in this round.
            QVERIFY(QDir(library).removeRecursively());
            std::atomic<bool> stop{false};
            std::atomic<int> done{0};
            std::thread she([&] {
                // She alone: this thread's file-system rights are hers.
                ::syscall(SYS_setfsgid, her.gid);
                ::syscall(SYS_setfsuid, her.uid);
                for (int i = 0; !stop; ++i) {
                    const QString name = i % 2 ? library : support;
                    if (::syscall(SYS_renameat2, AT_FDCWD, enc(name).constData(), AT_FDCWD, enc(at).constData(),
                                  RENAME_EXCHANGE)
                        == 0)
                        ++done;
                }
            });
            QString why;
            vex::changeMadeLinks(her.uid, {made}, {}, &why);
            stop = true;
            she.join();
            swaps += done;
            struct stat now;
            QVERIFY(::fstat(baitFd, &now) == 0);
            QCOMPARE(now.st_uid, uid_t(0));
            QCOMPARE(now.st_mode, baitSt.st_mode);
            // Root's thing back at its name, wherever she left it.
            QString found;
            QDirIterator it(her.home, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (found.isEmpty() && it.hasNext()) {
                const QString p = it.next();
                if (statOf(p).st_ino == baitSt.st_ino)
                    found = p;
            }
            const QString safe = her.home + "/.root's";
            QVERIFY(!found.isEmpty() && ::rename(enc(found).constData(), enc(safe).constData()) == 0);
            QVERIFY(QDir(at).removeRecursively() && ::rename(enc(safe).constData(), enc(at).constData()) == 0);
        }
        ::close(baitFd);
        QVERIFY2(swaps > 0, "her names were never exchanged");
        QCOMPARE(snapshot(t.host("/Library")), rootsBefore);
        QCOMPARE(readsThrough(roots), QByteArray("root's settings"));
        QCOMPARE(statOf(roots).st_uid, uid_t(0));
        QCOMPARE(readsThrough(her.kept), her.clip);
    }

    // She holds her record's lock and keeps it. A removal with root's rights
    // that meets her files ends all the same, her files held with the
    // reason; so does the next one, and both leave everything as it was.
    void herLockHeldHoldsHerFilesAndTheRunEnds()
    {
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a run with root's rights needs root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        Tree t;
        ScopedHome home("/Users/tester");
        HerFiles her;
        QVERIFY(prepareHer(t, pw, &her));
        const int lockFd = ::open(enc(her.state).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(lockFd >= 0);
        QVERIFY(::flock(lockFd, LOCK_EX | LOCK_NB) == 0);
        const QMap<QString, QByteArray> before = snapshot(her.home);

        for (const QString &item : {her.home + "/Movies", her.other}) {
            const auto r = std::make_shared<vex::RemoveReport>();
            Background removal([r, item] { *r = vex::removePath(item); });
            QTRY_VERIFY_WITH_TIMEOUT(removal.done(), 60000);
            QVERIFY(!r->gone);
            QVERIFY2(r->error.contains(her.state) && r->error.contains("in use"), qPrintable(r->error));
            QCOMPARE(snapshot(her.home), before);
        }
        ::flock(lockFd, LOCK_UN);
        ::close(lockFd);
        QCOMPARE(readsThrough(her.link), her.clip);
        t.verify({});
    }

    // She writes her own record by hand: 100,000 entries of one link place,
    // each naming another target. What root does with it (reads it with a
    // line of her log to replay, or with entries to let go; settles it;
    // removes a folder holding every target; puts an entry on it) costs no more than a few times
    // the same on a record as large whose entries each have a place of their
    // own (each with its copy there, where hers are of steps never made): in
    // proportion to its size, whatever its entries name. The best of a few
    // runs counts, so that a busy machine does not decide it.
    void herRecordCostsInProportionToItsSize_data()
    {
        QTest::addColumn<QString>("with");
        QTest::addColumn<int>("left");      // entries left of hers
        QTest::addColumn<int>("plainLeft"); // entries left of the record of a place each
        QTest::newRow("a line of her log letting one entry go") << "drop" << 99999 << 99999;
        QTest::newRow("entries of link steps whose links were never made") << "never made" << 0 << 0;
        QTest::newRow("an earlier version's line letting a whole link place go") << "whole place" << 0 << 99999;
        QTest::newRow("settled, her log folded in") << "settle" << 100000 << 100000;
        QTest::newRow("a removal of the folder of every target") << "removal" << 100000 << 100000;
        QTest::newRow("a link step putting one more entry on record") << "link step" << 100001 << 100001;
    }
    void herRecordCostsInProportionToItsSize()
    {
        QFETCH(QString, with);
        QFETCH(int, left);
        QFETCH(int, plainLeft);
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a run with root's rights needs root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        Tree t;
        ScopedHome home("/Users/tester");
        HerFiles her;
        QVERIFY(prepareHer(t, pw, &her));
        constexpr int kEntries = 100000;
        const QString places = her.home + "/Downloads/l", targets = her.home + "/Movies/all/";
        const auto name = [](int i) { return QString::number(1000000 + i).mid(1); };
        // The one place, spelled as long as the others: her copy stands there,
        // which a step never made left.
        const QString place = her.home + "/Downloads/c" + name(0);
        Tree::write(place, "her copy");
        QVERIFY(setOwner(place, her.uid, her.gid));
        // A copy as a step knows it: its number, and its birth time, which a
        // file made since at that number cannot share.
        const auto copyOf = [](int fd) {
            struct statx sx {};
            const bool seen = ::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &sx) == 0
                && (sx.stx_mask & STATX_BTIME);
            return QVector<qulonglong>{qulonglong(makedev(sx.stx_dev_major, sx.stx_dev_minor)), sx.stx_ino,
                                       seen ? qulonglong(sx.stx_btime.tv_sec) * 1000000000 + sx.stx_btime.tv_nsec
                                            : 0};
        };
        const int copyFd = ::open(enc(place).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(copyFd >= 0);
        const QVector<qulonglong> copy = copyOf(copyFd);
        ::close(copyFd);
        if (with == "never made" && copy.last() == 0)
            QSKIP("this volume keeps no birth times, by which a step's copy is told");
        QVector<QVector<qulonglong>> copies; // at the places of their own
        for (int i = 0; with == "never made" && i < kEntries; ++i) {
            const int fd = ::open(enc(places + name(i)).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            QVERIFY(fd >= 0);
            copies.append(copyOf(fd));
            ::close(fd);
        }

        // Her record, and her log with it, made anew.
        const auto put = [&](bool onePlace) {
            const QString dropped = onePlace ? place : places + name(5);
            QByteArray lines;
            for (int i = 0; i < kEntries; ++i) {
                QVector<qulonglong> numbers{1, qulonglong(100 + i), 0, 0, 0};
                if (with == "never made")
                    numbers << (onePlace ? copy : copies.at(i));
                lines += recordLine(entryFields('+', onePlace ? place : places + name(i), targets + name(i), numbers));
            }
            QByteArray log;
            if (with == "drop")
                log = recordLine(entryFields('-', dropped, targets + name(5)));
            else if (with == "whole place")
                log = recordLine(entryFields('-', dropped, QString()));
            else if (with == "settle")
                log = recordLine(entryFields('+', dropped, targets + name(5), {1, 105, 0, 0, 0}));
            const QByteArray end = "= " + QByteArray::number(kEntries);
            return QDir().mkpath(targets) && setOwner(targets, her.uid, her.gid)
                && putHers(her, "MadeLinks.record", "VexilonMac made links 1\n" + lines + recordLine(end))
                && putHers(her, "MadeLinks.log", log)
                // Her steps file, which no step holds: her steps are over.
                && putHers(her, "MadeLinks.steps", QByteArray(""));
        };
        // What root does with it, in nanoseconds.
        const auto act = [&](bool onePlace) {
            QElapsedTimer clock;
            clock.start();
            if (with == "removal") {
                const vex::RemoveReport r = vex::removePath(targets);
            } else if (with == "link step") {
                const vex::MadeLink more{onePlace ? place : places + "more!", targets + "more!!", 1, 99, 0};
                vex::changeMadeLinks(her.uid, {more}, {});
            } else {
                const vex::MadeLinkRecord r = vex::readMadeLinkRecord(her.uid);
                if (with == "settle")
                    vex::settleMadeLinkRecord();
            }
            return clock.nsecsElapsed();
        };
        const auto entriesLeft = [&] {
            const vex::MadeLinkRecord r = vex::readMadeLinkRecord(her.uid);
            return r.known ? r.links.size() : -1;
        };

        qint64 plain = LLONG_MAX, hostile = LLONG_MAX;
        const auto figures = [](qint64 onePlace, qint64 placeEach) {
            return QString("one place %1 ms, a place each %2 ms").arg(onePlace / 1000000).arg(placeEach / 1000000);
        };
        for (int run = 0; run < 3 && (run == 0 || hostile > 5 * plain); ++run) {
            QVERIFY(put(false));
            const qint64 placeEach = act(false);
            QCOMPARE(entriesLeft(), plainLeft);
            QVERIFY(put(true));
            const qint64 onePlace = act(true);
            QCOMPARE(entriesLeft(), left);
            qInfo("%s, run %d: %s", qPrintable(with), run + 1, qPrintable(figures(onePlace, placeEach)));
            plain = qMin(plain, placeEach);
            hostile = qMin(hostile, onePlace);
        }
        QVERIFY2(hostile <= 5 * plain, qPrintable("the best: " + figures(hostile, plain)));
    }

    // She writes her own record by hand: 20,000 entries whose targets, files
    // of hers in one folder, bear names chosen so that a hash anyone can
    // compute gives all their paths one value. Root's removal of that folder
    // costs no more than three times the same removal with targets of plain
    // names as long (the same work), and leaves the same: every target stays
    // (its link is not at its place), and so does every entry. The best of a
    // few runs counts, so that a busy machine does not decide it.
    void herTargetsOfOneComputedHashCostNoMore()
    {
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a run with root's rights needs root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        Tree t;
        ScopedHome home("/Users/tester");
        HerFiles her;
        QVERIFY(prepareHer(t, pw, &her));
        constexpr int kEntries = 20000;
        const QString folder = her.home + "/Movies/all/";
        const QStringList solved = namesOfOneFixedHash(folder, kEntries);
        QCOMPARE(solved.size(), kEntries);
        QSet<quint64> hashes;
        QStringList plainNames;
        for (const QString &name : solved) {
            hashes.insert(fixedhash::ofPath(folder + name));
            plainNames << name.chopped(4) + "plai";
        }
        QCOMPARE(hashes.size(), 1);

        // Her targets made anew, each hers, with her record of them.
        const auto put = [&](const QStringList &names) {
            if (!QDir(folder).removeRecursively() || !QDir().mkpath(folder) || !setOwner(folder, her.uid, her.gid))
                return false;
            QByteArray lines;
            for (int i = 0; i < names.size(); ++i) {
                const QString target = folder + names.at(i);
                const int fd = ::open(enc(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                const bool hers = fd >= 0 && ::fchown(fd, her.uid, her.gid) == 0;
                if (fd >= 0)
                    ::close(fd);
                if (!hers)
                    return false;
                const QString link = her.home + "/Downloads/l" + QString::number(i);
                lines += recordLine(entryFields('+', link, target, {1, qulonglong(100 + i), 0, 0, 0}));
            }
            const QByteArray end = "= " + QByteArray::number(names.size());
            return putHers(her, "MadeLinks.record", "VexilonMac made links 1\n" + lines + recordLine(end))
                && putHers(her, "MadeLinks.log", QByteArray()) && putHers(her, "MadeLinks.steps", QByteArray(""));
        };
        // Root's removal of the folder, in nanoseconds.
        const auto removal = [&] {
            QElapsedTimer clock;
            clock.start();
            const vex::RemoveReport r = vex::removePath(folder);
            return clock.nsecsElapsed();
        };
        const auto left = [&] {
            QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            names.sort();
            return names;
        };
        const auto entriesLeft = [&] {
            const vex::MadeLinkRecord r = vex::readMadeLinkRecord(her.uid);
            return r.known ? r.links.size() : -1;
        };
        QStringList solvedSorted = solved, plainSorted = plainNames;
        solvedSorted.sort();
        plainSorted.sort();

        qint64 plain = LLONG_MAX, hostile = LLONG_MAX;
        const auto figures = [](qint64 oneHash, qint64 plainly) {
            return QString("of one hash %1 ms, plain %2 ms").arg(oneHash / 1000000).arg(plainly / 1000000);
        };
        for (int run = 0; run < 3 && (run == 0 || hostile > 3 * plain); ++run) {
            QVERIFY(put(plainNames));
            const qint64 plainly = removal();
            QCOMPARE(left(), plainSorted);
            QCOMPARE(entriesLeft(), kEntries);
            QVERIFY(put(solved));
            const qint64 oneHash = removal();
            QCOMPARE(left(), solvedSorted);
            QCOMPARE(entriesLeft(), kEntries);
            qInfo("run %d: %s", run + 1, qPrintable(figures(oneHash, plainly)));
            plain = qMin(plain, plainly);
            hostile = qMin(hostile, oneHash);
        }
        QVERIFY2(hostile <= 3 * plain, qPrintable("the best: " + figures(hostile, plain)));
    }

    // One user's record work never holds another's: while root's reading
    // of her record waits for her folder's lock (she holds it), root's
    // reading of its own record goes on, and ends before that wait does.
    void herRecordHeldHoldsNoOtherUsersRecord()
    {
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a run with root's rights needs root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        Tree t;
        ScopedHome home("/Users/tester");
        HerFiles her;
        QVERIFY(prepareHer(t, pw, &her));
        const QString rootsKept = t.file("/Users/tester/Movies/root's clip.mov", "root's clip");
        const struct stat st = statOf(rootsKept);
        const vex::MadeLink rootsEntry{t.host("/Users/tester/Downloads/root's clip.mov"), rootsKept, st.st_dev,
                                       st.st_ino, 0};
        QVERIFY(vex::changeMadeLinks(0, {rootsEntry}, {}));
        const int lockFd = ::open(enc(her.state).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(lockFd >= 0);
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);

        // A busy machine may keep root's reading past her wait: tried again.
        bool rootsFirst = false;
        for (int attempt = 0; attempt < 3 && !rootsFirst; ++attempt) {
            // Her lock free, her folder is read: her next wait is a whole one.
            QVERIFY(vex::readMadeLinkRecord(her.uid).known);
            QVERIFY(::flock(lockFd, LOCK_EX | LOCK_NB) == 0);
            QVERIFY(::inotify_add_watch(watch, enc(her.state).constData(), IN_OPEN | IN_CLOSE_NOWRITE) >= 0);
            folderEvents(watch);
            const auto hers = std::make_shared<vex::MadeLinkRecord>();
            const uid_t uid = her.uid;
            Background herReading([hers, uid] { *hers = vex::readMadeLinkRecord(uid); });
            QByteArray seen;
            QTRY_VERIFY_WITH_TIMEOUT((seen += folderEvents(watch)).contains('o'), 60000);
            QVERIFY2(!seen.contains('c'), seen.constData());
            // Her folder is open, its lock waited for.
            const auto roots = std::make_shared<vex::MadeLinkRecord>();
            const auto meanwhile = std::make_shared<QByteArray>();
            Background rootsReading([roots, meanwhile, watch] {
                *roots = vex::readMadeLinkRecord(0);
                *meanwhile = folderEvents(watch);
            });
            QTRY_VERIFY_WITH_TIMEOUT(rootsReading.done(), 60000);
            QTRY_VERIFY_WITH_TIMEOUT(herReading.done(), 60000);
            ::flock(lockFd, LOCK_UN);
            folderEvents(watch);
            QVERIFY(roots->known);
            QCOMPARE(roots->links.size(), 1);
            QCOMPARE(roots->links.first().target, rootsKept);
            QVERIFY(!hers->known);
            QVERIFY2(hers->why.contains("in use"), qPrintable(hers->why));
            rootsFirst = !meanwhile->contains('c');
        }
        ::close(watch);
        ::close(lockFd);
        QVERIFY2(rootsFirst, "root's reading of its own record waited for the work on hers");
    }

    // Root's run settles its own record alone: her record, read before and
    // so in hand, her folder's lock held by another process, is neither
    // opened nor waited for.
    void rootsSettlingNeverTouchesHerRecord()
    {
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a run with root's rights needs root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        Tree t;
        ScopedHome home("/Users/tester");
        HerFiles her;
        QVERIFY(prepareHer(t, pw, &her));
        const QString rootsKept = t.file("/Users/tester/Movies/root's clip.mov", "root's clip");
        const struct stat st = statOf(rootsKept);
        QVERIFY(vex::changeMadeLinks(0, {{t.host("/Users/tester/Downloads/root's clip.mov"), rootsKept, st.st_dev,
                                          st.st_ino, 0}},
                                     {}));
        QVERIFY(vex::readMadeLinkRecord(her.uid).known);
        const int lockFd = ::open(enc(her.state).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(lockFd >= 0);
        QVERIFY(::flock(lockFd, LOCK_EX | LOCK_NB) == 0);
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(::inotify_add_watch(watch, enc(her.state).constData(), IN_OPEN | IN_CLOSE_NOWRITE) >= 0);
        folderEvents(watch);
        const bool settled = vex::settleMadeLinkRecord();
        const QByteArray seen = folderEvents(watch);
        ::flock(lockFd, LOCK_UN);
        ::close(watch);
        ::close(lockFd);
        QVERIFY(settled);
        QVERIFY2(seen.isEmpty(), "root's settling opened her folder");
    }

    // What sits at her log's or record's name is read and written only as
    // her own file of one name: a file of root's put there, a second name of
    // root's file or of another of hers is never appended to or read; the
    // record counts as not known, so her files stay, and the file keeps its
    // bytes and owner.
    void herRecordIsReadOnlyAsHerOwnFileOfOneName_data()
    {
        QTest::addColumn<QString>("name"); // MadeLinks.log or MadeLinks.record
        QTest::addColumn<QString>("put");  // "root's file", "root's file's second name", "her file's second name"
        for (const char *name : {"MadeLinks.log", "MadeLinks.record"})
            for (const char *put : {"root's file", "root's file's second name", "her file's second name"})
                QTest::newRow(qPrintable(QString("%1: %2").arg(name, put))) << QString(name) << QString(put);
    }
    void herRecordIsReadOnlyAsHerOwnFileOfOneName()
    {
        QFETCH(QString, name);
        QFETCH(QString, put);
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a run with root's rights needs root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        Tree t;
        ScopedHome home("/Users/tester");
        HerFiles her;
        QVERIFY(prepareHer(t, pw, &her));
        // Her record written whole, as her own settling writes it; root's
        // settles its own alone.
        struct stat kept;
        QCOMPARE(::stat(enc(her.kept).constData(), &kept), 0);
        const QByteArray valid = "VexilonMac made links 1\n"
            + recordLine(entryFields('+', her.link, her.kept, {qulonglong(kept.st_dev), qulonglong(kept.st_ino), 0, 0, 0}))
            + recordLine("= 1");
        QVERIFY(putHers(her, "MadeLinks.record", valid) && putHers(her, "MadeLinks.log", QByteArray()));
        QVERIFY(vex::readMadeLinkRecord(her.uid).links.size() == 1);
        // Each holds a record that reads whole, and her rights may write it:
        // only the file's own owner and names refuse it.
        QVERIFY(valid.contains(enc(her.link).toHex()));
        const QString roots = t.file("/Library/Preferences/root `id`.plist", valid);
        QVERIFY(::chmod(enc(roots).constData(), 0666) == 0);
        const QString hers = t.file(QFile::decodeName(pw->pw_dir) + "/Documents/notes.txt", valid);
        QVERIFY(setOwner(QFileInfo(hers).path(), her.uid, her.gid) && setOwner(hers, her.uid, her.gid));
        const QString at = her.state + "/" + name;
        QVERIFY(!QFileInfo::exists(at) || QFile::remove(at));
        if (put == "root's file")
            QVERIFY(QFile::copy(roots, at) && ::chmod(enc(at).constData(), 0666) == 0);
        else
            QVERIFY(::link(enc(put == "root's file's second name" ? roots : hers).constData(), enc(at).constData())
                    == 0);
        const QByteArray rootsBefore = ownerAndBytes(roots), hersBefore = ownerAndBytes(hers),
                         atBefore = ownerAndBytes(at);

        const vex::MadeLinkRecord record = vex::readMadeLinkRecord(her.uid);
        QVERIFY(!record.known);
        QVERIFY2(record.why.contains(her.state), qPrintable(record.why));
        const struct stat st = statOf(her.kept);
        QString why;
        QVERIFY(!vex::changeMadeLinks(her.uid, {{her.home + "/Downloads/x", her.kept, st.st_dev, st.st_ino, 0}}, {},
                                      &why));
        const vex::RemoveReport r = vex::removePath(her.home + "/Movies");
        QVERIFY(!r.gone);
        QVERIFY2(r.error.contains(her.state), qPrintable(r.error));
        vex::settleMadeLinkRecord();
        QCOMPARE(ownerAndBytes(roots), rootsBefore);
        QCOMPARE(ownerAndBytes(hers), hersBefore);
        QCOMPARE(ownerAndBytes(at), atBefore);
        t.verify({});
    }

    // A settle with root's rights of her record looks at what her entries
    // name as she would: of another user's closed folder she learns nothing,
    // so an entry of a file there that is and one of a file there that is
    // not fare alike, and that user's folder is as it was.
    void aSettleAsRootTellsHerNothingOfAnotherUsersFolder()
    {
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a run with root's rights needs root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        Tree t;
        ScopedHome home("/Users/tester");
        HerFiles her;
        QVERIFY(prepareHer(t, pw, &her));
        const QString closed = t.host("/Users/third");
        const QString present = t.file("/Users/third/present `id`.txt", "the third user's file");
        QVERIFY(openWayTo(t.root.path(), t.host("/Users")));
        QVERIFY(setOwner(closed, kThird, kThird) && setOwner(present, kThird, kThird)
                && ::chmod(enc(closed).constData(), 0700) == 0);
        const QMap<QString, QByteArray> closedBefore = snapshot(closed);
        const vex::MadeLink toPresent{her.home + "/Downloads/a", present, 1, 2, 0},
            toAbsent{her.home + "/Downloads/b", closed + "/absent `id`.txt", 1, 3, 0};
        QVERIFY(vex::changeMadeLinks(her.uid, {toPresent, toAbsent}, {}));

        QVERIFY(vex::settleMadeLinkRecord());
        const vex::MadeLinkRecord record = vex::readMadeLinkRecord(her.uid);
        QVERIFY(record.known);
        int named = 0;
        for (const vex::MadeLink &l : record.links)
            named += l.target == toPresent.target ? 1 : l.target == toAbsent.target ? 2 : 0;
        QCOMPARE(named, 3);
        QCOMPARE(snapshot(closed), closedBefore);
        t.verify({});
    }

    // A line of her record that no path can be (a path longer than a path,
    // a name longer than a name, a NUL byte in it) is no entry: the record it
    // is in counts as damaged and her files stay, a log's is passed over; no
    // reason and no line of the notice carries its bytes.
    void aLineNoPathCanBeIsRefused_data()
    {
        QTest::addColumn<QString>("in");    // "record" or "log"
        QTest::addColumn<QString>("which"); // "path", "name" or "NUL"
        for (const char *in : {"record", "log"})
            for (const char *which : {"path", "name", "NUL"})
                QTest::newRow(qPrintable(QString(qstrcmp(which, "NUL") ? "a %1 too long, in the %2"
                                                                       : "a %1 byte in a path, in the %2")
                                             .arg(which, in)))
                    << QString(in) << QString(which);
    }
    void aLineNoPathCanBeIsRefused()
    {
        QFETCH(QString, in);
        QFETCH(QString, which);
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a run with root's rights needs root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        Tree t;
        ScopedHome home("/Users/tester");
        HerFiles her;
        QVERIFY(prepareHer(t, pw, &her));
        QString tooLong = her.home + "/Downloads/";
        if (which == "name")
            tooLong += QString(NAME_MAX + 1, 'n');
        else if (which == "NUL")
            tooLong += QString(100, 'p') + QChar(0) + "/clip.mov";
        else
            while (enc(tooLong).size() < PATH_MAX + 8)
                tooLong += QString(200, 'p') + "/";
        const struct stat st = statOf(her.kept);
        // Written as an earlier run could have: the record's own writer.
        QVERIFY(vex::changeMadeLinks(her.uid, {{tooLong, her.kept, st.st_dev, st.st_ino, 0}}, {}));
        if (in == "record")
            QVERIFY(vex::settleMadeLinkRecord(her.uid));
        // The file as another process leaves it: a new file of hers.
        const QString file = her.state + (in == "record" ? "/MadeLinks.record" : "/MadeLinks.log");
        const QByteArray bytes = readsThrough(file);
        QVERIFY(bytes.contains(enc(her.link).toHex()) && QFile::remove(file));
        QFile again(file);
        QVERIFY(again.open(QIODevice::WriteOnly) && again.write(bytes) == bytes.size());
        again.close();
        QVERIFY(setOwner(file, her.uid, her.gid) && ::chmod(enc(file).constData(), 0600) == 0);

        const vex::MadeLinkRecord record = vex::readMadeLinkRecord(her.uid);
        QCOMPARE(record.known, in == "log");
        for (const vex::MadeLink &l : record.links)
            QVERIFY(l.link != tooLong);
        const vex::RemoveReport r = vex::removePath(her.home + "/Movies");
        QStringList said{record.why, r.error};
        for (const vex::GivenBack &g : r.givenBack)
            said << vex::givenBackLine(g);
        for (const QString &line : said)
            QVERIFY2(line.size() < 2000 && !line.contains(QString(100, which == "name" ? 'n' : 'p')),
                     qPrintable(line.left(300)));
        if (in == "record") {
            QVERIFY(!r.gone);
            QVERIFY2(r.error.contains("damaged"), qPrintable(r.error));
            QCOMPARE(readsThrough(her.kept), her.clip);
            t.verify({});
        } else {
            // Known without it: the file goes back to her link.
            QVERIFY2(r.gone, qPrintable(r.error));
            QCOMPARE(readsThrough(her.link), her.clip);
        }
    }

    // Root's home is shown as /private/var/root; under a root of a Mac-like
    // tree the record lies in that very home, and nothing is made where the
    // machine's own spelling (/root) would map.
    // An administrator's start that kept capabilities, not root's ids,
    // removes her folder: it acts with her rights or not at all. Her record
    // stays her own files that read whole, nothing of anyone's changes owner
    // (what is new is hers), and every place of hers reads its bytes.
    void aRunWithCapabilitiesActsWithHerRights_data()
    {
        QTest::addColumn<quint32>("caps");
        QTest::addColumn<bool>("taken"); // her ids can be taken
        QTest::newRow("capabilities that take her ids") << (kOverFiles | kTakingIds) << true;
        QTest::newRow("capabilities over files alone") << kOverFiles << false;
    }
    void aRunWithCapabilitiesActsWithHerRights()
    {
        QFETCH(quint32, caps);
        QFETCH(bool, taken);
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("a run with capabilities under another user's id needs root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        Tree t;
        ScopedHome home("/Users/tester");
        HerFiles her;
        QVERIFY(prepareHer(t, pw, &her));
        // Her record whole, with no log yet: the run's change makes one.
        QVERIFY(vex::settleMadeLinkRecord(her.uid));
        QVERIFY(QFileInfo(her.state + "/MadeLinks.record").isFile() && !existsNoFollow(her.state + "/MadeLinks.log"));
        QMap<QString, uid_t> ownerBefore;
        for (const QString &p : snapshot(t.root.path()).keys())
            ownerBefore.insert(p, statOf(p).st_uid);

        const QByteArray said = removeAs(kThird, caps, {her.home + "/Movies"});
        QVERIFY2(!said.startsWith("<failed>"), said.constData());
        if (taken) {
            QVERIFY2(!existsNoFollow(her.home + "/Movies"), said.constData());
            QVERIFY(!isLink(her.link));
            QCOMPARE(readsThrough(her.link), her.clip);
        } else {
            QVERIFY2(said.contains("still") && said.contains("could not be taken"), said.constData());
            QCOMPARE(readsThrough(her.kept), her.clip);
            QCOMPARE(readsThrough(her.other), QByteArray("her other file"));
            QCOMPARE(readsThrough(her.link), her.clip);
        }
        const QStringList stateFiles = QDir(her.state).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(!stateFiles.isEmpty());
        for (const QString &f : stateFiles)
            QVERIFY2(statOf(her.state + "/" + f).st_uid == her.uid, qPrintable(f));
        const vex::MadeLinkRecord record = vex::readMadeLinkRecord(her.uid);
        QVERIFY2(record.known, qPrintable(record.why));
        QCOMPARE(record.links.size(), taken ? 0 : 1);
        // What was there keeps its owner (her file takes her link's place);
        // what is new in her home is hers.
        for (const QString &p : snapshot(t.root.path()).keys()) {
            const uid_t now = statOf(p).st_uid;
            if (ownerBefore.contains(p))
                QVERIFY2(now == ownerBefore.value(p) || (p == her.link && now == her.uid), qPrintable(p));
            else if (p.startsWith(her.home + "/"))
                QVERIFY2(now == her.uid, qPrintable(p));
        }
    }

    // Whether her file stays tells no one what lies where she cannot look:
    // her entries name a file in another user's closed folder, or a link
    // there, and her file of that name goes from his Drop Box, by root's run
    // or by his own. Her file stays whatever the closed folder holds: root's
    // run looks with her rights, which cannot tell, and his own run, which
    // cannot take them, holds her file without a look.
    void theLookByNameTellsNoOneWhatIsHidden_data()
    {
        QTest::addColumn<bool>("rootRuns");   // else his own run
        QTest::addColumn<QString>("differs"); // "file", "file by its number" or "link": what the closed folder holds
        for (bool rootRuns : {true, false})
            for (const char *differs : {"file", "file by its number", "link"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(rootRuns ? "root's run" : "his own run", differs)))
                    << rootRuns << QString(differs);
    }
    void theLookByNameTellsNoOneWhatIsHidden()
    {
        QFETCH(bool, rootRuns);
        QFETCH(QString, differs);
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("files of two users need root");
        const struct passwd *pw = accountWithAHome();
        if (!pw)
            QSKIP("this machine has no account \"nobody\" with a home of its own");
        QStringList outcomes;
        for (bool there : {true, false}) {
            Tree t;
            ScopedHome home("/Users/tester");
            HerFiles her;
            QVERIFY(prepareHer(t, pw, &her));
            const QString his = t.host("/Users/third"), closed = his + "/Private `id`",
                          dropBox = his + "/Public/Drop Box";
            QVERIFY(QDir().mkpath(closed) && QDir().mkpath(dropBox) && QDir().mkpath(her.home + "/Documents"));
            for (const QString &d : {his, his + "/Public", dropBox, closed})
                QVERIFY(setOwner(d, kThird, kThird));
            QVERIFY(::chmod(enc(closed).constData(), 0700) == 0 && ::chmod(enc(dropBox).constData(), 0733) == 0);
            const QString name = "note \"$(id)\".txt";
            const QString dropped = t.file("/Users/third/Public/Drop Box/" + name, "her note");
            QVERIFY(setOwner(dropped, her.uid, her.gid));
            vex::MadeLink entry{her.home + "/Downloads/" + name, closed + "/" + name, statOf(closed).st_dev, 7, 0};
            if (differs == "link") {
                entry.link = closed + "/her link";
                entry.target = her.home + "/Documents/" + name;
                QVERIFY(::symlink(enc(there ? entry.target : her.home + "/elsewhere").constData(),
                                  enc(entry.link).constData()) == 0
                        && setOwner(entry.link, kThird, kThird));
            } else {
                if (there) {
                    QVERIFY(setOwner(t.file("/Users/third/Private `id`/" + name, "his"), kThird, kThird));
                    // Her entry names his very file, as a guess of its number would.
                    if (differs == "file by its number")
                        entry.ino = statOf(entry.target).st_ino;
                }
                QVERIFY(::symlink(enc(entry.target).constData(), enc(entry.link).constData()) == 0
                        && setOwner(entry.link, her.uid, her.gid));
            }
            QVERIFY(vex::changeMadeLinks(her.uid, {entry}, {}));
            // Her record open to all, as she may leave it.
            for (const QString &d : {her.home + "/Library", her.home + "/Library/Application Support", her.state})
                QVERIFY(::chmod(enc(d).constData(), 0755) == 0);
            for (const QString &f : QDir(her.state).entryList(QDir::Files | QDir::Hidden))
                QVERIFY(::chmod(enc(her.state + "/" + f).constData(), 0644) == 0);
            const QMap<QString, QByteArray> closedBefore = snapshot(closed);

            if (rootRuns) {
                vex::removePath(dropped);
            } else {
                const QByteArray said = removeAs(kThird, 0, {dropped});
                QVERIFY2(!said.startsWith("<failed>"), said.constData());
            }
            const QByteArray left = readsThrough(dropped);
            QVERIFY(left == "her note" || !existsNoFollow(dropped));
            outcomes << (left == "her note" ? "stays" : "goes");
            QCOMPARE(snapshot(closed), closedBefore);
        }
        QCOMPARE(outcomes, QStringList({"stays", "stays"}));
    }

    void rootsRecordLiesInTheHomeShown()
    {
        if (::geteuid() != 0 || ::getuid() != 0)
            QSKIP("root's home needs root");
        Tree t;
        ScopedHome home("/root");
        const QString wasName = userName, wasPath = userPath;
        GetUserName();
        const QString shown = vex::macPath(userPath + userName);
        userName = wasName;
        userPath = wasPath;
        QCOMPARE(shown, t.host("/private/var/root"));
        QCOMPARE(vex::homeOf(0), shown);
        QCOMPARE(vex::ownStateFolder(), shown + "/Library/Application Support/.VexilonMac");
        const QString kept = t.file("/private/var/root/Pictures/photo.jpg", "photo");
        const QString copy = t.file("/private/var/root/Desktop/photo.jpg", "photo");
        QVERIFY(linkAsACleanUpDoes(copy, kept));
        t.forget(copy);
        QVERIFY(QFileInfo(shown + "/Library/Application Support/.VexilonMac/MadeLinks.log").isFile());
        QVERIFY(!existsNoFollow(t.host("/root")));
        const vex::RemoveReport r = vex::removePath(kept);
        QVERIFY2(r.gone, qPrintable(r.error));
        QCOMPARE(readsThrough(copy), QByteArray("photo"));
        t.forget(kept);
        t.verify({});
    }
};

QTEST_GUILESS_MAIN(TestMadeLinkHomes)
#include "test_made_link_homes.moc"
