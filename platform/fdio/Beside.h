#pragma once
// Names beside a user's item: where something of the user's goes back into
// sight when its own name is taken.
#include <QByteArray>

namespace vex {

/// Whether anything stands at `name` in the open folder, or a look cannot tell.
bool existsAt(int dirFd, const QByteArray &name);

/// The name an item left for the user gets beside `name` when that is
/// taken: the number before the extension, as the system names copies
/// ("Film 1.fcpbundle", "Project 1"), so its kind stays. The extension is
/// the last dot part; a name's leading dot starts none (".profile 1"). A
/// name too long for the number is cut at a character's start.
QByteArray nameBesideTaken(const QByteArray &name, int number);

/// The first nameBesideTaken(`name`, 1, 2, ...) free in the open folder
/// `dirFd`; empty when none of kNumbersTried is.
QByteArray freeNameBeside(int dirFd, const QByteArray &name);

/// Renames `from` of the open folder `dirFd` back to `name`, never over
/// anything; when something else took that name meanwhile, to the first
/// free name beside it (freeNameBeside). The name it got; empty when none.
QByteArray putBack(int dirFd, const QByteArray &from, const QByteArray &name);

/// How many numbered names are tried before a folder counts as having none free.
constexpr int kNumbersTried = 10000;

} // namespace vex
