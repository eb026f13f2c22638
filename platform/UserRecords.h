#pragma once
// The program's own records at fixed places: the ones in folders every user
// can write (/var/tmp, /Users/Shared) live in a folder there that belongs to
// one user and only that user can write, and the ones under /var are reached
// without the link macOS has there.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <sys/types.h>

namespace vex {

class PlistSettings;

/// The records the two programs keep in the shared places, by the shared
/// names they stand for. A records folder holds these (and its mark) alone.
namespace records {
inline constexpr const char *kLauncherMarker = "/var/tmp/.LauncherSettings";
inline constexpr const char *kAgreement = "/var/tmp/QuarnelVexilonMacAgreementSetting.plist";
inline constexpr const char *kOldVolumeList = "/var/tmp/.OldVolumeList";
inline constexpr const char *kTrashSnapshot = "/var/tmp/.TemFile";
inline constexpr const char *kSharedPlist = "/Users/Shared/quarnelVexilonMac.plist";
inline constexpr const char *kTrayPid = "/Users/Shared/.QuarnelSMART.pid";
// Where earlier versions kept the record of links made; it is only taken
// over from there (LinkRecords), and still names a record in such a folder.
inline constexpr const char *kMadeLinks = "/Users/Shared/.VexilonMacLinks.plist";
inline constexpr const char *kAll[] = {kLauncherMarker, kAgreement, kOldVolumeList,
                                       kTrashSnapshot,  kSharedPlist, kTrayPid, kMadeLinks};
} // namespace records

/// macPath for the program's own fixed files: a path under /var, /tmp or
/// /etc is spelled through /private where that folder is a link and its
/// /private form a real folder (on a Mac and in the sample tree /var is a
/// link to private/var, and a removal refuses a link above its item).
/// Elsewhere it is macPath's.
QString ownFixedFilePath(const QString &macAbsolute);

/// The record of this user (the effective user id) that stands for the old
/// shared name `sharedMacAbsolute`: the same name, in this user's records
/// folder of the shared place. That folder is ".VexilonMac-<uid>" there, made
/// mode 0700 and marked as the program's when missing; when that name is held
/// by anyone else or by anything but a records folder, it is the first
/// records folder "<that name>-<random>" there, made when there is none. Both
/// programs find the same one. A records folder is this user's and holds the
/// mark or nothing but record names (an empty one only while private); it
/// gets 0700 back when looser. Any other folder (one of the user's that
/// someone renamed to such a name, a link) is never taken nor changed.
/// A record the folder lacks is brought in, never over anything: into the
/// usual folder from a "-<random>" folder of ours (kept while someone else
/// held the usual name; it goes once emptied), else the first regular file
/// of ours among the names an earlier version used beside the shared name
/// ("<name>-<uid><extension>", then "-<uid>-1" ... "-<uid>-7"), then the
/// shared name itself; anyone else's file or folder is left alone and never
/// read. Empty (logged) when no folder of ours can be had.
/// For reading: a record is written only through writeUserRecord.
QString userRecordPath(const QString &sharedMacAbsolute);

/// Writes the record userRecordPath names, through this user's folder as
/// it finds it, opened and checked: whatever is put at the folder's name
/// after that look (in a shared place that is not sticky, another user may
/// rename it) is never written into. writeFileNoFollow's write otherwise.
bool writeUserRecord(const QString &sharedMacAbsolute, const QByteArray &data, mode_t mode = 0644,
                     QString *error = nullptr);

/// Removes the record userRecordPath names, through the folder as
/// writeUserRecord finds it, when it is an entry of ours and no folder.
/// True when no record is left.
bool removeUserRecord(const QString &sharedMacAbsolute);

/// Takes over the record userRecordPath names, for a record kept elsewhere
/// now: when this user's folder there (looked for, never made) holds it as
/// a regular file of ours of at most `maxBytes`, `take` gets its bytes, and
/// once `take` says they are kept elsewhere it goes from there. Anyone
/// else's folder or file is never read.
void takeOverUserRecord(const QString &sharedMacAbsolute, qint64 maxBytes,
                        const std::function<bool(const QByteArray &)> &take);

/// The record as plist settings that only read our own (or root's) file and
/// write through writeUserRecord.
std::unique_ptr<PlistSettings> openUserRecordPlist(const QString &sharedMacAbsolute);

/// Called once this user's folder is found and opened, before a record is
/// written or removed in it; lets a test change the shared place at that
/// point. Null: nothing.
using UserRecordHook = void (*)();
void setUserRecordHook(UserRecordHook hook);

} // namespace vex
