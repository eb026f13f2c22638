// Stand-in for macOS launchctl. There is no launchd here: "load" and "unload"
// are recorded, one line each, in <root>/var/log/launchctl.log, and "list"
// prints the jobs that the recorded calls leave loaded, in launchctl's
// "PID<tab>Status<tab>Label" form. Nothing else is printed; the exit is 0.
#include "platform/SetId.h"
#include "platform/tools/common/PlistFile.h"

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string rootFolder()
{
    const std::string root = vex::trustedOverride("VEXILON_ROOT");
    return root.empty() ? std::string("/") : root;
}

std::string logPath()
{
    return rootFolder() + "/var/log/launchctl.log";
}

// Like the other tool logs: a link planted in place of the log is never
// followed, and one write keeps concurrent lines whole.
void record(const std::string &command, const std::string &plist)
{
    if (plist.find_first_of("\n\r") != std::string::npos)
        return;
    const std::string var = rootFolder() + "/var";
    ::mkdir(var.c_str(), 0755);
    ::mkdir((var + "/log").c_str(), 0755);
    const int fd = ::open(logPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const std::string line = command + ' ' + plist + '\n';
        const ssize_t written = ::write(fd, line.data(), line.size());
        (void)written;
    }
    ::close(fd);
}

// The plists loaded by the recorded calls, in the order of their last load.
std::vector<std::string> loadedPlists()
{
    std::string text;
    if (!standin::readFileNoFollow(logPath(), 16 * 1024 * 1024, &text))
        return {};
    std::unordered_map<std::string, size_t> loaded;
    std::vector<std::string> order;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t space = line.find(' ');
        if (space == std::string::npos || space == 0)
            continue;
        const std::string command = line.substr(0, space);
        const std::string plist = line.substr(space + 1);
        loaded.erase(plist);
        if (command == "load") {
            order.push_back(plist);
            loaded[plist] = order.size();
        }
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < order.size(); ++i) {
        const auto it = loaded.find(order[i]);
        if (it != loaded.end() && it->second == i + 1)
            out.push_back(order[i]);
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "load" || command == "unload") {
        if (argc >= 3)
            record(command, argv[argc - 1]);
    } else if (command == "list") {
        std::printf("PID\tStatus\tLabel\n");
        for (const std::string &plist : loadedPlists()) {
            const plist_t agent = standin::readPlistFile(plist, 16 * 1024 * 1024);
            const std::string label = standin::dictString(agent, "Label");
            if (agent)
                plist_free(agent);
            if (!label.empty() && label.find('\n') == std::string::npos)
                std::printf("-\t0\t%s\n", label.c_str());
        }
    }
    return 0;
}
