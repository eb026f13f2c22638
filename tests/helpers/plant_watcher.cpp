// Another user's watcher in a shared folder: whenever an entry appears in a
// folder it watches, it plants an empty file of its own at each name it was
// given there that is still free, and watches each new folder it may enter.
// Usage: plant_watcher FOLDER NAME... ; prints "ready" once it watches.
// Runs until it is ended.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    const std::vector<std::string> names(argv + 2, argv + argc);
    const int in = ::inotify_init1(IN_CLOEXEC);
    if (in < 0)
        return 1;
    std::map<int, std::string> folders;
    auto watch = [&](const std::string &folder) {
        const int wd = ::inotify_add_watch(in, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
        if (wd >= 0)
            folders[wd] = folder;
        return wd >= 0;
    };
    if (!watch(argv[1]))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    alignas(inotify_event) char buffer[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return 1;
        }
        for (ssize_t off = 0; off < n;) {
            const auto *e = reinterpret_cast<const inotify_event *>(buffer + off);
            off += ssize_t(sizeof(inotify_event) + e->len);
            const auto f = folders.find(e->wd);
            if (f == folders.end() || e->len == 0)
                continue;
            const std::string folder = f->second;
            if (e->mask & IN_ISDIR)
                watch(folder + '/' + e->name);
            for (const std::string &name : names) {
                const int fd = ::open((folder + '/' + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                if (fd >= 0)
                    ::close(fd);
            }
        }
    }
}
