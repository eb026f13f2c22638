#pragma once
// Programs that write into a user's file while the clean-up runs: one that
// opens it for writing at a moment a test picks, one that has held it open
// all along, one that writes through a shared mapping, and one whose save an
// on-access scanner holds for a while.
#include "platform/fileops/Move.h"

#include <QFile>
#include <QProcess>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <cstring>
#include <thread>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vextest {

/// Opens a file for writing and writes into it from its start, as a program
/// saving in place does. Where a lease holds the file, the open tells its
/// holder at once and the write waits, on a thread of its own, until the
/// holder lets go, as any program's open waits; otherwise it is made at once.
class LateWriter
{
public:
    ~LateWriter() { finish(); }

    /// With `putTimesBack`, the file's times are then put back to what they
    /// were before the write (as `cp --preserve=timestamps` or `rsync -t`);
    /// with `save`, the file is emptied as it is opened, as a program saving
    /// a document anew does.
    void start(const QString &path, const QByteArray &bytes, bool putTimesBack = false, bool save = false)
    {
        // The path is looked up once, now, as a program's one open does;
        // the open that waits is of the very file found then, not of
        // whatever stands at the path by the time the thread runs.
        startFound(::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC), bytes, putTimesBack, save);
    }
    /// The same for a file the program found by its path earlier (`found`,
    /// an O_PATH descriptor this takes over) and opens only now: whatever
    /// stands at the path meanwhile, its open is of that very file.
    void startFound(int found, const QByteArray &bytes, bool putTimesBack = false, bool save = false)
    {
        m_bytes = bytes;
        m_putTimesBack = putTimesBack;
        const int emptied = save ? O_TRUNC : 0;
        if (found < 0)
            return;
        const QByteArray p = "/proc/self/fd/" + QByteArray::number(found);
        const int fd = ::open(p.constData(), O_WRONLY | emptied | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != EWOULDBLOCK) {
            ::close(found);
            if (fd >= 0)
                writeInto(fd);
            return;
        }
        m_waited = true;
        m_thread = std::thread([this, p, found, emptied] {
            m_tid = pid_t(::syscall(SYS_gettid));
            const int later = ::open(p.constData(), O_WRONLY | emptied | O_CLOEXEC);
            ::close(found);
            if (later >= 0)
                writeInto(later);
            m_done = true;
        });
        // As a program's open does, it waits in the kernel from now on, where
        // it counts as a writer: not at some later moment the scheduler picks.
        while (!m_done && !waitsInItsOpen())
            std::this_thread::yield();
    }
    /// The write had to wait for a lease's holder.
    bool waited() const { return m_waited; }
    /// Waits for the write; true once it is made.
    bool finish()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_written.load();
    }

private:
    void writeInto(int fd)
    {
        struct stat before;
        bool ok = ::fstat(fd, &before) == 0 && ::pwrite(fd, m_bytes.constData(), size_t(m_bytes.size()), 0)
            == m_bytes.size();
        if (ok && m_putTimesBack) {
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            ok = ::futimens(fd, times) == 0;
        }
        ::close(fd);
        m_written = ok;
    }

    /// The thread sleeps in its open.
    bool waitsInItsOpen() const
    {
        const pid_t tid = m_tid;
        if (tid == 0)
            return false;
        const QByteArray task = "/proc/self/task/" + QByteArray::number(tid);
        QFile call(QString::fromLatin1(task + "/syscall")), stat(QString::fromLatin1(task + "/stat"));
        if (!call.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray state = stat.readAll();
        const int cut = state.lastIndexOf(')');
        return call.readAll().startsWith(QByteArray::number(SYS_openat) + ' ') && cut > 0 && cut + 2 < state.size()
            && state.at(cut + 2) == 'S';
    }

    QByteArray m_bytes;
    bool m_putTimesBack = false;
    bool m_waited = false;
    std::atomic<pid_t> m_tid{0};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_written{false};
    std::thread m_thread;
};

/// Another program that holds a file open for appending from now on (a log,
/// a download): what it is given later goes into the very file it opened.
class HeldOpen
{
public:
    explicit HeldOpen(const QString &path)
    {
        m_cat.setStandardOutputFile(path, QIODevice::Append);
        m_cat.start(QStringLiteral("/bin/cat"), QStringList());
        m_cat.waitForStarted();
    }
    ~HeldOpen() { finish({}); }
    bool running() const { return m_cat.state() == QProcess::Running; }
    /// Appends `bytes` and lets go of the file; true once it has.
    bool finish(const QByteArray &bytes)
    {
        if (m_cat.state() == QProcess::NotRunning)
            return false;
        m_cat.write(bytes);
        m_cat.closeWriteChannel();
        return m_cat.waitForFinished(60000) && m_cat.exitCode() == 0;
    }

private:
    QProcess m_cat;
};

/// A file mapped shared and writable, its descriptor closed at once: a
/// write through the mapping moves no stamp of the file.
class SharedMapping
{
public:
    explicit SharedMapping(const QString &path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        struct stat st;
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
            m_size = size_t(st.st_size);
            m_at = ::mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        }
        if (fd >= 0)
            ::close(fd);
    }
    ~SharedMapping()
    {
        if (mapped())
            ::munmap(m_at, m_size);
    }
    bool mapped() const { return m_at != MAP_FAILED; }
    /// Writes `bytes` from the start and has them reach the file.
    bool write(const QByteArray &bytes)
    {
        if (!mapped() || size_t(bytes.size()) > m_size)
            return false;
        std::memcpy(m_at, bytes.constData(), size_t(bytes.size()));
        return ::msync(m_at, m_size, MS_SYNC) == 0;
    }

private:
    void *m_at = MAP_FAILED;
    size_t m_size = 0;
};

/// A program that saves into a file by its name (opens it with O_TRUNC,
/// writes, closes) on a thread of its own, while an on-access scanner (a
/// fanotify permission listener, as virus scanners and file-policy daemons
/// run) holds its open until let go. The kernel counts the program as a
/// writer of the file from the start of that open. Every other open of the
/// file is let through at once. Needs root and permission events.
class ScannedSave
{
public:
    explicit ScannedSave(const QString &path)
        : m_path(QFile::encodeName(path))
    {
        m_fan = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC | FAN_REPORT_TID, O_RDONLY | O_LARGEFILE | O_CLOEXEC);
        if (m_fan < 0) {
            m_why = QStringLiteral("no fanotify permission events here (root and "
                                   "CONFIG_FANOTIFY_ACCESS_PERMISSIONS are needed): %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        if (::fanotify_mark(m_fan, FAN_MARK_ADD, FAN_OPEN_PERM, AT_FDCWD, m_path.constData()) != 0
            || ::pipe2(m_wake, O_CLOEXEC) != 0) {
            m_why = QStringLiteral("the file cannot be watched: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_listener = std::thread([this] { listen(); });
    }
    ~ScannedSave()
    {
        letGo();
        finish();
        if (m_listener.joinable()) {
            const char c = 0;
            (void)!::write(m_wake[1], &c, 1);
            m_listener.join();
        }
        for (const int fd : {m_fan, m_wake[0], m_wake[1]})
            if (fd >= 0)
                ::close(fd);
    }
    /// Empty when the scanner watches the file; otherwise why not.
    QString unavailable() const { return m_why; }

    /// The program starts its save; true once the scanner holds its open.
    bool opensNow(const QByteArray &bytes)
    {
        if (!m_why.isEmpty() || m_writer.joinable())
            return false;
        m_writer = std::thread([this, bytes] {
            m_tid = ::gettid();
            const int fd = ::open(m_path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (fd < 0)
                return;
            const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
            m_written = ::close(fd) == 0 && ok;
        });
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_seen.wait_for(lock, std::chrono::minutes(1), [this] { return !m_held.empty(); });
    }
    /// The scanner lets the program's open through.
    void letGo()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_letGo = true;
        for (const int fd : m_held)
            allow(fd);
        m_held.clear();
    }
    /// Waits for the save; true once it is made.
    bool finish()
    {
        if (m_writer.joinable())
            m_writer.join();
        return m_written.load();
    }

private:
    void allow(int fd)
    {
        const struct fanotify_response answer = {fd, FAN_ALLOW};
        (void)!::write(m_fan, &answer, sizeof answer);
        ::close(fd);
    }
    void listen()
    {
        alignas(struct fanotify_event_metadata) char buf[4096];
        for (;;) {
            struct pollfd fds[2] = {{m_fan, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if (fds[1].revents)
                return;
            if (!(fds[0].revents & POLLIN))
                continue;
            const ssize_t n = ::read(m_fan, buf, sizeof buf);
            if (n <= 0)
                continue;
            const auto *ev = reinterpret_cast<const struct fanotify_event_metadata *>(buf);
            for (ssize_t left = n; FAN_EVENT_OK(ev, left); ev = FAN_EVENT_NEXT(ev, left)) {
                if (ev->fd < 0)
                    continue;
                std::lock_guard<std::mutex> lock(m_mutex);
                if (!m_letGo && ev->pid == m_tid.load()) {
                    m_held.push_back(ev->fd);
                    m_seen.notify_all();
                } else {
                    allow(ev->fd);
                }
            }
        }
    }

    QByteArray m_path;
    QString m_why;
    int m_fan = -1;
    int m_wake[2] = {-1, -1};
    std::atomic<pid_t> m_tid{0};
    std::atomic<bool> m_written{false};
    std::mutex m_mutex;
    std::condition_variable m_seen;
    std::vector<int> m_held;
    bool m_letGo = false;
    std::thread m_listener;
    std::thread m_writer;
};

/// A program that writes "SAME" into a file in one of the ways the tests
/// name: "held" (held open since before, appends " more"), "mapped" (mapped
/// shared and writable since before), "opened" or "times put back" (opens
/// it at a step of the link step, the latter putting its times back). One at
/// a time, as the step hook is one for the process.
class WritingProgram
{
public:
    WritingProgram(const QString &path, const QString &how)
        : m_path(QFile::encodeName(path)), m_how(how)
    {
        if (how == QLatin1String("held"))
            m_held.reset(new HeldOpen(path));
        if (how == QLatin1String("mapped"))
            m_mapped.reset(new SharedMapping(path));
        s_self = this;
    }
    ~WritingProgram()
    {
        vex::setMoveStepHook(nullptr);
        s_self = nullptr;
    }
    /// The program that was to be there since before is.
    bool ready() const { return (!m_held || m_held->running()) && (!m_mapped || m_mapped->mapped()); }
    /// The program opens the file once the link step reaches `step`.
    void opensAt(const QByteArray &step)
    {
        m_step = step;
        vex::setMoveStepHook([](const char *at) {
            if (s_self && !s_self->m_step.isEmpty() && qstrcmp(at, s_self->m_step.constData()) == 0)
                s_self->opensNow();
        });
    }
    /// The program opens the file now, unless it has already.
    void opensNow()
    {
        if (m_step.isEmpty())
            return;
        m_step.clear();
        m_late.start(QFile::decodeName(m_path), "SAME", m_how == QLatin1String("times put back"));
    }
    /// The program writes, now that the step has let go; true once it has.
    bool writes()
    {
        if (m_held)
            return m_held->finish(" more");
        if (m_mapped)
            return m_mapped->write("SAME");
        return m_late.finish();
    }
    /// What the file holds once the program wrote into "same bytes".
    QByteArray written() const { return m_held ? QByteArray("same bytes more") : QByteArray("SAME bytes"); }
    /// The program's open had to wait for the step.
    bool waited() const { return m_late.waited(); }

private:
    static inline WritingProgram *s_self = nullptr;
    QByteArray m_path;
    QString m_how;
    QByteArray m_step;
    std::unique_ptr<HeldOpen> m_held;
    std::unique_ptr<SharedMapping> m_mapped;
    LateWriter m_late;
};

} // namespace vextest
