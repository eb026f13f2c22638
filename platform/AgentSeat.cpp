#include "platform/AgentSeat.h"

#include "platform/FdGuard.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {
namespace {

constexpr char kQuit[] = "quit\n";
constexpr qint64 kLongestRequest = 64;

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

QString lockPath(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name + QStringLiteral(".lock");
}

QString socketPath(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name + QStringLiteral(".socket");
}

/// The seat's lock file, opened without following a link: only a regular
/// file of this user; -1 with why.
int openLock(const QString &folder, const QString &name, QString *why)
{
    const QByteArray path = QFile::encodeName(lockPath(folder, name));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        *why = QStringLiteral("%1: %2").arg(QFile::decodeName(path), systemText(errno));
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        *why = QStringLiteral("%1 is not a file of this user").arg(QFile::decodeName(path));
        return -1;
    }
    return fd;
}

/// Sends the request to quit to the agent listening at the seat, when it
/// runs as this user; true when sent.
bool askToQuit(QLocalSocket &socket, const QString &path, const QDeadlineTimer &until)
{
    socket.connectToServer(path);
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
int holdSeat(const QString &folder, const QString &name, const QDeadlineTimer &until, bool *asked, QString *why)
{
    FdGuard lock(openLock(folder, name, why));
    if (lock.fd < 0)
        return -1;
    QLocalSocket asking;
    bool sent = false;
    for (int pause = 1;; pause = qMin(pause * 2, 50)) {
        if (::flock(lock.fd, LOCK_EX | LOCK_NB) == 0) {
            *asked = sent;
            const int fd = lock.fd;
            lock.fd = -1;
            return fd;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            *why = QStringLiteral("%1: %2").arg(lockPath(folder, name), systemText(errno));
            return -1;
        }
        // The holder may be starting and not listen yet: asked again.
        if (!sent && askToQuit(asking, socketPath(folder, name), until)) {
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

} // namespace

QString agentSeatFolder(QString *why)
{
    QByteArray path = qgetenv("XDG_RUNTIME_DIR");
    if (!path.startsWith('/')) {
        path = "/tmp/vexilon-" + QByteArray::number(qulonglong(::geteuid()));
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
            *why = QStringLiteral("%1: %2").arg(QFile::decodeName(path), systemText(errno));
            return QString();
        }
    }
    // Another user could put a request or a lock of theirs there otherwise.
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 077) != 0) {
        *why = QStringLiteral("%1 is not a private folder of this user").arg(QFile::decodeName(path));
        return QString();
    }
    return QFile::decodeName(path);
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
    const QString folder = agentSeatFolder(why);
    if (folder.isEmpty())
        return false;
    bool asked = false;
    m_lock = holdSeat(folder, m_name, QDeadlineTimer(waitMs), &asked, why);
    if (m_lock < 0)
        return false;
    m_socketPath = socketPath(folder, m_name);
    if (!listen(why)) {
        release();
        return false;
    }
    // A socket removed under the agent (a clean-up of old files, say) would
    // leave it running beyond reach: it listens anew while it holds the seat.
    m_watch = std::make_unique<QFileSystemWatcher>(QStringList{folder});
    QObject::connect(m_watch.get(), &QFileSystemWatcher::directoryChanged, m_watch.get(), [this] {
        struct stat st;
        if (m_lock < 0 || !m_server
            || (::lstat(QFile::encodeName(m_socketPath).constData(), &st) == 0 && S_ISSOCK(st.st_mode)
                && st.st_ino == m_socketIno))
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
    // Held: whatever lies at the socket's name was left by an agent gone.
    QLocalServer::removeServer(m_socketPath);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        *why = QStringLiteral("%1: %2").arg(m_socketPath, m_server->errorString());
        m_server.reset();
        return false;
    }
    struct stat st;
    m_socketIno = ::lstat(QFile::encodeName(m_socketPath).constData(), &st) == 0 ? st.st_ino : 0;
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
    const QString folder = agentSeatFolder(&reason);
    bool asked = false;
    const int lock = folder.isEmpty() ? -1 : holdSeat(folder, name, QDeadlineTimer(waitMs), &asked, &reason);
    if (lock >= 0)
        ::close(lock);
    if (why)
        *why = reason;
    return lock >= 0 && asked;
}

} // namespace vex
