#pragma once
// One walk per found item: the bytes its removal frees and the number of
// files a row shows for it, measured together and, for a listing, on a few
// threads at once while the findings keep their listed order.
#include <QString>
#include <QStringList>

#include <functional>

namespace vexscan {

struct EntryTotals
{
    qint64 bytes = 0;
    /// 1 for a file, a link or anything else that is no folder; the files
    /// below a folder (".DS_Store" left out); 0 when nothing is there.
    qint32 files = 0;
};

/// Measures a found item as itself: a link is never followed.
EntryTotals entryTotals(const QString &path);

/// Measures every path on up to `threads` threads and hands each result to
/// `take` on the calling thread, in the order of `paths`, as soon as it and
/// all before it are known. Once `stop` says so, no further path is started
/// and `take` is not called again. The helper threads walk under the
/// caller's StopScope flag. Returns how many results were handed over.
int measureInOrder(const QStringList &paths, const std::function<bool()> &stop,
                   const std::function<void(int index, const EntryTotals &totals)> &take, int threads = 4);

} // namespace vexscan
