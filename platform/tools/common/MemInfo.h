#pragma once
// The few /proc/meminfo figures the memory stand-ins print, in kB.

namespace standin {

struct MemInfo {
    long long totalKb = 0;
    long long freeKb = 0;
    long long availableKb = 0; ///< what the kernel can hand out without swapping (page cache included)
    long long wiredKb = 0;     ///< unevictable, locked and kernel memory
};

/// Reads a meminfo file; missing lines count as 0. A kernel too old to say
/// what is available counts only free pages as such.
MemInfo readMemInfo(const char *path);
/// This machine's meminfo (a test may name a file of its own).
MemInfo readSystemMemInfo();
/// The installed memory in whole GB, rounded up (macOS reports whole GB).
long long wholeGigabytes(long long totalKb);

} // namespace standin
