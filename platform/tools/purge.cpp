// Stand-in for purge: writes dirty pages out and, when running as root on the
// machine itself (no VEXILON_ROOT), drops the clean page cache as macOS frees
// inactive memory. Under a test root it only syncs. Prints nothing.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main()
{
    ::sync();
    const char *root = std::getenv("VEXILON_ROOT");
    const bool testRoot = root && *root && std::strcmp(root, "/") != 0;
    if (!testRoot && ::geteuid() == 0) {
        if (FILE *f = std::fopen("/proc/sys/vm/drop_caches", "w")) {
            std::fputs("1\n", f);
            std::fclose(f);
        }
    }
    return 0;
}
