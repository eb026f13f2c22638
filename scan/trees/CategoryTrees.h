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

/// False for the two products of another firm that the "System Junk" group
/// never lists ("Drive Genius 3", "Drive Genius 2"; letter case counts).
bool StopApplicationToAdd(const QString &name);
/// The bundle folder a developer file lies in: the path up to the first
/// "Versions" or "Contents" component (any letter case); empty when none.
QString BundlePathOf(const QString &macPath);

} // namespace categorytrees
