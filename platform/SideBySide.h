#pragma once
// Work split into stretches, each done on a thread of its own where one can
// start: where none can (the user at her limit of processes, a container's
// limit of tasks), the work is done on the calling thread all the same.
#include <algorithm>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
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
/// thread, each other on a thread of its own, or on the calling thread
/// once no thread can start; returns once all are done.
template <typename Work>
void sideBySide(int parts, const Work &work)
{
    std::vector<std::thread> helpers;
    helpers.reserve(size_t(std::max(parts, 1)));
    int here = parts; // from this stretch on, on the calling thread
    for (int k = 1; k < parts; ++k) {
        try {
            helpers.emplace_back([&work, k] { work(k); });
        } catch (const std::system_error &) {
            here = k;
            break;
        }
    }
    if (parts > 0)
        work(0);
    for (int k = here; k < parts; ++k)
        work(k);
    for (std::thread &t : helpers)
        t.join();
}

/// Lets go of `old` on a thread of its own, off the caller's way; on the
/// calling thread when none can start.
template <typename T>
void letGoAside(T &&old)
{
    try {
        std::thread([gone = std::decay_t<T>(std::forward<T>(old))] {}).detach();
    } catch (const std::system_error &) {
        // What the thread would have held is let go of here, as it unwinds.
    }
}

} // namespace vex
