#pragma once
// The shared plist "/Users/Shared/quarnelVexilonMac.plist", the one channel
// between the main program and the tray agent. It lies in a folder every user
// can write, so it is never read or written through a symbolic link.
#include "platform/UserRecords.h"

#include <QString>
#include <QVariantMap>

namespace sharedplist {

inline constexpr const char *kPath = vex::records::kSharedPlist;

/// Host path of this user's shared plist (see platform/UserRecords.h): the
/// tray agent and the preferences of one user meet there.
QString path();
/// True when a regular file (not a link) is there.
bool exists();
/// Its keys; empty when missing, a link, not a plist, or another user's
/// (neither ours nor root's).
QVariantMap read();
/// Sets the given keys, keeping the others, and writes the file at once
/// (temporary file and rename, mode 0644). False on failure.
bool update(const QVariantMap &values);

} // namespace sharedplist
