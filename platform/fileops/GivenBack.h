#pragma once
// What the guard of made links tells a removal and the steps that rewrite or
// move an item in place: the files it gave back, and why a file must stay.
#include <QByteArray>
#include <QString>

namespace vex {

/// A file that a link made by a clean-up leads to, met by a removal: it
/// holds the only bytes of the copy that link replaced.
struct GivenBack {
    QString file;   ///< where it was, inside the item removed
    QString link;   ///< the link's place: the file is there now, when `reason` is empty
    QString reason; ///< why the file stayed where it was; empty when it went back
};
/// The line for one such file, in the interface language: a sentence for
/// one that went back, the reason the item stayed for one that did not.
/// Names as they are, like every reason of the module: shown through
/// visibleText.
QString givenBackLine(const GivenBack &g);

/// Why the file `name` of the open folder `folderFd` (at `path`) must stay
/// as it is: a link a clean-up made may lead to it (by its path or its
/// identity), or its user's record of those links cannot be read. Empty when
/// no such link may. For a folder, the first file in it that must stay,
/// named, or the folder's user's record that cannot be read. For a step
/// that rewrites or moves an item in place.
QString madeLinkHold(const QString &path, int folderFd, const QByteArray &name);

} // namespace vex
