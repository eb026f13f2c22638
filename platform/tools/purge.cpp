// Stand-in for purge: on the machine itself (no VEXILON_ROOT) it writes dirty
// pages out and, as root, drops the clean page cache, as macOS frees inactive
// memory. Under a test root it does nothing. Prints nothing.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main()
{
    const char *root = std::getenv("VEXILON_ROOT");
    if (root && *root && std::strcmp(root, "/") != 0)
        return 0;
    ::sync();
    if (::geteuid() == 0) {
        if (FILE *f = std::fopen("/proc/sys/vm/drop_caches", "w")) {
            std::fputs("1\n", f);
            std::fclose(f);
        }
    }
    return 0;
}
