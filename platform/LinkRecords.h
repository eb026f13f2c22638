#pragma once
// The links the clean-up made in place of duplicate copies, kept among the
// user's own records: as long as such a link is there, the file it leads to
// holds the only bytes of the copy it replaced, so no later run may remove
// or move that file.
#include <QString>
#include <QVector>

#include <sys/types.h>

namespace vex {

struct MadeLink
{
    QString link;   ///< where the copy was (host path)
    QString target; ///< what the link holds: the kept file (host path)
    dev_t dev = 0;  ///< the kept file when the link was made
    ino_t ino = 0;
};

/// The link is at its place and holds its target.
bool madeLinkStands(const MadeLink &link);

/// The links of the record that are still there, each still a link that
/// holds its target.
QVector<MadeLink> liveMadeLinks();

/// Adds `links` to the record; links that are no longer there leave it.
bool recordMadeLinks(const QVector<MadeLink> &links);

/// Adds one entry, in place of any entry of the same link path, on record
/// durably before this returns, so before the caller acts; false with the
/// reason otherwise.
bool recordMadeLink(const MadeLink &link, QString *error = nullptr);

/// Removes the entry of the link path `link`, if any.
bool dropMadeLink(const QString &link, QString *error = nullptr);

/// Every entry of the record, whether its link is there or not.
QVector<MadeLink> recordedMadeLinks();

/// Writes the record whole, the single changes logged since folded in; for
/// the end of a step that recorded links one by one.
bool settleMadeLinkRecord();

/// Where the record is written whole, in the user's own folder of the
/// Library; single changes since lie in a log beside it. Empty when that
/// folder is not known.
QString madeLinkRecordPath();

} // namespace vex
