// Stand-in for "top -l 1 -s 0": one sample whose PhysMem line macOS prints,
// from /proc/meminfo: used (what the kernel does not count as available, so
// the page cache it drops on demand is not "used"), wired (memory the kernel
// cannot page out) and unused (available), in whole megabytes. Other forms of
// top are not answered.
#include "platform/tools/common/MemInfo.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    bool oneSample = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "-l") && i + 1 < argc && !std::strcmp(argv[i + 1], "1"))
            oneSample = true;
    }
    if (!oneSample) {
        std::fprintf(stderr, "top: this stand-in prints one sample only (-l 1)\n");
        return 1;
    }
    const standin::MemInfo m = standin::readSystemMemInfo();
    if (m.totalKb <= 0)
        return 1;
    const long long availableKb = m.availableKb < 0 ? 0 : m.availableKb > m.totalKb ? m.totalKb : m.availableKb;
    const long long usedM = (m.totalKb - availableKb) / 1024;
    const long long wiredM = m.wiredKb / 1024;
    const long long unusedM = availableKb / 1024;
    std::printf("Processes: 1 total, 1 running.\n");
    std::printf("PhysMem: %lldM used (%lldM wired), %lldM unused.\n", usedM, wiredM, unusedM);
    return 0;
}
