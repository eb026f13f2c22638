#pragma once
// Timing shared by the benches: the best of several runs of one step.
#include <QElapsedTimer>

#include <functional>

namespace bench {

/// The shortest time in milliseconds of `runs` runs of `fn`; -1 as soon as
/// one run reports failure.
inline double bestOf(int runs, const std::function<bool()> &fn)
{
    double best = -1;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (!fn())
            return -1;
        const double ms = t.nsecsElapsed() / 1e6;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

} // namespace bench
