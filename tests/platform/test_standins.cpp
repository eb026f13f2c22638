// The sw_vers, open, launchctl, mount and disk stand-ins and the OS-version
// provider.
#include "disks/DiskToolParsers.h"
#include "platform/DeviceMap.h"
#include "platform/MountTable.h"
#include "platform/OsVersion.h"
#include "platform/Plist.h"
#include "platform/ProcessRunner.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The leading slash lets the same text be appended to the fixture folder "platform" and to a test
// root.
const char *const versionPlist = "/System/Library/CoreServices/SystemVersion.plist";

QByteArray fixtureVersionPlist()
{
    QFile f(vextest::fixturePath(QStringLiteral("platform") + versionPlist));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives one string per logged call, with tabs between the tool name and its arguments. A log that
// was not written gives an empty list, and removing empty strings drops the piece after the last
// line end.
QStringList toolLog(const vextest::ScopedRoot &root)
{
    QFile f(root.path() + "/var/log/vexilon-tools.log");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    lines.removeAll(QString());
    return lines;
}

// What the fake xdg-open was asked: one list of arguments per call.
QList<QStringList> xdgCalls(const vextest::ScopedRoot &root)
{
    QList<QStringList> calls;
    QFile f(root.path() + "/xdg-open.calls");
    if (!f.open(QIODevice::ReadOnly))
        return calls;
    QStringList lines;
    for (const QByteArray &part : f.readAll().split('\0'))
        lines << QString::fromUtf8(part);
    // Each call is stored as an argument count followed by that many NUL-ended arguments. "1",
    // "url" and the final empty piece give n = 1, the list {url} and i = 2, where the empty piece
    // ends the loop. Going by the count keeps empty arguments, and NUL as separator keeps line
    // ends inside an argument.
    for (int i = 0; i < lines.size() && !lines.at(i).isEmpty();) {
        const int n = lines.at(i).toInt();
        calls << lines.mid(i + 1, n);
        i += n + 1;
    }
    return calls;
}

} // namespace

class TestStandIns : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and data row, so a tool folder set in the developer's shell does not
    // decide which tools are tested.
    void init() { qunsetenv("VEXILON_TOOLS"); }

    void versionFromRootPlist()
    {
        vextest::ScopedRoot root;
        // One plist below the root feeds both sides: the functions called in this process and the
        // sw_vers process must give the same three values.
        const QString file = root.writeFile(versionPlist, fixtureVersionPlist());

        QCOMPARE(vex::productVersion(), "10.15.7");
        QCOMPARE(vex::productName(), "Mac OS X");
        QCOMPARE(vex::productBuildVersion(), "19H2");

        const vex::RunResult all = vex::runTool("sw_vers", {});
        QVERIFY(all.ok());
        QCOMPARE(all.out, (QStringList{"ProductName:\tMac OS X", "ProductVersion:\t10.15.7",
                                       "BuildVersion:\t19H2"}));
        // How callers read it: the ProductVersion line, second ":" part, trimmed.
        const QString line = all.out.filter("ProductVersion").value(0);
        QCOMPARE(line.split(':', Qt::SkipEmptyParts).value(1).trimmed(), "10.15.7");

        const vex::RunResult one = vex::runTool("sw_vers", {"-productVersion"});
        QVERIFY(one.ok());
        QCOMPARE(one.out, QStringList{"10.15.7"});
        QCOMPARE(vex::runTool("sw_vers", {"-buildVersion"}).out, QStringList{"19H2"});
    }

    void noVersionWithoutUsablePlist_data()
    {
        QTest::addColumn<QByteArray>("content");
        // A null array stands for "write no file"; the test asks isNull, so this row differs from
        // a file that is present but unusable.
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not a plist") << QByteArray("ProductVersion = 10.15.7\n");
        // Cutting after 200 bytes leaves XML whose elements are not closed.
        QTest::newRow("truncated") << fixtureVersionPlist().left(200);
        QTest::newRow("no ProductVersion key")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                          "<key>ProductName</key><string>Mac OS X</string></dict></plist>\n");
    }
    void noVersionWithoutUsablePlist()
    {
        QFETCH(QByteArray, content);
        vextest::ScopedRoot root;
        if (!content.isNull())
            root.writeFile(versionPlist, content);
        QCOMPARE(vex::productVersion(), QString());
        // The full listing and the single query must both fail with nothing on standard output, so
        // a caller cannot take a partial listing for an answer. Checking started separates a tool
        // that refused from one that could not be run.
        for (const QStringList &args : {QStringList{}, QStringList{"-productVersion"}}) {
            const vex::RunResult r = vex::runTool("sw_vers", args);
            QVERIFY(r.started);
            QVERIFY(r.exitCode != 0);
            QVERIFY(r.out.isEmpty());
        }
        // The unchanged size shows that neither the lookup nor the tool replaced the unusable file
        // with one of its own.
        if (!content.isNull())
            QCOMPARE(QFile(root.path() + versionPlist).size(), qint64(content.size()));
    }

    void openHandsOverOrDoesNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("handedOver");
        // Holds a space, a command substitution, quotes and a semicolon. It must arrive as one
        // unchanged argument, which it would not if a shell parsed it on the way.
        const QString odd = "https://example.com/a b?q=$(id)&x=';rm -rf ~'";
        QTest::newRow("web url") << QStringList{odd} << 0 << QStringList{odd};
        QTest::newRow("mail url") << QStringList{"mailto:help@example.com"} << 0
                                  << QStringList{"mailto:help@example.com"};
        QTest::newRow("file url") << QStringList{"file:///tmp/Eula%20EN.pdf"} << 0
                                  << QStringList{"file:///tmp/Eula%20EN.pdf"};
        // This row and the next succeed with nothing handed over: such requests are accepted and
        // then dropped, while the rows ending in 1 are reported as failures.
        QTest::newRow("with application") << QStringList{"-a", "/Applications/Safari.app", "file:///x.pdf"}
                                          << 0 << QStringList{};
        QTest::newRow("preference pane") << QStringList{"/System/Library/PreferencePanes/Security.prefPane"}
                                         << 0 << QStringList{};
        QTest::newRow("other scheme") << QStringList{"smb://server/share"} << 1 << QStringList{};
        QTest::newRow("script url") << QStringList{"javascript:alert(1)"} << 1 << QStringList{};
        QTest::newRow("missing file") << QStringList{"/nonexistent/file.txt"} << 1 << QStringList{};
        QTest::newRow("no operand") << QStringList{} << 1 << QStringList{};
    }
    void openHandsOverOrDoesNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QStringList, handedOver);
        vextest::ScopedRoot root;
        const QByteArray oldPath = qgetenv("PATH");
        // Puts the fake xdg-open ahead of any real one, so no desktop program starts and each
        // handover is recorded below the root.
        qputenv("PATH", vextest::fixturePath("tools/xdg").toUtf8() + ':' + oldPath);
        const vex::RunResult r = vex::runTool("open", args);
        // Restored before the first check, because a failing QCOMPARE returns at once and would
        // leave the changed PATH to the following tests.
        qputenv("PATH", oldPath);

        QVERIFY(r.started);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(r.out.isEmpty());
        const QList<QStringList> calls = xdgCalls(root);
        if (handedOver.isEmpty())
            QVERIFY(calls.isEmpty());
        else
            QCOMPARE(calls, QList<QStringList>{handedOver});
        // Each request is logged, including those refused or dropped. With no operand the line is
        // just "open", without a tab.
        QCOMPARE(toolLog(root), QStringList{(QStringList{"open"} + args).join('\t')});
    }

    void openExistingFileAndLogEscapes()
    {
        vextest::ScopedRoot root;
        // Tab and line end are the two characters the log itself uses as separators, so this name
        // would break an unescaped record.
        const QString file = root.writeFile("/Users/Shared/read\tme\n.txt", "x");
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", vextest::fixturePath("tools/xdg").toUtf8() + ':' + oldPath);
        const vex::RunResult r = vex::runTool("open", {file});
        qputenv("PATH", oldPath);
        QVERIFY(r.ok());
        QCOMPARE(xdgCalls(root), QList<QStringList>{QStringList{file}});
        QString escaped = file;
        // The log must show the two-character forms, which keep one call on one line, while the
        // handover checked above still carries the real characters.
        escaped.replace('\t', "\\t").replace('\n', "\\n");
        QCOMPARE(toolLog(root), QStringList{"open\t" + escaped});
    }

    void openWithoutXdgOpenFails()
    {
        vextest::ScopedRoot root;
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", root.path().toUtf8());
        const vex::RunResult r = vex::runTool("open", {"https://example.com/"});
        qputenv("PATH", oldPath);
        QVERIFY(r.started);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.isEmpty());
    }

    // launchctl records like the other tool logs: a link planted in place of
    // its log is never written through.
    void launchctlLogNeverFollowsALink()
    {
        vextest::ScopedRoot root;
        const QString outside = root.writeFile("/outside.txt", "keep");
        QVERIFY(QDir().mkpath(root.path() + "/var/log"));
        const QString log = root.path() + "/var/log/launchctl.log";
        QVERIFY(QFile::link(outside, log));
        // The call must succeed although its log path is a link: the refusal to write there is not
        // passed on as a failure of the load.
        QVERIFY(vex::runTool("launchctl", {"load", "-w", "/x.plist"}).ok());
        QFile f(outside);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep"));

        // Without the link, calls are recorded and "list" names what is loaded.
        QVERIFY(QFile::remove(log));
        // The listing shows the Label from inside the plist, not the file name a.plist, so a real
        // plist is needed here.
        const QString agent = root.writeFile("/Library/LaunchAgents/a.plist",
                                             vex::toXmlPlist(QVariantMap{{"Label", "com.example.a"}}));
        QVERIFY(vex::runTool("launchctl", {"load", agent}).ok());
        const vex::RunResult list = vex::runTool("launchctl", {"list"});
        QCOMPARE(list.out, (QStringList{"PID\tStatus\tLabel", "-\t0\tcom.example.a"}));
        QVERIFY(vex::runTool("launchctl", {"unload", agent}).ok());
        // After the unload only the heading is left: the list reflects loads and unloads together
        // and not just every load ever made.
        QCOMPARE(vex::runTool("launchctl", {"list"}).out, QStringList{"PID\tStatus\tLabel"});
    }

    // The disk tools enumerate on their own, without the program's code: they
    // must give every disk of this machine the name, size and model the
    // program gives it, in the same order.
    void diskToolsNameDisksAsTheProgramDoes()
    {
        const QList<vex::BlockDeviceInfo> devices = vex::enumerateBlockDevices();
        QStringList wholeLines, models;
        // Goes through the map in its own order and uses index to find the device behind each
        // name. Partitions are skipped, so the expected lines cover whole disks only, and
        // comparing complete lists later also checks their order.
        for (const vex::MappedDevice &m : vex::deviceMap()) {
            const vex::BlockDeviceInfo &d = devices.value(m.index);
            if (!d.whole)
                continue;
            // A removable or USB disk counts as external. For example, a physical USB disk mapped
            // to disk2 is expected as "/dev/disk2 (external, physical):".
            wholeLines << QStringLiteral("/dev/%1 (%2, %3):")
                              .arg(m.bsdName, d.removable || d.usb ? "external" : "internal",
                                   d.virtualDevice ? "virtual" : "physical");
            // Virtual disks are expected to have no model line, so this list can be shorter than
            // the one of whole disks.
            if (!d.virtualDevice)
                models << QStringLiteral("    | |   |   \"Model\" = \"%1\"").arg(d.model);
            const vex::RunResult info = vex::runTool("diskutil", {"info", m.bsdName});
            QVERIFY(info.ok());
            QVERIFY(info.out.contains(QStringLiteral("   Device Node:               /dev/") + m.bsdName));
            // The exact byte count is compared, as a rounded size could hide a difference between
            // the two enumerations.
            QVERIFY2(info.out.filter("Disk Size:").value(0).contains(QStringLiteral("(%1 Bytes)").arg(d.sizeBytes)),
                     qPrintable(info.out.join('\n')));
        }
        const vex::RunResult list = vex::runTool("diskutil", {"list"});
        // A machine or container without disks is a valid case: the tool then reports failure and
        // the lists compared below are empty.
        QCOMPARE(list.exitCode, wholeLines.isEmpty() ? 1 : 0);
        QCOMPARE(list.out.filter(QRegularExpression("^/dev/disk")), wholeLines);
        QCOMPARE(vex::runTool("ioreg", {"-l"}).out.filter("\"Model\" ="), models);
        const vex::RunResult none = vex::runTool("diskutil", {"info", "disk999"});
        QCOMPARE(none.exitCode, 1);
        QVERIFY(none.out.isEmpty());
        QCOMPARE(none.err, QStringList{"Could not find disk: disk999"});
    }

    // mount prints one macOS line per mounted file system, which the volume
    // list reads back to the names; a line end in a mount point stays escaped.
    void mountLinesForTheVolumeList()
    {
        QTemporaryDir dir;
        const QString table = dir.filePath("mountinfo");
        QFile f(table);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The kernel writes a space as \040 and a line end as \012 in this table. The third line
        // holds the first kind, and the fourth has a line end followed by text that looks like a
        // mount line of its own.
        f.write("21 1 999:1 / / rw,relatime shared:1 - ext4 /dev/vdz9 rw\n"
                "22 21 0:20 / /proc rw,nosuid,nodev,noexec - proc proc rw\n"
                "23 21 999:2 / /media/My\\040Disk rw,nosuid,nodev - vfat /dev/sdz1 rw\n"
                "24 21 999:3 / /mnt/x\\012/dev/disk9s9\\040on\\040/Volumes/Fake ro - ext4 /dev/sdz2 ro\n");
        f.close();
        qputenv("VEXILON_MOUNTINFO", QFile::encodeName(table));
        const vex::RunResult r = vex::runTool("mount", {});
        // Unset before any check can return early, so the made-up table does not reach later
        // tests.
        qunsetenv("VEXILON_MOUNTINFO");
        QVERIFY(r.ok());
        // ext4 is shown as apfs and vfat as msdos. The space is decoded but \012 stays as written;
        // printed as a real line end it would add a fifth line, naming a volume /Volumes/Fake that
        // is not mounted.
        QCOMPARE(r.out, (QStringList{"/dev/vdz9 on / (apfs, local, journaled)",
                                     "proc on /proc (proc, local, nodev, nosuid)",
                                     "/dev/sdz1 on /media/My Disk (msdos, local, nodev, nosuid)",
                                     "/dev/sdz2 on /mnt/x\\012/dev/disk9s9 on /Volumes/Fake (apfs, local, read-only, journaled)"}));
        const QStringList names = disktools::mountedVolumeNames(r.out, [] { return QStringLiteral("Boot"); });
        QCOMPARE(names.value(0), QString("Boot"));
        QCOMPARE(names.value(1), QString("/media/My Disk"));
        // Four mounts give three names: proc is left out, and "/" is replaced by what the callback
        // returns.
        QCOMPARE(names.size(), 3);
    }

    // In a chroot the table lists no "/": the root's own device stands for
    // it, in the program's table and in what mount and diskutil print, so
    // the volume list still names the boot volume.
    void rootWithoutItsOwnMountEntry()
    {
        QTemporaryDir dir;
        const QString table = dir.filePath("mountinfo");
        QFile f(table);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("22 21 0:20 / /proc rw,nosuid,nodev,noexec - proc proc rw\n"
                "23 21 999:2 / /media/-x\\040'$(id)`id` rw,nosuid,nodev - vfat /dev/sdz1 rw\n");
        f.close();
        struct stat root;
        QVERIFY(::stat("/", &root) == 0);
        // Major and minor number joined by a colon is how the third field of a mountinfo line
        // names a device, so the result can be compared with devNumber directly.
        const QString device = QStringLiteral("%1:%2").arg(major(root.st_dev)).arg(minor(root.st_dev));

        qputenv("VEXILON_MOUNTINFO", QFile::encodeName(table));
        // The variable is set for this process and inherited by the two tools, so all three read
        // the same table without a root entry.
        const QList<vex::MountEntry> entries = vex::readMountTable();
        const vex::RunResult mount = vex::runTool("mount", {});
        const vex::RunResult info = vex::runTool("diskutil", {"info", "/"});
        qunsetenv("VEXILON_MOUNTINFO");

        // Two entries are in the file; the third is the added root, which must come first.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.first().mountPoint, QByteArray("/"));
        QCOMPARE(entries.first().devNumber, device);
        QVERIFY(entries.first().source.startsWith("/dev/"));
        QVERIFY(vex::isMountPoint("/", entries));
        QVERIFY2(mount.ok() && mount.out.size() == 3, qPrintable(mount.out.join('\n')));
        // The device name differs between machines, so only its form is checked: a /dev/ path
        // without spaces, mounted on "/".
        QVERIFY2(QRegularExpression("^/dev/\\S+ on / \\(").match(mount.out.first()).hasMatch(), qPrintable(mount.out.first()));
        const QStringList names = disktools::mountedVolumeNames(mount.out, [] { return QStringLiteral("Boot"); });
        QCOMPARE(names.value(0), QStringLiteral("Boot"));
        QVERIFY2(info.ok(), qPrintable(info.err.join('\n')));
        QVERIFY(info.out.contains(QStringLiteral("   Mount Point:               /")));
    }
};

QTEST_GUILESS_MAIN(TestStandIns)
#include "test_standins.moc"
