// Starts as the programs do (the set-id step and the environment step first)
// and says the ids and capabilities it runs with and what it would use: the root, the home and
// scratch folders, the tools, the mount table. Then runs the tools it found,
// as the programs would. The set-id tests run a set-user-ID copy of it as
// another user.
// Prints NAME=VALUE lines; exits 0.
#include "platform/Environment.h"
#include "platform/MountTable.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/Scratch.h"
#include "platform/SetIdStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace {
void say(const char *name, const QString &value)
{
    std::printf("%s=%s\n", name, value.toLocal8Bit().constData());
}
} // namespace

int main(int argc, char **argv)
{
    vex::settleSetIdStart("setid_probe");
    const bool confined = vex::confineSetIdEnvironment();
    QCoreApplication::setSetuidAllowed(true);
    QCoreApplication app(argc, argv);
    say("confined", QString::number(confined));
    uid_t r, e, s;
    gid_t gr, ge, gs;
    ::getresuid(&r, &e, &s);
    ::getresgid(&gr, &ge, &gs);
    say("uids", QStringLiteral("%1,%2,%3").arg(r).arg(e).arg(s));
    say("gids", QStringLiteral("%1,%2,%3").arg(gr).arg(ge).arg(gs));
    // "CapPrm:<hex> CapEff:<hex>" as the kernel shows them.
    QFile status(QStringLiteral("/proc/self/status"));
    QStringList caps;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("CapPrm:") || line.startsWith("CapEff:"))
                caps << QString::fromLatin1(line).remove(QLatin1Char('\t'));
    say("caps", caps.join(QLatin1Char(' ')));
    say("ownFds", QString::number(!QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System).isEmpty()));
    say("root", vex::rootFolder());
    say("home", vex::homeFolder());
    say("HOME", qEnvironmentVariable("HOME"));
    say("PATH", qEnvironmentVariable("PATH"));
    say("scratch", vex::scratchDir());
    say("diskutil", vex::resolveTool(QStringLiteral("diskutil")));
    say("sqlite3", vex::resolveTool(QStringLiteral("sqlite3")));
    say("plantedMount", QString::number(vex::isMountPoint(QStringLiteral("/planted-mount"), vex::readMountTable())));
    vex::runTool(QStringLiteral("diskutil"), {QStringLiteral("list")});
    vex::runTool(QStringLiteral("sqlite3"), {QStringLiteral("-version")});
    std::fflush(stdout);
    return 0;
}
