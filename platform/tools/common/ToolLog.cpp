/*
 * Appends one tab-separated line per tool call to a log below VEXILON_ROOT, making the folders for
 * it first. Without a root, or when a folder or the log cannot be opened, it returns silently and
 * the calling tool gets no sign of it.
 */
#include "platform/tools/common/ToolLog.h"

#include "platform/SetId.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vextool {

namespace {

// The backslash is escaped too, so a real tab (\t) stays distinct from a typed backslash and t
// (\\t).
void appendEscaped(std::string &line, const char *text)
{
    for (const char *c = text; *c; ++c) {
        switch (*c) {
        case '\\': line += "\\\\"; break;
        case '\t': line += "\\t"; break;
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        default: line += *c;
        }
    }
}

bool makeFolder(const std::string &path)
{
    // mkdir makes one level only, so callers must create the parent first; a folder that already
    // exists counts as success.
    return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

} // namespace

void logToolCall(const char *tool, int argc, char **argv)
{
    const char *root = vex::trustedOverride("VEXILON_ROOT");
    if (!*root)
        return;
    const std::string var = std::string(root) + "/var";
    const std::string log = var + "/log";
    if (!makeFolder(var) || !makeFolder(log))
        return;

    std::string line = tool;
    for (int i = 1; i < argc; ++i) {
        line += '\t';
        appendEscaped(line, argv[i]);
    }
    line += '\n';

    // Never follow a link planted in place of the log; one write keeps
    // lines of concurrent calls whole.
    const int fd = ::open((log + "/vexilon-tools.log").c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const ssize_t written = ::write(fd, line.data(), line.size());
    (void)written;
    ::close(fd);
}

} // namespace vextool
