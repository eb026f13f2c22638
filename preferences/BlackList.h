#pragma once
// The exclusion-list files: the fixed black.plist, the user's
// UserBlackList.plist, and the records of BlackListItems (common/ExclusionList.h)
// that the Ignore List page adds and takes out. Everything here runs on the
// GUI thread; a scan works on the copy it takes at its start.
#include "common/ExclusionList.h"

#include <QList>
#include <QString>

namespace blacklist {

/// Removes every ".app" from a name (case-sensitive, anywhere).
QString nameRule(const QString &name);
/// A new zero-filled record (std::calloc, released with std::free) holding
/// the texts cut to their fields: path and identifier 256 units, name 255 bytes.
BlackList *makeRecord(const QString &name, const QString &identifier, const QString &path);
/// The texts of a record, as every reader rebuilds them.
QString recordName(const BlackList *r);
QString recordIdentifier(const BlackList *r);
QString recordPath(const BlackList *r);

/// Slots of one list file, in slot order (emptied slots included, as
/// records with an empty name); `applyNameRule` for the user list.
QList<BlackList *> readListFile(const QString &file, bool applyNameRule);
/// Fills BlackListItems from the fixed list and then the user list; missing
/// files count as empty lists. The old records are freed first.
void loadBlackListItems(const QString &fixedFile, const QString &userFile);
/// Frees every record of BlackListItems and empties the list.
void freeBlackListItems();
/// Takes out and releases the first record of that name whose identifier is
/// empty or equal to `identifier`.
void removeFirst(const QString &name, const QString &identifier);

/// Writes an entry into the first free slot of 0..999 of the user list;
/// false when none is free or the file cannot be written.
bool addToUserList(const QString &file, const QString &name, const QString &identifier,
                   const QString &path);
/// Empties the first slot of that name (the count stays); gives back the
/// slot's identifier. False when no slot has the name.
bool removeFromUserList(const QString &file, const QString &name, QString *identifier);
/// True when the fixed list has a slot of that name.
bool fixedListHasName(const QString &file, const QString &name);

} // namespace blacklist
