// Runs one job of the removal worker in a process of its own, so a test can
// kill it at a known step of an archive or a link and look at the disk.
// Usage: removal_child STEP archive TARGET_DIR ITEM...
//        removal_child STEP link COPY KEPT [COPY KEPT]...
//        removal_child STEP remove ITEM...   (as every removal of the program)
//        removal_child - read                 (the record read as every removal reads it, as a
//                                              service with no terminal: "terminal" if one came)
// STEP is where the process halts ("-": nowhere). Prints "stopped STEP" when
// it halts, then waits to be killed; otherwise "still PATH" for each item
// left (a removal's with ": " and why) and "done". "A+B" pauses at A until a line comes on stdin, then
// halts at B. "A!" halts at A until a stop is asked (the programs' own quit
// on SIGTERM, SIGHUP or SIGINT, installed here as they install it), then
// goes on as the step does under a Stop.
#include "common/GlobalApp.h"
#include "dialogs/DialogGlobals.h"
#include "dialogs/RunsUnderWay.h"
#include "platform/fileops/FileOps.h"
#include "platform/fileops/Move.h"
#include "platform/LinkRecords.h"
#include "platform/Scratch.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/QThreadRemoveFile.h"

#include <QCoreApplication>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

QList<QByteArray> g_haltAt;
bool g_untilStop = false;

void haltHere(const char *step)
{
    if (g_haltAt.isEmpty() || g_haltAt.first() != step)
        return;
    std::printf("stopped %s\n", step);
    std::fflush(stdout);
    g_haltAt.removeFirst();
    if (g_untilStop) {
        // The step is under way while the stop comes; the worker's thread
        // looks for it as the removals do.
        const timespec moment{0, 2000000};
        while (!bRiroZuzedovStop)
            ::nanosleep(&moment, nullptr);
        return;
    }
    // A pause before the last: on at a line on stdin.
    char line[16];
    if (!g_haltAt.isEmpty() && std::fgets(line, sizeof line, stdin))
        return;
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3 && !(args.size() == 2 && args.at(1) == QLatin1String("read")))
        return 2;
    QByteArray steps = args.at(0).toUtf8();
    g_untilStop = steps.endsWith('!');
    if (g_untilStop)
        steps.chop(1);
    g_haltAt = steps.split('+');
    runs::quitOnSignals("removal_child");
    // Made at once, as the programs make it with their first settings read.
    vex::scratchDir();
    vex::setMoveStepHook(haltHere);
    // The fixture's user, whose own state folder records the moves.
    pApp.strUserPath = QStringLiteral("/Users/");
    pApp.strUserName = QStringLiteral("tester");

    if (args.at(1) == QLatin1String("read")) {
        ::setsid();
        vex::recordedMadeLinks();
        const int tty = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
        std::printf("%sdone\n", tty >= 0 ? "terminal " : "");
        return 0;
    }
    if (args.at(1) == QLatin1String("remove")) {
        for (const vex::RemoveReport &r : vex::removePaths(args.mid(2)))
            if (!r.gone)
                std::printf("still %s: %s\n", r.path.toUtf8().constData(), r.error.toUtf8().constData());
        std::printf("done\n");
        return 0;
    }

    QThreadRemoveFile worker;
    QObject::connect(&worker, &QThreadRemoveFile::OnSlimFinish, &app, [&] {
        for (const QString &p : worker.TakeItemsStillPresent())
            std::printf("still %s\n", p.toUtf8().constData());
        std::printf("done\n");
        std::fflush(stdout);
        app.quit();
    }, Qt::QueuedConnection);
    if (args.at(1) == QLatin1String("archive")) {
        worker.OnSlimmingProcessStart({}, vex::targetFolderAt(args.at(2)), true, true, true, {}, {}, args.mid(3));
    } else {
        for (int i = 2; i + 1 < args.size(); i += 2)
            AppendDuplicateSlim(args.at(i), args.at(i + 1));
        worker.OnSlimmingProcessStart({}, {}, false, false, false, {}, {}, {});
    }
    const int rc = app.exec();
    FreeDuplicateSlimList();
    return rc;
}
