#pragma once
// The program's own records at fixed places: the ones in folders every user
// can write (/var/tmp, /Users/Shared) live in a folder there that belongs to
// one user and only that user can write, and the ones under /var are reached
// without the link macOS has there.
#include <QString>

namespace vex {

/// macPath for the program's own fixed files: a path under /var, /tmp or
/// /etc is spelled through /private where that folder is a link and its
/// /private form a real folder (on a Mac and in the sample tree /var is a
/// link to private/var, and a removal refuses a link above its item).
/// Elsewhere it is macPath's.
QString ownFixedFilePath(const QString &macAbsolute);

/// The record of this user (the effective user id) that stands for the old
/// shared name `sharedMacAbsolute`: the same name, in this user's folder of
/// the shared place. That folder is ".VexilonMac-<uid>" there, made mode
/// 0700 when missing; when that name is held by anyone else (or is not a
/// folder), it is the first folder "<that name>-<random>" of this user there,
/// made when there is none. Both programs find the same one. A folder of
/// ours with a looser mode gets 0700 back; a link is never one.
/// An old record of ours moves in when the folder has none yet: the first
/// regular file of ours among the names an earlier version used beside the
/// shared name ("<name>-<uid><extension>", then "-<uid>-1" ... "-<uid>-7"),
/// then the shared name itself; anyone else's file there is left alone and
/// never read. Empty (logged) when no folder of ours can be had.
QString userRecordPath(const QString &sharedMacAbsolute);

} // namespace vex
