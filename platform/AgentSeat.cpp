#include "platform/AgentSeat.h"

#include "platform/FdGuard.h"
#include "platform/SetId.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vex {
namespace {

constexpr char kQuit[] = "quit\n";
constexpr qint64 kLongestRequest = 64;
// In the home, where only the user makes entries.
constexpr char kHomeSeatFolder[] = ".VexilonMac-agents";

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/// The other end of the connected socket `fd` runs as this user.
bool peerIsThisUser(qintptr fd)
{
    struct ucred cred;
    socklen_t size = sizeof cred;
    return fd >= 0 && ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && size == sizeof cred
        && cred.uid == ::geteuid();
}

/// The open folder `fd` is this user's, and no one else has any right to it.
bool isPrivateFolder(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

/// The home folder `home` opened, when only this user (or root) can make an
/// entry in it: one whose path another user could take first is no seat.
/// The home's own path may pass links, as the user set it.
int openOwnHome(const QByteArray &home)
{
    if (!home.startsWith('/'))
        return -1;
    FdGuard fd(::open(home.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st;
    if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0 || !S_ISDIR(st.st_mode)
        || (st.st_uid != ::geteuid() && st.st_uid != 0) || (st.st_mode & 022) != 0)
        return -1;
    return std::exchange(fd.fd, -1);
}

/// The password database's home of the effective user.
QByteArray accountHome()
{
    std::vector<char> buffer(16384);
    struct passwd pw;
    struct passwd *found = nullptr;
    if (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return QByteArray(found->pw_dir);
    return QByteArray();
}

/// Where earlier versions kept the seat: the session's runtime folder, and
/// without one a folder in /tmp. Its agent is still asked to quit there,
/// when the folder is the user's own.
QByteArray earlierSeatPath()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return runtime.startsWith('/') ? runtime : "/tmp/vexilon-" + QByteArray::number(qulonglong(::geteuid()));
}

QString lockName(const QString &name)
{
    return name + QStringLiteral(".lock");
}

QString socketName(const QString &name)
{
    return name + QStringLiteral(".socket");
}

/// The seat's lock file, opened in the folder without following a link
/// (made when `create`): only a regular file of this user; -1 with why.
int openLock(const AgentSeatFolder &folder, const QString &name, bool create, QString *why)
{
    const QString shown = folder.path() + QLatin1Char('/') + lockName(name);
    const int fd = ::openat(folder.fd(), QFile::encodeName(lockName(name)).constData(),
                            O_RDWR | (create ? O_CREAT : 0) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        *why = QStringLiteral("%1: %2").arg(shown, systemText(errno));
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        *why = QStringLiteral("%1 is not a file of this user").arg(shown);
        return -1;
    }
    return fd;
}

/// Sends the request to quit to the agent listening at the seat, when it
/// runs as this user; true when sent.
bool askToQuit(QLocalSocket &socket, const QString &address, const QDeadlineTimer &until)
{
    socket.connectToServer(address);
    if (!socket.waitForConnected(int(qBound<qint64>(1, until.remainingTime(), 1000)))
        || !peerIsThisUser(socket.socketDescriptor())) {
        socket.abort();
        return false;
    }
    socket.write(kQuit);
    return socket.waitForBytesWritten(int(qBound<qint64>(1, until.remainingTime(), 1000)));
}

/// Locks the seat `name`, asking the agent that holds it to quit and
/// waiting until `until` for it to go. The locked descriptor, or -1 with
/// why. `asked` tells that a holder was asked and went.
int holdSeat(const AgentSeatFolder &folder, const QString &name, bool create, const QDeadlineTimer &until,
             bool *asked, QString *why)
{
    FdGuard lock(openLock(folder, name, create, why));
    if (lock.fd < 0)
        return -1;
    QLocalSocket asking;
    bool sent = false;
    for (int pause = 1;; pause = qMin(pause * 2, 50)) {
        if (::flock(lock.fd, LOCK_EX | LOCK_NB) == 0) {
            *asked = sent;
            return std::exchange(lock.fd, -1);
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            *why = QStringLiteral("%1/%2: %3").arg(folder.path(), lockName(name), systemText(errno));
            return -1;
        }
        // The holder may be starting and not listen yet: asked again.
        if (!sent && askToQuit(asking, folder.through(socketName(name)), until)) {
            sent = true;
            asking.waitForDisconnected(int(qBound<qint64>(1, until.remainingTime(), 30000)));
            continue;
        }
        if (until.hasExpired()) {
            *why = sent ? QStringLiteral("the running %1 of this user was asked to quit and did not").arg(name)
                        : QStringLiteral("a %1 of this user runs and cannot be asked to quit").arg(name);
            return -1;
        }
        const struct timespec step = {0, long(qMin<qint64>(pause, until.remainingTime())) * 1000000};
        ::nanosleep(&step, nullptr);
    }
}

/// Asks an agent of an earlier version, seated at the earlier place, to
/// quit, so that one agent runs after an update. Only a folder there that
/// is the user's own is looked into; true when one was asked and went.
bool retireEarlierSeat(const AgentSeatFolder &current, const QString &name, const QDeadlineTimer &until)
{
    AgentSeatFolder earlier;
    struct stat a, b;
    if (!earlier.openPrivate(earlierSeatPath()) || (::fstat(current.fd(), &a) == 0 && ::fstat(earlier.fd(), &b) == 0
                                                     && a.st_dev == b.st_dev && a.st_ino == b.st_ino))
        return false;
    bool asked = false;
    QString ignored;
    FdGuard lock(holdSeat(earlier, name, false, until, &asked, &ignored));
    return lock.fd >= 0 && asked;
}

} // namespace

AgentSeatFolder::~AgentSeatFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

AgentSeatFolder::AgentSeatFolder(AgentSeatFolder &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path))
{
}

AgentSeatFolder &AgentSeatFolder::operator=(AgentSeatFolder &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

bool AgentSeatFolder::openPrivate(const QByteArray &path)
{
    *this = AgentSeatFolder();
    if (!path.startsWith('/'))
        return false;
    FdGuard fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.fd < 0 || !isPrivateFolder(fd.fd))
        return false;
    m_fd = std::exchange(fd.fd, -1);
    m_path = QFile::decodeName(path);
    return true;
}

bool AgentSeatFolder::open(QString *why)
{
    // The home's seat is the one every session of the user finds, with a
    // runtime folder or without one (su, sudo -u, cron, ssh).
    QString reason;
    if (openInHome(&reason))
        return true;
    // No home only the user can make entries in: the session's own runtime
    // folder, when it is the user's alone, is the seat left.
    if (openPrivate(qgetenv("XDG_RUNTIME_DIR")))
        return true;
    *why = reason;
    return false;
}

bool AgentSeatFolder::openInHome(QString *why)
{
    *this = AgentSeatFolder();
    QList<QByteArray> homes;
    if (!runsSetId())
        homes << qgetenv("HOME");
    homes << accountHome();
    QString reason = QStringLiteral("this user has no home folder");
    QStringList tried;
    for (const QByteArray &home : qAsConst(homes)) {
        const QString shown = QDir::cleanPath(QFile::decodeName(home));
        if (home.isEmpty() || tried.contains(shown))
            continue;
        tried << shown;
        FdGuard homeFd(openOwnHome(home));
        if (homeFd.fd < 0) {
            reason = QStringLiteral("%1 is not a home folder that only this user can make entries in").arg(shown);
            continue;
        }
        const QString path = shown + QLatin1Char('/') + QLatin1String(kHomeSeatFolder);
        if (::mkdirat(homeFd.fd, kHomeSeatFolder, 0700) != 0 && errno != EEXIST) {
            reason = QStringLiteral("%1: %2").arg(path, systemText(errno));
            continue;
        }
        FdGuard fd(::openat(homeFd.fd, kHomeSeatFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st;
        if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
            reason = QStringLiteral("%1 is not a folder of this user").arg(path);
            continue;
        }
        // The user's own, loosened by hand: private again.
        if ((st.st_mode & 077) != 0 && ::fchmod(fd.fd, 0700) != 0) {
            reason = QStringLiteral("%1: %2").arg(path, systemText(errno));
            continue;
        }
        m_fd = std::exchange(fd.fd, -1);
        m_path = path;
        return true;
    }
    *why = reason;
    return false;
}

QString AgentSeatFolder::through(const QString &name) const
{
    return QStringLiteral("/proc/self/fd/%1/%2").arg(m_fd).arg(name);
}

AgentSeat::AgentSeat(const QString &name)
    : m_name(name)
{
}

AgentSeat::~AgentSeat()
{
    release();
}

bool AgentSeat::take(int waitMs, QString *why)
{
    if (!m_folder.open(why))
        return false;
    const QDeadlineTimer until(waitMs);
    bool asked = false;
    m_lock = holdSeat(m_folder, m_name, true, until, &asked, why);
    if (m_lock < 0)
        return false;
    retireEarlierSeat(m_folder, m_name, until);
    if (!listen(why)) {
        release();
        return false;
    }
    // A socket removed under the agent (a clean-up of old files, say) would
    // leave it running beyond reach: it listens anew while it holds the seat.
    m_watch = std::make_unique<QFileSystemWatcher>(QStringList{m_folder.path()});
    QObject::connect(m_watch.get(), &QFileSystemWatcher::directoryChanged, m_watch.get(), [this] {
        struct stat st;
        if (m_lock < 0 || !m_server
            || (::fstatat(m_folder.fd(), QFile::encodeName(socketName(m_name)).constData(), &st,
                          AT_SYMLINK_NOFOLLOW)
                    == 0
                && S_ISSOCK(st.st_mode) && st.st_ino == m_socketIno))
            return;
        QString why;
        m_server.reset();
        if (!listen(&why))
            qWarning("%s", qPrintable(why));
    });
    return true;
}

bool AgentSeat::listen(QString *why)
{
    // Bound through the open folder: its path may be longer than a
    // socket's address holds.
    const QByteArray name = QFile::encodeName(socketName(m_name));
    const QByteArray address = QFile::encodeName(m_folder.through(socketName(m_name)));
    const QString shown = m_folder.path() + QLatin1Char('/') + socketName(m_name);
    struct sockaddr_un un {};
    un.sun_family = AF_UNIX;
    if (size_t(address.size()) >= sizeof un.sun_path) {
        *why = QStringLiteral("%1: %2").arg(shown, systemText(ENAMETOOLONG));
        return false;
    }
    std::memcpy(un.sun_path, address.constData(), size_t(address.size()));
    // Held: whatever lies at the socket's name was left by an agent gone.
    ::unlinkat(m_folder.fd(), name.constData(), 0);
    FdGuard fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.fd < 0 || ::bind(fd.fd, reinterpret_cast<const struct sockaddr *>(&un), sizeof un) != 0
        || ::fchmodat(m_folder.fd(), name.constData(), 0600, 0) != 0 || ::listen(fd.fd, SOMAXCONN) != 0) {
        *why = QStringLiteral("%1: %2").arg(shown, systemText(errno));
        return false;
    }
    struct stat st;
    m_socketIno = ::fstatat(m_folder.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? st.st_ino : 0;
    m_server = std::make_unique<QLocalServer>();
    if (!m_server->listen(qintptr(fd.fd))) {
        *why = QStringLiteral("%1: %2").arg(shown, m_server->errorString());
        m_server.reset();
        ::unlinkat(m_folder.fd(), name.constData(), 0);
        return false;
    }
    fd.fd = -1;
    QLocalServer *server = m_server.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [this, server] {
        while (QLocalSocket *peer = server->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            if (!peerIsThisUser(peer->socketDescriptor())) {
                peer->abort();
                continue;
            }
            QObject::connect(peer, &QLocalSocket::readyRead, server, [this, peer, server] {
                if (!peer->canReadLine()) {
                    if (peer->bytesAvailable() > kLongestRequest)
                        peer->abort();
                    return;
                }
                if (peer->readLine(kLongestRequest) != kQuit || m_server.get() != server) {
                    peer->abort();
                    return;
                }
                // Given up before the asker hears of it: it may take the
                // seat as soon as this connection ends. The server goes
                // once this call, which it made, has returned.
                peer->setParent(nullptr);
                m_server->close();
                m_server.release()->deleteLater();
                release();
                peer->disconnectFromServer();
                peer->deleteLater();
                if (m_quit)
                    m_quit();
            });
        }
    });
    return true;
}

void AgentSeat::release()
{
    // The listening socket's name goes with it, before the lock is free.
    m_watch.reset();
    m_server.reset();
    if (m_lock >= 0) {
        ::close(m_lock);
        m_lock = -1;
    }
}

bool stopAgent(const QString &name, int waitMs, QString *why)
{
    QString reason;
    AgentSeatFolder folder;
    const QDeadlineTimer until(waitMs);
    bool asked = false;
    FdGuard lock(folder.open(&reason) ? holdSeat(folder, name, true, until, &asked, &reason) : -1);
    const bool earlier = folder.isOpen() && retireEarlierSeat(folder, name, until);
    if (why)
        *why = reason;
    return (lock.fd >= 0 && asked) || earlier;
}

} // namespace vex
