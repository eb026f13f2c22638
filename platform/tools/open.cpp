// open: macOS opens URLs, files and applications with it. Here a web, mail or
// file URL and an existing file go to xdg-open when it is installed; asking for
// an application (-a, -b) or a preference pane does nothing, since Linux has
// neither. Every call is recorded in the tools log.
#include "platform/tools/common/ToolLog.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

bool endsWith(const std::string &s, const std::string &tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The scheme of "scheme:rest" in lower case, or empty when s is no URL.
std::string urlScheme(const std::string &s)
{
    const size_t colon = s.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(s[0])))
        return std::string();
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return std::string();
        scheme += char(std::tolower(c));
    }
    return scheme;
}

bool isPrefPane(std::string s)
{
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return endsWith(s, ".prefPane");
}

bool hasXdgOpen()
{
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && ::access((dir + "/xdg-open").c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Runs xdg-open with the one target as its argument; no shell is involved.
bool xdgOpen(const std::string &target)
{
    char prog[] = "xdg-open";
    std::vector<char> arg(target.begin(), target.end());
    arg.push_back('\0');
    char *args[] = {prog, arg.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, prog, nullptr, nullptr, args, environ) != 0)
        return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    vextool::logToolCall("open", argc, argv);

    bool forApplication = false;
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--args")
            break; // the rest is for the application
        if (a == "-a" || a == "-b") {
            forApplication = true;
            ++i;
        } else if (a == "-u") {
            if (i + 1 < argc)
                operands.push_back(argv[++i]);
        } else if (a.size() > 1 && a[0] == '-') {
            // -e, -t, -f, -F, -W, -R, -n, -g, -j, -h: how to open, not what.
        } else {
            operands.push_back(a);
        }
    }
    if (forApplication)
        return 0;
    if (operands.empty()) {
        std::fprintf(stderr, "Usage: open [-a <application>] [filenames] [--args arguments]\n");
        return 1;
    }

    std::vector<std::string> targets;
    int status = 0;
    for (const std::string &op : operands) {
        if (isPrefPane(op))
            continue;
        const std::string scheme = urlScheme(op);
        struct stat st;
        if (scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "file") {
            targets.push_back(op);
        } else if (::stat(op.c_str(), &st) == 0) {
            targets.push_back(op);
        } else if (!scheme.empty()) {
            std::fprintf(stderr, "No application knows how to open URL %s.\n", op.c_str());
            status = 1;
        } else {
            std::fprintf(stderr, "The file %s does not exist.\n", op.c_str());
            status = 1;
        }
    }
    if (targets.empty())
        return status;
    if (!hasXdgOpen())
        return 1;
    for (const std::string &t : targets) {
        if (!xdgOpen(t))
            status = 1;
    }
    return status;
}
