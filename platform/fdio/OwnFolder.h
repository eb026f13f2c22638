#pragma once
// A user's own folders, opened from her home down one folder at a time and
// never through a link, each judged by what its descriptor shows.
#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace vex {

/// How the folder `st` keeps what it holds for `owner`: Fit when it is a
/// folder of that owner's or root's that no one else may write in unless it
/// is sticky, so no one else can rename or remove what is in it. The one
/// test of the folders above a kept copy and above the target folder.
enum class FolderFit { Fit, NotAFolder, AnotherUsers, OthersMayWrite };
FolderFit folderFitFor(const struct stat &st, uid_t owner);

/// Empty when the folder `st` at `folder` (the last one of the path when
/// `last`) may be passed; otherwise why not.
using FolderJudge = std::function<QString(const struct stat &st, const QByteArray &folder, bool last)>;

/// The folder at the absolute `path`, opened for reading from "/" one folder
/// at a time without following any link, each folder from `home` down (from
/// "/" when the path is not inside the home) passed by `judge` as that very
/// descriptor shows it. With `create`, a missing folder is made (mode 0700,
/// given to `owner` when made for another user; for another user only below
/// the home, never the home itself). -1 and why otherwise; `absent` tells a
/// folder on the way that is not there (and not made).
int openJudgedFolder(const QString &path, const QString &home, uid_t owner, bool create, const FolderJudge &judge,
                     QString *why, bool *absent = nullptr);

/// The state folder `folder` of the user `owner` (the user the program runs
/// for by default), opened (made when `create`) from that user's home down:
/// the home and every folder below it on the way that user's or root's, no
/// one else writing unless sticky, the folder itself that user's (or root's)
/// alone. -1 and why otherwise.
int openOwnFolder(const QString &folder, bool create, QString *why, uid_t owner = ::getuid(),
                  bool *absent = nullptr);

} // namespace vex
