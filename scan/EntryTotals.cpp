#include "scan/EntryTotals.h"

#include "scan/FolderSize.h"

#include <QVector>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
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
    const int pool = qBound(1, qMin(threads, int(std::thread::hardware_concurrency())), n);
    QVector<EntryTotals> results(n);
    std::vector<char> done(size_t(n), 0);
    std::atomic<int> next{0};
    std::atomic<bool> stopped{false};
    std::mutex m;
    std::condition_variable ready;

    auto work = [&] {
        for (;;) {
            if (stopped.load())
                return;
            const int i = next.fetch_add(1);
            if (i >= n)
                return;
            const EntryTotals t = entryTotals(paths.at(i));
            std::lock_guard<std::mutex> lock(m);
            results[i] = t;
            done[size_t(i)] = 1;
            ready.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(size_t(pool - 1));
    for (int k = 1; k < pool; ++k)
        helpers.emplace_back(work);

    int handed = 0;
    for (int i = 0; i < n; ++i) {
        if (stop && stop()) {
            stopped.store(true);
            break;
        }
        {
            std::unique_lock<std::mutex> lock(m);
            if (pool == 1 || !done[size_t(i)]) {
                // With no helper, or when the helpers are behind, this thread
                // measures the next unclaimed path itself meanwhile.
                lock.unlock();
                const int j = next.fetch_add(1);
                if (j < n) {
                    const EntryTotals t = entryTotals(paths.at(j));
                    lock.lock();
                    results[j] = t;
                    done[size_t(j)] = 1;
                } else {
                    lock.lock();
                }
                ready.wait(lock, [&] { return done[size_t(i)] != 0; });
            }
        }
        take(i, results.at(i));
        ++handed;
    }
    stopped.store(true);
    for (std::thread &t : helpers)
        t.join();
    return handed;
}

} // namespace vexscan
