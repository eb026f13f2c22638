#include "platform/QuitSignals.h"

#include "platform/RunStop.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vex {

namespace {

// Written by the handler, read on the GUI thread.
int g_pipe[2] = {-1, -1};
// A child between its fork and its exec still runs our handler: only the
// process that set it up may write.
pid_t g_owner = 0;

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Only async-signal-safe calls: getpid, write, and errno kept as it was.
extern "C" void noteQuitSignal(int signo)
{
    const int saved = errno;
    if (::getpid() == g_owner) {
        noteQuitAsked();
        const unsigned char byte = static_cast<unsigned char>(signo);
        // A full pipe already holds a signal to act on.
        [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    }
    errno = saved;
}

std::function<void(int)> &askedCallback()
{
    static std::function<void(int)> asked;
    return asked;
}

} // namespace

bool onQuitSignals(std::function<void(int signo)> asked)
{
    askedCallback() = std::move(asked);
    if (g_pipe[0] >= 0)
        return true;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    g_owner = ::getpid();
    // Lives as long as the application; the event loop of the GUI thread reads it.
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        unsigned char bytes[64];
        ssize_t n = 0;
        int first = 0;
        while ((n = ::read(g_pipe[0], bytes, sizeof bytes)) > 0)
            if (!first)
                first = bytes[0];
        if (!first)
            return;
        // Whatever comes after the first is the same request again.
        notifier->setEnabled(false);
        if (const auto &asked = askedCallback())
            asked(first);
    });

    struct sigaction action = {};
    action.sa_handler = noteQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int s : kSignals)
        sigaddset(&action.sa_mask, s);
    // A slow call of another thread goes on where it can, rather than failing.
    action.sa_flags = SA_RESTART;
    bool all = true;
    for (int s : kSignals) {
        struct sigaction before = {};
        // A signal ignored from the start (a start under nohup, or in the
        // background of a script) stays ignored, as the starter asked.
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        all = ::sigaction(s, &action, nullptr) == 0 && all;
    }
    return all;
}

} // namespace vex
