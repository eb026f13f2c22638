#pragma once
// The names the program's acts give what they put beside a user's item for a
// moment (a link before it is swapped in, the copy it was swapped for, an
// archive being written, an original set aside). Short and fixed in form, so
// they fit beside an item of any name and a later run, or a later reading of
// the record of links made, can tell them from anything of the user's.
#include <QByteArray>

namespace vex {

constexpr char kLinkPrefix[] = ".vexlink-";
constexpr char kZipPrefix[] = ".vexzip-";
constexpr char kGonePrefix[] = ".vexgone-";
constexpr int kRandomChars = 10;

QByteArray temporaryName(const char *prefix);

/// `prefix` and the random part; a temporary archive may also carry the
/// suffix libzip gives the file it writes (".XXXXXX").
bool hasTemporaryForm(const QByteArray &name, const char *prefix, bool libzipSuffix);

/// True for a name the program gives what it puts beside a user's item for
/// a moment: no scan offers it, and no figure counts it.
bool isTemporaryName(const QByteArray &name);

} // namespace vex
