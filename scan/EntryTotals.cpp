#include "scan/EntryTotals.h"

#include "scan/FolderSize.h"

#include <QThreadPool>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace vexscan {

EntryTotals entryTotals(const QString &path)
{
    EntryTotals t;
    switch (itemType(path)) {
    case ItemType::Missing:
        break;
    case ItemType::Folder: {
        const FolderTotals f = folderTotals(path);
        t.bytes = f.bytes;
        t.files = qint32(qMin<quint32>(f.files, quint32(INT32_MAX)));
        break;
    }
    default:
        t.bytes = itemSize(path);
        t.files = 1;
        break;
    }
    return t;
}

int measureInOrder(const QStringList &paths, const std::function<bool()> &stop,
                   const std::function<void(int, const EntryTotals &)> &take, int threads)
{
    const int n = paths.size();
    if (n == 0)
        return 0;
    const int wanted = qBound(0, qMin(threads - 1, walkPool().maxThreadCount()), n - 1);
    QVector<EntryTotals> results(n);
    std::vector<char> done(size_t(n), 0);
    std::atomic<int> next{0};
    std::atomic<bool> stopped{false};
    std::mutex m;
    std::condition_variable ready;

    auto measureNext = [&]() -> bool {
        const int i = next.fetch_add(1);
        if (i >= n)
            return false;
        const EntryTotals t = entryTotals(paths.at(i));
        std::lock_guard<std::mutex> lock(m);
        results[i] = t;
        done[size_t(i)] = 1;
        ready.notify_all();
        return true;
    };
    // The helpers' walks end with the caller's as soon as the scan stops.
    WalkHelpers helpers([&] {
        while (!stopped.load() && measureNext()) {
        }
    });
    int handed = 0;
    for (int i = 0; i < n; ++i) {
        if (stop && stop()) {
            stopped.store(true);
            break;
        }
        // Helpers are borrowed as the pool has them free; another walk may
        // give its back at any time.
        while (helpers.borrowed() < wanted && next.load() < n - 1 && helpers.borrow()) {
        }
        std::unique_lock<std::mutex> lock(m);
        if (!done[size_t(i)]) {
            // When the helpers are behind, this thread measures the next
            // unclaimed path itself meanwhile.
            lock.unlock();
            measureNext();
            lock.lock();
            ready.wait(lock, [&] { return done[size_t(i)] != 0; });
        }
        lock.unlock();
        take(i, results.at(i));
        ++handed;
    }
    stopped.store(true);
    helpers.waitAll();
    return handed;
}

} // namespace vexscan
