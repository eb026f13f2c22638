// The clean-up request's walks over big result trees: the job with its
// duplicate pairs, and the prune after a stopped run, each on a tree four
// times as big as the reference run in the same process. A walk that grows
// with the rows gives a ratio near 4; one that restarts or searches per row
// gives near 16.
#include "scan/cleanup/CleanupJob.h"
#include "scan/cleanup/DuplicateSlim.h"
#include "scan/cleanup/TreeUpkeep.h"
#include "scan/trees/ResultRow.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QTreeWidget>

#include <cstdio>
#include <memory>

using namespace ResultRow;

namespace {

/// `groups` duplicate groups of three copies (the first kept, the others
/// checked) and as many checked cache files.
std::unique_ptr<QTreeWidget> makeTree(int groups)
{
    auto tree = std::make_unique<QTreeWidget>();
    SetUpResultTree(tree.get());
    QTreeWidgetItem *root = MakeGroupRow(tree.get(), QStringLiteral("Duplicate Files"), RowDuplicate, 0);
    root->setText(ColParentId, QString());
    for (int g = 0; g < groups; ++g) {
        auto *group = new QTreeWidgetItem(root);
        group->setText(ColRowId, QString::number(FirstDuplicateSet + g));
        group->setText(ColParentId, QStringLiteral("33"));
        SetCheck(group, Qt::Checked);
        for (int c = 0; c < 3; ++c) {
            FileRow r;
            r.name = QStringLiteral("copy %1").arg(c);
            r.path = QStringLiteral("/Users/u/dup %1/copy %2").arg(g).arg(c);
            r.bytes = 100;
            r.category = CategoryDuplicate;
            QTreeWidgetItem *row = MakeFileRow(group, r);
            row->setText(ColKeepFlag, c == 0 ? QStringLiteral("1") : QStringLiteral("0"));
            row->setText(ColEntrySize, QStringLiteral("100"));
            if (c == 0)
                SetCheck(row, Qt::Unchecked);
        }
    }
    QTreeWidgetItem *caches = MakeGroupRow(tree.get(), QStringLiteral("User Caches"), GroupUserCaches, RootCaches);
    for (int i = 0; i < groups; ++i) {
        FileRow r;
        r.name = QStringLiteral("cache %1").arg(i);
        r.path = QStringLiteral("/nowhere/cache %1").arg(i);
        r.bytes = 10;
        r.category = CategoryCaches;
        MakeFileRow(caches, r);
    }
    return tree;
}

double timeJob(int groups)
{
    auto tree = makeTree(groups);
    return bench::bestOf(3, [&] {
        cleanup::CleanupJob job;
        cleanup::CollectJob({tree.get()}, job);
        cleanup::BuildDuplicatePairs(tree.get(), job);
        return !job.files.isEmpty() && job.duplicatesSelected;
    });
}

double timePrune(int groups)
{
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        auto tree = makeTree(groups);
        const double ms = bench::bestOf(1, [&] {
            // Every checked cache row names a path that is gone.
            cleanup::PruneRows(tree.get(), [](QTreeWidgetItem *r) {
                return r->text(ColCategory) == QLatin1String("1") && cleanup::EntryGone(r->text(ColEntryPath));
            });
            return tree->topLevelItem(1)->childCount() == 0;
        });
        if (ms < 0)
            return -1;
        best = best < 0 ? ms : qMin(best, ms);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int groups = argc > 1 ? qMax(100, QByteArray(argv[1]).toInt()) : 5000;
    const double job1 = timeJob(groups), job4 = timeJob(4 * groups);
    const double prune1 = timePrune(groups), prune4 = timePrune(4 * groups);
    FreeDuplicateSlimList();
    if (job1 <= 0 || job4 < 0 || prune1 <= 0 || prune4 < 0) {
        std::printf("failed\n");
        return 1;
    }
    std::printf("job and pairs: %d groups %.1f ms, %d groups %.1f ms, ratio %.2f (4 = linear)\n", groups, job1,
                4 * groups, job4, job4 / job1);
    std::printf("prune: %d rows %.1f ms, %d rows %.1f ms, ratio %.2f (4 = linear)\n", groups, prune1, 4 * groups,
                prune4, prune4 / prune1);
    return 0;
}
