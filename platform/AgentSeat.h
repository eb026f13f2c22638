#pragma once
// One running agent per user, known by what it holds, not by its program
// file: the agent keeps a lock in the user's private seat folder and listens
// beside it for one request, to quit. Replacing the program's files (an
// update, a reinstall) changes neither.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QFileSystemWatcher;
class QLocalServer;

namespace vex {

/// The user's private folder for agents' seats, opened: the folder
/// ".VexilonMac-agents" in the effective user's home (HOME, else the
/// password database's home; only a home of the user's or root's that no one
/// else may write into), made mode 0700 when missing, so that every session
/// of the user, with a runtime folder or without, meets at one seat. Only
/// when no such home can hold it, $XDG_RUNTIME_DIR when it is a folder (not a
/// link) of the effective user with no rights for anyone else. Both are
/// places only the user can make an entry in, so nothing another user made
/// is ever used or in the way. Checked through the descriptor, never
/// followed through a link.
class AgentSeatFolder
{
public:
    AgentSeatFolder() = default;
    ~AgentSeatFolder();
    AgentSeatFolder(const AgentSeatFolder &) = delete;
    AgentSeatFolder &operator=(const AgentSeatFolder &) = delete;
    AgentSeatFolder(AgentSeatFolder &&other) noexcept;
    AgentSeatFolder &operator=(AgentSeatFolder &&other) noexcept;

    /// Opens this user's seat folder; false with why.
    bool open(QString *why);
    /// Opens `path` when it is a folder (not a link) of the effective user
    /// with no rights for anyone else; false otherwise.
    bool openPrivate(const QByteArray &path);
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    /// The folder as found, for messages and for watching it.
    QString path() const { return m_path; }
    /// The entry `name` reached through the open folder: a short address
    /// however long the folder's path (a socket's address holds 107 bytes).
    QString through(const QString &name) const;

private:
    bool openInHome(QString *why);
    int m_fd = -1;
    QString m_path;
};

/// The seat of the agent `name` held by this process.
class AgentSeat
{
public:
    explicit AgentSeat(const QString &name);
    ~AgentSeat();
    AgentSeat(const AgentSeat &) = delete;
    AgentSeat &operator=(const AgentSeat &) = delete;

    /// Takes the seat, asking the agent that holds it to quit and waiting up
    /// to `waitMs` for it to go; then listens for requests. False with why
    /// when the seat stays another's or no request could be listened for.
    bool take(int waitMs, QString *why);
    /// Called (on this thread's event loop) once a process of the same user
    /// asked this agent to quit; the seat is given up by then.
    void onQuitAsked(std::function<void()> quit) { m_quit = std::move(quit); }

private:
    bool listen(QString *why);
    void release();
    QString m_name;
    AgentSeatFolder m_folder;
    int m_lock = -1;
    quint64 m_socketIno = 0;
    std::unique_ptr<QLocalServer> m_server;
    std::unique_ptr<QFileSystemWatcher> m_watch;
    std::function<void()> m_quit;
};

/// Asks the agent holding the seat `name` to quit and waits up to `waitMs`
/// until its seat is free. True when an agent was there and is gone; false
/// when none ran, or one did not go (why says so).
bool stopAgent(const QString &name, int waitMs, QString *why = nullptr);

} // namespace vex
