#include "platform/MountTable.h"

#include "platform/Environment.h"
#include "platform/FdGuard.h"
#include "platform/RootMount.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace vex {

namespace {
// mountinfo writes blanks, tabs, line ends and backslashes as \ooo.
QByteArray unescapeField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray oct = field.mid(i + 1, 3);
            bool ok = oct.size() == 3;
            for (char d : oct)
                ok = ok && d >= '0' && d <= '7';
            if (ok) {
                out.append(char(oct.toInt(nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}
} // namespace

QList<MountEntry> parseMountTable(const QByteArray &text)
{
    QList<MountEntry> table;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        const int dash = parts.indexOf("-");
        if (parts.size() < 6 || dash < 6 || dash + 2 >= parts.size())
            continue;
        MountEntry e;
        e.devNumber = QString::fromLatin1(parts.at(2));
        e.mountPoint = unescapeField(parts.at(4));
        e.options = QString::fromUtf8(parts.at(5)).split(QLatin1Char(','));
        e.fsType = QString::fromUtf8(unescapeField(parts.at(dash + 1)));
        e.source = QString::fromUtf8(unescapeField(parts.at(dash + 2)));
        // Split before the escapes are decoded: a comma in a value is one.
        if (dash + 3 < parts.size())
            for (const QByteArray &o : parts.at(dash + 3).split(','))
                e.superOptions.append(unescapeField(o));
        if (e.mountPoint.startsWith('/'))
            table.append(e);
    }
    return table;
}

namespace {

// The table of the kernel has no size; read to the end, within reason.
constexpr int kLargestTable = 16 * 1024 * 1024;

/// The text of the open table `fd` from its start, at most kLargestTable
/// bytes; false when it could not be read to its end.
bool readFromStart(int fd, QByteArray *text)
{
    text->clear();
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    for (;;) {
        const int at = text->size();
        const int room = qMin(64 * 1024, kLargestTable - at);
        if (room <= 0)
            return false;
        text->resize(at + room);
        const ssize_t n = ::read(fd, text->data() + at, size_t(room));
        text->resize(at + int(qMax<ssize_t>(n, 0)));
        if (n == 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

/// The table in $VEXILON_MOUNTINFO, or empty for the kernel's own.
QByteArray fixtureTable()
{
    return environmentOverride("VEXILON_MOUNTINFO");
}

// The calling thread's own: a thread may have a mount namespace of its own,
// and its steps find their files through that one.
const char kKernelTable[] = "/proc/thread-self/mountinfo";
const char kKernelNamespace[] = "/proc/thread-self/ns/mnt";

std::shared_ptr<const MountTableReading> readingOf(const QByteArray &text, bool whole)
{
    static std::atomic<quint64> readings{0};
    auto r = std::make_shared<MountTableReading>();
    r->version = ++readings;
    r->readable = whole;
    if (whole) {
        r->entries = parseMountTable(text);
        addRootWhenMissing(r->entries);
    }
    return r;
}

/// The kernel's table held open between readings, with its last one.
struct HeldTable {
    QMutex lock;
    int fd = -1;
    /// The mount namespace the table shows: its opener's when opened.
    dev_t nsDev = 0;
    ino_t nsIno = 0;
    /// The kernel tells each change of the table on it by a poll.
    bool tellsChanges = false;
    std::shared_ptr<const MountTableReading> last;

    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        last.reset();
    }
};

} // namespace

QList<MountEntry> readMountTable()
{
    const QByteArray fixture = fixtureTable();
    const char *const path = fixture.isEmpty() ? "/proc/self/mountinfo" : fixture.constData();
    FdGuard fd(::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    QList<MountEntry> table;
    QByteArray text;
    if (fd.fd >= 0) {
        readFromStart(fd.fd, &text);
        table = parseMountTable(text);
    }
    addRootWhenMissing(table);
    return table;
}

std::shared_ptr<const MountTableReading> currentMountTable()
{
    const QByteArray fixture = fixtureTable();
    if (!fixture.isEmpty()) {
        FdGuard fd(::open(fixture.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        QByteArray text;
        const bool whole = fd.fd >= 0 && readFromStart(fd.fd, &text);
        return readingOf(text, whole);
    }
    // Never destroyed: a link step may still ask while the process ends.
    static HeldTable *const held = new HeldTable;
    QMutexLocker locker(&held->lock);
    // The table held open shows the mount namespace it was opened in; a
    // thread in another one opens the table anew.
    struct stat ns;
    const bool nsKnown = ::stat(kKernelNamespace, &ns) == 0;
    if (held->fd >= 0 && (!nsKnown || ns.st_dev != held->nsDev || ns.st_ino != held->nsIno))
        held->close();
    bool changed = true;
    if (held->fd >= 0 && held->tellsChanges) {
        // The poll takes the change it tells of: asked before the reading,
        // it tells at the next step of every change made since.
        struct pollfd p = {held->fd, POLLPRI, 0};
        int n;
        do
            n = ::poll(&p, 1, 0);
        while (n < 0 && errno == EINTR);
        changed = n != 0;
        if (n > 0 && (p.revents & POLLNVAL)) {
            // Closed behind our back: the number may be another file's by now.
            held->fd = -1;
            held->last.reset();
        }
    }
    if (!changed && held->last)
        return held->last;
    if (held->fd < 0) {
        held->fd = ::open(kKernelTable, O_RDONLY | O_CLOEXEC);
        if (held->fd < 0)
            return readingOf(QByteArray(), false);
        struct statfs fs;
        held->tellsChanges = nsKnown && ::fstatfs(held->fd, &fs) == 0 && quint32(fs.f_type) == PROC_SUPER_MAGIC;
        held->nsDev = nsKnown ? ns.st_dev : 0;
        held->nsIno = nsKnown ? ns.st_ino : 0;
    }
    QByteArray text;
    const bool whole = readFromStart(held->fd, &text);
    const std::shared_ptr<const MountTableReading> r = readingOf(text, whole);
    if (whole && held->tellsChanges)
        held->last = r;
    else
        held->close();
    return r;
}

void addRootWhenMissing(QList<MountEntry> &table)
{
    for (const MountEntry &e : table)
        if (e.mountPoint == "/")
            return;
    RootMountFigures root;
    if (!rootMountFigures(root))
        return;
    MountEntry e;
    e.mountPoint = "/";
    e.devNumber = QString::fromStdString(root.devNumber);
    e.fsType = QString::fromStdString(root.fsType);
    e.source = QString::fromStdString(root.source);
    for (const std::string &o : root.options)
        e.options << QString::fromStdString(o);
    table.prepend(e);
}

bool isMountPoint(const QString &hostPath, const QList<MountEntry> &table)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(hostPath));
    for (const MountEntry &e : table)
        if (e.mountPoint == path)
            return true;
    return false;
}

} // namespace vex
