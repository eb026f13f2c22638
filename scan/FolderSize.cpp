#include "scan/FolderSize.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

thread_local qint64 dwSize = 0;

namespace vexscan {

namespace {

bool isDots(const char *n)
{
    return n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0));
}

ItemType typeOf(mode_t m)
{
    if (S_ISREG(m))
        return ItemType::File;
    if (S_ISDIR(m))
        return ItemType::Folder;
    if (S_ISLNK(m))
        return ItemType::Link;
    return ItemType::Other;
}

int openFolderAt(int parent, const char *name)
{
    return openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// One folder: add up its files, then descend into its sub-folders. Names of
// sub-folders are collected first so only one stream per level stays open.
void sumFolder(int fd, FolderTotals &t, const std::function<void()> &perFolder)
{
    if (perFolder)
        perFolder();
    DIR *dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return;
    }
    const int dfd = dirfd(dir);
    std::vector<std::string> subs;
    while (dirent *e = readdir(dir)) {
        if (isDots(e->d_name))
            continue;
        unsigned char type = e->d_type;
        struct stat st;
        bool haveStat = false;
        if (type == DT_UNKNOWN || type == DT_REG) {
            if (fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            haveStat = true;
            type = S_ISDIR(st.st_mode)   ? DT_DIR
                   : S_ISREG(st.st_mode) ? DT_REG
                   : S_ISLNK(st.st_mode) ? DT_LNK
                                         : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            subs.emplace_back(e->d_name);
            continue;
        }
        if (type != DT_REG && type != DT_LNK)
            continue; // sockets, pipes and devices are no findings
        if (type == DT_REG && haveStat)
            t.bytes += st.st_size; // a link adds no bytes
        if (std::strcmp(e->d_name, ".DS_Store") != 0)
            ++t.files;
    }
    for (const std::string &s : subs) {
        const int sub = openFolderAt(dfd, s.c_str());
        if (sub >= 0)
            sumFolder(sub, t, perFolder);
    }
    closedir(dir);
}

struct Entry
{
    std::string name;
    unsigned char type;
};

std::vector<Entry> sortedEntries(int fd)
{
    std::vector<Entry> entries;
    DIR *dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return entries;
    }
    while (dirent *e = readdir(dir)) {
        if (!isDots(e->d_name))
            entries.push_back({e->d_name, e->d_type});
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    return entries;
}

ItemType typeOfEntry(unsigned char dtype)
{
    switch (dtype) {
    case DT_REG:
        return ItemType::File;
    case DT_DIR:
        return ItemType::Folder;
    case DT_LNK:
        return ItemType::Link;
    case DT_UNKNOWN:
        return ItemType::Missing; // not told: ask lstat
    default:
        return ItemType::Other;
    }
}

void walkFolder(const QString &path, const QByteArray &encoded, const WalkFn &fn)
{
    const int fd = open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    for (const Entry &e : sortedEntries(fd)) {
        const QByteArray rawName(e.name.c_str(), int(e.name.size()));
        const QByteArray childEnc = encoded + '/' + rawName;
        ItemType t = typeOfEntry(e.type);
        if (t == ItemType::Missing) {
            struct stat st;
            if (lstat(childEnc.constData(), &st) != 0)
                continue;
            t = typeOf(st.st_mode);
        }
        const QString name = QFile::decodeName(rawName);
        const QString child = path + QLatin1Char('/') + name;
        fn(child, name, t);
        if (t == ItemType::Folder)
            walkFolder(child, childEnc, fn);
    }
}

} // namespace

ItemType itemType(const QString &path)
{
    if (path.isEmpty())
        return ItemType::Missing;
    struct stat st;
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return ItemType::Missing;
    return typeOf(st.st_mode);
}

FolderTotals folderTotals(const QString &path, const std::function<void()> &perFolder)
{
    FolderTotals t;
    if (path.isEmpty())
        return t;
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        sumFolder(fd, t, perFolder);
    return t;
}

qint64 folderBytes(const QString &path)
{
    return folderTotals(path).bytes;
}

qint64 itemSize(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    if (S_ISDIR(st.st_mode))
        return folderBytes(path);
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
        return st.st_size;
    return 0;
}

QStringList listFolderNames(const QString &folder)
{
    QStringList out;
    if (folder.isEmpty())
        return out;
    // The folder itself may be reached through a link, as `ls` does.
    const int fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return out;
    for (const Entry &e : sortedEntries(fd))
        out.append(QFile::decodeName(QByteArray(e.name.c_str(), int(e.name.size()))));
    return out;
}

quint32 countEntries(const QString &path)
{
    switch (itemType(path)) {
    case ItemType::Missing:
        return 0;
    case ItemType::Folder:
        break;
    default:
        return 1;
    }
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    DIR *dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return 0;
    }
    quint32 n = 0;
    while (dirent *e = readdir(dir)) {
        if (!isDots(e->d_name))
            ++n;
    }
    closedir(dir);
    return n;
}

void walkTree(const QString &start, const WalkFn &fn)
{
    const ItemType t = itemType(start);
    if (t == ItemType::Missing)
        return;
    const int slash = start.lastIndexOf(QLatin1Char('/'));
    fn(start, slash >= 0 ? start.mid(slash + 1) : start, t);
    if (t == ItemType::Folder)
        walkFolder(start, QFile::encodeName(start), fn);
}

bool nameMatches(const QString &pattern, const QString &name)
{
    return fnmatch(QFile::encodeName(pattern).constData(), QFile::encodeName(name).constData(), 0) == 0;
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/'));
}

} // namespace vexscan

qint64 GetSize(const QString &path)
{
    if (vexscan::itemType(path) != vexscan::ItemType::Folder)
        return dwSize;
    // Let a worker's own queued events through, as once per folder measured;
    // never in the GUI thread, where it could start a nested tree builder.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        QCoreApplication::processEvents();
    dwSize += vexscan::folderBytes(path);
    return dwSize;
}

qint64 MeasureItem(const QString &path)
{
    if (vexscan::itemType(path) == vexscan::ItemType::Folder) {
        dwSize = 0;
        return GetSize(path);
    }
    return vexscan::itemSize(path);
}
