/*
 * Exercises the removal, tree-copy and file-writing functions on real trees in temporary folders,
 * and judges them by what is left on disk as well as by what they report. Most tests describe a
 * tree as a list of text lines, have build() lay it, run one operation and then look at the
 * survivors with exists(), content() and modeOf(), none of which goes through the code under test.
 * Several tests change state of the whole process, such as VEXILON_ROOT, the working folder, the
 * umask, the effective user or the removal hook, so the order of changing it, restoring it and
 * checking matters. Tests that mount something first ask for a private mount namespace and skip
 * with its reason if there is none.
 */
#include "platform/fileops/FileOps.h"
#include "platform/FileOpsText.h"
#include "platform/Scratch.h"
#include "platform/WholeLook.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <linux/fs.h>
#include <thread>
#include <atomic>
#include <unistd.h>

namespace {

using Layout = QStringList;

/// Builds a tree under `base` from lines "dir/", "file=content" and
/// "link->target"; a target starting with "@" is taken under `base`.
bool build(const QString &base, const Layout &layout)
{
    // Lines are laid in order and only "dir/" lines make folders, so a folder's line must stand
    // before the files and links in it. The trailing slash is tested first, then "->", so a file's
    // content can hold neither a final slash nor an arrow. The first line that fails ends the
    // build and leaves the earlier ones in place.
    for (const QString &line : layout) {
        if (line.endsWith('/')) {
            if (!QDir().mkpath(base + '/' + line))
                return false;
        } else if (line.contains("->")) {
            // With base "/tmp/s", "a/up->@.." makes the link /tmp/s/a/up with the target
            // "/tmp/s/..". A target without "@" is stored as written, so "t/c->a/x" is resolved
            // from the link's own folder and leads to t/a/x.
            const QString name = line.section("->", 0, 0);
            QString target = line.section("->", 1);
            if (target.startsWith('@'))
                target = base + '/' + target.mid(1);
            // symlink() doesn't ask whether the target exists, which is how dangling links are
            // laid, but it fails if the name is already taken.
            if (::symlink(QFile::encodeName(target).constData(),
                          QFile::encodeName(base + '/' + name).constData()) != 0)
                return false;
        } else {
            // The name ends at the first "=", and the rest is content even if it holds more of
            // them. An existing file is cut to nothing and written anew.
            QFile f(base + '/' + line.section('=', 0, 0));
            if (!f.open(QIODevice::WriteOnly) || f.write(line.section('=', 1).toUtf8()) < 0)
                return false;
        }
    }
    return true;
}

// Looks at the name itself and not through it: a dangling link exists, and a link counts even when
// its target is gone. A failed look for whatever cause reads as absent.
bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Follows links, unlike exists(), so reading a link shows what it leads to. A missing file and a
// folder both give the marker "<unreadable>", which can't be confused with an empty file.
QByteArray content(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Permission bits with set-id and sticky bits, without the file type. A failed look gives 0, the
// same as a file with no rights at all.
mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

/// Permission checks don't bind root, so a test that needs them runs as
/// nobody while the object lives.
class AsNobody
{
public:
    // The folder is handed over while the process is still root, and the group is changed before
    // the user, because after seteuid() there is no right left to do either. Run by an ordinary
    // user it changes nothing and ok() stays true, since permission checks already bind that user.
    explicit AsNobody(const QString &ownDir) : m_wasRoot(::geteuid() == 0)
    {
        if (!m_wasRoot)
            return;
        m_ok = ::chown(QFile::encodeName(ownDir).constData(), 65534, 65534) == 0
            && ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~AsNobody()
    {
        // Only the effective ids were changed, so the way back to root is still open. The object
        // must be declared after the temporary folder it was given: it is then destroyed first,
        // and the folder is cleaned up as root.
        if (m_wasRoot) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    bool ok() const { return m_ok; }
private:
    bool m_wasRoot;
    bool m_ok = true;
};

/// A sandbox "outer" holding the root, a folder outside it and links across.
Layout reachLayout()
{
    // "a/alias" leads back to the sandbox folder itself and "a/up" to the folder above it. So
    // "a/alias/root" is another spelling of the root, and "a/up/outer" another spelling of the
    // folder holding it; comparing the text of the paths wouldn't show either.
    return {"root/Library/", "root/Library/keep=1", "a/", "a/alias->@", "a/up->@..", "b/", "b/keep=2",
            "root/out->@b", "root/in->@root/Library", "root/Library/x/"};
}

/// Paths a removal must refuse; "<outer>" is the sandbox folder holding the root.
QVector<QPair<const char *, QString>> reachTooFar()
{
    // A NUL ends a C string: cut there, "Library/x/.." plus NUL would name Library, and "keep"
    // plus NUL plus "x" would name the file keep, which must stay. The unpaired surrogate has no
    // UTF-8 form, so no file name corresponds to it. "root/in/keep" ends up inside the root and is
    // refused all the same, because the way there goes through a link.
    return {{"empty", ""},
            {"relative", "relative/x"},
            {"dot relative", "./x"},
            {"slash", "/"},
            {"double slash", "//"},
            {"dot-dot", "<outer>/a/../b"},
            {"dot-dot at end", "<outer>/a/.."},
            {"dot component", "<outer>/a/./b"},
            {"root itself", "<outer>/root"},
            {"root with slashes", "<outer>//root/"},
            {"above the root", "<outer>"},
            {"root through a linked folder", "<outer>/a/alias/root"},
            {"above the root through a linked folder", "<outer>/a/up/outer"},
            {"outside the root", "<outer>/b/keep"},
            {"outside through a linked folder", "<outer>/root/out/keep"},
            {"inside through a linked folder", "<outer>/root/in/keep"},
            {"NUL after dot-dot", QString("<outer>/root/Library/x/..") + QChar(0)},
            {"NUL inside a name", QString("<outer>/root/Library/keep") + QChar(0) + "x"},
            {"unpaired surrogate", QString("<outer>/root/Library/") + QChar(0xD800)}};
}

} // namespace

// Needed for a RemoveMode to be a column of test data and to be fetched from it; the macro must
// stand outside any namespace.
Q_DECLARE_METATYPE(vex::RemoveMode)

class TestFileOps : public QObject
{
    Q_OBJECT
private slots:
    void refusesPathsThatReachTooFar_data()
    {
        QTest::addColumn<QString>("path");
        // The rows keep the placeholder "<outer>", since the sandbox is made only when a row runs.
        for (const auto &c : reachTooFar())
            QTest::newRow(c.first) << c.second;
    }
    void refusesPathsThatReachTooFar()
    {
        QFETCH(QString, path);
        vextest::ScopedRoot restoreEnv;
        QTemporaryDir sandbox;
        const QString outer = sandbox.path() + "/outer";
        QVERIFY(build(outer, reachLayout()));
        // The root is a folder inside the sandbox and not the sandbox itself, so there is
        // something beside and above it that a wrong removal would visibly take.
        qputenv("VEXILON_ROOT", (outer + "/root").toUtf8());
        path.replace("<outer>", outer);

        // The check alone must refuse before a removal is tried. If it lets the path through, the
        // test ends here and nothing has been put at risk.
        QVERIFY(!vex::refuseRemovalReason(path).isEmpty());
        // Outside the sandbox only the mode that cannot empty a folder is tried.
        const bool inSandbox = path.startsWith(outer);
        for (vex::RemoveMode mode : {vex::RemoveMode::Single, vex::RemoveMode::Recursive}) {
            // "/" and "relative/x" don't begin with the sandbox's path and are tried as Single
            // only, while "<outer>" and "<outer>//root/" do and are tried both ways.
            if (mode == vex::RemoveMode::Recursive && !inSandbox)
                continue;
            const vex::RemoveReport r = vex::removePath(path, mode);
            // The report carries the path exactly as it was asked for, with double slashes or a
            // NUL, so a caller can match reports to requests.
            QCOMPARE(r.path, path);
            QVERIFY(!r.gone);
            QVERIFY(!r.error.isEmpty());
        }
        QCOMPARE(content(outer + "/root/Library/keep"), QByteArray("1"));
        QCOMPARE(content(outer + "/b/keep"), QByteArray("2"));
        QVERIFY(exists(outer + "/a"));
    }

    // The same refusals within one run of many removals, each between two
    // items that do go: what one removal leaves open never lets a refused
    // path through, and a refusal does not stop the items after it.
    void batchRefusesWhatTheSingleFormRefuses()
    {
        vextest::ScopedRoot restoreEnv;
        QTemporaryDir sandbox;
        const QString outer = sandbox.path() + "/outer";
        QVERIFY(build(outer, reachLayout()));
        qputenv("VEXILON_ROOT", (outer + "/root").toUtf8());
        int made = 0;
        // Makes a fresh file below the root, "root/Library/item 0", then "root/Library/x/item 1"
        // and so on, and returns its full path. The counter keeps names from repeating, so an item
        // found gone was taken by this very call. If the file can't be made the result is empty, a
        // path that is itself refused, and the check on the removal fails.
        auto removable = [&](const QString &folder) {
            const QString name = QString("root/%1/item %2").arg(folder).arg(made++);
            return build(outer, {name + "=x"}) ? outer + '/' + name : QString();
        };

        for (vex::RemoveMode mode : {vex::RemoveMode::Single, vex::RemoveMode::Recursive}) {
            // One Remover serves the whole list of a mode, so whatever it carries from item to
            // item is in play when each refused path comes.
            vex::Remover remover(mode);
            for (const auto &c : reachTooFar()) {
                QString path = c.second;
                path.replace("<outer>", outer);
                if (mode == vex::RemoveMode::Recursive && !path.startsWith(outer))
                    continue;
                // Right after an item next to the refused name, and one a
                // folder further down.
                for (const char *folder : {"Library", "Library/x"}) {
                    const QString before = removable(folder);
                    QVERIFY(remover.remove(before).gone);
                    QVERIFY(!exists(before));
                    const vex::RemoveReport r = remover.remove(path);
                    QCOMPARE(r.path, path);
                    QVERIFY2(!r.gone && !r.error.isEmpty(), qPrintable(c.first));
                }
            }
            // After the last refusal an ordinary item must still go, which shows that the run has
            // not been left in a failed state.
            const QString last = removable("Library");
            QVERIFY(remover.remove(last).gone);
            QVERIFY(!exists(last));
        }
        QCOMPARE(content(outer + "/root/Library/keep"), QByteArray("1"));
        QCOMPARE(content(outer + "/b/keep"), QByteArray("2"));
        QVERIFY(exists(outer + "/a") && exists(outer + "/root/Library/x"));
    }

    // Between two items of one run the folders above the next item change:
    // every item is resolved from the root again, so it is removed where its
    // path leads now, or refused, exactly as a single removal would do.
    void batchRechecksEveryItem_data()
    {
        QTest::addColumn<QString>("change");    // what happens after the first item
        QTest::addColumn<QStringList>("items"); // below the root; each holds its own name
        QTest::addColumn<QString>("gone");      // per item, 1 for gone
        QTest::addColumn<QStringList>("stay");  // below the sandbox, name=content

        // Each item is one character of "gone": "10" means that x goes and y, asked for after the
        // change, is refused.
        const QStringList two{"L/a/x", "L/a/y"};
        QTest::newRow("link swapped in for the parent")
            << "link L/a" << two << "10" << QStringList{"out/y=outside", "root/L/a.old/y=y"};
        QTest::newRow("link swapped in higher up")
            << "link L" << two << "10" << QStringList{"out/a/y=outside a", "root/L.old/a/y=y"};
        // Once L/a has left the root, the path L/a/y names nothing, and a missing item counts as
        // gone. The moved y must survive, though: taking it would mean that the run had gone on
        // working in the old folder instead of following the path.
        QTest::newRow("parent moved out of the root")
            << "move out" << two << "11" << QStringList{"out/moved/y=y"};
        // The second and third items must be the new files put under the old names; the old y and
        // z in L/a.old stay with their old content.
        QTest::newRow("parent replaced by another folder")
            << "replace" << QStringList{"L/a/x", "L/a/y", "L/a/z"} << "111"
            << QStringList{"root/L/a.old/y=y", "root/L/a.old/z=z"};
        QTest::newRow("parent vanished") << "remove" << two << "11" << QStringList{};
        // No change between the items here: the run goes back and forth between folders whose
        // names a shell would expand or a tool would take as options.
        QTest::newRow("hostile names, parents alternating")
            << "" << QStringList{"L/it's/-rf", "L/$(touch pwned)/two\nlines", "L/it's/`touch pwned`",
                                 "L/$(touch pwned)/ a \"b\" * ", "L/-rf"}
            << "11111" << QStringList{"root/L/it's/keep=k", "root/L/$(touch pwned)/-rf=k"};
    }
    void batchRechecksEveryItem()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, items);
        QFETCH(QString, gone);
        QFETCH(QStringList, stay);
        vextest::ScopedRoot restoreEnv;
        QTemporaryDir sandbox;
        const QString top = sandbox.path();
        const QString root = top + "/root";
        Layout layout{"out/a/", "out/y=outside", "out/a/y=outside a"};
        // The item "L/a/x" adds the lines "root/L/a/" and "root/L/a/x=x". As each file holds its
        // own name, content that survives tells which file it was.
        for (const QString &item : items)
            layout << "root/" + item.section('/', 0, -2) + '/' << "root/" + item + '=' + item.section('/', -1);
        // Only the "=k" lines are laid beforehand. The other survivors are either in the layout
        // already or get their place through the change, such as "root/L/a.old/y=y", and must not
        // be made in advance.
        for (const QString &s : stay)
            if (s.endsWith("=k"))
                layout << s;
        QVERIFY(build(top, layout));
        qputenv("VEXILON_ROOT", root.toUtf8());
        const auto move = [](const QString &from, const QString &to) {
            return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
        };
        const auto link = [&](const QString &target, const QString &at) {
            return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
        };

        vex::Remover remover;
        // The change comes once, right after the first item, when the run has just worked in the
        // folder that is about to be moved or replaced.
        for (int i = 0; i < items.size(); ++i) {
            const QString path = root + '/' + items[i];
            const vex::RemoveReport r = remover.remove(path);
            QVERIFY2(r.gone == (gone[i] == '1'), qPrintable(path + ": " + r.error));
            QVERIFY(r.gone ? !exists(path) : !r.error.isEmpty());
            if (i > 0)
                continue;
            // With the link in place root/L/a/y leads to out/y, a real file holding "outside". A
            // run that followed the link would take that one, and a run that kept to the old
            // folder would take root/L/a.old/y; the survivors listed for the row rule out both.
            if (change == "link L/a")
                QVERIFY(move(root + "/L/a", root + "/L/a.old") && link(top + "/out", root + "/L/a"));
            else if (change == "link L")
                QVERIFY(move(root + "/L", root + "/L.old") && link(top + "/out", root + "/L"));
            else if (change == "move out")
                QVERIFY(move(root + "/L/a", top + "/out/moved"));
            else if (change == "replace")
                QVERIFY(move(root + "/L/a", root + "/L/a.old") && build(root, {"L/a/", "L/a/y=new", "L/a/z=new"}));
            else if (change == "remove")
                QVERIFY(QDir(root + "/L/a").removeRecursively());
        }
        for (const QString &s : stay) {
            const QString p = top + '/' + s.section('=', 0, 0);
            QVERIFY2(exists(p), qPrintable(p));
            QCOMPARE(content(p), s.section('=', 1).toUtf8());
        }
        // A name handed to a shell would run "touch pwned" and leave that file in the working
        // folder; neither the sandbox nor the working folder may hold it.
        QVERIFY(!exists(top + "/pwned") && !exists(QDir::currentPath() + "/pwned"));
    }

    void allowsOrdinaryPaths()
    {
        vextest::ScopedRoot root;
        QVERIFY(vex::refuseRemovalReason(root.path() + "/Library/Caches/x").isEmpty());
        // Two dots within a name are no ".." component, and a path that doesn't exist is no reason
        // for refusal.
        QVERIFY(vex::refuseRemovalReason(root.path() + "/no/such/thing..here").isEmpty());
        QVERIFY(vex::refuseRemovalReason(vex::scratchFile("x")).isEmpty());
        // A sibling sharing the prefix is outside the root.
        QVERIFY(!vex::refuseRemovalReason(root.path() + "x").isEmpty());
    }

    void removesWithoutFollowingLinks_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("item");
        QTest::addColumn<vex::RemoveMode>("mode");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QStringList>("stay");  // name=content or plain name
        QTest::addColumn<QStringList>("vanish");

        const Layout outside{"outside/", "outside/data=keep", "outside/sub/", "outside/sub/deep=keep2"};
        QTest::newRow("link to an outside folder in the tree")
            << (outside + Layout{"t/", "t/f=1", "t/d/", "t/d/out->@outside", "t/d/file->@outside/data"})
            << "t" << vex::RemoveMode::Recursive << true
            << QStringList{"outside/data=keep", "outside/sub/deep=keep2"} << QStringList{"t"};
        // "t/self" leads to its own folder, so a walk that followed links would go round in it,
        // and one that needed the targets would stumble over "t/dangling".
        QTest::newRow("links inside the tree")
            << Layout{"t/", "t/a/", "t/a/x=1", "t/b->@t/a", "t/c->a/x", "t/self->.", "t/dangling->nowhere"}
            << "t" << vex::RemoveMode::Recursive << true << QStringList{} << QStringList{"t"};
        QTest::newRow("link as the item, recursive")
            << (outside + Layout{"top->@outside"}) << "top" << vex::RemoveMode::Recursive << true
            << QStringList{"outside/data=keep", "outside/sub/deep=keep2"} << QStringList{"top"};
        // For the system a slash after a link's name means the folder the link leads to. The link
        // itself must go nevertheless, and the folder outside must keep its entries.
        QTest::newRow("link as the item, trailing slash")
            << (outside + Layout{"top->@outside"}) << "top/" << vex::RemoveMode::Recursive << true
            << QStringList{"outside/data=keep", "outside/sub"} << QStringList{"top"};
        QTest::newRow("link to a folder, single")
            << (outside + Layout{"top->@outside"}) << "top" << vex::RemoveMode::Single << true
            << QStringList{"outside/data=keep"} << QStringList{"top"};
        QTest::newRow("file, single") << Layout{"f=1", "g=2"} << "f" << vex::RemoveMode::Single << true
                                      << QStringList{"g=2"} << QStringList{"f"};
        // Single takes an empty folder but refuses one that holds anything, as the next but one
        // row shows; only Recursive empties folders.
        QTest::newRow("empty folder, single") << Layout{"e/"} << "e" << vex::RemoveMode::Single << true
                                              << QStringList{} << QStringList{"e"};
        QTest::newRow("non-empty folder, single") << Layout{"d/", "d/f=1"} << "d" << vex::RemoveMode::Single
                                                  << false << QStringList{"d/f=1"} << QStringList{};
        QTest::newRow("duplicate slashes") << Layout{"d/", "d/e/", "d/e/f=1", "g=2"} << "/d//e/"
                                           << vex::RemoveMode::Recursive << true << QStringList{"g=2", "d"}
                                           << QStringList{"d/e"};
    }
    void removesWithoutFollowingLinks()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, item);
        QFETCH(vex::RemoveMode, mode);
        QFETCH(bool, gone);
        QFETCH(QStringList, stay);
        QFETCH(QStringList, vanish);
        QTemporaryDir dir;
        QVERIFY(build(dir.path(), layout));

        const vex::RemoveReport r = vex::removePath(dir.path() + '/' + item, mode);
        QCOMPARE(r.gone, gone);
        QVERIFY(r.existed);
        // The error is empty exactly when the item is gone, so callers can go by either. The item
        // existed in each of these rows, including the one refused.
        QCOMPARE(r.error.isEmpty(), gone);
        for (const QString &s : stay) {
            const QString p = dir.path() + '/' + s.section('=', 0, 0);
            QVERIFY2(exists(p), qPrintable(s));
            // An entry with "=" must still hold that content; a plain name, such as "d" or
            // "outside/sub", need only be there.
            if (s.contains('='))
                QCOMPARE(content(p), s.section('=', 1).toUtf8());
        }
        for (const QString &v : vanish)
            QVERIFY2(!exists(dir.path() + '/' + v), qPrintable(v));
    }

    void awkwardNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("single quote") << QByteArray("it's");
        QTest::newRow("newline") << QByteArray("two\nlines");
        QTest::newRow("leading dash") << QByteArray("-rf");
        QTest::newRow("command substitution") << QByteArray("$(touch pwned)");
        QTest::newRow("backquotes") << QByteArray("`touch pwned`");
        QTest::newRow("spaces and glob") << QByteArray(" a b * ");
        QTest::newRow("non-UTF-8") << QByteArray("caf\xe9\xff");
    }
    void awkwardNames()
    {
        QFETCH(QByteArray, name);
        QTemporaryDir dir;
        const QByteArray base = QFile::encodeName(dir.path());
        // Raw calls: the name goes to the file system byte for byte.
        // A name that isn't UTF-8 can't reach us as a path; inside a folder it must still go.
        const bool utf8 = QString::fromUtf8(name).toUtf8() == name;
        // For "it's" this makes the folder "top it's" holding the folder "it's", which holds a
        // file "it's" and a link "up it's" back to "..". For the name that isn't UTF-8 the top is
        // plain "top", and the awkward name occurs only inside it.
        const QByteArray top = base + (utf8 ? "/top " + name : QByteArray("/top"));
        QVERIFY(::mkdir(top.constData(), 0755) == 0);
        QVERIFY(::mkdir((top + '/' + name).constData(), 0755) == 0);
        const int fd = ::open((top + '/' + name + '/' + name).constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        QVERIFY(::symlink("..", (top + '/' + name + "/up " + name).constData()) == 0);
        QVERIFY(build(dir.path(), {"sibling=keep"}));
        const QString cwd = QDir::currentPath();
        // The working folder is the sandbox during the removal, so a command run from a name would
        // leave its file where the listing below finds it. It is set back before the first check,
        // because a failing check returns at once and the later tests would inherit the folder.
        QVERIFY(QDir::setCurrent(dir.path()));

        const vex::RemoveReport r = vex::removePath(QFile::decodeName(top), vex::RemoveMode::Recursive);
        QDir::setCurrent(cwd);
        QVERIFY2(r.gone, qPrintable(r.error));
        QVERIFY(!exists(QFile::decodeName(top)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"sibling"});
        QCOMPARE(content(dir.path() + "/sibling"), QByteArray("keep"));
    }

    void readOnlyFolderIsReportedNotGone()
    {
        QTemporaryDir dir;
        // Stands before the build so that the files belong to nobody as well. The folder "ro" then
        // refuses because of its mode and not because of its owner.
        AsNobody nobody(dir.path());
        QVERIFY(nobody.ok());
        QVERIFY(build(dir.path(), {"outside/", "outside/data=keep", "t/", "t/ro/", "t/ro/locked=1",
                                   "t/out->@outside", "t/other=2", "u/", "u/x=3"}));
        // Taking a name out needs write permission on the folder, not on the file: with 0555
        // "locked" can't be removed even by its owner.
        QVERIFY(::chmod(QFile::encodeName(dir.path() + "/t/ro").constData(), 0555) == 0);

        const QVector<vex::RemoveReport> reports = vex::removePaths(
            {dir.path() + "/t", dir.path() + "/u", dir.path() + "/missing"}, vex::RemoveMode::Recursive);
        // Nothing is made writable to get through.
        QCOMPARE(int(modeOf(dir.path() + "/t/ro")), 0555);
        ::chmod(QFile::encodeName(dir.path() + "/t/ro").constData(), 0755);

        // One report for each path, in the order asked. The failure in "t" doesn't keep "u" from
        // going, and "missing" counts as gone but not as having existed.
        QCOMPARE(reports.size(), 3);
        QCOMPARE(reports[0].path, dir.path() + "/t");
        QVERIFY(!reports[0].gone);
        QVERIFY(reports[0].existed);
        QCOMPARE(reports[0].error, vex::errorReason(EACCES));
        QCOMPARE(content(dir.path() + "/t/ro/locked"), QByteArray("1"));
        QCOMPARE(content(dir.path() + "/outside/data"), QByteArray("keep"));
        QVERIFY(reports[1].gone && reports[1].existed);
        QVERIFY(!exists(dir.path() + "/u"));
        QVERIFY(reports[2].gone && !reports[2].existed);
    }

    void missingItemsAreGone_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("missing") << "nothing";
        QTest::newRow("missing folder above") << "no/such/thing";
        // A path that goes on below a plain file can't name anything, so it is treated as missing,
        // not as an error, and the file itself stays.
        QTest::newRow("below a file") << "file/x";
    }
    void missingItemsAreGone()
    {
        QFETCH(QString, item);
        QTemporaryDir dir;
        QVERIFY(build(dir.path(), {"file=1"}));
        const vex::RemoveReport r = vex::removePath(dir.path() + '/' + item);
        QVERIFY(r.gone);
        QVERIFY(!r.existed);
        QVERIFY(r.error.isEmpty());
        QCOMPARE(content(dir.path() + "/file"), QByteArray("1"));
    }

    void removesDeepAndWideTrees()
    {
        QTemporaryDir dir;
        // Deeper than PATH_MAX allows to spell, so only a walk by folder
        // descriptors gets through.
        const QByteArray step(40, 'd');
        int fd = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(::mkdirat(fd, "top", 0755) == 0);
        int cur = ::openat(fd, "top", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        // 150 folders of 40 characters with a slash each make about 6150 characters, above the
        // 4096 of PATH_MAX. The tree is therefore made step by step with only the current folder
        // open. Each level also gets a link "up" to "..", which would lead a walk that follows
        // links back out.
        for (int i = 0; i < 150; ++i) {
            QVERIFY(::mkdirat(cur, step.constData(), 0755) == 0);
            QVERIFY(::symlinkat("..", cur, "up") == 0);
            const int next = ::openat(cur, step.constData(), O_RDONLY | O_DIRECTORY);
            ::close(cur);
            cur = next;
            QVERIFY(cur >= 0);
        }
        // All 500 files lie in the deepest folder, so the walk meets the wide folder when it is
        // furthest down.
        for (int i = 0; i < 500; ++i) {
            const int f = ::openat(cur, QByteArray::number(i).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(f >= 0);
            ::close(f);
        }
        ::close(cur);
        QVERIFY(build(dir.path(), {"sibling=keep"}));

        const vex::RemoveReport r = vex::removePath(dir.path() + "/top");
        QVERIFY2(r.gone, qPrintable(r.error));
        QCOMPARE(content(dir.path() + "/sibling"), QByteArray("keep"));
    }

    void removesATwentyThousandDeepTreeWithFewDescriptors()
    {
        QTemporaryDir dir(vextest::fastTempBase() + "/vexdeep-XXXXXX");
        QVERIFY(vextest::makeDeepTree(dir.path(), "top", 20000, 997, 3) > 0);
        QVERIFY(build(dir.path(), {"sibling=keep"}));
        vex::RemoveReport r;
        {
            // With 64 descriptors the walk can't keep one open for each of the 20000 levels. The
            // limit covers the removal alone: the tree is made before it, and the report is
            // declared outside so that the checks run after it has ended.
            vextest::ScopedFdLimit fewDescriptors(64);
            r = vex::removePath(dir.path() + "/top");
        }
        QVERIFY2(r.gone, qPrintable(r.error));
        QCOMPARE(content(dir.path() + "/sibling"), QByteArray("keep"));
    }

    // The copy of a bundle keeps its place in a list, not on the call stack:
    // a tree as deep as the copy takes goes through on a thread with a small
    // stack, and one folder deeper is refused with a reason, never a crash.
    void copiesDeepTreesOnASmallStack_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("copied");
        // The limit itself is the first depth refused: limit - 1 goes through and limit does not.
        // The row of 300 expects a refusal too, so raising the limit above 300 breaks it.
        QTest::newRow("as deep as the copy goes") << int(vex::kCopyDepthLimit) - 1 << true;
        QTest::newRow("one folder deeper") << int(vex::kCopyDepthLimit) << false;
        QTest::newRow("300 folders deep") << 300 << false;
    }
    void copiesDeepTreesOnASmallStack()
    {
        QFETCH(int, depth);
        QFETCH(bool, copied);
        QTemporaryDir dir;
        const char *top = "-top 'q\"$(touch pwned)`id`\nline";
        const int files = vextest::makeDeepTree(dir.path(), top, depth, 10, 3);
        QVERIFY(files > 0);
        const QString from = dir.path() + '/' + QFile::decodeName(top);
        const QString to = dir.path() + "/.copy $(x)";
        bool ok = false;
        QString why;
        // The worker writes ok and why through references to this function's variables; they are
        // read only after wait() has returned. The stack size counts only if it is set before
        // start().
        std::unique_ptr<QThread> worker(QThread::create([&] { ok = vex::copyTreeNoLinks(from, to, &why); }));
        worker->setStackSize(256 * 1024);
        worker->start();
        QVERIFY(worker->wait(120000));
        QCOMPARE(ok, copied);
        if (copied) {
            // makeDeepTree() returned how many files it made. Finding the same number named "f" in
            // the copy, each holding "xxx", shows that no level was dropped without an error.
            int found = 0;
            for (QDirIterator it(to, {"f"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
                QCOMPARE(content(it.next()), QByteArray("xxx"));
                ++found;
            }
            QCOMPARE(found, files);
        } else {
            QVERIFY2(why.contains("nested more than"), qPrintable(why));
        }
        QVERIFY(!QFile::exists(dir.path() + "/pwned"));
    }

    // The folder the copy goes into is swapped, over and over, with a link
    // to a folder outside while copies are made: each copy lands in the
    // folder it was given or is refused, never outside.
    void aCopyNeverFollowsAFolderSwappedForALink()
    {
        QTemporaryDir dir;
        const QString base = dir.path() + "/-base $(x)", from = base + "/bundle", into = base + "/into";
        const QString outside = dir.path() + "/outside", swap = base + "/swap";
        QVERIFY(build(from, {"Contents/", "Contents/file=new"}));
        QVERIFY(QDir().mkpath(into) && QDir().mkpath(outside) && QFile::link(outside, swap));
        std::atomic<bool> stop{false};
        // RENAME_EXCHANGE swaps the two names in one step, so "into" is at each moment either the
        // folder or the link and is never missing. A copy that checks the path first and opens it
        // by name later would sooner or later land outside.
        std::thread swapper([&] {
            const QByteArray a = QFile::encodeName(into), b = QFile::encodeName(swap);
            while (!stop)
                ::syscall(SYS_renameat2, AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE);
        });
        // No check that can return stands between the start of the thread and join(): leaving the
        // function with the thread still joinable would end the whole program. The results are
        // only counted here and judged afterwards.
        int copied = 0;
        for (int i = 0; i < 300; ++i)
            copied += vex::copyTreeNoLinks(from, into + "/copy" + QString::number(i)) ? 1 : 0;
        stop = true;
        swapper.join();
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        // The folder is where it was half the time: copies went through.
        QVERIFY(copied > 0);
    }

    // Nothing mounted is taken out, of whatever kind, and an item that holds
    // a mount anywhere inside stays whole: not one entry of it goes.
    void mountsStayWholeWithTheirItem_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("folder, same file system") << int(vextest::TestMount::Folder);
        QTest::newRow("file, same file system") << int(vextest::TestMount::File);
        QTest::newRow("file of a tmpfs") << int(vextest::TestMount::TmpfsFile);
    }
    void mountsStayWholeWithTheirItem()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        const auto k = vextest::TestMount::Kind(kind);
        const QString item = dir.path() + "/-item $(x)";
        const QString mnt = item + "/sub/it's\nmnt";
        const Layout own{"-item $(x)/a/", "-item $(x)/sub/", "-item $(x)/a/own=1", "-item $(x)/own=1",
                         "-item $(x)/sub/own=1", "-item $(x)/sub/z=1"};
        QVERIFY(build(dir.path(), own));
        // What is mounted on must be of the same sort as what is mounted: a folder for a folder, a
        // plain file for both kinds of file.
        const bool folder = k == vextest::TestMount::Folder;
        QVERIFY(build(dir.path(), {QString("-item $(x)/sub/it's\nmnt") + (folder ? "/" : "=x")}));
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        // Declared after the temporary folder, so it is destroyed before the folder is cleaned up.
        // The same order holds for the mounts in the tests below.
        vextest::TestMount mount(k, mnt, dir.path());
        QVERIFY2(mount.failure.isEmpty(), qPrintable(mount.failure));

        // One run, the mount itself first: what it leaves open doesn't carry
        // the next item's walk across the mount either.
        const QVector<vex::RemoveReport> reports = vex::removePaths({mnt, item});
        for (const vex::RemoveReport &r : reports) {
            // "partly" must be false as well: the mount has to be found before the first entry is
            // taken, not when the walk reaches it.
            QVERIFY2(!r.gone && r.existed && !r.partly, qPrintable(r.path));
            QVERIFY2(r.error.contains("mounted"), qPrintable(r.error));
        }
        for (const QString &line : own)
            QVERIFY2(exists(dir.path() + '/' + line.section('=', 0, 0)), qPrintable(line));
        // The canary lies in what was mounted, not in the file or folder underneath, so reading it
        // shows that the mount is still there and its content whole.
        QCOMPARE(content(folder ? mnt + "/canary" : mnt), QByteArray("canary"));
    }

    // On an overlay whose layers lie on two file systems a file reports the
    // device of its layer, not the overlay's; it still lies on the overlay's
    // one mount and goes with its folder. A file bind-mounted there keeps
    // its item whole.
    void anOverlayIsOneMount_data()
    {
        QTest::addColumn<bool>("bound"); // a file of the item bind-mounted
        QTest::newRow("files of both layers") << false;
        QTest::newRow("a file bind-mounted among them") << true;
    }
    void anOverlayIsOneMount()
    {
        QFETCH(bool, bound);
        QTemporaryDir dir;
        const QString live = dir.path() + "/live";
        const QString item = live + "/Caches/-com.x $(x)";
        // These files are laid before the overlay is mounted over "live" and so belong to its
        // lower layer; the two written after the mount go to the upper one.
        QVERIFY(build(dir.path(), {"live/Caches/-com.x $(x)/sub/", "live/Caches/-com.x $(x)/below=1",
                                   "live/Caches/-com.x $(x)/sub/it's\nbelow=22", "live/Caches/keep=1"}));
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        vextest::TestMount overlay(vextest::TestMount::Overlay, live, dir.path() + "/layers");
        QVERIFY2(overlay.failure.isEmpty(), qPrintable(overlay.failure));
        // Written now, into the layer above.
        QVERIFY(build(dir.path(), {"live/Caches/-com.x $(x)/above=333", "live/Caches/-com.x $(x)/sub/above=4"}));
        auto device = [](const QString &p) {
            struct stat st;
            return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_dev : dev_t(0);
        };
        // Makes sure that the setup shows what the test is about: a file of either layer reports
        // another device than its folder. Otherwise a removal that just compares devices would
        // pass unnoticed.
        QVERIFY(device(item + "/below") != device(item) && device(item + "/sub/above") != device(item));
        std::unique_ptr<vextest::TestMount> bind;
        if (bound) {
            bind.reset(new vextest::TestMount(vextest::TestMount::File, item + "/sub/above", dir.path()));
            QVERIFY2(bind->failure.isEmpty(), qPrintable(bind->failure));
        }

        const vex::RemoveReport r = vex::removePath(item);
        if (bound) {
            QVERIFY(!r.gone && !r.partly);
            QVERIFY2(r.error.contains("mounted"), qPrintable(r.error));
            // The bind mount lies on sub/above only, yet the files beside it and above it must
            // stay too.
            for (const char *name : {"/below", "/above", "/sub/it's\nbelow"})
                QVERIFY2(exists(item + name), name);
            QCOMPARE(content(item + "/sub/above"), QByteArray("canary"));
        } else {
            QVERIFY2(r.gone && r.error.isEmpty(), qPrintable(r.error));
            QVERIFY(!exists(item));
        }
        QCOMPARE(content(live + "/Caches/keep"), QByteArray("1"));
    }

    // A mount that comes while the walk is under way, after its look at the
    // mount table, is neither taken out nor entered, whatever its kind; the
    // item is not reported gone.
    void aMountMadeDuringTheWalkIsLeftAlone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("folder") << int(vextest::TestMount::Folder);
        QTest::newRow("file of a tmpfs") << int(vextest::TestMount::TmpfsFile);
    }
    void aMountMadeDuringTheWalkIsLeftAlone()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        // The hook's lambda captures nothing and reaches its data through these statics. They
        // outlive a row, so kind and paths are set anew for each.
        static vextest::TestMount::Kind s_kind;
        static QString s_mnt, s_scratch;
        static std::unique_ptr<vextest::TestMount> s_mount;
        s_kind = vextest::TestMount::Kind(kind);
        const QString item = dir.path() + "/item";
        s_mnt = item + "/sub/mnt";
        s_scratch = dir.path();
        QVERIFY(build(dir.path(), {"item/a/", "item/sub/", "item/a/own=1", "item/sub/own=1"}));
        QVERIFY(build(dir.path(), {s_kind == vextest::TestMount::Folder ? "item/sub/mnt/" : "item/sub/mnt=x"}));
        const QString why = vextest::privateMountNamespace();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        // Mounted at the walk's first step, before it reaches anything.
        vex::setRemovalStepHook([] {
            // The hook runs at further steps as well; the test makes the mount at the first and
            // leaves it alone after that.
            if (!s_mount)
                s_mount.reset(new vextest::TestMount(s_kind, s_mnt, s_scratch));
        });
        const vex::RemoveReport r = vex::removePath(item);
        // The hook is taken off before any check, as a failing one would return and leave it in
        // force for the later tests.
        vex::setRemovalStepHook(nullptr);
        // Moving the mount into a local ends it with this row and before the temporary folder
        // goes. It also leaves the static empty, without which the next row's hook would find a
        // mount and make none.
        const std::unique_ptr<vextest::TestMount> mount = std::move(s_mount);
        QVERIFY(mount);
        QVERIFY2(mount->failure.isEmpty(), qPrintable(mount->failure));
        // Unlike a mount that was there from the start, this one is met only on the way: what lies
        // beside it has gone by then, so the report says "partly" and the folders above the mount
        // remain.
        QVERIFY(!r.gone && r.partly);
        QVERIFY2(r.error.contains("mounted"), qPrintable(r.error));
        QCOMPARE(content(s_kind == vextest::TestMount::Folder ? s_mnt + "/canary" : s_mnt), QByteArray("canary"));
        QVERIFY(!exists(item + "/a") && !exists(item + "/sub/own"));
    }

    // A folder swapped for a file or a link between the walk's look at it
    // and its opening: what stands there now meets the filter as any entry
    // does, and what it frees is counted.
    void anEntrySwappedInForAFolderMeetsTheFilter_data()
    {
        QTest::addColumn<bool>("asLink");
        QTest::addColumn<bool>("taken"); // the filter takes what was swapped in
        QTest::newRow("a file, refused") << false << false;
        QTest::newRow("a link, refused") << true << false;
        QTest::newRow("a file, taken") << false << true;
    }
    void anEntrySwappedInForAFolderMeetsTheFilter()
    {
        QFETCH(bool, asLink);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString item = dir.path() + "/item";
        QVERIFY(build(dir.path(), {"item/sub/", "item/sub/own=1", "item/keep=frames", "outside/", "outside/x=1"}));
        // Inode and blocks are zeroed first, so a failed look gives 0 for both instead of chance
        // values.
        auto look = [](const QString &p) {
            struct stat st;
            st.st_ino = 0;
            st.st_blocks = 0;
            ::lstat(QFile::encodeName(p).constData(), &st);
            return st;
        };
        // Inodes in the order item, sub, own, keep, so looked[1] is the folder to be swapped.
        std::vector<ino_t> looked;
        for (const QString &p : {item, item + "/sub", item + "/sub/own", item + "/keep"})
            looked.push_back(look(p).st_ino);
        // Starts with only the item and "keep", since sub and its file are moved away and not
        // removed. st_blocks counts units of 512 bytes: a file of 8 blocks frees 4096. What is
        // swapped in is added when it is planted.
        qint64 freed = (look(item).st_blocks + look(item + "/keep").st_blocks) * 512;
        ino_t swappedIn = 0;
        const vex::EntryFilter mayGo = [&](const vex::EntryLook &e) {
            // The filter is the moment between look and opening: it is asked about sub by its
            // inode, swaps the entry and then says yes to the folder it was shown. The old folder
            // is renamed and not deleted, so its inode number stays in use and the newcomer can't
            // be given the same one.
            if (!swappedIn && e.ino == looked[1]) {
                // Looked at, not yet opened: swapped now.
                const QString in = item + "/sub";
                const bool planted = ::rename(QFile::encodeName(in).constData(),
                                              QFile::encodeName(dir.path() + "/away").constData()) == 0
                    && (asLink ? QFile::link(dir.path() + "/outside", in) : build(item, {"sub=planted bytes"}));
                // A failed swap is marked with -1: not 0, so it isn't tried again, and told apart
                // from a real inode by the check after the removal.
                swappedIn = planted ? look(in).st_ino : ino_t(-1);
                freed += look(in).st_blocks * 512;
            }
            return std::find(looked.begin(), looked.end(), e.ino) != looked.end() || (taken && e.ino == swappedIn);
        };
        const int parent = ::open(QFile::encodeName(dir.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(parent >= 0);
        // Device and inode tell removeAt() which entry is meant by the name "item" in the opened
        // parent folder.
        const struct stat top = look(item);
        const vex::RemoveReport r = vex::removeAt(parent, "item", top.st_dev, top.st_ino, vex::RemoveMode::Recursive, mayGo);
        ::close(parent);
        QVERIFY(swappedIn != 0 && swappedIn != ino_t(-1));
        // A refused newcomer stays in the item's folder, and a folder that isn't empty can't go,
        // so the item is gone only in the row where the filter takes it. "keep" goes in each row.
        QCOMPARE(r.gone, taken);
        QCOMPARE(exists(item + "/sub"), !taken);
        QVERIFY(!exists(item + "/keep"));
        if (taken)
            QCOMPARE(r.freedBytes, freed);
        else if (asLink)
            QCOMPARE(content(item + "/sub/x"), QByteArray("1"));
        else
            QCOMPARE(content(item + "/sub"), QByteArray("planted bytes"));
        QCOMPARE(content(dir.path() + "/outside/x"), QByteArray("1"));
    }

    void writesWithExactMode_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("umaskValue");
        QTest::addColumn<int>("expected");
        // The result is the requested mode without set-id bits and without write for others,
        // whatever the umask: 06755 gives 0755 and 0666 gives 0664. With the umask 077 a plain
        // creation would leave 0600 instead of 0644.
        QTest::newRow("0644, open umask") << 0644 << 0 << 0644;
        QTest::newRow("0644, tight umask") << 0644 << 077 << 0644;
        QTest::newRow("0666 loses world write") << 0666 << 0 << 0664;
        QTest::newRow("0777 loses world write") << 0777 << 0 << 0775;
        QTest::newRow("set-id bits dropped") << 06755 << 022 << 0755;
    }
    void writesWithExactMode()
    {
        QFETCH(int, requested);
        QFETCH(int, umaskValue);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString target = dir.path() + "/.LauncherSettings";
        // The old content is longer than "new", so a write that didn't shorten the file would
        // leave a tail. The old mode 0600 differs from each expected one and so can't pass for the
        // result.
        QVERIFY(build(dir.path(), {".LauncherSettings=old content that is longer"}));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0600) == 0);
        // Another name for the old file: a rename leaves it whole, an
        // in-place rewrite would change it.
        QVERIFY(::link(QFile::encodeName(target).constData(),
                       QFile::encodeName(dir.path() + "/oldname").constData()) == 0);

        // The umask belongs to the whole process and is put back before the first check can
        // return.
        const mode_t old = ::umask(mode_t(umaskValue));
        QString error;
        const bool ok = vex::writeFileNoFollow(target, "new", mode_t(requested), &error);
        ::umask(old);
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(content(target), QByteArray("new"));
        QCOMPARE(int(modeOf(target)), expected);
        QCOMPARE(content(dir.path() + "/oldname"), QByteArray("old content that is longer"));
        // Nothing else may lie in the folder, so a temporary file used for the writing must be
        // gone as well.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{".LauncherSettings", "oldname"}));
    }

    void writeRefusesLinksAndBadTargets_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("target");
        QTest::newRow("target is a link") << Layout{"real/", "real/f=keep", "w/", "w/f->@real/f"} << "w/f";
        // Writing through this link would create real/new, a file that wasn't there before; the
        // listing taken afterwards would show it.
        QTest::newRow("target is a dangling link") << Layout{"real/", "w/", "w/f->@real/new"} << "w/f";
        QTest::newRow("folder is a link") << Layout{"real/", "real/f=keep", "w->@real"} << "w/f";
        QTest::newRow("folder is a link, new file") << Layout{"real/", "w->real"} << "w/new";
        QTest::newRow("folder missing") << Layout{"real/"} << "missing/f";
        QTest::newRow("target is a folder") << Layout{"real/", "real/f/"} << "real/f";
        QTest::newRow("no file name") << Layout{"real/"} << "real/";
    }
    void writeRefusesLinksAndBadTargets()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(build(dir.path(), layout));
        // A sorted picture of the whole tree: links with their targets, files with their content,
        // folders with the "<unreadable>" marker. QDir::System is needed for dangling links to be
        // listed. Sorting makes two pictures comparable, as the iterator promises no order.
        const auto listing = [&dir]() {
            QStringList all;
            QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString p = it.next();
                all << p + '=' + (QFileInfo(p).isSymLink() ? QFileInfo(p).symLinkTarget() : content(p));
            }
            all.sort();
            return all;
        };
        const QStringList before = listing();
        QString error;
        QVERIFY(!vex::writeFileNoFollow(dir.path() + '/' + target, "evil", 0644, &error));
        QVERIFY(!error.isEmpty());
        // The refusal must leave no trace: no file created, no link replaced, no temporary file in
        // either folder.
        QCOMPARE(listing(), before);
    }

    // Files we own outright replace a link at their name (never write through
    // it), but a linked folder is still refused.
    void replaceSwapsALinkForTheFile()
    {
        QTemporaryDir dir;
        QVERIFY(build(dir.path(), Layout{"real/", "real/f=keep", "w/", "w/f->@real/f", "l->@real"}));
        // 0666 is asked for on purpose: the check on WriteOther below shows that write for others
        // is dropped here too.
        QVERIFY(vex::replaceFileNoFollow(dir.path() + "/w/f", "new", 0666));
        QVERIFY(!QFileInfo(dir.path() + "/w/f").isSymLink());
        QCOMPARE(content(dir.path() + "/w/f"), QByteArray("new"));
        QCOMPARE(content(dir.path() + "/real/f"), QByteArray("keep"));
        QCOMPARE(QFileInfo(dir.path() + "/w/f").permissions() & QFileDevice::WriteOther, QFileDevice::Permissions());
        // Only the last name may be a link that gets replaced. Here "l" is a link in the folder
        // part, and the file it would reach, real/f, keeps its content.
        QVERIFY(!vex::replaceFileNoFollow(dir.path() + "/l/f", "evil"));
        QCOMPARE(content(dir.path() + "/real/f"), QByteArray("keep"));
    }
};

QTEST_GUILESS_MAIN(TestFileOps)
#include "test_fileops.moc"
