#pragma once
// A user's Trash full of hostile names, volumes with Trash folders, and links
// from both to folders outside that must survive any emptying.
#include "platform/Plist.h"
#include "tests/tasks/TaskFixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trashfixture {

inline const QString kUser = QStringLiteral("tester");

inline bool writeBytes(const QByteArray &path, int bytes)
{
    return tasktest::writeBytes(path, QByteArray(bytes, 'x'));
}

inline QByteArray enc(const QString &path)
{
    return QFile::encodeName(path);
}

/// Host path of the user's Trash under `root`.
inline QString trash(const QString &root)
{
    return root + QStringLiteral("/Users/") + kUser + QStringLiteral("/.Trash");
}

/// Names (raw bytes) that the Trash holds after building, ignored ones and the
/// name the file system's encoding cannot spell included.
struct Layout {
    QByteArray trash;            ///< host path of the Trash, as bytes
    QStringList outsideFiles;    ///< files that every emptying must leave alone
    QStringList volumeTrashes;   ///< real volumes' Trash folders of the running user (the task mode empties them)
    QByteArray undecodable;      ///< full path of the entry named with invalid UTF-8
    qint64 bytes = 0;            ///< regular-file bytes below the Trash
    QStringList locked;          ///< read-only folders, outermost first
};

/// Builds the Trash and the volumes under `root`; `outside` is a folder
/// beyond the root for links to point at.
inline Layout build(const QString &root, const QString &outside)
{
    Layout l;
    const QString t = trash(root);
    QDir().mkpath(t);
    l.trash = enc(t);
    auto file = [&](const QString &rel, int bytes) {
        QDir().mkpath(QFileInfo(t + '/' + rel).absolutePath());
        writeBytes(enc(t + '/' + rel), bytes);
        l.bytes += bytes;
    };
    file(QStringLiteral("plain.txt"), 100);
    file(QStringLiteral("it's here.txt"), 10);
    file(QStringLiteral("$(touch pwned)/inside.txt"), 20);
    file(QStringLiteral("`id`.txt"), 5);
    file(QStringLiteral("line\nbreak.txt"), 7);
    file(QStringLiteral("-rf/-r"), 3);
    file(QStringLiteral(".hidden/secret.txt"), 11);
    file(QStringLiteral(".DS_Store"), 6);
    file(QStringLiteral("deep/a/b/c/d/e.txt"), 13);
    file(QStringLiteral("Annual REPORT.pdf"), 17);
    file(QStringLiteral("reports/q1.txt"), 19);
    ::mkfifo(enc(t + QStringLiteral("/pipe")).constData(), 0644);
    // Folders their owner may not change, as a read-only disk image leaves them.
    file(QStringLiteral("locked/inner/file.txt"), 29);
    ::chmod(enc(t + QStringLiteral("/locked/inner")).constData(), 0555);
    ::chmod(enc(t + QStringLiteral("/locked")).constData(), 0500);
    l.locked << t + QStringLiteral("/locked") << t + QStringLiteral("/locked/inner");
    // A name the file-system encoding cannot spell.
    l.undecodable = l.trash + "/bad\xff\xfe.bin";
    writeBytes(l.undecodable, 23);
    l.bytes += 23;

    // Folders outside the Trash that links lead to; their content must stay.
    const QString docs = root + QStringLiteral("/Users/") + kUser + QStringLiteral("/Documents");
    QDir().mkpath(docs);
    QDir().mkpath(outside);
    writeBytes(enc(docs + QStringLiteral("/keep.txt")), 1000);
    writeBytes(enc(outside + QStringLiteral("/keep.txt")), 1000);
    l.outsideFiles << docs + QStringLiteral("/keep.txt") << outside + QStringLiteral("/keep.txt");
    ::symlink(enc(docs).constData(), enc(t + QStringLiteral("/link-to-documents")).constData());
    ::symlink(enc(outside).constData(), enc(t + QStringLiteral("/$(touch pwned)/link-out")).constData());
    ::symlink(enc(outside + QStringLiteral("/keep.txt")).constData(), enc(t + QStringLiteral("/file-link")).constData());

    // Volumes: two real ones whose Trash folders hold the running user's
    // folder and another user's, and a link to a folder outside whose Trash
    // folder must stay.
    const QString own = QString::number(::getuid());
    const QString other = QString::number(::getuid() == 501 ? 502 : 501);
    for (const QString &vol : {QStringLiteral("USB"), QStringLiteral("Stick 'A' $(x)")}) {
        const QString v = root + QStringLiteral("/Volumes/") + vol;
        QDir().mkpath(v + QStringLiteral("/.Trashes/") + own + QStringLiteral("/old folder"));
        writeBytes(enc(v + QStringLiteral("/.Trashes/") + own + QStringLiteral("/old.txt")), 9);
        writeBytes(enc(v + QStringLiteral("/.Trashes/") + own + QStringLiteral("/old folder/.hidden")), 9);
        QDir().mkpath(v + QStringLiteral("/.Trashes/") + other);
        writeBytes(enc(v + QStringLiteral("/.Trashes/") + other + QStringLiteral("/theirs.txt")), 9);
        writeBytes(enc(v + QStringLiteral("/keep.txt")), 9);
        l.volumeTrashes << v + QStringLiteral("/.Trashes/") + own;
        l.outsideFiles << v + QStringLiteral("/keep.txt") << v + QStringLiteral("/.Trashes/") + other + QStringLiteral("/theirs.txt");
    }
    // A volume whose Trash folder, and one whose user folder in it, is a link
    // to a folder outside: what the link leads to stays.
    const QString elsewhere = outside + QStringLiteral("/elsewhere");
    QDir().mkpath(elsewhere + QStringLiteral("/") + own);
    writeBytes(enc(elsewhere + QStringLiteral("/") + own + QStringLiteral("/mine-elsewhere.txt")), 9);
    l.outsideFiles << elsewhere + QStringLiteral("/") + own + QStringLiteral("/mine-elsewhere.txt");
    QDir().mkpath(root + QStringLiteral("/Volumes/Linked/"));
    ::symlink(enc(elsewhere).constData(), enc(root + QStringLiteral("/Volumes/Linked/.Trashes")).constData());
    QDir().mkpath(root + QStringLiteral("/Volumes/Linked own/.Trashes"));
    ::symlink(enc(elsewhere + QStringLiteral("/") + own).constData(),
              enc(root + QStringLiteral("/Volumes/Linked own/.Trashes/") + own).constData());
    QDir().mkpath(outside + QStringLiteral("/.Trashes"));
    writeBytes(enc(outside + QStringLiteral("/.Trashes/other.txt")), 9);
    l.outsideFiles << outside + QStringLiteral("/.Trashes/other.txt");
    ::symlink(enc(outside).constData(), enc(root + QStringLiteral("/Volumes/Macintosh HD")).constData());
    return l;
}

/// Entry names left in the Trash (bytes, sorted), hidden ones included.
inline QList<QByteArray> left(const Layout &l)
{
    QList<QByteArray> names;
    if (DIR *d = ::opendir(l.trash.constData())) {
        while (dirent *e = ::readdir(d)) {
            const QByteArray n(e->d_name);
            if (n != "." && n != "..")
                names << n;
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// Removes the entry that Qt's own removal cannot name, so the temporary
/// folders can go.
inline void tidy(const Layout &l)
{
    if (!l.undecodable.isEmpty())
        ::unlink(l.undecodable.constData());
    for (const QString &folder : l.locked)
        ::chmod(enc(folder).constData(), 0755);
}

inline bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(enc(path).constData(), &st) == 0;
}

/// True when `folder` is a folder (not a link) that holds nothing.
inline bool emptied(const QString &folder)
{
    struct stat st;
    return ::lstat(enc(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode)
           && QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

/// The ignore list sparing every entry whose name holds "report".
inline void writeIgnoreList(const QString &path)
{
    vex::writePlistFile(path, QVariantMap{{QStringLiteral("Total"), 1}, {QStringLiteral("Item1"), QStringLiteral("report")}});
}

} // namespace trashfixture
