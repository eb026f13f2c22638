#pragma once
// One running agent per user, known by what it holds, not by its program
// file: the agent keeps a lock in the user's private runtime folder and
// listens beside it for one request, to quit. Replacing the program's files
// (an update, a reinstall) changes neither.
#include <QString>

#include <functional>
#include <memory>

class QFileSystemWatcher;
class QLocalServer;

namespace vex {

/// The user's private folder for agents' seats: $XDG_RUNTIME_DIR, else
/// "/tmp/vexilon-<uid>" (made when missing). Only a folder, not a link, of
/// the effective user with no rights for anyone else counts; empty with
/// why otherwise.
QString agentSeatFolder(QString *why);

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
    QString m_socketPath;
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
