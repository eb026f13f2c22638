#pragma once
// Loading of the exclusion list (black.plist, then UserBlackList.plist) and
// of the ignore list into their globals.
#include <QString>

namespace homelists {

/// Frees every record of BlackListItems and empties the list.
void cleanBlackList();
/// Rebuilds BlackListItems from the fixed and the user's list, then reads the
/// ignore list. Missing files count as empty lists.
void readBlackLists(const QString &fixedListPath, const QString &userListPath, const QString &ignoreListPath);
/// Adds "Total" entries "Item1".."ItemN" of the ignore list to
/// m_FileIgnoreMapList. Empty or blank entries are left out: every path
/// contains the empty text, so one would hide every finding.
void readIgnoreFileList(const QString &ignoreListPath);

} // namespace homelists
