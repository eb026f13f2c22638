#pragma once
// Work split into stretches, each done on a thread of its own.
#include <algorithm>
#include <thread>
#include <vector>

namespace vex {

/// How many stretches `items` make when each is worth a thread from
/// `perStretch` items on: one at least, eight at most.
inline int stretchesFor(long long items, long long perStretch)
{
    const long long cores = std::max(1u, std::thread::hardware_concurrency());
    return int(std::max(1LL, std::min({8LL, cores, items / perStretch})));
}

/// Runs `work(k)` for each k below `parts`: the first on the calling
/// thread, each other on a thread of its own; returns once all are done.
template <typename Work>
void sideBySide(int parts, const Work &work)
{
    std::vector<std::thread> helpers;
    for (int k = 1; k < parts; ++k)
        helpers.emplace_back([&work, k] { work(k); });
    if (parts > 0)
        work(0);
    for (std::thread &t : helpers)
        t.join();
}

} // namespace vex
