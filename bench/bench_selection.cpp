// Checking and unchecking the root of a duplicates tree of about 100,000
// rows, and one selected-size tally of it, each against one plain walk of the
// same tree that reads the two id columns of every row (the way a row is
// found by its ids without an index). Then a click on one copy whose path a
// second tree (a downloads group) lists too: with an index made for the
// click, and with the window's kept indexes, which also carry the mark to
// the other tree. Prints the median ratios.
// Run offscreen (QT_QPA_PLATFORM=offscreen); an optional argument gives the
// number of duplicate sets (3 files each).
#include "scan/selection/SelectionEngine.h"
#include "scan/trees/ResultRow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace ResultRow;

namespace {

double timed(const std::function<void()> &fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// The duplicates tree as its builder lays it out: root 33, one group per
/// set (ids from 16777216, parent 33), the first file of a set kept.
QTreeWidgetItem *build(QTreeWidget *tree, int sets)
{
    auto *root = new QTreeWidgetItem(tree);
    root->setText(ColName, QStringLiteral("Duplicate Files"));
    root->setText(ColRowId, QStringLiteral("33"));
    SetCheck(root, Qt::Checked);
    for (int s = 0; s < sets; ++s) {
        const QString id = QString::number(16777216ULL + ulong(s));
        auto *group = new QTreeWidgetItem(root);
        group->setText(ColName, QStringLiteral("set %1").arg(s));
        group->setText(ColRowId, id);
        group->setText(ColParentId, QStringLiteral("33"));
        group->setText(ColCategory, QStringLiteral("7"));
        SetCheck(group, Qt::Checked);
        for (int f = 0; f < 3; ++f) {
            auto *file = new QTreeWidgetItem(group);
            file->setText(ColName, QStringLiteral("copy %1").arg(f));
            file->setText(ColEntryPath, QStringLiteral("/Users/u/Documents/%1/copy %2").arg(s).arg(f));
            file->setText(ColParentId, id);
            file->setText(ColLayoutCode, QStringLiteral("1"));
            file->setText(ColCategory, QStringLiteral("7"));
            file->setText(ColSizeBytes, QString::number(4096 + s));
            file->setText(ColKeepFlag, f == 0 ? QStringLiteral("1") : QStringLiteral("0"));
            SetCheck(file, f == 0 ? Qt::Unchecked : Qt::Checked);
            if (f == 0)
                file->setFlags(file->flags() & ~Qt::ItemIsEnabled);
        }
    }
    return root;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int sets = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 25000;
    QTreeWidget tree;
    tree.setColumnCount(kColumns);
    QTreeWidgetItem *root = build(&tree, sets);
    tree.resize(900, 600);
    tree.show();
    QApplication::processEvents();

    int rows = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        ++rows;

    // The runs are interleaved and the median ratio of the rounds is shown,
    // so a busy machine slows the reference and the measured runs alike.
    quint64 sink = 0;
    QList<unsigned int> collected;
    selection::Tally tally;
    auto walk = [&] {
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            sink += (*it)->text(ColRowId).toULongLong() + (*it)->text(ColParentId).toULongLong();
    };
    auto clickRoot = [&](Qt::CheckState to) {
        root->setCheckState(ColName, to);
        selection::propagateClick(&tree, root, collected);
    };
    const int rounds = 9;
    std::vector<double> walkMs, checkRatio, uncheckRatio, tallyRatio;
    for (int i = 0; i < rounds; ++i) {
        const double w = timed(walk);
        const double u = timed([&] { clickRoot(Qt::Unchecked); });
        const double c = timed([&] { clickRoot(Qt::Checked); });
        const double t = timed([&] { tally = selection::tallyTree(&tree); });
        walkMs.push_back(w);
        uncheckRatio.push_back(u / w);
        checkRatio.push_back(c / w);
        tallyRatio.push_back(t / w);
    }
    std::printf("rows %d (sets %d), items selected %lld, bytes %lld%s\n", rows, sets, (long long)tally.items,
                (long long)tally.bytes, sink == 42 ? " " : "");
    std::printf("plain walk (median)   %8.2f ms\n", median(walkMs));
    std::printf("check the root        ratio %.2f\n", median(checkRatio));
    std::printf("uncheck the root      ratio %.2f\n", median(uncheckRatio));
    std::printf("tally                 ratio %.2f\n", median(tallyRatio));

    // Every second copy is a download too.
    QTreeWidget downloads;
    downloads.setColumnCount(kColumns);
    auto *group = new QTreeWidgetItem(&downloads);
    group->setText(ColRowId, QStringLiteral("36"));
    group->setText(ColParentId, QStringLiteral("8"));
    SetCheck(group, Qt::Checked);
    for (int s = 0; s < sets; ++s) {
        auto *file = new QTreeWidgetItem(group);
        file->setText(ColEntryPath, QStringLiteral("/Users/u/Documents/%1/copy 1").arg(s));
        file->setText(ColParentId, QStringLiteral("36"));
        file->setText(ColSizeBytes, QStringLiteral("4096"));
        SetCheck(file, Qt::Checked);
    }
    QTreeWidgetItem *copy = root->child(sets / 2)->child(1);
    selection::IndexCache cache({&tree, &downloads}, {&tree, &downloads});
    auto clickCopy = [&](bool carry) {
        copy->setCheckState(ColName, copy->checkState(ColName) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        if (carry) {
            selection::propagateClick(cache.rows(&tree), copy, collected);
            selection::carryToSamePath(cache, &tree, copy);
        } else {
            selection::propagateClick(&tree, copy, collected);
        }
    };
    const double first = timed([&] { clickCopy(true); });
    std::vector<double> perClick, kept;
    for (int i = 0; i < rounds; ++i) {
        const double w = timed(walk);
        perClick.push_back(timed([&] { clickCopy(false); }) / w);
        kept.push_back(timed([&] { clickCopy(true); }) / w);
    }
    std::printf("click a copy, index made for it          ratio %.3f\n", median(perClick));
    std::printf("click a copy, kept indexes, both trees   ratio %.3f\n", median(kept));
    std::printf("first click (indexes made)               ratio %.2f\n", first / median(walkMs));
    return 0;
}
