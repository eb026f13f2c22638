/*
 * Reads memory figures in kB from a meminfo-style table in one pass, then derives wired and
 * available memory, with a separate helper that rounds a total up to whole gigabytes.
 */
#include "platform/tools/common/MemInfo.h"

#include "platform/SetId.h"

#include <cstdio>
#include <cstring>

namespace standin {

MemInfo readMemInfo(const char *path)
{
    MemInfo m;
    FILE *f = std::fopen(path, "r");
    if (!f)
        return m;
    char key[64];
    long long value = 0;
    // The -1 marks a table without MemAvailable, for which free memory is used instead.
    long long slab = 0, kernelStack = 0, pageTables = 0, unevictable = 0, available = -1;
    // The width 63 leaves room for the terminator, and the rest of the line is skipped. Reading
    // stops at the first line without a number.
    while (std::fscanf(f, "%63s %lld%*[^\n]", key, &value) == 2) {
        if (!std::strcmp(key, "MemTotal:"))
            m.totalKb = value;
        else if (!std::strcmp(key, "MemFree:"))
            m.freeKb = value;
        else if (!std::strcmp(key, "MemAvailable:"))
            available = value;
        else if (!std::strcmp(key, "SUnreclaim:"))
            slab = value;
        else if (!std::strcmp(key, "KernelStack:"))
            kernelStack = value;
        else if (!std::strcmp(key, "PageTables:"))
            pageTables = value;
        else if (!std::strcmp(key, "Unevictable:"))
            unevictable = value;
    }
    std::fclose(f);
    m.wiredKb = slab + kernelStack + pageTables + unevictable;
    m.availableKb = available >= 0 ? available : m.freeKb;
    return m;
}

MemInfo readSystemMemInfo()
{
    const char *fixture = vex::trustedOverride("VEXILON_MEMINFO");
    return readMemInfo(*fixture ? fixture : "/proc/meminfo");
}

long long wholeGigabytes(long long totalKb)
{
    const long long gb = 1024LL * 1024LL;
    // Rounds up: 16300000 kB is about 15.5 and gives 16.
    return totalKb <= 0 ? 0 : (totalKb + gb - 1) / gb;
}

} // namespace standin
