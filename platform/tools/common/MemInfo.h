#pragma once
// The few /proc/meminfo figures the memory stand-ins print, in kB.

namespace standin {

struct MemInfo {
    long long totalKb = 0;
    long long freeKb = 0;
    long long wiredKb = 0; ///< unevictable, locked and kernel memory
};

/// Reads a meminfo file; missing lines count as 0.
MemInfo readMemInfo(const char *path);
/// The installed memory in whole GB, rounded up (macOS reports whole GB).
long long wholeGigabytes(long long totalKb);

} // namespace standin
