#pragma once
// The names the program's acts give what they put beside a user's item for a
// moment (a link before it is swapped in, the copy it was swapped for, an
// archive being written, an original set aside). Short and fixed in form, so
// they fit beside an item of any name and no scan offers them. A later run
// finds what was left at one only by a record naming it: the user may have
// anything at a name of this form.
#include <QByteArray>

namespace vex {

constexpr char kLinkPrefix[] = ".vexlink-";
constexpr char kZipPrefix[] = ".vexzip-";
constexpr char kGonePrefix[] = ".vexgone-";
constexpr int kRandomChars = 10;

QByteArray temporaryName(const char *prefix);

/// `prefix` and a part drawn from `key` alone: the same name for the same
/// key, so that what a record names as `key` names it too.
QByteArray temporaryNameFor(const char *prefix, const QByteArray &key);

/// `prefix` and the random part; a temporary archive may also carry the
/// suffix libzip gives the file it writes (".XXXXXX").
bool hasTemporaryForm(const QByteArray &name, const char *prefix, bool libzipSuffix);

/// True for a name the program gives what it puts beside a user's item for
/// a moment: no scan offers it, and no figure counts it.
bool isTemporaryName(const QByteArray &name);

} // namespace vex
