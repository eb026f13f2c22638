#pragma once
// A volume whose stamps keep whole seconds, for tests of what a stamp
// cannot tell.
#include "platform/FdGuard.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/types.h>

namespace vextest {

/// A small ext4 (or `type`, ext2) volume of 128-byte inodes, which keep
/// times in whole seconds and no birth time, on a loop device of its own
/// while the object lives; mounted in the mount namespace of the thread
/// that mounts it.
class WholeSecondVolume
{
public:
    explicit WholeSecondVolume(const QByteArray &type = "ext4") : m_type(type)
    {
        const QStringList sbin{"/usr/sbin", "/sbin", "/usr/bin", "/bin"};
        const QString mkfs = QStandardPaths::findExecutable("mkfs." + QString::fromLatin1(type), sbin);
        m_debugfs = QStandardPaths::findExecutable("debugfs", sbin);
        if (mkfs.isEmpty() || m_debugfs.isEmpty()) {
            failure = "this machine has no mkfs." + QString::fromLatin1(type) + " or debugfs";
            return;
        }
        const QString image = m_dir.path() + "/volume.img";
        QProcess make;
        make.start(mkfs, {"-q", "-F", "-I", "128", image, "8M"});
        if (!make.waitForFinished(60000) || make.exitStatus() != QProcess::NormalExit || make.exitCode() != 0) {
            failure =
                "mkfs." + QString::fromLatin1(type) + ": " + QString::fromLocal8Bit(make.readAllStandardError());
            return;
        }
        // Freed by the kernel once it is neither open nor mounted.
        vex::FdGuard file(::open(QFile::encodeName(image).constData(), O_RDWR | O_CLOEXEC));
        vex::FdGuard control(::open("/dev/loop-control", O_RDWR | O_CLOEXEC));
        for (int tries = 0; tries < 20 && m_loop.fd < 0 && file.fd >= 0 && control.fd >= 0; ++tries) {
            const int n = ::ioctl(control.fd, LOOP_CTL_GET_FREE);
            if (n < 0)
                break;
            device = "/dev/loop" + QByteArray::number(n);
            vex::FdGuard loop(::open(device.constData(), O_RDWR | O_CLOEXEC));
            struct loop_config config = {};
            config.fd = quint32(file.fd);
            config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
            if (loop.fd >= 0 && ::ioctl(loop.fd, LOOP_CONFIGURE, &config) == 0)
                m_loop.fd = std::exchange(loop.fd, -1);
        }
        if (m_loop.fd < 0)
            failure = "no loop device could take the volume: " + qt_error_string(errno);
    }
    ~WholeSecondVolume() { unmount(); }

    bool mount(const QString &at)
    {
        if (!unmount()
            || ::mount(device.constData(), QFile::encodeName(at).constData(), m_type.constData(), 0, nullptr) != 0)
            return false;
        m_at = QFile::encodeName(at);
        return true;
    }
    bool unmount()
    {
        if (m_at.isEmpty())
            return true;
        if (::umount2(m_at.constData(), 0) != 0)
            return false;
        m_at.clear();
        return true;
    }
    /// Stamps the change time of the file numbered `ino`, the volume not
    /// mounted, as another machine's clock would have: `secs` since the epoch.
    bool stampChange(ino_t ino, qint64 secs)
    {
        QProcess set;
        set.start(m_debugfs, {"-w", "-R",
                              QStringLiteral("set_inode_field <%1> ctime @%2").arg(quint64(ino)).arg(secs),
                              QFile::decodeName(device)});
        return set.waitForFinished(60000) && set.exitStatus() == QProcess::NormalExit && set.exitCode() == 0;
    }

    QString failure; ///< empty once the volume is on its loop device
    QByteArray device;

private:
    QByteArray m_type;
    QTemporaryDir m_dir;
    QString m_debugfs;
    vex::FdGuard m_loop;
    QByteArray m_at;
};

} // namespace vextest
