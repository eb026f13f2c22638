#include "scan/categories/LprojSearch.h"

#include "platform/FdGuard.h"
#include "platform/Paths.h"
#include "scan/FolderSize.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace languages {

namespace {

/// Folders this deep are opened by their whole path; above it each folder
/// is opened relative to its open parent, so no link in the chain is taken.
const int kMaxHeldDepth = 200;

struct Pending
{
    std::shared_ptr<vex::FdGuard> parent; ///< open parent folder, or null: open by path
    QByteArray name;            ///< name in the parent
    QByteArray path;            ///< whole encoded path
    int depth;
};

bool isDots(const char *n)
{
    return n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0));
}

bool endsWithLproj(const char *name, size_t len)
{
    static const char kSuffix[] = ".lproj";
    const size_t n = sizeof kSuffix - 1;
    return len >= n && std::memcmp(name + len - n, kSuffix, n) == 0;
}

class Walk
{
public:
    Walk(const LprojSearch &s) : m_search(s)
    {
        for (const QString &p : s.excludedPaths)
            m_excluded.push_back(QFile::encodeName(p));
    }

    void root(const QString &folder)
    {
        QByteArray path = QFile::encodeName(folder);
        while (path.size() > 1 && path.endsWith('/'))
            path.chop(1);
        if (path.isEmpty())
            return;
        struct stat st;
        if (::lstat(path.constData(), &st) != 0)
            return;
        const int slash = path.lastIndexOf('/');
        const QByteArray name = slash < 0 ? path : path.mid(slash + 1);
        if (!vexscan::isOfferable(name))
            return;
        if (endsWithLproj(name.constData(), size_t(name.size())))
            emitPath(path);
        if (!S_ISDIR(st.st_mode))
            return; // a link is never walked, not even as a search folder
        std::vector<Pending> stack;
        stack.push_back({nullptr, QByteArray(), path, 0});
        while (!stack.empty()) {
            if (m_search.stop && m_search.stop->load())
                return;
            Pending p = std::move(stack.back());
            stack.pop_back();
            readFolder(p, stack);
        }
    }

    QStringList found;

private:
    void emitPath(const QByteArray &path)
    {
        for (const QByteArray &pattern : m_excluded) {
            if (::fnmatch(pattern.constData(), path.constData(), 0) == 0)
                return;
        }
        // A name the file-system encoding cannot carry back would name
        // another file (or none) when measured or removed: left out.
        QString text;
        if (!vex::decodeExactly(path, &text))
            return;
        found.append(text);
    }

    void readFolder(const Pending &p, std::vector<Pending> &stack)
    {
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        const int fd = p.parent ? ::openat(p.parent->fd, p.name.constData(), flags)
                                : ::open(p.path.constData(), flags);
        if (fd < 0)
            return;
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return;
        }
        struct Entry
        {
            std::string name;
            unsigned char type;
        };
        std::vector<Entry> entries;
        while (dirent *e = ::readdir(dir)) {
            if (!isDots(e->d_name) && vexscan::isOfferable(QByteArray(e->d_name)))
                entries.push_back({e->d_name, e->d_type});
        }
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });

        // The folder stays open for its sub-folders while they wait.
        const int held = ::dup(::dirfd(dir));
        ::closedir(dir);
        std::shared_ptr<vex::FdGuard> self = held >= 0 && p.depth + 1 < kMaxHeldDepth ? std::make_shared<vex::FdGuard>(held) : nullptr;
        if (!self && held >= 0)
            ::close(held);

        const size_t firstChild = stack.size();
        for (const Entry &e : entries) {
            QByteArray child = p.path;
            if (!child.endsWith('/'))
                child += '/';
            child += QByteArray(e.name.data(), int(e.name.size()));
            if (endsWithLproj(e.name.data(), e.name.size()))
                emitPath(child);
            unsigned char type = e.type;
            if (type == DT_UNKNOWN) {
                struct stat st;
                const int at = self ? self->fd : AT_FDCWD;
                const QByteArray &target = self ? QByteArray(e.name.data(), int(e.name.size())) : child;
                if (::fstatat(at, target.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                type = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
            }
            if (type == DT_DIR)
                stack.push_back({self, QByteArray(e.name.data(), int(e.name.size())), child, p.depth + 1});
        }
        // Popped from the back: reversed, the first name is walked first.
        std::reverse(stack.begin() + std::ptrdiff_t(firstChild), stack.end());
    }

    const LprojSearch &m_search;
    std::vector<QByteArray> m_excluded;
};

} // namespace

QStringList FindLprojFolders(const LprojSearch &search)
{
    Walk walk(search);
    for (const QString &folder : search.folders) {
        if (search.stop && search.stop->load())
            break;
        walk.root(folder);
    }
    return walk.found;
}

} // namespace languages
