#pragma once
// The result-tree builders of the caches, logs, system-junk, trash-and-leftovers
// and extensions categories.
#include "scan/QScan.h"

namespace categorytrees {

/// This program's builder of a category's tree; empty for a category whose
/// tree is built elsewhere.
QScan::TreeBuilder builtIn(ScanCategory category);

void BuildCachesTree(QScan &window);
void BuildLogsTree(QScan &window);
void BuildSystemJunkTree(QScan &window);
void BuildTrashLeftOversTree(QScan &window);
void BuildExtensionsTree(QScan &window);

/// Large files: the root (step 0), a batch (1) and the end (2) of the tree.
void BuildLargeRoot(QScan &window);
void BuildLargeBatch(QScan &window);
void FinishLargeTree(QScan &window);
/// False for the paths the large-files tree never shows.
bool LargeFilePathShown(const QString &path);
/// Duplicates: the root (step 0), a batch (1) and the end (2) of the tree.
void BuildDuplicateRoot(QScan &window);
void BuildDuplicateBatch(QScan &window);
void FinishDuplicateTree(QScan &window);

/// False for the two products of another firm that the "System Junk" group
/// never lists ("Drive Genius 3", "Drive Genius 2"; letter case counts).
bool StopApplicationToAdd(const QString &name);
/// The bundle folder a developer file lies in: the path up to the first
/// "Versions" or "Contents" component (any letter case); empty when none.
QString BundlePathOf(const QString &macPath);

} // namespace categorytrees
