#pragma once
// A Mac-like root with hostile names and a folder outside it that links
// point to; every file made is recorded with its bytes, so a test can check
// that exactly the expected items went and the rest are intact.
#include "common/GlobalApp.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace cleanuptest {

inline bool existsNoFollow(const QString &p)
{
    struct stat st;
    return ::lstat(QFile::encodeName(p).constData(), &st) == 0;
}

inline bool isLink(const QString &p)
{
    struct stat st;
    return ::lstat(QFile::encodeName(p).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

/// What removing `paths` gives back to the disk, read off the disk as it
/// is now: every file, link and folder in them by its blocks (st_blocks x
/// 512), a file once however many of its names they hold, and not at all
/// while it keeps a name outside them. Links are not followed.
inline qint64 blocksFreedBy(const QStringList &paths)
{
    struct Inode
    {
        qint64 bytes = 0;
        nlink_t links = 0;
        nlink_t names = 0;
    };
    QHash<QPair<quint64, quint64>, Inode> files;
    qint64 folders = 0;
    QSet<QByteArray> seen;
    std::vector<QByteArray> todo;
    for (const QString &p : paths)
        todo.push_back(QFile::encodeName(p));
    while (!todo.empty()) {
        const QByteArray p = todo.back();
        todo.pop_back();
        struct stat st;
        if (seen.contains(p) || ::lstat(p.constData(), &st) != 0)
            continue;
        seen.insert(p);
        if (!S_ISDIR(st.st_mode)) {
            Inode &i = files[qMakePair(quint64(st.st_dev), quint64(st.st_ino))];
            i.bytes = qint64(st.st_blocks) * 512;
            i.links = st.st_nlink;
            ++i.names;
            continue;
        }
        folders += qint64(st.st_blocks) * 512;
        if (DIR *d = ::opendir(p.constData())) {
            while (struct dirent *e = ::readdir(d))
                if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                    todo.push_back(QByteArray(p).append('/').append(e->d_name));
            ::closedir(d);
        }
    }
    qint64 bytes = folders;
    for (const Inode &i : qAsConst(files))
        if (i.names >= i.links)
            bytes += i.bytes;
    return bytes;
}

/// The blocks one entry holds, not followed.
inline qint64 blocksOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_blocks) * 512 : 0;
}

class Tree
{
public:
    Tree()
    {
        pApp.strUserPath = QStringLiteral("/Users/");
        pApp.strUserName = QStringLiteral("tester");
        QDir().mkpath(outside.path() + "/keep");
        canary = outside.path() + "/keep/canary";
        write(canary, "outside the root");
    }
    ~Tree()
    {
        // Immutable files made by a test must not outlive it.
        for (const QString &f : immutable)
            setImmutable(f, false);
    }

    /// A file under the root by its macOS path, remembered with its bytes.
    QString file(const QString &macPath, const QByteArray &data = QByteArray())
    {
        const QByteArray bytes = data.isEmpty() ? ("bytes of " + macPath.toUtf8()) : data;
        const QString host = root.writeFile(macPath, bytes);
        files.insert(host, bytes);
        return host;
    }
    QString host(const QString &macPath) const { return root.path() + macPath; }
    void link(const QString &target, const QString &hostPath)
    {
        QDir().mkpath(QFileInfo(hostPath).absolutePath());
        QVERIFY(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(hostPath).constData()) == 0);
    }
    /// Makes a file that even root cannot remove; false when the file system
    /// has no such attribute.
    bool makeImmutable(const QString &hostPath)
    {
        if (!setImmutable(hostPath, true))
            return false;
        immutable << hostPath;
        return true;
    }
    static bool setImmutable(const QString &hostPath, bool on) { return vextest::setImmutable(hostPath, on); }

    /// Every recorded file not in `gone` still holds its bytes, every one in
    /// `gone` is gone, and the outside canary is untouched.
    void verify(const QStringList &gone) const
    {
        for (auto it = files.begin(); it != files.end(); ++it) {
            if (gone.contains(it.key())) {
                QVERIFY2(!existsNoFollow(it.key()), qPrintable("still there: " + it.key()));
                continue;
            }
            QFile f(it.key());
            QVERIFY2(!isLink(it.key()) && f.open(QIODevice::ReadOnly), qPrintable("missing: " + it.key()));
            QVERIFY2(f.readAll() == it.value(), qPrintable("changed: " + it.key()));
        }
        QFile c(canary);
        QVERIFY(c.open(QIODevice::ReadOnly));
        QCOMPARE(c.readAll(), QByteArray("outside the root"));
    }
    void forget(const QString &hostPath) { files.remove(hostPath); }

    static void write(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    vextest::ScopedRoot root;
    QTemporaryDir outside;
    QString canary;
    QMap<QString, QByteArray> files;
    QStringList immutable;
};

/// A universal binary of one 100-byte slice a CPU type, each slice page-aligned.
inline QByteArray fatBinary(const QList<quint32> &cpus)
{
    QByteArray b;
    auto be = [&b](quint32 v) { b.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v)); };
    be(0xCAFEBABE);
    be(quint32(cpus.size()));
    for (int i = 0; i < cpus.size(); ++i) {
        be(cpus[i]);
        be(3);
        be(quint32(4096 * (i + 1)));
        be(100);
        be(12);
    }
    for (int i = 0; i < cpus.size(); ++i) {
        b.append(QByteArray(4096 * (i + 1) - b.size(), '\0'));
        b.append(QByteArray(100, char('A' + i)));
    }
    return b;
}

/// Names that break a shell command line or a careless parser.
inline QStringList hostileNames()
{
    return {"it's", "$(touch pwned)", "`touch pwned2`", "two\nlines", "-rf", "semi;colon && x", "quote\"d",
            "back\\slash", "space name "};
}

} // namespace cleanuptest
