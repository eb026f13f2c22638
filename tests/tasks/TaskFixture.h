#pragma once
// A Mac-like root for the task-mode tests: volumes with junk and hostile
// names, a mount table of our own, a Trash and a Library, and a folder
// outside the root that links point at and that must survive.
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tasktest {

/// Names no shell may ever see as words.
inline QString hostileName(const char *base)
{
    return QStringLiteral("%1 'q\" $(touch PWNED) `id`").arg(QLatin1String(base));
}

inline bool existsNoFollow(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}
inline bool existsNoFollow(const QString &path)
{
    return existsNoFollow(QFile::encodeName(path));
}

inline bool writeBytes(const QByteArray &path, const QByteArray &data = "x")
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size();
    ::close(fd);
    return ok;
}

class Fixture
{
public:
    Fixture() : m_root(qgetenv("VEXILON_ROOT")), m_hadRoot(qEnvironmentVariableIsSet("VEXILON_ROOT"))
    {
        qputenv("VEXILON_ROOT", QFile::encodeName(root()));
        QDir().mkpath(outside() + QStringLiteral("/keep"));
        writeBytes(QFile::encodeName(outside() + QStringLiteral("/keep/precious")));
    }
    ~Fixture()
    {
        // Names that do not decode are beyond QDir's removal.
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), m_dir.path()});
        if (m_hadRoot)
            qputenv("VEXILON_ROOT", m_root);
        else
            qunsetenv("VEXILON_ROOT");
    }
    QString root() const { return m_dir.path() + QStringLiteral("/root"); }
    QString outside() const { return m_dir.path() + QStringLiteral("/outside"); }
    QString host(const QString &macPath) const { return root() + macPath; }
    bool outsideIntact() const { return QFileInfo::exists(outside() + QStringLiteral("/keep/precious")); }

    QString file(const QString &macPath, const QByteArray &data = "x") const
    {
        const QString h = host(macPath);
        QDir().mkpath(QFileInfo(h).absolutePath());
        writeBytes(QFile::encodeName(h), data);
        return h;
    }
    QString dir(const QString &macPath) const
    {
        QDir().mkpath(host(macPath));
        return host(macPath);
    }
    bool link(const QString &target, const QString &macPath) const
    {
        QDir().mkpath(QFileInfo(host(macPath)).absolutePath());
        return QFile::link(target, host(macPath));
    }

    /// A mount table naming these host folders as mounts, set for the process.
    QString mountTable(const QList<QByteArray> &hostMounts) const
    {
        QByteArray text = "22 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n";
        int id = 40;
        for (const QByteArray &m : hostMounts) {
            QByteArray escaped;
            for (char c : m) {
                if (c == ' ' || c == '\n' || c == '\t' || c == '\\')
                    escaped += '\\' + QByteArray::number(uchar(c), 8).rightJustified(3, '0');
                else
                    escaped += c;
            }
            text += QByteArray::number(id) + " 22 8:" + QByteArray::number(id) + " / " + escaped
                    + " rw,nosuid,nodev - vfat /dev/sdb" + QByteArray::number(id) + " rw\n";
            ++id;
        }
        const QString path = m_dir.path() + QStringLiteral("/mountinfo");
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        return path;
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_root;
    bool m_hadRoot;
};

} // namespace tasktest
