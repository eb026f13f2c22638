// Empties one user's Trash the way the tray agent does, in this process and
// as whoever started it: the Trash tests run it as an unprivileged user,
// for whom folders without write access really keep their contents.
// Usage: trash_as_user USERS_FOLDER USER_NAME (macOS paths under VEXILON_ROOT).
// Prints each entry that stayed; exits 0 when none did.
#include "tasks/QTrashEmptyThread.h"
#include "tasks/TaskGlobals.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

class AgentWorker : public QTrashEmptyThread
{
public:
    AgentWorker() : QTrashEmptyThread(nullptr, Scope::UserTrashOnly) {}
    void runHere() { run(); }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    StrUserPath = QString::fromLocal8Bit(argv[1]);
    StrUserName = QString::fromLocal8Bit(argv[2]);
    AgentWorker worker;
    worker.runHere();
    for (const QString &entry : worker.notRemoved())
        std::printf("%s\n", entry.toLocal8Bit().constData());
    return worker.notRemoved().isEmpty() ? 0 : 1;
}
