#pragma once
// Programs that write into a user's file while the clean-up runs: one that
// opens it for writing at a moment a test picks, one that has held it open
// all along, and one that writes through a shared mapping.
#include <QFile>
#include <QProcess>
#include <QString>

#include <atomic>
#include <cstring>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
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
    /// were before the write (as `cp --preserve=timestamps` or `rsync -t`).
    void start(const QString &path, const QByteArray &bytes, bool putTimesBack = false)
    {
        m_bytes = bytes;
        m_putTimesBack = putTimesBack;
        // The path is looked up once, now, as a program's one open does;
        // the open that waits is of the very file found then, not of
        // whatever stands at the path by the time the thread runs.
        const int found = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
        if (found < 0)
            return;
        const QByteArray p = "/proc/self/fd/" + QByteArray::number(found);
        const int fd = ::open(p.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != EWOULDBLOCK) {
            ::close(found);
            if (fd >= 0)
                writeInto(fd);
            return;
        }
        m_waited = true;
        m_thread = std::thread([this, p, found] {
            const int later = ::open(p.constData(), O_WRONLY | O_CLOEXEC);
            ::close(found);
            if (later >= 0)
                writeInto(later);
        });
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

    QByteArray m_bytes;
    bool m_putTimesBack = false;
    bool m_waited = false;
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

} // namespace vextest
