#pragma once
// The program's own records at fixed places: the ones in folders every user
// can write (/var/tmp, /Users/Shared) belong to one user each, and the ones
// under /var are reached without the link macOS has there.
#include <QString>

namespace vex {

/// macPath for the program's own fixed files: a path under /var, /tmp or
/// /etc is spelled through /private where that folder is a link and its
/// /private form a real folder (on a Mac and in the sample tree /var is a
/// link to private/var, and a removal refuses a link above its item).
/// Elsewhere it is macPath's.
QString ownFixedFilePath(const QString &macAbsolute);

/// The record of this user (the effective user id) that stands for the old
/// shared name `sharedMacAbsolute`: "<name>-<uid><extension>" beside it. A
/// name another user holds counts as absent and never blocks ours: the
/// record then lives at the first free "<name>-<uid>-<n><extension>" (n from
/// 1 to 7). Both programs find the same record: the first of those names
/// that is ours, else the first free one. The old shared name, when it is a
/// regular file of ours and no record of ours exists yet, is moved over;
/// anyone else's file there is left alone and never read.
QString userRecordPath(const QString &sharedMacAbsolute);

} // namespace vex
