#pragma once
// The exclusion list: the fixed black.plist, the user's UserBlackList.plist
// and the in-memory list BlackListItems the scans honour. The Ignore List page
// edits BlackListItems under a lock; a scan works on a copy taken at its start.
#include <QList>
#include <QMutex>
#include <QString>

/// One entry of the exclusion list, cut as the record always was: path and
/// identifier to 256 UTF-16 units, name to 127.
struct BlackList
{
    QString path;
    QString identifier;
    QString name;    ///< empty for an emptied slot: matches nothing
};

extern QList<BlackList> BlackListItems;
extern QMutex BlackListMutex;

namespace blacklist {

/// Removes every ".app" from a name (case-sensitive, anywhere).
QString nameRule(const QString &name);
/// A record with the fields cut to their widths.
BlackList makeRecord(const QString &name, const QString &identifier, const QString &path);

/// Slots of one list file, in slot order (emptied slots included, with an
/// empty name). `applyNameRule` for the user list.
QList<BlackList> readListFile(const QString &file, bool applyNameRule);
/// Fills BlackListItems from the fixed list and then the user list.
void loadBlackListItems(const QString &fixedFile, const QString &userFile);
/// The copy a scan works on.
QList<BlackList> snapshot();
void append(const BlackList &record);
/// Takes out the first record of that name whose identifier is empty or
/// equal to `identifier`.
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
