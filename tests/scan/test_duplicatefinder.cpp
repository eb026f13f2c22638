// The duplicate finder and the duplicate search: the generated Perl program
// run for real on a tree of hostile names, the reading of its output while
// it grows, and the search from start to end through the runner.
#include "platform/Environment.h"
#include "platform/ProcessRunner.h"
#include "platform/Scratch.h"
#include "common/PrefGlobals.h"
#include "scan/FileNodes.h"
#include "scan/categories/DuplicateScript.h"
#include "scan/categories/GrowingOutput.h"
#include "scan/categories/QThreadDuplicate.h"
#include "tests/support/TestSupport.h"
#include "tests/scan/ScanFixture.h"
#include "tests/support/ContainerLayouts.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace scantest;

namespace {

using Groups = QSet<QStringList>;

/// A file with `bytes` copies of `fill`, its time set to one fixed second.
void put(const QString &path, int bytes, char fill)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(bytes, fill));
    f.close();
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::fromSecsSinceEpoch(1600000000), QFileDevice::FileModificationTime));
}

Groups asSet(const QList<QStringList> &groups)
{
    return Groups(groups.cbegin(), groups.cend());
}

/// Workers start after this many entries in the trees of these tests, so
/// that the trees can be small.
const int kTestPoolFrom = 2000;

/// Runs `program` as the finder on `dirs`.
vex::RunResult runProgram(const QByteArray &program, const QString &root, const QStringList &dirs)
{
    const QString script = vex::scratchFile(QStringLiteral("finder-test.pl"));
    QFile f(script);
    f.remove();
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(program);
    f.close();
    return vex::runTool(QStringLiteral("/usr/bin/perl"), QStringList{script, root} + dirs);
}

/// Runs the finder on `dirs` with `extra` appended to its program.
vex::RunResult runFinderRaw(const dupscript::Variant &v, qint64 minimum, const QString &root, const QStringList &dirs,
                            int workers, const QByteArray &extra = QByteArray())
{
    return runProgram(dupscript::Script(v, minimum, workers, kTestPoolFrom) + extra, root, dirs);
}

/// The groups the finder printed, as paths relative to `base`, in order.
/// Each must open with the size its files have on disk: a group that does
/// not holds a note saying so, which no expected group holds.
QList<QStringList> printedGroups(const QByteArray &out, const QString &base, bool sortGroups)
{
    QList<QStringList> groups;
    QStringList current;
    qint64 size = -1;
    bool opened = false;
    for (const QByteArray &rec : out.split('\0')) {
        if (rec == dupscript::GroupEnd()) {
            if (sortGroups)
                current.sort();
            groups << current;
            current.clear();
            opened = false;
        } else if (!opened) {
            size = dupscript::GroupSize(rec);
            opened = true;
            if (size < 0)
                current << QStringLiteral("!no size opens the group, but ") + QFile::decodeName(rec);
        } else if (!rec.isEmpty()) {
            const QString p = QFile::decodeName(rec);
            current << (p.startsWith(base) ? p.mid(base.size()) : p);
            struct stat st;
            if (size >= 0 && (::lstat(rec.constData(), &st) != 0 || st.st_size != size))
                current << QStringLiteral("!size %1 told for %2").arg(size).arg(p);
        }
    }
    return groups;
}

/// Runs the finder on `dirs`; every group as paths relative to `base`, in
/// the order printed.
QList<QStringList> runFinderInOrder(const dupscript::Variant &v, qint64 minimum, const QString &root,
                                    const QStringList &dirs, const QString &base, bool sortGroups = true,
                                    int workers = 0)
{
    return printedGroups(runFinderRaw(v, minimum, root, dirs, workers).rawOut, base, sortGroups);
}

/// The groups of runFinderInOrder, in any order.
Groups runFinder(const dupscript::Variant &v, qint64 minimum, const QString &root, const QStringList &dirs,
                 const QString &base, bool sortGroups = true, int workers = 0)
{
    const QList<QStringList> groups = runFinderInOrder(v, minimum, root, dirs, base, sortGroups, workers);
    return Groups(groups.cbegin(), groups.cend());
}

/// Appended to the finder's program: what it read in all, its own program
/// and modules included, as a last line "read N" of its error output.
const QByteArray kCountRead = "END { if (open my $io, '<', '/proc/self/io') { local $/; my $t = <$io>; "
                              "print STDERR \"read $1\\n\" if $t =~ /^rchar: (\\d+)/m } }\n";

/// The bytes the finder said it read, -1 when it did not say.
qint64 bytesRead(const vex::RunResult &r)
{
    qint64 read = -1;
    for (const QString &line : r.err) {
        if (line.startsWith(QLatin1String("read ")))
            read = line.mid(5).toLongLong();
    }
    return read;
}

/// The targets of the changes below: the first file walked, held open from
/// piece to piece, and the last, opened again for each. Hostile names: the
/// log must name them on one line.
const QString kHeld = QStringLiteral("-held $(touch PWNED)\nx");
const QString kReopened = QStringLiteral("d/e/last `id` it's");

/// Sets an environment variable while the object lives.
using vextest::ScopedEnv;

/// Writes `data` to a new file at `path`.
bool writeNew(const QByteArray &path, const QByteArray &data)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, data.constData(), size_t(data.size())) == ssize_t(data.size());
    ::close(fd);
    return ok;
}

/// The sets of equal files below `base` as they are on disk now, as sorted
/// paths relative to it: files of one size and one digest of all their
/// bytes, empty ones left out.
Groups recount(const QString &base)
{
    QHash<QByteArray, QStringList> byContent;
    QDirIterator it(base, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || f.size() == 0)
            continue;
        const QByteArray all = f.readAll();
        byContent[QByteArray::number(all.size()) + ':' + QCryptographicHash::hash(all, QCryptographicHash::Sha256)]
            << path.mid(base.size());
    }
    Groups sets;
    for (QStringList g : qAsConst(byContent)) {
        g.sort();
        if (g.size() > 1)
            sets.insert(g);
    }
    return sets;
}

} // namespace

class TestDuplicateFinder : public QObject
{
    Q_OBJECT
    /// This test's own temporary folder.
    QString tmp() const { return m_tmp->path(); }

private slots:
    void init()
    {
        m_tmp.reset(new vextest::TempTree);
        QVERIFY(m_tmp->isValid());
    }

    void cleanup()
    {
        FreeNodes(pDupEntryStart, pDupEntryEnd);
        DuplicateFileCount = 0;
        bScanStop = false;
        // Names that are no valid UTF-8 included, nothing is left behind.
        const QByteArray left = QFile::encodeName(tmp());
        m_tmp.reset();
        struct stat st;
        QVERIFY2(::lstat(left.constData(), &st) != 0 && errno == ENOENT, left.constData());
    }

    void variantsGroupWhatTheirRulesLeave_data()
    {
        QTest::addColumn<int>("grouping");
        QTest::addColumn<bool>("withApps");
        QTest::addColumn<bool>("boot");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QStringList>("missing");
        // Groups every variant finds; each row adds and removes a few.
        QTest::newRow("strict without applications, boot volume")
            << int(dupscript::Grouping::Content) << false << true << QStringList() << QStringList();
        QTest::newRow("strict with applications, other volume")
            << int(dupscript::Grouping::Content) << true << false
            << QStringList{"Volumes/v1|vcopy", "Tool.app/Contents/f|f2"} << QStringList{"Library/l1|l1copy"};
        QTest::newRow("attributes with applications, boot volume")
            << int(dupscript::Grouping::Attributes) << true << true << QStringList{"attr/p|attr/q", "Tool.app/Contents/f|f2"}
            << QStringList();
    }

    void variantsGroupWhatTheirRulesLeave()
    {
        QFETCH(int, grouping);
        QFETCH(bool, withApps);
        QFETCH(bool, boot);
        QFETCH(QStringList, extra);
        QFETCH(QStringList, missing);
        // The root's own name holds every skip word: only names below it count.
        const QString root = tmp() + QStringLiteral("/usr bin System Library.app Volumes .Trash");
        const QString u = root + QStringLiteral("/Users/u/");
        for (const char *p : {"a/A", "b/B", "c/C"})
            put(u + p, 2000, 'a');
        put(u + "min/exact", 1000, 'm');
        put(u + "min/exact2", 1000, 'm');
        put(u + "min/under", 999, 'n');
        put(u + "min/under2", 999, 'n');
        put(u + "empty1", 0, 'e');
        put(u + "empty2", 0, 'e');
        put(u + "cabinet.pdf", 1500, 'x');
        put(u + "x1.dat", 1500, 'x');
        put(u + "x2.dat", 1500, 'x');
        // The system's program folders are left out by their whole names
        // alone; names that merely hold them are searched.
        for (const char *p : {"bin/x3.dat", "sbin/x4.dat", "usr/local/x5.dat", "robin/usr/x6.dat"})
            put(u + p, 1500, 'x');
        for (const char *p : {"robin/r1", "Cabinet/r2", "Sabine/usrdata/r3"})
            put(u + p, 1550, 'r');
        put(u + "MyTrash/t1", 1600, 't');
        put(u + "Trash/t1", 1600, 't');
        put(u + "other/t1", 1600, 't');
        put(u + "Library/l1", 1700, 'l');
        put(u + "l1copy", 1700, 'l');
        put(u + "attr/p", 1800, 'p');
        put(u + "attr/q", 1800, 'q');
        put(u + "Volumes/v1", 1900, 'v');
        put(u + "vcopy", 1900, 'v');
        put(u + "Tool.app/Contents/f", 2100, 'f');
        put(u + "f2", 2100, 'f');
        QVERIFY(makeLink(u + "a/A", u + "linkToA"));
        QVERIFY(makeLink(u + "x1.dat", u + "linkToX"));

        Groups expected{{"a/A", "b/B", "c/C"},        {"min/exact", "min/exact2"},
                        {"cabinet.pdf", "x1.dat", "x2.dat"}, {"Cabinet/r2", "Sabine/usrdata/r3", "robin/r1"},
                        {"Trash/t1", "other/t1"},         {"Library/l1", "l1copy"}};
        for (const QString &g : extra) {
            QStringList l = g.split('|');
            l.sort();
            expected.insert(l);
        }
        for (const QString &g : missing) {
            QStringList l = g.split('|');
            l.sort();
            expected.remove(l);
        }
        const dupscript::Variant v{dupscript::Grouping(grouping), withApps, boot};
        // Without applications the ".app", "Applications" and "System" tests apply.
        const Groups found = runFinder(v, 1000, root, {root + QStringLiteral("/Users")}, u);
        QCOMPARE(found, expected);
    }

    void strictGroupsAreSortedAndAttributeGroupsKeepWalkOrder()
    {
        const QString u = tmp() + QStringLiteral("/Users/");
        put(u + "z/same", 5000, 's');
        put(u + "a/same", 5000, 's');
        put(u + "m/same", 5000, 's');
        // One class of many files of one size that differ only at the end.
        for (int i = 0; i < 40; ++i) {
            QByteArray data(9000, 'd');
            data[8999] = char('A' + i);
            QDir().mkpath(u + "many");
            QFile f(u + QStringLiteral("many/%1").arg(i));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        }
        const Groups strict = runFinder({dupscript::Grouping::Content, true, false}, 1, QString(), {u}, u, false);
        QCOMPARE(strict, Groups({{"a/same", "m/same", "z/same"}}));
    }

    void strictGroupsOnlyEqualBytes_data()
    {
        QTest::addColumn<QList<QByteArray>>("contents");
        QTest::addColumn<QStringList>("expected");
        // Two 4-byte aligned parts that begin and end alike: swapped, they
        // keep every check sum of the file but not its bytes.
        const QByteArray p = QByteArray(4, '\0') + QByteArray(600, 'p') + QByteArray(4, '\0');
        const QByteArray q = QByteArray(4, '\0') + QByteArray(300, 'q') + QByteArray(300, 'r') + QByteArray(4, '\0');
        QByteArray ends(200 * 1024, 'e');
        QByteArray middle = ends;
        middle[100 * 1024] = 'M';
        QByteArray big(2600 * 1024, 'b');
        QByteArray bigEnd = big;
        bigEnd[bigEnd.size() - 1] = 'E';
        QTest::newRow("moved parts, with a copy") << QList<QByteArray>{p + q, q + p, p + q} << QStringList{"0|2"};
        QTest::newRow("moved parts, two of three") << QList<QByteArray>{p + q, q + p, QByteArray(p.size() * 2, 'z')}
                                                   << QStringList();
        QTest::newRow("equal ends, other middle") << QList<QByteArray>{ends, middle, ends, middle, QByteArray(ends.size(), 'x')}
                                                  << QStringList{"0|2", "1|3"};
        QTest::newRow("larger than one read, last byte differs") << QList<QByteArray>{big, bigEnd, big, big}
                                                                 << QStringList{"0|2|3"};
        // One run of equal ends that parts at different pieces: two sets and
        // a file left alone late.
        QByteArray parts(1536 * 1024, 'a');
        for (int i = 0; i < parts.size(); i += 4096)
            parts[i] = char(i / 4096);
        QByteArray early = parts, late = parts;
        early[600 * 1024] = 'B';
        late[1024 * 1024 + 3] = 'C';
        QTest::newRow("one run, sets parting at different pieces")
            << QList<QByteArray>{parts, parts, early, parts, early, late, early} << QStringList{"0|1|3", "2|4|6"};
        // Too short for the sums of their ends to have a second word.
        QTest::newRow("one byte") << QList<QByteArray>{"a", "b", "a", "a"} << QStringList{"0|2|3"};
        QTest::newRow("two bytes") << QList<QByteArray>{"ab", "ba", "ab", QByteArray("\0\0", 2)} << QStringList{"0|2"};
        QTest::newRow("three bytes") << QList<QByteArray>{"abc", "abd", "abc"} << QStringList{"0|2"};
    }

    void strictGroupsOnlyEqualBytes()
    {
        QFETCH(QList<QByteArray>, contents);
        QFETCH(QStringList, expected);
        const QString u = tmp() + QStringLiteral("/Users/");
        for (int i = 0; i < contents.size(); ++i) {
            // Spread over folders, one of them unreadable to others, the walk goes on past it.
            QDir().mkpath(u + QStringLiteral("d%1").arg(i % 2));
            QFile f(u + QStringLiteral("d%1/%2").arg(i % 2).arg(i));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(contents[i]), qint64(contents[i].size()));
        }
        QDir().mkpath(u + "closed");
        QFile::setPermissions(u + "closed", QFileDevice::Permissions());
        const vex::RunResult r = runFinderRaw({dupscript::Grouping::Content, true, false}, 1, QString(), {u}, 1);
        QFile::setPermissions(u + "closed", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QList<QStringList> printed = printedGroups(r.rawOut, u, true);
        const Groups found(printed.cbegin(), printed.cend());
        // No warning: only a folder closed to this user may be reported.
        for (const QString &line : r.err)
            QVERIFY2(line.startsWith(QLatin1String("Can't opendir(")), qPrintable(line));
        Groups want;
        for (const QString &g : expected) {
            QStringList names;
            for (const QString &i : g.split('|'))
                names << QStringLiteral("d%1/%2").arg(i.toInt() % 2).arg(i);
            names.sort();
            want.insert(names);
        }
        QCOMPARE(found, want);
    }

    void aRunIsReadOnceAndAFileLeftAloneNoFurther()
    {
        // Six files of 3 MiB alike at both ends, so one run: three equal, two
        // equal to them up to 1 MiB, one that differs from all after 100 KiB.
        const int size = 3 << 20;
        QByteArray a(size, '\0');
        quint32 x = 2463534242u;
        for (int i = 0; i < size; i += 4) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            memcpy(a.data() + i, &x, 4);
        }
        QByteArray b = a, c = a;
        b[1 << 20] = char(b[1 << 20] ^ 1);
        c[100 << 10] = char(c[100 << 10] ^ 1);
        const QList<QByteArray> contents{a, a, a, b, b, c};
        const QStringList names{"f0", "-rf", "$(touch PWNED)", "f3", "it's", "f5"};
        const QString u = tmp() + QStringLiteral("/Users/");
        QVERIFY(QDir().mkpath(u));
        qint64 inSets = 0;
        for (int i = 0; i < contents.size(); ++i) {
            QFile f(u + names[i]);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(contents[i]), qint64(size));
            if (i < 5)
                inSets += size;
        }
        if (!QFile::exists(QStringLiteral("/proc/self/io")))
            QSKIP("the system counts no bytes read per process (/proc/self/io)");
        const vex::RunResult r =
            runFinderRaw({dupscript::Grouping::Content, true, false}, 1, QString(), {u}, 1, kCountRead);
        const Groups found = asSet(printedGroups(r.rawOut, u, true));
        QCOMPARE(found, Groups({{"$(touch PWNED)", "-rf", "f0"}, {"f3", "it's"}}));
        const qint64 read = bytesRead(r);
        QVERIFY2(read > 0, qPrintable(r.err.join('\n')));
        // The files of the sets once, the one left alone hardly at all.
        QVERIFY2(read < inSets + (1 << 20), qPrintable(QString::number(read)));
        QVERIFY(!QFile::exists(QStringLiteral("PWNED")));
    }

    void aRunOfMoreFilesThanMayBeOpenIsComparedInParts()
    {
        // 100 files of 100 KiB alike at both ends: 40 equal, 30 equal to them
        // up to 70 KiB, 20 that differ from all at 50 KiB, 10 equal to the
        // first up to 90 KiB. With 64 descriptors the finder may hold far
        // fewer files open than the sets hold.
        const int size = 100 << 10;
        const QByteArray base(size, 'w');
        const QString u = tmp() + QStringLiteral("/Users/");
        QVERIFY(QDir().mkpath(u));
        QMap<QByteArray, QStringList> byContent;
        for (int i = 0; i < 100; ++i) {
            QByteArray data = base;
            if (i >= 40 && i < 70)
                data[70 << 10] = 'B';
            else if (i >= 70 && i < 90)
                data[(50 << 10) + i] = 'U';
            else if (i >= 90)
                data[90 << 10] = 'C';
            const QString name = QStringLiteral("n%1").arg(i);
            QFile f(u + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(data), qint64(size));
            byContent[data] << name;
        }
        Groups want;
        for (QStringList g : qAsConst(byContent)) {
            g.sort();
            if (g.size() > 1)
                want.insert(g);
        }
        QCOMPARE(want.size(), 3);
        vex::RunResult r;
        {
            vextest::ScopedFdLimit fewDescriptors(64);
            r = runFinderRaw({dupscript::Grouping::Content, true, false}, 1, QString(), {u}, 1);
        }
        QVERIFY2(r.ok(), qPrintable(r.err.join('\n')));
        QCOMPARE(asSet(printedGroups(r.rawOut, u, true)), want);
    }

    void aSetLargerThanTheFilesOpenIsReadOnce_data()
    {
        QTest::addColumn<int>("sets");
        QTest::addColumn<bool>("digestsAlike");
        // 40 files of 2 MiB alike at both ends, with 64 descriptors: far
        // more than the finder may hold open.
        QTest::newRow("one set of equal copies") << 1 << false;
        // Sets that part late, and digests made to agree whatever the bytes:
        // only bytes compared may part them, and no file is read again and
        // again for each set.
        QTest::newRow("twenty sets parting late, digests alike") << 20 << true;
    }

    void aSetLargerThanTheFilesOpenIsReadOnce()
    {
        QFETCH(int, sets);
        QFETCH(bool, digestsAlike);
        if (!QFile::exists(QStringLiteral("/proc/self/io")))
            QSKIP("the system counts no bytes read per process (/proc/self/io)");
        const int size = 2 << 20;
        QByteArray base(size, '\0');
        quint32 x = 88675123u;
        for (int i = 0; i < size; i += 4) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            memcpy(base.data() + i, &x, 4);
        }
        const QString u = tmp() + QStringLiteral("/Users/");
        QVERIFY(QDir().mkpath(u));
        for (int i = 0; i < 40; ++i) {
            QByteArray data = base;
            data[size - (300 << 10)] = char(i % sets);
            QVERIFY(writeNew(QFile::encodeName(u + QStringLiteral("c%1").arg(i)), data));
        }
        QByteArray extra = kCountRead;
        if (digestsAlike)
            extra += "BEGIN { require Digest::MD5; no warnings 'redefine'; *Digest::MD5::md5 = sub { \"\\0\" x 16 }; }\n";
        vex::RunResult r;
        {
            vextest::ScopedFdLimit fewDescriptors(64);
            r = runFinderRaw({dupscript::Grouping::Content, true, false}, 1, QString(), {u}, 1, extra);
        }
        QCOMPARE(asSet(printedGroups(r.rawOut, u, true)), recount(u));
        QCOMPARE(printedGroups(r.rawOut, u, true).size(), sets);
        const qint64 read = bytesRead(r);
        QVERIFY2(read > 0, qPrintable(r.err.join('\n')));
        // Each file once, with a few pieces read again where digests sort them.
        const qint64 all = 40ll * size;
        QVERIFY2(read < all + all / 8, qPrintable(QStringLiteral("%1 of %2").arg(read).arg(all)));
    }

    void aFileReplacedBetweenPiecesJoinsNoSet()
    {
        // 40 copies of 1 MiB with 64 descriptors: most are opened again for
        // each piece. Once the first piece (256 KiB) of every file is read,
        // the last one walked is replaced by a file that differs in that
        // piece alone.
        const int size = 1 << 20;
        const QByteArray data(size, 'r');
        QByteArray other = data;
        other[100] = 'X';
        const QString u = tmp() + QStringLiteral("/Users/");
        QVERIFY(QDir().mkpath(u + QStringLiteral("z")));
        for (int i = 0; i < 39; ++i)
            QVERIFY(writeNew(QFile::encodeName(u + QStringLiteral("c%1").arg(i)), data));
        QVERIFY(writeNew(QFile::encodeName(u + QStringLiteral("z/last")), data));
        QVERIFY(writeNew(QFile::encodeName(tmp() + QStringLiteral("/spare")), other));
        const QByteArray swap = "BEGIN { no warnings 'redefine'; my $seek = \\&main::seek_fd; my $done;\n"
                                "  *main::seek_fd = sub { if (!$done && $_[1] == 262144) { $done = 1;\n"
                                "    rename(\"$dirs[0]/../spare\", \"$dirs[0]/z/last\") or die } goto &$seek } }\n";
        vex::RunResult r;
        {
            vextest::ScopedFdLimit fewDescriptors(64);
            r = runFinderRaw({dupscript::Grouping::Content, true, false}, 1, QString(), {u}, 1, swap);
        }
        QVERIFY2(r.ok(), qPrintable(r.err.join('\n')));
        QVERIFY(!QFile::exists(tmp() + QStringLiteral("/spare")));
        const Groups found = asSet(printedGroups(r.rawOut, u, true));
        QCOMPARE(found, recount(u));
        QCOMPARE(found.begin()->size(), 39);
    }

    void aFileChangedWhileComparedJoinsNoSet_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<bool>("unreadable");
        // Perl run between two reads, $t the target's path, $other its bytes
        // but one early byte, which the finder has read by then.
        const QByteArray inPlace = "open my $f, '+<', $t or die; seek $f, 100, 0; print $f 'X'; close $f or die;";
        const QByteArray rewritten = "open my $f, '>', $t or die; print $f $other; close $f or die;";
        const QByteArray recreated = "my $ino = (lstat $t)[1]; unlink $t or die; open my $f, '>', $t or die;"
                                     " print $f $other; close $f or die;"
                                     " print STDERR ((lstat $t)[1] == $ino ? \"same inode\\n\" : \"new inode\\n\");";
        const QByteArray closed = "chmod 0, $t or die;";
        // The first file walked stays open from piece to piece; the last is
        // opened again for each.
        for (const QString &target : {kHeld, kReopened}) {
            const bool held = target == kHeld;
            const QString at = held ? QStringLiteral(", held open") : QStringLiteral(", opened for each piece");
            QTest::newRow(qPrintable("rewritten in place, same size" + at)) << target << inPlace << false;
            QTest::newRow(qPrintable("truncated and rewritten" + at)) << target << rewritten << false;
            QTest::newRow(qPrintable("deleted and created again" + at)) << target << recreated << false;
            QTest::newRow(qPrintable("made unreadable" + at)) << target << closed << true;
        }
    }

    void aFileChangedWhileComparedJoinsNoSet()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, change);
        QFETCH(bool, unreadable);
        // 40 copies of 1 MiB with 64 descriptors: 16 stay open, the others
        // are opened again for each piece. The target changes once the first
        // two pieces (512 KiB) of every file are read. Its time lies in the
        // past, so any write shows in it; it is written first, long before a
        // change of its mode.
        const int size = 1 << 20;
        const QString u = tmp() + QStringLiteral("/Users/");
        QVERIFY(QDir().mkpath(u + QStringLiteral("d/e")));
        const QStringList names = QStringList{target} + [] {
            QStringList l;
            for (int i = 0; i < 38; ++i)
                l << QStringLiteral("d/c%1").arg(i);
            return l;
        }() + QStringList{target == kHeld ? kReopened : kHeld};
        for (const QString &n : names) {
            const QByteArray path = QFile::encodeName(u + n);
            QVERIFY(writeNew(path, QByteArray(size, 'r')));
            const struct timespec past[2] = {{1600000000, 0}, {1600000000, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, path.constData(), past, AT_SYMLINK_NOFOLLOW), 0);
        }
        const QByteArray hook = "BEGIN { no warnings 'redefine'; my $seek = \\&main::seek_fd; my $done;\n"
                                "  *main::seek_fd = sub { if (!$done && $_[1] == 524288) { $done = 1;\n"
                                "    local $\\; my $t = \"$dirs[0]/$ENV{VEX_TEST_TARGET}\";\n"
                                "    my $other = 'r' x " + QByteArray::number(size) + "; substr($other, 100, 1) = 'X';\n"
                                "    " + change + " } goto &$seek } }\n";
        const QByteArray program = dupscript::Script({dupscript::Grouping::Content, true, false}, 1, 1, kTestPoolFrom) + hook;
        vex::RunResult r;
        {
            vextest::ScopedFdLimit fewDescriptors(64);
            const ScopedEnv named("VEX_TEST_TARGET", QFile::encodeName(target));
            if (::geteuid() != 0) {
                r = runProgram(program, QString(), {u});
            } else {
                // Root reads whatever a mode says: the finder runs as another
                // user, who owns the tree.
                const uid_t other = 4321;
                QDirIterator it(tmp(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
                QCOMPARE(::chown(QFile::encodeName(tmp()).constData(), other, other), 0);
                while (it.hasNext())
                    QCOMPARE(::lchown(QFile::encodeName(it.next()).constData(), other, other), 0);
                const QString script = tmp() + QStringLiteral("/finder.pl");
                QVERIFY(writeNew(QFile::encodeName(script), program));
                QCOMPARE(::chmod(QFile::encodeName(script).constData(), 0644), 0);
                vextest::AsUser finder(other, {});
                finder.start(QStringLiteral("/usr/bin/perl"), {script, QString(), u});
                QVERIFY(finder.waitForFinished(-1));
                r.started = true;
                r.exitCode = finder.exitStatus() == QProcess::NormalExit ? finder.exitCode() : -1;
                r.rawOut = finder.readAllStandardOutput();
                r.err = QString::fromLocal8Bit(finder.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
            }
        }
        QVERIFY2(r.ok(), qPrintable(r.err.join('\n')));
        // The sets as the files are now, the target in none of them.
        Groups want;
        for (QStringList g : recount(u)) {
            g.removeAll(target);
            if (g.size() > 1)
                want.insert(g);
        }
        QCOMPARE(want.size(), 1);
        QCOMPARE(want.begin()->size(), 39);
        QCOMPARE(asSet(printedGroups(r.rawOut, u, true)), want);
        // Not in silence: the log names the file and why it left.
        // Spelled visibly, a line feed as its code.
        const QString path = QString(u + target).replace(QLatin1Char('\n'), QLatin1String("\\x0a"));
        const QString line = unreadable ? "Can't read(" + path + "): " + QString::fromLocal8Bit(strerror(EACCES))
                                        : "Changed while compared: " + path;
        QVERIFY2(r.err.contains(line), qPrintable(r.err.join("\n") + "\nwanted: " + line));
        QVERIFY(!QFile::exists(QStringLiteral("PWNED")));
        // A file held open keeps its number; one closed may give it to the new file.
        if (r.err.contains(QStringLiteral("new inode")) && target != kHeld)
            QSKIP("the file made again got another number here, as another program took the old one");
    }

    void everyRunComesBackWhole_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("kinds");
        // More files with equal sums of their ends than a regular expression
        // may repeat a group: one set of a short content, and files of 4,100
        // bytes sharing their first 4 KiB (a hole), their last bytes one of
        // 2,100 kinds, a few of their own.
        QTest::newRow("65,537 copies of 3 bytes") << 65537 << 0;
        QTest::newRow("70,000 files sharing their head") << 70000 << 2100;
    }

    void everyRunComesBackWhole()
    {
        QFETCH(int, files);
        QFETCH(int, kinds);
        // A tree of its own in memory: written back to a disk, its removal
        // would take minutes.
        QTemporaryDir big(vextest::fastTempBase() + QStringLiteral("/vexruns-XXXXXX"));
        QVERIFY(big.isValid());
        const QByteArray u = QFile::encodeName(big.path()) + "/Users/";
        for (int i = 0; i < files; ++i) {
            const QByteArray folder = u + "d" + QByteArray::number(i / 1000) + "/";
            if (i % 1000 == 0)
                QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
            const QByteArray tail = i >= files - 5 ? "x" + QByteArray::number(i % 1000)
                                                   : QByteArray::number((quint32(i) * 7919u) % quint32(qMax(kinds, 1)))
                                                         .rightJustified(4, '0');
            const int fd = ::open((folder + QByteArray::number(i)).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            const bool written = kinds ? ::pwrite(fd, tail.constData(), 4, 4096) == 4 : ::write(fd, "abc", 3) == 3;
            ::close(fd);
            QVERIFY(written);
        }
        const QString users = QFile::decodeName(u);
        const Groups want = recount(users);
        QCOMPARE(want.size(), kinds ? kinds : 1);
        const dupscript::Variant strict{dupscript::Grouping::Content, true, false};
        // One process, and workers sharing the class out and answering for it.
        for (int workers : {1, 4}) {
            const vex::RunResult r = runFinderRaw(strict, 1, QString(), {users}, workers);
            QCOMPARE(asSet(printedGroups(r.rawOut, users, true)), want);
            QVERIFY2(r.ok() && r.err.isEmpty(), qPrintable(r.err.join('\n')));
        }
    }

    void sharedRunsFindWhatOneProcessFinds()
    {
        // 10,000 files of 8 KiB that share their first 4 KiB, so one run of
        // equal end sums larger than a worker's share, and twenty files of
        // 1 MiB in four sets of five, a file of each set differing late.
        // Hostile names among them.
        const QByteArray u = QFile::encodeName(tmp()) + "/Users/";
        const QList<QByteArray> odd{"new\nline", "a;b,c:d", "$(touch PWNED)", "-rf", "bad\xff\xfe", "`id`", "9=1,2;3"};
        QHash<QByteArray, QStringList> byDigest;
        QByteArray notWritten; // the first file that could not be made
        const auto write = [&](const QByteArray &path, const QByteArray &data) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            const bool whole = fd >= 0 && ::write(fd, data.constData(), size_t(data.size())) == ssize_t(data.size());
            if (fd >= 0)
                ::close(fd);
            if (!whole && notWritten.isEmpty())
                notWritten = path;
            byDigest[QCryptographicHash::hash(data, QCryptographicHash::Sha256)] << QFile::decodeName(path.mid(u.size()));
        };
        const QByteArray head(4096, 'h');
        for (int i = 0; i < 10000; ++i) {
            const QByteArray folder = u + "r" + QByteArray::number(i % 10) + "/";
            QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
            const QByteArray name = i % 1000 == 11 && i / 1000 < odd.size() ? odd[i / 1000] : QByteArray::number(i);
            // Tails of 2,500 kinds, mixed so the first of a set is seldom first by name.
            const quint32 kind = (quint32(i) * 2654435761u) % 2500u;
            write(folder + name, head + QByteArray(4088, char(kind % 251)) + QByteArray::number(kind).rightJustified(8, '0'));
        }
        QByteArray large(1 << 20, '\0');
        for (int i = 0; i < large.size(); ++i)
            large[i] = char((i * 131) >> 8);
        for (int set = 0; set < 4; ++set) {
            QVERIFY(QDir().mkpath(QFile::decodeName(u + "large")));
            for (int k = 0; k < 5; ++k) {
                QByteArray data = large;
                data[0] = char(set);
                if (k == 3)
                    data[(700 << 10) + set] = char(data[(700 << 10) + set] ^ 0x40);
                write(u + "large/" + QByteArray::number(set) + "-" + QByteArray::number(k), data);
            }
        }
        QVERIFY2(notWritten.isEmpty(), notWritten.constData());
        Groups want;
        for (QStringList g : qAsConst(byDigest)) {
            g.sort();
            if (g.size() > 1)
                want.insert(g);
        }
        const QString users = QFile::decodeName(u);
        const dupscript::Variant strict{dupscript::Grouping::Content, true, false};
        const QList<QStringList> alone = runFinderInOrder(strict, 1, QString(), {users}, users, false, 1);
        const QList<QStringList> shared = runFinderInOrder(strict, 1, QString(), {users}, users, false, 4);
        QCOMPARE(asSet(alone), want);
        QCOMPARE(asSet(shared), want);
        // The run shared out comes in the order one process finds it.
        const auto ofRun = [](QList<QStringList> groups) {
            groups.erase(std::remove_if(groups.begin(), groups.end(),
                                        [](const QStringList &g) { return g.first().startsWith(QLatin1String("large/")); }),
                         groups.end());
            return groups;
        };
        QCOMPARE(ofRun(shared), ofRun(alone));
        QVERIFY(!QFile::exists(QStringLiteral("PWNED")));
    }

    void workersStartOnlyForALargeTree_data()
    {
        QTest::addColumn<int>("poolFrom");
        QTest::addColumn<bool>("forks");
        // 6,000 files: more than once made the workers start.
        QTest::newRow("as searched") << 0 << false;
        QTest::newRow("workers from 2,000 entries") << kTestPoolFrom << true;
    }

    void workersStartOnlyForALargeTree()
    {
        QFETCH(int, poolFrom);
        QFETCH(bool, forks);
        const QByteArray u = QFile::encodeName(tmp()) + "/Users/";
        QMap<QByteArray, QStringList> byContent;
        for (int i = 0; i < 6000; ++i) {
            const QByteArray folder = u + "f" + QByteArray::number(i / 500) + "/";
            if (i % 500 == 0)
                QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
            // 100 sizes; within each, every fourth file copies the one before.
            const int k = i / 100 - (i / 100 % 4 == 3 ? 1 : 0);
            const QByteArray data = QByteArray(100 + i % 100, 'x') + QByteArray::number(k).rightJustified(4, '0');
            const int fd = ::open((folder + QByteArray::number(i)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, data.constData(), size_t(data.size())), ssize_t(data.size()));
            ::close(fd);
            byContent[data] << QFile::decodeName(folder.mid(u.size()) + QByteArray::number(i));
        }
        Groups want;
        for (QStringList g : qAsConst(byContent)) {
            g.sort();
            if (g.size() > 1)
                want.insert(g);
        }
        QVERIFY(want.size() > 100);
        // Every process the finder starts says so.
        QByteArray program = dupscript::Script({dupscript::Grouping::Content, true, false}, 1, 4, poolFrom);
        program.insert(program.indexOf('\n') + 1,
                       "BEGIN { *CORE::GLOBAL::fork = sub { print STDERR \"started a worker\\n\"; CORE::fork() } }\n");
        const QString users = QFile::decodeName(u);
        const vex::RunResult r = runProgram(program, QString(), {users});
        QVERIFY2(r.ok(), qPrintable(r.err.join('\n')));
        QCOMPARE(asSet(printedGroups(r.rawOut, users, true)), want);
        QCOMPARE(r.err.contains(QStringLiteral("started a worker")), forks);
    }

    void workersFindTheSameGroupsAsOneProcess()
    {
        // 10,200 files: 100 size classes of 102 files, in each the files
        // whose numbers leave the same rest by 17 are equal. Enough to share
        // the reading out; names that would break a line or list format.
        const QByteArray u = QFile::encodeName(tmp()) + "/Users/";
        const QList<QByteArray> odd{"new\nline", "a;b,c:d", "$(touch PWNED)", "-rf", "bad\xff\xfe", "`id`"};
        for (int size = 1; size <= 100; ++size) {
            const QByteArray folder = u + "s" + QByteArray::number(size) + "/";
            QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
            for (int i = 0; i < 102; ++i) {
                const QByteArray name = size == 7 && i % 17 == 3 ? odd[i / 17] : QByteArray::number(i);
                const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                QVERIFY(fd >= 0);
                const QByteArray data(size, char('a' + i % 17));
                QCOMPARE(::write(fd, data.constData(), size_t(size)), ssize_t(size));
                ::close(fd);
            }
        }
        const QString users = QFile::decodeName(u);
        const dupscript::Variant strict{dupscript::Grouping::Content, true, false};
        const Groups alone = runFinder(strict, 1, QString(), {users}, users, true, 1);
        const Groups shared = runFinder(strict, 1, QString(), {users}, users, true, 4);
        QCOMPARE(alone.size(), 100 * 17);
        QCOMPARE(shared, alone);
        QStringList hostile;
        for (const QByteArray &n : odd)
            hostile << QFile::decodeName("s7/" + n);
        hostile.sort();
        QVERIFY(shared.contains(hostile));
        QVERIFY(!QFile::exists(QStringLiteral("PWNED")));
    }

    void oneLargeClassSplitByItsEndsFindsWhatOneProcessFinds()
    {
        // 10,200 files of one size and three of another. Of the large class,
        // the first block holds one of 7 patterns and the rest one of 17:
        // equal end sums do not make files equal, and files are equal when
        // their numbers leave the same rest by 119. Hostile names among them.
        const QByteArray u = QFile::encodeName(tmp()) + "/Users/";
        const QList<QByteArray> odd{"new\nline", "a;b,c:d", "$(touch PWNED)", "-rf", "bad\xff\xfe", "`id`", "9=1,2;3"};
        const int size = 4200;
        for (int i = 0; i < 10200; ++i) {
            const QByteArray folder = u + "d" + QByteArray::number(i % 5) + "/";
            QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
            const QByteArray name = i % 1000 == 7 && i / 1000 < odd.size() ? odd[i / 1000] : QByteArray::number(i);
            const QByteArray data = QByteArray(4096, char('A' + i % 7)) + QByteArray(size - 4096, char('a' + i % 17));
            const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, data.constData(), size_t(size)), ssize_t(size));
            ::close(fd);
        }
        for (int i = 0; i < 3; ++i)
            put(QFile::decodeName(u) + QStringLiteral("small%1").arg(i), 10, 'x');
        const QString users = QFile::decodeName(u);
        const dupscript::Variant strict{dupscript::Grouping::Content, true, false};
        const QList<QStringList> alone = runFinderInOrder(strict, 1, QString(), {users}, users, false, 1);
        const QList<QStringList> shared = runFinderInOrder(strict, 1, QString(), {users}, users, false, 4);
        QCOMPARE(alone.size(), 119 + 1);
        // The large class's groups come in the order one process finds them.
        QList<QStringList> large = shared;
        large.removeAll(QStringList{"small0", "small1", "small2"});
        QList<QStringList> largeAlone = alone;
        largeAlone.removeAll(QStringList{"small0", "small1", "small2"});
        QCOMPARE(large.size(), 119);
        QCOMPARE(large, largeAlone);
        QCOMPARE(Groups(shared.cbegin(), shared.cend()), Groups(alone.cbegin(), alone.cend()));
        for (const QByteArray &n : odd) {
            const QString path = QFile::decodeName("d2/" + n);
            QVERIFY2(std::any_of(shared.cbegin(), shared.cend(), [&](const QStringList &g) { return g.contains(path); }),
                     qPrintable(path));
        }
        QVERIFY(!QFile::exists(QStringLiteral("PWNED")));
    }

    void aLargeSetIsComparedByItsBytesInWorkers()
    {
        // 300 files of 192 KiB alike in their first 64 KiB and at both ends,
        // so one run the first digests do not part, among 2,100 files of
        // sizes of their own that start the workers. The run's files differ
        // at 100 KiB, at 180 KiB, at both or at 150 KiB alone: only files
        // equal in every range of bytes make a set. One file of the 180 KiB
        // kind is made equal to the first kind once the finder took the states
        // the workers must find: it changed, so it joins no set.
        const int size = 192 << 10;
        const QByteArray u = QFile::encodeName(tmp()) + "/Users/";
        QVERIFY(QDir().mkpath(QFile::decodeName(u + "small")));
        QVERIFY(QDir().mkpath(QFile::decodeName(u + "big")));
        for (int i = 1; i <= 2100; ++i)
            QVERIFY(writeNew(u + "small/" + QByteArray::number(i), QByteArray(i, 's')));
        QByteArray base(size, '\0');
        quint32 x = 2463534242u;
        for (int i = 0; i < size; i += 4) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            memcpy(base.data() + i, &x, 4);
        }
        // Names the expected sets below can be read back by.
        const QList<QByteArray> odd{"new\nline", "$(touch PWNED)", "-rf", "tab\there", "it's \"q\""};
        for (int i = 0; i < 300; ++i) {
            QByteArray data = base;
            const int kind = i % 6;
            if (kind == 2 || kind == 4)
                data[100 << 10] = char(data[100 << 10] ^ 1);
            if (kind == 3 || kind == 4)
                data[180 << 10] = char(data[180 << 10] ^ 1);
            if (kind == 5)
                data[150 << 10] = char(i);
            const QByteArray name = i == 3 ? QByteArray("changed") : i % 50 == 7 && i / 50 < odd.size() ? odd[i / 50] : QByteArray::number(i);
            QVERIFY(writeNew(u + "big/" + name, data));
        }
        QByteArray program = dupscript::Script({dupscript::Grouping::Content, true, false}, 1, 4, kTestPoolFrom);
        // A worker for every 100 files grouped, so that this small run is shared out.
        const QByteArray share = "my $FILES_PER_WORKER = 5000;";
        QVERIFY(program.contains(share));
        program.replace(share, "my $FILES_PER_WORKER = 100;");
        program += "BEGIN { no warnings 'redefine'; my $wide = \\&main::wide_part;\n"
                   "  *main::wide_part = sub { $wide->(@_); local $\\; open my $f, '+<', \"$dirs[0]/big/changed\" or die;\n"
                   "    seek $f, 180 << 10, 0; read $f, my $b, 1; seek $f, 180 << 10, 0; print $f chr(ord($b) ^ 1);\n"
                   "    close $f or die; print STDERR \"wide\\n\" } }\n";
        const vex::RunResult r = runProgram(program, QString(), {QFile::decodeName(u)});
        QVERIFY2(r.ok(), qPrintable(r.err.join('\n')));
        QVERIFY2(r.err.contains(QStringLiteral("wide")), qPrintable(r.err.join('\n')));
        QVERIFY2(r.err.contains("Changed while compared: " + QFile::decodeName(u) + "big/changed"), qPrintable(r.err.join('\n')));
        Groups want;
        for (QStringList g : recount(QFile::decodeName(u))) {
            g.removeAll(QStringLiteral("big/changed"));
            if (g.size() > 1)
                want.insert(g);
        }
        QCOMPARE(want.size(), 4);
        QCOMPARE(asSet(printedGroups(r.rawOut, QFile::decodeName(u), true)), want);
        QVERIFY(!QFile::exists(QStringLiteral("PWNED")));
    }

    void sharedWalkFindsWhatOneProcessFinds_data()
    {
        QTest::addColumn<int>("shape");
        // Each tree holds more entries than the finder lists alone before it
        // shares the walk out, but fewer files than make it share the grouping:
        // the output of both runs is then comparable group by group, in order.
        QTest::newRow("wide: many folders, some with a folder inside") << 0;
        QTest::newRow("deep: chains of folders with files at every level") << 1;
        QTest::newRow("several folders searched, links, a pipe, skipped and closed folders") << 2;
        QTest::newRow("one folder holding everything") << 3;
    }

    void sharedWalkFindsWhatOneProcessFinds()
    {
        QFETCH(int, shape);
        const QByteArray u = QFile::encodeName(tmp()) + "/Users/";
        const QList<QByteArray> odd{"new\nline", "a;b,c:d", "$(touch PWNED)", "-rf", "bad\xff\xfe", "`id`", "9=1,2;3",
                                    "it's \"q\""};
        // File i has one of 12 sizes and one of 5 contents, mixed so that the
        // first file of a group in walk order is seldom the first by name.
        QMap<QPair<int, int>, QStringList> expected;
        int made = 0;
        QByteArray notWritten; // the first file that could not be made
        const auto file = [&](const QByteArray &folder, bool counts, int ownSize = 0) {
            const int i = made++;
            QDir().mkpath(QFile::decodeName(folder));
            const QByteArray name = i % 97 == 5 ? odd[(i / 97) % odd.size()] + QByteArray::number(i) : QByteArray::number(i);
            const int size = ownSize ? ownSize : 100 + (i % 12) * 37;
            const int content = int((quint32(i) * 2654435761u) >> 7) % 5;
            const QByteArray data(size, char('a' + content));
            const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            const bool whole = fd >= 0 && ::write(fd, data.constData(), size_t(size)) == ssize_t(size);
            if (fd >= 0)
                ::close(fd);
            if (!whole && notWritten.isEmpty())
                notWritten = folder + name;
            if (counts)
                expected[{size, content}] << QFile::decodeName(folder.mid(u.size()) + name);
        };
        QList<QByteArray> dirs{u};
        QStringList closed;
        if (shape == 0) {
            for (int k = 0; k < 50; ++k) {
                for (int f = 0; f < 70; ++f)
                    file(u + "w" + QByteArray::number(k) + (k % 2 && f >= 35 ? "/in/" : "/"), true);
            }
        } else if (shape == 1) {
            for (int c = 0; c < 40; ++c) {
                QByteArray folder = u + "c" + QByteArray::number(c) + "/";
                for (int level = 0; level < 20; ++level, folder += "d/") {
                    for (int f = 0; f < 5; ++f)
                        file(folder, true);
                }
            }
        } else if (shape == 2) {
            dirs = {u + "one", u + "two/", u + "link"};
            QVERIFY(makeLink(QFile::decodeName(u + "one"), QFile::decodeName(u + "link")));
            for (int k = 0; k < 40; ++k) {
                for (int f = 0; f < 45; ++f)
                    file(u + (k % 2 ? "one/" : "two/") + QByteArray::number(k) + "/", true);
                // What the walk leaves out: skipped names and a closed folder.
                const QByteArray left = u + (k % 2 ? "one/" : "two/") + QByteArray::number(k) + "/";
                file(left + (k % 3 ? "System/" : ".Trash/"), false);
                // Of a size no other file has: a reader that may open it anyway finds no copy.
                file(left + "closed/", false, 9000 + k);
                closed << QFile::decodeName(left + "closed");
                QVERIFY(QFile::setPermissions(closed.last(), QFileDevice::Permissions()));
                QVERIFY(makeLink(tmp() + QStringLiteral("/outside"), QFile::decodeName(left + "out")));
                QCOMPARE(::mkfifo((left + "fifo").constData(), 0600), 0);
            }
            for (int f = 0; f < 40; ++f)
                file(QFile::encodeName(tmp()) + "/outside/", false);
        } else {
            for (int f = 0; f < 3000; ++f)
                file(u + "flat/", true);
        }
        QVERIFY2(notWritten.isEmpty(), notWritten.constData());
        QStringList dirList;
        for (const QByteArray &d : dirs)
            dirList << QFile::decodeName(d);
        const QString users = QFile::decodeName(u);
        const dupscript::Variant strict{dupscript::Grouping::Content, true, false};
        const QList<QStringList> alone = runFinderInOrder(strict, 1, QString(), dirList, users, false, 1);
        const QList<QStringList> shared = runFinderInOrder(strict, 1, QString(), dirList, users, false, 4);
        for (const QString &d : qAsConst(closed))
            QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Groups want;
        for (QStringList g : qAsConst(expected)) {
            g.sort();
            if (g.size() > 1)
                want.insert(g);
        }
        QCOMPARE(Groups(alone.cbegin(), alone.cend()), want);
        QCOMPARE(shared, alone);
        QVERIFY(!QFile::exists(QStringLiteral("PWNED")));
    }

    void readingGrowingOutputTakesOnlyWholeGroups()
    {
        const QString file = tmp() + QStringLiteral("/out");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray end = dupscript::GroupEnd();
        qint64 offset = 0;
        QVERIFY(vexscan::ReadNewGroups(file, offset, end).isEmpty());
        const QByteArray nul(1, '\0');
        f.write("/p1\n/victim" + nul + "/p2" + nul + end + nul + "/p3" + nul + "/p");
        auto groups = vexscan::ReadNewGroups(file, offset, end);
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0], QList<QByteArray>({"/p1\n/victim", "/p2"}));
        QVERIFY(vexscan::ReadNewGroups(file, offset, end).isEmpty());
        f.write("4" + nul + "/p5" + nul + end.left(40));
        QVERIFY(vexscan::ReadNewGroups(file, offset, end).isEmpty());
        f.write(end.mid(40) + nul);
        groups = vexscan::ReadNewGroups(file, offset, end);
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0], QList<QByteArray>({"/p3", "/p4", "/p5"}));
        QCOMPARE(offset, f.size());

        // Plain records: a record still being written waits.
        qint64 at = 0;
        QFile g(tmp() + QStringLiteral("/plain"));
        QVERIFY(g.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        g.write(QByteArray("/a\0/b", 5));
        QCOMPARE(vexscan::ReadNewRecords(g.fileName(), at), QList<QByteArray>({"/a"}));
        g.write(QByteArray("c\0", 2));
        QCOMPARE(vexscan::ReadNewRecords(g.fileName(), at), QList<QByteArray>({"/bc"}));
        QVERIFY(vexscan::ReadNewRecords(g.fileName(), at).isEmpty());
    }

    void searchFindsSetsAndNeverRunsTheirNames()
    {
        Env env;
        const QString docs = env.home(QStringLiteral("/Documents/"));
        // A name holding a line feed and the path of a file that exists.
        const QString victim = env.home(QStringLiteral("/victim"));
        put(victim, 3000, 'v');
        const QStringList names{"plain", "new\n" + victim, "$(touch PWNED)", "`touch PWNED`", "it's \"quoted\"",
                                "-rf", "-f"};
        for (const QString &n : names)
            put(docs + n, 3000, 'd');
        // A copy at the bottom of a deep tree.
        QString deep = docs + "deep";
        for (int i = 0; i < 200; ++i)
            deep += "/d";
        put(deep + "/copy", 3000, 'd');
        put(docs + "other", 3000, 'o');
        put(docs + "small", 10, 'd');
        put(docs + "small copy", 10, 'd');
        QVERIFY(makeLink(docs + "plain", docs + "link"));
        QVERIFY(::mkfifo(QFile::encodeName(docs + "fifo").constData(), 0600) == 0);

        QThreadDuplicate worker;
        QStringList recorded, openers, misnamed;
        int roots = 0, finishes = 0;
        qint64 reported = 0;
        connect(&worker, &QThreadDuplicate::OnDuplicateRoot, [&] { ++roots; });
        connect(&worker, &QThreadDuplicate::OnDuplicateTree, [&] {
            for (const DuplicateFileNode *n = pDupEntryStart; n; n = n->pNext) {
                recorded << n->strPath;
                if (n->dwFirstOfGroup)
                    openers << n->strPath;
                if (n->strName != QFileInfo(n->strPath).fileName())
                    misnamed << n->strName + " for " + n->strPath;
            }
        });
        connect(&worker, &QThreadDuplicate::CSDuplicateSize, [&](qint64 s, const QString &) { reported += s; });
        connect(&worker, &QThreadDuplicate::OnDuplicateFileProcessFinish, [&] { ++finishes; });
        strScanType = QStringLiteral("2");
        bDoNotScanApp = false;
        worker.OnDuplicateFileSelected(nullptr, QStringLiteral("100"), true);
        QTRY_COMPARE_WITH_TIMEOUT(finishes, 1, 60000);
        worker.wait();

        QStringList expected{deep + "/copy"};
        for (const QString &n : names)
            expected << docs + n;
        expected.sort();
        QCOMPARE(recorded.join('|'), expected.join('|'));
        QCOMPARE(misnamed, QStringList());
        QCOMPARE(openers, QStringList{expected.first()});
        QCOMPARE(roots, 1);
        QCOMPARE(reported, 3000 * qint64(expected.size()));
        QCOMPARE(int(DuplicateFileCount), expected.size());
        QVERIFY(!recorded.contains(victim));
        env.verifyNothingRan();
        QCoreApplication::processEvents();
        QCOMPARE(finishes, 1);
    }

    void homesOfAnyNameAreSearchedAndTheProgramsStateIsNot_data()
    {
        QTest::addColumn<QString>("scanType");
        QTest::addColumn<bool>("doNotScanApp");
        // The strict search with applications leaves every Library out anyway.
        QTest::newRow("strict, applications left out") << QStringLiteral("2") << true;
        QTest::newRow("quick, with applications") << QStringLiteral("1") << false;
        QTest::newRow("quick, applications left out") << QStringLiteral("1") << true;
    }

    void homesOfAnyNameAreSearchedAndTheProgramsStateIsNot()
    {
        QFETCH(QString, scanType);
        QFETCH(bool, doNotScanApp);
        Env env;
        const QString users = env.host(QStringLiteral("/Users/"));
        // Names that hold "bin" or "usr" without being those folders.
        const QStringList searched{"robin/Documents/report.pdf", "robin/Cabinet/report.pdf",
                                   "tester/Documents/cabinet.pdf", "Sabine/usrdata/report.pdf"};
        for (const QString &p : searched)
            put(users + p, 3000, 'r');
        for (const char *p : {"robin/bin/report.pdf", "robin/sbin/report.pdf", "tester/usr/report.pdf"})
            put(users + p, 3000, 'r');
        // Each home's record of links made and its log, and a user's backup
        // of each beside them: the backups are left alone, one of a kind.
        const QString state = QStringLiteral("/Library/Application Support/.VexilonMac/");
        for (const char *home : {"tester", "robin"}) {
            put(users + home + state + "MadeLinks.record", 4000, 'm');
            put(users + home + state + "MadeLinks.log", 4100, 'l');
        }
        put(users + "tester/Documents/MadeLinks.record", 4000, 'm');
        put(users + "tester/Documents/Backup/MadeLinks.log", 4100, 'l');
        QCOMPARE(vex::ownStateFolder() + QLatin1Char('/'), users + "tester" + state);

        QThreadDuplicate worker;
        QStringList recorded;
        int finishes = 0, openers = 0;
        qint64 reported = 0;
        connect(&worker, &QThreadDuplicate::OnDuplicateTree, [&] {
            for (const DuplicateFileNode *n = pDupEntryStart; n; n = n->pNext) {
                recorded << n->strPath;
                openers += n->dwFirstOfGroup ? 1 : 0;
            }
        });
        connect(&worker, &QThreadDuplicate::CSDuplicateSize, [&](qint64 s, const QString &) { reported += s; });
        connect(&worker, &QThreadDuplicate::OnDuplicateFileProcessFinish, [&] { ++finishes; });
        strScanType = scanType;
        bDoNotScanApp = doNotScanApp;
        worker.OnDuplicateFileSelected(nullptr, QStringLiteral("100"), true);
        QTRY_COMPARE_WITH_TIMEOUT(finishes, 1, 60000);
        worker.wait();
        bDoNotScanApp = false;

        QStringList expected;
        qint64 bytes = 0;
        for (const QString &p : searched) {
            expected << users + p;
            bytes += QFileInfo(users + p).size();
        }
        expected.sort();
        recorded.sort();
        QCOMPARE(recorded, expected);
        QCOMPARE(openers, 1);
        QCOMPARE(reported, bytes);
        env.verifyNothingRan();
    }

    // A container engine's store of layers, told by what it holds wherever
    // it lies (/var is /private/var on the Mac): podman's graphroot moved,
    // docker's data-root on another disk, containerd's root, the snap's
    // docker, and the default folder made a link to another disk, its files
    // found under the link's target. A copy there joins no set, so its one
    // copy outside is offered in none; copies in several folders of one
    // store join none either, whichever the scan asks about first. A folder
    // only named like a store, one whose lock is no file of the engine's, or
    // one where another user laid a store's marks in a folder anyone may
    // write in, is searched.
    void containerStoragesJoinNoSet_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("linkedFrom"); // a link to the store, when there is one
        QTest::addColumn<QStringList>("more");   // more copies, from the store's top
        QTest::addColumn<int>("marksOwner");     // who laid the store, when not this user
        QTest::addColumn<bool>("offered");
        const QStringList podman{"overlay-images/layer.tar", "overlay-layers/layer.tar", "volumes/layer.tar"};
        const QStringList docker{"image/overlay2/layer.tar", "volumes/layer.tar", "containers/layer.tar"};
        const QStringList containerd{"io.containerd.content.v1.content/blobs/sha256/layer.tar",
                                     "io.containerd.snapshotter.v1.overlayfs/layer.tar",
                                     "io.containerd.metadata.v1.bolt/layer.tar"};
        QTest::newRow("podman moved") << "/Users/tester/containers/storage" << "podman" << QString() << podman << -1
                                      << false;
        QTest::newRow("docker's data-root elsewhere")
            << "/private/mnt/data/docker" << "docker" << QString() << docker << -1 << false;
        QTest::newRow("containerd") << "/private/var/lib/containerd" << "containerd" << QString() << containerd << -1
                                    << false;
        QTest::newRow("the snap's docker") << "/private/var/snap/docker/common/var-lib-docker" << "docker"
                                           << QString() << docker << -1 << false;
        QTest::newRow("through a link") << "/private/mnt/disk2/docker" << "docker"
                                        << "/private/var/lib/docker" << docker << -1 << false;
        QTest::newRow("photos named like a store")
            << "/Users/tester/Documents/backup/var/lib/docker" << "photos" << QString()
            << QStringList{"Photos/layer.tar", "containers/layer.tar"} << -1 << true;
        QTest::newRow("a FIFO for a lock") << "/Users/tester/.local/share/containers/storage"
                                           << "podman, its lock a FIFO" << QString() << podman << -1 << true;
        QTest::newRow("another user's marks in a shared folder")
            << "/Users/Shared" << "podman" << QString() << podman << 12345 << true;
    }
    void containerStoragesJoinNoSet()
    {
        QFETCH(QString, store);
        QFETCH(QString, layout);
        QFETCH(QString, linkedFrom);
        QFETCH(QStringList, more);
        QFETCH(int, marksOwner);
        QFETCH(bool, offered);
        if (marksOwner >= 0 && ::geteuid() != 0)
            QSKIP("another user's files are made with chown, which needs root");
        Env env;
        const QString layer = vextest::layContainerStore(env.host(store), layout, marksOwner);
        QVERIFY(!layer.isEmpty());
        if (marksOwner >= 0)
            QCOMPARE(::chmod(QFile::encodeName(env.host(store)).constData(), 01777), 0);
        if (!linkedFrom.isEmpty())
            QVERIFY(makeLink(env.host(store), env.host(linkedFrom)));
        const QString inFolder = layer + "/layer.tar", outside = env.home("/Documents/layer.tar");
        QStringList copies{inFolder, outside};
        for (const QString &rel : qAsConst(more))
            copies << env.host(store) + '/' + rel;
        for (const QString &copy : qAsConst(copies))
            put(copy, 3000, 'c');
        QThreadDuplicate worker;
        QStringList recorded;
        int finishes = 0;
        connect(&worker, &QThreadDuplicate::OnDuplicateTree, [&] {
            for (const DuplicateFileNode *n = pDupEntryStart; n; n = n->pNext)
                recorded << n->strPath;
        });
        connect(&worker, &QThreadDuplicate::OnDuplicateFileProcessFinish, [&] { ++finishes; });
        strScanType = QStringLiteral("2");
        bDoNotScanApp = false;
        worker.OnDuplicateFileSelected(nullptr, QStringLiteral("100"), true);
        QTRY_COMPARE_WITH_TIMEOUT(finishes, 1, 60000);
        worker.wait();
        QStringList expected;
        if (offered)
            expected = copies;
        expected.sort();
        recorded.sort();
        QCOMPARE(recorded, expected);
        env.verifyNothingRan();
    }

    void finderWarningsReachTheLog()
    {
        Env env;
        put(env.home(QStringLiteral("/Documents/a")), 4000, 'x');
        put(env.home(QStringLiteral("/Documents/b")), 4000, 'x');
        // What the finder writes to its error output, here from a module its
        // interpreter loads first: a log line for each line, spelled visibly.
        const QString lib = tmp() + QStringLiteral("/lib");
        QVERIFY(QDir().mkpath(lib));
        QFile module(lib + QStringLiteral("/FinderWarns.pm"));
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.write("package FinderWarns; warn \"a warning of the finder\\n\"; warn \"tab\\there\\n\"; 1;\n");
        module.close();
        struct PerlOptions
        {
            explicit PerlOptions(const QByteArray &lib)
            {
                qputenv("PERL5OPT", "-MFinderWarns");
                qputenv("PERL5LIB", lib);
            }
            ~PerlOptions()
            {
                qunsetenv("PERL5OPT");
                qunsetenv("PERL5LIB");
            }
        } options(QFile::encodeName(lib));
        QTest::ignoreMessage(QtWarningMsg, "duplicate finder: a warning of the finder");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^duplicate finder: tab[^\t]+here$")));
        QThreadDuplicate worker;
        int finishes = 0, records = 0;
        connect(&worker, &QThreadDuplicate::OnDuplicateTree, [&] {
            for (const DuplicateFileNode *n = pDupEntryStart; n; n = n->pNext)
                ++records;
        });
        connect(&worker, &QThreadDuplicate::OnDuplicateFileProcessFinish, [&] { ++finishes; });
        strScanType = QStringLiteral("2");
        worker.OnDuplicateFileSelected(nullptr, QStringLiteral("1"), true);
        QTRY_COMPARE_WITH_TIMEOUT(finishes, 1, 60000);
        worker.wait();
        QCOMPARE(records, 2);
    }

    void stopEndsTheSearchOnce()
    {
        Env env;
        for (int i = 0; i < 30; ++i)
            put(env.home(QStringLiteral("/Documents/f%1").arg(i)), 4000, 'x');
        QThreadDuplicate worker;
        int finishes = 0, trees = 0;
        connect(&worker, &QThreadDuplicate::OnDuplicateTree, [&] { ++trees; });
        connect(&worker, &QThreadDuplicate::OnDuplicateFileProcessFinish, [&] { ++finishes; });
        bScanStop = true;
        worker.OnDuplicateFileSelected(nullptr, QStringLiteral("1"), true);
        QTRY_COMPARE_WITH_TIMEOUT(finishes, 1, 60000);
        worker.wait();
        QCoreApplication::processEvents();
        QCOMPARE(finishes, 1);
        QCOMPARE(trees, 0);
        QVERIFY(!pDupEntryStart);
    }

private:
    std::unique_ptr<vextest::TempTree> m_tmp;
};

QTEST_GUILESS_MAIN(TestDuplicateFinder)
#include "test_duplicatefinder.moc"
