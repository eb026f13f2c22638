#pragma once
// A descriptor closed when it goes out of scope.
#include <unistd.h>

namespace vex {

struct FdGuard {
    explicit FdGuard(int f = -1) : fd(f) {}
    ~FdGuard()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FdGuard(const FdGuard &) = delete;
    FdGuard &operator=(const FdGuard &) = delete;
    int fd;
};

} // namespace vex
