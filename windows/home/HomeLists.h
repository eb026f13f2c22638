#pragma once
// Loading of the ignore list into its global; the exclusion list has its one
// loader beside its editor (preferences/BlackList.h).
#include <QString>

namespace homelists {

/// Adds "Total" entries "Item1".."ItemN" of the ignore list to
/// m_FileIgnoreMapList. Empty or blank entries are left out: every path
/// contains the empty text, so one would hide every finding.
void readIgnoreFileList(const QString &ignoreListPath);

} // namespace homelists
