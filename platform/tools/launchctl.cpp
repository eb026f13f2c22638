// launchctl: macOS hands launch agents to launchd with it. Linux has no
// launchd, so "load" and "unload" are recorded as "load <path>" lines in
// $VEXILON_ROOT/var/log/launchctl.log (tests read them) and succeed; other
// subcommands print nothing and fail.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {
void makeFolders(const std::string &path)
{
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] == '/') {
            const std::string part = path.substr(0, i);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
                return;
        }
    }
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 1;
    const std::string command = argv[1];
    if (command != "load" && command != "unload")
        return 1;
    std::string path;
    for (int i = 2; i < argc; ++i) {
        if (argv[i][0] == '-' && path.empty())
            continue; // -w and friends
        path = argv[i];
    }
    if (path.empty())
        return 1;
    const char *root = std::getenv("VEXILON_ROOT");
    if (root && *root) {
        const std::string log = std::string(root) + "/var/log/launchctl.log";
        makeFolders(log);
        if (FILE *f = std::fopen(log.c_str(), "a")) {
            std::string line = command + " " + path;
            for (char &c : line)
                if (c == '\n' || c == '\r')
                    c = ' ';
            std::fprintf(f, "%s\n", line.c_str());
            std::fclose(f);
        }
    }
    return 0;
}
