// Stand-in for purge: on the machine itself (no VEXILON_ROOT) it writes dirty
// pages out and, as root, drops the clean page cache, as macOS frees inactive
// memory. Under a test root it does nothing. Prints nothing.
#include "platform/SetId.h"

#include <cstdio>
#include <string>
#include <cstdlib>
#include <unistd.h>

int main()
{
    const std::string root = vex::trustedOverride("VEXILON_ROOT");
    if (!root.empty() && root != "/")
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
