// Another user's watcher: as soon as an entry appears in the folder it
// watches, it moves FROM to TO (a rename, as `mv` in the same file system
// does), then ends.
// Usage: move_watcher FOLDER FROM TO ; prints "ready" once it watches, then
// "moved" or "not moved: <reason>".
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    const int in = ::inotify_init1(IN_CLOEXEC);
    if (in < 0 || ::inotify_add_watch(in, argv[1], IN_CREATE | IN_ONLYDIR) < 0)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n > 0)
            break;
        if (n < 0 && errno != EINTR)
            return 1;
    }
    if (::rename(argv[2], argv[3]) != 0) {
        std::printf("not moved: %s\n", std::strerror(errno));
        return 1;
    }
    std::printf("moved\n");
    return 0;
}
